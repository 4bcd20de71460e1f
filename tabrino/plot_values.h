// The value records of the plot-job records: callbacks for the member walk
// of the plotted group (geometry::GeoGroup::visitMembers) that write the
// outline of the object as line records, the values as triangle records
// (contours), or collect the values of shared nodes in one buffer before
// writing them as vector lines or band labels once per node.
//
// Coordinates are plot coordinates: the position of 3D members and vertices
// mapped by the walk's view transform; 2D elements and 2D nodes of the
// outline use their own x and y. Every callback returns true so that the walk
// goes on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/geometric.h"

namespace tabrino {

// Maps a vertex object to its node index in the value buffer; the vertex, or
// null when the object is no vertex of the callback's classes.
using NodeIndexHook = geometry::Geometric* (*)(geometry::Geometric* object, int32_t* index);
// FEViewVertex2D and FEViewVertex3D; the index is the vertex's value row.
geometry::Geometric* nodeIndexOfVertexHook(geometry::Geometric* object, int32_t* index);
// FEViewAreaVertex2D and FEViewAreaVertex3D.
geometry::Geometric* nodeIndexOfAreaVertexHook(geometry::Geometric* object, int32_t* index);

// The walk records handed to the callbacks. A null transform is the identity.
struct AreaWalk {
  FILE* job = nullptr;
  const geometry::ComponentIdList* components = nullptr;
  const geometry::Transform3D* transform = nullptr;
};
struct NodeWalk {
  FILE* job = nullptr;
  int32_t component = 0;
  const geometry::Transform3D* transform = nullptr;
};
// Number options: the low 16 bits are the number mode.
enum : int32_t { NUMBER_EVERY_OBJECT = 0x10000, NUMBER_FIRST_AS_LABEL = 0x20000, NUMBER_MERGE_PLACES = 0x100000 };
struct RasterWalk {
  FILE* job = nullptr;
  const geometry::ComponentIdList* components = nullptr;
  int32_t kindOrOptions = 0;  // vectors: the job kind; numbers: the number options
  NodeIndexHook index = nullptr;
  const geometry::Transform3D* transform = nullptr;
};

// The value buffer of the session, reused from job to job.
struct PlotValueBuffer {
  int32_t nodeCount = 0;
  int32_t columns = 0;
  std::vector<float> minimum, maximum;  // nodeCount x columns
  std::vector<float> position;          // nodeCount x 2: plot x, y
  std::vector<uint8_t> visits;          // met in the collecting walk, counted down when writing
  std::vector<uint8_t> collected;       // 1: a valid value of the node was collected
  geometry::Box2D box;                  // of the collected positions
  float* minimumOf(int32_t k) { return &minimum[size_t(k) * columns]; }
  float* maximumOf(int32_t k) { return &maximum[size_t(k) * columns]; }
};
PlotValueBuffer& plotValueBuffer();

// Room for n nodes of c values. The buffer is kept (with its larger counts)
// only when it holds at least n nodes and at least c columns; otherwise it
// is made anew, all zero. Either way visits and collected are cleared and
// the box starts empty. False (both counts 0) when n or c is negative or
// memory runs out.
bool reserveValueBuffer(int32_t n, int32_t c);
// The buffer released, both counts 0.
void releaseValueBuffer();
// For i below count: min[i] = the smaller of min[i] and min2[i], max[i] the
// larger of max[i] and max2[i]; the count used.
int32_t mergeValueRanges(float* min, float* max, const float* min2, const float* max2, int32_t count);
// The title of the current result set when its number is above 0, else the
// title of its layer type (at most objectTitleMax characters); empty without
// a current set.
constexpr size_t objectTitleMax = 200;
std::string currentObjectTitle();

// Outline lines ("2 x0 y0 x1 y1 0") of triangles and quadrilaterals (edges
// their edge word marks), line edges (no cut segments) and 2D nodes with
// linked elements (a line of length 0). Data: AreaWalk.
[[nodiscard]] bool writeAreaValuesHook(geometry::Geometric* member, void* walk);
// Value triangles ("3" and x, y, value of three corners) of 3D triangles and
// of the four triangles of a quadrilateral around its centre; a triangle
// with a value that is not valid is left out. Data: NodeWalk.
[[nodiscard]] bool writeNodeValuesHook(geometry::Geometric* member, void* walk);
// Collects the values of the member's node into the buffer. Data: RasterWalk.
[[nodiscard]] bool writeGridValuesHook(geometry::Geometric* member, void* walk);
// At a node's last occurrence: its vector line ("3 x y a b c d flags").
[[nodiscard]] bool writeVectorLinesHook(geometry::Geometric* member, void* walk);
// At a node's last occurrence: its band label and values by number mode.
[[nodiscard]] bool writeBandLabelsHook(geometry::Geometric* member, void* walk);
// The number label of every object the index callback gives (each member
// when there is none). Data: RasterWalk.
[[nodiscard]] bool writeNumberLabelsHook(geometry::Geometric* member, void* walk);

// The plot position of a point object through the transform.
geometry::Vector2D plotPosition(const geometry::Geometric* point, const geometry::Transform3D* transform);

}  // namespace tabrino
