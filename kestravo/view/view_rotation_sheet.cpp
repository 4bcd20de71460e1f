/*
 * Runs the modal sheet in which the user picks projection mode, tilt, rotation and pivot while a
 * small box with an axis cross shows the resulting orientation. The sheet edits working copies
 * held in a RotationSheet: begin loads them from the system display properties, react adjusts them
 * after each sheet event, and accept alone writes them back, so cancelling drops the edits. The
 * pad's fire functions carry no context and find the open sheet through a pointer in the run part.
 * The preview and the axis cross can also be drawn without the sheet, and a helper derives a grid
 * spacing from the scene's extents.
 */
#include "kestravo/view/view_rotation_sheet.h"

#include <algorithm>
#include <cmath>

#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/viewport_map.h"
#include "kestravo/core/button_repeat.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/picture_refresh.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/fonts/font.h"
#include "platform/window/headless.h"
#include "platform/numfmt/numfmt.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace view {

namespace {

using geometry::Quaternion;
using geometry::Transform3D;
using geometry::Vector3D;

// A plane system: the preview's box is flat and the axis letters are lower
// case.
constexpr uint32_t viewPlanar = 0x100;

// ---- preview ----------------------------------------------------------------

struct ScreenPoint {
  int x, y;
  // The transformed z. Smaller means farther back: axisOrder draws small depths first, and the box
  // hides its corner of smallest depth.
  float depth;
};

// The preview stands as the main picture and the view panel's axis cross
// do: a scene whose viewport mirrors y (view y upwards on the screen, as
// every scene starts) and a view without scene keep the signs of the y and z
// rows; only a scene that keeps view y downwards swaps them.
bool sceneTurned(const ViewProps* view) {
  return view && view->scene && !(view->scene->viewport.flags & geometry::ViewportMap::mirrorY);
}

// Half sides of the preview's box: the scene's extents over the largest,
// at least 0.15 each.
Vector3D boxHalfSides(const ViewProps* view) {
  if (!view || !view->scene) return {1, 1, 1};
  const Vector3D& lo = view->scene->minBounds.model;
  const Vector3D& hi = view->scene->maxBounds.model;
  // A planar system gets a z extent of 0, which the lower limit below turns into a thin slab.
  // Extents of 10, 4 and 1 give half sides 1, 0.4 and 0.15.
  float e[3] = {hi.x - lo.x, hi.y - lo.y, (view->flags & viewPlanar) ? 0.0f : hi.z - lo.z};
  const float largest = std::max({e[0], e[1], e[2]});
  // Guards the division. The negated comparison also catches a largest extent that is not a
  // number, and inverted bounds whose extents are all negative; these show as a cube.
  if (!(largest > 0)) return {1, 1, 1};
  for (float& v : e) v = std::max(v / largest, 0.15f);
  return {e[0], e[1], e[2]};
}

// The three axes, drawn back to front: by default x, y, z; z goes between
// the others or first when its end lies behind y's (and behind x's).
void axisOrder(const ScreenPoint ends[3], int order[3]) {
  // Depths x 1, y 3, z 2 fail this test and pass the next, giving the order x, z, y; with x 2.5
  // instead, z comes first. On equal depths of y and z the default order stays.
  if (!(ends[2].depth < ends[1].depth)) {
    order[0] = 0, order[1] = 1, order[2] = 2;
  } else if (ends[0].depth < ends[2].depth) {
    order[0] = 0, order[1] = 2, order[2] = 1;
  } else {
    order[0] = 2, order[1] = 0, order[2] = 1;
  }
}

// The top and left edges share one colour, the right and bottom edges the other; exchanging the
// two makes the frame look sunken instead of raised.
void drawFrame(int x1, int y1, int x2, int y2, bool sunken) {
  const int dark = GetQMUColor(-3), light = GetQMUColor(-2);
  pxFgc(sunken ? dark : light);
  pxLine(x1, y1, x2, y1);
  pxLine(x1, y1, x1, y2);
  pxFgc(sunken ? light : dark);
  pxLine(x2, y1, x2, y2);
  pxLine(x1, y2, x2, y2);
}

// ---- the sheet ----------------------------------------------------------------

enum : int {
  // The ids given to the controls in build, which react compares with the code from
  // Edit_Prop_Sheet. The pivot and distance fields use 0, which has no case of its own there.
  idOk = 2,
  idCancel = 3,
  idRight = 4,
  idLeft = 5,
  idDown = 6,
  idUp = 7,
  idReset = 8,
  idAutomatic = 11,
  idMode = 14,
  idRotation = 15,
  idTilt = 16,
};

constexpr int halfLeft = 129, halfTop = 170, halfRight = 128, halfBottom = 170;
// Relative to the sheet's upper left corner, so the sheet's displacement must be added before
// drawing; drawPreview does that.
constexpr int previewLeft = 14, previewTop = 83, previewRight = 119, previewBottom = 187;
constexpr double tiltStep = 5;

// An unknown mode still gets a text, so that the list has one row per entry of the mode array and
// the row index can be used as index into it.
const char* modeName(int32_t mode) {
  switch (mode) {
    case 0: return "XY-Projektion";
    case 1: return "Isometrie";
    case 2: return "XY-Projektion";
    case 3: return "XZ-Projektion";
    case 4: return "YZ-Projektion";
    default: return "?????";
  }
}

// Arrow and reset pictures of the pad, 16 x 16 one-bit, 2 bytes a row.
#define ROW(a, b) 0x##a, 0x##b
const unsigned char upBits[] = {ROW(00, 00), ROW(00, 00), ROW(01, 80), ROW(03, C0), ROW(07, E0), ROW(0F, F0),
                                ROW(1F, F8), ROW(03, C0), ROW(03, C0), ROW(03, C0), ROW(03, C0), ROW(03, C0),
                                ROW(03, C0), ROW(00, 00), ROW(00, 00), ROW(00, 00)};
const unsigned char downBits[] = {ROW(00, 00), ROW(00, 00), ROW(00, 00), ROW(03, C0), ROW(03, C0), ROW(03, C0),
                                  ROW(03, C0), ROW(03, C0), ROW(03, C0), ROW(1F, F8), ROW(0F, F0), ROW(07, E0),
                                  ROW(03, C0), ROW(01, 80), ROW(00, 00), ROW(00, 00)};
const unsigned char leftBits[] = {ROW(00, 00), ROW(00, 00), ROW(00, 00), ROW(00, 00), ROW(02, 00), ROW(06, 00),
                                  ROW(0E, 00), ROW(1F, FC), ROW(3F, FC), ROW(1F, FC), ROW(0E, 00), ROW(06, 00),
                                  ROW(02, 00), ROW(00, 00), ROW(00, 00), ROW(00, 00)};
const unsigned char rightBits[] = {ROW(00, 00), ROW(00, 00), ROW(00, 00), ROW(00, 00), ROW(00, 40), ROW(00, 60),
                                   ROW(00, 70), ROW(3F, F8), ROW(3F, FC), ROW(3F, F8), ROW(00, 70), ROW(00, 60),
                                   ROW(00, 40), ROW(00, 00), ROW(00, 00), ROW(00, 00)};
// A ring with its arrow head turning the way a positive rotation step turns.
const unsigned char resetPlusBits[] = {ROW(00, 00), ROW(00, 00), ROW(03, C8), ROW(0C, 38), ROW(10, 18), ROW(10, 38),
                                       ROW(20, 00), ROW(20, 04), ROW(20, 04), ROW(20, 04), ROW(10, 08), ROW(10, 08),
                                       ROW(0C, 30), ROW(03, C0), ROW(00, 00), ROW(00, 00)};
const unsigned char resetMinusBits[] = {ROW(00, 00), ROW(00, 00), ROW(13, C0), ROW(1C, 30), ROW(18, 08), ROW(1C, 08),
                                        ROW(00, 04), ROW(20, 04), ROW(20, 04), ROW(20, 04), ROW(10, 08), ROW(10, 08),
                                        ROW(0C, 30), ROW(03, C0), ROW(00, 00), ROW(00, 00)};
#undef ROW
const PS_RASTER upPicture = {16, 16, 2, upBits, -1};
const PS_RASTER downPicture = {16, 16, 2, downBits, -1};
const PS_RASTER leftPicture = {16, 16, 2, leftBits, -1};
const PS_RASTER rightPicture = {16, 16, 2, rightBits, -1};
const PS_RASTER resetPlusPicture = {16, 16, 2, resetPlusBits, -1};
const PS_RASTER resetMinusPicture = {16, 16, 2, resetMinusBits, -1};

class RotationSheet;

// The sheet's place, kept from one opening to the next in a run, and the
// sheet the fire functions turn (one at a time).
struct RotationSheetPart : kestravo::RunPart {
  ui::SheetCentre centre;
  // Set only while run is inside its event loop, null otherwise.
  RotationSheet* running = nullptr;
};

RotationSheetPart& rotationPart() { return kestravo::runPart<RotationSheetPart>(); }
// Dereferences without a check, so it may be called only from fire functions, which run during the
// event loop.
RotationSheet& runningSheet() { return *rotationPart().running; }

// One opening of the sheet. The controls are bound to the addresses of its members, so the object
// must stay in place from build until Undefine_Prop_Sheet.
class RotationSheet {
 public:
  // Dereferences the view's system properties at once; showViewRotationSheet checks them for null
  // beforehand.
  explicit RotationSheet(ViewProps& view) : view_(view), s_(*view.systemProps) {}

