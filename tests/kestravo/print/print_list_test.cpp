#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/print/print_file.h"
#include "kestravo/print/print_list.h"
#include "kestravo/print/print_list_nodes.h"
#include "kestravo/print/print_shell.h"
#include "kestravo/state/viewer_state.h"
#include "prlt_fixture.h"
#include "support/headless_screen.h"
#include "platform/desktop/keyfile.h"

namespace kestravo {
namespace {

using namespace prlt_test;

const char* const defaultText = "ausgew\x84hlte Grafiken/Tabellen";

TEST_F(PrintList, FreshFileHoldsTheHeaderRecordAndTheDefaultHeading) {
  ASSERT_GE(openPrintListFile(false, true), 0);
  EXPECT_EQ(printSelectionChanged(), 1);
  const size_t n = std::strlen(defaultText);
  Bytes heading = words({1, uint32_t(n)});
  put(heading, text(defaultText, n + 1));
  Bytes element = framed(elementHeader(1, PRINT_HEADING, defaultText, 104));
  put(element, framed(heading));
  element = sealed(element);
  const auto r = records();
  ASSERT_EQ(r.size(), 2u);
  // A file this program makes says in its header that its elements are
  // sealed (format word 2).
  EXPECT_EQ(r[0], std::make_tuple(PRLT_KEY_HEADER, std::string("QTV_PrintList_Header"), framed(words({2, 1, 1}))));
  EXPECT_EQ(r[1], std::make_tuple(PRLT_KEY_ELEMENT, std::string("00000001 00000001"), element));
  EXPECT_EQ(heading.size(), n + 9);
  // Open-only does not make a file.
  std::remove(path_.c_str());
  EXPECT_LT(openPrintListFile(true, true), 0);
  EXPECT_EQ(countPrintListKeys(), 0);
  EXPECT_NE(access(path_.c_str(), F_OK), 0);
}

TEST_F(PrintList, HeaderRecordAndElementHeaderLengths) {
  // The header record of 0 to 12 bytes; the missing counters keep {1, 0, 0}.
  const struct {
    Bytes block;
    bool ok;
    PrintListHeader want;
  } headers[] = {
      {framed({}), true, {1, 0, 0}},
      {framed(words({1, 5})), true, {1, 5, 0}},
      {framed(words({1, 5, 2})), true, {1, 5, 2}},
      {framed(words({1, 5, 2, 9})), false, {}},
      {framed(words({1, 5, 2}), 11), false, {}},  // the trailer does not follow
  };
  for (const auto& c : headers) {
    writeRecords({{PRLT_KEY_HEADER, "QTV_PrintList_Header", c.block}});
    const int h = openPrintListFile(true, false);
    EXPECT_EQ(h >= 0, c.ok);
    if (c.ok) {
      EXPECT_EQ(printListCounters().lastSerial, c.want.lastSerial);
      EXPECT_EQ(printListCounters().count, c.want.count);
    }
  }
  // Element headers of fewer than 88 bytes read as zeros (format 1).
  const struct {
    Bytes block;
    bool ok;
    uint32_t kind;
  } elements[] = {
      {framed({}), true, 0},
      {framed(words({1, 3, 1})), true, 0},
      {framed(words({1, 3, 1, 2})), true, 2},
      {framed(elementHeader(3, 2, "Tab", 0)), true, 2},
      {framed([] { Bytes b = elementHeader(3, 2, "Tab", 0); b.push_back(0); return b; }()), false, 0},
  };
  for (const auto& c : elements) {
    writeRecords({{PRLT_KEY_ELEMENT, "00000001 00000003", c.block}});
    const int h = QMUKeyFileOpen(path_.c_str());
    QMU_KEYDATA cur;
    ASSERT_EQ(QMUKeyFileSearch(h, PRLT_KEY_ELEMENT, "00000001 00000003", &cur), 0);
    PrintListElementHeader header;
    header.kind = 99;
    EXPECT_EQ(readElementHeader(&cur, &header), c.ok);
    if (c.ok) {
      EXPECT_EQ(header.format, 1u);
      EXPECT_EQ(header.kind, c.kind);
    }
    QMUKeyFileClose(h);
  }
}

TEST_F(PrintList, StoringKeepsKeyOrderAndCounters) {
  ASSERT_GE(openPrintListFile(false, false), 0);
  // Eleven new tables at positions 2 .. 12 after the default-free start.
  for (uint32_t i = 1; i <= 11; ++i) {
    PrintListEntry e;
    e.flags = PRINT_NEW | PRINT_NOT_PRINTED;
    e.kind = PRINT_TABLE;
    std::snprintf(e.name, sizeof e.name, "T%u", i);
    ASSERT_TRUE(storePrintListEntry(&e, i));
    EXPECT_EQ(e.serial, 0u);  // the entry keeps its old serial
  }
  EXPECT_EQ(printListCounters().count, 11u);
  EXPECT_EQ(printListCounters().lastSerial, 11u);
  // Swap: element 9 (serial 9) to position 10, element 10 (serial 10) to 9.
  PrintListEntry e;
  QMU_KEYDATA c;
  std::vector<PrintListEntry> all;
  for (bool ok = firstPrintListEntry(&c, &e); ok; ok = nextPrintListEntry(&c, &e)) {
    PrintListEntry copy = e;
    copy.extra = ByteBuffer{};
    all.push_back(copy);
  }
  ASSERT_EQ(all.size(), 11u);
  EXPECT_EQ(all[0].flags, uint32_t(PRINT_NOT_PRINTED));
  printSelectionChanged() = 0;
  // Unchanged at its own place: only the extra block is written again.
  ASSERT_TRUE(storePrintListEntry(&all[0], all[0].position));
  EXPECT_EQ(printSelectionChanged(), 0);
  ASSERT_TRUE(storePrintListEntry(&all[8], 10));
  EXPECT_EQ(printSelectionChanged(), 1);
  ASSERT_TRUE(storePrintListEntry(&all[9], 9));
  // A new element at position 9 takes serial 12; the texts sort 00000009 <
  // 00000010, so position 10 serial 3 sorts after position 9 serial 11.
  std::vector<std::string> n = names();
  ASSERT_EQ(n.size(), 11u);
  EXPECT_EQ(n[8], "00000009 00000010 T10");
  EXPECT_EQ(n[9], "00000010 00000009 T9");
  EXPECT_EQ(n[10], "00000011 00000011 T11");
  // Delete and rename keep the counters' serial.
  all[0].flags |= PRINT_DELETE;
  ASSERT_TRUE(storePrintListEntry(&all[0], 0));
  EXPECT_EQ(printListCounters().count, 10u);
  all[0].flags = PRINT_NEW;
  std::strcpy(all[0].name, "Neu");
  ASSERT_TRUE(storePrintListEntry(&all[0], 12));
  EXPECT_EQ(printListCounters().lastSerial, 12u);
  EXPECT_EQ(names().back(), "00000012 00000012 Neu");
  // A rename that changes the name rewrites the header.
  PrintListEntry moved;
  ASSERT_TRUE(firstPrintListEntry(&c, &moved));
  std::strcpy(moved.name, "Erste");
  moved.flags = 0;
  ASSERT_TRUE(storePrintListEntry(&moved, moved.position));
  EXPECT_EQ(names().front(), "00000002 00000002 Erste");
  releasePrintListEntry(&e);
  releasePrintListEntry(&moved);
  // Counters written to the header record.
  EXPECT_EQ(std::get<2>(records()[0]), framed(words({2, 12, 11})));
}

TEST_F(PrintList, HeadingBlocks) {
  ByteBuffer b;
  const PrintHeading h{1, 20, "Wand"};
  ASSERT_TRUE(buildHeadingBlock(&b, &h));
  ASSERT_EQ(b.size, 29u);  // capacity 20 + 9
  PrintHeading back;
  ASSERT_TRUE(parseHeadingBlock(&back, &b));
  EXPECT_EQ(back.option, 1u);
  EXPECT_EQ(back.capacity, 20u);
  EXPECT_STREQ(back.text, "Wand");
  const PrintHeading empty{0, 0, nullptr};
  ASSERT_TRUE(buildHeadingBlock(&b, &empty));
  EXPECT_EQ(b.size, 9u);
  ASSERT_TRUE(parseHeadingBlock(&back, &b));
  EXPECT_STREQ(back.text, "");
  b.size = 8;
  EXPECT_FALSE(parseHeadingBlock(&back, &b));
  // A text without its NUL inside the block is refused.
  std::memset(b.data, 'x', 9);
  b.size = 9;
  EXPECT_FALSE(parseHeadingBlock(&back, &b));
  EXPECT_TRUE(parseHeadingBlock(&back, nullptr));
  EXPECT_STREQ(back.text, "");
  ASSERT_TRUE(buildHeadingBlock(&b, nullptr));
  EXPECT_EQ(b.size, 0u);
  EXPECT_FALSE(buildHeadingBlock(nullptr, &h));
  freeByteBuffer(&b);
  EXPECT_EQ(b.data, nullptr);
  EXPECT_EQ(b.capacity, 0u);
}

TEST_F(PrintList, DamagedElementsAreDeletedOnlyWhenTheUserAgrees) {
  Bytes sound = framed(elementHeader(1, PRINT_HEADING, "A", 104));
  put(sound, framed(words({1, 0, 0})));
  Bytes wrongSerial = framed(elementHeader(5, PRINT_TABLE, "B", 0));
  Bytes hostile = framed(elementHeader(3, PRINT_TABLE, "C", 104));
  put(hostile, framed(Bytes(16, 0), 0x7FFFFFF0));  // a length far beyond the record
  Bytes third = framed(elementHeader(4, PRINT_TABLE, "D", 0));
  writeRecords({{PRLT_KEY_HEADER, "QTV_PrintList_Header", framed(words({1, 4, 4}))},
                {PRLT_KEY_ELEMENT, "00000001 00000001", sound},
                {PRLT_KEY_ELEMENT, "00000002 00000002", wrongSerial},
                {PRLT_KEY_ELEMENT, "00000003 00000003", hostile},
                {PRLT_KEY_ELEMENT, "00000004 00000004", third}});
  const auto before = records();
  // Asked once; kept: the walk passes over them and the file stays as it was.
  zktest::load_script("answer no \"Sollen sie gel\xC3\xB6scht werden?\"\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"00000001 00000001 A", "00000004 00000004 D"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"00000001 00000001 A", "00000004 00000004 D"}));
  EXPECT_EQ(records(), before);
  // Deleted when the user agrees.
  zktest::load_script("answer yes \"Sollen sie gel\xC3\xB6scht werden?\"\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"00000001 00000001 A", "00000004 00000004 D"}));
  EXPECT_EQ(records().size(), 3u);
}

// A sealed element whose bytes changed while every frame holds (a flipped
// bit in a heading's text, in its name, in its checksum) is damaged: asked
// about like a broken one, and kept when the user says so. A record from
// before the seal (checksum 0) is read unchecked.
TEST_F(PrintList, AChangedByteInASealedElementMakesItDamaged) {
  ASSERT_EQ(crc32Of(text("123456789", 9)), 0xCBF43926u);  // the published check value
  Bytes heading = words({1, 3});
  put(heading, text("Kopf", 4));
  Bytes element = framed(elementHeader(2, PRINT_HEADING, "Kopf", 104));
  put(element, framed(heading));
  const Bytes sound = sealed(element);
  const size_t textAt = 104 + 8 + 8, nameAt = 8 + 16, sumAt = 56;
  const struct {
    const char* what;
    size_t at;  // the byte flipped; 0: none
    bool unsealed;
    bool read;
  } cases[] = {
      {"sound", 0, false, true},        {"a byte of the text", textAt + 1, false, false},
      {"a byte of the name", nameAt, false, false}, {"a byte of the checksum", sumAt + 2, false, false},
      {"before the seal", textAt + 1, true, true},
  };
  for (const auto& c : cases) {
    Bytes record = c.unsealed ? element : sound;
    if (c.at) record[c.at] ^= 0x04;
    writeRecords({{PRLT_KEY_HEADER, "QTV_PrintList_Header", framed(words({1, 2, 1}))},
                  {PRLT_KEY_ELEMENT, "00000001 00000002", record}});
    if (!c.read) zktest::load_script("answer no \"Sollen sie gel\xC3\xB6scht werden?\"\n");
    EXPECT_EQ(names().size(), c.read ? 1u : 0u) << c.what;
    EXPECT_EQ(std::get<2>(records().back()), record) << c.what << ": kept as it was";
  }
  // A stored element is sealed again when it changes.
  writeRecords({{PRLT_KEY_HEADER, "QTV_PrintList_Header", framed(words({1, 2, 1}))},
                {PRLT_KEY_ELEMENT, "00000001 00000002", sound}});
  ASSERT_TRUE(addHeading("Zweiter", "Zweiter", 1));
  for (const auto& [type, key, bytes] : records())
    if (type == PRLT_KEY_ELEMENT) {
      EXPECT_EQ(bytes, sealed(bytes)) << key;
    }
}

// A picture whose printer settings hold a value outside its range (no
// sheet stores one) is a damaged element, sealed or not: asked about and
// passed over. The ends of the ranges are sound.
TEST_F(PrintList, APictureWithSettingsOutsideTheirRangesIsDamaged) {
  const struct {
    const char* what;
    void (*change)(view::PrinterProps&);
    bool read;
  } cases[] = {
      {"the ends", [](view::PrinterProps& p) { p.scale = 1000, p.textSize = 1, p.margins[0] = 0; }, true},
      {"a margin of -5 cm", [](view::PrinterProps& p) { p.margins[0] = -5; }, false},
      {"a margin of 1e9 cm", [](view::PrinterProps& p) { p.margins[3] = 1e9f; }, false},
      {"a scale of 1:99999", [](view::PrinterProps& p) { p.scale = 99999; }, false},
      {"a scale of 1:49.99", [](view::PrinterProps& p) { p.scale = 49.99f; }, false},
      {"a text size of 5000 mm", [](view::PrinterProps& p) { p.textSize = 5000; }, false},
      {"a symbol size of 0.01 mm", [](view::PrinterProps& p) { p.symbolSize = 0.01f; }, false},
      {"a height of 100.01 cm", [](view::PrinterProps& p) { p.paperSize[1] = 100.01f; }, false},
  };
  for (const auto& c : cases)
    for (bool seal : {true, false}) {
      view::PrinterProps picture(0);
      picture.flags |= view::printerFixedScale | view::printerSizesGiven;
      c.change(picture);
      const Bytes record = element(2, PRINT_PICTURE, "Bild", printerBlock(picture));
      writeRecords({{PRLT_KEY_HEADER, "QTV_PrintList_Header", framed(words({1, 2, 1}))},
                    {PRLT_KEY_ELEMENT, "00000001 00000002", seal ? sealed(record) : record}});
      if (!c.read) zktest::load_script("answer no \"Sollen sie gel\xC3\xB6scht werden?\"\n");
      EXPECT_EQ(names().size(), c.read ? 1u : 0u) << c.what << (seal ? ", sealed" : "");
      EXPECT_FALSE(zw::script_active() && zw::peek_step()) << c.what;
      zw::clear_script();
    }
}

TEST_F(PrintList, DamagedHeaderRecordWithElementsRebuildsTheCounters) {
  Bytes a = framed(elementHeader(3, PRINT_TABLE, "A", 0));
  Bytes b = framed(elementHeader(8, PRINT_TABLE, "B", 0));
  for (const Bytes& header : {framed(words({1, 1, 1}), 99), Bytes{}}) {
    std::vector<std::tuple<int, std::string, Bytes>> r = {{PRLT_KEY_ELEMENT, "00000001 00000003", a},
                                                         {PRLT_KEY_ELEMENT, "00000002 00000008", b}};
    std::remove(path_.c_str());
    if (!header.empty()) r.emplace_back(PRLT_KEY_HEADER, "QTV_PrintList_Header", header);
    writeRecords(r);
    ASSERT_GE(openPrintListFile(false, true), 0);
    EXPECT_EQ(printListCounters().count, 2u);
    EXPECT_EQ(printListCounters().lastSerial, 8u);
    ASSERT_TRUE(addHeading("H", nullptr, 0));
    EXPECT_EQ(names(), (std::vector<std::string>{"00000001 00000003 A", "00000002 00000008 B",
                                                 "00000003 00000009 H"}));
    // The first element written seals the old ones: the header says so.
    EXPECT_EQ(std::get<2>(records()[0]), framed(words({2, 9, 3})));
    for (const auto& [type, key, bytes] : records())
      if (type == PRLT_KEY_ELEMENT) {
        EXPECT_EQ(bytes, sealed(bytes)) << key;
      }
  }
  // Without elements the file is made anew.
  writeRecords({});
  std::remove(path_.c_str());
  writeRecords({{PRLT_KEY_HEADER, "QTV_PrintList_Header", framed(words({1}), 40)}});
  ASSERT_GE(openPrintListFile(false, true), 0);
  EXPECT_EQ(records().size(), 2u);
  // A file that is no key file is left alone.
  reset();
  FILE* f = std::fopen(path_.c_str(), "wb");
  std::fputs("kein Schl\x81sseldatei", f);
  std::fclose(f);
  EXPECT_LT(openPrintListFile(false, true), 0);
  EXPECT_EQ(access(path_.c_str(), F_OK), 0);
}

TEST_F(PrintList, HostileBlockLengthsAndPaths) {
  // Paths: the layer path found (7), the part path's count far beyond its
  // block: the reader stops at the block's end and the element is refused.
  Bytes element = framed(elementHeader(1, PRINT_TABLE, "P", 132, 0, 104, 0));
  put(element, framed(words({1, 7, 3})));  // 104 .. 131
  put(element, framed(words({})));         // extra at 132
  Bytes hostile = framed(elementHeader(2, PRINT_TABLE, "Q", 0, 0, 0, 104));
  put(hostile, framed(words({0x7FFFFFFF, 1, 2})));
  Bytes shortPath = framed(elementHeader(3, PRINT_TABLE, "R", 0, 0, 104, 0));
  put(shortPath, framed(words({1, 3, 7, 0})));  // four bytes the path does not use
  Bytes negative = framed(elementHeader(4, PRINT_TABLE, "S", 104));
  put(negative, framed(Bytes{}, 0xFFFFFFFF));
  writeRecords({{PRLT_KEY_HEADER, "QTV_PrintList_Header", framed(words({1, 4, 4}))},
                {PRLT_KEY_ELEMENT, "00000001 00000001", element},
                {PRLT_KEY_ELEMENT, "00000002 00000002", hostile},
                {PRLT_KEY_ELEMENT, "00000003 00000003", shortPath},
                {PRLT_KEY_ELEMENT, "00000004 00000004", negative}});
  QMU_KEYDATA c;
  PrintListEntry e;
  zktest::load_script("answer yes \"Sollen sie gel\xC3\xB6scht werden?\"\n");
  ASSERT_TRUE(firstPrintListEntry(&c, &e));
  EXPECT_EQ(e.resultCase.status, PATH_FOUND);
  EXPECT_EQ(e.resultCase.lastNumber, 7);
  EXPECT_EQ(e.object.status, PATH_NOT_FOUND);
  EXPECT_EQ(e.extra.size, 0u);
  EXPECT_FALSE(nextPrintListEntry(&c, &e));
  releasePrintListEntry(&e);
  EXPECT_EQ(records().size(), 2u);

  // Framed blocks read into buffers or files: lengths beyond the record.
  writeRecords({{PRLT_KEY_ELEMENT, "x", framed(Bytes(4, 1), 0x40000000)}});
  const int h = QMUKeyFileOpen(path_.c_str());
  ASSERT_TRUE(QMUKeyFileSearch(h, PRLT_KEY_ELEMENT, "x", &c) == 0);
  ByteBuffer buffer;
  EXPECT_FALSE(readBlockToBuffer(&c, &buffer));
  EXPECT_EQ(buffer.data, nullptr);
  EXPECT_EQ(buffer.capacity, 0u);
  QMUKeyFileSeek(&c, 0, 0);
  EXPECT_FALSE(copyBlockToFile(&c, "XLST.TMP"));
  QMUKeyFileSeek(&c, 0, 0);
  EXPECT_FALSE(copyBlockToFile(&c, nullptr));
  QMUKeyFileClose(h);
}

TEST_F(PrintList, BlocksIntoFilesAndPathsWithoutReaders) {
  Bytes content(3000);
  for (size_t i = 0; i < content.size(); ++i) content[i] = uint8_t(i * 7);
  Bytes record = framed(content);
  put(record, framed(words({2, 1, 1, 7, 2})));
  writeRecords({{PRLT_KEY_ELEMENT, "x", record}});
  const int h = QMUKeyFileOpen(path_.c_str());
  QMU_KEYDATA c;
  ASSERT_EQ(QMUKeyFileSearch(h, PRLT_KEY_ELEMENT, "x", &c), 0);
  // Only into a scratch file of the run's own directory.
  EXPECT_FALSE(copyBlockToFile(&c, "BLOCK.TMP"));
  QMUKeyFileSeek(&c, 0, 0);
  ASSERT_TRUE(copyBlockToFile(&c, "XLST.TMP"));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/WAND1XLST.TMP"));
  FILE* f = std::fopen(scratchFilePath("XLST.TMP").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  Bytes back(4000);
  back.resize(std::fread(back.data(), 1, back.size(), f));
  std::fclose(f);
  EXPECT_EQ(back, content);
  const long pathAt = QMUKeyFileSeek(&c, 0, 1);
  PathLookup p;
  ASSERT_TRUE(readPartPathBlock(&c, &p));
  EXPECT_EQ(p.status, PATH_FOUND);
  bindPrintLayerList(nullptr, nullptr, nullptr);
  QMUKeyFileSeek(&c, pathAt, 0);
  ASSERT_TRUE(readPartPathBlock(&c, &p));
  EXPECT_EQ(p.status, PATH_NOT_FOUND);
  EXPECT_EQ(QMUKeyFileSeek(&c, 0, 1), QMUKeyFileSize(&c));
  QMUKeyFileClose(h);
}

// What a run kept of the print selection goes with it: the next run of the
// process, on another object, starts without the first run's PRLT handle,
// counters, list, print-file state and shell hooks, and takes the lock of
// its own object.
TEST_F(PrintList, ARunsSelectionStateAndLockGoWithIt) {
  namespace fs = std::filesystem;
  const std::string firstLock = dir_ + "/WAND1PRLT.LCK", secondLock = dir_ + "/WAND2PRLT.LCK";
  {
    ViewerStateScope run;
    ASSERT_EQ(holdPrintSelection(), SelectionLock::held);
    EXPECT_TRUE(fs::exists(firstLock));
    ASSERT_TRUE(addHeading("Kopf", "Kopf", 1));  // after the default heading of the new file
    EXPECT_EQ(printListCounters().count, 2u);
    EXPECT_EQ(printSelectionChanged(), 1);
    ASSERT_NE(newPrintListNode(), nullptr);
    PrintFileState() = 2;
    PrintShellHooks hooks;
    hooks.screenMode = [] { return 2; };
    setPrintShellHooks(&hooks);
  }
  EXPECT_FALSE(fs::exists(firstLock)) << "the run's end lets go of its lock";
  EXPECT_TRUE(fs::exists(path_));

  Set_Project_Prefix((dir_ + "/WAND2").c_str());
  ViewerStateScope next;
  EXPECT_EQ(printListCounters().count, 0u);
  EXPECT_EQ(printSelectionChanged(), 0);
  EXPECT_EQ(printList().head, nullptr);
  EXPECT_EQ(PrintFileState(), 0);
  EXPECT_EQ(printShellHooks().screenMode, nullptr);
  EXPECT_LT(openPrintListFile(true, true), 0) << "WAND2 has no PRLT; the first object's handle is not kept";
  ASSERT_EQ(holdPrintSelection(), SelectionLock::held);
  EXPECT_TRUE(fs::exists(secondLock)) << "a second run of the process locks its own object";
}

}  // namespace
}  // namespace kestravo
