#include "kestravo/app/view_picks.h"

#include <algorithm>
#include <cstdlib>

#include "kestravo/app/viewer_session.h"
#include "kestravo/geometry/geometric.h"
#include "kestravo/core/clock.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/selection_sheet.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/screen_furniture.h"
#include "kestravo/view/view_props.h"
#include "platform/window/events.h"

namespace kestravo {

namespace {

constexpr int hoverItems = 10;
constexpr int restPixels = 3;          // the mouse rests while it stays this close
constexpr long long restMs = 1000;     // before the names are shown
constexpr int abortCheckPeriod = 100;  // the pick reads the mouse on every 101st call
constexpr int pollMs = 50;             // the longest wait for the mouse between picks

// What the hover pick keeps while it runs: the run's own, so that a pick
// begun in one run never reads what another left.
struct HoverState : RunPart {
  HoverCollector collect = nullptr;
  int lastX = 0, lastY = 0;  // the mouse before the running scene pick
  bool pressed = false;      // the left button went down during a scene pick
  geometry::Geometric* candidate = nullptr;
  int candidateX = 0, candidateY = 0;
  long long candidateSince = 0;
  bool boxShown = false;
  int polls = 0;  // calls of the abort check since it last read the mouse
};
HoverState& hoverState() { return runPart<HoverState>(); }

// Called by the scene pick for every primitive it asks: on every 101st call
// the mouse is read; a pressed left button is noted, and the pick stops when
// the mouse has moved away in both directions since the pick began.
bool pickAbortCheck(void*) {
  HoverState& hover = hoverState();
  if (++hover.polls <= abortCheckPeriod) return false;
  hover.polls = 0;
  Get_Mouse_Event();
  if (!M_LEFT) return false;
  hover.pressed = true;
  return std::abs(M_XPOS - hover.lastX) > restPixels && std::abs(M_YPOS - hover.lastY) > restPixels;
}

void removeBox() {
  HoverState& hover = hoverState();
  if (!hover.boxShown) return;
  view::showInfoTable(0, 0, nullptr, 0);
  hover.boxShown = false;
}

// The candidate's names, once the mouse has rested on it long enough.
void showCandidateNames() {
  HoverState& hover = hoverState();
  if (hover.boxShown || kestravo::clockMs() - hover.candidateSince <= restMs) return;
  geometry::Geometric* items[hoverItems] = {};
  int n = hover.collect ? hover.collect(hover.candidateX, hover.candidateY, hover.candidate, items, hoverItems) : 0;
  n = std::clamp(n, 0, hoverItems);
  view::showInfoTable(hover.candidateX, hover.candidateY, items, n);
  hover.boxShown = true;
}

// Follows the mouse over the scene until the left button goes down.
void hoverUntilPressed(view::ViewScene* scene) {
  HoverState& hover = hoverState();
  while (!M_LEFT) {
    // The next move or press, or a timer tick while the mouse rests.
    QMU_MESSAGE message;
    InitQMUMessage(&message);
    message.wait = pollMs;
    GetQMUMessage(QMU_EV_MOVE | QMU_EV_LEFT_DOWN | QMU_EV_TIMER, &message);
    hover.pressed = false;
    hover.lastX = M_XPOS;
    hover.lastY = M_YPOS;
    view::ScenePick pick;
    const int answer = scene->pick({int16_t(M_XPOS), int16_t(M_YPOS)}, &pick, 4, pickAbortCheck, nullptr);
    if (hover.pressed) break;
    geometry::Geometric* hit =
        answer == 2 && pick.primitive ? dynamic_cast<geometry::Geometric*>(pick.primitive->object) : nullptr;
    if (!hit) {
      hover.candidate = nullptr;
      removeBox();
      continue;
    }
    if (hit == hover.candidate && std::abs(M_XPOS - hover.candidateX) <= restPixels &&
        std::abs(M_YPOS - hover.candidateY) <= restPixels) {
      showCandidateNames();
      continue;
    }
    hover.candidate = hit;
    hover.candidateX = M_XPOS;
    hover.candidateY = M_YPOS;
    hover.candidateSince = kestravo::clockMs();
    removeBox();
  }
  removeBox();
}

}  // namespace

geometry::Geometric* pickGroupFromList(const char* title, const char* helpKey, geometry::Geometric* const* groups,
                                       int count) {
  if (!groups || count < 1) return nullptr;
  if (count == 1) return groups[0];
  ui::ViewSelectionList* list = ui::ViewSelectionList::fromGroups(title, helpKey, 20, 0, 0, groups, count);
  if (!list) return nullptr;
  geometry::Geometric* chosen = nullptr;
  int& lastPickedIndex = viewerSession().lastPickedIndex;
  list->select(lastPickedIndex);
  if (ui::chooseComponentSheet(list, ui::SELECTION_POPUP | ui::SELECTION_SHORT_NAMES)) {
    lastPickedIndex = list->current;
    if (lastPickedIndex >= 0 && lastPickedIndex < count)
      if (const ui::ViewSelectionListRow* row = list->row(lastPickedIndex))
        chosen = static_cast<geometry::Geometric*>(row->link);
  }
  ui::ViewSelectionList::destroy(list);
  return chosen;
}

PickedPoint pickPointWithHover(HoverCollector collect) {
  HoverState& hover = hoverState();
  hover = HoverState{};
  hover.collect = collect;
  const int cursor = currentMouseCursor();
  setMouseCursor(2);
  view::ViewProps* view = viewerState().currentView;
  if (view && view->scene)
    hoverUntilPressed(view->scene);
  else
    while (!M_LEFT) GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
  GetQMUMessage(QMU_EV_LEFT_UP, nullptr);
  setMouseCursor(cursor);
  hover.collect = nullptr;
  return {M_XPOS, M_YPOS};
}

}  // namespace kestravo
