// Creep and shrinkage inputs of the option pages: the clamp of the humidity,
// h0 entering in mm, the values of the Eurocode 2 formulas, and the shared
// inputs drawn only once.
#include "stelvo/design_dialoge/stbem_kriechen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/window/sheet.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/material/creep.h"
#include "tests/stelvo/design_dialoge/seitenbereich.h"

namespace {

class StbemKriechen : public Seitenbereich {
 protected:
  void SetUp() override {
    Seitenbereich::SetUp();
    Stbem_Creep_Inputs() = {2, 50.0, 15.0, 28.0};
    Set_Stbem_Page_Width(450);
  }
};

// EN 1992-1-1, annex B, for fcm <= 35 MN/m2 and a cement of class N:
// phi = phi_RH * beta(fcm) * beta(t0) * beta_c(t, t0).
double Kriechzahl_EC2(double rh, double h0_mm, double t0, double t, double fcm) {
  const double phi_rh = 1.0 + (1.0 - rh / 100.0) / (0.1 * std::cbrt(h0_mm));
  const double beta_fcm = 16.8 / std::sqrt(fcm);
  const double beta_t0 = 1.0 / (0.1 + std::pow(t0, 0.2));
  const double beta_h = std::min(1.5 * (1.0 + std::pow(0.012 * rh, 18)) * h0_mm + 250.0, 1500.0);
  const double beta_c = std::pow((t - t0) / (beta_h + t - t0), 0.3);
  return phi_rh * beta_fcm * beta_t0 * beta_c;
}

}  // namespace

TEST_F(StbemKriechen, HumidityClampedAtTheNextDrawing) {
  for (auto [eingabe, gezeigt] : {std::pair{30.0, 40.0}, std::pair{120.0, 100.0}, std::pair{65.0, 65.0}}) {
    Stbem_Creep_Inputs().rh = eingabe;
    Clear_Scrollable_View_Area(area);
    int y = 0;
    Draw_Creep_Inputs(area, 440, 12, &y, 28.0, 4);
    EXPECT_EQ(Stbem_Creep_Inputs().rh, gezeigt);
    EXPECT_EQ(y, 92);
  }
}

// h0 15 cm enters the formula as 150 mm: a wrong unit changes the value by
// several per cent.
TEST_F(StbemKriechen, CreepCoefficientOfTheFormula) {
  int y = 0;
  const double phi = Draw_Creep_Inputs(area, 440, 12, &y, 28.0, 4);
  // Within 0.3 %: the library's time functions are rounded a little
  // differently from the annex's closed form.
  EXPECT_NEAR(phi, Kriechzahl_EC2(50.0, 150.0, 28.0, 25550.0, 28.0), 0.01);
  EXPECT_GT(std::abs(phi - Kriechzahl_EC2(50.0, 15.0, 28.0, 25550.0, 28.0)), 0.1);
  // The library's own entry with the same inputs, for both codes.
  for (int code : {1, 4}) {
    Clear_Scrollable_View_Area(area);
    y = 0;
    const double p = Draw_Creep_Inputs(area, 440, 12, &y, 33.0, code);
    Set_Creep_Shrinkage_Code(code);
    EXPECT_DOUBLE_EQ(p, Creep_Coefficient(50.0, 2, 150.0, 28.0, 25550.0, 33.0));
    Clear_Scrollable_View_Area(area);
    y = 0;
    const double e = Draw_Shrinkage_Inputs(area, 440, 12, &y, 33.0, 25.0, code, 0);
    Set_Creep_Shrinkage_Code(code);
    EXPECT_DOUBLE_EQ(e, Shrinkage_Strain(50.0, 2, 150.0, 0.0, 25550.0, 33.0, 25.0));
    EXPECT_EQ(y, 71);
  }
}

TEST_F(StbemKriechen, ShrinkageDrawsNothingWhenTheCreepInputsAreShown) {
  int y = 0;
  Draw_Creep_Inputs(area, 440, 12, &y, 28.0, 4);
  const size_t vorher = elemente().size();
  int y2 = y;
  Draw_Shrinkage_Inputs(area, 440, 12, &y2, 28.0, 20.0, 4, 1);
  EXPECT_EQ(elemente().size(), vorher);
  EXPECT_EQ(y2, y);
  Draw_Shrinkage_Inputs(area, 440, 12, &y2, 28.0, 20.0, 4, 0);
  EXPECT_GT(elemente().size(), vorher);
}

// With the default page width (half width 225) the note on h0 is left out;
// a half width of 300 shows it.
TEST_F(StbemKriechen, NoteOnH0OnlyOnWidePages) {
  for (auto [breite, gezeigt] : {std::pair{450, 0}, std::pair{600, 1}}) {
    Set_Stbem_Page_Width(breite);
    Clear_Scrollable_View_Area(area);
    int y = 0, n = 0;
    Draw_Creep_Inputs(area, 440, 12, &y, 28.0, 4);
    for (const View_Area_Element* e : elemente(VIEW_ELEM_TEXT)) n += std::string(e->text) == "h  = 2 A  / u";
    EXPECT_EQ(n, gezeigt) << breite;
  }
}
