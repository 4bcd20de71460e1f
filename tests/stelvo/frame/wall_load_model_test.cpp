// The load and check model of the wall: load cases and their host records,
// the superposition flags, the checks each code and switch asks for, the
// generated groups with their parameter rows, the factor hook, failures and
// a second build; the visitor that copies combinations into the project.
#include "stelvo/frame/wall_load_model.h"

#include "stelvo/frame/rahmen_lauf_daten.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/nachweise/check_factors.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/test_projekt.h"
#include "stelvo/zelkextr/action_factors.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/lk_situation.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_walk.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_visitor.h"
#include "stelvo/zelkextr/nachweis_walk.h"
#include "support/annex_fixture.h"

namespace {

// A check module that hands the checks back as it got them: the build then
// succeeds without the module's own refresh and generator.
std::string echoed;
int Echo_Read(FILE* f) {
  echoed.clear();
  for (int c; (c = std::fgetc(f)) != EOF;) echoed += static_cast<char>(c);
  return 1;
}
int Echo_Write(FILE* f) { return std::fwrite(echoed.data(), 1, echoed.size(), f) == echoed.size(); }
Check_Module_Ops Module(int (*write)(FILE*)) {
  Check_Module_Ops ops{};
  ops.read_nachweise = Echo_Read;
  ops.write_nachweise = write;
  return ops;
}
const Check_Module_Ops kEcho = Module(Echo_Write);

// A module that loses the checks: the regeneration fails and the model built
// before it stays in the current lists.
int Lose_Write(FILE*) { return 1; }
const Check_Module_Ops kLoser = Module(Lose_Write);

struct Loads : Test_Projekt {
  WSM_Linienlast& Linie(int lasttyp, int optionen) {
    const int n = p->Anzahl_Linienlasten + 1;
    Resize_Linienlasten(n, &p->Linienlasten);
    p->Anzahl_Linienlasten = n;
    WSM_Linienlast& l = p->Linienlasten[n - 1];
    Init_Linienlast(&l);
    std::snprintf(l.Name, LAST_NAME, "Linie %d", n);
    l.Lasttyp = lasttyp;
    l.Lastoptionen = optionen;
    return l;
  }
};

class WallLoadModel : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    previous = Install_Check_Module(&kLoser);
    Set_Load_Model_Project(P.get());
    lauf = Init_Rahmen_Lauf(P.get());
    P->Stahlbetonnorm = 1;
    P->Grundbaunorm = 1;
    P->Erddruck_Optionen = 0;
    std::memcpy(P->Einwirkungsbeiwerte_2005, Standardwerte_Einwirkungen_2005, sizeof P->Einwirkungsbeiwerte_2005);
  }
  void TearDown() override {
    Free_All_Nachweis_Data(Current_Nachweisgruppe);
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = nullptr;
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    Reset_Bemessung_Eintraege(P.get());
    for (int typ : {401, 431, 434, 451}) Free_Nachweis_Ergebnis(P.get(), typ);
    Free_Stbem_Data(P->Stbem_Wand);
    Free_Stbem_Data(P->Stbem_Sohlplatte);
    Set_Load_Model_Project(nullptr);
    Install_Check_Module(previous);
  }

  // The model before the regeneration (the losing module makes it fail).
  void Build(int geo) { ASSERT_EQ(Build_Load_And_Check_Model(lauf, geo), 0); }

  // Member options with every check of the families switched off.
  STBEM_DATA* Options(STBEM_DATA** slot) {
    *slot = Create_Stbem_Data();
    STBEM_DATA* s = *slot;
    s->d88_crack = s->d88_fatigue = s->d1_crack = s->d1_fatigue = s->d1_stress = 0;
    s->ec2_crack = s->ec2_fatigue = s->ec2_stress = 0;
    return s;
  }

  static std::vector<Lastfall*> Load_Cases() {
    std::vector<Lastfall*> out;
    For_Each_Lastfall(
        Current_Einwirkungsgruppe,
        [](void* o, int*, void* d) {
          static_cast<std::vector<Lastfall*>*>(d)->push_back(static_cast<Lastfall*>(o));
          return 1;
        },
        &out);
    return out;
  }
  static const Host_Lastfall_Info& Info(const Lastfall* lf) {
    return *static_cast<const Host_Lastfall_Info*>(lf->user_data);
  }
  static std::string Checks() {
    std::string out;
    for (int i = 0; i < Count_Nachweise(Current_Nachweisgruppe); ++i) {
      const Nachweis* n = Get_Nachweis(Current_Nachweisgruppe, i);
      char line[160];
      std::snprintf(line, sizeof line, "%d/%d/%d %s:", n->check_type, n->header.id, n->header.value, n->header.name);
      out += line;
      for (int g = 0; g < Count_LastkollektivGruppen(n); ++g) {
        const LastkollektivGruppe* grp = Get_LastkollektivGruppe(n, g);
        std::snprintf(line, sizeof line, " [%s %d/%d]", grp->header.name ? grp->header.name : "-", grp->header.id,
                      grp->header.value);
        out += line;
      }
      out += "\n";
    }
    return out;
  }
  static const Nachweis* Check(int type) {
    for (int i = 0; i < Count_Nachweise(Current_Nachweisgruppe); ++i)
      if (Get_Nachweis(Current_Nachweisgruppe, i)->check_type == type) return Get_Nachweis(Current_Nachweisgruppe, i);
    return nullptr;
  }

  Loads P;
  Rahmen_Lauf lauf;
  const Check_Module_Ops* previous = nullptr;
};

