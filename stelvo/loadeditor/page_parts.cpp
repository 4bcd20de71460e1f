// What the editor's property pages share (see page_parts.h).
#include "stelvo/loadeditor/page_parts.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/widgets/views.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadeditor/einwirk_editor.h"
#include "stelvo/loadeditor/host_interface.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/property_pages.h"

namespace lpage {

namespace {

// Texts stay inside the page's frame.
constexpr int LEFT_EDGE = 268, RIGHT_EDGE = 540;

// The texts of the pick lists: one buffer for action texts, one for folder
// names; a list takes no more entries once its buffer holds more than
// LIST_FULL bytes.
constexpr int LIST_BUFFER = 3000;
// Leaves at least 50 bytes for an entry that is still accepted, that is 49 characters and the
// terminator.
constexpr int LIST_FULL = 2950;
// The entries lie one behind the other, each with its terminator, and `used` is where the next one
// starts. Setting `used` to 0 gives the space free again, and later entries overwrite the earlier
// ones.
struct List_Buffer {
  char bytes[LIST_BUFFER];
  int used = 0;
  // The entry's copy in the buffer (cut at its end), or null when the
  // buffer is full.
  const char* Add(const char* text) {
    if (used > LIST_FULL) return nullptr;
    char* at = bytes + used;
    std::snprintf(at, LIST_BUFFER - used, "%s", text);
    // Measures the copy, not the source, so `used` cannot pass the end: at 2950 a text of 60
    // characters is cut to 49 and `used` becomes 3000.
    used += static_cast<int>(std::strlen(at)) + 1;
    return at;
  }
};
struct Pick_Lists {
  List_Buffer action_texts, folder_names;
};

// The pages' state and the texts their pick lists show.
struct Page_Parts {
  State state;
  Pick_Lists lists;
};
Page_Parts Z;

}  // namespace

State& Pages() { return Z.state; }

// Page coordinates become window coordinates from the editor's present origin; the page's shift
// applies to x but not to y.
int X(int x) {
  int ox, oy;
  Einwirk_Editor_Origin(&ox, &oy);
  return ox + EINW_PAGE_SHIFT + x;
}
int Y(int y) {
  int ox, oy;
  Einwirk_Editor_Origin(&ox, &oy);
  return oy + y;
}
int Black() { return BLACK_CI; }
int Grey() { return Nearest_Color_Index(140, 140, 140); }
int Colour(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }

int Text_Width(const char* text, int font) {
  Pop_RFont(font);
  const int width = pxTextWidth(text, -1);
  Push_RFont();
  return width;
}

namespace {
// Where a text starting at x goes, and in which font (see Text).
int Placed(int x, const char* text, int* font) {
  // Moves a text that is too long to the left, and takes the note font when even that is not
  // enough. A width of 200 at x 400 would end at 600, so x becomes 340. A width of 300 would need
  // x 240, is held at 268 and still ends at 568, so the font changes. The width in the note font
  // is not measured again.
  if (x + Text_Width(text, *font) > RIGHT_EDGE) {
    x = std::max(LEFT_EDGE, RIGHT_EDGE - Text_Width(text, *font));
    if (x + Text_Width(text, *font) > RIGHT_EDGE) *font = NOTE_FONT;
  }
  return x;
}
}  // namespace

void Text(int x, int y, const char* text, int colour, int font) {
  x = Placed(x, text, &font);
  Draw_Funny_Text_to_PS(X(x), Y(y), text, font, colour < 0 ? Black() : colour);
}

void Heading(int x, int y, const char* text, const char* bold) {
  int font = FONT;
  x = Placed(x, text, &font);
  Draw_Funny_Text_to_PS(X(x), Y(y), text, font, Black());
  // Drawing the words a second time, one pixel to the right, makes them look bold. `bold` has to
  // be the beginning of `text`, because both start at the same place.
  Draw_Funny_Text_to_PS(X(x + 1), Y(y), bold, font, Black());
}

int Fitting_Font(const char* text, int x) { return x + Text_Width(text) > RIGHT_EDGE ? NOTE_FONT : FONT; }

void Line(int x0, int y0, int x1, int y1, int colour) {
  pxFgc(colour < 0 ? Black() : colour);
  pxLine(X(x0), Y(y0), X(x1), Y(y1));
  pxFlsh();
}

void Clear_Area(int bottom) {
  // The texts are forgotten over the full width of the frame, while the fill below stays two
  // pixels inside its left, upper and right edges.
  Forget_Funny_Texts_of_PS(X(261), Y(60), X(547), Y(bottom));
  pxFgc(GetQMUColor(-1));
  pxRect(X(263), Y(73), X(545), Y(bottom));
  pxFlsh();
}

void Frame_Area() { Draw_Funny_Area_to_PS(4, X(261), Y(71), X(547), Y(520), 0); }

void Clear_And_Frame() {
  Clear_Area();
  Frame_Area();
}

void Picture(const TreeViewPicture* picture, int x, int y) {
  if (!picture) return;
  Draw_TreeViewImage(picture, X(x), Y(y), -1);
  pxFlsh();
}

void Set(int control, int activity) {
  // Handle 0 stands for no control and is passed over.
  if (control) Change_Activity_PS(control, activity);
}

// Takes the address of the item number, not its value: the rebuild replaces the tree's items, so
// the number must be read afterwards. The buffering state found at the start is put back at the
// end.
void Rebuild_Tree(const int* item) {
  const int buffering = pxBuff(-1);
  Rebuild_Load_Tree(1);
  if (TreeView* tree = Get_Load_Tree(); tree && item && *item) showTreeViewElement(tree, *item, 1);
  pxBuff(buffering);
}

int Accepted_Number(double value) {
  // Compared as doubles first: a double outside the int range has no int value.
  if (!(value >= 1.0) || value >= static_cast<double>(INT_MAX) + 1.0) return 0;
  return static_cast<int>(value);
}

// Returns true when the entry was taken over. A refused entry puts the stored number back into the
// field and sets the control again: with 4 stored, an entry of 0 turns back into 4.
bool Number_Changed(int* number, double* field, int control) {
  if (*field == *number) return false;
  const int accepted = Accepted_Number(*field);
  if (!accepted) {
    *field = *number;
    Set(control, 1);
    return false;
  }
  *number = accepted;
  return true;
}

void Copy_Name(char* field, const char* stored, int length) {
  std::strncpy(field, stored, length);
  // strncpy writes no terminator when the stored name fills the whole length, so the field needs
  // length + 1 bytes and this line.
  field[length] = '\0';
}

bool Name_Changed(char* stored, char* field, int length, int control) {
  // length + 1 bytes are copied out of this buffer below, so length may be at most 63.
  char name[64];
  std::snprintf(name, sizeof name, "%s", Pad_Copy(field, length));
  Quote_To_Backquote(name);
  // Compared after padding and replacing the quotes, in the form in which names are stored;
  // otherwise an untouched name could count as changed.
  if (std::strcmp(name, stored) == 0) return false;
  std::memcpy(stored, name, length + 1);
  // The field gets the converted name as well, so that the page shows what was stored.
  std::memcpy(field, name, length + 1);
  Set(control, 1);
  return true;
}

int Fill_Action_List(int list) {
  Truncate_Stringlist_of_PS(list, 0, 0);
  Z.lists.action_texts.used = 0;
  int n = 0;
  for (EinwirkungNode* e = Get_Load_Structure()->einwirkungen.head; e; e = e->next) {
    char label[64];
    std::snprintf(label, sizeof label, "%d: %s", e->number, Trim_Copy(e->name));
    const char* text = Z.lists.action_texts.Add(label);
    // Stops at the first action without room instead of passing over it, so that a place in the
    // list still matches the action's position in the model.
    if (!text) break;
    Fill_Stringlist_of_PS(list, Black(), text);
    ++n;
  }
  return n;
}

int Fill_Folder_List(int list, const EinwirkungNode* action, bool (*offer)(const LastfallordnerNode*, const void*),
                     const void* data) {
  Truncate_Stringlist_of_PS(list, 0, 0);
  // This entry takes place 0, which is why the folders are numbered from 1.
  Fill_Stringlist_of_PS(list, Colour(0, 170, 0), "kein Lastfallordner");
  Z.lists.folder_names.used = 0;
  int n = 0;
  for (LastfallordnerNode* o = Get_Load_Structure()->ordner.head; o; o = o->next) {
    // Reset for folders that are not offered too, or Folder_At could find one by its number from
    // an earlier list.
    o->index = 0;
    if (o->einwirkung != action || (offer && !offer(o, data))) continue;
    const char* text = Z.lists.folder_names.Add(Trim_Copy(o->name));
    if (!text) continue;  // full: the rest keep index 0
    Fill_Stringlist_of_PS(list, Black(), text);
    o->index = ++n;
  }
  return n;
}

// Goes by the numbers of the latest Fill_Folder_List call, so a place from an older list must not
// be looked up here. Place 0 and negative places mean no folder.
LastfallordnerNode* Folder_At(int place) {
  if (place <= 0) return nullptr;
  for (LastfallordnerNode* o = Get_Load_Structure()->ordner.head; o; o = o->next)
    if (o->index == place) return o;
  return nullptr;
}

void Leave_All() {
  Leave_Einwirkung();
  Leave_Ordner();
  Leave_Lastfall();
  Leave_Imperfektion();
}

}  // namespace lpage

// ---- what the main sheet reads and sets ---------------------------------------

void Set_Show_Vibration(int flag) { Get_Load_Structure()->show_vibration = flag; }
void Set_Show_KLED(int flag) { Get_Load_Structure()->show_kled = flag; }

// The list is kept in a static vector and built anew at each call, so the returned pointer holds
// only until the next one.
const Einwirkung_Colour_Entry* Einwirkung_Colour_List(int* count, int with_none) {
  static std::vector<Einwirkung_Colour_Entry> pairs;
  pairs.clear();
  for (EinwirkungNode* e = Get_Load_Structure()->einwirkungen.head; e; e = e->next)
    pairs.push_back({BLACK_CI, e->name});
  // Added last, so that the places of the actions are the same with and without this entry.
  if (with_none) pairs.push_back({Nearest_Color_Index(200, 0, 0), "(keine Zuordnung)"});
  if (count) *count = static_cast<int>(pairs.size());
  // With no actions and no extra entry the pointer may be null; the count tells whether there is
  // anything to read.
  return pairs.data();
}
