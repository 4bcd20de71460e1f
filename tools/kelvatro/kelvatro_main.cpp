// Kelvatro: the desktop's cut-force selection (stand-in).
//
// Kelvatro FILE A B C D [N TEXT1 ... TEXTN]
// FILE is the exchange block of a component's results (see --help); the user
// picks cuts and result sets, and the tool writes the internal forces of the
// picks into "Kelvatro.res" for the program that started it. Which cuts and
// sets the user picks is taken from the environment.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "stelvo/qmulib/qmuexport.h"
#include "tools/common/tool_common.h"

using tool::Env;
using tool::Say;

namespace {

void Help() {
  Say(stdout, 
      "Kelvatro FILE A B C D [N TEXT1 ... TEXTN]  -  cut-force selection (stand-in)\n"
      "\n"
      "Shows the window \"QMU - Schnittgr\x94\xE1" "enauswahl\" while the user picks cuts and\n"
      "result sets of the component whose results FILE holds, then writes the\n"
      "forces of the picks into Kelvatro.res in $QMU_HANDOVER_DIR (else $TEMP).\n"
      "\n"
      "FILE, an exchange block: \"#QMX_HEADER\" and the header object (its string 1\n"
      "names the component); \"#QMX_OBJECTS\" and one object per cut (record type 3,\n"
      "record value = cut number, name = cut name, double 0 = position); \"#QMX_PARAM\"\n"
      "and keyed \"<QMX\" result records (key 0 cut number, key 1 result-set number,\n"
      "key 6 kind 0..3, 13 doubles in the order of the member or node component\n"
      "table, text 0 set name, text 1 set description); the end object.\n"
      "\n"
      "Without N one cut is picked and the file reads\n"
      "  V:1 / ROWS 6 / per row N Vy Vz T My Mz, set number, position, \xAEset\xAF \xAE" "cut\xAF /\n"
      "  ROWS Info / per row \xAE" "component\xAF \xAE" "cut\xAF \xAE" "description\xAF \xAE" "A B C D\xAF \xAE" "file\xAF\n"
      "With N, N cuts are picked (TEXTi names the i-th pick) and the file reads\n"
      "  MULTICUT N / the N cut objects / RESULTS R1 ... RN / per row N x 6 forces\n"
      "  (the row's cut in its own six places, zeros elsewhere), set number, position,\n"
      "  \xAEset\xAF \xAE" "cut\xAF.\n"
      "\n"
      "The user's picks:\n"
      "  KELVATRO_CUTS     cut numbers, separated by commas (default: the first cuts)\n"
      "  KELVATRO_SETS     result-set numbers (default: all)\n"
      "  KELVATRO_CANCEL   set: the user closes the window without a pick (no file)\n"
      "  KELVATRO_HOLD_MS  how long the window stays open (default 300)\n"
      "Exit code 0 after a pick, 1 when cancelled, 2 on a failure.\n");
}

// Splits at commas and skips empty items, so "3,,7" gives 3 and 7; an item that is no number
// becomes 0. Null gives an empty list, which the caller takes as "use the default".
std::vector<int> Numbers(const char* text) {
  std::vector<int> out;
  if (!text) return out;
  std::stringstream s(text);
  std::string item;
  while (std::getline(s, item, ',')) {
    if (!item.empty()) out.push_back(std::atoi(item.c_str()));
  }
  return out;
}

// Closing quotes and line feeds inside the text become blanks, since either would end the field or
// line early for the reader. The cast is needed because a signed char never equals 0xAF. Null
// gives an empty quoted field.
std::string Quoted(const char* text, size_t max = 255) {
  std::string t = std::string(text ? text : "").substr(0, max);
  for (char& c : t)
    if (static_cast<unsigned char>(c) == 0xAF || c == '\n') c = ' ';
  return "\xAE" + t + "\xAF";
}

// The forces of one result record for one pick. The names are copies, so they outlive the keyed
// record, which is reused for the next read.
struct Row {
  int cut_index;  // index among the picked cuts
  int set;
  double forces[6];
  std::string set_name, set_text;
};

// Keys of the six forces in the component tables.
const int member_keys[6] = {6, 7, 8, 9, 10, 11};
const int node_keys[6] = {18, 19, 20, 21, 22, 23};

}  // namespace

