// The visualiser's files of an engine run: their text for a small frame,
// what a reader of their layout finds in the example wall's files, and how
// a second or a failed run leaves them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "frame_text.h"
#include "platform/desktop/keyfile.h"
#include "platform/widgets/oli_table.h"
#include "support/design_list.h"
#include "support/example_checks.h"
#include "support/golden.h"
#include "tools/run_rofa/rofa_check_files.h"
#include "tools/run_rofa/rofa_info_texts.h"
#include "tools/run_rofa/rofa_lists.h"
#include "tools/run_rofa/rofa_run.h"
#include "tools/run_rofa/rofa_superpose.h"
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
  std::vector<double> t;       // their places along the beam's chain
  std::vector<int> nodes;      // their index: the node they lie on, or 0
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
        b.nodes.push_back(index);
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

// ---- what a vertex reads of a result set, by its code ----

struct Code_Parts {
  int kind, sub, category;
};

// A code splits into check kind (41 to 44 and 61 to 64 read as 31 to 34,
// and the other foldings), sub-kind and category.
Code_Parts Split(int code) {
  int kind = code / 10000;
  switch (kind) {
    case 41: case 51: case 61: kind = 31; break;
    case 42: case 52: case 62: kind = 32; break;
    case 43: case 63: kind = 33; break;
    case 44: case 64: kind = 34; break;
    case 47: kind = 37; break;
    case 48: kind = 38; break;
    case 49: case 59: case 69: kind = 39; break;
    default: break;
  }
  return {kind, (code / 100) % 100, code % 100};
}

// The floats of a vertex line; -1 where a vertex reads nothing.
int Vertex_Floats(int code) {
  const Code_Parts p = Split(code);
  const int k = p.kind;
  const bool keyed = p.sub == 1 || p.sub == 5;
  switch (p.category) {
    case 2: case 3: case 4: case 5:
      return 7;
    case 7: case 15: case 21:
      if (p.sub == 2) return 29;
      if (p.sub == 3) return k == 123 ? 22 : k == 222 ? 28 : (k == 121 || k == 122 || k == 124 || k == 125) ? 24 : 25;
      if (!keyed) return 16;
      if (k == 1 || k == 9) return 31;
      if (k == 2 || k == 7 || k == 8 || k == 37 || k == 38) return 25;
      if (k == 3) return p.category == 15 ? 25 : 16;
      if (k == 31 || k == 39 || k == 32 || k == 34) return 32;
      // The fatigue's extremes: U_v after the verdict.
      if (k == 33) return p.category == 15 ? 33 : 16;
      return 16;
    case 11:
      if (p.sub == 2) return 19;
      if (p.sub == 3) return k == 122 ? 14 : k == 123 ? 13 : k == 222 ? 17 : (k == 121 || k == 124 || k == 125) ? 16 : 15;
      if (!keyed) return 8;
      switch (k) {
        case 1: case 9: return 23;
        case 2: return 17;
        case 7: case 8: case 37: case 38: return 16;
        case 31: case 39: case 32: case 34: return 24;
        default: return 8;
      }
    default:
      return -1;
  }
}

int Node_Columns(int category) {
  if (category == 2 || category == 3 || category == 4 || category == 11) return 6;
  if (category == 7 || category == 15 || category == 21) return 12;
  return 0;
}

// The availability words of the reinforced-concrete codes by check kind:
// table A for 308 to 323, table B for 324 to 339, and the design codes 340
// to 345 for any kind.
using Words = std::array<unsigned, 16>;
const std::map<int, Words> TABLE_A = {
    {1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0x40, 0x40, 2, 2, 2, 2, 0}},
    {2, {5, 5, 5, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0}},
    {3, {9, 9, 9, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0}},
    {31, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0x40, 0x40, 2, 2, 2, 2, 2}},
    {32, {5, 5, 5, 4, 4, 4, 4, 4, 4, 0x80, 0x100, 0x200, 0x200, 0x80, 0x100, 0x400}},
    {33, {9, 9, 9, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}},
    {34, {0x21, 0x21, 0x21, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0, 0, 0, 0, 0, 0x400}}};
const std::map<int, Words> TABLE_B = {
    {1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0x40, 0x40, 2, 2, 2, 2, 0}},
    {2, {5, 5, 5, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0}},
    {3, {9, 9, 9, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0}},
    {31, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0x40, 0x40, 2, 2, 2, 2, 2}},
    {32, {5, 5, 5, 4, 4, 4, 4, 4, 4, 0x80, 0x100, 0x200, 0x200, 0x80, 0x100, 0x400}},
    {33, {9, 9, 9, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}},
    {34, {0x21, 0x21, 0x21, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0, 0, 0x400}}};
const std::array<unsigned, 6> DESIGN_WORDS = {0x3D, 0x3D, 0x3D, 0x3D, 0x3D, 2};

// The codes of a concrete bar's vertex (family 2) that a mask lets a set of
// this code show, among those its category's lists offer: 340 to 345 for
// the design, 324 to 339 for the extremes, 308 to 323 for the check values.
std::set<int> Enabled_Codes(int code, unsigned mask) {
  const Code_Parts p = Split(code);
  const int floats = Vertex_Floats(code);
  std::set<int> codes;
  auto add = [&](int c, int index, unsigned word) {
    if ((word & mask) && index < floats) codes.insert(c);
  };
  if (p.category == 5)
    for (int c = 340; c <= 345; ++c) add(c, c - 340, DESIGN_WORDS[static_cast<size_t>(c - 340)]);
  const bool extremes = p.category == 7 || p.category == 15 || p.category == 21;
  const auto& table = extremes ? TABLE_B : TABLE_A;
  if ((extremes || p.category == 11) && table.count(p.kind)) {
    const int first = extremes ? 324 : 308, offset = extremes ? 308 : 300;
    for (int c = first; c < first + 16; ++c) add(c, c - offset, table.at(p.kind)[static_cast<size_t>(c - first)]);
  }
  // The fatigue's U_v (353) under a bit of its own, after the verdict.
  if (p.kind == 33 && p.category == 15) add(353, 32, 0x800);
  return codes;
}

// The sets of a sectioned file of one code, each checked as the readers
// take it: a vertex line per beam vertex in system order with its number,
// its mask and the code's float count, then the node table. A fault is a
// test failure.
std::vector<View_Set> Read_Result_Sets(const std::string& text, int code, const View_System& sys) {
  const std::vector<View_Set> sets = Read_Sections(text);
  const int floats = Vertex_Floats(code), columns = Node_Columns(code % 100);
  for (const View_Set& set : sets) {
    EXPECT_EQ(set.name, set.data_name);
    size_t at = 0;
    for (const View_Beam& b : sys.beams)
      for (int vertex : b.vertices) {
        if (at >= set.lines.size()) {
          ADD_FAILURE() << code << ": set " << set.number << " ends early";
          return sets;
        }
        const auto& l = set.lines[at++];
        if (l.size() != static_cast<size_t>(2 + floats)) {
          ADD_FAILURE() << code << " vertex " << vertex << ": " << l.size() - 2 << " floats";
          return sets;
        }
        EXPECT_EQ(std::stoi(l[0]), vertex);
        // A mask bit enables some value of the set, and only on concrete bars.
        const unsigned mask = static_cast<unsigned>(std::stoul(l[1]));
        if (mask) {
          EXPECT_FALSE(Enabled_Codes(code, mask).empty()) << code << " vertex " << vertex;
        }
        if (b.family != 3) {
          EXPECT_EQ(mask, 0u) << "only concrete bars carry check values";
        }
      }
    const size_t rows = columns > 0 ? static_cast<size_t>(sys.rows) : 0;
    EXPECT_EQ(set.lines.size(), at + rows) << code;
    for (size_t r = at; r < set.lines.size(); ++r) EXPECT_EQ(set.lines[r].size(), static_cast<size_t>(columns)) << code;
  }
  return sets;
}

