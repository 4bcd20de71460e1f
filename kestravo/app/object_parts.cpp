#include "kestravo/app/object_parts.h"

#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/feview/world.h"
#include "kestravo/ui/part_paths.h"

namespace kestravo {
namespace {

constexpr BranchGroup partGroups[] = {BranchGroup::Beams, BranchGroup::SupportNodes, BranchGroup::Nodes,
                                      BranchGroup::Cuts};

}  // namespace

geometry::Geometric* findPartHook(geometry::GeoGroup* container, int classNumber, int objectNumber) {
  if (classNumber == partMarkerClass && objectNumber >= firstPartNumber && objectNumber <= lastPartNumber)
    return appCatalogue().branchGroup(partGroups[objectNumber - firstPartNumber]);
  return ui::findChildByNumber(container, classNumber, objectNumber);
}

geometry::GeoGroup* partPathHook(geometry::GeoGroup* group, int* classNumber, int* objectNumber) {
  const ResultCatalogue& catalogue = appCatalogue();
  for (int i = 0; i < 4; ++i)
    if (group && group == catalogue.branchGroup(partGroups[i])) {
      if (classNumber) *classNumber = partMarkerClass;
      if (objectNumber) *objectNumber = firstPartNumber + i;
      return nullptr;
    }
  return ui::describeGroupLevel(group, classNumber, objectNumber);
}

int signalHookNoop() { return 0; }

}  // namespace kestravo
