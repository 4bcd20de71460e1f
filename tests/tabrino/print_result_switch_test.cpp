// The print-list generator's result-set switch on a small frame: two layer
// types (load cases "L*.QTV" and combinations "K*.QTV"), one combination
// whose results cannot be read.
#include "tabrino/print_result_switch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../kestravo/feview/feview_test_util.h"
#include "frame_fixture.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/viewer_messages.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/frame_world.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/view/module_lists.h"
#include "support/golden.h"
#include "tabrino/app_hooks.h"
#include "tabrino/print_catalogue.h"

namespace tabrino {
namespace {

using feview::FEViewLayer;
using feview_test::q;
using kestravo::viewerState;

// A load-case file of the two-bar frame under another number and name; the
// first value of its node table tells the sets apart.
std::string loadCaseFile(int number, const char* name, int firstNodeValue) {
  std::istringstream in(zktest::fixture("frame", "two_bars_L2.QTV"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  lines[1] = std::to_string(number) + " " + q(name);
  lines[2] = q(name);
  std::string& row = lines[lines.size() - 3];  // node 1
  row = std::to_string(firstNodeValue) + row.substr(row.find(' '));
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The first value of the node table the system world holds.
float firstNodeValue(const feview::ROFA2DView& world) {
  int32_t width = 0;
  const float* row = world.tableRow(0, 0, &width);
  return row && width > 0 ? row[0] : -1.0f;
}

// A set whose data cannot be read: no quoted name where it begins.
std::string brokenFile(int number, const char* name) {
  return "KESTRAVO 200\n" + std::to_string(number) + " " + q(name) + "\nkaputt\n";
}

class PrintSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    static_cast<kestravo::AppHooks&>(viewerState()) = kestravo::AppHooks{};
    for (auto& list : viewerState().componentLists) list = nullptr;
    kestravo::setAppCatalogue(&printCatalogue().catalogue());
    std::snprintf(viewerState().programPath, kestravo::programPathSize, "%s/data/program", ZK_SOURCE_DIR);
    world = readSystem(dir.write("SYST.QTV", zktest::fixture("frame", "two_bars_SYST.QTV")));
    ASSERT_NE(world, nullptr);
    viewerState().systemWorld = world.get();
    feview::appHooksInstaller = installAppHooksPL;
    world->activate();
    ASSERT_EQ(viewerState().resultSetHook, selectResultSetHookPL);
    dir.write("L2.QTV", loadCaseFile(1, "Lastfall 1", 11));
    dir.write("L3.QTV", loadCaseFile(2, "Lastfall 2", 12));
    dir.write("K1.QTV", loadCaseFile(1, "Kombination 1", 31));
    dir.write("K2.QTV", brokenFile(2, "kaputt"));
    ASSERT_TRUE(
        scratch.open(dir.path() + "/TLQT.TMP", std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
    const std::string prefix = dir.path() + "/";
    list = std::make_unique<feview::FEViewLayerList>(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200,
                                                     &scratch, viewerState().resultSetHook);
    feview::FEViewLayerType* cases = list->addLayerType(2, "Lastfall", "L*.QTV", false);
    feview::FEViewLayerType* combinations = list->addLayerType(3, "Kombination", "K*.QTV", false);
    ASSERT_TRUE(cases && combinations);
    ASSERT_EQ(cases->count(), 2);
    ASSERT_EQ(combinations->count(), 2);
    case1 = cases->layerAt(0);
    case2 = cases->layerAt(1);
    combination = combinations->layerAt(0);
    broken = combinations->layerAt(1);
  }
  void TearDown() override {
    list.reset();
    feview::appHooksInstaller = nullptr;
    viewerState().systemWorld = nullptr;
    viewerState().currentResultSet = nullptr;
    kestravo::setAppCatalogue(nullptr);
  }

  // Runs in a child process of its own (the property objects are made once
  // per run).
  [[noreturn]] void propertyObjectsChild();

  ui::ViewSelectionList* catalogueList(const char* id) { return printCatalogue().catalogue().list(id); }

  feview_test::RecordedErrors errors;
  feview_test::TempDir dir;
  std::filebuf scratch;
  std::unique_ptr<feview::ROFA2DView> world;
  std::unique_ptr<feview::FEViewLayerList> list;
  FEViewLayer *case1 = nullptr, *case2 = nullptr, *combination = nullptr, *broken = nullptr;
};

TEST_F(PrintSwitch, SameSetAgainReadsNothingAndKeepsTheLists) {
  list->select(case1);
  ASSERT_EQ(viewerState().currentResultSet, case1);
  EXPECT_STREQ(world->resultSetName, "Lastfall 1");
  ASSERT_EQ(firstNodeValue(*world), 11.0f);
  int32_t width = 0;
  world->tableRow(0, 0, &width)[0] = 99.0f;  // a read would overwrite it
  ui::ViewSelectionList* marker = catalogueList("K1");
  viewerState().componentLists[kestravo::DISPLAY_CONTOURS] = marker;
  EXPECT_EQ(selectResultSetHookPL(case1, case1), case1);
  EXPECT_EQ(viewerState().currentResultSet, case1);
  EXPECT_EQ(firstNodeValue(*world), 99.0f);
  EXPECT_EQ(viewerState().componentLists[kestravo::DISPLAY_CONTOURS], marker);
  EXPECT_NE(viewerState().contourProps->list, marker);  // not bound either
  EXPECT_TRUE(errors.events().empty());
}

TEST_F(PrintSwitch, SecondSetOfTheSameTypeOnlyRebinds) {
  list->select(case1);
  ASSERT_EQ(viewerState().componentLists[kestravo::DISPLAY_CONTOURS], catalogueList("K2"));
  // Another list in force: the switch keeps it and binds the objects to it.
  ui::ViewSelectionList* marker = catalogueList("K1");
  viewerState().componentLists[kestravo::DISPLAY_CONTOURS] = marker;
  list->select(case2);
  EXPECT_EQ(viewerState().currentResultSet, case2);
  EXPECT_STREQ(world->resultSetName, "Lastfall 2");
  EXPECT_EQ(firstNodeValue(*world), 12.0f);
  EXPECT_EQ(viewerState().componentLists[kestravo::DISPLAY_CONTOURS], marker);
  EXPECT_EQ(viewerState().contourProps->list, marker);
  EXPECT_EQ(viewerState().componentLists[kestravo::DISPLAY_DEFORMATION], catalogueList("D1"));
  // Back to the first: read from the scratch copy.
  list->select(case1);
  EXPECT_TRUE(case1->isCached());
  EXPECT_EQ(firstNodeValue(*world), 11.0f);
  EXPECT_TRUE(errors.events().empty());
}

TEST_F(PrintSwitch, UnreadableSetFallsBackToThePreviousOne) {
  list->select(combination);
  ASSERT_EQ(viewerState().currentResultSet, combination);
  ui::ViewSelectionList* lists[kestravo::DISPLAY_KIND_COUNT];
  std::copy(std::begin(viewerState().componentLists), std::end(viewerState().componentLists), lists);
  list->select(broken);
  EXPECT_EQ(list->current(), combination);
  EXPECT_EQ(viewerState().currentResultSet, combination);
  EXPECT_EQ(firstNodeValue(*world), 31.0f);
  EXPECT_TRUE(std::equal(std::begin(lists), std::end(lists), std::begin(viewerState().componentLists)));
  ASSERT_EQ(errors.events().size(), 1u);
  EXPECT_EQ(errors.events()[0].code, kestravo::VIEWER_ERR_READ);
  EXPECT_EQ(errors.events()[0].mode, 1);  // the run goes on
}

TEST_F(PrintSwitch, BothUnreadableLeaveNoSetAndClearTheLists) {
  // Without scratch stream the previous set is read from its file again,
  // which meanwhile lost its data.
  list->setScratchStream(nullptr);
  list->select(case1);
  ASSERT_EQ(viewerState().currentResultSet, case1);
  ui::ViewSelectionList* vectors = catalogueList("K1");
  viewerState().componentLists[kestravo::DISPLAY_VECTORS] = vectors;
  viewerState().componentLists[kestravo::DISPLAY_PLANES] = catalogueList("K2");
  ui::ViewSelectionList* numbers = viewerState().componentLists[kestravo::DISPLAY_NUMBERS];
  ASSERT_NE(numbers, nullptr);
  dir.write("L2.QTV", brokenFile(1, "Lastfall 1"));
  EXPECT_EQ(selectResultSetHookPL(case1, broken), nullptr);
  EXPECT_EQ(viewerState().currentResultSet, nullptr);
  using namespace kestravo;
  for (DisplayKind k : {DISPLAY_CONTOURS, DISPLAY_DEFORMATION, DISPLAY_TABLES, DISPLAY_LINE_GRAPHICS,
                        DISPLAY_LIMIT_LINES, DISPLAY_PLANES})
    EXPECT_EQ(viewerState().componentLists[k], nullptr) << k;
  EXPECT_EQ(viewerState().componentLists[DISPLAY_NUMBERS], numbers);
  EXPECT_EQ(viewerState().componentLists[DISPLAY_VECTORS], vectors);
  EXPECT_EQ(errors.events().size(), 2u);  // each set's read reported once
}

TEST_F(PrintSwitch, SetWithoutLayerTypeGetsTheDefaultLists) {
  list->select(combination);
  // Results without a category: the set's name alone.
  FEViewLayer plain(dir.write("E1.QTV", "KESTRAVO 200\n4 " + q("ohne Typ") + "\n" + q("ohne Typ") + "\n").c_str(),
                    "KESTRAVO", 0, nullptr);
  ASSERT_TRUE(plain.isUsable());
  EXPECT_EQ(selectResultSetHookPL(combination, &plain), &plain);
  EXPECT_STREQ(world->resultSetName, "ohne Typ");
  using namespace kestravo;
  const std::pair<DisplayKind, int> defaults[] = {{DISPLAY_CONTOURS, view::moduleListContours},
                                                  {DISPLAY_DEFORMATION, view::moduleListDeformations},
                                                  {DISPLAY_NUMBERS, view::moduleListNumbers},
                                                  {DISPLAY_TABLES, view::moduleListTables},
                                                  {DISPLAY_LINE_GRAPHICS, view::moduleListLineGraphics},
                                                  {DISPLAY_LIMIT_LINES, view::moduleListFrame}};
  for (auto [kind, module] : defaults)
    EXPECT_EQ(viewerState().componentLists[kind], view::moduleSelectionList(module)) << kind;
  selectResultSetHookPL(&plain, nullptr);  // the set goes before its layer
}

// ---- once per run: each runs in a child process of its own ----

// A child ends with exit, which skips the destructors of the test's
// temporary directories: they are removed at exit instead.
void removeAtExit(const std::string& path) {
  static std::vector<std::string> paths;
  if (paths.empty())
    std::atexit([] {
      std::error_code error;
      for (const std::string& p : paths) std::filesystem::remove_all(p, error);
    });
  paths.push_back(path);
}

// The path of the log a child writes, the same in the test and in the
// child it starts (the child inherits the variable).
std::string sharedLogPath(const std::string& dir) {
  if (!std::getenv("ZK_TABRINO_SWITCH_LOG")) setenv("ZK_TABRINO_SWITCH_LOG", (dir + "/WAND.EQT").c_str(), 1);
  return std::getenv("ZK_TABRINO_SWITCH_LOG");
}

// Checks of a child: a failed one is reported on the error stream and makes
// the child end with 1.
struct ChildChecks {
  bool ok = true;
  void operator()(bool condition, int line) {
    if (condition) return;
    std::fprintf(stderr, "failed at line %d\n", line);
    ok = false;
  }
  [[noreturn]] void end() const { std::exit(ok ? 0 : 1); }
};

// Probes for the property objects in the order they are made.
bool objectExists(int n) {
  const kestravo::ViewerState& s = viewerState();
  const ui::PropertySlots& slots = kestravo::appCatalogue().propertySlots();
  const void* objects[] = {s.contourProps,   slots.deformation,          slots.limitLines,
                           slots.numbers,    kestravo::appSystemProps(), kestravo::appPrinterProps(),
                           s.currentView,    slots.areaTables,           slots.lineTables,
                           slots.partTables, slots.lineGraphics};
  return objects[n] != nullptr;
}
constexpr int propertyAllocations = 11;

void PrintSwitch::propertyObjectsChild() {
  removeAtExit(dir.path());
  ChildChecks check;
  // Every switch after a failure makes one more object: the order.
  FEViewLayer* sets[] = {case1, combination};
  for (int made = 0; made < propertyAllocations; ++made) {
    kestravo::injectPropertyAllocationFailure(made == 0 ? 0 : 1);
    list->select(sets[made % 2]);
    check(list->current() == sets[made % 2], __LINE__);
    for (int n = 0; n < propertyAllocations; ++n) check(objectExists(n) == (n < made), __LINE__);
  }
  // The last one, on a set of the same type: lists kept, object made.
  kestravo::injectPropertyAllocationFailure(-1);
  list->select(case2);
  for (int n = 0; n < propertyAllocations; ++n) check(objectExists(n), __LINE__);
  const ui::PropertySlots& slots = kestravo::appCatalogue().propertySlots();
  ui::TableProps* lines = slots.lineTables;
  check(lines->lineFilter == selectionFilterHook, __LINE__);
  check(lines->userData == reinterpret_cast<intptr_t>(&printItemContext()), __LINE__);
  check(slots.lineTableCopies[0] == lines && slots.lineTableCopies[1] == lines, __LINE__);
  check(lines->printSelection == 0x107, __LINE__);
  // The other tables have no row filter; nothing is made again.
  check(!slots.areaTables->lineFilter && !slots.partTables->lineFilter, __LINE__);
  ui::ContourProps* contours = viewerState().contourProps;
  list->select(combination);
  check(viewerState().contourProps == contours && slots.lineTables == lines, __LINE__);
  check(viewerState().contourProps->list == viewerState().componentLists[kestravo::DISPLAY_CONTOURS], __LINE__);
  check(kestravo::viewerState().tablePropSlots[1] == &slots.lineTables &&
            *kestravo::viewerState().tablePropSlots[3] == lines,
        __LINE__);
  // The child ends without the test's destructors: the frame goes here.
  list.reset();
  viewerState().systemWorld = nullptr;
  world.reset();
  check.end();
}

TEST_F(PrintSwitch, PropertyObjectsOnceInOrderAndTriedAgainAfterAFailedAllocation) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(propertyObjectsChild(), ::testing::ExitedWithCode(0), "");
}

// One format block of the program's table definitions under another name.
std::string tableFormat(const char* name) {
  std::ifstream in(std::string(ZK_SOURCE_DIR) + "/data/program/RFTABLES.DEF", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t end = all.find("\n#", 1);
  return "#" + std::string(name) + all.substr(all.find('\n'), end - all.find('\n') + 1);
}

// Reads the table definitions with the program directory there and a file
// of the same name in the data directory, which is the working directory
// too; then selects a set twice and another one.
[[noreturn]] void tableDefinitionsChild() {
  ChildChecks check;
  feview_test::RecordedErrors errors;
  feview_test::TempDir program, data;
  removeAtExit(program.path());
  removeAtExit(data.path());
  std::ofstream(program.path() + "/RFTABLES.DEF", std::ios::binary) << tableFormat("ZKPROGRAMM");
  data.write("RFTABLES.DEF", tableFormat("ZKDATEN"));
  check(::chdir(data.path().c_str()) == 0, __LINE__);
  std::snprintf(viewerState().programPath, kestravo::programPathSize, "%s", program.path().c_str());
  FEViewLayer a, b;
  check(selectResultSetHookPL(nullptr, &a) == &a, __LINE__);  // no system world: nothing read
  check(ui::TableFormat::find("ZKPROGRAMM") != nullptr, __LINE__);
  check(!ui::TableFormat::find("ZKDATEN"), __LINE__);
  // Read once: a file there later is not read.
  std::ofstream(program.path() + "/RFTABLES.DEF", std::ios::binary) << tableFormat("ZKZWEITE");
  check(selectResultSetHookPL(&a, &a) == &a, __LINE__);
  check(selectResultSetHookPL(&a, &b) == &b, __LINE__);
  check(!ui::TableFormat::find("ZKZWEITE"), __LINE__);
  for (const auto& e : errors.events()) check(e.code != kestravo::VIEWER_ERR_READ, __LINE__);
  check.end();
}

TEST(PrintSwitchTables, ReadOnceFromTheProgramDirectory) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(tableDefinitionsChild(), ::testing::ExitedWithCode(0), "");
}

// The generator's error handler writes into the log; the file is missing.
[[noreturn]] void missingTableDefinitionsChild(const std::string& log) {
  feview_test::TempDir program, data;
  removeAtExit(program.path());
  removeAtExit(data.path());
  data.write("RFTABLES.DEF", tableFormat("ZKDATEN"));
  if (::chdir(data.path().c_str()) != 0) std::exit(1);
  std::snprintf(viewerState().programPath, kestravo::programPathSize, "%s", program.path().c_str());
  kestravo::viewerSession().messageFile = std::fopen(log.c_str(), "w");
  toolkit::setErrorHandler(kestravo::writePrintMessage);
  FEViewLayer a;
  selectResultSetHookPL(nullptr, &a);
  std::exit(0);
}

TEST(PrintSwitchTables, MissingFileEndsTheRunWithCode3AndALogBlock) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  feview_test::TempDir dir;
  const std::string log = sharedLogPath(dir.path());
  EXPECT_EXIT(missingTableDefinitionsChild(log), ::testing::ExitedWithCode(3), "");
  std::ifstream in(log, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "\n#TX\n SOTRAVIN:\n Fehler beim Lesen der Eingabedatei (RFTABLES.DEF).\n");
  unsetenv("ZK_TABRINO_SWITCH_LOG");
}

}  // namespace
}  // namespace tabrino
