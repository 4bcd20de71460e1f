// Activation of an annex by name: the name mapping, the trace line and the
// fresh record of every activation.
#include <gtest/gtest.h>

#include <string>

#include "stelvo/nad/nad.h"

TEST(NadActivation, NamesTraceAndAFreshRecord) {
  struct Fall {
    const char* name;
    const char* active;
  };
  const Fall faelle[] = {
      {"Österreich", "Österreich"},
      {nullptr, "Deutschland"},
      {"lokale Definitionen", "Deutschland"},
      {"EC-Standardparameter", "EC-Standardparameter"},
  };
  for (const Fall& f : faelle) {
    Active_NAD_Record()->header_flag = 5;  // changed since the last load
    Active_NAD_Record()->ec2.gamma_c[0] = 9.0;
    Set_NAD_Trace(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Activate_NAD(f.name), 0);
    const std::string trace = testing::internal::GetCapturedStdout();
    Set_NAD_Trace(0);
    EXPECT_STREQ(Get_Active_NAD_Name(), f.active);
    EXPECT_EQ(trace, std::string("\nSET: Preparing ") + f.active + " ...\n");
    EXPECT_EQ(Get_NAD_Header_Flag(), 0) << f.active;
    EXPECT_NE(Get_NAD_EC2()->gamma_c[0], 9.0) << f.active;
    EXPECT_EQ(Active_NAD_Record()->number, kNadNumberStandard);
  }
}
