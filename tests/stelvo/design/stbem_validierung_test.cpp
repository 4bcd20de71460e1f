// Validation of the member design options: the rules per code family and
// program, the material values derived from the library, the host's concrete
// class and the rule that keeps stress limits and factors in agreement.
#include "stelvo/design/stbem_validierung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "datensatz.h"
#include "programm.h"
#include "stelvo/design/stbem_einstellungen.h"

namespace {

// Ecm of a normal-weight class after DIN 1045-1 (9.1.3): alpha_i * E_ci with
// E_ci = 9500 (fck + 8)^(1/3) and alpha_i = 0.8 + 0.2 fcm / 88, at most 1.
double Ecm_DIN1045_1(double fck) {
  // For fck 25 this gives fcm 33, alpha_i 0.875 and an Ecm of about 26663. alpha_i reaches its cap
  // at fcm 88, that is fck 80, and would go on rising above 1 without std::min.
  const double fcm = fck + 8;
  return std::min(1.0, 0.8 + 0.2 * fcm / 88) * 9500 * std::cbrt(fcm);
}
// Ecm after EN 1992-1-1, table 3.1: 22000 (fcm / 10)^0.3.
double Ecm_EC2(double fck) { return 22000 * std::pow((fck + 8) / 10, 0.3); }

// The host hook and the creep and exposure switches are module state that outlives a test, and
// validation under code family 1 itself clears both switches, so each test starts with no hook and
// both switches on. The code family is not reset here; a test whose result depends on it has to
// set it before validating.
class StbemValidierung : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Stbem_Host_Class_Hook(nullptr);
    Set_Stbem_Creep_Shrinkage(1);
    Set_Stbem_Exposure_Classes(1);
  }
  void TearDown() override { Set_Stbem_Host_Class_Hook(nullptr); }
};

}  // namespace

TEST_F(StbemValidierung, FamilyRules) {
  // The flags start opposite to what family 1 must leave: ones where 0 is expected, zeros where 1
  // is expected. cv_d is the exception, since its 0.0 stays under family 1 and is replaced by 3.0
  // in the family 2 cases.
  auto vorbereitet = [](Datensatz& d) {
    d->d1_creep_shrink = d->ec2_creep_shrink = 1;
    d->d1_joint = d->ec2_joint = 1;
    d->d1_crack_from_load = d->ec2_crack_from_load = d->d88_req_reinf_rules = 0;
    d->d1_reduced_options = d->ec2_reduced_options = 1;
    d->d1_short_term = d->ec2_short_term = 1;
    d->d1_cv_d = d->ec2_cv_d = 0.0;
  };
  {  // DIN 1045 (7.88): the newer inputs off, the module's switches too
    Set_Stbem_Code_Family(1);
    Datensatz d;
    vorbereitet(d);
    EXPECT_EQ(Validate_Stbem_Data(d.r, 3), 0);
    EXPECT_EQ(d->d1_creep_shrink + d->ec2_creep_shrink + d->d1_joint + d->ec2_joint, 0);
    EXPECT_EQ(d->d1_crack_from_load + d->ec2_crack_from_load + d->d88_req_reinf_rules, 3);
    EXPECT_EQ(d->d1_reduced_options + d->ec2_reduced_options, 0);
    EXPECT_EQ(d->d1_short_term + d->ec2_short_term, 0);
    EXPECT_EQ(d->d1_cv_d, 0.0);  // kept under this family
    EXPECT_EQ(Stbem_Settings().creep_shrinkage, 0);
    EXPECT_EQ(Stbem_Settings().exposure_classes, 0);
  }
  Set_Stbem_Code_Family(2);
  struct Fall {
    const char* programm;
    // creep_switch is the module setting, the fields after it are expected record values. The
    // record asks for creep in each row, and the second row shows that the switch at 0 overrules
    // it.
    int creep_switch;
    int creep, crack_from_load;
  } faelle[] = {{"0", 1, 1, 0}, {"0", 0, 0, 0}, {"114", 1, 1, 1}, {"115", 1, 1, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.programm);
    Programm p(f.programm);
    // Both switches are set again per case, because the family 1 block above left them at 0 and
    // the second row turns creep off for the rows after it.
    Set_Stbem_Creep_Shrinkage(f.creep_switch);
    Set_Stbem_Exposure_Classes(1);
    Datensatz d;
    vorbereitet(d);
    Validate_Stbem_Data(d.r, 3);
    EXPECT_EQ(d->d1_creep_shrink, f.creep);
    EXPECT_EQ(d->ec2_creep_shrink, f.creep);
    EXPECT_EQ(d->d1_joint + d->ec2_joint, 0);
    EXPECT_EQ(d->d1_cv_d, 3.0);
    EXPECT_EQ(d->ec2_cv_d, 3.0);
    EXPECT_EQ(d->d1_crack_from_load, f.crack_from_load);
    EXPECT_EQ(d->d88_req_reinf_rules, f.crack_from_load);
    EXPECT_EQ(d->ec2_short_term, 1);
    EXPECT_EQ(d->d1_reduced_options, 0);
    EXPECT_EQ(Stbem_Settings().exposure_classes, 1);  // left alone
  }
}

