// The snow and wind block of a national-annex parameter set: two switches of
// the factor logic, ten settings and up to ten tables.
//
// The shapes of the tables (titles, sizes) come once per program run from the
// definition file WUSL-Tabs.def in the NAD folder of DATA; the values,
// switches and settings of an annex come from its entry in a data file:
// WUSL-Tabs.val beside the definitions for the built-in annexes, WUSL-NADs.def
// in DRAM for the user's. An entry is found by its exact name.
#pragma once

#include <cstdio>

constexpr int kEc1Tables = 10;
constexpr int kEc1Settings = 10;

struct NAD_EC1_Table {
  char* title1;       // the two text lines of the definition
  char* title2;
  char* annex_title;  // the annex's title of the table; null until supplied
  char* label;        // the word after the sizes in the definition
  int columns;
  int rows;
  int supplied;       // 1 when the current annex supplied the values
  int layout_a[4];
  int layout_b[4];    // the first two stored as differences to layout_a's
  double* values;     // columns x rows, row after row; 0 until supplied
};

struct NAD_EC1 {
  int mode;                  // 2 for an annex with a nonzero header flag, else 1
  int lead_psi_switch;       // 2: the leading action takes psi of its category
  int lead_psi_switch_wind;  // the same for wind
  int settings[kEc1Settings];
  NAD_EC1_Table* tables[kEc1Tables];  // table n (1..10) in tables[n - 1]
};

// Reads the definition file into new tables (the tables held before are
// freed); the number of tables read, 0 with the block untouched when the file
// does not open. A damaged definition ends the reading there.
[[nodiscard]] int Read_EC1_Table_Definitions(NAD_EC1* block);
// Both switches 2, then the entry "EC-Standardparameter" of WUSL-Tabs.val.
void Init_NAD_EC1(NAD_EC1* block);
// The entry of the name from WUSL-NADs.def (file number nonzero) or from
// WUSL-Tabs.val; 1 when the file was read, 0 when it or its directory
// variable is missing. What the entry does not supply stays.
[[nodiscard]] int Load_NAD_EC1(int file_number, const char* name, NAD_EC1* block);
// Reads every entry of the name in the file, or, when the name has none,
// every entry of a variant of it ("Deutschland (alt)" for "Deutschland"); a
// later entry overrides an earlier one. 1 when the file was read, 0 when it
// does not open.
[[nodiscard]] int Read_EC1_Annex_Entry(const char* path, const char* name, NAD_EC1* block);
// The items of one entry, from the stream after its mode number up to the
// next entry's "#NAD" line, which is left for the caller.
void Read_NAD_EC1_Data(FILE* stream, NAD_EC1* block);
// The items of one entry; negative on a write error.
[[nodiscard]] int Write_NAD_EC1_Data(FILE* stream, const NAD_EC1* block);
// One whole entry: "#NAD", the name, the mode and the items.
[[nodiscard]] int Write_EC1_Annex_Entry(FILE* stream, const char* name, const NAD_EC1* block);
// Writes the entry to WUSL-NADs.def in DRAM by the safe save, after the
// file's present entries when append is nonzero, else in place of them. 1
// when saved, 0 when DRAM is not set or the file cannot be written.
[[nodiscard]] int Save_EC1_Annex_Entry(int append, const char* name, const NAD_EC1* block);
// mode 2 and table 9 withdrawn for a nonzero flag, else mode 1 and table 8.
void Set_NAD_EC1_Flag(NAD_EC1* block, int flag);
// 1 when the supplied tables, the settings or the switches differ (values
// beyond 0.0001); the mode, titles and sizes are not compared.
int Compare_NAD_EC1(const NAD_EC1* a, const NAD_EC1* b);
// The annex data of src into the tables dst holds, the settings and the
// switches; not the mode. Nothing when either is null.
void Copy_NAD_EC1(NAD_EC1* dst, const NAD_EC1* src);
// Frees every table with its texts and values and clears the slots.
void Free_NAD_EC1_Tables(NAD_EC1* block);
int Check_NAD_EC1();  // always 0: valid
