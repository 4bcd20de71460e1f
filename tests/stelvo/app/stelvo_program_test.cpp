// The program STELVO as the desktop starts it: start-up cases and exit codes,
// the main screen driven by scripts (dimensions, commands, "Ende" with and
// without saving, the close query), a failing save, a file with a read error,
// and the signal dialog.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/codepage.h"
#include "platform/runtime/crt.h"
#include "platform/widgets/oli_canvas.h"
#include "platform/widgets/oli_pdf.h"
#include "platform/widgets/oli_view.h"
#include "platform/fonts/font.h"
#include "platform/window/png.h"
#include "stelvo/frame/detailpunkte.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/projekt/werkstoff_uebergabe.h"
#include "stelvo/wall/erddruck_geometrie.h"
#include "stelvo/design/stbem_block.h"
#include "stelvo/wall/gr_dat01.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

const std::string kSource = ZK_SOURCE_DIR;
const std::string kBin = std::string(ZK_BINARY_DIR) + "/bin";

struct Outcome {
  int code = -1;
  std::string out, err, trace;
};

void write_text(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

// A scratch directory of the test with a copy of the example wall "WAND1".
class StelvoProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = rt::run_temp_dir() + "/stelvo_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ::mkdir(dir_.c_str(), 0755);
    base_ = dir_ + "/WAND1";
    example_ = zktest::read_file(kSource + "/examples/WAND1_00.INP");
    ASSERT_FALSE(example_.empty());
    std::remove((base_ + "_00.INP").c_str());
    std::remove((base_ + "_00.INP.bak").c_str());
    env_ = {{"QMU_CUROB_PROGRAMPATH", kSource + "/data/program"},
            {"QMU_CUROB_PRIVAT_DATAPATH", kSource + "/data/user"},
            {"QMU_CUROB_BASICNAME", "WAND1"},
            {"DATA", kSource + "/data/program"},
            {"EXEC", kBin},
            {"TEMP", dir_},
            {"QMU_SCREEN", "860x635"},
            {"ZK_WINDOW", "headless"},
            {"ZK_WINDOW_IDLE", "5"}};
  }
  void copy_example() { write_text(inp(), example_); }
  // The example's result script (see the test of the internal stability's
  // results): STELVO, the engine, the visualiser and the print-list
  // generator; the print program logs into `printed`.
  Outcome run_result_script(const std::string& printed) {
    // As the desktop starts STELVO: application 80, which the visualiser
    // inherits and whose category file it reads.
    env_["QMU_CUROB_APPLICATION_NUMBER"] = "80";
    env_["ZK_WINDOW_SCRIPT_KESTRAVO"] = kSource + "/examples/WAND1_kestravo.script";
    env_["VASKORIN_LOG"] = printed;
    std::remove(printed.c_str());
    return run({base_}, zktest::read_file(kSource + "/examples/WAND1_ergebnisse.script"));
  }
  // The command that starts a program through the launcher on its own.
  std::string launch() const {
    return "cd " + dir_ + " && env -u ZK_WINDOW_SCRIPT -u QMU_CUROB_PROGRAMPATH " +
           "-u QMU_CUROB_APPLICATION_NUMBER -u QMU_CUROB_BASICNAME -u QMU_CUROB_PROGRAMNAME " +
           "ZK_WINDOW=headless " + kBin + "/qmu --root " + kSource + "/data --temp " + dir_ + " --dram " + dir_ + " ";
  }
  std::string inp() const { return base_ + "_00.INP"; }
  std::string shot(const std::string& name) const {
    std::string d = std::string(ZK_BINARY_DIR) + "/stelvo_program";
    ::mkdir(d.c_str(), 0755);
    return d + "/" + name;
  }

  // Runs the program with the script; file_limit > 0 limits the size of the
  // files it writes (a full disk); after_start runs while the program runs.
  // alarm_seconds > 0 ends a run that takes longer by SIGALRM.
  Outcome run(const std::vector<std::string>& args, const std::string& script, long file_limit = 0,
          const std::function<void(pid_t)>& after_start = nullptr, unsigned alarm_seconds = 0) {
    Outcome r;
    const std::string script_path = dir_ + "/script.txt", out = dir_ + "/out.txt", err = dir_ + "/err.txt";
    const std::string trace = dir_ + "/trace.txt";
    write_text(script_path, script);
    std::remove(trace.c_str());
    std::vector<std::string> envs;
    for (auto& [k, v] : env_) envs.push_back(k + "=" + v);
    envs.push_back("ZK_WINDOW_SCRIPT=" + script_path);
    if (file_limit == 0) envs.push_back("ZK_WINDOW_TRACE=" + trace);
    std::vector<char*> envp, argv;
    for (auto& e : envs) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = kBin + "/stelvo";
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(dir_.c_str()) != 0) ::_exit(125);
      int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(o, 1), ::dup2(e, 2);
      if (file_limit > 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{static_cast<rlim_t>(file_limit), static_cast<rlim_t>(file_limit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      if (alarm_seconds > 0) ::alarm(alarm_seconds);  // kept across execve
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(126);
    }
    if (after_start) after_start(pid);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = zktest::read_file(out), r.err = zktest::read_file(err), r.trace = zktest::read_file(trace);
    // A sheet the program showed with a control covering another control or
    // a text fails the test, as in the dialog tests of the libraries.
    for (size_t a = 0, b; a < r.trace.size(); a = b + 1) {
      b = r.trace.find('\n', a);
      if (b == std::string::npos) b = r.trace.size();
      if (r.trace.compare(a, 8, "overlap ") == 0) ADD_FAILURE() << "sheet layout: " << r.trace.substr(a, b - a);
    }
    return r;
  }
  Outcome run(const std::string& script) { return run({base_}, script); }

  std::string dir_, base_, example_;
  std::map<std::string, std::string> env_;
};

// The main sheet's "Ende": with the switch left on yes (save) or flipped (no).
const char* kEndeSave = "button 99\nsheet \"BEARBEITUNG BEENDEN\"\nbutton 1\n";
const char* kEndeNoSave = "button 99\nsheet \"BEARBEITUNG BEENDEN\"\nbutton 4\nbutton 1\n";
// The save question when the signal dialog ends the session, answered
// without saving.
const char* kAbortNoSave = "sheet \"BEARBEITUNG BEENDEN\"\nbutton 4\nbutton 1\n";

// A project file read back (its arrays released at the end).
struct Read_Back {
  WSM_Projekt p{};
  explicit Read_Back(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    EXPECT_NE(f, nullptr) << path;
    if (!f) return;
    EXPECT_EQ(Read_Projekt_INP(f, &p), 0);
    std::fclose(f);
  }
  ~Read_Back() { Free_Projekt(&p); }
  Read_Back(const Read_Back&) = delete;
  Read_Back& operator=(const Read_Back&) = delete;
  const WSM_Projekt* operator->() const { return &p; }
};

TEST_F(StelvoProgram, StartUpCasesEndWithTheirCodesAndTexts) {
  const std::string tmpl = zktest::read_file(kSource + "/data/program/TRVO_001.INP");
  ASSERT_FALSE(tmpl.empty());
  // A missing project file is made from the template, an existing one is kept.
  Outcome r = run(kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(zktest::read_file(inp()), tmpl);
  copy_example();
  r = run(kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(zktest::read_file(inp()), example_);

  // No template: the program ends before any window, naming the template.
  std::remove(inp().c_str());
  env_["QMU_CUROB_PROGRAMPATH"] = dir_ + "/leer";
  r = run("");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("Datei '" + dir_ + "/leer\\TRVO_001.INP' kann nicht geoeffnet werden."), std::string::npos)
      << r.out;
  EXPECT_NE(_access(inp().c_str(), 0), 0);
  env_["QMU_CUROB_PROGRAMPATH"] = kSource + "/data/program";

  // A project directory that does not exist: the copy fails, no half file.
  r = run({dir_ + "/fehlt/WAND1"}, "");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("Datei '" + dir_ + "/fehlt/WAND1_00.INP' kann nicht geoeffnet werden."), std::string::npos)
      << r.out;

  // Without TEMP the three-line abort message, then 2.
  copy_example();
  env_.erase("TEMP");
  r = run("answer ok \"QMU ist nicht korrekt installiert\"\n");
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_NE(r.trace.find("ABBRUCH"), std::string::npos) << r.trace;
  EXPECT_NE(r.trace.find("(DATA, EXEC oder/und TEMP unbekannt)"), std::string::npos) << r.trace;
  env_["TEMP"] = dir_;

  // Bad arguments: none, or too long for the project's longest file name.
  r = run({}, "");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("Projektpfad fehlt"), std::string::npos);
  // A path or name too long is refused in a box (the script answers it) and
  // on standard error, before any file is made; the bounds are bytes, the
  // characters are counted as well. Standard error and the trace read as
  // UTF-8 ("ä" as the bytes C3 A4).
  const auto abgewiesen = [&](const std::string& arg, const std::string& text) {
    SCOPED_TRACE(text);
    const Outcome o = run({arg}, "answer ok \"ABBRUCH\"\n");
    EXPECT_EQ(o.code, 2) << o.err << o.trace;
    EXPECT_NE(o.err.find("STELVO: " + text + "\n"), std::string::npos) << o.err;
    EXPECT_NE(o.trace.find("message Draw_Message: ABBRUCH | " + text +
                           " | Umlaute und andere Sonderzeichen belegen mehr als ein Byte.\n"),
              std::string::npos)
        << o.trace;
    EXPECT_NE(_access(((arg[0] == '/' ? "" : dir_ + "/") + arg + "_00.INP").c_str(), 0), 0);
  };
  abgewiesen(dir_ + "/" + std::string(300, 'x'),
             "Der Projektpfad ist mit " + std::to_string(dir_.size() + 301) + " Bytes (" +
                 std::to_string(dir_.size() + 301) + " Zeichen) l\xC3\xA4nger als 233 Bytes.");
  // A path of 242 characters leaves room for the project file, but not for
  // the detail list "nw_verschiebung_einfach.oli" (27 characters) within 260.
  const std::string lang = dir_ + "/" + std::string(242 - dir_.size() - 1, 'x');
  ASSERT_EQ(lang.size(), 242u);
  abgewiesen(lang, "Der Projektpfad ist mit 242 Bytes (242 Zeichen) l\xC3\xA4nger als 233 Bytes.");
  // 229 characters, six of them umlauts of two bytes each: 235 bytes.
  const std::string umlaute = dir_ + "/" + std::string(229 - dir_.size() - 1 - 6, 'x') +
                              "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C";
  ASSERT_EQ(umlaute.size(), 235u);
  abgewiesen(umlaute, "Der Projektpfad ist mit 235 Bytes (229 Zeichen) l\xC3\xA4nger als 233 Bytes.");
  // A project name of 229 characters within a short path: the folder takes
  // no name longer than 255 bytes, which the longest list's 27 characters
  // would pass; refused as well.
  const std::string name(229, 'n');
  abgewiesen(name, "Der Projektname ist mit 229 Bytes (229 Zeichen) l\xC3\xA4nger als 228 Bytes.");
  // Without a screen there is no box: standard error alone, and still 2.
  env_["ZK_WINDOW"] = "x11";
  env_.erase("DISPLAY");
  const Outcome ohne = run({name}, "");
  EXPECT_EQ(ohne.code, 2) << ohne.err;
  EXPECT_NE(ohne.err.find("Projektname ist mit 229 Bytes"), std::string::npos) << ohne.err;
  env_["ZK_WINDOW"] = "headless";
}

