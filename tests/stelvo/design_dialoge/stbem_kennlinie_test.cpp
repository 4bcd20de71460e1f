// The stress-strain curve editor: the rows of the steel and concrete pages
// per program, code family and editability, the computed Ecm and fctm, and
// the sheet driven by script (confirm, cancel, clamps, signs, what comes
// back into the caller's array).
#include "stelvo/design_dialoge/stbem_kennlinie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/codepage.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "support/headless_screen.h"
#include "tests/stelvo/design/einstellungen.h"
#include "tests/stelvo/design/programm.h"
#include "tests/stelvo/design_dialoge/seitenbereich.h"

namespace {

// DIN 1045-1 for a normal-weight concrete, fck = 25 MN/m2: fcm = fck + 8 =
// 33, Eci = 9500 x 33^(1/3) = 30471.6, alpha_i = 0.8 + 0.2 x 33/88 = 0.875,
// Ecm = 26662.6 MN/m2; fctm = 0.30 x 25^(2/3) = 2.5650 MN/m2.
constexpr double ECM_C25 = 26662.6;
constexpr double FCTM_C25 = 2.5650;

Kennlinie_Werte& K() { return Stress_Strain_Curve_Values(); }

void beton_laden(double fck, double dichte) {
  Kennlinie_Werte& k = K();
  k = {};
  k.fck = fck, k.eps_c2 = 2.0, k.eps_c2u = 3.5, k.n = 2.0, k.ecm = 30000.0, k.fctm = 1.0, k.dichte = dichte;
  k.art = 1;
}

class Kennlinienseite : public Seitenbereich {
 protected:
  void SetUp() override {
    Seitenbereich::SetUp();
    Set_Stbem_Code_Family(1);
  }
  // The element showing the variable (number field), or null.
  const View_Area_Element* feld(const double* v) const {
    for (const View_Area_Element* e : elemente(VIEW_ELEM_FLOAT))
      if (e->number == v) return e;
    return nullptr;
  }
  bool hat(const char* t) const {
    for (const View_Area_Element* e : elemente())
      if (e->text && e->kind == VIEW_ELEM_TEXT && std::strcmp(e->text, t) == 0) return true;
    return false;
  }
  static bool an(const View_Area_Element* e) { return !e->enable || *e->enable; }
  int zeichnen(bool beton, bool editierbar) {
    Clear_Scrollable_View_Area(area);
    int y = 20;
    if (editierbar)
      Draw_Curve_Page_Editable(beton, area, 490, 12, &y);
    else
      Draw_Curve_Page_Read_Only(beton, area, 490, 12, &y);
    return y;
  }
  Einstellungen_Sichern sichern_;
};

}  // namespace

TEST_F(Kennlinienseite, SteelRowsEditableAndReadOnly) {
  Programm p("200");
  Kennlinie_Werte& k = K();
  k.fyk = 500.0, k.ftk = 525.0, k.eps_su = 25.0, k.es = 200000.0;
  struct Zeile {
    const double* wert;
    int y;
    const char* format;
  };
  const Zeile zeilen[] = {{&k.fyk, 41, "   %5.1f"}, {&k.ftk, 62, "   %5.1f"}, {&k.eps_su, 83, "   %5.2f"},
                          {&k.es, 104, "%8.1f"}};
  for (bool editierbar : {true, false}) {
    SCOPED_TRACE(editierbar);
    EXPECT_EQ(zeichnen(false, editierbar), 125);
    EXPECT_TRUE(hat("Bewehrungs-Kennlinie frei definiert:"));
    for (const Zeile& z : zeilen) {
      const View_Area_Element* e = feld(z.wert);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->x0, 102);
      EXPECT_EQ(e->y0, z.y);
      EXPECT_STREQ(e->text, z.format);
      EXPECT_EQ(an(e), editierbar);
    }
  }
  // Program 80 names the reinforcement, program 58 has no head.
  Programm q("80");
  zeichnen(false, true);
  EXPECT_TRUE(hat("Längs-") && hat("bewehrung") && hat("    frei"));
  EXPECT_FALSE(hat("Bewehrungs-Kennlinie frei definiert:"));
  Programm r("58");
  zeichnen(false, true);
  EXPECT_FALSE(hat("Längs-") || hat("Bewehrungs-Kennlinie frei definiert:"));
}

