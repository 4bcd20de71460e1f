// FEViewLayer: one result set of the frame-analysis engine, a whole result
// file or one section of it. A layer remembers the file, where the set's
// data begins (checked by reading the file's header and the set's
// description when the layer is made) and, once the data have been read,
// where their binary copy lies in the scratch file. The data themselves live
// in the shown group (the system world), which parses them through its
// result slots; the layer only opens, positions and checks.
//
// A result file or section: the header word ("KESTRAVO"), the version (200),
// the description (a number or a quoted text holding it, then the quoted
// name), then the data. A stream counts as read when it is neither failed nor
// bad afterwards: a last number that ends at the end of the file is read.
//
// Records: the part's record alone (no path, positions or version); a layer
// read from one has no path and so is never usable.
#pragma once

#include <cstdint>
#include <fstream>
#include <ios>
#include <streambuf>
#include <string>

#include "kestravo/feview/part.h"

namespace feview {

class FEViewLayer;
class FEViewLayerList;
class FEViewLayerType;

}  // namespace feview

namespace geometry {

// What the result readers of the shown group are told about the set they
// read: the layer and the number of its layer type (its result-set code), -1
// for a layer without a type.
struct ResultReadContext {
  feview::FEViewLayer* layer;
  int32_t layerTypeNumber;
};

}  // namespace geometry

namespace feview {

// The longest header word kept; a longer first token is a refused word.
constexpr int32_t headerWordMax = 99;
// The label of error reports: its buffer, and the characters of a file name
// it keeps (the end of a longer one).
constexpr int32_t layerLabelSize = 50;
constexpr int32_t labelPathMax = 40;

// Result files (sections, catalogue files) refused since the run
// started: each one was reported through the error facility when it was
// refused, naming the file. A run that must account for every result file
// it was asked to read (the print-list generator) fails when any was.
int32_t refusedResultFiles();
// Counts one refused result file.
void countRefusedResultFile();
// Reports that the result file path (named by the end of it that fits into
// a label) cannot be used, with mode: VIEWER_ERR_OPEN for a file that is
// missing or whose name does not fit, VIEWER_ERR_READ for one that cannot be
// read; the file is counted as refused.
void reportRefusedResultFile(uint16_t code, const char* path, int32_t mode);

// The text appended to the first length characters of the buffer, cut so that
// the whole fits into size - 1 characters and terminated; the new length.
int32_t appendBounded(char* buffer, int32_t size, int32_t length, const char* text);

// The header of a result file or section, read from where the stream stands.
struct ResultFileHeader {
  char word[headerWordMax + 1] = "";
  bool wordTooLong = false;  // the first token had more than headerWordMax characters
  uint32_t version = 0;

  // The word (white space skipped, up to the next white space) and the
  // version; whether the stream is neither failed nor bad afterwards.
  [[nodiscard]] bool read(std::istream& in);
  // Whether the word was read whole and equals expected (case counts).
  bool wordIs(const char* expected) const;
};

class FEViewLayer : public FEViewPart {
  GEOMETRY_CLASS(FEViewLayer, FEViewPart)
 public:
  // Unusable: no path, both positions at offset -1.
  FEViewLayer();
  FEViewLayer(const FEViewLayer& other);
  // The part's record; no path, no scratch stream, both positions at 0.
  explicit FEViewLayer(std::istream& in);
  explicit FEViewLayer(std::streambuf& in);
  // The plain form (the system and user files): expectedWord null checks no
  // word. A start offset above 0 is where the header stands in the file.
  FEViewLayer(const char* path, const char* expectedWord, std::streampos start, std::streambuf* scratch);
  // The form of a layer type's files: the word and the version bounds of the
  // layer list above type; type becomes the parent whatever the outcome.
  FEViewLayer(geometry::GeoGroup* type, const char* path, std::streampos start, std::streambuf* scratch);
  ~FEViewLayer() override;

