// Reader and writer of the load section (see load_section.h).
#include "stelvo/loadstruktur/load_section.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "stelvo/core/datafile.h"
#include "stelvo/core/report.h"
#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/zelkextr/einwirk_section.h"

namespace {

// ---- writing ------------------------------------------------------------

void Write_Named_Line_End(FILE* f, const char* name) {
  Write_Section_Name(f, name);
  std::fputc('\n', f);
}

// The position counts every node from 0, also those without remarks, because Remarks finds the
// node by it. With remarks on the first and third action only, the entries start with "1 0" and "1
// 2".
template <class T>
void Write_Remarks(FILE* f, int kind, const T* head) {
  int position = 0;
  for (const T* n = head; n; n = n->next, ++position) {
    if (!n->comment) continue;
    std::fprintf(f, " %d %d ", kind, position);
    Write_Long_Text(f, n->comment);
  }
}

// ---- reading ------------------------------------------------------------

// Decimal integers ("%d": a leading 0 is no octal mark).
bool Read_Int_Fields(FILE* f, int* values, int n) {
  // Stops at the first field that is no integer; the fields before it are already stored, so
  // callers use the values only after a true result.
  for (int i = 0; i < n; ++i)
    if (std::fscanf(f, "%d", &values[i]) != 1) return false;
  return true;
}

// The next integer is the list's closing -1.
bool Read_End(FILE* f) {
  int v = 0;
  return std::fscanf(f, "%d", &v) == 1 && v == -1;
}

// A name field "«...»" into a zeroed 256-byte buffer.
bool Read_Name(FILE* f, char (&buffer)[256]) {
  std::memset(buffer, 0, sizeof buffer);
  return Read_Quoted_Chunk(f, buffer) >= 0;
}

// The first `length` characters of the text, blank-padded to `length`.
void Store_Padded(char* name, const char* text, int length) {
  // The extra byte is the terminating null, so the target needs length + 1 bytes: 25 of the 28 for
  // actions, load cases and imperfections, and all 32 for folders.
  std::memcpy(name, Pad_Copy(text, length), static_cast<size_t>(length) + 1);
}

template <class T>
T* Node_At(T* head, int position) {
  // Positions count from 0; a negative one or one past the end gives null, which the callers store
  // as "none".
  if (position < 0) return nullptr;
  while (head && position-- > 0) head = head->next;
  return head;
}

void Warn_Newer_Version() {
  Report_Box("Warnung", {"Die das System beschreibende Datei wurde mit",
                         "einer jüngeren Version des Eingabemoduls erzeugt.",
                         "Der Versuch, die Struktur von Einwirkungen und",
                         "Lastfällen einzulesen, kann hierbei fehlschlagen!"});
}

// The section's version, or 0 when there is none to read.
int Find_Section(FILE* f) {
  // An embedded section has no keyword line: the stream must already stand at the count line, and
  // the version comes from the model. Otherwise the newer keyword is tried first, and the older
  // one, which carries no version, counts as 1.
  const Load_Structure* s = Get_Load_Structure();
  if (s->section_embedded) return s->section_version;
  int version = 0;
  if (Seek_Keyword_Int(LOAD_SECTION_KEYWORD, f, &version)) return version > 0 ? version : 0;
  if (Seek_Keyword_Int(LOAD_SECTION_KEYWORD_2001, f, nullptr)) return 1;
  No_Load_Section_Hook(f);
  return 0;
}

// Reads the section strictly front to back: each method goes on where the previous one left the
// stream, so they must be called in the order of Read_EINWIRK_2003_Editor.
struct Section_Reader {
  FILE* f;
  int version;
  int counts[6] = {};  // actions, last key, load cases, last key, imperfections, last key
  // Stays 0 for version 1, whose count line has no folder count.
  int n_ordner = 0;
  // Cleared when a list came up short but reading could go on; the final result is then 0 although
  // the later parts were still tried.
  bool complete = true;

