// Graphic-block head and end, picture reference record and picture-information
// file of the paragraph-writer module.
#include "stelvo/lists/oli_graphic.h"

#include <cctype>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "stelvo/core/prefix.h"
#include "stelvo/lists/oli_internal.h"

// ---- graphic head and end -----------------------------------------------------------

Oli_Graf_Head Oli_Graf_Head_Defaults() {
  // Value-initialisation zeroes the rest: flags 0, no captions, no second window, null user. A
  // head with these defaults therefore ends in the lines "1" and "0 10 0 5".
  Oli_Graf_Head h{};
  h.mode = 1;
  h.window[0] = 0;
  h.window[1] = 10;
  h.window[2] = 0;
  h.window[3] = 5;
  h.value = 50;
  return h;
}

// Returns 0, or -1 at the first failed step; what was written before that step stays in the
// stream. A null head stands for the defaults.
int Oli_Write_Graf_Head(FILE* stream, const Oli_Graf_Head* head) {
  if (!stream) return -1;
  Oli_Graf_Head d = Oli_Graf_Head_Defaults();
  const Oli_Graf_Head& h = head ? *head : d;
  if (oli_out(stream, "\n\n#SHOWGRAFIC\n")) return -1;
  if (h.first_caption) {
    // The caption writers report success as non-zero, the reverse of oli_out, hence the opposite
    // test.
    if (!h.first_caption(stream, h.user)) return -1;
  } else if (oli_out(stream, "0 0 0\n")) {
    return -1;
  }
  if (h.second_caption) {
    if (!h.second_caption(stream, h.user)) return -1;
  } else if (oli_out(stream, "0 0 0\n")) {
    return -1;
  }
  // No line break here: the mode follows on the same line, so flags 0x10000 with mode 1 give "-999
  // 65536 1".
  if (h.flags != 0 && oli_out(stream, "-999 %d ", h.flags)) return -1;
  if (oli_out(stream, "%d\n", h.mode)) return -1;
  if ((h.flags & 0x10000) && oli_out(stream, "%.6g %.6g %.6g %.6g\n", h.second_window[0], h.second_window[1],
                                     h.second_window[2], h.second_window[3]))
    return -1;
  if (oli_out(stream, "%.6g %.6g %.6g %.6g\n", h.window[0], h.window[1], h.window[2], h.window[3])) return -1;
  if (h.mode == 3 && oli_out(stream, "%.6g\n", h.value)) return -1;
  return 0;
}

int Oli_Write_Graf_End(FILE* stream) { return oli_out(stream, "0\n\n"); }

// ---- picture reference --------------------------------------------------------------------

Oli_Picture Oli_Picture_Defaults() {
  Oli_Picture p{};
  p.value = 300;
  p.first[0] = p.first[1] = 1.0;
  p.second[0] = p.second[1] = 10.0;
  return p;
}

int Oli_Write_Picture(FILE* stream, double x, double y, const char* path, const Oli_Picture* picture) {
  if (!stream || !path) return -1;
  Oli_Picture d = Oli_Picture_Defaults();
  const Oli_Picture& p = picture ? *picture : d;
  FILE* embed = nullptr;
  std::string name = path;
  // The file is opened before anything is written, so one that cannot be opened leaves the stream
  // unchanged.
  if (p.flags & 0x1000) {
    embed = rt::fopen(path, "rb");
    if (!embed) return -1;
    // An embedded picture is named by its extension alone: "plan.bmp" becomes ".bmp", and a path
    // without a dot becomes an empty name.
    size_t dot = name.rfind('.');
    name = dot == std::string::npos ? std::string() : name.substr(dot);
  }
  int result = 0;
  // Runs once; each break leads to the single exit below, where the embedded file is closed.
  do {
    if (oli_out(stream, "75 %d %.6g %.6g", p.flags, x, y)) { result = -1; break; }
    // The optional groups keep this order, and the flags number written before them tells which
    // are present: flags 0x31 with the default values give "75 49 x y 300 1 1".
    if ((p.flags & 0x30) && oli_out(stream, " %d", p.value)) { result = -1; break; }
    if ((p.flags & 0x1) && oli_out(stream, " %.6g %.6g", p.first[0], p.first[1])) { result = -1; break; }
    if ((p.flags & 0xE) && oli_out(stream, " %.6g %.6g", p.second[0], p.second[1])) { result = -1; break; }
    if (oli_out(stream, " \xAE%s\xAF\n", name.c_str())) { result = -1; break; }
    if (!embed) break;
    if (oli_out(stream, "{\n")) { result = -1; break; }
    int c, column = 0;
    // c is an int so that the byte 0xFF stays distinct from EOF.
    while ((c = std::fgetc(embed)) != EOF) {
      if (oli_out(stream, "%.2x", static_cast<unsigned>(c))) { result = -1; break; }
      // 64 bytes make a line of 128 digits; a file of 100 bytes gives one full line and one of 36
      // bytes, which is ended after the loop.
      if (++column == 64) {
        column = 0;
        if (oli_out(stream, "\n")) { result = -1; break; }
      }
    }
    // A break inside the loop leaves only the loop, so its failure is passed on here.
    if (result) break;
    // fgetc returns EOF for a read error too; only a real end of file may close the block.
    if (std::ferror(embed)) { result = -1; break; }
    if (column != 0 && oli_out(stream, "\n")) { result = -1; break; }
    if (oli_out(stream, "}\n")) result = -1;
  } while (false);
  if (embed) std::fclose(embed);
  return result;
}

