// Which catalogue list serves a display for a result set: chosen by the
// result category (system 1, results 2 and 3, design 5, extremes 7, 15 and
// 21, beam checks 11), the display, and for extremes and beam checks by the
// result set's sub kind and check kind.
#pragma once

#include <cstdint>
#include <vector>

namespace kestravo {

enum class CatalogueRole : uint8_t {
  Contours,
  Deformation,
  Numbers,
  LimitLines,
  LineGraphics,         // line graphics of a beam or beam group
  BeamBranchTables,     // tables of the line tree's beam branch
  SupportBranchTables,  // tables of the support-node branch
  NodeBranchTables,     // tables of the node branch
  BeamTables,           // tables of a beam or beam group
};

// The identifier of the catalogue list (K4, S55, ...) for the role; null
// when the category has no list of its own there (the display then takes
// its default list).
const char* catalogueListFor(int32_t category, CatalogueRole role, int32_t subKind, int32_t checkKind);

// Every list identifier the role table names, once each.
std::vector<const char*> catalogueRoleListIds();

}  // namespace kestravo
