// The program's check-definition file "NACH0081.DEF" read by the check
// module's reader: every check type the wall's model creates, under the
// model's name, with the limit state, combination rule and serviceability
// combination of its check row, property defaults that agree with the
// model's check data, and a structure without unknown types.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/frame/rahmen_lauf_daten.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/wall/test_projekt.h"
#include "stelvo/zelkextr/action_factors.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_visitor.h"
#include "support/annex_fixture.h"
#include "support/recorded_screens.h"

namespace {

// The check rows of the model: factor selector (1 ultimate, 2
// serviceability), code family (the combination rule) and table selector
// (the serviceability combination: 1 rare, 4 quasi-permanent).
struct Row {
  int type, limit_state, rule, table;
};
const Row kRows[] = {
    {1, 1, 8, 0},    {2, 2, 8, 4},    {3, 2, 8, 1},    {31, 1, 1, 1},   {32, 2, 1, 4},   {33, 1, 1, 0},
    {34, 2, 1, 1},   {61, 1, 32, 1},  {62, 2, 32, 4},  {63, 1, 32, 0},  {64, 2, 32, 1},  {41, 1, 2, 1},
    {42, 2, 2, 4},   {43, 1, 2, 0},   {44, 2, 2, 1},   {999, 2, 8, 1},  {401, 1, 8, 0},  {402, 1, 8, 0},
    {403, 2, 8, 4},  {404, 1, 8, 0},  {405, 1, 8, 0},  {406, 2, 8, 4},  {430, 1, 8, 0},  {431, 1, 8, 0},
    {432, 1, 8, 0},  {433, 2, 8, 4},  {434, 1, 8, 0},  {435, 1, 8, 0},  {436, 2, 8, 4},  {450, 1, 8, 0},
    {460, 1, 8, 0},  {470, 1, 8, 0},  {471, 2, 8, 4},  {451, 1, 8, 0},  {473, 2, 8, 4},  {452, 1, 8, 0},
    {472, 2, 8, 4},
};

std::string Trimmed(const char* text) {
  std::string s(text);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A module that hands nothing back: the model built stays current.
int Swallow(FILE* f) {
  while (std::fgetc(f) != EOF) {
  }
  return 1;
}
int Nothing(FILE*) { return 1; }

class CheckDefinitions : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    ::setenv("QMU_CUROB_PRIVAT_DATAPATH", ZK_SOURCE_DIR "/data/user", 1);
    Free_Nachweis_Types();
    Set_Nachweis_Def_File("NACH0081.DEF");
  }
  void TearDown() override {
    Free_Nachweis_Types();
    Set_Nachweis_Def_File(nullptr);
    Reset_Factor_Tables();
  }
  zktest::Recorded_Screens screens_;  // a message fails the test

  // The name of every check the model builds, over all codes with every
  // check switched on.
  static std::map<int, std::string> Model_Checks() {
    Check_Module_Ops ops{};
    ops.read_nachweise = Swallow;
    ops.write_nachweise = Nothing;
    const Check_Module_Ops* previous = Install_Check_Module(&ops);
    Test_Projekt p;
    Rahmen_Lauf lauf = Init_Rahmen_Lauf(p.get());
    p->Verformungen_berechnen = 1;
    p->Nachweis_Schalter = 0xFF;
    std::memcpy(p->Einwirkungsbeiwerte_2005, Standardwerte_Einwirkungen_2005, sizeof p->Einwirkungsbeiwerte_2005);
    STBEM_DATA* options = Create_Stbem_Data();
    p->Stbem_Wand = options;
    options->d88_crack = options->d88_fatigue = options->d1_crack = options->d1_fatigue = options->d1_stress = 1;
    options->ec2_crack = options->ec2_fatigue = options->ec2_stress = 1;
    std::map<int, std::string> names;
    for (int code = 0; code <= 3; ++code)
      for (int geo = 0; geo <= 2; ++geo) {
        p->Stahlbetonnorm = code;
        p->Grundbaunorm = geo;
        // The module hands nothing back: the regeneration fails, and the built
        // list stays the library's current one.
        Build_Load_And_Check_Model(lauf, geo);
        for (int i = 0; i < Count_Nachweise(Current_Nachweisgruppe); ++i) {
          const Nachweis* n = Get_Nachweis(Current_Nachweisgruppe, i);
          names[n->check_type] = n->header.name;
        }
      }
    Free_All_Nachweis_Data(Current_Nachweisgruppe);
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = nullptr;
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    Free_Stbem_Data(options);
    p->Stbem_Wand = nullptr;
    Set_Load_Model_Project(nullptr);
    Install_Check_Module(previous);
    return names;
  }
};