// Actions, groups and load cases of DIN 1045-1: the fixed cases on the
// permanent action, each load on the row its load-case choice names, ids
// 101 + i and 201 + i, running numbers and the index 0, 1, ... in list order.
TEST_F(WallLoadModel, LoadCasesAndHostRecords) {
  P.Last(1, 0, 100, 1).Lasttyp = 1;                         // earth side, variable
  P.Last(0, 0, 100, 1).Lasttyp = 0;                         // air side, permanent
  P.Linie(2, 0x10);                                         // special, BS-E
  P->Flaechenlasten[0].Lastoptionen = SITUATION_P | SITUATION_A;
  P->Flaechenlasten[1].Lastoptionen = 0;
  Build(1);
  ASSERT_NE(Current_Einwirkungsgruppe, nullptr);

  std::string actions;
  for (int i = 0; i < Count_Einwirkungen(Current_Einwirkungsgruppe); ++i) {
    const Einwirkung* a = Get_Einwirkung(Current_Einwirkungsgruppe, i);
    char line[96];
    std::snprintf(line, sizeof line, "%d %d %s %d %d %d groups %d\n", a->header.id, a->header.value, a->header.name,
                  a->header.type, a->kind, a->sub_kind, Count_Lastfallgruppen(a));
    actions += line;
  }
  // The hand-over to the module writes an action flag of 0 as 1.
  EXPECT_EQ(actions,
            "1 1 ständig 0 1 1 groups 0\n"
            "2 2 veränderlich 1 2 1 groups 0\n"
            "3 3 Sonderlasten 1 6 1 groups 0\n"
            "4 4 Verdichtung 1 2 1 groups 0\n");

  // Unions: combination bits 1 | 1 | 2 = 3, situation flags 2 | (2 | 8) | 16.
  const int union_flags = SITUATION_P | SITUATION_A | SITUATION_E;
  struct Expect {
    int id;
    const char* name;
    const char* action;
    int type, kind, bits, flags, joint;
  } expect[] = {
      {1, "Winkelstützwand", "ständig", 98, HOST_EIGENGEWICHT_WAND, 3, union_flags, 1},
      {2, "Boden", "ständig", 98, HOST_BODEN, 3, union_flags, 1},
      {3, "Wasserüberdruck", "ständig", 98, HOST_WASSERUEBERDRUCK, 3, union_flags, 1},
      {102, "Last 2", "ständig", 98, HOST_FLAECHENLAST, 3, 0, 0},
      {101, "Last 1", "veränderlich", 1, HOST_FLAECHENLAST, 3, SITUATION_P | SITUATION_A, 0},
      {201, "Linie 1", "Sonderlasten", 30, HOST_LINIENLAST, 2, SITUATION_E, 0},
  };
  const std::vector<Lastfall*> cases = Load_Cases();
  ASSERT_EQ(cases.size(), std::size(expect));
  for (size_t i = 0; i < cases.size(); ++i) {
    const Lastfall* lf = cases[i];
    const Expect& e = expect[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(lf->header.id, e.id);
    EXPECT_STREQ(lf->header.name, e.name);
    EXPECT_STREQ(lf->owner->header.name, e.action);
    EXPECT_EQ(lf->header.type, e.type);
    // Numbered 0, 1, ... in list order; the hand-over gives the index 0 the
    // next free one, the number of load cases.
    EXPECT_EQ(lf->header.value, i ? static_cast<int>(i) : 6);
    EXPECT_EQ(lf->gruppe, nullptr);
    EXPECT_EQ(Info(lf).kind, e.kind);
    EXPECT_EQ(Info(lf).combination_bits, e.bits);
    EXPECT_EQ(Info(lf).situation_flags, e.flags);
    EXPECT_EQ(Info(lf).joint_group, e.joint);
  }
  EXPECT_EQ(Info(cases[4]).source, &P->Flaechenlasten[0]);
  EXPECT_EQ(Info(cases[5]).source, &P->Linienlasten[0]);
  int n = 0;
  const Host_Lastfall_Info* infos = Get_Host_Lastfall_Infos(&n);
  EXPECT_EQ(n, 2 + 1 + 3);
  EXPECT_EQ(infos, &Info(cases[0]));
  // The self-weight template carries the project's unit weight.
  EXPECT_DOUBLE_EQ(static_cast<const Festlastfall_Daten*>(Info(cases[0]).source)->value, 25.0);
}

// DIN-Fachbericht 102: the permanent group "G1" and the groups "UDL", "TS",
// "außergewöhnlich" and "Verdichtung"; the action type code of a load case
// is its group's value + 101.
TEST_F(WallLoadModel, BridgeCodeGroups) {
  P->Stahlbetonnorm = 2;
  P->Materialwichte = 24.0;
  P.Last(1, 0, 100, 1).Lasttyp = 2;  // "TS"
  P.Linie(4, 0x2);                   // "Verdichtung"
  Build(1);
  std::string groups;
  For_Each_Lastfallgruppe(
      Current_Einwirkungsgruppe,
      [](void* o, int*, void* d) {
        const Lastfallgruppe* g = static_cast<Lastfallgruppe*>(o);
        char line[96];
        std::snprintf(line, sizeof line, "%s:%s %d %d %d/%d\n", g->owner->header.name, g->header.name, g->header.type,
                      g->type_code, g->header.id, g->header.value);
        *static_cast<std::string*>(d) += line;
        return 1;
      },
      &groups);
  EXPECT_EQ(groups,
            "ständig:G1 1000 0 1/1\n"
            "veränderlich:UDL 1000 12 2/2\n"
            "veränderlich:TS 1000 17 3/3\n"
            "außergewöhnlich:außergewöhnlich 1000 19 4/4\n"
            "Verdichtung:Verdichtung 1000 18 5/5\n");
  const std::vector<Lastfall*> cases = Load_Cases();
  ASSERT_EQ(cases.size(), 5u);
  EXPECT_STREQ(cases[0]->gruppe->header.name, "G1");
  EXPECT_EQ(Get_Nachweis_Type_Code(nullptr, cases[0]), 101);
  EXPECT_STREQ(cases[3]->gruppe->header.name, "TS");
  EXPECT_EQ(cases[3]->header.type, 1);
  EXPECT_EQ(Get_Nachweis_Type_Code(nullptr, cases[3]), 118);
  EXPECT_STREQ(cases[4]->owner->header.name, "Verdichtung");
  EXPECT_EQ(Info(cases[4]).combination_bits, 8);
  EXPECT_DOUBLE_EQ(static_cast<const Festlastfall_Daten*>(Info(cases[0]).source)->value, 24.0);
}

// The superposition rules of the project decide the unfavourable marks and
// the joint groups; air-side area loads follow no rule.
TEST_F(WallLoadModel, SuperpositionFlagsAndJointGroups) {
  P.Last(1, 0, 100, 1);  // earth side
  P.Last(0, 0, 100, 1);  // air side
  P.Linie(1, 0);
  const int U = IMMER_UNGUENSTIG, X = IMMER_UNGUENSTIG | OHNE_VERBUND_GEOTECHNIK;
  struct Case {
    int rules;
    int fixed_flags, fixed_joint, earth_flags, earth_joint, air_flags, line_flags, line_joint;
  } cases[] = {
      {0, 0, 1, 0, 0, 0, 0, 0},
      {1 << 4, U, 1, 0, 0, 0, 0, 0},
      {1 << 3, 0, 1, X, 0, 0, 0, 0},
      {1 << 2, 0, 1, 0, 2, 0, 0, 0},
      {1 << 6, 0, 1, 0, 0, 0, X, 0},
      {1 << 5, 0, 1, 0, 0, 0, 0, 3},
      {0x7C, U, 1, X, 2, 0, X, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules);
    P->Erddruck_Optionen = c.rules;
    Build(1);
    const std::vector<Lastfall*> lf = Load_Cases();
    ASSERT_EQ(lf.size(), 6u);  // 1, 2, 3, 101, 102, 201
    const int marks = IMMER_UNGUENSTIG | OHNE_VERBUND_GEOTECHNIK;
    EXPECT_EQ(Info(lf[0]).situation_flags & marks, c.fixed_flags);
    EXPECT_EQ(Info(lf[0]).joint_group, c.fixed_joint);
    EXPECT_EQ(Info(lf[3]).situation_flags & marks, c.earth_flags);
    EXPECT_EQ(Info(lf[3]).joint_group, c.earth_joint);
    EXPECT_EQ(Info(lf[4]).situation_flags & marks, c.air_flags);
    EXPECT_EQ(Info(lf[4]).joint_group, 0);
    EXPECT_EQ(Info(lf[5]).situation_flags & marks, c.line_flags);
    EXPECT_EQ(Info(lf[5]).joint_group, c.line_joint);
  }
}

// The reinforced-concrete checks of each concrete code: the design check
// always, the others when either member switches them on, the deformation
// calculation by the project's switch; none for an unknown code.
TEST_F(WallLoadModel, ReinforcedConcreteChecksByCodeAndSwitch) {
  P->Grundbaunorm = 9;
  struct Case {
    int code;
    void (*set)(STBEM_DATA* wall, STBEM_DATA* slab, WSM_Projekt* p);
    const char* checks;
  } cases[] = {
      {0, [](STBEM_DATA*, STBEM_DATA*, WSM_Projekt*) {}, "1 DIN 1045 Bemessung\n"},
      {0, [](STBEM_DATA*, STBEM_DATA* s, WSM_Projekt*) { s->d88_crack = 1; },
       "1 DIN 1045 Bemessung\n2 DIN 1045 Rissnachweis\n"},
      {0, [](STBEM_DATA* w, STBEM_DATA*, WSM_Projekt* p) { w->d88_fatigue = 1, p->Verformungen_berechnen = 1; },
       "1 DIN 1045 Bemessung\n3 DIN 1045 Schwingbreitennachweis\n999 Verformungsberechnung\n"},
      {1, [](STBEM_DATA* w, STBEM_DATA* s, WSM_Projekt*) { w->d1_crack = 1, s->d1_stress = 1, w->ec2_fatigue = 1; },
       "31 DIN 1045-1 Bemessung\n32 DIN 1045-1 Rissnachweis\n34 DIN 1045-1 Spannungsnachweis\n"},
      {1, [](STBEM_DATA*, STBEM_DATA* s, WSM_Projekt*) { s->d1_fatigue = 1; },
       "31 DIN 1045-1 Bemessung\n33 DIN 1045-1 Ermüdungsnachweis\n"},
      {2, [](STBEM_DATA* w, STBEM_DATA*, WSM_Projekt*) { w->d1_crack = w->d1_fatigue = w->d1_stress = 1; },
       "61 FB 102 Bemessung\n62 FB 102 Rissnachweis\n63 FB 102 Ermüdungsnachweis\n64 FB 102 Spannungsnachweis\n"},
      {3, [](STBEM_DATA* w, STBEM_DATA* s, WSM_Projekt* p) { w->ec2_crack = s->ec2_fatigue = 1, p->Verformungen_berechnen = 1; },
       "41 DIN EN 1992-1-1 Bemessung\n42 DIN EN 1992-1-1 Rissnachweis\n43 DIN EN 1992-1-1 Ermüdungsnachweis\n"
       "999 Verformungsberechnung\n"},
      {3, [](STBEM_DATA* w, STBEM_DATA*, WSM_Projekt*) { w->ec2_stress = 1, w->d1_crack = 1; },
       "41 DIN EN 1992-1-1 Bemessung\n44 DIN EN 1992-1-1 Spannungsnachweis\n"},
      {5, [](STBEM_DATA* w, STBEM_DATA*, WSM_Projekt*) { w->d1_crack = 1; }, ""},
  };
  for (const Case& c : cases) {
    Free_Stbem_Data(P->Stbem_Wand);
    Free_Stbem_Data(P->Stbem_Sohlplatte);
    STBEM_DATA* wall = Options(&P->Stbem_Wand);
    STBEM_DATA* slab = Options(&P->Stbem_Sohlplatte);
    P->Stahlbetonnorm = c.code;
    P->Verformungen_berechnen = 0;
    P->Nachweis_Schalter = 0;  // no external checks beside them
    c.set(wall, slab, P.get());
    Build(1);
    std::string got;
    for (int i = 0; i < Count_Nachweise(Current_Nachweisgruppe); ++i) {
      const Nachweis* n = Get_Nachweis(Current_Nachweisgruppe, i);
      got += std::to_string(n->check_type) + " " + n->header.name + "\n";
      EXPECT_EQ(n->header.id, n->check_type);
      EXPECT_EQ(n->header.value, i + 1);
      EXPECT_EQ(n->header.type & 0xFFFF, 7);  // the create flags
    }
    EXPECT_EQ(got, c.checks) << "code " << c.code;
  }
}

// Without member options only the design check is built; its groups follow
// the situations its row asks for (1, 2, 8, 4 -> "standard",
// "außergewöhnlich", "Verdichtung", never the unnamed one) where a load case
// takes part; a serviceability check names its one group by the combination
// it takes (the crack check: quasi-permanent). Group ids run over the build,
// numbers over these groups.
TEST_F(WallLoadModel, ReinforcedConcreteGroupsAndData) {
  P.Last(1, 0, 100, 1).Lasttyp = 2;  // "Sonderlasten": combination bit 2
  P.Linie(3, 0x2);                    // "Verdichtung": bit 8
  P->Rissnachweis_Verfahren = 3;
  P->Schub_Hebelarm = 2;
  Options(&P->Stbem_Wand)->d1_crack = 1;
  P->Grundbaunorm = 9;
  Build(9);
  EXPECT_EQ(Checks(),
            "31/31/1 DIN 1045-1 Bemessung: [standard 1/1] [außergewöhnlich 2/2] [Verdichtung 3/3]\n"
            "32/32/2 DIN 1045-1 Rissnachweis: [quasi-ständig 4/4]\n");

  // Check data: the partial factors of the type and its leading ints.
  struct Data {
    int type;
    std::vector<int> ints;
  } data[] = {
      {1, {1, 1, 0, 0, 0}},       {2, {3, 1, 1, 1, 1, 0}},    {32, {3, 1, 1, 1, 1, 2, 0}},
      {42, {3, 1, 1, 1, 1, 2, 0}}, {3, {1, 0}},                {31, {1, 1, 1, 0, 2, 0}},
      {41, {1, 1, 1, 0, 2, 0}},    {33, {1, 1, 1, 1, 2, 0}},   {43, {1, 1, 1, 1, 2, 0}},
      {34, {1, 1, 1, 1, 0}},       {44, {1, 1, 1, 1, 0}},      {61, {1, 1, 1, 0, 2, 0}},
      {62, {3, 1, 1, 1, 1, 2, 0}}, {63, {1, 1, 1, 1, 2, 0}},   {64, {1, 1, 1, 1, 0}},
      {999, {0, 0, 0}},            {434, {0, 0, 0}},
  };
  for (const Data& d : data) {
    NachweisData* nd = Create_Host_Nachweis_Data(d.type);
    ASSERT_NE(nd, nullptr);
    EXPECT_EQ(nd->type, d.type);
    EXPECT_EQ(nd->n_ints, 10);
    EXPECT_EQ(nd->n_doubles, 10);
    for (size_t i = 0; i < d.ints.size(); ++i) EXPECT_EQ(nd->ints[i], d.ints[i]) << d.type << " int " << i;
    // Reinforced-concrete types above 30 start with 1, 1; type 1 with 0, 1.75.
    if (d.type == 1) {
      EXPECT_DOUBLE_EQ(nd->doubles[1], 1.75);
    }
    if (d.type > 30) {
      EXPECT_DOUBLE_EQ(nd->doubles[0], 1.0);
    }
    Free_Nachweis_Data(nd);
  }
}

// DIN 1045 (7.88) works with working loads: its checks' groups are named
// after them, not after a situation or a combination of the newer codes,
// and the crack check, which the engine does not carry out, takes the
// variable load in full (psi 1.0 and gamma 1.0, where the old crack
// combination took 0.8 of it), as the range check does.
TEST_F(WallLoadModel, Din1045ChecksTakeTheWorkingLoads) {
  P->Grundbaunorm = 9;
  P->Stahlbetonnorm = 0;
  STBEM_DATA* wall = Options(&P->Stbem_Wand);
  wall->d88_crack = wall->d88_fatigue = 1;
  P.Last(1, 0, 100, 1).Lasttyp = 1;  // earth side, variable
  Build(9);
  EXPECT_EQ(Checks(),
            "1/1/1 DIN 1045 Bemessung: [Gebrauchslasten 1/1]\n"
            "2/2/2 DIN 1045 Rissnachweis: [Gebrauchslasten 2/2]\n"
            "3/3/3 DIN 1045 Schwingbreitennachweis: [Gebrauchslasten 3/3]\n");
  for (const int type : {2, 3}) {
    const Nachweis* n = Check(type);
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(Count_LastkollektivGruppen(n), 1);
    const LkGeneratorParameter* p = Get_LkGeneratorParameter(Get_LastkollektivGruppe(n, 0));
    ASSERT_NE(p, nullptr);
    int variable = 0;
    for (int r = 0; r < p->situation_row_count; ++r)
      if (p->factor_rows[r].number == 101 && p->factor_rows[r].participates) {
        ++variable;
        EXPECT_FLOAT_EQ(p->factor_rows[r].psi_leit, 1.0f) << type;
        EXPECT_FLOAT_EQ(p->factor_rows[r].gamma_sup, 1.0f) << type;
      }
    EXPECT_EQ(variable, 1) << type;
  }
}

// The generator parameters of one group: the head words from the check row,
// one factor row and one action-rule row per load case in list order, and
// the factors of DIN 1054:2005 from the project's table (sliding, GZ 1B:
// permanent 1.35 / 1.00, variable 1.50 in LF 1; LF 2 1.20 / 1.00, 1.30).
TEST_F(WallLoadModel, GeneratorRowsOfAGeotechnicalGroup) {
  P->Nachweis_Schalter = 1 << 2;
  P->Erddruck_Optionen = (1 << 3) | (1 << 2) | (1 << 4);
  P.Last(1, 0, 100, 1).Lastoptionen = SITUATION_P | SITUATION_T;
  Build(1);
  const Nachweis* n = Check(434);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->header.id, 101);
  ASSERT_EQ(Count_LastkollektivGruppen(n), 2);
  struct Row {
    int id, participates;
    float psi_leit, psi_begleit, gamma_sup, gamma_inf;
    int rule, joint;
  };
  const Row lf1[] = {{1, 1, 1, 1, 1.35f, 1.00f, 3, 1},
                     {2, 1, 1, 1, 1.35f, 1.00f, 3, 1},
                     {3, 0, 0, 0, 0, 0, 3, 1},  // equal water tables
                     {101, 1, 1, 1, 1.50f, 0, 3, 0}};  // earth side, unfavourable: no joint group
  const Row lf2[] = {{1, 1, 1, 1, 1.20f, 1.00f, 3, 1},
                     {2, 1, 1, 1, 1.20f, 1.00f, 3, 1},
                     {3, 0, 0, 0, 0, 0, 3, 1},
                     {101, 1, 1, 1, 1.30f, 0, 3, 0}};
  const Row* rows[] = {lf1, lf2};
  for (int g = 0; g < 2; ++g) {
    const LastkollektivGruppe* grp = Get_LastkollektivGruppe(n, g);
    const LkGeneratorParameter* p = Get_LkGeneratorParameter(grp);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(grp->owner, n);
    EXPECT_EQ(p->rows_1, 4);
    EXPECT_EQ(p->rows_2, 0);
    EXPECT_EQ(p->rows_3, 0);
    EXPECT_EQ(p->situation_row_count, 4);
    EXPECT_EQ(p->extra_a, 2);
    EXPECT_EQ(p->extra_b, 2);
    for (int r = 0; r < 4; ++r) {
      const Row& e = rows[g][r];
      SCOPED_TRACE(std::to_string(g) + "/" + std::to_string(r));
      EXPECT_EQ(p->factor_rows[r].number, e.id);
      EXPECT_EQ(p->factor_rows[r].participates, e.participates);
      EXPECT_FLOAT_EQ(p->factor_rows[r].psi_leit, e.psi_leit);
      EXPECT_FLOAT_EQ(p->factor_rows[r].psi_begleit, e.psi_begleit);
      EXPECT_FLOAT_EQ(p->factor_rows[r].gamma_sup, e.gamma_sup);
      EXPECT_FLOAT_EQ(p->factor_rows[r].gamma_inf, e.gamma_inf);
      EXPECT_EQ(p->situation_rows[r].kind, 2);
      EXPECT_EQ(p->situation_rows[r].number, e.id);
      EXPECT_EQ(p->situation_rows[r].mode, e.rule);
      EXPECT_EQ(p->situation_rows[r].host, e.joint);
    }
  }
}

