#include "kestravo/print/print_regeneration.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/core/screen_text.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/viewer_errors.h"
#include "kestravo/print/print_check.h"
#include "kestravo/print/print_file.h"
#include "kestravo/print/print_shell.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/result_table.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/shown_groups.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/view/view_props.h"
#include "platform/listfile/oli_layout.h"
#include "platform/window/message.h"
#include "platform/window/sheet.h"

namespace kestravo {

const char* const displaySessionFile = "LYST.TMP";
const char* const displayViewFile = "VPST.TMP";
const char* const elementSessionFile = "XLST.TMP";
const char* const elementViewFile = "XVST.TMP";

namespace {

const char* const updatingText = "Die Druckdatei wird aktualisiert.";
const char* const unreadableSelectionText = "Die Druckauswahl ist fehlerhaft; die Druckdatei bleibt unverändert.";
constexpr int busyTicks = 20;

enum : int { STATE_CREATED = 2 };

// A heading's text on one line: a line break in it would end the entry and
// could start a directive of its own.
std::string oneLine(const char* text) {
  std::string line(text);
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return line;
}

// A heading of the print selection: its entry in the table of contents, and
// the heading itself on the page, in the heading font and kept with what
// follows it (the contents entry alone shows on no page).
bool writeHeading(FILE* stream, const ByteBuffer& block) {
  PrintHeading heading;
  if (block.size <= 8 || !parseHeadingBlock(&heading, &block)) return false;
  if (!*heading.text) return true;
  const std::string text = oneLine(heading.text);
  if (std::fprintf(stream, "\n#CONTENTS\n %s\n\n", text.c_str()) <= 0) return false;
  OLI_setBookmark(stream, 0, text.c_str());
  return std::fprintf(stream, "\n#SHOWPARA\n0x0\n4\n-1\n %s\n#END_OF_TEXT\n0x0\n-1\n", text.c_str()) > 0 &&
         !std::ferror(stream);
}

// A settings block of the caller's bytes appended to the view file.
bool appendPrinterBlock(const char* viewFile, const ByteBuffer& block) {
  if (block.size == 0) return true;
  FILE* f = openScratchFile(viewFile, "ab");
  if (!f) return false;
  const bool ok = view::writeSettingsBlock(view::writeBinaryItems, f, block.data, int32_t(block.size),
                                           view::settingsPrinter);
  return std::fclose(f) == 0 && ok;
}

bool appendSettingsEnd(const char* viewFile) {
  FILE* f = openScratchFile(viewFile, "ab");
  if (!f) return false;
  const bool ok = view::writeSettingsEnd(view::writeBinaryItems, f);
  return std::fclose(f) == 0 && ok;
}

bool seekTo(QMU_KEYDATA* cursor, uint32_t position) { return QMUKeyFileSeek(cursor, long(position), 0) >= 0; }

// Whether both paths of the element resolve in the print layer list.
bool pathsResolve(QMU_KEYDATA* cursor, const PrintListElementHeader& header) {
  PathLookup lookup;
  if (header.layerPathPosition &&
      (!seekTo(cursor, header.layerPathPosition) || !readLayerPathBlock(cursor, &lookup) ||
       !(lookup.status & PATH_FOUND)))
    return false;
  if (header.partPathPosition &&
      (!seekTo(cursor, header.partPathPosition) || !readPartPathBlock(cursor, &lookup) ||
       !(lookup.status & PATH_FOUND)))
    return false;
  return true;
}

void removeElementFiles() {
  removeScratchFile(elementSessionFile);
  removeScratchFile(elementViewFile);
}

// How a pass shows itself: the visualiser's wait message, or the print-list
// generator's busy bracket.
struct PassDisplay {
  const PrintBusyBracket* busy = nullptr;
  void open() const {
    if (!busy) showWaitMessage(updatingText);
    else if (busy->begin) busy->begin(updatingText, busyTicks);
  }
  void close() const {
    if (!busy) hideWaitMessage();
    else if (busy->end) busy->end();
  }
  void beginElement(const char* name) const {
    if (busy && busy->begin) busy->begin(name, busyTicks);
  }
  void endElement() const {
    if (busy && busy->end) busy->end();
  }
};

// Writes every printed element of PRLT (open as h, its first element at the
// cursor) into the stream. False when the pass failed: a damaged element
// (its position left in *damaged; a key that is not two numbers, is out of
// order or names another serial than its header, and a picture's printer
// settings outside their ranges are damage too) or a failing writer.
bool writeElements(int h, QMU_KEYDATA* cursor, FILE* stream, const PassDisplay& display, int* written,
                   int* visited, uint32_t* damaged) {
  const int records = std::max(QMUKeyFileNoOfKeys(h), 0);
  ByteBuffer buffer;
  bool ok = true;
  uint32_t previous = 0;
  for (int i = 0; ok && i < records; ++i) {
    if (QMUKeyDataType(cursor) != PRLT_KEY_ELEMENT) break;  // the elements end here
    uint32_t position = 0, serial = 0;
    if (!parsePrintListKey(QMUKeyDataKey(cursor), &position, &serial) || (i > 0 && position <= previous)) {
      ok = false;
      *damaged = position ? position : previous + 1;
      break;
    }
    previous = position;
    PrintListElementHeader header;
    if (!extractElementFiles(cursor, &header, elementSessionFile, elementViewFile, &buffer, nullptr) ||
        header.serial != serial || !printerSettingsSound(header.kind, buffer)) {
      ok = false;
      *damaged = position;
    } else if (header.flags & PRINT_NOT_PRINTED) {
      ++*visited;
    } else if (header.kind == PRINT_HEADING) {
      ok = writeHeading(stream, buffer);
      if (ok) ++*written, ++*visited;
    } else if (!pathsResolve(cursor, header)) {
      ++*visited;  // its result set or result object is gone
    } else {
      display.beginElement(header.name);
      restoreViewFromFiles(printLayerList(), elementSessionFile, elementViewFile);
      ok = writeRestoredDisplay(stream);
      display.endElement();
      if (ok) ++*written, ++*visited;
    }
    if (ok && QMUKeyFileNext(cursor) != 0) break;
  }
  freeByteBuffer(&buffer);
  return ok;
}

// The pass both programs run once PRLT is open: the print file made anew
// from its elements beside the old one, or removed when no element is
// printed. A failed pass leaves the old print file as it was. True when a
// new print file is in place; *failed (when given) tells whether the pass
// failed.
bool regenerate(int h, QMU_KEYDATA* cursor, const PassDisplay& display, bool* failed = nullptr) {
  int written = 0, visited = 0;
  uint32_t damaged = 0;
  bool ok = false, remains = false;
  // The explicit name leaves PrintFileState alone until a file remains.
  if (FILE* stream = openPrintFileRaw(false, false, printFileName)) {
    display.open();
    ok = writeElements(h, cursor, stream, display, &written, &visited, &damaged);
    remains = ok && written > 0 && visited > 0;
    if (remains) ok = closePrintFile(stream);
    else discardPrintFile(stream);
    display.close();
  }
  if (!ok) {
    // A damaged element is named by its place in the print selection.
    char detail[80] = "";
    if (damaged) std::snprintf(detail, sizeof detail, "Die Druckansicht an Stelle %lu ist fehlerhaft.", (unsigned long)damaged);
    reportPrintFileError(damaged ? detail : nullptr);
  }
  if (failed) *failed = !ok;
  remains = ok && remains;
  if (remains) PrintFileState() = std::max(PrintFileState(), int(STATE_CREATED));
  else if (ok) removePrintFile(nullptr);
  removeElementFiles();
  return remains;
}

}  // namespace

bool saveDisplayToFiles(const char* sessionFile, const char* viewFile) {
  bool ok = true;
  const PrintShellHooks& hooks = printShellHooks();
  if (sessionFile && hooks.writeSession) {
    if (FILE* f = openScratchFile(sessionFile, "w")) {
      const bool written = hooks.writeSession(f, viewerState().currentResultSet);
      if (std::fclose(f) != 0 || !written) {
        removeScratchFile(sessionFile);
        ok = false;
      }
    }
  }
  if (viewFile && viewerState().currentView) {
    if (FILE* f = openScratchFile(viewFile, "wb")) {
      const bool written =
          view::writeSettings(viewerState().currentView, view::writeBinaryItems, f, displaySettingsKinds);
      if (std::fclose(f) != 0 || !written) {
        removeScratchFile(viewFile);
        ok = false;
      }
    }
  }
  return ok;
}

bool restoreViewFromFiles(feview::FEViewLayerList* list, const char* sessionFile, const char* viewFile) {
  bool ok = true;
  const PrintShellHooks& hooks = printShellHooks();
  if (list && sessionFile && hooks.readSession && scratchFileExists(sessionFile)) {
    // A session text holds the whole display: one without a command group
    // had none.
    viewerState().commandGroup = nullptr;
    FILE* f = openScratchFile(sessionFile, "r");
    ok = f && hooks.readSession(f, list);
    if (f) std::fclose(f);
    viewerState().currentResultSet = ui::buildLayerMenu(list->current(), viewerState().resultSetMenu);
  }
  if (viewFile && viewerState().currentView && scratchFileExists(viewFile)) {
    FILE* f = openScratchFile(viewFile, "rb");
    ok = f && view::readSettings(viewerState().currentView, view::readBinaryItems, f, displaySettingsKinds) && ok;
    if (f) std::fclose(f);
  }
  return ok;
}

bool extractElementFiles(QMU_KEYDATA* cursor, PrintListElementHeader* header, const char* sessionFile,
                         const char* viewFile, ByteBuffer* extra, const ByteBuffer* printerSettings) {
  // No file of an earlier element may stand in for a block this one lacks.
  if (sessionFile) removeScratchFile(sessionFile);
  if (viewFile) removeScratchFile(viewFile);
  PrintListElementHeader h;
  if (!cursor || QMUKeyFileSeek(cursor, 0, 0) != 0 || !readElementHeader(cursor, &h)) return false;
  if (h.sessionPosition) {
    if (sessionFile && (!seekTo(cursor, h.sessionPosition) || !copyBlockToFile(cursor, sessionFile))) return false;
    // The session block stands for both: savers write the two together.
    if (viewFile && (!h.viewPosition || !seekTo(cursor, h.viewPosition) || !copyBlockToFile(cursor, viewFile)))
      return false;
  }
  const bool picture = h.kind == PRINT_PICTURE;
  if (extra) {
    extra->size = 0;
    if (h.extraPosition && (!seekTo(cursor, h.extraPosition) || !readBlockToBuffer(cursor, extra))) return false;
    if (viewFile && picture && !appendPrinterBlock(viewFile, *extra)) return false;
  }
  if (printerSettings && viewFile && picture && !appendPrinterBlock(viewFile, *printerSettings)) return false;
  if (viewFile && !appendSettingsEnd(viewFile)) return false;
  if (header) *header = h;
  return true;
}

bool writeRestoredDisplay(FILE* stream) {
  if (!stream) return false;
  const PrintShellHooks& hooks = printShellHooks();
  const int mode = hooks.screenMode ? hooks.screenMode() : VIEWER_MODE_GRAPHIC;
  geometry::GeoGroup* group = viewerState().commandGroup;
  SelectionListHook lists = viewerState().selectionListHook;
  switch (mode) {
    case VIEWER_MODE_TABLES: {
      ui::ViewSelectionList* list = group && lists ? lists(group, 0, 0) : nullptr;
      const ui::ViewSelectionListRow* row = list ? list->currentRow() : nullptr;
      const ui::TableLink* link = ui::linkRecord<ui::TableLink>(row);
      ui::TableProps* props = link && link->owner ? *link->owner : nullptr;
      if (!props) return true;
      geometry::GeoGroup* selected = ui::tableGroup();
      props->update(group, selected ? selected : group);
      return ui::writeResultTable(props, stream, row, 0);
    }
    case VIEWER_MODE_LINE_GRAPHICS: {
      ui::ViewSelectionList* list = group && lists ? lists(group, 3, 0) : nullptr;
      const ui::ViewSelectionListRow* row = list ? list->currentRow() : nullptr;
      const ui::LineGraphicsLink* link = ui::linkRecord<ui::LineGraphicsLink>(row);
      ui::XYPlotProps* props = link && link->owner ? *link->owner : nullptr;
      if (!props) return true;
      props->update(group);
      return ui::writeXYPlotFile(stream, group, row);
    }
    case VIEWER_MODE_CUT_LINE_GRAPHICS:
      return true;  // a cut just drawn is not kept: nothing to write
    default:
      return !viewerState().currentView || viewerState().currentView->plotPicture(stream, nullptr);
  }
}

bool updatePrintFile() {
  if (!viewerState().printFileHeld.empty()) {
    PrintMessage(viewerState().printFileHeld.c_str());
    return false;
  }
  // Keys out of order are offered for repair before the pass meets them.
  repairPrintList();
  const int h = openPrintListFile(true, true);
  // An index the user kept damaged (declined or failed repair) is never
  // taken for a shorter list.
  if ((h < 0 && printListUnreadable()) || (h >= 0 && !printListKeysInOrder())) {
    // The print file is all that is left of that selection: it stays.
    PrintMessage(unreadableSelectionText);
    return false;
  }
  QMU_KEYDATA cursor;
  if (h < 0 || QMUKeyFileFirst(h, PRLT_KEY_ELEMENT, &cursor) != 0) {
    removePrintFile(nullptr);  // no print selection: no print file
    return false;
  }
  // The print file is renewed all the same; the display cannot be put back.
  if (!saveDisplayToFiles(displaySessionFile, displayViewFile)) toolkit::raiseError(VIEWER_ERR_TEMP_FILE, 1);
  const bool remains = regenerate(h, &cursor, PassDisplay{});
  restoreViewFromFiles(printLayerList(), displaySessionFile, displayViewFile);
  viewerState().flags |= VIEWER_FLAG_RESTORE_SELECTION;
  Set_Prop_Sheet_ReturnFlag();
  return remains;
}

void updatePrintFileIfChanged() {
  if (!printSelectionChanged()) return;
  updatePrintFile();
  printSelectionChanged() = 0;
}

void updatePrintFileCommand() { viewerState().flags |= VIEWER_FLAG_UPDATE_PRINT_FILE; }

bool printPrintListEntry(FILE* stream, const PrintListEntry* entry) {
  if (!stream || !entry) return false;
  if (entry->kind == PRINT_HEADING) return writeHeading(stream, entry->extra);
  const int h = openPrintListFile(true, true);
  if (h < 0) return true;
  char key[32];
  makePrintListKey(key, entry->position, entry->serial);
  QMU_KEYDATA cursor;
  if (QMUKeyFileSearch(h, PRLT_KEY_ELEMENT, key, &cursor) != 0) return false;
  if (!extractElementFiles(&cursor, nullptr, elementSessionFile, elementViewFile, nullptr, &entry->extra))
    return false;
  restoreViewFromFiles(printLayerList(), elementSessionFile, elementViewFile);
  if (!writeRestoredDisplay(stream)) return false;
  removeElementFiles();
  return true;
}

bool updatePrintFilePL(const PrintBusyBracket& busy, PrintPassOutcome* outcome) {
  if (outcome) *outcome = PRINT_PASS_DONE;
  // Only read: the generator never makes a print selection.
  const int h = openPrintListFile(true, false);
  if ((h < 0 && printListUnreadable()) || (h >= 0 && !printListKeysInOrder())) {
    // The print file is all that is left of that selection: it stays.
    if (outcome) *outcome = PRINT_PASS_SELECTION_UNREADABLE;
    return false;
  }
  QMU_KEYDATA cursor;
  if (h < 0 || QMUKeyFileFirst(h, PRLT_KEY_ELEMENT, &cursor) != 0) {
    removePrintFile(nullptr);  // no print selection: no print file
    return false;
  }
  PassDisplay display;
  display.busy = &busy;
  bool failed = false;
  const bool remains = regenerate(h, &cursor, display, &failed);
  if (outcome && failed) *outcome = PRINT_PASS_FAILED;
  return remains;
}

}  // namespace kestravo
