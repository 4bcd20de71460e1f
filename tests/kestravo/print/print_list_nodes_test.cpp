// The print list in memory: loading with renumbering at write-back, the
// load's order check, folding under headings, exporting, the line sets and
// a picture's printer settings packed and unpacked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kestravo/print/print_list_nodes.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/view/printer_props.h"
#include "prlt_fixture.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

using namespace prlt_test;
using Records = std::vector<std::tuple<int, std::string, Bytes>>;

// The length word leaves out the terminating zero while the bytes behind it ask for it: "Kopf 1"
// gives the words 1 and 6, then 7 bytes of text.
Bytes headingBlock(uint32_t option, const char* t) {
  Bytes b = words({option, uint32_t(std::strlen(t))});
  put(b, text(t, std::strlen(t) + 1));
  return b;
}

// Makes a std::string of the C string, so that EXPECT_EQ compares characters and not addresses.
std::string line(const char* text) { return text; }
// resize fills up with blanks, the form in which a node holds its texts: "Kopf 1" at width 60 is 6
// characters and 54 blanks. A text longer than the width would be cut.
std::string padded(const char* text, size_t width) {
  std::string s(text);
  s.resize(width, ' ');
  return s;
}

// Runs each test on the one global list behind printList(), with a headless screen for the status
// line and the records of PrintList underneath. Tests build their list either by loading written
// records or by node(), and then change its links by hand as the manager would.
class PrintListNodes : public PrintList {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    PrintList::SetUp();
  }
  // Undoes SetUp in reverse. The list goes first, while the file and the screen still stand; a
  // test that ended early at an ASSERT would otherwise leave its nodes to the next one.
  void TearDown() override {
    freePrintList();
    PrintList::TearDown();
    zktest::close_headless_screen();
  }
  // Follows only the next links from the head, so the elements inside a folded heading do not
  // appear. The folding test relies on this.
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (PrintListNode* n = printList().head; n; n = n->next) out.push_back(trimmed(n->shownName));
    return out;
  }
  static std::string trimmed(const char* t) {
    std::string s(t);
    // For a name of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0: the whole
    // string is erased. Leading blanks stay.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  // The element keys in file order, without the header record. A key is the position and then the
  // serial, eight digits each, so these lists show both the order and which element kept which
  // serial.
  std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const auto& [type, key, bytes] : records())
      if (type == PRLT_KEY_ELEMENT) out.push_back(key);
    return out;
  }
  // A node made in the manager: a heading or an element of the kind.
  static PrintListNode* node(int listKind, const char* name, bool printed = true) {
    // The new node is already linked in at the end of the list, so the order of the calls is the
    // order of the list.
    PrintListNode* n = newPrintListNode();
    n->listKind = listKind;
    n->printed = printed;
    // Copied without the terminating zero: the name lies over the start of the field and what
    // stands behind it is kept, so the field keeps its full width.
    std::memcpy(n->shownName, name, std::strlen(name));
    n->entry.kind = listKind == PRINT_LIST_HEADING ? PRINT_HEADING : PRINT_TABLE;
    // A heading needs its text too, because with nameAsHeading set the shown name and the heading
    // text belong together.
    if (listKind == PRINT_LIST_HEADING) {
      std::memcpy(n->headingText, name, std::strlen(name));
      n->nameAsHeading = 1;
    }
    return n;
  }
};