// Where the Ecm and fctm rows stand and whether they can be edited, per
// program, editability and code family; program 80 computes both at every
// drawing and shows the density.
TEST_F(Kennlinienseite, ConcreteRowsPerProgramFamilyAndEditability) {
  struct Fall {
    const char* programm;
    bool editierbar;
    int familie;
    int ecm_y;         // y of the Ecm field
    bool ecm_an;       // editable
    int fctm_y;        // 0: no fctm row
    int ende;          // the y handed back
    int knoepfe;       // compute icons
    bool dichte;       // density row
  };
  // Rows from y0 + 21 (y0 + 42 for program 80); Ecm 84 below the first.
  const Fall faelle[] = {
      {"200", true, 1, 146, true, 0, 167, 1, false},  {"200", true, 2, 146, true, 190, 211, 2, false},
      {"200", false, 1, 125, false, 0, 146, 0, false}, {"200", false, 2, 125, false, 148, 169, 0, false},
      {"80", true, 1, 146, false, 0, 167, 0, true},    {"80", true, 2, 146, false, 169, 190, 0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + (f.editierbar ? " editable F" : " read-only F") +
                 std::to_string(f.familie));
    Programm p(f.programm);
    Set_Stbem_Code_Family(f.familie);
    beton_laden(25.0, 2200.0);
    EXPECT_EQ(zeichnen(true, f.editierbar), f.ende);
    const View_Area_Element* ecm = feld(&K().ecm);
    ASSERT_NE(ecm, nullptr);
    EXPECT_EQ(ecm->y0, f.ecm_y);
    EXPECT_EQ(an(ecm), f.ecm_an);
    const View_Area_Element* fctm = feld(&K().fctm);
    EXPECT_EQ(fctm != nullptr, f.fctm_y != 0);
    if (fctm) {
      EXPECT_EQ(fctm->y0, f.fctm_y);
      EXPECT_EQ(an(fctm), f.ecm_an);
    }
    EXPECT_EQ(elemente(VIEW_ELEM_HOT_AREA).size(), static_cast<size_t>(f.knoepfe));
    const View_Area_Element* dichte = feld(&K().dichte);
    EXPECT_EQ(dichte != nullptr, f.dichte);
    if (dichte) {
      EXPECT_FALSE(an(dichte));
      EXPECT_EQ(dichte->y0, 41);
    }
    if (std::strcmp(f.programm, "80") == 0) {
      EXPECT_TRUE(hat("Betongüte") && hat("Rohdichte"));
      EXPECT_NEAR(K().ecm, ECM_C25, 0.1);
      EXPECT_NEAR(K().fctm, f.familie > 1 ? FCTM_C25 : 1.0, 1e-4);
    } else {
      EXPECT_DOUBLE_EQ(K().ecm, 30000.0);  // no computation without a request
      EXPECT_TRUE(hat("Beton-Kennlinie frei definiert:"));
    }
  }
}

TEST_F(Kennlinienseite, StrengthAndStrainsShowTheirMagnitudesBehindAMinus) {
  Programm p("200");
  beton_laden(25.0, 2200.0);
  zeichnen(true, true);
  int striche = 0;
  for (const View_Area_Element* e : elemente(VIEW_ELEM_TEXT))
    if (std::strcmp(e->text, "-") == 0) {
      EXPECT_EQ(e->x0, 84);
      ++striche;
    }
  EXPECT_EQ(striche, 3);  // fck, eps_c2, eps_c2u; not n
  EXPECT_STREQ(feld(&K().eps_c2)->text, "   %5.3f");
  EXPECT_STREQ(feld(&K().n)->text, "   %5.2f");
}

