// Record tables through the headless script: the row limit, deleting,
// duplicating and appending rows, clicks on empty space, sorting and filling
// a column from the column menu, and Up / Down carrying an edit to the
// neighbouring row.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/record_table.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/area_sheet.h"
#include "support/headless_screen.h"

namespace {

struct Layer {
  double a;
  double b;
};

// One row: number fields for a at (x + 60, y + 14) and b at (x + 160, y + 14).
void draw_row(int, int area, int x, int y, void* record) {
  auto* r = static_cast<Layer*>(record);
  Add_Float_to_View_Area(area, x + 60, y + 14, &r->a, "%6.2f", 4096, 0, nullptr);
  Add_Float_to_View_Area(area, x + 160, y + 14, &r->b, "%6.2f", 4096, 0, nullptr);
}

// A view area at screen (10, 40), 400 x 200 visible, with a vertical slider;
// the table's rows start at content y 40 (screen 80 before scrolling), 20
// pixels each, from x 10 to 380.
class RecordTableTest : public AreaSheetTest {
 protected:
  void SetUp() override {
    Open("Tabelle", 600, 400, 10, 40, 427, 240, 0, 1);
    table_ = Define_Record_Table(area_, 40, 10, 380, 20, sizeof(Layer), draw_row);
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    Free_Record_Tables_of_Area(area_);
    AreaSheetTest::TearDown();
  }
  void Rows(const std::vector<Layer>& rows) {
    Clear_Record_Table_Rows(table_);
    for (const Layer& r : rows) Append_Record_Table_Row(table_, &r);
  }
  void Rebuild() {
    Clear_Scrollable_View_Area(area_);
    Draw_Record_Table(table_);
    Update_Scrollable_View_Area(area_);
  }
  std::vector<double> Column(bool b = false) {
    std::vector<double> out;
    for (void* r = First_Record_Table_Row(table_); r; r = Next_Record_Table_Row(table_))
      out.push_back(b ? static_cast<Layer*>(r)->b : static_cast<Layer*>(r)->a);
    return out;
  }
  // Hot areas of the area whose target is the field.
  int HotAreasFor(void* const* target) {
    int n = 0;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      n += e->kind == VIEW_ELEM_HOT_AREA && e->data3 == target;
    return n;
  }
  int Event(const std::string& script) {
    Press(script);
    const int r = Handle_Record_Table_Event(table_);
    // Outside the table the click is left to the area (its release too).
    if (r == 0) GetQMUMessage(QMU_EV_LEFT_UP, nullptr);
    EXPECT_EQ(zw::peek_step(), nullptr) << script;
    return r;
  }
  int table_ = -1;
};

TEST_F(RecordTableTest, RowLimitGreysDuplicateAndRemovesAppendUntilADelete) {
  Record_Table* t = const_cast<Record_Table*>(Get_Record_Table(table_));
  Set_Record_Table_Option(table_, RECORD_TABLE_DELETE, 5, 2);
  Set_Record_Table_Option(table_, RECORD_TABLE_DUPLICATE, 25, 2);
  Set_Record_Table_Option(table_, RECORD_TABLE_APPEND, 5, 2);
  Set_Record_Table_Option(table_, RECORD_TABLE_ROW_NUMBERS, 300, 14);
  Set_Record_Table_Option(table_, 5, 1, 1);  // no such option
  const Layer blank = {9, 9};
  Set_Record_Table_Template(table_, &blank);
  Set_Record_Table_Max_Rows(table_, 3);
  Rows({{1, 10}, {2, 20}, {3, 30}});
  Rebuild();
  EXPECT_EQ(HotAreasFor(&t->row_to_delete), 3);
  EXPECT_EQ(HotAreasFor(&t->row_to_duplicate), 0);  // greyed
  EXPECT_EQ(HotAreasFor(&t->append_request), 0);    // no append row
  // The delete button of row 2: content (15, 62)-(29, 78), screen + (10, 40).
  EXPECT_EQ(Event(click(30, 110)), 2);
  EXPECT_EQ(Column(), (std::vector<double>{1, 3}));
  Rebuild();
  EXPECT_EQ(HotAreasFor(&t->row_to_duplicate), 2);
  EXPECT_EQ(HotAreasFor(&t->append_request), 1);
  // Duplicate row 1 (button at content x 35 .. 53): the copy follows it.
  EXPECT_EQ(Event(click(50, 90)), 2);
  EXPECT_EQ(Column(), (std::vector<double>{1, 1, 3}));
  Set_Record_Table_Max_Rows(table_, 0);
  Rebuild();
  // The append row below the three rows: content y 100 .. 115.
  EXPECT_EQ(Event(click(30, 150)), 2);
  EXPECT_EQ(Column(), (std::vector<double>{1, 1, 3, 9}));
  EXPECT_EQ(Record_Table_Row_Index(table_, First_Record_Table_Row(table_)), 1);
  EXPECT_EQ(Record_Table_Row_Index(table_, &blank), 0);
}

TEST_F(RecordTableTest, ClicksOnEmptySpaceAndBelowTheRows) {
  Rows({{1, 10}, {2, 20}});
  Rebuild();
  EXPECT_EQ(Event(click(350, 90)), 1);  // in the table, no element: handled
  EXPECT_EQ(Event(click(350, 150)), 0);  // below the rows
  EXPECT_EQ(Event(click(395, 90)), 0);   // right of the table
  EXPECT_EQ(Column(), (std::vector<double>{1, 2}));
}

TEST_F(RecordTableTest, ColumnMenuSortsWholeRecordsBothWays) {
  // Column button centred at content (70, 25): screen (80, 65).
  Add_Record_Table_Column(table_, 70, 25, 1, 3, "%6.2f", offsetof(Layer, a));
  Rows({{3, 30}, {1, 10}, {2, 20}});
  Rebuild();
  EXPECT_EQ(Event(click(80, 65) + "menu \"Spalte sortieren\" \"aufsteigend\"\n"), 1);
  EXPECT_EQ(Column(), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Column(true), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(Event(click(80, 65) + "menu \"Spalte sortieren\" \"absteigend\"\n"), 1);
  EXPECT_EQ(Column(), (std::vector<double>{3, 2, 1}));
  EXPECT_EQ(Column(true), (std::vector<double>{30, 20, 10}));
  EXPECT_EQ(Get_Record_Table(table_)->clicked_column, nullptr);
}

TEST_F(RecordTableTest, FillingTheWholeColumnAndARowRange) {
  Add_Record_Table_Column(table_, 70, 25, 1, 2, "%6.2f", offsetof(Layer, a));
  Rows({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}});
  Rebuild();
  const std::string shot = zktest::screenshot_path("record_table", "fill_dialog.png");
  // Controls of the dialog in order: the two alternatives, first and last
  // row, start value, increment.
  EXPECT_EQ(Event(click(80, 65) + "menu \"Spalte belegen\"\nset \"Zeilenausschnitt\" 1\nset 4 2\nset 5 3\n"
                  "set #5 10\nset #6 5\nscreenshot \"" + shot + "\"\nbutton 1\n"),
            1);
  EXPECT_EQ(Column(), (std::vector<double>{0, 10, 15, 0, 0}));
  EXPECT_EQ(Column(true), (std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Event(click(80, 65) + "menu \"Spalte belegen\"\nset #5 1\nset #6 2\nbutton 1\n"), 1);
  EXPECT_EQ(Column(), (std::vector<double>{1, 3, 5, 7, 9}));
  // The first row above the last raises the last; cancel keeps the column.
  EXPECT_EQ(Event(click(80, 65) + "menu \"Spalte belegen\"\nset \"Zeilenausschnitt\" 1\nset 4 4\nset #5 0\n"
                  "button 2\n"),
            1);
  EXPECT_EQ(Column(), (std::vector<double>{1, 3, 5, 7, 9}));
}

TEST_F(RecordTableTest, UpAndDownCarryTheEditToTheNeighbouringRow) {
  std::vector<Layer> rows;
  for (int i = 0; i < 15; ++i) rows.push_back({0, 0});
  Rows(rows);
  Rebuild();
  // Row k's field a stands at content y 40 + 20 (k - 1) + 14; from row 2
  // (screen 114) Up edits row 1 without scrolling.
  EXPECT_EQ(Event(click(90, 110) + "type \"5\"\nkey Up\ntype \"7\"\nkey Enter\n"), 1);
  EXPECT_EQ(Column()[1], 5);
  EXPECT_EQ(Column()[0], 7);
  // Scrolled by 100: row 5's field at screen 74; one row up lies within 9
  // pixels of the top, so the area scrolls up by a row first.
  Set_Scrollable_Area_PS(Get_View_Area(area_)->handle, 0, 100);
  EXPECT_EQ(Event(click(90, 70) + "type \"5\"\nkey Up\ntype \"4\"\nkey Enter\n"), 1);
  EXPECT_EQ(Column()[4], 5);
  EXPECT_EQ(Column()[3], 4);
  int x = -1, y = -1;
  Inquire_View_Area_Scroll(area_, &x, &y);
  EXPECT_EQ(y, 80);
  // Down from row 12 (screen 40 + 274 - 80 = 234, the last row wholly in
  // view): the next point 226 + 20 lies below 40 + 200 - 20 + 10, so the
  // area scrolls down by a row before row 13 is edited.
  EXPECT_EQ(Event(click(90, 230) + "type \"1\"\nkey Down\ntype \"2\"\nkey Enter\n"), 1);
  EXPECT_EQ(Column()[11], 1);
  EXPECT_EQ(Column()[12], 2);
  Inquire_View_Area_Scroll(area_, &x, &y);
  EXPECT_EQ(y, 100);
}

TEST(RecordTables, SlotsAndIteration) {
  int tables[MAX_RECORD_TABLES];
  for (int& t : tables) t = Define_Record_Table(0, 0, 0, 100, 20, sizeof(Layer), draw_row);
  EXPECT_EQ(Define_Record_Table(0, 0, 0, 100, 20, sizeof(Layer), draw_row), -1);
  Free_Record_Tables_of_Area(0);
  EXPECT_EQ(Get_Record_Table(tables[0]), nullptr);
  const int t = Define_Record_Table(1, 40, 10, 110, 20, sizeof(Layer), draw_row);
  EXPECT_EQ(First_Record_Table_Row(t), nullptr);
  Add_Record_Table_Column(t, 50, 20, 1, 1, nullptr, 0);
  EXPECT_STREQ(Get_Record_Table(t)->first_column->format, "%14.8f");
  Move_Record_Table(t, 60, 30);
  EXPECT_EQ(Get_Record_Table(t)->right, 130);
  EXPECT_EQ(Get_Record_Table(t)->first_column->x, 70);
  EXPECT_EQ(Get_Record_Table(t)->first_column->y, 40);
  EXPECT_EQ(Count_Record_Table_Rows(-1), 0);
  Free_Record_Table(t);
}

}  // namespace
