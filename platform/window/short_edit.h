// What the last in-place number edit (Short_Edit_Float, sheet.h) refused.
#pragma once

// A number edit whose text is no finite number (a word, "nan", "inf", an
// empty field) keeps the value; Short_Edit_Refused_Text then answers that
// text until the next number edit, and null after an edit that took its
// text or was cancelled.
const char* Short_Edit_Refused_Text();
