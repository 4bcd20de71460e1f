/*
 * Keeps ordered lists of pointers to rows, tracks which row is current and turns the shown rows
 * into lines for a sheet's string list. Appending a row also widens the list's name widths, which
 * later fix the column layout of the display. The lookups work on row states, where 0 means
 * hidden, and translate between an index among all rows and a position among the shown ones.
 * fillStringList brings these together: it maps current to a shown position, fixes the widths,
 * then formats and adds row after row. Lists made by fromGroups and fromChildren own their rows
 * and end in destroy.
 */
#include "kestravo/ui/selection_list.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/geometric.h"
#include "kestravo/core/strings.h"
#include "platform/palette/colour.h"
#include "platform/window/sheet.h"

namespace ui {

namespace {

constexpr int32_t rowGrowth = 20;
// Display names and titles of objects are read into buffers of this size.
constexpr int32_t objectNameBuffer = 40;

int32_t textLength(const char* text) { return text ? int32_t(std::strlen(text)) : 0; }

// Copies at most width characters of text (null: none) to out; their number.
int32_t copyCut(char* out, const char* text, int32_t width) {
  const int32_t n = std::min(textLength(text), std::max(width, 0));
  if (n > 0) std::memcpy(out, text, size_t(n));
  return n;
}

}  // namespace

// One row object that any number of lists may point to, so a state set through one list holds in
// all of them. It must not go into a list that owns its rows, because destroy would delete it.
ViewSelectionListRow noneSelectionRow("<kein>", "<keine Darstellung>", COMP_NONE, 1, nullptr, nullptr);

bool ViewSelectionListRow::isSeparator() const { return shortName == STRING_LIST_SEPARATOR; }

const char* packedText(const char* texts, int32_t n) {
  if (!texts || n < 0) return nullptr;
  const char* text = texts;
  // Each pass skips one text and its NUL, and the empty text at the end stops the loop, so a large
  // n cannot run past it. With "kN\0x\0z\0\0", n = 1 gives "x" and n = 3 gives null.
  for (; n > 0 && *text; --n) text += std::strlen(text) + 1;
  return *text ? text : nullptr;
}

const char* ViewSelectionListRow::followingText(int32_t n) const { return packedText(followingTexts, n); }

// ---- Construction and growth -------------------------------------------------------

ViewSelectionList ViewSelectionList::fromRows(const char* name, const char* helpKey, int32_t lines, int32_t x,
                                              int32_t y, ViewSelectionListRow* const* rows, int32_t n) {
  // The list can be neither copied nor moved; this return works because the unnamed result is
  // built directly in the caller's object.
  return ViewSelectionList(name, helpKey, lines, x, y, rows, n);
}

ViewSelectionList::ViewSelectionList(const char* name, const char* helpKey, int32_t lines, int32_t x, int32_t y,
                                     ViewSelectionListRow* const* rows, int32_t n)
    : ViewSelectionList(name, helpKey, lines, x, y) {
  appendRows(rows, n);
}

ViewSelectionList::ViewSelectionList(const char* name, const char* helpKey, int32_t lines, int32_t x, int32_t y,
                                     const ViewSelectionList& other)
    : ViewSelectionList(name, helpKey, lines, x, y) {
  appendList(other);
}

void ViewSelectionList::widen(const ViewSelectionListRow* r) {
  shortWidth = std::max(shortWidth, textLength(r->shortName));
  longWidth = std::max(longWidth, textLength(r->longName));
}

void ViewSelectionList::reserve(int32_t n) {
  // rows.count() is the number of slots and count the number of slots in use, so the array grows
  // only when the slots run short.
  if (rows.count() < n) rows.resize(n);
}

// The assignment replaces the whole row, so followingTexts becomes null and has to be set after
// this call.
void ViewSelectionList::addRow(ViewSelectionListRow* row, const char* shortName, const char* longName, int32_t code,
                               int32_t state, SelectionLinkHook hook, void* link) {
  *row = ViewSelectionListRow(shortName, longName, code, state, hook, link);
  appendRow(row);
}

void ViewSelectionList::appendRow(ViewSelectionListRow* row) {
  appendGrowing(rows, count, row, rowGrowth);
  widen(row);
}

void ViewSelectionList::appendRows(ViewSelectionListRow* const* added, int32_t n) {
  if (!added || n <= 0) return;
  reserve(count + n);
  for (int32_t i = 0; i < n; ++i) {
    *rows.at(count++) = added[i];
    widen(added[i]);
  }
}

// Only the pointers are copied: both lists then share the rows, a state changed through one shows
// in the other, and the rows must outlive both. other has to be a different list, because the loop
// runs up to other.count while count grows.
void ViewSelectionList::appendList(const ViewSelectionList& other) {
  if (other.count > 0) {
    reserve(count + other.count);
    for (int32_t i = 0; i < other.count; ++i) *rows.at(count++) = *other.rows.at(i);
  }
  shortWidth = std::max(shortWidth, other.shortWidth);
  longWidth = std::max(longWidth, other.longWidth);
}

ViewSelectionListRow* rowFromGroup(geometry::Geometric* object, const toolkit::ClassDesc* cls) {
  // The type is checked before anything is allocated, so a refused object leaves nothing to free.
  if (!object || !object->isKindOf(cls ? *cls : geometry::Geometric::desc)) return nullptr;
  char buffer[objectNameBuffer];
  auto* row = new ViewSelectionListRow;
  object->displayName(buffer, objectNameBuffer);
  // The names are copied because buffer is local and is used again for the title. The code stays
  // COMP_NONE, which keeps link from being taken for a sub-list.
  row->shortName = kestravo::copyString(buffer);
  object->displayTitle(buffer, objectNameBuffer);
  row->longName = kestravo::copyString(buffer);
  row->state = 1;
  row->link = object;
  return row;
}

ViewSelectionList* ViewSelectionList::fromGroups(const char* name, const char* helpKey, int32_t lines, int32_t x,
                                                 int32_t y, geometry::Geometric* const* groups, int32_t n) {
  // Null is returned only for missing input; if every object is skipped, the result is an empty
  // list that still needs destroy.
  if (!groups || n < 1) return nullptr;
  auto* list = new ViewSelectionList(name, helpKey, lines, x, y);
  list->ownsRows_ = true;
  for (int32_t i = 0; i < n; ++i)
    if (ViewSelectionListRow* row = rowFromGroup(groups[i], nullptr)) list->appendRow(row);
  return list;
}

ViewSelectionList* ViewSelectionList::fromChildren(const char* name, const char* helpKey, int32_t lines, int32_t x,
                                                   int32_t y, geometry::GeoGroup* group, SelectionRowMaker rowMaker,
                                                   void* data) {
  if (!rowMaker) return nullptr;
  auto* list = new ViewSelectionList(name, helpKey, lines, x, y);
  // From here on destroy frees the rows, so rowMaker must return rows made with new whose two
  // names come from copyString, as rowFromGroup does. A null group gives an empty list.
  list->ownsRows_ = true;
  for (int32_t i = 0; group && i < group->count(); ++i)
    if (ViewSelectionListRow* row = rowMaker(group->at(i), data)) list->appendRow(row);
  return list;
}

void ViewSelectionList::destroy(ViewSelectionList* list) {
  if (!list || !list->ownsRows_) return;
  for (int32_t i = 0; i < list->count; ++i) {
    ViewSelectionListRow* row = *list->rows.at(i);
    // The name fields are const because other rows point to literals; in an owning list they are
    // copies. followingTexts and link are not freed here.
    kestravo::freeCopiedString(const_cast<char*>(row->shortName));
    kestravo::freeCopiedString(const_cast<char*>(row->longName));
    delete row;
  }
  delete list;
}

// ---- Current row and states ----------------------------------------------------------

int32_t ViewSelectionList::select(int32_t index) {
  const int32_t previous = current;
  if (index > count - 1)
    index = count - 1;
  else if (index < 0)
    index = 0;
  // The step limit ends the search when all rows are hidden; index is then back where it started.
  // With states 1, 1, 0 and index 2 the search wraps to row 0. In an empty list the loop does not
  // run and row(current) stays null.
  for (int32_t step = 0; step < count && row(index)->state == 0; ++step) index = (index + 1) % count;
  current = index;
  return previous;
}

ViewSelectionListRow* ViewSelectionList::currentRow() const {
  ViewSelectionListRow* r = row(current);
  // Follows links over several levels and ends at null if a sub-list's current lies outside its
  // rows. A link row without a sub-list is returned itself. Links must not form a circle, or the
  // loop would not end.
  while (r && r->isLink() && r->subList()) {
    const ViewSelectionList* sub = r->subList();
    r = sub->row(sub->current);
  }
  return r;
}

int32_t ViewSelectionList::currentCode() const {
  const ViewSelectionListRow* r = row(current);
  return r ? r->code : COMP_NONE;
}

int32_t ViewSelectionList::setRowState(int32_t index, int32_t state) {
  ViewSelectionListRow* r = row(index);
  if (!r) return 0;
  const int32_t previous = r->state;
  r->state = state;
  // select keeps current if its row is still shown and moves on only if that row is the one just
  // hidden.
  if (previous != 0 && state == 0) select(current);
  return previous;
}

bool ViewSelectionList::selectCode(int32_t code) {
  for (int32_t i = 0; i < count; ++i) {
    const ViewSelectionListRow* r = row(i);
    if (r->state != 0 && r->code == code) {
      current = i;
      return true;
    }
  }
  // An index of count makes row(current) null, so currentCode then answers COMP_NONE.
  current = count;
  return false;
}

int32_t ViewSelectionList::shownCount() const {
  int32_t n = 0;
  for (int32_t i = 0; i < count; ++i) n += row(i)->state != 0;
  return n;
}

int32_t ViewSelectionList::rowOfShown(int32_t n) const {
  for (int32_t i = 0; i < count; ++i)
    if (row(i)->state != 0 && n-- == 0) return i;
  return 0;
}

// A hidden row yields the position of the shown row before it, or 0 if there is none: with states
// 1, 0, 1, index 1 gives 0 and index 2 gives 1. currentShownPosition looks forward instead.
int32_t ViewSelectionList::shownIndexOf(int32_t index) const {
  index = std::clamp(index, 0, std::max(count - 1, 0));
  int32_t shown = 0;
  for (int32_t i = 0; i <= index && i < count; ++i) shown += row(i)->state != 0;
  return std::max(shown - 1, 0);
}

// Unlike setRowState, the bulk setters and updateStates leave current alone, so it may end up on a
// hidden row; currentShownPosition allows for that.
void ViewSelectionList::setCodeState(int32_t code, int32_t state) {
  for (int32_t i = 0; i < count; ++i)
    if (row(i)->code == code) row(i)->state = state;
}

void ViewSelectionList::setCodesState(const int32_t* codes, int32_t n, int32_t state) {
  if (!codes || n <= 0) return;
  for (int32_t i = 0; i < count; ++i)
    if (std::find(codes, codes + n, row(i)->code) != codes + n) row(i)->state = state;
}

void ViewSelectionList::setAllStates(int32_t state) {
  for (int32_t i = 0; i < count; ++i) row(i)->state = state;
}

bool ViewSelectionList::updateStates(SelectionStatePredicate predicate, geometry::Geometric* group) {
  if (!predicate || count <= 0) return false;
  bool changed = false;
  for (int32_t i = 0; i < count; ++i) {
    ViewSelectionListRow* r = row(i);
    const int32_t state = predicate(r, group);
    // The comparison has to come before the assignment, which overwrites the old state.
    changed |= state != r->state;
    r->state = state;
  }
  return changed;
}

// ---- Display -----------------------------------------------------------------------------

SelectionWidths selectionWidths(int32_t shortWidth, int32_t longWidth, int32_t flags) {
  constexpr int32_t both = SELECTION_SHORT_NAMES | SELECTION_LONG_NAMES;
  SelectionWidths w{std::clamp(shortWidth, 1, 20), std::clamp(longWidth, 0, 50), 0, flags};
  if (!(flags & both)) w.flags |= SELECTION_SHORT_NAMES;
  // The 3 extra columns are a blank, the byte 0x10 and another blank between the names, so widths
  // 4 and 10 make a line of 17. formatSelectionRow relies on the same 3.
  if ((w.flags & both) == both)
    w.lineWidth = w.shortWidth + w.longWidth + 3;
  else
    w.lineWidth = (w.flags & SELECTION_SHORT_NAMES) ? w.shortWidth : w.longWidth;
  return w;
}

SelectionWidths ViewSelectionList::displayWidths(int32_t flags) const {
  return selectionWidths(shortWidth, longWidth, flags);
}

int32_t formatSelectionRow(const ViewSelectionListRow* row, int32_t flags, char* buffer, int32_t shortWidth,
                           int32_t longWidth) {
  const bool shortNames = (flags & SELECTION_SHORT_NAMES) || !(flags & SELECTION_LONG_NAMES);
  const bool longNames = flags & SELECTION_LONG_NAMES;
  int32_t n = 0;
  if (shortNames && longNames) {
    n = copyCut(buffer, row->shortName, shortWidth);
    // Pads from the end of the short name to the start of the long one. With "Ux" and shortWidth
    // 4, columns 2 to 6 are filled, 0x10 then replaces column 5 and the long name starts at column
    // 7.
    std::memset(buffer + n, ' ', size_t(shortWidth + 3 - n));
    buffer[shortWidth + 1] = '\x10';
    n = shortWidth + 3;
    n += copyCut(buffer + n, row->longName, longWidth);
  } else if (longNames) {
    n = copyCut(buffer, row->longName, longWidth);
  } else {
    n = copyCut(buffer, row->shortName, shortWidth);
  }
  buffer[n] = '\0';
  return n;
}

int32_t ViewSelectionList::currentShownPosition() const {
  // An index outside the rows is pulled to the nearest end. While the row at target is hidden,
  // target moves on with i: states 1, 0, 1 and current 1 end at row 2, position 1.
  int32_t target = std::clamp(current, 0, std::max(count - 1, 0));
  int32_t shown = 0, position = -1;
  for (int32_t i = 0; i < count; ++i) {
    const bool isShown = row(i)->state != 0;
    if (position < 0 && i == target) {
      if (isShown)
        position = shown;
      else
        ++target;
    }
    shown += isShown;
  }
  if (shown == 0) return -1;
  return position < 0 || position >= shown ? 0 : position;
}

SelectionTexts ViewSelectionList::fillStringList(int stringList, int* shownIndex, int32_t flags,
                                                 int32_t roomLines) const {
  const int32_t position = currentShownPosition();
  if (position < 0) {
    *shownIndex = 0;
    Truncate_Stringlist_of_PS(stringList, 0, 0);
    return nullptr;
  }
  *shownIndex = position;
  const int32_t shown = shownCount();
  const SelectionWidths w = displayWidths(flags);
  // Each shown row has room for its line and the NUL. The lines stay apart instead of sharing one
  // buffer because the string list goes on using them after this call.
  SelectionTexts texts(new (std::nothrow) char[size_t(w.lineWidth + 2) * size_t(shown)]);
  if (!texts) return nullptr;
  Truncate_Stringlist_of_PS(stringList, 0, roomLines > 0 ? roomLines : std::min(shown, std::clamp(lines, 5, 20)));
  char* line = texts.get();
  for (int32_t i = 0; i < count; ++i) {
    const ViewSelectionListRow* r = row(i);
    if (r->state == 0) continue;
    if (r->isSeparator()) {
      // The constant itself is passed, not a formatted copy, since a separator is known by its
      // pointer. It uses none of the space in texts.
      Fill_Stringlist_of_PS(stringList, BLACK_CI, STRING_LIST_SEPARATOR);
      continue;
    }
    formatSelectionRow(r, w.flags, line, w.shortWidth, w.longWidth);
    Fill_Stringlist_of_PS(stringList, r->state == 1 ? BLACK_CI : BUTTON_CI, line);
    line += w.lineWidth + 1;
  }
  return texts;
}

}  // namespace ui
