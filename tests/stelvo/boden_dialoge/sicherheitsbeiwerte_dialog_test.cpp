// The safety-factor dialog per DIN 1054 edition, driven by the headless
// script: values edited on both pages and confirmed or cancelled, the
// restore link of one page, the page-area size per edition and mask, and the
// calls that show no dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "stelvo/boden_dialoge/beiwert_feld.h"
#include "stelvo/boden/globale_sicherheiten.h"
#include "stelvo/boden_dialoge/sicherheitsbeiwerte_dialog.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/boden/tsb2005.h"
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/view_area.h"
#include "support/headless_screen.h"

namespace {

// The fields the script addresses: "wert I" clicks the number field bound to
// g_targets[I], "link" the restore link, both in the newest area that has
// them.
std::vector<double*> g_targets;

bool click_element(bool (*match)(const View_Area_Element&, int), int arg) {
  for (int a = MAX_SCROLLABLE_VIEW_AREAS - 1; a >= 0; --a) {
    const Scrollable_View_Area* area = Get_View_Area(a);
    if (!area) continue;
    for (const View_Area_Element* e = area->first; e; e = e->next) {
      if (!match(*e, arg)) continue;
      int ox = 0, oy = 0, sx = 0, sy = 0;
      View_Area_Screen_Origin(a, &ox, &oy);
      Inquire_View_Area_Scroll(a, &sx, &sy);
      const int x = ox + e->x0 - sx + 8, y = oy + e->y0 - sy - 4;
      zw::push_event({zw::EventType::MouseDown, x, y, 1, 0, 0});
      zw::push_event({zw::EventType::MouseUp, x, y, 1, 0, 0});
      return true;
    }
  }
  return false;
}

class SicherheitsbeiwerteDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zktest::open_headless_screen();
    zw::register_verb("wert", [](const zw::ScriptStep& step, const std::string&) {
      return click_element(
          [](const View_Area_Element& e, int i) { return e.kind == VIEW_ELEM_FLOAT && e.number == g_targets.at(i); },
          std::atoi(step.args.at(0).c_str()));
    });
    zw::register_verb("link", [](const zw::ScriptStep&, const std::string&) {
      return click_element(
          [](const View_Area_Element& e, int) {
            return e.kind == VIEW_ELEM_TEXT && e.text && !std::strcmp(e.text, ">> Standardwerte wieder herstellen <<");
          },
          0);
    });
  }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    g_targets.clear();
    Init_Globale_Sicherheiten(&g1976_);
    Init_Teilsicherheitsbeiwerte_2005(&s2005_, 1, 1, 0x0F);
    Init_Teilsicherheitsbeiwerte(&s2010_, 1, 1, TSB_MASKE_PROJEKT);
    Init_Teilsicherheitsbeiwerte_2021(&s2021_, 1, 1, 0x1E);
  }
  int Run(const std::string& script, int edition, bool all_sets = false) {
    zktest::load_script(script.empty() || edition == 0 ? script : "button 1000\n" + script);
    const int r = Edit_Sicherheitsbeiwerte(all_sets || edition == 0 ? &g1976_ : nullptr,
                                           all_sets || edition == 1 ? &s2005_ : nullptr,
                                           all_sets || edition == 2 ? &s2010_ : nullptr,
                                           all_sets || edition == 3 ? &s2021_ : nullptr, edition);
    EXPECT_EQ(zw::peek_step(), nullptr) << script;
    EXPECT_EQ(Register_Dialog_Depth(), 0);
    return r;
  }
  // The dialog opens on the page shown last; the scripts start on the first.
  static std::string Edit(int target, const char* value) {
    return "wert " + std::to_string(target) + "\ntype \"" + value + "\"\nkey Enter\n";
  }
  Globale_Sicherheiten_Satz g1976_;
  Teilsicherheitsbeiwerte_2005_Satz s2005_;
  Teilsicherheitsbeiwerte_Satz s2010_, s2021_;
};

