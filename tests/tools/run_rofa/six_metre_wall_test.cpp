// The shear of a 6 m wall as the checking engineer works it out: the stem
// and the toe as cantilevers from the wall's foot under their design loads,
// through the engine's design check, against V_Ed and V_Rd,c by hand.
//
// The wall: 6.0 m high, base slab 0.60 m thick (toe 1.50 m, stem 0.60 m,
// heel 2.40 m: B = 4.50 m), stem 0.60 m thick over its 5.40 m; C25/30,
// B500, layers 5 cm from the faces (d = 55 cm); backfill phi = 30 degrees,
// gamma = 19 kN/m3, wall friction 0: K_ah = tan^2(30) = 1/3; surcharge 10
// kN/m2; gamma_G = 1.35, gamma_Q = 1.5.
//
// Stem (design earth pressure on its 5.40 m): e = 1.5 x 10 / 3 = 5.00
// kN/m2 at the crest, 5.00 + 1.35 x 19 x 5.40 / 3 = 51.17 kN/m2 at the
// foot; V_Ed = (5.00 + 51.17) / 2 x 5.40 = 151.66 kN/m, M_Ed = 5.00 x 5.40^2
// / 2 + 46.17 x 5.40 / 2 x 1.80 = 72.90 + 224.39 = 297.29 kNm/m.
//
// Toe (base pressure of the rigid slab): vertical loads 1.35 (stem 25 x
// 0.60 x 5.40 = 81.00 + slab 25 x 0.60 x 4.50 = 67.50 + soil on the heel 19
// x 5.40 x 2.40 = 246.24) + 1.5 x 10 x 2.40 = 532.90 + 36.00 = 568.90 kN/m;
// moment about the toe's end 1.35 (81.00 x 1.80 + 67.50 x 2.25 + 246.24 x
// 3.30) + 1.5 x 24.00 x 3.30 - 1.35 x 114.00 x 2.00 - 1.5 x 20.00 x 3.00 =
// 1219.86 kNm/m (earth pressure on the heel's plane of 6.00 m: 0.5 x 19 x
// 36 / 3 = 114.00 kN/m at 2.00 m, 10 x 6 / 3 = 20.00 kN/m at 3.00 m);
// resultant at 2.1443 m, e = 0.1057 m, sigma = 568.90 / 4.50 (1 +- 6 x
// 0.1057 / 4.50) = 144.24 at the toe's end and 132.36 kN/m2 at its root;
// less the toe's own weight 1.35 x 25 x 0.60 = 20.25 kN/m2: 123.99 and
// 112.11 kN/m upward; V_Ed = (123.99 + 112.11) / 2 x 1.50 = 177.08 kN/m.
//
// V_Rd,c at both roots: k = 1 + sqrt(200 / 550) = 1.60302; v_min = 0.0525 /
// 1.5 x sqrt(1.60302^3 x 25) = 0.35518 N/mm2 exceeds the first formula
// with the bending steel (stem: about 11.1 cm2, 0.15 / 1.5 x 1.60302 x (100
// x 0.00202 x 25)^(1/3) = 0.2750; toe less), so V_Rd,c = 0.355176 x 1000 x
// 550 / 1000 = 195.347 kN/m: both pass without shear reinforcement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "frame_text.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"
#include "tools/run_rofa/rofa_superpose.h"
#include "tools/run_rofa/rofa_verdicts.h"

