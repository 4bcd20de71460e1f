// Growable arrays of untyped pointers with explicit count and capacity.
//
// The load and check model keeps its collections in such arrays and the list
// output its drawing records. The array never owns the objects it points to:
// releasing it releases only its table of pointers. Results follow the
// exchange layer: the item (or 1) on success, null (or 0) on failure.
#pragma once

struct Ptr_Array {
  void** items;  // capacity slots, null exactly when capacity is 0; slots from count on are null
  int count;     // slots 0..count-1 in use
  int capacity;
};

constexpr int PTR_ARRAY_GROWTH = 10;

// Sort comparator: two non-null items (not their addresses), three-way.
typedef int (*Ptr_Array_Compare)(const void* a, const void* b);
// Find predicate: nonzero when the item matches the key.
typedef int (*Ptr_Array_Predicate)(const void* item, const void* key);
// Search callback: the address of the item and the address of the key;
// negative when item < key, 0 when equal, positive when greater.
typedef int (*Ptr_Array_Search_Fct)(const void* item_address, const void* key_address);

Ptr_Array* Ptr_Array_Create(int capacity);
int Ptr_Array_Init(Ptr_Array* array, int capacity);
void Ptr_Array_Release(Ptr_Array* array);
void Ptr_Array_Destroy(Ptr_Array* array);
int Ptr_Array_Reserve(Ptr_Array* array, int capacity);
int Ptr_Array_Count(const Ptr_Array* array);
int Ptr_Array_Capacity(const Ptr_Array* array);
void* Ptr_Array_Get(const Ptr_Array* array, int index);
// Stores the item; returns the item it replaced, or null.
void* Ptr_Array_Set(Ptr_Array* array, int index, void* item);
// Inserts the item; returns it, or null on failure.
void* Ptr_Array_Insert(Ptr_Array* array, int index, void* item);
void* Ptr_Array_Remove(Ptr_Array* array, int index);
// Null items sort after all others. Sorts must not be nested.
void Ptr_Array_Sort(Ptr_Array* array, Ptr_Array_Compare compare);
void* Ptr_Array_Find(const Ptr_Array* array, const void* key, Ptr_Array_Predicate predicate, int* index);
void* Ptr_Array_Search(const Ptr_Array* array, const void* key, Ptr_Array_Search_Fct callback, int* index);
void* Ptr_Array_Bsearch(const Ptr_Array* array, const void* key, Ptr_Array_Search_Fct callback, int* index);
