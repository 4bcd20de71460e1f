// The print-list generator's result categories: built in per application,
// from the category file with its read errors, and the installation's file
// over the example wall's results.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../kestravo/feview/feview_test_util.h"
#include "kestravo/feview/layer_list.h"
#include "platform/window/message.h"
#include "support/golden.h"
#include "tabrino/print_file_pass.h"

namespace {

namespace fs = std::filesystem;
using feview_test::q;

// The example wall's result files, computed once by the frame-analysis
// engine: "WAND1SYST.QTV", a load case, extreme and check values, the
// design, and the catalogue "WAND1A1.QTV" that lists them.
const std::string& exampleWall() {
  // Constructed before `base`, whose initialiser writes into it, and kept until the process ends,
  // so every test can go on reading the computed files.
  static feview_test::TempDir dir;
  static const std::string base = [] {
    const std::string b = dir.path() + "/WAND1";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // input before the engine opens it.
    std::ofstream(b + ".EIN", std::ios::binary) << zktest::fixture("frame", "beispiel.EIN");
    // A failed run is remembered as an empty string and not tried again; `SetUp` turns it into a
    // failure of each test.
    return feview_test::runEngine(b) == 0 ? b : std::string();
  }();
  return base;
}

// The list's tree: "number title:layers" per layer type, "{name: ...}" per
// nested list.
std::string describe(const feview::FEViewLayerList& list) {
  std::string text;
  for (int32_t i = 0; i < list.count(); ++i) {
    geometry::Geometric* member = list.at(i);
    // The separator goes in before the member's kind is known, so a later member of neither kind
    // would show up as a stray ", " and not vanish from the comparison.
    if (!text.empty()) text += ", ";
    if (member->isKindOf(feview::FEViewLayerList::desc)) {
      const auto* nested = static_cast<const feview::FEViewLayerList*>(member);
      // A null name becomes empty text, because building a `std::string` from a null pointer is
      // undefined. The recursion puts the nested members inside the braces.
      text += std::string("{") + (nested->name() ? nested->name() : "") + ": " + describe(*nested) + "}";
    } else if (member->isKindOf(feview::FEViewLayerType::desc)) {
      const auto* type = static_cast<const feview::FEViewLayerType*>(member);
      text += std::to_string(type->number()) + " " + type->title() + ":" + std::to_string(type->count());
    }
  }
  return text;
}

// Each test gets its own empty program directory, while the computed wall is shared. The class
// hands both to the code under test: the directory and application number through the environment,
// the wall through the list's prefix.
class Categories : public ::testing::Test {
 protected:
  feview_test::TempDir program;
  std::string prefix;
  void SetUp() override {
    prefix = exampleWall();
    // A fatal failure here keeps googletest from running the test body; `TearDown` still runs, and
    // unsetting a variable that was never set does no harm.
    ASSERT_FALSE(prefix.empty()) << "the engine did not compute the example wall";
    ::setenv("QMU_CUROB_PROGRAMPATH", program.path().c_str(), 1);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", "80", 1);
    // The tests compare the status line, so text left by an earlier test in the same process must
    // not reach them.
    PrintMessage("");
  }
  // The environment belongs to the whole process, so the variables are removed here and not left
  // to later tests.
  void TearDown() override {
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
  }
  // setupResultCategories on a new list of the wall; the result and the tree.
  std::string setup(int* result) const {
    feview::FEViewLayerList list(1, nullptr, "KESTRAVO", prefix.c_str(), "KESTRAVO", 200, 200, nullptr, nullptr);
    *result = tabrino::setupResultCategories(list);
    // The tree is turned into text while the local list still exists, so nothing returned points
    // into it.
    return describe(list);
  }
  // The name holds the application number set in `SetUp`, 80 padded to five digits; the two have
  // to change together.
  std::string categoryFile() const { return program.path() + "/QTV00080.DEF"; }
  void writeCategoryFile(const std::string& text) const {
    // Binary mode keeps the CRLF and code-page bytes of the cases as written, and truncation
    // removes the previous case's text.
    std::ofstream(categoryFile(), std::ios::binary | std::ios::trunc) << text;
  }
};

// The catalogue of the wall as a nested list.
const std::string wallCatalogue =
    "{RUN_ROFA: 2 Lastbild:2, 5 Bemessung:1, 410507 Extremwerte: DIN EN 1992-1-1 Bemessung:1, "
    "410511 Nachweiswerte: DIN EN 1992-1-1 Bemessung:1}";

// No category file is written here, so the fresh directory leads to the built-in sets. Types for
// which the wall has no layer stay in the tree with ":0".
TEST_F(Categories, BuiltInSetsOfEachApplicationGroup) {
  const struct {
    const char* application;
    std::string tree;
  } cases[] = {
      {"5", "1 System:1, 2 Lastfall:1, 3 Lastkollektiv:0, 4 Einflussfläche:0, 10 Nachw. Flächen:0, "
            "11 Nachw. Stäbe:1, 12 Nachw. Linien:0, 13 Nachw. Punkte:0, 6 Extr. Flächen:0, 7 Extr. Stäbe:1, "
            "8 Extr. Linien:0, 9 Extr. Punkte:0, 5 Bemessung:1"},
      {"18", "1 System:1, 2 Eigenform:1, 3 dynam. Antwort:0"},
      {"120", "1 System:1, 2 Lastfall:1, 3 Knickform:0, " + wallCatalogue + ", 5 Zusammenfassung:1"},
      {"220", "1 System:1, 2 Lastfall:1, 3 Knickform:0, " + wallCatalogue + ", 5 Zusammenfassung:1"},
      {"11", "1 System:1, 2 Lastfall:1, 3 Eigenform:0, 7 Dynamiküberlagerung:1, " + wallCatalogue +
                 ", 5 Zusammenfassung:1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.application);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", c.application, 1);
    // Neither 0 nor 1, so a result that is never written fails the check below.
    int result = -1;
    EXPECT_EQ(setup(&result), c.tree) << "no category file";
    EXPECT_EQ(result, 1);
  }
  // Without a program directory the built-in ones as well.
  ::unsetenv("QMU_CUROB_PROGRAMPATH");
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", "18", 1);
  int result = -1;
  EXPECT_EQ(setup(&result), "1 System:1, 2 Eigenform:1, 3 dynam. Antwort:0");
  EXPECT_EQ(result, 1);
  // One check for all six calls above: a missing category file or program directory is no read
  // error and leaves no message.
  EXPECT_EQ(zw::status_line(), "");
}

// A file starts with its line count; each line then has a type, a pattern and, for types above 0,
// a quoted name. Lines take effect as they are read, and an error does not undo them: with count 3
// and a third line "x", the result is 0 but System and Lastfall remain. The built-in sets do not
// step in after an error.
TEST_F(Categories, CategoryFiles) {
  // The two sides of the name limit: 99 characters are accepted, 100 are an error.
  const std::string longName(100, 'n'), name99(99, 'n');
  const struct {
    const char* what;
    std::string text;
    int result;
    // Compared for failing files too, where it holds what was added before the error.
    std::string tree;
  } cases[] = {
      {"the installation's file", zktest::read_file(std::string(ZK_SOURCE_DIR) + "/data/program/QTV00080.DEF"), 1,
       "1 System:1, " + wallCatalogue},
      {"CRLF line ends", "2\r\n1 SYST.QTV " + q("System") + "\r\n2 L*.QTV " + q("Lastfall") + "\r\n", 1,
       "1 System:1, 2 Lastfall:1"},
      {"type 0: no name read, the catalogue scanned", "2\n0 A*.QTV\n1 SYST.QTV " + q("System") + "\n", 1,
       wallCatalogue + ", 1 System:1"},
      {"a negative type is a catalogue too, hexadecimal and octal types", "3\n-1 A*.QTV 0x10 L*.QTV " +
       q("L") + " 010 BEMS.QTV " + q("B") + "\n", 1, wallCatalogue + ", 16 L:1, 8 B:1"},
      {"a name of 99 characters", "1\n2 L*.QTV " + q(name99) + "\n", 1, "2 " + name99 + ":1"},
      {"first count 0", "0\n1 SYST.QTV " + q("System") + "\n", 0, ""},
      {"no count", "x\n", 0, ""},
      {"an empty file", "", 0, ""},
      {"count past the bound", "1000\n1 SYST.QTV " + q("System") + "\n", 0, ""},
      {"count past the int range", "99999999999\n1 SYST.QTV " + q("System") + "\n", 0, ""},
      {"a bad later line", "3\n1 SYST.QTV " + q("System") + "\n2 L*.QTV " + q("Lastfall") + "\nx\n", 0,
       "1 System:1, 2 Lastfall:1"},
      {"fewer lines than counted", "3\n1 SYST.QTV " + q("System") + "\n", 0, "1 System:1"},
      {"a type without its pattern", "2\n1 SYST.QTV " + q("System") + "\n2\n", 0, "1 System:1"},
      {"a pattern of 100 characters", "2\n1 SYST.QTV " + q("System") + "\n2 " + std::string(100, 'L') + "\n", 0,
       "1 System:1"},
      {"a name not closed within 99 characters", "2\n1 SYST.QTV " + q("System") + "\n2 L*.QTV \xAE" + longName +
       "\xAF\n", 0, "1 System:1"},
      {"a name not closed at all", "1\n1 SYST.QTV \xAESystem", 0, ""},
      {"a pattern with a directory", "2\n1 SYST.QTV " + q("System") + "\n0 ../A*.QTV\n", 0, "1 System:1"},
      {"a pattern with a drive", "1\n2 C:L*.QTV " + q("L") + "\n", 0, ""},
      {"a pattern with a backslash", "1\n2 x\\L*.QTV " + q("L") + "\n", 0, ""},
      // The installed file with one byte of its catalogue pattern changed: a
      // pattern that finds no catalogue, or is no result-file pattern, would
      // drop every result set of the engine from the print file.
      {"a catalogue pattern that finds no file", "2\n1 SYST.QTV " + q("System") + "\n0 B*.QTV\n", 0, "1 System:1"},
      {"a catalogue pattern of another extension", "2\n1 SYST.QTV " + q("System") + "\n0 A*.QTW\n", 0,
       "1 System:1"},
      {"a pattern with a control byte", "2\n1 SYST.QTV " + q("System") + "\n0 A*\x01QTV\n", 0, "1 System:1"},
      {"a pattern with a code-page letter", "1\n2 L\x8E.QTV " + q("L") + "\n", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a good file following a bad one would still find the bad one's message.
    PrintMessage("");
    writeCategoryFile(c.text);
    int result = -1;
    // `setup` fills `result`, so this comparison has to come before the next one.
    EXPECT_EQ(setup(&result), c.tree);
    EXPECT_EQ(result, c.result);
    // A failure must name the full path of the file on the message's second line; a success must
    // leave the line empty.
    EXPECT_EQ(zw::status_line(), c.result ? "" : "Fehler beim Lesen der Datei\n" + program.path() + "/QTV00080.DEF");
  }
}

}  // namespace
