// The desktop's key files: files of records, each addressed by a type number
// and a key text and holding a byte stream (the print selection "PRLT", the
// desktop archive, the engine's information texts "QTLB", ...).
//
// Types are int32; keys are byte strings of at most 255 bytes, any byte but
// NUL ("\n\r\t" is a key). Within a type the records are kept in ascending
// byte order of their keys, the types in ascending order; First/Next and
// SearchNext walk that order, so Next runs from the last key of a type into
// the next type.
//
// An open key file lives in memory, each handle with its own copy (the last
// save of a file opened twice wins). Changes reach the disk at Flush and Close:
// the whole file is written beside it and renamed over it only when every
// write succeeded, so a failed save leaves the previous file as it was.
//
// File layout (all numbers little-endian):
//   header   4 bytes "ZKKF", u32 version 1, u32 record count, u32 index bytes
//   index    per record, in (type, key) order: s32 type, u32 data offset,
//            u32 data length, u8 key length, the key bytes
//   data     the records' bytes at their offsets (from the start of the file),
//            after the index, in index order, one after the other to the end
// Opening checks the whole file: the magic and version, the count against the
// index bytes, every key (no NUL, strictly ascending), every extent starting
// where the one before ends and the last ending with the file. A damaged or foreign file
// gives a negative handle and is never rewritten.
#pragma once

#include <cstdint>

constexpr int QMU_KEY_MAX = 255;  // bytes of a key, without the 0

// A data cursor: the record (type and key) and the position in its data.
// The caller provides it; New, Search, SearchNext and First fill it.
struct QMU_KEYDATA {
  int handle = -1;
  int32_t type = 0;
  char key[QMU_KEY_MAX + 1] = {};
  long position = 0;
};

// Nonzero when a file of that name exists.
int QMUKeyFileExist(const char* path);
// A handle >= 0; creates a missing file (empty, written at once). Negative
// when the file cannot be read or made, or fails the checks above.
int QMUKeyFileOpen(const char* path);
// Writes pending changes and closes the handle; 0 on success, nonzero when
// the handle is not open or the save failed (the handle is closed anyway).
int QMUKeyFileClose(int handle);
// Deletes the key file; 0 on success.
int QMUKeyFileRemove(const char* path);
// 0 when the file moved (an existing target is refused).
int QMUKeyFileRenameLib(const char* old_path, const char* new_path);

// Records. 0 on success; nonzero on failure (bad handle or key, missing
// record, or, for New and Rename, an existing record of the new key).
int QMUKeyFileNew(int handle, int type, const char* key, QMU_KEYDATA* cursor);
int QMUKeyFileSearch(int handle, int type, const char* key, QMU_KEYDATA* cursor);
// The first record after (type, key) in file order, of this or a later type.
int QMUKeyFileSearchNext(int handle, int type, const char* key, QMU_KEYDATA* cursor);
int QMUKeyFileFirst(int handle, int type, QMU_KEYDATA* cursor);
// The record after the cursor's one; nonzero at the end (the cursor stays).
int QMUKeyFileNext(QMU_KEYDATA* cursor);
// Records of all types; -1 for a bad handle.
int QMUKeyFileNoOfKeys(int handle);
int QMUKeyFileDelete(int handle, int type, const char* key);
// The data stays with the record under its new key.
int QMUKeyFileRename(int handle, int type, const char* old_key, const char* new_key);
// Writes pending changes to the disk; 0 on success.
int QMUKeyFileFlush(int handle);

// Byte-stream access through a cursor. Read and Write return the bytes moved
// (anything but n is a failure; -1 for a bad cursor); writing past the end
// extends the record (a gap is filled with zeros).
int QMUKeyFileRead(QMU_KEYDATA* cursor, void* buffer, int n);
int QMUKeyFileWrite(QMU_KEYDATA* cursor, const void* buffer, int n);
// whence 0 from the start, 1 from the current position, 2 from the end; the
// new position, negative on failure (the position stays).
long QMUKeyFileSeek(QMU_KEYDATA* cursor, long offset, int whence);
// Length of the record's data; -1 for a bad cursor.
long QMUKeyFileSize(QMU_KEYDATA* cursor);
// The data ends at the current position; 0 on success.
int QMUKeyFileTruncate(QMU_KEYDATA* cursor);
// Key text / type of the cursor's record ("" / 0 for a null cursor).
const char* QMUKeyDataKey(const QMU_KEYDATA* cursor);
int QMUKeyDataType(const QMU_KEYDATA* cursor);

// 0 when the file's bytes were stored as that record (made or replaced).
int QMUKeyFileArchive(int handle, int type, const char* key, const char* file_path);
// 0 when the record's bytes were written into the file (through a file beside
// it that replaces it only when complete).
int QMUKeyFileExtract(int handle, int type, const char* key, const char* file_path);