// A project file that exists but does not open (a socket under its name, so
// that even a privileged run cannot open it): the program says so and ends
// with 2, and never starts on an empty project that a save would write over
// the file.
TEST_F(StelvoProgram, AProjectFileThatDoesNotOpenEndsTheRunAsAFailure) {
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(inp().size(), sizeof address.sun_path);
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", inp().c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const Outcome r = run("answer ok \"kann nicht geöffnet werden\"\n");
  ::close(sock);
  EXPECT_EQ(r.code, 2) << r.err << r.trace;
  EXPECT_NE(r.trace.find("Die Projektdatei"), std::string::npos) << r.trace;
  struct stat st {};
  ASSERT_EQ(::lstat(inp().c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));

  // A FIFO nobody writes: the open does not wait for a writer, the file is
  // named and stays. A run that blocked would be ended by the alarm (exit
  // code 128 + SIGALRM).
  ASSERT_EQ(std::remove(inp().c_str()), 0);
  ASSERT_EQ(::mkfifo(inp().c_str(), 0600), 0);
  const Outcome fifo = run({base_}, "answer ok \"kann nicht geöffnet werden\"\n", 0, nullptr, 60);
  EXPECT_EQ(fifo.code, 2) << fifo.err << fifo.trace;
  EXPECT_NE(fifo.trace.find("Die Projektdatei"), std::string::npos) << fifo.trace;
  EXPECT_NE(fifo.trace.find(inp()), std::string::npos) << fifo.trace;
  ASSERT_EQ(::lstat(inp().c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The example's own script: every dialog once, then "Ende" with saving.
TEST_F(StelvoProgram, TheExampleScriptEditsEveryPartAndSavesIt) {
  copy_example();
  // As the desktop starts STELVO: application 80, whose item file gives
  // the print lists the script's "Ergebnisse drucken" expects.
  env_["QMU_CUROB_APPLICATION_NUMBER"] = "80";
  const Read_Back before(inp());
  Outcome r = run({base_}, zktest::read_file(kSource + "/examples/WAND1.script"));
  ASSERT_EQ(r.code, 1) << r.err << r.trace;
  EXPECT_EQ(r.trace.find("overlap"), std::string::npos) << r.trace;
  for (const char* png : {"hauptbild", "bermen", "bodenschichten", "ausgabeoptionen", "umfang", "detailpunkte",
                          "aeussere_standsicherheit", "innere_standsicherheit", "ende"})
    EXPECT_EQ(_access((dir_ + "/WAND1_" + png + ".png").c_str(), 0), 0) << png;
  // The calculations ran and the report was printed.
  EXPECT_EQ(r.trace.find("Status"), std::string::npos) << r.trace;
  for (const char* file : {"_sys.oli", "_ash.oli", "_ISH.OLI", "BEMS.OLI", "_Bericht.pdf"})
    EXPECT_EQ(_access((base_ + file).c_str(), 0), 0) << file;
  const Read_Back after(inp());
  // d1 raised to 10 (then typed back to the example's value), d17 cut to
  // the wall height d1 + d2 + d3 of that moment.
  EXPECT_EQ(after->Geometrie.d1, before->Geometrie.d1);
  EXPECT_EQ(after->Geometrie.d17, 10.0 + before->Geometrie.d2 + before->Geometrie.d3);
  EXPECT_EQ(after->Geometrie.d4, before->Geometrie.d4);
  ASSERT_EQ(after->Anzahl_Bermen, 1);
  EXPECT_EQ(after->Bermen[0].Bermenbreite, 300);
  EXPECT_EQ(after->Bermen[0].Boeschungsbreite, 800);
  EXPECT_EQ(after->Bermen[0].Boeschungshoehe, 200);
  EXPECT_EQ(after->Bermen[0].Wichte, 19);
  // Layers: level 250 typed; the appended one, 100 thick, reaches to 9999.
  ASSERT_EQ(after->Anzahl_Bodenschichten, 2);
  EXPECT_EQ(after->Bodenschichten[0].Unterkante, 250);
  EXPECT_EQ(after->Bodenschichten[0].Dicke, 250);
  EXPECT_EQ(after->Bodenschichten[1].Unterkante, 9999);
  EXPECT_EQ(after->Bodenschichten[1].Dicke, 9999 - 250);
  EXPECT_EQ(after->Ausgabe_Ergebnisse, before->Ausgabe_Ergebnisse | (1 << 14));
  ASSERT_EQ(Anzahl_Detailnachweispunkte(2), 1);
  const Detailnachweispunkt& point = Stabpunkte()[0];
  EXPECT_EQ(point.Bauteil, 1);
  EXPECT_EQ(point.Abstand, 1.25);
  EXPECT_EQ(point.Umfang_Modus, UMFANG_INDIVIDUELL);
  EXPECT_EQ(point.Umfang.Eintrag[0], 0);
  EXPECT_EQ(point.Umfang.Eintrag[1], 1);
}

// Per load picture of the engine input (index 1 ...), whether its load
// records differ from those of every picture before it: the records of the
// LOADPICTURES sub-blocks, each led by its picture's number.
std::vector<bool> distinct_load_pictures(const std::string& ein) {
  std::map<int, std::string> records;
  std::istringstream in(ein.substr(std::min(ein.size(), ein.find("\nLOADPICTURES\n"))));
  std::string line;
  int pictures = 0;
  std::getline(in, line);
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (line.empty()) break;
    if (line.find(" / ") != std::string::npos) {  // a sub-block's head
      for (auto& [k, text] : records) text += "|";
      continue;
    }
    std::istringstream fields(line);
    int k = 0;
    fields >> k;
    std::string rest;
    std::getline(fields, rest);
    records[k] += rest + "\n";
    pictures = std::max(pictures, k);
  }
  const size_t at = ein.find("\nLOADCASES\n");
  if (at != std::string::npos) pictures = std::max(pictures, std::atoi(ein.c_str() + at + 11));
  std::vector<bool> neu(static_cast<size_t>(pictures) + 1, false);
  for (int k = 1; k <= pictures; ++k) {
    neu[static_cast<size_t>(k)] = true;
    for (int j = 1; j < k; ++j) neu[static_cast<size_t>(k)] = neu[static_cast<size_t>(k)] && records[j] != records[k];
  }
  return neu;
}

// The values of each result set of a print list: the rows of its tables
// that hold numbers only (its texts name the set).
std::vector<std::string> result_set_values(const std::string& list) {
  std::vector<std::string> sets;
  std::istringstream in(list);
  for (std::string line; std::getline(in, line);) {
    if (line == "#CONTENTS") {
      sets.emplace_back();
      continue;
    }
    if (sets.empty() || line.find_first_of("0123456789") == std::string::npos ||
        line.find_first_not_of(" 0123456789.-") != std::string::npos)
      continue;
    sets.back() += line + "\n";
  }
  return sets;
}

// The example's result script: "Ergebnisvisualisierung" after the internal
// stability starts the visualiser KESTRAVO of the built programs on the
// results and waits; the visualiser runs its own script (never STELVO's),
// shows the graphic view, the table and the line-graphics screen, keeps a
// picture, a table and a line graphic for printing and ends with its
// settings saved. The internal stability computed again lists them;
// "Ergebnisse drucken" has the print-list generator write its print lists
// and prints the report; STELVO ends without saving.
TEST_F(StelvoProgram, TheInternalStabilitysResultsAreViewedKeptAndPrinted) {
  copy_example();
  const std::string printed = dir_ + "/gedruckt.txt";
  Outcome r = run_result_script(printed);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  for (const char* png : {"grafik", "drucken", "tabellen", "liniengrafik", "einstellungen"})
    EXPECT_EQ(_access((dir_ + "/WAND1_kestravo_" + png + ".png").c_str(), 0), 0) << png;
  // The visualiser's settings of the object, for its next start.
  EXPECT_EQ(_access((base_ + "QTV.INI").c_str(), 0), 0);
  EXPECT_EQ(_access((base_ + "QTVS.INI").c_str(), 0), 0);
  EXPECT_EQ(zktest::read_file(inp()), example_);

  // The print file: the picture, the table and the line graphic the
  // visualiser kept, made anew by the print-list generator from the print
  // selection.
  const std::string kept = zktest::read_file(base_ + "_QTV.OLI");
  EXPECT_EQ(zktest::first_out_of_order(kept, {"#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen", "#SHOWGRAFIC",
                                              "#SHOWTABLE", "Verformungen (u l\x84ngs, w quer zum Stab)", "#SHOWXYPLOT"}),
            "");
  EXPECT_GOLDEN_IN("stelvo_program", "WAND1_QTV.OLI", kept);
  // The second calculation's list includes them after the engine's lists.
  const oliview::Document internal = oliview::read_list(base_ + "_ISH.OLI", base_);
  ASSERT_TRUE(internal.readable);
  EXPECT_NE(std::find(internal.files.begin(), internal.files.end(), base_ + "_QTV.OLI"), internal.files.end());
  bool table = false;
  for (const oliview::Block& b : internal.blocks)
    for (const std::string& line : b.lines) table = table || line.find("Verformungen (u l\x84ngs, w quer zum Stab)") != std::string::npos;
  EXPECT_TRUE(table);

  // "Ergebnisse drucken": the print-list generator succeeded with an empty
  // log and left no scratch file. By default its print list holds each
  // distinct result once: of the load combinations those whose loads (the
  // engine input's load records) no earlier one has, with the tables and
  // pictures of the result set; no result set repeats the values of
  // another; of the checks beyond bending (crack width, fatigue,
  // stresses) the envelopes of the section forces are not printed, their
  // own values are: the crack widths and the stresses per beam from their
  // check values; the fatigue check of one combination is not carried out.
  EXPECT_EQ(zktest::read_file(base_ + ".RQT"), "STAT 1\nHIST Drucklisten erzeugt.\nSAVE 4\n");
  EXPECT_EQ(zktest::read_file(base_ + ".EQT"), "");
  const std::string lists = zktest::read_file(base_ + "_DRL.OLI");
  const std::vector<bool> neu = distinct_load_pictures(zktest::read_file(base_ + ".EIN"));
  ASSERT_EQ(neu.size(), 6u);  // pictures 1 to 5
  EXPECT_TRUE(neu[1] && neu[2] && !neu[3] && !neu[4] && !neu[5]);
  // The example's checks: the bending design with two combinations, crack
  // width, fatigue and stresses with one each.
  const char* const names[] = {"", "Bemessung LK 1", "Bemessung LK 2", "Rissnachweis LK 1", "Ermüdungsnachweis LK 1",
                               "Spannungsnachweis LK 1"};
  for (int k = 1; k <= 5; ++k) {
    const std::string set = "#CONTENTS\n RUN_ROFA: Lastbild " + std::to_string(k) + ": " + names[k] + "\n";
    if (neu[k])
      EXPECT_EQ(zktest::first_out_of_order(lists, {set.c_str(), "#SHOWTABLE", "#SHOWGRAFIC"}), "") << k;
    else
      EXPECT_EQ(lists.find(set), std::string::npos) << k;
  }
  const std::vector<std::string> sets = result_set_values(lists);
  for (size_t a = 0; a < sets.size(); ++a)
    for (size_t b = 0; b < a; ++b) EXPECT_FALSE(sets[a] == sets[b]) << "result sets " << b << " and " << a;
  for (const char* undesigned : {"Rissnachweis", "Spannungsnachweis"})
    EXPECT_EQ(lists.find(std::string(": Extremwerte: DIN EN 1992-1-1 ") + undesigned), std::string::npos);
  struct Own {
    const char* set;
    const char* head;  // a column of its table
  };
  for (const Own& own : {Own{": Nachweiswerte: DIN EN 1992-1-1 Rissnachweis", "wk u"},
                         Own{": Nachweiswerte: DIN EN 1992-1-1 Spannungsnachweis", "\xCC s unten"}})  // sigma
    EXPECT_EQ(zktest::first_out_of_order(lists, {own.set, "#SHOWTABLE", own.head, "#END_OF_TEXT"}), "") << own.set;
  // The fatigue check has one combination: it is not carried out, and its
  // set, which the list names, holds no figure of it, so no table of it
  // is printed.
  const size_t fatigue = lists.find(": Extremwerte: DIN EN 1992-1-1 Ermüdungsnachweis");
  ASSERT_NE(fatigue, std::string::npos);
  const std::string section = lists.substr(fatigue, lists.find("#CONTENTS", fatigue) - fatigue);
  EXPECT_EQ(section.find(" Uc "), std::string::npos) << section;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name.find(".TMP") == std::string::npos && name.find(".tmp") == std::string::npos &&
                name.find('~') == std::string::npos)
        << name;
  }
  // The report: STELVO's three lists, then the print lists, each printed.
  EXPECT_EQ(zktest::read_file(printed), base_ + "\n" + base_ + "_sys.oli\n" + base_ + "_ash.oli\n" + base_ +
                                            "_ISH.OLI\n" + base_ + "_DRL.OLI\n");
  EXPECT_GT(std::filesystem::file_size(base_ + "_Bericht.pdf"), 100000u);

  // On their own, the engine and then TABRINO through the launcher write
  // the print lists again (STELVO removed the results and the project's
  // selection copies): the program directory's defaults print every result
  // set of the catalogue, the repeated combinations among them.
  ASSERT_EQ(std::system((launch() + "RUN_ROFA " + base_ + " >/dev/null 2>&1").c_str()), 0);
  ASSERT_EQ(std::system((launch() + "TABRINO " + base_ + " >" + dir_ + "/qmu.txt 2>&1").c_str()), 0);
  EXPECT_NE(zktest::read_file(dir_ + "/qmu.txt").find("STAT 1\nHIST Drucklisten erzeugt."), std::string::npos);
  const std::string again = zktest::read_file(base_ + "_DRL.OLI");
  for (int k = 1; k <= 5; ++k)
    EXPECT_NE(again.find("#CONTENTS\n RUN_ROFA: Lastbild " + std::to_string(k) + ": " + names[k] + "\n"),
              std::string::npos)
        << k;
}

// The words of a list line, its style escapes (0xCE and the letter after it)
// and field marks left out.
std::string plain_line(const std::string& line) {
  std::string t;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\xCE') {
      ++i;
      continue;
    }
    t += line[i];
  }
  const size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a == std::string::npos ? "" : t.substr(a, b - a + 1);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(plain_line(line));
  return lines;
}

