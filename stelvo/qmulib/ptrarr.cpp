// Growable pointer arrays (see ptrarr.h).
#include "stelvo/qmulib/ptrarr.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "stelvo/core/alloc.h"

// Keeps a table of untyped pointers that grows on demand, with the items packed from slot 0 and
// unused slots held at null. Storing or inserting beyond the end goes through Grow, which picks a
// new size and hands it to Resize_Table, where the table is reallocated and the fresh slots are
// cleared. Removal and insertion shift the tail by one slot. The linear searches accept the items
// in any order, while the binary search needs them sorted to match its callback. Items are never
// freed here.
#define PTRARR_TAG "ptrarr", __LINE__, "null"

namespace {

// The allocator is given its size as an int, so this bound keeps capacity times pointer size from
// overflowing; with 8-byte pointers it is 268435455 slots.
constexpr int MAX_SLOTS = INT_MAX / static_cast<int>(sizeof(void*));

// qsort passes no context to its callback, so the caller's comparator travels through this shared
// variable while a sort runs.
Ptr_Array_Compare sort_compare = nullptr;

int Compare_Slots(const void* a, const void* b) {
  const void* x = *static_cast<void* const*>(a);
  const void* y = *static_cast<void* const*>(b);
  // With one null the result is 1 or -1, which puts the null last; two nulls compare equal. The
  // caller's comparator therefore never receives a null.
  if (!x || !y) return (x == nullptr) - (y == nullptr);
  return sort_compare(x, y);
}

// Resizes the table to exactly `capacity` slots (> 0), new slots null.
bool Resize_Table(Ptr_Array* array, int capacity) {
  if (capacity > MAX_SLOTS) return false;
  // The result goes into a local first: if the allocation fails, the array still has its old table
  // and sizes.
  void** items = static_cast<void**>(
      QMURealloc(PTRARR_TAG, array->items, capacity * static_cast<int>(sizeof(void*))));
  if (!items) return false;
  for (int i = array->capacity; i < capacity; ++i) items[i] = nullptr;
  array->items = items;
  array->capacity = capacity;
  // Shrinking below the item count drops the items at the end; the objects they point to are not
  // released.
  if (array->count > capacity) array->count = capacity;
  return true;
}

// Growth rule: the larger of the needed size and capacity + 10.
bool Grow(Ptr_Array* array, int needed) {
  // Computed in long long so that adding the growth step cannot overflow. Capacity 10 with 11
  // needed gives 20, with 25 needed gives 25.
  long long target = static_cast<long long>(array->capacity) + PTR_ARRAY_GROWTH;
  if (needed > target) target = needed;
  // Near the limit the spare slots are given up and just the needed size is requested;
  // Resize_Table refuses if even that is too large.
  if (target > MAX_SLOTS) target = needed;
  return Resize_Table(array, static_cast<int>(target));
}

}  // namespace

// Overwrites the fields without freeing anything, so it suits raw memory; an array already holding
// a table must be released first.
int Ptr_Array_Init(Ptr_Array* array, int capacity) {
  if (!array) return 0;
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
  if (capacity <= 0) return 1;
  return Resize_Table(array, capacity) ? 1 : 0;
}

Ptr_Array* Ptr_Array_Create(int capacity) {
  auto* array = static_cast<Ptr_Array*>(QMUMalloc(PTRARR_TAG, static_cast<int>(sizeof(Ptr_Array))));
  if (!array) return nullptr;
  if (!Ptr_Array_Init(array, capacity)) {
    QMUFree(PTRARR_TAG, array);
    return nullptr;
  }
  return array;
}

void Ptr_Array_Release(Ptr_Array* array) {
  if (!array) return;
  QMUFree(PTRARR_TAG, array->items);
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
}

void Ptr_Array_Destroy(Ptr_Array* array) {
  if (!array) return;
  Ptr_Array_Release(array);
  QMUFree(PTRARR_TAG, array);
}

// Sets the capacity exactly, so it can also shrink and cut off items; a capacity below 1 releases
// the table.
int Ptr_Array_Reserve(Ptr_Array* array, int capacity) {
  if (!array) return 0;
  if (capacity < 1) {
    Ptr_Array_Release(array);
    return 1;
  }
  return Resize_Table(array, capacity) ? 1 : 0;
}

int Ptr_Array_Count(const Ptr_Array* array) { return array ? array->count : 0; }

int Ptr_Array_Capacity(const Ptr_Array* array) { return array ? array->capacity : 0; }

