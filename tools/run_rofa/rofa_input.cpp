// Reading the engine input block by block, in the order the input has them.
#include "tools/run_rofa/rofa_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/runtime/paths.h"
#include "stelvo/core/screen_hooks.h"
#include "stelvo/zelkextr/engine_input_read.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/nachweis_visitor.h"
#include "tools/run_rofa/rofa_error.h"
#include "tools/run_rofa/rofa_lines.h"
#include "tools/run_rofa/rofa_superpose.h"

namespace rofa {

// The input owns both models. The checks' data is released through the group pointer, so the group
// itself must go second.
Input::~Input() {
  if (checks) {
    Free_All_Nachweis_Data(checks);
    Free_Nachweisgruppe(checks);
  }
  Free_Einwirkungsgruppe(load_model);
}

// Searches the list from the front and returns null for an unknown id. The pointer leads into the
// vector, so adding a node may invalidate it. Read_Nodes also uses the null result to detect
// duplicate ids.
const Node* Input::node(int id) const {
  for (const Node& n : nodes)
    if (n.id == id) return &n;
  return nullptr;
}

// Works like node(): null for an unknown id, and the pointer holds only until the next bar is
// added. Read_Bar relies on the null to refuse an id given twice.
const Bar* Input::bar(int id) const {
  for (const Bar& b : bars)
    if (b.id == id) return &b;
  return nullptr;
}

// Pictures count from 1 and the names from 0, so picture 3 reads picture_names[2]. A number
// outside the list returns a static empty string, which keeps the returned reference valid.
const std::string& Input::picture_name(int picture) const {
  static const std::string none;
  const size_t index = static_cast<size_t>(picture - 1);
  return picture >= 1 && index < picture_names.size() ? picture_names[index] : none;
}

// Picture 3 named "Wind" gives "Lastbild 3: Wind"; without a name the colon is left out too.
std::string Input::picture_title(int picture) const {
  const std::string& name = picture_name(picture);
  return "Lastbild " + std::to_string(picture) + (name.empty() ? "" : ": " + name);
}

// A missing end node gives length 0, the same as two coinciding nodes; callers that must tell
// these apart look up the nodes first.
double Bar_Length(const Input& input, const Bar& bar) {
  const Node* a = input.node(bar.from);
  const Node* b = input.node(bar.to);
  if (!a || !b) return 0.0;
  return std::hypot(b->y - a->y, b->z - a->z);
}

// Slack in m for positions along a bar, a fixed part plus one growing with the length: a 5 m bar
// gets 1e-5 + 5e-6 = 1.5e-5 m.
double Position_Tolerance(double length) { return 1e-5 + 1e-6 * length; }

// Turns an abscissa into a share of the length: x = 1.25 on a 5 m bar gives 0.25. The clamp brings
// a position that lies just past an end, within the tolerance, back onto the bar; a bar of length
// 0 gives 0 instead of a division by zero.
double Bar_Ratio(const Input& input, const Bar& bar, double x) {
  const double length = Bar_Length(input, bar);
  return length > 0 ? std::clamp(x / length, 0.0, 1.0) : 0.0;
}

namespace {

// True while records of the current block follow; an input that ends
// inside a block is cut short, which fails for that block.
bool Records_Follow(Lines& in) {
  if (in.at_end()) Fail(MSG_BLOCK, {in.block()});
  return !in.at_keyword();
}

// The count of a block against the records read.
void Check_Count(const std::string& block, int given, size_t read) {
  if (static_cast<size_t>(given) != read) Fail(MSG_COUNT, {block, Word(given), Word(static_cast<int>(read))});
}

// What the system never writes into a block is refused, naming what it was.
[[noreturn]] void Refuse(const std::string& block, const std::string& what, int line, const std::string& text) {
  Fail(MSG_REFUSED, {block, what}, line, text);
}

// Both lines must match exactly, so an input of another program or format version stops here,
// before any block is interpreted.
void Read_Prog_Id(Lines& in) {
  in.keyword("PROG-ID");
  int line = 0;
  const std::string id = in.raw(&line);
  if (id != "7Q-ROFA") Refuse("PROG-ID", id, line, in.text(line));
  const std::string version = in.raw(&line);
  if (version != "V1.0") Refuse("PROG-ID", version, line, in.text(line));
}

void Read_Globals(Lines& in, Input& input) {
  in.keyword("GLOBALS");
  const Record r = in.record(4, true);
  // The four values are parsed only so that a malformed number is reported; the results are
  // dropped and the line is kept as text. The casts to void give both branches one type.
  for (size_t k = 0; k < 4; ++k) (k < 2 ? (void)in.integer(r, k) : (void)in.real(r, k));
  input.globals = in.text(r.line);
}

void Read_Nodes(Lines& in, Input& input) {
  in.keyword("NODES");
  const int given = in.count(MAX_NODES, true);
  while (Records_Follow(in)) {
    const Record r = in.record(6, true);
    // The announced count is compared only after the block, so this limit has to stop a list that
    // runs on past it.
    if (input.nodes.size() >= static_cast<size_t>(MAX_NODES)) in.bad(r);
    Node n;
    n.id = in.integer(r, 0);
    n.y = in.real(r, 1);
    n.z = in.real(r, 2);
    for (int k = 0; k < 3; ++k) n.support[k] = in.real(r, 3 + k);
    n.line = r.line;
    // Ids must be positive and unique, since bars refer to nodes by id and node() would return
    // only the first of two equal ones.
    if (n.id <= 0 || input.node(n.id)) in.bad(r);
    input.nodes.push_back(n);
  }
  Check_Count("NODES", given, input.nodes.size());
}

// Section form 1 (rectangle): thickness and width, then five zero fields.
void Read_Rectangle(Lines& in, Bar& bar) {
  // A tapered bar has one dimension line per end, an even one a single line. The zero lines follow
  // after all dimension lines, as many as there were of those.
  const int ends = bar.tapered ? 2 : 1;
  for (int e = 0; e < ends; ++e) {
    const Record r = in.record(2, true);
    bar.thickness[e] = in.real(r, 0);
    bar.width[e] = in.real(r, 1);
    if (r.fields.size() != 2 || bar.thickness[e] <= 0 || bar.width[e] <= 0) in.bad(r);
  }
  // An even bar gets its values at both ends, so later code can interpolate between the ends
  // without asking whether the bar tapers.
  if (!bar.tapered) {
    bar.thickness[1] = bar.thickness[0];
    bar.width[1] = bar.width[0];
  }
  for (int e = 0; e < ends; ++e) {
    const Record r = in.record(5, true);
    if (r.fields.size() != 5) in.bad(r);
    for (size_t k = 0; k < 5; ++k)
      if (in.integer(r, k) != 0) in.bad(r);
  }
}

// Takes four consecutive fields starting at `first`. Inertia and area must be positive; the two
// moduli are taken as they stand.
Section Read_Section(Lines& in, const Record& r, size_t first) {
  Section s;
  s.inertia = in.real(r, first);
  s.area = in.real(r, first + 1);
  s.modulus_1 = in.real(r, first + 2);
  s.modulus_2 = in.real(r, first + 3);
  if (s.inertia <= 0 || s.area <= 0) in.bad(r);
  return s;
}

// Reads one bar from four records: head, factor and cutoff, section values, and kind. A concrete
// bar adds its rectangle lines. The bar enters the list only after its last test, so its own id is
// not yet there when duplicates are looked for.
void Read_Bar(Lines& in, Input& input) {
  Bar bar;
  const Record head = in.record(7, true);
  bar.id = in.integer(head, 0);
  bar.from = in.integer(head, 1);
  bar.to = in.integer(head, 2);
  bar.bedding = in.real(head, 5);
  const double on = in.real(head, 6);
  bar.line = head.line;
  if (bar.id <= 0 || input.bar(bar.id) || bar.bedding < 0 || (on != 0.0 && on != 1.0)) in.bad(head);
  // Both the switch and a positive bedding value are needed: switch 1 with value 0 leaves the bar
  // unbedded.
  bar.bedded = on != 0.0 && bar.bedding > 0;

  const Record second = in.record(5, true);
  bar.factor = in.real(second, 3);
  // The link always writes the factor 1; what another factor would scale is
  // not defined anywhere.
  if (bar.factor != 1.0) Refuse("BEAMS", "Faktor_" + second.fields[3], second.line, in.text(second.line));
  const int cutoff = in.integer(second, 4);
  if (cutoff != 0 && cutoff != 1) in.bad(second);
  bar.cutoff = cutoff == 1;

  const Record values = in.record(10, true);
  const int tapered = in.integer(values, 0);
  if (tapered != 0 && tapered != 1) in.bad(values);
  bar.tapered = tapered == 1;
  bar.elastic = in.real(values, 1);
  if (bar.elastic <= 0) in.bad(values);
  // Fields 2 to 5 hold the section at the start and 6 to 9 the one at the end, after the taper
  // flag and the elastic modulus.
  bar.start = Read_Section(in, values, 2);
  bar.end = Read_Section(in, values, 6);

  const Record kind = in.record(4, true);
  const int code = in.integer(kind, 0);
  // The input numbers the kinds one higher than the enum, hence the + 1 here and for the stiff
  // kind.
  if (code == BAR_CONCRETE + 1) {
    bar.kind = BAR_CONCRETE;
    const int form = in.integer(kind, 1);
    if (form != 1) Refuse("BEAMS", "Querschnittsform_" + Word(form), kind.line, in.text(kind.line));
    bar.material = in.integer(kind, 2);
    Read_Rectangle(in, bar);
  } else if (code == BAR_STIFF + 1) {
    bar.kind = BAR_STIFF;
    // A stiff bar must not taper. The error names the earlier values record because the taper flag
    // stands there.
    if (bar.tapered) in.bad(values);
  } else {
    Refuse("BEAMS", "Querschnittsart_" + Word(code), kind.line, in.text(kind.line));
  }

  // This has to precede the length test: Bar_Length returns 0 for a missing node, and the bar
  // would be reported as too short instead.
  for (int node : {bar.from, bar.to})
    if (!input.node(node)) Fail(MSG_UNKNOWN_NODE, {Word(bar.id), Word(node)}, head.line, in.text(head.line));
  if (Bar_Length(input, bar) < MIN_BAR_LENGTH)
    Fail(MSG_SHORT_BAR, {Word(bar.id), Word(MIN_BAR_LENGTH)}, head.line, in.text(head.line));
  input.bars.push_back(bar);
}

void Read_Bars(Lines& in, Input& input) {
  in.keyword("BEAMS");
  const int given = in.count(MAX_BARS, true);
  while (Records_Follow(in)) {
    // Tested before reading, as a bar spans several records and the error should point to its
    // first line.
    if (input.bars.size() >= static_cast<size_t>(MAX_BARS)) in.bad_line(in.peek_line());
    Read_Bar(in, input);
  }
  Check_Count("BEAMS", given, input.bars.size());
}

// ---- load pictures ---------------------------------------------------------

struct Sub_Block {
  const char* name;
  int fields;        // of a record, without "/"; 0 for blocks that must stay empty
  Load_Kind kind;
  bool direction;    // the third field is 'G' or 'W'
};

// "Stützensenkungen" with the u umlaut of code page 1252, as the header is written.
const Sub_Block kSubBlocks[] = {
    {"Knotenlasten", 0, LOAD_POINT, false},
    {"Stabeinzellasten", 5, LOAD_POINT, true},
    {"Stabeinzelmomente", 4, LOAD_MOMENT, false},
    {"Dreieckslasten (rechts)", 0, LOAD_POINT, false},
    {"Dreieckslasten (links)", 0, LOAD_POINT, false},
    {"Gleichstreckenlasten", 4, LOAD_UNIFORM, true},
    {"Trapezlasten", 7, LOAD_TRAPEZ, true},
    {"Eigengewicht", 3, LOAD_SELF, false},
    {"Temperatur", 0, LOAD_POINT, false},
    {"St\xFCtzensenkungen", 0, LOAD_POINT, false},
};

// Recognises lines such as "3 / Trapezlasten": a count, a lone slash and at least one word of the
// name.
bool Is_Header(const Record& r) { return r.fields.size() >= 3 && r.fields[1] == "/"; }

// Joins the words from the third field on with single blanks, so "0 / Dreieckslasten (rechts)"
// yields "Dreieckslasten (rechts)" for the comparison with the table.
std::string Header_Name(const Record& r) {
  std::string name;
  for (size_t k = 2; k < r.fields.size(); ++k) name += (k > 2 ? " " : "") + r.fields[k];
  return name;
}

// Expects a record whose field count was already checked against the table, since the direction
// field is accessed directly. A trapezoidal load has seven fields: picture, bar, direction, start,
// first value, length, last value.
Load Read_Load(Lines& in, const Record& r, const Sub_Block& sub) {
  Load l;
  l.kind = sub.kind;
  l.picture = in.integer(r, 0);
  l.bar = in.integer(r, 1);
  l.line = r.line;
  // Index of the first value: 2 without a direction, 3 with one, because reading the direction
  // moves it on.
  size_t k = 2;
  if (sub.direction) {
    const std::string& d = r.fields[k++];
    if (d != "G" && d != "W") in.bad(r);
    l.direction = d[0];
  }
  switch (sub.kind) {
    case LOAD_POINT:
    case LOAD_MOMENT:
      l.a = in.real(r, k);
      l.q1 = in.real(r, k + 1);
      break;
    case LOAD_UNIFORM:
    case LOAD_SELF:
      l.q1 = in.real(r, k);
      break;
    case LOAD_TRAPEZ:
      l.a = in.real(r, k);
      l.q1 = in.real(r, k + 1);
      l.length = in.real(r, k + 2);
      l.q2 = in.real(r, k + 3);
      if (l.length < 0) in.bad(r);
      break;
  }
  return l;
}

void Read_Load_Pictures(Lines& in, Input& input) {
  in.keyword("LOADPICTURES");
  // The sub-blocks must all appear, in the order of the table, even with count 0; a missing or
  // misplaced header fails with the name expected at that place.
  for (const Sub_Block& sub : kSubBlocks) {
    const Record head = in.record(3, false);
    if (!Is_Header(head) || Header_Name(head) != sub.name) Fail(MSG_BLOCK, {sub.name}, head.line, in.text(head.line));
    // A fault of the header is one of this sub-block, not of the one before.
    in.set_block(sub.name);
    const int given = in.integer(head, 0);
    if (given < 0 || given > MAX_LOADS) in.bad(head);
    if (sub.fields == 0 && given != 0) Refuse(sub.name, "Anzahl_" + Word(given), head.line, in.text(head.line));
    size_t read = 0;
    // A sub-block ends at the next header or keyword. Records_Follow comes first so that a cut-off
    // input is reported before the next record is peeked at.
    while (Records_Follow(in) && !Is_Header(in.peek_record())) {
      const Record r = in.record(static_cast<size_t>(sub.fields), true);
      // The exact field count is needed because Read_Load picks fields by position. A block that
      // must stay empty refuses any record, whatever its header count says.
      if (sub.fields == 0 || r.fields.size() != static_cast<size_t>(sub.fields) ||
          input.loads.size() >= static_cast<size_t>(MAX_LOADS))
        in.bad(r);
      input.loads.push_back(Read_Load(in, r, sub));
      ++read;
    }
    Check_Count(sub.name, given, read);
  }
}

// Bars named by loads exist and the loads lie on them.
void Check_Loads(const Lines& in, const Input& input) {
  for (const Load& l : input.loads) {
    const Bar* bar = input.bar(l.bar);
    if (!bar) Fail(MSG_UNKNOWN_BAR, {"LOADPICTURES", Word(l.bar)}, l.line, in.text(l.line));
    const double length = Bar_Length(input, *bar);
    const double slack = Position_Tolerance(length);
    // The far end counts for a trapezoidal load: start 3 m and length 2.5 m on a 5 m bar give 5.5
    // m, which fails, and 5.5 is the position reported. Other kinds are judged by their start
    // alone.
    double last = l.a;
    if (l.kind == LOAD_TRAPEZ) last = l.a + l.length;
    if (l.a < -slack || last > length + slack)
      Fail(MSG_LOAD_OUTSIDE, {Word(l.bar), Word(l.a < -slack ? l.a : last), Word(length)}, l.line, in.text(l.line));
  }
}

void Read_Groups(Lines& in, Input& input) {
  if (in.peek() != "GROUPS /") return;  // written only when there are groups
  in.keyword("GROUPS /");
  const int given = in.count(MAX_BARS, true);
  while (Records_Follow(in)) {
    const Record head = in.record(4, true);
    if (input.groups.size() >= static_cast<size_t>(MAX_BARS)) in.bad(head);
    Group g;
    g.number = in.integer(head, 0);
    const int members = in.integer(head, 1);
    g.name = head.fields[3];
    while (!g.name.empty() && g.name.back() == ' ') g.name.pop_back();
    if (members < 0 || members > MAX_BARS || in.integer(head, 2) != 2) in.bad(head);
    // Members stand one to a line, while a group's head has at least four fields; the field count
    // alone therefore tells where the next group begins.
    while (Records_Follow(in) && in.peek_record().fields.size() == 1) {
      const Record m = in.record(1, true);
      const int id = in.integer(m, 0);
      if (!input.bar(id)) Fail(MSG_UNKNOWN_BAR, {"GROUPS", Word(id)}, m.line, in.text(m.line));
      if (g.bars.size() >= static_cast<size_t>(MAX_BARS)) in.bad(m);
      g.bars.push_back(id);
    }
    // The members of each group are counted here, the groups themselves after the loop.
    Check_Count("GROUPS", members, g.bars.size());
    input.groups.push_back(g);
  }
  Check_Count("GROUPS", given, input.groups.size());
}

void Read_Imperfections(Lines& in) {
  in.keyword("IMPERFEKTIONEN");
  const Record r = in.record(1, true);
  if (in.integer(r, 0) != 0) Refuse("IMPERFEKTIONEN", "Anzahl_" + r.fields[0], r.line, in.text(r.line));
  // With a count of 0 nothing may follow in this block, so the next line has to be a keyword.
  if (!in.at_keyword()) in.bad_line(in.peek_line());
}

void Read_Iteration(Lines& in, Input& input) {
  in.keyword("ITERA /");
  const Record r = in.record(7, true);
  Iteration& it = input.iteration;
  it.max_steps = in.integer(r, 0);
  it.tolerance = in.real(r, 1);
  it.value_2 = in.real(r, 2);
  it.value_3 = in.real(r, 3);
  it.int_1 = in.integer(r, 4);
  it.int_2 = in.integer(r, 5);
  const int tension = in.integer(r, 6);
  // At least one step and a positive tolerance are required, and at most 1000 steps. The other two
  // reals and two integers are stored without a range test.
  if (it.max_steps < 1 || it.max_steps > 1000 || it.tolerance <= 0 || (tension != 0 && tension != 1)) in.bad(r);
  it.tension_cutoff = tension == 1;
}

// Wraps fields that are already split into a record, so that in.real can parse them and report a
// fault with the given line.
std::vector<double> Reals(Lines& in, const std::vector<std::string>& fields, int line) {
  std::vector<double> out;
  Record r;
  r.fields = fields;
  r.line = line;
  for (size_t k = 0; k < fields.size(); ++k) out.push_back(in.real(r, k));
  return out;
}

// Each entry is a head of nine fields and a mode record. Mode 2 brings the design values and two
// lists of variable length, mode 0 only zeros; other modes are refused. The bars must have been
// read before, as each entry is checked against them.
void Read_Member_Props(Lines& in, Input& input) {
  in.keyword("BEAMBEM_PROPS");
  const int given = in.count(MAX_BARS, false);
  while (Records_Follow(in)) {
    const Record head = in.record(9, false);
    if (head.fields.size() != 9 || input.props.size() >= static_cast<size_t>(MAX_BARS)) in.bad(head);
    Member_Props p;
    p.bar = in.integer(head, 0);
    p.from = in.integer(head, 1);
    p.to = in.integer(head, 2);
    p.kind = in.integer(head, 3);
    p.form = in.integer(head, 4);
    p.tapered = in.integer(head, 5) != 0;
    p.length = in.real(head, 8);
    if (!input.bar(p.bar)) Fail(MSG_UNKNOWN_BAR, {"BEAMBEM_PROPS", Word(p.bar)}, head.line, in.text(head.line));
    const Record mode = in.record(3, false);
    const int designed = in.integer(mode, 0);
    if (designed == 2) {
      if (in.integer(mode, 1) != 20 || in.integer(mode, 2) != 0) in.bad(mode);
      // Taken before the values are read, because reading moves on; a fault is then reported at
      // the line where the list starts. The two lists below do the same.
      const int line = in.peek_line();
      const std::vector<double> values = Reals(in, in.values(22), line);
      p.designed = true;
      p.material = static_cast<int>(values[0]);
      // Of the 22 values the first is the material and the second is not kept; the remaining 20
      // are the settings, matching the 20 demanded in the mode record.
      p.settings.assign(values.begin() + 2, values.end());
      const Record counts = in.record(2, false);
      const int n_int = in.integer(counts, 0), n_real = in.integer(counts, 1);
      // The counts come from the input and become list sizes, so negative or oversized ones must
      // stop here, before the cast to size_t.
      if (counts.fields.size() != 2 || n_int < 0 || n_real < 0 || n_int > MAX_MEMBER_VALUES ||
          n_real > MAX_MEMBER_VALUES)
        in.bad(counts);
      const int int_line = in.peek_line();
      const std::vector<std::string> ints = in.values(static_cast<size_t>(n_int));
      Record ir;
      ir.fields = ints;
      ir.line = int_line;
      for (size_t k = 0; k < ints.size(); ++k) p.ints.push_back(in.integer(ir, k));
      const int real_line = in.peek_line();
      p.reals = Reals(in, in.values(static_cast<size_t>(n_real)), real_line);
    } else if (designed == 0) {
      const Record rest = in.record(2, false);
      if (in.integer(mode, 1) != 0 || in.integer(mode, 2) != 0 || in.integer(rest, 0) != 0 || in.integer(rest, 1) != 0)
        in.bad(rest);
    } else {
      Refuse("BEAMBEM_PROPS", "Art_" + Word(designed), mode.line, in.text(mode.line));
    }
    input.props.push_back(std::move(p));
  }
  Check_Count("BEAMBEM_PROPS", given, input.props.size());
}

// A count of a detail-point block that the system always writes as 0.
void Zero_Count(Lines& in, const std::string& block) {
  const Record r = in.record(1, false);
  if (r.fields.size() != 1) in.bad(r);
  if (in.integer(r, 0) != 0) Refuse(block, "Anzahl_" + r.fields[0], r.line, in.text(r.line));
}

// Reads the points twice: first as pairs of bar and position, then in the second detail block with
// their scope. Both lists must agree entry by entry; only the second is stored.
void Read_Detail_Points(Lines& in, Input& input) {
  in.keyword("NACHWEISPUNKTE");
  Zero_Count(in, "NACHWEISPUNKTE");
  const int given = in.count(MAX_BARS, false);
  std::vector<std::pair<int, double>> places;
  // The pairs have two fields and the count after them has one, which ends the loop.
  while (Records_Follow(in) && in.peek_record().fields.size() == 2) {
    const Record r = in.record(2, false);
    if (places.size() >= static_cast<size_t>(MAX_BARS)) in.bad(r);
    places.emplace_back(in.integer(r, 0), in.real(r, 1));
  }
  Check_Count("NACHWEISPUNKTE", given, places.size());
  Zero_Count(in, "NACHWEISPUNKTE");
  Zero_Count(in, "NACHWEISPUNKTE");

  in.keyword("1DETAILPOINTS");
  Zero_Count(in, "1DETAILPOINTS");
  Zero_Count(in, "1DETAILPOINTS");

  in.keyword("2DETAILPOINTS");
  Zero_Count(in, "2DETAILPOINTS");
  const int scoped = in.count(MAX_BARS, false);
  while (Records_Follow(in)) {
    const Record r = in.record(21, false);
    // A record has 3 + 18 = 21 fields, the third being the number of scope values. The size test
    // also keeps the index into `places` below within its range.
    if (r.fields.size() != 21 || in.integer(r, 2) != 18 || input.points.size() >= places.size()) in.bad(r);
    Detail_Point p;
    p.bar = in.integer(r, 0);
    p.x = in.real(r, 1);
    for (size_t k = 0; k < 18; ++k) p.scope[k] = in.integer(r, 3 + k);
    const auto& place = places[input.points.size()];
    // The same point must stand at the same rank in both lists; the positions may differ by 1e-6,
    // enough for rounding in the written figures.
    if (p.bar != place.first || std::fabs(p.x - place.second) > 1e-6) in.bad(r);
    const Bar* bar = input.bar(p.bar);
    if (!bar) Fail(MSG_UNKNOWN_BAR, {"2DETAILPOINTS", Word(p.bar)}, r.line, in.text(r.line));
    input.points.push_back(p);
  }
  // The count given with the pairs, the one given here and the number of records read must all be
  // equal.
  Check_Count("2DETAILPOINTS", scoped, input.points.size());
  Check_Count("2DETAILPOINTS", given, input.points.size());

  for (const char* block : {"3DETAILPOINTS", "4DETAILPOINTS"}) {
    in.keyword(block);
    Zero_Count(in, block);
    Zero_Count(in, block);
  }
}

// Only the record count is tested here; the contents are taken up later by the system's reader in
// Read_Models.
void Read_Actions(Lines& in) {
  in.keyword("EINWIRK");
  const int given = in.count(MAX_PICTURES, true);
  size_t read = 0;
  while (Records_Follow(in)) {
    in.record(5, true);
    ++read;
  }
  Check_Count("EINWIRK", given, read);
}

void Read_Load_Cases(Lines& in, Input& input) {
  in.keyword("LOADCASES");
  const int given = in.count(MAX_PICTURES, true);
  size_t read = 0;
  while (Records_Follow(in)) {
    const Record r = in.record(6, true);
    // The load pictures are numbered 1 to n in this order.
    if (in.integer(r, 0) != static_cast<int>(read) + 1) in.bad(r);
    input.picture_names.push_back(r.fields[4]);
    ++read;
  }
  Check_Count("LOADCASES", given, read);
  // Set only after the count has been confirmed, since Check_Pictures and the check section
  // measure picture numbers against it.
  input.pictures = given;
}

// The check section as the system writes it: the counts of each check's
// head agree with what follows, the running load-picture numbers cover 1 to
// n, and only the combination flags codes 0 and 256 occur.
void Read_Check_Section(Lines& in, Input& input) {
  in.keyword("#NACHWEISE");
  int running = 0;
  for (;;) {
    const Record head = in.record(1, true);
    // A single 0 closes the list of checks; any other head needs exactly seven fields, with the
    // bar count in field 4, the name in 5 and the group count in 6.
    if (head.fields.size() == 1 && in.integer(head, 0) == 0) break;
    if (head.fields.size() != 7) in.bad(head);
    for (size_t k : {2u, 3u})
      if (in.integer(head, k) != 0) Refuse("#NACHWEISE", "Anzahl_" + head.fields[k], head.line, in.text(head.line));
    const int bars = in.integer(head, 4), groups = in.integer(head, 6);
    if (bars < 0 || bars > MAX_BARS || groups < 0 || groups > MAX_PICTURES) in.bad(head);
    if (input.check_info.size() >= static_cast<size_t>(MAX_PICTURES)) in.bad(head);
    Check_Info info;
    info.number = in.integer(head, 0);
    info.type = in.integer(head, 1);
    info.name = head.fields[5];
    const Record empty = in.record(0, true);
    if (!empty.fields.empty()) in.bad(empty);
    const Record data = in.record(10, true);
    for (size_t k = 0; k < data.fields.size(); ++k) info.data.push_back(in.integer(data, k));
    // The groups stand before the bars, although the head gives the bar count first. Both loops
    // run by the head's counts, so a wrong count shows up as a record of the wrong shape.
    for (int g = 0; g < groups; ++g) {
      const Record gh = in.record(4, true);
      (void)in.integer(gh, 0);
      Check_Group group;
      group.name = gh.fields[3];
      const int combinations = in.count(MAX_PICTURES, true);
      for (int c = 0; c < combinations; ++c) {
        const Record cr = in.record(4, true);
        // The number runs on across groups and checks: if the first check has 3 combinations, the
        // second starts at 4. The increment happens inside the comparison, so it must be evaluated
        // exactly once per combination; the factor record then has to repeat the same number.
        if (in.integer(cr, 0) != ++running) in.bad(cr);
        const int flags = in.integer(cr, 1);
        if (flags == 512 || flags == 768) Refuse("#NACHWEISE", "Kennung_" + Word(flags), cr.line, in.text(cr.line));
        if (flags != 0 && flags != 256) in.bad(cr);
        const Record factors = in.record(3, true);
        if (in.integer(factors, 0) != running) in.bad(factors);
        group.pictures.push_back(running);
        group.flags.push_back(flags);
      }
      info.groups.push_back(std::move(group));
    }
    for (int b = 0; b < bars; ++b) {
      const Record br = in.record(2, true);
      const int id = in.integer(br, 0);
      if (!input.bar(id)) Fail(MSG_UNKNOWN_BAR, {"#NACHWEISE", Word(id)}, br.line, in.text(br.line));
      info.bars.push_back(id);
    }
    input.check_info.push_back(std::move(info));
  }
  // Every load picture belongs to exactly one combination, so the last running number must equal
  // the number of load cases.
  Check_Count("#NACHWEISE", input.pictures, static_cast<size_t>(running));
}

// A separate pass, because the loads are read before the number of pictures is known.
void Check_Pictures(const Lines& in, const Input& input) {
  for (const Load& l : input.loads)
    if (l.picture < 1 || l.picture > input.pictures)
      Fail(MSG_PICTURE, {"LOADPICTURES", Word(l.picture), Word(input.pictures)}, l.line, in.text(l.line));
}

// The text a reader reports in the status line when it fails.
std::string reader_report;
// The hook is a plain function without a context argument, so the text has to go through a
// variable shared by the whole file; two inputs must not be read at the same time. A null text is
// stored as empty.
void Keep_Reader_Report(const char* text) { reader_report = text ? text : ""; }

// The load model and check list through the system's readers; the text they
// report names a fault that the section check above let pass.
void Read_Models(const std::string& text, Input& input) {
  // The system's reader wants a FILE, so the whole text goes into a temporary one. The pointer
  // closes it on each way out, also when Fail throws, and closing deletes it.
  std::unique_ptr<FILE, int (*)(FILE*)> stream(std::tmpfile(), &std::fclose);
  if (!stream || std::fwrite(text.data(), 1, text.size(), stream.get()) != text.size())
    Fail(MSG_BLOCK, {"EINWIRK"});
  // Needed to read from the start, and also because a stream must be repositioned between writing
  // and reading.
  std::rewind(stream.get());
  // The checks get the calculation descriptor of the bars' stations.
  Prepare_Check_Points(input);
  // The previous hooks are saved and replaced by a set in which only the status line is filled.
  // They are put back before the result is examined, so a failure does not leave this file's hook
  // installed.
  const Core_Screen_Hooks before = Core_Screens();
  Core_Screen_Hooks keeping = {};
  keeping.status_line = Keep_Reader_Report;
  Set_Core_Screen_Hooks(keeping);
  // Without this, a failure that reports nothing would show the text of an earlier one.
  reader_report.clear();
  const bool read = Read_Engine_Input(stream.get(), &input.load_model, &input.checks, Check_Descriptor_Param);
  Set_Core_Screen_Hooks(before);
  if (!read) {
    std::string why = reader_report;
    if (why.empty()) why = "Der Abschnitt endet vorzeitig.";
    Fail(MSG_BLOCK, {"EINWIRK/LOADCASES/#NACHWEISE"}, 0, why);
  }
}

}  // namespace

// The order follows the input and also the dependencies: bars need the nodes, loads and groups
// need the bars, and picture numbers need the load cases. The blocks append to the lists, so
// `input` has to be empty at the start.
void Parse_Input(const std::string& text, Input& input) {
  Lines in(text);
  Read_Prog_Id(in);
  Read_Globals(in, input);
  Read_Nodes(in, input);
  Read_Bars(in, input);
  Read_Load_Pictures(in, input);
  Check_Loads(in, input);
  Read_Groups(in, input);
  Read_Imperfections(in);
  Read_Iteration(in, input);
  Read_Member_Props(in, input);
  Read_Detail_Points(in, input);
  Read_Actions(in);
  Read_Load_Cases(in, input);
  Check_Pictures(in, input);
  Read_Check_Section(in, input);
  if (!in.at_end()) {
    const int line = in.peek_line();
    Fail(MSG_UNKNOWN_KEYWORD, {Word(line), in.peek()}, line, in.text(line));
  }
  // Comes last so that the system's readers only see a text that has passed the tests above, whose
  // messages name the exact line.
  Read_Models(text, input);
}

// Reads the file in binary, so the bytes reach the parser unchanged, and refuses one that is
// unreadable or larger than 64 MiB.
void Read_Input(const std::string& path, Input& input) {
  FILE* f = rt::fopen(path.c_str(), "rb");
  if (!f) Fail(MSG_CANNOT_READ, {path});
  std::string text;
  char buffer[65536];
  size_t n;
  constexpr size_t INPUT_LIMIT = 64u << 20;  // far beyond any wall's input
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    text.append(buffer, n);
    // Stops after the block that crosses the limit, so at most 64 KiB more than the limit is held;
    // the size is tested again below to report it.
    if (text.size() > INPUT_LIMIT) break;
  }
  // The error state must be fetched before fclose, after which the stream may no longer be used.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed || text.size() > INPUT_LIMIT) Fail(MSG_CANNOT_READ, {path});
  Parse_Input(text, input);
}

}  // namespace rofa
