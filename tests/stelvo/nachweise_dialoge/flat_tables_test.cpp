// The flat load tables: filling, refusals, labels and widths, and the group
// codes that finishing gives folders and load cases.
#include "stelvo/nachweise/flat_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "stelvo/screens/screen_helpers.h"
#include "support/headless_screen.h"

namespace {

// Measures with the font argument the expected list widths are based on, so that the tests compare
// against measured text and not against fixed pixel numbers.
int List_Width(const char* text) { return Text_Pixel_Width_Font(text, 4096); }

class FlatTables : public ::testing::Test {
 protected:
  // The tables measure their labels while they are being filled, so a screen has to be open before
  // the first entry is added.
  void SetUp() override { zktest::open_headless_screen(); }
  // The tables are global; giving them size 0 empties them, so that no entries reach the next
  // test. This happens while the screen is still open.
  void TearDown() override {
    Init_Flat_Einwirkungen(0);
    Init_Flat_Lastfallordner(0);
    Init_Flat_Lastfaelle(0);
    Init_Flat_Imperfektionen(0);
    zktest::close_headless_screen();
  }
};

}  // namespace

TEST_F(FlatTables, EmptyLoadStructure) {
  Init_Flat_Einwirkungen(0);
  Init_Flat_Lastfallordner(0);
  Init_Flat_Lastfaelle(0);
  Init_Flat_Imperfektionen(0);
  // Capacity is fixed by the Init call, and adding never enlarges a table.
  Add_Flat_Einwirkung(1, "G", 1, 0, 0, 0, 0);  // no room: dropped
  Finish_Flat_Load_Tables();
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  EXPECT_EQ(t->n_actions + t->n_folders + t->n_cases + t->n_imperfections, 0);
  EXPECT_EQ(t->actions, nullptr);
  EXPECT_EQ(t->folders, nullptr);
  EXPECT_EQ(t->cases, nullptr);
  EXPECT_EQ(t->imperfections, nullptr);
  // With no group given out the highest one stands at 10, the value below the first running code
  // 11.
  EXPECT_EQ(t->highest_group, 10);
  EXPECT_EQ(Find_Flat_Einwirkung(1), nullptr);
  EXPECT_EQ(Find_Flat_Lastfall(1), nullptr);
  EXPECT_EQ(Find_Flat_Imperfektion(1), nullptr);
}

