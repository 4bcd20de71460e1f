#include "kestravo/app/result_catalogue.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "kestravo/app/frame_type_tests.h"
#include "kestravo/app/result_catalogue_data.h"
#include "kestravo/feview/world.h"

namespace kestravo {

namespace data = catalogue_data;

namespace {

// Every catalogue list: no help key, 20 lines, at (100, 50).
constexpr int32_t listLines = 20;
constexpr int32_t listX = 100, listY = 50;

// Every curve's range reaches at least from -0.01 to 0.01.
constexpr float curveLowerBound = -0.01f, curveUpperBound = 0.01f;
// The display factors of the deformed shape (displacements in mm on a model
// in m; positive: its captions keep the engine's signs, z pointing down as
// the engine's lists and the tables have it) and of numbers.
constexpr float deformationScale = 0.001f, numbersScale = 1.0f;
// The rotation of the frame's vertices (mrad), named beside the deformed
// system's displacements.
constexpr int32_t rotationComponent = 202;
constexpr uint32_t numbersPairs = 0x2000;  // extremes: values i and n/2 + i form a pair
constexpr int32_t limitLineDirection = 1;
// A limit line drawn on the other side of the member (bit 16 of the
// direction word) and the bending moment whose curves take it: the engine
// counts a moment positive where it stretches the member's upper face, the
// face opposite the transverse direction, so the diagram stands on the
// stretched face, as the steel bands do and as structural drawings show it.
constexpr int32_t limitLineOtherSide = 0x10000;
constexpr int32_t bendingMomentCode = 205;

[[noreturn]] void fault(std::string_view where, std::string_view what) {
  throw std::logic_error("result catalogue, " + std::string(where) + ": " + std::string(what));
}

[[noreturn]] void listFault(std::string_view listId, std::string_view what) {
  fault("list " + std::string(listId), what);
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The whole text as a positive number; -1 when it is not one.
int32_t number(std::string_view s) {
  int32_t n = -1;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  return ec == std::errc() && end == s.data() + s.size() && n >= 0 ? n : -1;
}

// The next item of a comma-separated text, trimmed; the text loses it and
// its comma.
std::string_view nextItem(std::string_view& text) {
  size_t comma = text.find(',');
  std::string_view item = trim(text.substr(0, comma));
  text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
  return item;
}

// "Xn" for the letter X: n, else -1.
int32_t numberAfter(char letter, std::string_view s) {
  return s.size() > 1 && s.front() == letter ? number(s.substr(1)) : -1;
}

}  // namespace

const ComponentName* componentName(int32_t code, int32_t variant) {
  for (const ComponentName& n : data::componentNames())
    if (n.code == code && n.variant == variant) return &n;
  return nullptr;
}

int32_t componentVariantCount(int32_t code) {
  auto names = data::componentNames();
  return int32_t(std::count_if(names.begin(), names.end(), [code](const ComponentName& n) { return n.code == code; }));
}

ResultCatalogue::ResultCatalogue() {
  buildRecords();
  ViewSelectionListRow* none = &ui::noneSelectionRow;
  for (const data::ListDefinition& definition : data::lists()) {
    std::string_view start = definition.start;
    std::unique_ptr<ViewSelectionList> list;
    if (start == "none row") {
      list = std::make_unique<ViewSelectionList>(definition.title, nullptr, listLines, listX, listY, &none, 1);
    } else if (start == "empty") {
      list = std::make_unique<ViewSelectionList>(definition.title, nullptr, listLines, listX, listY);
    } else {
      const ViewSelectionList* base = this->list(start);
      if (!base) listFault(definition.id, "unknown base list " + std::string(start));
      list = std::make_unique<ViewSelectionList>(definition.title, nullptr, listLines, listX, listY, *base);
    }
    if (this->list(definition.id)) listFault(definition.id, "made twice");
    int32_t firstOwnRow = list->count;
    addRows(*list, definition.id, definition.rows);
    lists_.push_back(Entry{definition.id, std::move(list), firstOwnRow});
  }
  const char* groupNames[branchGroupCount] = {"Stäbe", "Lagerknoten", "Knoten", "Schnitte", "Stäbe"};
  for (int32_t i = 0; i < branchGroupCount; ++i) groups_[i] = std::make_unique<feview::FEViewWorld>(0, groupNames[i]);
}

// The branch groups only refer to what the trees put into them (the system
// world): a world deletes its members, so they are let go first.
ResultCatalogue::~ResultCatalogue() {
  for (auto& group : groups_)
    if (group) group->removeAll();
}

void ResultCatalogue::buildRecords() {
  auto curveDefinitions = data::curves();
  curves_.resize(curveDefinitions.size());
  auto curveAt = [this](std::string_view where, int32_t n) -> const ui::CurveRecord* {
    if (n < 1 || n > curveCount()) fault(where, "unknown curve C" + std::to_string(n));
    return &curves_[size_t(n) - 1];
  };
  for (size_t i = 0; i < curveDefinitions.size(); ++i) {
    const data::CurveDefinition& d = curveDefinitions[i];
    ui::CurveRecord& c = curves_[i];
    c.code = d.code;
    c.formatName = d.formatName;
    c.flags = d.flags;
    c.lowerBound = curveLowerBound;
    c.upperBound = curveUpperBound;
    c.partCount = d.partCount;
    c.referenceCode = d.referenceCode;
    for (const data::RatioFaces& f : data::ratioFaces())
      if (d.code == f.ratio) c.faceCodes[0] = f.upper, c.faceCodes[1] = f.lower;
    std::string where = "curve C" + std::to_string(i + 1);
    bool composite = (d.flags & ui::CURVE_HAS_PARTS) != 0;
    if (composite != (d.firstPart != 0)) fault(where, "parts do not match the flags");
    if (!composite) continue;
    auto& parts = curveArrays_.emplace_back();
    parts.push_back(curveAt(where, d.firstPart));
    parts.push_back(d.secondPart ? curveAt(where, d.secondPart) : nullptr);
    c.parts = parts;
  }

  auto setDefinitions = data::lineGraphicsSets();
  sets_.resize(setDefinitions.size());
  for (size_t i = 0; i < setDefinitions.size(); ++i) {
    std::string where = "line-graphics set V" + std::to_string(i + 1);
    auto& curves = curveArrays_.emplace_back();
    for (std::string_view text = setDefinitions[i].curves; !text.empty();)
      curves.push_back(curveAt(where, numberAfter('C', nextItem(text))));
    ui::LineGraphicsLink& set = sets_[i];
    set.owner = &slots_.lineGraphics;
    set.id = -1;
    set.formatName = setDefinitions[i].formatName;
    set.curves = curves;
  }

  auto tableDefinitions = data::tableRecords();
  tables_.resize(tableDefinitions.size());
  for (size_t i = 0; i < tableDefinitions.size(); ++i) {
    const data::TableDefinition& d = tableDefinitions[i];
    ui::TableLink& t = tables_[i];
    switch (d.tableKind) {
      case 65: t.owner = &slots_.partTables; break;
      case 9: t.owner = &slots_.lineTables; break;
      default: fault("table record T" + std::to_string(i + 1), "no owner of table kind " + std::to_string(d.tableKind));
    }
    t.code = d.code;
    t.formatName = d.formatName;
    t.flags = d.flags;
    switch (d.objects) {
      case data::TableObjects::All: t.filter = nullptr; break;
      case data::TableObjects::Beams: t.filter = isBeamObject; break;
      case data::TableObjects::SupportNodes: t.filter = isSupportNodeObject; break;
      case data::TableObjects::Nodes: t.filter = isNodeObject; break;
    }
  }
  limitLines_.resize(curves_.size());

  deformation_.owner = &slots_.deformation;
  deformation_.code = COMP_DEFORMED_SHAPE;
  deformation_.scale = deformationScale;
  deformation_.rotationCode = rotationComponent;
  deformation_.lineGraphicsOwner = &slots_.lineGraphics;
  deformation_.last = -1;
  for (bool extremes : {false, true}) {
    ui::NumbersLink& n = numbers_[extremes ? 1 : 0];
    n.owner = &slots_.numbers;
    n.code = extremes ? COMP_SUPPORT_REACTIONS_EXT : COMP_SUPPORT_REACTIONS;
    n.scale = numbersScale;
    n.flags = extremes ? numbersPairs : 0;
    n.lineGraphicsOwner = &slots_.lineGraphics;
  }
}

// The record of the limit-line rows that name the curve, made for the first.
const ui::LimitLineLink* ResultCatalogue::limitLineRecord(std::string_view listId, int32_t curve) {
  if (curve < 1 || curve > curveCount()) listFault(listId, "unknown curve C" + std::to_string(curve));
  std::unique_ptr<ui::LimitLineLink>& record = limitLines_[size_t(curve) - 1];
  if (!record) {
    record = std::make_unique<ui::LimitLineLink>();
    record->owner = &slots_.limitLines;
    record->curve = &curves_[size_t(curve) - 1];
    const ui::CurveRecord& c = curves_[size_t(curve) - 1];
    const bool moment = c.code == bendingMomentCode || c.referenceCode == bendingMomentCode;
    record->direction = limitLineDirection | (moment ? limitLineOtherSide : 0);
  }
  return record.get();
}

CatalogueRow* ResultCatalogue::newRow() {
  rows_.push_back(std::make_unique<CatalogueRow>());
  return rows_.back().get();
}

// Adds the rows of the compact row text (see ListDefinition), each linked to
// the record it names; every row state 1, no hook.
void ResultCatalogue::addRows(ViewSelectionList& list, std::string_view listId, std::string_view rows) {
  if (trim(rows) == "-") return;
  while (!rows.empty()) {
    std::string_view token = nextItem(rows);

    const char* shortName = nullptr;
    const char* longName = nullptr;
    int32_t code = ui::COMP_NONE;
    CatalogueLink kind = CatalogueLink::None;
    int32_t id = 0;
    const ui::LinkRecord* record = nullptr;
    if (int32_t set = numberAfter('V', token); set > 0) {
      if (set > lineGraphicsSetCount()) listFault(listId, "unknown line-graphics set " + std::string(token));
      const data::SetDefinition& d = data::lineGraphicsSets()[size_t(set) - 1];
      shortName = d.shortName;
      longName = d.longName;
      kind = CatalogueLink::LineGraphicsSet;
      id = set;
      record = &sets_[size_t(set) - 1];
    } else if (int32_t table = numberAfter('T', token); table > 0) {
      if (table > tableRecordCount()) listFault(listId, "unknown table record " + std::string(token));
      code = tables_[size_t(table) - 1].code;
      longName = data::tableRecords()[size_t(table) - 1].longName;
      kind = CatalogueLink::Table;
      id = table;
      record = &tables_[size_t(table) - 1];
    } else {
      // "code[.variant][ link]"
      size_t space = token.find(' ');
      std::string_view codeText = token.substr(0, space);
      std::string_view linkText = space == std::string_view::npos ? std::string_view() : trim(token.substr(space));
      size_t dot = codeText.find('.');
      code = number(codeText.substr(0, dot));
      int32_t variant = dot == std::string_view::npos ? 1 : number(codeText.substr(dot + 1));
      const ComponentName* name = componentName(code, variant);
      if (!name) listFault(listId, "unknown component " + std::string(codeText));
      shortName = name->shortName;
      longName = name->longName;
      if (linkText.empty()) {
        kind = CatalogueLink::None;
      } else if (int32_t curve = numberAfter('C', linkText); curve > 0) {
        kind = CatalogueLink::Curve;
        id = curve;
        record = limitLineRecord(listId, curve);
      } else if (linkText == "(deformation record)") {
        kind = CatalogueLink::Deformation;
        record = &deformation_;
      } else if (linkText == "(numbers record A)") {
        kind = CatalogueLink::NumbersA;
        record = &numbers_[0];
      } else if (linkText == "(numbers record B)") {
        kind = CatalogueLink::NumbersB;
        record = &numbers_[1];
      } else {
        listFault(listId, "unknown link " + std::string(linkText));
      }
    }
    CatalogueRow* row = newRow();
    row->linkKind = kind;
    row->linkId = id;
    // The link word is the owner data of a plain row; nothing writes
    // through it.
    list.addRow(row, shortName, longName, code, 1, nullptr, const_cast<ui::LinkRecord*>(record));
    // The deformed system's unit and its parts (the frame moves in x and
    // z), then the rotation's name and unit, as the engine's lists name
    // them.
    // The caption names the direction of z once, at its part.
    if (kind == CatalogueLink::Deformation) row->followingTexts = "mm\0u y\0-\0u z (nach unten)\0\xDA\0mrad\0";  // phi
  }
}

ViewSelectionList* ResultCatalogue::listAt(int32_t index) const {
  return index >= 0 && index < listCount() ? lists_[size_t(index)].list.get() : nullptr;
}

const char* ResultCatalogue::listId(int32_t index) const {
  return index >= 0 && index < listCount() ? lists_[size_t(index)].id : nullptr;
}

ViewSelectionList* ResultCatalogue::list(std::string_view id) const {
  for (const Entry& e : lists_)
    if (id == e.id) return e.list.get();
  return nullptr;
}

int32_t ResultCatalogue::firstOwnRow(int32_t index) const {
  return index >= 0 && index < listCount() ? lists_[size_t(index)].firstOwnRow : -1;
}

int32_t ResultCatalogue::indexOf(const ViewSelectionList* list) const {
  for (size_t i = 0; i < lists_.size(); ++i)
    if (lists_[i].list.get() == list) return int32_t(i);
  return -1;
}

const ui::CurveRecord* ResultCatalogue::curve(int32_t n) const {
  return n >= 1 && n <= curveCount() ? &curves_[size_t(n) - 1] : nullptr;
}

const ui::LineGraphicsLink* ResultCatalogue::lineGraphicsSet(int32_t n) const {
  return n >= 1 && n <= lineGraphicsSetCount() ? &sets_[size_t(n) - 1] : nullptr;
}

const ui::TableLink* ResultCatalogue::tableRecord(int32_t n) const {
  return n >= 1 && n <= tableRecordCount() ? &tables_[size_t(n) - 1] : nullptr;
}

const ui::LimitLineLink* ResultCatalogue::limitLine(int32_t curve) const {
  return curve >= 1 && curve <= curveCount() ? limitLines_[size_t(curve) - 1].get() : nullptr;
}

const CatalogueRow* ResultCatalogue::catalogueRow(const ViewSelectionList& list, int32_t index) {
  ViewSelectionListRow* row = list.row(index);
  return row && row != &ui::noneSelectionRow ? static_cast<const CatalogueRow*>(row) : nullptr;
}

}  // namespace kestravo
