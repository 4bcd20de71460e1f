// The operations the load-structure editor installs for the hand-over.
#include "stelvo/loadeditor/load_structure_module.h"

#include <gtest/gtest.h>

#include "load_test_support.h"
#include "platform/window/sheet_texts.h"
#include "stelvo/loadstruktur/assistent_registry.h"
#include "stelvo/loadeditor/schema_hochbau.h"
#include "stelvo/loadstruktur/load_section.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/handover.h"
#include "stelvo/zelkextr/load_edit.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_model.h"
#include "support/headless_screen.h"

TEST(LoadStructureModule, InstalledOperationsReadFlattenWriteAndFree) {
  zktest::open_headless_screen();
  loadtest::Reset_Load_Structure();
  const Load_Structure_Ops* previous = Get_Load_Structure_Module();
  Install_Load_Structure_Module();
  const Load_Structure_Ops* ops = Get_Load_Structure_Module();
  ASSERT_NE(ops->read_einwirk, nullptr);
  ASSERT_NE(ops->build_flat_tables, nullptr);
  ASSERT_NE(ops->write_einwirk, nullptr);
  ASSERT_NE(ops->free_structure, nullptr);

  FILE* f = loadtest::Stream_Of(loadtest::Read_Fixture("handover_layout.txt"));
  EXPECT_EQ(ops->read_einwirk(f), 1);
  std::fclose(f);
  ops->build_flat_tables(0);
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  EXPECT_EQ(t->n_actions, 2);
  EXPECT_EQ(t->n_folders, 1);
  EXPECT_EQ(t->n_cases, 3);
  EXPECT_EQ(t->n_imperfections, 2);
  EXPECT_EQ(t->cases[2].group_code, 11);  // in the alternative folder

  f = std::tmpfile();
  EXPECT_EQ(ops->write_einwirk(f), 1);
  EXPECT_NE(loadtest::Stream_Bytes(f).find("\xAE" "Verkehr rechts          \xAF"), std::string::npos);
  std::fclose(f);
  ops->free_structure();
  EXPECT_EQ(Get_Load_Structure()->lastfaelle.count, 0);

  Install_Load_Structure_Module(previous);
  loadtest::Clear_Flat_Tables();
  zktest::close_headless_screen();
}

// The whole road of a calculation: the load and check model writes its
// section, the installed editor reads it and fills the check module's tables.
TEST(LoadStructureModule, HandOverOfTheLoadAndCheckModel) {
  zktest::open_headless_screen();
  loadtest::Reset_Load_Structure();
  const Load_Structure_Ops* previous = Get_Load_Structure_Module();
  Install_Load_Structure_Module();
  Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  Einwirkung* g = New_Einwirkung(Current_Einwirkungsgruppe, 0, 1, 1, 1, 1, "Eigengewicht", 1, nullptr);
  Einwirkung* q = New_Einwirkung(Current_Einwirkungsgruppe, 1, 2, 1, 2, 2, "Verkehr", 1, nullptr);
  Lastfallgruppe* positions = New_Lastfallgruppe(q, 30, 0, 1, 1, "Stellungen", 1, nullptr, nullptr);
  New_Lastfall(g, 98, 1, 1, "Eigenlast", 1, nullptr, nullptr);
  New_Lastfall(q, 1, 2, 2, "links", 1, nullptr, positions);
  New_Lastfall(q, 1, 3, 3, "rechts", 1, nullptr, positions);

  const std::string path = std::string(::testing::TempDir()) + "loadeditor_handover.tmp";
  EXPECT_TRUE(Pass_Model_To_Module(path.c_str(), false));
  std::remove(path.c_str());
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  ASSERT_EQ(t->n_actions, 2);
  EXPECT_STREQ(t->actions[1].label, "2: Verkehr");
  EXPECT_EQ(t->actions[1].kind, 2);
  ASSERT_EQ(t->n_folders, 1);
  EXPECT_EQ(t->folders[0].type_code, 1);
  ASSERT_EQ(t->n_cases, 3);
  EXPECT_EQ(t->cases[0].group_code, 0);
  EXPECT_EQ(t->cases[1].group_code, 11);  // both positions alternate in the folder's group
  EXPECT_EQ(t->cases[2].group_code, 11);
  EXPECT_EQ(t->cases[2].action, &t->actions[1]);

  Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
  Current_Einwirkungsgruppe = nullptr;
  Install_Load_Structure_Module(previous);
  loadtest::Reset_Load_Structure();
  loadtest::Clear_Flat_Tables();
  zktest::close_headless_screen();
}

