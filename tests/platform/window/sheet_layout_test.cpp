// What a user sees of a sheet: no control covers a text or another control
// (the layout check writes each fault to the trace), number fields fit the
// room their neighbours leave, controls never draw outside their sheet, and a
// number too long for its field shows the overflow mark, never a cut number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/sheet.h"
#include "platform/window/sheet_internal.h"
#include "platform/window/sheet_parts.h"
#include "platform/window/zelkwin.h"
#include "window_fixture.h"

namespace {

class SheetLayoutTest : public SheetScreenTest {
 protected:
  SheetLayoutTest() : SheetScreenTest(Nearest_RGB_Color(0, 160, 0)) {}
  void TearDown() override {
    zw::clear_layout_overlaps();  // the faults these tests provoke on purpose
    SheetScreenTest::TearDown();
  }
  static std::vector<std::string> overlap_trace() {
    std::vector<std::string> out;
    for (const auto& l : zw::trace_lines())
      if (l.rfind("overlap ", 0) == 0) out.push_back(l);
    return out;
  }
  static std::vector<unsigned> region(int x0, int y0, int x1, int y1) {
    std::vector<unsigned> out;
    const auto& px = zw::frame_pixels();
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) out.push_back(px[static_cast<size_t>(y) * NPIXEL_X + x]);
    return out;
  }
};

TEST_F(SheetLayoutTest, CoveredTextsAndControlsAreTracedOncePerPair) {
  double a = 1, b = 2;
  int flag = 0;
  Define_Prop_Sheet(20, 20, 400, 300, 0, 0, "Lage", 10, 0);
  Draw_Funny_Text_to_PS(40, 60, "Breite", 0x1000, 2);
  Add_Float_to_PS(60, 46, 1, 11, 6, "%6.2f", &a);           // over the text "Breite"
  int t = Add_Logical_Button_to_PS(40, 100, 1, 12, &flag, 0, 0, nullptr, nullptr);
  Add_Aligned_Connected_Text_to_Button_of_PS(t, "mit Sporn", 0x1000, 2);
  Add_Float_to_PS(70, 96, 1, 13, 6, "%6.2f", &b);           // over the toggle's caption
  Add_Single_Button_to_PS(200, 200, 1, 14, "Eins", nullptr, 0);
  Add_Single_Button_to_PS(220, 205, 1, 15, "Zwei", nullptr, 0);  // over button "Eins"
  int hidden = Add_Single_Button_to_PS(300, 200, 0, 16, "Weg", nullptr, 0);
  Add_Single_Button_to_PS(305, 205, 1, 17, "Da", nullptr, 0);    // over a hidden button: fine
  (void)hidden;
  Add_Single_Button_to_PS(40, 250, 1, 1, "Ende", nullptr, 0);
  script("button 1\nbutton 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);  // a second wait reports nothing new
  std::vector<std::string> lines = overlap_trace();
  ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("number field 11"), std::string::npos);
  EXPECT_NE(lines[0].find("covers text \"Breite\""), std::string::npos);
  EXPECT_NE(lines[1].find("covers caption \"mit Sporn\""), std::string::npos);
  EXPECT_NE(lines[2].find("button 14 \"Eins\" (200,200)-"), std::string::npos);
  EXPECT_NE(lines[2].find("covers button 15 \"Zwei\""), std::string::npos);
  EXPECT_EQ(zw::layout_overlaps().size(), 3u);
  Undefine_Prop_Sheet();
}

