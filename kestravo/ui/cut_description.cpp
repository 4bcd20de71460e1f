/*
 * Fills one table cell with a line describing a cut. The group is first checked to be a line cut,
 * then its coordinates, length and available names are gathered, and these decide which text is
 * printed. Texts from the shared description format are printed here and set as a finished string,
 * while a numbered cut may instead be printed through the cell's own format.
 */
#include "kestravo/ui/cut_description.h"

#include <string>

#include "kestravo/feview/position.h"
#include "kestravo/ui/table_format.h"

namespace ui {

namespace {

constexpr int32_t descriptionMax = 300;  // characters of the printed text
constexpr int32_t nameMax = 100;

// Row format n of the description format printed with the arguments, when it
// takes them.
template <class... Args>
bool printRowFormat(TableFormat* desc, int32_t n, const char* kinds, std::string& out, Args... args) {
  if (!desc || n < 0 || n >= int32_t(desc->rowFormats.size())) return false;
  // The kinds string has one letter per argument, in order: s for a text, f for a double. The text
  // is checked against it before printing, so a changed argument list needs its letters changed
  // too.
  const char* text = desc->rowFormats[size_t(n)].checkedText(kinds);
  if (!text) return false;
  const TableFormatArg a[] = {tableFormatArg(args)...};
  out = printTableFormat(text, a, int(sizeof...(Args)));
  if (out.size() > size_t(descriptionMax)) out.resize(descriptionMax);
  return true;
}

}  // namespace

bool fillCutDescriptionCell(TableFormat* format, uint32_t section, int32_t cell, geometry::Geometric* group) {
  if (!format) return false;
  auto* cut = group && group->isKindOf(feview::FEViewLineCut::desc) ? static_cast<feview::FEViewLineCut*>(group)
                                                                      : nullptr;
  if (!cut || (format->optionFlags & 0x2000)) {
    format->clearCell(section, cell);
    return false;
  }
  const double x0 = cut->start.x, y0 = cut->start.y, x1 = cut->end.x, y1 = cut->end.y;
  const double length = (cut->end - cut->start).length();
  char partName[nameMax + 1] = "", cutName[nameMax + 1] = "";
  // An empty display name counts as no name, so the texts that mention a part are not chosen with
  // a blank in its place.
  const bool named = cut->reference && cut->reference->displayName(partName, sizeof partName) && *partName;
  const char* partTitle = named ? cut->reference->title() : nullptr;
  const bool numbered = cut->number() > 0;
  if (numbered) cut->displayName(cutName, sizeof cutName);
  TableFormat* desc = TableFormat::find("XY_CUT_DESC");
  std::string text;
  bool made;
  if (desc && named && numbered) {
    made = printRowFormat(desc, 3, "ssssfffff", text, cutName, cut->title(), partName, partTitle, x0, y0, x1, y1,
                          length);
  } else if (desc && named) {
    made = printRowFormat(desc, 2, "ssfffff", text, partName, partTitle, x0, y0, x1, y1, length);
  } else if (numbered) {
    // Reached without a named part, or without the description format even if the part has a name.
    return format->formatCell(section, cell, cutName, cut->title(), x0, y0, x1, y1, length);
  } else {
    // The description format may be null here; printRowFormat then returns false and the cell is
    // cleared below.
    made = printRowFormat(desc, 0, "fffff", text, x0, y0, x1, y1, length);
  }
  if (!made) {
    format->clearCell(section, cell);
    return false;
  }
  return format->setCell(section, cell, text.c_str());
}

}  // namespace ui
