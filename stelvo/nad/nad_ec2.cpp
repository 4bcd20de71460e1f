/*
 * Fills, copies, compares and checks the block of concrete design parameters (Eurocode 2). An init
 * writes one of two built-in value sets: the recommended one for the two standard codes, the
 * national one for every other code. Two field walks carry the rest: the walk over the numbers
 * feeds the comparison, the walk over the mode fields serves setting, comparison and check alike.
 * Filling clears na_de, so Set_NAD_EC2_Flag has to follow an init, and the flag acts on the fire
 * factors only when Check_NAD_EC2 runs after it.
 */
#include "stelvo/nad/nad_ec2.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "stelvo/nad/nad.h"

// In the order of K_system: in the recommended set index 2, "Mittelfeld", goes with 1.5 and index
// 4, "Kragträger", with 0.4. Reordering one means reordering the other.
const char* const kEC2StructuralSystemNames[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};

namespace {

// Every number of the block that is copied and compared.
template <typename F>
void For_Each_Double(NAD_EC2& b, F f) {
  // The arrays are grouped by length because a braced list of pointers needs one common type; an
  // array of another length needs a loop of its own.
  for (auto* arr : {&b.c_min_dur, &b.dc_dur_gamma})
    for (double& v : *arr) f(v);
  for (auto* arr : {&b.gamma_c, &b.gamma_s, &b.gamma_c_bridge, &b.gamma_s_bridge, &b.joint_c, &b.joint_mu,
                    &b.joint_nu})
    for (double& v : *arr) f(v);
  for (double& v : b.K_system) f(v);
  // A number left out of this list is never seen by Compare_NAD_EC2, so two blocks that differ
  // only there count as equal.
  for (double* v :
       {&b.gamma_c_sls, &b.gamma_s_sls, &b.dc_dev, &b.dc_dur_st, &b.dc_dur_add, &b.alpha_cc, &b.alpha_ct,
        &b.alpha_cc_pl, &b.alpha_ct_pl, &b.alpha_lcc, &b.alpha_lct, &b.gamma_cE, &b.as_min_beam,
        &b.as_min_column, &b.as_vmin_wall, &b.as_min_beam_limit, &b.as_min_column_limit, &b.k1_redistribution,
        &b.k2_redistribution, &b.k3_redistribution, &b.k4_redistribution, &b.k5_redistribution,
        &b.k6_redistribution, &b.factor_v12, &b.C_Rd_c, &b.v_min, &b.k1_shear, &b.nu_shear, &b.nu_torsion,
        &b.C_lRd_c, &b.v_l_min, &b.k_l1, &b.nu_l_shear, &b.nu_l_torsion, &b.cot_theta_min, &b.cot_theta_max,
        &b.nu_1, &b.nu_1l, &b.alpha_cw, &b.k_flange, &b.rho_w_min, &b.cot_theta_f_tension,
        &b.cot_theta_f_compression, &b.k_p, &b.k3_crack, &b.k4_crack, &b.k1_fatigue, &b.gamma_F_fat,
        &b.k1_bar_spacing, &b.beta1, &b.beta2, &b.theta0_denominator, &b.lambda_c_x, &b.k_hsc_fire,
        &b.k_m_hsc_fire, &b.lambda_lim, &b.alpha_cc_bridge, &b.alpha_ct_bridge, &b.C_Rd_c_bridge,
        &b.v_min_bridge, &b.k1_shear_bridge, &b.cot_theta_min_bridge, &b.cot_theta_max_bridge,
        &b.alpha_cw_bridge, &b.nu_1_bridge, &b.k1_fatigue_bridge, &b.k1_stress, &b.k2_stress, &b.k3_stress,
        &b.k4_stress, &b.k5_stress, &b.as_min_column_bridge, &b.as_min_column_limit_bridge, &b.r_sup_immediate,
        &b.r_sup_post, &b.r_inf_immediate, &b.r_inf_post})
    f(*v);
}

// The mode fields that hold 1 or 2 (all but mode_lambda_c).
template <typename F>
void For_Each_Mode(NAD_EC2& b, F f) {
  // A field added here is set to 2 by Set_Modes, compared, and held to 1 or 2 by Check_NAD_EC2. A
  // field with other legal values must stay out and be handled by name, as mode_lambda_c is.
  for (int* m : {&b.mode_as_min_beam, &b.mode_as_min_column, &b.mode_as_vmin_wall, &b.mode_k2, &b.mode_k4,
                 &b.mode_v_min, &b.mode_nu, &b.mode_v_l_min, &b.mode_nu_l, &b.mode_nu_1, &b.mode_nu_1l,
                 &b.mode_rho_w_min, &b.mode_lambda_lim, &b.mode_as_min_column_bridge, &b.mode_v_min_bridge,
                 &b.mode_nu_1_bridge})
    f(*m);
}

template <size_t N, size_t W>
void Set_Names(char (&dst)[N][W], const char* const (&src)[N]) {
  for (size_t i = 0; i < N; ++i) {
    // strncpy writes no terminator when the text fills all W - 1 characters, hence the explicit
    // zero after it; a longer name is cut.
    std::strncpy(dst[i], src[i], W - 1);
    dst[i][W - 1] = 0;
  }
}

// N is deduced from both arguments, so a list with too few or too many values does not compile
// instead of leaving entries unset.
template <size_t N>
void Set_Values(double (&dst)[N], const double (&src)[N]) {
  std::memcpy(dst, src, sizeof dst);
}

const char* const kSituations[4] = {"ständig/veränderlich", "Ermüdung", "Erdbeben", "außergewöhnlich"};
// The index is shared with c_min_dur and dc_dur_gamma: "XC3" at 4 has the recommended c_min_dur of
// 2.5. Index 0 stands for no class and has 0 in both.
const char* const kExposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
const char* const kJoints[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};

void Init_Common(NAD_EC2* b) {
  b->option_0_2 = 0;
  // A flag set before the init is lost here.
  b->na_de = 0;
  // Compare_NAD_EC2 passes over blocks with a version below 1, so this lets the block take part in
  // comparisons.
  b->version = 1;
  b->reserved_a = b->reserved_b = 0;
  Set_Names(b->situation_name, kSituations);
  Set_Names(b->exposure_class, kExposure);
  Set_Names(b->joint_surface, kJoints);
}

void Set_Modes(NAD_EC2* b, int k_modes) {
  For_Each_Mode(*b, [](int& m) { m = 2; });
  // Has to follow the walk, which has just set these two to 2 like the others.
  b->mode_k2 = b->mode_k4 = k_modes;
  b->mode_lambda_c = 1;
  b->fire_steel_class = 0;
  b->hsc_class_fire = 1;
}

}  // namespace

