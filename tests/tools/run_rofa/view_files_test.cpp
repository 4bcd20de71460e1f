// The visualiser's files of an engine run: their text for a small frame,
// what a reader of their layout finds in the example wall's files, and how
// a second or a failed run leaves them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <sstream>

#include "frame_text.h"
#include "support/golden.h"
#include "tools/run_rofa/rofa_run.h"
#include "tools/run_rofa/rofa_view_files.h"

namespace fs = std::filesystem;

namespace {

// ---- a reader of the layout, independent of the writer ----

std::string Quoted(std::istream& in) {
  char c = 0;
  in >> c;
  std::string text;
  if (c != '\xAE') {
    in.setstate(std::ios::failbit);
    return text;
  }
  std::getline(in, text, '\xAF');
  return text;
}

struct View_Node {
  int number = 0, row = 0;
  bool support = false;
  double x = 0, z = 0;
};
struct View_Beam {
  int number = 0, family = 0, sections = 0;
  std::string group;
  double length = 0, bedding = 0;
  double height = 0, width = 0;  // at the first vertex, m
  std::vector<int> vertices;   // two per section
  std::vector<double> t;       // their places along the beam
};
struct View_System {
  std::vector<View_Node> nodes;
  std::vector<View_Beam> beams;  // in file order
  int rows = -1;
};

void Read_Member(std::istream& in, View_System& sys, const std::string& group);

void Read_Members(std::istream& in, View_System& sys, const std::string& group) {
  int count = -1;
  in >> count;
  for (int i = 0; i < count && in; ++i) Read_Member(in, sys, group);
}

void Read_Member(std::istream& in, View_System& sys, const std::string& group) {
  const std::string cls = Quoted(in);
  const int number = std::stoi(Quoted(in));
  if (cls == "ROFA2DNode" || cls == "ROFA2DConstraintNode") {
    View_Node n;
    n.number = number;
    double y = 0, angle = 0;
    int attached = -1;
    unsigned code = 0;
    in >> n.row >> n.x >> y >> n.z >> attached >> code >> angle >> angle >> angle;
    EXPECT_EQ(attached, 0);
    n.support = cls == "ROFA2DConstraintNode";
    if (n.support) {
      double v[6];
      in >> code;
      for (double& x : v) in >> x;
    }
    sys.nodes.push_back(n);
  } else if (cls == "ROFA2DBeamGroup") {
    Read_Members(in, sys, Quoted(in));
  } else if (cls == "ROFA2DBeam") {
    View_Beam b;
    b.number = number;
    b.group = group;
    Quoted(in);
    int from, to;
    unsigned mark, code, flags;
    double v[7];
    in >> from >> to >> mark >> b.family >> code >> flags;
    for (double& x : v) in >> x;
    b.length = v[0];
    b.bedding = v[1];
    in >> b.sections;
    for (int s = 0; s < b.sections && in; ++s) {
      int n = 0;
      in >> n;
      EXPECT_EQ(n, s + 1);
      for (int k = 0; k < 2; ++k) {
        const int vertex = std::stoi(Quoted(in));
        int row, index;
        double x, y, z, t, h, w;
        in >> row >> x >> y >> z >> t >> index >> h >> w;
        if (b.vertices.empty()) b.height = h, b.width = w;
        b.vertices.push_back(vertex);
        b.t.push_back(t);
      }
    }
    sys.beams.push_back(b);
  } else {
    ADD_FAILURE() << "class " << cls;
    in.setstate(std::ios::failbit);
  }
}

View_System Read_System(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  unsigned version = 0;
  in >> word >> version;
  EXPECT_EQ(word, "KESTRAVO");
  EXPECT_EQ(version, 200u);
  EXPECT_EQ(Quoted(in), "ROFA2DView");
  Quoted(in);
  Quoted(in);
  View_System sys;
  Read_Members(in, sys, "");
  in >> sys.rows;
  EXPECT_TRUE(in.good());
  in >> word;
  EXPECT_TRUE(in.eof()) << "after the system: " << word;
  return sys;
}

// One result set: its description and the tokens of each data line.
struct View_Set {
  int number = 0;
  std::string name, data_name;
  std::vector<std::vector<std::string>> lines;
};

// The sections of a sectioned file, each from its header line on.
std::vector<View_Set> Read_Sections(const std::string& text) {
  std::vector<View_Set> sets;
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find("\n\n"), std::string::npos) << "an empty line ends the scan";
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("KESTRAVO", 0) == 0) {
      EXPECT_EQ(line, "KESTRAVO 200");
      std::string head, name;
      std::getline(in, head);
      std::getline(in, name);
      std::istringstream h(head), n(name);
      View_Set set;
      h >> set.number;
      set.name = Quoted(h);
      set.data_name = Quoted(n);
      sets.push_back(set);
      continue;
    }
    if (sets.empty()) {
      ADD_FAILURE() << "data before the first header";
      break;
    }
    std::istringstream l(line);
    std::vector<std::string> tokens;
    for (std::string t; l >> t;) tokens.push_back(t);
    sets.back().lines.push_back(tokens);
  }
  return sets;
}

