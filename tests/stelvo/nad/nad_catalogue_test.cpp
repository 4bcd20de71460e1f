// The annex catalogue and activation by name: user sets behind a gap, no
// DRAM, the German file for the defaults, failed loads, the project block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

#include "platform/runtime/paths.h"
#include "stelvo/core/messages.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_catalogue_internal.h"
#include "stelvo/nad/nad_file.h"
#include "support/annex_fixture.h"
#include "support/golden.h"

namespace {

class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/nad_cat_XXXXXX";
    dram_ = ::mkdtemp(pattern);
    rt::remove_tree(dram_ + "/NADS");
    ::mkdir((dram_ + "/NADS").c_str(), 0700);
    ::setenv("DRAM", dram_.c_str(), 1);
    ::setenv("DATA", ZK_SOURCE_DIR "/data/program", 1);
  }
  void TearDown() override {
    rt::remove_tree(dram_);
    zktest::use_annex_fixture();
    Activate_NAD("Deutschland");
  }
  void Put(int k, const std::string& header) {
    std::FILE* f = std::fopen((dram_ + "/NADS/" + std::to_string(k) + ".NAD").c_str(), "w");
    std::fputs(("NAD/Version 1\n\n" + header + "\n").c_str(), f);
    std::fclose(f);
  }
  std::string dram_;
};

std::string Names() {
  std::string all;
  for (int i = 0; i < NAD_Catalogue_Count(); ++i) {
    const NAD_Catalogue_Entry* e = NAD_Catalogue_At(i);
    all += std::string(e->name) + ":" + std::to_string(e->number) + ":" + std::to_string(e->file_number) + " ";
  }
  return all;
}

}  // namespace

TEST_F(Catalogue, ListsEverySetInOrderAlsoBehindAGap) {
  Put(3, " 5 \xAE" "Drei\xAF 0");
  Put(1, " 4 \xAE" "Eins\xAF 1");
  EXPECT_STREQ(Read_NAD_Catalogue(), "Deutschland");
  EXPECT_EQ(Names(), "EC-Standardparameter:19:0 Deutschland:18:0 Eins:4:1 Drei:5:3 ");
  // The set behind the gap can be activated.
  EXPECT_EQ(Activate_NAD("Drei"), 0);
  EXPECT_EQ(Get_Active_NAD_Number(), 5);
  EXPECT_EQ(Active_NAD_Record()->user_set, 1);
  EXPECT_STREQ(Get_Active_NAD_Display_Name(), "Drei (benutzerdefiniert)");
  // Deleting set 1 moves set 3 down by one place... to 2.
  EXPECT_EQ(Save_User_NAD_File(1, nullptr), 1);
  Read_NAD_Catalogue();
  EXPECT_EQ(Names(), "EC-Standardparameter:19:0 Deutschland:18:0 Drei:5:2 ");
  EXPECT_EQ(Activate_NAD("Drei"), 0);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Drei");
  // Without DRAM only the built-in sets.
  ::unsetenv("DRAM");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_NAD_Catalogue(), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");
  EXPECT_EQ(NAD_Catalogue_Count(), 2);
}

