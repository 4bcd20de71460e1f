// Rasters over a rectangular window of the plane (x, y of the model; z is
// ignored):
//   - PointGrid2D: the grid points origin + (i, j) * spacing inside the
//     window, at most 100 per direction (the middle ones of a larger
//     window); each grid point inside the 2D box of an object gets one
//     object made by a callback, from the first object whose box holds it;
//   - BoxGrid2D: the cells between the grid lines that cover the window, at
//     most 99 per direction; each cell that receives values holds an
//     IntervalList with the range of every result component over the parts
//     of the model that fall into it. A fill callback adds points, triangles
//     and quadrilaterals, whose values are taken at their corners, where
//     their edges cross the grid lines and at the grid-line crossings inside
//     them (linear in between).
// Coordinates become indices by multiplying with the stored inverse spacing
// (in double, clamped to the int32 range); a zero spacing gives one point
// or two cells. A component without a value (status 8) leaves its interval
// untouched; a value query with status 2 ends an add operation with 1, any
// other status but 1 and 8 with 0, keeping what was already added.
// The grids own the created objects and interval lists until release (or
// destruction); setup releases what an earlier setup made.
#pragma once

#include <cstdint>

#include "kestravo/geometry/area.h"
#include "kestravo/geometry/garray.h"
#include "kestravo/geometry/points.h"

namespace geometry {

// The cells iFrom .. iTo x jFrom .. jTo; empty as {1, 0, 1, 0}.
struct CellRange {
  int32_t iFrom = 1, iTo = 0, jFrom = 1, jTo = 0;
  bool empty() const { return iFrom > iTo || jFrom > jTo; }
};

class PointGrid2D {
 public:
  using CreateFunction = toolkit::Thing* (*)(Geometric* object, const Vector2D* gridPoint, void* userData);
  using BoxFunction = Box2D (*)(Geometric* object);
  static constexpr int32_t maxPoints = 100;

  Box2D window;
  Vector2D origin, spacing, inverseSpacing;
  int32_t firstX = 0, countX = 0, firstY = 0, countY = 0;
  GArray<toolkit::Thing*> points{"GArray(PointGrid2DPointPtr)"};
  CreateFunction createFn = nullptr;
  void* userData = nullptr;
  BoxFunction boxFn = nullptr;

  PointGrid2D() = default;
  PointGrid2D(const PointGrid2D&) = delete;
  PointGrid2D& operator=(const PointGrid2D&) = delete;
  ~PointGrid2D() { release(); }

  void setup(const Box2D& area, const Vector2D& gridOrigin, const Vector2D& gridSpacing, CreateFunction create,
             void* data, BoxFunction box);
  // Deletes every created object and frees the array.
  void release();
  // Null outside the grid or where nothing was created.
  toolkit::Thing* at(int32_t i, int32_t j) const;
  // (0, 0) outside the grid.
  Vector2D gridPoint(int32_t i, int32_t j) const;
  // Creates the missing objects at the grid points inside the object's box;
  // false without a create function or for an empty window.
  bool addObject(Geometric* object);

 private:
  bool inside(int32_t i, int32_t j) const;
};

class BoxGrid2D {
 public:
  using FillFunction = bool (*)(Geometric* member, BoxGrid2D* grid, const CellRange* range, void* userData);
  using BoxFunction = Box2D (*)(Geometric* member);
  using PointPosition = Vector2D (*)(const Point& point);
  using AreaPosition = Vector2D (*)(const Area& area, const Vector2D* uv);
  static constexpr int32_t maxCells = 99;
  // Left border of a cell with a left neighbour, lower border with a lower
  // neighbour.
  static constexpr int32_t leftBorder = 2, lowerBorder = 16;

  Box2D window, gridWindow;
  Vector2D origin, cellSize, inverseCellSize;
  int32_t firstX = 0, countX = 0, firstY = 0, countY = 0;
  GArray<IntervalList*> cells{"GArray(BoxGrid2DBoxPtr)"};
  FillFunction fillFn = nullptr;
  void* userData = nullptr;
  BoxFunction boxFn = nullptr;
  int32_t* componentIds = nullptr;
  int32_t componentCount = 0;

  BoxGrid2D() = default;
  BoxGrid2D(const BoxGrid2D&) = delete;
  BoxGrid2D& operator=(const BoxGrid2D&) = delete;
  ~BoxGrid2D() { release(); }

