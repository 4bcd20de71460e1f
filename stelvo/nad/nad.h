// The active national-annex parameter set of the program run.
//
// Every calculation that depends on a national annex reads the active set
// through these accessors, which make sure some set is in place before they
// answer: the first call reads the application catalogue and loads the annex
// "Deutschland" when none has been chosen; a record not loaded (number below
// 0) gets the defaults of the Eurocode recommendations under the name
// "EC-Standard" (number 19). The blocks are returned by address inside the
// active record, which is never moved or freed; values read from them hold
// until the next change of annex.
#pragma once

#include <cstdio>

#include "stelvo/nad/nad_ec0.h"
#include "stelvo/nad/nad_ec1.h"
#include "stelvo/nad/nad_ec2.h"
#include "stelvo/nad/nad_ec3.h"
#include "stelvo/nad/nad_ec5.h"
#include "stelvo/nad/nad_ec6_ec9.h"

// Characters of an annex name: as many as the quoted name of a file header
// holds, so that every name a file carries, and every name the editor
// accepts, stays whole in the record.
constexpr int kNadNameMax = 99;

struct NAD {
  int number;       // the annex's number (flag picture); below 0: not loaded
  int user_set;     // 1 when loaded from a user file
  int header_flag;  // integer after the name in the file header (German rules)
  char name[kNadNameMax + 1];
  NAD_EC0 ec0;
  NAD_EC1 ec1;  // its tables belong to the record
  NAD_EC2 ec2;
  NAD_EC3 ec3;
  NAD_EC5 ec5;
  NAD_EC6 ec6;
  NAD_EC9 ec9;
};

constexpr int kNadNumberStandard = 19;
constexpr int kNadNumberGermany = 18;
constexpr int kNadMaxUserSets = 298;  // with the two built-in sets, 300 entries

// The active record (for the annex module's own readers and for tests).
NAD* Active_NAD_Record();

NAD_EC0* Get_NAD_EC0();
NAD_EC1* Get_NAD_EC1();
NAD_EC2* Get_NAD_EC2();
NAD_EC3* Get_NAD_EC3();
NAD_EC5* Get_NAD_EC5();
NAD_EC6* Get_NAD_EC6();
NAD_EC9* Get_NAD_EC9();
int Get_NAD_Header_Flag();

// Resets the record to the defaults: number 19, name "EC-Standard", header
// flag 0, every block with its default set. The first reset of the active
// record in a program run also reads the EC1 table definitions into it.
void Reinit_NAD(NAD* record);
// Only the blocks' defaults.
void Reinit_NAD_Blocks(NAD* record);

// The EC1 tables of the entry "DIN 1055-(4+5)" of the built-in table file
// into the active record; 1 when the file was read.
[[nodiscard]] int Load_DIN1055_EC1_Tables();

// The EC2 parameters of the built-in annex "Deutschland", read once per run.
void Get_EC2_Defaults_Germany(NAD_EC2* block);

// Edition selector of the EC2 default tables (1: 2001/2003, 0: 2008/2009).
int Set_NAD_EC2_Variant(int value);
int Get_NAD_EC2_Variant();
int Set_Fire_Prestandard_Switch(int value);
int Get_Fire_Prestandard_Switch();
// Trace switch of the annex module (progress lines on standard output).
void Set_NAD_Trace(int on);
int NAD_Trace_On();
void NAD_Hook_Empty();

#include "stelvo/nad/nad_catalogue.h"
