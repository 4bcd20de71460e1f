// The frame shared by the list prints of the annex parameters: page set-up,
// the annex heading, the heading of a standard and the clause table.
//
// Clause tables have three columns: the clause in the first 14 characters,
// the value in the next 30 and the meaning behind them.
#pragma once

#include <cstdio>
#include <initializer_list>

// OLI flags 896 and 6 cm reserved space at the start of every print; with
// margins set, also margins 0/0 (mode 1) between the two.
void Print_NAD_Page_Setup(FILE* stream, int with_margins);

// The table naming the active annex, followed by a y position of -0.5 cm.
// While the last annex load was incomplete a line says that the Eurocode
// recommendations stand in for the annex's values.
void Print_NAD_Annex_Heading(FILE* stream);
// The same title table with another title.
void Print_NAD_Heading(FILE* stream, const char* title);

// A table of title lines: `title`, the active annex's name and, while the
// last annex load was incomplete, the line that says so; then the further
// lines and `tail` (the column line, and the table's end where it has one).
void Print_NAD_Title_Table(FILE* stream, const char* title, std::initializer_list<const char*> more, const char* tail);

// The table naming standard `number` by its long title without edition,
// with ", NA <annex>" behind it when with_annex is set.
void Print_NAD_Standard_Heading(FILE* stream, int number, int with_annex);

// Opens a clause table: its block, column layout and heading line.
void Print_NAD_Clause_Table_Head(FILE* stream);
// Closes any table block.
void Print_NAD_Table_End(FILE* stream);

// A factor row: symbol, value and meaning in the clause table's columns.
void Print_NAD_Factor_Row(FILE* stream, const char* symbol, double value, const char* meaning);

// The line the annex heading adds while the annex was not read completely.
extern const char* const kNadLoadFailedLine;
