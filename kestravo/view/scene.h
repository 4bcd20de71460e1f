// The view scene: the drawable model of the shown group as a flat list of
// primitives (points, lines, triangles) over a list of vertices, with the
// model-to-view transform, the viewport that maps view coordinates to
// pixels, the sources of contour values and displacements and the bounds
// of everything projected. A primitive may carry a sub-scene, a further
// primitive and vertex list that is visited, sorted and projected with the
// scene that owns it. The scene draws nothing itself: every decision about
// one primitive is taken by its class callbacks.
//
// View z grows towards the viewer. Setters only mark change flags;
// updateProjection does the work the marked changes need.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/plane_functions.h"
#include "kestravo/geometry/points.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/vector.h"
#include "kestravo/geometry/viewport_map.h"
#include "kestravo/toolkit/parr_base.h"

namespace view {

using geometry::PixelPoint;
using geometry::Vector2D;
using geometry::Vector3D;

struct SceneBsp;
struct SceneBspNode;
struct ScenePlane;
struct ScenePrimitive;
struct SubScene;
class ViewProps;
class ViewScene;

// Change flags of a scene.
enum SceneChange : uint32_t {
  sceneTransformChanged = 0x01,
  sceneViewportChanged = 0x02,
  sceneContourChanged = 0x04,
  sceneDeformationChanged = 0x08,
  sceneRemapRequested = 0x10,
  sceneDepthOrderStale = 0x20,
  sceneBspOrderStale = 0x40,
  sceneGeometryChanged = 0x73,  // transform, viewport, re-map and both orders
};

// Creation flags of a scene part.
enum SceneFlag : uint32_t {
  sceneSimpleSortPart = 0x1000,   // inside painterSort: simple depth order
  scenePainterSortPart = 0x2000,  // inside the depth sorts: painterSort
  sceneVisitAfter = 0x4000,       // visit the part after its carrier
  sceneBspPending = 0x8000,       // the BSP tree is still to be built
};

// Primitive flags above the application's own low bits.
enum PrimitiveFlag : uint32_t {
  primitiveOwnsSubScene = 0x2000000,
  primitiveCounted = 0x4000000,
  primitiveOwnsObject = 0x8000000,
  primitiveOwnsObjectA = 0x10000000,
  primitiveOwnsObjectB = 0x20000000,
  primitiveOwnsObjectC = 0x40000000,
};

enum PrimitiveKind : int32_t { primitivePoint = 0, primitiveLine = 1, primitiveTriangle = 2 };

// What a display-property object hands to the value queries of the
// vertices' point objects.
struct SceneValueSource {
  int32_t component = 0;
  int32_t variant = 0;
};

// The pixel a hit test asks about, with its tolerance in pixels.
struct PixelQuery {
  int16_t x = 0, y = 0, tolerance = 0;
};

// The record the application's style passes for a new vertex: only the
// depth offset is read.
struct VertexStyle {
  float depthOffset = 0;
};

struct SceneVertex {
  float u = 0, v = 0;           // planar coordinates in the system plane
  Vector3D model;               // model position
  float value = 0;              // contour value, or the shade
  Vector3D displacement;        // zero without a deformation source
  Vector3D view;                // view position
  float depthOffset = 0;        // added to the view z
  int16_t pixelX = 0, pixelY = 0;
  geometry::Point* object = nullptr;  // the point whose values are read
  int16_t useCount = 0;         // counted primitives that use the vertex
  int16_t remaining = 0;        // run down during counted passes
  int16_t status = 0;           // of the last value query (1 = found)
  int32_t index = 0;            // 1-based position in its list at creation

