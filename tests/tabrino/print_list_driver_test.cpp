// The print-list driver over a data directory of the two-bar frame: its
// system, two load cases, two extreme-value sets, a check set, a design set
// and a catalogue whose layer types sit in a nested list, with the print
// selections and choice files of application 5 and an item file over three
// list files. Runs with different command lines are pinned by golden list
// files and the status-line texts.
//
// The table properties are made once per process, and an output with its
// own table settings (code 2) loads them into the shared properties; the
// golden tables are those of the start settings, so each test runs in a
// process of its own (as CTest runs them).
#include "tabrino/print_list_driver.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../kestravo/feview/feview_test_util.h"
#include "frame_fixture.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/core/datapath.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/print/print_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/frame_info.h"
#include "kestravo/ui/node_info.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/printer_props.h"
#include "platform/desktop/keyfile.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "platform/window/headless.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "tabrino/app_hooks.h"
#include "tabrino/plot_files.h"
#include "tabrino/print_catalogue.h"
#include "tabrino/print_file_pass.h"
#include "tabrino/print_item_descriptions.h"
#include "tabrino/print_items.h"
#include "tabrino/print_selection.h"

namespace tabrino {
namespace {

namespace fs = std::filesystem;
using kestravo::viewerState;

const char* const listFiles[] = {"_LF.OLI", "_NW.OLI", "_KAT.OLI"};
const std::string oldList = "alte Liste\n";

// A result file of the frame under another number and name.
std::string renamedSet(const std::string& fixture, int number, const char* name) {
  std::istringstream in(zktest::fixture("frame", fixture));
  std::string text, line;
  for (int i = 0; std::getline(in, line); ++i) {
    if (i == 1) line = std::to_string(number) + " " + feview_test::q(name);
    if (i == 2) line = feview_test::q(name);
    text += line + "\n";
  }
  return text;
}

// The outputs the description hook was asked for, by code.
std::vector<int32_t> describedCodes;
// Set: the description hook opens the plot-job file, as a graphic writer
// does.
bool openPlotJobOnDescribe = false;
// Set: the next writer handed out leaves the list file's error indicator
// set, as a failing stream does.
bool failNextWriter = false;
// Set: the next writer handed out writes its list and answers a failure
// with the stream in order, as a writer does that cannot finish its list.
bool failNextWriterQuietly = false;

bool failingWriter(FILE* listFile, geometry::Geometric* object, void* data) {
  if (listFile) std::fgetc(listFile);  // reading a stream opened for writing fails
  return writeObjectInfoHook(listFile, object, data);
}

bool quietlyFailingWriter(FILE* listFile, geometry::Geometric* object, void* data) {
  (void)writeObjectInfoHook(listFile, object, data);
  return false;
}

PrintItemDescription* recordingDescribeHook(feview::FEViewWorld* world, ItemOutput* output) {
  describedCodes.push_back(output && output->output ? output->output->code : -1);
  if (openPlotJobOnDescribe) openPlotJobFile();
  PrintItemDescription* description = describePrintItemHook(world, output);
  if (!(failNextWriter || failNextWriterQuietly) || !description || !description->writer) return description;
  static PrintItemDescription failing;
  failing = *description;
  failing.writer = failNextWriter ? failingWriter : quietlyFailingWriter;
  failNextWriter = failNextWriterQuietly = false;
  return &failing;
}

// The outermost layer list above the current result set; null without one.
const feview::FEViewLayerList* listOfCurrentSet() {
  const feview::FEViewLayerList* outer = nullptr;
  for (const geometry::Geometric* up = viewerState().currentResultSet; up; up = up->parent())
    if (up->isKindOf(feview::FEViewLayerList::desc)) outer = static_cast<const feview::FEViewLayerList*>(up);
  return outer;
}

// The print selection's file closed and its counters cleared, as at the
// start of a program.
void resetPrintSelectionFile() {
  kestravo::closePrintListFile();
  kestravo::printListCounters() = kestravo::PrintListHeader{};
  kestravo::printSelectionChanged() = 0;
}

// The frame of the test program, read once: the view and the property
// objects of the run stay bound to it, as the program's stay bound to its
// system.
feview::ROFA2DView* frame() {
  static feview_test::TempDir dir;
  static feview::ROFA2DView* world =
      readSystem(dir.write("SYST.QTV", zktest::fixture("frame", "two_bars_SYST.QTV"))).release();
  return world;
}

class DriverRun : public ::testing::Test {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/tabrino_driver_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    fs::copy(fs::path(ZK_FIXTURES) / "tabrino" / "driver", root, fs::copy_options::recursive);
    program = root / "program";
    data = root / "data";
    fs::copy_file(fs::path(ZK_SOURCE_DIR) / "data" / "program" / "RFTABLES.DEF", program / "RFTABLES.DEF");
    write("SYST.QTV", zktest::fixture("frame", "two_bars_SYST.QTV"));
    write("L2.QTV", zktest::fixture("frame", "two_bars_L2.QTV"));
    write("L3.QTV", renamedSet("two_bars_L2.QTV", 2, "Kombination 2"));
    for (const char* name : {"A1.QTV", "BEMS.QTV", "D410511.QTV", "XD410507.QTV", "XD420507.QTV", "D420511.QTV"})
      write(name, zktest::fixture("frame", std::string("two_bars_checks_") + name));
    // A second set of the first extreme values' kind, which the catalogue
    // does not name.
    write("XD410508.QTV", renamedSet("two_bars_checks_XD410507.QTV", 2, "Bemessung: Variante"));
    for (const char* name : listFiles) write(name, oldList);

