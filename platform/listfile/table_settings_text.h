// The display settings of a table output as the choice files of the print
// selection hold them, the rule that the print-list generator reads them by
// and that STELVO checks its plot-layout templates with before it copies
// them into a project: "0" for the defaults, else
// "1 0x<flags> 0x<mode> 0x<selector>" followed by the four spacing values
// when the flags hold TABLE_TEXT_FIXED_SPACING and the mode is not 0, the
// range x0 x1 y0 y1 when they hold TABLE_TEXT_FIXED_CLIP, and the pair of
// values when the mode is 0. A mode or a group choice (the selector's low
// four bits) beyond what the table properties take is a damaged text.
#pragma once

#include <cstdint>

constexpr uint32_t TABLE_TEXT_FIXED_SPACING = 0x2;  // grid spacing given
constexpr uint32_t TABLE_TEXT_FIXED_CLIP = 0x4;     // clip given
constexpr int32_t TABLE_TEXT_MODE_MAX = 3;          // values per part
constexpr uint32_t TABLE_TEXT_GROUP_CHOICE_MASK = 0xF;
constexpr uint32_t TABLE_TEXT_GROUP_CHOICE_MAX = 1;  // the selected parts

// Whether mode and selector are ones the table properties take.
bool Table_Text_Words_Fit(int32_t mode, int32_t selector);

bool Table_Text_Has_Spacing(uint32_t flags, int32_t mode);
bool Table_Text_Has_Range(uint32_t flags);
bool Table_Text_Has_Pair(int32_t mode);
// How many values follow the three words.
int Table_Text_Value_Count(uint32_t flags, int32_t mode);
