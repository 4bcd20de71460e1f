// The tab "DIN 1045" of the design-option sheet: materials, minimum
// reinforcement, shear, crack and fatigue design after DIN 1045 in its
// edition of July 1988, over the d88_ fields of the working copy.
#pragma once

// The page function: draws the tab into the view area (cleared first) from
// the working copy; returns 0. Only the title-less empty area is left when
// the member is not designed.
int Fill_Stbem_Din1045_Page(int area, int section_kind);
