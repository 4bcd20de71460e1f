/*
 * Keeps open C streams in a fixed table and hands out their indices as slot numbers, so callers
 * never hold a FILE pointer of the table. An open fills the first empty entry; the slot operations
 * look their stream up through fileOf and answer -1 when it finds none. Reads and writes come in a
 * single-call form and in a piecewise form built on it.
 */
#include "kestravo/toolkit/bin_file.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/runtime/paths.h"

namespace toolkit {

namespace {

std::array<FILE*, binFileSlots> slots{};
bool slotsUsed = false;  // the table has been set up by a first open

constexpr long piece = 16384;

// Null covers a slot out of range, an empty entry and a call before the first open.
FILE* fileOf(int slot) {
  if (!slotsUsed || slot < 0 || slot >= binFileSlots) return nullptr;
  return slots[size_t(slot)];
}

int openIn(const char* path, const char* mode) {
  slotsUsed = true;
  auto free = std::find(slots.begin(), slots.end(), nullptr);
  // A failed open stores null in the entry, so the slot stays empty for the next call.
  if (free == slots.end() || !path) return -1;
  *free = rt::fopen(path, mode);
  if (!*free) return -1;
  return int(free - slots.begin());
}

// Moves n bytes piece by piece with `once`, stopping at the first short piece.
template <class Once>
long piecewise(int slot, long n, Once once) {
  // This test comes before the slot check, so an empty transfer gives 0 even for a bad slot; the
  // Once functions check the slot first and give -1.
  if (n <= 0) return 0;
  if (slot < 0 || slot >= binFileSlots) return -1;
  long done = 0;
  while (done < n) {
    // 40000 bytes go as 16384, 16384 and 7232.
    const long want = std::min(piece, n - done);
    const long got = once(done, want);
    if (got < 0) return -1;
    done += got;
    if (got < want) break;
  }
  return done;
}

}  // namespace

int binFileCreate(const char* path) { return openIn(path, "wb"); }

int binFileOpen(const char* path, int mode) {
  static constexpr const char* modes[] = {"rb", "wb", "r+b"};
  if (mode < 0 || mode > 2) return -1;
  return openIn(path, modes[mode]);
}

int binFileClose(int slot) {
  FILE* file = fileOf(slot);
  if (!file) return -1;
  // The entry is emptied before fclose, so the slot is reusable even when closing fails. A -1 here
  // can mean that buffered data was not written.
  slots[size_t(slot)] = nullptr;
  return std::fclose(file) == 0 ? 0 : -1;
}

long binFileReadOnce(int slot, void* buffer, long n) {
  FILE* file = fileOf(slot);
  if (!file) return -1;
  return n <= 0 ? 0 : long(std::fread(buffer, 1, size_t(n), file));
}

long binFileWriteOnce(int slot, const void* data, long n) {
  FILE* file = fileOf(slot);
  if (!file) return -1;
  return n <= 0 ? 0 : long(std::fwrite(data, 1, size_t(n), file));
}

long binFileRead(int slot, void* buffer, long n) {
  auto* bytes = static_cast<char*>(buffer);
  return piecewise(slot, n, [&](long at, long want) { return binFileReadOnce(slot, bytes + at, want); });
}

long binFileWrite(int slot, const void* data, long n) {
  const auto* bytes = static_cast<const char*>(data);
  return piecewise(slot, n, [&](long at, long want) { return binFileWriteOnce(slot, bytes + at, want); });
}

// After writing to a file opened with mode 2, C requires a seek or a flush before the next read.
long binFileSeek(int slot, long offset, int origin) {
  static constexpr int origins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  FILE* file = fileOf(slot);
  if (!file || origin < 0 || origin > 2) return -1;
  if (std::fseek(file, offset, origins[origin]) != 0) return -1;
  return std::ftell(file);
}

int binFileSetBuffer(int slot, char* buffer, long size) {
  FILE* file = fileOf(slot);
  if (!file) return -1;
  // C allows setvbuf only before any other operation on the stream, so this belongs straight after
  // the open.
  const int result = buffer && size > 0 ? std::setvbuf(file, buffer, _IOFBF, size_t(size))
                                        : std::setvbuf(file, nullptr, _IONBF, 0);
  return result == 0 ? 0 : -1;
}

int binFileFlush(int slot) {
  FILE* file = fileOf(slot);
  if (!file) return -1;
  return std::fflush(file) == 0 ? 0 : -1;
}

// The error_code overload turns a failed lookup into false instead of an exception.
bool fileExists(const char* path) {
  std::error_code error;
  return path && std::filesystem::exists(path, error);
}

void skipTextLine(FILE* file) {
  // An int, so that EOF stays distinct from every byte value.
  int c;
  while ((c = std::getc(file)) != EOF && c != '\n') {
  }
}

}  // namespace toolkit
