// Names of the file system (UTF-8) in a message box, whose lines are texts of
// the program's code page.
#pragma once

// Adds the name (a project's folder, a file's path) as a line of the message
// being collected, as the code page shows it; a name with characters it
// cannot show has them marked, and a line after it says so.
void Fill_Message_Name(const char* name);
