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

std::size_t ViewerStateScope::nextRunPartSlot() {
  static std::size_t next = 0;
  return next++;
}

RunPart& ViewerStateScope::adopt(std::size_t slot, std::unique_ptr<RunPart> part) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = std::move(part);
  made_.push_back(slot);
  return *slots_[slot];
}

ViewerStateScope::~ViewerStateScope() {
  // A part's end may ask for another part (made anew, it goes too).
  while (!made_.empty()) {
    const std::size_t slot = made_.back();
    made_.pop_back();
    slots_[slot].reset();
  }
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