// DIN-Fachbericht 102's fatigue check takes the states of DIN 1045-1's,
// with the fatigue factors of DIN 1055-100: the permanent cases 1.0 / 1.0,
// each variable load psi 1.0 and gamma 1.0 / 0, the accidental load none;
// the water case does not act (equal tables). Beside the permanent state
// each variable load so gives one of its own. Under the bridge code's
// fatigue load model neither the UDL nor TS took part: the permanent state
// stood alone, with no range.
TEST_F(WallLoadModel, FachberichtFatigueTakesTheVariableLoadsAsDin1045_1) {
  P->Grundbaunorm = 9;
  for (const int code : {1, 2}) {
    SCOPED_TRACE(code);
    Free_Stbem_Data(P->Stbem_Wand);
    Free_Stbem_Data(P->Stbem_Sohlplatte);
    Options(&P->Stbem_Wand)->d1_fatigue = 1;
    Options(&P->Stbem_Sohlplatte);
    P->Stahlbetonnorm = code;
    P->Anzahl_Flaechenlasten = P->Anzahl_Linienlasten = 0;
    P.Last(1, 0, 100, 1).Lasttyp = 1;                   // "veränderlich" (the Fachbericht's UDL)
    P.Last(1, 0, 100, 1).Lasttyp = code == 2 ? 3 : 2;   // accidental
    P.Linie(code == 2 ? 2 : 1, SITUATION_P);            // TS, or a variable load
    Build(9);
    const Nachweis* n = Check(code == 2 ? 63 : 33);
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(Count_LastkollektivGruppen(n), 1);
    const LkGeneratorParameter* g = Get_LkGeneratorParameter(Get_LastkollektivGruppe(n, 0));
    ASSERT_NE(g, nullptr);
    struct Row {
      int id, participates;
      float psi_leit, psi_begleit, gamma_sup, gamma_inf;
    } rows[] = {{1, 1, 1, 1, 1, 1},   {2, 1, 1, 1, 1, 1},   {3, 0, 0, 0, 0, 0},
                {101, 1, 1, 1, 1, 0}, {102, 0, 0, 0, 0, 0}, {201, 1, 1, 1, 1, 0}};
    ASSERT_EQ(g->rows_1, 6);
    for (const Row& e : rows) {
      SCOPED_TRACE(e.id);
      int r = 0;
      while (r < 6 && g->factor_rows[r].number != e.id) ++r;  // in the order of the actions
      ASSERT_LT(r, 6);
      EXPECT_EQ(g->factor_rows[r].participates, e.participates);
      EXPECT_FLOAT_EQ(g->factor_rows[r].psi_leit, e.psi_leit);
      EXPECT_FLOAT_EQ(g->factor_rows[r].psi_begleit, e.psi_begleit);
      EXPECT_FLOAT_EQ(g->factor_rows[r].gamma_sup, e.gamma_sup);
      EXPECT_FLOAT_EQ(g->factor_rows[r].gamma_inf, e.gamma_inf);
    }
  }
}