  bool run() {
    // Brings the rotation centre up to date first, because begin shows it in the pivot fields when
    // the pivot is automatic.
    view_.applyProjectionMode();
    begin();
    build();
    rotationPart().running = this;
    int outcome = 0;
    while (outcome == 0) outcome = react(Edit_Prop_Sheet());
    rotationPart().running = nullptr;
    Undefine_Prop_Sheet();
    // Done before the outcome is examined, so a sheet the user moved reopens at its new place
    // after a cancel too.
    rotationPart().centre.x += dx_;
    rotationPart().centre.y += dy_;
    if (outcome != idOk) return false;
    accept();
    return true;
  }

  // The fire functions: one step now, then one each time the repeat time
  // has passed, until the left button is let go.
  void hold(double* angle, double step) {
    // The angle must point to a member of this sheet: turn changes it in place, and drawPreview
    // then limits tilt_ and rotation_ and shows them.
    kestravo::repeatWhileLeftHeld(rotationRepeatMs, [&] { turn(angle, step); });
  }
  double tilt_ = 0, rotation_ = 0;
  double rotationStep_ = -10;

 private:
  void begin() {
    // Keeps the loops over the modes inside the fixed array, whatever count the properties carry.
    const int count = std::clamp(s_.modeCount, 0, ui::SystemProps::maxModes);
    modeCount_ = count;
    // A mode that the list does not offer opens as the first offered one.
    modeIndex_ = 0;
    for (int i = 0; i < count; ++i)
      if (s_.modes[i] == s_.projectionMode) {
        modeIndex_ = i;
        break;
      }
    // The free projection's angles are remembered even if the sheet opens in a fixed mode, whose
    // fields show 0. Switching to free brings them back, and accept stores them if the mode stays
    // fixed.
    savedTilt_ = s_.elevation;
    savedRotation_ = s_.azimuth;
    if (chosenMode() == projectionFree) {
      tilt_ = savedTilt_;
      rotation_ = savedRotation_;
    }
    automatic_ = (view_.flags & viewCentreOnBox) ? 1 : 0;
    typedPivot_[0] = s_.pivot.x, typedPivot_[1] = s_.pivot.y, typedPivot_[2] = s_.pivot.z;
    // Needs automatic_ and typedPivot_, so it must follow the two lines above.
    showPivot();
    distance_ = s_.distance;
    // Keeps the flag bit itself rather than 0 or 1, since it is passed on as the projection flags
    // of projectionRotation.
    halfTurn_ = s_.projectionFlags & projectionHalfTurn;
    previousMode_ = chosenMode();
    // The right arrow adds this step and the left one subtracts it. It is +10 only for a scene
    // that keeps view y downwards and has no half turn; either condition failing gives -10, so
    // that the arrows follow the picture.
    rotationStep_ = sceneTurned(&view_) && !halfTurn_ ? 10 : -10;
  }

