// The verdicts of the crack and the fatigue check from their station
// values: one bar of C25/30 with one computed station.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/run_rofa/rofa_crack_limits.h"
#include "tools/run_rofa/rofa_din1045_options.h"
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

// A fatigue station's shear well within V_Rd,c (20 to 40 kN against
// 195.35 kN) and a stirrup stress range of 10 N/mm2.
void Shear_Within_Vrdc(rofa::Station_Extremes& e) {
  e.vmin[rofa::F_V] = 20;
  e.vmax[rofa::F_V] = 40;
  e.vmin[rofa::F_VRDC] = e.vmax[rofa::F_VRDC] = 195.35;
  e.vmin[rofa::F_SIGMA_SW] = 10;
  e.vmax[rofa::F_SIGMA_SW] = 20;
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
    EXPECT_EQ(rofa::Fatigue_State(c.design[0], e), k.state) << k.v_min;
    const std::vector<rofa::Verdict> verdicts = rofa::Check_Verdicts(c);
    const rofa::Verdict* shear = Find(verdicts, "Ermüdung Querkraft");
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(shear->state, k.state) << k.v_min;
  }
}

// A part of the fatigue check that is not carried out (no Delta
// sigma_Rsk,V for the stirrups in place, or no Delta sigma_Rsk of the
// steel) gives no utilisation and no "met": the station is not carried out
// unless a part that is carried out fails. Steel of C25/30 under a stress
// range of 200 N/mm2 fails 175 / 1.15 = 152.2; the concrete held at -12
// N/mm2 fails f_cd,fat = 0.85 x 25 / 1.5 x (1 - 25 / 250) = 12.75 N/mm2:
// 12 / 12.75 = 0.941 > min(0.5 + 0.45 x 0.941, 0.9) = 0.9.
TEST(CheckVerdicts, FatigueNotCarriedOutIsNeitherZeroNorMet) {
  struct Case {
    const char* name;
    double stirrups, range_v, range, steel_range, sigma_c;
    rofa::Verdict_State station;
  } cases[] = {
      {"stirrups without their range", 5, 0, 175, 100, -2, rofa::VERDICT_NOT_DONE},
      {"no range of the steel", 0, 80, 0, 100, -2, rofa::VERDICT_NOT_DONE},
      {"the steel fails beside it", 5, 0, 175, 200, -2, rofa::VERDICT_NOT_MET},
      {"the concrete fails beside it", 5, 0, 175, 100, -12, rofa::VERDICT_NOT_MET},
      {"every part carried out", 5, 80, 175, 100, -2, rofa::VERDICT_MET},
  };
  for (const Case& k : cases) {
    rofa::Check_Result c = One_Station(rofa::ROLE_FATIGUE, 43);
    c.design[0].fatigue_range = k.range;
    c.design[0].fatigue_range_v = k.range_v;
    rofa::Station_Extremes& e = c.stations[0][0];
    e.stirrups = k.stirrups;
    Shear_Within_Vrdc(e);
    e.vmin[rofa::F_SIGMA_S_U] = 50;
    e.vmax[rofa::F_SIGMA_S_U] = 50 + k.steel_range;
    e.vmin[rofa::F_SIGMA_C_O] = e.vmax[rofa::F_SIGMA_C_O] = k.sigma_c;
    EXPECT_EQ(rofa::Fatigue_State(c.design[0], e), k.station) << k.name;
    EXPECT_EQ(std::isnan(rofa::Fatigue_Shear(c.design[0], e)), k.stirrups > 0 && k.range_v <= 0) << k.name;
    const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(c);
    const rofa::Verdict* shear = Find(all, "Ermüdung Querkraft");
    ASSERT_NE(shear, nullptr);
    if (k.stirrups > 0 && k.range_v <= 0) {
      EXPECT_EQ(shear->state, rofa::VERDICT_NOT_DONE) << k.name;
    }
  }
}

