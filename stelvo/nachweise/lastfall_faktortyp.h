// Factor types of load cases: per load case a combination coefficient psi
// and a partial factor gamma F whose product is the load case's factor. A
// type is either the standard type, derived from the factors per action type
// that the host hands over (standard_faktortyp.h), or user-defined. The
// editor's working rows are the flat load cases (flat_tables.h): their
// factor columns (f1 = psi, f2 = gamma F, f = factor) and their selected
// flag, which marks the rows that belong to the type.
//
// Whoever receives a type owns it; every operation that takes one, except
// Write_Faktortyp, releases it.
#pragma once

#include <cstdio>

struct Lastfall_Faktor {
  int lastfall;
  double psi;
  double gamma_f;
  double factor;  // psi x gamma F
};

struct Lastfall_Faktortyp {
  int count;
  int standard;  // 1 standard type, 0 user-defined
  Lastfall_Faktor* entries;  // null when count is 0
};

// The most entries a type read from a file may announce.
constexpr int MAX_FAKTORTYP_ENTRIES = 100000;

// Text form: " %d %d\n" (count, standard switch), then per entry
// " %d %.2f %.2f\n" (load case, psi, gamma F). 1 when every write succeeded;
// 0 for a failed write or no type (nothing written then).
[[nodiscard]] int Write_Faktortyp(FILE* file, const Lastfall_Faktortyp* type);
// Releases the old type and reads one. Null when the count or the switch
// cannot be read, or the count is negative or above MAX_FAKTORTYP_ENTRIES.
// Only entries read completely are kept; the count is their number.
[[nodiscard]] Lastfall_Faktortyp* Read_Faktortyp(FILE* file, Lastfall_Faktortyp* old_type);
void Free_Faktortyp(Lastfall_Faktortyp* type);
// A new type with the switch and room for count entries (zeroed); null when
// memory runs out.
Lastfall_Faktortyp* New_Faktortyp(int count, int standard);

// Releases the type. Mode 1: the standard type (its switch becomes current;
// null and switch 0 while the standard type is not available); any other
// mode: the current switch becomes user-defined and the answer is null.
Lastfall_Faktortyp* Reset_Faktortyp(Lastfall_Faktortyp* type, int mode);
// Rebuilds the flat tables from the load structure and loads the type into
// the working rows; answers the type the editor then holds (a user-defined
// type without entries of vanished load cases, the standard type rebuilt,
// or null).
Lastfall_Faktortyp* Prepare_Faktortyp(Lastfall_Faktortyp* type);
// Every flat load case gets a row of zeros and is unmarked; with a type each
// load case with an entry takes its psi and gamma F (factor their product)
// and is marked.
void Load_Faktortyp_Work(const Lastfall_Faktortyp* type);
// Releases the old type; a new one with the current switch and one entry per
// marked row in row order (null only when memory runs out).
Lastfall_Faktortyp* Faktortyp_From_Work(Lastfall_Faktortyp* old_type);

// The editor's settings, kept between calls.
int Faktortyp_Switch();  // current standard switch
void Set_Faktortyp_Switch(int standard);
int Faktortyp_Edit_Mode();  // 0 psi and gamma F are edited, 1 the factor
void Set_Faktortyp_Edit_Mode(int mode);
int Faktortyp_View_Mode();  // 0 all load cases, 1 only the marked ones
void Set_Faktortyp_View_Mode(int mode);
int Standard_Faktortyp_Available();
void Set_Standard_Faktortyp_Available(int available);
