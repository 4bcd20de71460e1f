// Vimerand: the editor of the national-annex files (stand-in).
//
// Opens the annex of the given name (a built-in set in DATA\NAD or a user set
// in DRAM\NADS), prints what it read, and, when the environment asks for it,
// saves a copy under a new name as the next user set, with its snow and wind
// entry, as the editor's "save as" would; a name the files cannot hold is
// refused with the reason. Then it shows the annex, where its file lies and
// what was saved in a window, which the user reads and closes.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_file.h"
#include "platform/runtime/paths.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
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
      "Shows what it read and saved in a window until the user closes it.\n"
      "Exit code 0 when the annex was read (and saved), 1 otherwise.\n");
}

std::string Line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Line(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// The window of the annex opened: its lines in a box with OK. Without a
// screen the printed lines are all there is.
void Show(const char* name, const std::vector<std::string>& lines) {
  if (Init_Grafik_Mode() != 0) return;
  Init_Message();
  Set_Message_Title((std::string("Vimerand - ") + name).c_str());
  Set_Message_Symbol(1, 0, 0, 0);
  for (const std::string& l : lines) Fill_Message(l.c_str());
  Draw_Message();
  Exit_Grafik_Mode();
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
  const std::string path = rt::map_path(NAD_File_Path(entry->file_number, builtin));
  Say(stdout, "annex %d \"%s\" flag %d (file %d)\n", g_record.number, g_record.name, g_record.header_flag,
      entry->file_number);
  Say(stdout, "file %s\n", path.c_str());
  std::vector<std::string> lines = {
      Line("Anwendungsdokument \"%s\" (Nummer %d, Flagge %d)", g_record.name, g_record.number,
           g_record.header_flag),
      "Die Datei liegt in", path, "",
      Line("EC 0:  \xC0" /* gamma */ "G = %.2f / %.2f,  \xC0Q = %.2f,  \xB8" /* psi */ "0 A/B = %.2f",
           g_record.ec0.building_gamma[0][0][0], g_record.ec0.building_gamma[0][0][1],
           g_record.ec0.building_gamma[0][1][0], g_record.ec0.building_psi[0][0]),
      Line("EC 2:  \xC0" "c = %.2f,  \xC0s = %.2f,  \xBA" /* alpha */ "cc = %.2f", g_record.ec2.gamma_c[0],
           g_record.ec2.gamma_s[0], g_record.ec2.alpha_cc)};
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
    lines.push_back("");
    lines.push_back(Line("Gespeichert als Benutzersatz %d \"%s\" in", k, g_record.name));
    lines.push_back(rt::map_path(NAD_File_Path(k, "")));
  }
  Show(argv[1], lines);
  return 0;
}
