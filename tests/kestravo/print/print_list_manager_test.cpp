// The print-list manager over print selections of headings and tables: its
// commands on the list in memory (new heading, delete, move, show and
// print), and the sheet driven headless through clicks on its buttons,
// rows, status icons, fold boxes and move bar, ending with "abbrechen" or
// "Ende mit Übernahme". Screens go to build/print_list_manager/.
#include "kestravo/print/print_list_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/core/texts.h"
#include "kestravo/print/element_panel.h"
#include "kestravo/print/print_file.h"
#include "kestravo/print/print_list_nodes.h"
#include "kestravo/print/print_shell.h"
#include "kestravo/print/view_area.h"
#include "kestravo/view/printer_props.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "platform/window/sheet_internal.h"
#include "prlt_fixture.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

using namespace prlt_test;

// An element of the test's print selection: a heading (its text is its
// name) or a table.
struct Element {
  bool heading;
  const char* name;
};

Bytes headingBlock(const char* text) {
  Bytes b = words({1, uint32_t(std::strlen(text))});
  put(b, Bytes(text, text + std::strlen(text)));
  b.push_back(0);
  return b;
}

// The sheet's rectangle when the script reached "probe".
std::vector<int> sheetRect;
bool probe(const zw::ScriptStep&, const std::string&) {
  const zw::Sheet* s = zw::current_sheet();
  sheetRect = {s->x0, s->y0, s->x1, s->y1};
  return true;
}

int mode = 0;

class Manager : public PrintList {
 protected:
  void SetUp() override {
    PrintList::SetUp();
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    zktest::open_headless_screen("860x635");
    zw::register_verb("probe", probe);
    printListManagerPlace() = ManagerPlace{};
    elementPanel() = ElementPanelState{};
    PrintShellHooks hooks;
    hooks.screenMode = [] { return mode; };
    hooks.setScreenMode = [](int m) { mode = m; };
    setPrintShellHooks(&hooks);
    mode = 2;
  }
  void TearDown() override {
    freePrintList();
    setPrintShellHooks(nullptr);
    zw::reset_sheets();
    zktest::close_headless_screen();
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    PrintList::TearDown();
  }
  // PRLT with the elements at positions 1, 2, ... and serials 1, 2, ...
  void store(const std::vector<Element>& elements) {
    reset();
    std::remove(path_.c_str());
    std::vector<std::tuple<int, std::string, Bytes>> r;
    const uint32_t n = uint32_t(elements.size());
    r.emplace_back(PRLT_KEY_HEADER, "QTV_PrintList_Header", framed(words({1, n, n})));
    for (uint32_t i = 1; i <= n; ++i) {
      const Element& e = elements[i - 1];
      Bytes b = framed(elementHeader(i, e.heading ? PRINT_HEADING : PRINT_TABLE, e.name, e.heading ? 104 : 0));
      if (e.heading) put(b, framed(headingBlock(e.name)));
      char key[32];
      std::snprintf(key, sizeof key, "%08u %08u", i, i);
      r.emplace_back(PRLT_KEY_ELEMENT, key, b);
    }
    writeRecords(r);
  }
  // The names of the list in memory, in order ("+" before a folded heading).
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (const PrintListNode* n = printList().head; n; n = n->next)
      out.push_back(std::string(n->expanded ? "" : "+") + Trim_Copy(n->shownName));
    return out;
  }
  // The elements of PRLT by name, in key order.
  std::vector<std::string> stored() {
    std::vector<std::string> out;
    for (const std::string& line : names()) out.push_back(line.substr(18));
    return out;
  }
  PrintListNode* node(const char* name) const {
    for (PrintListNode* n = printList().head; n; n = n->next)
      if (std::string(Trim_Copy(n->shownName)) == name) return n;
    return nullptr;
  }
  void load(const std::vector<Element>& elements, const char* selected) {
    store(elements);
    loadPrintList();
    printList().selected = node(selected);
  }
  bool scratchExists() { return printFileExists("_QTL.TMP"); }
  // PRLT with one picture of these printer settings; the manager opened and
  // cancelled once (sheetRect tells where it stands), and the details of a
  // picture set to show only the section `open`.
  void openOnPicture(const view::PrinterProps& picture, int open) {
    reset();
    std::remove(path_.c_str());
    writeRecords({{PRLT_KEY_HEADER, "QTV_PrintList_Header", framed(words({1, 1, 1}))},
                  {PRLT_KEY_ELEMENT, "00000001 00000001", element(1, PRINT_PICTURE, "Bild", printerBlock(picture))}});
    zktest::load_script("probe\nbutton 31\n");
    printListManager();
    ASSERT_EQ(sheetRect.size(), 4u);
    ElementPanelState& panel = elementPanel();
    panel.sectionsSet = true;
    for (int& section : panel.sections[PRINT_LIST_PICTURE]) section = 0;
    panel.sections[PRINT_LIST_PICTURE][open] = 1;
  }
  // A click on a field at content (x, y) of the details, which start at
  // (327, 66) of the sheet.
  std::string detailsClick(int x, int y) const {
    return "click " + std::to_string(sheetRect[0] + 327 + x + 2) + " " + std::to_string(sheetRect[1] + 66 + y - 4);
  }
};

