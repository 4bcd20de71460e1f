// Print of the load structure (see load_print.h).
#include "stelvo/loadstruktur/load_print.h"

#include <string>

#include "stelvo/loadstruktur/einwirkung_texts.h"
#include "stelvo/loadstruktur/load_structure.h"

namespace {

// The vertical lines of the enclosing levels: x and whether still drawn.
struct Open_Lines {
  // Number of entries in use in `x` and `open`. Entries from `depth` upward are stale and get
  // overwritten by the next folder that draws at that level.
  int depth = 0;
  int x[PRINT_TREE_LEVELS] = {};
  bool open[PRINT_TREE_LEVELS] = {};
};
// The print's state: the open lines and the result of the last write.
struct Druck {
  Open_Lines lines;
  int result = 0;
};
// One module-wide state that the recursion of Print_Ordner_Strip works on, so only one print can
// run at a time.
Druck D;

// Every write goes through here, so that the last result is kept.
template <class... Args>
void Put(FILE* f, const char* format, Args... args) {
  // fprintf answers the character count or a negative value, and each write replaces the previous
  // answer. An earlier failure is therefore only found through ferror at the end of
  // Print_Load_Structure.
  D.result = std::fprintf(f, format, args...);
}

// Draws a line through the whole row height (0 to 58) for each level that still has children to
// come. A closed level keeps its slot but is skipped, so deeper levels keep their positions.
void Put_Open_Lines(FILE* f) {
  for (int i = 0; i < D.lines.depth; ++i)
    if (D.lines.open[i]) Put(f, " 1 %d 0 %d 58\n", D.lines.x[i], D.lines.x[i]);
}

// The connector at x: down to the row's middle for the last child, else
// through the whole row; then across to x_to.
void Put_Connector(FILE* f, int x, int last, int x_to) {
  // In a row 58 high, y counts upward: the last child's line runs from the top edge 58 to the
  // middle 30, and any other child's line runs on to the bottom edge 0 to meet the next row.
  if (last)
    Put(f, " 1 %d 30 %d 58\n", x, x);
  else
    Put(f, " 1 %d  0 %d 58\n", x, x);
  Put(f, " 1 %d 30 %d 30\n", x, x_to);
}

// Used only for load cases outside folders; inside a folder the folder's type decides and
// Ordner_Mode_Text supplies the text. An unknown mode prints question marks instead of stopping
// the print.
std::string Mode_Text(const LastfallNode* l) {
  switch (l->mode) {
    case LASTFALL_ALTERNATIV: return std::string("alternativ in Gruppe ") + Get_Gruppe_Letter(l->group);
    case LASTFALL_AUFTEILEN: return "additiv (abschnittsweise aufzuteilen)";
    case LASTFALL_ADDITIV: return "additiv";
    default: return "?????";
  }
}

// Walks the whole list and keeps the latest match, null when nothing matches. The callers need the
// last child before drawing starts, because its connector is shaped differently.
template <class T, class Match>
T* Last_Of(T* head, Match match) {
  T* last = nullptr;
  for (T* n = head; n; n = n->next)
    if (match(n)) last = n;
  return last;
}

// The table is left out when no group has a name; otherwise only the named groups get a line,
// under the letter 'A' + index.
void Put_Group_Table(FILE* f) {
  bool named = false;
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) named = named || *Get_Alternativgruppe_Name(g);
  if (!named) return;
  Put(f, "#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n 7\n Gruppe  Bezeichnung\n");
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g)
    if (*Get_Alternativgruppe_Name(g)) Put(f, "    %c    %s\n", 'A' + g, Get_Alternativgruppe_Name(g));
  Put(f, "#END_OF_TEXT\n\n");
}

