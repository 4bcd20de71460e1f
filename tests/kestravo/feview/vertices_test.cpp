#include "kestravo/feview/vertices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/feview/part.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/obj_id.h"
#include "kestravo/toolkit/object_stream.h"

namespace feview {
namespace {

template <class V>
V* numbered(int32_t n) {
  auto* v = new V;
  v->FEViewObjectDesc::number = n;
  return v;
}

// A part 1 that holds part 4 with the vertex nodes 7 and 8, the plain vertex
// 9, the plane vertex node 10 and the plane area vertex 11; while alive it
// is the part being read.
class MeshPart {
 public:
  MeshPart() : outer_(1, ""), reading_(&outer_) {
    inner_ = new FEViewPart(4, "");
    outer_.add(inner_);
    inner_->setParent(&outer_);
    for (geometry::Geometric* g : std::vector<geometry::Geometric*>{
             v7 = numbered<FEViewVertexNode3D>(7), v8 = numbered<FEViewAreaVertex3D>(8),
             numbered<FEViewVertex3D>(9), p10 = numbered<FEViewVertexNode2D>(10),
             p11 = numbered<FEViewAreaVertex2D>(11)}) {
      inner_->add(g);
      g->setParent(inner_);
    }
  }
  MeshPart(const MeshPart&) = delete;
  MeshPart& operator=(const MeshPart&) = delete;

  FEViewVertexNode3D* v7;
  FEViewAreaVertex3D* v8;
  FEViewVertexNode2D* p10;
  FEViewAreaVertex2D* p11;

