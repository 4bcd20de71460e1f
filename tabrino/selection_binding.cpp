/*
 * Links each selection item to its entry's outputs and the definition's elements, then decides
 * from those links whether an object is printed. Binding must come before choices are read,
 * because reading only fills in states and flags of outputs that already exist. The links are raw
 * pointers, so the definition must outlive the bound selections.
 */
#include "tabrino/selection_binding.h"

#include "tabrino/print_selection.h"

namespace tabrino {

void bindSelectionToDefinition(const SelectionDefinition& definition, PrintSelection& selection) {
  for (const auto& item : selection.items) {
    if (!item->entry || item->entry->outputs.empty()) continue;
    // Binding again starts afresh: states, settings and element flags read earlier are lost.
    item->outputs.clear();
    item->outputs.reserve(item->entry->outputs.size());
    for (const OutputEntry& output : item->entry->outputs) {
      ItemOutput state;
      // Points into the entry's own list, so changing that list afterwards calls for binding
      // again.
      state.output = &output;
      state.settingsKind = settingsKindForCode(output.code);
      for (const auto& element : definition.elements)
        if (element->elementClass == output.elementClass) state.choices.push_back({element.get(), 1});
      item->outputs.push_back(std::move(state));
    }
  }
}

void bindPrintSelections() {
  const SelectionDefinition* definition = selectionDefinition();
  if (!definition) return;
  for (PrintSelection* selection : {listSelection(), graphicSelection()})
    if (selection) bindSelectionToDefinition(*definition, *selection);
}

bool isObjectSelected(const geometry::Geometric* object, const ItemOutput* itemOutput, const SelectionFilter* filter) {
  if (!object || !itemOutput || !filter) return false;
  if (itemOutput->choices.empty()) return true;
  const int32_t number = object->number();
  const ElementChoice* catchAll = nullptr;  // the last choice seen for element id 0
  // With choices 5 (off) and 0 (on), and no matcher, object 5 gives false at once, while object 7
  // falls through to the choice for 0 and gives true.
  for (const ElementChoice& choice : itemOutput->choices) {
    if (!choice.element) continue;
    if (filter->matcher) {
      if (filter->matcher(object, &choice, filter->argument)) return choice.selected != 0;
    } else if (number != 0 ? choice.element->id == number : choice.selected != 0) {
      return choice.selected != 0;
    }
    if (choice.element->id == 0) catchAll = &choice;
  }
  return catchAll ? catchAll->selected != 0 : true;
}

}  // namespace tabrino
