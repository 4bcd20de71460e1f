// Cross sections as text and their readable dump (see xmasque_text.h).
#include "stelvo/zelkextr/xmasque_text.h"

#include <cstring>

#include "stelvo/zelkextr/xmasque_intern.h"

namespace {

// Set in a written flags word when the line has a reference; never in memory.
constexpr unsigned LINIE_MIT_BEZUG = 0x800000;
// Writer and reader both loop up to this count, so changing it changes the record format for every
// line that is not extern. The dump prints only the first eight values.
constexpr int GESETZ_WERTE = 10;
// The line name is framed by the CP850 bytes 0xAE and 0xAF.
constexpr int NAME_ENDE = 0xAF;  // »

// Addresses the values as an array that starts at betaD. This holds only while Gesetzwerte keeps
// GESETZ_WERTE doubles in a row from betaD on, in the order in which the text lists them.
double* Werte_Feld(Gesetzwerte& w) { return &w.betaD; }
const double* Werte_Feld(const Gesetzwerte& w) { return &w.betaD; }

// fprintf answers a negative number on an error and otherwise the count of characters, so 0 also
// passes as written.
bool Geschrieben(int ergebnis) { return ergebnis >= 0; }

// Works for an untyped object only while the head is the very first member of its class; a member
// placed before it would make each head function read wrong data.
const Objektkopf* Kopf(const void* object) { return static_cast<const Objektkopf*>(object); }

// " %d" with the count bounded before anything is built for it.
bool Read_Anzahl(FILE* f, int* n) {
  // 0 is a valid count and gives an empty list; -1 and 100001 both fail. The number is stored
  // before it is checked, so n must not be used after a false answer.
  return std::fscanf(f, " %d", n) == 1 && *n >= 0 && *n <= XM_TEXT_MAX_ANZAHL;
}

// Writes "%d\n" with the count and then every entry; 0 on a missing entry or
// a failed write.
template <typename T, typename W>
int Write_Liste(FILE* f, int n, T* (*get)(const Querschnitt*, int), const Querschnitt* qs, W write) {
  // An empty list still writes its "0" line, because the reader expects a count for each list.
  if (!Geschrieben(std::fprintf(f, "%d\n", n))) return 0;
  for (int i = 0; i < n; ++i) {
    T* o = get(qs, i);
    if (!o || !write(f, o)) return 0;
  }
  return 1;
}

// Reads " %d" and that many records, each appended by its reader.
template <typename R>
bool Read_Liste(FILE* f, Querschnitt* qs, R read) {
  // The reader's returned pointer serves as the success flag. Records read before a failure are
  // already appended to the section, so they are left to whoever frees the section.
  int n = 0;
  if (!Read_Anzahl(f, &n)) return false;
  for (int i = 0; i < n; ++i)
    if (!read(f, qs)) return false;
  return true;
}

// Gives a read object the numbers of its head and, with a section, appends
// it; frees it and answers null when the append fails.
template <typename T>
T* Anhaengen(T* o, const Objektkopf& kopf, Querschnitt* qs, int (*add)(Querschnitt*, T*), int (*frei)(T*)) {
  // The objects are created with number 0 and get the numbers from the text here, before the
  // append, so that the append already sees the final head.
  Copy_Objektkopf(o, &kopf);
  // Without a section the object is returned unattached and the caller has to free it. After a
  // failed append it belongs to nobody and is freed here.
  if (qs && !add(qs, o)) {
    frei(o);
    return nullptr;
  }
  return o;
}

// Fills a freshly created group from a count and its entries. Point and line groups carry a number
// and a value per entry, areas only the number of the edge. The nodes and edges must already be in
// the section, as they are searched there. On failure the group stays partly filled and
// Read_Querschnittsgruppe frees it.
bool Read_Gruppenglieder(FILE* f, Querschnitt* qs, Querschnittsgruppe* g) {
  int n = 0, intern = 0;
  double wert = 0.0;
  switch (g->art) {
    case Punktgruppe:
      if (!Read_Anzahl(f, &n)) return false;
      for (int i = 0; i < n; ++i) {
        if (std::fscanf(f, " %d %lf", &intern, &wert) != 2) return false;
        if (!Add_Gruppe_Punkt(g, Find_Querschnittsknoten_Intern(qs, intern), wert)) return false;
      }
      return true;
    case Flaeche:
      if (!Read_Anzahl(f, &n)) return false;
      for (int i = 0; i < n; ++i) {
        if (std::fscanf(f, " %d", &intern) != 1) return false;
        if (!Add_Gruppe_Kante(g, Find_Querschnittskante_Intern(qs, intern))) return false;
      }
      return true;
    case Liniengruppe:
      if (!Read_Anzahl(f, &n)) return false;
      for (int i = 0; i < n; ++i) {
        if (std::fscanf(f, " %d %lf", &intern, &wert) != 2) return false;
        if (!Add_Gruppe_Linie(g, Find_Querschnittskante_Intern(qs, intern), wert)) return false;
      }
      return true;
    // A circle ends here too: it has no member list, and its reader takes centre and radius
    // itself.
    default:
      return false;
  }
}

}  // namespace

