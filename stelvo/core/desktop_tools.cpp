// Tool starts without a window of their own, the component selection's
// result file, code-page conversions and the file-name check.
#include "stelvo/core/desktop_tools.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "stelvo/core/report.h"
#include "stelvo/core/texttool.h"

namespace {

// Starts or raises the picture viewer, looks for desktop programs, reads a selection result file
// and converts or checks short texts. The viewer start builds its path from EXEC, tests it and
// keeps the process handle in viewer_handle, so a later call can raise the same window. The result
// file is parsed strictly in order, with each text field delimited by the two quote bytes. The
// text conversions return static buffers, so a result must be used or copied before the same
// function is called again.
constexpr int QUOTE_OPEN = 0xAE;
constexpr int QUOTE_CLOSE = 0xAF;

// Handle of the last picture viewer started; -1 before the first.
int viewer_handle = -1;

// One text field "«...»" after optional blanks, tabs and line feeds; at most
// size - 1 bytes kept, the rest of the field passed over. False when the
// field does not open or is not closed before the end of the stream.
bool Read_Field(FILE* stream, char* buffer, size_t size) {
  buffer[0] = '\0';
  if (Skip_Blanks_Getc(stream) != QUOTE_OPEN) return false;
  size_t n = 0;
  int c;
  while ((c = std::fgetc(stream)) != EOF && c != QUOTE_CLOSE) {
    // With a size of 40, 39 bytes are kept and the rest is still read, so the next field starts
    // behind the closing quote.
    if (n + 1 < size) buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return c == QUOTE_CLOSE;
}

}  // namespace

std::string Tool_Program_Path(const char* dir, const char* name) { return std::string(dir) + "\\" + name; }

const char* Tool_Handover_Dir() {
  const std::string& dir = rt::run_temp_dir();
  // Set once: the environment is not changed while other threads (the wait
  // animation looks up its picture) may read it.
  const char* current = std::getenv(TOOL_HANDOVER_ENV);
  if (!dir.empty() && (!current || dir != current)) rt::set_env(TOOL_HANDOVER_ENV, dir.c_str());
  return dir.c_str();
}

int Tool_Program_Exists(const char* path) {
  if (!path) return 0;
  if (_access(path, 1) == 0) return 1;
  std::string name(path);
  std::string suffix = rt::suffix_of(name);
  // The four characters cut off are the dot and the suffix: OPALUMEN.EXE is also accepted when an
  // executable OPALUMEN lies beside it.
  if (suffix.size() == 3 && ::strcasecmp(suffix.c_str(), "exe") == 0)
    return _access(name.substr(0, name.size() - 4).c_str(), 1) == 0 ? 1 : 0;
  return 0;
}

std::string Find_Desktop_Program(const char* name) {
  if (!name) return "";
  // The order decides when both directories hold the program: the program path wins over EXEC.
  for (const char* dir : {CurOb_Programpath(), QMUGetEnv("EXEC")}) {
    if (!dir) continue;
    std::string path = Tool_Program_Path(dir, name);
    if (Tool_Program_Exists(path.c_str())) return path;
  }
  return "";
}

// ---- picture viewer ------------------------------------------------------------------

int Open_Picture_Viewer(const char* argument) {
  int status;
  // Any result but 1 counts as a viewer still there, and its window is raised instead of starting
  // a second one; the argument is used only for a new start.
  if (viewer_handle != -1 && CheckQMUProcess(viewer_handle, &status) != 1)
    return ShowQMUProcessWindow(viewer_handle, 4);
  const char* exec = QMUGetEnv("EXEC");
  if (!exec) {
    Report_Box("Installationsfehler", {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"});
    return -1;
  }
  std::string program = Tool_Program_Path(exec, "OPALUMEN.EXE");
  if (!Tool_Program_Exists(program.c_str())) {
    Report_Box("Installationsproblem", {"Das QMU-Werkzeug", "- OPALUMEN -", "ist nicht installiert!"});
    return -1;
  }
  const char* argv[] = {program.c_str(), argument ? argument : "", nullptr};
  viewer_handle = QMUSpawnv(2, program.c_str(), argv);
  return viewer_handle;
}

// ---- component selection ------------------------------------------------------------------

int Read_Component_Selection(FILE* stream, Component_Selection* r) {
  if (!stream || !r) return 0;
  *r = Component_Selection{};
  if (std::fscanf(stream, "%d%d", &r->first, &r->second) != 2) return 0;
  // Order of the fields in the file; the entries of sizes must follow the same order, since both
  // are walked with one index.
  char* texts[6] = {r->name, r->text2, r->text3, r->base_path, r->text5, r->text6};
  size_t sizes[6] = {sizeof r->name, sizeof r->text2, sizeof r->text3, sizeof r->base_path, sizeof r->text5,
                     sizeof r->text6};
  for (int i = 0; i < 6; ++i)
    if (!Read_Field(stream, texts[i], sizes[i])) return 0;
  if (std::fscanf(stream, "%d", &r->count) != 1) return 0;
  // A count of 0 means that no archive field follows; archive then stays empty from the reset
  // above.
  if (r->count != 0 && !Read_Field(stream, r->archive, sizeof r->archive)) return 0;
  return 1;
}

// ---- code pages -------------------------------------------------------------------------------

namespace {

struct Umlaut {
  unsigned char windows, dos;
  const char* html;
};
const Umlaut umlauts[7] = {
    {196, 142, "&Auml;"}, {214, 153, "&Ouml;"}, {220, 154, "&Uuml;"}, {228, 132, "&auml;"},
    {246, 148, "&ouml;"}, {252, 129, "&uuml;"}, {223, 225, "&szlig;"},
};

const char* Convert(const char* text, char* buffer, bool to_dos) {
  size_t n = 0;
  // At most 511 bytes leave room for the closing 0; bytes outside the table pass unchanged and
  // null gives an empty text.
  for (const char* p = text ? text : ""; *p && n < 511; ++p, ++n) {
    unsigned char c = static_cast<unsigned char>(*p);
    for (const Umlaut& u : umlauts) {
      if (c == (to_dos ? u.windows : u.dos)) {
        c = to_dos ? u.dos : u.windows;
        break;
      }
    }
    buffer[n] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return buffer;
}

}  // namespace

const char* Umlauts_To_Dos(const char* text) {
  static char buffer[512];
  return Convert(text, buffer, true);
}

const char* Umlauts_To_Windows(const char* text) {
  static char buffer[512];
  return Convert(text, buffer, false);
}

const char* Umlauts_To_Html(const char* text) {
  static char buffer[512];
  size_t n = 0;
  // The longest entity, &szlig;, has 7 characters: started at 503 it ends at 510, which still
  // leaves room for the 0.
  for (const char* p = text ? text : ""; *p && n <= 503; ++p) {
    const char* entity = nullptr;
    // Matched against the DOS column, so the text must be in the DOS code page: byte 132 becomes
    // &auml;, while the Windows byte 228 passes unchanged.
    for (const Umlaut& u : umlauts)
      if (static_cast<unsigned char>(*p) == u.dos) entity = u.html;
    if (entity) {
      size_t len = std::strlen(entity);
      std::memcpy(buffer + n, entity, len);
      n += len;
    } else {
      buffer[n++] = *p;
    }
  }
  buffer[n] = '\0';
  return buffer;
}

const char* Replace_Apostrophes(const char* text) {
  static char buffer[512];
  size_t n = 0;
  for (const char* p = text ? text : ""; *p && n < 511; ++p) buffer[n++] = *p == '\'' ? '\xB4' : *p;
  buffer[n] = '\0';
  return buffer;
}

// ---- file names -------------------------------------------------------------------------------

int Check_File_Name(const char* name, int show) {
  // A missing name counts as valid; a caller that needs one must test for it separately.
  if (!name || !*name) return 1;
  const char* problem = nullptr;
  // Neither name contains a forbidden character, so the search below would let both through.
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
    problem = "Eine Datei darf weder '.' noch '..' heißen!";
  else if (std::strpbrk(name, "\\/:*?\"<>|"))
    problem = "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!";
  if (!problem) return 1;
  if (show) Report_Box(nullptr, {problem});
  return 0;
}