std::vector<Element> numbered(int n) {
  static std::vector<std::string> names;
  names.clear();
  for (int i = 1; i <= n; ++i) names.push_back("T" + std::to_string(i));
  std::vector<Element> out;
  for (const std::string& s : names) out.push_back({false, s.c_str()});
  return out;
}

std::vector<std::string> order(int n, std::vector<int> indices) {
  std::vector<std::string> out;
  for (int i : indices) out.push_back("T" + std::to_string(i));
  (void)n;
  return out;
}

// ---- commands on the list in memory ----------------------------------------------------

// A new heading comes at the end, selected, named "Überschrift", printed,
// with the name following its text, and flagged new.
TEST_F(Manager, NewHeadingAtTheEnd) {
  load({{false, "Tabelle"}}, "Tabelle");
  PrintListNode* h = addManagerHeading();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(printList().tail, h);
  EXPECT_EQ(printList().selected, h);
  EXPECT_EQ(printList().count, 2u);
  EXPECT_EQ(h->listKind, PRINT_LIST_HEADING);
  EXPECT_EQ(h->printed, 1);
  EXPECT_EQ(h->nameAsHeading, 1);
  EXPECT_EQ(std::string(h->shownName), std::string(Pad_Copy("Überschrift", 31)));
  EXPECT_EQ(std::string(h->headingText), std::string(Pad_Copy("Überschrift", 60)));
  EXPECT_EQ(h->entry.flags & PRINT_NEW, uint32_t(PRINT_NEW));
  EXPECT_EQ(h->entry.kind, uint32_t(PRINT_HEADING));
}

