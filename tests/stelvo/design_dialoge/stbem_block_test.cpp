// Project-file block of the member design options: the layout as written,
// the round trip, blocks of older versions with their gates and migrations,
// refused blocks and the flange-width question.
#include "stelvo/design/stbem_block.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window/message.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "tests/stelvo/design/programm.h"
#include "support/core_screens.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

using Zeilen = std::vector<std::vector<std::string>>;

Zeilen Zerlegt(const std::string& text) {
  Zeilen out;
  std::istringstream in(text);
  std::string line, word;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    out.emplace_back();
    while (l >> word) out.back().push_back(word);
  }
  return out;
}

std::string Gefuegt(const Zeilen& z) {
  std::string out;
  for (const auto& line : z) {
    for (size_t i = 0; i < line.size(); ++i) out += (i ? " " : "") + line[i];
    out += "\n";
  }
  return out;
}

std::string Geschrieben(STBEM_DATA* r) {
  return zktest::capture([r](FILE* f) { EXPECT_GT(Write_Stbem_Data(r, 3, f), 0); });
}

// Reads a block followed by a marker word, which must be the next word.
STBEM_DATA* Gelesen(const std::string& text, int* index = nullptr, bool marker = true) {
  FILE* f = zktest::stream_with(text + (marker ? " WEITER\n" : ""));
  STBEM_DATA* r = Read_Stbem_Data(index, f);
  if (r && marker) {
    char word[16] = "";
    EXPECT_EQ(std::fscanf(f, "%15s", word), 1);
    EXPECT_STREQ(word, "WEITER");
  }
  std::fclose(f);
  return r;
}

// A record with distinctive values in every group of the block.
STBEM_DATA* Beispiel() {
  STBEM_DATA* r = Create_Stbem_Data();
  r->arrangement = 3;
  r->d1_crack_class = 4;
  r->select_mask = 0x800;
  r->d1_long_steel = 7;
  r->d1_shear_steel = 6;
  r->ec2_long_steel = 4;
  r->d1_restraint_zone = 1;
  r->ec2_concrete = 11;
  r->d1_tension_across_joint = 0;
  r->d1_strut_simplified = 1;
  r->ec2_short_term = 1;
  r->d88_crack_method = 3;
  r->ec2_min_shear = 0;
  r->d1_slow_hardening = 1;
  r->ec2_base_stirrup_dia = 5;
  r->transverse_ratio = 0.35;
  r->beff = 40.0;
  r->beff_delta = -10.0;
  r->base_stirrups = 2.5;
  r->max_reinf_ratio = 4.0;
  r->d1_kzt0 = 0.8;
  r->ec2_torsion_wall = 12.0;
  r->ec2_cv_d = 4.5;
  r->ec2_fak_sigma_s = 0.75;
  r->d1_fire_density = 2450.0;
  return r;
}

// The example record's block, its header naming the given version.
Zeilen Beispiel_Zeilen(const char* version) {
  STBEM_DATA* r = Beispiel();
  Zeilen z = Zerlegt(Geschrieben(r));
  Free_Stbem_Data(r);
  z[0][1] = version;
  return z;
}

// Reading and writing validate under the module settings: the blocks here
// are read and written under DIN 1045-1 as a project of that code would be.
class StbemBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Stbem_Program_Start();
    Set_Stbem_Settings_For_Code(1);
  }
};

}  // namespace

TEST_F(StbemBlock, LayoutAsWritten) {
  STBEM_DATA* r = Create_Stbem_Data();
  const std::string text = Geschrieben(r);
  // Values per line: the header and lines 1 to 47.
  const int counts[] = {2, 15, 13, 9, 10, 8, 8, 5, 4, 2, 7, 6, 5, 5, 4, 4, 4, 3, 6, 5, 4, 2, 1, 12,
                        10, 9, 13, 6, 9, 13, 5, 5, 12, 5, 6, 6, 5, 2, 3, 3, 4, 4, 4, 4, 4, 4, 3, 4};
  const Zeilen z = Zerlegt(text);
  ASSERT_EQ(z.size(), std::size(counts));
  for (size_t i = 0; i < z.size(); ++i) EXPECT_EQ(z[i].size(), static_cast<size_t>(counts[i])) << "line " << i;
  EXPECT_EQ(z[0][0], "3");
  EXPECT_EQ(z[0][1], "58");
  EXPECT_EQ(z[23][0], "5.000000");
  EXPECT_EQ(z[11][2], "0");  // the placeholders
  EXPECT_EQ(z[31][2], "0.000000");
  EXPECT_GOLDEN_IN("design", "stbem_block_v58.txt", text);
  Free_Stbem_Data(r);

  EXPECT_EQ(zktest::capture([](FILE* f) { EXPECT_EQ(Save_Stbem_Data(nullptr, 0, f), 0); }), "");
}