void* Ptr_Array_Get(const Ptr_Array* array, int index) {
  if (!array || index < 0 || index >= array->count) return nullptr;
  return array->items[index];
}

void* Ptr_Array_Set(Ptr_Array* array, int index, void* item) {
  if (!array || index < 0) return nullptr;
  if (index < array->count) {
    void* old = array->items[index];
    array->items[index] = item;
    return old;
  }
  // The INT_MAX test keeps index + 1 from overflowing. When the store lies beyond the end, the
  // slots skipped over are already null and now count as items.
  if (index >= array->capacity && (index == INT_MAX || !Grow(array, index + 1))) return nullptr;
  array->items[index] = item;
  array->count = index + 1;
  return nullptr;
}

void* Ptr_Array_Insert(Ptr_Array* array, int index, void* item) {
  if (!array || index < 0) return nullptr;
  // At or past the end nothing has to shift, so this is a plain store that may leave null items in
  // between.
  if (index >= array->count) {
    if (index >= array->capacity && (index == INT_MAX || !Grow(array, index + 1))) return nullptr;
    array->items[index] = item;
    array->count = index + 1;
    return item;
  }
  if (array->count == array->capacity && !Grow(array, array->count + 1)) return nullptr;
  // The ranges overlap, hence memmove; with 5 items and index 2 three pointers move up one slot.
  std::memmove(array->items + index + 1, array->items + index,
               static_cast<size_t>(array->count - index) * sizeof(void*));
  array->items[index] = item;
  ++array->count;
  return item;
}

void* Ptr_Array_Remove(Ptr_Array* array, int index) {
  if (!array || index < 0 || index >= array->count) return nullptr;
  void* item = array->items[index];
  std::memmove(array->items + index, array->items + index + 1,
               static_cast<size_t>(array->count - index - 1) * sizeof(void*));
  --array->count;
  // The vacated last slot is cleared, because a later store beyond the end relies on unused slots
  // being null.
  array->items[array->count] = nullptr;
  return item;
}

void Ptr_Array_Sort(Ptr_Array* array, Ptr_Array_Compare compare) {
  if (!array || !compare || array->count < 2) return;
  sort_compare = compare;
  std::qsort(array->items, static_cast<size_t>(array->count), sizeof(void*), Compare_Slots);
  sort_compare = nullptr;
}

// The predicate also sees null items and must cope with them. On a miss the index becomes the item
// count.
void* Ptr_Array_Find(const Ptr_Array* array, const void* key, Ptr_Array_Predicate predicate, int* index) {
  int n = array ? array->count : 0;
  if (predicate)
    for (int i = 0; i < n; ++i)
      if (predicate(array->items[i], key)) {
        if (index) *index = i;
        return array->items[i];
      }
  if (index) *index = n;
  return nullptr;
}

void* Ptr_Array_Search(const Ptr_Array* array, const void* key, Ptr_Array_Search_Fct callback, int* index) {
  int n = array ? array->count : 0;
  if (callback)
    for (int i = 0; i < n; ++i)
      if (callback(&array->items[i], &key) == 0) {
        if (index) *index = i;
        return array->items[i];
      }
  if (index) *index = n;
  return nullptr;
}

void* Ptr_Array_Bsearch(const Ptr_Array* array, const void* key, Ptr_Array_Search_Fct callback, int* index) {
  auto found = [&](int i) {
    if (index) *index = i;
    return array->items[i];
  };
  auto none = [&](int i) -> void* {
    if (index) *index = i;
    return nullptr;
  };
  if (!array || !callback || array->count == 0) return none(0);
  int n = array->count;
  // The last item is tested first: if it is less than the key, the answer is the append position n
  // without a search.
  int r = callback(&array->items[n - 1], &key);
  if (r == 0) return found(n - 1);
  if (r < 0) return none(n);
  r = callback(&array->items[0], &key);
  if (r == 0) return found(0);
  if (r > 0) return none(0);
  int low = 0, high = n;
  // The loop narrows to the first item greater than the key, which is where the key would be
  // inserted. For 10, 20, 30, 40 and key 25, middle 2 sets high to 2, middle 1 sets low to 2, and
  // 2 is reported.
  while (low < high) {
    int middle = (low + high) / 2;
    r = callback(&array->items[middle], &key);
    if (r == 0) return found(middle);
    if (r < 0) low = middle + 1;
    else high = middle;
  }
  return none(low);
}