// The catalogue's layer types (by number) with their files, read from its
// nested lists; anything at the top level is a fault.
std::map<int, std::vector<std::string>> Read_Catalogue(const std::string& text) {
  std::map<int, std::vector<std::string>> types;
  std::istringstream in(text);
  std::string word;
  unsigned version;
  in >> word >> version;
  int kind = 0, number = 0;
  in >> kind >> number;
  EXPECT_EQ(kind, 0) << "the top level holds one nested list";
  Quoted(in);
  Quoted(in);
  while (in >> kind && kind >= 0) {
    in >> number;
    EXPECT_NE(kind, 0);
    Quoted(in);
    for (int sections; in >> sections && sections >= 0;) types[number].push_back(Quoted(in));
  }
  in >> kind;
  EXPECT_EQ(kind, -1) << "end of the file";
  EXPECT_TRUE(in.good());
  return types;
}

// ---- runs ----

class ViewFiles : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("rofa_view_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    base_ = (dir_ / "WAND1").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  int Run_With(const std::string& input) {
    std::ofstream(base_ + ".EIN", std::ios::binary) << input;
    std::string program = "RUN_ROFA", base = base_;
    char* argv[] = {program.data(), base.data(), nullptr};
    return rofa::Run(2, argv);
  }
  std::string File(const std::string& name) { return zktest::read_file(base_ + name); }

  fs::path dir_;
  std::string base_;
};

std::string Example() { return zktest::fixture("frame", "beispiel.EIN"); }

// Two bars: a cantilever post on a bedded slab, held across by a spring;
// the second picture loads the slab alone.
std::string Two_Bars(int pictures = 1) {
  rofa_test::Frame_Loads loads;
  loads.point = {"1 1 'G' 1.0 10.0"};
  loads.uniform = {"1 2 'G' 5.0"};
  if (pictures > 1) loads.uniform.push_back("2 2 'G' 3.0");
  return rofa_test::Engine_Input({{1, 0, -2, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {3, 2, 0, 5000, 0, 0}},
                                 {{1, 1, 2, 30000, 40}, {2, 2, 3, 30000, 40, -1, 20000}}, loads, pictures);
}

TEST(ViewFileText, TwoBarFrameAndTheCategoryFile) {
  rofa::Input input;
  rofa::Parse_Input(Two_Bars(), input);
  const std::vector<rofa::View_File> files = rofa::View_Files(input, rofa::Analyse_Pictures(input));
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].name, "SYST.QTV");
  EXPECT_EQ(files[1].name, "L2.QTV");
  EXPECT_EQ(files[2].name, "A1.QTV");
  EXPECT_GOLDEN_IN("frame", "two_bars_SYST.QTV", files[0].text);
  EXPECT_GOLDEN_IN("frame", "two_bars_L2.QTV", files[1].text);
  EXPECT_GOLDEN_IN("frame", "two_bars_A1.QTV", files[2].text);

  // By hand: the only support across the post is the spring at node 3, so
  // it takes the 10 kN point load (pushing towards -y): +10 kN. The slab's
  // soil pressure carries the 5 kN/m over 2 m: 10 kN over a width of 1 m.
  const std::vector<View_Set> sets = Read_Sections(files[1].text);
  ASSERT_EQ(sets.size(), 1u);
  const auto& rows = sets[0].lines;
  ASSERT_EQ(rows.size(), 80u + 3u);
  EXPECT_NEAR(std::stod(rows[82][3]), 10.0, 1e-4);
  double pressure = 0;  // trapezoids over the 20 sections of the slab
  for (int s = 0; s < 20; ++s)
    pressure += (std::stod(rows[40 + 2 * s][8]) + std::stod(rows[41 + 2 * s][8])) / 2 * 0.1;
  EXPECT_NEAR(pressure, 10.0, 0.05);

  EXPECT_EQ(zktest::read_file(std::string(ZK_SOURCE_DIR) + "/data/program/QTV00080.DEF"),
            "2\n1 SYST.QTV \xAESystem\xAF\n0 A*.QTV\n");
}

