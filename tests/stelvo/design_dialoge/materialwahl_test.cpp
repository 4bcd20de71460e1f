// Material choices that follow the active checks, the class properties of a
// list entry and the text helpers of the member tables.
#include "stelvo/design/materialwahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/window/message.h"
#include "tests/stelvo/design/programm.h"
#include "stelvo/core/alloc.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/tabellentext.h"
#include "support/active_checks.h"
#include "support/core_screens.h"
#include "support/headless_screen.h"

namespace {

// Ecm after DIN 1045-1 (alpha_i E_ci, alpha_i at most 1, 9.1.3) and after EN 1992-1-1 (table 3.1).
double Ecm_DIN1045_1(double fck) {
  const double fcm = fck + 8;
  return std::min(1.0, 0.8 + 0.2 * fcm / 88) * 9500 * std::cbrt(fcm);
}
double Ecm_EC2(double fck) { return 22000 * std::pow((fck + 8) / 10, 0.3); }

}  // namespace

TEST(MaterialWahl, DesignCodeOfTheActiveChecks) {
  struct Fall {
    std::vector<zktest::Check_Of_Type> pruefungen;
    int code;
  } faelle[] = {
      {{}, -1},
      {{{1, 1}}, 0},
      {{{37, 1}}, 1},
      {{{82, 1}}, 4},
      {{{97, 1}}, 21},
      {{{69, 1}}, 2},
      {{{31, 2}}, -1},                  // not active
      {{{33, 1}}, 1},                   // no design check: the other checks decide
      {{{8, 1}}, 0},
      {{{48, 1}}, 4},
      {{{93, 3}}, 21},
      {{{64, 1}}, 2},
      {{{2, 1}, {41, 1}}, 4},           // a design check before any other
      {{{61, 1}, {31, 1}}, 1},          // in the order of the codes
      {{{999, 1}, {11, 1}}, -1},
  };
  for (const Fall& f : faelle) {
    zktest::set_checks(f.pruefungen);
    EXPECT_EQ(Material_Code_From_Checks(0), f.code) << f.pruefungen.size() << " checks, first "
                                                    << (f.pruefungen.empty() ? 0 : f.pruefungen[0].type);
  }
  Free_Nachweis_Types();
}

TEST(MaterialWahl, SeveralCodesAreReportedOncePerRun) {
  Reset_Mehrere_Normen_Meldung();  // not yet shown in this run
  zktest::open_headless_screen();
  zktest::set_checks({{31, 1}, {42, 1}});
  EXPECT_EQ(Material_Code_From_Checks(0), 1);  // no script: a message would fail the run
  zktest::load_script("answer ok \"Sie haben Nachweise nach mehreren Normen definiert.\"\n");
  EXPECT_EQ(Material_Code_From_Checks(1), 1);
  EXPECT_EQ(zw::message_title(), "Stahlbetonbauteile *** E-Modul");
  EXPECT_NE(zw::message_text().find("Protokoll der Rechenkennwerte (Druckliste)."), std::string::npos);
  EXPECT_FALSE(zw::script_active() && zw::peek_step());
  EXPECT_EQ(Material_Code_From_Checks(1), 1);  // asked once only
  Free_Nachweis_Types();
  zktest::close_headless_screen();
}

