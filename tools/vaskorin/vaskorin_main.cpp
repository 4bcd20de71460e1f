// Vaskorin: the desktop's print program.
//
// "Ergebnisse drucken" starts it with the project's base path after writing
// the result lists. The frame results live only while the calculation
// program runs, so it first has the print-list generator TABRINO of the
// desktop's EXEC directory write the print lists (started without a shell,
// waited for). It then prints the lists of that project into one report PDF,
// "BASEPATH_Bericht.pdf": a title page naming each list with its first page
// (or, where it would stand, that it is missing or was not written by this
// run, and that TABRINO failed), then the system listing, the external and
// the internal stability and the print lists that TABRINO wrote in this run,
// pages numbered through, one bookmark per list with the lists' own
// bookmarks below.
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "platform/widgets/oli_pdf.h"
#include "tools/common/tool_common.h"

using tool::Env;
using tool::Say;

namespace {

void Help() {
  Say(stdout,
      "Vaskorin BASEPATH  -  print program of the desktop\n"
      "\n"
      "Starts EXEC\\TABRINO BASEPATH and waits; then prints the result lists of\n"
      "the project BASEPATH that exist,\n"
      "  BASEPATH_sys.oli, BASEPATH_ash.oli, BASEPATH_ISH.OLI,\n"
      "and the list files that the application's item file PRV<nnnnn>.DEF of\n"
      "the program directory names, in its order, into one report\n"
      "BASEPATH_Bericht.pdf; of those only the ones TABRINO wrote in this run.\n"
      "A TABRINO that cannot be started or does not report \"STAT 1\" in\n"
      "BASEPATH.RQT is named on the title page, as is every list left out.\n"
      "  VASKORIN_LOG  appends \"BASEPATH\" and one line per printed list\n"
      "Exit code 0 after printing; 4 after printing without the print lists\n"
      "(TABRINO failed, could not start, or the item file is damaged); 2\n"
      "without a base path, when the report or the log cannot be written; 3\n"
      "when the project has none of the lists.\n");
}

struct Report_List {
  const char* suffix;
  const char* title;
};

// The lists in the order of the report.
const char* const kResultsTitle = "Ergebnisse der Schnittgrößenermittlung und Bemessung";

const Report_List kLists[] = {
    {"_sys.oli", "Systemliste"},
    {"_ash.oli", "Äußere Standsicherheit"},
    {"_ISH.OLI", "Innere Standsicherheit"},
};

struct Generator_Run {
  std::string line;  // for the title page; "" when it wrote its lists cleanly
  bool failed;       // no print lists of this run (a run with warnings wrote them)
  std::vector<std::string> causes;  // what its log names, for the title page
};

Generator_Run Failed(std::string line) { return {std::move(line), true, {}}; }

// The records of TABRINO's log "<base>.EQT" ("#TX", a line naming the
// program, then the text): what a run that did not end cleanly names as
// its cause, in the title page's code page. At most a few, each bounded.
std::vector<std::string> Logged_Causes(const std::string& base) {
  constexpr size_t kRecordsMax = 4, kTextMax = 300;
  std::vector<std::string> causes;
  FILE* log = rt::fopen((base + ".EQT").c_str(), "rb");
  if (!log) return causes;
  char line[512];
  int after_head = -1;  // text lines read since the last "#TX"; -1 outside a record
  while (causes.size() <= kRecordsMax && std::fgets(line, sizeof line, log)) {
    std::string text(line, std::strcspn(line, "\r\n"));
    if (text == "#TX") {
      after_head = 0;
      continue;
    }
    if (after_head < 0) continue;
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
      after_head = -1;
      continue;
    }
    // The line after "#TX" names the program ("SOTRAVIN:"); the text follows.
    text = text.substr(start);
    if (after_head == 0 && text.back() == ':') continue;
    if (after_head++ == 0) causes.emplace_back();
    std::string& cause = causes.back();
    if (cause.size() > kTextMax) continue;
    cause += (cause.empty() ? "" : " ") + text;
    if (cause.size() > kTextMax) cause = cause.substr(0, kTextMax) + " ...";
  }
  std::fclose(log);
  if (causes.size() > kRecordsMax) causes.back() = "...";
  // TABRINO writes its texts in its own code page (437), the title page
  // shows those of the lists (850).
  for (std::string& c : causes) c = rt::from_utf8(rt::CodePage::Cp850, rt::to_utf8(rt::CodePage::Cp437, c));
  return causes;
}