// ---- heads -------------------------------------------------------------------------

int Write_Objektkopf(FILE* f, const void* object) {
  // The class is checked as well because its short word opens the line.
  if (!f || !object || !Kopf(object)->klasse) return 0;
  const Objektkopf* k = Kopf(object);
  return Geschrieben(std::fprintf(f, "%s %d %d\n", k->klasse->kurz, k->nummer, k->intern)) ? 1 : 0;
}

// The head is filled only after the word and both numbers have been accepted, so a failed read
// leaves the caller's head as it was. References start at 0, since the text does not carry them.
int Read_Objektkopf(FILE* f, const Querschnitt_Klasse* klasse, Objektkopf* kopf) {
  if (!f || !klasse || !kopf) return 0;
  // One byte more than the limit shows an over-long word without overflow.
  char wort[XM_TEXT_MAX_KLASSENWORT + 2];
  int nummer = 0, intern = 0;
  // The leading blank skips the line break that the previous record's last scan left in the
  // stream.
  if (std::fscanf(f, " %21s %d %d", wort, &nummer, &intern) != 3) return 0;
  static_assert(XM_TEXT_MAX_KLASSENWORT == 20, "scan width above");
  // The comparison is exact, so a record of another class stops the read instead of being taken
  // for this one.
  if (std::strcmp(wort, klasse->kurz) != 0) return 0;
  *kopf = Objektkopf{klasse, nummer, intern, 0};
  return 1;
}

// Closes its line itself. Dump_Eintraege and the circle case rely on this: they print the start of
// a line and let this function finish it.
void Dump_Objektkopf(FILE* f, const void* object) {
  if (!f || !object || !Kopf(object)->klasse) return;
  const Objektkopf* k = Kopf(object);
  std::fprintf(f, " %s %d (%d, R%d)\n", k->klasse->name, k->nummer, k->intern, k->refs);
}

// ---- writers -----------------------------------------------------------------------

int Write_Querschnittsknoten(FILE* f, const Querschnittsknoten* k) {
  // Six significant digits are kept: a coordinate of 12.3456789 is written as 12.3457 and comes
  // back as that value.
  if (!f || !k || !Write_Objektkopf(f, k)) return 0;
  return Geschrieben(std::fprintf(f, "%.6g %.6g\n", k->y, k->z)) ? 1 : 0;
}

// Both end nodes are tested before the head goes out, so an edge lacking one writes nothing at
// all.
int Write_Querschnittskante(FILE* f, const Querschnittskante* e) {
  if (!f || !e || !e->anf || !e->end || !Write_Objektkopf(f, e)) return 0;
  return Geschrieben(std::fprintf(f, "%d %d %d %.6g\n", e->type, e->anf->kopf.intern, e->end->kopf.intern, e->stich))
             ? 1
             : 0;
}

