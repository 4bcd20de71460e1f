// The load-scheme file "Einwirk.def" (see scheme_file.h).
#include "stelvo/loadeditor/scheme_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "platform/window/message.h"
#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/load_section.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/warning_box.h"
#include "stelvo/zelkextr/einwirk_section.h"

namespace {

constexpr unsigned char NAME_OPEN = 0xAE;   // «
constexpr unsigned char NAME_CLOSE = 0xAF;  // »
constexpr size_t HEADER_LINE_MAX = 512;     // what is kept of a header line

// The entries read from the definition file and their count.
struct Definitions {
  Einwirk_Def_Entry entries[EINWIRK_DEF_MAX_ENTRIES];
  int count = 0;
};
Definitions D;

bool Blank(const char* text) { return !text || Trim_Copy(text)[0] == '\0'; }

// Reads to the end of the line (the line feed included); the first `max`
// bytes go into `line`.
void Read_Line(FILE* f, std::string* line, size_t max) {
  for (int c; (c = std::fgetc(f)) != EOF && c != '\n';)
    if (line && line->size() < max) line->push_back(static_cast<char>(c));
}

// The start of the next line from here on that begins with "#" (the stream
// stands at a line start), -1 when there is none; the stream stands behind
// the "#".
long Next_Header(FILE* f) {
  for (;;) {
    const long at = std::ftell(f);
    const int c = std::fgetc(f);
    if (c == EOF) return -1;
    if (c == '#') return at;
    if (c != '\n') Read_Line(f, nullptr, 0);
  }
}

// Number, version and name of a header line (the text behind its "#").
// False when the number cannot be read or the name is empty.
bool Parse_Header(const std::string& line, Einwirk_Def_Entry* e) {
  int used = 0;
  if (std::sscanf(line.c_str(), "%d%n", &e->number, &used) != 1) return false;
  const char* rest = line.c_str() + used;
  if (std::sscanf(rest, "%d%n", &e->version, &used) == 1)
    rest += used;
  else
    e->version = 1;
  while (*rest == ' ' || *rest == '\t') ++rest;
  std::memset(e->name, 0, sizeof e->name);
  if (static_cast<unsigned char>(*rest) != NAME_OPEN) {
    std::snprintf(e->name, sizeof e->name, "%s", EINWIRK_DEF_NO_NAME);
    return true;
  }
  ++rest;
  size_t n = 0;
  while (rest[n] && static_cast<unsigned char>(rest[n]) != NAME_CLOSE && rest[n] != '\r') ++n;
  if (n == 0) return false;
  std::memcpy(e->name, rest, n < EINWIRK_DEF_NAME_LENGTH ? n : EINWIRK_DEF_NAME_LENGTH);
  return true;
}

// Copies `count` bytes (all up to the end for a negative count).
bool Copy_Bytes(FILE* from, FILE* to, long count) {
  char buffer[4096];
  while (count != 0) {
    const size_t want = count < 0 || count > static_cast<long>(sizeof buffer) ? sizeof buffer : static_cast<size_t>(count);
    const size_t got = std::fread(buffer, 1, want, from);
    if (got > 0 && std::fwrite(buffer, 1, got, to) != got) return false;
    if (count > 0) count -= static_cast<long>(got);
    if (got < want) return count <= 0 && !std::ferror(from);
  }
  return true;
}

// "#number version «name»" and its line feed; the name cut to 28 characters.
void Write_Header(FILE* f, int number, int version, const char* name) {
  char cut[EINWIRK_DEF_WRITTEN_NAME + 1];
  std::snprintf(cut, sizeof cut, "%s", name);
  std::fprintf(f, "#%d %d ", number, version);
  Write_Section_Name(f, cut);
  std::fputc('\n', f);
}

struct Closing_File {
  FILE* f;
  ~Closing_File() {
    if (f) std::fclose(f);
  }
};

// Rewrites the file: the bytes before the entry's "#", then what `replace`
// writes, then the rest from `resume` on (the file's end when negative).
template <class Replace>
bool Rewrite(const Einwirk_Def_Entry& e, long resume, Replace replace) {
  const std::string path = Einwirk_Def_Path();
  Closing_File old{rt::fopen(path.c_str(), "rb")};
  if (!old.f) return false;
  rt::Save_Beside out(path.c_str());
  if (!out.stream() || !Copy_Bytes(old.f, out.stream(), e.position - 1)) return false;
  replace(out.stream());
  if (resume >= 0 && (std::fseek(old.f, resume, SEEK_SET) != 0 || !Copy_Bytes(old.f, out.stream(), -1))) return false;
  return out.commit();
}

// Where the entry's header line ends, and where the next header begins (-1:
// the entry runs to the end of the file).
bool Entry_Bounds(const Einwirk_Def_Entry& e, long* header_end, long* next) {
  Closing_File f{rt::fopen(Einwirk_Def_Path().c_str(), "rb")};
  if (!f.f || std::fseek(f.f, e.position, SEEK_SET) != 0) return false;
  Read_Line(f.f, nullptr, 0);
  *header_end = std::ftell(f.f);
  *next = Next_Header(f.f);
  return true;
}

// Imperfections of a type the editor does not offer go, with what they own.
void Drop_Unoffered_Imperfektionen() {
  Load_Structure* s = Get_Load_Structure();
  for (ImperfektionNode* m = s->imperfektionen.head; m;) {
    ImperfektionNode* next = m->next;
    if ((m->type == 1 && !(s->imperfektion_types & 1)) || (m->type == 2 && !(s->imperfektion_types & 2)))
      Delete_ImperfektionNode(m);
    m = next;
  }
}

// The current structure as a section in the run's temporary directory; ""
// when it could not be written.
std::string Write_Backup() {
  const std::string name = rt::make_temp_file(rt::run_temp_dir(), "EINW", ".TMP");
  if (name.empty()) return name;
  FILE* f = rt::fopen(name.c_str(), "wb");
  const bool ok = f && Write_EINWIRK_2003_Editor(f) == 1;
  if ((f && std::fclose(f) != 0) || !ok) {
    std::remove(name.c_str());
    return "";
  }
  return name;
}

void Restore_Backup(const std::string& name) {
  FILE* f = std::fopen(name.c_str(), "rb");
  // This run wrote the backup a moment ago with the same writer.
  (void)Read_EINWIRK_2003_Editor(f);
  if (f) std::fclose(f);
}

}  // namespace

