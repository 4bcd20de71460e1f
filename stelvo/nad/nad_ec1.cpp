#include "stelvo/nad/nad_ec1.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_file.h"

namespace {

// Bounds of a table read from the definition file.
constexpr int kMaxColumns = 100;
constexpr int kMaxRows = 1000;

const char kUserTitle[] = "benutzerdefiniert, editierbar";

bool Begins_With(const char* line, const char* key) { return std::strncmp(line, key, std::strlen(key)) == 0; }

char* Copy_Text(const char* text) {
  const std::size_t n = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(n));
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

void Replace_Text(char** slot, const char* text) {
  std::free(*slot);
  *slot = text ? Copy_Text(text) : nullptr;
}

// The line end (and a carriage return before it) taken off.
void Cut_Line_End(char* line) { line[std::strcspn(line, "\r\n")] = 0; }

// One text line of at most size - 1 characters; the rest of a longer line is
// dropped. False at the end of the file.
bool Read_Text_Line(FILE* f, char* line, int size) {
  if (!std::fgets(line, size, f)) return false;
  if (!std::strchr(line, '\n')) Skip_Line(f);
  Cut_Line_End(line);
  return true;
}

void Free_Table(NAD_EC1_Table* t) {
  if (!t) return;
  for (char* text : {t->title1, t->title2, t->annex_title, t->label}) std::free(text);
  std::free(t->values);
  std::free(t);
}

// The rest of one definition after its "#TAB" line; false when it is damaged.
bool Read_Definition(FILE* f, NAD_EC1_Table* t) {
  char line[199];
  if (!Read_Text_Line(f, line, sizeof line) || !(t->title1 = Copy_Text(line))) return false;
  if (!Read_Text_Line(f, line, sizeof line) || !(t->title2 = Copy_Text(line))) return false;
  int* a = t->layout_a;
  int* b = t->layout_b;
  char label[199];
  if (std::fscanf(f, "%d%d%d%d", &a[0], &a[1], &a[2], &a[3]) != 4 ||
      std::fscanf(f, "%d%d%d%d", &b[0], &b[1], &b[2], &b[3]) != 4)
    return false;
  b[0] -= a[0];
  b[1] -= a[1];
  int columns = 0, rows = 0;
  if (std::fscanf(f, "%d%d%198s", &columns, &rows, label) != 3 || !(t->label = Copy_Text(label))) return false;
  if (columns < 1 || columns > kMaxColumns || rows < 1 || rows > kMaxRows) return false;
  t->values = static_cast<double*>(std::calloc(static_cast<std::size_t>(columns) * rows, sizeof(double)));
  if (!t->values) return false;
  t->columns = columns;
  t->rows = rows;
  return true;
}

int Values(const NAD_EC1_Table* t) { return t->columns * t->rows; }

// The table of n (1..10) in the block, or null.
NAD_EC1_Table* Slot(const NAD_EC1* block, int n) { return n >= 1 && n <= kEc1Tables ? block->tables[n - 1] : nullptr; }

void Withdraw(NAD_EC1* block, int n) {
  NAD_EC1_Table* t = Slot(block, n);
  if (!t) return;
  Replace_Text(&t->annex_title, nullptr);
  t->supplied = 0;
}

void Read_Table_Values(FILE* f, NAD_EC1_Table* t, int n) {
  char line[299];
  if (!Read_Text_Line(f, line, sizeof line)) return;
  Replace_Text(&t->annex_title, line);
  // A table with too few numbers stops at the first that is not one.
  for (int i = 0; i < Values(t); ++i)
    if (std::fscanf(f, "%lf", &t->values[i]) != 1) break;
  t->supplied = 1;
  if (NAD_Trace_On()) std::printf("%d.", n);
}

void Read_Settings(FILE* f, NAD_EC1* block) {
  int count = 0, ignored = 0;
  if (std::fscanf(f, "%d%d", &count, &ignored) != 2) return;
  if (count > kEc1Settings) count = kEc1Settings;
  for (int i = 0; i < count; ++i)
    if (std::fscanf(f, "%d", &block->settings[i]) != 1) break;
  if (NAD_Trace_On()) std::printf("99");
}

std::string Data_File_Path(int file_number) {
  if (file_number) {
    const char* dram = QMUGetEnv("DRAM");
    return dram ? std::string(dram) + "\\WUSL-NADs.def" : std::string();
  }
  const char* data = QMUGetEnv("DATA");
  return data ? std::string(data) + "\\NAD\\WUSL-Tabs.val" : std::string();
}

// How the name line of an entry names the annex: exactly (both without
// trailing blanks), or as a variant of it, the name followed by an addition
// in brackets such as "Deutschland (alt)". A line that goes on with other
// words names another annex.
enum class Naming { None, Variant, Exact };

Naming Name_Of_Entry(char* line, const char* name) {
  Cut_Line_End(line);
  Trim_Right_Blanks(line);
  std::size_t n = std::strlen(name);
  while (n > 0 && name[n - 1] == ' ') --n;  // as the line, without trailing blanks
  if (std::strncmp(line, name, n) != 0) return Naming::None;
  if (line[n] == 0) return Naming::Exact;
  const char* rest = line + n;
  while (*rest == ' ') ++rest;
  return *rest == '(' ? Naming::Variant : Naming::None;
}

// Calls on_entry with the naming of every entry, the stream standing behind
// the entry's name line.
template <class On_Entry>
void For_Each_Entry(FILE* f, const char* name, On_Entry on_entry) {
  char line[299];
  while (std::fgets(line, sizeof line, f)) {
    if (!Begins_With(line, "#NAD")) continue;
    if (!std::fgets(line, sizeof line, f)) break;
    if (!std::strchr(line, '\n')) Skip_Line(f);
    on_entry(Name_Of_Entry(line, name));
  }
}

bool Copy_Stream(FILE* from, FILE* to) {
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, from)) > 0)
    if (std::fwrite(buffer, 1, n, to) != n) return false;
  return !std::ferror(from);
}

}  // namespace

