// The external-stability list's test fixture: a project whose list goes to
// a fresh folder, released with the results of every check at the end.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "stelvo/boden/fundament_daten.h"
#include "stelvo/frame/aeussere_liste.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_ausgabe.h"
#include "stelvo/wall/nachweis_lauf.h"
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

}  // namespace aeussere_liste_test