// The token of a vertex line at a station of a beam (20 sections, two
// vertices each): result float `index`.
double At(const View_Set& set, const View_System& sys, int beam, int station, int index) {
  size_t at = 0;
  for (const View_Beam& b : sys.beams) {
    if (b.number == beam) {
      const size_t line = at + (station < 20 ? 2 * static_cast<size_t>(station) : 39);
      return std::stod(set.lines.at(line).at(static_cast<size_t>(2 + index)));
    }
    at += b.vertices.size();
  }
  throw std::out_of_range("beam");
}
unsigned Mask_At(const View_Set& set, const View_System& sys, int beam, int station) {
  size_t at = 0;
  for (const View_Beam& b : sys.beams) {
    if (b.number == beam)
      return static_cast<unsigned>(
          std::stoul(set.lines.at(at + static_cast<size_t>(station < 20 ? 2 * station : 39)).at(1)));
    at += b.vertices.size();
  }
  throw std::out_of_range("beam");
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
  // The system and the load pictures alone: the checks' sets have tests of their own.
  const std::vector<rofa::View_File> files = rofa::View_Files(input, rofa::Analyse_Pictures(input), {});
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].name, "SYST.QTV");
  EXPECT_EQ(files[1].name, "L2.QTV");
  EXPECT_EQ(files[2].name, "A1.QTV");
  EXPECT_GOLDEN_IN("frame", "two_bars_SYST.QTV", files[0].text);
  EXPECT_GOLDEN_IN("frame", "two_bars_L2.QTV", files[1].text);
  EXPECT_GOLDEN_IN("frame", "two_bars_A1.QTV", files[2].text);
  // Each set of the type is one load picture: the headings composed of the
  // type's title and the set's number read "Lastbild 1".
  EXPECT_NE(files[2].text.find("1 2 \xAELastbild\xAF\n"), std::string::npos) << files[2].text;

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
  // Positions count along the chain: each group's first beam from 0, each
  // later one from where the one before it ends (Wand: 1, 2; Fundament: 3 to
  // 6 from the toe to the heel), each over its own length.
  const View_Beam* previous = nullptr;
  for (const View_Beam& b : sys.beams) {
    ASSERT_FALSE(b.t.empty());
    const double start = previous && previous->group == b.group ? previous->t.back() : 0.0;
    EXPECT_NEAR(b.t.front(), start, 1e-6) << "beam " << b.number;
    EXPECT_NEAR(b.t.back() - b.t.front(), b.length, 1e-6) << "beam " << b.number;
    previous = &b;
  }
  EXPECT_NEAR(beams.at(2)->t.front(), 0.3, 1e-6);
  // The vertices on a node carry its number, those between carry 0: the
  // line tables print it as the point's number. From the input's bars:
  // 1 from node 1 to 2, 2 from 2 to 3, 3 from 4 to 5, 4 from 5 to 1, 5 from
  // 1 to 6, 6 from 6 to 7.
  const std::map<int, std::pair<int, int>> ends = {{1, {1, 2}}, {2, {2, 3}}, {3, {4, 5}},
                                                   {4, {5, 1}}, {5, {1, 6}}, {6, {6, 7}}};
  for (const auto& [bar, nodes] : ends) {
    std::vector<int> expected(40, 0);
    expected.front() = nodes.first;
    expected.back() = nodes.second;
    EXPECT_EQ(beams.at(bar)->nodes, expected) << "bar " << bar;
  }
  // Nodes 4 (0, -0.25), 5 (1, -0.3), 1 (1.35, -0.3), 6 (1.7, -0.3), 7 (3.5, -0.25).
  EXPECT_NEAR(beams.at(6)->t.back(), std::hypot(1.0, 0.05) + 0.35 + 0.35 + std::hypot(1.8, 0.05), 1e-6);
  // The stem starts 70 cm thick over a metre's width; a stiff bar has the
  // readers' default of 0.1 m.
  EXPECT_FLOAT_EQ(static_cast<float>(beams.at(2)->height), 0.7f);
  EXPECT_FLOAT_EQ(static_cast<float>(beams.at(2)->width), 1.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(beams.at(4)->height), 0.1f);

  const std::map<int, std::vector<std::string>> types = Read_Catalogue(File("A1.QTV"));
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
        const int station = static_cast<int>(std::lround((b.t[v] - b.t.front()) / b.length * 20));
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
  EXPECT_EQ(Read_Catalogue(File("A1.QTV")),
            (std::map<int, std::vector<std::string>>{
                {2, {"L2.QTV"}}, {5, {"BEMS.QTV"}}, {410507, {"XD410507.QTV"}}, {410511, {"D410511.QTV"}}}));
  EXPECT_EQ(Read_Sections(File("L2.QTV")).size(), 1u);

  const std::string system = File("SYST.QTV"), pictures = File("L2.QTV"), catalogue = File("A1.QTV");
  std::string broken = Two_Bars(2);
  broken.replace(broken.find("\nGLOBALS\n"), 9, "\nGLOBALZ\n");
  EXPECT_EQ(Run_With(broken), rofa::EXIT_FAILED);
  EXPECT_EQ(File("SYST.QTV"), system);
  EXPECT_EQ(File("L2.QTV"), pictures);
  EXPECT_EQ(File("A1.QTV"), catalogue);
}


// Every check type the wall writes: its codes, the float count of its
// vertex lines and the codes its availability bits let the lists show, as
// the readers take them. Only the bending design's types give check values;
// their bits enable exactly the values the engine computes: reinforcement
// of each face, ratio, reinforcement beyond the base, base and bending
// reinforcement of each face.
TEST(CheckSetLayout, EveryCheckTypeAsTheReadersTakeIt) {
  auto range = [](int from, int to, std::set<int> more = {}) {
    for (int c = from; c <= to; ++c) more.insert(c);
    return more;
  };
  // Bending: the reinforcement values (shear under its own bit); crack
  // width: the reinforcement, the minimum for crack control and the
  // verdict (339, 323), not the permissible diameters and spacings (333,
  // 334, 337, 338 and 317, 318, 321, 322) nor w_k (335, 336 and 319, 320),
  // which have bits of their own; fatigue: every value of its extremes of
  // category 15; the range check of DIN 1045 (7.88): the steel in place
  // and the two stress ranges of its extremes of category 15; stresses:
  // steel in place, stresses and the verdict.
  const std::set<int> none;
  const std::set<int> bending_x = range(324, 332), bending_v = range(308, 316);
  const std::set<int> crack_x = range(324, 332, {339}), crack_v = range(308, 316, {323});
  const std::set<int> range_x = range(324, 332), fatigue_x = range(324, 339), stress_x = range(324, 336, {339}), stress_v = range(308, 317, {323});
  struct Case {
    int type, sub, extremes_category, extremes_floats, values_floats;
    std::set<int> extremes, values;
  };
  const Case cases[] = {{1, 1, 7, 31, 0, none, none},           {2, 1, 7, 25, 0, none, none},
                        {3, 1, 15, 25, 0, range_x, none},       {31, 5, 7, 32, 24, bending_x, bending_v},
                        {32, 5, 7, 32, 24, crack_x, crack_v},   {33, 5, 15, 33, 0, fatigue_x, none},
                        {34, 5, 7, 32, 24, stress_x, stress_v}, {41, 5, 7, 32, 24, bending_x, bending_v},
                        {42, 5, 7, 32, 24, crack_x, crack_v},   {43, 5, 15, 33, 0, fatigue_x, none},
                        {44, 5, 7, 32, 24, stress_x, stress_v}, {61, 5, 7, 32, 24, bending_x, bending_v},
                        {62, 5, 7, 32, 24, crack_x, crack_v},   {63, 5, 15, 33, 0, fatigue_x, none},
                        {64, 5, 7, 32, 24, stress_x, stress_v}, {999, 0, 7, 16, 0, none, none}};
  for (const Case& c : cases) {
    const rofa::Check_Layout l = rofa::Check_Set_Layout(c.type);
    EXPECT_EQ(l.extremes.code, c.type * 10000 + c.sub * 100 + c.extremes_category) << c.type;
    EXPECT_EQ(l.extremes.floats, Vertex_Floats(l.extremes.code)) << c.type;
    EXPECT_EQ(l.extremes.floats, c.extremes_floats) << c.type;
    EXPECT_EQ(Enabled_Codes(l.extremes.code, l.extremes.bits), c.extremes) << c.type;
    if (!c.values_floats) {
      EXPECT_EQ(l.values.code, 0) << c.type;
      continue;
    }
    EXPECT_EQ(l.values.code, c.type * 10000 + 500 + 11) << c.type;
    EXPECT_EQ(l.values.floats, Vertex_Floats(l.values.code)) << c.type;
    EXPECT_EQ(l.values.floats, c.values_floats) << c.type;
    EXPECT_EQ(Enabled_Codes(l.values.code, l.values.bits), c.values) << c.type;
  }
  // The design summary: base reinforcement, reinforcement and ratio.
  const rofa::Set_Layout summary = rofa::Design_Summary_Layout();
  EXPECT_EQ(summary.code, 5);
  EXPECT_EQ(summary.floats, Vertex_Floats(5));
  EXPECT_EQ(Enabled_Codes(5, summary.bits), (std::set<int>{340, 341, 342, 343, 344}));
}

