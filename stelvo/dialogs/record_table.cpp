// Record tables: rows of record copies in a view area, their buttons and the
// events that add, remove and reorder rows.
#include "stelvo/dialogs/record_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/palette/colour.h"
#include "platform/window/events.h"
#include "platform/window/menu.h"
#include "platform/window/sheet.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/record_table_icons.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_area_focus.h"

namespace {

// Keeps a fixed pool of tables, each a doubly linked list of rows that own copies of the caller's
// records. Drawing adds boxes, icons and hot areas to a view area; a hot area leaves its row,
// table or column in a request pointer of the table. The event handler lets the area process the
// click, then turns that pointer into a deletion, a copy, an append or the column menu. After a
// result of 2 the area still holds elements of the old rows, so the caller must rebuild it before
// the next event. Menu actions take no arguments and find their table and column in T.
constexpr int KEY_UP = 328, KEY_DOWN = 336;
constexpr int TOOLTIP_FONT = 266246;  // normal font, light shadow

// The record tables, whether one was ever defined, and the table and column
// the column menu works on.
struct Tabellen {
  Record_Table tables[MAX_RECORD_TABLES];
  bool defined_once = false;
  // Non-null only while run_column_menu has the menu open; the sort and fill actions do nothing
  // when they are null.
  Record_Table* current_table = nullptr;
  Record_Table_Column* current_column = nullptr;
};
Tabellen T;


// Every public operation that takes a table index resolves it here, so a bad index or a free slot
// comes back as null and the operation ends without effect.
Record_Table* used(int table) {
  if (table < 0 || table >= MAX_RECORD_TABLES || !T.tables[table].in_use) return nullptr;
  return &T.tables[table];
}

// A row with its own copy of the record; null when memory is short.
Record_Table_Row* new_row(const Record_Table* t, const void* record) {
  // Row header and record share one block, so one QMUFree releases both. The record starts right
  // behind the header: with three 8-byte pointers that is byte 24.
  auto* row = static_cast<Record_Table_Row*>(QMUMalloc(QMU_TAG, static_cast<int>(sizeof(Record_Table_Row)) + t->record_size));
  if (!row) return nullptr;
  row->record = row + 1;
  std::memcpy(row->record, record, t->record_size);
  row->prev = row->next = nullptr;
  return row;
}

// A null "after" puts the row at the front. Appending passes last_row, which is null in an empty
// list, so the first row becomes both first_row and last_row.
void link_after(Record_Table* t, Record_Table_Row* after, Record_Table_Row* row) {
  row->prev = after;
  // The new row takes its successor before the neighbours are changed; once after->next points to
  // the new row, the old successor could no longer be reached from there.
  row->next = after ? after->next : t->first_row;
  if (row->next) row->next->prev = row;
  else t->last_row = row;
  if (after) after->next = row;
  else t->first_row = row;
  ++t->row_count;
}

// Takes the row out of the list and frees it together with its record; pointers to either are dead
// afterwards.
void unlink(Record_Table* t, Record_Table_Row* row) {
  if (row->prev) row->prev->next = row->next;
  else t->first_row = row->next;
  if (row->next) row->next->prev = row->prev;
  else t->last_row = row->prev;
  // An iteration standing on this row ends: Next_Record_Table_Row then returns null instead of
  // reading freed memory.
  if (t->cursor == row) t->cursor = nullptr;
  --t->row_count;
  QMUFree(QMU_TAG, row);
}

// A max_rows of 0 or less means no limit. With a limit of 3 the third row already makes this true.
bool limit_reached(const Record_Table* t) { return t->max_rows > 0 && t->row_count >= t->max_rows; }

void run_column_menu(Record_Table* t, Record_Table_Column* column);

// What a press of one of the table's own buttons asked for, done: 2 when
// the rows changed, 1 when the press was taken otherwise, 0 when none was
// pressed.
int take_request(Record_Table* t) {
  // Requests are taken one per call, deletion first. Each pointer is reset once taken, otherwise
  // the next event would carry out the same request again.
  if (t->delete_option && t->row_to_delete) {
    unlink(t, static_cast<Record_Table_Row*>(t->row_to_delete));
    t->row_to_delete = nullptr;
    return 2;
  }
  if (t->duplicate_option && t->row_to_duplicate) {
    auto* row = static_cast<Record_Table_Row*>(t->row_to_duplicate);
    t->row_to_duplicate = nullptr;
    Record_Table_Row* copy = new_row(t, row->record);
    if (!copy) return 1;  // no memory: the table stays as it was
    // The copy goes directly below its original: duplicating B in A, B, C gives A, B, B, C.
    link_after(t, row, copy);
    return 2;
  }
  if (t->append_option && t->append_request) {
    t->append_request = nullptr;
    // Without a template there is nothing to copy, so the press counts as taken but adds no row.
    Record_Table_Row* copy = t->template_row ? new_row(t, t->template_row->record) : nullptr;
    if (!copy) return 1;
    link_after(t, t->last_row, copy);
    return 2;
  }
  if (t->clicked_column) {
    run_column_menu(t, static_cast<Record_Table_Column*>(t->clicked_column));
    // Sorting and filling change record contents but neither the number of rows nor their
    // addresses, so 1 is enough and the caller need not rebuild.
    return 1;
  }
  return 0;
}

// Enter or the space bar waits for the area while the keyboard stands on
// one of the table's own buttons (delete, duplicate, append, a column's
// menu): the key is the table's, as a click there would be.
bool keyed_button(const Record_Table* t) {
  if (!View_Area_Sheet_Key_Pending(t->area) || (hitkey() != 13 && hitkey() != ' ')) return false;
  const View_Area_Element* e = View_Area_Focused(t->area);
  if (!e || e->kind != VIEW_ELEM_HOT_AREA) return false;
  // The address a hot area writes to identifies the button. Hot areas that the row callback added,
  // or that belong to another table in the same area, have other targets and are left alone.
  const void* target = e->data3;
  return target == &t->row_to_delete || target == &t->row_to_duplicate || target == &t->append_request ||
         target == &t->clicked_column;
}

void hot_button(int area, int icon, int x, int y, int w, void* data, void** target, const char* tooltip) {
  Add_Icon_to_View_Area(area, Record_Table_Icon(icon), x, y, x + w, y + 16, -1);
  // The two Set_Last calls below act on the hot area added last, so they must follow this line
  // with no other hot area in between.
  Add_Hot_Area_to_View_Area(area, x, y, x + w, y + 16, data, target);
  Set_Last_Hot_Area_Cursor(area, HOT_AREA_CURSOR);
  if (tooltip) Set_Last_Hot_Area_Tooltip(area, tooltip, TOOLTIP_FONT, Nearest_RGB_Color(0, 0, 0), 0);
}

double& column_value(void* record, const Record_Table_Column* c) {
  // The offset counts bytes from the start of the record and must lead to a double lying wholly
  // within record_size.
  return *reinterpret_cast<double*>(static_cast<char*>(record) + c->offset);
}

// Exchanges records where the earlier value is greater (ascending) or
// smaller (descending); only the contents move.
void sort_current(bool ascending) {
  Record_Table* t = T.current_table;
  const Record_Table_Column* c = T.current_column;
  if (!t || !c) return;
  void* buffer = QMUMalloc(QMU_TAG, t->record_size);
  if (!buffer) return;
  // Each position is compared with all later ones and exchanged at once. Ascending 3, 1, 2 becomes
  // 1, 3, 2 in the first pass and 1, 2, 3 in the second. Whole records are exchanged, so the other
  // columns stay with their value, but a record address may hold different contents afterwards.
  for (Record_Table_Row* a = t->first_row; a; a = a->next) {
    for (Record_Table_Row* b = a->next; b; b = b->next) {
      const double va = column_value(a->record, c), vb = column_value(b->record, c);
      if (ascending ? va > vb : va < vb) {
        std::memcpy(buffer, a->record, t->record_size);
        std::memcpy(a->record, b->record, t->record_size);
        std::memcpy(b->record, buffer, t->record_size);
      }
    }
  }
  QMUFree(QMU_TAG, buffer);
}

MEN_TEXT_t g_sort_entries[2] = {
    {"aufsteigend", 1, nullptr, nullptr, nullptr, Sort_Record_Table_Ascending},
    {"absteigend", 1, nullptr, nullptr, nullptr, Sort_Record_Table_Descending},
};
MENUE_t g_sort_menu = {2, 11, 1, 0, 0, g_sort_entries};
MEN_TEXT_t g_column_entries[2] = {
    {"Spalte sortieren", 1, &g_sort_menu, nullptr, nullptr, nullptr},
    {"Spalte belegen", 1, nullptr, nullptr, nullptr, Fill_Record_Table_Column},
};
MENUE_t g_column_menu = {2, 16, 0, 1, 0, g_column_entries};

void run_column_menu(Record_Table* t, Record_Table_Column* c) {
  T.current_table = t;
  T.current_column = c;
  g_column_entries[0].active = c->sortable ? 1 : 0;
  // The flag is stored as 0 or 2, and the menu entry gets a plain 0 or 1.
  g_column_entries[1].active = c->fillable ? 1 : 0;
  Menue_Manager(&g_column_menu);
  // Cleared here because take_request leaves this pointer standing; otherwise the menu would open
  // again at the next event.
  t->clicked_column = nullptr;
  T.current_table = nullptr;
  T.current_column = nullptr;
  Update_Scrollable_View_Area(t->area);
}

}  // namespace

