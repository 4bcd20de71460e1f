#include "kestravo/feview/frame_nodes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/station_marks.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/text_records.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/obj_id.h"
#include "platform/runtime/angles.h"
#include "platform/window/events.h"

namespace feview {

FrameInfoTable frameInfoTable = nullptr;

using geometry::geoNoValue;
using geometry::geoOk;
using geometry::Vector3D;

int32_t splitResultSetCode(int32_t code, int32_t* checkKind, int32_t* subKind, int32_t* category) {
  if (category) *category = code % 100;
  if (subKind) *subKind = (code / 100) % 100;
  int32_t kind = code / 10000;
  switch (kind) {
    case 41: case 51: case 61: kind = 31; break;
    case 42: case 52: case 62: kind = 32; break;
    case 43: case 63: kind = 33; break;
    case 44: case 64: kind = 34; break;
    case 47: kind = 37; break;
    case 48: kind = 38; break;
    case 49: case 59: case 69: kind = 39; break;
    default: break;
  }
  if (checkKind) *checkKind = kind;
  return kind;
}

namespace {

// Coordinates and stations of the plane frame are metres. A value beyond
// this bound (a hundred kilometres) is no wall the engine computed but a
// damaged file, and the pictures would try to draw it across the whole
// range: the record is refused (the stream fails) instead.
constexpr float placeMax = 1.0e5f;

bool isPlace(float v) { return std::isfinite(v) && std::fabs(v) <= placeMax; }

void refuseUnlessPlaced(std::istream& in, const Vector3D& at, float station = 0) {
  if (!isPlace(at.x) || !isPlace(at.y) || !isPlace(at.z) || !isPlace(station)) in.setstate(std::ios::failbit);
}

float noValue(int32_t* status) {
  *status = geoNoValue;
  return 0;
}

// The deformation (x, 0, z) of the two components, turned by rotation; the
// status of the x query.
Vector3D deformation(const geometry::Point& point, int32_t* status, int32_t xCode, int32_t zCode, int32_t variant,
                     const geometry::Quaternion* rotation) {
  int32_t zStatus = geoOk;
  const float z = point.valueAt(&zStatus, zCode, variant);
  Vector3D v(point.valueAt(status, xCode, variant), 0, z);
  if (rotation) rotation->rotate(v);
  return v;
}

}  // namespace

// ---- nodes ----

ROFA2DNode::ROFA2DNode(int32_t number, const Vector3D& position, const float* angles) {
  FEViewObjectDesc::number = number;
  at = position;
  if (angles)
    for (int i = 0; i < 3; ++i) axisAngles[i] = angles[i];
  updateOrientation();
}

ROFA2DNode::ROFA2DNode(std::istream& in) : ROFA2DNode(in, false) { registerRead(in); }

ROFA2DNode::ROFA2DNode(std::istream& in, bool) : FEViewNode3D(in) {
  refuseUnlessPlaced(in, at);
  in >> nodeCode;
  geometry::readFloats(in, axisAngles, 3);
  updateOrientation();
}

ROFA2DNode::ROFA2DNode(std::streambuf& in) : FEViewNode3D(in) {
  toolkit::binReadULong(in, nodeCode);
  toolkit::binReadFloats(in, axisAngles, 3);
  updateOrientation();
}

void ROFA2DNode::registerRead(std::istream& in) {
  if (in.good() && toolkit::currentObjIDReader) toolkit::currentObjIDReader->define(FEViewObjectDesc::number, this);
}

void ROFA2DNode::storeRecordText(std::ostream& out) const {
  FEViewNode3D::storeRecordText(out);
  out << nodeCode << '\n';
  geometry::writeFloats(out, axisAngles, 3, 3);
}

void ROFA2DNode::storeRecordBinary(std::streambuf& out) const {
  FEViewNode3D::storeRecordBinary(out);
  toolkit::binWriteULong(out, nodeCode);
  toolkit::binWriteFloats(out, axisAngles, 3);
}

void ROFA2DNode::updateOrientation() {
  orientation.setIdentity();
  orientation.composeInPlace(geometry::Quaternion::fromAxisAngle(Vector3D::unitX, float(Deg_To_Rad(-axisAngles[2]))));
  orientation.composeInPlace(geometry::Quaternion::fromAxisAngle(Vector3D::unitY, float(Deg_To_Rad(-axisAngles[1]))));
  orientation.composeInPlace(geometry::Quaternion::fromAxisAngle(Vector3D::unitZ, float(Deg_To_Rad(-axisAngles[0]))));
}

const char* ROFA2DNode::displayName(char* buffer, int32_t length) const {
  return FEViewObjectDesc::displayName(buffer, length, "Knoten");
}

bool ROFA2DNode::showInfo(int32_t mode, void* context) {
  return frameInfoTable ? frameInfoTable(*this, mode, context) : FEViewNode3D::showInfo(mode, context);
}

float ROFA2DNode::tableValue(int32_t* status, int32_t col) const {
  const FEViewWorld* world = kestravo::viewerState().systemWorld;
  if (!world) return noValue(status);
  return world->tableValue(0, valueRow, col, status);
}

float ROFA2DNode::valueAt(int32_t* status, int32_t component, int32_t) const {
  if (component >= 600 && component <= 611) return tableValue(status, component - 600);
  if (component >= 620 && component <= 622) {
    *status = geoOk;
    return component == 620 ? at.x : component == 621 ? at.y : at.z;
  }
  return noValue(status);
}

Vector3D ROFA2DNode::vectorValueAt(int32_t* status, int32_t component, int32_t variant) const {
  if (component != deformationVectorCode) {
    *status = geoNoValue;
    return Vector3D::zero;
  }
  const int32_t x = deformationCode();
  return deformation(*this, status, x, x + 1, variant, &orientation);
}

// ---- support nodes ----

ROFA2DConstraintNode::ROFA2DConstraintNode(std::istream& in) : ROFA2DNode(in, false) {
  in >> supportCode;
  geometry::readFloats(in, supportValues, 6);
  registerRead(in);
}

ROFA2DConstraintNode::ROFA2DConstraintNode(std::streambuf& in) : ROFA2DNode(in) {
  toolkit::binReadULong(in, supportCode);
  toolkit::binReadFloats(in, supportValues, 6);
}

void ROFA2DConstraintNode::storeRecordText(std::ostream& out) const {
  ROFA2DNode::storeRecordText(out);
  out << supportCode << '\n';
  geometry::writeFloats(out, supportValues, 6, 6);
}

void ROFA2DConstraintNode::storeRecordBinary(std::streambuf& out) const {
  ROFA2DNode::storeRecordBinary(out);
  toolkit::binWriteULong(out, supportCode);
  toolkit::binWriteFloats(out, supportValues, 6);
}

const char* ROFA2DConstraintNode::displayName(char* buffer, int32_t length) const {
  return FEViewObjectDesc::displayName(buffer, length, "Lagerknoten");
}

float ROFA2DConstraintNode::valueAt(int32_t* status, int32_t component, int32_t variant) const {
  // Columns 3 to 5 of the node table are the reactions in y, z and about
  // the axis (9 to 11 their maxima in an envelope); a direction the support
  // leaves free (its support value 0, as the node's information reads it)
  // has none, not a zero.
  const int32_t column = component >= 100 && component <= 111   ? component - 100
                         : component >= 600 && component <= 611 ? component - 600
                                                                 : -1;
  const int32_t reaction = column % 6 - 3;
  if (column >= 0 && reaction >= 0 && supportValues[2 * reaction] == 0) return noValue(status);
  if (column >= 0) return tableValue(status, column);
  if (component >= 120 && component <= 122) return ROFA2DNode::valueAt(status, component + 500, variant);
  return ROFA2DNode::valueAt(status, component, variant);
}

// ---- beam vertices ----

namespace {

// The mask words of the check-result codes, indexed from the first code of
// their range; a table for each group of check kinds. The crack check's
// permissible bar diameters and spacings have a bit per face (0x80 face o,
// 0x100 face u) and its crack widths one of their own (0x200), so that a
// face the code's limits were not applied to, or a check by the limits
// alone, shows no diameter, spacing or crack width as if computed. The
// last code of the crack, stress and fatigue checks' range is their verdict
// (1 met, 3 not met) under a bit of its own (0x400): a station where no
// cracked state exists shows the check not met and no value, and a fatigue
// station where a part of the check is not carried out shows no verdict.
struct MaskTable {
  int32_t kinds[4];  // 0 ends the list; none at all: every other kind
  uint32_t words[16];
};

constexpr MaskTable tableA[] = {
    {{1, 9}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0x40, 0x40, 2, 2, 2, 2, 0}},
    {{2}, {5, 5, 5, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0}},
    {{3}, {9, 9, 9, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0}},
    {{7, 8, 37, 38}, {0x11, 0x11, 0x11, 0x10, 0x10, 0x10, 0x10, 0x10, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{31, 39}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0x40, 0x40, 2, 2, 2, 2, 2}},
    {{32}, {5, 5, 5, 4, 4, 4, 4, 4, 4, 0x80, 0x100, 0x200, 0x200, 0x80, 0x100, 0x400}},
    {{33}, {9, 9, 9, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 0x400}},
    {{34}, {0x21, 0x21, 0x21, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0, 0, 0, 0, 0, 0x400}},
};
constexpr MaskTable tableB[] = {
    {{1, 9}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0x40, 0x40, 2, 2, 2, 2, 0}},
    {{2}, {5, 5, 5, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0}},
    {{3}, {9, 9, 9, 8, 8, 8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0}},
    {{7, 8, 37, 38}, {0x11, 0x11, 0x11, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0, 0, 0, 0, 0, 0, 0}},
    {{31, 39}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0x40, 0x40, 2, 2, 2, 2, 2}},
    {{32}, {5, 5, 5, 4, 4, 4, 4, 4, 4, 0x80, 0x100, 0x200, 0x200, 0x80, 0x100, 0x400}},
    {{33}, {9, 9, 9, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 0x400}},
    {{34}, {0x21, 0x21, 0x21, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0, 0, 0x400}},
};
constexpr uint32_t P = 0x100000;
constexpr MaskTable tableT1[] = {
    {{121, 125}, {P, P, P, P, P, P, P, P, 0}},
    {{122, 123}, {P, P, P, P, P, P, 0, 0, 0}},
    {{124}, {P, P, P, P, P, P, P, P, 0}},
    {{222}, {P, 0x400, 0x400, 0x800, 0x800, 0x2000, 0x2000, 0x2000, P}},
    {{}, {P, P, 0x200000, P, P, P, P, 0, P}},
};
constexpr MaskTable tableT2[] = {
    {{121, 122, 124, 125}, {P, P, P, P, P, P, P, P, 0, 0, 0, 0}},
    {{123}, {P, P, P, P, P, P, P, 0, 0, 0, 0, 0}},
    {{222}, {P, 0x400, 0x400, 0x400, 0x800, 0x800, 0x800, 0x2000, 0x2000, 0x2000, 0x2000, P}},
    {{}, {P, P, P, P, 0x200000, P, P, P, P, 0, 0, 0}},
};
constexpr uint32_t tableM0[] = {0x3D, 0x3D, 0x3D, 0x3D, 0x3D, 2, 0x100100};
constexpr uint32_t tableS1[] = {0x100, 0x100, 0x200, 0x100, 0x100, 0x2000, 0x400, 0x800, 0x1000, 0x1000, 0x4000};
constexpr uint32_t tableS2[] = {0x100, 0x100, 0x4000, 0x100, 0x100, 0x200, 0x100,
                                0x100, 0x2000, 0x400, 0x800,  0x1000, 0x1000};

