#include "kestravo/feview/vertices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/feview/part.h"
#include "kestravo/toolkit/binfield.h"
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
  MeshPart() : outer_(1, "") {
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
    saved_ = currentReadPart;
    currentReadPart = &outer_;
  }
  ~MeshPart() { currentReadPart = saved_; }
  MeshPart(const MeshPart&) = delete;
  MeshPart& operator=(const MeshPart&) = delete;

  FEViewVertexNode3D* v7;
  FEViewAreaVertex3D* v8;
  FEViewVertexNode2D* p10;
  FEViewAreaVertex2D* p11;

 private:
  FEViewPart outer_;
  FEViewPart* inner_;
  FEViewPart* saved_;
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
  currentReadPart = nullptr;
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
