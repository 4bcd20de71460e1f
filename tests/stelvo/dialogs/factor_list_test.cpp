// Factor lists: column positions and width, the capacity, headings with and
// without index and value line, the rule end and the legend; the program
// hints page with its texts, its button and the reactivation click.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/area_sheet.h"
#include "stelvo/dialogs/factor_list.h"
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "support/core_screens.h"
#include "support/headless_screen.h"

namespace {

std::vector<const View_Area_Element*> elements(int area, int kind) {
  std::vector<const View_Area_Element*> out;
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next) {
    if (e->kind == kind) out.push_back(e);
  }
  return out;
}
const View_Area_Element* text_element(int area, const char* text) {
  for (const View_Area_Element* e : elements(area, VIEW_ELEM_TEXT)) {
    if (std::strcmp(e->text, text) == 0) return e;
  }
  return nullptr;
}

class FactorList : public CurrentAreaTest {
 protected:
  void SetUp() override {
    CurrentAreaTest::SetUp();
    std::memset(&list_, 0, sizeof list_);
  }
  void TearDown() override {
    Factor_List_Free(&list_);
    CurrentAreaTest::TearDown();
  }
  // A left offset of 10, "Lastfall" 211 + 20 and four columns 50 wide with
  // the gaps 10, 10, 10 and 95.
  void Fill(bool values) {
    Factor_List_Init(&list_, 7);
    list_.left_offset = 10;
    Factor_List_Add(&list_, "Lastfall", "Lastfall", "", "", 6, 211, 20);
    const int gaps[4] = {10, 10, 10, 95};
    const char* texts[4] = {"BS-P", "BS-T", "BS-A", "\xC0"};  // gamma
    for (int i = 0; i < 4; ++i) {
      Factor_List_Add(&list_, i == 3 ? "Teilsicherheitsbeiwert" : "", texts[i], i == 3 ? "G" : "",
                      values && i == 1 ? "1.35" : "", 6, 50, gaps[i]);
    }
  }
  Factor_List list_;
};

TEST_F(FactorList, PositionsWidthCapacityAndCutTexts) {
  Factor_List_Init(&list_, 7);
  EXPECT_EQ(list_.count, 0);
  EXPECT_EQ(list_.flag2, 1);
  EXPECT_EQ(list_.rule_end, -1);
  EXPECT_EQ(list_.rows[2].x, 136);
  EXPECT_STREQ(list_.rows[6].name, "Welcher Faktor ?");
  EXPECT_EQ(Factor_List_Width(&list_), 8);
  Fill(false);
  // By hand: 10 + 8 = 18, + 211 + 20 = 249, + 60 = 309, 369, 429, + 145 = 574.
  const int xs[5] = {18, 249, 309, 369, 429};
  ASSERT_EQ(list_.count, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list_.rows[i].x, xs[i]) << i;
  EXPECT_EQ(Factor_List_Width(&list_), 574);

  // Two more fit, the eighth is refused and changes nothing.
  const std::string long_name(150, 'n');
  Factor_Row* r = Factor_List_Add(&list_, long_name.c_str(), std::string(60, 't').c_str(),
                                  std::string(20, 'u').c_str(), std::string(30, 'v').c_str(), 1, 10, 0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(std::strlen(r->name), 100u);
  EXPECT_EQ(std::strlen(r->text), 50u);
  EXPECT_EQ(std::strlen(r->unit), 10u);
  EXPECT_EQ(std::strlen(r->value), 20u);
  ASSERT_NE(Factor_List_Add(&list_, "", "x", "", "", 1, 10, 0), nullptr);
  EXPECT_EQ(Factor_List_Add(&list_, "", "y", "", "", 1, 10, 0), nullptr);
  EXPECT_EQ(list_.count, 7);
  EXPECT_EQ(Factor_List_Width(&list_), 594);

  // Rows kept by the caller: the list's own pointer is null, nothing is added to it.
  Factor_Row* own = nullptr;
  list_.caller_value = 42;
  Factor_List_Init_Rows(&list_, 3, &own);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own[1].x, 68);
  EXPECT_EQ(list_.rows, nullptr);
  EXPECT_EQ(list_.caller_value, 42);
  EXPECT_EQ(Factor_List_Add(&list_, "", "z", "", "", 1, 10, 0), nullptr);
  Free_And_Null(&own);
}

