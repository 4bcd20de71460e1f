// stelvo_bilder DIR: draws the pictures of the main screen and its dialogs and
// writes them as BMP files into the program directory DIR (most into "80").
// The pictures are plain line drawings; each dimension of the main picture is
// labelled beside the place where the screen puts its number field.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/window/zelkwin.h"

namespace {

// Picture origin on the main screen's view area: fields are placed in view
// coordinates, the picture starts at (68, 31).
constexpr int OX = 68, OY = 31, W = 720, H = 525;

int colour(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

void text(int x, int y, const char* t, int font = 4096) {
  pxSFnt(font);
  pxText(x - OX, y - OY, t, -1);
}
void line(int x0, int y0, int x1, int y1) { pxLine(x0 - OX, y0 - OY, x1 - OX, y1 - OY); }
void poly(std::initializer_list<int> xy) {
  int x[16] = {}, y[16] = {}, n = 0;
  for (auto it = xy.begin(); it != xy.end(); it += 2) x[n] = *it - OX, y[n] = *(it + 1) - OY, ++n;
  pxFill(n, x, y);
  for (int i = 0; i < n; ++i) pxLine(x[i], y[i], x[(i + 1) % n], y[(i + 1) % n]);
}

bool save(const std::string& path, int w, int h) {
  zw::Picture p;
  p.width = w, p.height = h;
  const auto& fb = zw::frame_pixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.rgb.push_back(fb[static_cast<size_t>(y) * NPIXEL_X + x] & 0xFFFFFF);
  return zw::write_bmp(path, p);
}

void main_picture() {
  pxView(0, 0, W - 1, H - 1);
  pxBgc(colour(255, 251, 240));
  pxCls();
  const int black = colour(0, 0, 0), soil = colour(222, 200, 150), concrete = colour(175, 175, 175);
  const int water = colour(40, 90, 220), load = colour(160, 40, 40);
  // Soil behind the stem, with the berms rising to the right.
  pxFgc(soil);
  poly({280, 200, 420, 200, 480, 170, 560, 170, 620, 140, 760, 140, 760, 445, 300, 445, 300, 440});
  pxFgc(black);
  line(280, 200, 420, 200), line(420, 200, 480, 170), line(480, 170, 560, 170), line(560, 170, 620, 140);
  line(620, 140, 760, 140);
  // The wall: toe, stem leaning back, heel.
  pxFgc(concrete);
  poly({170, 455, 240, 445, 250, 200, 280, 200, 300, 440, 520, 445, 520, 500, 170, 490});
  pxFgc(black);
  // Ground in front, at the excavation depth.
  line(80, 420, 240, 420);
  // Ground water on both sides.
  pxFgc(water);
  line(600, 232, 760, 232), line(95, 330, 238, 330);
  pxFgc(load);
  // The loads: arrows onto the ground surface (the places that open the loads).
  const int arrows[3][2] = {{335, 196}, {452, 166}, {577, 136}};
  for (const auto& a : arrows) {
    for (int dx = -14; dx <= 14; dx += 14) {
      line(a[0] + dx, a[1] - 50, a[0] + dx, a[1] - 4);
      line(a[0] + dx - 4, a[1] - 10, a[0] + dx, a[1] - 4), line(a[0] + dx + 4, a[1] - 10, a[0] + dx, a[1] - 4);
    }
    line(a[0] - 18, a[1] - 50, a[0] + 18, a[1] - 50);
  }
  // Dimension lines and the labels beside the fields.
  pxFgc(black);
  line(150, 200, 150, 445), line(150, 445, 150, 455), line(150, 455, 150, 490);
  for (int y : {200, 445, 455, 490}) line(145, y, 155, y);
  line(170, 512, 520, 512);
  for (int x : {170, 240, 250, 280, 300, 520}) line(x, 507, x, 517);
  line(530, 440, 530, 500);
  for (int y : {440, 445, 490, 500}) line(526, y, 534, y);
  struct Label {
    int x, y;
    const char* t;
  };
  // A field of six characters is about 60 pixels wide, one of five about 52.
  const Label labels[] = {{138, 295, "d3"}, {138, 406, "d2"}, {138, 437, "d1"}, {258, 521, "d7"},
                          {288, 547, "d8"}, {326, 498, "d9"}, {365, 547, "d10"}, {432, 524, "d11"},
                          {596, 406, "d5"}, {596, 437, "d4"}, {596, 466, "d6"}, {596, 220, "d15"},
                          {216, 311, "d16"}, {251, 357, "d17"}};
  for (const Label& l : labels) text(l.x, l.y, l.t, 0x11000);
  text(360, 60, "Winkelstützwand", 0x11004);
}


// Centred texts of column headings, two lines each.
void headings(const int* centres, const char* const (*lines)[2], int n, int y) {
  pxSFnt(0x1002);
  for (int i = 0; i < n; ++i)
    for (int l = 0; l < 2; ++l) {
      const int w = pxTextWidth(lines[i][l], -1);
      pxText(centres[i] - w / 2, y + 12 * l, lines[i][l], -1);
    }
}

void clear(int w, int h) {
  pxView(0, 0, w - 1, h - 1);
  pxBgc(colour(255, 251, 240));
  pxCls();
}

// The berm dialog: a sketch of the ground surface, the table's headings and
// the labels of the ground surface's end.
void berm_picture() {
  clear(518, 440);
  const int black = colour(0, 0, 0), soil = colour(222, 200, 150);
  pxFgc(soil);
  int x[] = {40, 150, 230, 300, 380, 470, 500, 500, 40};
  int y[] = {120, 120, 80, 80, 40, 40, 20, 170, 170};
  pxFill(9, x, y);
  pxFgc(colour(175, 175, 175));
  pxRect(20, 30, 40, 170);
  pxFgc(black);
  for (int i = 0; i < 7; ++i) pxLine(x[i], y[i], x[i + 1], y[i + 1]);
  pxSFnt(0x1002);
  pxText(70, 113, "Berme 1", -1), pxText(240, 73, "Berme 2", -1), pxText(390, 33, "Ende", -1);
  pxText(160, 112, "b", -1), pxText(196, 104, "h", -1);
  pxSFnt(0x11000);
  pxText(28, 12, "Bermen und Böschungen", -1);
  const int centres[] = {98, 158, 218, 278};
  const char* const lines[][2] = {{"Bermen-", "breite [cm]"}, {"Böschung", "b [cm]"}, {"Böschung", "h [cm]"},
                                  {"Wichte", "[kN/m³]"}};
  headings(centres, lines, 4, 178);
  pxSFnt(0x1000);
  pxText(378, 262, "Geländeende:", -1);
  pxText(420, 283, "\xBB [°]", -1);  // beta
  pxText(436, 305, "l [cm]", -1);
  pxText(436, 327, "\xC0 [kN/m³]", -1);  // gamma
}

// The soil-layer dialog: the headings of the table's columns.
void soil_picture() {
  clear(955, 85);
  pxFgc(colour(0, 0, 0));
  pxSFnt(0x11000);
  pxText(10, 16, "Bodenschichten", -1);
  const int centres[] = {110, 202, 266, 326, 386, 446, 506, 578, 650, 718, 788, 850, 920};
  const char* const lines[][2] = {{"Bezeichnung", ""},      {"Unterkante", "[cm]"},    {"Dicke", "[cm]"},
                                  {"\xDA", "[°]"},          {"\xC0", "[kN/m³]"},      {"\xC0'", "[kN/m³]"},
                                  {"c", "[kN/m²]"},         {"\xBD" "a", "[°]"},       {"K agh", "[-]"},
                                  {"K ch", "[-]"},          {"\xBD" "p", "[°]"},       {"K pgh", "[-]"},
                                  {"Es", "[MN/m²]"}};  // phi, gamma, delta
  headings(centres, lines, 13, 52);
}

// The detail-point dialog: the wall with points on its two members.
void points_picture() {
  clear(300, 70);
  pxFgc(colour(175, 175, 175));
  pxRect(60, 4, 72, 52), pxRect(20, 52, 160, 62);
  pxFgc(colour(200, 0, 0));
  for (const auto& p : {std::pair{66, 20}, std::pair{66, 40}, std::pair{45, 57}, std::pair{120, 57}}) pxRect(p.first - 2, p.second - 2, p.first + 2, p.second + 2);
  pxFgc(colour(0, 0, 0));
  pxSFnt(0x1002);
  pxText(172, 24, "Wand: ab Wandfuß", -1);
  pxText(172, 50, "Fundament: ab Sporn", -1);
}


// The listing symbol at the top right of both load pictures (the sheet's hot
// area (650, 5)-(727, 70) opens the system listing).
void listing_symbol() {
  pxFgc(colour(255, 255, 255));
  pxRect(660, 8, 716, 66);
  pxFgc(colour(0, 0, 0));
  pxLine(660, 8, 716, 8), pxLine(716, 8, 716, 66), pxLine(716, 66, 660, 66), pxLine(660, 66, 660, 8);
  for (int y = 18; y <= 48; y += 6) pxLine(666, y, 710, y);
  pxSFnt(0x1002);
  pxText(670, 62, "Liste", -1);
}

// Area loads: the wall with loads on the toe, the wall head and a berm.
void area_load_picture() {
  clear(745, 260);
  const int black = colour(0, 0, 0), soil = colour(222, 200, 150), load = colour(160, 40, 40);
  pxFgc(soil);
  int sx[] = {230, 330, 380, 520, 520, 250};
  int sy[] = {60, 60, 35, 35, 150, 150};
  pxFill(6, sx, sy);
  pxFgc(colour(175, 175, 175));
  int wx[] = {120, 200, 205, 230, 250, 330, 330, 120};
  int wy[] = {135, 135, 60, 60, 135, 135, 150, 150};
  pxFill(8, wx, wy);
  pxFgc(black);
  pxLine(30, 110, 200, 110);
  pxLine(230, 60, 330, 60), pxLine(330, 60, 380, 35), pxLine(380, 35, 520, 35);
  pxFgc(load);
  auto block = [&](int x0, int x1, int y) {
    pxLine(x0, y - 24, x1, y - 24);
    for (int x = x0; x <= x1; x += 10) pxLine(x, y - 24, x, y - 2), pxLine(x - 3, y - 6, x, y - 2), pxLine(x + 3, y - 6, x, y - 2);
  };
  block(60, 110, 108), block(260, 310, 58), block(410, 470, 33);
  pxFgc(black);
  pxSFnt(0x1002);
  pxText(50, 125, "v. Sporn", -1), pxText(255, 75, "Wandkopf", -1), pxText(420, 50, "Berme", -1);
  pxLine(260, 20, 310, 20), pxText(280, 16, "l", -1);
  pxLine(230, 8, 260, 8), pxText(238, 5, "ya", -1);
  pxSFnt(0x11000);
  pxText(20, 20, "Flächenlasten", -1);
  listing_symbol();
}

// Line loads: the forces Py, Pz and the moment M at the level z.
void line_load_picture() {
  clear(760, 338);
  const int black = colour(0, 0, 0), load = colour(160, 40, 40);
  pxFgc(colour(175, 175, 175));
  pxRect(300, 20, 325, 70);
  pxFgc(load);
  pxLine(312, 0, 312, 18), pxLine(308, 12, 312, 18), pxLine(316, 12, 312, 18);
  pxLine(270, 30, 298, 30), pxLine(292, 26, 298, 30), pxLine(292, 34, 298, 30);
  pxFgc(black);
  pxSFnt(0x1002);
  pxText(318, 10, "Pz", -1), pxText(262, 26, "Py", -1), pxText(330, 34, "M", -1);
  pxLine(345, 30, 345, 60), pxText(350, 50, "z", -1);
  pxSFnt(0x11000);
  pxText(20, 20, "Linienlasten", -1);
  listing_symbol();
}

// The small pictures of the load rows: a switch showing "edit" and one
// showing "unlimited", the options button and its inactive face.
bool small_pictures(const std::string& dir) {
  bool ok = true;
  auto store = [&](const char* name, int w, int h) { ok = save(dir + "/" + name, w, h) && ok; };
  const int face = colour(233, 231, 227), black = colour(0, 0, 0), grey = colour(150, 150, 150);
  clear(12, 13);
  pxBgc(face), pxCls(), pxFgc(black);
  pxLine(2, 10, 9, 3), pxLine(3, 10, 10, 3), pxLine(2, 11, 4, 11);
  store("mbutedit.bmp", 12, 13);
  pxBgc(face), pxCls(), pxFgc(black);
  pxSFnt(0x1000);
  pxText(0, 10, "\xEC", -1);  // the unlimited sign
  store("mbutinfi.bmp", 12, 13);
  for (int inactive = 0; inactive < 2; ++inactive) {
    clear(21, 15);
    pxBgc(face), pxCls();
    pxFgc(inactive ? grey : colour(0, 0, 128));
    pxLine(1, 1, 19, 1), pxLine(19, 1, 19, 13), pxLine(19, 13, 1, 13), pxLine(1, 13, 1, 1);
    pxSFnt(0x11002);
    pxText(7, 11, "O", -1);
    store(inactive ? "O_But2i.bmp" : "O_But2.bmp", 21, 15);
  }
  return ok;
}

// Button faces 300 pixels wide: a vertical gradient between two colours. The
// text buttons' faces (one file serves "textbuttonbg.bmp" and
// "TextButtonBg.bmp", names being found without regard to case) and their
// roll-over faces, inactive ones paler; the wide picture buttons.
bool button_face(const std::string& path, int h, int r0, int g0, int b0, int r1, int g1, int b1) {
  clear(300, h);
  for (int y = 0; y < h; ++y) {
    const double t = h > 1 ? static_cast<double>(y) / (h - 1) : 0;
    pxFgc(colour(static_cast<int>(r0 + t * (r1 - r0)), static_cast<int>(g0 + t * (g1 - g0)),
                 static_cast<int>(b0 + t * (b1 - b0))));
    pxLine(0, y, 299, y);
  }
  return save(path, 300, h);
}

bool button_faces(const std::string& dir) {
  bool ok = button_face(dir + "/TextButtonBg.bmp", 19, 250, 250, 246, 214, 214, 206);
  ok = button_face(dir + "/TextButtonBg_ro.bmp", 19, 255, 244, 214, 240, 204, 140) && ok;
  ok = button_face(dir + "/TextButtonBgInaktive.bmp", 19, 244, 244, 242, 232, 232, 230) && ok;
  ok = button_face(dir + "/TextButtonBgInaktive_ro.bmp", 19, 240, 240, 238, 226, 226, 224) && ok;
  ok = button_face(dir + "/Button300.bmp", 20, 248, 248, 244, 200, 200, 192) && ok;
  return button_face(dir + "/Button300i.bmp", 20, 246, 246, 244, 226, 226, 222) && ok;
}

// Dialog button strips: each row holds four cells of the button's size
// (inactive, normal, under the mouse, pressed). Outside the rounded face the
// cell keeps the caller's transparent colour.
using Icon = void (*)(int cx, int cy, int ink);

void frame(int x0, int y0, int x1, int y1) {
  pxLine(x0, y0, x1, y0), pxLine(x1, y0, x1, y1), pxLine(x1, y1, x0, y1), pxLine(x0, y1, x0, y0);
}

void button_row(int y, int w, int h, int outside, Icon icon) {
  const int faces[4][3] = {{240, 240, 238}, {246, 246, 240}, {255, 240, 200}, {214, 214, 206}};
  for (int state = 0; state < 4; ++state) {
    const int x = state * w;
    pxFgc(outside);
    pxRect(x, y, x + w - 1, y + h - 1);
    pxFgc(colour(faces[state][0], faces[state][1], faces[state][2]));
    pxRect(x + 1, y + 1, x + w - 2, y + h - 2);
    pxFgc(state == 0 ? colour(170, 170, 170) : colour(90, 90, 110));
    pxLine(x + 2, y, x + w - 3, y), pxLine(x + 2, y + h - 1, x + w - 3, y + h - 1);
    pxLine(x, y + 2, x, y + h - 3), pxLine(x + w - 1, y + 2, x + w - 1, y + h - 3);
    pxLine(x + 1, y + 1, x + 1, y + 1), pxLine(x + w - 2, y + 1, x + w - 2, y + 1);
    pxLine(x + 1, y + h - 2, x + 1, y + h - 2), pxLine(x + w - 2, y + h - 2, x + w - 2, y + h - 2);
    const int shift = state == 3 ? 1 : 0;
    icon(x + w / 2 + shift, y + h / 2 + shift, state == 0 ? colour(160, 160, 160) : colour(0, 0, 128));
  }
}

void arrow_right(int x0, int x1, int y, int ink) {
  pxFgc(ink);
  for (int d = -1; d <= 1; ++d) pxLine(x0, y + d, x1 - 2, y + d);
  for (int i = 0; i <= 4; ++i) pxLine(x1 - 5 + i, y - 5 + i, x1 - 5 + i, y + 5 - i);
}

// Import from a QMU component: an arrow into a component's box.
void import_component_icon(int cx, int cy, int ink) {
  arrow_right(cx - 17, cx - 1, cy, ink);
  pxFgc(ink);
  frame(cx + 1, cy - 9, cx + 15, cy + 9), frame(cx + 2, cy - 8, cx + 14, cy + 8);
  pxLine(cx + 5, cy - 3, cx + 11, cy - 3), pxLine(cx + 5, cy + 3, cx + 11, cy + 3);
}

// Delete all load cases: a list struck through by a red cross.
void delete_all_icon(int cx, int cy, int ink) {
  pxFgc(ink);
  frame(cx - 10, cy - 12, cx + 10, cy + 12);
  for (int y = cy - 7; y <= cy + 7; y += 5) pxLine(cx - 6, y, cx + 6, y);
  const bool grey = ink == colour(160, 160, 160);
  pxFgc(grey ? ink : colour(200, 0, 0));
  for (int d = 0; d <= 1; ++d) pxLine(cx - 13 + d, cy - 13, cx + 13 + d, cy + 13), pxLine(cx + 13 + d, cy - 13, cx - 13 + d, cy + 13);
}

// Import from a text file: a sheet with a folded corner, an arrow leaving it.
void import_file_icon(int cx, int cy, int ink) {
  pxFgc(ink);
  pxLine(cx - 16, cy - 12, cx - 4, cy - 12), pxLine(cx - 4, cy - 12, cx + 1, cy - 7), pxLine(cx + 1, cy - 7, cx + 1, cy + 12);
  pxLine(cx + 1, cy + 12, cx - 16, cy + 12), pxLine(cx - 16, cy + 12, cx - 16, cy - 12);
  pxLine(cx - 4, cy - 12, cx - 4, cy - 7), pxLine(cx - 4, cy - 7, cx + 1, cy - 7);
  for (int y = cy - 3; y <= cy + 7; y += 5) pxLine(cx - 13, y, cx - 2, y);
  arrow_right(cx + 3, cx + 17, cy, ink);
}

// The hints page's button: a sign "i" in a circle and the button's text.
void reactivate_icon(int cx, int cy, int ink) {
  pxFgc(ink);
  const int ix = cx - 90;
  for (int a = 0; a < 32; ++a) {
    const double t0 = a * 6.2832 / 32, t1 = (a + 1) * 6.2832 / 32;
    pxLine(ix + static_cast<int>(7 * std::cos(t0)), cy + static_cast<int>(7 * std::sin(t0)),
           ix + static_cast<int>(7 * std::cos(t1)), cy + static_cast<int>(7 * std::sin(t1)));
  }
  pxRect(ix - 1, cy - 5, ix, cy - 4), pxRect(ix - 1, cy - 2, ix, cy + 4);
  pxSFnt(0x1000);
  const char* t = "Hinweise reaktivieren";
  pxText(cx + 8 - pxTextWidth(t, -1) / 2, cy + 4, t, -1);
}

bool button_strips(const std::string& dir) {
  const int white = colour(255, 255, 255);
  clear(4 * 51, 112);
  pxBgc(white), pxCls();
  button_row(0, 51, 33, white, import_component_icon);
  button_row(36, 51, 36, colour(198, 222, 228), delete_all_icon);
  button_row(76, 51, 36, white, import_file_icon);
  bool ok = save(dir + "/VuvGrImportButton.bmp", 4 * 51, 112);
  clear(4 * 212, 21);
  button_row(0, 212, 21, colour(255, 251, 240), reactivate_icon);
  return save(dir + "/but_hinweise_reaktivieren.bmp", 4 * 212, 21) && ok;
}

// Axes of a stress-strain sketch with the origin at (ox, oy).
void axes(int ox, int oy, int w, int h) {
  arrow_right(ox, ox + w, oy, colour(0, 0, 0));
  for (int d = -1; d <= 1; ++d) pxLine(ox + d, oy, ox + d, oy - h + 2);
  for (int i = 0; i <= 4; ++i) pxLine(ox - 5 + i, oy - h + 5 - i, ox + 5 - i, oy - h + 5 - i);
  pxSFnt(0x1000);
  pxText(ox + 9, oy - h + 12, "\xCC", -1);  // sigma, right of the axis
  pxText(ox + w - 12, oy - 8, "\xBE", -1);  // epsilon, above the axis
}

void dashed(int x0, int y0, int x1, int y1) {
  pxSULn(0xF0F0F0F0u), pxSLn(4);
  pxLine(x0, y0, x1, y1);
  pxSLn(0);
}

// The concrete's parabola-rectangle diagram and the steel's bilinear one, on
// the material panels' transparent colour.
bool material_diagrams(const std::string& dir) {
  const int paper = colour(239, 253, 238), black = colour(0, 0, 0), curve = colour(0, 0, 160);
  clear(220, 192);
  pxBgc(paper), pxCls();
  axes(40, 160, 170, 150);
  pxFgc(curve);
  const int ox = 40, oy = 160, e2 = 80, eu = 150, top = 100;
  int px = ox, py = oy;
  for (int e = 1; e <= e2; ++e) {
    const double r = 1.0 - static_cast<double>(e) / e2;
    const int y = oy - static_cast<int>(top * (1.0 - r * r) + 0.5);
    pxLine(px, py, ox + e, y), pxLine(px, py - 1, ox + e, y - 1);
    px = ox + e, py = y;
  }
  pxLine(ox + e2, oy - top, ox + eu, oy - top), pxLine(ox + e2, oy - top - 1, ox + eu, oy - top - 1);
  pxFgc(black);
  dashed(ox + e2, oy - top, ox + e2, oy), dashed(ox + eu, oy - top, ox + eu, oy), dashed(ox, oy - top, ox + e2, oy - top);
  pxSFnt(0x1000);
  pxText(ox - 32, oy - top + 4, "f", -1), pxSFnt(0x1002), pxText(ox - 25, oy - top + 7, "cd", -1);
  pxSFnt(0x1000), pxText(ox + e2 - 10, oy + 16, "\xBE", -1), pxSFnt(0x1002), pxText(ox + e2 - 2, oy + 19, "c2", -1);
  pxSFnt(0x1000), pxText(ox + eu - 14, oy + 16, "\xBE", -1), pxSFnt(0x1002), pxText(ox + eu - 6, oy + 19, "c2u", -1);
  bool ok = save(dir + "/tools/bemop_fcd.bmp", 220, 192);

  clear(216, 141);
  pxBgc(paper), pxCls();
  axes(40, 112, 166, 104);
  const int sx = 40, sy = 112, ey = 30, fy = 70, eut = 140, ft = 82;
  pxFgc(curve);
  for (int d = 0; d <= 1; ++d) pxLine(sx, sy - d, sx + ey, sy - fy - d), pxLine(sx + ey, sy - fy - d, sx + eut, sy - ft - d);
  pxFgc(black);
  dashed(sx, sy - fy, sx + ey, sy - fy), dashed(sx, sy - ft, sx + eut, sy - ft), dashed(sx + eut, sy - ft, sx + eut, sy);
  pxSFnt(0x1000), pxText(sx - 32, sy - fy + 10, "f", -1), pxSFnt(0x1002), pxText(sx - 25, sy - fy + 13, "yk", -1);
  pxSFnt(0x1000), pxText(sx - 32, sy - ft - 2, "f", -1), pxSFnt(0x1002), pxText(sx - 25, sy - ft + 1, "tk", -1);
  pxSFnt(0x1000), pxText(sx + eut - 14, sy + 16, "\xBE", -1), pxSFnt(0x1002), pxText(sx + eut - 6, sy + 19, "uk", -1);
  return save(dir + "/tools/bemop_fyk.bmp", 216, 141) && ok;
}

// The data-set dialog's pictures, below its list: a disk taking a sheet
// (save), a sheet leaving a disk (load) and a list with a pencil (edit).
void disk(int x, int y, int ink) {
  pxFgc(colour(90, 120, 190));
  pxRect(x, y, x + 60, y + 60);
  pxFgc(colour(235, 235, 235));
  pxRect(x + 12, y + 4, x + 48, y + 24);
  pxFgc(colour(60, 60, 70));
  pxRect(x + 16, y + 36, x + 44, y + 58);
  pxFgc(ink);
  frame(x, y, x + 60, y + 60);
}

void sheet(int x, int y, int ink) {
  pxFgc(colour(255, 255, 255));
  pxRect(x, y, x + 36, y + 46);
  pxFgc(ink);
  frame(x, y, x + 36, y + 46);
  for (int l = y + 10; l <= y + 38; l += 7) pxLine(x + 6, l, x + 30, l);
}

void arrow_down(int x, int y0, int y1, int ink) {
  pxFgc(ink);
  for (int d = -2; d <= 2; ++d) pxLine(x + d, y0, x + d, y1 - 6);
  for (int i = 0; i <= 7; ++i) pxLine(x - 7 + i, y1 - 7 + i, x + 7 - i, y1 - 7 + i);
}

bool data_set_pictures(const std::string& dir) {
  const int black = colour(0, 0, 0), green = colour(40, 140, 60);
  clear(120, 172);
  sheet(42, 6, black), arrow_down(60, 56, 92, green), disk(30, 100, black);
  bool ok = save(dir + "/Save_PSC_Data.bmp", 120, 172);
  clear(138, 172);
  disk(39, 6, black), arrow_down(69, 70, 106, green), sheet(51, 112, black);
  ok = save(dir + "/Load_PSC_Data.bmp", 138, 172) && ok;
  clear(155, 162);
  pxFgc(colour(255, 255, 255));
  pxRect(30, 20, 110, 140);
  pxFgc(black);
  frame(30, 20, 110, 140);
  for (int y = 36; y <= 124; y += 22) {
    pxFgc(colour(160, 224, 128)), pxRect(38, y - 6, 46, y + 2);
    pxFgc(black), pxLine(52, y - 2, 100, y - 2);
  }
  pxFgc(colour(200, 120, 0));
  for (int d = -3; d <= 3; ++d) pxLine(96 + d, 120, 140 + d, 60);
  pxFgc(black);
  pxLine(93, 120, 92, 130), pxLine(99, 120, 92, 130);
  return save(dir + "/Work_PSC_Data.bmp", 155, 162) && ok;
}

// The 12 x 12 switch pictures of the soil-profile table (white is left out
// where they are placed): a track with its knob right when on, left when off;
// paler when the switch cannot be used.
bool switch_pictures(const std::string& dir) {
  const struct {
    const char* file;
    bool on, active;
  } pictures[] = {{"switch_on.bmp", true, true},
                  {"switch_off.bmp", false, true},
                  {"switch_on_inaktive.bmp", true, false},
                  {"switch_off_inaktive.bmp", false, false}};
  bool ok = true;
  for (const auto& p : pictures) {
    pxView(0, 0, 11, 11);
    pxBgc(colour(255, 255, 255));
    pxCls();
    pxFgc(p.on ? (p.active ? colour(40, 160, 40) : colour(170, 210, 170))
               : (p.active ? colour(150, 150, 150) : colour(215, 215, 215)));
    pxRect(1, 3, 10, 8);
    const int knob = p.on ? 6 : 1;
    pxFgc(p.active ? colour(0, 0, 0) : colour(160, 160, 160));
    pxRect(knob, 1, knob + 4, 10);
    ok = save(dir + "/" + p.file, 12, 12) && ok;
  }
  return ok;
}

// The explorer button's strip: its row starts at y = 250 (the rows above
// belong to the desktop's other buttons and stay in the background colour);
// the icon is a folder under a magnifying glass.
void explorer_icon(int cx, int cy, int ink) {
  pxFgc(ink);
  frame(cx - 13, cy - 6, cx + 7, cy + 10);
  pxLine(cx - 13, cy - 6, cx - 10, cy - 10), pxLine(cx - 10, cy - 10, cx - 4, cy - 10), pxLine(cx - 4, cy - 10, cx - 2, cy - 6);
  for (int a = 0; a < 24; ++a) {
    const double t0 = a * 6.2832 / 24, t1 = (a + 1) * 6.2832 / 24;
    pxLine(cx + 6 + static_cast<int>(6 * std::cos(t0)), cy - 3 + static_cast<int>(6 * std::sin(t0)),
           cx + 6 + static_cast<int>(6 * std::cos(t1)), cy - 3 + static_cast<int>(6 * std::sin(t1)));
  }
  for (int d = 0; d <= 1; ++d) pxLine(cx + 10 + d, cy + 1, cx + 15 + d, cy + 6);
}

bool explorer_strip(const std::string& dir) {
  clear(4 * 38, 250 + 38);
  button_row(250, 38, 38, colour(255, 251, 240), explorer_icon);
  return save(dir + "/deskbuts.bmp", 4 * 38, 250 + 38);
}

// The family logo beside the import buttons (white is left out): "7Q" in a
// rounded box.
bool family_logo(const std::string& dir) {
  pxView(0, 0, 55, 14);
  pxBgc(colour(255, 255, 255));
  pxCls();
  pxFgc(colour(0, 60, 140));
  frame(1, 0, 19, 14);
  pxSFnt(0x1000);
  pxText(4, 11, "7Q", -1);
  return save(dir + "/Vuv7Q.bmp", 56, 15);
}

// The design-situation sheet's legend: the four design situations of the
// geotechnical code with their short names.
bool design_situation_legend(const std::string& dir) {
  pxView(0, 0, 300, 65);
  pxBgc(colour(255, 255, 255));
  pxCls();
  const char* rows[][2] = {
      {"BS-P", "ständig"}, {"BS-T", "vorübergehend"}, {"BS-A", "außergewöhnlich"}, {"BS-E", "Erdbeben"}};
  pxFgc(colour(90, 60, 30));
  frame(0, 0, 300, 65);
  pxSFnt(0x1000);
  pxFgc(colour(0, 0, 0));
  pxText(8, 17, "Bemessungssituationen nach DIN 1054", -1);
  for (int i = 0; i < 4; ++i) {
    const int x = 6 + 142 * (i / 2), y = 38 + 18 * (i % 2);
    pxFgc(colour(0, 0, 128));
    pxText(x, y, rows[i][0], -1);
    pxFgc(colour(0, 0, 0));
    pxText(x + 36, y, rows[i][1], -1);
  }
  return save(dir + "/bemsit1054erl.bmp", 301, 66);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "stelvo_bilder PROGRAM-DIRECTORY\n");
    return 2;
  }
  ::setenv("QMU_SCREEN", "1024x768", 1);
  zw::set_front_end("headless");
  if (Init_Grafik_Mode() != 0 || Init_RFont() != 0) return 2;
  const std::string dir = argv[1];
  bool ok = true;
  main_picture();
  ok = save(dir + "/80/Edit_WSM_Main.bmp", W, H) && ok;
  berm_picture();
  ok = save(dir + "/80/Edit_WSM_Bermen.bmp", 518, 440) && ok;
  soil_picture();
  ok = save(dir + "/80/Edit_WSM_Schichten.bmp", 955, 85) && ok;
  points_picture();
  ok = save(dir + "/specpts.bmp", 300, 70) && ok;
  area_load_picture();
  ok = save(dir + "/80/Edit_WSM_AreaLoad.bmp", 745, 260) && ok;
  line_load_picture();
  ok = save(dir + "/80/Edit_WSM_LineLoad.bmp", 760, 338) && ok;
  ok = small_pictures(dir) && ok;
  ok = button_faces(dir) && ok;
  ok = button_strips(dir) && ok;
  ok = material_diagrams(dir) && ok;
  ok = data_set_pictures(dir) && ok;
  ok = switch_pictures(dir) && ok;
  ok = explorer_strip(dir) && ok;
  ok = family_logo(dir) && ok;
  ok = design_situation_legend(dir) && ok;
  Exit_Grafik_Mode();
  return ok ? 0 : 1;
}
