// Named parameter data sets on the file's bytes: reading foreign files (long
// keys, broken heads, either line end), the rewrite that never harms the old
// file, and the dialog driven by script: saving, replacing, renaming,
// removing, cancelling and loading, with a picture of each tab.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/headless.h"
#include "stelvo/dialogs/psc_dialog.h"
#include "stelvo/dialogs/psc_file.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "support/headless_screen.h"
#include "support/scratch_file.h"

namespace {

std::string read_bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
// A data set as the program writes it.
std::string dataset(const std::string& key, const std::string& name, unsigned long time, const std::string& data) {
  return "##### " + key + "\r\n~~~~~ " + name + "\r\n~~~~~ " + std::to_string(time) + "\r\n" + data + "\r\n\r\n";
}

// The module's values: one number written as "wert=%g".
double g_value = 1.5;
double g_read = 0;
void writer(FILE* f, void*) { std::fprintf(f, "wert=%g\n", g_value); }
void reader(FILE* f, void*) {
  if (std::fscanf(f, "wert=%lf", &g_read) != 1) g_read = -1;
}

// A file-size limit that makes every write beyond it fail.
struct Size_Limit {
  rlimit old{};
  explicit Size_Limit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit r = old;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~Size_Limit() { setrlimit(RLIMIT_FSIZE, &old); }
};

// The list's texts (left end, text) and its rows' right end, kept by "rows".
std::vector<std::pair<int, std::string>> g_texts;
int g_row_end = -1;

class PscTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zktest::open_headless_screen();
    // "listclick N": a click on the N-th data set of the list.
    zw::register_verb("listclick", [](const zw::ScriptStep& step, const std::string&) {
      const int n = std::atoi(step.args.at(0).c_str());
      for (int a = MAX_SCROLLABLE_VIEW_AREAS - 1; a >= 0; --a) {
        const Scrollable_View_Area* area = Get_View_Area(a);
        if (!area) continue;
        int k = 0;
        for (const View_Area_Element* e = area->first; e; e = e->next) {
          if (e->kind != VIEW_ELEM_HOT_AREA || k++ != n) continue;
          int ox = 0, oy = 0;
          View_Area_Screen_Origin(a, &ox, &oy);
          zw::push_event({zw::EventType::MouseDown, ox + e->x0 + 40, oy + e->y0 + 8, 1, 0, 0});
          zw::push_event({zw::EventType::MouseUp, ox + e->x0 + 40, oy + e->y0 + 8, 1, 0, 0});
          return true;
        }
      }
      return false;
    });
    // "rows": keeps the list's texts and the right ends of its rows.
    zw::register_verb("rows", [](const zw::ScriptStep&, const std::string&) {
      g_row_end = -1;
      for (int a = MAX_SCROLLABLE_VIEW_AREAS - 1; a >= 0 && g_row_end < 0; --a) {
        g_texts.clear();
        for (const View_Area_Element* e = Get_View_Area(a) ? Get_View_Area(a)->first : nullptr; e; e = e->next) {
          if (e->kind == VIEW_ELEM_HOT_AREA) g_row_end = e->x1;
          if (e->kind == VIEW_ELEM_TEXT && e->text) g_texts.push_back({e->x0, e->text});
        }
      }
      return true;
    });
  }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    dir_ = scratch_.path();
    setenv("DRAM", dir_.c_str(), 1);
    setenv("QMU_CUROB_PROGRAMSTRING", "STELVO", 1);
    setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);  // the pictures
    path_ = dir_ + "/STELVO.PSC";
    g_value = 1.5;
    g_read = 0;
  }
  void TearDown() override {
    unsetenv("DRAM");
    unsetenv("QMU_CUROB_PROGRAMSTRING");
    unsetenv("QMU_CUROB_PROGRAMPATH");
  }
  int Run(const std::string& script, const char* key = "STBEM_DATA") {
    zktest::load_script(script);
    const int r = Edit_PSC_Datasets(key, "Bemessungsangaben für Stäbe", nullptr, reader, writer);
    EXPECT_EQ(zw::peek_step(), nullptr) << script;
    return r;
  }
  std::vector<PSC_Dataset_Entry> Entries(const char* key = "STBEM_DATA") {
    return Read_PSC_Entries(path_.c_str(), key);
  }
  const zktest::Scratch_Dir scratch_{"psc"};
  std::string dir_, path_;
};

