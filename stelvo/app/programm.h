// The program shell of STELVO: start-up, the main window with its button bar,
// the end of the program and the small shell services the main screen calls
// (close query, general help, the query before saving, the print program).
//
// Exit codes: 1 the project was saved at "Ende", 0 it ended without saving,
// 2 every failure end (bad argument, files not openable at start, graphics,
// environment, the abort of the signal dialog), 3 a request to end (SIGTERM,
// a hang-up) that found the input could not be saved.
#pragma once

constexpr int STELVO_EXIT_SAVED = 1;
constexpr int STELVO_EXIT_NOT_SAVED = 0;
constexpr int STELVO_EXIT_FAILURE = 2;
constexpr int STELVO_EXIT_INPUT_LOST = 3;
// Characters of the project base path that count (the prefix's limit).
constexpr int BASISNAME_MAX = 260;

// What the shell forms at start-up and keeps for the whole run.
struct Programm_Zustand {
  // The first command-line argument, the project base path.
  char Projekt_Basisname[BASISNAME_MAX + 1];
  // Suffixes formatted with the index 0: "_00.INP", "_00.OLI", "_00.TXT".
  char Suffix_INP[16];
  char Suffix_OLI[16];
  char Suffix_TXT[16];
  // Names formed once beside them for the engine's runs; kept, read by nothing.
  char Suffix_ERR[16], Suffix_ERG[16], Suffix_LST[16], Suffix_TMP[16];
  char Name_EIN[BASISNAME_MAX + 16], Name_AUS[BASISNAME_MAX + 16];
  char Rahmentitel[BASISNAME_MAX + 2];  // the object's basic name
  // Directories of the desktop, filled by Check_Environment.
  char Private_Data_Path[BASISNAME_MAX + 1];
  char Data_Dir[BASISNAME_MAX + 1];
  char Exec_Dir[BASISNAME_MAX + 1];
  char Temp_Dir[BASISNAME_MAX + 1];
  int Exit_Code;
};
// The one record of the run; Reset_ empties it (for tests).
Programm_Zustand& Programm_Zustand_Global();
void Reset_Programm_Zustand();

// The program entry: returns only for a test that stops early; the program
// itself ends through Terminate_Program.
int Stelvo_Main(int argc, char** argv);
// Copies the template "<programpath>\TRVO_001.INP" to the project file when
// that is missing: written beside it and renamed on success, so that a failed
// copy leaves no half file. 0 when the project file exists afterwards, else 1
// after "Datei '%s' kann nicht geoeffnet werden." on standard output.
int Provide_Project_File(const char* project_file, const char* program_path);
// Whether the last Provide_Project_File made the project file from the
// template (the file then holds nothing of the user's yet).
bool Project_File_From_Template();
[[noreturn]] void Terminate_Program();
// Close callback of the desktop: asks "Aktuelle Bearbeitung abbrechen?".
int Query_Close();
void Init_Desktop_Settings();
// 0 when the private data path, DATA, EXEC and TEMP are known; else 1 after
// the three-line abort message.
int Check_Environment();
void Show_Help_General();
// "BEARBEITUNG BEENDEN": 1 save, 0 do not save, -1 cancelled.
int Finish_Editing_Dialog();
// Starts the print program VASKORIN from EXEC with the base path and waits;
// its exit status, negative when it could not be started.
int Start_Print_Program();
void Draw_Grid_Pattern(int colour);
void Clear_Screen_Animated();
void Empty_Shell_Hook();
