// Printing the picture of the graphic view: the list text handed to the
// printer and the viewer (golden, with and without the program's list
// header), the printer's PDF beside the project with the scratch file gone,
// the answers of the printer sheet (cancel and "applied" write nothing, the
// print file gets the picture) and the commands without a view.
#include "kestravo/app/picture_printing.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "graphic_view.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/print/print_file.h"
#include "kestravo/print/printer_sheet.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/xy_plot.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "support/golden.h"

namespace kestravo {
namespace {

class PicturePrinting : public apptest::GraphicView {
 protected:
  void SetUp() override {
    GraphicView::SetUp();
    char pattern[] = "/tmp/zk_picture_print_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    Set_Project_Prefix((dir_ + "/WAND1").c_str());
    ::unsetenv("QMU_CUROB_PROGRAMNAME");
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    Set_Prop_Sheet_Screen_Base(6, 6, 853, 628);
    printerSheetMemory() = {};
    PrintFileState() = 0;
    ui::setPrintToSelection(0);
  }
  void TearDown() override {
    ::unsetenv("QMU_CUROB_PROGRAMNAME");
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    PrintFileState() = 0;
    zw::reset_sheets();
    std::system(("rm -rf '" + dir_ + "'").c_str());
    GraphicView::TearDown();
  }
  bool exists(const std::string& name) const {
    struct stat st;
    return ::stat((dir_ + "/" + name).c_str(), &st) == 0;
  }
  static int traced(const std::string& kind) {
    int n = 0;
    for (const std::string& line : zw::trace_lines()) n += line.rfind(kind + " ", 0) == 0;
    return n;
  }
  std::string pictureList() {
    return zktest::capture([this](FILE* f) { EXPECT_TRUE(writePictureList(f, &view)); });
  }
  std::string dir_;
};

TEST_F(PicturePrinting, TheListTextIsTheGraphicSectionAfterTheProgramsHeader) {
  const std::string bare = pictureList();
  EXPECT_GOLDEN_IN("picture_printing", "picture.oli", bare);
  ::setenv("QMU_CUROB_PROGRAMNAME", "KESTRAVO", 1);
  EXPECT_EQ(pictureList(), "\n#INCLUDE\n%EXEC%\\KESTRAVO\\HEADER.OLI\n" + bare);
  EXPECT_FALSE(writePictureList(nullptr, &view));
}

TEST_F(PicturePrinting, ThePrinterGetsThePictureAndTheScratchFileGoes) {
  zw::clear_trace();
  printToPrinterCommand();
  EXPECT_EQ(traced("oli-print"), 1);
  EXPECT_TRUE(exists("WAND1__QTV.pdf"));
  EXPECT_FALSE(scratchFileExists("_QTV.TMP"));
  // Without a view nothing happens.
  viewerState().currentView = nullptr;
  zw::clear_trace();
  printPicture(0);
  printCommand();
  EXPECT_EQ(traced("oli-print"), 0);
}

TEST_F(PicturePrinting, TheViewerButtonShowsThePictureWhileTheSheetStaysOpen) {
  zw::clear_trace();
  zktest::load_script("sheet \"Druckausgabe\"\nbutton 99\nkey Esc\nsheet \"Druckausgabe\"\nbutton 7\n");
  printCommand();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(traced("oli-view"), 1);
  EXPECT_EQ(traced("oli-print"), 0);
  EXPECT_FALSE(scratchFileExists("_QTV.TMP"));
  EXPECT_EQ(printerSheetMemory().lastAction, PRINTER_SHEET_VIEWER);
}

// The sheet opens with the keyboard on the button the mouse is put on, that
// of the last action (the printer at first), and Enter presses it: the
// printer, then after "übernehmen" that button again, which prints nothing.
TEST_F(PicturePrinting, EnterPressesTheButtonTheSheetOffers) {
  zw::clear_trace();
  zktest::load_script("sheet \"Druckausgabe\"\nkey Enter\n");
  printCommand();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(printerSheetMemory().lastAction, PRINTER_SHEET_PRINTER);
  EXPECT_EQ(traced("oli-print"), 1);
  zktest::load_script("sheet \"Druckausgabe\"\nbutton 100\nsheet \"Druckausgabe\"\nkey Enter\n");
  printCommand();
  printCommand();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(printerSheetMemory().lastAction, PRINTER_SHEET_APPLIED);
  EXPECT_EQ(traced("oli-print"), 1);
}

TEST_F(PicturePrinting, CancelAndAppliedWriteNothing) {
  for (const char* answer : {"button 7\n", "button 100\n"}) {
    zw::clear_trace();
    zktest::load_script(std::string("sheet \"Druckausgabe\"\n") + answer);
    printCommand();
    EXPECT_EQ(zw::peek_step(), nullptr);
    EXPECT_EQ(traced("oli-print"), 0) << answer;
    EXPECT_FALSE(exists("WAND1__QTV.pdf")) << answer;
    EXPECT_FALSE(exists("WAND1_QTV.OLI")) << answer;
    EXPECT_EQ(PrintFileState(), 0);
  }
}

TEST_F(PicturePrinting, TheSheetsAnswersReachThePrinterAndThePrintFile) {
  zw::clear_trace();
  zktest::load_script("sheet \"Druckausgabe\"\nbutton 4\n");
  printCommand();
  EXPECT_EQ(traced("oli-print"), 1);
  EXPECT_FALSE(scratchFileExists("_QTV.TMP"));
  // Into the print file, which the user confirms making.
  const std::string section = pictureList();
  zktest::load_script("sheet \"Druckausgabe\"\nbutton 5\nsheet Druckdatei\nbutton 3\n");
  printCommand();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(zktest::read_file(dir_ + "/WAND1_QTV.OLI"),
            "\n#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen\n\n" + section);
  EXPECT_EQ(PrintFileState(), 2);
  // The user declines the print file: nothing more is written.
  zktest::load_script("sheet \"Druckausgabe\"\nbutton 5\nsheet Druckdatei\nbutton 1\n");
  printCommand();
  EXPECT_EQ(zktest::read_file(dir_ + "/WAND1_QTV.OLI").size(), 43 + section.size());
}

TEST_F(PicturePrinting, ThePrintFileErrorWhenThePictureCannotBeWritten) {
  // The data directory is gone: the scratch file lives elsewhere, but the
  // print file cannot be made.
  Set_Project_Prefix((dir_ + "/missing/WAND1").c_str());
  zktest::load_script("sheet \"Druckausgabe\"\nbutton 5\nsheet Druckdatei\nbutton 3\nanswer ok \"Druckdatei\"\n");
  printCommand();
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(PrintFileState(), 0);
}

}  // namespace
}  // namespace kestravo
