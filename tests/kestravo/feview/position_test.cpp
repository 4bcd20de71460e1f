// Positions, lines and cuts, edges and cut segments: values over members,
// shortening a cut to its hits, the order of its segments, references into
// the system world, the user file of cuts, and the records of all of them.
#include "kestravo/feview/position.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "feview_test_util.h"
#include "kestravo/feview/edge.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/planes.h"
#include "kestravo/geometry/points.h"
#include "kestravo/geometry/triangles.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/object_stream.h"

namespace feview {
namespace {

using feview_test::q;
using feview_test::TempDir;
using geometry::Vector3D;
using Xyz = std::array<float, 3>;

Xyz xyz(const Vector3D& v) { return {v.x, v.y, v.z}; }

// A member with fixed answers: a length (component 1), a range and an
// integral of component 5.
class Answering : public geometry::GeoGroup {
 public:
  Answering(float length, int32_t lengthStatus, float lo, float hi, float integralValue)
      : length_(length), lengthStatus_(lengthStatus), lo_(lo), hi_(hi), integral_(integralValue) {}
  // The length is returned even when lengthStatus_ says there is no value. A position that added
  // up its members without looking at the status would give 2.5 + 7 = 9.5 where 2.5 is expected.
  float value(int32_t* status, int32_t component, int32_t) const override {
    *status = component == 1 ? lengthStatus_ : geometry::geoNoValue;
    return component == 1 ? length_ : 0;
  }
  // Only the plain component 5 has a range here. A request that still carried 0x20000 or 0x40000
  // would get no value, so the position has to take these bits off before it asks its members.
  geometry::Interval valueRange(int32_t* status, int32_t component, int32_t) const override {
    *status = component == 5 ? geometry::geoOk : geometry::geoNoValue;
    return component == 5 ? geometry::Interval(lo_, hi_) : geometry::Interval{};
  }
  geometry::IntegralResult integral(int32_t component, int32_t) const override {
    return component == 5 ? geometry::IntegralResult{geometry::geoOk, integral_, 1} : geometry::IntegralResult{8, 0, 0};
  }