// A crack width calculated directly above its limit is not met, in the
// verdict line and at the station alike: 0.102 mm against 0.10 mm.
TEST(CheckVerdicts, CrackWidthAboveItsLimitIsNotMet) {
  struct Case {
    double wk;
    rofa::Verdict_State state;
    const char* text;
  } cases[] = {
      {0.102, rofa::VERDICT_NOT_MET, "max w\xCE\\k\xCEr = 0.102 mm > 0.10 mm"},
      {0.100, rofa::VERDICT_MET, "max w\xCE\\k\xCEr = 0.100 mm \xF3 0.10 mm"},
  };
  for (const Case& k : cases) {
    rofa::Check_Result c = One_Station(rofa::ROLE_CRACK, 42);
    c.crack_method = rofa::CRACK_DIRECT;
    c.design[0].crack_o.wk_limit = c.design[0].crack_u.wk_limit = 0.10;
    rofa::Station_Extremes& e = c.stations[0][0];
    e.vmax[rofa::W_WK_U] = k.wk;
    e.vmin[rofa::W_SIGMA_C] = -5.0;
    EXPECT_EQ(rofa::Crack_Met(c, c.design[0], e.design_flags, e.vmax), k.state == rofa::VERDICT_MET) << k.wk;
    const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(c);
    const rofa::Verdict* crack = Find(all, "Rissbreite");
    ASSERT_NE(crack, nullptr);
    EXPECT_EQ(crack->state, k.state) << k.wk;
    EXPECT_EQ(crack->text, k.text);
  }
}

// "More steel than bending needs" names the largest excess over the steel
// in place and where it is: at the stem's foot the crack check's 16.99 cm2
// of face u lies below the bending design's 31.45 cm2 there (no excess),
// its 16.87 cm2 of face o above the 1.32 cm2 in place by 15.55 cm2; at
// x = 0.675 m face o needs 10.00 cm2 over none, 10.00 cm2 more.
TEST(CheckVerdicts, MoreSteelThanBendingNamesTheLargestExcessAndWhere) {
  rofa::Check_Result c = One_Station(rofa::ROLE_CRACK, 42);
  c.crack_method = rofa::CRACK_DIRECT;
  c.design[0].length = 4.5;
  rofa::Station_Extremes foot = c.stations[0][0];
  foot.design_flags |= rofa::CHECK_CRACK_MORE;
  foot.in_place = {1.32, 31.45};
  foot.vmax[rofa::W_AS_O] = 16.87;
  foot.vmax[rofa::W_AS_U] = 16.99;
  rofa::Station_Extremes above = foot;
  above.in_place = {0, 20};
  above.vmax[rofa::W_AS_O] = 10;
  above.vmax[rofa::W_AS_U] = 0;
  c.stations[0] = {foot, c.stations[0][0], c.stations[0][0], above};
  const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(c);
  const rofa::Verdict* crack = Find(all, "Rissbreite");
  ASSERT_NE(crack, nullptr);
  EXPECT_EQ(crack->state, rofa::VERDICT_MET);
  const std::string excess =
      "; mehr Bewehrung als aus Biegung nötig: bis 15.55 cm\xFD/m mehr (Stab 2, x = 0.000 m, oben: 16.87 statt "
      "1.32 cm\xFD/m)";
  ASSERT_GE(crack->text.size(), excess.size());
  EXPECT_EQ(crack->text.substr(crack->text.size() - excess.size()), excess) << crack->text;
}

