// The check list's count of active checks per type.
#include "stelvo/nachweise/nachweis_liste.h"

#include <gtest/gtest.h>

TEST(NachweisListe, CountsOnlyActiveChecksOfTheType) {
  Clear_Nachweis_List();
  EXPECT_EQ(Count_Active_Nachweise_Of_Type(31), 0);  // empty list
  ASSERT_EQ(Add_Nachweis_Entry(31, 0x1), 1);
  ASSERT_EQ(Add_Nachweis_Entry(31, 0x3), 1);
  ASSERT_EQ(Add_Nachweis_Entry(31, 0x2), 1);  // flags set, but not active
  ASSERT_EQ(Add_Nachweis_Entry(41, 0x1), 1);
  EXPECT_EQ(Count_Active_Nachweise_Of_Type(31), 2);
  EXPECT_EQ(Count_Active_Nachweise_Of_Type(41), 1);
  EXPECT_EQ(Count_Active_Nachweise_Of_Type(1), 0);
  Clear_Nachweis_List();
  EXPECT_EQ(Count_Active_Nachweise_Of_Type(31), 0);
}
