// The generator type of id 100: template mapping, the parameters' text form
// and the generation round trip against a stand-in check module.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/paths.h"
#include "platform/window/message.h"
#include "stelvo/zelkextr/fake_module.h"
#include "stelvo/zelkextr/lk_situation.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// Tests the parameters of load groups of type 100 in three steps: built from a template's bit
// words, read from and written to text, and used to generate combinations. The first tests work on
// a parameter block alone; the generation tests build a Model whose fake module supplies
// combinations and records what it was asked. Asking one group for its count generates the other
// groups of the type as well, and a state bit in their parameters keeps later counts from
// repeating it.
FILE* Stream_Of(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  return f;
}

// In the option word bits 0, 1 and 3 set flag_a, flag_b and flag_c, while bits 2 and 4 clear
// flag_d and flag_e, which are 1 otherwise. In the other words the lowest known bit wins:
// situation bits 0x30 give 4. With no known bit, situation and option_a fall back to 0 but
// option_b to 1.
TEST(LkSituation, TemplateBitsGiveSituationOptionsAndFlags) {
  struct Case {
    int option, situation, option_a, option_b;
    std::vector<int> expected;  // flag_a..flag_e, situation, option_a, option_b
  } cases[] = {
      {0, 0, 0, 0, {0, 0, 0, 1, 1, 0, 0, 1}},
      {0x1F, 0x8, 1, 1, {1, 1, 1, 0, 0, 3, 0, 0}},
      {0x2, 0x30, 2, 2, {0, 1, 0, 1, 1, 4, 1, 1}},
      {0x8, 0x40, 4, 8, {0, 0, 1, 1, 1, 0, 0, 1}},  // bit 6 is no situation; no known option bit
      {0x10, 0x6, 3, 6, {0, 0, 0, 1, 0, 1, 0, 1}},
      {0x4, 0x20, 0, 4, {0, 0, 0, 0, 1, 5, 0, 2}},
  };
  for (const Case& c : cases) {
    LkGeneratorTemplate tpl = Default_LkGenerator_Template();
    tpl.option_bits = c.option, tpl.situation_bits = c.situation;
    tpl.option_a_bits = c.option_a, tpl.option_b_bits = c.option_b;
    LkGeneratorParameter* p = Parameters_From_Template(&tpl);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ((std::vector<int>{p->flag_a, p->flag_b, p->flag_c, p->flag_d, p->flag_e, p->situation, p->option_a,
                                p->option_b}),
              c.expected)
        << c.option << " " << c.situation;
    Free_LkGeneratorParameter(p);
  }
  // The default template: no rows, extra words 1 and 1.
  LastkollektivGruppe* group = Create_Generated_LastkollektivGruppe(1, 3, 0, "BS-P", 1, nullptr);
  const LkGeneratorParameter* p = Get_LkGeneratorParameter(group);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ((std::vector<int>{p->type_id, p->version, p->state, p->rows_1 + p->rows_2 + p->rows_3, p->extra_a,
                              p->extra_b}),
            (std::vector<int>{100, 4, 0, 0, 1, 1}));
  EXPECT_EQ(group->generator, Find_Lkgruppe_Type(LKGEN_BY_SITUATION));
  EXPECT_EQ(group->generator->Flags(group, group->generator), 0x10000001);
  Free_LastkollektivGruppe(group);
}