bool same(const Teilsicherheitsbeiwerte_Satz& a, const Teilsicherheitsbeiwerte_Satz& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The project's path: edition 2 with the working copy only. Values edited on
// both pages stay when confirmed.
TEST_F(SicherheitsbeiwerteDialog, ProjectSetConfirmed) {
  g_targets = {&s2010_.Gamma_Einwirkung[4 * 3], &s2010_.Gamma_Widerstand[4 * 5 + 1]};
  const std::string shot = zktest::screenshot_path("sicherheitsbeiwerte_dialog", "edition_2010.png");
  ASSERT_EQ(Run(Edit(0, "1.45") + "button 1001\n" + Edit(1, "1.25") + "screenshot " + shot + "\nbutton 200\n", 2), 1);
  EXPECT_EQ(s2010_.Gamma_Einwirkung[4 * 3], 1.45);
  EXPECT_EQ(s2010_.Gamma_Widerstand[4 * 5 + 1], 1.25);
  EXPECT_EQ(s2010_.Anzeige_Maske, TSB_MASKE_PROJEKT);
  EXPECT_GT(zktest::dark_pixels(shot), 1000u);
  const Register_Dialog_Desc* d = Sicherheitsbeiwerte_Dialog_Desc();
  EXPECT_STREQ(d->title, "Sicherheitsbeiwerte DIN 1054:2010-12");
  EXPECT_STREQ(d->help_key, "Sicherheitsbeiwerte_1054");
}

// Cancel gives back every set handed in as it was, mask and row switches
// included, after edits on both pages and a restore click that switched all
// rows on; a restore click resets its own page only.
TEST_F(SicherheitsbeiwerteDialog, CancelRestoresEverySetAndRestoreActsOnItsPage) {
  s2010_.Zeile_Aktiv[22] = 0;
  s2010_.Gamma_Widerstand[4 * 4] = 1.6;
  const Teilsicherheitsbeiwerte_Satz before = s2010_;
  const Teilsicherheitsbeiwerte_2005_Satz before2005 = s2005_;
  const Globale_Sicherheiten_Satz before1976 = g1976_;
  const Teilsicherheitsbeiwerte_Satz before2021 = s2021_;
  g_targets = {&s2010_.Gamma_Einwirkung[4 * 6], &s2010_.Gamma_Widerstand[4 * 5]};
  ASSERT_EQ(Run(Edit(0, "1.7") + "button 1001\n" + Edit(1, "1.3") + "link\nbutton 100\n", 2, true), 0);
  EXPECT_TRUE(same(s2010_, before));
  EXPECT_TRUE(same(s2021_, before2021));
  EXPECT_EQ(std::memcmp(&s2005_, &before2005, sizeof s2005_), 0);
  EXPECT_EQ(std::memcmp(&g1976_, &before1976, sizeof g1976_), 0);

  // The same with confirmation: the restore click reset the resistances
  // (DIN 1054:2010 Tab. A 2.3: gamma_R,e 1.40, gamma_R,h 1.10) and switched
  // the rows on; the edited action stays.
  ASSERT_EQ(Run(Edit(0, "1.7") + "button 1001\n" + Edit(1, "1.3") + "link\nbutton 200\n", 2, true), 1);
  EXPECT_EQ(s2010_.Gamma_Einwirkung[4 * 6], 1.7);
  EXPECT_EQ(s2010_.Gamma_Widerstand[4 * 4], 1.40);
  EXPECT_EQ(s2010_.Gamma_Widerstand[4 * 5], 1.10);
  EXPECT_EQ(s2010_.Zeile_Aktiv[22], 1);
  EXPECT_EQ(s2010_.Anzeige_Maske, TSB_MASKE_PROJEKT);
  EXPECT_TRUE(same(s2021_, before2021));  // not shown, not touched
}

// A factor typed beyond 0.01 ... 10 or as a word is refused as it is typed:
// the field keeps its value (DIN 1054:2010 Tab. A 2.1 gamma_G,dst of EQU in
// BS-P: 1.10), the status line says so, and the restore link of the page
// built after the edit stays grey and inactive, as the page still holds its
// defaults. A value kept away from the default makes it blue and live; a
// refused value after it leaves it so, and the link restores the default.
TEST_F(SicherheitsbeiwerteDialog, ARefusedFactorLeavesTheRestoreLinkAsTheValuesAre) {
  const int grey = Nearest_RGB_Color(198, 195, 198), blue = Nearest_RGB_Color(0, 0, 160);
  std::vector<std::pair<int, int>> seen;  // the link's colour and hot areas on the page
  zw::register_verb("linkzustand", [&seen](const zw::ScriptStep&, const std::string&) {
    for (int a = MAX_SCROLLABLE_VIEW_AREAS - 1; a >= 0; --a) {
      const Scrollable_View_Area* area = Get_View_Area(a);
      const View_Area_Element* link = nullptr;
      int hot = 0;
      for (const View_Area_Element* e = area ? area->first : nullptr; e; e = e->next) {
        if (e->kind == VIEW_ELEM_TEXT && e->text && !std::strcmp(e->text, ">> Standardwerte wieder herstellen <<"))
          link = e;
        hot += e->kind == VIEW_ELEM_HOT_AREA;
      }
      if (!link) continue;
      seen.emplace_back(link->colour, hot);
      return true;
    }
    return true;
  });
  double* g_dst = &s2010_.Gamma_Einwirkung[0];
  g_targets = {g_dst};
  ASSERT_EQ(Run(Edit(0, "20") + "linkzustand\nstatus \"darf den Wert 10.00 nicht überschreiten, der Wert 1.10 bleibt\"\n" +
                    Edit(0, "abc") + "linkzustand\nstatus \"Der Sicherheitsbeiwert: \\\"abc\\\" ist keine Zahl\"\n" +
                    Edit(0, "0.001") + "linkzustand\nbutton 200\n",
                2),
            1);
  EXPECT_EQ(*g_dst, 1.10);
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& s : seen) {
    EXPECT_EQ(s.first, grey);
    EXPECT_EQ(s.second, 0);
  }

  seen.clear();
  ASSERT_EQ(Run(Edit(0, "1.2") + "linkzustand\n" + Edit(0, "-5") + "linkzustand\nlink\nlinkzustand\nbutton 200\n", 2), 1);
  EXPECT_EQ(*g_dst, 1.10);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, blue);
  EXPECT_EQ(seen[0].second, 1);
  EXPECT_EQ(seen[1].first, blue);  // 1.2 kept
  EXPECT_EQ(seen[2].first, grey);
}