  void setup(const Box2D& area, const Vector2D& gridOrigin, const Vector2D& size, const ComponentIdList* components,
             FillFunction fill, void* data, BoxFunction box);
  // Deletes every cell's list, the component copy and the array.
  void release();

  // Grid line i (firstX <= i <= firstX + countX), else 0.
  float cellX(int32_t i) const;
  float cellY(int32_t j) const;
  Vector2D gridPoint(int32_t i, int32_t j) const;
  // Null outside the cells or before the cell received a value.
  IntervalList* cell(int32_t i, int32_t j) const;
  // false outside the cells; else the cell created or widened to
  // [mins[k], maxs[k]] per component.
  bool addValueRange(int32_t i, int32_t j, const float* mins, const float* maxs);
  bool addValues(int32_t i, int32_t j, const float* values);
  bool hullCell(int32_t i, int32_t j, const IntervalList& ranges);
  bool hullCellInterval(int32_t i, int32_t j, int32_t k, const Interval& range);

  // The cells a box touches, borders included: a box edge on a grid line
  // inside the grid also reaches the cell on the line's far side.
  CellRange cellRange(const Box2D& box) const;
  CellRange cellRangeOfMember(Geometric* member) const;
  // The fill step for one member: fillFn with the member's cell range when
  // that is not empty. Always true.
  bool visitMember(Geometric* member);
  // visitMember for a group walk, data the grid.
  static bool visitMemberOf(Geometric* member, void* grid);
  // The cell holding p, with the border flags; true when p lies in the grid
  // window (borders included). Each output may be null.
  bool cellOfPoint(const Vector2D& p, int32_t* i, int32_t* j, int32_t* borderFlags) const;

  // The point's values added to its cell and to the neighbours whose border
  // it lies on (a corner reaches three cells). 0, or 1 after status 2.
  int32_t addPointValues(const Point& point, int32_t variant, PointPosition position);
  // The same for the area's point at the parameters uv.
  int32_t addAreaPointValues(const Area& area, int32_t variant, const Vector2D& uv, AreaPosition position);
  // A triangular piece of an area with the area parameters uv0, uv1, uv2 at
  // its corners, for the cells of range: its corners, then its crossings
  // with the grid lines. 1 when a corner or a crossing ended with 1.
  int32_t addTriangleValues(const Area& area, const CellRange& range, int32_t variant, const Vector2D& uv0,
                            const Vector2D& uv1, const Vector2D& uv2, AreaPosition position);
  // The triangles (uv0, uv1, uv2) and (uv0, uv2, uv3), both always; the
  // results OR-ed.
  int32_t addQuadValues(const Area& area, const CellRange& range, int32_t variant, const Vector2D& uv0,
                        const Vector2D& uv1, const Vector2D& uv2, const Vector2D& uv3, AreaPosition position);

  // A piece [from, to] of the horizontal grid line h (addRowCrossing) or
  // vertical grid line h (addColumnCrossing) with the values va at its
  // start and vb at its end, added to the cells on both sides of the line:
  // va and vb to the end cells, the linear value at every grid line between
  // to the cells on either side of it. has (may be null: all) tells which
  // components have a value at each end. false for a line outside the grid.
  bool addRowCrossing(int32_t h, const Interval& piece, const float* va, const float* vb, const uint8_t* hasA,
                      const uint8_t* hasB);
  bool addColumnCrossing(int32_t h, const Interval& piece, const float* va, const float* vb, const uint8_t* hasA,
                         const uint8_t* hasB);

 private:
  bool inside(int32_t i, int32_t j) const;
  IntervalList* cellOrNew(int32_t i, int32_t j);
  // [mins[k], maxs[k]] into every component k that has a value.
  bool addMasked(int32_t i, int32_t j, const float* mins, const float* maxs, const uint8_t* has);
  int32_t addAt(const Vector2D& p, const float* values, const uint8_t* has);
  bool addCrossing(int axis, int32_t h, const Interval& piece, const float* va, const float* vb,
                   const uint8_t* hasA, const uint8_t* hasB);
  int32_t addLineCrossings(int axis, const Area& area, const CellRange& range, int32_t variant, const Vector2D* uv,
                           const Vector2D* corners);
};

}  // namespace geometry
