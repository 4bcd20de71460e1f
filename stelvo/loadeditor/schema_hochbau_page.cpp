// The building scheme's input page (see schema_hochbau.h): count fields left
// of their labels, one row per traffic lane, imperfections only where the
// editor offers them.
#include <cstdio>
#include <utility>

#include "platform/window/colour.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/einwirk_args.h"
#include "stelvo/loadeditor/load_structure.h"
#include "stelvo/loadeditor/schema_hochbau.h"
#include "stelvo/loadeditor/schema_nodes.h"

namespace {

constexpr int PLAIN = SHEET_FONT_NORMAL;
constexpr int BOLD = SHEET_FONT_NORMAL | SHEET_STYLE_BOLD;
constexpr int HEADING = 4098;
constexpr int ROW = 17;       // line spacing
constexpr int FIELD_X = 4;    // count fields
constexpr int LABEL_X = 40;   // their labels
constexpr int LANE_X = 20;    // lane rows are indented
constexpr int CHECK_X = 178;  // "alternativ" boxes

// Lane rows shown when the page was last built.
int shown_30kN = 0, shown_160kN = 0;

struct Page {
  int area;
  int y;
  int blue, green, red;

  void Heading(const char* text, int colour) {
    Add_Text_to_View_Area(area, FIELD_X, y, text, BOLD, colour, 0);
    y += ROW;
  }
  void Count(double* value, const char* label, int font, int colour, int x = FIELD_X, const char* format = "%3.0f") {
    Add_Float_to_View_Area(area, x, y, value, format, PLAIN, BLACK_CI, nullptr);
    Add_Text_to_View_Area(area, x + LABEL_X - FIELD_X, y, label, font, colour, 0);
  }
  void Count_Row(double* value, const char* label, int font, int colour) {
    Count(value, label, font, colour);
    y += ROW;
  }
  void Alternativ(int* flag, int x = CHECK_X) {
    Add_Checkbox_to_View_Area(area, x, y, "alternativ", PLAIN, BLACK_CI, flag, nullptr);
  }
  // "Fahrzeuge bis ..." with its lane count, then one row per lane.
  void Lanes(const char* title, double* spuren, double* fahrzeuge, int* alternativ) {
    Add_Text_to_View_Area(area, FIELD_X, y, title, PLAIN, blue, 0);
    Add_Float_to_View_Area(area, 158, y, spuren, "%1.0f", PLAIN, BLACK_CI, nullptr);
    Add_Text_to_View_Area(area, 180, y, "Spuren", PLAIN, blue, 0);
    y += ROW;
    char label[24];
    for (int s = 1; s - 1 < *spuren; ++s) {
      std::snprintf(label, sizeof label, "- Spur %d", s);
      Count(&fahrzeuge[s - 1], label, PLAIN, blue, LANE_X);
      Alternativ(&alternativ[s - 1]);
      y += ROW;
    }
  }
};

bool Imperfektionen_Angeboten() {
  return Get_Load_Structure()->imperfektion_types != 0 && !(Get_Editor_Args()->flags & EARGS_LOCK_IMPERFEKTIONEN);
}

void Build(int area) {
  Hochbau_Eingaben& h = *Get_Hochbau_Eingaben();
  Page p{area, 14, Nearest_Color_Index(0, 0, 220), Nearest_Color_Index(0, 170, 0), Nearest_Color_Index(220, 0, 0)};
  // The heading in the sheet's smaller font, its key words in bold.
  int x = FIELD_X;
  for (const auto& [text, font] : {std::pair{"Bitte geben Sie die ", HEADING},
                                   std::pair{"Anzahl der Lastfälle", HEADING | SHEET_STYLE_BOLD},
                                   std::pair{" für die", HEADING}}) {
    Add_Text_to_View_Area(area, x, p.y, text, font, BLACK_CI, 0);
    x += View_Text_Width(text, font) + (font & SHEET_STYLE_BOLD ? 2 : 0);
  }
  p.y += 14;
  Add_Text_to_View_Area(area, FIELD_X, p.y, "unterschiedlichen Einwirkungstypen ein.", HEADING, BLACK_CI, 0);
  p.y += ROW + 8;

  p.Count_Row(&h.eigengewicht, "ständige Lasten", BOLD, BLACK_CI);
  p.y += 4;
  p.Heading("veränderliche Nutzlasten", p.blue);
  const char* nutzlasten[3] = {"Wohn-, Büroräume", "Versammlungs-, Verkaufsräume", "Lagerräume"};
  for (int i = 0; i < 3; ++i) p.Count_Row(&h.nutzlasten[i], nutzlasten[i], PLAIN, p.blue);
  p.y += 4;
  p.Heading("veränderliche Verkehrslasten", p.blue);
  p.Lanes("Fahrzeuge bis 30 kN", &h.spuren_30kN, h.fahrzeuge_30kN, h.alternativ_30kN);
  p.Lanes("Fahrzeuge bis 160 kN", &h.spuren_160kN, h.fahrzeuge_160kN, h.alternativ_160kN);
  p.y += 4;
  p.Count(&h.dachlasten, "Dachlasten", PLAIN, p.blue);
  p.Alternativ(&h.alternativ_dach);
  p.y += ROW;
  p.Count(&h.schneelasten, "Schneelasten", BOLD, p.blue);
  p.Alternativ(&h.alternativ_schnee);
  p.y += ROW;
  p.Count(&h.windlasten, "Windlasten", BOLD, p.blue);
  p.Alternativ(&h.alternativ_wind);
  p.y += ROW;
  p.Count_Row(&h.temperaturlasten, "Temperaturlasten", BOLD, p.blue);
  p.Count_Row(&h.baugrundsetzungen, "Baugrundsetzungen", BOLD, p.blue);
  p.Count_Row(&h.sonstige_lasten, "sonstige veränderliche Lasten", BOLD, p.blue);
  p.y += 4;
  p.Count_Row(&h.fluessigkeit, "Flüssigkeitsdruck / Maschinenlasten", BOLD, BLACK_CI);
  p.y += 4;
  p.Heading("Zwangslasten", p.green);
  p.Count_Row(&h.zwang_temperatur, "Temperaturlasten", PLAIN, p.green);
  p.Count_Row(&h.zwang_setzungen, "Baugrundsetzungen", PLAIN, p.green);
  p.Count_Row(&h.zwang_sonstige, "sonstige Zwangslasten", PLAIN, p.green);
  p.y += 4;
  p.Count_Row(&h.vorspannung, "Vorspannungslastfälle", BOLD, BLACK_CI);
  p.Count_Row(&h.sonderlasten, "Sonderlasten", BOLD, p.red);
  p.Count_Row(&h.erdbeben, "Erdbeben", BOLD, p.red);
  if (Imperfektionen_Angeboten()) {
    Add_Line_to_View_Area(area, FIELD_X, p.y - 8, 250, p.y - 8, BLACK_CI);
    p.y += 6;
    p.Count_Row(&h.imperfektionen, "Imperfektionen", BOLD, BLACK_CI);
  }
}

}  // namespace

void Page_Schema_Hochbau(int area, int first) {
  Hochbau_Eingaben& h = *Get_Hochbau_Eingaben();
  // The lane tables hold nine lanes; a field set back is shown anew.
  bool limited = false;
  for (double* spuren : {&h.spuren_30kN, &h.spuren_160kN})
    if (*spuren > SCHEMA_LANES) *spuren = SCHEMA_LANES, limited = true;
  const int lanes_30 = Schema_Lane_Count(h.spuren_30kN), lanes_160 = Schema_Lane_Count(h.spuren_160kN);
  if (!first && !limited && lanes_30 == shown_30kN && lanes_160 == shown_160kN) return;
  shown_30kN = lanes_30;
  shown_160kN = lanes_160;
  if (!first) Clear_Scrollable_View_Area(area);
  Build(area);
  if (!first) Update_Scrollable_View_Area(area);
}
