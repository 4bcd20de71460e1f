// The lines of an EC2 block in annex files and the old collective file.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_block_reader.h"
#include "stelvo/nad/nad_ec2.h"

namespace {

// Writes an EC2 block as plain text values and reads them back by position. The values carry no
// names, so the reader must take them in exactly the order in which the writer puts them. A first
// part common to the layouts is followed by the layout number, which decides which later groups
// are read. Presets go in before the first value and the layout rules run after the last one, so
// that what an older layout lacks is still filled. One word cannot be judged before the number is
// known; it waits as text and is converted afterwards.
bool To_Number(const std::string& word, double& value) {
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  return !word.empty() && end && *end == 0;
}

rt::Status Failed() { return Trace_Block_Read("EC2", false, 0); }

}  // namespace

// Returns the length of the last line written, not a sum: a closing 200.000000 gives 12, blank and
// line end included. The result is -1 for a null argument or when some write failed. Numbers go
// out with six decimals, so finer digits do not survive a round trip.
int Write_NAD_EC2(FILE* f, const NAD_EC2* b) {
  if (!f || !b) return -1;
  int n = 0;
  bool ok = true;
  // A failure sticks in ok while the remaining lines are still attempted; n holds just the latest
  // result.
  auto put = [&](int r) { ok = ok && r >= 0; n = r; };
  put(std::fprintf(f, " %d %d %d %d %d %d %d %d %d %lf %lf %lf %lf %lf\n", b->mode_k2, b->mode_k4,
                   b->mode_as_min_beam, b->mode_v_min, b->mode_nu, b->mode_v_l_min, b->mode_nu_l, b->mode_nu_1,
                   b->mode_rho_w_min, b->dc_dev, b->dc_dur_st, b->dc_dur_add, b->gamma_F_fat, b->alpha_ct));
  put(std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", b->as_min_beam, b->rho_w_min, b->cot_theta_f_tension,
                   b->cot_theta_f_compression, b->k1_redistribution, b->k2_redistribution, b->k3_redistribution,
                   b->k4_redistribution));
  put(std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", b->k5_redistribution, b->k6_redistribution,
                   b->nu_torsion, b->C_Rd_c, b->v_min, b->k1_shear, b->nu_shear, b->C_lRd_c, b->v_l_min, b->k_l1));
  put(std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", b->nu_l_shear, b->cot_theta_min,
                   b->cot_theta_max, b->reserved_b, b->nu_1, b->alpha_cw, b->k_flange, b->k1_fatigue, b->k3_crack,
                   b->k4_crack));
  // The third joint value, joint_nu, is not part of these pairs; it follows behind the layout
  // number with the group of layout 7.
  for (int i = 0; i < 4; ++i) put(std::fprintf(f, " %lf %lf", b->joint_c[i], b->joint_mu[i]));
  put(std::fprintf(f, "\n"));
  for (double v : b->c_min_dur) put(std::fprintf(f, " %lf", v));
  put(std::fprintf(f, "\n"));
  for (double v : b->dc_dur_gamma) put(std::fprintf(f, " %lf", v));
  put(std::fprintf(f, "\n"));
  // From here on the order matches the reader's tests from 1 up to 18. A new value belongs at the
  // end, with a higher number here and a test of its own in the reader; put in between, it would
  // shift the values behind it.
  put(std::fprintf(f, " %d\n", 18));
  put(std::fprintf(f, " %d %lf %lf\n", b->mode_nu_1l, b->nu_1l, b->reserved_a));
  put(std::fprintf(f, " %d %lf %d %lf\n", b->mode_as_min_column, b->as_min_column, b->mode_as_vmin_wall,
                   b->as_vmin_wall));
  put(std::fprintf(f, " %d %lf %d\n", b->mode_lambda_c, b->lambda_c_x, b->fire_steel_class));
  for (double v : b->K_system) put(std::fprintf(f, " %lf", v));
  put(std::fprintf(f, "\n"));
  put(std::fprintf(f, " %lf %lf %lf\n", b->alpha_cc, b->alpha_cc_pl, b->alpha_ct_pl));
  put(std::fprintf(f, " %lf\n", b->k_p));
  put(std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", b->beta1, b->nu_l_torsion, b->k1_bar_spacing, b->beta2,
                   b->gamma_c_sls, b->gamma_s_sls, b->as_min_column_limit, b->as_min_beam_limit));
  for (int i = 0; i < 4; ++i) put(std::fprintf(f, " %lf %lf", b->gamma_c[i], b->gamma_s[i]));
  put(std::fprintf(f, "\n"));
  put(std::fprintf(f, " %d %d\n", b->option_0_2, b->na_de));
  for (double v : b->joint_nu) put(std::fprintf(f, " %lf", v));
  put(std::fprintf(f, "\n"));
  put(std::fprintf(f, " %lf %lf\n", b->alpha_lcc, b->alpha_lct));
  put(std::fprintf(f, " %d %lf\n", b->hsc_class_fire, b->k_hsc_fire));
  put(std::fprintf(f, " %lf\n", b->gamma_cE));
  put(std::fprintf(f, " %lf\n", b->k_m_hsc_fire));
  put(std::fprintf(f, " %d %lf\n", b->mode_lambda_lim, b->lambda_lim));
  put(std::fprintf(f, " %lf\n", b->factor_v12));
  put(std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", b->alpha_cc_bridge, b->alpha_ct_bridge,
                   b->C_Rd_c_bridge, b->v_min_bridge, b->k1_shear_bridge, b->cot_theta_min_bridge,
                   b->cot_theta_max_bridge, b->alpha_cw_bridge, b->nu_1_bridge, b->k1_fatigue_bridge,
                   b->as_min_column_bridge, b->as_min_column_limit_bridge));
  put(std::fprintf(f, " %d %d %d\n", b->mode_as_min_column_bridge, b->mode_v_min_bridge, b->mode_nu_1_bridge));
  put(std::fprintf(f, " %lf  %lf  %lf  %lf %lf\n", b->k1_stress, b->k2_stress, b->k3_stress, b->k4_stress,
                   b->k5_stress));
  for (int i = 0; i < 4; ++i) put(std::fprintf(f, " %lf %lf", b->gamma_c_bridge[i], b->gamma_s_bridge[i]));
  put(std::fprintf(f, "\n"));
  // Upper and lower value alternate, first for immediate and then for post-tensioning; the struct
  // holds them in another order.
  put(std::fprintf(f, " %lf %lf %lf %lf\n", b->r_sup_immediate, b->r_inf_immediate, b->r_sup_post, b->r_inf_post));
  put(std::fprintf(f, " %lf\n", b->theta0_denominator));
  return ok ? n : -1;
}

