// The check table of the members to be designed: its frame, the bending
// and shear, crack-width, fatigue, stress, member-list and fire tables, as
// a host writes one check's table after the other.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "einstellungen.h"
#include "liste_text.h"
#include "programm.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_druck.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_tabellen.h"
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_ec2.h"
#include "support/golden.h"

namespace {

// List indices of the material-code kind 1 (see the material-table tests).
constexpr int C30_37 = 10, B500 = 2, BST420 = 1, WIE_LAENGS = 4;

class Pruefung : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Stbem_Host_Class_Hook([](const STBEM_DATA*, double*) { return -1; });
    Set_Stbem_Code_Family(2);
    Set_Stbem_Creep_Shrinkage(1);
    Set_Stbem_Exposure_Classes(0);
    Set_Stbem_Print_Legend(1);
    Get_NAD_EC2();
    Active_NAD_Record()->header_flag = 1;
    Get_NAD_EC2()->mode_lambda_c = 1;
  }
  void TearDown() override {
    Set_Stbem_Host_Class_Hook(nullptr);
    Active_NAD_Record()->header_flag = kopf_;
    Get_NAD_EC2()->mode_lambda_c = leitfaehigkeit_;
  }
  Einstellungen_Sichern einstellungen_;
  int kopf_ = Get_NAD_Header_Flag();
  int leitfaehigkeit_ = Get_NAD_EC2()->mode_lambda_c;
};

