// View areas (element list and content size), sheet labels and their
// measuring, register dialog descriptions and a dialog run through the
// headless window stand-in.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// Measures the bare text without label padding, so the expected positions below follow the font's
// metrics instead of fixed pixel numbers.
int width_of(const char* text, int font = SHEET_FONT_NORMAL) { return View_Text_Width(text, font); }

// Each test gets an area of its own. A failed reservation is a fatal failure in SetUp, so the test
// body is skipped and no element is added to index -1.
class ViewAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area_ = Reserve_Scrollable_View_Area();
    ASSERT_GE(area_, 0);
  }
  void TearDown() override { Release_Scrollable_View_Area(area_); }
  int area_ = -1;
};

TEST_F(ViewAreaTest, TextsGrowTheContentAndAlignRight) {
  // The width is taken first because a right-aligned text is placed by its right edge: x0 must
  // come out as 200 - w.
  const int w = width_of("Wand");
  ASSERT_GT(w, 0);
  // The result depends on growth: 30 + 10 = 40 where the text extends the content, but 20 + 9 = 29
  // for the later text, which the height of 40 already covers.
  EXPECT_EQ(Add_Text_to_View_Area(area_, 200, 30, "Wand", SHEET_FONT_NORMAL, 0, 1), 40);  // height grew
  const View_Area_Element* e = Get_View_Area(area_)->last;
  EXPECT_EQ(e->x0, 200 - w);
  int cw = 0, ch = 0;
  View_Area_Content_Size(area_, &cw, &ch);
  EXPECT_EQ(cw, 210);
  EXPECT_EQ(ch, 40);
  EXPECT_EQ(Add_Text_to_View_Area(area_, 10, 20, "x", SHEET_FONT_NORMAL, 0, 0), 29);  // no growth
  // Styles: shadow wins over light shadow, light shadow over bold.
  const struct {
    // The bits above the font number select the style: 0x10000 bold (1), 0x20000 shadow (2),
    // 0x40000 light shadow (3). With all three set, 0x70000 gives 2.
    int font, style;
  } styles[] = {{0x10000 | 4096, 1}, {0x30000 | 4096, 2}, {0x50000 | 4096, 3}, {0x70000 | 4096, 2}, {4096, 0}};
  for (const auto& s : styles) {
    Add_Text_to_View_Area(area_, 0, 0, "s", s.font, 0, 0);
    // A text element keeps its style code in x1, and its font field holds the number with the
    // style bits removed.
    EXPECT_EQ(Get_View_Area(area_)->last->x1, s.style) << std::hex << s.font;
    EXPECT_EQ(Get_View_Area(area_)->last->font, 4096);
  }
  EXPECT_EQ(Add_Text_to_View_Area(20, 0, 0, "x", 4096, 0, 0), 0);  // index above 19
}

TEST_F(ViewAreaTest, BoxesWithoutMarginClearKeepsTheArea) {
  Add_Box_to_View_Area(area_, 5, 6, 50, 60, 3);
  int cw = 0, ch = 0;
  View_Area_Content_Size(area_, &cw, &ch);
  EXPECT_EQ(cw, 50);
  EXPECT_EQ(ch, 60);
  // Unlike the box, a line adds a margin of 10 to the width: 70 + 10 = 80. Its lower end stays
  // well above 60, so the height does not change.
  Add_Line_to_View_Area(area_, 0, 0, 70, 10, 3);
  View_Area_Content_Size(area_, &cw, &ch);
  EXPECT_EQ(cw, 80);
  EXPECT_EQ(ch, 60);
  int value = 0;
  Add_Checkbox_to_View_Area(area_, 20, 90, nullptr, SHEET_FONT_NORMAL | SHEET_STYLE_BOLD, 0, &value, nullptr);
  EXPECT_EQ(Get_View_Area(area_)->last->x1, 1);
  // Clearing drops the elements and the content size but not the reservation, so the background
  // can still be set and read afterwards.
  Clear_Scrollable_View_Area(area_);
  EXPECT_EQ(Get_View_Area(area_)->first, nullptr);
  View_Area_Content_Size(area_, &cw, &ch);
  EXPECT_EQ(cw, 0);
  EXPECT_EQ(ch, 0);
  Set_View_Area_Background(area_, 7);
  EXPECT_EQ(View_Area_Background(area_), 7);
  EXPECT_EQ(View_Area_Background(-1), -1);
}