TEST_F(FactorList, HeadingsValueLineRuleAndRestoredSettings) {
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int grey = Nearest_RGB_Color(160, 160, 164);
  const struct {
    bool values;
    int x, rule_end, heading_y, rule_x1;
  } cases[] = {
      {false, 0, -1, 100 - 16, 574},
      {false, 0, 600, 100 - 16, 600},
      {true, 100, 600, 100 - 31, 674},  // 600 lies inside the list drawn at 100
  };
  for (const auto& c : cases) {
    Clear_Scrollable_View_Area(area_);
    Factor_List_Free(&list_);
    Fill(c.values);
    list_.rule_end = c.rule_end;
    Sheet_Set_Font(4098);
    Sheet_Set_Text_Colour(Nearest_RGB_Color(0, 0, 255));
    Factor_List_Draw(c.x, 100, &list_);
    EXPECT_EQ(Sheet_Get_Font(), 4098);
    EXPECT_EQ(Sheet_Get_Text_Colour(), Nearest_RGB_Color(0, 0, 255));

    // "Lastfall" without index, centred on x + 18 + 106 - 4 by half its bold label width.
    const View_Area_Element* h = text_element(area_, "Lastfall");
    ASSERT_NE(h, nullptr);
    const int half = static_cast<int>(std::lround(Sheet_Label_Width("Lastfall", 0x11000) / 2.0));
    EXPECT_EQ(h->x0, c.x + 120 - half);
    EXPECT_EQ(h->y0, c.heading_y);
    EXPECT_EQ(h->x1, 1);  // bold
    EXPECT_EQ(h->colour, black);
    // The gamma with its index goes through the aligned label with unit.
    const View_Area_Element* g = text_element(area_, "\xC0");
    const View_Area_Element* u = text_element(area_, "G");
    ASSERT_NE(g, nullptr);
    ASSERT_NE(u, nullptr);
    EXPECT_GT(u->x0, g->x0);

    const View_Area_Element* v = text_element(area_, "1.35");
    if (c.values) {
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(v->y0, 85);
      EXPECT_EQ(v->colour, grey);
    } else {
      EXPECT_EQ(v, nullptr);
    }
    const auto lines = elements(area_, VIEW_ELEM_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x0, c.x);
    EXPECT_EQ(lines[0]->y0, 91);
    EXPECT_EQ(lines[0]->x1, c.rule_x1);
    EXPECT_EQ(lines[0]->colour, black);
  }
}

TEST_F(FactorList, RowsHeadingWithoutListAndLegendSkipsUnnamedRows) {
  Fill(true);
  Factor_Rows_Draw_Heading(0, 100, 0, list_.count, list_.rows);
  // Centred without the shift of 4; values always drawn; the rule to the last row's end.
  const View_Area_Element* h = text_element(area_, "Lastfall");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->x0, 124 - static_cast<int>(std::lround(Sheet_Label_Width("Lastfall", 0x11000) / 2.0)));
  EXPECT_EQ(h->y0, 69);
  const auto lines = elements(area_, VIEW_ELEM_LINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->x1, 429 + 50 + 95);
  EXPECT_EQ(Sheet_Get_Font(), 4096);

  Clear_Scrollable_View_Area(area_);
  Factor_List_Legend(10, 200, list_.count, list_.rows);
  // Named rows: "Lastfall" (8 chars: 8*8+5 = 69) and the gamma with "G" (8+6+5 = 19): column 69.
  const View_Area_Element* first = text_element(area_, "Lastfall");
  const View_Area_Element* name = text_element(area_, "Teilsicherheitsbeiwert");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(first->y0, 200);
  EXPECT_EQ(name->x0, 10 + 69);
  EXPECT_EQ(name->y0, 218);  // the three unnamed rows leave no line
  EXPECT_EQ(text_element(area_, "BS-P"), nullptr);
  EXPECT_EQ(name->colour, Nearest_RGB_Color(128, 128, 128));
}

// The hints page inside a one-page dialog: the drawn texts for three sets of
// switches, the button's tooltip and state, and the click that switches all
// hints on again at the next drawing. Each drawing keeps a copy of what it
// placed.
struct Drawn {
  int kind, x0, y0, style, colour, enabled;
  std::string text, tooltip;
};
int g_switches[4];
std::vector<Drawn> g_drawn;
int g_ox = 0, g_oy = 0;
void hints_page(int area, int) {
  int w = 0, h = 0;
  View_Area_Size(area, &w, &h);
  Program_Hints_Page(area, g_switches, w);
  View_Area_Screen_Origin(area, &g_ox, &g_oy);
  g_drawn.clear();
  for (const View_Area_Element* e = Get_View_Area(area)->first; e; e = e->next) {
    g_drawn.push_back({e->kind, e->x0, e->y0, e->x1, e->colour, e->enable ? *e->enable : 1, e->text ? e->text : "",
                       e->text2 ? e->text2 : ""});
  }
}
const Drawn* drawn(const char* text, int kind = VIEW_ELEM_TEXT) {
  for (const Drawn& d : g_drawn) {
    if (d.kind == kind && (kind != VIEW_ELEM_TEXT || d.text == text)) return &d;
  }
  return nullptr;
}

