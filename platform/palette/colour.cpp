// The palette, the desktop colours and the colour roles.
#include "platform/palette/colour.h"

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/desktop/qmu.h"

int BLACK_CI = 0, WHITE_CI = 15, LGREY_CI = 7, MGREY_CI = 8, DGREY_CI = 8, RED_CI = 12, GREEN_CI = 10,
    BLUE_CI = 9, YELLOW_CI = 14, BUTTON_CI = 7, MENUE_CI = 7, MENUE_SUN_CI = 15, MENUE_SHAD_CI = 8,
    MENUE_LIN_CI = 0, EDIT_BG_CI = 15, INFO_FG_CI = 0, INFO_BG_CI = 14;
int N_COLORS = 256;

namespace zw {
namespace {

constexpr int kFirstFree = 16;
constexpr int kLastFree = 199;
constexpr int kDesktopBase = 199;  // GetQMUColor(-n) = 199 + n
constexpr int kDesktopCount = 40;

// The palette: each index's colour and whether it is defined.
struct Palette {
  std::array<unsigned, 256> rgb{};
  std::array<bool, 256> defined{};
};
Palette C;

unsigned pack(int r, int g, int b) {
  auto c = [](int v) { return static_cast<unsigned>(v < 0 ? 0 : v > 255 ? 255 : v); };
  return (c(r) << 16) | (c(g) << 8) | c(b);
}

// A user setting "r g b"; false when unset or malformed.
bool user_rgb(const char* name, unsigned& out) {
  const char* v = QMUGetEnv(name);
  if (!v) return false;
  int r, g, b;
  if (std::sscanf(v, "%d%d%d", &r, &g, &b) != 3) return false;
  out = pack(r, g, b);
  return true;
}

void set_desktop(int code, unsigned rgb) {
  int i = kDesktopBase + code;
  C.rgb[i] = rgb;
  C.defined[i] = true;
}

// The colour roles name entries of the start palette. A program may point
// them elsewhere after defining its own colours; with the start palette back
// they must name the start entries again, or "white" would be whatever the
// start palette holds at the program's index.
int* const kRoles[] = {&BLACK_CI,     &WHITE_CI,      &LGREY_CI,   &MGREY_CI,  &DGREY_CI,   &RED_CI,
                       &GREEN_CI,     &BLUE_CI,       &YELLOW_CI,  &BUTTON_CI, &MENUE_CI,   &MENUE_SUN_CI,
                       &MENUE_SHAD_CI, &MENUE_LIN_CI, &EDIT_BG_CI, &INFO_FG_CI, &INFO_BG_CI};
constexpr size_t kRoleCount = sizeof kRoles / sizeof kRoles[0];
// Their values at start (taken after the definitions above in this file).
const std::array<int, kRoleCount> kStartRoles = [] {
  std::array<int, kRoleCount> start{};
  for (size_t i = 0; i < kRoleCount; ++i) start[i] = *kRoles[i];
  return start;
}();
}  // namespace

void reset_palette() {
  for (size_t i = 0; i < kRoleCount; ++i) *kRoles[i] = kStartRoles[i];
  // A VGA-like start palette for 0 ... 15; the rest free.
  static const unsigned vga[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                   0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                   0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  C.rgb.fill(0);
  C.defined.fill(false);
  for (int i = 0; i < 16; ++i) {
    C.rgb[i] = vga[i];
    C.defined[i] = true;
  }
  for (int n = 1; n <= kDesktopCount; ++n) set_desktop(n, 0xC0C0C0);
  unsigned background = 0xD4D0C8, light = 0xFFFFFF, dark = 0x808080, button = 0xD4D0C8, shadow = 0x404040;
  user_rgb("MENUE.CI", background);
  user_rgb("SUNNY.CI", light);
  user_rgb("SHADOW.CI", dark);
  user_rgb("BUTTON.CI", button);
  user_rgb("DARK.CI", shadow);
  set_desktop(1, background);
  set_desktop(2, light);
  set_desktop(3, dark);
  set_desktop(4, button);
  set_desktop(5, 0x000000);   // info text
  set_desktop(6, 0x808080);   // disabled text
  set_desktop(7, 0xFFFFE1);   // info background
  set_desktop(8, 0xFFFFFF);   // edit background
  set_desktop(9, 0x000000);   // enabled text
  set_desktop(10, 0x000080);  // selection background
  set_desktop(11, 0xFFFFFF);  // selection text
  set_desktop(15, shadow);
  set_desktop(21, 0xFF0000);  // marker
}

int colour_index(int code) {
  if (code < 0) {
    int n = code == INT_MIN ? 1 : -code;
    if (n > kDesktopCount) n = 1;
    return kDesktopBase + n;
  }
  return code & 0xFF;  // also the low byte of a 0x10000000 word
}

unsigned colour_rgb(int code) { return C.rgb[colour_index(code)]; }

int title_bar_colour() { return Nearest_RGB_Color(0, 64, 128); }

}  // namespace zw

void pxSCR(int index, int r, int g, int b) {
  if (index < 0 || index > 255) return;
  zw::C.rgb[index] = zw::pack(r, g, b);
  zw::C.defined[index] = true;
}

void pxQCR(int index, int* r, int* g, int* b) {
  unsigned v = zw::colour_rgb(index);
  if (r) *r = static_cast<int>(v >> 16);
  if (g) *g = static_cast<int>((v >> 8) & 0xFF);
  if (b) *b = static_cast<int>(v & 0xFF);
}

int Nearest_RGB_Color(int r, int g, int b) {
  unsigned want = zw::pack(r, g, b);
  for (int i = 0; i <= zw::kLastFree; ++i)
    if (zw::C.defined[i] && zw::C.rgb[i] == want) return i;
  for (int i = zw::kFirstFree; i <= zw::kLastFree; ++i)
    if (!zw::C.defined[i]) {
      pxSCR(i, r, g, b);
      return i;
    }
  int best = 0;
  long best_d = -1;
  for (int i = 0; i <= zw::kLastFree; ++i) {
    if (!zw::C.defined[i]) continue;
    long dr = static_cast<long>(zw::C.rgb[i] >> 16) - ((want >> 16) & 0xFF);
    long dg = static_cast<long>((zw::C.rgb[i] >> 8) & 0xFF) - ((want >> 8) & 0xFF);
    long db = static_cast<long>(zw::C.rgb[i] & 0xFF) - (want & 0xFF);
    long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (best_d < 0 || d < best_d) {
      best_d = d;
      best = i;
    }
  }
  return best;
}

int Nearest_Color_Index(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

int GetQMUColor(int code) {
  if (code >= 0) return code;
  return zw::colour_index(code);
}

int GetVUZColor(int code) { return GetQMUColor(code); }

namespace {
int g_rpc_colours[7];
}
void Set_RPC_Color(int which, int c1, int c2, int c3, int c4, int c5, int c6) {
  int v[7] = {which, c1, c2, c3, c4, c5, c6};
  for (int i = 0; i < 7; ++i) g_rpc_colours[i] = v[i];
}
