/*
 * Maps a result category, a display role and, where needed, a sub kind and check kind to the
 * identifier of a catalogue list. The data sits in two layers of constant tables: a row of the
 * role table matches a mask of categories and one role, and holds either a fixed identifier or a
 * pointer to a keyed table, which the sub kind and check kind then index. The lookup and the
 * listing of identifiers walk the same role table, so a list entered there is known to both.
 * Nothing here changes at run time, and the strings handed out are literals that no caller frees.
 */
#include "kestravo/app/catalogue_roles.h"

#include <algorithm>
#include <string_view>

namespace kestravo {
namespace {

// One bit per category lets a row serve several categories at once: RESULTS is 4 | 8 = 12 and
// matches categories 2 and 3. c must lie between 0 and 31, the width of the mask.
constexpr uint32_t category(int c) { return 1u << c; }
constexpr uint32_t SYSTEM = category(1);
constexpr uint32_t RESULTS = category(2) | category(3);
constexpr uint32_t DESIGN = category(5);
constexpr uint32_t EXTREMES = category(7) | category(15) | category(21);
constexpr uint32_t CHECKS = category(11);

// The lists of a display of the keyed families by sub kind and check kind.
// Check kinds that share a check group share its list: 1 and 9, 7 and 8,
// 31 and 39, 121 and 125; 37 and 38 of sub kind 5 take the list of sub kind
// 1 with check kind 7.
struct Keyed {
  // Indexed by the check kind minus 1, so the entries must stay in the order of the check kinds.
  const char* sub1[9];  // sub kind 1, check kinds 1 to 9
  const char* sub1Other;
  const char* sub2;     // sub kind 2, every check kind
  // The order has to match the array kinds in keyedList; the seventh entry is the one reached when
  // the search there finds nothing.
  const char* sub3[7];  // sub kind 3, check kinds 121, 122, 123, 124, 125, 222, any other
  // Indexed by the check kind minus 31.
  const char* sub5[9];  // sub kind 5, check kinds 31 to 39
  const char* sub5Other;
  const char* other;    // every other sub kind
};

// Reading example: sub kind 1 with check kind 3 gives K31, sub kind 3 with 222 gives K46, sub kind
// 5 with 34 gives K35, and sub kind 4 falls to the last entry, K26.
constexpr Keyed extremeContours = {{"K29", "K30", "K31", "K26", "K26", "K26", "K36", "K36", "K29"}, "K26", "K37",
                                   {"K42", "K43", "K44", "K45", "K42", "K46", "K38"},
                                   {"K32", "K33", "K34", "K35", "K26", "K26", "K36", "K36", "K32"}, "K26", "K26"};
constexpr Keyed extremeLimitLines = {{"G28", "G29", "G30", "G25", "G25", "G25", "G35", "G35", "G28"}, "G25", "G36",
                                     {"G41", "G42", "G43", "G44", "G41", "G45", "G37"},
                                     {"G31", "G32", "G33", "G34", "G25", "G25", "G35", "G35", "G31"}, "G25", "G25"};
// Here an unlisted sub kind gets a list of its own, S53, whereas in the contours and limit lines
// above it shares the list of sub1Other.
constexpr Keyed extremeLineGraphics = {{"S55", "S56", "S57", "S54", "S54", "S54", "S62", "S62", "S55"}, "S54", "S63",
                                       {"S84", "S85", "S86", "S87", "S84", "S88", "S82"},
                                       {"S58", "S59", "S60", "S61", "S54", "S54", "S62", "S62", "S58"}, "S54", "S53"};
// Only check kinds 1 and 9 of sub kind 1, and 31 and 39 of sub kind 5, stand apart here with S68;
// the others of both ranges share S67.
constexpr Keyed extremeBranchTables = {{"S68", "S67", "S67", "S67", "S67", "S67", "S67", "S67", "S68"}, "S67", "S66",
                                       {"S91", "S92", "S93", "S94", "S91", "S95", "S89"},
                                       {"S68", "S67", "S67", "S67", "S67", "S67", "S67", "S67", "S68"}, "S67", "S65"};
constexpr Keyed extremeBeamTables = {{"S73", "S74", "S75", "S71", "S71", "S71", "S80", "S80", "S73"}, "S71", "S81",
                                     {"S98", "S99", "S100", "S101", "S98", "S102", "S96"},
                                     {"S76", "S77", "S78", "S79", "S71", "S71", "S80", "S80", "S76"}, "S71", "S70"};
constexpr Keyed checkContours = {{"K7", "K8", "K9", "K4", "K4", "K4", "K14", "K14", "K7"}, "K4", "K15",
                                 {"K20", "K21", "K22", "K23", "K20", "K24", "K16"},
                                 {"K10", "K11", "K12", "K13", "K4", "K4", "K14", "K14", "K10"}, "K4", "K4"};
constexpr Keyed checkLimitLines = {{"G6", "G7", "G8", "G3", "G3", "G3", "G13", "G13", "G6"}, "G3", "G14",
                                   {"G19", "G20", "G21", "G22", "G19", "G23", "G15"},
                                   {"G9", "G10", "G11", "G12", "G3", "G3", "G13", "G13", "G9"}, "G3", "G3"};
constexpr Keyed checkLineGraphics = {{"S5", "S6", "S7", "S4", "S4", "S4", "S12", "S12", "S5"}, "S4", "S13",
                                     {"S34", "S35", "S36", "S37", "S34", "S38", "S32"},
                                     {"S8", "S9", "S10", "S11", "S4", "S4", "S12", "S12", "S8"}, "S4", "S3"};
constexpr Keyed checkBranchTables = {{"S18", "S17", "S17", "S17", "S17", "S17", "S17", "S17", "S18"}, "S17", "S16",
                                     {"S41", "S42", "S43", "S44", "S41", "S45", "S39"},
                                     {"S18", "S17", "S17", "S17", "S17", "S17", "S17", "S17", "S18"}, "S17", "S15"};
constexpr Keyed checkBeamTables = {{"S23", "S24", "S25", "S21", "S21", "S21", "S30", "S30", "S23"}, "S21", "S31",
                                   {"S48", "S49", "S50", "S51", "S48", "S52", "S46"},
                                   {"S26", "S27", "S28", "S29", "S21", "S21", "S30", "S30", "S26"}, "S21", "S20"};

// A list for the categories of the mask: a fixed one or a keyed table.
struct Role {
  uint32_t categories;
  CatalogueRole role;
  const char* list;
  // Null in a row with a fixed list. Each row sets exactly one of list and keyed, and the
  // functions below test keyed alone to tell which; a row with neither would pass a null string
  // on.
  const Keyed* keyed;
};

using R = CatalogueRole;
// No pair of category and role occurs in two rows, so the first match is the only one and the row
// order matters just for the order of the listing. A pair without a row yields null, such as
// category 5 with Numbers or an extreme with Deformation.
constexpr Role roles[] = {
    {SYSTEM, R::Contours, "K1", nullptr},
    {RESULTS, R::Contours, "K2", nullptr},
    {RESULTS, R::Deformation, "D1", nullptr},
    {RESULTS, R::Numbers, "Z1", nullptr},
    {RESULTS, R::LimitLines, "G1", nullptr},
    {RESULTS, R::BeamBranchTables, "S1", nullptr},
    {RESULTS, R::NodeBranchTables, "P1", nullptr},
    {category(2), R::SupportBranchTables, "N1", nullptr},
    {category(3), R::SupportBranchTables, "N2", nullptr},
    {RESULTS, R::BeamTables, "S2", nullptr},
    {RESULTS, R::LineGraphics, "L1", nullptr},
    {DESIGN, R::Contours, "K47", nullptr},
    {DESIGN, R::LimitLines, "G46", nullptr},
    {DESIGN, R::BeamBranchTables, "S104", nullptr},
    {DESIGN, R::BeamTables, "S105", nullptr},
    {DESIGN, R::LineGraphics, "S103", nullptr},
    {EXTREMES, R::Numbers, "Z2", nullptr},
    {EXTREMES, R::Contours, nullptr, &extremeContours},
    {EXTREMES, R::LimitLines, nullptr, &extremeLimitLines},
    {EXTREMES, R::LineGraphics, nullptr, &extremeLineGraphics},
    {EXTREMES, R::BeamBranchTables, nullptr, &extremeBranchTables},
    {EXTREMES, R::SupportBranchTables, "N3", nullptr},
    {EXTREMES, R::NodeBranchTables, "N4", nullptr},
    {EXTREMES, R::BeamTables, nullptr, &extremeBeamTables},
    {CHECKS, R::Deformation, "D2", nullptr},
    {CHECKS, R::Numbers, "Z1", nullptr},
    {CHECKS, R::Contours, nullptr, &checkContours},
    {CHECKS, R::LimitLines, nullptr, &checkLimitLines},
    {CHECKS, R::LineGraphics, nullptr, &checkLineGraphics},
    {CHECKS, R::BeamBranchTables, nullptr, &checkBranchTables},
    {CHECKS, R::NodeBranchTables, "P1", nullptr},
    {CHECKS, R::SupportBranchTables, "N2", nullptr},
    {CHECKS, R::BeamTables, nullptr, &checkBeamTables},
};

const char* keyedList(const Keyed& k, int32_t subKind, int32_t checkKind) {
  switch (subKind) {
    case 1:
      return checkKind >= 1 && checkKind <= 9 ? k.sub1[checkKind - 1] : k.sub1Other;
    case 2:
      return k.sub2;
    case 3: {
      constexpr int32_t kinds[] = {121, 122, 123, 124, 125, 222};
      // For a check kind that is not listed the search returns the end, whose distance 6 picks the
      // seventh entry, so the index stays in range for any value. 125 gives distance 4.
      const int32_t* at = std::find(std::begin(kinds), std::end(kinds), checkKind);
      return k.sub3[at - std::begin(kinds)];
    }
    case 5:
      return checkKind >= 31 && checkKind <= 39 ? k.sub5[checkKind - 31] : k.sub5Other;
    default:
      return k.other;
  }
}

}  // namespace

const char* catalogueListFor(int32_t category, CatalogueRole role, int32_t subKind, int32_t checkKind) {
  // Shifting the 32-bit mask by a negative count or by 32 and more is undefined, so such values
  // leave first. Category 0 passes but matches no row, as none has bit 0 set.
  if (category < 0 || category > 31) return nullptr;
  for (const Role& r : roles)
    if ((r.categories & (1u << category)) && r.role == role)
      return r.keyed ? keyedList(*r.keyed, subKind, checkKind) : r.list;
  return nullptr;
}

std::vector<const char*> catalogueRoleListIds() {
  std::vector<const char*> ids;
  auto add = [&ids](const char* id) {
    // Compares the text, since equal literals need not share an address. Z1, for example, stands
    // in a row of the results and in one of the beam checks but is listed once.
    if (std::none_of(ids.begin(), ids.end(), [id](const char* d) { return std::string_view(d) == id; }))
      ids.push_back(id);
  };
  for (const Role& r : roles) {
    if (!r.keyed) {
      add(r.list);
      continue;
    }
    const Keyed& k = *r.keyed;
    // The identifiers shared within a keyed table are dropped by add, so the arrays can be walked
    // whole.
    for (const char* id : k.sub1) add(id);
    for (const char* id : k.sub3) add(id);
    for (const char* id : k.sub5) add(id);
    for (const char* id : {k.sub1Other, k.sub2, k.sub5Other, k.other}) add(id);
  }
  return ids;
}

}  // namespace kestravo
