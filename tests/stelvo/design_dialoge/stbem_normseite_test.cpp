// The Eurocode 2 page of the design-option sheet: which sections each
// program, code family and section kind shows, the values the page computes
// and corrects, the couplings of its inputs, what confirming stores, golden
// dumps of whole pages and the page driven through the sheet by a script.
#include "stelvo/design_dialoge/stbem_normseite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/window/bitmap.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_bereiche.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/design_dialoge/stbem_allgemein.h"
#include "stelvo/design_dialoge/stbem_blatt.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "tests/stelvo/design/programm.h"
#include "tests/stelvo/design_dialoge/blatt_skript.h"
#include "tests/stelvo/design_dialoge/elementdump.h"
#include "tests/stelvo/design_dialoge/normseite.h"

namespace {

using elementdump::bindung;

// Draws the Eurocode 2 option page without a screen and checks which sections appear, which fields
// are open or greyed, and what the page computes, corrects and stores. A test makes a Programm,
// loads the global working copy, changes it through W() or F(), draws, and then inspects the
// elements or the copy. Limits on typed values sit in a field's change_fct, couplings between
// fields take effect in the drawing, and conversions to the record's form happen in speichern.
// Further tests compare whole pages with golden dumps, measure the layout, and play scripts
// through the real sheet.
class StbemNormseite : public Normseite {
 protected:
  StbemNormseite() : Normseite(Stbem_EC2_Texts()) {}
};

// The ec2 half of the values that the working copy keeps beside the flat record w, such as zwang,
// minimiert or the flamed sides. Some are translated into record members when storing, so a test
// may set them here and look for the result in w or in the stored record.
Stbem_Familie_Werte& F() { return Stbem_Working_Copy.ec2; }

}  // namespace

// ---- sections per program, family and section kind ---------------------------

TEST_F(StbemNormseite, SectionsPerProgramFamilyAndKind) {
  // Sections are recognised by their titles; a "-" entry must be absent.
  struct Fall {
    const char* programm;
    int familie, sk;
    std::vector<const char*> texte;
  };
  // The same program appears with different families and section kinds where these decide. For 33,
  // kind 4 brings the efficiency factor and drops the fire sides, and for 242 the minimum
  // reinforcement from restraint appears in family 2 but not in family 1.
  const Fall faelle[] = {
      {"200", 2, 3, {"Nachweise nach EC 2", "Betongüte", "Längs-", "Biegebemessung", "Schubbemessung",
                     "-Brandbemessung", "Rissnachweis", "Ermüdungsnachweis", "Spannungsnachweis",
                     "-Verformungsnachweis", "Begrenzung der Rissbreite (aus Lastbeanspruchung)",
                     "kurzfristige Lasteinwirkung", "-Torsion:"}},
      {"200", 1, 3, {"Biegebemessung", "-Begrenzung der Rissbreite (aus Lastbeanspruchung)",
                     "-kurzfristige Lasteinwirkung",
                     "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)"}},
      {"32", 2, 3, {"Nachweise nach EC 2", "-Betongüte", "-Längs-", "Brandbemessung", "Verformungsnachweis",
                    "Mindestmoment", "gestaffelte Bügelbewehrung", "-Plattenbalken / Überzug",
                    "Bemessung als Plattenstreifen" /* absent below: 32 has no step-4 box */}},
      {"32", 2, 1, {"Plattenbalken / Überzug", "Verbundfuge"}},
      {"33", 2, 3, {"Brandbemessung", "Tabelle:", "Grund-", "Torsion:", "links   rechts", "für Stützen",
                    "-Verformungsnachweis"}},
      {"33", 2, 4, {"Wirksamkeits-", "gilt nur für Kreisquerschnitte", "-Brandseiten", "-links   rechts"}},
      {"33", 1, 5, {"-Wirksamkeits-", "-Torsion:", "-z = 0.9 d (je Richtung)"}},
      {"56", 2, 3, {"-Ermüdungsnachweis", "Nachweis-", "für Wände", "OHNE min V", "-Brandbemessung"}},
      {"58", 2, 3, {"-Betongüte", "-Ermüdungsnachweis",
                    "Nachweis der Biegeschlankheit (Treppenlauf) / charakt. Durchbiegungen (Podestplatte)"}},
      {"80", 2, 3, {"Betongüte", "-Ermüdungsnachweis" /* 80 has fatigue: checked below */}},
      {"84", 2, 3, {"-Biegebemessung", "Schubbemessung", "-Ermüdungsnachweis", "-Verbund", "-Vorgabe:"}},
      {"94", 2, 3, {"-Nachweise nach EC 2", "-Betongüte", "Biegebemessung", "Knicknachweis", "-Schubbemessung",
                    "-Ermüdungsnachweis", "-Spannungsnachweis", "Rissnachweis"}},
      {"104", 2, 3, {"für Träger", "s. Nachweisoptionen", "Torsion:", "Ermüdungsnachweis"}},
      {"105", 2, 3, {"z = 0.9 d (je Richtung)", "links   rechts", "Torsion:"}},
      {"114", 2, 3, {"Nachweise nach EC 2-2", "= B500B", "für Träger"}},
      {"220", 2, 3, {"Bemessung als Plattenstreifen", "-Brandbemessung", "Ermüdungsnachweis"}},
      {"242", 1, 3, {"-Begrenzung der Rissbreite (aus Lastbeanspruchung)",
                     "-Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)", "links   rechts"}},
      {"242", 2, 3, {"Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)", "Torsion:"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " F" + std::to_string(f.familie) + " kind " + std::to_string(f.sk));
    Programm p(f.programm);
    // The family is set before loading and drawing, as it decides which sections the page has.
    Set_Stbem_Code_Family(f.familie);
    laden(f.sk);
    zeichnen(f.sk);
    for (const char* t : f.texte) {
      // For program 32 this entry is checked as absent although it has no '-'. The continue keeps
      // it from the general rule below, which would ask for its presence.
      if (std::strcmp(f.programm, "32") == 0 && std::strcmp(t, "Bemessung als Plattenstreifen") == 0) {
        EXPECT_FALSE(hat(t)) << t;
        continue;
      }
      // The reverse exception: for program 80 the '-' entry is checked as present, since this
      // program does have the fatigue section.
      if (std::strcmp(f.programm, "80") == 0 && std::strcmp(t, "-Ermüdungsnachweis") == 0) {
        EXPECT_TRUE(hat("Ermüdungsnachweis"));
        continue;
      }
      if (t[0] == '-')
        EXPECT_FALSE(hat(t + 1)) << t;
      else
        EXPECT_TRUE(hat(t)) << t;
    }
  }
}

TEST_F(StbemNormseite, DesignSwitchOffLeavesTheAreaEmpty) {
  Programm p("200");
  laden(3);
  zeichnen(3);
  // Makes sure that something was drawn, as otherwise the empty area after switching the design
  // off would prove nothing.
  ASSERT_FALSE(elemente().empty());
  W().design = 0;
  zeichnen(3);
  EXPECT_TRUE(elemente().empty());
}

TEST_F(StbemNormseite, Program58IsClearedBeforeEveryRedraw) {
  Programm p("58");
  laden(3);
  zeichnen(3);
  const size_t n = elemente().size();
  // Nothing has changed between the two drawings. If the second one added to the first instead of
  // replacing it, the count would be 2n.
  zeichnen(3);
  EXPECT_EQ(elemente().size(), n);
}

// ---- materials ------------------------------------------------------------------

TEST_F(StbemNormseite, FreeConcreteComputesEcmAndFctmOnRequest) {
  Programm p("200");
  laden(3);
  W().ec2_concrete = Concrete_Free_Index(1);
  W().ec2_fck = 30.0;
  W().ec2_density = 2200.0;
  // A typed modulus that differs from the computed one of about 32837, so a drawing that replaced
  // it without being asked would be noticed.
  W().ec2_ecm = 30000.0;
  zeichnen(3);
  for (const char* t : {"f", "n", "berechnen"}) EXPECT_TRUE(hat(t)) << t;
  ASSERT_NE(gebunden("ec2_fctm", VIEW_ELEM_FLOAT), nullptr);
  // A typed modulus stays over redraws.
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().ec2_ecm, 30000.0);
  // Clicks on the two buttons (the hot areas store their marker).
  const auto hot = elemente(VIEW_ELEM_HOT_AREA);
  ASSERT_EQ(hot.size(), 2u);
  *static_cast<void**>(hot[0]->data3) = hot[0]->data2;
  // The click just leaves a request. The next drawing computes the modulus and uses the request
  // up, so the 31000 typed afterwards is not overwritten by a further drawing.
  EXPECT_EQ(Stbem_Page_Request(1), 1);
  zeichnen(3);
  // EC 2 Table 3.1: Ecm = 22000 (fcm/10)^0.3 with fcm = fck + 8 = 38.
  EXPECT_NEAR(W().ec2_ecm, 22000.0 * std::pow(3.8, 0.3), 1.0);
  EXPECT_EQ(Stbem_Page_Request(1), 0);
  W().ec2_ecm = 31000.0;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().ec2_ecm, 31000.0);
  // The hot areas are fetched again because the page has been redrawn since the first click. The
  // second area asks for fctm and leaves the modulus at 31000.
  const auto hot2 = elemente(VIEW_ELEM_HOT_AREA);
  *static_cast<void**>(hot2[1]->data3) = hot2[1]->data2;
  zeichnen(3);
  // fctm = 0.30 fck^(2/3) = 2.897.
  EXPECT_NEAR(W().ec2_fctm, 0.3 * std::pow(30.0, 2.0 / 3.0), 0.001);
  EXPECT_DOUBLE_EQ(W().ec2_ecm, 31000.0);
}

