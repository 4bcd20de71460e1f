// Explanation and display of the engine's error file (see engine_fehler.h).
#include "stelvo/frame/engine_fehler.h"

#include <cctype>
#include <cstdio>
#include <cstring>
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

constexpr int STUECK = 198;  // characters of a line read at a time
constexpr int WORTE = 9;     // parameter words of a coded message

// The editor's process handle; -1 before it was first started.
int editor_handle = -1;

// Reads a text file in pieces of at most 198 characters; a longer line comes
// as several pieces, of which only the first begins the line. One piece can
// be put back to be read again.
class Zeilenleser {
 public:
  explicit Zeilenleser(FILE* f) : f_(f) {}
  bool weiter() {
    if (gehalten_) {
      gehalten_ = false;
      return true;
    }
    anfang_ = naechster_anfang_;
    if (!std::fgets(text_, sizeof text_, f_)) return false;
    const size_t n = std::strlen(text_);
    naechster_anfang_ = n > 0 && text_[n - 1] == '\n';
    return true;
  }
  void zurueck() { gehalten_ = true; }
  const char* text() const { return text_; }
  bool anfang() const { return anfang_; }
  bool zeile_beendet() const { return naechster_anfang_; }
  bool beginnt_mit(const char* s) const { return anfang_ && std::strncmp(text_, s, std::strlen(s)) == 0; }

 private:
  FILE* f_;
  char text_[STUECK + 1] = "";
  bool anfang_ = true, naechster_anfang_ = true, gehalten_ = false;
};

void Meldung(std::initializer_list<const char*> zeilen) {
  Init_Message();
  for (const char* z : zeilen) Fill_Message(z);
  Draw_Message();
}

// Finds the explanation "#n" (not "#n" followed by further digits, which is
// another message) from the file's beginning; the file then stands at the
// line after it.
bool Suche_Erklaerung(FILE* erklaerungen, const char* schluessel) {
  std::rewind(erklaerungen);
  const size_t n = std::strlen(schluessel);
  Zeilenleser in(erklaerungen);
  while (in.weiter()) {
    if (!in.beginnt_mit(schluessel) || std::isdigit(static_cast<unsigned char>(in.text()[n]))) continue;
    if (!in.zeile_beendet()) {
      int c;
      while ((c = std::fgetc(erklaerungen)) != EOF && c != '\n') {
      }
    }
    return true;
  }
  return false;
}

// Copies the explanation's lines up to the next line beginning with "#",
// "@k" replaced by parameter word k (an at-sign without a digit 1 to 9 is
// dropped with the character after it, a line end stays).
void Kopiere_Erklaerung(FILE* erklaerungen, FILE* out, char worte[WORTE][STUECK + 1]) {
  bool zeilenanfang = true;
  int c;
  while ((c = std::fgetc(erklaerungen)) != EOF) {
    if (zeilenanfang && c == '#') break;
    if (c == '@') {
      const int d = std::fgetc(erklaerungen);
      if (d >= '1' && d <= '9') {
        std::fputs(worte[d - '1'], out);
        zeilenanfang = false;
        continue;
      }
      if (d != '\n') {
        zeilenanfang = false;
        continue;
      }
      c = d;
    }
    std::fputc(c, out);
    zeilenanfang = c == '\n';
  }
}

// One "#NO" line: its explanation, or the line itself marked as not described.
void Erklaere_Meldung(const char* zeile, FILE* erklaerungen, FILE* out) {
  int nummer = 0;
  char worte[WORTE][STUECK + 1] = {};
  const int gelesen = std::sscanf(zeile + 3, "%d%198s%198s%198s%198s%198s%198s%198s%198s%198s", &nummer, worte[0],
                                  worte[1], worte[2], worte[3], worte[4], worte[5], worte[6], worte[7], worte[8]);
  char schluessel[16] = "###";
  if (gelesen >= 1) std::snprintf(schluessel, sizeof schluessel, "#%d", nummer);
  if (Suche_Erklaerung(erklaerungen, schluessel)) {
    Kopiere_Erklaerung(erklaerungen, out, worte);
    return;
  }
  std::string roh(zeile);
  if (!roh.empty() && roh.back() == '\n') roh.pop_back();
  std::fprintf(out, "%s   (nicht näher beschrieben)\n", roh.c_str());
}

// The error file's pieces as explained text; false when a write failed.
bool Erklaere_Datei(FILE* fehler, FILE* erklaerungen, FILE* out) {
  std::fputs("#RD\n", out);
  Zeilenleser in(fehler);
  while (in.weiter()) {
    if (in.beginnt_mit("#NO")) {
      Erklaere_Meldung(in.text(), erklaerungen, out);
    } else if (in.beginnt_mit("#TX")) {
      bool kopf = true;  // the rest of the "#TX" line itself is not text
      while (in.weiter()) {
        if (kopf && !in.anfang()) continue;
        kopf = false;
        if (in.anfang() && in.text()[0] == '#') {
          in.zurueck();
          break;
        }
        std::fputs(in.text(), out);
      }
    }
  }
  return !std::ferror(out);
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

void Show_Engine_Errors() {
  FILE* fehler = Open_Prefixed_File(".ERF", "r");
  if (!fehler) return;
  {
    Zeilenleser erste(fehler);
    if (erste.weiter() && erste.beginnt_mit("#RD")) {
      std::fclose(fehler);
      return;
    }
  }
  std::rewind(fehler);
  const char* programmpfad = CurOb_Programpath();
  const std::string pfad = std::string(programmpfad ? programmpfad : "") + "\\" + "\\ERRORS.TXT";
  FILE* erklaerungen = programmpfad ? rt::fopen(pfad.c_str(), "r") : nullptr;
  if (!erklaerungen) {
    Meldung({"Installationsfehler!", "ERRORS.TXT kann nicht", "geöffnet werden!"});
    std::fclose(fehler);
    return;
  }
  FILE* out = Open_Prefixed_File(".ER#", "w");
  if (!out) {
    std::fclose(erklaerungen);
    std::fclose(fehler);
    return;
  }
  bool ok = Erklaere_Datei(fehler, erklaerungen, out);
  ok = std::fclose(out) == 0 && ok;
  std::fclose(erklaerungen);
  std::fclose(fehler);
  // The explained text replaces the error file only when it was written whole.
  if (!ok || !Rename_Prefixed_File(".ER#", ".ERF")) Remove_Prefixed_File(".ER#");
}

int Show_Error_File() {
  if (Hat_Steuerzeichen(Get_Project_Prefix())) {
    Meldung({"Die Fehlermeldungen der Berechnung", "können nicht angezeigt werden:", "Steuerzeichen im Projektpfad."});
    return 0;
  }
  const std::string auftrag = Schreibe_Auftrag();
  if (auftrag.empty()) return 0;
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
