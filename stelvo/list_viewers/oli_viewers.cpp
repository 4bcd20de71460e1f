// Viewers of the paragraph-writer module: a list table, a text file or a text
// in memory shown in the widget library's table sheet; the fill legend in the
// list viewer.
#include "stelvo/list_viewers/oli_viewers.h"

#include <cstdio>
#include <cstring>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "platform/widgets/oli_view.h"
#include "platform/widgets/views.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "stelvo/core/prefix.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/oli_text_table.h"

namespace {

// View settings of the table sheet, set once on first use.
const int* view_settings() {
  static int settings[13];
  static bool done = false;
  // The sheet's extent follows from the screen size, which is read on the first call; a later
  // change of that size does not reach these settings.
  if (!done) {
    int w = NPIXEL_X, h = NPIXEL_Y;
    const int values[13] = {768, 20, 20, w - 21, h - 21, (w - 1) / 2, (h - 1) / 2, 0, 0, 1, 0, 0, 0};
    std::memcpy(settings, values, sizeof settings);
    done = true;
  }
  return settings;
}

// A null argument is shown as an empty string, since %s needs a valid one; the text is cut at 599
// characters.
void message(const char* format, const char* arg) {
  char text[600];
  std::snprintf(text, sizeof text, format, arg ? arg : "");
  PrintMessage(text);
}

}  // namespace

void Show_Oli_Table_File(const char* file, const char* title) {
  FILE* f = file ? rt::fopen(file, "r") : nullptr;
  OLITable* table = f ? readOLITableFromFILE(f) : nullptr;
  // The file is closed before the result is looked at, so both outcomes leave it closed.
  if (f) std::fclose(f);
  if (!table) {
    message("Fehler beim Anzeigen der Tabelle \"%s\"", title);
    return;
  }
  OLITablePropSheet(title ? title : "", 0, table, view_settings());
  deleteOLITable(table);
}

void Show_Oli_Text_File(const char* file, const char* title) {
  char temp[PREFIX_NAME_MAX + 1];
  FILE* in = file ? rt::fopen(file, "r") : nullptr;
  // A temporary name is asked for only once the input has opened.
  if (!in || !Temp_File_Name(temp)) {
    if (in) std::fclose(in);
    message("Fehler beim Anzeigen der Datei %s", file);
    return;
  }
  FILE* out = rt::fopen(temp, "w");
  bool ok = out && Oli_Copy_Text_As_Table(in, out);
  std::fclose(in);
  // Buffered output can still fail on closing, so fclose counts towards success; an incomplete
  // copy is not shown.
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
  bool ok = out && Oli_Write_Text_As_Table(text, out);
  if (out && std::fclose(out) != 0) ok = false;
  if (ok) Show_Oli_Table_File(temp, title);
  else message("Fehler beim Anzeigen des Textes \"%s\"", title);
  // The temporary list is removed once shown.
  QMURemoveFile(temp);
}

int Oli_Graf_Show_Fill_Legend() {
  FILE* list = Open_Prefixed_File(".TMP", "w");
  if (!list) return 0;
  Oli_Graf_Fill_Legend(list);
  // The legend leaves this stream in the graphics state. It is forgotten before the close, so that
  // no later drawing call reaches a closed file.
  Oli_Graf_Stream_Closed(list);
  // The error flag has to be read while the stream is still open; fclose is then checked as well,
  // for the last buffered part.
  const bool written = std::ferror(list) == 0;
  if (std::fclose(list) != 0 || !written) return 0;
  char name[261];
  // The viewer takes a name and not a stream, so the name is built from the same ".TMP" suffix the
  // file was opened with.
  if (!Prefixed_Name(name, ".TMP", sizeof name)) return 0;
  return Quick_OLI_View(Get_Project_Prefix(), name);
}