TEST_F(StbemBlock, Version58RoundTrip) {
  STBEM_DATA* r = Beispiel();
  r->max_reinf_ratio = 4.0;
  r->d1_deflection = 1;    // not stored: comes back as the template's
  r->d1_flange_share = 0.5;
  const std::string text = Geschrieben(r);
  int index = -1;
  STBEM_DATA* q = Gelesen(text, &index);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(q->arrangement, 3);
  EXPECT_EQ(q->d1_crack_class, -1);
  EXPECT_EQ(q->select_mask, 0);
  EXPECT_EQ(q->d1_long_steel, 7);  // no shift for the current version
  EXPECT_EQ(q->d1_restraint_zone, 1);
  EXPECT_EQ(q->ec2_concrete, 11);
  EXPECT_EQ(q->d1_tension_across_joint, 0);
  EXPECT_EQ(q->ec2_short_term, 1);
  EXPECT_EQ(q->d88_crack_method, 3);
  EXPECT_EQ(q->ec2_min_shear, 0);
  EXPECT_EQ(q->d1_slow_hardening, 1);
  EXPECT_EQ(q->ec2_base_stirrup_dia, 5);
  EXPECT_EQ(q->transverse_ratio, 0.35);
  EXPECT_EQ(q->beff_delta, -10.0);
  EXPECT_EQ(q->base_stirrups, 2.5);
  EXPECT_EQ(q->max_reinf_ratio, 4.0);
  EXPECT_EQ(q->d1_kzt0, 0.8);
  EXPECT_EQ(q->ec2_torsion_wall, 12.0);
  EXPECT_EQ(q->ec2_cv_d, 4.5);
  EXPECT_EQ(q->ec2_fak_sigma_s, 0.75);
  // Written validated: only program 33 keeps a fire density of its own.
  EXPECT_EQ(r->d1_fire_density, 2300.0);
  EXPECT_EQ(q->d1_fire_density, 2300.0);
  EXPECT_EQ(q->d1_deflection, 0);
  EXPECT_EQ(q->d1_flange_share, 0.3);
  // Written again, the same bytes (the crack class and mask as read).
  r->d1_crack_class = -1;
  r->select_mask = 0;
  EXPECT_EQ(Geschrieben(q), Geschrieben(r));
  Free_Stbem_Data(q);
  Free_Stbem_Data(r);
}

TEST_F(StbemBlock, Version12LacksTheEurocodeValues) {
  const std::string text =
      "0 12\n"
      "1 5 0 2 1 1 1 1 0 1 0 1 0 1 1\n"
      "1 0 9 3 3 1 1 0 1 1 1 4 0\n"
      "2 1 21 0 1 0 2 1 1\n"
      "4096\n"
      "4.0 4.5 4.0 4.0 0.5 30.0 0.0 0.0 0.0 0.0 10.0\n"
      "0 0 0 0 12 12 12 12 0.2 160\n"
      "2300 170 -10 350 0.25 14 14 14 14\n"
      "25 0.85 -2 -3.5 2 500 525 25 200000 500 525 25 200000\n"
      "1 0.7 30 4 30000 90\n";
  STBEM_DATA* r = Gelesen(text);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->arrangement, 0);  // above 3
  EXPECT_EQ(r->d1_concrete, 9);
  EXPECT_EQ(r->d1_crack_class, -1);
  EXPECT_EQ(r->d1_t0, 21);
  EXPECT_EQ(r->d1_restraint_zone, 1);
  EXPECT_EQ(r->axis_dist_l, 4.5);
  EXPECT_EQ(r->transverse_ratio, 0.2);  // version 26 or lower
  EXPECT_EQ(r->beff_delta, 10.0);
  EXPECT_EQ(r->d1_dsigma_rsk, 170.0);
  EXPECT_EQ(r->d1_fck, 25.0);
  EXPECT_EQ(r->max_reinf_ratio, 4.0);
  // C25/30 is a library class: its modulus replaces the file's 30000
  // (DIN 1045-1, table 9: Ecm 26700 for C25/30, rounded to hundreds).
  EXPECT_NEAR(r->d1_ecm, 26700.0, 50.0);
  EXPECT_EQ(r->d1_tension_across_joint, 1);  // version 55 or lower
  EXPECT_EQ(r->d1_kzt0, 1.0);
  // Eurocode 2 values: the template's.
  EXPECT_EQ(r->ec2_concrete, 8);
  EXPECT_EQ(r->ec2_fck, 20.0);
  EXPECT_EQ(r->ec2_t0, 28);
  EXPECT_EQ(r->ec2_crack_from_load, 1);
  Free_Stbem_Data(r);
}

