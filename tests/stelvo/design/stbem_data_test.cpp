// Member design-option record: the template per program, the one-time
// template, full and selective copies per page bit, duplication.
#include "stelvo/design/stbem_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A field of the record as a name for failure messages and a getter. The getter is a plain
// function pointer, so integer and floating-point fields fit into one table.
struct Feld {
  const char* name;
  double (*get)(const STBEM_DATA&);
};
// The lambda captures nothing and therefore converts to the function pointer in Feld. The value is
// widened to double, which holds a 32-bit integer exactly, so EXPECT_EQ on the result stays an
// exact comparison.
#define F(n) Feld{#n, [](const STBEM_DATA& r) { return static_cast<double>(r.n); }}

// Every field of the record moved off its default.
STBEM_DATA Verschoben(const STBEM_DATA& base) {
  STBEM_DATA r = base;
// The field lists of the header expand this once per entry, reserved ones included, so a field
// added to them is moved without a change here. d1_fck goes from 20 to 27 and reserved_i4 from 0
// to 7, and the copy tests count on both.
#define STBEM_BUMP(name, pages, value) r.name = r.name + 7;
  STBEM_OPTION_WORDS(STBEM_BUMP)
  STBEM_VALUES_1(STBEM_BUMP)
  STBEM_TAIL(STBEM_BUMP, STBEM_BUMP)
#undef STBEM_BUMP
  r.section_kind = 3;
  return r;
}

// The names of the fields (reserved ones left out) where two records differ.
std::string Unterschiede(const STBEM_DATA& a, const STBEM_DATA& b) {
  std::string out;
// Entries with a page mask of 0 are skipped, so reserved fields, which a copy does not carry,
// never count as a difference.
#define STBEM_DIFF(name, pages, value) \
  if ((pages) != 0 && a.name != b.name) out += #name " ";
  STBEM_OPTION_WORDS(STBEM_DIFF)
  STBEM_VALUES_1(STBEM_DIFF)
  STBEM_TAIL(STBEM_DIFF, STBEM_DIFF)
#undef STBEM_DIFF
  if (a.section_kind != b.section_kind) out += "section_kind ";
  // The masks take part in the comparison, so an empty result also proves that both records have
  // the same selection.
  if (a.select_mask != b.select_mask) out += "select_mask ";
  return out;
}

STBEM_DATA Generisch() {
  STBEM_DATA r;
  Stbem_Defaults_For_Program(80, &r);
  return r;
}

}  // namespace

