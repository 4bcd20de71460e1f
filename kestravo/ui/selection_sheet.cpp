/*
 * Lets the user pick one row of a list, either from a compact list at the mouse or from a paged
 * sheet of buttons. Both forms pass the picked row to takeRow, which makes it current or, for a
 * link row, calls chooseComponentSheet again for the sub-list while the outer sheet is still
 * defined. Nested links thus nest calls, and a cancel at the inner level leaves the outer list's
 * current row as it was. The run's nest offset is shared state, raised around such a nested call
 * and put back afterwards.
 */
#include "kestravo/ui/selection_sheet.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "kestravo/state/viewer_state.h"
#include "platform/window/zelkwin.h"

namespace ui {

// sizeof counts the bytes of the literal with its terminator, hence the minus one: "Hilfe" gives
// 5. It works on string literals, not on pointers.
#define CAPTION(text) {text, int32_t(sizeof(text) - 1)}
// The order must follow the caption enumerators, which serve as indices here.
const ButtonCaption buttonCaptions[captionCount] = {
    CAPTION("abbrechen"),  CAPTION("Hilfe"),      CAPTION("alles auswählen"),
    CAPTION("alles abwählen"), CAPTION("bestätigen"), CAPTION("drucken"),
};
#undef CAPTION

namespace {

constexpr int32_t nameBits = SELECTION_SHORT_NAMES | SELECTION_LONG_NAMES;

struct NestPart : kestravo::RunPart {
  SheetOffset offset;
};
SheetOffset& nestOffset() { return kestravo::runPart<NestPart>().offset; }

int32_t textLength(const char* text) { return text ? int32_t(std::strlen(text)) : 0; }

// The button activity of a row state: 0 hidden, 1 active, -1 greyed.
int activityOf(int32_t state) { return state == 0 ? 0 : state == 1 ? 1 : -1; }

// Moves a rectangle into the area sheets are placed in: an edge before the
// area's start is set to it, else an edge past its end moves the rectangle
// back by the excess.
void moveIntoSheetArea(int& left, int& top, int& right, int& bottom) {
  int x0, y0, x1, y1;
  Inquire_Prop_Sheet_Screen_Base(&x0, &y0, &x1, &y1);
  // One shift moves both edges, so the size is kept: 900 to 1100 in an area of 0 to 1023 shifts by
  // -77 to 823 to 1023.
  auto fit = [](int& from, int& to, int min, int max) {
    int shift = 0;
    if (from < min)
      shift = min - from;
    else if (to > max)
      shift = max - to;
    from += shift;
    to += shift;
  };
  fit(left, right, x0, x1);
  fit(top, bottom, y0, y1);
}

// Makes the row at index the list's current one. A link row first has its
// hook run, then offers its sub-list (from a pop-up, nested by an offset) and
// becomes current only when a row of the sub-list was chosen.
bool takeRow(ViewSelectionList& list, int32_t index, int32_t flags, bool nested) {
  ViewSelectionListRow* row = list.row(index);
  if (!row) return false;
  if (!row->isLink()) {
    list.current = index;
    return true;
  }
  if (row->hook) row->hook(row, row->subList());
  // The sub-list is fetched again after the hook, so one that the hook sets or replaces is the one
  // offered.
  ViewSelectionList* sub = row->subList();
  if (!sub) return false;
  // A copy, not a reference: nestOffset() gives the live value, which is raised below and must
  // return to this one. Two pop-up links deep it stands at (60, 142).
  const SheetOffset outer = nestOffset();
  if (nested) {
    nestOffset().x += 30;
    nestOffset().y += 71;
  }
  const bool chosen = chooseComponentSheet(sub, flags);
  nestOffset() = outer;
  // The nested call has already set the sub-list's own current row, so the whole path of the
  // choice is recorded.
  if (chosen) list.current = index;
  return chosen;
}

bool choosePopup(ViewSelectionList& list, int32_t flags) {
  if (list.count <= 0) return false;
  const int32_t position = list.currentShownPosition();
  if (position < 0) return false;
  // Only the names that some shown row has are offered.
  int32_t present = 0;
  for (int32_t i = 0; i < list.count; ++i) {
    const ViewSelectionListRow* row = list.row(i);
    if (row->state == 0) continue;
    if (textLength(row->shortName) > 0) present |= SELECTION_SHORT_NAMES;
    if (textLength(row->longName) > 0) present |= SELECTION_LONG_NAMES;
  }
  // Other flags pass unchanged, while a name flag survives if it was asked for and some shown row
  // has that name. Asking for both names with no long name present leaves the short ones.
  const SelectionWidths w = list.displayWidths((flags & ~nameBits) | (flags & present));
  const int32_t shown = list.shownCount();
  // One slot of lineWidth characters and a terminator for each shown row. The block is held until
  // the function returns, which is after the sheet is undefined.
  SelectionTexts texts(new (std::nothrow) char[size_t(shown) * size_t(w.lineWidth + 1)]);
  if (!texts) return false;

  // Between 5 and 20 lines, but no more than there are rows: lines = 2 with 12 shown rows gives 5,
  // with 3 shown rows gives 3.
  const int32_t visible = std::min(std::clamp(list.lines, 5, 20), shown);
  const int32_t titleRoom = 9 * textLength(list.name) + 20;
  int32_t width = 8 * w.lineWidth + 42, margin = 5;
  // A long title widens the sheet and the margin centres the list in it. With lineWidth 10 and a
  // title of 20 characters, 122 grows to 200 and the margin becomes 44.
  if (width < titleRoom) {
    margin = (titleRoom - width) / 2 + 5;
    width = titleRoom;
  }
  // 13 pixels a line, or the library's taller list rows.
  const int32_t lineHeight = std::max(13, Inquire_Stringlist_Row_Height());
  int left = M_XPOS + nestOffset().x, top = M_YPOS + nestOffset().y;
  int right = left + width - 1, bottom = top + lineHeight * visible + 75;
  moveIntoSheetArea(left, top, right, bottom);

  Define_Prop_Sheet(left, top, right, bottom, 1, 0, list.name, 1, 0);
  int picked = position;
  const int stringList = Add_Stringlist_to_PS(left + margin, top + 38, 1, 0, w.lineWidth, visible, shown, &picked);
  Set_Stringlist_Font_of_PS(stringList, 0);
  char* line = texts.get();
  // Hidden rows get no entry, so entry numbers are shown positions. That is why picked goes
  // through rowOfShown before it can serve as a row index.
  for (int32_t i = 0; i < list.count; ++i) {
    const ViewSelectionListRow* row = list.row(i);
    if (row->state == 0) continue;
    // A separator takes an entry but no text slot, so line stays where it is.
    if (row->isSeparator()) {
      Fill_Stringlist_of_PS(stringList, BLACK_CI, STRING_LIST_SEPARATOR);
      continue;
    }
    formatSelectionRow(row, w.flags, line, w.shortWidth, w.longWidth);
    Fill_Stringlist_of_PS(stringList, BLACK_CI, line);
    line += w.lineWidth + 1;
  }
  Activate_Prop_Sheet();
  bool chosen = false;
  if (Quick_Edit_Prop_Sheet(stringList) >= 0 && picked >= 0 && picked < shown)
    chosen = takeRow(list, list.rowOfShown(picked), flags, true);
  Undefine_Prop_Sheet();
  return chosen;
}

// Arrow pictures of the page buttons: 15 x 18 pixels, a shaft and a head.
struct ArrowBits {
  unsigned char bits[18 * 2];
};
// Draws the arrow pointing down: rows 2 to 9 are the shaft in columns 5 to 9, rows 10 to 16 the
// head, narrowing from columns 0 to 14 down to 6 to 8. The upward arrow reads the rows mirrored.
// Two bytes make a row with bit 7 leftmost, so column 9 is bit 0x40 of the second byte.
constexpr ArrowBits arrowBits(bool down) {
  ArrowBits a{};
  for (int r = 0; r < 18; ++r) {
    const int row = down ? r : 17 - r;
    if (row < 2 || row > 16) continue;
    const int from = row <= 9 ? 5 : row - 10, to = row <= 9 ? 9 : 24 - row;
    for (int c = from; c <= to; ++c) a.bits[r * 2 + c / 8] |= (unsigned char)(0x80 >> (c % 8));
  }
  return a;
}
constexpr ArrowBits downArrowBits = arrowBits(true), upArrowBits = arrowBits(false);
const PS_RASTER downArrow{15, 18, 2, downArrowBits.bits, -1};
const PS_RASTER upArrow{15, 18, 2, upArrowBits.bits, -1};

// The paged sheet: one button per row at the places of its page, the long
// names beside them, page buttons when the rows need more than one page.
class PagedChoice {
 public:
  // Members are initialised in the order of their declaration, so count_ and shortWidth_ must stay
  // declared before the members computed from them. The list must have rows, as lines_ would
  // otherwise be 0 and is divided by; chooseComponentSheet checks this first.
  explicit PagedChoice(ViewSelectionList& list)
      : list_(list),
        count_(list.count),
        shortWidth_(std::clamp(list.shortWidth, 1, 20)),
        longWidth_(std::clamp(list.longWidth, 0, 50)),
        lines_(std::min(std::clamp(list.lines, 5, 20), count_)),
        column_(8 * (shortWidth_ + 2) + 34),
        buttons_(size_t(count_)),
        longLengths_(size_t(count_)),
        shortTexts_(size_t(count_) * size_t(shortWidth_ + 1)) {}

