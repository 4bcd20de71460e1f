// Reading the check-definition file (see nachweis_typen.h).
#include "stelvo/nachweise/nachweis_typen.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/runtime/paths.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/report.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_screen_hooks.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_val.h"

namespace {

constexpr int COUNTED_PROPERTIES = 19;
constexpr int STRUCTURE_COLOURS = 33;
constexpr int STYLE_NORMAL = 4096, STYLE_EMPHASISED = 69632;

// The check types read and their structure tree, with the counts and the
// structure's colours.
struct Typen {
  NachweisTyp* type_head = nullptr;
  NachweisTyp* type_tail = nullptr;
  int types_read = 0;
  int loaded = 0;
  Nachweis_Structure_Node* structure_root = nullptr;
  int structure_read = 0;
  int structure_colours[STRUCTURE_COLOURS] = {};
  // The last read failed (and named the file): the readers of one operation
  // do not read it again, until an operation asks afresh.
  int failed = 0;
};
Typen T;

// A text field into `to` (cut to max); false when no field opens there.
bool Read_Field(FILE* f, char* to, size_t max) {
  char buffer[256];
  if (Read_Quoted_Chunk(f, buffer) < 0) return false;
  Copy_Trim_Pad(buffer, to, static_cast<int>(max) + 1, 0);
  return true;
}

// The help file of the definition file counts only when it names a file of
// the private data path itself.
bool Is_Plain_File_Name(const char* name) {
  return *name && !std::strpbrk(name, "/\\") && !std::strstr(name, "..");
}

// The separator after a default: "(" brings the dependency and a closing
// character, every other character none.
void Read_Dependency(FILE* f, Nachweis_Property& p) {
  if (Skip_Blanks_Getc(f) != '(') return;
  if (std::fscanf(f, "%d%d", &p.depends_on, &p.depends_value) != 2) p.depends_on = p.depends_value = 0;
  Skip_Blanks_Getc(f);
}

// What a reader of one record found: the record, the end of the records, or
// a record that breaks off (the file is not whole).
enum class Gelesen { satz, ende, bruch };

// One property entry into p; the entries end with a negative field number.
Gelesen Read_Property(FILE* f, Nachweis_Property& p) {
  p = {};
  for (;;) {
    if (std::fscanf(f, "%d", &p.field) != 1) return Gelesen::bruch;
    if (p.field < 0) return Gelesen::ende;
    const int letter = Skip_Blanks_Getc(f);
    if (letter == 'Y') {
      if (std::fscanf(f, "%d", &p.extra_space) != 1) return Gelesen::bruch;
      continue;  // the entry itself follows
    }
    if (letter == 'L') {
      p.kind = 1;
      if (std::fscanf(f, "%d", &p.def) != 1) return Gelesen::bruch;
      Read_Dependency(f, p);
    } else if (letter == 'A') {
      p.kind = 2;
      if (std::fscanf(f, "%d%d%d", &p.def, &p.group, &p.value) != 3) return Gelesen::bruch;
      Read_Dependency(f, p);
    } else if (letter == 'T') {
      p.kind = 3;
      if (std::fscanf(f, "%d%d", &p.extra_space, &p.value) != 2) return Gelesen::bruch;
    }
    break;
  }
  return std::fscanf(f, "%d", &p.indent) == 1 && Read_Field(f, p.label, 63) ? Gelesen::satz : Gelesen::bruch;
}

void Options_Sheet_Size(NachweisTyp& t) {
  int width = 170, height = 90;
  for (int i = 0; i < t.n_props; ++i) {
    const Nachweis_Property& p = t.props[i];
    const int label = pxTextWidth(Trim_Copy(p.label), -1);
    if (p.kind == 1 || p.kind == 2) width = std::max(width, p.indent + 50 + label + 20);
    if (p.kind == 3) width = std::max(width, p.indent + 30 + label + 20);
    height += 19 + (p.kind >= 1 && p.kind <= 3 ? p.extra_space : 0);
  }
  t.options_width = width;
  t.options_height = height;
}

// The object lists of a type; more than three are read and dropped. False
// when the count or a list breaks off.
bool Read_Object_Lists(FILE* f, NachweisTyp& t) {
  int count = 0;
  if (std::fscanf(f, "%d", &count) != 1 || count < 0) return false;
  for (int i = 0; i < count; ++i) {
    int kind = 0, mode = 0;
    char name[40];
    if (std::fscanf(f, "%d%d", &kind, &mode) != 2 || !Read_Field(f, name, 39) || !*name) return false;
    if (i >= 3) continue;
    t.object_kind[i] = kind;
    t.default_selection[i] = mode;
    std::memcpy(t.list_name[i], name, sizeof name);
    t.n_lists = i + 1;
  }
  return true;
}

// The types end at the file's end or at its first chapter ("#COLORS").
bool Types_End(FILE* f) {
  const int c = Skip_Blanks_Getc(f);
  if (c == EOF) return true;
  std::ungetc(c, f);
  return c == '#';
}

// One type; at a type that breaks off, the record read so far stays.
Gelesen Read_Type(FILE* f) {
  if (Types_End(f)) return Gelesen::ende;
  int v[11];
  if (std::fscanf(f, "%d%i%i%i%i%i%i%i%i%i%i", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                  &v[9], &v[10]) != 11)
    return Gelesen::bruch;
  NachweisTyp* t = Append_Nachweis_Typ();
  if (!t) return Gelesen::bruch;
  t->number = v[0];
  t->material = v[1];
  t->envelope_mask = v[2];
  t->combination_mask = v[3];
  t->limit_state_class = v[4];
  t->default_limit_state = v[5];
  t->service_class = v[6];
  t->default_service = v[7];
  t->rule_class = v[8];
  t->default_rule = v[9];
  t->calc_mode = v[10];
  char name[51];
  if (!Read_Field(f, name, 50) || !Read_Field(f, t->line2, 70) || !Read_Field(f, t->help_key, 29))
    return Gelesen::bruch;
  std::snprintf(t->name, sizeof t->name, "%-50s", name);
  if (std::fscanf(f, "%d%d%d", &t->colour[0], &t->colour[1], &t->colour[2]) != 3) return Gelesen::bruch;

  Nachweis_Property p;
  Gelesen entry;
  while ((entry = Read_Property(f, p)) == Gelesen::satz) {
    if (t->n_props < COUNTED_PROPERTIES) {
      t->props[t->n_props++] = p;
    } else {
      t->props[COUNTED_PROPERTIES] = p;
      std::printf("maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n");
    }
  }
  if (t->n_props > 0) Options_Sheet_Size(*t);
  if (entry == Gelesen::bruch || !Read_Object_Lists(f, *t) || std::fscanf(f, "%lf", &t->char_factor) != 1)
    return Gelesen::bruch;
  ++T.types_read;
  return Gelesen::satz;
}

// The types of a file that is not whole are not taken: the checks would
// lose their combinations and entries without a word.
void Free_Types_Read() {
  while (NachweisTyp* t = T.type_head) {
    T.type_head = t->next;
    QMUFree(QMU_TAG, t);
  }
  T.type_tail = nullptr;
  T.types_read = 0;
}

// A failed read is remembered: named once, not retried within the operation.
int Fail_Read(std::initializer_list<const char*> lines) {
  Report_Box(nullptr, lines);
  T.failed = 1;
  return 0;
}

void Read_Colours(FILE* f) {
  char line[512];
  while (Read_Line_No_Newline(line, sizeof line, f)) {
    int index, r, g, b;
    if (std::sscanf(line, "%d%d%d%d", &index, &r, &g, &b) != 4 || index < 0) return;
    if (index < STRUCTURE_COLOURS) T.structure_colours[index] = Nearest_RGB_Color(r, g, b);
  }
}

void Free_Structure(Nachweis_Structure_Node* n) {
  while (n) {
    Nachweis_Structure_Node* next = n->next;
    Free_Structure(n->child);
    QMUFree(QMU_TAG, n);
    n = next;
  }
}

Nachweis_Structure_Node* New_Structure_Node(const char* name) {
  auto* n = static_cast<Nachweis_Structure_Node*>(QMUCalloc(QMU_TAG, 1, sizeof(Nachweis_Structure_Node)));
  if (!n) return nullptr;
  n->style = STYLE_NORMAL;
  n->text_colour = n->symbol_colour = n->selected_background = BLACK_CI;
  n->background = WHITE_CI;
  Copy_Trim_Pad(name, n->name, 52, 0);
  return n;
}

int Table_Colour(int index, int fallback) {
  return index >= 0 && index < STRUCTURE_COLOURS ? T.structure_colours[index] : fallback;
}

void Structure_Error(const char* what) {
  std::printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); %s\n", what);
}

}  // namespace

