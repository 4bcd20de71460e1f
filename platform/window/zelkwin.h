// The window library: screen, colours, drawing, fonts, pictures, events,
// message boxes, number texts and the headless/X11 front ends.
#pragma once

#include "platform/fonts/font.h"
#include "platform/numfmt/numfmt.h"
#include "platform/palette/colour.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "platform/window/png.h"
#include "platform/window/screen.h"
// Property sheets and what is built on them.
#include "platform/window/copy_action.h"
#include "platform/window/help.h"
#include "platform/window/lineal.h"
#include "platform/window/menu.h"
#include "platform/window/movewin.h"
#include "platform/window/sheet.h"
#include "platform/window/tools.h"
