#include "kestravo/app/viewer_session.h"

#include <cstdio>
#include <cstdlib>

#include "kestravo/app/result_catalogue.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/view_props.h"

namespace kestravo {

namespace {

// The session made last: the one the application layer works in.
ViewerSession* current = nullptr;

}  // namespace

ViewerSession::ViewerSession() : viewLight(std::make_unique<ui::LightSource>()), previous_(current) {
  current = this;
}

ViewerSession::~ViewerSession() {
  // The viewer state stops showing what goes with the session.
  if (viewerState.contourProps == contour.get()) viewerState.contourProps = nullptr;
  if (viewerState.currentView == view.get()) viewerState.currentView = nullptr;
  ui::dropTableFormats();
  current = previous_;
}

ResultCatalogue& ViewerSession::catalogue() {
  if (handed_) return *handed_;
  if (!own_) own_ = std::make_unique<ResultCatalogue>();
  return *own_;
}

ViewerSession& viewerSession() {
  if (!current) {
    std::fputs("KESTRAVO: the application layer was used without a session\n", stderr);
    std::abort();
  }
  return *current;
}

}  // namespace kestravo
