// Proportions that no L-shaped retaining wall has (see wandform.h).
#include "stelvo/app/wandform.h"

#include <cstdarg>
#include <cstdio>

#include "stelvo/wall/gr_dat01.h"

namespace {

// Lengths compare at a tenth of a millimetre, below what the fields show.
constexpr double EPS = 1e-3;

// The attribute makes the compiler check each call's arguments against its format: the format is
// parameter 2, the values start at 3. A text longer than 299 bytes is cut, not overrun.
__attribute__((format(printf, 2, 3))) void fehler(std::vector<std::string>& out, const char* format, ...) {
  char text[300];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  out.emplace_back(text);
}

}  // namespace

std::vector<std::string> Wandform_Fehler(const WSM_Geometrie& g) {
  std::vector<std::string> out;
  const double h = g.d1 + g.d2 + g.d3;
  const double b = g.d7 + g.d8 + g.d9 + g.d10 + g.d11;
  const double heel_top = g.d4 + g.d5;
  // Equality already counts as a fault, since a heel as high as the wall leaves no back face. With
  // d1, d2, d3 = 50, 10, 350 the height is 410, so d4 + d5 = 60 passes and 410 does not.
  if (heel_top > h - EPS)
    fehler(out, "d4 + d5 = %.1f cm (hinterer Sporn) reicht bis über die Wandhöhe d1 + d2 + d3 = %.1f cm", heel_top, h);
  if (g.d7 > 3.0 * h + EPS)
    fehler(out, "d7 = %.1f cm (vorderer Sporn) ist länger als die dreifache Wandhöhe d1 + d2 + d3 = %.1f cm", g.d7, h);
  if (g.d11 > 3.0 * h + EPS)
    fehler(out, "d11 = %.1f cm (hinterer Sporn) ist länger als die dreifache Wandhöhe d1 + d2 + d3 = %.1f cm", g.d11,
           h);
  if (g.d2 > EPS && g.d7 < EPS) fehler(out, "d2 = %.1f cm (Anstieg des Sporns) ohne vorderen Sporn (d7 = 0)", g.d2);
  if (g.d5 > EPS && g.d11 < EPS) fehler(out, "d5 = %.1f cm (Abfall des Sporns) ohne hinteren Sporn (d11 = 0)", g.d5);
  if (g.d8 > g.d3 + EPS)
    fehler(out, "d8 = %.1f cm (Anzug vorn) ist größer als die Höhe der Vorderseite d3 = %.1f cm", g.d8, g.d3);
  // Without a back face the first check has already reported the heel, and a second line comparing
  // d10 with a height of zero or less would only confuse. With h = 410 and heel_top = 60, d10 may
  // reach 350.
  const double back = h - heel_top;
  if (back > EPS && g.d10 > back + EPS)
    fehler(out, "d10 = %.1f cm (Anzug hinten) ist größer als die Höhe der Rückseite d1 + d2 + d3 - d4 - d5 = %.1f cm",
           g.d10, back);
  if (g.d6 > b + EPS)
    fehler(out, "d6 = %.1f cm (Neigung der Sohle) ist größer als die Sohlbreite d7 + d8 + d9 + d10 + d11 = %.1f cm",
           g.d6, b);
  return out;
}