 private:
  float length_;
  int32_t lengthStatus_;
  float lo_, hi_, integral_;
};

TEST(FEViewPosition, ValuesOverTheMembers) {
  struct Case {
    const char* what;
    int32_t members;  // 0 none, 1 a member with a length, 2 also one without
    int32_t component;
    float value;
    int32_t status;
  };
  // Two members have lengths 2.5 (valid) and 7 (without value), ranges -1 to 4 and 2 to 9, and
  // integrals 3 and 4, so the integral is 3 + 4 = 7. 0x20000 selects the minimum and 0x40000 the
  // maximum, which wins when both are set; component 5 without a bit has no value for the
  // position.
  const Case cases[] = {
      {"length of valid and missing members", 2, 1, 2.5f, geometry::geoOk},
      {"length without members", 0, 1, 0, geometry::geoNoValue},
      {"maximum", 2, 0x40000 + 5, 9, geometry::geoOk},
      {"both bits give the maximum", 2, 0x60000 + 5, 9, geometry::geoOk},
      {"minimum", 2, 0x20000 + 5, -1, geometry::geoOk},
      {"integral", 2, 0x100000 + 5, 7, geometry::geoOk},
      {"another component", 2, 5, 0, geometry::geoNoValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FEViewPosition position(3, "Balken");
    if (c.members >= 1) position.add(new Answering(2.5f, geometry::geoOk, -1, 4, 3));
    if (c.members >= 2) position.add(new Answering(7, geometry::geoNoValue, 2, 9, 4));
    int32_t status = 0;
    EXPECT_FLOAT_EQ(position.value(&status, c.component, 0), c.value);
    EXPECT_EQ(status, c.status);
  }
  FEViewPosition position;
  position.add(new Answering(1, geometry::geoOk, 2, 6, 0));
  int32_t status = 0;
  const geometry::Interval r = position.valueRange(&status, 0x40000 + 5, 0);
  EXPECT_EQ(status, geometry::geoOk);
  EXPECT_FLOAT_EQ(r.min, 2);
  EXPECT_FLOAT_EQ(r.max, 6);
}

TEST(FEViewPosition, OwnsItsLabelPointAndClonesWithoutOne) {
  FEViewPosition position(1, "P");
  position.setLabelPoint(new geometry::Point3D({1, 2, 3}));
  position.setLabelPoint(new geometry::Point3D({4, 5, 6}));  // the first one goes
  position.add(new FEViewLine(2, "L"));
  std::unique_ptr<FEViewPosition> copy(static_cast<FEViewPosition*>(position.clone()));
  EXPECT_EQ(copy->labelPoint(), nullptr);
  EXPECT_EQ(copy->count(), 0);
  EXPECT_EQ(copy->number(), 1);
}

// ---- cuts ----

FEViewLineCutAreaSegment* segment(float from, float to) {
  // A hit gives parameter, u and v of the start, then the same three of the end. The area is null,
  // which is enough as long as only the parameters are read. The caller has to add the segment to
  // a group or delete it.
  return new FEViewLineCutAreaSegment(-1, nullptr, CutHit{from, 0, 0, to, 1, 0});
}

// Parameters are distances from the start of the cut, not fractions: on a cut of length 10,
// parameter 2 lies at x = 2. The smallest start and the largest end among the segments become the
// new ends of the cut, and the smallest start is subtracted from the parameters so that the
// segments keep their place in space.
TEST(FEViewLineCut, ClipToHits) {
  struct Case {
    const char* what;
    std::vector<std::pair<float, float>> spans;
    bool nested;  // the segments one level down, inside a line
    float start, end;
    std::vector<std::pair<float, float>> after;
  };
  // In the first case the spans 2 to 3 and 5 to 8 give 2 and 8 as new ends; minus 2, they become 0
  // to 1 and 3 to 6, and the gap between them stays. A cut without segments keeps its ends.
  const Case cases[] = {
      {"shortened to the segments", {{2, 3}, {5, 8}}, false, 2, 8, {{0, 1}, {3, 6}}},
      {"segments spanning the cut", {{0, 4}, {4, 10}}, false, 0, 10, {{0, 4}, {4, 10}}},
      {"no segments", {}, false, 0, 10, {}},
      {"only the end moves", {{0, 4}}, false, 0, 4, {{0, 4}}},
      {"only the start moves", {{6, 10}}, false, 6, 10, {{0, 4}}},
      {"segments inside a member", {{2, 3}, {5, 8}}, true, 2, 8, {{0, 1}, {3, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FEViewLineCut cut(1, "S", {0, 0, 0}, {10, 0, 0}, nullptr);
    // The group that receives the segments. The nested case passes only if clipToHits goes down
    // into member groups, both to find the ends and to shift the parameters.
    geometry::GeoGroup* holder = &cut;
    if (c.nested) {
      auto* line = new FEViewLine(5, "L");
      cut.add(line);
      holder = line;
    }
    std::vector<FEViewLineCutAreaSegment*> segments;
    for (const auto& [from, to] : c.spans) {
      segments.push_back(segment(from, to));
      holder->add(segments.back());
    }
    cut.clipToHits();
    EXPECT_FLOAT_EQ(cut.start.x, c.start);
    EXPECT_FLOAT_EQ(cut.end.x, c.end);
    EXPECT_EQ(cut.start.y, 0);
    std::vector<std::pair<float, float>> after;
    for (const FEViewLineCutAreaSegment* s : segments) after.emplace_back(s->startParameter(), s->endParameter());
    EXPECT_EQ(after, c.after);
  }
  // A cut of length 0 keeps its segments' parameters.
  FEViewLineCut dot(2, "S", {1, 1, 0}, {1, 1, 0}, nullptr);
  dot.add(segment(2, 3));
  dot.clipToHits();
  EXPECT_EQ(static_cast<FEViewLineEdge*>(dot.at(0))->startParameter(), 2);
}

// A segment comes before a member of another class. Among segments the smaller start wins, and
// with equal starts the smaller end, so 1-2 precedes 1-4.
TEST(FEViewLineCut, SegmentsSortFirstByTheirParameters) {
  FEViewLineCut cut(1, "S", {0, 0, 0}, {10, 0, 0}, nullptr);
  auto* other = new FEViewLine(9, "L");
  FEViewLineCutAreaSegment* s35 = segment(3, 5);
  FEViewLineCutAreaSegment* s14 = segment(1, 4);
  FEViewLineCutAreaSegment* s12 = segment(1, 2);
  for (geometry::Geometric* g : std::initializer_list<geometry::Geometric*>{other, s35, s14, s12}) cut.add(g);
  cut.sort(compareCutSegments);
  const std::vector<geometry::Geometric*> order{cut.at(0), cut.at(1), cut.at(2), cut.at(3)};
  EXPECT_EQ(order, (std::vector<geometry::Geometric*>{s12, s14, s35, other}));

  // A NaN start is neither smaller nor larger than 1, so the comparison needs a settled answer for
  // it, here -1. This segment never enters the cut, so the test owns it.
  FEViewLineCutAreaSegment* nan = segment(std::numeric_limits<float>::quiet_NaN(), 2);
  std::unique_ptr<FEViewLineCutAreaSegment> owned(nan);
  EXPECT_EQ(compareCutSegments(nan, s12), -1);
  EXPECT_EQ(compareCutSegments(s12, s12), 0);
  EXPECT_EQ(compareCutSegments(s14, s12), 1);
  EXPECT_EQ(compareCutSegments(other, s12), 1);
  EXPECT_EQ(compareCutSegments(s12, other), -1);
  FEViewLine second(10, "M");
  // Two members that are not segments are ordered by address. The expected sign is worked out at
  // run time, since the place of a stack object relative to a heap object is not fixed.
  EXPECT_EQ(compareCutSegments(other, &second), other < static_cast<geometry::Geometric*>(&second) ? -1 : 1);
}

TEST(FEViewLineCut, DisplayName) {
  // The length counts the terminating zero, so 5 leaves room for four letters. At 9 the blank
  // after Schnitt would still fit but no digit would, and the name stays without both; at 10 one
  // digit fits, which turns 1234 into Schnitt 1. Length 0 gives null and leaves the buffer alone.
  const struct {
    int32_t number, length;
    const char* text;  // null: no name
  } cases[] = {{4, 0, nullptr}, {4, 1, ""},           {4, 5, "Schn"},          {4, 9, "Schnitt"},
               {4, 10, "Schnitt 4"}, {4, 20, "Schnitt 4"}, {1234, 10, "Schnitt 1"}, {1234, 20, "Schnitt 1234"}};
  for (const auto& c : cases) {
    FEViewLineCut cut(c.number, "Titel", {}, {}, nullptr);
    char buffer[32] = "untouched";
    const char* name = cut.displayName(buffer, c.length);
    if (!c.text) {
      EXPECT_EQ(name, nullptr);
      EXPECT_STREQ(buffer, "untouched");
    } else {
      EXPECT_STREQ(name, c.text) << c.length;
    }
  }
}

// ---- references into the system world ----

// A small system world: a line numbered 7 before a position numbered 7,
// and a line numbered 8 inside a part; installed as the shell's system
// world while alive.
class SystemWorld {
 public:
  SystemWorld() : world_(1, "System") {
    // The line goes in before the position with the same number, so a search by number alone would
    // find the line for both. The world gets the objects; these pointers serve for comparing.
    line7_ = new FEViewLine(7, "Linie");
    position7_ = new FEViewPosition(7, "Position");
    auto* inner = new FEViewPart(2, "Gruppe");
    line8_ = new FEViewLine(8, "Innen");
    inner->add(line8_);
    for (geometry::Geometric* g : std::initializer_list<geometry::Geometric*>{line7_, position7_, inner})
      world_.add(g);
    // Reading a plane cut takes no world as an argument: its reference is looked up through this
    // global pointer. The world must therefore be installed before such a record is read.
    kestravo::viewerState().systemWorld = &world_;
  }
  // The destructor body runs before world_ is destroyed, so the global pointer is cleared while
  // the world still exists.
  ~SystemWorld() { kestravo::viewerState().systemWorld = nullptr; }
  SystemWorld(const SystemWorld&) = delete;
  SystemWorld& operator=(const SystemWorld&) = delete;

  FEViewWorld world_;
  FEViewLine* line7_;
  FEViewPosition* position7_;
  FEViewLine* line8_;
};

TEST(FEViewPlaneLineCut, ReferencesResolveToTheExactClassInTheSystemWorld) {
  SystemWorld system;
  struct Case {
    const char* text;
    int32_t classNumber;
    geometry::Geometric* expected;
    bool bad;
  };
  // Null has two meanings here: a known class without a matching object leaves the stream good,
  // while an unknown class name or a missing number makes the record unreadable and sets bad.
  const Case cases[] = {
      {"FEViewPosition 7\n", 565, system.position7_, false},
      {"FEViewLine 7\n", 574, system.line7_, false},
      {"FEViewLine 8\n", 574, system.line8_, false},
      {"FEViewPart 7\n", 560, nullptr, false},  // only derived classes have number 7
      {"FEViewLine 9\n", 574, nullptr, false},
      {"Unbekannt 7\n", 4999, nullptr, true},
      {"FEViewLine\n", -1, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::istringstream in(c.text);
    EXPECT_EQ(readWorldReference(in, &system.world_), c.expected);
    EXPECT_EQ(in.bad(), c.bad);
    if (c.classNumber < 0) continue;
    std::stringbuf binary;
    // This flag is global and reports what a plain stringbuf has no state for. It is set before
    // each use so that one failure does not show up in the next case.
    toolkit::binStreamOk = true;
    toolkit::binWriteUInt(binary, uint32_t(c.classNumber));
    toolkit::binWriteInt(binary, std::atoi(std::strchr(c.text, ' ') + 1));
    EXPECT_EQ(readWorldReferenceBinary(binary, &system.world_), c.expected);
    EXPECT_EQ(toolkit::binStreamOk, !c.bad);
  }
  std::istringstream in("FEViewLine 7\n");
  EXPECT_EQ(readWorldReference(in, nullptr), nullptr);
  EXPECT_FALSE(in.fail());
  // A class name longer than 79 characters is refused, not overrun.
  std::istringstream longName(std::string(300, 'F') + " 7\n");
  EXPECT_EQ(readWorldReference(longName, &system.world_), nullptr);
  EXPECT_TRUE(longName.bad());
}

TEST(FEViewLineCut, UserFileReadsIntoAUserWorld) {
  SystemWorld system;
  TempDir dir;
  // In the form of the shell's user-file writer.
  const std::string path = dir.write(
      "USER.QTI", "KESTRAVO 200\n" + q("FEViewWorld") + "\n" + q("Schnitte") + "\n" + q("") + "\n2\n" +
                      q("FEViewLineCut") + "\n" + q("1") + "\n" + q("Schnitt A") + "\n1 2 0\n5 6.5 0\n" +
                      q("FEViewPlaneLineCut") + "\n" + q("2") + "\n" + q("Schnitt B") + "\n0 -1 0\n3 -1 0\n" +
                      "FEViewPosition 7\n");
  FEViewLayer file(path.c_str(), "KESTRAVO", 0, nullptr);
  std::ifstream in;
  ASSERT_TRUE(file.openResultStream(in, 1));
  // The record is nested: the world states its count, 2, and each member follows with class name,
  // number, title, start and end; the plane cut has one more line for its reference. The plain
  // pointers taken from the world below are valid as long as object lives.
  std::unique_ptr<geometry::Geometric> object(geometry::readQuotedClassObject(in));
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(object->isKindOf(FEViewWorld::desc));
  auto* user = static_cast<FEViewWorld*>(object.get());
  ASSERT_EQ(user->count(), 2);
  ASSERT_EQ(user->at(0)->classDesc().number, 566);
  auto* free = static_cast<FEViewLineCut*>(user->at(0));
  EXPECT_EQ(free->number(), 1);
  EXPECT_STREQ(free->title(), "Schnitt A");
  EXPECT_EQ(xyz(free->start), (Xyz{1, 2, 0}));
  EXPECT_EQ(xyz(free->end), (Xyz{5, 6.5f, 0}));
  EXPECT_EQ(free->reference, nullptr);
  EXPECT_EQ(free->parent(), user);
  ASSERT_EQ(user->at(1)->classDesc().number, 585);
  auto* plane = static_cast<FEViewPlaneLineCut*>(user->at(1));
  EXPECT_EQ(plane->reference, system.position7_);
  EXPECT_EQ(xyz(plane->end), (Xyz{3, -1, 0}));
}

// ---- edges ----

// A plane whose component 5 runs from 5 at u = 0 to 3 at u = 1 and whose
// component 7 has a value only from u = 0.5 on; no other component has one.
class SlopedPlane : public geometry::Plane2D {
 public:
  float valueAt(const float* uv, int32_t* status, int32_t component, int32_t) const override {
    const bool has = component == 5 || (component == 7 && uv[0] >= 0.5f);
    *status = has ? geometry::geoOk : geometry::geoNoValue;
    return has ? 5 - 2 * uv[0] : 0;
  }
};

TEST(FEViewEdges, LineEdgeRecordAndParameters) {
  std::istringstream in(q("12") + "\nPoint3D\n0 0 0\nPoint3D\n1 0 0\n0.25\n0.75\n");
  std::unique_ptr<FEViewLineEdge> edge(geometry::readNewText<FEViewLineEdge>(in));
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(edge->number(), 12);
  EXPECT_FLOAT_EQ(edge->startParameter(), 0.25f);
  EXPECT_FLOAT_EQ(edge->endParameter(), 0.75f);
  char name[8];
  EXPECT_STREQ(edge->displayName(name, sizeof name), "12");
  EXPECT_STREQ(edge->displayName(name, 2), "1");
  EXPECT_EQ(xyz(edge->end->position()), (Xyz{1, 0, 0}));
  // Reading creates the two points, but the edge does not delete them, so whoever reads an edge
  // has to. The edge itself goes later, at the end of the test.
  delete edge->start;
  delete edge->end;

  EXPECT_EQ(FEViewLineEdge().startParameter(), 0);
  EXPECT_EQ(FEViewLineEdge().endParameter(), 0);
  EXPECT_EQ(geometry::LineSegment().startParameter(), 0);
  EXPECT_EQ(geometry::LineSegment().endParameter(), 1);
}

TEST(FEViewEdges, CutSegmentOnAQuadrilateral) {
  const geometry::Point2D p0(0, 0), p1(4, 0), p2(4, 2), p3(0, 2);
  const geometry::Quadrilateral2D quad(&p0, &p1, &p2, &p3);
  auto* original = new FEViewLineCutAreaSegment(-1, &quad, CutHit{2, 0, 0.5f, 3, 1, 0.5f});
  EXPECT_EQ(original->number(), -1);
  EXPECT_EQ(original->startParameter(), 2);
  EXPECT_EQ(original->endParameter(), 3);
  EXPECT_EQ(original->start, &original->startOnArea());
  EXPECT_EQ(original->startOnArea().area, &quad);
  // (u, v) = (0, 0.5) lies halfway up the edge p0-p3, (1, 0.5) on p1-p2.
  EXPECT_EQ(xyz(original->start->position()), (Xyz{0, 1, 0}));
  EXPECT_EQ(xyz(original->end->position()), (Xyz{4, 1, 0}));

  // The start and end pointers lead to points stored inside the segment, so clone() has to aim
  // them at the copy's own points. The original is deleted first: a copy that still pointed into
  // it would read freed memory in the checks below.
  std::unique_ptr<FEViewLineCutAreaSegment> copy(static_cast<FEViewLineCutAreaSegment*>(original->clone()));
  delete original;
  EXPECT_EQ(copy->start, &copy->startOnArea());
  EXPECT_EQ(copy->end, &copy->endOnArea());
  EXPECT_EQ(xyz(copy->end->position()), (Xyz{4, 1, 0}));
  EXPECT_EQ(copy->endParameter(), 3);

  const SlopedPlane plane;
  // The range is formed from the two end points. Component 5 falls from 5 to 3 along u, so the end
  // supplies the minimum and the start the maximum, and the values have to be ordered before they
  // make an interval.
  FEViewLineCutAreaSegment sloped(4, &plane, CutHit{0, 0, 0, 1, 1, 0});
  int32_t status = 0;
  geometry::Interval r = sloped.valueRange(&status, 5, 0);
  EXPECT_EQ(status, geometry::geoOk);
  EXPECT_FALSE(r.empty);
  EXPECT_FLOAT_EQ(r.min, 3);
  EXPECT_FLOAT_EQ(r.max, 5);
  for (int32_t component : {6, 7}) {  // no value at either end, or at the start alone
    r = sloped.valueRange(&status, component, 0);
    EXPECT_EQ(status, geometry::geoNoValue);
    EXPECT_TRUE(r.empty);
  }
}

// ---- records ----

geometry::Geometric* roundTrip(const geometry::Geometric& object, bool binary) {
  // The record names the class, so the general reader builds the right object without being told
  // its type. The caller owns the result, which is null if nothing was read.
  toolkit::binStreamOk = true;
  if (binary) {
    std::stringbuf buffer;
    toolkit::writeObjectBinary(buffer, &object);
    toolkit::Thing* back = toolkit::readObjectBinary(buffer);
    EXPECT_TRUE(toolkit::binStreamOk);
    return back ? static_cast<geometry::Geometric*>(back->castTo(geometry::Geometric::desc)) : nullptr;
  }
  std::stringstream text;
  toolkit::writeObject(text, &object);
  toolkit::Thing* back = toolkit::readObject(text);
  EXPECT_FALSE(text.fail());
  return back ? static_cast<geometry::Geometric*>(back->castTo(geometry::Geometric::desc)) : nullptr;
}

TEST(FEViewRecords, EveryClassRoundTripsWithoutMembersAndLabelPoints) {
  SystemWorld system;
  const geometry::Point3D a({0, 0, 0}), b({3, 4, 0});
  FEViewPosition position(1, "Position");
  position.setLabelPoint(new geometry::Point3D({1, 1, 1}));
  position.add(new FEViewLine(11, "Glied"));
  FEViewLine line(2, "Linie");
  // A free cut can hold a reference in memory, here line8_, but its record leaves it out. It is
  // given one so that the loss is visible after reading.
  FEViewLineCut cut(3, "Schnitt", {1, 2, 3}, {4, 5, 6}, system.line8_);
  cut.add(segment(0, 1));
  FEViewPlaneLineCut plane(4, "Ebene", {0, 0, 0}, {1, 0, 0}, system.position7_);
  FEViewEdge edge(5, &a, &b);
  FEViewAreaEdge areaEdge(6, &a, &b);
  FEViewLineEdge lineEdge(7, &a, &b, 0.5f, 1.5f);
  FEViewLineCutAreaSegment cutSegment(8, nullptr, CutHit{1, 0, 0, 2, 1, 0});
  const std::vector<const geometry::Geometric*> objects{&position, &line,     &cut,      &plane,
                                                        &edge,     &areaEdge, &lineEdge, &cutSegment};
  for (bool binary : {false, true}) {
    for (const geometry::Geometric* object : objects) {
      SCOPED_TRACE(std::string(object->classDesc().name) + (binary ? " binary" : " text"));
      std::unique_ptr<geometry::Geometric> back(roundTrip(*object, binary));
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(&back->classDesc(), &object->classDesc());
      EXPECT_EQ(back->number(), object->number());
      EXPECT_EQ(back->parent(), nullptr);
      if (auto* part = dynamic_cast<FEViewPart*>(back.get())) {
        EXPECT_STREQ(part->title(), object->title());
        EXPECT_EQ(part->count(), 0);
      }
      if (auto* p = dynamic_cast<FEViewPosition*>(back.get())) {
        EXPECT_EQ(p->labelPoint(), nullptr);
      }
      if (auto* c = dynamic_cast<FEViewLineCut*>(back.get())) {
        const auto* original = static_cast<const FEViewLineCut*>(object);
        EXPECT_EQ(xyz(c->start), xyz(original->start));
        EXPECT_EQ(xyz(c->end), xyz(original->end));
        // A free cut keeps no reference; a plane cut finds its own again.
        EXPECT_EQ(c->reference, c->classDesc().number == 585 ? original->reference : nullptr);
      }
      if (auto* e = dynamic_cast<FEViewEdge*>(back.get())) {
        const auto* original = dynamic_cast<const FEViewEdge*>(object);
        EXPECT_FLOAT_EQ(e->startParameter(), original->startParameter());
        EXPECT_FLOAT_EQ(e->endParameter(), original->endParameter());
        if (auto* s = dynamic_cast<FEViewLineCutAreaSegment*>(e)) {
          EXPECT_EQ(s->start, &s->startOnArea());
          EXPECT_EQ(s->end, &s->endOnArea());
        } else {
          EXPECT_EQ(xyz(e->end->position()), (Xyz{3, 4, 0}));
          // These points were created by reading and are left to the test. Those of a cut segment
          // are part of the segment and must not be deleted.
          delete e->start;
          delete e->end;
        }
      }
    }
  }
  // A plane cut without reference cannot be stored.
  FEViewPlaneLineCut loose(9, "Lose", {}, {}, nullptr);
  std::ostringstream text;
  loose.storeText(text);
  // A text stream reports the failure itself. The binary form does so through binStreamOk, which
  // is set again at the end so that later tests start with it true.
  EXPECT_TRUE(text.bad());
  std::stringbuf binary;
  toolkit::binStreamOk = true;
  loose.storeBinary(binary);
  EXPECT_FALSE(toolkit::binStreamOk);
  toolkit::binStreamOk = true;
}

}  // namespace
}  // namespace feview
