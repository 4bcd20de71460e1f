#include "kestravo/print/print_views.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/core/screen_text.h"
#include "kestravo/core/texts.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/print/print_list.h"
#include "kestravo/print/print_check.h"
#include "kestravo/print/print_handover.h"
#include "kestravo/print/print_regeneration.h"
#include "kestravo/print/print_shell.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/part_paths.h"
#include "kestravo/ui/plane_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/selection_sheet.h"
#include "kestravo/ui/tree_views.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/view_props.h"
#include "platform/window/events.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace kestravo {

const char* const selectionViewListKey = "QTV_PrintListViewSelectionList";

namespace {

constexpr const char* listName = "Druckansichten";
constexpr const char* sessionScratchName = "PRLT.TMP";
constexpr const char* savingFailed = "Fehler beim Speichern der Druckansicht.";
// The key under which a replacement is written, and under which the old
// view waits while the replacement moves to its key. Both sort after every
// element key and parse as no element key, so a walk ends before them and a
// check offers to drop them should they ever stay.
constexpr const char* replacementKey = "~new";
constexpr const char* replacedKey = "~old";
// Settings kinds of a print view: all but the printer settings, no end block.
constexpr uint32_t viewSettingsKinds = 0x7FF7FF;
constexpr uint32_t printerSettingsKind = 0x800;
constexpr int copyChunk = 1024;

// ---- the print-views list ----

struct ViewList {
  ui::ViewSelectionList list{listName, selectionViewListKey, 20, 0, 0};
  std::vector<std::unique_ptr<ui::ViewSelectionListRow>> rows;
  std::vector<std::unique_ptr<std::string>> texts;  // keys and names the rows point to
};
// Where the dialog was left (its centre, set at its first showing).
struct Centre {
  int x = 0, y = 0;
  bool set = false;
};

// What the print views keep for one run: the list made from PRLT (until
// the print selection changes), the row chosen in it last and the dialog's
// place.
struct PrintViewsRun : RunPart {
  std::unique_ptr<ViewList> keptList;
  int32_t rememberedIndex = 0;
  Centre dialogCentre;
};

PrintViewsRun& viewsRun() { return runPart<PrintViewsRun>(); }

void discardKept() {
  PrintViewsRun& run = viewsRun();
  if (run.keptList) run.rememberedIndex = run.keptList->list.currentIndex();
  run.keptList.reset();
}
// Every change of the print selection discards the kept list.
[[maybe_unused]] const bool discarderSet = (setSelectionViewListDiscarder(discardKept), true);

const char* keep(ViewList& v, const char* text) {
  v.texts.push_back(std::make_unique<std::string>(text));
  return v.texts.back()->c_str();
}

bool parseElementKey(const char* key, unsigned long* position, unsigned long* serial) {
  return key && std::sscanf(key, " %lu %lu", position, serial) == 2;
}

// The screen mode of the shown display.
int shownMode() {
  const auto mode = printShellHooks().screenMode;
  return mode ? mode() : VIEWER_MODE_GRAPHIC;
}

// The group whose part path a print view of the kind keeps.
geometry::GeoGroup* partPathGroup(uint32_t kind) {
  if (kind != PRINT_PICTURE) return viewerState().commandGroup;
  const ui::PlaneProps* plane = viewerState().planeProps;
  if (viewerState().currentView && plane && !(plane->flags & ui::PLANE_WHOLE_SYSTEM) && plane->valueSource)
    if (geometry::GeoGroup* group = plane->valueSource->asGroup()) return group;
  return viewerState().systemWorld;
}

// The graphic view's object selection leaves an object out: a leaf item
// neither checked nor excluded (0x10 of its state words under 0x19).
bool someObjectDeselected() {
  ui::ObjectSelection* selection = viewerState().objectSelection;
  if (!selection || !selection->tree) return false;
  bool found = false;
  ui::ViewTree::forEach(
      selection->tree, -1, nullptr,
      [](ui::TreeItem* item, void* data, int) {
        if (((item->flags | item->ownership) & 0x19) != 0x10) return true;
        *static_cast<bool*>(data) = true;
        return false;
      },
      &found);
  return found;
}

// ---- writing an element ----

// The settings writer over a key-file record (the "file" is the cursor).
size_t recordWriter(const void* data, size_t size, size_t count, FILE* cursor) {
  return keyFileWriteItems(data, size, count, cursor);
}
size_t pathWriter(const void* data, size_t size, size_t count, void* cursor) {
  return keyFileWriteItems(data, size, count, cursor);
}

void putFrame(uint8_t frame[printBlockFrameSize], uint32_t length) {
  for (int i = 0; i < 4; ++i) frame[i] = uint8_t(PRLT_MAGIC >> (8 * i));
  for (int i = 0; i < 4; ++i) frame[4 + i] = uint8_t(length >> (8 * i));
}

// A framed block whose content `fill` writes at the cursor: a leader with
// length 0, the content, then the real length into the leader and the
// trailer after the content. The block's position, 0 on failure.
template <class Fill>
uint32_t writeBlock(QMU_KEYDATA* c, Fill fill) {
  const long at = QMUKeyFileSeek(c, 0, 1);
  uint8_t frame[printBlockFrameSize];
  putFrame(frame, 0);
  if (at <= 0 || QMUKeyFileWrite(c, frame, printBlockFrameSize) != printBlockFrameSize || !fill()) return 0;
  const long end = QMUKeyFileSeek(c, 0, 1);
  if (end < at + printBlockFrameSize || end - at - printBlockFrameSize > INT32_MAX) return 0;
  const uint32_t length = uint32_t(end - at - printBlockFrameSize);
  putFrame(frame, length);
  if (QMUKeyFileSeek(c, at, 0) != at || QMUKeyFileWrite(c, frame, printBlockFrameSize) != printBlockFrameSize ||
      QMUKeyFileSeek(c, end, 0) != end || QMUKeyFileWrite(c, frame, printBlockFrameSize) != printBlockFrameSize)
    return 0;
  return uint32_t(at);
}

// The session text of the shown display through the data file PRLT.TMP.
bool copySessionText(QMU_KEYDATA* c) {
  FILE* file = openScratchFile(sessionScratchName, "w");
  if (!file) return false;
  const auto write = printShellHooks().writeSession;
  const bool written = write && write(file, viewerState().currentResultSet);
  if (std::fclose(file) != 0 || !written) return false;
  file = openScratchFile(sessionScratchName, "rb");
  if (!file) return false;
  uint8_t chunk[copyChunk];
  bool ok = true;
  for (size_t n; ok && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    ok = QMUKeyFileWrite(c, chunk, int(n)) == int(n);
  ok = ok && !std::ferror(file);
  std::fclose(file);
  removeScratchFile(sessionScratchName);
  return ok && QMUKeyFileTruncate(c) == 0;
}

// The printer settings of a picture as stored in a print view: composed
// for the shown display; a clip of the screen window becomes the window
// shown now (the whole picture when the view fits it automatically), so that
// the view prints as it looked. Null when there is nothing to store.
const uint8_t* printerSettingsBlock(view::ViewProps* view) {
  view::PrinterProps* printer = view ? view->printerProps : nullptr;
  if (!printer) return nullptr;
  uint8_t* buffer = view::settingsBlockBuffer(printerSettingsKind);
  if (!buffer || view::settingsBlockBufferSize(printerSettingsKind) < view::PrinterProps::blockSize) return nullptr;
  printer->composeCaption(view);
  if (!printer->save(buffer)) return nullptr;
  if ((printer->layout & view::printerClipMask) == view::printerLayoutBase) {
    view::PrinterProps copy(0);
    if (!copy.load(buffer)) return nullptr;
    copy.layout &= ~uint32_t(view::printerClipMask);
    if (view->autoFit) {
      copy.layout |= view::printerClipFrozen | view::printerClipSystem;
    } else {
      printer->composeCaption(view);
      copy.layout |= view::printerClipFrozen | view::printerClipEntered;
      copy.enteredWindow = printer->clipWindow;
    }
    if (!copy.save(buffer)) return nullptr;
  }
  return buffer;
}

// Writes the shown display into the element record from position 0.
bool writeElement(QMU_KEYDATA* c, PrintListElementHeader& header) {
  if (!writeElementHeader(c, header)) return false;
  header.sessionPosition = writeBlock(c, [c] { return copySessionText(c); });
  if (!header.sessionPosition) return false;
  view::ViewProps* view = viewerState().currentView;
  header.viewPosition = writeBlock(c, [c, view] {
    return view::writeSettings(view, recordWriter, reinterpret_cast<FILE*>(c), viewSettingsKinds);
  });
  if (!header.viewPosition) return false;
  header.layerPathPosition =
      writeBlock(c, [c] { return ui::writeLayerPath(pathWriter, c, viewerState().currentResultSet); });
  if (!header.layerPathPosition) return false;
  if (geometry::GeoGroup* group = partPathGroup(header.kind)) {
    header.partPathPosition = writeBlock(c, [c, group] { return ui::writePartPath(pathWriter, c, group); });
    if (!header.partPathPosition) return false;
  }
  if (header.kind == PRINT_PICTURE)
    if (const uint8_t* block = printerSettingsBlock(view)) {
      header.extraPosition = writeBlock(c, [c, block] {
        return QMUKeyFileWrite(c, block, view::PrinterProps::blockSize) == view::PrinterProps::blockSize;
      });
      if (!header.extraPosition) return false;
    }
  return QMUKeyFileTruncate(c) == 0 && writeElementHeader(c, header);
}

// ---- the dialog ----


constexpr int idCancel = 1, idOk = 2, idList = 4, idNew = 8, idReplace = 9;
constexpr int halfLeft = 226, halfTop = 114, halfRight = 225, halfBottom = 114;
constexpr int listLines = 2;

struct Choice {
  bool replace = false;
  int row = 0;  // the print view to replace, from 0
  char name[printNameMax + 1] = {};
};

// The dialog; false when cancelled.
bool askSelectionView(ui::ViewSelectionList* list, Choice& choice) {
  Centre& dialogCentre = viewsRun().dialogCentre;
  if (!dialogCentre.set) dialogCentre = {NPIXEL_X / 2, NPIXEL_Y / 2, true};
  int x0 = dialogCentre.x - halfLeft, y0 = dialogCentre.y - halfTop;
  int x1 = dialogCentre.x + halfRight, y1 = dialogCentre.y + halfBottom;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  dialogCentre.x = x0 + halfLeft;
  dialogCentre.y = y0 + halfTop;

  int radio = 1, index = 0;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "in Druckauswahl speichern", 10, 1);
  const int newButton = Add_Alternativ_Button_to_PS(x0 + 27, y0 + 50, 1, idNew, RADIO_BUTTON_LAYOUT, &radio, 1);
  Add_Aligned_Connected_Text_to_Button_of_PS(newButton, "neue Druckansicht erzeugen", 0, 2);
  Draw_Funny_Text_to_PS(x0 + 60, y0 + 91, "Name", 0, 2);
  const int nameField = Add_Text_to_PS(x0 + 110, y0 + 78, 1, 0, printNameMax, choice.name);
  const int replaceButton =
      Add_Alternativ_Button_to_PS(x0 + 27, y0 + 126, list ? 1 : -1, idReplace, RADIO_BUTTON_LAYOUT, &radio, 2);
  Add_Aligned_Connected_Text_to_Button_of_PS(replaceButton, "vorhandene Druckansicht ersetzen", 0, 2);
  Draw_Funny_Text_to_PS(x0 + 60, y0 + 167, "Name", 0, 2);
  const int stringList = Add_Stringlist_to_PS(x0 + 110, y0 + 154, -1, idList, printNameMax, listLines, 50, &index);
  Add_SingleStep_to_Stringlist(stringList);
  ui::SelectionTexts texts;
  if (list) texts = list->fillStringList(stringList, &index, ui::SELECTION_LONG_NAMES);
  // Filling shows as many rows as the list has (up to 20); the sheet has
  // room for two above its buttons.
  Resize_Stringlist_of_PS(stringList, listLines);
  Add_Single_Button_to_PS(x0 + 21, y0 + 200, 1, idCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x0 + 213, y0 + 200, 1, 0, 0, "PRLT");
  const int okButton = Add_Single_Button_to_PS(x0 + 405, y0 + 200, 1, idOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Move_Mouse_Cursor_to_Button_of_PS(okButton, 0, 0);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int answer = 0;
  do {
    answer = Edit_Prop_Sheet();
    if (answer == idNew) {
      Change_Activity_PS(stringList, -1);
      Change_Activity_PS(nameField, 1);
    } else if (answer == idReplace && list) {
      Change_Activity_PS(stringList, 1);
      Change_Activity_PS(nameField, -1);
    }
  } while (answer != idCancel && answer != idOk);
  dialogCentre.x += dx;
  dialogCentre.y += dy;
  Undefine_Prop_Sheet();
  if (answer == idCancel) return false;
  choice.replace = radio == 2 && list;
  if (choice.replace) {
    ui::ViewSelectionListRow* row = list->row(index);
    choice.row = row && row->longName ? index : 0;
    if (row && row->longName) list->select(index);
  }
  return true;
}

// The name of a new print view: its place after the views there are
// (headings not counted), or the next number no view has yet.
void defaultViewName(const ui::ViewSelectionList* list, char name[printNameMax + 1]) {
  const int32_t views = list ? list->count : 0;
  for (unsigned long n = (unsigned long)views + 1;; ++n) {
    makePrintViewName(name, n);
    bool taken = false;
    for (int32_t i = 0; i < views && !taken; ++i) {
      const ui::ViewSelectionListRow* row = list->row(i);
      taken = row && row->longName && std::strcmp(Trim_Copy(row->longName), name) == 0;
    }
    if (!taken) return;
  }
}

// Moves the element written under the replacement key over the old key.
bool moveOverOld(int handle, const char* key) {
  if (QMUKeyFileRename(handle, PRLT_KEY_ELEMENT, key, replacedKey) != 0) return false;
  if (QMUKeyFileRename(handle, PRLT_KEY_ELEMENT, replacementKey, key) != 0) {
    QMUKeyFileRename(handle, PRLT_KEY_ELEMENT, replacedKey, key);
    return false;
  }
  QMUKeyFileDelete(handle, PRLT_KEY_ELEMENT, replacedKey);
  return true;
}

// Stores the shown display as the chosen print view; false when the key
// cannot be made or found, or a write failed (the new element, or the
// replacement, is gone again and the old view stays).
bool storeSelectionView(int handle, ui::ViewSelectionList* list, const Choice& choice) {
  const PrintListHeader counters = printListCounters();
  PrintListElementHeader header;
  header.kind = printKindOfMode(shownMode());
  char key[32];
  QMU_KEYDATA c;
  if (choice.replace) {
    ui::ViewSelectionListRow* row = list ? list->row(choice.row) : nullptr;
    unsigned long position = 0, serial = 0;
    if (!row || !parseElementKey(row->shortName, &position, &serial) ||
        QMUKeyFileSearch(handle, PRLT_KEY_ELEMENT, row->shortName, &c) != 0)
      return false;
    PrintListElementHeader old;
    if (!readElementHeader(&c, &old)) return false;
    header.serial = uint32_t(serial);
    std::memcpy(header.name, old.name, sizeof header.name);
    std::snprintf(key, sizeof key, "%s", row->shortName);
    QMUKeyFileDelete(handle, PRLT_KEY_ELEMENT, replacementKey);
    if (QMUKeyFileNew(handle, PRLT_KEY_ELEMENT, replacementKey, &c) != 0) return false;
  } else {
    PrintListHeader& next = printListCounters();
    const uint32_t position = next.count + 1, serial = next.lastSerial + 1;
    header.serial = serial;
    std::snprintf(header.name, sizeof header.name, "%-*.*s", printNameMax, printNameMax, choice.name);
    std::snprintf(key, sizeof key, "%-8.8lu %-8.8lu", (unsigned long)position, (unsigned long)serial);
    if (QMUKeyFileNew(handle, PRLT_KEY_ELEMENT, key, &c) != 0) return false;
    next.count = position;
    next.lastSerial = serial;
  }
  const bool written = writeElement(&c, header) && (!choice.replace || moveOverOld(handle, key));
  if (!written) {
    // Nothing was stored under the new numbers: they are given again.
    printListCounters() = counters;
    QMUKeyFileDelete(handle, PRLT_KEY_ELEMENT, choice.replace ? replacementKey : key);
    flushPrintListFile(handle);
    return false;
  }
  // A selection that does not reach its file is no stored view.
  if (!writeHeaderRecord(handle) || !flushPrintListFile(handle)) return false;
  discardSelectionViewList();
  printSelectionChanged() = 1;
  return true;
}

}  // namespace

uint32_t printKindOfMode(int mode) {
  switch (mode) {
    case VIEWER_MODE_LINE_GRAPHICS: return PRINT_LINE_GRAPHICS;
    case VIEWER_MODE_TABLES: return PRINT_TABLE;
    case VIEWER_MODE_CUT_LINE_GRAPHICS: return PRINT_CUT_LINE_GRAPHICS;
    default: return PRINT_PICTURE;
  }
}

ui::ViewSelectionList* listSelectionViews() {
  PrintViewsRun& run = viewsRun();
  if (run.keptList) return &run.keptList->list;
  auto made = std::make_unique<ViewList>();
  const int handle = openPrintListFile(true, true);
  QMU_KEYDATA c;
  if (handle >= 0 && QMUKeyFileFirst(handle, PRLT_KEY_ELEMENT, &c) == 0) {
    const int n = QMUKeyFileNoOfKeys(handle);
    unsigned long previous = 0;
    int32_t code = 0;
    for (int i = 0; i < n; ++i) {
      unsigned long position = 0, serial = 0;
      const char* key = QMUKeyDataKey(&c);
      if (!parseElementKey(key, &position, &serial) || (i > 0 && position <= previous)) break;
      previous = position;
      PrintListElementHeader header;
      if (QMUKeyDataType(&c) == PRLT_KEY_ELEMENT && QMUKeyFileSeek(&c, 0, 0) == 0 &&
          readElementHeader(&c, &header) && header.kind != PRINT_HEADING) {
        made->rows.push_back(std::make_unique<ui::ViewSelectionListRow>(keep(*made, key), keep(*made, header.name),
                                                                        ++code, 1, nullptr, nullptr));
        made->list.appendRow(made->rows.back().get());
      }
      if (QMUKeyFileNext(&c) != 0) break;
    }
  }
  run.keptList = std::move(made);
  run.keptList->list.select(run.rememberedIndex);
  return &run.keptList->list;
}

void discardSelectionViews() { discardKept(); }

void saveSelectionView() {
  if (shownMode() == VIEWER_MODE_GRAPHIC && someObjectDeselected())
    PrintMessage(
        "Es sind einige Objekte abgewählt.\nBeim Speichern der Ansicht wird dieses nicht berücksichtigt.\n"
        "Es werden immer alle Objekte dargestellt.");
  const int handle = openPrintListFile(false, true);
  if (handle < 0) {
    // PRLT could not be made, or is there and cannot be read (it is kept):
    // the second is the file's damage, which the user is told by its name.
    char path[261];
    if (printListUnreadable() && printListPath(path, printListFileName))
      PrintMessage((std::string(savingFailed) + "\nDie Druckauswahl \"" + path +
                    "\" ist fehlerhaft; sie bleibt unverändert.").c_str());
    else
      PrintMessage(savingFailed);
    return;
  }
  Choice choice;
  ui::ViewSelectionList* list = listSelectionViews();
  // The field holds the name as it reads; the file keeps it blank-filled.
  defaultViewName(list, choice.name);
  if (askSelectionView(list, choice)) {
    if (!storeSelectionView(handle, list, choice)) PrintMessage(savingFailed);
  }
  repairPrintList();
}

void saveSelectionViewCommand() { saveSelectionView(); }

void loadSelectionView() {
  const int handle = openPrintListFile(true, true);
  if (handle < 0) {
    PrintMessage("Es existieren keine Druckansichten.");
    return;
  }
  ui::ViewSelectionList* list = listSelectionViews();
  if (!list || !ui::chooseComponentSheet(list, ui::SELECTION_LONG_NAMES | ui::SELECTION_POPUP)) return;
  ui::ViewSelectionListRow* row = list->currentRow();
  QMU_KEYDATA c;
  if (!row || !row->shortName || QMUKeyFileSearch(handle, PRLT_KEY_ELEMENT, row->shortName, &c) != 0) return;
  ByteBuffer buffer;
  const bool extracted = extractElementFiles(&c, nullptr, displaySessionFile, displayViewFile, &buffer, nullptr);
  freeByteBuffer(&buffer);
  if (extracted) {
    viewerState().flags |= VIEWER_FLAG_RESTORE_SELECTION;
    Set_Prop_Sheet_ReturnFlag();
    return;
  }
  // The view stays in the print selection; nothing of it is restored.
  removeSelectionTemps();
  reportPrintFileError();
}

void loadSelectionViewCommand() { loadSelectionView(); }

}  // namespace kestravo
