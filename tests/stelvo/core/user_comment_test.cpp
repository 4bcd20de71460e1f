// The user comment in the list and the wrapping of texts at a pixel width.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/fonts/font.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/core/desktop_tools.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/user_comment.h"
#include "support/golden.h"

namespace {

std::string Capture(const std::function<void(FILE*)>& write) { return zktest::capture(write); }

int Width(const std::string& text) {
  int extent[4];
  pxQTxX(text.c_str(), static_cast<int>(text.size()), extent);
  return extent[1] - extent[0];
}

class UserComment : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zw::set_front_end("headless");
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  void SetUp() override { Oli_Reset_Writer_State(); }
};

}  // namespace

TEST_F(UserComment, BlankCommentsWriteNothing) {
  for (const char* c : {static_cast<const char*>(nullptr), "", " ", "\n"}) {
    EXPECT_EQ(Capture([&](FILE* s) { Oli_User_Comment(s, c); }), "") << (c ? c : "null");
    EXPECT_EQ(Capture([&](FILE* s) { Oli_Wrapped_Comment(s, c); }), "") << (c ? c : "null");
  }
}

TEST_F(UserComment, CommentWithLogoAndMargins) {
  Oli_Set_Font(4099);
  std::string out = Capture([](FILE* s) { Oli_User_Comment(s, "Erste Zeile\n\nDritte mit 100 % Sicherheit"); });
  EXPECT_EQ(Oli_Get_Font(), 4099);  // the list's font is put back
  const std::string head =
      "#ZFLAGS 0x1000000\n#ZFLAGS 0x8000000\n#ZFLAGS 0x200\n#ZSTOREY 1\n"
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"
      "#ZPUSHMARGINS\n#ZMARGINS 1 1.4 0\n#ZRESTOREY 1\n";
  EXPECT_EQ(out.substr(0, head.size()), head);
  const std::string tail = "#ZPOPMARGINS 0x100000\n#ZYPOS 4 0\n#ZFLAGS 0x2000000\n";
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  size_t first = out.find("Erste Zeile");
  size_t third = out.find("Dritte mit 100 % Sicherheit");  // a user's percent sign prints as typed
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(third, std::string::npos);
  EXPECT_LT(first, third);
  EXPECT_NE(out.find("#SHOWPARA"), std::string::npos);

  std::string wrapped = Capture([](FILE* s) { Oli_Wrapped_Comment(s, "Kurz"); });
  EXPECT_EQ(wrapped.rfind("#ZFLAGS 0x1000000\n#ZFLAGS 0x8000000\n#ZFLAGS 0x200\n", 0), 0u);
  EXPECT_EQ(wrapped.find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_EQ(wrapped.find("#ZPUSHMARGINS"), std::string::npos);
  EXPECT_NE(wrapped.find("Kurz"), std::string::npos);
}

TEST_F(UserComment, WrappingAtThePixelWidth) {
  Pop_RFont(4096);
  // A line that fits is taken with its line feed.
  EXPECT_EQ(Wrap_Text_Line("kurz\nnoch", 600), 5);
  EXPECT_EQ(Wrap_Text_Line("kurz", 600), 4);
  EXPECT_EQ(Wrap_Text_Line("\nx", 600), 1);
  EXPECT_EQ(Wrap_Text_Line("", 600), 0);
  // A long line breaks after the last blank before the place where it grows too wide.
  std::string text = "Die Wand steht auf dem Boden und wird bemessen";
  int width = Width("Die Wand steht auf d");
  int n = Wrap_Text_Line(text.c_str(), width);
  EXPECT_EQ(text.substr(0, static_cast<size_t>(n)), "Die Wand steht auf ");
  // Without a blank the line is cut at the width.
  std::string word(80, 'W');
  int cut = Wrap_Text_Line(word.c_str(), 100);
  EXPECT_LE(Width(word.substr(0, static_cast<size_t>(cut))), 100);
  EXPECT_GT(Width(word.substr(0, static_cast<size_t>(cut) + 1)), 100);
  // Even a width below one character moves on by one character.
  EXPECT_EQ(Wrap_Text_Line("WW", 1), 1);
  Push_RFont();

  // In the list every piece becomes its own line; an empty line is " ".
  Set_Wrap_Line_Width(100);
  std::string out = Capture([&](FILE* s) {
    Oli_Wrapped_Text(s, (word + "\n\nEnde").c_str());
    Oli_End_Text(s);
  });
  Set_Wrap_Line_Width(600);
  EXPECT_NE(out.find(word.substr(0, static_cast<size_t>(cut)) + "\n"), std::string::npos);
  EXPECT_NE(out.find("\n  \n"), std::string::npos) << out;  // the writer puts a blank before each line
  EXPECT_NE(out.find("Ende\n"), std::string::npos);
  EXPECT_EQ(Get_Wrap_Line_Width(), 600);
}
