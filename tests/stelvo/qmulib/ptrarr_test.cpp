// Pointer arrays: growth, insertion and removal, sorting with null items,
// linear and binary search.
#include <gtest/gtest.h>

#include "stelvo/qmulib/ptrarr.h"

namespace {

// Item i holds 10 * i, so keys between the values, such as 20 or 95, can be searched for as
// misses. The items are static memory: destroying an array must not free what it points to.
int items[10] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
void* P(int i) { return &items[i]; }

// Reads both items without a null test, so the sort has to keep null items away from it.
int Compare_Ints(const void* a, const void* b) {
  return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}
// Gets the item itself and returns nonzero for a match, the reverse of a comparison. The null test
// covers gaps in the array.
int Equal_Int(const void* item, const void* key) {
  return item && *static_cast<const int*>(item) == *static_cast<const int*>(key);
}
// The search callbacks get the addresses of the item and of the key.
int Search_Int(const void* item_address, const void* key_address) {
  // One more level of indirection than in Equal_Int: the argument points to the array slot, and
  // the slot points to the int. Zero means a match, and the sign gives the direction for the
  // binary search.
  const int* item = *static_cast<const int* const*>(item_address);
  const int* key = *static_cast<const int* const*>(key_address);
  return *item - *key;
}

TEST(PtrArray, SetBeyondTheEndGrowsAndLeavesGapsNull) {
  Ptr_Array* a = Ptr_Array_Create(0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->items, nullptr);
  // Set returns the pointer it displaced, here null because the slot was new. Growing by ten from
  // 0 would not reach index 25, so the capacity becomes index + 1.
  EXPECT_EQ(Ptr_Array_Set(a, 25, P(1)), nullptr);
  EXPECT_EQ(Ptr_Array_Capacity(a), 26);
  EXPECT_EQ(Ptr_Array_Count(a), 26);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(Ptr_Array_Get(a, i), nullptr);
  EXPECT_EQ(Ptr_Array_Get(a, 25), P(1));
  EXPECT_EQ(Ptr_Array_Get(a, 26), nullptr);
  EXPECT_EQ(Ptr_Array_Get(a, -1), nullptr);
  EXPECT_EQ(Ptr_Array_Set(a, -1, P(2)), nullptr);
  EXPECT_EQ(Ptr_Array_Count(a), 26);
  Ptr_Array_Destroy(a);
}

TEST(PtrArray, SetWithinCountReplacesWithoutGrowing) {
  Ptr_Array* a = Ptr_Array_Create(5);
  for (int i = 0; i < 5; ++i) Ptr_Array_Set(a, i, P(i));
  // The old pointer comes back, so a caller that owns the items can free it.
  EXPECT_EQ(Ptr_Array_Set(a, 3, P(9)), P(3));
  EXPECT_EQ(Ptr_Array_Capacity(a), 5);
  EXPECT_EQ(Ptr_Array_Get(a, 3), P(9));
  // Appending at count grows by ten.
  EXPECT_EQ(Ptr_Array_Set(a, 5, P(5)), nullptr);
  EXPECT_EQ(Ptr_Array_Capacity(a), 15);
  EXPECT_EQ(Ptr_Array_Get(a, 5), P(5));
  Ptr_Array_Destroy(a);
}

TEST(PtrArray, InsertAndRemoveMoveTheRest) {
  Ptr_Array a;
  // Init and Release serve an array whose struct the caller holds; Create and Destroy are the pair
  // for one on the heap.
  ASSERT_EQ(Ptr_Array_Init(&a, 4), 1);
  for (int i = 0; i < 4; ++i) Ptr_Array_Insert(&a, i, P(i + 1));
  EXPECT_EQ(Ptr_Array_Capacity(&a), 4);
  // Unlike Set, Insert returns the pointer just stored, and null only for a refused index.
  EXPECT_EQ(Ptr_Array_Insert(&a, 0, P(0)), P(0));  // full: grows to 14
  EXPECT_EQ(Ptr_Array_Capacity(&a), 14);
  EXPECT_EQ(Ptr_Array_Count(&a), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Ptr_Array_Get(&a, i), P(i));
  // The count was 5, so slots 5 and 6 become null gaps and the count goes to 8.
  EXPECT_EQ(Ptr_Array_Insert(&a, 7, P(7)), P(7));  // beyond the count: as Set
  EXPECT_EQ(Ptr_Array_Count(&a), 8);
  EXPECT_EQ(Ptr_Array_Insert(&a, -1, P(7)), nullptr);

  EXPECT_EQ(Ptr_Array_Remove(&a, 7), P(7));  // the last: count down, slot null
  EXPECT_EQ(Ptr_Array_Count(&a), 7);
  EXPECT_EQ(a.items[7], nullptr);
  EXPECT_EQ(Ptr_Array_Remove(&a, 1), P(1));
  EXPECT_EQ(Ptr_Array_Get(&a, 1), P(2));
  EXPECT_EQ(a.items[6], nullptr);
  // The two removals brought the count from 8 to 6, so index 6 is now just past the end.
  EXPECT_EQ(Ptr_Array_Remove(&a, 6), nullptr);
  EXPECT_EQ(Ptr_Array_Remove(&a, -1), nullptr);
  Ptr_Array_Release(&a);
  EXPECT_EQ(a.items, nullptr);
  EXPECT_EQ(Ptr_Array_Count(&a), 0);
  EXPECT_EQ(Ptr_Array_Capacity(&a), 0);
}

TEST(PtrArray, ReserveSetsTheCapacityExactly) {
  Ptr_Array* a = Ptr_Array_Create(2);
  for (int i = 0; i < 6; ++i) Ptr_Array_Set(a, i, P(i));
  ASSERT_EQ(Ptr_Array_Reserve(a, 20), 1);
  EXPECT_EQ(Ptr_Array_Capacity(a), 20);
  for (int i = 6; i < 20; ++i) EXPECT_EQ(a->items[i], nullptr);
  // Shrinking below the count cuts it as well: of six items the first three stay.
  ASSERT_EQ(Ptr_Array_Reserve(a, 3), 1);
  EXPECT_EQ(Ptr_Array_Count(a), 3);
  EXPECT_EQ(Ptr_Array_Get(a, 2), P(2));
  // Reserving nothing gives up the storage but still reports success.
  ASSERT_EQ(Ptr_Array_Reserve(a, 0), 1);
  EXPECT_EQ(a->items, nullptr);
  EXPECT_EQ(Ptr_Array_Count(a), 0);
  Ptr_Array_Destroy(a);
}

TEST(PtrArray, SortPutsNullItemsLast) {
  Ptr_Array* a = Ptr_Array_Create(0);
  // -1 stands for a null item.
  int order[] = {5, -1, 2, 9, -1, 0, 7};
  for (int i = 0; i < 7; ++i) Ptr_Array_Set(a, i, order[i] < 0 ? nullptr : P(order[i]));
  Ptr_Array_Sort(a, Compare_Ints);
  int expected[] = {0, 2, 5, 7, 9};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Ptr_Array_Get(a, i), P(expected[i]));
  EXPECT_EQ(Ptr_Array_Get(a, 5), nullptr);
  EXPECT_EQ(Ptr_Array_Get(a, 6), nullptr);
  Ptr_Array_Destroy(a);
}