// The action rules of the reinforced-concrete groups from the unfavourable
// mark: 2 with it, 3 without; the joint group stays.
TEST_F(WallLoadModel, ActionRulesOfReinforcedConcreteGroups) {
  P->Erddruck_Optionen = (1 << 6) | (1 << 5);
  P.Linie(1, SITUATION_P);
  Build(9);
  const Nachweis* n = Check(31);
  ASSERT_NE(n, nullptr);
  const LkGeneratorParameter* p = Get_LkGeneratorParameter(Get_LastkollektivGruppe(n, 0));
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->situation_row_count, 4);
  EXPECT_EQ(p->situation_rows[0].mode, 3);
  EXPECT_EQ(p->situation_rows[0].host, 1);
  EXPECT_EQ(p->situation_rows[3].number, 201);
  EXPECT_EQ(p->situation_rows[3].mode, 2);
  EXPECT_EQ(p->situation_rows[3].host, 3);
}

// Geotechnical checks by the selection bits, numbered from 101 after the
// reinforced-concrete checks, with their situation groups named by the
// project's code; the situation in the upper 16 bits of the group id.
TEST_F(WallLoadModel, GeotechnicalChecksAndGroups) {
  P.Last(1, 0, 100, 1).Lastoptionen = SITUATION_P | SITUATION_T | SITUATION_A | SITUATION_E;
  P->Geometrie.d15 = 100.0;
  P->Geometrie.d16 = 300.0;  // differing water tables: the water case takes part
  struct Case {
    int code, selection;
    const char* checks;
  } cases[] = {
      {0, 0xFF,
       "31/31/1 DIN 1045-1 Bemessung: [standard 1/1]\n"
       "401/101/2 DIN 1054 1976 Regelfallbemessung: [LF1 2/2] [LF2 65539/3] [LF3 131076/4] [LF4 196613/5]\n"
       "402/102/3 DIN 1054 1976 Kippen Gesamtlast: [LF1 6/6] [LF2 65543/7] [LF3 131080/8] [LF4 196617/9]\n"
       "403/103/4 DIN 1054 1976 Kippen ständige Lasten: [LF1 10/10]\n"
       "404/104/5 DIN 1054 1976 Gleiten: [LF1 11/11] [LF2 65548/12] [LF3 131085/13] [LF4 196622/14]\n"
       "405/105/6 DIN 1054 1976 Grundbruch: [LF1 15/15] [LF2 65552/16] [LF3 131089/17] [LF4 196626/18]\n"
       "406/106/7 DIN 1054 1976 Setzungen: [LF1 19/19]\n"},
      {1, (1 << 3) | (1 << 5) | (1 << 1),
       "31/31/1 DIN 1045-1 Bemessung: [standard 1/1]\n"
       "430/101/2 DIN 1054 2005 Kippen GZ 1A: [LF1 2/2] [LF2 65539/3] [LF3 131076/4]\n"
       "433/102/3 DIN 1054 2005 Kippen ständige Lasten GZ 2: [LF1 5/5]\n"
       "435/103/4 DIN 1054 2005 Grundbruch GZ 1B: [LF1 6/6] [LF2 65543/7] [LF3 131080/8]\n"},
      {2, 0xFF,
       "31/31/1 DIN 1045-1 Bemessung: [standard 1/1]\n"
       "450/101/2 DIN EN 1997 Kippen ULS: [BS-P 2/2] [BS-T 65539/3] [BS-A 131076/4] [BS-E 196613/5]\n"
       "460/102/3 DIN EN 1997 Regelfallbemessung ULS: [BS-P 6/6] [BS-T 65543/7] [BS-A 131080/8] [BS-E 196617/9]\n"
       "470/103/4 DIN EN 1997 Kippen Gesamtlast EQU: [BS-P 10/10] [BS-T 65547/11]\n"
       "471/104/5 DIN EN 1997 Kippen ständige Lasten SLS: [BS-P 12/12]\n"
       "451/105/6 DIN EN 1997 Gleiten ULS: [BS-P 13/13] [BS-T 65550/14] [BS-A 131087/15] [BS-E 196624/16]\n"
       "473/106/7 DIN EN 1997 Verschiebung SLS: [BS-P 17/17] [BS-T 65554/18] [BS-A 131091/19] [BS-E 196628/20]\n"
       "452/107/8 DIN EN 1997 Grundbruch GEO-2: [BS-P 21/21] [BS-T 65558/22] [BS-A 131095/23] [BS-E 196632/24]\n"
       "472/108/9 DIN EN 1997 Setzungen SLS: [BS-P 25/25]\n"},
  };
  for (const Case& c : cases) {
    P->Grundbaunorm = c.code;
    P->Nachweis_Schalter = c.selection;
    Build(c.code);
    EXPECT_EQ(Checks(), c.checks) << "code " << c.code;
  }
  // The project's code names the groups, the argument picks the checks.
  P->Grundbaunorm = 0;
  P->Nachweis_Schalter = 1 << 7;
  Build(2);
  EXPECT_EQ(Checks(),
            "31/31/1 DIN 1045-1 Bemessung: [standard 1/1]\n"
            "473/101/2 DIN EN 1997 Verschiebung SLS: [LF1 2/2] [LF2 65539/3] [LF3 131076/4] [LF4 196613/5]\n");
  // Without reinforced-concrete checks (an unknown concrete code, no loads)
  // the geotechnical checks are built all the same.
  P->Stahlbetonnorm = 5;
  P->Anzahl_Flaechenlasten = 0;
  Build(2);
  EXPECT_EQ(Checks(), "473/101/1 DIN EN 1997 Verschiebung SLS: [LF1 1/1]\n");
}

