// Starts of the desktop's tools that need no window of the program (picture
// viewer; the tools waited for are stelvo/screens/tool_windows.h), the
// component selection's result file, code-page conversions of umlauts and
// the file-name check.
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

// dir "\\" name: where a desktop program is looked for.
std::string Tool_Program_Path(const char* dir, const char* name);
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
// Reads a component-selection result file; 1 when it was complete.
[[nodiscard]] int Read_Component_Selection(FILE* stream, Component_Selection* record);

// Code-page conversions (static buffers of 512 bytes, overwritten by the next
// call of the same operation).
const char* Umlauts_To_Dos(const char* text);
const char* Umlauts_To_Windows(const char* text);
const char* Umlauts_To_Html(const char* text);
const char* Replace_Apostrophes(const char* text);

// 1 valid, 0 invalid (a message box with the reason when show is set).
int Check_File_Name(const char* name, int show);
