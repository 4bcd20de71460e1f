// The sheet of vectors and numbers ("Vektoreigenschaften" or
// "Zahleneigenschaften"). It changes the object while the user edits, so
// that the raster and the scale follow each choice, and puts the record it
// kept at the start back on cancel.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kestravo/ui/display_props.h"
#include "kestravo/ui/scale_controls.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "platform/window/copy_action.h"
#include "platform/window/message.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_bounds.h"

namespace ui {

namespace {

// build hands these numbers to the controls and react receives them back from Edit_Prop_Sheet, so
// both must use the same set.
enum : int {
  idCopy = 1,
  idOk = 2,
  idCancel = 4,
  idScale = 5,
  idAutoScale = 6,
  idShown = 7,
  idPlacement = 8,
  idAutoRaster = 9,
  idAbsolute = 10,
  idPercent = 11,
  idDigits = 12,
  idTextSize = 13,
  idSpacingY = 14,
  idSpacingX = 15,
  idOriginY = 16,
  idOriginX = 17,
};

// The extents around the sheet's centre. The offsets in build are fixed numbers laid out for this
// size, with frames reaching to 402 and 296, so both must change together.
constexpr int halfLeft = 205, halfTop = 166, halfRight = 204, halfBottom = 165;

// The sheet's kind, with its place of the run.
struct VertexGridSheetKind;
// The centre is returned by reference: run adds the user's displacement to it, and the next sheet
// opens from there.
SheetCentre& vertexGridSheetCentre() { return sheetCentre<VertexGridSheetKind>(); }

// The index is the placement value itself, so the order must follow the VGRID_ placements. Vector
// objects offer the first two.
const char* const placementNames[] = {"in den Knoten", "in den Rasterpunkten", "als Min/Max-Raster",
                                      "als Abs-Max-Raster"};

// While react returns open, the loop in run goes on; rebuild closes the sheet and makes editSheet
// construct a new one.
enum class Outcome { open, ok, cancel, rebuild };

// One showing of the sheet. The controls are given the addresses of its members and write the
// user's input there, so the object must stay in place until run has undefined the sheet.
class VertexGridSheet {
 public:
  explicit VertexGridSheet(VertexGridProps& props) : p_(props) {
    // Copies one character less than the buffer holds; the zero-initialised last one ends a name
    // that is too long.
    std::strncpy(setName_, p_.name ? p_.name : "", sizeof setName_ - 1);
  }

  Outcome run() {
    build();
    Outcome outcome = Outcome::open;
    while (outcome == Outcome::open) outcome = react(Edit_Prop_Sheet());
    Undefine_Prop_Sheet();
    vertexGridSheetCentre().x += dx_;
    vertexGridSheetCentre().y += dy_;
    return outcome;
  }

 private:
  bool numbersObject() const { return p_.flags & VGRID_NUMBERS; }
  // With a kind bit set, the placement list and the raster controls are inactive.
  bool kindBits() const { return p_.flags & VGRID_KIND_BITS; }
  bool vectorsShown() const { return !numbersObject() && !(p_.flags & VGRID_SHOW_NUMBERS); }
  bool rasterToggleActive() const { return p_.placement != VGRID_AT_NODES && !kindBits(); }
  // A factor of 0 counts as 1, as in vectorScale, so the scale shown and the scale stored convert
  // back and forth without a division by 0.
  float factor() const { return p_.displayFactor != 0 ? std::fabs(p_.displayFactor) : 1.0f; }

  int x(int dx) const { return x0_ + dx; }
  int y(int dy) const { return y0_ + dy; }
  void text(int left, int base, const char* caption) const { Draw_Funny_Text_to_PS(x(left), y(base), caption, 0, 1); }
  int field(int left, int top, int id, int width, const char* format, double* value) const {
    return Add_Float_to_PS(x(left), y(top), 1, id, width, format, value);
  }

