/*
 * Turns a group of beams, nodes and supports into a view scene and supplies the callbacks that
 * draw it on the screen or write it to a print file. buildFaceListHook first works out the depths
 * of the rigid links, then walks the group; a beam becomes a primitive with its own sub-scene of
 * band segments, a node a point primitive. A static table of primitive classes ties these to their
 * adapters. The system adapters look at the view's current pass and draw nothing in a pass that is
 * not theirs, so systemDrawModeHook decides the order in which things appear.
 */
#include "kestravo/app/frame_scene.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "kestravo/app/frame_trees.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/points.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/view/beam_primitives.h"
#include "kestravo/view/beam_symbols.h"
#include "kestravo/view/diagram_points.h"
#include "kestravo/view/limit_line_diagram.h"
#include "kestravo/view/support_symbols.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/screen_primitives.h"
#include "kestravo/view/value_tables.h"
#include "kestravo/view/view_props.h"
#include "platform/widgets/views.h"
#include "platform/palette/colour.h"

namespace kestravo {

FramePlotValues& framePlotValues() { return viewerSession().framePlot; }

namespace {

// The band pen, fixed by its first use.
const BandPen& usedBandPen() {
  FramePlotValues& plot = framePlotValues();
  // A negative colour marks the pen as not yet fixed. Once it is fixed here, a later change of
  // lineWidth no longer reaches the band pen.
  if (plot.bandPen.colour < 0) plot.bandPen = {100, plot.lineWidth};
  return plot.bandPen;
}

using view::ScenePrimitive;
using view::ScenePrimitiveClass;

constexpr int desktopForeground = -9, desktopBackground = -8;
constexpr int labelFont = 2;
constexpr int32_t labelAlignment = 210;

// ---- what the callbacks read -------------------------------------------------------

view::ViewProps* currentView() { return viewerState().currentView; }
int32_t currentPass() { return currentView() ? currentView()->currentPass : 0; }
uint32_t displayFlags() { return view::systemDisplayFlags(); }
uint32_t displayOptions() {
  view::ViewProps* v = currentView();
  return v && v->systemProps ? v->systemProps->options2 : 0;
}
// Compares the masked value with 1 instead of testing it for non-zero, so another value of the
// mode field does not count as line mode.
bool beamModeLine() { return (displayOptions() & SYSOPT_BEAM_MODE) == 1; }
// Limit lines shown: the view's flag with limit-line properties to draw them.
bool limitLinesShown(const view::ViewProps* v) {
  return v && (v->flags & view::viewLimitLines) && viewerState().limitLineProps;
}

feview::ROFA2DBeamVertex* beamVertexOf(const view::SceneVertex* v) {
  geometry::Point* p = v ? v->object : nullptr;
  // Gives null for a missing vertex and for an object of another kind, so callers have one test to
  // make before they read a section height.
  return p && p->isKindOf(feview::ROFA2DBeamVertex::desc) ? static_cast<feview::ROFA2DBeamVertex*>(p) : nullptr;
}

// ---- rigid links ---------------------------------------------------------------------

// The engine's rigid links (its bar kind 3: the bars that join the stem and
// the base slab inside the joint) come without a section of their own, their
// vertices at the readers' small default size. Drawn so they would leave the
// joint, where the largest moments act, as holes in the wall. A link is
// drawn instead with the depth of the concrete bar it continues: at each end
// the bar of another kind meeting it there whose direction lies nearest its
// own, with that bar's depth at the node; an end without such a bar takes
// the other end's depth, a link with neither keeps its own.

// The depths of the frame the run built its scene of last, and whether the
// group that scene shows holds a concrete bar (its links then show no
// values: feview::leftOutOfGroup).
struct LinkDepthsPart : RunPart {
  LinkDepths depths;
  bool concrete = false;
};
LinkDepths& linkDepths() { return runPart<LinkDepthsPart>().depths; }
bool& sceneHoldsConcreteBar() { return runPart<LinkDepthsPart>().concrete; }

geometry::Vector3D nodeAt(const feview::ROFA2DNode* n) { return n->at; }

// The unit direction of the beam from the node, or zero.
geometry::Vector3D awayFrom(const feview::ROFA2DBeam& beam, const feview::ROFA2DNode* node) {
  const geometry::Vector3D a = nodeAt(beam.startNode), b = nodeAt(beam.endNode);
  // The direction points away from the given node, whichever end of the beam it is. For a beam
  // from (0, 0, 0) to (3, 0, 4) the start node gives (0.6, 0, 0.8) and the end node (-0.6, 0,
  // -0.8). A node that is not the start node is taken for the end node, so the caller must pass
  // one of the two.
  geometry::Vector3D d = node == beam.startNode ? b - a : a - b;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return length > 0 ? (1 / length) * d : geometry::Vector3D{0, 0, 0};
}

// The depth the link takes at its node: of the concrete bar there nearest
// its direction; negative without one.
float depthAtNode(const feview::ROFA2DBeam& link, const feview::ROFA2DNode* node,
                  const std::vector<const feview::ROFA2DBeam*>& bars) {
  const geometry::Vector3D along = awayFrom(link, node);
  // Starting below zero lets even a bar at right angles to the link, with a cosine of 0, win when
  // it is the only candidate. The depth stays at -1 if no bar qualifies, which rigidLinkDepths
  // reads as a missing neighbour.
  float best = -1, depth = -1;
  for (const feview::ROFA2DBeam* bar : bars) {
    const bool atStart = bar->startNode == node, atEnd = bar->endNode == node;
    // The height is read at the end of the bar that touches the node, since it may differ from the
    // height at the bar's other end. The vertex is null both for a bar that does not meet the node
    // and for one without a vertex there; both are passed over.
    const feview::ROFA2DBeamVertex* v = atStart ? bar->firstVertex : atEnd ? bar->lastVertex : nullptr;
    if (!v) continue;
    const geometry::Vector3D d = awayFrom(*bar, node);
    // The absolute value makes a bar that runs on from the link, with a cosine of -1, count as
    // much as one lying along it with +1. At the foot of a wall an upright link thus scores 1 with
    // the wall and 0 with the level slab, and takes the wall's depth. The comparison below is
    // strict, so the first of two equal bars wins.
    const float parallel = std::fabs(along.x * d.x + along.y * d.y + along.z * d.z);
    if (parallel > best) best = parallel, depth = v->height;
  }
  return depth;
}

}  // namespace

LinkDepths rigidLinkDepths(geometry::GeoGroup* frame) {
  LinkDepths depths;
  std::vector<const feview::ROFA2DBeam*> links, bars;
  if (!frame) return depths;
  auto sort = [&](geometry::Geometric* m) {
    if (!m->isKindOf(feview::ROFA2DBeam::desc)) return;
    const auto* beam = static_cast<const feview::ROFA2DBeam*>(m);
    // A beam without both nodes is kept out of both lists, because awayFrom dereferences the two
    // nodes without a test.
    if (!beam->startNode || !beam->endNode) return;
    (beam->beamCode == feview::rigidLinkBeamCode ? links : bars).push_back(beam);
  };
  using Sort = decltype(sort);
  frame->visitMembers(
      [](geometry::Geometric* m, void* data) {
        (*static_cast<Sort*>(data))(m);
        return true;
      },
      &sort, true, true);
  // The links are handled after the walk has ended, since a bar that gives a link its depth may
  // come later in the frame than the link itself.
  for (const feview::ROFA2DBeam* link : links) {
    float start = depthAtNode(*link, link->startNode, bars), end = depthAtNode(*link, link->endNode, bars);
    // Such a link gets no entry in the map, and bandDepth then falls back on the height of its
    // vertex. With a neighbour at one end alone, say -1 at the start and 0.5 at the end, both ends
    // become 0.5.
    if (start < 0 && end < 0) continue;
    if (start < 0) start = end;
    if (end < 0) end = start;
    depths[link] = {start, end};
  }
  return depths;
}

namespace {

// The depth a band is drawn with at its vertex: the vertex's section, or a
// rigid link's depth at the vertex's place along it.
float bandDepth(const ScenePrimitive* p, const feview::ROFA2DBeamVertex* v) {
  // The primitive of a band holds the line segment, not the beam; the beam is found as the
  // segment's parent.
  const auto* segment = static_cast<const geometry::Geometric*>(p->object);
  const geometry::Geometric* owner = segment ? segment->parent() : nullptr;
  if (!owner || !owner->isKindOf(feview::ROFA2DBeam::desc)) return v->height;
  const LinkDepths& depths = linkDepths();
  const auto found = depths.find(static_cast<const feview::ROFA2DBeam*>(owner));
  if (found == depths.end()) return v->height;
  const auto* beam = found->first;
  const geometry::Vector3D a = nodeAt(beam->startNode), d = nodeAt(beam->endNode) - a, r = v->at - a;
  const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
  // The vertex is projected on the link's axis and the depth interpolated between the ends. For a
  // link 2 long and a vertex 0.5 from its start, the dot product is 1 and the squared length 4, so
  // t is 0.25; depths of 0.4 and 0.8 then give 0.5. Clamping keeps a vertex slightly beyond an end
  // at that end's depth, and a link of no length uses the start depth.
  const float t = squared > 0 ? std::clamp((r.x * d.x + r.y * d.y + r.z * d.z) / squared, 0.0f, 1.0f) : 0.0f;
  return found->second.start + t * (found->second.end - found->second.start);
}

// ---- band adapters ---------------------------------------------------------------

// The end rotation of a deformed element: the turn from the element's model
// direction (x, z) to its drawn direction, plus the end's own rotation
// enlarged by the deformation scale.
geometry::Rotation2D deformedEnd(const ScenePrimitive* p, const feview::ROFA2DBeamVertex* v, float scale) {
  const geometry::Vector2D model{p->b->model.x - p->a->model.x, p->b->model.z - p->a->model.z};
  const geometry::Vector2D drawn{p->b->view.x - p->a->view.x, p->b->view.y - p->a->view.y};
  // The model direction is measured in the x-z plane and the drawn one in view x-y, so the
  // difference holds whatever the projection and the displacement of the two vertices have turned.
  const float turn = std::atan2(drawn.y, drawn.x) - std::atan2(model.y, model.x);
  int32_t status = 0;
  // A status other than 1 makes the end's own rotation count as 0, which leaves the turn of the
  // element alone. The scale is applied inside the arctangent: a value of 0.01 at scale 100 gives
  // atan(-1), or -45 degrees, and however large the scale, this part stays within 90 degrees
  // either way.
  const float r = v->value(&status, 202, 0);
  return geometry::Rotation2D::fromAngle(turn + std::atan(-scale * (status == 1 ? r : 0.0f)));
}

bool deformationShown(const view::ViewProps* v) {
  // Either flag is enough, but the deformation properties must exist as well, because bandPass
  // reads the scale from them without a further test.
  return v && (v->flags & (view::viewDeformed | 0x4)) && viewerState().deformationProps;
}

template <typename Band, typename Element, typename Rotated>
void bandPass(ScenePrimitive* p, Band band, Element element, Rotated rotated) {
  // Holds the conditions that the screen and the print version of the band share; the three
  // callables differ between the two. At most one of them runs: band in pass 5, and in pass 1
  // either element or rotated, depending on whether the deformation is shown.
  if (!(displayFlags() & SYSDISP_BEAM_ELEMENTS)) return;
  view::ViewProps* v = currentView();
  const int32_t q = currentPass();
  if (q == 5) {
    band();
    return;
  }
  // Pass 1 draws the elements with their section depth, which gives way to the limit lines and to
  // line mode. systemDrawModeHook asks for this pass under the same conditions.
  if (q != 1 || limitLinesShown(v) || beamModeLine()) return;
  feview::ROFA2DBeamVertex* a = beamVertexOf(p->a);
  feview::ROFA2DBeamVertex* b = beamVertexOf(p->b);
  // The depths come from the beam vertices, so a segment that ends in any other kind of point is
  // left out of pass 1. The band of pass 5 was drawn above without this need.
  if (!a || !b) return;
  const float wa = bandDepth(p, a), wb = bandDepth(p, b);
  if (deformationShown(v)) {
    const float s = viewerState().deformationProps->scale;
    rotated(deformedEnd(p, a, s), wa, deformedEnd(p, b, s), wb);
  } else {
    element(wa, wb);
  }
}

constexpr int32_t elementEdges = view::beamStartEdge | view::beamEndEdge;

void drawBand(ScenePrimitive* p, void*) {
  bandPass(
      p, [p] { view::drawBeamWidthBand(p, DGREY_CI, 2, -1, 0, 0, 0); },
      [p](float w1, float w2) { view::drawBeamElement(p, elementEdges, w1, w2); },
      [p](const geometry::Rotation2D& r1, float w1, const geometry::Rotation2D& r2, float w2) {
        view::drawBeamElementRotated(p, elementEdges, r1, w1, r2, w2);
      });
}

void plotBand(FILE* file, ScenePrimitive* p, void*) {
  bandPass(
      p,
      [file, p] {
        const BandPen& pen = usedBandPen();
        view::plotBeamWidthBand(file, p, pen.colour, pen.width, -1, 0, 0, 0);
      },
      [file, p](float w1, float w2) { view::plotBeamElement(file, p, elementEdges, w1, w2); },
      [file, p](const geometry::Rotation2D& r1, float w1, const geometry::Rotation2D& r2, float w2) {
        view::plotBeamElementRotated(file, p, elementEdges, r1, w1, r2, w2);
      });
}

// ---- node and support adapters ------------------------------------------------------

uint32_t nodeLabelMode(uint32_t flags) {
  return ((flags & SYSDISP_NODE_NUMBERS) ? 2u : 0u) | ((flags & SYSDISP_NODE_SYMBOLS) ? 1u : 0u);
}

uint32_t supportLabelMode(uint32_t flags) {
  // Node and support flags lead to the same two bits. The terms can be added because one yields 0
  // or 1 and the other 0 or 2, so no carry arises; symbols together with numbers give 3.
  return ((flags & (SYSDISP_NODE_SYMBOLS | SYSDISP_SUPPORT_SYMBOLS)) ? 1u : 0u) +
         ((flags & (SYSDISP_NODE_NUMBERS | SYSDISP_SUPPORT_NUMBERS)) ? 2u : 0u);
}

void drawNode(ScenePrimitive* p, void*) {
  const uint32_t flags = displayFlags();
  if (currentPass() != 6 || !(flags & SYSDISP_NODE_ANY)) return;
  view::drawNodeLabel(p, GetQMUColor(desktopForeground), GetQMUColor(desktopBackground), labelFont,
                      nodeLabelMode(flags) | 0x10000);
}

void plotNode(FILE* file, ScenePrimitive* p, void*) {
  const uint32_t flags = displayFlags();
  if (currentPass() != 6 || !(flags & SYSDISP_NODE_ANY)) return;
  view::plotNodeLabel(file, p, 100, 0, framePlotValues().labelColour, nodeLabelMode(flags) | 0x10000);
}

const feview::ROFA2DConstraintNode* supportOf(const ScenePrimitive* p) {
  return p->object && p->object->isKindOf(feview::ROFA2DConstraintNode::desc)
             ? static_cast<const feview::ROFA2DConstraintNode*>(p->object)
             : nullptr;
}

// The support values of the degrees of freedom x, z and rotation.
struct SupportValues {
  float x, z, rotation;
};
SupportValues supportValuesOf(const feview::ROFA2DConstraintNode* n) {
  return {n->supportValues[0], n->supportValues[2], n->supportValues[4]};
}

void drawSupport(ScenePrimitive* p, void* data) {
  const uint32_t flags = displayFlags();
  if (currentPass() != 6 || !(flags & SYSDISP_SUPPORT_ANY)) return;
  const uint32_t m = supportLabelMode(flags);
  if (const feview::ROFA2DConstraintNode* n = supportOf(p); n && (flags & SYSDISP_SUPPORT_SYMBOLS)) {
    const SupportValues v = supportValuesOf(n);
    // The values are passed in the order z, rotation, x and not in that of the struct. All three
    // are floats, so the compiler would not notice a mix-up; plotSupport keeps the same order.
    view::drawSupportSymbol(p->a->pixelX, p->a->pixelY, v.z, v.rotation, v.x, BLACK_CI, WHITE_CI);
  }
  if (m) view::drawNodeLabel(p, GetQMUColor(desktopForeground), GetQMUColor(desktopBackground), labelFont, m | 0x10000);
  view::drawValuesAtPrimitive(p, data);
}

void plotSupport(FILE* file, ScenePrimitive* p, void* data) {
  const uint32_t flags = displayFlags();
  if (currentPass() != 6 || !(flags & SYSDISP_SUPPORT_ANY)) return;
  const uint32_t m = supportLabelMode(flags);
  if (const feview::ROFA2DConstraintNode* n = supportOf(p); n && (flags & SYSDISP_SUPPORT_SYMBOLS)) {
    // Twice: a wide stroke in colour 0 under a narrow one in colour 100, so
    // that the symbol stands out against whatever lies beneath it.
    const SupportValues v = supportValuesOf(n);
    // The order of the entries is the order of drawing, so the wide stroke must come first or it
    // would cover the narrow one. With a line width of 3 the widths are 6 and 3, which leaves a
    // margin of 1.5 on either side.
    const struct {
      int32_t colour, width;
    } strokes[] = {{0, 2 * framePlotValues().lineWidth}, {100, framePlotValues().lineWidth}};
    for (const auto& stroke : strokes) {
      view::plotPenState(file, stroke.colour, stroke.width);
      view::plotSupportSprings(file, p->a->view.x, p->a->view.y, v.z, v.rotation, v.x, 1.0f, 0.0f);
    }
  }
  if (m) view::plotNodeLabel(file, p, 100, 0, framePlotValues().labelColour, m | 0x10000);
  view::plotValuesAtPrimitive(file, p, data);
}

// ---- beams ----------------------------------------------------------------------------

// What the beam adapters draw, on the screen or into a print file.
struct BeamOut {
  FILE* file;  // null: the screen
  view::ViewProps* view;
  ScenePrimitive* p;

