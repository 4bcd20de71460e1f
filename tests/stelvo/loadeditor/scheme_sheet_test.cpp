// The sheet "Import / Export" driven by script: its registers and their
// activity, saving, loading with its question, a damaged entry, renaming,
// deleting, and a desk without DRAM.
#include "stelvo/loadeditor/scheme_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/window/sheet_internal.h"
#include "platform/window/zelkwin.h"
#include "scheme_support.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadstruktur/load_section.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/scheme_file.h"

using namespace loadtest;

namespace {

int g_root_pages = 0;
Editor_Page_Hooks Root_Counter() {
  Editor_Page_Hooks hooks{};
  hooks.show_root_info = [] { ++g_root_pages; };
  return hooks;
}
const Editor_Page_Hooks kRootCounter = Root_Counter();

// A scheme of two actions numbered 2 and 1, a load case and imperfections of
// both types.
const char* const kScheme =
    "#0 7 «Hochbau»\n"
    " 2 2 1 1 2 2 0 0\n"
    " 1 2 2 1 1 2 1 0 «Nutzlast»\n"
    " 2 1 1 1 1 0 1 0 «Eigengewicht»\n"
    " -1\n"
    " -1\n"
    " 1 1 1 1 1 0 «Eigenlast»\n"
    " -1\n"
    " 1 1 1 0 1 0 0.01 0.0 «Schiefstellung»\n"
    " 2 2 2 1 1 1 0.0 2.5 «Kriechen»\n"
    "     1 1.0\n"
    " -1\n"
    " -1\n"
    " -1\n";

class SchemeSheet : public SchemeTest {
 protected:
  void SetUp() override {
    SchemeTest::SetUp();
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);  // the sheet's picture
    g_root_pages = 0;
    Set_Editor_Page_Hooks(&kRootCounter);
  }
  void TearDown() override {
    Delete_Load_Tree();
    Set_Editor_Page_Hooks(nullptr);
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    SchemeTest::TearDown();
  }
  // Runs the sheet with a script that is expected to fail at a control that
  // is not active; the sheet is then dropped.
  void Expect_Refused(const std::string& script) {
    zktest::load_script(script);
    EXPECT_THROW(Edit_Load_Schemes(), zktest::ScriptFailed);
    zw::reset_sheets();
    Release_All_View_Areas();
  }
  static std::string Shot(const char* name) { return zktest::screenshot_path("loadeditor", name); }
};

std::string Section_Text() {
  return zktest::capture([](FILE* f) { EXPECT_EQ(Write_EINWIRK_2003_Editor(f), 1); });
}

// Every action and load case of the model has its item in the editor's tree.
bool All_In_Tree() {
  const Load_Structure* s = Get_Load_Structure();
  for (const EinwirkungNode* e = s->einwirkungen.head; e; e = e->next)
    if (!e->tree_item) return false;
  for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next)
    if (!l->tree_item) return false;
  return true;
}

TEST_F(SchemeSheet, RegistersWithoutEntries) {
  // Every register can be chosen; what needs an entry cannot be used.
  Expect_Refused("sheet \"Import / Export\"\nbutton 101\nbutton 102\nbutton 3\n");
  Expect_Refused("button 103\nset 9 \"X\"\n");
  Expect_Refused("button 104\nbutton 5\n");
  // The register used last is chosen again: its remove button is there at once.
  Write(Entry(0, "Eins"));
  zktest::load_script("button 5\nanswer no\nclose\n");
  Edit_Load_Schemes();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(Bytes(), Entry(0, "Eins"));
}

TEST_F(SchemeSheet, EmptyNameIsRefusedAndSavingCloses) {
  Action(1, 1, 1, 1, "Eigengewicht");
  zktest::load_script("button 101\nset 6 \"   \"\nbutton 2\nanswer ok \"Bitte wählen Sie eine lesbare Bezeichnung.\"\n"
                      "set 6 \"Hochbau\"\nbutton 2\n");
  Edit_Load_Schemes();
  EXPECT_EQ(zw::peek_step(), nullptr);
  ASSERT_EQ(Read_Einwirk_Def_Index(), 1);
  EXPECT_STREQ(Get_Einwirk_Def_Entry(0)->name, "Hochbau");
  EXPECT_EQ(Get_Einwirk_Def_Entry(0)->number, 0);
  EXPECT_EQ(Bytes().substr(0, 16), "\n#0 7 «Hochbau»\n");
}

TEST_F(SchemeSheet, LoadingAsksFirstAndReplacesTheStructure) {
  Set_Einwirkung_Norm(0, 1);  // manual imperfections only
  Write(std::string(kScheme) + "\n" + Entry(1, "Zwei"));
  Action(1, 1, 1, 1, "Alt");
  const std::string before = Section_Text();
  // No: nothing changes, the sheet stays.
  zktest::load_script("button 102\nset 7 0\nbutton 3\nanswer no \"Wollen Sie das wirklich?\"\nclose\n");
  Edit_Load_Schemes();
  EXPECT_EQ(Section_Text(), before);
  EXPECT_EQ(g_root_pages, 0);

  Build_Load_Tree(1);
  zktest::load_script("button 102\nset 7 0\nbutton 3\nanswer yes \"Es sind bereits Einwirkungen und/oder Lastfälle\"\n");
  Edit_Load_Schemes();
  EXPECT_TRUE(All_In_Tree());
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(zw::message_title(), "Warnung");
  const Load_Structure* s = Get_Load_Structure();
  ASSERT_EQ(s->einwirkungen.count, 2);
  EXPECT_EQ(s->einwirkungen.head->number, 1);  // sorted by number
  EXPECT_EQ(Trimmed(s->einwirkungen.head->name), "Eigengewicht");
  EXPECT_EQ(s->einwirkungen.tail->number, 2);
  ASSERT_EQ(s->imperfektionen.count, 1);  // the eigenvalue imperfection is not offered
  EXPECT_EQ(s->imperfektionen.head->type, 1);
  EXPECT_EQ(g_root_pages, 1);

  // Into an empty model nothing is asked.
  Free_Load_Structure();
  zktest::load_script("button 102\nset 7 0\nbutton 3\n");
  Edit_Load_Schemes();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(Get_Load_Structure()->einwirkungen.count, 2);
}

