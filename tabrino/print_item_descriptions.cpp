#include "tabrino/print_item_descriptions.h"

#include "kestravo/app/display_lists.h"
#include "kestravo/app/frame_type_tests.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/result_table.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/xy_plot.h"
#include "tabrino/app_hooks.h"
#include "tabrino/list_session.h"
#include "tabrino/print_components.h"

namespace tabrino {
namespace {

constexpr int32_t perBeamKey = 2;  // element-class key of outputs chosen per beam

// Category and folded check kind of the current result set; false when no
// set is current.
struct ResultSetKey {
  int32_t category = -1;
  int32_t checkKind = 0;
};
bool currentResultSetKey(ResultSetKey& key) {
  const feview::FEViewLayer* set = kestravo::viewerState().currentResultSet;
  if (!set) return false;
  feview::splitResultSetCode(kestravo::resultSetCode(set), &key.checkKind, nullptr, &key.category);
  return true;
}

// The output's own table settings into the table properties. Only table
// records of the properties' size are taken: settings of another kind would
// be read past their end.
void loadOwnTableSettings(ui::TableProps& props, const OutputSettings& settings) {
  const auto* kind = dynamic_cast<const RecordSettingsKind*>(&settings.kind());
  if (!kind || kind->size() != ui::TableProps::settingsSize() || !settings.record()) return;
  // A record out of range is refused; the table keeps its own settings.
  (void)props.loadSettings(settings.record());
}

// The writer of the output's code for the row.
void chooseWriter(const ItemOutput& itemOutput, ui::ViewSelectionListRow* row) {
  ListSession& session = listSession();
  PrintItemDescription& description = session.description;
  TableWriterData& tableData = session.tableData;
  const int32_t code = itemOutput.output->code;
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4: {
      // Only a table row's record names table properties; the records of
      // other rows hold other property objects.
      const ui::TableLink* link = ui::linkRecord<ui::TableLink>(row);
      ui::TableProps* props = link && link->owner ? *link->owner : nullptr;
      if (!props) return;
      if (code == 2) loadOwnTableSettings(*props, itemOutput.settings);
      tableData = {props, row};
      description.writer = writeObjectTableHook;
      description.writerData = &tableData;
      return;
    }
    case 5:
      tableData.row = row;
      description.writer = writeObjectInfoHook;
      description.writerData = &tableData;
      return;
    case 11:
      description.writer = writeLineGraphicHook;
      description.writerData = row;
      return;
    default:
      return;
  }
}

}  // namespace

bool choosePictures(PictureListData& data, const PictureComponent& component) {
  if (component.deformedRow) {
    if (!data.deformation) return false;
    data.row = component.deformedRow;
    data.mode = pictureDeformedSystem;
    return true;
  }
  if (!component.descriptor || component.descriptor->count < 1 || !data.limitLines) return false;
  data.descriptor = component.descriptor;
  data.mode = pictureLimitLines;
  return true;
}

PrintItemDescription* describePrintItemHook(feview::FEViewWorld* systemWorld, ItemOutput* itemOutput) {
  if (!itemOutput || !itemOutput->output || !itemOutput->output->elementClass) return nullptr;
  const OutputEntry& output = *itemOutput->output;
  ListSession& session = listSession();
  PrintItemDescription& description = session.description;
  PictureListData& pictureData = session.pictureData;
  description = PrintItemDescription{};
  ResultSetKey key;

  if (output.elementClass->key == perBeamKey) {
    if (output.code == 2) {
      session.itemContext = {systemWorld, itemOutput, &description};
      description.predicate = hasChildObjects;
    } else {
      session.itemContext = PrintItemContext{};
      description.predicate = acceptsBeamObject;
    }
    description.matcher = matchesObjectNumber;
    if (!currentResultSetKey(key)) return &description;
    ui::ViewSelectionListRow* row = session.components().beamRow(key.category, output.id, key.checkKind);
    if (row) chooseWriter(*itemOutput, row);
    return &description;
  }

  description.predicate = kestravo::isFrameView;
  if (output.code == 10) {
    // The descriptor and row of the previous picture output stay until
    // this one sets its own; the mode tells which one the writer reads.
    const kestravo::ViewerState& s = kestravo::viewerState();
    pictureData.view = s.currentView;
    pictureData.deformation = s.deformationProps;
    pictureData.limitLines = s.limitLineProps;
    pictureData.mode = 0;
    if (!currentResultSetKey(key)) return &description;
    if (choosePictures(pictureData, session.components().picture(key.category, output.id, key.checkKind))) {
      description.writer = writeObjectListHook;
      description.writerData = &pictureData;
    }
    return &description;
  }
  if (!currentResultSetKey(key)) return &description;
  ui::ViewSelectionListRow* row = session.components().systemRow(key.category, output.id, key.checkKind);
  if (row) chooseWriter(*itemOutput, row);
  return &description;
}

bool writeObjectTableHook(FILE* listFile, geometry::Geometric* object, void* data) {
  if (!listFile) return true;
  auto* d = static_cast<TableWriterData*>(data);
  if (!d || !d->props) return false;
  geometry::GeoGroup* group = object ? object->asGroup() : nullptr;
  if (!group) return false;
  d->props->update(group, nullptr);
  // The head names the result set (unless the table settings leave it
  // out): a table is read on its own, away from the contents line.
  return ui::writeResultTable(d->props, listFile, d->row, 0);
}

bool writeLineGraphicHook(FILE* listFile, geometry::Geometric* object, void* row) {
  if (!listFile) return true;
  if (!row || !object) return false;
  return ui::writeXYPlotFile(listFile, object, static_cast<const ui::ViewSelectionListRow*>(row));
}

bool writeObjectInfoHook(FILE* listFile, geometry::Geometric* object, void*) {
  if (!listFile) return true;
  if (!object) return false;
  geometry::InfoTableTarget target{listFile, 0};
  return object->showInfo(1, &target);
}

}  // namespace tabrino