// One combination has one name in every output. The design list names a
// combination by its check and its row in that check's factorisation
// protocol ("DIN EN 1992-1-1 Rissnachweis", row "LK 1"); the engine's
// design list names the load pictures each check takes ("Nachweis 42 DIN EN
// 1992-1-1 Rissnachweis" ... "Kombinationen: Lastbild 3"). The k-th picture
// of a check is its LK k, so the print lists, which show the visualiser's
// result sets, must head load picture 3 "Lastbild 3: Rissnachweis LK 1":
// the check in the protocol's words and the combination's row.
TEST_F(StelvoProgram, ALoadPictureCarriesTheDesignListsNameOfItsCombination) {
  copy_example();
  // The internal stability, then "Ende" without saving; the engine input
  // and the lists stay.
  Outcome r = run(std::string("button 15\nkey Esc\n") + kEndeNoSave);
  ASSERT_EQ(r.code, 0) << r.err << r.trace;
  // The protocol's rows per heading.
  std::map<std::string, std::set<int>> rows;
  {
    const std::vector<std::string> ish = lines_of(zktest::read_file(base_ + "_ISH.OLI"));
    std::string heading;
    bool inside = false, table = false;
    for (const std::string& line : ish) {
      if (line.find("Protokoll der Faktorisierungen") != std::string::npos) {
        inside = true;
        continue;
      }
      if (!inside || line.empty()) continue;
      const std::string first = line.substr(0, line.find(' '));
      if (first.back() == '.') {
        // "1.3.2. DIN EN 1992-1-1 Rissnachweis"; a heading one level up ends the protocols.
        if (std::count(first.begin(), first.end(), '.') < 3) break;
        heading = line.substr(first.size() + 1);
      } else if (line.rfind("LK  LF", 0) == 0) {
        table = true;
      } else if (line == "#END_OF_TEXT") {
        table = false;
      } else if (table && std::isdigit(static_cast<unsigned char>(line[0]))) {
        rows[heading].insert(std::atoi(line.c_str()));
      }
    }
  }
  ASSERT_EQ(rows.size(), 4u);  // the example: bending, crack width, fatigue, stresses
  // The engine's design list: each check's heading and its load pictures.
  std::map<int, std::string> expected;
  {
    const std::vector<std::string> bems = lines_of(zktest::read_file(base_ + "BEMS.OLI"));
    std::string check;
    for (const std::string& line : bems) {
      if (line.rfind("Nachweis ", 0) == 0 && line.back() != ':') {
        check = line.substr(line.find(' ', 9) + 1);  // "Nachweis 42 " left out
      } else if (line.rfind("Kombinationen: Lastbild", 0) == 0 && rows.count(check)) {
        std::istringstream numbers(line.substr(line.find(' ', 15) + 1));
        const std::string word = check.substr(check.rfind(' ') + 1);  // the check without its code
        int k = 0;
        for (std::string n; std::getline(numbers, n, ',');) {
          ++k;
          EXPECT_EQ(rows[check].count(k), 1u) << check << " has no LK " << k;
          expected[std::atoi(n.c_str())] = word + " LK " + std::to_string(k);
        }
        check.clear();
      }
    }
  }
  ASSERT_EQ(expected.size(), 5u);
  EXPECT_EQ(expected[3], "Rissnachweis LK 1");
  // The engine and the print-list generator on their own print every result
  // set of the catalogue, each load picture among them.
  ASSERT_EQ(std::system((launch() + "RUN_ROFA " + base_ + " >/dev/null 2>&1").c_str()), 0);
  ASSERT_EQ(std::system((launch() + "TABRINO " + base_ + " >/dev/null 2>&1").c_str()), 0);
  const std::string lists = zktest::read_file(base_ + "_DRL.OLI");
  for (const auto& [picture, name] : expected) {
    const std::string head = " RUN_ROFA: Lastbild " + std::to_string(picture) + ": ";
    const size_t at = lists.find("#CONTENTS\n" + head);
    ASSERT_NE(at, std::string::npos) << picture;
    const size_t start = at + 10 + head.size();
    EXPECT_EQ(lists.substr(start, lists.find('\n', start) - start), name) << picture;
  }
}

// No file the programs and the engine write beside the project is written
// through a link planted under its name: before the example's result script
// every such name is a link to a name in another folder, and so are the
// names of the engine's and the print-list generator's results before these
// two run again on their own. Each write replaces the link; nothing appears
// behind a link. The table is complete: every file of the object the runs
// leave is in it.
TEST_F(StelvoProgram, NoFileIsWrittenThroughALinkPlantedUnderItsName) {
  const std::set<std::string> engine_and_lists = {
      "A1.QTV", "L2.QTV", "SYST.QTV", "BEMS.QTV", "D410511.QTV", "D420511.QTV", "D440511.QTV", "XD410507.QTV",
      "XD420507.QTV", "XD430515.QTV", "XD440507.QTV", "_ERG.OLI", "BEMS.OLI", "NWLB.OLI", "NWUE.OLI", "_DRL.OLI", ".RQT", ".EQT"};
  std::set<std::string> written = {"_sys.oli", "_ash.oli", "_ISH.OLI", "_Bericht.pdf", ".EIN", "QTV.INI", "QTVS.INI",
                                   "_QTV.OLI", "PRLT", "QTLB", "nw_gleiten.oli", "nw_grundbruch.oli", "nw_kippen.oli",
                                   "nw_kippen_gesamtlast.oli", "nw_kippen_staendig.oli", "nw_regefallbemessung.oli"};
  written.insert(engine_and_lists.begin(), engine_and_lists.end());
  copy_example();
  const std::string elsewhere = dir_ + "/elsewhere";
  ::mkdir(elsewhere.c_str(), 0755);
  auto plant = [&](const std::set<std::string>& names) {
    for (const std::string& name : names) {
      std::remove((base_ + name).c_str());
      ASSERT_EQ(::symlink((elsewhere + "/" + name).c_str(), (base_ + name).c_str()), 0) << name;
    }
  };
  auto nothing_behind = [&](const char* stage) {
    for (const auto& entry : std::filesystem::directory_iterator(elsewhere))
      ADD_FAILURE() << stage << " wrote through the link: " << entry.path().filename();
  };
  plant(written);
  Outcome r = run_result_script(dir_ + "/gedruckt.txt");
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  nothing_behind("STELVO");
  plant(engine_and_lists);
  EXPECT_EQ(std::system((launch() + "RUN_ROFA " + base_ + " >/dev/null 2>&1").c_str()), 0);
  EXPECT_EQ(std::system((launch() + "TABRINO " + base_ + " >/dev/null 2>&1").c_str()), 0);
  nothing_behind("RUN_ROFA, TABRINO");
  for (const std::string& name : engine_and_lists) {
    struct stat st {};
    EXPECT_TRUE(::lstat((base_ + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) << name;
  }
  // The print selection's lock file is never made through a link either:
  // a link under its name stops the visualiser (see the lock's tests).
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("WAND1", 0) != 0 || name == "WAND1_00.INP" || name == "WAND1PRLT.LCK" ||
        (name.size() > 4 && name.substr(name.size() - 4) == ".png"))
      continue;
    EXPECT_TRUE(written.count(name.substr(5))) << "a file the table lacks: " << name;
  }
}

// The main screen derives the earth-pressure geometry on every pass: after
// the stem height d3 went from 300 to 260 cm the saved foot depth is the new
// wall height d1 + d2 + d3 = 50 + 10 + 260 cm = 3.2 m (the file had the
// 3.6 m of d3 = 300 cm).
TEST_F(StelvoProgram, TheSavedFootDepthFollowsTheWallHeight) {
  copy_example();
  {
    const Read_Back before(inp());
    ASSERT_EQ(before->Erddruck_Einstellungen.z_fuss, 3.6);
    ASSERT_EQ(before->Geometrie.d1 + before->Geometrie.d2 + before->Geometrie.d6, 60.0);
  }
  Outcome r = run(std::string("click 120 328\nedit 260\n") + kEndeSave);
  ASSERT_EQ(r.code, 1) << r.err << r.trace;
  const Read_Back after(inp());
  EXPECT_EQ(after->Geometrie.d3, 260.0);
  EXPECT_DOUBLE_EQ(after->Erddruck_Einstellungen.z_fuss, 3.2);
}

// Whether the status strip stands over the bottom rows of the screenshot:
// its dark top line at the screen's row 635 - 18 runs across the picture.
bool status_strip_shown(const std::string& png) {
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  if (!zw::read_png(png, w, h, rgb) || w != 860 || h != 635) return false;
  const unsigned line = rgb[static_cast<size_t>(635 - 18) * w + 430];
  for (int x = 10; x < w - 10; ++x)
    if (rgb[static_cast<size_t>(635 - 18) * w + x] != line) return false;
  return line != rgb[static_cast<size_t>(635 - 19) * w + 430];
}

// Every refusal and every change of a typed dimension says in the status
// line what happened and why: below the bound (the value kept), a text that
// is no number (the value kept), a clamp by the field's rule (d1 at least
// 10) and a d17 beyond the wall height (cut to d1 + d2 + d3 = 50 + 10 + 300
// = 360 cm; 1e308 too, said in exponent form).
TEST_F(StelvoProgram, TheMainScreenSaysWhyATypedValueWasRefusedOrChanged) {
  copy_example();
  const std::string png = shot("hauptbild_abgelehnt.png");
  std::remove(png.c_str());
  std::string script = "click 120 328\nedit -300\n"
                       "status \"d3 (Wandhöhe) darf den Wert 10.0 nicht unterschreiten, der Wert 300.0 bleibt\"\n"
                       "screenshot " + png + "\n";
  for (const char* text : {"abc", "nan", "inf", ""})
    script += std::string("click 120 328\nedit \"") + text + "\"\nstatus \"d3 (Wandhöhe): \\\"" + text +
              "\\\" ist keine Zahl, der Wert 300.0 bleibt\"\n";
  // d17 first above the lowered height, so that only d1 is changed.
  script += "click 233 390\nedit 100\nclick 120 470\nedit 5\nstatus \"d1 (Spornhöhe vorn): 5.0 wurde auf 10.0 "
            "gesetzt\"\n";
  script += "click 120 470\nedit 50\n";
  script += "click 233 390\nedit 9999\nstatus \"d17 (Aushubtiefe) darf die Wandhöhe d1 + d2 + d3 = 360.0 nicht "
            "überschreiten: 9999.0 wurde auf 360.0 gesetzt\"\n";
  // A number beyond what the field shows is said in exponent form, as short
  // as typed.
  script += "click 233 390\nedit 1e308\nstatus \"d17 (Aushubtiefe) darf die Wandhöhe d1 + d2 + d3 = 360.0 nicht "
            "überschreiten: 1e+308 wurde auf 360.0 gesetzt\"\n";
  script += kEndeSave;
  Outcome r = run(script);
  ASSERT_EQ(r.code, 1) << r.err << r.trace;
  EXPECT_TRUE(status_strip_shown(png));
  const Read_Back after(inp());
  EXPECT_EQ(after->Geometrie.d3, 300.0);
  EXPECT_EQ(after->Geometrie.d1, 50.0);
  EXPECT_EQ(after->Geometrie.d17, 360.0);
}

// One edit that changes two values says both: d1 typed as 5 is raised to
// 10, and the wall, now 10 + 10 + 300 = 320 cm high, cuts the example's
// d17 of 360 cm to 320.
TEST_F(StelvoProgram, BothHintsOfOneEditStayInTheStatusLine) {
  copy_example();
  std::string script = "click 120 470\nedit 5\n";
  script += "status \"d1 (Spornhöhe vorn): 5.0 wurde auf 10.0 gesetzt\"\n";
  script += "status \"d17 (Aushubtiefe) wurde von 360.0 auf die Wandhöhe d1 + d2 + d3 = 320.0 gekürzt\"\n";
  script += kEndeSave;
  Outcome r = run(script);
  ASSERT_EQ(r.code, 1) << r.err << r.trace;
  const Read_Back after(inp());
  EXPECT_EQ(after->Geometrie.d1, 10.0);
  EXPECT_EQ(after->Geometrie.d17, 320.0);
}

// The main screen by keyboard alone: Tab runs through the thirteen buttons
// of the bar and then into the picture, row by row as it is drawn: the
// three load arrows (y 74 to 174), the tab "Bermen eingeben" (y 190), d15
// (y 220), then the row of d3 and the tab "Bodenschichten eingeben" (y 295),
// d16 below them, on to d8 and d10 at the bottom (19 stops); the next Tab
// wraps to the bar's first button ("Bodenschichten eingeben"). Enter works
// where it stands: an arrow opens the loads, a tab its sheet, a field opens
// with its number selected, so that typing replaces it (Ctrl+A selects
// what was typed, and the next typing replaces that too).
TEST_F(StelvoProgram, TheMainScreensFieldsAreReachedAndOpenedByKey) {
  copy_example();
  const auto tabs = [](int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "key Tab\n";
    return keys;
  };
  struct Stop {
    int tabs;
    const char* sheet;
    const char* cancel;
  };
  const Stop stops[] = {{14, "Belastung", "button 2"},
                        {15, "Belastung", "button 2"},
                        {16, "Belastung", "button 2"},
                        {17, "Beschreibung der Bermen", "button 2"},
                        {20, "Beschreibung der Bodenparameter", "button 2"},
                        {33, "Beschreibung der Bodenparameter", "button 2"}};
  for (const Stop& stop : stops) {
    Outcome r = run(tabs(stop.tabs) + "key Enter\nsheet \"" + stop.sheet + "\"\n" + stop.cancel + "\n" + kEndeNoSave);
    EXPECT_EQ(r.code, 0) << stop.tabs << " tabs\n" << r.err << r.trace;
  }
  // d3 at stop 19, whose Tab goes on to the next field, d16: typing
  // replaces the numbers.
  Outcome r = run(tabs(19) + "key Enter\ntype \"260\"\nkey Tab\ntype \"9\"\nkey ctrl+a\ntype \"120\"\nkey Enter\n" +
                  kEndeSave);
  ASSERT_EQ(r.code, 1) << r.err << r.trace;
  {
    const Read_Back after(inp());
    EXPECT_EQ(after->Geometrie.d3, 260.0);
    EXPECT_EQ(after->Geometrie.d16, 120.0);
  }
  // A digit typed on the framed field opens it with that digit, as on a
  // table's cell: "321" replaces d3's 300, and the Enter after it takes
  // the value. A key the picture does not use is dropped at once ("x" on
  // the tab "Bodenschichten eingeben" after d3, F5 on d16 after it): the
  // Tab and the Enter right after it work, the Enter opening d16, whose
  // number the typing replaces; the tab's sheet never opens.
  copy_example();
  r = run(tabs(19) + "type \"321\"\nkey Enter\nkey Tab\ntype \"x\"\nkey Tab\nkey F5\nkey Enter\ntype \"12\"\n"
          "key Enter\n" + kEndeSave);
  ASSERT_EQ(r.code, 1) << r.err << r.trace;
  EXPECT_EQ(r.trace.find("Beschreibung der Bodenparameter"), std::string::npos) << r.trace;
  const Read_Back typed(inp());
  EXPECT_EQ(typed->Geometrie.d3, 321.0);
  EXPECT_EQ(typed->Geometrie.d16, 12.0);
}

