/*
 * Runs the key file functions against real files and checks their handles, cursors and on-disk
 * format. Records written through the API are read back through a fresh cursor, in places after
 * closing and reopening, so that memory and disk must agree. The format test goes the other way:
 * it builds images byte by byte and expects open to refuse the damaged ones. The calls have an
 * order: open gives a handle, new or search sets a cursor on a record, close ends the handle. The
 * fixture owns the path and clears it around each test.
 */
#include "platform/desktop/keyfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/crt.h"
#include "support/golden.h"
#include "support/unprivileged.h"

namespace {

void write_bytes(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next call opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Lowest byte first, whatever the host's own order: 44 becomes 2C 00 00 00.
std::string u32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
  return s;
}

// One index entry of the documented layout.
std::string entry(int32_t type, uint32_t offset, uint32_t length, const std::string& key, int key_len = -1) {
  // Thirteen fixed bytes and then the key, so a one-letter key makes an entry of 14. key_len
  // overrides only the stored length byte, which lets a case claim 200 bytes for a key of one.
  return u32(uint32_t(type)) + u32(offset) + u32(length) + char(key_len < 0 ? int(key.size()) : key_len) + key;
}

// Sixteen bytes. With an index of 28 bytes the first record's data therefore starts at offset 44.
std::string header(uint32_t count, uint32_t index_bytes, uint32_t version = 1) {
  return std::string("ZKKF") + u32(version) + u32(count) + u32(index_bytes);
}

class KeyFile : public ::testing::Test {
 protected:
  std::string path_ = rt::make_temp_file(rt::run_temp_dir(), "keyfile", ".KEY");
  // Open has to find no file here: it creates a missing one but refuses an empty one, as the
  // "empty" case below shows.
  void SetUp() override { std::remove(path_.c_str()); }
  void TearDown() override { std::remove(path_.c_str()); }

