// The point objects of a finite-element mesh, in space and in the plane:
// vertices (a position with a value-node description), vertex nodes (the
// corner of an element that can be attached to a structural node), area
// vertices (vertex nodes that in space also carry their surface parameters
// u, v), nodes (which keep the list of the vertex nodes attached to them) and
// line vertices (a parameter t along the line and an index). The plane
// classes are the twins of the spatial ones on Point2D.
//
// The attached-vertex list is threaded through the vertex nodes themselves
// and runs in the reverse order of attachment; neither side owns the other.
// A vertex node leaves its node's list when it ends or is re-read; a node
// dissolves its list when it ends or is re-read. Copies are never attached.
//
// Records: the value-node description, then the position (x y z, or x y);
// an area vertex in space adds u v on a line, a line vertex t and index on a
// line each. A node's text record adds its attached list: a count, then one
// pair per vertex node, the number of the object that holds it and its own
// number, resolved in the part being read (FEViewPart::findByNumberPath);
// pairs that resolve to nothing or to no vertex node of the node's dimension
// are skipped. The binary record holds no list.
//
// These classes answer value queries as plain points (0, the status as the
// caller set it): results are answered by classes derived from them.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "kestravo/feview/descriptions.h"
#include "kestravo/geometry/points.h"

namespace feview {

class AttachedList;

// The vertex node's side of the attached list.
class AttachedLink {
 public:
  AttachedLink() = default;
  // A copy is never attached.
  AttachedLink(const AttachedLink&) {}
  AttachedLink& operator=(const AttachedLink&) = delete;

  AttachedList* list() const { return list_; }
  // Attaches to list (not null): nothing when already in it; when in another
  // list, that whole list is dissolved first; then this link goes to the
  // front.
  void attachTo(AttachedList* list);
  // Leaves the list it is in; next() is kept.
  void unlinkFromNode();
  AttachedLink* next() const { return next_; }
  virtual geometry::Point& linkOwner() = 0;

  // The range of values at this vertex node: its node's attachedValueRange
  // when attached, else [x, x] of its own value x, whatever the status.
  geometry::Interval nodeValueRange(int32_t* status, int32_t component, int32_t variant);

  // The link as a stream field of its own: one reference to the node
  // through the installed object-id context, nothing without one. Reading
  // attaches this vertex node to the node read when that node takes vertex
  // nodes of this class.
  void storeLinkText(std::ostream& out) const;
  void storeLinkBinary(std::streambuf& out) const;
  void readLinkText(std::istream& in);
  void readLinkBinary(std::streambuf& in);

 protected:
  ~AttachedLink() = default;

 private:
  friend class AttachedList;
  // Attaches to node when it is a list that takes this vertex node.
  void attachToReference(toolkit::Thing* node);
  const toolkit::Thing* nodeObject() const;

  AttachedList* list_ = nullptr;
  AttachedLink* next_ = nullptr;
};

// The node's side: the head of the list.
class AttachedList {
 public:
  AttachedList() = default;
  // A copy starts empty: the vertex nodes stay with the original.
  AttachedList(const AttachedList&) {}
  AttachedList& operator=(const AttachedList&) = delete;

  AttachedLink* first() const { return first_; }
  // Every link leaves the list, unattached and without a successor.
  void detachVertices();
  int32_t count() const;
  // The link at position index from the head; null outside the list.
  AttachedLink* linkAt(int32_t index) const;
  virtual geometry::Geometric& listOwner() = 0;
  // The class of the vertex nodes this list takes.
  virtual const toolkit::ClassDesc& memberClass() const = 0;

  // The range of the values of the attached vertex nodes that have one
  // (status 1); the status folds all their statuses. An empty list gives the
  // empty interval and status 8.
  geometry::Interval attachedValueRange(int32_t* status, int32_t component, int32_t variant) const;

  // The list head as a stream field of its own: one reference to the first
  // vertex node through the installed object-id context, nothing without
  // one. The vertex nodes are written before it; the reference read is
  // dropped, since the list is built by the vertex nodes' links.
  void storeHeadText(std::ostream& out) const;
  void storeHeadBinary(std::streambuf& out) const;
  void readHeadText(std::istream& in);
  void readHeadBinary(std::streambuf& in);

 protected:
  ~AttachedList() = default;

 private:
  friend class AttachedLink;
  const toolkit::Thing* headObject() const;

