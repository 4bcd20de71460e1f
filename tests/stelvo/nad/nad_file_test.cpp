// The annex file: the whole file, its frame, the user sets and the one-time
// conversion of the old collective file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_file.h"
#include "support/annex_fixture.h"
#include "support/golden.h"

namespace {

// One static record serves the whole test file: each call resets it and returns the same address.
// Whatever an earlier call filled in is lost, so text to be written from it has to be captured
// first.
NAD* Fresh() {
  static NAD r;
  Reinit_NAD(&r);
  return &r;
}

// True when the file was read.
bool Read(const std::string& text, NAD* r) {
  // The text is handed over as an open stream, which this helper has to close itself. Only the
  // status is returned; the separate verdict on the blocks is left out here.
  FILE* f = zktest::stream_with(text);
  const rt::Status result = Read_NAD_File(f, r);
  std::fclose(f);
  return result.ok();
}

// Builds the smallest frame the reader accepts: version line, empty line, then number 12, the name
// between the bytes 0xAE and 0xAF, and header flag 1. Blocks are appended through rest.
std::string Header(const char* rest = "") { return std::string("NAD/Version 1\n\n 12 \xAETestland\xAF 1\n") + rest; }

}  // namespace

TEST(NadFile, AWholeFileRoundTrips) {
  NAD* r = Fresh();
  r->number = 12;
  std::snprintf(r->name, sizeof r->name, "%s", "Testland");
  r->header_flag = 1;
  Init_NAD_EC2(1, &r->ec2);
  r->ec0.building_gamma[0][0][0] = 1.4;
  Init_NAD_EC3_Germany(&r->ec3);
  r->ec3.ec3_8.eta = 1.0;
  r->ec5.flag = 1;
  r->ec5.kmod[3][1] = 0.85;
  Init_NAD_EC6_Germany(&r->ec6);
  Init_NAD_EC9_Germany(&r->ec9);
  r->ec9.c = 1.1;
  const std::string text = zktest::capture([&](FILE* f) { EXPECT_GE(Write_NAD_File(f, r), 0); });
  EXPECT_GOLDEN_IN("nad", "testland.NAD", text);
  // This resets the very object that was just written. The literal values checked below, such as
  // number 12 or kmod 0.85, can therefore only come from the captured text.
  NAD* back = Fresh();
  EXPECT_TRUE(Read(text, back));
  EXPECT_EQ(back->number, 12);
  EXPECT_STREQ(back->name, "Testland");
  EXPECT_EQ(back->header_flag, 1);
  EXPECT_EQ(Compare_NAD_EC0(&back->ec0, &r->ec0), 0);
  EXPECT_EQ(Compare_NAD_EC2(&back->ec2, &r->ec2), 0);
  EXPECT_EQ(back->ec2.version, 18);
  back->ec3.flag = 1;  // the flag travels in the header
  EXPECT_EQ(Compare_NAD_EC3(&back->ec3, &r->ec3), 0);
  EXPECT_EQ(back->ec3.ec3_1.version, 4);
  EXPECT_DOUBLE_EQ(back->ec3.ec3_8.eta, 1.0);
  EXPECT_EQ(Compare_NAD_EC5(&back->ec5, &r->ec5), 0);
  EXPECT_DOUBLE_EQ(back->ec5.kmod[3][1], 0.85);
  EXPECT_EQ(Equal_NAD_EC6(&back->ec6, &r->ec6), 1);
  EXPECT_EQ(Equal_NAD_EC9(&back->ec9, &r->ec9), 1);
}

