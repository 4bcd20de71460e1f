// Numbers and counts as German text for the lists: enumerations ("a, b und
// c"), number lists with ranges ("1 bis 4 und 7"), number words up to the
// billions ("einhunderteinundzwanzig"), count words ("keiner", "einer", ...)
// and the version or date token at the end of a text ("Stand 12.05.2013").
//
// Every result is a text in static storage of this module, valid until the
// next call that writes the same storage; callers copy what they keep. Texts
// are code page 850 bytes. A value outside a word table gives "-Fehler-" in
// its place.
#pragma once

constexpr int WORD_LIST_SIZE = 300;  // enumeration text, terminator included

// ---- enumerations --------------------------------------------------------------
void Word_List_Reset();
void Word_List_Clear();
// Appends the item and ", ". An item that does not fit into the enumeration
// storage any more is left out (the text stays as it was).
void Word_List_Add(const char* text);
void Word_List_Add_Number(int value);
// Replaces the trailing ", " by " und " when items are present, then appends.
void Word_List_Add_Last(const char* text);
void Word_List_Add_Last_Number(int value);
const char* Word_List_Text();
int Word_List_Count();
// The numbers as an enumeration with ranges: 1, 2, 3, 4, 7 gives "1 bis 4 und
// 7" (the last number never continues a range: 1, 2, 3 gives "1 bis 2 und
// 3"). Empty text for count <= 0 or a null array.
const char* Number_List_Text(int count, const int* values);

// ---- number words ------------------------------------------------------------------
// 1 ... 19; 1 is "eins" with the alone flag, "ein" without.
const char* Small_Number_Word(int value, int alone);
// Tens word of value / 10 (2 ... 9).
const char* Tens_Word(int value);
const char* Number_Word_99(int value, int alone);
const char* Number_Word_1999(int value, int alone);
const char* Number_Word_Thousands(int value);   // 0 ... 999 999, "" for 0
const char* Number_Word_Millions(int value);    // ... 999 999 999, "" for 0
const char* Number_Word_Billions(unsigned value);  // "" for 0
const char* Number_Word_Capitalised(unsigned value);  // "Null" for 0
// "keiner", "einer", "zwei" ... "neun" for 0 ... 9, else the digits.
const char* Count_As_Word(int count);

// ---- version and date tokens -------------------------------------------------------------
// Reads the token behind the last blank ("%d%c%d%c%4s"): first and second
// number and a suffix of at most 4 characters (suffix: 5 bytes). Fields that
// cannot be read keep 0, 0 and "???".
void Parse_Version_Token(const char* text, int* first, int* second, char* suffix);
// 1 when a's token is greater, -1 when smaller (second numbers first, then the
// first numbers, then the suffixes compared byte-wise); 0 when equal.
int Compare_Version_Token(const char* a, const char* b);
