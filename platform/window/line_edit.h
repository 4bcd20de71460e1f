// The keys of a one-line text edit, shared by the sheets' fields, their
// table cells and the short edits of the view areas.
#pragma once

#include <cstddef>
#include <string>

namespace zw {

// What a key did to the edited text.
enum class LineKey {
  Edited,   // the text or the caret changed
  Full,     // a character refused: the text holds `limit` characters
  Ignored,  // no editing key
};

// Applies one key to the text with its caret. While `fresh` (the opened text
// is selected) Backspace and Delete clear it and a character replaces it;
// Ctrl+A selects it again. Otherwise Backspace and Delete remove the
// character before and at the caret, Left, Right, Home and End move the
// caret, and a character goes in at the caret while the text is shorter
// than `limit`.
LineKey edit_line_key(std::string& text, size_t& caret, bool& fresh, int key, size_t limit);

}  // namespace zw
