// The program's frame: title and close callback.
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/desktop/registry.h"

namespace {

// The frame's title and close callback live in function-local statics, created on first use.
// Setting a title stores it before publishing; a null title becomes the empty one.
std::string& frame_title() {
  static std::string t;
  return t;
}

QMU_CLOSE_FCT& close_fct() {
  static QMU_CLOSE_FCT f = nullptr;
  return f;
}

}  // namespace

void QMUSetFrameTitle(const char* title) {
  frame_title() = title ? title : "";
  qmu::publish_title(frame_title());
}

const char* QMUGetFrameTitle() { return frame_title().c_str(); }

void QMUSetCloseFct(QMU_CLOSE_FCT fct) { close_fct() = fct; }

QMU_CLOSE_FCT QMUGetCloseFct() { return close_fct(); }
