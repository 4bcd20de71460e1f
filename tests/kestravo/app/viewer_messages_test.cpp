#include "kestravo/app/viewer_messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "kestravo/app/viewer_session.h"
#include "support/headless_screen.h"
#include "support/scratch_file.h"

namespace kestravo {
namespace {

using toolkit::raiseError;

// Death tests read what a child showed from its standard error: at exit it
// writes the worst severity taken and the last box, its lines joined by '/'.
void reportAtExit() {
  static const bool installed = [] {
    std::atexit([] {
      std::string box = zw::message_text();
      for (char& c : box)
        if (c == '\n') c = '/';
      std::fprintf(stderr, "worst=%d box=%s\n", hasViewerSession() ? viewerSession().worstReportedLevel : -1, box.c_str());
    });
    return true;
  }();
  (void)installed;
}

class ViewerMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    previous_ = toolkit::setErrorHandler(showViewerMessage);
    reportAtExit();
    viewerSession().worstReportedLevel = 0;
    viewerSession().messageFile = nullptr;
  }
  void TearDown() override {
    toolkit::setErrorHandler(previous_);
    viewerSession().messageFile = nullptr;
    zktest::close_headless_screen();
  }
  toolkit::ErrorHandler previous_ = nullptr;
};

TEST_F(ViewerMessages, AWarningShowsItsBoxAndReturns) {
  const std::string png = zktest::screenshot_path("kestravo_app", "viewer_warning.png");
  zktest::load_script("screenshot \"" + png + "\"\nanswer ok \"Lesen/Schreiben\"\n");
  raiseError(VIEWER_ERR_TEMP_FILE, 1);
  EXPECT_EQ(zw::message_text(), "WARNUNG !!!\n\nFehler beim Lesen/Schreiben der temporaren Datei.");
  EXPECT_EQ(viewerSession().worstReportedLevel, 1);
  EXPECT_GT(zktest::dark_pixels(png), 0u);
  // A code whose low bits are 0 is not reported.
  zw::clear_trace();
  showViewerMessage(toolkit::ErrorEvent{0, 3, nullptr});
  EXPECT_EQ(viewerSession().worstReportedLevel, 1);
}

TEST_F(ViewerMessages, ErrorsEndTheProgramWithTheirSeverity) {
  const struct {
    const char* what;
    unsigned code;
    int mode;
    int exitCode;
    const char* shown;  // the box as reportAtExit writes it (a regular expression)
  } cases[] = {
      {"table entry, mode 2", VIEWER_ERR_TEMP_FILE, 2, 3, "worst=3 box=FEHLER !!!//Fehler beim Lesen/Schreiben"},
      {"explicit severity", VIEWER_ERR_NO_RESULTS, 5, 5, "worst=5 box=FEHLER !!!//Es sind keine Ergebnisse"},
      {"unknown entry of facility 6", 0x6009, 1, 3, "worst=3 box=FEHLER !!!//Fehler 24585[.]"},
      {"unknown facility", 0x9001, 2, 3, "worst=3 box=FEHLER !!!//Fehler 36865[.]"},
      {"mode 0 counts as 3", VIEWER_ERR_TEMP_FILE, 0, 3, "worst=3 box=FEHLER !!!//"},
      {"negative mode counts as 3", VIEWER_ERR_TEMP_FILE, -2, 3, "worst=3 box=FEHLER !!!//"},
  };
  for (const auto& c : cases) {
    zktest::load_script("answer ok\n");
    EXPECT_EXIT(raiseError(c.code, c.mode), ::testing::ExitedWithCode(c.exitCode), c.shown) << c.what;
  }
  zktest::load_script("answer ok\n");
  EXPECT_EXIT(raiseError(VIEWER_ERR_OPEN, 2, "SYST.QTV"), ::testing::ExitedWithCode(3),
              "worst=3 box=FEHLER !!!//Fehler bei der Dateieroeffnung .SYST.QTV.[.]");
}