  // ASSERT leaves only this helper, not the calling test. Empty data is allowed and has to report
  // 0 bytes written.
  static void write_record(int h, int type, const char* key, const std::string& data) {
    QMU_KEYDATA c;
    ASSERT_EQ(QMUKeyFileNew(h, type, key, &c), 0);
    ASSERT_EQ(QMUKeyFileWrite(&c, data.data(), int(data.size())), int(data.size()));
  }
  static std::string read_record(int h, int type, const char* key) {
    QMU_KEYDATA c;
    // A marker instead of a failure, so that a test can also expect a record to be absent.
    if (QMUKeyFileSearch(h, type, key, &c) != 0) return "<missing>";
    std::string s(size_t(QMUKeyFileSize(&c)), '\0');
    EXPECT_EQ(QMUKeyFileRead(&c, s.data(), int(s.size())), int(s.size()));
    return s;
  }
  // Every (type, key) that First/Next visit from the first record of `type`.
  static std::vector<std::string> walk(int h, int type) {
    std::vector<std::string> seen;
    QMU_KEYDATA c;
    // Only First looks at the type. Next goes on into higher types, so the walk ends at the last
    // record of the file, and it is empty when no record has the type.
    for (int r = QMUKeyFileFirst(h, type, &c); r == 0; r = QMUKeyFileNext(&c))
      seen.push_back(std::to_string(QMUKeyDataType(&c)) + ":" + QMUKeyDataKey(&c));
    return seen;
  }
};

TEST_F(KeyFile, OpenCreatesTheFileAndRecordsKeepTypeAndKeyOrderAcrossReopening) {
  EXPECT_EQ(QMUKeyFileExist(path_.c_str()), 0);
  int h = QMUKeyFileOpen(path_.c_str());
  ASSERT_GE(h, 0);
  EXPECT_NE(QMUKeyFileExist(path_.c_str()), 0);  // created at once, empty
  // Inserted out of order; byte order puts "\n\r\t" first and 0xAE after 'z'.
  write_record(h, 2032, "2", "zwei");
  // Keys compare as bytes, not as numbers: "10" comes before "2" because '1' is less than '2'.
  write_record(h, 2032, "10", "zehn");
  // 0xAE is negative as a signed char and would then sort first; the expected order needs an
  // unsigned comparison.
  write_record(h, 2032, "\xAE" "x", "hoch");
  write_record(h, 2031, "kopf", "K");
  write_record(h, 2032, "\n\r\t", "tmp");
  write_record(h, 3000, "a", "");
  QMU_KEYDATA dup;
  EXPECT_NE(QMUKeyFileNew(h, 2032, "2", &dup), 0);  // exists already
  // The refused duplicate has not added a record.
  EXPECT_EQ(QMUKeyFileNoOfKeys(h), 6);

  const std::vector<std::string> order = {"2032:\n\r\t", "2032:10", "2032:2", "2032:\xAE" "x", "3000:a"};
  EXPECT_EQ(walk(h, 2032), order);  // Next runs into type 3000
  EXPECT_EQ(walk(h, 2031).front(), "2031:kopf");
  EXPECT_EQ(walk(h, 2031).size(), 6u);
  QMU_KEYDATA none;
  // First does not move on to the next higher type, although a record of type 3000 exists.
  EXPECT_NE(QMUKeyFileFirst(h, 2033, &none), 0);

  // SearchNext: the record after a key, also a key that is not there.
  QMU_KEYDATA c;
  ASSERT_EQ(QMUKeyFileSearchNext(h, 2032, "10", &c), 0);
  EXPECT_STREQ(QMUKeyDataKey(&c), "2");
  // "11" would stand between "10" and "2", so its successor is "2".
  ASSERT_EQ(QMUKeyFileSearchNext(h, 2032, "11", &c), 0);
  EXPECT_STREQ(QMUKeyDataKey(&c), "2");
  ASSERT_EQ(QMUKeyFileSearchNext(h, 2032, "\xAE" "x", &c), 0);
  EXPECT_EQ(QMUKeyDataType(&c), 3000);
  // This is the last record of the file, so there is no successor.
  EXPECT_NE(QMUKeyFileSearchNext(h, 3000, "a", &c), 0);

  ASSERT_EQ(QMUKeyFileClose(h), 0);
  h = QMUKeyFileOpen(path_.c_str());
  ASSERT_GE(h, 0);
  // The order now comes from the file, no longer from the insertions.
  EXPECT_EQ(walk(h, 2032), order);
  EXPECT_EQ(read_record(h, 2032, "10"), "zehn");
  EXPECT_EQ(read_record(h, 2032, "\n\r\t"), "tmp");
  EXPECT_EQ(read_record(h, 3000, "a"), "");
  EXPECT_EQ(QMUKeyFileClose(h), 0);
  EXPECT_NE(QMUKeyFileClose(h), 0);  // no longer open
}

TEST_F(KeyFile, CursorSeeksReadsWritesPastTheEndAndTruncates) {
  int h = QMUKeyFileOpen(path_.c_str());
  ASSERT_GE(h, 0);
  QMU_KEYDATA c;
  ASSERT_EQ(QMUKeyFileNew(h, 7, "r", &c), 0);
  // A new record starts with the cursor at 0, and each read or write moves it by the bytes
  // transferred.
  EXPECT_EQ(c.position, 0);
  EXPECT_EQ(QMUKeyFileWrite(&c, "abcdef", 6), 6);
  // The last argument is the origin: 0 counts from the start, 1 from the current position. So 2,
  // then one further, gives 3.
  EXPECT_EQ(QMUKeyFileSeek(&c, 2, 0), 2);
  EXPECT_EQ(QMUKeyFileSeek(&c, 1, 1), 3);
  char buf[8] = {};
  EXPECT_EQ(QMUKeyFileRead(&c, buf, 8), 3);  // short: only "def" is left
  EXPECT_STREQ(buf, "def");
  // The short read ended at 6, and 6 - 7 would be -1. The refused seek leaves the position at 6.
  EXPECT_EQ(QMUKeyFileSeek(&c, -7, 1), -1);  // before the start: refused
  EXPECT_EQ(c.position, 6);
  // An unknown origin is refused as well.
  EXPECT_EQ(QMUKeyFileSeek(&c, 0, 5), -1);
  // Writing two bytes beyond the end extends the record with a zero gap.
  EXPECT_EQ(QMUKeyFileSeek(&c, 8, 0), 8);
  // The record had 6 bytes and the cursor stands at 8, so bytes 6 and 7 become zero and the size
  // is 8 + 2 = 10.
  EXPECT_EQ(QMUKeyFileWrite(&c, "XY", 2), 2);
  EXPECT_EQ(QMUKeyFileSize(&c), 10);
  // The explicit length is needed because the expected text contains NUL bytes.
  EXPECT_EQ(read_record(h, 7, "r"), std::string("abcdef\0\0XY", 10));
  EXPECT_EQ(QMUKeyFileSeek(&c, 4, 0), 4);
  // Truncation cuts at the cursor, here 4, and keeps the bytes before it.
  EXPECT_EQ(QMUKeyFileTruncate(&c), 0);
  EXPECT_EQ(read_record(h, 7, "r"), "abcd");
  // A cursor whose record was deleted moves nothing.
  EXPECT_EQ(QMUKeyFileDelete(h, 7, "r"), 0);
  EXPECT_NE(QMUKeyFileDelete(h, 7, "r"), 0);
  // -1 tells a deleted record from the end of a record, where a read would give 0.
  EXPECT_EQ(QMUKeyFileRead(&c, buf, 1), -1);
  EXPECT_EQ(QMUKeyFileWrite(&c, "a", 1), -1);
  EXPECT_EQ(QMUKeyFileSize(&c), -1);
  // Keys: at most 255 bytes.
  std::string longest(255, 'k'), too_long(256, 'k');
  EXPECT_EQ(QMUKeyFileNew(h, 1, longest.c_str(), &c), 0);
  EXPECT_NE(QMUKeyFileNew(h, 1, too_long.c_str(), &c), 0);
  EXPECT_NE(QMUKeyFileNew(h, 1, nullptr, &c), 0);
  EXPECT_EQ(QMUKeyFileClose(h), 0);
}

TEST_F(KeyFile, RenameKeepsTheDataAndArchiveExtractRoundTrip) {
  int h = QMUKeyFileOpen(path_.c_str());
  ASSERT_GE(h, 0);
  write_record(h, 1001, "Satz", "daten");
  write_record(h, 1001, "Andere", "x");
  EXPECT_EQ(QMUKeyFileRename(h, 1001, "Satz", "\n\r\t"), 0);
  EXPECT_EQ(read_record(h, 1001, "\n\r\t"), "daten");
  EXPECT_EQ(read_record(h, 1001, "Satz"), "<missing>");
  EXPECT_NE(QMUKeyFileRename(h, 1001, "\n\r\t", "Andere"), 0);  // target exists: both stay
  EXPECT_EQ(read_record(h, 1001, "\n\r\t"), "daten");
  EXPECT_EQ(read_record(h, 1001, "Andere"), "x");
  EXPECT_NE(QMUKeyFileRename(h, 1001, "fehlt", "neu"), 0);

  const std::string in = rt::make_temp_file(rt::run_temp_dir(), "archive", ".IN");
  const std::string out = in + ".OUT";
  // The literal is split after \xFF because the 'a' would otherwise be read as another hex digit.
  // NUL and 0xFF show that the copy is binary.
  const std::string bytes("bin\0\xFF" "ary", 8);
  write_bytes(in, bytes);
  EXPECT_EQ(QMUKeyFileArchive(h, 1000, "Schreibtisch", in.c_str()), 0);
  EXPECT_EQ(QMUKeyFileExtract(h, 1000, "Schreibtisch", out.c_str()), 0);
  EXPECT_EQ(zktest::read_file(out), bytes);
  EXPECT_NE(QMUKeyFileExtract(h, 1000, "fehlt", out.c_str()), 0);
  // An empty file archives as an empty record and extracts as an empty file.
  write_bytes(in, "");
  EXPECT_EQ(QMUKeyFileArchive(h, 1000, "leer", in.c_str()), 0);
  // Old content in the target shows that extracting an empty record empties the file and does not
  // just leave it alone.
  write_bytes(out, "alt");
  EXPECT_EQ(QMUKeyFileExtract(h, 1000, "leer", out.c_str()), 0);
  EXPECT_EQ(zktest::read_file(out), "");
  write_bytes(in, bytes);
  EXPECT_NE(QMUKeyFileArchive(h, 1000, "x", (in + ".none").c_str()), 0);
  EXPECT_EQ(QMUKeyFileFlush(h), 0);
  EXPECT_EQ(QMUKeyFileClose(h), 0);
  h = QMUKeyFileOpen(path_.c_str());
  // Reads the archived bytes from the reopened file, so they have passed through a save.
  EXPECT_EQ(read_record(h, 1000, "Schreibtisch"), bytes);
  EXPECT_EQ(QMUKeyFileClose(h), 0);
  std::remove(in.c_str());
  std::remove(out.c_str());

  // The whole file: rename refuses an existing target, then moves; remove.
  const std::string moved = path_ + ".moved";
  write_bytes(moved, "x");
  EXPECT_NE(QMUKeyFileRenameLib(path_.c_str(), moved.c_str()), 0);
  std::remove(moved.c_str());
  EXPECT_EQ(QMUKeyFileRenameLib(path_.c_str(), moved.c_str()), 0);
  // After the move nothing is left under the old name.
  EXPECT_EQ(QMUKeyFileExist(path_.c_str()), 0);
  EXPECT_EQ(QMUKeyFileRemove(moved.c_str()), 0);
  EXPECT_NE(QMUKeyFileRemove(moved.c_str()), 0);
}

TEST_F(KeyFile, AFailedSaveKeepsThePreviousFile) {
  int h = QMUKeyFileOpen(path_.c_str());
  ASSERT_GE(h, 0);
  write_record(h, 2031, "kopf", "alt");
  ASSERT_EQ(QMUKeyFileClose(h), 0);
  // Taken after the close, so it holds the complete saved file that the failed save must not
  // change.
  const std::string before = zktest::read_file(path_);

  // The file-size limit of a child stands in for a full disk.
  const std::string path = path_;
  auto result = zktest::run_in_child(
      [&path] {
        int k = QMUKeyFileOpen(path.c_str());
        QMU_KEYDATA c;
        if (k < 0 || QMUKeyFileNew(k, 2032, "neu", &c) != 0) return false;
        // 4096 bytes of data cannot fit under the 512-byte limit, while the small existing file
        // stays below it.
        const std::string big(4096, 'n');
        if (QMUKeyFileWrite(&c, big.data(), int(big.size())) != int(big.size())) return false;
        // Both calls must report the error: after the failed flush the change is still unsaved,
        // and close must not hide that.
        return QMUKeyFileFlush(k) != 0 && QMUKeyFileClose(k) != 0;
      },
      [] {
        // By default SIGXFSZ ends the process. When it is ignored, the write fails with an error
        // that the library can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit belongs to the child process, so the parent can still write files of any size.
        rlimit limit{512, 512};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
      });
  EXPECT_EQ(result, zktest::Unprivileged_Result::Held);
  // Compares the bytes, so even a partly written file would show.
  EXPECT_EQ(zktest::read_file(path_), before);
  h = QMUKeyFileOpen(path_.c_str());
  ASSERT_GE(h, 0);
  EXPECT_EQ(read_record(h, 2031, "kopf"), "alt");
  EXPECT_EQ(QMUKeyFileNoOfKeys(h), 1);
  EXPECT_EQ(QMUKeyFileClose(h), 0);
}

TEST_F(KeyFile, DamagedOrForeignFilesFailToOpenAndStayUntouched) {
  // A sound two-record file first: index of 2 x 14 bytes, data "AB" and "C".
  const std::string idx = entry(1, 44, 2, "a") + entry(1, 46, 1, "b");
  const std::string sound = header(2, uint32_t(idx.size())) + idx + "ABC";
  write_bytes(path_, sound);
  int h = QMUKeyFileOpen(path_.c_str());
  ASSERT_GE(h, 0);
  EXPECT_EQ(read_record(h, 1, "b"), "C");
  EXPECT_EQ(QMUKeyFileClose(h), 0);

  // Several cases aim at sums that wrap in 32 bits: 16 + 0xFFFFFFF0 gives 0, and offset 30 with
  // length 0xFFFFFFFF gives 29, which would both look valid. The others break one rule each, for
  // example offset 20 lies before the data start at 30, and a second record at 45 overlaps one
  // that covers 44 and 45.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"foreign text", "#TX kein Schluesselfile\n"},
      {"other version", header(0, 0, 2)},
      {"truncated header", sound.substr(0, 10)},
      {"truncated data", sound.substr(0, sound.size() - 1)},
      {"index beyond the file", header(2, 0xFFFFFFF0u) + idx + "ABC"},
      {"huge count", header(0xFFFFFFFFu, uint32_t(idx.size())) + idx + "ABC"},
      {"count too small for the index", header(1, uint32_t(idx.size())) + idx + "ABC"},
      {"key length beyond the index", header(1, 14) + entry(1, 30, 0, "a", 200)},
      {"negative length", header(1, 14) + entry(1, 30, 0xFFFFFFFFu, "a") + "x"},
      {"huge offset", header(1, 14) + entry(1, 0x7FFFFFFFu, 1, "a") + "x"},
      {"offset inside the index", header(1, 14) + entry(1, 20, 1, "a") + "x"},
      {"overlapping records", header(2, 28) + entry(1, 44, 2, "a") + entry(1, 45, 1, "b") + "ABC"},
      {"keys out of order", header(2, 28) + entry(1, 44, 2, "b") + entry(1, 46, 1, "a") + "ABC"},
      {"one key twice", header(2, 28) + entry(1, 44, 2, "a") + entry(1, 46, 1, "a") + "ABC"},
      {"NUL in a key", header(1, 15) + entry(1, 31, 1, std::string("a\0", 2)) + "x"},
      // The writer puts the records one after the other to the end: a gap
      // is a changed offset or length.
      {"a gap between records", header(2, 28) + entry(1, 44, 1, "a") + entry(1, 46, 1, "b") + "ABC"},
      {"bytes after the last record", sound + "Z"},
  };
  for (const auto& c : cases) {
    // Replaces the whole file, so no bytes of the previous case remain.
    write_bytes(path_, c.bytes);
    EXPECT_LT(QMUKeyFileOpen(path_.c_str()), 0) << c.what;
    EXPECT_EQ(zktest::read_file(path_), c.bytes) << c.what;  // never rewritten
  }
  EXPECT_LT(QMUKeyFileOpen(nullptr), 0);
  // Open creates a missing file but not its missing directories.
  EXPECT_LT(QMUKeyFileOpen((rt::run_temp_dir() + "/no/such/dir/KEY").c_str()), 0);
}

}  // namespace