// Writes head, flags and name, then up to two optional parts: the values unless the line is
// extern, and factor and number of the reference if there is one. The flags word tells the reader
// which parts follow, so both sides must test the same bits.
int Write_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* l) {
  if (!f || !l || !Write_Objektkopf(f, l)) return 0;
  // The reference bit is derived from the pointer alone. A stray bit in memory would otherwise
  // announce a reference part that is never written, and the reader would take the next record for
  // it.
  unsigned flags = l->flags & ~LINIE_MIT_BEZUG;
  if (l->bezug) flags |= LINIE_MIT_BEZUG;
  if (!Geschrieben(std::fprintf(f, "%d «%s»\n", static_cast<int>(flags), l->name ? l->name : "???"))) return 0;
  // An extern line leaves its values out, because the reader fetches them by name from the
  // standard lines.
  if (!(flags & LINIE_EXTERN)) {
    const double* w = Werte_Feld(l->werte);
    for (int i = 0; i < GESETZ_WERTE; ++i)
      if (!Geschrieben(std::fprintf(f, " %.6g", w[i]))) return 0;
    if (!Geschrieben(std::fprintf(f, "\n"))) return 0;
  }
  // The referenced line's current number, which is what a reader finds it by.
  if (l->bezug && !Geschrieben(std::fprintf(f, " %lf %d\n", l->bezugsfaktor, l->bezug->kopf.intern))) return 0;
  return 1;
}

// Writes head, kind and the line's internal number, then the part that depends on the kind: centre
// and radius for a circle, a counted member list for the others.
int Write_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* g) {
  if (!f || !g || !g->werkstoff || !Write_Objektkopf(f, g)) return 0;
  if (!Geschrieben(std::fprintf(f, "%d %d\n", g->art, g->werkstoff->kopf.intern))) return 0;
  if (g->art == Kreis) {
    if (!g->mittelpunkt) return 0;
    return Geschrieben(std::fprintf(f, "%d %.6g\n", g->mittelpunkt->kopf.intern, g->radius)) ? 1 : 0;
  }
  const int n = Ptr_Array_Count(g->glieder);
  if (!Geschrieben(std::fprintf(f, "%d\n", n))) return 0;
  for (int i = 0; i < n; ++i) {
    const void* glied = Ptr_Array_Get(g->glieder, i);
    if (!glied) return 0;
    int ergebnis;
    // The member list of an area holds the edges themselves, while point and line groups hold
    // entries that pair an object with a value. Casting by the wrong kind would read foreign
    // memory.
    if (g->art == Flaeche) {
      ergebnis = std::fprintf(f, "%d\n", Kopf(glied)->intern);
    } else {
      const auto* eintrag = static_cast<const Gruppeneintrag*>(glied);
      // An entry uses its node in a point group and its edge in a line group; the value is written
      // beside it.
      const void* objekt = g->art == Punktgruppe ? static_cast<const void*>(eintrag->knoten) : eintrag->kante;
      if (!objekt) return 0;
      ergebnis = std::fprintf(f, "%d %.6g\n", Kopf(objekt)->intern, eintrag->wert);
    }
    if (!Geschrieben(ergebnis)) return 0;
  }
  return 1;
}

// Read_Querschnitt must read the lists in this same order: edges look up nodes, and groups look up
// lines, nodes and edges. The chain stops at the first list that fails.
int Write_Querschnitt(FILE* f, const Querschnitt* qs) {
  if (!f || !qs || !Write_Objektkopf(f, qs)) return 0;
  return Write_Liste(f, Count_Querschnittsknoten(qs), Get_Querschnittsknoten, qs, Write_Querschnittsknoten) &&
                 Write_Liste(f, Count_Querschnittskanten(qs), Get_Querschnittskante, qs, Write_Querschnittskante) &&
                 Write_Liste(f, Count_Spannungsdehnungslinien(qs), Get_Spannungsdehnungslinie, qs,
                             Write_Spannungsdehnungslinie) &&
                 Write_Liste(f, Count_Querschnittsgruppen(qs), Get_Querschnittsgruppe, qs, Write_Querschnittsgruppe)
             ? 1
             : 0;
}

// ---- readers -----------------------------------------------------------------------

Querschnittsknoten* Read_Querschnittsknoten(FILE* f, Querschnitt* qs) {
  Objektkopf kopf;
  double y = 0.0, z = 0.0;
  // Nothing has been created until head and coordinates are read, so these early exits have
  // nothing to free.
  if (!Read_Objektkopf(f, &Klasse_Querschnittsknoten, &kopf)) return nullptr;
  if (std::fscanf(f, " %lf %lf", &y, &z) != 2) return nullptr;
  Querschnittsknoten* k = Create_Querschnittsknoten(0, y, z);
  if (!k) return nullptr;
  return Anhaengen(k, kopf, qs, Add_Querschnittsknoten, Free_Querschnittsknoten);
}

