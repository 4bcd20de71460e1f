/*
 * Checks owned strings, their length-prefixed form in binary streams, data streams opened under
 * the project prefix, temporary and named scratch files, and clock deadlines. Stream reads and
 * writes share the flag binStreamOk: a failed read clears it, and from then on calls do nothing
 * until a caller sets it again, so the tests set it before use and restore it after clearing it.
 * Strings from copyString and readStreamString go back through freeCopiedString, which leaves the
 * shared empty string alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "kestravo/core/clock.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/core/strings.h"
#include "kestravo/toolkit/binfield.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"

namespace kestravo {
namespace {

using toolkit::binStreamOk;

// Builds texts from numbers because the stream data holds zero bytes, at which a string made from
// a plain literal would end.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += char(b);
  return s;
}

TEST(OwnedTexts, SharedEmptyStringIsRecognisedByItsAddress) {
  // A null text becomes the shared empty string, so callers get a readable text. dupString below
  // keeps null as null instead.
  EXPECT_EQ(copyString(nullptr), sharedEmptyString);
  EXPECT_EQ(copyString(sharedEmptyString), sharedEmptyString);
  char* heapEmpty = dupString("");
  ASSERT_NE(heapEmpty, nullptr);
  char* copy = copyString(heapEmpty);
  EXPECT_NE(copy, sharedEmptyString);  // a heap "" is an ordinary text
  EXPECT_STREQ(copy, "");
  char* kies = copyString("Kies");
  EXPECT_STREQ(kies, "Kies");
  freeCopiedString(kies);
  freeCopiedString(copy);
  freeCopiedString(sharedEmptyString);  // nothing happens
  freeCopiedString(nullptr);
  freeString(heapEmpty);
  freeString(nullptr);
  EXPECT_EQ(dupString(nullptr), nullptr);
  EXPECT_STREQ(sharedEmptyString, "");
}

// A text is written as a four-byte length, low byte first, then its characters without a
// terminator: "abc" gives 3, 0, 0, 0, 'a', 'b', 'c'. Null and "" both become length 0, so a reader
// cannot tell them apart.
TEST(StreamStrings, WrittenBytes) {
  const struct {
    const char* text;
    std::string want;
  } cases[] = {
      {nullptr, bytes({0, 0, 0, 0})},
      {"", bytes({0, 0, 0, 0})},
      {"abc", bytes({3, 0, 0, 0, 'a', 'b', 'c'})},
      {"\x8E", bytes({1, 0, 0, 0, 0x8E})},
  };
  for (const auto& c : cases) {
    std::stringbuf out;
    binStreamOk = true;
    writeStreamString(out, c.text);
    EXPECT_TRUE(binStreamOk);
    EXPECT_EQ(out.str(), c.want) << (c.text ? c.text : "(null)");
  }
  // A cleared flag writes nothing.
  std::stringbuf out;
  binStreamOk = false;
  writeStreamString(out, "abc");
  EXPECT_EQ(out.str(), "");
  binStreamOk = true;
}

TEST(StreamStrings, ReadBytes) {
  // Two reads per input show where the first one leaves the stream. A negative length takes just
  // its four bytes and keeps the flag set, so "Kiese" is read next. A length of 9 with two bytes
  // left clears the flag, and the second read then returns the shared empty string.
  const struct {
    const char* what;
    std::string input;
    std::string first, second;  // the texts of two reads ("" = sharedEmptyString)
    bool ok;                    // the flag after both reads
  } cases[] = {
      {"empty and a text", bytes({0, 0, 0, 0, 2, 0, 0, 0, 'h', 'i'}), "", "hi", true},
      {"negative length then a text",
       bytes({0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 'K', 'i', 'e', 's', 'e'}), "", "Kiese", true},
      {"length beyond the stream", bytes({9, 0, 0, 0, 'a', 'b'}), "", "", false},
      {"huge length", bytes({0xFF, 0xFF, 0xFF, 0x7F, 'a'}), "", "", false},
      {"short length field", bytes({1, 0}), "", "", false},
  };
  for (const auto& c : cases) {
    std::stringbuf in(c.input);
    binStreamOk = true;
    char* first = readStreamString(in);
    char* second = readStreamString(in);
    EXPECT_EQ(binStreamOk, c.ok) << c.what;
    EXPECT_STREQ(first, c.first.c_str()) << c.what;
    EXPECT_STREQ(second, c.second.c_str()) << c.what;
    // Comparing characters would also accept an empty text on the heap, so the address is checked
    // as well.
    if (c.first.empty()) {
      EXPECT_EQ(first, sharedEmptyString) << c.what;
    }
    if (c.second.empty()) {
      EXPECT_EQ(second, sharedEmptyString) << c.what;
    }
    freeCopiedString(first);
    freeCopiedString(second);
  }
  // A cleared flag: nothing is read, the position stays.
  std::stringbuf in(bytes({3, 0, 0, 0, 'a', 'b', 'c'}));
  binStreamOk = false;
  EXPECT_EQ(readStreamString(in), sharedEmptyString);
  // sgetc looks without advancing: 3 is the first length byte, so the refused read consumed
  // nothing and the next one gets the whole "abc".
  EXPECT_EQ(in.sgetc(), 3);
  binStreamOk = true;
  char* abc = readStreamString(in);
  EXPECT_STREQ(abc, "abc");
  freeCopiedString(abc);
}

// A stream buffer that cannot tell its length: at most 1 MiB is taken.
struct Unseekable : std::stringbuf {
  using std::stringbuf::stringbuf;
  // A position of -1 is how a stream buffer reports a failed seek, so the reader cannot work out
  // how many bytes remain.
  pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override { return pos_type(off_type(-1)); }
};

TEST(StreamStrings, UnseekableStreamsAreBoundedByOneMebibyte) {
  const std::string text(1 << 20, 'x');
  // The bytes 0, 0, 0x10, 0 are 0x100000, which is 1048576 or 1 << 20.
  std::string input = bytes({0, 0, 0x10, 0}) + text;  // exactly 1 MiB
  Unseekable fits(input);
  binStreamOk = true;
  char* got = readStreamString(fits);
  EXPECT_TRUE(binStreamOk);
  EXPECT_EQ(std::strlen(got), text.size());
  freeCopiedString(got);
  // The length is one more, 1048577, and the stream really holds that many bytes, so it is the
  // bound that refuses and not a lack of data.
  Unseekable beyond(bytes({1, 0, 0x10, 0}) + text + "y");
  EXPECT_EQ(readStreamString(beyond), sharedEmptyString);
  EXPECT_FALSE(binStreamOk);
  binStreamOk = true;
}

TEST(DataStreams, OpenAtTheLimitAndRefuseBeyondIt) {
  // A prefix of 250 characters inside the private temporary directory.
  std::string dir = rt::run_temp_dir() + "/";
  // The 6 stands for the slash and the five letters of WAND1, which bring the prefix to exactly
  // 250. The temporary directory with its slash may have at most 244 characters, or the unsigned
  // count would wrap.
  dir += std::string(250 - dir.size() - 6, 'd') + "/";
  ASSERT_EQ(_mkdir(dir.c_str()), 0);
  setDataPath((dir + "WAND1").c_str());
  ASSERT_EQ(std::strlen(dataPath()), 250u);

  std::ofstream tooLong;
  // 250 + 11 = 261 characters exceed the limit of 260. The stream is neither opened nor marked as
  // failed, so a caller has to ask is_open; good alone would not show it.
  openDataStream(tooLong, "USER123.QTI", std::ios::out);  // 11 characters
  EXPECT_FALSE(tooLong.is_open());
  EXPECT_TRUE(tooLong.good());  // untouched, not failed

  std::ofstream fits;
  openDataStream(fits, "USER12.QTI", std::ios::out);  // 10 characters
  ASSERT_TRUE(fits.is_open());
  EXPECT_TRUE(fits.good());
  fits << "x";
  fits.close();
  EXPECT_TRUE(rt::file_exists((dir + "WAND1USER12.QTI").c_str()));

  std::ifstream missing;
  missing.setstate(std::ios::eofbit);
  openDataStream(missing, "NONE.QTI", std::ios::in);
  EXPECT_TRUE(missing.fail());
}

TEST(ScratchFiles, TempFilesLiveInFiveSlotsAndGoAtTheirClose) {
  FILE* files[tempFileSlots];
  for (FILE*& f : files) {
    f = openTempFile("w+");
    ASSERT_NE(f, nullptr);
  }
  EXPECT_EQ(openTempFile("w+"), nullptr);  // all slots in use
  EXPECT_EQ(openTempFile(nullptr), nullptr);
  // The file lies in the private directory of this run.
  const std::string dir = rt::run_temp_dir();
  // Other files of the run may match the pattern too, so the checks compare with this count
  // instead of expecting exactly five.
  const size_t before = rt::list_dir(dir, "QMU_*").size();
  EXPECT_GE(before, size_t(tempFileSlots));
  EXPECT_TRUE(closeTempFile(files[0]));
  EXPECT_EQ(rt::list_dir(dir, "QMU_*").size(), before - 1);
  EXPECT_FALSE(closeTempFile(files[0]));  // in no slot any more
  EXPECT_FALSE(closeTempFile(nullptr));
  FILE* other = std::tmpfile();
  EXPECT_FALSE(closeTempFile(other));  // not ours: left open
  EXPECT_EQ(std::fputc('x', other), 'x');
  std::fclose(other);
  // The slot freed above can be used again, and with it filled the loop below closes a full set.
  files[0] = openTempFile("w+");
  ASSERT_NE(files[0], nullptr);
  for (FILE* f : files) EXPECT_TRUE(closeTempFile(f));
  EXPECT_EQ(rt::list_dir(dir, "QMU_*").size(), before - tempFileSlots);
}

TEST(ScratchFiles, NamedScratchFilesNeverLieBesideTheProject) {
  const std::string project = rt::run_temp_dir() + "/scratchproject/";
  ASSERT_EQ(_mkdir(project.c_str()), 0);
  // The prefix points into a directory of its own, so a scratch file wrongly placed beside the
  // project would show up in the listing at the end.
  setDataPath((project + "WAND1").c_str());
  for (const char* name : {"TLQT.TMP", "TAB.TMP", "_QTV.TMP", "_QTL.TMP", "QTLB.TMP", "PRLT.TMP", "LYST.TMP",
                           "VPST.TMP", "XLST.TMP", "XVST.TMP"}) {
    const std::string path = scratchFilePath(name);
    EXPECT_EQ(path, rt::join(rt::run_temp_dir(), name));
    FILE* f = openScratchFile(name, "w");
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(std::fputs("alt", f) >= 0, true);
    std::fclose(f);
    // A writing open starts a new file.
    f = openScratchFile(name, "a");
    std::fclose(f);
    f = openScratchFile(name, "w");
    std::fclose(f);
    EXPECT_TRUE(scratchFileExists(name));
    f = openScratchFile(name, "r");
    ASSERT_NE(f, nullptr);
    // An immediate end of file shows that the "alt" written first is gone although the file
    // exists.
    EXPECT_EQ(std::fgetc(f), EOF);
    std::fclose(f);
    EXPECT_EQ(removeScratchFile(name), 0);
    EXPECT_FALSE(scratchFileExists(name));
  }
  // Names are matched without regard to case and come back in capitals. A name that is not a known
  // scratch name gives an empty path, and opening one gives null.
  EXPECT_EQ(scratchFilePath("lyst.tmp"), rt::join(rt::run_temp_dir(), "LYST.TMP"));
  EXPECT_EQ(scratchFilePath("../SYST.QTV"), "");
  EXPECT_EQ(openScratchFile("SYST.QTV", "w"), nullptr);
  EXPECT_NE(removeScratchFile("LYST.TMP"), 0);
  EXPECT_TRUE(rt::list_dir(project, "*").empty());
}

TEST(Clock, DeadlinesFollowTheWallClockThroughTheTestHook) {
  Set_Clock_Deadline(1.0);
  // The deadline is in seconds and the hook adds milliseconds: 900 of 1000 are not enough, the
  // further 100 are. Real time runs on as well, so the first checks must come within the remaining
  // margin.
  EXPECT_EQ(Clock_Deadline_Passed(), 0);
  advanceClockForTest(900);
  EXPECT_EQ(Clock_Deadline_Passed(), 0);
  advanceClockForTest(100);
  EXPECT_EQ(Clock_Deadline_Passed(), 1);
  Set_Clock_Deadline(0.0);
  EXPECT_EQ(Clock_Deadline_Passed(), 1);
  // 1e300 seconds would not fit a 64-bit count of milliseconds, yet the deadline has to stay in
  // the future and not wrap into the past.
  Set_Clock_Deadline(1e300);  // beyond any run
  advanceClockForTest(1000000);
  EXPECT_EQ(Clock_Deadline_Passed(), 0);
  const long long before = clockMs();
  advanceClockForTest(5);
  // At least 5 and not exactly 5, because the real clock may advance between the two readings.
  EXPECT_GE(clockMs() - before, 5);
}

}  // namespace
}  // namespace kestravo