  void takeState() {
    // The list has no entry for placement 4, nor for 2 and 3 on a vector object. Clamping affects
    // the selection shown; the object's placement changes when the user picks an entry.
    placement_ = std::clamp(p_.placement, 0, numbersObject() ? 3 : 1);
    autoRaster_ = !(p_.flags & VGRID_FIXED_RASTER);
    // Follows the order in which build fills the list: 0 is "Zahlenwerte", 1 is "Vektoren".
    shown_ = vectorsShown() ? 1 : 0;
    autoScale_ = !(p_.flags & VGRID_NUMERIC_SCALE);
    percent_ = p_.percentLimit;
    absolute_ = p_.absoluteLimit;
    textSize_ = 100.0 * p_.textFactor;
    digits_ = p_.digits;
    showComputed();
  }

  // The values the program computes: raster and scale.
  void showComputed() {
    spacing_[0] = p_.rasterSpacing[0];
    spacing_[1] = p_.rasterSpacing[1];
    origin_[0] = p_.rasterOrigin[0];
    origin_[1] = p_.rasterOrigin[1];
    scale_ = p_.vectorScale();
  }

  void build() {
    // The members are filled before the controls are created on them, so the sheet opens with the
    // object's values.
    takeState();
    const SheetRect r = placeSheet(vertexGridSheetCentre(), halfLeft, halfTop, halfRight, halfBottom);
    x0_ = r.x0;
    y0_ = r.y0;
    Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, numbersObject() ? "Zahleneigenschaften" : "Vektoreigenschaften",
                      32, 1);

    const int left = kindBits() ? -1 : 1;
    Draw_Funny_Area_to_PS(1, x(6), y(26), x(214), y(296), 0);
    text(12, 42, "Ergebnisse");
    placementList_ = Add_Stringlist_to_PS(x(12), y(50), left, idPlacement, 20, numbersObject() ? 4 : 2, 4, &placement_);
    for (int i = 0; i < (numbersObject() ? 4 : 2); ++i) Fill_Stringlist_of_PS(placementList_, 0, placementNames[i]);
    autoRasterBox_ = Add_Logical_Button_to_PS(x(10), y(134), left, idAutoRaster, &autoRaster_, 0, 0, nullptr, nullptr);
    Add_Aligned_Connected_Text_to_Button_of_PS(autoRasterBox_, "Gitterabstand automatisch", 0, 2);
    text(12, 172, "Gitterabstand");
    text(20, 194, "x-Richtung");
    spacingField_[0] = field(104, 180, idSpacingX, 9, "%9.2f", &spacing_[0]);
    text(20, 216, "y-Richtung");
    spacingField_[1] = field(104, 202, idSpacingY, 9, "%9.2f", &spacing_[1]);
    text(12, 240, "Gitterursprung");
    text(20, 262, "x-Richtung");
    originField_[0] = field(104, 248, idOriginX, 9, "%9.2f", &origin_[0]);
    text(20, 284, "y-Richtung");
    originField_[1] = field(104, 270, idOriginY, 9, "%9.2f", &origin_[1]);
    for (int base : {194, 216, 262, 284}) text(192, base, "m");

    Draw_Funny_Area_to_PS(1, x(220), y(26), x(402), y(296), 0);
    text(226, 42, "Darstellung");
    shownList_ = Add_Stringlist_to_PS(x(226), y(50), 1, idShown, 15, numbersObject() ? 1 : 2, 2, &shown_);
    Fill_Stringlist_of_PS(shownList_, 0, "Zahlenwerte");
    if (!numbersObject()) Fill_Stringlist_of_PS(shownList_, 0, "Vektoren");
    text(226, 112, "Grenzwert");
    text(234, 134, "prozentual");
    field(308, 120, idPercent, 9, "%9.2f", &percent_);
    text(234, 156, "absolut");
    field(308, 142, idAbsolute, 9, "%9.2f", &absolute_);
    text(226, 182, "Skalierungsfaktor");
    autoScaleBox_ = Add_Logical_Button_to_PS(x(234), y(190), 1, idAutoScale, &autoScale_, 0, 0, nullptr, nullptr);
    Add_Aligned_Connected_Text_to_Button_of_PS(autoScaleBox_, "autom.", 0, 2);
    scaleField_ = field(308, 188, idScale, 9, "%9.2g", &scale_);
    text(226, 230, "Schriftgröße");
    text(226, 246, "in Prozent des");
    text(226, 262, "Rasterabstandes");
    textSizeField_ = field(344, 234, idTextSize, 5, "%5.1f", &textSize_);
    text(226, 288, "Anzahl Stellen");
    digitsField_ = field(344, 272, idDigits, 1, "%1.0f", &digits_);
    Add_SingleStep_to_Float(digitsField_, 0, 1, 9);
    // One character wide: more digits are refused rather than shown as "#".
    Bound_Float_of_PS(digitsField_, "Die Anzahl der Stellen");