// A section is required here, unlike for a node, because the two ends are given only as internal
// numbers and must be searched in it.
Querschnittskante* Read_Querschnittskante(FILE* f, Querschnitt* qs) {
  Objektkopf kopf;
  int type = 0, anf = 0, end = 0;
  double stich = 0.0;
  if (!qs || !Read_Objektkopf(f, &Klasse_Querschnittskante, &kopf)) return nullptr;
  // The type is scanned only to keep the fields in step; it is not handed on to the creation of
  // the edge.
  if (std::fscanf(f, " %d %d %d %lf", &type, &anf, &end, &stich) != 4) return nullptr;
  Querschnittskante* e = Create_Querschnittskante(0, Find_Querschnittsknoten_Intern(qs, anf),
                                                  Find_Querschnittsknoten_Intern(qs, end), stich);
  if (!e) return nullptr;
  return Anhaengen(e, kopf, qs, Add_Querschnittskante, Free_Querschnittskante);
}

// Mirrors the writer: head, flags, name, then values and reference as the flags demand. The line
// is built first and appended last, so a failed record never leaves a half-read line in the
// section.
Spannungsdehnungslinie* Read_Spannungsdehnungslinie(FILE* f, Querschnitt* qs) {
  Objektkopf kopf;
  int flags_text = 0;
  char name[XM_TEXT_MAX_NAME + 1];
  if (!Read_Objektkopf(f, &Klasse_Spannungsdehnungslinie, &kopf)) return nullptr;
  static_assert(XM_TEXT_MAX_NAME == 111, "scan width below");
  // The flags may be decimal, hexadecimal with 0x or octal with a leading 0, so "010" means 8. The
  // name needs at least one character, since an empty match fails the scan.
  if (std::fscanf(f, " %i «%111[^»]", &flags_text, name) != 2) return nullptr;
  // A name that fills the width without its closing byte is too long.
  if (std::fgetc(f) != NAME_ENDE) return nullptr;
  const unsigned flags = static_cast<unsigned>(flags_text);

  Gesetzwerte werte{};
  if (flags & LINIE_EXTERN) {
    // The values are those the standard line has at the time of reading, not at the time of
    // writing. An unknown name fails the record.
    const Spannungsdehnungslinie* standard = Find_Standard_Spannungsdehnungslinie(name);
    if (!standard) return nullptr;
    werte = standard->werte;
  } else {
    double* w = Werte_Feld(werte);
    for (int i = 0; i < GESETZ_WERTE; ++i)
      if (std::fscanf(f, " %lf", &w[i]) != 1) return nullptr;
  }
  // The reference bit has done its work as a marker in the text and is removed before the line is
  // created.
  Spannungsdehnungslinie* l = Create_Spannungsdehnungslinie(0, flags & ~LINIE_MIT_BEZUG, name, &werte);
  if (!l) return nullptr;
  if (flags & LINIE_MIT_BEZUG) {
    double faktor = 0.0;
    int nummer = 0;
    Spannungsdehnungslinie* bezug = nullptr;
    bool gut = std::fscanf(f, " %lf %d", &faktor, &nummer) == 2;
    // A number of 0 or less is accepted and leaves the line without a reference object. A positive
    // one is searched among the lines appended so far, so a referenced line has to stand earlier
    // in the list.
    if (gut && nummer > 0) {
      bezug = Find_Spannungsdehnungslinie_Intern(qs, nummer);
      gut = bezug != nullptr;
    }
    // The line exists by now but is not yet in the section, so it must be freed here.
    if (!gut) {
      Free_Spannungsdehnungslinie(l);
      return nullptr;
    }
    // Counted like every other reference, so that freeing the line balances it.
    Set_Spannungsdehnungslinie_Bezug(l, bezug, faktor);
    l->bezugsnummer = nummer;
  }
  return Anhaengen(l, kopf, qs, Add_Spannungsdehnungslinie, Free_Spannungsdehnungslinie);
}