  // The fields as addVertex sets them (list index and counters zero).
  void init(geometry::Point* object, const Vector3D& model, const Vector2D& planar, const VertexStyle* style);
};

// The callbacks of one class of primitives; a null slot is skipped.
struct ScenePrimitiveClass {
  void (*drawSystem)(ScenePrimitive* p, void* userData) = nullptr;
  void (*drawReference)(ScenePrimitive* p, void* userData) = nullptr;
  void (*drawVectors)(ScenePrimitive* p, void* userData) = nullptr;  // counted
  void (*drawNumbers)(ScenePrimitive* p, void* userData) = nullptr;  // counted
  void (*plotSystem)(FILE* file, ScenePrimitive* p, void* userData) = nullptr;
  void (*plotReference)(FILE* file, ScenePrimitive* p, void* userData) = nullptr;
  void (*plotVectors)(FILE* file, ScenePrimitive* p, void* userData) = nullptr;  // counted
  void (*plotNumbers)(FILE* file, ScenePrimitive* p, void* userData) = nullptr;  // counted
  float (*depthKeyFunction)(ScenePrimitive* p, void* userData) = nullptr;  // null: depthKey
  float depthKey = 0;
  void* userData = nullptr;
  // 0 stops the search, 1 no hit, 2 hit (weights filled).
  int (*hitTest)(ScenePrimitive* p, void* userData, const PixelQuery& query, float weights[3]) = nullptr;
  void (*drawAt)(ScenePrimitive* p, int dx, int dy, void* userData) = nullptr;
  // Widens box (view x and y) by what the primitive draws beside itself in
  // the view (a beam's limit-line band), so that the picture leaves room
  // for it; null: nothing beside it.
  void (*widenByDrawing)(ViewProps* view, ScenePrimitive* p, geometry::Box2D* box) = nullptr;
};

struct ScenePrimitive {
  toolkit::Thing* object = nullptr;
  SceneVertex* a = nullptr;  // a point repeats A
  SceneVertex* b = nullptr;  // a line repeats B
  SceneVertex* c = nullptr;
  SubScene* subScene = nullptr;
  float depthMin = 0, depthMax = 0;
  const ScenePrimitiveClass* primitiveClass = nullptr;
  uint32_t flags = 0;
  int32_t kind = primitivePoint;
  SceneBspNode* bspNode = nullptr;

  // The fields as addPrimitive sets them; the kind from which vertices are
  // the same (A = B first).
  void init(toolkit::Thing* object, SceneVertex* a, SceneVertex* b, SceneVertex* c,
            const ScenePrimitiveClass* primitiveClass, uint32_t flags, SubScene* subScene);
  // The class's depth key (0 without a class).
  float depthKeyValue();
  // Destroys what the flags say it owns and returns it to its pool.
  static void release(ScenePrimitive* p);
  // Whether the pixel hits the primitive's pixel positions (triangle, line
  // or point); weights receive the barycentric weights of the hit.
  bool hitTest(const PixelQuery& pixel, float weights[3], int tolerance) const;
  // For a triangle of three distinct vertices: whether the planar point lies
  // inside, with the weights of A, B and C.
  bool barycentric2D(const Vector2D& planar, float weights[3]) const;
};

// Signed distance of p from the pixel segment a-b and its position along
// it; a zero-length segment gives the distance to a and along 0.
struct SegmentDistance {
  float distance = 0, along = 0, length = 0;
};
SegmentDistance pixelSegmentDistance(PixelPoint a, PixelPoint b, PixelPoint p);

// The head of a scene and of every sub-scene.
struct SubScene {
  toolkit::PArrBase primitives;  // drawing order
  toolkit::PArrBase vertices;
  ViewScene* root = nullptr;     // owns projections and bounds
  SceneBsp* bsp = nullptr;
  uint32_t sceneFlags = 0;

  SubScene();
  // A sub-scene's head (the scene's constructor sets its own).
  SubScene(ViewScene* root, uint32_t creationFlags, float tolerance);
  virtual ~SubScene();
  SubScene(const SubScene&) = delete;
  SubScene& operator=(const SubScene&) = delete;

  // The head of a part: lists, BSP record, root and flags (0x8000 added).
  void initLists(ViewScene* root, uint32_t creationFlags, float tolerance);
  // Frees both lists and the BSP record with its tree and plane list.
  void destroyLists();

  SceneVertex* addVertex(geometry::Point* object, const Vector3D& model, const Vector2D& planar,
                         const VertexStyle* style);
  // Adds one to the use counts with primitiveCounted; with a plane the
  // primitive enters this part's BSP tree at once.
  ScenePrimitive* addPrimitive(toolkit::Thing* object, SceneVertex* a, SceneVertex* b, SceneVertex* c,
                               const ScenePrimitiveClass* primitiveClass, uint32_t flags, SubScene* subScene,
                               ScenePlane* plane);

  int32_t primitiveCount() const { return primitives.count(); }
  ScenePrimitive* primitive(int32_t i) const { return static_cast<ScenePrimitive*>(primitives.at(i)); }
  SceneVertex* vertex(int32_t i) const { return static_cast<SceneVertex*>(vertices.at(i)); }

