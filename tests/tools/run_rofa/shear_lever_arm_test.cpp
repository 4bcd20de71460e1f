// The lever arm z of the shear design as the design check's data choose it,
// on a cantilever worked by hand.
//
// The cantilever: 1.00 m long, held at its start, h = 30 cm, layers 5 cm
// from the faces (d = 25 cm), C25/30 (fcd = 0.85 x 25 / 1.5 = 14.1667
// N/mm2), B500 (fyd = fywd = 434.78 N/mm2), a tip load of 131.427 kN: at the
// root V_Ed = 131.427 kN and M_Ed = 131.427 kNm, N = 0.
//
// Bending design by hand: the parabola-rectangle block at -3.5 per mille
// over x = 0.2 d = 5 cm (steel strain 3.5 x 4 = 14 per mille, yielding)
// has the fullness 17/21 and its force at 99/238 x from the compressed
// face: F_c = 17/21 x 100 x 5 x 1.41667 kN/cm2 = 573.41 kN, z = 25 - 99/238
// x 5 = 22.920 cm, M = 573.41 x 0.22920 = 131.427 kNm; As = 573.41 / 43.478
// = 13.188 cm2.
//
// The limit of z with the cover c_v,l of the compressed face's layer:
// max(d - 2 c_v,l, d - c_v,l - 3 cm) = max(23, 21) = 23 cm for c_v,l = 1 cm,
// max(21, 20) = 21 cm for c_v,l = 2 cm; 0.9 d = 22.5 cm.
// Shear reinforcement with the given strut angle of 45 degrees (cot theta =
// 1): a_sw = V_Ed / (z fywd) = 131.427 / (z / 100 x 43.478) cm2/m, so 13.189
// for z = 22.920, 13.435 for 22.5 and 14.395 for 21.0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "frame_text.h"
#include "tools/run_rofa/rofa_design.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_lists.h"
#include "tools/run_rofa/rofa_superpose.h"
#include "tools/run_rofa/rofa_verdicts.h"

