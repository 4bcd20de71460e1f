// The text form of a table output's display settings (see table_settings_text.h).
#include "platform/listfile/table_settings_text.h"

bool Table_Text_Words_Fit(int32_t mode, int32_t selector) {
  // The unsigned cast makes the mask work on the plain bits: selector 0x21 passes with choice 1,
  // 0x12 fails with choice 2.
  return mode >= 0 && mode <= TABLE_TEXT_MODE_MAX &&
         (static_cast<uint32_t>(selector) & TABLE_TEXT_GROUP_CHOICE_MASK) <= TABLE_TEXT_GROUP_CHOICE_MAX;
}

bool Table_Text_Has_Spacing(uint32_t flags, int32_t mode) { return (flags & TABLE_TEXT_FIXED_SPACING) && mode != 0; }
bool Table_Text_Has_Range(uint32_t flags) { return (flags & TABLE_TEXT_FIXED_CLIP) != 0; }
bool Table_Text_Has_Pair(int32_t mode) { return mode == 0; }

int Table_Text_Value_Count(uint32_t flags, int32_t mode) {
  // Spacing and pair exclude each other through the mode: flags 0x6 give 8 values in mode 2, but 6
  // in mode 0.
  return (Table_Text_Has_Spacing(flags, mode) ? 4 : 0) + (Table_Text_Has_Range(flags) ? 4 : 0) +
         (Table_Text_Has_Pair(mode) ? 2 : 0);
}
