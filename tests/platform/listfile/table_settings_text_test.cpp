// The rule of a table's display settings in the choice files of the print
// selection, which STELVO's template check and the print-list generator's
// reader share. Expected values from the layout of the text: the mode takes
// the values at the nodes (0), on a grid (1), as a min/max grid (2) or per
// part (3); the selector's low four bits choose the whole system (0) or the
// selected parts (1); the spacing (4 values) follows with flag 0x2 at a mode
// other than 0, the range (4) with flag 0x4, the pair (2) at mode 0.
#include "platform/listfile/table_settings_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TableSettingsText, ModeAndGroupChoiceWithinWhatTheTablesTake) {
  const struct {
    int32_t mode, selector;
    bool fits;
  } faelle[] = {
      {0, 0, true},         {3, 0, true},           {3, 1, true},
      {2, 0x1071, true},    // print bits above the group choice do not count
      {-1, 0, false},       {4, 0, false},          {7, 0, false},    {9, 0, false}, {0xD, 0, false},
      {3, 2, false},        {0, 0xF, false},        {0, -1, false},   // all bits set: group choice 15
      {INT32_MIN, 0, false},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Table_Text_Words_Fit(f.mode, f.selector), f.fits) << f.mode << " " << f.selector;
}

TEST(TableSettingsText, ValuesTheFlagsAndTheModeCallFor) {
  const struct {
    uint32_t flags;
    int32_t mode;
    int werte;
  } faelle[] = {
      {0x0, 3, 0},  {0x0, 0, 2},  {0x2, 0, 2},  {0x2, 1, 4},  {0x4, 1, 4},
      {0x4, 0, 6},  {0x6, 0, 6},  {0x6, 3, 8},  {0xa, 2, 4},  {0x8, 3, 0},  // a line table's flag calls for none
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Table_Text_Value_Count(f.flags, f.mode), f.werte) << f.flags << " " << f.mode;
}

}  // namespace