NachweisTyp* Append_Nachweis_Typ() {
  auto* t = static_cast<NachweisTyp*>(QMUCalloc(QMU_TAG, 1, sizeof(NachweisTyp)));
  if (!t) return nullptr;
  t->prev = T.type_tail;
  if (T.type_tail) T.type_tail->next = t;
  else T.type_head = t;
  T.type_tail = t;
  return t;
}

NachweisTyp* First_Nachweis_Typ() { return T.type_head; }

NachweisTyp* Find_Nachweis_Typ(int number) {
  for (NachweisTyp* t = T.type_head; t; t = t->next)
    if (t->number == number) return t;
  return nullptr;
}

int Count_Nachweis_Typen_Read() { return T.types_read; }
int Nachweis_Typen_Loaded() { return T.loaded; }
const Nachweis_Structure_Node* Nachweis_Structure_Root() { return T.structure_root; }
int Nachweis_Structure_Read() { return T.structure_read; }
const int* Nachweis_Structure_Colours() { return T.structure_colours; }

void Free_Nachweis_Types() {
  Free_All_Nachweise();
  Free_Types_Read();
  T.loaded = 0;
  T.failed = 0;
  Free_Structure(T.structure_root);
  T.structure_root = nullptr;
  T.structure_read = 0;
}

