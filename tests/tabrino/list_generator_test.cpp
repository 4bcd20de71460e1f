// The print-list generator's end in the program's own process: the report
// text for each outcome, the report written once however often the exit
// report runs, and the close question's two answers.
#include "tabrino/list_generator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../kestravo/feview/feview_test_util.h"
#include "kestravo/app/viewer_messages.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/core/datapath.h"
#include "kestravo/toolkit/error.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "tabrino/contour_settings.h"

namespace tabrino {
namespace {

// A run that ended well without making any list says that none was made.
TEST(ListGeneratorReport, TheTextFollowsTheWorstLevelAndAFailedRun) {
  const std::string ok = "STAT 1\nHIST Drucklisten erzeugt.\nSAVE 4\n";
  const std::string warned = "STAT 2\nHIST Drucklisten bedingt erzeugt.\nSAVE 4\n";
  const std::string stopped = "STAT 3\nHIST Drucklistenerzeugung abgebrochen.\nSAVE 4\n";
  const std::string none = "STAT 2\nHIST Keine Drucklisten erzeugt.\nSAVE 4\n";
  const struct {
    int level;
    bool failed;
    const std::string& text;
    bool nothingMade = false;
  } cases[] = {{0, false, ok},     {1, false, warned},  {2, false, stopped},      {3, false, stopped},
               {0, true, stopped}, {1, true, stopped}, {4, false, stopped},      {0, false, none, true},
               {1, false, none, true}, {2, false, stopped, true}, {0, true, stopped, true}};
  for (const auto& c : cases)
    EXPECT_EQ(exitReportText(c.level, c.failed, c.nothingMade), c.text) << c.level << " " << c.failed << " " << c.nothingMade;
}

// The signal dialog's abort writes the report, and atexit runs it again:
// the second run changes nothing, and the log is closed by the first.
TEST(ListGeneratorReport, IsWrittenOnceAndClosesTheLog) {
  feview_test::TempDir dir;
  kestravo::Set_Project_Prefix((dir.path() + "/W").c_str());
  kestravo::viewerSession().messageFile = std::fopen((dir.path() + "/W.EQT").c_str(), "w");
  ASSERT_NE(kestravo::viewerSession().messageFile, nullptr);
  kestravo::viewerSession().worstReportedLevel = 1;
  writeExitReport();
  EXPECT_EQ(kestravo::viewerSession().messageFile, nullptr);
  kestravo::viewerSession().worstReportedLevel = 3;
  writeExitReport();
  EXPECT_EQ(zktest::read_file(dir.path() + "/W.RQT"), "STAT 2\nHIST Drucklisten bedingt erzeugt.\nSAVE 4\n");
  kestravo::viewerSession().worstReportedLevel = 0;
  kestravo::Set_Project_Prefix(nullptr);
}

TEST(ListGeneratorClose, YesClosesAndNoStays) {
  zktest::open_headless_screen();
  zktest::load_script("answer yes \"Soll die Erstellung\"\nanswer no \"abgebrochen werden?\"\n");
  EXPECT_EQ(onCloseWindowPL(), 0x8000);
  EXPECT_EQ(onCloseWindowPL(), 0);
  zktest::close_headless_screen();
}

// The contour settings of a run are built with the program's palette: a
// missing one would be reported as a null pointer by the contour
// properties the moment a contour output of a selection is made.
TEST(ListGeneratorScreen, GivesContourSettingsTheProgramsPalette) {
  zktest::open_headless_screen();
  static int errors;
  errors = 0;
  const toolkit::ErrorHandler previous = toolkit::setErrorHandler([](const toolkit::ErrorEvent&) { ++errors; });
  setUpListScreen();
  EXPECT_TRUE(contourSettingsKind().make(nullptr));
  EXPECT_EQ(errors, 0) << "the contour properties missed their palette";
  toolkit::setErrorHandler(previous);
  zktest::close_headless_screen();
}

}  // namespace
}  // namespace tabrino
