/*
 * Turns object groups and result sets into paths of numbers and finds them again. Writing climbs
 * the owner links, collects the levels innermost first, turns them round and writes the count and
 * the pairs. Reading goes down from the system group or the layer list and looks for each level
 * among the direct members of the one before. When a level is missing, the reader still consumes
 * the remaining pairs, so that whatever follows the path in the stream can be read. For part paths
 * the hooks in the viewer state may replace both the climbing and the finding step.
 */
#include "kestravo/ui/part_paths.h"

#include <algorithm>
#include <cstring>

#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/part.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"

namespace ui {

namespace {

using kestravo::viewerState;

geometry::GeoGroup* systemGroup() { return viewerState().systemWorld; }

// The bytes are made by shifts, lowest first, so the form does not depend on the machine's byte
// order: 258 is written as 2, 1, 0, 0.
bool writeItem(kestravo::ItemWriteFunction write, void* data, int32_t value) {
  uint8_t b[4];
  for (int i = 0; i < 4; ++i) b[i] = uint8_t(uint32_t(value) >> (8 * i));
  return write(b, 4, 1, data) == 1;
}

// Leaves *value untouched when fewer than four bytes arrive.
bool readItem(kestravo::ItemReadFunction read, void* data, int32_t* value) {
  uint8_t b[4];
  if (read(b, 4, 1, data) != 1) return false;
  *value = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
  return true;
}

int32_t classNumberOf(const geometry::Geometric* object) { return object ? object->classDesc().number : 0; }

// Reads the remaining level pairs of a path that stopped resolving, so that
// the reader stands at the path's end; false when they cannot be read.
bool skipLevels(kestravo::ItemReadFunction read, void* data, int32_t levels) {
  int32_t v = 0;
  // Each level is two items, so 3 levels left mean six reads.
  for (int32_t i = 0; i < 2 * levels; ++i)
    if (!readItem(read, data, &v)) return false;
  return true;
}

}  // namespace

geometry::Geometric* findMemberByNumber(geometry::GeoGroup* part, int32_t number,
                                        bool (*predicate)(geometry::Geometric*, void*), void* data) {
  if (!part) return nullptr;
  for (int32_t i = 0; i < part->count(); ++i) {
    geometry::Geometric* m = part->at(i);
    // Empty member slots are passed over, and without a predicate the object number alone decides.
    if (m && m->number() == number && (!predicate || predicate(m, data))) return m;
  }
  return nullptr;
}

geometry::Geometric* findChildByNumber(geometry::GeoGroup* container, int classNumber, int objectNumber) {
  // The key holds the number first and the class second, the reverse of this function's
  // parameters.
  NumberAndClass key{objectNumber, classNumber};
  return findMemberByNumber(container, objectNumber, matchNumberAndClass, &key);
}

// The default climbing step of collectPartLevels: it describes one level and returns the next one
// out. Null ends the climb.
geometry::GeoGroup* describeGroupLevel(geometry::GeoGroup* group, int* classNumber, int* objectNumber) {
  if (classNumber) *classNumber = group ? group->classDesc().number : 0;
  if (objectNumber) *objectNumber = group ? group->number() : 0;
  geometry::Geometric* owner = group ? group->owner() : nullptr;
  return owner ? owner->asGroup() : nullptr;
}

bool matchClassNumber(geometry::Geometric* object, void* data) {
  return object && data && classNumberOf(object) == *static_cast<const int*>(data);
}

bool matchClassName(geometry::Geometric* object, void* data) {
  const char* name = object ? object->classDesc().name : nullptr;
  return name && data && std::strcmp(name, static_cast<const char*>(data)) == 0;
}

bool matchNumberAndClass(geometry::Geometric* object, void* data) {
  const auto* key = static_cast<const NumberAndClass*>(data);
  return object && key && object->number() == key->number && classNumberOf(object) == key->classNumber;
}

bool matchNumberAndClassName(geometry::Geometric* object, void* data) {
  const auto* key = static_cast<const NumberAndClassName*>(data);
  // The cast only fits the predicate's void* parameter; matchClassName reads the name and does not
  // change it.
  return object && key && object->number() == key->number && matchClassName(object, const_cast<char*>(key->className));
}

// Works in a local chain, so levels stays untouched when the result is -1.
int collectLayerLevels(feview::FEViewLayer* layer, feview::FEViewPart* levels[layerPathMax]) {
  feview::FEViewPart* chain[layerPathMax];
  int n = 0;
  geometry::Geometric* at = layer;
  while (true) {
    auto* part = at && at->isKindOf(feview::FEViewPart::desc) ? static_cast<feview::FEViewPart*>(at) : nullptr;
    if (!part) return -1;
    // A part without owner ends the climb. If n is still 0 here, the layer itself is the top and
    // there is no level to name, which gives -1.
    if (!part->owner()) {
      // The top: a list, which is not written itself.
      if (n == 0 || !part->isKindOf(feview::FEViewLayerList::desc)) return -1;
      break;
    }
    // Tested after the test for the top, so a chain of exactly 10 levels below the list passes and
    // an eleventh fails.
    if (n == layerPathMax) return -1;
    chain[n++] = part;
    at = part->owner();
  }
  // With 3 levels chain[2], the outermost, becomes levels[0].
  for (int i = 0; i < n; ++i) levels[i] = chain[n - 1 - i];
  return n;
}

int collectPartLevels(geometry::GeoGroup* group, int32_t numbers[partPathMax], int32_t classes[partPathMax]) {
  if (!group || group == systemGroup()) return 0;
  const kestravo::PartPathHook describe = viewerState().partPathHook ? viewerState().partPathHook : describeGroupLevel;
  int32_t num[partPathMax], cls[partPathMax];
  int n = 0;
  for (geometry::GeoGroup* g = group; g && g != systemGroup();) {
    // Keeps the local arrays within bounds and also ends a climb whose hook never arrives at the
    // system group or null.
    if (n == partPathMax) return -1;
    // Preset to 0 for a hook that stores nothing.
    int c = 0, o = 0;
    g = describe(g, &c, &o);
    cls[n] = c;
    num[n] = o;
    ++n;
  }
  for (int i = 0; i < n; ++i) {
    numbers[i] = num[n - 1 - i];
    classes[i] = cls[n - 1 - i];
  }
  return n;
}

bool writePartPath(kestravo::ItemWriteFunction write, void* data, geometry::GeoGroup* group) {
  if (!write || !group) return false;
  int32_t numbers[partPathMax], classes[partPathMax];
  const int n = std::max(collectPartLevels(group, numbers, classes), 0);
  if (!writeItem(write, data, n)) return false;
  for (int i = 0; i < n; ++i)
    if (!writeItem(write, data, numbers[i]) || !writeItem(write, data, classes[i])) return false;
  return true;
}

bool readPartPath(kestravo::ItemReadFunction read, void* data, PartPathResult* out) {
  PartPathResult r;
  int32_t count = 0;
  bool ok = false;
  if (!read || !readItem(read, data, &count) || count > partPathMax) {
    r.status = kestravo::PATH_READ_ERROR;
  } else {
    geometry::Geometric* at = systemGroup();
    // An installed hook must take the class number before the object number, as findChildByNumber
    // does.
    const kestravo::FindPartHook find = viewerState().findPartHook ? viewerState().findPartHook : findChildByNumber;
    r.status = kestravo::PATH_FOUND;
    for (int32_t i = 0; i < count; ++i) {
      if (!readItem(read, data, &r.lastNumber) || !readItem(read, data, &r.lastClass)) {
        r.status = kestravo::PATH_READ_ERROR;
        break;
      }
      geometry::Geometric* container = at ? at->asContainer() : nullptr;
      geometry::GeoGroup* group = container ? container->asGroup() : nullptr;
      // Set before the search, so that a miss reports the container in which the level was not
      // found.
      r.deepest = container;
      geometry::Geometric* next = group ? find(group, r.lastClass, r.lastNumber) : nullptr;
      if (!next) {
        // The failing pair is already read: at i = 1 of 4 levels, two pairs are left to skip.
        r.status = skipLevels(read, data, count - 1 - i) ? kestravo::PATH_NOT_FOUND : kestravo::PATH_READ_ERROR;
        break;
      }
      at = next;
    }
    if (r.status == kestravo::PATH_FOUND) {
      // With count 0 the loop does not run and the system group itself is the result.
      r.found = at;
      ok = true;
    }
  }
  // The result is handed out on failure too, so the caller can name the level that failed.
  if (out) *out = r;
  return ok;
}

bool writeLayerPath(kestravo::ItemWriteFunction write, void* data, feview::FEViewLayer* layer) {
  if (!write || !layer) return false;
  feview::FEViewPart* levels[layerPathMax];
  const int n = collectLayerLevels(layer, levels);
  // An unusable chain fails before anything is written, whereas writePartPath writes count 0 for
  // one.
  if (n < 0 || !writeItem(write, data, n)) return false;
  for (int i = 0; i < n; ++i)
    if (!writeItem(write, data, levels[i]->number()) || !writeItem(write, data, classNumberOf(levels[i])))
      return false;
  return true;
}

bool readLayerPath(kestravo::ItemReadFunction read, void* data, feview::FEViewLayerList* list, LayerPathResult* out) {
  LayerPathResult r;
  int32_t count = 0;
  bool ok = false;
  if (!read || !readItem(read, data, &count) || count > layerPathMax) {
    r.status = kestravo::PATH_READ_ERROR;
  } else if (count <= 0) {
    // Count 0 reads as found with a null object; writeLayerPath does not produce it, since its
    // levels number at least 1.
    r.status = kestravo::PATH_FOUND;
    ok = true;
  } else {
    feview::FEViewPart* part = list;
    r.status = kestravo::PATH_NOT_FOUND;
    int32_t i = 0;
    for (; i < count; ++i) {
      if (!readItem(read, data, &r.lastNumber) || !readItem(read, data, &r.lastClass)) {
        r.status = kestravo::PATH_READ_ERROR;
        break;
      }
      r.deepest = part;
      int classNumber = r.lastClass;
      geometry::Geometric* next =
          part ? findMemberByNumber(part, r.lastNumber, matchClassNumber, &classNumber) : nullptr;
      // The next level is searched in this object as an FEViewPart, so any other kind ends the
      // path here. The status is already PATH_NOT_FOUND and changes only if the rest cannot be
      // read.
      if (!next || !next->isKindOf(feview::FEViewPart::desc)) {
        if (!skipLevels(read, data, count - 1 - i)) r.status = kestravo::PATH_READ_ERROR;
        break;
      }
      part = static_cast<feview::FEViewPart*>(next);
    }
    // Reached with i == count only when each level resolved. The last part must also be a valid
    // layer; otherwise the status stays PATH_NOT_FOUND with that part as deepest.
    if (i == count) {
      r.deepest = part;
      auto* layer =
          part && part->isKindOf(feview::FEViewLayer::desc) ? static_cast<feview::FEViewLayer*>(part) : nullptr;
      if (layer && layer->isValid()) {
        r.status = kestravo::PATH_FOUND;
        r.found = layer;
        ok = true;
      }
    }
  }
  if (out) *out = r;
  return ok;
}


}  // namespace ui
