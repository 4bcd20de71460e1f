// Loading the print selection from the fixture's program directory
// (application 17) and data directory.
//
// The fixture by hand: the selection definition has the classes 1 (default
// mark 3) and 2 (default mark 0), the variants 0 "Standard" and 1001
// "Variante mit Grafik" and five elements; the local file "LOKAL.PSL" names
// the variant key 1001 and adds two elements. The list definition has the
// entries 2 (three outputs, one group), 3 (numbered 1002, one output, one
// group) and 4, one rename and an item block with a group (with one leaf)
// and two leaves; the data directory's item file adds one leaf of entry 2
// with sequence 2. The graphic definition has the entries 13, 11, 10, 14, 15
// in this order and two leaves of entry 14; the data directory adds a leaf of
// entry 15.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "support/scratch_file.h"
#include "tabrino/contour_settings.h"
#include "tabrino/print_selection.h"
#include "tabrino/selection_binding.h"
#include "tabrino/selection_reader.h"
#include "tabrino/table_settings.h"
#include "tests/tabrino/selection_fixture.h"

namespace tabrino_test {
namespace {

using namespace tabrino;

struct ItemView {
  std::string name;
  int32_t entryKey;  // -1: no entry
  int32_t sequence, id, levelValue;
  std::string parent;  // "" at top level
  bool operator==(const ItemView&) const = default;
};

std::vector<ItemView> itemsOf(const PrintSelection& selection) {
  std::vector<ItemView> out;
  for (const auto& item : selection.items)
    out.push_back({item->name, item->entry ? item->entry->key : -1, item->sequence, item->id, item->levelValue,
                   item->parent ? item->parent->name : ""});
  return out;
}

std::ostream& operator<<(std::ostream& os, const ItemView& v) {
  return os << "{" << v.name << " entry " << v.entryKey << " seq " << v.sequence << " id 0x" << std::hex << v.id
            << std::dec << " level " << v.levelValue << " in '" << v.parent << "'}";
}

std::vector<std::string> elementNames(const SelectionDefinition& definition) {
  std::vector<std::string> out;
  for (const auto& e : definition.elements) out.push_back(e->name);
  return out;
}

constexpr int32_t G = GROUP_ITEM_FLAG;
constexpr int32_t E = ENTRY_ITEM_FLAG;

TEST_F(SelectionDirs, NamesAreFormedFromTheApplicationNumber) {
  // Before anything is loaded the defaults hold.
  EXPECT_STREQ(listDefinitionName(), "L0000017.PSL");
  EXPECT_STREQ(graphicDefinitionName(), "X0000017.PSL");
  EXPECT_STREQ(listChoiceDefaultName(), "S0000017.PSL");
  EXPECT_STREQ(graphicChoiceDefaultName(), "Y0000017.PSL");
  EXPECT_STREQ(listChoiceName(), "S000.PSL");
  EXPECT_STREQ(graphicChoiceName(), "Y000.PSL");
  EXPECT_STREQ(listDefaultName(), "L000.PSL");
  EXPECT_STREQ(graphicDefaultName(), "X000.PSL");
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", "12345", 1);
  EXPECT_STREQ(listDefinitionName(), "L00012345.PSL");
  ::unsetenv("QMU_CUROB_PROGRAMPATH");
  EXPECT_STREQ(listDefinitionName(), "");
  EXPECT_STREQ(listChoiceName(), "S000.PSL");

  // The files are found under the names of application 17 only.
  ::setenv("QMU_CUROB_PROGRAMPATH", program.c_str(), 1);
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", "18", 1);
  EXPECT_FALSE(loadPrintSelectionDefs());
  EXPECT_EQ(selectionDefinition(), nullptr);
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", "17", 1);
  ASSERT_TRUE(loadPrintSelectionDefs());
  ASSERT_NE(graphicSelection(), nullptr);
  EXPECT_STREQ(graphicSelection()->name, "Grafik");
  // A selection definition file given by name.
  fs::rename(program / "OBJS0017.PSL", program / "EIGEN.PSL");
  EXPECT_TRUE(readObjectSelectionFile("EIGEN.PSL"));
  EXPECT_FALSE(readObjectSelectionFile("..\\program\\EIGEN.PSL"));
}

TEST_F(SelectionDirs, DefinitionTakesTheLocalVariantAndElements) {
  ASSERT_TRUE(loadPrintSelectionDefs());
  const SelectionDefinition& d = *selectionDefinition();
  EXPECT_STREQ(d.name, "Variante mit Grafik");
  EXPECT_STREQ(d.text, "Ausgabeauswahl");
  EXPECT_EQ(d.variantKey, 1001);
  EXPECT_EQ(d.localValue, 42);
  ASSERT_EQ(d.currentVariant, &d.variants[1]);
  EXPECT_STREQ(d.localFileName, "LOKAL.PSL");
  ASSERT_EQ(d.classes.size(), 2u);
  EXPECT_STREQ(d.classes[0].name, "Stäbe");
  EXPECT_STREQ(d.classes[1].text, "Gruppen von Stäben");

  // Local elements first; negative marks take the class's default mark, or
  // 1 for an element of class key 0 (no class).
  EXPECT_EQ(elementNames(d), (std::vector<std::string>{"Stab 11", "Stab 12", "Stab 5", "Stab 7", "Gruppe 9",
                                                       "ohne Klasse", "alle anderen Stäbe"}));
  const std::vector<int32_t> marks{3, 1, 3, 0, 0, 1, 1};
  const std::vector<const ElementClass*> classes{&d.classes[0], &d.classes[0], &d.classes[0], &d.classes[0],
                                                 &d.classes[1], nullptr,       &d.classes[0]};
  for (size_t i = 0; i < d.elements.size(); ++i) {
    EXPECT_EQ(d.elements[i]->mark, marks[i]) << i;
    EXPECT_EQ(d.elements[i]->elementClass, classes[i]) << i;
  }
  EXPECT_EQ(d.elements[4]->value, 1100);
  EXPECT_EQ(d.elements[4]->id, 9);
  EXPECT_EQ(d.elements[4]->number, 3);

  // The variant's names replace the defaults.
  EXPECT_STREQ(listChoiceName(), "S000.PSL");
  EXPECT_STREQ(graphicChoiceDefaultName(), "Y0000017.PSL");
}

TEST_F(SelectionDirs, WithoutLocalFileTheVariantWithKeyZeroIsTakenAndNothingMerged) {
  fs::remove(data / "LOKAL.PSL");
  ASSERT_TRUE(loadPrintSelectionDefs());
  const SelectionDefinition& d = *selectionDefinition();
  EXPECT_STREQ(d.name, "Standard");
  EXPECT_EQ(d.variantKey, 0);
  EXPECT_EQ(d.elements.size(), 5u);
  // Only the data directory's item and the definition's own two items.
  EXPECT_EQ(graphicSelection()->items.size(), 3u);
}

TEST_F(SelectionDirs, ListSelectionHoldsEntriesGroupsRenamesAndItemsInOrder) {
  ASSERT_TRUE(loadPrintSelectionDefs());
  const PrintSelection& list = *listSelection();
  const SelectionDefinition& d = *selectionDefinition();
  EXPECT_EQ(list.kind, 0);
  EXPECT_EQ(list.definition.get(), &d);
  EXPECT_STREQ(list.text, "Drucklisten der Wand");
  ASSERT_EQ(list.entries.size(), 3u);

  const SelectionEntry& e2 = *list.entries[0];
  EXPECT_STREQ(e2.text, "Bemessung der Stäbe");
  ASSERT_EQ(e2.outputs.size(), 3u);
  EXPECT_STREQ(e2.outputs[0].shortText, "Tabelle");
  EXPECT_EQ(e2.outputs[0].mask, 0xffff);  // 0 in the file
  EXPECT_EQ(e2.outputs[0].elementClass, &d.classes[0]);
  EXPECT_EQ(e2.outputs[1].mask, 0x10003);
  EXPECT_EQ(e2.outputs[1].variantValues[0], 5);
  EXPECT_EQ(e2.outputs[1].variantValues[1], 6);
  EXPECT_EQ(e2.outputs[1].elementClass, &d.classes[1]);
  EXPECT_EQ(e2.outputs[2].mask, 0x1000001);
  // The group "30 20" names 11 (code 30), 10 (code 1) and 99 (none): only
  // output 11 stays.
  ASSERT_EQ(e2.groups.size(), 1u);
  EXPECT_EQ(e2.groups[0].code, 30);
  EXPECT_EQ(e2.groups[0].id, 20);
  EXPECT_EQ(e2.groups[0].list, (std::vector<const OutputEntry*>{&e2.outputs[1]}));
  // Entry 3's group names no output: it is marked empty.
  const SelectionEntry& e3 = *list.entries[1];
  EXPECT_EQ(e3.outputs[0].elementClass, nullptr);
  ASSERT_EQ(e3.groups.size(), 1u);
  EXPECT_EQ(e3.groups[0].code, -1);
  EXPECT_EQ(e3.groups[0].id, -1);
  EXPECT_TRUE(e3.groups[0].list.empty());
  EXPECT_TRUE(list.entries[2]->outputs.empty());

  ASSERT_EQ(list.renames.size(), 1u);
  const SelectionRename& r = list.renames[0];
  EXPECT_EQ(std::vector<int32_t>({r.oldKey, r.oldId, r.newKey, r.newId, r.pathLength, r.path[0], r.path[1]}),
            (std::vector<int32_t>{2, 10, 3, 11, 2, 5, 6}));

  // Entry 3 (numbered 1002) has its own item from its head; the data
  // directory's item comes before the definition's own. Sequences -999: LF 7
  // follows the items of entry 2 read so far (2 and the group's 4), LF 1
  // follows 5; the item without an entry gets 1. Ids -999 take the sequence;
  // group ids get the group flag; negative level values become 0 (group) and
  // 1 (leaf).
  const std::vector<ItemView> expected{
      {"Alle Nachweise", 3, -1, 3 | E, 2, ""},
      {"Lastfall 3 des Objekts", 2, 2, 2, 1, ""},
      {"Lastfallgruppe", 2, 4, 4 | G, 0, ""},
      {"LF 7", 2, 5, 5, 0, "Lastfallgruppe"},
      {"LF 1", 2, 6, 6, 1, ""},
      {"ohne Eintrag", -1, 1, 5, 2, ""},
  };
  EXPECT_EQ(itemsOf(list), expected);
  EXPECT_EQ(list.items[3]->mask, 3);
  EXPECT_EQ(list.items[3]->chosenValue, 9);
  EXPECT_EQ(list.items[4]->mask, 0xffff);
  EXPECT_EQ(list.items[0]->printMark, -1);
  EXPECT_EQ(e2.itemCount, 4);
  EXPECT_EQ(e3.itemCount, 0);
  EXPECT_EQ(findSelectionEntry(&list, 3), &e3);
  EXPECT_EQ(findSelectionEntry(&list, 99), nullptr);
  EXPECT_EQ(findSelectionEntry(nullptr, 3), nullptr);
}

TEST_F(SelectionDirs, GraphicSelectionTakesMergedListItemsFirst) {
  ASSERT_TRUE(loadPrintSelectionDefs());
  const PrintSelection& graphic = *graphicSelection();
  EXPECT_EQ(graphic.kind, 1);
  // Variant 1001 merges the list items of entry 2 with a sequence above 0,
  // each under the graphic entries 10, 11 and 13 (12 does not exist), at top
  // level; then the data directory's item (entry 15: sequence 1), then the
  // definition's two leaves of entry 14 (1 and 2).
  std::vector<ItemView> expected;
  for (const auto& [name, sequence, id, level] : std::vector<std::tuple<std::string, int32_t, int32_t, int32_t>>{
           {"Lastfall 3 des Objekts", 2, 2, 1}, {"Lastfallgruppe", 4, 4 | G, 0}, {"LF 7", 5, 5, 0}, {"LF 1", 6, 6, 1}})
    for (int32_t key : {10, 11, 13}) expected.push_back({name, key, sequence, id, level, ""});
  expected.push_back({"Bild des Objekts", 15, 1, 1, 1, ""});
  expected.push_back({"Bild 1", 14, 1, 1, 1, ""});
  expected.push_back({"Bild 2", 14, 2, 2, 1, ""});
  EXPECT_EQ(itemsOf(graphic), expected);
  // A copy is unread, with the full mask and no chosen value.
  EXPECT_EQ(graphic.items[6]->mask, 0xffff);
  EXPECT_EQ(graphic.items[6]->chosenValue, 0);
  EXPECT_EQ(graphic.items[6]->printMark, -1);
}

TEST_F(SelectionDirs, MergingDependsOnTheVariantKey) {
  struct Case {
    int32_t key;
    int32_t sourceEntry;  // 0: nothing merged
  };
  // The list item of entry 3 ("Alle Nachweise") has sequence -1, so a source
  // entry 3 gives only the item added below with sequence 7.
  for (const Case c : {Case{1, 2}, Case{1001, 2}, Case{2, 3}, Case{1002, 3}, Case{0, 0}, Case{3, 0}, Case{1003, 0}}) {
    SCOPED_TRACE(c.key);
    TearDown();
    SetUp();
    write(data / "LOKAL.PSL", std::to_string(c.key) + " 0\n0\n");
    replace(program / "OBJS0017.PSL", "2 1001 ", "2 " + std::to_string(c.key) + " ");
    write(data / "L000.PSL", "2 0\n3 -999 1 2 2 \xAE" "a\xAF 0 0\n4 -999 1 3 7 \xAE" "b\xAF 0 0\n");
    ASSERT_TRUE(loadPrintSelectionDefs());
    std::vector<std::string> merged;
    for (const auto& item : graphicSelection()->items)
      if (item->entry->key <= 13) merged.push_back(item->name);
    std::vector<std::string> expected;
    const std::vector<std::string> sources =
        c.sourceEntry == 2 ? std::vector<std::string>{"a", "Lastfallgruppe", "LF 7", "LF 1"}
        : c.sourceEntry == 3 ? std::vector<std::string>{"b"}
                             : std::vector<std::string>{};
    for (const auto& name : sources) expected.insert(expected.end(), 3, name);  // entries 10, 11, 13
    EXPECT_EQ(merged, expected);
  }
}

TEST_F(SelectionDirs, BindingGivesOneStatePerOutputWithTheChoicesOfItsClass) {
  ASSERT_TRUE(loadPrintSelectionDefs());
  bindPrintSelections();
  const SelectionDefinition& d = *selectionDefinition();
  const PrintSelection& list = *listSelection();
  const auto& e = d.elements;  // Stab 11, Stab 12, Stab 5, Stab 7, Gruppe 9, ohne Klasse, alle anderen

  const SelectionItem& lf7 = *list.items[3];
  ASSERT_EQ(lf7.outputs.size(), 3u);
  struct Expected {
    const OutputEntry* output;
    const SettingsKind* kind;
    std::vector<const SelectionElement*> elements;
  };
  const SelectionEntry& e2 = *list.entries[0];
  const std::vector<Expected> expected{
      {&e2.outputs[0], &tableSettingsKind(TableSet::A), {e[0].get(), e[1].get(), e[2].get(), e[3].get(), e[6].get()}},
      {&e2.outputs[1], &contourSettingsKind(), {e[4].get()}},
      {&e2.outputs[2], &noneSettingsKind(), {e[0].get(), e[1].get(), e[2].get(), e[3].get(), e[6].get()}},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    const ItemOutput& out = lf7.outputs[i];
    EXPECT_EQ(out.output, expected[i].output) << i;
    EXPECT_EQ(out.state, -1) << i;
    EXPECT_EQ(&out.settings.kind(), expected[i].kind) << i;
    std::vector<const SelectionElement*> chosen;
    for (const ElementChoice& c : out.choices) {
      chosen.push_back(c.element);
      EXPECT_EQ(c.selected, 1);
    }
    EXPECT_EQ(chosen, expected[i].elements) << i;
  }
  // Entry 3's output has no class: the elements without one; code 2 is table kind B.
  const SelectionItem& own = *list.items[0];
  ASSERT_EQ(own.outputs.size(), 1u);
  EXPECT_EQ(&own.outputs[0].settings.kind(), &tableSettingsKind(TableSet::B));
  ASSERT_EQ(own.outputs[0].choices.size(), 1u);
  EXPECT_EQ(own.outputs[0].choices[0].element, e[5].get());
  // An item without an entry is never bound; nor is an entry without outputs.
  EXPECT_TRUE(list.items[5]->outputs.empty());
  const PrintSelection& graphic = *graphicSelection();
  EXPECT_EQ(graphic.items[0]->outputs.size(), 1u);  // entry 10
  EXPECT_EQ(&graphic.items[0]->outputs[0].settings.kind(), &contourSettingsKind());
  EXPECT_TRUE(graphic.items[2]->outputs.empty());   // entry 13
}

TEST_F(SelectionDirs, CrlfLineEndsReadAsLfLineEnds) {
  ASSERT_TRUE(loadPrintSelectionDefs());
  const auto listItems = itemsOf(*listSelection());
  const auto graphicItems = itemsOf(*graphicSelection());
  const auto elements = elementNames(*selectionDefinition());
  const auto rename = listSelection()->renames[0];
  releasePrintSelections();
  for (const fs::path& dir : {program, data})
    for (const auto& file : fs::directory_iterator(dir)) {
      std::string bytes, crlf = read(file.path());
      for (char c : crlf) bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
      write(file.path(), bytes);
    }
  ASSERT_TRUE(loadPrintSelectionDefs());
  EXPECT_EQ(itemsOf(*listSelection()), listItems);
  EXPECT_EQ(itemsOf(*graphicSelection()), graphicItems);
  EXPECT_EQ(elementNames(*selectionDefinition()), elements);
  EXPECT_EQ(listSelection()->renames[0].path[1], rename.path[1]);
  EXPECT_EQ(listSelection()->entries[0]->outputs[1].variantValues[1], 6);
}

// Each case changes the fixture and states which records the load leaves.
TEST_F(SelectionDirs, FailuresLeaveThePointersOfTheStepsBefore) {
  struct Case {
    const char* what;
    void (*change)(SelectionDirs&);
    bool result, definition, list, graphic;
    size_t listItems;  // when the list selection exists
  };
  const Case cases[] = {
      {"no program path", [](SelectionDirs&) { ::unsetenv("QMU_CUROB_PROGRAMPATH"); }, false, false, false, false, 0},
      {"missing selection definition", [](SelectionDirs& t) { fs::remove(t.program / "OBJS0017.PSL"); }, false,
       false, false, false, 0},
      {"no variant with the key",
       [](SelectionDirs& t) { t.replace(t.data / "LOKAL.PSL", "1001 42", "55 42"); }, false, true, false, false, 0},
      {"missing list definition", [](SelectionDirs& t) { fs::remove(t.program / "L0000017.PSL"); }, false, true,
       false, false, 0},
      {"missing graphic definition", [](SelectionDirs& t) { fs::remove(t.program / "X0000017.PSL"); }, true, true,
       true, false, 6},
      // LF 1's name lacks its opening byte: the items before it stay.
      {"failing list item block", [](SelectionDirs& t) { t.replace(t.program / "L0000017.PSL", "\xAELF 1", "LF 1"); },
       true, true, true, false, 4},
      {"field not starting with 0xAE",
       [](SelectionDirs& t) { t.replace(t.program / "OBJS0017.PSL", "\xAEStandard", "!Standard"); }, false, false,
       false, false, 0},
      {"field ending at end of file",
       [](SelectionDirs& t) { t.write(t.program / "X0000017.PSL", "\xAEGrafik\xAF \xAEGrafische"); }, true, true,
       true, false, 6},
      {"list head field ending at end of file",
       [](SelectionDirs& t) { t.write(t.program / "L0000017.PSL", "\xAEListen"); }, false, true, false, false, 0},
      // Cut to 200 characters the name ends in blanks, which go: the file
      // is found. Cut to its width first it would keep a blank.
      {"over-long file name field",
       [](SelectionDirs& t) {
         t.replace(t.program / "OBJS0017.PSL", "\xAEVariante mit Grafik\xAF \xAEL0000017.PSL\xAF",
                   "\xAEVariante mit Grafik\xAF \xAEL0000017.PSL" + std::string(190, ' ') + "junk\xAF");
       },
       true, true, true, true, 6},
      // A kind of output that no output has loses what it names: the
      // definition is damaged, not read in part.
      {"output of an unknown code",
       [](SelectionDirs& t) { t.replace(t.program / "L0000017.PSL", "1 10 1 1 \xAETabelle", "123456789 10 1 1 \xAETabelle"); },
       false, true, false, false, 0},
      // A class key that names no class of the definition (0 stands for
      // none) is damage as an unknown code is: it would drop the output
      // from its class, or the element from every output's choices.
      {"output of an unknown class",
       [](SelectionDirs& t) { t.replace(t.program / "L0000017.PSL", "1 10 1 1 \xAETabelle", "1 10 1 7 \xAETabelle"); },
       false, true, false, false, 0},
      {"graphic output of an unknown class",
       [](SelectionDirs& t) { t.replace(t.program / "X0000017.PSL", "30 1 1 2 \xAEKontur", "30 1 1 3 \xAEKontur"); },
       true, true, true, false, 6},
      {"element of an unknown class",
       [](SelectionDirs& t) { t.replace(t.program / "OBJS0017.PSL", "3 3 -5 0 4", "3 3 -5 98 4"); }, false, true,
       false, false, 0},
      {"group of outputs of an unknown code",
       [](SelectionDirs& t) { t.replace(t.program / "L0000017.PSL", "30 20 3 11 10 99", "31 20 3 11 10 99"); }, false,
       true, false, false, 0},
      {"rename path too long",
       [](SelectionDirs& t) { t.replace(t.program / "L0000017.PSL", "3 11 2 5 6", "3 11 11 1 2 3 4 5 6 7 8 9 10 11"); },
       false, true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.change(*this);
    EXPECT_EQ(loadPrintSelectionDefs(), c.result);
    EXPECT_EQ(selectionDefinition() != nullptr, c.definition);
    EXPECT_EQ(listSelection() != nullptr, c.list);
    EXPECT_EQ(graphicSelection() != nullptr, c.graphic);
    if (listSelection()) {
      EXPECT_EQ(listSelection()->items.size(), c.listItems);
    }
  }
}

TEST_F(SelectionDirs, OverLongTextIsCutTo200ThenToItsWidth) {
  // 150 characters, 60 blanks, "end": kept are the 150 and 50 blanks, which
  // are trimmed; the name field then keeps 99 characters.
  const std::string field = std::string(150, 'n') + std::string(60, ' ') + "end";
  replace(program / "L0000017.PSL", "\xAEListen\xAF", "\xAE" + field + "\xAF");
  replace(program / "L0000017.PSL", "\xAE" "Drucklisten der Wand\xAF", "\xAE" + field + "\xAF");
  ASSERT_TRUE(loadPrintSelectionDefs());
  EXPECT_EQ(std::string(listSelection()->name), std::string(99, 'n'));
  // The local file name (width 261) shows the 200 cut alone.
  replace(program / "OBJS0017.PSL", "\xAELOKAL.PSL\xAF", "\xAE" + std::string(150, 'f') + std::string(60, ' ') + "x\xAF");
  ASSERT_TRUE(loadPrintSelectionDefs());
  EXPECT_EQ(std::string(selectionDefinition()->localFileName), std::string(150, 'f'));
  EXPECT_EQ(selectionDefinition()->variantKey, 0);  // that local file is not there
}

}  // namespace
}  // namespace tabrino_test