TEST_F(StbemNormseite, LightweightDensityIsKeptWithinItsRange) {
  Programm p("200");
  laden(3);
  int leicht = -1, n = 0;
  Build_Concrete_List(1, &n);
  // The index of a lightweight class is looked up, not fixed, so the test does not depend on the
  // order of the concrete list. The search stops at the first class whose type comes back as 1.
  for (int i = 0; i < n && leicht < 0; ++i) {
    int typ = -1;
    double e = 0, nu = 0, f = 0;
    Concrete_Class_Properties(4, i, 1800.0, &typ, &e, &nu, &f);
    if (typ == 1) leicht = i;
  }
  ASSERT_GE(leicht, 0);
  W().ec2_concrete = leicht;
  // Drawing brings the density into the range 800 to 2000: 2500 becomes 2000, 700 becomes 800, and
  // 1500 lies inside and stays.
  for (auto [getippt, gezeigt] : {std::pair{2500.0, 2000.0}, std::pair{700.0, 800.0}, std::pair{1500.0, 1500.0}}) {
    W().ec2_density = getippt;
    zeichnen(3);
    EXPECT_DOUBLE_EQ(W().ec2_density, gezeigt);
    ASSERT_NE(gebunden("ec2_density", VIEW_ELEM_FLOAT), nullptr);
  }
  // A normal-weight class works with 2200.
  W().ec2_concrete = 3;
  // 1500 would be accepted for a lightweight class. For the normal-weight class the drawing
  // replaces it by 2200 and shows no field for it.
  W().ec2_density = 1500.0;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().ec2_density, 2200.0);
  EXPECT_EQ(gebunden("ec2_density", VIEW_ELEM_FLOAT), nullptr);
}

TEST_F(StbemNormseite, Program80GreysItsMaterials) {
  Programm p("80");
  laden(3);
  zeichnen(3);
  // In this program the materials are displayed but cannot be changed here, so the choices exist
  // and are greyed.
  for (const char* f : {"ec2_concrete", "ec2_long_steel", "ec2_shear_steel"}) {
    const View_Area_Element* e = gebunden(f, VIEW_ELEM_CHOICE);
    ASSERT_NE(e, nullptr) << f;
    EXPECT_FALSE(an(e)) << f;
  }
  EXPECT_EQ(gebunden("ec2_fyk"), nullptr);
}

// ---- creep, exposure, bending ------------------------------------------------------

TEST_F(StbemNormseite, EffectiveCreepCoefficientAndClamps) {
  Programm p("33");
  Set_Stbem_Creep_Shrinkage(1);
  laden(3);
  W().ec2_creep_shrink = 1;
  W().ec2_creep_coeff = 2.5;
  W().ec2_m_perm_ratio = 0.6;
  zeichnen(3);
  EXPECT_TRUE(hat("1.500"));  // 2.5 x 0.6
  // The elements are fetched once and used for both limits, which works because no drawing comes
  // in between.
  const View_Area_Element* phi = gebunden("ec2_creep_coeff", VIEW_ELEM_FLOAT);
  const View_Area_Element* eps = gebunden("ec2_shrinkage", VIEW_ELEM_FLOAT);
  ASSERT_TRUE(phi && eps);
  W().ec2_creep_coeff = -1.0;
  // Calls the field's own handler directly, as after an input. A negative creep coefficient
  // becomes 0.
  phi->change_fct(0, phi->number);
  EXPECT_DOUBLE_EQ(W().ec2_creep_coeff, 0.0);
  // Shrinkage has the opposite sign rule: a positive strain is not accepted and the handler puts
  // it to 0.
  W().ec2_shrinkage = 0.4;
  eps->change_fct(0, eps->number);
  EXPECT_DOUBLE_EQ(W().ec2_shrinkage, 0.0);
}

