// The binary file table: slots, modes, piecewise transfers, seek origins,
// buffers; and the existence test and line skipper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kestravo/toolkit/bin_file.h"

using namespace toolkit;
namespace fs = std::filesystem;

namespace {

// A fixture that gives each test a directory of its own under the system's temporary directory,
// named after the run's seed and the test. The slot table is shared by the tests of one process,
// so a slot left open would shift the slot numbers that later tests expect.
class BinFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("binfile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    // Goes over every slot, open or not, since closing an empty one just returns -1. The files are
    // closed before the directory goes because some platforms do not delete an open file.
    for (int s = 0; s < binFileSlots; ++s) binFileClose(s);
    fs::remove_all(dir);
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  // Reads through a second, independent stream, so it sees only the bytes that have already left
  // the slot's buffer.
  std::string contents(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir;
};

TEST(BinFileFresh, CloseBeforeAnyOpenFails) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the table never used
  EXPECT_EXIT(std::exit(binFileClose(0) == -1 ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST_F(BinFileTest, TwentySlotsModesAndReuseOfAClosedSlot) {
  EXPECT_EQ(binFileOpen(path("x").c_str(), 3), -1);
  EXPECT_EQ(binFileOpen(path("x").c_str(), -1), -1);
  EXPECT_FALSE(fileExists(path("x").c_str()));
  EXPECT_EQ(binFileOpen(path("missing").c_str(), 0), -1);  // "rb" needs the file
  EXPECT_EQ(binFileOpen(path("missing").c_str(), 2), -1);  // so does "r+b"
  // The lowest free slot is handed out first, so the files f0 to f19 land in the slots of the same
  // number.
  for (int i = 0; i < binFileSlots; ++i) EXPECT_EQ(binFileCreate(path("f" + std::to_string(i)).c_str()), i);
  // Mode 1 would create the missing file, so the -1 here comes from the full table.
  EXPECT_EQ(binFileOpen(path("f20").c_str(), 1), -1);
  EXPECT_EQ(binFileClose(7), 0);
  EXPECT_EQ(binFileClose(7), -1);
  EXPECT_EQ(binFileOpen(path("f3").c_str(), 0), 7);
  EXPECT_EQ(binFileClose(20), -1);
  EXPECT_EQ(binFileClose(-1), -1);
}

TEST_F(BinFileTest, PiecewiseTransfersStopAtTheEndOfTheFile) {
  std::vector<char> data(20000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = char(i * 7);
  int w = binFileOpen(path("d").c_str(), 1);
  ASSERT_GE(w, 0);
  EXPECT_EQ(binFileWrite(w, data.data(), 20000), 20000);
  EXPECT_EQ(binFileWrite(w, data.data(), 0), 0);
  EXPECT_EQ(binFileClose(w), 0);
  EXPECT_EQ(contents("d"), std::string(data.begin(), data.end()));

  int r = binFileOpen(path("d").c_str(), 0);
  std::vector<char> back(40000, 'x');
  EXPECT_EQ(binFileRead(r, back.data(), 40000), 20000);  // 16384, then a short 3616
  EXPECT_TRUE(std::equal(data.begin(), data.end(), back.begin()));
  // The byte after the last one delivered keeps its filler: a short read touches nothing beyond
  // its count.
  EXPECT_EQ(back[20000], 'x');
  // At the end of the file the result is 0; -1 is kept for a bad or empty slot.
  EXPECT_EQ(binFileRead(r, back.data(), 10), 0);
  EXPECT_EQ(binFileRead(r, back.data(), -5), 0);
  EXPECT_EQ(binFileRead(25, back.data(), 10), -1);
  EXPECT_EQ(binFileRead(r + 1, back.data(), 10), -1);  // an empty slot
  EXPECT_EQ(binFileReadOnce(r + 1, back.data(), 10), -1);
  EXPECT_EQ(binFileWriteOnce(r + 1, back.data(), 10), -1);
  EXPECT_EQ(binFileSeek(r, 100, 0), 100);
  EXPECT_EQ(binFileReadOnce(r, back.data(), 3), 3);
  EXPECT_EQ(back[0], data[100]);
  // Origin 1 counts from the current position: 3 bytes read from 100 lead to 103, and 3 back is
  // 100 again. Origin 2 counts from the end, so -1 gives 19999.
  EXPECT_EQ(binFileSeek(r, -3, 1), 100);
  EXPECT_EQ(binFileSeek(r, -1, 2), 19999);
  EXPECT_EQ(binFileSeek(r, 0, 3), -1);
  EXPECT_EQ(binFileSeek(r, -1, 0), -1);
  EXPECT_EQ(binFileSeek(r + 1, 0, 0), -1);
}

TEST_F(BinFileTest, ReadWriteModeAndBuffers) {
  int s = binFileCreate(path("b").c_str());
  // Static because the stream may use the buffer until it is closed, and TearDown closes a slot
  // only after the locals of the test are gone.
  static char buffer[256];
  EXPECT_EQ(binFileSetBuffer(s, buffer, sizeof buffer), 0);
  EXPECT_EQ(binFileWriteOnce(s, "abcdef", 6), 6);
  EXPECT_EQ(contents("b"), "");  // still in the caller's buffer
  EXPECT_EQ(binFileFlush(s), 0);
  EXPECT_EQ(contents("b"), "abcdef");
  EXPECT_EQ(binFileClose(s), 0);
  EXPECT_EQ(binFileFlush(s), -1);

  s = binFileOpen(path("b").c_str(), 2);
  EXPECT_EQ(binFileSetBuffer(s, buffer, 0), 0);  // unbuffered
  EXPECT_EQ(binFileSeek(s, 2, 0), 2);
  EXPECT_EQ(binFileWrite(s, "XY", 2), 2);
  // Mode 2 keeps the old contents, so only the two bytes at offset 2 change, and without a buffer
  // they show before any flush.
  EXPECT_EQ(contents("b"), "abXYef");
  EXPECT_EQ(binFileSetBuffer(s + 1, nullptr, 0), -1);
}

TEST_F(BinFileTest, ExistenceAndSkippingTheRestOfALine) {
  EXPECT_TRUE(fileExists(dir.string().c_str()));
  EXPECT_FALSE(fileExists(path("none").c_str()));
  EXPECT_FALSE(fileExists(nullptr));
  // The temporary stream is destroyed at the end of this statement, which writes and closes the
  // file before it is opened again below.
  std::ofstream(path("t")) << "erste Zeile\nzweite\n\nletzte";
  EXPECT_TRUE(fileExists(path("t").c_str()));
  FILE* f = std::fopen(path("t").c_str(), "r");
  ASSERT_NE(f, nullptr);
  std::fgetc(f);
  skipTextLine(f);
  EXPECT_EQ(std::fgetc(f), 'z');
  skipTextLine(f);
  skipTextLine(f);  // the empty line
  EXPECT_EQ(std::fgetc(f), 'l');
  skipTextLine(f);  // no newline before the end
  EXPECT_EQ(std::fgetc(f), EOF);
  std::fclose(f);
}

}  // namespace
