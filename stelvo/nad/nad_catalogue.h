// Which national annex is active: the catalogue of the annexes that exist
// (entry 0 "EC-Standardparameter", entry 1 "Deutschland", then the user's
// sets DRAM\NADS\k.NAD in ascending k), activation by name, the selection
// sheet, the project-file block "ACTIV_NADNAME" and the pictures' paths.
#pragma once

#include <cstdio>
#include <string>

struct NAD_Catalogue_Entry {
  char* name;       // as shown and as used for activation
  int number;       // from the file header (flag picture)
  int file_number;  // k of the user set; 0 for a built-in set
};

// Rebuilds the catalogue; the active name, or null when DRAM is not set.
const char* Read_NAD_Catalogue();
int NAD_Catalogue_Count();
const NAD_Catalogue_Entry* NAD_Catalogue_At(int index);  // null outside

// Loads the annex of the active name into the active record ("Deutschland"
// when the name is not in the catalogue); nonzero when its file was read.
// A file that cannot be read, or whose blocks fail to read, is reported once
// per run and name; the record then keeps the defaults.
[[nodiscard]] int Load_NAD();
// 1 while the last load did not read the annex completely.
int NAD_Load_Failed();

const char* Get_Active_NAD_Name();          // "Deutschland" on first use
const char* Get_Active_NAD_Display_Name();  // user sets with " (benutzerdefiniert)"
int Get_Active_NAD_Number();
// Makes the named annex active. A null name and "lokale Definitionen" mean
// "Deutschland" (result of Load_NAD). An unknown name loads "Deutschland" and
// shows a warning that offers the selection (its result then); else 0.
int Activate_NAD(const char* name);
// The selection sheet "Nationale Anwendungsdokumente" (stelvo/nad_dialoge);
// result of Load_NAD.
int Run_NAD_Selection();

// Project-file block "ACTIV_NADNAME": the active annex's name as «name» on a
// line of its own. Writing returns the result of the last print (negative on
// a write error); reading looks for the block from the start of the file and
// activates the annex it names ("Deutschland" without one).
[[nodiscard]] int Write_Activ_NADNAME(FILE* stream);
void Read_Activ_NADNAME(FILE* stream);
// The active record as an annex file named prefix + "_EC2.NAD"; 0 when it
// cannot be written.
[[nodiscard]] int Write_Active_NAD_EC2_File(const char* prefix);

// Full path of a picture of the NAD folder (the flags of the annexes among
// them, drawn by stelvo/nad_dialoge/nad_flags.h); "" without DATA.
std::string NAD_Picture(const char* name);
