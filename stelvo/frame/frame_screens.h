// The screens of the frame-analysis run: the list viewer that shows a result
// list written for the interactive run, the busy box under which STELVO
// waits for the engine, and the editor that shows the engine's explained
// error file. The run and the lists draw nothing; the screens sit above them
// and are installed at start-up (Register_Frame_Screens in
// stelvo/frame_dialoge/frame_screens_fenster.h). Until they are, a list is
// written but not shown, the engine is waited for without a box, and the
// error file stays in the project directory unshown.
#pragma once

#include <functional>

struct Frame_Screen_Hooks {
  // Shows the list file (full name) of the project prefix in the list viewer.
  int (*list_view)(const char* prefix, const char* file);
  // Runs `run` (which waits for the engine) under the busy box and answers
  // its result.
  int (*engine_box)(const std::function<int()>& run);
  // Shows the project's error file until the user closes it (see
  // Show_Error_File).
  int (*error_file)();
};

void Set_Frame_Screen_Hooks(const Frame_Screen_Hooks& hooks);
const Frame_Screen_Hooks& Frame_Screens();

// The calls the run and the lists make: each goes to its installed screen.
// Without one, Show_Frame_List and Show_Frame_Error_File answer 0 and
// Run_Frame_Engine answers what `run` answers.
int Show_Frame_List(const char* file);
int Run_Frame_Engine(const std::function<int()>& run);
int Show_Frame_Error_File();
