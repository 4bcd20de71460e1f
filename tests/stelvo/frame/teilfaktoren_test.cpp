// Partial factors of the external stability split by where each part of a
// load acts: the example wall through the load and check model, with loads
// of its own, against ratios worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "stelvo/frame/aeussere_liste_fixture.h"
#include "tests/support/golden.h"

namespace {

class Teilfaktoren : public aeussere_liste_test::Modell_Liste {
 protected:
  // The example wall under the geotechnical code, the overturning details
  // written; loads follow.
  void Laden(int norm) {
    Modell_Laden(norm);
    p->Ausgabe_Ergebnisse = 1 << 4;
  }
  // A load of type `typ` (0 permanent) over the whole terrain behind the
  // wall, in BS-P.
  WSM_Flaechenlast& Gelaendelast(int typ, double q) {
    p->Anzahl_Flaechenlasten = Resize_Flaechenlasten(1, &p->Flaechenlasten);
    WSM_Flaechenlast& l = p->Flaechenlasten[0];
    Init_Flaechenlast(&l);
    std::snprintf(l.Name, LAST_NAME, "Auflast");
    l.Lasttyp = typ, l.Ort = 1, l.ya = 0, l.l = -1, l.q = q, l.b = -1;
    l.Lastoptionen = 2;
    return l;
  }
  // A load on the wall head.
  WSM_Linienlast& Kopflast(int typ, double Py, double Pz) {
    p->Anzahl_Linienlasten = Resize_Linienlasten(1, &p->Linienlasten);
    WSM_Linienlast& l = p->Linienlasten[0];
    Init_Linienlast(&l);
    std::snprintf(l.Name, LAST_NAME, "Kopflast");
    l.Lasttyp = typ, l.Py = Py, l.Pz = Pz;
    return l;
  }
  // Generates the combinations, runs the checks and writes the list; the list.
  std::string Rechnen_Liste() {
    Rechnen();
    const std::string l = Aeussere_Liste();
    Modell_Freigeben();
    return l;
  }
  // Computes the list, whose bearing check reads `wert`; its governing
  // combination names the part of a load it leaves out (`anteil`) in the
  // check, the details and the summary exactly when `ohne`. The details.
  std::string Grundbruch_Pruefen(const char* wert, const std::string& anteil, bool ohne) {
    const std::string l = Rechnen_Liste();
    const size_t grundbruch = l.find("Nachweis der Grundbruchsicherheit");
    EXPECT_NE(grundbruch, std::string::npos);
    if (grundbruch == std::string::npos) return "";
    const std::string teil = l.substr(grundbruch, l.find("Zusammenfassung", grundbruch) - grundbruch);
    EXPECT_NE(teil.find(wert), std::string::npos) << teil;
    const std::string details = zktest::read_file(dir + "/WAND1nw_grundbruch.oli");
    const std::string zusammenfassung = l.substr(l.find("Zusammenfassung", grundbruch));
    for (const std::string* t : {&teil, &details, &zusammenfassung})
      EXPECT_EQ(t->find(anteil + " - ohne ihn ist der Grundbruch") != std::string::npos, ohne) << *t;
    return details;
  }
};

// The details' sums m_dst and m_stb of the governing combination.
std::pair<double, double> Summen(const std::string& details) {
  double dst = -1, stb = -1;
  const size_t at = details.find("m\316\\dst\316r / m\316\\stb\316r = ");
  if (at != std::string::npos)
    std::sscanf(details.c_str() + at, "m\316\\dst\316r / m\316\\stb\316r = %lf / %lf", &dst, &stb);
  return {dst, stb};
}

// A row of the details' table of parts: V_k, gamma_dst, gamma_stb, n0,
// m_dst and m_stb.
std::vector<double> Anteil(const std::string& details, const std::string& name) {
  const size_t at = details.find("  " + name + "  ", details.find("Anteile im Nachweis"));
  std::vector<double> v(6, -1.0);
  if (at != std::string::npos)
    std::sscanf(details.c_str() + at + name.size() + 4, "%lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3],
                &v[4], &v[5]);
  return v;
}

// A row's gamma_dst and gamma_stb in the details' table of parts.
std::pair<double, double> Beiwerte(const std::string& details, const std::string& name) {
  const std::vector<double> v = Anteil(details, name);
  return {v[1], v[2]};
}

// EQU of the example wall (DIN EN 1997-1, gamma_G,dst 1.1, gamma_G,stb 0.9)
// with a permanent load: its earth pressure or horizontal part overturns the
// toe with 1.1, its weight on the heel or vertical part holds with 0.9. By
// hand about the toe: the example's own parts give m_dst = 1.1 x (42.27 +
// 57.88) = 110.17 (earth pressure of the soil, uplift: 33.2667 kN/m at
// 1.7398 m, the base's 73.5 at 1.6111 m less the water pressing on the toe's
// top 20.5 at 0.4959 m, the front face 0.6667 at 1.0222 m, the back face
// 0.1667 at 1.6889 m and the heel's top 18.9 at 2.6143 m) and m_stb = 0.9 x
// (145.68 + 182.06 + 44.72 + 22.47) = 355.43 (wall, soil, water). A surcharge
// q over the terrain presses e = q K = q / 3 on the 3.60 m back face (E_h =
// 1.2 q at 1.80 m) and weighs 1.90 q on the heel at 2.55 m from the toe; the
// load on the stem acts 3.60 m above the base and 1.35 m from the toe.
// Factored with one factor (1.1 both ways), as before, the ratios were 0.30,
// 0.32, 0.35 and 0.43.
TEST_F(Teilfaktoren, EquFactorsAPermanentLoadApartWhereItOverturnsAndWhereItHolds) {
  struct Fall {
    const char* name;
    double q, Py, Pz;
    const char *zeile, *erddruck;
    double dst, stb;
    const char* mu;
  } faelle[] = {
      {"10", 10, 0, 0, "Auflast", "Erddruck aus Auflast", 110.17 + 1.1 * 12.0 * 1.8, 355.43 + 0.9 * 19.0 * 2.55,
       "= 0.34"},  // 133.93 / 399.04 = 0.336
      {"20", 20, 0, 0, "Auflast", "Erddruck aus Auflast", 110.17 + 1.1 * 24.0 * 1.8, 355.43 + 0.9 * 38.0 * 2.55,
       "= 0.36"},  // 157.69 / 442.64 = 0.356
      {"50", 50, 0, 0, "Auflast", "Erddruck aus Auflast", 110.17 + 1.1 * 60.0 * 1.8, 355.43 + 0.9 * 95.0 * 2.55,
       "= 0.40"},  // 228.97 / 573.46 = 0.399
      {"Kopf", 0, -30, 100, "Kopflast", nullptr, 110.17 + 1.1 * 30.0 * 3.6, 355.43 + 0.9 * 100.0 * 1.35,
       "= 0.48"},  // 228.97 / 476.93 = 0.480
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Laden(2);
    if (f.q > 0) Gelaendelast(0, f.q);
    if (f.Pz > 0) Kopflast(0, f.Py, f.Pz);
    const std::string l = Rechnen_Liste();
    const std::string details = zktest::read_file(dir + "/WAND1nw_kippen.oli");
    const auto [dst, stb] = Summen(details);
    EXPECT_NEAR(dst, f.dst, 0.02) << details;
    EXPECT_NEAR(stb, f.stb, 0.02) << details;
    const size_t kippen = l.find("Nachweis gegen Kippen (EQU)");
    EXPECT_NE(l.find(std::string("\306\316\\max\316r ") + f.mu, kippen), std::string::npos) << f.mu;
    // The rows of the load show the split.
    EXPECT_EQ(Beiwerte(details, f.zeile), std::make_pair(1.1, 0.9)) << f.zeile;
    if (f.erddruck) {
      EXPECT_EQ(Beiwerte(details, f.erddruck), std::make_pair(1.1, 0.9)) << f.erddruck;
    }
    Freigeben();
  }
}

// A variable load on the stem whose horizontal part drives the wall (Py =
// -30 kN/m) leaves its vertical part (Pz = 100 kN/m) out of the sliding
// resistance, which it would only raise. By hand: V_0,k = 94.00 - 33.27 +
// 70.93 + 17.16 = 148.82 kN/m (the uplift 33.2667 from each side's own water
// level), tan 20 = 0.36397. DIN EN 1997-1 and DIN 1054:2005 (LF 1): h_d =
// 1.35 x 12.10 + 1.5 x 30 = 61.34, R_t,d = 148.82 x 0.36397 / 1.1 = 49.24,
// mu = 1.25 (with Pz in V_0,k it read 0.73). DIN 1054:1976: eta = 148.82 x
// 0.36397 / (12.10 + 30) = 1.287 against 1.5 required, 0.86 (it read 1.46).
TEST_F(Teilfaktoren, SlidingLeavesTheVerticalPartOfADrivingVariableStemLoadOut) {
  const struct {
    int norm;
    const char* wert;
  } faelle[] = {{0, ")\316\\min\316r = \316b0.86"}, {1, "\306\316\\max\316r = \316b1.25"},
                {2, "\306\316\\max\316r = \316b1.25"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.norm);
    Laden(f.norm);
    Kopflast(1, -30, 100);
    const std::string l = Rechnen_Liste();
    const size_t gleiten = l.find("Nachweis der Gleitsicherheit");
    ASSERT_NE(gleiten, std::string::npos);
    const size_t wert = l.find(f.wert, gleiten);
    EXPECT_NE(wert, std::string::npos) << l.substr(gleiten, 3000);
    EXPECT_LT(wert, l.find("Nachweis der Grundbruchsicherheit", gleiten));
    Freigeben();
  }
}

// A variable surcharge q behind the wall whose figure is split when
// unfavourable: bearing capacity is checked with and without its weight of
// 1.90 q on the heel, 0.80 m behind the centre of the base, and the worse
// governs. Its earth pressure E_h = 1.2 q acts 1.80 m above the base. By
// hand (DIN 4017, t = 0, gamma_2 = 9, phi = 30: N_b0 = 10.05, strip,
// i_b = (1 - H/V)^3, R_n,d = R_n,k / 1.4), from the example's V_k = 148.82,
// H_k = 12.10, M_k = 34.32 (the uplift 33.27 from each side's own water
// level at 1.740 m), N_d = 1.35 x 148.82 = 200.91 + 1.5 x 1.90 q:
//   q = 40, with: V 224.82, H 60.10, M 8.72, b' 3.422, i_b 0.393,
//     R_n,k 416.5, R_n,d 297.5, N_d 314.9: 1.06 (the weight helps);
//     without: V 148.82, M -52.08, b' 2.800, i_b 0.212, R_n,k 150.2,
//     R_n,d 107.3, N_d 200.9: 1.87, which the check counted nowhere.
//   q = 10, with: V 167.82, H 24.10, M 27.92, b' 3.167, i_b 0.628,
//     R_n,k 569.7, R_n,d 406.9, N_d 229.4: 0.56 (the weight hurts);
//     without: V 148.82, M 12.72, b' 3.329, i_b 0.589, R_n,k 589.8,
//     R_n,d 421.3, N_d 200.9: 0.48.
// DIN 1054:1976: v_zul / v_vorh = b'^2 x 9 x 10.0 x kappa_b / (2.0 V):
//   q = 40: with 0.92, without 0.50; q = 10: with 1.69, without 1.97.
// Under DIN 1054:1976 a variable surcharge stands where it is most
// unfavourable: an unsplit one is also checked beyond the heel only.
TEST_F(Teilfaktoren, BearingTakesTheWorseOfWithAndWithoutTheWeightOfASplitLoadOnTheHeel) {
  const struct {
    int norm, teilen;
    double q;
    const char* wert;
    bool ohne;
  } faelle[] = {
      {2, 1, 40, "\306\316\\max\316r = \316b1.87", true},  {1, 1, 40, "\306\316\\max\316r = \316b1.87", true},
      {0, 1, 40, ")\316\\min\316r = \316b0.50", true},      {2, 1, 10, "\306\316\\max\316r = 0.56", false},
      {1, 1, 10, "\306\316\\max\316r = 0.56", false},     {0, 1, 10, ")\316\\min\316r = 1.69", false},
      // Unsplit, the weight stays under the partial-factor codes.
      {2, 0, 40, "\306\316\\max\316r = \316b1.06", false}, {0, 0, 40, ")\316\\min\316r = \316b0.50", true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.norm << " " << f.teilen << " " << f.q);
    Laden(f.norm);
    Gelaendelast(1, f.q).Lastoptionen = 2 | f.teilen;
    const std::string details =
        Grundbruch_Pruefen(f.wert, "ohne den Anteil auf der Ferse\316_ von Lf101 (Auflast)", f.ohne);
    // The details list the load's weight only where the combination keeps it.
    EXPECT_EQ(details.find("Auflast ") != std::string::npos, !f.ohne) << details;
    Freigeben();
  }
}

// A variable load on the wall head whose horizontal part drives (Py < 0):
// bearing capacity is checked with and without its vertical part, and the
// worse governs. By hand (DIN 4017, t = 0, gamma_2 = 9, phi = 30: N_b0 =
// 10.05, strip, i_b = (1 - H/V)^3, R_n,d = R_n,k / 1.4), from the example's
// V_k = 148.82, H_k = 12.10, M_k = 34.32 (the uplift 33.27 from each side's
// own water level at 1.740 m) about the centre of the 3.50 m base; Py acts
// 3.60 m above the base, Pz 0.40 m in front of the centre:
//   Py = -40, Pz = 30  with: V 178.82, H 52.10, M -121.68, e 0.680,
//     b' 2.139, i_b 0.356, R_n,k 147.2, R_n,d 105.2, N_d = 1.35 x 148.82 +
//     1.5 x 30 = 245.9: 2.34;  without: V 148.82, M -109.68,
//     e 0.737, b' 2.026, i_b 0.275, R_n,k 101.9, R_n,d 72.8, N_d 200.9: 2.76.
//   Py = -30, Pz = 100  with: V 248.82, H 42.10, M -113.68, e 0.457,
//     b' 2.586, i_b 0.573, R_n,k 346.8, R_n,d 247.7, N_d 350.9: 1.42;
//     without: b' 2.510, i_b 0.369, R_n,k 210.1, R_n,d 150.0, N_d 200.9:
//     1.34 (dropping it would hide the load that hurts).
// DIN 1054:1976 (DIN 4017 1979, N_b = 10.0, eta_p = 2.0, the loads
// unfactored, i_b with the loads raised to failure: about (1 - H/V)^3),
// v_zul / v_vorh = b'^2 x 9 x 10.0 x kappa_b / (2.0 V):
//   Py = -40, Pz = 30  with: 4.575 x 90 x 0.356 / 357.6 = 0.41;
//     without: 4.105 x 90 x 0.275 / 297.6 = 0.34.
//   Py = -30, Pz = 100  with: 6.687 x 90 x 0.573 / 497.6 = 0.69;
//     without: 6.300 x 90 x 0.369 / 297.6 = 0.70.
TEST_F(Teilfaktoren, BearingTakesTheWorseOfWithAndWithoutTheVerticalPartOfADrivingVariableStemLoad) {
  const struct {
    int norm;
    double Py, Pz;
    const char* wert;
    bool ohne;
  } faelle[] = {
      {2, -40, 30, "\306\316\\max\316r = \316b2.76", true},
      {1, -40, 30, "\306\316\\max\316r = \316b2.76", true},
      {2, -30, 100, "\306\316\\max\316r = \316b1.42", false},
      {1, -30, 100, "\306\316\\max\316r = \316b1.42", false},
      {0, -40, 30, ")\316\\min\316r = \316b0.34", true},
      {0, -30, 100, ")\316\\min\316r = \316b0.69", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.norm << " " << f.Py << " " << f.Pz);
    Laden(f.norm);
    Kopflast(1, f.Py, f.Pz);
    Grundbruch_Pruefen(f.wert, "ohne Vertikalanteil\316_ von Lf201 (Kopflast)", f.ohne);
    Freigeben();
  }
}

// The eccentricity of the total load with a variable load on the wall head
// whose horizontal part drives: checked with and without its vertical part,
// the worse governs. By hand (characteristic loads, every code) from the
// example's V = 148.82, M = 34.32 about the centre of the 3.50 m base (the
// uplift 33.27 from each side's own water level at 1.740 m); Py acts 3.60 m
// above the base, Pz 0.40 m in front of the centre:
//   Py = -40, Pz = 100  with: V 248.82, M -149.68, e 0.602, e/b 0.172;
//     without: V 148.82, M -109.68, e 0.737, e/b 0.211 (the part helps).
//   Py = -80, Pz = 100  with: V 248.82, M -293.68, e 1.180, e/b 0.337;
//     without: V 148.82, M -253.68, e 1.705, e/b 0.487 > 1/3.
//   Py = -20, Pz = 200  with: V 348.82, M -117.68, e 0.337, e/b 0.096;
//     without: V 148.82, M -37.68, e 0.253, e/b 0.072 (the part hurts);
//     the combinations without the load have e/b 0.066.
TEST_F(Teilfaktoren, EccentricityTakesTheWorseOfWithAndWithoutTheVerticalPartOfADrivingVariableStemLoad) {
  const struct {
    double Py, Pz;
    const char* wert;
    bool ohne;
  } lasten[] = {{-40, 100, "(e/b)\316\\max\316r = 0.211 < 1/3", true},
                {-80, 100, "(e/b)\316\\max\316r = \316b0.487 > 1/3", true},
                {-20, 200, "(e/b)\316\\max\316r = 0.096 < 1/3", false}};
  for (int norm : {0, 1, 2})
    for (const auto& f : lasten) {
      SCOPED_TRACE(testing::Message() << norm << " " << f.Py << " " << f.Pz);
      Laden(norm);
      Kopflast(1, f.Py, f.Pz);
      const std::string l = Rechnen_Liste();
      const size_t ausmitte = l.find("unter Gesamtlast");
      ASSERT_NE(ausmitte, std::string::npos);
      const std::string teil = l.substr(ausmitte, l.find("#ZBOOKMARK", ausmitte + 100) - ausmitte);
      EXPECT_NE(teil.find(f.wert), std::string::npos) << teil;
      EXPECT_EQ(teil.find("ohne Vertikalanteil\316_ von Lf201 (Kopflast) - ohne ihn ist die Ausmitte") !=
                    std::string::npos,
                f.ohne)
          << teil;
      Freigeben();
    }
}

// Settlement with a variable surcharge of 40 kN/m2 whose figure is split
// when unfavourable, the tilt governing (allowed 0.01 degrees, the
// settlement 10 m): the tilt of the strip is |M_0| / (E_s b^2) times the
// one factor of the soil, so the largest |M_0| governs. By hand from the
// example's V_0 = 148.83, M_0 = 34.33 (the uplift 33.27 at 1.740 m, the
// list's sums of the unrounded parts): with the weight 76 kN/m on the heel,
// 0.80 m behind the centre, and the earth pressure 48 kN/m 1.80 m above the
// base, V_0 224.83, M_0 8.73; the split figure without the weight V_0
// 148.83, M_0 -52.07; without the load M_0 34.33. The split figure governs
// the tilt, which the check never tried; the settlement takes its own worst
// arrangement (with the weight, V_0 224.83), and the tilt's row lists under
// the same combination, noted as worse for the tilt.
TEST_F(Teilfaktoren, SettlementTriesTheSplitFigureOfAVariableSurcharge) {
  for (int norm : {0, 1, 2}) {
    SCOPED_TRACE(norm);
    Laden(norm);
    Gelaendelast(1, 40).Lastoptionen = 2 | 1;
    p->Nachweis_Schalter = 0xFF;
    for (int i = 0; i < p->Anzahl_Bodenschichten; ++i) p->Bodenschichten[i].Es = 20000;
    p->Setzung_zul = 1000, p->Schiefstellung_zul = 0.01;
    const std::string l = Rechnen_Liste();
    const size_t setzung = l.find("Ermittlung der Setzung");
    ASSERT_NE(setzung, std::string::npos);
    const std::string teil = l.substr(setzung, l.find("#ZBOOKMARK", setzung) - setzung);
    EXPECT_NE(teil.find("148.83   -52.07"), std::string::npos) << teil;
    EXPECT_NE(teil.find("224.83     8.73"), std::string::npos) << teil;
    EXPECT_NE(teil.find("ohne den Anteil auf der Ferse\316_ von Lf101 (Auflast) - ohne ihn ist die Schiefstellung"),
              std::string::npos)
        << teil;
    Freigeben();
  }
}

// n0, m_dst, m_stb and mu of combination `lk` in the overturning table.
std::vector<double> Kippzeile(const std::string& l, int lk) {
  const size_t kippen = l.find("Nachweis gegen Kippen (EQU)");
  const size_t at = l.find("\n   " + std::to_string(lk) + " ", kippen);
  std::string zeile = l.substr(at + 5, l.find('\n', at + 1) - at - 5);
  for (const char* marke : {"\316b", "\316r"})
    for (size_t m = zeile.find(marke); m != std::string::npos; m = zeile.find(marke)) zeile.erase(m, 2);
  std::vector<double> v(4, -1.0);
  std::sscanf(zeile.c_str(), "%lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]);
  return v;
}

// A variable load of 20 kN/m2 in front of the toe with the passive earth
// pressure in EQU (reduction 0.5, 60 cm of soil in front): the earth
// resistance it adds is no action and never overturns, its weight on the
// toe holds both edges, and a variable action counts nowhere it holds. So
// the combinations with it (LK 3, 4) equal those without (LK 1, 2); before,
// its passive increase overturned the heel edge with 1.5.
TEST_F(Teilfaktoren, AVariableLoadInFrontAddsNothingToOverturning) {
  Laden(2);
  p->Passiv_Optionen = 1 | 2;
  p->f_red_Kippen = 0.5;
  p->Geometrie.d17 = 300;
  Gelaendelast(1, 20).Ort = 0;
  const std::string l = Rechnen_Liste();
  EXPECT_EQ(Kippzeile(l, 3), Kippzeile(l, 1));
  EXPECT_EQ(Kippzeile(l, 4), Kippzeile(l, 2));
  EXPECT_GT(Kippzeile(l, 1)[1], 0.0);
  Freigeben();
}

// The earth resistance in front of the toe (full, 50 kN/m2 on it) would
// exceed the thrust it resists: it counts only as far as the thrust asks
// for it, so the governing combination's forces sum to no horizontal force
// towards the earth side, and the list notes the limit in place of an error
// beside a met check.
TEST_F(Teilfaktoren, TheEarthResistanceCountsNoMoreThanTheThrustItResists) {
  Laden(2);
  p->Passiv_Optionen = 1 | 2;
  p->f_red_Kippen = 1.0;
  p->Geometrie.d17 = 150;
  Gelaendelast(1, 50).Ort = 0;
  (void)Rechnen_Liste();
  const std::string details = zktest::read_file(dir + "/WAND1nw_kippen.oli");
  EXPECT_EQ(details.find("Fehler"), std::string::npos) << details;
  EXPECT_NE(details.find("Erdwiderstand ist auf den Schub zur Luftseite begrenzt"), std::string::npos) << details;
  Freigeben();
}

// EQU of the example wall without ground water, with the earth resistance
// taken whole (reduction 1.0). The resistance is a reaction: it counts only
// as far as the thrust towards the air side asks for it, the stem loads'
// included, and never tips the wall over the heel edge with its push
// towards the earth side and its upward part. By hand, with the example's
// given coefficients K_agh 0.3 and K_pgh 3.3 and delta 0: the earth
// pressure E_ah = 0.5 x 19 x 3.6^2 x 0.3 = 36.936 at 1.20 m above the base,
// the resistance E_ph = 0.5 x 19 x h^2 x 3.3 at h/3 (h = 1.5 m: 70.5375;
// h = 2.0 m: 125.4), its lever about the toe's front face 0 for its
// vertical part. A variable wall-head load Py = -40 pushes with 1.5 at
// 3.60 m. In the governing combination (weights with gamma_stb):
//   EN 1997 (G,dst 1.1, stb 0.9): thrust 40.630, with the load 100.630
//     h 1.5, no load: 0.9 E_ph = 63.484 > 40.630: share 0.640, m 20.315
//     h 2.0, load:    112.86 > 100.630: share 0.892, m 67.086
//     h 1.5, load:    63.484 < 100.630: whole, m 31.742
//   DIN 1054:2005 (1.05, 0.95): thrust 38.783, with the load 98.783
//     h 1.5, no load: 67.011: share 0.579, m 19.391
//     h 2.0, load:    119.13: share 0.829, m 65.855
//     h 1.5, load:    whole, m 33.505
// m_dst = gamma_dst x 36.936 x 1.20 (+ 216 with the load). The details'
// section forces (the combination's factors) cap the resistance at the
// thrust with the stem load too: their H sums to 0 and the note says so.
// Taken whole as an action (in the soil's row), the resistance tipped the
// heel of the reviewer's wall (1.08 at "x (unten)").
TEST_F(Teilfaktoren, EquTakesTheEarthResistanceOnlyAsFarAsTheThrustAsksForIt) {
  const struct {
    int norm;
    double d17, Py, dst, m_ep;
    const char* anteil;  // nullptr: the resistance holds whole
  } faelle[] = {
      {2, 210, 0, 1.1 * 36.936 * 1.2, 20.315, "mit dem Anteil 0.640"},
      {2, 160, -40, 1.1 * 36.936 * 1.2 + 216, 67.086, "mit dem Anteil 0.892"},
      {2, 210, -40, 1.1 * 36.936 * 1.2 + 216, 31.742, nullptr},
      {1, 210, 0, 1.05 * 36.936 * 1.2, 19.391, "mit dem Anteil 0.579"},
      {1, 160, -40, 1.05 * 36.936 * 1.2 + 216, 65.855, "mit dem Anteil 0.829"},
      {1, 210, -40, 1.05 * 36.936 * 1.2 + 216, 33.505, nullptr},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.norm << " " << f.d17 << " " << f.Py);
    Laden(f.norm);
    p->Geometrie.d15 = p->Geometrie.d16 = 1000.0;
    p->Geometrie.d17 = f.d17;
    p->Passiv_Optionen = 1 | 2;
    p->f_red_Kippen = 1.0;
    if (f.Py < 0.0) Kopflast(1, f.Py, 0.0);
    const std::string l = Rechnen_Liste();
    const std::string details = zktest::read_file(dir + "/WAND1nw_kippen.oli");
    const std::vector<double> ep = Anteil(details, "Erdwiderstand");
    EXPECT_NEAR(ep[5], f.m_ep, 0.01) << details;
    EXPECT_EQ(ep[4], 0.0);  // it never tips
    EXPECT_EQ(ep[3], 0.0);  // its upward part lifts nothing
    const auto [dst, stb] = Summen(details);
    EXPECT_NEAR(dst, f.dst, 0.01);
    // The weights' parts as listed, the resistance by hand.
    const double gewichte = Anteil(details, "Eigengewicht Wand")[5] + Anteil(details, "Eigengewicht Boden")[5];
    EXPECT_NEAR(stb, gewichte + f.m_ep, 0.02);
    char mu[40];
    std::snprintf(mu, sizeof mu, "\306\316\\max\316r = %.2f", f.dst / (gewichte + f.m_ep));
    EXPECT_NE(l.find(mu, l.find("Nachweis gegen Kippen (")), std::string::npos) << mu;
    EXPECT_EQ(details.find("Erdwiderstand ist auf den Schub zur Luftseite begrenzt") != std::string::npos,
              f.anteil != nullptr)
        << zktest::visible(details);
    EXPECT_EQ(details.find(f.anteil ? f.anteil : "mit dem Anteil") != std::string::npos, f.anteil != nullptr);
    Freigeben();
  }
}

// Bearing capacity caps the earth resistance on one basis: the share that
// the characteristic thrust mobilises, in the design force as in the
// resistance. 2.0 m of soil in front give E_ph = 125.4, above every
// characteristic thrust: 36.936 (E_ah, as above) or 76.936 with a
// variable wall-head load Py = -40. The resistance, favourable, takes 1.0
// in the design pass, so it equals the characteristic one there. Before,
// each pass capped at its own thrust: the design one at 1.35 x 36.936 + 60
// = 109.86 against 76.94 characteristic.
TEST_F(Teilfaktoren, BearingCapsTheEarthResistanceOnTheCharacteristicThrust) {
  Laden(2);
  p->Geometrie.d15 = p->Geometrie.d16 = 1000.0;
  p->Geometrie.d17 = 160;
  p->Passiv_Optionen = 1 | 2;
  p->f_red_Grundbruch = 1.0;
  Kopflast(1, -40, 0.0);
  Rechnen();
  const Nachweis_Eintrag* e = Rechne_Standsicherheit_Lasten(NW_2010_GRUNDBRUCH, p);
  ASSERT_NE(e, nullptr);
  ASSERT_GT(e->anzahl, 1);
  for (int k = 0; k < e->anzahl; ++k) {
    SCOPED_TRACE(k);
    const Erddruck_Lastfaelle &d = e->erddruck, &c = e->erddruck_char;
    const double schub = std::fabs(c.eh_luft[k] - 36.936) < 0.01 ? 36.936 : 76.936;
    EXPECT_NEAR(c.eh_luft[k], schub, 0.01);
    EXPECT_NEAR(d.eh_luft[k], c.eh_luft[k], 1e-9);
  }
  Modell_Freigeben();
}

// EQU with a permanent strip and a permanent block of 20 kN/m2 that lie
// half on the heel (1.40 to 2.40 m behind the stem's back, the heel ending
// at 1.90): 10 kN/m of their weight stand on the heel, 3.25 m from the toe
// and 0.25 m from the heel's edge, and hold with gamma_G,stb 0.9; their
// earth pressure takes 1.1 where it overturns and 0.9 where it holds. The
// strip overturns the toe: by hand its 0.50 m behind the back face press
// e = 20 / 3 from the top to 0.50 tan 60 = 0.866 m, E_h = 5.774 kN/m at
// 3.167 m, m_dst = 1.1 x 18.28 = 20.11, and its weight m_stb = 0.9 x 10 x
// 3.25 = 29.25. The block, 2.00 m along the wall, overturns the toe as well
// (the example's uplift from each side's own water level, 33.27 kN/m at
// 1.74 m, makes the toe the governing edge): its weight holds with the
// strip's 29.25, its earth pressure spreads over 2.00 + 2 x 0.50 = 3.00 m
// of wall, m_dst = 1.1 x 18.28 x 2.00 / 3.00 = 13.41.
TEST_F(Teilfaktoren, EquSplitsPermanentStripsAndBlocksPartlyOnTheHeel) {
  const struct {
    int block;
    double m_dst_erddruck, m_stb_gewicht;
  } faelle[] = {{0, 20.11, 29.25}, {1, 13.41, 29.25}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.block);
    Laden(2);
    WSM_Flaechenlast& l = Gelaendelast(0, 20);
    l.Laenge_gegeben = 1, l.ya = 140, l.l = 100;
    if (f.block) l.Blocklast_gegeben = 1, l.b = 200;
    Rechnen_Liste();
    const std::string details = zktest::read_file(dir + "/WAND1nw_kippen.oli");
    const std::vector<double> gewicht = Anteil(details, "Auflast"), erddruck = Anteil(details, "Erddruck aus Auflast");
    EXPECT_EQ(gewicht[0], 10.0) << details;
    EXPECT_EQ(std::make_pair(gewicht[1], gewicht[2]), std::make_pair(1.1, 0.9));
    EXPECT_EQ(std::make_pair(erddruck[1], erddruck[2]), std::make_pair(1.1, 0.9));
    EXPECT_NEAR(gewicht[3], 9.0, 0.005);
    EXPECT_NEAR(gewicht[5], f.m_stb_gewicht, 0.005);
    EXPECT_NEAR(erddruck[4], f.m_dst_erddruck, 0.01);
    Freigeben();
  }
}

}  // namespace
