// The error file that the frame-analysis engine leaves in the project
// directory (prefix + ".ERF"): its coded messages explained from the
// program directory's "ERRORS.TXT", and the file shown read-only in the
// desktop's text editor LOMIRAT while a small sheet waits for the editor to
// be closed.
//
// Error file: "#RD" as first line marks a file already explained; "#NO n w1
// ... w9" a coded message with up to nine parameter words; "#TX" free text up
// to the next line beginning with "#"; other lines are dropped. "ERRORS.TXT":
// "#n" heads the explanation of message n, whose lines up to the next "#" line
// are copied with "@k" (k = 1 ... 9) replaced by parameter word k. Lines are
// read in pieces of at most 198 characters.
#pragma once

// Rewrites the error file as explained text headed by "#RD" (written beside
// it and renamed over it). Nothing happens when there is no error file or it
// is already explained; a missing "ERRORS.TXT" is reported in a message box
// and leaves the file as it was.
void Show_Engine_Errors();

// Writes the editor's job file (the error file, the window placement, one
// line to skip, read-only) into this run's private temporary directory,
// starts LOMIRAT of the EXEC directory with the title and the job file's path
// and shows the waiting sheet until the editor has ended; the job file is
// removed once the editor has ended or could not be started. 0 when no job file
// could be written (a base path with a control character is refused with a
// message), the negative handle when the editor could not be started, else 0
// after the editor ended.
int Show_Error_File();
