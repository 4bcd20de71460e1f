// The engine's explained error file shown in the desktop's editor (see
// fehler_editor.h).
#include "stelvo/frame_dialoge/fehler_editor.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/window/bitmap.h"
#include "platform/window/events.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/prefix.h"

namespace {

// The editor's process handle; -1 before it was first started.
int editor_handle = -1;

void Meldung(std::initializer_list<const char*> zeilen) {
  Init_Message();
  for (const char* z : zeilen) Fill_Message(z);
  Draw_Message();
}

bool Hat_Steuerzeichen(const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    if (*p < 0x20 || *p == 0x7F) return true;
  return false;
}

// The job file in this run's private directory; "" when it cannot be made.
std::string Schreibe_Auftrag() {
  const std::string name = rt::make_temp_file(rt::run_temp_dir(), "#EDIT", ".JOB");
  if (name.empty()) return {};
  FILE* f = rt::fopen(name.c_str(), "w");
  bool ok = f != nullptr;
  if (f) {
    std::fprintf(f, "%s.ERF\n", Get_Project_Prefix());
    std::fprintf(f, "22 76 15 140\n");
    std::fprintf(f, "SKIPLINES %d\n", 1);
    std::fprintf(f, "READONLY\n");
    ok = !std::ferror(f);
    ok = std::fclose(f) == 0 && ok;
  }
  if (!ok) {
    rt::remove(name.c_str());
    return {};
  }
  return name;
}

// The text with as many of its trailing dots as fit into the width (pixels,
// in the sheet font), so that the dotted line ends before the button.
std::string Punktlinie(std::string text, int breite) {
  Pop_RFont(0x1000);
  while (text.size() > 1 && text.back() == '.' && pxTextWidth(text.c_str(), -1) > breite) text.pop_back();
  Push_RFont();
  return text;
}

// The small sheet that waits for the editor; polls it every 0.1 s, a press
// on the sheet brings the editor's window to the front.
void Warte_Auf_Editor(int handle) {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  Define_Prop_Sheet(cx - 114, cy - 39, cx + 113, cy + 39, 0, 0, "", 4, 1);
  Draw_Funny_Text_to_PS(cx - 62, cy + 17, Punktlinie("Fenster aktivieren ............", cx + 72 - (cx - 62)).c_str(),
                        0, 1);
  Draw_Funny_Text_to_PS(cx - 62, cy - 6, "Editor: Fehlermeldungen", 0, 1);
  Draw_Funny_Text_to_PS(cx - 61, cy - 6, "Editor: Fehlermeldungen", 0, 1);
  Draw_RPC_File("#sanduhr.RPC", cx - 99, cy - 27, Nearest_RGB_Color(46, 36, 24), Nearest_RGB_Color(255, 255, 255),
                Nearest_RGB_Color(255, 255, 0));
  Add_Single_Button_to_PS(cx + 75, cy + 2, 1, 1, nullptr, SYMBOLIC_MORE_RASTER, 0);
  Activate_Prop_Sheet();
  QMU_MESSAGE message;
  InitQMUMessage(&message);
  message.wait = 100;  // the fetch returns after 0.1 s when nothing happens
  int status = 0;
  for (;;) {
    GetQMUMessage(QMU_EV_TIMER | QMU_EV_LEFT_DOWN, &message);
    if (CheckQMUProcess(handle, &status) == 1) break;
    if (Quick_Check_Prop_Sheet() != -1) ShowQMUProcessWindow(handle, 4);
    Wait_Seconds(0.1);
  }
  Undefine_Prop_Sheet();
}

}  // namespace

int Show_Error_File() {
  if (Hat_Steuerzeichen(Get_Project_Prefix())) {
    Meldung({"Die Fehlermeldungen der Berechnung", "können nicht angezeigt werden:", "Steuerzeichen im Projektpfad."});
    return 0;
  }
  const std::string auftrag = Schreibe_Auftrag();
  if (auftrag.empty()) {
    Meldung({"Die Fehlermeldungen der Berechnung", "können nicht angezeigt werden:",
             "Die Auftragsdatei ist nicht zu schreiben."});
    return -1;
  }
  const char* exec = QMUGetEnv("EXEC");
  const std::string programm = std::string(exec ? exec : "") + "\\LOMIRAT";
  const char* argv[] = {programm.c_str(), "Fehlermeldungen~+~Warnungen", auftrag.c_str(), nullptr};
  editor_handle = exec ? QMUSpawnv(2, programm.c_str(), argv) : -1;
  if (editor_handle < 0) {
    rt::remove(auftrag.c_str());
    Meldung({"Der Editor LOMIRAT kann nicht", "gestartet werden."});
    return editor_handle;
  }
  Warte_Auf_Editor(editor_handle);
  // The editor has read its job: nothing is left for a kill to strand.
  rt::remove(auftrag.c_str());
  msStCu(40, 40);
  return 0;
}