// Writes the heading, the explaining text and the legend of symbols. The doubled percent signs
// come out as single ones, since each text passes through fprintf as a format.
void Put_Header(FILE* f) {
  Put(f, "#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n");
  Put(f,
      " Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und Lastfälle zueinander in "
      "einer Baumstruktur dargestellt. Auf der\n");
  Put(f,
      " rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden Objekten zugeordnet "
      "angegeben. Ein Lastfallordner entspricht\n");
  Put(f,
      " überlagerungstechnisch einer Extremierung der in ihm definierten Objekte und kann seinerseits wiederum "
      "additiv oder alternativ überlagert werden.\n");
  Put(f, "0 0 0\n-2\n");
  Put(f, "0 2200 0 85\n7 4\n 2 0 46 «verwendete Symbole:»\n");
  Put(f, "27 500 89 %%FONT%%\\EINWIRKUNG.OCM\n 2 590 46 «Einwirkung»\n");
  Put(f, "27 860 87 %%FONT%%\\LCSEFOLDER.OCM\n 2 950 46 «Lastfallordner»\n");
  Put(f, "27 1285 87 %%FONT%%\\LOADCASE.OCM\n 2 1360 46 «Lastfall»\n");
  Put(f, "27 1550 89 %%FONT%%\\IMPRFOLDER.OCM\n 2 1640 46 «Imperfektionsfälle»\n");
  Put(f, " 1 0 15 2200 15\n0\n");
}

void Put_Einwirkung(FILE* f, const EinwirkungNode* e) {
  Put(f, "65 260\n27 0 59 %%FONT%%\\EINWIRKUNG.OCM\n7 4\n");
  // Number and name are written twice, 2 units apart, so the strokes overlap and look heavier than
  // those of a load case; the type text below does the same.
  Put(f, " 2 90 16 «%d: %s»\n", e->number, e->name);
  Put(f, " 2 92 16 «%d: %s»\n", e->number, e->name);
  const char* type = Get_Einwirkung_Typ_Text(e->type, e->subtype);
  Put(f, " 2 900 16 «%s»\n", type);
  Put(f, " 2 902 16 «%s»\n", type);
  Put(f, "0\n");
}

void Put_Loose_Lastfall(FILE* f, const LastfallNode* l, int last) {
  Put(f, "58 58\n27 45 53 %%FONT%%\\LOADCASE.OCM\n7 4\n");
  Put(f, " 2 135 16 «%d: %s»\n", l->number, l->name);
  Put(f, "2 900 16 «%s»\n", Mode_Text(l).c_str());
  // x = 25 is the line of the action itself, the only level open here, so the connector alone
  // draws it and Put_Open_Lines is not needed.
  Put_Connector(f, 25, last, 45);
  Put(f, "0\n");
}

}  // namespace

// Draws the folder's row, then its subfolders by recursion, then its load cases. With x = 45 the
// connector stands at 25, the folder's own line at 70 and the children's symbols at 90, whose
// connectors (90 - 20) meet that line again.
void Print_Ordner_Strip(FILE* f, LastfallordnerNode* folder, int x, int last) {
  const Load_Structure* s = Get_Load_Structure();
  Put(f, "58 58\n27 %d 53 %%FONT%%\\LCSEFOLDER.OCM\n7 4\n", x);
  Put(f, " 2 %d 16 «%s»\n", x + 90, folder->name);
  Put(f, " 2 %d 16 «%s»\n", x + 91, folder->name);
  // The parent's type decides how this folder is superposed, so the parent is passed on, null for
  // a folder directly under its action.
  Put(f, " 2 900 16 «%s»\n", Ordner_Mode_Text(folder->parent));
  Put(f, " 2 901 16 «%s»\n", Ordner_Mode_Text(folder->parent));
  Put_Open_Lines(f);
  Put_Connector(f, x - 20, last, x);
  Put(f, "0\n");

  // The folder's own line at x + 25 while children follow; load cases come
  // after subfolders, so the last child is the last load case if any.
  const int level = D.lines.depth;
  // Level 0 belongs to the action, which leaves levels 1 to 28 for nested folders. A folder beyond
  // that leaves the arrays and the depth untouched, while its children still get their connectors.
  const bool own_line = level < PRINT_TREE_LEVELS;
  if (own_line) {
    D.lines.x[level] = x + 25;
    D.lines.open[level] = true;
    D.lines.depth = level + 1;
  }
  const LastfallNode* last_case = Last_Of(s->lastfaelle.head, [&](const LastfallNode* l) { return l->ordner == folder; });
  const LastfallordnerNode* last_sub =
      Last_Of(s->ordner.head, [&](const LastfallordnerNode* o) { return o->parent == folder; });
  for (LastfallordnerNode* sub = s->ordner.head; sub; sub = sub->next) {
    if (sub->parent != folder) continue;
    // As soon as the folder holds a load case, no subfolder is the last child, because the load
    // cases are drawn below all subfolders.
    const bool is_last = !last_case && sub == last_sub;
    // Closed before the recursion, so that neither the subfolder's row nor the rows of its subtree
    // continue a line that ends at this connector.
    if (is_last && own_line) D.lines.open[level] = false;
    Print_Ordner_Strip(f, sub, x + 45, is_last);
  }
  for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next) {
    if (l->ordner != folder) continue;
    const bool is_last = l == last_case;
    if (is_last && own_line) D.lines.open[level] = false;
    Put(f, "58 58\n27 %d 53 %%FONT%%\\LOADCASE.OCM\n7 4\n", x + 45);
    Put(f, " 2 %d 16 «%d: %s»\n", x + 135, l->number, l->name);
    Put(f, " 2 900 16 «%s»\n", Ordner_Mode_Text(folder));
    Put_Open_Lines(f);
    Put_Connector(f, x + 25, is_last, x + 45);
    Put(f, "0\n");
  }
  // Gives the level back, so the next sibling reuses the slot and the caller's lines are as before
  // the call.
  D.lines.depth = level;
}