// Folders (type code, parent's running index or -1) and load cases (number,
// group argument); the codes after finishing were worked out by hand from
// the numbering rule: running codes from 11 for type 1 and the load-case
// kinds 110, 111, 115, 118, 119, 120, 121, in folder order.
TEST_F(FlatTables, GroupCodesOfFoldersAndLoadCases) {
  struct Folder {
    int type, parent;
  };
  // The group argument of a load case is read by its sign: -k puts it into the folder with running
  // index k - 1, 0 means no group, and a positive number is a group of its own outside folders
  // that finishing leaves as it is.
  struct Case {
    const char* name;
    std::vector<Folder> folders;
    std::vector<int> groups;              // group argument per load case (numbers 1, 2, ...)
    std::vector<int> case_codes;          // load cases' group codes afterwards
    std::vector<int> folder_codes;        // folders' group codes afterwards
    std::vector<int> folder_parent_after; // folders' parent index afterwards
    int highest;
  } cases[] = {
      {"alternative, alternative, additive", {{1, -1}, {1, -1}, {0, -1}}, {-1, -2, -3}, {11, 12, 0}, {0, 0, 0},
       {0, 0, 0}, 12},
      {"bridge codes with and without a group",
       {{112, -1}, {110, -1}, {122, -1}, {111, -1}, {123, -1}, {115, -1}, {124, -1}, {118, -1}, {125, -1},
        {119, -1}, {120, -1}, {121, -1}, {101, -1}},
       {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13},
       {0, 11, 0, 12, 0, 13, 0, 14, 0, 15, 16, 17, 0}, std::vector<int>(13, 0), std::vector<int>(13, 0), 17},
      {"alternative groups outside folders", {}, {3, 0, 10}, {3, 0, 10}, {}, {}, 10},
      {"sub-folders of an alternative folder", {{1, -1}, {1, 0}, {0, 0}}, {-2, -3, -1, 5},
       {12, 0, 11, 5}, {0, 11, 11}, {0, 11, 11}, 12},
      {"a parent index that names no folder", {{1, 7}}, {-1, -4}, {11, 0}, {0}, {0}, 11},
  };
  // In the sub-folder row, folders 0 and 1 have type 1 and get the running codes 11 and 12. Load
  // case 1 with -2 lies in folder 1 and gets 12, case 2 in the plain folder 2 gets 0, case 3 gets
  // 11 and case 4 keeps its 5. A folder's own group_code is that of its parent, so folders 1 and 2
  // both hold 11.
  for (const Case& c : cases) {
    Init_Flat_Einwirkungen(1);
    // The folders and load cases below all refer to action index 0, so one action must exist
    // before they are added.
    Add_Flat_Einwirkung(1, "Verkehr", 2, 0, 0, 0, 0);
    Init_Flat_Lastfallordner(static_cast<int>(c.folders.size()));
    for (size_t i = 0; i < c.folders.size(); ++i)
      Add_Flat_Lastfallordner("Ordner", 0, c.folders[i].parent, c.folders[i].type, static_cast<int>(i));
    Init_Flat_Lastfaelle(static_cast<int>(c.groups.size()));
    for (size_t i = 0; i < c.groups.size(); ++i) Add_Flat_Lastfall(static_cast<int>(i + 1), "LF", 0, c.groups[i]);
    Init_Flat_Imperfektionen(0);
    // The group codes are only settled here, once folders and load cases are complete.
    Finish_Flat_Load_Tables();
    const Flat_Load_Tables* t = Get_Flat_Load_Tables();
    // Asserted so that the loops below do not index past the end of the table.
    ASSERT_EQ(t->n_cases, static_cast<int>(c.case_codes.size())) << c.name;
    for (size_t i = 0; i < c.case_codes.size(); ++i)
      EXPECT_EQ(t->cases[i].group_code, c.case_codes[i]) << c.name << ": load case " << i + 1;
    ASSERT_EQ(t->n_folders, static_cast<int>(c.folder_codes.size())) << c.name;
    for (size_t i = 0; i < c.folder_codes.size(); ++i) {
      EXPECT_EQ(t->folders[i].group_code, c.folder_codes[i]) << c.name << ": folder " << i;
      // Finishing overwrites parent_index with the parent's group code, so it no longer works as
      // an index afterwards: folder 1 goes in with parent 0 and comes out with 11. A parent that
      // does not exist, such as 7, becomes 0.
      EXPECT_EQ(t->folders[i].parent_index, c.folder_parent_after[i]) << c.name << ": folder " << i;
    }
    EXPECT_EQ(t->highest_group, c.highest) << c.name;
  }
}

// Tables are filled in the order of their links: folders name an action by index, load cases name
// an action and a folder. Refused entries take up no place, so the table position and the number
// given by the caller can differ.
TEST_F(FlatTables, EntriesLinksAndRefusals) {
  Init_Flat_Einwirkungen(3);
  Add_Flat_Einwirkung(5, "  Eigengewicht  ", 1, 0, 0, 0, 0);
  Add_Flat_Einwirkung(6, "Schnee", 2, 6, 1, 3, 1);
  Add_Flat_Einwirkung(7, "Anprall", 99, 10, 0, 4, 0);
  Add_Flat_Einwirkung(8, "zu viel", 2, 0, 0, 0, 0);  // full
  Init_Flat_Lastfallordner(3);
  Add_Flat_Lastfallordner("A", -1, -1, 0, 0);  // no action: refused
  Add_Flat_Lastfallordner("B", 3, -1, 0, 0);   // beyond the action table: refused
  // Lands at position 0, since both entries before it were refused, but keeps its own running
  // index 4.
  Add_Flat_Lastfallordner("  Wind  ", 1, -1, 1, 4);
  Init_Flat_Lastfaelle(3);
  Add_Flat_Lastfall(11, "x", 5, 0);   // refused
  // The group -5 points to running index 4, the folder "Wind", although that one stands at
  // position 0. The search goes by own_index and not by position.
  Add_Flat_Lastfall(12, "Schnee links", 1, -5);
  // A repeated number is not refused; both entries stay in the table and a lookup returns the
  // first.
  Add_Flat_Lastfall(12, "doppelt", 2, 0);
  Init_Flat_Imperfektionen(1);
  Add_Flat_Imperfektion(7, " Schiefstellung ");
  Add_Flat_Imperfektion(8, "zu viel");
  Finish_Flat_Load_Tables();

  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  ASSERT_EQ(t->n_actions, 3);
  // Of the kinds 1, 2 and 99, two are counted as variable.
  EXPECT_EQ(t->n_variable, 2);
  const FlatEinwirkung& s = t->actions[1];
  EXPECT_EQ(s.index, 1);
  EXPECT_STREQ(s.label, "6: Schnee");
  EXPECT_EQ(s.kind, 2);
  EXPECT_EQ(s.category, 6);
  EXPECT_EQ(s.code_a, 1);
  EXPECT_EQ(s.duration, 3);
  EXPECT_EQ(s.code_b, 1);
  EXPECT_STREQ(t->actions[0].label, "5: Eigengewicht");
  EXPECT_EQ(Find_Flat_Einwirkung(7), &t->actions[2]);

  ASSERT_EQ(t->n_folders, 1);
  EXPECT_STREQ(t->folders[0].label, "Wind");
  EXPECT_EQ(t->folders[0].action, &t->actions[1]);
  EXPECT_EQ(t->folders[0].own_index, 4);

  ASSERT_EQ(t->n_cases, 2);
  const FlatLastfall& l = t->cases[0];
  EXPECT_EQ(l.folder, &t->folders[0]);  // folder with running number 5
  EXPECT_EQ(l.action, &t->actions[1]);
  EXPECT_EQ(l.unfavourable, 1);
  EXPECT_EQ(l.selected, 0);
  // "Wind" is of type 1 and the first to receive a running code, so its load case gets 11.
  EXPECT_EQ(l.group_code, 11);
  EXPECT_EQ(Find_Flat_Lastfall(12), &t->cases[0]);  // the first of two

  ASSERT_EQ(t->n_imperfections, 1);
  // The label shows the number with a minus sign, while the lookup takes the plain 7.
  EXPECT_STREQ(t->imperfections[0].label, "-7: Schiefstellung");
  EXPECT_EQ(Find_Flat_Imperfektion(7), &t->imperfections[0]);
  EXPECT_EQ(Find_Flat_Imperfektion(8), nullptr);
}

