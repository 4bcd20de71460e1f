// The seven selection lists of the display kinds: their names, their
// placement numbers and the one "<keine Darstellung>" row they share.
#include "kestravo/view/module_lists.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kestravo/ui/selection_list.h"

namespace {

TEST(ModuleLists, SevenNamedListsShareTheNoneRow) {
  // Position matters here: entry i is the name expected of list i. Names repeat at 0 and 1 and at
  // 5 and 6, so a name alone does not identify a list.
  const char* const names[view::moduleListCount] = {"Deformationen", "Deformationen", "Vektoren",    "Zahlenwerte",
                                                    "Tabellen",      "Liniengrafik",  "Liniengrafik"};
  ui::ViewSelectionListRow* none = view::moduleDefaultRow();
  ASSERT_NE(none, nullptr);
  EXPECT_STREQ(none->shortName, "<kein>");
  EXPECT_STREQ(none->longName, "<keine Darstellung>");
  EXPECT_EQ(none->code, ui::COMP_NONE);
  EXPECT_EQ(none->state, 1);
  for (int i = 0; i < view::moduleListCount; ++i) {
    const ui::ViewSelectionList* list = view::moduleSelectionList(i);
    ASSERT_NE(list, nullptr) << i;
    EXPECT_STREQ(list->name, names[i]) << i;
    EXPECT_EQ(list->lines, 20);
    EXPECT_EQ(list->x, 100);
    EXPECT_EQ(list->y, 50);
    ASSERT_EQ(list->count, 1) << i;
    // Compares addresses, so an equal copy of the row would fail; a change to the row's state or
    // code therefore shows in every list.
    EXPECT_EQ(list->row(0), none) << i;
    EXPECT_EQ(list->currentRow(), none) << i;
    // The width is the character count of the row's long name, here 19.
    EXPECT_EQ(list->longWidth, int32_t(std::strlen("<keine Darstellung>")));
    for (int j = 0; j < i; ++j) EXPECT_NE(view::moduleSelectionList(j), list);
  }
  // Indices just outside 0 to 6 give null.
  EXPECT_EQ(view::moduleSelectionList(-1), nullptr);
  EXPECT_EQ(view::moduleSelectionList(view::moduleListCount), nullptr);
  // The std::string makes this compare text, not pointers; only index 3 bears that name.
  EXPECT_EQ(view::moduleSelectionList(view::moduleListNumbers)->name, std::string("Zahlenwerte"));
}

}  // namespace