  AttachedLink* first_ = nullptr;
};

// Walks a node's attached vertex nodes from the head. The successor is
// taken before the current one is handed out, so the current vertex node may
// leave the list (or end) before advance. A null node has none.
class AttachedVertexIterator {
 public:
  explicit AttachedVertexIterator(const AttachedList* node) : node_(node) { reset(); }
  void reset() {
    current_ = node_ ? node_->first() : nullptr;
    next_ = current_ ? current_->next() : nullptr;
  }
  void advance() {
    current_ = next_;
    next_ = current_ ? current_->next() : nullptr;
  }
  AttachedLink* current() const { return current_; }

 private:
  const AttachedList* node_;
  AttachedLink* current_ = nullptr;
  AttachedLink* next_ = nullptr;
};

// The list operations through handles, for callers that may hold none.
// The number of vertex nodes attached to node; 0 for a null handle.
int32_t attachedCount(const AttachedList* node);
// Dissolves node's list; nothing for a null handle.
void detachVertices(AttachedList* node);
// Dissolves the whole list member is attached to; nothing when member is
// null or unattached.
void detachVertices(AttachedLink* member);
// Takes link out of the list whose head is list: true when it was in that
// list; a link of another list, or a null handle, changes nothing.
bool detachVertex(AttachedList* list, AttachedLink* link);

// A vertex over a point class: the description's parent, number and display
// name.
template <class PointBase>
class VertexOf : public DescribedOf<FEViewValueNodeDesc, PointBase> {
 public:
  using DescribedOf<FEViewValueNodeDesc, PointBase>::DescribedOf;
};

// A vertex that can be attached to a node: linked(0) is its node.
template <class Vertex>
class VertexNodeOf : public Vertex, public AttachedLink {
 public:
  using Vertex::Vertex;
  VertexNodeOf() = default;
  VertexNodeOf(const VertexNodeOf& other) : Vertex(other), AttachedLink() {}
  ~VertexNodeOf() override { unlinkFromNode(); }

  int32_t linkedCount() const override { return list() ? 1 : 0; }
  geometry::Geometric* linked(int32_t index) const override {
    return index == 0 && list() ? &list()->listOwner() : nullptr;
  }
  geometry::Point& linkOwner() override { return *this; }
};

// Writes a node's information table (showInfo in mode 1, context
// geometry::InfoTableTarget): installed by the user-interface layer, which
// holds the table formats; it answers every mode. While none is installed a
// node answers as its description does.
using NodeInfoTable = bool (*)(geometry::Geometric& node, int32_t mode, void* context);
extern NodeInfoTable nodeInfoTable;

// Reads a node's attached list (count, pairs) and attaches the vertex nodes
// of class vertexNode that the pairs name in the part being read.
void readAttachedList(std::istream& in, AttachedList& node, const toolkit::ClassDesc& vertexNode);
// Writes the list in the reader's form, in the order of attachment.
void storeAttachedList(std::ostream& out, const AttachedList& node);

// A node with its attached list; the text record carries the list.
template <class Vertex, class VertexNode>
class NodeOf : public Vertex, public AttachedList {
 public:
  NodeOf() = default;
  NodeOf(const NodeOf& other) : Vertex(other), AttachedList() {}
  explicit NodeOf(std::istream& in) : Vertex(in) { readAttachedList(in, *this, VertexNode::desc); }
  explicit NodeOf(std::streambuf& in) : Vertex(in) {}
  ~NodeOf() override { detachVertices(); }
  void storeRecordText(std::ostream& out) const {
    Vertex::storeRecordText(out);
    storeAttachedList(out, *this);
  }

  bool showInfo(int32_t mode, void* context) override {
    return nodeInfoTable ? nodeInfoTable(*this, mode, context) : FEViewObjectDesc::showInfo(*this, mode, context);
  }
  int32_t linkedCount() const override { return count(); }
  geometry::Geometric* linked(int32_t index) const override {
    AttachedLink* link = linkAt(index);
    return link ? &link->linkOwner() : nullptr;
  }
  geometry::Geometric& listOwner() override { return *this; }
  const toolkit::ClassDesc& memberClass() const override { return VertexNode::desc; }
};

// A vertex on a line: its parameter along the line and an index.
template <class Vertex>
class LineVertexOf : public Vertex {
 public:
  float t = 0;
  int32_t index = 0;