// Factor rows of the three kinds lie one after another in a single array, so a resize has to move
// rows. Going from kinds 1 1 2 3 to 1 2 2 3 drops number 11, moves 12 to index 1, adds a row with
// number 0 behind it and keeps 13 last.
TEST(LkSituation, ResizeKeepsTheRowsOfEachKind) {
  LkGeneratorParameter* p = Create_LkGeneratorParameter(1, 2, 1, 1);
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 4; ++i) p->factor_rows[i].number = 10 + i;  // kinds 1 1 2 3
  p->situation_rows[0].number = 7;
  ASSERT_EQ(Resize_LkGenerator_Rows(p, 2, 1, 2, 1), 1);
  EXPECT_EQ((std::vector<int>{p->factor_rows[0].number, p->factor_rows[1].number, p->factor_rows[2].number,
                              p->factor_rows[3].number}),
            (std::vector<int>{10, 12, 0, 13}));
  EXPECT_EQ(p->situation_rows[0].number, 7);
  EXPECT_EQ(p->situation_row_count, 2);
  // A negative row count is taken as 0; with no factor row of any kind left the array pointer
  // becomes null.
  ASSERT_EQ(Resize_LkGenerator_Rows(p, 2, 0, -3, 0), 1);
  EXPECT_EQ(p->factor_rows, nullptr);
  // One situation row above the limit is refused with 0, and the old count of 2 stays in place.
  EXPECT_EQ(Resize_LkGenerator_Rows(p, LKGEN_MAX_ROWS + 1, 0, 0, 0), 0);
  EXPECT_EQ(p->situation_row_count, 2);
  Free_LkGeneratorParameter(p);
}