TEST_F(StbemNormseite, ExposureClassesShowAndStore) {
  Programm p("200");
  Set_Stbem_Exposure_Classes(1);
  STBEM_DATA* r = Create_Stbem_Data();
  r->ec2_exp_xc = 3;  // XC2
  r->ec2_exp_xf = 0;
  r->ec2_exp_w = 2;   // WF
  Load_Stbem_Working_Copy(r, 3);
  Free_Stbem_Data(r);
  zeichnen(3);
  const View_Area_Element* xf = gebunden("ec2_exp_xf", VIEW_ELEM_CHOICE);
  ASSERT_NE(xf, nullptr);
  EXPECT_EQ(elementdump::zeile(xf).find("\"---\"") != std::string::npos, true);
  EXPECT_EQ(speichern(3).ec2_exp_xf, 0);
  // The working copy holds the position in the choice, the record holds the class value. From the
  // sixth item on this page the two differ: position 5 is stored as 6, while position 0 stays 0.
  W().ec2_exp_xf = 5;  // the sixth item, "XA2"
  const STBEM_DATA s = speichern(3);
  EXPECT_EQ(s.ec2_exp_xf, 6);
  EXPECT_EQ(s.ec2_exp_xc, 3);
  EXPECT_EQ(s.ec2_exp_w, 2);
  // Unticking the exposure classes stores 0 even though the working copy still holds the class
  // chosen before.
  F().exposition = 0;
  EXPECT_EQ(speichern(3).ec2_exp_xc, 0);
}

TEST_F(StbemNormseite, MinimumReinforcementNotes) {
  struct Fall {
    const char* programm;
    int wert;
    const char* notiz;  // null: none
  };
  // The value picks the clause: in program 80, value 1 names both clauses, 2 the one for beams and
  // 3 the one for walls. Value 0 shows no note. The programs 56, 33, 94, 104, 32 and 58 have one
  // clause each.
  const Fall faelle[] = {
      {"80", 1, "gemäß EC 2, 9.2.1.1 und 9.6.2"}, {"80", 2, "gemäß EC 2, 9.2.1.1"}, {"80", 3, "gemäß EC 2, 9.6.2"},
      {"80", 0, nullptr},
      {"56", 1, "gemäß EC 2, 9.6.2"},           {"33", 1, "gemäß EC 2, 9.5.2"},   {"94", 1, "gemäß EC 2, 9.5.2"},
      {"104", 1, "gemäß EC 2, 9.2.1.1"},        {"32", 1, "gemäß EC 2, 9.2.1.1"}, {"58", 1, "gemäß EC 2, 9.2.1.1"},
      {"32", 0, nullptr},
      {"200", 1, "gemäß EC 2, 9.2.1.1 und 9.5.2"}, {"200", 2, "gemäß EC 2, 9.2.1.1"},
      {"200", 3, "gemäß EC 2, 9.5.2"},
  };
  const char* alle[] = {"gemäß EC 2, 9.2.1.1 und 9.6.2", "gemäß EC 2, 9.2.1.1", "gemäß EC 2, 9.6.2",
                        "gemäß EC 2, 9.5.2", "gemäß EC 2, 9.2.1.1 und 9.5.2"};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " value " + std::to_string(f.wert));
    Programm p(f.programm);
    laden(3);
    W().ec2_min_reinf = f.wert;
    zeichnen(3);
    for (const char* n : alle) EXPECT_EQ(hat(n), f.notiz && std::strcmp(n, f.notiz) == 0) << n;
  }
}

TEST_F(StbemNormseite, ReducedOptionsLeaveOnlyTheTitles) {
  Programm p("32");
  laden(3);
  // With the reduced options the section titles stay, while the rows that would stand under them
  // are left out.
  W().ec2_reduced_options = 1;
  zeichnen(3);
  EXPECT_TRUE(hat("Biegebemessung"));
  EXPECT_TRUE(hat("Schubbemessung"));
  for (const char* t : {"Mindest-", "Mindestmoment", "Druck-", "innerer"}) EXPECT_FALSE(hat(t)) << t;
}

// ---- shear -----------------------------------------------------------------------------

TEST_F(StbemNormseite, BaseStirrupArea) {
  Programm p("33");
  laden(3);
  // In mode 1 the area follows from diameter and spacing, so its field is greyed and the spacing
  // is open.
  F().buegel_modus = 1;
  W().ec2_base_stirrup_dia = 4;  // 10 mm
  // The spacing is in cm and enters as 0.15 m. The factor pi / 2 in the value below is twice the
  // bar area of pi / 4 x d^2, with d = 1.0 cm.
  W().ec2_base_stirrup_spacing = 15.0;
  zeichnen(3);
  // 1.0^2 x pi / 2 / 0.15 = 10.472 cm2/m.
  EXPECT_NEAR(W().ec2_base_stirrup_area, 10.472, 0.001);
  EXPECT_FALSE(an(gebunden("ec2_base_stirrup_area", VIEW_ELEM_FLOAT)));
  EXPECT_TRUE(an(gebunden("ec2_base_stirrup_spacing", VIEW_ELEM_FLOAT)));
  // A spacing of 0 must give an area of 0 and must not be divided by.
  W().ec2_base_stirrup_spacing = 0.0;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().ec2_base_stirrup_area, 0.0);
  // Mode 0 keeps a typed area and stores no spacing.
  F().buegel_modus = 0;
  W().ec2_base_stirrup_area = 4.5;
  W().ec2_base_stirrup_spacing = 12.0;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().ec2_base_stirrup_area, 4.5);
  EXPECT_TRUE(an(gebunden("ec2_base_stirrup_area", VIEW_ELEM_FLOAT)));
  // In mode 0 the typed area counts. The 12.0 left in the spacing is not stored, so the record
  // does not carry two competing descriptions of the same stirrups.
  EXPECT_DOUBLE_EQ(speichern(3).ec2_base_stirrup_spacing, 0.0);
}

TEST_F(StbemNormseite, ShearOptionsOfProgram80AndTheStrutAngle) {
  Programm p("80");
  laden(3);
  zeichnen(3);
  EXPECT_TRUE(hat("OHNE Mindestbewehrung"));
  EXPECT_TRUE(hat("Schubbewehrung vermeiden"));
  // With the minimised strut angle there is nothing to type: the angle field is greyed and the box
  // for the simplified angle appears. Switching it off reverses both.
  F().minimiert = 1;
  zeichnen(3);
  EXPECT_FALSE(an(gebunden("ec2_strut_angle", VIEW_ELEM_FLOAT)));
  EXPECT_NE(gebunden("ec2_strut_simplified", VIEW_ELEM_CHECKBOX), nullptr);
  F().minimiert = 0;
  zeichnen(3);
  EXPECT_TRUE(an(gebunden("ec2_strut_angle", VIEW_ELEM_FLOAT)));
  EXPECT_EQ(gebunden("ec2_strut_simplified", VIEW_ELEM_CHECKBOX), nullptr);
  // Avoiding shear reinforcement has its price in longitudinal steel, which the page announces
  // with this warning.
  W().ec2_avoid_shear_reinf = 1;
  zeichnen(3);
  EXPECT_TRUE(hat("Erhöhung der Längsbewehrung !!"));
}

