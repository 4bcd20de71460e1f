// The pages of the masonry (EN 1996-1-1) and aluminium (EN 1999-1-1)
// parameters: a clause table in a view area whose number fields are bound to
// the block and editable only when the page is built editable.
#pragma once

struct NAD_EC6;
struct NAD_EC9;

// Clear the area, add the rows the current application shows and update the
// area; 1, or 0 without a block.
int Build_NAD_EC6_Page(int area, NAD_EC6* block, int editable);
int Build_NAD_EC9_Page(int area, NAD_EC9* block, int editable);