    const int cancel = Add_Single_Button_to_PS(x(8), r.y1 - 28, 1, idCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x(110), r.y1 - 28, 1, idCopy, nullptr, SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(x(230), r.y1 - 28, 1, 0, 0, numbersObject() ? "QTV:VertexGridSheet" : "QTV:VectorGridSheet");
    Add_Single_Button_to_PS(r.x1 - 64, r.y1 - 28, 1, idOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    // Needs the handles of the controls added above, so it comes after them and before the sheet
    // is activated.
    showActivities();
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx_, &dy_);
  }

  // 1 makes a control usable, -1 blocks it. Spacing and origin can be edited when the values do
  // not stand at the nodes, no kind bit is set and the automatic raster is off. The scale belongs
  // to arrows, text size and digits to numbers.
  void showActivities() const {
    Change_Activity_PS(autoRasterBox_, rasterToggleActive() ? 1 : -1);
    const int raster = rasterToggleActive() && !autoRaster_ ? 1 : -1;
    for (int f : {spacingField_[0], spacingField_[1], originField_[0], originField_[1]}) Change_Activity_PS(f, raster);
    const bool vectors = vectorsShown();
    Change_Activity_PS(autoScaleBox_, vectors ? 1 : -1);
    Change_Activity_PS(scaleField_, vectors && !autoScale_ ? 1 : -1);
    Change_Activity_PS(textSizeField_, vectors ? -1 : 1);
    Change_Activity_PS(digitsField_, vectors ? -1 : 1);
  }

  void setFlag(int32_t bit, bool on) { p_.flags = on ? p_.flags | bit : p_.flags & ~bit; }

  // Follows a change of a choice. The value ranges do not depend on the sheet's settings, so
  // computeScale is enough; its results must be in the members and flags before the controls are
  // updated.
  void recompute() {
    p_.computeScale();
    showComputed();
    showActivities();
  }

  // A number was edited: the values are taken as they stand, a spacing not
  // above 0 is refused (once) and the field shows the object's again.
  void numberEdited() {
    // The field shows the scale divided by the factor, so the input is multiplied back: with a
    // displayFactor of 4, an entry of 0.75 stores 3. While the automatic scale is on, scale_ holds
    // the computed value and numericScale takes that.
    if (std::isfinite(scale_) && scale_ > 0) p_.numericScale = float(factor() * scale_);
    if (std::isfinite(absolute_)) p_.absoluteLimit = float(absolute_);
    if (std::isfinite(percent_)) p_.percentLimit = float(percent_);
    // Fractions are cut off and the result is held within what loadSettings accepts: 2.7 becomes
    // 2, -1 becomes 0.
    p_.digits = int32_t(std::clamp(std::trunc(digits_), 0.0, 9.0));
    if (std::isfinite(textSize_) && textSize_ > 0) p_.textFactor = float(textSize_ * 0.01);
    for (int k = 0; k < 2; ++k)
      if (std::isfinite(origin_[k])) p_.rasterOrigin[k] = float(origin_[k]);
    bool refused = false;
    for (int k = 0; k < 2; ++k) {
      if (std::isfinite(spacing_[k]) && spacing_[k] > 0) {
        p_.rasterSpacing[k] = float(spacing_[k]);
      } else {
        refused = true;
        // The field is tied to spacing_, so the last valid value has to be put back there. The
        // other direction is still taken if it is valid.
        spacing_[k] = p_.rasterSpacing[k];
        Change_Activity_PS(spacingField_[k], 1);
      }
    }
    if (refused) showSheetMessage("Der Differenzwert muß", "größer als 0 sein.");
  }

  // Sets of different kinds are kept under different key types. The first matching bit decides,
  // 0x1000 before 0x4000 before 0x0800: a numbers object with 0x4000 gets 1025, a vector object
  // with 0x0800 gets 1013.
  int32_t keyType() const {
    const int32_t base = numbersObject() ? 1022 : 1012;
    if (p_.flags & 0x1000) return base + 2;
    if (p_.flags & 0x4000) return base + 3;
    if (p_.flags & 0x0800) return base + 1;
    return base;
  }