// ---- definition -----------------------------------------------------------------

int Define_Record_Table(int area, int top, int left, int right, int row_height, int record_size,
                        Record_Row_Fct row_fct) {
  if (!T.defined_once) {
    T.defined_once = true;
    for (Record_Table& t : T.tables) t.in_use = 0;
  }
  // Runs at every definition, not just the first, because it also looks the icon colours up again.
  Init_Record_Table_Icons();
  for (int i = 0; i < MAX_RECORD_TABLES; ++i) {
    if (T.tables[i].in_use) continue;
    Record_Table& t = T.tables[i];
    // Clears what an earlier table left in the slot: lists, options and requests start empty, and
    // max_rows 0 means no limit.
    t = Record_Table{};
    t.in_use = 1;
    t.area = area;
    t.top = top, t.left = left, t.right = right, t.row_height = row_height;
    t.record_size = record_size;
    t.row_fct = row_fct;
    return i;
  }
  return -1;
}

void Set_Record_Table_Option(int table, int option, int dx, int dy) {
  Record_Table* t = used(table);
  if (!t) return;
  int* fields[5] = {nullptr, &t->delete_option, &t->duplicate_option, &t->append_option, &t->number_option};
  if (option < 1 || option > 4) return;
  int* f = fields[option];
  // Writes through the address of the option's flag, so flag, dx and dy must stay adjacent and in
  // this order in Record_Table. Option 3 with 5, 2 sets append_option to 1, append_dx to 5 and
  // append_dy to 2.
  f[0] = 1, f[1] = dx, f[2] = dy;
}