// The words for the check kind: its own table, else the table for every
// other kind when there is one, else null.
template <size_t N>
const uint32_t* wordsFor(const MaskTable (&tables)[N], int32_t kind) {
  for (const MaskTable& t : tables) {
    if (t.kinds[0] == 0) return t.words;
    for (int32_t k : t.kinds)
      if (k == kind) return t.words;
  }
  return nullptr;
}

}  // namespace

int32_t vertexResultFloats(int32_t category, int32_t subKind, int32_t checkKind) {
  switch (category) {
    case 2: case 3: case 4: case 5:
      return 7;
    case 7: case 15: case 21:
      if (subKind == 1 || subKind == 5) {
        switch (checkKind) {
          case 1: case 9: return 31;
          case 2: case 7: case 8: case 37: case 38: return 25;
          case 3: return category == 15 ? 25 : 16;
          case 31: case 39: return 32;
          case 32: case 34: return 32;
          case 33: return category == 15 ? 32 : 16;
          default: return 16;
        }
      }
      if (subKind == 2) return 29;
      if (subKind == 3) {
        switch (checkKind) {
          case 121: case 122: case 124: case 125: return 24;
          case 123: return 22;
          case 222: return 28;
          default: return 25;
        }
      }
      return 16;
    case 11:
      if (subKind == 1 || subKind == 5) {
        switch (checkKind) {
          case 1: case 9: return 23;
          case 2: return 17;
          case 7: case 8: case 37: case 38: return 16;
          case 31: case 39: case 32: case 34: return 24;
          default: return 8;
        }
      }
      if (subKind == 2) return 19;
      if (subKind == 3) {
        switch (checkKind) {
          case 121: case 124: case 125: return 16;
          case 122: return 14;
          case 123: return 13;
          case 222: return 17;
          default: return 15;
        }
      }
      return 8;
    default:
      return 0;
  }
}

