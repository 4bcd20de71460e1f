/*
 * Edits the design situations of load cases: a sheet with general settings above a table with one
 * row per load case. The settings live in one static state, while the rows are held by the record
 * table. Loading copies the record into both, the sheet and the row drawing work on these copies,
 * and storing writes them back. The row drawing also enforces the ticks, so it changes data as
 * well as showing it. The heading has to be initialised before rows are drawn, because their
 * column positions come from it.
 */
#include "stelvo/boden_dialoge/bemessungssituation.h"

#include <cstring>
#include <initializer_list>

#include "platform/palette/colour.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/factor_list.h"
#include "stelvo/dialogs/record_table.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"

namespace {

const int ACTIVE = 1;
constexpr int FONT_SMALL = 4098;

// One sheet at a time: the record's settings bound to the sheet's fields.
struct State {
  int edition_class;
  int automatic;
  int standard_situation;
  int preset[4];         // the bits 0x02, 0x04, 0x08, 0x10 as separate switches
  int any_accidental;    // some row is accidental
  int any_earthquake;    // some row is an earthquake load
  int last_standard;     // the standard situation clicked last (0 or 1)
  int hint_pending;      // the hint is still to be drawn on the first row
  int a, b;              // where the column heading is drawn
  Factor_List heading;
};
// The sheet's fields are bound to addresses in here, so it has to outlive the functions that
// create them.
State g;

// Index i here is the index of State::preset, so the order must stay the same in both loading and
// storing.
const int PRESET_BITS[4] = {BEMSIT_LF1, BEMSIT_LF2, BEMSIT_LF3, BEMSIT_BSE};

// The row with its name cut to the field and terminated.
Bemessungssituation_Zeile bounded(const Bemessungssituation_Zeile& row) {
  // Works on a copy so that the source row stays unchanged. The name array must hold at least
  // BEMSIT_NAME_LAENGE + 1 characters.
  Bemessungssituation_Zeile copy = row;
  copy.name[BEMSIT_NAME_LAENGE] = '\0';
  return copy;
}

// A preset check box and its explanation 5 pixels behind it.
void preset(int x, int y, int bit, const char* text, const char* note, int dark, int light) {
  Sheet_Set_Text_Colour(dark);
  const int w = Sheet_Checkbox(x, y, text, &g.preset[bit], &ACTIVE);
  Sheet_Set_Text_Colour(light);
  Sheet_Label_Plain(x + w + 5, y, note, nullptr);
}

// Index 0 is the name column, 1 to 3 are the situations, and 4 exists only when the heading was
// built for edition class 2 or higher. Without heading rows the position falls back to 0.
int column_x(int i) { return g.heading.rows ? g.heading.rows[i].x : 0; }

}  // namespace

// The class given here must be the one in the record loaded later: the row drawing decides by the
// loaded class whether to ask for column 4.
int Init_Bemessungssituation_Kopf(int edition_class, int a, int b, int right) {
  Factor_List_Init(&g.heading, 7);
  g.heading.caller_value = a;
  g.heading.left_offset = 10;
  g.a = a;
  g.b = b;
  Factor_List_Add(&g.heading, "", "Lastfall", "", "", 24, 211, 20);
  if (edition_class < 2) {
    for (const char* lf : {"LF 1", "LF 2", "LF 3"}) Factor_List_Add(&g.heading, "", lf, "", "", 0, 50, 10);
  } else {
    for (const char* bs : {"BS-P", "BS-T", "BS-A"}) Factor_List_Add(&g.heading, "", bs, "", "", 0, 50, 10);
    Factor_List_Add(&g.heading, "", "BS-E", "", "", 0, 95, 10);
  }
  g.heading.rule_end = right - 30;
  return Factor_List_Width(&g.heading);
}

