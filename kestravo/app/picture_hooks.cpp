/*
 * Fills the view's shared hook table with the shell's legend refreshers, so the view reaches them
 * through pointers; calling it again stores the same ones.
 */
#include "kestravo/app/picture_hooks.h"

#include "kestravo/app/legend_windows.h"
#include "kestravo/view/picture_refresh.h"

namespace kestravo {

void installPictureHooks() {
  view::PictureHooks& hooks = view::pictureHooks;
  hooks.contourLegend = refreshContourLegend;
  hooks.deformationLegend = refreshDeformationLegend;
  hooks.vectorLegend = refreshVectorLegend;
  hooks.numberLegend = refreshNumberLegend;
  hooks.frameLegend = refreshFrameLegend;
}

}  // namespace kestravo