// Positions 3, 5 and 9 have gaps. The write-back counts up from firstPosition by place in the
// list, while the serial stays with its element. After the reordering Linie (serial 12) therefore
// takes 3 and Tab (serial 11) takes 4.
TEST_F(PrintListNodes, LoadedPositionsAreRenumberedFromTheFirstAtWriteBack) {
  writeRecords({{PRLT_KEY_HEADER, printListHeaderKey, framed(words({1, 12, 3}))},
                {PRLT_KEY_ELEMENT, "00000003 00000010", element(10, PRINT_HEADING, "Kopf", headingBlock(1, "Kopf 1"))},
                {PRLT_KEY_ELEMENT, "00000005 00000011", element(11, PRINT_TABLE, "Tab", {}, PRINT_NOT_PRINTED)},
                {PRLT_KEY_ELEMENT, "00000009 00000012", element(12, PRINT_LINE_GRAPHICS, "Linie", {})}});
  loadPrintList();
  ASSERT_EQ(printList().count, 3u);
  EXPECT_EQ(printList().firstPosition, 3u);
  EXPECT_EQ(printList().selected, printList().head);
  // The heading is shown by its text "Kopf 1", not by the entry's name "Kopf"; the others have
  // only their names.
  EXPECT_EQ(shown(), (std::vector<std::string>{"Kopf 1", "Tab", "Linie"}));
  PrintListNode* heading = printList().head;
  EXPECT_EQ(heading->listKind, PRINT_LIST_HEADING);
  EXPECT_EQ(heading->nameAsHeading, 1);
  EXPECT_EQ(std::string(heading->headingText), padded("Kopf 1", 60));
  EXPECT_EQ(heading->missing, 0);
  PrintListNode* table = heading->next;
  EXPECT_EQ(table->listKind, PRINT_LIST_TABLE);
  EXPECT_EQ(table->printed, 0);
  EXPECT_EQ(table->missing, PRINT_MISSING_RESULT_CASE | PRINT_MISSING_RESULT_OBJECT) << "no paths";
  EXPECT_EQ(table->next->listKind, PRINT_LIST_LINE_GRAPHIC);
  EXPECT_EQ(printList().tail, table->next);

  // Written back unchanged: 3, 4, 5 with the serials kept.
  ASSERT_TRUE(writeBackPrintList());
  freePrintList();
  EXPECT_EQ(keys(), (std::vector<std::string>{"00000003 00000010", "00000004 00000011", "00000005 00000012"}));

  // Reordered, renamed, printed again, one deleted.
  loadPrintList();
  PrintListNode* kopf = printList().head;
  PrintListNode* tab = kopf->next;
  PrintListNode* linie = tab->next;
  // Kopf, Tab, Linie becomes Linie, Tab. Head, tail and both directions of the links have to be
  // set, as nothing else repairs them.
  printList().head = linie;
  linie->previous = nullptr;
  linie->next = tab;
  tab->previous = linie;
  tab->next = nullptr;
  printList().tail = tab;
  // A deleted node moves to a chain of its own, from which the write-back learns which record to
  // remove. Its links are cleared first so that this chain does not lead back into the list.
  printList().deletedHead = printList().deletedTail = kopf;
  kopf->next = kopf->previous = nullptr;
  printList().deletedCount = 1;
  // Five characters cover the old "Tab" completely. The leading blanks are gone when the name is
  // read back as "Neu".
  std::memcpy(tab->shownName, "  Neu", 5);
  tab->printed = 1;
  ASSERT_TRUE(writeBackPrintList());
  freePrintList();
  EXPECT_EQ(keys(), (std::vector<std::string>{"00000003 00000012", "00000004 00000011"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"00000003 00000012 Linie", "00000004 00000011 Neu"}));
  QMU_KEYDATA c;
  PrintListEntry e;
  ASSERT_TRUE(firstPrintListEntry(&c, &e));
  ASSERT_TRUE(nextPrintListEntry(&c, &e));
  // The second entry is Tab. It was stored with PRINT_NOT_PRINTED, and setting printed to 1 has
  // taken that flag away.
  EXPECT_EQ(e.flags, 0u);
  releasePrintListEntry(&e);
  // The count in memory was left at 3, so this 2 comes from the records removed and stored, not
  // from printList().count.
  EXPECT_EQ(printListCounters().count, 2u);
}

