// Heap memory of STELVO in two layers.
//
// Lower layer (QMUMalloc family): thin wrappers of the C heap. Every call
// carries a debugging tag (caller's source file, line, variable name) that is
// accepted and ignored; a failed request returns null and the caller checks.
//
// Upper layer (tool-layer allocator): Alloc_Block and companions add a
// configurable safety margin to every block, keep a count of live blocks and
// end the program with a message when the heap is exhausted, so their callers
// never see a failed allocation.
#pragma once

#include <atomic>
#include <cstdio>

// The tag every caller of this program passes: file, line and the text "null".
#define QMU_TAG __FILE__, __LINE__, "null"

// ---- lower layer ----------------------------------------------------------
// Sizes are ints as the callers hand them; a negative size is refused with
// null (and QMURealloc then leaves the block as it was).
void* QMUMalloc(const char* source, int line, const char* name, int size);
void* QMURealloc(const char* source, int line, const char* name, void* block, int size);
void* QMUCalloc(const char* source, int line, const char* name, int count, int element_size);
void QMUFree(const char* source, int line, const char* name, void* block);
char* QMUStrdup(const char* source, int line, const char* name, const char* text);

// ---- upper layer (tool-layer allocator) -----------------------------------

// Process-wide bookkeeping of the tool layer. The count is atomic: the
// slip-circle search allocates on several threads at once.
struct Alloc_Bookkeeping {
  int margin;                   // bytes added to every block; never negative
  std::atomic<int> live_count;  // blocks obtained through the tool layer and not released
};

// The block reallocated to length + margin bytes (null for a total of 0, the
// old block then untouched); a nonzero zero flag clears all length + margin
// bytes, old contents included. A null block counts one more live block.
void* Alloc_Block(void* block, int length, int zero);
// A new block of length + margin bytes, all 0; one more live block.
void* Alloc_Zeroed_Block(int length);
// One block: `rows` row pointers followed by rows x columns contiguous
// doubles; row r points to double r * columns. Null (block untouched) when
// rows or columns is 0 or less. The doubles are never cleared.
double** Alloc_Row_Matrix(void* block, int rows, int columns);
// A copy through QMUStrdup; counts a live block even when the copy is null.
char* Dup_String(const char* text);
// *array reallocated to count doubles (+ margin bytes), the first count values
// copied from source, the new pointer stored in *array and returned.
double* Grow_Copy_Doubles(int count, double** array, const double* source);
// Releases *block (when not null), counts it off and sets *block to null.
void Free_And_Null(void** block);
template <class T>
inline void Free_And_Null(T** block) {
  void* p = const_cast<void*>(static_cast<const void*>(*block));
  Free_And_Null(&p);
  *block = static_cast<T*>(p);
}
// "Speicher nicht ausreichend!" in the current message mode, then exit 2.
[[noreturn]] void Exit_Out_Of_Memory();
// Returns when pointer is not null, else Exit_Out_Of_Memory.
void Check_Alloc_Or_Exit(const void* pointer);
// The same for callers that hand over a success flag: 0 ends the program.
void Check_Alloc_Or_Exit(int flag);
// Stores the margin (a negative value as 0) and returns it.
int Set_Alloc_Margin(int bytes);
void Reset_Alloc_Count();
int Get_Alloc_Count();

// ---- debugging hooks (called at fixed places; they do nothing) -----------
int Debug_Check_Hook(const char* source, int line, const char* name);  // 1
void Idle_Hook(const char* source, int line, const char* name);
void Debug_Start_Hook(int a, int b, int c, int d);
int Debug_Open_Hook(FILE* trace);  // 0