int Read_EC1_Table_Definitions(NAD_EC1* block) {
  const char* data = QMUGetEnv("DATA");
  if (!block || !data) return 0;
  FILE* f = rt::fopen((std::string(data) + "\\NAD\\WUSL-Tabs.def").c_str(), "r");
  if (!f) return 0;
  Free_NAD_EC1_Tables(block);
  std::memset(block->settings, 0, sizeof block->settings);
  int count = 0;
  char line[199];
  while (std::fgets(line, sizeof line, f)) {
    int n = 0;
    if (!Begins_With(line, "#TAB") || std::sscanf(line + 4, "%d", &n) != 1 || n < 1 || n > kEc1Tables) continue;
    if (!std::strchr(line, '\n')) Skip_Line(f);
    NAD_EC1_Table* t = static_cast<NAD_EC1_Table*>(std::calloc(1, sizeof(NAD_EC1_Table)));
    if (!t) break;
    Free_Table(block->tables[n - 1]);  // a table defined twice: the later definition
    block->tables[n - 1] = t;
    if (!Read_Definition(f, t)) break;  // what was read so far stays
    ++count;
  }
  std::fclose(f);
  return count;
}

void Init_NAD_EC1(NAD_EC1* block) {
  if (!block) return;
  block->lead_psi_switch = 2;
  block->lead_psi_switch_wind = 2;
  (void)Load_NAD_EC1(0, "EC-Standardparameter", block);  // without the file the built-in values stay
}

int Load_NAD_EC1(int file_number, const char* name, NAD_EC1* block) {
  const std::string path = Data_File_Path(file_number);
  if (path.empty()) return 0;
  return Read_EC1_Annex_Entry(path.c_str(), name, block);
}

int Read_EC1_Annex_Entry(const char* path, const char* name, NAD_EC1* block) {
  if (!path || !name || !block) return 0;
  FILE* f = rt::fopen(path, "r");
  if (!f) return 0;
  if (NAD_Trace_On()) std::printf(" EC1: searching %s\n", name);
  // Entries of the very name are read; the variants of the name only when the
  // name has no entry of its own, so that one annex never takes another's.
  bool exact = false;
  For_Each_Entry(f, name, [&](Naming naming) { exact = exact || naming == Naming::Exact; });
  std::clearerr(f);
  std::rewind(f);
  const Naming wanted = exact ? Naming::Exact : Naming::Variant;
  For_Each_Entry(f, name, [&](Naming naming) {
    if (naming != wanted) return;
    int mode = 0;
    if (std::fscanf(f, "%d", &mode) == 1) block->mode = mode;
    Read_NAD_EC1_Data(f, block);
  });
  std::fclose(f);
  return 1;
}

void Read_NAD_EC1_Data(FILE* f, NAD_EC1* block) {
  if (!f || !block) return;
  if (NAD_Trace_On()) std::printf(" EC1: reading ... ");
  char line[299];
  for (long start = std::ftell(f); std::fgets(line, sizeof line, f); start = std::ftell(f)) {
    if (Begins_With(line, "#NAD")) {
      // The next entry is examined by the caller as well.
      std::fseek(f, start, SEEK_SET);
      break;
    }
    if (Begins_With(line, "~DATA")) {
      int ignored = 0;
      std::fscanf(f, "%d%d%d", &ignored, &block->lead_psi_switch, &block->lead_psi_switch_wind);
      continue;
    }
    int n = 0;
    if (!Begins_With(line, "~TAB") || std::sscanf(line + 4, "%d", &n) != 1) continue;
    if (!std::strchr(line, '\n')) Skip_Line(f);
    if (n == 99)
      Read_Settings(f, block);
    else if (NAD_EC1_Table* t = Slot(block, n))
      Read_Table_Values(f, t, n);
  }
  if (NAD_Trace_On()) std::printf("\n");
}

