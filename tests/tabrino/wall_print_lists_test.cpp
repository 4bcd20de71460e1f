// The print lists of the example wall: the frame-analysis engine run on the
// example wall's input, the program directory holding the installed item
// file, print selection and table definitions of application 80, and the
// print-list driver run over the result files. The list file is pinned by a
// golden file, read against the print-item component tables: what a
// structural report files - per load combination its support reactions and
// its deformed system; of the design its reinforcement (beam tables of the
// stem and the base slab, a table of the system, the pictures); of the
// envelope the internal forces (beam tables, a table of the system, the
// pictures) and the support reactions. The runs with the project's templates
// and with the stem left out are compared with it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../kestravo/feview/feview_test_util.h"
#include "frame_fixture.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/core/datapath.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/frame_info.h"
#include "kestravo/ui/node_info.h"
#include "kestravo/view/printer_props.h"
#include "platform/window/headless.h"
#include "platform/widgets/oli_view.h"
#include "support/design_list.h"
#include "support/example_checks.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "support/run_engine.h"
#include "support/shear_rows.h"
#include "support/stress_fatigue_rows.h"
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


struct ListSection;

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

    static_cast<kestravo::AppHooks&>(viewerState()) = kestravo::AppHooks{};
    kestravo::setAppCatalogue(&printCatalogue().catalogue());
    std::snprintf(viewerState().programPath, kestravo::programPathSize, "%s", program.c_str());
    world = wall();
    ASSERT_NE(world, nullptr);
    viewerState().systemWorld = world;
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
                                                     &scratch, viewerState().resultSetHook);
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
  // The engine input fixture `input` through the engine and the print
  // lists: the print list's sections, and in `design` the design list.
  std::vector<ListSection> runWall(const char* input, std::string& design);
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
// printed (see the head of this file).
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

// The list read as an engineer reads it: per result set (its contents
// line) the tables with their heading, column and body lines, and the
// pictures with their heading and footer lines.
struct ListTable {
  std::vector<std::string> heads, columns, rows;
};
struct ListPicture {
  std::vector<std::string> heading, footer;
};
struct ListSection {
  std::string contents;
  std::vector<ListTable> tables;
  std::vector<ListPicture> pictures;
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  for (size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
  }
  return out;
}
std::vector<int> numbers(const std::string& line) {
  std::vector<int> out;
  std::istringstream in(line);
  for (int n; in >> n;) out.push_back(n);
  return out;
}
std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<ListSection> readSections(const std::string& text) {
  const std::vector<std::string> l = lines(text);
  std::vector<ListSection> out;
  auto take = [&](size_t& i, int n, std::vector<std::string>& into) {
    for (int k = 0; k < n && i < l.size(); ++k) into.push_back(l[i++]);
  };
  auto sum = [](const std::vector<int>& v, size_t n) {
    int s = 0;
    for (size_t k = 0; k < n && k < v.size(); ++k) s += v[k];
    return s;
  };
  for (size_t i = 0; i < l.size();) {
    const std::string& line = l[i++];
    if (line == "#CONTENTS" && i < l.size()) {
      out.push_back({trimmed(l[i++]), {}, {}});
    } else if (line == "#SHOWTABLE" && !out.empty() && i + 2 < l.size()) {
      ListTable t;
      take(i, sum(numbers(l[i++]), 3), t.heads);
      const int columns = sum(numbers(l[i++]), 2);
      ++i;  // the layout line
      take(i, columns, t.columns);
      while (i < l.size() && l[i] != "#END_OF_TEXT") t.rows.push_back(l[i++]);
      out.back().tables.push_back(t);
    } else if (line == "#SHOWGRAFIC" && !out.empty() && i < l.size()) {
      ListPicture p;
      take(i, sum(numbers(l[i++]), 3), p.heading);
      if (i < l.size()) take(i, sum(numbers(l[i++]), 3), p.footer);
      out.back().pictures.push_back(p);
    }
  }
  return out;
}

std::vector<ListSection> WallPrintLists::runWall(const char* input, std::string& design) {
  write(prefix + ".EIN", zktest::fixture("frame", input));
  EXPECT_EQ(zktest::runEngine(prefix), 0);
  EXPECT_EQ(run(), 0);
  design = read(prefix + "BEMS.OLI");
  return readSections(listFile());
}

// Where each value of a line ends (the column of its last character): the
// numbers and the fillers of missing values; words of letters only (the
// "min"/"max" marks of an envelope's rows) are no values.
std::vector<size_t> numberEnds(const std::string& line) {
  std::vector<size_t> ends;
  bool letters = true;  // the word so far holds letters only
  for (size_t k = 0; k < line.size(); ++k) {
    if (line[k] == ' ') {
      letters = true;
      continue;
    }
    letters = letters && std::isalpha(static_cast<unsigned char>(line[k]));
    if (!letters && (k + 1 == line.size() || line[k + 1] == ' ')) ends.push_back(k);
  }
  return ends;
}

// The report an engineer files: every table and picture says what it shows
// (a title in words, each column's quantity and unit, a picture's quantity
// and unit) and for which result set (the set's contents line). Expected,
// per table title, the quantities of its value columns as the engine's own
// lists name them (forces per metre of wall, reinforcement in cm2 per metre);
// the Minimum and Maximum lines stand under the columns of the rows.
TEST_F(WallPrintLists, TablesAndPicturesNameTheirQuantitiesUnitsAndResultSet) {
  ASSERT_EQ(run(), 0);
  const std::vector<ListSection> sections = readSections(listFile());
  struct Expected {
    const char* title;
    const char* symbols;  // the column heads, blank-separated words
    const char* units;
  };
  const Expected expected[] = {
      {" Lagerreaktionen je Lagerknoten", "Nr R y R z M", "[kN/m] [kN/m] [kNm/m]"},
      {" Extremale Lagerreaktionen je Lagerknoten", "Nr R y R z M", "[kN/m] [kN/m] [kNm/m]"},
      {" Bewehrung", "Nr Stelle As oben As unten \xC6" /* mu */ " s as\x81 NW",
       "[m] [cm\xFD/m] [cm\xFD/m] [%] [cm\xFD/m\xFD] [-]"},
      {" Bewehrung je Stab", "Nr As oben As unten \xC6" /* mu */ " s as\x81",
       "[cm\xFD/m] [cm\xFD/m] [%] [cm\xFD/m\xFD]"},
      {" Extremale Schnittgr\x94\xE1"
       "en",
       "Nr Stelle N Q M", "[m] [kN/m] [kN/m] [kNm/m]"},
      {" Extremale Schnittgr\x94\xE1"
       "en je Stab",
       "Nr N Q M", "[kN/m] [kN/m] [kNm/m]"},
  };
  auto words = [](const std::string& s) {
    std::istringstream in(s);
    std::string out, w;
    while (in >> w) out += (out.empty() ? "" : " ") + w;
    return out;
  };
  ASSERT_GE(sections.size(), 3u);
  std::set<std::string> titlesSeen;
  int tables = 0, pictures = 0;
  for (const ListSection& section : sections) {
    SCOPED_TRACE(section.contents);
    EXPECT_FALSE(section.contents.empty());
    for (const ListTable& t : section.tables) {
      ++tables;
      ASSERT_GE(t.heads.size(), 2u);
      const std::string& title = t.heads[0];
      titlesSeen.insert(title);
      // The result set's line, broken over lines where it is longer than one.
      std::string head;
      for (const std::string& line : t.heads) head += line + "\n";
      EXPECT_NE(words(head).find(words(section.contents)), std::string::npos) << title;
      const Expected* e = nullptr;
      for (const Expected& x : expected)
        if (title == x.title) e = &x;
      ASSERT_NE(e, nullptr) << title;
      ASSERT_EQ(t.columns.size(), 2u) << title;
      EXPECT_EQ(words(t.columns[0]), e->symbols) << title;
      EXPECT_EQ(words(t.columns[1]), e->units) << title;
      // Each unit stands right over its column's numbers; the extreme lines'
      // numbers end where the rows' numbers end.
      std::set<size_t> rowEnds;
      const std::string* first = nullptr;
      for (const std::string& row : t.rows) {
        if (row.rfind(" Minimum", 0) == 0 || row.rfind(" Maximum", 0) == 0 || row.find('\xCE') != std::string::npos)
          continue;
        if (!first) first = &row;
        for (size_t end : numberEnds(row)) rowEnds.insert(end);
      }
      ASSERT_NE(first, nullptr) << title;
      std::vector<size_t> unitEnds;
      for (size_t k = 0; k < t.columns[1].size(); ++k)
        if (t.columns[1][k] == ']') unitEnds.push_back(k);
      const std::vector<size_t> firstEnds = numberEnds(*first);
      ASSERT_GE(firstEnds.size(), unitEnds.size()) << title;
      EXPECT_TRUE(std::equal(unitEnds.rbegin(), unitEnds.rend(), firstEnds.rbegin())) << title << "\n" << *first;
      int extremeLines = 0;
      for (const std::string& row : t.rows)
        if (row.rfind(" Minimum", 0) == 0 || row.rfind(" Maximum", 0) == 0) {
          ++extremeLines;
          for (size_t end : numberEnds(row)) EXPECT_EQ(rowEnds.count(end), 1u) << title << "\n" << row;
        }
      EXPECT_EQ(extremeLines, 2) << title;
    }
    for (const ListPicture& p : section.pictures) {
      ++pictures;
      std::string all;
      for (const std::string& line : p.heading) all += line + "\n";
      for (const std::string& line : p.footer) all += line + "\n";
      EXPECT_NE(words(all).find(words(section.contents)), std::string::npos) << all;
      if (all.find("deformiertes System") != std::string::npos) {
        // The extreme displacements with their unit, the rotation in mrad,
        // as the engine's lists name them, and the scale.
        EXPECT_NE(all.find("Faktor"), std::string::npos) << all;
        EXPECT_NE(all.find("u y:"), std::string::npos) << all;
        EXPECT_NE(all.find("u z (nach unten):"), std::string::npos) << all;
        EXPECT_NE(all.find(" mm"), std::string::npos) << all;
        EXPECT_NE(all.find(", \xDA: "), std::string::npos) << all;  // phi
        EXPECT_NE(all.find(" mrad\n"), std::string::npos) << all;
        // The first load picture, from the engine's list: u y -0.055 ..
        // 3.493 mm and u z 5.785 .. 9.598 mm, with the engine's signs (u z
        // counts downwards); the rotation 1.048 .. 1.096 mrad.
        if (section.contents.find("Lastbild 1: ") != std::string::npos) {
          EXPECT_NE(all.find("     Min/Max:   u y: -0.05/3.493 mm, u z (nach unten): 5.785/9.598 mm, \xDA: 1.048/1.096 mrad\n"),
                    std::string::npos)
              << all;
        }
        continue;
      }
      // A limit-line picture: its quantity with the unit, and the range of
      // its values in that unit; the reinforcement above and below the axis
      // the largest value of each side under its name (the engine's design
      // list: the minimum reinforcement governs, the crack moment of C25/30
      // carried at 500 N/mm2 with z = 0.9 d: 2.565 x 100 x 60^2 / 6 / (500 x
      // 0.9 x 55) = 6.218 cm2/m above, in the base slab, and 2.565 x 100 x
      // 70^2 / 6 / (500 x 0.9 x 65) = 7.161 below, at the stem's foot).
      ASSERT_FALSE(p.heading.empty()) << all;
      const std::string& what = p.heading[0];
      const size_t open = what.find(" ["), close = what.rfind(']');
      ASSERT_TRUE(open != std::string::npos && close == what.size() - 1) << what;
      const std::string unit = what.substr(open + 2, close - open - 2);
      if (what.find("As oben/unten") != std::string::npos) {
        EXPECT_EQ(p.heading.back(), " Maximum As oben 6.218, As unten 7.161 cm\xFD/m") << all;
      } else {
        EXPECT_NE(all.find("Wertebereich"), std::string::npos) << all;
      }
      EXPECT_EQ(p.heading.back().substr(p.heading.back().size() - unit.size() - 1), " " + unit) << all;
    }
  }
  for (const Expected& x : expected) EXPECT_EQ(titlesSeen.count(x.title), 1u) << x.title;
  EXPECT_GT(tables, 0);
  EXPECT_GT(pictures, 0);
}