TEST_F(ViewerMessages, FormattedTextsAndTheSixtyCharacterWrap) {
  zktest::load_script("answer ok\n");
  raiseError(VIEWER_ERR_VERSION, 1, "WAND1SYST.QTV", 1.5);
  // 61 characters: the line ends before the last blank among the first 60.
  EXPECT_EQ(zw::message_text(), "WARNUNG !!!\n\nUnzulaessige Version der Eingabedateien (WAND1SYST.QTV\n1.50).");

  // 130 characters with blanks: three lines, each cut at its last blank
  // among the first 60 characters.
  const std::string word9 = "abcdefgh ";  // 9 characters with its blank
  std::string text;
  while (text.size() < 130) text += word9;
  text.resize(130);
  const std::vector<std::string> lines = wrapMessageText(text, 60);
  // 6 words and "abcde" make 59 characters; the blank at position 53 is the last among the first 60.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], text.substr(0, 53));
  EXPECT_EQ(lines[1], text.substr(54, 53));
  EXPECT_EQ(lines[2], text.substr(108));
  for (const auto& line : lines) EXPECT_LE(line.size(), 60u);

  const std::string solid(70, 'x');
  EXPECT_EQ(wrapMessageText(solid, 60), (std::vector<std::string>{std::string(60, 'x'), std::string(10, 'x')}));
  // A blank only at position 0 does not count.
  EXPECT_EQ(wrapMessageText(" " + std::string(69, 'y'), 60).front(), " " + std::string(59, 'y'));
  EXPECT_EQ(wrapMessageText(std::string(60, 'z'), 60).size(), 1u);
  EXPECT_EQ(wrapMessageText("", 60), std::vector<std::string>{""});
}

TEST_F(ViewerMessages, PrintMessagesWriteTextRecords) {
  toolkit::setErrorHandler(writePrintMessage);
  zktest::Scratch_File log;
  viewerSession().messageFile = log.fp;
  raiseError(VIEWER_ERR_READ, 1, "L1.QTV");
  raiseError(0, 1);  // code 0: nothing
  EXPECT_EQ(log.contents(), "\n#TX\n SOTRAVIN:\n Fehler beim Lesen der Eingabedatei (L1.QTV).\n");
  EXPECT_EQ(viewerSession().worstReportedLevel, 1);
  // The child's records land in the same file before it ends.
  EXPECT_EXIT(raiseError(0x600A, 1), ::testing::ExitedWithCode(3), "worst=3");
  EXPECT_EXIT(raiseError(VIEWER_ERR_OPEN, 2, "X.QTV"), ::testing::ExitedWithCode(3), "worst=3");
  EXPECT_EQ(log.contents(),
            "\n#TX\n SOTRAVIN:\n Fehler beim Lesen der Eingabedatei (L1.QTV).\n"
            "\n#TX\n SOTRAVIN-Fehler 24586.\n"
            "\n#TX\n SOTRAVIN:\n Fehler bei der Dateieroeffnung (X.QTV).\n");
  // Without a message file nothing is written, but an error still ends the run.
  viewerSession().messageFile = nullptr;
  EXPECT_EXIT(raiseError(VIEWER_ERR_OPEN, 4, "X"), ::testing::ExitedWithCode(4), "worst=4");
  raiseError(VIEWER_ERR_OPEN, 1, "X");
  EXPECT_EQ(viewerSession().worstReportedLevel, 1);
}

TEST_F(ViewerMessages, FacilityStaysRegisteredWhileAUserRemains) {
  const toolkit::ErrorFacility* facility;
  const toolkit::ErrorMessage* entry;
  const int users = registerViewerErrors();  // this module's user is counted already
  EXPECT_GE(users, 2);
  EXPECT_EQ(unregisterViewerErrors(), users - 1);
  toolkit::findErrorMessage(VIEWER_ERR_NO_RESULTS, facility, entry);
  ASSERT_NE(entry, nullptr);
  EXPECT_STREQ(facility->prefix, "QTVERR: ");
  // Taking every user away unregisters it; the first new user brings it back.
  int left = users - 1;
  for (; left > 0; --left) unregisterViewerErrors();
  toolkit::findErrorMessage(VIEWER_ERR_NO_RESULTS, facility, entry);
  EXPECT_EQ(facility, nullptr);
  EXPECT_EQ(unregisterViewerErrors(), 0);  // never below zero
  for (int i = 0; i < users - 1; ++i) registerViewerErrors();
  toolkit::findErrorMessage(VIEWER_ERR_NO_RESULTS, facility, entry);
  EXPECT_NE(entry, nullptr);
}

TEST_F(ViewerMessages, MemoryShortageShowsTheNoMemoryErrorAndEnds) {
  zktest::load_script("answer ok\n");
  EXPECT_EXIT(noMemoryReleaser(), ::testing::ExitedWithCode(3), "box=FEHLER !!!//.NOMEM. Nicht genuegend Speicher");
}

}  // namespace
}  // namespace kestravo
