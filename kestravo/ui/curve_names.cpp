/*
 * Builds the packed unit-and-names text of a curve by parsing the first heading line of table
 * formats looked up by name. The parts' headings are tried first; if they yield nothing, the
 * curve's own heading is parsed the same way. The finished text goes into a set kept for the run,
 * so callers get a pointer they neither own nor free.
 */
#include "kestravo/ui/curve_names.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/table_format.h"

namespace ui {

namespace {

struct Heading {
  std::string name, unit;
};

// The texts handed out in this run, each distinct text once: the rows'
// names point into them.
struct KeptTexts : kestravo::RunPart {
  std::set<std::string> texts;
};

std::string_view trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// "name [unit]" of the first heading line of the curve's format.
std::optional<Heading> headingOf(const CurveRecord* curve) {
  if (!curve || !curve->formatName) return std::nullopt;
  const TableFormat* format = TableFormat::find(curve->formatName);
  if (!format || format->lineCount(0) < 1) return std::nullopt;
  const std::string_view line = trimmed(format->sectionLine(0, 0));
  const size_t open = line.rfind('[');
  if (line.empty() || line.back() != ']' || open == std::string_view::npos) return std::nullopt;
  const std::string_view name = trimmed(line.substr(0, open));
  // For "M [kNm/m]" the size is 9 and open is 2, so 9 - 2 - 2 = 5 characters are taken: "kNm/m".
  const std::string_view unit = trimmed(line.substr(open + 1, line.size() - open - 2));
  if (name.empty() || unit.empty()) return std::nullopt;
  return Heading{std::string(name), std::string(unit)};
}

std::string packedParts(const CurveRecord& curve) {
  if (!(curve.flags & CURVE_HAS_PARTS) || curve.partCount < 1) return {};
  const size_t n = std::min(size_t(curve.partCount), curve.parts.size());
  std::string packed;
  for (size_t i = 0; i < n; ++i) {
    const std::optional<Heading> h = headingOf(curve.parts[i]);
    // One part without a usable heading drops the names already collected; the empty result makes
    // curveFollowingTexts turn to the curve's own heading.
    if (!h) return {};
    if (i == 0) packed = h->unit + '\0';
    packed += h->name + '\0';
  }
  return packed;
}

}  // namespace

const char* curveFollowingTexts(const CurveRecord* curve) {
  if (!curve) return nullptr;
  std::string packed = packedParts(*curve);
  if (packed.empty()) {
    const std::optional<Heading> h = headingOf(curve);
    if (!h) return nullptr;
    packed = h->unit + '\0' + h->name + '\0';
  }
  // Set nodes stay in place when later texts are inserted, so pointers handed out earlier remain
  // valid.
  return kestravo::runPart<KeptTexts>().texts.insert(packed).first->c_str();
}

}  // namespace ui