// The member information of the example's stem (bar 2, from the engine
// input: 70 cm thick at its foot, 50 cm at its top, 100 cm wide) names both
// sections, height by width, in the order of its ends.
// A member group's extreme lines are those of its concrete bars, the
// sections that are designed: the example wall's rigid links (bars 1 under
// the stem and 4, 5 inside the base slab, "starr" in the engine's system
// list) carry the joint's larger forces but stay out. Expected: per column
// the smallest minimum and the largest maximum of the rows of the other
// bars, a node row counting for both bars that meet there; the position
// column of the extreme lines stays blank (the extremes of N, V and M occur
// at different places).
TEST_F(WallPrintLists, MemberGroupExtremesComeFromTheConcreteBars) {
  ASSERT_EQ(run(), 0);
  const std::set<int> rigid = {1, 4, 5};
  int checked = 0;
  for (const ListSection& section : readSections(listFile()))
    for (const ListTable& t : section.tables) {
      if (t.heads.empty() || t.heads[0] != " Extremale Schnittgr\x94\xE1" "en") continue;
      SCOPED_TRACE(t.heads.size() > 1 ? t.heads[1] : "");
      std::vector<double> lo(3, 1e30), hi(3, -1e30);
      std::vector<double> extreme[2];
      int bar = 0, rows = 0;
      bool lastNode = false, lastNodeTaken = false;
      std::vector<double> nodeMin, nodeMax;
      auto take = [&](const std::vector<double>& v, bool max) {
        for (size_t k = 0; k < 3; ++k) (max ? hi : lo)[k] = max ? std::max(hi[k], v[k]) : std::min(lo[k], v[k]);
      };
      auto values = [](const std::string& row) {
        std::istringstream in(row);
        std::vector<double> v;
        for (std::string w; in >> w;)
          if (w != "min" && w != "max" && w != "Minimum" && w != "Maximum") v.push_back(std::stod(w));
        return v;
      };
      for (size_t r = 0; r < t.rows.size(); ++r) {
        const std::string& row = t.rows[r];
        const size_t at = row.find("Stab ");
        if (row.find('\xCE') != std::string::npos && at != std::string::npos) {
          bar = std::atoi(row.c_str() + at + 5);
          // The node row before the heading is the new bar's start as well.
          if (lastNode && !rigid.count(bar) && !lastNodeTaken) take(nodeMin, false), take(nodeMax, true);
          continue;
        }
        const std::string word = trimmed(row).substr(0, 7);
        if (word == "Minimum" || word == "Maximum") {
          extreme[word == "Maximum"] = values(row);
          continue;
        }
        if (row.find(" min ") == std::string::npos || r + 1 >= t.rows.size()) continue;
        std::vector<double> mn = values(row), mx = values(t.rows[r + 1]);
        const bool numbered = mn.size() == 5;  // number, position, N, V, M
        mn.erase(mn.begin(), mn.end() - 3);
        ASSERT_EQ(mx.size(), 3u) << t.rows[r + 1];
        lastNode = numbered;
        lastNodeTaken = !rigid.count(bar);
        nodeMin = mn, nodeMax = mx;
        if (!rigid.count(bar)) take(mn, false), take(mx, true), ++rows;
      }
      ASSERT_GT(rows, 0);
      ASSERT_EQ(extreme[0].size(), 3u) << "the position column of the Minimum line is blank";
      ASSERT_EQ(extreme[1].size(), 3u) << "the position column of the Maximum line is blank";
      for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(extreme[0][k], lo[k], 0.0005) << k;
        EXPECT_NEAR(extreme[1][k], hi[k], 0.0005) << k;
      }
      ++checked;
    }
  EXPECT_EQ(checked, 2);  // "Wand" and "Fundament"
  // The table per bar: its extreme lines are those of the concrete bars.
  int perBar = 0;
  for (const ListSection& section : readSections(listFile()))
    for (const ListTable& t : section.tables) {
      if (t.heads.empty() || t.heads[0] != " Extremale Schnittgr\x94\xE1" "en je Stab") continue;
      std::vector<double> lo(3, 1e30), hi(3, -1e30), extreme[2];
      for (size_t r = 0; r < t.rows.size(); ++r) {
        std::istringstream in(t.rows[r]);
        std::string first;
        in >> first;
        if (first == "Minimum" || first == "Maximum") {
          std::vector<double>& e = extreme[first == "Maximum"];
          for (double v; in >> v;) e.push_back(v);
          continue;
        }
        if (first.empty() || !std::isdigit(static_cast<unsigned char>(first[0])) || rigid.count(std::stoi(first)) ||
            r + 1 == t.rows.size())
          continue;
        std::string word;
        in >> word;
        std::istringstream below(t.rows[r + 1]);
        below >> word;
        for (size_t k = 0; k < 3; ++k) {
          double a = 0, b = 0;
          in >> a;
          below >> b;
          lo[k] = std::min(lo[k], a);
          hi[k] = std::max(hi[k], b);
        }
      }
      ASSERT_EQ(extreme[0].size(), 3u);
      ASSERT_EQ(extreme[1].size(), 3u);
      for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(extreme[0][k], lo[k], 0.0005) << k;
        EXPECT_NEAR(extreme[1][k], hi[k], 0.0005) << k;
      }
      ++perBar;
    }
  EXPECT_EQ(perBar, 1);
}

