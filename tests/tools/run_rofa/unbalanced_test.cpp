// Load pictures that a bedding pressing only cannot balance: a wall whose
// loads' resultant meets the base outside it, or whose base lifts off
// altogether, is named with its reason and computes nothing; the pictures
// that balance keep their results, and the run says what it left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame_text.h"
#include "support/golden.h"
#include "tools/run_rofa/rofa_error.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"
#include "tools/run_rofa/rofa_run.h"

namespace fs = std::filesystem;

namespace {

using rofa_test::Frame_Bar;
using rofa_test::Frame_Loads;
using rofa_test::Frame_Node;

// A wall as the frame-analysis link builds it: a base slab of 50 cm, B =
// 2.50 m (toe 1.50 m, stem 0.40 m, heel 0.60 m: nodes at y = 0, 1.5, 1.7,
// 1.9, 2.5, z = 0), bedded on k with the tension cut-off, and a stem of
// 40 cm, 4.50 m high, from its axis at y = 1.70 (node 3, held across) up to
// node 6. Every picture carries the slab's weight 12.5 kN/m (31.25 kN at y
// = 1.25), the stem's 10 kN/m (45 kN at y = 1.70) and 85 kN/m of soil on
// the heel (51 kN at y = 2.20): V = 127.25 kN with the moment 227.7625 kNm
// about y = 0. Picture c adds the earth pressure H[c] kN/m on the stem
// towards the toe, its resultant 4.5 H at 2.25 m above the base. The loads'
// resultant meets the base's axis at y_R = (227.7625 - 10.125 H) / 127.25:
// H 5: 1.392 m (full contact), H 15: 0.596 m (contact over 3 y_R = 1.79
// m, the rigid slab's peak 2 V / (3 y_R) = 142.3 kN/m2 at the toe), H 25:
// -0.199 m, in front of the toe: no pressure that only pushes balances it.
// Picture 4 lifts the slab (100 kN/m upward on the base alone).
const double kEarth[] = {5, 15, 25};
constexpr double V = 127.25, M0 = 227.7625;
double Resultant_Y(double h) { return (M0 - 10.125 * h) / V; }

std::string Wall(double k) {
  const Frame_Node nodes[] = {{1, 0, 0, 0, 0, 0},   {2, 1.5, 0, 0, 0, 0}, {3, 1.7, 0, -1, 0, 0},
                              {4, 1.9, 0, 0, 0, 0}, {5, 2.5, 0, 0, 0, 0}, {6, 1.7, -4.5, 0, 0, 0}};
  std::vector<Frame_Bar> bars;
  for (int b = 1; b <= 4; ++b) bars.push_back({b, b, b + 1, 30000, 50, -1, k, true});
  bars.push_back({5, 3, 6, 30000, 40});
  Frame_Loads loads;
  for (int c = 1; c <= 3; ++c) {
    const std::string picture = std::to_string(c);
    for (int b = 1; b <= 4; ++b) loads.uniform.push_back(picture + " " + std::to_string(b) + " 'G' 12.5");
    loads.uniform.push_back(picture + " 5 'W' 10.0");
    loads.uniform.push_back(picture + " 4 'G' 85.0");
    loads.uniform.push_back(picture + " 5 'G' " + std::to_string(-kEarth[c - 1]));
  }
  for (int b = 1; b <= 4; ++b) loads.uniform.push_back("4 " + std::to_string(b) + " 'G' -100.0");
  return rofa_test::Engine_Input({std::begin(nodes), std::end(nodes)}, bars, loads, 4, true);
}

void Wall_Input(double k, rofa::Input& input) { rofa::Parse_Input(Wall(k), input); }

// The pictures whose resultant lies in the base balance, also with the
// base partly lifted (the rigid slab's peak at the toe, to the slab's
// bending at k = 3000); the one in front of the toe is named with the
// resultant of the pressure it would need and has no results; the lifted
// base is named as such.
TEST(UnbalancedPicture, ResultantOutsideTheBaseOrALiftedBaseIsNamed) {
  for (double k : {3000.0, 30560.0}) {
    SCOPED_TRACE(k);
    rofa::Input input;
    Wall_Input(k, input);
    const std::vector<rofa::Picture_Result> r = rofa::Analyse_Pictures(input);
    ASSERT_EQ(r.size(), 4u);
    for (int c = 0; c < 2; ++c) {
      EXPECT_EQ(r[c].unbalanced.number, 0) << c + 1;
      EXPECT_NEAR(r[c].loads.fz, V, 1e-9 * V);
      EXPECT_NEAR(r[c].bedding.m / r[c].bedding.fz, Resultant_Y(kEarth[c]), 1e-6);
    }
    // Contact over 1.79 m of 2.50: the heel's end has lifted.
    EXPECT_TRUE(r[1].bars[0].stations[0].contact);
    EXPECT_FALSE(r[1].bars[3].stations.back().contact);
    if (k == 3000.0) {
      EXPECT_NEAR(r[1].bars[0].stations[0].bedding, 2 * V / (3 * Resultant_Y(15)), 0.03 * 142.3);
    }

    ASSERT_EQ(Resultant_Y(25) < 0, true);
    EXPECT_EQ(r[2].unbalanced.number, rofa::MSG_RESULTANT_OUTSIDE);
    ASSERT_EQ(r[2].unbalanced.words.size(), 4u);
    EXPECT_EQ(r[2].unbalanced.words[0], "3");
    EXPECT_NEAR(std::stod(r[2].unbalanced.words[1]), Resultant_Y(25), 1e-4);  // -0.199 m
    EXPECT_EQ(r[2].unbalanced.words[2], "0");
    EXPECT_EQ(r[2].unbalanced.words[3], "2.5");
    EXPECT_NEAR(r[2].loads.fz, V, 1e-9 * V);
    for (const rofa::Bar_Result& b : r[2].bars)
      for (const rofa::Station& s : b.stations) EXPECT_TRUE(s.m == 0 && s.uz == 0 && s.rot == 0 && !s.contact);
    EXPECT_TRUE(r[2].reactions.empty());
    EXPECT_NE(rofa::Unbalanced_Text(r[2]).find("bei y = -0.199"), std::string::npos) << rofa::Unbalanced_Text(r[2]);

    EXPECT_EQ(r[3].unbalanced.number, rofa::MSG_BASE_LIFTS);
    EXPECT_NEAR(r[3].loads.fz, -250.0, 1e-9);
    EXPECT_NE(rofa::Unbalanced_Text(r[3]).find("hebt ab"), std::string::npos);
  }
}

// Without the cut-off the springs may pull: every picture balances (the
// lists name the pulling springs), none is marked.
TEST(UnbalancedPicture, SpringsThatMayPullBalanceEveryPicture) {
  rofa::Input input;
  Wall_Input(30560.0, input);
  input.iteration.tension_cutoff = false;
  for (const rofa::Picture_Result& r : rofa::Analyse_Pictures(input)) EXPECT_EQ(r.unbalanced.number, 0) << r.picture;
}

// The run writes its lists, names each picture without balance in the
// error file and ends with its own status; the check over all pictures is
// not carried out, its design takes no forces, and the overview says that
// the internal stability is not shown for those pictures.
TEST(UnbalancedPicture, TheRunListsAndNamesThePicturesAndDoesNotSucceed) {
  const fs::path dir = fs::temp_directory_path() / ("rofa_unbalanced_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string base = (dir / "WAND1").string();
  std::ofstream(base + ".EIN", std::ios::binary) << Wall(30560.0);
  std::string arg0 = "RUN_ROFA", arg1 = base;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  EXPECT_EQ(rofa::Run(2, argv), rofa::EXIT_UNBALANCED);
  const std::string errors = zktest::read_file(base + ".ERF");
  EXPECT_NE(errors.find("#NO 24 3 -0.199"), std::string::npos) << errors;
  EXPECT_NE(errors.find("#NO 25 4"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("#NO 24 1"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("#NO 24 2"), std::string::npos) << errors;

  const std::string results = zktest::read_file(base + "_ERG.OLI");
  EXPECT_NE(results.find("Lastbild 3: kein Gleichgewicht bei nur gedrückter Bettung"), std::string::npos);
  EXPECT_NE(results.find("Lastbild 4: kein Gleichgewicht bei nur gedrückter Bettung: die Sohle hebt ab"),
            std::string::npos);
  EXPECT_NE(results.find("Extremwerte nicht berechnet: Lastbilder 3, 4 ohne Gleichgewicht"), std::string::npos);
  const std::string overview = zktest::read_file(base + "NWUE.OLI");
  EXPECT_NE(overview.find("Die innere Standsicherheit ist nicht nachgewiesen: Lastbilder 3, 4 ohne Gleichgewicht"),
            std::string::npos)
      << overview;
  EXPECT_NE(overview.find("nicht geführt (Lastbilder 3, 4 ohne Gleichgewicht"), std::string::npos) << overview;
  fs::remove_all(dir);
}

}  // namespace
