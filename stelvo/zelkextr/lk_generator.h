// Generator types of combination groups: the default type (id 0), whose
// parameters are a plain list of generated combinations, and the lookup of
// the type records by generator id.
#pragma once

#include <cstdio>

#include "stelvo/zelkextr/nachweis_model.h"

// The flags every group type answers: bit 0 keeps one result block per
// combination.
constexpr int LKGEN_GROUP_FLAGS = 0x10000001;

// The parameters of the default type: generated combinations, owned.
struct Generated_List {
  int type_id;  // LKGEN_DEFAULT
  Ptr_Array combinations;
};

Generated_List* Create_Generated_List(int capacity);
void Free_Generated_List(Generated_List* list);  // frees the combinations, last first
int Count_Generated_List(const Generated_List* list);
Lastkollektiv* Get_Generated_Lastkollektiv(const Generated_List* list, int index);
// Appends to a group of generator id 0 and gives the combination the group's
// owner check; 0 for another generator or a failed append.
int Add_Generated_Lastkollektiv(LastkollektivGruppe* group, Lastkollektiv* combination);

// The line form of generated combinations (also the check module's form).
// The guarded variant answers 0 for a missing stream or group.
[[nodiscard]] int Write_Generated_Lastkollektive(FILE* stream, const LastkollektivGruppe* group);
[[nodiscard]] int Write_Generated_Lastkollektive_Guarded(FILE* stream, const LastkollektivGruppe* group);
// Reads that form into a new list (combinations numbered from the group's
// value, owned by the group's check); none on failure, with one message on
// the status line.
[[nodiscard]] Generated_List* Read_Generated_Lastkollektive(FILE* stream, LastkollektivGruppe* group,
                                              const Einwirkungsgruppe* model);

// Operations of the default type.
int Count_Default_Gruppe_Lastkollektive(LastkollektivGruppe* group, const LkGeneratorType* type);
Lastkollektiv* Get_Default_Gruppe_Lastkollektiv(LastkollektivGruppe* group, int index, const LkGeneratorType* type);
// Removes every line pointing at the target from the generated combinations.
void Forget_Default_Target(LastkollektivGruppe* group, const void* target, const LkGeneratorType* type);
int Default_Gruppe_Flags(const LastkollektivGruppe* group, const LkGeneratorType* type);  // 0
int Constant_One_Op(const LastkollektivGruppe* group, const LkGeneratorType* type);      // 1

// The default type as its table holds it.
const LkGeneratorType* Get_Default_Generator_Table();
// A once-made copy of the type the resolvers name for id 0, whose Flags
// answers 1.
const LkGeneratorType* Get_Default_Generator_Copy();

// The type record for 100 and, for 0, a once-made copy of the default type
// whose Flags answers LKGEN_GROUP_FLAGS; none for other ids.
const LkGeneratorType* Find_Lkgruppe_Type(int generator_id);
const LkGeneratorType* Get_Lkgruppe_Type_By_Id(int generator_id);