int main(int argc, char** argv) {
  if (tool::Wants_Help(argc, argv)) {
    Help();
    return 0;
  }
  QMUSetFrameTitle("QMU - Schnittgr\xF6\xDF" "enauswahl");  // the title in code page 1252
  // Every exit after the help text goes through here, so the window stays open for its time on
  // failures as well.
  auto finish = [](int code) {
    tool::Hold("KELVATRO_HOLD_MS", 300);
    return code;
  };
  if (argc < 6) {
    Say(stderr, "Kelvatro: zu wenige Argumente\n");
    return finish(2);
  }
  // A missing or non-numeric N gives 0, which selects the single-cut format.
  int n = argc > 6 ? std::atoi(argv[6]) : 0;
  // The texts start at argv[7], so N = 2 needs argc of at least 9; without this check the loop
  // below would read past the arguments.
  if (n < 0 || n > 16 || (n > 0 && argc < 7 + n)) {
    Say(stderr, "Kelvatro: ung\x81ltige Schnittanzahl\n");
    return finish(2);
  }
  for (int i = 0; i < n; ++i) Say(stdout, "Kelvatro: Auswahl %d: %s\n", i + 1, argv[7 + i]);
  // Tested after the arguments, so a bad command line yields 2 even when a cancel is set, and
  // before any file is opened.
  if (Env("KELVATRO_CANCEL")) return finish(1);
  const char* dir = Env("QMU_HANDOVER_DIR") ? Env("QMU_HANDOVER_DIR") : Env("TEMP");
  if (!dir) return finish(2);

  FILE* in = rt::fopen(argv[1], "r");
  if (!in) {
    Say(stderr, "Kelvatro: %s nicht lesbar\n", argv[1]);
    return finish(2);
  }
  // Fallback name, kept when the header section or its string 1 is absent.
  std::string component = rt::base_of(argv[1]);
  if (Seek_Export_Section(in, 1, 1)) {
    if (Export_Object* h = Read_Export_Header(in)) {
      // The string is copied before the header object that holds it is freed.
      if (h->values.texts && h->values.texts[1]) component = h->values.texts[1];
      Free_Export_Object(h);
    }
  }
  // Owns the cut objects until the end of main; picked only borrows pointers from it.
  std::vector<Export_Object*> cuts;
  if (Seek_Export_Section(in, 3, 1)) {
    while (Export_Object* o = Read_Export_Object(in)) {
      // An object of type 1 with value -1 closes the list. It is not stored, so it has to be freed
      // here.
      if (o->record.type == 1 && o->record.value == -1) {
        Free_Export_Object(o);
        break;
      }
      if (o->record.type == 3) cuts.push_back(o);
      else Free_Export_Object(o);
    }
  }
  // The user's picks.
  int wanted = n > 0 ? n : 1;
  std::vector<Export_Object*> picked;
  std::vector<int> numbers = Numbers(Env("KELVATRO_CUTS"));
  if (numbers.empty())
    for (size_t i = 0; i < cuts.size() && static_cast<int>(i) < wanted; ++i) numbers.push_back(cuts[i]->record.value);
  // Picks follow the order of the numbers, not of the file: "4,2" with N = 2 makes cut 4 the first
  // pick. Unknown numbers are passed over, surplus ones ignored, and a number given twice picks
  // the same object twice.
  for (int number : numbers) {
    for (Export_Object* c : cuts)
      if (c->record.value == number && static_cast<int>(picked.size()) < wanted) picked.push_back(c);
  }
  std::vector<int> sets = Numbers(Env("KELVATRO_SETS"));
  int code = 0;
  std::vector<Row> rows;
  // With too few picks, reading and writing are both skipped, but the input is still closed and
  // the cuts freed below.
  if (static_cast<int>(picked.size()) != wanted) {
    Say(stderr, "Kelvatro: %d Schnitte gew\x81nscht, %zu vorhanden\n", wanted, picked.size());
    code = 2;
  }
  // The section is sought anew for each pick, because the pass for the previous one has read on
  // through it. Rows therefore end up grouped in pick order.
  for (size_t k = 0; code == 0 && k < picked.size(); ++k) {
    int pattern[7] = {picked[k]->record.value, -1, -1, -1, -1, -1, -1};
    // Without a result section no rows are gathered, yet the file is still written with row counts
    // of 0. Leaving here needs no clearing, as the records are not set up yet.
    if (!Seek_Export_Section(in, 4, 1)) break;
    Export_Result_Record r;
    Result_Record_Init(&r);
    Export_Keyed_Record keyed;
    Keyed_Record_Init(&keyed);
    while (Read_Keyed_Record(in, pattern, &keyed)) {
      bool take = sets.empty();
      for (int s : sets) take = take || s == keyed.key[1];
      if (!take) continue;
      // The forces are looked up in an Export_Result_Record, so keys and values are carried over
      // from the keyed record first.
      std::memcpy(r.key, keyed.key, sizeof r.key);
      QMUParam_Values_Copy(&r.values, &keyed.values);
      Row row{static_cast<int>(k), keyed.key[1], {}, Keyed_Record_String(&keyed, 0), Keyed_Record_String(&keyed, 1)};
      // Kinds 1 and 3 take their forces from the node table; any other value of key 6 uses the
      // member table.
      const int* keys = (r.key[6] == 1 || r.key[6] == 3) ? node_keys : member_keys;
      if (!Result_Record_Values_By_Keys(&r, keys, 6, row.forces)) continue;
      rows.push_back(row);
    }
    Keyed_Record_Clear(&keyed);
    Result_Record_Clear(&r);
  }
  std::fclose(in);

  if (code == 0) {
    std::string target = rt::join(dir, "Kelvatro.res");
    // Written under a temporary name and renamed when complete, so the waiting program does not
    // find a half-written Kelvatro.res.
    std::string part = target + ".part";
    FILE* out = rt::fopen(part.c_str(), "w");
    bool ok = out != nullptr;
    if (ok && n == 0) {
      // Index 0 exists, since code 0 means that exactly the wanted number of cuts was picked.
      const char* cut_name = picked[0]->record.name ? picked[0]->record.name : "";
      double pos = QMUParam_Values_Double(&picked[0]->values, 0);
      std::fprintf(out, "V:1\n%zu 6\n", rows.size());
      for (const Row& row : rows) {
        for (double v : row.forces) std::fprintf(out, " %f", v);
        std::fprintf(out, "\n%d %f %s %s\n", row.set, pos, Quoted(row.set_name.c_str()).c_str(), Quoted(cut_name).c_str());
      }
      std::fprintf(out, "%zu Info\n", rows.size());
      std::string args = std::string(argv[2]) + " " + argv[3] + " " + argv[4] + " " + argv[5];
      for (const Row& row : rows)
        std::fprintf(out, "%s %s %s %s %s\n", Quoted(component.c_str()).c_str(), Quoted(cut_name).c_str(),
                     Quoted(row.set_text.c_str()).c_str(), Quoted(args.c_str()).c_str(),
                     Quoted(rt::base_of(argv[1]).c_str()).c_str());
    } else if (ok) {
      std::fprintf(out, "MULTICUT %d\n", n);
      // After a failed object no further ones are written; ok stays false and the partial file is
      // removed below.
      for (Export_Object* c : picked) ok = ok && Write_Export_Object(out, c);
      std::fprintf(out, "\nRESULTS");
      for (int k = 0; k < n; ++k) {
        int count = 0;
        // Each match adds 1: rows of picks 0, 0 and 1 give "RESULTS 2 1".
        for (const Row& row : rows) count += row.cut_index == k;
        std::fprintf(out, " %d", count);
      }
      std::fprintf(out, "\n");
      for (int k = 0; k < n; ++k) {
        const char* cut_name = picked[k]->record.name ? picked[k]->record.name : "";
        double pos = QMUParam_Values_Double(&picked[k]->values, 0);
        for (const Row& row : rows) {
          if (row.cut_index != k) continue;
          // Places the six forces in the block of their own pick: with N = 2 and k = 1, columns 0
          // to 5 are zero and 6 to 11 hold forces[0] to forces[5].
          for (int j = 0; j < n * 6; ++j) std::fprintf(out, " %f", j / 6 == k ? row.forces[j % 6] : 0.0);
          std::fprintf(out, "\n%d %f %s %s\n", row.set, pos, Quoted(row.set_name.c_str()).c_str(),
                       Quoted(cut_name).c_str());
        }
      }
    }
    // Closing flushes the buffer, so a full disk may only show here; fclose stands first so that
    // it runs even when ok is already false.
    if (out) ok = std::fclose(out) == 0 && ok;
    // Also reached when the file could not be opened, as ok is then false.
    if (!ok || std::rename(part.c_str(), target.c_str()) != 0) {
      std::remove(part.c_str());
      Say(stderr, "Kelvatro: %s nicht geschrieben\n", target.c_str());
      code = 2;
    }
  }
  // Freed through cuts, not picked, which may lack some objects or hold one twice.
  for (Export_Object* c : cuts) Free_Export_Object(c);
  return finish(code);
}
