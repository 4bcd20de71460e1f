// The list writer's screens: tables and texts in the table sheet, the fill
// legend in the list viewer, the key poll with its question (headless).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/widgets/oli_view.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "stelvo/core/prefix.h"
#include "stelvo/list_viewers/list_desktop.h"
#include "stelvo/list_viewers/oli_viewers.h"
#include "stelvo/lists/ioliplot.h"
#include "support/headless_screen.h"

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test programs running side by side out of each other's folders.
// The destructor deletes the folder with its contents, so a copy of this object would delete it
// too early.
struct TempDir {
  fs::path path;
  explicit TempDir(const char* tag) {
    path = fs::temp_directory_path() / (std::string("list_viewers_") + tag + "_" + std::to_string(::getpid()));
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

TEST(Viewers, FailuresReportedInTheStatusLine) {
  // The text file message names the path, while the table and text messages name the title passed
  // as second argument.
  Show_Oli_Text_File("/nonexistent/datei.txt", "Titel");
  EXPECT_EQ(zw::status_line(), "Fehler beim Anzeigen der Datei /nonexistent/datei.txt");
  Show_Oli_Table_File("/nonexistent/tabelle.oli", "Tabelle");
  EXPECT_EQ(zw::status_line(), "Fehler beim Anzeigen der Tabelle \"Tabelle\"");
  Show_Oli_Text(nullptr, "Text");
  EXPECT_EQ(zw::status_line(), "Fehler beim Anzeigen des Textes \"Text\"");
}

TEST(Viewers, TextShownInTheTableSheetAndTemporaryListRemoved) {
  zktest::open_headless_screen();
  TempDir temp("viewer");
  const char* old_temp = std::getenv("TEMP");
  // Copied because the later setenv may invalidate the pointer from getenv; after that, old_temp
  // only tells whether TEMP was set at all.
  std::string saved = old_temp ? old_temp : "";
  ::setenv("TEMP", temp.path.c_str(), 1);
  // A message left by an earlier test would spoil the check for an empty status line at the end.
  PrintMessage("");
  // One key for each of the two sheets: Esc closes the first, Enter the second.
  zktest::load_script("key Esc\nkey Enter\n");
  Show_Oli_Text("Zeile 1\nZeile 2", "Hinweise");
  EXPECT_NE(zw::peek_step(), nullptr);  // the first sheet took one key
  fs::path file = temp.path / "liste.txt";
  { std::ofstream(file) << "a\nb\n"; }
  Show_Oli_Text_File(file.c_str(), "Datei");
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(zw::status_line(), "");
  // The test's own file goes first, so anything still in the folder is a temporary list that a
  // viewer left behind.
  fs::remove(file);
  EXPECT_TRUE(fs::is_empty(temp.path));
  zktest::close_headless_screen();
  if (old_temp) ::setenv("TEMP", saved.c_str(), 1); else ::unsetenv("TEMP");
}

TEST(KeyPoll, AsksOnlyWhenTheKeyWasPressed) {
  zktest::open_headless_screen();
  zw::push_key('a');
  EXPECT_EQ(Poll_Key_Question("Abbrechen?", 27), -1);  // other keys are read and dropped
  EXPECT_EQ(hitkey(), -1);
  zktest::load_script("key Esc\n");
  // The 'a' lies before the Esc (27), so the poll must read past it to find its key. The scripted
  // Esc is separate: it answers the question.
  zw::push_key('a');
  zw::push_key(27);
  EXPECT_EQ(Poll_Key_Question("Abbrechen?", 27), 0);  // asked, answered no
  EXPECT_EQ(zw::message_text(), "Abbrechen?");
  EXPECT_EQ(zw::peek_step(), nullptr);
  zktest::close_headless_screen();
}

TEST(FillLegend, WrittenBesideTheProjectAndShown) {
  zktest::open_headless_screen();
  Oli_Graf_Reset_State();
  char dir[] = "/tmp/lists2_legendXXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string prefix = std::string(dir) + "/WAND1";
  Set_Project_Prefix(prefix.c_str());
  const std::string png = zktest::screenshot_path("lists2-screens", "fill_legend.png");
  // Loaded before the call, since the viewer takes its screenshot and closing key from the script
  // while it is open.
  zktest::load_script("screenshot \"" + png + "\"\nkey Esc\n");
  EXPECT_EQ(Oli_Graf_Show_Fill_Legend(), 0);
  EXPECT_GT(zktest::dark_pixels(png), 1000u);
  EXPECT_EQ(Oli_Graf_State()->stream, nullptr);  // the closed list is not kept
  oliview::Document doc = oliview::read_list(prefix + ".TMP", "");
  ASSERT_TRUE(doc.readable);
  std::filesystem::remove_all(dir);
  // a list that cannot be written is not shown
  Set_Project_Prefix("/nonexistent-dir-lists2/WAND1");
  // The result is 0 here as well, so it does not tell a shown legend from an unwritten one.
  EXPECT_EQ(Oli_Graf_Show_Fill_Legend(), 0);
  Set_Project_Prefix(nullptr);
  Oli_Graf_Reset_State();
  zktest::close_headless_screen();
}

}  // namespace
