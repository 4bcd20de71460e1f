// The checks of DIN-Fachbericht 102 (types 61 to 64) against those of DIN
// 1045-1 (31 to 34) on a cantilever worked by hand: the same member lines
// (the DIN 1045-1 options serve both), the Fachbericht's own struts and
// stress limits.
//
// The cantilever: held at its start, h = 30 cm, layers 5 cm from the faces
// (d = 25 cm), C25/30 (fcd = 0.85 x 25 / 1.5 = 14.1667 N/mm2), B500 (fywd =
// 500 / 1.15 = 434.78 N/mm2), a tip load P down: at the root V = P and M =
// P L stretching face o, N = 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "frame_text.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_lists.h"
#include "tools/run_rofa/rofa_superpose.h"
#include "tools/run_rofa/rofa_verdicts.h"

namespace {

// Positions in the member lines of the DIN 1045-1 options: among the ints
// the shear switch; among the reals the permissible stresses, the strut
// angle, Ecm, the materials (fck, alpha, eps_c2, eps_c2u, n, fyk, ftk,
// eps_su, Es, the shear reinforcement's fyk) and the cover c_v,l of the
// compressed face's layer.
constexpr int SHEAR_SWITCH = 20;
constexpr int SIGMA_C = 22, SIGMA_S = 23, STRUT = 45, ECM = 47, MATERIALS = 29, COVER_D = 106;

std::map<int, double> Din_Reals(std::map<int, double> reals) {
  const double materials[] = {25, 0.85, -2, -3.5, 2, 500, 525, 25, 200000, 500};
  for (int k = 0; k < 10; ++k) reals[MATERIALS + k] = materials[k];
  return reals;
}

// The cantilever of `length` m under the tip load (kN, down) with one
// check of `type`; a design check takes z = 0.9 d (its data's third int 1).
std::string Cantilever(double length, double load, int type, const std::map<int, int>& ints,
                       const std::map<int, double>& reals) {
  rofa_test::Frame_Loads loads;
  loads.point = {"1 1 'G' " + std::to_string(length) + " " + std::to_string(load)};
  const std::string frame =
      rofa_test::Engine_Input({{1, 0, 0, -1, -1, -1}, {2, length, 0, 0, 0, 0}}, {{1, 1, 2, 30000.0, 30.0}}, loads, 1);
  std::string text = frame.substr(0, frame.find("\nBEAMBEM_PROPS"));
  text += "\nBEAMBEM_PROPS\n1\n1 1 2 2 1 0 0.000000 0.000000 1.000000\n" +
          rofa_test::Member_Lines_Set(1, ints, Din_Reals(reals));
  text += frame.substr(frame.find("\nNACHWEISPUNKTE"));
  const std::string head = " 41 41 0 0 0 'Bemessung'", data = " 0 0 0 0 0 0 0 0 0 0 /";
  const std::string t = std::to_string(type);
  text.replace(text.find(head), head.size(), " " + t + " " + t + " 0 0 1 'Nachweis'");
  text.replace(text.find(data), data.size(), " 1 1 1 0 2 0 0 0 0 0 /");
  text.replace(text.rfind(" 0 /\n"), 5, "    1 2 /\n 0 /\n");
  return text;
}

struct Outcome {
  rofa::Input input;
  std::vector<rofa::Check_Result> checks;
  std::string list;  // the design list
};

void Compute(const std::string& text, Outcome* r) {
  rofa::Parse_Input(text, r->input);
  const std::vector<rofa::Picture_Result> results = rofa::Analyse_Pictures(r->input);
  r->checks = rofa::Superpose_Checks(r->input, results);
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  const std::vector<std::string> notes;
  ASSERT_TRUE(rofa::Write_Design_List(f, {r->input, results, r->checks, notes}));
  std::rewind(f);
  for (int ch; (ch = std::fgetc(f)) != EOF;) r->list += static_cast<char>(ch);
  std::fclose(f);
  ASSERT_EQ(r->checks.size(), 1u);
  ASSERT_EQ(r->checks[0].stations.size(), 1u);
}

// Shear at the root of a cantilever of 0.5 m under P = 300 kN (M = 150
// kNm), z = 0.9 d = 22.5 cm (within max(d - 2 c_v,l; d - c_v,l - 3 cm) = 23
// cm for c_v,l = 1 cm), V_Ed = 300 kN far above V_Rd,c (about 120 kN).
// - The strut from the crack friction: V_Rd,cc = 0.24 x 25^(1/3) x 1000 x
//   225 = 157.897 kN, cot theta = 1.2 / (1 - 157.897 / 300) = 2.53337,
//   within DIN 1045-1's 0.58 ... 3.0 but above the Fachbericht's 7/4.
// - A given strut angle of 65 degrees: cot theta = 0.46631, below both
//   lower bounds: cot 60 degrees = 0.57735 and 4/7 = 0.571429.
// V_Rd,max = b z alpha_c fcd / (cot theta + tan theta) with b z alpha_c
// fcd = 1000 x 225 x 0.75 x 14.1667 = 2390.625 kN:
//   2.53337: 2390.625 / (2.53337 + 0.39473) = 816.44 kN
//   1.75 and 4/7: 2390.625 / (1.75 + 0.571429) = 1029.81 kN
//   0.57735: 2390.625 / (0.57735 + 1.73205) = 1035.17 kN
// a_sw = V_Ed / (z fywd cot theta) = 300 / (0.225 x 43.4783 x cot theta):
//   12.105, 17.524, 53.667 (4/7) and 53.116 (0.57735) cm2/m, all above the
//   minimum of slabs 0.6 x 0.16 x 2.565 / 500 x 1e4 = 4.92 cm2/m.
TEST(Fachbericht, TheStrutsKeepTheFachberichtsBoundsOfCotTheta) {
  struct Case {
    int type;
    double strut, cot_theta, v_rdmax, asw;
    const char* bounds;
  } cases[] = {
      {31, 0, 2.53337, 816.44, 12.105, "cot \xB0 zwischen 0.58 und 3.00"},
      {61, 0, 1.75, 1029.81, 17.524, "cot \xB0 zwischen 0.57 und 1.75"},
      {31, 65, 0.57735, 1035.17, 53.116, "cot \xB0 zwischen 0.58 und 3.00 (vorgegebener"},
      {61, 65, 4.0 / 7, 1029.81, 53.667, "cot \xB0 zwischen 0.57 und 1.75 (vorgegebener"},
  };
  const std::string rule = "Druckstrebenneigung nach DIN-Fachbericht 102 (II-4.3.2.4.4): 4/7 \xF3 cot \xB0 \xF3 7/4.";
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.type) + " strut " + std::to_string(c.strut);
    Outcome r;
    Compute(Cantilever(0.5, 300, c.type, {{SHEAR_SWITCH, 1}}, {{STRUT, c.strut}, {COVER_D, 1}}), &r);
    if (HasFatalFailure()) return;
    const rofa::Station_Extremes& root = r.checks[0].stations[0][0];
    ASSERT_TRUE(root.computed) << label;
    EXPECT_NEAR(root.governing[rofa::B_VED], 300, 1e-3) << label;
    EXPECT_NEAR(root.governing[rofa::B_Z], 22.5, 1e-6) << label;
    EXPECT_NEAR(root.governing[rofa::B_COT_THETA], c.cot_theta, 1e-4) << label;
    EXPECT_NEAR(root.governing[rofa::B_VRDMAX], c.v_rdmax, 0.01) << label;
    EXPECT_NEAR(root.vmax[rofa::B_ASW], c.asw, 0.002) << label;
    EXPECT_TRUE(root.design_flags & rofa::CHECK_SHEAR_REINFORCED) << label;
    EXPECT_NE(r.list.find(c.bounds), std::string::npos) << label;
    EXPECT_EQ(r.list.find(rule) != std::string::npos, c.type == 61) << label;
  }
}

