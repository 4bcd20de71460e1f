// Regenerating the print file "_QTV.OLI" from the print selection "PRLT":
// for every element that is printed, the display it was saved from is
// brought back (its session text and view settings read into the running
// viewer through the shell's hooks, print_shell.h) and written into the
// print file by the writers the print commands use: the table of the table
// screen, the line graphic of the line-graphics screen, or the picture of
// the graphic view; headings become "#CONTENTS" entries. The visualiser runs
// it on request and when the print selection changed by the program's end,
// and for single elements on behalf of the print-list manager; the
// print-list generator runs its own pass once per run.
//
// Data files of the data directory used here:
//   "LYST.TMP", "VPST.TMP"  the user's own display (session text, and view
//                           settings of every kind with the end block),
//                           saved before the pass and restored after it
//   "XLST.TMP", "XVST.TMP"  the element being written: its session text,
//                           and its view settings followed by its printer
//                           settings (pictures) and the end block; removed
//                           when the pass ends
//
// The visualiser's pass first checks the order of the element keys
// (print_check.h) and offers to repair them. A damaged element or a failing
// writer stops the pass with the print-file error message; an index still
// damaged (a repair the user declined) stops it before it starts, with the
// message that the print selection is damaged. Either way the old print
// file stays as it was. PrintFileState (print_file.h) is raised
// only when a print file remains at the end. Elements that are not printed,
// and elements whose result set or result object no longer exists, are left
// out quietly.
#pragma once

#include <cstdio>

#include "kestravo/print/print_list.h"

namespace feview {
class FEViewLayerList;
}

namespace kestravo {

extern const char* const displaySessionFile;  // "LYST.TMP"
extern const char* const displayViewFile;     // "VPST.TMP"
extern const char* const elementSessionFile;  // "XLST.TMP"
extern const char* const elementViewFile;     // "XVST.TMP"

// The view-settings kinds the display is saved and restored with: every
// kind, with the end block.
constexpr uint32_t displaySettingsKinds = 0xFFFFFF;

// The display and the element being printed pass through these scratch
// files of the run's private directory (scratch.h), never beside the project.
//
// Writes the display into the two scratch files: the session text ("w") of
// the current result set and the view settings ("wb", every kind). A file
// that does not open is left out (nothing of it remains); false when one
// could not be written completely (it is removed).
[[nodiscard]] bool saveDisplayToFiles(const char* sessionFile, const char* viewFile);
// With a layer list: reads the session scratch file ("r") against the list and
// makes the result set it selects the current one (the result-set menu
// rebuilt), then, with a view, the view scratch file ("rb", every kind). A
// missing file is skipped. False when a file that exists could not be read.
bool restoreViewFromFiles(feview::FEViewLayerList* list, const char* sessionFile, const char* viewFile);

// The element at the cursor into the scratch files: the session block into
// sessionFile, the view-settings block into viewFile (both only when the
// element has a session block), then, for a picture, its printer settings
// (the element's extra block, and the caller's printerSettings when given)
// appended as printer blocks, and the end block. With an extra buffer the
// element's extra block is read into it. Null names, buffers and header are
// left out. False on every failed seek, read, open or write.
bool extractElementFiles(QMU_KEYDATA* cursor, PrintListElementHeader* header, const char* sessionFile,
                         const char* viewFile, ByteBuffer* extra, const ByteBuffer* printerSettings);

// Writes the display now restored, by the screen mode: the table of the
// current row of the command group's table list, the line graphic of the
// current row of its line-graphics list, nothing for the line graphics of
// a cut, else the picture of the view. Nothing is written (true) when an
// object it needs is missing; false when the writer fails.
[[nodiscard]] bool writeRestoredDisplay(FILE* stream);

// The visualiser's regeneration. Saves the user's display to "LYST.TMP" and
// "VPST.TMP" and restores it at the end, then raises VIEWER_FLAG_RESTORE_
// SELECTION and ends the running sheet so that the main loop restores it
// once more. True when a new print file is in place. The print file is
// written beside the old one: a pass that fails (reported) leaves the old
// file as it was; without a printed element the print file is removed.
// A run that holds its print file (viewerState().printFileHeld) shows why
// in the status line and writes nothing.
bool updatePrintFile();
// updatePrintFile when printSelectionChanged() is set, which it then clears;
// the program's end and the settings dialog on leaving it call it.
void updatePrintFileIfChanged();
// Menu entry "Druckausgabe aktualisieren": requests the regeneration from
// the main loop (VIEWER_FLAG_UPDATE_PRINT_FILE), which makes the running
// screen return.
void updatePrintFileCommand();

// One element into an open stream, as the regeneration writes it; the
// printer settings of a picture are the entry's extra buffer (which the
// print-list manager may have edited). A heading writes its "#CONTENTS"
// entry (an empty text writes nothing). Without a print selection nothing
// is written (true). The caller restores the user's display itself. False
// for a null stream or entry, a heading block of 8 bytes or less, an element
// not found or not extracted, or a failing writer.
bool printPrintListEntry(FILE* stream, const PrintListEntry* entry);

// The print-list generator's busy display: entered with a text and a tick
// interval, left again. Either may be null.
struct PrintBusyBracket {
  void (*begin)(const char* text, int ticks) = nullptr;
  void (*end)() = nullptr;
};
// How the print-list generator's regeneration ended.
enum PrintPassOutcome : int {
  PRINT_PASS_DONE = 0,               // a print file made, or none to make
  PRINT_PASS_FAILED = 1,             // a damaged element, a failing writer,
                                     // a print file that could not be made
  PRINT_PASS_SELECTION_UNREADABLE = 2,  // PRLT there but no print selection
                                        // (no key file, its index damaged)
};
// The print-list generator's regeneration: the same pass, with the print
// layer list and the viewer's view of the generator, the busy bracket in
// place of the wait message, PRLT only opened (never made) and the user's
// display neither saved nor restored. True when a print file remains (also
// false when there is no print selection: the print file is then removed).
// With `outcome` given, it tells whether the pass failed as against found
// nothing to print. A failed pass, and a print selection that cannot be
// read, leave the old print file as it was.
bool updatePrintFilePL(const PrintBusyBracket& busy, PrintPassOutcome* outcome = nullptr);

}  // namespace kestravo
