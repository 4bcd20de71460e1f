// The multi-line text element: buffer, layout, editing keys, caret moves,
// clipboard and the capacity bound; picture and button elements.
#include <gtest/gtest.h>

#include <string>

#include "platform/window/events.h"
#include "platform/window/sheet.h"
#include "platform/window/tools.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/multiline.h"
#include "stelvo/dialogs/view_area.h"
#include "support/headless_screen.h"

namespace {

class MultilineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zktest::open_headless_screen(); }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void TearDown() override {
    if (area_ >= 0) Release_Scrollable_View_Area(area_);
    Free_And_Null(&buffer_);
  }
  // An editor of 200 x 100 pixels in the fixed font (8 pixels a character:
  // 22 characters a line, 5 lines a page) over a copy of text.
  Multiline_Text_State* Make(const char* text, int capacity) {
    area_ = Reserve_Scrollable_View_Area();
    buffer_ = New_Multiline_Buffer(text, capacity);
    Add_Multiline_to_View_Area(area_, 0, 0, 200, 100, buffer_, capacity, 0, 15, 1, nullptr);
    Set_Last_Multiline_Font(area_, 0);
    auto* s = static_cast<Multiline_Text_State*>(Get_View_Area(area_)->last->data2);
    Layout_Multiline_Text(s);
    return s;
  }
  void Keys(Multiline_Text_State* s, std::initializer_list<int> keys) {
    for (int k : keys) Multiline_Handle_Key(s, k);
  }
  void Type(Multiline_Text_State* s, const char* text) {
    for (const char* p = text; *p; ++p) Multiline_Handle_Key(s, static_cast<unsigned char>(*p));
  }
  int area_ = -1;
  char* buffer_ = nullptr;
};

TEST(MultilineBuffer, FilledWithTextOrOneNewline) {
  char* empty = New_Multiline_Buffer(nullptr, 10);
  EXPECT_STREQ(empty, "\n");
  char* cut = New_Multiline_Buffer("abcdef", 3);
  EXPECT_STREQ(cut, "abc");
  Free_And_Null(&empty);
  Free_And_Null(&cut);
}

TEST_F(MultilineTest, ElementGrowsTheContentAndOwnsItsState) {
  Multiline_Text_State* s = Make(nullptr, 100);
  const View_Area_Element* e = Get_View_Area(area_)->last;
  EXPECT_EQ(e->kind, VIEW_ELEM_MULTILINE);
  EXPECT_EQ(e->text, buffer_);  // the caller's buffer, not a copy
  EXPECT_EQ(s->length, 1);
  EXPECT_EQ(s->capacity, 100);
  EXPECT_EQ(s->lines_per_page, 5);
  int cw = 0, ch = 0;
  View_Area_Content_Size(area_, &cw, &ch);
  EXPECT_EQ(cw, 204);
  EXPECT_EQ(ch, 104);
}

TEST_F(MultilineTest, TypingLineBreaksAndBackspaceOverALineStart) {
  Multiline_Text_State* s = Make(nullptr, 100);
  Type(s, "ab");
  Keys(s, {13});
  Type(s, "cd");
  EXPECT_STREQ(buffer_, "ab\ncd\n");  // typed in front of the final newline
  EXPECT_EQ(s->caret, 5);
  Keys(s, {327, 8});  // Home, Backspace: the line break goes
  EXPECT_STREQ(buffer_, "abcd\n");
  EXPECT_EQ(s->caret, 2);
  EXPECT_EQ(s->length, 5);
  Keys(s, {375, 8});  // Backspace at the buffer start changes nothing
  EXPECT_STREQ(buffer_, "abcd\n");
  Keys(s, {373, 339});  // Delete on the final character changes nothing
  EXPECT_STREQ(buffer_, "abcd\n");
  EXPECT_EQ(s->caret, 4);
  Keys(s, {333});  // and the caret does not pass it
  EXPECT_EQ(s->caret, 4);
  Keys(s, {375, 339});
  EXPECT_STREQ(buffer_, "bcd\n");
}