TEST_F(PrintListNodes, EmptySelectionAndNodesAddedAndDeletedInOneRun) {
  loadPrintList();
  EXPECT_EQ(printList().count, 0u);
  EXPECT_EQ(printList().firstPosition, 0u);
  EXPECT_EQ(printList().selected, nullptr);
  PrintListNode* added = node(PRINT_LIST_HEADING, "Neu");
  // PRINT_NEW marks an entry that has no record yet; it gets its serial only when it is stored.
  added->entry.flags = PRINT_NEW;
  PrintListNode* gone = node(PRINT_LIST_HEADING, "Weg");
  gone->entry.flags = PRINT_NEW;
  // "Weg" removed in the same run: never sent to the file.
  printList().tail = added;
  added->next = nullptr;
  gone->previous = nullptr;
  printList().deletedHead = printList().deletedTail = gone;
  EXPECT_TRUE(writeBackPrintList());
  freePrintList();
  // The file is made for the new heading alone: no default heading comes
  // with it. It stands at position 0, the first position of the empty list.
  EXPECT_EQ(names(), (std::vector<std::string>{"00000000 00000001 Neu"}));
  EXPECT_EQ(printListCounters().count, 1u);
  // "Weg" used up no serial: the one heading stored has serial 1.
  EXPECT_EQ(printListCounters().lastSerial, 1u);
}

// Views deleted and moved in the manager: the views that carry the
// program's name are named by their place among the print views again, the
// heading and a folded view counted as they are stored, the user's own name
// kept. Without renumbering the file would keep "Druckansicht 2, 4, 5".
TEST_F(PrintListNodes, ProgramNamedViewsAreRenumberedByTheirPlaceAtWriteBack) {
  // With "Druckansicht 2" deleted, "Druckansicht 3" is the first view and becomes 1; the heading
  // before it takes no number. "Momente" keeps its name but takes place 2, so "Druckansicht 5  "
  // becomes 3, its trailing blanks not hindering the match. "Druckansicht 5x" is not the program's
  // pattern and stays.
  writeRecords({{PRLT_KEY_HEADER, printListHeaderKey, framed(words({1, 6, 6}))},
                {PRLT_KEY_ELEMENT, "00000001 00000001", element(1, PRINT_HEADING, "Kopf", headingBlock(1, "Kopf"))},
                {PRLT_KEY_ELEMENT, "00000002 00000002", element(2, PRINT_TABLE, "Druckansicht 2", {})},
                {PRLT_KEY_ELEMENT, "00000003 00000003", element(3, PRINT_TABLE, "Druckansicht 3", {})},
                {PRLT_KEY_ELEMENT, "00000004 00000004", element(4, PRINT_TABLE, "Momente", {})},
                {PRLT_KEY_ELEMENT, "00000005 00000005", element(5, PRINT_TABLE, "Druckansicht 5  ", {})},
                {PRLT_KEY_ELEMENT, "00000006 00000006", element(6, PRINT_TABLE, "Druckansicht 5x", {})}});
  loadPrintList();
  ASSERT_EQ(printList().count, 6u);
  // "Druckansicht 2" deleted; the heading folds the rest.
  PrintListNode* gone = printList().head->next;
  printList().head->next = gone->next;
  gone->next->previous = printList().head;
  gone->next = gone->previous = nullptr;
  printList().deletedHead = printList().deletedTail = gone;
  printList().deletedCount = 1;
  // Lowered by hand for the deletion; the fold that follows leaves the count alone.
  --printList().count;
  // Now the heading is the only node in the main chain and the views hang below it, so the
  // write-back has to go into the folded elements to store and number them.
  toggleFold(printList().head);
  ASSERT_TRUE(writeBackPrintList());
  freePrintList();
  loadPrintList();
  EXPECT_EQ(shown(), (std::vector<std::string>{"Kopf", "Druckansicht 1", "Momente", "Druckansicht 3",
                                               "Druckansicht 5x"}));
}

