// The load model: actions, their load-case groups and load cases, and the
// load items of the load cases, each headed by an exchange parameter record
// (type = kind code, id = number, value = running index). Objects may carry
// typed user data through type operations that replaceable resolvers supply.
//
// Ownership: a list owns its actions and its sum action; an action its load
// cases, groups and user data; a load case its items, its split action, its
// value set and its user data. `owner`, `gruppe`, `parent` and `lastfall` are
// plain references. User data is freed only through type operations.
#pragma once

#include <cstdio>

#include "stelvo/qmulib/ptrarr.h"
#include "stelvo/qmulib/qmuparam.h"

struct Einwirkung;
struct Lastfallgruppe;
struct Lastfall;
struct Lastfall_Item;
struct Nachweis;
struct Nachweisgruppe;

// Transient mark in a header's type while a section is read; QMUParam_Set
// drops it.
constexpr int LOAD_MARK = 0x10000000;

// Einwirkung::flags
constexpr int EINWIRKUNG_GROUPS_STORED = 1;
constexpr int EINWIRKUNG_IMPERFECTION = 2;
constexpr int EINWIRKUNG_VIBRATION = 0x10000;
// Einwirkung::duration
constexpr int DURATION_CLASS_MASK = 0xF;
constexpr int DURATION_AUTO = 0x1000000;

// Header types of groups and load cases.
constexpr int LOAD_SPLIT = 0;
constexpr int LOAD_ADDITIVE = 1;
constexpr int LOAD_ALTERNATIVE_FIRST = 30;  // member of alternative group k: 29 + k, k = 1..26
constexpr int LOAD_ALTERNATIVE_LAST = 55;
constexpr int LOAD_ALTERNATIVE_FOLDER = 56;
constexpr int LOAD_PERMANENT = 98;
constexpr int GROUP_CARRIED_ONLY = 1000;

// Imperfections keep number and index above this offset.
constexpr int IMPERFECTION_OFFSET = 50000;

// Type operations of one kind of user data. Any slot may be empty: nothing
// is done for it (a missing write counts as success).
struct Load_Type_Ops {
  int type_id;
  void* (*create)(void* object);
  void (*destroy)(void* data, const Load_Type_Ops* ops);
  void* (*read)(FILE* stream, void* object);
  int (*write)(FILE* stream, const void* data, const Load_Type_Ops* ops);
  // The fifth slot: actions move loads into the sum action with add_load;
  // load cases build their split action with split.
  int (*add_load)(Lastfall_Item* item, Lastfall* target);
  int (*split)(Lastfall* load_case);
};

typedef const Load_Type_Ops* (*Load_Type_Resolver)(int ops_code);
struct Load_Type_Resolvers {
  Load_Type_Resolver einwirkung;
  Load_Type_Resolver lastfallgruppe;
  Load_Type_Resolver lastfall;
  Load_Type_Resolver item;
};

struct Einwirkungsgruppe {
  Ptr_Array einwirkungen;
  Einwirkung* summe;  // owned; not part of the list
};

struct Einwirkung {
  QMUParam_Record header;  // type 0 permanent, 1 any other
  int flags;
  int kind;      // action ops code of the check module: 1 permanent, 2 variable, 6 accidental
  int sub_kind;
  int duration;  // low four bits duration class, DURATION_AUTO
  Ptr_Array lastfaelle;
  const Load_Type_Ops* type_ops;
  void* user_data;
  Ptr_Array gruppen;
};

struct Lastfallgruppe {
  QMUParam_Record header;  // type 1 additive, 30 alternative, 1000 carried only, 0 split
  int type_code;
  Einwirkung* owner;
  Lastfallgruppe* parent;
  const Load_Type_Ops* type_ops;
  void* user_data;
};

struct Lastfall {
  QMUParam_Record header;  // type 0 split, 1 additive, 30..55 alternative, 56, 98 permanent
  Einwirkung* owner;
  Lastfallgruppe* gruppe;
  Einwirkung* split_einwirkung;  // owned
  Ptr_Array items;
  const Load_Type_Ops* type_ops;
  void* user_data;
  int values_kind;  // 2: a value set is attached
  QMUParam_Values* values;
};

struct Lastfall_Item {
  Lastfall* lastfall;
  const Load_Type_Ops* type_ops;
  void* data;
};

// The host settings of the library (zero at start, filled by the host).
struct Load_Check_Host_Settings {
  int annex_button_enable;
  void* (*item_owner_changed)(Lastfall_Item* item);
  Lastfall* (*create_lastfall)(int type, int number, int index, const char* name, Einwirkung* owner,
                               Lastfallgruppe* group);
  Lastfallgruppe* (*create_lastfallgruppe)(int type, int type_code, int number, int index, const char* name,
                                           Einwirkung* owner, Lastfallgruppe* parent);
  Einwirkung* (*create_einwirkung)(int type, int kind, int sub_kind, int number, int index, const char* name);
  void (*detail_points_hook)();
  int (*nachweis_flags_hook)(const Nachweis* check);
  const char* def_file_name;
  int editor_options;
  int tidy_flags;
  int (*check_type_filter)(int check_type);
  int check_editor_flags;
  int load_case_columns_alt;
  int load_case_columns;
  int load_editor_flags;
};

extern Load_Check_Host_Settings Load_Check_Host;
extern Einwirkungsgruppe* Current_Einwirkungsgruppe;
extern Nachweisgruppe* Current_Nachweisgruppe;