void Init_NAD_EC2_Recommended(NAD_EC2* b) {
  if (!b) return;
  Init_Common(b);
  Set_Values(b->c_min_dur, {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5});
  Set_Values(b->dc_dur_gamma, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Set_Values(b->gamma_c, {1.5, 1.5, 1.5, 1.2});
  Set_Values(b->gamma_s, {1.15, 1.15, 1.15, 1});
  Set_Values(b->gamma_c_bridge, {1.5, 1.5, 1.5, 1.2});
  Set_Values(b->gamma_s_bridge, {1.15, 1.15, 1.15, 1});
  b->gamma_c_sls = 1;
  b->gamma_s_sls = 1;
  b->dc_dev = 1;
  b->dc_dur_st = 0;
  b->dc_dur_add = 0;
  b->alpha_cc = 1;
  b->alpha_ct = 1;
  b->alpha_cc_pl = 0.8;
  b->alpha_ct_pl = 0.8;
  b->alpha_lcc = 0.85;
  b->alpha_lct = 0.85;
  b->gamma_cE = 1.2;
  b->as_min_beam = 0.26;
  b->as_min_column = 0.1;
  b->as_vmin_wall = 0.002;
  b->as_min_beam_limit = 0.0013;
  b->as_min_column_limit = 0.002;
  b->k1_redistribution = 0.44;
  b->k2_redistribution = 1.25;
  b->k3_redistribution = 0.54;
  b->k4_redistribution = 1.25;
  b->k5_redistribution = 0.7;
  b->k6_redistribution = 0.8;
  b->factor_v12 = 0.7;
  b->C_Rd_c = 0.18;
  b->v_min = 0.0525;
  b->k1_shear = 0.15;
  b->nu_shear = 0.6;
  b->nu_torsion = 0.6;
  b->C_lRd_c = 0.15;
  b->v_l_min = 0.042;
  b->k_l1 = 0.15;
  b->nu_l_shear = 0.5;
  b->nu_l_torsion = 0.5;
  b->cot_theta_min = 1;
  b->cot_theta_max = 2.5;
  b->nu_1 = 0.6;
  b->nu_1l = 0.5;
  b->alpha_cw = 1;
  b->k_flange = 0.4;
  Set_Values(b->joint_c, {0.5, 0.4, 0.2, 0.05});
  Set_Values(b->joint_mu, {0.9, 0.7, 0.6, 0.5});
  // Reads nu_shear, so it must stay below that assignment; all four joints get 0.6.
  for (double& v : b->joint_nu) v = b->nu_shear;
  b->rho_w_min = 0.08;
  b->cot_theta_f_tension = 1;
  b->cot_theta_f_compression = 1.2;
  b->k_p = 1.5;
  b->k3_crack = 3.4;
  b->k4_crack = 0.425;
  b->k1_fatigue = 0.85;
  b->gamma_F_fat = 1;
  Set_Values(b->K_system, {1, 1.3, 1.5, 1.2, 0.4});
  b->k1_bar_spacing = 1;
  b->beta1 = 0.15;
  b->beta2 = 0.25;
  b->theta0_denominator = 200;
  b->lambda_c_x = 0.5;
  b->k_hsc_fire = 1.1;
  b->k_m_hsc_fire = 0.95;
  b->lambda_lim = 10.78;
  // The bridge values are written out here rather than copied, since they can differ from the
  // building's: 0.85 against an alpha_cc of 1.
  b->alpha_cc_bridge = 0.85;
  b->alpha_ct_bridge = 1;
  b->C_Rd_c_bridge = 0.18;
  b->v_min_bridge = 0.0525;
  b->k1_shear_bridge = 0.15;
  b->cot_theta_min_bridge = 1;
  b->cot_theta_max_bridge = 2.5;
  b->alpha_cw_bridge = 1;
  b->nu_1_bridge = 0.6;
  b->k1_fatigue_bridge = 0.85;
  b->k1_stress = 0.6;
  b->k2_stress = 0.45;
  b->k3_stress = 0.8;
  b->k4_stress = 1;
  b->k5_stress = 0.65;
  b->as_min_column_bridge = 0.1;
  b->as_min_column_limit_bridge = 0.002;
  b->r_sup_immediate = 1.05;
  b->r_sup_post = 1.1;
  b->r_inf_immediate = 0.95;
  b->r_inf_post = 0.9;
  Set_Modes(b, 2);
}

// Returns 0 only for a null block; an unknown code is not refused but gets the national set. That
// set does not write k1_stress to k5_stress or the r_sup and r_inf fields, so a new block needs
// Init_NAD_EC2_Recommended first to give them defined values.
int Init_NAD_EC2(int code, NAD_EC2* b) {
  if (!b) return 0;
  if (code == kStandardEC2 || code == kStandardEC2Bridges) {
    Init_NAD_EC2_Recommended(b);
    return 1;
  }
  Init_Common(b);
  Set_Values(b->c_min_dur, {0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4});
  Set_Values(b->dc_dur_gamma, {0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0});
  Set_Values(b->gamma_c, {1.5, 1.5, 1.5, 1.3});
  Set_Values(b->gamma_s, {1.15, 1.15, 1.15, 1});
  Set_Values(b->gamma_c_bridge, {1.5, 1.5, 1.5, 1.3});
  Set_Values(b->gamma_s_bridge, {1.15, 1.15, 1.15, 1});
  b->gamma_c_sls = 1;
  b->gamma_s_sls = 1;
  b->dc_dev = 1.5;
  b->dc_dur_st = 0;
  b->dc_dur_add = 0;
  b->alpha_cc = 0.85;
  b->alpha_ct = 1;
  b->alpha_cc_pl = 0.85;
  b->alpha_ct_pl = 1;
  b->alpha_lcc = 0.75;
  b->alpha_lct = 1;
  b->gamma_cE = 1.5;
  b->as_min_beam = 1;
  b->as_min_column = 0.15;
  b->as_vmin_wall = 0.0015;
  b->as_min_beam_limit = 0;
  b->as_min_column_limit = 0;
  b->k1_redistribution = 0.64;
  b->k2_redistribution = 0.8;
  b->k3_redistribution = 0.72;
  b->k4_redistribution = 0.8;
  b->k5_redistribution = 0.7;
  b->k6_redistribution = 0.85;
  b->factor_v12 = 0.8;
  b->C_Rd_c = 0.15;
  b->v_min = 0;
  b->k1_shear = 0.12;
  b->nu_shear = 0.75;
  b->nu_torsion = 0.75;
  b->C_lRd_c = 0.15;
  b->v_l_min = 0;
  b->k_l1 = 0.12;
  b->nu_l_shear = 0.75;
  b->nu_l_torsion = 0.75;
  b->cot_theta_min = 0.5773503;
  b->cot_theta_max = 3;
  b->nu_1 = 0.75;
  b->nu_1l = 0.75;
  b->alpha_cw = 1;
  b->k_flange = 0;
  // The variant is asked while the block is being filled, so the joint values are those of the
  // variant in force at this call. Variant 1 takes joint_nu from nu_shear (0.75 for all four), the
  // others have a value for each surface.
  if (Get_NAD_EC2_Variant() == 1) {
    Set_Values(b->joint_c, {2.4, 2.0, 1.4, 0.0});
    Set_Values(b->joint_mu, {1.0, 0.7, 0.6, 0.5});
    for (double& v : b->joint_nu) v = b->nu_shear;
  } else {
    Set_Values(b->joint_c, {0.5, 0.4, 0.2, 0.0});
    Set_Values(b->joint_mu, {0.9, 0.7, 0.6, 0.5});
    Set_Values(b->joint_nu, {0.7, 0.5, 0.2, 0.0});
  }
  // Must come before the bridge modes are copied from the building modes further down.
  Set_Modes(b, 1);
  b->rho_w_min = 0.16;
  b->cot_theta_f_tension = 1;
  b->cot_theta_f_compression = 1.2;
  b->k_p = 1;
  b->k3_crack = 0;
  b->k4_crack = 0.2777777778;
  b->k1_fatigue = 1;
  b->gamma_F_fat = 1;
  // The order of size is reversed against the recommended set: "Kragträger" has the largest entry,
  // 2.4, where it had the smallest, 0.4.
  Set_Values(b->K_system, {1, 0.8, 0.6, 0.7, 2.4});
  b->k1_bar_spacing = 1;
  b->beta1 = 0.25;
  b->beta2 = 0.25;
  b->theta0_denominator = 200;
  b->lambda_c_x = 0;
  b->k_hsc_fire = 1;
  b->k_m_hsc_fire = 1;
  b->lambda_lim = 16;
  // The bridge parameters follow the building parameters.
  b->alpha_cc_bridge = b->alpha_cc;
  b->alpha_ct_bridge = b->alpha_ct;
  b->C_Rd_c_bridge = b->C_Rd_c;
  b->v_min_bridge = b->v_min;
  b->k1_shear_bridge = b->k1_shear;
  b->cot_theta_min_bridge = b->cot_theta_min;
  b->cot_theta_max_bridge = b->cot_theta_max;
  b->alpha_cw_bridge = b->alpha_cw;
  b->nu_1_bridge = b->nu_1;
  // A number of its own, not tied to k1_fatigue: changing the building value does not change this
  // one.
  b->k1_fatigue_bridge = 1.0;
  b->as_min_column_bridge = b->as_min_column;
  b->as_min_column_limit_bridge = b->as_min_column_limit;
  b->mode_as_min_column_bridge = b->mode_as_min_column;
  b->mode_v_min_bridge = b->mode_v_min;
  b->mode_nu_1_bridge = b->mode_nu_1;
  // The stress limits and the prestress factors keep their values.
  return 1;
}

NAD_EC2* Copy_NAD_EC2(NAD_EC2* dst, const NAD_EC2* src) {
  if (!dst || !src) return nullptr;
  // The version and the two reserved numbers belong to the destination and are put back after the
  // whole block is overwritten. The destination must therefore have been initialised before;
  // na_de, by contrast, comes from the source.
  const int version = dst->version;
  const double a = dst->reserved_a, b = dst->reserved_b;
  *dst = *src;
  dst->version = version;
  dst->reserved_a = a;
  dst->reserved_b = b;
  return dst;
}

int Compare_NAD_EC2(const NAD_EC2* a, const NAD_EC2* b) {
  if (!a || !b) return 1;
  // A block without a valid version counts as no difference, whatever the other one holds, while a
  // null block counts as a difference.
  if (a->version < 1 || b->version < 1) return 0;
  // Working copies, because the field walks take a block they may change.
  NAD_EC2 x = *a, y = *b;
  if (x.na_de != y.na_de || x.option_0_2 != y.option_0_2 || x.mode_lambda_c != y.mode_lambda_c ||
      x.fire_steel_class != y.fire_steel_class || x.hsc_class_fire != y.hsc_class_fire)
    return 1;
  std::vector<int> modes_x, modes_y;
  For_Each_Mode(x, [&](int& m) { modes_x.push_back(m); });
  For_Each_Mode(y, [&](int& m) { modes_y.push_back(m); });
  if (modes_x != modes_y) return 1;
  // Both walks visit the fields in the same order, so equal positions in the two lists are the
  // same field.
  std::vector<double> dx, dy;
  For_Each_Double(x, [&](double& v) { dx.push_back(v); });
  For_Each_Double(y, [&](double& v) { dy.push_back(v); });
  // The tolerance is absolute, which matters for small values: 0.0013 against 0.00135 counts as
  // equal, 0.0013 against 0.0015 does not.
  for (size_t i = 0; i < dx.size(); ++i)
    if (std::fabs(dx[i] - dy[i]) > 0.0001) return 1;
  return 0;
}

// Returns how many fields were out of range, also when they were repaired: a mode of 0 and a
// fire_steel_class of 5 give 2, and after a repair the next call gives 0.
int Check_NAD_EC2(NAD_EC2* b, int repair) {
  if (!b) return 0;
  // Done even without repair and not counted. The recommended 1.1 and 0.95 both become 1, and
  // clearing the flag later does not bring them back.
  if (b->na_de) {
    b->k_hsc_fire = 1.0;
    b->k_m_hsc_fire = 1.0;
  }
  int bad = 0;
  auto check = [&](int& field, bool valid, int fix) {
    if (valid) return;
    ++bad;
    if (repair) field = fix;
  };
  For_Each_Mode(*b, [&](int& m) { check(m, m == 1 || m == 2, 2); });
  check(b->fire_steel_class, b->fire_steel_class == 0 || b->fire_steel_class == 1, 0);
  check(b->hsc_class_fire, b->hsc_class_fire >= 1 && b->hsc_class_fire <= 3, 1);
  // A value of 3 is repaired to 1, not to the 0 of a fresh block; 0 itself is valid and stays.
  check(b->option_0_2, b->option_0_2 >= 0 && b->option_0_2 <= 2, 1);
  return bad;
}

// Only stores the flag; the fire factors change at the next Check_NAD_EC2.
void Set_NAD_EC2_Flag(NAD_EC2* block, int flag) {
  if (block) block->na_de = flag;
}
