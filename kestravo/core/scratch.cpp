/*
 * Manages three kinds of temporary files in the run's temp directory: anonymous ones tracked in a
 * fixed set of slots, ones with a name from a fixed list, and the layer cache, a stream with its
 * own large buffer. The named operations and the cache get their path from scratchFilePath, where
 * an empty result means the name is not on the list.
 */
#include "kestravo/core/scratch.h"

#include <cstring>
#include <strings.h>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"

namespace kestravo {
namespace {

struct Slot {
  // Null marks the slot as free.
  FILE* stream = nullptr;
  std::string path;
};
Slot slots[tempFileSlots];

const char* const scratchNames[] = {"TLQT.TMP", "TAB.TMP",  "_QTV.TMP", "_QTL.TMP", "QTLB.TMP",
                                    "PRLT.TMP", "LYST.TMP", "VPST.TMP", "XLST.TMP", "XVST.TMP"};

constexpr const char* layerCacheName = "TLQT.TMP";
constexpr int layerCacheBufferSize = 20000;

struct LayerCache {
  std::fstream stream;
  char buffer[layerCacheBufferSize];
};
// Never destroyed: result-layer lists keep the stream's buffer to the end.
LayerCache& layerCache() {
  static LayerCache* cache = new LayerCache;
  return *cache;
}

}  // namespace

FILE* openTempFile(const char* mode) {
  if (!mode) return nullptr;
  for (Slot& slot : slots) {
    if (slot.stream) continue;
    const std::string path = rt::make_temp_file(rt::run_temp_dir(), "QMU_", ".TMP");
    if (path.empty()) return nullptr;
    slot.stream = rt::fopen(path.c_str(), mode);
    if (!slot.stream) {
      // Without a stream no slot records the path, so the file must go here.
      rt::remove(path.c_str());
      return nullptr;
    }
    slot.path = path;
    return slot.stream;
  }
  return nullptr;
}

bool closeTempFile(FILE* file) {
  for (Slot& slot : slots) {
    // The null test matters because free slots hold a null stream and would match.
    if (!file || slot.stream != file) continue;
    const bool ok = std::fclose(file) == 0;
    rt::remove(slot.path.c_str());
    slot = Slot{};
    return ok;
  }
  return false;
}

std::string scratchFilePath(const char* name) {
  if (!name) return {};
  for (const char* known : scratchNames)
    if (strcasecmp(name, known) == 0) return rt::join(rt::run_temp_dir(), known);
  return {};
}

FILE* openScratchFile(const char* name, const char* mode) {
  const std::string path = scratchFilePath(name);
  if (path.empty() || !mode) return nullptr;
  // Only a "w" mode starts anew; reading and appending need the existing file.
  if (std::strchr(mode, 'w')) rt::remove(path.c_str());
  return rt::fopen(path.c_str(), mode);
}

int removeScratchFile(const char* name) {
  const std::string path = scratchFilePath(name);
  return path.empty() ? -1 : rt::remove(path.c_str());
}

bool scratchFileExists(const char* name) {
  const std::string path = scratchFilePath(name);
  return !path.empty() && rt::file_exists(path.c_str());
}

std::fstream* openLayerCache() {
  const std::string path = scratchFilePath(layerCacheName);
  if (path.empty()) return nullptr;
  LayerCache& cache = layerCache();
  if (cache.stream.is_open()) closeLayerCache(&cache.stream);
  // Failure bits from an earlier use would otherwise stay set.
  cache.stream.clear();
  // The buffer has to be set before the open, since a file stream may ignore it afterwards.
  cache.stream.rdbuf()->pubsetbuf(cache.buffer, sizeof cache.buffer);
  // Made anew: what is under the name, a link too, goes first.
  rt::remove(path.c_str());
  cache.stream.open(rt::map_path(path.c_str()), std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
  // Returned even when the open failed, so the caller has to check the stream's state.
  return &cache.stream;
}

bool closeLayerCache(std::fstream* cache) {
  if (!cache) return true;
  const bool wasOpen = cache->is_open();
  cache->close();
  // Closing a stream that is not open sets its fail bit, which must not count as a failed close.
  const bool closed = !wasOpen || !cache->fail();
  removeScratchFile(layerCacheName);
  return closed;
}

}  // namespace kestravo
