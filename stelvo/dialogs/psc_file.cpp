/*
 * Reads and rewrites a file of named data sets through a list of entries holding offset, head
 * texts and state. Read_PSC_Entries finds the heads; the callers then change states, and
 * Rewrite_PSC_File copies the kept byte ranges and may append one new data set. A data set has no
 * stored length: it ends where the next entry begins, so the list must stay complete, in file
 * order and in step with the file. Module callbacks work on scratch files, where line ends are
 * converted.
 */
#include "stelvo/dialogs/psc_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"

namespace {

constexpr const char* KEY_MARK = "##### ";
constexpr const char* HEAD_MARK = "~~~~~ ";
// Must equal the length of both marks, since it serves for comparing and for cutting them off.
constexpr size_t MARK_LENGTH = 6;

struct File_Closer {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<FILE, File_Closer>;

// One line without its end (LF or CR LF); false at the end of the file.
bool read_line(FILE* f, std::string* line) {
  // An empty line returns true with an empty text, and a last line without LF still counts; false
  // means that nothing at all was read.
  line->clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    line->push_back(static_cast<char>(c));
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return any;
}

bool starts_with(const std::string& s, const char* mark) { return s.compare(0, MARK_LENGTH, mark) == 0; }

template <size_t N>
void put_cut(char (&field)[N], const std::string& text) {
  // Leaves room for the terminator: a field of 49 bytes takes at most 48 characters.
  std::snprintf(field, N, "%.*s", static_cast<int>(N - 1), text.c_str());
}

std::string trimmed(const char* text) {
  std::string s = text ? text : "";
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool put_head(FILE* out, const char* key, const std::string& name, unsigned long time) {
  return std::fprintf(out, "%s%s\r\n%s%s\r\n%s%lu\r\n", KEY_MARK, key, HEAD_MARK, name.c_str(), HEAD_MARK, time) > 0;
}

// Copies [from, to) of the file (to < 0: up to its end).
bool copy_range(FILE* in, FILE* out, long from, long to) {
  if (std::fseek(in, from, SEEK_SET) != 0) return false;
  char buffer[4096];
  // With to < 0, left stays at -1 and the loop runs to the end of the file. A range from 100 to
  // 5000 is copied as 4096 and then 804 bytes.
  long left = to < 0 ? -1 : to - from;
  while (left != 0) {
    const size_t want = left < 0 ? sizeof buffer : std::min(sizeof buffer, static_cast<size_t>(left));
    const size_t n = std::fread(buffer, 1, want, in);
    // Running out of data is normal when copying to the end, but for a bounded range it means the
    // file is shorter than the entries say.
    if (n == 0) return to < 0 ? !std::ferror(in) : false;
    if (std::fwrite(buffer, 1, n, out) != n) return false;
    if (left > 0) left -= static_cast<long>(n);
  }
  return true;
}

void skip_lines(FILE* f, int n) {
  std::string line;
  for (int i = 0; i < n; ++i) read_line(f, &line);
}

// The writer's output, gathered in a scratch file, with its line ends made
// CR LF.
bool append_writer_output(FILE* out, PSC_Io_Fct writer, void* user_data) {
  File scratch(std::tmpfile());
  if (!scratch) return false;
  if (writer) writer(scratch.get(), user_data);
  if (std::ferror(scratch.get()) || std::fflush(scratch.get()) != 0) return false;
  std::rewind(scratch.get());
  int c, previous = EOF;
  bool ok = true;
  while (ok && (c = std::fgetc(scratch.get())) != EOF) {
    // A CR goes in just where the writer did not put one, so LF and CR LF both come out as CR LF
    // without doubling.
    if (c == '\n' && previous != '\r') ok = std::fputc('\r', out) != EOF;
    ok = ok && std::fputc(c, out) != EOF;
    previous = c;
  }
  return ok && !std::ferror(scratch.get());
}

}  // namespace

std::string PSC_File_Path() {
  const char* dram = QMUGetEnv("DRAM");
  const char* program = CurOb_Programstring();
  if (!dram || !*dram || !program || !*program) return "";
  return std::string(dram) + "\\" + program + ".PSC";
}

std::string PSC_Date_Text(std::time_t time) {
  static const char* const days[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  std::tm t{};
  localtime_r(&time, &t);
  char text[64];
  // tm_mon counts from 0 and tm_year from 1900: February 2025 is stored as 1 and 125.
  std::snprintf(text, sizeof text, "gespeichert am %s, %d. %d. %d %d:%02d Uhr", days[t.tm_wday], t.tm_mday,
                t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min);
  return text;
}

std::vector<PSC_Dataset_Entry> Read_PSC_Entries(const char* path, const char* key) {
  std::vector<PSC_Dataset_Entry> entries;
  File f(path && *path ? rt::fopen(path, "rb") : nullptr);
  if (!f) return entries;
  std::string line, name_line, time_line;
  // The offset is taken before a line is read, so it points at the start of the key line, where
  // copying must begin.
  long offset = std::ftell(f.get());
  while (read_line(f.get(), &line)) {
    // A head whose second or third line is broken is not listed; the search
    // goes on after the line that failed.
    if (starts_with(line, KEY_MARK) && read_line(f.get(), &name_line) && starts_with(name_line, HEAD_MARK) &&
        read_line(f.get(), &time_line) && starts_with(time_line, HEAD_MARK)) {
      PSC_Dataset_Entry e{};
      e.offset = offset;
      put_cut(e.key, line.substr(MARK_LENGTH));
      put_cut(e.name, name_line.substr(MARK_LENGTH));
      e.time = std::strtoul(time_line.c_str() + MARK_LENGTH, nullptr, 10);
      put_cut(e.date, PSC_Date_Text(static_cast<std::time_t>(e.time)));
      // A null key makes every entry PSC_OTHER_KEY, so none is shown.
      e.state = key && std::strcmp(e.key, key) == 0 ? PSC_SHOWN : PSC_OTHER_KEY;
      entries.push_back(e);
    }
    offset = std::ftell(f.get());
  }
  return entries;
}

int Rewrite_PSC_File(const char* path, const std::vector<PSC_Dataset_Entry>& entries, const char* key,
                     const char* name, PSC_Io_Fct writer, void* user_data) {
  if (!path || !*path) return -1;
  File in(rt::fopen(path, "rb"));
  // Without any entries a missing file is fine; this is how the first save creates it.
  if (!in && !entries.empty()) return -1;  // the data sets to keep cannot be read
  rt::Save_Beside out(path);
  if (!out.stream()) return -1;
  bool ok = true;
  for (size_t i = 0; ok && i < entries.size(); ++i) {
    const PSC_Dataset_Entry& e = entries[i];
    if (e.state == PSC_DROPPED) continue;
    // The next entry counts even when it is dropped; its offset is still where this one ends in
    // the old file.
    const long end = i + 1 < entries.size() ? entries[i + 1].offset : -1;
    long from = e.offset;
    // Writes new head lines with the original time, then steps over the three old ones and copies
    // from the first line of values.
    if (e.state == PSC_RENAMED) {
      ok = put_head(out.stream(), e.key, e.name, e.time) && std::fseek(in.get(), e.offset, SEEK_SET) == 0;
      skip_lines(in.get(), 3);
      from = std::ftell(in.get());
    }
    ok = ok && copy_range(in.get(), out.stream(), from, end);
  }
  if (ok && name) {
    char key_text[PSC_TEXT_MAX + 1], name_text[PSC_TEXT_MAX + 1];
    put_cut(key_text, key ? key : "");
    put_cut(name_text, trimmed(name));
    // The closing empty line separates the new data set from the next one appended later.
    ok = put_head(out.stream(), key_text, name_text, static_cast<unsigned long>(std::time(nullptr))) &&
         append_writer_output(out.stream(), writer, user_data) && std::fputs("\r\n", out.stream()) != EOF;
  }
  // The old file is closed before commit puts the new one in its place. Returning without commit
  // is the failure path.
  in.reset();
  if (!ok) return -1;
  return out.commit() ? 0 : -1;
}

int Read_PSC_Dataset(const char* path, const std::vector<PSC_Dataset_Entry>& entries, size_t index,
                     PSC_Io_Fct reader, void* user_data) {
  if (index >= entries.size() || !path) return 0;
  File f(rt::fopen(path, "rb"));
  if (!f || std::fseek(f.get(), entries[index].offset, SEEK_SET) != 0) return 0;
  skip_lines(f.get(), 3);
  // The data set's lines, up to the next data set, with LF line ends, in a
  // scratch file for the reader.
  File lines(std::tmpfile());
  if (!lines) return 0;
  const long end = index + 1 < entries.size() ? entries[index + 1].offset : -1;
  // Counts the bytes consumed, so reading stops exactly at the next data set's offset.
  long at = std::ftell(f.get());
  int c;
  while ((end < 0 || at < end) && (c = std::fgetc(f.get())) != EOF) {
    ++at;
    // CR LF becomes LF, while a CR followed by something else is passed on together with that
    // character.
    if (c == '\r') {
      const int next = std::fgetc(f.get());
      if (next != '\n') std::fputc('\r', lines.get());
      if (next == EOF) break;
      ++at;
      c = next;
    }
    std::fputc(c, lines.get());
  }
  std::rewind(lines.get());
  FILE* mem = lines.get();
  if (reader) reader(mem, user_data);
  return 1;
}
