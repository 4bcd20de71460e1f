// The check editor's pictures: the files of the program directory that its
// button bar, its pages and its tree show, and the tree items' pictures in
// the editor's colour sets.
#pragma once

struct TreeView;

// The bar's strip: eleven faces of 32 x 30 pixels, 37 pixels apart.
extern const char* const NCHW_BAR_PICTURE;
enum { NCHW_BAR_STEP = 37, NCHW_BAR_FACE_W = 32, NCHW_BAR_FACE_H = 30 };
// The faces of the combination page's buttons, from (557, 182) of the page.
extern const char* const NCHW_LKOM_PICTURE;
enum { NCHW_LKOM_PICTURE_W = 44, NCHW_LKOM_PICTURE_H = 249 };
// The panel of the generation-rule page with the faces of its two buttons.
extern const char* const NCHW_RULE_PICTURE;
enum { NCHW_RULE_PICTURE_W = 240, NCHW_RULE_PICTURE_H = 80 };
// The information mark beside the editors' notes (cyan is transparent).
extern const char* const NCHW_INFO_PICTURE;
enum { NCHW_INFO_PICTURE_W = 32, NCHW_INFO_PICTURE_H = 32 };

// Draws a picture of the editor 1:1 with its top left corner at (x, y);
// silver (192, 192, 192) stays transparent.
void Draw_Nachweis_Picture(const char* file, int x, int y, int width, int height);
// The tree items' pictures, by item kind (0 check, 1 envelope rule, 2
// combination, 3 generation rule), in the colour sets 1 to 4.
// Their colours are looked up once; after a new screen (whose palette is
// another) Forget makes the next use look them up again.
void Set_Nachweis_Tree_Pictures(TreeView* view);
void Forget_Nachweis_Tree_Palettes();
