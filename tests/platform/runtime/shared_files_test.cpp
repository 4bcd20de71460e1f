// Files in folders others can write to: a symbolic link planted under the
// name is neither read nor written through (by the programs' streams
// either): a file written anew replaces it, and its target stays as it was.
#include "platform/runtime/shared_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/runtime/paths.h"

namespace {

std::string read(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SharedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/shared-files-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  void TearDown() override { rt::remove_tree(dir_); }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  std::string dir_;
};

// Appending or updating refuses a link under the name; writing anew
// replaces it. Either way the file behind it stays as it was.
TEST_F(SharedFiles, WritesNeverReachTheFileBehindALink) {
  std::ofstream(path("ziel")) << "fremd";
  // The mapped streams of the programs write the same way.
  for (auto writer : {rt::fopen_write_no_link, rt::fopen})
    for (const char* mode : {"a", "ab", "r+b", "w", "wb", "w+"}) {
      SCOPED_TRACE(mode);
      ::unlink(path("WAND1.EQT").c_str());
      ASSERT_EQ(::symlink(path("ziel").c_str(), path("WAND1.EQT").c_str()), 0);
      FILE* f = writer(path("WAND1.EQT").c_str(), mode);
      EXPECT_EQ(f != nullptr, mode[0] == 'w');
      if (f) {
        EXPECT_GE(std::fputs("neu", f), 0);
        EXPECT_EQ(std::fclose(f), 0);
        EXPECT_EQ(read(path("WAND1.EQT")), "neu");
      }
    }
  ASSERT_EQ(::symlink(path("ziel").c_str(), path("WAND2.EQT").c_str()), 0);
  EXPECT_EQ(rt::fopen_read_no_link(path("WAND2.EQT").c_str()), nullptr);
  EXPECT_EQ(read(path("ziel")), "fremd");
}

TEST_F(SharedFiles, WritesOfPlainFilesByMode) {
  const struct {
    const char* mode;
    const char* result;  // the file "alt" after writing "neu"; null: refused
  } cases[] = {{"w", "neu"}, {"wb", "neu"}, {"a", "altneu"}, {"r+b", "neu"}, {"r", nullptr}, {"x", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    std::ofstream(path("WAND1.RQT")) << "alt";
    FILE* f = rt::fopen_write_no_link(path("WAND1.RQT").c_str(), c.mode);
    ASSERT_EQ(f != nullptr, c.result != nullptr);
    if (!f) continue;
    EXPECT_GE(std::fputs("neu", f), 0);
    EXPECT_EQ(std::fclose(f), 0);
    EXPECT_EQ(read(path("WAND1.RQT")), c.result);
  }
  // A new file is made by the writing modes.
  FILE* f = rt::fopen_write_no_link(path("NEU.OLI").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(::access(path("NEU.OLI").c_str(), F_OK), 0);
}

// A FIFO or a hard link under the name: written anew, the name gets a file
// of its own (the open does not wait for a reader, the other name's file
// keeps its bytes); appended to or updated, they are refused.
TEST_F(SharedFiles, AFifoOrAHardLinkUnderTheNameIsNeverWrittenThrough) {
  std::ofstream(path("fremd")) << "fremd";
  const struct {
    const char* what;
    bool fifo;
  } kinds[] = {{"FIFO", true}, {"hard link", false}};
  for (const auto& k : kinds)
    for (const char* mode : {"w", "wb", "a", "r+b"}) {
      SCOPED_TRACE(std::string(k.what) + " " + mode);
      ::unlink(path("WAND1.EQT").c_str());
      ASSERT_EQ(k.fifo ? ::mkfifo(path("WAND1.EQT").c_str(), 0600) : ::link(path("fremd").c_str(), path("WAND1.EQT").c_str()), 0);
      FILE* f = rt::fopen(path("WAND1.EQT").c_str(), mode);
      ASSERT_EQ(f != nullptr, mode[0] == 'w');
      if (f) {
        EXPECT_GE(std::fputs("neu", f), 0);
        EXPECT_EQ(std::fclose(f), 0);
        struct stat st;
        ASSERT_EQ(::lstat(path("WAND1.EQT").c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_nlink, 1u);
        EXPECT_EQ(read(path("WAND1.EQT")), "neu");
      }
      EXPECT_EQ(read(path("fremd")), "fremd");
    }
}

// Reading never blocks and takes only a file: a FIFO without a writer, a
// directory and a link to one give no stream at once, with the cause, and
// are told apart from a missing name; a link to a file reads the file.
TEST_F(SharedFiles, ReadingTakesOnlyAFileAndNeverBlocks) {
  std::ofstream(path("datei")) << "Inhalt";
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(path("ordner").c_str(), 0700), 0);
  ASSERT_EQ(::symlink(path("ordner").c_str(), path("ordnerlink").c_str()), 0);
  ASSERT_EQ(::symlink(path("datei").c_str(), path("dateilink").c_str()), 0);
  const struct {
    const char* name;
    int error;  // 0: it reads
  } cases[] = {{"fifo", ENODEV}, {"ordner", EISDIR}, {"ordnerlink", EISDIR}, {"datei", 0}, {"dateilink", 0}};
  for (const auto& c : cases)
    for (const char* mode : {"r", "rb"}) {
      SCOPED_TRACE(std::string(c.name) + " " + mode);
      errno = 0;
      FILE* f = rt::fopen(path(c.name).c_str(), mode);
      EXPECT_EQ(rt::not_a_file(path(c.name).c_str()), c.error != 0);
      if (c.error) {
        EXPECT_EQ(f, nullptr);
        EXPECT_EQ(errno, c.error);
        continue;
      }
      ASSERT_NE(f, nullptr);
      char text[16] = {};
      EXPECT_EQ(std::fread(text, 1, sizeof text, f), 6u);
      EXPECT_STREQ(text, "Inhalt");
      std::fclose(f);
    }
  // Nothing, or a link that leads nowhere (a save replaces it), is no
  // such thing.
  ASSERT_EQ(::symlink(path("fehlt").c_str(), path("insleere").c_str()), 0);
  EXPECT_FALSE(rt::not_a_file(path("fehlt").c_str()));
  EXPECT_FALSE(rt::not_a_file(path("insleere").c_str()));
  // The desktop's reader of shared folders refuses the FIFO too.
  EXPECT_EQ(rt::fopen_read_no_link(path("fifo").c_str()), nullptr);
}

}  // namespace
