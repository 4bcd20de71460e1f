/*
 * Fills, reads, writes, compares and copies the block of load factors. The factors lie in the
 * struct as one run of doubles; comparing and copying work on that run, while the layout version
 * stays outside it. Reading follows the order of writing: building gammas, three building psi
 * columns, layout number, bridge tables, railway alphas and, from layout 5 on, the fourth building
 * psi column. A short stream or an older layout leaves some values as they were, so a block needs
 * Init_NAD_EC0 or other valid contents before it is read into.
 */
#include "stelvo/nad/nad_ec0.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_block_reader.h"
#include "stelvo/nad/nad_file.h"

namespace {

// Building gamma 4*7*2 = 56, building psi 12*4 = 48, bridge gamma 4*15*2 = 120, road 14*3 = 42,
// foot 7*3 = 21, rail 31*3 = 93 and alpha 3 add up to 383.
constexpr int kFactorCount = 383;

// The factors in field order, as one run of doubles.
double* Factors(NAD_EC0* b) { return &b->building_gamma[0][0][0]; }
const double* Factors(const NAD_EC0* b) { return &b->building_gamma[0][0][0]; }
// Stops the build when a field after building_gamma is added or resized, or padding appears,
// without the count following. A field placed before building_gamma would be neither noticed here
// nor compared and copied.
static_assert(sizeof(NAD_EC0) - offsetof(NAD_EC0, building_gamma) == kFactorCount * sizeof(double));

void Set_Row(double* row, int n, const double* values) { std::memcpy(row, values, n * sizeof(double)); }

// Persistent and transient sup/inf per building row; the other three tables
// take 1.00 where this table is nonzero for the effect, with the accidental
// and earthquake rows of their own situation.
const double kBuildingPersistent[kEc0BuildingRows][2] = {{1.35, 1.00}, {1.50, 0.00}, {1.35, 0.00}, {1.00, 0.00},
                                                          {1.00, 1.00}, {0.00, 0.00}, {0.00, 0.00}};
const double kBuildingOther[kEc0BuildingRows][2] = {{1.00, 1.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00},
                                                     {1.00, 1.00}, {0.00, 0.00}, {0.00, 0.00}};
const double kBuildingPsi[kEc0BuildingPsiRows][4] = {
    {0.70, 0.50, 0.30, 0.30}, {0.70, 0.70, 0.60, 0.60}, {1.00, 0.90, 0.80, 0.80}, {0.70, 0.70, 0.60, 0.60},
    {0.70, 0.50, 0.30, 0.30}, {0.00, 0.00, 0.00, 0.00}, {0.50, 0.20, 0.00, 0.50}, {0.70, 0.50, 0.20, 0.50},
    {0.60, 0.20, 0.00, 0.00}, {0.60, 0.50, 0.00, 0.00}, {1.00, 1.00, 1.00, 1.00}, {0.80, 0.70, 0.50, 0.50}};
const double kBridgePersistent[kEc0BridgeRows][2] = {
    {1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.20, 1.00}, {1.20, 0.00}, {1.35, 0.00}, {1.50, 0.00}, {1.50, 0.00},
    {1.45, 0.00}, {1.20, 0.00}, {1.50, 0.00}, {1.50, 0.00}, {1.50, 0.00}, {0.00, 0.00}, {0.00, 0.00}};
const double kRoadPsi[kEc0RoadRows][3] = {
    {0.75, 0.75, 0.00}, {0.40, 0.40, 0.00}, {0.40, 0.40, 0.00}, {0.00, 0.75, 0.00}, {0.00, 0.00, 0.00},
    {0.00, 0.40, 0.00}, {0.00, 0.00, 0.00}, {0.00, 0.00, 0.00}, {0.60, 0.20, 0.00}, {0.80, 0.00, 0.00},
    {1.00, 0.00, 0.00}, {0.60, 0.60, 0.50}, {0.80, 0.00, 0.00}, {1.00, 0.00, 1.00}};
const double kFootPsi[kEc0FootRows][3] = {{0.40, 0.40, 0.00}, {0.00, 0.00, 0.00}, {0.00, 0.00, 0.00},
                                          {0.30, 0.20, 0.00}, {0.60, 0.60, 0.50}, {0.80, 0.00, 0.00},
                                          {1.00, 0.00, 1.00}};
// Rows 0, 1 and 8 carry the markers of the track factor in the psi1 place.
const double kRailPsi[kEc0RailRows][3] = {
    {0.80, -0.10, 0.00}, {0.80, -0.10, 0.00}, {0.00, 1.00, 0.00}, {1.00, 0.00, 0.00}, {1.00, 1.00, 0.00},
    {1.00, 0.80, 0.00},  {0.80, 0.50, 0.00},  {1.00, 1.00, 0.00}, {0.80, -0.20, 0.00}, {0.80, 0.50, 0.00},
    {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00}, {0.80, 0.80, 0.00}, {0.80, 0.80, 0.00},
    {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00},  {0.80, 0.70, 0.00}, {0.80, 0.70, 0.00}, {0.80, 0.70, 0.00},
    {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00}, {0.80, 0.60, 0.00}, {0.80, 0.50, 0.00},
    {0.80, 0.50, 0.00},  {0.75, 0.50, 0.00},  {1.00, 0.00, 0.00}, {0.60, 0.60, 0.50}, {0.80, 0.00, 0.00},
    {1.00, 0.00, 1.00}};

// Reads n doubles; false at the first that is missing (the rest untouched).
bool Read_Values(FILE* stream, double* values, int n) { return Block_Reader{stream}.d(values, n).ok; }

// Reads `width` numbers per row but steps by `stride`, so a part of a wider row can be filled:
// width 3 with stride 4 leaves the fourth column of building_psi alone.
bool Read_Rows(FILE* stream, double* rows, int count, int width, int stride) {
  for (int r = 0; r < count; ++r)
    if (!Read_Values(stream, rows + r * stride, width)) return false;
  return true;
}

// The rest of the block after the building psi rows.
// False when the stream ends inside the part (a cut file); an old entry,
// which ends before the layout number at the next keyword, is whole.
bool Read_Bridge_Part(FILE* stream, NAD_EC0* b) {
  // Without a number here layout_version keeps the 2 set by the caller. At a following keyword the
  // scan stops before the end of the stream and the block counts as whole; at the end of the
  // stream it counts as cut.
  if (std::fscanf(stream, "%d", &b->layout_version) != 1) return !std::feof(stream);  // an old entry ends here
  for (auto& table : b->bridge_gamma) {
    if (b->layout_version > 3) {
      if (!Read_Rows(stream, &table[0][0], kEc0BridgeRows, 2, 2)) return false;
      continue;
    }
    // Older layouts lack the pedestrian row 7, which takes the road traffic row.
    if (!Read_Rows(stream, &table[0][0], 7, 2, 2)) return false;
    // The older file holds 14 rows per table: its rows 0 to 6 keep their index, its rows 7 to 13
    // land in 8 to 14, and row 7 is filled from row 6.
    table[7][0] = table[6][0];
    table[7][1] = table[6][1];
    if (!Read_Rows(stream, &table[8][0], kEc0BridgeRows - 8, 2, 2)) return false;
  }
  if (!Read_Rows(stream, &b->road_bridge_psi[0][0], kEc0RoadRows, 3, 3) ||
      !Read_Rows(stream, &b->footbridge_psi[0][0], kEc0FootRows, 3, 3) ||
      !Read_Rows(stream, &b->railway_bridge_psi[0][0], kEc0RailRows, 3, 3) ||
      !Read_Values(stream, b->railway_alpha, 3))
    return false;
  // The fourth building psi column: one number per row, starting at index 3 and stepping by 4.
  // Layouts up to 4 end before it, and the column keeps what the block held.
  if (b->layout_version > 4) return Read_Rows(stream, &b->building_psi[0][3], kEc0BuildingPsiRows, 1, 4);
  return true;
}

}  // namespace

