// The check model: a check list of design checks, each with its
// extreme-value rules (nested to any depth), its own load combinations and
// its groups of generated combinations. Lines point at actions and load
// cases of the load model, which must outlive the check model. Attached data
// (list parameters, check data, generator parameters) is handled only
// through type records chosen by replaceable resolvers.
//
// Every operation accepts missing arguments and then answers 0, -1 or none.
#pragma once

#include <cstdio>

#include "stelvo/qmulib/ptrarr.h"
#include "stelvo/qmulib/qmuparam.h"
#include "stelvo/zelkextr/check_model_type.h"
#include "stelvo/zelkextr/load_model.h"

struct NachweisData;
struct Extremierung;
struct Lastkollektiv;
struct LastkollektivGruppe;

// Check flags (header type word of a check).
constexpr int NACHWEIS_HAS_EXTREMIERUNGEN = 1;
constexpr int NACHWEIS_HAS_LASTKOLLEKTIVE = 2;
constexpr int NACHWEIS_HAS_GRUPPEN = 4;
constexpr int NACHWEIS_INACTIVE = 0x1000;
constexpr int NACHWEIS_GROUP_LIST = 0x10000000;

// Flags of rules and combinations: the low 16 bits hold the line kind.
constexpr int KIND_EINWIRKUNG = 1;
constexpr int KIND_LASTFALL = 2;
constexpr int LINE_KIND_MASK = 0xFFFF;
constexpr int EXTR_CODE_4 = 0x10000;
constexpr int EXTR_KIND_1 = 0x20000;
constexpr int EXTR_GRUPPE = 0x40000;
constexpr int HAS_VALUES_MARK = 0x80000;  // only while the text form is written
constexpr int COMBI_TYPE6 = 0x100000;
constexpr int COMBI_TYPE7 = 0x200000;

// Generator ids of combination groups.
constexpr int LKGEN_DEFAULT = 0;
constexpr int LKGEN_BY_SITUATION = 100;

// Operations of a generator type. The group's parameters are reached
// through the group; `Read` needs the load model for the targets.
struct LkGeneratorType {
  int id;
  void* (*New)(LastkollektivGruppe* group);
  void (*Free)(void* params, const LkGeneratorType* type);
  void* (*Read)(FILE* stream, LastkollektivGruppe* group, const Einwirkungsgruppe* model);
  int (*Write)(FILE* stream, const LastkollektivGruppe* group, const void* params, const LkGeneratorType* type);
  void (*Forget)(LastkollektivGruppe* group, const void* target, const LkGeneratorType* type);
  int (*Count)(LastkollektivGruppe* group, const LkGeneratorType* type);
  Lastkollektiv* (*Get)(LastkollektivGruppe* group, int index, const LkGeneratorType* type);
  int (*Flags)(const LastkollektivGruppe* group, const LkGeneratorType* type);
  int unused;
};

struct Nachweisgruppe {
  QMUParam_Record header;
  Ptr_Array nachweise;
  int param_type_id;
  const Check_Model_Type* param_type;
  void* params;
};

struct Nachweis {
  QMUParam_Record header;  // type: flags; id: check number; value: running index
  Ptr_Array extremierungen;
  Ptr_Array lastkollektive;
  Ptr_Array gruppen;
  int check_type;
  const Check_Model_Type* data_type;
  NachweisData* data;
};

struct Extremierungszeile {
  int kind;
  void* target;  // Einwirkung or Lastfall, not owned
  double gamma_a, gamma_b, psi_begleit, psi_leit;
  Extremierung* owner;
};

struct Extremierung {
  QMUParam_Record header;
  QMUParam_Values values;
  Ptr_Array lines;
  Nachweis* owner;
  Ptr_Array subs;
  Extremierung* parent;
};

struct Lastkollektivzeile {
  int kind;
  void* target;
  double faktor, faktor2;
  Lastkollektiv* owner;
};

struct Lastkollektiv {
  QMUParam_Record header;
  QMUParam_Values values;
  Ptr_Array lines;
  Nachweis* owner;
  LastkollektivGruppe* group;
};

struct LastkollektivGruppe {
  QMUParam_Record header;  // value: index of the first combination
  Nachweis* owner;
  int generator_id;
  const LkGeneratorType* generator;
  void* params;
  Extremierung* envelope;
};

// ---- resolvers -------------------------------------------------------------
struct Check_Model_Resolvers {
  const Check_Model_Type* (*param_type)(int param_type_id);
  const Check_Model_Type* (*data_type)(int check_type);
  const LkGeneratorType* (*generator_type)(int generator_id);
};

