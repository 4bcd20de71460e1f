// Backups of one data set and crash recovery (see savefiles.h).
#include "stelvo/core/savefiles.h"

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/prefix.h"
#include "stelvo/core/report.h"

namespace {

Save_Files_State state = {1, nullptr, nullptr, {}, {}, {}, {}, {}, nullptr, nullptr};

std::string Join(const char* a, const char* b) { return std::string(a ? a : "") + (b ? b : ""); }

// Reads a save file with a stream reader; the stream is closed here.
int Read_With(Save_Reader reader, const std::string& path) {
  // A missing reader, path or file gives 1; otherwise the reader's own code is passed on, 0
  // meaning success.
  if (!reader || path.empty()) return 1;
  FILE* fp = rt::fopen(path.c_str(), "rb");
  if (!fp) return 1;
  int r = reader(fp);
  std::fclose(fp);
  return r;
}

// With save files disabled nothing is deleted, so files left from earlier stay on the disk.
void Remove_If_Enabled(const std::string& path) {
  if (state.enabled && !path.empty()) rt::remove(path.c_str());
}

// The question of the crash recovery; nonzero for yes.
int Ask_Load_Temp_Save() {
  return Report_Question({"Es existiert noch eine temporäre Sicherung, die während",
                          "der letzten Bearbeitung der Position angelegt wurde.",
                          "Dies lässt auf einen irregulären Abbruch schließen.", "",
                          "Soll die temporäre Sicherung anstelle der", "älteren regulären Sicherung geladen werden?"},
                         3, 1);
}

}  // namespace

// Base "P" and name "_00" give P_00.bak, P_00.clcbak and P_00.cmp. The regular and guard paths are
// taken whole, null becoming empty; an empty guard path switches off the guard test in
// Changed_Since_Calc_Save. The enabled flag is not touched.
void Init_Save_Files(Save_Reader reader, Save_Writer writer, const char* base, const char* name,
                     const char* regular_path, const char* guard_path) {
  state.reader = reader;
  state.writer = writer;
  std::string stem = Join(base, name);
  state.temp_path = stem + ".bak";
  state.calc_path = stem + ".clcbak";
  state.compare_path = stem + ".cmp";
  state.regular_path = regular_path ? regular_path : "";
  state.guard_path = guard_path ? guard_path : "";
}

void Init_Save_Files_Suffixed(Save_Reader reader, Save_Writer writer, const char* base, const char* name,
                              const char* regular_suffix, const char* guard_suffix) {
  std::string regular = Join(base, regular_suffix);
  std::string guard = Join(base, guard_suffix);
  // A missing suffix is passed on as null; otherwise the bare base would be taken for the path of
  // a file.
  Init_Save_Files(reader, writer, base, name, regular_suffix ? regular.c_str() : nullptr,
                  guard_suffix ? guard.c_str() : nullptr);
}

// Nothing in this module sets the flag back to 1, so switching off lasts for the rest of the run.
void Disable_Save_Files() { state.enabled = 0; }

void Switch_Off_Save_Files() { state.enabled = 0; }

// Looks at the disk only, whether or not save files are enabled.
int Temp_Save_Exists() { return File_Exists(state.temp_path.c_str()); }

// Returns 0 only when the writer succeeded and the new file was committed in place of the old one;
// a nonzero writer code is handed to the caller.
int Write_Save_To(const char* path) {
  if (!state.writer || !state.enabled || !path || !*path) return 1;
  rt::Save_Beside save(path);
  if (!save.stream()) return 1;
  int r = state.writer(save.stream());
  if (r != 0) return r;  // the new file is dropped, the old one stays
  return save.commit() ? 0 : 1;
}

int Write_Temp_Save() { return Write_Save_To(state.temp_path.c_str()); }

int Write_Calc_Save() { return Write_Save_To(state.calc_path.c_str()); }

// The caller has to close the returned stream.
FILE* Open_Temp_Save() {
  if (!state.enabled || state.temp_path.empty()) return nullptr;
  return rt::fopen(state.temp_path.c_str(), "rb");
}

int Read_File_With(Save_Path_Reader reader, const char* path) {
  if (!reader || !path || !File_Exists(path)) return 1;
  FILE* fp = rt::fopen(path, "rb");
  if (!fp) return 1;
  // The stream is handed over to the reader and not closed here, unlike in Read_With.
  return reader(fp, path);
}

int Read_Temp_Save_With(Save_Reader reader) { return Read_With(reader, state.temp_path); }

int Read_Calc_Save_With(Save_Reader reader) { return Read_With(reader, state.calc_path); }