  // Reads the index the list control writes, so after a mode event it already gives the new
  // choice. With an empty list the stored mode stays in force.
  int32_t chosenMode() const { return modeCount_ > 0 ? s_.modes[modeIndex_] : s_.projectionMode; }
  bool isFree() const { return chosenMode() == projectionFree; }

  // Fills only the values behind the pivot fields; the caller has to refresh the fields
  // themselves. typedPivot_ is left alone, so the user's numbers survive while the centre is
  // shown.
  void showPivot() {
    const Vector3D& p = automatic_ ? s_.centre : Vector3D{float(typedPivot_[0]), float(typedPivot_[1]),
                                                            float(typedPivot_[2])};
    pivot_[0] = p.x, pivot_[1] = p.y, pivot_[2] = p.z;
  }

  void build() {
    const ui::SheetRect r = ui::placeSheet(rotationPart().centre, halfLeft, halfTop, halfRight, halfBottom);
    x0_ = r.x0, y0_ = r.y0;
    const int x0 = r.x0, y0 = r.y0;
    Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, "Ansicht", 30, 1);
    Draw_Funny_Text_to_PS(x0 + 12, y0 + 44, "Projektion", 0, 1);
    // With no modes to offer, the list is created with the activity -1, the value also used for
    // inactive controls in showFreeActivity.
    modeList_ = Add_Stringlist_to_PS(x0 + 104, y0 + 30, modeCount_ >= 1 ? 1 : -1, idMode, 14, 1, 5, &modeIndex_);
    for (int i = 0; i < modeCount_; ++i) Fill_Stringlist_of_PS(modeList_, BLACK_CI, modeName(s_.modes[i]));
    Add_SingleStep_to_Stringlist(modeList_);
    Show_Chosen_Entry_of_Stringlist_PS(modeList_);

