// Edit fields, search bars and information-text boxes (model side).
#include "platform/widgets/searchbar.h"

#include <algorithm>
#include <new>

#include "platform/widgets/oli_table.h"

namespace {
constexpr int kButton = 24;     // square buttons
constexpr int kGap = 4;
constexpr int kCharWidth = 8;   // fixed-pitch edit field
constexpr int kBarHeight = 30;
// Limit in bytes for the edit text: setEditListText cuts longer text to it, EditListKey stops
// inserting at it.
constexpr size_t kMaxText = 200;
}  // namespace

// Out-of-range sizes are clamped rather than refused; a history of 0 turns remembering off. Null
// when the allocation fails.
EditList* newEditList(int visible, int history) {
  auto* f = new (std::nothrow) EditList();
  if (!f) return nullptr;
  f->visible = std::clamp(visible, 1, 200);
  f->capacity = std::clamp(history, 0, 100);
  return f;
}

void deleteEditList(EditList* f) { delete f; }

// Null empties the field. The cursor goes behind the last character, so it stays within the new
// text.
void setEditListText(EditList* f, const char* text) {
  if (!f) return;
  f->text = text ? std::string(text).substr(0, kMaxText) : std::string();
  f->cursor = static_cast<int>(f->text.size());
}

const char* getEditListText(const EditList* f) { return f ? f->text.c_str() : ""; }

// Keeps the history newest first and without duplicates: with a, b, c stored, remembering c gives
// c, a, b. Removing the old copy before inserting keeps a repeat from pushing out another entry;
// beyond the capacity the oldest drops off the end.
void rememberEditListText(EditList* f) {
  if (!f || f->text.empty() || f->capacity == 0) return;
  auto& h = f->history;
  h.erase(std::remove(h.begin(), h.end(), f->text), h.end());
  h.insert(h.begin(), f->text);
  if (static_cast<int>(h.size()) > f->capacity) h.resize(f->capacity);
}

// Returns 1 when the key belongs to the field, even if it changed nothing (full text, cursor at an
// end, empty history), and 0 when the caller may use it otherwise.
int EditListKey(EditList* f, int key) {
  if (!f) return 0;
  int n = static_cast<int>(f->text.size());
  // The text may have changed since the last key, and the insert and erase below need a cursor
  // within it.
  f->cursor = std::clamp(f->cursor, 0, n);
  if (key >= 32 && key < 256 && key != 127) {
    if (f->text.size() >= kMaxText) return 1;
    f->text.insert(f->text.begin() + f->cursor, static_cast<char>(key));
    ++f->cursor;
    return 1;
  }
  switch (key) {
    case 8:
      if (f->cursor > 0) f->text.erase(--f->cursor, 1);
      return 1;
    case 339:
      if (f->cursor < n) f->text.erase(f->cursor, 1);
      return 1;
    case 331: f->cursor = std::max(0, f->cursor - 1); return 1;
    case 333: f->cursor = std::min(n, f->cursor + 1); return 1;
    case 327: f->cursor = 0; return 1;
    case 335: f->cursor = n; return 1;
    case 328:
    case 336: {
      if (f->history.empty()) return 1;
      auto it = std::find(f->history.begin(), f->history.end(), f->text);
      int i = it == f->history.end() ? -1 : static_cast<int>(it - f->history.begin());
      int size = static_cast<int>(f->history.size());
      // Key 336 steps towards older entries, 328 towards newer ones, both wrapping round. A text
      // not in the history has i = -1, so 336 starts at the newest entry (0) and 328 at the oldest
      // (size - 1).
      i = key == 336 ? (i + 1) % size : (i <= 0 ? size - 1 : i - 1);
      setEditListText(f, f->history[i].c_str());
      return 1;
    }
    default: return 0;
  }
}

SearchButtons* newSearchButtons(EditList* field, int visible, int history) {
  if (!field) return nullptr;
  auto* b = new (std::nothrow) SearchButtons();
  if (!b) return nullptr;
  b->field = field;
  b->visible = std::clamp(visible, 1, 200);
  b->history = std::clamp(history, 0, 100);
  return b;
}

void deleteSearchButtons(SearchButtons* b) { delete b; }

int getSearchButtonsInfo(SearchButtons* b, const SearchButtonsInfo* info, SearchButtonsOut* out) {
  if (!b || !info || !out) return 0;
  b->info = *info;
  b->help_key = info->help_key ? info->help_key : "";
  // The stored info must point at the bar's own copy, since the caller's string may be gone after
  // the call.
  b->info.help_key = b->help_key.c_str();
  out->height = kBarHeight;
  out->ids = SEARCH_CONTROLS;
  return 1;
}

void setSearchButtonsFont(SearchButtons* b, int font) {
  if (b) b->font = font;
}
int getSearchButtonsFont(const SearchButtons* b) { return b ? b->font : 0; }

