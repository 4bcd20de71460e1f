/*
 * Maps the catalogue's branch groups to the number pairs of session paths and back, and stores the
 * lists' chosen rows. findPartHook and partPathHook read the same table, partGroups, so both agree
 * on the numbers; what it does not cover goes to the general ui steps. Reading and writing rows
 * both go through catalogueLists, which keeps their list order equal.
 */
#include "kestravo/app/object_parts.h"

#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/feview/world.h"
#include "kestravo/ui/list_selections.h"
#include "kestravo/ui/part_paths.h"

#include <vector>

namespace kestravo {
namespace {

// The catalogue's lists in creation order.
std::vector<ViewSelectionList*> catalogueLists() {
  const ResultCatalogue& catalogue = appCatalogue();
  std::vector<ViewSelectionList*> lists(size_t(catalogue.listCount()));
  for (int32_t i = 0; i < catalogue.listCount(); ++i) lists[size_t(i)] = catalogue.listAt(i);
  return lists;
}

// The position gives the stored number: Cuts at index 3 is 1003. Reordering the entries would make
// saved paths name other groups.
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
  // The test for null keeps a null group from matching a branch the catalogue does not have.
  for (int i = 0; i < 4; ++i)
    if (group && group == catalogue.branchGroup(partGroups[i])) {
      if (classNumber) *classNumber = partMarkerClass;
      if (objectNumber) *objectNumber = firstPartNumber + i;
      return nullptr;
    }
  return ui::describeGroupLevel(group, classNumber, objectNumber);
}

bool readAppSessionHook(FILE* stream) {
  std::vector<ViewSelectionList*> lists = catalogueLists();
  return ui::readListSelections(stream, lists.data(), int(lists.size()));
}

bool writeAppSessionHook(FILE* stream) {
  std::vector<ViewSelectionList*> lists = catalogueLists();
  return ui::writeListSelections(stream, lists.data(), int(lists.size()));
}

int signalHookNoop() { return 0; }

}  // namespace kestravo
