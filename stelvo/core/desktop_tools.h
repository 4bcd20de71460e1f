// Starts of the desktop's tools (picture viewer, component selection,
// drawing editor, archiver), code-page conversions of umlauts, the file-name
// check, the user comment (dialog and list output with pixel wrapping) and
// the framed text field.
//
// Every tool is started with an argument vector, never through a shell. A
// tool that hands a result back writes it into the hand-over directory of
// this run (the run's private temporary directory), which it learns from the
// environment variable QMU_HANDOVER_DIR set before the start; every count and
// text read back is bounded by its field.
#pragma once

#include <string>
#include <cstdio>

// Result of the component selection; one static record, overwritten by each
// selection. Each text is cut to its field.
struct Component_Selection {
  int first;
  int second;
  int count;
  char name[40];
  char text2[40];
  char text3[40];
  char base_path[260];
  char text5[40];
  char text6[40];
  char archive[260];  // empty when the count is 0
};

// Name of the environment variable through which a started tool learns the
// directory for its result file.
constexpr const char* TOOL_HANDOVER_ENV = "QMU_HANDOVER_DIR";
// The run's hand-over directory (exported to QMU_HANDOVER_DIR); "" when it
// cannot be made.
const char* Tool_Handover_Dir();

// 1 when the program "X.exe" (any case of the suffix) can be run, as itself
// or as the executable "X" beside it (the form programs are installed in here).
int Tool_Program_Exists(const char* path);
// The desktop program `name` ("X.EXE") in the current object's program
// directory, else in EXEC (where the launcher keeps the programs built with
// it); "" when neither holds it. Only these two fixed places, never PATH.
std::string Find_Desktop_Program(const char* name);

// Starts or raises the picture viewer: the process handle, the result of
// raising it, or -1 after a message box (program or EXEC missing).
int Open_Picture_Viewer(const char* argument);
// Null when the tool is already open, EXEC is not set or no result was written.
Component_Selection* Select_Component(int kind);
// The last record read by Select_Component (null before the first).
Component_Selection* Last_Component_Selection();
// Reads a component-selection result file; 1 when it was complete.
[[nodiscard]] int Read_Component_Selection(FILE* stream, Component_Selection* record);
// 1 after the editor's window closed; 0 when it is already open or EXEC is missing.
int Open_Drawing_Editor(const char* first, const char* second);
int Open_Drawing_Editor_File(const char* argument);
void Show_Picture_Sheet(const char* title, const char* bitmap, int width, int height);

// Waits for a tool started without waiting (the handle of QMUSpawnv mode 2)
// until it has ended: a box with the text and ten squares at the screen
// centre (saved and restored), the busy cursor, one square on every 120 ms.
// text_dx: x of the text relative to the centre; bold draws it a second time
// one pixel to the right.
void Wait_For_Tool(int handle, const char* text, int text_dx, int bold);

// Code-page conversions (static buffers of 512 bytes, overwritten by the next
// call of the same operation).
const char* Umlauts_To_Dos(const char* text);
const char* Umlauts_To_Windows(const char* text);
const char* Umlauts_To_Html(const char* text);
const char* Replace_Apostrophes(const char* text);

// 1 valid, 0 invalid (a message box with the reason when show is set).
int Check_File_Name(const char* name, int show);

// 0 done; 1 archive not readable; 2 target not writable; 3 EXEC not set;
// 4 TEMP not set; 5 the archiver failed. The archiver's report goes into
// "7zprot.txt" in the hand-over directory.
int Unpack_Archive(const char* archive, const char* pattern, const char* target);

void Draw_Framed_Text_Field(int x0, int y0, int x1, int y1, const char* text, int placement, int style, int font,
                            int text_colour, int fill_colour);
