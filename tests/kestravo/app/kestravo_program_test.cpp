// The program KESTRAVO started through the launcher qmu on copies of the
// example wall's results, headless with a script: each way the start-up
// ends with its exit code, and a run ended through "Ende" and through the
// window's close box.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo_run.h"
#include "support/golden.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/png.h"

namespace kestravo {
namespace {

using apptest::contentOf;
using apptest::KestravoProgram;
using apptest::Outcome;
using apptest::bin;
namespace fs = std::filesystem;

TEST_F(KestravoProgram, AnArgumentThatCannotBeUsedEndsWithCode1) {
  EXPECT_EQ(WEXITSTATUS(std::system((bin + "/KESTRAVO 2>/dev/null").c_str())), 1);
  const std::string out = dir.path() + "/err.txt";
  EXPECT_EQ(WEXITSTATUS(std::system((bin + "/KESTRAVO " + std::string(241, 'x') + " 2>" + out).c_str())), 1);
  EXPECT_NE(contentOf(out).find("longer than 240"), std::string::npos) << contentOf(out);
}

TEST_F(KestravoProgram, EachFailingStartEndsWithItsCodeAndMessage) {
  EXPECT_EQ(run("", "--program-path=").code, 2);

  const std::string system = contentOf(base() + "SYST.QTV");
  ASSERT_EQ(system.rfind("KESTRAVO 200", 0), 0u) << system.substr(0, 20);
  struct Case {
    const char* what;
    std::string systemFile;  // empty: none
    const char* message;
  } cases[] = {
      {"no system file", "", "Es sind keine Ergebnisse vorhanden."},
      {"version 201", "KESTRAVO 201" + system.substr(12), "System 2.01"},
      {"version 199", "KESTRAVO 199" + system.substr(12), "System 1.99"},
      {"unreadable system", system.substr(0, system.size() / 3), "Fehler beim Lesen der Eingabedatei"},
  };
  for (const Case& c : cases) {
    fs::remove(base() + "SYST.QTV");
    if (!c.systemFile.empty()) std::ofstream(base() + "SYST.QTV", std::ios::binary) << c.systemFile;
    const Outcome r = run(std::string("answer ok \"") + c.message + "\"\n");
    EXPECT_EQ(r.code, 3) << c.what << "\n" << r.output;
    EXPECT_NE(r.trace.find("answer ok"), std::string::npos) << c.what;
  }
}

// A result file of another version, a damaged catalogue, load pictures
// cut short: each is named in a warning (the version with its own number) before the screens show the
// sets that could be read; SIGTERM ends the program with code 3.
TEST_F(KestravoProgram, UnreadableResultFilesAreNamedAndSigtermEndsTheRun) {
  const std::string pictures = contentOf(base() + "L2.QTV");
  const std::string catalogue = contentOf(base() + "A1.QTV");
  const std::string end = "menu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n";
  std::ofstream(base() + "L2.QTV", std::ios::binary | std::ios::trunc) << "KESTRAVO 199" + pictures.substr(12);
  Outcome r = run("answer ok \"Unzulaessige Version der Eingabedateien\"\n" + end);
  EXPECT_EQ(r.code, 0) << r.output << r.trace;
  EXPECT_NE(r.trace.find("WAND1L2.QTV 1.99)."), std::string::npos) << r.trace;
  std::ofstream(base() + "L2.QTV", std::ios::binary | std::ios::trunc) << pictures;

  std::ofstream(base() + "A1.QTV", std::ios::binary | std::ios::trunc) << catalogue.substr(0, 100);
  r = run("answer ok \"Fehler beim Lesen der Eingabedatei\"\n" + end);
  EXPECT_EQ(r.code, 0) << r.output << r.trace;
  EXPECT_NE(r.trace.find("WAND1A1.QTV)."), std::string::npos) << r.trace;
  std::ofstream(base() + "A1.QTV", std::ios::binary | std::ios::trunc) << catalogue;

  // The load pictures cut inside their last set, after a whole number.
  const size_t cut = pictures.find(' ', pictures.size() * 3 / 4);
  ASSERT_NE(cut, std::string::npos);
  std::ofstream(base() + "L2.QTV", std::ios::binary | std::ios::trunc) << pictures.substr(0, cut);
  r = run("answer ok \"Fehler beim Lesen der Eingabedatei\"\n" + end);
  EXPECT_EQ(r.code, 0) << r.output << r.trace;
  EXPECT_NE(r.trace.find("WAND1L2.QTV)."), std::string::npos) << r.trace;
  std::ofstream(base() + "L2.QTV", std::ios::binary | std::ios::trunc) << pictures;

  r = run("signal TERM\n");
  EXPECT_EQ(r.code, 3) << r.output << r.trace;
  EXPECT_EQ(r.trace.find("SIGNAL EMPFANGEN"), std::string::npos) << r.trace;
}

// A project in a folder whose name has an umlaut (UTF-8 on the disk): the
// warnings name its files as the code page shows them, "Stützmauer", never
// the UTF-8 bytes read as code-page characters ("St├╝tzmauer").
class KestravoInAnUmlautFolder : public KestravoProgram {
 protected:
  std::string folder() const override { return dir.path() + "/St\xC3\xBCtzmauer"; }
};

TEST_F(KestravoInAnUmlautFolder, WarningsNameTheFilesAsTheFolderIsWritten) {
  const std::string pictures = contentOf(base() + "L2.QTV");
  const std::string catalogue = contentOf(base() + "A1.QTV");
  const std::string end = "menu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n";
  std::ofstream(base() + "L2.QTV", std::ios::binary | std::ios::trunc) << "KESTRAVO 199" + pictures.substr(12);
  std::ofstream(base() + "A1.QTV", std::ios::binary | std::ios::trunc) << catalogue.substr(0, 100);
  const Outcome r = run("answer ok \"Unzulaessige Version der Eingabedateien\"\n"
                        "answer ok \"Fehler beim Lesen der Eingabedatei\"\n" + end);
  EXPECT_EQ(r.code, 0) << r.output << r.trace;
  // The trace shows the boxes' code-page texts in UTF-8.
  EXPECT_NE(r.trace.find("/St\xC3\xBCtzmauer/WAND1L2.QTV 1.99)."), std::string::npos) << r.trace;
  EXPECT_NE(r.trace.find("/St\xC3\xBCtzmauer/WAND1A1.QTV)."), std::string::npos) << r.trace;
  EXPECT_EQ(r.trace.find("\xE2\x94\x9C"), std::string::npos) << r.trace;  // no "├"
}

// A damaged settings file in the folder is named in its box as the folder is
// written, as the session file's box names it.
TEST_F(KestravoInAnUmlautFolder, TheBoxOfADamagedSettingsFileNamesItAsTheFolderIsWritten) {
  std::ofstream(base() + "QTV.INI", std::ios::binary) << std::string("QTV\0\x01\0\0\0\x08\0\0\0", 12) + std::string(8, '\xFF');
  const Outcome r = run("answer ok \"Die Einstellungsdatei\"\nmenu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n");
  EXPECT_EQ(r.code, 0) << r.output << r.trace;
  EXPECT_NE(r.trace.find("/St\xC3\xBCtzmauer/WAND1QTV.INI\""), std::string::npos) << r.trace;
  EXPECT_EQ(r.trace.find("\xE2\x94\x9C"), std::string::npos) << r.trace;  // no "├"
}

// A category file that gives no count: the reader's message in the status
// line and the program's warning box each name it; no categories, so no
// result set to show, and the program ends normally.
TEST_F(KestravoProgram, ACategoryFileWithoutCountGivesNoResultSets) {
  const std::string program = dir.path() + "/program";
  fs::create_directory(program);
  fs::copy_file(ZK_SOURCE_DIR "/data/program/RFTABLES.DEF", program + "/RFTABLES.DEF");
  std::ofstream(program + "/QTV00080.DEF") << "x\n";
  const Outcome r = run("answer ok \"Fehler beim Lesen der Eingabedatei\"\n", "--program-path=" + program);
  EXPECT_EQ(r.code, 0) << r.output << r.trace;
  // What the user was shown of the file: boxes ("message") and status lines.
  std::vector<std::string> boxes, status;
  std::istringstream lines(r.trace);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("QTV00080.DEF") == std::string::npos) continue;
    if (line.rfind("message ", 0) == 0) boxes.push_back(line);
    if (line.rfind("status ", 0) == 0) status.push_back(line);
  }
  ASSERT_EQ(boxes.size(), 1u) << r.trace;
  EXPECT_NE(boxes[0].find("Fehler beim Lesen der Eingabedatei"), std::string::npos) << boxes[0];
  ASSERT_EQ(status.size(), 1u) << r.trace;
  EXPECT_NE(status[0].find("Fehler beim Lesen der Datei"), std::string::npos) << status[0];
}