const Check_Model_Type* Get_Nachweis_Param_Type(int param_type_id);
const Check_Model_Type* Get_Nachweis_Data_Type(int check_type);
const LkGeneratorType* Get_Lkgruppe_Type(int generator_id);

// The record creation consults (an empty pointer or slot: the default);
// returns the previous pointer.
const Check_Model_Resolvers* Get_Check_Model_Type_Resolvers();
const Check_Model_Resolvers* Install_Check_Model_Resolvers(const Check_Model_Resolvers* resolvers);
// A second record that creation does not consult; none restores the defaults.
const Check_Model_Resolvers* Get_Check_Model_Resolvers();
void Set_Check_Model_Resolvers(const Check_Model_Resolvers* resolvers);

const Check_Model_Type* Resolve_Param_Type(int param_type_id);
const Check_Model_Type* Resolve_Data_Type(int check_type);
const LkGeneratorType* Resolve_Generator_Type(int generator_id);

// ---- creation and release ------------------------------------------------------
Nachweisgruppe* Create_Nachweisgruppe();
// Given params belong to the list from the call on (released on failure).
Nachweisgruppe* Create_Nachweisgruppe_Param(int flags, int id, int value, const char* name, int param_type_id,
                                            void* params);
// Given data belongs to the check from the call on (released on failure).
Nachweis* Create_Nachweis(int flags, int id, int value, const char* name, int check_type, NachweisData* data);
Nachweis* New_Nachweis(Nachweisgruppe* list, int flags, int id, int value, const char* name, int check_type,
                       NachweisData* data);
Extremierung* Create_Extremierung(int flags, int id, int value, const char* name);
Extremierung* New_Extremierung(Nachweis* check, int flags, int id, int value, const char* name);
Extremierungszeile* Create_Extremierung_Line(Extremierung* owner, int kind, void* target, double gamma_a,
                                             double gamma_b, double psi_begleit, double psi_leit);
void Free_Extremierung_Line(Extremierungszeile* line);
int Add_Extremierung_Line(Extremierung* rule, int kind, void* target, double gamma_a, double gamma_b,
                          double psi_begleit, double psi_leit);
// Frees the nested rule when it cannot be appended.
int Add_Unterextremierung(Extremierung* parent, Extremierung* sub);
Lastkollektiv* Create_Lastkollektiv(int flags, int id, int value, const char* name);
Lastkollektiv* New_Lastkollektiv(Nachweis* check, int flags, int id, int value, const char* name);
Lastkollektiv* Copy_Lastkollektiv(const Lastkollektiv* source);
Lastkollektivzeile* Create_Lastkollektiv_Line(Lastkollektiv* owner, int kind, void* target, double faktor,
                                              double faktor2);
void Free_Lastkollektiv_Line(Lastkollektivzeile* line);
int Add_Lastkollektiv_Line(Lastkollektiv* combination, int kind, void* target, double faktor, double faktor2);
// Given params belong to the group from the call on: a failure releases them
// once through the generator type.
LastkollektivGruppe* Create_LastkollektivGruppe(int flags, int id, int value, const char* name, int generator_id,
                                                void* params);
LastkollektivGruppe* New_LastkollektivGruppe(Nachweis* check, int flags, int id, int value, const char* name,
                                             int generator_id, void* params);

void Free_Nachweisgruppe(Nachweisgruppe* list);
void Free_Nachweis(Nachweis* check);
void Free_Extremierung(Extremierung* rule);
void Free_Lastkollektiv(Lastkollektiv* combination);
void Free_LastkollektivGruppe(LastkollektivGruppe* group);
// Frees rules, combinations and groups; the check keeps its empty arrays.
void Free_Nachweis_Parts(Nachweis* check);

// ---- lists ------------------------------------------------------------------------
// append: 1 when stored at the end. remove: the item, not freed. index: -1
// when absent. insert: at 0..count. swap: both below count.
int Append_Nachweis(Nachweisgruppe* list, Nachweis* check);
Nachweis* Remove_Nachweis_At(Nachweisgruppe* list, int index);
int Count_Nachweise(const Nachweisgruppe* list);
int Index_Of_Nachweis(const Nachweisgruppe* list, const Nachweis* check);
Nachweis* Get_Nachweis(const Nachweisgruppe* list, int index);
int Insert_Nachweis(Nachweisgruppe* list, int index, Nachweis* check);
int Swap_Nachweise(Nachweisgruppe* list, int a, int b);
Nachweis* Find_Nachweis_By_Number(const Nachweisgruppe* list, int id);
Nachweis* Find_Nachweis_By_Index(const Nachweisgruppe* list, int value);
Nachweis* Find_Nachweis_By_Name(const Nachweisgruppe* list, const char* name);
void Sort_Nachweise_By_Number(Nachweisgruppe* list);
void Sort_Nachweise_By_Index(Nachweisgruppe* list);

