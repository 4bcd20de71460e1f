// The visualiser's start-up on copies of the example wall's results, each
// run in a child process (it installs exit handlers and ends the program on
// errors): the user world without USER.QTI, with a readable and with a
// truncated one; the category file and the built-in categories.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "example_wall.h"
#include "kestravo/app/main_viewer.h"
#include "kestravo/app/result_categories.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/world.h"
#include "kestravo/core/datapath.h"
#include "kestravo/state/viewer_state.h"
#include "platform/runtime/file_lock.h"
#include "platform/window/headless.h"
#include "platform/window/zelkwin.h"

namespace kestravo {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A copy of the example's result files in a directory of its own.
class ViewerStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(apptest::ExampleFiles::get().ok());
    for (const auto& entry : fs::directory_iterator(fs::path(apptest::ExampleFiles::get().base()).parent_path()))
      fs::copy_file(entry.path(), dir.path() + "/" + entry.path().filename().string());
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", "80", 1);
    ::setenv("QMU_CUROB_BASICNAME", "WAND1", 1);
    ::setenv("QMU_SCREEN", "860x635", 1);
    ::setenv("ZK_WINDOW", "headless", 1);
  }
  void TearDown() override {
    for (const char* v : {"QMU_CUROB_PROGRAMPATH", "QMU_CUROB_APPLICATION_NUMBER", "QMU_CUROB_BASICNAME",
                          "QMU_SCREEN", "ZK_WINDOW", "ZK_WINDOW_SCRIPT"})
      ::unsetenv(v);
  }
  std::string base() const { return dir.path() + "/WAND1"; }
  // The script the child's screen runs.
  void script(const std::string& text) {
    const std::string path = dir.path() + "/start.script";
    std::ofstream(path) << text;
    ::setenv("ZK_WINDOW_SCRIPT", path.c_str(), 1);
  }
  // Runs the start-up in this (child) process; false with the reason on
  // standard error when it ended early.
  bool start() {
    zw::set_front_end("");
    zw::set_failure_handler(nullptr);
    std::string prefix = base();
    char* argv[] = {const_cast<char*>("KESTRAVO"), prefix.data(), nullptr};
    const int code = startViewer(2, argv);
    if (code >= 0) std::fprintf(stderr, "start-up ended with %d\n", code);
    return code < 0;
  }

  feview_test::TempDir dir;
};

// Whether the user world is an empty "Schnitte" under the system world.
bool emptyCutsUnderSystem() {
  feview::FEViewWorld* user = viewerState().userWorld;
  feview::FEViewWorld* system = viewerState().systemWorld;
  bool member = false;
  for (int32_t i = 0; system && i < system->count(); ++i) member = member || system->at(i) == user;
  const bool ok = user && user != system && std::strcmp(user->partName(), "Schnitte") == 0 && user->number() == 1 &&
                  user->count() == 0 && user->parent() == system && member;
  if (!ok) std::fprintf(stderr, "user world %p is no empty Schnitte under the system\n", static_cast<void*>(user));
  return ok;
}

// The system values of the first result set are known: zeros, as the
// engine's text results carry none (code 710 is the sum of values 1 and 2).
bool systemValuesKnown() {
  int32_t status = 0;
  const float value = viewerState().systemWorld ? viewerState().systemWorld->value(&status, 710, 0) : -1;
  if (status != 1 || value != 0) std::fprintf(stderr, "value 710: %g with status %d\n", value, status);
  return status == 1 && value == 0;
}

