/*
 * Shows the user what the viewer is working on: a busy bracket that steps a spinner, and a panel
 * of six numbered text fields at the top right of the work area. The bracket is given busyTick
 * when it opens, and the tick moves the spinner only when the bracket says a step is due. Fields 1
 * and 2 describe the session's status group, 3 and 4 the current result set. All text goes through
 * showInfoField, so callers need not know whether the fields have been made yet.
 */
#include "kestravo/app/status_panel.h"

#include <cstdio>

#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/geometry/geometric.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/spinners.h"
#include "platform/palette/colour.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace kestravo {

namespace {

BusyBracket busyBracket;

constexpr int statusSpinner = 0;
constexpr int spinnerSize = 21;
constexpr int titleChars = 80;  // of a category's display title

}  // namespace

void beginBusy(const char* /*text*/, int period) {
  const PixelRect& w = screenLayout.workRect;
  busyBracket.open(period, w.x0, w.y0, w.x1, w.y1, busyTick);
}

void endBusy() { busyBracket.close(); }

void busyTick() {
  if (busyBracket.due()) ui::stepSpinner(statusSpinner);
}

bool isBusy() { return busyBracket.isOpen(); }

void buildStatusPanel() {
  // Everything hangs from the work area's top right corner: with r = 640 and t = 60 the sheet
  // spans x 145 to 590 and y 110 to 189. The fields end at r - 85, which leaves the strip from r -
  // 79 to the spinner.
  const int r = screenLayout.workRect.x1, t = screenLayout.workRect.y0;
  Define_Prop_Sheet(r - 495, t + 50, r - 50, t + 129, 0, 0, "", 3, 0);
  viewerSession().statusPanelDefined = 1;
  Activate_Prop_Sheet();
  ui::placeSpinner(statusSpinner, r - 79, t + 79, spinnerSize);
  ui::startSpinner(statusSpinner, 0, spinnerSize);
  // Two rows of two narrow fields, then two wide ones.
  const struct {
    int x0, y0, x1, y1, font;
  } places[6] = {{r - 489, t + 56, r - 289, t + 69, 4098},  {r - 285, t + 56, r - 85, t + 69, 4098},
                 {r - 489, t + 72, r - 289, t + 85, 4098},  {r - 285, t + 72, r - 85, t + 85, 4098},
                 {r - 489, t + 88, r - 85, t + 104, 4096},  {r - 489, t + 107, r - 85, t + 123, 4096}};
  InfoFieldPart& fields = runPart<InfoFieldPart>();
  for (int k = 0; k < 6; ++k) {
    const auto& p = places[k];
    // Fields made before (here or by a tool bar) are moved, the others made.
    if (ui::ViewInfoRow* field = fields.list.field(k))
      field->move(p.x0, p.y0, p.x1, p.y1);
    else
      fields.list.addNew(fields.panelFields[k], p.x0, p.y0, p.x1, p.y1, p.font, 1, INFO_FG_CI, INFO_BG_CI);
  }
  // Fields 5 and 6 get nothing further here, as refreshInfoFields fills only 1 to 4.
  for (int n = 1; n <= 6; ++n) showInfoField(n, nullptr);
}

void closeStatusPanel() {
  // The flag set by buildStatusPanel makes a second close harmless. The fields stay in the list,
  // so the next build moves them.
  if (!viewerSession().statusPanelDefined) return;
  ui::stopSpinner(statusSpinner);
  Undefine_Prop_Sheet();
  viewerSession().statusPanelDefined = 0;
}

ui::ViewInfoRowList& infoFields() { return runPart<InfoFieldPart>().list; }

void showInfoField(int n, const char* text) {
  // Numbers count from 1, list positions from 0; a field not made yet is skipped.
  if (const ui::ViewInfoRow* field = infoFields().field(n - 1)) field->drawText(text);
}

ResultSetInfo resultSetInfo(const geometry::Geometric& resultSet, const toolkit::ClassDesc* categoryClass) {
  const geometry::Geometric* owner = resultSet.owner();
  const bool hasCategory = owner && categoryClass && owner->isKindOf(*categoryClass);
  char title[titleChars + 1] = "?????";
  if (hasCategory) owner->displayTitle(title, sizeof title);
  const int32_t number = resultSet.number();
  // Without a positive number the title stands alone; otherwise "Loads" and 3 give "Loads 3".
  if (number <= 0) return {title, ""};
  char field3[titleChars + 16];
  std::snprintf(field3, sizeof field3, "%s %d", title, int(number));
  const char* setTitle = resultSet.title();
  return {field3, setTitle ? setTitle : ""};
}

void showGroupNameInfo(const feview::FEViewLayer* resultSet) {
  if (!resultSet) {
    showInfoField(3, nullptr);
    showInfoField(4, nullptr);
    return;
  }
  const ResultSetInfo info = resultSetInfo(*resultSet, &feview::FEViewLayerType::desc);
  showInfoField(3, info.category.c_str());
  showInfoField(4, info.title.c_str());
}

void showSelectionInfo(const geometry::Geometric* group) {
  // Null keeps the previous group, which is then drawn again.
  if (group) viewerSession().statusGroup = group;
  refreshInfoFields();
}

void refreshInfoFields() {
  const geometry::Geometric* group = viewerSession().statusGroup;
  showInfoField(1, group ? group->name() : nullptr);
  showInfoField(2, group ? group->title() : nullptr);
  showGroupNameInfo(viewerState().currentResultSet);
}

}  // namespace kestravo