// Counts from an empty table: an area still held by an earlier test would make one of the
// reservations in the loop fail.
TEST(ViewAreas, TwentyAtMost) {
  int areas[MAX_SCROLLABLE_VIEW_AREAS];
  for (int& a : areas) a = Reserve_Scrollable_View_Area();
  testing::internal::CaptureStdout();
  EXPECT_EQ(Reserve_Scrollable_View_Area(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
  // All must be given back, or the fixtures of later tests would find no free area.
  for (int a : areas) Release_Scrollable_View_Area(a);
  EXPECT_EQ(View_Area_Background(areas[0]), -1);  // free again
}

// The Sheet_ functions take no area argument and add to the selected one, so the area is reserved
// by the base class first and then selected.
class SheetTest : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    Sheet_Select_Area(area_);
  }
};

TEST_F(SheetTest, LabelWidthsAndMarkupMeasuring) {
  // A label is 3 wider than its text, and a style adds 2 more. The empty label has no padding of
  // 3, so only the 2 of the style remain.
  EXPECT_EQ(Sheet_Label_Width("", 4096), 0);
  EXPECT_EQ(Sheet_Label_Width("", 4096 | SHEET_STYLE_BOLD), 2);
  EXPECT_EQ(Sheet_Label_Width("Wand", 4096), width_of("Wand") + 3);
  EXPECT_EQ(Sheet_Label_Width("Wand", 4096 | SHEET_STYLE_SHADOW), width_of("Wand") + 5);
  Pop_RFont(4096);
  // The colour word is not measured; text, second word and unit are.
  EXPECT_EQ(Sheet_Text_Width("Hoehe\xCE" "C12 rot\xCE" "Nm"), width_of("Hoehe") + width_of("rot") + width_of("m"));
  // The mark \xCE starts a segment and the letter after it gives its kind; that letter is not
  // measured. The literals are split after the mark because a hex escape would otherwise swallow
  // following digits such as B or C.
  EXPECT_EQ(Sheet_Text_Width("a\xCE" "Bx\xCE" "bc"), width_of("a") + width_of("c"));  // one-letter bold segment
  EXPECT_EQ(Sheet_Text_Width("a\xCE" "Bfett\xCE" "b"), width_of("a") + width_of("fett"));  // mark at the end
  EXPECT_EQ(Sheet_Text_Width("a\xCE" "Xweg\xCE" "xb"), width_of("a") + width_of("b"));
  Push_RFont();
}

