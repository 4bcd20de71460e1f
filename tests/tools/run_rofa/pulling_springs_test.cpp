// A wall whose base joint gapes, computed with springs that pull: every
// verdict of a check whose combinations have such springs says so, naming
// the combinations and the bars.
//
// The wall: a base slab of 3.00 m on bedding springs (bar 1 from y = 0 to
// 1.00 m, bar 2 from 1.00 to 3.00 m), 1.00 m thick and so stiff against
// the soft soil (k = 1000 kN/m3; characteristic length (4 EI / k)^(1/4) =
// (4 x 30e6 x 1/12 / 1000)^(1/4) = 10 m against 3 m) that its pressure is
// linear; a stem (bar 3) 3.00 m high from the slab's node at y = 1.00 m,
// held horizontally there. Load picture 1: 20 kN/m on the slab and 20 kN
// across the stem at its head, towards +y; pictures 2 and 3 (each
// combination is a picture of its own): the slab's load alone.
//
// By hand, picture 1: V = 20 x 3.00 = 60 kN at the slab's centre; the head
// load turns the slab by 20 x 3.00 = 60 kNm (its support reaction acts in
// the slab's plane); sigma = 60 / 3.00 -+ 60 / (3.00^2 / 6) = 20 -+ 40:
// -20 kN/m2 at y = 0 and +60 kN/m2 at y = 3.00 m, zero at y = 0.75 m, so
// the springs pull on bar 1 only. Pictures 2 and 3: 20 kN/m2 throughout,
// no spring pulls. With the tension cut-off the slab bears on 3 (1.50 -
// 60 / 60) = 1.50 m at the heel's end and no spring pulls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_text.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_superpose.h"
#include "tools/run_rofa/rofa_verdicts.h"

namespace {

std::string Wall(bool cutoff) {
  rofa_test::Frame_Loads loads;
  loads.uniform = {"1 1 'G' 20.0", "1 2 'G' 20.0", "2 1 'G' 20.0", "2 2 'G' 20.0", "3 1 'G' 20.0", "3 2 'G' 20.0"};
  loads.point = {"1 3 'G' 3.0 20.0"};
  const std::string frame = rofa_test::Engine_Input(
      {{1, 0, 0, 0, 0, 0}, {2, 1.0, 0, -1, 0, 0}, {3, 3.0, 0, 0, 0, 0}, {4, 1.0, -3.0, 0, 0, 0}},
      {{1, 1, 2, 30000.0, 100.0, -1, 1000, cutoff}, {2, 2, 3, 30000.0, 100.0, -1, 1000, cutoff},
       {3, 2, 4, 30000.0, 30.0}},
      loads, 3, cutoff);
  std::string text = frame.substr(0, frame.find("\nBEAMBEM_PROPS"));
  text += "\nBEAMBEM_PROPS\n3\n";
  text += "1 1 2 2 1 0 0.000000 0.000000 1.000000\n" + rofa_test::Member_Lines(1);
  text += "2 2 3 2 1 0 0.000000 0.000000 2.000000\n" + rofa_test::Member_Lines(1);
  text += "3 2 4 2 1 0 0.000000 0.000000 3.000000\n" + rofa_test::Member_Lines(1);
  const std::string rest = frame.substr(frame.find("\nNACHWEISPUNKTE"));
  text += rest.substr(0, rest.find("\n#NACHWEISE"));
  // Check 1 over pictures 1 and 2, check 2 over picture 3; both design the
  // three bars.
  const std::string head = "'Bemessung' 1 /\n /\n 0 0 0 0 0 0 0 0 0 0 /\n1 0 0 'standard' /\n";
  text += "\n#NACHWEISE\n 1 41 0 0 3 " + head + "2 /\n" +
          "    1 0 1 'Kombination 1/1' /\n        1 1.000000 1.000000 /\n"
          "    2 0 1 'Kombination 1/2' /\n        2 1.000000 1.000000 /\n"
          "    1 2 /\n    2 2 /\n    3 2 /\n";
  text += " 2 41 0 0 3 " + head + "1 /\n" +
          "    3 0 1 'Kombination 2/1' /\n        3 1.000000 1.000000 /\n"
          "    1 2 /\n    2 2 /\n    3 2 /\n 0 /\n";
  return text;
}

TEST(PullingSprings, VerdictsOfTheCombinationsWithPullingSpringsSaySo) {
  rofa::Input input;
  rofa::Parse_Input(Wall(false), input);
  const std::vector<rofa::Check_Result> checks = rofa::Superpose_Checks(input, rofa::Analyse_Pictures(input));
  ASSERT_EQ(checks.size(), 2u);
  const rofa::Check_Result& both = checks[0];
  EXPECT_EQ(both.pulling.pictures, std::vector<int>{1});
  EXPECT_EQ(both.pulling.bars, std::vector<int>{1});
  EXPECT_NEAR(both.pulling.least, -20.0, 0.5);
  const std::vector<rofa::Verdict> verdicts = rofa::Check_Verdicts(both);
  ASSERT_FALSE(verdicts.empty());
  for (const rofa::Verdict& v : verdicts) {
    if (v.state == rofa::VERDICT_NOT_DONE) continue;
    EXPECT_NE(v.text.find("; gerechnet mit ziehenden Bettungsfedern (Bodenpressung bis -"), std::string::npos)
        << v.what << ": " << v.text;
    EXPECT_NE(v.text.find(" kN/m\xFD) in Lastbild 1 an Stab 1"), std::string::npos) << v.what << ": " << v.text;
  }
  EXPECT_EQ(verdicts[0].state, rofa::VERDICT_MET);
  // The second check's combination presses everywhere: no qualification.
  EXPECT_TRUE(checks[1].pulling.pictures.empty());
  for (const rofa::Verdict& v : rofa::Check_Verdicts(checks[1]))
    EXPECT_EQ(v.text.find("ziehenden"), std::string::npos) << v.what << ": " << v.text;
}

TEST(PullingSprings, TheTensionCutOffLeavesNoSpringThatPulls) {
  rofa::Input input;
  rofa::Parse_Input(Wall(true), input);
  const std::vector<rofa::Check_Result> checks = rofa::Superpose_Checks(input, rofa::Analyse_Pictures(input));
  ASSERT_EQ(checks.size(), 2u);
  for (const rofa::Check_Result& c : checks) {
    EXPECT_TRUE(c.pulling.pictures.empty());
    for (const rofa::Verdict& v : rofa::Check_Verdicts(c)) EXPECT_EQ(v.text.find("ziehenden"), std::string::npos);
  }
}

}  // namespace
