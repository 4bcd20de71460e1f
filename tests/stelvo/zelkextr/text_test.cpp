// Cross sections as text: the written layout, the round trip, the readers'
// rules and refusals, and the readable dump.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "stelvo/zelkextr/xmasque_text.h"
#include "tests/stelvo/zelkextr/bau.h"
#include "tests/support/golden.h"

namespace {

using zktest::capture;
using zktest::stream_with;

// A small section built in a fixed order, so its internal numbers are known:
// nodes 1-3 (user numbers 11-13), edges 4 (straight) and 5 (arc), the standard line "B35" as 6, a
// point group 7 with one bar on node 3, and a nameless steel line 8 that
// refers to line 6 with the factor 0.5.
struct Klein {
  // Nodes, edges, lines and groups share one sequence of internal numbers, handed out as they are
  // added. Moving an Add call below therefore changes the numbers in KLEIN_TEXT and breaks the
  // tests that use them.
  Querschnitt* qs = Create_Querschnitt(7, 0);
  Klein() {
    Querschnittsknoten* a = Create_Querschnittsknoten(11, 0.0, 0.0);
    Querschnittsknoten* b = Create_Querschnittsknoten(12, 0.3, 0.0);
    Querschnittsknoten* c = Create_Querschnittsknoten(13, 0.3, 0.5);
    Add_Querschnittsknoten(qs, a);
    Add_Querschnittsknoten(qs, b);
    Add_Querschnittsknoten(qs, c);
    Add_Querschnittskante(qs, Create_Querschnittskante(0, a, b, 0.0));
    Add_Querschnittskante(qs, Create_Querschnittskante(0, b, c, 0.05));
    // The section gets its own copy, not the table's line. The copy keeps the table's name, number
    // and flags, which is why its record reads M -35 and 32769.
    Spannungsdehnungslinie* beton = Clone_Spannungsdehnungslinie(Find_Standard_Spannungsdehnungslinie("B35"));
    Add_Spannungsdehnungslinie(qs, beton);
    Querschnittsgruppe* g = Create_Punktgruppe(0, beton);
    // In the text this member becomes "3 0.000314": the internal number of the node, not its user
    // number 13, then the value.
    Add_Gruppe_Punkt(g, c, 0.000314);
    Add_Querschnittsgruppe(qs, g);
    // The ten values are written in this order, in a row of their own after the name.
    const Gesetzwerte stahl{500000, 500000, -2.5, 2.5, 25, 0, 1, 0, 0, 0};
    Spannungsdehnungslinie* s = Create_Spannungsdehnungslinie(5, 2, nullptr, &stahl);
    // The text names the referenced line by its internal number, and the reader refuses a number
    // it cannot find in the section. So beton has to be added before the line that refers to it.
    Set_Spannungsdehnungslinie_Bezug(s, beton, 0.5);
    Add_Spannungsdehnungslinie(qs, s);
  }
  ~Klein() { Destroy_Querschnitt(qs); }
};

// The small section's text, worked out from the record layout: head lines,
// counts, the standard line without values (flags 1 | 0x8000), the nameless
// line with bit 23 added (2 | 0x800000), its ten values and its reference.
const char* const KLEIN_TEXT =
    "Q 7 0\n"
    "3\n"
    "N 11 1\n0 0\n"
    "N 12 2\n0.3 0\n"
    "N 13 3\n0.3 0.5\n"
    "2\n"
    "E 0 4\n0 1 2 0\n"
    "E 0 5\n1 2 3 0.05\n"
    "2\n"
    "M -35 6\n32769 \xAE" "B35\xAF\n"  // «B35»
    "M 5 8\n8388610 \xAE???\xAF\n"
    " 500000 500000 -2.5 2.5 25 0 1 0 0 0\n"
    " 0.500000 6\n"
    "1\n"
    "G 0 7\n0 6\n1\n3 0.000314\n";

// Fails the calling test if the writer reports anything but 1, but still returns what was written
// up to then.
std::string Text_Von(const Querschnitt* qs) {
  return capture([&](FILE* f) { EXPECT_EQ(Write_Querschnitt(f, qs), 1); });
}

// Reads one whole section from a temporary stream. The result is null when the text is refused;
// otherwise the caller has to destroy it.
Querschnitt* Lies(const std::string& text) {
  FILE* f = stream_with(text);
  Querschnitt* qs = Read_Querschnitt(f);
  std::fclose(f);
  return qs;
}

// Numbers are written with six significant digits, so rounding can shift a value by half a unit of
// the sixth digit, at most 5e-6 of the value. Example: 0.1234567 is written as 0.123457, off by
// 3e-7 where about 6.2e-7 is allowed. The added 1e-300 keeps the tolerance above zero when the
// expected value is 0.
void Expect_Sechs_Stellen(double erwartet, double gelesen) {
  EXPECT_NEAR(gelesen, erwartet, 5e-6 * std::fabs(erwartet) + 1e-300);
}

// Compares what all object kinds have in common: class, user number, internal number and reference
// count. The null check has to come first because the trace text already reads both the class and
// the internal number. A failed check leaves only this helper, not the test that called it.
void Expect_Gleicher_Kopf(const void* a, const void* b) {
  ASSERT_TRUE(a && b);
  SCOPED_TRACE(std::string(Get_Klasse(a)->name) + " " + std::to_string(Get_Intern(a)));
  EXPECT_EQ(Get_Klasse(a), Get_Klasse(b));
  EXPECT_EQ(Get_Nummer(a), Get_Nummer(b));
  EXPECT_EQ(Get_Intern(a), Get_Intern(b));
  // The text holds no reference counts. They agree only if the reader ties edges, groups and lines
  // together again just as they were tied before writing.
  EXPECT_EQ(Get_Refs(a), Get_Refs(b));
}

TEST(QuerschnittText, WritesTheRecordLayout) {
  Klein k;
  EXPECT_EQ(zktest::visible(Text_Von(k.qs)), zktest::visible(KLEIN_TEXT));
}

// Every object kind, arcs, a named internal line, a standard line and a line
// with a reference; values with more than six digits.
TEST(QuerschnittText, RoundTripKeepsObjectsNumbersAndReferences) {
  Bau b;
  // Fresh lines rather than clones: a clone starts with the standard line's
  // count of 1, which the text does not carry.
  auto standard = [&b](const char* name) {
    const Spannungsdehnungslinie* s = Find_Standard_Spannungsdehnungslinie(name);
    // Takes over the number, flags, name and values of the table's line, so the reader, which
    // fetches an extern line's values by name, has to arrive at the same ones.
    Spannungsdehnungslinie* l = Create_Spannungsdehnungslinie(Get_Nummer(s), s->flags, s->name, &s->werte);
    Add_Spannungsdehnungslinie(b.qs, l);
    return l;
  };
  Spannungsdehnungslinie* beton = standard("C30/37");
  Spannungsdehnungslinie* stahl = standard("BSt 500 SA");
  const Gesetzwerte eigen{1.0 / 3.0, 2.0 / 3.0, -2.123456789, 0.1, -3.5, 0.25, 1.75, 0.001, 1e-5, 0.7};
  // Bits 15 and 23 are clear in these flags. The values are therefore written out, and bit 23
  // appears in the text only because of the reference set next. The later flags comparison shows
  // that the reader takes it off again.
  Spannungsdehnungslinie* frei = Create_Spannungsdehnungslinie(42, 0x3000001u, "Eigener Stoff", &eigen);
  // 0.125 is exact in binary and fits the six decimals used for the factor, so the test can
  // compare it exactly further down.
  Set_Spannungsdehnungslinie_Bezug(frei, stahl, 0.125);
  Add_Spannungsdehnungslinie(b.qs, frei);
  b.Rechteck(beton, 0.0, 0.0, 0.35, 0.6);
  Querschnittsgruppe* bogen = b.Gruppe(Create_Flaeche(9, frei));
  Querschnittsknoten* p = b.Knoten(1.0, 0.0);
  Querschnittsknoten* q = b.Knoten(1.2, 0.0);
  // An arc from p to q and a straight edge back close the outline. A rise other than 0 makes the
  // edge an arc.
  Add_Gruppe_Kante(bogen, b.Kante(p, q, 0.1234567));
  Add_Gruppe_Kante(bogen, b.Kante(q, p, 0.0));
  b.Staebe(stahl, {{0.05, 0.55, 3.14159265e-4}, {0.3, 0.55, 3.14159265e-4}});
  b.Waende(stahl, {{0.0, 0.1, 0.35, 0.1, 0.0123456789}});
  b.Kreisflaeche(beton, 2.0, 0.5, -0.1111111);

  const std::string text = Text_Von(b.qs);
  Querschnitt* gelesen = Lies(text);
  ASSERT_NE(gelesen, nullptr);
  Expect_Gleicher_Kopf(b.qs, gelesen);
  EXPECT_EQ(gelesen->groesste_nummer, b.qs->groesste_nummer);

  ASSERT_EQ(Count_Querschnittsknoten(gelesen), Count_Querschnittsknoten(b.qs));
  for (int i = 0; i < Count_Querschnittsknoten(b.qs); ++i) {
    const Querschnittsknoten *a = Get_Querschnittsknoten(b.qs, i), *n = Get_Querschnittsknoten(gelesen, i);
    Expect_Gleicher_Kopf(a, n);
    Expect_Sechs_Stellen(a->y, n->y);
    Expect_Sechs_Stellen(a->z, n->z);
  }
  ASSERT_EQ(Count_Querschnittskanten(gelesen), Count_Querschnittskanten(b.qs));
  for (int i = 0; i < Count_Querschnittskanten(b.qs); ++i) {
    const Querschnittskante *a = Get_Querschnittskante(b.qs, i), *e = Get_Querschnittskante(gelesen, i);
    Expect_Gleicher_Kopf(a, e);
    EXPECT_EQ(e->type, a->type);
    // Compares pointers, not coordinates: the edge must hang on the node object of the section
    // that was read, found there by the internal number of the original's node.
    EXPECT_EQ(e->anf, Find_Querschnittsknoten_Intern(gelesen, a->anf->kopf.intern));
    EXPECT_EQ(e->end, Find_Querschnittsknoten_Intern(gelesen, a->end->kopf.intern));
    Expect_Sechs_Stellen(a->stich, e->stich);
  }
  ASSERT_EQ(Count_Spannungsdehnungslinien(gelesen), Count_Spannungsdehnungslinien(b.qs));
  for (int i = 0; i < Count_Spannungsdehnungslinien(b.qs); ++i) {
    const Spannungsdehnungslinie *a = Get_Spannungsdehnungslinie(b.qs, i), *l = Get_Spannungsdehnungslinie(gelesen, i);
    Expect_Gleicher_Kopf(a, l);
    EXPECT_EQ(l->flags, a->flags);
    EXPECT_STREQ(l->name, a->name);
    // Walks the ten values as an array that starts at betaD. This relies on ten doubles lying in a
    // row in Gesetzwerte, so a change to that struct has to be carried over to the loop bound.
    const double* wa = &a->werte.betaD;
    const double* wl = &l->werte.betaD;
    for (int j = 0; j < 10; ++j) Expect_Sechs_Stellen(wa[j], wl[j]);
    // A missing reference counts as internal number 0, so this comparison also covers lines
    // without one.
    EXPECT_EQ(Get_Intern(l->bezug), Get_Intern(a->bezug));
    if (a->bezug) {
      EXPECT_EQ(l->bezug, Find_Spannungsdehnungslinie_Intern(gelesen, a->bezug->kopf.intern));
      EXPECT_DOUBLE_EQ(l->bezugsfaktor, 0.125);
    }
  }
  ASSERT_EQ(Count_Querschnittsgruppen(gelesen), Count_Querschnittsgruppen(b.qs));
  for (int i = 0; i < Count_Querschnittsgruppen(b.qs); ++i) {
    const Querschnittsgruppe *a = Get_Querschnittsgruppe(b.qs, i), *g = Get_Querschnittsgruppe(gelesen, i);
    Expect_Gleicher_Kopf(a, g);
    // Must be fatal, because the loop below picks the member type for both groups from the kind of
    // the first.
    ASSERT_EQ(g->art, a->art);
    EXPECT_EQ(Get_Intern(g->werkstoff), Get_Intern(a->werkstoff));
    EXPECT_EQ(Ptr_Array_Count(g->glieder), Ptr_Array_Count(a->glieder));
    for (int j = 0; j < Ptr_Array_Count(a->glieder); ++j) {
      // The members of an area are the edges themselves. The other groups hold entries that pair
      // an object with a value, so the casts below are valid only past this branch.
      if (a->art == Flaeche) {
        EXPECT_EQ(Get_Intern(Get_Gruppe_Kante(g, j)), Get_Intern(Get_Gruppe_Kante(a, j)));
        continue;
      }
      auto* ea = static_cast<const Gruppeneintrag*>(Ptr_Array_Get(a->glieder, j));
      auto* eg = static_cast<const Gruppeneintrag*>(Ptr_Array_Get(g->glieder, j));
      EXPECT_EQ(Get_Intern(eg->knoten), Get_Intern(ea->knoten));
      Expect_Sechs_Stellen(ea->wert, eg->wert);
    }
    if (a->art == Kreis) {
      EXPECT_EQ(Get_Intern(g->mittelpunkt), Get_Intern(a->mittelpunkt));
      Expect_Sechs_Stellen(a->radius, g->radius);
    }
  }
  // What was read writes the same text again.
  EXPECT_EQ(Text_Von(gelesen), text);
  Destroy_Querschnitt(gelesen);
}

// One record for the line reader and the result it should give. Where gelingt is false, the fields
// after it are not looked at.
struct Linien_Fall {
  const char* was;
  // The bytes 0xAE and 0xAF enclose the name. A literal is split after \xAE when the name starts
  // with B, as the compiler would otherwise take the B for another hex digit.
  const char* text;  // the record(s) after a section holding line 6 ("B35", values of B35)
  bool gelingt;
  // The flags as held in memory, without the reference bit of the text: 8388610 is 0x800002 and
  // leaves 2.
  unsigned flags;
  const char* name;
  double betaD;
  int bezug_intern;  // 0: none
  // Stays at -1 when the record has no reference fields. A factor that was read is kept even if
  // the reference number is 0.
  double bezugsfaktor;
};

// Lines read into a section that already holds the standard line "B35" as
// internal number 6. Values of B35 from its table row: betaD 23000.
const Linien_Fall linien_faelle[] = {
    {"extern takes the standard values", "M 1 9 32769 \xAE" "B35\xAF", true, 32769, "B35", 23000, 0, -1.0},
    {"hex flags word", "M 1 9 0x8002 \xAE" "BSt 500 S\xAF", true, 32770, "BSt 500 S", 500000, 0, -1.0},
    {"octal flags word", "M 1 9 010 \xAE" "x\xAF 1 2 3 4 5 6 7 8 9 10", true, 8, "x", 1, 0, -1.0},
    {"nameless extern line has no standard", "M 1 9 32769 \xAE???\xAF", false, 0, nullptr, 0, 0, 0},
    {"unknown standard name", "M 1 9 32769 \xAE" "B36\xAF", false, 0, nullptr, 0, 0, 0},
    {"reference 0 is none", "M 1 9 8388610 \xAEs\xAF 1 2 3 4 5 6 7 8 9 10 0.25 0", true, 2, "s", 1, 0, 0.25},
    {"reference by internal number", "M 1 9 8388610 \xAEs\xAF 1 2 3 4 5 6 7 8 9 10 0.25 6", true, 2, "s", 1, 6, 0.25},
    {"reference to no line", "M 1 9 8388610 \xAEs\xAF 1 2 3 4 5 6 7 8 9 10 0.25 7", false, 0, nullptr, 0, 0, 0},
    {"reference without its fields", "M 1 9 8388610 \xAEs\xAF 1 2 3 4 5 6 7 8 9 10", false, 0, nullptr, 0, 0, 0},
    {"nine values", "M 1 9 2 \xAEs\xAF 1 2 3 4 5 6 7 8 9", false, 0, nullptr, 0, 0, 0},
    {"empty name", "M 1 9 2 \xAE\xAF 1 2 3 4 5 6 7 8 9 10", false, 0, nullptr, 0, 0, 0},
    {"missing opening byte", "M 1 9 2 s\xAF 1 2 3 4 5 6 7 8 9 10", false, 0, nullptr, 0, 0, 0},
    {"node head", "N 1 9 2 \xAEs\xAF 1 2 3 4 5 6 7 8 9 10", false, 0, nullptr, 0, 0, 0},
};

// Each case gets a fresh section, so neither an added line nor a raised count carries over into
// the next.
TEST(QuerschnittText, LineReaderRules) {
  for (const Linien_Fall& c : linien_faelle) {
    SCOPED_TRACE(c.was);
    Bau b;
    Spannungsdehnungslinie* b35 = Clone_Spannungsdehnungslinie(Find_Standard_Spannungsdehnungslinie("B35"));
    Set_Intern(b35, 6);
    Add_Spannungsdehnungslinie(b.qs, b35);
    const int refs = Get_Refs(b35);  // a clone starts with the standard line's 1
    FILE* f = stream_with(c.text);
    Spannungsdehnungslinie* l = Read_Spannungsdehnungslinie(f, b.qs);
    std::fclose(f);
    if (!c.gelingt) {
      EXPECT_EQ(l, nullptr);
      EXPECT_EQ(Count_Spannungsdehnungslinien(b.qs), 1);
      EXPECT_EQ(Get_Refs(b35), refs);
      continue;
    }
    ASSERT_NE(l, nullptr);
    // Index 0 is the B35 line added above, so the new line has to be at index 1.
    EXPECT_EQ(Get_Spannungsdehnungslinie(b.qs, 1), l);
    EXPECT_EQ(Get_Intern(l), 9);
    EXPECT_EQ(Get_Nummer(l), 1);
    EXPECT_EQ(l->flags, c.flags);
    EXPECT_STREQ(l->name, c.name);
    EXPECT_DOUBLE_EQ(l->werte.betaD, c.betaD);
    EXPECT_EQ(Get_Intern(l->bezug), c.bezug_intern);
    EXPECT_EQ(Get_Refs(b35), refs + (c.bezug_intern ? 1 : 0));
    EXPECT_DOUBLE_EQ(l->bezugsfaktor, c.bezugsfaktor);
  }
}

TEST(QuerschnittText, StandardLineIgnoresWhatTheStreamHolds) {
  // Bit 15 set: the ten numbers that follow are not part of the record.
  FILE* f = stream_with("M 3 4 32769 \xAE" "B35\xAF 1 2 3 4 5 6 7 8 9 10");
  // A standard line without a reference needs nothing from a section, so none is passed. The line
  // then belongs to the test, which frees it at the end.
  Spannungsdehnungslinie* l = Read_Spannungsdehnungslinie(f, nullptr);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(Get_Intern(l), 4);
  EXPECT_DOUBLE_EQ(l->werte.betaD, 23000);
  EXPECT_DOUBLE_EQ(l->werte.epsu, -3.5);
  int naechste = 0;
  // The next number in the stream is the first of the ten, which shows that the reader stopped
  // right after the name.
  EXPECT_EQ(std::fscanf(f, " %d", &naechste), 1);
  EXPECT_EQ(naechste, 1);
  std::fclose(f);
  Free_Spannungsdehnungslinie(l);
}

TEST(QuerschnittText, EdgeTypeFollowsTheRiseAndNodeReaderChecksItsLetter) {
  Klein k;
  // The third field is the type as written, and it contradicts the rise on purpose: 0 with a rise
  // of 0.5, then 1 with a rise of 0. The node fields are internal numbers, so 1 and 3 mean the
  // nodes at index 0 and 2.
  FILE* f = stream_with("E 3 20 0 1 3 0.5\nE 4 21 1 1 2 0\nE 5 22 0 1 99 0\n");
  Querschnittskante* bogen = Read_Querschnittskante(f, k.qs);
  ASSERT_NE(bogen, nullptr);
  EXPECT_EQ(bogen->type, 1);
  EXPECT_DOUBLE_EQ(bogen->stich, 0.5);
  EXPECT_EQ(bogen->anf, Get_Querschnittsknoten(k.qs, 0));
  EXPECT_EQ(bogen->end, Get_Querschnittsknoten(k.qs, 2));
  Querschnittskante* gerade = Read_Querschnittskante(f, k.qs);
  ASSERT_NE(gerade, nullptr);
  EXPECT_EQ(gerade->type, 0);
  EXPECT_EQ(Read_Querschnittskante(f, k.qs), nullptr);  // node 99 is not in the section
  // Two edges from the small section and the two that were read; the refused one is not among
  // them.
  EXPECT_EQ(Count_Querschnittskanten(k.qs), 4);
  // One reference from the section's own first edge and one from each edge read. The refused
  // record names node 1 as well but must not leave a reference behind.
  EXPECT_EQ(Get_Refs(Get_Querschnittsknoten(k.qs, 0)), 3);
  std::fclose(f);

  // Apart from its letter this is a complete node record, so only the letter can be the reason for
  // the refusal.
  f = stream_with("E 1 2\n0.5 0.5\n");
  EXPECT_EQ(Read_Querschnittsknoten(f, k.qs), nullptr);
  std::fclose(f);
  EXPECT_EQ(Count_Querschnittsknoten(k.qs), 3);
}

// Whole-section texts that must be refused; each differs from a good text in
// one place. The sanitizer preset checks that nothing overflows or leaks.
struct Abweisung {
  const char* was;
  std::string text;
};

// Changes only the first match, so the search text needs enough context. For the member count, "0
// 6\n1\n3" ends in 3 because "0 6\n1\n" already occurs where the steel line's reference meets the
// group count. A search text that is not found fails the test, and the check before replace avoids
// the exception that npos would cause.
std::string Ersetze(std::string s, const std::string& alt, const std::string& neu) {
  size_t p = s.find(alt);
  EXPECT_NE(p, std::string::npos) << alt;
  if (p != std::string::npos) s.replace(p, alt.size(), neu);
  return s;
}

TEST(QuerschnittText, RefusesBrokenAndHostileTexts) {
  const std::string gut = KLEIN_TEXT;
  const std::string lang_wort(25, 'Q');
  // One character more than the longest name the reader accepts, which is 111.
  const std::string lang_name(112, 'x');
  const Abweisung faelle[] = {
      {"over-long class word", Ersetze(gut, "Q 7 0", lang_wort + " 7 0")},
      {"over-long class word made of the letter", Ersetze(gut, "N 12 2", std::string(30, 'N') + " 0 2")},
      {"over-long name", Ersetze(gut, "\xAE???\xAF", "\xAE" + lang_name + "\xAF")},
      {"name without its end", Ersetze(gut, "\xAE???\xAF", "\xAE???")},
      {"negative node count", Ersetze(gut, "Q 7 0\n3\n", "Q 7 0\n-3\n")},
      {"huge node count", Ersetze(gut, "Q 7 0\n3\n", "Q 7 0\n2147483647\n")},
      {"count above the bound", Ersetze(gut, "Q 7 0\n3\n", "Q 7 0\n100001\n")},
      {"huge member count", Ersetze(gut, "0 6\n1\n3", "0 6\n99999999\n3")},
      {"negative member count", Ersetze(gut, "0 6\n1\n3", "0 6\n-1\n3")},
      {"edge to an unknown node", Ersetze(gut, "1 2 3 0.05", "1 2 33 0.05")},
      {"group of an unknown line", Ersetze(gut, "0 6\n1", "0 66\n1")},
      {"group with an unknown member", Ersetze(gut, "3 0.000314", "30 0.000314")},
      {"group of an unknown kind", Ersetze(gut, "G 0 7\n0 6", "G 0 7\n5 6")},
      {"wrong class letter", Ersetze(gut, "G 0 7", "N 0 7")},
      {"missing count", gut.substr(0, gut.find("2\nE 0 4"))},
      {"short group", gut.substr(0, gut.rfind("3 0.000314"))},
      {"empty stream", ""},
  };
  for (const Abweisung& c : faelle) {
    SCOPED_TRACE(c.was);
    // The caller gets null and has nothing to destroy, so whatever was built before the error is
    // the reader's to free.
    EXPECT_EQ(Lies(c.text), nullptr);
  }
  // An over-long name is refused; one at the limit is read whole.
  const std::string grenz_name(111, 'x');
  Querschnitt* qs = Lies(Ersetze(gut, "\xAE???\xAF", "\xAE" + grenz_name + "\xAF"));
  ASSERT_NE(qs, nullptr);
  EXPECT_EQ(std::string(Get_Spannungsdehnungslinie(qs, 1)->name), grenz_name);
  Destroy_Querschnitt(qs);
}

TEST(QuerschnittText, WritersStopAtFailuresAndMissingEntries) {
  Klein k;
  // The stream is open for reading only, so the writers meet a real output error and have to
  // report it as 0.
  FILE* f = std::fopen("/dev/null", "r");  // every write to it fails
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Write_Querschnitt(f, k.qs), 0);
  EXPECT_EQ(Write_Querschnittsknoten(f, Get_Querschnittsknoten(k.qs, 0)), 0);
  EXPECT_EQ(Write_Spannungsdehnungslinie(f, Get_Spannungsdehnungslinie(k.qs, 0)), 0);
  EXPECT_EQ(Dump_Querschnitt(f, k.qs), 0);
  std::fclose(f);