// Returns 0 only when both files could be read to the end and are equal. Anything that prevents
// the comparison, disabled save files included, counts as a difference.
int Files_Differ(const char* a, const char* b) {
  if (!state.enabled || !a || !b) return 1;
  FILE* fa = rt::fopen(a, "rb");
  if (!fa) return 1;
  FILE* fb = rt::fopen(b, "rb");
  if (!fb) {
    std::fclose(fa);
    return 1;
  }
  int differ = 0;
  for (;;) {
    // Files of unequal length differ where one gives EOF and the other still a byte.
    int ca = std::getc(fa), cb = std::getc(fb);
    if (ca != cb) {
      differ = 1;
      break;
    }
    if (ca == EOF) break;
  }
  // getc returns EOF on a read error too, so two files could seem to end together without having
  // been read through.
  if (std::ferror(fa) || std::ferror(fb)) differ = 1;
  std::fclose(fa);
  std::fclose(fb);
  return differ;
}

// Writes the current data to the compare file and compares the bytes, so the writer must produce
// the same bytes for the same data. If the data cannot be written, it counts as changed. The
// compare file stays until Remove_Save_Files.
int Changed_Since_File(const char* path) {
  if (!state.enabled) return 1;
  if (Write_Save_To(state.compare_path.c_str()) != 0) return 1;
  return Files_Differ(path, state.compare_path.c_str());
}

int Changed_Since_Temp_Save() { return Changed_Since_File(state.temp_path.c_str()); }

int Changed_Since_Regular_Save() { return Changed_Since_File(state.regular_path.c_str()); }

int Changed_Since_Calc_Save() {
  // When a guard file is named but missing, the calculation save counts as outdated without a
  // comparison.
  if (!state.guard_path.empty() && !File_Exists(state.guard_path.c_str())) return 1;
  return Changed_Since_File(state.calc_path.c_str());
}

int Remove_Temp_Save() {
  Remove_If_Enabled(state.temp_path);
  return 0;
}

int Remove_Calc_Save() {
  Remove_If_Enabled(state.calc_path);
  return 0;
}

int Remove_Save_Files() {
  Remove_If_Enabled(state.temp_path);
  Remove_If_Enabled(state.calc_path);
  Remove_If_Enabled(state.compare_path);
  return 0;
}

// Returns 1 only when the user wanted the temporary save and it could not be read. No save, an
// identical save, a refusal and a successful load all give 0.
int Offer_Crash_Recovery() {
  if (!Temp_Save_Exists()) return 0;
  // The question is left out only when the temporary save is proven equal to the current data, as
  // loading it would change nothing.
  bool ask = true;
  if (state.enabled)
    ask = Write_Save_To(state.compare_path.c_str()) != 0 ||
          Files_Differ(state.temp_path.c_str(), state.compare_path.c_str()) != 0;
  if (ask && Ask_Load_Temp_Save()) {
    if (Read_With(state.reader, state.temp_path) != 0) {
      Send_Fehler_Current("Datensatz der temporären Sicherung nicht lesbar");
      // The temporary save may be the only copy of the work: it stays.
      Remove_If_Enabled(state.compare_path);
      return 1;
    }
  }
  // Reached after a load, a refusal or an identical save: the backups have served their purpose
  // and would otherwise bring up the question again at the next start.
  Remove_Save_Files();
  return 0;
}

int File_Exists(const char* path) { return path && *path && rt::file_exists(path) ? 1 : 0; }

int Copy_File(const char* target, const char* source) {
  if (!target || !source || !*target || !*source) return 1;
  // Opening the source first makes an unreadable source fail before the target is touched. Note
  // that copy_file takes the source first, the reverse of this function's order.
  FILE* in = rt::fopen(source, "rb");
  if (!in) return 1;
  std::fclose(in);
  return rt::copy_file(source, target) ? 0 : 1;
}

int Copy_Prefixed_File_Remembered(const char* target_suffix, const char* source_suffix) {
  Free_And_Null(&state.copy_target);
  Free_And_Null(&state.copy_source);
  const char* target = Prefixed_Name_Static(target_suffix);
  if (!target) return 1;
  // Prefixed_Name_Static reuses one buffer, so the target must be duplicated before the source
  // name overwrites it. Both copies stay in the state until the next call frees them.
  state.copy_target = Dup_String(target);
  const char* source = Prefixed_Name_Static(source_suffix);
  if (!source) return 1;
  state.copy_source = Dup_String(source);
  if (!state.copy_target || !state.copy_source) return 1;
  return Copy_File(state.copy_target, state.copy_source);
}

const Save_Files_State* Get_Save_Files_State() { return &state; }