// To be run once per block: a second run with v up to 6 would multiply v_min again. The conditions
// overlap, so a block of layout 5 passes through each of them.
void Apply_NAD_EC2_Layout_Rules(NAD_EC2* b, int v) {
  if (!b) return;
  if (v <= 6) {
    // The factor is fixed and does not follow gamma_c: a stored 0.035 becomes 0.0525, which the
    // formula later divides by gamma_c again.
    b->v_min *= 1.5;  // stored without the factor gamma_c
    b->nu_torsion = b->nu_shear;
    b->nu_l_torsion = b->nu_l_shear;
  }
  // Layouts 7 to 13 do have two places for these factors; what was read there is replaced by 1.0.
  if (v <= 13) b->gamma_c_sls = b->gamma_s_sls = 1.0;
  // A block of another annex keeps the recommended presets here. The mode is set with nu_1_bridge
  // because 0.75 is meant as the value itself, not as a coefficient.
  if (v <= 14 && b->na_de) {
    b->C_Rd_c_bridge = 0.15;
    b->k1_shear_bridge = 0.12;
    b->cot_theta_max_bridge = 1.75;
    b->nu_1_bridge = 0.75;
    b->k1_fatigue_bridge = 1.0;
    b->as_min_column_bridge = 0.15;
    b->as_min_column_limit_bridge = 0.003;
    b->mode_nu_1_bridge = 1;
  }
  // Here the annex decides just the accidental concrete factor, 1.3 or 1.2, and the scatter of the
  // prestressing force. With 1.0 for the four r values the force counts without scatter.
  if (v <= 16) {
    const double gc[4] = {1.5, 1.5, 1.5, b->na_de ? 1.3 : 1.2};
    const double gs[4] = {1.15, 1.15, 1.15, 1.0};
    std::memcpy(b->gamma_c_bridge, gc, sizeof gc);
    std::memcpy(b->gamma_s_bridge, gs, sizeof gs);
    if (b->na_de) {
      b->r_sup_immediate = 1.05;
      b->r_sup_post = 1.10;
      b->r_inf_immediate = 0.95;
      b->r_inf_post = 0.90;
    } else {
      b->r_sup_immediate = b->r_sup_post = b->r_inf_immediate = b->r_inf_post = 1.0;
    }
  }
}

