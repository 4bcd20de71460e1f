// The codes of the visualiser's own error facility (6). The result layers
// raise them; the shell registers their message table (kestravo/app).
#pragma once

#include <cstdint>

namespace kestravo {

enum : uint16_t {
  VIEWER_ERR_OPEN = 0x6000,       // "(%s)": the file
  VIEWER_ERR_VERSION = 0x6001,    // "(%s %.2f)": the file and its version
  VIEWER_ERR_READ = 0x6002,       // "(%s)": the file
  VIEWER_ERR_TEMP_FILE = 0x6003,
  VIEWER_ERR_NO_RESULTS = 0x6004,
};

}  // namespace kestravo
