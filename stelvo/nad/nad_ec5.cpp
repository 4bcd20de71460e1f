/*
 * Gives the timber parameter block its defaults, writes and reads it as a list of numbers, and
 * compares and copies it. Reading starts from the defaults, takes the version from the first
 * number and then fetches the groups which that version holds, so the reader's steps have to
 * mirror the order in which the writer prints. The writer puts out the newest layout, whichever
 * version the block came from. Both comparisons use one helper that flattens a block into a list
 * of integers and a list of doubles. The version member records what was read and is in neither
 * list.
 */
#include "stelvo/nad/nad_ec5.h"

#include <cmath>
#include <vector>

#include "stelvo/nad/nad_block_reader.h"
#include "stelvo/nad/nad_file.h"

namespace {

// The values of the comparisons, in field order; the version, the spare
// switch and the fire factor are added only where every field counts.
std::vector<int> Ints(const NAD_EC5& b, bool every_field) {
  // A new integer field has to be added here as well, or both comparisons pass over it.
  std::vector<int> v = {b.flag,          b.na_table_1,   b.na_11,          b.na_table_4,
                        b.na_table_15,   b.threaded_rods, b.ltb_german,    b.simplified_fasteners,
                        b.kmod_mean_short, b.kcr_mode,   b.third_deflection, b.na_20,
                        b.na_21,         b.na_8_1_6,     b.na_7};
  if (every_field) v.push_back(b.spare_switch);
  return v;
}

// The list has 43 values, or 44 with the fire factor, in the same order for each block, so equal
// positions mean the same field.
std::vector<double> Doubles(const NAD_EC5& b, bool every_field) {
  std::vector<double> v = {b.gamma_m_lvl,         b.gamma_m_particle, b.gamma_m_hard_fibre, b.gamma_m_medium_fibre,
                           b.gamma_m_mdf,         b.gamma_m_soft_fibre, b.gamma_m_connections, b.gamma_m_nail_plates,
                           b.gamma_m_steel,       b.gamma_m_gypsum,   b.gamma_m_solid,      b.gamma_m_glulam,
                           b.gamma_m_accidental};
  for (const auto& row : b.kmod) v.insert(v.end(), row, row + 3);
  v.insert(v.end(), b.kdef, b.kdef + 3);
  for (const double* pair : {b.w_inst, b.w_fin, b.w_net_fin}) v.insert(v.end(), pair, pair + 2);
  v.insert(v.end(), {b.kcr_solid, b.kcr_other, b.kshape_coefficient, b.kshape_max, b.ltb_factor_glulam,
                     b.gamma_m_clt});
  if (every_field) v.push_back(b.gamma_m_fire);
  return v;
}

bool Differ(const NAD_EC5& a, const NAD_EC5& b, double tolerance, bool every_field) {
  // The integers have to match exactly, whatever the tolerance.
  if (Ints(a, every_field) != Ints(b, every_field)) return true;
  const std::vector<double> x = Doubles(a, every_field), y = Doubles(b, every_field);
  // Both lists were built with the same every_field, so one length serves for the two. A
  // difference equal to the tolerance still passes, which makes a tolerance of 0.0 an exact
  // comparison.
  for (std::size_t i = 0; i < x.size(); ++i)
    if (std::fabs(x[i] - y[i]) > tolerance) return true;
  return false;
}

// Switches of the German annex that an older block lacks follow its flag.
int German_Rule(const NAD_EC5& b) { return b.flag ? 1 : 0; }

// The numbers after the heading, by the version read first.
bool Read_Numbers(FILE* f, NAD_EC5* b) {
  Block_Reader r{f};
  int v = 0;
  // The flag comes directly after the version; the fallbacks for older layouts further down depend
  // on it.
  if (!r.i(v).i(b->flag).ok) return false;
  b->version = v;
  if (v == 0) r.skip_d();
  if (v >= 1) {
    int first_kcr_line = 0;  // the line of the first version: skipped
    r.i(b->na_table_1).i(first_kcr_line).skip_d(3);
  }
  if (v >= 2) r.i(b->na_11);
  if (v >= 3) {
    // The two skipped numbers are the factors of solid timber and glulam, and the one after the
    // nail plates is the accidental factor. The line of version 7 repeats all three, and the block
    // takes them from there; versions 3 to 6 keep the defaults 1.30, 1.30 and 1.00.
    r.skip_d(2).d(b->gamma_m_lvl).d(b->gamma_m_particle).d(b->gamma_m_hard_fibre).d(b->gamma_m_medium_fibre);
    r.d(b->gamma_m_mdf).d(b->gamma_m_soft_fibre).d(b->gamma_m_connections).d(b->gamma_m_nail_plates).skip_d();
    r.d(b->gamma_m_steel).d(b->gamma_m_gypsum).i(b->na_table_4);
  }
  if (v >= 4) r.i(b->na_table_15);
  if (v >= 5) r.i(b->threaded_rods);
  if (v >= 6) r.i(b->ltb_german).i(b->simplified_fasteners);
  if (v >= 7) {
    r.i(b->kmod_mean_short).d(b->gamma_m_solid).d(b->gamma_m_glulam).d(b->gamma_m_accidental);
    // The stream holds the five load durations of one service class after the other, while the
    // array has the duration as its first index, so the service class has to be the outer loop.
    // The second number goes to kmod[1][0].
    for (int service = 0; service < 3; ++service)
      for (auto& duration : b->kmod) r.d(duration[service]);
    r.d(b->kdef);
    r.d(b->w_inst[0]).d(b->w_fin[0]).d(b->w_net_fin[0]);
    r.d(b->w_inst[1]).d(b->w_fin[1]).d(b->w_net_fin[1]);
  }
  if (v >= 8) r.i(b->kcr_mode).d(b->kcr_solid).d(b->kcr_other);
  if (v >= 9) r.i(b->third_deflection);
  if (v >= 10) r.i(b->spare_switch).d(b->gamma_m_fire);
  if (!r.ok) return false;
  // The switches added later: read, or following the block's flag.
  for (auto [since, field] : {std::pair{11, &b->na_21}, {12, &b->na_20}, {13, &b->na_8_1_6}, {14, &b->na_7}}) {
    // The pairs stand in the order of the lines, na_21 before na_20. A version 12 block with flag
    // 1 reads these two and gets 1 for na_8_1_6 and na_7; with flag 0 it gets 0 for them.
    if (v >= since)
      r.i(*field);
    else
      *field = German_Rule(*b);
    if (!r.ok) return false;
  }
  if (v >= 15) {
    r.d(b->kshape_coefficient).d(b->kshape_max);
  } else {
    // For h/b = 4 the German pair gives 1 + 0.05 * 4 = 1.20, the other one 1 + 0.15 * 4 = 1.60.
    b->kshape_coefficient = b->flag ? 0.05 : 0.15;
    b->kshape_max = b->flag ? 1.3 : 2.0;
  }
  if (v >= 16) r.d(b->ltb_factor_glulam);
  if (v >= 17) r.d(b->gamma_m_clt);
  return r.ok;
}

}  // namespace