// ---- resolvers and hooks ---------------------------------------------------
const Load_Type_Ops* Default_Einwirkung_Type(int ops_code);
const Load_Type_Ops* Default_Lastfallgruppe_Type(int ops_code);
const Load_Type_Ops* Default_Lastfall_Type(int ops_code);
const Load_Type_Ops* Default_Item_Type(int ops_code);
// The resolvers the constructors consult (empty pointer or slot: default);
// the setter returns the previous pointer.
const Load_Type_Resolvers* Get_Load_Type_Resolvers();
const Load_Type_Resolvers* Set_Load_Type_Resolvers(const Load_Type_Resolvers* resolvers);
// The operations the constructors give an object of one kind for a code:
// the slot of the current record, else the default.
const Load_Type_Ops* Resolve_Load_Type(Load_Type_Resolver Load_Type_Resolvers::*slot, int ops_code);
// A second record that the constructors do not consult; none restores the
// four defaults.
const Load_Type_Resolvers* Get_Default_Type_Resolvers();
void Set_Default_Type_Resolvers(const Load_Type_Resolvers* resolvers);
// Optional table used only by the object text writers: type id -> operations.
const Load_Type_Resolvers* Get_Load_Write_Resolvers();
const Load_Type_Resolvers* Set_Load_Write_Resolvers(const Load_Type_Resolvers* resolvers);

typedef int (*Group_Kind_Hook)(const Lastfallgruppe* group, int context);
Group_Kind_Hook Get_Group_Kind_Hook();
Group_Kind_Hook Set_Group_Kind_Hook(Group_Kind_Hook hook);  // the previous hook

// ---- constructors and destructors ------------------------------------------
// All return none and leave nothing behind on failure; a type's create that
// answers none counts as a failure.
Einwirkungsgruppe* Create_Einwirkungsgruppe();
void Free_Einwirkungsgruppe(Einwirkungsgruppe* list);
Einwirkung* Create_Einwirkung(int type, int kind, int sub_kind, int number, int index, const char* name,
                              int ops_code, void* user_data);
void Free_Einwirkung(Einwirkung* action);
Lastfallgruppe* Create_Lastfallgruppe(int type, int type_code, int number, int index, const char* name, int ops_code,
                                      void* user_data, Einwirkung* owner, Lastfallgruppe* parent);
void Free_Lastfallgruppe(Lastfallgruppe* group);
Lastfall* Create_Lastfall(int type, int number, int index, const char* name, int ops_code, void* user_data,
                          Einwirkung* owner, Lastfallgruppe* gruppe);
void Free_Lastfall(Lastfall* load_case);
Lastfall_Item* Create_Load_Item(int ops_code, void* data, Lastfall* lastfall);
void Free_Load_Item(Lastfall_Item* item);
// Create, append to the owner, set the back reference; the object is freed
// and none returned when the append fails (also for a missing owner).
Einwirkung* New_Einwirkung(Einwirkungsgruppe* list, int type, int kind, int sub_kind, int number, int index,
                           const char* name, int ops_code, void* user_data);
Lastfallgruppe* New_Lastfallgruppe(Einwirkung* action, int type, int type_code, int number, int index,
                                   const char* name, int ops_code, void* user_data, Lastfallgruppe* parent);
Lastfall* New_Lastfall(Einwirkung* action, int type, int number, int index, const char* name, int ops_code,
                       void* user_data, Lastfallgruppe* gruppe);
Lastfall_Item* New_Load_Item(Lastfall* load_case, int ops_code, void* data);
void Free_Sum_Einwirkung(Einwirkungsgruppe* list);
// Stores the kind; with a set a copy is attached (0 when it cannot be made),
// without one an attached set is freed.
int Set_Lastfall_Values(Lastfall* load_case, int values_kind, const QMUParam_Values* set);

// ---- imperfection numbering --------------------------------------------------
// Objects are headers (every record starts with one).
int Is_Imperfektion(const void* object);        // 1 when the number exceeds 50000
int Imperfektion_Nummer(const void* object);    // number - 50000, else -1
int Imperfektion_Index(const void* object);     // index - 50000, else -1
int Imperfektion_Id_Of(int n);
int Imperfektion_Value_Of(int n);

// ---- header and value-set wrappers -------------------------------------------
[[nodiscard]] int Load_Param_Init(QMUParam_Record* record);
[[nodiscard]] int Load_Param_Set(int type, int id, int value, const char* name, QMUParam_Record* record);
void Load_Param_Free(QMUParam_Record* record);
[[nodiscard]] int Load_Param_Read(FILE* stream, QMUParam_Record* record);
[[nodiscard]] int Load_Param_Write(FILE* stream, const QMUParam_Record* record);
[[nodiscard]] int Load_Param_Set_Text(char* text, QMUParam_Record* record);
[[nodiscard]] int Load_Values_Init(QMUParam_Values* set);
[[nodiscard]] int Load_Values_Resize(QMUParam_Values* set, int ints, int doubles, int texts);
void Load_Values_Free(QMUParam_Values* set);
[[nodiscard]] int Load_Values_Read(FILE* stream, int ints, int doubles, int texts, QMUParam_Values* set);
[[nodiscard]] int Load_Values_Write(FILE* stream, const QMUParam_Values* set);
[[nodiscard]] int Load_Values_Any(const QMUParam_Values* set);
[[nodiscard]] int Load_Values_Copy(QMUParam_Values* target, const QMUParam_Values* source);
[[nodiscard]] int Load_Values_Get(const QMUParam_Values* set, int* int_target, const int* int_defaults, int int_count,
                    double* double_target, const double* double_defaults, int double_count,
                    const char** text_target, const char* const* text_defaults, int text_count);
