// The check module's flat tables of the load structure: actions, load-case
// folders, load cases and imperfections. The load-structure side fills them
// in a fixed order (init and add per table, then finish); the factor lists,
// selection lists and the combination generator read them.
#pragma once

struct FlatEinwirkung {
  int index;
  int number;
  int selected;
  char label[31];
  int kind;      // 0 ... 5, 99 accidental, 100 earthquake
  int category;  // 0 ... 10
  int code_a;
  int duration;  // 0 ... 4
  int code_b;
};

struct FlatLastfallordner {
  int type_code;     // 0 additive, 1 alternative, 101 ... 127 bridge-specific
  int group_code;
  int own_index;
  int parent_index;  // when added: the parent's own index; after finishing its group code
  char label[32];
  FlatLastfallordner* parent;
  FlatEinwirkung* action;
};

// The factor-type editor's three columns of a load case: F1 x F2 = F.
struct Flat_Lastfall_Faktoren {
  double f1, f2, f;
};

struct FlatLastfall {
  int number;
  int selected;
  int unfavourable;
  int generator[4];
  char label[31];
  FlatLastfallordner* folder;
  FlatEinwirkung* action;
  int group_code;
  Flat_Lastfall_Faktoren faktoren;
};

struct FlatImperfektion {
  int number;
  int selected;
  int generator[4];
  char label[31];
};

struct Flat_Load_Tables {
  FlatEinwirkung* actions;
  int n_actions, cap_actions;
  FlatLastfallordner* folders;
  int n_folders, cap_folders;
  FlatLastfall* cases;
  int n_cases, cap_cases;
  FlatImperfektion* imperfections;
  int n_imperfections, cap_imperfections;
  int action_width, folder_width, case_width;  // widest labels in pixels
  int n_variable;    // actions added with a kind above 1
  int highest_group;
  int faktor_produkt_modus;  // the factor-type editor edits F (set) or F1 and F2
};
const Flat_Load_Tables* Get_Flat_Load_Tables();
// Over the flat tables: the folders whose type code is the given one, and the
// load cases lying in such folders (load cases without a folder do not count).
int Count_Flat_Folders_Of_Type(int type_code);
int Count_Flat_Folder_Cases_Of_Type(int type_code);
Flat_Load_Tables* Flat_Load_Tables_For_Update();  // the working fields of dialogs and generator

void Init_Flat_Einwirkungen(int n);
void Add_Flat_Einwirkung(int number, const char* name, int kind, int category, int code_a, int duration, int code_b);
void Init_Flat_Lastfallordner(int n);
void Add_Flat_Lastfallordner(const char* name, int action_index, int parent_index, int type_code, int own_index);
void Init_Flat_Lastfaelle(int n);
// group: 1 ... 10 an alternative group of the action, minus the folder's
// running number (from 1) for a load case in a folder, else 0.
void Add_Flat_Lastfall(int number, const char* name, int action_index, int group);
void Init_Flat_Imperfektionen(int n);
void Add_Flat_Imperfektion(int number, const char* name);
void Finish_Flat_Load_Tables();

FlatEinwirkung* Find_Flat_Einwirkung(int number);
FlatLastfall* Find_Flat_Lastfall(int number);
FlatImperfektion* Find_Flat_Imperfektion(int number);

// The names of the bridge-specific folder types 101 ... 127; null outside.
const char* Action_Type_Name(int code);

// Makes F1 x F2 = F hold for every selected flat load case, from F in product
// mode and from F1 and F2 otherwise; returns its argument unchanged.
int Normalize_Lastfall_Factor_Columns(int value);

// The load editor's structure flattened into the tables through the
// installed load-structure operations (stelvo/zelkextr/check_module.h);
// without them the tables stay as they are.
void Build_Flat_Tables_From_Load_Structure();
