// The sheet "Konturflächen" of the contour properties. It changes the object
// while the user edits (so that the limits follow each choice) and assigns
// it back from a copy on cancel.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/info_fields.h"
#include "platform/numfmt/numfmt.h"
#include "platform/palette/colour.h"
#include "platform/window/copy_action.h"
#include "platform/window/events.h"
#include "platform/window/message.h"
#include "platform/window/sheet.h"

namespace ui {

namespace {

// Controls by the number the sheet returns.
enum : int {
  idCopy = 1,
  idOk = 2,
  idCancel = 4,
  idRound = 7,
  idReference = 8,
  idAlign = 9,
  idCutPeaks = 10,
  idStep = 11,
  idTable = 12,
  idAutomatic = 15,
  idEquidistant = 16,
};

// Half sizes of the frame around its centre.
constexpr int halfLeft = 128, halfTop = 178, halfRight = 127, halfBottom = 177;
constexpr int tableRows = 8;

// The sheet's kind, with its place of the run.
struct ContourSheetKind;
SheetCentre& contourSheetCentre() { return sheetCentre<ContourSheetKind>(); }

// The order must match the CONTOUR_ALIGN values, because the list's index is stored unchanged as
// referenceAlign.
const char* const alignNames[] = {"unten", "zentr.", "oben"};

enum class Outcome { open, ok, cancel, rebuild };

// Runs one editing session directly on the properties it refers to. The controls are given the
// addresses of the state members below, so the object must stay in place while a sheet is defined.
// Edit_Prop_Sheet returns the number of the control used, react carries the new state into the
// properties, and recompute brings the derived values back into the fields and the table.
class ContourSheet {
 public:
  // setName_ starts zeroed and its last byte is never written, so a name that is too long is cut
  // but still terminated.
  explicit ContourSheet(ContourProps& props) : p_(props) {
    std::strncpy(setName_, p_.name ? p_.name : "", sizeof setName_ - 1);
  }

  // Builds the sheet and runs it until it closes or must be built again.
  Outcome run() {
    build();
    Outcome outcome = Outcome::open;
    while (outcome == Outcome::open) outcome = react(Edit_Prop_Sheet());
    Undefine_Prop_Sheet();
    // The shift goes into the remembered centre, from which placeSheet positions the next sheet,
    // including one built again after a named set was loaded.
    contourSheetCentre().x += dx_;
    contourSheetCentre().y += dy_;
    return outcome;
  }

 private:
  void build() {
    // Must precede the controls, which are created on these members. On a rebuild it also picks up
    // the settings just loaded.
    takeState();
    const SheetRect r = placeSheet(contourSheetCentre(), halfLeft, halfTop, halfRight, halfBottom);
    x0_ = r.x0;
    y0_ = r.y0;
    Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, "Konturflächen", 24, 1);
    Draw_Funny_Text_to_PS(x(8), y(40), "Min:", 0, 1);
    Draw_Funny_Text_to_PS(x(132), y(40), "Max:", 0, 1);

    frame(8, 50, 250, 116, "Teilung");
    equidistantBox_ = toggle(14, 72, idEquidistant, &equidistant_, "äquidistant");
    automaticBox_ = toggle(130, 72, idAutomatic, &automatic_, "automatisch");
    roundBox_ = toggle(130, 94, idRound, &round_, "runden");

    frame(8, 122, 124, 222, "Bezugswert");
    referenceField_ = Add_Float_to_PS(x(14), y(142), 1, idReference, 9, "%9.3f", &reference_);
    alignList_ = Add_Stringlist_to_PS(x(14), y(166), 1, idAlign, 6, 3, 3, &align_);
    for (const char* name : alignNames) Fill_Stringlist_of_PS(alignList_, 0, name);

    frame(8, 228, 124, 274, "Differenzwert");
    stepField_ = Add_Float_to_PS(x(14), y(248), 1, idStep, 9, "%9.3f", &step_);

    cutPeaksBox_ = toggle(14, 298, idCutPeaks, &cutPeaks_, "Spitzen abschneiden");

    frame(130, 122, 250, 292, "Grenzen");
    table_ = Add_Tabel_to_PS(idTable, tableRows, 1);
    Add_Count_Column_to_Tabel(table_, x(136), y(142), 2);
    Add_Doub_Column_to_Tabel(table_, x(160), y(142), 8, "%8.2f");
    fillTable();

