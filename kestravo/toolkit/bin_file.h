// A table of twenty binary files addressed by slot numbers, and small file
// helpers. Results are a slot number, a byte count, 0, or -1 for failure.
#pragma once

#include <cstdio>

namespace toolkit {

constexpr int binFileSlots = 20;

// Opens with "wb" in the lowest empty slot.
int binFileCreate(const char* path);
// Mode 0 "rb", 1 "wb", 2 "r+b"; any other mode is -1.
int binFileOpen(const char* path, int mode);
int binFileClose(int slot);
// Transfers in pieces of at most 16384 bytes; a short piece ends the call
// with the bytes moved so far. n <= 0 gives 0.
long binFileRead(int slot, void* buffer, long n);
long binFileWrite(int slot, const void* data, long n);
// One transfer of n bytes.
long binFileReadOnce(int slot, void* buffer, long n);
long binFileWriteOnce(int slot, const void* data, long n);
// Origin 0 start, 1 current, 2 end; the new position from the start.
long binFileSeek(int slot, long offset, int origin);
// No buffer or size <= 0: unbuffered; else full buffering in the buffer,
// which must outlive the file's use of it.
int binFileSetBuffer(int slot, char* buffer, long size);
int binFileFlush(int slot);

bool fileExists(const char* path);
// Skips the rest of the current line including its newline.
void skipTextLine(FILE* file);

}  // namespace toolkit
