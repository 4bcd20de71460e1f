// The main screen: the editable picture of the wall and the dispatcher of the
// button bar's and the picture's commands. It owns the project record.
#pragma once

#include "stelvo/wall/gr_dat01.h"

// 1: the input changed since the internal stability's earth-pressure load
// cases were last built (set by every dimension change and dialog OK).
extern int Eingabe_Geaendert;

// Reads the project file, runs the picture until "Ende"; 1 when the project
// was saved there, else 0. A project file of a newer program version ends
// the program with exit code 2 and leaves it untouched.
int Run_Main_Screen();
// The record the main screen owns (for the dialogs' tests).
WSM_Projekt* Main_Screen_Project();
// The message of a command that is not available yet.
void Show_Not_Available(const char* command);