TEST(StbemData, DefaultsPerProgram) {
  // The smallest double above 125, about 1.4e-14 higher. The comparisons below are exact, so a
  // plain 125 in the template of program 114 or 115 would fail.
  const double ulp_above_125 = std::nextafter(125.0, 200.0);
  struct Case {
    int program;
    double fire_density, dsigma, crack;
  } cases[] = {{80, 2300, 175, 0.3},  {32, 2300, 175, 0.3},  {33, 2400, 175, 0.3},
               {35, 2400, 175, 0.3},  {114, 2300, ulp_above_125, 0.2}, {115, 2300, ulp_above_125, 0.2},
               {105, 2300, 175, 0.3}, {242, 2300, 175, 0.3}};
  for (const Case& c : cases) {
    STBEM_DATA r;
    // The record is filled with a pattern first, so a checked field that the defaults leave
    // unwritten shows up as garbage instead of passing by chance.
    std::memset(&r, 0x55, sizeof r);
    Stbem_Defaults_For_Program(c.program, &r);
    EXPECT_EQ(r.d1_fire_density, c.fire_density) << c.program;
    EXPECT_EQ(r.ec2_fire_density, c.fire_density) << c.program;
    EXPECT_EQ(r.d1_dsigma_rsk, c.dsigma) << c.program;
    EXPECT_EQ(r.ec2_dsigma_rsk, c.dsigma) << c.program;
    // One expected width serves both codes and both faces: the template gives the inner and the
    // outer width the same value.
    for (double w : {r.d1_crack_width, r.ec2_crack_width, r.d1_crack_width_outer, r.ec2_crack_width_outer})
      EXPECT_EQ(w, c.crack) << c.program;
  }
  EXPECT_NE(ulp_above_125, 125.0);

  // Generic values of the record's table, one or more from each run.
  const STBEM_DATA g = Generisch();
  const std::vector<std::pair<Feld, double>> expected = {
      {F(section_kind), -1},      {F(design), 1},           {F(d88_restraint_kind), 2}, {F(d1_concrete), 8},
      {F(d1_t0), 28},             {F(d1_crack_class), -1},  {F(ec2_joint_surface), 2},  {F(select_mask), 0},
      {F(reserved_i10), 0},       {F(axis_dist_u), 5},      {F(transverse_ratio), 0.2}, {F(max_reinf_ratio), 8},
      {F(d88_crack_width), 0.25}, {F(d88_fatigue_range), 180}, {F(d1_alpha), 0.85},     {F(ec2_alpha), 0},
      {F(d1_eps_c2u), -3.5},      {F(d1_ecm), 24900},       {F(d1_es_2), 200000},       {F(d1_kzt), 0.65},
      {F(ec2_l0_fi), 2.1},        {F(reserved_d23), 0},     {F(d1_min_shear), 1},       {F(d1_eta_fi), 0.7},
      {F(d1_l_col_fi), 4.2},      {F(d1_fire_minutes), 90}, {F(d1_fire_sides), 15},     {F(ec2_fire_class), 2},
      {F(d1_moisture), 1.5},      {F(d1_theta_crit), 500},  {F(ec2_cut_cover_line), 1}, {F(d1_flange_share), 0.3},
      {F(ec2_ld_limit), 35},      {F(d1_creep_load_share), 0.8}, {F(ec2_fak_sigma_s), 0.8}};
  for (const auto& [feld, value] : expected) EXPECT_EQ(feld.get(g), value) << feld.name;
}

TEST(StbemData, TemplateIsSetOnceAndCreateCopiesIt) {
  STBEM_DATA* first = Create_Stbem_Data();
  ASSERT_NE(first, nullptr);
  const char* old = std::getenv("QMU_CUROB_APPLICATION_NUMBER");
  // The text is copied before setenv runs, because the pointer from getenv need not stay valid
  // afterwards. Later on old is only tested for null, to tell an unset variable from an empty one.
  const std::string saved = old ? old : "";
  // Whatever program set the template, a later program number changes nothing.
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", first->d1_crack_width == 0.2 ? "33" : "115", 1);
  // The number set above belongs to a program with the other crack width, 33 for 0.3 or 115 for
  // 0.2. A template built anew would therefore differ from the first record, whichever test
  // created it first.
  STBEM_DATA* second = Create_Stbem_Data();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Unterschiede(*first, *second), "");
  EXPECT_EQ(Unterschiede(*first, *Stbem_Template()), "");
  EXPECT_EQ(first->section_kind, -1);

  second->d1_fck = 99;
  EXPECT_EQ(Reset_Stbem_Data(second), second);
  // 20 is the template's value, so the 99 written above is gone.
  EXPECT_EQ(second->d1_fck, 20);
  EXPECT_EQ(Reset_Stbem_Data(nullptr), nullptr);
  Free_Stbem_Data(first);
  Free_Stbem_Data(second);
  Free_Stbem_Data(nullptr);
  if (old)
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", saved.c_str(), 1);
  else
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
}