// Texts cut by their control, texts leaving the sheet, words run together
// and a label touching its field are faults; texts drawn twice for an
// engraved look, a word drawn again over itself and padding blanks are not.
TEST_F(SheetLayoutTest, CutTextsTextsOutsideAndWordsRunTogetherAreTraced) {
  double v = 1;
  int pick = 0;
  Define_Prop_Sheet(20, 20, 400, 300, 0, 0, "Schnitt", 10, 0);
  int narrow = Add_Single_Button_to_PS(40, 40, 1, 11, "Ergebnisse", nullptr, 0);
  zw::find_control(narrow)->x1 -= 20;                                // face narrower than its word
  int list = Add_Stringlist_to_PS(40, 80, 1, 12, 4, 1, 5, &pick);    // room for about four letters
  Fill_Stringlist_of_PS(list, -1, "Wandkopf");
  Fill_Stringlist_of_PS(list, -1, "Wa        ");                     // padded: fits
  Draw_Funny_Text_to_PS(380, 130, "Rand", 0x1000, 2);                // past the right edge
  Draw_Funny_Text_to_PS(40, 160, "Abstand [m]", 0x1000, 2);
  Draw_Funny_Text_to_PS(40 + pxTextWidth("Abstand [m]", -1) + 1, 160, "Umfang", 0x1000, 2);  // too close
  Draw_Funny_Text_to_PS(200, 160, "Lage", 0x1000, 2);                // engraved: drawn twice
  Draw_Funny_Text_to_PS(201, 160, "Lage", 0x1000, 2);
  Draw_Funny_Text_to_PS(260, 160, "Lastfall: Wind", 0x1000, 2);      // a word highlighted in place
  Draw_Funny_Text_to_PS(260, 160, "Lastfall:", 0x1000, 2);
  Draw_Funny_Text_to_PS(40, 200, "max \xE7", 0x1000, 2);
  Add_Float_to_PS(40 + pxTextWidth("max \xE7", -1), 186, 1, 13, 6, "%6.2f", &v);  // touching the label
  Add_Single_Button_to_PS(40, 250, 1, 1, "Ende", nullptr, 0);
  script("button 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  std::vector<std::string> lines = overlap_trace();
  auto has = [&](const std::string& a, const std::string& b) {
    for (const auto& l : lines)
      if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
  };
  ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
  EXPECT_TRUE(has("button 11 \"Ergebnisse\"", "narrower than its text"));
  EXPECT_TRUE(has("list 12", "cuts its entry \"Wandkopf\""));
  EXPECT_TRUE(has("text \"Rand\"", "reaches outside the sheet (20,20)-(400,300)"));
  EXPECT_TRUE(has("text \"Abstand [m]\"", "runs into text \"Umfang\""));
  EXPECT_TRUE(has("number field 13", "covers text \"max"));
  Undefine_Prop_Sheet();
}

// What an area's owner describes of its drawing is checked as the sheet is:
// a heading bar reaching over the first row, a label running into its
// symbol, a field over a label, an entry wider than its choice and a text
// past a side no slider reaches. Texts on the bar, frames sharing an edge
// and pieces below the area (its slider reaches them) pass.
TEST_F(SheetLayoutTest, PiecesOfScrollableAreasAreChecked) {
  struct Drawn {
    std::vector<PS_AREA_PIECE> pieces;
  } drawn;
  auto text = [](int x, int y, const char* t, int room = -1) {
    PS_AREA_PIECE p;
    p.kind = PS_PIECE_TEXT, p.x0 = x, p.y0 = y, p.text = t, p.room = room;
    return p;
  };
  auto rect = [](int kind, int x0, int y0, int x1, int y1, const char* what) {
    PS_AREA_PIECE p;
    p.kind = kind, p.x0 = x0, p.y0 = y0, p.x1 = x1, p.y1 = y1, p.text = what;
    return p;
  };
  drawn.pieces = {
      rect(PS_PIECE_PANEL, 8, 9, 240, 34, "bar"),
      text(10, 26, "Standard-Einstellung"),                          // on the bar: fine
      rect(PS_PIECE_CONTROL, 15, 32, 27, 44, "box"),                 // reaches over the bar's edge
      text(35, 44, "Punktinformationen"),                            // its middle below the bar
      text(10, 70, "Beanspruchungen"),
      text(10 + pxTextWidth("Beanspruchungen", -1) + 1, 70, "\xC0"),  // runs into the label
      text(10, 100, "max"),
      rect(PS_PIECE_CONTROL, 20, 87, 60, 105, "field"),              // over the label "max"
      rect(PS_PIECE_CONTROL, 80, 87, 120, 105, "cell 1"),
      rect(PS_PIECE_CONTROL, 80, 105, 120, 123, "cell 2"),           // shares an edge: fine
      text(130, 100, "Wandkopf", 20),                                // wider than its 20 pixels
      text(130, 120, "Wand", 60),
      text(200, 140, "Rechts zu lang"),                              // past the right side
      text(10, 400, "tief unten"),                                   // below: the slider reaches it
  };
  for (size_t k = 0; k < drawn.pieces.size(); ++k) drawn.pieces[k].group = static_cast<int>(k) + 1;
  drawn.pieces[3].group = drawn.pieces[2].group;  // the box and its caption are one element
  Define_Prop_Sheet(20, 20, 400, 300, 0, 0, "Bereich", 10, 0);
  int area = Add_Scrollable_Area_to_PS(30, 40, 280, 240, 1, 0, 10, 10, nullptr, &drawn, 1);
  Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Set_Scrollable_Area_Layout(area, [](void* user, std::vector<PS_AREA_PIECE>& out) {
    out = static_cast<Drawn*>(user)->pieces;
  });
  Add_Single_Button_to_PS(40, 260, 1, 1, "Ende", nullptr, 0);
  script("button 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  std::vector<std::string> lines = overlap_trace();
  auto has = [&](const std::string& a, const std::string& b) {
    for (const auto& l : lines)
      if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
  };
  ASSERT_EQ(lines.size(), 6u) << ::testing::PrintToString(lines);
  EXPECT_TRUE(has("bar in scrollable area", "covers box"));
  EXPECT_TRUE(has("bar in scrollable area", "covers text \"Punktinformationen\""));
  EXPECT_TRUE(has("text \"Beanspruchungen\"", "runs into text"));
  EXPECT_TRUE(has("field in scrollable area", "covers text \"max\""));
  EXPECT_TRUE(has("text \"Wandkopf\"", "is cut by its control (20 pixels)"));
  EXPECT_TRUE(has("text \"Rechts zu lang\"", "is cut by the edge of the area (30,40)-(280,240)"));
  Undefine_Prop_Sheet();
}

TEST_F(SheetLayoutTest, CleanSheetsAndTabCaptionsPass) {
  double a = 1;
  Define_Prop_Sheet(20, 20, 400, 300, 0, 0, "Sauber", 10, 0);
  Draw_Funny_Text_to_PS(40, 60, "Breite", 0x1000, 2);
  Add_Float_to_PS(140, 46, 1, 11, 6, "%6.2f", &a);
  int reg = Add_Register_to_PS(30, 80, 380, 250, 110);
  Draw_Funny_Text_to_PS(40, 100, "Seite 1", 0x1000, 2);  // the tab's own caption
  // A word and the punctuation right after it (a stressed word drawn apart):
  // one sentence.
  Draw_Funny_Text_to_PS(40, 240, "Definitionen", 0x1000, 2);
  Draw_Funny_Text_to_PS(40 + pxTextWidth("Definitionen", -1) + 1, 240, ". Hierdurch", 0x1000, 2);
  Add_Member_to_Register(reg, 32, 130, 1, 21);
  Add_Member_to_Register(reg, 131, 230, 1, 22);
  Add_Single_Button_to_PS(40, 130, 1, 1, "Ende", nullptr, 0);  // on the register's page
  script("button 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_TRUE(overlap_trace().empty()) << ::testing::PrintToString(overlap_trace());
  Undefine_Prop_Sheet();
}

TEST_F(SheetLayoutTest, NumberFieldsEndBeforeTheTextToTheirRight) {
  double counts[2] = {2, 3};
  Define_Prop_Sheet(20, 20, 300, 200, 0, 0, "Stäbe", 10, 0);
  // Ten characters would reach far past the label 55 pixels to the right.
  Draw_Funny_Text_to_PS(88, 60, "\x8C 10 =", 0, 2);
  int wide = Add_Float_to_PS(33, 46, 1, 11, 10, "%2.0f", &counts[0]);
  Add_SingleStep_to_Float(wide, 0, 1, 99);
  // Room for less than the format needs: the field keeps its format's width
  // and the check reports it.
  Draw_Funny_Text_to_PS(60, 100, "x", 0, 2);
  Add_Float_to_PS(33, 86, 1, 12, 10, "%7.2f", &counts[1]);
  Add_Single_Button_to_PS(40, 150, 1, 1, "Ende", nullptr, 0);
  script("set 11 12\nbutton 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 11);
  EXPECT_EQ(counts[0], 12);
  zw::Control* c = zw::find_control(wide);
  int label_x0 = 88;
  EXPECT_LT(c->x1, label_x0);
  // the number's two digits and the arrows still fit
  EXPECT_GE(c->x1 - c->x0 + 1, 2 * pxTextWidth("0", 1) + 10 + 14);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  zw::Control* narrow = zw::find_control(12);
  EXPECT_GE(narrow->x1 - narrow->x0 + 1, 7 * pxTextWidth("0", 1) + 10);
  std::vector<std::string> lines = overlap_trace();
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("number field 12"), std::string::npos);
  Undefine_Prop_Sheet();
}

TEST_F(SheetLayoutTest, ControlsStayInsideTheirSheetAndUndefineRestoresAll) {
  std::vector<unsigned> before = zw::frame_pixels();
  double v = 1;
  int flag = 1;
  Define_Prop_Sheet(100, 100, 300, 200, 0, 0, "Klein", 10, 0);
  // Half outside the sheet: a field, a list and a caption running past it.
  Add_Float_to_PS(250, 120, 1, 11, 10, "%7.2f", &v);
  int t = Add_Logical_Button_to_PS(270, 160, 1, 12, &flag, 0, 0, nullptr, nullptr);
  Add_Aligned_Connected_Text_to_Button_of_PS(t, "Beschriftung", 0x1000, 2);
  int list = Add_Stringlist_to_PS(60, 150, 1, 13, 10, 4, 10, &flag);
  Fill_Stringlist_of_PS(list, -1, "Eintrag");
  Add_Single_Button_to_PS(120, 170, 1, 1, "Ende", nullptr, 0);
  script("screenshot " + zktest::screenshot_path("window-screens", "sheet_clip.png") + "\nbutton 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  const std::vector<unsigned>& now = zw::frame_pixels();
  int outside_changed = 0;
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < NPIXEL_X; ++x) {
      bool in_sheet = x >= 100 && x <= 300 && y >= 100 && y <= 200;
      size_t k = static_cast<size_t>(y) * NPIXEL_X + x;
      if (!in_sheet && now[k] != before[k]) ++outside_changed;
    }
  EXPECT_EQ(outside_changed, 0);
  Change_Activity_PS(t, 0);  // hiding wipes its caption, inside the sheet only
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 301; x < NPIXEL_X; ++x) {
      size_t k = static_cast<size_t>(y) * NPIXEL_X + x;
      ASSERT_EQ(now[k], before[k]) << x << "," << y;
    }
  zw::clear_layout_overlaps();
  Undefine_Prop_Sheet();
  EXPECT_TRUE(zw::frame_pixels() == before);
}

TEST_F(SheetLayoutTest, ANumberTooLongForItsFieldShowsTheOverflowMark) {
  double big = 123456789.5, fits = 12.5;
  char mark[40] = "";
  Define_Prop_Sheet(20, 20, 400, 200, 0, 0, "Zahlen", 10, 0);
  int field = Add_Float_to_PS(40, 40, 1, 11, 7, "%7.2f", &big);
  Add_Float_to_PS(40, 80, 1, 12, 7, "%7.2f", &fits);
  // The same field as a text field holding the mark, for the pixels.
  zw::Control* c = zw::find_control(field);
  std::string m = zw::overflow_mark(c->x1 - 2 - (c->x0 + 4));
  std::snprintf(mark, sizeof mark, "%s", m.c_str());
  Add_Text_to_PS(40, 120, 1, 13, 7, mark);
  Add_Single_Button_to_PS(40, 160, 1, 1, "Ende", nullptr, 0);
  Activate_Prop_Sheet();
  EXPECT_GE(m.size(), 5u);
  EXPECT_EQ(region(c->x0, c->y0, c->x1, c->y1), region(c->x0, c->y0 + 80, c->x1, c->y1 + 80));
  // a number that fits is shown as it is, not as the mark
  EXPECT_NE(region(c->x0, c->y0 + 40, c->x1, c->y1 + 40), region(c->x0, c->y0 + 80, c->x1, c->y1 + 80));
  // Edited, the field holds the whole number: Enter keeps it unchanged.
  script("click " + std::to_string(c->x0 + 10) + " " + std::to_string(c->y0 + 5) + "\nscreenshot " +
         zktest::screenshot_path("window-screens", "sheet_overflow_edit.png") + "\nkey Enter\nbutton 1\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 11);
  EXPECT_EQ(big, 123456789.5);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  Undefine_Prop_Sheet();
}

}  // namespace

// Buttons of different modes may share one place with only one of them
// shown: neither drawing the sheet nor hiding the other may wipe it.
TEST_F(SheetLayoutTest, AHiddenControlLeavesTheOneSharingItsPlace) {
  auto sheet_pixels = [](bool with_other, bool show_and_hide_other) {
    Define_Prop_Sheet(100, 100, 400, 300, 0, 0, "Modi", 5, 0);
    Add_Single_Button_to_PS(200, 200, -1, 6, " speichern", nullptr, 0);
    int other = with_other ? Add_Single_Button_to_PS(200, 200, 0, 7, "laden", nullptr, 0) : -1;
    Activate_Prop_Sheet();
    if (show_and_hide_other) {
      Change_Activity_PS(other, 1);
      Change_Activity_PS(other, 0);
    }
    std::vector<unsigned> pixels = zw::frame_pixels();
    zw::clear_layout_overlaps();
    Undefine_Prop_Sheet();
    return pixels;
  };
  const std::vector<unsigned> alone = sheet_pixels(false, false);
  EXPECT_TRUE(sheet_pixels(true, false) == alone);
  EXPECT_TRUE(sheet_pixels(true, true) == alone);
}
