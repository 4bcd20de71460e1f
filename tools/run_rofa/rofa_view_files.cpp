// The visualiser's files from the run's own records; nothing is computed
// again except the projection of the station displacements on each bar.
// Units as in the engine's lists: displacements mm, rotations mrad, forces
// kN, moments kNm, soil pressure kN/m2; coordinates, lengths and section
// dimensions m, the bedding modulus kN/m3.
//
// Codes the readers leave to the writer:
//   node code 0 and axis angles 0 for every node; support code: bit 1 y,
//   bit 2 z, bit 4 rotation held (fixed or sprung);
//   beam code the bar's kind in the input (2 concrete, 3 stiff), mark
//   flags 0, flags 0;
//   vertices numbered 1, 2, ... through the file in beam order, two per
//   section (its start and end station), value row -1 (a vertex holds its
//   own results); index the number of the node a vertex lies on (the bar's
//   start node at the first section's start, its end node at the last
//   section's end), 0 for the vertices between: the readers take a vertex
//   with a positive index as a node of the line and print it as its number
//   in the line tables and line graphics;
//   world number 1 named «System»; beams unnamed; a beam group carries its
//   bar group's number and name, and a bar of several groups stands in the
//   first only;
//   the catalogue: one nested list numbered 1, list name «RUN_ROFA», title
//   «Ergebnisse», layer kind 1.
#include "tools/run_rofa/rofa_view_files.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "platform/runtime/paths.h"
#include "tools/run_rofa/rofa_check_files.h"
#include "tools/run_rofa/rofa_error.h"

