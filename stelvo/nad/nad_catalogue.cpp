/*
 * Builds the list of annexes that can be chosen, keeps the name and number of the active one and
 * loads its file into the active record. All of this works on one static state, in a fixed order:
 * Read_NAD_Catalogue fills the entries, Set_Active_NAD_Name sets a name, Load_NAD looks that name
 * up and loads it. The getters of the active name and number and the two writers first load
 * "Deutschland" if no name is active. After a failed load the record is initialised again and a
 * warning goes out once per name.
 */
#include "stelvo/nad/nad_catalogue.h"
#include "stelvo/nad/nad_screens.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/paths.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_catalogue_internal.h"
#include "stelvo/nad/nad_file.h"

namespace {

const char* const kStandardName = "EC-Standardparameter";
const char* const kGermanyName = "Deutschland";

// The hooks are null until Set_NAD_Screen_Hooks is called, so they are tested before use; without
// a selection hook Run_NAD_Selection returns 0.
NAD_Screen_Hooks screens = {};

struct Catalogue_State {
  std::vector<NAD_Catalogue_Entry> entries;
  std::string active_name;  // empty: none chosen
  int active_number = 0;
  int load_failed = 0;
  std::set<std::string> reported;  // annexes whose failed load was reported
  ~Catalogue_State() { Free_Names(); }
  // The names come from strdup, so they are released with free before the vector is cleared.
  // Entries and names handed out by NAD_Catalogue_At become invalid here, that is, at the next
  // Read_NAD_Catalogue.
  void Free_Names() {
    for (NAD_Catalogue_Entry& e : entries) std::free(e.name);
    entries.clear();
  }
};

Catalogue_State& cat() {
  static Catalogue_State s;
  return s;
}

void Add_Entry(const char* name, int number, int k) {
  NAD_Catalogue_Entry e{strdup(name), number, k};
  if (e.name) cat().entries.push_back(e);
}

// The numbers k of the files k.NAD in DRAM\NADS, ascending (at most 298).
std::vector<int> User_Set_Numbers(const char* dram) {
  std::vector<int> ks;
  for (const std::string& f : rt::list_dir(std::string(dram) + "\\NADS", "*.NAD")) {
    const std::string stem = rt::stem_of(f);
    // Takes stems of one to three digits and skips the rest, such as "12a". "7.NAD" and "007.NAD"
    // both give 7; sorting brings the two together, since unique drops only neighbouring
    // duplicates.
    if (stem.empty() || stem.size() > 3 || !std::all_of(stem.begin(), stem.end(), ::isdigit)) continue;
    const int k = std::atoi(stem.c_str());
    if (k >= 1 && k <= kNadMaxUserSets) ks.push_back(k);
  }
  std::sort(ks.begin(), ks.end());
  ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
  return ks;
}

void Report_Load_Failure(const std::string& name, const std::string& path) {
  Catalogue_State& s = cat();
  s.load_failed = 1;
  // A name reported before ends here without a second warning; load_failed has been set by then,
  // so the failure still shows.
  if (!s.reported.insert(name).second) return;
  Send_Warnung(-1, "Nationaler Anhang \"%s\": Datei \"%s\" nicht lesbar, es gelten die Empfehlungen der Eurocodes",
               name.c_str(), path.empty() ? "?" : rt::shown_name(rt::CodePage::Cp850, path).c_str());
}

void Choose_And_Load_Germany() {
  Read_NAD_Catalogue();
  Set_Active_NAD_Name(kGermanyName);
  (void)Load_NAD();  // a file that cannot be read has been reported; the defaults hold
}

}  // namespace

const std::string& Active_NAD_Name_Ref() { return cat().active_name; }

void Forget_Active_NAD() {
  cat().active_name.clear();
  cat().active_number = 0;
  Active_NAD_Record()->number = -1;
}

void Set_Active_NAD_Name(const char* name) {
  cat().active_name = name ? name : "";
  if (NAD_Trace_On()) std::printf("\nSET: Preparing %s ...\n", cat().active_name.c_str());
}

void Ensure_Active_NAD_Name() {
  if (cat().active_name.empty()) Choose_And_Load_Germany();
}

const char* Read_NAD_Catalogue() {
  Safeguard_Proper_Version();
  Catalogue_State& s = cat();
  s.Free_Names();
  Add_Entry(kStandardName, kNadNumberStandard, 0);
  Add_Entry(kGermanyName, kNadNumberGermany, 0);
  const char* dram = QMUGetEnv("DRAM");
  if (!dram) return nullptr;
  for (int k : User_Set_Numbers(dram)) {
    FILE* f = rt::fopen(NAD_File_Path(k, nullptr).c_str(), "r");
    if (!f) continue;
    char line[200];
    // These values stay when the header cannot be parsed: the file still gets an entry, with
    // number -1 and an empty name. The name is read only after the number was found.
    int number = -1;
    char name[100] = "";
    if (Read_Line_Limited(f, line, sizeof line) > 0 && std::fscanf(f, " %d", &number) == 1) Read_Quoted_String(f, name);
    std::fclose(f);
    Add_Entry(name, number, k);
  }
  // Without a chosen name "Deutschland" is the answer; it is chosen and
  // loaded by the accessors, so a name never stands without its record.
  return s.active_name.empty() ? kGermanyName : s.active_name.c_str();
}

