// The frame-analysis run against a stand-in engine: mode 0 leaves every
// engine file alone; mode 1 passes the prefix as one argument, removes the
// results of an earlier run, checks the engine's status and shows its error
// file; each failure is reported. The visualiser start answers by status.
#include "stelvo/frame/rahmen_lauf.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/core/prefix.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/test_projekt.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/nachweis_visitor.h"
#include "support/annex_fixture.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

// A check module that hands the checks back unchanged, so that the model's
// regeneration succeeds without generating combinations.
std::string zurueck;
int Lesen(FILE* f) {
  zurueck.clear();
  for (int c; (c = std::fgetc(f)) != EOF;) zurueck += static_cast<char>(c);
  return 1;
}
int Schreiben(FILE* f) { return std::fwrite(zurueck.data(), 1, zurueck.size(), f) == zurueck.size(); }
const Check_Module_Ops kZurueck = [] {
  Check_Module_Ops o{};
  o.read_nachweise = Lesen;
  o.write_nachweise = Schreiben;
  return o;
}();

void Schreibe(const std::string& pfad, const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }

class RahmenLauf : public ::testing::Test {
 protected:
  void SetUp() override {
    char vorlage[] = "/tmp/zk_rahmen_laufXXXXXX";
    ASSERT_NE(::mkdtemp(vorlage), nullptr);
    dir_ = vorlage;
    prog_ = dir_ + "/prog";
    ::mkdir(prog_.c_str(), 0755);
    ::mkdir((dir_ + "/Mein Projekt").c_str(), 0755);
    const std::string daten = std::string(ZK_SOURCE_DIR) + "/data/program/";
    for (const char* n : {"AAAAL080.PSL", "AAAAS080.PSL", "ERRORS.TXT"})
      ASSERT_TRUE(rt::copy_file((daten + n).c_str(), (prog_ + "/" + n).c_str()));
    const std::string fake = std::string(ZK_BINARY_DIR) + "/testbin/frame_test_programm";
    for (const char* n : {"RUN_ROFA", "KESTRAVO"}) ASSERT_EQ(::symlink(fake.c_str(), (prog_ + "/" + n).c_str()), 0);
    ::setenv("QMU_CUROB_PROGRAMPATH", prog_.c_str(), 1);
    ::setenv("FAKE_LOG", (dir_ + "/log").c_str(), 1);
    prefix_ = dir_ + "/Mein Projekt/WAND1";  // a blank in the path stays inside one argument
    Set_Project_Prefix(prefix_.c_str());
    zktest::use_annex_fixture();
    vorher_ = Install_Check_Module(&kZurueck);
    P->Stbem_Wand = Create_Stbem_Data();
    P->Stbem_Sohlplatte = Create_Stbem_Data();
    P->Stahlbetonnorm = 3;
    P->Grundbaunorm = 2;
    zktest::open_headless_screen();
  }
  void TearDown() override {
    zktest::close_headless_screen();
    Free_All_Nachweis_Data(Current_Nachweisgruppe);
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = nullptr;
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    Reset_Bemessung_Eintraege(P.get());
    for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i) Free_Nachweis_Ergebnis(P.get(), P->Nachweise[i].typ);
    Free_Stbem_Data(P->Stbem_Wand);
    Free_Stbem_Data(P->Stbem_Sohlplatte);
    Install_Check_Module(vorher_);
    for (const char* v : {"QMU_CUROB_PROGRAMPATH", "FAKE_LOG", "FAKE_ERF", "FAKE_STATUS", "EXEC", "LOMIRAT_HOLD_MS"})
      ::unsetenv(v);
    rt::remove_tree(dir_);
  }
  bool Da(const char* suffix) const { return rt::file_exists((prefix_ + suffix).c_str()); }
  std::string Log() const { return zktest::read_file(dir_ + "/log"); }
  void Alte_Ergebnisse() {
    for (const char* s : {".ERF", "_ERG.OLI", "BEMS.OLI", "NWLB.OLI"}) Schreibe(prefix_ + s, "alt\n");
  }
  // The engine's log line as the run should have started it: the program's
  // name as formed and the prefix.
  std::string Aufruf(const char* programm, const char* dateien) const {
    return "2|" + prog_ + "\\" + programm + "|" + prefix_ + " " + dateien + "\n";
  }

  Test_Projekt P;
  std::string dir_, prog_, prefix_;
  const Check_Module_Ops* vorher_ = nullptr;
};

}  // namespace

