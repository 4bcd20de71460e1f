// Progress window and status files (see nachweis_progress.h).
#include "stelvo/nachweise_dialoge/nachweis_progress.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/prefix.h"

namespace {

// Draws one progress window with three bars and message lines, and writes the messages and status
// word of a run to two files. The window lives in F: opening lays out the rows, resetting a bar
// sets its scale, and stepping extends the fill and polls Esc. The files live in S and are opened
// by the first message that needs them. A confirmed Esc joins the two halves, as it writes a fatal
// message, which ends the program. Bars and message lines do nothing while no window is open, so a
// calculation may run without one.
constexpr int TITEL_BREITE = 115;
constexpr int BREITE_REST = 316;  // window width beyond the title column
constexpr int HOEHE = 134, HOEHE_HINWEIS = 152;
constexpr int SCHATTIERUNGEN = 7;
constexpr int ESC = 27;
const char* const STANDARD_TITEL[3] = {"Nachweise", "Teilnachweise", "Nachweispunkte"};

struct Fenster {
  Nachweis_Progress_Param p;  // all zero when no window is open
  int offen;
  int cx, cy, mitte_gesetzt;
  int links, oben, breite, hoehe;
  int balken[3][4];   // x0, y0, x1, y1 relative to the window
  int meldung[3][4];
  int fuellung[3];    // fill position, screen pixels
  // Last value, pixels per unit and the value at the left edge; a scale of 0 keeps the bar where
  // it is.
  float wert[3], massstab[3], start[3];
  int farben[SCHATTIERUNGEN], textfarbe, farben_gesetzt;
};
Fenster F;

struct Status {
  FILE* erf;
  FILE* rti;
  int zustand;  // 0 not yet open, 1 open, 2 failed
  // Set once the word has been written, so that each STAT line appears once in a run's file.
  int stat_2, stat_3;
  char name[50];
};
Status S;

bool Gueltig(int bar) { return F.offen && bar >= 0 && bar < 3; }

void Make_Colours() {
  if (F.farben_gesetzt) return;
  static const int rgb[SCHATTIERUNGEN][3] = {{26, 16, 149},   {59, 51, 166},   {91, 87, 183},  {125, 119, 198},
                                             {157, 153, 213}, {190, 187, 228}, {220, 219, 244}};
  for (int i = 0; i < SCHATTIERUNGEN; ++i) F.farben[i] = Nearest_RGB_Color(rgb[i][0], rgb[i][1], rgb[i][2]);
  F.textfarbe = Nearest_Color_Index(0, 0, 0);
  F.farben_gesetzt = 1;
}

// A text into a row's message line (null: the line only cleared).
void Message_Line(int row, const char* text) {
  if (!Gueltig(row)) return;
  const int* m = F.meldung[row];
  int v[4];
  // The viewport and font are put back at the end, because this is called in the midst of other
  // drawing; the foreground colour stays changed.
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  const int font = Current_RFont();
  const int x0 = F.links + m[0], y0 = F.oben + m[1], x1 = F.links + m[2], y1 = F.oben + m[3];
  pxFgc(GetQMUColor(-1));
  pxRect(x0, y0, x1, y1);
  if (text) {
    Make_Colours();
    pxSFnt(4098);
    pxFgc(F.textfarbe);
    pxView(x0 + 4, y0, x1 - 4, y1);
    pxBTxt(x0 + 4, y0, x1 - 4, y1, text, -1, 212);
  }
  pxView(v[0], v[1], v[2], v[3]);
  pxSFnt(font);
  pxFlsh();
}

// Does not return, so a fatal message ends the calculation at the place that wrote it.
void End_Program() {
  if (S.erf) std::fclose(S.erf);
  if (S.rti) std::fclose(S.rti);
  S.erf = S.rti = nullptr;
  std::exit(2);
}

}  // namespace

