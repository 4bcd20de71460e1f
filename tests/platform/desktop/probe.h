// The test executable doubles as a program to start: when QMU_PROBE_OUT is set
// it writes its arguments (one per line, each between '[' and ']') and the
// variables named in QMU_PROBE_ENV to that file before main, then exits with
// QMU_PROBE_EXIT. QMU_PROBE_TITLE makes it publish a frame title and wait
// until the file named by QMU_PROBE_RELEASE exists; QMU_PROBE_REPORT is the
// status report it writes to "<first argument>.RQT", dated QMU_PROBE_REPORT_AGE
// seconds back when that is set.
#pragma once

#include <string>

namespace probe {

// Path of the running test executable.
std::string self();
// Contents of a file ("" when missing).
std::string slurp(const std::string& path);

}  // namespace probe