Nachweis_Structure_Node* Read_Nachweis_Structure_Node(FILE* f, int kind) {
  char name[256] = "";
  int type_number = 0;
  if (kind == 1) {
    if (Read_Quoted_Chunk(f, name) < 0) name[0] = '\0';
    name[50] = '\0';
  } else {
    int number = 0;
    if (std::fscanf(f, "%d", &number) != 1 || number < 1) {
      Structure_Error("Nachweis-Id?");
      return nullptr;
    }
    const NachweisTyp* t = Find_Nachweis_Typ(number);
    Copy_Trim_Pad(t ? t->name : "????????", name, 52, 0);
    type_number = number;
  }
  Nachweis_Structure_Node* n = New_Structure_Node(name);
  if (!n) return nullptr;
  n->type_number = type_number;
  Skip_Blanks_Getc(f);
  int a[5];
  if (std::fscanf(f, "%d%d%d%d%d", &a[0], &a[1], &a[2], &a[3], &a[4]) == 5) {
    n->style = a[0] ? STYLE_EMPHASISED : STYLE_NORMAL;
    n->text_colour = Table_Colour(a[1], BLACK_CI);
    n->symbol_colour = Table_Colour(a[2], BLACK_CI);
    n->background = Table_Colour(a[3], WHITE_CI);
    n->selected_background = Table_Colour(a[4], BLACK_CI);
  }
  Skip_Blanks_Getc(f);
  return n;
}

int Read_Nachweis_Structure(FILE* f) {
  Free_Structure(T.structure_root);
  T.structure_root = nullptr;
  T.structure_read = 0;
  std::fill(std::begin(T.structure_colours), std::end(T.structure_colours), 0);
  if (!Seek_Keyword_Line(f, "#COLORS", 1)) return 0;
  Read_Colours(f);
  if (!Seek_Keyword_Line(f, "#STRUCTURE", 1)) return 0;
  T.structure_root = New_Structure_Node("ROOT");
  if (!T.structure_root) return 0;
  T.structure_root->expanded = 1;

  Nachweis_Structure_Node* current = T.structure_root;
  bool as_child = true;        // the next node becomes the first child of current
  bool braces_empty = false;   // "{" seen and no node since
  bool child_before = false;   // as_child before that "{"
  for (;;) {
    const int c = Skip_Blanks_Getc(f);
    if (c == '*' || c == '+') {
      Nachweis_Structure_Node* n = Read_Nachweis_Structure_Node(f, c == '*' ? 1 : 2);
      if (!n) return 0;
      if (as_child) {
        n->parent = current;
        n->next = current->child;
        current->child = n;
      } else {
        n->parent = current->parent;
        n->next = current->next;
        current->next = n;
      }
      current = n;
      as_child = braces_empty = false;
    } else if (c == '{') {
      child_before = as_child;
      as_child = braces_empty = true;
    } else if (c == '}') {
      if (braces_empty) {
        // Empty braces change nothing.
        as_child = child_before;
        braces_empty = false;
      } else if (current->parent) {
        current = current->parent;
        as_child = false;
      }
    } else if (c == '#') {
      T.structure_read = 1;
      return 1;
    } else {
      Structure_Error("erwarte * + { }");
      return 0;
    }
  }
}

void Ask_Nachweis_Def_Afresh() { T.failed = 0; }

int Read_Nachweis_Def() {
  if (T.failed) return 0;
  const std::string path = std::string(CurOb_Privat_Datapath()) + "\\" + Nachweis_Def_File();
  FILE* f = rt::fopen(path.c_str(), "r");
  if (!f) {
    // code page 1252: 0xF6 is the o umlaut
    return Fail_Read({"Dateier\xF6" "ffungsfehler:", path.c_str()});
  }
  char help[256];
  if (Read_Quoted_Chunk(f, help) > 0 && Is_Plain_File_Name(help) && Nachweis_Screens().help_file)
    Nachweis_Screens().help_file((std::string(CurOb_Privat_Datapath()) + "\\" + help).c_str());
  Gelesen type;
  while ((type = Read_Type(f)) == Gelesen::satz) {
  }
  // A file without a single type defines nothing a check could be made of.
  if (type == Gelesen::bruch || !T.type_head) {
    std::fclose(f);
    Free_Types_Read();
    return Fail_Read({"Die Datei der Nachweisdefinitionen ist fehlerhaft:", path.c_str()});
  }
  // The reader keeps the structure switch itself; the file counts as read
  // whether or not its tree (the type chooser's) was whole.
  (void)Read_Nachweis_Structure(f);
  std::fclose(f);
  T.loaded = 1;
  Read_Nachweis_Val();
  return 1;
}