void Load_Bemessungssituation(int table, const Bemessungssituation_Satz* record) {
  g.edition_class = record->edition_class;
  g.automatic = record->automatic;
  g.standard_situation = record->standard_situation;
  // Situation bits of 0x0A, for example, switch on presets 0 and 2.
  for (int i = 0; i < 4; ++i) g.preset[i] = (record->situation_bits & PRESET_BITS[i]) != 0;
  const Bemessungssituation_Zeile fresh = bounded(record->template_row);
  Set_Record_Table_Template(table, &fresh);
  // Cleared before the rows are read, so that a previous record leaves nothing behind. The loop
  // then raises each flag if at least one row calls for it.
  g.any_accidental = g.any_earthquake = 0;
  for (int i = 0; record->rows && i < record->row_count; ++i) {
    const Bemessungssituation_Zeile row = bounded(record->rows[i]);
    Append_Record_Table_Row(table, &row);
    if (row.accidental) g.any_accidental = 1;
    if (row.earthquake) g.any_earthquake = 1;
  }
}

void Sheet_Bemessungssituation(int area) {
  const int dark = Nearest_Color_Index(85, 43, 0), light = Nearest_Color_Index(170, 85, 0);
  const bool lf = g.edition_class < 2;
  Sheet_Select_Area(area);
  Sheet_Set_Font(SHEET_FONT_NORMAL);
  Factor_List_Draw(g.a, g.b, &g.heading);

  Sheet_Set_Text_Colour(dark);
  const int w = Sheet_Shadow_Label(20, 20, "Bemessungssituation für den Nachw. der äußeren Standsicherheit", nullptr);
  Add_Picture_to_View_Area(area, "bemsit1054erl.bmp", 30, 35, 330, 100, WHITE_CI);
  const int x = w + 30;
  Sheet_Checkbox(x, 20, "Automatisch", &g.automatic, &ACTIVE);
  // The automatic mode offers one standard situation for all ordinary load cases; the manual mode
  // offers presets for new ones. Both stay in the state, so switching over loses neither.
  if (g.automatic) {
    Sheet_Set_Text_Colour(light);
    Sheet_Shadow_Label(x, 43, "Standardbemessungssituation", nullptr);
    Sheet_Small_Label(x, 53, "(aller ständigen und veränderlichen Lastfälle)", nullptr);
    Sheet_Set_Text_Colour(dark);
    int enable = 1;
    Sheet_Radio_Button(x, 69, lf ? "LF 1" : "BS-P", 0, &g.standard_situation, &enable);
    Sheet_Radio_Button(x, 85, lf ? "LF 2" : "BS-T", 1, &g.standard_situation, &enable);
  } else {
    Sheet_Set_Text_Colour(light);
    Sheet_Shadow_Label(x, 43, "Voreinstellung für neue Lastfälle:", nullptr);
    if (lf) {
      preset(x, 59, 0, "LF 1", "(ständig und vorüberg.)", dark, light);
      preset(x, 75, 1, "LF 2", "(vorübergehend im Bauz.)", dark, light);
      if (g.any_accidental) preset(x, 91, 2, "LF 3", "(außergewöhnlich)", dark, light);
    } else {
      preset(x, 59, 0, "BS-P", "(ständig)", dark, light);
      preset(x, 75, 1, "BS-T", "(vorübergehend)", dark, light);
      if (g.any_accidental) preset(x, 91, 2, "BS-A", "(außergewöhnlich)", dark, light);
      // Moves up to the third line when the accidental preset is not shown, so no gap is left.
      if (g.any_earthquake) preset(x, g.any_accidental ? 107 : 91, 3, "BS-E", "(Erdbeben)", dark, light);
    }
  }
  // Set on each build of the sheet and cleared by the first row that draws the hint, so it appears
  // once and not on every row.
  g.hint_pending = 1;
}

