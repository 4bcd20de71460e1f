// Cut-force import: the result files of the selection tool, and whole imports
// that run the stand-ins of the component selection, the archiver and the
// cut-force selection.
#include "stelvo/dialogs/cutimport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "stelvo/core/datafile.h"
#include "stelvo/qmulib/tool_env.h"

namespace {

std::string Fixture(const char* name) { return std::string(ZK_FIXTURES) + "/core3/" + name; }

FILE* Stream_Of(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

std::string Text(const char* t) { return t ? t : "<null>"; }

class CutImport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Tool_Env::Open_Screen(); }
  void SetUp() override {
    Release_Cut_Import();
    zw::clear_script();
    zw::set_failure_handler([](int code, const std::string& message) {
      throw std::runtime_error("script failure " + std::to_string(code) + ": " + message);
    });
  }
  void TearDown() override { Release_Cut_Import(); }

  // A component whose results lie beside it as "<base>.EX2", in a directory
  // with a hostile name.
  static Component_Selection Component_In(const Tool_Env& env) {
    fs::path dir = env.root() / (std::string("proj ") + Tool_Env::HOSTILE);
    fs::create_directories(dir);
    fs::copy_file(Fixture("stuetze.EX2"), dir / "STUETZE.EX2");
    Component_Selection c{};
    std::snprintf(c.name, sizeof c.name, "Stuetze");
    std::snprintf(c.base_path, sizeof c.base_path, "%s", (dir / "STUETZE").c_str());
    return c;
  }
};

}  // namespace

TEST_F(CutImport, SingleCutFileWithInformationTexts) {
  FILE* f = std::fopen(Fixture("single.res").c_str(), "r");
  ASSERT_EQ(Read_Single_Cut_Results(f), 1);
  std::fclose(f);
  float v[3];
  int count = 0;
  ASSERT_EQ(Cut_Result_Values(1, v, &count), 1);
  EXPECT_EQ(count, 3);
  EXPECT_FLOAT_EQ(v[2], 6);
  EXPECT_EQ(Cut_Result_Number(0), 7);
  EXPECT_FLOAT_EQ(Cut_Result_Value(1), 0.5f);
  EXPECT_EQ(Text(Cut_Result_Text1(0)), "Satz 7");
  EXPECT_EQ(Text(Cut_Result_Text2(0)), "<null>");  // empty texts are null
  EXPECT_EQ(Text(Cut_Result_Text2(1)), "S");
  EXPECT_EQ(Text(Cut_Result_Text3(0)), "Bauteil");
  EXPECT_EQ(Text(Cut_Result_Text7(0)), "c");
  EXPECT_EQ(Text(Cut_Result_Text4(1)), "<null>");
  EXPECT_EQ(Text(Cut_Result_Text7(1)), "z");
  // Rows outside the table.
  EXPECT_EQ(Cut_Result_Values(2, v, &count), 0);
  EXPECT_EQ(Cut_Result_Number(-1), 0);
  EXPECT_EQ(Cut_Result_Text1(5), nullptr);
  Release_Cut_Import();
  EXPECT_EQ(Cut_Result_Number(0), 0);
  EXPECT_EQ(Get_Import_Table()->rows, nullptr);
}

TEST_F(CutImport, SingleCutFileFaultsAndBounds) {
  struct {
    const char* text;
    int result;
    int rows;  // rows kept in the table until the next release
  } cases[] = {
      {"V:1\n1 2\n 1 2\n3 4 \xAE" "a\xAF \xAE" "b\xAF\n", 1, 1},  // no information part
      {"V:1\n1 2\n 1 2\n3 4 \xAE" "a\xAF \xAE" "b\xAF\n1 Info\n\xAEx\xAF", 1, 1},  // cut short
      {"V:1\n0 2\n", 0, 0},
      {"V:1\n2 -1\n", 0, 0},
      {"V:1\n2000000000 6\n", 0, 0},  // more rows than any tool writes
      {"V:1\n1 2000000\n", 0, 0},
      {"V:1\n2 2\n 1 2\n3 4 \xAE" "a\xAF \xAE" "b\xAF\n 1 x\n", 0, 2},
      {"V:1\n1 1\n 1\n3 4 a b\n", 0, 1},
      {"X\n", 0, 0},
  };
  for (const auto& c : cases) {
    FILE* f = Stream_Of(c.text);
    EXPECT_EQ(Read_Single_Cut_Results(f), c.result) << c.text;
    std::fclose(f);
    EXPECT_EQ(Get_Import_Table()->row_count, c.rows) << c.text;
    EXPECT_EQ(Cut_Result_Number(0), c.result ? 3 : 0) << c.text;  // queries need a valid table
    Release_Cut_Import();
  }
}