TEST_F(StbemNormseite, FlangeShareIsStoredAsAFraction) {
  Programm p("32");
  laden(1);
  zeichnen(1);
  const View_Area_Element* e = gebunden("ec2_flange_share", VIEW_ELEM_FLOAT);
  ASSERT_NE(e, nullptr);
  // The page works with 30 per cent, the record with 0.3; the division takes place when storing.
  W().ec2_flange_share = 30.0;
  EXPECT_DOUBLE_EQ(speichern(1).ec2_flange_share, 0.3);
}

TEST_F(StbemNormseite, ShearSwitchedOffIsOneRow) {
  Programm p("33");
  laden(3);
  W().ec2_shear = 0;
  zeichnen(3);
  EXPECT_TRUE(hat("Schubbemessung"));
  // One field from different parts of the section stands for the rest: steel, cover, strut angle
  // and torsion must all be gone while the title stays.
  for (const char* f : {"ec2_shear_steel", "ec2_cv_d", "ec2_strut_angle", "ec2_torsion_wall"})
    EXPECT_EQ(gebunden(f), nullptr) << f;
}

// ---- crack control -------------------------------------------------------------------

TEST_F(StbemNormseite, DiametersFollowTheArrangement) {
  // The arrangement chooses which diameters are independent. The columns give the value each field
  // ends with and whether it is open for input.
  struct Fall {
    int anordnung;
    double ds[4];
    bool an[4];
  };
  // Arrangement 0 copies the first diameter to the other three, 1 copies within the pairs 1-2 and
  // 3-4, 2 copies 1 to 3 and 2 to 4, and 3 keeps all four. A greyed field is one that takes its
  // value from another.
  const Fall faelle[] = {{0, {20, 20, 20, 20}, {true, false, false, false}},
                         {1, {20, 20, 12, 12}, {true, false, true, false}},
                         {2, {20, 14, 20, 14}, {true, true, false, false}},
                         {3, {20, 14, 12, 10}, {true, true, true, true}}};
  const char* namen[] = {"ec2_ds_1", "ec2_ds_2", "ec2_ds_3", "ec2_ds_4"};
  Programm p("33");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.anordnung);
    // Loaded again for each case, and the four diameters are set again too, because the drawing
    // overwrites the dependent ones in the working copy.
    laden(3);
    W().arrangement = f.anordnung;
    W().ec2_ds_1 = 20, W().ec2_ds_2 = 14, W().ec2_ds_3 = 12, W().ec2_ds_4 = 10;
    zeichnen(3);
    EXPECT_TRUE(hat("links   rechts"));
    for (int i = 0; i < 4; ++i) {
      const View_Area_Element* e = gebunden(namen[i], VIEW_ELEM_FLOAT);
      ASSERT_NE(e, nullptr) << namen[i];
      EXPECT_DOUBLE_EQ(*e->number, f.ds[i]) << namen[i];
      EXPECT_EQ(an(e), f.an[i]) << namen[i];
    }
  }
}

TEST_F(StbemNormseite, WallDiametersWithAndWithoutTransverseReinforcement) {
  Programm p("56");
  laden(3);
  // In a column, arrangement 0 would make the four diameters equal. Here the 10 in the fourth must
  // survive, since in a wall with transverse reinforcement the vertical and horizontal bars are
  // typed separately.
  W().arrangement = 0;
  W().spiral = 1;
  W().ec2_ds_1 = 20, W().ec2_ds_2 = 14, W().ec2_ds_3 = 12, W().ec2_ds_4 = 10;
  zeichnen(3);
  EXPECT_TRUE(hat("vertikal horizontal"));
  for (const char* n : {"ec2_ds_1", "ec2_ds_2", "ec2_ds_3", "ec2_ds_4"}) {
    const View_Area_Element* e = gebunden(n, VIEW_ELEM_FLOAT);
    ASSERT_NE(e, nullptr) << n;
    EXPECT_TRUE(an(e));
  }
  EXPECT_DOUBLE_EQ(W().ec2_ds_4, 10.0);
  EXPECT_NE(gebunden("ec2_crack_width_outer", VIEW_ELEM_FLOAT), nullptr);
  // Without transverse reinforcement the horizontal diameter goes and the one of the other face
  // stays.
  W().spiral = 0;
  zeichnen(3);
  EXPECT_NE(gebunden("ec2_ds_3", VIEW_ELEM_FLOAT), nullptr);
  EXPECT_EQ(gebunden("ec2_ds_2", VIEW_ELEM_FLOAT), nullptr);
  // A circular section has one diameter; storing clears the other three.
  laden(4);
  zeichnen(4);
  EXPECT_NE(gebunden("ec2_ds_1", VIEW_ELEM_FLOAT), nullptr);
  EXPECT_EQ(gebunden("ec2_ds_3", VIEW_ELEM_FLOAT), nullptr);
  EXPECT_DOUBLE_EQ(speichern(4).ec2_ds_3, 0.0);
}

TEST_F(StbemNormseite, CrackWidthAndKzt0) {
  Programm p("104");
  laden(3);
  F().zwang = 1;
  W().ec2_crack_from_load = 1;
  // With both boxes ticked, k_zt0 may not lie below k_zt, so the drawing lifts 0.5 to 0.8. The
  // last lines repeat it with the restraint box off, where 0.5 is kept.
  W().ec2_kzt = 0.8;
  W().ec2_kzt0 = 0.5;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().ec2_kzt0, 0.8);
  const View_Area_Element* w = gebunden("ec2_crack_width", VIEW_ELEM_FLOAT);
  ASSERT_NE(w, nullptr);
  // The handler of the field keeps the crack width between 0.1 and 1.0: 0.05 rises to 0.1, 1.5
  // falls to 1.0 and 0.25 is left alone.
  for (auto [getippt, wird] : {std::pair{0.05, 0.1}, std::pair{1.5, 1.0}, std::pair{0.25, 0.25}}) {
    W().ec2_crack_width = getippt;
    w->change_fct(0, w->number);
    EXPECT_DOUBLE_EQ(W().ec2_crack_width, wird);
  }
  // Without the minimum reinforcement k_zt0 is left alone.
  F().zwang = 0;
  W().ec2_kzt0 = 0.5;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().ec2_kzt0, 0.5);
}

