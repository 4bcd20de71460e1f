// The page of the concrete parameters: sections for EN 1992-1-1, EN 1992-1-2
// (fire) and EN 1992-2 (bridges) with the clause rows the current
// application shows (nad_ec2_sections.h). A value with a mode shows as a
// pair of radio buttons with the formula's picture beside it; the layout of
// a pair follows the mode at the time of the build. The fields are bound to
// the block and editable only when the page is built editable.
#pragma once

struct NAD_EC2;

// Clears the area, adds the sections from y 20 and updates the area; 1, or
// 0 without a block. With the German annex's rules (na_de) the fire factors
// k and k_m become 1.0 and are not editable.
int Build_NAD_EC2_Page(int area, NAD_EC2* block, int editable);

// The formula pictures beside the mode pairs (files of the NAD folder).
constexpr int kEc2FormulaWidth = 176, kEc2FormulaHeight = 34;
