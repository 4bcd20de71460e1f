#include "kestravo/app/result_catalogue.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "kestravo/app/result_catalogue_data.h"
#include "kestravo/feview/world.h"

namespace kestravo {

namespace data = catalogue_data;

namespace {

// Every catalogue list: no help key, 20 lines, at (100, 50).
constexpr int32_t listLines = 20;
constexpr int32_t listX = 100, listY = 50;

[[noreturn]] void fault(std::string_view listId, std::string_view what) {
  throw std::logic_error("result catalogue, list " + std::string(listId) + ": " + std::string(what));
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
      if (!base) fault(definition.id, "unknown base list " + std::string(start));
      list = std::make_unique<ViewSelectionList>(definition.title, nullptr, listLines, listX, listY, *base);
    }
    if (this->list(definition.id)) fault(definition.id, "made twice");
    addRows(*list, definition.id, definition.rows);
    lists_.push_back(Entry{definition.id, std::move(list)});
  }
  const char* groupNames[branchGroupCount] = {"Stäbe", "Lagerknoten", "Knoten", "Schnitte", "Stäbe"};
  for (int32_t i = 0; i < branchGroupCount; ++i) groups_[i] = std::make_unique<feview::FEViewWorld>(0, groupNames[i]);
}

ResultCatalogue::~ResultCatalogue() = default;

CatalogueRow* ResultCatalogue::newRow() {
  rows_.push_back(std::make_unique<CatalogueRow>());
  return rows_.back().get();
}

// Adds the rows of the compact row text (see ListDefinition); every row state 1,
// no hook, no link word yet.
void ResultCatalogue::addRows(ViewSelectionList& list, std::string_view listId, std::string_view rows) {
  if (trim(rows) == "-") return;
  while (!rows.empty()) {
    size_t comma = rows.find(',');
    std::string_view token = trim(rows.substr(0, comma));
    rows.remove_prefix(comma == std::string_view::npos ? rows.size() : comma + 1);

    const char* shortName = nullptr;
    const char* longName = nullptr;
    int32_t code = ui::COMP_NONE;
    CatalogueLink kind = CatalogueLink::None;
    int32_t id = 0;
    if (int32_t set = numberAfter('V', token); set > 0) {
      auto sets = data::lineGraphicsSets();
      if (size_t(set) > sets.size()) fault(listId, "unknown line-graphics set " + std::string(token));
      shortName = sets[size_t(set) - 1].shortName;
      longName = sets[size_t(set) - 1].longName;
      kind = CatalogueLink::LineGraphicsSet;
      id = set;
    } else if (int32_t table = numberAfter('T', token); table > 0) {
      auto tables = data::tableRecords();
      if (size_t(table) > tables.size()) fault(listId, "unknown table record " + std::string(token));
      code = tables[size_t(table) - 1].code;
      longName = tables[size_t(table) - 1].longName;
      kind = CatalogueLink::Table;
      id = table;
    } else {
      // "code[.variant][ link]"
      size_t space = token.find(' ');
      std::string_view codeText = token.substr(0, space);
      std::string_view linkText = space == std::string_view::npos ? std::string_view() : trim(token.substr(space));
      size_t dot = codeText.find('.');
      code = number(codeText.substr(0, dot));
      int32_t variant = dot == std::string_view::npos ? 1 : number(codeText.substr(dot + 1));
      const ComponentName* name = componentName(code, variant);
      if (!name) fault(listId, "unknown component " + std::string(codeText));
      shortName = name->shortName;
      longName = name->longName;
      if (linkText.empty()) {
        kind = CatalogueLink::None;
      } else if (int32_t curve = numberAfter('C', linkText); curve > 0) {
        kind = CatalogueLink::Curve;
        id = curve;
      } else if (linkText == "(deformation record)") {
        kind = CatalogueLink::Deformation;
      } else if (linkText == "(numbers record A)") {
        kind = CatalogueLink::NumbersA;
      } else if (linkText == "(numbers record B)") {
        kind = CatalogueLink::NumbersB;
      } else {
        fault(listId, "unknown link " + std::string(linkText));
      }
    }
    CatalogueRow* row = newRow();
    row->linkKind = kind;
    row->linkId = id;
    list.addRow(row, shortName, longName, code, 1, nullptr, nullptr);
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

int32_t ResultCatalogue::indexOf(const ViewSelectionList* list) const {
  for (size_t i = 0; i < lists_.size(); ++i)
    if (lists_[i].list.get() == list) return int32_t(i);
  return -1;
}

const CatalogueRow* ResultCatalogue::catalogueRow(const ViewSelectionList& list, int32_t index) {
  ViewSelectionListRow* row = list.row(index);
  return row && row != &ui::noneSelectionRow ? static_cast<const CatalogueRow*>(row) : nullptr;
}

}  // namespace kestravo
