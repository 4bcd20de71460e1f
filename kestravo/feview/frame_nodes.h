// The points of the plane frame: structural nodes with the angles of their
// local axes, support nodes with their support conditions, and the beam
// vertices at both ends of every beam section, which carry the section's
// height and width and their own results of the current result set.
//
// Node results come from the system world's node table (value table 0, row
// valueRow); vertex results are read into the vertex. Value queries never
// fail: a code a class does not answer gives status 8 and 0.
//
// Records, after the node or line vertex record: a node's code and its three
// angles, a support node's support code and six support values, a vertex's
// height and width. A node read as text inside an object-id context
// registers there under its number, so that beams read later find it.
#pragma once

#include <cstdint>

#include "kestravo/feview/vertices.h"
#include "kestravo/geometry/rotation.h"

namespace feview {

// A result-set code is checkKind x 10000 + subKind x 100 + category; the
// check kinds of the later file versions fold onto the ones they extend.
int32_t splitResultSetCode(int32_t code, int32_t* checkKind, int32_t* subKind, int32_t* category);

// Component code of the deformation vector.
constexpr int32_t deformationVectorCode = 65736;

// Writes the information table of a frame object (showInfo in mode 1,
// context geometry::InfoTableTarget): installed by the user-interface layer,
// which holds the table formats; it answers every mode. While none is
// installed the frame classes answer as their bases do.
using FrameInfoTable = bool (*)(geometry::Geometric& object, int32_t mode, void* context);
extern FrameInfoTable frameInfoTable;

class ROFA2DNode : public FEViewNode3D {
  GEOMETRY_CLASS(ROFA2DNode, FEViewNode3D)
 public:
  geometry::Quaternion orientation;
  uint32_t nodeCode = 0;
  float axisAngles[3] = {0, 0, 0};

  ROFA2DNode() = default;
  ROFA2DNode(const ROFA2DNode& other) = default;
  // Angles null: zero angles.
  ROFA2DNode(int32_t number, const geometry::Vector3D& position, const float* angles);
  explicit ROFA2DNode(std::istream& in);
  explicit ROFA2DNode(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  // The rotation about X by -a3, then about Y by -a2, then about Z by -a1.
  void updateOrientation();
  const char* displayName(char* buffer, int32_t length) const override;
  bool showInfo(int32_t mode, void* context) override;
  float valueAt(int32_t* status, int32_t component, int32_t variant) const override;
  // The deformation (x, 0, z) turned by the node's orientation.
  geometry::Vector3D vectorValueAt(int32_t* status, int32_t component, int32_t variant) const override;

 protected:
  // The code of the deformation's x component; z is the next one.
  virtual int32_t deformationCode() const { return 600; }
  // The record without registering: a derived record registers once it is
  // read whole.
  ROFA2DNode(std::istream& in, bool);
  // Column col of the node's row of the system world's node table.
  float tableValue(int32_t* status, int32_t col) const;
  // Registers the node under its number in the current object-id context
  // when the stream is still good.
  void registerRead(std::istream& in);
};

class ROFA2DConstraintNode : public ROFA2DNode {
  GEOMETRY_CLASS(ROFA2DConstraintNode, ROFA2DNode)
 public:
  uint32_t supportCode = 0;
  float supportValues[6] = {0, 0, 0, 0, 0, 0};

  ROFA2DConstraintNode() = default;
  ROFA2DConstraintNode(const ROFA2DConstraintNode& other) = default;
  ROFA2DConstraintNode(int32_t number, const geometry::Vector3D& position, const float* angles)
      : ROFA2DNode(number, position, angles) {}
  explicit ROFA2DConstraintNode(std::istream& in);
  explicit ROFA2DConstraintNode(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  const char* displayName(char* buffer, int32_t length) const override;
  float valueAt(int32_t* status, int32_t component, int32_t variant) const override;

 protected:
  int32_t deformationCode() const override { return 100; }
};

// Result family of a vertex: which check-result codes it answers.
enum : int32_t { vertexFamilyNone = 0, vertexFamily1 = 1, vertexFamily2 = 2, vertexFamily3 = 3 };
// The results a vertex holds: the largest layout's 32, and the one value a
// layout may carry beyond them (vertexOptionalFloats).
constexpr int32_t vertexResultCount = 33;
// The shear's fatigue utilisation U_v of a fatigue check's station: its
// code, where it is held and the bit that says it was computed. Sets
// written before it existed lack the value, and the code then has none.
constexpr int32_t shearFatigueCode = 353;
constexpr int32_t shearFatigueAt = 32;
constexpr uint32_t shearFatigueBit = 0x800;

class ROFA2DBeamVertex : public FEViewLineVertex3D {
  GEOMETRY_CLASS(ROFA2DBeamVertex, FEViewLineVertex3D)
 public:
  int32_t resultFamily = vertexFamilyNone;
  uint32_t availableMask = 0;
  int32_t checkKind = 0;
  float height = 0.1f, width = 0.1f;
  float results[vertexResultCount] = {};

  ROFA2DBeamVertex() = default;
  ROFA2DBeamVertex(const ROFA2DBeamVertex& other) = default;
  explicit ROFA2DBeamVertex(std::istream& in);
  explicit ROFA2DBeamVertex(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  float valueAt(int32_t* status, int32_t component, int32_t variant) const override;
  geometry::Vector3D vectorValueAt(int32_t* status, int32_t component, int32_t variant) const override;

  // One line: number, mask, then the floats of the set's category and, for
  // a layout that has one, its optional value where the line holds it.
  void readResultsText(std::istream& in, const geometry::ResultReadContext* context) override;
  // The cache: mask, check kind and all results.
  void writeResultsBinary(std::streambuf& out) const override;
  void readResultsBinary(std::streambuf& in, const geometry::ResultReadContext* context) override;
  // Number and results[0..6] on one line.
  void writeResultsText(std::ostream& out) const override;

 private:
  // Whether word index of the mask table has a bit in common with the mask.
  bool masked(const uint32_t* table, int32_t count, int32_t index) const;
  // Whether the section's beam is bedded (soil-pressure codes).
  bool onBeddedBeam() const;
};

// The number of result floats per vertex line of a result set; 0 when the
// set has none for vertices.
int32_t vertexResultFloats(int32_t category, int32_t subKind, int32_t checkKind);
// The values a vertex line of a result set may hold beyond those floats: 1
// for a fatigue check's extremes (U_v, at shearFatigueAt), else 0.
int32_t vertexOptionalFloats(int32_t category, int32_t subKind, int32_t checkKind);

}  // namespace feview