    Draw_Funny_Text_to_PS(x0 + 132, y0 + 74, "Orientierung", 0, 1);
    Draw_Funny_Text_to_PS(x0 + 140, y0 + 90, "Neigung", 0, 1);
    tiltField_ = Add_Float_to_PS(x0 + 140, y0 + 97, 1, idTilt, 3, "%3.0f", &tilt_);
    Add_SingleStep_to_Float(tiltField_, -90, 10, 90);
    Draw_Funny_Text_to_PS(x0 + 210, y0 + 111, "in °", 0, 1);
    Draw_Funny_Text_to_PS(x0 + 140, y0 + 144, "Drehung", 0, 1);
    rotationField_ = Add_Float_to_PS(x0 + 140, y0 + 150, 1, idRotation, 3, "%3.0f", &rotation_);
    Add_SingleStep_to_Float(rotationField_, 0, 10, 360);
    Draw_Funny_Text_to_PS(x0 + 210, y0 + 164, "in °", 0, 1);

    Draw_Funny_Area_to_PS(1, x0 + 160, y0 + 176, x0 + 226, y0 + 242, 0);
    pad_[0] = padButton(x0 + 185, y0 + 180, idUp, &upPicture);
    pad_[1] = padButton(x0 + 208, y0 + 201, idRight, &rightPicture);
    pad_[2] = padButton(x0 + 185, y0 + 222, idDown, &downPicture);
    pad_[3] = padButton(x0 + 162, y0 + 201, idLeft, &leftPicture);
    // The picture is chosen by the sign of the step, so its arrow head matches the sense in which
    // the right arrow turns.
    pad_[4] = padButton(x0 + 185, y0 + 201, idReset, rotationStep_ > 0 ? &resetPlusPicture : &resetMinusPicture);
    // These lambdas capture nothing, as plain functions are expected here; that is why they fetch
    // the sheet through runningSheet. Up lowers the tilt by 5 degrees, down raises it.
    Add_FireFunction_to_Single_Button_PS(pad_[0], [] { runningSheet().hold(&runningSheet().tilt_, -tiltStep); });
    Add_FireFunction_to_Single_Button_PS(pad_[2], [] { runningSheet().hold(&runningSheet().tilt_, tiltStep); });
    Add_FireFunction_to_Single_Button_PS(pad_[3], [] {
      runningSheet().hold(&runningSheet().rotation_, -runningSheet().rotationStep_);
    });
    Add_FireFunction_to_Single_Button_PS(pad_[1], [] {
      runningSheet().hold(&runningSheet().rotation_, runningSheet().rotationStep_);
    });