TEST(LkSituation, ParameterTextFormOfEveryVersion) {
  // version, counts, situation, options, flags; rows; row counts and extra words; factor rows
  const std::string v4 =
      "4 2 1 3 0 2 1 0 1 0 1\n"
      "2 11 3 7\n"
      "1 1 5 6 1\n"
      "11 1 1.0000 0.7000 1.3500 1.0000\n"
      "21 0 0.8000 0.5000 1.5000 0.0000\n"
      "31 1 0.6000 0.3000 1.0000 1.0000\n";
  FILE* f = Stream_Of(v4);
  LkGeneratorParameter* p = Read_LkGeneratorParameter(f);
  std::fclose(f);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ((std::vector<int>{p->generated_count, p->situation, p->option_b, p->flag_e, p->situation_rows[0].host,
                              p->rows_1, p->rows_2, p->rows_3, p->extra_a, p->extra_b, p->factor_rows[2].number}),
            (std::vector<int>{2, 3, 2, 1, 7, 1, 1, 1, 5, 6, 31}));
  EXPECT_FLOAT_EQ(p->factor_rows[0].gamma_sup, 1.35f);
  f = std::tmpfile();
  ASSERT_EQ(Write_LkGeneratorParameter(f, p), 1);
  std::string written(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  ASSERT_EQ(std::fread(&written[0], 1, written.size(), f), written.size());
  std::fclose(f);
  // The text must come back byte for byte, so v4 has to follow the writer's spacing and four
  // decimals.
  EXPECT_EQ(written, v4);
  Free_LkGeneratorParameter(p);

  // Whatever version a text starts with, the result is in version 4 form. Version 3 has no flag_e
  // and gets 0, version 2 also lacks the third row count, and version 1 ends after its first line,
  // so the extra words become 1 and 1. Negative factor row counts read as 0: "-2 1 5 6 0" leaves
  // one row of kind 2.
  struct Case {
    const char* text;
    std::vector<int> expected;  // version, state, flag_e, rows_1, rows_2, rows_3, extra_a, extra_b
  } cases[] = {
      {"3 0 0 1 0 1 0 0 0 1\n1 0 5 6 1\n11 1 1 1 1 1\n21 0 1 1 1 1\n", {4, 0, 0, 1, 0, 1, 5, 6}},
      {"2 0 0 1 0 1 0 0 0 1\n0 1 5 6\n21 0 0.5 0.5 1.5 0\n", {4, 0, 0, 0, 1, 0, 5, 6}},
      {"1 0 0 1 0 1 0 0 0 1\n", {4, 0, 0, 0, 0, 0, 1, 1}},
      {"4 0 0 1 0 1 0 0 0 1 1\n-2 1 5 6 0\n21 0 0.5 0.5 1.5 0\n", {4, 0, 1, 0, 1, 0, 5, 6}},
      {"4 0 0 1 0 1 0 0 0 1 1\n-2 0 5 6 -1\n", {4, 0, 1, 0, 0, 0, 5, 6}},
  };
  for (const Case& c : cases) {
    f = Stream_Of(c.text);
    p = Read_LkGeneratorParameter(f);
    std::fclose(f);
    ASSERT_NE(p, nullptr) << c.text;
    EXPECT_EQ((std::vector<int>{p->version, p->state, p->flag_e, p->rows_1, p->rows_2, p->rows_3, p->extra_a,
                                p->extra_b}),
              c.expected)
        << c.text;
    Free_LkGeneratorParameter(p);
  }
  // Reading returns null for the unknown version 5, a first line that ends early, a situation row
  // with two of its four numbers, a factor row that is not numeric, and a situation row count of
  // -1, which is not read as 0 here.
  for (const char* bad : {"5 0 0 1 0 1 0 0 0 1 1\n0 0 1 1 0\n", "4 0 0 1 0 1 0 0\n",
                          "4 0 1 1 0 1 0 0 0 1 1\n2 11\n", "4 0 0 1 0 1 0 0 0 1 1\n1 0 1 1 0\n11 1 x\n",
                          "4 0 -1 1 0 1 0 0 0 1 1\n0 0 1 1 0\n"}) {
    f = Stream_Of(bad);
    EXPECT_EQ(Read_LkGeneratorParameter(f), nullptr) << bad;
    std::fclose(f);
  }
}

// Check 0 with the type-100 groups A (two combinations) and B (none) around
// a default group, check 1 with the type-100 group C (one combination on
// an action with the module's type-6 code).
struct Model {
  // As the first member it is constructed before the constructor body builds the model and
  // destroyed after the destructor body has freed it.
  fake::Installed module;
  Einwirkung* a1;
  Lastfall *lf11, *lf12;
  LastkollektivGruppe *a, *b, *c;
  Model() {
    Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    a1 = New_Einwirkung(Current_Einwirkungsgruppe, 0, 1, 0, 1, 1, "G", 0, nullptr);
    lf11 = New_Lastfall(a1, 98, 11, 11, "LF11", 0, nullptr, nullptr);
    lf12 = New_Lastfall(a1, 98, 12, 12, "LF12", 0, nullptr, nullptr);
    Current_Nachweisgruppe = Create_Nachweisgruppe();
    Nachweis* n0 = New_Nachweis(Current_Nachweisgruppe, 0, 1, 1, "N0", 30, nullptr);
    Nachweis* n1 = New_Nachweis(Current_Nachweisgruppe, 0, 2, 2, "N1", 30, nullptr);
    a = New_Generated_LastkollektivGruppe(n0, 1, 1, 10, "BS-P", 1, nullptr);
    New_LastkollektivGruppe(n0, 1, 2, 0, "D", LKGEN_DEFAULT, nullptr);
    b = New_Generated_LastkollektivGruppe(n0, 1, 3, 20, "BS-T", 1, nullptr);
    c = New_Generated_LastkollektivGruppe(n1, 1, 4, 30, "BS-A", 1, nullptr);
    // The key is the position of the check and of the group within it, both from 0. Group B is {0,
    // 2}, behind the default group, and has no entry here.
    module.generated[{0, 0}] = {{5, 0, "LK 5", {{11, 1.0, 1.35}, {12, 0.7, 1.5}}}, {6, 0, "LK 6", {{12, 1.0, 1.0}}}};
    module.generated[{1, 0}] = {{7, 0x101, "LK 7", {{1, 0.9, 1.1}}}};
  }
  ~Model() {
    fake::Free_Current_Model();
  }
};

TEST(LkSituation, OneCountGeneratesEveryGroupOnceThroughTheExchangeFile) {
  Model m;
  EXPECT_EQ(Count_Gruppe_Lastkollektive(m.c), 1);
  // The group asked first, then every other group of type 100 in list order.
  EXPECT_EQ(m.module.asked, (std::vector<std::pair<int, int>>{{1, 0}, {0, 0}, {0, 2}}));
  EXPECT_EQ(m.module.refreshes, 1);
  EXPECT_EQ(m.module.flat_tables, 1);  // all load cases
  EXPECT_EQ(m.module.loads_read.find("EINWIRK-2003"), 1u);
  EXPECT_EQ(m.module.checks_read.rfind("\nNACHWEISE-2003 2\n5\n", 0), 0u);
  EXPECT_FALSE(rt::file_exists(Handover_File_Name("LGRP.TMP").c_str()));

  EXPECT_EQ(Count_Gruppe_Lastkollektive(m.a), 2);
  EXPECT_EQ(Count_Gruppe_Lastkollektive(m.b), 0);
  EXPECT_EQ(Count_Gruppe_Lastkollektive(m.c), 1);
  EXPECT_EQ(m.module.asked.size(), 3u);  // nothing generated twice
  // B has no combinations, so its count of 0 cannot tell a finished generation from a pending one;
  // the state bit can.
  EXPECT_EQ(Get_LkGeneratorParameter(m.b)->state & LKGEN_STATE_GENERATED, LKGEN_STATE_GENERATED);

  Lastkollektiv* second = Get_Gruppe_Lastkollektiv(m.a, 1);
  ASSERT_NE(second, nullptr);
  // The id 6 comes from the module, while the value 11 is one above the 10 that group A was
  // created with.
  EXPECT_EQ((std::vector<int>{second->header.id, second->header.value}), (std::vector<int>{6, 11}));
  EXPECT_EQ(second->group, m.a);
  EXPECT_EQ(second->owner, m.a->owner);
  Lastkollektiv* seventh = Get_Gruppe_Lastkollektiv(m.c, 0);
  EXPECT_EQ(seventh->header.type, KIND_EINWIRKUNG | COMBI_TYPE6);
  EXPECT_EQ(Get_Lastkollektiv_Line(seventh, 0)->target, m.a1);

  // Forgetting a load case leaves no generated line on it.
  Forget_Target_In_Nachweisgruppe(Current_Nachweisgruppe, m.lf12);
  // LK 5 held load cases 11 and 12 and keeps one line; LK 6 held just 12 and stays in the group
  // with no lines.
  EXPECT_EQ(Count_Lastkollektiv_Lines(Get_Gruppe_Lastkollektiv(m.a, 0)), 1);
  EXPECT_EQ(Count_Lastkollektiv_Lines(Get_Gruppe_Lastkollektiv(m.a, 1)), 0);
}

// The second combination of group A names load case 77, which the model lacks. One bad line
// discards the whole answer: the valid LK 5 is not kept either, and the state bit stays clear, so
// the next access starts the generation again.
TEST(LkSituation, AnUnreadableAnswerLeavesTheGroupNotGenerated) {
  Model m;
  m.module.generated[{0, 0}][1].lines[0].number = 77;
  PrintMessage("");
  EXPECT_EQ(Count_Gruppe_Lastkollektive(m.a), 0);
  EXPECT_EQ(zw::status_line(), "Fehler: Nachweis 1: Lastkollektiv 6: Lastfall 77 existiert nicht.");
  EXPECT_EQ(Get_LkGeneratorParameter(m.a)->state & LKGEN_STATE_GENERATED, 0);
  EXPECT_EQ(Get_Gruppe_Lastkollektiv(m.a, 0), nullptr);  // tried again, fails again
  EXPECT_FALSE(rt::file_exists(Handover_File_Name("LGRP.TMP").c_str()));

  // A group without owner cannot be placed and is not generated.
  LastkollektivGruppe* loose = Create_Generated_LastkollektivGruppe(1, 9, 0, "x", 1, nullptr);
  EXPECT_EQ(Generate_LastkollektivGruppe(loose, Get_LkGeneratorParameter(loose), 1), 0);
  Free_LastkollektivGruppe(loose);
}

}  // namespace