// The excess water pressure takes part only with differing water tables
// above the underside of the wall.
TEST_F(WallLoadModel, WaterCaseTakesPartOnlyWithDifferingTables) {
  P->Nachweis_Schalter = 1 << 6;  // 431
  struct Case {
    double d15, d16;
    int takes_part;
  } cases[] = {
      {100.0, 100.0, 0},
      {100.0, 100.000001, 0},
      {100.0, 300.0, 1},
      {410.0, 420.0, 0},  // both below the wall height 50 + 10 + 350
      {409.0, 420.0, 1},
  };
  for (const Case& c : cases) {
    P->Geometrie.d15 = c.d15;
    P->Geometrie.d16 = c.d16;
    Build(1);
    for (int i = 0; i < Count_Nachweise(Current_Nachweisgruppe); ++i) {
      const Nachweis* n = Get_Nachweis(Current_Nachweisgruppe, i);
      ASSERT_GT(Count_LastkollektivGruppen(n), 0);
      for (int g = 0; g < Count_LastkollektivGruppen(n); ++g) {
        const LkGeneratorParameter* p = Get_LkGeneratorParameter(Get_LastkollektivGruppe(n, g));
        ASSERT_EQ(p->factor_rows[2].number, 3);
        EXPECT_EQ(p->factor_rows[2].participates, c.takes_part) << n->check_type << " " << c.d15 << " " << c.d16;
      }
    }
  }
}

