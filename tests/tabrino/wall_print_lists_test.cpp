// The print lists of the example wall: the frame-analysis engine run on the
// example wall's input, the program directory holding the installed item
// file, print selection and table definitions of application 80, and the
// print-list driver run over the result files. The list file is pinned by a
// golden file, read against the print-item component tables: per result set
// the beam tables of the stem and the base slab, a table of the system and
// the pictures of its category. The runs with the project's templates and
// with the stem left out are compared with it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../kestravo/feview/feview_test_util.h"
#include "frame_fixture.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/core/datapath.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/frame_info.h"
#include "kestravo/ui/node_info.h"
#include "kestravo/view/printer_props.h"
#include "platform/window/headless.h"
#include "platform/widgets/oli_view.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "support/run_engine.h"
#include "tabrino/app_hooks.h"
#include "tabrino/print_catalogue.h"
#include "tabrino/print_items.h"
#include "tabrino/print_list_driver.h"
#include "tabrino/print_selection.h"

namespace tabrino {
namespace {

namespace fs = std::filesystem;
using kestravo::viewerState;

const fs::path installed = fs::path(ZK_SOURCE_DIR) / "data" / "program";
const char* const programFiles[] = {"PRV00080.DEF", "OBJS0080.PSL", "L0000080.PSL", "X0000080.PSL",
                                    "S0000080.PSL", "Y0000080.PSL", "RFTABLES.DEF"};
const char* const base = "WAND1";  // the project's base name

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The system of the example wall, read once from the engine's system file:
// the view and the property objects of the run stay bound to it.
feview::ROFA2DView* wall() {
  static feview_test::TempDir dir;
  static feview::ROFA2DView* world = [] {
    const std::string prefix = dir.path() + "/" + base;
    write(prefix + ".EIN", zktest::fixture("frame", "beispiel.EIN"));
    return zktest::runEngine(prefix) == 0 ? readSystem(prefix + "SYST.QTV").release() : nullptr;
  }();
  return world;
}

size_t count(const std::string& text, const std::string& word) {
  size_t n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// The driver's runs in this process. The pictures take over display
// settings that earlier pictures left (the zoom of the view among them), so
// a list file matches its golden file byte for byte only when it was the
// first run of the process, as each test is when the suite runs it; later
// runs compare the tables and the number of pictures.
int runsInProcess = 0;

// The list text without the records of its pictures.
std::string withoutPictures(const std::string& text) {
  std::string out;
  bool picture = false;
  for (size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.rfind("#", 0) == 0) picture = line == "#SHOWGRAFIC";
    if (!picture) out += line + "\n";
  }
  return out;
}

void expectList(const char* golden, const std::string& text) {
  if (runsInProcess == 1) {
    EXPECT_GOLDEN_IN("tabrino/wall", golden, text);
    return;
  }
  const std::string expected = zktest::fixture("tabrino/wall", golden);
  EXPECT_TRUE(withoutPictures(expected) == withoutPictures(text)) << golden;
  EXPECT_EQ(count(text, "#SHOWGRAFIC"), count(expected, "#SHOWGRAFIC"));
}


class WallPrintLists : public ::testing::Test {
 protected:
  fs::path root, program, data;
  std::string prefix;
  std::filebuf scratch;
  feview::ROFA2DView* world = nullptr;
  std::unique_ptr<feview::FEViewLayerList> list;
  feview_test::RecordedErrors errors;