// The load and check model's own editor (no outside program asked for):
// the model goes to "Verwaltung der Einwirkungen" and comes back with what
// was added there.
TEST(LoadStructureModule, ModelOpensTheEditorWithoutTheOutsideFlag) {
  zktest::open_headless_screen();
  loadtest::Reset_Load_Structure();
  const Load_Structure_Ops* previous = Get_Load_Structure_Module();
  Install_Load_Structure_Module();
  ASSERT_NE(Get_Load_Structure_Module()->edit, nullptr);
  Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  New_Einwirkung(Current_Einwirkungsgruppe, 0, 1, 1, 1, 1, "Eigengewicht", 1, nullptr);

  zktest::load_script("sheet \"Verwaltung der Einwirkungen\"\nbutton 2\nbutton 12\n");
  EXPECT_EQ(Edit_Einwirkungen_External(nullptr), 1);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(Count_Einwirkungen(Current_Einwirkungsgruppe), 2);
  // Cancelled: nothing is read back.
  zktest::load_script("button 2\nbutton 10\n");
  EXPECT_EQ(Edit_Einwirkungen_External(nullptr), 0);
  EXPECT_EQ(Count_Einwirkungen(Current_Einwirkungsgruppe), 2);

  Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
  Current_Einwirkungsgruppe = nullptr;
  Install_Load_Structure_Module(previous);
  loadtest::Reset_Load_Structure();
  zktest::close_headless_screen();
}

// Opened by the model on an empty structure, the editor runs the build
// assistant (here the building scheme, the one slot offered) and then shows
// the real property page of the first action it made.
TEST(LoadStructureModule, ModelsEditorRunsTheAssistantAndShowsThePages) {
  ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);  // the pictures
  zktest::open_headless_screen();
  loadtest::Reset_Load_Structure();
  const Load_Structure_Ops* previous = Get_Load_Structure_Module();
  Install_Load_Structure_Module();
  Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  const int only_building[10] = {1};
  Set_Assistent_Schemata(only_building, 0, 10);
  Get_Hochbau_Eingaben()->eigengewicht = 1;  // as typed on the scheme's page

  const std::string shot = zktest::screenshot_path("loadeditor", "editor_after_assistant.png");
  bool page_shown = false;
  zw::register_verb("probe", [&](const zw::ScriptStep&, const std::string&) {
    for (const zw::SheetTextInfo& t : zw::sheet_texts())
      page_shown = page_shown || t.text.find("Nummer und Bezeichnung") != std::string::npos;
    return true;
  });
  zktest::load_script("sheet \"Assistent zur Laststrukturierung\"\nbutton 2\nbutton 2\n"
                      "sheet \"Verwaltung der Einwirkungen\"\nclick 240 151\nprobe\nscreenshot \"" + shot + "\"\nbutton 12\n");
  EXPECT_EQ(Edit_Einwirkungen_External(nullptr), 1);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(Count_Einwirkungen(Current_Einwirkungsgruppe), 1);
  // The tree's second row is the action made: its page was shown.
  EXPECT_TRUE(page_shown);

  const int none[10] = {};
  Set_Assistent_Schemata(none, 0, 10);
  *Get_Hochbau_Eingaben() = Default_Hochbau_Eingaben();
  Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
  Current_Einwirkungsgruppe = nullptr;
  Install_Load_Structure_Module(previous);
  loadtest::Reset_Load_Structure();
  zktest::close_headless_screen();
}