  // A plain function for the dialog's callback; owner is the this pointer that namedSet passes
  // along, and the record is filled from the object as it stands at the call.
  static void fillRecord(void* owner, uint8_t* record) { static_cast<VertexGridSheet*>(owner)->p_.storeSettings(record); }

  Outcome namedSet() {
    uint8_t record[VertexGridProps::recordSize] = {};
    switch (runNamedSetDialog(keyType(), setName_, "Zahleneigenschaften", record, sizeof record, fillRecord, this)) {
      case NamedSetResult::saved:
        p_.setName(setName_);
        return Outcome::open;
      case NamedSetResult::loaded:
        // A refused record leaves the object unchanged, so the sheet can stay open with its
        // present values.
        if (!p_.loadSettings(record)) {
          PrintMessage("Fehler\nbeim Lesen\nder Zahleneigenschaften\n");
          return Outcome::open;
        }
        p_.setName(setName_);
        // The members still hold the values from before the load; a new sheet reads them afresh in
        // takeState.
        return Outcome::rebuild;
      default:
        return Outcome::open;
    }
  }

  Outcome react(int code) {
    switch (code) {
      case idScale:
      case idAbsolute:
      case idPercent:
      case idDigits:
      case idTextSize:
      case idSpacingY:
      case idSpacingX:
      case idOriginY:
      case idOriginX:
        numberEdited();
        break;
      case idAutoScale:
        // The button means the opposite of the bit: "autom." switched on clears
        // VGRID_NUMERIC_SCALE, and the raster button below works the same way with
        // VGRID_FIXED_RASTER.
        setFlag(VGRID_NUMERIC_SCALE, !autoScale_);
        recompute();
        break;
      case idShown:
        // A numbers object has a single entry in this list, so its flag is left alone.
        if (!numbersObject()) setFlag(VGRID_SHOW_NUMBERS, shown_ == 0);
        recompute();
        break;
      case idPlacement:
        p_.placement = placement_;
        recompute();
        break;
      case idAutoRaster:
        setFlag(VGRID_FIXED_RASTER, !autoRaster_);
        recompute();
        break;
      case idOk:
        // The edits went straight into the object; the stamp marks it as changed, and the raster
        // is rebuilt at the next request.
        p_.stamp();
        p_.markRasterStale();
        return Outcome::ok;
      case idCancel:
        return Outcome::cancel;
      case idCopy:
        return namedSet();
      default:
        break;
    }
    return Outcome::open;
  }

  VertexGridProps& p_;
  int x0_ = 0, y0_ = 0, dx_ = 0, dy_ = 0;
  int placement_ = 0, autoRaster_ = 1, shown_ = 0, autoScale_ = 1;
  double spacing_[2] = {1, 1}, origin_[2] = {0, 0};
  double percent_ = 0, absolute_ = 0, scale_ = 1, textSize_ = 15, digits_ = 1;
  int placementList_ = 0, shownList_ = 0, autoRasterBox_ = 0, autoScaleBox_ = 0;
  int spacingField_[2] = {0, 0}, originField_[2] = {0, 0};
  int scaleField_ = 0, textSizeField_ = 0, digitsField_ = 0;
  char setName_[COPY_ACTION_NAME_SIZE] = {};
};

}  // namespace

bool VertexGridProps::editSheet() {
  // Brings scale and raster up to date before the record and the stamp are taken, since this call
  // can itself alter both.
  computeScale();
  uint8_t kept[recordSize];
  // Taken once, outside the loop, so cancel also undoes the settings of a named set loaded in
  // between.
  storeSettings(kept);
  const int32_t stampBefore = changeCount;
  for (;;) {
    VertexGridSheet sheet(*this);
    switch (sheet.run()) {
      case Outcome::ok:
        return true;
      case Outcome::cancel:
        (void)loadSettings(kept);  // the record stored on opening
        // Comes after loadSettings, which stamps a bound object; in the other order a cancelled
        // sheet would look like a change.
        changeCount = stampBefore;
        return false;
      default:
        break;  // a named set was loaded: the sheet is built again
    }
  }
}

}  // namespace ui
