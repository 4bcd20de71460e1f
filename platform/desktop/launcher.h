// The launcher `qmu`: plays the desktop for one program start.
#pragma once

#include <string>
#include <vector>

namespace qmu {

// Exit codes of the launcher itself (otherwise it returns the program's code).
constexpr int kLauncherUsage = 64;     // wrong command line
constexpr int kLauncherNoStart = 127;  // the program could not be started
constexpr int kLauncherProgramKilled = 125;  // the program started was ended by a signal (a kill, a crash)

// Runs the launcher with the command line args (without argv[0]); out and err
// receive what it prints. `self` is the launcher's own path (to find programs
// beside it).
int launcher_main(const std::vector<std::string>& args, const std::string& self);

std::string launcher_help();

// The variable naming the window script of a started program:
// "ZK_WINDOW_SCRIPT_" and the program file's name in capitals without
// directory and extension ("ZK_WINDOW_SCRIPT_KESTRAVO" for "x/KESTRAVO.EXE").
std::string script_variable(const std::string& program);

}  // namespace qmu
