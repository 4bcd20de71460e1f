// The active national-annex parameter set of the program run.
//
// Every calculation that depends on a national annex reads the active set
// through these accessors, which make sure some set is in place before they
// answer. Until an annex has been loaded the set holds the defaults of the
// Eurocode recommendations under the name "EC-Standard" (number 19).
#pragma once

#include <cstdio>

#include "stelvo/nad/nad_ec2.h"

struct NAD {
  int number;       // the annex's number; below 0: not loaded
  int user_set;     // 1 when loaded from a user file
  int header_flag;  // integer after the name in the file header (German rules)
  char name[28];
  NAD_EC2 ec2;
};

constexpr int kNadNumberStandard = 19;
constexpr int kNadNumberGermany = 18;

// The active record (for the annex module's own readers and for tests).
NAD* Active_NAD_Record();

NAD_EC2* Get_NAD_EC2();
int Get_NAD_Header_Flag();
// Name under which the active annex was chosen ("Deutschland" on first use).
const char* Get_Active_NAD_Name();
// Makes the named annex the active one and sets its record up again; a null
// name and "lokale Definitionen" mean "Deutschland". 0 when done.
int Activate_NAD(const char* name);

// Project-file block "ACTIV_NADNAME": the active annex's name as «name» on a
// line of its own. Writing returns the result of the last print (negative on
// a write error); reading looks for the block from the start of the file and
// activates the annex it names ("Deutschland" without one).
int Write_Activ_NADNAME(FILE* stream);
void Read_Activ_NADNAME(FILE* stream);

// Resets the record to the defaults: number 19, name "EC-Standard", header
// flag 0, every block with its recommended set.
void Reinit_NAD(NAD* record);

// Edition selector of the EC2 default tables (1: 2001/2003, 0: 2008/2009).
int Set_NAD_EC2_Variant(int value);
int Get_NAD_EC2_Variant();
int Set_Fire_Prestandard_Switch(int value);
int Get_Fire_Prestandard_Switch();
// Trace switch of the annex module (progress lines on standard output).
void Set_NAD_Trace(int on);
void NAD_Hook_Empty();