TEST_F(ViewerStart, WithoutUserFileAnEmptySchnitteJoinsTheSystemAndTheFirstResultSetIsShown) {
  EXPECT_EXIT(
      {
        const bool ok = start() && emptyCutsUnderSystem() && viewerState().currentResultSet &&
                        viewerState().currentView && viewerSession().layerList() &&
                        viewerSession().layerList()->current() == viewerState().currentResultSet && systemValuesKnown();
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A USER.QTI that ends in the middle: a warning names it, the part read is
// dropped and the file stays as it was.
TEST_F(ViewerStart, ATruncatedUserFileIsNamedAndLeftAlone) {
  const std::string system = contentOf(base() + "SYST.QTV");
  const std::string truncated = system.substr(0, system.size() / 2);
  std::ofstream(base() + "USER.QTI", std::ios::binary) << truncated;
  script("answer ok \"WAND1USER.QTI\"\n");
  EXPECT_EXIT(
      {
        const bool ok = start() && emptyCutsUnderSystem();
        std::_Exit(ok && zw::peek_step() == nullptr ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(contentOf(base() + "USER.QTI"), truncated);
}

// A whole user file is the user world, under the system world.
TEST_F(ViewerStart, AReadableUserFileBecomesTheUserWorld) {
  std::ofstream(base() + "USER.QTI", std::ios::binary)
      << "KESTRAVO 200\n\xAE" "FEViewWorld\xAF \xAE" "1\xAF\n\xAEMeine Schnitte\xAF\n0\n";
  EXPECT_EXIT(
      {
        feview::FEViewWorld* user = start() ? viewerState().userWorld : nullptr;
        const bool ok = user && std::strcmp(user->partName(), "Meine Schnitte") == 0 &&
                        user->parent() == viewerState().systemWorld;
        if (!ok) std::fprintf(stderr, "user world %s\n", user ? user->partName() : "none");
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A second run on an object whose print selection another run holds says
// that the project is in use and ends as a failure before it reads
// anything, and so does a run that cannot take the lock; once the first
// run let go, a run starts.
TEST_F(ViewerStart, ASecondRunFindsTheProjectInUse) {
  {
    rt::File_Lock first((base() + "PRLT.LCK").c_str());
    ASSERT_TRUE(first.held());
    script("answer ok \"Programmlauf bearbeitet.\"\n");
    EXPECT_EXIT(
        {
          const bool started = start();
          std::_Exit(!started && zw::peek_step() == nullptr && !viewerState().systemWorld ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "start-up ended with 3");
  }
  // A lock that cannot be taken (here a folder under the lock file's name,
  // which stops root too) is not taken for free: the run says so and ends.
  ASSERT_EQ(::mkdir((base() + "PRLT.LCK").c_str(), 0755), 0);
  script("answer ok \"Die Sperrdatei der Druckauswahl (PRLT.LCK)\"\n");
  EXPECT_EXIT(
      {
        const bool started = start();
        std::_Exit(!started && zw::peek_step() == nullptr && !viewerState().systemWorld ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "print selection cannot be taken: Is a directory");
  ASSERT_EQ(::rmdir((base() + "PRLT.LCK").c_str()), 0);
  ::unsetenv("ZK_WINDOW_SCRIPT");
  EXPECT_EXIT(std::_Exit(start() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// The status report names what happened to the print file; a run that
// wrote none leaves no report.
TEST(StatusReport, LinesOfAppendedAndCreatedPrintFiles) {
  feview_test::TempDir dir;
  const std::string prefix = dir.path() + "/WAND1";
  setDataPath(prefix.c_str());
  EXPECT_TRUE(writeStatusReport(0));
  EXPECT_FALSE(fs::exists(prefix + ".RQT"));
  EXPECT_TRUE(writeStatusReport(1));
  EXPECT_EQ(contentOf(prefix + ".RQT"), "HIST Ausgew\x84hlte Grafiken/Tabellen hinzugef\x81gt.\nSAVE 7\n");
  EXPECT_TRUE(writeStatusReport(2));
  EXPECT_EQ(contentOf(prefix + ".RQT"), "HIST Ausgew\x84hlte Grafiken/Tabellen neu erzeugt.\nSAVE 7\n");
  setDataPath((dir.path() + "/missing/WAND1").c_str());
  EXPECT_FALSE(writeStatusReport(2));
  setDataPath(nullptr);
}

// ---- categories ----

// The categories of a list: "number name" per layer type.
std::vector<std::string> categoriesOf(const feview::FEViewLayerList& list) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < list.count(); ++i)
    out.push_back(std::to_string(list.at(i)->number()) + " " + list.at(i)->title());
  return out;
}

TEST(ResultCategories, CategoryFileEntriesAndItsReadErrors) {
  feview_test::TempDir dir;
  const std::string prefix = dir.path() + "/WAND1";
  std::ofstream(prefix + "L1.QTV") << "";
  std::ofstream(prefix + "SYST.QTV") << "";
  const std::string longWord(100, 'L');
  struct Case {
    std::string text;
    CategoryFileResult result;
    std::vector<std::string> categories;
  } cases[] = {
      {"2\n1 SYST.QTV \xAESystem\xAF\n0x2 l*.qtv \xAELastfall\xAF\n", CategoryFileResult::read,
       {"1 System", "2 Lastfall"}},
      {"x\n", CategoryFileResult::readError, {}},
      {"0\n", CategoryFileResult::readError, {}},
      {"-3\n", CategoryFileResult::readError, {}},
      {"2\n1 SYST.QTV \xAESystem\xAF\n", CategoryFileResult::readError, {"1 System"}},
      {"2\n1 SYST.QTV \xAESystem\xAF\n2 " + longWord + " \xAEL\xAF\n", CategoryFileResult::readError, {"1 System"}},
      {"1\n2 ..\\L*.QTV \xAELastfall\xAF\n", CategoryFileResult::readError, {}},
      {"1\n2 sub/L*.QTV \xAELastfall\xAF\n", CategoryFileResult::readError, {}},
      {"1\n2 C:L*.QTV \xAELastfall\xAF\n", CategoryFileResult::readError, {}},
      {"1\n99999999999 L*.QTV \xAELastfall\xAF\n", CategoryFileResult::readError, {}},
  };
  // The reader shows nothing (and needs no screen); its verdict is the result.
  const std::string path = dir.path() + "/QTV00080.DEF";
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::binary) << c.text;
    feview::FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
    zw::clear_trace();
    EXPECT_EQ(readCategoryFile(list, path.c_str()), c.result) << c.text;
    EXPECT_EQ(categoriesOf(list), c.categories) << c.text;
    EXPECT_EQ(zw::trace_lines(), std::vector<std::string>{}) << c.text;
  }
  feview::FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
  EXPECT_EQ(readCategoryFile(list, (dir.path() + "/none.DEF").c_str()), CategoryFileResult::notOpened);
  // The program's categories: a read error is shown in the status line,
  // naming the file, and the categories read before it stay without the
  // built-in ones.
  zktest::open_headless_screen("640x480");
  std::ofstream(path, std::ios::binary) << "2\n1 SYST.QTV \xAESystem\xAF\n";
  feview::FEViewLayerList programList(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
  EXPECT_EQ(addResultCategories(programList, dir.path().c_str(), 80), CategoryFileResult::readError);
  EXPECT_EQ(zw::status_line(), "Fehler beim Lesen der Datei\n" + dir.path() + "/QTV00080.DEF");
  EXPECT_EQ(categoriesOf(programList), std::vector<std::string>{"1 System"});
  zktest::close_headless_screen();
}

TEST(ResultCategories, BuiltInCategoriesByApplicationNumber) {
  feview_test::TempDir dir;
  const std::string prefix = dir.path() + "/WAND1";
  const std::vector<std::string> others = {"1 System",          "2 Lastfall",      "3 Lastkollektiv",
                                           "4 Einflussfläche",  "10 Nachw. Flächen", "11 Nachw. Stäbe",
                                           "12 Nachw. Linien",  "13 Nachw. Punkte", "6 Extr. Flächen",
                                           "7 Extr. Stäbe",     "8 Extr. Linien",   "9 Extr. Punkte",
                                           "5 Bemessung"};
  struct Case {
    int application;
    std::vector<std::string> categories;
  } cases[] = {
      {10, {"1 System", "2 Lastfall", "3 Eigenform", "7 Dynamiküberlagerung", "5 Zusammenfassung"}},
      {142, {"1 System", "2 Lastfall", "3 Eigenform", "7 Dynamiküberlagerung", "5 Zusammenfassung"}},
      {18, {"1 System", "2 Eigenform", "3 dynam. Antwort"}},
      {220, {"1 System", "2 Lastfall", "3 Knickform", "5 Zusammenfassung"}},
      {80, others},
      {0, others},
  };
  for (const Case& c : cases) {
    feview::FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
    addBuiltInCategories(list, c.application);
    EXPECT_EQ(categoriesOf(list), c.categories) << c.application;
  }
  // The file of the program directory governs; without it the built-in ones.
  feview::FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
  EXPECT_EQ(addResultCategories(list, dir.path().c_str(), 17), CategoryFileResult::notOpened);
  EXPECT_EQ(categoriesOf(list), (std::vector<std::string>{"1 System", "2 Eigenform", "3 dynam. Antwort"}));
  EXPECT_EQ(categoryFilePath("/p", 80), "/p/QTV00080.DEF");
  EXPECT_EQ(categoryFilePath(std::string(250, 'p').c_str(), 80), "");
}

}  // namespace
}  // namespace kestravo
