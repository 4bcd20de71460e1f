// Menus: building, the entry copies the window library reads, enabling by
// command id with and without the sub-menus, and a context menu chosen by
// the headless script.
#include "kestravo/ui/view_menu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/headless_screen.h"

namespace kestravo {
namespace {

// Static menus are ready before any dynamic initialisation.
constinit ViewMenu staticMenu;

// A main menu with a "Darstellung" sub-menu; the id 200 is in both, the id
// 103 twice in the sub-menu.
struct Menus {
  ViewMenu main, display;
  ViewMenuRow properties{main, "Eigenschaften", nullptr, 200, nullptr, nullptr, 1, nullptr};
  ViewMenuRow displayRow{main, "Darstellung", nullptr, 300, &display, nullptr, 1, nullptr};
  ViewMenuRow help{main, "Hilfe", nullptr, 104, nullptr, nullptr, 0, nullptr};
  ViewMenuRow deformations{display, "Deformationen", nullptr, 200, nullptr, nullptr, 1, nullptr};
  ViewMenuRow printer{display, "auf Drucker", nullptr, 103, nullptr, nullptr, 1, nullptr};
  ViewMenuRow viewer{display, "auf Viewer", nullptr, 103, nullptr, nullptr, 0, nullptr};
};

// The shown states of the menu's entries, as the library reads them.
std::vector<int> shown(const ViewMenu& m) {
  std::vector<int> out;
  for (int i = 0; i < m.entryCount; ++i) out.push_back(m.entries[i].active);
  return out;
}

TEST(ViewMenu, RowsAreCopiedIntoTheLibrarysEntries) {
  Menus m;
  EXPECT_EQ(m.main.entryCount, 3);
  EXPECT_EQ(m.main.count, 3);
  EXPECT_EQ(m.main.maxTextLength, int(std::strlen("Eigenschaften")));
  EXPECT_EQ(m.main.hasSubMenus, 1);
  EXPECT_EQ(m.main.isSubMenu, 0);
  EXPECT_EQ(m.display.isSubMenu, 1);
  EXPECT_EQ(m.display.hasSubMenus, 0);
  EXPECT_EQ(m.main.entries[1].subMenu, static_cast<MENUE_t*>(&m.display));
  EXPECT_STREQ(m.main.entries[1].text, "Darstellung");
  EXPECT_EQ(m.displayRow.ownSubMenu, &m.display);
  EXPECT_EQ(shown(m.main), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(m.main.findCommand(103), &m.printer);  // found in the sub-menu
  EXPECT_EQ(m.main.findCommand(999), nullptr);

  ViewMenuRow cleared;
  EXPECT_STREQ(cleared.text, "");
  EXPECT_STREQ(cleared.extraText, "");
  EXPECT_EQ(cleared.id, 0);
  EXPECT_EQ(cleared.subMenu, nullptr);
  EXPECT_EQ(cleared.active, 0);
}

TEST(ViewMenu, EnablingByIdWithAndWithoutTheSubMenus) {
  struct Case {
    const char* what;
    void (*change)(Menus&);
    std::vector<int> main, display;
  } cases[] = {
      {"disable 200 here only", [](Menus& m) { m.main.disableCommand(200, 0); }, {0, 1, 0}, {1, 1, 0}},
      {"disable 200 with sub-menus", [](Menus& m) { m.main.disableCommand(200, 1); }, {0, 1, 0}, {0, 1, 0}},
      {"only the low byte of recurse", [](Menus& m) { m.main.disableCommand(200, 0x100); }, {0, 1, 0}, {1, 1, 0}},
      {"enable both 103", [](Menus& m) { m.main.enableCommand(103, 1); }, {1, 1, 0}, {1, 1, 1}},
      {"enable 104 and 103 here", [](Menus& m) {
         const int32_t ids[] = {104, 103};
         m.main.enableCommands(ids, 2, 0);
       }, {1, 1, 1}, {1, 1, 0}},
      {"no ids", [](Menus& m) { m.main.disableCommands(nullptr, 2, 1); }, {1, 1, 0}, {1, 1, 0}},
      {"disable all, reset 103", [](Menus& m) {
         m.main.disableAll(1);
         m.main.resetCommand(103, 1);
       }, {0, 0, 0}, {0, 1, 0}},
      {"enable all, reset all", [](Menus& m) {
         m.main.enableAll(1);
         m.main.resetAll(1);
       }, {1, 1, 0}, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    Menus m;
    c.change(m);
    EXPECT_EQ(shown(m.main), c.main) << c.what;
    EXPECT_EQ(shown(m.display), c.display) << c.what;
    EXPECT_EQ(m.viewer.active, 0) << c.what;  // the rows keep their defaults
  }
}

TEST(ViewMenu, CommandStateSearchesInWalkOrder) {
  Menus m;
  m.main.disableCommand(200, 1);
  m.main.enableCommand(200, 0);
  EXPECT_EQ(m.main.commandState(200, 1), 1);   // the first entry comes before the sub-menu's
  EXPECT_EQ(m.main.commandState(103, 0), -1);  // not in the main menu itself
  EXPECT_EQ(m.main.commandState(103, 1), 1);   // the first of the two
  EXPECT_EQ(m.main.commandState(0, 1), -1);    // id 0: no search
  ViewMenuRow zero(m.main, "Null", nullptr, 0, nullptr, nullptr, 1, nullptr);
  EXPECT_EQ(m.main.commandState(0, 1), -1);
  // An entry opening a sub-menu with its own id: the sub-menu is looked at
  // first when recursing.
  ViewMenu bar;
  ViewMenuRow withSub(bar, "Darstellung", nullptr, 200, &m.display, nullptr, 1, nullptr);
  EXPECT_EQ(bar.commandState(200, 1), 0);
  EXPECT_EQ(bar.commandState(200, 0), 1);
  EXPECT_EQ(bar.findCommand(200), &m.deformations);
}

TEST(ViewMenu, ClearKeepsRoomAndTheSubMenuMark) {
  Menus m;
  m.display.clear();
  EXPECT_EQ(m.display.entryCount, 0);
  EXPECT_EQ(m.display.count, 0);
  EXPECT_EQ(m.display.entries, nullptr);
  EXPECT_EQ(m.display.isSubMenu, 1);
  EXPECT_EQ(m.display.rows.count(), 10);
  EXPECT_EQ(m.main.commandState(103, 1), -1);  // the parent sees an empty sub-menu

  std::vector<ViewMenuRow> rows(11);
  ViewMenu grown;
  for (int i = 0; i < 11; ++i) {
    rows[size_t(i)].init("Zeile", nullptr, i + 1, nullptr, nullptr, 1, nullptr);
    grown.addRow(&rows[size_t(i)]);
    EXPECT_EQ(grown.rows.count(), i < 10 ? 10 : 20);
    EXPECT_EQ(grown.texts.count(), i < 10 ? 10 : 20);
  }
  EXPECT_EQ(grown.entries, grown.texts.items());
  EXPECT_EQ(grown.entries[10].active, 1);
  EXPECT_EQ(grown.findCommand(11), &rows[10]);

  ViewMenuRow* three[] = {&rows[0], &rows[1], &rows[2]};
  ViewMenu made;
  made.init(three, 3, 42);
  EXPECT_EQ(made.rows.count(), 3);
  EXPECT_EQ(made.userValue, 42);
  made.append(three, 2);
  EXPECT_EQ(made.rows.count(), 5);
  EXPECT_EQ(made.count, 5);
  EXPECT_EQ(made.entries[4].text, rows[1].text);
}

// The context menu: the chosen entry's callback runs with its exec data.
std::vector<std::string> calls;
void recordCall() { calls.push_back(static_cast<const char*>(MENUE_EXEC_DATA)); }

TEST(ViewMenu, ContextMenuRunsTheChosenEntry) {
  zktest::open_headless_screen();
  calls.clear();
  char first[] = "erste", second[] = "zweite";
  ViewMenu context, sub;
  ViewMenuRow a(context, "Info", nullptr, 1, nullptr, recordCall, 1, first);
  ViewMenuRow b(context, "Weitere", nullptr, 2, &sub, nullptr, 1, nullptr);
  ViewMenuRow c(sub, "Zweite Ebene", nullptr, 3, nullptr, recordCall, 1, second);
  const std::string png = zktest::screenshot_path("kestravo_ui", "context_menu.png");
  zktest::load_script("move 200 150\nscreenshot \"" + png + "\"\nmenu \"Weitere\" \"Zweite Ebene\"\n");
  showContextMenu(&context);
  EXPECT_EQ(calls, (std::vector<std::string>{"zweite"}));
  EXPECT_EQ(MENUE_EXEC_DATA, nullptr);
  zktest::load_script("menu \"Info\"\n");
  showContextMenu(&context);
  EXPECT_EQ(calls, (std::vector<std::string>{"zweite", "erste"}));
  zktest::close_headless_screen();
}

}  // namespace
}  // namespace kestravo
