// The check-editing pass through the module's dialog and through a small
// outside editor written for the test.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "stelvo/zelkextr/check_edit.h"
#include "stelvo/zelkextr/fake_module.h"
#include "stelvo/zelkextr/handover.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// Operation codes reported through Nachweis_Progress_Hook. It sits at namespace scope so the
// captureless lambda in Editing can reach it, and each Editing clears it first. The tests expect
// it empty after the outside editor succeeds, and exactly one code 2 after a failed or cancelled
// edit.
std::vector<int> progress;

// A file that can't be opened yields an empty string, so a missing args.txt or seen.txt shows up
// as a failed comparison in the caller.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The outside editor: keeps a copy of what it got and its arguments beside
// itself, renames the check "Wand" to "Mauer" and ends with the status the
// test asks for.
const char* const kEditor =
    "#!/bin/sh\n"
    "here=$(dirname \"$0\")\n"
    "cp \"$1\" \"$here/seen.txt\"\n"
    "printf '%s\\n' \"$@\" > \"$here/args.txt\"\n"
    "sed 's/Wand/Mauer/' \"$1\" > \"$1.new\" && mv \"$1.new\" \"$1\"\n"
    "exit \"${ZK_TEST_EDITOR_EXIT:-0}\"\n";

// Current model: one load case and two checks; the desktop's current object
// names a program directory with blanks holding the editor.
struct Editing {
  // Members are built before the constructor body and destroyed after the destructor body, so the
  // fake module and the editor exist for as long as the model does. dir refers into editor and has
  // to stay declared after it.
  fake::Installed module;
  fake::Outside_Editor editor{"Programme mit Leerzeichen", "TRAVOKIN", kEditor};
  const std::string& dir = editor.dir;
  Editing() {
    progress.clear();
    Nachweis_Progress_Hook = [](int operation) { progress.push_back(operation); };
    Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    New_Lastfall(New_Einwirkung(Current_Einwirkungsgruppe, 0, 1, 0, 1, 1, "G", 0, nullptr), 98, 11, 11, "LF11", 0,
                 nullptr, nullptr);
    Current_Nachweisgruppe = Create_Nachweisgruppe();
    // The tests find the fourth argument, 1 or 2, in the argument words as the check's index; 7
    // and 8 do not appear there.
    New_Nachweis(Current_Nachweisgruppe, 0, 7, 1, "Wand", 30, nullptr);
    New_Nachweis(Current_Nachweisgruppe, 0, 8, 2, "Sohle", 30, nullptr);
    ::setenv("QMU_CUROB_BASICNAME", "WAND1", 1);
  }
  ~Editing() {
    ::unsetenv("QMU_CUROB_BASICNAME");
    Nachweis_Progress_Hook = nullptr;
    fake::Free_Current_Model();
  }
  // Checked after success, failure and cancellation alike, because the handover file must be gone
  // whichever way the edit ends.
  bool File_Remains() const { return rt::file_exists(Handover_File_Name("KVRA.TMP").c_str()); }
};

TEST(CheckEdit, ArgumentsComeFromTheModulesDefaultsAndTheRequest) {
  Editing s;
  Nachweis* second = Get_Nachweis(Current_Nachweisgruppe, 1);
  Lastkollektiv* c = New_Lastkollektiv(second, KIND_LASTFALL, 3, 5, "LK");
  // Of the pair 3, 5 it is the 5 that arrives in word 3 of the arguments.
  Nachweis_Edit_Request request = {0x4, second, nullptr, c, nullptr, 30};
  int args[NACHWEIS_ARGS_WORDS];
  Make_Nachweis_Edit_Args(&request, args);
  // The request's flags replace the default instead of being merged into it: 0x4 becomes 0x84 with
  // the added 0x80. Null objects give -1, words 5 to 8 keep the defaults, and the last word is the
  // request's final field, 30.
  EXPECT_EQ(std::vector<int>(args, args + NACHWEIS_ARGS_WORDS),
            (std::vector<int>{0x84, 2, -1, 5, -1, 105, 106, 107, 108, 30}));
  // Without a request the first word keeps its default of 100.
  Make_Nachweis_Edit_Args(nullptr, args);
  EXPECT_EQ(args[0], 100);
}