TEST_F(MultilineTest, CaretKeysKeepTheColumn) {
  Multiline_Text_State* s = Make("abc\ndefgh\nij\n", 100);
  ASSERT_EQ(s->line_count, 4);  // three lines and the empty one after the text
  const struct {
    int key, caret;
  } steps[] = {
      {375, 0}, {333, 1}, {333, 2}, {336, 6},  // Down from 'c' to 'f' (same x)
      {335, 9},                                // End: the line's newline
      {336, 12},                               // Down from the long line: end of "ij"
      {336, 12},                               // no line below
      {328, 6},  {328, 2},                     // Up keeps the x of the caret
      {328, 2},                                // nothing above the first line
      {331, 1},  {327, 0}, {373, 12},
  };
  for (const auto& st : steps) {
    Multiline_Handle_Key(s, st.key);
    EXPECT_EQ(s->caret, st.caret) << "key " << st.key;
  }
}

TEST_F(MultilineTest, ClipboardCopyCutPasteAndSelectAll) {
  Multiline_Text_State* s = Make("Wand\nSporn\n", 100);
  Keys(s, {1, 3});  // Ctrl+A, Ctrl+C: all but the final newline
  char got[64] = {};
  QMUGetClipboardText(got, sizeof got);
  EXPECT_STREQ(got, "Wand\nSporn");
  Type(s, "x");  // typing replaces the selection
  EXPECT_STREQ(buffer_, "x\n");
  QMUSetClipboardText("a\r\nb");
  Keys(s, {22});
  EXPECT_STREQ(buffer_, "xa\nb\n");  // CR LF pastes as one line end
  s->sel_start = 1, s->sel_end = 3;
  Keys(s, {24});  // Ctrl+X
  EXPECT_STREQ(buffer_, "xb\n");
  QMUGetClipboardText(got, sizeof got);
  EXPECT_STREQ(got, "a\n");
  EXPECT_EQ(s->caret, 1);
}

TEST_F(MultilineTest, CapacityDropsTypingAndStopsPasting) {
  Multiline_Text_State* s = Make(nullptr, 5);
  Type(s, "abcdef");
  EXPECT_STREQ(buffer_, "abcd\n");
  EXPECT_EQ(s->length, 5);
  Keys(s, {375, 339, 339});  // room for two
  QMUSetClipboardText("XYZ");
  Keys(s, {22});
  EXPECT_STREQ(buffer_, "XYcd\n");  // the third character is dropped
  EXPECT_EQ(s->length, 5);
}

TEST_F(MultilineTest, TheTextScrollsToKeepTheCaretInView) {
  Multiline_Text_State* s = Make(nullptr, 100);
  for (int i = 0; i < 8; ++i) Keys(s, {'x', 13});
  EXPECT_EQ(Multiline_Line_of(s, s->caret), 8);
  EXPECT_EQ(s->first_line, 3);  // five lines a page below the first
  Keys(s, {329});                // Page up
  EXPECT_EQ(Multiline_Line_of(s, s->caret), 3);
  EXPECT_EQ(s->first_line, 3);
  Keys(s, {375});
  EXPECT_EQ(s->first_line, 0);
}

TEST_F(MultilineTest, LongLinesWrapAtABlankOrInsideAWord) {
  // 22 characters fit a line.
  Multiline_Text_State* s = Make("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n", 100);
  ASSERT_EQ(s->line_count, 3);
  EXPECT_EQ(s->lines[1], 22);  // broken inside the word
  Free_And_Null(&buffer_);
  Release_Scrollable_View_Area(area_);
  s = Make("aaaa bbbbbbbbbbbbbbbb cc\n", 100);
  ASSERT_EQ(s->line_count, 3);
  EXPECT_EQ(s->lines[1], 22);  // after the last blank that fits
}