// B repeats position 2, and equal does not count as rising: the load ends there with A alone. C is
// left out too, although its 4 would rise again.
TEST_F(PrintListNodes, LoadStopsAtPositionsThatDoNotRise) {
  writeRecords({{PRLT_KEY_HEADER, printListHeaderKey, framed(words({1, 3, 3}))},
                {PRLT_KEY_ELEMENT, "00000002 00000001", element(1, PRINT_TABLE, "A", {})},
                {PRLT_KEY_ELEMENT, "00000002 00000002", element(2, PRINT_TABLE, "B", {})},
                {PRLT_KEY_ELEMENT, "00000004 00000003", element(3, PRINT_TABLE, "C", {})}});
  // Static, so that the lambda can count without a capture; set to 0 separately because a static
  // keeps its value when the test is repeated in one process.
  static int cleared = 0;
  cleared = 0;
  setPrintListDescribedClearer([] { ++cleared; });
  loadPrintList();
  // Taken back at once, so that loads in later tests do not call this lambda.
  setPrintListDescribedClearer(nullptr);
  EXPECT_EQ(shown(), std::vector<std::string>{"A"});
  EXPECT_EQ(printList().selected, printList().head);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(zw::status_line(),
            "Die Datei der Drucklistenauswahl ist evtl. korrupt.\n"
            "Kontrollieren Sie die angezeigten Tabellen und Grafiken\n"
            "und verlassen Sie das Eigenschaftsblatt mit Speichern.");
}

// A section runs from the node after the heading to the one before the next heading, here A and B
// under H1. Folding cuts it out as a chain with null at both ends and hangs it on firstChild;
// unfolding joins it in again behind the heading.
TEST_F(PrintListNodes, FoldingMovesTheSectionIntoTheHeading) {
  PrintListNode* h1 = node(PRINT_LIST_HEADING, "H1");
  PrintListNode* a = node(PRINT_LIST_TABLE, "A");
  PrintListNode* b = node(PRINT_LIST_TABLE, "B");
  PrintListNode* h2 = node(PRINT_LIST_HEADING, "H2");
  PrintListNode* h3 = node(PRINT_LIST_HEADING, "H3");
  PrintListNode* c = node(PRINT_LIST_TABLE, "C");
  EXPECT_EQ(printList().count, 6u);
  printList().selected = b;
  toggleFold(a);  // no heading: nothing
  EXPECT_EQ(a->expanded, 1);
  toggleFold(h1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"H1", "H2", "H3", "C"}));
  EXPECT_EQ(h1->firstChild, a);
  EXPECT_EQ(a->previous, nullptr);
  EXPECT_EQ(b->next, nullptr);
  EXPECT_EQ(h2->previous, h1);
  // B was selected and is now hidden, so the selection goes to the heading that hides it.
  EXPECT_EQ(printList().selected, h1);
  EXPECT_EQ(printList().count, 6u) << "folded nodes still count";
  // A heading followed by a heading folds nothing, but shows as folded.
  toggleFold(h2);
  EXPECT_EQ(h2->expanded, 0);
  EXPECT_EQ(h2->firstChild, nullptr);
  toggleFold(h2);
  EXPECT_EQ(shown(), (std::vector<std::string>{"H1", "H2", "H3", "C"}));
  // The last section, its last node selected: the heading becomes the tail.
  printList().selected = c;
  toggleFold(h3);
  EXPECT_EQ(printList().tail, h3);
  EXPECT_EQ(printList().selected, h3);
  toggleFold(h3);
  // Unfolding at the end of the list has to move the tail too, from the heading back to the
  // section's last node.
  EXPECT_EQ(printList().tail, c);
  EXPECT_EQ(c->previous, h3);
  toggleFold(h1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"H1", "A", "B", "H2", "H3", "C"}));
  EXPECT_EQ(b->next, h2);
  EXPECT_EQ(h2->previous, b);
  EXPECT_EQ(h1->firstChild, nullptr);
}

