// The project file: one WSM_Projekt as versioned text ("<base>_00.INP").
//
// Write_Projekt_INP writes version 12; Read_Projekt_INP reads every version
// from 1 to 12, fills what an older version lacks with the record's defaults
// and converts what it stored differently. Lines in order: the version; the
// output options; the general options; four reduction factors; the grade
// indices; the geometry; the earth-pressure foot level; the free grades; the
// counts; one line per soil layer, berm, area load and line load; the
// DIN 1054:2005 factor tables; the base-pressure options; the member design
// options of wall and base slab; the slip-circle settings; the block
// "SPECIAL-POINTS"; the DIN 1054:2010 factor set; two lines of base and
// overturning options; the block "ACTIV_NADNAME".
//
// After these the writer adds the block of values the layout lacks:
//   "ZUSATZWERTE 1"
//   " %lf %lf" Frei_Ecm and Erhoehungsfaktor_Sohldruck
// found from the file's start like "SPECIAL-POINTS", so that other readers of
// version 12 skip it. A file without it keeps Frei_Ecm 3e7 and the factor 1.0.
//
// Texts are single words: blanks, line feeds and carriage returns are stored
// as 0xFE, 0xFD, 0xFC, an empty text as one encoded blank; a text longer than
// its field is cut when read. Every count is bounded (PROJEKT_ANZAHL_MAX).
//
// The member design options and the active national annex are written and
// read by their own modules.
#pragma once

#include <cstdio>

#include "stelvo/wall/gr_dat01.h"

constexpr int PROJEKT_VERSION = 12;
// Largest count of soil layers, berms, area or line loads read from a file.
constexpr int PROJEKT_ANZAHL_MAX = 1000;
// Result of Read_Projekt_INP for a file of a newer program version: nothing
// was read and the file must not be written over.
constexpr int PROJEKT_VERSION_NEUER = 104;
// 0 when the file was read (or holds a version below 1: the record keeps its
// defaults); 101 after a read error ("Lesefehler !!!" shown; what was read
// stays, the rest keeps its defaults, every record of the arrays initialised;
// a member design-option block that cannot be read is such an error too);
// PROJEKT_VERSION_NEUER for a newer file (message shown). The record must be
// zeroed or hold what an earlier read left: its arrays are released first.
// Afterwards both member design-option records exist, whatever the result.
[[nodiscard]] int Read_Projekt_INP(FILE* stream, WSM_Projekt* p);
// 0 on success; 1 when the version line could not be written; 102 when a later
// line or block failed ("Schreibfehler !!!" shown; the file is cut there).
[[nodiscard]] int Write_Projekt_INP(FILE* stream, WSM_Projekt* p);
// Releases the arrays and the member design-option records.
void Free_Projekt(WSM_Projekt* p);

// Saves the project beside "<base>_00.INP" and puts it in its place only when
// every write held; the previous file survives any failure. 0 on success. The
// project's reader and writer stay registered with the save files of the core
// (temporary and calculation saves), so the record must live on.
[[nodiscard]] int Save_Projekt_INP(WSM_Projekt* p, const char* base);
// Reads "<base>_00.INP"; the result of Read_Projekt_INP, or 1 when the file
// cannot be opened.
[[nodiscard]] int Load_Projekt_INP(WSM_Projekt* p, const char* base);