  void SetUp() override {
    char pattern[] = "/tmp/tabrino_wall_lists_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    program = root / "program";
    data = root / "data";
    fs::create_directories(program);
    fs::create_directories(data);
    for (const char* name : programFiles) fs::copy_file(installed / name, program / name);
    prefix = (data / base).string();
    write(prefix + ".EIN", zktest::fixture("frame", "beispiel.EIN"));
    ASSERT_EQ(zktest::runEngine(prefix), 0);

    ::setenv("QMU_CUROB_PROGRAMPATH", program.c_str(), 1);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", "80", 1);
    ::setenv("QMU_CUROB_PROGRAMNAME", "TABRINO", 1);
    ::unsetenv("TEMP");
    kestravo::Set_Project_Prefix(prefix.c_str());
    releasePrintSelections();
    // The screen TABRINO lays out at its start: the views' pixel rectangle,
    // which the pictures' clip choice "screen" reads, is its picture area.
    zktest::open_headless_screen("1024x768");
    kestravo::setupScreenPL();

    static_cast<kestravo::AppHooks&>(viewerState) = kestravo::AppHooks{};
    kestravo::setAppCatalogue(&printCatalogue().catalogue());
    std::snprintf(viewerState.programPath, kestravo::programPathSize, "%s", program.c_str());
    world = wall();
    ASSERT_NE(world, nullptr);
    viewerState.systemWorld = world;
    feview::appHooksInstaller = installAppHooksPL;
    world->activate();
    ui::installFrameInfoTables();
    ui::installNodeInfoTables();
    ASSERT_TRUE(
        scratch.open((root / "cache").string(), std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
    newLayerList();
    zw::clear_trace();
  }
  void newLayerList() {
    list.reset();
    list = std::make_unique<feview::FEViewLayerList>(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200,
                                                     &scratch, viewerState.resultSetHook);
  }
  void TearDown() override {
    list.reset();
    scratch.close();
    resetDriverRun();
    zktest::close_headless_screen();
    fs::remove_all(root);
  }

  // Runs the driver in check mode (no print-file pass) over every item.
  int run() {
    ++runsInProcess;
    std::vector<std::string> arguments = {"TABRINO", prefix, "-V"};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    return runPrintLists(static_cast<int>(arguments.size()), argv.data(), list.get());
  }
  std::string listFile() const { return read(prefix + "_DRL.OLI"); }
  // The texts the run put into the status line.
  static std::vector<std::string> statusTexts() {
    std::vector<std::string> texts;
    for (const std::string& line : zw::trace_lines())
      if (line.rfind("status ", 0) == 0) texts.push_back(line.substr(7));
    return texts;
  }
};


TEST_F(WallPrintLists, TheItemFileNamesAListFileNoOtherProgramWrites) {
  for (const bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CRLF" : "LF");
    std::string text = read(installed / "PRV00080.DEF");
    if (crlf)
      for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
    write(program / "PRV00080.DEF", text);
    resetPrintItems();
    zw::clear_trace();
    ASSERT_EQ(readPrintItems(), 1);
    EXPECT_EQ(statusTexts(), std::vector<std::string>{});
    const PrintItemTable& table = printItems();
    ASSERT_EQ(table.listFiles, std::vector<std::string>{"_DRL.OLI"});
    ASSERT_EQ(table.items.size(), 1u);
    EXPECT_EQ(table.items[0].id, 0);  // a catalogue item
    EXPECT_STREQ(table.items[0].name, "A*.QTV");
    EXPECT_EQ(table.items[0].fileIndex, 0);
  }
  // The list files of the engine, of the visualiser's print file and of
  // STELVO, as the desktop's file system sees them (case-folded).
  const auto folded = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
  };
  const std::set<std::string> others = {"_ERG.OLI", "BEMS.OLI", "NWLB.OLI", "_QTV.OLI", "_SYS.OLI",
                                        "_ASH.OLI", "_ISH.OLI", "_00.OLI",  "_INC.OLI", "_ERR.OLI"};
  for (const std::string& name : printItems().listFiles) EXPECT_EQ(others.count(folded(name)), 0u) << name;
  // What the engine wrote for the example wall: none of it has the name.
  for (const auto& e : fs::directory_iterator(data))
    EXPECT_NE(folded(e.path().filename().string()), folded(std::string(base) + "_DRL.OLI"));
}

// Without choice files of the project the program directory's defaults are
// printed: per category the beam table of the stem and of the base slab, a
// table of the system and the pictures.
TEST_F(WallPrintLists, TheDefaultsOfTheProgramDirectory) {
  EXPECT_EQ(run(), 0);
  const std::string text = listFile();
  expectList("WAND1_DRL.OLI", text);
  EXPECT_EQ(statusTexts(), std::vector<std::string>{});
  EXPECT_TRUE(errors.events().empty());
}

// STELVO's copies of the templates choose the same print.
TEST_F(WallPrintLists, TheTemplatesCopiedIntoTheProject) {
  fs::copy_file(installed / "AAAAL080.PSL", prefix + "L000.PSL");
  fs::copy_file(installed / "AAAAS080.PSL", prefix + "S000.PSL");
  fs::remove(program / "S0000080.PSL");
  EXPECT_EQ(run(), 0);
  expectList("WAND1_DRL.OLI", listFile());
}

// A choice file that leaves the stem out of the beam tables of every
// category: only the base slab's tables stay; the system tables and the
// pictures are as before.
TEST_F(WallPrintLists, AChoiceFileThatLeavesTheStemOut) {
  const std::string every = zktest::fixture("tabrino/wall", "WAND1_DRL.OLI");
  std::string choices = read(installed / "AAAAS080.PSL");
  for (const char* table : {"0 2 0 2212 0x6 0", "0 5 0 5215 0x6 0", "0 7 0 7252 0x6 0", "0 11 0 11265 0x6 0"}) {
    const size_t at = choices.find(table);
    ASSERT_NE(at, std::string::npos) << table;
    std::string record = table;
    record.back() = '1';
    choices.replace(at, std::strlen(table), record);
    // The element line after the record's '#': the stem (object 1) not chosen.
    const size_t hash = choices.find("#\n", at);
    ASSERT_NE(hash, std::string::npos);
    choices.insert(hash + 2, "1 0 0\n");
  }
  write(prefix + "S000.PSL", choices);
  EXPECT_EQ(run(), 0);
  const std::string without = listFile();
  expectList("WAND1_DRL_ohne_Wand.OLI", without);
  EXPECT_LT(without.size(), every.size());
  EXPECT_EQ(count(without, "#SHOWGRAFIC"), count(every, "#SHOWGRAFIC"));
  EXPECT_EQ(count(without, "#CONTENTS"), count(every, "#CONTENTS"));
}

// The list viewer shows the list headless: the first page (the beam tables
// of the first load picture), its deformed system, its first limit-line
// picture and the end of its last one with the table that follows it, kept
// as screenshots to look at.
TEST_F(WallPrintLists, TheListViewerShowsTheList) {
  ASSERT_EQ(run(), 0);
  const std::string file = prefix + "_DRL.OLI";
  const oliview::Document doc = oliview::read_list(file, "");
  EXPECT_TRUE(doc.readable);
  std::string script;
  std::vector<std::string> shots;
  // The viewer scrolls by a screen; the pictures of the first load picture
  // follow its three tables.
  const std::set<int> shown = {0, 6, 8, 15};
  for (int screen = 0; screen <= 15; ++screen) {
    if (shown.count(screen)) {
      shots.push_back(zktest::screenshot_path("tabrino-wall", "wall_list_" + std::to_string(screen) + ".png"));
      script += "screenshot \"" + shots.back() + "\"\n";
    }
    script += "key PgDn\n";
  }
  zktest::load_script(script + "key Esc\n");
  EXPECT_EQ(Quick_OLI_View("", file.c_str()), 0);
  for (const std::string& png : shots) EXPECT_GT(zktest::dark_pixels(png), 1000u) << png;
}

}  // namespace
}  // namespace tabrino