std::string Einwirk_Def_Path() {
  const char* dram = QMUGetEnv("DRAM");
  return dram ? std::string(dram) + "\\Einwirk.def" : std::string();
}

int Read_Einwirk_Def_Index() {
  D.count = 0;
  const std::string path = Einwirk_Def_Path();
  if (path.empty()) return 0;
  Closing_File f{rt::fopen(path.c_str(), "rb")};
  if (!f.f) return 0;
  while (D.count < EINWIRK_DEF_MAX_ENTRIES && Next_Header(f.f) >= 0) {
    Einwirk_Def_Entry e{};
    e.position = std::ftell(f.f);
    std::string line;
    Read_Line(f.f, &line, HEADER_LINE_MAX);
    if (!Parse_Header(line, &e)) break;
    D.entries[D.count++] = e;
  }
  return D.count;
}

int Einwirk_Def_Count() { return D.count; }

const Einwirk_Def_Entry* Get_Einwirk_Def_Entry(int index) {
  return index >= 0 && index < D.count ? &D.entries[index] : nullptr;
}

int Save_Einwirk_Def_Entry(const char* name) {
  const std::string path = Einwirk_Def_Path();
  if (Blank(name) || path.empty()) return 0;
  const int number = Read_Einwirk_Def_Index();
  rt::Save_Beside out(path.c_str());
  if (!out.stream()) return 0;
  Closing_File old{rt::fopen(path.c_str(), "rb")};
  if (old.f && !Copy_Bytes(old.f, out.stream(), -1)) return 0;
  std::fputc('\n', out.stream());
  Write_Header(out.stream(), number, LOAD_SECTION_VERSION, name);
  Load_Structure* s = Get_Load_Structure();
  s->section_embedded = 1;
  const int written = Write_EINWIRK_2003_Editor(out.stream());
  s->section_embedded = 0;
  if (!written || !out.commit()) return 0;
  Read_Einwirk_Def_Index();
  return 1;
}

int Load_Einwirk_Def_Entry(int index) {
  const Einwirk_Def_Entry* e = Get_Einwirk_Def_Entry(index);
  if (!e) return 0;
  Closing_File f{rt::fopen(Einwirk_Def_Path().c_str(), "rb")};
  if (!f.f || std::fseek(f.f, e->position, SEEK_SET) != 0) return 0;
  Read_Line(f.f, nullptr, 0);
  const std::string backup = Write_Backup();
  if (backup.empty()) {
    Show_Warning({"Das Belastungsschema wurde nicht geladen, weil die aktuellen",
          "Definitionen nicht zwischengespeichert werden konnten."});
    return 0;
  }
  Load_Structure* s = Get_Load_Structure();
  char groups[ALTERNATIVGRUPPEN][sizeof s->alternativgruppen[0]];
  std::memcpy(groups, s->alternativgruppen, sizeof groups);
  s->section_embedded = 1;
  s->section_version = e->version;
  const int complete = Read_EINWIRK_2003_Editor(f.f);
  s->section_embedded = 0;
  s->section_version = 0;
  if (!complete) {
    Restore_Backup(backup);
    std::memcpy(s->alternativgruppen, groups, sizeof groups);
    std::remove(backup.c_str());
    Show_Warning({"Das Belastungsschema konnte nicht vollständig gelesen werden.",
          "Die bisherigen Definitionen bleiben erhalten."});
    return 0;
  }
  std::remove(backup.c_str());
  Drop_Unoffered_Imperfektionen();
  return 1;
}

int Rename_Einwirk_Def_Entry(int index, const char* name) {
  const Einwirk_Def_Entry* e = Get_Einwirk_Def_Entry(index);
  long header_end = 0, next = 0;
  if (!e || Blank(name) || !Entry_Bounds(*e, &header_end, &next)) return 0;
  const Einwirk_Def_Entry entry = *e;
  const bool ok = Rewrite(entry, header_end, [&](FILE* out) { Write_Header(out, entry.number, entry.version, name); });
  // Later entries move when the header's length changes.
  Read_Einwirk_Def_Index();
  return ok ? 1 : 0;
}

int Delete_Einwirk_Def_Entry(int index) {
  const Einwirk_Def_Entry* e = Get_Einwirk_Def_Entry(index);
  long header_end = 0, next = 0;
  if (!e || !Entry_Bounds(*e, &header_end, &next)) return 0;
  const bool ok = Rewrite(*e, next, [](FILE*) {});
  Read_Einwirk_Def_Index();
  return ok ? 1 : 0;
}