// A designed member with every check switched on and distinct option
// values, the same in both newer families.
STBEM_DATA Satz(int program, int section_kind = STBEM_RECHTECK) {
  STBEM_DATA r;
  Stbem_Defaults_For_Program(program, &r);
  r.section_kind = section_kind;
  r.design = 1;
  // DIN 1045 (7.88)
  r.d88_concrete = 2;
  r.d88_long_steel = 2;
  r.d88_shear_steel = 1;
  r.d88_shear = 1;
  r.d88_slab_strip = 1;
  r.d88_staggered = 1;
  r.d88_full_shear_cover = 2;
  r.d88_precast = 0;
  r.d88_shear_k = 2;
  r.d88_min_reinf_kind = 1;
  r.d88_crack = 1;
  r.d88_ds_1 = 12, r.d88_ds_2 = 14, r.d88_ds_3 = 16, r.d88_ds_4 = 20;
  r.d88_env_row = 4;
  r.d88_crack_width = 0.3;
  r.d88_bond = 1;
  r.d88_kzt = 0.5;
  r.d88_restraint_kind = 2;
  r.d88_fatigue = 1;
  r.d88_fatigue_range = 175.5;
  for (int ec2 = 0; ec2 < 2; ++ec2) {
    auto I = [&](std::int32_t& d1, std::int32_t& e, int v) { (ec2 ? e : d1) = v; };
    auto D = [&](double& d1, double& e, double v) { (ec2 ? e : d1) = v; };
    I(r.d1_concrete, r.ec2_concrete, C30_37);
    I(r.d1_long_steel, r.ec2_long_steel, B500);
    I(r.d1_shear_steel, r.ec2_shear_steel, BST420);
    I(r.d1_shear, r.ec2_shear, 1);
    I(r.d1_min_reinf, r.ec2_min_reinf, 1);
    I(r.d1_no_min_shear_reinf, r.ec2_no_min_shear_reinf, 1);
    I(r.d1_avoid_shear_reinf, r.ec2_avoid_shear_reinf, 1);
    I(r.d1_strut_simplified, r.ec2_strut_simplified, 1);
    I(r.d1_joint, r.ec2_joint, 1);
    I(r.d1_joint_surface, r.ec2_joint_surface, 1);
    I(r.d1_tension_across_joint, r.ec2_tension_across_joint, 1);
    I(r.d1_base_stirrup_dia, r.ec2_base_stirrup_dia, 4);
    D(r.d1_cv_d, r.ec2_cv_d, 2.5);
    D(r.d1_strut_angle, r.ec2_strut_angle, 40);
    D(r.d1_reinf_angle, r.ec2_reinf_angle, 60);
    D(r.d1_joint_width, r.ec2_joint_width, 25);
    D(r.d1_alpha_k, r.ec2_alpha_k, 0.75);
    D(r.d1_torsion_wall, r.ec2_torsion_wall, 12.5);
    D(r.d1_base_stirrup_area, r.ec2_base_stirrup_area, 3.93);
    D(r.d1_base_stirrup_spacing, r.ec2_base_stirrup_spacing, 20);
    I(r.d1_crack, r.ec2_crack, 1);
    D(r.d1_ds_1, r.ec2_ds_1, 10);
    D(r.d1_ds_2, r.ec2_ds_2, 12);
    D(r.d1_ds_3, r.ec2_ds_3, 14);
    D(r.d1_ds_4, r.ec2_ds_4, 16);
    D(r.d1_crack_width, r.ec2_crack_width, 0.25);
    I(r.d1_bond, r.ec2_bond, 0);
    I(r.d1_crack_from_load, r.ec2_crack_from_load, 0);
    D(r.d1_kzt, r.ec2_kzt, 0.4);
    D(r.d1_kzt0, r.ec2_kzt0, 0.6);
    I(r.d1_restraint_kind, r.ec2_restraint_kind, 1);
    I(r.d1_restraint_zone, r.ec2_restraint_zone, 1);
    I(r.d1_keep_min_tensile, r.ec2_keep_min_tensile, 1);
    I(r.d1_slow_hardening, r.ec2_slow_hardening, 1);
    I(r.d1_short_term, r.ec2_short_term, 0);
    I(r.d1_fatigue, r.ec2_fatigue, 1);
    D(r.d1_dsigma_rsk, r.ec2_dsigma_rsk, 175);
    D(r.d1_dsigma_rsk_v, r.ec2_dsigma_rsk_v, 70);
    I(r.d1_t0, r.ec2_t0, 28);
    I(r.d1_stress, r.ec2_stress, 1);
    D(r.d1_fire_density, r.ec2_fire_density, 2400);
    I(r.d1_fire, r.ec2_fire, 1);
    I(r.d1_fire_class, r.ec2_fire_class, 3);
    I(r.d1_fire_no_profile, r.ec2_fire_no_profile, 0);
    I(r.d1_fire_sides, r.ec2_fire_sides, 4 | 1);
    I(r.d1_fire_minutes, r.ec2_fire_minutes, 90);
    I(r.d1_zones, r.ec2_zones, 10);
    D(r.d1_theta_crit, r.ec2_theta_crit, 500);
    D(r.d1_moisture, r.ec2_moisture, 1.5);
    I(r.d1_conductivity, r.ec2_conductivity, 0);
    D(r.d1_fire_az_given, r.ec2_fire_az_given, 2.5);
    D(r.d1_temp_concrete, r.ec2_temp_concrete, 300);
    D(r.d1_temp_steel, r.ec2_temp_steel, 400);
    D(r.d1_fire_az, r.ec2_fire_az, 3);
    I(r.d1_fire_method, r.ec2_fire_method, 1);
    I(r.d1_aggregate, r.ec2_aggregate, 1);
    I(r.d1_fire_steel, r.ec2_fire_steel, 0);
  }
  r.d1_crack_class = 3;
  r.d1_l_col_fi = 3.25;
  r.ec2_l0_fi = 2.5;
  r.d1_fak_sigma_c = r.ec2_fak_sigma_c = 0.6;
  r.d1_sigma_c_limit = r.ec2_sigma_c_limit = -18;
  r.d1_fak_sigma_s = r.ec2_fak_sigma_s = 0.8;
  r.d1_sigma_s_limit = r.ec2_sigma_s_limit = 400;
  return r;
}

// One check's table for a host: members 1 (as given), 2 (not designed)
// and 3 (as given, the variations of vary), then the close call.
template <typename Vary>
std::string Tabelle(int program, int type, int variant, Vary vary, int section_kind = STBEM_RECHTECK) {
  STBEM_DATA a = Satz(program, section_kind), b = Satz(program, section_kind), c = Satz(program, section_kind);
  b.design = 0;
  vary(c);
  const std::int32_t v = variant;
  return Liste_Text([&](FILE* f) {
    Print_Stbem_Check_Table(f, 5, 1, &a, type, &v);
    Print_Stbem_Check_Table(f, 5, 2, &b, type, &v);
    Print_Stbem_Check_Table(f, 5, 3, &c, type, &v);
    Print_Stbem_Check_Table(f, 5, 0, nullptr, type, &v);
  });
}

