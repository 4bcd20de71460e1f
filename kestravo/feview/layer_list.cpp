#include "kestravo/feview/layer_list.h"

#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kestravo/geometry/text_records.h"
#include "kestravo/core/strings.h"
#include "kestravo/feview/catalogue_check.h"
#include "kestravo/feview/viewer_errors.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/error.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"

namespace feview {

GEOMETRY_REGISTER_ABSTRACT_CLASS(FEViewLayerPart, 568);
GEOMETRY_REGISTER_CLASS(FEViewLayerType, 562);
GEOMETRY_REGISTER_CLASS(FEViewLayerList, 563);

namespace {

// The quoted texts of the catalogues and of a list's record.
constexpr int32_t quotedTextSize = 200;
// A path of at most resultPathMax characters with its terminator.
constexpr int32_t pathSize = resultPathMax + 1;
constexpr int32_t typeNameSize = 100;

// Where the file name of a pattern begins: after its last separator, else
// after the first colon (a drive), else at its start.
const char* fileNamePart(const char* pattern) {
  const char* slash = std::strrchr(pattern, '/');
  const char* backslash = std::strrchr(pattern, '\\');
  const char* separator = slash > backslash ? slash : backslash;
  if (separator) return separator + 1;
  const char* colon = std::strchr(pattern, ':');
  return colon ? colon + 1 : pattern;
}

// found(path) for each file the directory search finds for pattern, path
// being the pattern's directory part followed by the found name.
template <class Found>
void forEachFoundFile(const char* pattern, Found found) {
  const std::string directory(pattern, size_t(fileNamePart(pattern) - pattern));
  DOS_FIND_DATA record{};
  for (int more = DOSFindFirstFile(pattern, &record); more == 0; more = DOSFindNext(&record))
    if (record.name) found((directory + record.name).c_str());
  DOSFindClose(&record);
}

// A quoted text; a missing one fails the stream, so that the catalogue or
// record it stands in ends there.
bool readQuoted(std::istream& in, char* buffer, int32_t size) {
  if (geometry::readQuotedText(in, buffer, size)) return true;
  in.setstate(std::ios::failbit);
  return false;
}

// A relative name without drive or ".." component.
bool isPlainRelativeName(const char* name) {
  if (!*name || *name == '/' || *name == '\\' || std::strchr(name, ':')) return false;
  for (const char* part = name; *part;) {
    const size_t length = std::strcspn(part, "/\\");
    if (length == 2 && part[0] == '.' && part[1] == '.') return false;
    part += length;
    if (*part) ++part;
  }
  return true;
}

// The run's catalogue set check (catalogue_check.h).
struct SetCheckPart : kestravo::RunPart {
  CatalogueSetCheck check = nullptr;
};

// Whether every usable set below the members of list from index first on
// passes the run's set check (true without one), in the catalogue's order;
// the first set refused ends the check.
bool setsPassCheck(FEViewLayerList& list, int32_t first) {
  const CatalogueSetCheck check = catalogueSetCheck();
  if (!check) return true;
  std::vector<geometry::Geometric*> parts;
  for (int32_t i = first; i < list.count(); ++i) parts.push_back(list.at(i));
  for (size_t k = 0; k < parts.size(); ++k) {
    if (!parts[k] || !parts[k]->isKindOf(FEViewLayerPart::desc)) continue;
    auto* part = static_cast<FEViewLayerPart*>(parts[k]);
    for (int32_t i = 0; i < part->count(); ++i) {
      geometry::Geometric* member = part->at(i);
      if (!member || !member->isKindOf(FEViewLayer::desc)) {
        parts.push_back(member);
        continue;
      }
      auto* set = static_cast<FEViewLayer*>(member);
      if (set->isUsable() && !check(set)) return false;
    }
  }
  return true;
}

// Whether the file holds more than one section: more than one line that
// begins with the header word.
bool holdsSeveralSections(const char* path, const char* headerWord) {
  if (!headerWord || !*headerWord) return false;
  std::ifstream in(rt::map_path(path), std::ios::in | std::ios::binary);
  int32_t sections = 0;
  for (std::string line; sections < 2 && std::getline(in, line);) sections += line.rfind(headerWord, 0) == 0;
  return sections > 1;
}

// Whether the absolute path lies inside the absolute directory.
bool isInside(const char* path, const char* directory) {
  const size_t n = std::strlen(directory);
  if (std::strncmp(path, directory, n) != 0) return false;
  return (n > 0 && directory[n - 1] == '/') || path[n] == '/';
}

}  // namespace

void setCatalogueSetCheck(CatalogueSetCheck check) { kestravo::runPart<SetCheckPart>().check = check; }

// A reader without a run (a tool, a test of the list alone) has no check.
CatalogueSetCheck catalogueSetCheck() {
  return kestravo::hasViewerState() ? kestravo::runPart<SetCheckPart>().check : nullptr;
}

// ---- layer types ----

FEViewLayerType::FEViewLayerType(const FEViewLayerType& other)
    : FEViewLayerPart(other), selectedIndex_(other.selectedIndex_), pattern_(kestravo::dupString(other.pattern_)) {}

FEViewLayerType::FEViewLayerType(FEViewLayerList* list, int32_t number, const char* name, const char* pattern,
                                 std::streambuf* scratch, bool sectioned)
    : FEViewLayerPart(number, name), pattern_(kestravo::dupString(pattern)) {
  setParent(list);
  if (!pattern_) return;
  if (std::strlen(pattern_) > size_t(resultPathMax)) {
    reportRefusedResultFile(kestravo::VIEWER_ERR_OPEN, pattern_, 1);
    return;
  }
  const char* headerWord = list ? list->headerWord() : nullptr;
  forEachFoundFile(pattern_, [&](const char* found) {
    char full[pathSize];
    if (_fullpath(full, found, sizeof full))
      addLayersOfFile(full, scratch, sectioned, headerWord);
    else
      reportRefusedResultFile(kestravo::VIEWER_ERR_OPEN, found, 1);
  });
  sort(geometry::compareByNumber);
}

FEViewLayerType::~FEViewLayerType() { kestravo::freeString(pattern_); }

void FEViewLayerType::addLayersOfFile(const char* path, std::streambuf* scratch, bool sectioned,
                                      const char* headerWord) {
  if (sectioned) {
    FEViewLayer::scanSectionFile(this, path, scratch, headerWord);
    return;
  }
  auto* layer = new FEViewLayer(this, path, 0, scratch);
  if (!layer->isUsable() || !add(layer)) delete layer;
}

FEViewLayer* FEViewLayerType::layerAt(int32_t i) const {
  return i >= 0 && i < count() ? toolkit::checkedCast<FEViewLayer>(*at(i)) : nullptr;
}

void FEViewLayerType::setScratchStream(std::streambuf* scratch) {
  for (int32_t i = 0; i < count(); ++i)
    if (FEViewLayer* layer = layerAt(i)) layer->setScratch(scratch);
}

FEViewLayer* FEViewLayerType::firstValidLayer() {
  for (int32_t i = 0; i < count(); ++i)
    if (FEViewLayer* layer = layerAt(i); layer && layer->isValid()) return layer;
  return nullptr;
}

int32_t FEViewLayerType::countValidLayers() {
  int32_t n = 0;
  for (int32_t i = 0; i < count(); ++i)
    if (FEViewLayer* layer = layerAt(i); layer && layer->isValid()) ++n;
  return n;
}

// ---- layer lists ----

FEViewLayerList::FEViewLayerList(const FEViewLayerList& other)
    : FEViewLayerPart(other),
      selectedIndex_(other.selectedIndex_),
      scratch_(other.scratch_),
      maxVersion_(other.maxVersion_),
      minVersion_(other.minVersion_),
      current_(other.current_),
      callback_(other.callback_) {
  takeTexts(other.listName_, other.dirPrefix_, other.headerWord_);
}

FEViewLayerList::FEViewLayerList(int32_t number, const char* listName, const char* name, const char* dirPrefix,
                                 const char* headerWord, uint32_t maxVersion, uint32_t minVersion,
                                 std::streambuf* scratch, SelectionCallback callback)
    : FEViewLayerPart(number, name),
      scratch_(scratch),
      maxVersion_(maxVersion),
      minVersion_(minVersion),
      callback_(callback) {
  takeTexts(listName, dirPrefix, headerWord);
  if (callback_) callback_(nullptr, nullptr);
}

FEViewLayerList::FEViewLayerList(std::istream& in) : FEViewLayerPart(in) {
  char prefix[quotedTextSize], word[quotedTextSize];
  int32_t count = 0;
  if (!readQuoted(in, prefix, sizeof prefix) || !readQuoted(in, word, sizeof word)) return;
  takeTexts(nullptr, prefix, word);
  if (!(in >> maxVersion_ >> minVersion_ >> count)) return;
  for (int32_t i = 0; i < count; ++i) {
    int32_t number = 0;
    char name[typeNameSize], pattern[quotedTextSize];
    if (!(in >> number) || !readQuoted(in, name, sizeof name) || !readQuoted(in, pattern, sizeof pattern)) return;
    addLayerType(number, name, pattern, false);
  }
}

FEViewLayerList::~FEViewLayerList() {
  if (callback_) callback_(current_, nullptr);
  // The nested lists go with this tree, which the callback has just been
  // told of. Their current layer may lie in a sibling list that is freed
  // before them (selecting moves the old layer's lists along), so none of
  // them hands its layer on again.
  visitMembers(
      [](geometry::Geometric* member, void*) {
        if (member->isKindOf(FEViewLayerList::desc)) static_cast<FEViewLayerList*>(member)->current_ = nullptr;
        return true;
      },
      nullptr, true, true);
  freeTexts();
}

void FEViewLayerList::takeTexts(const char* listName, const char* dirPrefix, const char* headerWord) {
  listName_ = kestravo::dupString(listName);
  dirPrefix_ = kestravo::dupString(dirPrefix);
  headerWord_ = kestravo::dupString(headerWord);
}

void FEViewLayerList::freeTexts() {
  kestravo::freeString(listName_);
  kestravo::freeString(dirPrefix_);
  kestravo::freeString(headerWord_);
  listName_ = dirPrefix_ = headerWord_ = nullptr;
}

void FEViewLayerList::storeRecordText(std::ostream& out) const {
  FEViewPartDesc::storeRecordText(out);
  geometry::writeQuotedText(out, dirPrefix_);
  geometry::writeQuotedText(out, headerWord_);
  out << maxVersion_ << ' ' << minVersion_ << ' ' << 0 << '\n';
}

FEViewLayerList* FEViewLayerList::createNested(FEViewLayerList* outer, int32_t number, const char* listName,
                                               const char* name, const char* dirPrefix, SelectionCallback callback) {
  if (!outer) return nullptr;
  auto* list = new FEViewLayerList(number, listName, name, dirPrefix ? dirPrefix : outer->dirPrefix_,
                                   outer->headerWord_, outer->maxVersion_, outer->minVersion_, outer->scratch_,
                                   callback ? callback : outer->callback_);
  if (!outer->add(list)) {
    list->callback_ = nullptr;  // it never held a layer
    delete list;
    return nullptr;
  }
  list->setParent(outer);
  return list;
}

FEViewLayerType* FEViewLayerList::addLayerType(int32_t number, const char* name, const char* pattern,
                                               bool sectioned) {
  if (!pattern || !dirPrefix_) return nullptr;
  const std::string path = std::string(dirPrefix_) + pattern;
  auto* type = new FEViewLayerType(this, number, name, path.c_str(), scratch_, sectioned);
  if (add(type)) return type;
  delete type;
  return nullptr;
}

CatalogueCount FEViewLayerList::addLayersByPattern(const char* pattern) {
  CatalogueCount count;
  if (!pattern || !dirPrefix_) return count;
  count.searched = true;
  const std::string path = std::string(dirPrefix_) + pattern;
  if (path.size() > size_t(resultPathMax)) {
    reportRefusedResultFile(kestravo::VIEWER_ERR_OPEN, path.c_str(), 1);
    ++count.refused;
    return count;
  }
  forEachFoundFile(path.c_str(), [&](const char* found) {
    char full[pathSize];
    if (!_fullpath(full, found, sizeof full)) {
      reportRefusedResultFile(kestravo::VIEWER_ERR_OPEN, found, 1);
      ++count.refused;
      return;
    }
    if (!rt::file_exists(full)) return;  // gone since the search
    std::ifstream in(rt::map_path(full), std::ios::in | std::ios::binary);
    if (!in.is_open()) {
      reportRefusedResultFile(kestravo::VIEWER_ERR_OPEN, full, 1);
      ++count.refused;
      return;
    }
    // The catalogue's header is read over, not checked.
    ResultFileHeader header;
    bool reported = false;
    const int32_t first = this->count();
    if (header.read(in) && readCatalogueEntries(in, 0, reported) && setsPassCheck(*this, first)) {
      ++count.read;
      return;
    }
    if (!reported) reportRefusedResultFile(kestravo::VIEWER_ERR_READ, full, 1);
    ++count.refused;
  });
  return count;
}

bool FEViewLayerList::readCatalogueEntries(std::istream& in, int32_t depth, bool& reported) {
  // The numbers of the entries of this list: each names its result
  // category (or nested list) once; a repeated one is a damaged number.
  std::set<std::pair<bool, int32_t>> numbers;
  for (;;) {
    int32_t kind = 0, number = 0;
    char name[quotedTextSize];
    if (!(in >> kind)) return false;
    if (kind < 0) return true;
    if (!(in >> number) || !readQuoted(in, name, sizeof name)) return false;
    if (!numbers.insert({kind != 0, number}).second) return false;
    if (kind != 0) {
      auto* type = new FEViewLayerType(this, number, name, nullptr, scratch_, false);
      if (!add(type)) {
        delete type;
        return false;
      }
      if (!readFileEntries(in, type, reported)) return false;
      continue;
    }
    char title[quotedTextSize];
    if (!readQuoted(in, title, sizeof title)) return false;
    FEViewLayerList* nested =
        depth < catalogueDepthMax ? createNested(this, number, name, title, nullptr, nullptr) : nullptr;
    if (!nested || !nested->readCatalogueEntries(in, depth + 1, reported)) return false;
  }
}

bool FEViewLayerList::readFileEntries(std::istream& in, FEViewLayerType* type, bool& reported) {
  for (;;) {
    int32_t sections = 0;
    // One character more than a name may have, so that a longer one shows.
    char file[quotedTextSize + 1];
    if (!(in >> sections)) return false;
    if (sections < 0) return true;
    if (!readQuoted(in, file, sizeof file)) return false;
    // A name that cannot be used, or a file that is not there: the
    // catalogue names a result set that cannot be shown.
    char full[pathSize];
    if (!catalogueFilePath(file, full) || !rt::file_exists(full)) {
      reportRefusedResultFile(kestravo::VIEWER_ERR_OPEN, file, 1);
      reported = true;
      return false;
    }
    // Every file entry gives its result sets: none without a report of the
    // file's own, or a file of several sets named as one set, is a damaged
    // entry.
    const int32_t before = type->count(), refusedBefore = refusedResultFiles();
    type->addLayersOfFile(full, scratch_, sections != 0, headerWord_);
    const bool none = type->count() == before && refusedResultFiles() == refusedBefore;
    if (none || (sections == 0 && holdsSeveralSections(full, headerWord_))) {
      reportRefusedResultFile(kestravo::VIEWER_ERR_READ, file, 1);
      reported = true;
      return false;
    }
  }
}

bool FEViewLayerList::catalogueFilePath(const char* file, char* full) const {
  if (!dirPrefix_ || !isPlainRelativeName(file)) return false;
  const std::string joined = std::string(dirPrefix_) + file;
  if (joined.size() > size_t(resultPathMax) || !_fullpath(full, joined.c_str(), pathSize)) return false;
  const std::string directory = rt::dir_of(dirPrefix_);
  char root[pathSize];
  return _fullpath(root, directory.empty() ? "." : directory.c_str(), sizeof root) && isInside(full, root);
}

FEViewLayer* FEViewLayerList::select(FEViewLayer* layer) {
  FEViewLayer* old = current_;
  if (layer == old) return old;
  FEViewLayer* p = old ? old : layer;
  geometry::Geometric* owner = p ? p->parent() : nullptr;
  if (FEViewLayerType* type = owner ? toolkit::checkedCast<FEViewLayerType>(*owner) : nullptr) {
    for (int32_t i = 0; i < type->count(); ++i)
      if (type->at(i) == p) type->setSelectedIndex(i);
    for (geometry::Geometric* up = type->parent(); up; up = up->parent()) {
      FEViewLayerList* list = toolkit::checkedCast<FEViewLayerList>(*up);
      if (!list) break;
      list->current_ = layer;
    }
  }
  current_ = layer;
  if (callback_) current_ = callback_(old, layer);
  return old;
}

int32_t FEViewLayerList::composePathName(const geometry::Geometric* from, char* buffer, int32_t size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  std::vector<const char*> names;  // innermost first
  for (const geometry::Geometric* g = from; g; g = g->parent())
    if (g->isKindOf(FEViewLayerList::desc))
      if (const char* name = static_cast<const FEViewLayerList*>(g)->listName_; name && *name) names.push_back(name);
  int32_t length = 0;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (name != names.rbegin()) length = appendBounded(buffer, size, length, ": ");
    length = appendBounded(buffer, size, length, *name);
  }
  return length;
}

void FEViewLayerList::setScratchStream(std::streambuf* scratch) {
  scratch_ = scratch;
  for (int32_t i = 0; i < count(); ++i)
    if (auto* part = toolkit::checkedCast<FEViewLayerPart>(*at(i))) part->setScratchStream(scratch);
}

FEViewLayer* FEViewLayerList::firstValidLayer() {
  for (int32_t i = 0; i < count(); ++i)
    if (auto* part = toolkit::checkedCast<FEViewLayerPart>(*at(i)))
      if (FEViewLayer* layer = part->firstValidLayer()) return layer;
  return nullptr;
}

int32_t FEViewLayerList::countValidLayers() {
  int32_t n = 0;
  for (int32_t i = 0; i < count(); ++i)
    if (auto* part = toolkit::checkedCast<FEViewLayerPart>(*at(i))) n += part->countValidLayers();
  return n;
}

}  // namespace feview