TEST_F(RahmenLauf, ModeZeroTouchesNoEngineFile) {
  Alte_Ergebnisse();
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 0, 2), RAHMEN_OK);
  for (const char* s : {".ERF", "_ERG.OLI", "BEMS.OLI", "NWLB.OLI"}) EXPECT_TRUE(Da(s)) << s;
  EXPECT_FALSE(Da(".EIN"));
  EXPECT_FALSE(Da("BRESKA.EIN"));
  EXPECT_FALSE(Da("L000.PSL"));
  EXPECT_EQ(Log(), "");
  // The model was built and visited into the project.
  EXPECT_NE(Current_Nachweisgruppe, nullptr);
}

TEST_F(RahmenLauf, EngineStartsAfterTheOldResultsAreRemoved) {
  Alte_Ergebnisse();
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_OK);
  // Started once, with the input written and no earlier results left.
  EXPECT_EQ(Log(), Aufruf("RUN_ROFA.EXE", "ein=1 erf=0 erg=0"));
  for (const char* s : {".ERF", "_ERG.OLI", "BEMS.OLI", "NWLB.OLI"}) EXPECT_FALSE(Da(s)) << s;
  EXPECT_TRUE(Da("L000.PSL"));
}

TEST_F(RahmenLauf, ErrorFileOfTheEngineIsExplainedAndShown) {
  const std::string erf = dir_ + "/fehler.erf";
  Schreibe(erf, "#NO 10 7 0.05\n");
  ::setenv("FAKE_ERF", erf.c_str(), 1);
  ::setenv("EXEC", (std::string(ZK_BINARY_DIR) + "/bin").c_str(), 1);
  ::setenv("LOMIRAT_HOLD_MS", "100", 1);
  // Status 0 with an error file: warnings, shown, and the run counts as done.
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_OK);
  EXPECT_EQ(zktest::read_file(prefix_ + ".ERF"), "#RD\nStab 7: Die Länge ist kleiner als 0.05 m.\n");
  // A non-zero status is a failure, reported after the errors were shown.
  ::setenv("FAKE_STATUS", "3", 1);
  zktest::load_script("answer ok \"Status 3\"\n");
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_ABGEBROCHEN);
  EXPECT_TRUE(zktest::read_file(prefix_ + ".ERF").rfind("#RD\n", 0) == 0);
}

TEST_F(RahmenLauf, FailuresStopBeforeTheEngineAndAreReported) {
  // No templates: the input is not complete.
  ::unlink((prog_ + "/AAAAS080.PSL").c_str());
  zktest::load_script("answer ok \"AAAAS080.PSL\"\n");
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_KEINE_EINGABE);
  EXPECT_EQ(Log(), "");
  ASSERT_TRUE(rt::copy_file((std::string(ZK_SOURCE_DIR) + "/data/program/AAAAS080.PSL").c_str(),
                            (prog_ + "/AAAAS080.PSL").c_str()));
  // No engine in the program directory.
  ::unlink((prog_ + "/RUN_ROFA").c_str());
  zktest::load_script("answer ok \"RUN_ROFA\"\n");
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_NICHT_GESTARTET);
  // No check module to regenerate the combinations: no model, in either mode.
  Install_Check_Module(nullptr);
  zktest::load_script("answer ok \"Nachweismodell\"\nanswer ok \"Nachweismodell\"\n");
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 0, 2), RAHMEN_KEIN_MODELL);
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_KEIN_MODELL);
  EXPECT_EQ(Log(), "");
}

TEST_F(RahmenLauf, ResultViewerAnswersByItsStatus) {
  EXPECT_EQ(Start_Result_Viewer(), 1);
  ::setenv("FAKE_STATUS", "2", 1);
  EXPECT_EQ(Start_Result_Viewer(), 0);
  EXPECT_EQ(Log(), Aufruf("KESTRAVO.EXE", "ein=0 erf=0 erg=0") + Aufruf("KESTRAVO.EXE", "ein=0 erf=0 erg=0"));
  ::unlink((prog_ + "/KESTRAVO").c_str());
  EXPECT_EQ(Start_Result_Viewer(), 0);
}
