// The tree of a project's result sets: the layer list at the root holds
// layer types (one result category each, with the layers of the files that
// match its pattern) and, for catalogue files, nested layer lists. The list
// knows the current layer and calls its selection callback at every change
// of it, which is where the shell caches and loads result data.
//
// Catalogue files ("A*.QTV"): a result-file header, then entries
//   kind number «name»        kind not 0: a layer type, then its file
//     sections «file»           entries up to a negative number; sections 0
//     ... -1                    is one result set, else a sectioned file
//   0 number «listName» «name»  a nested list, its entries up to a negative
//     ... -1                    number
//   -1                        the end of the current list
// A file name must be relative (no drive, no ".." component), name a file
// that exists inside the directory of the list's prefix, and fit with the
// prefix (and as an absolute name) into resultPathMax characters, and give
// at least one result set unless its file is refused with a report of its
// own (a file entry of one set: a file of one section).
// The entries of one list have numbers of their own, each once; every name
// is closed on its line. Lists nest
// at most catalogueDepthMax deep. A catalogue that breaks one of these rules
// or ends before its last end marker is refused: the reading of it ends,
// what was made before stays, and one report names the catalogue (or the
// file entry that broke a rule). Every refused file counts as a refused
// result file (layer.h).
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <streambuf>

#include "kestravo/core/datapath.h"
#include "kestravo/feview/layer.h"

namespace feview {

// The one path limit of the result files, the same as that of every other
// file of the object: a layer type's pattern with its directory prefix, the
// absolute name of a found file and a catalogue's file name with the prefix
// each have at most this many characters. A longer one is reported and
// counted as a refused result file, never passed over in silence.
constexpr int32_t resultPathMax = kestravo::dataNameMax;
constexpr int32_t catalogueDepthMax = 16;

// What addLayersByPattern found.
struct CatalogueCount {
  bool searched = false;  // false without pattern or directory prefix
  int32_t read = 0;       // catalogue files read up to their last end marker
  int32_t refused = 0;    // catalogue files refused (each one reported)
};

// The base of layer types and lists: what the shell asks the whole tree.
class FEViewLayerPart : public FEViewPart {
  GEOMETRY_ABSTRACT_CLASS(FEViewLayerPart, FEViewPart)
 public:
  FEViewLayerPart() = default;
  FEViewLayerPart(const FEViewLayerPart& other) = default;
  FEViewLayerPart(int32_t number, const char* name) : FEViewPart(number, name) {}
  explicit FEViewLayerPart(std::istream& in) : FEViewPart(in) {}
  explicit FEViewLayerPart(std::streambuf& in) : FEViewPart(in) {}

  // Every layer below gets the scratch stream and forgets its binary copy.
  virtual void setScratchStream(std::streambuf* scratch) = 0;
  // The first valid layer below (usable, number 0 or more), or null.
  virtual FEViewLayer* firstValidLayer() = 0;
  virtual int32_t countValidLayers() = 0;
};

class FEViewLayerType : public FEViewLayerPart {
  GEOMETRY_CLASS(FEViewLayerType, FEViewLayerPart)
 public:
  FEViewLayerType() = default;
  FEViewLayerType(const FEViewLayerType& other);
  // The part's record; no pattern.
  explicit FEViewLayerType(std::istream& in) : FEViewLayerPart(in) {}
  explicit FEViewLayerType(std::streambuf& in) : FEViewLayerPart(in) {}
  // A type of list (its parent) with a layer for each file that pattern
  // (directory and file-name pattern) finds, or one for each section of
  // them, sorted by number. A null pattern gives a type without layers; a
  // pattern longer than resultPathMax characters gives none either and is
  // reported, as is a found file whose absolute name is longer.
  FEViewLayerType(FEViewLayerList* list, int32_t number, const char* name, const char* pattern,
                  std::streambuf* scratch, bool sectioned);
  ~FEViewLayerType() override;

  const char* pattern() const { return pattern_; }
  int32_t selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int32_t index) { selectedIndex_ = index; }
  // The layer at i, null outside (a member that is no layer is a KINDOF
  // error).
  FEViewLayer* layerAt(int32_t i) const;

  void setScratchStream(std::streambuf* scratch) override;
  FEViewLayer* firstValidLayer() override;
  int32_t countValidLayers() override;

  // A usable layer of the file (or the sections of it) added to this type.
  void addLayersOfFile(const char* path, std::streambuf* scratch, bool sectioned, const char* headerWord);

