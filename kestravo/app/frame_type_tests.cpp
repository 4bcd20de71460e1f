/*
 * Answers what kind of frame object a pointer refers to by a kind-of question, which derived
 * classes pass too; the pointer is tested first, so null gives false without a call.
 */
#include "kestravo/app/frame_type_tests.h"

#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/frame_world.h"

namespace kestravo {

bool isBeamObject(const geometry::Geometric* object) {
  return object && object->isKindOf(feview::ROFA2DBeam::desc);
}

bool isSupportNodeObject(const geometry::Geometric* object) {
  return object && object->isKindOf(feview::ROFA2DConstraintNode::desc);
}

bool isNodeObject(const geometry::Geometric* object) {
  return object && object->isKindOf(feview::ROFA2DNode::desc);
}

bool isFrameView(geometry::Geometric* object, void*) {
  return object && object->isKindOf(feview::ROFA2DView::desc);
}

}  // namespace kestravo
