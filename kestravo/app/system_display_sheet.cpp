#include "kestravo/app/system_display_sheet.h"

#include <cstring>

#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/system_props.h"
#include "platform/window/copy_action.h"
#include "platform/window/sheet.h"

namespace kestravo {

void SystemDisplaySet::store(uint32_t flags, uint32_t options, uint8_t* record) {
  ui::record::putUInt32(record, 0, flags & flagsMask);
  ui::record::putUInt32(record, 4, options & optionsMask);
}

void SystemDisplaySet::load(const uint8_t* record, uint32_t& flags, uint32_t& options) {
  flags = (flags & ~flagsMask) | (ui::record::getUInt32(record, 0) & flagsMask);
  options = (options & ~optionsMask) | (ui::record::getUInt32(record, 4) & optionsMask);
}

namespace {

enum : int {
  idOk = 1,
  idCancel = 3,
  idBeamNumbers = 8,
  idBeamNames = 9,
  idBeamGroups = 11,
  idMaterialType = 14,
  idCopy = 15,
  idBeamStyle = 16,
};

constexpr int sheetWidth = 362, sheetHeight = 290;
constexpr int beamStyleCount = 2;  // the entries of the beam style list
const char* const beamStyles[beamStyleCount] = {"Höhe", "Linie"};

// One check box: its place, caption and the bit of the word it sets. The
// left column's frame reaches to x 189, so that its longest caption
// ("Stabgruppennummern", ending near x 177 with the window library's sheet
// font) keeps clear of the frame between the columns.
struct Box {
  int id;
  int x, y;
  const char* caption;
  bool inOptions;  // the display options word (else the display flags)
  uint32_t bit;
};
constexpr Box boxes[] = {
    {idBeamNumbers, 15, 68, "Nummern", false, SYSTEM_BEAM_NUMBERS},
    {idBeamNames, 15, 88, "Bezeichnungen", false, SYSTEM_BEAM_NAMES},
    {idBeamGroups, 15, 108, "Stabgruppennummern", false, SYSTEM_BEAM_GROUP_NUMBERS},
    {idMaterialType, 15, 128, "Materialtyp", true, SYSTEM_MATERIAL_TYPE},
    {20, 15, 148, "Gelenke", true, SYSTEM_HINGES},
    {21, 15, 168, "Fliessgelenke", true, SYSTEM_PLASTIC_HINGES},
    {22, 15, 188, "Druckstabausfall", true, SYSTEM_FAILED_STRUTS},
    {23, 15, 208, "gestrichelte Zone", true, SYSTEM_DASHED_ZONE},
    {24, 15, 228, "Bettung", false, SYSTEM_BEDDING},
    {25, 198, 140, "Nummern", false, SYSTEM_SUPPORT_NUMBERS},
    {26, 198, 158, "Lagersymbole", false, SYSTEM_SUPPORT_SYMBOLS},
    {27, 198, 210, "Nummern", false, SYSTEM_NODE_NUMBERS},
    {28, 198, 228, "Knotensymbole", false, SYSTEM_NODE_SYMBOLS},
};
constexpr int boxCount = int(sizeof boxes / sizeof boxes[0]);
// The three beam label boxes and "Materialtyp" exclude each other.
constexpr int beamLabelBoxes[] = {0, 1, 2};
constexpr int materialBox = 3;

// Where the sheet was left in this run: it opens there again.
struct SheetPlace : RunPart {
  ui::SheetCentre centre;
};
ui::SheetCentre& systemSheetCentre() { return runPart<SheetPlace>().centre; }

class SystemSheet {
 public:
  explicit SystemSheet(ui::SystemProps& props) : p_(props) {
    takeWords(p_.options, p_.options2);
    firstStyle_ = style_;
  }

  bool run() {
    build();
    for (;;) {
      switch (Edit_Prop_Sheet()) {
        case idBeamNumbers:
        case idBeamNames:
        case idBeamGroups:
          if (state_[0] || state_[1] || state_[2]) state_[materialBox] = 0;
          redrawLabelBoxes();
          break;
        case idMaterialType:
          if (state_[materialBox])
            for (int k : beamLabelBoxes) state_[k] = 0;
          redrawLabelBoxes();
          break;
        case idCopy:
          namedSet();
          break;
        case idOk:
          apply();
          close();
          return true;
        case idCancel:
          close();
          return false;
        default:
          break;
      }
    }
  }

