// Selection lists: the current row with hidden and link rows, the row
// states, and the lines a list gives to a string list.
#include "kestravo/ui/selection_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kestravo/geometry/geo_group.h"
#include "platform/window/sheet_internal.h"
#include "support/headless_screen.h"

namespace ui {
namespace {

// Static lists are ready before any dynamic initialisation.
constinit ViewSelectionList staticList("Konturen", nullptr, 20, 100, 50);

// Rows with the given states, named "r0", "r1" ..., codes 10, 11 ...
struct Rows {
  std::vector<std::string> names;
  std::vector<ViewSelectionListRow> rows;
  ViewSelectionList list{"Liste", nullptr, 20, 100, 50};

  explicit Rows(const std::vector<int>& states) : names(states.size()), rows(states.size()) {
    for (size_t i = 0; i < states.size(); ++i) {
      names[i] = "r" + std::to_string(i);
      list.addRow(&rows[i], names[i].c_str(), nullptr, int32_t(10 + i), states[i], nullptr, nullptr);
    }
  }
};

TEST(SelectionList, SelectClampsAndStepsPastHiddenRows) {
  struct Case {
    std::vector<int> states;
    int current, index, expected;
  } cases[] = {
      {{1, 0, 0, 1}, 0, 1, 3},    // hidden rows are stepped over
      {{1, 0, 0, 1}, 0, 9, 3},    // clamped to the last row
      {{1, 0, 0, 1}, 2, -4, 0},   // clamped to the first row
      {{1, -1, 0, 0}, 0, 2, 0},   // past the end wraps to the start
      {{0, -1, 0}, 0, 2, 1},      // an inactive row is shown and can be current
      {{0, 0, 0}, 0, 1, 1},       // all hidden: the clamped index stays
      {{0, 0, 0}, 0, 7, 2},
      {{}, 5, 3, -1},             // empty list: -1 for an index >= 0 ...
      {{}, 5, -2, 0},             // ... and 0 for a negative one
  };
  for (const Case& c : cases) {
    Rows r(c.states);
    r.list.current = c.current;
    EXPECT_EQ(r.list.select(c.index), c.current) << "previous for index " << c.index;
    EXPECT_EQ(r.list.current, c.expected) << "index " << c.index << " over " << c.states.size() << " rows";
  }
  Rows empty({});
  empty.list.select(3);
  EXPECT_EQ(empty.list.currentRow(), nullptr);
}

TEST(SelectionList, CurrentFollowsLinkRowsIntoTheirSubLists) {
  Rows sub({1, 1, 1});
  Rows top({1, 1});
  ViewSelectionListRow link("M", "Momente", COMP_SUBLIST, 1, nullptr, &sub.list);
  ViewSelectionListRow emptyLink("N", "Normalkraft", COMP_SUBLIST, 1, nullptr, nullptr);
  top.list.appendRow(&link);
  top.list.appendRow(&emptyLink);

  top.list.current = 2;
  sub.list.current = 2;
  EXPECT_EQ(top.list.currentRow(), &sub.rows[2]);
  EXPECT_EQ(top.list.currentCode(), COMP_SUBLIST);  // the code is read without following
  sub.list.current = 3;                             // out of the sub-list's range
  EXPECT_EQ(top.list.currentRow(), nullptr);
  top.list.current = 3;  // a link row without sub-list is the row itself
  EXPECT_EQ(top.list.currentRow(), &emptyLink);
  top.list.current = -1;
  EXPECT_EQ(top.list.currentRow(), nullptr);
  EXPECT_EQ(top.list.currentCode(), COMP_NONE);
}

TEST(SelectionList, SelectCodeTakesTheFirstShownRowOrNone) {
  Rows r({0, 1, 1, 1});
  r.rows[0].code = r.rows[2].code = r.rows[3].code = 77;
  EXPECT_TRUE(r.list.selectCode(77));
  EXPECT_EQ(r.list.current, 2);  // row 0 has the code but is hidden
  EXPECT_FALSE(r.list.selectCode(78));
  EXPECT_EQ(r.list.current, 4);  // count: no current row
  EXPECT_EQ(r.list.currentRow(), nullptr);
  EXPECT_EQ(r.list.currentCode(), COMP_NONE);
}

TEST(SelectionList, ShownPositionsAndRows) {
  Rows r({0, 1, 0, -1, 1});
  EXPECT_EQ(r.list.shownCount(), 3);
  // n-th shown row -> row index (0 when there is none)
  const int rowOf[][2] = {{0, 1}, {1, 3}, {2, 4}, {3, 0}, {-1, 0}};
  for (auto& c : rowOf) EXPECT_EQ(r.list.rowOfShown(c[0]), c[1]) << "shown row " << c[0];
  // row index -> position among the shown rows (clamped, not below 0)
  const int shownOf[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {9, 2}, {-3, 0}};
  for (auto& c : shownOf) EXPECT_EQ(r.list.shownIndexOf(c[0]), c[1]) << "row " << c[0];
  Rows empty({});
  EXPECT_EQ(empty.list.shownIndexOf(2), 0);
  EXPECT_EQ(empty.list.rowOfShown(0), 0);
}

TEST(SelectionList, StatesByCodeAndHidingTheCurrentRow) {
  Rows r({1, 1, 1, 1});
  r.rows[1].code = r.rows[3].code = 5;
  r.list.greyCode(5);
  EXPECT_EQ((std::vector<int>{r.rows[0].state, r.rows[1].state, r.rows[2].state, r.rows[3].state}),
            (std::vector<int>{1, -1, 1, -1}));
  const int32_t codes[] = {10, 12};
  r.list.greyCodes(codes, 2);
  r.list.showCodes(nullptr, 2);  // nothing for a null array
  r.list.showCodes(codes, 0);    // or no codes
  EXPECT_EQ(r.rows[0].state, -1);
  EXPECT_EQ(r.rows[2].state, -1);
  r.list.showAll();
  for (auto& row : r.rows) EXPECT_EQ(row.state, 1);

  r.list.current = 1;
  EXPECT_EQ(r.list.setRowState(1, 0), 1);
  EXPECT_EQ(r.list.current, 2);  // the hidden current row gave way to the next shown one
  EXPECT_EQ(r.list.setRowState(7, 0), 0);
  r.list.current = 3;
  r.list.setRowState(1, 1);  // showing a row leaves current alone
  EXPECT_EQ(r.list.current, 3);
}

int32_t evenCodesShown(const ViewSelectionListRow* row, geometry::Geometric*) { return row->code % 2 ? -1 : 1; }

TEST(SelectionList, UpdateStatesTellsWhetherAnyStateChanged) {
  Rows r({1, -1, 1});
  EXPECT_FALSE(r.list.updateStates(evenCodesShown, nullptr));  // codes 10, 11, 12 already so
  r.rows[2].state = 0;
  EXPECT_TRUE(r.list.updateStates(evenCodesShown, nullptr));
  EXPECT_EQ(r.rows[2].state, 1);
  EXPECT_FALSE(r.list.updateStates(nullptr, nullptr));
  Rows empty({});
  EXPECT_FALSE(empty.list.updateStates(evenCodesShown, nullptr));
}

TEST(SelectionList, WidthsGrowWithTheAddedNamesAndAreClampedForDisplay) {
  ViewSelectionListRow a("u", "L\x84ngsverschiebung", 1, 1, nullptr, nullptr);
  ViewSelectionListRow b("APx,APz,AM", nullptr, 2, 1, nullptr, nullptr);
  ViewSelectionListRow* both[] = {&a, &b};
  auto list = ViewSelectionList::fromRows("Konturen", nullptr, 20, 100, 50, both, 2);
  EXPECT_EQ(list.shortWidth, 10);
  EXPECT_EQ(list.longWidth, 17);
  EXPECT_EQ(list.rows.count(), 2);  // exactly the rows given

  ViewSelectionList copy("Kopie", nullptr, 20, 100, 50, list);
  ViewSelectionListRow c("w", "Durchbiegung", 3, 1, nullptr, nullptr);
  copy.appendRow(&c);
  EXPECT_EQ(copy.count, 3);
  EXPECT_EQ(list.count, 2);  // rows added to the copy are not shared
  EXPECT_EQ(copy.rows.count(), 22);  // grown by 20 when full

  ViewSelectionList none("Leer", nullptr, 20, 100, 50);
  none.appendList(list);
  EXPECT_EQ(none.shortWidth, 10);
  EXPECT_EQ(none.longWidth, 17);

  struct Case {
    int shortWidth, longWidth, flags, s, l, w;
  } cases[] = {
      {0, 0, 0, 1, 0, 1},                    // neither bit: short names, at least one column
      {25, 60, 0x3000, 20, 50, 73},          // both names, cut at 20 and 50
      {4, 12, 0x1000, 4, 12, 4},
      {4, 12, 0x2000, 4, 12, 12},
      {4, 12, 0x3001, 4, 12, 19},            // other bits do not count
  };
  for (const Case& k : cases) {
    const SelectionWidths w = selectionWidths(k.shortWidth, k.longWidth, k.flags);
    EXPECT_EQ((std::vector<int>{w.shortWidth, w.longWidth, w.lineWidth}), (std::vector<int>{k.s, k.l, k.w}))
        << "widths " << k.shortWidth << " " << k.longWidth << " flags " << k.flags;
  }
}

TEST(SelectionList, RowLinesCutTheNamesToTheirWidths) {
  const std::string longShort(25, 'k'), longLong(60, 'g');
  ViewSelectionListRow moment("M", "Moment", 1, 1, nullptr, nullptr);
  ViewSelectionListRow wide(longShort.c_str(), longLong.c_str(), 1, 1, nullptr, nullptr);
  ViewSelectionListRow nameless(nullptr, nullptr, 1, 1, nullptr, nullptr);
  struct Case {
    const ViewSelectionListRow* row;
    int flags, s, l;
    std::string expected;
  } cases[] = {
      {&moment, 0x3000, 3, 10, std::string("M   \x10 Moment")},  // columns S, S+1, S+2: blank, 0x10, blank
      {&moment, 0x1000, 3, 10, "M"},
      {&moment, 0x2000, 3, 4, "Mome"},
      {&moment, 0, 3, 10, "M"},  // neither bit: the short name
      {&wide, 0x3000, 20, 50, std::string(20, 'k') + " \x10 " + std::string(50, 'g')},
      {&nameless, 0x3000, 2, 5, "   \x10 "},
      {&nameless, 0x2000, 2, 5, ""},
  };
  for (const Case& c : cases) {
    char buffer[128];
    std::memset(buffer, '#', sizeof buffer);
    const int n = formatSelectionRow(c.row, c.flags, buffer, c.s, c.l);
    EXPECT_EQ(std::string(buffer), c.expected);
    EXPECT_EQ(n, int(c.expected.size()));
  }
}

// An object with a display name and title.
class Named : public geometry::Geometric {
  GEOMETRY_CLASS(Named, geometry::Geometric)
 public:
  Named() = default;
  Named(const char* name, const char* title) : name_(name), title_(title) {}
  explicit Named(std::istream& in) : Geometric(in) {}
  explicit Named(std::streambuf& in) : Geometric(in) {}
  int32_t topologicalDimension() const override { return 0; }
  const char* name() const override { return name_; }
  const char* title() const override { return title_; }

