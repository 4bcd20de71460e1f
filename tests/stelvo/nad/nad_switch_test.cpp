// Activation of an annex by name: the name mapping, the trace line and the
// fresh record of every activation.
#include <gtest/gtest.h>

#include <string>

#include "stelvo/nad/nad.h"
#include "support/annex_fixture.h"

TEST(NadActivation, NamesTraceAndAFreshRecord) {
  struct Fall {
    const char* name;
    const char* active;
    int result, number, header_flag;
  };
  // The results: 0 for a name found, the load's 1 for the names that mean
  // "Deutschland".
  const Fall faelle[] = {
      {"Österreich", "Österreich", 0, 1, 0},
      {nullptr, "Deutschland", 1, kNadNumberGermany, 1},
      {"lokale Definitionen", "Deutschland", 1, kNadNumberGermany, 1},
      {"EC-Standardparameter", "EC-Standardparameter", 0, kNadNumberStandard, 0},
  };
  zktest::use_annex_fixture();
  for (const Fall& f : faelle) {
    Active_NAD_Record()->header_flag = 5;  // changed since the last load
    Active_NAD_Record()->ec2.gamma_c[0] = 9.0;
    Set_NAD_Trace(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Activate_NAD(f.name), f.result);
    const std::string trace = testing::internal::GetCapturedStdout();
    Set_NAD_Trace(0);
    EXPECT_STREQ(Get_Active_NAD_Name(), f.active);
    EXPECT_EQ(trace.rfind(std::string("\nSET: Preparing ") + f.active + " ...\n", 0), 0u) << trace;
    EXPECT_EQ(Get_NAD_Header_Flag(), f.header_flag) << f.active;
    EXPECT_NE(Get_NAD_EC2()->gamma_c[0], 9.0) << f.active;
    EXPECT_EQ(Active_NAD_Record()->number, f.number);
  }
}
