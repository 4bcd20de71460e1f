// The ruler ("Lineal"): a band along the upper and left edge of the picture
// rectangle, labelled in model units through four transforms the program
// hands over; the rest of the rectangle is the view's viewport. Its cursor
// marks show the mouse position in both bands.
#pragma once

#include <vector>

typedef int (*LINEAL_TO_PIXEL_FCT)(float model);
typedef float (*LINEAL_TO_MODEL_FCT)(int pixel);

// The ruler occupies `band` pixels along the top and the left of the
// rectangle; the inner rectangle is the viewport (Get_Lineal_Viewport).
void Set_Lineal_Viewport(int band, int x0, int y0, int x1, int y1);
void Get_Lineal_Viewport(int* x0, int* y0, int* x1, int* y1);
void Set_Lineal_Color(int background, int foreground, int accent);
// Kind of labelling (kept; 10 in use).
void Set_Lineal_Type(int type);
void Set_Lineal_Transform(LINEAL_TO_PIXEL_FCT model_to_pixel_x, LINEAL_TO_PIXEL_FCT model_to_pixel_y,
                          LINEAL_TO_MODEL_FCT pixel_to_model_x, LINEAL_TO_MODEL_FCT pixel_to_model_y);
// Draws both bands with ticks and labels at round model values.
void Draw_Lineal();
// Cursor marks at the mouse position on (1) or off (0); returns the previous
// state.
int Lineal_Cursor(int on);

namespace zw {
// The model values labelled by the last Draw_Lineal (x band, y band).
void lineal_labels(std::vector<double>* xs, std::vector<double>* ys);
}  // namespace zw
