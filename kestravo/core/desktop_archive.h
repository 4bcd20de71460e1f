// The desktop archive: the key file in the desktop's DRAM directory named by
// the program, which keeps the user's named settings sets (display settings,
// contours, tables, vectors and numbers, system display) under their key
// types. The property sheets and the shell's preset commands share the one
// handle opened here.
#pragma once

namespace kestravo {

// The archive, opened at the first call and kept open. Negative while DRAM
// or the program name is unknown or the file does not open; the next call
// then tries again.
int openDesktopArchive();
// Tests: forgets (and closes) the kept archive.
void closeDesktopArchiveForTest();

}  // namespace kestravo