  LineVertexOf() = default;
  explicit LineVertexOf(std::istream& in) : Vertex(in) { in >> t >> index; }
  explicit LineVertexOf(std::streambuf& in) : Vertex(in) {
    toolkit::binReadFloat(in, t);
    toolkit::binReadInt(in, index);
  }
  void storeRecordText(std::ostream& out) const {
    Vertex::storeRecordText(out);
    out << double(t) << '\n' << index << '\n';
  }
  void storeRecordBinary(std::streambuf& out) const {
    Vertex::storeRecordBinary(out);
    toolkit::binWriteFloat(out, t);
    toolkit::binWriteInt(out, index);
  }
};

// ---- in space ----

class FEViewVertex3D : public VertexOf<geometry::Point3D> {
  GEOMETRY_CLASS(FEViewVertex3D, VertexOf<geometry::Point3D>)
 public:
  using VertexOf::VertexOf;
  FEViewVertex3D() = default;
};

class FEViewVertexNode3D : public VertexNodeOf<FEViewVertex3D> {
  GEOMETRY_CLASS(FEViewVertexNode3D, VertexNodeOf<FEViewVertex3D>)
 public:
  using VertexNodeOf::VertexNodeOf;
  FEViewVertexNode3D() = default;
  FEViewVertexNode3D(const FEViewVertexNode3D&) = default;
};

class FEViewAreaVertex3D : public FEViewVertexNode3D {
  GEOMETRY_CLASS(FEViewAreaVertex3D, FEViewVertexNode3D)
 public:
  float u = 0, v = 0;

  FEViewAreaVertex3D() = default;
  FEViewAreaVertex3D(const FEViewAreaVertex3D&) = default;
  explicit FEViewAreaVertex3D(std::istream& in) : FEViewVertexNode3D(in) { in >> u >> v; }
  explicit FEViewAreaVertex3D(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;
};

class FEViewNode3D : public NodeOf<FEViewVertex3D, FEViewVertexNode3D> {
  GEOMETRY_CLASS(FEViewNode3D, NodeOf)
 public:
  using NodeOf::NodeOf;
  FEViewNode3D() = default;
  FEViewNode3D(const FEViewNode3D&) = default;
};

class FEViewLineVertex3D : public LineVertexOf<FEViewVertex3D> {
  GEOMETRY_CLASS(FEViewLineVertex3D, LineVertexOf<FEViewVertex3D>)
 public:
  using LineVertexOf::LineVertexOf;
  FEViewLineVertex3D() = default;
};

// ---- in the plane ----

class FEViewVertex2D : public VertexOf<geometry::Point2D> {
  GEOMETRY_CLASS(FEViewVertex2D, VertexOf<geometry::Point2D>)
 public:
  using VertexOf::VertexOf;
  FEViewVertex2D() = default;
};

class FEViewVertexNode2D : public VertexNodeOf<FEViewVertex2D> {
  GEOMETRY_CLASS(FEViewVertexNode2D, VertexNodeOf<FEViewVertex2D>)
 public:
  using VertexNodeOf::VertexNodeOf;
  FEViewVertexNode2D() = default;
  FEViewVertexNode2D(const FEViewVertexNode2D&) = default;
};

// A plane vertex node of an area element; no surface parameters.
class FEViewAreaVertex2D : public FEViewVertexNode2D {
  GEOMETRY_CLASS(FEViewAreaVertex2D, FEViewVertexNode2D)
 public:
  using FEViewVertexNode2D::FEViewVertexNode2D;
  FEViewAreaVertex2D() = default;
  FEViewAreaVertex2D(const FEViewAreaVertex2D&) = default;
};

class FEViewNode2D : public NodeOf<FEViewVertex2D, FEViewVertexNode2D> {
  GEOMETRY_CLASS(FEViewNode2D, NodeOf)
 public:
  using NodeOf::NodeOf;
  FEViewNode2D() = default;
  FEViewNode2D(const FEViewNode2D&) = default;
};

class FEViewLineVertex2D : public LineVertexOf<FEViewVertex2D> {
  GEOMETRY_CLASS(FEViewLineVertex2D, LineVertexOf<FEViewVertex2D>)
 public:
  using LineVertexOf::LineVertexOf;
  FEViewLineVertex2D() = default;
};

}  // namespace feview
