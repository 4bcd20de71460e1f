// The page of the steel parameters: one section per standard (EN 1993-1-1,
// 1-2, 1-8, 1-5, 1-9 and EN 1993-6) with the rows the current application
// shows; the fields are bound to the block and editable only when the page
// is built editable.
#pragma once

struct NAD_EC3;
struct NAD_EC3_1;
struct NAD_EC3_8;

// Clears the area, adds both parts from y 20 and updates the area; 1, or 0
// without a block.
int Build_NAD_EC3_Page(int area, NAD_EC3* block, int editable);
// The sections of EN 1993-1-1 and 1-2, and those of the other four
// standards, from *y on; *y moves past what was added.
void Build_NAD_EC3_1_Page(int area, int* y, NAD_EC3_1* set, int editable);
void Build_NAD_EC3_8_Page(int area, int* y, NAD_EC3_8* set, int editable);