// One rule in every table and picture of the envelope: no row and no value
// label lies outside the extremes it stands under. The tables of extreme
// internal forces (per member group and per bar) list only the concrete
// bars, so none of their rows lies outside their Minimum and Maximum lines,
// and no row names one of the rigid links (bars 1, 4 and 5 of the example);
// a picture's value labels lie within the range its heading states
// ("Wertebereich a bis b").
TEST_F(WallPrintLists, NoRowOrLabelLiesOutsideItsExtremes) {
  ASSERT_EQ(run(), 0);
  const std::string text = listFile();
  int tables = 0;
  for (const ListSection& section : readSections(text))
    for (const ListTable& t : section.tables) {
      if (t.heads.empty() || t.heads[0].rfind(" Extremale Schnittgr", 0) != 0) continue;
      SCOPED_TRACE(t.heads[0] + (t.heads.size() > 1 ? " / " + t.heads[1] : ""));
      std::vector<double> extreme[2];
      std::vector<std::vector<double>> rows;
      for (const std::string& row : t.rows) {
        std::istringstream in(row);
        std::string first;
        in >> first;
        if (row.find('\xCE') != std::string::npos) {
          for (const char* link : {"Stab 1\xCE", "Stab 4\xCE", "Stab 5\xCE"})
            EXPECT_EQ(row.find(link), std::string::npos) << row;
          continue;
        }
        std::vector<double> v;
        for (std::string w; in >> w;)
          if (w != "min" && w != "max") v.push_back(std::stod(w));
        if (first == "Minimum" || first == "Maximum") {
          extreme[first == "Maximum"] = v;
          continue;
        }
        if (first != "min" && first != "max") v.insert(v.begin(), std::stod(first));
        if (v.size() >= 3) rows.emplace_back(v.end() - 3, v.end());  // N, V, M
        // A per-bar row starts with the bar's number.
        if (t.heads[0].find("je Stab") != std::string::npos && first != "min" && first != "max") {
          EXPECT_TRUE(first != "1" && first != "4" && first != "5") << row;
        }
      }
      ASSERT_EQ(extreme[0].size(), 3u);
      ASSERT_EQ(extreme[1].size(), 3u);
      ASSERT_FALSE(rows.empty());
      for (const std::vector<double>& r : rows)
        for (size_t k = 0; k < 3; ++k) {
          EXPECT_GE(r[k], extreme[0][k] - 0.0005) << k;
          EXPECT_LE(r[k], extreme[1][k] + 0.0005) << k;
        }
      ++tables;
    }
  EXPECT_EQ(tables, 3);  // "Wand", "Fundament" and the table per bar
  // The pictures: the range in the heading, the labels «value» of the
  // value records ("9 x y x y code «text»") up to the picture's end.
  const std::vector<std::string> l = lines(text);
  int pictures = 0;
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i] != "#SHOWGRAFIC") continue;
    double lo = 0, hi = 0;
    size_t j = i + 1;
    bool ranged = false;
    for (; j < l.size() && l[j].rfind("#", 0) != 0; ++j) {
      const size_t at = l[j].find(" Wertebereich ");
      if (at == 0 && std::sscanf(l[j].c_str(), " Wertebereich %lf bis %lf", &lo, &hi) == 2) {
        ranged = true;
        continue;
      }
      const size_t open = l[j].find('\xAE'), close = l[j].find('\xAF');
      if (!ranged || l[j].rfind("9 ", 0) != 0 || open == std::string::npos || close == std::string::npos) continue;
      const std::string label = l[j].substr(open + 1, close - open - 1);
      if (label.find('.') == std::string::npos) continue;  // a bar or node number
      char* end = nullptr;
      const double v = std::strtod(label.c_str(), &end);
      if (end == label.c_str() || *end) continue;
      EXPECT_GE(v, lo - 0.0005) << l[i + 2] << ": " << label;
      EXPECT_LE(v, hi + 0.0005) << l[i + 2] << ": " << label;
    }
    pictures += ranged ? 1 : 0;
    i = j - 1;
  }
  EXPECT_GT(pictures, 0);
}

TEST_F(WallPrintLists, TheStemsInformationNamesBothSections) {
  geometry::Geometric* stem = world->findByNumber(2, &feview::ROFA2DBeam::desc, true);
  ASSERT_NE(stem, nullptr);
  const std::string text = zktest::capture([&](FILE* f) {
    geometry::InfoTableTarget target{f, 0};
    stem->showInfo(1, &target);
  });
  EXPECT_NE(text.find("\n Querschnitt h x b = 70.0 x 100.0 cm am Anfang, 50.0 x 100.0 cm am Ende\n"),
            std::string::npos)
      << text;
}

