// The desktop's tools that the program waits for with a window of its own,
// the picture sheet, the archiver under the busy cursor and the framed text
// field.
#include "stelvo/screens/tool_windows.h"

#include <string>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/report.h"

namespace {

// The last selection read back from the component window.
struct Last_Selection {
  // Callers receive a pointer to this record, so the next successful selection changes what they
  // see.
  Component_Selection selection;
  bool valid = false;
};
Last_Selection S;

// The archiver with its output written into a file: started with an argument
// vector, its standard output and error redirected by the desktop.
// The exit code, -1 when it could not be started or did not end normally.
int Run_With_Output(const std::string& program, const std::vector<std::string>& args, const std::string& log) {
  // The pointers refer to the strings in args, which must outlive the call; the null at the end
  // closes the vector.
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  return QMUSpawnvOutput(program.c_str(), argv.data(), log.c_str());
}

}  // namespace

// ---- waiting for a tool --------------------------------------------------------------------

void Wait_For_Tool(int handle, const char* text, int text_dx, int bold) {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  const int white = Nearest_RGB_Color(255, 255, 255);
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int light_blue = Nearest_RGB_Color(0, 128, 255);
  const int blue = Nearest_RGB_Color(0, 0, 255);
  int old_colour;
  pxQFgc(&old_colour);
  // The same corners are used for saving, drawing and restoring; a change to the box has to be
  // made in all of them.
  Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
  pxFgc(white);
  pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
  pxFgc(black);
  pxFrame(cx - 130, cy - 30, cx + 130, cy + 30);
  Pop_RFont(4096);
  pxText(cx + text_dx, cy - 10, text, -1);
  if (bold) pxText(cx + text_dx + 1, cy - 10, text, -1);
  Push_RFont();
  // Draws square i, 15 pixels across at a pitch of 23: square 9 starts at cx + 97 and ends at cx +
  // 112, inside the box. A negative fill leaves the inside alone.
  auto square = [&](int i, int fill, int outline) {
    int x = cx - 110 + 23 * i;
    if (fill >= 0) {
      pxFgc(fill);
      pxRect(x, cy, x + 15, cy + 15);
    }
    pxFgc(outline);
    pxFrame(x, cy, x + 15, cy + 15);
  };
  for (int i = 0; i < 10; ++i) square(i, -1, light_blue);
  pxFlsh();
  int old_cursor = currentMouseCursor();
  setMouseCursor(6);
  // The tool's end, not its window, ends the wait: a tool slow to open its
  // window under load is still waited for.
  int status = 0;
  // The process is asked before the first pass, so a tool that has already ended causes no wait.
  // Its status is not evaluated here.
  for (int k = 0; !CheckQMUProcess(handle, &status); ++k) {
    square(k % 10, blue, black);
    // Adding 9 modulo 10 names the square before the current one: at k = 10 square 0 is lit and
    // square 9 goes back to white.
    square((k + 9) % 10, white, light_blue);
    pxFlsh();
    QMUSleep(120);
  }
  // A cursor that was already the busy one is replaced by 0, so the program does not stay busy
  // after the wait.
  setMouseCursor(old_cursor == 6 ? 0 : old_cursor);
  Restore_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
  pxFgc(old_colour);
  pxFlsh();
}

// ---- component selection ------------------------------------------------------------------

Component_Selection* Last_Component_Selection() { return S.valid ? &S.selection : nullptr; }

// The tool is given the kind as its argument and answers through a file in the hand-over
// directory. Each failure returns null and leaves the last selection as it was.
Component_Selection* Select_Component(int kind) {
  static const char title[] = "QMU - Bauteilauswahl";
  // 20 is the length of the title without its terminating zero.
  if (FindQMUWindow(title, 20)) {
    Report_Box(nullptr, {"Das QMU-Werkzeug zur Auswahl von Bauteilen", "ist bereits aktiv. Bitte schließen Sie",
                          "das Fenster und versuchen es erneut."});
    return nullptr;
  }
  const char* exec = QMUGetEnv("EXEC");
  const char* dir = Tool_Handover_Dir();
  // The directory comes back as an empty string, not as null, when there is none.
  if (!exec || !*dir) return nullptr;
  std::string result = rt::join(dir, "Brimosta.tmp");
  rt::remove(result.c_str());  // a result of an earlier selection is no answer
  std::string program = Tool_Program_Path(exec, "Brimosta.exe");
  std::string kind_text = std::to_string(kind);
  const char* argv[] = {program.c_str(), kind_text.c_str(), nullptr};
  // Writes out buffered streams, so that the tool finds complete files.
  _flushall();
  // Mode 2 returns a handle at once, without waiting, which lets Wait_For_Tool draw meanwhile.
  const int handle = QMUSpawnv(2, program.c_str(), argv);
  if (handle <= 0) return nullptr;
  Wait_For_Tool(handle, "Bitte wählen Sie ein Bauteil aus", -110, 1);
  FILE* f = rt::fopen(result.c_str(), "r");
  if (!f) return nullptr;
  // Read into a local record first, so that a failed read does not damage the stored selection.
  Component_Selection read;
  int ok = Read_Component_Selection(f, &read);
  std::fclose(f);
  // Removed before the result of the read is looked at, so an unreadable file does not stay behind
  // either.
  rt::remove(result.c_str());
  if (!ok) return nullptr;
  S.selection = read;
  S.valid = true;
  return &S.selection;
}

// ---- drawing editor and picture sheet ----------------------------------------------------------

