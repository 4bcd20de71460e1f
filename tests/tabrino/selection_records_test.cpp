// The records' constructors and reservations, and the bound of binding.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tabrino/print_selection.h"
#include "tabrino/selection_binding.h"
#include "tests/tabrino/selection_fixture.h"

namespace tabrino_test {
namespace {

using namespace tabrino;

TEST(SelectionRecords, NewItemAndEntryStartEmpty) {
  const auto item = newSelectionItem();
  EXPECT_EQ(item->entry, nullptr);
  EXPECT_EQ(item->parent, nullptr);
  EXPECT_TRUE(item->outputs.empty());
  EXPECT_EQ(item->printMark, -1);
  EXPECT_EQ(item->mask, 0xffff);
  EXPECT_EQ(item->name[0], 0);
  EXPECT_EQ(item->sequence | item->id | item->number | item->levelValue | item->chosenValue, 0);

  const auto entry = newSelectionGroup();
  EXPECT_EQ(entry->name[0] | entry->text[0], 0);
  EXPECT_EQ(entry->number | entry->key | entry->defaultMark | entry->itemCount, 0);
  EXPECT_TRUE(entry->outputs.empty());
  EXPECT_TRUE(entry->groups.empty());
}

TEST(SelectionRecords, ReserveSelectionKeysLeavesFiftySpareAndHoldsTheBound) {
  PrintSelection selection;
  for (int i = 0; i < 3; ++i) selection.items.push_back(newSelectionItem());
  ASSERT_TRUE(reserveSelectionKeys(selection, 10));
  EXPECT_GE(selection.items.capacity(), 3u + 10u + 50u);
  // Room enough already: no growth.
  const size_t capacity = selection.items.capacity();
  EXPECT_TRUE(reserveSelectionKeys(selection, 20));
  EXPECT_EQ(selection.items.capacity(), capacity);
  // Up to the bound of a selection, and not beyond.
  EXPECT_TRUE(reserveSelectionKeys(selection, size_t(selectionItemMax) - 3));
  EXPECT_FALSE(reserveSelectionKeys(selection, size_t(selectionItemMax) - 2));
  EXPECT_FALSE(reserveSelectionKeys(selection, SIZE_MAX));
  EXPECT_EQ(selection.items.size(), 3u);
}

// A selection of `items` items of one entry with `outputs` outputs, and a
// definition with `elements` elements of class 1.
struct BindingCase {
  const char* what;
  size_t items, outputs, elements;
  bool classOne;  // the outputs choose from class 1, else from a class without elements
  bool bound;
};

TEST(SelectionRecords, BindingHoldsItsOutputsAndChoicesToTheirBounds) {
  const BindingCase cases[] = {
      {"small", 3, 2, 4, true, true},
      {"choices above the bound", 81, 1, 100000, true, false},   // 8 100 000 choices
      {"outputs above the bound", 1001, 1000, 0, false, false},  // 1 001 000 states
  };
  for (const BindingCase& c : cases) {
    SCOPED_TRACE(c.what);
    SelectionDefinition definition;
    definition.classes.resize(2);
    definition.classes[0].key = 1;
    definition.classes[1].key = 2;
    for (size_t i = 0; i < c.elements; ++i) {
      definition.elements.push_back(std::make_unique<SelectionElement>());
      definition.elements.back()->elementClass = &definition.classes[0];
    }
    PrintSelection selection;
    selection.entries.push_back(newSelectionGroup());
    SelectionEntry& entry = *selection.entries[0];
    entry.outputs.resize(c.outputs);
    for (OutputEntry& output : entry.outputs) output.elementClass = &definition.classes[c.classOne ? 0 : 1];
    for (size_t i = 0; i < c.items; ++i) {
      selection.items.push_back(newSelectionItem());
      selection.items.back()->entry = &entry;
    }
    EXPECT_EQ(bindSelectionToDefinition(definition, selection), c.bound);
    for (const auto& item : selection.items) {
      EXPECT_EQ(item->outputs.size(), c.bound ? c.outputs : 0u);
      if (c.bound) {
        EXPECT_EQ(item->outputs[0].choices.size(), c.classOne ? c.elements : 0u);
      }
    }
  }
}

// A data directory within the bounds of every count: 100 000 elements of the
// local definition file, of class 1, and 100 items of entry 2 with its two
// outputs of class 1 would make 20 000 000 choices. The list selection is
// then released as one that cannot be read.
TEST_F(SelectionDirs, BindingRefusesAHostileDataDirectory) {
  std::string local = "1001 42\n100000\n";
  for (int i = 0; i < 100000; ++i)
    local += "1 " + std::to_string(i + 100) +
             " 1 1 1 \xAE"
             "E\xAF\n";
  write(data / "LOKAL.PSL", local);
  std::string items = "100 0\n";
  for (int i = 0; i < 100; ++i) items += "1 -999 1 2 -999 \xAEL\xAF 0 0\n";
  write(data / "L000.PSL", items);

  ASSERT_TRUE(loadPrintSelectionDefs());
  ASSERT_EQ(selectionDefinition()->elements.size(), 100005u);
  ASSERT_NE(listSelection(), nullptr);
  bindPrintSelections();
  EXPECT_EQ(listSelection(), nullptr);
  EXPECT_NE(selectionDefinition(), nullptr);
}

}  // namespace
}  // namespace tabrino_test
