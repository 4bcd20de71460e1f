/*
 * Prints the information table of a plane or space node through a table format, and hooks that
 * printer into feview, handing the requests it does not take to showInfo.
 */
#include "kestravo/ui/node_info.h"

#include "kestravo/feview/vertices.h"
#include "kestravo/ui/table_format.h"

namespace ui {

bool writeNodeInfoTable(geometry::Geometric& node, int32_t mode, void* context) {
  if (mode != 1) return feview::FEViewObjectDesc::showInfo(node, mode, context);
  if (!context) return false;
  const auto* plane = dynamic_cast<const geometry::Point2D*>(&node);
  const auto* space = dynamic_cast<const geometry::Point3D*>(&node);
  TableFormat* format = TableFormat::find(plane ? "FEViewNode2DInfo" : "FEViewNode3DInfo");
  // A node that is neither Point2D nor Point3D has looked up the space format, which may well
  // exist; testing the two casts as well keeps the null space pointer from being dereferenced
  // below.
  if (!format || !(plane || space)) return feview::FEViewObjectDesc::showInfo(node, mode, context);
  FILE* file = static_cast<const geometry::InfoTableTarget*>(context)->file;
  if (!file) return false;

  char name[40] = "";
  node.displayName(name, sizeof name);
  format->formatCell(0, 0, static_cast<const char*>(name));
  format->writeHeader(file, nullptr);
  if (plane) TableFormat::printLineChecked(format, 0, file, double(plane->x), double(plane->y));
  else TableFormat::printLineChecked(format, 0, file, double(space->at.x), double(space->at.y), double(space->at.z));
  const int32_t n = node.linkedCount();
  if (n > 0) {
    // Printed as soon as anything is linked, even if the loop then skips every entry for want of a
    // parent.
    TableFormat::printLineChecked(format, 1, file);
    // The list runs in the reverse order of attachment.
    for (int32_t i = n - 1; i >= 0; --i) {
      // With three linked objects the indexes run 2, 1, 0.
      const geometry::Geometric* vertex = node.linked(i);
      if (!vertex || !vertex->parent()) continue;
      char partName[50] = "";
      vertex->parent()->displayName(partName, sizeof partName);
      TableFormat::printLineChecked(format, 2, file, vertex->number(), static_cast<const char*>(partName));
    }
  }
  format->writeEnd(file);
  return true;
}

void installNodeInfoTables() { feview::nodeInfoTable = &writeNodeInfoTable; }

}  // namespace ui
