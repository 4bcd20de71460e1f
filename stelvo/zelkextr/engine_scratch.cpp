// Error list and block-marked scratch file of the superposition engine.
#include "stelvo/zelkextr/engine_scratch.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "stelvo/core/report.h"
#include "stelvo/lists/oli_graphic.h"
#include "stelvo/zelkextr/check_module.h"

namespace {

const char DEFAULT_LIST_NAME[] = "ZELKNWER.TMP";
const char NWDP_NAME[] = "NWDP.TMP";
const int LINE_SIZE = 200;  // lines are copied in pieces of up to 199 characters

// Error-list states.
enum { LIST_DISABLED = -1, LIST_ENABLED = 0, LIST_OPEN = 1, LIST_BROKEN = 2, LIST_SHOWN = 3 };

int list_state = LIST_DISABLED;
int list_written = 0;
FILE* list_stream = nullptr;
std::string list_name = DEFAULT_LIST_NAME;
std::string list_path;  // the file the list used since the last reset

FILE* nwdp_stream = nullptr;

// The one open block.
struct Open_Block {
  int a = -1, b = -1, c = -1;
  FILE* stream = nullptr;
};
Open_Block block;

void List_Failed() {
  char text[400];
  std::snprintf(text, sizeof text, "Fehler beim Schreiben der Fehlermeldung !!!\n%s", std::strerror(errno));
  Report_Status(text);
  if (list_stream) std::fclose(list_stream);
  list_stream = nullptr;
  list_state = LIST_BROKEN;
}

int Write_Marker(FILE* stream, int a, int b, int c, int kind) {
  return std::fprintf(stream, "%s\n", Format_Block_Marker(a, b, c, kind)) >= 0 && !std::ferror(stream);
}

}  // namespace

void Set_Nachweis_Error_List_Name(const char* name) { list_name = name && *name ? name : DEFAULT_LIST_NAME; }

const char* Nachweis_Error_List_Path() {
  if (list_path.empty()) list_path = Handover_File_Name(list_name.c_str());
  return list_path.c_str();
}

void Log_Nachweis_Error(const char* format, ...) {
  if (list_state != LIST_ENABLED && list_state != LIST_OPEN) return;
  if (list_state == LIST_ENABLED) {
    list_stream = std::fopen(Nachweis_Error_List_Path(), "w");
    if (!list_stream || std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", list_stream) < 0) {
      List_Failed();
      return;
    }
    list_state = LIST_OPEN;
  }
  va_list args;
  va_start(args, format);
  std::fputc(' ', list_stream);
  std::vfprintf(list_stream, format, args);
  va_end(args);
  std::fputc('\n', list_stream);
  if (std::fflush(list_stream) != 0 || std::ferror(list_stream)) {
    List_Failed();
    return;
  }
  list_written = 1;
}

void Reset_Nachweis_Error_List() {
  if (list_stream) std::fclose(list_stream);
  list_stream = nullptr;
  if (!list_path.empty()) std::remove(list_path.c_str());
  list_path.clear();
  list_written = 0;
  list_state = LIST_ENABLED;
}

int Show_Nachweis_Error_List() {
  if (list_state == LIST_OPEN) {
    std::fputs("#END_OF_TEXT\n", list_stream);
    std::fclose(list_stream);
    list_stream = nullptr;
    // A message after the show is dropped until the next reset.
    list_state = LIST_SHOWN;
  }
  if (!list_written) return 0;
  Show_Oli_Table_File(Nachweis_Error_List_Path(), "Fehlermeldungen und Warnungen");
  return 1;
}

int Is_Nachweis_Error_List_Enabled() { return list_state >= LIST_ENABLED ? 1 : 0; }

// ---- NWDP.TMP -----------------------------------------------------------------

const char* Format_Block_Marker(int a, int b, int c, int kind) {
  static char text[64];
  if (kind == 0) {
    std::snprintf(text, sizeof text, "%6.6d", a);
  } else {
    const char* lead = kind == 1 ? "#{" : kind == 2 ? "#}" : "#?";
    std::snprintf(text, sizeof text, "%s%6.6d-%2.2d-%4.4d", lead, a, b, c);
  }
  return text;
}

