// The table of the frame run's screens (see frame_screens.h).
#include "stelvo/frame/frame_screens.h"

#include "stelvo/core/prefix.h"

namespace {

// Screen calls go through this one shared table; it starts zeroed, so every pointer is null and
// each call takes its fallback.
Frame_Screen_Hooks hooks = {};

}  // namespace

// Replaces the whole table: a null member returns that screen to its fallback.
void Set_Frame_Screen_Hooks(const Frame_Screen_Hooks& table) { hooks = table; }
const Frame_Screen_Hooks& Frame_Screens() { return hooks; }

int Show_Frame_List(const char* file) { return hooks.list_view ? hooks.list_view(Get_Project_Prefix(), file) : 0; }

int Run_Frame_Engine(const std::function<int()>& run) { return hooks.engine_box ? hooks.engine_box(run) : run(); }

int Show_Frame_Error_File() { return hooks.error_file ? hooks.error_file() : 0; }