  // The methods choose between the plot function and its screen counterpart by the file pointer
  // alone. What is drawn, and in which pass, is thereby decided once in beamPass and stays the
  // same for both outputs.
  void dashedZone() const {
    file ? view::plotDashedZone(file, view, p) : view::drawDashedZone(view, p, BLACK_CI);
  }
  void bedding(float value) const {
    file ? view::plotBeamBedding(file, view, p, value) : view::drawBeamBedding(view, p, value, BLACK_CI, WHITE_CI);
  }
  void hinges(int32_t count, const float* fractions, int32_t kind) const {
    file ? view::plotBeamHinges(file, view, p, count, fractions, kind)
         : view::drawBeamHinges(view, p, count, fractions, kind);
  }
  void failureMarks() const {
    file ? view::plotCompressionFailureMarks(file, view, p) : view::drawCompressionFailureMarks(view, p);
  }
  void diagram(const ui::FrameProps* props, const geometry::Vector2D& d, int32_t pass) const {
    file ? view::plotLimitLineDiagram(file, view, props, p, d, pass)
         : view::drawLimitLineDiagram(view, props, p, d, pass);
  }
};

// The direction the limit-line diagram of the beam stands out to, in view
// coordinates.
geometry::Vector2D diagramDirection(const BeamOut& out, const feview::ROFA2DBeam* beam, const ui::FrameProps* props) {
  const int32_t mode = props->directionWord & 0xffff;
  const bool fixedFrame =
      out.view->systemProps && (out.view->systemProps->projectionFlags & view::projectionFixedFrame);
  view::ViewScene* scene = out.view->scene;
  // With a fixed frame, in mode 3, or without a scene or beam, the direction is the normal to the
  // drawn edge, worked out at the end. Otherwise it is a spatial axis brought into the view: z of
  // the system in mode 4, the beam's own y in mode 2 and its own z in the remaining modes.
  if (!fixedFrame && mode != 3 && scene && beam) {
    geometry::Vector3D d = mode == 4 ? geometry::Vector3D{0, 0, 1} : mode == 2 ? geometry::Vector3D{0, 1, 0}
                                                                               : geometry::Vector3D{0, 0, 1};
    if (mode != 4) beam->orientation.rotate(d);
    // Subtracting the image of the origin removes any shift in the transformation and leaves the
    // pure direction. The result is not brought to unit length, unlike the normal below.
    const geometry::Vector3D v = scene->toViewCoordinates(d) - scene->toViewCoordinates(geometry::Vector3D{0, 0, 0});
    return {v.x, v.y};
  }
  const float dx = out.p->b->view.x - out.p->a->view.x, dy = out.p->b->view.y - out.p->a->view.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // The edge direction is turned by a quarter and scaled to length 1. An edge from (0, 0) to (3,
  // 4) has length 5 and gives (-0.8, 0.6); an edge seen end-on has no length and gives the zero
  // vector instead of a division by zero.
  return length > 0 ? geometry::Vector2D{-dy / length, dx / length} : geometry::Vector2D{0, 0};
}

void beamPass(const BeamOut& out) {
  ScenePrimitive* p = out.p;
  if (!p->subScene || !out.view) return;
  const int32_t q = out.view->currentPass;
  const uint32_t flags = displayFlags(), options = displayOptions();
  feview::ROFA2DBeam* beam = p->object && p->object->isKindOf(feview::ROFA2DBeam::desc)
                                 ? static_cast<feview::ROFA2DBeam*>(p->object)
                                 : nullptr;
  if (q == 5 && beam) {
    if (options & SYSOPT_DASHED_ZONE) out.dashedZone();
    const float bedding = beam->sectionValues[1];
    if ((flags & SYSDISP_BEDDING) && bedding > 0) out.bedding(bedding);
  }
  if (q == 6 && beam) {
    const float length = beam->sectionValues[0];
    // Turns distances along the beam into fractions of its length. A length of zero or less makes
    // the factor 0, so the positions measured from the start fall on 0 and the one measured from
    // the end on 1.
    const float f = length > 0 ? 1.0f / length : 0.0f;
    if ((options & SYSOPT_HINGES) && (beam->markFlags & 7)) {
      // Bit 4 at b, bit 2 at a from the start, bit 1 at c from the end.
      const float a = beam->sectionValues[2], b = beam->sectionValues[3], c = beam->sectionValues[5];
      // Three places are enough, since each of the three bits adds at most one entry. With length
      // 4, a = 1, b = 2, c = 1 and all bits set, the array becomes 0.5, 0.25, 0.75; the entries
      // follow the order of the tests, not their place on the beam.
      float fractions[3];
      int32_t count = 0;
      if (beam->markFlags & 4) fractions[count++] = b * f;
      if (beam->markFlags & 2) fractions[count++] = a * f;
      if (beam->markFlags & 1) fractions[count++] = 1.0f - c * f;
      out.hinges(count, fractions, 0);
    }
    if (options & SYSOPT_PLASTIC_HINGES)
      for (int32_t i = 0; beam->stations && i < beam->stationCount; ++i) {
        // The plastic hinges go out one at a time with kind 1, so their number is not bound to the
        // array above. A null station list ends the loop before its first step.
        const float at = beam->stations[i].value1 * f;
        out.hinges(1, &at, 1);
      }
    if ((options & SYSOPT_COMPRESSION_FAILURE) && beam->beamRecord) out.failureMarks();
  }
  const ui::FrameProps* props = viewerState().limitLineProps;
  if ((q == 2 || q == 3 || q == 4) && limitLinesShown(out.view) &&
      !feview::leftOutOfGroup(beam, sceneHoldsConcreteBar())) {
    const geometry::Vector2D d = diagramDirection(out, beam, props);
    // This part is drawn in all three passes, followed by the one that belongs to the pass: 0 in
    // pass 2, 1 in pass 3, and 3 in pass 4, where 2 follows unless the numbers are switched off.
    out.diagram(props, d, -1);
    if (q == 2) out.diagram(props, d, 0);
    if (q == 3) out.diagram(props, d, 1);
    if (q == 4) {
      out.diagram(props, d, 3);
      if (!(props->flags & ui::FRAME_NO_NUMBERS)) out.diagram(props, d, 2);
    }
  }
}

// The limit-line band of the beam as it is drawn: its points on the axis
// and on both curves.
void widenByLimitLineBand(view::ViewProps* view, ScenePrimitive* p, geometry::Box2D* box) {
  const ui::FrameProps* props = viewerState().limitLineProps;
  if (!limitLinesShown(view) || !view->scene || !p->subScene) return;
  const feview::ROFA2DBeam* beam = p->object && p->object->isKindOf(feview::ROFA2DBeam::desc)
                                       ? static_cast<feview::ROFA2DBeam*>(p->object)
                                       : nullptr;
  // The same tests as in beamPass, so that the box does not grow by a diagram that is not drawn.
  // The direction must also come from diagramDirection with the same properties, or the box would
  // miss the drawn curves.
  if (feview::leftOutOfGroup(beam, sceneHoldsConcreteBar())) return;
  const int32_t n =
      view::collectDiagramPoints(view->scene, props, p, diagramDirection(BeamOut{nullptr, view, p}, beam, props));
  // The points are read directly after collectDiagramPoints, whose result n bounds the loop; a
  // result of zero leaves the box as it was.
  const view::DiagramPoint* points = view::diagramPoints();
  for (int32_t i = 0; i < n; ++i) {
    box->addPoint(points[i].base);
    box->addPoint(points[i].pointA);
    box->addPoint(points[i].pointB);
  }
}

void drawBeamSystem(ScenePrimitive* p, void*) { beamPass(BeamOut{nullptr, currentView(), p}); }
void plotBeamSystem(FILE* file, ScenePrimitive* p, void*) { beamPass(BeamOut{file, currentView(), p}); }

void drawBeamReference(ScenePrimitive* p, void*) { view::drawEdgeThick(p, BLUE_CI, 1); }

void plotBeamReference(FILE* file, ScenePrimitive* p, void*) {
  if (view::plotColourOutput()) {
    std::fputs("52\n", file);
    view::plotEdge(file, p, 100, framePlotValues().edgeWidth, 11);
    std::fputs("53\n", file);
  } else {
    view::plotEdge(file, p, 100, framePlotValues().edgeWidth, 255);
  }
}

uint32_t beamLabelMode(uint32_t flags) {
  // The three bits are independent and can be combined: numbers with names give 6. The screen and
  // the print labels both use this mapping, so a change here affects both.
  return ((flags & SYSDISP_BEAM_NUMBERS) ? 2u : 0u) | ((flags & SYSDISP_BEAM_GROUP_NUMBERS) ? 1u : 0u) |
         ((flags & SYSDISP_BEAM_NAMES) ? 4u : 0u);
}

void plotBeamLabels(FILE* file, ScenePrimitive* p, void*) {
  const uint32_t flags = displayFlags();
  if (currentPass() != 6 || !(flags & (SYSDISP_BEAM_NUMBERS | SYSDISP_BEAM_NAMES | SYSDISP_BEAM_GROUP_NUMBERS)))
    return;
  view::plotNodeText(file, p, &feview::ROFA2DBeamGroup::desc, 100, 0, 9, beamLabelMode(flags), labelAlignment);
}

void drawNodeMarkerAt(ScenePrimitive* p, int dx, int dy, void*) { view::drawNodeMarker(p, dx, dy); }
void drawEdgeHighlightAt(ScenePrimitive* p, int dx, int dy, void*) { view::drawEdgeHighlight(p, dx, dy); }

ScenePrimitiveClass makeClass(float depthKey) {
  ScenePrimitiveClass c;
  c.depthKey = depthKey;
  return c;
}

struct Classes {
  ScenePrimitiveClass beam = makeClass(1.0f), symbol = makeClass(5.0f), support = makeClass(4.0f),
                      node = makeClass(3.0f), band = makeClass(1.0f);
  // Callbacks not assigned here keep the defaults of ScenePrimitiveClass; the symbol, for one,
  // gets no hit test. Its two system callbacks also differ: the screen one draws an image and the
  // text, the print one the text alone.
  Classes() {
    beam.drawSystem = drawBeamSystem;
    beam.plotSystem = plotBeamSystem;
    beam.drawReference = drawBeamReference;
    beam.plotReference = plotBeamReference;
    beam.hitTest = view::SubScene::pickNested;
    beam.drawAt = drawEdgeHighlightAt;
    beam.widenByDrawing = widenByLimitLineBand;
    symbol.drawSystem = drawBeamTypeSymbol;
    symbol.plotSystem = plotBeamLabels;
    support.drawSystem = drawSupport;
    support.plotSystem = plotSupport;
    support.drawNumbers = view::drawValuesAtPrimitive;
    support.plotNumbers = view::plotValuesAtPrimitive;
    support.hitTest = view::hitSupportNode;
    support.drawAt = drawNodeMarkerAt;
    node.drawSystem = drawNode;
    node.plotSystem = plotNode;
    node.hitTest = view::hitBeamElement;  // the node flags 0x18000000
    node.drawAt = drawNodeMarkerAt;
    band.drawSystem = drawBand;
    band.plotSystem = plotBand;
    band.hitTest = view::hitSystemEdge;  // the element flag 0x40000
    band.drawAt = drawEdgeHighlightAt;
  }
};

const Classes& classes() {
  // Built at the first call and kept at one address until the program ends. The primitives store
  // pointers to its members, so it must not become a temporary or be rebuilt.
  static const Classes c;
  return c;
}

// ---- the scene factory ------------------------------------------------------------------

struct FaceContext {
  // Differs between the walk of the group and that of a beam: the first fills the outer scene, the
  // second the beam's sub-scene. The root, the user data and the map are handed on unchanged.
  view::SubScene* scene;
  view::ViewScene* root;
  int32_t userData;
  std::unordered_map<const geometry::Point*, view::SceneVertex*>* map;
};

view::SceneVertex* vertexAt(const FaceContext& c, geometry::Point* point) {
  // The map is shared by the beams of one build, so a point met again gives back the vertex added
  // first, even if that was under another beam. Adjoining segments thus meet in one vertex.
  auto found = c.map->find(point);
  if (found != c.map->end()) return found->second;
  view::SceneVertex* v = c.scene->addVertex(point, point->position(), point->position2D(), nullptr);
  (*c.map)[point] = v;
  return v;
}

}  // namespace

const BandPen& bandPen() { return framePlotValues().bandPen; }

const view::ScenePrimitiveClass* framePrimitiveClass(FramePrimitive which) {
  const Classes& c = classes();
  switch (which) {
    case FramePrimitive::Beam:
      return &c.beam;
    case FramePrimitive::BeamSymbol:
      return &c.symbol;
    case FramePrimitive::SupportNode:
      return &c.support;
    case FramePrimitive::Node:
      return &c.node;
    case FramePrimitive::BeamBand:
      return &c.band;
  }
  // Reached for a value outside the listed cases, so callers can get null.
  return nullptr;
}

view::ViewScene* buildFaceListHook(geometry::GeoGroup* group, int32_t userData) {
  // The links' neighbours are sought in the whole system, which holds them
  // when the group is a part of it.
  feview::FEViewWorld* system = viewerState().systemWorld;
  // These two values belong to the run and not to the scene. They describe the scene built last,
  // and the drawing callbacks read them later, so they have to be set again with every build.
  linkDepths() = rigidLinkDepths(system ? static_cast<geometry::GeoGroup*>(system) : group);
  sceneHoldsConcreteBar() = feview::holdsConcreteBar(group);
  auto* scene = new view::ViewScene(0, 1e-6f);
  scene->setAspectMode(0);
  std::unordered_map<const geometry::Point*, view::SceneVertex*> map;
  FaceContext context{scene, scene, userData, &map};
  if (group) group->forEach(collectFacesCallback, &context);
  // A null group still gives a scene, an empty one. Nothing here keeps the pointer.
  return scene;
}

bool collectFacesCallback(geometry::Geometric* member, void* data) {
  const FaceContext& c = *static_cast<FaceContext*>(data);
  if (!member) return true;
  // Beams must be tested before the general group case at the end. A beam is itself walked with
  // forEach, so treating it as a plain group would scatter its members and create no beam
  // primitive.
  if (member->isKindOf(feview::ROFA2DBeam::desc)) {
    auto* beam = static_cast<feview::ROFA2DBeam*>(member);
    if (!beam->startNode || !beam->endNode) return true;
    auto* sub = new view::SubScene;
    sub->initLists(c.root, view::sceneSimpleSortPart, 1e-6f);
    FaceContext inner{sub, c.root, c.userData, c.map};
    // Fills the sub-scene before the beam's primitive takes it over. The root passed on is still
    // the outer view scene.
    beam->forEach(addGroupFacesHook, &inner);
    geometry::Point* ends[2] = {beam->startNode, beam->endNode};
    view::SceneVertex* v[2];
    // The end vertices are added straight to the outer scene and not through vertexAt, because the
    // map may hold vertices that were made in a sub-scene.
    for (int i = 0; i < 2; ++i) v[i] = c.scene->addVertex(ends[i], ends[i]->position(), ends[i]->position2D(), nullptr);
    c.scene->addPrimitive(beam, v[0], v[1], v[1], &classes().beam, view::primitiveOwnsSubScene, sub, nullptr);
    geometry::Geometric* label = beam->labelPoint();
    if (label && label->isKindOf(geometry::Point::desc)) {
      auto* point = static_cast<geometry::Point*>(label);
      view::SceneVertex* s = c.scene->addVertex(point, point->position(), point->position2D(), nullptr);
      // A point primitive repeats its vertex three times. Its object is the beam and not the label
      // point, since drawBeamTypeSymbol takes the beam's type and index from it.
      c.scene->addPrimitive(beam, s, s, s, &classes().symbol, 0, nullptr, nullptr);
    }
    return true;
  }
  if (member->isKindOf(feview::FEViewNode3D::desc)) {
    auto* node = static_cast<geometry::Point*>(member);
    view::SceneVertex* v = c.scene->addVertex(node, node->position(), node->position2D(), nullptr);
    const bool support = member->isKindOf(feview::ROFA2DConstraintNode::desc);
    c.scene->addPrimitive(member, v, v, v, support ? &classes().support : &classes().node, 0, nullptr, nullptr);
    return true;
  }
  // Nested groups are walked with the same context, so their members land in the same scene and
  // the nesting disappears. A member that is neither beam, node nor group adds nothing.
  if (geometry::GeoGroup* group = member->asGroup()) group->forEach(collectFacesCallback, data);
  return true;
}

bool addGroupFacesHook(geometry::Geometric* member, void* data) {
  const FaceContext& c = *static_cast<FaceContext*>(data);
  if (!member) return true;
  if (member->isKindOf(geometry::LineSegment::desc)) {
    auto* segment = static_cast<geometry::LineSegment*>(member);
    if (!segment->start || !segment->end) return true;
    view::SceneVertex* a = vertexAt(c, const_cast<geometry::Point*>(segment->start));
    view::SceneVertex* b = vertexAt(c, const_cast<geometry::Point*>(segment->end));
    c.scene->addPrimitive(segment, a, b, b, &classes().band, 0, nullptr, nullptr);
  } else if (member->isKindOf(geometry::Point::desc)) {
    // A point on its own adds a vertex but no primitive, so it is not drawn by itself.
    vertexAt(c, static_cast<geometry::Point*>(member));
  }
  return true;
}

int32_t systemDrawModeHook(view::ViewProps* view, int32_t previousPass) {
  const bool limitLines = limitLinesShown(view);
  const uint32_t flags = view && view->systemProps ? view->systemProps->options : 0;
  const bool lineMode = view && view->systemProps && (view->systemProps->options2 & SYSOPT_BEAM_MODE) == 1;
  switch (previousPass) {
    case 0:
      if (flags & SYSDISP_BEAM_ELEMENTS) return limitLines ? 2 : lineMode ? 3 : 1;
      return limitLines ? 2 : 3;
    case 1:
      return limitLines ? 2 : 3;
    case 2:
      return 3;
    case 3:
      return 5;
    case 5:
      return 6;
    case 6:
      return 4;
    default:
      return 0;
  }
}

void drawBeamTypeSymbol(view::ScenePrimitive* p, void*) {
  view::ViewProps* v = currentView();
  if (!p || !v || v->currentPass != 6 || !v->systemProps) return;
  const uint32_t flags = v->systemProps->options;
  if ((flags & 1) && p->a) {
    const auto* beam = static_cast<const geometry::Geometric*>(p->object);
    const BeamTypeImage image = beamTypeImage(beamSubIndexOf(beam), beamTypeOf(beam));
    Draw_TreeViewImage(image.picture, p->a->pixelX, p->a->pixelY, -1);
  }
  // The image above and the text below depend on separate flags, so either can appear without the
  // other.
  if (!(flags & (SYSDISP_BEAM_NUMBERS | SYSDISP_BEAM_NAMES | SYSDISP_BEAM_GROUP_NUMBERS))) return;
  view::drawNodeText(p, &feview::ROFA2DBeamGroup::desc, GetQMUColor(desktopForeground),
                     GetQMUColor(desktopBackground), labelFont, beamLabelMode(flags), labelAlignment);
}

}  // namespace kestravo
