// The beams of the plane frame and the groups that collect them.
//
// A beam is read from the system file with its end-node numbers, codes and
// flags, its seven section values (codes 250 to 256: the length, the bedding
// flag, mark positions) and its sections: each section is a beam edge
// between two beam vertices that the beam reader creates and the edge owns.
// The beam finds its end nodes in the object-id context of the read, keeps
// its first, last and first and last inner vertices (the inner ones outside
// the end zones that the section values give), an orientation in the x-z
// plane for drawing and a label point at half its length.
//
// A beam group (a chain of beams) summarises the beams among its members at
// any depth; a free group counts its direct members. Neither stores its
// summary: it is computed again after every read.
#pragma once

#include <cstdint>
#include <memory>

#include "kestravo/feview/edge.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/position.h"
#include "kestravo/geometry/rotation.h"

namespace feview {

// One beam result of the current result set, in the system world's arrays.
struct BeamResultRecord {
  int32_t beamNumber;
  float value1, value2, value3;
};

// Component codes of the section values.
constexpr int32_t beamLengthCode = 250;
constexpr int32_t beamSectionValueCount = 7;
// The beam code of the engine's rigid links: bars without a section of
// their own (the joint of the stem and the base slab).
constexpr uint32_t rigidLinkBeamCode = 3;
// The largest section count a beam record may give.
constexpr int32_t beamSectionMax = 1 << 20;

// The rotation about the Y axis that turns the X axis into the direction
// from a to b in the x-z plane.
geometry::Quaternion orientationFromPoints(const geometry::Vector3D& a, const geometry::Vector3D& b);

// Whether a member's values count for the extremes and value ranges of a
// group that holds it: a rigid link carries the joint's forces but has no
// section that is designed, so a member group's extremes are those of its
// other bars.
bool entersExtremes(const geometry::Geometric* member);
// Whether the group holds, at any depth, a beam that enters extremes (a
// concrete bar).
bool holdsConcreteBar(const geometry::GeoGroup* group);
// The one rule of what shows a group (its tables, pictures and extremes):
// a rigid link of a group that holds a concrete bar is left out, so that no
// row or label lies outside the group's extremes; a link shown on its own,
// or in a group of links only, is kept.
bool leftOutOfGroup(const geometry::Geometric* member, bool groupHoldsConcreteBar);
// The ranges of a group over the members it shows (leftOutOfGroup), the
// position selector bits of the component left aside: the ranges of the
// frame's groups and of the frame itself.
geometry::Interval shownValueRange(const geometry::GeoGroup& group, int32_t* status, int32_t component,
                                   int32_t variant);
geometry::IntervalList shownValueRanges(const geometry::GeoGroup& group, int32_t* status,
                                        const geometry::ComponentIdList* list, int32_t variant);
// The integral of a group over the members it shows (leftOutOfGroup) and
// their length: a line graphic's mean and integral follow the same rule as
// its extremes.
geometry::IntegralResult shownIntegral(const geometry::GeoGroup& group, int32_t component, int32_t variant);

class ROFA2DBeamEdge : public FEViewLineEdge {
  GEOMETRY_CLASS(ROFA2DBeamEdge, FEViewLineEdge)
 public:
  geometry::Quaternion orientation;

  ROFA2DBeamEdge() = default;
  // A copy never owns the vertices.
  ROFA2DBeamEdge(const ROFA2DBeamEdge& other) : FEViewLineEdge(other), orientation(other.orientation) {}
  // A section that owns its two vertices.
  ROFA2DBeamEdge(int32_t number, ROFA2DBeamVertex* a, ROFA2DBeamVertex* b, const geometry::Quaternion& rotation);
  explicit ROFA2DBeamEdge(std::istream& in);
  explicit ROFA2DBeamEdge(std::streambuf& in);
  ~ROFA2DBeamEdge() override;
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  // Code 1 the section's length; any other the beam's answer (status 4
  // without one).
  float value(int32_t* status, int32_t component, int32_t variant) const override;
  // Both vertices in turn.
  void readResultsText(std::istream& in, const geometry::ResultReadContext* context) override;
  void readResultsBinary(std::streambuf& in, const geometry::ResultReadContext* context) override;
  void writeResultsText(std::ostream& out) const override;
  void writeResultsBinary(std::streambuf& out) const override;