int getSearchButtonsButton(const SearchButtons* b) { return b ? b->info.first_id : -1; }
// Passes an id through only when it lies in the bar's run of SEARCH_CONTROLS consecutive ids from
// first_id; otherwise -1.
int getSearchButtonsButton(const SearchButtons* b, int id) {
  if (!b || id < b->info.first_id || id >= b->info.first_id + SEARCH_CONTROLS) return -1;
  return id;
}

// Corners are inclusive, hence the - 1 on the far edges. The outputs stay untouched when it
// returns false.
bool SearchButtonsRect(const SearchButtons* b, int k, int* x0, int* y0, int* x1, int* y1) {
  if (!b || k < 0 || k >= SEARCH_CONTROLS) return false;
  // leave, help | field | backward, forward | option on, option off
  int x = b->info.x + b->dx + kGap, y = b->info.y + b->dy + (kBarHeight - kButton) / 2;
  int field_w = b->visible * kCharWidth + 8;
  int lefts[SEARCH_CONTROLS];
  int widths[SEARCH_CONTROLS];
  int pos = x;
  for (int i = 0; i < SEARCH_CONTROLS; ++i) {
    // Neighbours stand 4 pixels apart, groups 12. With 20 visible characters the field is 168
    // wide; counted from the bar's left edge, leave starts at 4, help at 32 and the field at 68.
    if (i == SEARCH_FIELD || i == SEARCH_BACKWARD || i == SEARCH_OPTION_ON) pos += 2 * kGap;
    lefts[i] = pos;
    widths[i] = i == SEARCH_FIELD ? field_w : kButton;
    pos += widths[i] + kGap;
  }
  *x0 = lefts[k];
  *y0 = y;
  *x1 = lefts[k] + widths[k] - 1;
  *y1 = y + kButton - 1;
  return true;
}

// Gives the control's index, not its id; -1 for a point in a gap or a null bar, which
// SearchButtonsRect refuses.
int SearchButtonsHit(const SearchButtons* b, int x, int y) {
  for (int k = 0; k < SEARCH_CONTROLS; ++k) {
    int x0, y0, x1, y1;
    if (SearchButtonsRect(b, k, &x0, &y0, &x1, &y1) && x >= x0 && x <= x1 && y >= y0 && y <= y1)
      return k;
  }
  return -1;
}

void SearchButtonsNotFoundMessage(SearchButtons* b) {
  if (!b) return;
  b->message = "\"" + std::string(getEditListText(b->field)) + "\" nicht gefunden";
}

// Bit 2 of flags searches forward, otherwise backward. The text enters the history even when
// nothing is found; mark and scroll then stay as they were.
int selectOLITableString(EditList* field, OLITable* view, int flags) {
  if (!field || !view || field->text.empty()) return 0;
  rememberEditListText(field);
  bool forward = (flags & 2) != 0;
  // Starting beside the marked row lets a repeated search move on: from mark 4 it begins at 5 or
  // 3. Without a mark it begins at the first or last row.
  int from = view->mark_row < 0 ? (forward ? 0 : static_cast<int>(view->body.size()) - 1)
                                : view->mark_row + (forward ? 1 : -1);
  int row = OLITableFindRow(view, field->text.c_str(), from, !forward);
  if (row < 0) return 0;
  view->mark_row = row;
  // Scroll the row into view: keep the current first row when the row is shown.
  int shown = OLITableBodyRowsShown(view);
  // A row out of view lands about mid-window: row 25 with 10 shown scrolls to 20.
  if (row < view->scroll[0] || row >= view->scroll[0] + shown) view->scroll[0] = std::max(0, row - shown / 2);
  return 1;
}

InfoText* newEmptyInfoText() { return new (std::nothrow) InfoText(); }
void deleteInfoText(InfoText* box) { delete box; }

void truncateInfoTextRows(InfoText* box, int n) {
  if (!box) return;
  if (n < 0) n = 0;
  if (static_cast<int>(box->rows.size()) > n) box->rows.resize(n);
  box->scroll = std::min(box->scroll, n);
}

// Returns the row count after the call; at 100000 rows further ones are dropped and the count
// stands still.
int addInfoTextRow(InfoText* box, const char* text, int level) {
  if (!box) return 0;
  if (box->rows.size() < 100000) box->rows.push_back({text ? text : "", level});
  return static_cast<int>(box->rows.size());
}

// Splits at line feeds and strips one carriage return before each. Returns all rows in the box,
// not just the added ones.
int addInfoText(InfoText* box, const char* text, int level) {
  if (!box) return 0;
  std::string s = text ? text : "";
  size_t start = 0;
  for (;;) {
    size_t nl = s.find('\n', start);
    std::string row = s.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (nl == std::string::npos) {
      // A final line feed adds no empty row, while an empty text still gives one: "a\nb\n" makes
      // two rows, "" makes one.
      if (!row.empty() || start == 0) addInfoTextRow(box, row.c_str(), level);
      break;
    }
    addInfoTextRow(box, row.c_str(), level);
    start = nl + 1;
  }
  return static_cast<int>(box->rows.size());
}