int Print_Load_Structure(FILE* f) {
  Apply_KLED_Auto();
  const Load_Structure* s = Get_Load_Structure();
  D.result = 0;
  Put_Group_Table(f);
  Put_Header(f);
  for (const EinwirkungNode* e = s->einwirkungen.head; e; e = e->next) {
    Put_Einwirkung(f, e);
    // Picks folders directly under this action; nested ones are reached through the recursion and
    // would otherwise be drawn twice.
    auto top = [&](const LastfallordnerNode* o) { return o->einwirkung == e && !o->parent; };
    auto loose = [&](const LastfallNode* l) { return l->einwirkung == e && !l->ordner; };
    const LastfallNode* last_case = Last_Of(s->lastfaelle.head, loose);
    const LastfallordnerNode* last_folder = Last_Of(s->ordner.head, top);
    // Each action starts a new tree with a single line at x = 25, open until its last child is
    // drawn.
    D.lines = Open_Lines{};
    D.lines.depth = 1;
    D.lines.x[0] = 25;
    D.lines.open[0] = true;
    for (LastfallordnerNode* o = s->ordner.head; o; o = o->next) {
      if (!top(o)) continue;
      const bool is_last = !last_case && o == last_folder;
      if (is_last) D.lines.open[0] = false;
      Print_Ordner_Strip(f, o, 45, is_last);
    }
    for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next)
      if (loose(l)) Put_Loose_Lastfall(f, l, l == last_case);
  }
  // Load cases without an action belong to no tree; they follow at the left edge with the note
  // that the checks ignore them.
  for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next) {
    if (l->einwirkung) continue;
    Put(f, "58 58\n27 0 53 %%FONT%%\\LOADCASE.OCM\n7 4\n");
    Put(f, " 2 90 16 «%d: %s»\n", l->number, l->name);
    Put(f, "2 900 16 «bleibt bei den Nachweisen unberücksichtigt»\n0\n");
  }
  if (s->imperfektionen.head) {
    Put(f, "58 58\n27 0 53 %%FONT%%\\IMPRFOLDER.OCM\n7 4\n");
    Put(f, " 2 90 16 «Imperfektionsfälle»\n 2 92 16 «Imperfektionsfälle»\n0\n");
    for (const ImperfektionNode* m = s->imperfektionen.head; m; m = m->next) {
      Put(f, "58 58\n27 45 53 %%FONT%%\\IMPERFEKTION.OCM\n7 4\n");
      Put(f, " 2 135 16 «%d: %s»\n", m->number, m->name);
      Put_Connector(f, 25, !m->next, 45);
      Put(f, "0\n");
    }
  }
  // The stream's error mark stays set after a failed write, so a failure in the middle gives -1
  // even when the last write went well.
  return std::ferror(f) ? -1 : D.result;
}
