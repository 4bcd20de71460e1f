// The groups the viewer's screens show, read from the viewer state: the
// graphic view's, the table screen's and the line-graphics screen's.
#pragma once

namespace geometry {
class GeoGroup;
}

namespace ui {

// The group the graphic view shows: the object selection's group of checked
// objects, else its root, else the system world; the system world without
// object selection.
geometry::GeoGroup* shownGroup();
// The table (line) selection's group of checked objects, else its root; null
// without that selection.
geometry::GeoGroup* tableGroup();
geometry::GeoGroup* plotGroup();

}  // namespace ui