void Draw_Bemessungssituation_Zeile(int, int area, int x, int y, void* record) {
  Bemessungssituation_Zeile& row = *static_cast<Bemessungssituation_Zeile*>(record);
  // Accidental and earthquake rows keep their ticks and state as they are; the rules below apply
  // to ordinary load cases.
  if (!row.accidental && !row.earthquake) {
    if (g.automatic) {
      // In automatic mode the ticks are overwritten at each drawing. With standard situation 1 and
      // an accidental row in the table, the first three ticks become 0, 1, 1.
      row.tick[0] = g.standard_situation == 1 ? 0 : 1;
      row.tick[1] = g.standard_situation == 1 ? 1 : 0;
      if (g.any_accidental) row.tick[2] = 1;
      if (g.any_earthquake) row.tick[3] = 1;
      row.state = -1;
    } else {
      // An ordinary load case must not be left without a situation. If the user clears the second
      // box and the first is empty too, the callback has set last_standard to 1, so the second is
      // ticked again at the next drawing.
      if (!row.tick[0] && !row.tick[1]) row.tick[g.last_standard == 1 ? 1 : 0] = 1;
      row.state = 1;
    }
  }
  Sheet_Set_Text_Colour(BLACK_CI);
  Sheet_Set_Font(SHEET_FONT_NORMAL);
  row.name[BEMSIT_NAME_LAENGE] = '\0';
  Sheet_Text_Field(x + column_x(0), y + 10, row.name, BEMSIT_NAME_LAENGE, &ACTIVE);
  Sheet_Checkbox(x + column_x(1) + 20, y + 10, "", &row.tick[0], &row.state);
  Set_Last_Change_Callback(area, Set_Standardsituation_Staendig);
  Sheet_Checkbox(x + column_x(2) + 20, y + 10, "", &row.tick[1], &row.state);
  Set_Last_Change_Callback(area, Set_Standardsituation_Voruebergehend);
  // One accidental or earthquake row is enough to open the further columns for all rows; otherwise
  // their space carries the hint.
  if (g.any_accidental || g.any_earthquake) {
    Sheet_Checkbox(x + column_x(3) + 20, y + 10, "", &row.tick[2], &row.state);
    if (g.edition_class > 1) Sheet_Checkbox(x + column_x(4) + 20, y + 10, "", &row.tick[3], &row.state);
  } else if (g.hint_pending) {
    Sheet_Set_Font(FONT_SMALL);
    Sheet_Label_Plain(x + column_x(3), y + 5,
                      g.edition_class < 2 ? "LF 3 nur nach Einrichtung von Sonder-"
                                          : "BS-A/E nur nach Einrichtung von Sonder-",
                      nullptr);
    Sheet_Label_Plain(x + column_x(3), y + 15, "oder Erdbebenlasten aktivierbar", nullptr);
    Sheet_Set_Font(SHEET_FONT_NORMAL);
    g.hint_pending = 0;
  }
}

// The callbacks only remember which box changed last; the correction itself waits for the next
// drawing of the row.
void Set_Standardsituation_Staendig(int, double*) { g.last_standard = 0; }
void Set_Standardsituation_Voruebergehend(int, double*) { g.last_standard = 1; }

void Store_Bemessungssituation(int table, Bemessungssituation_Satz* record) {
  record->automatic = g.automatic;
  record->standard_situation = g.standard_situation;
  // Sets or clears the four preset bits one by one, so other bits in situation_bits survive. The
  // edition class and the template row are not written back.
  for (int i = 0; i < 4; ++i) {
    if (g.preset[i])
      record->situation_bits |= PRESET_BITS[i];
    else
      record->situation_bits &= ~PRESET_BITS[i];
  }
  const int n = Count_Record_Table_Rows(table);
  record->row_count = n;
  // An empty table releases the array and leaves a null pointer, which loading accepts.
  if (n == 0) {
    Free_And_Null(&record->rows);
    return;
  }
  record->rows = static_cast<Bemessungssituation_Zeile*>(
      Alloc_Block(record->rows, n * static_cast<int>(sizeof(Bemessungssituation_Zeile)), 0));
  Check_Alloc_Or_Exit(record->rows);
  int i = 0;
  // Ends at n even if the table yields more rows, since the block was sized for n. Each row is
  // terminated again as it is copied.
  for (void* r = First_Record_Table_Row(table); r && i < n; r = Next_Record_Table_Row(table), ++i)
    record->rows[i] = bounded(*static_cast<const Bemessungssituation_Zeile*>(r));
}
