// The program TABRINO started through the launcher qmu on copies of the
// example wall's results, headless: every way the start-up ends with its exit
// code, log and status report; the window's close question and the signal
// dialog answered both ways while the run goes on; a run under X11.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../kestravo/feview/feview_test_util.h"
#include "../kestravo/print/prlt_fixture.h"
#include "platform/runtime/file_lock.h"
#include "support/golden.h"

namespace tabrino {
namespace {

namespace fs = std::filesystem;

const std::string bin = std::string(ZK_BINARY_DIR) + "/bin";

const std::string statOk = "STAT 1\nHIST Drucklisten erzeugt.\nSAVE 4\n";
const std::string statWarned = "STAT 2\nHIST Drucklisten bedingt erzeugt.\nSAVE 4\n";
const std::string statAborted = "STAT 3\nHIST Drucklistenerzeugung abgebrochen.\nSAVE 4\n";

// The example wall's result files, computed once by the engine stand-in.
const fs::path& exampleResults() {
  static feview_test::TempDir dir;
  static const fs::path path = [] {
    const std::string base = dir.path() + "/WAND1";
    std::ofstream(base + ".EIN", std::ios::binary) << zktest::fixture("frame", "beispiel.EIN");
    return feview_test::runEngine(base) == 0 ? fs::path(dir.path()) : fs::path();
  }();
  return path;
}

struct Outcome {
  int code = -1;
  std::string output;  // standard output and error
  std::string trace;
  bool hasLog = false, hasReport = false;
  std::string log, report;
};

class TabrinoProgram : public ::testing::Test {
 public:
  void SetUp() override { freshCopy(); }

  // A new directory with the results and the selection files.
  void freshCopy() {
    ASSERT_FALSE(exampleResults().empty()) << "the engine stand-in did not compute the example wall";
    dirHolder = std::make_unique<feview_test::TempDir>();
    for (const auto& entry : fs::directory_iterator(exampleResults()))
      fs::copy_file(entry.path(), dir().path() + "/" + entry.path().filename().string());
    // The selection files the calculation program copies beside the project.
    for (const char* name : {"L000.PSL", "S000.PSL"})
      fs::copy_file(std::string(ZK_SOURCE_DIR) + "/data/program/AAAA" + name[0] + "080.PSL", base() + name);
  }
  const feview_test::TempDir& dir() const { return *dirHolder; }
  std::string base() const { return dir().path() + "/WAND1"; }
  // A program directory of the run's own, with copies of the definition
  // files the generator reads, for a case to damage; its path.
  std::string ownProgramDirectory() const {
    const std::string program = dir().path() + "/program";
    fs::create_directory(program);
    for (const char* name : {"RFTABLES.DEF", "QTV00080.DEF", "PRV00080.DEF", "OBJS0080.PSL", "L0000080.PSL",
                             "S0000080.PSL", "X0000080.PSL", "Y0000080.PSL"})
      fs::copy_file(std::string(ZK_SOURCE_DIR) + "/data/program/" + name, program + "/" + name);
    return program;
  }