int32_t vertexOptionalFloats(int32_t category, int32_t subKind, int32_t checkKind) {
  return category == 15 && (subKind == 1 || subKind == 5) && checkKind == 33 ? 1 : 0;
}

namespace {

// Reads the optional value that ends a line, where the line holds one:
// blanks up to the line's end mean none. False when what follows is no
// number.
bool readOptionalFloat(std::istream& in, float* value, bool* present) {
  *present = false;
  for (int c = in.peek(); c == ' ' || c == '\t'; c = in.peek()) in.get();
  const int next = in.peek();
  if (next == '\n' || next == '\r' || next == std::char_traits<char>::eof()) return true;
  if (!geometry::readFloats(in, value, 1)) return false;
  *present = true;
  return true;
}

}  // namespace

ROFA2DBeamVertex::ROFA2DBeamVertex(std::istream& in) : FEViewLineVertex3D(in) {
  refuseUnlessPlaced(in, at, t);
  in >> height >> width;
}

ROFA2DBeamVertex::ROFA2DBeamVertex(std::streambuf& in) : FEViewLineVertex3D(in) {
  toolkit::binReadFloat(in, height);
  toolkit::binReadFloat(in, width);
}

void ROFA2DBeamVertex::storeRecordText(std::ostream& out) const {
  FEViewLineVertex3D::storeRecordText(out);
  out << double(height) << ' ' << double(width) << '\n';
}

