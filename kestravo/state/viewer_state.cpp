#include "kestravo/state/viewer_state.h"

#include <cstdlib>

namespace kestravo {

namespace {

// The scope made last; each links to the one it replaced.
ViewerStateScope* current = nullptr;

}  // namespace

ViewerStateScope::ViewerStateScope() : previous_(current) { current = this; }

ViewerStateScope::~ViewerStateScope() {
  for (ViewerStateScope** link = &current; *link; link = &(*link)->previous_)
    if (*link == this) {
      *link = previous_;
      return;
    }
}

ViewerState& viewerState() {
  if (!current) {
    std::fputs("KESTRAVO: the viewer state was used without a scope that owns it\n", stderr);
    std::abort();
  }
  return current->state();
}

bool hasViewerState() { return current != nullptr; }

}  // namespace kestravo
