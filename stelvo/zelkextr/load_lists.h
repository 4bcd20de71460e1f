// The five lists of the load model (actions of a list, load cases and groups
// of an action, items of a load case, any pointer array) with the same seven
// operations each, their searches, sorts and counts. Every operation accepts
// a missing owner or object and then answers 0, -1 or none.
#pragma once

#include "stelvo/zelkextr/load_model.h"

// append: 1 when stored. remove: the object (the rest moves down). index: -1
// when absent. get: none outside 0..count-1. insert: at 0..count, object
// required, 1 when stored. swap: both positions below count, 1 when done.
int Append_Einwirkung(Einwirkungsgruppe* list, Einwirkung* action);
Einwirkung* Remove_Einwirkung_At(Einwirkungsgruppe* list, int position);
int Count_Einwirkungen(const Einwirkungsgruppe* list);
int Index_Of_Einwirkung(const Einwirkungsgruppe* list, const Einwirkung* action);
Einwirkung* Get_Einwirkung(const Einwirkungsgruppe* list, int position);
int Insert_Einwirkung(Einwirkungsgruppe* list, int position, Einwirkung* action);
int Swap_Einwirkungen(Einwirkungsgruppe* list, int a, int b);

int Append_Lastfall(Einwirkung* action, Lastfall* load_case);
Lastfall* Remove_Lastfall_At(Einwirkung* action, int position);
int Count_Lastfaelle(const Einwirkung* action);
int Index_Of_Lastfall(const Einwirkung* action, const Lastfall* load_case);
Lastfall* Get_Lastfall(const Einwirkung* action, int position);
int Insert_Lastfall(Einwirkung* action, int position, Lastfall* load_case);
int Swap_Lastfaelle(Einwirkung* action, int a, int b);

int Append_Lastfallgruppe(Einwirkung* action, Lastfallgruppe* group);
Lastfallgruppe* Remove_Lastfallgruppe_At(Einwirkung* action, int position);
int Count_Lastfallgruppen(const Einwirkung* action);
int Index_Of_Lastfallgruppe(const Einwirkung* action, const Lastfallgruppe* group);
Lastfallgruppe* Get_Lastfallgruppe(const Einwirkung* action, int position);
int Insert_Lastfallgruppe(Einwirkung* action, int position, Lastfallgruppe* group);
int Swap_Lastfallgruppen(Einwirkung* action, int a, int b);
Lastfallgruppe* Get_Lastfallgruppe_At(const Einwirkung* action, int position);
int Lastfallgruppe_Position(const Einwirkung* action, const Lastfallgruppe* group);

int Append_Load_Item(Lastfall* load_case, Lastfall_Item* item);
Lastfall_Item* Remove_Load_Item_At(Lastfall* load_case, int position);
int Count_Load_Items(const Lastfall* load_case);
int Index_Of_Load_Item(const Lastfall* load_case, const Lastfall_Item* item);
Lastfall_Item* Get_Load_Item(const Lastfall* load_case, int position);
int Insert_Load_Item(Lastfall* load_case, int position, Lastfall_Item* item);
int Swap_Load_Items(Lastfall* load_case, int a, int b);

int Append_Object(Ptr_Array* array, void* object);
void* Remove_Object_At(Ptr_Array* array, int position);
int Count_Objects(const Ptr_Array* array);
int Index_Of_Object(const Ptr_Array* array, const void* object);
void* Get_Object(const Ptr_Array* array, int position);
int Insert_Object(Ptr_Array* array, int position, void* object);
int Swap_Objects(Ptr_Array* array, int a, int b);

// ---- searches: the first match in list order, or none ------------------------
// Predicates for Ptr_Array_Find over headed objects: the key of Match_Number
// and Match_Index is an int*, of Match_Name a text, of Match_Same_Object the
// object itself. Comparators compare two headed objects.
int Match_Number(const void* object, const void* key);
int Match_Index(const void* object, const void* key);
int Match_Name(const void* object, const void* key);
int Match_Same_Object(const void* object, const void* key);
int Compare_By_Number(const void* a, const void* b);
int Compare_By_Index(const void* a, const void* b);

Einwirkung* Find_Einwirkung_By_Number(const Einwirkungsgruppe* list, int number);
Einwirkung* Find_Einwirkung_By_Index(const Einwirkungsgruppe* list, int index);
Einwirkung* Find_Einwirkung_By_Name(const Einwirkungsgruppe* list, const char* name);
Lastfall* Find_Lastfall_By_Number(const Einwirkung* action, int number);
Lastfall* Find_Lastfall_By_Index(const Einwirkung* action, int index);
Lastfall* Find_Lastfall_By_Name(const Einwirkung* action, const char* name);
Lastfallgruppe* Find_Lastfallgruppe_By_Number(const Einwirkung* action, int number);
Lastfallgruppe* Find_Lastfallgruppe_By_Index(const Einwirkung* action, int index);
Lastfallgruppe* Find_Lastfallgruppe_By_Name(const Einwirkung* action, const char* name);
Lastfallgruppe* Lookup_Lastfallgruppe_Number(const Einwirkung* action, int number);
Lastfallgruppe* Lookup_Lastfallgruppe_Index(const Einwirkung* action, int index);
void* Find_Object_By_Number(const Ptr_Array* array, int number);
void* Find_Object_By_Index(const Ptr_Array* array, int index);
void* Find_Object_By_Name(const Ptr_Array* array, const char* name);
Lastfall* Find_Lastfall_By_Number_All(const Einwirkungsgruppe* list, int number);
Lastfall* Find_Lastfall_By_Index_All(const Einwirkungsgruppe* list, int index);

// ---- sorts: ascending, missing entries last (not stable) ---------------------
void Sort_Einwirkungen(Einwirkungsgruppe* list);
void Sort_Lastfaelle(Einwirkung* action);
void Sort_Lastfallgruppen(Einwirkung* action);
void Sort_Objects_By_Number(Ptr_Array* array);
void Sort_Objects_By_Index(Ptr_Array* array);

// ---- numbering and counting ----------------------------------------------------
int Max_Lastfall_Number(const Einwirkung* action);  // imperfections excluded; 0 when none
int Max_Lastfall_Index(const Einwirkung* action);
int Max_Lastfall_Number_All(const Einwirkungsgruppe* list);
int Max_Lastfall_Index_All(const Einwirkungsgruppe* list);  // imperfection actions skipped
int Max_Einwirkung_Number(const Einwirkungsgruppe* list);   // imperfection action skipped
int Max_Einwirkung_Index(const Einwirkungsgruppe* list);
int Count_Lastfaelle_All(const Einwirkungsgruppe* list);
Lastfall* Get_Lastfall_At_All(const Einwirkungsgruppe* list, int n);
int Lastfall_Position_All(const Einwirkungsgruppe* list, const Lastfall* load_case);
int Check_Index_Set(const void* object);   // 1 index nonzero, -1 index 0 or no object
int Header_Kind_Bits(const void* object);  // low four bits of the header type
