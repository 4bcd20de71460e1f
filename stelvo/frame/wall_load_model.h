// The load and check model of the wall: actions, load-case groups and load
// cases from fixed templates per concrete code plus one load case per area
// and line load of the project; the reinforced-concrete and geotechnical
// checks the codes and switches ask for, each with generated combination
// groups per design situation; the factor hook of the library and the
// visitor that copies every generated combination into the project's check
// entries. The model lives in the library's current lists until the next
// build.
#pragma once

struct WSM_Projekt;
struct Rahmen_Lauf;
struct NachweisData;
struct NachweisVisitor;
struct FactorRequest;

// The name the model gives a geotechnical or reinforced-concrete check type
// ("DIN 1054 1976 Gleiten", "DIN EN 1992-1-1 Rissnachweis"); empty for any
// other type.
const char* Nachweis_Name(int check_type);
// Whether the type is one of the model's reinforced-concrete checks.
bool Ist_Stahlbeton_Nachweis(int check_type);

// Kinds of the host load-case records.
constexpr int HOST_FLAECHENLAST = 1;
constexpr int HOST_LINIENLAST = 2;
constexpr int HOST_EIGENGEWICHT_WAND = 3;
constexpr int HOST_BODEN = 4;
constexpr int HOST_WASSERUEBERDRUCK = 5;

// Combination bits: membership in the groups of the reinforced-concrete
// checks.
constexpr int KOMBI_STANDARD = 1;
constexpr int KOMBI_AUSSERGEWOEHNLICH = 2;
constexpr int KOMBI_UNBENANNT = 4;
constexpr int KOMBI_VERDICHTUNG = 8;

// Situation flags: design situations BS-P/LF1 (2), BS-T/LF2 (4), BS-A/LF3
// (8), BS-E/LF4 (16), and the superposition marks.
constexpr int SITUATION_P = 2;
constexpr int SITUATION_T = 4;
constexpr int SITUATION_A = 8;
constexpr int SITUATION_E = 16;
constexpr int IMMER_UNGUENSTIG = 0x1000000;
constexpr int NIE_GUENSTIG = 0x2000000;          // read, never set here
constexpr int OHNE_VERBUND_GEOTECHNIK = 0x4000000;  // set together with 0x1000000

// Joint groups: loads that may only act together.
constexpr int VERBUND_EIGENGEWICHT = 1;
constexpr int VERBUND_FLAECHENLASTEN = 2;
constexpr int VERBUND_LINIENLASTEN = 3;

// The user data of every library load case of the model.
struct Host_Lastfall_Info {
  int kind;             // HOST_*
  int combination_bits;  // KOMBI_*
  int situation_flags;   // SITUATION_* and the marks
  int joint_group;       // VERBUND_* or 0
  const void* source;    // fixed template (Festlastfall_Vorlage), WSM_Flaechenlast or WSM_Linienlast
};

// Source of the three fixed load cases (self weight, soil, excess water):
// the first-stage row, the name and one value (the unit weight of reinforced
// concrete for the self weight, kN/m3).
struct Festlastfall_Daten {
  int row;
  const char* name;
  double value;
};

// User data of the visitor: index of the current generated combination
// within the current check, and the number of combinations of all checks
// visited before it.
struct Visit_Zaehler {
  int index;
  int offset;
};

// The project the model was built from. The library's hooks (factors,
// superposition rules) and the host visitor carry no context of their own:
// they read and fill this project.
void Set_Load_Model_Project(WSM_Projekt* p);
WSM_Projekt* Get_Load_Model_Project();

// Builds the model of the run's project (which becomes the model's project),
// has the check module regenerate the combinations, puts the check list into
// the run and answers 1; 0 on any failure, after which the run has no check
// list and every check entry and reinforced-concrete entry of the project is
// left without combinations. geotechnical_code: the project's Grundbaunorm
// (0, 1, 2; any other value builds no geotechnical checks).
int Build_Load_And_Check_Model(Rahmen_Lauf& lauf, int geotechnical_code);
// The number of load types a load of a project under the concrete code
// (Stahlbetonnorm) can have: the rows of the code's action template, which
// the model maps a load's type index onto; 0 for a code without one.
int Anzahl_Lasttypen(int concrete_code);
// The first-call configuration of the check library on its own; answers 0.
int Init_Nachweis_Library();

// Check data of a check-template row (check type first) with the partial
// factors of the check type and the type's leading ints; null on failure.
NachweisData* Create_Host_Nachweis_Data(int check_type);
// Completes the situation flags and the joint group of load case `id` from
// the project's superposition rules; source is the load's record.
void Get_Action_Kind_Flags(int* situation_flags, int* joint_group, int id, const void* source);
// The factor hook installed into the library.
int Get_Action_Factors_Host(const FactorRequest* request, double* out1, double* out2, double* out3, double* out4);

// The host visitor table. Its user-data pointer is to be set to the caller's
// Visit_Zaehler (reset to {0, 0}) before Visit_Nachweise.
NachweisVisitor* Get_Host_Nachweis_Visitor();

// The host load-case records of the last build and their count (the build
// sizes the array to the number of area loads + line loads + 3).
const Host_Lastfall_Info* Get_Host_Lastfall_Infos(int* count);