TEST(PtrArray, FindAndSearch) {
  Ptr_Array* a = Ptr_Array_Create(0);
  int index = -5;
  int key = 30;
  // On an empty array a miss sets the index to the count, 0; the starting value of -5 shows that
  // it is really written.
  EXPECT_EQ(Ptr_Array_Find(a, &key, Equal_Int, &index), nullptr);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(Ptr_Array_Search(a, &key, Search_Int, &index), nullptr);
  EXPECT_EQ(index, 0);
  // The values are 10, 30, 50, 30: unsorted and with a duplicate, which both linear searches must
  // take in order.
  for (int i : {1, 3, 5, 3}) Ptr_Array_Insert(a, Ptr_Array_Count(a), P(i));
  EXPECT_EQ(Ptr_Array_Find(a, &key, Equal_Int, &index), P(3));
  EXPECT_EQ(index, 1);  // the first match
  EXPECT_EQ(Ptr_Array_Search(a, &key, Search_Int, &index), P(3));
  EXPECT_EQ(index, 1);
  key = 40;
  EXPECT_EQ(Ptr_Array_Find(a, &key, Equal_Int, &index), nullptr);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(Ptr_Array_Search(a, &key, Search_Int, &index), nullptr);
  EXPECT_EQ(index, 4);
  Ptr_Array_Destroy(a);
}

TEST(PtrArray, BinarySearchGivesTheInsertionPosition) {
  Ptr_Array* a = Ptr_Array_Create(0);
  int index = -1;
  int key = 10;
  EXPECT_EQ(Ptr_Array_Bsearch(a, &key, Search_Int, &index), nullptr);
  EXPECT_EQ(index, 0);
  for (int i : {1, 3, 5, 7, 9}) Ptr_Array_Insert(a, Ptr_Array_Count(a), P(i));
  struct Case {
    int key;
    bool found;
    int index;
  };
  // Against 10, 30, 50, 70, 90 a miss gives the place that keeps the order: 20 belongs at 1, and
  // 95 at 5, the count.
  const Case cases[] = {{0, false, 0}, {10, true, 0}, {20, false, 1}, {40, false, 2}, {50, true, 2},
                        {70, true, 3}, {80, false, 4}, {90, true, 4}, {95, false, 5}, {30, true, 1}};
  for (const Case& k : cases) {
    void* hit = Ptr_Array_Bsearch(a, &k.key, Search_Int, &index);
    EXPECT_EQ(hit != nullptr, k.found) << k.key;
    if (k.found) {
      EXPECT_EQ(*static_cast<int*>(hit), k.key);
    }
    EXPECT_EQ(index, k.index) << k.key;
  }
  Ptr_Array_Destroy(a);
}

}  // namespace
