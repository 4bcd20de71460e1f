// The legends of the graphic view: five floating windows, one for each
// display kind (contours "KONTUREN", deformation "DEFORMATION", vectors
// "VEKTOREN", numbers "ZAHLENWERTE", limit lines "GRENZLINIEN"). Each is bound
// to its display-property object and that object's component list: the
// string list switches the shown component, the button opens the kind's
// property sheet, and the contents say what the picture means (bands and
// limits, factors and ranges).
//
// A legend exists from open to close or the next open; without object or
// component list none is made (open) or it is closed (refresh). Its place
// and shown state go through the floating-window table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class ContourProps;
class DeformationProps;
class VertexGridProps;
class FrameProps;
}  // namespace ui

namespace kestravo {

enum LegendKind : int {
  LEGEND_CONTOURS,
  LEGEND_DEFORMATION,
  LEGEND_VECTORS,
  LEGEND_NUMBERS,
  LEGEND_LIMIT_LINES,
  LEGEND_KIND_COUNT
};

// The size of a legend's contents for the rows it reserves (contours: the
// limits, the others: the component lines) under a library title bar of
// headerHeight pixels; the library's bar lies above that height.
struct LegendSize {
  int width = 0, height = 0;
};
LegendSize legendSize(LegendKind kind, uint32_t rows, int headerHeight);

// One text of a legend: its base line below the contents' top and the text.
struct LegendText {
  int dy = 0;
  std::string text;
  friend bool operator==(const LegendText&, const LegendText&) = default;
};
std::vector<LegendText> deformationLegendTexts(const ui::DeformationProps& props);
std::vector<LegendText> vectorLegendTexts(const ui::VertexGridProps& props);
std::vector<LegendText> numberLegendTexts(const ui::VertexGridProps& props);
std::vector<LegendText> frameLegendTexts(const ui::FrameProps& props);

// One band of the contour legend: the value whose colour fills it, its top
// below the contents' top (12 pixels high), and the limit written at its
// lower edge (empty for the last band).
struct ContourBand {
  float value = 0;
  int top = 0;
  std::string label;
};
std::vector<ContourBand> contourLegendBands(const ui::ContourProps& props);
// The texts below the bands: "Min: ..." and "Max: ...".
std::vector<LegendText> contourLegendTexts(const ui::ContourProps& props);

void openContourLegend(ui::ContourProps* props);
void refreshContourLegend(ui::ContourProps* props);
bool isContourLegendOpen();
void closeContourLegend();

void openDeformationLegend(ui::DeformationProps* props);
void refreshDeformationLegend(ui::DeformationProps* props);
bool isDeformationLegendOpen();
void closeDeformationLegend();

void openVectorLegend(ui::VertexGridProps* props);
void refreshVectorLegend(ui::VertexGridProps* props);
bool isVectorLegendOpen();
void closeVectorLegend();

void openNumberLegend(ui::VertexGridProps* props);
void refreshNumberLegend(ui::VertexGridProps* props);
bool isNumberLegendOpen();
void closeNumberLegend();

void openFrameLegend(ui::FrameProps* props);
void refreshFrameLegend(ui::FrameProps* props);
bool isFrameLegendOpen();
void closeFrameLegend();

// The legend's library handle (-1 while it has no window).
int legendHandle(LegendKind kind);
// Control ids of a legend's sheet.
enum : int { legendListId = 1, legendEditId = 2 };

// The edit commands: the kind's property sheet on the viewer state's
// object, and on OK the legend refreshed; nothing without an object.
void editContourPropsCommand();
void editDeformationPropsCommand();
void editVectorPropsCommand();
void editNumberPropsCommand();
void editFramePropsCommand();
// The table properties' sheet on the viewer state's object, which is
// refreshed on OK.
void editTablePropsCommand();

}  // namespace kestravo
