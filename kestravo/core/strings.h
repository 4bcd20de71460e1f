// Owned texts and the length-prefixed texts of the binary object streams.
//
// An owned text field is never null: it holds sharedEmptyString (recognised
// by its address, never by its content) or a heap copy of exactly length + 1
// bytes made by copyString or readStreamString, which its owner frees with
// freeCopiedString. An optional text (dupString) is null or a heap copy,
// freed with freeString. The two kinds are never mixed.
//
// A stream string is a 4-byte signed little-endian length followed by that
// many bytes, without terminator; a length of 0 or below means no bytes
// follow. The stream-string operations go through the binary fields of the
// class library and their common flag toolkit::binStreamOk: nothing moves
// while it is clear, and a short transfer clears it.
#pragma once

#include <fstream>
#include <streambuf>

#include "kestravo/core/datapath.h"
#include "platform/runtime/paths.h"

namespace kestravo {

// The shared, read-only empty text.
extern char* const sharedEmptyString;

// A heap copy, null for null (or when the allocation reports failure).
char* dupString(const char* text);
// An owned text: sharedEmptyString for null and for sharedEmptyString itself,
// else a heap copy (sharedEmptyString when the allocation reports failure).
char* copyString(const char* text);
void freeString(char* text);        // frees unless null
void freeCopiedString(char* text);  // frees unless null or sharedEmptyString

// Longest stream string read from a stream whose remaining length cannot be
// told.
constexpr long streamStringUnboundedMax = 1L << 20;

// Reads one stream string as an owned text, never null. A length of 0 or
// below, a cleared flag, or a length beyond the bytes left in the stream
// (beyond 1 MiB where that is unknown) gives sharedEmptyString; the last case
// is a short read: the flag is cleared before anything is allocated.
[[nodiscard]] char* readStreamString(std::streambuf& in);
// Writes the length (0 for null) and the bytes.
void writeStreamString(std::streambuf& out, const char* text);

// Opens the data-path file `name` on the stream: a name that does not fit
// into 260 characters leaves the stream untouched (closed, flags unchanged);
// a failed open adds the fail flag; a successful one clears the state.
template <class FileStream>
FileStream& openDataStream(FileStream& stream, const char* name, std::ios::openmode mode) {
  char full[dataNameMax + 1];
  if (!Prefixed_Name(full, name, sizeof full)) return stream;
  stream.open(rt::map_path(full), mode);
  if (stream.is_open()) stream.clear();
  else stream.setstate(std::ios::failbit);
  return stream;
}

}  // namespace kestravo