TEST_F(CutImport, MultiCutFile) {
  FILE* f = std::fopen(Fixture("multi.res").c_str(), "r");
  ASSERT_EQ(Read_Multi_Cut_Results(f, 2), 1);
  ASSERT_EQ(Cut_Count(), 2);
  EXPECT_STREQ(Cut_Object(1)->record.name, "Schnitt B");
  EXPECT_EQ(Cut_Result_Count(0), 1);
  EXPECT_EQ(Cut_Result_Count(1), 2);
  EXPECT_EQ(Cut_Object(2), nullptr);
  EXPECT_EQ(Get_Import_Table()->row_count, 3);
  float v[12];
  int count;
  ASSERT_EQ(Cut_Result_Values(2, v, &count), 1);
  EXPECT_EQ(count, 12);
  EXPECT_FLOAT_EQ(v[11], 35);
  EXPECT_EQ(Cut_Result_Number(2), 3);
  EXPECT_EQ(Text(Cut_Result_Text1(2)), "LF 3");
  EXPECT_EQ(Cut_Result_Text3(2), nullptr);
  // The file must name as many cuts as were asked for.
  // Reading again replaces the cuts held (the leak checker of the debug
  // build sees any that are lost); a failed reading leaves none.
  std::rewind(f);
  ASSERT_EQ(Read_Multi_Cut_Results(f, 2), 1);
  EXPECT_EQ(Cut_Count(), 2);
  std::rewind(f);
  EXPECT_EQ(Read_Multi_Cut_Results(f, 3), 0);
  EXPECT_EQ(Cut_Result_Number(2), 0);
  EXPECT_EQ(Cut_Count(), 0);
  EXPECT_EQ(Cut_Object(0), nullptr);
  std::rewind(f);
  EXPECT_EQ(Read_Multi_Cut_Results(f, 17), 0);
  std::fclose(f);
  FILE* g = Stream_Of("MULTICUT 1\n\n0x3 1 \xAEx\xAF 1 0\n0\n0 0 0\nRESULTS 999999\n");
  EXPECT_EQ(Read_Multi_Cut_Results(g, 1), 0);
  std::fclose(g);
}

TEST_F(CutImport, SingleCutImportRunsTheSelectionTool) {
  Tool_Env env;
  REQUIRE_TOOLS(env);
  EXPECT_EQ(Check_Kelvatro_Exe(), 1);
  Component_Selection c = Component_In(env);
  int ok = 0;
  ASSERT_EQ(Import_Cut_Results_Of(&c, 1, 2, 3, 4, &ok), 3);  // the three sets of the first cut
  EXPECT_EQ(ok, 1);
  float v[6];
  int count;
  ASSERT_EQ(Cut_Result_Values(0, v, &count), 1);
  EXPECT_EQ(count, 6);
  EXPECT_FLOAT_EQ(v[0], -10.5f);
  EXPECT_FLOAT_EQ(v[4], 12.25f);
  EXPECT_EQ(Cut_Result_Number(2), 3);
  EXPECT_EQ(Text(Cut_Result_Text1(1)), "LF 2");
  EXPECT_EQ(Text(Cut_Result_Text2(1)), "Schnitt A");
  EXPECT_EQ(Text(Cut_Result_Text3(0)), "Stuetze S1");
  EXPECT_EQ(Text(Cut_Result_Text5(2)), "Kombination 3");
  EXPECT_EQ(Text(Cut_Result_Text6(0)), "1 2 3 4");
  EXPECT_EQ(Text(Cut_Component_Path()), std::string(c.base_path));
  EXPECT_TRUE(env.Nothing_Injected());

  // The user picks the second cut and one set.
  env.Set("KELVATRO_CUTS", "2");
  env.Set("KELVATRO_SETS", "2");
  ASSERT_EQ(Import_Cut_Results_Of(&c, 0, 0, 0, 0, &ok), 1);
  ASSERT_EQ(Cut_Result_Values(0, v, &count), 1);
  EXPECT_FLOAT_EQ(v[0], -7);
  EXPECT_FLOAT_EQ(Cut_Result_Value(0), 2.5f);
  // The user closes the tool without a pick: nothing imported.
  env.Set("KELVATRO_CANCEL", "1");
  EXPECT_EQ(Import_Cut_Results_Of(&c, 0, 0, 0, 0, &ok), 0);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Cut_Result_Number(0), 0);
}

