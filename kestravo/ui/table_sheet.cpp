// The sheets of the table properties: the line-table sheet
// "Linientabelleneigenschaften" and the area-table sheet
// "Tabelleneigenschaften". Each remembers its own centre between calls and
// is rebuilt when a named set was loaded or (area tables) when the location
// switches between the grid controls and the print limits that take their
// place.
#include <algorithm>
#include <cstring>
#include <string>

#include "kestravo/ui/display_props.h"
#include "kestravo/ui/table_props.h"
#include "platform/window/copy_action.h"
#include "platform/window/zelkwin.h"

namespace ui {

namespace {

// Starts at 1 because waitForSheet takes the id 0 as the close box.
enum : int {
  ID_OK = 1,
  ID_CANCEL,
  ID_HELP,
  ID_COPY,
  ID_LIMIT_PERCENT,
  ID_LIMIT_ABSOLUTE,
  ID_DEVIATION_PERCENT,
  ID_DEVIATION_ABSOLUTE,
  ID_BOUNDARY,
  ID_EXTREMES,
  ID_INTERMEDIATE,
  ID_MODE,
  ID_ORIGIN,
  ID_SPACING,
  ID_GROUP_CHOICE,
  ID_AUTO_CLIP,
  ID_CLIP_X0,
  ID_CLIP_X1,
  ID_CLIP_Y0,
  ID_CLIP_Y1,
  ID_LOCATION,
  ID_AUTO_GRID,
  ID_SPACING_X,
  ID_SPACING_Y,
  ID_ORIGIN_X,
  ID_ORIGIN_Y,
};

// The kinds of the two sheets, each with its place of the run.
struct LineSheetKind;
// The two types have no definition and only select separate instances of sheetCentre, so moving
// one sheet leaves the other's centre alone.
struct AreaSheetKind;
SheetCentre& lineSheetCentre() { return sheetCentre<LineSheetKind>(); }
SheetCentre& areaSheetCentre() { return sheetCentre<AreaSheetKind>(); }

// The sheet's frame of w x h pixels around its remembered centre.
SheetRect placeAround(SheetCentre& centre, int w, int h) {
  // The centre pixel belongs to neither half, hence the - 1: a width of 398 gives 199 to the left
  // and 198 to the right, 398 with the centre.
  return placeSheet(centre, w / 2, h / 2, w - 1 - w / 2, h - 1 - h / 2);
}

// The centre follows the user's displacement of the sheet.
void followDisplacement(SheetCentre& centre) {
  int dx = 0, dy = 0;
  // Both runs ask for this while the sheet is still defined, before Undefine_Prop_Sheet.
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  centre.x += dx;
  centre.y += dy;
}

// A framed group whose title stands above the frame's top line.
void frameGroup(int x0, int y0, int x1, int y1, const char* title) {
  Draw_Funny_Area_to_PS(1, x0, y0 + 8, x1, y1, 0);
  Draw_Funny_Text_to_PS(x0 + 8, y0 + 4, title, 0, 2);
}

// The field edits *value in place and nothing is read back later, so value has to live as long as
// the sheet. The result is the control number that activity needs.
int floatField(int x, int y, int id, const char* format, double* value, const char* label, int labelX) {
  Draw_Funny_Text_to_PS(labelX, y + 12, label, 0, 2);
  return Add_Float_to_PS(x, y, 1, id, 8, format, value);
}

int checkBox(int x, int y, int id, int* state, const char* label) {
  const int box = Add_Logical_Button_to_PS(x, y, 1, id, state, 0, 0, nullptr, nullptr);
  Add_Aligned_Connected_Text_to_Button_of_PS(box, label, 0, 2);
  return box;
}

void activity(int control, bool on) { Change_Activity_PS(control, on ? 1 : -1); }

// The row hangs from the bottom edge y1, so it fits both sheet heights; the frames end at y1 - 44
// to leave it room.
void buttons(int x0, int y1, int x1, const char* helpKey) {
  Add_Single_Button_to_PS(x0 + 12, y1 - 34, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x0 + 70, y1 - 34, 1, ID_HELP, 0, helpKey);
  Add_Single_Button_to_PS(x1 - 98, y1 - 34, 1, ID_COPY, nullptr, SYMBOLIC_COPY_RASTER, 0);
  Add_Single_Button_to_PS(x1 - 44, y1 - 34, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(ID_CANCEL);
}

// The copy button: a named set of the object's key type saved from the
// shown values (store writes them into the object first) or loaded into the
// object. True when a set was loaded, so the sheet shows it.
struct CopyTarget {
  // Keeps the value type out of the dialog's callback: store casts values back to LineValues or
  // AreaValues, so one fillRecord serves both sheets.
  TableProps* props;
  void (*store)(void* values, TableProps& props);
  void* values;
};

void fillRecord(void* owner, uint8_t* record) {
  auto& target = *static_cast<CopyTarget*>(owner);
  // The object changes here although the sheet is still open; a later cancel loads the opening
  // record in showSheet.
  target.store(target.values, *target.props);
  target.props->storeSettings(record);
}

template <class Values>
bool copyAction(TableProps& props, Values& values) {
  char entry[COPY_ACTION_NAME_SIZE];
  std::strncpy(entry, props.name(), sizeof entry - 1);
  // strncpy writes no terminator when the name fills the buffer; a longer name is cut.
  entry[sizeof entry - 1] = '\0';
  CopyTarget target{&props, [](void* v, TableProps& p) { static_cast<Values*>(v)->storeInto(p); }, &values};
  uint8_t record[tableSettingsSize];
  switch (runNamedSetDialog(props.archiveKeyType(), entry, "Tabelleneigenschaften", record, tableSettingsSize,
                            fillRecord, &target)) {
    case NamedSetResult::saved:
      props.setName(entry);
      return false;
    case NamedSetResult::loaded:
      // A refused record leaves the object unchanged, and the sheet goes on with its present
      // values.
      if (!props.loadSettings(record)) {
        PrintMessage("Fehler\nbeim Lesen\nder Tabelleneigenschaften\n");
        return false;
      }
      props.setName(entry);
      return true;
    default:
      return false;
  }
}

// The sheet's wait loop: OK stores the shown values into the object (1),
// cancel or the close box end it (0); every other control goes to react,
// which answers true to end the sheet for a rebuild (2).
template <class Values, class React>
int waitForSheet(TableProps& props, Values& values, React react) {
  for (;;) {
    const int id = Edit_Prop_Sheet();
    if (id == ID_CANCEL || id == 0) return 0;
    if (id == ID_OK) {
      values.storeInto(props);
      return 1;
    }
    // Nothing is stored here: a react that ends the sheet must have left in the object what the
    // rebuilt one shall show.
    if (react(id)) return 2;
  }
}

// ---- line tables --------------------------------------------------------------------------

struct LineValues {
  double limitPercent, limitAbsolute, deviationPercent, deviationAbsolute, origin, spacing;
  int boundary, extremes, intermediate, mode;

  // The deviations live in originY and spacingY, the fields an area table uses for its grid in y;
  // storeInto must keep the same pairing.
  explicit LineValues(const TableProps& p)
      : limitPercent(p.limitPercent),
        limitAbsolute(p.limitAbsolute),
        deviationPercent(p.originY),
        deviationAbsolute(p.spacingY),
        origin(p.originX),
        spacing(p.spacingX),
        boundary((p.printSelection & TABLE_PRINT_BOUNDARY) != 0),
        extremes((p.printSelection & TABLE_PRINT_EXTREMES) != 0),
        intermediate((p.printSelection & TABLE_PRINT_INTERMEDIATE) != 0),
        mode(int((p.printSelection & TABLE_PRINT_MODE_MASK) >> TABLE_PRINT_MODE_SHIFT)) {}

  void storeInto(TableProps& p) const {
    p.limitPercent = float(limitPercent);
    p.limitAbsolute = float(limitAbsolute);
    p.originY = float(deviationPercent);
    p.spacingY = float(deviationAbsolute);
    p.originX = float(origin);
    p.spacingX = float(spacing);
    // Only the bits of this sheet are cleared, so the TABLE_NO_ bits survive: 0x20107 with
    // extremes switched off and mode 0 becomes 0x20005.
    uint32_t s = p.printSelection & ~uint32_t(TABLE_PRINT_BOUNDARY | TABLE_PRINT_EXTREMES |
                                               TABLE_PRINT_INTERMEDIATE | TABLE_PRINT_MODE_MASK);
    if (boundary) s |= TABLE_PRINT_BOUNDARY;
    if (extremes) s |= TABLE_PRINT_EXTREMES;
    if (intermediate) s |= TABLE_PRINT_INTERMEDIATE;
    // mode has to stay within 0 to 2, as loadSettings refuses a larger one.
    p.printSelection = s | (uint32_t(mode) << TABLE_PRINT_MODE_SHIFT);
  }
};

// Runs the sheet once: 1 OK, 0 cancel, 2 rebuild with the object's values.
int runLineSheet(TableProps& props) {
  LineValues v(props);
  const SheetRect r = placeAround(lineSheetCentre(), 398, 305);
  const int x0 = r.x0, y0 = r.y0, x1 = r.x1, y1 = r.y1;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Linientabelleneigenschaften", 24, 1);
  const int mid = x0 + 190, lx = x0 + 16, rx = mid + 8;

  frameGroup(x0 + 8, y0 + 30, mid - 4, y0 + 108, "Grenze im Ausdruck");
  floatField(x0 + 100, y0 + 50, ID_LIMIT_PERCENT, "%8.2f", &v.limitPercent, "prozentual", lx);
  floatField(x0 + 100, y0 + 76, ID_LIMIT_ABSOLUTE, "%8.2f", &v.limitAbsolute, "absolut", lx);

  frameGroup(mid + 4, y0 + 30, x1 - 8, y0 + 108, "Abweichung bei Optimierung");
  const int devPercent =
      floatField(mid + 104, y0 + 50, ID_DEVIATION_PERCENT, "%8.2f", &v.deviationPercent, "prozentual", rx);
  const int devAbsolute =
      floatField(mid + 104, y0 + 76, ID_DEVIATION_ABSOLUTE, "%8.2f", &v.deviationAbsolute, "absolut", rx);

  frameGroup(x0 + 8, y0 + 116, mid - 4, y1 - 44, "Zu druckende Werte");
  checkBox(lx, y0 + 136, ID_BOUNDARY, &v.boundary, "Randwerte");
  checkBox(lx, y0 + 158, ID_EXTREMES, &v.extremes, "Extremalwerte");
  checkBox(lx, y0 + 180, ID_INTERMEDIATE, &v.intermediate, "Zwischenwerte");
  int listIndex = v.mode;
  const int modeList = Add_Stringlist_to_PS(lx + 20, y0 + 204, 1, ID_MODE, 15, 2, 2, &listIndex);
  Fill_Stringlist_of_PS(modeList, BLACK_CI, "alle           ");
  Fill_Stringlist_of_PS(modeList, BLACK_CI, "optimiert      ");

  frameGroup(mid + 4, y0 + 116, x1 - 8, y1 - 44, "Interpolation");
  const int origin = floatField(mid + 104, y0 + 136, ID_ORIGIN, "%6.2f", &v.origin, "Ursprung", rx);
  Add_SingleStep_to_Float(origin, 0, 0.1, 100);
  const int spacing = floatField(mid + 104, y0 + 162, ID_SPACING, "%6.2f", &v.spacing, "Abstand", rx);
  Add_SingleStep_to_Float(spacing, 0.5, 0.1, 100);

  buttons(x0, y1, x1, "QTV:LineTableSheet");
  // Deviations count only for optimised intermediate values, origin and spacing only for the
  // interpolation grid. With intermediate on and mode 1 the first two fields are active and the
  // last two are not; with intermediate off all four and the list are inactive.
  auto enable = [&] {
    activity(devPercent, v.intermediate && v.mode == 1);
    activity(devAbsolute, v.intermediate && v.mode == 1);
    activity(modeList, v.intermediate != 0);
    activity(origin, v.intermediate && v.mode == 2);
    activity(spacing, v.intermediate && v.mode == 2);
  };
  enable();
  Activate_Prop_Sheet();

  const int result = waitForSheet(props, v, [&](int id) {
    // The list writes to listIndex, the other controls straight into v; the mode has to be taken
    // over before enable or a save reads it.
    if (id == ID_MODE) v.mode = listIndex;
    // A loaded set is in the object but not in v, whose fields the controls show, so the sheet
    // ends and is built anew.
    if (id == ID_COPY && copyAction(props, v)) return true;
    enable();
    return false;
  });
  followDisplacement(lineSheetCentre());
  Undefine_Prop_Sheet();
  return result;
}

// ---- area tables --------------------------------------------------------------------------

struct AreaValues {
  double clipX0, clipX1, clipY0, clipY1, spacingX, spacingY, originX, originY, limitPercent, limitAbsolute;
  int groupChoice, location, autoClip, autoGrid;

  // The flags say fixed and the check boxes say automatic, so both are inverted here and again in
  // storeInto.
  explicit AreaValues(const TableProps& p)
      : clipX0(p.clip.x0),
        clipX1(p.clip.x1),
        clipY0(p.clip.y0),
        clipY1(p.clip.y1),
        spacingX(p.spacingX),
        spacingY(p.spacingY),
        originX(p.originX),
        originY(p.originY),
        limitPercent(p.limitPercent),
        limitAbsolute(p.limitAbsolute),
        groupChoice(p.groupChoice),
        location(p.location),
        autoClip(!(p.flags & TABLE_FIXED_CLIP)),
        autoGrid(!(p.flags & TABLE_FIXED_SPACING)) {}

  void storeInto(TableProps& p) const {
    // Box2D takes x0, y0, x1, y1, while the fields here are ordered by axis.
    p.clip = geometry::Box2D{float(clipX0), float(clipY0), float(clipX1), float(clipY1)};
    p.clip.normalize();
    p.spacingX = float(spacingX);
    p.spacingY = float(spacingY);
    p.originX = float(originX);
    p.originY = float(originY);
    p.limitPercent = float(limitPercent);
    p.limitAbsolute = float(limitAbsolute);
    p.groupChoice = groupChoice;
    p.location = location;
    // Only these two bits change; the kind bits have to stay, since showSheet picks the sheet by
    // them and plainKind is read from them.
    p.flags = autoClip ? p.flags & ~uint32_t(TABLE_FIXED_CLIP) : p.flags | TABLE_FIXED_CLIP;
    p.flags = autoGrid ? p.flags & ~uint32_t(TABLE_FIXED_SPACING) : p.flags | TABLE_FIXED_SPACING;
  }
  // The object's automatic values into the fields.
  void takeComputed(const TableProps& p) {
    clipX0 = p.clip.x0;
    clipX1 = p.clip.x1;
    clipY0 = p.clip.y0;
    clipY1 = p.clip.y1;
    spacingX = p.spacingX;
    spacingY = p.spacingY;
  }
};

bool usesGrid(int location) { return location == TABLE_AT_GRID || location == TABLE_MINMAX_GRID; }

int runAreaSheet(TableProps& props) {
  AreaValues v(props);
  // Clip and print limits can be edited for the plain kind only; the grid fields do not ask for
  // it.
  const bool plainKind = !(props.flags & (TABLE_LINE | TABLE_FURTHER_KIND | TABLE_PER_PART));
  const bool choosable = props.selectedGroup && props.selectedGroup != props.systemGroup;
  const SheetRect r = placeAround(areaSheetCentre(), 420, 380);
  const int x0 = r.x0, y0 = r.y0, x1 = r.x1, y1 = r.y1;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Tabelleneigenschaften", 32, 1);
  const int lx = x0 + 16, mx = x0 + 156, fx = x0 + 246, ux = x0 + 326;
  // Two value fields under their column headings, a label before and the unit after.
  auto pairRow = [&](int y, int idA, double* a, int idB, double* b, const char* label, const char* unit, int out[2]) {
    Draw_Funny_Text_to_PS(lx, y + 12, label, 0, 2);
    out[0] = Add_Float_to_PS(mx, y, 1, idA, 8, "%9.2f", a);
    out[1] = Add_Float_to_PS(fx, y, 1, idB, 8, "%9.2f", b);
    if (unit) Draw_Funny_Text_to_PS(ux, y + 12, unit, 0, 2);
  };
  auto headings = [&](int y, const char* a, const char* b) {
    Draw_Funny_Text_to_PS(mx, y, a, 0, 2);
    Draw_Funny_Text_to_PS(fx, y, b, 0, 2);
  };

  frameGroup(x0 + 8, y0 + 30, x1 - 8, y0 + 162, "Ausschnitt");
  // The list index is the group choice itself, so the two entries must follow TABLE_WHOLE_SYSTEM
  // and TABLE_SELECTED_PARTS.
  const int groupList = Add_Stringlist_to_PS(lx, y0 + 48, 1, ID_GROUP_CHOICE, 20, 2, 2, &v.groupChoice);
  Fill_Stringlist_of_PS(groupList, BLACK_CI, "Gesamtsystem");
  Fill_Stringlist_of_PS(groupList, BLACK_CI, "ausgewählte Bauteile");
  const int autoClip = checkBox(x0 + 230, y0 + 52, ID_AUTO_CLIP, &v.autoClip, "Ausschnitt automatisch");
  headings(y0 + 106, "Minimum", "Maximum");
  int clipX[2], clipY[2];
  pairRow(y0 + 114, ID_CLIP_X0, &v.clipX0, ID_CLIP_X1, &v.clipX1, "x-Ausschnitt", "m", clipX);
  pairRow(y0 + 138, ID_CLIP_Y0, &v.clipY0, ID_CLIP_Y1, &v.clipY1, "y-Ausschnitt", "m", clipY);

  frameGroup(x0 + 8, y0 + 170, x1 - 8, y1 - 44, "Ergebnisse");
  // The list index is stored as the location, so the names keep the order of the enum from
  // TABLE_AT_NODES on; the fourth is offered to TABLE_PER_PART tables only.
  const int locations = props.flags & TABLE_PER_PART ? 4 : 3;
  const int locationList = Add_Stringlist_to_PS(lx, y0 + 188, 1, ID_LOCATION, 20, locations, locations, &v.location);
  static const char* const locationNames[] = {"in den Knoten", "in den Rasterpunkten", "als Min/Max-Raster",
                                              "der Bauteile"};
  for (int i = 0; i < locations; ++i) Fill_Stringlist_of_PS(locationList, BLACK_CI, locationNames[i]);
  // Fixed for the life of this sheet: it tells which controls were built, while v.location moves
  // on with the list.
  const bool grid = usesGrid(v.location);
  // -1 marks controls not built; enable touches only those of the branch that was taken.
  int autoGrid = -1, gridFields[4] = {-1, -1, -1, -1}, limits[2] = {-1, -1};
  if (grid) {
    autoGrid = checkBox(x0 + 210, y0 + 192, ID_AUTO_GRID, &v.autoGrid, "Gitterabstand automatisch");
    headings(y0 + 272, "x-Richtung", "y-Richtung");
    pairRow(y0 + 280, ID_SPACING_X, &v.spacingX, ID_SPACING_Y, &v.spacingY, "Gitterabstand", "m", gridFields);
    pairRow(y0 + 304, ID_ORIGIN_X, &v.originX, ID_ORIGIN_Y, &v.originY, "Gitterursprung", "m", gridFields + 2);
  } else {
    headings(y0 + 272, "prozentual", "absolut");
    pairRow(y0 + 280, ID_LIMIT_PERCENT, &v.limitPercent, ID_LIMIT_ABSOLUTE, &v.limitAbsolute, "Grenze im Ausdruck",
            nullptr, limits);
  }
  buttons(x0, y1, x1, "QTV:TableSheet");

  auto enable = [&] {
    activity(groupList, choosable);
    activity(autoClip, plainKind);
    for (int c : {clipX[0], clipX[1], clipY[0], clipY[1]}) activity(c, plainKind && !v.autoClip);
    if (grid) {
      activity(autoGrid, true);
      for (int c : gridFields) activity(c, !v.autoGrid);
    } else {
      for (int c : limits) activity(c, plainKind);
    }
  };
  enable();
  Activate_Prop_Sheet();

  // Spacings to put back for a refused entry, x then y: after an accepted 2.5 an entry of -2 is
  // reported and 2.5 returns.
  double previousSpacing[2] = {v.spacingX, v.spacingY};
  const int result = waitForSheet(props, v, [&](int id) {
    switch (id) {
      case ID_COPY:
        // No storeInto here, as it would overwrite the loaded set with the old shown values.
        if (copyAction(props, v)) return true;
        break;
      case ID_GROUP_CHOICE:
      case ID_AUTO_CLIP:
      case ID_AUTO_GRID:
        // The object computes the automatic values of the new state.
        v.storeInto(props);
        // recompute reads flags and boundGroup from the object, hence the order store, bind,
        // compute, take back. With automatic clip off it leaves the typed clip; with it on, the
        // clip of the bound group's members appears in the fields.
        props.markBound();
        props.recompute();
        v.takeComputed(props);
        break;
      case ID_CLIP_X0:
      case ID_CLIP_X1:
      case ID_CLIP_Y0:
      case ID_CLIP_Y1:
        if (v.clipX0 > v.clipX1) std::swap(v.clipX0, v.clipX1);
        if (v.clipY0 > v.clipY1) std::swap(v.clipY0, v.clipY1);
        // storeInto then sets TABLE_FIXED_CLIP, and recompute leaves the typed clip alone.
        v.autoClip = 0;
        break;
      case ID_SPACING_X:
      case ID_SPACING_Y: {
        double& value = id == ID_SPACING_X ? v.spacingX : v.spacingY;
        double& previous = previousSpacing[id == ID_SPACING_X ? 0 : 1];
        // The negated test refuses NaN as well as 0 and negative entries.
        if (!(value > 0)) {
          Init_Message();
          Fill_Message("Der Differenzwert muß");
          Fill_Message("größer als 0 sein.");
          Draw_Message();
          value = previous;
        } else {
          previous = value;
          v.autoGrid = 0;
        }
        break;
      }
      case ID_LOCATION:
        // From grid points to min/max grid the controls stay the same; from nodes to either grid
        // the sheet has to be rebuilt, with the edits stored first because the next run reads them
        // from the object.
        if (usesGrid(v.location) != grid) {
          v.storeInto(props);
          return true;
        }
        break;
      default:
        break;
    }
    enable();
    return false;
  });
  followDisplacement(areaSheetCentre());
  Undefine_Prop_Sheet();
  return result;
}

}  // namespace

bool TableProps::showSheet() {
  // Brings automatic clip and spacing up to date before they are shown and before the opening
  // record is taken.
  recompute();
  uint8_t opening[tableSettingsSize];
  storeSettings(opening);
  // A copy, because setName during a save or load replaces the text that name() points into.
  const std::string openingName = name();
  int result;
  // Each pass builds its values anew from the object, so a rebuild shows what a load or a location
  // switch left there.
  do result = flags & TABLE_LINE ? runLineSheet(*this) : runAreaSheet(*this);
  while (result == 2);
  if (result != 1) {
    (void)loadSettings(opening);  // the record stored on opening
    // The record holds no name, so it is put back separately.
    setName(openingName.c_str());
  }
  return result == 1;
}

}  // namespace ui
