/*
 * Writes information tables for nodes, supports, beams, groups and the system world into an open
 * file, using formats looked up by name. writeFrameInfoTable, hooked into feview by
 * installFrameInfoTables, picks a writer by the object's class. A writer fills the format's head
 * cells first, then writes the header, the lines and the end, and this order must be kept. Whether
 * result lines appear depends on the shell's current result set, not on the object. When a mode or
 * format doesn't apply, the request goes on to the base class's showInfo.
 */
#include "kestravo/ui/frame_info.h"

#include <cstdio>
#include <cstring>

#include "kestravo/feview/frame_world.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/table_format.h"
#include "platform/numfmt/numfmt.h"

namespace ui {

using feview::ROFA2DBeam;
using feview::ROFA2DBeamFreeGroup;
using feview::ROFA2DBeamGroup;
using feview::ROFA2DConstraintNode;
using feview::ROFA2DNode;
using feview::ROFA2DView;

namespace {

// Display names are cut to 50 characters.
constexpr int32_t nameSize = 51;
// The buffer of a result set's composed name.
constexpr int32_t setNameSize = 200;
// missingText stands in for a spring stiffness that can't be written; noValueText marks a
// displacement or reaction that the support condition rules out.
const char* const missingText = "??????";
const char* const noValueText = "----";

// Whether the current set shows node results: load cases and check values.
bool showsNodeResults() {
  // Without a current set the category is -1, which matches none of these, so the tables then keep
  // to geometry.
  const int32_t category = currentResultCategory();
  return category == 2 || category == 3 || category == 11;
}

// A result value as text, null when it does not fit.
const char* resultText(const ROFA2DNode& node, int32_t code) {
  int32_t status = 0;
  // Callers pass three of these pointers to a single printLine, so each text must still be intact
  // after the next calls.
  return formatNumber(node.valueAt(&status, code, 0), 48, 6, 4, 3, nullptr);
}

// A null title becomes an empty text, so that a format's string argument is never null.
const char* text(const char* s) { return s ? s : ""; }

// The text of a spring's stiffness.
constexpr int32_t stiffnessTextSize = 20;
using StiffnessText = char[stiffnessTextSize];

// The text of one degree of freedom of a support: format line 1 when held,
// line 2 when free, a spring's stiffness through the format of `line` (one
// "%s" and nothing else) into the caller's buffer.
const char* supportText(const TableFormat& format, float value, int32_t line, StiffnessText& buffer) {
  if (value < 0) return format.formatLine(1);
  if (value == 0) return format.formatLine(2);
  const char* number = formatNumber(value, 0, 6, 3, 3, nullptr);
  const char* pattern = format.formatLine(line);
  // The pattern comes from the format and is used as a printf format, so it is checked to take
  // exactly one string first; any other conversion would read arguments that aren't passed. The
  // result is cut to 19 characters plus the terminator.
  if (number && tableFormatFitsArguments(pattern, "s")) std::snprintf(buffer, stiffnessTextSize, pattern, number);
  else std::snprintf(buffer, stiffnessTextSize, "%s", missingText);
  return buffer;
}

// What each table writes between the header and the end, after its head
// cells; the format is found, the file open.
void writeNodeLines(TableFormat& format, FILE* file, const ROFA2DNode& node) {
  format.printLine(0, file, double(node.at.x), double(node.at.z));
  if (showsNodeResults())
    format.printLine(3, file, resultText(node, 600), resultText(node, 601), resultText(node, 602));
}

// Support values 0, 2 and 4 belong to x, z and the rotation. The three texts are printed by one
// call, so each needs a buffer of its own that lives until then.
void writeSupportLines(TableFormat& format, FILE* file, const ROFA2DConstraintNode& node) {
  format.printLine(5, file, double(node.at.x), double(node.at.z));
  const float* support = node.supportValues;
  StiffnessText texts[3];
  const char* rotation = supportText(format, support[4], 4, texts[0]);
  const char* z = supportText(format, support[2], 3, texts[1]);
  const char* x = supportText(format, support[0], 3, texts[2]);
  format.printLine(0, file, x, z, rotation);
  if (!showsNodeResults()) return;
  auto unless = [&](bool blank, int32_t code) { return blank ? noValueText : resultText(node, code); };
  format.printLine(8, file, unless(support[0] < 0, 100), unless(support[2] < 0, 101), unless(support[4] < 0, 102));
  format.printLine(9, file, unless(support[0] == 0, 103), unless(support[2] == 0, 104), unless(support[4] == 0, 105));
}

void writeBeamLines(TableFormat& format, FILE* file, const ROFA2DBeam& beam) {
  // An end without a node loses its line; the rest of the table is still written.
  if (beam.startNode)
    format.printLine(0, file, beam.startNodeNumber, double(beam.startNode->at.x), double(beam.startNode->at.z));
  if (beam.endNode)
    format.printLine(1, file, beam.endNodeNumber, double(beam.endNode->at.x), double(beam.endNode->at.z));
  // Section values 251, 253 and 255.
  const float* values = beam.sectionValues;
  if (values[1] != 0) format.printLine(7, file, double(values[1]));
  if (values[3] != 0 || values[5] != 0) format.printLine(8, file, double(values[3]), double(values[5]));
  const feview::ROFA2DBeamVertex* first = beam.firstInnerVertex;
  const feview::ROFA2DBeamVertex* last = beam.lastInnerVertex;
  // The section is described by the first and last inner vertices; without both there is no
  // section line.
  if (!first || !last) return;
  // The factor 100 gives centimetres: a height of 0.5 and a width of 0.25 print as 50 and 25. All
  // four numbers are scaled alike, so the exact comparison below finds equal ends equal.
  const double h1 = first->height * 100.0, w1 = first->width * 100.0;
  const double h2 = last->height * 100.0, w2 = last->width * 100.0;
  if (h1 != h2 || w1 != w2) format.printLine(6, file, h1, w1, h2, w2);
  else format.printLine(5, file, h1, w1);
}

// The length is the beam's own value under code 1, so the beam's head cell and its line in a
// group's table agree.
double beamLength(const ROFA2DBeam& beam) {
  int32_t status = 0;
  return beam.value(&status, 1, 0);
}

void writeGroupLines(TableFormat& format, FILE* file, const feview::FEViewPart& group) {
  for (int32_t i = 0; i < group.count(); ++i) {
    const geometry::Geometric* member = group.at(i);
    // The class test is what makes the cast below valid; a group nested in this one is skipped,
    // not entered.
    if (!member || !member->isKindOf(ROFA2DBeam::desc)) continue;
    const auto& beam = static_cast<const ROFA2DBeam&>(*member);
    format.printLine(0, file, beam.number(), beam.startNodeNumber, beam.endNodeNumber, beamLength(beam));
  }
}

// The system world's table: the current set in the head cell, its records
// in load-case and check-value sets.
void writeWorldTable(TableFormat& format, FILE* file, const ROFA2DView& world) {
  // Cleared first, so that without a current set, or when no name can be composed, the cell
  // doesn't keep the text of an earlier table.
  format.clearCell(2, 0);
  if (const feview::FEViewLayer* layer = kestravo::viewerState().currentResultSet) {
    char name[setNameSize];
    if (layer->composeName(name, sizeof name) > 0)
      format.formatCell(2, 0, static_cast<const char*>(name), text(layer->title()));
  }
  const feview::BeamRecordArray& beams = world.beamRecords;
  const feview::BeamRecordArray& stations = world.stationRecords;
  // Here nothing reaches the file, not even the header, but the head cell has already been set.
  if (!showsNodeResults() || (beams.count == 0 && stations.count == 0)) return;
  format.writeHeader(file, nullptr);
  if (beams.count > 0) {
    format.printLine(1, file);
    for (int32_t i = 0; i < beams.count; ++i) {
      const feview::BeamResultRecord& r = beams.items[i];
      // The fourth column is a product worked out here: value2 = 2 and value3 = 1.5 print 3.
      // value1 comes last, unlike in the station lines below.
      format.printLine(2, file, r.beamNumber, double(r.value2), double(r.value3), double(r.value2) * r.value3,
                       double(r.value1));
    }
  }
  if (stations.count > 0) {
    format.printLine(3, file);
    for (int32_t i = 0; i < stations.count; ++i) {
      const feview::BeamResultRecord& r = stations.items[i];
      format.printLine(4, file, r.beamNumber, double(r.value1), double(r.value2), double(r.value3));
    }
  }
  format.writeEnd(file);
}

// The class's format and its base class's answer.
struct FrameTable {
  const char* format;
  bool (*base)(geometry::Geometric& object, int32_t mode, void* context);
};

// The qualified call names the base class's version directly; virtual dispatch could pick the
// node's own showInfo and lead back here.
bool nodeBase(geometry::Geometric& object, int32_t mode, void* context) {
  return static_cast<ROFA2DNode&>(object).FEViewNode3D::showInfo(mode, context);
}
// Declared ahead because it and writeNodeTable refer to each other.
bool supportBase(geometry::Geometric& object, int32_t mode, void* context);
bool positionBase(geometry::Geometric& object, int32_t mode, void* context) {
  return static_cast<feview::FEViewPosition&>(object).FEViewPosition::showInfo(mode, context);
}
bool worldBase(geometry::Geometric& object, int32_t mode, void* context) {
  return static_cast<ROFA2DView&>(object).FEViewWorld::showInfo(mode, context);
}

// The table of a node of class `node` (the support node's own or, as its
// base, the plain node's).
bool writeNodeTable(geometry::Geometric& object, int32_t mode, void* context, bool support) {
  // The support table falls back on the plain node's table, and that one on FEViewNode3D. A
  // support node without its own format is thus written as "ROFA2DNodeInfo", and only if that is
  // missing too does the 3D node answer.
  const FrameTable table = support ? FrameTable{"ROFA2DConstraintNodeInfo", &supportBase}
                                   : FrameTable{"ROFA2DNodeInfo", &nodeBase};
  if (mode != 1) return table.base(object, mode, context);
  if (!context) return false;
  TableFormat* format = TableFormat::find(table.format);
  // The format is looked up before the file is examined, so a missing format goes to the base
  // class even when there is no file.
  if (!format) return table.base(object, mode, context);
  FILE* file = static_cast<const geometry::InfoTableTarget*>(context)->file;
  if (!file) return false;
  // Starts out empty, so the cell gets a valid string even if displayName writes nothing.
  char name[nameSize] = "";
  object.displayName(name, sizeof name);
  format->formatCell(0, 0, static_cast<const char*>(name));
  format->writeHeader(file, nullptr);
  if (support) writeSupportLines(*format, file, static_cast<ROFA2DConstraintNode&>(object));
  else writeNodeLines(*format, file, static_cast<ROFA2DNode&>(object));
  format->writeEnd(file);
  return true;
}

// Passing false selects nodeBase as the next fallback, which ends the recursion after one step.
bool supportBase(geometry::Geometric& object, int32_t mode, void* context) {
  return writeNodeTable(object, mode, context, false);
}

// The tables whose head cells are the name and the title, then a second
// cell: beams, groups and free groups.
bool writePositionTable(geometry::Geometric& object, int32_t mode, void* context) {
  if (mode != 1) return positionBase(object, mode, context);
  if (!context) return false;
  const bool beam = object.isKindOf(ROFA2DBeam::desc);
  // Groups and free groups share one format and differ only in where their count comes from.
  TableFormat* format = TableFormat::find(beam ? "ROFA2DBeamInfo" : "ROFA2DBeamGroupInfo");
  if (!format) return positionBase(object, mode, context);
  FILE* file = static_cast<const geometry::InfoTableTarget*>(context)->file;
  if (!file) return false;
  char name[nameSize] = "";
  object.displayName(name, sizeof name);
  format->formatCell(0, 0, static_cast<const char*>(name), text(object.title()));
  if (beam) {
    const auto& b = static_cast<const ROFA2DBeam&>(object);
    format->formatCell(1, 0, b.startNodeNumber, b.endNodeNumber, beamLength(b));
  } else if (object.isKindOf(ROFA2DBeamGroup::desc)) {
    format->formatCell(1, 0, static_cast<const ROFA2DBeamGroup&>(object).beamCount);
  } else {
    // This cast relies on writeFrameInfoTable sending only beams, groups and free groups here;
    // another class would be misread.
    format->formatCell(1, 0, static_cast<const ROFA2DBeamFreeGroup&>(object).memberCount);
  }
  format->writeHeader(file, nullptr);
  if (beam) writeBeamLines(*format, file, static_cast<const ROFA2DBeam&>(object));
  else writeGroupLines(*format, file, static_cast<const feview::FEViewPart&>(object));
  format->writeEnd(file);
  return true;
}

// The header and end are left to writeWorldTable, which writes them only when there are records.
// The answer is true even if no line was written, so the base class isn't asked as well.
bool writeViewTable(geometry::Geometric& object, int32_t mode, void* context) {
  if (mode != 1) return worldBase(object, mode, context);
  if (!context) return false;
  TableFormat* format = TableFormat::find("ROFA2DViewInfo");
  if (!format) return worldBase(object, mode, context);
  FILE* file = static_cast<const geometry::InfoTableTarget*>(context)->file;
  if (!file) return false;
  writeWorldTable(*format, file, static_cast<const ROFA2DView&>(object));
  return true;
}

}  // namespace

int32_t currentResultCategory() {
  const feview::FEViewLayer* layer = kestravo::viewerState().currentResultSet;
  // The category is held by the set's parent: its number is split, and only the third part is
  // wanted. A parent that isn't a layer type has no such code and gives -1.
  geometry::Geometric* owner = layer ? layer->parent() : nullptr;
  if (!owner || !owner->isKindOf(feview::FEViewLayerType::desc)) return -1;
  int32_t category = 0;
  feview::splitResultSetCode(owner->number(), nullptr, nullptr, &category);
  return category;
}

bool writeFrameInfoTable(geometry::Geometric& object, int32_t mode, void* context) {
  // The support node must be tested before the plain node: it is a kind of ROFA2DNode too and
  // would otherwise get the plain table.
  if (object.isKindOf(ROFA2DConstraintNode::desc)) return writeNodeTable(object, mode, context, true);
  if (object.isKindOf(ROFA2DNode::desc)) return writeNodeTable(object, mode, context, false);
  if (object.isKindOf(ROFA2DBeam::desc) || object.isKindOf(ROFA2DBeamGroup::desc) ||
      object.isKindOf(ROFA2DBeamFreeGroup::desc))
    return writePositionTable(object, mode, context);
  if (object.isKindOf(ROFA2DView::desc)) return writeViewTable(object, mode, context);
  return object.Geometric::showInfo(mode, context);
}

// Only a function pointer is stored, so a repeated call changes nothing.
void installFrameInfoTables() { feview::frameInfoTable = &writeFrameInfoTable; }

}  // namespace ui