// The other editions: their own pages, edited and confirmed or cancelled.
TEST_F(SicherheitsbeiwerteDialog, OtherEditions) {
  g_targets = {&g1976_.Eta[3 * 3 + 1]};
  const std::string shot = zktest::screenshot_path("sicherheitsbeiwerte_dialog", "edition_1976.png");
  ASSERT_EQ(Run(Edit(0, "1.4") + "screenshot " + shot + "\nbutton 200\n", 0), 1);
  EXPECT_EQ(g1976_.Eta[3 * 3 + 1], 1.4);
  EXPECT_STREQ(Sicherheitsbeiwerte_Dialog_Desc()->title, "Sicherheitsbeiwerte DIN 1054:1976-11");
  ASSERT_EQ(Run(Edit(0, "1.6") + "button 100\n", 0), 0);
  EXPECT_EQ(g1976_.Eta[3 * 3 + 1], 1.4);

  g_targets = {&s2005_.Gamma_Einwirkung[3 * 8], &s2005_.Gamma_Widerstand[3 * 1 + 2]};
  const std::string shot2005 = zktest::screenshot_path("sicherheitsbeiwerte_dialog", "edition_2005.png");
  ASSERT_EQ(Run(Edit(0, "1.6") + "button 1001\n" + Edit(1, "1.2") + "screenshot " + shot2005 + "\nbutton 200\n", 1),
            1);
  EXPECT_EQ(s2005_.Gamma_Einwirkung[3 * 8], 1.6);
  EXPECT_EQ(s2005_.Gamma_Widerstand[3 * 1 + 2], 1.2);
  ASSERT_EQ(Run(Edit(0, "1.9") + "button 1001\n" + Edit(1, "1.8") + "button 100\n", 1), 0);
  EXPECT_EQ(s2005_.Gamma_Einwirkung[3 * 8], 1.6);
  EXPECT_EQ(s2005_.Gamma_Widerstand[3 * 1 + 2], 1.2);
  EXPECT_EQ(s2005_.Anzeige_Maske, 0x0F);

  // 2021: BS-E of GEO-2 gamma_G is 1.10 in that edition.
  g_targets = {&s2021_.Gamma_Einwirkung[4 * 3 + 3]};
  EXPECT_EQ(s2021_.Gamma_Einwirkung[4 * 3 + 3], 1.10);
  ASSERT_EQ(Run(Edit(0, "1.2") + "button 200\n", 3), 1);
  EXPECT_EQ(s2021_.Gamma_Einwirkung[4 * 3 + 3], 1.2);
  EXPECT_STREQ(Sicherheitsbeiwerte_Dialog_Desc()->title, "Sicherheitsbeiwerte DIN 1054:2021-04");
}