TEST_F(StbemNormseite, RestraintKindUntickedAndTickedAgain) {
  Programm p("200");
  laden(3);
  W().ec2_restraint_kind = 1;
  F().zwang = 0;
  STBEM_DATA* r = Create_Stbem_Data();
  Store_Stbem_Working_Copy(r, 3);
  // The record has no separate member for the tick: an unticked box is stored as kind 3, whatever
  // kind was chosen before. Loading turns the 3 back into an unticked box.
  EXPECT_EQ(r->ec2_restraint_kind, 3);
  Load_Stbem_Working_Copy(r, 3);
  Free_Stbem_Data(r);
  EXPECT_EQ(F().zwang, 0);
  zeichnen(3);
  EXPECT_EQ(gebunden("ec2_restraint_kind", VIEW_ELEM_RADIO), nullptr);
  // Ticking again after the 3 was loaded must not leave the group without a choice. The loop looks
  // for the button whose own value equals the bound one, that is the selected button.
  F().zwang = 1;
  zeichnen(3);
  const View_Area_Element* radio = nullptr;
  for (const View_Area_Element* e : elemente(VIEW_ELEM_RADIO))
    if (bindung(e->value) == "ec2_restraint_kind" && e->param1 == *e->value) radio = e;
  ASSERT_NE(radio, nullptr);
  // The drawn text is in code page 850 and is converted before it is compared with the UTF-8
  // literal of this source.
  EXPECT_EQ(rt::to_utf8(rt::CodePage::Cp850, radio->text), "unter Biegezwang");
}

// ---- fatigue, stresses, deflection --------------------------------------------------

TEST_F(StbemNormseite, StressLimitsByFactorOrValue) {
  Programm p("200");
  laden(3);
  W().ec2_concrete = Concrete_Free_Index(1);
  W().ec2_fck = 30.0;
  // Kind 1 gives the factor and derives the limit, kind 2 gives the limit and derives the factor.
  // The derived field is greyed, and compressive limits are negative.
  W().ec2_stress_limit_kind = 1;
  W().ec2_fak_sigma_c = 0.6;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().ec2_sigma_c_limit, -18.0);  // -30 x 0.6
  EXPECT_FALSE(an(gebunden("ec2_sigma_c_limit", VIEW_ELEM_FLOAT)));
  EXPECT_TRUE(an(gebunden("ec2_fak_sigma_c", VIEW_ELEM_FLOAT)));
  W().ec2_stress_limit_kind = 2;
  W().ec2_sigma_c_limit = -15.0;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().ec2_fak_sigma_c, 0.5);  // -15 / -30
  EXPECT_TRUE(an(gebunden("ec2_sigma_c_limit", VIEW_ELEM_FLOAT)));
  // A strength of 0 leaves the factor as it is.
  W().ec2_fck = 0.0;
  // With fck = 0 the quotient of limit and strength does not exist, so the factor keeps the 0.5 of
  // the previous drawing.
  W().ec2_sigma_c_limit = -10.0;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().ec2_fak_sigma_c, 0.5);
}

TEST_F(StbemNormseite, Program84HasNoStressRadiosAndNoFatigue) {
  Programm p("84");
  laden(3);
  // Set on purpose for a program without this section: the drawing has to take the tick back, or
  // it would be stored without the user being able to see it.
  W().ec2_fatigue = 1;
  W().ec2_stress_limit_kind = 2;
  zeichnen(3);
  EXPECT_FALSE(hat("Vorgabe:"));
  EXPECT_EQ(W().ec2_fatigue, 0);
  // The radios are missing, but the kind still decides which field is open. With kind 2 this is
  // the limit, and the factor is greyed.
  EXPECT_TRUE(an(gebunden("ec2_sigma_c_limit", VIEW_ELEM_FLOAT)));
  EXPECT_FALSE(an(gebunden("ec2_fak_sigma_c", VIEW_ELEM_FLOAT)));
}

TEST_F(StbemNormseite, FatigueRowsAndDayCount) {
  Programm p("220");
  laden(3);
  zeichnen(3);
  EXPECT_NE(gebunden("ec2_dsigma_rsk", VIEW_ELEM_FLOAT), nullptr);
  EXPECT_EQ(gebunden("ec2_dsigma_rsk_v", VIEW_ELEM_FLOAT), nullptr);
  // The day count is typed as a decimal and stored whole. 27.95 gives 28 and 27.85 gives 27, which
  // fits adding 0.1 and cutting off; ordinary rounding would make 28 of both.
  for (auto [getippt, gespeichert] : {std::pair{27.95, 28}, std::pair{27.85, 27}}) {
    F().t0 = getippt;
    EXPECT_EQ(speichern(3).ec2_t0, gespeichert);
  }
}

TEST_F(StbemNormseite, DeflectionOfProgram32) {
  Programm p("32");
  laden(3);
  W().ec2_deflection = 1;
  W().ec2_slenderness_kind = 0;
  zeichnen(3);
  EXPECT_TRUE(hat("K ="));
  EXPECT_EQ(gebunden("ec2_ld_limit"), nullptr);
  const View_Area_Element* anteil = gebunden("ec2_live_share_upper", VIEW_ELEM_FLOAT);
  ASSERT_NE(anteil, nullptr);
  // The share is a fraction, and the field's handler keeps it between 0 and 1.
  for (auto [getippt, wird] : {std::pair{1.5, 1.0}, std::pair{-0.2, 0.0}, std::pair{0.4, 0.4}}) {
    W().ec2_live_share_upper = getippt;
    anteil->change_fct(0, anteil->number);
    EXPECT_DOUBLE_EQ(W().ec2_live_share_upper, wird);
  }
  // Kind 2 swaps the rows: the factor K disappears and a typed limit of the slenderness takes its
  // place.
  W().ec2_slenderness_kind = 2;
  zeichnen(3);
  EXPECT_FALSE(hat("K ="));
  EXPECT_NE(gebunden("ec2_ld_limit", VIEW_ELEM_FLOAT), nullptr);
  // Other programs switch the deflection off.
  Programm q("104");
  // As with the fatigue of program 84, a tick that this program does not offer is cleared by the
  // drawing.
  W().ec2_deflection = 1;
  zeichnen(3);
  EXPECT_EQ(W().ec2_deflection, 0);
}

// ---- fire design -----------------------------------------------------------------------