void Open_Nachweis_Progress(const Nachweis_Progress_Param* param) {
  // Taken at the first opening and kept, so later windows open round the same point.
  if (!F.mitte_gesetzt) {
    F.cx = NPIXEL_X / 2;
    F.cy = NPIXEL_Y / 2;
    F.mitte_gesetzt = 1;
  }
  // The shades are looked up anew for each window: the palette of a screen
  // set up again since the last window may give them other entries.
  F.farben_gesetzt = 0;
  const int puffer = pxBuff(-1);
  F.p = param ? *param : Nachweis_Progress_Param{};
  // Own titles and their column width go together: without the flag both come from the standard,
  // giving a window 115 + 316 = 431 pixels wide.
  if (!(F.p.flags & NACHWEIS_PROGRESS_TITEL)) {
    for (int i = 0; i < 3; ++i) F.p.titel[i] = STANDARD_TITEL[i];
    F.p.titel_breite = TITEL_BREITE;
  }
  F.breite = F.p.titel_breite + BREITE_REST;
  if (F.p.flags & NACHWEIS_PROGRESS_LAGE)
    F.breite += F.p.breite_zusatz;
  else
    F.p.versatz_x = F.p.versatz_y = 0;
  const bool esc = F.p.flags & NACHWEIS_PROGRESS_ESC;
  F.hoehe = esc ? HOEHE_HINWEIS : HOEHE;
  int x0 = F.cx + F.p.versatz_x - F.breite / 2;
  // Half the height, 152 / 2 or 134 / 2, so the window is centred with or without the hint line.
  int y0 = F.cy + F.p.versatz_y - (esc ? 76 : 67);
  int x1 = x0 + F.breite - 1, y1 = y0 + F.hoehe - 1;
  // The corners are passed by address and may come back changed, so the window's origin is stored
  // only afterwards.
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  F.links = x0;
  F.oben = y0;
  Define_Prop_Sheet(x0, y0, x1, y1, 0, 0, "", 0, 0);
  F.offen = 1;
  const int t = F.p.titel_breite, w = F.breite;
  for (int i = 0; i < 3; ++i) {
    // Rows are 40 pixels apart: the bars start at 15, 55 and 95, and the last message line ends at
    // 127, within the 134 pixels. A bar is 284 pixels long unless breite_zusatz widens the window.
    const int dy = 40 * i;
    const int b[4] = {t + 17, 15 + dy, w - 15, 25 + dy};
    const int m[4] = {21, 32 + dy, w - 15, 47 + dy};
    std::memcpy(F.balken[i], b, sizeof b);
    std::memcpy(F.meldung[i], m, sizeof m);
    F.fuellung[i] = F.links + b[0];
    // With scale 0 a bar does not move until Reset_Nachweis_Progress_Bar has given it a range.
    F.wert[i] = F.start[i] = F.massstab[i] = 0.0f;
    // The sheet's drawing takes screen pixels.
    Draw_Funny_Area_to_PS(1, x0 + b[0] - 1, y0 + b[1] - 1, x0 + b[2] + 1, y0 + b[3] + 1, 0);
    if (F.p.titel[i])
      Draw_Aligned_Funny_Text_to_PS(x0 + 8, y0 + (b[1] + b[3]) / 2, F.p.titel[i], 4096, 2, 144);
  }
  // Keys typed before the window opened are thrown away, so an earlier Esc does not bring up the
  // question.
  if (esc) {
    Draw_Aligned_Funny_Text_to_PS(x0 + w / 2, y0 + F.hoehe - 1 - 9, "Esc-Taste  >>>>  Abbruch der Berechnung",
                                  4098, 2, 210);
    while (hitkey() >= 0) getkey();
  }
  Activate_Prop_Sheet();
  pxBuff(puffer);
}

void Open_Nachweis_Progress_Standard() { Open_Nachweis_Progress(nullptr); }

void Close_Nachweis_Progress() {
  if (!F.offen) return;
  Undefine_Prop_Sheet();
  // Clearing the flags also switches off the Esc poll, which tests them and not F.offen.
  F.p = Nachweis_Progress_Param{};
  F.offen = 0;
}