TEST_F(PrintListNodes, ExportWritesPrintedNodesOrTheChosenOne) {
  // Without a print selection an element counts as written and writes
  // nothing; headings write their entries.
  PrintListNode* h1 = node(PRINT_LIST_HEADING, "H1");
  node(PRINT_LIST_TABLE, "A");
  PrintListNode* b = node(PRINT_LIST_TABLE, "B", false);
  node(PRINT_LIST_HEADING, "H2", false);
  node(PRINT_LIST_TABLE, "C");
  PrintListNode* h3 = node(PRINT_LIST_HEADING, "H3");
  node(PRINT_LIST_TABLE, "D");
  toggleFold(h1);
  auto run = [](PrintListNode* only, int& count) {
    return zktest::capture([&](FILE* f) { EXPECT_TRUE(exportPrintList(f, only, printList().head, false, &count)); });
  };
  // Starts at 10 to show that the export adds to the caller's count and does not reset it.
  int count = 10;
  EXPECT_EQ(run(nullptr, count), printedHeading("H1") + printedHeading("H3"));
  EXPECT_EQ(count, 10 + 5) << "H1, A (folded), C, H3, D";
  // The folded heading's section, up to the next heading even when that is
  // not printed.
  count = 0;
  EXPECT_EQ(run(h1, count), printedHeading("H1"));
  // H1 and A. B lies in the same section but is not printed, so it is left out.
  EXPECT_EQ(count, 2);
  count = 0;
  EXPECT_EQ(run(h3, count), printedHeading("H3"));
  EXPECT_EQ(count, 2);
  // A single table not printed is written all the same.
  count = 0;
  EXPECT_EQ(run(b, count), "");
  EXPECT_EQ(count, 1);
  // Without a stream the export fails before it counts anything. An empty list, in contrast,
  // succeeds, and the count pointer may be null.
  EXPECT_FALSE(exportPrintList(nullptr, nullptr, printList().head, false, &count));
  EXPECT_EQ(count, 1);
  FILE* empty = zktest::stream_with("");
  EXPECT_TRUE(exportPrintList(empty, nullptr, nullptr, false, nullptr));
  std::fclose(empty);
}

// A line set has three sections of up to three lines, with widths 50, 110 and 180, padded with
// blanks. In a caption block the same lines carry a leading blank and no trailing ones, so each
// direction has to convert.
TEST_F(PrintListNodes, LineSetsAndCaptionBlocks) {
  PrintListNode* n = newPrintListNode();
  PrintLineSet& set = n->headingLineSet;
  EXPECT_EQ(std::vector<double>(set.counts, set.counts + 3), (std::vector<double>{1, 0, 1}));
  EXPECT_EQ(std::string(set.lines[2][2]), std::string(180, ' '));
  std::memcpy(set.lines[0][0], "Erste  ", 7);
  std::memcpy(set.lines[0][1], "Zweite", 6);
  std::memcpy(set.lines[2][0], "klein", 5);
  set.counts[0] = 2;
  set.counts[1] = 0;
  set.counts[2] = 1;
  // Starts as null: the conversion makes the block, and the test owns it and deletes it at the
  // end.
  ui::TableFormat* block = nullptr;
  lineSetToCaptionBlock(&set, &block);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->lineCount(0), 2);
  EXPECT_EQ(block->lineCount(1), 0);
  EXPECT_EQ(block->lineCount(2), 1);
  EXPECT_EQ(line(block->sectionLine(0, 0)), " Erste");
  EXPECT_EQ(line(block->sectionLine(0, 1)), " Zweite");
  EXPECT_EQ(line(block->sectionLine(2, 0)), " klein");

  // More than three lines: three taken; the leading blank and the style
  // escapes go; lines cut to their width.
  block->resizeSection(1, 4);
  // 121 characters: the leading blank goes, and the 120 x are cut to the section's 110.
  const std::string tooLong = " " + std::string(120, 'x');
  // The literal is split because b, f and e are hex digits and would be read as part of the \x
  // escape. The style escape is the byte and the "b" behind it, hence "mfett" below.
  for (int j = 0; j < 4; ++j) block->setCell(1, j, j == 1 ? tooLong.c_str() : " m\xCE" "bfett");
  captionBlockToLineSet(&n->captionLineSet, block);
  const PrintLineSet& back = n->captionLineSet;
  EXPECT_EQ(std::vector<double>(back.counts, back.counts + 3), (std::vector<double>{2, 3, 1}));
  EXPECT_EQ(std::string(back.lines[0][0]), padded("Erste", 50));
  EXPECT_EQ(std::string(back.lines[1][0]), padded("mfett", 110));
  EXPECT_EQ(std::string(back.lines[1][1]), std::string(110, 'x'));
  EXPECT_EQ(std::string(back.lines[0][2]), std::string(50, ' '));
  // A null block resets the set to its defaults: counts 1, 0, 1 and blank lines.
  captionBlockToLineSet(&n->captionLineSet, nullptr);
  EXPECT_EQ(std::vector<double>(back.counts, back.counts + 3), (std::vector<double>{1, 0, 1}));
  EXPECT_EQ(std::string(back.lines[1][0]), std::string(110, ' '));
  delete block;
}