// A choice file that leaves the stem out of the beam tables of the design
// and of the envelope: only the base slab's tables stay; the system tables
// and the pictures are as before.
TEST_F(WallPrintLists, AChoiceFileThatLeavesTheStemOut) {
  const std::string every = zktest::fixture("tabrino/wall", "WAND1_DRL.OLI");
  std::string choices = read(installed / "AAAAS080.PSL");
  for (const char* table : {"0 5 0 5215 0x6 0", "0 7 0 7252 0x6 0"}) {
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

// The example with a crack, a fatigue and a stress check (the crack
// check's combinations taken three times, so that the stem's foot cracks):
// the print list prints each check's own table for its result set, and the
// stem's figures are those of the engine's design list of the same run
// (largest or least over the rows, rounded as that list prints them).
// The stem's rows of a check in the design list as numbers (a station
// whose values are blank has one).
std::vector<std::vector<double>> designListRows(const std::string& list, const std::string& heading) {
  std::vector<std::vector<double>> rows;
  for (const std::string& line : zktest::designListLines(list, heading)) {
    std::istringstream l(line);
    std::vector<double> values;
    for (double v; l >> v;) values.push_back(v);
    rows.push_back(values);
  }
  return rows;
}

// A bar's full rows (`numbers` cells without the node number) of the
// set's tables of a title, one table per beam chain: the rows under the
// heading of the bar in its chain. A blank cell ("------") reads as NaN.
std::vector<std::vector<double>> printedBarRows(const std::vector<ListSection>& sections, const char* contents,
                                                const char* title, size_t numbers, int bar) {
  std::vector<std::vector<double>> out;
  std::vector<std::string> tableRows;
  for (const ListSection& section : sections)
    if (section.contents.find(contents) != std::string::npos)
      for (const ListTable& t : section.tables)
        if (!t.heads.empty() && t.heads[0] == title) tableRows.insert(tableRows.end(), t.rows.begin(), t.rows.end());
  const std::string heading = ": Stab " + std::to_string(bar) + "\xCEr";
  bool ours = false;
  for (const std::string& row : tableRows) {
    if (row.find("Stabzug") != std::string::npos) ours = row.find(heading) != std::string::npos;
    if (!ours || row.rfind(" Minimum", 0) == 0 || row.rfind(" Maximum", 0) == 0) continue;
    std::istringstream in(row);
    std::vector<double> v;
    double x;
    for (std::string cell; in >> cell && zktest::cellValue(cell, x);) v.push_back(x);
    if (v.size() != numbers && v.size() != numbers + 1) continue;  // a heading, or no values there
    out.push_back(std::vector<double>(v.end() - static_cast<std::ptrdiff_t>(numbers), v.end()));
  }
  return out;
}

// The stem's (bar 2's) rows.
std::vector<std::vector<double>> printedStemRows(const std::vector<ListSection>& sections, const char* contents,
                                                 const char* title, size_t numbers) {
  return printedBarRows(sections, contents, title, numbers, 2);
}

// The verdict column (the last) of the stem's printed rows against the
// design list's check under `heading`: 3 at a station the list notes
// `notMet`, else 1; `met` and `failed` count the rows. A station is known
// by its distance in mm from the stem's first one: the design list places
// it along the bar, the print list along the beam chain, which begins
// below the stem. The design list judges the whole check and a printed set
// one group of it: they agree only where the check's groups agree at a
// station, as they do in the example.
void expectVerdictsAsListed(const std::string& design, const char* heading, const char* notMet,
                            const std::vector<std::vector<double>>& rows, int& met, int& failed) {
  std::map<long, bool> listed;
  double first = HUGE_VAL;
  for (const std::string& line : zktest::designListLines(design, heading)) {
    std::istringstream l(line);
    std::vector<double> v;
    for (double x; l >> x;) v.push_back(x);
    first = std::min(first, v.empty() ? HUGE_VAL : v[0]);
    if (v.size() > 1) listed[std::lround((v[0] - first) * 1000)] = line.find(notMet) != std::string::npos;
  }
  ASSERT_FALSE(listed.empty());
  ASSERT_FALSE(rows.empty());
  for (const std::vector<double>& v : rows) {
    const auto at = listed.find(std::lround((v[0] - rows.front()[0]) * 1000));
    ASSERT_NE(at, listed.end()) << "station " << v[0];
    EXPECT_EQ(v.back(), at->second ? 3.0 : 1.0) << "station " << v[0];
    ++(at->second ? failed : met);
  }
}

TEST_F(WallPrintLists, CrackFatigueAndStressTablesPrintTheEnginesFigures) {
  // The stress check's loads taken twelve times, so that its limits are
  // broken at some of the stem's stations and kept at others.
  write(prefix + ".EIN", zktest::example_with_more_checks(zktest::fixture("frame", "beispiel.EIN"), 3, 12));
  ASSERT_EQ(zktest::runEngine(prefix), 0);
  ASSERT_EQ(run(), 0);
  const std::string design = read(prefix + "BEMS.OLI");
  const std::vector<ListSection> sections = readSections(listFile());
  struct Case {
    const char* contents;  // the result set
    const char* title;     // its table
    size_t numbers;        // the numbers of a full row without its node number
    size_t fromEnd;        // the column, counted from the row's end (1: the last)
    const char* heading;   // the check in the design list
    size_t column;         // its column there
    bool largest;          // the largest, else the least over the rows
    double halfUnit;       // half the design list's last printed digit
  };
  const Case cases[] = {
      {"Nachweiswerte: Rissbreite", " Rissbreite", 6, 2, "Nachweis 42 ", 6, true, 0.0005},
      {"Nachweiswerte: Spannungen", " Spannungen", 7, 3, "Nachweis 44 ", 3, true, 0.05},
      {"Nachweiswerte: Spannungen", " Spannungen", 7, 2, "Nachweis 44 ", 1, false, 0.005},
      // The fatigue: ..., the range of face u's steel stress, min sigma c,
      // Uc, U_v, AB.
      {"Extremwerte: Ermuedung", " Erm\x81" "dung", 13, 5, "Nachweis 43 ", 2, true, 0.05},
      {"Extremwerte: Ermuedung", " Erm\x81" "dung", 13, 3, "Nachweis 43 ", 3, true, 0.005},
      {"Extremwerte: Ermuedung", " Erm\x81" "dung", 13, 2, "Nachweis 43 ", 4, true, 0.005},
  };
  auto stemRows = [&](const char* contents, const char* title, size_t numbers) {
    return printedStemRows(sections, contents, title, numbers);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.contents) + c.title + " " + std::to_string(c.fromEnd));
    double printed = c.largest ? -HUGE_VAL : HUGE_VAL;
    int rows = 0;
    for (const std::vector<double>& v : stemRows(c.contents, c.title, c.numbers)) {
      const double x = v[v.size() - c.fromEnd];
      printed = c.largest ? std::max(printed, x) : std::min(printed, x);
      ++rows;
    }
    ASSERT_GT(rows, 0);
    double listed = c.largest ? -HUGE_VAL : HUGE_VAL;
    for (const std::vector<double>& r : designListRows(design, c.heading))
      if (r.size() > c.column) listed = c.largest ? std::max(listed, r[c.column]) : std::min(listed, r[c.column]);
    ASSERT_TRUE(std::isfinite(listed));
    EXPECT_NE(listed, 0.0) << "a figure the engine computed";
    EXPECT_NEAR(printed, listed, c.halfUnit + 0.0005);
  }

  // The verdict, the last column of the crack and stress tables: at each of
  // the stem's stations 3 where the design list notes the check not met
  // there, 1 where it is met.
  struct VerdictCase {
    const char* contents;
    const char* title;
    size_t numbers;
    const char* heading;
    const char* notMet;  // the design list's note of a station not met
    bool bothSeen;       // the loads leave stations of either verdict
  };
  const VerdictCase verdicts[] = {
      {"Nachweiswerte: Rissbreite", " Rissbreite", 6, "Nachweis 42 ", "nicht einzuhalten", false},
      {"Nachweiswerte: Spannungen", " Spannungen", 7, "Nachweis 44 ", "nicht erf\x81" "llt", true},
  };
  for (const VerdictCase& c : verdicts) {
    SCOPED_TRACE(c.contents);
    int met = 0, failed = 0;
    expectVerdictsAsListed(design, c.heading, c.notMet, stemRows(c.contents, c.title, c.numbers), met, failed);
    EXPECT_GT(met, 0);
    if (c.bothSeen) {
      EXPECT_GT(failed, 0);
    }
  }
}

// A fatigue check whose groups hold one combination each is not carried
// out (the design list says "nicht gef\x81hrt" at every station): the print
// list shows no figure of it, no range of 0.000, no concrete utilisation of
// the one state, no U_v and no verdict; its sets are listed, and a table of
// them, where one is printed, holds "----" only.
TEST_F(WallPrintLists, AFatigueCheckNotCarriedOutPrintsNoFigureOfIt) {
  const std::string input = zktest::example_with_one_combination_fatigue(
      zktest::example_with_more_checks(zktest::fixture("frame", "beispiel.EIN")), 43);
  write(prefix + ".EIN", input);
  ASSERT_EQ(zktest::runEngine(prefix), 0);
  ASSERT_EQ(run(), 0);
  const std::vector<std::string> listed = zktest::designListLines(read(prefix + "BEMS.OLI"), "Nachweis 43 ");
  ASSERT_FALSE(listed.empty());
  for (const std::string& line : listed) EXPECT_NE(line.find("nicht gef\x81hrt"), std::string::npos) << line;
  int sets = 0;
  for (const ListSection& section : readSections(listFile())) {
    if (section.contents.find("Extremwerte: Ermuedung") == std::string::npos) continue;
    ++sets;
    for (const ListTable& t : section.tables)
      for (const std::string& row : t.rows) {
        if (row.rfind(" Minimum", 0) == 0 || row.rfind(" Maximum", 0) == 0) continue;
        std::istringstream in(row);
        std::vector<double> v;
        double x;
        for (std::string cell; in >> cell && zktest::cellValue(cell, x);) v.push_back(x);
        // A row of a station: its number (at a node), its position, 12 values.
        if (v.size() < 13) continue;
        for (size_t c = v.size() - 12; c < v.size(); ++c) EXPECT_TRUE(std::isnan(v[c])) << row;
      }
  }
  EXPECT_EQ(sets, 2);
}

// The fatigue check's loads taken FATIGUE_FACTOR times: near the stem's
// foot the shear's fatigue (no stirrups: |V_max| / V_Rd,c against 0.5 +
// 0.45 |V_min| / V_Rd,c) fails while the concrete's holds, and the steel's
// stress ranges stay below their limit: the verdict column prints 3
// exactly where the larger of the printed Uc and U_v exceeds 1, else 1;
// the stem's largest U_v is the design list's.
constexpr double FATIGUE_FACTOR = 4;
TEST_F(WallPrintLists, AStationFailingByTheShearsFatigueShowsItsUtilisation) {
  write(prefix + ".EIN",
        zktest::example_with_more_checks(zktest::fixture("frame", "beispiel.EIN"), 1, 1, FATIGUE_FACTOR));
  ASSERT_EQ(zktest::runEngine(prefix), 0);
  ASSERT_EQ(run(), 0);
  // x, the steel's stress range of face o and u, Uc, U_v (the design list).
  double listed = 0;
  for (const std::vector<double>& r : designListRows(read(prefix + "BEMS.OLI"), "Nachweis 43 "))
    if (r.size() == 5) listed = std::max(listed, r[4]);
  ASSERT_GT(listed, 1.0) << "the shear's fatigue fails somewhere";
  // x, As o, As u, min, max, range of face o, of face u, min sigma c, Uc,
  // U_v, AB.
  const std::vector<std::vector<double>> rows =
      printedStemRows(readSections(listFile()), "Extremwerte: Ermuedung", " Erm\x81" "dung", 13);
  ASSERT_FALSE(rows.empty());
  double printed = 0;
  int byShear = 0;
  for (const std::vector<double>& v : rows) {
    const double uc = v[10], uv = v[11], ab = v[12];
    ASSERT_FALSE(std::isnan(uv)) << "U_v is computed without stirrups, at " << v[0];
    printed = std::max(printed, uv);
    EXPECT_EQ(ab, std::max(uc, uv) > 1 ? 3.0 : 1.0) << v[0];
    byShear += uv > 1 && uc <= 1 && ab == 3.0;
  }
  EXPECT_GT(byShear, 0) << "a station fails by the shear's fatigue alone";
  EXPECT_NEAR(printed, listed, 0.005 + 0.0005);
}

