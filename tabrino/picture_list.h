// The picture lists: outputs written once for the whole 2D system that put
// pictures into the list file, either the deformed system for one
// deformation component or one limit-line picture per component of a
// picture descriptor. The writer prepares the property objects for paper
// (the program directory's display settings, the system display and
// printer options of the mode, line widths and label colour of the plot
// adapters, text and symbol factors that fit the size of the structure)
// and writes each picture as a graphic section.
//
// Nothing is restored afterwards: the property objects stay bound to the
// last picture's row, and the options, size factors and plot values stay
// as the mode set them until the next picture list or result set.
#pragma once

#include <cstdint>
#include <cstdio>

namespace geometry {
class Geometric;
}
namespace ui {
class DeformationProps;
class FrameProps;
struct ViewSelectionListRow;
}  // namespace ui
namespace view {
class ViewProps;
}

namespace tabrino {

struct PictureDescriptor;

enum PictureMode : int32_t {
  pictureDeformedSystem = 0x1,
  pictureLimitLines = 0x40000,
};

// The writer data of a picture output (filled by the description hook).
struct PictureListData {
  view::ViewProps* view = nullptr;
  ui::DeformationProps* deformation = nullptr;
  ui::FrameProps* limitLines = nullptr;
  const PictureDescriptor* descriptor = nullptr;  // limit-line pictures
  ui::ViewSelectionListRow* row = nullptr;        // the deformed system's component
  int32_t mode = 0;                               // PictureMode, 0 none
};

// The beam lengths countObjectsWithValue gathers; minimum, maximum and sum
// hold only once count is above 0.
struct BeamLengthStats {
  float minimum = 0;
  float maximum = 0;
  float sum = 0;
  int32_t count = 0;
};

// Visit callback (stats: a BeamLengthStats): counts the length of a beam
// when it is above 0; other objects, lengths of 0 or below and lengths that
// are not numbers are passed over. Always true.
bool countObjectsWithValue(geometry::Geometric* object, void* stats);

// The beams' size against the structure: with h the largest of the
// object's extents in x, y, z and of the longest beam, and m = 1 / h (1 for
// h = 0), s = 0.6 m mean + 0.2 m (shortest + longest). 1 for an object that
// is no group or holds no beam of positive length.
float relativeBeamLength(geometry::Geometric* object);

// The two default size factors of the printer settings for a picture mode
// at the relative beam length s: deformed system f = 15 s, factors
// max(1/f, 0.3) and max(1/f, 0.5); limit lines f = 20 s, factors
// max(1/f, 0.25) and 0.3; the first (both for the deformed system) is 1
// when f < 1 or not a number. Other modes: 1 and 1.
struct PictureSizeFactors {
  float first;
  float second;
};
PictureSizeFactors pictureSizeFactors(int32_t mode, float s);

// The list writer of picture outputs (data: a PictureListData): the
// pictures of the data's mode into the list file. True when every picture
// was written; without a list file true and nothing is written. False for
// missing data, view, system or printer settings or an object that is no
// group, for a deformed system without deformation properties or row, for
// limit lines without limit-line properties or descriptor, and for any
// other mode. A picture that cannot be written makes the result false; the
// remaining pictures are still written.
[[nodiscard]] bool writeObjectListHook(FILE* listFile, geometry::Geometric* object, void* data);

}  // namespace tabrino
