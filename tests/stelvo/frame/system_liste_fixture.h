// The system listing's test fixture: the example wall or the default wall
// read into a project whose list goes to a fresh folder, and the example
// changed to show berms, loads and both factor tables.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "stelvo/boden/boden_farbe.h"
#include "stelvo/core/prefix.h"
#include "stelvo/frame/system_liste.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/wall/gr_dat01.h"
#include "tests/support/golden.h"
#include "tests/support/scratch_file.h"

namespace system_liste_test {

inline bool Hat(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }
inline int Anzahl(const std::string& s, const std::string& t) {
  int n = 0;
  for (size_t i = s.find(t); i != std::string::npos; i = s.find(t, i + 1)) ++n;
  return n;
}

class System : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Project_Prefix((dir + "/WAND1").c_str());
    std::memset(&p, 0, sizeof p);
    Oli_Reset_Writer_State();
    Oli_Graf_Reset_State();
  }
  void TearDown() override {
    Free_Projekt(&p);
  }
  void Beispiel() {
    FILE* f = std::fopen((std::string(ZK_SOURCE_DIR) + "/examples/WAND1_00.INP").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_Projekt_INP(f, &p), 0);
    std::fclose(f);
  }
  std::string Liste() {
    Oli_Reset_Writer_State();
    Oli_Graf_Reset_State();
    // The hatch alternation remembers the last layer drawn by any plot; start
    // every list after the same one (the densest friction class).
    Set_Boden_Schraffur_Wechsel(0);
    Get_Boden_Schraffur(45, 0, 0);
    EXPECT_EQ(Show_System_Listing(&p, 0), 0);
    return zktest::read_file(dir + "/WAND1_sys.oli");
  }
  const zktest::Scratch_Dir ordner{"sysliste_"};
  const std::string dir = ordner.path();
  WSM_Projekt p;
};

// The example wall under DIN 1054:2005 with every partial factor at 10, the
// largest a field takes: both factor tables are printed.
inline void Abweichende_Beiwerte(WSM_Projekt& p) {
  p.Grundbaunorm = 1;
  for (auto& z : p.Einwirkungsbeiwerte_2005) z[0] = z[1] = z[2] = 10.0;
  for (auto& z : p.Widerstandsbeiwerte_2005) z[0] = z[1] = z[2] = 10.0;
}

// The example wall with a berm, an inclined final slope, unequal water, two
// surface loads (one on the berm, one in no situation) and a line load with
// all three actions.
inline void Mit_Bermen_Und_Lasten(WSM_Projekt& p) {
  Resize_Bermen(1, &p.Bermen);
  p.Anzahl_Bermen = 1;
  Init_Berme(&p.Bermen[0]);
  p.Bermen[0].Bermenbreite = 100, p.Bermen[0].Boeschungsbreite = 150, p.Bermen[0].Boeschungshoehe = 100;
  p.Bermen[0].Wichte = 19;
  p.Geometrie.d12 = 20, p.Geometrie.d13 = 100, p.Geometrie.d14 = 19;
  Resize_Flaechenlasten(2, &p.Flaechenlasten);
  p.Anzahl_Flaechenlasten = 2;
  for (int i = 0; i < 2; ++i) Init_Flaechenlast(&p.Flaechenlasten[i]);
  WSM_Flaechenlast& a = p.Flaechenlasten[0];
  a.Ort = 1, a.ya = 20, a.l = 150, a.Laenge_gegeben = 1, a.q = 10, a.Lastoptionen = 2;
  WSM_Flaechenlast& b = p.Flaechenlasten[1];
  b.Ort = 2, b.ya = 50, b.l = -1, b.Laenge_gegeben = 0, b.q = 5, b.Lastoptionen = 2 | 4;
  Resize_Linienlasten(1, &p.Linienlasten);
  p.Anzahl_Linienlasten = 1;
  Init_Linienlast(&p.Linienlasten[0]);
  WSM_Linienlast& l = p.Linienlasten[0];
  l.Py = 10, l.Pz = 20, l.M = 5, l.z = 0, l.Lastoptionen = 2;
  p.Ausgabe_Flaechenlasten = p.Ausgabe_Linienlasten = 3;
  p.Ausgabe_Schichtnummern = p.Ausgabe_Hoehenkoten = 1;
}

}  // namespace system_liste_test