    ::setenv("QMU_CUROB_PROGRAMPATH", program.c_str(), 1);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", "5", 1);
    ::setenv("QMU_CUROB_PROGRAMNAME", "TABRINO", 1);
    ::unsetenv("TEMP");
    kestravo::Set_Project_Prefix((data.string() + "/").c_str());
    releasePrintSelections();

    static_cast<kestravo::AppHooks&>(viewerState()) = kestravo::AppHooks{};
    kestravo::setAppCatalogue(&printCatalogue().catalogue());
    std::snprintf(viewerState().programPath, kestravo::programPathSize, "%s", program.c_str());
    world = frame();
    ASSERT_NE(world, nullptr);
    viewerState().systemWorld = world;
    feview::appHooksInstaller = installAppHooksPL;
    world->activate();
    ASSERT_EQ(viewerState().describePrintItemHook, describePrintItemHook);
    viewerState().describePrintItemHook = recordingDescribeHook;
    ui::installFrameInfoTables();
    ui::installNodeInfoTables();
    describedCodes.clear();
    failNextWriter = failNextWriterQuietly = false;
    kestravo::viewerSession().messageFile = std::fopen((root / "W.EQT").c_str(), "w");
    ASSERT_NE(kestravo::viewerSession().messageFile, nullptr);
    openPlotJobOnDescribe = false;
    ASSERT_TRUE(
        scratch.open((root / "cache").string(), std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
    const std::string prefix = data.string() + "/";
    list = std::make_unique<feview::FEViewLayerList>(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200,
                                                     &scratch, viewerState().resultSetHook);
    zw::clear_trace();
  }
  void TearDown() override {
    if (FILE* log = kestravo::viewerSession().messageFile) std::fclose(log);
    kestravo::viewerSession().messageFile = nullptr;
    list.reset();
    scratch.close();
    resetDriverRun();
    fs::remove_all(root);
  }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(data / name, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string read(const std::string& name) const { return zktest::read_file((data / name).string()); }
  // What the run wrote into its log so far.
  std::string log() const { return zktest::read_file((root / "W.EQT").string()); }
  bool exists(const std::string& name) const { return fs::exists(data / name); }

  // Runs the driver with the prefix and these arguments.
  int run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"TABRINO", data.string() + "/"});
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    return runPrintLists(static_cast<int>(arguments.size()), argv.data(), list.get());
  }