// Where the right side of the shear's fatigue check is not positive its
// utilisation is infinite, which the engine writes as the result files'
// infinity 1e100: the fatigue table prints the infinity sign there, never
// a figure (the engine's set of the fatigue check above, the U_v of its
// first vertex line so written, as under alternating shear forces of that
// size).
TEST_F(WallPrintLists, AnInfiniteShearFatigueUtilisationPrintsAsInfinity) {
  write(prefix + ".EIN",
        zktest::example_with_more_checks(zktest::fixture("frame", "beispiel.EIN"), 1, 1, FATIGUE_FACTOR));
  ASSERT_EQ(zktest::runEngine(prefix), 0);
  // A vertex line of the fatigue extremes: its number and mask, 16 results,
  // 17 values (U_v the last) under the bit 0x800.
  const std::string file = prefix + "XD430515.QTV";
  std::vector<std::string> l = lines(read(file));
  bool patched = false;
  for (std::string& line : l) {
    std::istringstream in(line);
    std::vector<std::string> t;
    for (std::string w; in >> w;) t.push_back(w);
    if (patched || t.size() != 2 + 16 + 17 || !(std::stoul(t[1]) & 0x800u)) continue;
    line = line.substr(0, line.rfind(' ')) + " 1e+100";
    patched = true;
  }
  ASSERT_TRUE(patched);
  std::string text;
  for (const std::string& line : l) text += line + "\n";
  write(file, text);
  ASSERT_EQ(run(), 0);
  int infinite = 0;
  for (const ListSection& section : readSections(listFile()))
    if (section.contents.find("Extremwerte: Ermuedung") != std::string::npos)
      for (const ListTable& t : section.tables)
        if (!t.heads.empty() && t.heads[0] == " Erm\x81" "dung")
          for (const std::string& row : t.rows) {
            EXPECT_EQ(row.find("inf"), std::string::npos) << row;
            infinite += row.find(" \xEC  ") != std::string::npos;
          }
  EXPECT_GT(infinite, 0);
}

// The crack check by the code's limits, the stem cracked by three times
// its loads: the table of the largest bar diameters and spacings prints
// the least of them over the stem's stations as the design list gives
// them for the stretched face u, a blank for face o, which the earth
// pressure never stretches, and the check met throughout.
TEST_F(WallPrintLists, TheCrackLimitsTablePrintsTheEnginesDiametersAndSpacings) {
  std::string input = zktest::example_with_more_checks(zktest::fixture("frame", "beispiel.EIN"), 3);
  const size_t crack = input.find(" 42 42 0 0 3");
  ASSERT_NE(crack, std::string::npos);
  const std::string noData = " 0 0 0 0 0 0 0 0 0 0 /";
  input.replace(input.find(noData, crack), noData.size(), " 1 1 1 1 1 2 0 0 0 0 /");
  write(prefix + ".EIN", input);
  ASSERT_EQ(zktest::runEngine(prefix), 0);
  ASSERT_EQ(run(), 0);
  // The design list's rows: x, then per face the steel in place and
  // required, the steel stress, the diameter and the spacing (blank where
  // the face is not stretched), then the least concrete stress; face u's
  // diameter and spacing are the third and second number from the end.
  double listedDs = HUGE_VAL, listedS = HUGE_VAL;
  for (const std::vector<double>& r : designListRows(read(prefix + "BEMS.OLI"), "Nachweis 42 "))
    if (r.size() == 10) listedDs = std::min(listedDs, r[7]), listedS = std::min(listedS, r[8]);
  ASSERT_TRUE(std::isfinite(listedDs)) << "the stem's face u is limited somewhere";
  // x, As o, As u, ds o, ds u, s o, s u, AB.
  const std::vector<std::vector<double>> rows =
      printedStemRows(readSections(listFile()), "Nachweiswerte: Rissbreite", " Grenzdurchmesser", 8);
  ASSERT_FALSE(rows.empty());
  double printedDs = HUGE_VAL, printedS = HUGE_VAL;
  for (const std::vector<double>& v : rows) {
    EXPECT_TRUE(std::isnan(v[3]) && std::isnan(v[5])) << "face o at " << v[0];
    EXPECT_EQ(std::isnan(v[4]), std::isnan(v[6])) << v[0];
    if (!std::isnan(v[4])) printedDs = std::min(printedDs, v[4]), printedS = std::min(printedS, v[6]);
    EXPECT_EQ(v[7], 1.0) << v[0];
  }
  EXPECT_NEAR(printedDs, listedDs, 0.05 + 0.0005);
  EXPECT_NEAR(printedS, listedS, 0.5 + 0.0005);
}

// The stem with no minimum reinforcement against restraint and a largest
// reinforcement ratio of 0.1 per cent (7 cm2 at its 70 cm foot), the crack
// check's loads taken three times: near the stem's foot no steel up to the
// largest holds the limit, and the steel of the bending design stays in
// place; higher up the limit holds. The crack table of the check's method
// prints 3 in its verdict column where the design list notes the check not
// met, 1 where it is met, and a row not met shows why: a crack width above
// the limit of 0.3 mm, or a permissible bar diameter below the stem's 16
// mm bars. `data` is the check's data record, which names the method.
// Under the direct calculation the foot's line of the set is then written
// as the engine writes a station without a cracked state (the verdict's
// bit alone, no value, not met): its row prints blanks and 3.
class CrackCheckNotMet : public WallPrintLists {
 protected:
  // The example so changed, its crack check's data record `data`, run
  // through the engine.
  void runChangedExample(const char* data) {
    std::string input = zktest::example_with_more_checks(zktest::fixture("frame", "beispiel.EIN"), 3);
    // The stem's member lines come first: 70 ints, then 116 reals.
    const auto setStemField = [&input](size_t index, const std::string& value) {
      size_t at = input.find("   70 116\n");
      ASSERT_NE(at, std::string::npos);
      at += 10;
      for (size_t k = 0;; ++k) {
        at = input.find_first_not_of(" \n", at);
        const size_t end = input.find_first_of(" \n", at);
        if (k == index) {
          input.replace(at, end - at, value);
          return;
        }
        at = end;
      }
    };
    setStemField(47, "3");          // the Eurocode's minimum reinforcement against restraint: none
    setStemField(70 + 46, "0.1");   // the largest reinforcement ratio, per cent
    const size_t crack = input.find(" 42 42 0 0 3");
    ASSERT_NE(crack, std::string::npos);
    const std::string noData = " 0 0 0 0 0 0 0 0 0 0 /";
    input.replace(input.find(noData, crack), noData.size(), data);
    write(prefix + ".EIN", input);
    ASSERT_EQ(zktest::runEngine(prefix), 0);
  }

  void expectVerdicts(const char* data, const char* title, size_t numbers, bool widths) {
    runChangedExample(data);
    if (widths) verdictAloneAtTheLargestWidth(prefix + "D420511.QTV");
    ASSERT_EQ(run(), 0);
    const std::vector<std::vector<double>> rows =
        printedStemRows(readSections(listFile()), "Nachweiswerte: Rissbreite", title, numbers);
    int met = 0, failed = 0;
    expectVerdictsAsListed(read(prefix + "BEMS.OLI"), "Nachweis 42 ", "nicht einzuhalten", rows, met, failed);
    EXPECT_GT(met, 0);
    EXPECT_GT(failed, 0);
    // x, As o, As u, then the widths or the diameters of face o and u.
    int alone = 0;
    for (const std::vector<double>& v : rows) {
      if (std::all_of(v.begin() + 1, v.end() - 1, [](double x) { return std::isnan(x); })) {
        ++alone;
        EXPECT_EQ(v[0], rows.front()[0]) << "only the stem's foot has no value";
        EXPECT_EQ(v.back(), 3.0);
        continue;
      }
      if (v.back() != 3.0) continue;
      if (widths) {
        EXPECT_GT(std::fmax(v[3], v[4]), 0.3) << v[0];
      } else {
        EXPECT_LT(std::fmin(v[3], v[4]), 16.0) << v[0];
      }
    }
    EXPECT_EQ(alone, widths ? 1 : 0);
  }