// The factor hook: DIN-Fachbericht 102 through the factor codes 331 to 361,
// DIN 1054:2005 from the project's table (rows G,stb 0, G,dst 1, Q,dst 4,
// G 5, G,inf 7, Q 8, G 9 and Q 10 of GZ 1C, G 11 and Q 12 of GZ 2).
TEST_F(WallLoadModel, FactorHookTable) {
  struct Case {
    int type, situation, kind;
    int result;
    double out3, out4;
  } cases[] = {
      // GZ 2 rows 11 and 12 hold 1.00, 0, 0: nothing in LF 2 and 3.
      {430, 1, 1, 1, 1.05, 0.95}, {430, 2, 2, 1, 1.30, 0.0},   {437, 8, 1, 1, 1.00, 0.95},
      {431, 1, 1, 1, 1.00, 1.00}, {432, 4, 3, 0, 0.0, 0.0},    {433, 1, 1, 1, 1.00, 1.00},
      {433, 1, 2, 0, 0.0, 0.0},   {434, 1, 1, 1, 1.35, 1.00},  {435, 2, 99, 1, 1.30, 0.0},
      {436, 2, 1, 0, 0.0, 0.0},   {438, 1, 1, 1, 1.00, 1.00},  {438, 4, 2, 1, 1.00, 0.0},
      {439, 1, 100, 1, 1.00, 0.0}, {434, 16, 1, 0, 0.0, 0.0},  {434, 1, 101, 0, 0.0, 0.0},
      {440, 1, 1, 0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    FactorRequest q = Default_Factor_Request();
    q.check_code = c.type;
    q.situation = c.situation;
    q.action_kind = c.kind;
    double o1 = -1, o2 = -1, o3 = -1, o4 = -1;
    SCOPED_TRACE(std::to_string(c.type) + " situation " + std::to_string(c.situation) + " kind " +
                 std::to_string(c.kind));
    EXPECT_EQ(Get_Action_Factors_Host(&q, &o1, &o2, &o3, &o4), c.result);
    EXPECT_DOUBLE_EQ(o1, c.result ? 1.0 : 0.0);
    EXPECT_DOUBLE_EQ(o2, c.result ? 1.0 : 0.0);
    EXPECT_DOUBLE_EQ(o3, c.out3);
    EXPECT_DOUBLE_EQ(o4, c.out4);
  }

  // DIN-Fachbericht 102 over the bridge action types of its groups (G1 101,
  // UDL 113, TS 118, compaction 119, accidental 120), with the road-bridge
  // factors of DIN-Fachbericht 101: gamma_G 1.35 / 1.00, gamma_Q 1.50 / 0;
  // UDL psi0 0.4, psi1 0.4, psi2 0.2, infrequent psi1' 0.8; TS psi0 0.75.
  // Ultimate (331): G and both traffic loads; accidental (332): G 1.0, the
  // accidental load 1.0, UDL with psi1 / psi2 and gamma 1.0; the stress
  // check's infrequent combination (361): UDL psi1' / psi1, gamma 1.0; the
  // crack and fatigue check's code (343) knows no UDL. Other situations and
  // the types up to 79 are not answered.
  Set_Check_Factors_Function(Get_Check_Factors);
  struct Bridge {
    int type, situation, action;
    int result;
    double psi_leit, psi_begleit, gamma_sup, gamma_inf;
  } bridge[] = {
      {61, 1, 101, 1, 1.0, 1.0, 1.35, 1.0}, {61, 1, 113, 1, 1.0, 0.4, 1.5, 0.0},  {61, 1, 118, 1, 1.0, 0.75, 1.5, 0.0},
      {61, 1, 120, 0, 0.0, 0.0, 0.0, 0.0},  {61, 2, 101, 1, 1.0, 1.0, 1.0, 1.0},  {61, 2, 120, 1, 1.0, 1.0, 1.0, 1.0},
      {61, 2, 113, 1, 0.4, 0.2, 1.0, 0.0},  {64, 1, 113, 1, 0.8, 0.4, 1.0, 0.0},  {64, 1, 101, 1, 1.0, 1.0, 1.0, 1.0},
      {62, 1, 101, 1, 1.0, 1.0, 1.0, 1.0},  {62, 1, 113, 0, 0.0, 0.0, 0.0, 0.0},  {61, 8, 101, 0, 0.0, 0.0, 0.0, 0.0},
      {62, 2, 101, 0, 0.0, 0.0, 0.0, 0.0},  {64, 4, 101, 0, 0.0, 0.0, 0.0, 0.0},  {65, 1, 101, 0, 0.0, 0.0, 0.0, 0.0},
      {79, 1, 101, 0, 0.0, 0.0, 0.0, 0.0},
  };
  for (const Bridge& b : bridge) {
    FactorRequest q = Default_Factor_Request();
    q.check_code = b.type;
    q.situation = b.situation;
    q.code_family = 32;
    q.action_type_code = b.action;
    double h[4] = {-1, -1, -1, -1};
    SCOPED_TRACE(std::to_string(b.type) + "/" + std::to_string(b.situation) + " action " + std::to_string(b.action));
    EXPECT_EQ(Get_Action_Factors_Host(&q, &h[0], &h[1], &h[2], &h[3]), b.result);
    EXPECT_DOUBLE_EQ(h[0], b.psi_leit);
    EXPECT_DOUBLE_EQ(h[1], b.psi_begleit);
    EXPECT_DOUBLE_EQ(h[2], b.gamma_sup);
    EXPECT_DOUBLE_EQ(h[3], b.gamma_inf);
  }
}

// A load whose load-case choice names no row fails the build, as does any
// load under an unknown concrete code; every check entry and
// reinforced-concrete entry is then left without combinations.
TEST_F(WallLoadModel, FailedBuildEmptiesTheEntries) {
  Install_Check_Module(&kEcho);
  struct Case {
    int code, lasttyp;
  } cases[] = {{1, 4}, {1, -1}, {2, 5}, {5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.lasttyp));
    P->Stahlbetonnorm = c.code;
    Create_Bemessung_Ergebnis(P.get(), 31, 3);
    Create_Nachweis_Ergebnis(P.get(), 434, 2);
    Create_Nachweis_Ergebnis(P.get(), 451, 2);
    P->Anzahl_Flaechenlasten = 0;
    P.Last(1, 0, 100, 1).Lasttyp = c.lasttyp;
    EXPECT_EQ(Build_Load_And_Check_Model(lauf, 1), 0);
    EXPECT_EQ(lauf.nachweise, nullptr);
    for (int i = 0; i < BEMESSUNG_EINTRAEGE; ++i) EXPECT_EQ(P->Bemessung[i].anzahl, 0);
    for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i) EXPECT_EQ(P->Nachweise[i].anzahl, 0);
  }
  // The same model with a load the code knows is built.
  P->Stahlbetonnorm = 1;
  P->Flaechenlasten[0].Lasttyp = 3;
  EXPECT_EQ(Build_Load_And_Check_Model(lauf, 1), 1);
  // The run takes the built check list.
  EXPECT_NE(lauf.nachweise, nullptr);
  EXPECT_EQ(lauf.nachweise, Current_Nachweisgruppe);
  // Without a project nothing is built, and the run has no check list.
  lauf.projekt = nullptr;
  EXPECT_EQ(Build_Load_And_Check_Model(lauf, 1), 0);
  EXPECT_EQ(lauf.nachweise, nullptr);
}