    Draw_Funny_Text_to_PS(x0 + 12, y0 + 206, "Drehpunkt", 0, 1);
    static const char* const axes[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
      const int y = y0 + 212 + 22 * k;
      Draw_Funny_Text_to_PS(x0 + 14, y + 14, axes[k], 0, 1);
      pivotFields_[k] = Add_Float_to_PS(x0 + 30, y, 1, 0, 7, "%7.2f", &pivot_[k]);
      Draw_Funny_Text_to_PS(x0 + 112, y + 14, "m", 0, 1);
    }
    automaticBox_ = Add_Logical_Button_to_PS(x0 + 140, y0 + 254, 1, idAutomatic, &automatic_, 0, 0, nullptr, nullptr);
    Add_Aligned_Connected_Text_to_Button_of_PS(automaticBox_, "automatisch", 0, 2);

    Draw_Funny_Line_to_PS(1, x0 + 4, y0 + 282, r.x1 - 4, y0 + 282);
    Draw_Funny_Text_to_PS(x0 + 12, y0 + 297, "Abstand des", 0, 1);
    Draw_Funny_Text_to_PS(x0 + 12, y0 + 309, "Betrachters", 0, 1);
    // Created inactive in every mode, yet bound to distance_, which accept writes back.
    Add_Float_to_PS(x0 + 110, y0 + 288, -1, 0, 12, "%12.2f", &distance_);
    Draw_Funny_Text_to_PS(x0 + 222, y0 + 302, "m", 0, 1);

    Add_Single_Button_to_PS(x0 + 8, r.y1 - 26, 1, idCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 110, r.y1 - 26, 1, 0, 0, "QTV:ROT_PROPS");
    Add_Single_Button_to_PS(r.x1 - 64, r.y1 - 26, 1, idOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    showFreeActivity();
    Activate_Prop_Sheet();
    // The displacement must be known before the first preview, which is drawn at screen positions
    // and not by the sheet.
    Prop_Sheet_Displacement(&dx_, &dy_);
    drawPreview();
  }

  int padButton(int x, int y, int id, const PS_RASTER* picture) {
    const int b = Add_Single_Button_to_PS(x, y, 1, id, nullptr, picture, 0);
    Change_Action_State_PS(b, 0);
    Reset_Button_Frame(b);
    return b;
  }

  // Pivot fields, arrow pad and toggle belong to the free projection.
  void showFreeActivity() {
    const int activity = isFree() ? 1 : -1;
    for (int b : pad_) Change_Activity_PS(b, activity);
    Change_Activity_PS(automaticBox_, activity);
    for (int f : pivotFields_) Change_Activity_PS(f, activity);
  }

  // The sum may leave its range for a moment; drawPreview corrects it before anything is shown.
  void turn(double* angle, double step) {
    *angle += step;
    drawPreview();
  }