// Runs TABRINO of EXEC on the project: clean when it wrote its lists (exit
// code 0 and a report "STAT 1"); with warnings ("STAT 2") the lists are
// written and the title page says so.
Generator_Run Run_List_Generator(const std::string& base) {
  const char* exec = Env("EXEC");
  if (!exec) return Failed("Drucklisten: TABRINO nicht gestartet (kein EXEC-Verzeichnis)");
  const std::string path = std::string(exec) + "\\TABRINO";
  const char* args[] = {path.c_str(), base.c_str(), nullptr};
  // Nobody operates this run: the generator opens no window, which would
  // cover the program that asked for the print while it lasts (unless a
  // window is asked for by name).
  if (!Env("ZK_WINDOW")) ::setenv("ZK_WINDOW", "headless", 1);
  const int code = QMUSpawnv(0, path.c_str(), args);
  if (code == QMU_PROGRAM_KILLED) return Failed("Drucklisten: TABRINO wurde durch ein Signal beendet");
  if (code < 0) return Failed("Drucklisten: TABRINO kann nicht gestartet werden");
  // The report's status and what its "HIST" line says was done.
  std::string status = "kein Statusbericht", done;
  if (FILE* report = rt::fopen((base + ".RQT").c_str(), "rb")) {
    char line[80] = "";
    if (std::fgets(line, sizeof line, report)) status = std::string(line, std::strcspn(line, "\r\n"));
    if (std::fgets(line, sizeof line, report) && std::strncmp(line, "HIST ", 5) == 0)
      done = std::string(line + 5, std::strcspn(line + 5, "\r\n"));
    std::fclose(report);
  }
  if (code == 0 && status == "STAT 1") return {"", false, {}};
  // A run with warnings ("STAT 2") wrote its lists, unless its history says
  // that it made none.
  const bool written = code == 0 && status == "STAT 2" && done != "Keine Drucklisten erzeugt.";
  return {"Drucklisten: TABRINO beendet mit " + std::to_string(code) + ", " + status +
              (done.empty() ? "" : " (" + done + ")"),
          !written, Logged_Causes(base)};
}

// What tells one version of a list file from another: a writer that
// replaces it makes a new file (beside it, renamed over it).
struct File_Version {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  off_t size = 0;
  bool operator==(const File_Version& o) const {
    return exists == o.exists && device == o.device && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && size == o.size;
  }
};

File_Version Version_Of(const std::string& name) {
  File_Version v;
  struct stat st;
  if (::stat(rt::map_path(name).c_str(), &st) != 0) return v;
  v = {true, st.st_dev, st.st_ino, st.st_mtim, st.st_size};
  return v;
}

// A word of the item file: at most max characters, else false.
bool Read_Word(FILE* f, std::string& word, size_t max) {
  word.clear();
  int c;
  while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {
  }
  for (; c != EOF && !std::isspace(c); c = std::fgetc(f)) {
    if (word.size() == max) return false;
    word.push_back(static_cast<char>(c));
  }
  return !word.empty();
}

// The list-file names of the application's item file, in index order. The
// head of the file: the list-file count and the item count (each 1 .. 999),
// then one name of at most 19 characters per list file, without a directory
// part. None without a program directory or an item file; false for a file
// whose head breaks these rules.
bool Item_List_Files(std::vector<std::string>& names, std::string& path) {
  const char* program = CurOb_Programpath();
  if (!program || !*program) return true;
  char file[24];
  std::snprintf(file, sizeof file, "\\PRV%5.5d.DEF", CurOb_Application_Number());
  path = std::string(program) + file;
  FILE* f = rt::fopen(path.c_str(), "rb");
  if (!f) return true;
  std::string word;
  int counts[2] = {0, 0};
  bool ok = true;
  for (int& n : counts) {
    ok = ok && Read_Word(f, word, 4);
    if (ok) n = std::atoi(word.c_str());
    ok = ok && word.find_first_not_of("0123456789") == std::string::npos && n >= 1 && n <= 999;
  }
  for (int i = 0; ok && i < counts[0]; ++i) {
    ok = Read_Word(f, word, 19) && word.find_first_of("/\\:") == std::string::npos &&
         word.find("..") == std::string::npos;
    if (ok) names.push_back(word);
  }
  std::fclose(f);
  if (!ok) names.clear();
  return ok;
}