void Set_Record_Table_Template(int table, const void* record) {
  Record_Table* t = used(table);
  if (!t || !record) return;
  if (t->template_row) {
    std::memcpy(t->template_row->record, record, t->record_size);
    return;
  }
  // The template is a row outside the list: it is not drawn, counted or iterated, and
  // Clear_Record_Table_Rows leaves it in place.
  t->template_row = new_row(t, record);
}

void Add_Record_Table_Column(int table, int x, int y, int number, int flags, const char* format, int offset) {
  Record_Table* t = used(table);
  if (!t) return;
  auto* c = static_cast<Record_Table_Column*>(QMUCalloc(QMU_TAG, 1, sizeof(Record_Table_Column)));
  if (!c) return;
  std::snprintf(c->format, sizeof c->format, "%s", format ? format : "%14.8f");
  c->x = x, c->y = y, c->number = number, c->offset = offset;
  c->sortable = flags & 1;
  // Keeps the bit itself, so flags 3 give sortable 1 and fillable 2.
  c->fillable = flags & 2;
  if (t->last_column) t->last_column->next = c;
  else t->first_column = c;
  t->last_column = c;
}

void Set_Record_Table_Max_Rows(int table, int limit) {
  // The limit works through drawing, which greys the duplicate button and leaves out the append
  // row. Rows beyond it are not removed, and Append_Record_Table_Row does not ask for it.
  if (Record_Table* t = used(table)) t->max_rows = limit;
}

void Append_Record_Table_Row(int table, const void* record) {
  Record_Table* t = used(table);
  if (!t || !record) return;
  if (Record_Table_Row* row = new_row(t, record)) link_after(t, t->last_row, row);
}

void Clear_Record_Table_Rows(int table) {
  Record_Table* t = used(table);
  if (!t) return;
  while (t->first_row) unlink(t, t->first_row);
}

// ---- layout ----------------------------------------------------------------------

