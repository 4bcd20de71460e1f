// Shared frame of the check tables of the member design options: the
// program class a call derives, the title block and the row of a member
// that is not designed. Each table module writes its own head and rows.
#pragma once

#include <cstdio>

struct STBEM_DATA;

struct Stbem_Check_Class {
  int p0;          // the running program's number
  int p;           // the number the tables treat it as (35 as 33, 114/115 as 104/105)
  bool fb;         // DIN-Fb 102 program (114, 115)
  int kind;        // material-code kind of the concrete and steel lists
  int lattice;     // the steel lists offer lattice girders
  bool joints;     // the bending table has the joint columns
  const char* note;  // steel note of the bending explanations, or null
  bool ext_crack;  // extended crack options
  bool f2;         // code family 2 and above
  bool cs;         // creep-and-shrinkage switch
  bool legend;
  int check;       // check number of the title
  int type;        // check type, DIN-Fb 102 types renumbered
  int variant;     // the host's layout choice (0 without one)
};

// The lattice-girder note of the steel explanation (two lines).
extern const char STBEM_LATTICE_NOTE[];
// Explanation lines of several tables: the creep lines with the final creep
// coefficient and with the effective one, and the references to the
// material tables (M1, M2) and to the DIN 1045 design check (M3).
extern const char STBEM_CREEP_LINE_PHI[];
extern const char STBEM_CREEP_LINE_EFF[];
extern const char STBEM_MATERIAL_M1[];
extern const char STBEM_MATERIAL_M2[];
extern const char STBEM_MATERIAL_M3[];

// The count line (format fmt33 with n33 for program 33, else fmt with n)
// and, except for program 33, the title and a line with one blank.
void Stbem_Check_Title(FILE* list, const Stbem_Check_Class& c, const char* fmt33, int n33, const char* fmt, int n);
void Stbem_Check_Not_Designed(FILE* list, int member);
// Opens a table's head: "#SHOWTABLE" and, with the legend off, the zero
// line. True when the legend asks for the title block and explanations.
bool Stbem_Check_Head(FILE* list, const Stbem_Check_Class& c, const char* zero_line);

// One table: writes the head when head is set, then the member's row.
void Stbem_Bending_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r);
void Stbem_Crack_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r);
void Stbem_Fatigue_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r);
void Stbem_Stress_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r);
void Stbem_Member_List_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r);
void Stbem_Fire_Table(FILE* list, const Stbem_Check_Class& c, bool head, int member, const STBEM_DATA* r);
