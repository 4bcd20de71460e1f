// Backups of a data set and crash recovery, with the user's answers given by
// the headless window script.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/runtime/paths.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "platform/window/sheet.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/prefix.h"
#include "stelvo/core/savefiles.h"
#include "support/unprivileged.h"

namespace {

// The data set of the owner: one text, written and read whole.
std::string g_data;
bool g_fail_reading = false;
bool g_fail_writing = false;

// Reports success as 0. The code 3 of the failing branch differs from the 1 of an I/O error, so a
// test can see that Write_Temp_Save hands on the writer's own code.
int Write_Data(FILE* fp) {
  if (g_fail_writing) {
    // Half a text goes out before the failure, so a save written straight over the old file would
    // show up as damaged.
    std::fputs("halb", fp);
    return 3;
  }
  // Success here means only that the stream took the text; a short text may still sit in its
  // buffer, and a full disk then shows at the flush.
  return std::fputs(g_data.c_str(), fp) < 0 ? 1 : 0;
}

// Replaces g_data as a whole. The failing branch also overwrites it, like a reader that breaks off
// after changing part of the data.
int Read_Data(FILE* fp) {
  std::string s;
  // An int, because the byte 0xFF stored in a signed char would equal EOF and end the loop early.
  int c;
  while ((c = std::getc(fp)) != EOF) s += static_cast<char>(c);
  if (g_fail_reading) {
    g_data = "teilweise";
    return 1;
  }
  g_data = s;
  return 0;
}

struct ScriptFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Gives each test its own directory and registers the owner's callbacks afresh, since the
// save-file state, the window script and the g_ variables are shared by the whole process.
class SaveFilesTest : public ::testing::Test {
 protected:
  std::string dir, base;
  void SetUp() override {
    // mkdtemp replaces the six X in place, so this has to be a writable array.
    char tmpl[] = "/tmp/core2-save-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    base = dir + "/WAND1";
    g_data = "Daten 1";
    g_fail_reading = g_fail_writing = false;
    setenv("QMU_SCREEN", "640x480", 1);
    unsetenv("ZK_WINDOW_SCRIPT");
    zw::set_front_end("headless");
    zw::clear_script();
    // A failure in the window script becomes an exception, which googletest reports as a failure
    // of the running test.
    zw::set_failure_handler([](int, const std::string& m) { throw ScriptFailed(m); });
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    // The backup names are built from base and "_00", for example WAND1_00.bak, while the regular
    // file is passed as a full path. The null guard path means that no guard file is required.
    Init_Save_Files(Read_Data, Write_Data, base.c_str(), "_00", (base + "_00.INP").c_str(), nullptr);
  }
  void TearDown() override {
    zw::set_failure_handler(nullptr);
    zw::clear_script();
    Exit_Grafik_Mode();
    rt::remove_tree(dir);
  }
  // A file that cannot be opened reads as an empty text, so a comparison with a non-empty text
  // also proves that the file exists.
  std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The temporary stream is closed at the end of the statement, so the text is in the file when
  // this returns.
  void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
  std::string bak() { return base + "_00.bak"; }
  std::string clc() { return base + "_00.clcbak"; }
  std::string cmp() { return base + "_00.cmp"; }
};

TEST_F(SaveFilesTest, PathsAndSaves) {
  // Fetched once and read again after the second initialisation, so the pointer must refer to the
  // live state and not to a snapshot.
  const Save_Files_State* s = Get_Save_Files_State();
  EXPECT_EQ(s->temp_path, bak());
  EXPECT_EQ(s->calc_path, clc());
  EXPECT_EQ(s->compare_path, cmp());
  // Here the extensions follow base directly, giving WAND1.INP without "_00"; the backups used
  // below keep "_00" in their names.
  Init_Save_Files_Suffixed(Read_Data, Write_Data, base.c_str(), "_00", ".INP", ".GRD");
  EXPECT_EQ(s->regular_path, base + ".INP");
  EXPECT_EQ(s->guard_path, base + ".GRD");

  EXPECT_EQ(Temp_Save_Exists(), 0);
  EXPECT_EQ(Open_Temp_Save(), nullptr);
  ASSERT_EQ(Write_Temp_Save(), 0);
  EXPECT_EQ(Temp_Save_Exists(), 1);
  EXPECT_EQ(read(bak()), "Daten 1");
  ASSERT_EQ(Write_Calc_Save(), 0);
  // A failing writer leaves the previous save as it was and nothing beside it.
  g_fail_writing = true;
  EXPECT_EQ(Write_Temp_Save(), 3);
  EXPECT_EQ(read(bak()), "Daten 1");
  // The two files are the temporary and the calculation save; a third would be a leftover of the
  // failed write.
  EXPECT_EQ(rt::list_dir(dir, "*").size(), 2u);
  g_fail_writing = false;

  FILE* fp = Open_Temp_Save();
  ASSERT_NE(fp, nullptr);
  std::fclose(fp);
  // Changed first, so that finding "Daten 1" afterwards proves it came from the file.
  g_data = "anders";
  EXPECT_EQ(Read_Temp_Save_With(Read_Data), 0);
  EXPECT_EQ(g_data, "Daten 1");
  EXPECT_EQ(Read_Calc_Save_With(Read_Data), 0);
  // This callback closes the stream itself, unlike Read_Data, and its value becomes the result. In
  // the next line the callback would answer 0, so the 1 stems from the missing file.
  EXPECT_EQ(Read_File_With([](FILE* f, const char*) { return std::fclose(f) == 0 ? 0 : 1; }, bak().c_str()), 0);
  EXPECT_EQ(Read_File_With([](FILE*, const char*) { return 0; }, (dir + "/fehlt").c_str()), 1);

  EXPECT_EQ(Remove_Calc_Save(), 0);
  EXPECT_FALSE(exists(clc()));
  EXPECT_EQ(Remove_Temp_Save(), 0);
  EXPECT_FALSE(exists(bak()));
}

// A save keeps the permission bits of the file it replaces, a new save gets
// those of the umask, and leftovers of interrupted saves of the same file go.
TEST_F(SaveFilesTest, SavesKeepPermissionBitsAndClearLeftovers) {
  // Fixed because the inherited mask is unknown: 0666 without 022 gives the 0644 expected below.
  const mode_t old_mask = umask(022);
  ASSERT_EQ(Write_Temp_Save(), 0);
  struct stat st;
  ASSERT_EQ(stat(bak().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  umask(old_mask);
  // None of these modes results from the mask 022, so they can only have been taken over from the
  // replaced file.
  for (mode_t mode : {0640, 0604, 0600}) {
    ASSERT_EQ(chmod(bak().c_str(), mode), 0);
    ASSERT_EQ(Write_Temp_Save(), 0);
    ASSERT_EQ(stat(bak().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
  write(bak() + ".7QX2KD.new", "abgebrochen");
  write(clc() + ".7QX2KD.new", "abgebrochen");
  ASSERT_EQ(Write_Temp_Save(), 0);
  EXPECT_FALSE(exists(bak() + ".7QX2KD.new"));
  EXPECT_TRUE(exists(clc() + ".7QX2KD.new")) << "only leftovers of the file being saved go";
}

// A write that fails when the data reach the disk (the file-size limit of the
// child stands in for a full disk) leaves the previous save and nothing beside it.
TEST_F(SaveFilesTest, FailingWriteKeepsThePreviousSave) {
  ASSERT_EQ(Write_Temp_Save(), 0);
  g_data = std::string(1000, 'x');  // held in the stream's buffer until the flush
  // The limit is set in a child process because a lowered hard limit could not be raised again by
  // an ordinary user. The child inherits g_data and the fixture's paths.
  auto result = zktest::run_in_child(
      [&] { return Write_Temp_Save() == 1 && read(bak()) == "Daten 1" && rt::list_dir(dir, "*").size() == 1; },
      [] {
        // By default SIGXFSZ kills the process; when it is ignored, the write beyond the limit
        // fails with an error that Write_Temp_Save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // 16 bytes, far below the 1000 of the new text. The limit does not affect reading the old
        // save.
        rlimit limit{16, 16};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
      });
  EXPECT_EQ(result, zktest::Unprivileged_Result::Held);
  EXPECT_EQ(read(bak()), "Daten 1");
}

// Also when the suite runs as root: the save is made by an unprivileged user.
TEST_F(SaveFilesTest, UnwritableDirectoryFailsAndKeepsTheSave) {
  ASSERT_EQ(Write_Temp_Save(), 0);
  // The other user has to read the save for the comparison, whatever umask the suite runs under.
  ASSERT_EQ(chmod(bak().c_str(), 0644), 0);
  // mkdtemp makes the directory accessible to its owner only. 0555 lets the other user list and
  // enter it, but nobody bound by permission bits can create, rename or delete entries.
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
  g_data = "Daten 2";
  auto result = zktest::run_unprivileged([&] { return Write_Temp_Save() == 1 && read(bak()) == "Daten 1"; });
  // Restored before the skip and the expectations, so that TearDown can remove the directory on
  // every path.
  chmod(dir.c_str(), 0700);
  if (result == zktest::Unprivileged_Result::No_Such_User) GTEST_SKIP() << "no unprivileged user to test with";
  EXPECT_EQ(result, zktest::Unprivileged_Result::Held);
  EXPECT_EQ(rt::list_dir(dir, "*").size(), 1u);
}

TEST_F(SaveFilesTest, FilesDifferByteByByte) {
  struct Case {
    const char* a;
    const char* b;
    int differ;
  };
  // Covers a difference in the last byte, a file that is the beginning of the other, two empty
  // files and control characters.
  const Case cases[] = {{"abc", "abc", 0}, {"abc", "abd", 1}, {"abc", "ab", 1}, {"", "", 0}, {"\n\x01", "\n\x01", 0}};
  for (const Case& k : cases) {
    write(dir + "/a", k.a);
    write(dir + "/b", k.b);
    EXPECT_EQ(Files_Differ((dir + "/a").c_str(), (dir + "/b").c_str()), k.differ) << k.a << "|" << k.b;
  }
  // A missing file counts as different, which is why a missing temporary save below is reported as
  // a change.
  EXPECT_EQ(Files_Differ((dir + "/a").c_str(), (dir + "/fehlt").c_str()), 1);
}

TEST_F(SaveFilesTest, ChangesAgainstTheFilesOnDisk) {
  write(base + "_00.INP", "Daten 1");
  EXPECT_EQ(Changed_Since_Regular_Save(), 0);
  g_data = "Daten 2";
  EXPECT_EQ(Changed_Since_Regular_Save(), 1);
  EXPECT_EQ(Changed_Since_Temp_Save(), 1);  // no temporary save
  EXPECT_EQ(Write_Temp_Save(), 0);
  EXPECT_EQ(Changed_Since_Temp_Save(), 0);
  EXPECT_EQ(Write_Calc_Save(), 0);
  EXPECT_EQ(Changed_Since_Calc_Save(), 0);
  Init_Save_Files(Read_Data, Write_Data, base.c_str(), "_00", nullptr, (base + ".GRD").c_str());
  EXPECT_EQ(Changed_Since_Calc_Save(), 1);  // the guard file is missing
  // An empty guard file is enough: the unchanged data then count as saved again.
  write(base + ".GRD", "");
  EXPECT_EQ(Changed_Since_Calc_Save(), 0);
  EXPECT_EQ(Remove_Save_Files(), 0);
  EXPECT_FALSE(exists(bak()) || exists(clc()) || exists(cmp()));
}

TEST_F(SaveFilesTest, CopiesFiles) {
  // The explicit length 7 is needed because the zero byte would end the string after "bin". The
  // bytes \r\n and 0xFF would expose a text-mode copy or a loop that mistakes 0xFF for EOF.
  write(dir + "/quelle", std::string("bin\0\r\n\xFF", 7));
  // The target comes first and the source second, as with strcpy.
  EXPECT_EQ(Copy_File((dir + "/ziel").c_str(), (dir + "/quelle").c_str()), 0);
  EXPECT_EQ(read(dir + "/ziel"), std::string("bin\0\r\n\xFF", 7));
  EXPECT_EQ(Copy_File((dir + "/ziel").c_str(), (dir + "/fehlt").c_str()), 1);
  EXPECT_EQ(File_Exists((dir + "/ziel").c_str()), 1);
  EXPECT_EQ(File_Exists((dir + "/fehlt").c_str()), 0);

  Set_Project_Prefix(base.c_str());
  write(base + "_00.INP", "Position");
  EXPECT_EQ(Copy_Prefixed_File_Remembered("_00.SIC", "_00.INP"), 0);
  EXPECT_EQ(read(base + "_00.SIC"), "Position");
  EXPECT_STREQ(Get_Save_Files_State()->copy_target, (base + "_00.SIC").c_str());
  EXPECT_STREQ(Get_Save_Files_State()->copy_source, (base + "_00.INP").c_str());
  EXPECT_EQ(Copy_Prefixed_File_Remembered("_01.SIC", "_01.INP"), 1);
  // A name too long to be joined with the prefix is refused with 1.
  EXPECT_EQ(Copy_Prefixed_File_Remembered(std::string(300, 'x').c_str(), "_00.INP"), 1);
  // The prefix is global and would otherwise reach the tests that follow.
  Set_Project_Prefix(nullptr);
}

TEST_F(SaveFilesTest, RecoveryWithoutOrWithAnEqualSaveAsksNothing) {
  // An unscripted question would end the test through the failure handler.
  EXPECT_EQ(Offer_Crash_Recovery(), 0);
  EXPECT_EQ(Write_Temp_Save(), 0);
  EXPECT_EQ(Write_Calc_Save(), 0);
  EXPECT_EQ(Offer_Crash_Recovery(), 0);
  EXPECT_FALSE(exists(bak()) || exists(clc()) || exists(cmp()));
}

TEST_F(SaveFilesTest, RecoveryLoadsTheSaveWhenTheUserSaysYes) {
  g_data = "vor dem Absturz";
  EXPECT_EQ(Write_Temp_Save(), 0);
  g_data = "reguläre Sicherung";
  // The quoted words occur in the question compared in full below.
  ASSERT_TRUE(zw::load_script_text("answer yes \"anstelle der\"\n"));
  EXPECT_EQ(Offer_Crash_Recovery(), 0);
  EXPECT_EQ(g_data, "vor dem Absturz");
  EXPECT_EQ(zw::message_text(),
            "Es existiert noch eine temporäre Sicherung, die während\n"
            "der letzten Bearbeitung der Position angelegt wurde.\n"
            "Dies lässt auf einen irregulären Abbruch schließen.\n\n"
            "Soll die temporäre Sicherung anstelle der\n"
            "älteren regulären Sicherung geladen werden?");
  EXPECT_FALSE(exists(bak()) || exists(cmp()));
  // No step is left, so the scripted answer was really used.
  EXPECT_EQ(zw::peek_step(), nullptr);
}

TEST_F(SaveFilesTest, RecoveryDeclinedKeepsTheDataAndDropsTheSave) {
  g_data = "vor dem Absturz";
  EXPECT_EQ(Write_Temp_Save(), 0);
  g_data = "regulär";
  // Declining also returns 0; only the data and the files tell the two answers apart.
  ASSERT_TRUE(zw::load_script_text("answer no\n"));
  EXPECT_EQ(Offer_Crash_Recovery(), 0);
  EXPECT_EQ(g_data, "regulär");
  EXPECT_FALSE(exists(bak()) || exists(cmp()));
}

TEST_F(SaveFilesTest, UnreadableSaveIsReportedAndKept) {
  g_data = "vor dem Absturz";
  EXPECT_EQ(Write_Temp_Save(), 0);
  EXPECT_EQ(Write_Calc_Save(), 0);
  g_data = "regulär";
  g_fail_reading = true;
  ASSERT_TRUE(zw::load_script_text("answer yes\n"));
  // Its address is handed over, so it is static and stays valid even if an exception leaves the
  // test before the redirect is reset.
  static int redirect = 1;
  Set_Console_Redirect(&redirect);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Offer_Crash_Recovery(), 1);
  std::string out = testing::internal::GetCapturedStdout();
  Set_Console_Redirect(nullptr);
  Set_Message_Mode(MESSAGE_MODE_STATUS);
  EXPECT_NE(out.find("FEHLER: Datensatz der temporären Sicherung nicht lesbar!"), std::string::npos) << out;
  EXPECT_EQ(read(bak()), "vor dem Absturz") << "the only copy of the work stays";
  EXPECT_TRUE(exists(clc()));
}

// Switching the save files off lasts for the rest of the run: keep this last.
TEST_F(SaveFilesTest, ZzDisabledSaveFilesWriteNothingAndAlwaysAsk) {
  // Written while saving still works, so that the later checks have a file that must survive.
  EXPECT_EQ(Write_Temp_Save(), 0);
  Disable_Save_Files();
  EXPECT_EQ(Get_Save_Files_State()->enabled, 0);
  g_data = "neu";
  EXPECT_EQ(Write_Temp_Save(), 1);
  EXPECT_EQ(read(bak()), "Daten 1");
  EXPECT_EQ(Open_Temp_Save(), nullptr);
  // Even a file compared with itself counts as different now, so the data always appear changed.
  EXPECT_EQ(Files_Differ(bak().c_str(), bak().c_str()), 1);
  EXPECT_EQ(Changed_Since_Temp_Save(), 1);
  // Reports success although the file stays, as the next check shows.
  EXPECT_EQ(Remove_Save_Files(), 0);
  EXPECT_TRUE(exists(bak()));
  // Equal or not, the user is asked; a loaded save stays on disk.
  ASSERT_TRUE(zw::load_script_text("answer yes\n"));
  EXPECT_EQ(Offer_Crash_Recovery(), 0);
  EXPECT_EQ(g_data, "Daten 1");
  EXPECT_TRUE(exists(bak()));
}

}  // namespace