// The two-bar frame of `pictures` pictures of `loads`, both bars designed,
// the post under the member lines `post`, then the check section `checks`.
std::string Two_Bars_Designed(const rofa_test::Frame_Loads& loads, int pictures, const std::string& post,
                              const std::string& checks) {
  const std::string frame =
      rofa_test::Engine_Input({{1, 0, -2, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {3, 2, 0, 5000, 0, 0}},
                              {{1, 1, 2, 30000, 40}, {2, 2, 3, 30000, 40, -1, 20000}}, loads, pictures);
  std::string text = frame.substr(0, frame.find("\nBEAMBEM_PROPS"));
  text += "\nBEAMBEM_PROPS\n2\n1 1 2 2 1 0 0.000000 0.000000 2.000000\n" + post +
          "2 2 3 2 1 0 0.000000 0.000000 2.000000\n" + rofa_test::Member_Lines(1);
  const std::string rest = frame.substr(frame.find("\nNACHWEISPUNKTE"));
  return text + rest.substr(0, rest.find("\n#NACHWEISE")) + "\n#NACHWEISE\n" + checks;
}

// The two-bar frame designed (the post with base reinforcement), a design
// check of two combinations (the second accidental) and a crack-width
// check of one; `max_ratio` is the post's largest reinforcement ratio.
std::string Two_Bars_Checked(double max_ratio = 0) {
  rofa_test::Frame_Loads loads;
  loads.point = {"1 1 'G' 1.0 10.0", "3 1 'G' 1.5 -4.0"};
  loads.uniform = {"1 2 'G' 5.0", "2 2 'G' 3.0"};
  return Two_Bars_Designed(
      loads, 3, rofa_test::Member_Lines(1, 2.0, 1.0, max_ratio),
      " 41 41 0 0 2 'Bemessung' 1 /\n /\n 0 0 0 0 0 0 0 0 0 0 /\n1 0 0 'standard' /\n2 /\n"
      "    1 0 1 'Kombination 1/1' /\n        1 1.000000 1.000000 /\n"
      "    2 256 1 'Kombination 1/2' /\n        2 1.000000 1.000000 /\n"
      "    1 2 /\n    2 2 /\n"
      " 42 42 0 0 2 'Rissbreite' 1 /\n /\n 0 0 0 0 0 0 0 0 0 0 /\n2 0 0 'selten' /\n1 /\n"
      "    3 0 1 'Kombination 2/1' /\n        3 1.000000 1.000000 /\n"
      "    1 2 /\n    2 2 /\n 0 /\n");
}

TEST(CheckFileText, TwoBarFrameWithADesignAndACrackWidthCheck) {
  rofa::Input input;
  rofa::Parse_Input(Two_Bars_Checked(), input);
  const std::vector<rofa::Picture_Result> results = rofa::Analyse_Pictures(input);
  const std::vector<rofa::View_File> files = rofa::View_Files(input, results, rofa::Superpose_Checks(input, results));
  std::map<std::string, std::string> by_name;
  for (const rofa::View_File& f : files) by_name[f.name] = f.text;
  ASSERT_EQ(files.back().name, "A1.QTV");
  ASSERT_EQ(by_name.size(), 8u) << "system, pictures, summary, two extremes, two check values, catalogue";
  for (const char* name : {"XD410507.QTV", "D410511.QTV", "XD420507.QTV", "D420511.QTV", "BEMS.QTV", "A1.QTV"})
    EXPECT_GOLDEN_IN("frame", std::string("two_bars_checks_") + name, by_name[name]);

  const View_System sys = Read_System(by_name["SYST.QTV"]);
  const std::map<int, std::vector<std::string>> types = Read_Catalogue(by_name["A1.QTV"]);
  EXPECT_EQ(types, (std::map<int, std::vector<std::string>>{{2, {"L2.QTV"}},
                                                            {5, {"BEMS.QTV"}},
                                                            {410507, {"XD410507.QTV"}},
                                                            {410511, {"D410511.QTV"}},
                                                            {420507, {"XD420507.QTV"}},
                                                            {420511, {"D420511.QTV"}}}));
  for (const auto& [code, names] : types) {
    const std::vector<View_Set> sets = Read_Result_Sets(by_name[names[0]], code, sys);
    ASSERT_EQ(sets.size(), code == 2 ? 3u : 1u) << code;
  }
  const View_Set extremes = Read_Result_Sets(by_name["XD410507.QTV"], 410507, sys)[0];
  EXPECT_EQ(extremes.number, 1);
  EXPECT_EQ(extremes.name, "Bemessung: ständige und vorübergehende Bemessungssituation");
  // At the post's foot (bar 1, station 20, at the slab) picture 1 bends the
  // post with 10 kN at 1 m from its top; picture 2 loads the slab alone.
  // M there ranges between the two pictures' moments; about 0.7 cm2 carry
  // 10 kNm at d = 35 cm, so the base reinforcement of 2 cm2 of face o
  // stands where face o is stretched, and the bending design elsewhere.
  const std::vector<View_Set> pictures = Read_Sections(by_name["L2.QTV"]);
  const double m1 = At(pictures[0], sys, 1, 20, 5), m2 = At(pictures[1], sys, 1, 20, 5);
  EXPECT_FLOAT_EQ(static_cast<float>(At(extremes, sys, 1, 20, 5)), static_cast<float>(std::min(m1, m2)));
  EXPECT_FLOAT_EQ(static_cast<float>(At(extremes, sys, 1, 20, 13)), static_cast<float>(std::max(m1, m2)));
  EXPECT_EQ(Mask_At(extremes, sys, 1, 20), 1u);  // the member lines switch the shear design off
  EXPECT_GE(At(extremes, sys, 1, 20, 16), 2.0);
  EXPECT_FLOAT_EQ(static_cast<float>(At(extremes, sys, 1, 20, 21)), 2.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(At(extremes, sys, 1, 20, 16)),
                  static_cast<float>(std::max(2.0, At(extremes, sys, 1, 20, 23))));
}

// A station of the crack check where a stretched face has no steel (the
// group's flag set by hand at the post's foot): both sets show the check
// not met there under the verdict's bit alone, and no value; the other
// stations keep theirs.
// The two-bar frame's checks superposed: the design check, then the crack
// check.
struct Two_Bars_Superposed {
  rofa::Input input;
  std::vector<rofa::Picture_Result> results;
  std::vector<rofa::Check_Result> checks;
  Two_Bars_Superposed() {
    rofa::Parse_Input(Two_Bars_Checked(), input);
    results = rofa::Analyse_Pictures(input);
    checks = rofa::Superpose_Checks(input, results);
  }
};

TEST(CheckFileText, AStationWithoutACrackedStateShowsTheCheckNotMetAndNoValue) {
  Two_Bars_Superposed frame;
  const rofa::Input& input = frame.input;
  const std::vector<rofa::Picture_Result>& results = frame.results;
  std::vector<rofa::Check_Result>& checks = frame.checks;
  ASSERT_EQ(checks.size(), 2u);
  rofa::Check_Result& crack = checks[1];
  ASSERT_EQ(crack.role, rofa::ROLE_CRACK);
  ASSERT_EQ(crack.groups.size(), 1u);
  ASSERT_EQ(input.bars.at(0).id, 1);
  int& flags = crack.groups[0].flags.at(0).at(20);
  ASSERT_TRUE(flags & rofa::DESIGN_DONE);
  flags |= rofa::CHECK_NOT_SOLVED;
  std::map<std::string, std::string> by_name;
  for (const rofa::View_File& f : rofa::View_Files(input, results, checks)) by_name[f.name] = f.text;
  const View_System sys = Read_System(by_name["SYST.QTV"]);
  for (int code : {420507, 420511}) {
    const int first = code % 100 == 11 ? 8 : 16;
    const std::string name = (first == 8 ? "D" : "XD") + std::to_string(code) + ".QTV";
    const View_Set set = Read_Result_Sets(by_name[name], code, sys).at(0);
    EXPECT_EQ(Mask_At(set, sys, 1, 20), 0x400u) << code;
    for (int k = first; k < first + 15; ++k) EXPECT_EQ(At(set, sys, 1, 20, k), 0.0) << code << " " << k;
    EXPECT_EQ(At(set, sys, 1, 20, first + 15), 3.0) << code;
    EXPECT_EQ(Mask_At(set, sys, 1, 19), 0x604u) << code << ": met, crack widths calculated directly";
    EXPECT_EQ(At(set, sys, 1, 19, first + 15), 1.0) << code;
  }
}

// A face whose minimum against restraint has no room beside the other
// face's steel (set by hand at the post's foot: 23.67 cm2 needed, none
// left): the crack table's "As erf" shows that requirement, as the verdict
// names it, not the 0.00 cm2 the check could place there.
TEST(CheckFileText, TheCrackTableShowsAMinimumWithoutRoomAsRequired) {
  Two_Bars_Superposed frame;
  ASSERT_EQ(frame.checks.size(), 2u);
  rofa::Check_Result& crack = frame.checks[1];
  ASSERT_EQ(crack.role, rofa::ROLE_CRACK);
  ASSERT_EQ(crack.bars.at(0), 1);
  rofa::Station_Extremes& foot = crack.stations.at(0).at(20);
  ASSERT_TRUE(foot.computed);
  foot.design_flags |= rofa::CHECK_CRACK_LIMIT | rofa::CHECK_CRACK_LIMIT_U;
  foot.vmax[rofa::W_MIN_U] = 23.67;
  foot.vmax[rofa::W_AS_U] = 0.0;
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  const std::vector<std::string> notes;
  ASSERT_TRUE(rofa::Write_Design_List(f, {frame.input, frame.results, frame.checks, notes}));
  std::rewind(f);
  std::string list;
  for (int ch; (ch = std::fgetc(f)) != EOF;) list += static_cast<char>(ch);
  std::fclose(f);
  const size_t headline = list.find("A\xCE\\s,min\xCEr = 23.67 cm");
  ASSERT_NE(headline, std::string::npos);
  EXPECT_NE(list.find("> 0.00 cm", headline), std::string::npos);
  EXPECT_NE(list.find("(Stab 1, x = 2.000 m, unten)", headline), std::string::npos);
  const std::vector<std::vector<std::string>> tables = zktest::designListTables(list, "Nachweis 42 ", 1);
  ASSERT_FALSE(tables.empty());
  // x, As vorh o, As erf o, wk o, As vorh u, As erf u, wk u, min sigma_c,
  // the note.
  std::istringstream row(tables.back().at(20));
  std::vector<std::string> cells;
  for (std::string cell; row >> cell;) cells.push_back(cell);
  ASSERT_EQ(cells.size(), 10u) << tables.back().at(20);
  EXPECT_EQ(cells[5], "23.67") << tables.back().at(20);
  EXPECT_EQ(cells[8] + " " + cells[9], "nicht einzuhalten");
}

// A check of two groups, each of one combination: the first loads the slab
// alone and leaves the post free of section forces, the second pushes the
// post with 100 kN at 1 m above its foot (100 kNm there). Each group's set
// judges the post's foot by its own combination: the first reads met with
// its values, the second not met.
// Crack width (direct, w_k 0.3 mm): the post's largest reinforcement is 0.1
// per cent of 100 x 40 cm, 4 cm2. With it (d = 35 cm, Es / Ecm = 200000 /
// 29962 = 6.68) x = 4.06 cm, z = d - x / 3 = 33.65 cm, sigma_s = 0.1 /
// (0.3365 x 4e-4) = 743 N/mm2; h_eff = min(2.5 x 5, (40 - 4.06) / 3) =
// 11.98 cm, rho = 0.00334, fctm = 2.21; eps_sm - eps_cm = (743 - 0.4 x 2.21
// / 0.00334 x 1.022) / 200000 = 2.36e-3, s_r = 16 / (3.6 x 0.00334) = 1331
// mm: w_k = 3.1 mm, so no steel up to the largest holds the limit.
// Stresses: the post has no steel in place, so the second group stretches
// a face without steel: the verdict alone.
TEST(CheckFileText, EachGroupsSetJudgesByItsOwnCombinations) {
  constexpr unsigned CRACK = 4, STRESS = 0x20, WIDTHS = 0x200, VERDICT = 0x400;
  struct Case {
    int type;
    double max_ratio;         // the post's, per cent (0: the default)
    unsigned met, not_met;    // the masks at the post's foot
  };
  for (const Case& c : {Case{42, 0.1, CRACK | WIDTHS | VERDICT, CRACK | WIDTHS | VERDICT},
                        Case{44, 0, STRESS | VERDICT, VERDICT}}) {
    rofa_test::Frame_Loads loads;
    loads.uniform = {"1 2 'G' 3.0"};
    loads.point = {"2 1 'G' 1.0 100.0"};
    const std::string type = std::to_string(c.type);
    const std::string input_text = Two_Bars_Designed(
        loads, 2, rofa_test::Member_Lines(1, 0, 0, c.max_ratio),
        " " + type + " " + type + " 0 0 2 'Nachweis' 2 /\n /\n 0 0 0 0 0 0 0 0 0 0 /\n"
        "1 0 0 'Platte' /\n1 /\n    1 0 1 'Kombination 1' /\n        1 1.000000 1.000000 /\n"
        "2 0 0 'Wand' /\n1 /\n    2 0 1 'Kombination 2' /\n        2 1.000000 1.000000 /\n"
        "    1 2 /\n    2 2 /\n 0 /\n");
    rofa::Input input;
    rofa::Parse_Input(input_text, input);
    const std::vector<rofa::Picture_Result> results = rofa::Analyse_Pictures(input);
    std::map<std::string, std::string> by_name;
    for (const rofa::View_File& f : rofa::View_Files(input, results, rofa::Superpose_Checks(input, results)))
      by_name[f.name] = f.text;
    const View_System sys = Read_System(by_name["SYST.QTV"]);
    for (int category : {7, 11}) {
      const int code = c.type * 10000 + 500 + category, first = category == 11 ? 8 : 16;
      const std::string name = (category == 11 ? "D" : "XD") + std::to_string(code) + ".QTV";
      const std::vector<View_Set> sets = Read_Result_Sets(by_name[name], code, sys);
      ASSERT_EQ(sets.size(), 2u) << name;
      EXPECT_EQ(Mask_At(sets[0], sys, 1, 20), c.met) << name;
      EXPECT_EQ(At(sets[0], sys, 1, 20, first + 15), 1.0) << name;
      EXPECT_EQ(Mask_At(sets[1], sys, 1, 20), c.not_met) << name;
      EXPECT_EQ(At(sets[1], sys, 1, 20, first + 15), 3.0) << name;
      if (c.type == 42) {
        EXPECT_GT(std::max(At(sets[1], sys, 1, 20, first + 11), At(sets[1], sys, 1, 20, first + 12)), 0.3) << name;
        // No steel up to the largest holds the limit: the station shows the
        // largest steel the rules allow, the steel to place, 4 cm2 for both
        // faces together (none in place before), all of it added.
        for (int face = 0; face < 2; ++face) {
          EXPECT_EQ(At(sets[1], sys, 1, 20, first + 5 + face), 0.0) << name;
          EXPECT_NEAR(At(sets[1], sys, 1, 20, first + face), At(sets[1], sys, 1, 20, first + 3 + face), 1e-5) << name;
        }
        EXPECT_NEAR(At(sets[1], sys, 1, 20, first) + At(sets[1], sys, 1, 20, first + 1), 4.0, 1e-5) << name;
      } else {
        for (int k = first; k < first + 15; ++k) EXPECT_EQ(At(sets[1], sys, 1, 20, k), 0.0) << name << " " << k;
      }
    }
  }
}

// A crack check by the code's limits where the post's bars are of poor
// bond: the tables do not hold for them, so the engine calculates their w_k
// directly, and the sets carry the same w_k under its bit (0x200), and no
// permissible diameter, as a check by direct calculation does; the slab's
// ribbed bars keep the tables (no w_k bit).
TEST(CheckFileText, PoorBondUnderTheTablesShowsTheDirectCrackWidth) {
  const auto crack_set = [](int method) {
    std::string text = Two_Bars_Checked();
    const std::string method_line = "'Rissbreite' 1 /\n /\n 0 ";
    text.replace(text.find(method_line), method_line.size(),
                 "'Rissbreite' 1 /\n /\n " + std::to_string(method) + " ");
    // The post's member lines come first; their 47th int is the Eurocode's bond.
    size_t at = text.find("   70 116\n") + 10;
    for (int k = 0; k < 46; ++k) at = text.find(' ', at + 1);
    text[at + 1] = '1';
    rofa::Input input;
    rofa::Parse_Input(text, input);
    const std::vector<rofa::Picture_Result> results = rofa::Analyse_Pictures(input);
    std::map<std::string, std::string> by_name;
    for (const rofa::View_File& f : rofa::View_Files(input, results, rofa::Superpose_Checks(input, results)))
      by_name[f.name] = f.text;
    const View_System sys = Read_System(by_name["SYST.QTV"]);
    return std::make_pair(sys, Read_Result_Sets(by_name["D420511.QTV"], 420511, sys).at(0));
  };
  const auto [sys, tables] = crack_set(1);
  const auto [sys_direct, direct] = crack_set(4);
  for (int station = 0; station <= 20; ++station) {
    EXPECT_EQ(Mask_At(tables, sys, 1, station) & 0x380u, 0x200u) << station;
    for (int k : {8 + 11, 8 + 12})
      EXPECT_EQ(At(tables, sys, 1, station, k), At(direct, sys_direct, 1, station, k)) << station << " " << k;
  }
  EXPECT_EQ(Mask_At(tables, sys, 2, 0) & 0x200u, 0u) << "slab: by the tables";
}

// Where the post's design needs more than its largest reinforcement (0.01
// per cent of 100 x 40 cm: 0.4 cm2, while about 0.7 cm2 carry the 10 kNm at
// its foot) the bending design is not computed: its bits stay clear in the
// bending check's files and its values are not written; the other results
// stand. The design summary keeps the station's steel to place: the base
// reinforcement (2.0 cm2 at face o, 1.0 at face u). The crack check's
// minimum against restraint at face u (bending restraint induced inside:
// 0.4 x k x fctm x A_ct / sigma_s with k = 0.8 - (40 - 30) / 50 x 0.3 =
// 0.74, fctm = 2.2104, A_ct = 100 x 40 / 2 = 2000 cm2, sigma_s = sqrt(0.3 x
// 3.48e6 / (16 x 2.9 / 2.2104)) = 223.01 N/mm2: 5.8677 cm2) does not fit
// within the largest reinforcement of both faces, which the base steel
// already exceeds: the face keeps its 1.0 cm2, the ratio (2.0 + 1.0) /
// 4000 = 0.075 %; its mark (the last float) is 1, the bending design that
// fails, as the design list names it first.
TEST(CheckFileText, ADesignBeyondTheLargestReinforcementIsNotShown) {
  rofa::Input input;
  rofa::Parse_Input(Two_Bars_Checked(0.01), input);
  const std::vector<rofa::Picture_Result> results = rofa::Analyse_Pictures(input);
  std::map<std::string, std::string> by_name;
  for (const rofa::View_File& f : rofa::View_Files(input, results, rofa::Superpose_Checks(input, results)))
    by_name[f.name] = f.text;
  const View_System sys = Read_System(by_name["SYST.QTV"]);
  const View_Set extremes = Read_Result_Sets(by_name["XD410507.QTV"], 410507, sys).at(0);
  const View_Set values = Read_Result_Sets(by_name["D410511.QTV"], 410511, sys).at(0);
  const View_Set summary = Read_Result_Sets(by_name["BEMS.QTV"], 5, sys).at(0);
  struct Case {
    const View_Set* set;
    int first, count;  // the design's floats
  };
  for (const Case& c : {Case{&extremes, 16, 16}, Case{&values, 8, 16}}) {
    EXPECT_EQ(Mask_At(*c.set, sys, 1, 20), 0u);
    for (int k = c.first; k < c.first + c.count; ++k) EXPECT_EQ(At(*c.set, sys, 1, 20, k), 0.0) << k;
    EXPECT_EQ(Mask_At(*c.set, sys, 1, 0), 1u) << "no moment at the post's top";
    EXPECT_EQ(Mask_At(*c.set, sys, 2, 0), 1u) << "the slab keeps the default ratio";
  }
  // The base reinforcement stays, beside the marks of every check that
  // fails within the largest reinforcement of 0.01 % (0.40 cm2 of the
  // 4000 cm2): the bending design (1), the crack limit (2) and both faces'
  // 2.0 + 1.0 cm2 together (5).
  EXPECT_EQ(Mask_At(summary, sys, 1, 20), 0x101u);
  EXPECT_EQ(Mask_At(summary, sys, 2, 0), 0x101u);
  const double steel[] = {2.0, 1.0, 2.0, 1.0, 0.075, 0, 125};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(At(summary, sys, 1, 20, k), steel[k], 5e-5) << k;
  EXPECT_EQ(At(extremes, sys, 1, 20, 13), 10.0);
  EXPECT_EQ(At(values, sys, 1, 20, 5), 10.0) << "the combination governing the group's design elsewhere";
}

// The example wall's sets against its lists and its load pictures; and
// with three further checks (crack width, fatigue, stress) of copies of its
// combinations, whose sets carry extremes only.
std::string Example_With_More_Checks(double crack_factor = 1, double stress_factor = 1) {
  return zktest::example_with_more_checks(Example(), crack_factor, stress_factor);
}

// A fatigue check with two groups of one combination each (pictures 5 and
// 6, the example's own two load pictures again): no group has a second
// state, so the check is not carried out and its sets carry no figure of it
// at any station (bits clear: no range of 0.000, no concrete utilisation of
// the one state, no verdict), under Eurocode 2 as under DIN 1045 (7.88)'s
// range check; the steel to place names the check as not carried out (9,
// beside the crack check's 6 under DIN 1045 (7.88)).
TEST_F(ViewFiles, AFatigueCheckOfGroupsOfOneCombinationWritesNoFigureOfIt) {
  const struct {
    const char* code;
    int type, set;  // the check's type and its extremes' code
    const char* note;
  } cases[] = {{"DIN 1045 (7.88)", 3, 30115, "NW 6,9"}, {"DIN EN 1992-1-1", 43, 430515, "NW 9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    std::string input = Example_With_More_Checks();
    if (c.type == 3) input = zktest::example_under_din1045(input);
    const std::string split = zktest::example_with_one_combination_fatigue(input, c.type);
    ASSERT_NE(split, input);
    input = split;
    ASSERT_EQ(Run_With(input), rofa::EXIT_OK) << File(".ERF");
    const View_System sys = Read_System(File("SYST.QTV"));
    const std::vector<View_Set> sets = Read_Result_Sets(File("XD" + std::to_string(c.set) + ".QTV"), c.set, sys);
    ASSERT_EQ(sets.size(), 2u);
    for (const View_Set& set : sets)
      for (int bar : {2, 3, 6})
        for (int s = 0; s <= 20; ++s) EXPECT_EQ(Mask_At(set, sys, bar, s), 0u) << bar << " " << s;
    const std::map<int, std::vector<zktest::PlacedRow>> placed = zktest::steelToPlace(File("BEMS.OLI"));
    ASSERT_FALSE(placed.at(2).empty());
    for (const zktest::PlacedRow& row : placed.at(2)) EXPECT_EQ(row.note, c.note) << row.v[0];
  }
}

// The table rows under "Stab N" headings of the part of a list from `from`
// to `to`: per bar the rows of numbers with `columns` values.
std::map<int, std::vector<std::vector<double>>> List_Rows(const std::string& list, const std::string& from,
                                                          const std::string& to, size_t columns) {
  std::map<int, std::vector<std::vector<double>>> rows;
  const size_t begin = list.find(from);
  std::istringstream in(list.substr(begin, list.find(to, begin) - begin));
  std::string line;
  int bar = 0;
  while (std::getline(in, line)) {
    if (const size_t at = line.find("Stab "); at != std::string::npos && line.find("(L =") != std::string::npos) {
      bar = std::stoi(line.substr(at + 5));
      continue;
    }
    std::istringstream l(line);
    std::vector<double> values;
    for (double v; l >> v;) values.push_back(v);
    if (l.eof() && values.size() == columns && bar) rows[bar].push_back(values);
  }
  return rows;
}

TEST_F(ViewFiles, ExampleWallSetsAgreeWithItsListsAndPictures) {
  ASSERT_EQ(Run_With(Example_With_More_Checks()), rofa::EXIT_OK) << File(".ERF");
  const View_System sys = Read_System(File("SYST.QTV"));
  const std::map<int, std::vector<std::string>> types = Read_Catalogue(File("A1.QTV"));
  EXPECT_EQ(types, (std::map<int, std::vector<std::string>>{{2, {"L2.QTV"}},
                                                            {5, {"BEMS.QTV"}},
                                                            {410507, {"XD410507.QTV"}},
                                                            {410511, {"D410511.QTV"}},
                                                            {420507, {"XD420507.QTV"}},
                                                            {420511, {"D420511.QTV"}},
                                                            {430515, {"XD430515.QTV"}},
                                                            {440507, {"XD440507.QTV"}},
                                                            {440511, {"D440511.QTV"}}}));
  std::map<int, std::vector<View_Set>> sets;
  for (const auto& [code, names] : types) {
    sets[code] = Read_Result_Sets(File(names[0]), code, sys);
    ASSERT_EQ(sets[code].size(), code == 2 ? 8u : 1u) << code;
  }
  const View_Set& extremes = sets[410507][0];
  const View_Set& values = sets[410511][0];
  const View_Set& summary = sets[5][0];
  const View_Set& crack = sets[420511][0];

  // The design check's extremes of N, V and M as the result list prints them.
  const auto erg = List_Rows(File("_ERG.OLI"), "Nachweis 41 ", "Nachweis 42 ", 9);
  ASSERT_EQ(erg.size(), 3u);
  for (const auto& [bar, rows] : erg) {
    ASSERT_EQ(rows.size(), 21u) << bar;
    for (int s = 0; s <= 20; ++s) {
      const auto& r = rows[static_cast<size_t>(s)];
      const std::pair<int, int> columns[] = {{3, 1}, {11, 2}, {4, 3}, {12, 4}, {5, 5}, {13, 7}};
      for (const auto& [index, column] : columns)
        EXPECT_NEAR(At(extremes, sys, bar, s, index), r[static_cast<size_t>(column)], 0.0051) << bar << " " << s;
      EXPECT_EQ(Mask_At(extremes, sys, bar, s), 3u);  // bending and shear
    }
  }
  // The largest reinforcement of each designed bar as the design list
  // prints it: the bending design's in the check values; the summary's is
  // the steel to place, the larger of the bending design's and the crack
  // check's (whose reinforcement takes in the steel in place before it; the
  // example has no base reinforcement).
  const std::string bems = File("BEMS.OLI");
  std::map<int, std::pair<double, double>> largest;
  {
    std::istringstream in(bems);
    std::string line;
    int bar = 0;
    while (std::getline(in, line)) {
      if (const size_t at = line.find("Stab "); at != std::string::npos && line.find("(L =") != std::string::npos)
        bar = std::stoi(line.substr(at + 5));
      if (const size_t at = line.find("erforderliche Bewehrung: oben "); at != std::string::npos) {
        const std::string rest = line.substr(at + 30);
        largest[bar] = {std::stod(rest), std::stod(rest.substr(rest.find("unten ") + 6))};
      }
    }
  }
  ASSERT_EQ(largest.size(), 3u);
  for (const auto& [bar, as] : largest) {
    double top = 0, bottom = 0, summary_top = 0, summary_bottom = 0;
    for (int s = 0; s <= 20; ++s) {
      EXPECT_EQ(Mask_At(values, sys, bar, s), 3u);  // bending and shear
      EXPECT_EQ(Mask_At(summary, sys, bar, s), 0x103u);  // and the mark of a failing check
      // The wall passes without shear reinforcement: a_sw 0, V_Ed within
      // V_Rd,c (range 1), as the design list says.
      EXPECT_EQ(At(values, sys, bar, s, 8 + 11), 0.0);
      EXPECT_LE(At(values, sys, bar, s, 8 + 12), At(values, sys, bar, s, 8 + 13));
      EXPECT_EQ(At(values, sys, bar, s, 8 + 15), 1.0);
      top = std::max(top, At(values, sys, bar, s, 15));
      bottom = std::max(bottom, At(values, sys, bar, s, 16));
      EXPECT_NEAR(At(summary, sys, bar, s, 2), std::max(At(values, sys, bar, s, 15), At(crack, sys, bar, s, 8)), 1e-4)
          << bar << " " << s;
      EXPECT_NEAR(At(summary, sys, bar, s, 3), std::max(At(values, sys, bar, s, 16), At(crack, sys, bar, s, 9)), 1e-4)
          << bar << " " << s;
      summary_top = std::max(summary_top, At(summary, sys, bar, s, 2));
      summary_bottom = std::max(summary_bottom, At(summary, sys, bar, s, 3));
    }
    EXPECT_NEAR(top, as.first, 0.0051) << bar;
    EXPECT_NEAR(bottom, as.second, 0.0051) << bar;
    EXPECT_GE(summary_top, as.first - 0.0051) << bar;
    EXPECT_GE(summary_bottom, as.second - 0.0051) << bar;
  }
  EXPECT_GT(largest.at(2).first + largest.at(2).second, 1.0);
  // The deflection's extremes: each combination is its load picture with
  // the factor 1, so over the two combinations they are the smaller and
  // the larger of the two pictures' deflections, at every vertex.
  const std::vector<View_Set>& pictures = sets[2];
  double widest = 0;
  for (size_t line = 0; line < extremes.lines.size() - static_cast<size_t>(sys.rows); ++line) {
    const double w1 = std::stod(pictures[0].lines[line][3]), w2 = std::stod(pictures[1].lines[line][3]);
    EXPECT_EQ(std::stod(extremes.lines[line][2 + 1]), std::min(w1, w2)) << line;
    EXPECT_EQ(std::stod(extremes.lines[line][2 + 9]), std::max(w1, w2)) << line;
    widest = std::max(widest, std::abs(w1));
  }
  EXPECT_GT(widest, 1.0) << "mm at the stem's top";
  // The stem's characteristic number at its foot (station 0), where it is
  // most compressed: its length times the root of the compression over the
  // bending stiffness of the 70 cm thick, 1 m wide section there.
  rofa::Input input;
  rofa::Parse_Input(Example(), input);
  const rofa::Bar& stem = *input.bar(2);
  const double ei = stem.elastic * 1000 * 1.0 * std::pow(stem.thickness[0] / 100, 3) / 12;  // kNm2
  const double n_min = At(extremes, sys, 2, 0, 3);
  ASSERT_LT(n_min, -10.0);
  EXPECT_NEAR(At(extremes, sys, 2, 0, 15), 3.0 * std::sqrt(-n_min / ei), 1e-6);
  EXPECT_NEAR(At(extremes, sys, 2, 0, 7), 3.0 * std::sqrt(-At(extremes, sys, 2, 0, 11) / ei), 1e-6);
  // Crack width, fatigue and stresses: their combinations copy the design
  // check's, so are their extremes of the section forces (their own values
  // follow them, see below).
  for (int code : {420507, 430515, 440507}) {
    const View_Set& set = sets[code][0];
    for (size_t line = 0; line < set.lines.size(); ++line) {
      if (line < extremes.lines.size() - static_cast<size_t>(sys.rows)) {
        for (size_t k = 2; k < 2 + 16; ++k) EXPECT_EQ(set.lines[line][k], extremes.lines[line][k]) << code << " " << line;
      } else {
        EXPECT_EQ(set.lines[line], extremes.lines[line]) << code << " node row";
      }
    }
  }
}

// The rows of the bar tables of the design list under "Stab N (L ="
// headings between `from` and `to`: per bar and row the numbers the row
// begins with (a row whose values are blank has its station alone). A
// table's block holds its legend, layout, column places and two head lines
// before its rows.
std::map<int, std::vector<std::vector<double>>> Leading_Numbers(const std::string& list, const std::string& from,
                                                                const std::string& to) {
  std::map<int, std::vector<std::vector<double>>> rows;
  const size_t begin = list.find(from);
  std::istringstream in(list.substr(begin, list.find(to, begin + 1) - begin));
  std::string line;
  int bar = 0, table_line = -1;
  while (std::getline(in, line)) {
    if (const size_t at = line.find("Stab "); at != std::string::npos && line.find("(L =") != std::string::npos) {
      bar = std::stoi(line.substr(at + 5));
      continue;
    }
    if (line.rfind("#SHOWTABLE", 0) == 0) table_line = 0;
    else if (line.rfind("#END_OF_TEXT", 0) == 0) table_line = -1;
    else if (table_line >= 0 && ++table_line > 5 && bar) {
      std::istringstream l(line);
      std::vector<double> values;
      for (double v; l >> v;) values.push_back(v);
      rows[bar].push_back(values);
    }
  }
  return rows;
}

// The crack, fatigue and stress values of the example's further checks
// where the visualiser reads them, each the figure the design list of the
// same run prints in its column (rounded as printed); a station the list
// leaves blank has no values in the sets (bit clear). The engine's figures
// themselves are checked by hand in the section checks' tests.
TEST_F(ViewFiles, CrackFatigueAndStressValuesStandWhereTheDesignListPrintsThem) {
  // The crack check's combinations take their pictures three times, so
  // that the stem's foot cracks and w_k is more than 0.
  ASSERT_EQ(Run_With(Example_With_More_Checks(3)), rofa::EXIT_OK) << File(".ERF");
  const View_System sys = Read_System(File("SYST.QTV"));
  const std::string bems = File("BEMS.OLI");
  struct Case {
    const char* check;   // the check's heading in the design list
    const char* next;    // the heading after its part
    int code;            // the result set
    unsigned bit;        // its availability bit
    int index;           // the float of a vertex line
    size_t column;       // the list's column (0: the station)
    double half_unit;    // half the list's last printed digit
    const char* what;
    bool zero = false;   // 0 everywhere: face o, which the earth pressure never stretches
  };
  const Case cases[] = {
      {"Nachweis 42 ", "Nachweis 43 ", 420511, 0x604, 8 + 11, 3, 0.0005, "wk o", true},
      {"Nachweis 42 ", "Nachweis 43 ", 420511, 0x604, 8 + 12, 6, 0.0005, "wk u"},
      {"Nachweis 42 ", "Nachweis 43 ", 420511, 0x604, 8 + 5, 1, 0.005, "As in place o"},
      {"Nachweis 42 ", "Nachweis 43 ", 420511, 0x604, 8 + 6, 4, 0.005, "As in place u"},
      {"Nachweis 42 ", "Nachweis 43 ", 420507, 0x604, 16 + 11, 3, 0.0005, "max wk o", true},
      {"Nachweis 42 ", "Nachweis 43 ", 420507, 0x604, 16 + 12, 6, 0.0005, "max wk u"},
      // The fatigue's U_v (without stirrups: its concrete's shear) after
      // the verdict, under a bit of its own.
      {"Nachweis 43 ", "Nachweis 44 ", 430515, 0xC08, 16 + 7, 1, 0.05, "steel stress range o"},
      {"Nachweis 43 ", "Nachweis 44 ", 430515, 0xC08, 16 + 8, 2, 0.05, "steel stress range u"},
      {"Nachweis 43 ", "Nachweis 44 ", 430515, 0xC08, 16 + 9, 3, 0.005, "Uc"},
      {"Nachweis 43 ", "Nachweis 44 ", 430515, 0xC08, 16 + 16, 4, 0.005, "Uv"},
      {"Nachweis 44 ", "Zu verlegende Bewehrung", 440511, 0x420, 8 + 9, 1, 0.005, "min sigma c"},
      {"Nachweis 44 ", "Zu verlegende Bewehrung", 440511, 0x420, 8 + 7, 2, 0.05, "max sigma s o"},
      {"Nachweis 44 ", "Zu verlegende Bewehrung", 440511, 0x420, 8 + 8, 3, 0.05, "max sigma s u"},
      {"Nachweis 44 ", "Zu verlegende Bewehrung", 440507, 0x420, 16 + 9, 1, 0.005, "extremes: min sigma c"},
      {"Nachweis 44 ", "Zu verlegende Bewehrung", 440507, 0x420, 16 + 10, 2, 0.05, "extremes: max sigma s o"},
      {"Nachweis 44 ", "Zu verlegende Bewehrung", 440507, 0x420, 16 + 11, 3, 0.05, "extremes: max sigma s u"},
  };
  for (const Case& c : cases) {
    const std::string file = (c.code % 100 == 11 ? "D" : "XD") + std::to_string(c.code) + ".QTV";
    const View_Set set = Read_Result_Sets(File(file), c.code, sys).at(0);
    const auto rows = Leading_Numbers(bems, c.check, c.next);
    ASSERT_EQ(rows.size(), 3u) << c.what;
    double largest = 0;
    int blank = 0;
    for (const auto& [bar, list] : rows) {
      ASSERT_EQ(list.size(), 21u) << c.what << " bar " << bar;
      for (int s = 0; s <= 20; ++s) {
        const std::vector<double>& r = list[static_cast<size_t>(s)];
        if (r.size() == 1) {  // not computed there: nothing to show
          ++blank;
          EXPECT_EQ(Mask_At(set, sys, bar, s), 0u) << c.what << " bar " << bar << " station " << s;
          EXPECT_EQ(At(set, sys, bar, s, c.index), 0.0) << c.what;
          continue;
        }
        ASSERT_GT(r.size(), c.column) << c.what;
        EXPECT_EQ(Mask_At(set, sys, bar, s), c.bit) << c.what << " bar " << bar << " station " << s;
        EXPECT_NEAR(At(set, sys, bar, s, c.index), r[c.column], c.half_unit * 1.001)
            << c.what << " bar " << bar << " station " << s;
        largest = std::max(largest, std::abs(r[c.column]));
      }
    }
    if (c.zero)
      EXPECT_EQ(largest, 0.0) << c.what;
    else
      EXPECT_GT(largest, 0.0) << c.what << ": the list prints a figure somewhere";
    EXPECT_LT(blank, 63) << c.what;
  }
}

// The cells of the table rows under "Stab N" headings of the part of a
// list from `from` to `to`, cut at the table's tab stops and trimmed (an
// empty cell is a blank one).
std::map<int, std::vector<std::vector<std::string>>> List_Cells(const std::string& list, const std::string& from,
                                                                const std::string& to) {
  std::map<int, std::vector<std::vector<std::string>>> rows;
  const size_t begin = list.find(from);
  std::istringstream in(list.substr(begin, list.find(to, begin + 1) - begin));
  std::string line;
  std::vector<size_t> stops;
  int bar = 0, table_line = -1;
  auto trim = [](std::string t) {
    t.erase(0, std::min(t.size(), t.find_first_not_of(' ')));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
  };
  while (std::getline(in, line)) {
    if (const size_t at = line.find("Stab "); at != std::string::npos && line.find("(L =") != std::string::npos) {
      bar = std::stoi(line.substr(at + 5));
      continue;
    }
    if (line.rfind("#SHOWTABLE", 0) == 0) table_line = 0;
    else if (line.rfind("#END_OF_TEXT", 0) == 0) table_line = -1;
    else if (table_line >= 0 && ++table_line == 3) {
      std::istringstream l(line);
      stops.clear();
      for (double v; l >> v;) stops.push_back(static_cast<size_t>(v));
    } else if (table_line > 5 && bar) {
      std::vector<std::string> cells;
      size_t from_at = 0;
      for (size_t stop : stops) {
        cells.push_back(trim(from_at < line.size() ? line.substr(from_at, stop - from_at) : ""));
        from_at = stop;
      }
      cells.push_back(trim(from_at < line.size() ? line.substr(from_at) : ""));
      rows[bar].push_back(cells);
    }
  }
  return rows;
}

// A crack check by the code's limits (a stem cracked by three times its
// loads) and a stress check under loads that break its limits somewhere:
// the sets carry what the design list prints, station by station. Where the
// list shows a face's largest bar diameter and spacing, the set has them
// under that face's bit, else no value; no crack width stands as if
// computed; the verdict is 1 where the list finds the check met, 3 where it
// notes "nicht einzuhalten" or "nicht erfüllt".
TEST_F(ViewFiles, CrackLimitsAndVerdictsStandWhereTheDesignListPrintsThem) {
  std::string input = Example_With_More_Checks(3, 12);
  const size_t crack = input.find(" 42 42 0 0 3");
  ASSERT_NE(crack, std::string::npos);
  const std::string no_data = " 0 0 0 0 0 0 0 0 0 0 /";
  input.replace(input.find(no_data, crack), no_data.size(), " 1 1 1 1 1 2 0 0 0 0 /");
  ASSERT_EQ(Run_With(input), rofa::EXIT_OK) << File(".ERF");
  const View_System sys = Read_System(File("SYST.QTV"));
  const std::string bems = File("BEMS.OLI");
  ASSERT_NE(bems.find("Begrenzung der Rissbreite ohne direkte Berechnung"), std::string::npos);
  constexpr unsigned CRACK = 4, LIMITS_O = 0x80, LIMITS_U = 0x100, STRESS = 0x20, VERDICT = 0x400;
  int limited = 0, stress_met = 0, stress_failed = 0;
  for (int code : {420511, 420507}) {
    const int at = code % 100 == 11 ? 8 : 16;
    const View_Set set = Read_Result_Sets(File((at == 8 ? "D" : "XD") + std::to_string(code) + ".QTV"), code, sys).at(0);
    for (const auto& [bar, rows] : List_Cells(bems, "Nachweis 42 ", "Nachweis 43 ")) {
      ASSERT_EQ(rows.size(), 21u) << bar;
      for (int s = 0; s <= 20; ++s) {
        // x, As in place, As required, sigma_s, diameter, spacing of face o,
        // the same of face u, the least concrete stress, the note.
        const std::vector<std::string>& r = rows[static_cast<size_t>(s)];
        ASSERT_EQ(r.size(), 13u) << bar << " " << s;
        const unsigned mask = Mask_At(set, sys, bar, s);
        if (r[12] == "nicht berechnet") {
          EXPECT_EQ(mask, 0u) << code << " bar " << bar << " station " << s;
          continue;
        }
        if (r[12] == "ohne Bewehrung gedehnt") {  // not met, nothing computed
          EXPECT_EQ(mask, VERDICT) << code << " bar " << bar << " station " << s;
          EXPECT_EQ(At(set, sys, bar, s, at + 15), 3.0) << code << " bar " << bar << " station " << s;
          continue;
        }
        EXPECT_EQ(mask & ~(LIMITS_O | LIMITS_U), CRACK | VERDICT) << code << " bar " << bar << " station " << s;
        for (int face = 0; face < 2; ++face) {
          const std::string& ds = r[4 + 5 * static_cast<size_t>(face)];
          const std::string& spacing = r[5 + 5 * static_cast<size_t>(face)];
          const unsigned bit = face == 0 ? LIMITS_O : LIMITS_U;
          EXPECT_EQ((mask & bit) != 0, !ds.empty()) << code << " bar " << bar << " station " << s << " face " << face;
          if (ds.empty()) continue;
          ++limited;
          EXPECT_NEAR(At(set, sys, bar, s, at + 9 + face), std::stod(ds), 0.05 * 1.001) << code << " bar " << bar;
          EXPECT_NEAR(At(set, sys, bar, s, at + 13 + face), std::stod(spacing), 0.5 * 1.001) << code << " bar " << bar;
        }
        EXPECT_EQ(At(set, sys, bar, s, at + 15), r[12] == "nicht einzuhalten" ? 3.0 : 1.0)
            << code << " bar " << bar << " station " << s;
      }
    }
  }
  EXPECT_GT(limited, 0) << "the stem's foot cracks";
  for (int code : {440511, 440507}) {
    const int at = code % 100 == 11 ? 8 : 16;
    const View_Set set = Read_Result_Sets(File((at == 8 ? "D" : "XD") + std::to_string(code) + ".QTV"), code, sys).at(0);
    for (const auto& [bar, rows] : List_Cells(bems, "Nachweis 44 ", "Zu verlegende Bewehrung")) {
      ASSERT_EQ(rows.size(), 21u) << bar;
      for (int s = 0; s <= 20; ++s) {
        const std::vector<std::string>& r = rows[static_cast<size_t>(s)];
        const std::string& verdict = r.back();
        if (verdict == "nicht berechnet") {
          EXPECT_EQ(Mask_At(set, sys, bar, s), 0u) << code << " bar " << bar << " station " << s;
          continue;
        }
        // Without values (a stretched face without steel) the verdict alone.
        EXPECT_EQ(Mask_At(set, sys, bar, s), r[1].empty() ? VERDICT : STRESS | VERDICT)
            << code << " bar " << bar << " station " << s;
        const bool met = verdict == "erfüllt";
        ASSERT_TRUE(met || verdict == "nicht erfüllt") << verdict;
        (met ? stress_met : stress_failed) += code == 440511;
        EXPECT_EQ(At(set, sys, bar, s, at + 15), met ? 1.0 : 3.0) << code << " bar " << bar << " station " << s;
      }
    }
  }
  EXPECT_GT(stress_met, 0);
  EXPECT_GT(stress_failed, 0);
}

// A crack check whose base slab's member lines switch the design off: the
// slab's stations show no crack values (bit clear, zeros that no reader
// shows), the list names the reason, and the stem keeps its values.
TEST_F(ViewFiles, ACrackCheckNotRunOnABarShowsNothingThereAndSaysWhy) {
  std::string input = Example_With_More_Checks();
  const std::string on = "   70 116\n      1 ";
  const size_t stem = input.find(on);
  ASSERT_NE(stem, std::string::npos);
  for (size_t at = input.find(on, stem + 1); at != std::string::npos; at = input.find(on, at + 1))
    input.replace(at, on.size(), "   70 116\n      0 ");
  ASSERT_EQ(Run_With(input), rofa::EXIT_OK) << File(".ERF");
  const View_System sys = Read_System(File("SYST.QTV"));
  const std::string bems = File("BEMS.OLI");
  const size_t crack = bems.find("Nachweis 42 ");
  ASSERT_NE(crack, std::string::npos);
  const std::string part = bems.substr(crack, bems.find("Nachweis 43 ") - crack);
  EXPECT_NE(part.find("Die Bemessung dieses Bauteils ist ausgeschaltet: nicht bemessen."), std::string::npos);
  for (int code : {420507, 420511}) {
    const View_Set set = Read_Result_Sets(File((code % 100 == 11 ? "D" : "XD") + std::to_string(code) + ".QTV"), code,
                                          sys).at(0);
    const int first = code % 100 == 11 ? 8 : 16;
    for (int bar : {3, 6})
      for (int s = 0; s <= 20; ++s) {
        EXPECT_EQ(Mask_At(set, sys, bar, s), 0u) << code << " bar " << bar;
        for (int k = first; k < first + 16; ++k) EXPECT_EQ(At(set, sys, bar, s, k), 0.0) << code << " " << k;
      }
    EXPECT_EQ(Mask_At(set, sys, 2, 0), 0x604u) << code << ": the stem's foot, its crack widths calculated directly";
  }
}

// Every result set of the example wall's files has its information text in
// "QTLB": key type code + 100, key its number in ten places; each text is a
// list table the visualiser reads. The load pictures list their loads.
TEST_F(ViewFiles, ExampleWallInformationTextsOneForEverySet) {
  ASSERT_EQ(Run_With(Example()), rofa::EXIT_OK);
  const int handle = QMUKeyFileOpen((base_ + "QTLB").c_str());
  ASSERT_GE(handle, 0);
  int sets = 0;
  for (const auto& [code, files] : Read_Catalogue(File("A1.QTV")))
    for (const std::string& file : files)
      for (const View_Set& set : Read_Sections(File(file))) {
        ++sets;
        char key[16];
        std::snprintf(key, sizeof key, "%10d", set.number);
        const std::string text = base_ + "info.txt";
        ASSERT_EQ(QMUKeyFileExtract(handle, code + 100, key, text.c_str()), 0) << code << " " << key;
        FILE* in = std::fopen(text.c_str(), "r");
        OLITable* table = readOLITableFromFILE(in);
        std::fclose(in);
        ASSERT_NE(table, nullptr) << code << " " << key;
        if (code == 2) {
          ASSERT_FALSE(table->titles.empty());
          EXPECT_EQ(table->titles[0], " Lastbild " + std::to_string(set.number) + ": " + set.name);
          EXPECT_FALSE(table->body.empty());
        }
        deleteOLITable(table);
      }
  EXPECT_EQ(QMUKeyFileNoOfKeys(handle), sets) << "nothing else";
  EXPECT_GT(sets, 4);
  QMUKeyFileClose(handle);
}

// The texts of the two-bar frame, by hand from its input: picture 1 loads
// bar 1 with 10 kN at 1 m and bar 2 with 5 kN/m; the check's group is the
// one combination of picture 1.
// The headings of a check's sets name its group; the wall program's short
// words for its design situations and combinations are written out, other
// names kept.
TEST(InfoTexts, GroupTitlesWriteTheDesignSituationsOut) {
  const struct {
    const char* group;
    const char* title;
  } cases[] = {{"standard", "Riss: ständige und vorübergehende Bemessungssituation"},
               {"außergewöhnlich", "Riss: außergewöhnliche Bemessungssituation"},
               {"Verdichtung", "Riss: Bemessungssituation Verdichtung"},
               {"selten", "Riss: seltene (charakteristische) Kombination"},
               {"häufig", "Riss: häufige Kombination"},
               {"quasi-ständig", "Riss: quasi-ständige Kombination"},
               {"Ermüdung", "Riss: Kombination für Ermüdung"},
               {"charakteristisch", "Riss: charakteristisch"},
               {"Standard", "Riss: Standard"},
               {"", "Riss: "}};
  for (const auto& c : cases) EXPECT_EQ(rofa::Group_Title("Riss", c.group), c.title) << c.group;
}

TEST(InfoTexts, LoadsOfAPictureAndCombinationsOfACheck) {
  rofa::Input input;
  rofa::Parse_Input(Two_Bars(), input);
  const std::vector<rofa::Picture_Result> results = rofa::Analyse_Pictures(input);
  const std::vector<rofa::Info_Text> texts = rofa::Info_Texts(input, results, rofa::Superpose_Checks(input, results));
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].type, 102);
  EXPECT_EQ(texts[0].number, 1);
  EXPECT_NE(texts[0].text.find("\n Stab 1, quer: Einzellast 10.00 kN bei a = 1.00 m\n"), std::string::npos)
      << texts[0].text;
  EXPECT_NE(texts[0].text.find("\n Stab 2, quer: Gleichlast 5.00 kN/m\n"), std::string::npos);
  std::set<int> types;
  for (const rofa::Info_Text& t : texts) types.insert(t.type);
  EXPECT_EQ(types, (std::set<int>{102, 105, 410607, 410611}));
  for (const rofa::Info_Text& t : texts) {
    if (t.type == 410607) {
      // The combination by its load picture and the name the input gives it.
      EXPECT_NE(t.text.find("\n Lastbild 1: Kombination 1\n"), std::string::npos) << t.text;
      EXPECT_NE(t.text.find("Bemessung: ständige und vorübergehende Bemessungssituation"), std::string::npos)
          << t.text;
    }
  }
}


