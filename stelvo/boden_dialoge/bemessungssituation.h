// The sheet on which the user chooses in which design situations the load
// cases take part in the check of the external stability: automatically (all
// permanent and variable load cases in one standard situation) or per load
// case by check boxes, with a preset for new load cases. Columns LF 1 to
// LF 3 for DIN 1054:1976 and 2005, BS-P, BS-T, BS-A and BS-E for 2010 and
// 2021. The load cases are the rows of a record table.
#pragma once

constexpr int BEMSIT_NAME_LAENGE = 24;

// Preset bits for new load cases.
constexpr int BEMSIT_LF1 = 0x02;  // LF 1 / BS-P
constexpr int BEMSIT_LF2 = 0x04;  // LF 2 / BS-T
constexpr int BEMSIT_LF3 = 0x08;  // LF 3 / BS-A
constexpr int BEMSIT_BSE = 0x10;  // BS-E

struct Bemessungssituation_Zeile {
  char name[BEMSIT_NAME_LAENGE + 1];
  int tick[4];      // takes part in LF 1 / BS-P, LF 2 / BS-T, LF 3 / BS-A, BS-E
  int accidental;   // nonzero: an accidental load case
  int earthquake;   // nonzero: an earthquake load
  int state;        // field state of the row's check boxes: -1 set automatically, 1 active
};

struct Bemessungssituation_Satz {
  int edition_class;  // below 2: LF 1-3, else BS-P/T/A/E
  int row_count;
  Bemessungssituation_Zeile template_row;  // copied when the user appends a row
  Bemessungssituation_Zeile* rows;         // row_count rows, owned (Alloc_Block)
  int automatic;
  int standard_situation;  // 0: LF 1 / BS-P, 1: LF 2 / BS-T
  int situation_bits;      // preset bits above; other bits belong to the caller
};

// The column heading of the load-case table, drawn at (a, b); right is the
// area's right edge. Returns the offset at which the last heading ends.
int Init_Bemessungssituation_Kopf(int edition_class, int a, int b, int right);
// Takes the record into the sheet's state and its rows into the record table.
void Load_Bemessungssituation(int table, const Bemessungssituation_Satz* record);
// Draws the sheet's head into the area (the table draws the rows).
void Sheet_Bemessungssituation(int area);
// Row-drawing callback of the record table.
void Draw_Bemessungssituation_Zeile(int mode, int area, int x, int y, void* row);
// Change callbacks of a row's first two check boxes: remember the standard
// situation the user clicked last.
void Set_Standardsituation_Staendig(int value, double* number);
void Set_Standardsituation_Voruebergehend(int value, double* number);
// Copies the sheet's state and the table's rows back into the record (its
// row array reallocated to the table's row count).
void Store_Bemessungssituation(int table, Bemessungssituation_Satz* record);
