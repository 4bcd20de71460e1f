// Small text helpers of the member tables; the results are new texts that
// the caller releases with QMUFree.
#pragma once

// The text centred in blanks in a text of exactly width characters (cut to
// width when it is longer; an odd spare blank goes to the right); null when
// memory runs out. A null text counts as empty, a negative width as 0.
char* Center_Text(const char* text, int width);
// The text without any of its blanks; null for a null text or when memory
// runs out.
char* Strip_Blanks(const char* text);