TEST(CheckEdit, TheOutsideEditorsAnswerBecomesTheCheckList) {
  for (bool by_exec : {false, true}) {
    Editing s;
    // With the program path unset, the editor's directory can only be found through EXEC, which is
    // the second way of locating it.
    if (by_exec) {
      ::unsetenv("QMU_CUROB_PROGRAMPATH");
      ::setenv("EXEC", s.dir.c_str(), 1);
    }
    Nachweis_Edit_Request request = {EDIT_OUTSIDE_PROGRAM, Get_Nachweis(Current_Nachweisgruppe, 1), nullptr,
                                     nullptr, nullptr, 0};
    Nachweisgruppe* before = Current_Nachweisgruppe;
    ASSERT_EQ(Edit_Nachweise_External(&request), 1) << by_exec;
    ::unsetenv("EXEC");
    EXPECT_NE(Current_Nachweisgruppe, before);
    EXPECT_STREQ(Get_Nachweis(Current_Nachweisgruppe, 0)->header.name, "Mauer");
    // The edit replaces the whole list, so the request's pointer must be moved to the matching
    // check in the new one.
    EXPECT_EQ(request.check, Get_Nachweis(Current_Nachweisgruppe, 1));  // the check of index 2 again
    EXPECT_FALSE(s.File_Remains());
    EXPECT_TRUE(progress.empty());
    // The editor got the file and the object's base name as two arguments.
    EXPECT_EQ(Slurp(s.dir + "/args.txt"), Handover_File_Name("KVRA.TMP") + "\nWAND1\n");
    const std::string seen = Slurp(s.dir + "/seen.txt");
    std::vector<size_t> at;
    // npos is larger than any position, so a missing key either breaks the ascending order or, if
    // it is the last one, is caught by the test of back().
    for (const char* key : {"EINWIRK-STATE", "EINWIRK-2003", "NACHWEISE-STATE", "NACHWEISE-2003", "NACHWEISE-ARGS"})
      at.push_back(seen.find(key));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()) && at.back() != std::string::npos) << seen;
    // 4224 is 0x1080, so the written flags also carry the 0x80 bit.
    EXPECT_NE(seen.find("NACHWEISE-ARGS 4224 2 -1 -1 -1 105"), std::string::npos);
  }
}

TEST(CheckEdit, AFailingEditorChangesNothing) {
  enum Case { kExitStatus, kMissing };
  for (Case c : {kExitStatus, kMissing}) {
    Editing s;
    // The script renames the check in the file before it exits with 1, so finding "Wand"
    // afterwards proves that the edited file was not read back into the model.
    if (c == kExitStatus) ::setenv("ZK_TEST_EDITOR_EXIT", "1", 1);
    // Points at a directory that was never created, so there is no program to start.
    if (c == kMissing) ::setenv("QMU_CUROB_PROGRAMPATH", (s.dir + "/nirgends").c_str(), 1);
    Nachweis_Edit_Request request = {EDIT_OUTSIDE_PROGRAM, nullptr, nullptr, nullptr, nullptr, 0};
    Nachweisgruppe* before = Current_Nachweisgruppe;
    EXPECT_EQ(Edit_Nachweise_External(&request), 0) << c;
    EXPECT_EQ(Current_Nachweisgruppe, before) << c;
    EXPECT_STREQ(Get_Nachweis(Current_Nachweisgruppe, 0)->header.name, "Wand");
    EXPECT_EQ(progress, std::vector<int>{2}) << c;
    EXPECT_FALSE(s.File_Remains()) << c;
  }
}

TEST(CheckEdit, TheModulesDialogConfirmedOrCancelled) {
  for (int answer : {1, 0}) {
    Editing s;
    s.module.edit_answer = answer;
    // The same text is prepared for both answers; on a cancel it has to be ignored and the old
    // list kept.
    s.module.answer = "\nNACHWEISE-2003 1\n5\n 9 30 1 0 0 0 0 0 0 «Neu»\n 0 0 0\n0\nTXB0\nSnow: 0\n";
    Nachweis_Edit_Request request = {0, Get_Nachweis(Current_Nachweisgruppe, 0), nullptr, nullptr, nullptr, 7};
    Nachweisgruppe* before = Current_Nachweisgruppe;
    EXPECT_EQ(Edit_Nachweise_External(&request), answer);
    EXPECT_EQ(s.module.edit_args, (std::vector<int>{0x80, 1, -1, -1, -1, 105, 106, 107, 108, 7}));
    EXPECT_EQ(s.module.refreshes, 0);
    EXPECT_FALSE(s.File_Remains());
    if (answer) {
      EXPECT_STREQ(Get_Nachweis(Current_Nachweisgruppe, 0)->header.name, "Neu");
      EXPECT_EQ(request.check, Get_Nachweis(Current_Nachweisgruppe, 0));
    } else {
      EXPECT_EQ(Current_Nachweisgruppe, before);
      EXPECT_EQ(progress, std::vector<int>{2});
    }
  }
}

}  // namespace

