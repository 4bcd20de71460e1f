// Where a rendered text goes (text.cpp): anchors by the alignment codes,
// the vector font of a text height, and the image put onto the screen.
#pragma once

#include "platform/fonts/text_image.h"

namespace zw {

// Anchor of the text relative to its left end on the base line, by the
// alignment code (horizontal bits 1/2/4, vertical 8/16/32).
void text_anchor(int align, int width, int ascent, int descent, double& ax, double& ay);
// Where a text of the given width and metrics goes in a box by an alignment
// code (pxBTxt's): the box point (x, y) that the text point (ax, ay) relative
// to its base line's left end lands on, and the turn (radians, counter-
// clockwise) of the codes 0x100, 0x200 and 0x400.
struct Box_Anchor {
  double x = 0, y = 0, ax = 0, ay = 0, turn = 0;
};
Box_Anchor anchor_in_box(int align, double x1, double y1, double x2, double y2, int width, int ascent, int descent);

// The vector font for a text height (pxChH's measure): the height is this
// share of the font's em.
constexpr double VECTOR_HEIGHT_PER_EM = 0.73;
FontChoice vector_font_for(double height);

// Puts an image on the screen: image point (ax, ay) lands on (x, y), the
// image turned by angle (radians, counter-clockwise on the screen).
void blit_text(const TextImage& image, double x, double y, double ax, double ay, double angle, unsigned rgb);

}  // namespace zw
