// Exchange parameter records and value sets of the desktop exchange layer.
//
// A parameter record is a typed, numbered, named int with an optional long
// text; a value set bundles three growable arrays (ints, doubles, texts). The
// load and check model heads every object with a record and keeps its numbers
// in value sets; both have a fixed text form:
//   record:    "0x%x %d «%s» %d %d\n" (type, id, name, value, 1 when a long
//              text follows), then with a long text its "TXB" field and "#EOC"
//   value set: "%d %d %d\n" counts, " %d" per int and a line feed (only with
//              ints), " %.6e" per double and a line feed (only with doubles),
//              one "«%s»" line per text slot (empty for a null slot)
// Results: 1 on success, 0 on failure or for a null record or set.
#pragma once

#include <cstdio>

struct QMUParam_Record {
  int type;    // written in hexadecimal
  int id;      // number of the parameter
  int value;
  char* name;  // owned (QMU heap) or null; at most 199 characters are read back
  char* text;  // owned long text (C heap) or null
};

struct QMUParam_Values {
  int int_count;
  int double_count;
  int text_count;
  int* ints;       // null when int_count is 0
  double* doubles; // null when double_count is 0
  char** texts;    // each slot null or an owned text; null when text_count is 0
};

// Largest count of a value set accepted from a file.
constexpr int QMUPARAM_MAX_COUNT = 1000000;

int QMUParam_Init(QMUParam_Record* record);
int QMUParam_Set(int type, int id, int value, const char* name, QMUParam_Record* record);
void QMUParam_Free(QMUParam_Record* record);
// The record takes over the text (C heap), releasing its old one.
int QMUParam_Set_Text(char* text, QMUParam_Record* record);
int QMUParam_Read(FILE* stream, QMUParam_Record* record);
int QMUParam_Write(FILE* stream, const QMUParam_Record* record);

int QMUParam_Values_Init(QMUParam_Values* set);
int QMUParam_Values_Resize(QMUParam_Values* set, int ints, int doubles, int texts);
void QMUParam_Values_Free(QMUParam_Values* set);
void QMUParam_Values_Clear(QMUParam_Values* set);
// Counts of kinds whose argument is >= 0 are read from the stream (ints,
// doubles, texts); the set gets the file's counts with bit 0 of flags, the
// arguments otherwise; values beyond the set's size are read and dropped.
int QMUParam_Values_Read(FILE* stream, int ints, int doubles, int texts, QMUParam_Values* set, int flags);
int QMUParam_Values_Write(FILE* stream, const QMUParam_Values* set);
int QMUParam_Values_Any(const QMUParam_Values* set);
int QMUParam_Values_Copy(QMUParam_Values* target, const QMUParam_Values* source);
int QMUParam_Values_Get(const QMUParam_Values* set, int* int_target, const int* int_defaults, int int_count,
                        double* double_target, const double* double_defaults, int double_count,
                        const char** text_target, const char* const* text_defaults, int text_count);
int QMUParam_Values_Put(QMUParam_Values* set, const int* int_values, const int* int_source_map, int int_count,
                        const int* int_target_map, const double* double_values, const int* double_source_map,
                        int double_count, const int* double_target_map, const char* const* text_values,
                        const int* text_source_map, int text_count, const int* text_target_map);
int QMUParam_Values_Int(const QMUParam_Values* set, int index);
double QMUParam_Values_Double(const QMUParam_Values* set, int index);
const char* QMUParam_Values_String(const QMUParam_Values* set, int index);

// Hands the desktop library the program's stream functions (18 of them), so
// that streams opened by the program can be passed to the desktop's readers
// and writers.
void Register_Stdio_Table();