void Init_NAD_EC0(NAD_EC0* b) {
  if (!b) return;
  b->layout_version = 0;
  for (int t = 0; t < kEc0GammaTables; ++t) {
    for (int r = 0; r < kEc0BuildingRows; ++r) Set_Row(b->building_gamma[t][r], 2, t ? kBuildingOther[r] : kBuildingPersistent[r]);
    for (int r = 0; r < kEc0BridgeRows; ++r) {
      const double* p = kBridgePersistent[r];
      // Tables 1 to 3 take 1.0 wherever the persistent factor is positive: (1.35, 0.00) becomes
      // (1.0, 0.0), and the rows with two zeros stay zero.
      const double other[2] = {p[0] > 0 ? 1.0 : 0.0, p[1] > 0 ? 1.0 : 0.0};
      Set_Row(b->bridge_gamma[t][r], 2, t ? other : p);
    }
  }
  // Accidental and earthquake actions count only in their own situation.
  const double one[2] = {1.0, 1.0};
  Set_Row(b->building_gamma[1][5], 2, one);
  Set_Row(b->building_gamma[2][6], 2, one);
  std::memcpy(b->building_psi, kBuildingPsi, sizeof kBuildingPsi);
  std::memcpy(b->road_bridge_psi, kRoadPsi, sizeof kRoadPsi);
  std::memcpy(b->footbridge_psi, kFootPsi, sizeof kFootPsi);
  std::memcpy(b->railway_bridge_psi, kRailPsi, sizeof kRailPsi);
  const double alpha[3] = {0.80, 0.70, 0.60};
  Set_Row(b->railway_alpha, 3, alpha);
}