void Draw_Record_Table(int table) {
  Record_Table* t = used(table);
  if (!t) return;
  const int area = t->area;
  const int light = Nearest_RGB_Color(232, 232, 232), grey = Nearest_RGB_Color(130, 130, 130);
  int y = t->top, k = 1;
  for (Record_Table_Row* row = t->first_row; row; row = row->next, ++k) {
    // The first row's box begins 6 pixels higher, so with top 10 it starts at 4 while the row's
    // elements still count from 10.
    Add_Box_to_View_Area(area, t->left, k == 1 ? y - 6 : y, t->right, y + t->row_height, light);
    // The callback gets the address of the row's own record. That address holds until the row is
    // unlinked, and sorting does not change it.
    if (t->row_fct) t->row_fct(1, area, t->left, y, row->record);
    const int x = t->left;
    if (t->delete_option)
      hot_button(area, RECORD_ICON_DELETE, x + t->delete_dx, y + t->delete_dy, 14, row, &t->row_to_delete,
                 "Zeile l\x94schen");  // ö in code page 850
    if (t->duplicate_option) {
      if (limit_reached(t))
        Add_Icon_to_View_Area(area, Record_Table_Icon(RECORD_ICON_DUPLICATE_GREYED), x + t->duplicate_dx,
                              y + t->duplicate_dy, x + t->duplicate_dx + 18, y + t->duplicate_dy + 16, -1);
      else
        hot_button(area, RECORD_ICON_DUPLICATE, x + t->duplicate_dx, y + t->duplicate_dy, 18, row,
                   &t->row_to_duplicate, "Zeile duplizieren");
    }
    if (t->number_option) {
      char number[16];
      std::snprintf(number, sizeof number, "%d:", k);
      Add_Text_to_View_Area(area, x + t->number_dx, y + t->number_dy, number, SHEET_FONT_NORMAL, grey, 1);
    }
    y += t->row_height;
  }
  if (t->append_option && !limit_reached(t)) {
    Add_Box_to_View_Area(area, t->left, y, t->right, y + t->row_height - 5, light);
    hot_button(area, RECORD_ICON_APPEND, t->left + t->append_dx, y + t->append_dy, 35, t, &t->append_request,
               "neue Zeile anf\x81gen");  // ü in code page 850
  }
  // The columns keep absolute content coordinates, independent of the rows, so their buttons
  // appear even when the table has no rows.
  for (Record_Table_Column* c = t->first_column; c; c = c->next) {
    Add_Icon_to_View_Area(area, Record_Table_Icon(RECORD_ICON_COLUMN), c->x - 14, c->y - 8, c->x + 14, c->y + 8, -1);
    Add_Hot_Area_to_View_Area(area, c->x - 14, c->y - 8, c->x + 14, c->y + 8, c, &t->clicked_column);
    Set_Last_Hot_Area_Cursor(area, HOT_AREA_CURSOR);
  }
}

// ---- events ----------------------------------------------------------------------

int Handle_Record_Table_Event(int table) {
  Record_Table* t = used(table);
  if (!t) return 0;
  if (!M_LEFT && keyed_button(t)) {
    LAST_SHEET_EDIT_KEY = 0;
    View_Area_Sheet_Key(t->area);
    // The key has been used up even when no request came of it, hence at least 1.
    return std::max(1, take_request(t));
  }
  if (!M_LEFT) {
    Track_View_Area_Mouse(t->area);
    // The button is read again because tracking may have run into a press, which is then handled
    // in this same call.
    if (!M_LEFT) return 0;
  }
  for (;;) {
    int ox = 0, oy = 0, sx = 0, sy = 0, height = 0;
    View_Area_Screen_Origin(t->area, &ox, &oy);
    Inquire_View_Area_Scroll(t->area, &sx, &sy);
    View_Area_Size(t->area, nullptr, &height);
    const int rows = t->row_count + (t->append_option ? 1 : 0);
    // Column buttons stand above the first row, so a table with columns also claims the 25 pixels
    // above its top. Below, 3 rows of 20 pixels plus the append row reach 80 pixels down from the
    // top.
    const int y_top = oy + t->top - sy - (t->first_column ? 25 : 0);
    const int y_bottom = oy + t->top - sy + rows * t->row_height;
    if (M_XPOS < ox + t->left - sx || M_XPOS > ox + t->right - sx || M_YPOS < y_top || M_YPOS > y_bottom) return 0;
    LAST_SHEET_EDIT_KEY = 0;
    if (Handle_View_Area_Event(t->area) == 0) {
      QMU_MESSAGE message;
      InitQMUMessage(&message);
      while (M_LEFT && getkeymask() != 1) GetQMUMessage(QMU_EV_LEFT_UP | QMU_EV_MOVE, &message);
      return 1;
    }
    if (const int taken = take_request(t)) return taken;
    // Up and Down carry the edit to the same field one row higher or lower;
    // at the area's edge the area scrolls by a row first.
    const int step = LAST_SHEET_EDIT_KEY == KEY_UP ? -1 : LAST_SHEET_EDIT_KEY == KEY_DOWN ? 1 : 0;
    if (!step) {
      // A cell's edit that a key ended (Enter, Tab) leaves the sheet's keys
      // with the table, so that a digit typed next opens the cell again
      // instead of being dropped; after Enter the next Enter is the sheet's.
      if (LAST_SHEET_EDIT_KEY) Give_View_Area_Sheet_Keys(t->area);
      return 1;
    }
    const int y = M_YPOS + step * t->row_height;
    // With the area's origin at 100, height 200 and rows of 20, Down counts as at the edge when
    // the new y exceeds 290. Up does so at 109 or less, unless the area is already scrolled to the
    // top.
    const bool at_edge = step < 0 ? !(y > oy + 9 || sy == 0) : y > oy + height - t->row_height + 10;
    int dx = 0, dy = at_edge ? step * t->row_height : 0;
    if (at_edge) {
      Scroll_View_Area_By(t->area, &dx, &dy);
      Update_Scrollable_View_Area(t->area);
    }
    // The scroll distance is taken off again, since the contents have moved by it. From y 275 a
    // step down gives 295; after scrolling by 20 the click lands at 275, now on the next row.
    Pretend_View_Area_Click(M_XPOS, y - dy);
  }
}

