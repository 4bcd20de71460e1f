// PNG files of the framebuffer (libpng).
#pragma once

#include <string>
#include <vector>

namespace zw {
// Writes RGB pixels (0x00RRGGBB, rows from the top) as an 8-bit RGB PNG,
// beside the target and renamed over it; false on any failure.
[[nodiscard]] bool write_png(const std::string& path, int width, int height, const std::vector<unsigned>& rgb);
// Reads a PNG written by write_png (or any 8-bit RGB/RGBA PNG) for tests.
[[nodiscard]] bool read_png(const std::string& path, int& width, int& height, std::vector<unsigned>& rgb);
}  // namespace zw
