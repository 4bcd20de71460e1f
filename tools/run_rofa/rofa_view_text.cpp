#include "tools/run_rofa/rofa_view_text.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace rofa {

namespace {

constexpr size_t MAX_NAME = 99;  // the readers keep names under 100 bytes
constexpr double NOISE = 1e-6;   // a mN, a thousandth of a mm: a zero stays a zero

}  // namespace

std::string View_Quoted(const std::string& text) {
  std::string name;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u != 0xAE && u != 0xAF && u >= 0x20 && name.size() < MAX_NAME) name += c;
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return "\xAE" + name + "\xAF";
}

std::string View_Num(double v) {
  // An infinite value (a utilisation whose limit is not positive) is the
  // files' infinity, which no float holds; a value beyond a float's range
  // is one too. NaN is no value: its bit stays clear and it reads 0.
  if (std::isnan(v)) return "0";
  if (std::abs(v) >= VIEW_INFINITY || !std::isfinite(static_cast<float>(v))) return v > 0 ? "1e+100" : "-1e+100";
  const float f = static_cast<float>(v);
  if (std::abs(v) < NOISE) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
  return buf;
}

std::string View_Line(const std::vector<double>& values) {
  std::string out;
  for (double v : values) out += (out.empty() ? "" : " ") + View_Num(v);
  return out + "\n";
}

std::string View_Section_Head(int number, const std::string& name) {
  const std::string quoted = View_Quoted(name);
  return std::string(VIEW_HEADER) + std::to_string(number) + " " + quoted + "\n" + quoted + "\n";
}

std::string Group_Title(const std::string& check, const std::string& group) {
  static const struct {
    const char* word;
    const char* written_out;
  } SITUATIONS[] = {{"standard", "ständige und vorübergehende Bemessungssituation"},
                    {"außergewöhnlich", "außergewöhnliche Bemessungssituation"},
                    {"Verdichtung", "Bemessungssituation Verdichtung"},
                    {"selten", "seltene (charakteristische) Kombination"},
                    {"häufig", "häufige Kombination"},
                    {"quasi-ständig", "quasi-ständige Kombination"},
                    {"Ermüdung", "Kombination für Ermüdung"}};
  for (const auto& s : SITUATIONS)
    if (group == s.word) return check + ": " + s.written_out;
  return check + ": " + group;
}

std::vector<const Bar*> Beam_Order(const Input& input) {
  std::vector<const Bar*> order;
  std::set<int> placed;
  for (const Group& g : input.groups)
    for (int id : g.bars)
      if (const Bar* bar = input.bar(id); bar && placed.insert(id).second) order.push_back(bar);
  for (const Bar& bar : input.bars)
    if (!placed.count(bar.id)) order.push_back(&bar);
  return order;
}

}  // namespace rofa