int Write_NAD_EC1_Data(FILE* f, const NAD_EC1* block) {
  if (!f || !block) return -1;
  bool ok = std::fprintf(f, "~DATA\n%d %d %d\n\n", 1, block->lead_psi_switch, block->lead_psi_switch_wind) >= 0;
  for (int n = 1; n <= kEc1Tables; ++n) {
    const NAD_EC1_Table* t = Slot(block, n);
    if (!t || !t->supplied) continue;
    ok = ok && std::fprintf(f, "~TAB%d\n%s\n", n, t->annex_title ? t->annex_title : "") >= 0;
    for (int r = 0; r < t->rows; ++r) {
      for (int c = 0; c < t->columns; ++c) ok = ok && std::fprintf(f, " %6.3f", t->values[r * t->columns + c]) >= 0;
      ok = ok && std::fprintf(f, "\n") >= 0;
    }
    ok = ok && std::fprintf(f, "\n") >= 0;
  }
  ok = ok && std::fprintf(f, "~TAB99\n %d 0", kEc1Settings) >= 0;
  for (int setting : block->settings) ok = ok && std::fprintf(f, " %d", setting) >= 0;
  return ok && std::fprintf(f, "\n\n") >= 0 ? 0 : -1;
}

int Write_EC1_Annex_Entry(FILE* f, const char* name, const NAD_EC1* block) {
  if (!f || !block || NAD_Name_Refusal(name)) return -1;
  if (std::fprintf(f, "#NAD\n%s\n%d\n\n", name, block->mode) < 0) return -1;
  return Write_NAD_EC1_Data(f, block);
}

int Save_EC1_Annex_Entry(int append, const char* name, const NAD_EC1* block) {
  const char* dram = QMUGetEnv("DRAM");
  if (!dram || !name || !block) return 0;
  const std::string path = std::string(dram) + "\\WUSL-NADs.def";
  rt::Save_Beside save(path.c_str());
  if (!save.stream()) return 0;
  // Appending writes the present entries into the new file first, so that a
  // failed save leaves the old file as it was.
  if (append) {
    if (FILE* old = rt::fopen(path.c_str(), "rb")) {
      const bool copied = Copy_Stream(old, save.stream());
      std::fclose(old);
      if (!copied) return 0;
    }
  }
  if (Write_EC1_Annex_Entry(save.stream(), name, block) < 0) return 0;
  return save.commit() ? 1 : 0;
}

void Set_NAD_EC1_Flag(NAD_EC1* block, int flag) {
  if (!block) return;
  block->mode = flag ? 2 : 1;
  Withdraw(block, flag ? 9 : 8);
}

int Compare_NAD_EC1(const NAD_EC1* a, const NAD_EC1* b) {
  if (!a || !b) return 1;
  for (int n = 1; n <= kEc1Tables; ++n) {
    const NAD_EC1_Table* x = Slot(a, n);
    const NAD_EC1_Table* y = Slot(b, n);
    if (!x || !y) continue;
    if (x->supplied != y->supplied) return 1;
    if (!x->supplied) continue;
    // Tables of different sizes cannot hold the same values.
    if (x->columns != y->columns || x->rows != y->rows) return 1;
    for (int i = 0; i < Values(x); ++i)
      if (std::fabs(x->values[i] - y->values[i]) > 0.0001) return 1;
  }
  return std::memcmp(a->settings, b->settings, sizeof a->settings) != 0 ||
                 a->lead_psi_switch != b->lead_psi_switch || a->lead_psi_switch_wind != b->lead_psi_switch_wind
             ? 1
             : 0;
}

void Copy_NAD_EC1(NAD_EC1* dst, const NAD_EC1* src) {
  if (!dst || !src) return;
  for (int n = 1; n <= kEc1Tables; ++n) {
    NAD_EC1_Table* to = Slot(dst, n);
    if (!to) continue;
    const NAD_EC1_Table* from = Slot(src, n);
    if (from && from->supplied) {
      // Never more values than either table holds.
      const int count = Values(to) < Values(from) ? Values(to) : Values(from);
      if (count > 0) std::memcpy(to->values, from->values, count * sizeof(double));
      Replace_Text(&to->annex_title, kUserTitle);
      to->supplied = 1;
    } else {
      to->supplied = 0;
    }
  }
  std::memcpy(dst->settings, src->settings, sizeof dst->settings);
  dst->lead_psi_switch = src->lead_psi_switch;
  dst->lead_psi_switch_wind = src->lead_psi_switch_wind;
}

void Free_NAD_EC1_Tables(NAD_EC1* block) {
  if (!block) return;
  for (NAD_EC1_Table*& t : block->tables) {
    Free_Table(t);
    t = nullptr;
  }
}

int Check_NAD_EC1() { return 0; }
