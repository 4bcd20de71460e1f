// Walking, counting and forgetting in the check model, and the group
// operations that forward to a group's generator type.
#pragma once

#include <cstddef>

#include "stelvo/zelkextr/nachweis_model.h"

// Removes every line pointing at the target from every rule and nested rule
// (at any depth) and every own combination, and removes it from the
// generated combinations of every group through the generator's Forget.
void Forget_Target_In_Nachweis(Nachweis* check, const void* target);
void Forget_Target_In_Nachweisgruppe(Nachweisgruppe* list, const void* target);

// Calls fn(check, &index, user) in list order, skipping missing entries. A
// result of 0 stops the walk and is returned; -1 removes and frees the check
// at index and the walk goes on at the same index. Otherwise the last
// result (0 for an empty list).
typedef int (*Nachweis_Fn)(Nachweis* check, int* index, void* user);
int For_Each_Nachweis(Nachweisgruppe* list, Nachweis_Fn fn, void* user);

// Mask bits of the part counts.
constexpr int COUNT_EXTREMIERUNGEN = 1;
constexpr int COUNT_LASTKOLLEKTIVE = 2;
constexpr int COUNT_GRUPPEN = 4;
constexpr int COUNT_EXTRA_UNTER = 0x1000;  // per rule with two or more nested rules: their number - 1
int Count_Nachweis_Parts(const Nachweis* check, int mask);
int Count_Extra_Unterextremierungen(const Nachweis* check);
int Count_Nachweisgruppe_Parts(const Nachweisgruppe* list, int mask);

// May make the generators produce their combinations.
int Count_Nachweis_Generated_Lastkollektive(const Nachweis* check);
int Count_Nachweisgruppe_Generated_Lastkollektive(const Nachweisgruppe* list);

int Count_Gruppe_Lastkollektive(LastkollektivGruppe* group);
Lastkollektiv* Get_Gruppe_Lastkollektiv(LastkollektivGruppe* group, int index);
int Get_Gruppe_Flags(const LastkollektivGruppe* group);
void Forget_Gruppe_Target(LastkollektivGruppe* group, const void* target);
Lastkollektiv* Find_Gruppe_Lastkollektiv(LastkollektivGruppe* group, int id);

// The ids of the rule's parents, outermost first, and its own, joined by "/";
// empty for a missing rule. Cut to the buffer size.
char* Format_Extremierung_Path(char* buffer, size_t size, const Extremierung* rule);

int Is_Nachweis_Active(const Nachweis* check);
int Set_Nachweis_Active(Nachweis* check, int on);  // the previous activity
int Extremierung_Has_Type6(const Extremierung* rule);
int Extremierung_Has_Type7(const Extremierung* rule);
int Lastkollektiv_Has_Type6(const Lastkollektiv* combination);
int Lastkollektiv_Has_Type7(const Lastkollektiv* combination);