// The steel to place at a station where a check fails keeps that check's
// steel beside its note: the bending design's 24.24 cm2 of face u with the
// crack check's largest 30.00 cm2 where no steel holds its limit; a bending
// design at the largest reinforcement; stirrups of a shear check not met
// (to be avoided) are not placed. Only a design without an ultimate state
// names no steel.
TEST(SteelToPlace, AFailingCheckKeepsItsSteelBesideItsNote) {
  static const rofa::Member_Props props{};
  struct Case {
    const char* name;
    int bending_flags, crack_flags;
    double bending_u, crack_u;
    bool known;
    double place_u, asw;
    const char* note;
    int mark;  // of the design summary set, a digit per mark: 1 bending, 2 crack, 4 shear
  } cases[] = {
      {"all met", 0, 0, 24.24, 20.0, true, 24.24, 2.0, "", 0},
      {"crack limit", 0, rofa::CHECK_CRACK_LIMIT | rofa::CHECK_CRACK_LIMIT_U, 24.24, 30.0, true, 30.0, 2.0,
       "NW 2", 2},
      {"largest reinforcement", rofa::DESIGN_LIMIT, 0, 30.0, 20.0, true, 30.0, 2.0, "NW 1", 1},
      {"bending and crack fail, the list names both",
       rofa::DESIGN_LIMIT, rofa::CHECK_CRACK_LIMIT | rofa::CHECK_CRACK_LIMIT_U, 30.0, 30.0, true, 30.0, 2.0,
       "NW 1,2", 12},
      {"stirrups to be avoided", rofa::CHECK_SHEAR_FAILED, 0, 24.24, 20.0, true, 24.24, 0.0, "NW 4", 4},
      {"stirrups to be avoided where bending fails", rofa::CHECK_SHEAR_FAILED | rofa::DESIGN_LIMIT, 0, 30.0, 20.0,
       true, 30.0, 0.0, "NW 1,4", 14},
      {"no ultimate state", rofa::DESIGN_FAILED, 0, 0.0, 20.0, false, 20.0, 0.0, "nicht bemessbar", 0},
      {"not designed", -1, 0, 0.0, 20.0, false, 0.0, 0.0, "nicht bemessen", 0},
  };
  for (const Case& k : cases) {
    rofa::Check_Result bending = One_Station(rofa::ROLE_BENDING, 41);
    bending.design[0].props = &props;
    bending.design[0].shear.designed = true;
    rofa::Station_Extremes& b = bending.stations[0][0];
    b.design_flags |= rofa::CHECK_SHEAR_REINFORCED | k.bending_flags;
    b.computed = k.bending_flags >= 0;
    b.as_u = k.bending_u;
    b.vmax[rofa::B_ASW] = 2.0;
    rofa::Check_Result crack = One_Station(rofa::ROLE_CRACK, 42);
    crack.design[0].props = &props;
    crack.stations[0][0].design_flags |= k.crack_flags;
    crack.stations[0][0].vmax[rofa::W_AS_U] = k.crack_u;
    const std::vector<rofa::Check_Result> checks{bending, crack};
    const rofa::Station_Steel steel = rofa::Steel_To_Place(checks, 2, 0);
    EXPECT_EQ(steel.known, k.known) << k.name;
    EXPECT_NEAR(steel.place[1], k.place_u, 1e-12) << k.name;
    EXPECT_EQ(steel.asw, k.asw) << k.name;
    EXPECT_EQ(rofa::Steel_Note(steel), k.note) << k.name;
    EXPECT_EQ(rofa::Steel_Mark(steel), k.mark) << k.name;
  }
}

// The steel to place at the station keeps face u's 10 cm2 beside the
// note and the summary's number of its marks.
void Expect_Marks(const std::vector<rofa::Check_Result>& checks, const std::string& note, int mark,
                  const std::string& name) {
  const rofa::Station_Steel steel = rofa::Steel_To_Place(checks, 2, 0);
  ASSERT_TRUE(steel.known) << name;
  EXPECT_NEAR(steel.place[1], 10.0, 1e-12) << name << ": the steel stays";
  EXPECT_EQ(rofa::Steel_Note(steel), note) << name;
  EXPECT_EQ(rofa::Steel_Mark(steel), mark) << name;
}

// A crack check of the bar that computes nothing at the station (a method
// the engine does not have, options it refuses, no result there) leaves the
// steel without its check: mark 6, never 0 "erfüllt"; a failing check is
// named beside it.
TEST(SteelToPlace, ACrackCheckNotCarriedOutIsNotMet) {
  static const rofa::Member_Props props{};
  struct Case {
    const char* name;
    const char* not_done;
    const char* refused;
    bool computed;
    int bending_flags;
    const char* note;
    int mark;
  } cases[] = {
      {"carried out", "", "", true, 0, "", 0},
      {"method not there", "das Verfahren fehlt", "", true, 0, "NW 6", 6},
      {"options refused", "", "Stab 2: w_k unter den Tabellen", true, 0, "NW 6", 6},
      {"no result at the station", "", "", false, 0, "NW 6", 6},
      {"bending fails as well", "das Verfahren fehlt", "", true, rofa::DESIGN_LIMIT, "NW 1,6", 16},
  };
  for (const Case& k : cases) {
    rofa::Check_Result bending = One_Station(rofa::ROLE_BENDING, 41);
    bending.design[0].props = &props;
    bending.stations[0][0].design_flags |= k.bending_flags;
    bending.stations[0][0].as_u = 10.0;
    rofa::Check_Result crack = One_Station(rofa::ROLE_CRACK, 42);
    crack.design[0].props = &props;
    crack.not_done = k.not_done;
    crack.design[0].refused = k.refused;
    crack.stations[0][0].computed = k.computed;
    const std::vector<rofa::Check_Result> checks{bending, crack};
    Expect_Marks(checks, k.note, k.mark, k.name);
  }
}

