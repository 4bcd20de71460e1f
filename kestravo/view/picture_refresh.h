// Keeping the property objects bound to what the view shows: the three
// binders give each display-property object of the viewer state its
// component list and group and then refresh its legend, and the shell's
// windows that the view refreshes (legends, view panel, scroll area) are
// reached through hooks the shell installs. A hook that is not installed,
// like a property object that does not exist, is skipped.
#pragma once

#include <cstdint>

namespace ui {
class ContourProps;
class DeformationProps;
class FrameProps;
class PlaneProps;
class VertexGridProps;
struct ViewSelectionListRow;
}  // namespace ui

namespace view {

struct PictureHooks {
  // The legend window of each display kind, bound again and redrawn.
  void (*contourLegend)(ui::ContourProps* props) = nullptr;
  void (*deformationLegend)(ui::DeformationProps* props) = nullptr;
  void (*vectorLegend)(ui::VertexGridProps* props) = nullptr;
  void (*numberLegend)(ui::VertexGridProps* props) = nullptr;
  void (*frameLegend)(ui::FrameProps* props) = nullptr;
  // The floating panel of views and planes: bound again, or only redrawn.
  void (*refreshViewPanel)(ui::PlaneProps* props) = nullptr;
  void (*redrawViewPanel)() = nullptr;
  // Sizes the scrollable picture area from the picture bounds.
  void (*updateViewScrollArea)() = nullptr;
};
extern PictureHooks pictureHooks;

// Binds contours, deformation, limit lines, vectors, numbers, tables, line
// graphics and planes to their component lists, each followed by its legend
// or window refresh.
void bindPropsToResultSet();
// Binds the display objects to the shown group, then the planes to the
// object selection.
void bindPropsToShownGroup();
// As bindPropsToResultSet, each object with the shown group (tables and
// line graphics with the groups of their screens) where there is one.
void bindPropsToGroupAndLists();

// Sets the row's component code (nothing for null).
void setRowCode(ui::ViewSelectionListRow* row, int32_t code);

}  // namespace view