 private:
  const char* name_ = nullptr;
  const char* title_ = nullptr;
};
}  // namespace
GEOMETRY_REGISTER_CLASS(Named, 9160);
namespace {

ViewSelectionListRow* groupRow(geometry::Geometric* member, void*) {
  return rowFromGroup(member, &geometry::GeoGroup::desc);
}

TEST(SelectionList, ListsOfObjectsOwnTheirRowsAndTexts) {
  const std::string longName(45, 'n');
  Named beam("Stab 1", "Riegel"), column(longName.c_str(), nullptr);
  geometry::GeoGroup group;
  group.add(&beam);
  group.add(&column);
  geometry::Geometric* objects[] = {&beam, nullptr, &group, &column};
  ViewSelectionList* list = ViewSelectionList::fromGroups("Objekte", nullptr, 20, 100, 50, objects, 4);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count, 3);
  EXPECT_EQ(list->rows.count(), 20);
  const ViewSelectionListRow* first = list->row(0);
  EXPECT_STREQ(first->shortName, "Stab 1");
  EXPECT_STREQ(first->longName, "Riegel");
  EXPECT_EQ((std::vector<int>{first->state, first->code}), (std::vector<int>{1, COMP_NONE}));
  EXPECT_EQ(first->link, &beam);
  EXPECT_STREQ(list->row(1)->shortName, "");  // the group has no name
  EXPECT_EQ(list->row(2)->shortName, longName.substr(0, 39));  // read into 40 bytes
  EXPECT_STREQ(list->row(2)->longName, "");
  EXPECT_EQ(list->shortWidth, 39);
  ViewSelectionList::destroy(list);  // rows and texts freed (the sanitizer build checks)
  EXPECT_EQ(ViewSelectionList::fromGroups("Objekte", nullptr, 20, 100, 50, nullptr, 3), nullptr);
  EXPECT_EQ(ViewSelectionList::fromGroups("Objekte", nullptr, 20, 100, 50, objects, 0), nullptr);