// A second build frees the first model and builds the same again; the
// library is configured once.
TEST_F(WallLoadModel, SecondBuildReplacesTheFirst) {
  Install_Check_Module(&kEcho);
  P.Last(1, 0, 100, 1);
  P.Linie(1, SITUATION_P);
  P->Nachweis_Schalter = 0xFF;
  ASSERT_EQ(Build_Load_And_Check_Model(lauf, 1), 1);
  const std::string first = Checks();
  const size_t cases = Load_Cases().size();
  ASSERT_EQ(Build_Load_And_Check_Model(lauf, 1), 1);
  EXPECT_EQ(Checks(), first);
  EXPECT_EQ(Load_Cases().size(), cases);
  EXPECT_EQ(Count_Einwirkungen(Current_Einwirkungsgruppe), 4);
  EXPECT_EQ(Load_Check_Host.load_editor_flags, 1055);
  EXPECT_EQ(Load_Check_Host.editor_options, 11);
  EXPECT_EQ(Load_Check_Host.check_editor_flags, 128);
  EXPECT_STREQ(Load_Check_Host.def_file_name, "NACH0081.DEF");
  EXPECT_EQ(Load_Check_Host.check_type_filter(4711), 1);
  EXPECT_EQ(Init_Nachweis_Library(), 0);
  // A setting changed after the first configuration survives a third build.
  Load_Check_Host.editor_options = 0;
  ASSERT_EQ(Build_Load_And_Check_Model(lauf, 1), 1);
  EXPECT_EQ(Init_Nachweis_Library(), 0);
  EXPECT_EQ(Load_Check_Host.editor_options, 0);
  Load_Check_Host.editor_options = 11;
}