    const int cancel = Add_Single_Button_to_PS(x(8), y(322), 1, idCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x(80), y(322), 1, idCopy, nullptr, SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(x(152), y(322), 1, 0, 0, "QTV:ContourSheet");
    Add_Single_Button_to_PS(x(208), y(322), 1, idOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    // Needs the numbers of all controls and the table, so it comes after they have been added.
    showActivities();
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
    Activate_Prop_Sheet();
    showRange();
    Prop_Sheet_Displacement(&dx_, &dy_);
  }

  int x(int dx) const { return x0_ + dx; }
  int y(int dy) const { return y0_ + dy; }

  void frame(int left, int top, int right, int bottom, const char* heading) {
    Draw_Funny_Area_to_PS(1, x(left), y(top), x(right), y(bottom), 0);
    Draw_Funny_Text_to_PS(x(left + 6), y(top + 14), heading, 0, 1);
  }

  int toggle(int left, int top, int id, int* state, const char* caption) {
    const int box = Add_Logical_Button_to_PS(x(left), y(top), 1, id, state, 0, 0, nullptr, nullptr);
    Add_Aligned_Connected_Text_to_Button_of_PS(box, caption, 0, 2);
    return box;
  }

  // The read-only range fields in the info colours.
  void showRange() const {
    char text[64];
    drawStatusTextAt(x(40), y(28), x(124), y(44), formatNumberFormat(p_.format, p_.minValue, text), 209, 1, -1,
                     INFO_FG_CI, INFO_BG_CI);
    drawStatusTextAt(x(166), y(28), x(250), y(44), formatNumberFormat(p_.format, p_.maxValue, text), 209, 1, -1,
                     INFO_FG_CI, INFO_BG_CI);
  }

  void takeState() {
    // Both mode toggles show the opposite of their flag: with neither CONTOUR_EXPLICIT nor
    // CONTOUR_BY_REFERENCE set, both are on.
    equidistant_ = !(p_.flags & CONTOUR_EXPLICIT);
    automatic_ = !(p_.flags & CONTOUR_BY_REFERENCE);
    round_ = (p_.flags & CONTOUR_ROUND) != 0;
    cutPeaks_ = (p_.flags & CONTOUR_CUT_PEAKS) != 0;
    align_ = std::clamp(p_.referenceAlign, 0, 2);
    reference_ = p_.referenceValue;
    step_ = p_.step;
  }

  void fillTable() const {
    Destroy_Tabel_Contents(table_);
    for (uint32_t i = 0; i < p_.limitCount; ++i) Fill_Doub_Column_of_Tabel(table_, 1, int(i), p_.limits[i]);
  }

  // The table's values become the limits; limits the table lacks repeat its
  // last value.
  void takeTable() {
    // The smaller count keeps the writes within the limits in use, even if the table holds more
    // rows.
    const int rows = std::min(Inquire_Tabel_Length(table_), int(p_.limitCount));
    if (rows <= 0) return;
    for (int i = 0; i < rows; ++i) {
      // An entry that is not finite leaves the old limit standing. With five limits and a table of
      // 10, 20, 30, the result is 10, 20, 30, 30, 30.
      const float value = float(Get_Doub_Column_of_Tabel(table_, 1, i));
      if (std::isfinite(value)) p_.limits[i] = value;
    }
    for (uint32_t i = uint32_t(rows); i < p_.limitCount; ++i) p_.limits[i] = p_.limits[rows - 1];
  }

  // Which controls can be worked follows from the two mode toggles.
  void showActivities() const {
    const int equidistant = equidistant_ ? 1 : -1;
    // Rounding and peak cutting only affect automatic limits. The reference and step fields stay
    // active in automatic mode too, because editing one of them is how numberEdited leaves that
    // mode.
    const int automatic = equidistant_ && automatic_ ? 1 : -1;
    Change_Activity_PS(equidistantBox_, 1);
    Change_Activity_PS(automaticBox_, equidistant);
    Change_Activity_PS(roundBox_, automatic);
    Change_Activity_PS(cutPeaksBox_, automatic);
    Change_Activity_PS(referenceField_, equidistant);
    Change_Activity_PS(alignList_, equidistant);
    Change_Activity_PS(stepField_, equidistant);
    Set_Activity_of_Tabel(table_, equidistant_ ? -1 : 1);
  }

  void setFlag(int32_t bit, bool on) { p_.flags = on ? p_.flags | bit : p_.flags & ~bit; }

  // Only the limits are laid anew, since no choice in this sheet changes the value range. In
  // automatic mode computeLevels also rewrites reference value and step, so both are read back. No
  // stamp is taken before OK.
  void recompute() {
    p_.computeLevels();
    reference_ = p_.referenceValue;
    step_ = p_.step;
    Change_Activity_PS(referenceField_, equidistant_ ? 1 : -1);
    Change_Activity_PS(stepField_, equidistant_ ? 1 : -1);
    fillTable();
    Re_Check_Tabel(table_);
  }

  void numberEdited() {
    if (!std::isfinite(float(reference_))) reference_ = p_.referenceValue;
    // The negated comparison also catches a step that is not a number. The old step is put back
    // and the limits stay untouched.
    if (!(step_ > 0) || !std::isfinite(float(step_))) {
      Init_Message();
      Fill_Message("Der Differenzwert muß");
      Fill_Message("größer als 0 sein.");
      Draw_Message();
      step_ = p_.step;
      Change_Activity_PS(stepField_, 1);
      return;
    }
    // Compared as floats, the type the properties hold, so a field left with its old value does
    // not count as an edit.
    const bool changed = float(reference_) != p_.referenceValue || float(step_) != p_.step;
    p_.referenceValue = float(reference_);
    p_.step = float(step_);
    // Without this switch computeLevels would overwrite the number just typed with its automatic
    // one.
    if (automatic_ && changed) {
      automatic_ = 0;
      setFlag(CONTOUR_BY_REFERENCE, true);
      showActivities();
    }
    recompute();
  }

  // Callback of the named-set dialog, with the sheet passed as owner. Table edits are otherwise
  // taken only at OK, so they are fetched before the record is written.
  static void fillRecord(void* owner, uint8_t* record) {
    auto* sheet = static_cast<ContourSheet*>(owner);
    sheet->takeTable();
    sheet->p_.storeSettings(record);
  }

  Outcome namedSet() {
    uint8_t record[ContourProps::recordSize] = {};
    switch (runNamedSetDialog(NAMED_SET_CONTOURS, setName_, "Kontureigenschaften", record, sizeof record, fillRecord,
                              this)) {
      case NamedSetResult::saved:
        p_.setName(setName_);
        return Outcome::open;
      // A loaded set can change every control, so the sheet is torn down and built again from the
      // properties.
      case NamedSetResult::loaded:
        (void)p_.loadSettings(record);  // a stored set out of range is refused; the settings stay
        p_.setName(setName_);
        return Outcome::rebuild;
      default:
        return Outcome::open;
    }
  }

  Outcome react(int code) {
    switch (code) {
      case idRound:
        setFlag(CONTOUR_ROUND, round_);
        recompute();
        break;
      case idCutPeaks:
        setFlag(CONTOUR_CUT_PEAKS, cutPeaks_);
        recompute();
        break;
      case idAlign:
        p_.referenceAlign = std::clamp(align_, 0, 2);
        recompute();
        break;
      case idAutomatic:
        setFlag(CONTOUR_BY_REFERENCE, !automatic_);
        showActivities();
        recompute();
        break;
      case idEquidistant:
        setFlag(CONTOUR_EXPLICIT, !equidistant_);
        showActivities();
        // Switching to entered limits keeps the computed ones as starting values in the table;
        // switching back replaces them with evenly spaced ones.
        if (equidistant_) recompute();
        break;
      case idReference:
      case idStep:
        numberEdited();
        break;
      case idOk:
        takeTable();
        // The edits so far were made without a new stamp, so this one marks the accepted state as
        // changed.
        p_.stamp();
        return Outcome::ok;
      case idCancel:
        // Nothing is restored here; editSheet assigns its copy back.
        return Outcome::cancel;
      case idCopy:
        return namedSet();
      default:
        break;
    }
    return Outcome::open;
  }

  ContourProps& p_;
  int x0_ = 0, y0_ = 0, dx_ = 0, dy_ = 0;
  int equidistant_ = 1, automatic_ = 1, round_ = 0, cutPeaks_ = 0, align_ = 0;
  double reference_ = 0, step_ = 1;
  int table_ = 0, equidistantBox_ = 0, automaticBox_ = 0, roundBox_ = 0, cutPeaksBox_ = 0;
  int referenceField_ = 0, alignList_ = 0, stepField_ = 0;
  char setName_[COPY_ACTION_NAME_SIZE] = {};
};

}  // namespace

bool ContourProps::editSheet() {
  // Done before the copy, so the sheet opens with limits that match the settings and cancel
  // returns to that same state.
  computeLevels();
  // Taken once, outside the loop, so cancel also undoes named sets loaded in between, together
  // with their name.
  const ContourProps before(*this);
  const int32_t stampBefore = changeCount;
  ContourSheet sheet(*this);
  for (;;) {
    switch (sheet.run()) {
      case Outcome::ok:
        return true;
      case Outcome::cancel:
        *this = before;
        // The assignment has just taken a new stamp; the old one is put back so that a cancelled
        // edit does not look like a change.
        changeCount = stampBefore;
        return false;
      default:
        break;  // a named set was loaded: the sheet is built again
    }
  }
}

}  // namespace ui