TEST_F(Catalogue, BuiltInSetsComeFromTheProgramsFiles) {
  EXPECT_EQ(Activate_NAD("EC-Standardparameter"), 1 - 1);
  EXPECT_EQ(Get_Active_NAD_Number(), 19);
  EXPECT_STREQ(Get_Active_NAD_Display_Name(), "EC-Standardparameter");
  EXPECT_EQ(Get_NAD_Header_Flag(), 0);
  EXPECT_DOUBLE_EQ(Get_NAD_EC2()->alpha_cc, 1.0);
  EXPECT_EQ(NAD_Load_Failed(), 0);
  // "lokale Definitionen" loads Germany without a warning; the result is the load's.
  EXPECT_EQ(Activate_NAD("lokale Definitionen"), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Deutschland");
  EXPECT_EQ(Get_NAD_Header_Flag(), 1);
  EXPECT_EQ(Get_NAD_EC2()->na_de, 1);  // the header flag reaches the block
  // Every accessor answers with the German set.
  EXPECT_EQ(Get_NAD_EC1()->mode, 2);
  EXPECT_DOUBLE_EQ(Get_NAD_EC3()->ec3_1.gamma_m1, 1.10);
  EXPECT_EQ(Get_NAD_EC3()->flag, 1);
  EXPECT_EQ(Get_NAD_EC5()->flag, 1);
  EXPECT_EQ(Get_NAD_EC5()->na_21, 1);
  EXPECT_DOUBLE_EQ(Get_NAD_EC5()->kshape_coefficient, 0.05);
  EXPECT_DOUBLE_EQ(Get_NAD_EC6()->gamma_m_seismic, 1.2);
  EXPECT_EQ(Get_NAD_EC9()->flag, 1);
  EXPECT_EQ(Activate_NAD(nullptr), 1);
  EXPECT_EQ(Activate_NAD("Deutschland"), 0);  // the same name again: 0
}

TEST_F(Catalogue, AFailedLoadIsReportedOnceAndFlagged) {
  Put(1, " 6 \xAE" "Kaputt\xAF 0\n\n#EC2\n 1 2 x");
  Put(2, " 7 \xAE" "Gut\xAF 0");
  const int mode = Set_Message_Mode(MESSAGE_MODE_CONSOLE);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Activate_NAD("Kaputt"), 0);
  EXPECT_EQ(NAD_Load_Failed(), 1);
  Activate_NAD("Gut");
  EXPECT_EQ(NAD_Load_Failed(), 0);
  Activate_NAD("Kaputt");
  const std::string said = testing::internal::GetCapturedStdout();
  Set_Message_Mode(mode);
  EXPECT_EQ(NAD_Load_Failed(), 1);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Kaputt");  // the project keeps its annex
  const size_t first = said.find("Kaputt");
  ASSERT_NE(first, std::string::npos) << said;
  EXPECT_NE(said.find("1.NAD"), std::string::npos) << said;
  EXPECT_EQ(said.find("Kaputt", said.find('\n', first)), std::string::npos) << "reported twice: " << said;
  EXPECT_DOUBLE_EQ(Get_NAD_EC2()->alpha_cc, 1.0);  // the recommendations stand in
}

// A set cut short inside its factor block (so that its concrete block is
// gone too) is refused with the message, and the recommendations apply
// (alpha_cc 1.0, not the 0.85 of the set it was cut from).
TEST_F(Catalogue, ACutSetIsRefusedAndTheRecommendationsApply) {
  const std::string germany = zktest::read_file(ZK_SOURCE_DIR "/data/program/NAD/Deutschland.NAD");
  Put(1, " 6 \xAE" "Gekappt\xAF 0\n" + germany.substr(germany.find("#EC0"), 300));
  const int mode = Set_Message_Mode(MESSAGE_MODE_CONSOLE);
  testing::internal::CaptureStdout();
  Activate_NAD("Gekappt");
  const std::string said = testing::internal::GetCapturedStdout();
  Set_Message_Mode(mode);
  EXPECT_EQ(NAD_Load_Failed(), 1);
  EXPECT_NE(said.find("Gekappt"), std::string::npos) << said;
  EXPECT_DOUBLE_EQ(Get_NAD_EC2()->alpha_cc, 1.0);
}

TEST_F(Catalogue, TheProjectBlockActivatesAUserSetAndTheRecordIsWrittenBesideAPrefix) {
  Put(1, " 7 \xAE" "Frankreich\xAF 0");
  FILE* f = zktest::stream_with("12\n\n\nACTIV_NADNAME\n\xAE" "Frankreich\xAF\n");
  Read_Activ_NADNAME(f);
  std::fclose(f);
  EXPECT_STREQ(Get_Active_NAD_Name(), "Frankreich");
  EXPECT_EQ(Get_Active_NAD_Number(), 7);
  // A project without the block: Germany from its file.
  f = zktest::stream_with("12\n1 2 3\n");
  Read_Activ_NADNAME(f);
  std::fclose(f);
  EXPECT_EQ(Get_NAD_Header_Flag(), 1);
  EXPECT_LT(Write_Activ_NADNAME(nullptr), 0);
  // The active record as a whole file beside a prefix.
  EXPECT_EQ(Write_Active_NAD_EC2_File((dram_ + "/WAND").c_str()), 1);
  NAD r{};
  FILE* g = std::fopen((dram_ + "/WAND_EC2.NAD").c_str(), "r");
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(Read_NAD_File(g, &r).ok());
  std::fclose(g);
  EXPECT_STREQ(r.name, "Deutschland");
  EXPECT_EQ(Write_Active_NAD_EC2_File((dram_ + "/none/WAND").c_str()), 0);
}

