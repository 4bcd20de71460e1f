// Vimerand: the editor of the national-annex files (stand-in).
//
// Opens the annex of the given name (a built-in set in DATA\NAD or a user set
// in DRAM\NADS), prints what it read, and, when the environment asks for it,
// saves a copy under a new name as the next user set, with its snow and wind
// entry, as the editor's "save as" would; a name the files cannot hold is
// refused with the reason.
#include <cstdio>
#include <cstring>

#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_file.h"
#include "tools/common/tool_common.h"

using tool::Env;
using tool::Say;

namespace {

void Help() {
  Say(stdout,
      "Vimerand NAME  -  editor of the national-annex files (stand-in)\n"
      "\n"
      "Opens the annex NAME (\"EC-Standardparameter\", \"Deutschland\" or a user set\n"
      "in $DRAM/NADS) and prints its header and main factors.\n"
      "  VIMERAND_SAVE_AS  saves a copy under this name as the next user set, with\n"
      "                    its snow and wind entry (a name of at most 99 characters,\n"
      "                    without the quote bytes or a line break)\n"
      "Exit code 0 when the annex was read (and saved), 1 otherwise.\n");
}

NAD g_record;

}  // namespace

int main(int argc, char** argv) {
  if (tool::Wants_Help(argc, argv)) {
    Help();
    return 0;
  }
  if (argc < 2) {
    Say(stderr, "Vimerand: no annex named (see --help)\n");
    return 1;
  }
  Read_NAD_Catalogue();
  const NAD_Catalogue_Entry* entry = nullptr;
  int last_k = 0;
  for (int i = 0; i < NAD_Catalogue_Count(); ++i) {
    const NAD_Catalogue_Entry* e = NAD_Catalogue_At(i);
    if (!entry && !std::strcmp(e->name, argv[1])) entry = e;
    if (e->file_number > last_k) last_k = e->file_number;
  }
  if (!entry) {
    Say(stderr, "Vimerand: annex \"%s\" not found\n", argv[1]);
    return 1;
  }
  Reinit_NAD(&g_record);
  const char* builtin = entry->number == kNadNumberStandard && !entry->file_number ? "Standard" : "Deutschland";
  int blocks_ok = 1;
  if (!Load_NAD_File(entry->file_number, builtin, &g_record, &blocks_ok) || !blocks_ok) {
    Say(stderr, "Vimerand: %s cannot be read\n", NAD_File_Path(entry->file_number, builtin).c_str());
    return 1;
  }
  Say(stdout, "annex %d \"%s\" flag %d (file %d)\n", g_record.number, g_record.name, g_record.header_flag,
      entry->file_number);
  Say(stdout, "EC0 gamma G %.2f/%.2f  gamma Q %.2f  psi0 A/B %.2f\n", g_record.ec0.building_gamma[0][0][0],
      g_record.ec0.building_gamma[0][0][1], g_record.ec0.building_gamma[0][1][0], g_record.ec0.building_psi[0][0]);
  Say(stdout, "EC2 gamma c %.2f  gamma s %.2f  alpha cc %.2f\n", g_record.ec2.gamma_c[0], g_record.ec2.gamma_s[0],
      g_record.ec2.alpha_cc);
  if (const char* new_name = Env("VIMERAND_SAVE_AS")) {
    if (const char* refusal = NAD_Name_Refusal(new_name)) {
      Say(stderr, "Vimerand: the name \"%s\" is refused: %s\n", new_name, refusal);
      return 1;
    }
    const int k = last_k + 1;
    std::snprintf(g_record.name, sizeof g_record.name, "%s", new_name);
    // The copy takes the snow and wind entry of its original under its own name.
    if (k > kNadMaxUserSets || !Save_User_NAD_File(k, &g_record) ||
        !Save_EC1_Annex_Entry(1, g_record.name, &g_record.ec1)) {
      Say(stderr, "Vimerand: the copy \"%s\" cannot be saved\n", new_name);
      return 1;
    }
    Say(stdout, "saved as user set %d \"%s\"\n", k, g_record.name);
  }
  return 0;
}