void Init_NAD_EC5(NAD_EC5* b) {
  if (!b) return;
  *b = NAD_EC5{};
  b->version = kEc5Version;
  for (double* g : {&b->gamma_m_lvl, &b->gamma_m_particle, &b->gamma_m_hard_fibre, &b->gamma_m_medium_fibre,
                    &b->gamma_m_mdf, &b->gamma_m_soft_fibre, &b->gamma_m_connections, &b->gamma_m_steel,
                    &b->gamma_m_gypsum, &b->gamma_m_solid, &b->gamma_m_glulam, &b->gamma_m_clt})
    *g = 1.30;
  // Has to follow the loop, which has just set this factor to 1.30 with the others.
  b->gamma_m_lvl = 1.20;
  b->gamma_m_nail_plates = 1.25;
  b->gamma_m_accidental = 1.00;
  b->gamma_m_fire = 1.00;
  b->spare_switch = 1;
  const double kmod[5][3] = {{0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65}, {0.90, 0.90, 0.70},
                             {1.10, 1.10, 0.90}};
  for (int d = 0; d < 5; ++d)
    for (int s = 0; s < 3; ++s) b->kmod[d][s] = kmod[d][s];
  b->kdef[0] = 0.60;
  b->kdef[1] = 0.80;
  b->kdef[2] = 2.00;
  b->w_inst[0] = 300;
  b->w_inst[1] = 150;
  b->w_fin[0] = 200;
  b->w_fin[1] = 100;
  b->w_net_fin[0] = 300;
  b->w_net_fin[1] = 150;
  b->kcr_mode = 1;
  b->third_deflection = 1;
  b->kcr_solid = 0.67;
  b->kcr_other = 1.00;
  b->kshape_coefficient = 0.15;
  b->kshape_max = 2.00;
  b->ltb_factor_glulam = 1.00;
}