// A missing, empty or damaged category file: a warning box names it, the
// view runs on what it has, and the print file is not made anew from the
// lacking categories (the regeneration asked for says so and leaves the
// file that was there).
TEST_F(KestravoProgram, ALackingCategoryFileIsNamedAndKeepsThePrintFile) {
  const std::string program = dir.path() + "/program";
  fs::create_directory(program);
  fs::copy_file(ZK_SOURCE_DIR "/data/program/RFTABLES.DEF", program + "/RFTABLES.DEF");
  const std::string update = "menu \"Druckauswahl\" \"Druckausgabe aktualisieren\"\n";
  const std::string end = "menu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n";
  struct Case {
    const char* what;
    const char* file;  // null: none
    const char* box;
    const char* status;  // null: the run ends before a status line names it
    bool viewRuns;  // a result set is left to show
  } cases[] = {
      {"missing", nullptr, "Fehler bei der Dateieroeffnung", "\" fehlt; die Druckdatei bleibt unver", true},
      {"empty", "", "Fehler beim Lesen der Eingabedatei", nullptr, false},
      {"cut after its first entry", "2\n1 SYST.QTV \xAESystem\xAF\n", "Fehler beim Lesen der Eingabedatei",
       "\" ist fehlerhaft; die Druckdatei bleibt unver", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(program + "/QTV00080.DEF");
    if (c.file) std::ofstream(program + "/QTV00080.DEF", std::ios::binary) << c.file;
    std::ofstream(base() + "_QTV.OLI", std::ios::binary | std::ios::trunc) << "alt\n";
    const Outcome r = run(std::string("answer ok \"") + c.box + "\"\n" + (c.viewRuns ? update + end : ""),
                          "--program-path=" + program);
    EXPECT_EQ(r.code, 0) << r.output << r.trace;
    EXPECT_NE(r.trace.find("WARNUNG"), std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find("QTV00080.DEF)."), std::string::npos) << r.trace;
    if (c.status) {
      EXPECT_NE(r.trace.find(c.status), std::string::npos) << r.trace;
    }
    EXPECT_EQ(contentOf(base() + "_QTV.OLI"), "alt\n");
    EXPECT_FALSE(fs::exists(base() + ".RQT"));
  }
}

TEST_F(KestravoProgram, EndAndTheCloseBoxEndWithCode0AndAHeadlessRunWithoutScriptWith97) {
  // "Ende" confirmed: the display settings are saved, no status report.
  Outcome r = run("menu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n");
  EXPECT_EQ(r.code, 0) << r.output << r.trace;
  EXPECT_TRUE(fs::exists(base() + "QTV.INI"));
  EXPECT_NE(contentOf(base() + "QTVS.INI").find("0x100001"), std::string::npos) << "the result set's path is kept";
  EXPECT_EQ(r.output.find("status report"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(base() + ".RQT"));

  // The close box, cancelled: the program goes on; then closed for good.
  r = run("close\nsheet \"Einstellungen\"\nbutton 26\nclose\nsheet \"Einstellungen\"\nbutton 25\n");
  EXPECT_EQ(r.code, 0) << r.output << r.trace;
  EXPECT_NE(r.trace.find("close kept"), std::string::npos) << r.trace;
  EXPECT_NE(r.trace.find("close closed"), std::string::npos) << r.trace;

  r = run("", "", false);
  EXPECT_EQ(r.code, 97) << r.output;
  EXPECT_NE(r.output.find("unscripted wait"), std::string::npos) << r.output;
}

// A FIFO nobody writes under the name of the settings or the session file
// is no file: the start neither blocks on it (holding the print selection's
// lock) nor takes it for none; it names the file in a message to confirm,
// and "Ende" ends the run as always. `timeout` ends a run that blocked
// (exit code 124).
TEST_F(KestravoProgram, AFifoUnderTheSettingsOrSessionFilesNameIsNamedAndNeverBlocks) {
  const struct {
    const char* name;
    const char* answer;  // the script's first step
    const char* said;    // before the path
  } cases[] = {
      {"QTV.INI", "answer ok \"Die Einstellungsdatei\"\n", "Die Einstellungsdatei"},
      {"QTVS.INI", "answer ok \"Fehler beim Lesen der Eingabedatei\"\n", "Fehler beim Lesen der Eingabedatei | ("},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = base() + c.name;
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const Outcome r =
        run(std::string(c.answer) + "menu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n", "", true, "timeout 60");
    EXPECT_EQ(r.code, 0) << r.output << r.trace;
    const size_t said = (r.output + r.trace).find(c.said);
    EXPECT_NE(said, std::string::npos) << r.output << r.trace;
    EXPECT_NE((r.output + r.trace).find(path, said), std::string::npos) << r.output << r.trace;
    fs::remove(path);
  }
}

// A settings file refused at the start (its system display record full of
// 0xFF bytes, flags no writer sets) is named in a box that stays until it
// is answered; the picture comes up behind it afterwards. The file is
// removed, and "Ende" saves the view's own settings in its place, not the
// refused flags.
TEST_F(KestravoProgram, ASettingsFileRefusedAtTheStartIsNamedInABoxThatStays) {
  const std::string damaged = std::string("QTV\0", 4) + std::string("\x01\0\0\0\x08\0\0\0", 8) + std::string(8, '\xFF');
  std::ofstream(base() + "QTV.INI", std::ios::binary) << damaged;
  const std::string box = dir.path() + "/box.png", after = dir.path() + "/after.png";
  const Outcome r = run("wait 500\nscreenshot \"" + box + "\"\nanswer ok \"Die Einstellungsdatei\"\n" +
                        "move 845 300\nscreenshot \"" + after + "\"\nmenu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n");
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  std::filesystem::copy_file(box, zktest::screenshot_path("kestravo_app", "settings_refused.png"));
  const size_t message = r.trace.find("message Draw_Message: WARNUNG !!!");
  ASSERT_NE(message, std::string::npos) << r.trace;
  for (const char* said : {"Die Einstellungsdatei", "QTV.INI", "fehlerhaft", "entfernt"}) {
    EXPECT_NE(r.trace.find(said, message), std::string::npos) << said << "\n" << r.trace;
  }
  // The box stands in the screen's middle while it waits; the picture
  // takes its place once it is answered.
  int width = 0, height = 0;
  std::vector<unsigned> shown, later;
  ASSERT_TRUE(zw::read_png(box, width, height, shown));
  ASSERT_TRUE(zw::read_png(after, width, height, later));
  size_t differing = 0;
  for (int y = height / 2 - 40; y < height / 2 + 40; ++y)
    for (int x = width / 2 - 150; x < width / 2 + 150; ++x)
      differing += shown[size_t(y) * size_t(width) + size_t(x)] != later[size_t(y) * size_t(width) + size_t(x)];
  EXPECT_GT(differing, 2000u);
  // Saved again at the end: the flags the view had, not the file's.
  const std::string saved = contentOf(base() + "QTV.INI");
  ASSERT_GE(saved.size(), 20u);
  ASSERT_EQ(saved.substr(0, 12), damaged.substr(0, 12));
  EXPECT_NE(saved.substr(12, 8), damaged.substr(12, 8));
  EXPECT_EQ(saved.substr(16, 4), std::string("\0\0\x1E\0", 4)) << "options2 0x1E0000 as the view starts";
}

// The settings file the program saved at "Ende", damaged as a file of no
// writer: the contours block under a kind no writer writes (0x7777), the
// window block full of 0xFF bytes, the extension block 4 bytes longer than
// it is (the end block's header is then cut short). Each is named in the
// box at the next start and removed.
TEST_F(KestravoProgram, ASettingsFileOfNoWriterIsNamedAtTheStart) {
  const std::string end = "menu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n";
  ASSERT_EQ(run(end).code, 0);
  const std::string saved = contentOf(base() + "QTV.INI");
  // The offset of the header of the first block of the kind.
  const auto headerOf = [&saved](uint32_t kind) {
    for (size_t at = 0; at + 12 <= saved.size();) {
      uint32_t k = 0, length = 0;
      for (int b = 0; b < 4; ++b) {
        k |= uint32_t(uint8_t(saved[at + 4 + b])) << (8 * b);
        length |= uint32_t(uint8_t(saved[at + 8 + b])) << (8 * b);
      }
      if (k == kind) return at;
      at += 12 + length;
    }
    return std::string::npos;
  };
  std::string unknownKind = saved, window = saved, extension = saved;
  const size_t contours = headerOf(0x2), windowAt = headerOf(0x200), extensionAt = headerOf(0x400);
  ASSERT_NE(contours, std::string::npos);
  ASSERT_NE(windowAt, std::string::npos);
  ASSERT_NE(extensionAt, std::string::npos);
  unknownKind.replace(contours + 4, 4, std::string("\x77\x77\0\0", 4));
  window.replace(windowAt + 12, 20, std::string(20, '\xFF'));
  extension[extensionAt + 8] = char(uint8_t(extension[extensionAt + 8]) + 4);
  for (const std::string* file : {&unknownKind, &window, &extension}) {
    std::ofstream(base() + "QTV.INI", std::ios::binary | std::ios::trunc) << *file;
    const Outcome r = run("answer ok \"Die Einstellungsdatei\"\n" + end);
    EXPECT_EQ(r.code, 0) << r.output << r.trace;
    const size_t message = r.trace.find("message Draw_Message: WARNUNG !!!");
    ASSERT_NE(message, std::string::npos) << r.trace;
    for (const char* said : {"QTV.INI", "fehlerhaft", "entfernt"})
      EXPECT_NE(r.trace.find(said, message), std::string::npos) << said << "\n" << r.trace;
  }
}

// The example's visualiser script for the results the tests compute: they
// hold two load combinations where the example wall has five, so the
// design set "Bemessung" is the third row of the result-set list (pixel y
// 279), not the sixth (y 327).
std::string exampleScript() {
  std::string script = contentOf(ZK_SOURCE_DIR "/examples/WAND1_kestravo.script");
  const std::string sixthRow = "click 388 327\n";
  const size_t at = script.find(sixthRow);
  EXPECT_NE(at, std::string::npos) << "the script chooses \"Bemessung\" as the sixth row";
  if (at != std::string::npos) script.replace(at, sixthRow.size(), "click 388 279\n");
  return script;
}

// The example script on its own: the screens with their screenshots, the
// printer sheet keeping the picture in the print selection, the table and
// the line-graphics screen keeping theirs, the reinforcement picture, and
// "Ende" with the print file made from the print selection, holding them in
// that order.
TEST_F(KestravoProgram, TheExampleScriptEndsWithWhatItKeptInThePrintFile) {
  const Outcome r = run(exampleScript());
  EXPECT_EQ(r.code, 0) << r.output << r.trace;
  for (const char* png : {"grafik", "drucken", "tabellen", "liniengrafik", "bewehrung", "einstellungen"})
    EXPECT_TRUE(fs::exists(dir.path() + "/WAND1_kestravo_" + png + ".png")) << png;
  const std::string kept = contentOf(base() + "_QTV.OLI");
  EXPECT_EQ(zktest::first_out_of_order(kept, {"#SHOWGRAFIC", "#SHOWTABLE", "Stabzug 1 Wand", "#SHOWXYPLOT",
                                               "#SHOWGRAFIC\n 1 0 1\n Grenzlinien As\n RUN_ROFA: Bemessung 1: Bemessung\n"}),
            "");
  EXPECT_GOLDEN_IN("kestravo_program", "WAND1_QTV.OLI", kept);
  // The print file made anew is reported to the desktop, which shows it.
  EXPECT_EQ(contentOf(base() + ".RQT"), "HIST Ausgew\x84hlte Grafiken/Tabellen neu erzeugt.\nSAVE 7\n");
  EXPECT_NE(r.output.find("status report"), std::string::npos) << r.output;
  // The print selection's lock went with the run; the selection stays.
  EXPECT_TRUE(fs::exists(base() + "PRLT"));
  EXPECT_FALSE(fs::exists(base() + "PRLT.LCK"));
}

// A run that made the print file anew but cannot leave its status report
// (a folder with a file in it under its name) cannot tell the desktop what
// it made: it ends with 3, not 0, and says why.
TEST_F(KestravoProgram, AStatusReportThatCannotBeWrittenFailsTheRun) {
  fs::create_directories(base() + ".RQT/inhalt");
  const Outcome r = run(exampleScript());
  EXPECT_EQ(r.code, 3) << r.output << r.trace;
  EXPECT_NE(r.output.find("KESTRAVO: the status report cannot be written"), std::string::npos) << r.output;
  EXPECT_TRUE(fs::exists(base() + "_QTV.OLI"));
}

// "Ende" with the settings kept: the next start shows the result set chosen
// in the last one (in the result-set selectors of the tool bar and in the
// status line), not the system the first start shows.
TEST_F(KestravoProgram, TheNextStartShowsTheResultSetTheLastOneLeft) {
  const std::string ende = "menu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n";
  const std::string first = dir.path() + "/first.png", chosen = dir.path() + "/chosen.png",
                    next = dir.path() + "/next.png";
  Outcome r = run("screenshot \"" + first + "\"\nmenu \"Auswahl\" \"Ergebnisse\" \"1: Ergebnisse\"\n"
                  "move 300 200\nclick 388 247\nmove 500 300\nscreenshot \"" + chosen + "\"\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  r = run("move 500 300\nscreenshot \"" + next + "\"\n" + ende);
  ASSERT_EQ(r.code, 0) << r.output << r.trace;
  struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned> pixels;
  } shots[3];
  const std::string* paths[] = {&first, &chosen, &next};
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(zw::read_png(*paths[k], shots[k].width, shots[k].height, shots[k].pixels));
  // The tool bar's selectors (right of x 690, above y 45) and the status line
  // (below y 615).
  const auto same = [&](const Picture& a, const Picture& b) {
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        const bool selectors = x >= 690 && y < 45, status = y >= 615;
        const size_t i = size_t(y) * size_t(a.width) + size_t(x);
        if ((selectors || status) && a.pixels[i] != b.pixels[i]) return false;
      }
    return true;
  };
  ASSERT_EQ(shots[0].pixels.size(), shots[1].pixels.size());
  ASSERT_EQ(shots[1].pixels.size(), shots[2].pixels.size());
  EXPECT_FALSE(same(shots[0], shots[1])) << "choosing a result set changes what the selectors show";
  EXPECT_TRUE(same(shots[1], shots[2]));
}