// A name of the file system as the title page and the messages (texts of
// the code page) show it; a file by its name alone.
std::string Shown(const std::string& path) { return rt::shown_name(rt::CodePage::Cp850, path); }
std::string Shown_File(const std::string& path) { return Shown(rt::base_of(path)); }

bool Append_Log(const std::string& text) {
  const char* log = Env("VASKORIN_LOG");
  if (!log) return true;
  FILE* f = rt::fopen(log, "ab");
  if (!f) return false;
  const bool ok = std::fputs(text.c_str(), f) >= 0;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (tool::Wants_Help(argc, argv)) {
    Help();
    return 0;
  }
  if (argc < 2 || !argv[1][0]) {
    Say(stderr, "Vaskorin: kein Basispfad angegeben\n");
    return 2;
  }
  const std::string base = argv[1];
  std::vector<std::string> item_names;
  std::string item_file;
  const bool items_ok = Item_List_Files(item_names, item_file);
  // The print lists as they are before TABRINO runs: one it leaves as it
  // was is an earlier run's, which holds another wall's results.
  std::vector<File_Version> before;
  for (const std::string& name : item_names) before.push_back(Version_Of(base + name));
  // So is the print file the internal list includes: TABRINO makes it anew
  // from the current results (or removes it); one it left as it was shows
  // pictures of an earlier input.
  const std::string print_file = base + "_QTV.OLI";
  const File_Version print_file_before = Version_Of(print_file);
  const Generator_Run run = Run_List_Generator(base);
  std::vector<std::string> left_out;
  if (print_file_before.exists && Version_Of(print_file) == print_file_before) left_out.push_back(print_file);
  const std::string& generator = run.line;
  // STELVO's lists, each named when missing; then the print lists TABRINO
  // wrote. The print lists hold the results of the frame analysis and the
  // member design; several list files are told apart by their names.
  struct Wanted {
    std::string suffix, title;
    bool named_when_missing;
    bool stale;
    bool print_list;  // one of TABRINO's
  };
  std::vector<Wanted> wanted;
  for (const Report_List& l : kLists) wanted.push_back({l.suffix, l.title, true, false, false});
  for (size_t k = 0; k < item_names.size(); ++k) {
    const std::string& name = item_names[k];
    const File_Version now = Version_Of(base + name);
    wanted.push_back({name, std::string(kResultsTitle) + (item_names.size() > 1 ? " (" + name + ")" : ""),
                      !generator.empty(), now.exists && now == before[k], true});
  }
  // Read and laid out once each; the print refers to them.
  struct Read_List {
    std::string title;
    oliview::Document doc;
    oliview::Layout layout;
  };
  std::vector<Read_List> read;
  // The title page's lines in report order: a list printed (its index in
  // read) or the text that stands in its place.
  struct Title_Line {
    int list;
    std::string text;
  };
  std::vector<Title_Line> lines;
  if (!generator.empty()) lines.push_back({-1, generator});
  for (const std::string& cause : run.causes) lines.push_back({-1, "TABRINO: " + cause});
  if (!items_ok) lines.push_back({-1, "Drucklisten: Datei fehlerhaft (" + rt::base_of(item_file) + ")"});
  read.reserve(wanted.size());
  int print_lists = 0;
  for (const Wanted& w : wanted) {
    const std::string path = base + w.suffix;
    if (w.stale) {
      lines.push_back({-1, w.title + ": nicht in diesem Lauf geschrieben (" + Shown_File(path) + ")"});
      continue;
    }
    if (!rt::file_exists(path.c_str())) {
      if (w.named_when_missing) lines.push_back({-1, w.title + ": nicht vorhanden (" + Shown_File(path) + ")"});
      continue;
    }
    print_lists += w.print_list;
    lines.push_back({int(read.size()), ""});
    read.push_back({w.title, oliview::read_list(path, base, left_out), {}});
    read.back().layout = oliview::layout(read.back().doc);
  }
  // A generator that reported its lists made (cleanly or with warnings)
  // while none is there has made none: the report is printed without them,
  // and a clean report's title page says so where they would stand.
  const bool none_made = items_ok && !item_names.empty() && print_lists == 0;
  if (none_made && generator.empty()) lines.push_back({-1, "Drucklisten: keine erzeugt"});
  if (read.empty()) {
    Say(stderr, "Vaskorin: keine Ergebnisliste des Projekts %s vorhanden\n", Shown(base).c_str());
    return 3;
  }
  // One page frame for the whole report: the first page mask a list names
  // (the system listing's) goes under the pages of the lists without one.
  std::shared_ptr<const oliview::Document> frame;
  for (const auto& r : read)
    if (!frame && r.doc.mask) frame = r.doc.mask;
  for (auto& r : read)
    if (!r.doc.mask) r.doc.mask = frame;
  // One page head as well: the first a list has (the program's list header
  // the print lists include) stands over the pages of the others too; the
  // built-in one when no list brings one (no print list was made).
  std::string head;
  for (const auto& r : read)
    if (head.empty()) head = r.doc.page_head;
  if (head.empty()) head = oliview::built_in_page_head(base);
  for (auto& r : read)
    if (r.doc.page_head.empty()) r.doc.page_head = head;
  // An include a list names but the installation or the project lacks is
  // said on the title page and in the run's output, besides the line on
  // the list's page.
  for (const auto& r : read)
    for (const std::string& m : r.doc.missing) {
      lines.push_back({-1, r.title + ": eingebundene Datei fehlt (" + m + ")"});
      Say(stderr, "Vaskorin: %s: eingebundene Datei fehlt: %s\n", Shown(r.doc.path).c_str(), m.c_str());
    }
  // And an include left out as not written by this run.
  for (const auto& r : read)
    for (const std::string& m : r.doc.left_out) {
      lines.push_back({-1, r.title + ": nicht in diesem Lauf geschrieben, ausgelassen (" + Shown_File(print_file) + ")"});
      Say(stderr, "Vaskorin: %s: nicht in diesem Lauf geschrieben, ausgelassen: %s\n", Shown(r.doc.path).c_str(), m.c_str());
    }
  // So is a page head or page mask of the installation that gave nothing
  // to use: the built-in head and frame stand in its place.
  for (const auto& r : read)
    for (const std::string& m : r.doc.damaged) {
      lines.push_back({-1, r.title + ": eingebundene Datei fehlerhaft, ersetzt durch die eingebaute (" + m + ")"});
      Say(stderr, "Vaskorin: %s: eingebundene Datei fehlerhaft: %s\n", Shown(r.doc.path).c_str(), m.c_str());
    }
  std::vector<oliview::PrintList> lists;
  for (const auto& r : read) lists.push_back({r.title, &r.doc, &r.layout});
  oliview::TitlePage title;
  // The project's names come from the file system: shown in the lists' code
  // page, and a name that cannot be shown whole is said to be marked.
  bool whole_position = true, whole_folder = true;
  title.title = "Bericht " + rt::shown_name(rt::CodePage::Cp850, rt::base_of(base), &whole_position);
  (void)rt::shown_name(rt::CodePage::Cp850, rt::base_of(rt::dir_of(base)), &whole_folder);
  if (!whole_position || !whole_folder)
    title.lines.push_back(std::string("Projekt- oder Positionsname nicht ganz darstellbar: Zeichen als \"") +
                          rt::kUnshownMark + "\" gezeigt");
  const std::vector<int> firsts = oliview::first_pages(lists, true);
  for (const Title_Line& l : lines)
    title.lines.push_back(l.list < 0 ? l.text : lists[size_t(l.list)].title + ", Seite " + std::to_string(firsts[size_t(l.list)]));

  const std::string report = base + "_Bericht.pdf";
  // A run ended while it writes the report leaves no part of it beside the
  // project (TABRINO has ended: no program starts after this).
  rt::remove_saves_on_termination();
  std::string why;
  if (!oliview::print_pdf(lists, &title, report, &why)) {
    Say(stderr, "Vaskorin: Bericht nicht geschrieben: %s\n", why.c_str());
    return 2;
  }
  std::string printed = base + "\n";
  for (const auto& r : read) {
    Say(stdout, "gedruckt: %s\n", Shown(r.doc.path).c_str());
    printed += r.doc.path + "\n";
  }
  Say(stdout, "Bericht: %s\n", Shown(report).c_str());
  if (!Append_Log(printed)) return 2;
  return run.failed || none_made || !items_ok ? QMU_PRINT_WITHOUT_LISTS : 0;
}