TEST(NadFile, FrameCases) {
  // The keyword line is added by hand, because the test calls the block writer directly and not
  // the file writer. The changed value 0.55 differs from the 0.70 a reset record holds, so a block
  // that was skipped would show.
  const std::string ec0 = "\n\n#EC0\n" + zktest::capture([](FILE* f) {
    NAD_EC0 b{};
    Init_NAD_EC0(&b);
    b.building_psi[0][0] = 0.55;
    EXPECT_GE(Write_NAD_EC0(f, &b), 0);
  });
  const std::string ec2 = "\n\n#EC2\n" + zktest::capture([](FILE* f) {
    NAD_EC2 b{};
    Init_NAD_EC2_Recommended(&b);
    b.alpha_cc = 0.9;
    EXPECT_GE(Write_NAD_EC2(f, &b), 0);
  });
  // Blocks in any order, keywords of other blocks between them.
  NAD* r = Fresh();
  // The EC9 and EC5 pieces are stubs of a few numbers. EC0 comes last although its number is the
  // lowest, so the reader must find each block by its keyword and not by its position.
  EXPECT_TRUE(Read(Header("\n\n#EC9\n 1 2 3") + ec2 + "\n\n#EC5\n 7\n" + ec0, r));
  EXPECT_DOUBLE_EQ(r->ec0.building_psi[0][0], 0.55);
  EXPECT_DOUBLE_EQ(r->ec2.alpha_cc, 0.9);
  // Version 7 reads like version 1; header only keeps the defaults.
  r = Fresh();
  EXPECT_TRUE(Read("NAD/Version 7\n\n 12 \xAETestland\xAF 1\n", r));
  EXPECT_EQ(r->number, 12);
  EXPECT_EQ(r->header_flag, 1);
  EXPECT_DOUBLE_EQ(r->ec0.building_psi[0][0], 0.70);
  EXPECT_DOUBLE_EQ(r->ec2.alpha_cc, 1.0);
  // No version line: 0 and the record untouched.
  r = Fresh();
  // The EC2 block behind the headless text carries alpha_cc 0.9, yet the record still shows 1.0
  // afterwards: a file without its version line is turned down before any of its values reach the
  // record.
  EXPECT_FALSE(Read(" 12 \xAETestland\xAF 1\n" + ec2, r));
  EXPECT_STREQ(r->name, "EC-Standard");
  EXPECT_DOUBLE_EQ(r->ec2.alpha_cc, 1.0);
  // The record keeps every name the header holds, up to 99 characters.
  const std::string longest(99, 'n');
  r = Fresh();
  // Here the name line follows the version line directly, while Header() puts an empty line
  // between them; both spacings are accepted.
  EXPECT_TRUE(Read("NAD/Version 1\n 3 \xAE" + longest + "\xAF 0\n", r));
  EXPECT_EQ(r->name, longest);
  EXPECT_EQ(r->header_flag, 0);
  // A damaged EC2 block is reported to the caller; a later block still reads.
  int ok = 1;
  r = Fresh();
  FILE* f = zktest::stream_with(Header("\n\n#EC2\n 1 2 x\n") + ec0);
  // The two results are independent: the status tells whether the frame could be read, ok whether
  // the blocks were whole. A caller that looks at the status alone does not notice the damaged EC2
  // block.
  EXPECT_TRUE(Read_NAD_File(f, r, &ok).ok());
  std::fclose(f);
  EXPECT_EQ(ok, 0);
  EXPECT_DOUBLE_EQ(r->ec0.building_psi[0][0], 0.55);
}

TEST(NadFile, NamesTheFilesCannotHoldAreRefused) {
  // A name is refused when it is empty, longer than 99 characters, or contains a line break or one
  // of the bytes 0xAE and 0xAF, which enclose the name in the file. Parentheses and blanks are
  // allowed.
  const struct {
    std::string name;
    bool refused;
  } cases[] = {
      {std::string(99, 'n'), false}, {"Deutschland (alt)", false}, {std::string(100, 'n'), true},
      {"", true},  {"A\xAE" "B", true}, {"A\xAF", true}, {"A\nB", true},
  };
  for (const auto& c : cases) {
    // A null pointer means the name is acceptable; otherwise the function returns the message for
    // the user.
    EXPECT_EQ(NAD_Name_Refusal(c.name.c_str()) != nullptr, c.refused) << c.name;
    if (c.name.size() > kNadNameMax) continue;  // the record cannot take it
    NAD* r = Fresh();
    std::snprintf(r->name, sizeof r->name, "%s", c.name.c_str());
    const std::string written = zktest::capture([&](FILE* f) { EXPECT_EQ(Write_NAD_File(f, r) < 0, c.refused); });
    // A refused name leaves the stream empty, without even a version line, so the writer has to
    // check the name before its first output.
    EXPECT_EQ(written.empty(), c.refused) << c.name;
  }
  EXPECT_STREQ(NAD_Name_Refusal(std::string(100, 'n').c_str()), "Der Name ist l\x84nger als 99 Zeichen.");
}

