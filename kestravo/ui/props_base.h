// What the display-property classes of the scaled displays share beyond
// their fields. NamedProps: the owned name and the class's change stamp
// (copies get a new stamp, renaming stamps). BoundProps adds the binding to
// a group and a component list: each update overload binds, recomputes the
// range and the scale and stamps, and reports a null argument with the
// class's text (once for the pair); refresh recomputes only while both are
// bound, the range only when the class's stale bit asks for it.
//
// Self provides: static int32_t changeSerial; and for BoundProps
// static constexpr const char* updateText, static constexpr int32_t
// staleBit, computeRange() and computeScale().
#pragma once

#include <cstdint>

#include "kestravo/core/strings.h"
#include "kestravo/toolkit/error.h"

namespace geometry {
class GeoGroup;
}

namespace ui {

struct ViewSelectionList;

template <class Self, class Fields>
class NamedProps : public Fields {
 public:
  NamedProps(const NamedProps& other) : Fields(other) {
    this->name = kestravo::copyString(other.name);
    stamp();
  }
  NamedProps& operator=(const NamedProps& other) {
    if (this != &other) {
      kestravo::freeCopiedString(this->name);
      Fields::operator=(other);
      this->name = kestravo::copyString(other.name);
    }
    stamp();
    return *this;
  }
  ~NamedProps() { kestravo::freeCopiedString(this->name); }

  void setName(const char* text) {
    kestravo::freeCopiedString(this->name);
    this->name = kestravo::copyString(text);
    stamp();
  }
  void stamp() { this->changeCount = ++Self::changeSerial; }

 protected:
  // The derived constructor stamps once its fields are set.
  explicit NamedProps(const char* name) { this->name = kestravo::copyString(name); }
};

template <class Self, class Fields>
class BoundProps : public NamedProps<Self, Fields> {
 public:
  void update(ViewSelectionList* list) {
    if (!list) toolkit::raiseNullPointer(Self::updateText);
    this->list = list;
    recompute(true);
  }
  void update(geometry::GeoGroup* group) {
    if (!group) toolkit::raiseNullPointer(Self::updateText);
    this->group = group;
    recompute(true);
  }
  void update(geometry::GeoGroup* group, ViewSelectionList* list) {
    if (!group || !list) toolkit::raiseNullPointer(Self::updateText);
    this->group = group;
    this->list = list;
    recompute(true);
  }
  void refresh(uint32_t force) {
    if (!this->group || !this->list) return;
    recompute(((force | uint32_t(this->flags)) & Self::staleBit) != 0);
  }

 protected:
  using NamedProps<Self, Fields>::NamedProps;
  void recompute(bool rangeToo) {
    Self& self = static_cast<Self&>(*this);
    if (rangeToo) self.computeRange();
    self.computeScale();
    this->stamp();
  }
};

}  // namespace ui
