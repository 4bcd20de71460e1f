// Helpers of the FE view tests: quoted texts, a captured standard output and
// the desktop object's names set for a scope.
#pragma once

#include <cstdlib>
#include <string>

namespace feview_test {

// The text between the quote bytes 0xAE and 0xAF.
inline std::string q(const std::string& text) { return "\xAE" + text + "\xAF"; }

// QMU_CUROB_BASICNAME and QMU_CUROB_SUFFIXNAME set while alive, unset after.
class DesktopObject {
 public:
  DesktopObject(const char* base, const char* suffix) {
    setenv("QMU_CUROB_BASICNAME", base, 1);
    setenv("QMU_CUROB_SUFFIXNAME", suffix, 1);
  }
  ~DesktopObject() {
    unsetenv("QMU_CUROB_BASICNAME");
    unsetenv("QMU_CUROB_SUFFIXNAME");
  }
  DesktopObject(const DesktopObject&) = delete;
  DesktopObject& operator=(const DesktopObject&) = delete;
};

}  // namespace feview_test
