// The print selection's bytes as the tests write and read them: framed
// blocks, element headers, fake path readers (a count, then count pairs of
// numbers; found when the last number is 7), and a fixture with PRLT in a
// fresh data directory and the module's state reset around each test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "kestravo/core/datapath.h"
#include "kestravo/print/print_list.h"
#include "kestravo/view/printer_props.h"
#include "platform/desktop/keyfile.h"

namespace kestravo {
namespace prlt_test {


using Bytes = std::vector<uint8_t>;

// A heading of the print selection as the print file holds it: its
// contents entry, a bookmark and the heading paragraph (font 4) on the page.
inline std::string printedHeading(const std::string& text) {
  return "\n#CONTENTS\n " + text + "\n\n#ZBOOKMARK 0 " + text + "\n\n#SHOWPARA\n0x0\n4\n-1\n " + text +
         "\n#END_OF_TEXT\n0x0\n-1\n";
}

inline void put(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
inline void put(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
inline Bytes words(std::initializer_list<uint32_t> list) {
  Bytes b;
  for (uint32_t v : list) put(b, v);
  return b;
}
// A framed block with the given length word (by default the content's).
inline Bytes framed(const Bytes& content, int64_t length = -1) {
  const uint32_t n = length < 0 ? uint32_t(content.size()) : uint32_t(length);
  Bytes b = {'T', 'L', 'R', 'P'};
  put(b, n);
  put(b, content);
  put(b, Bytes{'T', 'L', 'R', 'P'});
  put(b, n);
  return b;
}
inline Bytes text(const char* t, size_t n) { return Bytes(t, t + n); }
// An 88-byte element header.
inline Bytes elementHeader(uint32_t serial, uint32_t kind, const char* name, uint32_t extra, uint32_t flags = 0,
                    uint32_t layer = 0, uint32_t part = 0) {
  Bytes b = words({1, serial, flags, kind});
  Bytes n(32, 0);
  std::memcpy(n.data(), name, std::strlen(name));
  put(b, n);
  put(b, words({0, 0, 0, 0, extra, layer, part, 0, 0, 0}));
  return b;
}

// The standard CRC-32 (reflected, polynomial 0x04C11DB7, as zip and PNG
// compute it), written out bit by bit.
inline uint32_t crc32Of(const Bytes& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t byte : bytes) {
    crc ^= byte;
    for (int k = 0; k < 8; ++k) crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  return ~crc;
}
// An element record as a writer seals it: the CRC-32 of the record with its
// checksum field (bytes 56 to 59: the header's word at 48 after the 8-byte
// leader) read as 0 goes into that field; a sum of 0 is stored as 1.
inline Bytes sealed(Bytes record) {
  if (record.size() < 60) return record;  // no whole header: nothing to seal
  for (size_t i = 56; i < 60; ++i) record[i] = 0;
  uint32_t sum = crc32Of(record);
  if (sum == 0) sum = 1;
  for (int i = 0; i < 4; ++i) record[56 + size_t(i)] = uint8_t(sum >> (8 * i));
  return record;
}

// An element: the framed header, then its extra block at 104.
inline Bytes element(uint32_t serial, uint32_t kind, const char* name, const Bytes& extra, uint32_t flags = 0) {
  Bytes b = framed(elementHeader(serial, kind, name, printElementFirstBlock, flags));
  put(b, framed(extra));
  return b;
}
// A picture's printer settings as its extra block holds them.
inline Bytes printerBlock(const view::PrinterProps& p) {
  Bytes b(view::PrinterProps::blockSize);
  p.save(b.data());
  return b;
}

// Fake path readers: a count, then count pairs; the status is 1 when the
// last number read is 7, else 0; 2 when the items run out.
inline bool fakePart(ItemReadFunction read, void* data, PathLookup* out) {
  *out = PathLookup{};
  int32_t count = 0;
  if (read(&count, 4, 1, data) != 1) {
    out->status = PATH_READ_ERROR;
    return false;
  }
  for (int32_t i = 0; i < count; ++i) {
    if (read(&out->lastNumber, 4, 1, data) != 1 || read(&out->lastClass, 4, 1, data) != 1) {
      out->status = PATH_READ_ERROR;
      return false;
    }
  }
  out->status = out->lastNumber == 7 ? PATH_FOUND : PATH_NOT_FOUND;
  return out->status == PATH_FOUND;
}
inline bool fakeLayer(ItemReadFunction read, void* data, feview::FEViewLayerList*, PathLookup* out) {
  return fakePart(read, data, out);
}

class PrintList : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zk_prlt_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    Set_Project_Prefix((dir_ + "/WAND1").c_str());
    path_ = dir_ + "/WAND1PRLT";
    reset();
    bindPrintLayerList(nullptr, fakeLayer, fakePart);
  }
  void TearDown() override {
    reset();
    bindPrintLayerList(nullptr, nullptr, nullptr);
    std::string cmd = "rm -rf '" + dir_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  // The module forgets its handle and counters.
  void reset() {
    closePrintListFile();
    printListCounters() = PrintListHeader{};
    printSelectionChanged() = 0;
  }
  // Writes records into PRLT by a handle of the test's own.
  void writeRecords(const std::vector<std::tuple<int, std::string, Bytes>>& records) {
    reset();
    const int h = QMUKeyFileOpen(path_.c_str());
    ASSERT_GE(h, 0);
    for (const auto& [type, key, bytes] : records) {
      QMU_KEYDATA c;
      QMUKeyFileDelete(h, type, key.c_str());
      ASSERT_EQ(QMUKeyFileNew(h, type, key.c_str(), &c), 0);
      ASSERT_EQ(QMUKeyFileWrite(&c, bytes.data(), int(bytes.size())), int(bytes.size()));
    }
    ASSERT_EQ(QMUKeyFileClose(h), 0);
  }
  // The records of PRLT as the module left them: (type, key, bytes).
  std::vector<std::tuple<int, std::string, Bytes>> records() {
    reset();
    std::vector<std::tuple<int, std::string, Bytes>> out;
    const int h = QMUKeyFileOpen(path_.c_str());
    EXPECT_GE(h, 0);
    QMU_KEYDATA c;
    for (int type : {PRLT_KEY_HEADER, PRLT_KEY_ELEMENT})
      for (int r = QMUKeyFileFirst(h, type, &c); r == 0 && QMUKeyDataType(&c) == type; r = QMUKeyFileNext(&c)) {
        Bytes b(size_t(QMUKeyFileSize(&c)));
        QMUKeyFileRead(&c, b.data(), int(b.size()));
        out.emplace_back(type, QMUKeyDataKey(&c), b);
      }
    QMUKeyFileClose(h);
    return out;
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    QMU_KEYDATA c;
    PrintListEntry e;
    for (bool ok = firstPrintListEntry(&c, &e); ok; ok = nextPrintListEntry(&c, &e))
      out.push_back(std::string(QMUKeyDataKey(&c)) + " " + e.name);
    releasePrintListEntry(&e);
    return out;
  }
  std::string dir_, path_;
};

}  // namespace prlt_test
}  // namespace kestravo