  EXPECT_EQ(Write_Querschnitt(nullptr, k.qs), 0);
  EXPECT_EQ(capture([&](FILE* s) { EXPECT_EQ(Write_Querschnitt(s, nullptr), 0); }), "");
  EXPECT_EQ(Read_Querschnitt(nullptr), nullptr);

  // A hole in the edge list: the writer fails, the dump skips it.
  Querschnittskante* e = Get_Querschnittskante(k.qs, 0);
  // The entry is emptied but the list keeps its length of 2. The pointer in e is the way to put
  // the edge back.
  Ptr_Array_Set(k.qs->kanten, 0, nullptr);
  // The missing second edge shows that the writer stops at the hole and does not carry on with the
  // next entry.
  EXPECT_EQ(capture([&](FILE* s) { EXPECT_EQ(Write_Querschnitt(s, k.qs), 0); }).find("E 0 5"), std::string::npos);
  const std::string dump = capture([&](FILE* s) { EXPECT_EQ(Dump_Querschnitt(s, k.qs), 1); });
  // The heading still counts both entries, while the first edge listed is the one with internal
  // number 5.
  EXPECT_NE(dump.find(" *** 2 Querschnittskanten ***\n Querschnittskante 0 (5, R0)"), std::string::npos);
  // Put back before k goes out of scope, so that its destructor finds the section complete.
  Ptr_Array_Set(k.qs->kanten, 0, e);
}