 private:
  int32_t selectedIndex_ = 0;
  char* pattern_ = nullptr;  // owned (dupString)
};

class FEViewLayerList : public FEViewLayerPart {
  GEOMETRY_CLASS(FEViewLayerList, FEViewLayerPart)
 public:
  // Called at every change of the current layer; its answer becomes current.
  using SelectionCallback = FEViewLayer* (*)(FEViewLayer* old, FEViewLayer* selected);

  FEViewLayerList() = default;
  FEViewLayerList(const FEViewLayerList& other);
  // The description, «dirPrefix», «headerWord», the highest and lowest
  // version, a count and that many layer types as number, «name» and
  // «pattern» (unsectioned, no scratch stream).
  explicit FEViewLayerList(std::istream& in);
  // The binary record is empty: a default list.
  explicit FEViewLayerList(std::streambuf& in) : FEViewLayerPart() { (void)in; }
  // An empty list; the callback is called with (null, null).
  FEViewLayerList(int32_t number, const char* listName, const char* name, const char* dirPrefix,
                  const char* headerWord, uint32_t maxVersion, uint32_t minVersion, std::streambuf* scratch,
                  SelectionCallback callback);
  // The callback sees (current, null) before the tree goes.
  ~FEViewLayerList() override;
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf&) const {}

  // A list inside outer with outer's scratch stream, header word and
  // version bounds, and outer's prefix and callback where they are null; the
  // callback is called with (null, null). Null when outer is null or refuses
  // it.
  static FEViewLayerList* createNested(FEViewLayerList* outer, int32_t number, const char* listName,
                                       const char* name, const char* dirPrefix, SelectionCallback callback);

  const char* name() const override { return listName_; }
  const char* displayName(char* buffer, int32_t length) const override {
    return Geometric::displayName(buffer, length);
  }
  const char* dirPrefix() const { return dirPrefix_; }
  const char* headerWord() const { return headerWord_; }
  uint32_t maxVersion() const { return maxVersion_; }
  uint32_t minVersion() const { return minVersion_; }
  std::streambuf* scratch() const { return scratch_; }
  FEViewLayer* current() const { return current_; }
  SelectionCallback callback() const { return callback_; }
  int32_t selectedIndex() const { return selectedIndex_; }

  // A layer type for the directory prefix followed by pattern; null without
  // pattern or prefix, or when the list refuses it.
  FEViewLayerType* addLayerType(int32_t number, const char* name, const char* pattern, bool sectioned);
  // Reads the catalogue files that the prefix followed by pattern finds;
  // how many were read and refused (a pattern too long to search counts as
  // one refused file).
  [[nodiscard]] CatalogueCount addLayersByPattern(const char* pattern);
  // Makes layer current and returns the previous one: the previous layer's
  // index is kept in its type, the lists above that type get layer as their
  // current one, and the callback (when set) decides what is current.
  FEViewLayer* select(FEViewLayer* layer);

  // The list names above and including from, outermost first, joined by
  // ": " (lists without a name are passed over), cut to size - 1
  // characters; the length written, 0 for no object or buffer.
  static int32_t composePathName(const geometry::Geometric* from, char* buffer, int32_t size);

  void setScratchStream(std::streambuf* scratch) override;
  FEViewLayer* firstValidLayer() override;
  int32_t countValidLayers() override;

 private:
  void takeTexts(const char* listName, const char* dirPrefix, const char* headerWord);
  void freeTexts();
  // The entries of one list of a catalogue up to its end marker; false when
  // the catalogue is refused. A refusal that names a file entry is reported
  // here (reported set); the caller reports the others.
  [[nodiscard]] bool readCatalogueEntries(std::istream& in, int32_t depth, bool& reported);
  // The file entries of a catalogue's layer type up to their end marker;
  // false as readCatalogueEntries.
  [[nodiscard]] bool readFileEntries(std::istream& in, FEViewLayerType* type, bool& reported);
  // The absolute name of a catalogue's file entry, or false when the entry
  // names no file inside the data directory or does not fit.
  bool catalogueFilePath(const char* file, char* full) const;

  int32_t selectedIndex_ = 0;
  std::streambuf* scratch_ = nullptr;  // not owned
  char* dirPrefix_ = nullptr;          // owned (dupString), as the next two
  char* headerWord_ = nullptr;
  char* listName_ = nullptr;
  uint32_t maxVersion_ = 0;
  uint32_t minVersion_ = 0;
  FEViewLayer* current_ = nullptr;  // not owned
  SelectionCallback callback_ = nullptr;
};

}  // namespace feview
