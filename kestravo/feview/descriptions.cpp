/*
 * Stores, reads and names the descriptions attached to viewer objects: a number, to which a part
 * adds a name and a value node a row. Each derived class lets the base handle the number first and
 * then its own field, in the same order for reading and writing, so the two sides must change
 * together. Damaged text records set the stream's fail flag, while damaged binary ones clear
 * toolkit::binStreamOk.
 */
#include "kestravo/feview/descriptions.h"

#include <cstdio>
#include <cstring>

#include "kestravo/geometry/text_records.h"
#include "kestravo/core/strings.h"
#include "kestravo/toolkit/binfield.h"

namespace feview {

namespace {

// The number a quoted description text stands for: a number alone, or one
// after at least one leading non-digit, nothing following; else 0.
int32_t numberOfText(const char* text) {
  int value = 0;
  char rest[2];
  // The %1s only probes for trailing text: a count of 1 means nothing followed the number. "12"
  // gives 12, and "Part 12" fails here but gives 12 in the second scan. "Part 7b" gives 0. In
  // "P-5" the minus belongs to the skipped prefix, so the result is 5.
  if (std::sscanf(text, " %d %1s", &value, rest) == 1) return value;
  if (std::sscanf(text, "%*[^0123456789]%d %1s", &value, rest) == 1) return value;
  return 0;
}

// Where the stream stands, -1 where it cannot tell.
std::streamoff positionOf(std::streambuf& in) { return in.pubseekoff(0, std::ios::cur, std::ios::in); }

}  // namespace

// ---- object description ----

FEViewObjectDesc::FEViewObjectDesc(std::streambuf& in) { toolkit::binReadInt(in, number); }

void FEViewObjectDesc::storeRecordText(std::ostream& out) const {
  // The longest value, -2147483648, takes 11 characters and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  geometry::writeQuotedText(out, text);
  out << '\n';
}

void FEViewObjectDesc::storeRecordBinary(std::streambuf& out) const { toolkit::binWriteInt(out, number); }

void FEViewObjectDesc::readNumberText(std::istream& in) {
  parent = nullptr;
  number = -1;
  in >> std::ws;
  if (in.peek() == geometry::openQuote) {
    char text[descriptionTextSize];
    // A text whose closing mark was lost is a damaged record.
    if (geometry::readQuotedText(in, text, sizeof text)) number = numberOfText(text);
    else in.setstate(std::ios::failbit);
    return;
  }
  // A failed extraction can set its target to 0, so a local takes it and number keeps -1.
  int32_t value = 0;
  if (in >> value) number = value;
}

char* FEViewObjectDesc::displayName(char* buffer, int32_t length, const char* prefix) const {
  if (!buffer || length <= 0) return nullptr;
  if (!prefix) {
    std::snprintf(buffer, size_t(length), "%d", number);
    return buffer;
  }
  std::strncpy(buffer, prefix, size_t(length));
  buffer[length - 1] = '\0';
  const size_t used = std::strlen(prefix);
  // A blank, one digit and the terminator need 3 bytes after the prefix. For "Part" and number 7,
  // a buffer of 7 bytes gives "Part 7", one of 6 only "Part".
  if (used + 2 >= size_t(length)) return buffer;
  std::snprintf(buffer + used, size_t(length) - used, " %d", number);
  return buffer;
}

bool FEViewObjectDesc::showInfo(geometry::Geometric& object, int32_t mode, void* context) {
  // The qualified call runs Geometric's own version, whatever the object's actual class.
  object.Geometric::showInfo(mode, context);
  return true;
}

// ---- part description ----

FEViewPartDesc::FEViewPartDesc() : name(kestravo::sharedEmptyString) {}

FEViewPartDesc::FEViewPartDesc(const FEViewPartDesc& other)
    : FEViewObjectDesc(other), name(kestravo::copyString(other.name)) {}

FEViewPartDesc& FEViewPartDesc::operator=(const FEViewPartDesc& other) {
  if (this == &other) return *this;
  FEViewObjectDesc::operator=(other);
  // The new text is made before the old one is freed; each description owns its name, so the
  // pointer must not be shared.
  char* copy = kestravo::copyString(other.name);
  kestravo::freeCopiedString(name);
  name = copy;
  return *this;
}

FEViewPartDesc::FEViewPartDesc(int32_t n, const char* text) : name(kestravo::copyString(text)) { number = n; }

FEViewPartDesc::FEViewPartDesc(std::istream& in) : FEViewObjectDesc(in), name(nullptr) {
  char text[descriptionTextSize];
  in >> std::ws;
  const bool quoted = in.peek() == geometry::openQuote;
  // Where no opening mark stands, a failed read leaves name null without setting the fail flag
  // here; copyString and freeCopiedString both accept null.
  if (geometry::readQuotedText(in, text, sizeof text)) name = kestravo::copyString(text);
  else if (quoted) in.setstate(std::ios::failbit);  // its closing mark lost: a damaged record
}

FEViewPartDesc::FEViewPartDesc(std::streambuf& in) : FEViewObjectDesc(in), name(kestravo::sharedEmptyString) {
  if (!toolkit::binStreamOk) return;
  const std::streamoff start = positionOf(in);
  char* text = kestravo::readStreamString(in);
  const std::streamoff end = positionOf(in);
  // The stored length: the bytes the string took beyond its 4-byte length,
  // or the text's length where the stream cannot tell its position.
  const std::streamoff stored = start >= 0 && end >= 0 ? end - start - 4 : std::streamoff(std::strlen(text));
  // An overlong name counts as damage: it is freed, and name keeps the shared empty text set at
  // the start.
  if (stored > partNameMax) {
    kestravo::freeCopiedString(text);
    toolkit::binStreamOk = false;
    return;
  }
  name = text;
}

FEViewPartDesc::~FEViewPartDesc() { kestravo::freeCopiedString(name); }

void FEViewPartDesc::storeRecordText(std::ostream& out) const {
  FEViewObjectDesc::storeRecordText(out);
  geometry::writeQuotedText(out, name);
  out << '\n';
}

void FEViewPartDesc::storeRecordBinary(std::streambuf& out) const {
  FEViewObjectDesc::storeRecordBinary(out);
  kestravo::writeStreamString(out, name);
}

// ---- value node description ----

FEViewValueNodeDesc::FEViewValueNodeDesc(std::istream& in) : FEViewObjectDesc(in) { in >> valueRow; }

FEViewValueNodeDesc::FEViewValueNodeDesc(std::streambuf& in) : FEViewObjectDesc(in) {
  toolkit::binReadInt(in, valueRow);
}

void FEViewValueNodeDesc::storeRecordText(std::ostream& out) const {
  FEViewObjectDesc::storeRecordText(out);
  out << valueRow << '\n';
}

void FEViewValueNodeDesc::storeRecordBinary(std::streambuf& out) const {
  FEViewObjectDesc::storeRecordBinary(out);
  toolkit::binWriteInt(out, valueRow);
}

}  // namespace feview