// The second argument of Validate_Stbem_Data is the section kind, and it counts only together with
// the program: kind 3 keeps the joint under 32 and 220 but loses it under 104. The long
// shear-steel list is likewise tied to both, so index 15 survives for 32 with kind 3 and for 220
// with kinds 3 and -1, and falls back to 2 in the other rows.
TEST_F(StbemValidierung, JointAndShearSteelBySectionKind) {
  Set_Stbem_Code_Family(2);
  struct Fall {
    const char* programm;
    int section_kind;
    int joint, shear_steel;
  } faelle[] = {{"0", -1, 0, 2},   {"32", 3, 1, 15},  {"104", -1, 1, 2}, {"104", 1, 1, 2}, {"114", 2, 1, 2},
                {"104", 3, 0, 2},  {"220", 3, 1, 15}, {"220", -1, 1, 15}, {"220", 2, 1, 2}, {"220", 4, 0, 2},
                {"105", -1, 0, 2}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " " + std::to_string(f.section_kind));
    Programm p(f.programm);
    Datensatz d;
    d->d1_joint = d->ec2_joint = 1;
    d->d1_shear_steel = d->ec2_shear_steel = 15;  // beyond every shear-steel list but the longest
    Validate_Stbem_Data(d.r, f.section_kind);
    EXPECT_EQ(d->d1_joint, f.joint);
    EXPECT_EQ(d->ec2_joint, f.joint);
    EXPECT_EQ(d->d1_shear_steel, f.shear_steel);
    EXPECT_EQ(d->ec2_shear_steel, f.shear_steel);
  }
  // The last index of the list stays: kind 1 ends with "wie Längsbew." at 4.
  Datensatz d;
  d->d1_shear_steel = 4;
  // An index past the end is not clamped to the last entry: 5 becomes 2, not 4.
  d->ec2_shear_steel = 5;
  Validate_Stbem_Data(d.r, -1);
  EXPECT_EQ(d->d1_shear_steel, 4);
  EXPECT_EQ(d->ec2_shear_steel, 2);
}