int Open_Drawing_Editor(const char* first, const char* second) {
  static const char title[] = "QMU - Planbearbeitung";
  // 21 is the length of this title without its terminating zero.
  if (FindQMUWindow(title, 21)) {
    Report_Box(nullptr, {"Das QMU-Werkzeug zur Planbearbeitung", "ist bereits aktiv. Bitte schließen Sie",
                          "das Fenster und versuchen es erneut."});
    return 0;
  }
  const char* exec = QMUGetEnv("EXEC");
  if (!exec) return 0;
  Tool_Handover_Dir();
  std::string program = Tool_Program_Path(exec, "Lumigraf.exe");
  // A null first becomes an empty argument, as a null there would end the vector and lose second.
  // A null second simply ends it early.
  const char* argv[] = {program.c_str(), first ? first : "", second, nullptr};
  _flushall();
  const int handle = QMUSpawnv(2, program.c_str(), argv);
  if (handle <= 0) return 0;
  Wait_For_Tool(handle, "Warte auf Ende des Planerstellungsmoduls", -130, 1);
  // Says that the editor was started and has ended, not that it produced a drawing.
  return 1;
}

int Open_Drawing_Editor_File(const char* argument) { return Open_Drawing_Editor(argument, nullptr); }

void Show_Picture_Sheet(const char* title, const char* bitmap, int width, int height) {
  int buffer = pxBuff(-1);
  // The sheet adds 2 pixels on either side of the picture, 32 above it, and below it the room for
  // the button. A picture of 400 by 300 gives a sheet of 404 by 366, with the picture in the rows
  // 32 to 331 and the button from row 337.
  int w = width + 4, h = height + 66;
  int left = NPIXEL_X / 2 - w / 2, top = NPIXEL_Y / 2 - h / 2;
  Define_Prop_Sheet(left, top, left + w - 1, top + h - 1, 1, 1, title, 1, 1);
  if (bitmap) pxDrawDIB(bitmap, left + 2, top + 32, left + 1 + width, top + 31 + height);
  int button = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, top + height + 37, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Change_Action_State_PS(button, 0);
  Reset_Button_Frame(button);
  Move_Mouse_Cursor_to_Button_of_PS(button, 10, 5);
  Activate_Prop_Sheet();
  // The former buffer setting returns once the sheet is complete and before Edit_Prop_Sheet runs
  // it.
  pxBuff(buffer);
  Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
}

// ---- archiver ------------------------------------------------------------------------------------

int Unpack_Archive(const char* archive, const char* pattern, const char* target) {
  // The checks run in a fixed order and the first that fails decides the code; nothing has been
  // started until all have passed.
  if (!archive || _access(archive, 4) != 0) return 1;
  if (!target || _access(target, 2) != 0) return 2;
  const char* exec = std::getenv("EXEC");
  if (!exec || !*exec) return 3;
  const char* temp = std::getenv("TEMP");
  if (!temp || !*temp) return 4;
  const char* dir = Tool_Handover_Dir();
  if (!*dir) return 5;
  std::string program = rt::map_path(std::string(exec) + "\\7za");
  // The command e unpacks without the archive's directories, so all files land directly in the
  // target, and -y answers every question with yes, so files of the same name are overwritten. A
  // null pattern takes everything.
  std::vector<std::string> args = {program, "e", rt::map_path(archive), pattern ? pattern : "*",
                                   "-o" + rt::map_path(target), "-y"};
  int cursor = currentMouseCursor();
  setMouseCursor(6);
  int status = Run_With_Output(program, args, rt::join(dir, "7zprot.txt"));
  setMouseCursor(cursor);
  // Any exit code other than 0, a warning included, is reported as 5, the same code as for a
  // missing hand-over directory.
  return status == 0 ? 0 : 5;
}

// ---- framed text field -------------------------------------------------------------------------

void Draw_Framed_Text_Field(int x0, int y0, int x1, int y1, const char* text, int placement, int style, int font,
                            int text_colour, int fill_colour) {
  int colour, vx0, vy0, vx1, vy1;
  pxQFgc(&colour);
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // Drawing is limited to the field, so a long text cannot run over its neighbours; the caller's
  // view is set again at the end.
  pxView(x0, y0, x1, y1);
  int ix0 = x0, iy0 = y0, ix1 = x1, iy1 = y1;
  if (style > 0) {
    Draw_Funny_Area_to_PS(style, x0, y0, x1, y1, 0);
    // Keeps fill and text off the border. With style 3 a field from 0 to 100 is filled from 2 to
    // 98, and its text runs from 5 to 97.
    int shrink = style <= 2 ? 1 : 2;
    ix0 += shrink, iy0 += shrink, ix1 -= shrink, iy1 -= shrink;
  }
  // The value -10000 means no colour: for the fill the background stays visible, for the text
  // below nothing is written.
  if (fill_colour != -10000) {
    pxFgc(fill_colour);
    pxRect(ix0, iy0, ix1, iy1);
  }
  if (text && text_colour != -10000) {
    int tx0 = ix0, tx1 = ix1;
    if (style > 0) tx0 += 3, tx1 -= 1;
    // A negative font keeps the current one; the same condition guards Push_RFont below, so the
    // two calls stay paired.
    if (font >= 0) Pop_RFont(font);
    pxFgc(text_colour);
    pxBTxt(tx0, iy0, tx1, iy1, text, -1, placement);
    if (font >= 0) Push_RFont();
  }
  pxFgc(colour);
  pxView(vx0, vy0, vx1, vy1);
  pxFlsh();
}