rt::Status Read_NAD_EC2(FILE* f, NAD_EC2* b) {
  if (!f || !b) return No_Block("EC2");
  // The presets must come before the first read, since a group skipped for an old layout leaves
  // its fields untouched. The version stays 0 until the whole block has been read.
  Init_NAD_EC2_Recommended(b);
  b->version = 0;
  Block_Reader r{f};
  // The order of these pointers is the order in the file; swapping two of them would exchange
  // values without an error.
  for (int* m : {&b->mode_k2, &b->mode_k4, &b->mode_as_min_beam, &b->mode_v_min, &b->mode_nu, &b->mode_v_l_min,
                 &b->mode_nu_l, &b->mode_nu_1, &b->mode_rho_w_min})
    r.i(*m);
  for (double* v : {&b->dc_dev, &b->dc_dur_st, &b->dc_dur_add, &b->gamma_F_fat, &b->alpha_ct, &b->as_min_beam,
                    &b->rho_w_min, &b->cot_theta_f_tension, &b->cot_theta_f_compression, &b->k1_redistribution,
                    &b->k2_redistribution, &b->k3_redistribution, &b->k4_redistribution, &b->k5_redistribution,
                    &b->k6_redistribution, &b->nu_torsion, &b->C_Rd_c, &b->v_min, &b->k1_shear, &b->nu_shear,
                    &b->C_lRd_c, &b->v_l_min, &b->k_l1, &b->nu_l_shear, &b->cot_theta_min, &b->cot_theta_max})
    r.d(*v);
  // The fourth value of line 4 held a word in layout 12; it is kept back
  // until the layout is known.
  const std::string held = r.word();
  for (double* v : {&b->nu_1, &b->alpha_cw, &b->k_flange, &b->k1_fatigue, &b->k3_crack, &b->k4_crack}) r.d(*v);
  for (int i = 0; i < 4; ++i) {
    r.d(b->joint_c[i]);
    r.d(b->joint_mu[i]);
  }
  r.d(b->c_min_dur);
  r.d(b->dc_dur_gamma);
  int v = 0;
  r.i(v);
  // Checked before v is used, because v decides how many values follow.
  if (!r.ok) return Failed();
  if (v != 12 && !To_Number(held, b->reserved_b)) return Failed();
  if (v >= 1) {
    r.i(b->mode_nu_1l);
    r.d(b->nu_1l);
    // Layout 12 has words in this place and in that of the two serviceability factors. They are
    // consumed and dropped, so that the next value is found in its place.
    if (v == 12) r.word();
    else r.d(b->reserved_a);
  }
  if (v >= 2) {
    r.i(b->mode_as_min_column);
    r.d(b->as_min_column);
    r.i(b->mode_as_vmin_wall);
    r.d(b->as_vmin_wall);
  }
  if (v >= 3) {
    r.i(b->mode_lambda_c);
    r.d(b->lambda_c_x);
    r.i(b->fire_steel_class);
  }
  if (v >= 4) r.d(b->K_system);
  if (v >= 5) {
    r.d(b->alpha_cc);
    r.d(b->alpha_cc_pl);
    r.d(b->alpha_ct_pl);
  }
  if (v >= 6) r.d(b->k_p);
  if (v >= 7) {
    for (double* x : {&b->beta1, &b->nu_l_torsion, &b->k1_bar_spacing, &b->beta2}) r.d(*x);
    if (v == 12) {
      r.word();
      r.word();
    } else {
      r.d(b->gamma_c_sls);
      r.d(b->gamma_s_sls);
    }
    r.d(b->as_min_column_limit);
    r.d(b->as_min_beam_limit);
    for (int i = 0; i < 4; ++i) {
      r.d(b->gamma_c[i]);
      r.d(b->gamma_s[i]);
    }
    r.i(b->option_0_2);
    // na_de must be known before the layout rules run, as they choose the bridge values by it.
    r.i(b->na_de);
    r.d(b->joint_nu);
    r.d(b->alpha_lcc);
    r.d(b->alpha_lct);
  }
  if (v >= 8) {
    r.i(b->hsc_class_fire);
    r.d(b->k_hsc_fire);
  }
  if (v >= 9) r.d(b->gamma_cE);
  if (v >= 10) r.d(b->k_m_hsc_fire);
  if (v >= 11) {
    r.i(b->mode_lambda_lim);
    r.d(b->lambda_lim);
  }
  if (v >= 12) r.d(b->factor_v12);
  // Layouts 13 and 14 add no values, so the tests go from 12 straight to 15.
  if (v >= 15) {
    for (double* x : {&b->alpha_cc_bridge, &b->alpha_ct_bridge, &b->C_Rd_c_bridge, &b->v_min_bridge,
                      &b->k1_shear_bridge, &b->cot_theta_min_bridge, &b->cot_theta_max_bridge, &b->alpha_cw_bridge,
                      &b->nu_1_bridge, &b->k1_fatigue_bridge, &b->as_min_column_bridge,
                      &b->as_min_column_limit_bridge})
      r.d(*x);
    r.i(b->mode_as_min_column_bridge);
    r.i(b->mode_v_min_bridge);
    r.i(b->mode_nu_1_bridge);
  }
  if (v >= 16)
    for (double* x : {&b->k1_stress, &b->k2_stress, &b->k3_stress, &b->k4_stress, &b->k5_stress}) r.d(*x);
  if (v >= 17) {
    for (int i = 0; i < 4; ++i) {
      r.d(b->gamma_c_bridge[i]);
      r.d(b->gamma_s_bridge[i]);
    }
    for (double* x : {&b->r_sup_immediate, &b->r_inf_immediate, &b->r_sup_post, &b->r_inf_post}) r.d(*x);
  }
  if (v >= 18) r.d(b->theta0_denominator);
  if (!r.ok) return Failed();

  // Comes after the last read because some rules replace values just read, such as nu_torsion, and
  // after the check of r.ok, so that a broken block is not converted.
  Apply_NAD_EC2_Layout_Rules(b, v);
  if (v != 0) b->version = v;
  Check_NAD_EC2(b, 0);
  return Trace_Block_Read("EC2", true, v);
}
