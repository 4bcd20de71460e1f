// The choice sheet of selection lists, driven headless: the pop-up at the
// mouse with a nested sub-list, and the paged sheet with its page buttons.
// Screens go to build/kestravo_ui/.
#include "kestravo/ui/selection_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/sheet_internal.h"
#include "support/headless_screen.h"

namespace ui {
namespace {

// What the top sheet showed when the script reached a "probe" step.
struct Snapshot {
  std::string title;
  std::vector<int> rect;
  std::vector<std::string> entries;  // of a string list as first control
  std::vector<int> activities;       // of the controls with the ids 1 .. 16
  SheetOffset nest;
};
std::vector<Snapshot> snapshots;

bool probe(const zw::ScriptStep&, const std::string&) {
  const zw::Sheet* s = zw::current_sheet();
  Snapshot shot{s->title, {s->x0, s->y0, s->x1, s->y1}, {}, {}, sheetNestOffset()};
  if (!s->controls.empty() && s->controls[0]->kind == zw::CtlKind::StringList)
    for (const auto& it : s->controls[0]->items) shot.entries.push_back(it.separator ? "<sep>" : it.text);
  for (int id = 1; id <= 16; ++id) shot.activities.push_back(zw::control_activity(id));
  snapshots.push_back(shot);
  return true;
}

class ChoiceSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Set_Prop_Sheet_Screen_Base(6, 6, 844, 619);
    zw::register_verb("probe", probe);
    snapshots.clear();
    hookCalls = 0;
  }
  void TearDown() override {
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  static void countHook(ViewSelectionListRow*, ViewSelectionList* sub) {
    ++hookCalls;
    lastHookList = sub;
  }
  static int hookCalls;
  static ViewSelectionList* lastHookList;
};
int ChoiceSheet::hookCalls = 0;
ViewSelectionList* ChoiceSheet::lastHookList = nullptr;

// The contour list of a result category: the "none" row, two components,
// a separator, a hidden row and a link to the moments.
struct ContourLists {
  ViewSelectionListRow my{"My", "Moment um y", 21, 1, nullptr, nullptr};
  ViewSelectionListRow mz{"Mz", "Moment um z", 22, 1, nullptr, nullptr};
  ViewSelectionList moments{"Momente", nullptr, 20, 100, 50};
  ViewSelectionListRow none{"<kein>", "<keine Darstellung>", COMP_NONE, 1, nullptr, nullptr};
  ViewSelectionListRow u{"u", "L\x84ngsverschiebung", 1, 1, nullptr, nullptr};
  ViewSelectionListRow separator{STRING_LIST_SEPARATOR, nullptr, COMP_NONE, 1, nullptr, nullptr};
  ViewSelectionListRow w{"w", "Durchbiegung", 3, -1, nullptr, nullptr};
  ViewSelectionListRow hidden{"x", "verborgen", 4, 0, nullptr, nullptr};
  ViewSelectionListRow link{"M", "Momente", COMP_SUBLIST, 1, nullptr, &moments};
  ViewSelectionList list{"Konturen", nullptr, 20, 100, 50};

