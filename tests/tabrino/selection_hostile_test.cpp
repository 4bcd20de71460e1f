// Selection files with hostile content are refused cleanly: counts beyond
// their bounds, deep nesting, file names with directory parts, unterminated
// fields and binary junk.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "support/scratch_file.h"
#include "tabrino/selection_reader.h"

namespace tabrino {
namespace {

// Writes short texts to scratch files, runs the selection readers on them and checks what comes
// back. Readers that build a whole record give null for a refused file. The two that add to an
// existing record return false instead: the item reader keeps the items taken before the failure,
// the element reader leaves its definition as it was. Tables pair each text with its expected
// result, and seeded junk then tests that the pointers within a selection still hold. Most texts
// begin with this head, two fields between 0xAE and 0xAF, so that a refusal comes from what
// follows it.
const std::string head = "\xAEn\xAF \xAEt\xAF ";

// The scratch file is local and gone on return, so the selection must not depend on it. The
// definition passed in is new and has no classes, so outputs in these texts use class key 0.
std::unique_ptr<PrintSelection> selectionOf(const std::string& text) {
  zktest::Scratch_File f(text);
  return readSelectionList(f.fp, std::make_shared<SelectionDefinition>(), 0);
}

TEST(HostileSelection, DefinitionFileCountsAndFields) {
  struct Case {
    const char* what;
    std::string text;
    bool read;
    size_t entries;
  };
  // A hex escape takes in every hex digit after it, so "\xAE" "e" is split: unsplit, the e would
  // join the escape. Before n or t no split is needed. In "1 1 2 0 1001 0" the first 1 counts
  // entries, 2 is the entry's key, 1001 its output count and the last 0 its group count.
  const Case cases[] = {
      {"entry count above the bound", head + "10001", false, 0},
      {"entry count beyond 32 bits", head + "99999999999999", false, 0},
      {"entry count huge, no heads", head + "2000000000", false, 0},
      {"negative counts mean none", head + "-5 -1", true, 0},
      {"output count above the bound", head + "1 1 2 0 1001 0 \xAE" "e\xAF \xAEt\xAF 0", false, 0},
      {"group count above the bound", head + "1 1 2 0 0 1001 \xAE" "e\xAF \xAEt\xAF 0", false, 0},
      {"negative output and group counts", head + "1 1 2 0 -4 -4 \xAE" "e\xAF \xAEt\xAF -1", true, 1},
      {"group members above the bound", head + "1 1 2 0 0 1 \xAE" "e\xAF \xAEt\xAF 1 2 1001", false, 0},
      {"group members beyond the file", head + "1 1 2 0 0 1 \xAE" "e\xAF \xAEt\xAF 1 2 1000 1", false, 0},
      {"rename count above the bound", head + "0 10001", false, 0},
      {"negative rename path", head + "0 1\n1 2 3 4 5 -3\n", true, 0},
      {"rename path of 11", head + "0 1\n1 2 3 4 5 11 1 2 3 4 5 6 7 8 9 10 11\n", false, 0},
      {"unterminated entry text", head + "1 1 2 0 0 0 \xAE" "e\xAF \xAEt", false, 0},
      {"letters for a number", head + "1 x", false, 0},
      {"output head beyond the file", head + "1 1 2 0 1000 0 \xAE" "e\xAF \xAEt\xAF", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto selection = selectionOf(c.text);
    EXPECT_EQ(selection != nullptr, c.read);
    if (selection) {
      // A read that succeeds can still hold no entries, as with "-5 -1", so the count is checked
      // apart from the pointer.
      EXPECT_EQ(selection->entries.size(), c.entries);
    }
  }
}

// Item blocks of `depth` groups, each inside the one before.
std::string nested(int depth) {
  std::string text;
  // "0 1" announces no leaves and one group, and the next block belongs to that group. The final
  // "0 0" closes the innermost one: nested(2) gives "0 1", a group, "0 1", a group, "0 0".
  for (int i = 0; i < depth; ++i) text += "0 1\n1 -999 0 2 1 \xAEg\xAF 0 0\n";
  return text + "0 0\n";
}

TEST(HostileSelection, ItemBlocks) {
  struct Case {
    const char* what;
    std::string text;
    bool read;
    size_t items;  // kept in the selection either way
  };
  // A group is stored before its inner block is read, so it stays when that block is refused. This
  // is why one level too many leaves itemNestingMax + 1 items, and 5000 levels leave no more than
  // that.
  const Case cases[] = {
      {"leaf count above the bound", "100001 0", false, 0},
      {"group count above the bound", "0 100001", false, 0},
      {"group count beyond 32 bits", "0 99999999999", false, 0},
      {"negative counts mean none", "-5 -5", true, 0},
      {"counts beyond the file", "100000 100000", false, 0},
      {"nested counts beyond the selection's bound", "0 1\n1 1 0 2 1 \xAEg\xAF 0 0\n100000 100000", false, 1},
      {"nesting at the bound", nested(itemNestingMax), true, size_t(itemNestingMax)},
      {"nesting beyond the bound", nested(itemNestingMax + 1), false, size_t(itemNestingMax + 1)},
      {"nesting far beyond the bound", nested(5000), false, size_t(itemNestingMax + 1)},
      {"unterminated name", "2 0\n1 1 1 2 1 \xAEok\xAF 0 0\n1 2 1 2 2 \xAEopen", false, 1},
      {"name without its opening byte", "1 0\n1 1 1 2 1 bad\xAF 0 0\n", false, 0},
      // Nine digits in the item's number or sequence, after a sound item.
      {"a nine-digit item number", "2 0\n1 1 1 2 1 \xAEok\xAF 0 0\n100000002 2 1 2 2 \xAE" "b\xAF 0 0\n", false, 1},
      {"a nine-digit sequence", "2 0\n1 1 1 2 1 \xAEok\xAF 0 0\n2 2 1 2 -100000002 \xAE" "b\xAF 0 0\n", false, 1},
      {"a sequence at the end of the numbers, counted on",
       "2 0\n1 1 1 2 2147483647 \xAEok\xAF 0 0\n2 -999 1 2 -999 \xAE" "b\xAF 0 0\n", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new selection for each case, as a refused block can leave items behind. Its one entry has
    // key 2, the fourth number of the item lines.
    auto selection = selectionOf(head + "1 1 2 0 0 0 \xAE" "e\xAF \xAEt\xAF 0");
    ASSERT_NE(selection, nullptr);
    zktest::Scratch_File f(c.text);
    EXPECT_EQ(readSelectionObjectsOnly(f.fp, *selection), c.read);
    EXPECT_EQ(selection->items.size(), c.items);
  }
}

TEST(HostileSelection, SelectionDefinitionRefusesDirectoryPartsAndHugeCounts) {
  // The empty places 4 and 7 are the variant's two texts; the other eight are file names.
  const std::string files[] = {"L.PSL", "S.PSL", "X.PSL", "Y.PSL", "", "L0.PSL", "S0.PSL", "", "X0.PSL", "Y0.PSL"};
  // The selection definition with one variant whose file name `bad` (if
  // given) replaces file `index` (index 10: the local file name).
  const auto objs = [&](int index, const std::string& bad) {
    // One class with three numbers and two fields, then one variant with two numbers and its name.
    // The ten fields and the local file name follow.
    std::string text = "\xAEn\xAF \xAEt\xAF 1 1 1 0 \xAE" "c\xAF \xAE" "c\xAF 1 1 0 \xAEv\xAF";
    for (int i = 0; i < 10; ++i) text += " \xAE" + (i == index ? bad : files[i]) + "\xAF";
    return text + " \xAE" + (index == 10 ? bad : std::string("LOKAL.PSL")) + "\xAF";
  };
  {
    // Index -1 matches no place, so this is the unchanged text. It must be read, or the refusals
    // below would prove nothing about the names.
    zktest::Scratch_File f(objs(-1, ""));
    EXPECT_NE(readObjectSelectionDef(f.fp), nullptr);
  }
  for (int index : {0, 1, 2, 3, 5, 6, 8, 9, 10})
    for (const char* bad : {"..\\L.PSL", "/etc/L", "C:L.PSL", "a\\b", ".."}) {
      SCOPED_TRACE(std::to_string(index) + " " + bad);
      zktest::Scratch_File f(objs(index, bad));
      EXPECT_EQ(readObjectSelectionDef(f.fp), nullptr);
    }
  // The two texts of a variant are no file names.
  for (int index : {4, 7}) {
    // This text has a slash and a colon, which the loop above shows refused in a file name.
    zktest::Scratch_File f(objs(index, "Listen/Grafik: ..."));
    EXPECT_NE(readObjectSelectionDef(f.fp), nullptr);
  }
  // The first number after the head counts classes, the second variants. 4294967296 is 2 to the
  // power 32 and would become 0 if cut to 32 bits. The last two texts end inside a field.
  for (const std::string& text : {std::string("\xAEn\xAF \xAEt\xAF 1001"), std::string("\xAEn\xAF \xAEt\xAF 0 1001"),
                                  std::string("\xAEn\xAF \xAEt\xAF 0 4294967296"), std::string("\xAEn\xAF \xAEt\xAF 0 0 \xAE"),
                                  std::string("\xAEn\xAF \xAEt")}) {
    zktest::Scratch_File f(text);
    EXPECT_EQ(readObjectSelectionDef(f.fp), nullptr) << text;
  }
}

TEST(HostileSelection, ElementBlockIsTakenWholeOrNotAtAll) {
  SelectionDefinition definition;
  // One element is there beforehand, so a size of 1 afterwards shows that nothing was added and
  // nothing lost. In the texts with two records the first is well formed, and it must not stay
  // when the second fails.
  definition.elements.push_back(std::make_unique<SelectionElement>());
  // The last: an element id (the second number) no object has, nine digits.
  for (const char* text : {"100001", "2000000000 1 1", "2\n1 1 1 1 1 \xAE" "a\xAF\n2 2 2 2 2 \xAE" "b", "1\n1 1 1 x",
                           "2\n1 1 1 1 1 \xAE" "a\xAF\n2 100000002 2 2 2 \xAE" "b\xAF\n"}) {
    zktest::Scratch_File f(text);
    EXPECT_FALSE(readDefinitionEntries(f.fp, definition)) << text;
    EXPECT_EQ(definition.elements.size(), 1u) << text;
  }
  // A negative count means no elements and is a success, unlike the texts above.
  zktest::Scratch_File f("-1");
  EXPECT_TRUE(readDefinitionEntries(f.fp, definition));
  EXPECT_EQ(definition.elements.size(), 1u);
}

// Every record a reader hands back points only into what it owns.
void expectConsistent(const PrintSelection& s) {
  for (const auto& item : s.items) {
    if (item->entry) {
      // Looks the entry up by key, so an item whose entry the selection does not hold fails here.
      EXPECT_EQ(findSelectionEntry(&s, item->entry->key) != nullptr, true);
    }
    if (item->parent) {
      EXPECT_NE(item->parent->id & GROUP_ITEM_FLAG, 0);
    }
  }
  for (const auto& entry : s.entries)
    for (const auto& group : entry->groups)
      for (const OutputEntry* o : group.list) {
        // Groups point into the entry's own outputs vector. If that vector grew after the groups
        // were filled, these pointers would fall outside it.
        EXPECT_GE(o, entry->outputs.data());
        EXPECT_LT(o, entry->outputs.data() + entry->outputs.size());
      }
}

TEST(HostileSelection, BinaryJunkAfterValidHeads) {
  // The fixed seed gives the same junk on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  // The zero byte is added by count, because a string built from a literal would end at it.
  const std::string alphabet = std::string("0123456789 -x\n\r\xAE\xAF") + std::string(1, '\0') + "\x81\xFF";
  for (int run = 0; run < 300; ++run) {
    std::string junk;
    // Lengths run from 0 to 399, so an empty file can occur too.
    const int length = int(random() % 400);
    for (int i = 0; i < length; ++i)
      junk += run % 2 ? char(random() % 256) : alphabet[random() % alphabet.size()];
    {
      zktest::Scratch_File f(junk);
      const auto definition = readObjectSelectionDef(f.fp);
      if (definition) {
        EXPECT_LE(definition->classes.size(), size_t(classCountMax));
      }
    }
    {
      zktest::Scratch_File f("\xAEn\xAF \xAEt\xAF " + junk);
      const auto definition = readObjectSelectionDef(f.fp);
      if (definition) {
        EXPECT_LE(definition->variants.size(), size_t(variantCountMax));
      }
    }
    auto selection = selectionOf(head + junk);
    if (selection) expectConsistent(*selection);
    // A well-formed selection with two outputs and a group naming outputs 2 and 1, so the group
    // check has pointers to follow whatever the junk does.
    selection = selectionOf(head + "1 2 2 0 2 1 \xAE" "e\xAF \xAEt\xAF 1 1 1 0 \xAEo\xAF \xAEo\xAF\n2 2 1 0 \xAEo\xAF \xAEo\xAF\n1 9 2 2 1\n0");
    ASSERT_NE(selection, nullptr);
    zktest::Scratch_File f(junk);
    // Junk may be refused or partly taken; either way the selection stays whole.
    (void)readSelectionObjectsOnly(f.fp, *selection);
    // The result of the read is ignored, as either is allowed, but items taken before a refusal
    // must still point to entries and groups of this selection.
    expectConsistent(*selection);
  }
}

}  // namespace
}  // namespace tabrino
