// The load-editing pass through the editor's dialog and a small outside
// editor written for the test.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "stelvo/loadeditor/load_list_sheet.h"
#include "stelvo/zelkextr/fake_module.h"
#include "stelvo/zelkextr/handover.h"
#include "stelvo/zelkextr/load_edit.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/nachweis_walk.h"
#include "support/headless_screen.h"
#include "platform/window/sheet.h"

namespace {

// Operations reported through Nachweis_Progress_Hook, in call order. It lives outside Editing
// because the hook's lambda captures nothing; the Editing constructor empties it, so each fixture
// starts from zero reports.
std::vector<int> progress;

// Renames the load case "LF11" in the load section and ends with the status
// the test asks for.
const char* const kEditor =
    "#!/bin/sh\n"
    "sed 's/LF11/LF-Eins/' \"$1\" > \"$1.new\" && mv \"$1.new\" \"$1\"\n"
    "exit \"${ZK_TEST_EDITOR_EXIT:-0}\"\n";

// Actions 1 (load cases 11, 12) and 2 (load case 21), a check list, and the
// load editor in the current object's program directory.
struct Editing {
  // Members are built before the constructor's body creates the model and destroyed after the
  // destructor's body has freed it, so the fake module is in place for the model's whole life.
  fake::Installed module;
  fake::Outside_Editor editor{"Lasten Editor", "KORVANTE", kEditor};
  Lastfall* lf12;
  Editing() {
    progress.clear();
    Nachweis_Progress_Hook = [](int operation) { progress.push_back(operation); };
    Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    // The second argument is the position counted from 0, the third the id: action 1 sits at
    // position 0, action 2 at position 1. Load cases carry the same value as index and number, so
    // a search by either finds the same one.
    Einwirkung* a1 = New_Einwirkung(Current_Einwirkungsgruppe, 0, 1, 0, 1, 1, "G", 0, nullptr);
    New_Lastfall(a1, 98, 11, 11, "LF11", 0, nullptr, nullptr);
    lf12 = New_Lastfall(a1, 98, 12, 12, "LF12", 0, nullptr, nullptr);
    Einwirkung* a2 = New_Einwirkung(Current_Einwirkungsgruppe, 1, 2, 0, 2, 2, "Q", 0, nullptr);
    New_Lastfall(a2, 1, 21, 21, "LF21", 0, nullptr, nullptr);
    Current_Nachweisgruppe = Create_Nachweisgruppe();
    New_Nachweis(Current_Nachweisgruppe, 0, 7, 1, "Wand", 30, nullptr);
  }
  ~Editing() {
    // The hook is taken out before the model is freed, so nothing reported after this point
    // reaches the vector.
    Nachweis_Progress_Hook = nullptr;
    fake::Free_Current_Model();
  }
  bool File_Remains() const { return rt::file_exists(Handover_File_Name("KVRA.TMP").c_str()); }
};

TEST(LoadEdit, ArgumentsFromTheRequest) {
  Editing e;
  const int codes[] = {5, 6};
  // The mask 0x25 has bits 0, 2 and 5 set, which gives three columns beginning with 0 and 2. The
  // two load-case codes replace the default table, while the folder codes are not given and fall
  // back to theirs.
  Einwirkung_Edit_Request request = {0x1 | LOAD_EDIT_COLUMNS_GIVEN | LOAD_EDIT_LC_CODES_GIVEN, 0x25, nullptr, e.lf12,
                                     2, codes, 0, nullptr};
  Einwirkung_Edit_Args a;
  Make_Einwirkung_Edit_Args(&request, &a);
  EXPECT_EQ((std::vector<int>{a.flags, a.action, a.load_case, a.reserved_1, a.action_out, a.load_case_out,
                              a.reserved_2, a.n_columns, a.columns[0], a.columns[1]}),
            (std::vector<int>{0x9E1, -1, 12, -1, -1, 12, -1, 3, 0, 2}));
  EXPECT_EQ(std::vector<int>(a.lc_codes, a.lc_codes + a.n_lc_codes), (std::vector<int>{5, 6}));
  EXPECT_EQ(std::vector<int>(a.folder_codes, a.folder_codes + a.n_folder_codes), (std::vector<int>{0, 999, 1, 2}));
  // The mask and the codes are still in the request, but without their flags they are ignored: one
  // column and the default codes 1, 999, 2.
  request.flags = 0;
  Make_Einwirkung_Edit_Args(&request, &a);
  EXPECT_EQ(a.n_columns, 1);
  EXPECT_EQ(std::vector<int>(a.lc_codes, a.lc_codes + a.n_lc_codes), (std::vector<int>{1, 999, 2}));
}

TEST(LoadEdit, TheOutsideEditorsLoadsComeBackAndTheChecksAreRegenerated) {
  Editing e;
  Einwirkung_Edit_Request request = {LOAD_EDIT_OUTSIDE_PROGRAM, 0, nullptr, e.lf12, 0, nullptr, 0, nullptr};
  ASSERT_EQ(Edit_Einwirkungen_External(&request), 1);
  Lastfall* renamed = Find_Lastfall_By_Number_All(Current_Einwirkungsgruppe, 11);
  ASSERT_NE(renamed, nullptr);
  EXPECT_STREQ(renamed->header.name, "LF-Eins");
  // The pass puts a load case of the current group into the request, so the test compares with a
  // fresh search instead of the pointer kept in the fixture. The second call below passes the same
  // request again and relies on this.
  EXPECT_EQ(request.load_case, Find_Lastfall_By_Index_All(Current_Einwirkungsgruppe, 12));
  EXPECT_EQ(request.action, request.load_case->owner);
  EXPECT_EQ(e.module.refreshes, 1);  // the regeneration ran
  EXPECT_EQ(e.module.load_structure_frees, 1);
  EXPECT_FALSE(e.File_Remains());
  EXPECT_TRUE(progress.empty());

  ::setenv("ZK_TEST_EDITOR_EXIT", "1", 1);
  // The script still runs its sed command, but its exit status 1 makes the pass return 0. The
  // counters run on from the first call: no further refresh, one more freeing of the load
  // structure. Operation 1 is reported only on this failed pass.
  EXPECT_EQ(Edit_Einwirkungen_External(&request), 0);
  EXPECT_EQ(e.module.refreshes, 1);
  EXPECT_EQ(e.module.load_structure_frees, 2);
  EXPECT_EQ(progress, std::vector<int>{1});
  EXPECT_FALSE(e.File_Remains());
}

TEST(LoadEdit, TheDialogConfirmedOrCancelled) {
  for (int answer : {1, 0}) {
    // A new fixture for each answer, so the counters and the progress list checked below belong to
    // one pass only.
    Editing e;
    e.module.load_edit_answer = answer;
    e.module.reported_action = 2;  // the dialog ends on action 2
    Einwirkung_Edit_Request request = {0, 0, nullptr, nullptr, 0, nullptr, 0, nullptr};
    Einwirkungsgruppe* before = Current_Einwirkungsgruppe;
    EXPECT_EQ(Edit_Einwirkungen_External(&request), answer);
    EXPECT_EQ(e.module.load_structure_frees, 1);
    EXPECT_FALSE(e.File_Remains());
    if (answer) {
      ASSERT_NE(request.action, nullptr);
      EXPECT_EQ(request.action->header.id, 2);
      // No load case was passed, so the request ends on the first one of the reported action 2,
      // which is 21.
      EXPECT_EQ(request.load_case->header.id, 21);
    } else {
      EXPECT_EQ(Current_Einwirkungsgruppe, before);
      EXPECT_EQ(request.action, nullptr);
      EXPECT_EQ(progress, std::vector<int>{1});
      EXPECT_EQ(e.module.refreshes, 0);
    }
  }
}

// Flattens the arguments so that one comparison covers them all. Only the column count is written
// out; a missing or extra code still shows in the vector's length.
std::vector<int> Words(const Einwirkung_Edit_Args& a) {
  std::vector<int> w = {a.flags, a.action, a.load_case, a.n_columns};
  w.insert(w.end(), a.columns, a.columns + a.n_columns);
  w.insert(w.end(), a.lc_codes, a.lc_codes + a.n_lc_codes);
  w.insert(w.end(), a.folder_codes, a.folder_codes + a.n_folder_codes);
  return w;
}

// The entries make their request from the host's settings: the editor flags
// with 0xA40, the column mask of the flags' choice and both code tables.
TEST(LoadEdit, EntriesMakeTheirRequestFromTheHostSettings) {
  // The settings are global and are put back at the end. The loop uses EXPECT only, since a
  // failing ASSERT would leave the test before the restore.
  Load_Check_Host_Settings saved = Load_Check_Host;
  Load_Check_Host.load_case_columns = 0x3;
  Load_Check_Host.load_case_columns_alt = 0x12;
  struct Case {
    const char* name;
    int editor_flags;
    int (*entry)(Editing& e);
    std::vector<int> words;  // flags, action, load case, columns, load-case codes, folder codes
  } cases[] = {
      // Without bit 0x20 a single column whatever the mask.
      {"all", 0x401, [](Editing&) { return Edit_Einwirkungen_All(); },
       {0xFE1, -1, -1, 1, 0, 1, 999, 2, 0, 999, 1, 2}},
      {"action", 0x421, [](Editing&) { return Edit_Einwirkungen_At(Get_Einwirkung(Current_Einwirkungsgruppe, 1)); },
       {0xFE1, 2, -1, 2, 1, 4, 1, 999, 2, 0, 999, 1, 2}},
      {"load case", 0x0, [](Editing& e) { return Edit_Einwirkungen_At_Lastfall(e.lf12); },
       {0xBE0, 1, 12, 1, 0, 1, 999, 2, 0, 999, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editing e;
    Load_Check_Host.load_editor_flags = c.editor_flags;
    EXPECT_EQ(c.entry(e), 1);
    // The expected flags hold 0x1A0 besides the host's flags and 0xA40: 0x0 becomes 0xA40, then
    // 0xBE0. In the action case the mask 0x12 gives columns 1 and 4. The load-case entry also
    // names the owner, action 1.
    EXPECT_EQ(Words(e.module.load_edit_args), c.words);
    EXPECT_FALSE(e.File_Remains());
  }
  Load_Check_Host = saved;
}

TEST(LoadEdit, TheSheetEntryRefillsItsListsAtTheChosenObjects) {
  zktest::open_headless_screen();
  Define_Prop_Sheet(100, 100, 460, 300, 0, 0, "Lasten", 5, 0);
  // The sheet keeps the addresses of both variables, so they are declared outside the blocks and
  // outlive it.
  int action_pick = -1, case_pick = -1;
  const int actions = Add_Stringlist_to_PS(110, 130, 0, 17, 20, 4, 20, &action_pick);
  const int cases = Add_Stringlist_to_PS(300, 130, 0, 18, 10, 4, 20, &case_pick);
  Activate_Prop_Sheet();
  {
    // Cancelled: nothing changes.
    Editing e;
    e.module.load_edit_answer = 0;
    Einwirkung* action = nullptr;
    Lastfall* load_case = e.lf12;
    // No list position is -7, so a value left at -7 shows that the pass did not write it.
    int positions[2] = {-7, -7};
    EXPECT_EQ(Edit_Einwirkungen_In_Sheet(actions, cases, &action, &load_case, positions), 0);
    EXPECT_EQ(load_case, e.lf12);
    EXPECT_EQ(positions[1], -7);
    EXPECT_EQ(ActivState_of_Button_PS(actions), 0);
  }
  {
    // The dialog reports action 2: the load case passed stays chosen.
    Editing e;
    e.module.reported_action = 2;
    Einwirkung* action = e.lf12->owner;
    Lastfall* load_case = e.lf12;
    int positions[2] = {-7, -7};
    EXPECT_EQ(Edit_Einwirkungen_In_Sheet(actions, cases, &action, &load_case, positions), 1);
    // LF12 is the second load case of action 1, hence positions 0 and 1; the reported action 2
    // would have given position 1 for the action.
    EXPECT_EQ(positions[0], 0);
    EXPECT_EQ(positions[1], 1);
    ASSERT_NE(load_case, nullptr);
    EXPECT_EQ(load_case->header.id, 12);
    EXPECT_EQ(action, load_case->owner);
    EXPECT_EQ(ActivState_of_Button_PS(actions), 1);
    EXPECT_EQ(ActivState_of_Button_PS(cases), 1);
    // Actions with numbers and names, load cases with numbers only.
    zktest::load_script("set 17 \"2: Q\"\n");
    EXPECT_EQ(Quick_Edit_Prop_Sheet(actions), 1);
    EXPECT_EQ(action_pick, 1);
    EXPECT_TRUE(zw::save_screenshot(zktest::screenshot_path("zelkextr", "lasten_auswahl.png")));
    zktest::load_script("set 18 1\n");  // two load cases, shown by number (see the picture)
    EXPECT_EQ(Quick_Edit_Prop_Sheet(cases), 1);
    EXPECT_EQ(case_pick, 1);
  }
  {
    // Without widgets only the positions are told; no load case passed:
    // the reported action with its first load case.
    Editing e;
    e.module.reported_action = 2;
    Einwirkung* action = nullptr;
    Lastfall* load_case = nullptr;
    int positions[2] = {-7, -7};
    EXPECT_EQ(Edit_Einwirkungen_In_Sheet(-1, -1, &action, &load_case, positions), 1);
    EXPECT_EQ(positions[0], 1);
    EXPECT_EQ(positions[1], 0);
    ASSERT_NE(load_case, nullptr);
    EXPECT_EQ(load_case->header.id, 21);
  }
  Undefine_Prop_Sheet();
  zktest::close_headless_screen();
}

}  // namespace
