// The menus of the graphic view: their entries, ids and sub-menus as built
// at program start, the result-set menu before and after result sets are
// read, and the properties entry itself opening the system display sheet.
#include "kestravo/app/graphic_view_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/app/app_hooks.h"
#include "kestravo/app/system_display_sheet.h"
#include "kestravo/feview/feview_test_util.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/view_settings.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

std::vector<std::string> texts(const ui::ViewMenu& menu) {
  std::vector<std::string> out;
  for (int i = 0; i < menu.entryCount; ++i) out.push_back(menu.entries[i].text);
  return out;
}

TEST(GraphicViewMenus, EntriesIdsAndSubMenusAsBuiltAtStart) {
  const ui::ViewMenu& bar = graphicViewMenuBar();
  EXPECT_EQ(texts(bar), (std::vector<std::string>{"Darstellung", "Eigenschaften", "Ausschnitt", "Auswahl",
                                                  "Informationen", "Ausgabe", "Druckauswahl", "Hilfe", "Ende"}));
  // Entries with a sub-menu and those with a callback, and both.
  const std::vector<bool> subMenus = {true, true, true, true, true, true, true, false, false};
  const std::vector<bool> callbacks = {false, true, true, true, false, false, false, true, true};
  for (int i = 0; i < bar.entryCount; ++i) {
    EXPECT_EQ(bar.entries[i].subMenu != nullptr, subMenus[size_t(i)]) << i;
    EXPECT_EQ(bar.entries[i].callback != nullptr, callbacks[size_t(i)]) << i;
    EXPECT_EQ(bar.entries[i].active, 1);
  }
  EXPECT_EQ(bar.entries[0].subMenu, &displayMenu());
  EXPECT_EQ(bar.entries[1].subMenu, &propertiesMenu());
  EXPECT_EQ(bar.entries[3].subMenu, &selectionMenu());
  EXPECT_EQ(texts(displayMenu()), (std::vector<std::string>{"Grenzlinien", "Konturen", "Deformationen", "Zahlenwerte",
                                                             "Liniengrafiken", "Tabellen", "Objektergebnisse"}));
  EXPECT_EQ(texts(propertiesMenu()), (std::vector<std::string>{"System", "Grenzlinien", "Konturen", "Deformationen",
                                                                "Zahlenwerte", "laden", "sichern", "ausw\x84hlen"}));
  EXPECT_EQ(texts(loadSettingsMenu()), (std::vector<std::string>{"letzte gespeicherte Einstellungen",
                                                                  "Schreibtischvoreinstellungen",
                                                                  "globale Voreinstellungen"}));
  EXPECT_EQ(texts(saveSettingsMenu()), (std::vector<std::string>{"als Schreibtischvoreinstellungen"}));
  EXPECT_EQ(texts(selectionMenu()), (std::vector<std::string>{"Ergebnisse", "Objekte"}));
  EXPECT_EQ(selectionMenu().entries[0].subMenu, &resultSetMenu());
  EXPECT_EQ(texts(informationMenu()), (std::vector<std::string>{"Berechnung", "Objekte", "Speicherbelegung"}));
  EXPECT_EQ(texts(outputMenu()), (std::vector<std::string>{"Druckeinstellungen", "auf Drucker", "in Druckauswahl"}));
  EXPECT_EQ(texts(printSelectionMenu()),
            (std::vector<std::string>{"Druckansicht laden", "Druckauswahl bearbeiten", "Druckausgabe aktualisieren",
                                      "Druckauswahl l\x94schen"}));
  // Id 200 in the display menu, 202 and 203 in the properties menu.
  EXPECT_EQ(bar.findCommand(200), displayMenu().rows.items()[2]);
  EXPECT_EQ(bar.findCommand(202), propertiesMenu().rows.items()[2]);
  EXPECT_EQ(bar.findCommand(203), propertiesMenu().rows.items()[3]);
  // Handed to the application hooks: menu bar, result-set menu, and the menu
  // bar again as the context menu.
  EXPECT_EQ(frameMenus().menuBar, &graphicViewMenuBar());
  EXPECT_EQ(frameMenus().resultSetMenu, &resultSetMenu());
  EXPECT_EQ(frameMenus().contextMenu, &graphicViewMenuBar());
}

// The result-set menu as this test program starts, before any test reads
// result sets.
struct EntryAtStart {
  std::string text;
  bool plain;  // neither sub-menu nor callback
};
const std::vector<EntryAtStart> resultSetMenuAtStart = [] {
  std::vector<EntryAtStart> out;
  const ui::ViewMenu& menu = resultSetMenu();
  for (int i = 0; i < menu.entryCount; ++i)
    out.push_back({menu.entries[i].text, !menu.entries[i].subMenu && !menu.entries[i].callback});
  return out;
}();

TEST(GraphicViewMenus, ResultSetMenuBeforeAndAfterResultSetsAreRead) {
  ASSERT_EQ(resultSetMenuAtStart.size(), 1u);
  EXPECT_EQ(resultSetMenuAtStart[0].text, "keine Ergebnisse");
  EXPECT_TRUE(resultSetMenuAtStart[0].plain);

  feview_test::TempDir dir;
  dir.write("L1.QTV", "KESTRAVO 200\n1 " + feview_test::q("Eigengewicht") + "\n1 0\n");
  dir.write("K1.QTV", "KESTRAVO 200\n4 " + feview_test::q("Grundkombination") + "\n1 0\n");
  const std::string prefix = dir.path() + "/";
  feview::FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
  feview::FEViewLayerType* cases = list.addLayerType(7, "Lastfall", "L*.QTV", false);
  list.addLayerType(8, "Kombination", "K*.QTV", false);
  ASSERT_EQ(ui::buildLayerMenu(cases->layerAt(0), &resultSetMenu()), cases->layerAt(0));
  EXPECT_EQ(texts(resultSetMenu()), (std::vector<std::string>{"Lastfall", "Kombination"}));
  ui::releaseLayerMenu();
  EXPECT_EQ(resultSetMenu().entryCount, 0);
}

// "Eigenschaften" chosen itself (the library runs an entry's callback when
// the entry with a sub-menu is chosen itself): the view's property sheet,
// which the plane frame's view opens as "Systemdarstellung".
TEST(GraphicViewMenus, ChoosingPropertiesItselfOpensTheSystemDisplaySheet) {
  zktest::open_headless_screen("860x635");
  zktest::ViewSettings settings{0};
  view::ViewProps view{&settings.system, &settings.printer, 0, 0};
  view.propertySheetHook = [](view::ViewProps* v) { showSystemPropsSheet(v->systemProps); };
  viewerState().currentView = &view;
  const MEN_TEXT_t& properties = graphicViewMenuBar().entries[1];
  ASSERT_NE(properties.callback, nullptr);
  zktest::load_script("sheet \"Systemdarstellung\"\nkey Esc\n");
  properties.callback();
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "the sheet took the script";
  // Without a view nothing opens.
  viewerState().currentView = nullptr;
  properties.callback();
  zktest::close_headless_screen();
}

}  // namespace
}  // namespace kestravo
