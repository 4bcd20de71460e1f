// The internal-stability list's test fixture: the example wall designed
// under a concrete code, its list written to a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/frame/innere_einstellungen.h"
#include "stelvo/frame/innere_liste.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/erddruck_innen.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "tests/support/annex_fixture.h"
#include "tests/support/beispielwand.h"
#include "tests/support/golden.h"
#include "tests/support/scratch_file.h"

namespace innere_liste_test {

class Beispiel_Bemessung : public ::testing::Test {
 protected:
  WSM_Projekt* p = new WSM_Projekt;
  const zktest::Scratch_Dir ordner{"ish_list"};
  const std::string dir = ordner.path();

  void SetUp() override {
    zktest::use_annex_fixture();
    Oli_Reset_Writer_State();
  }
  void Freigeben() {
    Reset_Bemessung_Eintraege(p);
    beispielwand::Freigeben(p);
  }
  void TearDown() override {
    Freigeben();
    delete p;
  }

  // The example wall under the concrete code with both members designed,
  // the characteristic earth pressures of the design, and two combinations
  // of the code's bending kind (the self weights, then with the first load
  // on the terrain); the crack-width kind has none.
  void Laden(int code) {
    ASSERT_TRUE(beispielwand::Laden(p, 1, dir));
    p->Stahlbetonnorm = code;
    Bemessen(3);
    Calc_Erddruck_Lastfaelle_Bemessung(p, &p->Erddruck_Lastfaelle_Innen);
    const int biegung[] = {1, 31, 61, 41, 91};
    const int art = biegung[code];
    Reset_Bemessung_Eintraege(p);
    if (art == 91) return;  // the second Eurocode 2 variant has no entry of its own
    Create_Bemessung_Ergebnis(p, art, 2);
    Create_Bemessung_Ergebnis(p, art + 1, 0);
    for (int k = 0; k < 2; ++k) {
      Add_Lastfall_Bemessung_Lastkollektiv(art, p, 0, k, k + 1, LFA_EIGENGEWICHT_WAND, 1.35, nullptr, 1, nullptr);
      Add_Lastfall_Bemessung_Lastkollektiv(art, p, 0, k, k + 1, LFA_EIGENGEWICHT_BODEN, 1.35, nullptr, 2, nullptr);
      if (k == 1 && p->Anzahl_Flaechenlasten > 0)
        Add_Lastfall_Bemessung_Lastkollektiv(art, p, 0, k, k + 1, LFA_LINIENLAST, 1.5, &p->Flaechenlasten[0], 101,
                                             nullptr);
    }
  }
  void Bemessen(int bauteile) {
    p->Bemessung_Bauteile = bauteile;
    Set_Stbem_Active(p->Stbem_Wand, bauteile & 1);
    Set_Stbem_Active(p->Stbem_Sohlplatte, (bauteile >> 1) & 1);
  }
  std::string Name() const { return dir + "/WAND1_ISH.OLI"; }
  std::string Liste() const { return zktest::read_file(Name()); }
  std::string Schreiben(int show = 0) {
    EXPECT_EQ(Write_Internal_Stability_List(p, nullptr, show), 0);
    return Liste();
  }
  std::string Einstellungen() {
    return zktest::capture([&](FILE* f) { Print_Internal_Stability_Settings(f, p); });
  }
  std::string Eigenschaften() {
    return zktest::capture([&](FILE* f) { Print_Design_Properties(p, f); });
  }
};

}  // namespace innere_liste_test