  // qmu with the options and the environment, on the object, headless with
  // the script (none when empty).
  Outcome run(const std::string& script, const std::string& options = "", const std::string& env = "",
              const std::string& arguments = "") {
    const std::string scriptPath = dir().path() + "/run.script", out = dir().path() + "/out.txt",
                      trace = dir().path() + "/trace.txt";
    std::remove(trace.c_str());
    if (!keepLog) fs::remove(base() + ".EQT");
    if (!keepReport) fs::remove(base() + ".RQT");
    std::string vars = "ZK_WINDOW=headless ZK_WINDOW_TRACE=" + trace + " QMU_SCREEN=860x635 ";
    if (!script.empty()) {
      std::ofstream(scriptPath) << script;
      vars += "ZK_WINDOW_SCRIPT=" + scriptPath + " ";
    }
    const std::string command = "cd " + dir().path() +
                                " && env -u ZK_WINDOW_SCRIPT -u QMU_CUROB_PROGRAMPATH -u QMU_CUROB_APPLICATION_NUMBER "
                                "-u QMU_CUROB_BASICNAME -u QMU_CUROB_PROGRAMNAME " +
                                vars + env + " " + bin + "/qmu --root " ZK_SOURCE_DIR "/data --temp " + dir().path() +
                                " --dram " + dir().path() + " " + options + " TABRINO " + base() + " " + arguments + " >" + out + " 2>&1";
    const int status = std::system(command.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.output = zktest::read_file(out);
    r.trace = fs::exists(trace) ? zktest::read_file(trace) : "";
    r.hasLog = fs::exists(base() + ".EQT");
    r.hasReport = fs::is_regular_file(base() + ".RQT");
    if (r.hasLog) r.log = zktest::read_file(base() + ".EQT");
    if (r.hasReport) r.report = zktest::read_file(base() + ".RQT");
    return r;
  }

  std::unique_ptr<feview_test::TempDir> dirHolder;
  bool keepLog = false;  // what stands under the log's name stays for the run
  bool keepReport = false;  // so does what stands under the report's name
};

TEST_F(TabrinoProgram, AnArgumentThatCannotBeUsedEndsWithCode1AndLeavesNoFiles) {
  EXPECT_EQ(WEXITSTATUS(std::system((bin + "/TABRINO 2>/dev/null").c_str())), 1);
  const std::string out = dir().path() + "/err.txt";
  const std::string longPrefix = dir().path() + "/" + std::string(241, 'x');
  EXPECT_EQ(WEXITSTATUS(std::system((bin + "/TABRINO " + longPrefix + " 2>" + out).c_str())), 1);
  EXPECT_NE(zktest::read_file(out).find("longer than 240"), std::string::npos) << zktest::read_file(out);
  for (const auto& entry : fs::directory_iterator(dir().path())) {
    EXPECT_NE(entry.path().extension(), ".EQT");
    EXPECT_NE(entry.path().extension(), ".RQT");
  }
}

struct StartCase {
  const char* what;
  std::function<void(TabrinoProgram&)> prepare;
  std::string options, env;
  int code;
  const char* log;       // a text the log holds; null: no log is written
  std::string report;    // empty: no report is written
};

TEST_F(TabrinoProgram, EachFailingStartEndsWithItsCodeLogAndReport) {
  const std::string system = zktest::read_file(base() + "SYST.QTV");
  ASSERT_EQ(system.rfind("KESTRAVO 200", 0), 0u) << system.substr(0, 20);
  auto systemFile = [](std::string bytes) {
    return [bytes](TabrinoProgram& t) {
      fs::remove(t.base() + "SYST.QTV");
      if (!bytes.empty()) std::ofstream(t.base() + "SYST.QTV", std::ios::binary) << bytes;
    };
  };
  auto nothing = [](TabrinoProgram&) {};
  const StartCase cases[] = {
      {"no program path", nothing, "--program-path=", "", 2, nullptr, ""},
      {"an over-long program path", nothing, "--program-path=/" + std::string(300, 'p'), "", 2, nullptr, ""},
      {"no graphics", nothing, "", "ZK_WINDOW=x11 DISPLAY=", 3, nullptr, ""},
      {"no system file", systemFile(""), "", "", 3, "Es sind keine Ergebnisse vorhanden.", statAborted},
      {"version 201", systemFile("KESTRAVO 201" + system.substr(12)), "", "", 3,
       "Unzulaessige Version der Eingabedateien (System 2.00).", statAborted},
      {"version 199", systemFile("KESTRAVO 199" + system.substr(12)), "", "", 3, "(System 2.00)", statAborted},
      {"another header word", systemFile("KASTRAVO 200" + system.substr(12)), "", "", 3,
       "Es sind keine Ergebnisse vorhanden.", statAborted},
      {"a system cut short", systemFile(system.substr(0, system.size() / 3)), "", "", 3,
       "WAND1SYST.QTV).", statAborted},
      {"no selection files",
       [](TabrinoProgram& t) {
         fs::remove(t.base() + "L000.PSL");
         fs::remove(t.base() + "S000.PSL");
         fs::create_directory(t.dir().path() + "/program");
         for (const char* name : {"RFTABLES.DEF", "QTV00080.DEF", "PRV00080.DEF"})
           fs::copy_file(std::string(ZK_SOURCE_DIR) + "/data/program/" + name, t.dir().path() + "/program/" + name);
       },
       "--program-path={dir}/program", "", 1, "Die Drucklisten konnten nicht vollständig erzeugt werden.", statAborted},
  };
  for (const StartCase& c : cases) {
    freshCopy();
    c.prepare(*this);
    std::string options = c.options;  // {dir}: this case's directory
    if (const size_t at = options.find("{dir}"); at != std::string::npos) options.replace(at, 5, dir().path());
    const Outcome r = run("", options, c.env);
    EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.output;
    EXPECT_EQ(r.hasLog, c.log != nullptr) << c.what;
    if (c.log) {
      EXPECT_NE(r.log.find(c.log), std::string::npos) << c.what << "\n" << r.log;
    }
    EXPECT_EQ(r.report, c.report) << c.what;
    EXPECT_EQ(r.hasReport, !c.report.empty()) << c.what;
    // However the run ended, the print selection's lock file is gone.
    EXPECT_FALSE(fs::exists(base() + "PRLT.LCK")) << c.what;
  }
}

// The user's cuts: missing, whole, with another header word, cut short. The
// run goes on in each case; a user file that cannot be used is warned about
// (STAT 2) and left as it is.
TEST_F(TabrinoProgram, TheUserFileNeverStopsTheRun) {
  const std::string system = zktest::read_file(base() + "SYST.QTV");
  const std::string whole = "KESTRAVO 200\n\xAE" "FEViewWorld\xAF \xAE" "1\xAF\n\xAEMeine Schnitte\xAF\n0\n";
  const struct {
    const char* what;
    std::string user;  // empty: none
    const char* log;   // the warning; null: the log stays empty
    const std::string& report;
  } cases[] = {
      {"no user file", "", nullptr, statOk},
      {"a whole user file", whole, nullptr, statOk},
      {"another header word", "KASTRAVO" + whole.substr(8), "Unzulaessige Version der Eingabedateien", statWarned},
      {"a user file cut short", system.substr(0, system.size() / 2), "Fehler beim Lesen der Eingabedatei", statWarned},
  };
  for (const auto& c : cases) {
    freshCopy();
    if (!c.user.empty()) std::ofstream(base() + "USER.QTI", std::ios::binary) << c.user;
    const Outcome r = run("");
    EXPECT_EQ(r.code, 0) << c.what << "\n" << r.output << r.log;
    EXPECT_EQ(r.report, c.report) << c.what;
    if (c.log) {
      EXPECT_NE(r.log.find(c.log), std::string::npos) << c.what << "\n" << r.log;
      EXPECT_NE(r.log.find("USER.QTI"), std::string::npos) << c.what << "\n" << r.log;
    } else {
      EXPECT_EQ(r.log, "") << c.what;
    }
    if (!c.user.empty()) {
      EXPECT_EQ(zktest::read_file(base() + "USER.QTI"), c.user) << c.what;
    }
    EXPECT_TRUE(fs::exists(base() + "_DRL.OLI")) << c.what;
  }
}

// A wall of 99 variable area loads, whose every check the engine leaves
// undone (more than 5000 load collectives), leaves nothing to print: no
// list file is made, and the status and the log say that none was made.
TEST_F(TabrinoProgram, NothingToPrintReadsAsNoListMade) {
  for (const auto& entry : fs::directory_iterator(dir().path())) fs::remove_all(entry.path());
  std::ofstream(base() + ".EIN", std::ios::binary) << zktest::fixture("frame", "viele_flaechenlasten.EIN");
  ASSERT_EQ(feview_test::runEngine(base()), 0);
  for (const char* name : {"L000.PSL", "S000.PSL"})
    fs::copy_file(std::string(ZK_SOURCE_DIR) + "/data/program/AAAA" + name[0] + "080.PSL", base() + name);
  const Outcome r = run("");
  EXPECT_EQ(r.code, 0) << r.output << r.log;
  EXPECT_EQ(r.report, "STAT 2\nHIST Keine Drucklisten erzeugt.\nSAVE 4\n");
  EXPECT_NE(r.log.find("Es wurden keine Drucklisten erzeugt"), std::string::npos) << r.log;
  EXPECT_FALSE(fs::exists(base() + "_DRL.OLI"));
}

// A program directory refused at the start is named for what is wrong
// with it: missing, or longer than the 260 characters the programs hold.
TEST_F(TabrinoProgram, ARefusedProgramDirectoryIsNamedForWhatIsWrong) {
  const Outcome none = run("", "--program-path=");
  EXPECT_EQ(none.code, 2);
  EXPECT_NE(none.output.find("gives no program directory"), std::string::npos) << none.output;
  const Outcome longer = run("", "--program-path=/" + std::string(300, 'p'));
  EXPECT_EQ(longer.code, 2);
  EXPECT_NE(longer.output.find("longer than 260 characters"), std::string::npos) << longer.output;
}

// A run without list texts and without the print-file pass writes nothing:
// it reports that no list was made, never the old lists as made.
TEST_F(TabrinoProgram, ARunThatMayWriteNothingSaysSo) {
  std::ofstream(base() + "_DRL.OLI") << "alte Liste\n";
  const Outcome r = run("", "", "", "-P -V");
  EXPECT_EQ(r.code, 0) << r.output << r.log;
  EXPECT_EQ(r.report, "STAT 2\nHIST Keine Drucklisten erzeugt.\nSAVE 4\n");
  EXPECT_NE(r.log.find("(-P)"), std::string::npos) << r.log;
  EXPECT_EQ(zktest::read_file(base() + "_DRL.OLI"), "alte Liste\n");
}

// The window's close box during a run asks whether to stop: no lets the run
// end normally, yes ends it at once with STAT 3 and exit code 3. Nobody
// answers a signal dialog in this program: SIGINT, SIGTERM and SIGHUP end
// the run as yes does, without one.
TEST_F(TabrinoProgram, TheCloseQuestionAnsweredBothWaysAndSignalsEndTheRun) {
  const std::string shots = dir().path();
  const struct {
    const char* what;
    std::string script;
    int code;
    const std::string& report;
    bool listsWritten;
  } cases[] = {
      {"close, no",
       "screenshot \"" + shots + "/run.png\"\nclose\nscreenshot \"" + shots +
           "/close.png\"\nanswer no \"Soll die Erstellung\"\n",
       0, statOk, true},
      {"close, yes", "close\nanswer yes \"abgebrochen werden?\"\n", 3, statAborted, false},
      {"SIGINT", "signal INT\n", 3, statAborted, false},
      {"SIGTERM", "signal TERM\n", 3, statAborted, false},
      {"SIGHUP", "signal HUP\n", 3, statAborted, false},
  };
  for (const auto& c : cases) {
    const Outcome r = run(c.script);
    EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.output << r.trace;
    EXPECT_EQ(r.report, c.report) << c.what;
    if (c.code == 3) {
      EXPECT_NE(r.log.find("Die Erstellung der Drucklisten wurde abgebrochen."), std::string::npos) << c.what;
      // Ended before the driver: no list written, and the old one removed.
      EXPECT_EQ(fs::exists(base() + "_DRL.OLI"), c.listsWritten) << c.what;
    } else {
      EXPECT_EQ(r.log, "") << c.what;
      EXPECT_TRUE(fs::exists(base() + "_DRL.OLI")) << c.what;
    }
    EXPECT_EQ(r.trace.find("unscripted"), std::string::npos) << c.what << r.trace;
    EXPECT_EQ(r.trace.find("SIGNAL EMPFANGEN"), std::string::npos) << c.what << r.trace;
    fs::remove(base() + "_DRL.OLI");
  }
  for (const char* shot : {"/run.png", "/close.png"}) EXPECT_TRUE(fs::exists(shots + shot)) << shot;
  // The window is titled with the object's base name.
  const Outcome titled = run("screenshot \"" + shots + "/titled.png\"\n");
  EXPECT_NE(titled.trace.find("screenshot " + shots + "/titled.png\ntitle WAND1\n"), std::string::npos) << titled.trace;
}

// Hostile item, category, definition, selection and choice files: each is
// refused or read as far as it goes, and the run ends with its exit code and
// the report that goes with it, never with a crash (nor, under the sanitizer
// preset, a finding). A failed run reports STAT 3; a run that ends with 0
// has written its report without STAT 3.
TEST_F(TabrinoProgram, HostileFilesEndWithTheirCodeAndReport) {
  const std::string program = "/program/", data = "/WAND1";
  const struct {
    const char* what;
    std::string file;  // below the case's directory
    std::string bytes;
    int code;
    bool warned = false;  // a choice or item file given up for the defaults: STAT 2
  } cases[] = {
      {"item file: a huge count", program + "PRV00080.DEF", "99999999999 1\n", 1},
      {"item file: an over-long name", program + "PRV00080.DEF", "1 1\n" + std::string(300, 'x') + "\n", 1},
      {"item file: a name with directories", program + "PRV00080.DEF", "1 1\n../../x\n0 0 0 A*.QTV\n", 1},
      {"category file: a huge count", program + "QTV00080.DEF", "999999999\n", 1},
      {"category file: an unterminated name", program + "QTV00080.DEF", "3\n\xAEunterminated", 1},
      {"definitions: junk", program + "OBJS0080.PSL", std::string("\x01\xFF\xAE\x00junk", 9), 1},
      {"definitions: a huge count", program + "OBJS0080.PSL", "\xAE" "A\xAF \xAE" "B\xAF\n2000000000\n", 1},
      {"definitions: an over-long word", program + "L0000080.PSL", "\xAE" + std::string(5000, 'x') + "\n", 1},
      {"list selection: a huge count", data + "L000.PSL", "2000000000 2000000000\n", 0, true},
      {"list selection: junk", data + "L000.PSL", std::string("\xAE\xAF\xAE\x00\x7F", 5), 0, true},
      {"choices: a huge count", data + "S000.PSL", "2000000000\n", 0, true},
      {"choices: deep nesting", data + "S000.PSL", std::string(3000, '\xAE') + "\n", 0, true},
  };
  for (const auto& c : cases) {
    freshCopy();
    fs::create_directory(dir().path() + "/program");
    for (const char* name : {"RFTABLES.DEF", "QTV00080.DEF", "PRV00080.DEF", "OBJS0080.PSL", "L0000080.PSL",
                             "S0000080.PSL", "X0000080.PSL", "Y0000080.PSL"})
      fs::copy_file(std::string(ZK_SOURCE_DIR) + "/data/program/" + name, dir().path() + "/program/" + name);
    std::ofstream(dir().path() + c.file, std::ios::binary | std::ios::trunc) << c.bytes;
    const Outcome r = run("", "--program-path=" + dir().path() + "/program");
    EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.output << r.log;
    EXPECT_EQ(r.report, c.code != 0 ? statAborted : c.warned ? statWarned : statOk) << c.what << "\n" << r.log;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << c.what << "\n" << r.output;
  }
}

// The bytes with the line that begins at `at` replaced by text.
std::string withLineAt(const std::string& bytes, size_t at, const std::string& text) {
  return bytes.substr(0, at) + text + bytes.substr(bytes.find('\n', at));
}

// Damaged, missing and wrongly versioned result files: each is named in the
// log (a version with its own number), and the run ends with code 1 and
// STAT 3, whatever lists it could write.
TEST_F(TabrinoProgram, DamagedOrMissingResultFilesAreNamedAndFailTheRun) {
  const std::string catalogue = zktest::read_file(base() + "A1.QTV");
  const std::string pictures = zktest::read_file(base() + "L2.QTV");
  ASSERT_EQ(pictures.rfind("KESTRAVO 200\n", 0), 0u) << pictures.substr(0, 20);
  // Line 3 of the catalogue names the load pictures' type: its opening
  // quote byte flipped leaves the name unreadable.
  std::string flipped = catalogue;
  const size_t line3 = flipped.find('\n', flipped.find('\n') + 1) + 1;
  const size_t quote = flipped.find('\xAE', line3);
  ASSERT_NE(quote, std::string::npos);
  flipped[quote] = char(flipped[quote] ^ 0x01);
  const struct {
    const char* what;
    const char* file;      // after the prefix
    std::string bytes;     // empty: removed
    std::vector<std::string> log;
  } cases[] = {
      {"the catalogue cut to 100 bytes", "A1.QTV", catalogue.substr(0, 100),
       {"Fehler beim Lesen der Eingabedatei", "WAND1A1.QTV)."}},
      {"the catalogue cut to 60 bytes", "A1.QTV", catalogue.substr(0, 60), {"WAND1A1.QTV)."}},
      {"a flipped byte in the catalogue's line 3", "A1.QTV", flipped, {"WAND1A1.QTV)."}},
      {"no catalogue", "A1.QTV", "", {"Keine Ergebnisdatei", "WAND1A*.QTV"}},
      {"another header word", "L2.QTV", "KESTRAVX 200" + pictures.substr(12),
       {"Unzulaessige Version der Eingabedateien", "WAND1L2.QTV 2.00)."}},
      {"an empty first line", "L2.QTV", "\n" + pictures.substr(13), {"WAND1L2.QTV"}},
      {"version 199", "L2.QTV", "KESTRAVO 199" + pictures.substr(12), {"WAND1L2.QTV 1.99)."}},
      {"the pictures missing", "L2.QTV", "", {"Fehler bei der Dateieroeffnung (L2.QTV)."}},
      {"the pictures cut inside their last set", "L2.QTV", pictures.substr(0, pictures.find(' ', pictures.size() * 3 / 4)),
       {"Fehler beim Lesen der Eingabedatei", "WAND1L2.QTV)."}},
      // The node table of a set has no keys: a number that a damaged byte
      // splits in two shifts the table by one value, and the set no longer
      // ends where the next one begins.
      {"a number of the first set's node table split in two", "L2.QTV",
       [&pictures] {
         const std::string from = " 32.6025009 0 0\n";
         std::string text = pictures;
         const size_t at = text.find(from);
         return at == std::string::npos ? text : text.replace(at, from.size(), " 32.6 025009 0 0\n");
       }(),
       {"Fehler beim Lesen der Eingabedatei", "(Lastbild 1)."}},
      {"a number more after the last set", "L2.QTV", pictures + "7\n",
       {"Fehler beim Lesen der Eingabedatei", "(Lastbild"}},
  };
  for (const auto& c : cases) {
    freshCopy();
    fs::remove(base() + c.file);
    if (!c.bytes.empty()) std::ofstream(base() + c.file, std::ios::binary) << c.bytes;
    const Outcome r = run("");
    EXPECT_EQ(r.code, 1) << c.what << "\n" << r.output << r.log;
    EXPECT_EQ(r.report, statAborted) << c.what << "\n" << r.log;
    for (const std::string& text : c.log) EXPECT_NE(r.log.find(text), std::string::npos) << c.what << "\n" << r.log;
  }
}

// Without a usable item file the log says so and the run fails; the
// built-in table's list file of the engine (its results list) is neither
// removed nor written, and neither is any other list or the print file.
TEST_F(TabrinoProgram, AMissingOrDamagedItemFileIsNamedAndNoOtherProgramsListIsTouched) {
  const struct {
    const char* what;
    std::string items;  // empty: no item file
    const char* log;
  } cases[] = {
      {"no item file", "", "Die Datei der Druckpositionen fehlt: "},
      {"a damaged item file", "1 1\n_DRL.OLI\n0 0 x A*.QTV\n", "Die Datei der Druckpositionen ist fehlerhaft: "},
  };
  for (const auto& c : cases) {
    freshCopy();
    const std::string engineList = zktest::read_file(base() + "_ERG.OLI");
    ASSERT_FALSE(engineList.empty());
    const std::string program = dir().path() + "/program";
    fs::create_directory(program);
    for (const char* name : {"RFTABLES.DEF", "QTV00080.DEF", "OBJS0080.PSL", "L0000080.PSL", "S0000080.PSL",
                             "X0000080.PSL", "Y0000080.PSL"})
      fs::copy_file(std::string(ZK_SOURCE_DIR) + "/data/program/" + name, program + "/" + name);
    if (!c.items.empty()) std::ofstream(program + "/PRV00080.DEF", std::ios::binary) << c.items;
    std::ofstream(base() + "_DRL.OLI", std::ios::binary) << "alte Liste\n";
    std::ofstream(base() + "_QTV.OLI", std::ios::binary) << "alte Druckdatei\n";
    const Outcome r = run("", "--program-path=" + program);
    EXPECT_EQ(r.code, 1) << c.what << "\n" << r.output << r.log;
    EXPECT_EQ(r.report, statAborted) << c.what;
    // The path with one separator throughout.
    EXPECT_NE(r.log.find(std::string(c.log) + program + "/PRV00080.DEF"), std::string::npos) << c.what << "\n" << r.log;
    EXPECT_EQ(zktest::read_file(base() + "_ERG.OLI"), engineList) << c.what;
    // A failing run leaves every list and the print file as they were.
    EXPECT_EQ(zktest::read_file(base() + "_DRL.OLI"), "alte Liste\n") << c.what;
    EXPECT_EQ(zktest::read_file(base() + "_QTV.OLI"), "alte Druckdatei\n") << c.what;
  }
}

// The bytes with one of them changed / the first `from` replaced.
std::string withByte(std::string bytes, size_t at, char to) {
  if (at < bytes.size()) bytes[at] = to;
  return bytes;
}
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
  if (const size_t at = bytes.find(from); at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

// Damaged inputs never end as a plain success. A choice file that cannot be
// read gives way to the program's default choices (the lists of a run
// without a choice file of the user's), with a warning; a print selection
// that cannot be read keeps the old print file and fails the run; an item
// file that names a file of the object that is not a list of this program
// leaves that file as it was and fails the run.
TEST_F(TabrinoProgram, DamagedInputsAreNamedAndNeverEndAsASuccess) {
  fs::remove(base() + "S000.PSL");
  const Outcome defaults = run("");
  ASSERT_EQ(defaults.code, 0) << defaults.log;
  const std::string defaultList = zktest::read_file(base() + "_DRL.OLI");
  ASSERT_GT(defaultList.size(), 1000u);
  const std::string choices = zktest::read_file(std::string(ZK_SOURCE_DIR) + "/data/program/AAAAS080.PSL");
  const std::string tables = zktest::read_file(std::string(ZK_SOURCE_DIR) + "/data/program/RFTABLES.DEF");
  const std::string oldPrintFile = "alte Druckdatei\n";
  struct Case {
    const char* what;
    const char* file;  // after the prefix, or "program/..." below the case's directory
    std::string bytes;
    int code;
    const std::string& report;
    const char* log;
    const char* untouched;  // a file (after the prefix) that keeps its bytes
  };
  const Case cases[] = {
      {"an empty choice file", "S000.PSL", "", 0, statWarned, "S000.PSL\" ist fehlerhaft; es gilt", nullptr},
      {"a choice file cut to 100 bytes", "S000.PSL", choices.substr(0, 100), 0, statWarned,
       "S000.PSL\" ist fehlerhaft; es gilt", nullptr},
      // A record's '#' changed: the next record's would close it, and the
      // records between would be lost. A number no writer writes.
      {"a choice file with a record's end changed", "S000.PSL", withByte(choices, choices.find('#'), '"'), 0,
       statWarned, "S000.PSL\" ist fehlerhaft; es gilt", nullptr},
      {"a choice file with a nine-digit element count", "S000.PSL", replaced(choices, "0x6 0\n", "0x6 999999999\n"),
       0, statWarned, "S000.PSL\" ist fehlerhaft; es gilt", nullptr},
      {"a choice file with unknown state bits", "S000.PSL", replaced(choices, "0x6", "0x7000006"), 0, statWarned,
       "S000.PSL\" ist fehlerhaft; es gilt", nullptr},
      // A nine-digit number in the first record's key, item or output
      // place (output 2403, the support reactions) is no id of any version.
      {"a choice file with a nine-digit entry key", "S000.PSL", replaced(choices, "0 2 0 2403", "0 200000002 0 2403"),
       0, statWarned, "S000.PSL\" ist fehlerhaft; es gilt", nullptr},
      {"a choice file with a nine-digit item id", "S000.PSL", replaced(choices, "0 2 0 2403", "0 2 100000000 2403"),
       0, statWarned, "S000.PSL\" ist fehlerhaft; es gilt", nullptr},
      {"a choice file with a nine-digit output id", "S000.PSL", replaced(choices, "0 2 0 2403", "0 2 0 240300000"),
       0, statWarned, "S000.PSL\" ist fehlerhaft; es gilt", nullptr},
      {"an item file with a nine-digit item id", "L000.PSL", "1 0\n1 100000001 1 2 1 \xAELK 1\xAF 0 0\n", 0,
       statWarned, "L000.PSL\" ist fehlerhaft; es gilt", nullptr},
      {"an item file with a nine-digit entry key", "L000.PSL", "1 0\n1 1 1 200000002 1 \xAELK 1\xAF 0 0\n", 0,
       statWarned, "L000.PSL\" ist fehlerhaft; es gilt", nullptr},
      {"an item file with a nine-digit item number", "L000.PSL", "1 0\n100000001 1 1 2 1 \xAELK 1\xAF 0 0\n", 0,
       statWarned, "L000.PSL\" ist fehlerhaft; es gilt", nullptr},
      {"an item file with a nine-digit sequence", "L000.PSL", "1 0\n1 1 1 2 100000001 \xAELK 1\xAF 0 0\n", 0,
       statWarned, "L000.PSL\" ist fehlerhaft; es gilt", nullptr},
      {"a choice file with a nine-digit record kind", "S000.PSL",
       replaced(choices, "0 2 0 2403", "100000000 2 0 2403"), 0, statWarned, "S000.PSL\" ist fehlerhaft; es gilt",
       nullptr},
      {"a directory under the choice file's name", "S000.PSL/", "", 0, statWarned,
       "S000.PSL\" ist fehlerhaft; es gilt", nullptr},
      {"an empty print selection", "PRLT", "", 1, statAborted, "PRLT\" ist fehlerhaft", "_QTV.OLI"},
      {"a print selection that is no key file", "PRLT", std::string(2000, 'x'), 1, statAborted,
       "PRLT\" ist fehlerhaft", "_QTV.OLI"},
      {"an item file naming the project", "program/PRV00080.DEF", "1 1\n_00.INP\n0 0 0 A*.QTV\n", 1, statAborted,
       "\"_00.INP\" ist keine Druckliste", "_00.INP"},
      {"an item file naming the engine's input", "program/PRV00080.DEF", "1 1\n.EIN\n0 0 0 A*.QTV\n", 1,
       statAborted, "\".EIN\" ist keine Druckliste", ".EIN"},
      {"an item file naming the print selection", "program/PRV00080.DEF", "1 1\nPRLT\n0 0 0 A*.QTV\n", 1,
       statAborted, "\"PRLT\" ist keine Druckliste", "PRLT"},
      {"an item file naming the engine's list", "program/PRV00080.DEF", "1 1\n_ERG.OLI\n0 0 0 A*.QTV\n", 1,
       statAborted, "\"_ERG.OLI\" ist keine Druckliste", "_ERG.OLI"},
      {"an item file naming the print file", "program/PRV00080.DEF", "1 1\n_QTV.OLI\n0 0 0 A*.QTV\n", 1,
       statAborted, "\"_QTV.OLI\" ist keine Druckliste", "_QTV.OLI"},
      {"an item file naming the system list", "program/PRV00080.DEF", "1 1\n_sys.oli\n0 0 0 A*.QTV\n", 1,
       statAborted, "\"_sys.oli\" ist keine Druckliste", "_sys.oli"},
      // "WAND1" + "2_sys.oli" is the system list of the project WAND12 beside it.
      {"an item file naming a sibling's system list", "program/PRV00080.DEF", "1 1\n2_sys.oli\n0 0 0 A*.QTV\n", 1,
       statAborted, "\"2_sys.oli\" ist keine Druckliste", "2_sys.oli"},
      {"an item file naming a sibling's print list", "program/PRV00080.DEF", "1 1\n2_DRL.OLI\n0 0 0 A*.QTV\n", 1,
       statAborted, "\"2_DRL.OLI\" ist keine Druckliste", "2_DRL.OLI"},
      {"an item file naming a sibling's check list", "program/PRV00080.DEF", "1 1\n2nw_kippen.oli\n0 0 0 A*.QTV\n",
       1, statAborted, "\"2nw_kippen.oli\" ist keine Druckliste", "2nw_kippen.oli"},
      {"table definitions cut in half", "program/RFTABLES.DEF", tables.substr(0, tables.size() / 2), 3, statAborted,
       "Fehler beim Lesen der Eingabedatei (RFTABLES.DEF).", nullptr},
  };
  for (const Case& c : cases) {
    freshCopy();
    const std::string program = ownProgramDirectory();
    std::ofstream(base() + "_QTV.OLI", std::ios::binary) << oldPrintFile;
    std::ofstream(base() + "_DRL.OLI", std::ios::binary) << "alte Liste\n";
    for (const char* name : {"_00.INP", "_sys.oli", "2_sys.oli", "2_DRL.OLI", "2nw_kippen.oli"})
      std::ofstream(base() + name, std::ios::binary) << "Projekt\n";
    const std::string target = std::string(c.file).rfind("program/", 0) == 0 ? dir().path() + "/" + c.file
                                                                             : base() + c.file;
    if (target.back() == '/') {
      fs::remove(target.substr(0, target.size() - 1));
      fs::create_directory(target);
    } else {
      std::ofstream(target, std::ios::binary | std::ios::trunc) << c.bytes;
    }
    const std::string kept = c.untouched ? zktest::read_file(base() + c.untouched) : "";
    const Outcome r = run("", "--program-path=" + program);
    EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.output << r.log;
    EXPECT_EQ(r.report, c.report) << c.what << "\n" << r.log;
    EXPECT_NE(r.log.find(c.log), std::string::npos) << c.what << "\n" << r.log;
    EXPECT_EQ(r.log.find("Erstellen der Druckdatei"), std::string::npos) << c.what << "\n" << r.log;
    if (c.untouched) {
      EXPECT_EQ(zktest::read_file(base() + c.untouched), kept) << c.what;
    }
    if (c.code == 0) {
      EXPECT_EQ(zktest::read_file(base() + "_DRL.OLI"), defaultList) << c.what;
    } else {
      // A failing run leaves the lists and the print file as they were.
      EXPECT_EQ(zktest::read_file(base() + "_DRL.OLI"), "alte Liste\n") << c.what;
      EXPECT_EQ(zktest::read_file(base() + "_QTV.OLI"), oldPrintFile) << c.what;
    }
  }

  // The disk full (a file-size limit below the list): the log names the
  // list and the cause; the old list stays.
  freshCopy();
  std::ofstream(base() + "_DRL.OLI", std::ios::binary) << "alte Liste\n";
  const Outcome full = run("", "", "sh -c 'trap \"\" XFSZ; ulimit -f 16; exec \"$0\" \"$@\"'");
  EXPECT_EQ(full.code, 1) << full.output << full.log;
  EXPECT_NE(full.log.find("WAND1_DRL.OLI\" kann nicht geschrieben werden (File too large)."), std::string::npos)
      << full.log;
  EXPECT_EQ(zktest::read_file(base() + "_DRL.OLI"), "alte Liste\n");
}

// A FIFO under the name of a file the run reads never blocks it: the run
// names it as damaged and goes on with the program's defaults.
TEST_F(TabrinoProgram, AFifoUnderTheNameOfAFileItReadsIsNamedAndNeverBlocks) {
  const struct {
    const char* file;
    const char* log;
  } cases[] = {
      {"S000.PSL", "Die Auswahldatei \""},
      {"L000.PSL", "Die Positionsdatei \""},
  };
  for (const auto& c : cases) {
    freshCopy();
    fs::remove(base() + c.file);
    ASSERT_EQ(::mkfifo((base() + c.file).c_str(), 0600), 0);
    const Outcome r = run("", "", "timeout 60");
    EXPECT_EQ(r.code, 0) << c.file << "\n" << r.output << r.log;
    EXPECT_EQ(r.report, statWarned) << c.file << "\n" << r.log;
    EXPECT_NE(r.log.find(c.log + base() + c.file + "\" ist fehlerhaft; es gilt die Voreinstellung."), std::string::npos)
        << c.file << "\n" << r.log;
  }
}

// A program file that is missing or damaged fails the run with its name in
// the log (one separator throughout): the lists and the print file of the
// run before stay as they were, also when the categories the print-file
// pass needs are what is missing. A damaged item file of the
// project gives way to the program's items, with a warning.
TEST_F(TabrinoProgram, MissingOrDamagedProgramFilesFailTheRunAndKeepTheLists) {
  const std::string oldList = "alte Liste\n", oldPrintFile = "alte Druckdatei\n";
  // The program's default choices with their first record's head changed.
  const std::string defaults = zktest::read_file(std::string(ZK_SOURCE_DIR) + "/data/program/S0000080.PSL");
  std::vector<std::string> changed;
  changed.reserve(16);  // the cases keep pointers into it
  const auto defaultsWith = [&](const std::string& head) {
    return changed.emplace_back(replaced(defaults, "0 2 0 2403", head)).c_str();
  };
  // An installed program file with one change.
  const auto installedWith = [&](const char* name, const std::string& from, const std::string& to) {
    const std::string text = zktest::read_file(std::string(ZK_SOURCE_DIR) + "/data/program/" + name);
    EXPECT_NE(text.find(from), std::string::npos) << name << ": " << from;
    return changed.emplace_back(replaced(text, from, to)).c_str();
  };
  const struct {
    const char* what;
    const char* file;  // in the program directory, or after the prefix (a leading '_' or 'L')
    const char* bytes;  // null: removed
    bool projectChoices;  // the project's own choice file stays
    int code;
    const std::string& report;
    const char* log;  // after the program directory's path
  } cases[] = {
      {"no default choices", "S0000080.PSL", nullptr, false, 1, statAborted, "/S0000080.PSL\" fehlt."},
      {"empty default choices", "S0000080.PSL", "", false, 1, statAborted, "/S0000080.PSL\" ist fehlerhaft."},
      {"binary default choices", "S0000080.PSL", "\x01\x02\xFF", false, 1, statAborted,
       "/S0000080.PSL\" ist fehlerhaft."},
      // A nine-digit output id in the first record (2403, the support
      // reactions), and an entry (3) and an output (2404) the definition
      // beside the defaults lacks.
      {"default choices with a nine-digit output id", "S0000080.PSL", defaultsWith("0 2 0 240300000"), false, 1,
       statAborted, "/S0000080.PSL\" ist fehlerhaft."},
      {"default choices with a nine-digit record kind", "S0000080.PSL", defaultsWith("100000000 2 0 2403"), false, 1,
       statAborted, "/S0000080.PSL\" ist fehlerhaft."},
      {"default choices with an entry the definition lacks", "S0000080.PSL", defaultsWith("0 3 0 2403"), false, 1,
       statAborted, "/S0000080.PSL\" ist fehlerhaft."},
      {"default choices with an output the definition lacks", "S0000080.PSL", defaultsWith("0 2 0 2404"), false, 1,
       statAborted, "/S0000080.PSL\" ist fehlerhaft."},
      {"no selection definitions", "OBJS0080.PSL", nullptr, true, 1, statAborted, "/OBJS0080.PSL\" fehlt."},
      {"no list definitions", "L0000080.PSL", nullptr, true, 1, statAborted, "/L0000080.PSL\" fehlt."},
      {"no categories", "QTV00080.DEF", nullptr, true, 1, statAborted,
       "/QTV00080.DEF\" fehlt; die Druckdatei bleibt unverändert."},
      {"damaged categories", "QTV00080.DEF", "999999999\n", true, 1, statAborted,
       "/QTV00080.DEF\" ist fehlerhaft; die Druckdatei bleibt unverändert."},
      // One byte of the catalogue pattern changed: a pattern that finds no
      // catalogue, or reads as no result-file pattern, would leave the print
      // file with the system alone.
      {"a catalogue pattern that finds no file", "QTV00080.DEF", installedWith("QTV00080.DEF", "A*.QTV", "B*.QTV"),
       true, 1, statAborted, "/QTV00080.DEF\" ist fehlerhaft; die Druckdatei bleibt unverändert."},
      {"a catalogue pattern with a control byte", "QTV00080.DEF",
       installedWith("QTV00080.DEF", "A*.QTV", "A*\x01QTV"), true, 1, statAborted,
       "/QTV00080.DEF\" ist fehlerhaft; die Druckdatei bleibt unverändert."},
      // An element-class key no class of OBJS0080.PSL has (1 the system, 2
      // the bars): the output of the support reactions, or the wall stem's
      // element, would be dropped without a word.
      {"an output's class key no class has", "L0000080.PSL",
       installedWith("L0000080.PSL", "1 2403 1 1 ", "1 2403 1 7 "), true, 1, statAborted,
       "/L0000080.PSL\" ist fehlerhaft."},
      {"a picture output's class key no class has", "X0000080.PSL",
       installedWith("X0000080.PSL", "10 2001 1 1 ", "10 2001 1 5 "), true, 1, statAborted,
       "/X0000080.PSL\" ist fehlerhaft."},
      {"an element's class key no class has", "OBJS0080.PSL",
       installedWith("OBJS0080.PSL", "1001 1 1 2 1 ", "1001 1 1 3 1 "), true, 1, statAborted,
       "/OBJS0080.PSL\" ist fehlerhaft."},
  };
  for (const auto& c : cases) {
    freshCopy();
    const std::string program = ownProgramDirectory();
    if (!c.projectChoices) fs::remove(base() + "S000.PSL");
    fs::remove(program + "/" + c.file);
    if (c.bytes) std::ofstream(program + "/" + c.file, std::ios::binary) << c.bytes;
    std::ofstream(base() + "_DRL.OLI", std::ios::binary) << oldList;
    std::ofstream(base() + "_QTV.OLI", std::ios::binary) << oldPrintFile;
    const Outcome r = run("", "--program-path=" + program);
    EXPECT_EQ(r.code, c.code) << c.what << "\n" << r.output << r.log;
    EXPECT_EQ(r.report, c.report) << c.what << "\n" << r.log;
    EXPECT_NE(r.log.find("Die Programmdatei \"" + program + c.log), std::string::npos) << c.what << "\n" << r.log;
    EXPECT_EQ(zktest::read_file(base() + "_QTV.OLI"), oldPrintFile) << c.what;
    EXPECT_EQ(zktest::read_file(base() + "_DRL.OLI"), oldList) << c.what;
  }

  // The project's item file cut short (three items promised, none there):
  // the lists are written with the program's items, and the log names the
  // file (a warning, STAT 2).
  freshCopy();
  std::ofstream(base() + "L000.PSL", std::ios::binary | std::ios::trunc) << "3 0\n";
  const Outcome cut = run("");
  EXPECT_EQ(cut.code, 0) << cut.output << cut.log;
  EXPECT_EQ(cut.report, statWarned) << cut.log;
  EXPECT_NE(cut.log.find("Die Positionsdatei \"" + base() + "L000.PSL\" ist fehlerhaft; es gilt die Voreinstellung."),
            std::string::npos)
      << cut.log;
  EXPECT_GT(zktest::read_file(base() + "_DRL.OLI").size(), 1000u);
}

// One print selection gives one print file: the visualiser's, made at its
// "Ende" with the example's script, and the one TABRINO makes again from the
// selection the visualiser stored are the same line for line (the page
// head's include names the program that wrote it). The picture lists that
// TABRINO writes first must leave neither their pens nor their symbol size
// to the print file.
TEST_F(TabrinoProgram, ThePrintFileIsTheVisualisersWhicheverProgramWritesIt) {
  const std::string out = dir().path() + "/kestravo.txt";
  const std::string command = "cd " + dir().path() +
                              " && env -u QMU_CUROB_PROGRAMPATH -u QMU_CUROB_APPLICATION_NUMBER "
                              "-u QMU_CUROB_BASICNAME -u QMU_CUROB_PROGRAMNAME ZK_WINDOW=headless QMU_SCREEN=860x635 "
                              "ZK_WINDOW_SCRIPT=" ZK_SOURCE_DIR "/examples/WAND1_kestravo.script " +
                              bin + "/qmu --root " ZK_SOURCE_DIR "/data --temp " + dir().path() + " --dram " +
                              dir().path() + " KESTRAVO " + base() + " >" + out + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << zktest::read_file(out);
  const std::string visualiser = zktest::read_file(base() + "_QTV.OLI");
  ASSERT_GT(visualiser.size(), 10000u);
  const Outcome r = run("");
  ASSERT_EQ(r.code, 0) << r.output << r.log;
  const std::string generator = zktest::read_file(base() + "_QTV.OLI");
  const auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      if (line.find("\\HEADER.OLI") == std::string::npos) out.push_back(line);
    return out;
  };
  const std::vector<std::string> a = lines(visualiser), b = lines(generator);
  ASSERT_EQ(a.size(), b.size());
  size_t differing = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && differing++ < 5) ADD_FAILURE() << "line " << i + 1 << ": " << a[i] << " | " << b[i];
  EXPECT_EQ(differing, 0u);
}

// A second run while another holds the object's print selection (a TABRINO
// or KESTRAVO run, its lock "PRLT.LCK") ends at once with 3 and leaves the
// first run's log, status report and lists alone; once the lock is free the
// run goes as always.
TEST_F(TabrinoProgram, ASecondRunOnTheObjectEndsAtOnceAndTouchesNothing) {
  keepLog = true;
  const std::string firstLog = "\n#TX\n erster Lauf\n", firstReport = "STAT 1\nHIST Drucklisten erzeugt.\nSAVE 4\n";
  std::ofstream(base() + ".EQT", std::ios::binary) << firstLog;
  std::ofstream(base() + "_DRL.OLI", std::ios::binary) << "erste Liste\n";
  {
    rt::File_Lock first((base() + "PRLT.LCK").c_str());
    ASSERT_TRUE(first.held());
    const Outcome second = run("");
    EXPECT_EQ(second.code, 3) << second.output;
    EXPECT_NE(second.output.find("in use by another run"), std::string::npos) << second.output;
    EXPECT_EQ(zktest::read_file(base() + ".EQT"), firstLog);
    EXPECT_FALSE(second.hasReport) << second.report;
    EXPECT_EQ(zktest::read_file(base() + "_DRL.OLI"), "erste Liste\n");
  }
  const Outcome after = run("");
  EXPECT_EQ(after.code, 0) << after.output << after.log;
  EXPECT_EQ(after.report, firstReport);
  EXPECT_FALSE(fs::exists(base() + "PRLT.LCK")) << "the lock goes with the run";
}

// The log is written beside its name and renamed over it: a FIFO under the
// name neither blocks the run nor receives it, and a hard link under the
// name leaves the other name's file as it was.
TEST_F(TabrinoProgram, TheLogNeverOpensWhatStandsUnderItsName) {
  keepLog = true;
  const struct {
    const char* what;
    bool fifo;
  } cases[] = {{"a FIFO", true}, {"a hard link", false}};
  for (const auto& c : cases) {
    freshCopy();
    const std::string other = dir().path() + "/fremd.txt";
    std::ofstream(other, std::ios::binary) << "fremde Datei\n";
    if (c.fifo) {
      ASSERT_EQ(::mkfifo((base() + ".EQT").c_str(), 0600), 0) << c.what;
    } else {
      ASSERT_EQ(::link(other.c_str(), (base() + ".EQT").c_str()), 0) << c.what;
    }
    const Outcome r = run("", "", "timeout 120");
    EXPECT_EQ(r.code, 0) << c.what << "\n" << r.output << r.log;
    EXPECT_EQ(r.report, statOk) << c.what << "\n" << r.log;
    struct stat st {};
    ASSERT_EQ(::lstat((base() + ".EQT").c_str(), &st), 0) << c.what;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << c.what;
    EXPECT_EQ(st.st_nlink, 1u) << c.what;
    EXPECT_EQ(zktest::read_file(other), "fremde Datei\n") << c.what;
  }
}

// One byte of the result catalogue or of the system file changed where it
// holds their structure: a name's closing or opening mark, an object's or a
// result set's number, a count or an end mark, a category's number. The run
// either reads what it read before (the print list unchanged) or fails
// visibly: STAT 3, the file named in the log, the print file kept. A
// category's sets are laid out for it, so under a changed number they do
// not read in full, whether or not a list prints that category. (A letter
// inside a name prints as it is, and a category number changed into one
// whose sets read the same way, the load pictures' 2 into 3 or 4, cannot be
// told from the files: neither is here.)
TEST_F(TabrinoProgram, AChangedByteOfTheResultStructureFailsOrPrintsAsBefore) {
  const std::string catalogue = zktest::read_file(base() + "A1.QTV");
  const std::string system = zktest::read_file(base() + "SYST.QTV");
  ASSERT_EQ(run("").code, 0);
  const std::string printed = zktest::read_file(base() + "_DRL.OLI");
  ASSERT_FALSE(printed.empty());
  // The byte at `after` + `offset` (after: the first place of a text in
  // the file) becomes `to`.
  const struct {
    const char* file;
    std::string after;
    int offset;
    char to;
  } cases[] = {
      {"A1.QTV", "\xAELastbild", 9, '\xAE'},                          // the name's closing mark
      {"A1.QTV", "\xAE" "Bemessung\xAF", 10, 'X'},                     // the same, another byte
      {"A1.QTV", "1992-1-1 Bemessung\xAF", 18, ' '},                  // the extremes' name
      {"A1.QTV", "\xAEL2.QTV", 0, ' '},                                // a file's opening mark
      {"A1.QTV", "\xAEL2.QTV\xAF", 7, '\xAE'},                        // its closing mark
      {"A1.QTV", "1 \xAE" "BEMS.QTV", 0, '0'},                          // a set file read as one set
      {"A1.QTV", "1 5 \xAE", 2, '2'},                                   // a category's number repeated
      {"A1.QTV", "\xAF\n-1\n1 5", 3, '0'},                             // an end mark lost
      {"A1.QTV", "\n1 2 \xAE", 1, '0'},                                 // an entry made a nested list
      {"A1.QTV", "\n1 2 \xAE", 3, '0'},                                 // the load pictures' category 0
      {"A1.QTV", "\n1 2 \xAE", 3, '1'},                                 // ... 1, the system file's
      {"A1.QTV", "\n1 2 \xAE", 4, '1'},                                 // ... 21, no list prints either
      {"A1.QTV", "\n1 2 \xAE", 2, '-'},                                 // ... -2
      {"A1.QTV", "1 5 \xAE", 2, '3'},                                   // the design summary's 3
      {"A1.QTV", "1 410507 ", 7, '1'},                                  // the extremes' category 1
      {"A1.QTV", "1 410507 ", 6, '2'},                                  // ... 27
      {"SYST.QTV", "ConstraintNode\xAF \xAE", 17, '0'},                 // the support's node number 0
      {"SYST.QTV", "\xAEROFA2DNode\xAF \xAE" "2", 14, '3'},             // a node number repeated
      {"SYST.QTV", "\xAEROFA2DNode\xAF \xAE" "7", 14, '9'},             // a beam's end node renumbered
      {"SYST.QTV", "\xAEROFA2DBeam\xAF \xAE" "2", 14, '1'},             // a beam number repeated
      {"SYST.QTV", "\xAEROFA2DBeamGroup\xAF \xAE" "2", 19, '1'},        // a beam group's repeated
      {"SYST.QTV", "\n\xAE" "3\xAF\n-1\n", 2, '2'},                    // a station's repeated
      {"SYST.QTV", "\xAEWand", 5, 'X'},                                 // a name's closing mark
      {"SYST.QTV", "\xAEROFA2DView\xAF \xAE", 14, '0'},                 // the system's own number
  };
  const std::string kept = "#SHOWPARA\n0\n7\n-1\n Druckdatei\n#END_OF_TEXT\n";
  for (const auto& c : cases) {
    const std::string& original = std::string(c.file) == "A1.QTV" ? catalogue : system;
    const size_t at = original.find(c.after);
    ASSERT_NE(at, std::string::npos) << zktest::visible(c.after);
    std::string changed = original;
    ASSERT_NE(changed[at + size_t(c.offset)], c.to) << zktest::visible(c.after);
    changed[at + size_t(c.offset)] = c.to;
    const std::string what = std::string(c.file) + " at " + std::to_string(at + size_t(c.offset));
    freshCopy();
    std::ofstream(base() + c.file, std::ios::binary | std::ios::trunc) << changed;
    std::ofstream(base() + "_QTV.OLI", std::ios::binary) << kept;
    const Outcome r = run("");
    if (r.code == 0 && zktest::read_file(base() + "_DRL.OLI") == printed) continue;
    EXPECT_NE(r.code, 0) << what << "\n" << r.log;
    EXPECT_EQ(r.report, statAborted) << what << "\n" << r.log;
    EXPECT_NE(r.log.find(std::string(c.file) + ")."), std::string::npos) << what << "\n" << r.log;
    EXPECT_EQ(zktest::read_file(base() + "_QTV.OLI"), kept) << what;
  }
}

// A run whose status report cannot be written (a folder with a file in it
// under its name) cannot tell the desktop that it made its lists: it ends
// with 1, not 0, and says why; the lists are made all the same.
TEST_F(TabrinoProgram, AStatusReportThatCannotBeWrittenFailsTheRun) {
  keepReport = true;
  fs::create_directories(base() + ".RQT/inhalt");
  const Outcome r = run("");
  EXPECT_EQ(r.code, 1) << r.output << r.log;
  EXPECT_NE(r.output.find("TABRINO: the status report cannot be written"), std::string::npos) << r.output;
  EXPECT_TRUE(fs::is_regular_file(base() + "_DRL.OLI"));
}

// A place no wall has in the system file (a station of 2^31 - 1 on the
// first beam, a node at 2^32 - 1): refused as an unreadable system at once,
// where it made the limit-line pictures draw without end.
TEST_F(TabrinoProgram, AbsurdPlacesInTheSystemFileAreRefused) {
  const std::string system = zktest::read_file(base() + "SYST.QTV");
  // The first vertex of the first beam: its number, -1, the coordinates,
  // then the station; the first node: its number, 0, the coordinates.
  const size_t vertex = system.find("\n-1\n", system.find("\xAEROFA2DBeam\xAF"));
  const size_t node = system.find("\n0\n", system.find("\xAEROFA2DNode\xAF"));
  ASSERT_NE(vertex, std::string::npos);
  ASSERT_NE(node, std::string::npos);
  const size_t station = system.find('\n', vertex + 4) + 1, coordinates = node + 3;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a station of 2147483647", withLineAt(system, station, "2147483647")},
      {"a node at 4294967295", withLineAt(system, coordinates, "4294967295 0 0")},
      {"a node at -2147483648", withLineAt(system, coordinates, "0 0 -2147483648")},
  };
  for (const auto& c : cases) {
    freshCopy();
    std::ofstream(base() + "SYST.QTV", std::ios::binary | std::ios::trunc) << c.bytes;
    const Outcome r = run("");
    EXPECT_EQ(r.code, 3) << c.what << "\n" << r.output;
    EXPECT_EQ(r.report, statAborted) << c.what;
    EXPECT_NE(r.log.find("Fehler beim Lesen der Eingabedatei (" + base() + "SYST.QTV)."), std::string::npos)
        << c.what << r.log;
  }
}

// Prefixes up to 240 characters as absolute paths are used whole (every
// result file found, the same list as from a short prefix); a longer one is
// refused with a message before anything is written.
TEST_F(TabrinoProgram, LongPrefixesAreUsedWholeOrRefusedWithAMessage) {
  ASSERT_EQ(run("").code, 0);
  const std::string shortList = zktest::read_file(base() + "_DRL.OLI");
  ASSERT_FALSE(shortList.empty());
  // A directory below this one whose name brings the prefix to the length.
  auto prefixOf = [&](size_t length) {
    const size_t room = length - dir().path().size() - std::string("/WAND1").size() - 1;
    const std::string deep = dir().path() + "/" + std::string(room, 'd');
    fs::create_directory(deep);
    for (const auto& entry : fs::directory_iterator(exampleResults()))
      fs::copy_file(entry.path(), deep + "/" + entry.path().filename().string(), fs::copy_options::overwrite_existing);
    for (const char* name : {"L000.PSL", "S000.PSL"})
      fs::copy_file(std::string(ZK_SOURCE_DIR) + "/data/program/AAAA" + name[0] + "080.PSL", deep + "/WAND1" + name,
                    fs::copy_options::overwrite_existing);
    return deep + "/WAND1";
  };
  for (const size_t length : {200u, 240u}) {
    const std::string prefix = prefixOf(length);
    ASSERT_EQ(prefix.size(), length);
    const std::string command = "cd " + dir().path() + " && env -u QMU_CUROB_PROGRAMPATH ZK_WINDOW=headless " +
                                "QMU_SCREEN=860x635 " + bin + "/qmu --root " ZK_SOURCE_DIR "/data --temp " +
                                dir().path() + " TABRINO " + prefix + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0) << length << "\n" << zktest::read_file(prefix + ".EQT");
    EXPECT_EQ(zktest::read_file(prefix + ".RQT"), statOk) << length;
    EXPECT_EQ(zktest::read_file(prefix + "_DRL.OLI"), shortList) << length;
  }
  const std::string tooLong = prefixOf(241);
  const std::string out = dir().path() + "/err.txt";
  const int status = std::system((bin + "/TABRINO " + tooLong + " 2>" + out).c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(zktest::read_file(out).find("longer than 240"), std::string::npos) << zktest::read_file(out);
  EXPECT_FALSE(fs::exists(tooLong + ".EQT"));
  EXPECT_FALSE(fs::exists(tooLong + ".RQT"));
}

// Nobody answers a message box of this program: a damaged print selection
// (keys out of order, which asks whether to repair it) ends the run with
// the box's text in the log and STAT 3, where the run stood at the box
// until somebody came.
TEST_F(TabrinoProgram, AMessageBoxNobodyAnswersEndsTheRunWithItsTextInTheLog) {
  using namespace kestravo::prlt_test;
  const struct {
    const char* what;
    std::function<void(TabrinoProgram&, const std::string& program)> damage;
  } cases[] = {
      {"a print selection with its keys out of order",
       [](TabrinoProgram& t, const std::string&) {
         const int h = QMUKeyFileOpen((t.base() + "PRLT").c_str());
         ASSERT_GE(h, 0);
         const std::vector<std::pair<int, std::string>> keys = {{kestravo::PRLT_KEY_HEADER, kestravo::printListHeaderKey},
                                                                {kestravo::PRLT_KEY_ELEMENT, "00000002 00000010"},
                                                                {kestravo::PRLT_KEY_ELEMENT, "x"}};
         for (const auto& [type, key] : keys) {
           const Bytes bytes = type == kestravo::PRLT_KEY_HEADER
                                   ? framed(words({1, 20, 2}))
                                   : framed(elementHeader(10, kestravo::PRINT_HEADING, "A",
                                                          kestravo::printElementFirstBlock));
           QMU_KEYDATA c;
           ASSERT_EQ(QMUKeyFileNew(h, type, key.c_str(), &c), 0);
           ASSERT_EQ(QMUKeyFileWrite(&c, bytes.data(), int(bytes.size())), int(bytes.size()));
         }
         ASSERT_EQ(QMUKeyFileClose(h), 0);
       }},
      {"an empty table-definition file",
       [](TabrinoProgram&, const std::string& program) {
         std::ofstream(program + "/RFTABLES.DEF", std::ios::trunc);
       }},
      {"a table-definition file without a single format",
       [](TabrinoProgram&, const std::string& program) {
         std::ofstream(program + "/RFTABLES.DEF", std::ios::trunc) << "Tabellen\n\nohne Format\n";
       }},
  };
  for (const auto& c : cases) {
    freshCopy();
    const std::string program = ownProgramDirectory();
    c.damage(*this, program);
    const Outcome r = run("", "--program-path=" + program);
    EXPECT_NE(r.code, 0) << c.what << "\n" << r.output << r.trace;
    EXPECT_NE(r.code, 97) << c.what << "\n" << r.output << r.trace;
    EXPECT_EQ(r.report, statAborted) << c.what << "\n" << r.log;
    EXPECT_EQ(r.trace.find("unscripted"), std::string::npos) << c.what << "\n" << r.trace;
    EXPECT_NE(r.log.find("#TX"), std::string::npos) << c.what << "\n" << r.log;
  }
}

// The print selection damaged in its elements or its index, or no file at
// all under its name: the run fails with the damage named in the log and
// the print file stays as it was; the sound selection, and one of an
// earlier version whose elements carry no checksum, make it.
TEST_F(TabrinoProgram, ADamagedPrintSelectionFailsTheRunAndKeepsThePrintFile) {
  using namespace kestravo::prlt_test;
  const std::string oldPrintFile = "alte Druckdatei\n";
  // A heading element: its header, then the heading block at 104 (option 1,
  // capacity 6, the text and its NUL); sealed unless told otherwise.
  const auto heading = [](uint32_t serial, const char* title, bool seal = true) {
    Bytes block = words({1, 6});
    put(block, text(title, 7));
    Bytes element = framed(elementHeader(serial, kestravo::PRINT_HEADING, title, kestravo::printElementFirstBlock));
    put(element, framed(block));
    return seal ? sealed(element) : element;
  };
  // The checksum field of an element record: bytes 56 to 59.
  const auto zeroSum = [](Bytes& b) { std::fill(b.begin() + 56, b.begin() + 60, 0); };
  // After the folder's path, which each case has of its own.
  const std::string selectionNamed = "WAND1PRLT\" ist fehlerhaft; die Druckdatei bleibt unver\x84ndert.";
  const std::string secondNamed = "Die Druckansicht an Stelle 2 ist fehlerhaft.";
  const std::string firstNamed = "Die Druckansicht an Stelle 1 ist fehlerhaft.";
  const struct {
    const char* what;
    uint32_t format;  // the header record's format word
    bool sealedFirst, sealedSecond;
    std::function<void(Bytes&)> second;  // changes the second heading's record
    const char* secondKey;
    const char* underTheName;  // "fifo", "dir", "dirlink": no file under PRLT's name
    const std::string* log;    // null: the run succeeds
  } cases[] = {
      {"sound", 2, true, true, nullptr, "00000002 00000002", nullptr, nullptr},
      {"an earlier version's unsealed elements", 1, false, false, nullptr, "00000002 00000002", nullptr, nullptr},
      {"a changed byte", 2, true, true, [](Bytes& b) { b[104 + 8 + 8 + 5] ^= 0x01; }, "00000002 00000002", nullptr,
       &secondNamed},
      // A zero sum in a file whose header says it is sealed, or whose other
      // element is sealed, is damage, alone or with a changed bit.
      // No element sealed, but the header says the file is: the first is
      // damaged.
      {"a zeroed sum, sealed by its header", 2, false, true, zeroSum, "00000002 00000002", nullptr, &firstNamed},
      {"a zeroed sum, the other element sealed", 1, true, true, zeroSum, "00000002 00000002", nullptr, &secondNamed},
      {"a zeroed sum and a changed bit", 1, true, true,
       [&](Bytes& b) {
         zeroSum(b);
         b[104 + 8 + 8 + 5] ^= 0x01;
       },
       "00000002 00000002", nullptr, &secondNamed},
      {"32 zeroed bytes across the sum", 1, true, true, [](Bytes& b) { std::fill(b.begin() + 40, b.begin() + 72, 0); },
       "00000002 00000002", nullptr, &secondNamed},
      // The index: a key the writer never writes, in order all the same.
      {"a key byte changed", 2, true, true, nullptr, "0000000r 00000002", nullptr, &selectionNamed},
      {"a FIFO", 2, true, true, nullptr, "00000002 00000002", "fifo", &selectionNamed},
      {"a directory", 2, true, true, nullptr, "00000002 00000002", "dir", &selectionNamed},
      {"a link to a directory", 2, true, true, nullptr, "00000002 00000002", "dirlink", &selectionNamed},
  };
  for (const auto& c : cases) {
    freshCopy();
    const std::string prlt = base() + "PRLT";
    if (c.underTheName) {
      const std::string kind = c.underTheName;
      if (kind == "fifo") {
        ASSERT_EQ(::mkfifo(prlt.c_str(), 0600), 0);
      }
      if (kind == "dir") fs::create_directory(prlt);
      if (kind == "dirlink") {
        fs::create_directory(dir().path() + "/elsewhere");
        fs::create_directory_symlink(dir().path() + "/elsewhere", prlt);
      }
    } else {
      Bytes second = heading(2, "Kopf B", c.sealedSecond);
      if (c.second) c.second(second);
      const int h = QMUKeyFileOpen(prlt.c_str());
      ASSERT_GE(h, 0);
      const std::vector<std::tuple<int, std::string, Bytes>> records = {
          {kestravo::PRLT_KEY_HEADER, kestravo::printListHeaderKey, framed(words({c.format, 2, 2}))},
          {kestravo::PRLT_KEY_ELEMENT, "00000001 00000001", heading(1, "Kopf A", c.sealedFirst)},
          {kestravo::PRLT_KEY_ELEMENT, c.secondKey, second}};
      for (const auto& [type, key, bytes] : records) {
        QMU_KEYDATA cursor;
        ASSERT_EQ(QMUKeyFileNew(h, type, key.c_str(), &cursor), 0);
        ASSERT_EQ(QMUKeyFileWrite(&cursor, bytes.data(), int(bytes.size())), int(bytes.size()));
      }
      ASSERT_EQ(QMUKeyFileClose(h), 0);
    }
    std::ofstream(base() + "_QTV.OLI", std::ios::binary) << oldPrintFile;
    const Outcome r = run("");
    const std::string printFile = zktest::read_file(base() + "_QTV.OLI");
    if (!c.log) {
      EXPECT_EQ(r.code, 0) << c.what << "\n" << r.output << r.log;
      EXPECT_EQ(r.report, statOk) << c.what << "\n" << r.log;
      EXPECT_EQ(r.log, "") << c.what;
      EXPECT_NE(printFile.find("Kopf A"), std::string::npos) << c.what << "\n" << printFile;
      EXPECT_NE(printFile.find("Kopf B"), std::string::npos) << c.what << "\n" << printFile;
      continue;
    }
    // A damaged element stops the pass with a message, which ends the
    // unattended run (3); a selection that cannot be read fails the driver
    // (1).
    EXPECT_EQ(r.code, c.log == &selectionNamed ? 1 : 3) << c.what << "\n" << r.output << r.log;
    EXPECT_EQ(r.report, statAborted) << c.what << "\n" << r.log;
    EXPECT_NE(r.log.find(*c.log == selectionNamed ? "Die Druckauswahl \"" + base() + "PRLT\"" : *c.log),
              std::string::npos)
        << c.what << "\n" << r.log;
    EXPECT_NE(r.log.find(*c.log), std::string::npos) << c.what << "\n" << r.log;
    EXPECT_EQ(printFile, oldPrintFile) << c.what;
  }
}

// Under an X server the window shows while the run lasts.
TEST_F(TabrinoProgram, RunsWithItsWindowUnderX11) {
  if (::access("/usr/bin/xvfb-run", X_OK) != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string trace = dir().path() + "/x11_trace.txt";
  const std::string command = "cd " + dir().path() + " && env -u QMU_CUROB_PROGRAMPATH -u QMU_CUROB_APPLICATION_NUMBER " +
                              "-u ZK_WINDOW_SCRIPT /usr/bin/xvfb-run -a -s '-screen 0 1024x768x24' env ZK_WINDOW=x11 " +
                              "ZK_WINDOW_TRACE=" + trace + " QMU_SCREEN=860x635 " + bin +
                              "/qmu --root " ZK_SOURCE_DIR "/data --temp " + dir().path() + " --dram " + dir().path() + " TABRINO " + base() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << zktest::read_file(trace);
  EXPECT_NE(zktest::read_file(trace).find("screen 860x635 x11"), std::string::npos) << zktest::read_file(trace);
  EXPECT_EQ(zktest::read_file(base() + ".RQT"), statOk);
}

}  // namespace
}  // namespace tabrino