// A new window size lays the screen out again before the graphic view runs
// on; the mode loop runs the table and the line-graphics screen and comes
// back to the graphic view after each.
TEST_F(KestravoProgram, AResizeLaysTheScreenOutAgainAndTheScreensFollowEachOther) {
  const std::string png = dir.path() + "/resized.png";
  const Outcome r = run("resize 900 700\nscreenshot \"" + png +
                        "\"\n"
                        "menu \"Darstellung\" \"Tabellen\"\nmove 300 300\nmenu \"Ende Tabellen\"\n"
                        "menu \"Darstellung\" \"Liniengrafiken\"\nmove 300 300\nmenu \"Ende Liniengrafik\"\n"
                        "menu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n");
  EXPECT_EQ(r.code, 0) << r.output << r.trace;
  int width = 0, height = 0;
  std::vector<unsigned> pixels;
  ASSERT_TRUE(zw::read_png(png, width, height, pixels)) << r.trace;
  EXPECT_EQ(width, 900);
  EXPECT_EQ(height, 700);
}

// Under an X server the program opens its window and the script ends it.
TEST_F(KestravoProgram, OpensItsWindowUnderX11AndEndsByScript) {
  if (::access("/usr/bin/xvfb-run", X_OK) != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string scriptPath = dir.path() + "/x11.script", trace = dir.path() + "/x11_trace.txt";
  std::ofstream(scriptPath) << "menu \"Ende\"\nsheet \"Einstellungen\"\nbutton 25\n";
  const std::string command = "cd " + dir.path() + " && env -u QMU_CUROB_PROGRAMPATH -u QMU_CUROB_APPLICATION_NUMBER " +
                              "/usr/bin/xvfb-run -a -s '-screen 0 1024x768x24' env ZK_WINDOW=x11 ZK_WINDOW_SCRIPT=" +
                              scriptPath + " ZK_WINDOW_TRACE=" + trace + " QMU_SCREEN=860x635 " + bin +
                              "/qmu --root " ZK_SOURCE_DIR "/data --temp " + dir.path() + " --dram " + dir.path() + " KESTRAVO " + base() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << contentOf(trace);
  EXPECT_NE(contentOf(trace).find("screen 860x635 x11"), std::string::npos) << contentOf(trace);
}


// The example's visualiser script on the example wall's results: the
// picture goes into the print selection, "Druckauswahl bearbeiten" runs the
// print-list manager between two screens, where a new heading goes to the
// top; the graphic view comes back and every screen follows. "Ende"
// regenerates the print file in the new order: the new heading, the
// default heading, the picture's graphic section (the whole file is the
// golden file of the test above).
TEST_F(KestravoProgram, TheExampleScriptOrdersThePrintSelection) {
  const Outcome r = run(exampleScript());
  EXPECT_EQ(r.code, 0) << r.output << r.trace;
  for (const char* png : {"grafik", "drucken", "druckliste", "grafik_danach", "tabellen", "liniengrafik", "bewehrung",
                          "einstellungen"})
    EXPECT_TRUE(fs::exists(dir.path() + "/WAND1_kestravo_" + std::string(png) + ".png")) << png;
  // The graphic view comes back as it was before the manager (drawn anew
  // from the restored settings, a line's end may land a pixel aside).
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  std::vector<unsigned> before, after;
  ASSERT_TRUE(zw::read_png(dir.path() + "/WAND1_kestravo_grafik.png", w1, h1, before));
  ASSERT_TRUE(zw::read_png(dir.path() + "/WAND1_kestravo_grafik_danach.png", w2, h2, after));
  ASSERT_EQ(before.size(), after.size());
  size_t differing = 0, first = 0;
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i] != after[i] && differing++ == 0) first = i;
  EXPECT_LE(differing, 10u) << "first at x " << first % w1 << " y " << first / w1;
  // The manager and the graphic view after it, kept to be looked at.
  for (const char* png : {"druckliste", "grafik_danach"})
    fs::copy_file(dir.path() + "/WAND1_kestravo_" + std::string(png) + ".png",
                  zktest::screenshot_path("kestravo_app", "example_" + std::string(png) + ".png"));
  const std::string printFile = zktest::read_file(base() + "_QTV.OLI");
  EXPECT_EQ(zktest::first_out_of_order(printFile, {"\n#CONTENTS\n \x9A" "berschrift\n",
                                                   "\n#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen\n", "\n#SHOWGRAFIC\n"}),
            "")
      << printFile.substr(0, 400);
  // The user's heading stands on the page, in the heading font, before the
  // default heading and the picture.
  const oliview::Document printed = oliview::read_list(base() + "_QTV.OLI", base());
  std::vector<std::string> headings;
  for (const oliview::Block& b : printed.blocks)
    if (b.kind == oliview::BlockKind::Paragraph && b.font == 4) headings.insert(headings.end(), b.lines.begin(), b.lines.end());
  EXPECT_EQ(headings, (std::vector<std::string>{"\x9A" "berschrift", "ausgew\x84hlte Grafiken/Tabellen"}));
  EXPECT_FALSE(fs::exists(base() + "_QTL.TMP"));
  EXPECT_FALSE(fs::exists(base() + "LYST.TMP"));
}

}  // namespace
}  // namespace kestravo