void ROFA2DBeamVertex::storeRecordBinary(std::streambuf& out) const {
  FEViewLineVertex3D::storeRecordBinary(out);
  toolkit::binWriteFloat(out, height);
  toolkit::binWriteFloat(out, width);
}

bool ROFA2DBeamVertex::masked(const uint32_t* table, int32_t count, int32_t index) const {
  return table && index >= 0 && index < count && (table[index] & availableMask) != 0;
}

bool ROFA2DBeamVertex::onBeddedBeam() const {
  const geometry::Geometric* edge = owner();
  const auto* beam = edge ? dynamic_cast<const ROFA2DBeam*>(edge->owner()) : nullptr;
  return beam && beam->sectionValues[1] != 0;
}

float ROFA2DBeamVertex::valueAt(int32_t* status, int32_t component, int32_t) const {
  const int32_t c = component;
  // A result index when the code's condition holds, else -1.
  auto gated = [&](int32_t family, const uint32_t* table, int32_t count, int32_t first, int32_t offset) {
    return resultFamily == family && masked(table, count, c - first) ? c - offset : -1;
  };
  int32_t index = -1;
  *status = geoOk;
  if (c == 2) return float(this->index) + 0.5f;
  if (c >= 200 && c <= 215) return results[c - 200];
  if (c >= 232 && c <= 234) return c == 232 ? at.x : c == 233 ? at.y : at.z;
  if (c == 235) return t;
  if (c == 236) return std::sqrt(height * height + width * width);
  if (c == 237) return height;
  if (c == 238) return width;
  if (c >= 239 && c <= 242) {
    if (!onBeddedBeam()) return noValue(status);
    return c == 242 ? results[14] : results[6];
  }
  // A fatigue station's U_v has a code and a bit of its own beyond the
  // check codes' ranges, which are full.
  if (c == shearFatigueCode) {
    const bool computed = resultFamily == vertexFamily2 && checkKind == 33 && (availableMask & shearFatigueBit);
    return computed ? results[shearFatigueAt] : noValue(status);
  }
  if (c >= 308 && c <= 323) index = gated(2, wordsFor(tableA, checkKind), 16, 308, 300);
  else if (c >= 324 && c <= 339) index = gated(2, wordsFor(tableB, checkKind), 16, 324, 308);
  // The wall's design summary (family 2) carries its seventh float, the
  // mark of a station's failing check, as code 346; families 1 and 3 read
  // their summary from 346 on.
  else if ((c >= 340 && c <= 345) || (c == stationMarksCode && resultFamily == vertexFamily2))
    index = gated(2, tableM0, 7, 340, 340);
  else if (c >= 346 && c <= 352) {
    if (resultFamily == 1 || resultFamily == 3) index = gated(resultFamily, tableM0, 7, 346, 346);
  } else if (c >= 361 && c <= 371) index = gated(1, tableS1, 11, 361, 353);
  else if (c >= 372 && c <= 384) index = gated(1, tableS2, 13, 372, 356);
  else if (c >= 393 && c <= 401) index = gated(3, wordsFor(tableT1, checkKind), 9, 393, 385);
  else if (c >= 402 && c <= 413) index = gated(3, wordsFor(tableT2, checkKind), 12, 402, 386);
  if (index < 0) return noValue(status);
  // The range check of DIN 1045 (7.88) (check kind 3): a face without steel
  // has no steel stress, so its range is no value, as the design list
  // leaves it blank; steel below 0.005 cm2/m, which that list prints as
  // 0.00, counts as none there and here. Its ranges stand two places after
  // the steel in place of their face.
  constexpr int32_t rangeO = 331, rangeU = 332, rangeKind = 3;
  constexpr float printedSteel = 0.005f;
  if (checkKind == rangeKind && resultFamily == vertexFamily2 && (c == rangeO || c == rangeU) &&
      !(results[index - 2] >= printedSteel))
    return noValue(status);
  return results[index];
}