// Deleting the last node selects the one before it; deleting the only node
// leaves no selection (and an empty panel).
TEST_F(Manager, DeletingTheLastAndTheOnlyNode) {
  load({{false, "A"}, {false, "B"}}, "B");
  deleteSelectedNode();
  EXPECT_EQ(shown(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(printList().selected, node("A"));
  EXPECT_EQ(printList().count, 1u);
  deleteSelectedNode();
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(printList().selected, nullptr);
  EXPECT_EQ(printList().count, 0u);
  EXPECT_EQ(printList().deletedCount, 2u);
  deleteSelectedNode();  // nothing selected: nothing happens
  EXPECT_EQ(printList().deletedCount, 2u);
}

// A folded heading: answered no, its elements come back unfolded at its
// place and only the heading goes; answered yes, they go with it, and the
// write-back deletes all of them from the file.
TEST_F(Manager, DeletingAFoldedHeading) {
  const std::vector<Element> elements = {
      {true, "H1"}, {false, "A"}, {false, "B"}, {true, "H2"}, {false, "C"}};
  load(elements, "H1");
  toggleFold(node("H1"));
  zktest::load_script("answer no \"untergeordneten\"\n");
  deleteSelectedNode();
  EXPECT_EQ(shown(), (std::vector<std::string>{"A", "B", "H2", "C"}));
  EXPECT_EQ(printList().count, 4u);
  EXPECT_EQ(printList().selected, node("A"));
  freePrintList();

  load(elements, "H1");
  toggleFold(node("H1"));
  zktest::load_script("answer yes \"Elemente ebenfalls\"\n");
  deleteSelectedNode();
  EXPECT_EQ(shown(), (std::vector<std::string>{"H2", "C"}));
  EXPECT_EQ(printList().count, 2u);
  EXPECT_EQ(printList().deletedCount, 3u);
  EXPECT_EQ(printList().selected, node("H2"));
  EXPECT_TRUE(writeBackPrintList());
  freePrintList();
  EXPECT_EQ(stored(), (std::vector<std::string>{"H2", "C"}));
}

// Jumps: j = count / 3, at most 6. 20 elements: a jump moves 6 places; 4
// elements: 1 place; 2 elements: nothing. One up and one down move one
// place; the outer buttons go to the top and the end; at the ends nothing
// changes.
TEST_F(Manager, MovesByTheBar) {
  struct Case {
    int count;
    const char* selected;
    int code;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {20, "T10", 2, {1, 2, 3, 10, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {20, "T10", 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 10, 17, 18, 19, 20}},
      {20, "T3", 2, {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {4, "T2", 5, {1, 3, 2, 4}},
      {4, "T3", 2, {1, 3, 2, 4}},
      {4, "T2", 3, {2, 1, 3, 4}},
      {4, "T2", 4, {1, 3, 2, 4}},
      {4, "T3", 1, {3, 1, 2, 4}},
      {4, "T2", 6, {1, 3, 4, 2}},
      {2, "T1", 5, {1, 2}},
      {2, "T2", 2, {1, 2}},
      {3, "T1", 1, {1, 2, 3}},
      {3, "T1", 3, {1, 2, 3}},
      {3, "T3", 6, {1, 2, 3}},
      {3, "T3", 4, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " " + c.selected + " code " + std::to_string(c.code));
    load(numbered(c.count), c.selected);
    moveSelectedNode(c.code);
    EXPECT_EQ(shown(), order(c.count, c.expected));
    EXPECT_EQ(printList().selected, node(c.selected));
    EXPECT_EQ(printList().head->previous, nullptr);
    EXPECT_EQ(printList().tail->next, nullptr);
    freePrintList();
  }
}

// A folded heading moves with its folded elements.
TEST_F(Manager, AFoldedHeadingMovesWithItsElements) {
  load({{false, "T1"}, {true, "H"}, {false, "A"}, {false, "B"}}, "H");
  toggleFold(node("H"));
  moveSelectedNode(1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"+H", "T1"}));
  toggleFold(node("H"));
  EXPECT_EQ(shown(), (std::vector<std::string>{"H", "A", "B", "T1"}));
}

// Showing or printing: the elements go into "_QTL.TMP" for the list viewer
// ("oli-view") or the list printer ("oli-print", a PDF beside the project),
// which is removed afterwards; a heading shows its section; with nothing
// written nothing is shown and the file is gone.
TEST_F(Manager, ShowingAndPrinting) {
  load({{true, "Erste"}, {true, "Zweite"}}, "Zweite");
  auto traced = [](const std::string& what) {
    int n = 0;
    for (const std::string& line : zw::trace_lines()) n += line.find(what) != std::string::npos;
    return n;
  };
  zw::clear_trace();
  zktest::load_script("key Esc\n");
  showOrPrintPrintList(nullptr, 0);
  EXPECT_EQ(traced("oli-view"), 2);  // opened and closed
  EXPECT_FALSE(scratchExists());

  zw::clear_trace();
  showOrPrintPrintList(printList().selected, 1);
  EXPECT_EQ(traced("oli-print"), 1);
  std::string printLine;
  for (const std::string& line : zw::trace_lines())
    if (line.find("oli-print") != std::string::npos) printLine = line;
  const size_t arrow = printLine.find("-> ");
  ASSERT_NE(arrow, std::string::npos) << printLine;
  struct stat st;
  EXPECT_EQ(::stat(printLine.substr(arrow + 3).c_str(), &st), 0) << printLine;
  EXPECT_EQ(printLine.substr(arrow + 3).rfind(dir_, 0), 0u) << printLine;
  EXPECT_FALSE(scratchExists());

  // Nothing printed: nothing written, nothing shown.
  for (PrintListNode* n = printList().head; n; n = n->next) n->printed = 0;
  zw::clear_trace();
  showOrPrintPrintList(nullptr, 0);
  EXPECT_EQ(traced("oli-"), 0);
  EXPECT_FALSE(scratchExists());
}

// ---- the sheet -------------------------------------------------------------------------

// "abbrechen" after a new heading, a deletion, a move and a flip leaves PRLT
// as it was; the mode is the one of the entry.
TEST_F(Manager, CancelLeavesThePrintSelection) {
  store({{true, "H"}, {false, "A"}, {false, "B"}});
  const auto before = records();
  zktest::load_script("probe\nbutton 1\nbutton 2\nbutton 2\nbutton 31\n");
  EXPECT_EQ(printListManager(), 0);
  EXPECT_EQ(records(), before);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(printList().head, nullptr);
  EXPECT_EQ(printList().selected, nullptr);
  // 860 x 635: 810 x 585 pixels, fitted into the screen.
  ASSERT_EQ(sheetRect.size(), 4u);
  EXPECT_EQ(sheetRect[2] - sheetRect[0], 810);
  EXPECT_EQ(sheetRect[3] - sheetRect[1], 585);
}

// Driven through the sheet: a new heading, a row click, a status icon, the
// fold box, the cursor keys and the move bar; "Ende mit Übernahme" stores
// the folded elements in their places after their heading, and the new
// order.
TEST_F(Manager, AcceptStoresTheEditedList) {
  store({{false, "A"}, {true, "H"}, {false, "B"}, {false, "C"}});
  const std::string png = zktest::screenshot_path("print_list_manager", "sheet.png");
  // The sheet's place on this screen, from a first opening.
  zktest::load_script("probe\nbutton 31\n");
  printListManager();
  ASSERT_EQ(sheetRect.size(), 4u);
  const int x0 = sheetRect[0], y0 = sheetRect[1];
  // Content y of row i (from 0) and the screen point of a content point.
  auto row = [](int i) { return 20 + 19 * i; };
  auto at = [&](int x, int y) { return std::to_string(x0 + 32 + x) + " " + std::to_string(y0 + 66 + y); };
  const int barX = x0 + 9 + 8, barY = y0 + 97 + 8;
  std::ostringstream script;
  script << "button 1\n"                          // a heading at the end: A H B C Überschrift
         << "click " << at(100, row(0) - 3) << "\n"  // select A
         << "click " << at(12, row(3) - 4) << "\n"   // C not printed
         << "click " << at(35, row(1) - 4) << "\n"   // fold H: A +H Überschrift
         << "key Down\n"                              // select H
         << "move " << barX << " " << barY << "\n"    // the move bar: "ganz nach oben"
         << "click " << barX << " " << barY << "\n"
         << "move 840 600\n"
         << "screenshot " << png << "\n"
         << "button 30\n";
  zktest::load_script(script.str());
  EXPECT_EQ(printListManager(), 1);
  EXPECT_EQ(stored(), (std::vector<std::string>{"H", "B", "C", "A", "Überschrift"}));
  EXPECT_EQ(mode, 2);
  // C is stored as not printed.
  loadPrintList();
  EXPECT_EQ(node("C")->printed, 0);
  EXPECT_EQ(node("B")->printed, 1);
  EXPECT_GT(zktest::dark_pixels(png), 0u);
}

// The window system delivers a click as movement, press and release. When
// the mouse comes from the details, the details' hover takes the movement:
// the press must still reach the list below the pointer (a row click
// selects, a status icon toggles). A is selected and deleted, then C is
// marked as not printed.
TEST_F(Manager, ClicksComingFromTheDetailsReachTheList) {
  store({{false, "A"}, {true, "H"}, {false, "B"}, {false, "C"}});
  zktest::load_script("probe\nbutton 31\n");
  printListManager();
  ASSERT_EQ(sheetRect.size(), 4u);
  const int x0 = sheetRect[0], y0 = sheetRect[1];
  auto row = [](int i) { return 20 + 19 * i; };
  auto at = [&](int x, int y) { return std::to_string(x0 + 32 + x) + " " + std::to_string(y0 + 66 + y); };
  const std::string details = std::to_string(x0 + 600) + " " + std::to_string(y0 + 300);
  std::ostringstream script;
  script << "move " << details << "\n"
         << "click " << at(100, row(0) - 3) << "\n"  // select A
         << "button 2\n"                             // delete it: H B C
         << "move " << details << "\n"
         << "click " << at(12, row(2) - 4) << "\n"   // C not printed
         << "button 30\n";
  zktest::load_script(script.str());
  EXPECT_EQ(printListManager(), 1);
  EXPECT_EQ(stored(), (std::vector<std::string>{"H", "B", "C"}));
  loadPrintList();
  EXPECT_EQ(node("C")->printed, 0);
  EXPECT_EQ(node("B")->printed, 1);
}

// A picture's clip in the details is in the rulers' numbers, heights
// upwards, as the printer sheet shows it: the stored window y -4.40..-0.13
// (view y down the frame) reads min y 0.13, max y 4.40. A min y above max y
// would give an empty picture: it is refused with a note and the field goes
// back; 0.50..1.50 typed there is stored as the window y -1.50..-0.50.
TEST_F(Manager, APicturesClipIsShownAndTakenAsTheRulersShowIt) {
  view::PrinterProps picture(0);
  picture.layout = 0x2100;  // clip "Eingabe"
  picture.enteredWindow = geometry::Box2D(0, -4.4f, 3.5f, -0.13f);
  // Only the clip's section open: the fields of min y at content (75, 218),
  // max y at (235, 218) of the details.
  openOnPicture(picture, PANEL_CLIP);
  auto field = [&](int x) { return detailsClick(x, 218); };
  std::vector<double> shown;
  zw::register_verb("clip", [&](const zw::ScriptStep&, const std::string&) {
    const PrintListNode* n = printList().selected;
    shown = {n->clipMinX, n->clipMaxX, n->clipMinY, n->clipMaxY};
    return true;
  });
  zktest::load_script("clip\n" + field(75) + "\nedit 5\nanswer ok \"min y = 5.00 m liegt über max y = 4.40 m\"\n" +
                      field(75) + "\nedit 0.5\n" + field(235) + "\nedit 1.5\nbutton 30\n");
  EXPECT_EQ(printListManager(), 1);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_NEAR(shown[0], 0.0, 1e-6);
  EXPECT_NEAR(shown[1], 3.5, 1e-6);
  EXPECT_NEAR(shown[2], 0.13, 1e-6);
  EXPECT_NEAR(shown[3], 4.4, 1e-6);
  loadPrintList();
  ASSERT_NE(printList().head, nullptr);
  view::PrinterProps stored(0);
  ASSERT_TRUE(stored.load(printList().head->entry.extra.data));
  EXPECT_FLOAT_EQ(stored.enteredWindow.y0, -1.5f);
  EXPECT_FLOAT_EQ(stored.enteredWindow.y1, -0.5f);
  EXPECT_FLOAT_EQ(stored.enteredWindow.x0, 0.0f);
  EXPECT_FLOAT_EQ(stored.enteredWindow.x1, 3.5f);
  EXPECT_EQ(stored.layout & 0xFFF00, 0x2100u);
}

// The details' scale field holds 1:50 to 1:1000 as it shows it, without
// decimals: a typed number beyond (-7, 49.4, 1000.6) is refused with the
// range named, as is a word, and the field keeps its value; one that shows
// as an end (49.6, 1000.4) is taken as that end. What the field keeps is
// what the print selection stores.
TEST_F(Manager, ThePicturesScaleIsHeldToItsRange) {
  view::PrinterProps picture(0);
  picture.flags |= view::printerFixedScale;
  picture.scale = 250;
  // Only the picture size open: the scale field at content (230, 138).
  openOnPicture(picture, PANEL_PICTURE_SIZE);
  const std::string field = detailsClick(230, 138);
  std::vector<std::pair<double, std::string>> seen;
  zw::register_verb("said", [&](const zw::ScriptStep&, const std::string&) {
    seen.emplace_back(printList().selected->scale, zw::status_line());
    PrintMessage(nullptr);
    return true;
  });
  const std::string below = "Die Maßstabszahl darf den Wert 50 nicht unterschreiten, der Wert ";
  const std::string above = "Die Maßstabszahl darf den Wert 1000 nicht überschreiten, der Wert ";
  const struct {
    const char* typed;
    double scale;
    std::string said;
  } cases[] = {
      {"-7", 250, below + "250 bleibt"},    {"49.4", 250, below + "250 bleibt"},
      {"49.6", 50, ""},                      {"1000.4", 1000, ""},
      {"1000.6", 1000, above + "1000 bleibt"}, {"abc", 1000, "\"abc\" ist keine Zahl, der Wert 1000 bleibt"},
      {"500", 500, ""},                      {"-7", 500, below + "500 bleibt"},
  };
  std::string script;
  for (const auto& c : cases) script += field + "\nedit " + c.typed + "\nsaid\n";
  zktest::load_script(script + "button 30\n");
  EXPECT_EQ(printListManager(), 1);
  ASSERT_EQ(seen.size(), std::size(cases));
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, cases[i].scale) << cases[i].typed;
    EXPECT_EQ(seen[i].second, cases[i].said) << cases[i].typed;
  }
  loadPrintList();
  ASSERT_NE(printList().head, nullptr);
  view::PrinterProps stored(0);
  ASSERT_TRUE(stored.load(printList().head->entry.extra.data));
  EXPECT_TRUE(stored.flags & view::printerFixedScale);
  EXPECT_FLOAT_EQ(stored.scale, 500);
}

}  // namespace
}  // namespace kestravo