TEST_F(MultilineTest, PictureAndButtonElements) {
  area_ = Reserve_Scrollable_View_Area();
  Add_Picture_to_View_Area(area_, "UComment.bmp", 14, 5, 89, 75, 3);
  const View_Area_Element* p = Get_View_Area(area_)->last;
  EXPECT_EQ(p->kind, VIEW_ELEM_PICTURE);
  EXPECT_STREQ(p->text, "UComment.bmp");
  EXPECT_EQ(p->param1, 0);
  Fix_Last_Picture(area_);
  EXPECT_EQ(p->param1, 1);
  int cw = 0, ch = 0;
  View_Area_Content_Size(area_, &cw, &ch);
  EXPECT_EQ(cw, 99);
  EXPECT_EQ(ch, 85);
  int target = 0;
  Add_Button_to_View_Area(area_, 300, 15, 36, 36, "Glory3.bmp", 72, 3, 0, "bestätigen", 3, &target, nullptr);
  const View_Area_Element* b = Get_View_Area(area_)->last;
  EXPECT_EQ(b->kind, VIEW_ELEM_BUTTON);
  EXPECT_EQ(b->x1, 336);
  EXPECT_EQ(b->y1, 51);
  EXPECT_EQ(b->font, 3);
  EXPECT_EQ(b->param1, 72);
  EXPECT_STREQ(b->text2, "bestätigen");
  View_Area_Content_Size(area_, &cw, &ch);
  EXPECT_EQ(cw, 336);  // no margin
  EXPECT_EQ(ch, 85);
  Fix_Last_Picture(area_);  // the last element is no picture: nothing
  EXPECT_EQ(b->param1, 72);
}

// Clicks on a view area of a sheet: the area's origin is (10, 40); the
// editor spans (10, 10)-(300, 200) in the area, (20, 50)-(310, 240) on the
// screen, in the fixed font: the boundary after k characters of its first
// line lies at x = 27 + 8k - 1, the line at y 50 + 7 .. 50 + 20.
class ViewAreaClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Define_Prop_Sheet(0, 0, 500, 400, 0, 0, "Klicks", 10, 0);
    area_ = Define_Scrollable_View_Area(10, 40, 490, 390, 0, 0);
    buffer_ = New_Multiline_Buffer("abc def\nxyz\n", 100);
    Add_Multiline_to_View_Area(area_, 10, 10, 300, 200, buffer_, 100, 0, 15, 1, &editable_);
    Set_Last_Multiline_Font(area_, 0);
    Add_Button_to_View_Area(area_, 350, 10, 36, 36, "Glory3.bmp", 0, 15, 0, "abbrechen", 7, &target_, &active_);
    Activate_Prop_Sheet();
    Update_Scrollable_View_Area(area_);
  }
  void TearDown() override {
    Release_Scrollable_View_Area(area_);
    Free_And_Null(&buffer_);
    Undefine_Prop_Sheet();
    zktest::close_headless_screen();
  }
  // Runs the script after its first step, a press, has been taken.
  int Click(const std::string& script) {
    zktest::load_script(script);
    GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
    return Handle_View_Area_Event(area_);
  }
  int area_ = -1, target_ = 0, active_ = 1, editable_ = 1;
  char* buffer_ = nullptr;
};

TEST_F(ViewAreaClicks, EditorPlacesTheCaretAndEndsWithAClickOutside) {
  EXPECT_EQ(Click("press 42 60\nrelease 42 60\ntype \"Q\"\nclick 400 300\n"), 0);
  EXPECT_STREQ(buffer_, "abQc def\nxyz\n");
  EXPECT_EQ(zw::peek_step(), nullptr);
  // A drag selects; Ctrl+X cuts the selection. Disabled, the editor still opens.
  editable_ = 0;
  EXPECT_EQ(Click("press 43 60\nmove 66 60\nrelease 66 60\nkey 24\nclick 400 300\n"), 0);
  char got[32] = {};
  QMUGetClipboardText(got, sizeof got);
  EXPECT_STREQ(got, "Qc ");
  EXPECT_STREQ(buffer_, "abdef\nxyz\n");
}

TEST_F(ViewAreaClicks, ContextMenuInsertsASpecialCharacter) {
  EXPECT_EQ(Click("press 42 60\nrelease 42 60\nrclick 100 100\nmenu \"Sonderzeichen\"\nbutton 1248\n"
                  "click 400 300\n"),
            0);
  EXPECT_STREQ(buffer_, "ab\xF8" "c def\nxyz\n");  // the degree sign
  EXPECT_EQ(zw::peek_step(), nullptr);
}

TEST_F(ViewAreaClicks, ButtonStoresItsIdOnlyWhileEnabled) {
  EXPECT_EQ(Click("press 380 60\nrelease 380 60\n"), 1);
  EXPECT_EQ(target_, 7);
  target_ = 0;
  active_ = 0;
  EXPECT_EQ(Click("press 380 60\nrelease 380 60\n"), 0);
  EXPECT_EQ(target_, 0);
}

}  // namespace