  using PrimitiveVisitor = bool (*)(ScenePrimitive* p, void* data);
  using VertexVisitor = void (*)(SceneVertex* v, void* data);
  // Visits the primitives in list order; each part's sceneVisitAfter decides
  // whether its primitives come before or after their carrier. Sub-scenes
  // are visited with recurse when fn returned true; the first false ends
  // the whole visit and is returned.
  bool forEachPrimitive(PrimitiveVisitor fn, void* data, bool recurse);
  // The part's vertices first, then with recurse every sub-scene's.
  void forEachVertex(VertexVisitor fn, void* data, bool recurse);
  // Slot 11 for primitives with a sub-scene: asks the sub-scene's
  // primitives last first; 2 with their weights on a hit, else 1.
  static int pickNested(ScenePrimitive* p, void* userData, const PixelQuery& query, float weights[3]);
};

// One corner of the scene's bounds.
struct SceneBound {
  float u = 0, v = 0;
  Vector3D model;
  float value = 0;
  Vector3D displacement;
  Vector3D view;
  int16_t pixelX = 0, pixelY = 0;
  int16_t status = 0;
};

// The transform from model to view coordinates.
struct SceneTransform {
  enum Flag : int32_t {
    useModel = 0x02,
    useDisplacement = 0x04,
    useValue = 0x08,
    usePlanar = 0x10,
    mirror = 0x1000,
  };
  ViewScene* root = nullptr;
  geometry::Transform3D model;
  geometry::Transform3D displacement;
  Vector3D valueDirection;
  int32_t flags = useModel;

  void setFlags(int32_t flags);
  void setModelTransform(const geometry::Transform3D& t);
  void setDisplacementTransform(const geometry::Transform3D& t);
  void setValueDirection(const Vector3D& d);
  Vector3D apply(const SceneVertex& v) const;
};

struct ScenePick {
  ScenePrimitive* primitive = nullptr;
  float weights[3] = {0, 0, 0};
};

struct SceneLocation {
  ScenePrimitive* primitive = nullptr;
  float weights[3] = {0, 0, 0};
};

// Light of the depth shading: direction, diffuse and ambient part.
struct SceneLight {
  float x = 0, y = 0, z = 0, diffuse = 0, ambient = 0;
};

class ViewScene : public SubScene {
 public:
  geometry::ViewportMap viewport;
  SceneTransform transform;
  SceneValueSource* contourSource = nullptr;
  SceneValueSource* deformationSource = nullptr;
  SceneBound minBounds, maxBounds;
  int32_t vertexCount = 0;
  uint32_t changeFlags = 0x73;
  // Called around every plot pass with the print file (the view writes the
  // plot-begin and plot-end records); null hooks are skipped.
  void (*plotBeginHook)(FILE* file) = nullptr;
  void (*plotEndHook)(FILE* file) = nullptr;

  ViewScene(uint32_t creationFlags, float tolerance);

  void setContourSource(SceneValueSource* source);
  void setDeformationSource(SceneValueSource* source);
  uint32_t invalidate(uint32_t flags);
  void setWindow(const Vector2D& a, const Vector2D& b);
  void getWindow(float* x0, float* y0, float* x1, float* y1) const;
  void setPixelRect(PixelPoint a, PixelPoint b);
  void setAspectMode(int32_t flags);

  // Re-transforms, re-maps and re-reads what the change flags ask for.
  bool updateProjection();
  void projectVertex(SceneVertex& v, bool first);

  void drawSystemPass();
  void drawReferencePass();
  void drawVectorPass();
  void drawNumberPass();
  void plotSystemPass(FILE* file);
  void plotReferencePass(FILE* file);
  void plotVectorPass(FILE* file);
  void plotNumberPass(FILE* file);
  void drawAt(int dx, int dy);

  // depthMode: shade by view depth; else light every counted face and
  // average the faces at each vertex.
  void applyDepthShading(const SceneLight& light, bool depthMode);

  // Asks the primitives last first; 2 with the hit in result, 4096 when the
  // abort function ended the walk, else 0.
  int pick(PixelPoint pixel, ScenePick* result, int tolerance, bool (*abort)(void* data), void* abortData);

  Vector3D toViewCoordinates(const Vector3D& model) const;
  PixelPoint modelToPixel(const Vector3D& model) const;
  Vector3D pixelToModel(PixelPoint pixel) const;
  geometry::Box3D viewBounds();
  // Last first: the triangle whose planar corners contain the point.
  bool locatePoint2D(const Vector2D& planar, SceneLocation* result) const;

  // The hidden-surface orders (scene_order.cpp).
  void depthSort();
  void bspSort();
  void sortByBsp(float depthFactor);
  void orderByBsp(const Vector3D& eye);

 private:
  void widenModelBounds(const SceneVertex& v);
  // Counters reset to the use counts, then every counted primitive visited.
  void countedPass(void* passCall);
};

}  // namespace view