// The shipped German set is whole (its EC5 block has no lines and keeps its
// values); cut inside any block that has lines, it is not.
TEST(NadFile, ABlockCutShortMakesTheFileNotWhole) {
  const std::string whole = zktest::read_file(ZK_SOURCE_DIR "/data/program/NAD/Deutschland.NAD");
  // Returns the reader's verdict on the blocks. The start value -1 is neither verdict, so a reader
  // that never stored one would fail both the 1 and the 0 expected below. The status must be good
  // even for a shortened text.
  auto ok_of = [](const std::string& text) {
    int ok = -1;
    FILE* f = zktest::stream_with(text);
    EXPECT_TRUE(Read_NAD_File(f, Fresh(), &ok).ok());
    std::fclose(f);
    return ok;
  };
  ASSERT_EQ(ok_of(whole), 1);
  // Gives a prefix length: the offset of the first occurrence of the marker, moved by plus.
  // at("#EC0", 300) keeps everything before the keyword and 300 bytes counted from its '#'.
  auto at = [&whole](const char* what, size_t plus = 0) { return whole.find(what) + plus; };
  const std::string last_line = " 1.200000\n";
  // The last cut removes exactly this line. If the shipped file ended differently, the cut would
  // fall somewhere else, so the ending is checked first.
  ASSERT_EQ(whole.substr(whole.size() - last_line.size()), last_line);
  struct Cut {
    const char* where;
    size_t length;
  };
  // The cuts depend on the order and size of the blocks in the shipped file, for instance on the
  // 200 bytes before "#EC2" still belonging to the factor block. Editing that file can move a cut
  // out of the block it names.
  const Cut cuts[] = {
      {"factor block", at("#EC0", 300)},
      {"factor block, bridge part", at("#EC2") - 200},
      {"concrete block", at("#EC2", 40)},
      {"steel block", at(" EC3-8 Parameter")},
      {"masonry block", at("#EC6", 10)},
      {"aluminium block, before its last line", whole.size() - last_line.size()},
  };
  for (const Cut& c : cuts) EXPECT_EQ(ok_of(whole.substr(0, c.length)), 0) << c.where;
}

TEST(NadFile, SeekOldSectionLine) {
  FILE* f = zktest::stream_with("a\nbb\n#NAD 2\n Lastfaktoren 3\n");
  int out = -1;
  // The stop word "#NAD" in the third line comes before the wanted line, so the result is 2. The
  // stream goes back to where it stood and out keeps its -1.
  EXPECT_EQ(Seek_Old_Section_Line(f, " Lastfaktoren", "#NAD", &out), 2);
  EXPECT_EQ(std::ftell(f), 0);
  EXPECT_EQ(out, -1);
  // A hit returns 1, stores the number behind the keyword and leaves the stream after that line.
  // Otherwise the next search, which stops at "#NAD", would meet this same line again.
  EXPECT_EQ(Seek_Old_Section_Line(f, "#NAD", "#XYZ", &out), 1);
  EXPECT_EQ(out, 2);
  EXPECT_EQ(Seek_Old_Section_Line(f, " Lastfaktoren", "#NAD", &out), 1);
  EXPECT_EQ(out, 3);
  const long end = std::ftell(f);
  // Reaching the end without either word gives 0 and restores the position. A null pointer is
  // accepted when the number is not wanted.
  EXPECT_EQ(Seek_Old_Section_Line(f, "nothing", "#NAD", nullptr), 0);
  EXPECT_EQ(std::ftell(f), end);
  std::fclose(f);
}

// Gives each test an empty directory of its own as DRAM, where the user sets live, and the shipped
// program data as DATA.
class NadDram : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/nad_dram_XXXXXX";
    // mkdtemp writes the generated name into its argument, which is why the pattern is a local
    // array and not a string literal.
    dram_ = ::mkdtemp(pattern);
    ::setenv("DRAM", dram_.c_str(), 1);
    ::setenv("DATA", ZK_SOURCE_DIR "/data/program", 1);
  }
  void TearDown() override {
    rt::remove_tree(dram_);
    zktest::use_annex_fixture();
  }
  // The tests take an empty result as the sign that a set does not exist.
  std::string file(const std::string& name) const { return zktest::read_file(dram_ + "/" + name); }
  std::string dram_;
};