TEST_F(StbemBlock, Version40ShiftsTheSteelIndicesOfTheSteelListPrograms) {
  // The shear steels of the example lie beyond the shear-steel lists of the
  // programs 33, 50 and 58 (after the shift): validation puts the third
  // entry.
  // Drop what version 40 did not hold: lines 20, 21, 44 to 47, the last three
  // values of line 19 and base_stirrups of line 23.
  Zeilen z = Beispiel_Zeilen("40");
  z[2][3] = "7";  // d1_long_steel, d1_shear_steel and ec2_long_steel as an
  z[2][4] = "6";  // older release stored them
  z[4][1] = "4";
  z[19].resize(2);
  z[23].erase(z[23].begin() + 10);
  for (int line : {47, 46, 45, 44, 21, 20}) z.erase(z.begin() + line);
  const std::string text = Gefuegt(z);

  struct Case {
    const char* program;
    int long_steel, shear_steel, ec2_long;
  } cases[] = {{"56", 12, 6, 4}, {"32", 12, 6, 4}, {"58", 12, 2, 9}, {"50", 12, 2, 9}, {"33", 7, 2, 4}};
  for (const Case& c : cases) {
    Programm p(c.program);
    STBEM_DATA* q = Gelesen(text);
    ASSERT_NE(q, nullptr) << c.program;
    EXPECT_EQ(q->d1_long_steel, c.long_steel) << c.program;
    EXPECT_EQ(q->d1_shear_steel, c.shear_steel) << c.program;
    EXPECT_EQ(q->ec2_long_steel, c.ec2_long) << c.program;
    EXPECT_EQ(q->base_stirrups, 0.0);
    EXPECT_EQ(q->d1_slow_hardening, 0);  // not in the file: the template's
    EXPECT_EQ(q->ec2_base_stirrup_dia, 0);
    EXPECT_EQ(q->ec2_cv_d, 3.0);
    EXPECT_EQ(q->d1_kzt0, 1.0);  // version 51 or lower
    Free_Stbem_Data(q);
  }
}

TEST_F(StbemBlock, Version52HoldsWordsForTheStarredValues) {
  Zeilen z = Beispiel_Zeilen("52");
  z[27][3] = "6.000000";  // the three places of max_reinf_ratio
  z[30][2] = "7.000000";
  z[33][2] = "8.000000";
  // Starred places hold words of another kind.
  const std::vector<std::pair<int, std::vector<int>>> stars = {
      {6, {0, 1, 2, 3, 4, 5, 6, 7}}, {7, {0, 1, 2, 3, 4}}, {8, {3}},          {10, {4, 5}},
      {31, {0, 1, 2, 3, 4}},         {32, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {33, {0, 1, 2, 3, 4}},         {34, {2}},           {35, {2, 5}},       {38, {2}}, {39, {2}}};
  for (const auto& [line, places] : stars)
    for (int i : places) z[line][i] = "w#" + std::to_string(line);
  STBEM_DATA* q = Gelesen(Gefuegt(z));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->d1_tension_across_joint, 1);  // skipped, then version 55 or lower
  EXPECT_EQ(q->ec2_short_term, 0);          // skipped: the template's
  EXPECT_EQ(q->reserved_i1, 0);
  EXPECT_EQ(q->reserved_d5, 0.0);
  EXPECT_EQ(q->d1_kzt0, 1.0);
  EXPECT_EQ(q->max_reinf_ratio, 7.0);  // the last place present
  EXPECT_EQ(q->d88_crack_method, 3);
  EXPECT_EQ(q->ec2_torsion_wall, 12.0);
  EXPECT_EQ(q->d1_strut_simplified, 0);
  EXPECT_EQ(q->ec2_fak_sigma_s, 0.75);
  Free_Stbem_Data(q);
}