std::string Tabelle(int program, int type, int variant = 0) {
  return Tabelle(program, type, variant, [](STBEM_DATA&) {});
}

}  // namespace

// Whole tables of host sequences, each read line by line against the
// table layouts of its check type and program.
TEST_F(Pruefung, TablesOfHostSequences) {
  struct Fall {
    const char* name;
    const char* program;
    int type, variant, family, section_kind;
    void (*vary)(STBEM_DATA&);
  } faelle[] = {
      // Bending and shear: member 3 without shear design, or with other
      // shear steels and joints.
      {"biegung_33_31", "33", 31, 0, 2, 3, [](STBEM_DATA& r) { r.d1_shear = 0; }},
      {"biegung_35_41", "35", 41, 0, 2, 3,
       [](STBEM_DATA& r) { r.ec2_shear_steel = WIE_LAENGS, r.ec2_base_stirrup_spacing = 0, r.ec2_shear = 1; }},
      {"biegung_220_31", "220", 31, 0, 2, 3, [](STBEM_DATA& r) { r.d1_shear_steel = WIE_LAENGS + 2, r.d1_joint = 0; }},
      {"biegung_220_41", "220", 41, 0, 2, 3, [](STBEM_DATA& r) { r.ec2_shear = 0; }},
      {"biegung_104_41", "104", 41, 0, 2, 1, [](STBEM_DATA& r) { r.ec2_joint_surface = 3, r.ec2_no_min_shear_reinf = 0; }},
      {"biegung_105_31", "105", 31, 0, 2, 4, [](STBEM_DATA& r) { r.d1_shear = 0; }},
      {"biegung_103_31_f1", "103", 31, 0, 1, 3, [](STBEM_DATA& r) { r.d1_min_reinf = 0; }},
      {"biegung_242_41_f1", "242", 41, 0, 1, 3, [](STBEM_DATA& r) { r.ec2_min_reinf = 3; }},
      {"biegung_80_31", "80", 31, 0, 2, 3, [](STBEM_DATA& r) { r.d1_avoid_shear_reinf = 0; }},
      {"biegung_94_31", "94", 31, 0, 2, 3, [](STBEM_DATA& r) { r.d1_buckling = 1, r.d1_min_reinf = 0; }},
      {"biegung_220_1", "220", 1, 0, 1, 3,
       [](STBEM_DATA& r) { r.d88_slab_strip = 0, r.d88_full_shear_cover = 1, r.d88_min_reinf_kind = 2; }},
      {"biegung_220_9_ohne_schub", "220", 9, 0, 1, 3, [](STBEM_DATA& r) { r.d88_shear = 0, r.d88_concrete = 7; }},
      // Crack width in both layouts.
      {"riss_104_32_l1", "104", 32, 1, 2, 1, [](STBEM_DATA& r) { r.d1_crack_class = -1, r.d1_restraint_kind = 3; }},
      {"riss_104_32_l2", "104", 32, 2, 2, 1, [](STBEM_DATA& r) { r.d1_bond = 1, r.d1_restraint_kind = 2; }},
      {"riss_105_42_l1", "105", 42, 1, 2, 3, [](STBEM_DATA& r) { r.ec2_restraint_kind = 2, r.ec2_restraint_zone = 0; }},
      {"riss_105_42_l2", "105", 42, 0, 2, 3, [](STBEM_DATA& r) { r.ec2_restraint_kind = 2, r.ec2_restraint_zone = 0; }},
      {"riss_33_2_l1", "33", 2, 1, 2, 3, [](STBEM_DATA& r) { r.d88_env_row = 0, r.d88_restraint_kind = 5; }},
      {"riss_33_2_l2", "33", 2, 2, 2, 3, [](STBEM_DATA& r) { r.d88_crack = 0; }},
      {"riss_33_32_l2", "33", 32, 2, 2, 3, [](STBEM_DATA& r) { r.d1_short_term = 1, r.d1_keep_min_tensile = 0; }},
      {"riss_242_42_f1_l1", "242", 42, 1, 1, 3, [](STBEM_DATA&) {}},
      {"riss_242_42_f1_l2", "242", 42, 2, 1, 3, [](STBEM_DATA&) {}},
      {"riss_220_2_f1_l1", "220", 2, 1, 1, 3, [](STBEM_DATA& r) { r.d88_restraint_kind = 1; }},
      {"riss_94_32_l1", "94", 32, 1, 2, 3, [](STBEM_DATA& r) { r.d1_crack = 0; }},
      {"riss_94_42_l2", "94", 42, 2, 2, 3, [](STBEM_DATA&) {}},
      {"riss_115_32_l2", "115", 32, 2, 2, 3, [](STBEM_DATA&) {}},
      // Fatigue, stresses, member lists, fire.
      {"ermuedung_104_3", "104", 3, 0, 1, 3, [](STBEM_DATA& r) { r.d88_fatigue = 0; }},
      {"ermuedung_104_33", "104", 33, 0, 2, 3, [](STBEM_DATA& r) { r.d1_dsigma_rsk_v = 0.01; }},
      {"ermuedung_115_43", "115", 43, 0, 2, 3, [](STBEM_DATA& r) { r.ec2_fatigue = 0; }},
      {"ermuedung_33_43_f1", "33", 43, 0, 1, 3, [](STBEM_DATA&) {}},
      {"spannung_104_34", "104", 34, 0, 2, 3, [](STBEM_DATA& r) { r.d1_stress = 0; }},
      {"spannung_33_44", "33", 44, 0, 2, 3, [](STBEM_DATA&) {}},
      {"liste_104_37", "104", 37, 0, 2, 3, [](STBEM_DATA&) {}},
      {"liste_104_8", "104", 8, 0, 2, 3, [](STBEM_DATA&) {}},
      {"liste_33_47", "33", 47, 0, 2, 3, [](STBEM_DATA&) {}},
      {"brand_32_71_l1", "32", 71, 1, 2, 3,
       [](STBEM_DATA& r) { r.d1_fire_no_profile = 1, r.d1_fire_method = 0, r.d1_aggregate = 5, r.d1_fire_steel = 1; }},
      {"brand_33_81_l1", "33", 81, 0, 2, 4,
       [](STBEM_DATA& r) { r.ec2_fire_az_given = 0.005, r.ec2_conductivity = 1, r.design = 0; }},
      {"brand_32_72_l2", "32", 72, 2, 2, 3, [](STBEM_DATA& r) { r.d1_fire_class = 5; }},
      {"brand_33_82_l2", "33", 82, 3, 2, 3, [](STBEM_DATA& r) { r.ec2_fire = 0; }},
  };
  for (const Fall& f : faelle) {
    Programm p(f.program);
    Set_Stbem_Code_Family(f.family);
    Set_Stbem_Creep_Shrinkage(1);
    EXPECT_GOLDEN_IN("design", std::string(f.name) + ".oli", Tabelle(std::atoi(f.program), f.type, f.variant, f.vary, f.section_kind));
  }
}