int Append_Extremierung(Nachweis* check, Extremierung* rule);
Extremierung* Remove_Extremierung_At(Nachweis* check, int index);
int Count_Extremierungen(const Nachweis* check);
int Index_Of_Extremierung(const Nachweis* check, const Extremierung* rule);
Extremierung* Get_Extremierung(const Nachweis* check, int index);
int Insert_Extremierung(Nachweis* check, int index, Extremierung* rule);
int Swap_Extremierungen(Nachweis* check, int a, int b);
Extremierung* Find_Extremierung_By_Number(const Nachweis* check, int id);
Extremierung* Find_Extremierung_By_Index(const Nachweis* check, int value);
Extremierung* Find_Extremierung_By_Name(const Nachweis* check, const char* name);
void Sort_Extremierungen_By_Number(Nachweis* check);

int Append_Lastkollektiv(Nachweis* check, Lastkollektiv* combination);
Lastkollektiv* Remove_Lastkollektiv_At(Nachweis* check, int index);
int Count_Lastkollektive(const Nachweis* check);
int Index_Of_Lastkollektiv(const Nachweis* check, const Lastkollektiv* combination);
Lastkollektiv* Get_Lastkollektiv(const Nachweis* check, int index);
int Insert_Lastkollektiv(Nachweis* check, int index, Lastkollektiv* combination);
int Swap_Lastkollektive(Nachweis* check, int a, int b);
Lastkollektiv* Find_Lastkollektiv_By_Number(const Nachweis* check, int id);
Lastkollektiv* Find_Lastkollektiv_By_Index(const Nachweis* check, int value);
Lastkollektiv* Find_Lastkollektiv_By_Name(const Nachweis* check, const char* name);
void Sort_Lastkollektive_By_Number(Nachweis* check);

int Append_LastkollektivGruppe(Nachweis* check, LastkollektivGruppe* group);
LastkollektivGruppe* Remove_LastkollektivGruppe_At(Nachweis* check, int index);
int Count_LastkollektivGruppen(const Nachweis* check);
int Index_Of_LastkollektivGruppe(const Nachweis* check, const LastkollektivGruppe* group);
LastkollektivGruppe* Get_LastkollektivGruppe(const Nachweis* check, int index);
int Insert_LastkollektivGruppe(Nachweis* check, int index, LastkollektivGruppe* group);
int Swap_LastkollektivGruppen(Nachweis* check, int a, int b);
LastkollektivGruppe* Find_LastkollektivGruppe_By_Number(const Nachweis* check, int id);
LastkollektivGruppe* Find_LastkollektivGruppe_By_Index(const Nachweis* check, int value);
LastkollektivGruppe* Find_LastkollektivGruppe_By_Name(const Nachweis* check, const char* name);
void Sort_LastkollektivGruppen_By_Number(Nachweis* check);

int Count_Extremierung_Lines(const Extremierung* rule);
Extremierungszeile* Get_Extremierung_Line(const Extremierung* rule, int index);
int Count_Lastkollektiv_Lines(const Lastkollektiv* combination);
Lastkollektivzeile* Get_Lastkollektiv_Line(const Lastkollektiv* combination, int index);
int Count_Unterextremierungen(const Extremierung* rule);
Extremierung* Get_Unterextremierung(const Extremierung* rule, int index);

// ---- removal with freeing -----------------------------------------------------------
void Remove_Extremierung(Nachweis* check, Extremierung* rule);
void Remove_Lastkollektiv(Nachweis* check, Lastkollektiv* combination);
void Remove_LastkollektivGruppe(Nachweis* check, LastkollektivGruppe* group);
void Remove_Unterextremierung(Extremierung* rule, Extremierung* sub);
void Remove_Extremierung_Line(Extremierung* rule, Extremierungszeile* line);
void Remove_Lastkollektiv_Line(Lastkollektiv* combination, Lastkollektivzeile* line);
void Remove_Extremierung_Lines_Of(Extremierung* rule, const void* target);
void Remove_Lastkollektiv_Lines_Of(Lastkollektiv* combination, const void* target);
