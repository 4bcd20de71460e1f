/*
 * Keeps the print list as a doubly linked chain of nodes in memory and carries it from the stored
 * list to the nodes and back. Loading unpacks each stored element into editable fields; before an
 * element is stored or exported, those fields are packed into it again. A folded heading holds its
 * elements in a chain of its own, so storing, exporting, renumbering and freeing descend into that
 * chain. Deleted nodes wait in a second list until the write-back marks them in the file. All of
 * it works on one list state per run.
 */
#include "kestravo/print/print_list_nodes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "kestravo/core/texts.h"
#include "kestravo/print/print_regeneration.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/ruler_numbers.h"
#include "platform/listfile/oli_layout.h"
#include "platform/window/message.h"

namespace kestravo {

namespace {

// What the print list keeps for one run: the list the manager works on
// (its nodes go with the run) and the details panel's clearer.
struct PrintListRun : RunPart {
  PrintListState list;
  // Stays null until the manager registers a function, so loading also works without a details
  // panel.
  void (*describedClearer)() = nullptr;
  ~PrintListRun() override;
};

PrintListRun& listRun() { return runPart<PrintListRun>(); }

constexpr int escapeFreeMax = 200;

// The buffer needs width + 1 bytes, the last one for the terminator.
void blankText(char* text, int width) {
  std::memset(text, ' ', size_t(width));
  text[width] = '\0';
}

// Counts 1, 0, 1 and every line blank.
void blankLineSet(PrintLineSet* set) {
  set->counts[0] = 1;
  set->counts[1] = 0;
  set->counts[2] = 1;
  for (int k = 0; k < printLineSections; ++k)
    for (int j = 0; j < printLinesPerSection; ++j)
      if (set->lines[k][j]) blankText(set->lines[k][j], printLineWidths[k]);
}

// The text filled with blanks or cut to the width.
void padInto(char* to, const char* text, int width) { std::memcpy(to, Pad_Copy(text, width), size_t(width) + 1); }

// The text without leading and trailing blanks.
std::string trimmed(const char* text) { return Trim_Copy(text); }

void selectHead() {
  PrintListRun& run = listRun();
  // For an empty list the selection becomes null.
  run.list.selected = run.list.head;
  if (run.describedClearer) run.describedClearer();
}

void freeNode(PrintListNode* node) {
  // The element's own buffers go first, while the node that refers to them still exists.
  releasePrintListEntry(&node->entry);
  delete node;
}

// Frees a chain of nodes with their folded children.
void freeChain(PrintListNode* node) {
  // The next link is read before the node is freed. Each node must be reachable by one path only,
  // which is why unfolding and deleting clear firstChild.
  while (node) {
    PrintListNode* next = node->next;
    freeChain(node->firstChild);
    freeNode(node);
    node = next;
  }
}

PrintListRun::~PrintListRun() {
  freeChain(list.head);
  freeChain(list.deletedHead);
}

int listKindOf(uint32_t kind) {
  switch (kind) {
    case PRINT_LINE_GRAPHICS: return PRINT_LIST_LINE_GRAPHIC;
    case PRINT_TABLE: return PRINT_LIST_TABLE;
    case PRINT_HEADING: return PRINT_LIST_HEADING;
    // A kind not known here is shown as a picture.
    default: return PRINT_LIST_PICTURE;
  }
}

// Whether the extra buffer holds a whole printer-settings block.
bool holdsPrinterSettings(const ByteBuffer& extra) {
  // Checked before each load of the settings, since a shorter block would be read past its end.
  return extra.data && extra.size >= uint32_t(view::PrinterProps::blockSize);
}

void unpackPrinterSettings(PrintListNode* node, const view::PrinterProps& p) {
  // The stored flags mostly say that a value was given or something is off, while the node says
  // automatic or on, hence the negations. applyNodeSettings is the way back; a field added to one
  // needs its counterpart in the other.
  node->autoSize = !(p.flags & view::printerSizeGiven);
  node->autoMargins = !(p.flags & view::printerMarginsGiven);
  node->cut = !(p.flags & view::printerNoCrop);
  node->ruler = !(p.flags & view::printerRulerOff);
  node->autoHeadings = !(p.flags & view::printerOwnHeading);
  node->autoCaptions = !(p.flags & view::printerOwnFooter);
  node->toScale = (p.flags & view::printerFixedScale) != 0;
  node->fixedTextSize = (p.flags & view::printerSizesGiven) != 0;
  node->marginLeft = p.margins[0];
  node->marginRight = p.margins[1];
  node->marginTop = p.margins[2];
  node->marginBottom = p.margins[3];
  // The clip fields hold the window in the rulers' numbers, as the printer
  // sheet shows it.
  const geometry::Box2D shown = view::storedPictureInRulerNumbers(p.enteredWindow);
  node->clipMinX = shown.x0;
  node->clipMinY = shown.y0;
  node->clipMaxX = shown.x1;
  node->clipMaxY = shown.y1;
  node->width = p.paperSize[0];
  node->height = p.paperSize[1];
  node->rotate = (p.layout & 0xFF) == 1;
  node->autoClip = (p.layout & view::printerClipMask) == view::printerClipSystem;
  node->scale = p.scale;
  node->textSize = p.textSize;
  node->symbolSize = p.symbolSize;
  captionBlockToLineSet(&node->headingLineSet, p.ownHeading.get());
  captionBlockToLineSet(&node->captionLineSet, p.ownFooter.get());
}

void setFlag(uint32_t& flags, uint32_t bit, bool on) { flags = on ? flags | bit : flags & ~bit; }

// A line set into the caption block the unique pointer holds (made when
// there is none).
void storeLines(const PrintLineSet& set, std::unique_ptr<ui::TableFormat>& block) {
  // The block is taken out of the unique pointer because lineSetToCaptionBlock may put a new one
  // in its place; reset then takes the ownership back.
  ui::TableFormat* p = block.release();
  lineSetToCaptionBlock(&set, &p);
  block.reset(p);
}

// The node's shown fields into its element before storing or exporting.
void packNode(PrintListNode* node) {
  // Tables and line graphics have no fields to pack, so their elements go out as they were loaded.
  if (node->listKind == PRINT_LIST_PICTURE) applyNodeSettings(node);
  else if (node->listKind == PRINT_LIST_HEADING) packHeadingNode(node);
}

enum class Walk { goOn, sectionEnd, failed };

struct ExportState {
  FILE* file;
  PrintListNode* only;
  // True while the elements of one heading are being written; the next heading then ends the walk.
  bool inSection;
  int written = 0;
};

bool exportNode(ExportState& st, PrintListNode* node) {
  packNode(node);
  if (!printPrintListEntry(st.file, &node->entry)) return false;
  ++st.written;
  return true;
}

Walk exportChain(ExportState& st, PrintListNode* node) {
  // Take the chain H1, A, B, H2, C. With H1 wanted, the walk writes H1, A and B as far as they are
  // marked printed and stops at H2. With A wanted, only A is written, since st.only stays set and
  // no other node matches. With null, every node marked printed goes out.
  for (; node; node = node->next) {
    const bool heading = node->listKind == PRINT_LIST_HEADING;
    // A section ends at the next heading, printed or not.
    if (heading && st.inSection) return Walk::sectionEnd;
    // A single element asked for by name is written even when it is marked as not printed.
    const bool considered = (!st.only && node->printed) || node == st.only;
    if (considered && heading) {
      if (node == st.only) st.inSection = true;
      // Once the wanted heading is found, clearing this lets the nodes after it pass the test
      // above on their printed mark alone.
      st.only = nullptr;
      if (node->printed && !exportNode(st, node)) return Walk::failed;
    } else if (considered && !exportNode(st, node)) {
      return Walk::failed;
    }
    // Folded elements are visited even when their heading is not printed, just as if they stood
    // unfolded behind it.
    if (node->firstChild && exportChain(st, node->firstChild) == Walk::failed) return Walk::failed;
  }
  return Walk::goOn;
}

// Stores the chain with its folded children from position p on.
bool storeChain(PrintListNode* node, uint32_t& p) {
  bool ok = true;
  for (; node; node = node->next) {
    // The stored name is zero-filled and without the padding blanks, unlike the shown one.
    std::memset(node->entry.name, 0, sizeof node->entry.name);
    const std::string name = trimmed(node->shownName);
    std::memcpy(node->entry.name, name.data(), std::min<size_t>(name.size(), printNameMax));
    setFlag(node->entry.flags, PRINT_NOT_PRINTED, !node->printed);
    // Has to follow the copying of the name, because packing a heading may replace that name with
    // the heading text.
    packNode(node);
    // A failure is remembered but does not stop the walk, so the remaining elements are still
    // stored. p moves on either way and is shared with the folded chain: a heading at 5 with two
    // folded elements takes 5 to 7, and the next node gets 8.
    if (!storePrintListEntry(&node->entry, p)) ok = false;
    ++p;
    // Folded elements follow their heading, as when it is unfolded.
    if (node->firstChild && !storeChain(node->firstChild, p)) ok = false;
  }
  return ok;
}

}  // namespace

// The line sets only point to text, here to the node's own lineBuffers. A memberwise copy of a
// node would keep pointing into the original, so nodes are passed around by pointer.
PrintListNode::PrintListNode() {
  blankText(shownName, printNameMax);
  blankText(headingText, printHeadingTextWidth);
  PrintLineSet* sets[2] = {&headingLineSet, &captionLineSet};
  for (int s = 0; s < 2; ++s) {
    for (int k = 0; k < printLineSections; ++k)
      for (int j = 0; j < printLinesPerSection; ++j) sets[s]->lines[k][j] = lineBuffers[s][k][j];
    // Comes after the pointers are set, as lines without a buffer are skipped.
    blankLineSet(sets[s]);
  }
}

PrintListState& printList() { return listRun().list; }

void setPrintListDescribedClearer(void (*clear)()) { listRun().describedClearer = clear; }

// The new node belongs to the list from the start and is freed with it. When there is no memory
// the list stays unchanged.
PrintListNode* newPrintListNode() {
  auto* node = new (std::nothrow) PrintListNode;
  if (!node) return nullptr;
  PrintListState& list = printList();
  node->previous = list.tail;
  if (list.tail) list.tail->next = node;
  else list.head = node;
  list.tail = node;
  ++list.count;
  return node;
}

void loadPrintList() {
  // Frees the nodes of an earlier load, so calling this twice does not mix two lists.
  freePrintList();
  printList().firstPosition = 0;
  QMU_KEYDATA cursor;
  PrintListEntry entry;
  if (!firstPrintListEntry(&cursor, &entry)) {
    releasePrintListEntry(&entry);
    selectHead();
    return;
  }
  // A negative count is taken as 0, so the conversion to unsigned cannot turn it into a huge
  // limit.
  const uint32_t records = uint32_t(std::max(countPrintListKeys(), 0));
  printList().firstPosition = entry.position;
  uint32_t previous = entry.position, read = 0;
  for (bool more = true; more; more = nextPrintListEntry(&cursor, &entry)) {
    ++read;
    // Positions must rise strictly, and no more elements may come than there are keys; this also
    // ends a read that runs in circles. Positions 3, 4, 4 stop at the third element. The nodes
    // read up to then stay in the list, and the user is told.
    if (read > records || (read > 1 && entry.position <= previous)) {
      PrintMessage(
          "Die Datei der Drucklistenauswahl ist evtl. korrupt.\n"
          "Kontrollieren Sie die angezeigten Tabellen und Grafiken\n"
          "und verlassen Sie das Eigenschaftsblatt mit Speichern.");
      releasePrintListEntry(&entry);
      selectHead();
      return;
    }
    previous = entry.position;
    printList().firstPosition = std::min(printList().firstPosition, entry.position);
    PrintListNode* node = newPrintListNode();
    if (!node) continue;  // its element stays in the file untouched
    node->entry = entry;
    entry.extra = ByteBuffer{};  // the node owns the bytes now
    padInto(node->shownName, node->entry.name, printNameMax);
    node->listKind = listKindOf(node->entry.kind);
    if (node->listKind == PRINT_LIST_HEADING) {
      PrintHeading heading;
      const bool parsed = parseHeadingBlock(&heading, &node->entry.extra);
      // A heading whose block cannot be parsed gets an empty text and keeps its stored name.
      node->nameAsHeading = parsed && (heading.option & 1);
      padInto(node->headingText, parsed && heading.text ? heading.text : "", printHeadingTextWidth);
      if (node->nameAsHeading) padInto(node->shownName, node->headingText, printNameMax);
    } else if (node->listKind == PRINT_LIST_PICTURE && holdsPrinterSettings(node->entry.extra)) {
      view::PrinterProps printer(0);
      // When the block does not load, the node keeps its initial values; applyNodeSettings then
      // fails to load it too and leaves the bytes alone.
      if (printer.load(node->entry.extra.data)) unpackPrinterSettings(node, printer);
    }
    node->printed = !(node->entry.flags & PRINT_NOT_PRINTED);
    // Headings refer to no result, so nothing can be missing for them; for other kinds these bits
    // make the manager show the name in red.
    if (node->listKind != PRINT_LIST_HEADING) {
      if (!(node->entry.resultCase.status & PATH_FOUND)) node->missing |= PRINT_MISSING_RESULT_CASE;
      if (!(node->entry.object.status & PATH_FOUND)) node->missing |= PRINT_MISSING_RESULT_OBJECT;
    }
  }
  releasePrintListEntry(&entry);
  selectHead();
}

void toggleFold(PrintListNode* node) {
  // Nodes of other kinds and null are ignored, so callers need not check.
  if (!node || node->listKind != PRINT_LIST_HEADING) return;
  node->expanded = !node->expanded;
  if (!node->expanded) {
    PrintListNode* first = node->next;
    // A heading with nothing below it still changes its state, but there is no chain to move.
    if (!first || first->listKind == PRINT_LIST_HEADING) return;
    PrintListNode* last = first;
    bool selectedInRun = printList().selected == first;
    // The run ends before the next heading, so a folded chain never contains a heading. From H1,
    // A, B, H2 the shown list becomes H1, H2, with A and B under H1. The list's count is left
    // alone.
    while (last->next && last->next->listKind != PRINT_LIST_HEADING) {
      last = last->next;
      selectedInRun = selectedInRun || printList().selected == last;
    }
    PrintListNode* after = last->next;
    node->next = after;
    if (after) after->previous = node;
    else printList().tail = node;
    first->previous = nullptr;
    // Cuts the run off from the rest; otherwise a walk through the folded chain would carry on
    // into the shown list.
    last->next = nullptr;
    node->firstChild = first;
    // A hidden element cannot stay selected, because the list marks and scrolls to shown rows
    // only.
    if (selectedInRun) printList().selected = node;
  } else if (PrintListNode* first = node->firstChild) {
    PrintListNode* last = first;
    while (last->next) last = last->next;
    // Whatever stands behind the heading now follows the unfolded elements, even if the heading
    // has been moved since it was folded.
    PrintListNode* after = node->next;
    node->next = first;
    first->previous = node;
    last->next = after;
    if (after) after->previous = last;
    else printList().tail = last;
    // The elements are in the shown list again; kept here too they would be stored and freed
    // twice.
    node->firstChild = nullptr;
  }
}

void captionBlockToLineSet(PrintLineSet* set, const ui::TableFormat* block) {
  if (!set) return;
  // Sets the blank state first, so a missing block and empty lines need no further handling.
  blankLineSet(set);
  if (!block) return;
  for (int k = 0; k < printLineSections; ++k) {
    // Lines beyond what the set can hold are dropped.
    const int n = std::clamp(block->lineCount(uint32_t(k)), 0, printLinesPerSection);
    for (int j = 0; j < n; ++j) {
      const char* line = block->sectionLine(uint32_t(k), j);
      if (!line || !*line || !set->lines[k][j]) continue;
      // Without its leading blank and the list's style escapes.
      char text[escapeFreeMax + 1];
      // The line is not empty at this point, so line + 1 is at worst its terminator. Longer text
      // is cut to the buffer, and the %s format keeps percent signs in the text from being read as
      // formatting.
      std::snprintf(text, sizeof text, "%s", line + 1);
      Remove_OLI_Escapes(text);
      padInto(set->lines[k][j], text, printLineWidths[k]);
    }
    set->counts[k] = n;
  }
}

void lineSetToCaptionBlock(const PrintLineSet* set, ui::TableFormat** block) {
  if (!set || !block) return;
  // When the caller has no block, a new one is made and belongs to the caller; without memory the
  // pointer stays null and nothing is stored.
  if (!*block) *block = new (std::nothrow) ui::TableFormat;
  if (!*block) return;
  for (int k = 0; k < printLineSections; ++k) {
    // The added 0.1 catches a count just below a whole number before the cut to int: 1.95 becomes
    // 2 and not 1.
    const int n = std::clamp(int(set->counts[k] + 0.1), 0, printLinesPerSection);
    (*block)->resizeSection(uint32_t(k), n);
    for (int j = 0; j < n; ++j) {
      // A leading blank makes the cell a text line.
      char cell[printLineWidths[printLineSections - 1] + 2];
      std::snprintf(cell, sizeof cell, " %.*s", printLineWidths[k], set->lines[k][j] ? set->lines[k][j] : "");
      // Starts behind the leading blank, so that trimming cannot take away the mark of a text
      // line.
      Trim_Blanks(cell + 1, 2);
      (*block)->setCell(uint32_t(k), j, cell);
    }
  }
}

void applyNodeSettings(PrintListNode* node) {
  if (!node || !holdsPrinterSettings(node->entry.extra)) return;
  view::PrinterProps p(0);
  // The stored settings are loaded, changed and saved again, so everything the node has no field
  // for is kept.
  if (!p.load(node->entry.extra.data)) return;
  // Scale and paper size exclude each other here: with a fixed scale the size flag and the stored
  // size are left as they were.
  if (node->toScale) {
    p.flags |= view::printerFixedScale;
    p.scale = float(node->scale);
  } else {
    p.flags &= ~uint32_t(view::printerFixedScale);
    setFlag(p.flags, view::printerSizeGiven, !node->autoSize);
    // As with the text sizes, margins, clip window and own lines below, a value is written only
    // when it is in force; otherwise the old one stays in the block.
    if (!node->autoSize) {
      p.paperSize[1] = float(node->height);
      p.paperSize[0] = float(node->width);
    }
  }
  // Only the low byte holds the rotation; the mask saves the clip bits and the rest of the layout.
  p.layout = (p.layout & ~0xFFu) | (node->rotate ? 1u : 0u);
  setFlag(p.flags, view::printerSizesGiven, node->fixedTextSize);
  if (node->fixedTextSize) {
    p.textSize = float(node->textSize);
    p.symbolSize = float(node->symbolSize);
  }
  setFlag(p.flags, view::printerMarginsGiven, !node->autoMargins);
  if (!node->autoMargins) {
    p.margins[0] = float(node->marginLeft);
    p.margins[1] = float(node->marginRight);
    p.margins[2] = float(node->marginTop);
    p.margins[3] = float(node->marginBottom);
  }
  p.layout = (p.layout & ~view::printerClipMask) | (node->autoClip ? view::printerClipSystem : view::printerClipEntered);
  if (!node->autoClip) {
    geometry::Box2D clip(float(node->clipMinX), float(node->clipMinY), float(node->clipMaxX), float(node->clipMaxY));
    // Puts the corners in order, so a window entered from right to left is stored like any other.
    clip.normalize();
    clip.empty = 0;
    p.enteredWindow = view::storedPictureInRulerNumbers(clip);
  }
  setFlag(p.flags, view::printerNoCrop, !node->cut);
  setFlag(p.flags, view::printerRulerOff, !node->ruler);
  setFlag(p.flags, view::printerOwnHeading, !node->autoHeadings);
  if (!node->autoHeadings) storeLines(node->headingLineSet, p.ownHeading);
  setFlag(p.flags, view::printerOwnFooter, !node->autoCaptions);
  if (!node->autoCaptions) storeLines(node->captionLineSet, p.ownFooter);
  // Writes into the same bytes it was loaded from; their size was checked at the top, and the
  // buffer is not resized.
  p.save(node->entry.extra.data);
}

bool packHeadingNode(PrintListNode* node) {
  if (!node) return false;
  const std::string text = trimmed(node->headingText);
  // The name can hold less than the text, so a long heading is cut in the name but kept whole in
  // the block.
  if (node->nameAsHeading) {
    std::memset(node->entry.name, 0, sizeof node->entry.name);
    std::memcpy(node->entry.name, text.data(), std::min<size_t>(text.size(), printNameMax));
  }
  // The heading only points into the local string, so the block has to be built before this
  // function returns.
  const PrintHeading heading{node->nameAsHeading ? 1u : 0u, uint32_t(text.size()), text.c_str()};
  return buildHeadingBlock(&node->entry.extra, &heading);
}

bool exportPrintList(FILE* file, PrintListNode* only, PrintListNode* list, bool inSection, int* count) {
  if (!file) return false;
  ExportState st{file, only, inSection};
  const bool ok = exportChain(st, list) != Walk::failed;
  // Adds to the caller's count and does not set it, so the caller must start from 0. It is also
  // updated after a failure, with the elements written until then.
  if (count) *count += st.written;
  return ok;
}

namespace {

// Numbers the chain's print views from n on, folded elements after their
// heading.
void renumberChain(PrintListNode* node, unsigned long& n) {
  for (; node; node = node->next) {
    if (node->listKind != PRINT_LIST_HEADING) {
      // Every element takes a number, but only automatic names are rewritten. With a view, an
      // element named by the user and another view, the two views get 1 and 3.
      ++n;
      // The shown name is padded with blanks, so it is trimmed before the test and padded again
      // afterwards.
      if (isPrintViewName(trimmed(node->shownName).c_str())) {
        char name[printNameMax + 1];
        makePrintViewName(name, n);
        padInto(node->shownName, name, printNameMax);
      }
    }
    renumberChain(node->firstChild, n);
  }
}

}  // namespace

void renumberPrintViewNames() {
  unsigned long n = 0;
  renumberChain(printList().head, n);
}

bool writeBackPrintList() {
  // Comes first because storeChain copies the shown names into the elements.
  renumberPrintViewNames();
  uint32_t p = printList().firstPosition;
  bool ok = storeChain(printList().head, p);
  // Deleted elements are stored behind the remaining ones: with firstPosition 1 and four elements
  // left, those take 1 to 4 and the first deleted one is marked at 5.
  for (PrintListNode* node = printList().deletedHead; node; node = node->next, ++p) {
    // Already marked, or added in this run and never stored: nothing to delete.
    if (node->entry.flags & (PRINT_DELETE | PRINT_NEW)) continue;
    node->entry.flags |= PRINT_DELETE;
    if (!storePrintListEntry(&node->entry, p)) ok = false;
  }
  return ok;
}

void freePrintList() {
  // Leaves firstPosition and the registered clearer as they are; loadPrintList sets the position
  // anew.
  PrintListState& list = printList();
  freeChain(list.head);
  freeChain(list.deletedHead);
  list.head = list.tail = nullptr;
  list.deletedHead = list.deletedTail = nullptr;
  list.count = 0;
  list.deletedCount = 0;
  list.selected = nullptr;
}

}  // namespace kestravo