// Taking over the annex factors re-derives every check of the module; a
// build takes them over once, not once per generated row: with 1000 loads
// (the file's limit) and every check switched on the module's refresh runs
// no more often than with a single load.
int refreshes = 0;
Check_Module_Ops Counting_Module() {
  Check_Module_Ops ops = Module(Echo_Write);
  ops.refresh_factors = [] { ++refreshes; };
  return ops;
}
const Check_Module_Ops kCounting = Counting_Module();

TEST_F(WallLoadModel, ManyLoadsTakeTheAnnexFactorsOncePerBuild) {
  Install_Check_Module(&kCounting);
  P.Last(1, 0, 100, 1).Lasttyp = 1;
  P->Nachweis_Schalter = 0xFF;
  refreshes = 0;
  ASSERT_EQ(Build_Load_And_Check_Model(lauf, 1), 1);
  const int once = refreshes;
  EXPECT_GT(once, 0);
  for (int i = 1; i < 1000; ++i) P.Last(1, 0, 100, 1).Lasttyp = 1;
  refreshes = 0;
  ASSERT_EQ(Build_Load_And_Check_Model(lauf, 1), 1);
  EXPECT_EQ(Load_Cases().size(), 3u + 1000u);
  // (the first build also configures the library, which takes them over)
  EXPECT_LE(refreshes, once);
}

// The visitor: entries sized to the generated combinations of each check,
// global indices running over the checks, the product of both factors for
// the reinforced-concrete entries and the situation from the group id.
TEST_F(WallLoadModel, VisitorFillsTheEntries) {
  P.Last(1, 0, 100, 1);
  P->Nachweis_Schalter = 1 << 6;  // 431
  Build(1);
  const std::vector<Lastfall*> lf = Load_Cases();
  ASSERT_EQ(lf.size(), 4u);  // 1, 2, 3, 101

  // Generated combinations as the module would hand them back.
  auto add_group = [&lf](Nachweis* n, int id, std::vector<std::vector<std::pair<Lastfall*, double>>> combos) {
    LastkollektivGruppe* g = New_LastkollektivGruppe(n, 1, id, id, "g", LKGEN_DEFAULT, Create_Generated_List(4));
    ASSERT_NE(g, nullptr);
    for (auto& lines : combos) {
      Lastkollektiv* k = Create_Lastkollektiv(0, 1, 1, "k");
      for (auto& [target, f] : lines) Add_Lastkollektiv_Line(k, KIND_LASTFALL, target, f, 0.5);
      Add_Lastkollektiv_Line(k, KIND_EINWIRKUNG, lf[0]->owner, 9.0, 9.0);  // not a load case: skipped
      ASSERT_EQ(Add_Generated_Lastkollektiv(g, k), 1);
    }
  };
  Nachweis* rc = const_cast<Nachweis*>(Check(31));
  Nachweis* geo = const_cast<Nachweis*>(Check(431));
  ASSERT_TRUE(rc && geo);
  Free_Nachweis_Parts(rc);
  Free_Nachweis_Parts(geo);
  add_group(rc, 1, {{{lf[0], 2.7}, {lf[3], 3.0}}, {{lf[1], 2.0}}});
  add_group(rc, 2, {{{lf[0], 2.0}}});
  add_group(geo, 3 + 65536 * 2, {{{lf[0], 1.35}, {lf[3], 1.5}}, {{lf[1], 1.0}}});

  Visit_Zaehler z{0, 0};
  NachweisVisitor* v = Get_Host_Nachweis_Visitor();
  v->user_data = &z;
  ASSERT_EQ(Visit_Nachweise(Current_Nachweisgruppe, v, nullptr, nullptr), 1);
  EXPECT_EQ(z.offset, 5);

  const Bemessung_Eintrag& b = P->Bemessung[3];  // 31
  ASSERT_EQ(b.code, 31);
  ASSERT_EQ(b.anzahl, 3);
  const int nummern[] = {0, 1, 2};
  const int anzahl[] = {2, 1, 1};
  const double faktor0[] = {1.35, 1.0, 1.0};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(b.nummer[c], nummern[c]);
    EXPECT_EQ(b.lastkollektive[c].anzahl, anzahl[c]);
    EXPECT_EQ(b.lastkollektive[c].situation, 0);
    EXPECT_DOUBLE_EQ(b.lastkollektive[c].faktor[0], faktor0[c]);
  }
  EXPECT_EQ(b.lastkollektive[0].lastfall[0], 1);
  EXPECT_EQ(b.lastkollektive[0].lastfall[1], 101);
  EXPECT_DOUBLE_EQ(b.lastkollektive[0].faktor[1], 1.5);
  EXPECT_EQ(b.lastkollektive[1].lastfall[0], 2);

  Nachweis_Eintrag* e = nullptr;
  for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i)
    if (P->Nachweise[i].typ == 431) e = &P->Nachweise[i];
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->anzahl, 2);
  EXPECT_EQ(e->lastkollektive[0].situation, 2);
  ASSERT_EQ(e->lastkollektive[0].anzahl, 2);
  EXPECT_EQ(e->lastkollektive[0].lastfall[1], 101);
  EXPECT_DOUBLE_EQ(e->lastkollektive[0].faktor[0], 1.35 * 0.5);
  EXPECT_EQ(e->lastkollektive[1].lastfall[0], 2);
  EXPECT_EQ(e->lastkollektive[1].kombination, Get_Gruppe_Lastkollektiv(Get_LastkollektivGruppe(geo, 0), 1));
}

}  // namespace