// The Eurocode 2 kinds leave out the x_d/d sentence under an annex whose
// header flag is 0, and count one explanation line less.
TEST_F(Pruefung, AnnexHeaderFlagDecidesTheXdSentence) {
  const std::string satz = " Die bezogene Druckzonenhöhe beträgt bei Normalbeton ¾ C50/60 x╬\\d╬r/d = 0.45, sonst "
                           "x╬\\d╬r/d = 0.35.\n";
  struct Fall {
    const char* program;
    int type, flag, family;
    const char* zahl;
    bool mit_satz;
  } faelle[] = {
      {"33", 41, 1, 2, "#SHOWTABLE\n0 0 7\n", true},    {"33", 41, 0, 2, "#SHOWTABLE\n0 0 6\n", false},
      {"33", 31, 0, 2, "#SHOWTABLE\n0 0 7\n", true},    {"242", 49, 0, 1, "#SHOWTABLE\n0 1 6\n", false},
      {"242", 49, 1, 2, "#SHOWTABLE\n0 1 8\n", true},   {"80", 41, 0, 1, "#SHOWTABLE\n0 1 7\n", false},
      {"220", 41, 0, 2, "#SHOWTABLE\n0 1 10\n", false}, {"220", 59, 0, 1, "#SHOWTABLE\n0 1 8\n", true},
  };
  for (const Fall& f : faelle) {
    Programm p(f.program);
    Set_Stbem_Code_Family(f.family);
    Active_NAD_Record()->header_flag = f.flag;
    const std::string text = Tabelle(std::atoi(f.program), f.type);
    EXPECT_EQ(text.rfind(f.zahl, 0), 0u) << f.program << " " << f.type << "\n" << zktest::visible(text);
    EXPECT_EQ(text.find(satz) != std::string::npos, f.mit_satz) << f.program << " " << f.type;
  }
}