  // Brings the angles into their ranges, draws the preview and shows the
  // angle fields with their values.
  void drawPreview() {
    // Written back to the members, so the fields and later steps start from the corrected values:
    // 88 + 5 becomes 90, and 350 + 10 becomes 0.
    tilt_ = limitTilt(tilt_);
    rotation_ = wrapRotation(rotation_);
    msHdCu();
    const Quaternion q = projectionRotation(chosenMode(), float(tilt_), float(rotation_), halfTurn_);
    const int x = x0_ + dx_, y = y0_ + dy_;
    drawOrientationPreview(&view_, x + previewLeft, y + previewTop, x + previewRight, y + previewBottom, q, true);
    msShCu();
    const int activity = isFree() ? 1 : -1;
    Change_Activity_PS(tiltField_, activity);
    Change_Activity_PS(rotationField_, activity);
  }

  int react(int code) {
    // The pivot fields show typed values unless "automatisch" shows the
    // centre; the typed ones come back when it is switched off.
    const bool fieldsTyped = code == idAutomatic ? automatic_ != 0 : !automatic_;
    // On a toggle event automatic_ already holds the new state. Switching on with 1, 2, 3 typed
    // saves these before showPivot overwrites them with the centre; switching off saves nothing,
    // and showPivot brings 1, 2, 3 back.
    if (fieldsTyped)
      for (int k = 0; k < 3; ++k) typedPivot_[k] = pivot_[k];
    switch (code) {
      case idReset:
        tilt_ = rotation_ = 0;
        break;
      case idAutomatic:
        showPivot();
        // Makes the fields show the values that showPivot has just exchanged.
        for (int f : pivotFields_) Change_Activity_PS(f, 1);
        break;
      case idMode:
        // The list has already changed modeIndex_, so only previousMode_ tells whether the angles
        // belong to the free projection. Leaving free at 30 and 40 shows 0 and 0, and returning
        // restores 30 and 40.
        if (previousMode_ == projectionFree) {
          savedTilt_ = tilt_;
          savedRotation_ = rotation_;
        }
        if (isFree()) {
          tilt_ = savedTilt_;
          rotation_ = savedRotation_;
        } else {
          tilt_ = rotation_ = 0;
        }
        showFreeActivity();
        break;
      case idOk:
      case idCancel:
        return code;
      default:
        break;
    }
    // Must come after the switch, whose mode case still needs the old value.
    previousMode_ = chosenMode();
    drawPreview();
    return 0;
  }

  // Writes the working copies into the system properties and the view, then has the transformation
  // and the picture renewed. It is the one place where edits leave the sheet.
  void accept() {
    if (isFree()) {
      s_.elevation = float(tilt_);
      s_.azimuth = float(rotation_);
    } else {
      // In a fixed mode tilt_ and rotation_ are not the free angles, so the remembered ones are
      // stored and the next free projection finds them.
      s_.elevation = float(savedTilt_);
      s_.azimuth = float(savedRotation_);
    }
    s_.projectionMode = chosenMode();
    if (automatic_) {
      view_.flags |= viewCentreOnBox;
    } else {
      view_.flags &= ~uint32_t(viewCentreOnBox);
      // Takes the fields as they stand. In the automatic case they hold the centre, so the last
      // typed pivot is stored instead.
      for (int k = 0; k < 3; ++k) typedPivot_[k] = pivot_[k];
    }
    s_.pivot = {float(typedPivot_[0]), float(typedPivot_[1]), float(typedPivot_[2])};
    // A negative distance is stored as 0.
    s_.distance = std::max(0.0f, float(distance_));
    if (view_.scene) view_.scene->invalidate(sceneGeometryChanged);
    // Follows the writes above, so that the transformations are made from the new settings.
    view_.updateTransform();
    // Only marks the picture stale; the drawing itself is left to the view.
    view_.redraw = 1;
    if (kestravo::viewerState().planeProps && pictureHooks.refreshViewPanel)
      pictureHooks.refreshViewPanel(kestravo::viewerState().planeProps);
  }

