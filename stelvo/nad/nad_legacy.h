// The older model of national annexes: a list of annexes read from the
// collective file NADs-EC2.DEF in DRAM, and the project block
// "ACTIV_NAD_EC2" that carried a project's EC2, EC3 and EC5 parameters and
// load factors; the block becomes the entry "lokale Definitionen" unless a
// stored entry holds the same values.
#pragma once

#include <cstdio>

#include "stelvo/nad/nad_ec0.h"
#include "stelvo/nad/nad_ec2.h"
#include "stelvo/nad/nad_ec3.h"
#include "stelvo/nad/nad_ec5.h"

struct Legacy_Load_Factors {
  double gamma[kEc0GammaTables][kEc0BuildingRows][2];  // sup, inf per building row
  double psi[kEc0BuildingPsiRows][3];                  // psi0, psi1, psi2
};

struct Legacy_NAD_Entry {
  int number;  // 19 for the first entry, the file's number, 17 for a project block
  int origin;  // 0 the first entry, 1 from the collective file, 2 a project block
  char name[32];
  NAD_EC2 ec2;
  NAD_EC3 ec3;
  NAD_EC5 ec5;
  Legacy_Load_Factors factors;
  Legacy_NAD_Entry* previous;
  Legacy_NAD_Entry* next;
};

// A new entry with the defaults ("EC-Standardparameter", number 19, origin
// 1), appended and made current; null when memory runs out.
Legacy_NAD_Entry* New_Legacy_NAD_Entry();
// Builds the list anew: "EC-Standardparameter" first, then the entries of the
// collective file. An entry whose parts cannot be read is left out, and the
// box "Lesefehler !!!" says so once. The entry numbered 18 becomes current
// (else the first); it is returned, or null when there is none.
Legacy_NAD_Entry* Read_Legacy_NAD_List();
// The load factors: "%d" version, the persistent table, with a version above
// 0 the other three tables, then the psi rows. A failure when a value is
// missing.
rt::Status Read_Legacy_Lastfaktoren(FILE* stream, Legacy_Load_Factors* factors);
// Reads the project block (the stream after its keyword line) as a new entry;
// a stored entry with the same values becomes current instead. A failure
// without a stream or memory, and after the box "Lesefehler !!!" when a part
// cannot be read (the list and its current entry stay as they were).
rt::Status Read_Legacy_ACTIV_NAD_EC2(FILE* stream);
// Reads the list once, then the block when the stream holds one (success
// without one), with the result of Read_Legacy_ACTIV_NAD_EC2.
rt::Status Read_Legacy_NAD_Project_Block(FILE* stream);
// The current entry's name, "*** unbekannt ***" for an empty list.
const char* Get_Legacy_NAD_Name();

Legacy_NAD_Entry* Legacy_NAD_Current();
Legacy_NAD_Entry* Legacy_NAD_Head();
int Legacy_NAD_Count();
void Free_Legacy_NAD_List();
