// One run of the frame-analysis engine: read the input of the base path,
// compute every load picture and write the lists; only a failed run or one
// with load pictures the bedding cannot balance leaves an error file (what
// a successful run leaves aside stands in its lists).
#pragma once

#include <string>
#include <vector>

#include "tools/run_rofa/rofa_error.h"
#include "tools/run_rofa/rofa_frame.h"
#include "tools/run_rofa/rofa_input.h"

namespace rofa {

// Exit codes: 0 success (no error file), 1 a failure
// named in the error file, 2 a call without base path (standard error), 3
// the lists written, but load pictures without a balanced state (each
// named in the error file, their checks not carried out).
constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_UNBALANCED = 3;

// The engine with its argument vector {program, base path}.
int Run(int argc, char** argv);

}  // namespace rofa
