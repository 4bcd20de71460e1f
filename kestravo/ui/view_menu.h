// Menus of the visualiser: the main menu and its sub-menus, the menus of the
// table and line-graphics screens, the context menu of the graphic view and
// the result-set menu. A ViewMenu begins with the window library's menu
// header and keeps beside its rows a copy of each row's library entry, so
// that the library (Menue_Manager, the desktop's menu bar) reads the menu in
// place. Entries are enabled and disabled by command id in those copies
// only, so a reset always finds the row's own default again.
#pragma once

#include <cstdint>

#include "kestravo/ui/garrays.h"
#include "platform/window/menu.h"

namespace ui {

struct ViewMenu;

// A menu row: the library's entry (its `active` word is the row's default)
// with a command id (-1 none; ids may repeat) and its sub-menu again.
struct ViewMenuRow : MEN_TEXT_t {
  int32_t id;
  ViewMenu* ownSubMenu;

  // A cleared row.
  ViewMenuRow();
  // Fills the row and appends it to the menu.
  ViewMenuRow(ViewMenu& menu, const char* text, const char* extraText, int32_t id, ViewMenu* subMenu,
              MENUE_FCT callback, int active, void* execData);
  // Fills the row; a given sub-menu is marked as attached.
  void init(const char* text, const char* extraText, int32_t id, ViewMenu* subMenu, MENUE_FCT callback, int active,
            void* execData);
  // Empty texts, id 0, no sub-menu, no callback, disabled, no exec data.
  void clear();
};

// A menu. Its address is what the library is given; rows and texts belong to
// the builder; a sub-menu may hang in several menus.
struct ViewMenu : MENUE_t {
  ViewMenuRowArray rows;
  MenuTextArray texts;
  int32_t count = 0;

  // Constant-initialised when static, so rows that static initialisers of
  // other files add find the menu ready.
  constexpr ViewMenu() : MENUE_t{0, 0, 0, 0, 0, nullptr} {}
  ViewMenu(const ViewMenu&) = delete;
  ViewMenu& operator=(const ViewMenu&) = delete;

  // Empties the menu; the arrays keep their room and an attached menu stays
  // marked as a sub-menu.
  void clear();
  // Appends a row (both arrays grow by 10 entries when full).
  void addRow(ViewMenuRow* row);
  // Both arrays of exactly n entries, the header cleared, then the rows.
  void init(ViewMenuRow* const* rows, int32_t n, int32_t userValue);
  // Room for n more rows, then the rows.
  void append(ViewMenuRow* const* rows, int32_t n);

  // The shown state (1 enabled, 0 disabled, or back to the row's default)
  // of every entry with the id, with the ids, or of all entries. With
  // recurse (its low byte) the sub-menus are walked too, each before its
  // own entry.
  void enableCommand(int32_t id, int32_t recurse) { setCommand(id, Enable, recurse); }
  void disableCommand(int32_t id, int32_t recurse) { setCommand(id, Disable, recurse); }
  void resetCommand(int32_t id, int32_t recurse) { setCommand(id, Reset, recurse); }
  void enableCommands(const int32_t* ids, int32_t n, int32_t recurse) { setCommands(ids, n, Enable, recurse); }
  void disableCommands(const int32_t* ids, int32_t n, int32_t recurse) { setCommands(ids, n, Disable, recurse); }
  void resetCommands(const int32_t* ids, int32_t n, int32_t recurse) { setCommands(ids, n, Reset, recurse); }
  void enableAll(int32_t recurse) { setAll(Enable, recurse); }
  void disableAll(int32_t recurse) { setAll(Disable, recurse); }
  void resetAll(int32_t recurse) { setAll(Reset, recurse); }

  // The shown state of the first entry with the id in walk order; -1 when
  // there is none or the id is 0.
  int32_t commandState(int32_t id, int32_t recurse) const;
  // The first row with the id, searching the sub-menus always; null when none.
  ViewMenuRow* findCommand(int32_t id) const;

 private:
  enum Change { Enable, Disable, Reset };
  using Match = bool (*)(int32_t id, const void* key);
  void apply(Match match, const void* key, Change change, bool recurse);
  void setCommand(int32_t id, Change change, int32_t recurse);
  void setCommands(const int32_t* ids, int32_t n, Change change, int32_t recurse);
  void setAll(Change change, int32_t recurse);
  void reserve(int32_t n);
};

// Shows the menu as a pop-up at the mouse; the chosen entry's callback runs
// with MENUE_EXEC_DATA holding its exec data.
void showContextMenu(ViewMenu* menu);

}  // namespace ui
