// The object tables of the checks: filling, existence, cleaning of explicit
// lists, and the selection dialog driven by script (click, rubber band over
// two columns, the three buttons, cancel and OK).
#include "stelvo/nachweise/check_objects.h"
#include "stelvo/nachweise_dialoge/object_selection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/window/message.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

int* List(std::vector<int> numbers) {
  int* list = static_cast<int*>(std::malloc(sizeof(int) * (numbers.size() + 1)));
  list[0] = static_cast<int>(numbers.size());
  for (size_t i = 0; i < numbers.size(); ++i) list[i + 1] = numbers[i];
  return list;
}

// The list's numbers (and frees it); empty for null.
std::vector<int> Numbers(int* list) {
  std::vector<int> out;
  if (list) out.assign(list + 1, list + 1 + list[0]);
  std::free(list);
  return out;
}

}  // namespace

TEST(ObjectTables, FillExistAndClean) {
  Init_Object_Table(3, 3);
  Add_Object_Table_Entry(3, 2, "  Stütze links  ");
  Add_Object_Table_Entry(3, 5, "Balken mit einem sehr langen Namen über dreißig Zeichen");
  Add_Object_Table_Entry(3, 7, "Riegel");
  Add_Object_Table_Entry(3, 9, "zu viel");  // beyond the capacity: dropped
  const Object_Table* t = Get_Object_Table(3);
  ASSERT_EQ(t->count, 3);
  EXPECT_STREQ(t->entries[0].label, "2: Stütze links");
  EXPECT_STREQ(t->entries[1].label, "5: Balken mit einem sehr lange");  // 30 characters
  EXPECT_GT(t->label_width, 0);

  struct Case {
    int number, kind, exists;
  } cases[] = {{2, 3, 1}, {7, 3, 1}, {9, 3, 0}, {2, 4, 0}, {2, 9, 0}, {2, -1, 0}};
  for (const Case& c : cases) EXPECT_EQ(Object_Exists(c.number, c.kind), c.exists) << c.number << "/" << c.kind;

  // 7, 2, 9 against 2, 5, 7: the table's order, 9 dropped, 2 listed twice once.
  EXPECT_EQ(Numbers(Clean_Object_Selection(List({7, 2, 9, 2}), 3)), (std::vector<int>{2, 7}));
  EXPECT_EQ(Clean_Object_Selection(List({9}), 3), nullptr);
  EXPECT_EQ(Clean_Object_Selection(List({2}), 4), nullptr);  // a kind never filled
  EXPECT_EQ(Clean_Object_Selection(List({2}), 12), nullptr);
  EXPECT_EQ(Clean_Object_Selection(nullptr, 3), nullptr);
  Init_Object_Table(3, 0);
  EXPECT_EQ(Object_Exists(2, 3), 0);
}

class ObjectDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Init_Object_Table(1, 30);
    for (int i = 0; i < 25; ++i) Add_Object_Table_Entry(1, 101 + i, ("Stab " + std::to_string(i + 1)).c_str());
  }
  void TearDown() override {
    Init_Object_Table(1, 0);
    zktest::close_headless_screen();
  }
  // Screen point inside the hit box of entry i (sheet centred, not scrolled):
  // area at (12, 72) in the 607 x 430 sheet, text 25 and base line 20 into
  // the area, columns label width + 30 apart, rows 16 apart.
  static std::string At(int i, int dx = 3, int dy = -4) {
    const int x0 = 430 - 303, y0 = 317 - 215;
    const int column = Get_Object_Table(1)->label_width + 30;
    const int x = x0 + 12 + 25 + (i / 20) * column + dx, y = y0 + 72 + 20 + (i % 20) * 16 + dy;
    return std::to_string(x) + " " + std::to_string(y);
  }
};

TEST_F(ObjectDialog, ClickBandButtonsAndOk) {
  const std::string shot = zktest::screenshot_path("nachweise", "object_selection.png");
  // Entries 3 and 21 chosen (numbers 104, 122). A click toggles entry 5; a
  // band from entry 0 to beyond entry 21, over two columns, toggles 0, 1, 20
  // and 21; inverting twice changes nothing.
  zktest::load_script("sheet \"Auswahl der Stäbe\"\n"
                      "click " + At(5) + "\n"
                      "press " + At(0, 10, -8) + "\n"
                      "move " + At(10, 10, 0) + "\n"
                      "move " + At(21, 10, -4) + "\n"
                      "release " + At(21, 10, -4) + "\n"
                      "button 5\nbutton 5\n"
                      "screenshot \"" + shot + "\"\n"
                      "button 1\n");
  EXPECT_EQ(Numbers(Edit_Object_Selection(1, "Stäbe", List({104, 122}))),
            (std::vector<int>{101, 102, 104, 106, 121}));
  EXPECT_GT(zktest::dark_pixels(shot), 0u);
}

TEST_F(ObjectDialog, CancelReturnsTheListPassedIn) {
  int* list = List({103});
  zktest::load_script("button 3\nbutton 2\n");
  EXPECT_EQ(Edit_Object_Selection(1, "Stäbe", list), list);
  EXPECT_EQ(Numbers(list), (std::vector<int>{103}));
  zktest::load_script("button 3\nbutton 1\n");
  EXPECT_EQ(Numbers(Edit_Object_Selection(1, "Stäbe", nullptr)).size(), 25u);
  zktest::load_script("button 4\nbutton 1\n");
  EXPECT_EQ(Edit_Object_Selection(1, "Stäbe", List({101})), nullptr);
}

TEST_F(ObjectDialog, NoObjectsOfTheKind) {
  zktest::load_script("answer ok \"Nachweisobjekte vom Typ\"\n");
  EXPECT_EQ(Edit_Object_Selection(2, "Knoten", List({1})), nullptr);
  EXPECT_EQ(zw::message_text(), "Es existieren aktuell keine\nNachweisobjekte vom Typ\nKnoten");
  EXPECT_EQ(Edit_Object_Selection(10, "Knoten", nullptr), nullptr);  // no box for a kind above 9
}