namespace {

// The engine's design list of the checks, as text.
bool Design_List_Text(const rofa::Input& input, const std::vector<rofa::Picture_Result>& results,
                      const std::vector<rofa::Check_Result>& checks, std::string* list) {
  std::FILE* f = std::tmpfile();
  if (!f) return false;
  const std::vector<std::string> notes;
  const bool written = rofa::Write_Design_List(f, {input, results, checks, notes});
  std::rewind(f);
  for (int ch; (ch = std::fgetc(f)) != EOF;) *list += static_cast<char>(ch);
  std::fclose(f);
  return written;
}

// Member lines of C25/30 with the Eurocode 2 shear design, a strut angle of
// 45 degrees and the cover of the compressed face's layer c_v,l.
std::string Member_Lines_C25(double cover_d) {
  std::string lines = rofa_test::Member_Lines(1);
  // The ints: the shear design switched on (40).
  const std::string ints = "   70 116\n";
  const size_t from = lines.find(ints) + ints.size(), to = lines.find('\n', from);
  std::istringstream in(lines.substr(from, to - from));
  std::vector<std::string> words{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
  words[40] = "1";
  std::string own;
  for (const std::string& w : words) own += " " + w;
  lines.replace(from, to - from, own);
  // The reals: fck (58), the strut angle (72), c_v,l (99).
  const size_t reals = to + 1 + (own.size() - (to - from)), end = lines.find('\n', reals);
  std::istringstream rin(lines.substr(reals, end - reals));
  std::vector<double> values{std::istream_iterator<double>(rin), std::istream_iterator<double>()};
  values[58] = 25;
  values[72] = 45;
  values[99] = cover_d;
  std::string line;
  for (double v : values) line += " " + std::to_string(v);
  lines.replace(reals, end - reals, line);
  return lines;
}

// `axial`: a tip load along the bar, beside the tip load across it.
std::string Cantilever(int lever_arm, double cover_d, double across = 131.427, double axial = 0) {
  rofa_test::Frame_Loads loads;
  loads.point = {"1 1 'G' 1.0 " + std::to_string(across)};
  if (axial != 0) loads.point.push_back("1 1 'W' 1.0 " + std::to_string(axial));
  const std::string frame =
      rofa_test::Engine_Input({{1, 0, 0, -1, -1, -1}, {2, 1.0, 0, 0, 0, 0}}, {{1, 1, 2, 30000.0, 30.0}}, loads, 1);
  std::string text = frame.substr(0, frame.find("\nBEAMBEM_PROPS"));
  text += "\nBEAMBEM_PROPS\n1\n1 1 2 2 1 0 0.000000 0.000000 1.000000\n" + Member_Lines_C25(cover_d);
  text += frame.substr(frame.find("\nNACHWEISPUNKTE"));
  // The check designs the bar; its data's third int chooses the lever arm.
  const std::string head = " 41 41 0 0 0 'Bemessung'", data = " 0 0 0 0 0 0 0 0 0 0 /";
  text.replace(text.find(head), head.size(), " 41 41 0 0 1 'Bemessung'");
  text.replace(text.find(data), data.size(), " 1 1 " + std::to_string(lever_arm) + " 0 2 0 0 0 0 0 /");
  text.replace(text.rfind(" 0 /\n"), 5, "    1 2 /\n 0 /\n");
  return text;
}

std::vector<rofa::Check_Result> Checks(const rofa::Input& input) {
  return rofa::Superpose_Checks(input, rofa::Analyse_Pictures(input));
}

TEST(ShearLeverArm, BendingDesignGivesTheLeverArmOfItsUltimateState) {
  rofa::Design_Materials m;
  m.fck = 25;
  m.fyk = 500;
  const rofa::Design_Result r = rofa::Design_Rectangle({30, 100, 5, 5}, m, 0, 131.427);
  EXPECT_NEAR(r.as_o, 13.188, 0.01);
  EXPECT_NEAR(r.z, 22.920, 0.005);
  // A tension inside the layers has no compression zone: no lever arm.
  EXPECT_EQ(rofa::Design_Rectangle({30, 100, 5, 5}, m, 100, 0).z, 0.0);
}

// The design list's rule of the lever arm taken from the bending design.
constexpr const char* FROM_BENDING =
    "Innerer Hebelarm: z aus der Biegebemessung (ohne Bewehrung aus der Biegung, ohne Druckzone oder ohne gedehnte "
    "Lage 0.9 d), h\x94"
    "chstens max(";

TEST(ShearLeverArm, TheCheckDataChooseTheRuleAndTheListNamesIt) {
  struct Case {
    int lever_arm;
    double cover_d, z, asw;
    const char* rule;
  } cases[] = {
      // The bending design's z stays within the German limit whatever the
      // choice: 22.920 below 23 cm, capped at 21 cm.
      {0, 1, 22.920, 13.189, FROM_BENDING},
      {0, 2, 21.0, 14.395, FROM_BENDING},
      {1, 1, 22.5, 13.435,
       "Innerer Hebelarm: z = 0.9 d, h\x94"
       "chstens max("},
      {1, 2, 21.0, 14.395,
       "Innerer Hebelarm: z = 0.9 d, h\x94"
       "chstens max("},
      {2, 1, 22.920, 13.189, FROM_BENDING},
      {2, 2, 21.0, 14.395, FROM_BENDING},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.lever_arm) + " c " + std::to_string(c.cover_d);
    rofa::Input input;
    rofa::Parse_Input(Cantilever(c.lever_arm, c.cover_d), input);
    const std::vector<rofa::Picture_Result> results = rofa::Analyse_Pictures(input);
    const std::vector<rofa::Check_Result> checks = rofa::Superpose_Checks(input, results);
    ASSERT_EQ(checks.size(), 1u) << label;
    ASSERT_EQ(checks[0].stations.size(), 1u) << label;
    const rofa::Station_Extremes& root = checks[0].stations[0][0];
    ASSERT_TRUE(root.computed) << label;
    EXPECT_NEAR(root.governing[rofa::B_VED], 131.427, 1e-3) << label;
    EXPECT_NEAR(root.governing[rofa::B_Z], c.z, 0.005) << label;
    EXPECT_NEAR(root.vmax[rofa::B_ASW], c.asw, 0.005) << label;
    // The design list states the rule and shows the z used.
    std::string list;
    ASSERT_TRUE(Design_List_Text(input, results, checks, &list));
    EXPECT_NE(list.find(c.rule), std::string::npos) << label;
    char z[16];
    std::snprintf(z, sizeof z, " %.1f ", c.z);
    // The shear table's first row, at the root.
    const size_t row = list.find("0.000", list.find("Innerer Hebelarm")), end = list.find('\n', row);
    ASSERT_NE(row, std::string::npos) << label;
    EXPECT_NE(list.substr(row, end - row).find(z), std::string::npos) << label << ": " << list.substr(row, end - row);
  }
}

// A lever arm of none carries no shear: with c_v,l = 23 cm the limit
// max(25 - 46, 25 - 23 - 3) = -1 cm leaves no z (as a thin stem's covers
// do), so V_Rd,max = 0. V_Ed = 131.43 kN exceeds V_Rd,c = v_min b d =
// 0.0525 / 1.5 x 1.894^1.5 x 25^0.5 x 1000 x 250 = 114.1 kN (k = 1 +
// sqrt(200 / 250) = 1.894; the steel's rho gives less): the struts are
// needed and there are none. Not met, named as V_Ed > V_Rd,max, its ratio
// by the lists' infinity sign, no stirrups placed.
TEST(ShearLeverArm, NoLeverArmFailsTheShearWhereStirrupsAreNeeded) {
  for (const int lever_arm : {0, 1}) {
    rofa::Input input;
    rofa::Parse_Input(Cantilever(lever_arm, 23), input);
    const std::vector<rofa::Picture_Result> results = rofa::Analyse_Pictures(input);
    const std::vector<rofa::Check_Result> checks = rofa::Superpose_Checks(input, results);
    ASSERT_EQ(checks.size(), 1u);
    const rofa::Station_Extremes& root = checks[0].stations[0][0];
    ASSERT_TRUE(root.computed) << lever_arm;
    EXPECT_NEAR(root.governing[rofa::B_VRDC], 114.1, 0.1) << lever_arm;
    EXPECT_EQ(root.governing[rofa::B_VRDMAX], 0.0) << lever_arm;
    EXPECT_TRUE(std::isinf(root.vmax[rofa::B_MAX_RATIO])) << lever_arm;
    EXPECT_TRUE(root.design_flags & rofa::CHECK_SHEAR_FAILED) << lever_arm;
    const std::vector<rofa::Verdict> verdicts = rofa::Check_Verdicts(checks[0]);
    ASSERT_EQ(verdicts.size(), 2u);
    EXPECT_EQ(verdicts[1].state, rofa::VERDICT_NOT_MET) << verdicts[1].text;
    EXPECT_EQ(verdicts[1].text.rfind("V\xCE\\Ed\xCEr / V\xCE\\Rd,max\xCEr = \xEC > 1", 0), 0u) << verdicts[1].text;
    const rofa::Station_Steel steel = rofa::Steel_To_Place(checks, 1, 0);
    EXPECT_EQ(steel.asw, 0.0);
    EXPECT_EQ(rofa::Steel_Mark(steel), 3) << "V_Ed > V_Rd,max";
    std::string list;
    ASSERT_TRUE(Design_List_Text(input, results, checks, &list));
    EXPECT_NE(list.find("VEd/VRd,max = \xEC > 1"), std::string::npos) << lever_arm;
    EXPECT_EQ(list.find("= inf"), std::string::npos) << lever_arm;
    // The shear table's root row: no z and no stirrups computed, both
    // blank (a_sw 0.00 would read as none needed).
    const size_t row = list.find("0.000", list.find("Innerer Hebelarm")), end = list.find('\n', row);
    ASSERT_NE(row, std::string::npos) << lever_arm;
    const std::string root_row = list.substr(row, end - row);
    EXPECT_NE(root_row.find("VEd/VRd,max"), std::string::npos) << root_row;
    EXPECT_EQ(root_row.find(" 0.00 "), std::string::npos) << root_row;
  }
}

// A bending state that needs no steel gives the shear no lever arm of its
// own: the tip pushes the cantilever with 300 kN along it beside 30 kN
// across it (N = -300 kN, M = 30 kNm at the root, e = 10 cm). The
// concrete carries them alone: a block over some 12 cm at the edge, its
// force 300 kN 10 cm off the centre, leaves the layer of face u stretched
// in the ultimate state, whose lever arm belongs to no truss. "z from the
// bending design" takes 0.9 d = 22.5 cm there (within the limit of 23
// cm), as the choice 0.9 d does, and so the same V_Rd,max: with cot theta
// = 1, nu_1 fcd b z / 2 = 0.75 x 14.1667 x 1000 x 225 / 2 / 1000 = 1195.31
// kN (the ultimate state's z of 20.0 cm gave 1062.5 kN).
TEST(ShearLeverArm, ABendingStateWithoutSteelTakesNinetyPerCentOfD) {
  double v_rdmax[3] = {};
  for (const int lever_arm : {0, 1, 2}) {
    rofa::Input input;
    rofa::Parse_Input(Cantilever(lever_arm, 1, 30, 300), input);
    const std::vector<rofa::Check_Result> checks = Checks(input);
    ASSERT_EQ(checks.size(), 1u);
    const rofa::Station_Extremes& root = checks[0].stations[0][0];
    ASSERT_TRUE(root.computed) << lever_arm;
    ASSERT_NEAR(root.max[0][0], -300, 1e-6) << "compression at the root";
    ASSERT_NEAR(std::fabs(root.max[2][2]), 30, 1e-6);
    EXPECT_NEAR(root.governing[rofa::B_Z], 22.5, 1e-9) << lever_arm;
    v_rdmax[lever_arm] = root.governing[rofa::B_VRDMAX];
  }
  EXPECT_NEAR(v_rdmax[1], 1195.31, 0.01);
  EXPECT_NEAR(v_rdmax[0], v_rdmax[1], 1e-9);
  EXPECT_NEAR(v_rdmax[2], v_rdmax[1], 1e-9);
}

TEST(ShearLeverArm, AnUnknownChoiceLeavesTheCheckUndoneWithItsReason) {
  rofa::Input input;
  rofa::Parse_Input(Cantilever(5, 2), input);
  const std::vector<rofa::Check_Result> checks = Checks(input);
  ASSERT_EQ(checks.size(), 1u);
  const std::vector<rofa::Verdict> verdicts = rofa::Check_Verdicts(checks[0]);
  ASSERT_FALSE(verdicts.empty());
  EXPECT_EQ(verdicts[0].state, rofa::VERDICT_NOT_DONE);
  EXPECT_NE(verdicts[0].text.find("unbekannte Wahl des inneren Hebelarms der Schubbemessung 5"), std::string::npos);
}

}  // namespace
