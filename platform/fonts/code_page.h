// The code page of the texts (see font.h) as the runtime's conversions name
// it, for the code that turns a text to or from Unicode.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/codepage.h"

namespace zw {
rt::CodePage runtime_code_page();
// A name of the file system (UTF-8) as a text of that code page: what every
// title, status line and box that names a file or a project shows.
std::string shown_name(std::string_view name, bool* whole = nullptr);
}  // namespace zw
