// Selection lists: named, ordered lists of choosable rows. They hold the
// result-component catalogue (one list per display kind and result category)
// and every other one-of-many choice of the visualiser (result sets, stored
// print views, picked objects).
//
// A row carries a short and a long name, a state (0 hidden, 1 shown and
// active, anything else shown but inactive), a component code and two words
// of owner data. A row whose code is COMP_SUBLIST links another list: the
// current row of the linking list is then the linked list's current row.
//
// A list points to its rows and owns only the array of row pointers; the
// lists made from objects (fromGroups, fromChildren) also own their rows and
// the rows' texts and are freed whole by destroy.
#pragma once

#include <cstdint>
#include <memory>

#include "kestravo/ui/garrays.h"

namespace toolkit {
struct ClassDesc;
}
namespace geometry {
class Geometric;
class GeoGroup;
}  // namespace geometry

namespace ui {

struct ViewSelectionList;
struct ViewSelectionListRow;

// Component codes of rows without a quantity.
enum : int32_t {
  COMP_NONE = -1,     // no component ("<keine Darstellung>")
  COMP_SUBLIST = -2,  // the row links the list in its link word
};

// Display flags of string lists and choice sheets.
enum : int32_t {
  SELECTION_POPUP = 0x0001,        // chooseComponentSheet: the compact list at the mouse
  SELECTION_SHORT_NAMES = 0x1000,  // show short names
  SELECTION_LONG_NAMES = 0x2000,   // show long names (neither bit: short names)
};

// Called with a link row and its sub-list right before the sub-list is offered.
using SelectionLinkHook = void (*)(ViewSelectionListRow* row, ViewSelectionList* subList);
// The new state of a row for a group (updateStates).
using SelectionStatePredicate = int32_t (*)(const ViewSelectionListRow* row, geometry::Geometric* group);
// A new row for a member of a group, null to skip it (fromChildren).
using SelectionRowMaker = ViewSelectionListRow* (*)(geometry::Geometric* member, void* data);

struct ViewSelectionListRow {
  // The short name's pointer equal to STRING_LIST_SEPARATOR (the very
  // pointer, not an equal text) makes the row a separator line.
  const char* shortName = nullptr;
  const char* longName = nullptr;
  int32_t state = 0;
  int32_t code = COMP_NONE;
  SelectionLinkHook hook = nullptr;  // link rows only
  void* link = nullptr;              // link rows: the sub-list; else the owner's data
  // The texts that follow the short name: the unit and, for vector
  // components, the names of the parts, one after the other, each ended by
  // a NUL, the whole ended by an empty text ("kN\0x\0z\0\0"); null: none.
  const char* followingTexts = nullptr;

  ViewSelectionListRow() = default;
  ViewSelectionListRow(const char* shortName, const char* longName, int32_t code, int32_t state,
                       SelectionLinkHook hook, void* link)
      : shortName(shortName), longName(longName), state(state), code(code), hook(hook), link(link) {}

  bool isSeparator() const;
  bool isLink() const { return code == COMP_SUBLIST; }
  // The linked list of a link row (null for other rows).
  ViewSelectionList* subList() const { return isLink() ? static_cast<ViewSelectionList*>(link) : nullptr; }
  // Text n (from 0) of followingTexts; null when the row has fewer.
  const char* followingText(int32_t n) const;
};

// Text n (from 0) of texts packed as followingTexts are; null when there
// are fewer (or no texts).
const char* packedText(const char* texts, int32_t n);

// The static "none" row: "<kein>", "<keine Darstellung>", state 1, COMP_NONE.
extern ViewSelectionListRow noneSelectionRow;

// The widths of one display: short names cut to shortWidth (1..20), long
// names to longWidth (0..50), and the characters of a whole line.
struct SelectionWidths {
  int32_t shortWidth;
  int32_t longWidth;
  int32_t lineWidth;
  int32_t flags;  // the name bits the lines show (the short bit when neither was asked for)
};

// The texts of a filled string list, kept by the caller while the list shows
// them.
using SelectionTexts = std::unique_ptr<char[]>;

struct ViewSelectionList {
  const char* name = nullptr;     // title of the list and of its choice sheet
  const char* helpKey = nullptr;  // help key of the sheet's help button
  int32_t shortWidth = 0;         // longest short name added so far (never decreases)
  int32_t longWidth = 0;          // longest long name added so far
  int32_t lines = 0;              // lines wanted on screen (every display clamps to 5..20)
  int32_t current = 0;            // may lie outside the rows: no current row
  int32_t x = 0, y = 0;           // top left corner of the choice sheet
  ViewSelectionListRowArray rows;
  int32_t count = 0;