TEST_F(SchemeSheet, ATruncatedEntryKeepsTheStructureAndWarns) {
  Write(Entry(0, "Eins") + "\n#1 7 «kaputt»\n 3 3 0 0 0 0 0 0\n 1 1 1 1 1 1 1 0 «G»\n");
  Action(1, 1, 1, 1, "Alt");
  Case(1, 1, 1, 1, Get_Load_Structure()->einwirkungen.head, nullptr, "LF");
  const std::string before = Section_Text();
  Build_Load_Tree(1);
  zktest::load_script("button 102\nset 7 1\nbutton 3\nanswer yes\n"
                      "answer ok \"Das Belastungsschema konnte nicht vollständig gelesen werden.\"\nclose\n");
  Edit_Load_Schemes();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(Section_Text(), before);
  EXPECT_EQ(g_root_pages, 0);
  EXPECT_TRUE(All_In_Tree());  // the structure put back is in the tree again
}

TEST_F(SchemeSheet, RenamingAndDeleting) {
  const std::string e0 = Entry(0, "Eins"), e1 = Entry(1, "Zwei");
  Write(e0 + "\n" + e1);
  // Choosing entry 1 puts its name into the field (renaming it to itself
  // rewrites its header unchanged); then a new name.
  zktest::load_script("button 103\nscreenshot \"" + Shot("schemes_umbenennen.png") + "\"\nset 8 1\nbutton 4\n" +
                      "screenshot \"" + Shot("schemes_umbenennen_2.png") + "\"\n" +
                      "set 9 \"  \"\nbutton 4\nset 9 \"Neu\"\nbutton 4\nclose\n");
  Edit_Load_Schemes();
  EXPECT_EQ(zw::peek_step(), nullptr);
  const std::string renamed = "#1 7 «Neu»\n body 1\n";
  EXPECT_EQ(Bytes(), e0 + "\n" + renamed);

  zktest::load_script("button 104\nscreenshot \"" + Shot("schemes_loeschen.png") + "\"\nset 10 0\nbutton 5\n" +
                      "answer yes \"Eintrag wirklich löschen?\"\nclose\n");
  Edit_Load_Schemes();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(Bytes(), renamed);

  // The only entry deleted: the register's list and button become inactive.
  Expect_Refused("button 104\nbutton 5\nanswer yes\nscreenshot \"" + Shot("schemes_loeschen_leer.png") +
                 "\"\nbutton 5\n");
  EXPECT_EQ(Bytes(), "");
  EXPECT_EQ(Einwirk_Def_Count(), 0);
}

TEST_F(SchemeSheet, PicturesOfTheRegisters) {
  Write(Entry(0, "Hochbau") + "\n" + Entry(1, "Brücke") + "\n" + Entry(2, "Kranbahn"));
  std::string script = "sheet \"Import / Export\"\n";
  for (const char* page : {"101 sichern", "102 laden", "103 umbenennen", "104 loeschen"}) {
    const std::string id(page, 3);
    script += "button " + id + "\nscreenshot \"" + Shot(("schemes_" + std::string(page + 4) + ".png").c_str()) + "\"\n";
  }
  zktest::load_script(script + "close\n");
  Edit_Load_Schemes();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_GT(zktest::dark_pixels(zktest::out_dir() + "/loadeditor/schemes_laden.png"), 200u);
}

// Switching registers keeps the sheet in place; dragged, it reopens where
// the user left it.
TEST_F(SchemeSheet, SheetStaysWhereTheUserMovedIt) {
  std::vector<std::pair<int, int>> corners;
  zw::register_verb("probe", [&](const zw::ScriptStep&, const std::string&) {
    corners.emplace_back(zw::current_sheet()->x0, zw::current_sheet()->y0);
    return true;
  });
  zktest::load_script("probe\nbutton 102\nbutton 101\nprobe\n"
                      "press 300 145\nmove 330 140\nrelease 350 135\nclose\nprobe\nclose\n");
  Edit_Load_Schemes();
  Edit_Load_Schemes();
  EXPECT_EQ(zw::peek_step(), nullptr);
  // First opened around the screen's centre (430, 317) in 400 x 360.
  const std::vector<std::pair<int, int>> want = {{230, 137}, {230, 137}, {280, 127}};
  EXPECT_EQ(corners, want);
  zw::register_verb("probe", [](const zw::ScriptStep&, const std::string&) { return true; });
}

TEST_F(SchemeSheet, NothingHappensWithoutDram) {
  Action(1, 1, 1, 1, "Eigengewicht");
  ::unsetenv("DRAM");
  // The save fails quietly and the sheet stays until it is closed.
  zktest::load_script("button 101\nset 6 \"Hochbau\"\nbutton 2\nclose\n");
  Edit_Load_Schemes();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(Files(), 0u);
  Expect_Refused("button 102\nbutton 3\n");
}

}  // namespace