  // The values set's vertex line of the largest crack width of face u (8
  // results, then the check's 16 values, w_k u the 13th, the verdict last)
  // with the verdict's bit alone and no value.
  static void verdictAloneAtTheLargestWidth(const std::string& file) {
    constexpr size_t first = 2 + 8, widthU = first + 12, verdict = first + 15;
    const auto words = [](const std::string& line) {
      std::istringstream in(line);
      std::vector<std::string> t;
      for (std::string w; in >> w;) t.push_back(w);
      return t;
    };
    std::vector<std::string> l = lines(read(file));
    size_t widest = l.size();
    double most = 0;
    for (size_t k = 0; k < l.size(); ++k) {
      const std::vector<std::string> t = words(l[k]);
      if (t.size() == verdict + 1 && std::stod(t[widthU]) > most) most = std::stod(t[widthU]), widest = k;
    }
    ASSERT_LT(widest, l.size());
    std::vector<std::string> t = words(l[widest]);
    t[1] = "1024";  // the verdict's bit
    std::fill(t.begin() + first, t.begin() + verdict, "0");
    t[verdict] = "3";
    l[widest].clear();
    for (const std::string& w : t) l[widest] += (l[widest].empty() ? "" : " ") + w;
    std::string text;
    for (const std::string& line : l) text += line + "\n";
    write(file, text);
  }
};

// Every station keeps its steel in every output: the design list's steel
// to place names it beside its note where a check fails, and the print
// list's tables of the design set (the visualiser's set, its tables and
// picture) print the same stations with the same steel, their maxima the
// largest of the stations. `notes` are the design list's notes of the
// stem's stations that fail; some station must have one. (The print list
// places the stations by the example's system, which the fixture reads
// once: the stations are compared in their order.)
void expectEveryStationsSteelInEveryOutput(const std::string& designList, const std::string& printList,
                                           const std::set<int>& marks) {
  const std::map<int, std::vector<zktest::PlacedRow>> listed = zktest::steelToPlace(designList);
  ASSERT_EQ(listed.size(), 3u);
  double most[2] = {0, 0};
  std::map<int, std::array<double, 2>> perBar;
  int failing = 0;
  for (const auto& [bar, rows] : listed) {
    ASSERT_EQ(rows.size(), 21u) << bar;
    for (const zktest::PlacedRow& r : rows) {
      ASSERT_EQ(r.v.size(), 7u) << bar << " " << r.note;
      for (int f = 0; f < 2; ++f) {
        most[f] = std::max(most[f], r.v[3 + 3 * f]);
        perBar[bar][f] = std::max(perBar[bar][f], r.v[3 + 3 * f]);
      }
      if (bar == 2 && !r.note.empty()) {
        ++failing;
        const std::vector<int> named = zktest::steelMarks(r.note);
        EXPECT_FALSE(named.empty()) << r.note;
        for (const int mark : named) EXPECT_TRUE(marks.count(mark)) << r.note;
      }
    }
  }
  EXPECT_GT(failing, 0) << "the stem's foot fails";
  const std::vector<ListSection> sections = readSections(printList);
  const char* const set = "RUN_ROFA: Bemessung 1: Bemessung";
  // The stem's table: Stelle, As oben, As unten, mu s, asw, and the mark
  // of the check the list names as failing at the station (none, 0, where
  // every check holds), explained under the table.
  const std::vector<std::vector<double>> printed = printedStemRows(sections, set, " Bewehrung", 6);
  const std::vector<zktest::PlacedRow>& stem = listed.at(2);
  ASSERT_EQ(printed.size(), stem.size());
  for (size_t k = 0; k < printed.size(); ++k) {
    EXPECT_NEAR(printed[k][1], stem[k].v[3], 0.0051) << "As oben at " << stem[k].v[0];
    EXPECT_NEAR(printed[k][2], stem[k].v[6], 0.0051) << "As unten at " << stem[k].v[0];
    EXPECT_EQ(printed[k][5], zktest::steelMark(stem[k].note)) << "NW at " << stem[k].v[0] << " " << stem[k].note;
  }
  int legends = 0;
  for (const ListSection& section : sections)
    if (section.contents.find(set) != std::string::npos)
      for (const ListTable& t : section.tables)
        if (!t.heads.empty() && t.heads[0] == " Bewehrung") {
          const auto first = std::find(t.rows.begin(), t.rows.end(),
                                       "     1 Biegung nicht bemessbar, 2 Riss nicht einzuhalten, 3 VEd > VRd,max, 4 "
                                       "Querkraft nicht erf\x81llt,");
          legends += first != t.rows.begin() && first != t.rows.end() &&
                     first[-1].rfind(" NW: die Ziffern der Nachweise", 0) == 0;
        }
  EXPECT_GT(legends, 0) << "the marks explained under the table";
  // The stem's Maximum line, the table per bar and the picture's maximum.
  int checked = 0;
  for (const ListSection& section : sections) {
    if (section.contents.find(set) == std::string::npos) continue;
    for (const ListTable& t : section.tables) {
      if (t.heads.size() > 1 && t.heads[0] == " Bewehrung" && t.heads[1].find("Stabzug 1") != std::string::npos)
        for (const std::string& row : t.rows)
          if (row.rfind(" Maximum", 0) == 0) {
            double as[4];
            ASSERT_EQ(std::sscanf(row.c_str(), " Maximum %lf %lf %lf %lf", &as[0], &as[1], &as[2], &as[3]), 4);
            EXPECT_NEAR(as[0], perBar[2][0], 0.0051);
            EXPECT_NEAR(as[1], perBar[2][1], 0.0051);
            ++checked;
          }
      if (!t.heads.empty() && t.heads[0] == " Bewehrung je Stab")
        for (const std::string& row : t.rows) {
          int bar = 0;
          double as[2];
          if (std::sscanf(row.c_str(), " %d %lf %lf", &bar, &as[0], &as[1]) != 3 || !perBar.count(bar)) continue;
          EXPECT_NEAR(as[0], perBar[bar][0], 0.0051) << bar;
          EXPECT_NEAR(as[1], perBar[bar][1], 0.0051) << bar;
          ++checked;
        }
    }
    for (const ListPicture& p : section.pictures)
      for (const std::string& line : p.heading) {
        double as[2];
        if (std::sscanf(line.c_str(), " Maximum As oben %lf, As unten %lf", &as[0], &as[1]) != 2) continue;
        EXPECT_NEAR(as[0], most[0], 0.0051);
        EXPECT_NEAR(as[1], most[1], 0.0051);
        ++checked;
      }
  }
  EXPECT_EQ(checked, 1 + 3 + 1);
}

// The example's stem near its foot: neither the crack limit nor, at the
// lowest station, the bending design fits in the largest reinforcement,
// and both faces' steel together exceeds it (marks 2, 1 and 5, each named).
TEST_F(CrackCheckNotMet, EveryOutputKeepsTheSteelOfTheStationsThatFail) {
  runChangedExample(" 1 1 1 1 1 2 0 0 0 0 /");
  ASSERT_EQ(run(), 0);
  expectEveryStationsSteelInEveryOutput(read(prefix + "BEMS.OLI"), listFile(),
                                        {1, 2, 5});
}

// The example's stem with 7.45 cm2/m of base reinforcement at face o and
// the largest reinforcement of both faces 0.2 %: where the bending design
// places steel at face u (7.16 cm2/m at the foot, 6.03 at 1.8 m up, none
// above) both faces together exceed the largest, at the foot 7.45 + 7.16
// = 14.61 > 0.2 % x 100 x 70 cm = 14.00 cm2/m, at 1.8 m 7.45 + 6.03 =
// 13.48 > 0.2 % x 100 x 58 cm = 11.60 (the stem tapers from 70 to 50 cm
// over 3 m); above it the base reinforcement alone, 7.45 <= 11.40, holds.
// Every station of the print list's table carries the mark the design
// list names, 5 from the foot to 1.8 m, 0 above, with its legend.
TEST_F(WallPrintLists, StationsBeyondTheLargestReinforcementCarryTheirMark) {
  write(prefix + ".EIN",
        zktest::example_with_stem_steel(zktest::fixture("frame", "beispiel.EIN"), 7.45, 0.2));
  ASSERT_EQ(zktest::runEngine(prefix), 0);
  ASSERT_EQ(run(), 0);
  const std::string design = read(prefix + "BEMS.OLI");
  expectEveryStationsSteelInEveryOutput(design, listFile(), {5});
  const std::vector<zktest::PlacedRow> stem = zktest::steelToPlace(design).at(2);
  ASSERT_EQ(stem.size(), 21u);
  for (const zktest::PlacedRow& r : stem)
    EXPECT_EQ(zktest::steelMark(r.note), r.v[0] < 1.8 + 0.0005 ? 5.0 : 0.0) << r.v[0] << " " << r.note;
  EXPECT_NEAR(stem[0].v[3] + stem[0].v[6], 14.61, 0.0101);
  EXPECT_NE(design.find("As > gr\x94\xE1te Bewehrung beider Seiten an 13 Stellen: bis As o + As u = 13.48 "), std::string::npos);
}