void Reset_Nachweis_Progress_Bar(int bar, float from, float to) {
  if (!Gueltig(bar)) return;
  const int* b = F.balken[bar];
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(F.links + b[0], F.oben + b[1], F.links + b[2], F.oben + b[3]);
  F.fuellung[bar] = F.links + b[0];
  F.wert[bar] = F.start[bar] = from;
  // An empty or reversed range gives scale 0 instead of a division by zero. For 0 to 10 on 284
  // pixels the scale is 28.4, so value 3 fills 85 pixels.
  F.massstab[bar] = to > from ? static_cast<float>(b[2] - b[0]) / (to - from) : 0.0f;
  pxFlsh();
}

void Step_Nachweis_Progress(int bar, float value) {
  if (!Gueltig(bar)) return;
  const int* b = F.balken[bar];
  F.wert[bar] = value;
  const int rechts = F.links + b[2];
  int neu = F.links + b[0] + static_cast<int>(std::lround((value - F.start[bar]) * F.massstab[bar]));
  if (neu > rechts) neu = rechts;
  // The fill only grows; a smaller value is remembered in F.wert but erases nothing, and only the
  // new piece is drawn.
  if (neu > F.fuellung[bar]) {
    Make_Colours();
    const int y0 = F.oben + b[1], y1 = F.oben + b[3];
    // Darkest at the edges, lightest in the middle.
    for (int k = 0; k < 6; ++k) {
      pxFgc(F.farben[k]);
      pxLine(F.fuellung[bar], y0 + k, neu, y0 + k);
    }
    // A bar covers 11 pixel rows, so six from the top and five from the bottom meet without
    // overlapping.
    for (int k = 0; k < 5; ++k) {
      pxFgc(F.farben[k]);
      pxLine(F.fuellung[bar], y1 - k, neu, y1 - k);
    }
    F.fuellung[bar] = neu;
    pxFlsh();
  }
  // Polled on every valid step, even when the bar did not gain a pixel, so that Esc stays
  // responsive in long ranges.
  Poll_Nachweis_Abbruch();
}

void Step_Nachweis_Progress_Eins(int bar) {
  // Counts on from the stored value, not from the pixel position, so rounding does not add up.
  if (Gueltig(bar)) Step_Nachweis_Progress(bar, F.wert[bar] + 1.0f);
}
// i counts from 0: finishing point 0 sets the third bar to 1.
void Step_Nachweis_Progress_Punkt(int i) { Step_Nachweis_Progress(2, static_cast<float>(i + 1)); }
void Step_Nachweis_Progress_Punkt_Weiter() { Step_Nachweis_Progress_Eins(2); }

void Set_Nachweis_Progress_Label(int row, const char* text) { Message_Line(row, text); }

void Poll_Nachweis_Abbruch() {
  if (!(F.p.flags & NACHWEIS_PROGRESS_ESC)) return;
  while (hitkey() >= 0) {
    // Other keys are discarded. After a "no" the loop goes on until the key queue is empty.
    if (getkey() != ESC) continue;
    Init_Message();
    Fill_Message("Soll die Berechnung abgebrochen werden ?");
    if (Answer_is_Yes(0)) Write_Nachweis_Status(0, 3, "**** Abbruch der Berechnung durch Anwender ****");
  }
}

void Show_Ergebnisse_Schreiben() {
  if (!(F.p.flags & NACHWEIS_PROGRESS_OHNE_STUFE)) Message_Line(1, "Die Ergebnisse werden geschrieben");
}
void Show_Knotenergebnisse_Berechnen() { Message_Line(1, "Die Knotenergebnisse werden berechnet"); }

namespace {
void Start_Stage(const char* text, float from, float to) {
  Message_Line(0, text);
  Message_Line(1, "");
  Message_Line(2, "");
  // The first bar keeps its position, since it counts the stages themselves and only the two below
  // start again.
  Reset_Nachweis_Progress_Bar(1, 0.0f, 1.0f);
  Reset_Nachweis_Progress_Bar(2, from, to);
}
}  // namespace

