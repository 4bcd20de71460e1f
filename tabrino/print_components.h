// Which result component an output of the print selection prints: the
// lookup tables by output id, result category and check kind, and the
// picture descriptors of the limit-line pictures.
//
// Three tables name catalogue rows (list n, row r in the print catalogue's
// numbering): one for outputs chosen per beam, one for outputs written once
// for the whole system, one for the pictures of the whole system (the
// deformed system with its row, or a picture descriptor). A table is looked
// up with the category and the folded check kind of the current result
// set's code and the output id; the first entry that names the category,
// the id and the check kind decides. Ids, categories and check kinds that
// no entry names give nothing. Prefixed ids (p x 1000000 + base id) are ids
// of their own and do not depend on the check kind.
#pragma once

#include <cstdint>
#include <vector>

#include "kestravo/ui/selection_list.h"
#include "tabrino/print_catalogue.h"

namespace tabrino {

// The limit-line components of one picture output, one picture per row,
// each with the table format of its value-range caption (null: no caption).
struct PictureDescriptor {
  ui::ViewSelectionListRow* const* rows = nullptr;
  int32_t count = 0;  // 1 .. 7
  const char* const* formatNames = nullptr;
};

// What the picture table gives: the deformed system's row, or a
// descriptor, or neither.
struct PictureComponent {
  ui::ViewSelectionListRow* deformedRow = nullptr;
  const PictureDescriptor* descriptor = nullptr;
};

class PrintComponents {
 public:
  static constexpr int32_t descriptorCount = 37;

  // Resolves every row the tables name in the catalogue. A fault in the
  // tables themselves (a row the catalogue lacks, a malformed category or
  // check-kind list) throws std::logic_error.
  explicit PrintComponents(PrintCatalogue& catalogue);
  PrintComponents(const PrintComponents&) = delete;
  PrintComponents& operator=(const PrintComponents&) = delete;

  // Outputs chosen per beam; null for nothing.
  ui::ViewSelectionListRow* beamRow(int32_t category, int32_t outputId, int32_t checkKind) const;
  // Outputs written once for the system, codes other than 10; the empty row
  // for the ids that name it; null for nothing.
  ui::ViewSelectionListRow* systemRow(int32_t category, int32_t outputId, int32_t checkKind) const;
  // Pictures of the whole system (code 10).
  PictureComponent picture(int32_t category, int32_t outputId, int32_t checkKind) const;
  // Descriptor Pn, n from 1 to descriptorCount; null outside.
  const PictureDescriptor* descriptor(int32_t n) const;

 private:
  struct Resolved {
    uint32_t categories;  // bit c: category c
    int32_t id;
    std::vector<std::pair<int32_t, int32_t>> checkKinds;  // closed ranges
    ui::ViewSelectionListRow* row;                        // null: nothing
    int32_t descriptor;                                   // 1 .. count, or 0
    bool deformed;
  };
  struct Table {
    std::vector<Resolved> entries;
  };
  const Resolved* find(const Table& table, int32_t category, int32_t outputId, int32_t checkKind) const;

  Table beams_, system_, pictures_;
  std::vector<ui::ViewSelectionListRow*> descriptorRows_;
  std::vector<const char*> descriptorNames_;
  PictureDescriptor descriptors_[descriptorCount];
};

// The tables of the session, over its print catalogue; built at the first
// request.
const PrintComponents& printComponents();

}  // namespace tabrino
