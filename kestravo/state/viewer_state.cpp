#include "kestravo/state/viewer_state.h"

namespace kestravo {

// Print-file messages go to standard output until the program says otherwise.
ViewerState viewerState = [] {
  ViewerState s;
  s.messageStream = stdout;
  return s;
}();

}  // namespace kestravo
