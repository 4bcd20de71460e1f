#include "kestravo/state/viewer_state.h"

#include <cstdlib>

namespace kestravo {

namespace {

// The scope made last; each links to the one it replaced.
ViewerStateScope* current = nullptr;

}  // namespace

ViewerStateScope::ViewerStateScope() : previous_(current) { current = this; }

void ViewerStateScope::unlink() {
  for (ViewerStateScope** link = &current; *link; link = &(*link)->previous_)
    if (*link == this) {
      *link = previous_;
      return;
    }
}

RunPart& ViewerStateScope::part(const void* key, std::unique_ptr<RunPart> (*make)()) {
  for (auto& [k, p] : parts_)
    if (k == key) return *p;
  return *parts_.emplace_back(key, make()).second;
}

ViewerStateScope::~ViewerStateScope() {
  while (!parts_.empty()) parts_.pop_back();
  unlink();
}

ViewerStateScope& viewerStateScope() {
  if (!current) {
    std::fputs("KESTRAVO: the viewer state was used without a scope that owns it\n", stderr);
    std::abort();
  }
  return *current;
}

ViewerState& viewerState() { return viewerStateScope().state(); }

bool hasViewerState() { return current != nullptr; }

}  // namespace kestravo