// Both faces' steel to place together within the largest reinforcement,
// 1 % of 100 x 30 cm = 30.00 cm2, where each check keeps within it alone:
// face o's steel from one combination or check beside face u's from
// another (16.00 + 15.00 = 31.00, 16.00 + 14.50 = 30.50 fail; 16.00 +
// 14.00 = 30.00 reaches it and holds), the base reinforcement of face o
// (12.00) beside the bending design's 19.00 of face u (31.00). A bending
// design beyond the largest itself is named beside it, and so are struts
// that crush (3, without the shear's 4).
TEST(SteelToPlace, BothFacesTogetherWithinTheLargestReinforcement) {
  struct Case {
    const char* name;
    double base_o, bending_o, bending_u, crack_u;
    int bending_flags;
    double max_ratio;
    const char* note;
    int mark;
  } cases[] = {
      {"bending of both faces", 0, 16.0, 15.0, 0, 0, 0, "NW 5", 5},
      {"bending o beside crack u", 0, 16.0, 0, 14.5, 0, 0, "NW 5", 5},
      {"reaching the largest", 0, 16.0, 10.0, 14.0, 0, 0, "", 0},
      {"base o beside bending u", 12.0, 0, 19.0, 0, 0, 0, "NW 5", 5},
      {"bending beyond the largest", 0, 16.0, 15.0, 0, rofa::DESIGN_LIMIT, 0, "NW 1,5", 15},
      {"struts crushing too", 0, 16.0, 15.0, 0, rofa::CHECK_SHEAR_FAILED, 2.0, "NW 3,5", 35},
  };
  for (const Case& k : cases) {
    rofa::Member_Props props;
    props.reals.assign(9, 0.0);
    props.reals[6] = k.base_o;  // the base reinforcement of face o
    rofa::Check_Result bending = One_Station(rofa::ROLE_BENDING, 41);
    rofa::Bar_Design& d = bending.design[0];
    d.props = &props;
    d.rules.max_ratio = 0.01;
    d.sections = {rofa::Design_Section{30, 100, 5, 5}};
    d.shear.designed = true;
    rofa::Station_Extremes& b = bending.stations[0][0];
    b.design_flags |= k.bending_flags;
    b.as_o = k.bending_o;
    b.as_u = k.bending_u;
    b.vmax[rofa::B_MAX_RATIO] = k.max_ratio;
    rofa::Check_Result crack = One_Station(rofa::ROLE_CRACK, 42);
    crack.design[0] = d;
    crack.stations[0][0].vmax[rofa::W_AS_U] = k.crack_u;
    const std::vector<rofa::Check_Result> checks{bending, crack};
    const rofa::Station_Steel steel = rofa::Steel_To_Place(checks, 2, 0);
    ASSERT_TRUE(steel.known) << k.name;
    EXPECT_NEAR(steel.largest, 30.0, 1e-12) << k.name;
    EXPECT_NEAR(steel.place[0], std::max(k.base_o, k.bending_o), 1e-12) << k.name << ": the steel stays";
    EXPECT_NEAR(steel.place[1], std::max(k.bending_u, k.crack_u), 1e-12) << k.name;
    EXPECT_EQ(rofa::Steel_Note(steel), k.note) << k.name;
    EXPECT_EQ(rofa::Steel_Mark(steel), k.mark) << k.name;
  }
}