// ---- picture information -------------------------------------------------------------------

Oli_Picture_Info Oli_Picture_Info_Defaults() {
  Oli_Picture_Info i{};
  std::strcpy(i.name, "???");
  i.c = 300;
  return i;
}

// Returns 1 for success and 0 for failure, unlike Oli_Write_Picture with its 0 and -1.
int Oli_Write_Picture_Info(FILE* stream, const Oli_Picture_Info* info) {
  if (!stream) return 0;
  Oli_Picture_Info d = Oli_Picture_Info_Defaults();
  const Oli_Picture_Info& i = info ? *info : d;
  if (oli_out(stream, "OLI_GRAPHIC_Picture_Info\n")) return 0;
  if (oli_out(stream, "\xAE%s\xAF\n", i.name)) return 0;
  if (oli_out(stream, "%d %d\n", i.a, i.b)) return 0;
  if (oli_out(stream, "%d\n", i.c)) return 0;
  if (oli_out(stream, "%.4f %.4f\n", i.x, i.y)) return 0;
  return 1;
}

int Oli_Read_Picture_Info(FILE* stream, Oli_Picture_Info* info) {
  if (!info) return 0;
  *info = Oli_Picture_Info_Defaults();
  if (!stream) return 0;
  char keyword[32];
  if (std::fscanf(stream, "%31s", keyword) != 1 || std::strcmp(keyword, "OLI_GRAPHIC_Picture_Info")) return 0;
  int c;
  do c = std::fgetc(stream);
  while (c != EOF && std::isspace(c));
  if (c != 0xAE) return 0;
  char name[21];
  int n = 0;
  // Read byte by byte because a name may contain blanks, at which "%s" would stop. A missing end
  // byte or an empty name is refused below.
  while ((c = std::fgetc(stream)) != EOF && c != 0xAF) {
    if (n >= 20) return 0;  // longer than the field: refused
    name[n++] = static_cast<char>(c);
  }
  if (c != 0xAF || n == 0) return 0;
  name[n] = '\0';
  int a, b, k;
  double x, y;
  if (std::fscanf(stream, "%d %d %d %lf %lf", &a, &b, &k, &x, &y) != 5) return 0;
  // The caller's structure is filled only after every value was read; a refused file leaves it at
  // the defaults.
  std::memcpy(info->name, name, static_cast<size_t>(n) + 1);
  info->a = a;
  info->b = b;
  info->c = k;
  info->x = x;
  info->y = y;
  return 1;
}

// Lets an external program describe the picture: it gets the picture's path and a temporary file
// name, and the file found there is parsed by Oli_Read_Picture_Info. The result of the spawn is
// not looked at; a readable, complete file alone decides between 1 and 0.
int Oli_Query_Picture_Info(const char* path, Oli_Picture_Info* info) {
  if (info) *info = Oli_Picture_Info_Defaults();
  if (!path || !info) return 0;
  const char* exec = QMUGetEnv("EXEC");
  if (!exec) return 0;
  char temp[PREFIX_NAME_MAX + 1];
  if (!Temp_File_Name(temp)) return 0;
  std::string program = std::string(exec) + "\\tramizel.exe";
  const char* argv[] = {program.c_str(), path, temp, nullptr};
  QMUSpawnv(0, program.c_str(), argv);
  int ok = 0;
  if (FILE* f = rt::fopen(temp, "r")) {
    ok = Oli_Read_Picture_Info(f, info);
    std::fclose(f);
  }
  // Removed whether or not it could be read.
  QMURemoveFile(temp);
  return ok;
}