TEST_F(PrintListNodes, PicturesSettingsUnpackedAndPackedBack) {
  view::PrinterProps stored(0);
  // The flags turn around in the node: a given size means autoSize 0, no crop means cut 0. No flag
  // for given margins is set, so autoMargins is 1 although the four values are loaded.
  stored.flags |= view::printerSizeGiven | view::printerNoCrop | view::printerFixedScale;
  stored.paperSize[0] = 14;
  stored.paperSize[1] = 11;
  stored.margins[0] = 1;
  stored.margins[1] = 2;
  stored.margins[2] = 3;
  stored.margins[3] = 4;
  stored.scale = 250;
  stored.layout = 0x1101;  // turned, clip "System"
  stored.enteredWindow = geometry::Box2D(-1, -2, 5, 6);
  writeRecords({{PRLT_KEY_HEADER, printListHeaderKey, framed(words({1, 2, 2}))},
                {PRLT_KEY_ELEMENT, "00000001 00000001", element(1, PRINT_PICTURE, "Bild", printerBlock(stored))},
                {PRLT_KEY_ELEMENT, "00000002 00000002", element(2, PRINT_PICTURE, "Kurz", Bytes(100, 0))}});
  loadPrintList();
  ASSERT_EQ(printList().count, 2u);
  PrintListNode* n = printList().head;
  EXPECT_EQ(n->listKind, PRINT_LIST_PICTURE);
  EXPECT_EQ(n->autoSize, 0);
  EXPECT_EQ(n->cut, 0);
  EXPECT_EQ(n->toScale, 1);
  EXPECT_EQ(n->autoMargins, 1);
  EXPECT_EQ(n->ruler, 1);
  EXPECT_EQ(n->rotate, 1);
  EXPECT_EQ(n->autoClip, 1);
  EXPECT_EQ(n->width, 14);
  EXPECT_EQ(n->height, 11);
  EXPECT_EQ(n->marginLeft, 1);
  EXPECT_EQ(n->marginBottom, 4);
  EXPECT_EQ(n->scale, 250);
  // The clip in the rulers' numbers: the picture's view y runs down, so the
  // window's y from -2 to 6 reads from -6 to 2.
  EXPECT_EQ(n->clipMinX, -1);
  EXPECT_EQ(n->clipMinY, -6);
  EXPECT_EQ(n->clipMaxY, 2);
  // No user lines stored: both sets count none.
  EXPECT_EQ(std::vector<double>(n->headingLineSet.counts, n->headingLineSet.counts + 3),
            (std::vector<double>{0, 0, 0}));
  // A block too short keeps the defaults.
  PrintListNode* k = n->next;
  EXPECT_EQ(k->autoSize, 1);
  EXPECT_EQ(k->height, 27);
  EXPECT_EQ(std::vector<double>(k->captionLineSet.counts, k->captionLineSet.counts + 3),
            (std::vector<double>{1, 0, 1}));

  // Edited in the panel and packed.
  n->toScale = 0;
  n->autoSize = 0;
  n->height = 20;
  n->width = 15;
  n->rotate = 0;
  n->autoClip = 0;
  n->clipMinX = 8;  // reversed corners are put in order
  n->clipMaxX = 2;
  n->clipMinY = 1;  // heights 1 to 3: the view's y from -3 to -1
  n->clipMaxY = 3;
  n->autoMargins = 0;
  n->cut = 1;
  n->ruler = 0;
  n->fixedTextSize = 1;
  n->textSize = 3.5;
  n->symbolSize = 5;
  n->autoHeadings = 0;
  std::memcpy(n->headingLineSet.lines[1][0], "Kopfzeile", 9);
  // The text alone is not enough: the set came in with counts 0, 0, 0, and a line is taken only
  // when it is counted.
  n->headingLineSet.counts[1] = 1;
  // Copied as bytes, so the comparison after packing is by content. The short block of "Kurz"
  // could not be unpacked, and packing must leave it as it is.
  const Bytes untouched(k->entry.extra.data, k->entry.extra.data + k->entry.extra.size);
  applyNodeSettings(n);
  applyNodeSettings(k);
  EXPECT_EQ(Bytes(k->entry.extra.data, k->entry.extra.data + k->entry.extra.size), untouched);
  view::PrinterProps p(0);
  ASSERT_TRUE(p.load(n->entry.extra.data));
  EXPECT_EQ(p.flags & view::printerFixedScale, 0u);
  EXPECT_NE(p.flags & view::printerSizeGiven, 0u);
  EXPECT_EQ(p.paperSize[0], 15);
  EXPECT_EQ(p.paperSize[1], 20);
  // From 0x1101: with rotate 0 the turned bit is gone, and with autoClip 0 the clip changes from
  // "System" to the entered window.
  EXPECT_EQ(p.layout, 0x2100u);
  EXPECT_EQ(p.enteredWindow.x0, 2);
  EXPECT_EQ(p.enteredWindow.x1, 8);
  // The heights are negated and so change places: y0 is -3 from clipMaxY, y1 is -1 from clipMinY.
  EXPECT_EQ(p.enteredWindow.y0, -3);
  EXPECT_EQ(p.enteredWindow.y1, -1);
  EXPECT_EQ(p.enteredWindow.empty, 0);
  EXPECT_NE(p.flags & view::printerMarginsGiven, 0u);
  // Not edited above: the value loaded from the old block survives the packing.
  EXPECT_EQ(p.margins[2], 3);
  EXPECT_EQ(p.flags & view::printerNoCrop, 0u);
  EXPECT_NE(p.flags & view::printerRulerOff, 0u);
  EXPECT_NE(p.flags & view::printerSizesGiven, 0u);
  EXPECT_EQ(p.textSize, 3.5f);
  EXPECT_NE(p.flags & view::printerOwnHeading, 0u);
  // The caption set still counts no lines, so only the heading becomes the picture's own.
  EXPECT_EQ(p.flags & view::printerOwnFooter, 0u);
  ASSERT_NE(p.ownHeading, nullptr);
  EXPECT_EQ(line(p.ownHeading->sectionLine(1, 0)), " Kopfzeile");
}

