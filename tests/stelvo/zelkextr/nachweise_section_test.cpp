// The check section: its exact layout, reading it back, older versions,
// numbering and the failures that keep the previous list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "stelvo/zelkextr/fake_module.h"
#include "stelvo/zelkextr/lk_situation.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_parameter.h"
#include "stelvo/zelkextr/nachweis_walk.h"
#include "stelvo/zelkextr/nachweise_section.h"
#include "stelvo/zelkextr/zeilen_tabelle.h"

namespace {

std::string Section() {
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_NACHWEISE_2003_To(f), 1);
  std::string s(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  if (!s.empty() && std::fread(&s[0], 1, s.size(), f) != s.size()) s.clear();
  std::fclose(f);
  return s;
}
int Read(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  int ok = Read_NACHWEISE_2003(f);
  std::fclose(f);
  return ok;
}

// The current load model: actions 1 (kind 1) and 2 (kind 6); load cases 11
// of action 1, 21 and the imperfection 3 (id 50003) of action 2. The current
// check list is empty; both are freed at the end, with the host settings
// restored.
struct Current {
  fake::Installed module;
  Load_Check_Host_Settings saved_host = Load_Check_Host;
  Einwirkung* a1;
  Einwirkung* a2;
  Lastfall *lf11, *lf21, *imp3;
  Current() {
    Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    a1 = New_Einwirkung(Current_Einwirkungsgruppe, 0, 1, 0, 1, 1, "G", 0, nullptr);
    a2 = New_Einwirkung(Current_Einwirkungsgruppe, 1, 6, 0, 2, 2, "A", 0, nullptr);
    lf11 = New_Lastfall(a1, 98, 11, 11, "LF11", 0, nullptr, nullptr);
    lf21 = New_Lastfall(a2, 1, 21, 21, "LF21", 0, nullptr, nullptr);
    imp3 = New_Lastfall(a2, 1, 50003, 50003, "Imp", 0, nullptr, nullptr);
    Current_Nachweisgruppe = Create_Nachweisgruppe();
  }
  ~Current() {
    fake::Free_Current_Model();
    Load_Check_Host = saved_host;
  }
};

NachweisZeilenTabelle* Table(Nachweis* check) { return static_cast<NachweisZeilenTabelle*>(check->data->ext); }

// Check 7 with mapped data, a rule on default words (its table entry has
// another key) holding a load case and the imperfection, an action rule on
// table words, a combination with table words and a pair table, a type-100
// group with rows, a default group and a comment; check 8 inactive, empty
// and without name.
void Build_List(Current& m) {
  Nachweis* check = New_Nachweis(Current_Nachweisgruppe, 0, 7, 1, "Wand", 30, nullptr);
  check->data->ints[0] = 5;
  check->data->ints[1] = 6;
  check->data->ints[2] = 7;
  Extremierung* r1 = New_Extremierung(check, KIND_LASTFALL | EXTR_CODE_4 | EXTR_KIND_1, 4, 0, "Ständig");
  Add_Extremierung_Line(r1, KIND_LASTFALL, m.lf11, 1.35, 1.0, 0.7, 1.0);
  Add_Extremierung_Line(r1, KIND_LASTFALL, m.imp3, 1.0, 1.0, 0.0, 0.5);
  Extremierung* r2 = New_Extremierung(check, KIND_EINWIRKUNG, 5, 0, "Einw");
  Add_Extremierung_Line(r2, KIND_EINWIRKUNG, m.a2, 1.5, 0.0, 0.6, 0.8);
  Lastkollektiv* c = New_Lastkollektiv(check, KIND_LASTFALL, 12, 0, "LK");
  Add_Lastkollektiv_Line(c, KIND_LASTFALL, m.lf11, 1.35, 1.0);
  Add_Lastkollektiv_Line(c, KIND_LASTFALL, m.lf21, 1.5, 0.7);

  NachweisZeilenTabelle* table = Table(check);
  Get_Zeile_For_Write(table, 0)[0] = 99;
  int* e = Get_Zeile_For_Write(table, 1);
  e[0] = 5;
  for (int k = 0; k < 10; ++k) e[2 + k] = 10 + k;
  e = Get_Zeile_For_Write(table, 2);
  e[0] = 12;
  for (int k = 0; k < 10; ++k) e[2 + k] = 20 + k;
  int* pairs = Get_Zeile_Paare_For_Write(table, 2, 2);
  pairs[0] = 11, pairs[1] = 3;  // names the target of line 0
  pairs[2] = 99, pairs[3] = 4;  // names another target than line 1's

  const LkSituationRow srow = {2, 11, 3, 0};
  const LkFactorRow first = {11, 1, 1.0f, 0.7f, 1.35f, 1.0f};
  const LkFactorRow second = {21, 0, 0.8f, 0.5f, 1.5f, 0.0f};
  LkGeneratorTemplate tpl = Default_LkGenerator_Template();
  tpl.option_bits = 0x5;
  tpl.situation_bits = 0x4;
  tpl.option_a_bits = 2;
  tpl.option_b_bits = 4;
  tpl.n1 = 1, tpl.rows_1 = &first;
  tpl.n2 = 1, tpl.rows_2 = &second;
  tpl.extra_a = 3, tpl.extra_b = 4;
  tpl.n_situation_rows = 1, tpl.situation_rows = &srow;
  ASSERT_NE(New_Generated_LastkollektivGruppe(check, 1, (2 << 16) | 1, 0, "BS-A", 1, &tpl), nullptr);
  ASSERT_NE(New_LastkollektivGruppe(check, 1, 9, 0, "other", LKGEN_DEFAULT, nullptr), nullptr);
  QMUParam_Set_Text(strdup("Zeile 1"), &check->header);

  New_Nachweis(Current_Nachweisgruppe, NACHWEIS_INACTIVE, 8, 2, "", 31, nullptr);
  static_cast<NachweisParameter*>(Current_Nachweisgruppe->params)->gamma[4] = 1.45;
}

// Worked out from the layout: the group's options 0x5 give flags 1 0 0 0 1,
// situation bits 0x4 the situation 2, option-a bits 2 give 1, option-b bits
// 4 give 2; the gamma set in the record's slot 4 stands seventh in the file.
const char* const kGolden =
    "\nNACHWEISE-2003 2\n5\n"
    " 7 30 1 2 1 1 0 0 0 «Wand»\n"
    " 0 0 0\n"
    "3\n7\n6\n5\n"
    " 4 2 1 4 -1 1 0 -1 -1 -1 -1 0 0 «Ständig»\n"
    " 11 1.000000 0.700000 1.000000 1.350000\n"
    " -3 0.500000 0.000000 1.000000 1.000000\n"
    " 5 1 2 10 11 12 13 14 15 16 17 18 19 «Einw»\n"
    " 2 0.800000 0.600000 0.000000 1.500000\n"
    " 12 2 20 21 22 23 24 25 26 27 28 29 «LK»\n"
    " 11 3 1.000000 1.350000\n"
    " 21 1 0.700000 1.500000\n"
    "131073 0 1 2 1 2 1 0 0 0 1 «BS-A»\n"
    "2 11 3 0\n"
    "1 1 3 4 0\n"
    "11 1 1.0000 0.7000 1.3500 1.0000\n"
    "21 0 0.8000 0.5000 1.5000 0.0000\n"
    "TXB7\n«Zeile 1»\n"
    " 8 31 0 0 0 0 0 0 0 « »\n"
    " 0 0 0\n"
    "0\n"
    "TXB0\n"
    "Snow: 0\n"
    "Para: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.45 1.15\n"
    "Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"
    "more: 1 300 150 200 100 200 100\n";

TEST(NachweiseSection, WritesTheLayoutAndReadsItBack) {
  Current m;
  Build_List(m);
  EXPECT_EQ(Section(), kGolden);

  Nachweisgruppe* before = Current_Nachweisgruppe;
  ASSERT_EQ(Read(kGolden), 1);
  EXPECT_NE(Current_Nachweisgruppe, before);  // the old list is gone, a new one is current
  EXPECT_EQ(Section(), kGolden);
  EXPECT_EQ(m.module.mapped_in, (std::vector<std::vector<int>>{{7, 6, 5}, {}}));

  Nachweis* check = Get_Nachweis(Current_Nachweisgruppe, 0);
  Extremierung* r1 = Get_Extremierung(check, 0);
  EXPECT_EQ(Get_Extremierung_Line(r1, 1)->target, m.imp3);
  EXPECT_EQ(r1->header.type, KIND_LASTFALL | EXTR_CODE_4 | EXTR_KIND_1 | COMBI_TYPE6);  // imperfection of kind 6
  EXPECT_EQ(Get_Extremierung(check, 1)->header.type, KIND_EINWIRKUNG | COMBI_TYPE6);
  EXPECT_EQ(check->header.type & ~NACHWEIS_GROUP_LIST, NACHWEIS_HAS_EXTREMIERUNGEN | NACHWEIS_HAS_LASTKOLLEKTIVE | NACHWEIS_HAS_GRUPPEN);
  EXPECT_EQ(Get_Nachweis(Current_Nachweisgruppe, 1)->header.type & ~NACHWEIS_GROUP_LIST, NACHWEIS_INACTIVE);
  EXPECT_STREQ(Get_Nachweis(Current_Nachweisgruppe, 1)->header.name, "");
  // The module was asked for the group's combinations (none) while reading.
  EXPECT_EQ(m.module.asked, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST(NachweiseSection, EmptyListsAndTheTrailerWithoutParameters) {
  Current m;
  EXPECT_EQ(Section(), "\nNACHWEISE-2003 0\n5\nSnow: 0\n"
                       "Para: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
                       "Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"
                       "more: 1 300 150 200 100 200 100\n");
  ASSERT_EQ(Read(Section()), 1);
  EXPECT_EQ(Count_Nachweise(Current_Nachweisgruppe), 0);

  // Without a list (or without its parameter record) the snow flag comes
  // from the host's options.
  Free_Nachweisgruppe(Current_Nachweisgruppe);
  Current_Nachweisgruppe = nullptr;
  Load_Check_Host.editor_options = 4;
  EXPECT_EQ(Section(), "\nNACHWEISE-2003 0\n5\nSnow: 1\n");
  Load_Check_Host.editor_options = 0;
  ASSERT_EQ(Read("\nNACHWEISE-2003 0\n5\nSnow: 1\n"), 1);
  EXPECT_EQ(Load_Check_Host.editor_options, 4);
  const NachweisParameter* p = static_cast<NachweisParameter*>(Current_Nachweisgruppe->params);
  EXPECT_EQ(p->snow, 1);
  EXPECT_EQ(p->para_1, 4);  // no Para line: the defaults stay
}

// A version-3 section written by hand: groups of ten integers, no comments,
// a data line of 25 integers and a "Para:" line without timber and "more".
TEST(NachweiseSection, ReadsVersionThree) {
  Current m;
  std::string data = "25";
  for (int i = 1; i <= 25; ++i) data += " " + std::to_string(i);
  const std::string text = "NACHWEISE-2003 1\n3\n"
                           " 7 30 1 0 1 1 0 0 0 «W»\n 0 0 0\n" + data + "\n"
                           " 12 1 -1 -1 0 0 -1 -1 -1 -1 0 0 «LK»\n 21 1 0.5 1.5\n"
                           "40 0 0 1 0 1 0 0 0 1 «BS-T»\n0 0 1 1 0\n"
                           "Snow: 1\nPara: 2 3 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8\n";
  ASSERT_EQ(Read(text), 1);
  std::vector<int> first20;
  for (int i = 1; i <= 20; ++i) first20.push_back(i);
  EXPECT_EQ(m.module.mapped_in, std::vector<std::vector<int>>{first20});
  Nachweis* check = Get_Nachweis(Current_Nachweisgruppe, 0);
  ASSERT_EQ(Count_LastkollektivGruppen(check), 1);
  const LkGeneratorParameter* g = Get_LkGeneratorParameter(Get_LastkollektivGruppe(check, 0));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ((std::vector<int>{g->situation, g->option_b, g->flag_d, g->flag_e}), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(check->header.text, nullptr);
  EXPECT_EQ(Get_Lastkollektiv_Line(Get_Lastkollektiv(check, 0), 0)->target, m.lf21);
  const NachweisParameter* p = static_cast<NachweisParameter*>(Current_Nachweisgruppe->params);
  const NachweisParameter& d = Nachweis_Parameter_Defaults();
  EXPECT_EQ(p->snow, 1);
  EXPECT_EQ(p->para_2, 3);
  EXPECT_DOUBLE_EQ(p->gamma[4], 1.7);  // seventh in the file
  EXPECT_DOUBLE_EQ(p->gamma[6], 1.5);  // fifth in the file
  EXPECT_EQ(p->holz_int[1], d.holz_int[1]);
  EXPECT_DOUBLE_EQ(p->more[0], d.more[0]);
}

TEST(NachweiseSection, AShortParaLineResetsTheRecordButKeepsSnow) {
  Current m;
  ASSERT_EQ(Read("NACHWEISE-2003 0\n5\nSnow: 1\nPara: 2 3 1.1 1.2 1.3 1.4 1.5 1.6 1.7\n"), 1);
  const NachweisParameter* p = static_cast<NachweisParameter*>(Current_Nachweisgruppe->params);
  EXPECT_EQ(p->para_1, Nachweis_Parameter_Defaults().para_1);
  EXPECT_DOUBLE_EQ(p->gamma[0], Nachweis_Parameter_Defaults().gamma[0]);
  EXPECT_EQ(p->snow, 1);
}

// Combinations and groups count on from 1 with the host's hook answering 1,
// from 1000001 without: a group takes the next value and reserves one per
// generated combination.
TEST(NachweiseSection, NumbersCombinationsAndGroupsByTheHostsFlags) {
  for (bool hook : {true, false}) {
    Current m;
    m.module.generated[{0, 0}] = {{1, 0, "a", {{11, 1.0, 1.35}}}, {2, 0, "b", {{21, 0.7, 1.5}}}};
    Load_Check_Host.nachweis_flags_hook = hook ? +[](const Nachweis*) { return 1; } : nullptr;
    const int base = hook ? 0 : 1000000;
    ASSERT_EQ(Read("NACHWEISE-2003 2\n5\n"
                   " 7 30 1 1 1 1 0 0 0 «W»\n 0 0 0\n0\n"
                   " 4 1 2 -1 -1 1 0 -1 -1 -1 -1 0 0 «R»\n 11 1 1 1 1\n"
                   " 12 0 -1 -1 0 0 -1 -1 -1 -1 0 0 «LK»\n"
                   "40 0 0 1 0 1 0 0 0 1 0 «BS-T»\n0 0 1 1 0\nTXB0\n"
                   " 8 30 1 2 1 0 0 0 0 «V»\n 0 0 0\n0\n"
                   " 5 0 2 -1 -1 1 0 -1 -1 -1 -1 0 0 «R2»\n"
                   " 6 0 2 -1 -1 1 0 -1 -1 -1 -1 0 0 «R3»\n"
                   " 13 0 -1 -1 0 0 -1 -1 -1 -1 0 0 «LK2»\nTXB0\n"),
              1)
        << hook;
    Nachweis* c1 = Get_Nachweis(Current_Nachweisgruppe, 0);
    Nachweis* c2 = Get_Nachweis(Current_Nachweisgruppe, 1);
    LastkollektivGruppe* group = Get_LastkollektivGruppe(c1, 0);
    EXPECT_EQ((std::vector<int>{c1->header.value, c2->header.value}), (std::vector<int>{1, 2}));
    EXPECT_EQ((std::vector<int>{Get_Extremierung(c1, 0)->header.value, Get_Extremierung(c2, 0)->header.value,
                                Get_Extremierung(c2, 1)->header.value}),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ((std::vector<int>{Get_Lastkollektiv(c1, 0)->header.value, group->header.value,
                                Get_Gruppe_Lastkollektiv(group, 0)->header.value,
                                Get_Gruppe_Lastkollektiv(group, 1)->header.value,
                                Get_Lastkollektiv(c2, 0)->header.value}),
              (std::vector<int>{base + 1, base + 2, base + 2, base + 3, base + 4}))
        << hook;
  }
}

TEST(NachweiseSection, EveryFailureKeepsThePreviousList) {
  const std::string head = "NACHWEISE-2003 1\n5\n 7 30 1 1 1 0 0 0 0 «W»\n 0 0 0\n0\n";
  const std::string rule = " 4 1 2 -1 -1 1 0 -1 -1 -1 -1 0 0 «R»\n";
  const char* const cases[] = {
      "no keyword\n",
      "NACHWEISE-2003 1\n6\n",                                        // version above 5
      "NACHWEISE-2003 1\n2\n",                                        // version below 3
      "NACHWEISE-2003 1\n5\n 7 x\n",                                  // number that is no number
      "NACHWEISE-2003 1\n5\n 7 30 1 0 0 0 0 0 0\n 0 0 0\n0\nTXB0\n",  // name missing
      "NACHWEISE-2003 1\n5\n 7 30 1 0 0 0 0 0 0 «W»\n 2 1\n",         // list cut short
      "NACHWEISE-2003 1\n5\n 7 30 1 -1 0 0 0 0 0 «W»\n",              // negative count
      "NACHWEISE-2003 1\n5\n 7 30 1 0 0 0 0 0 0 «W»\n 0 0 0\n999999999\n",  // count beyond the bound
  };
  const std::string built[] = {
      head + rule + " 77 1 1 1 1\n",                                       // load case 77 missing
      head + rule + " -9 1 1 1 1\n",                                       // imperfection 9 missing
      head + " 4 1 2 -1 -1 0 0 -1 -1 -1 -1 0 0 «R»\n 11 1 1 1 1\n",        // action 11 missing
      head + rule + " 11 1 1 1 1\n 12 1 -1 -1 0 0 -1 -1 -1 -1 0 0 «L»\n 1 1 1 1\n",  // action number as load case
      head + rule + " 11 1 1 1\n",                                         // line cut short
  };
  std::vector<std::string> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), std::begin(built), std::end(built));
  for (const std::string& text : all) {
    Current m;
    Nachweis* kept = New_Nachweis(Current_Nachweisgruppe, 0, 55, 1, "kept", 30, nullptr);
    Nachweisgruppe* before = Current_Nachweisgruppe;
    EXPECT_EQ(Read(text), 0) << text;
    EXPECT_EQ(Current_Nachweisgruppe, before) << text;
    EXPECT_EQ(Get_Nachweis(Current_Nachweisgruppe, 0), kept) << text;
  }
  Current m;
  EXPECT_EQ(Read_NACHWEISE_2003(nullptr), 0);
}

}  // namespace
