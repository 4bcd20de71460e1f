/*
 * Finds the places on a triangle face where a value belongs and calls the application's hook for
 * each of them. One template does the search for screen and plot, so both show the same places;
 * its output object rejects faces beside the picture and turns a place into pixels or view
 * coordinates. The plot takes its transform from the shared plot section, so writeGraphicHead must
 * have run before. The callbacks at the end fetch the properties from the viewer state and pass
 * them on to the two entry points.
 */
#include "kestravo/view/grid_values.h"

#include <cmath>
#include <cstdint>

#include "kestravo/feview/vertices.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/screen_primitives.h"

namespace view {

using kestravo::viewerState;

namespace {

// Weights of the second and third object; both at 0 leave the full weight to the first.
constexpr float nodeWeights[2] = {0, 0};

// k has to be 0, 1 or 2; anything else would give the third corner.
const SceneVertex* corner(const ScenePrimitive* face, int k) { return k == 0 ? face->a : k == 1 ? face->b : face->c; }

bool isNode(const geometry::Point* object) {
  return object && (object->isKindOf(feview::FEViewNode3D::desc) || object->isKindOf(feview::FEViewVertexNode3D::desc));
}

// The screen: pixels and the screen hook.
struct ScreenOut {
  const ViewScene* scene;
  kestravo::ValueLabelHook hook;
  bool beside(const ScenePrimitive* face) const {
    const PixelPoint p[3] = {
        {face->a->pixelX, face->a->pixelY}, {face->b->pixelX, face->b->pixelY}, {face->c->pixelX, face->c->pixelY}};
    return beyondPicture(p, 3);
  }
  void atModel(ui::VertexGridProps* props, geometry::Geometric* const objects[3], const Vector3D& model,
               const float weights[2]) const {
    hook(props, objects[0], objects[1], objects[2], scene->modelToPixel(model), weights);
  }
  // Uses the pixel stored in the vertex, so a node needs no projection.
  void atVertex(ui::VertexGridProps* props, geometry::Geometric* const objects[3], const SceneVertex* v) const {
    hook(props, objects[0], objects[1], objects[2], PixelPoint(v->pixelX, v->pixelY), nodeWeights);
  }
};

// The plot: view coordinates and the plot hook.
struct PlotOut {
  FILE* file;
  kestravo::ValueLabelPlotHook hook;
  bool beside(const ScenePrimitive* face) const {
    const Vector2D p[3] = {
        {face->a->view.x, face->a->view.y}, {face->b->view.x, face->b->view.y}, {face->c->view.x, face->c->view.y}};
    if (outsideWindow(p, 3)) return true;
    // Ticks just for faces that are going to be walked.
    busyTick();
    return false;
  }
  void atModel(ui::VertexGridProps* props, geometry::Geometric* const objects[3], const Vector3D& model,
               const float weights[2]) const {
    // The scene's own pixel mapping plays no part here, which is why plotting needs no current
    // scene.
    const Vector3D p = plotSection().modelToView.applyTo(model);
    hook(file, props, objects[0], objects[1], objects[2], p.x, p.y, weights);
  }
  void atVertex(ui::VertexGridProps* props, geometry::Geometric* const objects[3], const SceneVertex* v) const {
    hook(file, props, objects[0], objects[1], objects[2], v->view.x, v->view.y, nodeWeights);
  }
};

template <class Out>
void walkFace(const Out& out, ui::VertexGridProps* props, const ScenePrimitive* face) {
  const float sx = props->rasterSpacing[0], sy = props->rasterSpacing[1];
  // Written as a negated comparison so that a spacing that is not a number is refused too; the
  // index division below relies on it.
  if (!(sx > 0) || !(sy > 0) || out.beside(face)) return;
  if (props->placement == ui::VGRID_AT_NODES) {
    for (int k = 0; k < 3; ++k) {
      const SceneVertex* v = corner(face, k);
      if ((k > 0 && v == face->a) || (k == 2 && v == face->b)) continue;  // met already
      if (v->remaining >= 1 || !isNode(v->object)) continue;
      // The corner's own object first: the weights (0, 0) take its values.
      geometry::Geometric* const objects[3] = {v->object, corner(face, (k + 1) % 3)->object,
                                               corner(face, (k + 2) % 3)->object};
      out.atVertex(props, objects, v);
    }
    return;
  }
  geometry::Geometric* const objects[3] = {face->a->object, face->b->object, face->c->object};
  const float u0 = std::fmin(face->a->u, std::fmin(face->b->u, face->c->u));
  const float u1 = std::fmax(face->a->u, std::fmax(face->b->u, face->c->u));
  const float v0 = std::fmin(face->a->v, std::fmin(face->b->v, face->c->v));
  const float v1 = std::fmax(face->a->v, std::fmax(face->b->v, face->c->v));
  const float ox = props->rasterOrigin[0], oy = props->rasterOrigin[1];
  // The raster indices within the face's box. With origin 0, spacing 0.5 and u from 0.3 to 1.7
  // they run from ceil(0.6) = 1 to floor(3.4) = 3. A box between two raster lines, say 0.1 to 0.4,
  // gives 1 and 0, and the loop does not run.
  const int64_t i0 = int64_t(std::ceil((u0 - ox) / sx)), i1 = int64_t(std::floor((u1 - ox) / sx));
  const int64_t j0 = int64_t(std::ceil((v0 - oy) / sy)), j1 = int64_t(std::floor((v1 - oy) / sy));
  for (int64_t j = j0; j <= j1; ++j)
    for (int64_t i = i0; i <= i1; ++i) {
      // Worked out from the index, not by adding up steps, so rounding does not accumulate and
      // neighbouring faces test identical points.
      const Vector2D planar{ox + float(i) * sx, oy + float(j) * sy};
      float w[3];
      if (!face->barycentric2D(planar, w)) continue;
      // The raster is planar, so the position in space has to be interpolated from the corners.
      const Vector3D model = w[0] * face->a->model + w[1] * face->b->model + w[2] * face->c->model;
      // The weights add up to 1, so the hook can derive the first corner's.
      const float weights[2] = {w[1], w[2]};
      out.atModel(props, objects, model, weights);
    }
}

bool numbersOnGrid(const ui::VertexGridProps* props) { return props && !(props->flags & ui::VGRID_KIND_BITS); }

}  // namespace

void drawValuesOnGrid(ui::VertexGridProps* props, const ScenePrimitive* face) {
  // The scene is needed for its mapping from model to pixel.
  const ViewScene* scene = currentScene();
  if (!props || !scene || !viewerState().valueLabelHook) return;
  walkFace(ScreenOut{scene, viewerState().valueLabelHook}, props, face);
}

void plotValuesOnGrid(FILE* file, ui::VertexGridProps* props, const ScenePrimitive* face) {
  if (!props || !viewerState().valueLabelPlotHook) return;
  walkFace(PlotOut{file, viewerState().valueLabelPlotHook}, props, face);
}

void drawValuesOnGridOfProps(ScenePrimitive* face, void*) { drawValuesOnGrid(viewerState().vectorProps, face); }

void plotValuesOnGridOfProps(FILE* file, ScenePrimitive* face, void*) {
  plotValuesOnGrid(file, viewerState().vectorProps, face);
}

void drawValuesOnNumberGrid(ScenePrimitive* face, void*) {
  // numbersOnGrid also turns away missing properties.
  if (numbersOnGrid(viewerState().numberProps)) drawValuesOnGrid(viewerState().numberProps, face);
}

void plotValuesOnNumberGrid(FILE* file, ScenePrimitive* face, void*) {
  if (numbersOnGrid(viewerState().numberProps)) plotValuesOnGrid(file, viewerState().numberProps, face);
}

}  // namespace view