TEST(StbemData, FullCopyTakesEveryPageAndClearsMasksAndReserved) {
  STBEM_DATA src = Verschoben(Generisch());
  // The third argument asks for a full copy, so this selection has no effect on what is carried.
  // It is there to show that the call clears it.
  src.select_mask = 0x8;
  STBEM_DATA dst = Generisch();
  dst.reserved_i4 = 9;
  dst.reserved_d7 = 9.5;
  dst.select_mask = 0x10;
  Copy_Stbem_Data(&src, &dst, 0);
  EXPECT_EQ(src.select_mask, 0);  // the source is changed too
  EXPECT_EQ(Unterschiede(src, dst), "");
  // The 7 comes from Verschoben. The target ends with 0, so it received neither the source's 7 nor
  // kept its own 9.
  EXPECT_EQ(src.reserved_i4, 7);  // never carried
  EXPECT_EQ(dst.reserved_i4, 0);
  EXPECT_EQ(dst.reserved_d7, 0.0);

  // Selective asked for but no page selected: a full copy as well.
  STBEM_DATA other = Generisch();
  // The reserved field tells the two kinds of copy apart: a full copy sets it to 0, a selective
  // one would leave the 4. The source's mask is already 0 from the first copy.
  other.reserved_i1 = 4;
  Copy_Stbem_Data(&src, &other, 1);
  EXPECT_EQ(other.reserved_i1, 0);
  EXPECT_EQ(other.d1_fck, src.d1_fck);
}

TEST(StbemData, SelectiveCopyCarriesOnlyTheSelectedPages) {
  struct Case {
    std::int32_t mask;
    std::vector<Feld> copied, kept;
  };
  // Each row names fields that must arrive and neighbours that must not. A field may belong to two
  // pages: d1_tension_across_joint arrives with 0x1000 and with 0x4000. The last row joins two
  // bits to show that pages add up.
  const std::vector<Case> cases = {
      {0x1, {}, {F(design), F(axis_dist_o), F(d1_fck), F(ec2_fire)}},
      {0x8, {F(axis_dist_o), F(axis_dist_l), F(axis_dist_u), F(axis_dist_r)}, {F(design), F(base_reinf_or)}},
      {0x4, {F(design), F(arrangement), F(spiral), F(beff_delta), F(column_sk)}, {F(axis_dist_o)}},
      {0x10, {F(base_reinf_ul), F(base_stirrups)}, {F(d1_base_stirrup_area), F(max_reinf_ratio)}},
      {0x40, {F(d88_concrete), F(d88_min_reinf_kind)}, {F(d88_shear), F(d1_concrete)}},
      {0x80, {F(d88_shear), F(d88_full_shear_cover), F(d88_precast)}, {F(d88_crack)}},
      {0x100, {F(d88_crack), F(d88_req_reinf_rules), F(d88_ds_4), F(d88_kzt)}, {F(d88_fatigue)}},
      {0x200, {F(d88_fatigue), F(d88_fatigue_range)}, {F(d88_crack_width)}},
      {0x800,
       {F(d1_concrete), F(d1_fyk_2), F(d1_exp_w), F(d1_fire_alpha_star), F(d1_max_xd), F(d1_reduced_options)},
       {F(d1_shear), F(ec2_concrete), F(d1_l_col_fi)}},
      {0x1000,
       {F(d1_shear), F(d1_tension_across_joint), F(d1_lever_arm), F(d1_flange_share), F(d1_cut_cover_line),
        F(d1_base_stirrup_dia)},
       {F(d1_crack), F(d1_kzt0)}},
      {0x2000, {F(d1_fatigue), F(d1_t0), F(d1_dsigma_rsk), F(d1_dsigma_rsk_v)}, {F(d1_crack)}},
      {0x4000,
       {F(d1_tension_across_joint), F(d1_kzt0), F(d1_crack_width_outer), F(d1_keep_min_tensile),
        F(d1_crack_class)},
       {F(d1_shear), F(d1_joint)}},
      {0x8000, {F(d1_stress), F(d1_stress_limit_kind), F(d1_sigma_s_limit), F(d1_fak_sigma_c)}, {F(d1_fck)}},
      {0x20000, {F(ec2_concrete), F(ec2_exp_xc), F(ec2_max_xd), F(ec2_alpha)}, {F(d1_concrete), F(ec2_shear)}},
      {0x40000, {F(ec2_tension_across_joint), F(ec2_min_shear), F(ec2_torsion_wall), F(ec2_strut_simplified)},
       {F(ec2_crack)}},
      {0x80000, {F(ec2_t0), F(ec2_dsigma_rsk)}, {F(ec2_stress)}},
      {0x100000, {F(ec2_kzt0), F(ec2_crack_method), F(ec2_tension_across_joint), F(ec2_short_term)},
       {F(ec2_shear)}},
      {0x200000, {F(ec2_sigma_c_limit), F(ec2_fak_sigma_c), F(ec2_stress_limit_kind)}, {F(d1_fak_sigma_c)}},
      {0x400000, {F(d1_fire), F(d1_l_col_fi), F(d1_temp_steel_top), F(d1_fire_option), F(d1_exposure_flag)},
       {F(ec2_fire), F(d1_exp_xc)}},
      {0x800000, {F(ec2_l0_fi), F(ec2_fire_class), F(ec2_fire_option), F(ec2_fire_density)}, {F(d1_fire)}},
      {0x1000000, {F(d1_deflection), F(d1_slenderness_kind), F(d1_creep_load_share)}, {F(ec2_deflection)}},
      {0x2000000, {F(ec2_slenderness_kind), F(ec2_ld_limit), F(ec2_live_share_upper)}, {F(d1_ld_limit)}},
      {0x8 | 0x2000000, {F(axis_dist_r), F(ec2_defl_k)}, {F(d1_defl_k), F(design)}},
  };
  const STBEM_DATA base = Generisch();
  for (const Case& c : cases) {
    // Each listed field differs by 7 between source and target, so a copied field cannot be
    // mistaken for a kept one.
    STBEM_DATA src = Verschoben(base);
    src.select_mask = c.mask;
    STBEM_DATA dst = base;
    dst.reserved_i2 = 6;  // a selective copy resets nothing
    // A stale selection in the target. It must not act: bit 0x4 would bring design, which the row
    // for 0x8 expects to be kept.
    dst.select_mask = 0x4;
    Copy_Stbem_Data(&src, &dst, 1);
    for (const Feld& f : c.copied) EXPECT_EQ(f.get(dst), f.get(src)) << std::hex << c.mask << " " << f.name;
    for (const Feld& f : c.kept) EXPECT_EQ(f.get(dst), f.get(base)) << std::hex << c.mask << " " << f.name;
    EXPECT_EQ(dst.reserved_i2, 6);
    // The section kind is carried whatever the mask, even with 0x1, for which no listed field
    // arrives.
    EXPECT_EQ(dst.section_kind, 3);
    EXPECT_EQ(dst.select_mask, 0);
    EXPECT_EQ(src.select_mask, c.mask);  // the source keeps its selection
  }
}

