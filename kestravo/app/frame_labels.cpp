/*
 * Walks a group of beams recursively and draws its edges as screen lines, then letters at the ends
 * of what belongs together. One BeamMarkContext travels through the whole walk: drawBeamMarks sets
 * the colour and the level's kind, drawBeamLineHook notes the first start and the last end pixel,
 * and drawBeamMarks reads them back once the members are done.
 */
#include "kestravo/app/frame_labels.h"

#include "kestravo/app/viewer_access.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/points.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"

namespace kestravo {

namespace {
constexpr int markAlignment = 0x100d2;
constexpr int desktopLineColour = -9;
}  // namespace

void drawObjectLabelHook(geometry::GeoGroup* group, LabelDrawRecord* record) {
  geometry::Geometric* container = group ? group->asContainer() : nullptr;
  if (!container || !record) return;
  BeamMarkContext context;
  context.record = record;
  context.colour = BLACK_CI;
  Pop_RFont(2);
  drawBeamMarks(container, &context);
  Push_RFont();
}

void drawBeamMarks(geometry::Geometric* object, BeamMarkContext* context) {
  geometry::GeoGroup* group = object ? object->asGroup() : nullptr;
  if (!group || !context) return;
  const int mode = context->record ? context->record->mode : 0;
  int levelKind = 1;
  const int outerKind = context->kind;
  if (object->isKindOf(feview::ROFA2DBeam::desc)) {
    levelKind = 0;
    context->colour = (mode & 1) ? ((mode & 2) ? BLACK_CI : YELLOW_CI) : GetQMUColor(desktopLineColour);
    pxFgc(context->colour);
    // Inside a chain or free group the flag stays as that group set it, so the start pixel of a
    // chain is that of its first drawn edge and not of its last beam.
    if (context->kind == 0) context->first = 1;
    group->forEach(drawBeamLineHook, context);
  } else {
    context->kind = object->isKindOf(feview::ROFA2DBeamGroup::desc)       ? 1
                    : object->isKindOf(feview::ROFA2DBeamFreeGroup::desc) ? 2
                                                                           : 0;
    context->first = 1;
    group->forEach(
        [](geometry::Geometric* member, void* data) {
          drawBeamMarks(member, static_cast<BeamMarkContext*>(data));
          return true;
        },
        context);
  }
  // The beams of a plain group have kind 0 and get their letters one by one. In a chain the kind
  // is 1, so its beams fail this test and the chain itself passes it after its last member; a free
  // group has kind 2, which matches neither level. A first flag still at 1 means that no edge was
  // drawn, so there are no pixels to use.
  if ((mode & 1) && !(mode & 2) && context->kind == levelKind && context->first == 0) {
    Draw_Aligned_Text(context->start.x, context->start.y, "A", GREEN_CI, BLACK_CI, markAlignment);
    Draw_Aligned_Text(context->end.x, context->end.y, "E", GREEN_CI, BLACK_CI, markAlignment);
  }
  // A group's kind holds for its own members only.
  if (levelKind == 1) context->kind = outerKind;
}

bool drawBeamLineHook(geometry::Geometric* member, void* data) {
  auto* context = static_cast<BeamMarkContext*>(data);
  if (!member || !context || !context->record || !member->isKindOf(geometry::LineSegment::desc)) return true;
  const auto* segment = static_cast<geometry::LineSegment*>(member);
  if (!segment->start || !segment->end) return true;
  const ProjectionPair& projection = context->record->projection;
  if (!projection.transform || !projection.viewport) return true;
  const geometry::PixelPoint a = projectToScreen(projection, segment->start->position());
  const geometry::PixelPoint b = projectToScreen(projection, segment->end->position());
  pxLine(a.x, a.y, b.x, b.y);
  if (context->first) {
    context->start = a;
    context->first = 0;
  }
  context->end = b;
  return true;
}

}  // namespace kestravo
