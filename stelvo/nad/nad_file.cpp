#include "stelvo/nad/nad_file.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nad/nad.h"

namespace {

void Set_Record_Name(NAD* record, const char* name) { std::snprintf(record->name, sizeof record->name, "%s", name); }

// Whether the next thing after blanks is the keyword of another block; the
// stream stays where it was, since block readers find their lines by their
// leading blanks.
bool Empty_Block(FILE* f) {
  fpos_t at;
  if (std::fgetpos(f, &at) != 0) return false;
  int c;
  while ((c = std::getc(f)) != EOF && std::isspace(c)) {
  }
  std::clearerr(f);
  std::fsetpos(f, &at);
  return c == '#';
}

bool Begins_With(const char* line, const char* key) { return std::strncmp(line, key, std::strlen(key)) == 0; }

std::string User_Set_Path(const char* dram, int k) { return std::string(dram) + "\\NADS\\" + std::to_string(k) + ".NAD"; }

}  // namespace

const char* NAD_Name_Refusal(const char* name) {
  if (!name || !*name) return "Der Name ist leer.";
  const std::size_t n = std::strlen(name);
  if (n > static_cast<std::size_t>(kNadNameMax)) return "Der Name ist länger als 99 Zeichen.";
  if (std::strpbrk(name, "\xAE\xAF\r\n")) return "Der Name darf weder « noch » noch einen Zeilenwechsel enthalten.";
  return nullptr;
}

int Write_NAD_File(FILE* f, NAD* r) {
  if (!f || !r || NAD_Name_Refusal(r->name)) return -1;
  if (std::fprintf(f, "NAD/Version 1\n\n") < 0 || std::fprintf(f, " %d \xAE%s\xAF %d\n", r->number, r->name,
                                                                   r->header_flag) < 0)
    return -1;
  if (std::fprintf(f, "\n\n#EC0\n") < 0 || Write_NAD_EC0(f, &r->ec0) < 0) return -1;
  if (std::fprintf(f, "\n\n#EC2\n") < 0 || Write_NAD_EC2(f, &r->ec2) < 0) return -1;
  if (std::fprintf(f, "\n\n#EC3\n") < 0 || Write_NAD_EC3(f, &r->ec3) < 0) return -1;
  if (std::fprintf(f, "\n\n#EC5\n") < 0 || Write_NAD_EC5(f, &r->ec5) < 0) return -1;
  if (std::fprintf(f, "\n\n#EC6\n") < 0 || Write_NAD_EC6(f, &r->ec6) < 0) return -1;
  if (std::fprintf(f, "\n\n#EC9\n") < 0) return -1;
  return Write_NAD_EC9(f, &r->ec9);
}

rt::Status Read_NAD_File(FILE* f, NAD* r, int* blocks_ok) {
  if (blocks_ok) *blocks_ok = 1;
  if (!f || !r) return rt::Status::failure("Annex-Datei: keine Datei oder kein Datensatz");
  int version = 0;
  if (std::fscanf(f, "NAD/Version %d", &version) != 1)
    return rt::Status::failure("Annex-Datei: die Versionszeile fehlt");
  // The header line names the annex and carries the flag of the German
  // rules, which the blocks take over: without the whole line the file is
  // not this annex's.
  char name[100] = "";
  if (std::fscanf(f, "%d", &r->number) != 1 || Read_Quoted_String(f, name) <= 0 ||
      std::fscanf(f, "%d", &r->header_flag) != 1)
    return rt::Status::failure("Annex-Datei: die Kopfzeile ist fehlerhaft");
  Set_Record_Name(r, name);
  // Blocks are found by keyword from the start of the file, so a damaged
  // block never hides a later one. Keywords of blocks this program does not
  // hold are left alone. A block that is missing, or has no lines (its
  // keyword followed by the next), keeps its values; one that is there must
  // be read to its end: a block cut short or unreadable makes the file not
  // whole.
  bool whole = true;
  auto block = [&](const char* keyword, auto read) {
    if (Seek_Keyword_Int(keyword, f, nullptr) && !Empty_Block(f) && !read()) whole = false;
  };
  block("#EC0", [&] { return Read_NAD_EC0(f, &r->ec0, 1).ok(); });
  block("#EC2", [&] { return Read_NAD_EC2(f, &r->ec2).ok(); });
  block("#EC3", [&] { return Read_NAD_EC3(f, &r->ec3, 1).ok() && r->ec3.ec3_8.version > 0; });
  block("#EC5", [&] { return Read_NAD_EC5(f, &r->ec5, 1).ok(); });
  block("#EC6", [&] { return Read_NAD_EC6(f, &r->ec6).ok(); });
  block("#EC9", [&] { return Read_NAD_EC9(f, &r->ec9).ok(); });
  if (blocks_ok && !whole) *blocks_ok = 0;
  return rt::Status::success();
}

std::string NAD_File_Path(int k, const char* builtin_name) {
  if (k) {
    const char* dram = QMUGetEnv("DRAM");
    return dram ? User_Set_Path(dram, k) : std::string();
  }
  const char* data = QMUGetEnv("DATA");
  return data && builtin_name ? std::string(data) + "\\NAD\\" + builtin_name + ".NAD" : std::string();
}

