// Viewers of the paragraph-writer module: a list table, a text file or a text
// in memory shown in the widget library's table sheet.
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "platform/widgets/views.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "stelvo/core/prefix.h"
#include "stelvo/lists/oli_graphic.h"
#include "stelvo/lists/oli_internal.h"

namespace {

// View settings of the table sheet, set once on first use.
const int* view_settings() {
  static int settings[13];
  static bool done = false;
  if (!done) {
    int w = NPIXEL_X, h = NPIXEL_Y;
    const int values[13] = {768, 20, 20, w - 21, h - 21, (w - 1) / 2, (h - 1) / 2, 0, 0, 1, 0, 0, 0};
    std::memcpy(settings, values, sizeof settings);
    done = true;
  }
  return settings;
}

void message(const char* format, const char* arg) {
  char text[600];
  std::snprintf(text, sizeof text, format, arg ? arg : "");
  PrintMessage(text);
}

const char* TABLE_HEAD = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

}  // namespace

void Show_Oli_Table_File(const char* file, const char* title) {
  FILE* f = file ? rt::fopen(file, "r") : nullptr;
  OLITable* table = f ? readOLITableFromFILE(f) : nullptr;
  if (f) std::fclose(f);
  if (!table) {
    message("Fehler beim Anzeigen der Tabelle \"%s\"", title);
    return;
  }
  OLITablePropSheet(title ? title : "", 0, table, view_settings());
  deleteOLITable(table);
}

int Oli_Copy_Text_As_Table(FILE* in, FILE* out) {
  if (!in || !out) return 0;
  if (oli_out(out, "%s", TABLE_HEAD)) return 0;
  char piece[200];  // lines are taken in pieces of at most 199 characters
  // A longer line goes on in the same table line after a blank; only the
  // last line of a file without a line end gets one added.
  while (std::fgets(piece, sizeof piece, in)) {
    size_t n = std::strlen(piece);
    bool ends = n > 0 && piece[n - 1] == '\n';
    bool last = false;
    if (!ends) {
      int next = std::fgetc(in);
      if (next == EOF) last = true;
      else std::ungetc(next, in);
    }
    if (oli_out(out, " %s%s", piece, last ? "\n" : "")) return 0;
  }
  if (std::ferror(in)) return 0;
  return oli_out(out, "#END_OF_TEXT\n") == 0;
}

void Show_Oli_Text_File(const char* file, const char* title) {
  char temp[PREFIX_NAME_MAX + 1];
  FILE* in = file ? rt::fopen(file, "r") : nullptr;
  if (!in || !Temp_File_Name(temp)) {
    if (in) std::fclose(in);
    message("Fehler beim Anzeigen der Datei %s", file);
    return;
  }
  FILE* out = rt::fopen(temp, "w");
  bool ok = out && Oli_Copy_Text_As_Table(in, out);
  std::fclose(in);
  if (out && std::fclose(out) != 0) ok = false;
  if (ok) Show_Oli_Table_File(temp, title);
  else message("Fehler beim Anzeigen der Datei %s", file);
  QMURemoveFile(temp);
}

void Show_Oli_Text(const char* text, const char* title) {
  char temp[PREFIX_NAME_MAX + 1];
  if (!text || !Temp_File_Name(temp)) {
    message("Fehler beim Anzeigen des Textes \"%s\"", title);
    return;
  }
  FILE* out = rt::fopen(temp, "w");
  bool ok = out && oli_out(out, "%s", TABLE_HEAD) == 0;
  std::string body = text;
  size_t start = 0;
  while (ok && start < body.size()) {
    size_t nl = body.find('\n', start);
    std::string line = body.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    ok = oli_out(out, " %s\n", line.c_str()) == 0;
    start = nl == std::string::npos ? body.size() : nl + 1;
  }
  if (ok) ok = oli_out(out, "#END_OF_TEXT\n") == 0;
  if (out && std::fclose(out) != 0) ok = false;
  if (ok) Show_Oli_Table_File(temp, title);
  else message("Fehler beim Anzeigen des Textes \"%s\"", title);
  // The temporary list is removed once shown.
  QMURemoveFile(temp);
}