 private:
  bool ownsVertices_ = false;
};

class ROFA2DBeam : public FEViewPosition {
  GEOMETRY_CLASS(ROFA2DBeam, FEViewPosition)
 public:
  geometry::Quaternion orientation;
  int32_t startNodeNumber = 0, endNodeNumber = 0;
  uint32_t markFlags = 0;
  int32_t familyIndex = 0;
  uint32_t beamCode = 0;
  uint32_t flags = 0, activeFlags = 0;
  float sectionValues[beamSectionValueCount] = {};
  ROFA2DBeamVertex* firstVertex = nullptr;
  ROFA2DBeamVertex* lastVertex = nullptr;
  ROFA2DBeamVertex* firstInnerVertex = nullptr;
  ROFA2DBeamVertex* lastInnerVertex = nullptr;
  ROFA2DNode* startNode = nullptr;
  ROFA2DNode* endNode = nullptr;
  BeamResultRecord* beamRecord = nullptr;
  int32_t stationCount = 0;
  BeamResultRecord* stations = nullptr;
  // Two objects the application layer may hang on the beam: deleted with it,
  // never copied to a clone, empty after every read (reads make new beams).
  std::unique_ptr<geometry::Geometric> ownedObjects[2];

  ROFA2DBeam() = default;
  ROFA2DBeam(int32_t number, const char* name) : FEViewPosition(number, name) {}
  // The fields and links; no sections, no label point.
  ROFA2DBeam(const ROFA2DBeam& other);
  // The description and name, then the sections; "Lesefehler" on the
  // standard output when the stream is bad afterwards.
  explicit ROFA2DBeam(std::istream& in);
  // The description and the fields; no sections.
  explicit ROFA2DBeam(std::streambuf& in);
  // Writes no sections.
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  const char* displayName(char* buffer, int32_t length) const override;
  bool showInfo(int32_t mode, void* context) override;
  // Codes 250 to 256 the section values, code 1 the length; else the
  // position's answer.
  float value(int32_t* status, int32_t component, int32_t variant) const override;
  // The record links reset, then every section's vertices.
  void readResultsText(std::istream& in, const geometry::ResultReadContext* context) override;
  void readResultsBinary(std::streambuf& in, const geometry::ResultReadContext* context) override;

  // The label point at half the length along the sections.
  void updateLabelPoint();

 private:
 public:
  // What the section reader finds while the bases are built.
  struct SectionRead;

 private:
  ROFA2DBeam(std::istream& in, SectionRead&& read);
  // The orientation from the first to the last vertex, the label point.
  void finishRead();
  void resetRecordLinks();
};

class ROFA2DBeamGroup : public FEViewPosition {
  GEOMETRY_CLASS(ROFA2DBeamGroup, FEViewPosition)
 public:
  int32_t beamCount = 0;
  int32_t familyIndex = 4;
  uint32_t flags = 0, activeFlags = 0;

  ROFA2DBeamGroup() = default;
  ROFA2DBeamGroup(const ROFA2DBeamGroup& other) = default;
  ROFA2DBeamGroup(int32_t number, const char* name) : FEViewPosition(number, name) {}
  explicit ROFA2DBeamGroup(std::istream& in);
  explicit ROFA2DBeamGroup(std::streambuf& in);
  // Text: the members as the reader reads them; binary: no members.
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  const char* displayName(char* buffer, int32_t length) const override;
  bool showInfo(int32_t mode, void* context) override;
  // The ranges over the members that enter extremes (enterExtremes), or
  // over every member when none does.
  geometry::Interval valueRange(int32_t* status, int32_t component, int32_t variant) const override;
  geometry::IntervalList valueRanges(int32_t* status, const geometry::ComponentIdList* list,
                                     int32_t variant) const override;
  // The integral over the same members (shownIntegral).
  geometry::IntegralResult integral(int32_t component, int32_t variant) const override;
  // The beams among the members at any depth: their count, the OR of their
  // flags and their common family (4 without beams, 3 when they differ).
  void updateSummary();
};

class ROFA2DBeamFreeGroup : public FEViewPosition {
  GEOMETRY_CLASS(ROFA2DBeamFreeGroup, FEViewPosition)
 public:
  int32_t memberCount = 0;

  ROFA2DBeamFreeGroup() = default;
  ROFA2DBeamFreeGroup(const ROFA2DBeamFreeGroup& other) = default;
  ROFA2DBeamFreeGroup(int32_t number, const char* name) : FEViewPosition(number, name) {}
  // The members; their count.
  explicit ROFA2DBeamFreeGroup(std::istream& in);
  // No members; the stored count.
  explicit ROFA2DBeamFreeGroup(std::streambuf& in);
  // Text: the members as the reader reads them; binary: the count alone.
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  const char* displayName(char* buffer, int32_t length) const override;
  bool showInfo(int32_t mode, void* context) override;
};

}  // namespace feview
