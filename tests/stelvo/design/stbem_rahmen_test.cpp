// Member lines of the engine input: the counts of both layouts, where single
// fields stand, the flange-width rules per program and a reversed member.
#include "stelvo/design/stbem_rahmen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "programm.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "support/golden.h"

namespace {

struct Datensatz {
  STBEM_DATA* r = Create_Stbem_Data();
  ~Datensatz() { Free_Stbem_Data(r); }
  STBEM_DATA* operator->() { return r; }
};

// The lines after the count line, split into integer and real words (a real
// carries the decimal point of "%f").
struct Zeilen {
  std::string kopf;
  std::vector<std::string> ganz, reell;
};

Zeilen Geschrieben(STBEM_DATA* r, int family, double start = 0.0, double ende = 0.0, int reversed = 0) {
  Set_Stbem_Code_Family(family);
  std::string text = zktest::capture([&](FILE* f) {
    EXPECT_GT(Write_Stbem_Beambem_Props(f, r, 3, start, ende, reversed), 0);
  });
  Zeilen z;
  std::istringstream in(text);
  std::getline(in, z.kopf);
  std::string w;
  while (in >> w) (w.find('.') == std::string::npos ? z.ganz : z.reell).push_back(w);
  return z;
}

class StbemRahmen : public ::testing::Test {
 protected:
  void TearDown() override { Set_Stbem_Code_Family(2); }
};

}  // namespace

TEST_F(StbemRahmen, CountsAndPositionsOfBothLayouts) {
  Programm p("0");
  Datensatz d;
  d->d1_joint_surface = 3;     // last integer of the short layout (34th)
  d->ec2_slow_hardening = 1;   // last integer of the long layout (70th)
  d->d1_creep_shrink = 1;      // 69th integer
  d->axis_dist_o = 4.5;        // first real
  d->d1_reinf_angle = 90.0;    // last real of the short layout (49th)
  d->reserved_d22 = 7.25;      // last real of the long layout (116th)
  d->base_stirrups = 3.5;      // line 34, second value: real 49 + 5 + 4 + 5 + 4 + 4 + 5 + 2 = 78
  {
    Zeilen z = Geschrieben(d.r, 1);
    EXPECT_EQ(z.kopf, "   34 49");
    ASSERT_EQ(z.ganz.size(), 34u);
    ASSERT_EQ(z.reell.size(), 49u);
    EXPECT_EQ(z.ganz[33], "3");
    EXPECT_EQ(z.reell[0], "4.500000");
    EXPECT_EQ(z.reell[48], "90.000000");
  }
  {
    Zeilen z = Geschrieben(d.r, 2);
    EXPECT_EQ(z.kopf, "   70 116");
    ASSERT_EQ(z.ganz.size(), 70u);
    ASSERT_EQ(z.reell.size(), 116u);
    EXPECT_EQ(z.ganz[33], "3");
    EXPECT_EQ(z.ganz[69], "1");
    EXPECT_EQ(z.reell[48], "90.000000");
    EXPECT_EQ(z.reell[77], "3.500000");
    EXPECT_EQ(z.reell[115], "7.250000");
  }
}

TEST_F(StbemRahmen, LineBreaksFollowTheTable) {
  Programm p("0");
  Datensatz d;
  Set_Stbem_Code_Family(2);
  std::string text = zktest::capture([&](FILE* f) { EXPECT_GE(Write_Stbem_Beambem_Props(f, d.r, 3, 0.0, 0.0, 0), 0); });
  // Text lines: the count; integers 1-7, 8, 9-12, 13-14, 15-17 (5); reals
  // 18, 19, 20, 21, 22, 23-25, 26, 27 (8); 28, 29, 30-32, 33, 34, 35-37,
  // 38, 39, 40, 41, 42, 43 (12).
  int zeilen = 0;
  for (char c : text) zeilen += c == '\n';
  EXPECT_EQ(zeilen, 1 + 5 + 8 + 12);
  EXPECT_EQ(text.compare(0, 10, "   70 116\n"), 0);
  EXPECT_EQ(text.compare(10, 6, "      "), 0);
}

