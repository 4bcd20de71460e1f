// The print selection of the retaining wall as installed in the program
// directory (application 80): the selection definition, the list and
// graphic definitions and their default choices, and the templates that
// STELVO copies into the project as its item file "L000.PSL" and its choice
// file "S000.PSL"; read with LF and with CRLF line ends, and looked up in the
// print-item component tables with the result-set codes the engine writes for
// a wall.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kestravo/core/datapath.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/table_format.h"
#include "tabrino/app_hooks.h"
#include "tabrino/print_components.h"
#include "tabrino/print_selection.h"
#include "tabrino/selection_binding.h"
#include "tabrino/selection_choices.h"

namespace tabrino_test {
namespace {

namespace fs = std::filesystem;
using namespace tabrino;

const fs::path installed = fs::path(ZK_SOURCE_DIR) / "data" / "program";
const char* const programFiles[] = {"OBJS0080.PSL", "L0000080.PSL", "X0000080.PSL", "S0000080.PSL", "Y0000080.PSL"};

using Printed = std::map<int32_t, std::set<int32_t>>;  // entry key -> ids of the printed outputs

// The default print, by hand, what a structural report files: of each load
// combination (2) the support reactions and the deformed system; of the
// design (5) the reinforcement as a table per beam, a table of the system and
// pictures; of the extremes of a check (7) the internal forces as a table
// per beam, a table of the system and pictures, and the support reactions;
// of the check values (11) the crack widths and the stresses per beam, of
// the fatigue's extremes (15) its stress ranges per beam; the other check
// values stay selectable.
const Printed listDefaults = {
    {2, {2403, 2001}},
    {5, {5215, 5056, 5915}},
    {7, {7252, 7052, 7403, 7952, 7955}},
    {11, {11275, 11271, 11274}},
    {15, {7273}},
};
const Printed graphicDefaults = {{2, {2001, 2912, 2915}}, {5, {5915}}, {7, {7952, 7955}}, {11, {11965}}};

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
std::string withCrlf(std::string text) {
  for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
  return text;
}

class WallSelection : public ::testing::Test {
 protected:
  fs::path root, program, data;

  void SetUp() override {
    char pattern[] = "/tmp/tabrino_wall_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    program = root / "program";
    data = root / "data";
    fs::create_directories(program);
    fs::create_directories(data);
    ::setenv("QMU_CUROB_PROGRAMPATH", program.c_str(), 1);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", "80", 1);
    kestravo::Set_Project_Prefix((data.string() + "/").c_str());
    releasePrintSelections();
  }
  void TearDown() override {
    releasePrintSelections();
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    kestravo::Set_Project_Prefix(nullptr);
    fs::remove_all(root);
  }

  // The installed files of the program directory, with CRLF line ends when
  // asked; the data directory emptied.
  void install(bool crlf) {
    for (const char* name : programFiles) {
      const std::string text = read(installed / name);
      ASSERT_FALSE(text.empty()) << name;
      write(program / name, crlf ? withCrlf(text) : text);
    }
    for (const auto& e : fs::directory_iterator(data)) fs::remove(e.path());
  }
  // STELVO's copies of the templates in the project.
  void copyTemplates(bool crlf) {
    for (const auto& [from, to] : {std::pair{"AAAAL080.PSL", "L000.PSL"}, std::pair{"AAAAS080.PSL", "S000.PSL"}}) {
      const std::string text = read(installed / from);
      write(data / to, crlf ? withCrlf(text) : text);
    }
  }
  // The run's loading sequence; false when a step fails.
  static bool load() {
    if (!loadPrintSelectionDefs()) return false;
    bindPrintSelections();
    return listSelection() && graphicSelection() && loadSelectionChoices(false);
  }

