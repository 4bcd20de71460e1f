// Entries of a string list that need more room than the list has.
#pragma once

#include <string>

// The entry as the list (a handle of Add_Stringlist_to_PS) can show it
// whole: the text itself when it fits the list's width in the list's font,
// else its start cut to fit with ".." after it (blanks and separators
// before the cut dropped). A text for an unknown handle stays as it is.
std::string Fitted_Stringlist_Entry(int list, const std::string& text);

// The same for a text in the font that has room pixels.
std::string Fitted_Text(const std::string& text, int font, int room);