TEST_F(StbemRahmen, FlangeWidthsByProgram) {
  struct Fall {
    const char* program;
    double beff, delta, start, ende;
    double beff_neu, delta_neu;
  } faelle[] = {
      {"0", 40.0, 25.0, 0.0, 0.0, 0.0, 0.0},        // the frame's widths replace the user's
      {"104", 40.0, 25.0, 30.0, 60.0, 30.0, 30.0},  // so for every program but 105
      {"115", 0.0, 50.0, 30.0, 60.0, 30.0, 20.0},   // start taken, given end 50 kept
      {"105", 40.0, 10.0, 30.0, 60.0, 40.0, 10.0},  // both given: kept
      {"105", 40.0, -40.0, 30.0, 60.0, 40.0, 20.0}, // end not given: 60 - 40
      {"105", 0.05, 0.0, 30.0, 60.0, 30.0, 30.0},   // neither given
  };
  for (const Fall& f : faelle) {
    Programm p(f.program);
    Datensatz d;
    d->beff = f.beff;
    d->beff_delta = f.delta;
    Zeilen z = Geschrieben(d.r, 2, f.start, f.ende);
    EXPECT_DOUBLE_EQ(d->beff, f.beff_neu) << f.program << " " << f.beff << " " << f.delta;
    EXPECT_DOUBLE_EQ(d->beff_delta, f.delta_neu) << f.program << " " << f.beff << " " << f.delta;
    // Line 18, sixth real; line 26, third value (real 7 + 7 + 6 + 5 + 4 + 5 + 4 + 4 + 3).
    ASSERT_EQ(z.reell.size(), 116u);
    EXPECT_DOUBLE_EQ(std::stod(z.reell[5]), f.beff_neu);
    EXPECT_DOUBLE_EQ(std::stod(z.reell[44]), f.delta_neu);
  }
}

TEST_F(StbemRahmen, ReversedMemberSwapsTheFlangeWidthsOnlyInTheLines) {
  Programm p("0");
  Datensatz d;
  Zeilen z = Geschrieben(d.r, 1, 30.0, 50.0, 1);
  EXPECT_EQ(z.reell[5], "50.000000");
  EXPECT_EQ(z.reell[44], "-20.000000");
  EXPECT_DOUBLE_EQ(d->beff, 30.0);
  EXPECT_DOUBLE_EQ(d->beff_delta, 20.0);
}

TEST_F(StbemRahmen, RestraintZoneAddsTen) {
  Programm p("0");
  Datensatz d;
  d->d1_restraint_kind = 2;
  d->d1_restraint_zone = 1;
  d->ec2_restraint_kind = 3;
  d->ec2_restraint_zone = 1;
  d->d88_restraint_kind = 2;
  Zeilen z = Geschrieben(d.r, 2);
  // Line 7 starts at integer 4 + 4 + 5 + 5 + 5 + 5 = 28; line 12 at 34 + 4 + 5 + 4 = 47.
  EXPECT_EQ(z.ganz[28], "2");
  EXPECT_EQ(z.ganz[29], "12");
  EXPECT_EQ(z.ganz[47], "13");
  d->d1_restraint_zone = d->ec2_restraint_zone = 0;
  z = Geschrieben(d.r, 2);
  EXPECT_EQ(z.ganz[29], "2");
  EXPECT_EQ(z.ganz[47], "3");
}

TEST_F(StbemRahmen, LegacyWriterTakesTheWidthsAndTheLongLayout) {
  Programm p("105");  // the user's widths, which the legacy writer does not keep
  Datensatz d;
  d->beff = 80.0;
  d->beff_delta = 5.0;
  Set_Stbem_Code_Family(1);
  const std::string text = zktest::capture([&](FILE* f) { EXPECT_GT(Write_Stbem_Props_Legacy(f, d.r, 30.0, 50.0, 1), 0); });
  std::istringstream in(text);
  std::string kopf, w;
  std::getline(in, kopf);
  std::vector<std::string> reell;
  while (in >> w)
    if (w.find('.') != std::string::npos) reell.push_back(w);
  EXPECT_EQ(kopf, "   70 116");
  ASSERT_EQ(reell.size(), 116u);
  EXPECT_EQ(reell[5], "50.000000");
  EXPECT_EQ(reell[44], "-20.000000");
  EXPECT_DOUBLE_EQ(d->beff, 30.0);
  EXPECT_DOUBLE_EQ(d->beff_delta, 20.0);
}