  // The texts the run put into the status line (as UTF-8).
  static std::vector<std::string> statusTexts() {
    std::vector<std::string> texts;
    for (const std::string& line : zw::trace_lines())
      if (line.rfind("status ", 0) == 0) texts.push_back(line.substr(7));
    return texts;
  }

  feview_test::RecordedErrors errors;
  fs::path root, program, data;
  std::filebuf scratch;
  feview::ROFA2DView* world = nullptr;
  std::unique_ptr<feview::FEViewLayerList> list;
};

// What a list file holds after a run: a golden file, the old list it held
// before, or nothing.
struct ListAfter {
  const char* golden;  // null: see old
  bool old = false;    // true: the old list stays; false with no golden: the file is gone
};
ListAfter golden(const char* name) { return {name, false}; }
const ListAfter untouched{nullptr, true};
const ListAfter removed{nullptr, false};

struct RunCase {
  const char* name;
  std::vector<std::string> arguments;
  std::function<void(DriverRun&)> prepare;
  int result;
  ListAfter files[3];
  std::vector<std::string> status;
};

TEST_F(DriverRun, CommandLinesAsATable) {
  // Item table: 0 id 2 (load cases, _LF), 1 id 12 (graphic selection,
  // load cases again, _KAT), 2 id 7 (extreme values, _NW), 3 id 99 (in
  // neither selection, _NW), 4 id 11 (checks, _NW), 5 id 0 (catalogue,
  // _KAT). Id 99 ends the walk of _NW: with it, _NW holds item 7 alone
  // (NW_all.OLI), never item 11 behind it.
  const RunCase cases[] = {
      {"all items", {}, nullptr, 0, {golden("ERG_all.OLI"), golden("NW_all.OLI"), golden("KAT_all.OLI")}, {}},
      {"chosen ids", {"11", "2"}, nullptr, 0, {golden("ERG_all.OLI"), golden("NW_11.OLI"), untouched}, {}},
      {"unknown option before an id", {"-X", "11"}, nullptr, 0, {untouched, golden("NW_11.OLI"), untouched}, {}},
      {"option after an id is an id without number",
       {"11", "-P"},
       nullptr,
       0,
       {untouched, golden("NW_11.OLI"), untouched},
       {}},
      {"unknown id between two known ones",
       {"7", "99", "11"},
       nullptr,
       0,
       {untouched, golden("NW_all.OLI"), untouched},
       {}},
      {"only graphics", {"12"}, nullptr, 0, {untouched, untouched, removed}, {}},
      {"only contents lines",
       {"7"},
       [](DriverRun& t) {
         std::string choices = t.read("S000.PSL");
         choices.replace(choices.find("0 7 0 7400 0x6"), 14, "0 7 0 7400 0x4");
         t.write("S000.PSL", choices);
       },
       0,
       {untouched, removed, untouched},
       {}},
      {"a second catalogue item after the first",
       {},
       [](DriverRun& t) {
         t.write("A2.QTV", zktest::fixture("frame", "two_bars_A1.QTV"));
         std::string items = zktest::read_file((t.program / "PRV00005.DEF").string());
         items.replace(items.find("3 6"), 3, "3 7");
         items.replace(items.find("0 0 2 A*.QTV"), 12, "0 0 2 A1.QTV\n0 0 2 A2.QTV");
         std::ofstream(t.program / "PRV00005.DEF", std::ios::binary | std::ios::trunc) << items;
       },
       0,
       {golden("ERG_all.OLI"), golden("NW_all.OLI"), golden("KAT_two_catalogues.OLI")},
       {}},
      {"without program name",
       {"11"},
       [](DriverRun&) { ::unsetenv("QMU_CUROB_PROGRAMNAME"); },
       0,
       {untouched, golden("NW_11_no_header.OLI"), untouched},
       {}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.prepare) c.prepare(*this);
    EXPECT_EQ(run(c.arguments), c.result);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(listFiles[i]);
      const ListAfter& after = c.files[i];
      if (after.golden) {
        EXPECT_GOLDEN_IN("tabrino/driver/lists", after.golden, read(listFiles[i]));
      } else if (after.old) {
        EXPECT_EQ(read(listFiles[i]), oldList);
      } else {
        EXPECT_FALSE(exists(listFiles[i]));
      }
    }
    EXPECT_EQ(statusTexts(), c.status);
  }
}

