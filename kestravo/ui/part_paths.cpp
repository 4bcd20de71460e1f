#include "kestravo/ui/part_paths.h"

#include "kestravo/geometry/geo_group.h"

namespace ui {

geometry::Geometric* findChildByNumber(geometry::GeoGroup* container, int classNumber, int objectNumber) {
  if (!container) return nullptr;
  for (int32_t i = 0; i < container->count(); ++i) {
    geometry::Geometric* m = container->at(i);
    if (m && m->number() == objectNumber && m->classDesc().number == classNumber) return m;
  }
  return nullptr;
}

geometry::GeoGroup* describeGroupLevel(geometry::GeoGroup* group, int* classNumber, int* objectNumber) {
  if (classNumber) *classNumber = group ? group->classDesc().number : 0;
  if (objectNumber) *objectNumber = group ? group->number() : 0;
  geometry::Geometric* owner = group ? group->owner() : nullptr;
  return owner ? owner->asGroup() : nullptr;
}

}  // namespace ui