TEST_F(CutImport, MultiCutImportAsksForTheSameComponentAndUnpacksArchives) {
  Tool_Env env;
  REQUIRE_TOOLS(env);
  fs::path archive = env.root() / (std::string("erg ") + Tool_Env::HOSTILE + ".tar");
  fs::copy_file(Fixture("ergebnis.tar"), archive);
  env.Set("BRIMOSTA_COMPONENT", (env.root() / "nirgends" / "STUETZE").string());
  env.Set("BRIMOSTA_ARCHIVE", archive.string());
  const char* texts[2] = {Tool_Env::HOSTILE, "zweiter"};
  int ok = 0;
  // The selection tool is asked (after "no" to the component of an earlier
  // test); its component's results come from the archive.
  if (Cut_Component_Path()) {
    EXPECT_TRUE(zw::load_script_text("answer no\n"));
  }
  ASSERT_EQ(Import_Multi_Cut_Results(5, 6, 7, 8, 2, texts, &ok), 5);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(Cut_Count(), 2);
  EXPECT_EQ(Cut_Result_Count(0), 3);
  EXPECT_EQ(Cut_Result_Count(1), 2);
  EXPECT_STREQ(Cut_Object(0)->record.name, "Schnitt A");
  float v[12];
  int count;
  ASSERT_EQ(Cut_Result_Values(4, v, &count), 1);  // cut B, set 2: its forces in places 6 ... 11
  EXPECT_EQ(count, 12);
  EXPECT_FLOAT_EQ(v[0], 0);
  EXPECT_FLOAT_EQ(v[6], -7);
  EXPECT_FALSE(fs::exists(fs::path(Tool_Handover_Dir()) / "AAAA.EX2"));  // the unpacked file is removed
  EXPECT_TRUE(env.Nothing_Injected());

  // The next import asks whether to take the same component; "no" asks the
  // selection tool again, whose user now cancels.
  env.Set("BRIMOSTA_COMPONENT", std::nullopt);
  EXPECT_TRUE(zw::load_script_text("answer no \"wie zuvor?\"\n"));
  EXPECT_EQ(Import_Multi_Cut_Results(5, 6, 7, 8, 2, texts, &ok), 0);
  EXPECT_EQ(ok, 0);
  EXPECT_TRUE(zw::load_script_text("answer yes \"Gleiches Bauteil\"\n"));
  EXPECT_EQ(Import_Multi_Cut_Results(5, 6, 7, 8, 1, texts, &ok), 3);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(zw::peek_step(), nullptr);

  // More cuts than the module keeps are refused; more than ten are reported.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Import_BeamCutMultiResults0(nullptr, 0, 0, 0, 0, 17, nullptr, &ok), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=17 ? to much :-(\n");
}

TEST_F(CutImport, NothingIsImportedWithoutTheDesktopOrWhileTheToolRuns) {
  Tool_Env env;
  REQUIRE_TOOLS(env);
  Component_Selection c = Component_In(env);
  int ok = 1;
  env.Set("KELVATRO_HOLD_MS", "1000");
  env.Set("KELVATRO_CANCEL", "1");
  std::string program = (env.exec() / "Kelvatro").string();
  const char* argv[] = {program.c_str(), "x", "0", "0", "0", "0", nullptr};
  ASSERT_EQ(QMUSpawnv(1, program.c_str(), argv), 0);
  const char title[] = "QMU - Schnittgr\xF6\xDF" "enauswahl";
  for (int i = 0; i < 100 && !FindQMUWindow(title, 0); ++i) QMUSleep(20);
  ASSERT_NE(FindQMUWindow(title, 0), 0);
  EXPECT_TRUE(zw::load_script_text("answer ok \"ist bereits aktiv\"\n"));
  EXPECT_EQ(Import_Cut_Results_Of(&c, 0, 0, 0, 0, &ok), 0);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(zw::peek_step(), nullptr);

  env.Set("TEMP", std::nullopt);
  EXPECT_EQ(Import_Cut_Results_Of(&c, 0, 0, 0, 0, &ok), 0);
  env.Set("TEMP", (env.root() / "temp").string());
  fs::remove(env.exec() / "Kelvatro");
  EXPECT_EQ(Check_Kelvatro_Exe(), 0);
  env.Set("EXEC", std::nullopt);
  EXPECT_EQ(Check_Kelvatro_Exe(), 0);
}