// By keyboard no typed character is lost, and an Enter with nothing to do
// does nothing else. Each row ends an edit with Enter and types the next
// value: on the main screen (no OK) d3, framed at Tab 19 and opened with
// Enter, takes 345; an Enter right after that has nothing to do, and the
// "346" typed next replaces it whole (the digit that opens the field is
// its first). On a sheet with an OK that Enter is its OK: on the soil
// sheet phi of the first layer, clicked, takes 33 and then 34.
TEST_F(StelvoProgram, AnEnterAfterAnEditsEnterLosesNoTypedCharacter) {
  std::string tabs;
  for (int i = 0; i < 19; ++i) tabs += "key Tab\n";
  const struct {
    const char* what;
    std::string keys;
  } cases[] = {
      {"main screen, a second Enter", tabs + "key Enter\ntype \"345\"\nkey Enter\nkey Enter\ntype \"346\"\nkey Enter\n"},
      {"main screen, straight on", tabs + "key Enter\ntype \"345\"\nkey Enter\ntype \"346\"\nkey Enter\n"},
      {"main screen, two Enters between", tabs + "key Enter\ntype \"345\"\nkey Enter\nkey Enter\nkey Enter\ntype \"346\"\nkey Enter\n"},
  };
  for (const auto& c : cases) {
    copy_example();
    const Outcome r = run(c.keys + kEndeSave);
    ASSERT_EQ(r.code, 1) << c.what << "\n" << r.err << r.trace;
    const Read_Back after(inp());
    EXPECT_EQ(after->Geometrie.d3, 346.0) << c.what;
  }
  copy_example();
  const Outcome r = run(std::string("button 2\nsheet \"Beschreibung der Bodenparameter\"\nclick 341 264\ntype \"33\"\n"
                                    "key Enter\ntype \"34\"\nkey Enter\nkey Enter\n") + kEndeSave);
  ASSERT_EQ(r.code, 1) << r.err << r.trace;
  const Read_Back after(inp());
  EXPECT_EQ(after->Bodenschichten[0].Phi, 34.0);
}

