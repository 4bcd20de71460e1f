// The display-standard and group-name dialogs, driven by script.
#include "stelvo/loadeditor/editor_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "load_test_support.h"
#include "platform/window/zelkwin.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"

using namespace loadtest;

namespace {

// The hook lambdas below capture nothing, so the counts have to live at namespace scope; SetUp
// zeroes both before each test.
int g_action_redisplays = 0;
int g_case_redisplays = 0;
// Only the two redisplay hooks are filled; the empty braces leave the other members zero.
Editor_Page_Hooks Counting_Hooks() {
  Editor_Page_Hooks hooks{};
  hooks.redisplay_einwirkung = [] { ++g_action_redisplays; };
  hooks.redisplay_lastfall = [] { ++g_case_redisplays; };
  return hooks;
}
// Set_Editor_Page_Hooks gets the address of this block, so it must outlive each test that
// registers it.
const Editor_Page_Hooks kCounting = Counting_Hooks();

class EditorDialogs : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    g_action_redisplays = g_case_redisplays = 0;
    Set_Editor_Page_Hooks(&kCounting);
    Set_Editor_Args(nullptr);
  }
  // Withdraws the hooks and the argument record. A test may have registered a record from its own
  // stack, which is already gone when this runs.
  void TearDown() override {
    Set_Editor_Page_Hooks(nullptr);
    Set_Editor_Args(nullptr);
    LoadTest::TearDown();
  }
};

std::string Shot(const char* name) { return zktest::screenshot_path("loadeditor", name); }

}  // namespace

TEST_F(EditorDialogs, ChoosingAStandardRewritesNormAndLabels) {
  // The norm and the labels both start at standard 0, so the values checked after the dialog can
  // only come from the choice.
  Get_Load_Structure()->norm = 0;
  Set_Einwirkung_Typ_Labels(0);
  // The script must be loaded before the dialog is called, because the call returns only after a
  // scripted button or the close box has ended it.
  zktest::load_script("sheet \"Darstellungsoptionen\"\nset 3 \"Eurocode\"\nscreenshot " +
                      Shot("darstellungsoptionen.png") + "\nbutton 1\n");
  EXPECT_EQ(Edit_Darstellungsoptionen(), 1);
  EXPECT_EQ(Get_Load_Structure()->norm, 1);
  EXPECT_STREQ(Get_Einwirkung_Typ_Label(Subtyp_Button(1)), "- Wohn-, Büroräume");
  EXPECT_STREQ(Get_Einwirkung_Typ_Label(Typ_Button(3)), " ");
  EXPECT_EQ(g_action_redisplays, 1);

  // Cancel after a choice changes nothing; the close box cancels too.
  for (const char* end : {"button 2\n", "close\n"}) {
    // Both endings follow a real choice, so the unchanged norm 1 shows that a selection alone is
    // not written to the model.
    zktest::load_script(std::string("set 3 \"DIN 18800\"\n") + end);
    EXPECT_EQ(Edit_Darstellungsoptionen(), 0);
    EXPECT_EQ(Get_Load_Structure()->norm, 1);
    EXPECT_STREQ(Get_Einwirkung_Typ_Label(Subtyp_Button(1)), "- Wohn-, Büroräume");
  }
  // Still the one redisplay from the confirmed run: a cancelled dialog does not redraw the page.
  EXPECT_EQ(g_action_redisplays, 1);
}

