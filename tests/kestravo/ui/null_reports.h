// Records the null-pointer reports of the class library while in scope (the
// handler returns, so the reporting operation goes on).
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

#include "kestravo/toolkit/error.h"

namespace ui_test {

class NullReports {
 public:
  NullReports() : previous_(toolkit::setErrorHandler(capture)) { texts().clear(); }
  ~NullReports() { toolkit::setErrorHandler(previous_); }
  NullReports(const NullReports&) = delete;
  NullReports& operator=(const NullReports&) = delete;

  // The texts of the reports so far, in order; other errors as "0x<code>".
  static std::vector<std::string>& texts() {
    static std::vector<std::string> seen;
    return seen;
  }

 private:
  static void capture(const toolkit::ErrorEvent& event) {
    if (event.code != toolkit::TOOLERR_NULL) {
      texts().push_back("0x" + std::to_string(event.code));
      return;
    }
    va_list args;
    va_copy(args, *event.args);
    texts().emplace_back(va_arg(args, const char*));
    va_end(args);
  }
  toolkit::ErrorHandler previous_;
};

}  // namespace ui_test
