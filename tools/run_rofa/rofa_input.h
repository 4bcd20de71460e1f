// The engine's input: a plane frame on elastic bedding with its load
// pictures, bar groups, iteration settings, member design options, detail
// points, and the load and check sections read by the system's own readers.
//
// Units: coordinates and lengths m; elastic modulus MN/m2; section values cm
// units (moment of inertia cm4, area cm2, section moduli cm3); bedding
// modulus kN/m3 (vertical springs of k x 1 m, kN/m2); loads kN, kN/m,
// kNm; self weight kN/m3.
#pragma once

#include <array>
#include <string>
#include <vector>

struct Einwirkungsgruppe;
struct Nachweisgruppe;

namespace rofa {

// Support value of a node direction: negative fixed, 0 free, positive a
// spring of that stiffness (kN/m, kNm/rad).
struct Node {
  int id = 0;
  double y = 0, z = 0;                  // z downward
  std::array<double, 3> support{};      // y, z, rotation
  int line = 0;
};

struct Section {
  double inertia = 0, area = 0, modulus_1 = 0, modulus_2 = 0;
};

enum Bar_Kind { BAR_CONCRETE = 2, BAR_STIFF = 3 };

struct Bar {
  int id = 0, from = 0, to = 0;
  double bedding = 0;      // kN/m3
  bool bedded = false;
  double factor = 1.0;
  bool cutoff = false;     // pulling springs may be removed
  bool tapered = false;
  double elastic = 0;      // MN/m2
  Section start, end;
  int kind = BAR_CONCRETE;
  int material = 0;
  double thickness[2] = {0, 0};  // cm, start and end (form 1)
  double width[2] = {0, 0};
  int line = 0;
  // Thickness and width varying linearly from start to end; r is the share
  // of the length from the start (0 to 1).
  double thickness_at(double r) const { return thickness[0] + (thickness[1] - thickness[0]) * r; }
  double width_at(double r) const { return width[0] + (width[1] - width[0]) * r; }
};

enum Load_Kind { LOAD_POINT, LOAD_MOMENT, LOAD_UNIFORM, LOAD_TRAPEZ, LOAD_SELF };

// One record of the load pictures. Direction 'G' across the bar (positive
// turning the bar's direction as +y turns to +z), 'W' along it (positive
// towards its start node). Point loads and moments act at `a`; uniform loads
// cover the bar with `q1`; trapezoidal loads run from `a` over `length` from
// `q1` to `q2`; self weight is `q1` kN/m3 times the bar's area, downward.
struct Load {
  Load_Kind kind = LOAD_POINT;
  int picture = 0;
  int bar = 0;
  char direction = 'G';
  double a = 0, q1 = 0, length = 0, q2 = 0;
  int line = 0;
};

struct Group {
  int number = 0;
  std::string name;
  std::vector<int> bars;
};

struct Iteration {
  int max_steps = 20;
  double tolerance = 0.001;
  double value_2 = 0.1, value_3 = 10.0;
  int int_1 = 0, int_2 = 0;
  bool tension_cutoff = false;
};

// Design options of one bar: the settings line and the member lines.
struct Member_Props {
  int bar = 0, from = 0, to = 0, kind = 0, form = 0;
  bool tapered = false;
  double length = 0;
  bool designed = false;           // a concrete bar with its option lines
  int material = 0;
  std::vector<double> settings;    // the twenty values after material and 3
  std::vector<int> ints;           // member lines, by position
  std::vector<double> reals;
};

struct Detail_Point {
  int bar = 0;
  double x = 0;
  std::array<int, 18> scope{};
};

// A check of the check section: its generated groups with the load
// pictures of their combinations (flags code 0, or 256 for accidental).
struct Check_Group {
  std::string name;
  std::vector<int> pictures;
  std::vector<int> flags;
};
struct Check_Info {
  int number = 0, type = 0;
  std::string name;
  std::vector<int> data;  // the check data's ints (a crack check's first: its method)
  std::vector<Check_Group> groups;
  std::vector<int> bars;
};

struct Input {
  std::string globals;
  std::vector<Node> nodes;
  std::vector<Bar> bars;
  std::vector<Load> loads;
  std::vector<Group> groups;
  Iteration iteration;
  std::vector<Member_Props> props;
  std::vector<Detail_Point> points;
  int pictures = 0;                    // the LOADCASES count
  std::vector<std::string> picture_names;  // per load picture, in number order
  std::vector<Check_Info> check_info;
  Einwirkungsgruppe* load_model = nullptr;
  Nachweisgruppe* checks = nullptr;

  Input() = default;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input();

  const Node* node(int id) const;
  const Bar* bar(int id) const;
  // The load picture's name as the input gives it; "" for none.
  const std::string& picture_name(int picture) const;
  // "Lastbild 3: Rissnachweis LK 1", or "Lastbild 3" without a name: how
  // every list and text of the engine names a load picture.
  std::string picture_title(int picture) const;
};

// Bounds of what the engine accepts; larger counts are input faults.
constexpr int MAX_NODES = 1000;
constexpr int MAX_BARS = 1000;
constexpr int MAX_LOADS = 100000;
constexpr int MAX_PICTURES = 10000;
constexpr int MAX_MEMBER_VALUES = 1000;
constexpr double MIN_BAR_LENGTH = 0.001;  // m

// Reads the file; throws Failure naming the fault. The check section's
// readers show their texts through the status line; those texts become the
// failure's text.
void Read_Input(const std::string& path, Input& input);
// The same from a text (the name is used in messages only).
void Parse_Input(const std::string& text, Input& input);

// Length of the bar in m from its nodes.
double Bar_Length(const Input& input, const Bar& bar);
// Positions along a bar of this length (m) closer than this are one: the
// input gives six decimals, so a load ending at the bar's end (its start
// and length rounded apart from the rounded node coordinates) may pass the
// end by a few units of the last decimal.
double Position_Tolerance(double length);
// The share of the bar's length from its start to x (0 to 1; 0 for a bar
// without length).
double Bar_Ratio(const Input& input, const Bar& bar, double x);

}  // namespace rofa
