// The multi-colour icons of the record tables, in the tree-view image format
// (one one-bit plane per colour); palettes looked up at the first call.
#pragma once

struct TreeViewPicture;

enum Record_Table_Icon {
  RECORD_ICON_DELETE,
  RECORD_ICON_DUPLICATE,
  RECORD_ICON_DUPLICATE_GREYED,
  RECORD_ICON_APPEND,
  RECORD_ICON_COLUMN,
  RECORD_ICON_DATASET,  // a saved data set
  RECORD_ICON_COUNT
};

void Init_Record_Table_Icons();
const TreeViewPicture* Record_Table_Icon(int icon);