  bool Count_Line();
  bool Actions();
  bool Ordner();
  bool Lastfaelle();
  bool Imperfektionen();
  void Group_Names();
  void Remarks();
};

// Version 1 has 6 integers on this line, version 2 adds the folder count and version 3 the display
// standard, which is 0 for older sections. The model is changed only after the whole line was
// read. The node counts serve as loop limits alone, since the creators count the nodes themselves.
bool Section_Reader::Count_Line() {
  Load_Structure* s = Get_Load_Structure();
  if (!Read_Int_Fields(f, counts, 6)) return false;
  if (version >= 2 && !Read_Int_Fields(f, &n_ordner, 1)) return false;
  int norm = 0;
  if (version >= 3 && !Read_Int_Fields(f, &norm, 1)) return false;
  s->einwirkungen.last_key = counts[1];
  s->lastfaelle.last_key = counts[3];
  s->imperfektionen.last_key = counts[5];
  s->norm = norm;
  return true;
}

// Action lines hold 5 integers up to version 3, then 6, 7 and 8.
bool Section_Reader::Actions() {
  // The tree flags are always the last integer, while the fields before them grew: in version 5 (7
  // integers) v[4] is vibration, v[5] the duration class and v[6] the flags; in version 3 the
  // flags are v[4].
  const int n_ints = version <= 3 ? 5 : version == 4 ? 6 : version == 5 ? 7 : 8;
  for (int i = 0; i < counts[0]; ++i) {
    int v[8] = {};
    char name[256];
    if (!Read_Int_Fields(f, v, n_ints) || !Read_Name(f, name)) {
      // A short line ends the action list; the next lists are read from here.
      complete = false;
      break;
    }
    EinwirkungNode* e = Create_EinwirkungNode();
    if (!e) return false;
    e->key = v[0];
    e->number = v[1];
    e->type = v[2];
    e->subtype = v[3];
    // Overrides the creator's default of 1, so actions from versions up to 3 generate no
    // vibrations.
    e->vibration = n_ints >= 6 ? v[4] : 0;
    // Older lines carry no class, so the creator's default stays: permanent for the first action,
    // medium for the others. As kled_auto becomes 0 for them, Apply_KLED_Auto leaves it alone.
    if (n_ints >= 7) e->kled = v[5];
    e->kled_auto = n_ints >= 8 ? v[6] : 0;
    e->tree_flags = v[n_ints - 1];
    Store_Padded(e->name, name, EINWIRKUNG_NAME_LENGTH);
  }
  Apply_KLED_Auto();
  return Read_End(f);
}

// Parents name running numbers (0 none, a negative number counts as 1); one
// that lies beyond the list, or that would close a cycle, is dropped, so that
// every walk up the folders ends.
void Resolve_Parents(const std::vector<int>& parents) {
  LastfallordnerNode* o = Get_Load_Structure()->ordner.head;
  // The nodes were appended in file order, so the i-th entry belongs to the i-th folder. All
  // parents start as null and each link is tested before it is set, so the walk upward meets no
  // cycle. If folder 1 names 2 and folder 2 names 1, the first link is kept and the second
  // dropped; a folder naming itself is caught at the first step.
  for (size_t i = 0; o && i < parents.size(); ++i, o = o->next) {
    const int number = parents[i] < 0 ? 1 : parents[i];
    LastfallordnerNode* p = number == 0 ? nullptr : Node_At(Get_Load_Structure()->ordner.head, number - 1);
    for (LastfallordnerNode* up = p; up; up = up->parent)
      if (up == o) {
        p = nullptr;
        break;
      }
    o->parent = p;
  }
}

// A folder may name a parent further down the list, so the numbers are collected and turned into
// pointers once all nodes exist. v[2] and v[3] are read but not used; the writer puts 0 there.
bool Section_Reader::Ordner() {
  std::vector<int> parents;
  for (int i = 0; i < n_ordner; ++i) {
    int v[7] = {};
    char name[256];
    if (!Read_Int_Fields(f, v, 7) || !Read_Name(f, name)) return false;
    LastfallordnerNode* o = Create_LastfallordnerNode();
    if (!o) return false;
    o->type = v[0];
    o->subtype = v[1];
    o->einwirkung = Get_Einwirkung_By_Index(v[5]);
    o->tree_flags = v[6];
    Store_Padded(o->name, name, ORDNER_NAME_LENGTH);
    parents.push_back(v[4]);
  }
  Number_Ordner();
  // The closing -1 is read before the parents are linked but judged afterwards, so the tree is
  // also linked when the mark is missing.
  const bool ended = Read_End(f);
  Resolve_Parents(parents);
  return ended;
}

bool Section_Reader::Lastfaelle() {
  // Version 1 has no folder field; v[5] then stays 0, which means outside any folder.
  const int n_ints = version >= 2 ? 6 : 5;
  for (int i = 0; i < counts[2]; ++i) {
    int v[6] = {};
    char name[256];
    if (!Read_Int_Fields(f, v, n_ints) || !Read_Name(f, name)) return false;
    LastfallNode* l = Create_LastfallNode();
    if (!l) return false;
    l->key = v[0];
    l->number = v[1];
    l->mode = v[2];
    l->group = v[3];
    // The action is a position from 0 with -1 for none, whereas the folder is a running number
    // from 1 with 0 for none: v[4] = 0 is the first action, v[5] = 1 the first folder.
    l->einwirkung = Get_Einwirkung_By_Index(v[4]);
    l->ordner = v[5] > 0 ? Node_At(Get_Load_Structure()->ordner.head, v[5] - 1) : nullptr;
    Store_Padded(l->name, name, EINWIRKUNG_NAME_LENGTH);
  }
  return Read_End(f);
}

// Each line holds six integers, two decimals and the name, followed by v[3] pairs of load-case
// number and factor.
bool Section_Reader::Imperfektionen() {
  for (int i = 0; i < counts[4]; ++i) {
    int v[6] = {};
    double d[2] = {};
    char name[256];
    if (!Read_Int_Fields(f, v, 6) || std::fscanf(f, "%lf%lf", &d[0], &d[1]) != 2 || !Read_Name(f, name)) return false;
    // An implausible factor count ends the reading before anything is allocated.
    if (v[3] > EINWIRK_MAX_COUNT) return false;
    ImperfektionNode* m = Create_ImperfektionNode();
    if (!m) return false;
    m->key = v[0];
    m->number = v[1];
    m->type = v[2];
    m->option = v[4];
    m->eigenform = v[5];
    m->ausmitte = d[0];
    m->kriechzahl = d[1];
    Store_Padded(m->name, name, EINWIRKUNG_NAME_LENGTH);
    // Without pairs the node keeps its null array and zero count, and the next line follows
    // directly.
    if (v[3] <= 0) continue;
    m->factors = Alloc_Imperfektion_Faktoren(v[3]);
    if (!m->factors) return false;
    int read = 0;
    while (read < v[3] && std::fscanf(f, "%d%lf", &m->factors[read].lastfall, &m->factors[read].faktor) == 2) ++read;
    // Counts only the pairs read in full, so a list broken off after 3 of 5 gives a factor_count
    // of 3 and an incomplete result.
    m->factor_count = read;
    if (read < v[3]) complete = false;
  }
  return Read_End(f);
}

// Index and name pairs; anything that is not one ends the names.
void Section_Reader::Group_Names() {
  for (;;) {
    int index = 0;
    char name[256];
    // The closing -1 ends the loop here as a negative index; a missing or damaged name part just
    // ends the names and is no failure of the section.
    if (std::fscanf(f, "%d", &index) != 1 || index < 0 || index >= ALTERNATIVGRUPPEN) return;
    if (!Read_Name(f, name)) return;
    Set_Alternativgruppe_Name(index, name);
  }
}

template <class T>
void Take_Remark(T* node, FILE* f) {
  if (!node) return;
  char* text = Read_Long_Text(f);
  // The node takes over the text that was read and releases its earlier one, so of two entries for
  // the same node the later one stays.
  std::free(node->comment);
  node->comment = text;
}

void Section_Reader::Remarks() {
  Load_Structure* s = Get_Load_Structure();
  for (;;) {
    int kind = 0, position = 0;
    // The closing -1 ends the loop in two ways: as a negative kind when another integer follows
    // it, or because the second integer is missing.
    if (std::fscanf(f, "%d%d", &kind, &position) != 2 || kind < 0) return;
    switch (kind) {
      case 1: Take_Remark(Node_At(s->einwirkungen.head, position), f); break;
      case 2: Take_Remark(Node_At(s->ordner.head, position), f); break;
      case 3: Take_Remark(Node_At(s->lastfaelle.head, position), f); break;
      case 4: Take_Remark(Node_At(s->imperfektionen.head, position), f); break;
      default: break;
    }
  }
}

}  // namespace