// ---- rows ------------------------------------------------------------------------

void* First_Record_Table_Row(int table) {
  Record_Table* t = used(table);
  if (!t) return nullptr;
  // The iteration position lives in the table, so two loops over the same table at once would
  // disturb each other.
  t->cursor = t->first_row;
  return t->cursor ? t->cursor->record : nullptr;
}

void* Next_Record_Table_Row(int table) {
  Record_Table* t = used(table);
  if (!t || !t->cursor) return nullptr;
  t->cursor = t->cursor->next;
  return t->cursor ? t->cursor->record : nullptr;
}

int Count_Record_Table_Rows(int table) {
  const Record_Table* t = used(table);
  return t ? t->row_count : 0;
}

int Record_Table_Row_Index(int table, const void* record) {
  const Record_Table* t = used(table);
  if (!t) return 0;
  int k = 1;
  // Compares addresses, not contents: only a pointer obtained from this table's rows is found, and
  // an equal record elsewhere gives 0.
  for (const Record_Table_Row* row = t->first_row; row; row = row->next, ++k)
    if (row->record == record) return k;
  return 0;
}

void Move_Record_Table(int table, int top, int left) {
  Record_Table* t = used(table);
  if (!t) return;
  // The right edge and the columns shift by the same distance, which keeps width and layout: left
  // 30 to 50 takes right 330 to 350. Rows need no change, as drawing derives them from top and
  // left; nothing is redrawn here.
  const int dx = left - t->left, dy = top - t->top;
  t->left = left, t->top = top, t->right += dx;
  for (Record_Table_Column* c = t->first_column; c; c = c->next) c->x += dx, c->y += dy;
}

void Free_Record_Table(int table) {
  Record_Table* t = used(table);
  if (!t) return;
  Clear_Record_Table_Rows(table);
  // Freed separately because the template is not in the row list that was just cleared.
  if (t->template_row) QMUFree(QMU_TAG, t->template_row);
  for (Record_Table_Column* c = t->first_column; c;) {
    Record_Table_Column* next = c->next;
    QMUFree(QMU_TAG, c);
    c = next;
  }
  *t = Record_Table{};
}

void Free_Record_Tables_of_Area(int area) {
  for (int i = 0; i < MAX_RECORD_TABLES; ++i)
    if (T.tables[i].in_use && T.tables[i].area == area) Free_Record_Table(i);
}

const Record_Table* Get_Record_Table(int table) { return used(table); }

// ---- column menu -------------------------------------------------------------------

void Sort_Record_Table_Ascending() { sort_current(true); }
void Sort_Record_Table_Descending() { sort_current(false); }

namespace record_table {
// The current table and column of the column menu (for the fill dialog).
Record_Table* current_table() { return T.current_table; }
Record_Table_Column* current_column() { return T.current_column; }
}  // namespace record_table