  ViewProps& view_;
  ui::SystemProps& s_;
  int modeCount_ = 0, modeIndex_ = 0;
  // The mode as of the last handled event, compared in react when the list changes.
  int32_t previousMode_ = -1;
  double savedTilt_ = 0, savedRotation_ = 0;
  int automatic_ = 0;
  // typedPivot_ holds the user's own pivot, pivot_ what the fields show: either that or the
  // automatic centre.
  double typedPivot_[3] = {}, pivot_[3] = {};
  double distance_ = 0;
  int32_t halfTurn_ = 0;
  // The corner at which the sheet was defined, and how far it has been moved from there.
  int x0_ = 0, y0_ = 0, dx_ = 0, dy_ = 0;
  int modeList_ = 0, tiltField_ = 0, rotationField_ = 0, automaticBox_ = 0;
  // In the order up, right, down, left, reset.
  int pad_[5] = {};
  int pivotFields_[3] = {};
};

}  // namespace

double limitTilt(double tilt) { return std::clamp(tilt, -90.0, 90.0); }

// fmod keeps the sign of its argument, hence the correction: -370 gives -10 and then 350, while
// 360 gives 0.
double wrapRotation(double rotation) {
  double r = std::fmod(rotation, 360.0);
  if (r < 0) r += 360;
  return r;
}

// True only if the user confirmed with OK; false after a cancel, and without a view or system
// properties.
bool showViewRotationSheet(ViewProps* view) {
  if (!view || !view->systemProps) return false;
  return RotationSheet(*view).run();
}

// Draws in the current viewport. The transform must yield pixels in x and y and a depth in z,
// which grows towards the viewer; both lengths are in the units before the transform.
void drawAxisCross(const Transform3D& toPixels, float axisLength, float letterDistance, bool lowerCase) {
  // The arrays have no terminating zero, so each letter is passed on with an explicit length of 1.
  static const char upper[3] = {'X', 'Y', 'Z'}, lower[3] = {'x', 'y', 'z'};
  const int axisColours[3] = {RED_CI, GREEN_CI, BLUE_CI};
  auto project = [&](const Vector3D& p) {
    const Vector3D v = toPixels.applyTo(p);
    return ScreenPoint{int(v.x), int(v.y), v.z};
  };
  auto onAxis = [](int k, float d) { return Vector3D{k == 0 ? d : 0, k == 1 ? d : 0, k == 2 ? d : 0}; };
  const ScreenPoint origin = project({0, 0, 0});
  ScreenPoint ends[3], labels[3];
  for (int k = 0; k < 3; ++k) {
    ends[k] = project(onAxis(k, axisLength));
    labels[k] = project(onAxis(k, letterDistance));
  }
  int order[3];
  axisOrder(ends, order);
  for (int k : order) {
    pxFgc(WHITE_CI);
    // A wide white line under the coloured one leaves a light border, so an axis drawn later
    // visibly passes in front of those before it.
    pxTkLn(origin.x, origin.y, ends[k].x, ends[k].y, 3);
    pxFgc(axisColours[k]);
    pxLine(origin.x, origin.y, ends[k].x, ends[k].y);
  }
  pxFgc(WHITE_CI);
  pxRect(origin.x - 1, origin.y - 1, origin.x + 1, origin.y + 1);
  pxFgc(BLACK_CI);
  pxDot(origin.x, origin.y);

  Pop_RFont(2);
  const char* letters = lowerCase ? lower : upper;
  for (int k : order) {
    const ScreenPoint& p = labels[k];
    pxFgc(WHITE_CI);
    // Eight white copies around the letter's place form an outline that keeps it readable over
    // lines.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx || dy) pxBTxt(p.x + dx, p.y + dy, p.x + dx, p.y + dy, &letters[k], 1, 0xD2);
    pxFgc(axisColours[k]);
    pxBTxt(p.x, p.y, p.x, p.y, &letters[k], 1, 0xD2);
  }
  Push_RFont();
}