  // An empty list: widths 0, current 0, no array. Constant-initialised when
  // static, so that static initialisers of other files find it ready.
  constexpr ViewSelectionList() = default;
  constexpr ViewSelectionList(const char* name, const char* helpKey, int32_t lines, int32_t x, int32_t y)
      : name(name), helpKey(helpKey), lines(lines), x(x), y(y) {}
  // The n given rows in an array of exactly n slots; widths from their
  // names. The constructor with the rows builds the same list in place.
  ViewSelectionList(const char* name, const char* helpKey, int32_t lines, int32_t x, int32_t y,
                    ViewSelectionListRow* const* rows, int32_t n);
  static ViewSelectionList fromRows(const char* name, const char* helpKey, int32_t lines, int32_t x, int32_t y,
                                    ViewSelectionListRow* const* rows, int32_t n);
  // The other list's rows at this moment (later additions are not shared)
  // and its widths (copyFrom).
  ViewSelectionList(const char* name, const char* helpKey, int32_t lines, int32_t x, int32_t y,
                    const ViewSelectionList& other);
  // A list owning one row per Geometric of the array (nulls and other
  // objects skipped); null for no array or n < 1.
  static ViewSelectionList* fromGroups(const char* name, const char* helpKey, int32_t lines, int32_t x, int32_t y,
                                       geometry::Geometric* const* groups, int32_t n);
  // A list owning the rows rowMaker makes for the group's members in order;
  // null without rowMaker.
  static ViewSelectionList* fromChildren(const char* name, const char* helpKey, int32_t lines, int32_t x, int32_t y,
                                         geometry::GeoGroup* group, SelectionRowMaker rowMaker, void* data);
  // Frees a list made by fromGroups or fromChildren with its rows and their
  // texts; other lists and null are left alone.
  static void destroy(ViewSelectionList* list);

  ViewSelectionList(const ViewSelectionList&) = delete;
  ViewSelectionList& operator=(const ViewSelectionList&) = delete;

  // Growth: one row at a time by 20 slots, several rows to exactly the room
  // they need. The widths follow the added names.
  void addRow(ViewSelectionListRow* row, const char* shortName, const char* longName, int32_t code, int32_t state,
              SelectionLinkHook hook, void* link);
  void appendRow(ViewSelectionListRow* row);
  void appendRows(ViewSelectionListRow* const* rows, int32_t n);
  // The other list's rows; the widths become the larger of both lists'.
  void appendList(const ViewSelectionList& other);

  ViewSelectionListRow* row(int32_t i) const { return i >= 0 && i < count ? *rows.at(i) : nullptr; }

  // Makes the row at index current (clamped to the rows, then stepping on
  // past hidden rows, wrapping, at most count steps); the previous current.
  int32_t select(int32_t index);
  int32_t currentIndex() const { return current; }
  // The current row, following link rows into their sub-lists; null when an
  // index is out of range.
  ViewSelectionListRow* currentRow() const;
  // The code of row current (no link following), COMP_NONE out of range.
  int32_t currentCode() const;
  // The row's previous state (0 out of range). Hiding a shown row selects
  // the current index again.
  int32_t setRowState(int32_t index, int32_t state);
  // The first shown row with the code becomes current; without one current
  // becomes count (no current row) and the answer is false.
  bool selectCode(int32_t code);
  int32_t shownCount() const;
  // Row index of the n-th shown row (from 0); 0 when there is none.
  int32_t rowOfShown(int32_t n) const;
  // Position of the row (index clamped to the rows) among the shown rows.
  int32_t shownIndexOf(int32_t index) const;
  void showCode(int32_t code) { setCodeState(code, 1); }
  void greyCode(int32_t code) { setCodeState(code, -1); }
  void showCodes(const int32_t* codes, int32_t n) { setCodesState(codes, n, 1); }
  void greyCodes(const int32_t* codes, int32_t n) { setCodesState(codes, n, -1); }
  void showAll() { setAllStates(1); }
  void greyAll() { setAllStates(-1); }
  // Every row's state := predicate(row, group); true when any changed.
  bool updateStates(SelectionStatePredicate predicate, geometry::Geometric* group);

  // The widths of a display with the flags' name bits.
  SelectionWidths displayWidths(int32_t flags) const;
  // Fills the string list of a sheet with the shown rows (active rows black,
  // inactive ones in the button colour) and maps current to its position
  // among them in *shownIndex. Null (the list emptied) without shown rows,
  // null (the list untouched) when the texts cannot be allocated. The list
  // shows as many rows as it holds, at least 5 and at most the list's line
  // count (and 20); with a room of rows it keeps that room instead, and
  // never reaches beyond it meanwhile.
  SelectionTexts fillStringList(int stringList, int* shownIndex, int32_t flags, int32_t roomLines = 0) const;
  // Position of current among the shown rows: a hidden current row gives the
  // next shown one, none after it gives 0. -1 when no row is shown.
  int32_t currentShownPosition() const;

 private:
  void widen(const ViewSelectionListRow* r);
  void reserve(int32_t n);
  void setCodeState(int32_t code, int32_t state);
  void setCodesState(const int32_t* codes, int32_t n, int32_t state);
  void setAllStates(int32_t state);

  bool ownsRows_ = false;
};

// A new row for an object of the class (null: Geometric), null for other
// objects: its display name and title (at most 39 characters each) copied,
// state 1, COMP_NONE, the object as link. Freed by the owning list.
ViewSelectionListRow* rowFromGroup(geometry::Geometric* object, const toolkit::ClassDesc* cls);

// The widths of a display with the given name bits from the list's widths.
SelectionWidths selectionWidths(int32_t shortWidth, int32_t longWidth, int32_t flags);
// Writes the line of a row into buffer (at least the line width + 1 bytes):
// the names cut to their widths, with both names the short one padded to
// S + 3 columns with the byte 0x10 at column S + 1. Returns its length.
int32_t formatSelectionRow(const ViewSelectionListRow* row, int32_t flags, char* buffer, int32_t shortWidth,
                           int32_t longWidth);

}  // namespace ui
