/*
 * Lays two kinds of regular grid over a plane window: one holds an object per grid point, made by
 * a callback, the other holds per cell the hull of the values found there, one interval per
 * component. setup has to come first; it releases earlier contents and derives the index ranges
 * and inverse spacings with which the adding methods turn coordinates into indexes. Cell values
 * come from points, or from triangles and quads as corner values and values along grid lines. The
 * point and area methods share one static scratch buffer, so two threads must not run them at
 * once.
 */
#include "kestravo/geometry/grids.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "kestravo/geometry/plane_functions.h"

namespace geometry {

namespace {

// A double holds both int32 limits exactly, so a value clamped to them converts without overflow.
constexpr double lowestIndex = std::numeric_limits<int32_t>::min();
constexpr double highestIndex = std::numeric_limits<int32_t>::max();

// A whole number as an index, clamped to the int32 range (NaN gives 0).
int32_t toIndex(double v) {
  // NaN would pass through clamp unchanged, and its conversion to an integer is undefined.
  if (std::isnan(v)) return 0;
  return int32_t(std::clamp(v, lowestIndex, highestIndex));
}

// The offset is measured from the grid origin. An axis without spacing keeps the inverse 0, so its
// finite offsets give index 0.
int32_t floorIndex(double offset, float inverse) { return toIndex(std::floor(offset * inverse)); }
int32_t ceilIndex(double offset, float inverse) { return toIndex(std::ceil(offset * inverse)); }

// The reference form lets the setup loops store the inverse of either axis through the same code.
float& along(Vector2D& v, int axis) { return axis == 0 ? v.x : v.y; }
float along(const Vector2D& v, int axis) { return axis == 0 ? v.x : v.y; }

// A zero or NaN spacing has no inverse.
bool noSpacing(float s) { return s == 0 || std::isnan(s); }

// The first index and the count of an axis, limited to at most limit
// entries: a longer axis moves its first index by half the excess over 100
// (for both grids), keeping the middle; first + count stays in the int32
// range.
void limitAxis(double first, double count, double limit, int32_t& outFirst, int32_t& outCount) {
  if (count > limit) {
    // With a limit of 100, an axis of 300 entries from index 0 starts at 100 and keeps the entries
    // 100 to 199.
    first += std::floor((count - 100) / 2);
    count = limit;
  }
  outCount = int32_t(count);
  outFirst = toIndex(std::min(first, highestIndex - count));
}

// The x and y extent of a box, normalised; empty for an empty box.
Box2D planeBox(const Box3D& b) {
  if (b.empty) return Box2D{};
  return Box2D(b.x0, b.y0, b.x1, b.y1).normalize();
}

// The process-wide scratch buffer of the value operations: it only grows.
struct Scratch {
  std::vector<float> values;
  std::vector<uint8_t> has;
};

Scratch& scratch(int32_t n) {
  static Scratch buffer;
  // A larger request may move the buffers, so pointers taken from an earlier call must not be used
  // after a new one. Old contents are not cleared; gatherValues fills what its caller reads.
  const size_t want = std::max<size_t>(size_t(std::max(n, 0)), 50);
  if (buffer.values.size() < want) {
    buffer.values.resize(want);
    buffer.has.resize(want);
  }
  return buffer;
}

// Negative, so that it cannot be mistaken for the end codes 0 and 1.
constexpr int32_t keepGoing = -1;

// One value per component through query(component, status). A status of 1
// marks the component as having a value, 8 as having none; any other status
// ends: 1 for status 2, else 0. keepGoing when all were asked.
template <class Query>
int32_t gatherValues(int32_t n, const int32_t* ids, float* values, uint8_t* has, bool& any, Query query) {
  for (int32_t k = 0; k < n; ++k) {
    int32_t status = geoNoValue;  // a query that sets no status gave no value
    values[k] = query(ids[k], &status);
    if (status == geoOk) {
      has[k] = 1;
      // The flag is set but not cleared here, so a caller can gather two sets in a row and learn
      // whether either has a value.
      any = true;
    } else if (status == geoNoValue) {
      has[k] = 0;
    } else {
      // The entries from here on still hold older data, so a caller has to drop the whole set
      // unless it gets keepGoing.
      return status == geoError ? 1 : 0;
    }
  }
  return keepGoing;
}

Vector2D planePoint(const Vector3D& p) { return {p.x, p.y}; }

}  // namespace

// ---- PointGrid2D ----

void PointGrid2D::setup(const Box2D& area, const Vector2D& gridOrigin, const Vector2D& gridSpacing,
                        CreateFunction create, void* data, BoxFunction box) {
  // The old objects are deleted while the array still describes them; init below starts a new one.
  release();
  window = area;
  window.normalize();
  origin = gridOrigin;
  spacing = gridSpacing;
  inverseSpacing = Vector2D();
  createFn = create;
  userData = data;
  boxFn = box;
  int32_t* firsts[2] = {&firstX, &firstY};
  int32_t* counts[2] = {&countX, &countY};
  const float lows[2] = {window.x0, window.y0}, highs[2] = {window.x1, window.y1};
  for (int axis = 0; axis < 2; ++axis) {
    const float s = along(spacing, axis);
    // An axis without spacing has a single entry, index 0 at the origin, and its inverse stays 0.
    if (noSpacing(s)) {
      *firsts[axis] = 0;
      *counts[axis] = window.empty ? 0 : 1;
      continue;
    }
    const float inverse = along(inverseSpacing, axis) = 1 / s;
    if (window.empty) {
      *firsts[axis] = *counts[axis] = 0;
      continue;
    }
    const double o = along(origin, axis);
    // Only grid points within the window count. With origin 0, spacing 0.5 and a window from 1.2
    // to 2.6, first is 3 and last is 5, which gives the three points 1.5, 2 and 2.5. A window from
    // 1.1 to 1.4 lies between two points: first 3 and last 2 give count 0.
    const double first = std::ceil((lows[axis] - o) * inverse), last = std::floor((highs[axis] - o) * inverse);
    const double count = last - first + 1;
    limitAxis(first, count >= 0 ? count : 0, maxPoints, *firsts[axis], *counts[axis]);
  }
  // The entries are stored row by row, with i running fastest; the lookups in at and addObject
  // rely on this.
  points.init(countX * countY, nullptr);
}

// The grid owns its objects. With both counts 0, inside refuses every index until the next setup.
void PointGrid2D::release() {
  for (int32_t k = 0; k < points.count(); ++k) delete points.items()[k];
  points.clear();
  countX = countY = 0;
}

bool PointGrid2D::inside(int32_t i, int32_t j) const {
  return i >= firstX && i - firstX < countX && j >= firstY && j - firstY < countY;
}

// Null means either an index outside the grid or a point for which no object has been made. The
// grid keeps ownership of the result.
toolkit::Thing* PointGrid2D::at(int32_t i, int32_t j) const {
  if (!inside(i, j)) return nullptr;
  toolkit::Thing* const* entry = points.at((i - firstX) + countX * (j - firstY));
  return entry ? *entry : nullptr;
}

Vector2D PointGrid2D::gridPoint(int32_t i, int32_t j) const {
  if (!inside(i, j)) return {};
  return {float(origin.x + double(i) * spacing.x), float(origin.y + double(j) * spacing.y)};
}

// False means that the grid cannot take objects at all, for lack of a callback or a window. An
// object that misses the grid is no failure and gives true.
bool PointGrid2D::addObject(Geometric* object) {
  if (!createFn || window.empty) return false;
  const Box2D box = boxFn ? boxFn(object) : planeBox(object->boundingBox());
  if (box.empty) return true;
  // The points within the box are cut to those of the grid. With origin 0, spacing 0.5 and grid
  // indexes 3 to 5, a box from 1.8 to 9 gives 4 to 5.
  const int32_t iFrom = std::max(ceilIndex(double(box.x0) - origin.x, inverseSpacing.x), firstX);
  const int32_t iTo = std::min(int64_t(floorIndex(double(box.x1) - origin.x, inverseSpacing.x)),
                               int64_t(firstX) + countX - 1);
  const int32_t jFrom = std::max(ceilIndex(double(box.y0) - origin.y, inverseSpacing.y), firstY);
  const int32_t jTo = std::min(int64_t(floorIndex(double(box.y1) - origin.y, inverseSpacing.y)),
                               int64_t(firstY) + countY - 1);
  if (iTo < iFrom || jTo < jFrom) return true;
  for (int32_t j = jFrom; j <= jTo; ++j) {
    const float y = float(origin.y + double(j) * spacing.y);
    float x = float(origin.x + double(iFrom) * spacing.x);
    for (int32_t i = iFrom; i <= iTo; ++i, x += spacing.x) {
      toolkit::Thing** entry = points.at((i - firstX) + countX * (j - firstY));
      // The first object made for a point stays, and later ones do not replace it. If the callback
      // returned null, the next object that covers the point gets a try.
      if (entry && !*entry) {
        // The callback gets the address of this local, which is valid only during the call.
        const Vector2D at(x, y);
        *entry = createFn(object, &at, userData);
      }
    }
  }
  return true;
}

// ---- BoxGrid2D ----

void BoxGrid2D::setup(const Box2D& area, const Vector2D& gridOrigin, const Vector2D& size,
                      const ComponentIdList* components, FillFunction fill, void* data, BoxFunction box) {
  release();
  window = area;
  window.normalize();
  gridWindow = window;
  origin = gridOrigin;
  cellSize = size;
  inverseCellSize = Vector2D();
  fillFn = fill;
  userData = data;
  boxFn = box;
  // The codes are copied, so the caller's list may go away after setup. Without a usable list the
  // component count stays 0 and the cells hold no intervals.
  if (components && components->codes && components->count > 0) {
    componentCount = components->count;
    componentIds = new int32_t[size_t(componentCount)];
    std::copy(components->codes, components->codes + componentCount, componentIds);
  }
  int32_t* firsts[2] = {&firstX, &firstY};
  int32_t* counts[2] = {&countX, &countY};
  const float lows[2] = {window.x0, window.y0}, highs[2] = {window.x1, window.y1};
  for (int axis = 0; axis < 2; ++axis) {
    const float s = along(cellSize, axis);
    // An axis without size gets the two cells -1 and 0. With size 0 their borders all fall on the
    // origin, and a value there enters cell 0 and, by the border rule of addAt, cell -1 as well.
    if (noSpacing(s)) {
      *firsts[axis] = -1;
      *counts[axis] = window.empty ? 0 : 2;
      continue;
    }
    const float inverse = along(inverseCellSize, axis) = 1 / s;
    if (window.empty) {
      *firsts[axis] = *counts[axis] = 0;
      continue;
    }
    const double o = along(origin, axis);
    // The cells have to cover the window, so the low end rounds down and the high end up. With
    // origin 0, size 0.5 and a window from 1.2 to 2.6, first is 2 and count is 4: cells 2 to 5
    // span 1 to 3.
    const double first = std::floor((lows[axis] - o) * inverse);
    const double count = std::ceil((highs[axis] - o) * inverse) - first;
    // A window that is only a line on a cell border gives count 0 and is raised to one cell.
    limitAxis(first, count >= 1 ? count : 1, maxCells, *firsts[axis], *counts[axis]);
  }
  cells.init(countX * countY, nullptr);
  // The window of the cells is computed after the limits, so it reaches beyond the given area
  // where borders were rounded outwards, and covers less of it where an axis was cut.
  gridWindow = Box2D(float(origin.x + double(cellSize.x) * firstX), float(origin.y + double(cellSize.y) * firstY),
                     float(origin.x + double(cellSize.x) * (int64_t(firstX) + countX)),
                     float(origin.y + double(cellSize.y) * (int64_t(firstY) + countY)));
  gridWindow.normalize();
}

void BoxGrid2D::release() {
  for (int32_t k = 0; k < cells.count(); ++k) delete cells.items()[k];
  cells.clear();
  delete[] componentIds;
  componentIds = nullptr;
  componentCount = 0;
  countX = countY = 0;
}

float BoxGrid2D::cellX(int32_t i) const {
  // Borders are numbered, not cells, so the index first + count is allowed: the cells 2 to 5 have
  // the borders 2 to 6. Other indexes give 0.
  if (i < firstX || i - int64_t(firstX) > countX) return 0;
  return float(origin.x + double(i) * cellSize.x);
}

float BoxGrid2D::cellY(int32_t j) const {
  if (j < firstY || j - int64_t(firstY) > countY) return 0;
  return float(origin.y + double(j) * cellSize.y);
}

Vector2D BoxGrid2D::gridPoint(int32_t i, int32_t j) const {
  if (i < firstX || i - int64_t(firstX) > countX || j < firstY || j - int64_t(firstY) > countY) return {};
  return {cellX(i), cellY(j)};
}

bool BoxGrid2D::inside(int32_t i, int32_t j) const {
  return i >= firstX && i - int64_t(firstX) < countX && j >= firstY && j - int64_t(firstY) < countY;
}

// Null means an index outside the grid or a cell to which nothing has been added yet.
IntervalList* BoxGrid2D::cell(int32_t i, int32_t j) const {
  if (!inside(i, j)) return nullptr;
  IntervalList* const* entry = cells.at((i - firstX) + countX * (j - firstY));
  return entry ? *entry : nullptr;
}

// The indexes must have passed inside first: an i beyond its row could otherwise land on a cell of
// another row. The list is made on first use, which keeps untouched cells null.
IntervalList* BoxGrid2D::cellOrNew(int32_t i, int32_t j) {
  IntervalList** entry = cells.at((i - firstX) + countX * (j - firstY));
  if (!entry) return nullptr;
  if (!*entry) *entry = new IntervalList(componentCount, 0);
  return *entry;
}

bool BoxGrid2D::addMasked(int32_t i, int32_t j, const float* mins, const float* maxs, const uint8_t* has) {
  if (!inside(i, j)) return false;
  IntervalList* list = cellOrNew(i, j);
  if (!list) return false;
  for (int32_t k = 0; k < componentCount; ++k) {
    // A component without a value leaves its interval as it is. A null mask takes all components,
    // and null maxs makes each value its own upper bound.
    if (has && !has[k]) continue;
    const float lo = mins[k], hi = maxs ? maxs[k] : lo;
    // The bounds may come in either order; 5 and 2 widen the interval by 2 to 5.
    list->hullAt(k, Interval(std::min(lo, hi), std::max(lo, hi)));
  }
  return true;
}

bool BoxGrid2D::addValueRange(int32_t i, int32_t j, const float* mins, const float* maxs) {
  return addMasked(i, j, mins, maxs, nullptr);
}

bool BoxGrid2D::addValues(int32_t i, int32_t j, const float* values) {
  return addMasked(i, j, values, values, nullptr);
}

bool BoxGrid2D::hullCell(int32_t i, int32_t j, const IntervalList& ranges) {
  IntervalList* list = inside(i, j) ? cellOrNew(i, j) : nullptr;
  if (!list) return false;
  list->hullWith(ranges);
  return true;
}

// k is the position in the component list given to setup, not a component code.
bool BoxGrid2D::hullCellInterval(int32_t i, int32_t j, int32_t k, const Interval& range) {
  IntervalList* list = inside(i, j) ? cellOrNew(i, j) : nullptr;
  if (!list) return false;
  list->hullAt(k, range);
  return true;
}

CellRange BoxGrid2D::cellRange(const Box2D& box) const {
  const Box2D c = Box2D::intersection(gridWindow, box);
  if (c.empty) return CellRange{};
  CellRange r;
  const float lows[2] = {c.x0, c.y0}, highs[2] = {c.x1, c.y1};
  const int32_t firsts[2] = {firstX, firstY}, counts[2] = {countX, countY};
  int32_t* froms[2] = {&r.iFrom, &r.jFrom};
  int32_t* tos[2] = {&r.iTo, &r.jTo};
  for (int axis = 0; axis < 2; ++axis) {
    const double o = along(origin, axis), s = along(cellSize, axis);
    const float inverse = along(inverseCellSize, axis);
    int32_t from = floorIndex(lows[axis] - o, inverse);
    // A box that starts on a border also touches the cell before it. With origin 0, size 0.5 and
    // cells 2 to 5, a box from 1.5 to 2 starts at index 3 and is widened to 2.
    if (lows[axis] <= float(o + from * s) && from > firsts[axis]) --from;
    int32_t to = ceilIndex(highs[axis] - o, inverse);
    // The rounded-up index is the cell after the end, so it is taken back unless the box ends on
    // the border or the index has left the grid. With the same grid, 2.3 gives 5 and then 4, while
    // 2 stays 4 because the box touches that cell.
    if (highs[axis] < float(o + to * s) || to - int64_t(firsts[axis]) >= counts[axis]) --to;
    *froms[axis] = from;
    *tos[axis] = to;
  }
  return r;
}

CellRange BoxGrid2D::cellRangeOfMember(Geometric* member) const {
  return cellRange(boxFn ? boxFn(member) : planeBox(member->boundingBox()));
}

bool BoxGrid2D::visitMember(Geometric* member) {
  if (!fillFn) return true;
  const CellRange range = cellRangeOfMember(member);
  // The range is a local, so the fill function may use its address only during the call. A member
  // outside the grid is passed over, and the answer is still true.
  if (!range.empty()) fillFn(member, this, &range, userData);
  return true;
}

// The form for callbacks that carry a void pointer; grid has to point to a BoxGrid2D.
bool BoxGrid2D::visitMemberOf(Geometric* member, void* grid) { return static_cast<BoxGrid2D*>(grid)->visitMember(member); }

bool BoxGrid2D::cellOfPoint(const Vector2D& p, int32_t* i, int32_t* j, int32_t* borderFlags) const {
  const int32_t ci = floorIndex(double(p.x) - origin.x, inverseCellSize.x);
  const int32_t cj = floorIndex(double(p.y) - origin.y, inverseCellSize.y);
  int32_t flags = 0;
  // The test against firstX keeps the flag from naming a cell before the grid. The indexes are
  // stored even when the answer is false and may then lie outside the grid.
  if (p.x <= float(origin.x + double(ci) * cellSize.x) && ci > firstX) flags |= leftBorder;
  if (p.y <= float(origin.y + double(cj) * cellSize.y) && cj > firstY) flags |= lowerBorder;
  if (i) *i = ci;
  if (j) *j = cj;
  if (borderFlags) *borderFlags = flags;
  return gridWindow.contains(p);
}

int32_t BoxGrid2D::addAt(const Vector2D& p, const float* values, const uint8_t* has) {
  int32_t i = 0, j = 0, flags = 0;
  if (!cellOfPoint(p, &i, &j, &flags)) return 0;
  addMasked(i, j, values, values, has);
  // A value on a border belongs to both neighbours. With origin 0, size 0.5 and cells from 2 on, x
  // = 1.5 has index 3, and the value also enters cell 2.
  if (flags & leftBorder) addMasked(i - 1, j, values, values, has);
  if (flags & lowerBorder) addMasked(i, j - 1, values, values, has);
  return 0;
}

int32_t BoxGrid2D::addPointValues(const Point& point, int32_t variant, PointPosition position) {
  const Vector2D p = position ? position(point) : planePoint(point.position());
  // A point outside the grid is dropped before its values are asked for.
  if (!cellOfPoint(p, nullptr, nullptr, nullptr)) return 0;
  Scratch& s = scratch(componentCount);
  bool any = false;
  const int32_t end = gatherValues(componentCount, componentIds, s.values.data(), s.has.data(), any,
                                   [&](int32_t c, int32_t* st) { return point.valueAt(st, c, variant); });
  // One status other than ok or no value drops the whole point, including components that already
  // had a value. The result is 1 for geoError and 0 otherwise.
  if (end != keepGoing) return end;
  return any ? addAt(p, s.values.data(), s.has.data()) : 0;
}

// Works as addPointValues does, but for the place uv on an area; the optional position function
// replaces the area's own point in the plane.
int32_t BoxGrid2D::addAreaPointValues(const Area& area, int32_t variant, const Vector2D& uv, AreaPosition position) {
  const float at[2] = {uv.x, uv.y};
  const Vector2D p = position ? position(area, &uv) : planePoint(area.pointAt(at));
  if (!cellOfPoint(p, nullptr, nullptr, nullptr)) return 0;
  Scratch& s = scratch(componentCount);
  bool any = false;
  const int32_t end = gatherValues(componentCount, componentIds, s.values.data(), s.has.data(), any,
                                   [&](int32_t c, int32_t* st) { return area.valueAt(at, st, c, variant); });
  if (end != keepGoing) return end;
  return any ? addAt(p, s.values.data(), s.has.data()) : 0;
}

int32_t BoxGrid2D::addTriangleValues(const Area& area, const CellRange& range, int32_t variant, const Vector2D& uv0,
                                     const Vector2D& uv1, const Vector2D& uv2, AreaPosition position) {
  const Vector2D uv[3] = {uv0, uv1, uv2};
  // The corner values enter the grid even when the range is empty; the range limits only the line
  // crossings below. An error at one corner ends the call with 1, but corners added before it
  // stay.
  for (const Vector2D& corner : uv)
    if (addAreaPointValues(area, variant, corner, position) != 0) return 1;
  if (range.empty()) return 0;
  Vector2D corners[3];
  for (int k = 0; k < 3; ++k) {
    const float at[2] = {uv[k].x, uv[k].y};
    corners[k] = position ? position(area, &uv[k]) : planePoint(area.pointAt(at));
  }
  for (int axis = 0; axis < 2; ++axis) {
    const int32_t end = addLineCrossings(axis, area, range, variant, uv, corners);
    if (end != keepGoing) return end;
  }
  return 0;
}

int32_t BoxGrid2D::addLineCrossings(int axis, const Area& area, const CellRange& range, int32_t variant,
                                    const Vector2D* uv, const Vector2D* corners) {
  // Rows cross the triangle as it is; columns with x and y exchanged.
  Vector2D p[3];
  for (int k = 0; k < 3; ++k) p[k] = axis == 0 ? corners[k] : Vector2D(corners[k].y, corners[k].x);
  const int64_t from = axis == 0 ? range.jFrom : range.iFrom, to = axis == 0 ? range.jTo : range.iTo;
  const int32_t n = componentCount;
  // The cells from to to have one border more than their number, hence to + 1. The 64-bit counter
  // keeps this sum from overflowing.
  for (int64_t h = from; h <= to + 1; ++h) {
    const float line = axis == 0 ? cellY(int32_t(h)) : cellX(int32_t(h));
    Interval piece;
    float lower[2], upper[2];
    if (!crossTriangleRow2D(p[0], p[1], p[2], line, &piece, lower, upper)) continue;
    const float ends[2][2] = {{lower[0], lower[1]}, {upper[0], upper[1]}};
    Scratch& s = scratch(2 * n);
    bool any = false;
    for (int e = 0; e < 2; ++e) {
      // The two numbers of an end are the weights of the second and third corner, and the first
      // gets the rest: 0.5 and 0.25 leave 0.25. The same weights give the end's place in uv.
      const float w0 = 1 - ends[e][0] - ends[e][1];
      const float at[2] = {w0 * uv[0].x + ends[e][0] * uv[1].x + ends[e][1] * uv[2].x,
                           w0 * uv[0].y + ends[e][0] * uv[1].y + ends[e][1] * uv[2].y};
      // The first n entries of the buffer belong to the lower end and the next n to the upper one,
      // which is why scratch was asked for 2 * n.
      const int32_t end = gatherValues(n, componentIds, s.values.data() + e * n, s.has.data() + e * n, any,
                                       [&](int32_t c, int32_t* st) { return area.valueAt(at, st, c, variant); });
      if (end != keepGoing) return end;
    }
    if (any) addCrossing(axis, int32_t(h), piece, s.values.data(), s.values.data() + n, s.has.data(), s.has.data() + n);
  }
  return keepGoing;
}

int32_t BoxGrid2D::addQuadValues(const Area& area, const CellRange& range, int32_t variant, const Vector2D& uv0,
                                 const Vector2D& uv1, const Vector2D& uv2, const Vector2D& uv3, AreaPosition position) {
  // The quad is split along the diagonal from uv0 to uv2. These two corners are added twice, which
  // does not change a hull. The second triangle is added even if the first fails, and the result
  // is 1 if either did.
  const int32_t first = addTriangleValues(area, range, variant, uv0, uv1, uv2, position);
  return first | addTriangleValues(area, range, variant, uv0, uv2, uv3, position);
}

// The piece runs along x on the horizontal border h; va and vb are the values at its min and max.
// A null mask means that all components have a value.
bool BoxGrid2D::addRowCrossing(int32_t h, const Interval& piece, const float* va, const float* vb,
                               const uint8_t* hasA, const uint8_t* hasB) {
  return addCrossing(0, h, piece, va, vb, hasA, hasB);
}

// Here h is a vertical border and the piece runs along y.
bool BoxGrid2D::addColumnCrossing(int32_t h, const Interval& piece, const float* va, const float* vb,
                                  const uint8_t* hasA, const uint8_t* hasB) {
  return addCrossing(1, h, piece, va, vb, hasA, hasB);
}

bool BoxGrid2D::addCrossing(int axis, int32_t h, const Interval& piece, const float* va, const float* vb,
                            const uint8_t* hasA, const uint8_t* hasB) {
  // axis 0: a horizontal line, cells along x; axis 1: a vertical line.
  const int32_t acrossFirst = axis == 0 ? firstY : firstX, acrossCount = axis == 0 ? countY : countX;
  const int32_t first = axis == 0 ? firstX : firstY, count = axis == 0 ? countX : countY;
  if (h < acrossFirst || h - int64_t(acrossFirst) > acrossCount) return false;
  int32_t sides[2], sideCount = 0;
  // A border has a cell on each side, except at the edges of the grid. For cells 2 to 5, border 4
  // serves cells 3 and 4, border 2 only cell 2 and border 6 only cell 5.
  if (h > acrossFirst) sides[sideCount++] = h - 1;
  if (h - int64_t(acrossFirst) < acrossCount) sides[sideCount++] = h;

  const double o = along(origin, axis), size = along(cellSize, axis);
  const float inverse = along(inverseCellSize, axis);
  const auto line = [&](int64_t m) { return float(o + double(m) * size); };
  const float xa = piece.min, xb = piece.max;
  int64_t a = floorIndex(xa - o, inverse);
  if (xa <= line(a) && a > first) --a;
  // A piece beyond the grid adds nothing and still counts as handled; false is kept for a border
  // that the grid does not have.
  if (a - first >= count) return true;
  int64_t b = ceilIndex(xb - o, inverse);
  if (!(line(b) <= xb && b - first < count)) --b;
  if (b < first) return true;
  b = std::min(b, int64_t(first) + count - 1);
  a = std::max(a, int64_t(first));
  if (b < a) return true;

  const auto add = [&](int64_t m, const float* values, const uint8_t* has) {
    for (int s = 0; s < sideCount; ++s) {
      if (axis == 0) addMasked(int32_t(m), sides[s], values, values, has);
      else addMasked(sides[s], int32_t(m), values, values, has);
    }
  };
  add(a, va, hasA);
  add(b, vb, hasB);

  // The values between, in room for 20 components without allocation.
  const int32_t n = componentCount;
  // The scratch buffer must not be used here, since va and vb may point into it and would be
  // overwritten.
  float local[20];
  uint8_t localHas[20];
  std::vector<float> heap;
  std::vector<uint8_t> heapHas;
  float* value = local;
  uint8_t* has = localHas;
  if (n > 20) {
    heap.resize(size_t(n));
    heapHas.resize(size_t(n));
    value = heap.data();
    has = heapHas.data();
  }
  // A piece of no length has no slope; 0 avoids the division.
  const double k = xb != xa ? 1.0 / (double(xb) - xa) : 0.0;
  for (int64_t m = a + 1; m < b; ++m) {
    // s is the weight of the start and falls from 1 at xa to 0 at xb. On a piece from 1 to 3, the
    // border at 1.5 has s = 0.75, so the value is 0.75 of va plus 0.25 of vb.
    const double s = (double(xb) - line(m)) * k;
    for (int32_t c = 0; c < n; ++c) {
      value[c] = float((1 - s) * vb[c] + s * va[c]);
      // An interpolated value needs both ends, so a component missing at either one is left out.
      has[c] = (!hasA || hasA[c]) && (!hasB || hasB[c]);
    }
    // The value lies on border m and so enters the cells before and after it.
    add(m - 1, value, has);
    add(m, value, has);
  }
  return true;
}

}  // namespace geometry