TEST(StbemData, DupIfBothAndActive) {
  STBEM_DATA src = Verschoben(Generisch());
  STBEM_DATA* made = Dup_Stbem_Data(&src, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->d1_ds_3, src.d1_ds_3);
  EXPECT_EQ(made->section_kind, 3);
  EXPECT_EQ(Dup_Stbem_Data(&src, made), made);
  // A null source frees the target and returns null, so made dangles from here on and must be
  // neither used nor freed again.
  EXPECT_EQ(Dup_Stbem_Data(nullptr, made), nullptr);  // frees made

  STBEM_DATA dst = Generisch();
  Copy_Stbem_Data_If_Both(&src, nullptr, 0);
  Copy_Stbem_Data_If_Both(nullptr, &dst, 0);
  EXPECT_EQ(dst.d1_fck, 20);
  Copy_Stbem_Data_If_Both(&src, &dst, 0);
  // The two calls with a null side left the 20 in place. Only this one, with both records, brings
  // 20 + 7.
  EXPECT_EQ(dst.d1_fck, 27);

  EXPECT_EQ(Set_Stbem_Active(nullptr, 0), nullptr);
  EXPECT_EQ(Set_Stbem_Active(&dst, 0), &dst);
  // The copy above had brought design to 1 + 7 = 8, so the 0 comes from Set_Stbem_Active.
  EXPECT_EQ(dst.design, 0);
}
