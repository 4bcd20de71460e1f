// The dialog naming the alternative groups (see editor_dialogs.h).
#include <cstring>

#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"
#include "stelvo/loadeditor/editor_dialogs.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadeditor/editor_sheet.h"
#include "stelvo/loadstruktur/load_structure.h"

namespace {

// Lets the user rename the alternative groups in a small sheet and keeps the names in the load
// structure. The table has one row per group, its letter beside its name; edits stay in the table
// until OK, when the event handler hands each row to the storing function. That function also
// shortens a name that would draw too wide. The load case page draws the same slots, so it is
// redisplayed after OK.
constexpr int ID_TABLE = 3;
constexpr int kSlotWidth = 250;  // pixels a group's slot may take in the sheet font
constexpr int kSheetFont = 4096;

// The letter column is for reading only: whatever the user typed there is
// put back after every edit of the table.
void Write_Letters(int table, int column) {
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) {
    const char letter[2] = {Get_Gruppe_Letter(g + 1), 0};
    Fill_Text_Column_of_Tabel(table, column, g, letter);
  }
}

struct Group_Table {
  int table, letters, names;
};

void On_Group_Event(int id, void* data) {
  const Group_Table* t = static_cast<const Group_Table*>(data);
  if (id == ID_TABLE) Write_Letters(t->table, t->letters);
  if (id == EDITOR_SHEET_OK)
    for (int g = 0; g < ALTERNATIVGRUPPEN; ++g)
      Store_Alternativgruppe_Name(g, Get_Text_Column_of_Tabel(t->table, t->names, g));
}

}  // namespace

// A null text counts as an empty name. Answers 0, with no width check, when the structure refuses
// the name, else 1.
int Store_Alternativgruppe_Name(int index, const char* text) {
  if (!Set_Alternativgruppe_Name(index, Trim_Copy(text ? text : ""))) return 0;
  char* slot = Get_Load_Structure()->alternativgruppen[index];
  char* name = slot + GRUPPEN_PREFIX_LENGTH;
  Pop_RFont(kSheetFont);
  // The width is that of prefix and name together, but only the name loses characters, from its
  // end. The loop also stops at an empty name, even if the prefix alone is too wide.
  for (size_t len = std::strlen(name); len > 0 && pxTextWidth(slot, -1) > kSlotWidth;) name[--len] = 0;
  Push_RFont();
  return 1;
}

int Edit_Alternativgruppen_Namen() {
  static Editor_Sheet_Place place;
  Editor_Sheet s;
  Open_Editor_Sheet(&place, 386, 236, "Bezeichnungen der alternativen Gruppen", "XEINW_ALTGROUPTEXT", &s);
  const int table = Add_Tabel_to_PS(ID_TABLE, ALTERNATIVGRUPPEN, 1);
  const int letters = Add_Text_Column_to_Tabel(table, s.x0 + 14, s.y0 + 26, 1);
  const int names = Add_Text_Column_to_Tabel(table, s.x0 + 34, s.y0 + 26, GRUPPEN_NAME_LENGTH - 1);
  Write_Letters(table, letters);
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) Fill_Text_Column_of_Tabel(table, names, g, Get_Alternativgruppe_Name(g));

  Group_Table t = {table, letters, names};
  if (Run_Editor_Sheet(&place, &s, On_Group_Event, &t) != EDITOR_SHEET_OK) return 0;
  Redisplay_Lastfall_Page();
  return 1;
}
