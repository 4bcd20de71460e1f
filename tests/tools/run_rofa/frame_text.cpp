// Small engine inputs in the layout the frame-analysis link writes.
#include "frame_text.h"

#include <cstdio>

namespace rofa_test {

namespace {

// The format may use one to four numbers: snprintf ignores the surplus arguments. The text is cut
// at 255 characters.
std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, a, b, c, d);
  return text;
}

// An empty record list still gives its line with the count 0, so a sub-block without loads keeps
// its place in the order.
void Block(std::string& out, const std::vector<std::string>& records, const char* name) {
  out += " " + std::to_string(records.size()) + " / " + name + "\n";
  for (const std::string& r : records) out += " " + r + " /\n";
}

}  // namespace

std::string Member_Lines(int design, double base_o, double base_u, double max_ratio) {
  return Member_Lines_Set(design, {}, {{6, base_o}, {8, base_u}, {46, max_ratio}});
}

// Entries of the two maps win over the defaults set here. Position 0 of the ints is always
// `design`, and int keys outside 1 to 69 have no effect; the keys of `reals` index the array
// directly and must lie within 0 to 115.
std::string Member_Lines_Set(int design, const std::map<int, int>& ints, const std::map<int, double>& reals) {
  std::string text = "  2 20 0\n    9 3";
  for (int k = 0; k < 20; ++k) text += " 1.0";
  text += "\n   70 116\n " + std::to_string(design);
  // The minimum reinforcement against restraint of both families (ints 29
  // and 47): a bending restraint induced inside the member; the crack
  // width from load limited in both (ints 35 and 64).
  for (int k = 1; k < 70; ++k) {
    const int value = k == 29 || k == 47 ? 2 : k == 35 || k == 64 ? 1 : 0;
    text += " " + std::to_string(ints.count(k) ? ints.at(k) : value);
  }
  text += "\n";
  double values[116] = {};
  values[0] = values[1] = values[2] = values[3] = 5.0;
  const double ec2[] = {20, 0.85, -2, -3.5, 2, 500, 525, 25, 200000};
  for (int k = 0; k < 9; ++k) values[58 + k] = ec2[k];
  // Applied after the defaults, so a caller can replace a cover or a material value as well as
  // fill a place that is 0.
  for (const auto& [at, value] : reals) values[at] = value;
  for (double r : values) text += " " + std::to_string(r);
  return text + "\n";
}