TEST_F(SheetTest, LabelsUseTheContextColoursAndGreyWhenInactive) {
  const int off = 0, on = 1;
  Sheet_Set_Text_Colour(5);
  EXPECT_EQ(Sheet_Label(10, 20, "aktiv", &on), Sheet_Label_Width("aktiv", 4096));
  EXPECT_EQ(Get_View_Area(area_)->last->colour, 5);
  // The inactive grey overrides the text colour 5 that is still set in the context.
  Sheet_Label(10, 40, "grau", &off);
  EXPECT_EQ(Get_View_Area(area_)->last->colour, Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(Sheet_Shadow_Label(10, 60, "", &on), 2);
  EXPECT_EQ(Get_View_Area(area_)->last->x1, 2);
  // The returned width includes the label padding, and it is this full width that is subtracted
  // from 100. The text lands 9 below the given y: 60 + 9 = 69.
  const int w = Sheet_Aligned_Label(100, 60, "rechts", 0, 1, &on);
  EXPECT_EQ(Get_View_Area(area_)->last->x0, 100 - w);
  EXPECT_EQ(Get_View_Area(area_)->last->y0, 69);
  // With no area selected a label adds nothing and reports width 0.
  Sheet_Select_Area(-1);
  EXPECT_EQ(Sheet_Label(10, 20, "ohne Bereich", &on), 0);
  EXPECT_EQ(Get_Sheet_Context()->font_flags, 4096);
  EXPECT_EQ(Get_Sheet_Context()->page_origin_x, -1000);
}

TEST_F(SheetTest, CheckboxStates) {
  int value = 1;
  const int active = 1, highlighted = -1, inactive = 0;
  Sheet_Set_Fill_Colour(Nearest_RGB_Color(255, 251, 240));  // the areas' default background: a white box
  EXPECT_EQ(Sheet_Checkbox(10, 30, "Sporn", &value, &active), Sheet_Label_Width("Sporn", 4096) + 20);
  const View_Area_Element* box = Get_View_Area(area_)->first;
  EXPECT_EQ(box->kind, VIEW_ELEM_BOX);
  EXPECT_EQ(box->colour, Nearest_RGB_Color(255, 255, 255));
  const View_Area_Element* cb = box->next;
  EXPECT_EQ(cb->kind, VIEW_ELEM_CHECKBOX);
  EXPECT_EQ(cb->x0, 30);
  EXPECT_EQ(cb->x1, 1);  // bold while ticked
  EXPECT_EQ(*cb->enable, 1);
  EXPECT_EQ(Sheet_Get_Fill_Colour(), Nearest_RGB_Color(255, 251, 240));  // restored

  // Remembers the tail of the list, so that the elements added by the next call can be reached
  // through next.
  const View_Area_Element* last = Get_View_Area(area_)->last;
  Sheet_Checkbox(10, 50, "Sporn", &value, &highlighted);
  EXPECT_EQ(last->next->kind, VIEW_ELEM_BOX);              // the white box stays
  ASSERT_EQ(last->next->next->kind, VIEW_ELEM_CHECKBOX);
  EXPECT_EQ(*last->next->next->enable, 0);                 // shown, not editable
  EXPECT_EQ(last->next->next->next->kind, VIEW_ELEM_TEXT); // and its text once more
  const View_Area_Element* before = Get_View_Area(area_)->last;
  EXPECT_EQ(Sheet_Checkbox(10, 70, "", &value, &inactive), 13);
  EXPECT_EQ(before->next->kind, VIEW_ELEM_CHECKBOX);  // no box when inactive
  EXPECT_EQ(before->next->colour, Nearest_RGB_Color(198, 195, 198));
}

TEST(RegisterDescriptions, Defaults) {
  Register_Dialog_Desc d;
  // Fills the record with a pattern that matches none of the expected defaults, so a field left
  // unset by the initialisation shows up.
  std::memset(&d, 0x55, sizeof d);
  EXPECT_EQ(Init_Register_Dialog_Desc(&d), &d);
  EXPECT_EQ(d.kind, 0);
  EXPECT_EQ(d.extra_elements, 40);
  EXPECT_EQ(d.height, 150);
  EXPECT_EQ(d.width, 200);
  EXPECT_EQ(d.left_margin + d.right_margin + d.top_margin + d.bottom_margin, 32);
  EXPECT_EQ(d.page, -1);
  EXPECT_EQ(d.preset_key, -1);
  EXPECT_EQ(d.title[0], '\0');
  EXPECT_EQ(d.confirm_callback, nullptr);

  Register_Page_Desc p[2];
  std::memset(p, 0x55, sizeof p);
  Init_Register_Page_Descs(0, p);
  EXPECT_NE(p[0].state, 1);  // nothing for a count below 1
  Init_Register_Page_Descs(2, p);
  EXPECT_EQ(p[1].state, 1);
  EXPECT_EQ(p[1].caption_colour, -9);
  EXPECT_EQ(p[1].disabled_colour, -6);
  EXPECT_EQ(p[1].area_x_offset, -1);
  EXPECT_EQ(p[1].vslider, 0);
  EXPECT_EQ(p[1].table_left, 30);
  EXPECT_EQ(p[1].table_top, 10);
  EXPECT_EQ(p[1].draw_callback, nullptr);
}

// ---- a dialog through the headless stand-in --------------------------------

int g_ticked = 0;
int g_draws = 0;
int g_checks = 0;
const int g_on = 1;

// Page callback. The checkbox receives addresses, so its value and enable flag are globals that
// outlive the call.
void draw_page(int, int) {
  ++g_draws;
  Sheet_Checkbox(10, 30, "Haken", &g_ticked, &g_on);
}
// Page check: non-zero refuses the confirmation. Only the first call after g_checks was reset
// refuses; the later ones pass.
int refuse_once(int) { return g_checks++ == 0 ? 1 : 0; }

class RegisterDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zw::set_front_end("headless");
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  void SetUp() override {
    zw::clear_script();
    // Throwing ends the test at the faulty script step instead of letting the dialog carry on with
    // a wrong script.
    zw::set_failure_handler([](int code, const std::string& message) {
      throw std::runtime_error("script failure " + std::to_string(code) + ": " + message);
    });
    g_ticked = g_draws = g_checks = 0;
  }
};

