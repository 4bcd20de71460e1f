// The register as a framed block in the list.
#include <algorithm>
#include <cstdio>

#include "platform/listfile/oli_layout.h"
#include "stelvo/boden/ausnutzung_intern.h"
#include "stelvo/core/output.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"

namespace {
// Prints the register rows of one position as a framed block, in two passes over the same rows.
// Measure first finds the widest entry of each column and the height of the block; the second pass
// reserves that space, draws the frame, returns to the stored list position and writes the rows
// inside it. Both passes filter with Ausnutzung_In_Position and format with Shown_Value, so a
// change to what a row prints must be made in the measuring as well.
constexpr double ZEILE_CM = 0.38;
constexpr double ZEICHEN_CM = 0.169;

bool Has_Value(const Ausnutzung_Entry &r) {
  return r.kind == AUSNUTZUNG_UTILISATION || r.kind == AUSNUTZUNG_LIMIT || r.kind == AUSNUTZUNG_TEXT;
}

// The shown value: the utilisation, the limited value or the row's text.
void Shown_Value(const Ausnutzung_Entry &r, char *buffer, int size) {
  if (r.kind == AUSNUTZUNG_TEXT)
    std::snprintf(buffer, size, "%s", r.owned_text ? r.owned_text : "");
  else
    std::snprintf(buffer, size, "%.*f", Ausnutzung_Decimals(r), r.kind == AUSNUTZUNG_UTILISATION ? r.value : r.second_value);
}

struct Masse {
  int key, symbol, unit, value, text;
  double height, width;
};

Masse Measure(const Ausnutzung_Register &reg, const char *position) {
  Masse m = {0, 0, 0, 0, 0, 0.0, 0.0};
  int rows = 0;
  for (int i = 0; i < reg.count; ++i) {
    const Ausnutzung_Entry &r = reg.rows[i];
    if (!Ausnutzung_In_Position(r, position)) continue;
    ++rows;
    // A title with second_value 0 takes 0.286 cm, other titles a full line. A blank row stands for
    // second_value lines: 2 gives 0.76 cm.
    if (r.kind == AUSNUTZUNG_TITLE) m.height += r.second_value == 0.0 ? 0.286 : ZEILE_CM;
    else if (r.kind == AUSNUTZUNG_BLANK) m.height += ZEILE_CM * r.second_value;
    if (!Has_Value(r)) continue;
    m.height += ZEILE_CM;
    char value[128];
    Shown_Value(r, value, sizeof value);
    m.key = std::max(m.key, MT_String_Length(r.key));
    m.symbol = std::max(m.symbol, MT_String_Length(r.symbol));
    m.unit = std::max(m.unit, MT_String_Length(r.unit));
    m.value = std::max(m.value, MT_String_Length(value));
    m.text = std::max(m.text, MT_String_Length(r.text));
  }
  // Without a matching row the frame still gets a fixed small size.
  if (rows == 0) {
    m.height = 0.5;
    m.width = 1.683;
  } else {
    // Widths count characters, units at 0.7. Key 10, symbol 3, unit 5, value 6 and text 8 give
    // 37.5 characters, so 6.34 + 0.5 = 6.84 cm.
    m.width = (m.key + m.symbol + 0.7 * m.unit + 4 + m.value + m.text + 3) * ZEICHEN_CM + 0.5;
  }
  return m;
}

void Print_Row(FILE *list, const Ausnutzung_Entry &r, const Masse &m) {
  switch (r.kind) {
    case AUSNUTZUNG_TITLE: {
      const char *t = r.owned_text ? r.owned_text : "";
      if (r.second_value == 1.0) Oli_Text(list, "%s", t);
      else if (r.second_value == 2.0) Oli_Centred_Text(list, "%s", t);
      else Oli_Indented_Text(list, "%s", t);
      return;
    }
    case AUSNUTZUNG_BLANK:
      Oli_Advance_Lines(list, r.second_value);
      return;
    default:
      break;
  }
  // The stops come from the widest entries of the whole block, so the columns line up across rows:
  // key 10, symbol 3 and unit 5 put them at 0, 12 and 20.5.
  Oli_Tab_Three_Columns(0.0, m.key + 2, m.key + m.symbol + 0.7 * m.unit + 4);
  Oli_Tab_Printf(list, "\316b%s", r.key);
  Oli_Tab_Printf(list, "%s%s\316\\%s\316r", "", r.symbol, r.unit);
  char value[128];
  Shown_Value(r, value, sizeof value);
  Oli_Tab_Printf(list, "= %s%s %s", "\316b", value, r.text);
  Oli_Tab_End(list);
}
}  // namespace

void Print_Ausnutzung_Position(FILE *list, const char *position) {
  const Ausnutzung_Register &reg = *Get_Ausnutzung();
  const Masse m = Measure(reg, position);
  OLI_reserveSpaceCM(list, m.height + 1.1);
  const int slot = Oli_Store_Position(list);
  Oli_Graf_Open(list, 0.0, 0.0, m.width, m.height, 1.0, 0.0, nullptr);
  Oli_Graf_Rectangle(0.0, 0.0, m.width, m.height);
  Fprintf_If_Open(list, " -1\n");
  // A negative slot means that no position was stored, so there is nothing to restore or free.
  if (slot >= 0) {
    Oli_Restore_Position(list, slot);
    Oli_Free_Position(slot);
  }
  const double margin = Oli_Left_Margin();
  Oli_Set_Left_Margin(list, margin + 0.25);
  Oli_Advance_CM(list, 0.25);
  Oli_Set_Tab_Font(7);
  for (int i = 0; i < reg.count; ++i)
    if (Ausnutzung_In_Position(reg.rows[i], position)) Print_Row(list, reg.rows[i], m);
  // The margin is list state that outlives this call, so the old value is put back.
  Oli_Set_Left_Margin(list, margin);
}

void Print_Ausnutzung(FILE *list) { Print_Ausnutzung_Position(list, nullptr); }