FILE* Open_NWDP_File(const char* mode) {
  if (nwdp_stream) {
    std::fseek(nwdp_stream, 0, SEEK_END);
    return nwdp_stream;
  }
  nwdp_stream = std::fopen(Handover_File_Name(NWDP_NAME).c_str(), mode && *mode ? mode : "w+");
  block = Open_Block();
  return nwdp_stream;
}

FILE* Get_NWDP_File() { return nwdp_stream; }

int Remove_NWDP_File() {
  if (nwdp_stream) {
    // A block left open on the stream must not outlive it.
    if (block.stream == nwdp_stream) block = Open_Block();
    std::fclose(nwdp_stream);
    nwdp_stream = nullptr;
  }
  return std::remove(Handover_File_Name(NWDP_NAME).c_str());
}

int Close_NWDP_File() {
  if (!nwdp_stream) return 0;
  if (block.b >= 0 && block.stream) {
    std::fseek(block.stream, 0, SEEK_END);
    Write_Marker(block.stream, block.a, block.b, block.c, 2);
    block = Open_Block();
  }
  return Remove_NWDP_File();
}

int Append_To_NWDP_File(FILE* stream, const char* prefix) {
  if (!stream || !nwdp_stream) return 0;
  std::rewind(stream);
  std::fseek(nwdp_stream, 0, SEEK_END);
  char line[LINE_SIZE];
  while (std::fgets(line, sizeof line, stream)) {
    if (prefix) std::fputs(prefix, nwdp_stream);
    std::fputs(line, nwdp_stream);
  }
  return std::ferror(nwdp_stream) ? 0 : 1;
}

int Begin_Block(FILE* stream, int a, int b, int c) {
  if (!stream) return 0;
  if (block.b >= 0) {
    if (block.stream == stream && block.a == a && block.b == b && block.c == c) return 1;
    if (block.stream) {
      const int ok = Write_Marker(block.stream, block.a, block.b, block.c, 2);
      block = Open_Block();
      if (!ok) return 0;
    }
  }
  block.a = a;
  block.b = b;
  block.c = c;
  block.stream = stream;
  if (b < 0) {
    block = Open_Block();
    return 0;
  }
  return Write_Marker(stream, a, b, c, 1);
}

int Begin_NWDP_Block(int a, int b, int c) { return nwdp_stream ? Begin_Block(nwdp_stream, a, b, c) : 0; }

int End_Block(int flag) {
  if (!flag) return 0;
  if (block.b < 0 || !block.stream) {
    block = Open_Block();
    return 1;
  }
  FILE* stream = block.stream;
  const Open_Block closing = block;
  block = Open_Block();
  return Write_Marker(stream, closing.a, closing.b, closing.c, 2);
}

int End_NWDP_Block() { return nwdp_stream ? End_Block(1) : 0; }

int Extract_Block(FILE* stream, FILE* target, int a, int b, int c) {
  if (!stream || !target) return 0;
  std::rewind(stream);
  // The markers are compared over at most 20 characters.
  const std::string markers[2] = {std::string(Format_Block_Marker(a, b, c, 1)).substr(0, 20),
                                  std::string(Format_Block_Marker(a, b, c, 2)).substr(0, 20)};
  int inside = 0;
  int ok = 1;
  char line[LINE_SIZE];
  while (std::fgets(line, sizeof line, stream)) {
    const std::string& awaited = markers[inside];
    if (std::strncmp(line, awaited.c_str(), awaited.size()) == 0) {
      inside = !inside;
      continue;
    }
    if (inside && std::fputs(line, target) < 0) ok = 0;
  }
  std::clearerr(stream);
  // Leave the stream ready for further writing.
  std::fseek(stream, 0, SEEK_END);
  if (std::ferror(target)) ok = 0;
  return ok;
}

int Extract_NWDP_Block(FILE* target, int a, int b, int c) {
  return nwdp_stream ? Extract_Block(nwdp_stream, target, a, b, c) : 0;
}
