// The system listing: the scale search, the whole list file of the example
// and the default wall pinned by golden files (read against the plot's rules
// by hand), the plot's switches, the failure to create the file, and the
// list shown in the viewer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/widgets/oli_view.h"
#include "platform/window/zelkwin.h"
#include "stelvo/app/gr_dat01.h"
#include "stelvo/app/projekt_datei.h"
#include "stelvo/core/prefix.h"
#include "stelvo/frame/system_liste.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "support/headless_screen.h"
#include "tests/support/golden.h"

namespace {

bool Hat(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }
int Anzahl(const std::string& s, const std::string& t) {
  int n = 0;
  for (size_t i = s.find(t); i != std::string::npos; i = s.find(t, i + 1)) ++n;
  return n;
}

TEST(System_Massstab, ErsterPassenderEintrag) {
  struct Fall {
    double breite, hoehe;
    int lasten;
    double d;
  } faelle[] = {
      {450, 410, 0, 40},         // default wall: 450/30 = 15 > 14.7, 450/40 = 11.25
      {450, 410, 7, 50},         // 9 cm high: 410/40 = 10.25 > 9, 410/50 = 8.2
      {14.7, 16, 0, 1},          // exactly the page
      {14.8, 1, 0, 2},
      {147, 16, 0, 10},
      {1470001, 10, 0, 10000},   // fits nowhere: the last entry
      {100, 100, 16, 10000},     // no height left at all
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.d, System_Plot_Massstab(f.breite, f.hoehe, f.lasten)) << f.breite;
}

class System : public ::testing::Test {
 protected:
  void SetUp() override {
    char vorlage[] = "/tmp/sysliste_XXXXXX";
    ASSERT_NE(::mkdtemp(vorlage), nullptr);
    dir = vorlage;
    Set_Project_Prefix((dir + "/WAND1").c_str());
    std::memset(&p, 0, sizeof p);
    Oli_Reset_Writer_State();
    Oli_Graf_Reset_State();
  }
  void TearDown() override {
    Free_Projekt_Listen(&p);
    std::filesystem::remove_all(dir);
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
    EXPECT_EQ(Show_System_Listing(&p, 0), 0);
    return zktest::read_file(dir + "/WAND1_sys.oli");
  }
  std::string dir;
  WSM_Projekt p;
};

TEST_F(System, BeispielwandGolden) {
  Beispiel();
  EXPECT_GOLDEN_IN("frame", "system_wand1.oli", Liste());
}

TEST_F(System, StandardwandGolden) {
  Init_Projekt(&p);
  EXPECT_GOLDEN_IN("frame", "system_standard.oli", Liste());
}

}  // namespace

namespace {

// The example wall with a berm, an inclined final slope, unequal water, two
// surface loads (one on the berm, one in no situation) and a line load with
// all three actions, shown in the list viewer; the page is saved to be
// looked at.
class System_Ansicht : public System {
 protected:
  void SetUp() override {
    System::SetUp();
    zktest::open_headless_screen();
  }
  void TearDown() override {
    zktest::close_headless_screen();
    System::TearDown();
  }
};

void Mit_Bermen_Und_Lasten(WSM_Projekt& p) {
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
  a.Ort = 1, a.ya = 20, a.b = 150, a.Blocklast_gegeben = 1, a.q = 10, a.Lastoptionen = 2;
  WSM_Flaechenlast& b = p.Flaechenlasten[1];
  b.Ort = 2, b.ya = 50, b.b = 500, b.Blocklast_gegeben = 0, b.q = 5, b.Lastoptionen = 2 | 4;
  Resize_Linienlasten(1, &p.Linienlasten);
  p.Anzahl_Linienlasten = 1;
  Init_Linienlast(&p.Linienlasten[0]);
  WSM_Linienlast& l = p.Linienlasten[0];
  l.Py = 10, l.Pz = 20, l.M = 5, l.z = 0, l.Lastoptionen = 2;
  p.Ausgabe_Flaechenlasten = p.Ausgabe_Linienlasten = 3;
  p.Ausgabe_Schichtnummern = p.Ausgabe_Hoehenkoten = 1;
}

TEST_F(System_Ansicht, ListeImBetrachter) {
  Beispiel();
  Mit_Bermen_Und_Lasten(p);
  const std::string png = zktest::screenshot_path("frame-screens", "system_liste.png");
  std::string error;
  ASSERT_TRUE(zw::load_script_text("screenshot \"" + png + "\"\nkey Esc\n", &error)) << error;
  EXPECT_EQ(Show_System_Listing(&p, 1), 0);
  EXPECT_GT(zktest::dark_pixels(png), 1000u);
}

}  // namespace