TEST_F(StbemNormseite, FireSidesPerProgramAndKind) {
  Programm p("32");
  laden(3);
  F().profil_ermitteln = 1;
  // Left and right share one tick here, so just the left side is set and the drawing is expected
  // to set the right one.
  F().brand_oben = 1, F().brand_unten = 0, F().brand_links = 1;
  zeichnen(3);
  EXPECT_TRUE(hat("links/rechts"));
  EXPECT_EQ(F().brand_rechts, 1);
  // With neither top nor bottom in the fire the side tick is no longer offered, and the drawing
  // clears both sides.
  F().brand_oben = 0;
  zeichnen(3);
  EXPECT_FALSE(hat("links/rechts"));
  EXPECT_EQ(F().brand_links, 0);
  EXPECT_EQ(F().brand_rechts, 0);
  // A T-beam: left and right follow the bottom; three flames.
  laden(1);
  F().profil_ermitteln = 1;
  F().brand_oben = 0, F().brand_unten = 1;
  zeichnen(1);
  EXPECT_EQ(F().brand_links, 1);
  EXPECT_EQ(F().brand_rechts, 1);
  int flammen = 0;
  // Counts the upright flame picture. The top side is off here; it would use the picture
  // edt_flammo.bmp.
  for (const std::string& b : bilder()) flammen += b == "edt_flamme.bmp";
  EXPECT_EQ(flammen, 3);
  // The stored sides are bits that add up to 15 when all four are on. The sum 11 lacks the 4, the
  // bit of the top, the one side not in the fire.
  EXPECT_EQ(speichern(1).ec2_fire_sides, 1 + 2 + 8);
  // A circular column shows no sides.
  laden(4);
  F().profil_ermitteln = 1;
  zeichnen(4);
  EXPECT_FALSE(hat("Brandseiten"));
}

// The fire section's pictures are in the program directory at the size of
// their places: the section from the picture column + 75 to the page width
// - 5 and from 89 above to 51 below the last side row (150 x 140), the
// flames 35 x 25; white, the transparent colour, in their corners (a
// rising flame's foot may reach its lower ones).
TEST_F(StbemNormseite, FirePicturesFitTheirPlaces) {
  for (auto [programm, sk, schnitt] : {std::tuple{"33", 3, "edt_brand.bmp"}, std::tuple{"32", 1, "edt_brand_1.bmp"}}) {
    SCOPED_TRACE(programm);
    Programm p(programm);
    laden(sk);
    F().profil_ermitteln = 1;
    F().brand_oben = F().brand_unten = F().brand_links = F().brand_rechts = 1;
    zeichnen(sk);
    std::vector<std::string> namen;
    for (const View_Area_Element* e : elemente(VIEW_ELEM_PICTURE)) {
      const std::string name = e->text;
      // The page may show further pictures. Those of the fire section are picked out by the
      // beginning of their names, and the flames among them by a longer beginning that fits both
      // flame files.
      if (name.rfind("edt_", 0) != 0) continue;
      namen.push_back(name);
      const bool flamme = name.rfind("edt_flamm", 0) == 0;
      EXPECT_EQ(e->x1 - e->x0, flamme ? 35 : 150) << name;
      EXPECT_EQ(e->y1 - e->y0, flamme ? 25 : 140) << name;
      zw::Picture bild;
      ASSERT_TRUE(zw::read_bmp(ZK_SOURCE_DIR "/data/program/" + name, bild)) << name;
      // The file must have exactly the size of its place on the page, so that it is shown without
      // scaling.
      EXPECT_EQ(bild.width, e->x1 - e->x0) << name;
      EXPECT_EQ(bild.height, e->y1 - e->y0) << name;
      EXPECT_EQ(bild.at(0, 0), 0xFFFFFFu) << name;
      if (!flamme) {
        EXPECT_EQ(bild.at(bild.width - 1, bild.height - 1), 0xFFFFFFu) << name;
      }
      // More than 50 pixels must differ from white, as a blank picture would pass the checks of
      // size and corners.
      EXPECT_GT(std::count_if(bild.rgb.begin(), bild.rgb.end(), [](unsigned v) { return v != 0xFFFFFFu; }), 50)
          << name;
    }
    // The section and a flame on each of the four sides, the top one hanging.
    EXPECT_EQ(namen, (std::vector<std::string>{schnitt, "edt_flamme.bmp", "edt_flamme.bmp", "edt_flamme.bmp",
                                               "edt_flammo.bmp"}));
  }
}

TEST_F(StbemNormseite, Program33WithoutProfile) {
  Programm p("33");
  laden(3);
  F().profil_ermitteln = 0;
  zeichnen(3);
  EXPECT_TRUE(hat("Beflammung von allen Seiten"));
  EXPECT_FALSE(hat("Zonenmethode:"));
  EXPECT_FALSE(hat("Brandseiten"));
  // Minutes are stored whole, and 89.95 must become 90 instead of being cut to 89.
  F().brand_minuten = 89.95;
  const STBEM_DATA s = speichern(3);
  // Without a temperature profile the column counts as flamed from all sides, so the four bits are
  // stored together. The record keeps the choice in reversed form, as "no profile" = 1.
  EXPECT_EQ(s.ec2_fire_sides, 15);
  EXPECT_EQ(s.ec2_fire_no_profile, 1);
  EXPECT_EQ(s.ec2_fire_minutes, 90);
  F().profil_ermitteln = 1;
  zeichnen(3);
  EXPECT_TRUE(hat("Zonenmethode:"));
  EXPECT_TRUE(hat("rechts"));
}

// ---- the closing hand-over -------------------------------------------------------------

TEST_F(StbemNormseite, Program33CopiesTheMaterialsToTheOtherHalf) {
  Programm p("33");
  laden(3);
  W().ec2_concrete = 6;
  W().ec2_long_steel = 1;
  W().ec2_density = 2200.0;
  W().ec2_ecm = 33000.0;
  // Differs from the Eurocode index, so that the equality below can come from nothing but the copy
  // made while drawing.
  W().d1_concrete = 2;
  W().d1_alpha = 0.8;
  zeichnen(3);
  EXPECT_NE(W().ec2_concrete, 2);
  EXPECT_EQ(W().d1_concrete, W().ec2_concrete);
  EXPECT_EQ(W().d1_long_steel, 1);
  EXPECT_DOUBLE_EQ(W().d1_ecm, 33000.0);
  EXPECT_DOUBLE_EQ(W().d1_alpha, 0.8);
}

TEST(StbemMaterialSet, CodesAndDirections) {
  // A plain TEST without the fixture: nothing is loaded here, so the global working copy is
  // cleared of what earlier tests left in it.
  std::memset(&Stbem_Working_Copy, 0, sizeof Stbem_Working_Copy);
  STBEM_DATA& w = Stbem_Working_Copy.w;
  w.d1_fck = 35.0, w.d1_es = 195000.0, w.d1_concrete = 7, w.d1_alpha = 0.85;
  w.ec2_fck = 20.0;
  // Source and target are given as codes, 1 for the DIN half and 4 for the Eurocode half. Equal
  // codes succeed with nothing to do, while a pair with another code returns 0 and changes
  // nothing, as the untouched 20.0 shows.
  EXPECT_EQ(Copy_Stbem_Material_Set(4, 4), 1);
  EXPECT_EQ(Copy_Stbem_Material_Set(2, 4), 0);
  EXPECT_EQ(Copy_Stbem_Material_Set(1, 3), 0);
  EXPECT_DOUBLE_EQ(w.ec2_fck, 20.0);
  EXPECT_EQ(Copy_Stbem_Material_Set(1, 4), 1);
  EXPECT_DOUBLE_EQ(w.ec2_fck, 35.0);
  EXPECT_DOUBLE_EQ(w.ec2_es, 195000.0);
  EXPECT_EQ(w.ec2_concrete, 7);
  // Alpha stays out of the copy in both directions: it remains 0 here and 0.85 on the way back.
  EXPECT_DOUBLE_EQ(w.ec2_alpha, 0.0);
  w.ec2_density = 1900.0;
  EXPECT_EQ(Copy_Stbem_Material_Set(4, 1), 1);
  EXPECT_DOUBLE_EQ(w.d1_density, 1900.0);
  EXPECT_DOUBLE_EQ(w.d1_alpha, 0.85);
}