// Types 51 and 59 write the head and rows only for the members that are
// not designed.
TEST_F(Pruefung, OenormTypesListOnlyUndesignedMembers) {
  Programm p("104");
  for (int type : {51, 59}) {
    const std::string text = Tabelle(104, type);
    const auto rows = text.find("\n    2      --- deaktiviert ---\n#END_OF_TEXT\n");
    EXPECT_NE(rows, std::string::npos) << zktest::visible(text);
    EXPECT_EQ(text.find("    1   "), std::string::npos);
    EXPECT_EQ(text.find("    3   "), std::string::npos);
  }
}

// Program 114 prints the type 61 as the type 31 of program 104, with the
// steel note of DIN-Fb 102.
TEST_F(Pruefung, DinFbProgramRenumbersTheCheckType) {
  std::string din, fb;
  {
    Programm p("104");
    din = Tabelle(104, 31);
  }
  {
    Programm p("114");
    fb = Tabelle(114, 61);
  }
  const std::string zeile = "Betonstahlgüte für die Längs-, Schubbewehrung";
  const auto at = din.find(zeile);
  ASSERT_NE(at, std::string::npos);
  din.insert(at + zeile.size(), " (B500 = B500B)");
  EXPECT_EQ(zktest::visible(fb), zktest::visible(din));
}

// The close call needs no record; a member of 1 or more without a record
// writes nothing and leaves the table as it was; types without a table
// write nothing and open nothing.
TEST_F(Pruefung, CloseCallsAndMissingRecords) {
  Programm p("104");
  STBEM_DATA r = Satz(104);
  const std::int32_t v = 0;
  const std::string text = Liste_Text([&](FILE* f) {
    Print_Stbem_Check_Table(f, 1, 0, nullptr, 31, &v);   // nothing open: nothing
    Print_Stbem_Check_Table(f, 1, 4, nullptr, 34, &v);   // no record: nothing
    Print_Stbem_Check_Table(f, 1, 4, &r, 45, &v);        // no table for 45
    Print_Stbem_Check_Table(f, 1, 4, &r, 34, &v);        // opens the stress table
    Print_Stbem_Check_Table(f, 1, 5, nullptr, 34, &v);   // no record: the table stays open
    Print_Stbem_Check_Table(f, 1, 6, &r, 34, &v);
    Print_Stbem_Check_Table(f, 1, -3, nullptr, 34, &v);  // closes
    Print_Stbem_Check_Table(f, 1, 0, nullptr, 34, nullptr);
  });
  EXPECT_EQ(zktest::first_out_of_order(text, {"#SHOWTABLE\n", "    4   0.600  -18.0    0.800  400.0\n",
                                              "    6   0.600  -18.0    0.800  400.0\n#END_OF_TEXT\n"}),
            "")
      << zktest::visible(text);
  EXPECT_EQ(text.find("#SHOWTABLE", 1), std::string::npos);
  EXPECT_EQ(text.find("#END_OF_TEXT") + 13, text.size());
}

