// The entry of the frame-analysis link: prepares what the stability lists
// need (wall outline, characteristic section forces, the load and check
// model with its combinations copied into the project) and, for the internal
// stability, builds the frame, writes the engine input, runs the engine
// RUN_ROFA of the program directory, waits for it under the busy box and
// shows the error file it left (the run's screens, frame_screens.h). A
// second entry starts the visualiser KESTRAVO.
#pragma once

#include <string>

struct WSM_Projekt;
struct Rahmen_Lauf;

// Results of Run_Frame_Analysis.
enum : int {
  RAHMEN_OK = 0,
  RAHMEN_KEIN_MODELL = 1,     // the load and check model could not be built
  RAHMEN_KEINE_EINGABE = 2,   // the engine input is not complete
  RAHMEN_NICHT_GESTARTET = 3, // the engine could not be started
  RAHMEN_ABGEBROCHEN = 4,     // the engine ended with a non-zero status
  // The engine wrote its lists, but found load pictures that the bedding,
  // pressing only, cannot balance: their design checks are marked
  // (Bemessung_Eintrag::ohne_gleichgewicht) and not carried out.
  RAHMEN_OHNE_GLEICHGEWICHT = 5,
  RAHMEN_OHNE_BODEN = 6,      // ground water at the wall, but no soil layer
};

// Ground water at the wall without a soil layer is refused with a message
// before anything is computed: without soil there are no earth-pressure
// cases, so the external stability could check nothing of what the water
// does, while the members would be designed for it.
// mode 0: outline, section forces, model and the copy of its combinations
// into the project, no engine file is touched; mode 1: all of it and the
// engine run. geotechnical_code: the project's Grundbaunorm (0 from the
// subgrade-modulus calculation). Before the engine starts, its error file
// and the lists the internal-stability list includes (prefix + ".ERF",
// "_ERG.OLI", "BEMS.OLI", "NWLB.OLI") are removed, so a failed run never
// shows earlier results. An engine status 3 (lists written, load pictures
// without a balanced state named in the error file) is shown in a message
// and answered with RAHMEN_OHNE_GLEICHGEWICHT. RAHMEN_OK, also when the
// engine ended with status 0
// and left an error file (shown as warnings) or listed notes at the top of
// its result list (a message names the list); every failure is shown in a
// message and answered with its code; a refused engine input's message
// names its cause (a limit with the count) and each design with
// combinations that is left out.
int Run_Frame_Analysis(WSM_Projekt* project, int mode, int geotechnical_code);

// Starts the program `name` ("X.EXE") found by Find_Desktop_Program with
// the project prefix as its one
// argument, never through a shell, and waits: its exit status, -1 when it
// could not be started.
int Spawn_Program_Dir(const char* name);

// Starts KESTRAVO.EXE and waits: its status as Spawn_Program_Dir gives it
// (0 success, -1 not started, QMU_PROGRAM_KILLED / QMU_PROGRAM_STOPPED when
// it was ended from outside, else its failure code).
int Start_Result_Viewer();

// Visits the run's check list with the host visitor and a fresh counter,
// copying every generated combination into the check entries of the project
// the model was built from; the walk's result (0 when a slot stopped it or
// the run has no list).
int Visit_Nachweise_Host(const Rahmen_Lauf& lauf);