int Write_NAD_EC0(FILE* f, const NAD_EC0* b) {
  if (!f || !b) return -1;
  bool ok = true;
  // Remembers a failed print, so that an error in the middle gives -1 even if the later prints
  // succeed.
  auto put = [&](int n) { ok = ok && n >= 0; return n; };
  // Two decimals are kept: a factor of 1.333 comes back as 1.33, which Compare_NAD_EC0 counts as
  // different.
  for (const auto& table : b->building_gamma)
    for (const auto& row : table) put(std::fprintf(f, " %.2f %.2f\n", row[0], row[1]));
  for (const auto& row : b->building_psi) put(std::fprintf(f, " %.2f %.2f %.2f\n", row[0], row[1], row[2]));
  // The layout number decides how Read_Bridge_Part goes on: above 3 it expects all 15 bridge rows,
  // above 4 the fourth building psi column after the alphas. It has to change together with the
  // lines written below.
  put(std::fprintf(f, " %d\n", 5));
  for (const auto& table : b->bridge_gamma)
    for (const auto& row : table) put(std::fprintf(f, " %.2f %.2f\n", row[0], row[1]));
  for (const auto& row : b->road_bridge_psi) put(std::fprintf(f, " %.2f %.2f %.2f\n", row[0], row[1], row[2]));
  for (const auto& row : b->footbridge_psi) put(std::fprintf(f, " %.2f %.2f %.2f\n", row[0], row[1], row[2]));
  for (const auto& row : b->railway_bridge_psi) put(std::fprintf(f, " %.2f %.2f %.2f\n", row[0], row[1], row[2]));
  put(std::fprintf(f, " %.2f %.2f %.2f\n", b->railway_alpha[0], b->railway_alpha[1], b->railway_alpha[2]));
  int last = 0;
  for (const auto& row : b->building_psi) last = put(std::fprintf(f, " %.2f", row[3]));
  return ok ? last : -1;
}

rt::Status Read_NAD_EC0(FILE* stream, NAD_EC0* b, int form) {
  if (!stream || !b) return No_Block("EC0");
  int version = 1;
  if (form == 0 && Seek_Old_Section_Line(stream, " Lastfaktoren", "#NAD", &version) != 1) {
    if (NAD_Trace_On()) std::printf(" EC0:            (failed)\n");
    return rt::Status::failure("EC0-Parameter: keine Lastfaktoren im Eintrag");
  }
  if (NAD_Trace_On()) std::printf(" EC0: version=%2d  (ok)\n", version);
  // A cut block of an annex file is a failure; the old form, found, counts
  // as read with what it holds.
  const rt::Status cut = form == 0 ? rt::Status::success()
                                   : rt::Status::failure("EC0-Parameter: der Block endet vorzeitig");
  // In form 1 the version is still 1, so four tables are read. An old entry with version 0 or less
  // holds only the persistent table, and the other three keep their values.
  const int tables = version > 0 ? kEc0GammaTables : 1;
  for (int t = 0; t < tables; ++t)
    if (!Read_Rows(stream, &b->building_gamma[t][0][0], kEc0BuildingRows, 2, 2)) return cut;
  if (!Read_Rows(stream, &b->building_psi[0][0], kEc0BuildingPsiRows, 3, 4)) return cut;
  // Set before the bridge part is read, so an old entry that ends without a layout number is
  // marked as 2.
  b->layout_version = 2;
  return Read_Bridge_Part(stream, b) ? rt::Status::success() : cut;
}

int Compare_NAD_EC0(const NAD_EC0* a, const NAD_EC0* b) {
  if (!a || !b) return 1;
  // The layout version is not compared: blocks read from different layouts are equal when their
  // factors are.
  for (int i = 0; i < kFactorCount; ++i)
    if (std::fabs(Factors(a)[i] - Factors(b)[i]) > 0.0001) return 1;
  return 0;
}

void Copy_NAD_EC0(NAD_EC0* dst, const NAD_EC0* src) {
  if (dst && src) std::memcpy(Factors(dst), Factors(src), kFactorCount * sizeof(double));
}

int Check_NAD_EC0(const NAD_EC0*) { return 0; }
