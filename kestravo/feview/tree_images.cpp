/*
 * Turns layers drawn as text into one-bit rows at compile time and combines them with colour
 * arrays into the pictures of a tree view. The data goes from drawing to packed rows, to bitmap
 * records, to arrays of layer pointers, and from there into the picture table. The pictures hold
 * pointers to the colour arrays, so they can be built at program start and get their colours
 * later. registerTreeImages keeps the needed order: colours first, then the hand-over of the list.
 * Layer n of a picture belongs to entry n of its colour array, so both must change together.
 */
#include "kestravo/feview/tree_images.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/palette/colour.h"

namespace feview {

namespace {

// Twenty pixels need three bytes, as two hold only 16. The last four bits of a row's third byte
// are padding and stay 0.
constexpr int artWidth = 20, artHeight = 14, artRowBytes = 3;

// A layer drawn as text: '#' a set pixel, '.' a clear one.
using TreeImageArt = const char* const[artHeight];

// Wraps the 42 bytes (14 rows of 3) in a struct, because a function cannot return a bare array and
// rowsOf has to return its result. Row y starts at byte 3 * y.
struct LayerRows {
  // The zero start is needed: rowsOf only sets bits and never clears one.
  unsigned char bytes[artHeight * artRowBytes] = {};
};

// The rows of a layer, the leftmost pixel in the highest bit.
constexpr LayerRows rowsOf(TreeImageArt& art) {
  LayerRows r;
  // x / 8 picks the byte and 0x80 >> (x % 8) the bit. Row 4 of folderBody, set from x = 2 to 17,
  // becomes 0x3F, 0xFF, 0xC0 in bytes 12 to 14. A character other than '#' leaves its bit clear.
  // The tables are evaluated at compile time, so a missing row, or one so short that the loop
  // reads past its terminator, stops the build; characters after the twentieth are ignored.
  for (int y = 0; y < artHeight; ++y)
    for (int x = 0; x < artWidth; ++x)
      if (art[y][x] == '#') r.bytes[y * artRowBytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
  return r;
}

// Sets every pixel, so as the first layer it gives the two folders and the document a complete
// background. It has to stay first, or it would cover the layers before it. The other pictures
// have no such layer, and their layers leave the pixels around the shapes unpainted.
constexpr TreeImageArt folderBg = {
    "####################",
    "####################",
    "####################",
    "####################",
    "####################",
    "####################",
    "####################",
    "####################",
    "####################",
    "####################",
    "####################",
    "####################",
    "####################",
    "####################",
};
constexpr TreeImageArt folderBody = {
    "....................",
    "....................",
    "..######............",
    "..######............",
    "..################..",
    "..################..",
    "..################..",
    "..################..",
    "..################..",
    "..################..",
    "..################..",
    "..################..",
    "..################..",
    "....................",
};
constexpr TreeImageArt folderShine = {
    "....................",
    "....................",
    "....................",
    "...####.............",
    "....................",
    "...##############...",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
// Comes last in its picture, because it runs over the edge pixels of folderBody and would vanish
// under the body if painted earlier.
constexpr TreeImageArt folderLine = {
    "....................",
    "....................",
    "..######............",
    "..#....#............",
    "..################..",
    "..#..............#..",
    "..#..............#..",
    "..#..............#..",
    "..#..............#..",
    "..#..............#..",
    "..#..............#..",
    "..#..............#..",
    "..################..",
    "....................",
};
// Shows only what the flap leaves of the folder: in row 7 it ends at x 4 where openFlap begins at
// x 5, in row 9 at x 3 against 4, in row 11 at x 2 against 3. Moving the slanted edge means
// changing both drawings and openLine.
constexpr TreeImageArt openBody = {
    "....................",
    "....................",
    "..######............",
    "..######............",
    "..##############....",
    "..##############....",
    "..##############....",
    "..###...............",
    "..###...............",
    "..##................",
    "..##................",
    "..#.................",
    "..#.................",
    "....................",
};
// Third layer of the open folder, the place folderShine has in the closed one. Both pictures use
// folderColours, so the whole flap gets the white that is only a highlight there.
constexpr TreeImageArt openFlap = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    ".....############...",
    ".....############...",
    "....##############..",
    "....##############..",
    "...################.",
    "...################.",
    "....................",
};
constexpr TreeImageArt openLine = {
    "....................",
    "....................",
    "..######............",
    "..#....#............",
    "..##############....",
    "..#............#....",
    "..#............#....",
    "..#..############...",
    "..#..#..........#...",
    "..#.#............#..",
    "..#.#............#..",
    "..##..............#.",
    "..#################.",
    "....................",
};
constexpr TreeImageArt docPage = {
    "....................",
    ".....##########.....",
    ".....##########.....",
    ".....##########.....",
    ".....##########.....",
    ".....##########.....",
    ".....##########.....",
    ".....##########.....",
    ".....##########.....",
    ".....##########.....",
    ".....##########.....",
    ".....##########.....",
    ".....##########.....",
    "....................",
};
constexpr TreeImageArt docLine = {
    "....................",
    ".....##########.....",
    ".....#........#.....",
    ".....#........#.....",
    ".....#.######.#.....",
    ".....#........#.....",
    ".....#.######.#.....",
    ".....#........#.....",
    ".....#.####...#.....",
    ".....#........#.....",
    ".....#........#.....",
    ".....#........#.....",
    ".....##########.....",
    "....................",
};
// The part of objBox's shape, shifted by two pixels right and down, that the box itself does not
// hide: x 17 and 18 beside it and rows 12 and 13 below it. The eight object pictures, 3 to 10,
// share it, so a change here shows in all of them.
constexpr TreeImageArt objShadow = {
    "....................",
    "....................",
    "....................",
    ".................##.",
    ".................##.",
    ".................##.",
    ".................##.",
    ".................##.",
    ".................##.",
    ".................##.",
    ".................##.",
    ".................##.",
    "...################.",
    "...################.",
};
// The field behind the object symbols, x 1 to 16 in rows 1 to 11. The line layer of each object
// picture redraws its outermost pixels as a frame, so they have to keep the same extent.
constexpr TreeImageArt objBox = {
    "....................",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    "....................",
    "....................",
};
constexpr TreeImageArt nodeDot = {
    "....................",
    "....................",
    ".......####.........",
    "......######........",
    ".....########.......",
    ".....########.......",
    ".....########.......",
    ".....########.......",
    "......######........",
    ".......####.........",
    "....................",
    "....................",
    "....................",
    "....................",
};
// These three pixels are the whole difference between pictures 3 and 4: the layers are the same
// and only this colour entry changes, white in one and yellow in the other. beamShine and supShine
// separate pictures 5 and 6, and 7 and 8, in the same way.
constexpr TreeImageArt nodeShine = {
    "....................",
    "....................",
    "....................",
    "....................",
    ".......##...........",
    ".......#............",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
constexpr TreeImageArt nodeLine = {
    "....................",
    ".################...",
    ".#....#....#....#...",
    ".#...#......#...#...",
    ".#..#........#..#...",
    ".#..#........#..#...",
    ".#..#........#..#...",
    ".#..#........#..#...",
    ".#...#......#...#...",
    ".#....#....#....#...",
    ".#..............#...",
    ".################...",
    "....................",
    "....................",
};
constexpr TreeImageArt beamBar = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "...############.....",
    "...############.....",
    "...############.....",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
constexpr TreeImageArt beamShine = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....##########......",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
constexpr TreeImageArt beamLine = {
    "....................",
    ".################...",
    ".#..............#...",
    ".#..............#...",
    ".################...",
    ".##............##...",
    ".##............##...",
    ".##............##...",
    ".################...",
    ".#...#......#...#...",
    ".#...#......#...#...",
    ".################...",
    "....................",
    "....................",
};
// An extra bottom layer that only the support pictures have. objShadow comes next and covers x 3
// to 18 of the same two rows, so of this strip just x 1 and 2 keep their own colour.
constexpr TreeImageArt supGround = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    ".##################.",
    ".##################.",
};
// The outline lies on the fill here: in row 6 the triangle spans x 5 to 11 and supLine blackens
// both ends. The base line sits in row 10, one row below the fill.
constexpr TreeImageArt supTri = {
    "....................",
    "....................",
    "....................",
    "........#...........",
    ".......###..........",
    "......#####.........",
    ".....#######........",
    "....#########.......",
    "...###########......",
    "..#############.....",
    "....................",
    "....................",
    "....................",
    "....................",
};
constexpr TreeImageArt supShine = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "........#...........",
    "........#...........",
    ".......#............",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
constexpr TreeImageArt supLine = {
    "....................",
    ".################...",
    ".#..............#...",
    ".#......#.......#...",
    ".#.....#.#......#...",
    ".#....#...#.....#...",
    ".#...#.....#....#...",
    ".#..#.......#...#...",
    ".#.#.........#..#...",
    ".##...........#.#...",
    ".##############.#...",
    ".################...",
    "....................",
    "....................",
};
constexpr TreeImageArt lineStroke = {
    "....................",
    "....................",
    "....................",
    "..............#.....",
    ".............##.....",
    "...........###......",
    ".........####.......",
    ".......####.........",
    ".....####...........",
    "...####.............",
    "...##...............",
    "....................",
    "....................",
    "....................",
};
constexpr TreeImageArt lineLine = {
    "....................",
    ".################...",
    ".#.............##...",
    ".#............#.#...",
    ".#.............##...",
    ".#..............#...",
    ".#..............#...",
    ".#..............#...",
    ".#..............#...",
    ".#..............#...",
    ".##.#...........#...",
    ".################...",
    "....................",
    "....................",
};
constexpr TreeImageArt areaFill = {
    "....................",
    "....................",
    "....................",
    "....##########......",
    "....##########......",
    "....##########......",
    "....##########......",
    "....##########......",
    "....##########......",
    "....##########......",
    "....................",
    "....................",
    "....................",
    "....................",
};
constexpr TreeImageArt areaShine = {
    "....................",
    "....................",
    "....................",
    "....................",
    ".....#####..........",
    ".....#..............",
    ".....#..............",
    ".....#..............",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
constexpr TreeImageArt areaLine = {
    "....................",
    ".################...",
    ".#.############.#...",
    ".#.#..........#.#...",
    ".#.#..........#.#...",
    ".#.#..........#.#...",
    ".#.#..........#.#...",
    ".#.#..........#.#...",
    ".#.#..........#.#...",
    ".#.#..........#.#...",
    ".#.############.#...",
    ".################...",
    "....................",
    "....................",
};
// Leaves out the part that layerFront hides: from row 5 on only x 14 to 18 remain, right beside
// the front sheet, which ends at x 13. As the two do not overlap, moving one sheet means redrawing
// the other.
constexpr TreeImageArt layerBack = {
    "....................",
    "......#############.",
    "......#############.",
    "......#############.",
    "......#############.",
    "..............#####.",
    "..............#####.",
    "..............#####.",
    "..............#####.",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
constexpr TreeImageArt layerFront = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    ".#############......",
    ".#############......",
    ".#############......",
    ".#############......",
    ".#############......",
    ".#############......",
    ".#############......",
    ".#############......",
    "....................",
};
constexpr TreeImageArt layerLine = {
    "....................",
    "......#############.",
    "......#...........#.",
    "......#...........#.",
    "......#...........#.",
    ".#############....#.",
    ".#...........#....#.",
    ".#...........#....#.",
    ".#...........######.",
    ".#...........#......",
    ".#...........#......",
    ".#...........#......",
    ".#############......",
    "....................",
};
// Covers, together with setBox, the same area as objBox; the split lets the title strip have a
// colour of its own.
constexpr TreeImageArt setTitle = {
    "....................",
    ".################...",
    ".################...",
    ".################...",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
constexpr TreeImageArt setBox = {
    "....................",
    "....................",
    "....................",
    "....................",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    ".################...",
    "....................",
    "....................",
};
constexpr TreeImageArt setBars = {
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "...........###......",
    ".......###.###......",
    ".......###.###......",
    "...###.###.###......",
    "...###.###.###......",
    "...###.###.###......",
    "....................",
    "....................",
    "....................",
};
constexpr TreeImageArt setLine = {
    "....................",
    ".################...",
    ".#..............#...",
    ".################...",
    ".#..............#...",
    ".#..............#...",
    ".#..............#...",
    ".#..............#...",
    ".#..............#...",
    ".#..............#...",
    ".#..............#...",
    ".################...",
    "....................",
    "....................",
};

// Defines folderBgRows from folderBg, and so on. constexpr forces the packing into the build, and
// the tables have static storage, so a bitmap record may keep a pointer to their bytes. A new
// drawing needs a line in this list before a record can use it.
#define TREE_LAYER(name) constexpr LayerRows name##Rows = rowsOf(name);
// These 33 tables serve the 43 records below: folderBg is used three times, objShadow and objBox
// five times each.
TREE_LAYER(folderBg)
TREE_LAYER(folderBody)
TREE_LAYER(folderShine)
TREE_LAYER(folderLine)
TREE_LAYER(openBody)
TREE_LAYER(openFlap)
TREE_LAYER(openLine)
TREE_LAYER(docPage)
TREE_LAYER(docLine)
TREE_LAYER(objShadow)
TREE_LAYER(objBox)
TREE_LAYER(nodeDot)
TREE_LAYER(nodeShine)
TREE_LAYER(nodeLine)
TREE_LAYER(beamBar)
TREE_LAYER(beamShine)
TREE_LAYER(beamLine)
TREE_LAYER(supGround)
TREE_LAYER(supTri)
TREE_LAYER(supShine)
TREE_LAYER(supLine)
TREE_LAYER(lineStroke)
TREE_LAYER(lineLine)
TREE_LAYER(areaFill)
TREE_LAYER(areaShine)
TREE_LAYER(areaLine)
TREE_LAYER(layerBack)
TREE_LAYER(layerFront)
TREE_LAYER(layerLine)
TREE_LAYER(setTitle)
TREE_LAYER(setBox)
TREE_LAYER(setBars)
TREE_LAYER(setLine)
#undef TREE_LAYER

constexpr TreeViewBitmap bitmap(const LayerRows& rows) { return {artWidth, artHeight, artRowBytes, rows.bytes}; }

// The bitmap records, one per layer of each layer array (43 in all).
const TreeViewBitmap closedFolder[] = {bitmap(folderBgRows), bitmap(folderBodyRows), bitmap(folderShineRows),
                                       bitmap(folderLineRows)};
// Must have as many layers as closedFolder, because both pictures share folderColours.
const TreeViewBitmap openFolder[] = {bitmap(folderBgRows), bitmap(openBodyRows), bitmap(openFlapRows),
                                     bitmap(openLineRows)};
const TreeViewBitmap documentLeaf[] = {bitmap(folderBgRows), bitmap(docPageRows), bitmap(docLineRows)};
// The order is that of painting and also that of the colours: shadow, box, symbol, highlight,
// lines. The beam and area records follow the same order.
const TreeViewBitmap nodeObject[] = {bitmap(objShadowRows), bitmap(objBoxRows), bitmap(nodeDotRows),
                                     bitmap(nodeShineRows), bitmap(nodeLineRows)};
const TreeViewBitmap beamObject[] = {bitmap(objShadowRows), bitmap(objBoxRows), bitmap(beamBarRows),
                                     bitmap(beamShineRows), bitmap(beamLineRows)};
// The strip in front moves the later layers up by one, which is why the colour arrays of the
// supports have six entries and their -1 at index 3.
const TreeViewBitmap supportObject[] = {bitmap(supGroundRows), bitmap(objShadowRows), bitmap(objBoxRows),
                                        bitmap(supTriRows),    bitmap(supShineRows),  bitmap(supLineRows)};
const TreeViewBitmap lineObject[] = {bitmap(objShadowRows), bitmap(objBoxRows), bitmap(lineStrokeRows),
                                     bitmap(lineLineRows)};
const TreeViewBitmap areaObject[] = {bitmap(objShadowRows), bitmap(objBoxRows), bitmap(areaFillRows),
                                     bitmap(areaShineRows), bitmap(areaLineRows)};
const TreeViewBitmap layerSheets[] = {bitmap(layerBackRows), bitmap(layerFrontRows), bitmap(layerLineRows)};
const TreeViewBitmap resultSet[] = {bitmap(setTitleRows), bitmap(setBoxRows), bitmap(setBarsRows),
                                    bitmap(setLineRows)};

// Holds the array of layer pointers that a TreeViewPicture refers to, built from an array of
// records. It keeps addresses only, so the records must live as long as it does; here both are
// static.
template <size_t N>
struct LayerArray {
  const TreeViewBitmap* layers[N];
  explicit LayerArray(const TreeViewBitmap (&bitmaps)[N]) {
    for (size_t i = 0; i < N; ++i) layers[i] = &bitmaps[i];
  }
};

const LayerArray closedFolderLayers(closedFolder);
const LayerArray openFolderLayers(openFolder);
const LayerArray documentLayers(documentLeaf);
const LayerArray nodeLayers(nodeObject);
const LayerArray beamLayers(beamObject);
const LayerArray supportLayers(supportObject);
const LayerArray lineLayers(lineObject);
const LayerArray areaLayers(areaObject);
const LayerArray layerLayers(layerSheets);
const LayerArray resultSetLayers(resultSet);

// The layer colours, -1 until filled; pictures 0 and 1 share theirs.
int32_t folderColours[4] = {-1, -1, -1, -1};
int32_t documentColours[3] = {-1, -1, -1};
int32_t nodeColours[2][5] = {{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}};
int32_t beamColours[2][5] = {{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}};
int32_t supportColours[2][6] = {{-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}};
int32_t lineColours[4] = {-1, -1, -1, -1};
int32_t areaColours[5] = {-1, -1, -1, -1, -1};
int32_t layerColours[3] = {-1, -1, -1};
int32_t resultSetColours[4] = {-1, -1, -1, -1};

// Copies the pointers, not the data, which is what lets a later fill reach pictures that already
// exist. count is not compared with the arrays: it must equal the length of both.
TreeViewPicture picture(int32_t count, const int32_t* colours, const TreeViewBitmap* const* layers) {
  TreeViewPicture p;
  p.layer_count = count;
  p.layer_colours = colours;
  p.layers = layers;
  return p;
}

// The position is the picture's number: closed folder, open folder, document, then node, beam and
// support in two variants each, then line, area, layer and result set. Inserting one in the middle
// renumbers those after it. The table is built at program start, so use it only after static
// initialisation.
const TreeViewPicture pictures[treeImagePictureCount] = {
    picture(4, folderColours, closedFolderLayers.layers),
    picture(4, folderColours, openFolderLayers.layers),
    picture(3, documentColours, documentLayers.layers),
    picture(5, nodeColours[0], nodeLayers.layers),
    picture(5, nodeColours[1], nodeLayers.layers),
    picture(5, beamColours[0], beamLayers.layers),
    picture(5, beamColours[1], beamLayers.layers),
    picture(6, supportColours[0], supportLayers.layers),
    picture(6, supportColours[1], supportLayers.layers),
    picture(4, lineColours, lineLayers.layers),
    picture(5, areaColours, areaLayers.layers),
    picture(3, layerColours, layerLayers.layers),
    picture(4, resultSetColours, resultSetLayers.layers),
};

// Repeats the order of pictures as an array of pointers, the form in which the tree view takes
// them. When the count grows, the new address has to be added here too, or the last entry is null.
const TreeViewPicture* const pictureList[treeImagePictureCount] = {
    &pictures[0], &pictures[1], &pictures[2], &pictures[3],  &pictures[4],  &pictures[5], &pictures[6],
    &pictures[7], &pictures[8], &pictures[9], &pictures[10], &pictures[11], &pictures[12]};

// N is deduced from the array and not checked against the list: more values than N would write
// past the end, fewer would leave the tail at -1. Each call below passes exactly as many as its
// array holds.
template <size_t N>
void fill(int32_t (&colours)[N], std::initializer_list<int32_t> values) {
  size_t i = 0;
  for (int32_t v : values) colours[i++] = v;
}

bool coloursFilled = false;

}  // namespace

// Rejects negative numbers and 13 upwards before indexing. The picture is static data and must not
// be freed.
const TreeViewPicture* treeImagePicture(int n) {
  return n >= 0 && n < treeImagePictureCount ? &pictures[n] : nullptr;
}

void initTreeImageColours() {
  // The flag is needed because the arrays cannot tell filled from unfilled: several entries are
  // still -1 afterwards.
  if (coloursFilled) return;
  coloursFilled = true;
  const int32_t bg = EDIT_BG_CI;
  fill(folderColours, {bg, YELLOW_CI, WHITE_CI, BLACK_CI});
  fill(documentColours, {bg, WHITE_CI, BLACK_CI});
  // The entries follow the layers: grey for the shadow, the background colour for the box, -1 for
  // the dot, then the highlight and the black lines. The dot keeps -1, so this array gives it no
  // palette index.
  fill(nodeColours[0], {MGREY_CI, bg, -1, WHITE_CI, BLACK_CI});
  fill(nodeColours[1], {MGREY_CI, bg, -1, YELLOW_CI, BLACK_CI});
  fill(beamColours[0], {MGREY_CI, bg, -1, WHITE_CI, BLACK_CI});
  fill(beamColours[1], {MGREY_CI, bg, -1, YELLOW_CI, BLACK_CI});
  fill(supportColours[0], {BLUE_CI, MGREY_CI, bg, -1, WHITE_CI, BLACK_CI});
  fill(supportColours[1], {BLUE_CI, MGREY_CI, bg, -1, YELLOW_CI, BLACK_CI});
  fill(lineColours, {MGREY_CI, bg, -1, BLACK_CI});
  fill(areaColours, {MGREY_CI, bg, -1, WHITE_CI, BLACK_CI});
  // Blue belongs to the back sheet and -1 to the front one; this picture has no background entry.
  fill(layerColours, {BLUE_CI, -1, BLACK_CI});
  fill(resultSetColours, {BLUE_CI, bg, -1, BLACK_CI});
}

void registerTreeImages(TreeView* view) {
  // Has to come before the hand-over, so that the view is not given pictures with unfilled
  // colours. On later calls it returns at once, and each view is given the same static list.
  initTreeImageColours();
  setTreeViewPictures(view, pictureList, treeImagePictureCount);
}

}  // namespace feview
