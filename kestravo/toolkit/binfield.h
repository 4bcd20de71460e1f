// Typed binary fields: every binary form of the visualiser is read and
// written through these. Values are stored little-endian with the widths of
// the 32-bit formats (long is 4 bytes), byte by byte, never as a struct.
//
// binStreamOk is shared by all binary streams: every field operation does
// nothing while it is false, and a short transfer clears it. The library
// never sets it back; whoever starts a transfer of a whole file or record
// sets it true first and tests it afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <streambuf>

namespace toolkit {

extern bool binStreamOk;

namespace binfield {

// One value; the variable is left alone unless all its bytes arrived.
template <class T>
void readOne(std::streambuf& in, T& value);
// n values; nothing for n = 0, and a negative n is a failed transfer.
template <class T>
void readMany(std::streambuf& in, T* values, int32_t n);
// A new array of n values; null for n <= 0 or a short read.
template <class T>
std::unique_ptr<T[]> readNew(std::streambuf& in, int32_t n);
template <class T>
void writeOne(std::streambuf& out, T value);
template <class T>
void writeMany(std::streambuf& out, const T* values, int32_t n);

}  // namespace binfield

// The named members of the family, one set per stored type.
#define TOOLKIT_BIN_FIELD(Name, Names, T)                                                                  \
  inline void binRead##Name(std::streambuf& in, T& v) { binfield::readOne<T>(in, v); }                     \
  inline void binRead##Names(std::streambuf& in, T* v, int32_t n) { binfield::readMany<T>(in, v, n); }     \
  inline std::unique_ptr<T[]> binReadNew##Names(std::streambuf& in, int32_t n) {                           \
    return binfield::readNew<T>(in, n);                                                                    \
  }                                                                                                        \
  inline void binWrite##Name(std::streambuf& out, T v) { binfield::writeOne<T>(out, v); }                 \
  inline void binWrite##Names(std::streambuf& out, const T* v, int32_t n) { binfield::writeMany<T>(out, v, n); }

TOOLKIT_BIN_FIELD(Char, Chars, char)
TOOLKIT_BIN_FIELD(UChar, UChars, unsigned char)
TOOLKIT_BIN_FIELD(Short, Shorts, int16_t)
TOOLKIT_BIN_FIELD(UShort, UShorts, uint16_t)
TOOLKIT_BIN_FIELD(Int, Ints, int32_t)
TOOLKIT_BIN_FIELD(UInt, UInts, uint32_t)
TOOLKIT_BIN_FIELD(Long, Longs, int32_t)
TOOLKIT_BIN_FIELD(ULong, ULongs, uint32_t)
TOOLKIT_BIN_FIELD(Float, Floats, float)
TOOLKIT_BIN_FIELD(Double, Doubles, double)
#undef TOOLKIT_BIN_FIELD

// A further 4-byte value, written only.
inline void binWriteWord(std::streambuf& out, uint32_t v) { binfield::writeOne<uint32_t>(out, v); }
inline void binWriteWords(std::streambuf& out, const uint32_t* v, int32_t n) {
  binfield::writeMany<uint32_t>(out, v, n);
}

}  // namespace toolkit