void Start_Einlesen_Lastfallergebnisse(float from, float to) {
  Start_Stage("Einlesen der Lastfallergebnisse", from, to);
}
void Start_Berechnung_Lastfallergebnisse(float from, float to) {
  Start_Stage("Berechnung der Lastfallergebnisse", from, to);
}

Nachweis_Progress_Lage Get_Nachweis_Progress_Lage() {
  Nachweis_Progress_Lage l{};
  if (!F.offen) return l;
  l.links = F.links;
  l.oben = F.oben;
  l.breite = F.breite;
  l.hoehe = F.hoehe;
  for (int i = 0; i < 3; ++i) {
    l.balken_x0[i] = F.links + F.balken[i][0];
    l.balken_y0[i] = F.oben + F.balken[i][1];
    l.balken_x1[i] = F.links + F.balken[i][2];
    l.balken_y1[i] = F.oben + F.balken[i][3];
    l.fuellung[i] = F.fuellung[i];
  }
  return l;
}

// ---- status files -----------------------------------------------------------

const char* Set_Nachweis_Status_Name(const char* text) {
  if (!text) {
    S.name[0] = '\0';
    return nullptr;
  }
  std::snprintf(S.name, sizeof S.name, "%s", text);
  return S.name;
}

void Reset_Nachweis_Status() {
  if (S.erf) std::fclose(S.erf);
  if (S.rti) std::fclose(S.rti);
  // Also forgets the name and the STAT marks; the next message opens both files with "w" and so
  // overwrites them.
  S = Status{};
}

void Write_Nachweis_Status(int number, int level, const char* format, ...) {
  const bool fatal = level == 3;
  // After a write failure nothing more is written or shown, but a fatal message must still end the
  // program.
  if (S.zustand == 2) {
    if (fatal) End_Program();
    return;
  }
  if (level == 0) return;
  // Only the low 16 bits count, so 65536 becomes 0 and is written as plain text.
  const int n = static_cast<unsigned short>(number);
  bool ok = true;
  if (S.zustand == 0) {
    S.erf = Open_Prefixed_File("nw.erf", "w");
    S.rti = S.erf ? Open_Prefixed_File("nw.rti", "w") : nullptr;
    ok = S.erf && S.rti;
    // Set even when opening failed; the failure branch below then turns it into 2.
    S.zustand = 1;
  }
  if (ok) {
    // A fatal message after a warning adds STAT 3 below the STAT 2 already there.
    if (fatal && !S.stat_3) {
      ok = std::fputs("STAT 3\n", S.rti) >= 0;
      S.stat_3 = 1;
    } else if (!fatal && !S.stat_2) {
      ok = std::fputs("STAT 2\n", S.rti) >= 0;
      S.stat_2 = 1;
    }
    // The sign tells the kind: number 12 is written as 12 when fatal and as -12 when a warning.
    const int nummer = fatal ? n : -n;
    if (n == 0)
      ok = std::fputs("\n#TX\n", S.erf) >= 0 && ok;
    else
      ok = std::fprintf(S.erf, "\n#NO %d %s ", nummer, S.name) >= 0 && ok;
    va_list args;
    va_start(args, format);
    ok = std::vfprintf(S.erf, format, args) >= 0 && ok;
    va_end(args);
    ok = std::fputc('\n', S.erf) != EOF && ok;
    // Written through at once: the caller of the program reads them at its end.
    ok = std::fflush(S.erf) == 0 && std::fflush(S.rti) == 0 && ok;
  }
  if (!ok) {
    char text[300];
    std::snprintf(text, sizeof text, "Fehler beim Schreiben der Fehlermeldung %d !!!\n%s", n,
                  std::strerror(errno));
    PrintMessage(text);
    S.zustand = 2;
  }
  // Comes after the failure message, so a fatal call ends the program even if its text could not
  // be written.
  if (fatal) End_Program();
}