  // What each entry's items print; every item must be marked printed and
  // every element chosen.
  static Printed printed(const PrintSelection& selection) {
    Printed out;
    for (const auto& item : selection.items) {
      EXPECT_NE(item->entry, nullptr) << item->name;
      if (!item->entry) continue;
      EXPECT_EQ(item->printMark, 1) << item->name;
      std::set<int32_t>& ids = out[item->entry->key];
      for (const ItemOutput& o : item->outputs) {
        if (o.state == 1) ids.insert(o.output->id);
        for (const ElementChoice& c : o.choices) EXPECT_EQ(c.selected, 1) << item->name << " " << o.output->id;
      }
    }
    return out;
  }
};

TEST_F(WallSelection, InstalledFilesLoadWithLfAndCrlfAndPrintTheDefaults) {
  for (const bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CRLF" : "LF");
    install(crlf);
    ASSERT_TRUE(load());
    const SelectionDefinition& d = *selectionDefinition();
    ASSERT_EQ(d.classes.size(), 2u);
    EXPECT_EQ(d.classes[0].key, 1);  // written once for the whole system
    EXPECT_EQ(d.classes[1].key, 2);  // chosen per beam
    // The wall's two beam chains: the stem and the base slab.
    ASSERT_EQ(d.elements.size(), 2u);
    const int32_t expected[2][3] = {{1, 1001, 2}, {2, 1002, 2}};  // object number, value, class key
    for (size_t i = 0; i < 2; ++i) {
      const SelectionElement& e = *d.elements[i];
      EXPECT_EQ(e.id, expected[i][0]);
      EXPECT_EQ(e.value, expected[i][1]);
      ASSERT_NE(e.elementClass, nullptr);
      EXPECT_EQ(e.elementClass->key, expected[i][2]);
    }
    ASSERT_NE(d.currentVariant, nullptr);
    EXPECT_EQ(d.variantKey, 0);
    EXPECT_STREQ(listChoiceName(), "S000.PSL");
    EXPECT_STREQ(listDefaultName(), "L000.PSL");

    for (PrintSelection* s : {listSelection(), graphicSelection()}) {
      std::vector<int32_t> keys;
      for (const auto& entry : s->entries) {
        keys.push_back(entry->key);
        EXPECT_LE(entry->number, 1000) << "no item of the entry's own";
        std::set<int32_t> ids;
        for (const OutputEntry& o : entry->outputs) {
          EXPECT_TRUE(ids.insert(o.id).second) << "output id twice: " << o.id;
          ASSERT_NE(o.elementClass, nullptr) << o.id;
          EXPECT_TRUE(o.code == 1 || o.code == 10 || o.code == 11) << o.id;
          EXPECT_TRUE(o.code != 10 || o.elementClass->key == 1) << "pictures are drawn of the whole system";
          EXPECT_EQ(o.mask, 0xffff);
          // The fatigue's extremes (15) take the ids of the extremes.
          EXPECT_EQ(o.id / 1000, entry->key == 15 ? 7 : entry->key) << "ids of the entry's category";
          EXPECT_TRUE(s->kind == 0 || o.code == 10) << "the graphic selection offers pictures";
        }
      }
      // The graphic selection has no entry for the fatigue, which has no pictures.
      const std::vector<int32_t> expected =
          s->kind == 0 ? std::vector<int32_t>{2, 5, 7, 11, 15} : std::vector<int32_t>{2, 5, 7, 11};
      EXPECT_EQ(keys, expected);
      // A single load picture's label is the entry's name and its number
      // ("Lastbild 3: ..."); the entry's text heads all of them.
      for (const auto& entry : s->entries)
        if (entry->key == 2) {
          EXPECT_STREQ(entry->name, "Lastbild");
          EXPECT_STREQ(entry->text, "Ergebnisse der Lastbilder");
        }
      // One item of id 0 per entry stands for every result set of its category.
      ASSERT_EQ(s->items.size(), keys.size());
      for (const auto& item : s->items) {
        EXPECT_EQ(item->id, 0);
        EXPECT_EQ(item->parent, nullptr);
        EXPECT_FALSE(item->outputs.empty());
      }
    }
    EXPECT_EQ(printed(*listSelection()), listDefaults);
    EXPECT_EQ(printed(*graphicSelection()), graphicDefaults);
  }
}

// STELVO copies the item template to "L000.PSL" and the choice template to
// "S000.PSL"; the program directory's default choices are then not read.
TEST_F(WallSelection, TemplatesCopiedIntoTheProjectReadToTheirEndAndPrintTheDefaults) {
  for (const char* name : {"AAAAL080.PSL", "AAAAS080.PSL"}) {
    const std::string text = read(installed / name);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      EXPECT_LT(end - start, 99u) << name << ": STELVO copies lines of at most 99 bytes";
  }
  for (const bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CRLF" : "LF");
    install(crlf);
    copyTemplates(crlf);
    fs::remove(program / "S0000080.PSL");
    ASSERT_TRUE(load());
    EXPECT_EQ(listSelection()->items.size(), 5u) << "the item template adds no items: one per entry";
    EXPECT_EQ(printed(*listSelection()), listDefaults);
    // The choice template read to its end record.
    PrintSelection& list = *listSelection();
    resetSelectionStates(&list);
    FILE* f = std::fopen((data / "S000.PSL").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(readSelectionChoices(f, list, false));
    EXPECT_EQ(std::fgetc(f), crlf ? '\r' : '\n');
    std::fclose(f);
  }
}

TEST_F(WallSelection, AChoiceFileThatDeselectsABeamLeavesItOut) {
  install(false);
  // The beam table of the load pictures for the base slab only, the
  // system's pictures for every beam.
  write(data / "S000.PSL",
        "0 2 0 2212 0x6 2\n0\n#\n1 0 1001\n2 1 1002\n"
        "0 2 0 2912 0x6 0\n0\n#\n-1\n");
  ASSERT_TRUE(load());
  feview::ROFA2DBeamGroup stem(1, "Wand"), slab(2, "Fundament");
  feview::ROFA2DBeam beam(1, "Stab");
  const SelectionFilter byObject{matchesObjectNumber, nullptr};
  const ItemOutput* table = nullptr;
  for (const auto& item : listSelection()->items)
    for (const ItemOutput& o : item->outputs)
      if (o.output->id == 2212) table = &o;
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->state, 1);
  EXPECT_FALSE(isObjectSelected(&stem, table, &byObject));
  EXPECT_TRUE(isObjectSelected(&slab, table, &byObject));
  // A beam numbered as the stem's chain is no chain: no choice speaks for it.
  EXPECT_TRUE(isObjectSelected(&beam, table, &byObject));
  EXPECT_EQ(printed(*graphicSelection()), graphicDefaults) << "the graphic selection keeps the defaults";
  Printed list;
  for (const auto& item : listSelection()->items)
    for (const ItemOutput& o : item->outputs)
      if (o.state == 1) list[item->entry->key].insert(o.output->id);
  EXPECT_EQ(list, (Printed{{2, {2212, 2912}}}));
}

// Every output offered gives, for every result-set code the engine writes
// for a wall, a catalogue row of the table its element class chooses (a
// beam table, a system table with table properties, or pictures), except
// the reinforcement pictures of checks that have no reinforcement picture;
// the table formats of the rows and the picture captions are in the table
// definitions.
TEST_F(WallSelection, EveryOutputHasAComponentForTheWallsResultSets) {
  install(false);
  ASSERT_TRUE(load());
  ASSERT_TRUE(ui::loadTableFormatFile((installed / "RFTABLES.DEF").c_str()));
  // Result-set codes by hand: check type x 10000 + sub-kind x 100 +
  // category; sub-kind 1 for the types 1 to 3, 5 for 31 to 64, 0 for 999.
  std::vector<int32_t> codes = {2, 5, 310511, 410511, 610511, 420511, 440511, 620511, 640511, 430515, 630515, 9990007};
  for (int32_t type : {1, 2, 3}) codes.push_back(type * 10000 + 107);
  for (int32_t type : {31, 32, 33, 34, 41, 42, 43, 44, 61, 62, 63, 64}) codes.push_back(type * 10000 + 507);
  // The outputs of one check kind's values (by hand from the component
  // tables): the crack widths (32), the stresses (34), the fatigue (33);
  // for a set of another kind they give nothing.
  const std::map<int32_t, int32_t> kindOutputs = {{7271, 32}, {7273, 33}, {7274, 34}, {7275, 32},
                                                    {11271, 32}, {11274, 34}, {11275, 32}};
  const PrintComponents& components = printComponents();
  const auto hasFormat = [](const char* base) {
    for (int32_t location = 0; location < 4; ++location)
      if (ui::TableFormat::findNumbered(base, location)) return true;
    return false;
  };
  for (int32_t code : codes) {
    int32_t kind = 0, sub = 0, category = 0;
    feview::splitResultSetCode(code, &kind, &sub, &category);
    const SelectionEntry* entry = findSelectionEntry(listSelection(), queryComponentHook(code));
    ASSERT_NE(entry, nullptr) << code;
    for (const OutputEntry& o : entry->outputs) {
      SCOPED_TRACE("code " + std::to_string(code) + ", output " + std::to_string(o.id));
      if (o.code == 10) {
        const PictureComponent p = components.picture(category, o.id, kind);
        // Check kinds 3, 33 and 999 have no reinforcement picture among the extremes.
        if (o.id == 7965 && (kind == 3 || kind == 33 || kind == 999)) {
          EXPECT_TRUE(!p.deformedRow && !p.descriptor);
          continue;
        }
        ASSERT_TRUE(p.deformedRow || p.descriptor);
        for (int32_t i = 0; p.descriptor && i < p.descriptor->count; ++i)
          if (const char* name = p.descriptor->formatNames[i]) {
            EXPECT_NE(ui::TableFormat::find(name), nullptr) << name;
          }
        continue;
      }
      ui::ViewSelectionListRow* row = o.elementClass->key == 2 ? components.beamRow(category, o.id, kind)
                                                               : components.systemRow(category, o.id, kind);
      if (const auto own = kindOutputs.find(o.id); own != kindOutputs.end() && own->second != kind) {
        EXPECT_EQ(row, nullptr);
        continue;
      }
      ASSERT_NE(row, nullptr);
      if (o.code == 1) {
        const ui::TableLink* link = ui::linkRecord<ui::TableLink>(row);
        ASSERT_NE(link, nullptr) << "a table needs the row's table properties";
        ASSERT_NE(link->formatName, nullptr);
        EXPECT_TRUE(hasFormat(link->formatName)) << link->formatName;
      } else {
        const ui::LineGraphicsLink* link = ui::linkRecord<ui::LineGraphicsLink>(row);
        ASSERT_NE(link, nullptr) << "a line graphic needs the row's curves";
        if (link->formatName) {
          EXPECT_NE(ui::TableFormat::find(link->formatName), nullptr) << link->formatName;
        }
      }
    }
  }
}

}  // namespace
// A table with a verdict column explains it under its Minimum and Maximum
// lines: "AB" of the crack, stress and fatigue checks (1 met, 3 not met, as
// the engine writes them) and "SB" of the shear design (3: not met, no
// stirrups designed), so that a failing station reads as failing.
TEST(WallTableFormats, AVerdictColumnIsExplainedUnderItsTable) {
  ASSERT_TRUE(ui::loadTableFormatFile((installed / "RFTABLES.DEF").c_str()));
  const struct {
    const char* format;
    const char* legend;
  } cases[] = {{"B_Riss1NWRES0", " AB: 1 erfüllt, 3 nicht erfüllt"},
               {"B_Riss1WK0", " AB: 1 erfüllt, 3 nicht erfüllt"},
               {"B_Spannung1NWRES0", " AB: 1 erfüllt, 3 nicht erfüllt"},
               {"B_Spannung1NWXRES0", " AB: 1 erfüllt, 3 nicht erfüllt"},
               {"B_Ermuedung1NWRES0", " AB: 1 erfüllt, 3 nicht erfüllt (Schwingbreite über der Grenze, Uc oder Uv über 1)"},
               {"B_Bemessung1NASQ0", " SB: 1 ohne, 2 mit Schubbewehrung, 3 nicht erfüllt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    ui::TableFormat* format = ui::TableFormat::find(c.format);
    ASSERT_NE(format, nullptr);
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(format->writeHeader(f, nullptr));
    EXPECT_TRUE(format->writeEnd(f));
    std::rewind(f);
    std::string text;
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += static_cast<char>(ch);
    std::fclose(f);
    const size_t maximum = text.find(" Maximum"), legend = text.find(c.legend);
    ASSERT_NE(legend, std::string::npos);
    EXPECT_LT(maximum, legend);
  }
}

}  // namespace tabrino_test
