// The scene of the plane frame and the callbacks that draw it: the scene
// factory the view builds its scene with (a line per beam that owns the
// beam's band lines, a symbol point per beam, a point per node and support
// node), the pass iterator that gives the order of the system's drawing
// passes, and per class of primitive the screen callbacks with their plot
// twins, which decide by the view's pass and the system display words.
#pragma once

#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace geometry {
class Geometric;
class GeoGroup;
}  // namespace geometry

namespace feview {
class ROFA2DBeam;
}  // namespace feview

namespace view {
class ViewProps;
class ViewScene;
struct ScenePrimitive;
struct ScenePrimitiveClass;
}  // namespace view

namespace kestravo {

// Display flags (SystemProps::options) and options (options2) read here.
enum : uint32_t {
  SYSDISP_BEAM_NUMBERS = 0x8000,
  SYSDISP_BEAM_NAMES = 0x10000,
  SYSDISP_BEAM_GROUP_NUMBERS = 0x20000,
  SYSDISP_BEAM_ELEMENTS = 0x40000,
  SYSDISP_BEDDING = 0x200000,
  SYSDISP_SUPPORT_NUMBERS = 0x1000000,
  SYSDISP_SUPPORT_SYMBOLS = 0x4000000,
  SYSDISP_NODE_NUMBERS = 0x8000000,
  SYSDISP_NODE_SYMBOLS = 0x10000000,
  SYSDISP_SUPPORT_ANY = 0x1d000000,
  SYSDISP_NODE_ANY = 0x18000000,
  SYSOPT_BEAM_MODE = 0xf,  // 0 "Höhe", 1 "Linie"
  SYSOPT_HINGES = 0x20000,
  SYSOPT_DASHED_ZONE = 0x40000,
  SYSOPT_COMPRESSION_FAILURE = 0x80000,
  SYSOPT_PLASTIC_HINGES = 0x100000,
};

// The pen of the bands' lines: (-1, -1) until the first band is plotted,
// which fixes it to colour 100 and the line width of that moment for the
// rest of the run.
struct BandPen {
  int32_t colour = -1;
  int32_t width = -1;
};

// The numbers the plot adapters write in place of fixed ones: the text
// colour of node and support labels, the width of the band lines and of the
// support symbols (drawn a second time under them at twice the width), the
// width of element edges; and the band pen. They belong to the run (its
// viewer session): the visualiser keeps the start values; the print-list
// generator's picture lists set their own, which stay in force for the rest
// of the run.
struct FramePlotValues {
  int32_t labelColour = 9;
  int32_t lineWidth = 7;
  int32_t edgeWidth = 2;
  BandPen bandPen;
};
FramePlotValues& framePlotValues();

// The depths a rigid link's band is drawn with at its start and end, taken
// from the concrete bars it joins; renewed with every scene of the frame.
struct LinkDepth {
  float start = 0, end = 0;
};
using LinkDepths = std::unordered_map<const feview::ROFA2DBeam*, LinkDepth>;
// The links of the frame that join a concrete bar, with their depths.
LinkDepths rigidLinkDepths(geometry::GeoGroup* frame);
const BandPen& bandPen();

// The primitive classes and their depth keys.
enum class FramePrimitive { Beam, BeamSymbol, SupportNode, Node, BeamBand };
const view::ScenePrimitiveClass* framePrimitiveClass(FramePrimitive which);

// The scene factory: a new scene of the group's frame objects.
view::ViewScene* buildFaceListHook(geometry::GeoGroup* group, int32_t userData);
// GeoGroup::forEach callbacks of the factory: one member of the frame, and
// one member of a beam (its sub-scene's band lines and vertices).
bool collectFacesCallback(geometry::Geometric* member, void* context);
bool addGroupFacesHook(geometry::Geometric* member, void* context);

// The view's pass iterator: 1 (beam elements) or 2 (limit lines), then 3,
// 5, 6, 4, then 0.
int32_t systemDrawModeHook(view::ViewProps* view, int32_t previousPass);

// The beam-symbol primitive on the screen: the type symbol in pass 6 (with
// the system display's symbol bit) and the beam labels.
void drawBeamTypeSymbol(view::ScenePrimitive* primitive, void* mode);

}  // namespace kestravo