// A crack limit by the tables that no steel holds: the verdict names the
// figures of the face that fails worst, the permissible diameter against
// the bars' (18.66 mm against 28 mm at the foot of face u, where 20.10 mm
// higher up fails less) and the permissible spacing, and where it is.
TEST(CheckVerdicts, TheLimitsMethodsFailedVerdictNamesTheFiguresAndTheStation) {
  rofa::Check_Result c = One_Station(rofa::ROLE_CRACK, 42);
  c.crack_method = rofa::CRACK_BY_TABLES;
  rofa::Bar_Design& d = c.design[0];
  d.length = 4.8;
  d.crack_o.ds = d.crack_u.ds = 28;
  rofa::Station_Extremes foot = c.stations[0][0];
  foot.design_flags |= rofa::CHECK_CRACK_LIMIT | rofa::CHECK_CRACK_LIMIT_U;
  foot.vmin[rofa::W_DS_O] = rofa::CRACK_NO_LIMIT;
  foot.vmin[rofa::W_S_O] = rofa::CRACK_NO_LIMIT;
  foot.vmin[rofa::W_DS_U] = 18.66;
  foot.vmin[rofa::W_S_U] = 172.97;
  rofa::Station_Extremes above = foot;
  above.vmin[rofa::W_DS_U] = 20.10;
  c.stations[0] = {above, foot, above};
  const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(c);
  const rofa::Verdict* crack = Find(all, "Rissbreite");
  ASSERT_NE(crack, nullptr);
  EXPECT_EQ(crack->state, rofa::VERDICT_NOT_MET);
  EXPECT_EQ(crack->text.rfind("die größte Bewehrung hält Grenzdurchmesser und Stababstand nicht ein: \x8C\xCE\\lim\xCEr = "
                              "18.66 mm < \x8C = 28 mm, s\xCE\\lim\xCEr = 172.97 mm (Stab 2, x = 0.240 m, unten)",
                              0),
            0u)
      << crack->text;
}

// A face whose minimum against restraint has no room beside the other
// face's steel fails though the tables limit nothing there (the marker
// CRACK_NO_LIMIT stands for "no limit", no figure): the verdict names that
// cause. Face u needs 9.00 cm2 of minimum where 6.50 cm2 are left of the
// largest.
TEST(CheckVerdicts, TheLimitsMethodsFailedVerdictNamesAMinimumWithoutRoom) {
  rofa::Check_Result c = One_Station(rofa::ROLE_CRACK, 42);
  c.crack_method = rofa::CRACK_BY_TABLES;
  rofa::Bar_Design& d = c.design[0];
  d.length = 4.8;
  d.crack_o.ds = d.crack_u.ds = 28;
  rofa::Station_Extremes& e = c.stations[0][0];
  e.design_flags |= rofa::CHECK_CRACK_LIMIT | rofa::CHECK_CRACK_LIMIT_U;
  e.vmin[rofa::W_DS_O] = e.vmin[rofa::W_S_O] = rofa::CRACK_NO_LIMIT;
  e.vmin[rofa::W_DS_U] = e.vmin[rofa::W_S_U] = rofa::CRACK_NO_LIMIT;
  e.vmax[rofa::W_MIN_U] = 9.0;
  e.vmax[rofa::W_AS_U] = 6.5;
  const std::vector<rofa::Verdict> all = rofa::Check_Verdicts(c);
  const rofa::Verdict* crack = Find(all, "Rissbreite");
  ASSERT_NE(crack, nullptr);
  EXPECT_EQ(crack->state, rofa::VERDICT_NOT_MET);
  EXPECT_EQ(crack->text.rfind("die Mindestbewehrung gegen Zwang hat neben der Bewehrung der anderen Seite keinen Platz: "
                              "A\xCE\\s,min\xCEr = 9.00 cm\xFD/m > 6.50 cm\xFD/m (Stab 2, x = 0.000 m, unten)",
                              0),
            0u)
      << crack->text;
  EXPECT_EQ(crack->text.find("1000.00"), std::string::npos) << crack->text;
}

}  // namespace

namespace {

// A bending check designing the station with 10 cm2 at face u (the given
// flags), and a stress and a fatigue check of the bar beside it that hold.
std::vector<rofa::Check_Result> Design_Stress_Fatigue(int bending_flags) {
  static const rofa::Member_Props props{};
  rofa::Check_Result bending = One_Station(rofa::ROLE_BENDING, 41);
  bending.design[0].props = &props;
  bending.stations[0][0].design_flags |= bending_flags;
  bending.stations[0][0].as_u = 10.0;
  rofa::Check_Result stress = One_Station(rofa::ROLE_STRESS, 44);
  stress.design[0].props = &props;
  stress.design[0].sigma_c_limit = -15.0;
  stress.design[0].sigma_s_limit = 400.0;
  stress.stations[0][0].vmin[rofa::S_SIGMA_C] = -9.0;
  stress.stations[0][0].vmax[rofa::S_SIGMA_S_U] = 250.0;
  rofa::Check_Result fatigue = One_Station(rofa::ROLE_FATIGUE, 43);
  fatigue.design[0].props = &props;
  rofa::Station_Extremes& f = fatigue.stations[0][0];
  Shear_Within_Vrdc(f);
  f.vmin[rofa::F_SIGMA_S_U] = 100.0;
  f.vmax[rofa::F_SIGMA_S_U] = 150.0;
  return {bending, stress, fatigue};
}

}  // namespace