// A 5.5 m wall with a slim stem whose crack limit of 0.20 mm (by the
// tables, bars of 28 mm, at most 1 % of reinforcement for both faces
// together) cannot be held near its foot (its engine input as STELVO writes
// it, pinned by STELVO's tests), and whose minimum against central
// restraint of both faces (some 0.56 % of the section each) does not fit
// within that 1 % anywhere: every station fails, each with the largest
// steel the rules allow it.
TEST_F(WallPrintLists, ASlimStemsFailingStationsKeepTheirSteelInEveryOutput) {
  write(prefix + ".EIN", zktest::fixture("frame", "schlanke_wand.EIN"));
  ASSERT_EQ(zktest::runEngine(prefix), 0);
  ASSERT_EQ(run(), 0);
  const std::string design = read(prefix + "BEMS.OLI");
  expectEveryStationsSteelInEveryOutput(design, listFile(), {2});
  // The base slab's shear, its lever arm z taken from the bending design
  // (the check's choice) within the German limit: h = 70 cm, d = 65 cm,
  // c_v,l = 3 cm, z <= max(65 - 6, 65 - 3 - 3) = 59.0 cm (the bending
  // design's is deeper); V_Rd,max = 1000 x 590 x 0.75 x 14.167 x 3 / (1 +
  // 9) / 1000 = 1880.6 kN/m (C25/30, cot theta 3, V_Ed far below V_Rd,cc).
  EXPECT_NE(design.find("    1880.6    59.0 "), std::string::npos);
  // The crack check's table judges each station of the stem as the design
  // list does, both in its check and beside the steel to place: 3 where
  // the limit cannot be held, 1 where it holds (the stations compared in
  // their order, as above); its reinforcement is the steel to place, the
  // largest the rules allow where the limit cannot be held.
  const std::vector<std::string> judged = zktest::designListLines(design, "Nachweis 42 ");
  const std::vector<zktest::PlacedRow> placed = zktest::steelToPlace(design).at(2);
  const std::vector<std::vector<double>> printed =
      printedStemRows(readSections(listFile()), "Nachweiswerte: DIN EN 1992-1-1 Rissnachweis", " Grenzdurchmesser", 8);
  ASSERT_EQ(judged.size(), placed.size());
  ASSERT_EQ(printed.size(), placed.size());
  int failed = 0;
  for (size_t k = 0; k < printed.size(); ++k) {
    const bool notHeld = judged[k].find("nicht einzuhalten") != std::string::npos;
    EXPECT_EQ(zktest::hasMark(placed[k].note, 2), notHeld) << placed[k].v[0];
    EXPECT_EQ(printed[k].back(), notHeld ? 3.0 : 1.0) << placed[k].v[0];
    EXPECT_NEAR(printed[k][1], placed[k].v[3], 0.0051) << "As oben at " << placed[k].v[0];
    EXPECT_NEAR(printed[k][2], placed[k].v[6], 0.0051) << "As unten at " << placed[k].v[0];
    // Both faces together within the largest, 1 % of 100 x h (h from 30 cm
    // at the foot to 25 cm at the crest, 4.8 m up).
    const double largest = 30.0 - 5.0 * placed[k].v[0] / 4.8;
    EXPECT_LE(placed[k].v[3] + placed[k].v[6], largest + 0.01) << placed[k].v[0];
    failed += notHeld;
  }
  EXPECT_EQ(failed, int(printed.size()));
}

