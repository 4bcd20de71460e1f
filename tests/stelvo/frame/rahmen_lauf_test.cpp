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
#include "stelvo/core/desktop_tools.h"
#include "stelvo/core/prefix.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/frame/frame_screens.h"
#include "stelvo/frame/rahmen_lauf_daten.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/test_projekt.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/nachweis_visitor.h"
#include "check_module_echo.h"
#include "projekt_ordner.h"
#include "rahmen_lauf_fixture.h"
#include "support/annex_fixture.h"
#include "support/golden.h"
#include "support/recorded_screens.h"

namespace {

using namespace rahmen_lauf_test;

class RahmenLauf : public Rahmen_Lauf_Ordner {
 protected:
  zktest::Recorded_Screens screens_;
};

}  // namespace

TEST_F(RahmenLauf, ModeZeroTouchesNoEngineFile) {
  Alte_Ergebnisse();
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 0, 2), RAHMEN_OK);
  for (const char* s : {".ERF", "_ERG.OLI", "BEMS.OLI", "NWLB.OLI", "NWUE.OLI"}) EXPECT_TRUE(Da(s)) << s;
  EXPECT_FALSE(Da(".EIN"));
  EXPECT_FALSE(Da("BRESKA.EIN"));
  EXPECT_FALSE(Da("L000.PSL"));
  EXPECT_EQ(Log(), "");
  // The model was built and visited into the project.
  EXPECT_NE(Current_Nachweisgruppe, nullptr);
}

// The visit walks the run's own check list: a run whose model was not built
// visits nothing, though the check library still holds the list of an
// earlier build.
TEST_F(RahmenLauf, TheVisitWalksTheRunsCheckList) {
  Rahmen_Lauf gebaut = Init_Rahmen_Lauf(P.get());
  ASSERT_EQ(Build_Load_And_Check_Model(gebaut, 2), 1);
  ASSERT_NE(Current_Nachweisgruppe, nullptr);
  const Rahmen_Lauf ohne_modell = Init_Rahmen_Lauf(P.get());
  EXPECT_EQ(Visit_Nachweise_Host(ohne_modell), 0);
  EXPECT_EQ(Visit_Nachweise_Host(gebaut), 1);
}

TEST_F(RahmenLauf, EngineStartsAfterTheOldResultsAreRemoved) {
  Alte_Ergebnisse();
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_OK);
  // Started once, with the input written and no earlier results left.
  EXPECT_EQ(Log(), Aufruf("RUN_ROFA.EXE", "ein=1 erf=0 erg=0 qtv="));
  for (const char* s : {".ERF", "_ERG.OLI", "BEMS.OLI", "NWLB.OLI", "NWUE.OLI"}) EXPECT_FALSE(Da(s)) << s;
  EXPECT_TRUE(Da("L000.PSL"));
}

// Without the run's screens the engine is waited for without its box and its
// explained error file stays unshown: no editor is asked for.
TEST_F(RahmenLauf, WithoutScreensTheEngineRunsAndItsErrorsAreExplained) {
  const std::string erf = dir_ + "/fehler.erf";
  write_file(erf, "#NO 10 7 0.05\n");
  ::setenv("FAKE_ERF", erf.c_str(), 1);
  const Frame_Screen_Hooks vorher = Frame_Screens();
  Set_Frame_Screen_Hooks(Frame_Screen_Hooks{});
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_OK);
  Set_Frame_Screen_Hooks(vorher);
  EXPECT_EQ(Log(), Aufruf("RUN_ROFA.EXE", "ein=1 erf=0 erg=0 qtv="));
  EXPECT_EQ(zktest::read_file(prefix_ + ".ERF"), "#RD\nStab 7: Die Länge ist kleiner als 0.05 m.\n");
}

