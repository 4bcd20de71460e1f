// The code page of the texts (see font.h) as the runtime's conversions name
// it, for the code that turns a text to or from Unicode.
#pragma once

#include "platform/runtime/codepage.h"

namespace zw {
rt::CodePage runtime_code_page();
}  // namespace zw
