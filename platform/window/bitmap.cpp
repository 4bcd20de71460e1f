// BMP pictures: reading, caching and drawing (whole, cut-out, scaled, with a
// transparent colour), the placeholder for a missing picture.
#include "platform/window/bitmap.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "platform/desktop/qmu.h"
#include "platform/palette/colour.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "platform/window/draw.h"
#include "platform/window/internal.h"

namespace zw {
namespace {

// Turns picture names into pixel arrays and puts them on the screen. The public draw calls go
// through load, which resolves the name with find_picture and either returns a cached picture or
// has read_bmp collect the bytes and decode_bmp unpack them. A picture then goes to draw, which
// plots it pixel by pixel; a failed load goes to placeholder instead. The shared state is the
// cache, which is never compared with the files, so clear_picture_cache has to follow a change on
// disk. write_bmp goes the other way and leaves the cache alone.
constexpr int kMaxSide = 8192;
// Limits what read_bmp gathers in memory. The largest 24-bit picture, 8192 x 8192, needs 192 MiB
// of pixels and fits.
constexpr size_t kMaxFile = 256u * 1024 * 1024;

unsigned u16(const unsigned char* p) { return p[0] | (p[1] << 8); }
// The top byte is made unsigned before the shift, because a value of 128 or more shifted by 24
// does not fit a signed int.
unsigned u32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned>(p[3]) << 24); }

// Returns false so that a check can set the reason and leave in one statement; error may be null.
bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// Keyed by the mapped path, so different names that lead to the same file share one entry.
std::map<std::string, std::shared_ptr<Picture>> g_cache;

std::shared_ptr<Picture> load(const char* name) {
  std::string path = find_picture(name);
  if (path.empty()) return nullptr;
  auto it = g_cache.find(path);
  if (it != g_cache.end()) return it->second;
  auto pic = std::make_shared<Picture>();
  // Failures are not cached: an unreadable picture is tried again at the next draw.
  if (!read_bmp(path, *pic)) return nullptr;
  // The whole cache goes at once when a new picture meets more than 200 entries. Callers hold
  // shared pointers, so a picture being drawn outlives the clearing.
  if (g_cache.size() > 200) g_cache.clear();
  g_cache[path] = pic;
  return pic;
}

void placeholder(int x0, int y0, int x1, int y1, const char* name) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  int keep;
  // The foreground colour is global state, so it is saved here and put back after the cross is
  // drawn.
  pxQFgc(&keep);
  pxFgc(Nearest_RGB_Color(240, 240, 240));
  pxRect(x0, y0, x1, y1);
  pxFgc(Nearest_RGB_Color(128, 128, 128));
  pxFrame(x0, y0, x1, y1);
  pxLine(x0, y0, x1, y1);
  pxLine(x0, y1, x1, y0);
  pxFgc(keep);
  trace("picture-missing", name ? name : "");
}

