// Heap memory in two layers: C-heap wrappers and the tool-layer allocator.
#include "stelvo/core/alloc.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "stelvo/core/messages.h"

namespace {

Alloc_Bookkeeping g_alloc = {0, 0};

// The tool layer's own tag on its calls into the lower layer.
#define INGO_TAG "ingo", __LINE__, "null"

// Total byte size of a tool-layer block; SIZE_MAX when it overflows (which the
// callers treat as an exhausted heap).
size_t with_margin(size_t bytes) {
  const size_t m = static_cast<size_t>(g_alloc.margin);
  if (bytes > std::numeric_limits<size_t>::max() - m) return SIZE_MAX;
  return bytes + m;
}

// Realloc of the upper layer on a size already computed: 0 gives null without
// touching the old block; a failure ends the program.
void* grow(void* block, size_t size) {
  if (size == 0) return nullptr;
  if (size > static_cast<size_t>(std::numeric_limits<int>::max())) Exit_Out_Of_Memory();
  void* p = QMURealloc(INGO_TAG, block, static_cast<int>(size));
  if (!p) Exit_Out_Of_Memory();
  return p;
}

}  // namespace

// ---- lower layer ----------------------------------------------------------

void* QMUMalloc(const char*, int, const char*, int size) {
  if (size < 0) return nullptr;
  return std::malloc(size > 0 ? static_cast<size_t>(size) : 1);
}

void* QMURealloc(const char*, int, const char*, void* block, int size) {
  if (size < 0) return nullptr;
  // A request of 0 bytes keeps a minimal block instead of releasing it, so a
  // caller that takes null as failure never uses a released block.
  return std::realloc(block, size > 0 ? static_cast<size_t>(size) : 1);
}

void* QMUCalloc(const char*, int, const char*, int count, int element_size) {
  if (count < 0 || element_size < 0) return nullptr;
  if (count == 0 || element_size == 0) return std::calloc(1, 1);
  return std::calloc(static_cast<size_t>(count), static_cast<size_t>(element_size));
}

void QMUFree(const char*, int, const char*, void* block) { std::free(block); }

char* QMUStrdup(const char*, int, const char*, const char* text) {
  if (!text) return nullptr;
  const size_t n = std::strlen(text) + 1;
  char* p = static_cast<char*>(std::malloc(n));
  if (p) std::memcpy(p, text, n);
  return p;
}

// ---- upper layer ----------------------------------------------------------

void* Alloc_Block(void* block, int length, int zero) {
  const size_t len = length > 0 ? static_cast<size_t>(length) : 0;
  const size_t size = with_margin(len);
  void* p = grow(block, size);
  if (p && zero) std::memset(p, 0, size);
  // A block asked for with a null pointer counts as live even when the total
  // size was 0 and no block exists: callers read the count as a bookkeeping
  // figure of requests, so this stays as it always was.
  if (!block) ++g_alloc.live_count;
  return p;
}

void* Alloc_Zeroed_Block(int length) { return Alloc_Block(nullptr, length, 1); }

double** Alloc_Row_Matrix(void* block, int rows, int columns) {
  if (rows <= 0 || columns <= 0) return nullptr;
  const size_t r = static_cast<size_t>(rows), c = static_cast<size_t>(columns);
  const size_t limit = std::numeric_limits<size_t>::max() / 2;
  if (c > limit / sizeof(double) / r) Exit_Out_Of_Memory();
  const size_t bytes = r * sizeof(double*) + r * c * sizeof(double);
  void* p = grow(block, with_margin(bytes));
  if (!block) ++g_alloc.live_count;
  // The row pointers are rebuilt on every call: the block may have moved.
  double** table = static_cast<double**>(p);
  double* values = reinterpret_cast<double*>(table + r);
  for (size_t i = 0; i < r; ++i) table[i] = values + i * c;
  return table;
}

char* Dup_String(const char* text) {
  char* copy = QMUStrdup(INGO_TAG, text);
  ++g_alloc.live_count;
  return copy;
}

double* Grow_Copy_Doubles(int count, double** array, const double* source) {
  const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
  if (n > (std::numeric_limits<size_t>::max() / 2) / sizeof(double)) Exit_Out_Of_Memory();
  double* old = *array;
  const bool in_place = source != nullptr && source == old;
  double* p = static_cast<double*>(grow(old, with_margin(n * sizeof(double))));
  if (!old) ++g_alloc.live_count;
  if (!p && old) {
    // An empty array: the old block is released rather than lost with the
    // null stored in its place.
    Free_And_Null(&old);
  }
  // A source that was the old array itself already stands in the new block
  // (and its old address is no longer valid).
  if (p && n > 0 && source && !in_place) std::memmove(p, source, n * sizeof(double));
  *array = p;
  return p;
}

void Free_And_Null(void** block) {
  if (!block || !*block) return;
  QMUFree(INGO_TAG, *block);
  --g_alloc.live_count;
  *block = nullptr;
}

void Exit_Out_Of_Memory() {
  // Sending the message allocates its buffer; when that fails as well, the
  // text goes straight to the error stream instead of recursing.
  static bool ending = false;
  if (ending) {
    std::fputs("Speicher nicht ausreichend!\n", stderr);
    std::fflush(nullptr);
    std::exit(2);
  }
  ending = true;
  Send_Message("Speicher nicht ausreichend!");
  std::fflush(nullptr);
  // A failure end of STELVO is exit code 2, never 0.
  std::exit(2);
}

void Check_Alloc_Or_Exit(const void* pointer) {
  if (!pointer) Exit_Out_Of_Memory();
}

void Check_Alloc_Or_Exit(int flag) {
  if (!flag) Exit_Out_Of_Memory();
}

int Set_Alloc_Margin(int bytes) {
  g_alloc.margin = bytes < 0 ? 0 : bytes;
  return g_alloc.margin;
}

void Reset_Alloc_Count() { g_alloc.live_count = 0; }

int Get_Alloc_Count() { return g_alloc.live_count; }

// ---- debugging hooks ------------------------------------------------------

int Debug_Check_Hook(const char*, int, const char*) { return 1; }
void Idle_Hook(const char*, int, const char*) {}
void Debug_Start_Hook(int, int, int, int) {}
int Debug_Open_Hook(FILE*) { return 0; }
