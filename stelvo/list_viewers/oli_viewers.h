// Viewers of the list writer's output: a list table, a text file or a text
// in memory shown in the widget library's table sheet, and the fill-pattern
// legend shown in the list viewer.
#pragma once

// A failure to read or write is reported in the status line.
void Show_Oli_Table_File(const char* file, const char* title);
void Show_Oli_Text_File(const char* file, const char* title);
void Show_Oli_Text(const char* text, const char* title);
// Writes the fill legend (Oli_Graf_Fill_Legend) into the project's list
// "<prefix>.TMP" and shows it in the list viewer; the viewer's result, 0 when
// the list cannot be written.
int Oli_Graf_Show_Fill_Legend();