TEST_F(DriverRun, PrintOnlyRunWritesNoListButVisitsTheGraphics) {
  fs::remove(data / "_KAT.OLI");
  EXPECT_EQ(run({"-P", "2", "12"}), 0);
  EXPECT_EQ(read("_LF.OLI"), oldList);
  EXPECT_EQ(read("_NW.OLI"), oldList);
  EXPECT_FALSE(exists("_KAT.OLI"));
  // Only the contour outputs of item 12's two load cases were described.
  EXPECT_EQ(describedCodes, (std::vector<int32_t>{30, 30}));
  ASSERT_NE(viewerState().currentResultSet, nullptr);
  EXPECT_STREQ(viewerState().currentResultSet->title(), "Kombination 2");
  EXPECT_TRUE(printRunSettings().noListTexts);
}

TEST_F(DriverRun, FailuresAsATable) {
  struct FailureCase {
    const char* name;
    std::function<void(DriverRun&)> prepare;
    ListAfter files[3];
    std::vector<std::string> status;
    bool passMessage = false;  // the regeneration's failure message was shown
    // The end of the log line that names the list file that failed, up to
    // the cause; null: no list file is named.
    const char* logged = nullptr;
    bool passRuns = false;  // the print-file pass ran: only when nothing failed before it
  };
  const std::string readError = "Fehler beim Lesen der Ergebnisse !!!";
  // A failing run leaves every list as it was, whatever failed: the lists
  // of the others are walked (so that each failure is named) but not put in
  // place, and no print-file pass runs after a failure before it.
  const char* const unwrittenLF = "/_LF.OLI\" kann nicht geschrieben werden";
  const FailureCase cases[] = {
      {"no list selection",
       [](DriverRun& t) { fs::remove(t.program / "L0000005.PSL"); },
       {untouched, untouched, untouched},
       {},
       false,
       nullptr},
      // The information table's output with a code no output has: the
      // damaged definition is named and no list is written from it.
      {"a list definition with an output of an unknown code",
       [](DriverRun& t) {
         const std::string path = (t.program / "L0000005.PSL").string();
         std::string text = zktest::read_file(path);
         const size_t at = text.find("5 2211 1 2");
         ASSERT_NE(at, std::string::npos);
         std::ofstream(path, std::ios::binary | std::ios::trunc) << text.replace(at, 1, "123456789");
       },
       {untouched, untouched, untouched},
       {},
       false,
       "L0000005.PSL\" ist fehlerhaft."},
      {"a list file that cannot be put in place",
       [](DriverRun& t) {
         fs::remove(t.data / "_LF.OLI");
         fs::create_directories(t.data / "_LF.OLI" / "voll");
       },
       {untouched, untouched, untouched},
       {"Fehler beim Schreiben der Druckliste \"_LF.OLI\""},
       false,
       unwrittenLF},
      {"a write error",
       [](DriverRun&) { failNextWriter = true; },
       {untouched, untouched, untouched},
       {"Fehler beim Schreiben der Druckliste \"Lastf\xC3\xA4lle\"",
        "Fehler beim Schreiben der Druckliste \"Lastf\xC3\xA4lle\""},
       false,
       unwrittenLF},
      {"a writer that fails with the stream in order",
       [](DriverRun&) { failNextWriterQuietly = true; },
       {untouched, untouched, untouched},
       {"Fehler beim Schreiben der Druckliste \"Lastf\xC3\xA4lle\""},
       false,
       unwrittenLF},
      {"a result set that cannot be read",
       [](DriverRun& t) { t.write("L2.QTV", "KESTRAVO 200\n1 " + feview_test::q("kaputt") + "\nkaputt\n"); },
       {untouched, untouched, untouched},
       {readError, readError, readError}},
      {"a print-file pass that fails",
       [](DriverRun& t) {
         // A print selection with a heading and an element that is no
         // framed block; the regeneration's message is answered.
         ASSERT_TRUE(kestravo::addHeading("Wand", "Innere Standsicherheit", 0));
         resetPrintSelectionFile();
         const int h = QMUKeyFileOpen((t.data / "PRLT").c_str());
         ASSERT_GE(h, 0);
         QMU_KEYDATA cursor;
         char key[32];
         kestravo::makePrintListKey(key, 3, 9);
         ASSERT_EQ(QMUKeyFileNew(h, kestravo::PRLT_KEY_ELEMENT, key, &cursor), 0);
         ASSERT_EQ(QMUKeyFileWrite(&cursor, "kaputt", 6), 6);
         ASSERT_EQ(QMUKeyFileClose(h), 0);
         zktest::load_script("answer ok \"der Druckdatei aufgetreten.\"\n");
       },
       {untouched, untouched, untouched},
       {},
       true,
       nullptr,
       true},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ui::setPrintToSelection(1);
    c.prepare(*this);
    EXPECT_EQ(run({}), 1);
    // The pass ran over a list of its own only when it was what failed.
    if (c.passRuns) {
      ASSERT_NE(printPassLayerList(), nullptr);
      EXPECT_EQ(listOfCurrentSet(), printPassLayerList());
    } else {
      EXPECT_EQ(printPassLayerList(), nullptr);
    }
    ui::setPrintToSelection(0);
    resetPrintSelectionFile();
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(listFiles[i]);
      const ListAfter& after = c.files[i];
      if (after.golden) {
        EXPECT_GOLDEN_IN("tabrino/driver/lists", after.golden, read(listFiles[i]));
      } else if (after.old && fs::is_regular_file(data / listFiles[i])) {
        EXPECT_EQ(read(listFiles[i]), oldList);
      } else if (!after.old) {
        EXPECT_FALSE(exists(listFiles[i]));
      }
    }
    EXPECT_EQ(statusTexts(), c.status);
    bool shown = false;
    for (const std::string& line : zw::trace_lines())
      shown = shown || (line.rfind("status ", 0) != 0 && line.find("der Druckdatei aufgetreten.") != std::string::npos);
    EXPECT_EQ(shown, c.passMessage);
    const std::string text = log();
    if (c.logged)
      EXPECT_NE(text.find(c.logged), std::string::npos) << text;
    else
      EXPECT_EQ(text.find("kann nicht geschrieben werden"), std::string::npos) << text;
  }
}

