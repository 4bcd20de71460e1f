// The verdicts of the crack and the fatigue check from their station
// values: one bar of C25/30 with one computed station.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/run_rofa/rofa_crack_limits.h"
#include "tools/run_rofa/rofa_verdicts.h"

namespace {

rofa::Check_Result One_Station(rofa::Check_Role role, int type) {
  rofa::Check_Result c;
  c.number = type;
  c.type = type;
  c.role = role;
  c.family = 2;
  c.superposed = true;
  c.bars = {2};
  rofa::Bar_Design d;
  d.bar = 2;
  d.possible = true;
  d.persistent.fck = 25;
  d.persistent.fyk = 500;
  d.fatigue_range = 175;
  d.fatigue_range_v = 80;
  c.design = {d};
  rofa::Station_Extremes e;
  e.computed = true;
  e.design_flags = rofa::DESIGN_DONE;
  c.stations = {{e}};
  return c;
}

const rofa::Verdict* Find(const std::vector<rofa::Verdict>& all, const std::string& what) {
  for (const rofa::Verdict& v : all)
    if (v.what == what) return &v;
  return nullptr;
}
// A pointer into a temporary list would dangle.
const rofa::Verdict* Find(std::vector<rofa::Verdict>&&, const std::string&) = delete;

// The quasi-permanent concrete stress against 0.45 x 25 = 11.25 N/mm2.
TEST(CheckVerdicts, QuasiPermanentConcreteStressHasItsOwnLine) {
  struct Case {
    double sigma_c;
    rofa::Verdict_State state;
  } cases[] = {{-9.41, rofa::VERDICT_MET}, {-11.25, rofa::VERDICT_MET}, {-11.30, rofa::VERDICT_NOT_MET}};
  for (const Case& k : cases) {
    rofa::Check_Result c = One_Station(rofa::ROLE_CRACK, 42);
    c.crack_method = rofa::CRACK_BY_TABLES;
    rofa::Station_Extremes& e = c.stations[0][0];
    e.vmin[rofa::W_SIGMA_C] = k.sigma_c;
    e.vmax[rofa::W_SIGMA_O] = 250;
    e.vmin[rofa::W_DS_O] = 20.5;
    e.vmin[rofa::W_DS_U] = rofa::CRACK_NO_LIMIT;
    const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(c);
    const rofa::Verdict* creep = Find(all, "Betonspannung quasi-ständig");
    ASSERT_NE(creep, nullptr);
    EXPECT_EQ(creep->state, k.state) << k.sigma_c;
    EXPECT_EQ(creep->text.find("nichtlineares Kriechen") != std::string::npos, k.state == rofa::VERDICT_NOT_MET);
    const rofa::Verdict* crack = Find(all, "Rissbreite");
    ASSERT_NE(crack, nullptr);
    EXPECT_EQ(crack->state, rofa::VERDICT_MET);
    EXPECT_NE(crack->text.find("= 250.0 N/mm"), std::string::npos) << crack->text;
    EXPECT_NE(crack->text.find("= 20.5 mm"), std::string::npos) << crack->text;
  }
}

// A method the engine does not have, and a limit below the tables: not
// carried out, with the reason, for both lines.
TEST(CheckVerdicts, CrackCheckNotCarriedOutSaysWhy) {
  rofa::Check_Result heft = One_Station(rofa::ROLE_CRACK, 42);
  heft.not_done = "das Rissnachweisverfahren nach Heft 400 hat das Stabwerksprogramm nicht";
  heft.stations[0][0].computed = false;
  for (const rofa::Verdict& v : rofa::Check_Verdicts(heft)) {
    EXPECT_EQ(v.state, rofa::VERDICT_NOT_DONE) << v.what;
    EXPECT_EQ(v.text, heft.not_done);
  }
  rofa::Check_Result tight = One_Station(rofa::ROLE_CRACK, 42);
  tight.crack_method = rofa::CRACK_BY_TABLES;
  tight.design[0].refused = "Stab 2: zu klein";
  const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(tight);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].state, rofa::VERDICT_NOT_DONE);
  EXPECT_EQ(all[0].text, "Stab 2: zu klein");
  EXPECT_EQ(all[1].state, rofa::VERDICT_NOT_DONE);
}