// ---- the sheet by script --------------------------------------------------------

namespace {

class Kennlinienblatt : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    zktest::open_headless_screen();
    Init_Prop_Sheets();
    Set_Stbem_Code_Family(1);
  }
  void TearDown() override {
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
    zktest::close_headless_screen();
  }
  // A click on the page position (x, y) of the sheet for concrete or steel
  // (the sheet opens at the screen centre: it was never dragged).
  static std::string klick(bool beton, int x, int y) {
    const int halb = !beton ? 120 : Stbem_Settings().code_family > 1 ? 157 : 145;
    const int ox = NPIXEL_X / 2 - 245 + 16, oy = NPIXEL_Y / 2 - halb + 46;
    return "click " + std::to_string(ox + x + 3) + " " + std::to_string(oy + y - 4) + "\n";
  }
  static std::string tippen(bool beton, int x, int y, const char* wert) {
    return klick(beton, x, y) + "type \"" + wert + "\"\nkey Enter\n";
  }
  static std::string bild(const char* name) {
    return "screenshot " + zktest::screenshot_path("stbem_kennlinie", name) + "\n";
  }
  Einstellungen_Sichern sichern_;
};

}  // namespace

TEST_F(Kennlinienblatt, ConcreteConfirmTurnsTheSignsBackAndKeepsTheDensity) {
  Programm p("200");
  // Exactly seven doubles: the sanitizer preset sees any access past them.
  Set_Stbem_Code_Family(2);  // with the fctm rows
  std::unique_ptr<double[]> kurve(new double[7]{25.0, -2.0, -3.5, 2.0, 30000.0, 2.6, 2200.0});
  // fck typed negative becomes 0; eps_c2u typed as 3.0 comes back as -3.0.
  zktest::load_script(tippen(true, 102, 41, "-5") + tippen(true, 102, 83, "3") + bild("beton.png") + "button 13\n");
  EXPECT_EQ(Edit_Stress_Strain_Curve(1, 1, kurve.get()), 1);
  EXPECT_EQ(kurve[0], 0.0);
  EXPECT_EQ(kurve[1], -2.0);  // shown as 2.000
  EXPECT_EQ(kurve[2], -3.0);
  EXPECT_EQ(kurve[3], 2.0);
  EXPECT_EQ(kurve[4], 30000.0);
  EXPECT_EQ(kurve[5], 2.6);
  EXPECT_EQ(kurve[6], 2200.0);
}

TEST_F(Kennlinienblatt, ConcreteShowsTheMagnitudeOfEpsC2) {
  Programm p("200");
  double kurve[7] = {25.0, -2.0, -3.5, 2.0, 30000.0, 0.0, 2200.0};
  // What the open sheet's eps_c2 field holds (its format "   %5.3f" shows
  // 2.000, see the page test).
  static double gezeigt;
  gezeigt = 0.0;
  zw::register_verb("eps_c2_merken", [](const zw::ScriptStep&, const std::string&) {
    gezeigt = K().eps_c2;
    zw::add_script_text("button 11\n");
    return true;
  });
  zktest::load_script("eps_c2_merken\n");
  EXPECT_EQ(Edit_Stress_Strain_Curve(1, 1, kurve), 0);
  EXPECT_EQ(gezeigt, 2.0);
}

