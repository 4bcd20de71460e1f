/*
 * Holds the inputs of the steel scheme, shows them on a page and turns them into actions, folders
 * and load cases. Page and generator share one static record: the page binds its fields to it, and
 * the generator reads it when it runs. The page builds its rows again only when the number of
 * runway rows changed or the runway count was set back to its limit. The generator brackets its
 * work between Begin_Schema_Run and End_Schema_Run and relies on the node functions to refuse
 * everything after a first failure.
 */
#include "stelvo/loadeditor/schema_stahlbau.h"

#include "platform/palette/colour.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/schema_nodes.h"
#include "stelvo/loadeditor/schema_page.h"

namespace {

Stahlbau_Eingaben Start_Values() {
  Stahlbau_Eingaben e = {};
  // All nine runways start with 10 positions, those not shown included, so a newly added runway
  // row shows 10 rather than 0.
  for (double& s : e.stellungen) s = 10;
  e.alternativ_dach = e.alternativ_schnee = e.alternativ_wind = 1;
  return e;
}

// The inputs and the runway rows at the last build.
struct Stahlbau_Schema {
  // The record and the row count stay together so that a reset puts both back at once.
  Stahlbau_Eingaben eingaben = Start_Values();
  int kranbahnen_shown = 0;
};
Stahlbau_Schema S;

// Expects an empty area and a runway count that Page_Schema_Stahlbau has already limited.
void Build_Page(int area) {
  Stahlbau_Eingaben* e = &S.eingaben;
  const int blue = Schema_Page_Blue();

  Schema_Page p = Begin_Schema_Page(area);
  Schema_Page_Count_Heading(&p);
  Schema_Page_Count(&p, 4, &e->eigengewicht, "%3.0f", "ständige Lasten", SCHEMA_PAGE_BOLD, BLACK_CI);
  Schema_Page_Count(&p, 4, &e->verkehrslasten, "%3.0f", "allgemeine additive Verkehrslasten", SCHEMA_PAGE_BOLD, blue);
  // The field is added before its label because the text call moves p.y; in the other order it
  // would land one line too low.
  Add_Float_to_View_Area(area, 250, p.y, &e->kranbahnen, "%1.0f", SHEET_FONT_NORMAL, BLACK_CI, nullptr);
  Schema_Page_Text(&p, 4, "Anzahl unabhängiger Kranbahnen", SHEET_FONT_NORMAL, blue);
  p.y += SCHEMA_PAGE_FIELD_GAP;
  const int runways = Schema_Lane_Count(e->kranbahnen);
  // Row r is bound to entry r - 1. Rows that are not shown keep their positions in the record.
  for (int r = 1; r <= runways; ++r)
    Schema_Page_Count(&p, 20, &e->stellungen[r - 1], "%3.0f",
                      Schema_Text("alternative Stellungen Kranbahn %d", r).c_str(), SCHEMA_PAGE_BOLD, blue);
  Schema_Page_Count_Alternative(&p, 4, &e->dachlasten, "Dachlasten", SCHEMA_PAGE_BOLD, blue, &e->alternativ_dach);
  Schema_Page_Count_Alternative(&p, 4, &e->schneelasten, "Schneelasten", SCHEMA_PAGE_BOLD, blue, &e->alternativ_schnee);
  Schema_Page_Count_Alternative(&p, 4, &e->windlasten, "Windlasten", SCHEMA_PAGE_BOLD, blue, &e->alternativ_wind);
  Schema_Page_Count(&p, 4, &e->temperaturlasten, "%3.0f", "Temperaturlasten", SCHEMA_PAGE_BOLD, blue);
  Schema_Page_Count(&p, 4, &e->baugrundsetzungen, "%3.0f", "Baugrundsetzungen", SCHEMA_PAGE_BOLD, blue);
  Schema_Page_Count(&p, 4, &e->sonderlasten, "%3.0f", "Sonderlasten", SCHEMA_PAGE_BOLD, Schema_Page_Red());
  if (Schema_Page_Offers_Imperfektionen()) {
    Schema_Page_Rule(&p);
    Schema_Page_Count(&p, 4, &e->imperfektionen, "%3.0f", "Imperfektionen", SCHEMA_PAGE_BOLD, BLACK_CI);
  }
}

// One action per runway with positions, each with its folder of alternative
// positions; runways without positions are left out and keep their numbers.
void Runway_Rows(const Stahlbau_Eingaben* e) {
  // Three runways with 10, 0 and 4 positions give the actions "Kranbahn 1" and "Kranbahn 3", with
  // load cases (1/1) to (1/10) and (3/1) to (3/4).
  const int runways = Schema_Lane_Count(e->kranbahnen);
  for (int r = 1; r <= runways; ++r) {
    const int n = Schema_Item_Count(e->stellungen[r - 1]);
    if (n == 0) continue;
    EinwirkungNode* a = Make_Schema_Einwirkung(Schema_Text("Kranbahn %d", r).c_str(), 2, 11);
    // Neither the action nor the folder is tested for null: a failure of either makes the first
    // load case call answer null, which ends the function. So no load case ends up directly under
    // the action for want of its folder.
    LastfallordnerNode* o =
        Make_Schema_Ordner(Schema_Text("alt. Stellungen Kranbahn %d", r).c_str(), ORDNER_ALTERNATIV, 0, nullptr, a);
    for (int k = 1; k <= n; ++k)
      if (!Make_Schema_Lastfall(Schema_Text("Kranbahn (%d/%d)", r, k).c_str(), a, o)) return;
  }
}

// Once a node cannot be made every later one is refused too (see
// schema_nodes.h), so the rows simply follow one another.
void Generate(const Stahlbau_Eingaben* e) {
  // The order of the rows fixes the keys of the actions and load cases. It also fixes the group
  // letters: if only snow and wind are filled and flagged, snow takes A and wind B.
  Make_Schema_Einwirkung_Mit_Lastfaellen(e->eigengewicht, "ständige Lasten", 1, 1, "Eigengewicht (%d)", 0, nullptr);
  Make_Schema_Einwirkung_Mit_Lastfaellen(e->verkehrslasten, "allg. Verkehrslasten", 2, 3, "Verkehr (%d)", 0,
                                         nullptr);
  Runway_Rows(e);
  Make_Schema_Einwirkung_Mit_Lastfaellen(e->dachlasten, "Dachlasten", 2, 6, "Dachlast (%d)", e->alternativ_dach,
                                         "unterschiedliche Dachlast-Stellungen");
  Make_Schema_Einwirkung_Mit_Lastfaellen(e->schneelasten, "Schneelasten", 2, 7, "Schneelast (%d)", e->alternativ_schnee,
                                         "unterschiedliche Schneefelder");
  Make_Schema_Einwirkung_Mit_Lastfaellen(e->windlasten, "Windlasten", 2, 8, "Windlast (%d)", e->alternativ_wind,
                                         "unterschiedliche Windrichtungen");
  Make_Schema_Einwirkung_Mit_Lastfaellen(e->temperaturlasten, "Temperatur", 2, 9, "Temperatur (%d)", 0, nullptr);
  Make_Schema_Einwirkung_Mit_Lastfaellen(e->baugrundsetzungen, "Baugrundsetzungen", 2, 10, "Baugrundsetzung (%d)",
                                         0, nullptr);
  // The constant 1 makes special loads always alternative to one another, so they take a group
  // without a check box on the page.
  Make_Schema_Einwirkung_Mit_Lastfaellen(e->sonderlasten, "Sonderlasten", 6, 11, "Sonderlast (%d)", 1,
                                         "unterschiedliche Sonderlasten");
  // Rounded up like the other counts: 1.2 gives two imperfections.
  const int n = Schema_Item_Count(e->imperfektionen);
  for (int k = 1; k <= n; ++k)
    if (!Make_Schema_Imperfektion()) return;
}

}  // namespace

// The address stays the same for the whole program run; a reset changes the values behind it, not
// the pointer.
Stahlbau_Eingaben* Get_Stahlbau_Eingaben() { return &S.eingaben; }

// Assigns a fresh state in place, so the remembered row count returns to 0 together with the
// runway count.
void Reset_Stahlbau_Eingaben() { S = Stahlbau_Schema{}; }

void Page_Schema_Stahlbau(int area, int first) {
  // Called before `first` is looked at, because it also limits the count and records the rows
  // about to be shown; the first build needs both.
  const bool changed = Schema_Lane_Rows_Changed(&S.eingaben.kranbahnen, &S.kranbahnen_shown);
  if (!first) {
    if (!changed) return;
    // Build_Page only adds elements, so the old ones must go first.
    Clear_Scrollable_View_Area(area);
  }
  Build_Page(area);
  if (!first) Update_Scrollable_View_Area(area);
}

void Generate_Schema_Stahlbau() {
  Begin_Schema_Run();
  Generate(&S.eingaben);
  // Reached after a failed run as well, since Generate just returns early; the folders are then
  // still numbered and the display standard becomes 2.
  End_Schema_Run(2);
}