// The material line is found before anything is created, and an unknown kind or line number fails
// the record. The creation function is chosen by kind; for all kinds but the circle the members
// are then read into the new group.
Querschnittsgruppe* Read_Querschnittsgruppe(FILE* f, Querschnitt* qs) {
  Objektkopf kopf;
  int art = 0, linie = 0;
  if (!qs || !Read_Objektkopf(f, &Klasse_Querschnittsgruppe, &kopf)) return nullptr;
  if (std::fscanf(f, " %d %d", &art, &linie) != 2) return nullptr;
  Spannungsdehnungslinie* l = Find_Spannungsdehnungslinie_Intern(qs, linie);
  if (!l) return nullptr;
  Querschnittsgruppe* g = nullptr;
  switch (art) {
    case Punktgruppe: g = Create_Punktgruppe(0, l); break;
    case Flaeche: g = Create_Flaeche(0, l); break;
    case Liniengruppe: g = Create_Liniengruppe(0, l); break;
    case Kreis: {
      int mitte = 0;
      double radius = 0.0;
      if (std::fscanf(f, " %d %lf", &mitte, &radius) != 2) return nullptr;
      g = Create_Querschnittskreis(0, l, Find_Querschnittsknoten_Intern(qs, mitte), radius);
      break;
    }
    default: return nullptr;
  }
  if (!g) return nullptr;
  // A circle is already complete at this point. The group is not yet in the section, so a failed
  // member list means freeing it here.
  if (art != Kreis && !Read_Gruppenglieder(f, qs, g)) {
    Free_Querschnittsgruppe(g);
    return nullptr;
  }
  return Anhaengen(g, kopf, qs, Add_Querschnittsgruppe, Free_Querschnittsgruppe);
}

// The order of the four lists matters, as later records search the section for earlier ones. The
// head is copied onto the empty section before its contents are read.
Querschnitt* Read_Querschnitt(FILE* f) {
  Objektkopf kopf;
  if (!Read_Objektkopf(f, &Klasse_Querschnitt, &kopf)) return nullptr;
  Querschnitt* qs = Create_Querschnitt(0, 0);
  if (!qs) return nullptr;
  Copy_Objektkopf(qs, &kopf);
  if (!Read_Liste(f, qs, Read_Querschnittsknoten) || !Read_Liste(f, qs, Read_Querschnittskante) ||
      !Read_Liste(f, qs, Read_Spannungsdehnungslinie) || !Read_Liste(f, qs, Read_Querschnittsgruppe)) {
    // Frees the section along with what the list readers have appended to it up to the failing
    // record.
    Free_Querschnitt(qs);
    return nullptr;
  }
  return qs;
}

// ---- dump ----------------------------------------------------------------------------

void Dump_Querschnittsknoten(FILE* f, const Querschnittsknoten* k) {
  if (!f || !k) return;
  Dump_Objektkopf(f, k);
  std::fprintf(f, "     y = %.6g, z = %.6g\n", k->y, k->z);
}

// The ends are shown by Get_Nummer, whereas the written record names them by internal number.
void Dump_Querschnittskante(FILE* f, const Querschnittskante* e) {
  if (!f || !e) return;
  Dump_Objektkopf(f, e);
  std::fprintf(f, "     type = %d, anf = %d, end = %d, stich = %.6g\n", e->type, Get_Nummer(e->anf),
               Get_Nummer(e->end), e->stich);
}

void Dump_Spannungsdehnungslinie(FILE* f, const Spannungsdehnungslinie* l) {
  if (!f || !l) return;
  Dump_Objektkopf(f, l);
  std::fprintf(f, "     typ = %d, fkt = %d (%s)\n", Linie_Typ(l), Linie_Fkt(l),
               (l->flags & LINIE_EXTERN) ? "extern" : "intern");
  std::fprintf(f, "     name = %s\n", l->name ? l->name : "???");
  static const char* const zeilen[] = {
      "     betaD = %.6g (Druckfestigkeit in kN/m2)\n",
      "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n",
      "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
      "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
      "     epsu = %.6g (Grenzdehnung in mm/m)\n",
      "     epsV = %.6g (Vordehnung in mm/m)\n",
      "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
      "     steigung = %.6g (Steigung ftd/fyk)\n",
  };
  // The texts above are matched to the values by position, so their order has to follow the
  // members of Gesetzwerte. Each text must hold exactly one place for a double.
  const double* w = Werte_Feld(l->werte);
  for (int i = 0; i < 8; ++i) std::fprintf(f, zeilen[i], w[i]);
}

