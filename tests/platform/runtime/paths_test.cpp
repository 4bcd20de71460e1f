/*
 * Checks how Windows-style names reach a case-sensitive file system: mapping and splitting names,
 * wildcards, temporary files, and the C runtime and Win32 style calls that take such names. The
 * fixture builds a small tree in a fresh folder, and its tests ask for those files in other
 * spellings, then compare with the real names. Environment variable and working directory belong
 * to the whole process, so they are put back before the next test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"

namespace {

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so this must be a writable array, not a pointer to a
    // literal.
    char tmpl[] = "/tmp/paths-test-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    // mkdir makes one level at a time, so the parent comes first.
    for (const char* d : {"/Proj", "/Proj/Sub"}) ::mkdir((dir_ + d).c_str(), 0700);
    // Each file holds its own name as text, so a test can tell which one was read.
    for (const char* f : {"/TERVO01.hlp", "/Twice.txt", "/TWICE.TXT", "/Proj/Sub/Data.INP"})
      std::ofstream(dir_ + f) << f;
  }
  void TearDown() override {
    ::unsetenv("QMU_DRIVE_C");
    rt::remove_tree(dir_);
  }
  std::string dir_;
};

TEST_F(PathsTest, MapsWindowsNamesOntoTheFileSystem) {
  // When only the case differs and several entries fit, byte order decides: 'W' (0x57) sorts
  // before 'w' (0x77), so "twice.txt" becomes TWICE.TXT.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"\\TERVO01.HLP", "/TERVO01.hlp"},             // backslash, case-blind hit
      {"\\tervo01.hlp", "/TERVO01.hlp"},
      {"\\Twice.txt", "/Twice.txt"},                 // exists as written: taken as written
      {"\\TWICE.TXT", "/TWICE.TXT"},
      {"\\twice.txt", "/TWICE.TXT"},                 // two candidates: the first in byte order
      {"\\PROJ\\sub\\data.inp", "/Proj/Sub/Data.INP"},
      {"\\proj\\SUB\\new.dat", "/Proj/Sub/new.dat"},  // to be created: directories resolved, name kept
      {"\\missing\\A.TXT", "/missing/A.TXT"},
      {"/Proj/Sub/", "/Proj/Sub/"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::map_path(dir_ + c.in), dir_ + c.out) << c.in;
}

TEST_F(PathsTest, DrivesAreDroppedOrMappedToARoot) {
  EXPECT_EQ(rt::map_path("C:\\PROJ\\WAND1"), "/PROJ/WAND1");
  // Without a separator after the colon the name is relative, and it stays relative once the drive
  // is gone.
  EXPECT_EQ(rt::map_path("C:WAND1"), "WAND1");
  ::setenv("QMU_DRIVE_C", dir_.c_str(), 1);
  EXPECT_EQ(rt::map_path("c:\\proj\\sub\\DATA.inp"), dir_ + "/Proj/Sub/Data.INP");
  EXPECT_TRUE(rt::file_exists("C:\\Proj\\Sub\\data.inp"));
  FILE* f = rt::fopen("C:\\TERVO01.HLP", "r");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
}

// A separator stays in the directory part only where it is the root, and a dot in a directory
// name, as in "b.c", starts no suffix.
TEST(Paths, NameParts) {
  struct Case {
    const char *name, *dir, *base, *suffix, *stem;
  } cases[] = {
      {"C:\\PROJ\\WAND1", "C:\\PROJ", "WAND1", "", "WAND1"},
      {"C:WAND1", "C:", "WAND1", "", "WAND1"},
      {"WAND1", "", "WAND1", "", "WAND1"},
      {"\\WAND1.INP", "\\", "WAND1.INP", "INP", "WAND1"},
      {"C:\\X", "C:\\", "X", "", "X"},
      {"/a/b.c/d.tar.gz", "/a/b.c", "d.tar.gz", "gz", "d.tar"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::dir_of(c.name), c.dir) << c.name;
    EXPECT_EQ(rt::base_of(c.name), c.base) << c.name;
    EXPECT_EQ(rt::suffix_of(c.name), c.suffix) << c.name;
    EXPECT_EQ(rt::stem_of(c.name), c.stem) << c.name;
  }
}

// The pattern must cover the whole name, so "*a*b" fails on the trailing 'c' of "xaxxbc", and
// "*.*" demands a real dot.
TEST(Paths, WildcardsAreCaseBlind) {
  struct Case {
    const char *pattern, *name;
    bool match;
  } cases[] = {
      {"*.qtv", "WAND1SYST.QTV", true}, {"L*.QTV", "l001.qtv", true}, {"L*.QTV", "XL1.QTV", false},
      {"*.*", "noext", false},          {"*", "noext", true},         {"?.a", "b.A", true},
      {"?.a", "bb.a", false},           {"*a*b", "xaxxb", true},      {"*a*b", "xaxxbc", false},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(PathsTest, TemporaryFilesAreCreatedAndKept) {
  char* a = _tempnam(dir_.c_str(), "QMU_");
  char* b = _tempnam(dir_.c_str(), "QMU_");
  ASSERT_TRUE(a && b);
  EXPECT_STRNE(a, b);
  EXPECT_EQ(std::strncmp(rt::base_of(a).c_str(), "QMU_", 4), 0);
  EXPECT_TRUE(rt::file_exists(a));
  std::free(a);
  std::free(b);

  char name[261];
  ASSERT_NE(GetTempFileNameA(dir_.c_str(), "QMU", 0, name), 0u);
  EXPECT_TRUE(rt::file_exists(name));
  EXPECT_EQ(rt::suffix_of(name), "TMP");
  EXPECT_NE(DeleteFileA(name), 0);
  EXPECT_EQ(DeleteFileA(name), 0);
  EXPECT_EQ(GetTempFileNameA((dir_ + "/nowhere").c_str(), "QMU", 0, name), 0u);

  const std::string& run = rt::run_temp_dir();
  struct stat st;
  ASSERT_EQ(::stat(run.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // Equal addresses show that repeated calls hand out the same string.
  EXPECT_EQ(&run, &rt::run_temp_dir());

  // A forked child ending through exit() leaves the parent's folder alone.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // exit() rather than _exit(), because only exit() runs the handlers and static destructors
  // inherited from the parent.
  if (child == 0) std::exit(0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(::stat(run.c_str(), &st), 0) << "the child removed the run folder";
}

TEST_F(PathsTest, FullPathAccessAndCopy) {
  char buf[261];
  ASSERT_EQ(::chdir(dir_.c_str()), 0);
  ASSERT_NE(_fullpath(buf, "proj\\.\\SUB\\..\\x.txt", sizeof buf), nullptr);
  // "proj" resolves to Proj, "SUB\.." cancels out, and x.txt, which does not exist, keeps its
  // spelling.
  EXPECT_EQ(std::string(buf), dir_ + "/Proj/x.txt");
  EXPECT_EQ(_fullpath(buf, "x", 3), nullptr);  // does not fit
  EXPECT_EQ(_access("tervo01.HLP", 0), 0);
  EXPECT_EQ(_access("tervo01.HLP", 1), -1);  // not executable
  EXPECT_EQ(_access("none", 0), -1);
  EXPECT_TRUE(rt::copy_file("TWICE.TXT", "proj\\copy.txt"));
  std::ifstream in(dir_ + "/Proj/copy.txt");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "/TWICE.TXT");
  EXPECT_FALSE(rt::copy_file("none", "proj\\copy.txt"));
  // Leaves the folder before TearDown removes it, so later tests have a valid working directory.
  ASSERT_EQ(::chdir("/"), 0);
}

TEST(Runtime, ClockAndThreads) {
  long long t0 = rt::clock_ms();
  // Static, because a lambda without captures cannot reach a local, and the thread may outlast the
  // wait below.
  static std::atomic<int> ran{0};
  uintptr_t h = _beginthread([](void*) { ran = 1; }, 500, nullptr);
  EXPECT_NE(h, static_cast<uintptr_t>(-1));
  for (int i = 0; i < 1000 && !ran; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(ran, 1);
  EXPECT_GE(rt::clock_ms(), t0);
  EXPECT_STREQ(rt::signal_name(SIGBREAK), "SIGBREAK");
}

}  // namespace