// Draws picture pixels: the source cut-out into the destination, 1:1 or scaled.
// Pixels of the colour `transparent` (RGB, < 0 none) and, in a picture with a
// palette, of the palette entry `index` (< 0 none) are left out.
void draw(const Picture& pic, int sx0, int sy0, int sx1, int sy1, int dx0, int dy0, int dx1, int dy1, bool scale,
          long transparent, int index = -1) {
  // Pictures without a palette have an empty index array, so the palette test must be switched off
  // for them before any lookup.
  const bool by_index = index >= 0 && !pic.index.empty();
  if (sx0 > sx1) std::swap(sx0, sx1);
  if (sy0 > sy1) std::swap(sy0, sy1);
  if (dx0 > dx1) std::swap(dx0, dx1);
  if (dy0 > dy1) std::swap(dy0, dy1);
  // Only the source is clipped to the picture. The destination stays put, so the first pixel left
  // after clipping lands on (dx0, dy0).
  sx0 = std::max(sx0, 0);
  sy0 = std::max(sy0, 0);
  sx1 = std::min(sx1, pic.width - 1);
  sy1 = std::min(sy1, pic.height - 1);
  if (sx0 > sx1 || sy0 > sy1) return;
  int sw = sx1 - sx0 + 1, sh = sy1 - sy0 + 1, dw = dx1 - dx0 + 1, dh = dy1 - dy0 + 1;
  // Without scaling the smaller of the two sizes decides, so neither rectangle is overrun.
  for (int y = 0; y < (scale ? dh : std::min(dh, sh)); ++y)
    for (int x = 0; x < (scale ? dw : std::min(dw, sw)); ++x) {
      // Picks the nearest source pixel by integer division: 4 source columns over 8 give 0, 0, 1,
      // 1, 2, 2, 3, 3. As x stays below dw, the result stays within sx1; the wide type keeps the
      // product from overflowing.
      int px = scale ? sx0 + static_cast<int>(static_cast<long long>(x) * sw / dw) : sx0 + x;
      int py = scale ? sy0 + static_cast<int>(static_cast<long long>(y) * sh / dh) : sy0 + y;
      unsigned v = pic.at(px, py);
      if (transparent >= 0 && v == static_cast<unsigned long>(transparent)) continue;
      if (by_index && pic.index[static_cast<size_t>(py) * pic.width + px] == index) continue;
      plot(dx0 + x, dy0 + y, v);
    }
}

// Packs the colour in the form of Picture::rgb, so draw can compare directly: (255, 0, 128)
// becomes 0xFF0080. One negative part is enough to turn transparency off.
long transparent_rgb(int r, int g, int b) {
  if (r < 0 || g < 0 || b < 0) return -1;
  return (static_cast<long>(std::min(r, 255)) << 16) | (std::min(g, 255) << 8) | std::min(b, 255);
}

}  // namespace

// Every check comes before the first write to out, so a failed decode leaves the caller's picture
// as it was.
bool decode_bmp(const unsigned char* d, size_t size, Picture& out, std::string* error) {
  // 26 bytes are the 14-byte file header and the smallest info header of 12, enough for the fixed
  // reads of that form.
  if (size < 26 || d[0] != 'B' || d[1] != 'M') return fail(error, "not a BMP file");
  size_t offset = u32(d + 10);
  size_t header = u32(d + 14);
  if (header != 12 && header < 40) return fail(error, "unknown BMP header");
  if (14 + header > size) return fail(error, "BMP header cut short");
  long width, height;
  unsigned bpp, compression = 0, used = 0;
  if (header == 12) {
    width = static_cast<int16_t>(u16(d + 18));
    height = static_cast<int16_t>(u16(d + 20));
    bpp = u16(d + 24);
  } else {
    width = static_cast<int32_t>(u32(d + 18));
    height = static_cast<int32_t>(u32(d + 22));
    bpp = u16(d + 28);
    compression = u32(d + 30);
    used = u32(d + 46);
  }
  bool top_down = height < 0;
  if (top_down) height = -height;
  // Besides refusing empty pictures, these bounds keep the later size products small.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return fail(error, "BMP size out of range");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return fail(error, "unsupported BMP depth");
  if (compression != 0 && !(compression == 3 && bpp == 32)) return fail(error, "compressed BMP");
  // Palette.
  std::vector<unsigned> palette;
  if (bpp <= 8) {
    // A count of 0 in the header stands for the full palette, for example 16 entries at 4 bits.
    size_t count = used ? used : (1u << bpp);
    if (count > 256) return fail(error, "BMP palette too large");
    // Palette entries take 3 bytes with the 12-byte header and 4 with the longer ones.
    size_t entry = header == 12 ? 3 : 4;
    size_t at = 14 + header;
    if (at + count * entry > size) return fail(error, "BMP palette cut short");
    for (size_t i = 0; i < count; ++i) {
      const unsigned char* p = d + at + i * entry;
      palette.push_back((unsigned(p[2]) << 16) | (unsigned(p[1]) << 8) | p[0]);
    }
    // Brings the palette to the full range of the depth, so any pixel value is a valid subscript.
    // A 4-bit picture with 10 colours gets black for entries 10 to 15.
    palette.resize(1u << bpp, 0);
  }
  // Rows are padded to multiples of 4 bytes: 5 pixels at 24 bits are 15 bytes and take 16.
  size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
  // The offset is tested first, so the subtraction cannot wrap below zero.
  if (offset > size || stride * static_cast<size_t>(height) > size - offset) return fail(error, "BMP pixels cut short");
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.rgb.assign(static_cast<size_t>(width) * height, 0);
  out.index.assign(bpp <= 8 ? static_cast<size_t>(width) * height : 0, 0);
  for (long y = 0; y < height; ++y) {
    // Bottom-up files store the last row first; out is filled from the top in both cases.
    const unsigned char* row = d + offset + stride * static_cast<size_t>(top_down ? y : height - 1 - y);
    unsigned* dst = &out.rgb[static_cast<size_t>(y) * width];
    for (long x = 0; x < width; ++x) {
      unsigned entry = 0;
      switch (bpp) {
        // The leftmost pixel sits in the highest bit: x = 10 reads byte 1, shifted right by 5.
        case 1: entry = (row[x / 8] >> (7 - (x & 7))) & 1; break;
        case 4: entry = (row[x / 2] >> ((x & 1) ? 0 : 4)) & 15; break;
        case 8: entry = row[x]; break;
      }
      if (bpp <= 8) {
        dst[x] = palette[entry];
        out.index[static_cast<size_t>(y) * width + x] = static_cast<unsigned char>(entry);
        continue;
      }
      switch (bpp) {
        case 24: dst[x] = (unsigned(row[3 * x + 2]) << 16) | (unsigned(row[3 * x + 1]) << 8) | row[3 * x]; break;
        case 32: dst[x] = (unsigned(row[4 * x + 2]) << 16) | (unsigned(row[4 * x + 1]) << 8) | row[4 * x]; break;
      }
    }
  }
  return true;
}