// Every case validates the same record, so the columns from angle on can be read against the start
// values set in the loop: a value equal to its start was kept, another one was written by the rule
// for that program.
TEST_F(StbemValidierung, ProgramRules) {
  Set_Stbem_Code_Family(2);
  struct Fall {
    const char* programm;
    double angle;
    int min_reinf, restraint, arrangement;
    double max_ratio;
    // Fire stays on for 33, 35 and 32, and there the method -1 is replaced by 0 and keep_min stays
    // 1. Where fire is cleared, keep_min is cleared with it and the method remains -1.
    int fire, fire_method, keep_min, no_min_shear;
    double fire_density;
    int short_term, buckling;
    // Program 56 keeps the outer crack width of 0.4; the others end at 0.2, the value of the plain
    // crack width. The two start values differ so that this change can be seen.
    double outer;
    int fire_option, accuracy, slow, shear;
  } faelle[] = {
      {"0", 90, 1, 2, 3, 4, 0, -1, 0, 0, 2300, 1, 0, 0.2, 0, 0, 1, 1},
      {"80", 45, 1, 2, 3, 4, 0, -1, 0, 0, 2300, 1, 0, 0.2, 0, 0, 1, 1},
      {"220", 45, 1, 2, 3, 4, 0, -1, 0, 0, 2300, 1, 0, 0.2, 0, 0, 1, 1},
      {"104", 90, 2, 2, 3, 4, 0, -1, 0, 0, 2300, 1, 0, 0.2, 0, 0, 1, 1},
      {"114", 90, 2, 2, 3, 4, 0, -1, 0, 0, 2300, 1, 0, 0.2, 0, 0, 1, 1},
      {"58", 90, 2, 2, 1, 100, 0, -1, 0, 0, 2300, 1, 0, 0.2, 0, 0, 1, 1},
      {"33", 90, 3, 2, 3, 100, 1, 0, 1, 0, 2400, 1, 0, 0.2, 1, 0, 1, 1},
      {"35", 90, 3, 2, 3, 100, 1, 0, 1, 0, 2400, 1, 0, 0.2, 1, 0, 1, 1},
      {"32", 90, 1, 2, 3, 100, 1, 0, 1, 0, 2300, 1, 0, 0.2, 0, 1, 1, 1},
      {"56", 90, 3, 2, 3, 4, 0, -1, 0, 1, 2300, 0, 0, 0.4, 0, 0, 1, 1},
      {"94", 90, 3, 2, 3, 4, 0, -1, 0, 1, 2300, 0, 1, 0.2, 0, 0, 0, 0},
      {"84", 90, 0, 1, 3, 4, 0, -1, 0, 0, 2300, 1, 0, 0.2, 0, 0, 1, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.programm);
    Programm p(f.programm);
    Datensatz d;
    d->d1_reinf_angle = d->ec2_reinf_angle = 45;
    d->d1_min_reinf = d->ec2_min_reinf = 1;
    d->d88_restraint_kind = d->d1_restraint_kind = d->ec2_restraint_kind = 2;
    d->arrangement = 3;
    d->max_reinf_ratio = 4;
    d->d1_fire = d->ec2_fire = 1;
    d->d1_fire_method = d->ec2_fire_method = -1;
    d->d1_keep_min_tensile = d->ec2_keep_min_tensile = 1;
    d->d1_no_min_shear_reinf = d->ec2_no_min_shear_reinf = 0;
    d->d1_fire_density = d->ec2_fire_density = 2400;
    d->d1_short_term = d->ec2_short_term = 1;
    d->d1_buckling = d->ec2_buckling = 1;
    d->d1_crack_width = d->ec2_crack_width = 0.2;
    d->d1_crack_width_outer = d->ec2_crack_width_outer = 0.4;
    d->d1_fire_option = d->ec2_fire_option = 1;
    d->d1_fire_accuracy = d->ec2_fire_accuracy = 0;
    d->d1_slow_hardening = d->ec2_slow_hardening = 1;
    d->d1_shear = d->ec2_shear = 1;
    d->d1_exposure_flag = d->ec2_exposure_flag = 1;
    Validate_Stbem_Data(d.r, 3);
    EXPECT_EQ(d->d1_reinf_angle, f.angle);
    EXPECT_EQ(d->ec2_reinf_angle, f.angle);
    EXPECT_EQ(d->d1_min_reinf, f.min_reinf);
    EXPECT_EQ(d->ec2_min_reinf, f.min_reinf);
    EXPECT_EQ(d->d88_restraint_kind, f.restraint);
    EXPECT_EQ(d->ec2_restraint_kind, f.restraint);
    EXPECT_EQ(d->arrangement, f.arrangement);
    EXPECT_EQ(d->max_reinf_ratio, f.max_ratio);
    EXPECT_EQ(d->d1_fire, f.fire);
    EXPECT_EQ(d->ec2_fire, f.fire);
    EXPECT_EQ(d->ec2_fire_method, f.fire_method);
    EXPECT_EQ(d->d1_keep_min_tensile, f.keep_min);
    EXPECT_EQ(d->ec2_keep_min_tensile, f.keep_min);
    EXPECT_EQ(d->ec2_no_min_shear_reinf, f.no_min_shear);
    EXPECT_EQ(d->d1_fire_density, f.fire_density);
    EXPECT_EQ(d->ec2_fire_density, f.fire_density);
    EXPECT_EQ(d->d1_short_term, f.short_term);
    EXPECT_EQ(d->ec2_buckling, f.buckling);
    EXPECT_EQ(d->d1_crack_width_outer, f.outer);
    EXPECT_EQ(d->ec2_crack_width_outer, f.outer);
    EXPECT_EQ(d->ec2_fire_option, f.fire_option);
    EXPECT_EQ(d->d1_fire_accuracy, f.accuracy);
    EXPECT_EQ(d->ec2_slow_hardening, f.slow);
    EXPECT_EQ(d->d1_shear, f.shear);
    EXPECT_EQ(d->d1_exposure_flag + d->ec2_exposure_flag, 0);
    EXPECT_EQ(d->d1_reduced_options + d->ec2_reduced_options, 0);
  }
}

