// PNG files through libpng.
#include "platform/window/png.h"

#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"

namespace zw {
namespace {

// The stream stays the caller's: it is neither flushed nor closed here, whatever the result. The
// pixel count must already have been checked, since rgb is indexed without a bound.
bool write_file(FILE* f, int width, int height, const std::vector<unsigned>& rgb) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Made before setjmp, so the row is still alive after an error jump and is freed by the normal
  // return.
  std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
  // libpng reports an error in any later call by jumping back to this point, so one branch cleans
  // up for all the calls below.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // 0x00123456 becomes the bytes 0x12, 0x34, 0x56; the casts cut off the higher bits.
      unsigned v = rgb[static_cast<size_t>(y) * width + x];
      row[3 * x] = static_cast<unsigned char>(v >> 16);
      row[3 * x + 1] = static_cast<unsigned char>(v >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(v);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(const std::string& path, int width, int height, const std::vector<unsigned>& rgb) {
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height) return false;
  // Written beside the picture and renamed over it: a run ended midway
  // (a kill) leaves the old picture, and its half file goes at the next
  // save of the picture, or at exit().
  rt::Save_Beside file(path.c_str());
  FILE* f = file.stream();
  // The chain stops at the first failure, so commit is reached only after the whole picture was
  // written.
  return f && write_file(f, width, height, rgb) && file.commit();
}

bool read_png(const std::string& path, int& width, int& height, std::vector<unsigned>& rgb) {
  FILE* f = rt::fopen(path.c_str(), "rb");
  if (!f) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    if (png) png_destroy_read_struct(&png, nullptr, nullptr);
    std::fclose(f);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (w == 0 || h == 0 || w > 16384 || h > 16384) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  // These four requests bring the accepted formats down to three bytes a pixel. They must come
  // before png_read_update_info, because the row size asked for afterwards has to describe the
  // converted rows.
  png_set_strip_16(png);
  png_set_palette_to_rgb(png);
  png_set_gray_to_rgb(png);
  png_set_strip_alpha(png);
  png_read_update_info(png, info);
  size_t rowbytes = png_get_rowbytes(png, info);
  // The loop below reads bytes up to 3 * w - 1 of each row, so a shorter row is refused.
  if (rowbytes < static_cast<size_t>(w) * 3) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  std::vector<unsigned char> row(rowbytes);
  rgb.assign(static_cast<size_t>(w) * h, 0);
  for (png_uint_32 y = 0; y < h; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (png_uint_32 x = 0; x < w; ++x)
      rgb[static_cast<size_t>(y) * w + x] = (unsigned(row[3 * x]) << 16) | (unsigned(row[3 * x + 1]) << 8) | row[3 * x + 2];
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  // The size is stored only after the last row, so a false return leaves the caller's width and
  // height as they were, though rgb may already have been resized.
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace zw