// Stresses at the root of a cantilever of 1 m under P = 140 kN (M = 140
// kNm) with 15 cm2/m at face o (the base reinforcement) and Ecm = 20000
// N/mm2 (n = Es / Ecm = 10), C25/30 and B500: 0.60 fck = 15 N/mm2, 0.80 fyk
// = 400 N/mm2. Cracked section by hand: b x^2 / 2 = n As (d - x), 50 x^2 =
// 150 (25 - x), x = (-3 + sqrt(309)) / 2 = 7.28921 cm, z = d - x / 3 =
// 22.57026 cm; sigma_c = 2 M / (b x z) = 2.8e8 / (1000 x 72.8921 x
// 225.7026) = -17.019 N/mm2, sigma_s = M / (As z) = 1.4e8 / (1500 x
// 225.7026) = 413.52 N/mm2.
// Given limits of -20 and 450 N/mm2 (DIN 1045-1 asks 0.60 fck only for
// the exposure classes XD, XF, XS): DIN 1045-1 holds both, the Fachbericht
// limits both to its own and fails them. Given limits stricter than the
// Fachbericht's (0.45 fck = -11.25 and 380) stand.
TEST(Fachbericht, TheStressesKeepTheFachberichtsLimitsOfTheRareCombination) {
  struct Case {
    int type;
    double given_c, given_s, limit_c, limit_s;
    bool concrete_met, steel_met;
  } cases[] = {
      {34, -20, 450, -20, 450, true, true},
      {64, -20, 450, -15, 400, false, false},
      {64, -11.25, 380, -11.25, 380, false, false},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.type) + " given " + std::to_string(c.given_c);
    Outcome r;
    Compute(Cantilever(1.0, 140, c.type, {}, {{6, 15}, {SIGMA_C, c.given_c}, {SIGMA_S, c.given_s}, {ECM, 20000}}),
            &r);
    if (HasFatalFailure()) return;
    const rofa::Check_Result& check = r.checks[0];
    const rofa::Station_Extremes& root = check.stations[0][0];
    ASSERT_TRUE(root.computed) << label;
    EXPECT_NEAR(root.vmin[rofa::S_SIGMA_C], -17.019, 0.002) << label;
    EXPECT_NEAR(root.vmax[rofa::S_SIGMA_S_O], 413.52, 0.01) << label;
    ASSERT_EQ(check.design.size(), 1u);
    EXPECT_DOUBLE_EQ(check.design[0].sigma_c_limit, c.limit_c) << label;
    EXPECT_DOUBLE_EQ(check.design[0].sigma_s_limit, c.limit_s) << label;
    const std::vector<rofa::Verdict> verdicts = rofa::Check_Verdicts(check);
    ASSERT_EQ(verdicts.size(), 2u) << label;
    EXPECT_EQ(verdicts[0].state, c.concrete_met ? rofa::VERDICT_MET : rofa::VERDICT_NOT_MET) << label;
    EXPECT_EQ(verdicts[1].state, c.steel_met ? rofa::VERDICT_MET : rofa::VERDICT_NOT_MET) << label;
    // The list names the Fachbericht's limits and the given values beside
    // them (the list writes N/mm2 with a raised 2).
    const bool fachbericht = c.type == 64;
    EXPECT_EQ(r.list.find("Grenzen nach DIN-Fachbericht 102 (II-4.4.1) unter der seltenen Kombination in jedem Fall: "
                          "|\xCC\xCE\\c\xCEr| \xF3 0.60 f\xCE\\ck\xCEr = 15.00 N/mm\xCE/2\xCEr, \xCC\xCE\\s\xCEr \xF3 "
                          "0.80 f\xCE\\yk\xCEr = 400.0 N/mm\xCE/2\xCEr;") != std::string::npos,
              fachbericht)
        << label;
    char given[120];
    std::snprintf(given, sizeof given,
                  "Vorgaben der Bemessung zul \xCC\xCE\\c\xCEr = %.2f N/mm\xCE/2\xCEr, zul \xCC\xCE\\s\xCEr = %.1f "
                  "N/mm\xCE/2\xCEr",
                  c.given_c, c.given_s);
    EXPECT_EQ(r.list.find(given) != std::string::npos, fachbericht) << label;
  }
}

}  // namespace
