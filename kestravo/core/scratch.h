// Scratch files of the visualiser and the print-list generator.
//
// They live in this run's private temporary directory (rt::run_temp_dir: made
// for this process alone, removed with its contents at exit), so two programs
// never share one, nothing is left beside the project, and no other user can
// plant or read one.
//   - openTempFile/closeTempFile: anonymous files in five slots, each created
//     exclusively under a fresh name and removed at its close.
//   - the data-directory scratch files the programs name (TLQT.TMP, TAB.TMP,
//     _QTV.TMP, _QTL.TMP, QTLB.TMP, PRLT.TMP, LYST.TMP, VPST.TMP, XLST.TMP,
//     XVST.TMP): one fixed path each inside that directory.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

namespace kestravo {

constexpr int tempFileSlots = 5;

// A new temporary file opened with the mode in the first free slot; null when
// all five are in use or no file can be made.
FILE* openTempFile(const char* mode);
// Closes a stream of a slot, frees the slot and removes its file; true when
// the close succeeded. A stream in no slot is left alone (false).
bool closeTempFile(FILE* file);

// The path of a named scratch file ("LYST.TMP", case-blind); "" for a name
// that is none of them.
std::string scratchFilePath(const char* name);
// Opens a named scratch file. A mode that writes ("w", "w+", "wb", ...)
// always starts a new file: one left from before is removed first. Null for
// an unknown name or a failed open.
FILE* openScratchFile(const char* name, const char* mode);
// 0 when the file was removed; nonzero when it was not there or is unknown.
int removeScratchFile(const char* name);
bool scratchFileExists(const char* name);

// The layer cache of the result-layer list, the scratch file "TLQT.TMP": one
// stream per program, opened for binary reading and writing as a new file,
// with a buffer of 20000 bytes; a failed open leaves it failed, and the list
// works on with it. Null when there is no scratch path. Opening again first
// closes and removes the last one.
std::fstream* openLayerCache();
// Closes the cache (null: none) and removes its file. The stream object
// stays, as the layer list keeps its buffer until the program ends. True
// when the close succeeded.
bool closeLayerCache(std::fstream* cache);

}  // namespace kestravo