// ---- the second wall ----
//
// A 4.50 m stem of 40 cm on a base slab, C30/37, under a surcharge of 50
// kN/m2, its crack widths limited to 0.10 mm by direct calculation and no
// Delta sigma_Rsk,V for the stirrups the stem's foot needs (the shared
// fixture "zweite_wand", as STELVO writes its engine input).
std::string Second_Wall() { return zktest::fixture("zweite_wand", "WAND2.EIN"); }

// The crack check of the second wall gives one verdict per station: its
// crack widths, formed with the steel the check sizes (each face with the
// other's final steel), keep the limit of 0.10 mm wherever the list prints
// them; the sets' verdicts, the list's notes and the verdict lines of the
// design list and of the overview agree.
TEST_F(ViewFiles, SecondWallCrackWidthsOneVerdictPerStation) {
  ASSERT_EQ(Run_With(Second_Wall()), rofa::EXIT_OK) << File(".ERF");
  const View_System sys = Read_System(File("SYST.QTV"));
  const std::string bems = File("BEMS.OLI");
  constexpr double LIMIT = 0.10;  // mm, the member lines' w_k
  bool all_met = true;
  int widths = 0;
  for (int code : {420507, 420511}) {
    const int at = code % 100 == 11 ? 8 : 16;
    const View_Set set = Read_Result_Sets(File((at == 8 ? "D" : "XD") + std::to_string(code) + ".QTV"), code, sys).at(0);
    for (const auto& [bar, rows] : List_Cells(bems, "Nachweis 42 ", "Nachweis 43 ")) {
      ASSERT_EQ(rows.size(), 21u) << bar;
      for (int s = 0; s <= 20; ++s) {
        // x, As in place, As required, w_k of face o, the same of face u,
        // the least concrete stress, the note.
        const std::vector<std::string>& r = rows[static_cast<size_t>(s)];
        ASSERT_EQ(r.size(), 9u) << bar << " " << s;
        if (r[8] == "nicht berechnet") continue;
        for (size_t column : {3u, 6u}) {
          ASSERT_FALSE(r[column].empty()) << bar << " " << s;
          EXPECT_LE(std::stod(r[column]), LIMIT) << "bar " << bar << " station " << s;
          widths += std::stod(r[column]) > 0;
        }
        const bool met = r[8] != "nicht einzuhalten" && r[8] != "ohne Bewehrung gedehnt" && r[8] != "wk überschritten";
        all_met = all_met && met;
        EXPECT_EQ(At(set, sys, bar, s, at + 15), met ? 1.0 : 3.0) << code << " bar " << bar << " station " << s;
      }
    }
  }
  EXPECT_GT(widths, 0) << "the stem cracks";
  const std::string line = std::string("Rissbreite: ") + (all_met ? "erfüllt" : "nicht erfüllt");
  EXPECT_NE(bems.find(" " + line), std::string::npos);
  EXPECT_NE(File("NWUE.OLI").find("   " + line + " ("), std::string::npos);
}

