// The main screen: the editable picture of the wall and the dispatcher of the
// button bar's and the picture's commands. It owns the project record.
#pragma once

#include "stelvo/wall/gr_dat01.h"

// The dimensions the picture shows.
constexpr int HAUPTSCHIRM_MASSE = 14;

// What the main screen keeps between commands.
struct Hauptschirm_Zustand {
  WSM_Projekt Projekt;  // the project record the screen owns
  // 1: the input changed since the internal stability's earth-pressure load
  // cases were last built (set by every dimension change and dialog OK).
  int Eingabe_Geaendert;
  int Hintergrund = -1;  // the picture's background colour, -1 until chosen
  // 1 after a read error: the first save keeps the original as "_00.INP.bak".
  int Sicherung_Ausstehend;
  // The dimensions as shown, and the markers of the picture's hot areas and
  // tabs: a click stores the marker's address in Treffer.
  double Anzeige[HAUPTSCHIRM_MASSE];
  int Marke_Bermen, Marke_Schichten, Marke_Lasten;
  void* Treffer;
};
// The screen's one record; Reset_ frees its project and empties it (for tests).
Hauptschirm_Zustand& Hauptschirm_Zustand_Global();
void Reset_Hauptschirm_Zustand();

// Reads the project file, runs the picture until "Ende"; 1 when the project
// was saved there, else 0. A project file of a newer program version ends
// the program with exit code 2 and leaves it untouched.
int Run_Main_Screen();
// Asked before the session ends from the signal dialog (Esc twice during an
// engine run): while the picture runs, the question of "Ende" whether to
// save; its cancel, or a save that fails, goes back to the session (0).
// 1: end (before the picture runs, at once).
int Keep_Input_Before_Abort();
// Run when a request to end (SIGTERM, a hang-up) ends the session without
// the dialog: while the picture runs, the input is saved as the question of
// "Ende" stands at first (save), unless the wall's proportions or a
// write-protected file would have asked; nothing is shown, what a box would
// say goes to standard error. Input not saved is said there too, and the
// program's end code becomes STELVO_EXIT_INPUT_LOST.
void Keep_Input_Unasked();
// The record the main screen owns (for the dialogs' tests).
WSM_Projekt* Main_Screen_Project();
// The message of a command that is not available yet.
void Show_Not_Available(const char* command);
