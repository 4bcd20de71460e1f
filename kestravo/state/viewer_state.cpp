#include "kestravo/state/viewer_state.h"

namespace kestravo {

namespace {

// Print-file messages go to standard output until the program says otherwise.
ViewerState record = [] {
  ViewerState s;
  s.messageStream = stdout;
  return s;
}();

}  // namespace

ViewerState& viewerState() { return record; }

}  // namespace kestravo