TEST_F(EditorDialogs, OfferedStandardsAndUnofferedNorm) {
  // The codes are deliberately out of order and include 9, which has no name, so a list position
  // cannot be mistaken for a code.
  int norms[] = {4, 9, 5};
  Einwirk_Args args = *Default_Einwirk_Args();
  args.flags = EARGS_NORMS;
  args.norm_count = 3;
  args.norms = norms;
  Set_Editor_Args(&args);
  Get_Load_Structure()->norm = 2;  // not offered: the first entry is preselected
  zktest::load_script("screenshot " + Shot("darstellungsoptionen_angeboten.png") + "\nbutton 1\n");
  EXPECT_EQ(Edit_Darstellungsoptionen(), 1);
  // Button 1 without any choice stores the preselected entry, so norm 2 becomes 4.
  EXPECT_EQ(Get_Load_Structure()->norm, 4);
  // A code without a name is listed as "?????" and can be chosen.
  zktest::load_script("set 3 \"?????\"\nbutton 1\n");
  EXPECT_EQ(Edit_Darstellungsoptionen(), 1);
  EXPECT_EQ(Get_Load_Structure()->norm, 9);
  zktest::load_script("set 3 \"DIN 1072 bzw. Brückenbau\"\nbutton 1\n");
  EXPECT_EQ(Edit_Darstellungsoptionen(), 1);
  EXPECT_EQ(Get_Load_Structure()->norm, 5);
  // A standard outside the list is refused by the list; the norm stays.
  EXPECT_THROW(
      {
        zktest::load_script("set 3 \"Eurocode\"\nbutton 1\n");
        Edit_Darstellungsoptionen();
      },
      zktest::ScriptFailed);
}

TEST_F(EditorDialogs, GroupNamesAreTrimmedAndCutToTheirSlot) {
  // Slot 3 is not touched by the script and must come through the confirmed dialog unchanged.
  Set_Alternativgruppe_Name(0, "Wind");
  Set_Alternativgruppe_Name(3, "Schnee");
  // 40 wide characters ("W") take far more than 250 pixels.
  const std::string wide(40, 'W');
  zktest::load_script("sheet \"Bezeichnungen der alternativen Gruppen\"\n"
                      "cell 3 0 1 \"  Verkehr links  \"\n"
                      "cell 3 1 1 \"" + wide + "\"\n"
                      "cell 3 2 0 \"X\"\n"
                      "cell 3 9 1 \"Letzte\"\n"
                      "screenshot " + Shot("alternativgruppen.png") + "\nbutton 1\n");
  EXPECT_EQ(Edit_Alternativgruppen_Namen(), 1);
  const Load_Structure* s = Get_Load_Structure();
  // The slot holds the letter prefix together with the name, while Get_Alternativgruppe_Name
  // answers the name alone. The outer blanks are dropped, the inner one stays.
  EXPECT_STREQ(s->alternativgruppen[0], "A: Verkehr links");
  EXPECT_STREQ(Get_Alternativgruppe_Name(3), "Schnee");
  EXPECT_STREQ(s->alternativgruppen[2], "C: ");  // the letter column is not a name
  EXPECT_STREQ(s->alternativgruppen[9], "J: Letzte");
  // The wide name is cut until "B: WW...W" fits, and not one character more.
  const std::string cut = Get_Alternativgruppe_Name(1);
  // These two bounds make sure the name was really shortened, yet not emptied, before the widths
  // are compared.
  ASSERT_GT(cut.size(), 0u);
  ASSERT_LT(cut.size(), wide.size());
  EXPECT_EQ(cut, wide.substr(0, cut.size()));
  Pop_RFont(4096);
  // The 250 pixels include the prefix "B: ". The stored text fits, and the same text with one more
  // W does not, which pins the cut to the exact character.
  EXPECT_LE(pxTextWidth(s->alternativgruppen[1], -1), 250);
  EXPECT_GT(pxTextWidth(("B: " + cut + "W").c_str(), -1), 250);
  Push_RFont();
  // One redisplay for the whole dialog, although several cells were changed.
  EXPECT_EQ(g_case_redisplays, 1);

  zktest::load_script("cell 3 0 1 \"Anders\"\nbutton 2\n");
  EXPECT_EQ(Edit_Alternativgruppen_Namen(), 0);
  EXPECT_STREQ(Get_Alternativgruppe_Name(0), "Verkehr links");
  EXPECT_EQ(g_case_redisplays, 1);
  // The slots run from 0 (A) to 9 (J), so index 10 is refused with 0.
  EXPECT_EQ(Store_Alternativgruppe_Name(10, "x"), 0);
}
