#include "kestravo/feview/part.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "feview_test_util.h"
#include "kestravo/geometry/points.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/object_stream.h"

namespace feview {
namespace {

using feview_test::q;

// A part with number n and the given members, each with the part as parent.
FEViewPart* partOf(int32_t n, std::vector<geometry::Geometric*> members) {
  auto* part = new FEViewPart(n, "");
  for (geometry::Geometric* m : members) {
    part->add(m);
    m->setParent(part);
  }
  return part;
}

// Records currentReadPart when called and reads nested parts as members.
struct Seen {
  std::vector<FEViewPart*> readParts;
};
bool recordAndReadNested(FEViewPart* part, std::istream& in, geometry::Geometric* parent, const void* data) {
  auto* seen = static_cast<Seen*>(const_cast<void*>(data));
  seen->readParts.push_back(currentReadPart());
  int32_t nested = 0;
  in >> nested;
  for (int32_t i = 0; i < nested; ++i) {
    MemberReader inner{&recordAndReadNested, data};
    auto* child = new FEViewPart(in, &inner);
    part->add(child);
    child->setParent(parent);
  }
  seen->readParts.push_back(currentReadPart());
  return true;
}

TEST(FEViewPartRead, WithAndWithoutMemberReader) {
  {
    std::istringstream in(q("5") + " " + q("Welt") + "\n");
    FEViewPart part(in);
    EXPECT_EQ(part.number(), 5);
    EXPECT_STREQ(part.title(), "Welt");
    EXPECT_EQ(part.name(), nullptr);
    EXPECT_EQ(part.count(), 0);
    EXPECT_EQ(currentReadPart(), nullptr);
  }
  // The part numbered 1 holds number 2, which holds number 3; each reader sees its own part
  // while it runs, also after its nested parts ended.
  std::istringstream in("1 " + q("a") + " 1\n2 " + q("b") + " 1\n3 " + q("c") + " 0\n");
  Seen seen;
  MemberReader reader{&recordAndReadNested, &seen};
  FEViewPart outer(in, &reader);
  EXPECT_EQ(currentReadPart(), nullptr);
  ASSERT_EQ(seen.readParts.size(), 6u);
  ASSERT_EQ(outer.count(), 1);
  auto* middle = static_cast<FEViewPart*>(outer.at(0));
  ASSERT_EQ(middle->count(), 1);
  auto* inner = static_cast<FEViewPart*>(middle->at(0));
  // Calls in order: outer starts, middle starts, inner starts and ends,
  // middle ends, outer ends.
  const std::vector<FEViewPart*> expected{&outer, middle, inner, inner, middle, &outer};
  EXPECT_EQ(seen.readParts, expected);
  EXPECT_EQ(middle->parent(), &outer);
  EXPECT_EQ(inner->parent(), middle);
  EXPECT_EQ(inner->number(), 3);
}

TEST(FEViewPartRead, BinaryWithMemberReader) {
  std::stringbuf bytes;
  FEViewPart(9, "Gruppe").storeRecordBinary(bytes);
  toolkit::binWriteFloat(bytes, 1.5f);
  toolkit::binWriteFloat(bytes, 2.5f);
  // The reader takes the member list's count and capacity as a point.
  BinaryMemberReader reader{
      [](FEViewPart* part, std::streambuf& in, geometry::Geometric* parent, const void*) {
        int32_t count = -1, capacity = -1;
        toolkit::binReadInt(in, count);
        toolkit::binReadInt(in, capacity);
        auto* p = new geometry::Point2D(float(count), float(capacity));
        p->setParent(parent);
        EXPECT_EQ(currentReadPart(), part);
        return part->add(p);
      },
      nullptr};
  toolkit::binStreamOk = true;
  FEViewPart part(bytes, &reader);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(part.number(), 9);
  EXPECT_STREQ(part.title(), "Gruppe");
  ASSERT_EQ(part.count(), 1);
  EXPECT_EQ(static_cast<geometry::Point2D*>(part.at(0))->x, 0.0f);
  float x = 0, y = 0;
  toolkit::binReadFloat(bytes, x);
  toolkit::binReadFloat(bytes, y);
  EXPECT_EQ(x, 1.5f);
  EXPECT_EQ(y, 2.5f);
}

TEST(FEViewPartRecords, StoreTextReadBackStopsBeforeMembers) {
  FEViewPart* part = partOf(12, {new geometry::Point2D(1, 2)});
  std::ostringstream out;
  part->storeText(out);
  const std::string description = q("12") + "\n" + q("") + "\n";
  EXPECT_EQ(out.str().substr(0, description.size()), description);

  FEViewPart back(3, "alt");
  back.add(new geometry::Point2D(5, 6));
  std::istringstream in(out.str());
  back.readText(in);
  EXPECT_TRUE(in.good());
  EXPECT_EQ(back.number(), 12);
  EXPECT_STREQ(back.title(), "");
  EXPECT_EQ(back.count(), 0);
  int32_t count = 0, capacity = -1;
  in >> count >> capacity;
  EXPECT_EQ(count, 1);  // the member list that storeText wrote
  EXPECT_GE(capacity, 1);
  delete part;
}

// A part re-read in place stays where its holder has it: under the same
// parent, in the same slot of the parent's member list, so that deleting the
// parent deletes it. Its own members go with its old state.
TEST(FEViewPartRecords, ReReadInPlaceKeepsTheParentLink) {
  FEViewPart* child = partOf(7, {new geometry::Point2D(1, 2)});
  FEViewPart* sibling = partOf(8, {});
  FEViewPart* parent = partOf(1, {child, sibling});
  std::ostringstream out;
  FEViewPart(12, "").storeText(out);
  for (bool binary : {false, true}) {
    SCOPED_TRACE(binary ? "binary" : "text");
    if (binary) {
      std::stringbuf bytes;
      toolkit::binStreamOk = true;
      FEViewPart(13, "neu").storeBinary(bytes);
      child->readBinary(bytes);
      EXPECT_TRUE(toolkit::binStreamOk);
      EXPECT_EQ(child->number(), 13);
    } else {
      std::istringstream in(out.str());
      child->readText(in);
      EXPECT_TRUE(in.good());
      EXPECT_EQ(child->number(), 12);
    }
    EXPECT_EQ(child->count(), 0);
    EXPECT_EQ(child->parent(), parent);
    ASSERT_EQ(parent->count(), 2);
    EXPECT_EQ(parent->at(0), child);
    EXPECT_EQ(parent->at(1), sibling);
  }
  delete parent;
}

TEST(FEViewPartRecords, ObjectStreamRoundTrip) {
  FEViewPart* part = partOf(4, {partOf(5, {})});
  // Text: class name, the description, the member list left in the stream.
  std::ostringstream text;
  toolkit::writeObject(text, part);
  std::istringstream in(text.str());
  toolkit::Thing* read = toolkit::readObject(in);
  ASSERT_NE(read, nullptr);
  auto* back = toolkit::checkedCast<FEViewPart>(*read);
  EXPECT_EQ(back->number(), 4);
  EXPECT_STREQ(back->title(), "");
  EXPECT_EQ(back->count(), 0);
  delete back;

  std::stringbuf bytes;
  toolkit::binStreamOk = true;
  FEViewPart named(7, "Lager");
  toolkit::writeObjectBinary(bytes, &named);
  toolkit::Thing* readBinary = toolkit::readObjectBinary(bytes);
  ASSERT_TRUE(toolkit::binStreamOk);
  ASSERT_NE(readBinary, nullptr);
  auto* binaryBack = toolkit::checkedCast<FEViewPart>(*readBinary);
  EXPECT_EQ(binaryBack->number(), 7);
  EXPECT_STREQ(binaryBack->title(), "Lager");
  delete binaryBack;
  delete part;
}

TEST(FEViewPart, CloneStartsWithoutMembers) {
  FEViewPart* part = partOf(4, {partOf(5, {})});
  part->setParent(part->at(0));  // any parent: copied, not owned
  auto* copy = static_cast<FEViewPart*>(part->clone());
  EXPECT_EQ(copy->number(), 4);
  EXPECT_EQ(copy->parent(), part->at(0));
  EXPECT_EQ(copy->count(), 0);
  EXPECT_NE(copy->partName(), part->partName());
  copy->setParent(nullptr);
  part->setParent(nullptr);
  delete copy;
  delete part;
}

TEST(FEViewPart, SlotsAnswerTheDescription) {
  FEViewPart part(27, "Lager");
  char buffer[3];
  EXPECT_STREQ(part.displayName(buffer, 3), "27");
  EXPECT_STREQ(part.displayName(buffer, 2), "2");
  EXPECT_EQ(part.displayName(buffer, 0), nullptr);
  EXPECT_EQ(part.refNumber(), 27);
  EXPECT_EQ(part.asContainer(), &part);
  EXPECT_TRUE(part.showInfo(0, nullptr));
}

TEST(FEViewPartFind, NumberPathDepthFirstWithFilter) {
  auto* target = partOf(17, {});
  auto* other17 = partOf(17, {});
  // Depth first: the first 4 lies two levels down (inside 1, inside 2) and
  // holds 17; a later 4 at the top holds another 17.
  auto* first4 = partOf(4, {partOf(8, {}), partOf(9, {target})});
  FEViewPart* root = partOf(0, {partOf(1, {partOf(2, {first4})}), partOf(4, {other17})});
  const int32_t path[] = {4, 17};
  EXPECT_EQ(FEViewPart::findByNumberPath(root, path, 2, nullptr, nullptr), target);
  EXPECT_EQ(FEViewPart::findByNumberPath(root, path, 1, nullptr, nullptr), first4);
  EXPECT_EQ(FEViewPart::findByNumberPath(root, path, 0, nullptr, nullptr), nullptr);
  EXPECT_EQ(FEViewPart::findByNumberPath(root, nullptr, 2, nullptr, nullptr), nullptr);
  const int32_t missing[] = {4, 99};
  EXPECT_EQ(FEViewPart::findByNumberPath(root, missing, 2, nullptr, nullptr), nullptr);
  // A filter that refuses the first match: the search goes on to the next.
  auto notTarget = [](geometry::Geometric* g, void* data) { return g != data; };
  EXPECT_EQ(FEViewPart::findByNumberPath(root, path, 2, notTarget, target), other17);
  auto refuseAll = [](geometry::Geometric*, void*) { return false; };
  EXPECT_EQ(FEViewPart::findByNumberPath(root, path, 2, refuseAll, nullptr), nullptr);
  // A member without a container ends that path.
  FEViewPart* flat = partOf(0, {new geometry::Point2D});
  const int32_t pointPath[] = {-1, 3};
  EXPECT_EQ(FEViewPart::findByNumberPath(flat, pointPath, 2, nullptr, nullptr), nullptr);
  delete flat;
  delete root;
}

TEST(FEViewPartMembers, ReadInFileOrderWithFailures) {
  const std::string point = q("Point2D") + " 1 2\n";
  const std::string part = q("FEViewPart") + " 8 " + q("x") + "\n";
  struct Case {
    std::string text;
    const toolkit::ClassDesc* kind;
    bool result;
    int32_t added;
    bool bad;
  };
  const Case cases[] = {
      {"2\n" + point + part, nullptr, true, 2, false},
      {"0\n" + point, nullptr, true, 0, false},
      {"-3\n", nullptr, false, 0, true},                         // negative count
      {"x", nullptr, false, 0, false},                          // no count
      {"2\n" + point + q("Nichts") + " 1\n", nullptr, false, 1, true},  // unknown class
      {"2\n" + point + part, &FEViewPart::desc, false, 0, true},       // wrong kind first
      {"2\n" + part + point, &FEViewPart::desc, false, 1, true},       // wrong kind second
      {"3\n" + point + part, nullptr, false, 2, true},                 // stream ends
  };
  for (const Case& c : cases) {
    FEViewPart holder(1, "");
    FEViewPart parent(2, "");
    std::istringstream in(c.text);
    EXPECT_EQ(readMemberObjects(&holder, in, &parent, c.kind), c.result) << c.text;
    EXPECT_EQ(in.bad(), c.bad) << c.text;
    ASSERT_EQ(holder.count(), c.added) << c.text;
    for (int32_t i = 0; i < holder.count(); ++i) {
      EXPECT_EQ(holder.at(i)->parent(), c.added && holder.at(i)->isKindOf(FEViewPart::desc) ? &parent : nullptr);
    }
    if (c.added == 2) {
      EXPECT_TRUE(holder.at(0)->isKindOf(geometry::Point2D::desc));
      EXPECT_EQ(holder.at(1)->number(), 8);
    }
    // The part members name the other part as parent but are held here.
    for (int32_t i = 0; i < holder.count(); ++i) holder.at(i)->setParent(&holder);
  }
}

TEST(FEViewPartDeletion, ChildrenFirstAndChildAlone) {
  struct Counter : FEViewPart {
    int* deleted;
    std::vector<int32_t>* order;
    Counter(int32_t n, int* d, std::vector<int32_t>* o) : FEViewPart(n, "k"), deleted(d), order(o) {}
    ~Counter() override {
      ++*deleted;
      order->push_back(number());
    }
  };
  int deleted = 0;
  std::vector<int32_t> order;
  auto* root = new Counter(0, &deleted, &order);
  auto* child = new Counter(1, &deleted, &order);
  auto* grandchild = new Counter(2, &deleted, &order);
  auto* sibling = new Counter(3, &deleted, &order);
  child->add(grandchild);
  grandchild->setParent(child);
  root->add(child);
  child->setParent(root);
  root->add(sibling);
  sibling->setParent(root);

  // A child deleted alone leaves its parent's list; the parent deletes the
  // rest once.
  delete sibling;
  EXPECT_EQ(root->count(), 1);
  EXPECT_EQ(deleted, 1);
  delete root;
  EXPECT_EQ(deleted, 4);
  // A derived destructor body runs before the part deletes its members.
  EXPECT_EQ(order, (std::vector<int32_t>{3, 0, 1, 2}));
}

TEST(FEViewPartDeletion, DeleteMembersTakesEachOut) {
  FEViewPart* root = partOf(0, {partOf(1, {partOf(2, {})}), partOf(3, {}), new geometry::Point2D});
  root->deleteMembers();
  EXPECT_EQ(root->count(), 0);
  delete root;
}

}  // namespace
}  // namespace feview