 private:
  void build() {
    const ui::SheetRect r = ui::placeSheet(systemSheetCentre(), sheetWidth / 2, sheetHeight / 2,
                                           sheetWidth - 1 - sheetWidth / 2, sheetHeight - 1 - sheetHeight / 2);
    const int x0 = r.x0, y0 = r.y0;
    Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, "Systemdarstellung", boxCount + 6, 1);
    Draw_Funny_Area_to_PS(1, x0 + 8, y0 + 38, x0 + 189, y0 + 251, 0);
    Draw_Funny_Area_to_PS(1, x0 + 188, y0 + 38, x0 + 353, y0 + 251, 0);
    Draw_Funny_Line_to_PS(1, x0 + 8, y0 + 256, x0 + 353, y0 + 256);
    Draw_Funny_Text_to_PS(x0 + 19, y0 + 58, "Stäbe", 0, 1);
    Draw_Funny_Text_to_PS(x0 + 198, y0 + 58, "Stabdarstellung", 0, 1);
    Draw_Funny_Text_to_PS(x0 + 198, y0 + 130, "Lagerknoten", 0, 1);
    Draw_Funny_Text_to_PS(x0 + 198, y0 + 200, "Knoten", 0, 1);
    for (int k = 0; k < boxCount; ++k) {
      const Box& b = boxes[k];
      handles_[k] = Add_Logical_Button_to_PS(x0 + b.x, y0 + b.y, 1, b.id, &state_[k], 0, 0, nullptr, nullptr);
      Add_Aligned_Connected_Text_to_Button_of_PS(handles_[k], b.caption, 0, 2);
    }
    styleList_ = Add_Stringlist_to_PS(x0 + 198, y0 + 70, 1, idBeamStyle, 6, beamStyleCount, beamStyleCount, &style_);
    for (const char* name : beamStyles) Fill_Stringlist_of_PS(styleList_, 0, name);
    const int cancel = Add_Single_Button_to_PS(x0 + 21, y0 + 263, 1, idCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 116, y0 + 263, 1, idCopy, nullptr, SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(x0 + 223, y0 + 263, 1, 0, 0, "QTV:ViewPropsSheet");
    Add_Single_Button_to_PS(x0 + 316, y0 + 263, 1, idOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx_, &dy_);
  }

  void close() {
    Undefine_Prop_Sheet();
    ui::SheetCentre& centre = systemSheetCentre();
    centre.x += dx_;
    centre.y += dy_;
  }

  // The check boxes and the list from the two words; a beam style that is no
  // entry of the list keeps the list where it stands.
  void takeWords(uint32_t flags, uint32_t options) {
    for (int k = 0; k < boxCount; ++k) state_[k] = ((boxes[k].inOptions ? options : flags) & boxes[k].bit) != 0;
    const int style = int(options & SYSTEM_BEAM_STYLE);
    if (style < beamStyleCount) style_ = style;
  }

  // The two words of the properties with the bits the sheet shows replaced
  // by the sheet's state; the beam style only when the user changed it.
  void sheetWords(uint32_t& flags, uint32_t& options) const {
    flags = p_.options;
    options = p_.options2;
    for (int k = 0; k < boxCount; ++k) {
      uint32_t& word = boxes[k].inOptions ? options : flags;
      word = state_[k] ? word | boxes[k].bit : word & ~boxes[k].bit;
    }
    if (style_ != firstStyle_) options = (options & ~SYSTEM_BEAM_STYLE) | uint32_t(style_);
  }

  void redrawLabelBoxes() const {
    for (int k : beamLabelBoxes) Change_Activity_PS(handles_[k], 1);
    Change_Activity_PS(handles_[materialBox], 1);
  }

  void namedSet() {
    uint8_t record[SystemDisplaySet::size] = {};
    const auto fill = [](void* owner, uint8_t* out) {
      const SystemSheet* sheet = static_cast<const SystemSheet*>(owner);
      uint32_t flags, options;
      sheet->sheetWords(flags, options);
      // The stored beam style is the list's entry, changed or not.
      options = (options & ~SYSTEM_BEAM_STYLE) | uint32_t(sheet->style_);
      SystemDisplaySet::store(flags, options, out);
    };
    if (ui::runNamedSetDialog(ui::NAMED_SET_SYSTEM_DISPLAY, setName_, "Systemeigenschaften", record, sizeof record,
                              fill, this) != ui::NamedSetResult::loaded)
      return;
    uint32_t flags, options;
    sheetWords(flags, options);
    SystemDisplaySet::load(record, flags, options);
    takeWords(flags, options);
    for (int k = 0; k < boxCount; ++k) Change_Activity_PS(handles_[k], 1);
    Show_Chosen_Entry_of_Stringlist_PS(styleList_);
  }

  void apply() {
    uint32_t flags, options;
    sheetWords(flags, options);
    if (flags == p_.options && options == p_.options2) return;
    p_.options = flags;
    p_.options2 = options;
    p_.stamp();
  }

  ui::SystemProps& p_;
  int state_[boxCount] = {};
  int handles_[boxCount] = {};
  int style_ = 0, firstStyle_ = 0, styleList_ = 0;
  int dx_ = 0, dy_ = 0;
  char setName_[COPY_ACTION_NAME_SIZE] = {};
};

}  // namespace

bool showSystemPropsSheet(ui::SystemProps* system) {
  if (!system) return false;
  SystemSheet sheet(*system);
  return sheet.run();
}

}  // namespace kestravo