// ---- whole pages -----------------------------------------------------------------------

namespace {

// Every switch of a record's Eurocode 2 page on.
void Alle_Schalter(STBEM_DATA& w) {
  // Takes the record as a parameter, so the same list serves the working copy in Alles_An and a
  // record that is handed to the sheet. ec2_min_reinf is a choice with more values than on and
  // off; 1 is one of its active ones.
  for (std::int32_t* s : {&w.ec2_creep_shrink, &w.ec2_at_support_face, &w.ec2_free_end_support, &w.ec2_max_xd,
                          &w.ec2_utilisation, &w.ec2_shear, &w.ec2_no_min_shear_reinf, &w.ec2_avoid_shear_reinf,
                          &w.ec2_point_loads_near_support, &w.ec2_joint, &w.ec2_tension_across_joint,
                          &w.ec2_staggered_stirrups, &w.ec2_crack, &w.ec2_short_term, &w.ec2_crack_from_load,
                          &w.ec2_keep_min_tensile, &w.ec2_slow_hardening, &w.ec2_fatigue, &w.ec2_stress,
                          &w.ec2_deflection, &w.ec2_fire, &w.ec2_min_reinf})
    *s = 1;
}

// Every switch of the page on, so that every section shows all it has.
void Alles_An() {
  Alle_Schalter(W());
  Stbem_Familie_Werte& f = F();
  // These switches are not members of the record and have to be set in the working copy, after
  // loading. The pages need them for the rows of exposure, restraint, fire sides and the computed
  // creep and shrinkage.
  for (int* s : {&f.exposition, &f.zwang, &f.minimiert, &f.randzone, &f.profil_ermitteln, &f.brand_oben,
                 &f.brand_unten, &f.brand_links, &f.brand_rechts, &f.kriechen_berechnen, &f.schwinden_berechnen})
    *s = 1;
}

}  // namespace

TEST_F(StbemNormseite, GoldenPagesWithEverySwitchOn) {
  Set_Stbem_Creep_Shrinkage(1);
  Set_Stbem_Exposure_Classes(1);
  for (auto [programm, datei] : {std::pair{"80", "normseite_80.txt"}, std::pair{"33", "normseite_33.txt"},
                                 std::pair{"32", "normseite_32.txt"}}) {
    SCOPED_TRACE(programm);
    Programm p(programm);
    laden(3);
    Alles_An();
    zeichnen(3);
    // The dump of the whole area is compared with a stored text, one file per program. An intended
    // change of the layout therefore means renewing these files.
    EXPECT_GOLDEN_IN("design", datei, elementdump::dump(area));
  }
}

// Every number field bound to a ranged value of the member record refuses
// what the project reader would correct: it carries the reader's range, in
// the form the page shows the value (strains as magnitudes).
TEST_F(StbemNormseite, RangedFieldsCarryTheReadersRange) {
  Set_Stbem_Creep_Shrinkage(1);
  Programm p("80");
  laden(3);
  Alles_An();
  zeichnen(3);
  int ranged = 0;
  for (const View_Area_Element* e : elemente(VIEW_ELEM_FLOAT)) {
    // The range is looked up by the address of the value that the field is bound to, so it works
    // for fields pointing into the working copy. Fields without a range give null and are skipped.
    const Stbem_Feldbereich* b = Stbem_Feldbereich_Von(e->number);
    if (!b) continue;
    ++ranged;
    SCOPED_TRACE(bindung(e->number));
    ASSERT_NE(e->range, nullptr);
    EXPECT_EQ(e->range->lower, b->lower);
    EXPECT_EQ(e->range->upper, b->upper);
    EXPECT_STREQ(e->range->name, b->name);
  }
  // The loop would also pass if the lookup found nothing, so a minimum number of ranged fields is
  // required.
  EXPECT_GE(ranged, 10);
  // "Bewehrungswinkel" 45 ... 90 degrees; eps_c2 shown as 0.1 ... 10 per mille.
  const View_Area_Element* winkel = gebunden("ec2_reinf_angle", VIEW_ELEM_FLOAT);
  ASSERT_NE(winkel, nullptr);
  ASSERT_NE(winkel->range, nullptr);
  EXPECT_EQ(winkel->range->lower, 45.0);
  EXPECT_EQ(winkel->range->upper, 90.0);
  const Stbem_Feldbereich* eps = Stbem_Feldbereich_Von(&W().ec2_eps_c2);
  ASSERT_NE(eps, nullptr);
  EXPECT_EQ(eps->lower, 0.1);
  EXPECT_EQ(eps->upper, 10.0);
}

// Notes wider than the page are broken into lines: a text that starts on
// the 450-pixel page ends on it, and a note's lines, the broken ones too,
// stand inside its grown box.
TEST_F(StbemNormseite, NotesAreBrokenInsideThePageAndTheirBoxes) {
  Set_Stbem_Creep_Shrinkage(1);
  Set_Stbem_Exposure_Classes(1);
  // The page begins at x = 12 and is 450 wide, so its right edge lies at 462. Texts starting
  // beyond it belong to wider notes beside the page and are not held to this edge.
  const int rand = 12 + 450;
  for (const char* programm : {"80", "33", "32"}) {
    SCOPED_TRACE(programm);
    Programm p(programm);
    laden(3);
    Alles_An();
    zeichnen(3);
    std::vector<const View_Area_Element*> boxen;
    // Note boxes are recognised by their colour from the page style, because other frames are
    // drawn as boxes too.
    for (const View_Area_Element* e : elemente(VIEW_ELEM_BOX))
      if (e->colour == Stbem_Page_Style().hinweis) boxen.push_back(e);
    ASSERT_GT(boxen.size(), 10u);
    for (const View_Area_Element* t : elemente(VIEW_ELEM_TEXT)) {
      // Measured in the text's own font, since a width taken in another font would shift the right
      // end.
      const int ende = t->x0 + View_Text_Width(t->text, t->font);
      if (t->x0 < rand) {
        EXPECT_LE(ende, rand) << t->text;
      }
      // A black line in a box's column, in the box or just below it, belongs
      // to a note (the red warning of avoided shear reinforcement stands
      // below one on its own).
      bool an_box = false, in_box = false;
      if (t->colour != BLACK_CI) continue;
      for (const View_Area_Element* b : boxen) {
        if (t->x0 < b->x0 || t->x0 >= b->x1) continue;
        // The 15 pixels below the box catch a line that has slipped out of it. For a box from y
        // 100 to 130, a line at 140 belongs to the box but is not inside, and the test fails; a
        // line at 150 is not counted as part of the note.
        if (t->y0 > b->y0 && t->y0 <= b->y1 + 15) an_box = true;
        if (t->y0 > b->y0 && t->y0 <= b->y1 && ende <= b->x1) in_box = true;
      }
      if (an_box) {
        EXPECT_TRUE(in_box) << t->text << " at " << t->x0 << "," << t->y0;
      }
    }
  }
}

