// Load pictures that a bedding pressing only cannot balance: a wall whose
// loads' resultant meets the base outside it, or whose base lifts off
// altogether, is named with its reason and computes nothing; the pictures
// that balance keep their results, and the run says what it left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "frame_text.h"
#include "support/golden.h"
#include "tools/run_rofa/rofa_error.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"
#include "tools/run_rofa/rofa_info_texts.h"
#include "tools/run_rofa/rofa_run.h"
#include "tools/run_rofa/rofa_superpose.h"
#include "tools/run_rofa/rofa_view_files.h"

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

// The numbers of the sections of a sectioned view file, in file order:
// each section's header line is followed by its number and name.
std::vector<int> Section_Numbers(const std::string& text) {
  std::vector<int> numbers;
  for (size_t at = text.find("KESTRAVO 200\n"); at != std::string::npos; at = text.find("KESTRAVO 200\n", at + 1))
    numbers.push_back(std::atoi(text.c_str() + at + 13));
  return numbers;
}

size_t Count(const std::string& text, const std::string& word) {
  size_t n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// A picture without a balanced state has no set in the visualiser's files
// and no information text, so that no reader can show its stations' zeros
// as forces; the pictures that balance keep theirs. Without a balanced
// picture there is no file of pictures, and the catalogue names none.
TEST(UnbalancedPicture, OnlyThePicturesThatBalanceHaveSets) {
  rofa::Input input;
  Wall_Input(30560.0, input);
  const std::vector<rofa::Picture_Result> all = rofa::Analyse_Pictures(input);
  ASSERT_EQ(all.size(), 4u);
  const struct {
    std::vector<size_t> pictures;  // indices into all
    std::vector<int> sets;         // the sections of "L2.QTV", none: no file
  } cases[] = {{{0, 1, 2, 3}, {1, 2}}, {{0}, {1}}, {{2, 3}, {}}, {{1, 2}, {2}}};
  for (const auto& c : cases) {
    std::vector<rofa::Picture_Result> results;
    for (size_t k : c.pictures) results.push_back(all[k]);
    SCOPED_TRACE(results.size());
    const std::vector<rofa::View_File> files = rofa::View_Files(input, results, {});
    std::set<std::string> names;
    for (const rofa::View_File& f : files) {
      names.insert(f.name);
      if (f.name == "L2.QTV") {
        EXPECT_EQ(Section_Numbers(f.text), c.sets);
      } else if (f.name == "A1.QTV") {
        EXPECT_EQ(f.text.find("L2.QTV") != std::string::npos, !c.sets.empty()) << f.text;
      }
    }
    EXPECT_EQ(names.count("L2.QTV"), c.sets.empty() ? 0u : 1u);
    std::vector<int> texts;
    for (const rofa::Info_Text& t : rofa::Info_Texts(input, results, {}))
      if (t.type == 2 + rofa::INFO_KEY_OFFSET) texts.push_back(t.number);
    EXPECT_EQ(texts, c.sets);
  }
}

// The wall the main program builds tipped over its toe by its surcharge
// (tests/fixtures/frame/ohne_gleichgewicht.EIN): design combinations 3 and
// 4 have no balanced state. Its bending design is not carried out, and the crack,
// stress and fatigue checks of its code, which judge the steel the design
// places, are not carried out either, each saying whose steel it misses:
// no list prints a station's steel, stress or verdict, the visualiser gets
// no set of any check and no design summary, and the load pictures' file
// holds every picture but 3 and 4.
TEST(UnbalancedPicture, AWallTippedOverItsToeListsNoSteelAndNoCheckOnIt) {
  const fs::path dir = fs::temp_directory_path() / ("rofa_tipped_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string base = (dir / "WAND1").string();
  std::ofstream(base + ".EIN", std::ios::binary) << zktest::fixture("frame", "ohne_gleichgewicht.EIN");
  std::string arg0 = "RUN_ROFA", arg1 = base;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  ASSERT_EQ(rofa::Run(2, argv), rofa::EXIT_UNBALANCED);
  EXPECT_EQ(zktest::read_file(base + ".ERF").rfind("#NO 24 3 ", 0), 0u);

  EXPECT_EQ(Section_Numbers(zktest::read_file(base + "L2.QTV")),
            (std::vector<int>{1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(rofa::Catalogue_Files(zktest::read_file(base + "A1.QTV")), std::vector<std::string>{"L2.QTV"});

  const std::string overview = zktest::read_file(base + "NWUE.OLI");
  EXPECT_NE(overview.find("Geführt und erfüllt: 0, geführt und nicht erfüllt: 0, nicht geführt: 9."),
            std::string::npos)
      << overview;
  EXPECT_EQ(Count(overview, "Biegebemessung: nicht geführt (Lastbilder 3, 4 ohne Gleichgewicht bei nur gedrückter "
                            "Bettung)"),
            1u);
  // The crack width and the quasi-permanent concrete stress, the fatigue of
  // the steel, the concrete and the shear, the concrete and steel stresses.
  EXPECT_EQ(Count(overview, ": nicht geführt (die vorhandene Bewehrung aus Nachweis 41 ist nicht bemessen: Lastbilder 3, "
                            "4 ohne Gleichgewicht bei nur gedrückter Bettung)"),
            7u)
      << overview;
  EXPECT_EQ(overview.find(": erfüllt"), std::string::npos) << overview;

  // Each check's three designed bars say why; no table of stations.
  const std::string design = zktest::read_file(base + "BEMS.OLI");
  EXPECT_EQ(Count(design, "Nicht bemessen: Lastbilder 3, 4 ohne Gleichgewicht"), 3u) << design;
  EXPECT_EQ(Count(design, "Nicht bemessen: die vorhandene Bewehrung aus Nachweis 41 ist nicht bemessen: Lastbilder 3, 4"),
            9u)
      << design;
  EXPECT_EQ(design.find("#SHOWTABLE"), std::string::npos) << design;
  const std::string results = zktest::read_file(base + "_ERG.OLI");
  EXPECT_EQ(Count(results, "Extremwerte nicht berechnet: "), 4u);
  EXPECT_NE(results.find("Lastbild 3: kein Gleichgewicht bei nur gedrückter Bettung"), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
