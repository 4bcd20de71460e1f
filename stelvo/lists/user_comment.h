// The user comment in the list, and texts wrapped at a pixel width in the
// current raster font (platform/fonts: the metrics the screen sets texts
// with, measured without a screen).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// User comment in the list.
void Oli_User_Comment(FILE* stream, const char* comment);
void Oli_Wrapped_Comment(FILE* stream, const char* comment);
void Oli_Wrapped_Text(FILE* stream, const char* text);
// Length of the first line of the text wrapped at width pixels in the current
// font: up to and with a line feed when the line fits, else up to and with
// the last blank before the first character that does not fit, else up to
// that character (at least one character). 0 for an empty text.
int Wrap_Text_Line(const char* text, int width);
// The text cut into its lines wrapped at width pixels (Wrap_Text_Line).
std::vector<std::string> Wrap_Text_Lines(const char* text, int width);
// Line width in pixels of Oli_Wrapped_Text (600 at start).
void Set_Wrap_Line_Width(int pixels);
int Get_Wrap_Line_Width();