TEST_F(PscTest, ForeignFileWithLongKeysBrokenHeadsAndEitherLineEnd) {
  const std::string long_key(60, 'K'), long_name(70, 'n');
  const std::string bytes = "vorher\n"
                            "##### " + long_key + "\n~~~~~ " + long_name + "\n~~~~~ 100\nx=1\n\n"
                            "##### STBEM_DATA\r\nkaputt\r\n~~~~~ 5\r\nx=2\r\n\r\n"       // broken second line
                            "##### STBEM_DATA\r\n~~~~~ halb\r\nkaputt\r\n\r\n"          // broken third line
                            + std::string(2000, 'z') + "\r\n"                          // a long data line
                            + dataset("STBEM_DATA", "gut", 1700000000, "x=3");
  write_bytes(path_, bytes);
  const auto e = Entries();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(std::string(e[0].key), std::string(48, 'K'));
  EXPECT_EQ(std::string(e[0].name), std::string(48, 'n'));
  EXPECT_EQ(e[0].offset, 7);
  EXPECT_EQ(e[0].time, 100u);
  EXPECT_EQ(e[0].state, PSC_OTHER_KEY);
  EXPECT_STREQ(e[1].name, "gut");
  EXPECT_EQ(e[1].state, PSC_SHOWN);
  EXPECT_EQ(static_cast<size_t>(e[1].offset), bytes.find("##### STBEM_DATA\r\n~~~~~ gut"));
  // 1700000000 s: Tuesday, 14 November 2023, 22:13 UTC; the text is in local time.
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(PSC_Date_Text(1700000000), "gespeichert am Dienstag, 14. 11. 2023 22:13 Uhr");
  unsetenv("TZ");
  tzset();
  // The reader sees the data set's lines with LF ends.
  g_value = 0;
  std::string seen;
  auto grab = [](FILE* f, void* user) {
    int c;
    while ((c = std::fgetc(f)) != EOF) static_cast<std::string*>(user)->push_back(static_cast<char>(c));
  };
  EXPECT_EQ(Read_PSC_Dataset(path_.c_str(), e, 1, grab, &seen), 1);
  EXPECT_EQ(seen, "x=3\n\n");
  EXPECT_EQ(Read_PSC_Dataset((dir_ + "/fehlt.PSC").c_str(), e, 1, grab, &seen), 0);
}

TEST_F(PscTest, FirstSaveCreatesTheFileAndAFailedRewriteKeepsTheOld) {
  ASSERT_EQ(Run("set 5 \"  Variante A  \"\nbutton 11\n"), 0);
  const std::string bytes = read_bytes(path_);
  const auto e = Entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(bytes, dataset("STBEM_DATA", "Variante A", e[0].time, "wert=1.5"));
  EXPECT_NEAR(static_cast<double>(e[0].time), static_cast<double>(std::time(nullptr)), 5);

  // A blank name is refused with its message; nothing is written.
  zktest::load_script("answer ok \"lesbaren Namen\"\n");
  EXPECT_EQ(Save_PSC_Dataset("STBEM_DATA", "    "), 0);
  EXPECT_EQ(read_bytes(path_), bytes);

  // The rewrite fails (no room for the new file): message, result 0, the
  // dialog stays open, the old file byte-identical.
  {
    Size_Limit limit(bytes.size() + 10);
    ASSERT_EQ(Run("set 5 \"Variante B\"\nbutton 11\nanswer ok \"nicht gespeichert\"\nbutton 1\n"), 0);
  }
  EXPECT_EQ(read_bytes(path_), bytes);
  const auto entries = std::filesystem::directory_iterator(dir_);
  EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);  // no leftover beside it
}