  // Members in order; the maker skips all but groups.
  geometry::GeoGroup outer, inner;
  outer.add(&beam);
  outer.add(&inner);
  outer.add(&column);
  list = ViewSelectionList::fromChildren("Gruppen", nullptr, 20, 100, 50, &outer, groupRow, nullptr);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count, 1);
  EXPECT_EQ(list->row(0)->link, &inner);
  ViewSelectionList::destroy(list);
  EXPECT_EQ(ViewSelectionList::fromChildren("Gruppen", nullptr, 20, 100, 50, &outer, nullptr, nullptr), nullptr);

  // A list that does not own its rows is left alone.
  Rows fixed({1});
  ViewSelectionList::destroy(&fixed.list);
  ViewSelectionList::destroy(nullptr);
  EXPECT_EQ(fixed.list.count, 1);
}

class SelectionStringList : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Define_Prop_Sheet(20, 20, 400, 300, 1, 0, "Liste", 2, 0);
    handle = Add_Stringlist_to_PS(30, 50, 1, 0, 30, 10, 40, &picked);
    Fill_Stringlist_of_PS(handle, BLACK_CI, "alt");
  }
  void TearDown() override {
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (const auto& it : zw::find_control(handle)->items)
      out.push_back(it.separator ? "<sep>" : it.text + (it.colour == BLACK_CI ? "" : " (grey)"));
    return out;
  }
  int handle = 0;
  int picked = -1;
};