// A clamp in a dialog says what it did: the friction angle of a soil layer
// is at most 55 degrees.
TEST_F(StelvoProgram, ASoilLayersFrictionAngleIsCutWithAHint) {
  copy_example();
  Outcome r = run("button 2\nsheet \"Beschreibung der Bodenparameter\"\nclick 341 264\nedit 90\n"
                  "status \"Der Reibungswinkel: 90.00 wurde auf 55.00 gesetzt\"\nscreenshot " +
                  shot("reibungswinkel.png") + "\nbutton 2\n" + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
}

// A click from one field into another, as a user moves through the input:
// the first field takes what was typed into it, and the click opens the
// second, which takes the next typing. Each row of the table types into one
// field and clicks straight into the next (main screen: d3 at (120, 328), d2
// at (120, 439), d1 at (120, 470), d17 at (233, 390); soil sheet, first
// layer: phi at (341, 264), gamma at (401, 264)); Enter ends the last edit.
TEST_F(StelvoProgram, AClickIntoAnotherFieldKeepsBothEdits) {
  copy_example();
  struct Hop {
    const char *from, *first, *to, *second;
  };
  const Hop main_screen[] = {{"120 328", "320", "120 439", "15"}, {"120 470", "60", "233 390", "200"}};
  const Hop soil_sheet[] = {{"341 264", "32.5", "401 264", "18"}};
  auto hops = [](const Hop& h) {
    return std::string("click ") + h.from + "\ntype \"" + h.first + "\"\nclick " + h.to + "\ntype \"" + h.second +
           "\"\nkey Enter\n";
  };
  std::string script;
  for (const Hop& h : main_screen) script += hops(h);
  script += "button 2\nsheet \"Beschreibung der Bodenparameter\"\n";
  for (const Hop& h : soil_sheet) script += hops(h);
  script += std::string("button 1\n") + kEndeSave;
  Outcome r = run(script);
  ASSERT_EQ(r.code, 1) << r.err << r.trace;
  const Read_Back after(inp());
  EXPECT_EQ(after->Geometrie.d3, 320.0);
  EXPECT_EQ(after->Geometrie.d2, 15.0);
  EXPECT_EQ(after->Geometrie.d1, 60.0);
  EXPECT_EQ(after->Geometrie.d17, 200.0);
  ASSERT_EQ(after->Anzahl_Bodenschichten, 1);
  EXPECT_EQ(after->Bodenschichten[0].Phi, 32.5);
  EXPECT_EQ(after->Bodenschichten[0].Gamma, 18.0);
}

// Shift+Tab in a field takes what was typed and goes back to the field
// before it, as Tab goes on to the next: d16 then d3 left of it on the main
// screen, gamma then phi in the soil sheet.
TEST_F(StelvoProgram, ShiftTabGoesBackToTheFieldBefore) {
  copy_example();
  Outcome r = run(std::string("click 200 344\ntype \"12\"\nkey shift+tab\ntype \"330\"\nkey Enter\n"
                              "button 2\nsheet \"Beschreibung der Bodenparameter\"\n"
                              "click 401 264\ntype \"19.5\"\nkey shift+tab\ntype \"31\"\nkey Enter\nbutton 1\n") +
                  kEndeSave);
  ASSERT_EQ(r.code, 1) << r.err << r.trace;
  const Read_Back after(inp());
  EXPECT_EQ(after->Geometrie.d16, 12.0);
  EXPECT_EQ(after->Geometrie.d3, 330.0);
  EXPECT_EQ(after->Bodenschichten[0].Gamma, 19.5);
  EXPECT_EQ(after->Bodenschichten[0].Phi, 31.0);
}

// A hint in the status strip belongs to the edit that caused it: the next
// edit takes it away (the friction angle cut to 55 degrees, then typed
// again within its range), and so does the next command (a wall height
// below its least 10 cm refused, then the output options opened and
// cancelled). The soil sheet's OK
// says that the lowest layer (of the example: its level 1000 cm) now
// reaches down to 9999 cm, 8999 cm thicker.
TEST_F(StelvoProgram, AHintGoesWithTheNextEditOrCommand) {
  copy_example();
  auto png = [&](const char* name) {
    const std::string path = shot(std::string("hinweis_") + name + ".png");
    std::remove(path.c_str());
    return path;
  };
  const std::string cut = png("gekuerzt"), edited = png("neue_eingabe"), refused = png("abgelehnt"),
                    command = png("befehl"), grown = png("unterste_schicht");
  Outcome r = run("button 2\nsheet \"Beschreibung der Bodenparameter\"\nclick 341 264\ntype \"90\"\nkey Enter\n"
                  "status \"Der Reibungswinkel: 90.00 wurde auf 55.00 gesetzt\"\nscreenshot " + cut +
                  "\nclick 341 264\ntype \"32.5\"\nkey Enter\nscreenshot " + edited +
                  "\nbutton 1\nstatus \"Die unterste Bodenschicht reicht bis 9999 cm: ihre Dicke wurde von 1000 auf "
                  "9999 cm gesetzt\"\nscreenshot " + grown +
                  "\nclick 120 328\ntype \"-300\"\nkey Enter\n"
                  "status \"d3 (Wandhöhe) darf den Wert 10.0 nicht unterschreiten, der Wert 300.0 bleibt\"\n"
                  "screenshot " + refused + "\nbutton 1\nclick 292 545\nbutton 9\nscreenshot " + command + "\n" +
                  kEndeNoSave);
  ASSERT_EQ(r.code, 0) << r.err << r.trace;
  EXPECT_TRUE(status_strip_shown(cut));
  EXPECT_FALSE(status_strip_shown(edited));
  EXPECT_TRUE(status_strip_shown(grown));
  EXPECT_TRUE(status_strip_shown(refused));
  EXPECT_FALSE(status_strip_shown(command));
}

// A file whose stem height the reader raised to its least 10 cm: the wall is
// 50 + 10 + 10 = 70 cm high, and the excavation depth of 360 cm is cut to it
// by the reader, whose box names the depth computed with.
TEST_F(StelvoProgram, AReadHeightCutsTheExcavationDepthAtOnce) {
  std::string text = example_;
  const size_t at = text.find("50.000000 10.000000 300.000000 ");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 31, "50.000000 10.000000 5.000000 ");
  write_text(inp(), text);
  const std::string png = shot("hauptbild_aushub_gekuerzt.png");
  Outcome r = run("answer ok \"Zeile 6: d3 (Wandhöhe) = 5 -> 10\\nZeile 6: d17 (Aushubtiefe) = 360 -> 70\"\n"
                  "screenshot " + png + "\n" + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
}

// Dimensions within their ranges that together draw no wall (a 70 cm wall
// on a 40 m base): a calculation stops with the fields named, and a save
// asks first; answered no, the picture stays, and leaving without saving
// keeps the file.
TEST_F(StelvoProgram, ImpossibleProportionsStopTheCalculationAndAskBeforeSaving) {
  copy_example();
  std::string script = "click 120 328\nedit 10\nclick 240 554\nedit 2000\nclick 414 557\nedit 2000\n";
  for (const char* button : {"7", "10", "11", "15"})
    script += std::string("button ") + button +
              "\nanswer ok \"d7 = 2000.0 cm (vorderer Sporn) ist länger als die dreifache Wandhöhe d1 + d2 + d3 = "
              "70.0 cm\"\n";
  script += "button 10\nscreenshot " + shot("wandform.png") +
            "\nanswer ok \"d11 = 2000.0 cm (hinterer Sporn) ist länger als die dreifache Wandhöhe\"\n";
  script += "button 99\nsheet \"BEARBEITUNG BEENDEN\"\nbutton 1\nanswer no \"Trotzdem speichern?\"\n";
  script += kEndeNoSave;
  Outcome r = run(script);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  EXPECT_EQ(zktest::read_file(inp()), example_);
  EXPECT_EQ(_access((base_ + "_00.OLI").c_str(), 0), -1);  // no list was written
}

// A project file whose write bits were taken away is replaced at "Ende"
// only when the user says so: answered no, the file keeps its bytes and the
// picture stays; answered yes, the save replaces it and it stays protected.
TEST_F(StelvoProgram, AWriteProtectedProjectFileIsReplacedOnlyAfterAsking) {
  copy_example();
  ASSERT_EQ(::chmod(inp().c_str(), 0444), 0);
  const std::string edit = "click 120 470\nedit 55\n";
  Outcome r = run(edit + kEndeSave + "answer no \"ist schreibgeschützt.\"\n" + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  EXPECT_EQ(zktest::read_file(inp()), example_);
  r = run(edit + kEndeSave + "answer yes \"ist schreibgeschützt.\"\n");
  EXPECT_EQ(r.code, 1) << r.err << r.trace;
  EXPECT_NE(zktest::read_file(inp()), example_);
  struct stat st {};
  ASSERT_EQ(::stat(inp().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  ::chmod(inp().c_str(), 0644);
}

// The help of the main bar reaches the index of every topic.
TEST_F(StelvoProgram, TheHelpReachesItsIndex) {
  copy_example();
  const std::string png = shot("hilfe_inhalt.png");
  Outcome r = run("button 12\nscreenshot " + shot("hilfe.png") + "\nbutton 30001\nscreenshot " + png + "\n" +
                  std::string(kEndeNoSave));
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  EXPECT_NE(r.trace.find("help Allgemeines\n"), std::string::npos) << r.trace;
  EXPECT_NE(r.trace.find("help (index)\n"), std::string::npos) << r.trace;
  EXPECT_GT(zktest::dark_pixels(png), 0u);
}

// A damaged template gives no new project: after "Lesefehler !!!" the run
// names the template and ends with 2, and no project file stays beside the
// project (empty, or cut after its first lines).
TEST_F(StelvoProgram, ADamagedTemplateLeavesNoNewProject) {
  const std::string program = dir_ + "/programm";
  ::mkdir(program.c_str(), 0755);
  for (const auto& e : std::filesystem::directory_iterator(kSource + "/data/program"))
    if (e.path().filename() != "TRVO_001.INP")
      std::filesystem::create_symlink(e.path(), program + "/" + e.path().filename().string());
  env_["QMU_CUROB_PROGRAMPATH"] = program;
  env_["DATA"] = program;
  const std::string vorlage = zktest::read_file(kSource + "/data/program/TRVO_001.INP");
  size_t zeile84 = 0;
  for (int i = 0; i < 84; ++i) zeile84 = vorlage.find('\n', zeile84) + 1;
  const struct {
    const char* what;
    std::string text;
  } cases[] = {{"empty", ""}, {"cut after 84 lines", vorlage.substr(0, zeile84)}};
  for (const auto& c : cases) {
    write_text(program + "/TRVO_001.INP", c.text);
    std::remove(inp().c_str());
    const Outcome r = run("answer ok \"Lesefehler !!!\"\nanswer ok \"ist fehlerhaft; das Projekt wurde nicht angelegt.\"\n");
    EXPECT_EQ(r.code, 2) << c.what << r.err << r.trace;
    EXPECT_NE(r.trace.find("TRVO_001.INP"), std::string::npos) << c.what << r.trace;
    EXPECT_NE(_access(inp().c_str(), 0), 0) << c.what;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      EXPECT_EQ(e.path().filename().string().rfind("WAND1_00.INP", 0), std::string::npos) << c.what << e.path();
  }
}

// Opening a project and saving it unchanged writes the bytes that were read:
// the example wall, and a new project, which start-up makes from the template.
TEST_F(StelvoProgram, AnUnchangedProjectIsSavedAsItWasRead) {
  const std::string vorlage = zktest::read_file(kSource + "/data/program/TRVO_001.INP");
  ASSERT_FALSE(vorlage.empty());
  const struct {
    const char* what;
    const std::string* read;
  } cases[] = {{"the example", &example_}, {"a new project", &vorlage}};
  for (const auto& c : cases) {
    std::remove(inp().c_str());
    if (c.read == &example_) copy_example();
    Outcome r = run(kEndeSave);
    ASSERT_EQ(r.code, 1) << c.what << r.err << r.trace;
    EXPECT_TRUE(zktest::read_file(inp()) == *c.read) << c.what;
  }
}

TEST_F(StelvoProgram, LeavingWithoutSavingCancelsAndChangesNothing) {
  copy_example();
  std::string script;
  script += "button 6\nsheet \"BEMESSUNGSOPTIONEN\"\nbutton 10004\nclick 58 170\nbutton 9\n";  // cancelled
  script += "button 5\nsheet \"Belastung\"\nbutton 2\n";           // the loads sheet cancelled
  script += "click 335 195\nsheet \"Belastung\"\nbutton 2\n";      // a load in the picture
  script += "click 470 226\nsheet \"Beschreibung der Bermen\"\nbutton 2\n";          // the tabs
  script += "click 430 331\nsheet \"Beschreibung der Bodenparameter\"\nbutton 2\n";
  script += "button 1\nclick 292 545\nbutton 9\n";                  // output options cancelled
  script += "button 99\nbutton 3\n";                               // "Ende" cancelled
  script += "close\nanswer no \"Aktuelle Bearbeitung abbrechen?\"\n";  // the close query refused
  script += "click 120 470\nedit 55\n";
  script += kEndeNoSave;
  // Temporaries of this project go at the end, those of another stay.
  const std::string own = base_ + "~00.tmp", other = dir_ + "/WAND12_00.tmp", viewer = base_ + "SYST.qtv";
  for (const auto& f : {own, other, viewer}) write_text(f, "x");
  Outcome r = run(script);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  EXPECT_EQ(zktest::read_file(inp()), example_);
  EXPECT_NE(_access(own.c_str(), 0), 0);
  EXPECT_NE(_access(viewer.c_str(), 0), 0);
  EXPECT_EQ(_access(other.c_str(), 0), 0);
  // The close query agreed: 0, file untouched.
  r = run("click 120 470\nedit 55\nclose\nanswer yes \"Aktuelle Bearbeitung abbrechen?\"\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(zktest::read_file(inp()), example_);
}

// What a killed run left beside the project (saves interrupted before their
// rename) goes when the next run starts; another project's stays.
TEST_F(StelvoProgram, TheStartRemovesWhatAKilledRunLeft) {
  copy_example();
  const std::string own[] = {base_ + "_00.INP.ABC123.new", base_ + "nw_gleiten.oli.Q1W2E3.new",
                             base_ + ".EIN.ZZZZZZ.new"};
  const std::string other = dir_ + "/WAND2_00.INP.ABC123.new";
  for (const auto& f : own) write_text(f, "halb");
  write_text(other, "halb");
  const Outcome r = run(kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  for (const auto& f : own) EXPECT_NE(_access(f.c_str(), 0), 0) << f;
  EXPECT_EQ(_access(other.c_str(), 0), 0);
}

// "Berechnung äußere Standsicherheit" on the example wall: the list is
// written and shown, and the input stays as it was.
TEST_F(StelvoProgram, ExternalStabilityWritesAndShowsItsList) {
  copy_example();
  const std::string png = shot("aeussere_standsicherheit.png");
  std::remove(png.c_str());
  Outcome r = run("button 10\nscreenshot " + png + "\nkey Esc\n" + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  const std::string list = zktest::read_file(base_ + "_ash.oli");
  EXPECT_NE(list.find("Äußere Standsicherheit"), std::string::npos);
  EXPECT_NE(list.find("Zusammenfassung für äußere Standsicherheit"), std::string::npos);
  EXPECT_EQ(zktest::read_file(inp()), example_);
  EXPECT_GT(zktest::dark_pixels(png), 1000u);
}

// A new project (made from the template) checks what its way of checking
// selects at its first run, before any options page was opened.
TEST_F(StelvoProgram, ExternalStabilityOfANewProjectChecksSomething) {
  Outcome r = run("button 10\nkey Esc\n" + std::string(kEndeNoSave));
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  const std::string list = zktest::read_file(base_ + "_ash.oli");
  EXPECT_EQ(list.find("Es wurde kein Nachweis"), std::string::npos) << list;
  EXPECT_NE(list.find("Nachweis gegen Kippen"), std::string::npos) << list;
}

// The same command runs the checks that the example selects (DIN 1054:2005)
// over the combinations generated for them: LK 1 with the favourable factor
// on the permanent loads, LK 2 with the unfavourable one.
TEST_F(StelvoProgram, ExternalStabilityChecksTheGeneratedCombinations) {
  copy_example();
  Outcome r = run("button 10\nkey Esc\n" + std::string(kEndeNoSave));
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  const std::string list = zktest::read_file(base_ + "_ash.oli");
  EXPECT_EQ(list.find("Es wurde kein Nachweis"), std::string::npos);
  const char* expected[] = {
      "Nachweis gegen Kippen (GZ1A)", "Begrenzung der klaffenden Fuge unter ständiger Last",
      "Begrenzung der klaffenden Fuge unter Gesamtlast", "Ermittlung des aufnehmbaren Sohldruckes",
      "Nachweis der Gleitsicherheit", "Nachweis der Grundbruchsicherheit",
      // Overturning, both combinations (about the heel, which governs): wall
      // 94 and soil 88.09 with 183.32 and 81.54 kNm/m (the dry part of the heel
      // soil at its own centroid), earth pressure 42.28
      // and water 22.47 kNm/m, uplift -33.27 (each side's water from its own
      // level, at 1.740 m from the toe) with 58.56 kNm/m. About the heel
      // the uplift and the water overturn and the earth pressure holds: LK 1
      // takes G,dst = 1.05 on the uplift and the water and 0.95 on the
      // weights and the earth pressure:
      //   m_dst = 1.05 x (58.56 + 22.46) = 85.07,
      //   m_stb = 0.95 x (183.32 + 81.54 + 42.28) = 291.78, mu 0.29,
      //   n_0 = 0.95 x (94 + 88.09) - 1.05 x 33.27 = 138.06;
      // LK 2 takes 1.05 throughout: 85.07 / 322.50 = 0.26, n_0 = 1.05 x (182.09
      // - 33.27) = 156.27 (of the unrounded sums). The
      // example lists the safeties of all combinations: only the governing
      // value is marked.
      "   1   138.06    85.07   291.78 \316b 0.29\316r", "   2   156.27    85.07   322.50  0.26",
      // Sliding, governing LK 2: V = 148.83 kN/m, R_t,k = 148.83 tan 20 deg = 54.17,
      // R_t,d = 54.17 / 1.10 = 49.24, h_d = 1.35 x (-12.10) = -16.33, 16.33 / 49.24 = 0.33.
      "   2   148.83    54.17  1.10  1.40    49.24    0.00  -16.33 \316b 0.33", "Gleitwiderstand ausreichend",
      // Bearing capacity, governing LK 2: b' = 3.50 - 2 x 34.33 / 148.83 =
      // 3.039, i_b = (1 - 12.10 / 148.83)^3 = 0.7754, R_n,k = 3.039^2 x 9 x
      // 10.05 x 0.7754 = 647.4, N_d = 1.35 x 148.83 = 200.92,
      // R_n,d = 647.42 / 1.40 = 462.44, 200.92 / 462.44 = 0.43.
      "   2    647.42  1.40    462.44    200.92 \316u 0.43", "Grundbruchwiderstand ausreichend"};
  for (const char* text : expected) EXPECT_NE(list.find(text), std::string::npos) << text;
}

// "Systemvorschau" writes the system listing of the project and shows it in
// the list viewer; closing the viewer returns to the main screen.
TEST_F(StelvoProgram, SystemPreviewShowsTheSystemListing) {
  copy_example();
  Outcome r = run(std::string("button 7\nkey Esc\n") + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  const std::string list = base_ + "_sys.oli";
  EXPECT_NE(r.trace.find("oli-view " + list), std::string::npos) << r.trace;
  EXPECT_NE(r.trace.find("oli-view-close " + list), std::string::npos) << r.trace;
  const std::string text = zktest::read_file(list);
  EXPECT_NE(text.find("Systemplot Ma\341stab 1:40"), std::string::npos);  // CP850 sharp s
  EXPECT_NE(text.find("Beschreibung der Einwirkungsstruktur"), std::string::npos);
  EXPECT_EQ(zktest::read_file(inp()), example_);
}

// The main bar as a new user reads it: each button shows a picture of its
// own, and the tooltip under the mouse names what the button opens (id 2 the
// soil-layer dialog, id 1 the output options).
TEST_F(StelvoProgram, EveryBarButtonHasItsOwnPictureAndTooltip) {
  copy_example();
  const struct {
    int x;
    const char* tooltip;  // as the trace writes it: UTF-8, line feeds become " | "
  } bar[] = {
      {8, "Bodenschichten eingeben"},
      {53, "Bermen eingeben"},
      {98, "Lastangaben"},
      {143, "Bemessungsoptionen"},
      {188, "Systemvorschau"},
      {233, "Berechnung | \xC3\xA4u\xC3\x9F" "ere Standsicherheit"},  // UTF-8 of the trace
      {278, "Berechnung | innere Standsicherheit"},
      {323, "Ergebnisvisualisierung | innere Standsicherheit"},
      {860 - 228, "Detailnachweispunkte | definieren"},
      {860 - 183, "Ausgabeoptionen"},
      {860 - 138, "Ergebnisse drucken"},
      {860 - 93, "Hilfe"},
      {860 - 48, "Ende"},
  };
  std::string script;
  for (const auto& b : bar) script += "move " + std::to_string(b.x + 20) + " 19\nwait 50\n";
  const std::string png = shot("main_bar.png");
  script += "move 40 600\nwait 50\nscreenshot " + png + "\n" + kEndeNoSave;
  Outcome r = run(script);
  ASSERT_EQ(r.code, 0) << r.err << r.trace;
  std::vector<std::string> tips;
  for (size_t at = r.trace.find("tooltip "); at != std::string::npos; at = r.trace.find("tooltip ", at + 1))
    if (at == 0 || r.trace[at - 1] == '\n') tips.push_back(r.trace.substr(at + 8, r.trace.find('\n', at) - at - 8));
  ASSERT_EQ(tips.size(), std::size(bar)) << r.trace;
  for (size_t k = 0; k < std::size(bar); ++k) EXPECT_EQ(tips[k], bar[k].tooltip) << "button at x = " << bar[k].x;

  // The faces of the 40 x 30 buttons at y = 4, compared pixel by pixel.
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  ASSERT_TRUE(zw::read_png(png, w, h, rgb));
  ASSERT_EQ(w, 860);
  auto face = [&](int x) {
    std::vector<unsigned> f;
    for (int y = 4; y < 34; ++y)
      for (int dx = 0; dx < 40; ++dx) f.push_back(rgb[static_cast<size_t>(y) * w + x + dx]);
    return f;
  };
  for (size_t a = 0; a < std::size(bar); ++a)
    for (size_t b = a + 1; b < std::size(bar); ++b)
      EXPECT_NE(face(bar[a].x), face(bar[b].x)) << bar[a].tooltip << " and " << bar[b].tooltip << " look alike";
}

// The frame-analysis engine and the visualiser of the program directory are
// the stand-in of the run's tests, which logs every start; the print program
// logs what it printed.
class StelvoEngine : public StelvoProgram {
 protected:
  void SetUp() override {
    StelvoProgram::SetUp();
    prog_ = dir_ + "/prog";
    std::filesystem::remove_all(prog_);
    ::mkdir(prog_.c_str(), 0755);
    for (const auto& e : std::filesystem::directory_iterator(kSource + "/data/program")) {
      const std::string n = e.path().filename().string();
      ASSERT_EQ(::symlink(e.path().c_str(), (prog_ + "/" + n).c_str()), 0) << n;
    }
    const std::string fake = std::string(ZK_BINARY_DIR) + "/testbin/frame_test_programm";
    for (const char* n : {"RUN_ROFA", "KESTRAVO"}) ASSERT_EQ(::symlink(fake.c_str(), (prog_ + "/" + n).c_str()), 0);
    env_["QMU_CUROB_PROGRAMPATH"] = prog_;
    env_["FAKE_LOG"] = dir_ + "/engine.log";
    env_["VASKORIN_LOG"] = dir_ + "/vaskorin.log";
    for (const char* log : {"/engine.log", "/vaskorin.log"}) std::remove((dir_ + log).c_str());
    for (const char* list : {"_sys.oli", "_ash.oli", "_ISH.OLI"}) std::remove((base_ + list).c_str());
    copy_example();
    const Read_Back example(inp());
    ASSERT_NE(example->Bemessung_Bauteile & 3, 0);  // the engine has members to design
  }
  // The engine's log line of one start of the program `name`.
  std::string Start(const char* name) const { return "2|" + prog_ + "\\" + name + "|" + base_; }
  std::string Log(const char* name) const { return zktest::read_file(dir_ + "/" + name); }
  bool Da(const char* suffix) const { return _access((base_ + suffix).c_str(), 0) == 0; }

  std::string prog_;
};

size_t Count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// "Berechnung innere Standsicherheit" runs the engine and shows the list;
// the visualiser then starts without a second engine run, as nothing changed.
TEST_F(StelvoEngine, InternalStabilityAndVisualisation) {
  Outcome r = run(std::string("button 15\nkey Esc\nbutton 16\n") + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  const std::string list = base_ + "_ISH.OLI";
  EXPECT_NE(r.trace.find("oli-view " + list), std::string::npos) << r.trace;
  const std::string log = Log("engine.log");
  EXPECT_EQ(Count(log, Start("RUN_ROFA.EXE")), 1u) << log;
  EXPECT_EQ(Count(log, Start("KESTRAVO.EXE")), 1u) << log;
  EXPECT_LT(log.find("RUN_ROFA"), log.find("KESTRAVO"));
  const std::string text = zktest::read_file(list);
  EXPECT_NE(text.find("Innere Standsicherheit"), std::string::npos);
  EXPECT_NE(text.find("#INCLUDE\n%PROJ%BEMS.OLI\n"), std::string::npos);
  EXPECT_EQ(zktest::read_file(inp()), example_);
}

// A failing engine: its message, no list, no visualiser, and every further
// click runs the engine again.
TEST_F(StelvoEngine, AFailingEngineWritesNoListAndRunsAgain) {
  env_["FAKE_STATUS"] = "1";
  const std::string message = "answer ok \"Status 1\"\n";
  Outcome r = run("button 15\n" + message + "button 15\n" + message + "button 16\n" + message + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  const std::string log = Log("engine.log");
  EXPECT_EQ(Count(log, Start("RUN_ROFA.EXE")), 3u) << log;
  EXPECT_EQ(Count(log, "KESTRAVO"), 0u) << log;
  EXPECT_FALSE(Da("_ISH.OLI"));
  EXPECT_EQ(r.trace.find("oli-view"), std::string::npos) << r.trace;
}

// A damaged check-definition file in the private data path: the internal
// stability names it, builds no model, starts no engine and writes no engine
// input and no list, and every further click says it again. Emptied, cut to
// 5 %, filled with junk, the third line (the first type's texts) replaced by
// text.
TEST_F(StelvoEngine, ADamagedCheckDefinitionFileIsNamedAndNothingIsComputedFromIt) {
  const std::string definitions = zktest::read_file(kSource + "/data/user/NACH0081.DEF");
  const size_t third = definitions.find('\n', definitions.find('\n') + 1) + 1;
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut to 5 %", definitions.substr(0, definitions.size() / 20)},
      {"junk", std::string(4000, 'x')},
      {"third line text", definitions.substr(0, third) + "Text" + definitions.substr(definitions.find('\n', third))},
  };
  const std::string user = dir_ + "/user";
  env_["QMU_CUROB_PRIVAT_DATAPATH"] = user;
  // Named once per click, then the model that could not be built.
  const std::string named = "answer ok \"Nachweisdefinitionen ist fehlerhaft\"\nanswer ok \"Nachweismodell\"\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(user);
    std::filesystem::copy(kSource + "/data/user", user);
    write_text(user + "/NACH0081.DEF", c.text);
    std::remove((dir_ + "/engine.log").c_str());
    Outcome r = run("button 15\n" + named + "button 15\n" + named + kEndeNoSave);
    EXPECT_EQ(r.code, 0) << r.err << r.trace;
    EXPECT_NE(r.trace.find(user + "\\NACH0081.DEF"), std::string::npos) << r.trace;
    EXPECT_EQ(Log("engine.log"), "");
    EXPECT_FALSE(Da(".EIN"));
    EXPECT_FALSE(Da("_ISH.OLI"));
    EXPECT_EQ(r.trace.find("oli-view"), std::string::npos) << r.trace;
  }
}

// The real engine (beside the program) with the visualiser's stand-in: the
// visualiser finds the engine's result files beside the project, and "Ende"
// removes them with the session.
TEST_F(StelvoEngine, ResultFilesLiveAsLongAsTheSession) {
  ASSERT_EQ(std::remove((prog_ + "/RUN_ROFA").c_str()), 0);
  Outcome r = run(std::string("button 15\nwait 3000\nkey Esc\nbutton 16\n") + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  const std::string log = Log("engine.log");
  const size_t at = log.find(Start("KESTRAVO.EXE"));
  ASSERT_NE(at, std::string::npos) << log;
  const std::string line = log.substr(at, log.find('\n', at) - at);
  // The system, the load pictures, the design summary, the extremes of
  // the wall's four checks (design, crack width, fatigue with its values,
  // stresses) and the values of the design, crack and stress checks, with
  // the catalogue.
  const char* views[] = {"A1.QTV",       "BEMS.QTV",     "D410511.QTV",  "D420511.QTV",  "D440511.QTV", "L2.QTV",
                         "SYST.QTV",     "XD410507.QTV", "XD420507.QTV", "XD430515.QTV", "XD440507.QTV"};
  std::string listed;
  for (const char* view : views) listed += std::string(view) + ",";
  EXPECT_NE(line.find(" erg=1 qtv=" + listed), std::string::npos) << line;
  for (const char* view : views) EXPECT_FALSE(Da(view)) << view;
}

// "berechnen aus Setzung" with every layer at E_s = 30 MN/m2: the internal
// stability takes the modulus of the settlement check (8.26 MN/m3, worked by
// hand in bettungsmodul_test.cpp) in place of the given 7.5, and its list
// says so.
TEST_F(StelvoEngine, InternalStabilityTakesTheModulusFromTheSettlement) {
  {
    Read_Back example(inp());
    WSM_Projekt& p = example.p;
    ASSERT_EQ(p.Bettungsmodul, 7500.0);
    p.Berechnungsschalter |= 2;
    for (int i = 0; i < p.Anzahl_Bodenschichten; ++i) p.Bodenschichten[i].Es = 30000.0;
    FILE* f = std::fopen(inp().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Projekt_INP(f, &p), 0);
    std::fclose(f);
  }
  Outcome r = run(std::string("button 15\nkey Esc\n") + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  const std::string list = zktest::read_file(base_ + "_ISH.OLI");
  EXPECT_NE(list.find("Bettungsmodul der Sohle: 8.3 MN/m"), std::string::npos) << list;
}

// "Ergebnisse drucken" writes the three lists without showing any and then
// starts the print program with the base path, which prints them. The
// engine here is a stand-in that leaves no result files, so TABRINO writes
// no print lists: the main screen says so, and where the report went.
TEST_F(StelvoEngine, PrintingWritesEveryListAndStartsThePrintProgram) {
  Outcome r = run(std::string("button 11\nanswer ok \"Die Drucklisten sind nicht erzeugt worden:\"\n") + kEndeNoSave);
  EXPECT_NE(r.trace.find(base_ + "_Bericht.pdf"), std::string::npos) << r.trace;
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  EXPECT_EQ(r.trace.find("oli-view"), std::string::npos) << r.trace;
  EXPECT_EQ(Count(Log("engine.log"), Start("RUN_ROFA.EXE")), 1u);
  EXPECT_EQ(Log("vaskorin.log"),
            base_ + "\n" + base_ + "_sys.oli\n" + base_ + "_ash.oli\n" + base_ + "_ISH.OLI\n");
  // The headings are numbered on from list to list.
  EXPECT_NE(zktest::read_file(base_ + "_ISH.OLI").find("Innere Standsicherheit"), std::string::npos);
  EXPECT_EQ(zktest::read_file(inp()), example_);

  // A failing engine stops before the internal list and the print program.
  std::remove((dir_ + "/vaskorin.log").c_str());
  std::remove((base_ + "_ISH.OLI").c_str());
  env_["FAKE_STATUS"] = "1";
  r = run(std::string("button 11\nanswer ok \"Status 1\"\n") + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  EXPECT_FALSE(Da("_ISH.OLI"));
  EXPECT_EQ(_access((dir_ + "/vaskorin.log").c_str(), 0), -1);
}

// An EXEC folder of the programs beside the tests but the print program,
// which a case writes itself; "" when it cannot be made.
std::string Exec_Without_Print_Program(const std::string& dir) {
  const std::string exec = dir + "/exec";
  std::filesystem::remove_all(exec);
  if (::mkdir(exec.c_str(), 0755) != 0) return "";
  for (const auto& e : std::filesystem::directory_iterator(kBin)) {
    const std::string n = e.path().filename().string();
    if (n == "Vaskorin" || n == "VASKORIN") continue;
    if (::symlink(e.path().c_str(), (exec + "/" + n).c_str()) != 0) return "";
  }
  return exec;
}

// A print program that fails or is killed leaves no report, and the main
// screen says so; the report of the run before is gone at once, so that no
// report of another wall is ever taken for this run's.
TEST_F(StelvoEngine, AFailedOrKilledPrintProgramLeavesNoReportAndIsSaid) {
  const std::string exec = Exec_Without_Print_Program(dir_);
  ASSERT_FALSE(exec.empty());
  env_["EXEC"] = exec;
  const struct {
    const char* what;
    const char* script;  // of the print program
    const char* said;
  } cases[] = {
      {"ends with 2", "exit 2", "Das Druckprogramm VASKORIN endete mit dem Fehler 2."},
      {"killed", "kill -9 $$", "Das Druckprogramm VASKORIN wurde abgebrochen."},
  };
  for (const auto& c : cases) {
    write_text(base_ + "_Bericht.pdf", "Bericht der Wand davor\n");
    write_text(exec + "/VASKORIN", std::string("#!/bin/sh\n") + c.script + "\n");
    ASSERT_EQ(::chmod((exec + "/VASKORIN").c_str(), 0755), 0);
    const Outcome r = run({base_}, std::string("button 11\nanswer ok \"") + c.said + "\"\n" + kEndeNoSave);
    EXPECT_EQ(r.code, 0) << c.what << "\n" << r.err << r.trace;
    EXPECT_NE(r.trace.find("Der Bericht ist nicht geschrieben worden."), std::string::npos) << c.what << "\n" << r.trace;
    EXPECT_EQ(r.trace.find("Der Bericht wurde gedruckt"), std::string::npos) << c.what;
    EXPECT_EQ(r.trace.find("kann nicht gestartet"), std::string::npos) << c.what;
    EXPECT_FALSE(Da("_Bericht.pdf")) << c.what;
  }
}

// A report printed without the print lists (the print program ends with 4:
// TABRINO failed, was refused or made none) is not announced as a complete
// print: the box says the print lists are missing and sends the reader to
// the report's title page, which names the reason (a refused run's log
// would be an older run's).
TEST_F(StelvoEngine, AReportWithoutThePrintListsIsSaid) {
  const std::string exec = Exec_Without_Print_Program(dir_);
  ASSERT_FALSE(exec.empty());
  env_["EXEC"] = exec;
  write_text(exec + "/VASKORIN", "#!/bin/sh\necho Bericht > \"$1_Bericht.pdf\"\nexit 4\n");
  ASSERT_EQ(::chmod((exec + "/VASKORIN").c_str(), 0755), 0);
  const Outcome r =
      run({base_}, std::string("button 11\nanswer ok \"Die Drucklisten sind nicht erzeugt worden:\"\n") + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  EXPECT_NE(r.trace.find("den Grund nennt die Titelseite des Berichts."), std::string::npos) << r.trace;
  EXPECT_EQ(r.trace.find(".EQT"), std::string::npos) << r.trace;
  EXPECT_NE(r.trace.find(base_ + "_Bericht.pdf"), std::string::npos) << r.trace;
  EXPECT_EQ(r.trace.find("Der Bericht wurde gedruckt"), std::string::npos) << r.trace;
}

// The program's annex file damaged: the report is printed on the Eurocodes'
// recommended factors, and the box of the print run says so beside the
// report's name (the lists say it in their head).
TEST_F(StelvoEngine, AReportOnAnAnnexThatCannotBeReadSaysSoInItsBox) {
  const std::string exec = Exec_Without_Print_Program(dir_);
  ASSERT_FALSE(exec.empty());
  env_["EXEC"] = exec;
  write_text(exec + "/VASKORIN", "#!/bin/sh\necho Bericht > \"$1_Bericht.pdf\"\nexit 0\n");
  ASSERT_EQ(::chmod((exec + "/VASKORIN").c_str(), 0755), 0);
  const std::string data = dir_ + "/data";
  std::filesystem::remove_all(data);
  ASSERT_TRUE(std::filesystem::create_directories(data + "/NAD"));
  for (const auto& e : std::filesystem::directory_iterator(kSource + "/data/program"))
    if (e.path().filename() != "NAD")
      ASSERT_EQ(::symlink(e.path().c_str(), (data + "/" + e.path().filename().string()).c_str()), 0);
  for (const auto& e : std::filesystem::directory_iterator(kSource + "/data/program/NAD"))
    std::filesystem::copy_file(e.path(), data + "/NAD/" + e.path().filename().string());
  const std::string annex = zktest::read_file(kSource + "/data/program/NAD/Deutschland.NAD");
  const size_t cut = annex.find("#EC2");
  ASSERT_NE(cut, std::string::npos);
  write_text(data + "/NAD/Deutschland.NAD", annex.substr(0, cut + 12));
  env_["DATA"] = data;
  const Outcome r = run({base_}, std::string("button 11\nanswer ok \"Der Bericht wurde gedruckt in\"\n") + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  EXPECT_NE(r.trace.find("Die Datei des nationalen Anhangs \"Deutschland\" war nicht lesbar:"), std::string::npos)
      << r.trace;
  EXPECT_NE(r.trace.find("es gelten die Empfehlungen der Eurocodes."), std::string::npos) << r.trace;
}

// The design options from the main screen: "direkte Bemessung" on the page
// of the external stability fixes every check but the simplified one.
TEST_F(StelvoProgram, DesignOptionsFromTheMainScreenAreSaved) {
  copy_example();
  const Read_Back before(inp());
  ASSERT_NE(before->Nachweisfuehrung, 1);
  const std::string script = "button 6\nsheet \"BEMESSUNGSOPTIONEN\"\nbutton 10004\nclick 497 106\nscreenshot " +
                             shot("bemessungsoptionen.png") + "\nbutton 8\n" + kEndeSave;
  Outcome r = run(script);
  ASSERT_EQ(r.code, 1) << r.err << r.trace;
  const Read_Back after(inp());
  EXPECT_EQ(after->Nachweisfuehrung, 1);
  EXPECT_EQ(after->Nachweis_Schalter, 0xBF);
  EXPECT_EQ(after->Geometrie.d1, before->Geometrie.d1);
}

TEST_F(StelvoProgram, AFailingSaveKeepsTheOldFileAndThePicture) {
  copy_example();
  // The file-size limit stands in for a full disk: the save fails, the
  // picture stays, and leaving without saving ends with 0.
  std::string script = std::string("click 120 470\nedit 55\n") + kEndeSave +
                       "answer ok \"Schreibfehler !!!\"\nanswer ok \"Schreibfehler !!!\"\n" +
                       "sheet 1\n" + kEndeNoSave;
  Outcome r = run({base_}, script, 1024);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(zktest::read_file(inp()), example_);
}

TEST_F(StelvoProgram, AFileWithAReadErrorIsKeptAsBackupAtTheFirstSave) {
  const std::string cut = example_.substr(0, example_.size() / 3);
  write_text(inp(), cut);
  Outcome r = run(std::string("answer ok \"Lesefehler !!!\"\n") + kEndeSave);
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_EQ(zktest::read_file(inp() + ".bak"), cut);
  Read_Back saved(inp());  // the saved file reads without error

  // A file of a newer program version: refused, untouched, 2.
  std::string newer = example_;
  newer.replace(0, newer.find('\n'), "13");
  write_text(inp(), newer);
  r = run("answer ok\n");
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_EQ(zktest::read_file(inp()), newer);
}

// Sends the signal once the main sheet is defined (the handling is installed before it).
void interrupt_when_waiting(pid_t pid, const std::string& trace, int signal = SIGINT) {
  for (int i = 0; i < 200; ++i) {
    if (zktest::read_file(trace).find("ps define") != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(pid, signal);
}

TEST_F(StelvoProgram, SigintShowsTheSignalDialog) {
  copy_example();
  const std::string trace = dir_ + "/trace.txt";
  // Esc ends the program with 2, once the save question is answered.
  Outcome r = run({base_}, "wait 3000\nsheet \"SIGNAL EMPFANGEN\"\nscreenshot " + shot("signal.png") + "\nkey Esc\n" +
                               kAbortNoSave,
                  0, [&](pid_t pid) { interrupt_when_waiting(pid, trace); });
  EXPECT_EQ(r.code, 2) << r.err << r.trace;
  EXPECT_EQ(r.trace.find("overlap"), std::string::npos) << r.trace;
  // Any other key goes on, and so does the save question's cancel.
  for (const char* answer : {"key 'x'\n", "key Esc\nsheet \"BEARBEITUNG BEENDEN\"\nbutton 3\n"}) {
    r = run({base_}, std::string("wait 3000\nsheet \"SIGNAL EMPFANGEN\"\n") + answer + kEndeNoSave, 0,
            [&](pid_t pid) { interrupt_when_waiting(pid, trace); });
    EXPECT_EQ(r.code, 0) << answer << r.err << r.trace;
  }
}

// SIGTERM (what a logout sends) and a hang-up have nobody to answer the
// signal dialog: STELVO ends at once with 2, as the dialog's abort does,
// removing the session's files (check markers, plot templates, the engine's
// second input), and keeps the input as the abort's save question stands
// at first: d3 typed as 320 cm where the file says 300 is saved. A wall
// that is none (d3 10, d11 2000 cm: the heel longer than three times the
// wall height 50 + 10 + 10 = 70 cm) and a write-protected file are not
// saved, as the questions behind the save would answer no unseen, nor is a
// file on a full disk (the file-size limit); what their boxes say goes to
// standard error. Input not kept is said there too, the file stays as it
// was, and the end code is 3, so that whoever sent the signal can tell.
TEST_F(StelvoProgram, ARequestToEndEndsAtOnceAndKeepsTheInputAsTheAbortDoes) {
  const char* const reste[] = {"NW451.tmp", "NW452.tmp", "L000.PSL", "S000.PSL", "BRESKA.EIN"};
  const char* const nicht_gesichert = "Die Eingabe wurde nicht gespeichert";
  struct Case {
    const char* signal;
    const char* edit;
    bool protect;
    long file_limit;
    double saved_d3;     // 0: the file unchanged
    const char* said;    // on standard error
  };
  const Case cases[] = {
      {"TERM", "click 120 328\nedit 320\n", false, 0, 320.0, ""},
      {"HUP", "click 120 328\nedit 320\n", false, 0, 320.0, ""},
      {"TERM", "click 120 328\nedit 10\nclick 414 557\nedit 2000\n", false, 0, 0.0, "Trotzdem speichern?"},
      {"TERM", "click 120 328\nedit 320\n", true, 0, 0.0, "ist schreibgeschützt."},
      {"TERM", "click 120 328\nedit 320\n", false, 1024, 0.0, "Schreibfehler !!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " signal " + c.signal + " limit " + std::to_string(c.file_limit));
    copy_example();
    if (c.protect) {
      ASSERT_EQ(::chmod(inp().c_str(), 0444), 0);
    }
    for (const char* rest : reste) write_text(base_ + rest, "");
    Outcome r = run({base_}, std::string(c.edit) + "signal " + c.signal + "\nwait 5000\n", c.file_limit);
    ::chmod(inp().c_str(), 0644);
    const bool saved = c.saved_d3 != 0.0;
    EXPECT_EQ(r.code, saved ? 2 : 3) << r.err << r.trace;
    EXPECT_EQ(r.trace.find("SIGNAL EMPFANGEN"), std::string::npos) << r.trace;
    for (const char* rest : reste) EXPECT_NE(_access((base_ + rest).c_str(), 0), 0) << rest;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(nicht_gesichert) == std::string::npos, saved) << r.err;
    if (!saved) {
      EXPECT_EQ(zktest::read_file(inp()), example_);
    } else {
      const Read_Back saved(inp());
      EXPECT_EQ(saved->Geometrie.d3, c.saved_d3);
    }
  }
}

// A signal while STELVO waits for the engine is answered during the run,
// not when the engine ends: the engine here sleeps for a minute, the
// dialog comes within seconds, its Esc ends STELVO with 2 after the save
// question (here: saved, so that the stem height typed before the run,
// 320 cm where the file says 300, is not lost, with the whole wall's
// geometry as "Ende" saves it), and the engine has been
// stopped and collected by then (a zombie left behind would still accept
// signal 0).
TEST_F(StelvoProgram, ASignalDuringTheEngineRunIsAnsweredAtOnceAndStopsTheEngine) {
  copy_example();
  const std::string exec = dir_ + "/exec", pid_file = dir_ + "/engine.pid", trace = dir_ + "/trace.txt";
  ::mkdir(exec.c_str(), 0755);
  write_text(exec + "/RUN_ROFA", "#!/bin/sh\necho $$ > " + pid_file + "\nexec sleep 60\n");
  ASSERT_EQ(::chmod((exec + "/RUN_ROFA").c_str(), 0755), 0);
  std::remove(pid_file.c_str());
  env_["EXEC"] = exec;
  pid_t engine = 0;
  double seconds = -1;  // from the signal to the dialog
  const Outcome r = run({base_}, "click 120 328\nedit 320\nbutton 15\nwait 2000\nsheet \"SIGNAL EMPFANGEN\"\nkey Esc\n"
                                 "sheet \"BEARBEITUNG BEENDEN\"\nbutton 1\n", 0, [&](pid_t pid) {
    for (int i = 0; i < 600 && engine <= 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      engine = std::atoi(zktest::read_file(pid_file).c_str());
    }
    const auto sent = std::chrono::steady_clock::now();
    ::kill(pid, SIGINT);
    for (int i = 0; i < 500; ++i) {
      if (zktest::read_file(trace).find("ps define SIGNAL EMPFANGEN") != std::string::npos) {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  ASSERT_GT(engine, 0) << "the engine never started\n" << r.err << r.trace;
  EXPECT_EQ(r.code, 2) << r.err << r.trace;
  {
    const Read_Back saved(inp());
    EXPECT_EQ(saved->Geometrie.d3, 320.0);
    // The foot depth of the whole wall, d1 + d2 + d3 = 50 + 10 + 320 cm =
    // 3.8 m, not the stem's that the run holds meanwhile.
    EXPECT_DOUBLE_EQ(saved->Erddruck_Einstellungen.z_fuss, 3.8);
  }
  EXPECT_GE(seconds, 0.0) << "no signal dialog within 10 s";
  EXPECT_LT(seconds, 2.0) << "the dialog waited for the engine";
  const bool gone = ::kill(engine, 0) == -1 && errno == ESRCH;
  EXPECT_TRUE(gone) << "engine " << engine << " still there";
  if (!gone) ::kill(engine, SIGKILL);
}

TEST_F(StelvoProgram, RunsThroughTheLauncherOnTheExample) {
  copy_example();
  const std::string script_path = dir_ + "/qmu_script.txt";
  write_text(script_path, std::string(kEndeNoSave));
  const std::string cmd = "ZK_WINDOW=headless ZK_WINDOW_SCRIPT=" + script_path + " " + kBin + "/qmu --root " +
                          kSource + "/data --temp " + dir_ + " --dram " + dir_ + " stelvo " + base_ + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(zktest::read_file(inp()), example_);
}

// The template is what the program saves of a new project left unchanged:
// the project writer after the main screen derived the earth-pressure
// geometry, whose foot depth is the wall height in m (50 + 10 + 350 cm =
// 4.1 m in line 7), read back and written again, so that a new project
// opened and saved stays as it is.
// A new
// project selects the external checks its way of checking ("für
// Vorbemessung oder einfache Fälle", base pressure from the table method)
// forces: overturning (bit 3), eccentricity and its copy (bits 5 and 4) and
// the base pressure (bit 6), so that its first run checks something.
TEST(StelvoTemplate, TemplateIsTheWritersNewProject) {
  WSM_Projekt p{};
  Init_Projekt(&p);
  p.Stbem_Wand = Create_Stbem_Data();
  p.Stbem_Sohlplatte = Create_Stbem_Data();
  Gleiche_Bauteil_Werkstoffe_An(&p);  // the members design with the project's grade
  p.Grundbruch_Bezugsgroesse = 1;
  ASSERT_EQ(p.Nachweisfuehrung, 0);
  ASSERT_EQ(p.Sohldruck_Quelle, 0);
  EXPECT_EQ(p.Nachweis_Schalter, 8 | 16 | 32 | 64);
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 3; ++c) p.Einwirkungsbeiwerte_2005[r][c] = Standardwerte_Einwirkungen_2005[r][c];
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 3; ++c) p.Widerstandsbeiwerte_2005[r][c] = Standardwerte_Widerstaende_2005[r][c];
  Clear_Detailnachweispunkte();
  Update_Erddruck_Geometrie(&p, &p.Erddruck_Einstellungen, &p.Bodenschichten[0], p.Anzahl_Bermen, p.Bermen, 1);
  EXPECT_DOUBLE_EQ(p.Erddruck_Einstellungen.z_fuss, 4.1);
  const std::string first = zktest::capture([&](FILE* f) { EXPECT_EQ(Write_Projekt_INP(f, &p), 0); });
  Free_Projekt(&p);
  // Read back as start-up reads a new project (the layer name padded to 10
  // characters, the hidden factors set), the writer's text no longer moves.
  p = WSM_Projekt{};
  FILE* in = fmemopen(const_cast<char*>(first.data()), first.size(), "r");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(Read_Projekt_INP(in, &p), 0);
  std::fclose(in);
  Update_Erddruck_Geometrie(&p, &p.Erddruck_Einstellungen, &p.Bodenschichten[0], p.Anzahl_Bermen, p.Bermen, 1);
  const std::string text = zktest::capture([&](FILE* f) { EXPECT_EQ(Write_Projekt_INP(f, &p), 0); });
  const std::string path = kSource + "/data/program/TRVO_001.INP";
  if (std::getenv("ZK_WRITE_TEMPLATE")) write_text(path, text);
  EXPECT_EQ(zktest::visible(zktest::read_file(path)), zktest::visible(text));
  Free_Projekt(&p);
}

}  // namespace

namespace {

// The real engine, which the program directory of the data tree lacks and
// the program finds beside itself: two detail points entered, then
// "Berechnung innere Standsicherheit" on the example wall. The internal
// list includes the engine's three lists, which hold the extremes and the
// design of the check and the two points.
TEST_F(StelvoProgram, InternalStabilityWithTheRealEngine) {
  copy_example();
  {
    // The example's output option "Einzelergebnisse zu den Nachweisen"
    // (output bit 9) lists the engine's results.
    const Read_Back before(inp());
    ASSERT_NE(before->Ausgabe_Ergebnisse & (1 << 9), 0);
  }
  const std::string points =
      "button 18\nsheet \"Detailnachweispunkte\"\n"
      "cell 4 0 0 \"Wand\"\ncell 4 0 1 0.5\ncell 4 0 2 \"standard\"\n"
      "cell 4 1 0 \"Fundament\"\ncell 4 1 1 2.0\ncell 4 1 2 \"maximal\"\nbutton 1\n";
  // The checks the engine does not design (crack width, fatigue, stresses)
  // are said in its design list; the run succeeds without an error file, so
  // no error editor opens and the list viewer follows at once.
  Outcome r = run(points + "button 15\nkey Esc\n" + kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  EXPECT_EQ(r.trace.find("kann nicht gestartet"), std::string::npos) << r.trace;
  EXPECT_NE(r.trace.find("oli-view " + base_ + "_ISH.OLI"), std::string::npos) << r.trace;
  EXPECT_FALSE(std::filesystem::exists(base_ + ".ERF"));
  // The wall's grade C25/30 is what the members design with.
  EXPECT_NE(zktest::read_file(base_ + "BEMS.OLI").find("Beton: fck = 25.0 N/mm"), std::string::npos);
  const std::string list = zktest::read_file(base_ + "_ISH.OLI");
  for (const char* include : {"%PROJ%_ERG.OLI", "%PROJ%BEMS.OLI", "%PROJ%NWLB.OLI"})
    EXPECT_NE(list.find("#INCLUDE\n" + std::string(include) + "\n"), std::string::npos) << include;
  EXPECT_GOLDEN_IN("frame", "beispiel_ERG.OLI", zktest::read_file(base_ + "_ERG.OLI"));
  EXPECT_GOLDEN_IN("frame", "beispiel_BEMS.OLI", zktest::read_file(base_ + "BEMS.OLI"));
  const std::string details = zktest::read_file(base_ + "NWLB.OLI");
  EXPECT_GOLDEN_IN("frame", "beispiel_NWLB.OLI", details);
  // The wall's point lies 0.5 - 0.3 m up the stem (above the stiff piece of
  // 0.3 m), the base slab's 2.0 - 1.00125 - 2 x 0.35 m into the heel (behind
  // the toe of 1.00125 m and the two stiff pieces under the stem).
  EXPECT_NE(details.find("Stab 2, x = 0.200 m"), std::string::npos);
  EXPECT_NE(details.find("Stab 6, x = 0.299 m"), std::string::npos);
}

// The example wall under DIN-Fachbericht 102 (concrete code 2, set in the
// project file) with the real engine: its checks have combinations, the
// engine input holds the wall's loads and combinations as under DIN 1045-1
// (the same wall, permanent loads and earth pressure only: the same member
// loads), the persistent design combines them with gamma_G = 1.35 (DIN-
// Fachbericht 101, Table C.1), and the engine designs every check.
TEST_F(StelvoProgram, TheFachberichtDesignsTheWallWithItsLoads) {
  const auto run_code = [&](char code) {
    std::string text = example_;
    const size_t third = text.find('\n', text.find('\n') + 1) + 1;
    ASSERT_EQ(text[third], '3');  // DIN EN 1992-1-1 in the example
    text[third] = code;
    write_text(inp(), text);
    const Outcome r = run("button 15\nkey Esc\n" + std::string(kEndeNoSave));
    EXPECT_EQ(r.code, 0) << r.err << r.trace;
    EXPECT_NE(r.trace.find("oli-view " + base_ + "_ISH.OLI"), std::string::npos) << r.trace;
  };
  // The engine input from its first load block to its checks: the loads,
  // the members and the combinations.
  const auto loads = [&] {
    const std::string in = zktest::read_file(base_ + ".EIN");
    const size_t from = in.find("/ Stabeinzellasten"), to = in.find("#NACHWEISE");
    EXPECT_NE(from, std::string::npos);
    EXPECT_NE(to, std::string::npos);
    return from == std::string::npos || to == std::string::npos ? std::string() : in.substr(from, to - from);
  };
  run_code('1');
  const std::string din1045_1 = loads();
  run_code('2');
  const std::string fachbericht = loads();
  EXPECT_EQ(fachbericht.find(" 0 / Gleichstreckenlasten"), std::string::npos) << fachbericht;
  EXPECT_EQ(fachbericht, din1045_1);
  const std::string list = zktest::read_file(base_ + "_ISH.OLI");
  const size_t design = list.find("FB 102 Bemessung");
  ASSERT_NE(design, std::string::npos);
  EXPECT_NE(list.find("1.35*(Lf1+Lf2+Lf3)", design), std::string::npos);
  const std::string engine = zktest::read_file(base_ + "BEMS.OLI");
  for (const char* check : {"Nachweis 61 FB 102 Bemessung", "Nachweis 62 FB 102 Rissnachweis"})
    EXPECT_NE(engine.find(check), std::string::npos) << check;
  EXPECT_EQ(engine.find("keine Kombinationen"), std::string::npos);
  EXPECT_EQ(engine.find("der Nachweis nennt kein Verfahren"), std::string::npos);
  // The members are designed with the Fachbericht's own struts and stress
  // limits, which the design list names.
  for (const char* rule : {"cot \xB0 zwischen 0.57 und 1.75", "Druckstrebenneigung nach DIN-Fachbericht 102",
                           "Grenzen nach DIN-Fachbericht 102 (II-4.4.1)"})
    EXPECT_NE(engine.find(rule), std::string::npos) << rule;
}

// The example wall under DIN 1045 (7.88) (concrete code 0) through the
// whole chain: STELVO writes the engine input and the print selection, the
// engine designs the members, and "Ergebnisse drucken" has TABRINO write the
// print list. The engine designs the members under this code as under the
// others, so the print list holds, as theirs do, the design check's
// extremes of the section forces per member group and per bar, under the
// check's own name.
TEST_F(StelvoProgram, UnderDin1045ThePrintListHoldsTheExtremesOfTheSectionForces) {
  std::string text = example_;
  const size_t third = text.find('\n', text.find('\n') + 1) + 1;
  ASSERT_EQ(text[third], '3');  // DIN EN 1992-1-1 in the example
  text[third] = '0';
  write_text(inp(), text);
  env_["QMU_CUROB_APPLICATION_NUMBER"] = "80";
  env_["VASKORIN_LOG"] = dir_ + "/gedruckt.txt";
  const Outcome r = run("button 11\nanswer ok \"Der Bericht wurde gedruckt in\"\n" + std::string(kEndeNoSave));
  ASSERT_EQ(r.code, 0) << r.err << r.trace;
  ASSERT_NE(zktest::read_file(base_ + "BEMS.OLI").find("Nachweis 1 DIN 1045 Bemessung"), std::string::npos);
  const std::string lists = zktest::read_file(base_ + "_DRL.OLI");
  const size_t set = lists.find("#CONTENTS\n RUN_ROFA: Extremwerte: DIN 1045 Bemessung 1: ");
  ASSERT_NE(set, std::string::npos) << lists.substr(0, 3000);
  const std::string section = lists.substr(set, lists.find("#CONTENTS", set + 1) - set);
  for (const char* title : {"\n Extremale Schnittgr\x94\xE1" "en\n", "\n Extremale Schnittgr\x94\xE1" "en je Stab\n"})
    EXPECT_NE(section.find(title), std::string::npos) << title << section.substr(0, 2000);
}

// Where the texts of a list page end, drawn at the print's scale with the
// fonts of the screen and the print; nothing is painted.
class Text_Extent : public oliview::Canvas {
 public:
  double right = 0;
  void bounds(double* x0, double* y0, double* x1, double* y1) const override {
    *x0 = *y0 = -1e6;
    *x1 = *y1 = 1e6;
  }
  void clip(double, double, double, double) override {}  // texts are measured whole
  void unclip() override {}
  void colour(int) override {}
  void line(double, double, double, double, int, int) override {}
  void frame(double, double, double, double) override {}
  void circle(double, double, double) override {}
  void polygon(const std::vector<std::pair<double, double>>&, const oliview::CanvasFill&) override {}
  void rect(double, double, double, double, const oliview::CanvasFill&) override {}
  void font(int number) override { Set_RFont(number); }
  double text_width(const char* text, int length) override { return pxTextWidth(text, length); }
  void text(double x, double, const char* text, int length) override {
    right = std::max(right, x + text_width(text, length));
  }
  void box_text(double, double, double, double, const char*, int) override {}
  void turned_text(double, double, const char*, double, double) override {}
  void turned_box_text(double, double, double, double, const char*, double, double, int) override {}
};

// The heading numbers ("1.2." after the escape 0xCE 0x40) of a list in the
// order they stand, with those of its includes.
std::vector<std::vector<int>> Heading_Numbers(const oliview::Document& doc) {
  std::vector<std::vector<int>> out;
  auto scan = [&](const std::string& line) {
    for (size_t at = line.find("\xCE\x40"); at != std::string::npos; at = line.find("\xCE\x40", at + 2)) {
      std::vector<int> number;
      size_t k = at + 2;
      while (k < line.size() && std::isdigit(static_cast<unsigned char>(line[k]))) {
        number.push_back(std::atoi(line.c_str() + k));
        while (k < line.size() && std::isdigit(static_cast<unsigned char>(line[k]))) ++k;
        if (k < line.size() && line[k] == '.') ++k;
      }
      if (!number.empty()) out.push_back(number);
    }
  };
  for (const oliview::Block& b : doc.blocks) {
    for (const std::string& line : b.lines) scan(line);
    for (const oliview::GrRecord& g : b.graphic.records) scan(g.text);
  }
  return out;
}

// "Ergebnisse drucken" with the file's limit of 1000 area loads: the
// calculations' warnings (each check's generation rules passing their limit,
// the same for every list) come in one box that names each check left out
// once, and then the box that says where the report went (without print
// lists: no check was computed); never a box per
// load or per list.
TEST_F(StelvoProgram, AThousandAreaLoadsShowTheirWarningsInOneBox) {
  {
    WSM_Projekt p{};
    ASSERT_EQ(Load_Projekt_INP(&p, (kSource + "/examples/WAND1").c_str()), 0);
    p.Anzahl_Flaechenlasten = Resize_Flaechenlasten(1000, &p.Flaechenlasten);
    ASSERT_EQ(p.Anzahl_Flaechenlasten, 1000);
    for (int i = 0; i < 1000; ++i) {
      WSM_Flaechenlast& l = p.Flaechenlasten[i];
      Init_Flaechenlast(&l);
      // Within the file's bounds: at most 1000 kN/m2, from up to 100 m away,
      // a trapezoid as the loads sheet gives it.
      l.q = 5.0 + i % 100;
      l.ya = 10.0 * i;
      l.Erddruckform = 1;
    }
    FILE* f = std::fopen(inp().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Write_Projekt_INP(f, &p), 0);
    std::fclose(f);
    Free_Projekt(&p);
  }
  // No check is computed: the report comes without print lists, and the
  // last box says so.
  const Outcome r = run(
      std::string("button 11\nanswer ok \"Meldungen:\"\nanswer ok \"Die Drucklisten sind nicht erzeugt worden:\"\n") +
      kEndeNoSave);
  EXPECT_EQ(r.code, 0) << r.err << r.trace;
  std::vector<std::string> boxes;
  for (size_t a = 0, b; a < r.trace.size(); a = b + 1) {
    b = r.trace.find('\n', a);
    if (b == std::string::npos) b = r.trace.size();
    if (r.trace.compare(a, 8, "message ") == 0) boxes.push_back(r.trace.substr(a, b - a));
  }
  ASSERT_EQ(boxes.size(), 2u) << r.trace;
  EXPECT_NE(boxes[0].find("Meldungen:"), std::string::npos) << boxes[0];
  // Every check the lists say a limit left out is named in the box.
  std::set<std::string> leftOut;
  for (const char* list : {"_ash.oli", "_ISH.OLI"}) {
    const std::string text = rt::to_utf8(rt::CodePage::Cp850, zktest::read_file(base_ + list));
    for (size_t at = text.find(" Lastkollektive entstehen"); at != std::string::npos;
         at = text.find(" Lastkollektive entstehen", at + 1)) {
      const size_t line = text.find_first_not_of(' ', text.rfind('\n', at) + 1);
      leftOut.insert(text.substr(line, text.find(": ", line) - line));
    }
  }
  EXPECT_GE(leftOut.size(), 2u);
  for (const std::string& check : leftOut)
    EXPECT_NE(boxes[0].find(": " + check + " |"), std::string::npos) << check << "\n" << boxes[0];
}

// "Ergebnisse drucken" on the example, which switches every output on, with
// the real engine: the report's lists, read with their includes as the
// print program reads them, number their headings on from list to list (the
// engine's lists add unnumbered ones), no line of any page reaches past the
// right margin (2 cm left margin and 17 cm of text: 19 cm from the paper's
// left edge), and no page ends with a heading.
TEST_F(StelvoProgram, TheExampleReportNumbersOnAndKeepsEveryLineOnThePage) {
  copy_example();
  // As the desktop starts STELVO: application 80, whose print items the
  // print-list generator that the print program starts reads.
  env_["QMU_CUROB_APPLICATION_NUMBER"] = "80";
  Outcome r = run("button 11\nwait 3000\nkey Esc\n" + std::string(kEndeNoSave));
  ASSERT_EQ(r.code, 0) << r.err << r.trace;
  ASSERT_EQ(Init_RFont(), 0);
  std::vector<std::vector<int>> numbers;
  for (const char* suffix : {"_sys.oli", "_ash.oli", "_ISH.OLI"}) {
    const oliview::Document doc = oliview::read_list(base_ + suffix, base_);
    ASSERT_TRUE(doc.readable) << suffix;
    for (const oliview::Block& b : doc.blocks)
      for (const std::string& line : b.lines)
        EXPECT_EQ(line.find("[Eingebundene Datei fehlt"), std::string::npos) << suffix << ": " << line;
    const auto n = Heading_Numbers(doc);
    numbers.insert(numbers.end(), n.begin(), n.end());
    // Each item of each page drawn alone, so that a failure names its line.
    const oliview::Layout lay = oliview::layout(doc);
    for (size_t p = 0; p < lay.pages.size(); ++p)
      for (const oliview::Item& item : lay.pages[p].items) {
        Text_Extent extent;
        oliview::draw_page(extent, doc, oliview::Page{{item}}, 0, 0, oliview::kPrintUnitsPerCm);
        EXPECT_LE(extent.right, (oliview::kLeftCm + oliview::kTextWidthCm) * oliview::kPrintUnitsPerCm + 1)
            << suffix << " page " << p + 1 << ": " << zktest::visible(item.text);
      }
    // No heading (the fonts 4 and 5 outside pictures) ends a page that
    // another one follows.
    for (size_t p = 0; p + 1 < lay.pages.size(); ++p) {
      const auto& items = lay.pages[p].items;
      if (items.empty()) continue;
      const oliview::Item& last = items.back();
      EXPECT_FALSE(last.kind == oliview::ItemKind::Text && !last.fixed && !last.centred && (last.font == 4 || last.font == 5))
          << suffix << " page " << p + 1 << " ends with the heading " << zktest::visible(last.text);
    }
  }
  // The system list begins at 1., the internal stability is chapter 4.
  ASSERT_GT(numbers.size(), 20u);
  EXPECT_EQ(numbers.front(), std::vector<int>{1});
  for (size_t k = 1; k < numbers.size(); ++k) EXPECT_LT(numbers[k - 1], numbers[k]) << k;
  EXPECT_EQ(numbers.back().front(), 4);
}

// Without a screen (an X11 window asked for where no display is) the
// program ends with 2 and says why on standard error, as the visualiser and
// the print-list generator do; the project file stays as it was.
TEST_F(StelvoProgram, NoGraphicsModeEndsTheRunAndSaysWhy) {
  copy_example();
  env_["ZK_WINDOW"] = "x11";
  env_["DISPLAY"] = "";
  const Outcome r = run("");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("Grafikmodus"), std::string::npos) << r.err;
  EXPECT_EQ(zktest::read_file(inp()), example_);
}

}  // namespace
