// The descriptions that every object of the FE view model carries beside its
// geometric base: the enclosing part, the engine's object number and, for
// parts, a name; vertices add the row of their results in the system world's
// value table. The bases have no virtual operations; a model class derives
// from one of them and from its geometric base.
//
// Records (the class's own fields follow):
//   object     text «number» and a newline; binary int32 number
//   part       the object record, then «name» and a newline; binary the
//              number, then the name as a stream string
//   value node the object record, then the value row and a newline; binary
//              int32 number, int32 value row
// The readers leave the parent null and do not test the stream between
// fields: the caller tests it (or binStreamOk) afterwards.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <streambuf>

#include "kestravo/geometry/geometric.h"

namespace feview {

// The longest name a part's binary record may store.
constexpr int32_t partNameMax = 65535;
// The buffer a quoted number or name is read into.
constexpr int32_t descriptionTextSize = 100;

class FEViewObjectDesc {
 public:
  geometry::Geometric* parent = nullptr;  // the enclosing part, not owned
  int32_t number = -1;

  FEViewObjectDesc() = default;
  explicit FEViewObjectDesc(std::istream& in) { readNumberText(in); }
  explicit FEViewObjectDesc(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  // The number from a plain decimal integer or from a quoted text: a number
  // alone, or one after leading non-digits; any other quoted text gives 0.
  // A missing number leaves -1 and the stream failed.
  void readNumberText(std::istream& in);

  // The number ("%d"), or the prefix, a blank and the number, at most
  // length - 1 characters; the prefix alone when the number would not fit
  // after it. Null for length <= 0 or no buffer.
  char* displayName(char* buffer, int32_t length, const char* prefix) const;
  // Geometric's information window of `object`; always true.
  static bool showInfo(geometry::Geometric& object, int32_t mode, void* context);
};

class FEViewPartDesc : public FEViewObjectDesc {
 public:
  char* name;  // owned (copyString); null when a text record had no name

  FEViewPartDesc();
  FEViewPartDesc(const FEViewPartDesc& other);
  FEViewPartDesc& operator=(const FEViewPartDesc& other);
  FEViewPartDesc(int32_t number, const char* name);
  explicit FEViewPartDesc(std::istream& in);
  // A stored name longer than partNameMax clears binStreamOk.
  explicit FEViewPartDesc(std::streambuf& in);
  ~FEViewPartDesc();
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;
};

class FEViewValueNodeDesc : public FEViewObjectDesc {
 public:
  int32_t valueRow = -1;  // row of this vertex's results, -1 none

  FEViewValueNodeDesc() = default;
  explicit FEViewValueNodeDesc(std::istream& in);
  explicit FEViewValueNodeDesc(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;
};

// A geometric object over a base class whose parent, number, display name and
// information come from its description Desc (an FEViewObjectDesc): the
// common frame of the model's vertices and elements. Records are the
// description's, then the base's.
template <class Desc, class Base>
class DescribedOf : public Desc, public Base {
 public:
  DescribedOf() = default;
  explicit DescribedOf(std::istream& in) : Desc(in), Base(in) {}
  explicit DescribedOf(std::streambuf& in) : Desc(in), Base(in) {}
  void storeRecordText(std::ostream& out) const {
    Desc::storeRecordText(out);
    Base::storeRecordText(out);
  }
  void storeRecordBinary(std::streambuf& out) const {
    Desc::storeRecordBinary(out);
    Base::storeRecordBinary(out);
  }

  geometry::Geometric* parent() const override { return FEViewObjectDesc::parent; }
  geometry::Geometric* owner() const override { return FEViewObjectDesc::parent; }
  void setParent(geometry::Geometric* p) override { FEViewObjectDesc::parent = p; }
  // The number in decimal, cut to length - 1 characters.
  const char* displayName(char* buffer, int32_t length) const override {
    return FEViewObjectDesc::displayName(buffer, length, nullptr);
  }
  int32_t number() const override { return FEViewObjectDesc::number; }
  bool showInfo(int32_t mode, void* context) override { return FEViewObjectDesc::showInfo(*this, mode, context); }
};

}  // namespace feview
