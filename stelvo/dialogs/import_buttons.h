// The standard picture buttons of load pages: delete all load combinations,
// import from a component of the desktop (only while the cut-force selection
// program is installed), import from an ASCII file, and call the file
// explorer. A click writes id into *target; the caller acts on it after the
// event. Each returns the width of its row.
#pragma once

int Sheet_Delete_All_Button(int x, int y, const char* tooltip, int id, int* target, const int* enable);
// label null: "Lagergrößen importieren aus ".
int Sheet_Import_QMU_Button(int x, int y, const char* label, int id, int* target, const int* enable);
// label null: "Lastkollektive importieren aus".
int Sheet_Import_ASCII_Button(int x, int y, const char* label, int id, int* target, const int* enable);
void Sheet_Explorer_Button(int x, int y, int id, int* target, const int* enable);
