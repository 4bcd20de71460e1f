// Zeroed arrays of the wall analysis's result records, from the tool-layer
// allocator: it ends the program when the heap is exhausted, so a caller
// never sees a failed request. Released with Free_And_Null.
#pragma once

#include "stelvo/core/alloc.h"

// n zeroed records; none (null) for n <= 0.
template <class T>
T* Nullfeld(int n) {
  return n > 0 ? static_cast<T*>(Alloc_Zeroed_Block(n * static_cast<int>(sizeof(T)))) : nullptr;
}
