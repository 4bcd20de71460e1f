// The two sheets of the checks: "Überprüfung des aktuellen Zustandes" with a
// legend and the five consistency checks, and the overview of every load
// case with its group and action. Each is a movable sheet centred on its own
// remembered point (the screen centre the first time), closed by its close
// box, with a scrollable view area 8 pixels inside its sides and bottom and
// 40 below its top.
#pragma once

// Size of the status sheet: 550 x 350, on smaller screens their width or
// height less 15.
void Check_Status_Size(int screen_width, int screen_height, int* width, int* height);
// Fills the area with the legend and the checks (from position 105); when
// none finds anything, a bold status line says so. The sum of the findings.
int Draw_Check_Status(int area);
void Show_Check_Status();

// Size of the overview: 700 wide (the screen width less 15 on screens up to
// 714), 17 per load case plus 105 high, at most the screen height less 15.
void Lastfall_Overview_Size(int screen_width, int screen_height, int* width, int* height);
// Left edge of the group column: the widest load-case name plus 50, at
// least 85.
int Lastfall_Overview_Group_Column();
void Draw_Lastfall_Overview(int area);
void Show_Lastfall_Overview();