TEST_F(PscTest, ReplacingAndSavingUnderAnotherKey) {
  const std::string a = dataset("STBEM_DATA", "Variante A", 1000, "wert=1");
  const std::string b = dataset("ANDERE", "Variante A", 2000, "wert=2");
  const std::string c = dataset("STBEM_DATA", "Variante C", 3000, "wert=3");
  write_bytes(path_, a + b + c);
  g_value = 7;
  // Confirmed: the old one goes, the new one comes at the end.
  ASSERT_EQ(Run("set 5 \"Variante A\"\nbutton 11\nanswer yes \"existiert bereits\"\n"), 0);
  auto e = Entries();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(read_bytes(path_).substr(0, b.size() + c.size()), b + c);
  EXPECT_STREQ(e[2].name, "Variante A");
  EXPECT_STREQ(e[2].key, "STBEM_DATA");
  // Declined: nothing changes, the dialog stays.
  const std::string before = read_bytes(path_);
  ASSERT_EQ(Run("set 5 \"Variante A\"\nbutton 11\nanswer no\nbutton 1\n"), 0);
  EXPECT_EQ(read_bytes(path_), before);
  // The same name under another key adds a data set; both stay.
  ASSERT_EQ(Run("set 5 \"Variante C\"\nbutton 11\n", "ANDERE"), 0);
  e = Entries("ANDERE");
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(read_bytes(path_).substr(0, before.size()), before);
  EXPECT_STREQ(e[3].name, "Variante C");
  EXPECT_EQ(e[3].state, PSC_SHOWN);
  EXPECT_EQ(e[0].state, PSC_SHOWN);  // the first "Variante A", of this key
  EXPECT_EQ(e[1].state, PSC_OTHER_KEY);
}

TEST_F(PscTest, RenameRemoveCancelAndLoadThroughTheTabs) {
  const std::string k1 = dataset("STBEM_DATA", "eins", 1000, "wert=1");
  const std::string l1 = dataset("ANDERE", "fremd", 1500, "wert=9");
  const std::string k2 = dataset("STBEM_DATA", "zwei", 2000, "wert=2");
  const std::string k3 = dataset("STBEM_DATA", "drei", 3000, "wert=3");
  write_bytes(path_, k1 + l1 + k2 + k3);
  const std::string shots[3] = {zktest::screenshot_path("psc", "save.png"), zktest::screenshot_path("psc", "load.png"),
                                zktest::screenshot_path("psc", "edit.png")};

  // Load: the second shown data set through the reader.
  ASSERT_EQ(Run("button 10001\nscreenshot \"" + shots[0] + "\"\nbutton 10002\nlistclick 1\nscreenshot \"" + shots[1] +
                "\"\nrows\nbutton 21\n"),
            1);
  EXPECT_EQ(g_read, 2);
  // Every name and date text ends inside its row, in the wider of its fonts
  // (plain and selected).
  ASSERT_GT(g_row_end, 0);
  ASSERT_EQ(g_texts.size(), 6u);
  for (const auto& [x, text] : g_texts) {
    const bool date = text.rfind("gespeichert am ", 0) == 0;
    for (int font : date ? std::vector<int>{0x1002, 0x41002} : std::vector<int>{69635, 266243})
      EXPECT_LT(x + Sheet_Label_Width(text.c_str(), font), g_row_end) << text;
  }

  // Rename keeps the data and the time; only the head changes.
  ASSERT_EQ(Run("button 10003\nlistclick 2\nbutton 23\nset 3 \"  drei neu \"\nbutton 2\nscreenshot \"" + shots[2] +
                "\"\nbutton 4\n"),
            0);
  const std::string renamed = dataset("STBEM_DATA", "drei neu", 3000, "wert=3");
  EXPECT_EQ(read_bytes(path_), k1 + l1 + k2 + renamed);

  // Cancel after a removal changes nothing.
  ASSERT_EQ(Run("listclick 0\nbutton 22\nbutton 1\n"), 0);
  EXPECT_EQ(read_bytes(path_), k1 + l1 + k2 + renamed);

  // Removing "eins" moves the selection to "zwei" (the next shown one, not
  // the other key's data set between them); removing again drops "zwei".
  ASSERT_EQ(Run("listclick 0\nbutton 22\nbutton 22\nbutton 4\n"), 0);
  EXPECT_EQ(read_bytes(path_), l1 + renamed);
  // The last one: the selection goes to none, remove has nothing left to act on.
  ASSERT_EQ(Run("listclick 0\nbutton 22\nbutton 4\n"), 0);
  EXPECT_EQ(read_bytes(path_), l1);
  for (const auto& s : shots) EXPECT_GT(zktest::dark_pixels(s), 0u) << s;
  Run("button 10001\nbutton 1\n");  // the next test starts in save mode
}

}  // namespace
