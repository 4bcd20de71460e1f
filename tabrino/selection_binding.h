// Binding the selections to the definition, and the question whether an
// object of the structural system is printed for an output.
#pragma once

#include "kestravo/geometry/geometric.h"
#include "tabrino/selection_records.h"

namespace tabrino {

// Compares an object with one element choice of an output.
using ElementMatcher = bool (*)(const geometry::Geometric* object, const ElementChoice* choice, void* argument);

// How the caller wants objects compared with the element choices: a matcher
// (none: by object number) and the argument passed to it.
struct SelectionFilter {
  ElementMatcher matcher = nullptr;
  void* argument = nullptr;
};

// Gives every item whose entry has outputs one unread output state per
// output, in output order. Each output may be chosen for every element of
// its element class (for the elements without a class when it has none), in
// element order, all selected; its settings kind follows its code.
void bindSelectionToDefinition(const SelectionDefinition& definition, PrintSelection& selection);
// Binds the list and the graphic selection that exist to the definition.
void bindPrintSelections();

// Whether the object is printed for the output. False when an argument is
// missing; true for an output without element choices. The first choice the
// matcher accepts decides, or without a matcher the first choice whose
// element id is the object's number (for an object numbered 0 the first
// selected choice gives true). Undecided, the last choice seen whose element
// id is 0 gives its selection, else the answer is true. Choices without an
// element are passed over; a selection other than 0 counts as selected.
bool isObjectSelected(const geometry::Geometric* object, const ItemOutput* itemOutput, const SelectionFilter* filter);

}  // namespace tabrino
