// The stream operations shared by every geometric value type: text and
// binary records, readers into caller storage and readers of new values.
//
// A type describes its record through a record class Rec (usually the type
// itself), in one of two ways:
// - a list of floats: Rec::recordNumbers floats, written Rec::recordLine to
//   a text line (or lines ended where Rec::recordLineEnd(i) says), reached
//   through Rec::recordNumber(value, i), optionally followed by a flag byte
//   Rec::recordFlag(value);
// - its own record functions Rec::textIn, textOut, binaryIn and binaryOut.
//
// Text records write each number as a double with the stream's formatting,
// one blank apart, every line ended by "\n"; a flag is a decimal integer on a
// line of its own, and any non-zero value read back sets it. Binary records
// hold 4-byte little-endian floats and one byte per flag. A reader does not
// test the stream between fields: a field is changed only when its number
// arrived, and the caller tests the stream state or toolkit::binStreamOk
// after the whole record.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <new>
#include <ostream>
#include <streambuf>
#include <type_traits>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/block_pool.h"
#include "kestravo/toolkit/memory.h"

namespace geometry {

namespace records {

template <class Rec, class T>
concept OwnRecord = requires(T& v, const T& cv, std::istream& is, std::ostream& os, std::streambuf& sb) {
  Rec::textIn(v, is);
  Rec::textOut(os, cv);
  Rec::binaryIn(v, sb);
  Rec::binaryOut(sb, cv);
};

template <class Rec, class T>
concept Flagged = requires(T& v) { Rec::recordFlag(v); };

// Whether the text line ends after number i.
template <class Rec>
bool lineEndsAfter(int i) {
  if constexpr (requires { Rec::recordLineEnd(i); }) return Rec::recordLineEnd(i);
  else return (i + 1) % Rec::recordLine == 0;
}

template <class Rec, class T>
void textIn(T& v, std::istream& is) {
  if constexpr (OwnRecord<Rec, T>) {
    Rec::textIn(v, is);
  } else {
    for (int i = 0; i < Rec::recordNumbers; ++i) {
      float f;
      if (is >> f) Rec::recordNumber(v, i) = f;
    }
    if constexpr (Flagged<Rec, T>) {
      unsigned flag;
      if (is >> flag) Rec::recordFlag(v) = flag != 0;
    }
  }
}

template <class Rec, class T>
void textOut(std::ostream& os, const T& v) {
  if constexpr (OwnRecord<Rec, T>) {
    Rec::textOut(os, v);
  } else {
    for (int i = 0; i < Rec::recordNumbers; ++i)
      os << double(Rec::recordNumber(v, i)) << (lineEndsAfter<Rec>(i) ? '\n' : ' ');
    if constexpr (Flagged<Rec, T>) os << unsigned(Rec::recordFlag(v)) << '\n';
  }
}

template <class Rec, class T>
void binaryIn(T& v, std::streambuf& sb) {
  if constexpr (OwnRecord<Rec, T>) {
    Rec::binaryIn(v, sb);
  } else {
    for (int i = 0; i < Rec::recordNumbers; ++i) toolkit::binReadFloat(sb, Rec::recordNumber(v, i));
    if constexpr (Flagged<Rec, T>) {
      unsigned char flag = Rec::recordFlag(v);
      toolkit::binReadUChar(sb, flag);
      Rec::recordFlag(v) = flag != 0;
    }
  }
}

template <class Rec, class T>
void binaryOut(std::streambuf& sb, const T& v) {
  if constexpr (OwnRecord<Rec, T>) {
    Rec::binaryOut(sb, v);
  } else {
    for (int i = 0; i < Rec::recordNumbers; ++i) toolkit::binWriteFloat(sb, Rec::recordNumber(v, i));
    if constexpr (Flagged<Rec, T>) toolkit::binWriteUChar(sb, Rec::recordFlag(v));
  }
}

// Every module that reads new values allocates through the class library's
// memory-shortage handler, so it holds one use of it.
struct MemoryUser {
  MemoryUser() { toolkit::toolkitMemAttach(); }
  ~MemoryUser() { toolkit::toolkitMemDetach(); }
  MemoryUser(const MemoryUser&) = delete;
  MemoryUser& operator=(const MemoryUser&) = delete;
};

}  // namespace records

// The stream family of a value type T, inherited by the type (or by its
// record class, for the scalar).
template <class Rec, class T>
struct ValueRecords {
  static void readText(T& v, std::istream& is) { records::textIn<Rec>(v, is); }
  static void writeText(const T& v, std::ostream& os) { records::textOut<Rec>(os, v); }
  static void readBinary(T& v, std::streambuf& sb) { records::binaryIn<Rec>(v, sb); }
  static void writeBinary(const T& v, std::streambuf& sb) { records::binaryOut<Rec>(sb, v); }

  // Reads a T in the caller's storage of sizeof(T) bytes and gives it; null
  // (nothing read) when there is no storage. A type that owns memory is not
  // rebuilt: the storage must hold one already, which the reader releases
  // first.
  [[nodiscard]] static T* readTextInto(void* storage, std::istream& is) {
    T* v = place(storage);
    if (v) readText(*v, is);
    return v;
  }
  [[nodiscard]] static T* readBinaryInto(void* storage, std::streambuf& sb) {
    T* v = place(storage);
    if (v) readBinary(*v, sb);
    return v;
  }

  // A new T, or null when the record did not arrive whole (the text stream
  // failed, or binStreamOk is clear afterwards).
  [[nodiscard]] static std::unique_ptr<T> readNewText(std::istream& is) {
    auto v = std::make_unique<T>();
    readText(*v, is);
    if (is.fail()) return nullptr;
    return v;
  }
  [[nodiscard]] static std::unique_ptr<T> readNewBinary(std::streambuf& sb) {
    auto v = std::make_unique<T>();
    readBinary(*v, sb);
    if (!toolkit::binStreamOk) return nullptr;
    return v;
  }

 private:
  static T* place(void* storage) {
    const toolkit::Placement placement{storage, sizeof(T)};
    void* at = toolkit::allocInPlace(sizeof(T), &placement);
    if (!at) return nullptr;
    if constexpr (std::is_trivially_destructible_v<T>) return new (at) T();
    else return std::launder(static_cast<T*>(at));
  }
};

}  // namespace geometry

namespace {
[[maybe_unused]] const geometry::records::MemoryUser geometryMemoryUserOfThisModule;
}
