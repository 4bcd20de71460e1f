// The register on a dialog sheet: coloured labels, percentages and bars.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/palette/colour.h"
#include "stelvo/boden/ausnutzung_intern.h"
#include "stelvo/boden_dialoge/ausnutzung_blatt.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_transform.h"
#include "stelvo/core/rounding.h"

namespace {
constexpr int ZEILE = 18;       // pixels per row
constexpr int BALKEN = 150;     // bar length for 100 %
constexpr int BALKEN_OBEN = 4;  // bar from the row's top
constexpr int BALKEN_HOEHE = 10;
constexpr int GRUNDLINIE = 13;  // text base line from the row's top
// Offsets from the x of a drawing call, shared by all sheets: values set through
// Set_Ausnutzung_Spalten stay in force for later drawings until they are set again.
int spalte[3] = {0, 230, 310};

int Rot() { return Nearest_RGB_Color(255, 0, 0); }
int Gruen() { return Nearest_RGB_Color(0, 89, 0); }

void Label_In(int colour, int x, int y, const char *text) {
  Sheet_Set_Text_Colour(colour);
  Sheet_Label(x, y + GRUNDLINIE, text, nullptr);
}

// Ten bands from dark green through bright green and back.
void Green_Bands(int x0, int y0, int length) {
  for (int k = 0; k < 10; ++k) {
    // t is 0 at the outer bands and largest at k = 4 and 5. There it is 1 - 0.5 / 4.5 = 0.889,
    // which gives a green of 214; k = 0 and 9 give 89. The ten one-pixel bands fill exactly
    // BALKEN_HOEHE.
    const double t = 1.0 - std::fabs(k - 4.5) / 4.5;
    Sheet_Set_Fill_Colour(Nearest_RGB_Color(0, static_cast<int>(89 + (230 - 89) * t + 0.5), 0));
    Sheet_View_Box(x0, y0 + k, x0 + length, y0 + k + 1);
  }
}

void Draw_Bar(int x0, int y, double value, const int *bars) {
  const int top = y + BALKEN_OBEN, bottom = top + BALKEN_HOEHE;
  Sheet_Set_Fill_Colour(Nearest_RGB_Color(220, 220, 220));
  Sheet_View_Box(x0, top, x0 + BALKEN, bottom);
  // Rounding comes first, so 1.004 still counts as 100 % and 1.006 is over. Draw_Row picks the
  // text colour by the same test, which keeps text and bar in agreement.
  const bool over = Round_To_Decimals(value, 2) > 1.0;
  const double anteil = over ? 1.0 : std::clamp(value, 0.0, 1.0);
  // Clamping keeps the bar inside its frame, also for negative values. A value of 0.75 gives
  // 112.5, rounded to 113 pixels.
  const int length = static_cast<int>(std::lround(anteil * BALKEN));
  // The switch is optional: a null pointer or a zero behind it gives grey bars.
  const bool coloured = bars && *bars;
  if (coloured && !over) {
    Green_Bands(x0, top, length);
  } else if (length > 0) {
    Sheet_Set_Fill_Colour(coloured ? Rot() : Nearest_RGB_Color(150, 150, 150));
    Sheet_View_Box(x0, top, x0 + length, bottom);
  }
  if (over) Label_In(WHITE_CI, x0 + 2, y, "xxxxxxxxxxxx");
  Sheet_Set_Text_Colour(Nearest_RGB_Color(120, 120, 120));
  Sheet_View_Frame(x0, top, x0 + BALKEN, bottom);
}

// Returns the pixels the row takes.
int Draw_Row(const Ausnutzung_Entry &r, int x, int y, const int *bars) {
  // The meaning of second_value depends on the kind: a style for titles, a height factor for
  // blanks and the limit itself for limit rows.
  switch (r.kind) {
    case AUSNUTZUNG_TITLE: {
      const char *t = r.owned_text ? r.owned_text : "";
      Sheet_Set_Text_Colour(BLACK_CI);
      if (r.second_value == 2.0) {
        Sheet_Shadow_Label(x + spalte[0], y + GRUNDLINIE, t, nullptr);
      } else {
        Sheet_Set_Font(r.second_value == 0.0 ? 4098 : 4096);
        Sheet_Label(x + spalte[0], y + GRUNDLINIE, t, nullptr);
        // The font is sheet state, so it is put back before the next row is drawn.
        Sheet_Set_Font(4096);
      }
      return ZEILE;
    }
    case AUSNUTZUNG_BLANK:
      // A factor of 0.5 gives 9 pixels; fractions of a pixel are cut off.
      return static_cast<int>(ZEILE * r.second_value);
    case AUSNUTZUNG_UTILISATION: {
      const int colour = Round_To_Decimals(r.value, 2) > 1.0 ? Rot() : Gruen();
      Label_In(colour, x + spalte[0], y, r.label);
      char percent[32];
      std::snprintf(percent, sizeof percent, "%3d%%", static_cast<int>(std::lround(r.value * 100.0)));
      Label_In(colour, x + spalte[1] + 30, y, percent);
      Draw_Bar(x + spalte[2], y, r.value, bars);
      return ZEILE;
    }
    case AUSNUTZUNG_LIMIT: {
      char check[100], shown[160];
      // A negative result means the entry's own number is printed, otherwise the text put into
      // check. Zero alone colours the row red.
      const int kept = Check_Ausnutzung_Grenze(Find_Ausnutzung(r.position, r.key), check);
      if (kept < 0) {
        char format[32];
        // The format is itself formatted first: with 2 decimals it becomes "= %.2f %s", which the
        // next call fills.
        std::snprintf(format, sizeof format, "= %%.%df %%s", Ausnutzung_Decimals(r));
        std::snprintf(shown, sizeof shown, format, r.second_value, r.text);
      } else {
        std::snprintf(shown, sizeof shown, "= %s %s", check, r.text);
      }
      const int colour = kept == 0 ? Rot() : Gruen();
      Label_In(colour, x + spalte[0], y, r.label);
      Label_In(colour, x + spalte[1], y, shown);
      return ZEILE;
    }
    default:
      return 0;  // text rows are shown in the list only
  }
}
}  // namespace

void Set_Ausnutzung_Spalten(int x1, int x2, int x3) {
  spalte[0] = x1;
  spalte[1] = x2;
  spalte[2] = x3;
}

int Draw_Ausnutzung_Position(const char *position, int area, int x, int y, const int *bars) {
  Sheet_Select_Area(area);
  const Ausnutzung_Register &reg = *Get_Ausnutzung();
  int rows = 0;
  // The rows are counted ahead of drawing because the heading above them depends on whether there
  // are any.
  for (int i = 0; i < reg.count; ++i) rows += Ausnutzung_In_Position(reg.rows[i], position);
  int yy = y;
  Sheet_Set_Text_Colour(BLACK_CI);
  // A named position without rows draws nothing and returns 0. The message about missing results
  // is kept for the call without a position.
  if (position && rows > 0) {
    Sheet_Label(x, yy + GRUNDLINIE, position, nullptr);
    yy += ZEILE;
  } else if (!position && rows == 0) {
    Sheet_Shadow_Label(x, yy + GRUNDLINIE, "Es liegen noch keine Ergebnisse vor", nullptr);
    yy += ZEILE;
  }
  for (int i = 0; i < reg.count; ++i)
    if (Ausnutzung_In_Position(reg.rows[i], position)) yy += Draw_Row(reg.rows[i], x, yy, bars);
  return yy - y;
}

int Draw_Ausnutzung(int area, int x, int y, const int *bars) {
  return Draw_Ausnutzung_Position(nullptr, area, x, y, bars);
}
