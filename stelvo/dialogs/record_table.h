// Record tables: a list of the caller's fixed-size records shown as rows in a
// view area. The caller lays out one row's elements in a row-drawing callback
// (bound to the row's own copy of the record); the table adds row
// backgrounds, delete, duplicate and append buttons, row numbers and
// column buttons with a menu for sorting a column and filling it with a
// number series. The caller reads the records back by iterating the rows.
//
// Tables are addressed by their index 0..54; a bad index or a free slot
// makes every operation do nothing and return 0 (or null).
#pragma once

constexpr int MAX_RECORD_TABLES = 55;

// Adds the elements of one row (mode 1) at left x, top y of the row.
typedef void (*Record_Row_Fct)(int mode, int area, int x, int y, void* record);

struct Record_Table_Column {
  char format[36];  // printf format of the column's double
  int x, y;         // centre of the column button (content coordinates)
  int number;       // the caller's column number (kept)
  int offset;       // byte offset of the double within the record
  int sortable;     // 0 or 1
  int fillable;     // 0 or 2
  Record_Table_Column* next;
};

struct Record_Table_Row {
  void* record;  // the row's own copy
  Record_Table_Row* prev;
  Record_Table_Row* next;
};

struct Record_Table {
  int in_use;
  int area;
  int reserved;
  int row_count;
  int record_size;
  int top, left, right, row_height;
  void* append_request;  // set by the append button
  int max_rows;          // 0: no limit
  int delete_option, delete_dx, delete_dy;
  int duplicate_option, duplicate_dx, duplicate_dy;
  int append_option, append_dx, append_dy;
  int number_option, number_dx, number_dy;
  void* row_to_delete;     // a Record_Table_Row, set by its delete button
  void* row_to_duplicate;  // set by its duplicate button
  Record_Row_Fct row_fct;
  Record_Table_Column* first_column;
  Record_Table_Column* last_column;
  void* clicked_column;  // set by a column button
  Record_Table_Row* template_row;
  Record_Table_Row* first_row;
  Record_Table_Row* last_row;
  Record_Table_Row* cursor;
};

enum Record_Table_Option {
  RECORD_TABLE_DELETE = 1,
  RECORD_TABLE_DUPLICATE = 2,
  RECORD_TABLE_APPEND = 3,
  RECORD_TABLE_ROW_NUMBERS = 4,
};

// Slot 0..54, or -1 when all are in use.
int Define_Record_Table(int area, int top, int left, int right, int row_height, int record_size,
                        Record_Row_Fct row_fct);
void Set_Record_Table_Option(int table, int option, int dx, int dy);
void Set_Record_Table_Template(int table, const void* record);
// flags bit 0: sortable, bit 1: fillable; format null: "%14.8f".
void Add_Record_Table_Column(int table, int x, int y, int number, int flags, const char* format, int offset);
void Set_Record_Table_Max_Rows(int table, int limit);
void Append_Record_Table_Row(int table, const void* record);
void Clear_Record_Table_Rows(int table);
// Adds the table's elements to its area (the caller clears before and
// updates after).
void Draw_Record_Table(int table);
// 0 the click lies outside the table, 1 handled (also when nothing changed),
// 2 a row was deleted, duplicated or appended (the caller rebuilds the area).
int Handle_Record_Table_Event(int table);
void* First_Record_Table_Row(int table);
void* Next_Record_Table_Row(int table);
int Count_Record_Table_Rows(int table);
// 1-based position of the row whose record copy is at that address, 0 none.
int Record_Table_Row_Index(int table, const void* record);
void Move_Record_Table(int table, int top, int left);
void Free_Record_Table(int table);
void Free_Record_Tables_of_Area(int area);

// The column menu's actions, on the table and column that a column button
// made current.
void Sort_Record_Table_Ascending();
void Sort_Record_Table_Descending();
void Fill_Record_Table_Column();

const Record_Table* Get_Record_Table(int table);