TEST_F(StbemValidierung, LowerBoundsAndRestraintFactor) {
  Set_Stbem_Code_Family(2);
  // kzt0 is raised to kzt only when crack_from_load is 1 and the restraint kind is 1 or 2: 0.3
  // becomes 0.65, while 0.9 already lies above 0.65 and stays. Kind 3, or the flag at 0, leaves
  // 0.3 alone.
  struct Fall {
    double kzt0;
    int crack_from_load, restraint;
    double expected;
  } faelle[] = {{0.9, 1, 1, 0.9}, {0.3, 1, 1, 0.65}, {0.3, 1, 2, 0.65}, {0.3, 1, 3, 0.3}, {0.3, 0, 1, 0.3}};
  for (const Fall& f : faelle) {
    Datensatz d;
    d->d1_kzt0 = d->ec2_kzt0 = f.kzt0;
    d->d1_kzt = d->ec2_kzt = 0.65;
    d->d1_crack_from_load = d->ec2_crack_from_load = f.crack_from_load;
    d->d1_restraint_kind = d->ec2_restraint_kind = f.restraint;
    Validate_Stbem_Data(d.r, 3);
    EXPECT_EQ(d->d1_kzt0, f.expected) << f.kzt0 << " " << f.restraint;
    EXPECT_EQ(d->ec2_kzt0, f.expected) << f.kzt0 << " " << f.restraint;
  }
  Datensatz d;
  d->d1_alpha = 0.0;
  d->d1_concrete = d->ec2_concrete = 34;  // free: n is the user's
  // A library class would overwrite n and hide the lower bound of 1, so the bound is checked on a
  // free entry, where 0.5 is raised to 1.
  d->d1_n = d->ec2_n = 0.5;
  Validate_Stbem_Data(d.r, 3);
  EXPECT_EQ(d->d1_alpha, 0.85);
  EXPECT_EQ(d->d1_n, 1.0);
  EXPECT_EQ(d->ec2_n, 1.0);
  EXPECT_EQ(d->ec2_alpha, 0.0);

  // A null record is accepted and gives 0, the same value FamilyRules expects for a real record,
  // so the result does not tell the two apart.
  EXPECT_EQ(Validate_Stbem_Data(nullptr, 3), 0);
}