// Writes the parts in exactly the order the reader takes them: counts, actions, folders, load
// cases, imperfections, group names, remarks, each list closed by -1. A change to a line here
// needs a new version number and a matching branch in Section_Reader.
int Write_EINWIRK_2003_Editor(FILE* f) {
  if (!f) return 0;
  Apply_KLED_Auto();
  // The folder and load-case lines refer to folders by `index`, which is out of date after folders
  // were added or removed.
  Number_Ordner();
  const Load_Structure* s = Get_Load_Structure();
  if (!s->section_embedded) std::fprintf(f, "\n%s %d\n", LOAD_SECTION_KEYWORD, LOAD_SECTION_VERSION);
  std::fprintf(f, " %d %d %d %d %d %d %d %d\n", s->einwirkungen.count, s->einwirkungen.last_key, s->lastfaelle.count,
               s->lastfaelle.last_key, s->imperfektionen.count, s->imperfektionen.last_key, s->ordner.count, s->norm);

  for (const EinwirkungNode* e = s->einwirkungen.head; e; e = e->next) {
    std::fprintf(f, " %d %d %d %d %d %d %d %d ", e->key, e->number, e->type, e->subtype, e->vibration, e->kled,
                 e->kled_auto, e->tree_flags);
    Write_Named_Line_End(f, e->name);
  }
  std::fputs(" -1\n", f);

  for (const LastfallordnerNode* o = s->ordner.head; o; o = o->next) {
    // The two zeros keep the places of the fields the reader skips. Parent 0 means directly under
    // the action, and the action is written as its position from 0, or -1 for none.
    std::fprintf(f, " %d %d 0 0 %d %d %d ", o->type, o->subtype, o->parent ? o->parent->index : 0,
                 Einwirkung_Position(o->einwirkung), o->tree_flags);
    Write_Named_Line_End(f, o->name);
  }
  std::fputs(" -1\n", f);

  for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next) {
    std::fprintf(f, " %d %d %d %d %d %d ", l->key, l->number, l->mode, l->group, Einwirkung_Position(l->einwirkung),
                 l->ordner ? l->ordner->index : 0);
    Write_Named_Line_End(f, l->name);
  }
  std::fputs(" -1\n", f);

  for (const ImperfektionNode* m = s->imperfektionen.head; m; m = m->next) {
    // The count on the line is the number of pairs that follow it.
    const int pairs = m->factors && m->factor_count > 0 ? m->factor_count : 0;
    std::fprintf(f, " %d %d %d %d %d %d %f %f ", m->key, m->number, m->type, pairs, m->option, m->eigenform,
                 m->ausmitte, m->kriechzahl);
    Write_Named_Line_End(f, m->name);
    for (int k = 0; k < pairs; ++k) std::fprintf(f, "     %d %f\n", m->factors[k].lastfall, m->factors[k].faktor);
  }
  std::fputs(" -1\n", f);

  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g) {
    const char* name = Get_Alternativgruppe_Name(g);
    // Unnamed groups are left out, which is why each name carries its index.
    if (!*name) continue;
    std::fprintf(f, " %d ", g);
    Write_Named_Line_End(f, name);
  }
  std::fputs(" -1\n", f);

  Write_Remarks(f, 1, s->einwirkungen.head);
  Write_Remarks(f, 2, s->ordner.head);
  Write_Remarks(f, 3, s->lastfaelle.head);
  Write_Remarks(f, 4, s->imperfektionen.head);
  std::fputs(" -1\n", f);
  return std::ferror(f) ? 0 : 1;
}

int Read_EINWIRK_2003_Editor(FILE* f) {
  // The old structure goes first, so it is lost even when the stream is null or holds no section.
  // The embedded flag and its version are settings that survive this, and Find_Section still needs
  // them.
  Free_Load_Structure();
  if (!f) return 0;
  Section_Reader r{f, Find_Section(f)};
  if (r.version <= 0) return 0;
  if (r.version > LOAD_SECTION_VERSION) {
    Warn_Newer_Version();
    // Lowered to the newest known layout, so that the version tests below pick the field counts of
    // version 7.
    r.version = LOAD_SECTION_VERSION;
  }
  // Any failure ends the reading at once, because the stream then no longer stands at the start of
  // the next list.
  if (!r.Count_Line() || !r.Actions()) return 0;
  if (r.version >= 2 && !r.Ordner()) return 0;
  if (!r.Lastfaelle() || !r.Imperfektionen()) return 0;
  r.Group_Names();
  if (r.version >= 7) r.Remarks();
  return r.complete ? 1 : 0;
}
