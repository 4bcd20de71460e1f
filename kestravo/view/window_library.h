// The window library as the views and their drawing primitives reach it:
// colours and colour indices, pixel drawing, raster and vector text, fonts
// and their metrics, the clipping viewport, buffering and saved screen
// rectangles, the mouse and the cross cursor, the ruler, the floating
// windows, the busy function and number texts. Pixels are ints, y downwards.
#pragma once

#include "platform/fonts/font.h"
#include "platform/numfmt/numfmt.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/lineal.h"
#include "platform/window/movewin.h"
#include "platform/window/screen.h"
#include "platform/window/tools.h"