TEST_F(ViewFiles, ExampleWallReadsBackAsTheEngineComputedIt) {
  ASSERT_EQ(Run_With(Example()), rofa::EXIT_OK);
  rofa::Input input;
  rofa::Parse_Input(Example(), input);
  const std::vector<rofa::Picture_Result> results = rofa::Analyse_Pictures(input);

  const View_System sys = Read_System(File("SYST.QTV"));
  ASSERT_EQ(sys.nodes.size(), 7u);
  EXPECT_EQ(sys.rows, 7);
  EXPECT_TRUE(sys.nodes[0].support);
  EXPECT_FALSE(sys.nodes[1].support);
  EXPECT_FLOAT_EQ(static_cast<float>(sys.nodes[2].z), -3.6f);
  ASSERT_EQ(sys.beams.size(), 6u);
  std::map<int, const View_Beam*> beams;
  int vertices = 0;
  for (const View_Beam& b : sys.beams) {
    beams[b.number] = &b;
    EXPECT_EQ(b.sections, 20);
    vertices += static_cast<int>(b.vertices.size());
  }
  // The stem (bar 2) and the stiff bar 1 form "Wand"; the toe (bar 3, bedded
  // with 7500 kN/m3), the stiff bars 4, 5 and the heel (bar 6) "Fundament".
  EXPECT_EQ(beams.at(2)->group, "Wand");
  EXPECT_EQ(beams.at(1)->group, "Wand");
  EXPECT_EQ(beams.at(3)->group, "Fundament");
  EXPECT_EQ(beams.at(6)->group, "Fundament");
  EXPECT_EQ(beams.at(3)->family, 3);
  EXPECT_EQ(beams.at(4)->family, 0);
  EXPECT_EQ(beams.at(3)->bedding, 7500);
  EXPECT_EQ(beams.at(2)->bedding, 0);
  // The stem starts 70 cm thick over a metre's width; a stiff bar has the
  // readers' default of 0.1 m.
  EXPECT_FLOAT_EQ(static_cast<float>(beams.at(2)->height), 0.7f);
  EXPECT_FLOAT_EQ(static_cast<float>(beams.at(2)->width), 1.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(beams.at(4)->height), 0.1f);

  const std::map<int, std::vector<std::string>> types = Read_Catalogue(File("A1.QTV"));
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types.at(2), std::vector<std::string>{"L2.QTV"});

  const std::vector<View_Set> sets = Read_Sections(File("L2.QTV"));
  ASSERT_EQ(sets.size(), 2u);
  for (size_t p = 0; p < sets.size(); ++p) {
    const View_Set& set = sets[p];
    EXPECT_EQ(set.number, static_cast<int>(p) + 1);
    EXPECT_EQ(set.name, input.picture_names[p].substr(0, input.picture_names[p].find_last_not_of(' ') + 1));
    EXPECT_EQ(set.data_name, set.name);
    ASSERT_EQ(set.lines.size(), static_cast<size_t>(vertices + sys.rows));
    int at = 0;
    for (const View_Beam& b : sys.beams)
      for (size_t v = 0; v < b.vertices.size(); ++v, ++at) {
        ASSERT_EQ(set.lines[at].size(), 9u) << "number, mask, 7 floats";
        EXPECT_EQ(std::stoi(set.lines[at][0]), b.vertices[v]);
      }
    for (int r = 0; r < sys.rows; ++r) ASSERT_EQ(set.lines[at + r].size(), 6u);

    // Values at stations of the stem (bar 2) and of the base slab (bar 6).
    const rofa::Picture_Result& res = results[p];
    auto bar = [&](int id) -> const rofa::Bar_Result& {
      for (const rofa::Bar_Result& b : res.bars)
        if (b.bar == id) return b;
      throw std::out_of_range("bar");
    };
    auto same = [](const std::string& text, double value) {
      const double v = std::abs(value) < 1e-6 ? 0.0 : static_cast<float>(value);
      EXPECT_NEAR(std::stod(text), v, 1e-6 * std::max(1.0, std::abs(v))) << text;
    };
    int line = 0;
    for (const View_Beam& b : sys.beams) {
      for (size_t v = 0; v < b.vertices.size(); ++v, ++line) {
        if (b.number != 2 && b.number != 6) continue;
        const int station = static_cast<int>(std::lround(b.t[v] / b.length * 20));
        const rofa::Station& st = bar(b.number).stations[static_cast<size_t>(station)];
        const auto& l = set.lines[static_cast<size_t>(line)];
        same(l[5], st.n);
        same(l[6], st.v);
        same(l[7], st.m);
        same(l[8], st.contact ? st.bedding : 0.0);
      }
    }
    // Node 3 is the stem's top (bar 2's end); node 1 holds the frame in y.
    same(set.lines[static_cast<size_t>(at + sys.nodes[2].row)][1], bar(2).stations.back().uz * 1000);
    same(set.lines[static_cast<size_t>(at + sys.nodes[0].row)][3], res.reactions.at(0).fy);
  }
  EXPECT_GT(std::abs(results[0].reactions.at(0).fy), 1.0);
}