TEST_F(Kennlinienblatt, CancelAfterAComputationLeavesTheArray) {
  Programm p("200");
  std::unique_ptr<double[]> kurve(new double[7]{25.0, -2.0, -3.5, 2.0, 30000.0, 0.0, 2200.0});
  const std::vector<double> vorher(kurve.get(), kurve.get() + 7);
  // The compute icon of Ecm stands at (x, y0 + 21 + 84 - 13).
  zktest::load_script(klick(true, 12 + 4, 125 - 4) + bild("beton_berechnet.png") + "button 11\n");
  EXPECT_EQ(Edit_Stress_Strain_Curve(1, 1, kurve.get()), 0);
  EXPECT_NEAR(K().ecm, ECM_C25, 0.1);  // the computation ran
  EXPECT_EQ(std::vector<double>(kurve.get(), kurve.get() + 7), vorher);

  // Confirmed, the computed value comes back.
  zktest::load_script(klick(true, 12 + 4, 125 - 4) + "button 13\n");
  EXPECT_EQ(Edit_Stress_Strain_Curve(1, 1, kurve.get()), 1);
  EXPECT_NEAR(kurve[4], ECM_C25, 0.1);
}

TEST_F(Kennlinienblatt, SteelAllFourComeBack) {
  Programm p("200");
  std::unique_ptr<double[]> kurve(new double[4]{500.0, 525.0, 25.0, 200000.0});
  zktest::load_script(tippen(false, 102, 41, "550") + tippen(false, 102, 83, "-1") + tippen(false, 102, 104, "195000") +
                      bild("stahl.png") + "button 13\n");
  EXPECT_EQ(Edit_Stress_Strain_Curve(0, 1, kurve.get()), 1);
  EXPECT_EQ(kurve[0], 550.0);
  EXPECT_EQ(kurve[1], 525.0);
  EXPECT_EQ(kurve[2], 0.0);
  EXPECT_EQ(kurve[3], 195000.0);

  zktest::load_script(tippen(false, 102, 62, "600") + "button 11\n");
  EXPECT_EQ(Edit_Stress_Strain_Curve(0, 1, kurve.get()), 0);
  EXPECT_EQ(kurve[1], 525.0);
}

// With the caller's ranges a typed value beyond one is refused and the field
// keeps its value; the concrete's strains, negative in the record, are
// bounded by their magnitudes. Without ranges the same values pass.
TEST_F(Kennlinienblatt, TypedValuesBeyondTheCallersRangesAreRefused) {
  Programm p("200");
  const View_Value_Range fck{1.0, 150.0, "f_ck"}, eps_c2{-10.0, -0.1, "eps_c2"}, eps_cu{-10.0, -0.1, "eps_cu"},
      n{1.0, 5.0, "n"}, eps_su{1.0, 300.0, "eps_uk"};
  const View_Value_Range* beton[] = {&fck, &eps_c2, &eps_cu, &n, nullptr};
  double kurve[7] = {25.0, -2.0, -3.5, 2.0, 30000.0, 0.0, 2200.0};
  // fck 500 and eps_c2u 20 per mille are refused, eps_c2 2.5 is taken.
  zktest::load_script(tippen(true, 102, 41, "500") + tippen(true, 102, 62, "2.5") + tippen(true, 102, 83, "20") +
                      "button 13\n");
  EXPECT_EQ(Edit_Stress_Strain_Curve(1, 1, kurve, beton), 1);
  EXPECT_EQ(kurve[0], 25.0);
  EXPECT_EQ(kurve[1], -2.5);
  EXPECT_EQ(kurve[2], -3.5);

  const View_Value_Range* stahl[] = {nullptr, nullptr, &eps_su, nullptr};
  double kurve_stahl[4] = {500.0, 525.0, 25.0, 200000.0};
  zktest::load_script(tippen(false, 102, 83, "0.5") + "button 13\n");
  EXPECT_EQ(Edit_Stress_Strain_Curve(0, 1, kurve_stahl, stahl), 1);
  EXPECT_EQ(kurve_stahl[2], 25.0);
  // The ranges held for that sheet only.
  zktest::load_script(tippen(false, 102, 83, "0.5") + "button 13\n");
  EXPECT_EQ(Edit_Stress_Strain_Curve(0, 1, kurve_stahl), 1);
  EXPECT_EQ(kurve_stahl[2], 0.5);
}
