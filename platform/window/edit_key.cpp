/*
 * Applies one key code to a line of text whose content, caret and fresh flag the caller keeps
 * between calls; while fresh is set, the whole line acts as selected.
 */
#include "platform/window/line_edit.h"

#include <algorithm>

#include "platform/window/sheet.h"

int LAST_SHEET_EDIT_KEY = 0;

namespace zw {

LineKey edit_line_key(std::string& text, size_t& caret, bool& fresh, int key, size_t limit) {
  constexpr int kCtrlA = 1, kBackspace = 8, kHome = 327, kLeft = 331, kRight = 333, kEnd = 335, kDelete = 339;
  // A caret left beyond a shortened text would make erase or insert throw.
  caret = std::min(caret, text.size());
  if (key == kCtrlA) {
    fresh = true;
    caret = text.size();
  } else if ((key == kBackspace || key == kDelete) && fresh) {
    text.clear();
    caret = 0;
    fresh = false;
  } else if (key == kBackspace) {
    if (caret > 0) text.erase(--caret, 1);
  } else if (key == kDelete) {
    if (caret < text.size()) text.erase(caret, 1);
  } else if (key == kLeft || key == kRight || key == kHome || key == kEnd) {
    caret = key == kHome ? 0
            : key == kEnd ? text.size()
            : key == kLeft ? (caret > 0 ? caret - 1 : 0)
                           : std::min(text.size(), caret + 1);
    fresh = false;
  } else if (key >= 32 && key < 256 && key != 127) {
    // Emptied before the limit test, so with limit 3 a fresh "123" takes 7 and becomes "7" instead
    // of answering Full.
    if (fresh) text.clear(), caret = 0;
    fresh = false;
    if (text.size() >= limit) return LineKey::Full;
    text.insert(caret++, 1, static_cast<char>(key));
  } else {
    return LineKey::Ignored;
  }
  // Also the answer when nothing changed, such as backspace at caret 0.
  return LineKey::Edited;
}

}  // namespace zw