Vector3D ROFA2DBeamVertex::vectorValueAt(int32_t* status, int32_t component, int32_t variant) const {
  if (component != deformationVectorCode) {
    *status = geoNoValue;
    return Vector3D::zero;
  }
  const auto* edge = dynamic_cast<const ROFA2DBeamEdge*>(parent());
  return deformation(*this, status, 200, 201, variant, edge ? &edge->orientation : nullptr);
}

void ROFA2DBeamVertex::readResultsText(std::istream& in, const geometry::ResultReadContext* context) {
  checkKind = 0;
  if (!context) return;
  int32_t kind = 0, subKind = 0, category = 0;
  splitResultSetCode(context->layerTypeNumber, &kind, &subKind, &category);
  const int32_t n = vertexResultFloats(category, subKind, kind);
  if (n == 0) return;
  if (IsBusyFct) IsBusyFct();
  int32_t number = -1;
  uint32_t mask = 0;
  in >> number >> mask;
  // Read apart so that a failed line leaves the results of the last set.
  float read[vertexResultCount] = {};
  const int32_t optional = std::min(vertexOptionalFloats(category, subKind, kind), vertexResultCount - n);
  bool present = false;
  if (in.good() && number == FEViewObjectDesc::number && geometry::readFloats(in, read, n) &&
      (optional == 0 || readOptionalFloat(in, read + n, &present))) {
    // A fatigue line without U_v has none, whatever its mask says.
    availableMask = kind == 33 && !present ? mask & ~shearFatigueBit : mask;
    for (int32_t i = 0; i < vertexResultCount; ++i) results[i] = read[i];
    checkKind = kind != 0 ? kind : subKind;
    return;
  }
  std::printf("Lesefehler: %s %d\n", classDesc().name, FEViewObjectDesc::number);
  std::fflush(stdout);
  in.setstate(std::ios::failbit);
}

void ROFA2DBeamVertex::writeResultsBinary(std::streambuf& out) const {
  toolkit::binWriteULong(out, availableMask);
  toolkit::binWriteULong(out, uint32_t(checkKind));
  toolkit::binWriteFloats(out, results, vertexResultCount);
}

void ROFA2DBeamVertex::readResultsBinary(std::streambuf& in, const geometry::ResultReadContext*) {
  uint32_t kind = 0;
  toolkit::binReadULong(in, availableMask);
  toolkit::binReadULong(in, kind);
  checkKind = int32_t(kind);
  toolkit::binReadFloats(in, results, vertexResultCount);
}

void ROFA2DBeamVertex::writeResultsText(std::ostream& out) const {
  out << FEViewObjectDesc::number << ' ';
  geometry::writeFloats(out, results, 7, 7);
}

}  // namespace feview