// Writes the blocks one after another, each count taken from its list. Cantilever in
// fachbericht_test.cpp cuts and replaces parts of this text by searching for literal pieces, so a
// changed block name, check line or spacing here must be changed there too.
std::string Engine_Input(const std::vector<Frame_Node>& nodes, const std::vector<Frame_Bar>& bars,
                         const Frame_Loads& loads, int pictures, bool tension_cutoff) {
  std::string out = "\nPROG-ID\n 7Q-ROFA\n V1.0\n\nGLOBALS\n 0 20 0.001000 0.100000 /\n";
  out += "\nNODES\n" + std::to_string(nodes.size()) + " /\n";
  for (const Frame_Node& n : nodes)
    out += std::to_string(n.id) + Format(" %f %f ", n.y, n.z) + Format(" %f %f %f /\n", n.sy, n.sz, n.sr);
  out += "\nBEAMS\n" + std::to_string(bars.size()) + " /\n";
  for (const Frame_Bar& b : bars) {
    out += " " + std::to_string(b.id) + " " + std::to_string(b.from) + " " + std::to_string(b.to) +
           Format(" 0.000000 0.000000 %f %f /\n", b.bedding, b.bedding > 0 ? 1.0 : 0.0);
    // This switch belongs to the single bar; `tension_cutoff` goes separately into the ITERA
    // block.
    out += std::string(" 0 0.0 0 1.000000 ") + (b.cutoff ? "1" : "0") + " /\n";
    // A stiff member takes inertia and area as given and has no rectangle rows, so h0 and h1 are
    // not written.
    if (b.stiff) {
      out += Format(" 0 %f %f %f", b.elastic, b.inertia, b.area) + Format(" 1.0 1.0 %f %f 1.0 1.0 /\n", b.inertia, b.area);
      out += " 4 -1 -1 -1 /\n";
      continue;
    }
    // An h1 equal to h0 counts as prismatic, like a negative one.
    const bool tapered = b.h1 >= 0 && b.h1 != b.h0;
    const double h1 = b.h1 >= 0 ? b.h1 : b.h0;
    // Inertia, area and the section modulus twice, for a width of 100 cm: h = 30 gives 225000 cm4,
    // 3000 cm2 and 15000 cm3.
    auto section = [](double h) {
      return Format(" %f %f %f %f", 100 * h * h * h / 12, 100 * h, 100 * h * h / 6, 100 * h * h / 6);
    };
    out += " " + std::string(tapered ? "1" : "0") + Format(" %f", b.elastic) + section(b.h0) + section(h1) + " /\n";
    out += " 3 1 9 0 /\n" + Format(" %f 100.000000 /\n", b.h0);
    // The second row for the end section goes with the leading 1 of a tapered bar, as does the
    // second row of zeros below.
    if (tapered) out += Format(" %f 100.000000 /\n", h1);
    out += " 0 0 0 0 0 /\n";
    if (tapered) out += " 0 0 0 0 0 /\n";
  }
  out += "\nLOADPICTURES\n 0 / Knotenlasten\n";
  Block(out, loads.point, "Stabeinzellasten");
  Block(out, loads.moment, "Stabeinzelmomente");
  out += " 0 / Dreieckslasten (rechts)\n 0 / Dreieckslasten (links)\n";
  Block(out, loads.uniform, "Gleichstreckenlasten");
  Block(out, loads.trapez, "Trapezlasten");
  Block(out, loads.self, "Eigengewicht");
  out += " 0 / Temperatur\n 0 / St\xFCtzensenkungen\n";  // u umlaut of code page 1252
  out += "\n\nIMPERFEKTIONEN\n 0 /\n\n";
  out += std::string("\nITERA /\n 20 0.001000 0.100000 10.000000 0 0 ") + (tension_cutoff ? "1" : "0") + " /\n";
  out += "\nBEAMBEM_PROPS\n" + std::to_string(bars.size()) + "\n";
  for (const Frame_Bar& b : bars)
    out += std::to_string(b.id) + " " + std::to_string(b.from) + " " + std::to_string(b.to) +
           (b.stiff ? " 3 -1 0" : " 2 1 0") + " 0.000000 0.000000 1.000000\n  0 0 0\n  0 0\n";
  out += "\nNACHWEISPUNKTE\n0\n0\n0\n0\n\n1DETAILPOINTS\n0\n0\n\n2DETAILPOINTS\n0\n0\n";
  out += "\n3DETAILPOINTS\n0\n0\n\n4DETAILPOINTS\n0\n0\n";
  out += "\nEINWIRK\n 1 /\n 1 1 0 1 'Lastkombinationen' /\n";
  out += "\nLOADCASES\n " + std::to_string(pictures) + " /\n";
  for (int c = 1; c <= pictures; ++c)
    out += " " + std::to_string(c) + " 0 1 2 'Kombination " + std::to_string(c) + "' 0 /\n";
  out += "\n#NACHWEISE\n";
  // Without pictures the list of checks is just its closing 0.
  if (pictures > 0) {
    out += " 41 41 0 0 0 'Bemessung' 1 /\n /\n 0 0 0 0 0 0 0 0 0 0 /\n1 0 0 'standard' /\n" +
           std::to_string(pictures) + " /\n";
    // Each combination holds one picture with factors of 1, so the picture's results enter the
    // check unscaled.
    for (int c = 1; c <= pictures; ++c)
      out += "    " + std::to_string(c) + " 0 1 'Kombination 1/" + std::to_string(c) + "' /\n        " +
             std::to_string(c) + " 1.000000 1.000000 /\n";
  }
  out += " 0 /\n";
  return out;
}

}  // namespace rofa_test

#include <gtest/gtest.h>

namespace rofa_test {

// ADD_FAILURE does not end the test, so callers check the sizes in the result before they index
// it.
rofa::Picture_Result Analyse(const rofa::Input& input, int picture) {
  try {
    return rofa::Analyse_Picture(input, picture);
  } catch (const rofa::Failure& f) {
    std::string words;
    for (const std::string& w : f.message().words) words += " " + w;
    ADD_FAILURE() << "engine message " << f.message().number << words;
  }
  return {};
}

}  // namespace rofa_test
