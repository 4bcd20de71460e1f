// Fixed error boxes (reported through core's screens, stelvo/core/report.h),
// the error list file, list text helpers, quoted text fields, and the
// position number and text of a project. (The error list's table and the
// picture panel are screens: stelvo/screens/error_list_view.h and
// picture_panel.h; the position list: stelvo/lists/position_list.h.)
//
// The project-file reader and writer show "Lesefehler !!!" or
// "Schreibfehler !!!" when the project file cannot be read or written and hand
// the box's code on as their own result.
#pragma once

#include <cstdio>

enum Error_Box_Code { ERROR_READ = 101, ERROR_WRITE = 102, ERROR_DATA = 103 };

constexpr int POSITION_NUMBER_LENGTH = 6;
constexpr int POSITION_TEXT_LENGTH = 50;

// Position number and text of the project, filled by the position readers.
struct Position_Record {
  char number[POSITION_NUMBER_LENGTH + 1];
  char text[POSITION_TEXT_LENGTH + 1];
};
Position_Record* Get_Position_Record();

// ---- boxes --------------------------------------------------------------------
int Show_Read_Error();   // "Lesefehler !!!", ERROR_READ
int Show_Write_Error();  // "Schreibfehler !!!", ERROR_WRITE
int Show_Data_Error();   // "Datenfehler !!!", ERROR_DATA
void Show_Text_Box(const char* text);

// ---- error list ------------------------------------------------------------------
// The project-prefixed file (mode "w+") with the table head written; null
// when it cannot be opened.
FILE* Open_Error_List(const char* suffix);
// " text" as one line of the list (nothing for a null stream); returns code.
int Error_List_Line(FILE* stream, int code, const char* text);

// ---- list texts --------------------------------------------------------------------
// Copies the source (from its start) into the target and ends the text block;
// 1 when either stream is null, else 0.
int Append_List_Text(FILE* target, FILE* source);
// The note that a check cannot be carried out, then the source's text when
// given; 1 for a null target, else 0.
[[nodiscard]] int Write_Check_Impossible(FILE* target, FILE* source);
// A field " «text»" of at most 100 characters into buffer (101 bytes): 0 when
// one field was read, 1 otherwise.
[[nodiscard]] int Read_Quoted_Field(FILE* stream, char* buffer);
// "«text»\n"; 1 on a write error or a null argument, else 0.
[[nodiscard]] int Write_Quoted_Field(FILE* stream, const char* text);

// ---- position files -----------------------------------------------------------------
// One line "number:text", or three lines (ignored, number, text). 0 on
// success, 1 when the file is missing or ends too early.
[[nodiscard]] int Read_Position_File(const char* name);
// The file named by the first four characters of name and "_00.TXT".
[[nodiscard]] int Read_Project_Position_File(const char* name);

// Does nothing (kept for callers that install it as a callback).
void Error_Box_Nothing();
