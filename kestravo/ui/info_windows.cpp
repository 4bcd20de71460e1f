/*
 * Runs the menus, printing and information windows around result tables and objects. Menu commands
 * carry no arguments, so they find their table, properties or object in a record kept per run,
 * which setCurrentTable and showObjectInfo fill beforehand. Commands that end a window only set
 * flag bits; the window learns of them through the end test in its hooks, and the hook that
 * selects its menu clears them first. Printing and result-set texts both pass through scratch
 * files, which are written, handed on and then removed.
 */
#include "kestravo/ui/info_windows.h"

#include <cstdio>
#include <string>

#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/geometry/geometric.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/core/screen_text.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/selection_sheet.h"
#include "kestravo/ui/shown_groups.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/tree_views.h"
#include "platform/desktop/keyfile.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/zelkwin.h"

namespace ui {

// The rows below are built with these menus, and objects in one source file are initialised in
// order of definition, so the menus must stand before the rows.
ViewMenu tableWindowMenu;
ViewMenu infoWindowMenu;

namespace {

constexpr const char* quickPrintFile = "_QTV.TMP";
constexpr const char* infoTextFile = "QTLB.TMP";

// What the windows keep for one run: the window flags, the table shown with
// its properties, the object whose information is shown, and the record of
// the information tree's sheet (the sheet keeps its place in it).
struct WindowPart : kestravo::RunPart {
  uint32_t flags = 0;
  TableProps* currentProps = nullptr;
  OLITable* shownTable = nullptr;
  geometry::Geometric* currentInfoObject = nullptr;
  TreeViewSheetRecord infoTreeRecord = [] {
    TreeViewSheetRecord r;
    // The tree hands its events to the item action (double click, Enter).
    r.flags = 0x3C20 | TREEVIEW_SHEET_EVENT_FCT;
    r.event_fct = infoTreeItemAction;
    return r;
  }();
};
WindowPart& windows() { return kestravo::runPart<WindowPart>(); }

void printTableCommand() { printTableQuick(); }
void printInfoCommand() { printObjectInfoQuick(); }

ViewMenuRow tableRows[] = {
    {tableWindowMenu, "Eigenschaften", nullptr, -1, nullptr, editTableWindowProps, 1, nullptr},
    {tableWindowMenu, "Ausdruck", nullptr, -1, nullptr, printTableCommand, 1, nullptr},
    {tableWindowMenu, "Ende Tabelle", nullptr, -1, nullptr, requestWindowEnd, 1, nullptr},
};
ViewMenuRow infoRows[] = {
    {infoWindowMenu, "Ausdruck", nullptr, -1, nullptr, printInfoCommand, 1, nullptr},
    {infoWindowMenu, "Ende Informationen", nullptr, -1, nullptr, requestWindowEnd, 1, nullptr},
};

// Where information windows open: inside the area the shell's layout gives
// the sheets.
geometry::InfoWindowPlace infoPlace() {
  int x0, y0, x1, y1;
  Inquire_Prop_Sheet_Screen_Base(&x0, &y0, &x1, &y1);
  return geometry::InfoWindowPlace{x0 + 20, y0 + 20, 0, &infoWindowHooks};
}

// One request's print into "_QTV.TMP" and on to the list printer.
bool quickPrint(bool (*write)(FILE* file, void* data), void* data) {
  // The two false arguments choose the printer instead of the viewer, and let a writer that
  // answers false end the print without a message.
  return printThroughScratchFile(write, data, false, false);
}

// printOLITable reports success as 1, whereas the key file and quick print calls here report it as
// 0.
bool writeTable(FILE* file, void* table) { return printOLITable(file, static_cast<OLITable*>(table)) == 1; }

bool writeInfo(FILE* file, void* object) {
  // The first argument of showInfo decides what the second points to: 1 goes with this file
  // target, 2 with the window place used in showObjectInfo. The pairs must not be mixed, since the
  // pointer carries no type.
  geometry::InfoTableTarget target{file, 0};
  return static_cast<geometry::Geometric*>(object)->showInfo(1, &target);
}

void showReadError(const char* first, const char* second) {
  // The fixed text takes 38 characters with its line breaks, and showResultSetInfo passes at most
  // 209 and 100 more, so 347 fit.
  char text[400];
  std::snprintf(text, sizeof text, "Fehler beim Lesen der Informationen:\n%s\n%s", first, second);
  PrintMessage(text);
}

// Extracts the set's entry of the engine's key file into the scratch file.
bool extractInfoText(int32_t type, int32_t number) {
  const char* name = kestravo::dataFileName("QTLB");
  if (!name || !QMUKeyFileExist(name)) return false;
  const int handle = QMUKeyFileOpen(name);
  if (handle < 0) return false;
  char key[16];
  // The number is right-aligned in ten places, so set 7 is looked up as nine blanks and "7"; a key
  // without the padding would be a different string.
  std::snprintf(key, sizeof key, "%10d", number);
  const std::string path = kestravo::scratchFilePath(infoTextFile);
  // An empty scratch path skips the extraction but still reaches the close below, so the handle is
  // released on both outcomes.
  const bool extracted = !path.empty() && QMUKeyFileExtract(handle, type, key, path.c_str()) == 0;
  QMUKeyFileClose(handle);
  return extracted;
}

}  // namespace

bool printThroughScratchFile(bool (*write)(FILE* file, void* data), void* data, bool toViewer,
                             bool reportFailedWrite) {
  FILE* file = kestravo::openScratchFile(quickPrintFile, "w");
  if (!file) {
    kestravo::reportPrintFileError();
    return false;
  }
  kestravo::showBusyDisplay("Die Druckdatei wird erstellt.", 20);
  const bool written = write(file, data);
  kestravo::hideBusyDisplay();
  // The error state and the length must be read before fclose, after which the stream may not be
  // used. The result of fclose counts too, because buffered text may only reach the disk there.
  const bool sound = !std::ferror(file);
  const bool hasText = std::ftell(file) > 0;
  const bool closed = std::fclose(file) == 0;
  bool printed = false;
  // Three outcomes: a file error, or a refused write the caller wants reported, shows the message;
  // a successful write with text is handed on; anything else, such as an empty file, ends silently
  // with false.
  if (!sound || !closed || (!written && reportFailedWrite)) {
    kestravo::reportPrintFileError();
  } else if (written && hasText) {
    const std::string path = kestravo::scratchFilePath(quickPrintFile);
    printed = (toViewer ? Quick_OLI_View(kestravo::dataPath(), path.c_str())
                        : Quick_OLI_Print(kestravo::dataPath(), path.c_str())) == 0;
    kestravo::removeScratchFile(quickPrintFile);
  }
  // A file that was not handed on stays for a look; the next print
  // overwrites it.
  return printed;
}

const OLITableSheetHooks infoWindowHooks{selectInfoMenu, windowEndRequested, nullptr};
const OLITableSheetHooks tableWindowHooks{selectTableMenu, windowEndRequested, nullptr};

void selectTableMenu() {
  // A request left from an earlier window would otherwise end the new one at its first end test.
  windows().flags = 0;
  Connect_Menue_to_Property_Sheet(&tableWindowMenu);
}

void selectInfoMenu() {
  windows().flags = 0;
  Connect_Menue_to_Property_Sheet(&infoWindowMenu);
}

uint32_t windowFlags() { return windows().flags; }

void requestWindowEnd() { windows().flags |= WINDOW_END_REQUESTED; }

int windowEndRequested() { return windows().flags & WINDOW_END_REQUESTED; }

void editTableWindowProps() {
  TableProps* props = windows().currentProps;
  // Leaving the sheet without OK returns here, so the flags stay as they were and the window
  // remains open.
  if (!props || !props->showSheet()) return;
  props->refresh();
  // The end bit makes the window close, and the second bit lets the caller tell changed properties
  // from a plain "Ende Tabelle".
  windows().flags |= WINDOW_END_REQUESTED | WINDOW_PROPS_CHANGED;
}

void setCurrentTable(TableProps* props, OLITable* table) {
  windows().currentProps = props;
  windows().shownTable = table;
}

OLITable* currentTable() { return windows().shownTable; }

bool printTableQuick() {
  const WindowPart& w = windows();
  if (!w.currentProps || !w.shownTable) return false;
  return quickPrint(writeTable, w.shownTable);
}

bool printObjectInfoQuick() {
  geometry::Geometric* object = windows().currentInfoObject;
  if (!object) return false;
  return quickPrint(writeInfo, object);
}

bool showObjectInfo(geometry::Geometric* object) {
  if (!object) return false;
  geometry::InfoWindowPlace place = infoPlace();
  // The object and menu are saved because a request can start while another is current, for
  // instance from a tree item. Opening the window connects the information menu through its hook,
  // so both are put back afterwards, whatever showInfo answered.
  geometry::Geometric* previous = windows().currentInfoObject;
  MENUE_t* previousMenu = PROP_SHEET_MENUE;
  windows().currentInfoObject = object;
  const bool shown = object->showInfo(2, &place);
  windows().currentInfoObject = previous;
  Connect_Menue_to_Property_Sheet(previousMenu);
  return shown;
}

bool showShownGroupInfo() { return showObjectInfo(shownGroup()); }

bool showChosenRowInfo(ViewSelectionList* list) {
  if (!list || !chooseComponentSheet(list, SELECTION_POPUP | SELECTION_SHORT_NAMES | SELECTION_LONG_NAMES))
    return false;
  ViewSelectionListRow* row = list->currentRow();
  // The link test must come before the cast: a link row's pointer does not lead to an object.
  return row && !row->isLink() && showObjectInfo(static_cast<geometry::Geometric*>(row->link));
}

void showResultSetInfo(feview::FEViewLayer* layer) {
  geometry::Geometric* owner = layer ? layer->parent() : nullptr;
  if (!owner || !owner->isKindOf(feview::FEViewLayerType::desc)) return;
  char first[210], second[101], ownerTitle[101], layerName[51];
  // A set numbered below 1 is named by its owner's title alone; otherwise title and name are
  // joined as "title name:", at most 102 characters from the two 51-byte buffers.
  if (layer->number() < 1) {
    if (!owner->displayTitle(first, 101)) return;
  } else {
    if (!owner->displayTitle(ownerTitle, 51) || !layer->displayName(layerName, 51)) return;
    std::snprintf(first, sizeof first, "%s %s:", ownerTitle, layerName);
  }
  if (!layer->displayTitle(second, sizeof second)) return;
  // An owner numbered 3 gives key type 103. The table is tried only after a successful extraction,
  // and the scratch file is removed in either case, so no later request can show an old text.
  const bool shown = extractInfoText(owner->number() + 100, layer->number()) &&
                     kestravo::showTextFileAsTable(kestravo::scratchFilePath(infoTextFile).c_str(), second);
  kestravo::removeScratchFile(infoTextFile);
  if (!shown) showReadError(first, second);
}

void showCurrentResultSetInfo() { showResultSetInfo(kestravo::viewerState().currentResultSet); }

void showInfoTree() {
  // The exec data holds the address of a tree pointer, so the tree is looked up when the command
  // runs; an empty slot does nothing.
  auto* slot = static_cast<ViewTree**>(MENUE_EXEC_DATA);
  ViewTree* tree = slot ? *slot : nullptr;
  if (!tree) return;
  showTreeSheet(tree, &windows().infoTreeRecord, 0);
}

int infoTreeItemAction(TreeView* tree, TreeViewItem* item, int event, void*) {
  // Choosing, opening and closing work as in every tree (by mouse and keys).
  Default_TreeView_Check_Event_Fct(tree, item, event & ~TREEVIEW_EVENT_DOUBLE, nullptr);
  // Both bits are needed: a single click selects and a double click elsewhere carries no
  // selection, and neither opens anything.
  if (!item || !(event & TREEVIEW_EVENT_SELECT) || !(event & TREEVIEW_EVENT_DOUBLE)) return 0;
  if (item->data) {
    showObjectInfo(static_cast<geometry::Geometric*>(item->data));
    return 0;
  }
  char path[61];
  // If the path cannot be built in 60 characters, the item's own text is shown instead, or an
  // empty message when it has none.
  const char* text = getTreeViewElementPath(item, path, sizeof path) ? path : item->text;
  Init_Message();
  Fill_Message(text ? text : "");
  Draw_Message();
  return 0;
}

}  // namespace ui