namespace {

// Each entry hands the host's editor flags and the indices of the object
// and its check to the dialog.
TEST(CheckEdit, EntriesPositionTheDialogAtTheirObject) {
  // Load_Check_Host is global, so the whole structure is saved here and put back at the end to
  // keep these settings out of other tests.
  Load_Check_Host_Settings saved = Load_Check_Host;
  Load_Check_Host.check_editor_flags = 0x104;
  struct Case {
    const char* name;
    // Captureless lambdas convert to this plain function pointer. The rule, combination and group
    // entries receive only their own object, yet word 1 must still be 2, so the check is found
    // from the object itself.
    int (*entry)(Nachweis* check);  // makes its object in the check and edits there
    std::vector<int> words;  // words 1 to 5 of the arguments
  } cases[] = {
      {"all", [](Nachweis*) { return Edit_Nachweise_All(); }, {0x184, -1, -1, -1, -1}},
      {"check", [](Nachweis* n) { return Edit_Nachweise_At_Nachweis(n); }, {0x184, 2, -1, -1, -1}},
      {"rule", [](Nachweis* n) { return Edit_Nachweise_At_Extremierung(New_Extremierung(n, 0, 4, 6, "max M")); },
       {0x184, 2, 6, -1, -1}},
      {"combination",
       [](Nachweis* n) { return Edit_Nachweise_At_Lastkollektiv(New_Lastkollektiv(n, KIND_LASTFALL, 3, 5, "LK")); },
       {0x184, 2, -1, 5, -1}},
      {"group",
       [](Nachweis* n) {
         return Edit_Nachweise_At_Gruppe(New_LastkollektivGruppe(n, 0, 9, 8, "LG", 100, nullptr));
       },
       {0x184, 2, -1, -1, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editing s;
    EXPECT_EQ(c.entry(Get_Nachweis(Current_Nachweisgruppe, 1)), 1);
    ASSERT_EQ(s.module.edit_args.size(), static_cast<size_t>(NACHWEIS_ARGS_WORDS));
    EXPECT_EQ(std::vector<int>(s.module.edit_args.begin(), s.module.edit_args.begin() + 5), c.words);
    // The entries take no value for the last word, so it stays 0, unlike the 30 and 7 passed in
    // hand-made requests above.
    EXPECT_EQ(s.module.edit_args[9], 0);
  }
  Load_Check_Host = saved;
}

}  // namespace

namespace {

// Counted by the captureless detail_points_hook lambda, which can only reach a variable with
// static storage; reset just before the button's callback is run.
int detail_point_calls = 0;

// The host's editor options decide the extra buttons of the module's dialog;
// each installed module gets them once.
TEST(CheckEdit, ExtraDialogButtonsFollowTheEditorOptions) {
  Load_Check_Host_Settings saved = Load_Check_Host;
  Load_Check_Host.check_editor_flags = 0;
  Load_Check_Host.detail_points_hook = [] { ++detail_point_calls; };
  const std::string annex = "NAD\\Nad-EC2-Button.bmp|Parameter der nationalen\nAnwendungsdokumente";
  const std::string details = "dtlnchwb.bmp|Detailnachweispunkte\nbearbeiten";
  // Bit 0x10 gives the EC2 annex button whatever enable says, and wins over 0x20, as 0x30 shows.
  // 0x20 alone needs enable to be nonzero. Bit 8 adds the detail button after the annex one, and
  // 0x40 changes its caption.
  struct Case {
    int options, enable;
    std::vector<std::string> buttons;
  } cases[] = {
      {0, 1, {}},
      {0x10, 0, {annex + " (EC2)"}},
      {0x30, 1, {annex + " (EC2)"}},
      {0x20, 1, {annex}},
      {0x20, 0, {}},
      {8, 0, {details}},
      {0x48, 0, {"dtlnchwb.bmp|Kontrollpunkte\nbearbeiten"}},
      {0x18, 0, {annex + " (EC2)", details}},
  };
  // Filled by the 0x10 case and compared in the later 0x20 case, so those two must keep their
  // order in the table.
  void (*ec2_callback)() = nullptr;
  for (const Case& c : cases) {
    Editing s;
    Load_Check_Host.editor_options = c.options;
    Load_Check_Host.annex_button_enable = c.enable;
    ASSERT_EQ(Edit_Nachweise_All(), 1) << c.options;
    // The second edit on the same module must not add the buttons again, while the fresh Editing
    // of the next case installs a new module that gets its own set.
    ASSERT_EQ(Edit_Nachweise_All(), 1) << c.options;
    EXPECT_EQ(s.module.editor_buttons, c.buttons) << c.options;
    if (c.options == 0x10) ec2_callback = s.module.editor_callbacks[0];
    if (c.options == 0x20 && c.enable) {
      EXPECT_NE(s.module.editor_callbacks[0], ec2_callback);  // the annex hook runs first
    }
    if (c.options & 8) {
      detail_point_calls = 0;
      // The detail button comes last whenever bit 8 is set, as in the 0x18 case with two buttons,
      // so back() picks its callback.
      s.module.editor_callbacks.back()();
      EXPECT_EQ(detail_point_calls, 1);
    }
  }
  Load_Check_Host = saved;
}

}  // namespace
