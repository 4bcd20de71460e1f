// The dialog "Einstellungen" before the end, driven headless: which of the
// display-settings file and the session file each choice writes, keeps or
// removes, cancelling, a file that cannot be removed or written named in a
// message, and the frame kept on the screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../feview/feview_test_util.h"
#include "../view/view_settings.h"
#include "kestravo/app/exit_dialog.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/core/datapath.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/view/view_props.h"
#include "platform/runtime/paths.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ExitDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    setDataPath((dir.path() + "/WAND1").c_str());
    viewerState().currentView = &view;
  }
  void TearDown() override {
    viewerState().currentView = nullptr;
    setDataPath(nullptr);
    zktest::close_headless_screen();
  }
  std::string file(const char* name) const { return dir.path() + "/WAND1" + name; }
  void writeOld(const char* name) { std::ofstream(file(name), std::ios::binary) << "old"; }
  // Runs the dialog with the script; its result.
  int run(unsigned flags, const std::string& script) {
    zktest::load_script(script);
    const int result = settingsExitDialog(flags);
    EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken: " << script;
    return result;
  }

  feview_test::TempDir dir;
  zktest::ViewSettings settings{0};
  view::ViewProps view{&settings.system, &settings.printer, 0, 0};
};

TEST_F(ExitDialog, EachChoiceWritesKeepsOrRemovesTheSettingsAndTheSessionFile) {
  // After the dialog: "old" kept, "new" written, "" removed.
  struct Case {
    unsigned flags;
    const char* script;
    int result;
    const char* settingsAfter;
    const char* sessionAfter;
  } cases[] = {
      {0x11, "button 25\n", 1, "new", "new"},                     // "Ende", defaults confirmed
      {0x22, "button 25\n", 1, "old", "old"},                     // closing the window, defaults confirmed
      {0x22, "button 12\nbutton 25\n", 1, "new", "old"},          // display properties "speichern"
      {0x22, "button 18\nbutton 25\n", 1, "old", "new"},          // result selection "speichern"
      {0x11, "button 14\nbutton 24\nbutton 25\n", 1, "", ""},    // both reset
      {0x44, "button 25\n", 1, "", ""},                           // reset as the initial choice
      {0x11, "button 13\nbutton 24\nbutton 25\n", 1, "old", ""}, // kept and reset
      {0x11, "button 26\n", 0, "old", "old"},                     // cancelled
      {0x11, "button 14\nbutton 26\n", 0, "old", "old"},         // changed, then cancelled
  };
  for (const Case& c : cases) {
    writeOld("QTV.INI");
    writeOld("QTVS.INI");
    EXPECT_EQ(run(c.flags, c.script), c.result) << c.script;
    for (const auto& [name, after] : {std::pair{"QTV.INI", c.settingsAfter}, std::pair{"QTVS.INI", c.sessionAfter}}) {
      const std::string content = contentOf(file(name));
      if (std::string(after) == "new")
        EXPECT_TRUE(!content.empty() && content != "old") << name << " " << c.script;
      else
        EXPECT_EQ(content, after) << name << " " << c.script;
      if (std::string(after).empty()) {
        EXPECT_FALSE(rt::file_exists(file(name).c_str())) << name << " " << c.script;
      }
    }
  }
  // Files to reset that are not there are no failure: no message.
  EXPECT_EQ(run(0x44, "button 25\n"), 1);
}

TEST_F(ExitDialog, AFileThatCannotBeRemovedOrWrittenIsNamedAndTheEndingGoesOn) {
  // A directory that holds a file in place of a file can be neither
  // removed nor replaced by a file.
  const std::string settings = file("QTV.INI"), session = file("QTVS.INI");
  for (const std::string& path : {settings, session}) {
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    std::ofstream(path + "/inside") << "x";
  }
  zw::clear_trace();
  EXPECT_EQ(run(0x44, "button 25\nanswer ok \"" + session + "\"\nanswer ok \"" + settings + "\"\n"), 1);
  EXPECT_EQ(run(0x11, "button 25\nanswer ok \"" + session + "\"\nanswer ok \"" + settings + "\"\n"), 1);
  std::string messages;  // UTF-8 in the trace
  for (const std::string& line : zw::trace_lines())
    if (line.rfind("message", 0) == 0) messages += line + "\n";
  EXPECT_NE(messages.find(session + " | kann nicht gel"), std::string::npos) << messages;
  EXPECT_NE(messages.find(settings + " | kann nicht gel"), std::string::npos) << messages;
  EXPECT_NE(messages.find(session + " | kann nicht gespeichert werden."), std::string::npos) << messages;
  EXPECT_NE(messages.find(settings + " | kann nicht gespeichert werden."), std::string::npos) << messages;
}

TEST_F(ExitDialog, TheFrameStaysOnTheScreenAndTheDialogComesBackWhereItWasLeft) {
  const std::string png = zktest::screenshot_path("kestravo_app", "exit_dialog.png");
  EXPECT_EQ(run(0x11, "screenshot \"" + png + "\"\nbutton 26\n"), 0);
  EXPECT_EQ(viewerSession().exitDialog.x, 430);
  EXPECT_EQ(viewerSession().exitDialog.y, 317);
  // A centre near the corner: the frame is moved onto the screen.
  viewerSession().exitDialog = {10, 10, true};
  EXPECT_EQ(run(0x22, "button 26\n"), 0);
  EXPECT_GE(viewerSession().exitDialog.x - 115, 0);
  EXPECT_GE(viewerSession().exitDialog.y - 141, 0);
  EXPECT_GT(zktest::dark_pixels(png), 0u);
}

TEST(ExitChoice, AnswerFlagsOfTheRadioValues) {
  struct Case {
    int settings, session;
    unsigned flags;
  } cases[] = {{1, 1, 0x11}, {2, 2, 0x22}, {3, 3, 0x44}, {1, 3, 0x41}, {0, 4, 0x22}, {3, 1, 0x14}};
  for (const Case& c : cases) EXPECT_EQ(exitChoiceOf(c.settings, c.session), c.flags) << c.settings << c.session;
}

}  // namespace
}  // namespace kestravo
