/*
 * Builds the graphic view's menu tree from tables and hands out references to its menus. A table
 * entry names a row's text, command id, sub-menu and callback; fill turns entries into rows and
 * hangs them into a menu, and the bar ties the sub-menus together by address. The menus and rows
 * are static and shared, so a change made through one accessor's reference shows wherever that
 * menu hangs. Every accessor calls ensureBuilt first, so the order in which modules initialise
 * does not decide whether a caller sees filled menus.
 */
#include "kestravo/app/graphic_view_menus.h"

#include "kestravo/app/clip_window.h"
#include "kestravo/app/frame_trees.h"
#include "kestravo/app/legend_windows.h"
#include "kestravo/app/object_results.h"
#include "kestravo/app/picture_printing.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/app/tool_bar_geometry.h"
#include "kestravo/app/view_commands.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/print/print_check.h"
#include "kestravo/print/print_list_manager.h"
#include "kestravo/print/print_regeneration.h"
#include "kestravo/print/print_views.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/info_windows.h"
#include "kestravo/view/view_props.h"

namespace kestravo {

namespace {

using ui::ViewMenu;
using ui::ViewMenuRow;

// The menus and their rows: static, so that the library reads them in place
// for the whole run.
ViewMenu results, selection, display, loadMenu, saveMenu, properties, information, output, printSelection, bar;

// "Ausschnitt": the rubber rectangle, then the clip window follows.
void clipRectangleCommand() {
  // Without a current view the rectangle step is skipped, but the clip window is still refreshed.
  if (view::ViewProps* view = viewerState().currentView) view->zoomRubberRectangle();
  refreshClipWindow();
}
void helpCommand() { helpIndexCommand(); }
void endMenuCommand() { endCommand(); }
// "Berechnung": what was calculated for the shown result set (its loads and
// notes from the result files' information texts).
void showCalculationInfo() { ui::showCurrentResultSetInfo(); }

// A row may have both a sub-menu and a callback, as "Eigenschaften" in the bar has, only one of
// them, or neither, as the placeholder "keine Ergebnisse".
struct Entry {
  const char* text;
  // -1 on every row except the three that carry an id constant from the header; a row that must be
  // switched by command id needs an id of its own.
  int32_t id;
  ViewMenu* subMenu;
  MENUE_FCT callback;
  // Null except for "Objekte" under "Informationen", whose callback is given the object tree's
  // slot.
  void* execData = nullptr;
};

// The rows of one menu in table order.
template <size_t N>
void fill(ViewMenu& menu, const Entry (&entries)[N], ViewMenuRow (&rows)[N]) {
  // Both arrays share the one N, so a table whose length differs from its row array does not
  // compile. The entries are temporaries that end with the call; the rows keep only what init
  // takes from them.
  for (size_t i = 0; i < N; ++i) {
    rows[i].init(entries[i].text, "", entries[i].id, entries[i].subMenu, entries[i].callback, 1,
                 entries[i].execData);
    menu.addRow(&rows[i]);
  }
}

// The rows, made at the first build (a static initialiser of another
// module may reach the menus before this module's own run).
struct MenuRows {
  // The structured binding in build names these arrays by position, so a new or moved member must
  // be matched there in the same order.
  ViewMenuRow results[1], selection[2], display[7], load[3], save[1], properties[8], information[3], output[3],
      printSelection[4], bar[9];
};

bool build() {
  // Static because the menus receive the addresses of these rows, which must stay valid after
  // build returns.
  static MenuRows rows;
  auto& [resultRows, selectionRows, displayRows, loadRows, saveRows, propertyRows, informationRows, outputRows,
         printSelectionRows, barRows] = rows;
  // The placeholder row has neither sub-menu nor callback and stands until the result-set menu is
  // filled from outside.
  fill(results, {Entry{"keine Ergebnisse", -1, nullptr, nullptr}}, resultRows);
  fill(selection, {Entry{"Ergebnisse", -1, &results, nullptr}, {"Objekte", -1, nullptr, objectSelectionCommand}},
       selectionRows);
  fill(display,
       {Entry{"Grenzlinien", -1, nullptr, chooseLimitLineCommand},
        {"Konturen", -1, nullptr, chooseContourCommand},
        {"Deformationen", displayDeformationsId, nullptr, chooseDeformationCommand},
        {"Zahlenwerte", -1, nullptr, chooseNumberCommand},
        {"Liniengrafiken", -1, nullptr, selectLineGraphicsMode},
        {"Tabellen", -1, nullptr, selectTablesMode},
        {"Objektergebnisse", -1, nullptr, objectResultsCommand}},
       displayRows);
  fill(loadMenu,
       {Entry{"letzte gespeicherte Einstellungen", -1, nullptr, loadLastSettingsCommand},
        {"Schreibtischvoreinstellungen", -1, nullptr, loadDesktopPresetsCommand},
        {"globale Voreinstellungen", -1, nullptr, loadGlobalPresetsCommand}},
       loadRows);
  fill(saveMenu, {Entry{"als Schreibtischvoreinstellungen", -1, nullptr, saveDesktopPresetsCommand}}, saveRows);
  // The umlaut is a single byte written as a hex escape. It ends at the "h" only because that is
  // no hex digit; a following a to f or digit would be drawn into the escape.
  fill(properties,
       {Entry{"System", -1, nullptr, openViewPropertySheet},
        {"Grenzlinien", -1, nullptr, editFramePropsCommand},
        {"Konturen", propertiesContoursId, nullptr, editContourPropsCommand},
        {"Deformationen", propertiesDeformationsId, nullptr, editDeformationPropsCommand},
        {"Zahlenwerte", -1, nullptr, editNumberPropsCommand},
        {"laden", -1, &loadMenu, nullptr},
        {"sichern", -1, &saveMenu, nullptr},
        {"ausw\x84hlen", -1, nullptr, copySettingsAction}},
       propertyRows);
  fill(information,
       {Entry{"Berechnung", -1, nullptr, showCalculationInfo},
        {"Objekte", -1, nullptr, ui::showInfoTree, objectTreeSlot()},
        {"Speicherbelegung", -1, nullptr, memoryInfoCommand}},
       informationRows);
  fill(output,
       {Entry{"Druckeinstellungen", -1, nullptr, printCommand},
        {"auf Drucker", -1, nullptr, printToPrinterCommand},
        {"in Druckauswahl", -1, nullptr, saveSelectionViewCommand}},
       outputRows);
  fill(printSelection,
       {Entry{"Druckansicht laden", -1, nullptr, loadSelectionViewCommand},
        {"Druckauswahl bearbeiten", -1, nullptr, requestPrintListManager},
        {"Druckausgabe aktualisieren", -1, nullptr, updatePrintFileCommand},
        {"Druckauswahl l\x94schen", -1, nullptr, deletePrintListCommand}},
       printSelectionRows);
  fill(bar,
       {Entry{"Darstellung", -1, &display, nullptr},
        {"Eigenschaften", -1, &properties, openViewPropertySheet},
        {"Ausschnitt", -1, &zoomMenu, clipRectangleCommand},
        {"Auswahl", -1, &selection, objectSelectionCommand},
        {"Informationen", -1, &information, nullptr},
        {"Ausgabe", -1, &output, nullptr},
        {"Druckauswahl", -1, &printSelection, nullptr},
        {"Hilfe", -1, nullptr, helpCommand},
        {"Ende", -1, nullptr, endMenuCommand}},
       barRows);
  // The value reports nothing; it gives ensureBuilt a variable whose one-time initialisation runs
  // the build.
  return true;
}

// Built once, when the program starts (or at the first use of a menu by
// another module's static initialiser); the application hooks hand them
// over.
bool ensureBuilt() {
  // The language runs the initialiser of a local static once, on the first pass, so later calls
  // add no second set of rows.
  static const bool built = build();
  return built;
}
// Must stay below the menu definitions: variables of one file are initialised from top to bottom,
// so the menus exist before this line fills them.
[[maybe_unused]] const bool builtAtStart = ensureBuilt();

}  // namespace

ViewMenu& graphicViewMenuBar() {
  ensureBuilt();
  return bar;
}
ViewMenu& resultSetMenu() {
  ensureBuilt();
  return results;
}
ViewMenu& displayMenu() {
  ensureBuilt();
  return display;
}
ViewMenu& propertiesMenu() {
  ensureBuilt();
  return properties;
}
ViewMenu& loadSettingsMenu() {
  ensureBuilt();
  return loadMenu;
}
ViewMenu& saveSettingsMenu() {
  ensureBuilt();
  return saveMenu;
}
ViewMenu& selectionMenu() {
  ensureBuilt();
  return selection;
}
ViewMenu& informationMenu() {
  ensureBuilt();
  return information;
}
ViewMenu& outputMenu() {
  ensureBuilt();
  return output;
}
ViewMenu& printSelectionMenu() {
  ensureBuilt();
  return printSelection;
}

}  // namespace kestravo