 private:
  FEViewPart outer_;
  ReadPartScope reading_;
  FEViewPart* inner_;
};

std::vector<int32_t> listedNumbers(const geometry::Geometric& node) {
  std::vector<int32_t> numbers;
  for (int32_t i = 0; i < node.linkedCount(); ++i) numbers.push_back(node.linked(i)->number());
  return numbers;
}

TEST(FEViewNode3D, SixLineRecordAttachesInReverseFileOrder) {
  MeshPart mesh;
  std::istringstream in("12\n3\n1 2 0.5\n2\n4 7\n4 8\n");
  FEViewNode3D node(in);
  EXPECT_EQ(node.number(), 12);
  EXPECT_EQ(node.valueRow, 3);
  EXPECT_EQ(node.at.x, 1.0f);
  EXPECT_EQ(node.at.y, 2.0f);
  EXPECT_EQ(node.at.z, 0.5f);
  EXPECT_EQ(listedNumbers(node), (std::vector<int32_t>{8, 7}));
  EXPECT_EQ(node.linked(-1), nullptr);
  EXPECT_EQ(node.linked(2), nullptr);
  EXPECT_EQ(mesh.v7->linked(0), &node);
  EXPECT_EQ(mesh.v7->linkedCount(), 1);
  EXPECT_EQ(mesh.v7->linked(1), nullptr);
  EXPECT_EQ(mesh.v7->linked(-1), nullptr);
}

TEST(FEViewNode3D, ListReaderSkipsWhatItCannotUse) {
  struct Case {
    const char* list;
    std::vector<int32_t> expected;
  };
  const Case cases[] = {
      {"0\n4 7\n", {}},
      {"-3\n4 7\n", {}},
      {"x\n", {}},
      // nothing numbered 5, 4/9 is no vertex node, 4/10 a plane vertex node;
      // the later pairs are still read, 7 listed twice is attached once
      {"6\n5 7\n4 9\n4 10\n4 7\n4 8\n4 7\n", {8, 7}},
      // the reading ends at the first pair that cannot be read
      {"3\n4 7\nx 8\n4 8\n", {7}},
      {"2147483647\n4 8\n", {8}},
  };
  for (const Case& c : cases) {
    MeshPart mesh;
    std::istringstream in(std::string("12\n3\n1 2 0.5\n") + c.list);
    const auto start = std::chrono::steady_clock::now();
    FEViewNode3D node(in);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.list;
    EXPECT_EQ(listedNumbers(node), c.expected) << c.list;
  }
}

TEST(FEViewNode3D, OutsideAnyPartAttachesNothing) {
  MeshPart mesh;
  ReadPartScope none(nullptr);
  std::istringstream in("12\n3\n1 2 0.5\n2\n4 7\n4 8\n5\n");
  FEViewNode3D node(in);
  EXPECT_EQ(node.linkedCount(), 0);
  EXPECT_EQ(mesh.v7->linkedCount(), 0);
  int32_t after = 0;
  EXPECT_TRUE(in >> after);  // both pairs were read
  EXPECT_EQ(after, 5);
}

TEST(FEViewNode2D, TakesPlaneVertexNodesOnly) {
  MeshPart mesh;
  std::istringstream in("20\n-1\n3 4\n3\n4 7\n4 10\n4 11\n");
  FEViewNode2D node(in);
  EXPECT_EQ(node.x, 3.0f);
  EXPECT_EQ(listedNumbers(node), (std::vector<int32_t>{11, 10}));
  EXPECT_EQ(mesh.v7->linkedCount(), 0);
}

TEST(FEViewNode3D, MovingDestroyingAndCloningKeepTheListsSound) {
  FEViewNode3D first, second;
  auto a = std::unique_ptr<FEViewVertexNode3D>(numbered<FEViewVertexNode3D>(1));
  auto b = std::unique_ptr<FEViewVertexNode3D>(numbered<FEViewVertexNode3D>(2));
  auto c = std::unique_ptr<FEViewAreaVertex3D>(numbered<FEViewAreaVertex3D>(3));
  for (FEViewVertexNode3D* v : {a.get(), b.get(), static_cast<FEViewVertexNode3D*>(c.get())}) v->attachTo(&first);
  EXPECT_EQ(listedNumbers(first), (std::vector<int32_t>{3, 2, 1}));

  // Clones are never attached, and the originals keep their links.
  std::unique_ptr<toolkit::Thing> copyOfB(b->clone());
  std::unique_ptr<toolkit::Thing> copyOfNode(first.clone());
  EXPECT_EQ(static_cast<FEViewVertexNode3D*>(copyOfB.get())->linkedCount(), 0);
  EXPECT_EQ(static_cast<FEViewNode3D*>(copyOfNode.get())->linkedCount(), 0);
  EXPECT_EQ(static_cast<FEViewVertexNode3D*>(copyOfB.get())->number(), 2);
  EXPECT_EQ(b->linked(0), &first);
  EXPECT_EQ(listedNumbers(first), (std::vector<int32_t>{3, 2, 1}));

  // A vertex node ending leaves the rest of the list in order.
  b.reset();
  EXPECT_EQ(listedNumbers(first), (std::vector<int32_t>{3, 1}));

  // Moving one vertex node to another node dissolves the first node's list.
  a->attachTo(&second);
  EXPECT_EQ(first.linkedCount(), 0);
  EXPECT_EQ(c->linkedCount(), 0);
  EXPECT_EQ(listedNumbers(second), (std::vector<int32_t>{1}));

  // A node ending leaves its vertex nodes unattached.
  {
    FEViewNode3D third;
    c->attachTo(&third);
    a->attachTo(&third);
    EXPECT_EQ(second.linkedCount(), 0);
  }
  EXPECT_EQ(a->linked(0), nullptr);
  EXPECT_EQ(c->linked(0), nullptr);
}

// A vertex node with a value and a status of its own (a frame node's corner
// in the model); it keeps the component it was last asked for.
class ValuedVertexNode : public FEViewVertexNode3D {
 public:
  ValuedVertexNode(float value, int32_t status) : value_(value), status_(status) {}
  float valueAt(int32_t* status, int32_t component, int32_t) const override {
    askedComponent = component;
    *status = status_;
    return value_;
  }
  mutable int32_t askedComponent = -1;

