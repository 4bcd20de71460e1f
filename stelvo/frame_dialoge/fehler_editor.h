// The engine's explained error file (stelvo/frame/engine_fehler.h) shown
// read-only in the desktop's text editor LOMIRAT while a small sheet waits
// for the editor to be closed.
#pragma once

// Writes the editor's job file (the error file, the window placement, one
// line to skip, read-only) into this run's private temporary directory,
// starts LOMIRAT of the EXEC directory with the title and the job file's path
// and shows the waiting sheet until the editor has ended; the job file is
// removed once the editor has ended or could not be started. 0 for a base
// path with a control character (refused with a message), -1 with a message
// when no job file could be written, the negative handle when the editor
// could not be started, else 0 after the editor ended.
int Show_Error_File();