  bool run(int32_t flags);

 private:
  // Rows at the same place on different pages share a position: with 10 lines, rows 3, 13 and 23
  // all lie 115 pixels below the top.
  int lineTop(int32_t i) const { return top_ + 43 + 24 * (i % lines_); }
  void drawLongName(int32_t i) const {
    // A hidden row leaves its whole line empty.
    const ViewSelectionListRow* row = list_.row(i);
    if (longLengths_[size_t(i)] <= 0 || row->state == 0) return;
    const int x = left_ + column_ + dx_, y = lineTop(i) + dy_;
    pxFgc(BLACK_CI);
    pxBTxt(x, y, x, y + 23, row->longName, longLengths_[size_t(i)], 209);
  }
  void build();
  void showPage(int32_t first);

  ViewSelectionList& list_;
  const int32_t count_, shortWidth_, longWidth_, lines_, column_;
  std::vector<int> buttons_, longLengths_;
  std::vector<char> shortTexts_;
  // Index of the first row of the page on display, a multiple of lines_.
  int32_t first_ = 0;
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  int next_ = 0, previous_ = 0;
  // How far the sheet stands from where it was defined. Zero until build has activated the sheet,
  // then added to whatever is drawn directly.
  int dx_ = 0, dy_ = 0;
};

void PagedChoice::build() {
  const int32_t current = std::clamp(list_.current, 0, count_ - 1);
  // Opens at the page holding the current row: row 23 with 10 lines gives 20.
  first_ = current / lines_ * lines_;
  // The width is the largest of what the bottom buttons, the columns of names and the title need.
  // With captions of 9 and 5 characters the buttons take 196 pixels, or 264 with the page arrows.
  int32_t width = 8 * (buttonCaptions[captionCancel].length + buttonCaptions[captionHelp].length + 4) + 52;
  if (lines_ < count_) width += 68;
  width = std::max(width, longWidth_ > 0 ? column_ + 8 * longWidth_ + 34 : column_);
  width = std::max(width, 9 * (textLength(list_.name) + 1) + 31);
  left_ = list_.x, top_ = list_.y, right_ = left_ + width - 1, bottom_ = top_ + 24 * lines_ + 85;
  moveIntoSheetArea(left_, top_, right_, bottom_);
  // The adjusted place goes back to the list, since run adds the displacement to it at the end.
  list_.x = left_, list_.y = top_;

  Define_Prop_Sheet(left_, top_, right_, bottom_, 1, 1, list_.name, count_ + 5, 1);
  msHdCu();
  for (int32_t i = 0; i < count_; ++i) {
    const ViewSelectionListRow* row = list_.row(i);
    // Cut or filled with blanks to shortWidth_, so the buttons' texts are equally long. Each text
    // has its own slot in shortTexts_, which lives as long as this object.
    char* padded = &shortTexts_[size_t(i) * size_t(shortWidth_ + 1)];
    const int32_t n = std::min(textLength(row->shortName), shortWidth_);
    std::memcpy(padded, row->shortName, size_t(n));
    std::memset(padded + n, ' ', size_t(shortWidth_ - n));
    padded[shortWidth_] = '\0';
    const bool onPage = i >= first_ && i < first_ + lines_;
    // Buttons for all rows are made now, those of other pages hidden; turning a page just changes
    // activities. Answers 1 to 4 are used by the sheet itself, so row i answers i + 5.
    buttons_[size_t(i)] =
        Add_Single_Button_to_PS(left_ + 16, lineTop(i), onPage ? activityOf(row->state) : 0, i + 5, padded, nullptr, 0);
    longLengths_[size_t(i)] = std::min(textLength(row->longName), longWidth_);
    if (onPage) drawLongName(i);
  }
  msShCu();

  const int buttonTop = top_ + 24 * lines_ + 57;
  Add_Single_Button_to_PS(left_ + 16, buttonTop, 1, 3, buttonCaptions[captionCancel].text, nullptr, 0);
  const int helpX = left_ + width - 73;
  Add_Help_to_PS(helpX, buttonTop, 1, 0, 0, list_.helpKey);
  // Without a second page next_ and previous_ stay 0, which run tests before it acts on answers 1
  // and 2.
  if (lines_ < count_) {
    const int middle = (helpX + left_ + 16 + 8 * 9 + 18) / 2;
    next_ = Add_Single_Button_to_PS(middle - 2 - downArrow.width, buttonTop + 2, first_ + lines_ < count_ ? 1 : -1, 1,
                                    nullptr, &downArrow, 0);
    previous_ = Add_Single_Button_to_PS(middle, buttonTop + 2, first_ > 0 ? 1 : -1, 2, nullptr, &upArrow, 0);
    for (int b : {next_, previous_}) {
      Change_Action_State_PS(b, 0);
      Reset_Button_Frame(b);
    }
  }
  Activate_Prop_Sheet();
  Prop_Sheet_Displacement(&dx_, &dy_);
  msStCu(left_ + 16 + 4 * (shortWidth_ + 2) + 1, top_ + 43 + 24 * (current % lines_) + 12);
}

// Shows the page starting at row first (the same page again sets its
// buttons' activities anew).
void PagedChoice::showPage(int32_t first) {
  const bool turned = first != first_;
  msHdCu();
  // The old page's names are erased and its buttons hidden before the new ones appear, because
  // both pages use the same places. This needs the old first_, so it is updated last.
  if (turned) {
    pxFgc(GetQMUColor(-1));
    pxRect(left_ + dx_ + column_, top_ + dy_ + 43, right_ + dx_ - 3, top_ + dy_ + 43 + 24 * lines_ - 1);
    for (int32_t i = first_; i < first_ + lines_ && i < count_; ++i) Change_Activity_PS(buttons_[size_t(i)], 0);
  }
  for (int32_t i = first; i < first + lines_ && i < count_; ++i) {
    Change_Activity_PS(buttons_[size_t(i)], activityOf(list_.row(i)->state));
    if (turned) drawLongName(i);
  }
  first_ = first;
  msShCu();
}

bool PagedChoice::run(int32_t flags) {
  Pop_RFont(0);
  build();
  int answer;
  for (;;) {
    answer = Edit_Prop_Sheet();
    if (answer == 1 && next_) {
      // Both arrows are set from the old first_, before showPage moves it. With 23 rows and 10
      // lines, going on from row 0 leaves the arrow active (20 < 23), going on from row 10 greys
      // it.
      Change_Activity_PS(next_, first_ + 2 * lines_ >= count_ ? -1 : 1);
      Change_Activity_PS(previous_, 1);
      showPage(first_ + lines_);
    } else if (answer == 2 && previous_) {
      Change_Activity_PS(previous_, first_ - lines_ <= 0 ? -1 : 1);
      Change_Activity_PS(next_, 1);
      showPage(first_ - lines_);
    } else if (answer == 4) {
      showPage(first_);
    } else {
      break;
    }
  }
  // Row answers start at 5; any other answer that ends the loop chooses nothing.
  const bool chosen = answer >= 5 && takeRow(list_, answer - 5, flags, false);
  // Done for a cancelled sheet too, so the list reopens where it was left.
  list_.x += dx_;
  list_.y += dy_;
  Undefine_Prop_Sheet();
  Push_RFont();
  return chosen;
}

}  // namespace

const SheetOffset& sheetNestOffset() { return nestOffset(); }

bool chooseComponentSheet(ViewSelectionList* list, int32_t flags) {
  if (!list) return false;
  if (flags & SELECTION_POPUP) {
    Get_Mouse_Event();
    // Saved before the pop-up runs, because the mouse position may change while the user chooses.
    // The list gets it even when nothing was chosen.
    const int x = M_XPOS, y = M_YPOS;
    const bool chosen = choosePopup(*list, flags);
    list->x = x;
    list->y = y;
    return chosen;
  }
  if (list->count <= 0) return false;
  return PagedChoice(*list).run(flags);
}

}  // namespace ui
