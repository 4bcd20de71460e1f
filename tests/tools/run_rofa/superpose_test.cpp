// The checks of a small input worked by hand: a cantilever of 4 m, held at
// its start, under two load pictures (a uniform load down, a tip load up),
// one bending check whose group holds both, the second accidental. The
// section forces of a cantilever follow from statics alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "frame_text.h"
#include "hand_design.h"
#include "tools/run_rofa/rofa_crack_limits.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_lists.h"
#include "tools/run_rofa/rofa_superpose.h"
#include "tools/run_rofa/rofa_verdicts.h"

namespace {

using rofa_test::Frame_Bar;
using rofa_test::Frame_Loads;
using rofa_test::Frame_Node;

constexpr double L = 4.0, Q = 20.0, P = -30.0;  // kN/m down, kN (up)

// `copies` times the two pictures (1 and 2, 3 and 4, ...), for checks of
// their own combinations after the first (a combination is its picture).
std::string Input_Text(int design = 1, double max_ratio = 0, int copies = 1) {
  Frame_Loads loads;
  for (int k = 0; k < copies; ++k) {
    loads.uniform.push_back(std::to_string(2 * k + 1) + " 1 'G' 20.0");
    loads.point.push_back(std::to_string(2 * k + 2) + " 1 'G' 4.0 -30.0");
  }
  const std::string frame = rofa_test::Engine_Input({{1, 0, 0, -1, -1, -1}, {2, L, 0, 0, 0, 0}},
                                                    {{1, 1, 2, 30000.0, 30.0}}, loads, 2 * copies);
  // The bar designed, and a check of it whose second combination is accidental.
  std::string text = frame.substr(0, frame.find("\nBEAMBEM_PROPS"));
  text += "\nBEAMBEM_PROPS\n1\n1 1 2 2 1 0 0.000000 0.000000 4.000000\n" + rofa_test::Member_Lines(design, 0, 0, max_ratio);
  const std::string rest = frame.substr(frame.find("\nNACHWEISPUNKTE"));
  text += rest.substr(0, rest.find("\n#NACHWEISE"));
  text += "\n#NACHWEISE\n 41 41 0 0 1 'Bemessung' 1 /\n /\n 0 0 0 0 0 0 0 0 0 0 /\n1 0 0 'standard' /\n2 /\n"
          "    1 0 1 'Kombination 1/1' /\n        1 1.000000 1.000000 /\n"
          "    2 256 1 'Kombination 1/2' /\n        2 1.000000 1.000000 /\n"
          "    1 2 /\n 0 /\n";
  return text;
}

// The design list the engine writes of the checks.
bool Design_List_Of(const rofa::Input& input, const std::vector<rofa::Check_Result>& checks, std::string* list) {
  std::FILE* f = std::tmpfile();
  if (!f) return false;
  const std::vector<std::string> notes;
  const bool written = rofa::Write_Design_List(f, {input, rofa::Analyse_Pictures(input), checks, notes});
  std::rewind(f);
  for (int ch; (ch = std::fgetc(f)) != EOF;) *list += static_cast<char>(ch);
  std::fclose(f);
  return written;
}

TEST(CheckSuperposition, ExtremesAndDesignOfTwoPicturesWorkedByHand) {
  rofa::Input input;
  rofa::Parse_Input(Input_Text(), input);
  const std::vector<rofa::Check_Result> checks = rofa::Superpose_Checks(input, rofa::Analyse_Pictures(input));
  ASSERT_EQ(checks.size(), 1u);
  const rofa::Check_Result& c = checks[0];
  ASSERT_TRUE(c.superposed);
  ASSERT_EQ(c.bars, std::vector<int>{1});
  ASSERT_EQ(c.stations[0].size(), 21u);
  for (int s = 0; s <= 20; ++s) {
    const double rest = L - L * s / 20;  // length beyond the station
    // Picture 1 stretches the top fibre (M > 0), picture 2 the bottom one.
    const double m1 = Q * rest * rest / 2, m2 = P * rest;
    const rofa::Station_Extremes& e = c.stations[0][static_cast<size_t>(s)];
    EXPECT_NEAR(e.max[2][2], std::max(m1, m2), 1e-6 * Q * L * L) << s;
    EXPECT_NEAR(e.min[2][2], std::min(m1, m2), 1e-6 * Q * L * L) << s;
    // The shear of the states: |V| is the load beyond the station.
    if (s < 20) {
      EXPECT_NEAR(std::fabs(e.max[2][1]), m1 >= m2 ? Q * rest : -P, 1e-6 * Q * L) << s;
      EXPECT_NEAR(std::fabs(e.min[2][1]), m1 >= m2 ? -P : Q * rest, 1e-6 * Q * L) << s;
    }
    EXPECT_NEAR(e.max[0][0], 0.0, 1e-6);
  }
  // At the root: the top from picture 1 with the persistent factors (fcd =
  // 0.85 x 20 / 1.5, fyd = 500 / 1.15), the bottom from picture 2 with the
  // accidental ones (fcd = 0.85 x 20 / 1.3, fyd = 500).
  const rofa_test::Hand_Bending top(1.0, 0.25, 0.30, 0.85 * 20 / 1.5 * 1000, 500 / 1.15 * 1000, 0, Q * L * L / 2);
  const rofa_test::Hand_Bending bottom(1.0, 0.25, 0.30, 0.85 * 20 / 1.3 * 1000, 500.0 * 1000, 0, -P * L);
  for (const auto* h : {&top, &bottom}) {
    ASSERT_GT(h->eps_s, 2.175);
    ASSERT_LT(h->eps_s, 25.0);
  }
  const rofa::Station_Extremes& root = c.stations[0][0];
  EXPECT_NEAR(root.as_o, top.as, 0.005 * top.as);
  EXPECT_NEAR(root.as_u, bottom.as, 0.005 * bottom.as);
  EXPECT_EQ(root.design_flags, rofa::DESIGN_DONE);
  // The materials and factors read for the bar.
  ASSERT_EQ(c.design.size(), 1u);
  EXPECT_TRUE(c.design[0].possible);
  EXPECT_DOUBLE_EQ(c.design[0].persistent.gamma_c, 1.5);
  EXPECT_DOUBLE_EQ(c.design[0].accidental.gamma_s, 1.0);
  EXPECT_DOUBLE_EQ(c.design[0].persistent.fck, 20.0);
}

// A member whose lines switch its design off gets no design: the check
// superposes its forces, but requires no reinforcement of it.
TEST(CheckSuperposition, MemberSwitchedOffIsNotDesigned) {
  rofa::Input input;
  rofa::Parse_Input(Input_Text(0), input);
  const std::vector<rofa::Check_Result> checks = rofa::Superpose_Checks(input, rofa::Analyse_Pictures(input));
  ASSERT_EQ(checks.size(), 1u);
  ASSERT_EQ(checks[0].design.size(), 1u);
  EXPECT_TRUE(checks[0].design[0].switched_off);
  EXPECT_FALSE(checks[0].design[0].possible);
  ASSERT_TRUE(checks[0].superposed);
  const rofa::Station_Extremes& root = checks[0].stations[0][0];
  EXPECT_NEAR(root.max[2][2], Q * L * L / 2, 1e-6 * Q * L * L);
  EXPECT_EQ(root.as_o + root.as_u, 0.0);
}

// A crack check by direct calculation of the cantilever under both
// pictures, whose member lines hold 0 in every int but the design switch
// and those given (position, value).
// `after`: further checks of the same combinations after it, by type and name.
std::vector<rofa::Check_Result> Crack_Check(const std::map<int, int>& given, double max_ratio = 0,
                                            const std::vector<std::pair<int, std::string>>& after = {}) {
  std::string text = Input_Text(1, max_ratio, 1 + static_cast<int>(after.size()));
  text = text.substr(0, text.find("\n#NACHWEISE"));
  // Each check combines its own copy of the two pictures.
  int picture = 0;
  const auto check = [&picture](int type, const std::string& name, const char* data) {
    const std::string t = std::to_string(type), a = std::to_string(++picture), b = std::to_string(++picture);
    return " " + t + " " + t + " 0 0 1 '" + name + "' 1 /\n /\n " + data + " 0 0 0 0 0 0 0 0 0 /\n1 0 0 'quasi' /\n2 /\n"
           "    " + a + " 0 1 'Kombination 1/1' /\n        " + a + " 1.000000 1.000000 /\n"
           "    " + b + " 0 1 'Kombination 1/2' /\n        " + b + " 1.000000 1.000000 /\n    1 2 /\n";
  };
  text += "\n#NACHWEISE\n" + check(42, "Rissbreite", "4");
  for (const auto& [type, name] : after) text += check(type, name, "0");
  text += " 0 /\n";
  const size_t from = text.find("   70 116\n") + 10;
  std::string ints = " 1";
  for (int i = 1; i < 70; ++i) ints += " " + std::to_string(given.count(i) ? given.at(i) : 0);
  text.replace(from, text.find('\n', from) - from, ints);
  rofa::Input input;
  rofa::Parse_Input(text, input);
  return rofa::Superpose_Checks(input, rofa::Analyse_Pictures(input));
}

// The cantilever's crack check by direct calculation under both pictures
// (at the root picture 1's 160 kNm stretch face o, picture 2's -120 kNm face
// u; the tip is free of forces in both), with the
// Eurocode 2 restraint word of the member lines (int 47) and the crack width
// from load limited (int 64), so the steel holding w_k counts too. Minimum
// reinforcement per face by hand: h = 30 cm, C20/25 with fctm = 0.30 x
// 20^(2/3) = 2.2104 N/mm2, k_zt 1 (the lines' 0 is no factor), ds 16 mm and
// w_k 0.3 mm (the lines' defaults): ds* = 16 x 2.9 / 2.2104 = 20.992 mm,
// sigma_s = sqrt(0.3 x 3.48e6 / 20.992) = 223.01 N/mm2, A_ct = 100 x 30 / 2
// = 1500 cm2 per face, k = 0.8 inside (h <= 30 cm) or 1.0 from outside:
// central 1.0 x 0.8 x 2.2104 x 1500 / 223.01 = 11.894 cm2 at both faces
// whatever the load does; bending 0.4 x 0.8 x ... = 4.758 cm2 only at a face
// a load stretches; from outside 14.868 and 5.947 cm2; none 0.
TEST(CheckSuperposition, RestraintWordOfTheMemberLinesSetsTheMinimumReinforcement) {
  struct Case {
    int word;
    double root_o, root_u, tip;
  } cases[] = {
      {1, 11.894, 11.894, 11.894}, {2, 4.758, 4.758, 0}, {11, 14.868, 14.868, 14.868},
      {12, 5.947, 5.947, 0},       {3, 0, 0, 0},         {0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    const std::vector<rofa::Check_Result> checks = Crack_Check({{47, k.word}, {64, 1}});
    ASSERT_EQ(checks.size(), 1u);
    const rofa::Check_Result& c = checks[0];
    ASSERT_EQ(c.design.size(), 1u);
    ASSERT_TRUE(c.design[0].refused.empty()) << c.design[0].refused;
    const rofa::Station_Extremes& root = c.stations[0][0];
    const rofa::Station_Extremes& tip = c.stations[0][20];
    ASSERT_TRUE(root.computed && tip.computed) << k.word;
    EXPECT_NEAR(root.vmax[rofa::W_MIN_O], k.root_o, 2e-3) << k.word;
    EXPECT_NEAR(root.vmax[rofa::W_MIN_U], k.root_u, 2e-3) << k.word;
    EXPECT_NEAR(tip.vmax[rofa::W_MIN_O], k.tip, 2e-3) << k.word;
    EXPECT_NEAR(tip.vmax[rofa::W_MIN_U], k.tip, 2e-3) << k.word;
    // The steel the check requires holds at least the minimum.
    EXPECT_GE(root.vmax[rofa::W_AS_O], root.vmax[rofa::W_MIN_O]) << k.word;
    EXPECT_GE(tip.vmax[rofa::W_AS_U], tip.vmax[rofa::W_MIN_U]) << k.word;
  }
}

// The Eurocode 2 switches of the member lines for the crack width from
// load (int 64) and slowly hardening concrete (int 69), with a bending
// restraint induced inside (int 47 = 2). The minimum reinforcement at the
// root is that of the restraint test above, 4.758 cm2 per face (0.4 x 0.8 x
// 2.2104 x 1500 / 223.01), and 0.85 x 4.758 = 4.044 cm2 for slowly
// hardening concrete. With the limit from load the root's 160 kNm, which
// no steel in place carries (no bending check precedes), needs more than
// the minimum to hold w_k 0.3 mm, and w_k is computed; without it the check
// requires only the minimum and computes no w_k. The tip, free of forces,
// needs nothing. A switch other than 0 or 1 refuses the bar.
TEST(CheckSuperposition, CrackWidthFromLoadAndSlowlyHardeningConcreteSwitches) {
  struct Case {
    int from_load, slow;
    double minimum;
  } cases[] = {{1, 0, 4.758}, {1, 1, 4.044}, {0, 0, 4.758}, {0, 1, 4.044}};
  for (const Case& k : cases) {
    const std::vector<rofa::Check_Result> checks = Crack_Check({{47, 2}, {64, k.from_load}, {69, k.slow}});
    ASSERT_EQ(checks.size(), 1u);
    const rofa::Check_Result& c = checks[0];
    ASSERT_TRUE(c.design[0].refused.empty()) << c.design[0].refused;
    const rofa::Station_Extremes& root = c.stations[0][0];
    const rofa::Station_Extremes& tip = c.stations[0][20];
    ASSERT_TRUE(root.computed && tip.computed);
    for (size_t at : {rofa::W_MIN_O, rofa::W_MIN_U}) EXPECT_NEAR(root.vmax[at], k.minimum, 2e-3) << k.from_load << k.slow;
    if (k.from_load) {
      EXPECT_GT(root.vmax[rofa::W_AS_O], k.minimum + 1);
      EXPECT_GT(root.vmax[rofa::W_WK_O], 0.0);
      EXPECT_LE(root.vmax[rofa::W_WK_O], 0.3 + 1e-4);
    } else {
      EXPECT_NEAR(root.vmax[rofa::W_AS_O], k.minimum, 2e-3);
      EXPECT_NEAR(root.vmax[rofa::W_AS_U], k.minimum, 2e-3);
      for (size_t at : {rofa::W_WK_O, rofa::W_WK_U}) EXPECT_EQ(root.vmax[at], 0.0);
      EXPECT_EQ(root.vmin[rofa::W_DS_O], rofa::CRACK_NO_LIMIT);
      EXPECT_FALSE(root.design_flags & rofa::CHECK_CRACK_LIMIT);
    }
    EXPECT_EQ(tip.vmax[rofa::W_AS_O] + tip.vmax[rofa::W_AS_U], 0.0);
  }
  for (const std::map<int, int>& faulty : {std::map<int, int>{{64, 2}}, std::map<int, int>{{69, -1}}}) {
    const std::vector<rofa::Check_Result> checks = Crack_Check(faulty);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_NE(checks[0].design[0].refused.find("unbekannter Schalter"), std::string::npos);
  }
}


// Each face's steel for the crack width is sized with the other face's
// final steel: under a central restraint the face that picture 1's 160 kNm
// at the root compresses (u) carries its minimum of 11.894 cm2 there, which
// makes the compression zone shallower and the crack of face o wider than
// with no steel at face u. The crack width with the steel the check
// requires for face o and that minimum at face u holds the limit of 0.3 mm,
// and a hundredth of a cm2 less at face o does not (the direct
// calculation, checked by hand in the section checks' tests, as the
// reference); the check's own crack widths keep the limit.
TEST(CheckSuperposition, CrackSteelOfAFaceIsSizedWithTheOtherFacesFinalSteel) {
  const std::vector<rofa::Check_Result> checks = Crack_Check({{47, 1}, {64, 1}});
  ASSERT_EQ(checks.size(), 1u);
  const rofa::Check_Result& c = checks[0];
  ASSERT_TRUE(c.design[0].refused.empty()) << c.design[0].refused;
  const rofa::Bar_Design& d = c.design[0];
  const rofa::Station_Extremes& root = c.stations[0][0];
  ASSERT_TRUE(root.computed);
  const double as_o = root.vmax[rofa::W_AS_O], as_u = root.vmax[rofa::W_MIN_U];
  EXPECT_NEAR(as_u, 11.894, 2e-3) << "face u's minimum";
  ASSERT_GT(as_o, 11.894 + 1) << "face o sized by the crack width";
  const double n = root.max[rofa::C_M][rofa::C_N], m = root.max[rofa::C_M][rofa::C_M];
  ASSERT_NEAR(m, 160.0, 1e-6);
  const auto wk = [&](double o) { return rofa::Crack_Width(d.sections[0], d.persistent, d.ecm, d.crack_o, o, as_u, n, m, true); };
  EXPECT_LE(wk(as_o), 0.3);
  EXPECT_GT(wk(as_o - 0.01), 0.3);
  EXPECT_LE(root.vmax[rofa::W_WK_O], 0.3) << "the check's own figure, with the same steel";
  EXPECT_LE(root.vmax[rofa::W_WK_U], 0.3);
}

// A crack limit that no steel holds: the cantilever with the largest
// reinforcement 0.4 % (12.00 cm2 for both faces of 100 x 30 cm), no minimum
// against restraint (int 47 = 3). At the root picture 1's 160 kNm stretch
// face o and picture 2's -120 kNm face u, the other face compressed and
// without steel: each face shows the whole 12.00 cm2 and w_k with it, and
// the verdict names the widest of these against the limit 0.3 mm and where
// it is (the root, face o). By hand
// (the textbook's cracked section, C20/25: fctm = 2.2104, Ecm = 22000 x
// 2.8^0.3 = 29962 N/mm2, alpha_e = 6.675; d = 25 cm): face o, x = 5.578
// cm, sigma_s = 160 / (12.00e-4 x (0.25 - 0.05578 / 3)) = 576.2 N/mm2,
// h_eff = (30 - 5.578) / 3 = 8.141 cm, rho = 0.014740, eps = (576.2 -
// 0.4 x 2.2104 / 0.014740 x 1.0984) / 200000 = 2.5515e-3, s_r = min(16 /
// (3.6 x 0.014740), 576.2 x 16 / (3.6 x 2.2104)) = 301.5 mm, w_k = 0.769
// mm; face u under 120 kNm: sigma_s = 432.1 N/mm2, w_k = 0.552 mm.
TEST(CheckSuperposition, ACrackLimitNoSteelHoldsShowsTheLargestSteelAndTheWidthItReaches) {
  const std::vector<rofa::Check_Result> checks = Crack_Check({{47, 3}, {64, 1}}, 0.4);
  ASSERT_EQ(checks.size(), 1u);
  const rofa::Check_Result& c = checks[0];
  const rofa::Station_Extremes& root = c.stations[0][0];
  ASSERT_TRUE(root.computed);
  EXPECT_EQ(root.design_flags & (rofa::CHECK_CRACK_LIMIT | rofa::CHECK_CRACK_LIMIT_O | rofa::CHECK_CRACK_LIMIT_U),
            rofa::CHECK_CRACK_LIMIT | rofa::CHECK_CRACK_LIMIT_O | rofa::CHECK_CRACK_LIMIT_U);
  EXPECT_NEAR(root.vmax[rofa::W_AS_O], 12.00, 1e-9);
  EXPECT_NEAR(root.vmax[rofa::W_AS_U], 12.00, 1e-9);
  auto textbook = [](double a, double m) {
    const double ae = 200000 / (22000 * std::pow(2.8, 0.3)), fctm = 0.30 * std::cbrt(400.0);
    const double x = (-ae * a + std::sqrt(ae * a * ae * a + 2 * 100 * ae * a * 25)) / 100;
    const double ss = m / (a * 1e-4 * (25 - x / 3) / 100) / 1000;
    const double rho = a / (100 * std::min(12.5, (30 - x) / 3));
    const double eps = std::max((ss - 0.4 * fctm / rho * (1 + ae * rho)) / 200000, 0.6 * ss / 200000);
    return std::min(16 / (3.6 * rho), ss * 16 / (3.6 * fctm)) * eps;
  };
  EXPECT_NEAR(textbook(12.00, 160), 0.769, 5e-4);
  EXPECT_NEAR(textbook(12.00, 120), 0.552, 5e-4);
  EXPECT_NEAR(root.vmax[rofa::W_WK_O], textbook(12.00, 160), 1e-3);
  EXPECT_NEAR(root.vmax[rofa::W_WK_U], textbook(12.00, 120), 1e-3);
  const std::vector<rofa::Verdict> verdicts = rofa::Check_Verdicts(c);
  ASSERT_FALSE(verdicts.empty());
  EXPECT_EQ(verdicts[0].state, rofa::VERDICT_NOT_MET);
  EXPECT_EQ(verdicts[0].text, "max w\xCE\\k\xCEr = 0.769 mm > 0.30 mm mit der größten Bewehrung (Stab 1, x = "
            "0.000 m, oben); keine Mindestbewehrung gegen Zwang verlangt");
}

// Stirrups the options say to avoid are not placed: a cantilever of 1 m,
// 60 cm thick (d = 55 cm, C20/25), 250 kN at its tip. V_Rd,c = v_min b d
// with k = 1 + sqrt(200 / 550) = 1.603, v_min = 0.035 x 1.603^1.5 x
// sqrt(20) = 0.3177 N/mm2: 174.7 kN/m < 250 kN, so the section needs
// stirrups. Where they are to be avoided the shear check is not met, its
// verdict names the figures of the section without them, and the fatigue
// check after it judges that section (V_Ed against V_Rd,c); otherwise it
// takes the stirrups of the bending check.
// A cantilever 60 cm thick (C20/25) of the given length, held at its
// start, with a tip load (kN) down, designed with shear and the switch
// "avoid shear reinforcement"; a bending check and a fatigue check after
// it, each of a picture of its own with that load.
std::vector<rofa::Check_Result> Shear_Then_Fatigue(int avoid, double load, double length, rofa::Input& input) {
  rofa_test::Frame_Loads loads;
  char tip[80];
  for (int picture : {1, 2}) {
    std::snprintf(tip, sizeof tip, "%d 1 'G' %f %f", picture, length, load);
    loads.point.push_back(tip);
  }
  const std::string frame =
      rofa_test::Engine_Input({{1, 0, 0, -1, -1, -1}, {2, length, 0, 0, 0, 0}}, {{1, 1, 2, 30000.0, 60.0}}, loads, 2);
  std::string lines = rofa_test::Member_Lines(1);
  const size_t from = lines.find("   70 116\n") + 10, to = lines.find('\n', from);
  std::string ints = " 1";
  for (int i = 1; i < 70; ++i) ints += i == 40 ? " 1" : i == 49 ? " " + std::to_string(avoid) : " 0";
  lines.replace(from, to - from, ints);
  // The cover of the compressed face's layer c_v,l (the Eurocode's real 99): 3 cm.
  size_t real = lines.find('\n', from) + 1;
  for (int k = 0; k < 99; ++k) real = lines.find(' ', real + 1);
  lines.replace(real + 1, lines.find(' ', real + 1) - real - 1, "3.000000");
  std::string text = frame.substr(0, frame.find("\nBEAMBEM_PROPS"));
  text += "\nBEAMBEM_PROPS\n1\n1 1 2 2 1 0 0.000000 0.000000 " + std::to_string(length) + "\n" + lines;
  const std::string rest = frame.substr(frame.find("\nNACHWEISPUNKTE"));
  text += rest.substr(0, rest.find("\n#NACHWEISE")) + "\n#NACHWEISE\n";
  for (const char* check : {" 41 41 0 0 1 'Bemessung' 1 /", " 43 43 0 0 1 'Ermuedung' 1 /"}) {
    const std::string c = check[2] == '1' ? "1" : "2";
    text += std::string(check) + "\n /\n 0 0 0 0 0 0 0 0 0 0 /\n1 0 0 'standard' /\n1 /\n    " + c +
            " 0 1 'Kombination' /\n        " + c + " 1.000000 1.000000 /\n    1 2 /\n";
  }
  text += " 0 /\n";
  rofa::Parse_Input(text, input);
  return rofa::Superpose_Checks(input, rofa::Analyse_Pictures(input));
}

TEST(CheckSuperposition, StirrupsToBeAvoidedAreNotCountedByTheFatigueCheck) {
  for (const int avoid : {1, 0}) {
    rofa::Input input;
    const std::vector<rofa::Check_Result> checks = Shear_Then_Fatigue(avoid, 250.0, 1.0, input);
    ASSERT_EQ(checks.size(), 2u);
    const rofa::Station_Extremes& bending = checks[0].stations[0][0];
    const rofa::Station_Extremes& fatigue = checks[1].stations[0][0];
    ASSERT_TRUE(bending.computed && fatigue.computed) << avoid;
    EXPECT_NEAR(bending.governing[rofa::B_VED], 250.0, 1e-6);
    EXPECT_NEAR(bending.governing[rofa::B_VRDC], 174.7, 0.05);
    ASSERT_GT(bending.vmax[rofa::B_ASW], 0.0);
    EXPECT_EQ((bending.design_flags & rofa::CHECK_SHEAR_FAILED) != 0, avoid == 1);
    EXPECT_EQ(fatigue.stirrups, avoid ? 0.0 : bending.vmax[rofa::B_ASW]) << avoid;
    // The shear verdict says what fails: the section without stirrups.
    const std::string shear = rofa::Check_Verdicts(checks[0]).at(1).text;
    EXPECT_EQ(shear.rfind(avoid ? "ohne Schubbewehrung V\xCE\\Ed\xCEr = 250.0 kN/m > V\xCE\\Rd,c\xCEr = 174.7 kN/m; "
                                  "die nötige Schubbewehrung (max a\xCE\\sw\xCEr = "
                                : "mit Schubbewehrung",
                          0),
              0u)
        << shear;
  }
}

// Where the struts crush no stirrups are placed, whether or not they are
// to be avoided: the cantilever 0.2 m long under 2500 kN at its tip. With
// cot theta from the crack friction (V_Rd,cc = 0.24 x 20^(1/3) x 1000 x 490
// / 1000 = 319.2 kN, cot theta = 1.2 / (1 - 319.2 / 2500) = 1.3756) and z =
// max(d - 2 c_v,l, d - c_v,l - 3 cm) = 49 cm (d = 55 cm, c_v,l = 3 cm),
// below the bending design's: V_Rd,max = 1000 x 490 x 0.75 x 11.333 x
// 1.3756 / (1 + 1.3756^2) / 1000 = 1980.9 kN < 2500 kN. The fatigue check judges
// the section without stirrups: |V| / V_Rd,c against min(0.5 + 0.45 |V| /
// V_Rd,c, 0.9) = 0.9 (one state); the design list's shear table and the
// steel to place name the struts.
TEST(CheckSuperposition, StirrupsWhereTheStrutsCrushAreNotCountedByTheFatigueCheck) {
  for (const int avoid : {0, 1}) {
    rofa::Input input;
    const std::vector<rofa::Check_Result> checks = Shear_Then_Fatigue(avoid, 2500.0, 0.2, input);
    ASSERT_EQ(checks.size(), 2u);
    const rofa::Station_Extremes& bending = checks[0].stations[0][0];
    const rofa::Station_Extremes& fatigue = checks[1].stations[0][0];
    ASSERT_TRUE(bending.computed && fatigue.computed) << avoid;
    EXPECT_NEAR(bending.governing[rofa::B_VRDMAX], 1980.9, 0.5) << avoid;
    EXPECT_NEAR(bending.governing[rofa::B_Z], 49.0, 1e-9) << avoid;
    EXPECT_NEAR(bending.vmax[rofa::B_MAX_RATIO], 2500 / 1980.9, 1e-3) << avoid;
    ASSERT_TRUE(bending.design_flags & rofa::CHECK_SHEAR_FAILED) << avoid;
    EXPECT_EQ(fatigue.stirrups, 0.0) << avoid;
    const double v_rdc = fatigue.vmin[rofa::F_VRDC];
    ASSERT_GE(v_rdc, 174.7 - 0.05) << "at least v_min b d";
    EXPECT_NEAR(rofa::Fatigue_Shear(checks[1].design[0], fatigue), 2500 / v_rdc / 0.9, 1e-9) << avoid;
    const rofa::Station_Steel steel = rofa::Steel_To_Place(checks, 1, 0);
    EXPECT_EQ(steel.asw, 0.0);
    // The struts crush (3); the fatigue check has a single state, so no
    // range to compare, and is not carried out (9) although its shear ratio
    // 2500 / V_Rd,c / 0.9 lies above 1.
    EXPECT_EQ(rofa::Steel_Note(steel), "NW 3,9") << avoid;
    EXPECT_EQ(rofa::Steel_Mark(steel), 39) << avoid;
    std::string list;
    ASSERT_TRUE(Design_List_Of(input, checks, &list));
    EXPECT_NE(list.find("VEd/VRd,max = 1.26 > 1"), std::string::npos) << avoid;
    EXPECT_EQ(list.find("ohne asw nicht erf"), std::string::npos) << avoid;
  }
}

// A fatigue check with one combination (the fatigue check of the
// cantilever above has picture 2 alone) has no second state to compare:
// its stress range would read 0 and "met". It is not carried out, in its
// verdicts, at its stations and in the design list, and says why.
TEST(CheckSuperposition, AFatigueCheckWithOneCombinationIsNotCarriedOut) {
  rofa::Input input;
  const std::vector<rofa::Check_Result> checks = Shear_Then_Fatigue(0, 250.0, 1.0, input);
  ASSERT_EQ(checks.size(), 2u);
  const rofa::Check_Result& fatigue = checks[1];
  ASSERT_TRUE(fatigue.stations[0][0].computed);
  EXPECT_EQ(rofa::Fatigue_State(fatigue.design[0], fatigue.stations[0][0]), rofa::VERDICT_NOT_DONE);
  const std::vector<rofa::Verdict> verdicts = rofa::Check_Verdicts(fatigue);
  ASSERT_EQ(verdicts.size(), 3u);
  for (const rofa::Verdict& v : verdicts) {
    EXPECT_EQ(v.state, rofa::VERDICT_NOT_DONE) << v.what;
    EXPECT_NE(v.text.find("nur eine Kombination"), std::string::npos) << v.what << ": " << v.text;
  }
  std::string list;
  ASSERT_TRUE(Design_List_Of(input, checks, &list));
  EXPECT_NE(list.find("Nicht geführt: nur eine Kombination"), std::string::npos);
}

// A fatigue check of two groups, each of one combination (the cantilever's
// uniform load in one, its tip load in the other: pictures 3 and 4, copies
// of 1 and 2): a range is formed within a
// group, so neither has one, in the design list as in the result sets,
// which judge each group alone. The check's extremes span both groups (M
// at the root from -120 to +160 kNm), but that is no range: the stations
// are not carried out (9), not a range of the two groups' states.
TEST(CheckSuperposition, AFatigueCheckOfGroupsOfOneCombinationEachIsNotCarriedOut) {
  std::string text = Input_Text(1, 0, 2);
  text = text.substr(0, text.find("\n#NACHWEISE"));
  text += "\n#NACHWEISE\n 41 41 0 0 1 'Bemessung' 1 /\n /\n 0 0 0 0 0 0 0 0 0 0 /\n1 0 0 'standard' /\n2 /\n"
          "    1 0 1 'Kombination 1' /\n        1 1.000000 1.000000 /\n"
          "    2 0 1 'Kombination 2' /\n        2 1.000000 1.000000 /\n    1 2 /\n"
          " 43 43 0 0 1 'Ermuedung' 2 /\n /\n 0 0 0 0 0 0 0 0 0 0 /\n"
          "1 0 0 'eins' /\n1 /\n    3 0 1 'Kombination 3' /\n        3 1.000000 1.000000 /\n"
          "2 0 0 'zwei' /\n1 /\n    4 0 1 'Kombination 4' /\n        4 1.000000 1.000000 /\n    1 2 /\n 0 /\n";
  rofa::Input input;
  rofa::Parse_Input(text, input);
  const std::vector<rofa::Check_Result> checks = rofa::Superpose_Checks(input, rofa::Analyse_Pictures(input));
  ASSERT_EQ(checks.size(), 2u);
  const rofa::Check_Result& fatigue = checks[1];
  ASSERT_EQ(fatigue.groups.size(), 2u);
  ASSERT_EQ(fatigue.stations.size(), 1u);
  const rofa::Station_Extremes& root = fatigue.stations[0][0];
  ASSERT_TRUE(root.computed);
  EXPECT_NEAR(root.max[rofa::C_M][rofa::C_M], 160.0, 1e-6);   // picture 1: 20 x 4^2 / 2
  EXPECT_NEAR(root.min[rofa::C_M][rofa::C_M], -120.0, 1e-6);  // picture 2: -30 x 4
  for (const rofa::Station_Extremes& e : fatigue.stations[0]) EXPECT_TRUE(e.one_state);
  EXPECT_EQ(rofa::Fatigue_State(fatigue.design[0], root), rofa::VERDICT_NOT_DONE);
  EXPECT_EQ(rofa::Steel_Mark(rofa::Steel_To_Place(checks, 1, 0)) % 10, 9);
  std::string list;
  ASSERT_TRUE(Design_List_Of(input, checks, &list));
  EXPECT_NE(list.find("Nicht geführt: nur eine Kombination"), std::string::npos);
}

// The checks after the crack check work with the steel to place: where no
// steel holds the crack limit (the cantilever's crack check as in the test
// above, the largest reinforcement 0.4 %, 12.00 cm2 for both faces, each
// face in its combination) that is the largest steel each face is allowed,
// 12.00 cm2 at both faces at the root, and the stress and fatigue checks
// take it. By hand, the cracked section with 12.00 cm2 at both faces (d =
// 25 cm, d2 = 5 cm, alpha_e = 6.675) under picture 1's 160 kNm: 50 x^2 +
// 160.2 x - 2403 = 0, x = 5.513 cm, I = 100 x^3 / 3 + 80.1 (x - 5)^2 + 80.1
// (25 - x)^2 = 36024 cm4, sigma_s = 6.675 x 16000 x 19.487 / 36024 = 577.7
// N/mm2. Without the crack steel no steel is in place and no cracked state
// is found.
TEST(CheckSuperposition, TheChecksAfterTheCrackCheckWorkWithTheSteelToPlace) {
  const std::vector<rofa::Check_Result> checks =
      Crack_Check({{47, 3}, {64, 1}}, 0.4, {{44, "Spannungen"}, {43, "Ermuedung"}});
  ASSERT_EQ(checks.size(), 3u);
  ASSERT_TRUE(checks[0].stations[0][0].design_flags & rofa::CHECK_CRACK_LIMIT);
  for (size_t k : {1u, 2u}) {
    const rofa::Station_Extremes& root = checks[k].stations[0][0];
    ASSERT_TRUE(root.computed) << k;
    EXPECT_FALSE(root.design_flags & rofa::CHECK_NOT_SOLVED) << k;
    EXPECT_NEAR(root.in_place[0], 12.00, 1e-9) << k;
    EXPECT_NEAR(root.in_place[1], 12.00, 1e-9) << k;
  }
  EXPECT_NEAR(checks[1].stations[0][0].vmax[rofa::S_SIGMA_S_O], 577.7, 0.1);
  EXPECT_NEAR(checks[2].stations[0][0].vmax[rofa::F_SIGMA_S_O], 577.7, 0.1);
}

// One rule for the largest reinforcement: both faces together within the
// ratio of the member lines, in the crack search, its fallback and the
// minimum against restraint. The cantilever's root under a central
// restraint (11.894 cm2 per face, by hand above): with the largest 4 %
// (120 cm2) face o holds w_k 0.3 mm with the steel the search finds beside
// face u's minimum (picture 1) and face u with its own (picture 2); with
// 1 % (30 cm2) face o has only 30 - 11.894 = 18.106 cm2 beside face u's
// minimum, less than it needs, so it fails with that steel while face u
// still holds; with 0.6 % (18 cm2) and only the minimum asked, face o takes
// its 11.894 cm2 and face u the 18 - 11.894 = 6.106 cm2 left, short of its
// minimum: not met.
TEST(CheckSuperposition, TheLargestReinforcementBoundsBothFacesTogether) {
  const std::vector<rofa::Check_Result> free = Crack_Check({{47, 1}, {64, 1}});
  const rofa::Station_Extremes& wide = free[0].stations[0][0];
  ASSERT_FALSE(wide.design_flags & rofa::CHECK_CRACK_LIMIT);
  ASSERT_GT(wide.vmax[rofa::W_AS_O], 18.106 + 0.1) << "face o needs more than the room left at 1 %";
  ASSERT_LT(wide.vmax[rofa::W_AS_U], 18.106 - 0.1);
  struct Case {
    int from_load;
    double ratio;
    int limit;  // the faces flagged
    double as_o, as_u;
  } cases[] = {
      {1, 1.0, rofa::CHECK_CRACK_LIMIT_O, 18.106, wide.vmax[rofa::W_AS_U]},
      {0, 0.6, rofa::CHECK_CRACK_LIMIT_U, 11.894, 6.106},
  };
  for (const Case& k : cases) {
    const std::vector<rofa::Check_Result> checks = Crack_Check({{47, 1}, {64, k.from_load}}, k.ratio);
    const rofa::Station_Extremes& root = checks[0].stations[0][0];
    EXPECT_EQ(root.design_flags & (rofa::CHECK_CRACK_LIMIT | rofa::CHECK_CRACK_LIMIT_O | rofa::CHECK_CRACK_LIMIT_U),
              rofa::CHECK_CRACK_LIMIT | k.limit)
        << k.ratio;
    EXPECT_NEAR(root.vmax[rofa::W_AS_O], k.as_o, 2e-3) << k.ratio;
    EXPECT_NEAR(root.vmax[rofa::W_AS_U], k.as_u, 2e-3) << k.ratio;
    const std::vector<rofa::Verdict> verdicts = rofa::Check_Verdicts(checks[0]);
    EXPECT_EQ(verdicts.at(0).state, rofa::VERDICT_NOT_MET) << k.ratio << ": " << verdicts[0].text;
  }
}

}  // namespace

// The steel to place of both faces together stays within the largest
// reinforcement although each combination's design does: at the root
// picture 1 stretches face o (160 kNm, persistent: fcd = 0.85 x 20 / 1.5,
// fyd = 500 / 1.15; by hand 17.00 cm2) and picture 2 face u (120 kNm,
// accidental: fcd = 0.85 x 20 / 1.3, fyd = 500; by hand 10.46 cm2), 27.46
// cm2 in all. With the largest reinforcement 0.9 % of 100 x 30 cm = 27.00
// cm2 the root fails, while 0.2 m further (144.4 and 114 kNm: 15.08 +
// 9.89 = 24.97 cm2) holds; with 1 % (30.00 cm2) the root holds. The steel
// to place stays as designed, and the design list names the figures.
TEST(CheckSuperposition, FacesStretchedByDifferentCombinationsExceedTheLargestReinforcementTogether) {
  const rofa_test::Hand_Bending top(1.0, 0.25, 0.30, 0.85 * 20 / 1.5 * 1000, 500 / 1.15 * 1000, 0, Q * L * L / 2);
  const rofa_test::Hand_Bending bottom(1.0, 0.25, 0.30, 0.85 * 20 / 1.3 * 1000, 500.0 * 1000, 0, -P * L);
  const rofa_test::Hand_Bending next_top(1.0, 0.25, 0.30, 0.85 * 20 / 1.5 * 1000, 500 / 1.15 * 1000, 0, 144.4);
  const rofa_test::Hand_Bending next_bottom(1.0, 0.25, 0.30, 0.85 * 20 / 1.3 * 1000, 500.0 * 1000, 0, 114.0);
  ASSERT_NEAR(top.as + bottom.as, 27.46, 0.005);
  ASSERT_NEAR(next_top.as + next_bottom.as, 24.97, 0.005);
  struct Case {
    double ratio, largest;
    int root_mark;
    const char* root_note;
  } cases[] = {
      {0.9, 27.00, 5, "NW 5"},
      {1.0, 30.00, 0, ""},
  };
  for (const Case& k : cases) {
    rofa::Input input;
    rofa::Parse_Input(Input_Text(1, k.ratio), input);
    const std::vector<rofa::Check_Result> checks = rofa::Superpose_Checks(input, rofa::Analyse_Pictures(input));
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_FALSE(checks[0].stations[0][0].design_flags & rofa::DESIGN_LIMIT) << "each combination's design fits";
    const rofa::Station_Steel root = rofa::Steel_To_Place(checks, 1, 0);
    ASSERT_TRUE(root.known) << k.ratio;
    EXPECT_NEAR(root.place[0], top.as, 0.005 * top.as) << k.ratio;
    EXPECT_NEAR(root.place[1], bottom.as, 0.005 * bottom.as) << k.ratio;
    EXPECT_NEAR(root.largest, k.largest, 1e-9) << k.ratio;
    EXPECT_EQ(rofa::Steel_Mark(root), k.root_mark) << k.ratio;
    EXPECT_EQ(rofa::Steel_Note(root), k.root_note) << k.ratio;
    const rofa::Station_Steel next = rofa::Steel_To_Place(checks, 1, 1);
    EXPECT_EQ(rofa::Steel_Mark(next), 0) << k.ratio;

    std::string list;
    ASSERT_TRUE(Design_List_Of(input, checks, &list));
    const size_t line = list.find("As > größte Bewehrung beider Seiten an 1 Stelle: bis As o + As u = ");
    EXPECT_EQ(line != std::string::npos, k.root_mark == 5) << k.ratio;
    if (line == std::string::npos) continue;
    // The list writes the unit's square as its superscript.
    const std::string text = list.substr(line, list.find('\n', line) - line);
    EXPECT_NE(text.find(" > 27.00 cm"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 14), "(x = 0.000 m).") << text;
    EXPECT_NEAR(std::atof(text.c_str() + text.find("= ") + 2), 27.46, 0.015) << text;
  }
}