TEST_F(PrintListNodes, WriteBackTriesEveryNode) {
  writeRecords({{PRLT_KEY_HEADER, printListHeaderKey, framed(words({1, 3, 3}))},
                {PRLT_KEY_ELEMENT, "00000002 00000001", element(1, PRINT_TABLE, "A", {})},
                {PRLT_KEY_ELEMENT, "00000004 00000002", element(2, PRINT_TABLE, "B", {})},
                {PRLT_KEY_ELEMENT, "00000006 00000003", element(3, PRINT_TABLE, "C", {})}});
  loadPrintList();
  ASSERT_EQ(printList().count, 3u);
  // B's element went meanwhile: its store fails, C is stored all the same.
  const int h = openPrintListFile(true, true);
  // Removed behind the list's back: B's node is still in memory and takes part in the write-back.
  ASSERT_EQ(QMUKeyFileDelete(h, PRLT_KEY_ELEMENT, "00000004 00000002"), 0);
  EXPECT_FALSE(writeBackPrintList());
  freePrintList();
  // B uses up position 3 although its store fails, so C moves from 6 to 4 and not to 3.
  EXPECT_EQ(keys(), (std::vector<std::string>{"00000002 00000001", "00000004 00000003"}));
}

}  // namespace
}  // namespace kestravo