// The disk full (a file-size limit below every new file): the run fails,
// and the old lists and the old print file stay as they were, nothing left
// beside them.
TEST_F(DriverRun, AFullDiskKeepsTheOldListsAndThePrintFile) {
  ASSERT_TRUE(kestravo::addHeading("Wand", "Innere Standsicherheit", 0));
  resetPrintSelectionFile();
  write("_QTV.OLI", "alte Druckdatei\n");
  ui::setPrintToSelection(1);
  zktest::load_script("answer ok \"der Druckdatei aufgetreten.\"\n");
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 40;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = run({});
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previous);
  ui::setPrintToSelection(0);
  resetPrintSelectionFile();
  EXPECT_EQ(result, 1);
  for (const char* name : listFiles) EXPECT_EQ(read(name), oldList) << name;
  EXPECT_EQ(read("_QTV.OLI"), "alte Druckdatei\n");
  for (const auto& entry : fs::directory_iterator(data))
    EXPECT_NE(entry.path().extension(), ".new") << entry.path();
}

// A run killed while it writes a list: the old list is whole, and what the
// killed run left beside it goes when the next run starts.
TEST_F(DriverRun, AKilledRunLeavesTheOldListsWhole) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    viewerState().describePrintItemHook = [](feview::FEViewWorld* world, ItemOutput* output) {
      // The second description: the first list text is on its way.
      static int calls = 0;
      if (++calls == 2) {
        std::fflush(nullptr);
        ::kill(::getpid(), SIGKILL);
      }
      return describePrintItemHook(world, output);
    };
    run({});
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  for (const char* name : listFiles) EXPECT_EQ(read(name), oldList) << name;
  const std::vector<std::string> left = rt::list_dir(data.string(), "*.new");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NE(zktest::read_file((data / left[0]).string()), "");
  EXPECT_EQ(rt::remove_interrupted_saves((data.string() + "/").c_str()), 1);
  EXPECT_TRUE(rt::list_dir(data.string(), "*.new").empty());
}

