// The print file "_QTV.OLI" of the object: the list file in which the
// visualiser leaves its pictures, tables and line graphics for the desktop's
// list viewer and printer, and which the calculation program includes into
// its own result list. The print commands add to it after asking the user
// (openPrintFile); the regeneration from the print selection rewrites it
// whole (openPrintFileRaw).
//
// A print file is written beside its old version and replaces it only when
// it is closed with every write succeeded (closePrintFile); until then, and
// after any failure, the old file stays as it was. Appending copies the old
// file into the new one first.
//
// A file that is created or overwritten starts with its head: with the
// contents flag the 43 bytes "\n#CONTENTS\n ausgewählte Grafiken/Tabellen\n\n",
// then, when the desktop names the program, "\n#INCLUDE\n%EXEC%\<program>\HEADER.OLI\n"
// (the program's standard list header). A file opened for appending gets no
// head.
//
// PrintFileState tells the exit report what happened to the print file under
// its default name in this run: 0 nothing, 1 appended to, 2 created or
// overwritten, raised when the file is put in place. It never goes down.
#pragma once

#include <cstdio>

namespace kestravo {

extern const char* const printFileName;  // "_QTV.OLI"

int& PrintFileState();

// Opens the data file (the print file when name is null) for writing beside
// it: with the append flag after the old file's contents and no head, else
// with the head (the contents line only with the contents flag). Null when
// the new file cannot be made or the old contents or the head cannot be
// written (the file then stays as it was). Close the stream with
// closePrintFile or discardPrintFile, never with fclose; one the run leaves
// open goes unwritten when the run ends.
FILE* openPrintFileRaw(bool append, bool contents, const char* name);
// Puts a stream of openPrintFileRaw or openPrintFile in place of its file.
// True when every write, the flush, the close and the rename succeeded; with
// the default name PrintFileState is then raised (2 created or overwritten,
// 1 appended), an explicit name leaves it alone. False (the file as it was)
// on any failure or for a stream that is no such file.
bool closePrintFile(FILE* stream);
// Drops such a stream unwritten; its file stays as it was.
void discardPrintFile(FILE* stream);
// Asks in the dialog "Druckdatei erstellen" whether to append to the print
// file or overwrite it (or, when there is none, whether to make it) and
// opens it so; null when the user cancels or the file does not open (the
// latter shown as "FEHLER beim Erstellen der Druckdatei.").
FILE* openPrintFile();
// Removes the data file (the print file when name is null); 0 when removed.
int removePrintFile(const char* name);
bool printFileExists(const char* name);

// The wait message while a print file is written ("Bitte warten" when the
// text is null), and its removal.
void showWaitMessage(const char* text);
void hideWaitMessage();

}  // namespace kestravo
