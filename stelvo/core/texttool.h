// Text, line and keyword helpers of the tool layer.
//
// Keyword search and line/number readers on streams, fields between
// delimiters (above all the data files' quotes 0xAE and 0xAF), trimming,
// padding and recoding of texts in memory, word splitting, and a ring of
// short-lived substrings.
//
// Static results: Trim_Copy and Pad_Copy return texts in one static 512-byte
// buffer each, overwritten by the next call of the same routine. A ring text
// (Ring_Left, Ring_Right, Ring_Mid) stays valid for eight ring calls.
//
// White space is isspace() of the "C" locale; "blank" is the blank alone.
#pragma once

#include <cstdio>

// ---- keyword and line readers ---------------------------------------------

// Rewinds and reads lines (pieces of at most 510 characters) until one begins
// with the keyword; 0 when none does. Else 1, and an int that follows the
// keyword (blanks allowed) is stored in *value (value may be null).
int Seek_Keyword_Int(const char* keyword, FILE* stream, int* value);
// Finds the line that begins with the keyword (its first 100 characters at
// most); the stream then stands at the start of the next line. 1 on a match,
// 0 at the end of the file, for a null stream or an empty keyword.
int Seek_Keyword_Line(FILE* stream, const char* keyword, int rewind_first);
// Skips the rest of the current line and its line feed; the character read
// last (EOF at the end).
int Skip_Line(FILE* stream);
// fgets without the trailing line feed; null for a bad argument or at the end.
[[nodiscard]] char* Read_Line_No_Newline(char* buffer, int size, FILE* stream);
// One line, at most size - 1 characters stored, the rest of a long line
// skipped; the number stored plus one (1 for an empty line, at the end and
// for a null stream); -1 for a null buffer or size < 1.
[[nodiscard]] int Read_Line_Limited(FILE* stream, char* buffer, int size);
// Up to n numbers of one line (at most 199 characters); missing values and
// all after the first token that is no number are 0. 1 when a line was read.
[[nodiscard]] int Read_Double_Line(FILE* stream, double* values, int n);
[[nodiscard]] int Read_Int_Line(FILE* stream, int* values, int n);  // "%i": 0x10 = 16, 010 = 8
// Up to n numbers across line ends; the rest 0; the number read.
[[nodiscard]] int Read_Doubles(FILE* stream, double* values, int n);
[[nodiscard]] int Read_Ints(FILE* stream, int* values, int n);

// ---- delimited fields -----------------------------------------------------

// Skips tabs, line feeds and blanks; returns (and consumes) the next character.
int Skip_Blanks_Getc(FILE* stream);
// A field "«...»" of at most 255 bytes into a 256-byte buffer; its length, or
// -1 (the character read consumed) when the field does not open with 0xAE.
[[nodiscard]] int Read_Quoted_Chunk(FILE* stream, char* buffer);
// A field "«...»" of at most 99 bytes into a 100-byte buffer; its length; 0
// with an empty buffer when no field opens. A longer field is cut at 99 bytes
// and the reading position stays inside it.
int Read_Quoted_String(FILE* stream, char* buffer);
// Writes "«text»"; 1 for a null stream or a write error, else 0.
[[nodiscard]] int Write_Quoted_String(FILE* stream, const char* text);
// A field between open and close (at most size - 1 stored); its length, 0
// with an empty buffer when the first non-white character is not `open`, -1
// for a bad argument.
[[nodiscard]] int Read_Delimited(FILE* stream, char* buffer, int size, int open, int close);
[[nodiscard]] int Write_Delimited(FILE* stream, const char* text, int open, int close);

// ---- texts in memory ------------------------------------------------------

char* Trim_Copy(const char* text);            // static buffer; blanks off both ends
char* Pad_Copy(const char* text, int length);  // static buffer; cut or padded to length (<= 511)
// flags 1: leading, 2: trailing white space removed in place; the new length.
int Trim_Blanks(char* text, int flags);
// Copies at most size - 1 characters, trims (flags 1, 2) and pads with blanks
// to size - 1 (flag 4); the length; 0 for a null buffer or size < 1.
int Copy_Trim_Pad(const char* source, char* buffer, int size, int flags);
int Length_Without_Trailing_Blanks(const char* text);
int Trim_Right_Blanks(char* text);  // the number of blanks removed
// Walks back over line feeds (kept) and blanks (cut); the index of the first
// other character met, -1 when there is none.
int Trim_Trailing_Blanks_Lf(char* text);
char* Pad_Blanks(char* text, int length);  // padded or cut to length
// Project-file codes: blank <-> 0xFE, line feed <-> 0xFD, carriage return <-> 0xFC.
int Encode_Blank_Codes(char* text);
int Decode_Blank_Codes(char* text);
int Blanks_To_Question(char* text);
int Question_To_Blanks(char* text);
char* Collapse_White_Space(char* text);              // runs of white space -> one blank
char* Collapse_White_Space_Copy(const char* text);   // on a malloc'ed copy
// Every occurrence of *character replaced by replacement: a malloc'ed text,
// or the text itself (count 0) when the character does not occur.
char* Replace_Char(char* text, const char* character, const char* replacement, int* count);
// Position of pattern at or after start; -1 when none; 0 when start lies
// beyond the end of the text.
int Find_From(int start, const char* text, const char* pattern);
int Count_Words(const char* text);
// A malloc'ed array of malloc'ed words; 1 on success, 0 (nothing returned)
// for a text without words or when memory runs out.
int Split_Words(const char* text, int* count, char*** words);
// Substrings in the ring of eight slots.
char* Ring_Left(const char* text, int n);
char* Ring_Right(const char* text, int n);
char* Ring_Mid(const char* text, int start, int n);  // null when start >= length
void Free_Ring_Text(char* text);

// Every apostrophe becomes a backquote, in place (names that go into input
// lines delimited by apostrophes).
void Quote_To_Backquote(char* text);
