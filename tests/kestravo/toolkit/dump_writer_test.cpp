// Dumps of a nested object tree through the stream writer and through the
// file-handle variant, pinned by golden files.
#include <gtest/gtest.h>

#include <sstream>

#include "kestravo/toolkit/dump_writer.h"
#include "support/golden.h"

using namespace toolkit;

namespace {

// Fixed addresses keep the golden text the same in each run. They point at nothing usable, so the
// writer may print them but must not read through them.
const void* at(uintptr_t address) { return reinterpret_cast<const void*>(address); }

// Regenerate with ZK_GOLDEN_DUMP=<dir> build/kestravo/toolkit/test_kestravo_toolkit --gtest_filter='Dump*'
TEST(DumpWriter, NestedTreeWithUnknownNameAndOutdentAtLevelZero) {
  std::ostringstream out;
  DumpWriter dw(out);
  EXPECT_EQ(dw.verbosity, 2);
  dw.beginBlock("Wand", "Model", at(0x1000), 48);
  dw.indent();
  dw.newLine() << "hoehe = 3.5";
  dw.beginBlock(nullptr, "Layer", at(0x2000), 16);
  dw.indent();
  dw.newLine() << "name = Fundament";
  // A block without content needs no indent/outdent pair; around nested content the outdent comes
  // before endBlock, so that the end of the block lines up with its start.
  dw.beginBlock("leer", nullptr, at(0x3000), 0);
  dw.endBlock();
  dw.outdent();
  dw.endBlock();
  dw.outdent();
  dw.endBlock();
  // The third outdent against two indents. The level is unsigned, so going below 0 would wrap to a
  // huge indentation; the block that follows shows in the golden file that it stays at 0.
  dw.outdent();
  EXPECT_EQ(dw.level(), 0u);
  dw.beginBlock(nullptr, "Ende", at(0x4000), 1);
  dw.endBlock();
  EXPECT_GOLDEN_IN("toolkit", "dump_tree.txt", out.str());
}

TEST(DumpWriter, FileHandleVariant) {
  EXPECT_EQ(dumpFile(), stderr);
  EXPECT_EQ(dumpVerbosity(), 2);
  setDumpVerbosity(0);
  EXPECT_EQ(dumpVerbosity(), 0);
  // The verbosity is shared by the whole process, so the default is put back for the tests that
  // follow.
  setDumpVerbosity(2);
  const std::string text = zktest::capture([](FILE* f) {
    EXPECT_EQ(setDumpFile(f), stderr);
    std::fputs("Kopf", dumpFile());
    dumpIndent();
    dumpNewLine();
    std::fputs("a", f);
    dumpIndent();
    dumpNewLine();
    std::fputs("b", f);
    EXPECT_EQ(dumpOutdent(), 1);
    dumpNewLine();
    std::fputs("c", f);
    EXPECT_EQ(dumpOutdent(), 0);
    EXPECT_EQ(dumpOutdent(), 0);
    dumpNewLine();
    std::fputs("d", f);
    // Null selects stderr again, as the check after the capture confirms.
    setDumpFile(nullptr);
  });
  EXPECT_EQ(dumpFile(), stderr);
  EXPECT_GOLDEN_IN("toolkit", "dump_file.txt", text);
}

}  // namespace