TEST_F(CheckDefinitions, EveryTypeOfTheModelWithItsRow) {
  const std::map<int, std::string> model = Model_Checks();
  ASSERT_EQ(model.size(), std::size(kRows));

  testing::internal::CaptureStdout();
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no format errors
  EXPECT_EQ(Nachweis_Typen_Loaded(), 1);
  EXPECT_EQ(Count_Nachweis_Typen_Read(), static_cast<int>(std::size(kRows)));

  for (const Row& r : kRows) {
    SCOPED_TRACE(r.type);
    const NachweisTyp* t = Find_Nachweis_Typ(r.type);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(model.count(r.type));
    EXPECT_EQ(Trimmed(t->name), model.at(r.type));
    EXPECT_EQ(t->default_limit_state, r.limit_state);
    EXPECT_EQ(t->limit_state_class, r.limit_state);
    EXPECT_EQ(t->default_rule, r.rule);
    EXPECT_EQ(t->rule_class, r.rule);
    if (r.limit_state == 2) {
      EXPECT_EQ(t->default_service, r.table);
    }
    // Generated combinations only: no envelope rules, combinations required.
    EXPECT_EQ(t->envelope_mask & 1, 0);
    EXPECT_EQ(t->combination_mask & 1, 1);
    EXPECT_DOUBLE_EQ(t->char_factor, 1.0);
  }
}

// A check's data words reach the module only through the check box and
// alternative entries of its type: every word the model sets has an entry
// whose default is the model's value for a new project.
TEST_F(CheckDefinitions, PropertyDefaultsAgreeWithTheCheckData) {
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  Test_Projekt p;
  Set_Load_Model_Project(p.get());
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.type);
    const NachweisTyp* t = Find_Nachweis_Typ(r.type);
    ASSERT_NE(t, nullptr);
    NachweisData* data = Create_Host_Nachweis_Data(r.type);
    ASSERT_NE(data, nullptr);
    for (int field = 1; field <= data->n_ints; ++field) {
      const Nachweis_Property* entry = nullptr;
      for (int i = 0; i < t->n_props && !entry; ++i)
        if (t->props[i].field == field && (t->props[i].kind == 1 || t->props[i].kind == 2)) entry = &t->props[i];
      if (entry) {
        EXPECT_EQ(entry->def, data->ints[field - 1]) << "field " << field;
      } else {
        EXPECT_EQ(data->ints[field - 1], 0) << "field " << field << " has no entry";
      }
    }
    // Each group of alternatives offers the model's value.
    for (int i = 0; i < t->n_props; ++i) {
      const Nachweis_Property& a = t->props[i];
      if (a.kind != 2) continue;
      bool offered = false;
      for (int j = 0; j < t->n_props; ++j)
        offered = offered || (t->props[j].kind == 2 && t->props[j].group == a.group && t->props[j].value == a.def);
      EXPECT_TRUE(offered) << "group " << a.group;
    }
    Free_Nachweis_Data(data);
  }
  Set_Load_Model_Project(nullptr);
}

// The type chooser's tree holds every type once, none unknown.
TEST_F(CheckDefinitions, StructureNamesEveryTypeOnce) {
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  ASSERT_EQ(Nachweis_Structure_Read(), 1);
  std::map<int, int> seen;
  int unknown = 0;
  auto walk = [&](auto&& self, const Nachweis_Structure_Node* n) -> void {
    for (; n; n = n->next) {
      if (n->type_number) {
        ++seen[n->type_number];
        if (std::strcmp(n->name, "????????") == 0) ++unknown;
      }
      self(self, n->child);
    }
  };
  walk(walk, Nachweis_Structure_Root());
  EXPECT_EQ(unknown, 0);
  EXPECT_EQ(seen.size(), std::size(kRows));
  for (const Row& r : kRows) EXPECT_EQ(seen[r.type], 1) << r.type;
}

}  // namespace
