// Contour plots of list files ("#LOADNODES" and "#SHOWCON"): the grid of
// nodes with their values becomes an ordinary graphic of the viewer, so that
// the screen and the printout draw it alike. Each cell is split into two
// triangles; each triangle is cut into the bands of equal value (ten between
// the smallest and the largest value) and every piece filled in its band's
// colour, from blue for the smallest values to red for the largest. The
// grid lines of the block are drawn over the bands, its marks (records 3,
// the cross at the governing point) in red and twice as wide.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/widgets/oli_view.h"

namespace oliview {

struct ContourPlot {
  std::vector<std::pair<double, double>> nodes;  // "#LOADNODES" in file order
  struct Cell {
    std::array<int, 4> node{};  // corners, indices into nodes
    std::array<double, 4> value{};
  };
  std::vector<Cell> cells;
  // The window as written: first x, last x, last y, first y.
  double x_first = 0, x_last = 0, y_last = 0, y_first = 0;
  double smallest = 0, largest = 0;
  std::vector<GrRecord> lines;  // records 1 (grid) and 3 (marks): x0 y0 x1 y1
};

constexpr int kContourBands = 10;

// The band colour (0xRRGGBB) of band 0 ... kContourBands - 1.
unsigned contour_band_rgb(int band);
// The graphic that draws the plot; cells whose corners name no node are
// passed over.
Graphic contour_graphic(const ContourPlot& plot);

}  // namespace oliview