TEST(MaterialWahl, ConcreteClassProperties) {
  constexpr double UNBERUEHRT = -7.0;
  struct Fall {
    int code, index;
    double density;
    int state;
    double ecm, nu, factor;
  } faelle[] = {
      {0, 0, 0, 0, 26000, 0.2, 1.0},  // B15 (DIN 1045, table 11)
      {0, 2, 0, 0, 34000, 0.2, 1.0},  // B35
      {0, 4, 0, 0, 30000, 0.2, 1.0},  // above 3: B25
      {1, 9, 0, 0, Ecm_DIN1045_1(25), 0.2, 1.0},
      {4, 9, 0, 0, Ecm_DIN1045_1(25), 0.2, 1.0},
      {-1, 20, 0, 0, Ecm_DIN1045_1(100), 0.2, 1.0},
      {2, 9, 0, 0, Ecm_EC2(25), 0.2, 1.0},
      {21, 6, 0, 0, Ecm_EC2(12), 0.2, 1.0},
      {1, 24, 1600, 1, Ecm_DIN1045_1(20) * (1600.0 / 2200) * (1600.0 / 2200), 0.2, 0.8},
      {1, 5, 0, -1, UNBERUEHRT, 0.2, UNBERUEHRT},    // separator
      {1, 34, 0, 2, UNBERUEHRT, UNBERUEHRT, UNBERUEHRT},  // " frei"
      {2, 22, 0, 2, UNBERUEHRT, UNBERUEHRT, UNBERUEHRT},
      {1, 33, 0, -1, UNBERUEHRT, UNBERUEHRT, UNBERUEHRT},  // the separator before it
      {1, 40, 0, -1, UNBERUEHRT, UNBERUEHRT, UNBERUEHRT},
      {1, -1, 0, -1, UNBERUEHRT, UNBERUEHRT, UNBERUEHRT},
      {7, 9, 0, 0, 9500 * std::cbrt(33.0), 0.2, 1.0},  // a list kind: no free-entry test
  };
  for (const Fall& f : faelle) {
    int state = 99;
    double ecm = UNBERUEHRT, nu = UNBERUEHRT, factor = UNBERUEHRT;
    Concrete_Class_Properties(f.code, f.index, f.density, &state, &ecm, &nu, &factor);
    SCOPED_TRACE(std::to_string(f.code) + " " + std::to_string(f.index));
    EXPECT_EQ(state, f.state);
    EXPECT_NEAR(ecm, f.ecm, 0.5);
    EXPECT_EQ(nu, f.nu);
    EXPECT_EQ(factor, f.factor);
  }
}

TEST(MaterialWahl, ListsNamesAndClampsFollowTheChecks) {
  struct Fall {
    const char* programm;
    std::vector<zktest::Check_Of_Type> pruefungen;
    int clamped_40, clamped_4;
    const char* name_6;
    int properties_state_22;
  } faelle[] = {
      {"0", {}, 34, 4, "   C12/15", 1},
      {"0", {{41, 1}}, 34, 4, "   C12/15", 1},
      {"0", {{1, 1}}, 1, 1, " ???", 0},        // DIN 1045 (7.88): five grades; 22 is read as B25
      {"0", {{61, 1}}, 22, 4, "   C12/15", 2},  // DIN-Fb 102
      {"114", {}, 22, 4, "   C12/15", 1},       // kind 4 by the program, properties by code -1
      {"94", {}, 32, 4, "   C12/15", 1},        // no free entry: the last one
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.programm + std::string(" ") + std::to_string(f.pruefungen.size()));
    Programm p(f.programm);
    zktest::set_checks(f.pruefungen);
    EXPECT_EQ(Clamp_Concrete_Index(40), f.clamped_40);
    EXPECT_EQ(Clamp_Concrete_Index(4), f.clamped_4);
    EXPECT_STREQ(Concrete_Class_Name_By_Checks(6), f.name_6);
    int state = 99;
    double ecm = 0, nu = 0, factor = 0;
    Concrete_Class_Properties_By_Checks(22, 1800, &state, &ecm, &nu, &factor);
    EXPECT_EQ(state, f.properties_state_22);
  }
  Free_Nachweis_Types();
}

TEST(TabellenText, CenterAndStrip) {
  struct Fall {
    const char* text;
    int width;
    const char* centred;
  } faelle[] = {{"B500", 8, "  B500  "}, {"C20", 8, "  C20   "}, {"C100/115", 8, "C100/115"},
                {"LC100/115", 8, "LC100/11"}, {"", 3, "   "}, {nullptr, 2, "  "}, {"x", -1, ""}};
  for (const Fall& f : faelle) {
    char* c = Center_Text(f.text, f.width);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c, f.centred) << (f.text ? f.text : "null") << " " << f.width;
    QMUFree(QMU_TAG, c);
  }
  char* s = Strip_Blanks(" BSt 220/340 ");
  EXPECT_STREQ(s, "BSt220/340");
  QMUFree(QMU_TAG, s);
  s = Strip_Blanks("   ");
  EXPECT_STREQ(s, "");
  QMUFree(QMU_TAG, s);
  EXPECT_EQ(Strip_Blanks(nullptr), nullptr);
}
