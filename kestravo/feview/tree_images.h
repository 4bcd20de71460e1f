// The pictures in front of the items of the visualiser's tree views: 13
// pictures, each a stack of 3 to 6 one-bit layers of 20 x 14 pixels painted
// in one colour each. The pictures and layers are static data; their colours
// are colour indices of the window library, which exist only once the
// screen set-up has defined them, so they are filled in at the first picture
// registration and stay as they were then.
#pragma once

#include "platform/widgets/treeview.h"

namespace feview {

constexpr int treeImagePictureCount = 13;

// Picture n (0..12), null outside; its layer colours are -1 until
// initTreeImageColours has run.
const TreeViewPicture* treeImagePicture(int n);

// Fills the layer colours from the window library's colour indices of the
// moment (the picture background is EDIT_BG_CI, which the screen set-up makes
// the program's colour 9). Only the first call in the process does so.
void initTreeImageColours();

// Registers the pictures with the tree view under their numbers, filling
// the colours first when that has not happened yet.
void registerTreeImages(TreeView* view);

}  // namespace feview
