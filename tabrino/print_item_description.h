// What the print-list driver needs to print one output of the print
// selection: which objects of the system it applies to, the writer of its
// list with the writer's data, and how an object is compared with the
// output's element choices. The application layer's description hook fills
// one such record per output.
#pragma once

#include <cstdio>

#include "tabrino/selection_binding.h"

namespace geometry {
class Geometric;
}

namespace tabrino {

// Whether the output applies to the object.
using ObjectPredicate = bool (*)(geometry::Geometric* object, void* argument);
// Writes the output's list for one object into the open list file.
using ListWriter = bool (*)(FILE* listFile, geometry::Geometric* object, void* writerData);

struct PrintItemDescription {
  ObjectPredicate predicate = nullptr;
  void* argument = nullptr;     // handed to predicate and matcher
  ListWriter writer = nullptr;  // null: only the contents line is written
  void* writerData = nullptr;
  ElementMatcher matcher = nullptr;

  // The matcher with its argument, as the selection test takes them.
  SelectionFilter filter() const { return {matcher, argument}; }
};

}  // namespace tabrino