namespace {

// The members of a point or line group: "<word> <value> bei " and the head
// of the node or edge.
void Dump_Eintraege(FILE* f, const Querschnittsgruppe* g, const char* titel, const char* wort) {
  // The title is used as a format and must contain exactly one %d for the count. That count
  // includes missing entries, which are skipped below.
  const int n = Ptr_Array_Count(g->glieder);
  std::fprintf(f, titel, n);
  for (int i = 0; i < n; ++i) {
    const auto* e = static_cast<const Gruppeneintrag*>(Ptr_Array_Get(g->glieder, i));
    if (!e) continue;
    std::fprintf(f, " %s %.6g bei ", wort, e->wert);
    Dump_Objektkopf(f, g->art == Punktgruppe ? static_cast<const void*>(e->knoten) : e->kante);
  }
}

}  // namespace

// Prints the group's own head, the head of its material line and then the members by kind. For an
// unknown kind only the two heads appear.
void Dump_Querschnittsgruppe(FILE* f, const Querschnittsgruppe* g) {
  if (!f || !g) return;
  Dump_Objektkopf(f, g);
  Dump_Objektkopf(f, g->werkstoff);
  switch (g->art) {
    case Punktgruppe:
      Dump_Eintraege(f, g, " Querschnittspunktgruppe mit %d Punkten:\n", "Flaeche");
      break;
    case Flaeche: {
      const int n = Ptr_Array_Count(g->glieder);
      std::fprintf(f, " Querschnittsflaeche mit %d Kanten:\n", n);
      for (int i = 0; i < n; ++i) Dump_Objektkopf(f, Get_Gruppe_Kante(g, i));
      break;
    }
    case Kreis:
      std::fprintf(f, " Querschnittskreis mit Radius %.6g und ", g->radius);
      Dump_Objektkopf(f, g->mittelpunkt);
      break;
    case Liniengruppe:
      Dump_Eintraege(f, g, " Querschnittsliniengruppe mit %d Linien:\n", "Dicke");
      break;
    default: break;
  }
}

namespace {

// The printed count is the length of the list, so with 3 slots of which one is empty the title
// says 3 and two records follow.
template <typename T>
void Dump_Liste(FILE* f, const char* titel, int n, T* (*get)(const Querschnitt*, int), const Querschnitt* qs,
               void (*dump)(FILE*, const T*)) {
  std::fprintf(f, titel, n);
  for (int i = 0; i < n; ++i) {
    T* o = get(qs, i);
    if (o) dump(f, o);
  }
}

}  // namespace

int Dump_Querschnitt(FILE* f, const Querschnitt* qs) {
  if (!f || !qs) return 0;
  Dump_Objektkopf(f, qs);
  std::fprintf(f, " Groesste interne Elementnummer: %d\n", qs->groesste_nummer);
  Dump_Liste(f, " *** %d Querschnittsknoten ***\n", Count_Querschnittsknoten(qs), Get_Querschnittsknoten, qs,
             Dump_Querschnittsknoten);
  Dump_Liste(f, " *** %d Querschnittskanten ***\n", Count_Querschnittskanten(qs), Get_Querschnittskante, qs,
             Dump_Querschnittskante);
  Dump_Liste(f, " *** %d Spannungsdehnungslinien ***\n", Count_Spannungsdehnungslinien(qs),
             Get_Spannungsdehnungslinie, qs, Dump_Spannungsdehnungslinie);
  Dump_Liste(f, " *** %d Querschnittsgruppen ***\n", Count_Querschnittsgruppen(qs), Get_Querschnittsgruppe, qs,
             Dump_Querschnittsgruppe);
  // The stream's error flag stays set once raised, so one check at the end covers all the writes
  // before it. An error already pending when the dump began also gives 0.
  return std::ferror(f) ? 0 : 1;
}