int Load_NAD_File(int k, const char* builtin_name, NAD* r, int* blocks_ok) {
  if (blocks_ok) *blocks_ok = 1;
  const std::string path = NAD_File_Path(k, builtin_name);
  if (path.empty() || !r) return 0;
  FILE* f = rt::fopen(path.c_str(), "r");
  if (!f) return 0;
  const int result = Read_NAD_File(f, r, blocks_ok).ok() ? 1 : 0;
  if (result) {
    r->user_set = k > 0 ? 1 : 0;
    (void)Load_NAD_EC1(k, r->name, &r->ec1);  // without its entry the block keeps the defaults
    Set_NAD_EC1_Flag(&r->ec1, r->header_flag);
    Set_NAD_EC2_Flag(&r->ec2, r->header_flag);
    Set_NAD_EC3_Flag(&r->ec3, r->header_flag);
    Set_NAD_EC5_Flag(&r->ec5, r->header_flag);
    Set_NAD_EC6_Flag(&r->ec6, r->header_flag);
    Set_NAD_EC9_Flag(&r->ec9, r->header_flag);
  }
  std::fclose(f);
  return result;
}

int Save_NAD_File_As(const char* path, NAD* record) {
  if (!path || !record) return 0;
  rt::Save_Beside save(path);
  if (!save.stream() || Write_NAD_File(save.stream(), record) < 0) return 0;
  return save.commit() ? 1 : 0;
}

int Save_User_NAD_File(int k, NAD* record) {
  const char* dram = QMUGetEnv("DRAM");
  if (!dram || k < 1) return 0;
  if (record) return Save_NAD_File_As(User_Set_Path(dram, k).c_str(), record);
  // Deleting a set moves the sets behind it down, so none becomes unreachable.
  if (rt::remove(User_Set_Path(dram, k).c_str()) != 0) return 0;
  for (int j = k + 1; j <= kNadMaxUserSets; ++j)
    if (rt::file_exists(User_Set_Path(dram, j).c_str()) &&
        rt::rename(User_Set_Path(dram, j).c_str(), User_Set_Path(dram, j - 1).c_str()) != 0)
      return 0;
  return 1;
}

void Read_Old_Entry_Header(FILE* stream, const char* line, int* number, char name[100]) {
  *number = 0;
  name[0] = 0;
  if (std::sscanf(line + 4, " %d", number) != 1) std::fscanf(stream, " %d", number);
  // The name follows the number on the "#NAD" line or on the next line.
  const char* q = std::strchr(line, '\xAE');
  if (q) {
    const char* e = std::strchr(q + 1, '\xAF');
    std::snprintf(name, 100, "%.*s", e ? static_cast<int>(e - q - 1) : 0, q + 1);
  } else {
    Read_Quoted_String(stream, name);
  }
}

int Seek_Old_Section_Line(FILE* f, const char* key, const char* stop_key, int* out) {
  if (!f || !key || !stop_key) return 0;
  const long start = std::ftell(f);
  char line[300];
  while (std::fgets(line, sizeof line, f)) {
    if (Begins_With(line, key)) {
      int value;
      if (out && std::sscanf(line + std::strlen(key), "%d", &value) == 1) *out = value;
      // A line longer than the buffer: the rest of it is not the next line.
      if (!std::strchr(line, '\n')) Skip_Line(f);
      return 1;
    }
    if (Begins_With(line, stop_key)) {
      std::fseek(f, start, SEEK_SET);
      return 2;
    }
    if (std::strlen(line) > 1 && NAD_Trace_On()) std::printf("***** Spooling *****: %s", line);
  }
  std::clearerr(f);
  std::fseek(f, start, SEEK_SET);
  return 0;
}

void Safeguard_Proper_Version() {
  const char* dram = QMUGetEnv("DRAM");
  if (!dram) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 1);
    return;
  }
  const std::string folder = std::string(dram) + "\\NADS";
  if (rt::dir_exists(folder.c_str())) return;  // converted before
  if (_mkdir(folder.c_str()) != 0) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 2);
    return;
  }
  if (!rt::dir_exists(folder.c_str())) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 3);
    return;
  }
  FILE* old = rt::fopen((std::string(dram) + "\\NADs-EC2.DEF").c_str(), "r");
  if (!old) return;
  static NAD conversion;  // large; private to the conversion
  char line[300];
  for (int k = 1; k <= kNadMaxUserSets && std::fgets(line, sizeof line, old);) {
    if (!Begins_With(line, "#NAD")) continue;
    Reinit_NAD_Blocks(&conversion);
    char name[100] = "";
    int number = 0;
    Read_Old_Entry_Header(old, line, &number, name);
    rt::Status read = Read_NAD_EC2(old, &conversion.ec2);
    read &= Read_NAD_EC3(old, &conversion.ec3, 0);
    read &= Read_NAD_EC5(old, &conversion.ec5, 0);
    // Without its " Lastfaktoren" part an entry keeps the default factors.
    (void)Read_NAD_EC0(old, &conversion.ec0, 0);
    // The conversion runs once: an entry that cannot be read, or whose file
    // cannot be written, is named on standard output as the other failures
    // are, and the next entry takes its number, so that the set numbers stay
    // without gaps.
    if (!read) {
      std::printf("Safeguard_Proper_Version: ERROR %d (%s)\n", 4, name);
      continue;
    }
    conversion.number = number;
    conversion.header_flag = 0;
    Set_Record_Name(&conversion, name);
    if (!Save_NAD_File_As(User_Set_Path(dram, k).c_str(), &conversion)) {
      std::printf("Safeguard_Proper_Version: ERROR %d (%s)\n", 5, name);
      continue;
    }
    ++k;
  }
  std::fclose(old);
}