// Adds a circle, an area and a wall to the point group of the small section, so the dump has to
// print each of these kinds. They follow on from internal number 8, so their order here is part of
// the expected text.
TEST(QuerschnittText, DumpOfASmallSection) {
  Klein k;
  Querschnittsgruppe* kreis = Create_Querschnittskreis(3, Get_Spannungsdehnungslinie(k.qs, 0),
                                                       Get_Querschnittsknoten(k.qs, 1), 0.25);
  Add_Querschnittsgruppe(k.qs, kreis);
  Querschnittsgruppe* flaeche = Create_Flaeche(4, Get_Spannungsdehnungslinie(k.qs, 1));
  // A single arc does not close an outline, but the dump only lists members and needs no valid
  // area.
  Add_Gruppe_Kante(flaeche, Get_Querschnittskante(k.qs, 1));
  Add_Querschnittsgruppe(k.qs, flaeche);
  Querschnittsgruppe* wand = Create_Liniengruppe(5, Get_Spannungsdehnungslinie(k.qs, 1));
  Add_Gruppe_Linie(wand, Get_Querschnittskante(k.qs, 0), 0.02);
  Add_Querschnittsgruppe(k.qs, wand);
  const std::string dump = capture([&](FILE* s) { EXPECT_EQ(Dump_Querschnitt(s, k.qs), 1); });
  // Compares with a stored file, so a deliberate change to the dump's layout or to the section
  // built above means updating that file too.
  EXPECT_GOLDEN_IN("zelkextr", "querschnitt_dump.txt", dump);
}

}  // namespace
