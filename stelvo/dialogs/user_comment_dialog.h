// The user-comment dialog and wrapped texts in view areas.
#pragma once

// The user-comment dialog: edits the comment (an owned heap text or null)
// in a multi-line editor. Confirmed: a new heap text (the old one is freed;
// a comment without a final line feed is edited with one added, so that
// typing can go on at its end). Cancelled: the text handed in.
char* User_Comment_Dialog(char* comment, const char* title);

// The text wrapped at width pixels added line by line to the view area from
// *y on, step pixels a line; *y ends below the last line.
void Add_Wrapped_Text_to_View_Area(int area, int x, int width, int* y, const char* text, int font, int colour,
                                   int step);
