/*
 * Builds menus that the window library reads in place, and switches their entries by command id. A
 * menu keeps row pointers in one array and a copy of each row's library entry at the same index of
 * another; appending a row fills both and points the header at the copies. The state changes
 * differ only in the match function they hand to one shared walk, which writes the copies and
 * leaves the rows alone. Walks that recurse follow the rows' own sub-menu pointers, so sub-menus
 * must not form a cycle.
 */
#include "kestravo/ui/view_menu.h"

#include <algorithm>
#include <cstring>

namespace ui {

namespace {

constexpr int32_t rowGrowth = 10;

bool sameId(int32_t id, const void* key) { return id == *static_cast<const int32_t*>(key); }
bool anyId(int32_t, const void*) { return true; }

struct IdSet {
  const int32_t* ids;
  int32_t n;
};
bool inIds(int32_t id, const void* key) {
  const auto* set = static_cast<const IdSet*>(key);
  return std::find(set->ids, set->ids + set->n, id) != set->ids + set->n;
}

// Only the low byte decides: 0x100 does not recurse, 0x101 does.
bool recursing(int32_t recurse) { return (recurse & 0xff) != 0; }

}  // namespace

// ---- Rows ---------------------------------------------------------------------------------

ViewMenuRow::ViewMenuRow() { clear(); }

ViewMenuRow::ViewMenuRow(ViewMenu& menu, const char* text, const char* extraText, int32_t id, ViewMenu* subMenu,
                         MENUE_FCT callback, int active, void* execData) {
  init(text, extraText, id, subMenu, callback, active, execData);
  menu.addRow(this);
}

void ViewMenuRow::init(const char* text, const char* extraText, int32_t id, ViewMenu* subMenu, MENUE_FCT callback,
                       int active, void* execData) {
  this->text = text;
  this->active = active;
  this->subMenu = subMenu;
  this->extraText = extraText;
  this->execData = execData;
  this->callback = callback;
  this->id = id;
  ownSubMenu = subMenu;
  if (subMenu) subMenu->isSubMenu = 1;
}

void ViewMenuRow::clear() { init("", "", 0, nullptr, nullptr, 0, nullptr); }

// ---- Building -----------------------------------------------------------------------------

void ViewMenu::clear() {
  entryCount = 0;
  maxTextLength = 0;
  hasSubMenus = 0;
  userValue = 0;
  entries = nullptr;
  count = 0;
}

void ViewMenu::reserve(int32_t n) {
  if (rows.count() < n) rows.resize(n);
  if (texts.count() < n) texts.resize(n);
}

void ViewMenu::addRow(ViewMenuRow* row) {
  // With 10 rows in 10 slots this makes room for 20. The row is read without a null test, so it
  // must exist, and it must outlive the menu because rows keeps only its address.
  if (count >= rows.count()) reserve(count + rowGrowth);
  *rows.at(count) = row;
  *texts.at(count) = *static_cast<const MEN_TEXT_t*>(row);
  if (row->text) maxTextLength = std::max(maxTextLength, int(std::strlen(row->text)));
  ++count;
  ++entryCount;
  if (row->subMenu) {
    hasSubMenus = 1;
    row->subMenu->isSubMenu = 1;
  }
  // Set after each append, because reserve may have resized the array that entries points into.
  entries = texts.items();
}

void ViewMenu::init(ViewMenuRow* const* added, int32_t n, int32_t value) {
  rows.resize(std::max(n, 0));
  texts.resize(std::max(n, 0));
  // Zeroes count, so append starts at slot 0 and finds the n slots just made. It also zeroes
  // userValue, which is why the value is stored afterwards.
  clear();
  userValue = value;
  append(added, n);
}

void ViewMenu::append(ViewMenuRow* const* added, int32_t n) {
  if (!added || n <= 0) return;
  reserve(count + n);
  for (int32_t i = 0; i < n; ++i) addRow(added[i]);
}

// ---- Entry states -------------------------------------------------------------------------

void ViewMenu::apply(Match match, const void* key, Change change, bool recurse) {
  for (int32_t i = 0; i < count; ++i) {
    const ViewMenuRow* row = *rows.at(i);
    if (recurse && row->ownSubMenu) row->ownSubMenu->apply(match, key, change, recurse);
    if (match(row->id, key)) texts.at(i)->active = change == Enable ? 1 : change == Disable ? 0 : row->active;
  }
}

void ViewMenu::setCommand(int32_t id, Change change, int32_t recurse) { apply(sameId, &id, change, recursing(recurse)); }

void ViewMenu::setCommands(const int32_t* ids, int32_t n, Change change, int32_t recurse) {
  if (!ids || n <= 0) return;
  const IdSet set{ids, n};
  apply(inIds, &set, change, recursing(recurse));
}

void ViewMenu::setAll(Change change, int32_t recurse) { apply(anyId, nullptr, change, recursing(recurse)); }

int32_t ViewMenu::commandState(int32_t id, int32_t recurse) const {
  if (id == 0) return -1;
  for (int32_t i = 0; i < count; ++i) {
    const ViewMenuRow* row = *rows.at(i);
    if (recursing(recurse) && row->ownSubMenu) {
      const int32_t state = row->ownSubMenu->commandState(id, recurse);
      // A disabled entry (0) ends the search just as an enabled one does; only -1 lets it go on.
      if (state >= 0) return state;
    }
    if (row->id == id) return texts.at(i)->active;
  }
  return -1;
}

ViewMenuRow* ViewMenu::findCommand(int32_t id) const {
  for (int32_t i = 0; i < count; ++i) {
    ViewMenuRow* row = *rows.at(i);
    if (row->ownSubMenu)
      if (ViewMenuRow* found = row->ownSubMenu->findCommand(id)) return found;
    // Tested after the sub-menu, so with a repeated id a row inside the sub-menu wins over the row
    // that opens it.
    if (row->id == id) return row;
  }
  return nullptr;
}

void showContextMenu(ViewMenu* menu) {
  if (menu) Menue_Manager(menu);
}

}  // namespace ui
