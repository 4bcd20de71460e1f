/*
 * Leads from a pixel to the results of one frame object. objectResultsCommand gets the pixel from
 * the hover pick and hands it to pickObjectResults, which picks in the scene, gathers candidates
 * with collectFrameObjects and lets the type of the chosen one decide the window. The hover uses
 * the same collector.
 */
#include "kestravo/app/object_results.h"

#include "kestravo/app/action_dialogs.h"
#include "kestravo/app/view_picks.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/info_windows.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "platform/window/message.h"

namespace kestravo {

namespace {

bool isCandidate(const geometry::Geometric* g) {
  return g->isKindOf(feview::ROFA2DNode::desc) || g->isKindOf(feview::ROFA2DBeam::desc) ||
         g->isKindOf(feview::ROFA2DBeamGroup::desc);
}

}  // namespace

int collectFrameObjects(int, int, geometry::Geometric* start, geometry::Geometric** out, int capacity) {
  int count = 0;
  // Runs from the inside out and skips other types without using a slot: a beam in two nested
  // chains gives the beam, the inner chain and the outer chain, count 3.
  for (geometry::Geometric* g = start; g && count < capacity; g = g->parent())
    if (isCandidate(g)) out[count++] = g;
  return count;
}

void pickObjectResults(int x, int y) {
  view::ViewProps* v = viewerState().currentView;
  if (!v || !v->scene) return;
  view::ScenePick hit;
  if (v->scene->pick(geometry::PixelPoint{int16_t(x), int16_t(y)}, &hit, 4, nullptr, nullptr) != 2 ||
      !hit.primitive) {
    PrintMessage("Kein Objekt gefunden !!!");
    return;
  }
  geometry::Geometric* candidates[maxPickCandidates];
  auto* object = static_cast<geometry::Geometric*>(hit.primitive->object);
  const int count = collectFrameObjects(x, y, object, candidates, maxPickCandidates);
  geometry::Geometric* chosen = pickGroupFromList("Objektergebnisse", nullptr, candidates, count);
  if (!chosen) return;
  // isCandidate admits three types, so the else branch gets nodes; a type added there would also
  // land in the information window.
  if (chosen->isKindOf(feview::ROFA2DBeam::desc) || chosen->isKindOf(feview::ROFA2DBeamGroup::desc))
    lineActionDialog(chosen->asGroup(), 15);
  else
    ui::showObjectInfo(chosen);
}

void objectResultsCommand() {
  const PickedPoint p = pickPointWithHover(collectFrameObjects);
  pickObjectResults(p.x, p.y);
}

}  // namespace kestravo
