// Import of internal forces (cut forces) of another program of the desktop
// through the cut-force selection tool Kelvatro.
//
// The user picks a component (Select_Component), the tool lets the user pick
// cuts and result sets from the component's result file and writes the
// forces into "Kelvatro.res" in the run's hand-over directory; the import
// reads that file into the result table (Get_Import_Table) and the caller
// queries it row by row. One import at a time; the module owns every block.
//
// Result file, single cut:
//   "V:%d" version; "%d %d" rows and values per row (both above 0); per row
//   the values ("%f"), number and value ("%d %f") and two texts in 0xAE/0xAF;
//   then "%d Info" with the row count and per row five texts.
// Result file, several cuts (n):
//   a line "MULTICUT n"; n exchange objects; "RESULTS" and n row counts; per
//   row n * 6 values, number and value, two texts.
#pragma once

#include "stelvo/qmulib/qmuexport.h"
#include "stelvo/screens/tool_windows.h"

constexpr int CUT_IMPORT_MAX_CUTS = 16;
// Bounds of what is taken from a result file.
constexpr int CUT_IMPORT_MAX_ROWS = 100000;
constexpr int CUT_IMPORT_MAX_VALUES = 1000;

// 1 when EXEC is known and EXEC\Kelvatro.exe can be run.
int Check_Kelvatro_Exe();

// The imports return the row count and set *ok to 1 when all rows were read
// (row count 0 and *ok 0 otherwise). A null component asks for one.
int Import_BeamCutMultiResults0(const Component_Selection* component, int a, int b, int c, int d, int n,
                                const char* const* texts, int* ok);
int Import_Multi_Cut_Results(int a, int b, int c, int d, int n, const char* const* texts, int* ok);
int Import_Cut_Results_Of(const Component_Selection* component, int a, int b, int c, int d, int* ok);
int Import_Cut_Results(int a, int b, int c, int d, int* ok);

// Reading a result file into the table (the imports' last step); 1 when all
// rows were read. n: the number of cuts the multi-cut form must name.
[[nodiscard]] int Read_Multi_Cut_Results(FILE* stream, int n);
[[nodiscard]] int Read_Single_Cut_Results(FILE* stream);

// Row queries: 0 or null without a valid table or for a row outside it.
int Cut_Result_Values(int row, float* out, int* count);
int Cut_Result_Number(int row);
float Cut_Result_Value(int row);
const char* Cut_Result_Text1(int row);
const char* Cut_Result_Text2(int row);
const char* Cut_Result_Text3(int row);
const char* Cut_Result_Text4(int row);
const char* Cut_Result_Text5(int row);
const char* Cut_Result_Text6(int row);
const char* Cut_Result_Text7(int row);
// Cuts of the multi-cut import.
int Cut_Count();
Export_Object* Cut_Object(int index);
int Cut_Result_Count(int index);
// Base path of the last component, or null.
const char* Cut_Component_Path();
void Release_Cut_Import();