TEST_F(ViewFiles, SecondRunReplacesTheSetsAndAFailedRunTouchesNothing) {
  ASSERT_EQ(Run_With(Two_Bars(2)), rofa::EXIT_OK);
  EXPECT_EQ(Read_Sections(File("L2.QTV")).size(), 2u);
  // A catalogue of an earlier run that named a further set.
  std::ofstream(base_ + "D11.QTV") << "KESTRAVO 200\n";
  std::ofstream(base_ + "A1.QTV") << "KESTRAVO 200\n0 1 \xAEN\xAF \xAET\xAF\n1 2 \xAEL\xAF\n1 \xAEL2.QTV\xAF\n-1\n"
                                     "1 11 \xAE" "D\xAF\n0 \xAE" "D11.QTV\xAF\n-1\n-1\n-1\n";
  ASSERT_EQ(Run_With(Two_Bars(1)), rofa::EXIT_OK) << File(".ERF");
  EXPECT_FALSE(fs::exists(base_ + "D11.QTV"));
  EXPECT_EQ(Read_Catalogue(File("A1.QTV")), (std::map<int, std::vector<std::string>>{{2, {"L2.QTV"}}}));
  EXPECT_EQ(Read_Sections(File("L2.QTV")).size(), 1u);

  const std::string system = File("SYST.QTV"), pictures = File("L2.QTV"), catalogue = File("A1.QTV");
  std::string broken = Two_Bars(2);
  broken.replace(broken.find("\nGLOBALS\n"), 9, "\nGLOBALZ\n");
  EXPECT_EQ(Run_With(broken), rofa::EXIT_FAILED);
  EXPECT_EQ(File("SYST.QTV"), system);
  EXPECT_EQ(File("L2.QTV"), pictures);
  EXPECT_EQ(File("A1.QTV"), catalogue);
}

}  // namespace
