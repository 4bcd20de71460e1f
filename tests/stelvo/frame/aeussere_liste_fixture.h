// The external-stability list's test fixture: a project whose list goes to
// a fresh folder, released with the results of every check at the end.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "stelvo/boden/fundament_daten.h"
#include "stelvo/core/prefix.h"
#include "stelvo/frame/aeussere_liste.h"
#include "stelvo/frame/nachweis_details.h"
#include "stelvo/frame/rahmen_lauf.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/loadstruktur/load_structure_ops.h"
#include "stelvo/nachweise/nachweis_module_ops.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_ausgabe.h"
#include "stelvo/wall/nachweis_lauf.h"
#include "support/annex_fixture.h"
#include "tests/support/recorded_screens.h"
#include "tests/support/scratch_file.h"

namespace aeussere_liste_test {

class Beispiel_Liste : public ::testing::Test {
 protected:
  WSM_Projekt* p = new WSM_Projekt;
  const zktest::Scratch_Dir ordner{"ash_list"};
  const std::string dir = ordner.path();

  void SetUp() override {
    Install_Fundament_Pruefungen(nullptr);
    Install_Nachweis_Ausgabe_Aufzeichnung();
    Oli_Reset_Writer_State();
    Oli_Legend_Reset_State();
  }
  // Releases what a loaded wall holds, also the results of checks that the
  // list did not run.
  void Freigeben() {
    for (int typ : Aeussere_Nachweis_Reihenfolge) Free_Nachweis_Ergebnis(p, typ);
    Free_Fundament_Daten(&p->Fundament);
    Free_Projekt(p);
  }
  void TearDown() override {
    Freigeben();
    delete p;
  }
  std::string Liste() {
    std::ifstream in(dir + "/WAND1_ash.oli", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static size_t Pos(const std::string& s, const char* what) { return s.find(what); }
};

// The example wall through the load and check model: its modules, whose
// generator's warnings are answered, the frame-analysis run without engine
// and the list.
class Modell_Liste : public Beispiel_Liste {
 protected:
  zktest::Recorded_Screens screens;

  // The example under the geotechnical code, no output options; the loads
  // can be changed before Rechnen.
  void Modell_Laden(int norm = 2) {
    zktest::use_annex_fixture();
    ::setenv("QMU_CUROB_PRIVAT_DATAPATH", ZK_SOURCE_DIR "/data/user", 1);
    Install_Nachweis_Module_Data();
    Install_Load_Structure_Data();
    Install_Nachweis_Listen_Ausgabe();
    Init_Nachweis_Library();
    // The program's definition file, whatever an earlier test of the run
    // told the module.
    Set_Nachweis_Def_File("NACH0081.DEF");
    screens.boxes_expected = true;  // the generator's warning per group left out
    std::memset(p, 0, sizeof *p);
    ASSERT_EQ(Load_Projekt_INP(p, ZK_SOURCE_DIR "/examples/WAND1"), 0);
    Set_Project_Prefix((dir + "/WAND1").c_str());
    p->Grundbaunorm = norm;
    p->Ausgabe_Ergebnisse = 0;
  }
  // The frame-analysis run without engine: the checks' combinations.
  void Rechnen() {
    Calc_Erddruck_Lastfaelle_Standsicherheit(p, &p->Erddruck_Lastfaelle_Aussen, 0);
    Init_Fundament_Daten(p, p->Grundbaunorm);
    ASSERT_EQ(Run_Frame_Analysis(p, 0, p->Grundbaunorm), RAHMEN_OK);
  }
  // The external-stability list.
  std::string Aeussere_Liste() {
    Oli_Init_Headings(3, 2, 1);
    EXPECT_EQ(Write_External_Stability_List(p, 1), 0);
    return Liste();
  }
  void Modell_Freigeben() {
    Free_Erddruck_Lastfaelle(&p->Erddruck_Lastfaelle_Aussen);
    Reset_Bemessung_Eintraege(p);
  }
};

}  // namespace aeussere_liste_test
