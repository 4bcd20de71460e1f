// The utilisation register: named check results of a structure, one row per
// key within a position, for the summary in the list, on a sheet and in the
// project's ".mue" file.
#pragma once

#include <cstdio>

constexpr int AUSNUTZUNG_POSITION_MAX = 50;
constexpr int AUSNUTZUNG_KEY_MAX = 100;
constexpr int AUSNUTZUNG_LABEL_MAX = 100;
constexpr int AUSNUTZUNG_SYMBOL_MAX = 30;
constexpr int AUSNUTZUNG_UNIT_MAX = 20;
constexpr int AUSNUTZUNG_TEXT_MAX = 20;
constexpr int AUSNUTZUNG_GROWTH = 5;  // rows added whenever the array is full

enum Ausnutzung_Kind {
  AUSNUTZUNG_TITLE = 0,
  AUSNUTZUNG_BLANK = 1,
  AUSNUTZUNG_UTILISATION = 2,
  AUSNUTZUNG_LIMIT = 3,  // a value against a maximum or minimum
  AUSNUTZUNG_TEXT = 4,   // a text value
};

struct Ausnutzung_Entry {
  char position[AUSNUTZUNG_POSITION_MAX + 1];
  int kind;
  char key[AUSNUTZUNG_KEY_MAX + 1];
  char label[AUSNUTZUNG_LABEL_MAX + 1];
  char symbol[AUSNUTZUNG_SYMBOL_MAX + 1];
  char unit[AUSNUTZUNG_UNIT_MAX + 1];  // shown as the symbol's subscript
  double value;         // utilisation of a kind-2 row (1.0 = 100 %)
  double second_value;  // value of a kind-3 row, style of a title, lines of a blank row
  double maximum;       // -UNBEGRENZT: none
  double minimum;       // UNBEGRENZT: none
  char *owned_text;     // title and kind-4 text, owned by the register
  int decimals;
  char text[AUSNUTZUNG_TEXT_MAX + 1];  // shown after the value
};

struct Ausnutzung_Register {
  Ausnutzung_Entry *rows;
  int count;
  int capacity;
  char position[AUSNUTZUNG_POSITION_MAX + 1];
};

const Ausnutzung_Register *Get_Ausnutzung();

// Filing: each returns the index of the row written. A key already filed
// under the current position updates that row (its kind stays, except that a
// text in place of a value and a number replace each other); otherwise a
// new row is appended. A null label shows the key.
int Ausnutzung_Add(const char *key, const char *label, const char *symbol, const char *unit, double value);
int Ausnutzung_Add_Tagged(const char *key, const char *label, const char *symbol, const char *unit,
                          double value, int decimals, const char *text);
int Ausnutzung_Add_Range(const char *key, const char *label, const char *symbol, const char *unit,
                         double value, double maximum, int decimals, const char *text);
int Ausnutzung_Add_Minimum(const char *key, const char *label, const char *symbol, const char *unit,
                           double value, double minimum, int decimals, const char *text);
// A text in place of the value ("n.e." for a value not determined): a text
// row, which the list shows and the sheet leaves out.
int Ausnutzung_Add_Text(const char *key, const char *label, const char *symbol, const char *unit,
                        const char *value);
// Always appended. The title's text (may be null) becomes the row's owned
// text; style 0 indented, 1 plain, 2 centred.
int Ausnutzung_Add_Title(const char *text, int style);
int Ausnutzung_Add_Blank(double height_lines);

void Set_Ausnutzung_Position(const char *text);
int Count_Ausnutzung_Position(const char *text);
int Find_Ausnutzung(const char *position, const char *key);
void Free_Ausnutzung();

// -1 for an index out of range or a row without limit; else 1 when the
// second value keeps its limit (compared on 2 decimals), 0 when not. With a
// buffer (100 bytes) also writes "value sign limit" in the row's decimals.
int Check_Ausnutzung_Grenze(int index, char *text);

// The ".mue" file behind the project prefix: 0 done, 1 on any failure. A
// failed save keeps the previous file; a failed read keeps the register.
[[nodiscard]] int Write_Ausnutzung_Datei();
[[nodiscard]] int Read_Ausnutzung_Datei();
// Largest row count the reader accepts.
constexpr int AUSNUTZUNG_FILE_ROWS_MAX = 100000;

// The framed block in the list with the rows of one position, or of all
// positions when the position is null (as Print_Ausnutzung).
void Print_Ausnutzung_Position(FILE *list, const char *position);
void Print_Ausnutzung(FILE *list);