// Without the limit of the crack width from load the check gives the
// minimum reinforcement against restraint alone (the larger face's 4.76
// cm2), and no w_k; a face stretched without steel, which has no cracked
// state, fails only the concrete stress then. Without a restraint either,
// nothing is checked.
TEST(CheckVerdicts, CrackWidthFromLoadSwitchedOff) {
  struct Case {
    int restraint, flags;
    rofa::Verdict_State crack, creep;
    const char* text;
  } cases[] = {
      {rofa::RESTRAINT_BENDING, 0, rofa::VERDICT_MET, rofa::VERDICT_MET,
       "keine Begrenzung der Rissbreite aus Last: nur Mindestbewehrung gegen Zwang, max A\xCE\\s,min\xCEr = 4.76 "
       "cm\xFD/m"},
      {rofa::RESTRAINT_CENTRAL, rofa::CHECK_NOT_SOLVED, rofa::VERDICT_MET, rofa::VERDICT_NOT_MET,
       "keine Begrenzung der Rissbreite aus Last: nur Mindestbewehrung gegen Zwang, max A\xCE\\s,min\xCEr = 4.76 "
       "cm\xFD/m"},
      {rofa::RESTRAINT_NONE, 0, rofa::VERDICT_NOT_DONE, rofa::VERDICT_MET,
       "keine Begrenzung der Rissbreite aus Last und keine Mindestbewehrung gegen Zwang verlangt"},
  };
  for (const Case& k : cases) {
    rofa::Check_Result c = One_Station(rofa::ROLE_CRACK, 42);
    c.crack_method = rofa::CRACK_DIRECT;
    c.design[0].crack_o.from_load = c.design[0].crack_u.from_load = false;
    c.design[0].crack_o.restraint = c.design[0].crack_u.restraint = k.restraint;
    rofa::Station_Extremes& e = c.stations[0][0];
    e.design_flags |= k.flags;
    e.vmax[rofa::W_MIN_O] = e.vmax[rofa::W_AS_O] = k.restraint == rofa::RESTRAINT_NONE ? 0 : 4.758;
    e.vmax[rofa::W_MIN_U] = e.vmax[rofa::W_AS_U] = k.restraint == rofa::RESTRAINT_NONE ? 0 : 1.2;
    e.vmin[rofa::W_SIGMA_C] = -5.0;
    const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(c);
    const rofa::Verdict* crack = Find(all, "Rissbreite");
    const rofa::Verdict* creep = Find(all, "Betonspannung quasi-ständig");
    ASSERT_TRUE(crack && creep);
    EXPECT_EQ(crack->state, k.crack) << crack->text;
    EXPECT_EQ(crack->text, k.text);
    EXPECT_EQ(creep->state, k.creep) << creep->text;
  }
}

// The shear's fatigue: without stirrups between V 40 and 100 kN against
// V_Rd,c 195.35 kN (0.86449, met) or alternating -40 and 100 (1.73385, not
// met); with 5 cm2/m of stirrups whose stress ranges from 100 to 160
// N/mm2: 60 / (80 / 1.15) = 0.8625, met; from -V to +V the range reaches
// down to no stress: 160 / 69.565 = 2.30, not met.
TEST(CheckVerdicts, FatigueOfTheShear) {
  struct Case {
    double stirrups, v_min, v_max, sw_min, sw_max, utilisation;
    rofa::Verdict_State state;
  } cases[] = {
      {0, 40, 100, 0, 0, 0.86449, rofa::VERDICT_MET},
      {0, -40, 100, 0, 0, 1.73385, rofa::VERDICT_NOT_MET},
      {5, 62.5, 100, 100, 160, 0.8625, rofa::VERDICT_MET},
      {5, -62.5, 100, 100, 160, 2.3, rofa::VERDICT_NOT_MET},
  };
  for (const Case& k : cases) {
    rofa::Check_Result c = One_Station(rofa::ROLE_FATIGUE, 43);
    rofa::Station_Extremes& e = c.stations[0][0];
    e.stirrups = k.stirrups;
    e.vmin[rofa::F_V] = k.v_min;
    e.vmax[rofa::F_V] = k.v_max;
    e.vmin[rofa::F_VRDC] = e.vmax[rofa::F_VRDC] = 195.35;
    e.vmin[rofa::F_SIGMA_SW] = k.sw_min;
    e.vmax[rofa::F_SIGMA_SW] = k.sw_max;
    EXPECT_NEAR(rofa::Fatigue_Shear(c.design[0], e), k.utilisation, 1e-4) << k.v_min;
    // The station's verdict in the design list and the visualiser's sets
    // follows the shear where the steel and the concrete hold.
    EXPECT_EQ(rofa::Fatigue_Met(c.design[0], e), k.state == rofa::VERDICT_MET) << k.v_min;
    const std::vector<rofa::Verdict> verdicts = rofa::Check_Verdicts(c);
    const rofa::Verdict* shear = Find(verdicts, "Ermüdung Querkraft");
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(shear->state, k.state) << k.v_min;
  }
}

}  // namespace
