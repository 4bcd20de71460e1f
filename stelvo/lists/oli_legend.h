// Symbol legend and literature registry of the list writer, and the small
// graphic block that places one symbol picture beside a text.
//
// The legend collects the symbols of a section's formulas and tables ("M -
// Moment") and prints them at the section's end; the literature registry hands
// out reference numbers of cited sources for the whole program run (printed by
// Oli_Literature_Print, oli_notes.h). Both are fixed tables of the writer
// state: an entry beyond them is refused with a message on the message
// facility, never written past the table's end.
#pragma once

#include <cstdio>

constexpr int OLI_LEGEND_ENTRIES = 75;
constexpr int OLI_LEGEND_SYMBOL_SIZE = 26;    // 25 characters, markup included
constexpr int OLI_LEGEND_MEANING_SIZE = 201;  // 200 characters
constexpr int OLI_LEGEND_LINE_SIZE = 236;     // composed entry, 235 characters
constexpr int OLI_LEGEND_LAYOUT_LINES = 50;   // lines of a running-line legend
constexpr int OLI_LEGEND_LAYOUT_SIZE = 160;   // 159 characters each
constexpr int OLI_LITERATURE_SOURCES = 20;
constexpr int OLI_LITERATURE_SOURCE_SIZE = 201;  // 200 characters

// ---- legend -------------------------------------------------------------------
void Oli_Legend_Reset();
// Adds the entry unless an entry with the same symbol exists (the symbol cut
// to 25 characters, compared byte for byte, markup included; the meaning is
// not compared). The entry's line is "symbol" 0xCE "r - meaning" 0xCE "r",
// formatted with the further arguments: conversions in the symbol or the
// meaning take them in order, so a caller without further arguments passes
// texts without conversions ("%%" for a percent sign). Returns the length of
// the line, 0 for a present symbol or a full legend.
int Oli_Legend_Add(const char* symbol, const char* meaning, ...);
// The same for texts that are not formats (a user's layer or load name in
// the meaning): both are stored and printed exactly as given.
int Oli_Legend_Add_Text(const char* symbol, const char* meaning);
// Symbol := symbol format formatted with the value; then added with the value
// as further argument (for a conversion of the meaning).
int Oli_Legend_Add_Format(const char* symbol_format, const char* meaning, int value);
int Oli_Legend_Add_Format(const char* symbol_format, const char* meaning, const char* value);
// Registers the source; meaning := meaning format formatted with its number;
// then added with the source text as further argument ("nach [%d] %%s").
int Oli_Legend_Add_Source(const char* symbol, const char* meaning_format, const char* source);
int Oli_Legend_Add_Variant(const char* symbol_format, const char* meaning_format, int value, const char* source);
int Oli_Legend_Count();
int Oli_Legend_Save_Count();     // remembers and returns the count
int Oli_Legend_Restore_Count();  // back to the remembered count; returns it
int Oli_Legend_Drop(int n);      // count := max(0, count - n); returns it
// Entry i (0 .. count-1), null for a bad index.
const char* Oli_Legend_Symbol(int i);
const char* Oli_Legend_Meaning(int i);
const char* Oli_Legend_Line(int i);

// Running lines: the entries joined by five blanks, wrapped at
// (W - L) x 160 / W bytes (W page width, L left margin), one indented text
// block per line, 0.1 cm above and 0.4 cm below.
void Oli_Legend_Print(FILE* stream);
// Two tabbed columns: symbol and meaning, the tab at the widest symbol + 1.
void Oli_Legend_Print_Para(FILE* stream);

// The legend and literature output switches of the writer state (on at
// start). With the legend switch off the printers only move down 0.19 cm.
void Oli_Set_Legend_Output(int on);
int Oli_Legend_Output();
void Oli_Set_Literature_Output(int on);
int Oli_Literature_Output();

// ---- literature registry -------------------------------------------------------------
// The source's reference number (1-based): the number of the registered source
// with the same text (a text longer than 200 characters is found by its first
// 200), else a new number. 0 when the registry is full.
int Oli_Literature_Add(const char* source);
void Oli_Literature_Reset();
int Oli_Literature_Count();
const char* Oli_Literature_Source(int number);  // 1-based; null when absent

// ---- symbol pictures ------------------------------------------------------------------
// A graphic block with the symbol file "%FONT%\" + symbol prefix + name at
// (0, height) in the window 0..width x 0..height; the position then moves up
// by 0.3 cm. The lined form draws a frame round the picture (no prefix).
void Oli_Symbol_Picture(FILE* stream, double width, double height, const char* name);
void Oli_Symbol_Picture_Lined(FILE* stream, double width, double height, const char* name);

// Empties legend and registry and switches the outputs on (program start; tests).
void Oli_Legend_Reset_State();
