// Vaskorin: the desktop's print program.
//
// "Ergebnisse drucken" starts it with the project's base path after writing
// the result lists. It prints the lists of that project into one report PDF,
// "BASEPATH_Bericht.pdf": a title page naming each list with its first page
// (or that it is missing), then the system listing, the external and the
// internal stability, pages numbered through, one bookmark per list with the
// lists' own bookmarks below.
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/paths.h"
#include "platform/widgets/oli_pdf.h"
#include "tools/common/tool_common.h"

using tool::Env;
using tool::Say;

namespace {

void Help() {
  Say(stdout,
      "Vaskorin BASEPATH  -  print program of the desktop\n"
      "\n"
      "Prints the result lists of the project BASEPATH that exist,\n"
      "  BASEPATH_sys.oli, BASEPATH_ash.oli, BASEPATH_ISH.OLI,\n"
      "into one report BASEPATH_Bericht.pdf.\n"
      "  VASKORIN_LOG  appends \"BASEPATH\" and one line per printed list\n"
      "Exit code 0 after printing; 2 without a base path, when the report or\n"
      "the log cannot be written; 3 when the project has none of the lists.\n");
}

struct Report_List {
  const char* suffix;
  const char* title;
};

// The lists in the order of the report.
const Report_List kLists[] = {
    {"_sys.oli", "Systemliste"},
    {"_ash.oli", "Äußere Standsicherheit"},
    {"_ISH.OLI", "Innere Standsicherheit"},
};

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
  // Read and laid out once each; the print refers to them.
  struct Read_List {
    const char* title;
    oliview::Document doc;
    oliview::Layout layout;
  };
  std::vector<Read_List> read;
  std::vector<std::string> missing;
  read.reserve(std::size(kLists));
  for (const Report_List& l : kLists) {
    const std::string path = base + l.suffix;
    if (!rt::file_exists(path.c_str())) {
      missing.push_back(std::string(l.title) + ": nicht vorhanden (" + rt::base_of(path) + ")");
      continue;
    }
    read.push_back({l.title, oliview::read_list(path, base), {}});
    read.back().layout = oliview::layout(read.back().doc);
  }
  if (read.empty()) {
    Say(stderr, "Vaskorin: keine Ergebnisliste des Projekts %s vorhanden\n", base.c_str());
    return 3;
  }
  std::vector<oliview::PrintList> lists;
  for (const auto& r : read) lists.push_back({r.title, &r.doc, &r.layout});
  oliview::TitlePage title;
  title.title = "Bericht " + rt::base_of(base);
  const std::vector<int> firsts = oliview::first_pages(lists, true);
  for (size_t k = 0; k < lists.size(); ++k)
    title.lines.push_back(lists[k].title + ", Seite " + std::to_string(firsts[k]));
  for (const auto& m : missing) title.lines.push_back(m);

  const std::string report = base + "_Bericht.pdf";
  std::string why;
  if (!oliview::print_pdf(lists, &title, report, &why)) {
    Say(stderr, "Vaskorin: Bericht nicht geschrieben: %s\n", why.c_str());
    return 2;
  }
  std::string printed = base + "\n";
  for (const auto& r : read) {
    Say(stdout, "gedruckt: %s\n", r.doc.path.c_str());
    printed += r.doc.path + "\n";
  }
  Say(stdout, "Bericht: %s\n", report.c_str());
  return Append_Log(printed) ? 0 : 2;
}