 private:
  float value_;
  int32_t status_;
};

TEST(FEViewNode3D, ValueRangesOverTheAttachedVertexNodes) {
  // Values 2 and -1 with status 1 and 7 without a value (status 8): the
  // range holds only the first two, [-1, 2]; statuses 1 | 8 fold to 1.
  FEViewNode3D node, other, empty;
  ValuedVertexNode a(2, geometry::geoOk), b(-1, geometry::geoOk), c(7, geometry::geoNoValue);
  for (FEViewVertexNode3D* v : {&a, &b, &c}) v->attachTo(&node);
  int32_t status = 0;
  geometry::Interval range = node.attachedValueRange(&status, 0x80000 | 3, 0);
  EXPECT_FALSE(range.empty);
  EXPECT_EQ(range.min, -1.0f);
  EXPECT_EQ(range.max, 2.0f);
  EXPECT_EQ(status, geometry::geoOk);
  EXPECT_EQ(a.askedComponent, 3);
  // An attached vertex node answers its node's range.
  status = 0;
  range = c.nodeValueRange(&status, 0x80000 | 3, 0);
  EXPECT_EQ(range.min, -1.0f);
  EXPECT_EQ(range.max, 2.0f);
  EXPECT_EQ(status, geometry::geoOk);

  // Only vertex nodes without a value: the empty range, status 8.
  c.attachTo(&other);
  status = 0;
  EXPECT_TRUE(other.attachedValueRange(&status, 3, 0).empty);
  EXPECT_EQ(status, geometry::geoNoValue);
  // An empty list: the empty range, status 8.
  status = geometry::geoOk;
  EXPECT_TRUE(empty.attachedValueRange(&status, 3, 0).empty);
  EXPECT_EQ(status, geometry::geoNoValue);

  // Unattached: [x, x] of its own value, whatever the status.
  other.detachVertices();
  status = 0;
  range = c.nodeValueRange(&status, 0x80000 | 5, 0);
  EXPECT_FALSE(range.empty);
  EXPECT_EQ(range.min, 7.0f);
  EXPECT_EQ(range.max, 7.0f);
  EXPECT_EQ(status, geometry::geoNoValue);
  EXPECT_EQ(c.askedComponent, 5);
}

TEST(FEViewNode3D, IteratorWalksFromTheHeadWhileTheCurrentOneEnds) {
  FEViewNode3D node;
  auto a = std::unique_ptr<FEViewVertexNode3D>(numbered<FEViewVertexNode3D>(1));
  auto b = std::unique_ptr<FEViewVertexNode3D>(numbered<FEViewVertexNode3D>(2));
  auto c = std::unique_ptr<FEViewVertexNode3D>(numbered<FEViewVertexNode3D>(3));
  for (FEViewVertexNode3D* v : {a.get(), b.get(), c.get()}) v->attachTo(&node);
  std::vector<int32_t> seen;
  for (AttachedVertexIterator it(&node); it.current(); it.advance()) {
    const int32_t n = it.current()->linkOwner().number();
    seen.push_back(n);
    if (n == 2) b.reset();
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(listedNumbers(node), (std::vector<int32_t>{3, 1}));

  AttachedVertexIterator again(&node);
  again.advance();
  EXPECT_EQ(again.current(), a.get());
  again.advance();
  EXPECT_EQ(again.current(), nullptr);
  again.reset();
  EXPECT_EQ(again.current(), c.get());

  AttachedVertexIterator none(nullptr);
  EXPECT_EQ(none.current(), nullptr);
  none.advance();
  EXPECT_EQ(none.current(), nullptr);
}

TEST(FEViewNode3D, ListOperationsThroughHandles) {
  FEViewNode3D node, other;
  auto a = std::unique_ptr<FEViewVertexNode3D>(numbered<FEViewVertexNode3D>(1));
  auto b = std::unique_ptr<FEViewVertexNode3D>(numbered<FEViewVertexNode3D>(2));
  auto c = std::unique_ptr<FEViewVertexNode3D>(numbered<FEViewVertexNode3D>(3));
  for (FEViewVertexNode3D* v : {a.get(), b.get()}) v->attachTo(&node);
  c->attachTo(&other);
  EXPECT_EQ(attachedCount(&node), 2);
  EXPECT_EQ(attachedCount(nullptr), 0);

  // A single detach takes only a link of the list named.
  EXPECT_FALSE(detachVertex(&node, c.get()));
  EXPECT_EQ(c->list(), &other);
  EXPECT_FALSE(detachVertex(nullptr, a.get()));
  EXPECT_FALSE(detachVertex(&node, nullptr));
  EXPECT_TRUE(detachVertex(&node, b.get()));
  EXPECT_EQ(b->list(), nullptr);
  EXPECT_EQ(listedNumbers(node), (std::vector<int32_t>{1}));
  EXPECT_FALSE(detachVertex(&node, b.get()));

  // Dissolving through a member empties its whole list and no other.
  b->attachTo(&node);
  detachVertices(static_cast<AttachedLink*>(a.get()));
  EXPECT_EQ(attachedCount(&node), 0);
  EXPECT_EQ(a->list(), nullptr);
  EXPECT_EQ(b->list(), nullptr);
  EXPECT_EQ(attachedCount(&other), 1);
  detachVertices(static_cast<AttachedLink*>(a.get()));  // unattached: nothing
  detachVertices(static_cast<AttachedLink*>(nullptr));

  detachVertices(static_cast<AttachedList*>(&other));
  EXPECT_EQ(c->list(), nullptr);
  detachVertices(static_cast<AttachedList*>(nullptr));
}

TEST(FEViewNode3D, LinkFieldsStreamAsReferencesThroughTheContext) {
  FEViewNode3D node;
  node.FEViewObjectDesc::number = 12;
  FEViewVertexNode3D vertex;
  vertex.FEViewObjectDesc::number = 7;
  FEViewVertexNode2D plane;
  vertex.attachTo(&node);

  // Without a context the fields write and read nothing.
  std::ostringstream none;
  vertex.storeLinkText(none);
  node.storeHeadText(none);
  EXPECT_EQ(none.str(), "");
  std::istringstream noInput("#1\n");
  vertex.readLinkText(noInput);
  EXPECT_EQ(noInput.tellg(), 0);
  EXPECT_EQ(vertex.linked(0), &node);

  for (bool binary : {false, true}) {
    std::ostringstream text;
    std::stringbuf bytes;
    {
      // The node gets id 1, the vertex node id 2; then the vertex node's link
      // names the node, the head the vertex node, an unattached link null.
      toolkit::ObjIDWriter writer;
      toolkit::currentObjIDWriter = &writer;
      if (binary) {
        toolkit::writeObjectRefBinary(bytes, &node);
        toolkit::writeObjectRefBinary(bytes, &vertex);
        vertex.storeLinkBinary(bytes);
        node.storeHeadBinary(bytes);
        plane.storeLinkBinary(bytes);
      } else {
        toolkit::writeObjectRef(text, &node);
        toolkit::writeObjectRef(text, &vertex);
        const std::string objects = text.str();
        vertex.storeLinkText(text);
        node.storeHeadText(text);
        plane.storeLinkText(text);
        EXPECT_EQ(text.str().substr(objects.size()), "#1\n#2\n#0\n");
      }
      toolkit::currentObjIDWriter = nullptr;
    }
    std::istringstream in(text.str());
    toolkit::ObjIDReader reader;
    toolkit::currentObjIDReader = &reader;
    std::unique_ptr<toolkit::Thing> nodeBack(binary ? toolkit::readObjectRefBinary(bytes) : toolkit::readObjectRef(in));
    std::unique_ptr<toolkit::Thing> vertexBack(binary ? toolkit::readObjectRefBinary(bytes)
                                                      : toolkit::readObjectRef(in));
    auto* n = dynamic_cast<FEViewNode3D*>(nodeBack.get());
    auto* v = dynamic_cast<FEViewVertexNode3D*>(vertexBack.get());
    ASSERT_TRUE(n && v);
    EXPECT_EQ(n->linkedCount(), 0);
    if (binary) v->readLinkBinary(bytes);
    else v->readLinkText(in);
    EXPECT_EQ(v->linked(0), n);
    // The head's reference is read and dropped: the list stays as it is.
    if (binary) n->readHeadBinary(bytes);
    else n->readHeadText(in);
    EXPECT_EQ(listedNumbers(*n), (std::vector<int32_t>{7}));
    // A null link attaches nothing.
    FEViewVertexNode3D loose;
    if (binary) loose.readLinkBinary(bytes);
    else loose.readLinkText(in);
    EXPECT_EQ(loose.linkedCount(), 0);
    EXPECT_TRUE(binary ? toolkit::binStreamOk : in.good());
    // A plane vertex node is not attached to a spatial node.
    std::istringstream toNode("#1\n");
    plane.readLinkText(toNode);
    EXPECT_EQ(plane.linkedCount(), 0);
    EXPECT_EQ(n->linkedCount(), 1);
    toolkit::currentObjIDReader = nullptr;
  }
}

TEST(FEViewNode3D, ReReadHoldsExactlyTheNewRecord) {
  MeshPart mesh;
  std::istringstream first("12\n3\n1 2 0.5\n1\n4 7\n");
  FEViewNode3D node(first);
  std::istringstream second("13\n-1\n0 0 0\n1\n4 8\n");
  node.readText(second);
  EXPECT_EQ(node.number(), 13);
  EXPECT_EQ(listedNumbers(node), (std::vector<int32_t>{8}));
  EXPECT_EQ(mesh.v7->linkedCount(), 0);

  std::stringbuf bytes;
  toolkit::binStreamOk = true;
  node.storeBinary(bytes);
  node.readBinary(bytes);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(node.number(), 13);
  EXPECT_EQ(node.linkedCount(), 0);
  EXPECT_EQ(mesh.v8->linkedCount(), 0);

  // A vertex node re-read leaves its node's list.
  mesh.v7->attachTo(&node);
  std::istringstream vertex("7\n-1\n5 5 5\n");
  mesh.v7->readText(vertex);
  EXPECT_EQ(node.linkedCount(), 0);
  EXPECT_EQ(mesh.v7->at.x, 5.0f);
}

TEST(FEViewVertices, AnswerValuesAsPlainPoints) {
  FEViewVertex3D vertex;
  FEViewNode2D node;
  FEViewLineVertex3D lineVertex;
  for (const geometry::Geometric* g : std::vector<const geometry::Geometric*>{&vertex, &node, &lineVertex}) {
    for (int32_t component : {0, 200, 65736}) {
      int32_t status = 77;
      EXPECT_EQ(g->value(&status, component, 0), 0.0f);
      EXPECT_EQ(status, 77);
    }
  }
}

TEST(FEViewVertices, PlaneAreaVertexRecordIsAVertexNodeRecord) {
  FEViewVertexNode2D node;
  FEViewAreaVertex2D area;
  for (FEViewVertexNode2D* v : {&node, static_cast<FEViewVertexNode2D*>(&area)}) {
    v->FEViewObjectDesc::number = 5;
    v->valueRow = 2;
    v->x = 1.5f;
    v->y = -2;
  }
  std::ostringstream a, b;
  node.storeText(a);
  area.storeText(b);
  EXPECT_EQ(a.str(), b.str());
  std::istringstream in(a.str());
  std::unique_ptr<toolkit::Thing> read(toolkit::readObjectOfClass("FEViewAreaVertex2D", in));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->classDesc().number, 572);
  EXPECT_EQ(static_cast<FEViewAreaVertex2D*>(read.get())->y, -2.0f);
}

// Every vertex class written into an object stream and read back, text and
// binary, keeps class, number, value row, position and its own fields; a
// node's text record carries its list, which reads back inside its part.
TEST(FEViewVertices, RoundTripThroughObjectStreams) {
  MeshPart mesh;
  FEViewNode3D node;
  node.FEViewObjectDesc::number = 12;
  mesh.v7->attachTo(&node);
  mesh.v8->attachTo(&node);
  mesh.v8->u = 0.25f;
  mesh.v8->v = 0.75f;
  mesh.v8->at = geometry::Vector3D(1, 2, 3);
  mesh.v8->valueRow = 6;
  FEViewLineVertex3D line3;
  line3.t = 0.5f;
  line3.index = 3;
  FEViewLineVertex2D line2;
  line2.t = 2;
  line2.index = -1;
  line2.x = 4;
  FEViewNode2D node2;
  FEViewVertex2D vertex2;
  vertex2.y = 9;
  FEViewVertex3D vertex3;
  vertex3.FEViewObjectDesc::number = 44;
  const std::vector<const geometry::Geometric*> objects = {
      &node, mesh.v7, mesh.v8, &line3, &line2, &node2, &vertex2, &vertex3, mesh.p10, mesh.p11};

  for (bool binary : {false, true}) {
    std::ostringstream text;
    std::stringbuf bytes;
    toolkit::binStreamOk = true;
    for (const geometry::Geometric* g : objects) {
      if (binary) toolkit::writeObjectBinary(bytes, g);
      else toolkit::writeObject(text, g);
    }
    std::istringstream in(text.str());
    for (const geometry::Geometric* g : objects) {
      std::unique_ptr<toolkit::Thing> read(binary ? toolkit::readObjectBinary(bytes) : toolkit::readObject(in));
      ASSERT_NE(read, nullptr) << g->classDesc().name;
      ASSERT_EQ(&read->classDesc(), &g->classDesc());
      auto* back = static_cast<geometry::Geometric*>(read.get());
      EXPECT_EQ(back->number(), g->number());
      auto* point = static_cast<const geometry::Point*>(back);
      const geometry::Vector3D p = point->position(), expected = static_cast<const geometry::Point*>(g)->position();
      EXPECT_TRUE(p.x == expected.x && p.y == expected.y && p.z == expected.z) << g->classDesc().name;
      EXPECT_EQ(back->linkedCount(), g == &node && !binary ? 2 : 0) << g->classDesc().name;
    }
    EXPECT_TRUE(binary ? toolkit::binStreamOk : in.good());
  }
  std::istringstream in([&] {
    std::ostringstream text;
    toolkit::writeObject(text, mesh.v8);
    toolkit::writeObject(text, &line2);
    return text.str();
  }());
  std::unique_ptr<toolkit::Thing> area(toolkit::readObject(in)), line(toolkit::readObject(in));
  auto* areaBack = static_cast<FEViewAreaVertex3D*>(area.get());
  EXPECT_EQ(areaBack->valueRow, 6);
  EXPECT_EQ(areaBack->u, 0.25f);
  EXPECT_EQ(areaBack->v, 0.75f);
  auto* lineBack = static_cast<FEViewLineVertex2D*>(line.get());
  EXPECT_EQ(lineBack->t, 2.0f);
  EXPECT_EQ(lineBack->index, -1);
}

}  // namespace
}  // namespace feview