TEST_F(RahmenLauf, ErrorFileOfTheEngineIsExplainedAndShown) {
  const std::string erf = dir_ + "/fehler.erf";
  write_file(erf, "#NO 10 7 0.05\n");
  ::setenv("FAKE_ERF", erf.c_str(), 1);
  // Status 0 with an error file: warnings, shown, and the run counts as done.
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_OK);
  EXPECT_EQ(zktest::read_file(prefix_ + ".ERF"), "#RD\nStab 7: Die Länge ist kleiner als 0.05 m.\n");
  EXPECT_EQ(screens_.error_files, 1);
  EXPECT_EQ(screens_.engine_boxes, 1);
  // A non-zero status is a failure, reported after the errors were shown.
  ::setenv("FAKE_STATUS", "1", 1);
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_ABGEBROCHEN);
  EXPECT_TRUE(screens_.take_message("Status 1"));
  EXPECT_EQ(screens_.error_files, 2);
  EXPECT_TRUE(zktest::read_file(prefix_ + ".ERF").rfind("#RD\n", 0) == 0);
  // An engine ended by a signal was started: its end is an abort.
  ::unsetenv("FAKE_STATUS");
  ::setenv("FAKE_SIGNAL", "9", 1);
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_ABGEBROCHEN);
  EXPECT_TRUE(screens_.take_message("wurde abgebrochen"));
  EXPECT_FALSE(screens_.take_message("gestartet"));
}

// Status 3: the engine wrote its lists but found load pictures that the
// bedding, pressing only, cannot balance, named in its error file (messages
// 24 and 25, the picture first). The run says which, shows the explained
// error file and is no success; a status 3 without such a message is a
// failure like any other. (The test project has no design combinations for
// the pictures to mark: the list's lines are tested with the example's.)
TEST_F(RahmenLauf, PicturesWithoutBalanceAreNamedAndTheRunIsNoSuccess) {
  const std::string erf = dir_ + "/fehler.erf";
  write_file(erf, "#NO 24 3 -0.199 0 2.5\n#NO 25 5 7\n");
  ::setenv("FAKE_ERF", erf.c_str(), 1);
  ::setenv("FAKE_STATUS", "3", 1);
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_OHNE_GLEICHGEWICHT);
  EXPECT_TRUE(screens_.take_message("Lastbildern 3, 5:"));
  EXPECT_EQ(screens_.error_files, 1);
  const std::string explained = zktest::read_file(prefix_ + ".ERF");
  EXPECT_NE(explained.find("Lastbild 3: Kein Gleichgewicht bei nur gedrückter Bettung"), std::string::npos)
      << explained;
  EXPECT_NE(explained.find("y = -0.199 m außerhalb der Sohle (0 bis 2.5 m)"), std::string::npos) << explained;
  EXPECT_NE(explained.find("Lastbild 5: Kein Gleichgewicht bei nur gedrückter Bettung: Die Sohle hebt ab"),
            std::string::npos);

  write_file(erf, "#NO 10 7 0.05\n");
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_ABGEBROCHEN);
  EXPECT_TRUE(screens_.take_message("Status 3"));
  ::unsetenv("FAKE_STATUS");
}

// A successful engine lists its notes first, under the bookmark "Hinweise",
// and writes no error file: a message names them and the list; a list
// without them, or with a later bookmark of that name, shows nothing.
TEST_F(RahmenLauf, NotesOfASuccessfulRunAreAnnounced) {
  const std::string erg = dir_ + "/liste.oli";
  ::setenv("FAKE_ERG", erg.c_str(), 1);
  const std::string system = "#ZBOOKMARK 0 Rahmenberechnung: System\n#SHOWPARA\n";
  const struct {
    std::string list;
    bool message;
  } cases[] = {
      {"#ZFLAGS 0x280\n#ZBOOKMARK 0 Hinweise\n#SHOWPARA\n WAND1BRESKA.EIN ist nicht leer\n" + system, true},
      {"#ZFLAGS 0x280\n" + system, false},
      {system + "#ZBOOKMARK 0 Hinweise\n", false},
      {"#ZBOOKMARK 0 Hinweise zur Eingabe\n" + system, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    write_file(erg, c.list);
    EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_OK);
    EXPECT_EQ(screens_.take_message("WAND1_ERG.OLI"), c.message);
    EXPECT_FALSE(Da(".ERF"));
  }
}

TEST_F(RahmenLauf, FailuresStopBeforeTheEngineAndAreReported) {
  // No templates: the input is not complete.
  ::unlink((prog_ + "/AAAAS080.PSL").c_str());
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_KEINE_EINGABE);
  EXPECT_TRUE(screens_.take_message("AAAAS080.PSL"));
  EXPECT_EQ(Log(), "");
  ASSERT_TRUE(rt::copy_file((std::string(ZK_SOURCE_DIR) + "/data/program/AAAAS080.PSL").c_str(),
                            (prog_ + "/AAAAS080.PSL").c_str()));
  // No engine in the program directory.
  ::unlink((prog_ + "/RUN_ROFA").c_str());
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_NICHT_GESTARTET);
  EXPECT_TRUE(screens_.take_message("RUN_ROFA"));
  // No check module to regenerate the combinations: no model, in either mode.
  Install_Check_Module(nullptr);
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 0, 2), RAHMEN_KEIN_MODELL);
  EXPECT_TRUE(screens_.take_message("Nachweismodell"));
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 1, 2), RAHMEN_KEIN_MODELL);
  EXPECT_TRUE(screens_.take_message("Nachweismodell"));
  EXPECT_EQ(Log(), "");
}