// Two user annexes whose long names agree in their first 40 characters each
// read their own snow and wind entry (the fall-back entry has the switches 2
// and 2 and the settings 0).
TEST_F(Catalogue, LongNamesKeepTheirSnowAndWindEntries) {
  const std::string nord = "Nationaler Anhang Musterland, Ausgabe 2019 Nord";
  const std::string sued = "Nationaler Anhang Musterland, Ausgabe 2019 S\x81" "d";
  Put(1, " 4 \xAE" + nord + "\xAF 0");
  Put(2, " 5 \xAE" + sued + "\xAF 0");
  std::FILE* f = std::fopen((dram_ + "/WUSL-NADs.def").c_str(), "w");
  std::fputs(("#NAD\n" + nord + "\n1\n\n~DATA\n1 1 2\n\n~TAB99\n 10 0 5 0 0 0 0 0 0 0 0 0\n\n" + "#NAD\n" + sued +
              "\n1\n\n~DATA\n1 2 1\n\n~TAB99\n 10 0 7 0 0 0 0 0 0 0 0 0\n\n")
                 .c_str(),
             f);
  std::fclose(f);
  struct Case {
    const std::string& name;
    int lead, lead_wind, setting;
  } const cases[] = {{nord, 1, 2, 5}, {sued, 2, 1, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(Activate_NAD(c.name.c_str()), 0) << c.name;
    EXPECT_EQ(Active_NAD_Record()->name, c.name);
    EXPECT_EQ(Get_NAD_EC1()->lead_psi_switch, c.lead) << c.name;
    EXPECT_EQ(Get_NAD_EC1()->lead_psi_switch_wind, c.lead_wind) << c.name;
    EXPECT_EQ(Get_NAD_EC1()->settings[0], c.setting) << c.name;
  }
  // Saved again, the set keeps its whole name.
  ASSERT_EQ(Save_User_NAD_File(2, Active_NAD_Record()), 1);
  Read_NAD_Catalogue();
  EXPECT_EQ(NAD_Catalogue_At(3)->name, sued);
}

// The program's German set with its header line replaced by text: the file
// is named, nothing of it stays (the header flag is 0, alpha_cc the
// recommendation 1.0 and not the German 0.85), as with any other damage.
// The message names the file as the code page shows it, in a program folder
// "Prüfung" (UTF-8 on the disk), with the file system's separators.
TEST_F(Catalogue, AProgramSetWithoutItsHeaderLineIsRefused) {
  const std::string germany = zktest::read_file(ZK_SOURCE_DIR "/data/program/NAD/Deutschland.NAD");
  const std::string header = " 18 \xAE" "Deutschland\xAF 1";
  ASSERT_NE(germany.find(header), std::string::npos);
  const std::string program = dram_ + "/Pr\xC3\xBC" "fung";
  ::mkdir(program.c_str(), 0700);
  ::mkdir((program + "/NAD").c_str(), 0700);
  for (const char* set : {"Standard", "Deutschland"}) {
    std::string text = zktest::read_file(std::string(ZK_SOURCE_DIR "/data/program/NAD/") + set + ".NAD");
    if (text == germany) text.replace(text.find(header), header.size(), "Kopfzeile");
    std::FILE* f = std::fopen((program + "/NAD/" + set + ".NAD").c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  ::setenv("DATA", program.c_str(), 1);
  const int mode = Set_Message_Mode(MESSAGE_MODE_CONSOLE);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Activate_NAD(nullptr), 0);  // the load's result
  const std::string said = testing::internal::GetCapturedStdout();
  Set_Message_Mode(mode);
  EXPECT_EQ(NAD_Load_Failed(), 1);
  EXPECT_NE(said.find(dram_ + "/Pr\x81" "fung/NAD/Deutschland.NAD"), std::string::npos) << said;
  EXPECT_EQ(Get_NAD_Header_Flag(), 0);
  EXPECT_DOUBLE_EQ(Get_NAD_EC2()->alpha_cc, 1.0);
}

// DIN EN 1992-1-1/NA:2013-04 (with DIN EN 1992-2/NA:2013-04 for bridges).
TEST_F(Catalogue, GermanDefaultsFromTheBuiltInFile) {
  NAD_EC2 b{};
  Get_EC2_Defaults_Germany(&b);
  struct Wert {
    double actual, expected;
    const char* clause;
  };
  const Wert werte[] = {
      {b.gamma_c[0], 1.5, "2.4.2.4(1) Table 2.1DE gamma_c persistent"},
      {b.gamma_c[3], 1.3, "2.4.2.4(1) Table 2.1DE gamma_c accidental"},
      {b.gamma_s[0], 1.15, "2.4.2.4(1) gamma_s persistent"},
      {b.gamma_s[3], 1.0, "2.4.2.4(1) gamma_s accidental"},
      {b.alpha_cc, 0.85, "3.1.6(1)P alpha_cc"},
      {b.alpha_cc_pl, 0.85, "12.3.1(1) alpha_cc,pl of the national set"},
      {b.alpha_ct_pl, 1.0, "12.3.1(1) alpha_ct,pl of the national set"},
      {b.c_min_dur[2], 1.0, "4.4.1.2(5) Table 4.4DE XC1 10 mm"},
      {b.c_min_dur[3], 2.0, "Table 4.4DE XC2 20 mm"},
      {b.c_min_dur[5], 2.5, "Table 4.4DE XC4 25 mm"},
      {b.c_min_dur[6], 4.0, "Table 4.4DE XD1 40 mm"},
      {b.dc_dur_gamma[6], 1.0, "4.4.1.2(6) XD1 +10 mm"},
      {b.dc_dur_gamma[7], 0.5, "4.4.1.2(6) XD2 +5 mm"},
      {b.dc_dev, 1.5, "4.4.1.3(1)P 15 mm"},
      {b.C_Rd_c, 0.15, "6.2.2(1) C_Rd,c = 0.15/gamma_c"},
      {b.k1_shear, 0.12, "6.2.2(1) k1"},
      {b.cot_theta_max, 3.0, "6.2.3(2) cot theta <= 3.0"},
      {b.k1_redistribution, 0.64, "5.5(4) k1"},
      {b.k6_redistribution, 0.85, "5.5(4) delta >= 0.85 normal ductility"},
      {b.theta0_denominator, 200, "5.2(5) theta0 = 1/200"},
      {b.gamma_cE, 1.5, "5.8.6(3) gamma_cE"},
      {b.k4_crack, 1 / 3.6, "7.3.4(3) s_r,max = s/(3.6 rho)"},
      {b.k3_crack, 0.0, "7.3.4(3)"},
      {b.beta1, 0.25, "9.2.1.2(1) beta1"},
      {b.cot_theta_max_bridge, 1.75, "DIN EN 1992-2/NA 6.2.3(2)"},
  };
  for (const Wert& w : werte) EXPECT_NEAR(w.actual, w.expected, 1e-6) << w.clause;
  EXPECT_EQ(b.na_de, 1);
  EXPECT_EQ(b.version, 1);  // the first call starts from the recommendations; not copied
  // Read once per run: a changed DATA no longer matters.
  ::setenv("DATA", "/nonexistent", 1);
  NAD_EC2 c{};
  Get_EC2_Defaults_Germany(&c);
  EXPECT_DOUBLE_EQ(c.alpha_cc, 0.85);
  EXPECT_EQ(c.version, 0);
}
