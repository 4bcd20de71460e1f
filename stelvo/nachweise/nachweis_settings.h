// The check module's state beyond its lists: flags and switches, the
// global design parameters of the trailer lines, the settings record, the
// names of the definition and values files, the extra editor buttons, the
// combination-count warning and the material-factor file "_BOP.EIN".
#pragma once

// The global design parameters (values at program start in the comments).
struct Nachweis_Module_Parameters {
  int snow;               // 0: building site up to 1000 m above sea level
  int din18800_principle; // 4
  int din1055_set;        // 1 (1.35/1.00), 2, 3
  double din1045[8];      // gamma c, gamma s: persistent, accidental, fatigue, earthquake
  int service_class;      // 0 ... 2
  int gamma_m_standard;   // 1
  int kmod_standard;      // 1
  int holz_extra;         // carried
  double gamma_m[3];      // persistent, earthquake, accidental
  double kdef;            // 0.6
  double kmod[5];         // by load-duration class
  int limits_standard;    // 1
  double limits[6];       // 300, 150, 200, 100, 200, 100
  int auto_envelopes;     // 0; bits 1, 2, 4, 8
};
// The values at program start; the settings dialog restores the standard fields from them.
extern const Nachweis_Module_Parameters STANDARD_NACHWEIS_PARAMETERS;
Nachweis_Module_Parameters* Nachweis_Module_Params();
// Back to the values at program start: parameters, switches, file names,
// help key and the editor's extra buttons (for tests).
void Reset_Nachweis_Settings();

struct Nachweis_Module_Settings {
  int flags;
  int limits[4];
  int hook_a;
  int generation_defaults[5];
  int hook_b;
  char def_file[260];
  char val_file[260];
  int envelope_switch;
  char help_key[50];
  int warning_limit;
  char program_name[50];
};

int Get_Nachweis_Module_Settings(Nachweis_Module_Settings* record);  // 0 for null, else 1
int Set_Nachweis_Module_Settings(const Nachweis_Module_Settings* record);

void Set_Nachweis_Def_File(const char* name);  // null: "nachweis.def"
void Set_Nachweis_Val_File(const char* name);  // null: "nachweis.val"
const char* Nachweis_Def_File();
const char* Nachweis_Val_File();
void Set_Nachweis_Help_Key(const char* key);
const char* Nachweis_Help_Key();
void Set_Nachweis_Module_Flags(int flags);
int Get_Nachweis_Module_Flags();
void Set_Nachweis_Envelope_Switch(int value);
int Nachweis_Envelope_Switch();
void Set_Nachweis_Hook_A(int value);
void Set_Nachweis_Hook_B(int value);
int Nachweis_Hook_A();
int Nachweis_Hook_B();

struct Nachweis_Print_Switches {
  int options, envelopes, objects, lkoms;
  int bookmarks;
  char bookmark_prefix[64];
};
void Set_Nachweis_Print_Switches(int options, int envelopes, int objects);
void Set_Nachweis_Print_Lkoms(int value);
void Set_Nachweis_Print_Bookmarks(int on, const char* prefix);
const Nachweis_Print_Switches* Nachweis_Print_Settings();

void Set_Lkom_Warning_Limit(int limit, const char* program_name);
// Warns when the combinations of all checks exceed the limit.
void Warn_Lkom_Count();

// The combination-mode index that selects the bit of a type's mode masks.
int Nachweis_Combination_Mode();

void Get_Holz_Material_Factors(double* a, double* b, double* c);
// Writes "<prefix>_BOP.EIN" with the eight material factors when module
// flag 4 is set; 1 when written, 0 when not.
[[nodiscard]] int Write_Bop_File(const char* prefix);

int Is_Lastfall_Action_Code(int code);
int Situation_Of_Folder_Code(int code);
void Set_Selection_Situation(int situation);
int Selection_Situation();

// Extra buttons of the check editor (at most four).
struct Nachweis_Editor_Button {
  char picture[51];
  char tooltip[88];
  void (*callback)();
};
// 1 when stored, 0 from the fifth call on.
int Add_Nachweis_Editor_Button(const char* picture, const char* tooltip, void (*callback)());
int Count_Nachweis_Editor_Buttons();
const Nachweis_Editor_Button* Nachweis_Editor_Buttons();