TEST_F(StbemValidierung, MaterialValuesFromTheLibrary) {
  Set_Stbem_Code_Family(2);
  Datensatz d;
  d->d1_concrete = d->ec2_concrete = 9;  // C25/30
  d->d1_fck = d->ec2_fck = 99.0;
  d->d1_ecm = d->ec2_ecm = 1.0;
  d->d1_n = 3.0;
  d->d1_long_steel = d->ec2_long_steel = 2;  // B500
  d->d1_fyk_2 = d->ec2_fyk_2 = 420.0;
  d->d1_es_2 = 1.0;
  Validate_Stbem_Data(d.r, 3);
  EXPECT_EQ(d->d1_fck, 25.0);
  EXPECT_EQ(d->ec2_fck, 25.0);
  EXPECT_NEAR(d->d1_ecm, Ecm_DIN1045_1(25), 0.5);
  EXPECT_NEAR(d->ec2_ecm, Ecm_EC2(25), 0.5);
  EXPECT_NEAR(d->d1_fctm, 0.3 * std::pow(25.0, 2.0 / 3.0), 0.001);  // 2.565
  EXPECT_EQ(d->d1_n, 2.0);
  EXPECT_EQ(d->d1_eps_c2, -2.0);
  EXPECT_EQ(d->d1_eps_c2u, -3.5);
  // B500: fyk 500, ftk 1.05 fyk, eps_uk 25 per mille, Es 200000.
  for (const double* v : {&d->d1_fyk, &d->d1_fyk_2, &d->ec2_fyk, &d->ec2_fyk_2}) EXPECT_EQ(*v, 500.0);
  for (const double* v : {&d->d1_ftk, &d->d1_ftk_2, &d->ec2_ftk_2}) EXPECT_EQ(*v, 525.0);
  EXPECT_EQ(d->d1_eps_su_2, 25.0);
  EXPECT_EQ(d->d1_es_2, 200000.0);

  // Free entries keep what the user entered, the second steel set too.
  Datensatz f;
  f->d1_concrete = f->ec2_concrete = 34;
  f->d1_long_steel = f->ec2_long_steel = 4;
  f->d1_fck = 33.0, f->d1_ecm = 31000.0, f->d1_fctm = 2.9, f->d1_n = 1.8, f->d1_eps_c2 = -2.1;
  f->d1_fyk = 450.0, f->d1_fyk_2 = 400.0, f->d1_es_2 = 195000.0;
  // On a free entry even a strength of 0 stays and no default replaces it, so code that divides by
  // the strength has to cope with 0.
  f->ec2_fck = 0.0;
  Validate_Stbem_Data(f.r, 3);
  EXPECT_EQ(f->d1_fck, 33.0);
  EXPECT_EQ(f->d1_ecm, 31000.0);
  EXPECT_EQ(f->d1_fctm, 2.9);
  EXPECT_EQ(f->d1_n, 1.8);
  EXPECT_EQ(f->d1_eps_c2, -2.1);
  EXPECT_EQ(f->d1_fyk, 450.0);
  EXPECT_EQ(f->d1_fyk_2, 400.0);
  EXPECT_EQ(f->d1_es_2, 195000.0);
  EXPECT_EQ(f->ec2_fck, 0.0);

  // A lightweight class: E reduced by (density / 2200)^2 (DIN 1045-1, 9.1.3).
  Datensatz l;
  l->d1_concrete = 24;  // LC20/22
  // (1650 / 2200)^2 is 0.5625, which takes the normal-weight value of about 24914 for fck 20 down
  // to about 14014.
  l->d1_density = 1650.0;
  Validate_Stbem_Data(l.r, 3);
  EXPECT_EQ(l->d1_fck, 20.0);
  EXPECT_NEAR(l->d1_ecm, Ecm_DIN1045_1(20) * std::pow(1650.0 / 2200.0, 2), 0.5);
}

