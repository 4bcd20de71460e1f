// Consistency checks of the checks: four walks over the module's checks,
// envelope rules, combinations and explicit object lists that write one line
// per finding into a scrollable view area, and the dialog that shows them.
#pragma once

// Each takes the view area and the y position of its next line (advanced);
// returns the number of its findings (a status line when none).
int Check_Nachweise_State(int area, int* y);
int Check_Extremierungen_State(int area, int* y);
int Check_Lastkollektive_State(int area, int* y);
int Check_Nachweis_Objects_State(int area, int* y);
// The four checks into the caller's area, then the combination-count
// warning; the sum of the findings.
int Run_Nachweis_State_Checks(int area, int* y);
// The dialog "Überprüfung des aktuellen Zustandes" until it is closed.
void Show_Nachweis_State_Dialog();