class HintsPage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);  // the button's picture
    zktest::open_headless_screen();
  }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  int Run(const std::string& script) {
    Register_Dialog_Desc d;
    Init_Register_Dialog_Desc(&d);
    std::strcpy(d.title, "Programmhinweise");
    d.width = 420;
    d.height = 280;
    Register_Page_Desc page;
    Init_Register_Page_Descs(1, &page);
    std::strcpy(page.caption, "Hinweise");
    page.draw_callback = hints_page;
    zktest::load_script(script);
    const int r = Run_Single_Page_Dialog(&d, &page);
    EXPECT_EQ(zw::peek_step(), nullptr) << script;
    return r;
  }
};

TEST_F(HintsPage, TextsTooltipAndButtonStateBySwitches) {
  const struct {
    int s[4];
    const char* first;
    const char* count;
    const char* tooltip;
    int enabled;
  } cases[] = {
      {{1, 1, 1, 1}, "Von insgesamt vier möglichen Programmhinweisen ist", "keiner", "0 Hinweis wieder aktivieren", 0},
      {{0, 1, 0, 1}, "Von insgesamt vier möglichen Programmhinweisen sind", "zwei", "2 Hinweise wieder aktivieren", 1},
      {{1, 1, 0, 1}, "Von insgesamt vier möglichen Programmhinweisen ist", "einer", "1 Hinweis wieder aktivieren", 1},
  };
  for (const auto& c : cases) {
    std::memcpy(g_switches, c.s, sizeof g_switches);
    const std::string shot = zktest::screenshot_path("factor_list", std::string("hints_") + c.count + ".png");
    ASSERT_EQ(Run("screenshot \"" + shot + "\"\nbutton 200\n"), 1);
    EXPECT_GT(zktest::dark_pixels(shot), 0u);
    int w = 0;
    for (const Drawn& d : g_drawn) w = d.kind == VIEW_ELEM_BUTTON ? 2 * d.x0 + 212 : w;  // the area's width

    const Drawn* first = drawn(c.first);
    ASSERT_NE(first, nullptr) << c.first;
    EXPECT_EQ(first->y0, 50);
    Sheet_Set_Font(4096);
    EXPECT_NEAR(first->x0, (w - Sheet_Text_Width(c.first) - 3) / 2.0, 0.5);
    const Drawn* count = drawn(c.count);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->y0, 75);
    EXPECT_EQ(count->colour, Nearest_Color_Index(0, 95, 0));
    EXPECT_EQ(count->style, 2);  // shadow
    ASSERT_NE(drawn("deaktiviert."), nullptr);
    // The explanation: its words in order, wrapped into lines 10 pixels apart
    // from y = 221, each ending inside the 365-pixel box (its right edge x1 is
    // kept in style).
    const Drawn* box = nullptr;
    for (const Drawn& d : g_drawn) box = d.kind == VIEW_ELEM_BOX && d.y0 == 202 ? &d : box;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->style - box->x0, 365);
    std::string words;
    int y = 221;
    for (const Drawn& d : g_drawn) {
      if (d.kind != VIEW_ELEM_TEXT || d.y0 < 221) continue;
      EXPECT_EQ(d.y0, y) << d.text;
      EXPECT_LE(d.x0 + Sheet_Label_Width(d.text.c_str(), 4096 | 2), box->style - 2) << d.text;
      words += (words.empty() ? "" : " ") + d.text;
      y += 10;
    }
    EXPECT_EQ(words,
              "Programmhinweise machen den Anwender darauf aufmerksam, dass die aktuellen Einstellungen entweder den "
              "Anwendungsvoraussetzungen nicht entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen "
              "führen.");
    const Drawn* button = drawn("", VIEW_ELEM_BUTTON);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->tooltip, c.tooltip);
    EXPECT_EQ(button->y0, 130);
    EXPECT_EQ(button->enabled, c.enabled);
  }
}

TEST_F(HintsPage, ButtonClickSwitchesAllHintsOnAtTheNextDrawing) {
  const int off[4] = {0, 1, 0, 0};
  std::memcpy(g_switches, off, sizeof g_switches);
  ASSERT_EQ(Run("button 200\n"), 1);
  EXPECT_EQ(std::vector<int>(g_switches, g_switches + 4), std::vector<int>(off, off + 4));
  const Drawn* button = drawn("", VIEW_ELEM_BUTTON);
  ASSERT_NE(button, nullptr);
  // A click in the button's middle; the dialog draws the page again after it.
  const std::string at = std::to_string(g_ox + button->x0 + 106) + " " + std::to_string(g_oy + 140) + "\n";
  const std::string shot = zktest::screenshot_path("factor_list", "hints_after_click.png");
  ASSERT_EQ(Run("press " + at + "release " + at + "screenshot \"" + shot + "\"\nbutton 200\n"), 1);
  EXPECT_EQ(std::vector<int>(g_switches, g_switches + 4), std::vector<int>(4, 1));
  EXPECT_EQ(*Program_Hints_Reactivation_Flag(), 0);
  EXPECT_EQ(drawn("", VIEW_ELEM_BUTTON)->enabled, 0);
}

}  // namespace