TEST_F(StbemValidierung, StressLimitRule) {
  struct Fall {
    // Kind 1 computes the limit as factor times strength; the tested kinds 0 and 2 compute the
    // factor as limit over strength. If the strength is 0 or the result would not be finite,
    // neither value is changed. 1e-320 is not zero, so a test for zero alone would let 1e10 /
    // 1e-320 overflow to infinity.
    int kind;
    double strength, limit, factor;
    double limit_after, factor_after;
  } faelle[] = {
      {1, -25.0, -1.0, 0.6, -15.0, 0.6},  // factor given: the limit follows
      {2, -25.0, -10.0, 0.9, -10.0, 0.4},  // limit given: the factor follows
      {0, 500.0, 400.0, 0.9, 400.0, 0.8},
      {2, 0.0, -10.0, 0.6, -10.0, 0.6},   // no strength: both kept
      {1, 0.0, -10.0, 0.6, -10.0, 0.6},
      {2, 1e-320, 1e10, 0.6, 1e10, 0.6},  // the quotient would be infinite
      {1, -25.0, -10.0, std::numeric_limits<double>::infinity(), -10.0, std::numeric_limits<double>::infinity()},
  };
  for (const Fall& f : faelle) {
    double limit = f.limit, factor = f.factor;
    Stbem_Stress_Limit_Rule(f.kind, f.strength, &limit, &factor);
    EXPECT_DOUBLE_EQ(limit, f.limit_after) << f.kind << " " << f.strength;
    EXPECT_DOUBLE_EQ(factor, f.factor_after) << f.kind << " " << f.strength;
  }
}

// The wall names no concrete class, and the permissible stresses still
// follow the record's own materials: a limit given as a factor is that
// factor times the strength, a limit given as a value sets the factor.
// C25/30 (index 9) with B500: 0.6 * -25 = -15 and 0.8 * 500 = 400 where the
// record held the template's -12 and 300; -10 / -25 = 0.4.
TEST_F(StbemValidierung, StressLimitsFollowTheRecordsOwnMaterials) {
  Set_Stbem_Code_Family(2);
  Programm p("0");
  Datensatz d;
  d->d1_concrete = d->ec2_concrete = 9;
  d->d1_stress_limit_kind = 1;
  d->d1_fak_sigma_c = 0.6, d->d1_sigma_c_limit = -12.0;
  d->d1_fak_sigma_s = 0.8, d->d1_sigma_s_limit = 300.0;
  // Each half has its own kind, so one validation covers both directions: d1 derives its limits,
  // ec2 derives a factor.
  d->ec2_stress_limit_kind = 2;
  d->ec2_fak_sigma_c = 0.6, d->ec2_sigma_c_limit = -10.0;
  Validate_Stbem_Data(d.r, 3);
  EXPECT_EQ(Stbem_Host_Class(), -1);
  EXPECT_DOUBLE_EQ(d->d1_fck, 25.0);
  EXPECT_DOUBLE_EQ(d->d1_fyk, 500.0);
  EXPECT_DOUBLE_EQ(d->d1_sigma_c_limit, -15.0);
  EXPECT_DOUBLE_EQ(d->d1_sigma_s_limit, 400.0);
  EXPECT_DOUBLE_EQ(d->ec2_sigma_c_limit, -10.0);
  EXPECT_DOUBLE_EQ(d->ec2_fak_sigma_c, 0.4);
}

namespace {

// The hook is a plain function without a context argument, so these two variables carry the class
// and density of the current case to it.
int host_index = -1;
double host_dichte = 0.0;
int Host(const STBEM_DATA*, double* density) {
  *density = host_dichte;
  return host_index;
}

}  // namespace

