// Hidden-surface ordering of a view scene: the primitive list is put into
// back-to-front order so that painting the primitives one after the other
// leaves the nearer faces, lines and points on top. Two methods: a depth
// sort, refined per part by pairwise overlap tests between faces
// (painterSort), and a BSP tree over the face planes in model space, walked
// for the current viewing direction.
//
// Comparators are three-way for PArrBase::sortBy: negative means the first
// element is drawn first. Depth keys come from the primitive classes; in
// the painter and BSP orders a key times the depth factor biases the depth.
#pragma once

#include <cstdint>

#include "kestravo/toolkit/parr_base.h"
#include "kestravo/view/scene.h"

namespace view {

// A plane of the BSP tree: points x on it have normal . x = distance.
struct ScenePlane {
  uint32_t tag = 0;  // 0 for computed planes
  Vector3D normal;
  float distance = 0;
  float tolerance = 0;

  void init(uint32_t tag, const Vector3D& normal, float distance, float tolerance);
  float distanceOf(const Vector3D& x) const { return normal.dot(x) - distance; }
  // 0 when every vertex the kind uses lies within the tolerance, else 2 when
  // the mean signed distance is >= 0 and 1 when it is below.
  int classify(const ScenePrimitive* p) const;
  int classifyWithMean(const ScenePrimitive* p, float* mean) const;
};

struct SceneBspNode {
  int32_t sequence = 0;          // drawing position of the last walk
  ScenePlane* plane = nullptr;   // null only for a root made without plane
  SceneBspNode* parent = nullptr;
  SceneBspNode* negative = nullptr;
  SceneBspNode* positive = nullptr;
  bool negativeFirst = true;     // which child the last walk numbered first

  // Frees both subtrees and the node.
  static void destroy(SceneBspNode* node);
  // Numbers the subtree from the back to the front for the viewing
  // direction eye (from the viewer into the scene).
  static void collectBackToFront(SceneBspNode* node, const Vector3D& eye, int32_t& counter);
};

struct SceneBsp {
  int32_t sequence = 0;
  SceneBspNode* root = nullptr;
  toolkit::PArrBase planes;  // owned planes
  float tolerance = 0;

  explicit SceneBsp(float tolerance);
  ~SceneBsp();
  SceneBsp(const SceneBsp&) = delete;
  SceneBsp& operator=(const SceneBsp&) = delete;

  ScenePlane* addPlane(const Vector3D& normal, float distance);
  void destroyPlanes();
  // The first plane that contains the primitive; else for a triangle a new
  // plane through it; else null.
  ScenePlane* findOrCreatePlane(const ScenePrimitive* p);
  // Attaches the primitive to the node of its plane, or to a new leaf.
  void insert(ScenePrimitive* p, ScenePlane* plane);
  static void numberNodes(SceneBspNode* root, const Vector3D& eye, int32_t& counter);
  // Moves a line or point to the latest-drawn node whose plane contains it.
  static void relocate(SceneBspNode* root, ScenePrimitive* p);
};

// The depth factor the painter and BSP comparators read: the comparators
// are plain functions, so the sort that runs them sets it for the run
// beforehand.
float painterDepthFactor();
void setPainterDepthFactor(float factor);

int compareDepthSimple(toolkit::Word a, toolkit::Word b);
int comparePainter(toolkit::Word a, toolkit::Word b);
int compareByBspNode(toolkit::Word a, toolkit::Word b);
// The primitive lists' element traits.
int compareDefault(toolkit::Word element, toolkit::Key key);
bool sameDepthRange(toolkit::Word element, toolkit::Key key);

// The unit vector perpendicular to a line of direction d in the plane of
// the line and the view axis.
Vector3D lineFacingNormal(const Vector3D& d);

// Depth order of one part refined by overlap tests (refine), and the order
// of its sub-scenes. Above refineBusyLimit primitives the refinement runs
// with the busy display.
constexpr int32_t refineBusyLimit = 1000;
void painterSort(SubScene* part, bool refine, float depthFactor);
// Simple depth order of one part and, by the same rule, its sub-scenes.
void simpleSortPart(SubScene* part, bool refine, float depthFactor);

}  // namespace view