// Page-area size per edition and mask (the value columns' offset widens
// every page); heights by hand from the page heights of the blocks shown.
TEST_F(SicherheitsbeiwerteDialog, PageAreaSizePerEditionAndMask) {
  struct Case {
    int edition, mask, height, width;
  };
  const Case cases[] = {
      {2, 0x1E, 600, 590},                   // max(365 + 70 + 70, 430 + 170)
      {2, TSB_MASKE_PROJEKT, 505, 590},      // max(505, 290 + 170)
      {2, 0, 190, 590},                      // max(120, 190)
      {3, TSB_EQU | TSB_SLS | 0x200, 320, 590},  // max(250 + 70, 50)
      {1, 0x0F, 550, 530},                   // max(365 + 70 + 70, 380 + 170)
      {1, 0x0F | 0x600, 505, 530},           // max(505, 280 - 70 + 170)
      {1, 0x04, 290, 530},                   // max(120 + 70, 120 + 170)
      {0, 0, 350, 530},
  };
  for (const Case& c : cases) {
    s2005_.Anzeige_Maske = c.mask;
    s2010_.Anzeige_Maske = c.mask;
    s2021_.Anzeige_Maske = c.mask;
    ASSERT_EQ(Run("button 100\n", c.edition), 0);
    const Register_Dialog_Desc* d = Sicherheitsbeiwerte_Dialog_Desc();
    EXPECT_EQ(d->height, c.height) << c.edition << " " << c.mask;
    EXPECT_EQ(d->width, c.width + BEIWERT_SPALTEN_VERSATZ) << c.edition;
  }
}

// A mismatched or unknown edition shows no dialog (the empty script would
// end the run at the first wait) and changes nothing.
TEST_F(SicherheitsbeiwerteDialog, NoDialogWithoutTheEditionsSet) {
  const Teilsicherheitsbeiwerte_Satz before = s2010_;
  const Teilsicherheitsbeiwerte_2005_Satz before2005 = s2005_;
  EXPECT_EQ(Run("", 4, true), 0);
  EXPECT_EQ(Run("", -1, true), 0);
  zktest::load_script("");
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(nullptr, &s2005_, nullptr, nullptr, 2), 0);
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(nullptr, nullptr, &s2010_, nullptr, 1), 0);
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(nullptr, nullptr, &s2010_, nullptr, 3), 0);
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(nullptr, &s2005_, &s2010_, nullptr, 0), 0);
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(nullptr, nullptr, nullptr, nullptr, 2), 0);
  EXPECT_TRUE(same(s2010_, before));
  EXPECT_EQ(std::memcmp(&s2005_, &before2005, sizeof s2005_), 0);
}

}  // namespace