// Ground water at the wall without a soil layer gives no earth-pressure
// cases, so the external stability could check nothing of the water, which
// the members would still be designed for: the run refuses it with a box
// before anything is computed, in both modes, and the engine never starts.
// Layers of no thickness are no layers; water below the wall (410 cm high,
// on either side) or a layer lets the run go on.
TEST_F(RahmenLauf, GroundWaterWithoutASoilLayerIsRefused) {
  P->Bodenschichten[0].Dicke = 0.0;
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(Run_Frame_Analysis(P.get(), mode, 2), RAHMEN_OHNE_BODEN);
    EXPECT_TRUE(screens_.take_message("keine Bodenschicht"));
    EXPECT_FALSE(Da(".EIN"));
  }
  P->Anzahl_Bodenschichten = 0;
  P->Geometrie.d15 = 2000.0;  // the air side's water still reaches the wall
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 0, 2), RAHMEN_OHNE_BODEN);
  EXPECT_TRUE(screens_.take_message("keine Bodenschicht"));
  P->Geometrie.d16 = 410.0;  // at the toe's underside: below the wall on both sides
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 0, 2), RAHMEN_OK);
  P->Anzahl_Bodenschichten = 1;
  P->Bodenschichten[0].Dicke = 1000.0;
  P->Geometrie.d15 = P->Geometrie.d16 = 100.0;
  EXPECT_EQ(Run_Frame_Analysis(P.get(), 0, 2), RAHMEN_OK);
  EXPECT_FALSE(screens_.take_message("Bodenschicht"));
  EXPECT_EQ(Log(), "");
}

TEST_F(RahmenLauf, ResultViewerAnswersByItsStatus) {
  EXPECT_EQ(Start_Result_Viewer(), 0);
  ::setenv("FAKE_STATUS", "2", 1);
  EXPECT_EQ(Start_Result_Viewer(), 2);
  EXPECT_EQ(Log(), Aufruf("KESTRAVO.EXE", "ein=0 erf=0 erg=0 qtv=") + Aufruf("KESTRAVO.EXE", "ein=0 erf=0 erg=0 qtv="));
  ::unlink((prog_ + "/KESTRAVO").c_str());
  EXPECT_EQ(Start_Result_Viewer(), -1);
}

namespace {

TEST_F(RahmenLauf, ProgramsAreTakenFromTheProgramDirectoryElseFromExec) {
  const std::string exec = dir_ + "/bin", fake = std::string(ZK_BINARY_DIR) + "/testbin/frame_test_programm";
  ::mkdir(exec.c_str(), 0755);
  ASSERT_EQ(::symlink(fake.c_str(), (exec + "/RUN_ROFA").c_str()), 0);
  ::setenv("EXEC", exec.c_str(), 1);
  // In the program directory: that one, as the desktop names it.
  EXPECT_EQ(Find_Desktop_Program("RUN_ROFA.EXE"), prog_ + "\\RUN_ROFA.EXE");
  // Missing there: the one in EXEC, and the run starts it.
  ::unlink((prog_ + "/RUN_ROFA").c_str());
  EXPECT_EQ(Find_Desktop_Program("RUN_ROFA.EXE"), exec + "\\RUN_ROFA.EXE");
  EXPECT_EQ(Spawn_Program_Dir("RUN_ROFA.EXE"), 0);
  // A file that is not executable is no program; missing in both: nothing
  // to start.
  ::unlink((prog_ + "/KESTRAVO").c_str());
  zktest::write_file(exec + "/KESTRAVO", "text\n");
  EXPECT_EQ(Find_Desktop_Program("KESTRAVO.EXE"), "");
  EXPECT_EQ(Spawn_Program_Dir("KESTRAVO.EXE"), -1);
  // Without EXEC only the program directory is looked at.
  ::unsetenv("EXEC");
  EXPECT_EQ(Find_Desktop_Program("RUN_ROFA.EXE"), "");
}

}  // namespace