// ---- the built-in items ----

TEST(DriverItems, TheDynamicApplicationsMoveTheBuiltInCombinationsBeforeTheItemFileIsRead) {
  feview_test::TempDir dir;
  ::setenv("QMU_CUROB_PROGRAMPATH", dir.path().c_str(), 1);
  kestravo::Set_Project_Prefix((dir.path() + "/").c_str());
  char program[] = "TABRINO", prefix[] = "x", check[] = "-V";
  char* argv[] = {program, prefix, check, nullptr};
  const std::pair<int, int32_t> cases[] = {{16, 1}, {17, 2}, {18, 2}, {19, 2}, {20, 1}, {5, 1}};
  for (const auto& [application, fileIndex] : cases) {
    SCOPED_TRACE(application);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
    EXPECT_EQ(runPrintLists(3, argv, nullptr), 1);  // no print selection
    ASSERT_EQ(printItems().items.size(), 16u);
    EXPECT_STREQ(printItems().items[1].name, "K*.QTV");
    EXPECT_EQ(printItems().items[1].fileIndex, fileIndex);
  }
  // An item file read afterwards replaces the whole table.
  std::ofstream(dir.path() + "/PRV00018.DEF") << "2 2\nA.OLI B.OLI\n2 2 0 L*.QTV\n3 3 1 K*.QTV\n";
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", "18", 1);
  EXPECT_EQ(runPrintLists(3, argv, nullptr), 1);
  ASSERT_EQ(printItems().items.size(), 2u);
  EXPECT_EQ(printItems().items[1].fileIndex, 1);
  resetPrintItems();
  ::unsetenv("QMU_CUROB_PROGRAMPATH");
  ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
  kestravo::Set_Project_Prefix(nullptr);
}

// The names in the data directory.
std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST_F(DriverRun, CheckModeWritesTheListsWithoutThePass) {
  ui::setPrintToSelection(1);
  write("_QTV.OLI", "alte Druckdatei\n");
  const std::set<std::string> before = namesIn(data);
  kestravo::viewerState().printerSizeFactors[0] = kestravo::viewerState().printerSizeFactors[1] = 0.5f;
  EXPECT_EQ(run({"-v"}), 0);
  EXPECT_TRUE(printRunSettings().checkMode);
  // The run's picture sizes.
  EXPECT_EQ(kestravo::viewerState().printerSizeFactors[0], 0.7f);
  EXPECT_EQ(kestravo::viewerState().printerSizeFactors[1], 1.0f);
  EXPECT_GOLDEN_IN("tabrino/driver/lists", "ERG_all.OLI", read("_LF.OLI"));
  EXPECT_GOLDEN_IN("tabrino/driver/lists", "NW_all.OLI", read("_NW.OLI"));
  EXPECT_GOLDEN_IN("tabrino/driver/lists", "KAT_all.OLI", read("_KAT.OLI"));
  EXPECT_EQ(read("_QTV.OLI"), "alte Druckdatei\n");
  EXPECT_EQ(namesIn(data), before);  // no cache or other scratch file
  // The last set written stays current: no pass selected a set of its own.
  EXPECT_EQ(listOfCurrentSet(), list.get());

  // Without check mode the pass runs over a list of its own. (A fresh
  // start: a second run over the same list would append its layer types
  // behind the catalogue's lists.)
  TearDown();
  SetUp();
  ui::setPrintToSelection(1);
  EXPECT_EQ(run({}), 0);
  ASSERT_NE(printPassLayerList(), nullptr);
  EXPECT_EQ(listOfCurrentSet(), printPassLayerList());
  EXPECT_EQ(namesIn(data).count("TLQT.TMP"), 0u);
  // The pass drew its pictures at the print file's size.
  EXPECT_EQ(kestravo::viewerState().printerSizeFactors[0], 1.0f);
  ui::setPrintToSelection(0);
}