namespace {

// Member lines of C25/30 with the Eurocode 2 shear design switched on.
std::string Member_Lines_C25_Shear() {
  std::string lines = rofa_test::Member_Lines(1);
  const std::string ints = "   70 116\n";
  const size_t from = lines.find(ints) + ints.size(), to = lines.find('\n', from);
  std::string own = " 1";
  for (int k = 1; k < 70; ++k) own += k == 40 ? " 1" : " 0";  // 40: the shear design
  lines.replace(from, to - from, own);
  const std::string grade = " 20.000000 0.850000";
  lines.replace(lines.find(grade), grade.size(), " 25.000000 0.850000");
  return lines;
}

std::string Six_Metre_Wall() {
  rofa_test::Frame_Loads loads;
  loads.trapez = {"1 1 'G' 0.0 51.17 5.4 5.0", "1 2 'G' 0.0 112.11 1.5 123.99"};
  // Stem from its foot up, toe from its root to its end; both held at the root.
  const std::string frame = rofa_test::Engine_Input(
      {{1, 0, 0, -1, -1, -1}, {2, 0, -5.4, 0, 0, 0}, {3, -0.3, 0.3, -1, -1, -1}, {4, -1.8, 0.3, 0, 0, 0}},
      {{1, 1, 2, 31000, 60}, {2, 3, 4, 31000, 60}}, loads, 1);
  std::string text = frame.substr(0, frame.find("\nBEAMBEM_PROPS"));
  text += "\nBEAMBEM_PROPS\n2\n1 1 2 2 1 0 0.000000 0.000000 5.400000\n" + Member_Lines_C25_Shear() +
          "2 3 4 2 1 0 0.000000 0.000000 1.500000\n" + Member_Lines_C25_Shear();
  text += frame.substr(frame.find("\nNACHWEISPUNKTE"));
  // The design check lists both bars.
  const std::string head = " 41 41 0 0 0 'Bemessung'";
  text.replace(text.find(head), head.size(), " 41 41 0 0 2 'Bemessung'");
  text.replace(text.rfind(" 0 /\n"), 5, "    1 2 /\n    2 2 /\n 0 /\n");
  return text;
}

TEST(SixMetreWall, StemFootAndToeRootPassWithoutShearReinforcement) {
  rofa::Input input;
  rofa::Parse_Input(Six_Metre_Wall(), input);
  const std::vector<rofa::Picture_Result> results = rofa::Analyse_Pictures(input);
  const std::vector<rofa::Check_Result> checks = rofa::Superpose_Checks(input, results);
  ASSERT_EQ(checks.size(), 1u);
  const rofa::Check_Result& c = checks[0];
  ASSERT_EQ(c.bars, (std::vector<int>{1, 2}));
  struct Root {
    const char* name;
    size_t bar;
    double v_ed;
  } roots[] = {{"stem foot", 0, 151.66}, {"toe root", 1, 177.08}};
  for (const Root& r : roots) {
    const rofa::Station_Extremes& e = c.stations[r.bar][0];
    ASSERT_TRUE(e.computed) << r.name;
    EXPECT_NEAR(e.governing[rofa::B_VED], r.v_ed, 0.01) << r.name;
    EXPECT_NEAR(e.governing[rofa::B_VRDC], 195.35, 0.01) << r.name;
    EXPECT_EQ(e.design_flags & (rofa::CHECK_SHEAR_REINFORCED | rofa::CHECK_SHEAR_FAILED), 0) << r.name;
    EXPECT_EQ(e.vmax[rofa::B_ASW], 0.0) << r.name;
  }
  // The stem's moment at its foot, as the check's extremes hold it.
  const rofa::Station_Extremes& foot = c.stations[0][0];
  EXPECT_NEAR(std::max(std::fabs(foot.max[rofa::C_M][rofa::C_M]), std::fabs(foot.min[rofa::C_M][rofa::C_M])), 297.29,
              0.01);
  // The verdict names both figures of the governing root, the toe's.
  const std::vector<rofa::Verdict> verdicts = rofa::Check_Verdicts(c);
  ASSERT_EQ(verdicts.size(), 2u);
  EXPECT_EQ(verdicts[1].state, rofa::VERDICT_MET);
  EXPECT_EQ(verdicts[1].text, "ohne Schubbewehrung: V\xCE\\Ed\xCEr = 177.1 kN/m \xF3 V\xCE\\Rd,c\xCEr = 195.3 kN/m");
}

}  // namespace
