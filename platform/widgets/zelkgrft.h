// The widget library (libzelkgrft): what the programs include.
//
//   oli_layout.h  page layout of list files: the OLI_* calls write layout
//                 directives ("#Z..." lines, the form is documented there) into
//                 the list stream at the place of the call; a reader and a
//                 layout state for the list viewer; MT_String_Length and
//                 Remove_OLI_Escapes
//   oli_view.h    the list viewer and printer: Quick_OLI_View, Quick_OLI_Print
//   oli_table.h   list tables: "#SHOWTABLE" blocks read, searched, written back
//   xyplot.h      XY plots: "#SHOWXYPLOT" blocks read and written back
//   treeview.h    tree views: items, walks, searches, selection, state bits
//   searchbar.h   edit fields, search bars, information-text boxes
//   views.h       all of them on the screen: views inside a caller's sheet and
//                 sheets of their own (OLITablePropSheet, XYPlotPropSheet,
//                 TreeViewPropSheet)
#pragma once

#include "platform/listfile/oli_layout.h"
#include "platform/widgets/oli_table.h"
#include "platform/widgets/oli_view.h"
#include "platform/widgets/searchbar.h"
#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"
#include "platform/widgets/xyplot.h"
