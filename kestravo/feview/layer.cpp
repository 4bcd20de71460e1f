#include "kestravo/feview/layer.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <vector>

#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/viewer_errors.h"
#include "kestravo/core/strings.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/error.h"
#include "platform/runtime/paths.h"

namespace feview {

GEOMETRY_REGISTER_CLASS(FEViewLayer, 561);

namespace {

constexpr std::streamoff noPosition = -1;

bool readSucceeded(const std::istream& in) { return !in.fail(); }

// Where a stream that has been read stands; end of file alone is cleared
// first, since it would make the position unknown.
std::streampos positionAfterRead(std::istream& in) {
  if (in.fail()) return std::streampos(noPosition);
  in.clear();
  return in.tellg();
}

// The list whose word and version bounds a layer of type must meet.
// Whether a result set was read to its end: the end of the file, or the
// header of the next set in the same file, follows. A count that disagrees
// with the records, a record that ends early, or a number that a damaged
// byte split in two or joined to the next leave the reading elsewhere: the
// set is damaged, never shown in part.
constexpr int32_t systemLayerType = 1;  // the category of the system file "SYST.QTV"

bool atSectionEnd(std::istream& in, const char* headerWord) {
  in >> std::ws;
  if (in.peek() == std::char_traits<char>::eof()) return true;
  ResultFileHeader next;
  return next.read(in) && (headerWord ? next.wordIs(headerWord) : std::isalpha(uint8_t(next.word[0])) != 0);
}

const FEViewLayerList* listAbove(const geometry::Geometric* type) {
  const geometry::Geometric* owner = type ? type->parent() : nullptr;
  return owner && owner->isKindOf(FEViewLayerList::desc) ? static_cast<const FEViewLayerList*>(owner) : nullptr;
}

// The result files refused in the run.
struct RefusedFilesPart : kestravo::RunPart {
  int32_t count = 0;
};

// The end of a path that fits into a label.
// A longer one is marked as cut at its start: "..." and its last characters.
std::string labelTail(const std::string& path) {
  if (path.size() <= size_t(labelPathMax)) return path;
  return "..." + path.substr(path.size() - size_t(labelPathMax - 3));
}

}  // namespace

int32_t refusedResultFiles() { return kestravo::runPart<RefusedFilesPart>().count; }

void countRefusedResultFile() {
  int32_t& count = kestravo::runPart<RefusedFilesPart>().count;
  if (count < INT32_MAX) ++count;
}

void reportRefusedResultFile(uint16_t code, const char* path, int32_t mode) {
  countRefusedResultFile();
  toolkit::raiseError(code, mode, labelTail(toolkit::shownName(path)).c_str());
}

int32_t appendBounded(char* buffer, int32_t size, int32_t length, const char* text) {
  if (!buffer || size <= 0 || !text) return length;
  const size_t room = size_t(size - 1 - length);
  const size_t n = std::min(std::strlen(text), room);
  std::memcpy(buffer + length, text, n);
  length += int32_t(n);
  buffer[length] = '\0';
  return length;
}

// ---- header ----

bool ResultFileHeader::read(std::istream& in) {
  word[0] = '\0';
  wordTooLong = false;
  in >> std::setw(sizeof word) >> word;
  // What is left of a longer token is passed over: the word is refused.
  for (int c = in.peek(); in.good() && c != EOF && !std::isspace(c); c = in.peek()) {
    wordTooLong = true;
    in.get();
  }
  in >> version;
  return readSucceeded(in);
}

bool ResultFileHeader::wordIs(const char* expected) const {
  return !wordTooLong && expected && std::strcmp(word, expected) == 0;
}

// ---- construction ----

FEViewLayer::FEViewLayer() = default;

FEViewLayer::FEViewLayer(const FEViewLayer& other)
    : FEViewPart(other),
      path_(kestravo::dupString(other.path_)),
      dataPosition_(other.dataPosition_),
      scratch_(other.scratch_),
      cachePosition_(other.cachePosition_),
      version_(other.version_) {}

FEViewLayer::FEViewLayer(std::istream& in) : FEViewPart(in), dataPosition_(0), cachePosition_(0) {}

FEViewLayer::FEViewLayer(std::streambuf& in) : FEViewPart(in), dataPosition_(0), cachePosition_(0) {}

FEViewLayer::FEViewLayer(const char* path, const char* expectedWord, std::streampos start, std::streambuf* scratch)
    : scratch_(scratch) {
  open(path, start, expectedWord, nullptr, false);
}

FEViewLayer::FEViewLayer(geometry::GeoGroup* type, const char* path, std::streampos start, std::streambuf* scratch)
    : scratch_(scratch) {
  const FEViewLayerList* list = listAbove(type);
  open(path, start, list ? list->headerWord() : nullptr, list, true);
  setParent(type);
}

FEViewLayer::~FEViewLayer() { kestravo::freeString(path_); }

void FEViewLayer::open(const char* path, std::streampos start, const char* expectedWord,
                       const FEViewLayerList* bounds, bool counted) {
  path_ = kestravo::dupString(path);
  if (!path_ || !rt::file_exists(path_)) return;
  std::ifstream in(rt::map_path(path_), std::ios::in | std::ios::binary);
  if (!in.is_open()) return;
  if (std::streamoff(start) > 0) in.seekg(start);

  // A result file of a type that is refused is counted, so that a run can
  // tell that it did not get every set it was asked for.
  ResultFileHeader header;
  if (!header.read(in)) {
    if (counted) countRefusedResultFile();
    reportReadError(1);
    return;
  }
  version_ = header.version;
  const bool wordRefused = expectedWord && !header.wordIs(expectedWord);
  const bool versionRefused = bounds && (version_ > bounds->maxVersion() || version_ < bounds->minVersion());
  if (wordRefused || versionRefused) {
    if (counted) countRefusedResultFile();
    raiseVersionError(1);
    return;
  }

  static_cast<FEViewPartDesc&>(*this) = FEViewPartDesc(in);
  dataPosition_ = positionAfterRead(in);
  if (std::streamoff(dataPosition_) != noPosition) return;
  if (counted) countRefusedResultFile();
  reportReadError(1);
}

void FEViewLayer::setScratch(std::streambuf* scratch) {
  scratch_ = scratch;
  cachePosition_ = std::streampos(noPosition);
}

// ---- reading the data ----

bool FEViewLayer::openResultStream(std::ifstream& in, int32_t mode) const {
  if (!isUsable() || !rt::file_exists(path_)) return false;
  in.open(rt::map_path(path_), std::ios::in | std::ios::binary);
  if (!in.is_open()) {
    in.setstate(std::ios::failbit);
    return false;
  }
  in.clear();
  if (mode == 1) {
    ResultFileHeader header;
    (void)header.read(in);  // a failure stays in the stream, tested below
  } else {
    in.seekg(dataPosition_);
  }
  return readSucceeded(in);
}

bool FEViewLayer::loadResults(geometry::GeoGroup* shown) {
  return readCachedResults(shown) || readResultsFromFile(shown);
}

bool FEViewLayer::readResultsFromFile(geometry::GeoGroup* shown) {
  if (!isUsable() || !shown) return false;
  if (!rt::file_exists(path_)) {
    reportOpenError(3);
    return false;
  }
  std::ifstream in(rt::map_path(path_), std::ios::in | std::ios::binary);
  if (!in.is_open()) {
    reportOpenError(3);
    return false;
  }
  in.seekg(dataPosition_);
  if (readSucceeded(in)) {
    const geometry::ResultReadContext context = readContext();
    shown->readResultsText(in, &context);
    // The system's file holds the structure after its head, no result
    // sets: only a result set is held to its end. The system's type is the
    // category file's (it has a pattern); a catalogue's type of the same
    // number holds result sets.
    const FEViewLayerType* type = ownerType();
    const FEViewLayerList* list = listAbove(type);
    const bool resultSet = !type || type->number() != systemLayerType || !type->pattern();
    if (readSucceeded(in) && (!resultSet || atSectionEnd(in, list ? list->headerWord() : nullptr))) return true;
  }
  reportReadError(1);
  return false;
}

bool FEViewLayer::readCachedResults(geometry::GeoGroup* shown) {
  toolkit::binStreamOk = true;
  if (!scratch_ || !isCached() || !shown) return false;
  if (scratch_->pubseekpos(cachePosition_, std::ios::in) != std::streampos(noPosition)) {
    const geometry::ResultReadContext context = readContext();
    shown->readResultsBinary(*scratch_, &context);
    if (toolkit::binStreamOk) return true;
  }
  reportTempFileError(1);
  return false;
}

bool FEViewLayer::cacheResults(geometry::GeoGroup* shown) {
  toolkit::binStreamOk = true;
  if (!scratch_ || isCached() || !shown) return false;
  cachePosition_ = scratch_->pubseekoff(0, std::ios::end, std::ios::out);
  if (isCached()) {
    shown->writeResultsBinary(*scratch_);
    // A write the buffer took may still fail when it reaches the file.
    if (toolkit::binStreamOk && scratch_->pubsync() != -1) return true;
  }
  cachePosition_ = std::streampos(noPosition);
  reportTempFileError(1);
  return false;
}

geometry::ResultReadContext FEViewLayer::readContext() {
  const FEViewLayerType* type = ownerType();
  return {this, type ? type->number() : -1};
}

FEViewLayerType* FEViewLayer::ownerType() const {
  geometry::Geometric* owner = parent();
  return owner ? toolkit::checkedCast<FEViewLayerType>(*owner) : nullptr;
}

// ---- names ----

std::string FEViewLayer::label() const {
  const FEViewLayerType* type = ownerType();
  if (!type) return "?????";
  char text[layerLabelSize];
  if (!type->displayTitle(text, sizeof text)) text[0] = '\0';
  if (number() >= 1 && std::strlen(text) <= size_t(layerLabelSize - 2)) {
    char digits[16];
    const int32_t length = appendBounded(text, sizeof text, int32_t(std::strlen(text)), " ");
    appendBounded(text, sizeof text, length, displayName(digits, sizeof digits));
  }
  return text;
}

std::string FEViewLayer::pathLabel() const {
  return labelTail(toolkit::shownName(path_));
}

int32_t FEViewLayer::composeName(char* buffer, int32_t size) const {
  if (!buffer || size < 1) return 0;
  buffer[0] = '\0';
  int32_t length = FEViewLayerList::composePathName(parent(), buffer, size);
  if (number() < 1) return length;
  char text[32];
  const FEViewLayerType* type = ownerType();
  const char* title = type ? type->title() : nullptr;
  if (title && *title) {
    if (length > 0) length = appendBounded(buffer, size, length, ": ");
    length = appendBounded(buffer, size, length, title);
    std::snprintf(text, sizeof text, " %d", number());
  } else {
    std::snprintf(text, sizeof text, "Ergebnissatz %d", number());
  }
  return appendBounded(buffer, size, length, text);
}

// ---- reports ----

void FEViewLayer::reportOpenError(int32_t mode) const {
  toolkit::raiseError(kestravo::VIEWER_ERR_OPEN, mode, label().c_str());
}

void FEViewLayer::reportReadError(int32_t mode) const {
  // A layer still being made has no type yet: its file names it.
  toolkit::raiseError(kestravo::VIEWER_ERR_READ, mode, parent() ? label().c_str() : pathLabel().c_str());
}

void FEViewLayer::reportVersionError(int32_t mode) const { raiseVersionError(mode); }

// The file's own version is named: the one the reader of the message must
// compare with what the program accepts.
void FEViewLayer::raiseVersionError(int32_t mode) const {
  toolkit::raiseError(kestravo::VIEWER_ERR_VERSION, mode, pathLabel().c_str(), version_ / 100.0);
}

void FEViewLayer::reportTempFileError(int32_t mode) { toolkit::raiseError(kestravo::VIEWER_ERR_TEMP_FILE, mode); }

// ---- sectioned files ----

void FEViewLayer::scanSectionFile(geometry::GeoGroup* type, const char* path, std::streambuf* scratch,
                                  const char* headerWord) {
  if (!type || !path || !headerWord || !*headerWord || !rt::file_exists(path)) return;
  std::vector<std::streamoff> starts;
  std::streamoff firstContentLine = noPosition;  // the line of the first character that is no blank
  bool endsInLine = false;                       // the last byte is no line end
  {
    std::ifstream in(rt::map_path(path), std::ios::in | std::ios::binary);
    if (!in.is_open()) return;
    std::streambuf& file = *in.rdbuf();
    const size_t wordLength = std::strlen(headerWord);
    std::streamoff at = 0, lineStart = 0;
    size_t matched = 0;  // leading characters of the line equal to the word so far
    bool lineMatches = true;
    for (int c = file.sbumpc(); c != std::char_traits<char>::eof(); c = file.sbumpc(), ++at) {
      endsInLine = c != '\n';
      if (c == '\n') {
        lineStart = at + 1;
        matched = 0;
        lineMatches = true;
        continue;
      }
      if (firstContentLine == noPosition && !std::isspace(c)) firstContentLine = lineStart;
      if (!lineMatches || matched == wordLength) continue;
      if (char(c) != headerWord[matched]) {
        lineMatches = false;
        continue;
      }
      if (++matched == wordLength) starts.push_back(lineStart);
    }
  }
  // A file that does not begin with a section is damaged or of another
  // kind: a layer made from its first line reports what its header is.
  if (firstContentLine == noPosition) {
    reportRefusedResultFile(kestravo::VIEWER_ERR_READ, path, 1);
    return;
  }
  if (starts.empty() || starts.front() != firstContentLine) starts.insert(starts.begin(), firstContentLine);
  // The engine ends each line of a section: a file that ends inside one
  // was cut in its last section, which is reported and not offered (its
  // data would end early, and the sets after it are missing).
  if (endsInLine) {
    reportRefusedResultFile(kestravo::VIEWER_ERR_READ, path, 1);
    starts.pop_back();
  }
  for (std::streamoff start : starts) {
    auto* layer = new FEViewLayer(type, path, std::streampos(start), scratch);
    if (!layer->isUsable() || !type->add(layer)) delete layer;
  }
}

}  // namespace feview