TEST_F(RegisterDialogTest, CancelConfirmAndPresetKeys) {
  Register_Dialog_Desc d;
  Init_Register_Dialog_Desc(&d);
  std::strcpy(d.title, "Probe");
  Register_Page_Desc page;
  Init_Register_Page_Descs(1, &page);
  page.draw_callback = draw_page;
  page.check_callback = refuse_once;
  EXPECT_EQ(Run_Register_Dialog(&d, 0, &page), 0);  // no pages: nothing built

  // Button 100 cancels and makes the dialog return 0; button 200 confirms and returns 1 once the
  // page's check agrees.
  ASSERT_TRUE(zw::load_script_text("button 100\n"));
  EXPECT_EQ(Run_Register_Dialog(&d, 1, &page), 0);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(g_draws, 1);

  // The first confirmation is refused by the page's check: one more round.
  ASSERT_TRUE(zw::load_script_text("button 200\nbutton 200\n"));
  EXPECT_EQ(Run_Register_Dialog(&d, 1, &page), 1);
  EXPECT_EQ(g_checks, 2);
  // One drawing from the cancelled run, one at the start of this run and one after the refusal: 1
  // + 1 + 1 = 3.
  EXPECT_EQ(g_draws, 3);

  // No script is loaded here. g_checks already stands at 2, so the check passes at once, and the
  // key is reset to -1 so that it works for one run only.
  d.preset_key = 200;  // taken without asking the user
  EXPECT_EQ(Run_Register_Dialog(&d, 1, &page), 1);
  EXPECT_EQ(d.preset_key, -1);
  EXPECT_EQ(d.page, 0);
}

int g_second_draws = 0;
void draw_second(int, int) { ++g_second_draws; }

TEST_F(RegisterDialogTest, TabsSwitchPagesAndDisabledPagesStayClosed) {
  Register_Dialog_Desc d;
  Init_Register_Dialog_Desc(&d);
  std::strcpy(d.title, "Drei Seiten");
  d.width = 300;  // room for the three tab captions
  Register_Page_Desc pages[3];
  Init_Register_Page_Descs(3, pages);
  std::strcpy(pages[0].caption, "Einwirkung");
  std::strcpy(pages[1].caption, "Widerstand");
  std::strcpy(pages[2].caption, "Gesperrt");
  pages[0].draw_callback = draw_page;
  pages[1].draw_callback = draw_second;
  pages[2].draw_callback = draw_second;
  pages[2].state = 0;
  g_second_draws = 0;
  // Tab buttons are numbered 1000 plus the page index, so 1001 opens "Widerstand" before 200
  // confirms.
  ASSERT_TRUE(zw::load_script_text("screenshot \"" ZK_BINARY_DIR "/register_tabs.png\"\nbutton 1001\nbutton 200\n"));
  EXPECT_EQ(Run_Register_Dialog(&d, 3, pages), 1);
  EXPECT_EQ(g_draws, 1);
  EXPECT_EQ(g_second_draws, 1);
  EXPECT_EQ(d.page, 1);  // the page shown last
  EXPECT_EQ(zw::peek_step(), nullptr);

  d.page = 2;  // a disabled start page is drawn, but a tab cannot select it
  // The preset tab key leaves the disabled page for page 0, and the scripted cancel then ends the
  // run there.
  d.preset_key = 1000;
  g_second_draws = 0;
  ASSERT_TRUE(zw::load_script_text("button 100\n"));
  EXPECT_EQ(Run_Register_Dialog(&d, 3, pages), 0);
  EXPECT_EQ(d.page, 0);
}

}  // namespace