// The fatigue check of the second wall: its member lines give base
// stirrups (5.65 cm2/m) but no Delta sigma_Rsk,V, so the shear's fatigue is
// not carried out at any station: the list prints no Uv, and a station
// whose steel and concrete hold reads "nicht geführt", its set showing no
// verdict (its bit clear, no value); one where they fail reads "nicht
// erfüllt", the set's verdict 3.
TEST_F(ViewFiles, SecondWallFatigueOfStirrupsWithoutTheirRangeIsNotCarriedOut) {
  ASSERT_EQ(Run_With(Second_Wall()), rofa::EXIT_OK) << File(".ERF");
  const View_System sys = Read_System(File("SYST.QTV"));
  const std::string bems = File("BEMS.OLI");
  const View_Set set = Read_Result_Sets(File("XD430515.QTV"), 430515, sys).at(0);
  constexpr unsigned FATIGUE = 8, VERDICT = 0x400;
  int not_done = 0, failed = 0;
  for (const auto& [bar, rows] : List_Cells(bems, "Nachweis 43 ", "Nachweis 44 ")) {
    ASSERT_EQ(rows.size(), 21u) << bar;
    for (int s = 0; s <= 20; ++s) {
      // x, the steel's stress range of face o and u, Uc, Uv, the verdict.
      const std::vector<std::string>& r = rows[static_cast<size_t>(s)];
      ASSERT_EQ(r.size(), 6u) << bar << " " << s;
      EXPECT_EQ(r[4], "") << "bar " << bar << " station " << s;
      if (r[5] == "nicht geführt") {
        ++not_done;
        EXPECT_EQ(Mask_At(set, sys, bar, s), FATIGUE) << "bar " << bar << " station " << s;
        EXPECT_EQ(At(set, sys, bar, s, 16 + 15), 0.0) << "bar " << bar << " station " << s;
        EXPECT_EQ(At(set, sys, bar, s, 16 + 16), 0.0) << "no U_v: bar " << bar << " station " << s;
      } else {
        ASSERT_EQ(r[5], "nicht erfüllt") << "bar " << bar << " station " << s;
        ++failed;
        EXPECT_EQ(Mask_At(set, sys, bar, s), FATIGUE | VERDICT) << "bar " << bar << " station " << s;
        EXPECT_EQ(At(set, sys, bar, s, 16 + 15), 3.0) << "bar " << bar << " station " << s;
      }
    }
  }
  EXPECT_GT(not_done, 0);
  EXPECT_GT(failed, 0) << "the stem's foot fails its steel's stress range";
  EXPECT_NE(bems.find(" Ermüdung Querkraft: nicht geführt ("), std::string::npos);
}