TEST_F(SelectionStringList, ShownRowsFillTheListAndCurrentMapsToItsPosition) {
  static const char otherDash[] = "-";  // the separator's text at another address
  ViewSelectionListRow rows[] = {
      {"u", "L\x84ngsverschiebung", 1, 1, nullptr, nullptr},
      {"v", "Querverschiebung", 2, 0, nullptr, nullptr},
      {STRING_LIST_SEPARATOR, nullptr, COMP_NONE, 1, nullptr, nullptr},
      {"w", "Durchbiegung", 3, -1, nullptr, nullptr},
      {otherDash, "Strich", 4, 1, nullptr, nullptr},
  };
  ViewSelectionList list("Deformationen", nullptr, 3, 100, 50);
  for (auto& r : rows) list.appendRow(&r);
  list.current = 1;  // hidden: the next shown row is shown as chosen
  int shown = -1;
  SelectionTexts texts = list.fillStringList(handle, &shown, SELECTION_SHORT_NAMES | SELECTION_LONG_NAMES);
  ASSERT_TRUE(texts);
  EXPECT_EQ(shown, 1);  // the separator, second of the shown rows
  // Short names of one column: blank, 0x10, blank in the columns 1 to 3.
  EXPECT_EQ(entries(), (std::vector<std::string>{"u \x10 L\x84ngsverschiebung", "<sep>", "w \x10 Durchbiegung (grey)",
                                                 "- \x10 Strich"}));
  EXPECT_EQ(zw::find_control(handle)->lines, 4);  // lines clamped to 5, then to the shown rows
  // The caller's block holds the formatted lines, W + 1 = 1 + 17 + 3 + 1
  // bytes apart (the separator takes none).
  EXPECT_STREQ(texts.get(), "u \x10 L\x84ngsverschiebung");
  EXPECT_STREQ(texts.get() + 2 * 22, "- \x10 Strich");

  list.current = 9;  // beyond the rows: the last row, then its position
  texts = list.fillStringList(handle, &shown, SELECTION_LONG_NAMES);
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(entries().front(), "L\x84ngsverschiebung");
}

TEST_F(SelectionStringList, AListOfHiddenRowsEmptiesTheStringList) {
  ViewSelectionListRow a("a", "A", 1, 0, nullptr, nullptr), b("b", "B", 2, 0, nullptr, nullptr);
  ViewSelectionListRow* rows[] = {&a, &b};
  auto list = ViewSelectionList::fromRows("Leer", nullptr, 20, 100, 50, rows, 2);
  list.current = 1;
  int shown = 5;
  EXPECT_EQ(list.fillStringList(handle, &shown, 0), nullptr);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(entries().empty());
}

}  // namespace
}  // namespace ui
