// Every wall shape the main screen accepts gives an engine input that the
// real engine accepts: the example wall's internal stability (load and check
// model, earth pressures, frame model, engine input) over a table of shapes
// at the limits of the dimensions, each run through RUN_ROFA.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "stelvo/nachweise_dialoge/nachweis_installation.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/app/projekt_datei.h"
#include "stelvo/frame/engine_eingabe.h"
#include "stelvo/frame/frame_model.h"
#include "stelvo/frame/rahmen_lauf.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/wall/schnittgroessen.h"
#include "stelvo/loadeditor/load_structure_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "projekt_ordner.h"
#include "support/annex_fixture.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "platform/window/headless.h"

namespace {

// Dimensions in cm; the example has d1 = 50, d2 = 10, d4 = 50, d5 = 10,
// d7 = 100, d8 = 10, d10 = 10, d11 = 180. The main screen raises d1 to at
// least 10; a toe or heel of width 0 is left out of the frame.
struct Form {
  const char* name;
  double d1, d2, d4, d5, d7, d8, d10, d11;
};
const Form kFormen[] = {
    {"Beispiel", 50, 10, 50, 10, 100, 10, 10, 180},
    {"Sporn duenner als Ferse", 10, 10, 50, 10, 100, 10, 10, 180},
    {"Sporn viel duenner als Ferse", 10, 0, 200, 40, 100, 10, 10, 180},
    {"Ferse viel duenner als Sporn", 200, 40, 10, 0, 100, 10, 10, 180},
    {"ohne Sporn", 10, 10, 80, 10, 0, 10, 10, 180},
    {"ohne Ferse", 10, 10, 60, 10, 100, 10, 10, 0},
    {"geneigter Stiel", 10, 10, 50, 10, 100, 0, 20, 180},
};

class EngineWandformen : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    ::setenv("QMU_CUROB_PRIVAT_DATAPATH", ZK_SOURCE_DIR "/data/user", 1);
    Install_Nachweis_Module();
    Install_Load_Structure_Module();
    Set_Nachweis_Def_File("NACH0081.DEF");  // as the model's first set-up names it
    zktest::open_headless_screen();
  }
  void TearDown() override {
    zktest::close_headless_screen();
    Set_Nachweis_Def_File(nullptr);
    ::unsetenv("QMU_CUROB_PRIVAT_DATAPATH");
  }
  zktest::Projekt_Ordner ordner_;
};

TEST_F(EngineWandformen, EveryShapeGivesAnInputTheEngineAccepts) {
  const std::string engine = std::string(ZK_BINARY_DIR) + "/bin/RUN_ROFA";
  for (const Form& f : kFormen) {
    SCOPED_TRACE(f.name);
    WSM_Projekt p;
    std::memset(&p, 0, sizeof p);
    ASSERT_EQ(Load_Projekt_INP(&p, ZK_SOURCE_DIR "/examples/WAND1"), 0);
    WSM_Geometrie& g = p.Geometrie;
    g.d1 = f.d1, g.d2 = f.d2, g.d4 = f.d4, g.d5 = f.d5, g.d7 = f.d7, g.d8 = f.d8, g.d10 = f.d10, g.d11 = f.d11;
    const std::string prefix = ordner_.Prefix();
    // The steps of the frame-analysis run up to the engine's start.
    Set_Frame_Project(&p);
    Set_Load_Model_Project(&p);
    Calc_Charakteristische_Schnittgroessen(&p, 1);
    ASSERT_EQ(Build_Load_And_Check_Model(p.Grundbaunorm), 1);
    Visit_Nachweise_Host();
    Set_Frame_Tension_Cutoff(0);
    Prepare_Frame_Model();
    ASSERT_EQ(Write_Frame_Engine_Input(), 1) << Frame_Engine_Input_Error();
    const char* argv[] = {engine.c_str(), prefix.c_str(), nullptr};
    EXPECT_EQ(QMUSpawnv(0, engine.c_str(), argv), 0) << zktest::read_file(prefix + ".ERF");
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = nullptr;
    for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i) Free_Nachweis_Ergebnis(&p, p.Nachweise[i].typ);
    Reset_Bemessung_Eintraege(&p);
    Free_Projekt(&p);
  }
}

// The file's limit of 1000 area loads on the example wall: the load and
// check model with the real check module is built in seconds (taking the
// annex factors over once per build, not once per generated row, which
// took minutes), with one load case per load.
TEST_F(EngineWandformen, AThousandLoadsAreBuiltInSeconds) {
  WSM_Projekt p;
  std::memset(&p, 0, sizeof p);
  ASSERT_EQ(Load_Projekt_INP(&p, ZK_SOURCE_DIR "/examples/WAND1"), 0);
  p.Anzahl_Flaechenlasten = Resize_Flaechenlasten(1000, &p.Flaechenlasten);
  ASSERT_EQ(p.Anzahl_Flaechenlasten, 1000);
  for (int i = 0; i < 1000; ++i) {
    WSM_Flaechenlast& l = p.Flaechenlasten[i];
    Init_Flaechenlast(&l);
    std::snprintf(l.Name, LAST_NAME, "Last %d", i + 1);
    l.Ort = 1;
    l.q = 1.0 + i % 7;
    l.Lasttyp = 1;
    l.Lastoptionen = 2;
  }
  Set_Load_Model_Project(&p);
  // The module names each generation rule whose combinations pass its
  // limit in a message box; each is confirmed.
  std::string answers;
  for (int i = 0; i < 3000; ++i) answers += "answer ok\n";
  zktest::load_script(answers);
  const auto start = std::chrono::steady_clock::now();
  const int built = Build_Load_And_Check_Model(p.Grundbaunorm);
  ASSERT_EQ(built, 1);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 60.0);
  int n = 0;
  Get_Host_Lastfall_Infos(&n);
  EXPECT_EQ(n, 3 + 1000);
  std::printf("1000 area loads built in %.1f s\n", seconds);
  Set_Load_Model_Project(nullptr);
  Free_Nachweisgruppe(Current_Nachweisgruppe);
  Current_Nachweisgruppe = nullptr;
  for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i) Free_Nachweis_Ergebnis(&p, p.Nachweise[i].typ);
  Reset_Bemessung_Eintraege(&p);
  Free_Projekt(&p);
}

}  // namespace