// "mehr Bewehrung als aus Biegung nötig" names the largest excess of the
// crack check's steel over the steel in place before it, and where it is,
// as the crack check's table of the design list shows them (As erf less As
// vorh of each face, to the list's rounding).
TEST_F(ViewFiles, SecondWallNamesTheLargestExcessOverBending) {
  ASSERT_EQ(Run_With(Second_Wall()), rofa::EXIT_OK) << File(".ERF");
  const std::string bems = File("BEMS.OLI");
  double largest = 0, required = 0, in_place = 0, x = 0;
  int bar_of = 0;
  const char* face = "";
  for (const auto& [bar, rows] : List_Cells(bems, "Nachweis 42 ", "Nachweis 43 "))
    for (const std::vector<std::string>& r : rows) {
      if (r[8] == "nicht berechnet") continue;
      for (int f = 0; f < 2; ++f) {
        const double vorh = std::stod(r[1 + 3 * f]), erf = std::stod(r[2 + 3 * f]);
        if (erf - vorh > largest + 0.01)
          largest = erf - vorh, required = erf, in_place = vorh, x = std::stod(r[0]), bar_of = bar,
          face = f == 0 ? "oben" : "unten";
      }
    }
  ASSERT_GT(largest, 0.0);
  char text[200];
  std::snprintf(text, sizeof text, "mehr Bewehrung als aus Biegung nötig: bis %.2f cm", largest);
  const size_t at = bems.find(text);
  ASSERT_NE(at, std::string::npos) << text;
  std::snprintf(text, sizeof text, "mehr (Stab %d, x = %.3f m, %s: %.2f statt %.2f cm", bar_of, x, face, required,
                in_place);
  EXPECT_EQ(bems.find(text, at), bems.find("mehr (", at)) << text;
}

