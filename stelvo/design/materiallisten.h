// The choice lists of the design-option pages: concrete classes,
// longitudinal steels and shear (stirrup) steels per material-code kind
// (0 DIN 1045 (7.88), 1 and 2 DIN 1045-1 / Eurocode 2, 3 the Austrian
// classes, 4 DIN-Fb 102, 5 to 10 further combinations), each entry with its
// colour. Every list is rebuilt on demand into a fixed module table.
#pragma once

constexpr int MATERIAL_LIST_CONCRETE_SLOTS = 50;
constexpr int MATERIAL_LIST_STEEL_SLOTS = 20;

struct Material_List_Entry {
  int colour;
  const char* text;
};

// The six list colours (nearest palette entries).
void Init_Material_List_Colours();

// The module table of the kind; count receives the number of real entries
// (separators included); the rest of the table holds colour 0 and " ???".
const Material_List_Entry* Build_Concrete_List(int kind, int* count);
// Lattice girders end the list after the free entry when lattice is set.
// The high-strength steels follow when the program is a steel-list program.
const Material_List_Entry* Build_Long_Steel_List(int kind, int* count, int lattice);
const Material_List_Entry* Build_Shear_Steel_List(int kind, int* count, int lattice);

// Index of " frei" (resp. "wie Längsbew."), -1 for none or a kind above 10.
int Concrete_Free_Index(int kind);
int Long_Steel_Free_Index(int kind, int lattice);
int Shear_Steel_As_Long_Index(int kind, int lattice);

// An index on a separator moves to the entry before it.
int Snap_Concrete_Index(int index, int kind);
int Snap_Steel_Index(int index, int kind);

// "" for a negative index, " ???" for one outside the list, else two blanks
// and the entry's text in a static buffer overwritten by the next call.
const char* Concrete_Class_Name(int index, int kind);
const char* Long_Steel_Name(int index, int kind, int lattice);
const char* Shear_Steel_Name(int index, int kind, int lattice);

// -fck of the library class behind a concrete list index, -fallback for a
// free or unknown class (compression negative).
double Concrete_Fck_Of_Index(int index, double fallback, int kind);
// fyk of the library steel behind a list index, else the fallback.
double Steel_Fyk_Of_Index(int index, double fallback, int kind);

// Defaults of a concrete chosen in a list under a design code (0 DIN 1045
// (7.88), 1 DIN 1045-1, 2 DIN-Fb 102, 4 DIN EN 1992-1-1, 21 DIN EN 1992-2,
// negative: none; any other value is taken as the list kind). state: 0 a
// normal-weight class (factor 1.0), 1 a lightweight class (factor 0.8), 2
// the free entry, -1 nothing determined. Ecm (MN/m2) from the material
// library with the density 2200 for normal-weight classes and the given one
// for lightweight classes; nu 0.2 for every class and separator. Outputs
// that nothing determines keep their values.
void Concrete_Class_Properties(int code, int index, double density, int* state, double* ecm, double* nu,
                               double* factor);