// Leaves the caller's foreground colour and viewport as they were; both are read first and
// restored at the end.
void drawOrientationPreview(ViewProps* view, int x1, int y1, int x2, int y2, const Quaternion& rotation,
                            bool sunken) {
  int keepColour = 0, vx0, vy0, vx1, vy1;
  pxQFgc(&keepColour);
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  msHdCu();

  // The rotation scaled to a quarter of the smaller side, y and z rows signed
  // so that the picture stands as in the view, moved to the centre.
  const int s = std::min((x2 - x1) / 2, (y2 - y1) / 2) / 2;
  const bool turned = sceneTurned(view);
  Transform3D m = rotation.toTransform();
  // Exactly one of the y and z rows is negated in either case.
  m.scaleRowX(float(s)).scaleRowY(float(turned ? s : -s)).scaleRowZ(float(turned ? -s : s));
  m = m.plusTranslation({float((x1 + x2) / 2), float((y1 + y2) / 2), 0});
  auto project = [&](const Vector3D& p) {
    const Vector3D v = m.applyTo(p);
    return ScreenPoint{int(v.x), int(v.y), v.z};
  };

  pxView(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  pxFgc(GetQMUColor(-7));
  pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  pxView(x1, y1, x2, y2);
  drawFrame(x1, y1, x2, y2, sunken);
  // Back to the interior, so that box and axes leave the frame intact.
  pxView(x1 + 1, y1 + 1, x2 - 1, y2 - 1);

  // Box: corners by bits (x, y, z), the one nearest the eye's far side hidden.
  const Vector3D h = boxHalfSides(view);
  ScreenPoint corners[8];
  int hidden = 0;
  for (int c = 0; c < 8; ++c) {
    // Bit 1 chooses the sign of x, bit 2 of y, bit 4 of z: corner 5 is +x, -y, +z.
    corners[c] = project({c & 1 ? h.x : -h.x, c & 2 ? h.y : -h.y, c & 4 ? h.z : -h.z});
    if (corners[c].depth < corners[hidden].depth) hidden = c;
  }
  pxFgc(MGREY_CI);
  for (int c = 0; c < 8; ++c)
    for (int bit : {1, 2, 4}) {
      // Setting a bit leads to the neighbour along that axis; if it was already set, the edge has
      // been met from the other end. Of the twelve edges the three at the hidden corner are left
      // out, so nine are drawn.
      const int d = c | bit;
      if (d == c || c == hidden || d == hidden) continue;
      pxLine(corners[c].x, corners[c].y, corners[d].x, corners[d].y);
    }

  // Drawn after the box so that the axes lie over its edges. The letters at 1.15 stand just
  // outside the largest half side of 1 and short of the axis ends at 1.4.
  drawAxisCross(m, 1.4f, 1.15f, view && (view->flags & viewPlanar));

  pxView(vx0, vy0, vx1, vy1);
  pxFgc(keepColour);
  msShCu();
  pxFlsh();
}

void drawOrientationPreviewAt(ViewProps* view, int x1, int y1, int x2, int y2, int32_t flags, float tilt,
                              float rotation, bool sunken) {
  // Without a view or its system properties the free projection is used, the mode in which both
  // angles take effect.
  const int32_t mode = view && view->systemProps ? view->systemProps->projectionMode : int32_t(projectionFree);
  drawOrientationPreview(view, x1, y1, x2, y2, projectionRotation(mode, tilt, rotation, flags), sunken);
}

// Gives both directions the same spacing, based on 3 percent of the scene's x-y diagonal: for 30
// by 40 the diagonal is 50 and calcNumberStep receives 1.5. Without a scene the result is 0;
// either pointer may be null.
void defaultGridSpacing(ViewProps* view, float* x, float* y) {
  float step = 0;
  if (view && view->scene) {
    const Vector3D& lo = view->scene->minBounds.model;
    const Vector3D& hi = view->scene->maxBounds.model;
    const double diagonal = std::hypot(double(hi.x - lo.x), double(hi.y - lo.y));
    step = float(calcNumberStep(0, 0.03 * diagonal, 1));
  }
  if (x) *x = step;
  if (y) *y = step;
}

}  // namespace view