// The steel to place of the second wall: the summary set's reinforcement
// at every station is what the design list's table "zu verlegende
// Bewehrung" prints, the larger of the bending design's and the crack
// check's. At the stem's face o, which the earth pressure compresses, the
// crack check's minimum against central restraint governs (by hand, h = 40
// cm, C30/37: fctm = 0.30 x 30^(2/3) = 2.8965 N/mm2, fct,eff = 0.65 x
// 2.8965 = 1.8827 N/mm2; ds* = 16 x 2.9 / 1.8827 = 24.645 mm, sigma_s =
// sqrt(0.10 x 3.48e6 / 24.645) = 118.83 N/mm2; k = 0.8 - 10 / 50 x 0.3 =
// 0.74; A_s,min = 1.0 x 0.74 x 1.8827 x 100 x 40 / 2 / 118.83 = 23.449 cm2).
TEST_F(ViewFiles, SecondWallSummaryShowsTheSteelToPlace) {
  ASSERT_EQ(Run_With(Second_Wall()), rofa::EXIT_OK) << File(".ERF");
  const View_System sys = Read_System(File("SYST.QTV"));
  const std::string bems = File("BEMS.OLI");
  const View_Set summary = Read_Result_Sets(File("BEMS.QTV"), 5, sys).at(0);
  int rows_seen = 0;
  for (const auto& [bar, rows] : List_Cells(bems, "Zu verlegende Bewehrung", "#END_OF_FILE")) {
    ASSERT_EQ(rows.size(), 21u) << bar;
    for (int s = 0; s <= 20; ++s) {
      // x, bending o, crack o, to place o, bending u, crack u, to place u,
      // the note.
      const std::vector<std::string>& r = rows[static_cast<size_t>(s)];
      ASSERT_EQ(r.size(), 8u) << bar << " " << s;
      ASSERT_FALSE(r[3].empty()) << bar << " " << s << ": every station designed";
      std::vector<double> v;
      for (size_t k = 1; k < 7; ++k) v.push_back(std::stod(r[k]));
      EXPECT_NEAR(v[2], std::max(v[0], v[1]), 0.0051) << bar << " " << s;
      EXPECT_NEAR(v[5], std::max(v[3], v[4]), 0.0051) << bar << " " << s;
      EXPECT_NEAR(At(summary, sys, bar, s, 2), v[2], 0.0051) << bar << " " << s;
      EXPECT_NEAR(At(summary, sys, bar, s, 3), v[5], 0.0051) << bar << " " << s;
      // The last float marks the check the list names as failing there.
      EXPECT_EQ(At(summary, sys, bar, s, 6), zktest::steelMark(r[7])) << bar << " " << s << " " << r[7];
      ++rows_seen;
    }
  }
  EXPECT_EQ(rows_seen, 3 * 21);
  EXPECT_NEAR(At(summary, sys, 2, 0, 2), 23.449, 0.005) << "the stem's foot, face o";
}

// An infinite figure (a shear fatigue utilisation whose limit is not
// positive) is the files' infinity, 1e100, never a 0 that reads as a small
// figure; so is one beyond a float's range. NaN is no value and reads 0;
// rounding noise stays 0.
TEST(CheckFileText, AnInfiniteFigureIsTheFilesInfinity) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{HUGE_VAL, "1e+100"}, {-HUGE_VAL, "-1e+100"}, {1e39, "1e+100"}, {1e100, "1e+100"},
               {std::nan(""), "0"},  {1e-7, "0"},          {0.5, "0.5"}};
  for (const Case& c : cases) EXPECT_EQ(rofa::View_Num(c.v), c.text) << c.v;
}

}  // namespace
