/*
 * Places ready-made picture buttons with their captions into the current view area. Each function
 * first copies the caller's enable value into the record E and then passes the address of that
 * copy to labels and button, so text and picture follow the same word. There is one word per kind
 * of button, so two buttons of one kind share their state and the later call decides it.
 */
#include "stelvo/dialogs/import_buttons.h"

#include <cstdio>
#include <string>

#include "platform/palette/colour.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/cutimport.h"

namespace {

constexpr const char* STRIP = "VuvGrImportButton.bmp";
constexpr int CURSOR = 18;

// The buttons' enable words: module copies of the caller's values, which
// must outlive the page.
struct Enables {
  int delete_enable = 1;
  int qmu_enable = 0;
  int ascii_enable = 0;
  int explorer_enable = 1;
};
Enables E;

// A null pointer counts as enabled.
int value_of(const int* enable) { return enable ? *enable : 1; }

void button(int x, int y, int w, int h, const char* strip, int row, int transparent, const char* tooltip, int id,
            int* target, int* enable) {
  Add_Button_to_View_Area(Sheet_Current_Area(), x, y, w, h, strip, row, transparent, CURSOR, tooltip, id, target,
                          enable);
}

}  // namespace

int Sheet_Delete_All_Button(int x, int y, const char* tooltip, int id, int* target, const int* enable) {
  E.delete_enable = value_of(enable);
  button(x, y, 51, 36, STRIP, 36, Nearest_RGB_Color(198, 222, 228), tooltip, id, target, &E.delete_enable);
  return Sheet_Label(x + 51, y + 12, ".... alle Lastkollektive löschen", &E.delete_enable);
}

int Sheet_Import_QMU_Button(int x, int y, const char* label, int id, int* target, const int* enable) {
  const int wanted = value_of(enable);
  // A missing program switches the row off even when the caller wants it on; wanted keeps the
  // caller's own value for the choice between picture and text below.
  E.qmu_enable = Check_Kelvatro_Exe() ? wanted : 0;
  if (!label) label = "Lagergrößen importieren aus ";
  int end = x;
  if (Sheet_Current_Area() >= 0) end = x + Sheet_Label_Plain(x, y, label, &E.qmu_enable);
  if (wanted) {
    Add_Picture_to_View_Area(Sheet_Current_Area(), "Vuv7Q.bmp", end, y - 12, end + 55, y + 2,
                             Nearest_RGB_Color(255, 255, 255));
  } else {
    Sheet_Label(end, y, "7Q-", &E.qmu_enable);
  }
  const int e = end + 21 + Sheet_Label(end + 21, y, "Programmen ...", &E.qmu_enable);
  button(e + 3, y - 23, 51, 33, STRIP, 0, Nearest_RGB_Color(255, 255, 255), "Werte aus QMU-Bauteil\nimportieren", id,
         target, &E.qmu_enable);
  // The 54 is the gap of 3 before the button plus its width of 51.
  return e - x + 54;
}

int Sheet_Import_ASCII_Button(int x, int y, const char* label, int id, int* target, const int* enable) {
  E.ascii_enable = value_of(enable);
  // The ending is appended to a caller's label too, so a label must not bring its own "Datei ...".
  const std::string text = std::string(label ? label : "Lastkollektive importieren aus") + " Datei ...";
  const int w = Sheet_Label(x, y, text.c_str(), &E.ascii_enable);
  button(x + w + 3, y - 16, 51, 36, STRIP, 76, Nearest_RGB_Color(255, 255, 255), "Werte aus ASCII-Datei\nimportieren",
         id, target, &E.ascii_enable);
  return w + 54;
}

void Sheet_Explorer_Button(int x, int y, int id, int* target, const int* enable) {
  E.explorer_enable = value_of(enable);
  button(x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240), "Aufruf Explorer, um Datei zu finden", id,
         target, &E.explorer_enable);
}
