/*
 * Moves typed values between memory and stream buffers as little-endian bytes, independent of the
 * machine's own byte order. The single-value forms go through the array forms, which work in
 * pieces on a stack buffer and convert each value with encode or decode. Both directions share
 * binStreamOk: the first failure clears it, and later calls then do nothing, so a caller can run a
 * whole sequence of fields and test once at the end.
 */
#include "kestravo/toolkit/binfield.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace toolkit {

// Constant initialisation makes the flag true before any dynamic initialiser of the program could
// use a stream.
constinit bool binStreamOk = true;

namespace binfield {
namespace {

// The unsigned integer that carries a stored type's bytes.
template <class T>
using Bits = std::conditional_t<sizeof(T) == 1, uint8_t,
             std::conditional_t<sizeof(T) == 2, uint16_t,
             std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;

// The lowest byte goes first: the int16_t 0x1234 is stored as 34 12.
template <class T>
void encode(T value, unsigned char* bytes) {
  auto bits = std::bit_cast<Bits<T>>(value);
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(uint64_t(bits) >> (8 * i));
}

template <class T>
T decode(const unsigned char* bytes) {
  // Each byte is widened to 64 bits before its shift; left as a promoted int it could not take the
  // shifts of 32 to 56 bits that a double needs.
  uint64_t bits = 0;
  for (size_t i = 0; i < sizeof(T); ++i) bits |= uint64_t(bytes[i]) << (8 * i);
  return std::bit_cast<T>(static_cast<Bits<T>>(bits));
}

// Values moved per call of the stream buffer, so that a count from a file
// never sizes a buffer before its bytes have arrived.
constexpr int32_t piece = 4096;

// Reads n values into out; false (and binStreamOk cleared) on a short read.
template <class T>
bool readInto(std::streambuf& in, int32_t n, std::vector<T>& out) {
  unsigned char bytes[piece * sizeof(T)];
  while (n > 0) {
    // 10000 values arrive as 4096, 4096 and 1808. After a short read, out still holds the earlier
    // pieces, which the callers discard.
    const int32_t k = std::min(n, piece);
    const std::streamsize want = std::streamsize(k) * sizeof(T);
    if (in.sgetn(reinterpret_cast<char*>(bytes), want) != want) {
      binStreamOk = false;
      return false;
    }
    for (int32_t i = 0; i < k; ++i) out.push_back(decode<T>(bytes + i * sizeof(T)));
    n -= k;
  }
  return true;
}

}  // namespace

template <class T>
void readOne(std::streambuf& in, T& value) {
  readMany(in, &value, 1);
}

template <class T>
void readMany(std::streambuf& in, T* values, int32_t n) {
  if (!binStreamOk || n == 0) return;
  if (n < 0) {
    binStreamOk = false;
    return;
  }
  // Values are collected here first, so a short read leaves the caller's array untouched.
  std::vector<T> got;
  got.reserve(std::min(n, piece));
  if (readInto(in, n, got)) std::copy(got.begin(), got.end(), values);
}

// Null for n = 0 leaves binStreamOk as it was, so null alone does not mean failure; the flag tells
// the two apart.
template <class T>
std::unique_ptr<T[]> readNew(std::streambuf& in, int32_t n) {
  if (!binStreamOk || n == 0) return nullptr;
  if (n < 0) {
    binStreamOk = false;
    return nullptr;
  }
  std::vector<T> got;
  // Reserves one piece at most: a damaged count of two thousand million costs no memory until its
  // bytes really arrive.
  got.reserve(std::min(n, piece));
  if (!readInto(in, n, got)) return nullptr;
  auto array = std::make_unique<T[]>(size_t(n));
  std::copy(got.begin(), got.end(), array.get());
  return array;
}

template <class T>
void writeOne(std::streambuf& out, T value) {
  writeMany(out, &value, 1);
}

template <class T>
void writeMany(std::streambuf& out, const T* values, int32_t n) {
  if (!binStreamOk || n == 0) return;
  if (n < 0) {
    binStreamOk = false;
    return;
  }
  unsigned char bytes[piece * sizeof(T)];
  while (n > 0) {
    const int32_t k = std::min(n, piece);
    for (int32_t i = 0; i < k; ++i) encode<T>(values[i], bytes + i * sizeof(T));
    const std::streamsize want = std::streamsize(k) * sizeof(T);
    // Pieces already put out stay in the stream when a later one falls short.
    if (out.sputn(reinterpret_cast<const char*>(bytes), want) != want) {
      binStreamOk = false;
      return;
    }
    values += k;
    n -= k;
  }
}

#define TOOLKIT_BIN_INSTANCES(T)                                             \
  template void readOne<T>(std::streambuf&, T&);                             \
  template void readMany<T>(std::streambuf&, T*, int32_t);                   \
  template std::unique_ptr<T[]> readNew<T>(std::streambuf&, int32_t);       \
  template void writeOne<T>(std::streambuf&, T);                             \
  template void writeMany<T>(std::streambuf&, const T*, int32_t);
// The templates are defined in this file, so only the types listed here link. The Long and ULong
// members use the int32_t and uint32_t instances.
TOOLKIT_BIN_INSTANCES(char)
TOOLKIT_BIN_INSTANCES(unsigned char)
TOOLKIT_BIN_INSTANCES(int16_t)
TOOLKIT_BIN_INSTANCES(uint16_t)
TOOLKIT_BIN_INSTANCES(int32_t)
TOOLKIT_BIN_INSTANCES(uint32_t)
TOOLKIT_BIN_INSTANCES(float)
TOOLKIT_BIN_INSTANCES(double)

}  // namespace binfield
}  // namespace toolkit
