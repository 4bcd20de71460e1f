// Cross sections as line-oriented text (CP850) and their readable dump.
//
// Every record opens with a head line "<letter> <user number> <internal
// number>"; records refer to each other by internal number, so a section is
// written nodes, edges, lines, groups in list order. Readers scan free-format
// (any white space separates fields). Every operation fails (0 or null) or
// does nothing when the stream or the object is missing.
#pragma once

#include <cstdio>

#include "stelvo/zelkextr/xmasque.h"

// Largest class word of a head line and largest line name a reader accepts;
// longer input fails the record.
constexpr int XM_TEXT_MAX_KLASSENWORT = 20;
constexpr int XM_TEXT_MAX_NAME = 111;
// Largest count (nodes, edges, lines, groups, members of a group) a reader
// accepts; a negative or larger count fails before anything is allocated.
constexpr int XM_TEXT_MAX_ANZAHL = 100000;

// Head line "%s %d %d\n" of any of the five classes; 1, or 0 on a write error.
[[nodiscard]] int Write_Objektkopf(FILE* f, const void* object);
// Reads a head line of the class `klasse` into `kopf` (refs 0); 0 when the
// class word differs from the class letter or a field is missing.
[[nodiscard]] int Read_Objektkopf(FILE* f, const Querschnitt_Klasse* klasse, Objektkopf* kopf);
// Dump form of a head: class name, user number, internal number and refs.
void Dump_Objektkopf(FILE* f, const void* object);

// Writers: 1, or 0 at the first failed write (nothing is rolled back).
// Write_Querschnitt also fails when one of the lists holds a missing entry.
[[nodiscard]] int Write_Querschnitt(FILE* f, const Querschnitt* qs);
[[nodiscard]] int Write_Querschnittsknoten(FILE* f, const Querschnittsknoten* k);
[[nodiscard]] int Write_Querschnittskante(FILE* f, const Querschnittskante* e);
[[nodiscard]] int Write_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* l);
[[nodiscard]] int Write_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* g);

// A new section with the numbers of its head, or null; a failing record
// frees the partial section.
[[nodiscard]] Querschnitt* Read_Querschnitt(FILE* f);
// With a section the node is numbered and appended; null on a read or
// append failure.
[[nodiscard]] Querschnittsknoten* Read_Querschnittsknoten(FILE* f, Querschnitt* qs);
// Its nodes are found in the section by internal number; the edge is
// appended. Its type follows from the rise, whatever the record says.
[[nodiscard]] Querschnittskante* Read_Querschnittskante(FILE* f, Querschnitt* qs);
// A line marked extern takes the values of the standard line of its name. A
// positive reference number must name a line of the section, which is then
// counted as referenced. With a section the line is appended.
[[nodiscard]] Spannungsdehnungslinie* Read_Spannungsdehnungslinie(FILE* f, Querschnitt* qs);
// Its line and members are found in the section by internal number; the
// members are counted and the group is appended.
[[nodiscard]] Querschnittsgruppe* Read_Querschnittsgruppe(FILE* f, Querschnitt* qs);

// Readable dumps for diagnosis; missing list entries are skipped.
// Dump_Querschnitt answers 1 when its writes succeeded, else 0.
int Dump_Querschnitt(FILE* f, const Querschnitt* qs);
void Dump_Querschnittsknoten(FILE* f, const Querschnittsknoten* k);
void Dump_Querschnittskante(FILE* f, const Querschnittskante* e);
void Dump_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* l);
void Dump_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* g);
