// Member lines of the engine input (see stbem_rahmen.h).
#include "stelvo/design/stbem_rahmen.h"

#include "platform/desktop/qmu.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_validierung.h"

namespace {

constexpr double MIN_BREITE = 0.1;  // a flange width below this (cm) counts as not given

// The flange widths the record keeps: program 105 keeps widths the user gave
// and takes the frame's only where none is given; every other program takes
// the frame's widths.
void Gurtbreiten(STBEM_DATA* r, int program, double start_width, double end_width) {
  if (program != 105) {
    r->beff = start_width;
    // The record holds the start width and the change along the member, not the end width: 120 and
    // 150 are stored as 120 and 30.
    r->beff_delta = end_width - start_width;
    return;
  }
  // The end width is worked out from the old pair before either field is overwritten. Each end is
  // then judged by itself: with a stored 0 and 80 and frame widths 120 and 150, the start becomes
  // 120, the end stays 80 and the change is -40.
  double anfang = r->beff, ende = r->beff + r->beff_delta;
  if (anfang < MIN_BREITE) anfang = start_width;
  if (ende < MIN_BREITE) ende = end_width;
  r->beff = anfang;
  r->beff_delta = ende - anfang;
}

// The count line and the member lines; the long layout with `lang`.
int Zeilen(FILE* f, const STBEM_DATA* r, bool lang, int reversed) {
  // Reversing swaps the ends in local copies only, so the record keeps its direction: width 100
  // with change 20 is written as 120 and -20.
  double gurt = r->beff, aenderung = r->beff_delta;
  if (reversed) {
    gurt += aenderung;
    aenderung = -aenderung;
  }
  // Reduced options override the minimum reinforcement choice, which then goes out as -1 whatever
  // its own value.
  const int d1_min = r->d1_reduced_options ? -1 : r->d1_min_reinf;
  const int ec2_min = r->ec2_reduced_options ? -1 : r->ec2_min_reinf;
  // Kind and zone share one integer: kind 2 with the zone set is written as 12, without it as 2.
  const int d1_zwang = r->d1_restraint_kind + (r->d1_restraint_zone ? 10 : 0);
  const int ec2_zwang = r->ec2_restraint_kind + (r->ec2_restraint_zone ? 10 : 0);

  // The first line announces how many integers and reals follow: 34 and 49 in the short layout, 70
  // and 116 in the long one. Adding or dropping a value below means changing these numbers too,
  // and a value that is in the short part counts in both layouts.
  int n = std::fprintf(f, lang ? "   70 116\n" : "   34 49\n");
  // Integers: lines 1 to 8 always, 9 to 17 in the long layout.
  std::fprintf(f, "      %d %d %d %d", r->design, r->arrangement, r->spiral, r->d88_concrete);
  // The line numbers in the notes here count the print statements, not lines of text. Formats
  // without a newline run on, so the first seven statements give one text line of 32 integers.
  std::fprintf(f, "      %d %d %d %d", r->d88_long_steel, r->d88_shear_steel, r->d88_shear, r->d88_staggered);
  std::fprintf(f, "      %d %d %d %d %d", r->d88_full_shear_cover, r->d88_shear_k, r->d88_precast,
               r->d88_min_reinf_kind, r->d88_slab_strip);
  std::fprintf(f, "      %d %d %d %d %d", r->d88_crack, r->d88_fatigue, r->d88_env_row, r->d88_bond, r->d1_concrete);
  std::fprintf(f, "      %d %d %d %d %d", r->d1_long_steel, r->d1_shear_steel, r->d1_shear, d1_min,
               r->d1_no_min_shear_reinf);
  std::fprintf(f, "      %d %d %d %d %d", r->d1_crack, r->d1_fatigue, r->d1_stress, r->d1_crack_class, r->d1_bond);
  std::fprintf(f, "      %d %d %d %d\n", r->d88_restraint_kind, d1_zwang, r->d1_t0, r->d1_avoid_shear_reinf);
  n = std::fprintf(f, "      %d %d\n", r->d1_joint, r->d1_joint_surface);
  // The 36 further integers come before the first real, so the long layout is not the short one
  // with an appendix. Some d1_ fields, such as d1_utilisation, are written only here.
  if (lang) {
    std::fprintf(f, "      %d %d %d %d", r->d88_req_reinf_rules, r->d1_crack_from_load, r->d1_utilisation,
                 r->ec2_concrete);
    std::fprintf(f, "      %d %d %d %d %d", r->ec2_long_steel, r->ec2_shear_steel, r->ec2_shear, ec2_min,
                 r->ec2_no_min_shear_reinf);
    std::fprintf(f, "      %d %d %d %d", r->ec2_crack, r->ec2_fatigue, r->ec2_stress, r->ec2_bond);
    std::fprintf(f, "      %d %d %d %d %d\n", ec2_zwang, r->ec2_t0, r->ec2_avoid_shear_reinf, r->ec2_joint,
                 r->ec2_joint_surface);
    std::fprintf(f, "      %d %d %d %d", r->d1_strut_simplified, r->ec2_strut_simplified, r->d1_tension_across_joint,
                 r->ec2_tension_across_joint);
    // The reserved fields are written like the others because they hold places in the sequence and
    // are included in the announced counts.
    std::fprintf(f, "      %d %d %d %d\n", r->d1_short_term, r->ec2_short_term, r->reserved_i1, r->reserved_i2);
    std::fprintf(f, "      %d %d %d %d", r->reserved_i3, r->reserved_i4, r->reserved_i5, r->reserved_i6);
    std::fprintf(f, "      %d %d %d %d", r->ec2_crack_from_load, r->reserved_i7, r->d1_creep_shrink,
                 r->ec2_creep_shrink);
    std::fprintf(f, "      %d %d\n", r->d1_slow_hardening, r->ec2_slow_hardening);
  }
  // Reals: lines 18 to 27 always, 28 to 43 in the long layout.
  std::fprintf(f, "      %f %f %f %f %f %f %f\n", r->axis_dist_o, r->axis_dist_l, r->axis_dist_u, r->axis_dist_r,
               r->transverse_ratio, gurt, r->base_reinf_or);
  std::fprintf(f, "      %f %f %f %f %f %f %f\n", r->base_reinf_ol, r->base_reinf_ur, r->base_reinf_ul, r->spiral_dw,
               r->spiral_dsw, r->spiral_sw, r->column_sk);
  std::fprintf(f, "      %f %f %f %f %f %f\n", r->d88_ds_1, r->d88_ds_2, r->d88_ds_3, r->d88_ds_4, r->d88_crack_width,
               r->d88_fatigue_range);
  std::fprintf(f, "      %f %f %f %f %f\n", r->d1_density, r->d1_dsigma_rsk, r->d1_sigma_c_limit, r->d1_sigma_s_limit,
               r->d1_crack_width);
  std::fprintf(f, "      %f %f %f %f\n", r->d1_ds_1, r->d1_ds_2, r->d1_ds_3, r->d1_ds_4);
  std::fprintf(f, "      %f %f %f %f %f", r->d1_fck, r->d1_alpha, r->d1_eps_c2, r->d1_eps_c2u, r->d1_n);
  std::fprintf(f, "      %f %f %f %f", r->d1_fyk, r->d1_ftk, r->d1_eps_su, r->d1_es);
  std::fprintf(f, "      %f %f %f %f\n", r->d1_fyk_2, r->d1_ftk_2, r->d1_eps_su_2, r->d1_es_2);
  // The change in flange width goes out here, well apart from the width itself, which is the sixth
  // real. Both must come from the same reversed or unreversed pair.
  std::fprintf(f, "      %f %f %f %f %f %f\n", r->d88_kzt, r->d1_kzt, aenderung, r->d1_strut_angle, r->max_reinf_ratio,
               r->d1_ecm);
  n = std::fprintf(f, "      %f\n", r->d1_reinf_angle);
  // The result is what the last print returned, its character count or a negative number on
  // failure, not a total over all lines.
  if (!lang) return n;
  std::fprintf(f, "      %f %f %f %f %f\n", r->ec2_density, r->ec2_dsigma_rsk, r->ec2_sigma_c_limit,
               r->ec2_sigma_s_limit, r->ec2_crack_width);
  std::fprintf(f, "      %f %f %f %f\n", r->ec2_ds_1, r->ec2_ds_2, r->ec2_ds_3, r->ec2_ds_4);
  std::fprintf(f, "      %f %f %f %f %f", r->ec2_fck, r->ec2_alpha, r->ec2_eps_c2, r->ec2_eps_c2u, r->ec2_n);
  std::fprintf(f, "      %f %f %f %f", r->ec2_fyk, r->ec2_ftk, r->ec2_eps_su, r->ec2_es);
  std::fprintf(f, "      %f %f %f %f\n", r->ec2_fyk_2, r->ec2_ftk_2, r->ec2_eps_su_2, r->ec2_es_2);
  // From here on the Eurocode 2 reals are mixed with d1_ ones, such as d1_kzt0 and d1_cv_d, which
  // the short layout leaves out.
  std::fprintf(f, "      %f %f %f %f %f\n", r->ec2_kzt, r->ec2_strut_angle, r->ec2_ecm, r->ec2_reinf_angle, r->d1_kzt0);
  std::fprintf(f, "      %f %f %f %f\n", r->ec2_kzt0, r->base_stirrups, r->reserved_d1, r->reserved_d2);
  std::fprintf(f, "      %f %f %f %f", r->reserved_d3, r->reserved_d4, r->reserved_d5, r->reserved_d6);
  std::fprintf(f, "      %f %f %f %f", r->reserved_d7, r->reserved_d8, r->reserved_d9, r->reserved_d10);
  std::fprintf(f, "      %f %f %f %f\n", r->reserved_d11, r->reserved_d12, r->reserved_d13, r->reserved_d14);
  std::fprintf(f, "      %f %f %f %f\n", r->reserved_d15, r->reserved_d16, r->reserved_d17, r->reserved_d18);
  std::fprintf(f, "      %f %f %f %f\n", r->d1_joint_width, r->ec2_joint_width, r->reserved_d19, r->ec2_cv_d);
  std::fprintf(f, "      %f %f %f %f %f\n", r->d1_torsion_wall, r->ec2_torsion_wall, r->reserved_d20, r->d1_alpha_k,
               r->ec2_alpha_k);
  std::fprintf(f, "      %f %f %f %f\n", r->reserved_d21, r->d1_cv_d, r->d1_dsigma_rsk_v, r->ec2_dsigma_rsk_v);
  std::fprintf(f, "      %f %f %f %f\n", r->d1_creep_coeff, r->d1_shrinkage, r->ec2_creep_coeff, r->ec2_shrinkage);
  return std::fprintf(f, "      %f %f %f\n", r->d1_fctm, r->ec2_fctm, r->reserved_d22);
}

}  // namespace

int Write_Stbem_Beambem_Props(FILE* f, STBEM_DATA* r, int section_kind, double start_width, double end_width,
                              int reversed) {
  int program = CurOb_Application_Number();
  // Only 114 and 115 are mapped, to 104 and 105, so 115 also keeps the flange widths the user
  // gave.
  if (program == 114 || program == 115) program -= 10;
  Validate_Stbem_Data(r, section_kind);
  // The widths are settled after validation and written into the caller's record. For program 105,
  // a frame width of at least 0.1 taken over here therefore counts as given when the same record
  // is written again.
  Gurtbreiten(r, program, start_width, end_width);
  // The layout follows the code family in the global settings, not the record: family 1 gives the
  // short one, 2 and above the long one.
  return Zeilen(f, r, Stbem_Settings().code_family >= 2, reversed);
}

// Always uses section kind 3 and the long layout, whatever the code family. The widths a and b
// replace the stored ones for every program, including 105, and the flag reverses the member as
// above.
int Write_Stbem_Props_Legacy(FILE* f, STBEM_DATA* r, double a, double b, int flag) {
  Validate_Stbem_Data(r, 3);
  r->beff = a;
  r->beff_delta = b - a;
  return Zeilen(f, r, true, flag);
}
