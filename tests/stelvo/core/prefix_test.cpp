// Project path prefix: length limits, directory, file operations by suffix,
// removal of the project's own files, temporary files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/core/prefix.h"

namespace {

// Sets a project prefix and then calls the file functions with suffixes only, checking the results
// in a directory made for each test. The prefix, the slots for temporary files and the remembered
// search for B.exe all live on between calls. TearDown therefore clears the prefix, and tests that
// touch the other two close their files or call Reset_Project_Prefix. TEMP and EXEC are pointed at
// the test directory and unset again at the end.
class PrefixTest : public ::testing::Test {
 protected:
  std::string dir;
  void SetUp() override {
    char tmpl[] = "/tmp/core2-prefix-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    rt::remove_tree(dir);
    Set_Project_Prefix(nullptr);
  }
  void touch(const std::string& name) {
    FILE* fp = std::fopen((dir + "/" + name).c_str(), "w");
    ASSERT_NE(fp, nullptr);
    std::fputs("x", fp);
    std::fclose(fp);
  }
  bool exists(const std::string& name) { return access((dir + "/" + name).c_str(), F_OK) == 0; }
};

TEST_F(PrefixTest, KeepsAtMost260CharactersAndDerivesTheDirectory) {
  std::string longer(300, 'p');
  Set_Project_Prefix(longer.c_str());
  // The excess is cut off silently: 300 characters go in, the first 260 remain.
  EXPECT_EQ(std::string(Get_Project_Prefix()), longer.substr(0, 260));

  char cwd[512];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  struct Case {
    const char* prefix;
    std::string dir;
  };
  // A prefix without a separator or drive falls back to the working directory, and so does a null
  // one. "C:WAND1" keeps the bare drive "C:".
  const Case cases[] = {
      {"C:\\PROJ\\WAND1", "C:\\PROJ"},
      {"C:WAND1", "C:"},
      {"WAND1", cwd},
      {"/home/ing/proj/WAND1", "/home/ing/proj"},
      {nullptr, cwd},
  };
  for (const Case& k : cases) {
    Set_Project_Prefix(k.prefix);
    EXPECT_EQ(std::string(Get_Project_Dir()), k.dir) << (k.prefix ? k.prefix : "(null)");
  }
  // The last case of the loop set a null prefix, which is stored as an empty one.
  EXPECT_STREQ(Get_Project_Prefix(), "");
  EXPECT_STREQ(Prefixed_Name_Static(nullptr), "");
}

TEST_F(PrefixTest, NamesThatDoNotFitAreRefused) {
  Set_Project_Prefix("ABCDE");
  char buf[8];
  EXPECT_EQ(Prefixed_Name(buf, "_00.INP", 8), nullptr);
  // Null reports the failure, yet the buffer holds the cut name: seven characters and the
  // terminator. Callers must check the result, not the text.
  EXPECT_STREQ(buf, "ABCDE_0");
  char big[64];
  EXPECT_EQ(Prefixed_Name(big, "_00.INP", 64), big);
  EXPECT_STREQ(big, "ABCDE_00.INP");

  // The directory, the slash and the filling add up to 255, so a suffix of 5 characters just
  // reaches the limit of 260 and one of 6 exceeds it.
  std::string p255 = dir + "/" + std::string(254 - dir.size(), 'w');
  ASSERT_EQ(p255.size(), 255u);
  Set_Project_Prefix(p255.c_str());
  EXPECT_EQ(Prefixed_Name_Static("_0.INP"), nullptr);  // 261 characters
  ASSERT_NE(Prefixed_Name_Static("_.INP"), nullptr);     // 260
  EXPECT_EQ(std::strlen(Prefixed_Name_Static("_.INP")), 260u);
  char huge[400];
  // The limit holds even where the buffer has room for more.
  EXPECT_EQ(Prefixed_Name(huge, "_0.INP", 400), nullptr);
  EXPECT_EQ(Open_Prefixed_File("_0.INP", "w"), nullptr);
  EXPECT_EQ(Prefixed_File_Exists("_0.INP"), 0);
  // Here 1 means failure and 0 success, the reverse of copy and rename; removal by pattern reports
  // -1.
  EXPECT_EQ(Remove_Prefixed_File("_0.INP"), 1);
  EXPECT_EQ(Copy_Prefixed_File("_.INP", "_0.INP", 0), 0);
  EXPECT_EQ(Rename_Prefixed_File("_.INP", "_0.INP"), 0);
  EXPECT_EQ(Remove_Prefixed_Files("*.tmp_"), -1);
}

TEST_F(PrefixTest, FileOperationsBySuffix) {
  Set_Project_Prefix((dir + "/WAND1").c_str());
  FILE* fp = Open_Prefixed_File("_00.INP", "w");
  ASSERT_NE(fp, nullptr);
  std::fputs("daten", fp);
  std::fclose(fp);
  EXPECT_EQ(Prefixed_File_Exists("_00.INP"), 1);
  EXPECT_EQ(Prefixed_File_Exists("_01.INP"), 0);
  EXPECT_EQ(Copy_Prefixed_File("_00.INP", "_01.INP", 0), 1);
  // With 1 as third argument the copy refuses to overwrite.
  EXPECT_EQ(Copy_Prefixed_File("_00.INP", "_01.INP", 1), 0);  // target exists
  EXPECT_EQ(Rename_Prefixed_File("_01.INP", "_02.INP"), 1);
  EXPECT_EQ(Rename_Prefixed_File("_01.INP", "_03.INP"), 0);
  EXPECT_TRUE(exists("WAND1_02.INP"));
  EXPECT_FALSE(exists("WAND1_01.INP"));
  EXPECT_EQ(Remove_Prefixed_File("_02.INP"), 0);
  EXPECT_EQ(Remove_Prefixed_File("_02.INP"), 1);
  EXPECT_EQ(Prefixed_File_Exists("_00.INP"), 1);
}

TEST_F(PrefixTest, PatternRemovalTakesOnlyThisProjectsFiles) {
  const char* ours[] = {"WAND1~00.TMP", "WAND1KVRA.TMP", "wand1nw3.tmp", "WAND1.TMP",
                        "WAND1L12.QTV", "WAND1SYST.QTV", "WAND1L0000003.PSL"};
  // All but other.tmp begin with WAND1, so comparing the start of the name is not enough:
  // WAND12_00.tmp belongs to project WAND12. WAND1_00.INP stays because no pattern below names its
  // extension.
  const char* others[] = {"WAND12_00.tmp", "WAND12~00.TMP", "WAND1A~00.TMP", "WAND12L1.QTV",
                          "WAND1_notes.tmp", "other.tmp", "WAND1_00.INP", "WAND12S000.PSL"};
  for (const char* n : ours) touch(n);
  for (const char* n : others) touch(n);
  Set_Project_Prefix((dir + "/WAND1").c_str());
  // Case is ignored in prefix and extension alike, so "*.tmp" also takes WAND1~00.TMP and
  // wand1nw3.tmp.
  EXPECT_EQ(Remove_Prefixed_Files("*.tmp"), 4);
  EXPECT_EQ(Remove_Prefixed_Files("*.qtv"), 2);
  EXPECT_EQ(Remove_Prefixed_Files("*.psl"), 1);
  for (const char* n : ours) EXPECT_FALSE(exists(n)) << n;
  for (const char* n : others) EXPECT_TRUE(exists(n)) << n;
  // A prefix without a base name names no project: nothing goes.
  Set_Project_Prefix((dir + "/").c_str());
  EXPECT_EQ(Remove_Prefixed_Files("*.tmp"), 0);
  EXPECT_TRUE(exists("other.tmp"));
}

TEST(ProjectSuffix, FormsOfTheSystem) {
  struct Case {
    // What follows the prefix in a file name. For prefix WAND1, the file WAND12_00.tmp leaves
    // "2_00.tmp", which must be refused.
    const char* rest;
    int ours;
  };
  // The number of digits matters: after S, three or seven are accepted but five are not, and "~0"
  // is one short.
  const Case cases[] = {{"~00.TMP", 1}, {"~0.TMP", 0},   {"_QTV.TMP", 1}, {"_3.tmp", 1},
                        {"2_00.tmp", 0}, {"NW12.tmp", 1}, {"NW.tmp", 0},   {"XF3.QTV", 1},
                        {"S0000012.PSL", 1}, {"S000.PSL", 1}, {"S00001.PSL", 0}, {"", 0}};
  for (const Case& k : cases) EXPECT_EQ(Is_Project_Suffix(k.rest), k.ours) << k.rest;
}

TEST_F(PrefixTest, TemporaryFilesAreCreatedAndKept) {
  // Temporary files now land in the test directory, where the listings below can count them.
  setenv("TEMP", dir.c_str(), 1);
  EXPECT_EQ(Temp_File_Name(nullptr), nullptr);
  char name[261];
  ASSERT_EQ(Temp_File_Name(name), name);
  EXPECT_EQ(rt::dir_of(name), dir);
  EXPECT_EQ(access(name, F_OK), 0) << "the name's file stays ours";
  // The call created the file as well as the name; left there, it would spoil the check for an
  // empty directory.
  std::remove(name);

  FILE* slots[5];
  for (FILE*& fp : slots) {
    fp = Open_Temp_File("w+");
    ASSERT_NE(fp, nullptr);
  }
  EXPECT_EQ(Open_Temp_File("w+"), nullptr);  // all five in use
  FILE* foreign = std::tmpfile();
  // A stream that holds no slot is turned down and stays open, so the test still has to close it.
  EXPECT_EQ(Close_Temp_File(foreign), 0);
  EXPECT_GE(std::fputs("still open", foreign), 0);
  std::fclose(foreign);
  EXPECT_EQ(rt::list_dir(dir, "QMU*").size(), 5u);
  for (FILE* fp : slots) EXPECT_EQ(Close_Temp_File(fp), 1);
  // Closing a slot deletes its file too.
  EXPECT_TRUE(rt::list_dir(dir, "*").empty());
  FILE* again = Open_Temp_File("w+");
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(Close_Temp_File(again), 1);
  unsetenv("TEMP");
}

TEST_F(PrefixTest, BreskaIsLookedForOnlyOnce) {
  Reset_Project_Prefix();
  unsetenv("EXEC");
  EXPECT_EQ(Check_Breska_Exe(), 0);
  ASSERT_EQ(mkdir((dir + "/7Q-BRESKA").c_str(), 0700), 0);
  touch("7Q-BRESKA/B.exe");
  setenv("EXEC", dir.c_str(), 1);
  // The file exists by now, but the first answer is remembered until the reset.
  EXPECT_EQ(Check_Breska_Exe(), 0);  // not tested again
  // A new run looks again and finds it.
  Reset_Project_Prefix();
  EXPECT_EQ(Check_Breska_Exe(), 1);
  unsetenv("EXEC");
  // Drops the remembered 1 so that it does not reach later tests.
  Reset_Project_Prefix();
}

TEST_F(PrefixTest, ResetClosesAndRemovesTheOpenTemporaryFiles) {
  setenv("TEMP", dir.c_str(), 1);
  FILE* fp = Open_Temp_File("w+");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(rt::list_dir(dir, "*").size(), 1u);
  // The reset closes the stream itself; from here on fp may only be compared, not read or written.
  Reset_Project_Prefix();
  EXPECT_TRUE(rt::list_dir(dir, "*").empty());
  EXPECT_EQ(Close_Temp_File(fp), 0);  // no slot holds it any more
  unsetenv("TEMP");
}

}  // namespace