bool read_bmp(const std::string& path, Picture& out, std::string* error) {
  FILE* f = rt::fopen(path.c_str(), "rb");
  if (!f) return fail(error, "cannot open");
  std::vector<unsigned char> data;
  unsigned char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    // Tested before the block is appended, so the buffer never grows past the limit.
    if (data.size() + n > kMaxFile) {
      std::fclose(f);
      return fail(error, "BMP file too large");
    }
    data.insert(data.end(), buf, buf + n);
  }
  std::fclose(f);
  return decode_bmp(data.data(), data.size(), out, error);
}

bool write_bmp(const std::string& path, const Picture& pic) {
  // The pixel array must match the sides exactly, since the loop below reads every position.
  if (pic.width <= 0 || pic.height <= 0 || pic.rgb.size() != static_cast<size_t>(pic.width) * pic.height) return false;
  size_t stride = ((static_cast<size_t>(pic.width) * 24 + 31) / 32) * 4;
  size_t image = stride * pic.height;
  // 54 is the 14-byte file header plus the 40-byte info header. Header fields not set below, and
  // the row padding, rely on the zero fill.
  std::vector<unsigned char> d(54 + image, 0);
  auto put32 = [&](size_t at, unsigned v) {
    for (int i = 0; i < 4; ++i) d[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  d[0] = 'B';
  d[1] = 'M';
  put32(2, static_cast<unsigned>(d.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<unsigned>(pic.width));
  put32(22, static_cast<unsigned>(pic.height));
  d[26] = 1;
  d[28] = 24;
  put32(34, static_cast<unsigned>(image));
  put32(38, 3780);
  put32(42, 3780);
  for (int y = 0; y < pic.height; ++y) {
    unsigned char* row = &d[54 + stride * (pic.height - 1 - y)];
    for (int x = 0; x < pic.width; ++x) {
      unsigned v = pic.at(x, y);
      row[3 * x] = static_cast<unsigned char>(v);
      row[3 * x + 1] = static_cast<unsigned char>(v >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(v >> 16);
    }
  }
  // Written beside the picture and renamed over it: a run ended midway
  // (a kill) leaves the old picture, and its half file goes at the next
  // save of the picture, or at exit().
  rt::Save_Beside file(path.c_str());
  FILE* f = file.stream();
  // The order matters: commit is reached only after every byte was accepted, so a short write does
  // not replace the old picture.
  return f && std::fwrite(d.data(), 1, d.size(), f) == d.size() && file.commit();
}

std::string find_picture(const char* name) {
  if (!name || !*name) return "";
  // The name as given wins over the program directory, EXEC and DATA, which are tried in that
  // order.
  if (rt::file_exists(name)) return rt::map_path(name);
  const char* bases[] = {CurOb_Programpath(), QMUGetEnv("EXEC"), QMUGetEnv("DATA")};
  std::string n = name;
  while (!n.empty() && (n[0] == '\\' || n[0] == '/')) n.erase(0, 1);
  for (const char* base : bases) {
    if (!base || !*base) continue;
    std::string candidate = std::string(base) + "\\" + n;
    if (rt::file_exists(candidate.c_str())) return rt::map_path(candidate);
  }
  return "";
}

void clear_picture_cache() { g_cache.clear(); }

}  // namespace zw

void pxDrawDIB(const char* file, int x0, int y0, int x1, int y1) {
  zw::ensure_screen();
  auto pic = zw::load(file);
  if (!pic) {
    zw::placeholder(x0, y0, x1, y1, file);
  } else {
    zw::draw(*pic, 0, 0, pic->width - 1, pic->height - 1, x0, y0, x1, y1, true, -1);
  }
  zw::drawn();
}

void pxDrawTransparentDIB(const char* file, int x0, int y0, int x1, int y1, int mode, int index, int r, int g, int b) {
  zw::ensure_screen();
  auto pic = zw::load(file);
  if (!pic) {
    zw::placeholder(x0, y0, x1, y1, file);
  } else {
    zw::draw(*pic, 0, 0, pic->width - 1, pic->height - 1, x0, y0, x1, y1, mode == 210, zw::transparent_rgb(r, g, b),
             index);
  }
  zw::drawn();
}

void pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int dx0, int dy0, int dx1,
                                 int dy1, int mode, int index, int r, int g, int b) {
  zw::ensure_screen();
  auto pic = zw::load(file);
  if (!pic) {
    zw::placeholder(dx0, dy0, dx1, dy1, file);
  } else {
    zw::draw(*pic, sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, mode == 210, zw::transparent_rgb(r, g, b), index);
  }
  zw::drawn();
}

int Draw_RPC_File(const char* name, int x, int y, int frame, int background, int fill) {
  zw::ensure_screen();
  std::string n = name ? name : "";
  if (!n.empty() && n[0] == '#') {
    std::string key = n.substr(1);
    // The table below holds lower-case names, so the key is lowered to match any spelling. The
    // cast avoids passing a negative char to tolower.
    for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, int> kBuiltIn[] = {
        {"sanduhr.rpc", 5}, {"info.rpc", 1}, {"question.rpc", 2}, {"warning.rpc", 3}, {"error.rpc", 4}};
    for (auto& [k, kind] : kBuiltIn)
      if (key == k) {
        zw::draw_symbol(kind, x, y, 32, frame, background, fill);
        zw::drawn();
        return 0;
      }
    // An unknown name starting with '#' is not looked up as a file.
    zw::placeholder(x, y, x + 31, y + 31, name);
    zw::drawn();
    return -1;
  }
  auto pic = zw::load(name);
  if (!pic) {
    zw::placeholder(x, y, x + 31, y + 31, name);
    zw::drawn();
    return -1;
  }
  zw::draw(*pic, 0, 0, pic->width - 1, pic->height - 1, x, y, x + pic->width - 1, y + pic->height - 1, false, -1);
  zw::drawn();
  return 0;
}
