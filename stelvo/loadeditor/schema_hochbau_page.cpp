// The building scheme's input page (see schema_hochbau.h): count fields left
// of their labels, one row per traffic lane, imperfections only where the
// editor offers them.
#include "platform/palette/colour.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/schema_hochbau.h"
#include "stelvo/loadeditor/schema_nodes.h"
#include "stelvo/loadeditor/schema_page.h"

namespace {

constexpr int LEFT = 4;     // count fields and headings
constexpr int LANE_X = 20;  // lane rows are indented

// Lane rows shown when the page was last built.
struct Shown_Lanes {
  // Row counts after rounding up and limiting, not the raw inputs: a change from 1.5 to 2 leaves
  // two rows and needs no new build.
  int lanes_30kN = 0, lanes_160kN = 0;
};
// Updated on every page call, the first included, so that the next event is compared with the rows
// really on the page.
Shown_Lanes shown;

// "Fahrzeuge bis ..." with its lane count, then one row per lane.
void Lanes(Schema_Page* p, const char* title, double* spuren, double* fahrzeuge, int* alternativ, int blue) {
  // Title, count field and the word "Spuren" share one line: the first two calls leave p->y alone,
  // and only Schema_Page_Text moves it on.
  Add_Text_to_View_Area(p->area, LEFT, p->y, title, SHEET_FONT_NORMAL, blue, 0);
  Add_Float_to_View_Area(p->area, 158, p->y, spuren, "%1.0f", SHEET_FONT_NORMAL, BLACK_CI, nullptr);
  Schema_Page_Text(p, 180, "Spuren", SHEET_FONT_NORMAL, blue);
  p->y += SCHEMA_PAGE_FIELD_GAP;
  // A count of 2.4 shows three rows, the same number of folders the generator makes. Rows that
  // disappear keep their entries in the record, so they show their old values when the count grows
  // again.
  for (int s = 1; s <= Schema_Lane_Count(*spuren); ++s)
    Schema_Page_Count_Alternative(p, LANE_X, &fahrzeuge[s - 1], Schema_Text("- Spur %d", s).c_str(),
                                  SHEET_FONT_NORMAL, blue, &alternativ[s - 1]);
}

// Only adds elements, starting at the top, so the area must be empty and the lane counts already
// limited. The fields are given pointers into the record, which must therefore outlive the page.
void Build(int area) {
  Hochbau_Eingaben& h = *Get_Hochbau_Eingaben();
  const int blue = Schema_Page_Blue(), green = Schema_Page_Green(), red = Schema_Page_Red();
  Schema_Page p = Begin_Schema_Page(area);
  Schema_Page_Count_Heading(&p);

  Schema_Page_Count(&p, LEFT, &h.eigengewicht, "%3.0f", "ständige Lasten", SCHEMA_PAGE_BOLD, BLACK_CI);
  // These extra 4 pixels set the groups of rows apart.
  p.y += 4;
  Schema_Page_Text(&p, LEFT, "veränderliche Nutzlasten", SCHEMA_PAGE_BOLD, blue);
  const char* nutzlasten[3] = {"Wohn-, Büroräume", "Versammlungs-, Verkaufsräume", "Lagerräume"};
  // Row i fills the entry that the generator turns into the action with subtype i + 1, so the
  // labels must stay in this order.
  for (int i = 0; i < 3; ++i)
    Schema_Page_Count(&p, LEFT, &h.nutzlasten[i], "%3.0f", nutzlasten[i], SHEET_FONT_NORMAL, blue);
  p.y += 4;
  Schema_Page_Text(&p, LEFT, "veränderliche Verkehrslasten", SCHEMA_PAGE_BOLD, blue);
  Lanes(&p, "Fahrzeuge bis 30 kN", &h.spuren_30kN, h.fahrzeuge_30kN, h.alternativ_30kN, blue);
  Lanes(&p, "Fahrzeuge bis 160 kN", &h.spuren_160kN, h.fahrzeuge_160kN, h.alternativ_160kN, blue);
  p.y += 4;
  Schema_Page_Count_Alternative(&p, LEFT, &h.dachlasten, "Dachlasten", SHEET_FONT_NORMAL, blue, &h.alternativ_dach);
  Schema_Page_Count_Alternative(&p, LEFT, &h.schneelasten, "Schneelasten", SCHEMA_PAGE_BOLD, blue,
                                &h.alternativ_schnee);
  Schema_Page_Count_Alternative(&p, LEFT, &h.windlasten, "Windlasten", SCHEMA_PAGE_BOLD, blue, &h.alternativ_wind);
  Schema_Page_Count(&p, LEFT, &h.temperaturlasten, "%3.0f", "Temperaturlasten", SCHEMA_PAGE_BOLD, blue);
  Schema_Page_Count(&p, LEFT, &h.baugrundsetzungen, "%3.0f", "Baugrundsetzungen", SCHEMA_PAGE_BOLD, blue);
  Schema_Page_Count(&p, LEFT, &h.sonstige_lasten, "%3.0f", "sonstige veränderliche Lasten", SCHEMA_PAGE_BOLD, blue);
  p.y += 4;
  Schema_Page_Count(&p, LEFT, &h.fluessigkeit, "%3.0f", "Flüssigkeitsdruck / Maschinenlasten", SCHEMA_PAGE_BOLD,
                    BLACK_CI);
  p.y += 4;
  Schema_Page_Text(&p, LEFT, "Zwangslasten", SCHEMA_PAGE_BOLD, green);
  Schema_Page_Count(&p, LEFT, &h.zwang_temperatur, "%3.0f", "Temperaturlasten", SHEET_FONT_NORMAL, green);
  Schema_Page_Count(&p, LEFT, &h.zwang_setzungen, "%3.0f", "Baugrundsetzungen", SHEET_FONT_NORMAL, green);
  Schema_Page_Count(&p, LEFT, &h.zwang_sonstige, "%3.0f", "sonstige Zwangslasten", SHEET_FONT_NORMAL, green);
  p.y += 4;
  Schema_Page_Count(&p, LEFT, &h.vorspannung, "%3.0f", "Vorspannungslastfälle", SCHEMA_PAGE_BOLD, BLACK_CI);
  Schema_Page_Count(&p, LEFT, &h.sonderlasten, "%3.0f", "Sonderlasten", SCHEMA_PAGE_BOLD, red);
  Schema_Page_Count(&p, LEFT, &h.erdbeben, "%3.0f", "Erdbeben", SCHEMA_PAGE_BOLD, red);
  // The separating line belongs to the field and is left out with it.
  if (Schema_Page_Offers_Imperfektionen()) {
    Schema_Page_Rule(&p);
    Schema_Page_Count(&p, LEFT, &h.imperfektionen, "%3.0f", "Imperfektionen", SCHEMA_PAGE_BOLD, BLACK_CI);
  }
}

}  // namespace

// The first call expects an empty area and leaves updating it to the caller. Later calls clear,
// build and update, in that order, and only when a lane count calls for it.
void Page_Schema_Hochbau(int area, int first) {
  Hochbau_Eingaben& h = *Get_Hochbau_Eingaben();
  // Both counts are limited on every call, so both are checked.
  const bool changed_30 = Schema_Lane_Rows_Changed(&h.spuren_30kN, &shown.lanes_30kN);
  // Kept as a statement of its own: joined to the first check with ||, it would be skipped
  // whenever the first answered 1. An entry of 12 becomes 9 and counts as a change even if nine
  // rows were already shown, so that the field displays the 9.
  const bool changed_160 = Schema_Lane_Rows_Changed(&h.spuren_160kN, &shown.lanes_160kN);
  if (!first && !changed_30 && !changed_160) return;
  // Build does not remove anything; without clearing first, the new rows would be laid over the
  // old ones.
  if (!first) Clear_Scrollable_View_Area(area);
  Build(area);
  if (!first) Update_Scrollable_View_Area(area);
}