// A station names every check that fails there and every one not carried
// out, never only the first: the stress check fails with sigma_c = -20.62
// below -15.0 N/mm2 (7), the fatigue check with Delta sigma_s = 189.0 above
// 175 / 1.15 = 152.2 N/mm2 (8); a fatigue check whose stirrups have no
// range limit (Delta sigma_Rsk,V not given) leaves that part undone (9).
// Today such stations read 0 "erfüllt" or show the bending's mark alone.
TEST(SteelToPlace, EveryFailingAndEveryUncheckedCheckIsNamed) {
  struct Case {
    const char* name;
    int bending_flags;
    double sigma_c, range;
    double stirrups, range_v;
    const char* note;
    int mark;
  } cases[] = {
      {"all met", 0, -9.0, 50.0, 0, 80, "", 0},
      {"concrete stress", 0, -20.62, 50.0, 0, 80, "NW 7", 7},
      {"steel stress range", 0, -9.0, 189.0, 0, 80, "NW 8", 8},
      {"range just held", 0, -9.0, 152.17, 0, 80, "", 0},
      {"stirrups without their range", 0, -9.0, 50.0, 3.0, 0, "NW 9", 9},
      {"stirrups with their range", 0, -9.0, 50.0, 3.0, 80, "", 0},
      {"bending, stresses and fatigue", rofa::DESIGN_LIMIT, -20.62, 189.0, 0, 80, "NW 1,7,8", 178},
      {"fatigue fails and a part is undone", 0, -9.0, 189.0, 3.0, 0, "NW 8,9", 89},
  };
  for (const Case& k : cases) {
    std::vector<rofa::Check_Result> checks = Design_Stress_Fatigue(k.bending_flags);
    checks[1].stations[0][0].vmin[rofa::S_SIGMA_C] = k.sigma_c;
    rofa::Station_Extremes& f = checks[2].stations[0][0];
    f.vmax[rofa::F_SIGMA_S_U] = f.vmin[rofa::F_SIGMA_S_U] + k.range;
    f.stirrups = k.stirrups;
    f.cot_theta = 1.0;
    checks[2].design[0].fatigue_range_v = k.range_v;
    Expect_Marks(checks, k.note, k.mark, k.name);
  }
}

// A stress or fatigue check that computes nothing at the station (a
// refused bar, no result there) leaves it unchecked: mark 9.
TEST(SteelToPlace, AStressOrFatigueCheckNotCarriedOutIsNamed) {
  for (const size_t check : {size_t{1}, size_t{2}}) {
    std::vector<rofa::Check_Result> refused = Design_Stress_Fatigue(0);
    refused[check].design[0].refused = "Stab 2: unbekannte Angabe";
    std::vector<rofa::Check_Result> nothing = Design_Stress_Fatigue(0);
    nothing[check].stations[0][0].computed = false;
    for (const auto* checks : {&refused, &nothing}) {
      const rofa::Station_Steel steel = rofa::Steel_To_Place(*checks, 2, 0);
      EXPECT_EQ(rofa::Steel_Note(steel), "NW 9") << check;
      EXPECT_EQ(rofa::Steel_Mark(steel), 9) << check;
    }
  }
}