TEST_F(DriverRun, PlotJobsOpenedDuringTheRunAreFinishedAtItsEnd) {
  feview_test::TempDir temp;
  ::setenv("TEMP", temp.path().c_str(), 1);
  openPlotJobOnDescribe = true;
  EXPECT_EQ(run({"-P", "12"}), 0);
  EXPECT_FALSE(plotJobFileOpen());
  EXPECT_EQ(zktest::read_file(temp.path() + "/VORNALIX.JOB"), "");
  const std::string maker = program.string() + "\\VORNALIX.EXE\n";
  EXPECT_EQ(zktest::read_file(temp.path() + "/SOTRAVIN.JOB"), maker + maker + data.string() + "/\n");
  ::unsetenv("TEMP");
}

// ---- old plot files ----

TEST(DriverPlotFiles, OnlyTheNamesOfTheItemsLetterGoAtTheEndsOfTheLetterRangeAndPastIt) {
  feview_test::TempDir dir;
  const fs::path d = dir.path();
  kestravo::Set_Project_Prefix((dir.path() + "/wand").c_str());
  // Items at the positions 0 to 28; 0, 25, 26 and 27 selected.
  PrintItemTable& table = printItems();
  table.items.assign(29, PrintItem{});
  for (int32_t p : {0, 25, 26, 27}) table.items[p].selected = 1;
  const std::vector<std::string> gone = {
      "wandZ000.SPF", "wandZ001.SPF", "wandZ1000.SPF", "wandz002.spf",  // position 0
      "wandA000.SPF",                                                   // position 25
      "wand@000.SPF",                                                   // position 26
      "wand_000.SPF", "wand_017.SPF",                                   // position 27 and beyond
  };
  const std::vector<std::string> kept = {
      "wandZ00.SPF",   "wandZ000.SPF.bak", "wandZ000.TXT", "wandZA000.SPF",  // not a plot-file name
      "wandZZ000.SPF", "wandZ1Z000.SPF",                                     // the objects "wandZ" and "wandZ1"
      "wandB000.SPF",  "wandY000.SPF",                                       // items not selected
      "wandZ004.SPFX", "outside.SPF",
  };
  for (const std::string& name : gone) std::ofstream(d / name) << "plot\n";
  for (const std::string& name : kept) std::ofstream(d / name) << "plot\n";
  // A link under a plot file's name goes; the file it points to stays.
  fs::create_symlink(d / "outside.SPF", d / "wandZ003.SPF");
  fs::create_directory(d / "wandZ005.SPF");  // a directory is no plot file

  for (int32_t p = 0; p < 29; ++p) deleteItemPlotFiles(p);

  for (const std::string& name : gone) EXPECT_FALSE(fs::exists(d / name)) << name;
  EXPECT_FALSE(fs::is_symlink(d / "wandZ003.SPF"));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(d / name)) << name;
  EXPECT_TRUE(fs::is_directory(d / "wandZ005.SPF"));
  resetPrintItems();
  kestravo::Set_Project_Prefix(nullptr);
}

}  // namespace
}  // namespace tabrino