TEST_F(NadDram, TheOldCollectiveFileBecomesNumberedSetsOnce) {
  std::string old;
  // Entries 4, 5 and 6 share the EC2 block with alpha_cc 0.8. Entry 5 adds load factors and entry
  // 6 an EC5 part, so each optional section is tested against entries that lack it.
  for (int n : {4, 5, 6}) {
    // The literal is split after \xAE because the A of "Alt" is a hex digit and would be drawn
    // into the escape.
    old += "#NAD " + std::to_string(n) + " \xAE" "Alt" + std::to_string(n) + "\xAF\n";
    old += zktest::capture([](FILE* f) {
      NAD_EC2 b{};
      Init_NAD_EC2_Recommended(&b);
      b.alpha_cc = 0.8;
      EXPECT_GE(Write_NAD_EC2(f, &b), 0);
    });
    if (n == 5) {
      old += " Lastfaktoren 0\n";
      for (int i = 0; i < 7; ++i) old += " 1.40 1.00\n";
      for (int i = 0; i < 12; ++i) old += " 0.90 0.80 0.70\n";
    }
    if (n == 6) old += " EC5 Parameter\n 2 0\n 1\n 0 0.67 0.67 1.0\n 1\n";
  }
  // An entry whose EC2 block breaks off is named and becomes no set.
  old += "#NAD 9 \xAE" "Kaputt\xAF\n 1 1\n";
  std::FILE* f = std::fopen((dram_ + "/NADs-EC2.DEF").c_str(), "w");
  std::fputs(old.c_str(), f);
  std::fclose(f);
  ::testing::internal::CaptureStdout();
  Safeguard_Proper_Version();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 4 (Kaputt)\n");
  for (int k = 1; k <= 3; ++k) {
    NAD* r = Fresh();
    ASSERT_EQ(Load_NAD_File(k, nullptr, r), 1) << k;
    // The sets are renumbered from 1 as files, but the record keeps its old number: file 1 holds
    // number 4, file 3 holds number 6.
    EXPECT_EQ(r->number, 3 + k);
    EXPECT_EQ(r->header_flag, 0);
    EXPECT_EQ(r->user_set, 1);
    EXPECT_EQ(r->name, "Alt" + std::to_string(3 + k));
    EXPECT_DOUBLE_EQ(r->ec2.alpha_cc, 0.8);
    // Set 2 is the former entry 5, whose rows give 1.40 and, from the third column, 0.70. The
    // other two have no factor section and show 1.35 and 0.60.
    EXPECT_DOUBLE_EQ(r->ec0.building_gamma[0][0][0], k == 2 ? 1.40 : 1.35) << k;
    EXPECT_DOUBLE_EQ(r->ec0.building_psi[3][2], k == 2 ? 0.70 : 0.60) << k;
    EXPECT_EQ(r->ec5.na_11, k == 3 ? 1 : 0) << k;
  }
  EXPECT_TRUE(file("NADS/4.NAD").empty());
  // The folder marks the conversion as done: a changed old file is ignored.
  std::remove((dram_ + "/NADS/2.NAD").c_str());
  // Set 2 was deleted just before. A second conversion would write entry 5 there again, so the
  // file staying away shows that nothing was converted.
  Safeguard_Proper_Version();
  EXPECT_TRUE(file("NADS/2.NAD").empty());
}

TEST_F(NadDram, UserSetsAreSavedSafelyAndDeletionMovesTheRestDown) {
  Safeguard_Proper_Version();
  NAD* r = Fresh();
  for (int k = 1; k <= 3; ++k) {
    std::snprintf(r->name, sizeof r->name, "Satz%d", k);
    EXPECT_EQ(Save_User_NAD_File(k, r), 1);
  }
  // A null record means deletion. Set 1 goes, "Satz2" moves to file 1 and "Satz3" to file 2, and
  // file 3 disappears, so the numbers stay without gaps.
  EXPECT_EQ(Save_User_NAD_File(1, nullptr), 1);
  EXPECT_NE(file("NADS/1.NAD").find("Satz2"), std::string::npos);
  EXPECT_NE(file("NADS/2.NAD").find("Satz3"), std::string::npos);
  EXPECT_TRUE(file("NADS/3.NAD").empty());
  // A save that cannot be written keeps the previous file.
  const std::string before = file("NADS/1.NAD");
  EXPECT_EQ(Save_NAD_File_As((dram_ + "/missing/1.NAD").c_str(), r), 0);
  EXPECT_EQ(file("NADS/1.NAD"), before);
  ::unsetenv("DRAM");
  // Without DRAM there is no place for user sets, and both saving and loading report 0.
  EXPECT_EQ(Save_User_NAD_File(1, r), 0);
  EXPECT_EQ(Load_NAD_File(1, nullptr, r), 0);
}