// A fatigue check whose stations come from one combination (no variable
// load takes part) has no second state to form a range with: whatever the
// code, with stirrups or without, and whatever the one state's ranges
// (0 here: minimum = maximum at every value) would say, the station is
// "not carried out" (9), never 0 "erfüllt"; beside the crack check of DIN
// 1045 (7.88), which the engine does not carry out (6), it reads 69.
TEST(SteelToPlace, AFatigueCheckOfOneCombinationIsNotCarriedOut) {
  struct Case {
    const char* name;
    int type, family;
    double stirrups;
    bool crack_undone;
    const char* note;
    int mark;
  } cases[] = {
      {"Eurocode", 43, 2, 0, false, "NW 9", 9},
      {"Eurocode with stirrups", 43, 2, 3.0, false, "NW 9", 9},
      {"Fachbericht", 63, 1, 0, false, "NW 9", 9},
      {"DIN 1045 (7.88)", 3, rofa::FAMILY_DIN1045_88, 0, false, "NW 9", 9},
      {"DIN 1045 (7.88) with stirrups", 3, rofa::FAMILY_DIN1045_88, 3.0, false, "NW 9", 9},
      {"DIN 1045 (7.88) beside its crack check", 3, rofa::FAMILY_DIN1045_88, 0, true, "NW 6,9", 69},
  };
  for (const Case& k : cases) {
    std::vector<rofa::Check_Result> checks = Design_Stress_Fatigue(0);
    rofa::Check_Result& fatigue = checks[2];
    fatigue.type = fatigue.number = k.type;
    fatigue.family = k.family;
    rofa::Station_Extremes& f = fatigue.stations[0][0];
    f.one_state = true;
    f.vmax = f.vmin;
    f.stirrups = k.stirrups;
    f.cot_theta = 1.0;
    if (k.crack_undone) {
      rofa::Check_Result crack = One_Station(rofa::ROLE_CRACK, 2);
      crack.family = rofa::FAMILY_DIN1045_88;
      crack.not_done = "nicht im Stabwerksprogramm";
      checks.push_back(crack);
    }
    Expect_Marks(checks, k.note, k.mark, k.name);
  }
}

// The summary's number of a set of marks: one digit per mark in ascending
// order, so that a station failing one check carries the very number an
// older result set carries for it (1 to 6), and a set reads digit by digit.
TEST(SteelMarks, AStationFailingOneCheckCarriesItsOlderMark) {
  const struct {
    int failed, mark;
  } cases[] = {
      {0, 0},
      {rofa::STEEL_BENDING, 1},
      {rofa::STEEL_CRACK, 2},
      {rofa::STEEL_SHEAR | rofa::STEEL_STRUTS, 3},
      {rofa::STEEL_SHEAR, 4},
      {rofa::STEEL_LARGEST, 5},
      {rofa::STEEL_CRACK_UNCHECKED, 6},
      {rofa::STEEL_BENDING | rofa::STEEL_SHEAR | rofa::STEEL_STRUTS, 13},
      {rofa::STEEL_STRESS | rofa::STEEL_FATIGUE | rofa::STEEL_BENDING, 178},
      {rofa::STEEL_PART_UNCHECKED | rofa::STEEL_CRACK_UNCHECKED | rofa::STEEL_LARGEST | rofa::STEEL_SHEAR |
           rofa::STEEL_CRACK,
       24569},
  };
  for (const auto& k : cases) {
    rofa::Station_Steel steel;
    steel.known = true;
    steel.failed = k.failed;
    EXPECT_EQ(rofa::Steel_Mark(steel), k.mark) << k.failed;
  }
  // Every mark is one digit, listed in ascending order.
  int last = 0;
  for (const rofa::Steel_Mark_Text& m : rofa::Steel_Mark_Texts()) {
    EXPECT_GT(m.mark, last) << m.text;
    EXPECT_LE(m.mark, 9) << m.text;
    last = m.mark;
  }
}

// The legend under the tables of the print lists and the visualiser
// ("Bewehrung" of the design summary) explains every mark the engine writes,
// with the design list's words.
TEST(SteelMarks, TheTablesLegendNamesEveryMark) {
  FILE* f = std::fopen(ZK_SOURCE_DIR "/data/program/RFTABLES.DEF", "rb");
  ASSERT_NE(f, nullptr);
  std::string text;
  for (int ch; (ch = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(ch));
  std::fclose(f);
  const size_t begin = text.find("#B_ASALLNW0");
  ASSERT_NE(begin, std::string::npos);
  const std::string table = text.substr(begin, text.find("\n#", begin + 1) - begin);
  for (const rofa::Steel_Mark_Text& m : rofa::Steel_Mark_Texts()) {
    const std::string entry = " " + std::to_string(m.mark) + " " + m.text;
    EXPECT_NE(table.find(entry), std::string::npos) << entry;
  }
  EXPECT_NE(table.find("(13: 1 und 3)"), std::string::npos) << "the legend says how a set is written";
}