TEST_F(FlatTables, LabelsAndWidths) {
  const char* forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
  ASSERT_EQ(std::strlen(forty), 40u);
  Init_Flat_Einwirkungen(2);
  Add_Flat_Einwirkung(1, forty, 1, 0, 0, 0, 0);
  Add_Flat_Einwirkung(2, "G", 1, 0, 0, 0, 0);
  Init_Flat_Lastfallordner(1);
  Add_Flat_Lastfallordner(forty, 0, -1, 0, 0);
  Init_Flat_Lastfaelle(1);
  Add_Flat_Lastfall(1, "i", 0, 0);
  Init_Flat_Imperfektionen(3);
  // The pointer is taken before the imperfections are added and still shows the later counts and
  // widths, so the tables are filled in place.
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  // A narrow load case: the heading of the imperfections decides the width.
  EXPECT_EQ(t->case_width, List_Width("Imperfektionen"));
  Add_Flat_Imperfektion(1, forty);
  Add_Flat_Imperfektion(2, "b");
  Add_Flat_Imperfektion(3, "c");
  Add_Flat_Imperfektion(4, "d");  // room for exactly three
  EXPECT_EQ(t->n_imperfections, 3);
  EXPECT_EQ(t->cap_imperfections, 3);

  // The number in front counts towards the 30 characters: "1: " leaves 27 letters of the name,
  // "-1: " only 26. Folder labels carry no number and are cut at 31.
  const std::string head = "1: ABCDEFGHIJKLMNOPQRSTUVWXYZa";  // 30 characters
  EXPECT_EQ(std::string(t->actions[0].label), head.substr(0, 30));
  EXPECT_EQ(std::strlen(t->folders[0].label), 31u);
  EXPECT_EQ(std::string(t->folders[0].label), std::string(forty, 31));
  EXPECT_EQ(std::string(t->imperfections[0].label), "-1: ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // Widths are taken from the shortened labels, not from the full names, and the widest entry
  // decides.
  EXPECT_EQ(t->action_width, List_Width(t->actions[0].label));
  EXPECT_EQ(t->folder_width, List_Width(t->folders[0].label));
  EXPECT_EQ(t->case_width, List_Width(t->imperfections[0].label));
}

// Names exist from 101 to 127; one step outside at either end gives null, so a caller has to check
// before using the text.
TEST(ActionTypeNames, BridgeFolderTypes) {
  EXPECT_STREQ(Action_Type_Name(101), "Eigengewicht G1");
  EXPECT_STREQ(Action_Type_Name(119), "alternative Erdbebenlast");
  EXPECT_STREQ(Action_Type_Name(127), "externe Vorspannung");
  EXPECT_EQ(Action_Type_Name(100), nullptr);
  EXPECT_EQ(Action_Type_Name(128), nullptr);
}
