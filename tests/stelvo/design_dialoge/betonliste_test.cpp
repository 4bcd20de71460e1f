// The concrete classes in a sheet's string list, following the active checks.
#include "stelvo/design_dialoge/betonliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/sheet.h"
#include "platform/window/zelkwin.h"
#include "support/active_checks.h"
#include "support/headless_screen.h"

// Each case sets the active checks, builds a sheet whose list Fill_Concrete_Stringlist fills, and
// selects an entry by its text through a script. The returned index then confirms both the entry
// and its position.
TEST(BetonListe, ConcreteStringlistOfASheet) {
  zktest::open_headless_screen();
  struct Fall {
    std::vector<zktest::Check_Of_Type> pruefungen;
    int kind;
    const char* eintrag;
    // Compared only when vorhanden is true. The place of "frei" moves with the list: 34 for kind 1
    // without checks, 22 with the check in the third row.
    int index;
    bool vorhanden;
  } faelle[] = {
      {{}, 1, "frei", 34, true},
      {{}, 1, "LC60/66", 32, true},
      {{{61, 1}}, 1, "frei", 22, true},      // kind 1 follows the checks: DIN-Fb 102
      {{{61, 1}}, 1, "LC12/13", 0, false},
      {{{1, 1}}, 1, "B55", 4, true},
      {{{1, 1}}, 1, "C12/15", 0, false},
      {{{1, 1}}, 3, "Ö-B60", 25, true},     // other kinds as given
      {{}, 3, "frei", 27, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.kind) + " " + f.eintrag);
    zktest::set_checks(f.pruefungen);
    Define_Prop_Sheet(100, 100, 400, 500, 0, 0, "Beton", 5, 0);
    // -1 is no list index, so a matching pick must have been written by the selection.
    int pick = -1;
    const int list = Add_Stringlist_to_PS(110, 130, 1, 17, 14, 5, 50, &pick);
    Fill_Stringlist_of_PS(list, 0, "alt");  // the list is emptied first
    Fill_Concrete_Stringlist(list, f.kind);
    Activate_Prop_Sheet();
    zktest::load_script(std::string("set 17 \"") + f.eintrag + "\"\n");
    if (f.vorhanden) {
      EXPECT_EQ(Quick_Edit_Prop_Sheet(list), f.index);
      EXPECT_EQ(pick, f.index);
    } else {
      // Setting a text the list does not hold makes the script fail.
      EXPECT_THROW(Quick_Edit_Prop_Sheet(list), zktest::ScriptFailed);
    }
    // True for the first row only, so the upper bound of the list is probed once.
    if (f.kind == 1 && f.pruefungen.empty() && f.index == 34) {
      zktest::load_script("set 17 34\n");  // the last entry; 35 is past it
      EXPECT_EQ(Quick_Edit_Prop_Sheet(list), 34);
      zktest::load_script("set 17 35\n");
      EXPECT_THROW(Quick_Edit_Prop_Sheet(list), zktest::ScriptFailed);
      EXPECT_TRUE(zw::save_screenshot(zktest::screenshot_path("design", "beton_liste.png")));
    }
    Undefine_Prop_Sheet();
  }
  Free_Nachweis_Types();
  zktest::close_headless_screen();
}
