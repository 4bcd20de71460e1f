// Versioned text data files.
//
// The shared libraries store their records in plain text files (or sections of
// the project file) through one reader and one writer. Every file starts with
// a data version, every record with a structure version, and every field is
// typed. A reader names, per field, the version that introduced it; when the
// stored record is older the field is not read and the caller's default is
// used. Writers always write the newest layout.
//
// Layout (every line ends with a line feed):
//   " %lf  # Datenversionsnummer"      data version of the file
//   " %lf # Strukturversionsnummer"    start of a record (records may nest)
//   fields, each with a blank before and after it, lines ended by the writer
//   "# %s"                             comment line
// Field types: 'c' one character, 'd' double (" %e " with three exponent
// digits, "1.350000e+000"; either form is read), 'i' int, 's' a word
// without blanks, 't' a text of at most 255 characters whose blanks are
// stored as 0x8C and whose empty value is the empty marker "!" 0xA7 "$%&/()=?".
//
// Reading ignores layout: before every number or field the reader skips every
// byte up to 0x20 and every comment line (a '#' where a field would start).
// So that a value can never be taken for a comment, the writer stores a
// leading '#' of a 's' or 't' field as the byte 0x7F, and a 'c' field holding
// a blank (or another control byte) as 0x8C and one holding '#' as 0x7F; a 's'
// word that is empty or blank-only is stored as the empty marker or as 0x8C
// bytes. The reader turns these forms back; no file written before could hold
// them where a field starts, so reading older files is unchanged.
//
// Results of the reader: 0 success, 1 read error, 2 file (or record) newer
// than the program, -1 the file says it holds no data. Results of the writer:
// 0 success, nonzero when the stream reported an error.
#pragma once

#include <cstdio>

enum Data_Field_Type {
  DATA_FIELD_CHAR = 'c',    // 99
  DATA_FIELD_DOUBLE = 'd',  // 100
  DATA_FIELD_INT = 'i',     // 105
  DATA_FIELD_WORD = 's',    // 115
  DATA_FIELD_TEXT = 't'     // 116
};

constexpr int DATA_VERSION_LEVELS = 19;  // entry 0 file, 1..18 nested records
constexpr int DATA_TEXT_MAX = 255;       // characters of a 's' or 't' field
constexpr int DATA_LONG_TEXT_CHUNK = 100;  // bytes per chunk of a long text
// Longest counted text or long text the reader accepts (a larger length in a
// file is taken as damage).
constexpr int DATA_BLOB_MAX = 64 * 1024 * 1024;

// The one reader and the one writer of the process.
struct Data_File_State {
  FILE* write_stream;
  FILE* read_stream;
  int depth;                                    // innermost open level
  double version_stack[DATA_VERSION_LEVELS];
  int read_failed;  // 1 when the last read operation failed (see Data_Read_Failed)
};

// The empty marker of 't' fields (ten bytes).
extern const char DATA_EMPTY_MARKER[];

// ---- reading ----------------------------------------------------------------
[[nodiscard]] int Read_Data_Version(FILE* stream, double program_version);
[[nodiscard]] int Read_Struct_Version(double program_version);
void Pop_Struct_Version();
// Opens a record level of the given version without reading a version line
// (records stored before they carried one); 1 when the levels are exhausted.
int Push_Struct_Version(double version);
double Current_Struct_Version();
void Set_Struct_Version(double version);
// destination: char for 'c', double for 'd', int for 'i', a buffer of at
// least 256 bytes for 's' and 't'.
[[nodiscard]] int Read_Field(void* destination, int type, double field_version, double default_value);
int Skip_Field(int type, double field_version);
int Skip_Field_Current(int type);
// The int read, or 1 when reading failed (Data_Read_Failed then tells).
[[nodiscard]] int Read_Int();
// The default rounded half away from zero for an older record; else the int
// read, or 1 when reading failed (Data_Read_Failed then tells).
[[nodiscard]] int Read_Int_Versioned(double field_version, double default_value);
// 1 when the last read operation failed, 0 when it succeeded. This is how a
// caller of Read_Int / Read_Int_Versioned tells a stored 1 from a read error.
int Data_Read_Failed();
[[nodiscard]] int Read_Text_Versioned(char* destination, double field_version, const char* default_text);
// *text is released (free) first; the new text is from the C heap.
[[nodiscard]] int Read_Blob_Versioned(char** text, double field_version, const char* default_text);
int Decode_Data_Blanks(char* text);
long Tell_Read_Pos();
int Seek_Read_Pos(long offset);
FILE* Get_Read_File();
const Data_File_State* Get_Data_File_State();

// ---- writing ----------------------------------------------------------------
[[nodiscard]] int Write_Data_Version(FILE* stream, double version);
[[nodiscard]] int Write_Struct_Version(double version);
void End_Struct_Write();
[[nodiscard]] int Write_Field(const void* value, int type);
[[nodiscard]] int Write_Placeholder(int type);
[[nodiscard]] int Write_Newline();
[[nodiscard]] int Write_Comment(const char* text);
[[nodiscard]] int Write_Counted_Text(char* const* text);
int Encode_Data_Blanks(char* text);
FILE* Get_Write_File();

// ---- long texts and release routines ---------------------------------------
// "TXB%d\n" with the length, then per piece of at most 100 bytes: 0xAE, the
// piece with line feeds stored as 0x01, 0xAF and a line feed. 0 on success;
// a failed write also stays in the stream's error flag for the file's writer.
int Write_Long_Text(FILE* stream, const char* text);
// A new block from the C heap, or null (missing field, length <= 0).
[[nodiscard]] char* Read_Long_Text(FILE* stream);
int Text_Size_With_Nul(const char* text);
void* Free_If_Set(void* block);

// The result table of the cut-force import: rows with eight owned blocks each
// (the values and seven texts), all from the C heap.
struct Cut_Result_Row {
  int number;
  float value;
  float* values;
  char* text[7];  // text 1 and 2, then the five information texts
};
struct Import_Table_State {
  Cut_Result_Row* rows;  // C heap
  int row_count;
  int values_per_row;
};
Import_Table_State* Get_Import_Table();
// Releases the eight blocks of every row, then the table, and forgets it.
void Release_Import_Table();