// The wall tipped over its toe (the engine's fixture of a load picture
// without a balanced state): the print list prints the pictures that
// balance, each with its tables and pictures, and nothing of pictures 3
// and 4, which have no result, nor of the checks, which are not carried out (no
// extremes, check values or design); so with the program directory's
// selection and with the one the main program wrote for the wall, whose
// items of repeated pictures and of the checks' extremes are not chosen.
TEST_F(WallPrintLists, APictureWithoutABalancedStatePrintsNoFigure) {
  write(prefix + ".EIN", zktest::fixture("frame", "ohne_gleichgewicht.EIN"));
  ASSERT_EQ(zktest::runEngine(prefix), 3);
  for (const bool project : {false, true}) {
    SCOPED_TRACE(project ? "the project's selection" : "the program directory's");
    if (project) {
      write(prefix + "L000.PSL", zktest::fixture("frame", "ohne_gleichgewicht_L000.PSL"));
      write(prefix + "S000.PSL", zktest::fixture("frame", "ohne_gleichgewicht_S000.PSL"));
    }
    EXPECT_EQ(run(), 0);
    std::vector<int> printed;
    for (const ListSection& section : readSections(listFile())) {
      const std::string head = "RUN_ROFA: Lastbild ";
      ASSERT_EQ(section.contents.rfind(head, 0), 0u) << section.contents;
      const int picture = std::atoi(section.contents.c_str() + head.size());
      if (printed.empty() || printed.back() != picture) printed.push_back(picture);
      EXPECT_FALSE(section.tables.empty() && section.pictures.empty()) << section.contents;
    }
    // The project's selection leaves out the pictures that repeat 1 and 10.
    const std::vector<int> expected = project ? std::vector<int>{1, 2, 5, 6, 8, 10, 13}
                                              : std::vector<int>{1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(statusTexts(), std::vector<std::string>{});
  }
}

// Walls whose stems fail their stress and fatigue checks at some stations
// and hold them at others: the print list's tables of the stress check's
// values and of the fatigue check's extremes print, at every station of
// the stem, the steel to place of the design list, its stresses, ranges
// and utilisations (an infinite one as the infinity sign, as the list
// prints it) and its verdict. (The stations are compared in their order:
// the print list places them by the example's system, which the fixture
// reads once.)
class StressAndFatigueWalls : public WallPrintLists,
                              public ::testing::WithParamInterface<zktest::StressFatigueWall> {};

TEST_P(StressAndFatigueWalls, PrintTheDesignListsFiguresAtEveryStation) {
  std::string design;
  const std::vector<ListSection> sections = runWall(GetParam().input, design);
  const zktest::RowCounts stress = zktest::expectStressRowsAsListed(
      design, printedStemRows(sections, "Nachweiswerte: DIN EN 1992-1-1 Spannungsnachweis", " Spannungen", 7), false);
  const zktest::RowCounts fatigue = zktest::expectFatigueRowsAsListed(
      design,
      printedStemRows(sections, "Extremwerte: DIN EN 1992-1-1 Erm\x81" "dungsnachweis", " Erm\x81" "dung", 13),
      false);
  zktest::expectCounts(GetParam(), stress, fatigue);
  // The table of the steel to place names, station by station, the stress
  // check (7) and the fatigue check (8) where the design list's rows of
  // these checks fail, as the list's own note does: no failing station
  // reads 0 "erfüllt".
  const std::vector<std::string> stressRows = zktest::designListLines(design, "Nachweis 44 ");
  const std::vector<std::string> fatigueRows = zktest::designListLines(design, "Nachweis 43 ");
  const std::vector<zktest::PlacedRow> stem = zktest::steelToPlace(design).at(2);
  const std::vector<std::vector<double>> printed =
      printedStemRows(sections, "RUN_ROFA: Bemessung 1: Bemessung", " Bewehrung", 6);
  ASSERT_EQ(stressRows.size(), stem.size());
  ASSERT_EQ(fatigueRows.size(), stem.size());
  ASSERT_EQ(printed.size(), stem.size());
  for (size_t k = 0; k < stem.size(); ++k) {
    SCOPED_TRACE(std::to_string(stem[k].v[0]) + " " + stem[k].note);
    const bool stressFails = stressRows[k].find("nicht erf") != std::string::npos;
    const bool fatigueFails = fatigueRows[k].find("nicht erf") != std::string::npos;
    EXPECT_EQ(zktest::hasMark(stem[k].note, 7), stressFails);
    EXPECT_EQ(zktest::hasMark(stem[k].note, 8), fatigueFails);
    EXPECT_EQ(printed[k][5], zktest::steelMark(stem[k].note)) << "NW";
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, StressAndFatigueWalls, ::testing::ValuesIn(zktest::stressFatigueWalls));

// Under DIN 1045 (7.88) the engine designs the members too: the print
// list's table of the design set prints the stem's steel to place as the
// design list names it, station by station, and the stem needs steel.
TEST_F(WallPrintLists, UnderDin1045ThePrintListTakesTheSteelToPlace) {
  write(prefix + ".EIN", zktest::example_under_din1045(zktest::fixture("frame", "beispiel.EIN")));
  ASSERT_EQ(zktest::runEngine(prefix), 0);
  ASSERT_EQ(run(), 0);
  const std::vector<zktest::PlacedRow> stem = zktest::steelToPlace(read(prefix + "BEMS.OLI")).at(2);
  const std::vector<std::vector<double>> printed =
      printedStemRows(readSections(listFile()), "RUN_ROFA: Bemessung 1: Bemessung", " Bewehrung", 6);
  ASSERT_EQ(printed.size(), stem.size());
  double most = 0;
  for (size_t k = 0; k < printed.size(); ++k) {
    EXPECT_NEAR(printed[k][1], stem[k].v[3], 0.0051) << "As oben at " << stem[k].v[0];
    EXPECT_NEAR(printed[k][2], stem[k].v[6], 0.0051) << "As unten at " << stem[k].v[0];
    EXPECT_EQ(stem[k].note, "") << stem[k].v[0];
    EXPECT_EQ(printed[k][5], 0.0) << "no failing check at " << stem[k].v[0];
    most = std::max({most, printed[k][1], printed[k][2]});
  }
  EXPECT_GT(most, 0.5);
}

// Under DIN 1045 (7.88) the print list prints, as under the other codes,
// the extremes of the section forces and the steel's stress ranges of the
// range check, station by station as the engine lists them: at each of the
// stem's stations the least and largest N, Q and M of the design check are
// those of the engine's result list (its table of the check's extremes),
// and the steel in place and the ranges of face o and u are those of the
// design list's range table (each as that list rounds it). The range
// check's loads are taken three times, so that its ranges are figures
// well above the rounding.
TEST_F(WallPrintLists, UnderDin1045ThePrintListTakesTheForceExtremesAndTheStressRanges) {
  write(prefix + ".EIN", zktest::example_under_din1045(zktest::example_with_more_checks(
                             zktest::fixture("frame", "beispiel.EIN"), 1, 1, 3)));
  ASSERT_EQ(zktest::runEngine(prefix), 0);
  ASSERT_EQ(run(), 0);
  const std::vector<ListSection> sections = readSections(listFile());

  // The ranges: x, As o, As u, the range of face o and u in both lists,
  // the design list's cells 10 characters wide after x's 8. A face without
  // steel has no steel stress: the design list leaves its range blank, the
  // print list shows no value ("----"), never a range of 0.000.
  std::vector<std::vector<double>> listed;
  for (const std::string& line : zktest::designListLines(read(prefix + "BEMS.OLI"), "Nachweis 3 ")) {
    std::vector<double> row;
    for (size_t at : {0, 8, 18, 28, 38}) {
      const std::string cell = line.substr(at, at == 0 ? 8 : 10);
      row.push_back(cell.find_first_not_of(' ') == std::string::npos ? NAN : std::stod(cell));
    }
    listed.push_back(row);
  }
  const std::vector<std::vector<double>> ranges =
      printedStemRows(sections, "Extremwerte: Ermuedung", " Schwingbreite", 5);
  ASSERT_FALSE(listed.empty());
  ASSERT_EQ(ranges.size(), listed.size());
  double largest = 0;
  int without_steel = 0;
  for (size_t k = 0; k < ranges.size(); ++k) {
    SCOPED_TRACE("x = " + std::to_string(listed[k][0]));
    const std::vector<double>& row = listed[k];
    EXPECT_NEAR(ranges[k][0] - ranges[0][0], row[0], 0.0006);
    for (size_t c : {1, 2}) EXPECT_NEAR(ranges[k][c], row[c], 0.0051) << c;
    for (size_t c : {3, 4}) {
      if (std::isnan(row[c])) {
        EXPECT_LT(ranges[k][c - 2], 0.005) << c << ": no steel (0.00 in the design list), no range";
        EXPECT_TRUE(std::isnan(ranges[k][c])) << c << ": " << ranges[k][c];
        ++without_steel;
      } else {
        EXPECT_NEAR(ranges[k][c], row[c], 0.051) << c;
      }
    }
    largest = std::max({largest, ranges[k][3], ranges[k][4]});
  }
  EXPECT_GT(largest, 1.0) << "ranges the engine computed";
  EXPECT_GT(without_steel, 0) << "the stem's face o has no steel below its top";
  // The set has no verdict: the line under the table says where it stands.
  int pointers = 0;
  for (const ListSection& section : sections)
    for (const ListTable& t : section.tables)
      if (!t.heads.empty() && t.heads[0] == " Schwingbreite")
        pointers += std::count(t.rows.begin(), t.rows.end(),
                               " Eine Stelle mit \xA3\xCC s \x81" "ber der zul\x84ssigen Schwingbreite tr\x84gt NW 8 in "
                               "der Tabelle Bewehrung; die Grenze nennt die Bemessungsliste");
  EXPECT_GT(pointers, 0);

  // The force extremes: per station of the result list x, min N, max N,
  // min V, max V, min M, its N, max M, its N; in the print list a row of
  // the least N, Q, M and one of the largest below it.
  std::vector<std::vector<double>> extremes;
  for (const std::string& line : zktest::designListLines(read(prefix + "_ERG.OLI"), "Nachweis 1 ")) {
    std::istringstream l(line);
    std::vector<double> v;
    for (double x; l >> x;) v.push_back(x);
    if (v.size() == 9) extremes.push_back(v);
  }
  std::vector<std::array<double, 6>> printed;  // min N, Q, M, max N, Q, M
  bool stem = false;
  for (const ListSection& section : sections)
    if (section.contents.find("Extremwerte: DIN EN 1992-1-1 Bemessung") != std::string::npos)
      for (const ListTable& t : section.tables) {
        if (t.heads.empty() || t.heads[0] != " Extremale Schnittgr\x94\xE1" "en") continue;
        for (size_t r = 0; r + 1 < t.rows.size(); ++r) {
          const std::string& row = t.rows[r];
          if (row.find("Stab") != std::string::npos) stem = row.find(": Stab 2\xCEr") != std::string::npos;
          const size_t min = row.find(" min "), max = t.rows[r + 1].find(" max ");
          if (!stem || min == std::string::npos || max == std::string::npos) continue;
          std::array<double, 6> v{};
          std::istringstream a(row.substr(min + 5)), b(t.rows[r + 1].substr(max + 5));
          a >> v[0] >> v[1] >> v[2];
          b >> v[3] >> v[4] >> v[5];
          printed.push_back(v);
        }
      }
  ASSERT_FALSE(extremes.empty());
  ASSERT_EQ(printed.size(), extremes.size());
  for (size_t k = 0; k < printed.size(); ++k) {
    SCOPED_TRACE("x = " + std::to_string(extremes[k][0]));
    const std::vector<double>& e = extremes[k];
    const double expected[6] = {e[1], e[3], e[5], e[2], e[4], e[7]};
    for (size_t c = 0; c < 6; ++c) EXPECT_NEAR(printed[k][c], expected[c], 0.0051) << c;
  }
}

// Walls whose stems' struts crush near the foot (V_Ed > V_Rd,max), once
// with stirrups allowed, once with stirrups to be avoided, and a wall whose
// heel cannot hold its crack limit near the stem: the print list's table
// of the steel to place shows, at every station of the stem and of the
// base slab (toe and heel), the design list's steel of both faces, the
// mark of the check that fails there and the stirrups placed, none where
// the shear check fails. (The stations are compared in their order, as
// above.)
class StrutWalls : public WallPrintLists, public ::testing::WithParamInterface<zktest::StrutWall> {};

TEST_P(StrutWalls, MarkEveryStationOfTheStemAndTheBaseSlabAsTheDesignList) {
  std::string design;
  const std::vector<ListSection> sections = runWall(GetParam().input, design);
  zktest::MarkCounts counts;
  for (int bar : zktest::designedBars)
    zktest::expectSteelRowsAsListed(
        design, bar, printedBarRows(sections, "RUN_ROFA: Bemessung 1: Bemessung", " Bewehrung", 6, bar),
        GetParam().avoid, false, counts);
  zktest::expectMarkCounts(GetParam(), counts);
}

INSTANTIATE_TEST_SUITE_P(Walls, StrutWalls, ::testing::ValuesIn(zktest::markedWalls));

TEST_F(CrackCheckNotMet, ByDirectCalculationTheCrackWidthTableSaysSo) {
  expectVerdicts(" 0 0 0 0 0 0 0 0 0 0 /", " Rissbreite", 6, true);
}

TEST_F(CrackCheckNotMet, ByTheCodesLimitsTheBarDiameterTableSaysSo) {
  expectVerdicts(" 1 1 1 1 1 2 0 0 0 0 /", " Grenzdurchmesser", 8, false);
}

}  // namespace
}  // namespace tabrino