int NAD_Catalogue_Count() { return static_cast<int>(cat().entries.size()); }

const NAD_Catalogue_Entry* NAD_Catalogue_At(int i) {
  return i >= 0 && i < NAD_Catalogue_Count() ? &cat().entries[i] : nullptr;
}

int Load_NAD() {
  Catalogue_State& s = cat();
  const NAD_Catalogue_Entry* found = nullptr;
  for (const NAD_Catalogue_Entry& e : s.entries)
    if (e.name && s.active_name == e.name) {
      found = &e;
      break;
    }
  // An unknown name is replaced in the state itself, which is how Activate_NAD notices it
  // afterwards. Index 1 is "Deutschland" because Read_NAD_Catalogue adds it second.
  if (!found) {
    if (NAD_Trace_On()) std::printf("Can't find %s, taking Deutschland instead\n", s.active_name.c_str());
    s.active_name = kGermanyName;
    found = NAD_Catalogue_At(1);
  }
  const int k = found ? found->file_number : 0;
  const char* builtin = found == NAD_Catalogue_At(0) ? "Standard" : kGermanyName;
  s.active_number = found ? found->number : kNadNumberGermany;
  NAD* record = Active_NAD_Record();
  // Initialising before the load keeps values of the previously active annex out of the new one.
  Reinit_NAD(record);
  int blocks_ok = 1;
  const int result = Load_NAD_File(k, builtin, record, &blocks_ok);
  if (result && blocks_ok) {
    s.load_failed = 0;
  } else {
    // Nothing of a damaged file stays: the recommendations apply, as the
    // message says.
    Reinit_NAD(record);
    Report_Load_Failure(s.active_name, NAD_File_Path(k, builtin));
  }
  // This is the result of Load_NAD_File alone. It can be nonzero although a block failed and the
  // record was reset, so completeness has to be asked from NAD_Load_Failed.
  return result;
}

int NAD_Load_Failed() { return cat().load_failed; }

const char* Get_Active_NAD_Name() {
  Ensure_Active_NAD_Name();
  return cat().active_name.c_str();
}

const char* Get_Active_NAD_Display_Name() {
  // User sets share this one buffer: the next call overwrites the text, and snprintf cuts it at
  // 127 characters. Built-in names are returned without a copy.
  static char display[128];
  const char* name = Get_Active_NAD_Name();
  if (!std::strcmp(name, kGermanyName) || !std::strcmp(name, kStandardName)) return name;
  std::snprintf(display, sizeof display, "%s (benutzerdefiniert)", name);
  return display;
}

int Get_Active_NAD_Number() {
  Ensure_Active_NAD_Name();
  return cat().active_number;
}

int Activate_NAD(const char* name) {
  Read_NAD_Catalogue();
  if (!name) {
    Set_Active_NAD_Name(kGermanyName);
    return Load_NAD();
  }
  const std::string requested = name;
  const bool local = requested == "lokale Definitionen";
  Set_Active_NAD_Name(local ? kGermanyName : name);
  const int loaded = Load_NAD();
  if (local) return loaded;
  // Load_NAD leaves a known name alone and changes an unknown one to "Deutschland", so equality
  // means the name was in the catalogue. The 0 returned then says nothing about whether its file
  // could be read.
  if (cat().active_name == requested) return 0;
  if (!screens.missing_warning || !screens.missing_warning(requested.c_str(), cat().active_name.c_str())) return 0;
  return Run_NAD_Selection();
}

int Run_NAD_Selection() { return screens.select ? screens.select() : 0; }

void Set_NAD_Screen_Hooks(const NAD_Screen_Hooks& hooks) { screens = hooks; }

std::string NAD_Picture(const char* name) {
  const char* data = QMUGetEnv("DATA");
  return data ? std::string(data) + "\\NAD\\" + name : std::string();
}

int Write_Activ_NADNAME(FILE* stream) {
  // Asking for the name makes sure an annex is active before it is stored.
  const char* name = Get_Active_NAD_Name();
  if (!stream || std::fprintf(stream, "\n\nACTIV_NADNAME\n") < 0) return -1;
  return std::fprintf(stream, "\xAE%s\xAF\n", name);  // «name»
}

void Read_Activ_NADNAME(FILE* stream) {
  char name[100] = "";
  // The name starts empty, so a null stream, a missing block and an empty name all lead to
  // "Deutschland" below.
  if (stream && Seek_Keyword_Int("ACTIV_NADNAME", stream, nullptr)) Read_Quoted_String(stream, name);
  if (*name) {
    Activate_NAD(name);
    return;
  }
  // Without the block or with an empty name the project uses "Deutschland".
  Choose_And_Load_Germany();
}

int Write_Active_NAD_EC2_File(const char* prefix) {
  if (!prefix) return 0;
  Ensure_Active_NAD_Name();
  return Save_NAD_File_As((std::string(prefix) + "_EC2.NAD").c_str(), Active_NAD_Record());
}