// ---- through the sheet -----------------------------------------------------------------

namespace {

using blatt_skript::Aktion;

// Opens a record on the Eurocode 2 tab of the real sheet and plays scripted actions there, so
// loading, input handling, drawing and confirming are tested together.
class StbemNormseiteBlatt : public Normseite_Blatt {
 protected:
  StbemNormseiteBlatt() : Normseite_Blatt(STBEM_TAB_EC2, "stbem_normseite") {}
};

}  // namespace

TEST_F(StbemNormseiteBlatt, Program80TicksTypesAndConfirms) {
  Programm p("80");
  STBEM_DATA* r = Create_Stbem_Data();
  // Unticked at the start, so the first action switches it on. Only then is there a row for the
  // stress range that the second action types into.
  r->ec2_fatigue = 0;
  r->ec2_stress_limit_kind = 1;
  const int ergebnis = ausfuehren(r, 5000,
                                  {{"ec2_fatigue", VIEW_ELEM_CHECKBOX, 0, ""},
                                   {"ec2_dsigma_rsk", VIEW_ELEM_FLOAT, 0, "type \"150\"\nkey Enter\n"}},
                                  "programm80.png");
  // The stress rows stand below: a second opening scrolled to the end.
  EXPECT_EQ(ausfuehren(r, 5000,
                       {{"ec2_stress_limit_kind", VIEW_ELEM_RADIO, 2, ""},
                        {"ec2_sigma_s_limit", VIEW_ELEM_FLOAT, 0, "type \"250\"\nkey Enter\n"}},
                       "programm80_ende.png"),
            1);
  EXPECT_EQ(ergebnis, 1);
  // The ticks and numbers are read from the caller's record, which shows that confirming has
  // written the working copy back.
  EXPECT_EQ(r->ec2_fatigue, 1);
  EXPECT_DOUBLE_EQ(r->ec2_dsigma_rsk, 150.0);
  EXPECT_EQ(r->ec2_stress_limit_kind, 2);
  EXPECT_DOUBLE_EQ(r->ec2_sigma_s_limit, 250.0);
  // The factor was not typed. Once the radio stands on "value", it follows from the typed limit
  // and the strength of the steel.
  EXPECT_DOUBLE_EQ(r->ec2_fak_sigma_s, 0.5);  // 250 / 500 (B500)
  Free_Stbem_Data(r);
}

TEST_F(StbemNormseiteBlatt, Program33BaseStirrupsAndFireClass) {
  Programm p("33");
  STBEM_DATA* r = Create_Stbem_Data();
  r->ec2_base_stirrup_spacing = 0.0;
  r->ec2_base_stirrup_dia = 0;
  r->ec2_fire_class = 2;
  // The radio comes first because the area is computed in that mode. Two steps down lead from
  // diameter index 0 to 2, and one step up leads from fire class 2 to 1.
  const int ergebnis = ausfuehren(r, 200,
                                  {{"ec2.buegel_modus", VIEW_ELEM_RADIO, 1, ""},
                                   {"ec2_base_stirrup_dia", VIEW_ELEM_CHOICE, 0, "key Down\nkey Down\nkey Enter\n"},
                                   {"ec2_base_stirrup_spacing", VIEW_ELEM_FLOAT, 0, "type \"20\"\nkey Enter\n"},
                                   {"ec2_fire_class", VIEW_ELEM_CHOICE, 0, "key Up\nkey Enter\n"},
                                   {"ec2.minimiert", VIEW_ELEM_CHECKBOX, 0, ""}},
                                  "programm33.png");
  EXPECT_EQ(ergebnis, 1);
  EXPECT_EQ(r->ec2_base_stirrup_dia, 2);  // 8 mm
  EXPECT_DOUBLE_EQ(r->ec2_base_stirrup_spacing, 20.0);
  // 0.8^2 x pi / 2 / 0.20 = 5.027 cm2/m.
  EXPECT_NEAR(r->ec2_base_stirrup_area, 5.0265, 0.001);
  EXPECT_EQ(r->ec2_fire_class, 1);
  Free_Stbem_Data(r);
}

TEST_F(StbemNormseiteBlatt, PicturesOfTopAndEnd) {
  Programm p("32");
  Set_Stbem_Creep_Shrinkage(1);
  STBEM_DATA* r = Create_Stbem_Data();
  r->ec2_deflection = 1;
  EXPECT_EQ(ausfuehren(r, 0, {}, "oben.png"), 1);
  // The same record is opened a second time. The large scroll value brings the end of the page
  // into view.
  EXPECT_EQ(ausfuehren(r, 5000, {}, "ende.png"), 1);
  Free_Stbem_Data(r);
  Programm q("33");
  r = Create_Stbem_Data();
  EXPECT_EQ(ausfuehren(r, 0, {}, "oben33.png"), 1);
  EXPECT_EQ(ausfuehren(r, 5000, {}, "ende33.png"), 1);
  Free_Stbem_Data(r);
}

// With every switch of the record on, each section shows all it has; the
// sheet's layout check (run by every test on a headless screen) finds no
// label under a field, no box over a text and no text past its box.
TEST_F(StbemNormseiteBlatt, EverySwitchOnLeavesEveryTextReadable) {
  Set_Stbem_Creep_Shrinkage(1);
  Set_Stbem_Exposure_Classes(1);
  for (const char* programm : {"80", "33", "32"}) {
    SCOPED_TRACE(programm);
    Programm p(programm);
    STBEM_DATA* r = Create_Stbem_Data();
    // The record itself is prepared here, not the working copy, because the sheet loads its own
    // copy from the record when it opens.
    Alle_Schalter(*r);
    EXPECT_EQ(ausfuehren(r, 0, {}, std::string("alles_") + programm + ".png"), 1);
    EXPECT_EQ(ausfuehren(r, 5000, {}, std::string("alles_") + programm + "_ende.png"), 1);
    Free_Stbem_Data(r);
  }
}