  explicit ContourLists(SelectionLinkHook hook) {
    moments.appendRow(&my);
    moments.appendRow(&mz);
    link.hook = hook;
    for (ViewSelectionListRow* r : {&none, &u, &separator, &w, &hidden, &link}) list.appendRow(r);
    list.current = 1;
  }
};

TEST_F(ChoiceSheet, CancellingANestedPopupKeepsTheOuterRow) {
  ContourLists c(countHook);
  const std::string outer = zktest::screenshot_path("kestravo_ui", "popup.png");
  const std::string inner = zktest::screenshot_path("kestravo_ui", "popup_nested.png");
  zktest::load_script("move 300 200\nprobe\nscreenshot \"" + outer + "\"\nset #1 4\nprobe\nscreenshot \"" + inner +
                      "\"\nkey Esc\n");
  EXPECT_FALSE(chooseComponentSheet(&c.list, 0x3001));
  EXPECT_EQ(c.list.current, 1);
  EXPECT_EQ(c.moments.current, 0);
  EXPECT_EQ(hookCalls, 1);
  EXPECT_EQ(lastHookList, &c.moments);
  EXPECT_EQ((std::vector<int>{c.list.x, c.list.y}), (std::vector<int>{300, 200}));
  EXPECT_EQ(sheetNestOffset().x, 0);
  EXPECT_EQ(sheetNestOffset().y, 0);

  ASSERT_EQ(snapshots.size(), 2u);
  // S = 6 ("<kein>"), L = 19 ("<keine Darstellung>"), W = 28: 8 x 28 + 42
  // pixels wide; five shown rows of 16 pixels (the library's list rows,
  // taller than 13) + 75 high.
  EXPECT_EQ(snapshots[0].title, "Konturen");
  EXPECT_EQ(snapshots[0].rect, (std::vector<int>{300, 200, 300 + 266 - 1, 200 + 16 * 5 + 75}));
  EXPECT_EQ(snapshots[0].entries,
            (std::vector<std::string>{"<kein> \x10 <keine Darstellung>", "u      \x10 L\x84ngsverschiebung", "<sep>",
                                      "w      \x10 Durchbiegung", "M      \x10 Momente"}));
  // The nested list 30 right and 71 down: W = 2 + 11 + 3, two rows.
  EXPECT_EQ(snapshots[1].title, "Momente");
  EXPECT_EQ(snapshots[1].rect, (std::vector<int>{330, 271, 330 + 170 - 1, 271 + 16 * 2 + 75}));
  EXPECT_EQ(snapshots[1].nest.x, 30);
  EXPECT_EQ(snapshots[1].nest.y, 71);
  EXPECT_GT(zktest::dark_pixels(outer), 0u);
  EXPECT_GT(zktest::dark_pixels(inner), 0u);
}

TEST_F(ChoiceSheet, ARowOfTheNestedPopupMakesTheLinkRowCurrent) {
  ContourLists c(nullptr);
  // At the lower right corner both sheets are moved back into the sheet area.
  zktest::load_script("move 840 610\nprobe\nset #1 4\nprobe\nset #1 1\n");
  EXPECT_TRUE(chooseComponentSheet(&c.list, 0x3001));
  EXPECT_EQ(c.list.current, 5);
  EXPECT_EQ(c.moments.current, 1);
  EXPECT_EQ(c.list.currentRow(), &c.mz);
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(snapshots[0].rect, (std::vector<int>{844 - 265, 619 - 155, 844, 619}));
  EXPECT_EQ(snapshots[1].rect, (std::vector<int>{844 - 169, 619 - 107, 844, 619}));
  // Only short names in the sub-list when asked for them alone.
  zktest::load_script("move 100 100\nprobe\nset #1 0\n");
  EXPECT_TRUE(chooseComponentSheet(&c.moments, 0x1001));
  EXPECT_EQ(snapshots.back().entries, (std::vector<std::string>{"My", "Mz"}));
  EXPECT_EQ(c.moments.current, 0);
}

TEST_F(ChoiceSheet, PopupOffersOnlyWhatTheListHas) {
  ViewSelectionListRow a("a", nullptr, 1, 1, nullptr, nullptr), bb("bb", "", 2, -1, nullptr, nullptr);
  ViewSelectionListRow* rows[] = {&a, &bb};
  auto list = ViewSelectionList::fromRows("Wahl", nullptr, 0, 0, 0, rows, 2);
  // No row has a long name: both bits asked for, short names shown.
  zktest::load_script("move 120 80\nprobe\nset #1 1\n");
  EXPECT_TRUE(chooseComponentSheet(&list, 0x3001));
  EXPECT_EQ(snapshots.back().entries, (std::vector<std::string>{"a", "bb"}));
  EXPECT_EQ(list.current, 1);  // an inactive row can be chosen in the pop-up

  // All rows hidden, or none: nothing opens (a sheet would wait for the
  // script, which is empty), the mouse position is kept all the same.
  a.state = bb.state = 0;
  zktest::load_script("move 50 60\n");
  EXPECT_FALSE(chooseComponentSheet(&list, 0x3001));
  EXPECT_EQ((std::vector<int>{list.x, list.y}), (std::vector<int>{50, 60}));
  ViewSelectionList empty("Leer", nullptr, 0, 0, 0);
  EXPECT_FALSE(chooseComponentSheet(&empty, 0x3001));
  EXPECT_FALSE(chooseComponentSheet(&empty, 0x3000));
  EXPECT_FALSE(chooseComponentSheet(nullptr, 0x3001));

  // A link row without a sub-list cannot be chosen.
  ViewSelectionListRow dead("L", "Leer", COMP_SUBLIST, 1, nullptr, nullptr);
  a.state = 1;
  list.appendRow(&dead);
  list.current = 0;
  zktest::load_script("move 120 80\nset #1 1\n");
  EXPECT_FALSE(chooseComponentSheet(&list, 0x3001));
  EXPECT_EQ(list.current, 0);
}

TEST_F(ChoiceSheet, PagedSheetTurnsItsPages) {
  std::vector<std::string> shortNames, longNames;
  for (int i = 0; i < 12; ++i) {
    shortNames.push_back("S" + std::to_string(i));
    longNames.push_back("Lang " + std::to_string(i));
  }
  std::vector<ViewSelectionListRow> rows(12);
  ViewSelectionList list("Lagerlinien", "QTV_Hilfe", 5, 100, 50);
  for (int i = 0; i < 12; ++i)
    list.addRow(&rows[size_t(i)], shortNames[size_t(i)].c_str(), longNames[size_t(i)].c_str(), 100 + i,
                i == 3 ? -1 : i == 11 ? 0 : 1, nullptr, nullptr);
  list.current = 7;  // on the second page, rows 5 to 9

  const std::string png = zktest::screenshot_path("kestravo_ui", "paged.png");
  const std::string turned = zktest::screenshot_path("kestravo_ui", "paged_last_page.png");
  zktest::load_script("probe\nscreenshot \"" + png + "\"\nbutton 1\nprobe\nscreenshot \"" + turned +
                      "\"\nbutton 2\nbutton 2\nprobe\nbutton 1\nbutton 1\nbutton 15\n");
  EXPECT_TRUE(chooseComponentSheet(&list, 0x3000));
  EXPECT_EQ(list.current, 10);
  EXPECT_EQ((std::vector<int>{list.x, list.y}), (std::vector<int>{100, 50}));

  ASSERT_EQ(snapshots.size(), 3u);
  // S = 3, L = 7: the long names at 8 x 5 + 34; the width is the buttons'
  // 8 x 18 + 52 + 68 for the page buttons; five lines of 24 pixels + 85.
  EXPECT_EQ(snapshots[0].rect, (std::vector<int>{100, 50, 100 + 264 - 1, 50 + 24 * 5 + 85}));
  // Ids: 1 next page, 2 previous page, 3 cancel, 5 + i row i.
  //                                     1   2  3  -  rows 0 .. 11
  EXPECT_EQ(snapshots[0].activities, (std::vector<int>{1, 1, 1, -2, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(snapshots[1].activities, (std::vector<int>{-1, 1, 1, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(snapshots[2].activities, (std::vector<int>{1, -1, 1, -2, 1, 1, 1, -1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_GT(zktest::dark_pixels(png), 0u);

  zktest::load_script("button 3\n");
  EXPECT_FALSE(chooseComponentSheet(&list, 0x3000));
  EXPECT_EQ(list.current, 10);
}

}  // namespace
}  // namespace ui
