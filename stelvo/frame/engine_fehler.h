// The error file that the frame-analysis engine leaves in the project
// directory (prefix + ".ERF"): its coded messages explained from the
// program directory's "ERRORS.TXT". The explained file is shown by the
// run's screens (Show_Frame_Error_File, frame_screens.h).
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
