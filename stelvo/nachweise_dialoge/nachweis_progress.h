// Progress window of long check calculations: three labelled bars with a
// message line under each, an Esc poll that asks whether to abort, and the
// two status files ("nw.erf" messages, "nw.rti" status word) that report
// warnings, fatal messages and an abort to the caller of the program.
#pragma once

#include <cstdint>

struct Nachweis_Progress_Param {
  std::int32_t flags;  // 1 Esc poll and hint, 2 no stage text, 4 own titles, 8 own position
  const char* titel[3];
  std::int32_t titel_breite;  // pixels
  std::int32_t versatz_x, versatz_y;
  std::int32_t breite_zusatz;
};

enum {
  NACHWEIS_PROGRESS_ESC = 1,
  NACHWEIS_PROGRESS_OHNE_STUFE = 2,
  NACHWEIS_PROGRESS_TITEL = 4,
  NACHWEIS_PROGRESS_LAGE = 8
};

void Open_Nachweis_Progress(const Nachweis_Progress_Param* param);
void Open_Nachweis_Progress_Standard();
void Close_Nachweis_Progress();
void Reset_Nachweis_Progress_Bar(int bar, float from, float to);
void Step_Nachweis_Progress(int bar, float value);
void Step_Nachweis_Progress_Eins(int bar);
void Step_Nachweis_Progress_Punkt(int i);
void Step_Nachweis_Progress_Punkt_Weiter();
void Set_Nachweis_Progress_Label(int row, const char* text);
void Poll_Nachweis_Abbruch();
void Show_Ergebnisse_Schreiben();
void Show_Knotenergebnisse_Berechnen();
void Start_Einlesen_Lastfallergebnisse(float from, float to);
void Start_Berechnung_Lastfallergebnisse(float from, float to);

// The name written with every numbered message (at most 49 characters);
// null empties it and answers null, else the stored name.
const char* Set_Nachweis_Status_Name(const char* text);
// level 0: nothing; 3: fatal (the files are written, then the program ends
// with exit code 2); others: a warning.
void Write_Nachweis_Status(int number, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Window geometry for tests: left, top, width and height of the open window
// (all 0 when none is open); bar rectangles in screen pixels.
struct Nachweis_Progress_Lage {
  int links, oben, breite, hoehe;
  int balken_x0[3], balken_x1[3], balken_y0[3], balken_y1[3];
  int fuellung[3];  // fill position of each bar
};
Nachweis_Progress_Lage Get_Nachweis_Progress_Lage();
// Closes the status files and forgets what they held (a new run of tests).
void Reset_Nachweis_Status();
