// What the display-property classes share: record fields, the texts after a
// row's short name, the current component of a list, named sets in a key
// file (replacing, failing writes, wrong lengths) and the sheet frame.
#include "kestravo/ui/display_props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kestravo/ui/selection_list.h"
#include "platform/desktop/keyfile.h"
#include "platform/runtime/crt.h"
#include "platform/window/screen.h"
#include "support/headless_screen.h"

namespace ui {
namespace {

// The whole 12-byte buffer is compared, so a field written at the wrong offset or in the wrong
// byte order shows up. -2 is 0xFFFFFFFE in two's complement, hence FE first, and 0x01020304 is
// stored as 04 03 02 01.
TEST(DisplayRecord, FieldsAreLittleEndianAtTheirOffsets) {
  uint8_t r[12] = {};
  record::putInt32(r, 0, -2);
  record::putUInt32(r, 4, 0x01020304u);
  record::putFloat(r, 8, -1.5f);  // 0xBFC00000
  EXPECT_EQ(std::vector<uint8_t>(r, r + 12),
            (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0xC0, 0xBF}));
  EXPECT_EQ(record::getInt32(r, 0), -2);
  EXPECT_EQ(record::getUInt32(r, 4), 0x01020304u);
  EXPECT_EQ(record::getFloat(r, 8), -1.5f);
  // The second argument stands in for NaN and for infinities of either sign; a finite value passes
  // through, negative ones included.
  EXPECT_EQ(record::finiteOr(NAN, 3.0f), 3.0f);
  EXPECT_EQ(record::finiteOr(-INFINITY, 3.0f), 3.0f);
  EXPECT_EQ(record::finiteOr(-0.25f, 3.0f), -0.25f);
}

TEST(DisplayRows, TextsAfterTheShortNameAndTheCurrentComponent) {
  ViewSelectionListRow vector{"V", "Verschiebung", 7, 1, nullptr, nullptr};
  // The literal's own terminating null follows the last \0 and forms the empty text that ends the
  // list. Without the written \0 after "uz" that end would be missing.
  vector.followingTexts = "mm\0ux\0uz\0";
  EXPECT_STREQ(vector.followingText(0), "mm");
  EXPECT_STREQ(vector.followingText(2), "uz");
  EXPECT_EQ(vector.followingText(3), nullptr) << "the list ends with an empty text";
  EXPECT_EQ(vector.followingText(-1), nullptr);
  ViewSelectionListRow plain{"N", "Normalkraft", 8, 1, nullptr, nullptr};
  // A row whose followingTexts was never assigned has no texts, so even index 0 gives null.
  EXPECT_EQ(plain.followingText(0), nullptr);

  ViewSelectionList list{"Konturen", nullptr, 20, 100, 50};
  list.appendRow(&noneSelectionRow);
  list.appendRow(&vector);
  list.current = 1;
  EXPECT_EQ(currentComponentRow(&list), &vector);
  list.current = 0;
  EXPECT_EQ(currentComponentRow(&list), nullptr) << "COMP_NONE shows nothing";
  // The list holds rows 0 and 1, so -1 and 2 are the nearest indices outside it on either side.
  list.current = -1;
  EXPECT_EQ(currentComponentRow(&list), nullptr);
  list.current = 2;
  EXPECT_EQ(currentComponentRow(&list), nullptr);
  EXPECT_EQ(currentComponentRow(nullptr), nullptr);
}

// Gives each test a key file of its own, open from SetUp to TearDown. The helpers use the key file
// library directly, so they check and prepare entries independently of the functions under test.
class NamedSets : public ::testing::Test {
 protected:
  void SetUp() override {
    std::remove(path_.c_str());
    archive_ = QMUKeyFileOpen(path_.c_str());
    ASSERT_GE(archive_, 0);
  }
  void TearDown() override {
    // The writer is shared by the whole program, so a test that replaced it must not pass the
    // short one on to later tests.
    namedSetWriter() = QMUKeyFileWrite;
    QMUKeyFileClose(archive_);
    std::remove(path_.c_str());
  }
  // The bytes of an entry, "-" when there is none.
  std::string entry(int32_t type, const char* key) {
    QMU_KEYDATA c;
    if (QMUKeyFileSearch(archive_, type, key, &c) != 0) return "-";
    std::string data(size_t(QMUKeyFileSize(&c)), '\0');
    QMUKeyFileRead(&c, data.data(), int(data.size()));
    return data;
  }
  // Bypasses namedSetWriter(), so it can plant entries of wrong length or under the parking key.
  void put(int32_t type, const char* key, const std::string& data) {
    QMU_KEYDATA c;
    ASSERT_EQ(QMUKeyFileNew(archive_, type, key, &c), 0);
    ASSERT_EQ(QMUKeyFileWrite(&c, data.data(), int(data.size())), int(data.size()));
  }
  // Of a 4-byte set only 3 bytes are written, so the count returned no longer matches the count
  // asked for.
  static int shortWrite(QMU_KEYDATA* cursor, const void* buffer, int n) {
    return QMUKeyFileWrite(cursor, buffer, n - 1);
  }
  std::string path_ = rt::make_temp_file(rt::run_temp_dir(), "named", ".KEY");
  int archive_ = -1;
};

TEST_F(NamedSets, StoreMakesOrReplacesAndLeavesNoParkedEntry) {
  const uint8_t first[4] = {'a', 'b', 'c', 'd'}, second[4] = {'w', 'x', 'y', 'z'};
  ASSERT_TRUE(storeNamedSet(archive_, 1001, "Set", first, 4));
  EXPECT_EQ(entry(1001, "Set"), "abcd");
  ASSERT_TRUE(storeNamedSet(archive_, 1001, "Set", second, 4));
  EXPECT_EQ(entry(1001, "Set"), "wxyz");
  EXPECT_EQ(entry(1001, namedSetParkingKey), "-");
  EXPECT_EQ(entry(1701, "Set"), "-") << "key types are apart";

  uint8_t read[4] = {};
  ASSERT_TRUE(fetchNamedSet(archive_, 1001, "Set", read, 4));
  EXPECT_EQ(std::string(read, read + 4), "wxyz");
  // The flush wrote the archive: a second handle sees the set.
  const int again = QMUKeyFileOpen(path_.c_str());
  ASSERT_GE(again, 0);
  EXPECT_TRUE(fetchNamedSet(again, 1001, "Set", read, 4));
  QMUKeyFileClose(again);
}

// The old entry is planted before the writer is swapped. The store has to undo its half-written
// entry and bring the old one back from the parking key.
TEST_F(NamedSets, AFailingWriteKeepsTheOldEntryUnderItsName) {
  put(1001, "Set", "old!");
  namedSetWriter() = shortWrite;
  const uint8_t data[4] = {'n', 'e', 'w', '!'};
  EXPECT_FALSE(storeNamedSet(archive_, 1001, "Set", data, 4));
  EXPECT_EQ(entry(1001, "Set"), "old!");
  EXPECT_EQ(entry(1001, namedSetParkingKey), "-");
  // A new name that fails leaves nothing behind.
  EXPECT_FALSE(storeNamedSet(archive_, 1001, "Neu", data, 4));
  EXPECT_EQ(entry(1001, "Neu"), "-");
}

TEST_F(NamedSets, AnEntryThatCannotBeParkedIsNotReplaced) {
  put(1001, "Set", "old!");
  // With the parking key already taken, the old entry has nowhere to wait, so the store must
  // refuse before it changes either entry.
  put(1001, namedSetParkingKey, "left");
  const uint8_t data[4] = {'n', 'e', 'w', '!'};
  EXPECT_FALSE(storeNamedSet(archive_, 1001, "Set", data, 4));
  EXPECT_EQ(entry(1001, "Set"), "old!");
  EXPECT_EQ(entry(1001, namedSetParkingKey), "left");
  EXPECT_FALSE(storeNamedSet(-1, 1001, "Set", data, 4));
}

// The length must match exactly: 7 and 9 bytes are both refused for a record of 8.
TEST_F(NamedSets, FetchRefusesMissingEntriesAndOtherLengths) {
  put(1701, "Kurz", "1234567");
  put(1701, "Lang", "123456789");
  put(1701, "Gut", "12345678");
  uint8_t record[8] = {'-', '-', '-', '-', '-', '-', '-', '-'};
  EXPECT_FALSE(fetchNamedSet(archive_, 1701, "Fehlt", record, 8));
  EXPECT_FALSE(fetchNamedSet(archive_, 1701, "Kurz", record, 8));
  EXPECT_FALSE(fetchNamedSet(archive_, 1701, "Lang", record, 8));
  // The dashes show that no refused fetch touched the caller's buffer, not even with the first
  // bytes of the longer entry.
  EXPECT_EQ(std::string(record, record + 8), "--------");
  EXPECT_TRUE(fetchNamedSet(archive_, 1701, "Gut", record, 8));
  EXPECT_EQ(std::string(record, record + 8), "12345678");
}

TEST(SheetFrame, CentredOnTheScreenFirstThenKeptAndMovedOntoTheScreen) {
  zktest::open_headless_screen("860x635");
  Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  SheetCentre centre;
  // The four numbers are the extents left, above, right and below the centre. Around (430, 317)
  // they give the corners (302, 139) and (557, 494), both inclusive, so the frame is 256 pixels
  // wide.
  SheetRect r = placeSheet(centre, 128, 178, 127, 177);
  EXPECT_EQ((std::vector<int>{r.x0, r.y0, r.x1, r.y1}), (std::vector<int>{430 - 128, 317 - 178, 430 + 127, 317 + 177}));
  EXPECT_EQ(centre.x, 430);
  // Moved by the user towards the lower right corner: the frame is put back
  // onto the screen and the centre follows.
  centre.x += 400;
  centre.y += 300;
  // The centre is now (830, 617), which would put the right edge at 957 and the lower edge at 794,
  // past 859 and 634. Pushed back at the same size, the frame has its centre at (732, 457).
  r = placeSheet(centre, 128, 178, 127, 177);
  EXPECT_EQ(r.x1, NPIXEL_X - 1);
  EXPECT_EQ(r.y1, NPIXEL_Y - 1);
  EXPECT_EQ(centre.x, r.x0 + 128);
  EXPECT_EQ(centre.y, r.y0 + 178);
  zktest::close_headless_screen();
}

}  // namespace
}  // namespace ui