namespace rofa {

namespace {

constexpr const char* SYSTEM_FILE = "SYST.QTV";
constexpr const char* PICTURE_FILE = "L2.QTV";
constexpr const char* CATALOGUE_FILE = "A1.QTV";
constexpr int PICTURE_CODE = 2;  // result-set code of the load pictures
constexpr double STIFF_SIZE = 0.1;  // m, a vertex's height and width by default

struct Direction {
  double dy = 1, dz = 0;
};
Direction Bar_Direction(const Input& input, const Bar& bar) {
  const Node* a = input.node(bar.from);
  const Node* b = input.node(bar.to);
  const double l = Bar_Length(input, bar);
  if (!a || !b || l <= 0) return {};
  return {(b->y - a->y) / l, (b->z - a->z) / l};
}

// ---- system ----

std::string Node_Text(const Node& n, int row) {
  const bool held = n.support[0] != 0 || n.support[1] != 0 || n.support[2] != 0;
  std::string out = std::string(held ? "\xAEROFA2DConstraintNode\xAF " : "\xAEROFA2DNode\xAF ") +
                    View_Quoted(std::to_string(n.id)) + "\n" + std::to_string(row) + "\n" + View_Line({n.y, 0, n.z}) +
                    "0\n0\n0 0 0\n";
  if (held) {
    const int code = (n.support[0] != 0 ? 1 : 0) | (n.support[1] != 0 ? 2 : 0) | (n.support[2] != 0 ? 4 : 0);
    out += std::to_string(code) + "\n" + View_Line({n.support[0], 0, n.support[1], 0, n.support[2], 0});
  }
  return out;
}

std::string Vertex_Text(int number, double y, double z, double t, int index, double h, double w) {
  return View_Quoted(std::to_string(number)) + "\n-1\n" + View_Line({y, 0, z}) + View_Num(t) + "\n" + std::to_string(index) +
         "\n" + View_Line({h, w});
}

// A vertex's position t counts along the line the beam stands in: along its
// bar for a bar of no group, along the chain for a bar of a group, whose
// earlier bars' lengths come first (start). The line graphics of a chain
// put each section at its place on the chain by it.
std::string Beam_Text(const Input& input, const Bar& bar, int& vertex, double start) {
  const Node* a = input.node(bar.from);
  const double l = Bar_Length(input, bar);
  const Direction d = Bar_Direction(input, bar);
  const bool concrete = bar.kind == BAR_CONCRETE;
  std::string out = "\xAEROFA2DBeam\xAF " + View_Quoted(std::to_string(bar.id)) + "\n\xAE\xAF\n" +
                    std::to_string(bar.from) + " " + std::to_string(bar.to) + "\n" + "0 " +
                    (concrete ? "3 " : "0 ") + std::to_string(bar.kind) + " 0\n" +
                    View_Line({l, bar.bedded ? bar.bedding : 0.0, 0, 0, 0, 0, 0}) + std::to_string(STATIONS_PER_BAR) +
                    "\n";
  for (int s = 0; s < STATIONS_PER_BAR; ++s) {
    out += std::to_string(s + 1) + "\n";
    for (int k = s; k <= s + 1; ++k) {
      const double r = static_cast<double>(k) / STATIONS_PER_BAR;
      const double x = l * r;
      // A stiff bar has no section shape: the readers' default dimensions.
      const double h = concrete ? bar.thickness_at(r) / 100 : STIFF_SIZE;
      const double w = concrete ? bar.width_at(r) / 100 : STIFF_SIZE;
      const int node = k == 0 ? bar.from : k == STATIONS_PER_BAR ? bar.to : 0;
      out += Vertex_Text(vertex++, a->y + d.dy * x, a->z + d.dz * x, start + x, node, h, w);
    }
  }
  return out;
}

std::string System_Text(const Input& input) {
  std::string members;
  int count = 0, vertex = 1;
  for (size_t i = 0; i < input.nodes.size(); ++i, ++count) members += Node_Text(input.nodes[i], static_cast<int>(i));
  std::set<int> placed;
  for (const Group& g : input.groups) {
    std::string beams;
    int in_group = 0;
    double along = 0;
    for (int id : g.bars) {
      const Bar* bar = input.bar(id);
      if (!bar || !placed.insert(id).second) continue;
      beams += Beam_Text(input, *bar, vertex, along);
      along += Bar_Length(input, *bar);
      ++in_group;
    }
    members += "\xAEROFA2DBeamGroup\xAF " + View_Quoted(std::to_string(g.number)) + "\n" + View_Quoted(g.name) + "\n" +
               std::to_string(in_group) + "\n" + beams;
    ++count;
  }
  // The bars in no group stand in the world itself, after the groups.
  for (const Bar& bar : input.bars) {
    if (placed.count(bar.id)) continue;
    members += Beam_Text(input, bar, vertex, 0);
    ++count;
  }
  return std::string(VIEW_HEADER) + "\xAEROFA2DView\xAF \xAE" "1\xAF\n\xAESystem\xAF\n" + std::to_string(count) + "\n" +
         members + std::to_string(input.nodes.size()) + "\n";
}

// ---- load pictures ----

std::string Picture_Section(const Input& input, const Picture_Result& r) {
  std::string out = View_Section_Head(r.picture, input.picture_name(r.picture));
  int vertex = 1;
  for (const Bar* bar : Beam_Order(input)) {
    const Bar_Result* b = nullptr;
    for (const Bar_Result& candidate : r.bars)
      if (candidate.bar == bar->id) b = &candidate;
    if (!b || b->stations.size() != STATIONS_PER_BAR + 1) Fail(MSG_WRITE, {PICTURE_FILE});
    for (int s = 0; s < STATIONS_PER_BAR; ++s)
      for (int k = s; k <= s + 1; ++k) {
        const Station& st = b->stations[static_cast<size_t>(k)];
        const Bar_Displacement d = Station_Displacement(input, *bar, st);
        out += std::to_string(vertex++) + " 0 " +
               View_Line({d.along * 1000, d.across * 1000, st.rot * 1000, st.n, st.v, st.m, st.contact ? st.bedding : 0.0});
      }
  }
  for (const Node& n : input.nodes) {
    const Node_Values v = Node_Result(input, r, n.id);
    out += View_Line({v.uy * 1000, v.uz * 1000, v.rot * 1000, v.fy, v.fz, v.m});
  }
  return out;
}

// The catalogue: one nested list with a layer type per result-set code and
// its sectioned file.
std::string Catalogue_Text(const std::vector<Result_Layer>& layers) {
  std::string out = std::string(VIEW_HEADER) + "0 1 \xAERUN_ROFA\xAF \xAE" "Ergebnisse\xAF\n";
  for (const Result_Layer& l : layers)
    out += "1 " + std::to_string(l.code) + " " + View_Quoted(l.title) + "\n1 " + View_Quoted(l.file.name) + "\n-1\n";
  return out + "-1\n-1\n";
}

// ---- catalogue reading ----

struct Tokens {
  const std::string& s;
  size_t at = 0;
  bool ok = true;
  void skip() {
    while (at < s.size() && (s[at] == ' ' || s[at] == '\n' || s[at] == '\r' || s[at] == '\t')) ++at;
  }
  long integer() {
    skip();
    size_t end = at;
    if (end < s.size() && (s[end] == '-' || s[end] == '+')) ++end;
    while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
    if (end == at || !ok) {
      ok = false;
      return -1;
    }
    const long v = std::stol(s.substr(at, end - at));
    at = end;
    return v;
  }
  std::string text() {
    skip();
    const size_t end = at < s.size() && s[at] == '\xAE' ? s.find('\xAF', at) : std::string::npos;
    if (end == std::string::npos || !ok) {
      ok = false;
      return {};
    }
    std::string v = s.substr(at + 1, end - at - 1);
    at = end + 1;
    return v;
  }
};

// The entries of one list up to its end marker.
void Read_Entries(Tokens& t, std::vector<std::string>& files) {
  while (t.ok) {
    const long kind = t.integer();
    if (!t.ok || kind < 0) return;
    t.integer();
    t.text();
    if (kind == 0) {
      t.text();
      Read_Entries(t, files);
      continue;
    }
    while (t.ok) {
      const long sections = t.integer();
      if (!t.ok || sections < 0) break;
      const std::string file = t.text();
      if (t.ok) files.push_back(file);
    }
  }
}

// A name from a catalogue that may be removed beside the project: a plain
// file name of the visualiser's kind, no path.
bool Removable(const std::string& name) {
  if (name.empty() || name.find_first_of("/\\:") != std::string::npos || name == "." || name == "..") return false;
  return name.size() > 4 && (name.compare(name.size() - 4, 4, ".QTV") == 0 || name.compare(name.size() - 4, 4, ".qtv") == 0);
}

std::string Read_File(const std::string& path) {
  std::string text;
  FILE* f = rt::fopen(path.c_str(), "rb");
  if (!f) return text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return text;
}

}  // namespace

std::vector<View_File> View_Files(const Input& input, const std::vector<Picture_Result>& results,
                                  const std::vector<Check_Result>& checks) {
  std::vector<Result_Layer> layers;
  // A picture without a balanced state has no results: it gets no set, as
  // a check's group that was not superposed gets none, so that no reader
  // shows its stations' zeros as forces.
  std::string sections;
  for (const Picture_Result& r : results)
    if (r.unbalanced.number == 0) sections += Picture_Section(input, r);
  if (!sections.empty()) layers.push_back({PICTURE_CODE, "Lastbild", {PICTURE_FILE, sections}});
  for (Result_Layer& l : Check_Layers(input, checks)) layers.push_back(std::move(l));
  std::vector<View_File> files{{SYSTEM_FILE, System_Text(input)}};
  for (const Result_Layer& l : layers) files.push_back(l.file);
  files.push_back({CATALOGUE_FILE, Catalogue_Text(layers)});
  return files;
}

std::vector<std::string> Catalogue_Files(const std::string& catalogue) {
  std::vector<std::string> files;
  Tokens t{catalogue};
  // The header word is a plain token; the version follows.
  t.skip();
  while (t.at < catalogue.size() && catalogue[t.at] != ' ' && catalogue[t.at] != '\n') ++t.at;
  t.integer();
  if (t.ok) Read_Entries(t, files);
  return files;
}

void Write_View_Files(const std::string& base, const Input& input, const std::vector<Picture_Result>& results,
                      const std::vector<Check_Result>& checks) {
  const std::vector<std::string> before = Catalogue_Files(Read_File(base + CATALOGUE_FILE));
  const std::vector<View_File> files = View_Files(input, results, checks);
  for (const View_File& f : files)
    if (!Write_Beside(base + f.name, f.text)) Fail(MSG_WRITE, {rt::base_of(base + f.name)});
  // The previous catalogue's sets that this run did not compute again.
  std::set<std::string> written;
  for (const View_File& f : files) written.insert(f.name);
  for (const std::string& name : before)
    if (!written.count(name) && Removable(name)) rt::remove((base + name).c_str());
}

}  // namespace rofa
