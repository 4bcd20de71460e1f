// A text file or a text in memory written as one list table, the form the
// table sheet of the list viewers shows (stelvo/list_viewers).
#pragma once

#include <cstdio>

// Writes the text file as one list table into `out` (each line after a blank,
// long lines continued every 199 characters); 1 on success.
int Oli_Copy_Text_As_Table(FILE* in, FILE* out);
// Writes the text as one list table into `out`, a table line for each of its
// lines; 1 on success, 0 for a null text or a failed write.
int Oli_Write_Text_As_Table(const char* text, FILE* out);
