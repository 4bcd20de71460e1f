/*
 * Makes and frees heap texts and moves them through binary streams as a length followed by bytes.
 * Owned texts fall back to one shared empty string, told apart by address, so callers need no null
 * check and the matching free routine skips it. Stream errors travel through toolkit::binStreamOk,
 * not through the returned pointer.
 */
#include "kestravo/core/strings.h"

#include <cstring>
#include <new>

#include "kestravo/toolkit/binfield.h"

namespace kestravo {
namespace {

const char emptyText[1] = {0};

// A heap block holding the text and its terminator; null on failure.
char* heapCopy(const char* text) {
  const size_t n = std::strlen(text);
  char* copy = new (std::nothrow) char[n + 1];
  if (copy) std::memcpy(copy, text, n + 1);
  return copy;
}

// Bytes between the read position and the end; -1 when the stream cannot tell.
std::streamoff bytesLeft(std::streambuf& in) {
  const auto failed = std::streambuf::pos_type(std::streambuf::off_type(-1));
  const auto here = in.pubseekoff(0, std::ios::cur, std::ios::in);
  if (here == failed) return -1;
  const auto end = in.pubseekoff(0, std::ios::end, std::ios::in);
  // Measuring moved the read position to the end; without this step the text bytes would be
  // missed.
  in.pubseekpos(here, std::ios::in);
  return end == failed ? -1 : std::streamoff(end - here);
}

}  // namespace

char* const sharedEmptyString = const_cast<char*>(emptyText);

char* dupString(const char* text) { return text ? heapCopy(text) : nullptr; }

char* copyString(const char* text) {
  if (!text || text == sharedEmptyString) return sharedEmptyString;
  char* copy = heapCopy(text);
  return copy ? copy : sharedEmptyString;
}

void freeString(char* text) { delete[] text; }

void freeCopiedString(char* text) {
  if (text != sharedEmptyString) delete[] text;
}

char* readStreamString(std::streambuf& in) {
  int32_t length = 0;
  toolkit::binReadInt(in, length);
  if (!toolkit::binStreamOk || length <= 0) return sharedEmptyString;
  const std::streamoff left = bytesLeft(in);
  // With 6 bytes left, a length of 10 is refused here, so a damaged length cannot cause a huge
  // allocation.
  if (left >= 0 ? length > left : length > streamStringUnboundedMax) {
    toolkit::binStreamOk = false;
    return sharedEmptyString;
  }
  char* text = new (std::nothrow) char[size_t(length) + 1];
  if (!text) return sharedEmptyString;
  toolkit::binReadChars(in, text, length);
  // A short transfer leaves the block partly filled, so it is freed and not returned.
  if (!toolkit::binStreamOk) {
    delete[] text;
    return sharedEmptyString;
  }
  text[length] = 0;
  return text;
}

void writeStreamString(std::streambuf& out, const char* text) {
  const size_t n = text ? std::strlen(text) : 0;
  // The length field is a signed 32-bit number; a longer text is refused before anything is
  // written.
  if (n > size_t(INT32_MAX)) {
    toolkit::binStreamOk = false;
    return;
  }
  toolkit::binWriteInt(out, int32_t(n));
  if (n > 0) toolkit::binWriteChars(out, text, int32_t(n));
}

}  // namespace kestravo
