// The project's path prefix and the files named by it (see prefix.h).
#include "stelvo/core/prefix.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"

namespace {

// Keeps the one project prefix and builds file names by appending a suffix to it, then opens,
// tests, copies, renames or removes the files so named. Setting the prefix also derives the
// project directory. Clean-up by pattern deletes only files whose remainder behind the prefix has
// one of the listed suffix forms. Temporary files are tracked in slots of the same record, so that
// closing a stream, or resetting the record, also deletes its file.
Project_Prefix project = {};

bool is_sep(char c) { return c == '\\' || c == '/'; }

// The target needs PREFIX_NAME_MAX + 1 bytes; longer text is cut and still terminated.
void copy_bounded(char* out, const std::string& text) {
  size_t n = std::min<size_t>(text.size(), PREFIX_NAME_MAX);
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

// prefix + suffix; false when it would exceed 260 characters.
bool Build_Name(const char* suffix, std::string& out) {
  // The name is completed even when it is too long, because Prefixed_Name still copies its
  // beginning.
  out.assign(project.prefix, static_cast<size_t>(project.length));
  if (suffix) out += suffix;
  return out.size() <= static_cast<size_t>(PREFIX_NAME_MAX);
}

// Start of the file-name part: after the last separator, else after the
// first colon, else 0.
size_t Name_Part_Start(const std::string& name) {
  // "C:\P\H1" gives 5 and "C:H1" gives 2, in both cases the position of "H1".
  size_t i = name.size();
  while (i > 0 && !is_sep(name[i - 1])) --i;
  if (i > 0) return i;
  size_t colon = name.find(':');
  return colon == std::string::npos ? 0 : colon + 1;
}

bool same_char(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// Case-blind match of a suffix form: '#' one digit, '@' a run of one or more
// digits, every other character itself.
bool Form_Match(const char* form, const char* text) {
  for (;;) {
    // A form must use up the whole text. Neither branch steps past the terminator, as it is not a
    // digit and equals no character of a form.
    if (*form == 0) return *text == 0;
    if (*form == '#') {
      if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
      ++form;
      ++text;
    } else if (*form == '@') {
      if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
      // Tries the shortest run first and lengthens it until the rest fits. For "L@.QTV" and
      // "L12.QTV", taking "1" leaves "2.QTV", which fails; taking "12" leaves ".QTV", which
      // matches.
      while (std::isdigit(static_cast<unsigned char>(*text))) {
        ++text;
        // Digits may also belong to the rest of the form ("L000####").
        if (Form_Match(form + 1, text)) return true;
      }
      return false;
    } else {
      if (!same_char(*form, *text)) return false;
      ++form;
      ++text;
    }
  }
}

// The suffixes the system itself forms behind a project prefix for its
// temporary, visualiser and print-layout files.
const char* const project_suffixes[] = {
    // temporary files
    "~##.TMP", ".TMP", "_@.TMP", "_QTV.TMP", "_QTL.TMP", "_PSL.TMP", "KVRA.TMP", "LGRP.TMP",
    "NW@.TMP", "NWDP.TMP", "ZELKNWER.TMP", "IQTV.TMP", "TLQT.TMP", "QTLB.TMP", "TAB.TMP",
    "LYST.TMP", "PRLT.TMP", "VPST.TMP", "XLST.TMP", "XVST.TMP",
    // result files of the visualiser
    "L@.QTV", "K@.QTV", "D@.QTV", "A@.QTV", "E@.QTV", "F@.QTV", "C@.QTV", "P@.QTV", "XF@.QTV",
    "XD@.QTV", "XC@.QTV", "XP@.QTV", "BEMS.QTV", "SYST.QTV",
    // print layouts
    "L000.PSL", "S000.PSL", "X000.PSL", "Y000.PSL", "L000####.PSL", "S000####.PSL", "X000####.PSL",
    "Y000####.PSL", "OBJS####.PSL",
};

}  // namespace

const char* Set_Project_Prefix(const char* text) {
  // Working on a copy allows the caller to pass the stored prefix itself. Temporary slots and the
  // remembered program test are not touched by a new prefix.
  std::string p = text ? text : "";
  if (p.size() > static_cast<size_t>(PREFIX_NAME_MAX)) p.resize(PREFIX_NAME_MAX);
  copy_bounded(project.prefix, p);
  project.length = static_cast<int>(p.size());

  std::string dir;
  // "C:\P\H1" gives the directory "C:\P", "C:H1" gives "C:", and a bare "H1" gives the current
  // directory at the time of this call. If that cannot be read, the directory is empty.
  size_t last = p.find_last_of("\\/");
  if (last != std::string::npos) {
    dir = p.substr(0, last);
  } else if (size_t colon = p.find(':'); colon != std::string::npos) {
    dir = p.substr(0, colon + 1);
  } else {
    char cwd[PREFIX_NAME_MAX + 1];
    if (_getcwd(cwd, sizeof cwd)) dir = cwd;
  }
  copy_bounded(project.directory, dir);
  return project.prefix;
}

const char* Get_Project_Prefix() { return project.prefix; }

const char* Get_Project_Dir() { return project.directory; }

const Project_Prefix* Get_Project_Prefix_Record() { return &project; }
Project_Prefix& Project_Prefix_Global() { return project; }

void Reset_Project_Prefix() {
  // The streams must be closed before the record is cleared, since it holds their pointers and
  // paths. Callers must not use a stream from Open_Temp_File after this. Clearing also makes
  // Check_Breska_Exe test again.
  for (Temp_Slot& slot : project.temp_slots) {
    if (!slot.stream) continue;
    std::fclose(slot.stream);
    rt::remove(slot.path);
  }
  project = Project_Prefix{};
}

char* Prefixed_Name(char* buffer, const char* suffix, int size) {
  if (!buffer || size < 1) return nullptr;
  std::string name;
  bool fits = Build_Name(suffix, name);
  size_t room = static_cast<size_t>(size - 1);
  // A name that does not fit is cut and terminated, yet the result is null. With prefix "AB",
  // suffix ".TMP" and size 5 the buffer holds "AB.T".
  size_t n = std::min(name.size(), room);
  std::memcpy(buffer, name.data(), n);
  buffer[n] = 0;
  if (!fits || name.size() > room) return nullptr;
  return buffer;
}

// Each successful call overwrites the previous name; a name that is too long gives null and leaves
// the buffer as it was.
const char* Prefixed_Name_Static(const char* suffix) {
  static char buffer[PREFIX_NAME_MAX + 1];
  std::string name;
  if (!Build_Name(suffix, name)) return nullptr;
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return buffer;
}

FILE* Open_Prefixed_File(const char* suffix, const char* mode) {
  std::string name;
  if (!mode || !Build_Name(suffix, name)) return nullptr;
  return rt::fopen(name.c_str(), mode);
}

int Prefixed_File_Exists(const char* suffix) {
  std::string name;
  if (!Build_Name(suffix, name)) return 0;
  return _access(name.c_str(), 0) == 0 ? 1 : 0;
}

// Here 0 means success and 1 failure, the reverse of the copy, rename and exists functions.
int Remove_Prefixed_File(const char* suffix) {
  std::string name;
  if (!Build_Name(suffix, name)) return 1;
  return rt::remove(name.c_str()) == 0 ? 0 : 1;
}

int Copy_Prefixed_File(const char* first, const char* second, int flag) {
  std::string a, b;
  if (!Build_Name(first, a) || !Build_Name(second, b)) return 0;
  return QMUCopyFile(a.c_str(), b.c_str(), flag) != 0 ? 1 : 0;
}

int Rename_Prefixed_File(const char* first, const char* second) {
  std::string a, b;
  if (!Build_Name(first, a) || !Build_Name(second, b)) return 0;
  return rt::rename(a.c_str(), b.c_str()) == 0 ? 1 : 0;
}

int Is_Project_Suffix(const char* rest) {
  if (!rest) return 0;
  // The whole remainder must match a form: "_12.TMP" fits "_@.TMP", while "A.TMP" fits none of
  // them.
  for (const char* form : project_suffixes)
    if (Form_Match(form, rest)) return 1;
  return 0;
}

// Returns the number of files deleted, or -1 when the search name is too long. With prefix
// "C:\P\H1" and pattern "*.TMP", "H1_3.TMP" is deleted. "H1A.TMP" passes the wildcard but stays,
// because "A.TMP" is no project suffix and may belong to a project named H1A.
int Remove_Prefixed_Files(const char* pattern) {
  std::string name;
  if (!Build_Name(pattern, name)) return -1;
  // The base name of the prefix: without one there is no project to clean up.
  std::string prefix(project.prefix, static_cast<size_t>(project.length));
  std::string base = prefix.substr(Name_Part_Start(prefix));
  if (base.empty()) return 0;
  size_t part = Name_Part_Start(name);
  // The file-name part of prefix + pattern: the prefix's base name and the pattern.
  std::string file_pattern = name.substr(part);
  int removed = 0;
  DOS_FIND_DATA find;
  for (int r = DOSFindFirstFile(name.c_str(), &find); r == 0; r = DOSFindNext(&find)) {
    std::string found = find.name ? find.name : "";
    // Something must follow the base name; the length test also keeps the character comparison
    // below inside the found name.
    if (found.size() <= base.size()) continue;
    bool same_base = true;
    for (size_t i = 0; i < base.size() && same_base; ++i) same_base = same_char(found[i], base[i]);
    if (!same_base || !rt::wildcard_match(file_pattern, found)) continue;
    if (!Is_Project_Suffix(found.c_str() + base.size())) continue;
    // The search yields bare names, so the directory part of the search name is put back in front.
    // Files that cannot be resolved or removed are skipped and not counted.
    std::string path = name.substr(0, part) + found;
    char full[PREFIX_NAME_MAX + 1];
    if (!_fullpath(full, path.c_str(), sizeof full)) continue;
    if (rt::remove(full) == 0) ++removed;
  }
  DOSFindClose(&find);
  return removed;
}

// The buffer needs PREFIX_NAME_MAX + 1 bytes. Three ways are tried in turn, the last one in the
// run's own directory even when TEMP names another. Null means that all of them failed.
char* Temp_File_Name(char* buffer) {
  if (!buffer) return nullptr;
  const char* env = QMUGetEnv("TEMP");
  std::string dir = env ? env : rt::run_temp_dir();
  // Each call creates its file exclusively and keeps it: the name stays ours
  // until the caller removes the file.
  if (GetTempFileNameA(dir.c_str(), "QMU", 0, buffer) != 0) return buffer;
  if (char* name = _tempnam(dir.c_str(), "QMU_")) {
    // A name too long for the buffer is dropped together with its file; the string from _tempnam
    // has to be freed in either case.
    bool fits = std::strlen(name) <= static_cast<size_t>(PREFIX_NAME_MAX);
    if (fits) std::strcpy(buffer, name);
    else rt::remove(name);
    std::free(name);
    if (fits) return buffer;
  }
  std::string name = rt::make_temp_file(rt::run_temp_dir(), "QMU", ".TMP");
  if (name.empty() || name.size() > static_cast<size_t>(PREFIX_NAME_MAX)) {
    if (!name.empty()) rt::remove(name.c_str());
    return nullptr;
  }
  std::strcpy(buffer, name.c_str());
  return buffer;
}

FILE* Open_Temp_File(const char* mode) {
  if (!mode) return nullptr;
  for (Temp_Slot& slot : project.temp_slots) {
    // A null stream marks a free slot. The name is made only once a slot is found, so a full table
    // gives null without leaving a file behind.
    if (slot.stream) continue;
    char name[PREFIX_NAME_MAX + 1];
    if (!Temp_File_Name(name)) return nullptr;
    FILE* fp = rt::fopen(name, mode);
    if (!fp) {
      rt::remove(name);
      return nullptr;
    }
    // The slot is filled only after the open succeeded; a failure before this leaves it free.
    slot.stream = fp;
    std::strcpy(slot.path, name);
    return fp;
  }
  return nullptr;
}

int Close_Temp_File(FILE* stream) {
  if (!stream) return 0;
  for (Temp_Slot& slot : project.temp_slots) {
    // Only streams from Open_Temp_File are closed here; for others the result is 0 and they stay
    // open. The result reports the closing alone, not whether the file could be deleted.
    if (slot.stream != stream) continue;
    int ok = std::fclose(stream) == 0 ? 1 : 0;
    slot.stream = nullptr;
    rt::remove(slot.path);
    slot.path[0] = 0;
    return ok;
  }
  return 0;
}

int Check_Breska_Exe() {
  // The answer is remembered, a negative one too: if EXEC is not set at the first call, the result
  // stays 0 until the record is reset.
  if (!project.breska_tested) {
    project.breska_tested = 1;
    if (const char* exec = QMUGetEnv("EXEC")) {
      // Programs named "X.exe" are installed here as the executable "X".
      std::string path = std::string(exec) + "\\7Q-BRESKA\\B.exe";
      std::string plain = std::string(exec) + "\\7Q-BRESKA\\B";
      project.breska_found = _access(path.c_str(), 0) == 0 || _access(plain.c_str(), 0) == 0 ? 1 : 0;
    }
  }
  return project.breska_found;
}