// Returns the character count of the last fprintf, not a total. After a failure the lines already
// written stay in the stream.
int Write_NAD_EC5(FILE* f, const NAD_EC5* b) {
  if (!f || !b) return -1;
  int last = 0;
  // The writing stops at the first failed line.
  auto put = [&](int n) { return (last = n) >= 0; };
  // The early kcr line and the first copies of the solid, glulam and accidental factors keep the
  // layout complete; Read_Numbers passes over them. The copies it does read have two decimals, so
  // 1.234 comes back as 1.23, and the deflection limits have none.
  const bool ok =
      put(std::fprintf(f, " %d\n %d\n %d\n", kEc5Version, b->flag, b->na_table_1)) &&
      put(std::fprintf(f, " %d %lf %lf %lf\n", b->kcr_mode == 0 ? 1 : 0, b->kcr_solid, b->kcr_solid, b->kcr_other)) &&
      put(std::fprintf(f, " %d\n", b->na_11)) &&
      put(std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", b->gamma_m_solid, b->gamma_m_glulam, b->gamma_m_lvl,
                       b->gamma_m_particle, b->gamma_m_hard_fibre, b->gamma_m_medium_fibre)) &&
      put(std::fprintf(f, " %lf %lf %lf %lf %lf\n", b->gamma_m_mdf, b->gamma_m_soft_fibre, b->gamma_m_connections,
                       b->gamma_m_nail_plates, b->gamma_m_accidental)) &&
      put(std::fprintf(f, " %lf %lf\n", b->gamma_m_steel, b->gamma_m_gypsum)) &&
      put(std::fprintf(f, " %d\n %d\n %d\n", b->na_table_4, b->na_table_15, b->threaded_rods)) &&
      put(std::fprintf(f, " %d %d\n", b->ltb_german, b->simplified_fasteners)) &&
      put(std::fprintf(f, " %d %.2f %.2f %.2f\n", b->kmod_mean_short, b->gamma_m_solid, b->gamma_m_glulam,
                       b->gamma_m_accidental)) &&
      put(std::fprintf(f, " %.2f %.2f %.2f %.2f %.2f\n", b->kmod[0][0], b->kmod[1][0], b->kmod[2][0], b->kmod[3][0],
                       b->kmod[4][0])) &&
      put(std::fprintf(f, " %.2f %.2f %.2f %.2f %.2f\n", b->kmod[0][1], b->kmod[1][1], b->kmod[2][1], b->kmod[3][1],
                       b->kmod[4][1])) &&
      put(std::fprintf(f, " %.2f %.2f %.2f %.2f %.2f\n", b->kmod[0][2], b->kmod[1][2], b->kmod[2][2], b->kmod[3][2],
                       b->kmod[4][2])) &&
      put(std::fprintf(f, " %.2f %.2f %.2f\n", b->kdef[0], b->kdef[1], b->kdef[2])) &&
      put(std::fprintf(f, " %.0f %.0f %.0f %.0f %.0f %.0f %d %.2f %.2f %d %d %.2f\n", b->w_inst[0], b->w_fin[0],
                       b->w_net_fin[0], b->w_inst[1], b->w_fin[1], b->w_net_fin[1], b->kcr_mode, b->kcr_solid,
                       b->kcr_other, b->third_deflection, b->spare_switch, b->gamma_m_fire)) &&
      put(std::fprintf(f, " %d  \n %d  \n %d  \n %d  \n", b->na_21, b->na_20, b->na_8_1_6, b->na_7)) &&
      put(std::fprintf(f, " %f %f %f\n", b->kshape_coefficient, b->kshape_max, b->ltb_factor_glulam)) &&
      put(std::fprintf(f, " %lf \n", b->gamma_m_clt));
  return ok ? last : -1;
}

rt::Status Read_NAD_EC5(FILE* f, NAD_EC5* b, int new_layout) {
  if (!b) return No_Block("EC5");
  // Set before the stream is tested, so a block without a stream is left at version 0, which
  // Compare_NAD_EC5 counts as equal to anything.
  b->version = 0;
  if (!f) return No_Block("EC5");
  Init_NAD_EC5(b);
  // A missing section line is reported as a good read, with the version 17 that Init_NAD_EC5 has
  // set.
  if (!new_layout && Seek_Old_Section_Line(f, " EC5 Parameter", "#NAD", nullptr) != 1)
    return Trace_Block_Read("EC5", true, b->version);
  const bool ok = Read_Numbers(f, b);
  return Trace_Block_Read("EC5", ok, b->version);
}

// Changes the flag alone; switches that Read_Numbers derived from the former flag keep their
// values.
void Set_NAD_EC5_Flag(NAD_EC5* b, int flag) {
  if (b) b->flag = flag;
}

int Compare_NAD_EC5(const NAD_EC5* a, const NAD_EC5* b) {
  if (!a || !b) return 1;
  if (a->version <= 9 || b->version <= 9) return 0;
  return Differ(*a, *b, 0.0, false) ? 1 : 0;
}

int Equal_NAD_EC5_Values(const NAD_EC5* a, const NAD_EC5* b) {
  return a && b && !Differ(*a, *b, 0.0001, true) ? 1 : 0;
}

void Copy_NAD_EC5(NAD_EC5* dst, const NAD_EC5* src) {
  if (!dst || !src) return;
  // The version belongs to the lines dst was read from, so it is saved across the whole-struct
  // assignment: a block read as version 9 still says 9 after a copy from a version 17 block.
  const int version = dst->version;
  *dst = *src;
  dst->version = version;
}

int Check_NAD_EC5(const NAD_EC5*) { return 0; }
