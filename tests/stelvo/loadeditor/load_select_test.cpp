// Selection lists of actions and load cases, the positions between objects
// and lists, and the question on an inadmissible load case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/loadeditor/load_list_sheet.h"
#include "stelvo/qmulib/ptrarr.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_select.h"
#include "support/headless_screen.h"

namespace {

// Actions: 1 with load cases 11 and 12 (no name); 3 without load cases; an
// imperfection action with the imperfection 2; a missing entry; 4 with a
// name longer than an entry.
struct Model {
  // The initializers run in declaration order, so the list must stay the first member: every later
  // one is created inside it or inside one of its actions.
  Einwirkungsgruppe* list = Create_Einwirkungsgruppe();
  Einwirkung* a1 = New_Einwirkung(list, 0, 1, 0, 1, 1, "Eigengewicht", 0, nullptr);
  Einwirkung* a3 = New_Einwirkung(list, 1, 2, 0, 3, 3, "Leer", 0, nullptr);
  Einwirkung* imp = New_Einwirkung(list, 1, 6, 0, 9, 9, "Imperfektionen", 0, nullptr);
  // Has no initializer here because the missing entry must be in the list before it. The
  // constructor body thereby gives a1, a3, imp, the null entry and a4 the positions 0 to 4, on
  // which the expected positions in the tests rest.
  Einwirkung* a4;
  Lastfall* lf11 = New_Lastfall(a1, 98, 11, 11, "LF11", 0, nullptr, nullptr);
  Lastfall* lf12 = New_Lastfall(a1, 98, 12, 12, "", 0, nullptr, nullptr);
  // The key 50002 is expected to appear as 2 in the entry text "2: Schief".
  Lastfall* schief = New_Lastfall(imp, 1, 50002, 50002, "Schief", 0, nullptr, nullptr);
  Model() {
    imp->flags |= EINWIRKUNG_IMPERFECTION;
    Ptr_Array_Insert(&list->einwirkungen, list->einwirkungen.count, nullptr);
    a4 = New_Einwirkung(list, 1, 2, 0, 4, 4, "Wind aus Westen auf die Stirnwand", 0, nullptr);
  }
  ~Model() {
    // Position 3 is the null entry; it is taken out first, so the list holds just real actions
    // when it is released.
    Ptr_Array_Remove(&list->einwirkungen, 3);
    Free_Einwirkungsgruppe(list);
  }
};

// Folds the red mark into the text, so one comparison checks wording, order and colour together.
std::vector<std::string> Texts(const std::vector<Select_Entry>& entries) {
  std::vector<std::string> out;
  for (const Select_Entry& e : entries) out.push_back(e.text + (e.red ? " (red)" : ""));
  return out;
}

TEST(LoadSelect, ActionEntriesUnderEveryFlag) {
  Model m;
  struct Case {
    int flags;
    const Einwirkung* current;
    int position;
    std::vector<std::string> texts;
  } cases[] = {
      // Red: an action without load cases (3 and 4) and the missing entry.
      {3, m.a3, 1, {"1: Eigengewicht", "3: Leer (red)", "Imperfektionen", "????? (red)",
                    "4: Wind aus Westen auf die St (red)"}},
      {1, m.a4, 4, {"1", "3 (red)", "?????", "????? (red)", "4 (red)"}},
      {2, nullptr, 0, {"Eigengewicht", "Leer (red)", "Imperfektionen", "????? (red)",
                       "Wind aus Westen auf die Stirn (red)"}},
      {0, m.imp, 2, {"?????", "????? (red)", "?????", "????? (red)", "????? (red)"}},
      // The filters leave objects out but not their places in the position.
      {3 | SELECT_NO_IMPERFECTIONS, m.a4, 4, {"1: Eigengewicht", "3: Leer (red)", "????? (red)",
                                               "4: Wind aus Westen auf die St (red)"}},
      {3 | SELECT_ONLY_IMPERFECTIONS, m.imp, 2, {"Imperfektionen", "????? (red)"}},
  };
  for (const Case& c : cases) {
    std::vector<Select_Entry> entries;
    EXPECT_EQ(Build_Einwirkung_Entries(m.list, c.current, c.flags, &entries), c.position) << c.flags;
    EXPECT_EQ(Texts(entries), c.texts) << c.flags;
  }
}

TEST(LoadSelect, LoadCaseEntriesShowImperfectionNumbers) {
  Model m;
  std::vector<Select_Entry> entries;
  EXPECT_EQ(Build_Lastfall_Entries(m.a1, m.lf12, 3, &entries), 1);
  EXPECT_EQ(Texts(entries), (std::vector<std::string>{"11: LF11", "12: "}));
  // Emptied between calls, so each comparison sees the entries of one call alone.
  entries.clear();
  EXPECT_EQ(Build_Lastfall_Entries(m.imp, m.schief, 3, &entries), 0);
  EXPECT_EQ(Texts(entries), (std::vector<std::string>{"2: Schief"}));
  entries.clear();
  EXPECT_EQ(Build_Lastfall_Entries(m.imp, m.lf11, 1 | SELECT_NO_IMPERFECTIONS, &entries), 0);  // not its action
  EXPECT_TRUE(entries.empty());
}

// Here the positions count just what the filter lets through, unlike the value returned when
// entries are built. Without imperfections a4 moves from 4 to 3, and the missing entry still takes
// a place: a1 0, a3 1, missing 2, a4 3. An action the filter drops gives -1.
TEST(LoadSelect, PositionsBothWaysUnderTheFilters) {
  Model m;
  struct Case {
    const Einwirkung* action;
    int flags, position;
  } cases[] = {
      {m.a1, 0, 0}, {m.a4, 0, 4}, {m.imp, 0, 2},
      {m.a4, SELECT_NO_IMPERFECTIONS, 3}, {m.imp, SELECT_NO_IMPERFECTIONS, -1},
      {m.imp, SELECT_ONLY_IMPERFECTIONS, 0}, {m.a1, SELECT_ONLY_IMPERFECTIONS, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Einwirkung_List_Position(m.list, c.action, c.flags), c.position) << c.flags;
    // A position of -1 names no object, so the way back is tried just for actions that were found.
    if (c.position >= 0) {
      EXPECT_EQ(Einwirkung_At_List_Position(c.position, m.list, c.flags), c.action);
    }
  }
  EXPECT_EQ(Einwirkung_At_List_Position(3, m.list, 0), nullptr);  // the missing entry
  // The list has five places, 0 to 4, so 5 is the first position past its end.
  EXPECT_EQ(Einwirkung_At_List_Position(5, m.list, 0), nullptr);
  EXPECT_EQ(Lastfall_List_Position(m.a1, m.lf12, 0), 1);
  EXPECT_EQ(Lastfall_At_List_Position(1, m.a1, 0), m.lf12);
  EXPECT_EQ(Lastfall_List_Position(m.imp, m.schief, SELECT_NO_IMPERFECTIONS), -1);
  EXPECT_EQ(Lastfall_At_List_Position(0, m.imp, SELECT_ONLY_IMPERFECTIONS), m.schief);
  EXPECT_EQ(Lastfall_At_List_Position(-1, m.a1, 0), nullptr);
}

TEST(LoadSelect, FillsASheetListAndAsksAboutInadmissibleLoadCases) {
  zktest::open_headless_screen();
  Model m;
  Define_Prop_Sheet(100, 100, 400, 300, 0, 0, "Einwirkungen", 5, 0);
  // Starts outside the list, so finding a3 later proves that the sheet stored the choice here.
  int pick = -1;
  const int list = Add_Stringlist_to_PS(110, 130, 1, 17, 30, 6, 20, &pick);
  Fill_Stringlist_of_PS(list, 0, "alt");  // the list is emptied first
  // The result is a4's place in the unfiltered list, although only four entries are shown.
  EXPECT_EQ(Fill_Einwirkung_List(list, m.list, m.a4, 3 | SELECT_NO_IMPERFECTIONS), 4);
  Activate_Prop_Sheet();
  zktest::load_script("set 17 \"3: Leer\"\n");
  EXPECT_EQ(Quick_Edit_Prop_Sheet(list), 1);
  // The lookup needs the same filter as the filling, or the picked position would be counted over
  // other objects.
  EXPECT_EQ(Einwirkung_At_List_Position(pick, m.list, 3 | SELECT_NO_IMPERFECTIONS), m.a3);
  EXPECT_TRUE(zw::save_screenshot(zktest::screenshot_path("zelkextr", "einwirkung_liste.png")));
  EXPECT_EQ(Fill_Lastfall_List(list, m.a1, m.lf12, 3), 1);
  // lf12 has no name, so its entry ends with the blank after the colon.
  zktest::load_script("set 17 \"12: \"\n");
  EXPECT_EQ(Quick_Edit_Prop_Sheet(list), 1);
  Undefine_Prop_Sheet();

  const int yes = 1, no = 0;
  EXPECT_EQ(Ask_Unzulaessiger_Lastfall(&yes, &yes), 1);  // no question
  zktest::load_script("answer yes \"Unzulässiger Lastfall!\"\nanswer no \"Eingabe fortsetzen?\"\n");
  // An answer of yes gives -1 and an answer of no gives 0; the null pointer in the next call
  // raises the question just as a zero flag does.
  EXPECT_EQ(Ask_Unzulaessiger_Lastfall(&yes, &no), -1);
  EXPECT_EQ(Ask_Unzulaessiger_Lastfall(nullptr, &yes), 0);
  zktest::close_headless_screen();
}

}  // namespace
