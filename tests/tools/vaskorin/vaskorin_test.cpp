// The print program: started with a project's base path it prints the
// project's result lists into one report PDF, in report order with pages
// numbered through; without lists, without a base path or without a place to
// write it fails and leaves nothing behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/desktop/qmu.h"
#include "support/golden.h"
#include "support/pdf_tools.h"

namespace fs = std::filesystem;

namespace {

struct Project : ::testing::Test {
  void SetUp() override {
    char tmpl[] = "/tmp/vaskorin-XXXXXX";
    root = ::mkdtemp(tmpl);
    base = (root / "WAND1").string();
  }
  void TearDown() override {
    ::unsetenv("VASKORIN_LOG");
    ::unsetenv("EXEC");
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    fs::remove_all(root);
  }
  // A list of the given number of pages, each page naming the list.
  void list(const std::string& suffix, const std::string& name, int pages) {
    std::ofstream out(base + suffix, std::ios::binary);
    for (int p = 1; p <= pages; ++p) {
      if (p > 1) out << "#NEWPAGE\n";
      out << "#SHOWPARA\n0\n7\n-1\n " << name << " Blatt " << p << "\n#END_OF_TEXT\n";
    }
  }
  void generator(const std::string& list_file, int stat, int code, const std::string& items,
                 const std::string& hist = "", const std::string& more = "");
  int run(const std::string& base_path) {
    const char* argv[] = {program.c_str(), base_path.c_str(), nullptr};
    return QMUSpawnv(0, program.c_str(), argv);
  }
  fs::path root;
  std::string base;
  const std::string program = std::string(ZK_BINARY_DIR) + "/bin/Vaskorin";
};

TEST_F(Project, PrintsTheListsInReportOrderWithPagesNumberedThrough) {
  list("_ISH.OLI", "Innere", 1);
  list("_sys.oli", "System", 2);
  list("_ash.oli", "Aeussere", 1);
  const std::string log = (root / "log.txt").string();
  ::setenv("VASKORIN_LOG", log.c_str(), 1);
  ASSERT_EQ(run(base), 4);  // printed, no TABRINO to write the print lists
  const std::string pdf = base + "_Bericht.pdf";
  // title page, two pages of the system listing, one of each stability list
  ASSERT_EQ(zktest::pdf_pages(pdf), 5);
  const std::string text = zktest::pdf_text(pdf, 1, 5);
  EXPECT_EQ(zktest::first_out_of_order(
                text, {"Bericht WAND1", "Systemliste, Seite 2", "Standsicherheit, Seite 4", "Seite 1 von 5",
                       "System Blatt 1", "Seite 2 von 5", "System Blatt 2", "Seite 3 von 5", "Aeussere Blatt 1",
                       "Seite 4 von 5", "Innere Blatt 1", "Seite 5 von 5"}),
            "")
      << text;
  EXPECT_EQ(zktest::read_file(log), base + "\n" + base + "_sys.oli\n" + base + "_ash.oli\n" + base + "_ISH.OLI\n");
}

TEST_F(Project, AMissingListIsNamedOnTheTitlePage) {
  list("_ash.oli", "Aeussere", 1);
  ASSERT_EQ(run(base), 4);  // printed, no TABRINO to write the print lists
  const std::string text = zktest::pdf_text(base + "_Bericht.pdf", 1, 1);
  EXPECT_NE(text.find("Systemliste: nicht vorhanden (WAND1_sys.oli)"), std::string::npos) << text;
  EXPECT_NE(text.find("Innere Standsicherheit: nicht vorhanden (WAND1_ISH.OLI)"), std::string::npos) << text;
  EXPECT_EQ(zktest::pdf_pages(base + "_Bericht.pdf"), 2);
}

// A list that includes the program's page head from the EXEC directory:
// the head stands over every page of the report, the other lists' too; an
// include that is not there is named on the title page as well.
TEST_F(Project, ThePageHeadStandsOverEveryPageAndAMissingIncludeIsNamed) {
  fs::create_directories(root / "exec" / "STELVO");
  std::ofstream(root / "exec" / "STELVO" / "HEADER.OLI", std::ios::binary)
      << "#ZPAGEHEAD Projekt %PROJEKT%|Position %POSITION%|%DATUM%\n";
  ::setenv("EXEC", (root / "exec").string().c_str(), 1);
  list("_sys.oli", "System", 1);
  list("_ash.oli", "Aeussere", 1);
  {
    std::ofstream out(base + "_ISH.OLI", std::ios::binary | std::ios::app);
    out << "\n#INCLUDE\n%EXEC%\\stelvo\\HEADER.OLI\n\n#INCLUDE\n%PROJ%_FEHLT.OLI\n"
           "#SHOWPARA\n0\n7\n-1\n Innere Blatt 1\n#END_OF_TEXT\n";
  }
  ASSERT_EQ(run(base), 4);  // printed, no TABRINO to write the print lists
  const std::string pdf = base + "_Bericht.pdf";
  ASSERT_EQ(zktest::pdf_pages(pdf), 4);
  EXPECT_NE(zktest::pdf_text(pdf, 1, 1).find("Innere Standsicherheit: eingebundene Datei fehlt (%PROJ%_FEHLT.OLI)"),
            std::string::npos)
      << zktest::pdf_text(pdf, 1, 1);
  const std::string folder = root.filename().string();
  for (int page = 2; page <= 4; ++page) {
    const std::string text = zktest::pdf_text(pdf, page, page);
    EXPECT_NE(text.find("Projekt " + folder), std::string::npos) << text;
    EXPECT_NE(text.find("Position WAND1"), std::string::npos) << text;
  }
}

// The project's folder and name come from the file system (UTF-8): the
// title and every page head show them as written ("Stützmauer",
// "MAUER_Süd"), never as the bytes of UTF-8 read in the code page; a name
// with a character the code page lacks (the euro sign) shows it marked, and
// the title page says so.
TEST_F(Project, NamesOfTheFileSystemReadAsWritten) {
  fs::create_directories(root / "exec" / "STELVO");
  std::ofstream(root / "exec" / "STELVO" / "HEADER.OLI", std::ios::binary)
      << "#ZPAGEHEAD Projekt %PROJEKT%|Position %POSITION%|%DATUM%\n";
  ::setenv("EXEC", (root / "exec").string().c_str(), 1);
  const struct {
    const char* folder;
    const char* name;
    const char* title;  // as pdftotext gives it (UTF-8)
    const char* head;
    bool noted;
  } cases[] = {
      {"St\xC3\xBCtzmauer", "MAUER_S\xC3\xBC" "d", "Bericht MAUER_S\xC3\xBC" "d", "Projekt St\xC3\xBCtzmauer", false},
      {"Kosten", "Wand_\xE2\x82\xAC", "Bericht Wand_?", "Projekt Kosten", true},
  };
  for (const auto& c : cases) {
    fs::create_directories(root / c.folder);
    base = (root / c.folder / c.name).string();
    list("_sys.oli", "System", 1);
    {
      std::ofstream out(base + "_sys.oli", std::ios::binary | std::ios::app);
      out << "\n#INCLUDE\n%EXEC%\\stelvo\\HEADER.OLI\n";
    }
    // No TABRINO here: the report is printed without the print lists.
    ASSERT_EQ(run(base), 4) << c.name;
    const std::string title = zktest::pdf_text(base + "_Bericht.pdf", 1, 1);
    EXPECT_NE(title.find(c.title), std::string::npos) << title;
    EXPECT_EQ(title.find("nicht ganz darstellbar") != std::string::npos, c.noted) << title;
    const std::string page = zktest::pdf_text(base + "_Bericht.pdf", 2, 2);
    EXPECT_NE(page.find(c.head), std::string::npos) << page;
  }
}

TEST_F(Project, FailuresEndNonZeroAndLeaveNoReport) {
  const char* none[] = {program.c_str(), nullptr};
  EXPECT_EQ(QMUSpawnv(0, program.c_str(), none), 2);
  EXPECT_EQ(run(base), 3);  // no list of the project
  EXPECT_FALSE(fs::exists(base + "_Bericht.pdf"));
  // The report's place is taken by a folder: nothing is written beside it.
  list("_sys.oli", "System", 1);
  fs::create_directory(base + "_Bericht.pdf");
  EXPECT_EQ(run(base), 2);
  size_t files = 0;
  for (const auto& e : fs::directory_iterator(root)) files += e.is_regular_file();
  EXPECT_EQ(files, 1u);
  // A log that cannot be written fails the run.
  fs::remove(base + "_Bericht.pdf");
  ::setenv("VASKORIN_LOG", (root / "no" / "log.txt").c_str(), 1);
  EXPECT_EQ(run(base), 2);
}

// The desktop's EXEC directory with a stand-in print-list generator that
// writes the list named (none when empty) and the report "STAT <stat>" (with
// the line "HIST <hist>" when given), runs the further shell lines given
// and ends with the code; the program directory's item file of application
// 80 with the text.
void Project::generator(const std::string& list_file, int stat, int code, const std::string& items,
                        const std::string& hist, const std::string& more) {
  const fs::path exec = root / "exec", program = root / "program";
  fs::create_directories(exec);
  fs::create_directories(program);
  const std::string script = (exec / "TABRINO").string();
  std::ofstream(script) << "#!/bin/sh\n"
                        << (list_file.empty() ? "" : "printf '#SHOWPARA\\n0\\n7\\n-1\\n Druckliste Blatt 1\\n#END_OF_TEXT\\n' > \"$1" + list_file + "\"\n")
                        << "printf 'STAT " << stat << (hist.empty() ? "" : "\\nHIST " + hist) << "\\nSAVE 4\\n' > \"$1.RQT\"\n"
                        << "printf '%s' \"$ZK_WINDOW\" > \"$1.window\"\n"
                        << more << "exit " << code << "\n";
  fs::permissions(script, fs::perms::owner_all);
  std::ofstream(program / "PRV00080.DEF") << items;
  ::setenv("EXEC", exec.c_str(), 1);
  ::setenv("QMU_CUROB_PROGRAMPATH", program.c_str(), 1);
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", "80", 1);
}

// TABRINO runs first; its list files follow the three lists in the item
// file's order, those that exist, each named on the title page by what it
// holds and, as the item file names two, by its file; the log names each.
TEST_F(Project, TheListGeneratorRunsFirstAndItsListsFollow) {
  list("_sys.oli", "System", 1);
  list("_ash.oli", "Aeussere", 1);
  list("_ISH.OLI", "Innere", 1);
  generator("_DRL.OLI", 1, 0, "2 1\n_XYZ.OLI _DRL.OLI\n0 0 1 A*.QTV\n");
  const std::string log = (root / "log.txt").string();
  ::setenv("VASKORIN_LOG", log.c_str(), 1);
  ASSERT_EQ(run(base), 0);
  const std::string pdf = base + "_Bericht.pdf";
  ASSERT_EQ(zktest::pdf_pages(pdf), 5);
  const std::string text = zktest::pdf_text(pdf, 1, 5);
  EXPECT_EQ(zktest::first_out_of_order(text, {"und Bemessung (_DRL.OLI), Seite 5", "Innere Blatt 1", "Druckliste Blatt 1"}),
            "")
      << text;
  EXPECT_EQ(text.find("TABRINO"), std::string::npos) << text;
  EXPECT_EQ(zktest::read_file(log),
            base + "\n" + base + "_sys.oli\n" + base + "_ash.oli\n" + base + "_ISH.OLI\n" + base + "_DRL.OLI\n");
}

// The generator runs without a window (which would cover the program that
// asked for the print), unless a front end is asked for by name.
TEST_F(Project, TheListGeneratorRunsWithoutAWindowUnlessOneIsAskedFor) {
  list("_sys.oli", "System", 1);
  generator("_DRL.OLI", 1, 0, "1 1\n_DRL.OLI\n0 0 1 A*.QTV\n");
  const char* before = std::getenv("ZK_WINDOW");
  const std::string kept = before ? before : "";
  const struct {
    const char* asked;  // null: not set
    const char* front;
  } cases[] = {{nullptr, "headless"}, {"x11", "x11"}};
  for (const auto& c : cases) {
    if (c.asked) ::setenv("ZK_WINDOW", c.asked, 1);
    else ::unsetenv("ZK_WINDOW");
    EXPECT_EQ(run(base), 0);
    EXPECT_EQ(zktest::read_file(base + ".window"), c.front) << (c.asked ? c.asked : "unset");
  }
  if (before) ::setenv("ZK_WINDOW", kept.c_str(), 1);
  else ::unsetenv("ZK_WINDOW");
}

// A generator that fails, or that cannot be started, is named on the title
// page, and the three lists are printed all the same; the exit code 4 says
// that the report lacks the print lists. An item file whose head breaks its
// rules is named and adds no list, with the same code.
TEST_F(Project, AFailingListGeneratorIsNamedAndTheThreeListsArePrinted) {
  list("_sys.oli", "System", 1);
  list("_ash.oli", "Aeussere", 1);
  list("_ISH.OLI", "Innere", 1);
  const struct {
    const char* what;
    int stat, code;
    std::string items;
    const char* named;
  } cases[] = {
      {"failed", 3, 1, "1 1\n_DRL.OLI\n0 0 0 A*.QTV\n", "TABRINO beendet mit 1, STAT 3"},
      {"a directory in a name", 1, 0, "1 1\n../_DRL.OLI\n", "Drucklisten: Datei fehlerhaft (PRV00080.DEF)"},
      {"a name of 20 characters", 1, 0, "1 1\n" + std::string(20, 'x') + "\n", "Datei fehlerhaft"},
      {"a count of 1000", 1, 0, "1000 1\n_DRL.OLI\n", "Datei fehlerhaft"},
  };
  for (const auto& c : cases) {
    generator("_DRL.OLI", c.stat, c.code, c.items);
    ASSERT_EQ(run(base), 4) << c.what;
    const std::string text = zktest::pdf_text(base + "_Bericht.pdf", 1, 1);
    EXPECT_NE(text.find(c.named), std::string::npos) << c.what << "\n" << text;
    EXPECT_EQ(zktest::pdf_pages(base + "_Bericht.pdf"), c.code == 0 ? 4 : 5) << c.what;
    fs::remove(base + "_DRL.OLI");
  }
  // Warnings only ("STAT 2"): the lists were written, named as such.
  generator("_DRL.OLI", 2, 0, "1 1\n_DRL.OLI\n0 0 1 A*.QTV\n");
  ASSERT_EQ(run(base), 0);
  EXPECT_NE(zktest::pdf_text(base + "_Bericht.pdf", 1, 1).find("TABRINO beendet mit 0, STAT 2"), std::string::npos);
  ::unsetenv("EXEC");
  ASSERT_EQ(run(base), 4);
  EXPECT_NE(zktest::pdf_text(base + "_Bericht.pdf", 1, 1).find("TABRINO nicht gestartet"), std::string::npos);
  ::setenv("EXEC", (root / "nowhere").c_str(), 1);
  ASSERT_EQ(run(base), 4);
  EXPECT_NE(zktest::pdf_text(base + "_Bericht.pdf", 1, 1).find("TABRINO kann nicht gestartet werden"),
            std::string::npos);
}

// A generator that made no print list reads as one that made none on the
// title page: its status "Keine Drucklisten erzeugt." is named, and one
// that reported its lists made (cleanly or with warnings) while none is
// there is named too, and the print ends as one without them (4). The
// lists' pages still carry a page head (the built-in one: the program's
// lists bring none of their own).
TEST_F(Project, AGeneratorThatMadeNoListIsNamedOnTheTitlePage) {
  list("_sys.oli", "System", 1);
  list("_ash.oli", "Aeussere", 1);
  list("_ISH.OLI", "Innere", 1);
  const struct {
    int stat;
    const char* hist;
    const char* named;
  } cases[] = {
      {2, "Keine Drucklisten erzeugt.", "Drucklisten: TABRINO beendet mit 0, STAT 2 (Keine Drucklisten erzeugt.)"},
      {1, "Drucklisten erzeugt.", "Drucklisten: keine erzeugt"},
      {2, "Drucklisten mit Warnungen erzeugt.",
       "Drucklisten: TABRINO beendet mit 0, STAT 2 (Drucklisten mit Warnungen erzeugt.)"},
  };
  for (const auto& c : cases) {
    generator("", c.stat, 0, "1 1\n_DRL.OLI\n0 0 1 A*.QTV\n", c.hist);
    // Printed without print lists: the exit code says so as well.
    ASSERT_EQ(run(base), 4) << c.hist;
    EXPECT_EQ(zktest::pdf_pages(base + "_Bericht.pdf"), 4) << c.hist;
    const std::string text = zktest::pdf_text(base + "_Bericht.pdf", 1, 1);
    EXPECT_NE(text.find(c.named), std::string::npos) << c.hist << "\n" << text;
    const std::string list_page = zktest::pdf_text(base + "_Bericht.pdf", 2, 2);
    EXPECT_NE(list_page.find("Projekt " + fs::path(base).parent_path().filename().string()), std::string::npos)
        << c.hist << "\n" << list_page;
    EXPECT_NE(list_page.find("Position WAND1"), std::string::npos) << c.hist << "\n" << list_page;
  }
}

// A print list that TABRINO did not write in this run is an earlier run's,
// of another wall: it is never printed, and the title page names it where
// it would stand; so is a list a failed TABRINO left missing.
TEST_F(Project, OnlyPrintListsWrittenInThisRunArePrinted) {
  list("_sys.oli", "System", 1);
  list("_ash.oli", "Aeussere", 1);
  list("_ISH.OLI", "Innere", 1);
  const struct {
    const char* what;
    bool old_list;  // an earlier run's _DRL.OLI stands beside the project
    const char* writes;
    int stat, code;
    const char* named;  // on the title page, after "Innere Standsicherheit"
    int pages;
  } cases[] = {
      {"failed, the old list left", true, "", 3, 3, "und Bemessung: nicht in diesem Lauf geschrieben (WAND1_DRL.OLI)", 4},
      {"ended well, the old list left", true, "", 1, 0, "und Bemessung: nicht in diesem Lauf geschrieben (WAND1_DRL.OLI)", 4},
      {"failed, no list", false, "", 3, 3, "und Bemessung: nicht vorhanden (WAND1_DRL.OLI)", 4},
      {"failed after writing the list", true, "_DRL.OLI", 3, 3, "und Bemessung, Seite 5", 5},
  };
  for (const auto& c : cases) {
    fs::remove(base + "_DRL.OLI");
    if (c.old_list) list("_DRL.OLI", "Alte Wand", 1);
    generator(c.writes, c.stat, c.code, "1 1\n_DRL.OLI\n0 0 1 A*.QTV\n");
    // None of these runs wrote the print list it had to: printed without it.
    ASSERT_EQ(run(base), 4) << c.what;
    const std::string pdf = base + "_Bericht.pdf";
    EXPECT_EQ(zktest::pdf_pages(pdf), c.pages) << c.what;
    // A line wider than the title page is wrapped: read as one.
    std::string text = zktest::pdf_text(pdf, 1, c.pages);
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_EQ(zktest::first_out_of_order(text, {"Innere Standsicherheit, Seite 4", c.named}), "") << c.what << "\n" << text;
    EXPECT_EQ(text.find("Alte Wand"), std::string::npos) << c.what << "\n" << text;
  }
}

// The internal list includes the visualiser's print file, which TABRINO
// makes anew from the current results: one a failed run left as it was
// shows the pictures of an earlier input and is left out, said where it
// would stand and on the title page; one TABRINO made anew is printed. A
// failed run's cause, as its log names it with the file, stands on the
// title page as well (TABRINO's code page 437: "ü" is 0x81 there).
TEST_F(Project, APrintFileThisRunDidNotWriteIsLeftOutAndTheCauseIsNamed) {
  list("_sys.oli", "System", 1);
  list("_ash.oli", "Aeussere", 1);
  list("_ISH.OLI", "Innere", 1);
  {
    std::ofstream out(base + "_ISH.OLI", std::ios::binary | std::ios::app);
    out << "\n#INCLUDE\n%PROJ%_QTV.OLI\n";
  }
  const std::string log_record =
      "printf '\\n#TX\\n SOTRAVIN:\\n Die Programmdatei \"/p/L0000080.PSL\" ist fehlerhaft.\\n"
      "\\n#TX\\n SOTRAVIN:\\n Pr\\201fung\\n abgebrochen.\\n' > \"$1.EQT\"\n";
  const std::string new_pictures =
      "printf '#SHOWPARA\\n0\\n7\\n-1\\n Neue Bilder\\n#END_OF_TEXT\\n' > \"$1_QTV.OLI.new\" && "
      "mv \"$1_QTV.OLI.new\" \"$1_QTV.OLI\"\n";
  const struct {
    const char* what;
    int stat, code;
    const std::string more;
    int result;
    bool printed;  // the print file's pictures are in the report
    const char* shown;
  } cases[] = {
      {"failed", 3, 1, log_record, 4, false, "Alte Bilder"},
      {"made anew", 1, 0, new_pictures, 0, true, "Neue Bilder"},
  };
  for (const auto& c : cases) {
    list("_QTV.OLI", "Alte Bilder", 1);
    fs::remove(base + ".EQT");
    generator("_DRL.OLI", c.stat, c.code, "1 1\n_DRL.OLI\n0 0 1 A*.QTV\n", "", c.more);
    ASSERT_EQ(run(base), c.result) << c.what;
    const std::string pdf = base + "_Bericht.pdf";
    std::string title = zktest::pdf_text(pdf, 1, 1);
    std::replace(title.begin(), title.end(), '\n', ' ');
    const std::string all = zktest::pdf_text(pdf, 1, zktest::pdf_pages(pdf));
    EXPECT_EQ(all.find(c.shown) != std::string::npos, c.printed) << c.what << "\n" << all;
    EXPECT_EQ(title.find("Innere Standsicherheit: nicht in diesem Lauf geschrieben, ausgelassen (WAND1_QTV.OLI)") !=
                  std::string::npos,
              !c.printed)
        << c.what << "\n" << title;
    if (c.printed) continue;
    EXPECT_NE(all.find("Nicht in diesem Lauf geschrieben, ausgelassen: %PROJ%_QTV.OLI"), std::string::npos) << all;
    EXPECT_EQ(zktest::first_out_of_order(title, {"TABRINO beendet mit 1, STAT 3",
                                                 "TABRINO: Die Programmdatei \"/p/L0000080.PSL\" ist fehlerhaft.",
                                                 "TABRINO: Pr\xC3\xBC" "fung abgebrochen."}),
              "")
        << title;
  }
}

// A print ended by SIGTERM while it writes the report: the run ends by the
// signal and leaves no part of the report beside the project.
TEST_F(Project, APrintEndedBySigtermLeavesNoPartialReport) {
  list("_sys.oli", "System", 3000);
  const auto partials = [this] {
    int n = 0;
    for (const auto& e : fs::directory_iterator(root))
      n += e.path().filename().string().rfind("WAND1_Bericht.pdf.", 0) == 0 && e.path().extension() == ".new";
    return n;
  };
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::execl(program.c_str(), program.c_str(), base.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Ended as soon as its report's new file is there.
  bool seen = false;
  int status = 0;
  for (int waited = 0; waited < 60000 && !seen; ++waited) {
    seen = partials() > 0;
    if (!seen && ::waitpid(pid, &status, WNOHANG) == pid) break;
    if (!seen) ::usleep(1000);
  }
  if (seen) {
    ::kill(pid, SIGTERM);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  }
  ASSERT_TRUE(seen) << "the report was written before it could be ended";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_EQ(partials(), 0);
  EXPECT_FALSE(fs::exists(base + "_Bericht.pdf"));
}

}  // namespace