// Crack widths of the first layout from the code tables by the member's
// choice; the second layout prints the member's own width.
TEST_F(Pruefung, CrackWidthOfTheFirstLayout) {
  struct Fall {
    int type, code, variant;
    const char* breite;
  } faelle[] = {
      {2, 0, 1, "0.40"},  {2, 4, 1, "0.20"},  {2, 5, 1, "0.15"},  {2, 1, 1, "0.25"},  {2, 4, 2, "0.33"},
      {32, -1, 1, "0.33"}, {32, 0, 1, "0.40"}, {32, 3, 1, "0.20"}, {32, 4, 1, "0.15"}, {32, 5, 1, "0.10"},
      {32, 2, 1, "0.30"},  {32, 0, 2, "0.33"}, {42, 0, 1, "0.33"},
  };
  Programm p("104");
  for (const Fall& f : faelle) {
    STBEM_DATA r = Satz(104);
    r.d88_env_row = f.code;
    r.d1_crack_class = f.code;
    r.d88_crack_width = r.d1_crack_width = r.ec2_crack_width = 0.33;
    r.d88_bond = 0;
    const std::int32_t v = f.variant;
    const std::string text = Liste_Text([&](FILE* l) {
      Print_Stbem_Check_Table(l, 1, 7, &r, f.type, &v);
      Print_Stbem_Check_Table(l, 1, 0, nullptr, f.type, &v);
    });
    // Member 7, top and bottom bar diameters, the bond in the second
    // layout, then "    %4.2f  ".
    const std::string d = f.type == 2 ? " 12      16  " : " 10      14  ";
    const std::string zeile = "\n    7    " + d + (f.variant == 1 ? "" : "     gut  ") + "    " + f.breite + "  ";
    EXPECT_NE(text.find(zeile), std::string::npos) << f.type << " " << f.code << "\n" << zktest::visible(text);
  }
}

// Fire rows: the exposed sides right-justified in eight characters, the
// annex's conductivity switch, the ineffective zone below 0.01, a class
// outside its list.
TEST_F(Pruefung, FireRowDetails) {
  Programm p("33");
  auto zeile = [](int type, int variant, void (*vary)(STBEM_DATA&)) {
    STBEM_DATA r = Satz(33);
    vary(r);
    const std::int32_t v = variant;
    const std::string text = Liste_Text([&](FILE* l) {
      Print_Stbem_Check_Table(l, 1, 9, &r, type, &v);
      Print_Stbem_Check_Table(l, 1, 0, nullptr, type, &v);
    });
    const auto at = text.find("\n    9  ");
    return at == std::string::npos ? text : text.substr(at + 1, text.find('\n', at + 1) - at);
  };
  const auto keine = [](STBEM_DATA&) {};
  // "%5d  ", "    ja       %3d   %2d/%3.0lf%8s  %4.1lf    ", "%4.0lf  " and the
  // conductivity, "     ---        ---    ", "%6.2lf  ", "  '%s'", aggregate,
  // production.
  EXPECT_EQ(zeile(71, 1, keine),
            "    9      ja        90   10/500     o l   1.5    2400   untere     ---        ---      2.50    'Kalt'"
            " Kalkstein  warmgewalzt\n");
  Get_NAD_EC2()->mode_lambda_c = 2;
  EXPECT_EQ(zeile(81, 1, [](STBEM_DATA& r) { r.ec2_fire_az_given = 0.009, r.ec2_fire_sides = 8 | 2; }),
            "    9      ja        90   10/500     u r   1.5        s. NAD        ---        ---      ---      s.o. "
            " Kalkstein  warmgewalzt\n");
  EXPECT_EQ(zeile(81, 2, [](STBEM_DATA& r) { r.ec2_fire_class = 6; }), "    9      ???  2.50\n");
  EXPECT_EQ(zeile(71, 5, [](STBEM_DATA& r) { r.d1_fire_class = -1; }), "    9      ???  3.25\n");
  EXPECT_EQ(zeile(71, 2, keine), "    9  F 120-A  3.25\n");
  EXPECT_EQ(zeile(81, 2, keine), "    9   R 120   2.50\n");
}

// The member list of program 33 has neither columns nor rows; the other
// programs list every member, designed or not.
TEST_F(Pruefung, MemberListRows) {
  {
    Programm p("33");
    Set_Stbem_Creep_Shrinkage(0);
    EXPECT_EQ(Tabelle(33, 38),
              "#SHOWTABLE\n 0 0 1\n Beton-, Stahlgüte der Längsbewehrung siehe 'Materialeigenschaften der Stäbe'\n"
              " 0 0 -1 -1\n#END_OF_TEXT\n");
  }
  Programm p("56");
  Set_Stbem_Print_Legend(0);
  EXPECT_EQ(Tabelle(56, 57),
            "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 5.4\n Stab   \n    1  \n    2  \n    3  \n#END_OF_TEXT\n");
}