  const char* path() const { return path_; }
  std::streampos dataPosition() const { return dataPosition_; }
  std::streampos cachePosition() const { return cachePosition_; }
  std::streambuf* scratch() const { return scratch_; }
  uint32_t version() const { return version_; }
  bool isUsable() const { return path_ && std::streamoff(dataPosition_) != -1; }
  bool isCached() const { return std::streamoff(cachePosition_) != -1; }
  // Usable with a number of 0 or more: a result set the lists offer.
  bool isValid() const { return isUsable() && number() >= 0; }
  // A new scratch stream; the binary copy made so far is forgotten.
  void setScratch(std::streambuf* scratch);

  // Opens the file into in: mode 1 stands after the header, any other mode
  // at the data position. False for an unusable layer or a missing file,
  // else whether the stream is neither failed nor bad.
  bool openResultStream(std::ifstream& in, int32_t mode) const;

  // The set's data into shown: from the binary copy, else from the file.
  [[nodiscard]] bool loadResults(geometry::GeoGroup* shown);
  // From the scratch file; false without scratch stream or copy, and with a
  // report (VIEWER_ERR_TEMP_FILE, continue) when the copy cannot be read.
  [[nodiscard]] bool readCachedResults(geometry::GeoGroup* shown);
  // From the result file; a missing file ends the program
  // (VIEWER_ERR_OPEN, mode 3), data shown cannot read are reported
  // (VIEWER_ERR_READ, continue).
  [[nodiscard]] bool readResultsFromFile(geometry::GeoGroup* shown);
  // Appends shown's binary copy to the scratch file, once per layer: false
  // without scratch stream or when already cached. A failed write is
  // reported (VIEWER_ERR_TEMP_FILE, continue) and forgotten, so that the set
  // is read from its file the next time.
  bool cacheResults(geometry::GeoGroup* shown);

  // The label of error reports: the type's title and, for numbers of 1 or
  // more, the number; "?????" without a type. At most 49 characters.
  std::string label() const;
  // The title of the set: the list names above it (as composePathName), then
  // the type's title and the number ("Ergebnissatz <n>" without a titled
  // type); the path alone for numbers below 1. Cut to size - 1 characters;
  // the length written.
  int32_t composeName(char* buffer, int32_t size) const;

  // The reports of the error facility, continuing or ending with mode.
  // The version report names the file and the version the file gives (a
  // header whose version cannot be read gives the read report instead).
  void reportOpenError(int32_t mode) const;
  void reportReadError(int32_t mode) const;
  void reportVersionError(int32_t mode) const;
  static void reportTempFileError(int32_t mode);

  // One layer for each section of a file (each line that begins with
  // headerWord), added to type in file order; sections whose header or
  // description is refused give none (each reported), and empty lines are
  // passed over. A file that does not begin with a section (another or no
  // header word, an empty file) is refused with the report of its first
  // line's header. A file that ends inside a line has been cut: it is
  // reported (VIEWER_ERR_READ naming it, counted as refused) and its last
  // section gives no layer.
  static void scanSectionFile(geometry::GeoGroup* type, const char* path, std::streambuf* scratch,
                              const char* headerWord);

 private:
  // counted: a refusal counts as a refused result file (the type form).
  void open(const char* path, std::streampos start, const char* expectedWord, const FEViewLayerList* bounds,
            bool counted);
  void raiseVersionError(int32_t mode) const;
  [[nodiscard]] geometry::ResultReadContext readContext();
  FEViewLayerType* ownerType() const;
  // The end of the path that fits into a label, as the programs' code page
  // shows it.
  std::string pathLabel() const;

  char* path_ = nullptr;  // owned (dupString)
  std::streampos dataPosition_{std::streamoff(-1)};
  std::streambuf* scratch_ = nullptr;  // not owned
  std::streampos cachePosition_{std::streamoff(-1)};
  uint32_t version_ = 0;
};

}  // namespace feview