TEST_F(StbemValidierung, ConcreteClassOfTheHost) {
  Set_Stbem_Code_Family(2);
  // The wall names no class: nothing changes.
  {
    Datensatz d;
    d->d1_concrete = 12;
    Validate_Stbem_Data(d.r, 3);
    EXPECT_EQ(Stbem_Host_Class(), -1);
    EXPECT_EQ(d->d1_concrete, 12);
  }
  Set_Stbem_Host_Class_Hook(Host);
  struct Fall {
    const char* programm;
    // from_material is the record's switch for taking over the host's class. At 0 the record keeps
    // its 12, though the host's 9 is still remembered and reported by Stbem_Host_Class.
    int host, from_material, limit_kind;
    double host_density;
    // The two can differ: the separator 21 is stored as 20 but remembered as 21, whereas under 114
    // index 30 becomes 22 in both. What an index means depends on the program, since 22 is LC12/13
    // under 0 and the free entry under 114.
    int concrete, remembered;
    double density, sigma_c, fak_c;
  } faelle[] = {
      {"0", 9, 1, 1, 0.0, 9, 9, 2200, -15.0, 0.6},          // C25/30: limit = 0.6 * -25
      {"0", 9, 1, 2, 0.0, 9, 9, 2200, -12.0, 0.48},         // factor = -12 / -25
      {"0", 9, 0, 1, 0.0, 12, 9, 2200, -24.0, 0.6},         // not asked for: its own C40/50, 0.6 * -40
      {"0", 21, 1, 2, 0.0, 20, 21, 2200, -12.0, 0.12},      // separator: C100/115
      {"0", 24, 1, 2, 1500.0, 24, 24, 1500, -12.0, 0.6},    // LC20/22, density from the host
      {"0", 24, 1, 2, 2500.0, 24, 24, 2000, -12.0, 0.6},    // limited to 2000
      {"0", 22, 1, 2, 500.0, 22, 22, 800, -12.0, 1.0},      // LC12/13, limited to 800
      {"114", 30, 1, 2, 0.0, 22, 22, 2200, -12.0, 0.6},     // lowered to the free entry
      {"0", 34, 1, 2, 0.0, 34, 34, 2200, -12.0, 0.6},       // free, fck 0: factor kept
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " " + std::to_string(f.host) + " " + std::to_string(f.limit_kind));
    Programm p(f.programm);
    host_index = f.host;
    host_dichte = f.host_density;
    Datensatz d;
    d->d1_concrete = 12;
    // This matters for the free entries only, since a library class overwrites fck. There the
    // strength stays 0, so no factor can be derived and 0.6 is kept.
    d->d1_fck = 0.0;
    d->d1_density = 2200.0;
    d->d1_concrete_from_material = f.from_material;
    d->d1_stress_limit_kind = f.limit_kind;
    d->d1_sigma_c_limit = -12.0;
    d->d1_fak_sigma_c = 0.6;
    Validate_Stbem_Data(d.r, 3);
    EXPECT_EQ(Stbem_Host_Class(), f.remembered);
    EXPECT_EQ(d->d1_concrete, f.concrete);
    EXPECT_EQ(d->d1_density, f.density);
    EXPECT_DOUBLE_EQ(d->d1_sigma_c_limit, f.sigma_c);
    EXPECT_DOUBLE_EQ(d->d1_fak_sigma_c, f.fak_c);
    EXPECT_TRUE(std::isfinite(d->d1_fak_sigma_c));
  }
  // The Eurocode 2 half follows its own switch.
  host_index = 9;
  Datensatz d;
  d->ec2_concrete = 12;
  d->ec2_concrete_from_material = 1;
  d->ec2_stress_limit_kind = 1;
  d->ec2_fak_sigma_c = 0.5;
  d->d1_concrete_from_material = 0;
  Validate_Stbem_Data(d.r, 3);
  EXPECT_EQ(d->ec2_concrete, 9);
  // This half has its switch at 0, so the host's 9 must not reach it.
  EXPECT_EQ(d->d1_concrete, 8);
  // The limit uses the host's C25/30, 0.5 * -25, and not the class 12 the record came with, which
  // would give -20.
  EXPECT_DOUBLE_EQ(d->ec2_sigma_c_limit, -12.5);
}