TEST_F(StbemBlock, Version56ClearsOnlyTheBaseStirrups) {
  Zeilen z = Beispiel_Zeilen("56");
  STBEM_DATA* q = Gelesen(Gefuegt(z));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->base_stirrups, 0.0);
  EXPECT_EQ(q->d1_tension_across_joint, 0);  // set to 1 up to version 55 only
  EXPECT_EQ(q->d1_strut_simplified, 1);
  EXPECT_EQ(q->d1_kzt0, 0.8);
  EXPECT_EQ(q->d1_slow_hardening, 1);
  EXPECT_EQ(q->ec2_fak_sigma_s, 0.75);
  Free_Stbem_Data(q);
}

TEST_F(StbemBlock, RefusedBlocksAndNegativeVersions) {
  STBEM_DATA* r = Create_Stbem_Data();
  const std::string text = Geschrieben(r);
  Free_Stbem_Data(r);
  Zeilen z = Zerlegt(text);
  z[0][1] = "59";
  EXPECT_EQ(Gelesen(Gefuegt(z), nullptr, false), nullptr);
  EXPECT_EQ(Gelesen("0", nullptr, false), nullptr);
  EXPECT_EQ(Gelesen("", nullptr, false), nullptr);
  for (size_t cut : {text.size() / 3, text.rfind("0.600000")})
    EXPECT_EQ(Gelesen(text.substr(0, cut), nullptr, false), nullptr);
  z[0][1] = "58";
  z[25][2] = "abc";  // a value that is no number
  EXPECT_EQ(Gelesen(Gefuegt(z), nullptr, false), nullptr);

  // A negative version reads nothing more: the defaults.
  STBEM_DATA* q = Gelesen("2 -1");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->d1_fck, 20.0);
  EXPECT_EQ(q->d1_crack_class, -1);
  Free_Stbem_Data(q);
}

TEST_F(StbemBlock, FlangeWidthQuestionIsAskedOnceAndItsAnswerKept) {
  auto block = [](int version, double beff, double delta) {
    STBEM_DATA* r = Create_Stbem_Data();
    r->beff = beff;
    r->beff_delta = delta;
    Zeilen z = Zerlegt(Geschrieben(r));
    Free_Stbem_Data(r);
    z[0][1] = std::to_string(version);
    return Gefuegt(z);
  };
  Programm p("115");
  zktest::open_headless_screen();
  // Version 58 is never asked about.
  STBEM_DATA* q = Gelesen(block(58, 0.0, 0.0));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->beff, 0.0);
  Free_Stbem_Data(q);
  // Wide enough flanges are not asked about either.
  q = Gelesen(block(57, 20.0, 0.0));
  EXPECT_EQ(q->beff, 20.0);
  Free_Stbem_Data(q);

  Reset_Plattenbreite_Frage();  // not yet asked in this run
  zktest::load_script("answer yes \"beff = 100 cm beibehalten\"\n");
  q = Gelesen(block(57, 0.0, 50.0));
  EXPECT_NE(zw::message_text().find("Bei Eingabe von beff = 0 wurde bisher mit einer Plattenbreite von 100 cm"),
            std::string::npos);
  EXPECT_EQ(q->beff, 100.0);
  EXPECT_EQ(q->beff_delta, -50.0);
  Free_Stbem_Data(q);
  // The answer holds without a second question (none is scripted).
  q = Gelesen(block(57, 30.0, -30.0));
  EXPECT_EQ(q->beff, 30.0);
  EXPECT_EQ(q->beff_delta, 70.0);
  Free_Stbem_Data(q);
  zktest::close_headless_screen();
}
