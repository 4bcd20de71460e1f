// Search bars, edit fields and information-text boxes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/widgets/oli_table.h"
#include "platform/widgets/searchbar.h"

namespace {

// The reader takes a FILE*, so the text goes through a temporary file, rewound so that reading
// starts at its first byte. The caller gets the table, or null when the block is refused.
OLITable* table_of(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  OLITable* t = readOLITableFromFILE(f);
  std::fclose(f);
  return t;
}

TEST(SearchBar, SearchesForwardAndBackwardFromTheLastHit) {
  OLITable* view = newEmptyOLITable();
  view->y0 = 0;
  view->y1 = 4 + 5 * OLI_TABLE_ROW_HEIGHT;  // header line, three body rows, scroll bar
  std::string block = "#SHOWTABLE\n0 0 0\n1 0 -1 -1\n Nr  Wert\n";
  // Rows 4, 8 and 12 carry the word. Body rows count from 0, so the hits below are 3, 7 and 11,
  // and twelve rows for three places force scrolling.
  for (int i = 1; i <= 12; ++i) block += " " + std::to_string(i) + (i % 4 == 0 ? "  Treffer\n" : "  -\n");
  block += "#END_OF_TEXT\n";
  ASSERT_EQ(assignOLITable(view, table_of(block)), 1);
  ASSERT_EQ(OLITableBodyRowsShown(view), 3);

  EditList* field = newEditList(15, 10);
  EXPECT_EQ(selectOLITableString(field, view, 2), 0);  // empty text
  // The rows hold "Treffer" with a capital, so a hit on this text also shows that case is ignored.
  setEditListText(field, "treffer");
  EXPECT_EQ(selectOLITableString(field, view, 2), 1);
  EXPECT_EQ(view->mark_row, 3);
  EXPECT_EQ(selectOLITableString(field, view, 2), 1);
  EXPECT_EQ(view->mark_row, 7);
  EXPECT_GE(7, view->scroll[0]);
  EXPECT_LT(7, view->scroll[0] + 3);  // scrolled into the three shown rows
  EXPECT_EQ(selectOLITableString(field, view, 2), 1);
  EXPECT_EQ(view->mark_row, 11);
  EXPECT_EQ(selectOLITableString(field, view, 2), 0);  // no further hit: the mark stays
  EXPECT_EQ(view->mark_row, 11);
  // The row already marked does not count as a hit: from 11 the search goes back to 7.
  EXPECT_EQ(selectOLITableString(field, view, 0), 1);  // backwards
  EXPECT_EQ(view->mark_row, 7);
  ASSERT_EQ(field->history.size(), 1u);  // searched texts are remembered once
  EXPECT_EQ(field->history[0], "treffer");
  deleteOLITable(view);
  deleteEditList(field);
}

TEST(SearchBar, ControlsIdsAndKeys) {
  EditList* field = newEditList(15, 2);
  SearchButtons* bar = newSearchButtons(field, 15, 10);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(newSearchButtons(nullptr, 15, 10), nullptr);
  SearchButtonsInfo info;
  info.options = 36;
  info.x = 10;
  info.y = 40;
  info.help_key = "QTV:Tabellen";
  info.first_id = 21;
  SearchButtonsOut out;
  // The bar numbers its controls upwards from first_id: 21 with seven ids gives 21 to 27, so 20
  // and 28 yield -1 below.
  ASSERT_EQ(getSearchButtonsInfo(bar, &info, &out), 1);
  EXPECT_EQ(out.ids, 7);
  EXPECT_GT(out.height, 0);
  EXPECT_EQ(getSearchButtonsButton(bar), 21);
  EXPECT_EQ(getSearchButtonsButton(bar, 27), 27);
  EXPECT_EQ(getSearchButtonsButton(bar, 28), -1);
  EXPECT_EQ(getSearchButtonsButton(bar, 20), -1);
  // Each control's rectangle hits that control, also after the sheet moved.
  for (int move = 0; move < 2; ++move) {
    // The rectangle and the hit test must apply the same displacement, otherwise the midpoints of
    // the second round would no longer agree.
    bar->dx = bar->dy = move * 25;
    for (int k = 0; k < SEARCH_CONTROLS; ++k) {
      int x0, y0, x1, y1;
      ASSERT_TRUE(SearchButtonsRect(bar, k, &x0, &y0, &x1, &y1));
      EXPECT_EQ(SearchButtonsHit(bar, (x0 + x1) / 2, (y0 + y1) / 2), k);
    }
  }
  EXPECT_EQ(SearchButtonsHit(bar, 0, 0), -1);
  setSearchButtonsFont(bar, 1);
  EXPECT_EQ(getSearchButtonsFont(bar), 1);

  // Traced: "abc", 331 steps left before c, 8 deletes b, X goes in to give "aXc", 335 jumps to the
  // end, and d follows.
  for (int key : std::vector<int>{'a', 'b', 'c', 331, 8, 'X', 335, 'd'}) EXPECT_EQ(EditListKey(field, key), 1);
  EXPECT_STREQ(getEditListText(field), "aXcd");
  EXPECT_EQ(EditListKey(field, 999), 0);
  rememberEditListText(field);
  setEditListText(field, "zwei");
  rememberEditListText(field);
  setEditListText(field, "drei");
  rememberEditListText(field);
  // Newest comes first; "aXcd", remembered earliest, was pushed out by the third text.
  EXPECT_EQ(field->history, (std::vector<std::string>{"drei", "zwei"}));  // capacity 2
  // From "drei", the newest entry, this key steps to the next older one.
  EditListKey(field, 336);
  EXPECT_STREQ(getEditListText(field), "zwei");
  SearchButtonsNotFoundMessage(bar);
  EXPECT_EQ(bar->message, "\"zwei\" nicht gefunden");
  // The bar only refers to the field, which is therefore deleted separately and after it.
  deleteSearchButtons(bar);
  deleteEditList(field);
}

TEST(InfoText, RowsAtLevelsAreAddedAndTruncated) {
  InfoText* box = newEmptyInfoText();
  // The literals are split because b and B are hex digits and would otherwise be read as part of
  // the escape before them.
  EXPECT_EQ(addInfoTextRow(box, "\xCE" "b\xDA" "BERSCHRIFT\xCE" "r", 0), 1);
  // The result is the box's new row total, not the number added: 1 + 2 = 3. The final line end
  // opens no further row.
  EXPECT_EQ(addInfoText(box, "Zeile 1\nZeile 2\n", 1), 3);
  EXPECT_EQ(addInfoText(box, "", 1), 4);  // an empty text is one empty row
  EXPECT_EQ(box->rows[2].text, "Zeile 2");
  EXPECT_EQ(box->rows[2].level, 1);
  truncateInfoTextRows(box, 1);
  EXPECT_EQ(box->rows.size(), 1u);
  EXPECT_EQ(addInfoTextRow(nullptr, "x", 0), 0);
  deleteInfoText(box);
}

}  // namespace
