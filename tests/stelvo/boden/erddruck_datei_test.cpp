// Profile block of the versioned data files: round trip through a file,
// older versions with their defaults, a newer version refused, hooks and the
// extension blocks.
#include "stelvo/boden/erddruck_datei.h"
#include "stelvo/core/datafile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A file that fails to open is recorded as a failure with its path, but EXPECT does not stop the
// test, so the null pointer still comes back. Callers must check the result with ASSERT_NE before
// reading, and they close the stream themselves.
FILE *Fixture(const char *name) {
  const std::string path = std::string(ZK_FIXTURES) + "/boden/" + name;
  FILE *f = std::fopen(path.c_str(), "rb");
  EXPECT_NE(nullptr, f) << path;
  return f;
}

// Collects the whole stream byte by byte from the start and leaves the position at its end, so a
// caller that wants to parse the same file must rewind first. The rewind here also makes the
// switch from writing to reading, which C requires on a stream opened for update.
std::string Inhalt(FILE *f) {
  std::rewind(f);
  std::string s;
  // Kept as int because fgetc returns EOF outside the range of byte values; in a char, a valid
  // byte could be taken for the end of the file.
  int c;
  while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
  return s;
}

// A profile with every field away from its default.
void Fuelle(Erddruck_Profil *p, Erddruck_Vorgaben *v) {
  // The counts are surcharges, terrain sections and layers in that order, so the loops below must
  // stay at 2, 1 and 2 entries.
  Create_Erddruck_Profil(p, 2, 1, 2, nullptr);
  p->norm = 1;
  for (int i = 0; i < 2; ++i) {
    Erddruck_Auflast &a = p->auflasten[i];
    // The two records differ only here (0.5 and 1.5) and in art (-1 and -2), so a reader that
    // swaps or repeats records is noticed.
    a.x_anfang = 0.5 + i;
    a.x_ende = 4.25;
    a.breite = 2.0;
    a.ausbreitungswinkel = 30.0;
    a.art = -1 - i;
    a.z_last = 1.5;
    a.wert_1 = 0.1;
    a.wert_2 = 0.2;
    a.wert_3 = 5.0;
    a.wert_4 = 12.5;
    a.wert_5 = 3.0;
    a.beiwert_art = 3;
    a.lastbild = 4;
    a.aktiv = 0;
    a.zusatz_1 = 0.7;
    a.zusatz_2 = 1.3;
    a.gruppe = 7;
  }
  Erddruck_Gelaendeabschnitt &g = p->gelaende[0];
  g.berme = 1.0;
  g.boeschung_breite = 3.0;
  g.boeschung_hoehe = 1.2;
  g.phi_boeschung = 32.5;
  g.gamma_boeschung = 19.0;
  for (int i = 0; i < 2; ++i) {
    Erddruck_Schicht &s = p->schichten[i];
    // Thicknesses 2.0 and 3.0 tell the two layers apart; their other values are equal.
    s.dicke = 2.0 + i;
    s.phi = 27.5;
    s.gamma = 18.5;
    s.gamma_auftrieb = 9.5;
    s.kohaesion = 4.0;
    s.delta_vorgabe = 12.0;
    s.delta_a_phi = 0.5;
    s.delta_p_phi = 0.25;
    s.delta_p_max = 20.0;
    s.delta_p_abstand = 2.5;
    s.rauigkeit_p = 1;
    s.alpha = -3.0;
    s.k_vorgabe = 0.4;
    s.k0_vorgabe = 0.6;
    s.kc_vorgabe = 1.1;
    s.unterteilung = 3;
  }
  p->auflast_passiv = 1;
  p->ueberlagerung_hoehe = 0.8;
  p->ueberlagerung_wichte = 17.0;
  p->z_oben = 0.3;
  p->alpha_oben = 2.0;
  p->z_wasser = 3.3;
  p->gleitflaeche_ohne_delta = 1;
  p->aktivanteil = 0.6;
  p->k0_begrenzen = 0;
  p->c_faktor_passiv = 0.9;
  p->c_faktor_aktiv = 0.8;
  p->k_min_vorgabe = 0.2;
  p->e_min_grenze = 3.0;
  p->tiefe_min_rampe = 1.7;
  p->tiefe_min_zusatz = -2.0;
  p->faktor_min = 1.2;
  p->phi_grenz = 25.0;
  p->erdwiderstand_verfahren = 2;
  p->kc_art = 3;
  p->breite_verfahren = 1;
  p->je_meter = 0;
  v->z_kopf = 0.25;
  v->z_fuss = 5.5;
  v->z_kragplatte = 1.5;
  v->kragplatte_laenge = 2.0;
  v->faktor = 1.35;
  v->breite = 0.6;
  v->lichter_abstand = 1.4;
}

}  // namespace

// Writes a filled profile and its settings to a temporary file, reads them into a second pair and
// compares field by field. A new stored field needs a value in Fuelle that differs from its
// default and a comparison here, or its loss goes unnoticed.
TEST(ErddruckDatei, RoundTripKeepsEveryStoredField) {
  Erddruck_Profil p{};
  Erddruck_Vorgaben v{};
  Fuelle(&p, &v);
  FILE *f = std::tmpfile();
  ASSERT_NE(nullptr, f);
  ASSERT_EQ(0, Write_Erddruck_Profil(f, &p, &v));
  const std::string text = Inhalt(f);
  // Position 0 means the text must begin with this header: the version, then norm 1, then a list
  // count of 2 on the next line.
  EXPECT_EQ(0u, text.find(" 1.270000  # Datenversionsnummer\n 1 \n 2 "));

  // Inhalt left the position at the end of the file, so without this the reader would find
  // nothing.
  std::rewind(f);
  Erddruck_Profil q{};
  // Created with other counts than the file holds, so the 2, 1 and 2 checked below can only come
  // from reading.
  Create_Erddruck_Profil(&q, 0, 0, 1, nullptr);
  Erddruck_Vorgaben w{};
  Init_Erddruck_Vorgaben(&w, nullptr);
  ASSERT_EQ(0, Read_Erddruck_Profil(f, &q, &w, nullptr));
  std::fclose(f);

  // Every field but tiefe_min_rampe (not stored) and the hook words.
  p.tiefe_min_rampe = 0.0;
  // Fuelle put 1.7 into the written profile, so a zero here shows that the value did not travel
  // through the file.
  EXPECT_EQ(0.0, q.tiefe_min_rampe);
  // These three are ASSERTs because the loops below index the arrays of q up to these counts;
  // going on after a mismatch could read past their end.
  ASSERT_EQ(2, q.anzahl_auflasten);
  ASSERT_EQ(1, q.anzahl_gelaende);
  ASSERT_EQ(2, q.anzahl_schichten);
  EXPECT_EQ(1, q.norm);
  for (int i = 0; i < 2; ++i) {
    const Erddruck_Auflast &a = p.auflasten[i], &b = q.auflasten[i];
    // The comparisons are exact, without a tolerance. That works because the test values have at
    // most two decimals, so text that keeps those digits converts back to the same double.
    EXPECT_EQ(a.x_anfang, b.x_anfang);
    EXPECT_EQ(a.x_ende, b.x_ende);
    EXPECT_EQ(a.breite, b.breite);
    EXPECT_EQ(a.ausbreitungswinkel, b.ausbreitungswinkel);
    EXPECT_EQ(a.art, b.art);
    EXPECT_EQ(a.z_last, b.z_last);
    EXPECT_EQ(a.wert_1, b.wert_1);
    EXPECT_EQ(a.wert_2, b.wert_2);
    EXPECT_EQ(a.wert_3, b.wert_3);
    EXPECT_EQ(a.wert_4, b.wert_4);
    EXPECT_EQ(a.wert_5, b.wert_5);
    EXPECT_EQ(a.beiwert_art, b.beiwert_art);
    EXPECT_EQ(a.lastbild, b.lastbild);
    EXPECT_EQ(a.aktiv, b.aktiv);
    EXPECT_EQ(a.zusatz_1, b.zusatz_1);
    EXPECT_EQ(a.zusatz_2, b.zusatz_2);
    EXPECT_EQ(a.gruppe, b.gruppe);
  }
  EXPECT_EQ(p.gelaende[0].berme, q.gelaende[0].berme);
  EXPECT_EQ(p.gelaende[0].boeschung_breite, q.gelaende[0].boeschung_breite);
  EXPECT_EQ(p.gelaende[0].boeschung_hoehe, q.gelaende[0].boeschung_hoehe);
  EXPECT_EQ(p.gelaende[0].phi_boeschung, q.gelaende[0].phi_boeschung);
  EXPECT_EQ(p.gelaende[0].gamma_boeschung, q.gelaende[0].gamma_boeschung);
  for (int i = 0; i < 2; ++i) {
    const Erddruck_Schicht &a = p.schichten[i], &b = q.schichten[i];
    EXPECT_EQ(a.dicke, b.dicke);
    EXPECT_EQ(a.phi, b.phi);
    EXPECT_EQ(a.gamma, b.gamma);
    EXPECT_EQ(a.gamma_auftrieb, b.gamma_auftrieb);
    EXPECT_EQ(a.kohaesion, b.kohaesion);
    EXPECT_EQ(a.delta_vorgabe, b.delta_vorgabe);
    EXPECT_EQ(a.delta_a_phi, b.delta_a_phi);
    EXPECT_EQ(a.delta_p_phi, b.delta_p_phi);
    EXPECT_EQ(a.delta_p_max, b.delta_p_max);
    EXPECT_EQ(a.delta_p_abstand, b.delta_p_abstand);
    EXPECT_EQ(a.rauigkeit_p, b.rauigkeit_p);
    EXPECT_EQ(a.alpha, b.alpha);
    EXPECT_EQ(a.k_vorgabe, b.k_vorgabe);
    EXPECT_EQ(a.k0_vorgabe, b.k0_vorgabe);
    EXPECT_EQ(a.kc_vorgabe, b.kc_vorgabe);
    EXPECT_EQ(a.unterteilung, b.unterteilung);
  }
  EXPECT_EQ(p.auflast_passiv, q.auflast_passiv);
  EXPECT_EQ(p.ueberlagerung_hoehe, q.ueberlagerung_hoehe);
  EXPECT_EQ(p.ueberlagerung_wichte, q.ueberlagerung_wichte);
  EXPECT_EQ(p.z_oben, q.z_oben);
  EXPECT_EQ(p.alpha_oben, q.alpha_oben);
  EXPECT_EQ(p.z_wasser, q.z_wasser);
  EXPECT_EQ(p.gleitflaeche_ohne_delta, q.gleitflaeche_ohne_delta);
  EXPECT_EQ(p.aktivanteil, q.aktivanteil);
  EXPECT_EQ(p.k0_begrenzen, q.k0_begrenzen);
  EXPECT_EQ(p.c_faktor_passiv, q.c_faktor_passiv);
  EXPECT_EQ(p.c_faktor_aktiv, q.c_faktor_aktiv);
  EXPECT_EQ(p.k_min_vorgabe, q.k_min_vorgabe);
  EXPECT_EQ(p.e_min_grenze, q.e_min_grenze);
  EXPECT_EQ(p.tiefe_min_zusatz, q.tiefe_min_zusatz);
  EXPECT_EQ(p.faktor_min, q.faktor_min);
  EXPECT_EQ(p.phi_grenz, q.phi_grenz);
  EXPECT_EQ(p.erdwiderstand_verfahren, q.erdwiderstand_verfahren);
  EXPECT_EQ(p.kc_art, q.kc_art);
  EXPECT_EQ(p.breite_verfahren, q.breite_verfahren);
  EXPECT_EQ(p.je_meter, q.je_meter);
  EXPECT_EQ(v.z_kopf, w.z_kopf);
  EXPECT_EQ(v.z_fuss, w.z_fuss);
  EXPECT_EQ(v.z_kragplatte, w.z_kragplatte);
  EXPECT_EQ(v.kragplatte_laenge, w.kragplatte_laenge);
  EXPECT_EQ(v.faktor, w.faktor);
  EXPECT_EQ(v.breite, w.breite);
  EXPECT_EQ(v.lichter_abstand, w.lichter_abstand);
  Free_Erddruck_Profil(&p);
  Free_Erddruck_Profil(&q);
}

// Both fixtures must give the same profile and settings except for z_kopf. The targets are filled
// with deliberately wrong contents first, so a field the reader skips shows up as a leftover.
TEST(ErddruckDatei, OlderVersionsGetTheirDefaults) {
  for (const char *name : {"profil_v1_10.dat", "profil_v1_0.dat"}) {
    // Compared as std::string because == on the two char pointers would compare addresses, not
    // characters.
    const bool alt = std::string(name) == "profil_v1_0.dat";
    FILE *f = Fixture(name);
    ASSERT_NE(nullptr, f);
    Erddruck_Profil p{};
    // Three surcharges and norm 5 are stale contents that the read has to replace; the checks
    // below expect one surcharge and norm 0.
    Create_Erddruck_Profil(&p, 3, 0, 0, nullptr);
    p.norm = 5;
    Erddruck_Vorgaben v{};
    v.z_kopf = 9.0;  // settings are read as they stand: absent fields get the table's values
    v.z_kragplatte = 9.0;
    v.kragplatte_laenge = 9.0;
    v.faktor = 9.0;
    v.breite = 9.0;
    v.lichter_abstand = 9.0;
    ASSERT_EQ(0, Read_Erddruck_Profil(f, &p, &v, nullptr)) << name;
    std::fclose(f);
    EXPECT_EQ(0, p.norm);
    ASSERT_EQ(1, p.anzahl_auflasten);
    const Erddruck_Auflast &a = p.auflasten[0];
    EXPECT_EQ(0.5, a.x_anfang);
    EXPECT_EQ(10.0, a.wert_4);
    EXPECT_EQ(2.0, a.wert_5);
    EXPECT_EQ(0, a.beiwert_art);
    EXPECT_EQ(2, a.lastbild);
    EXPECT_EQ(1, a.aktiv);
    EXPECT_EQ(0.0, a.zusatz_1);
    EXPECT_EQ(0.0, a.zusatz_2);
    EXPECT_EQ(-1, a.gruppe);
    EXPECT_EQ(0, p.auflast_passiv);
    EXPECT_EQ(0.0, p.ueberlagerung_hoehe);
    EXPECT_EQ(19.0, p.ueberlagerung_wichte);
    ASSERT_EQ(1, p.anzahl_gelaende);
    EXPECT_EQ(32.5, p.gelaende[0].phi_boeschung);
    ASSERT_EQ(2, p.anzahl_schichten);
    for (int i = 0; i < 2; ++i) {
      const Erddruck_Schicht &s = p.schichten[i];
      // These five values must be the same in both layers, while the checks after the loop pick
      // values of a single layer.
      EXPECT_EQ(99.0, s.delta_p_max);
      EXPECT_EQ(0.0, s.delta_p_abstand);
      EXPECT_EQ(0, s.rauigkeit_p);
      EXPECT_EQ(-1.0, s.k0_vorgabe);
      EXPECT_EQ(1, s.unterteilung);
    }
    EXPECT_EQ(0.5, p.schichten[0].delta_p_phi);
    EXPECT_EQ(5.0, p.schichten[1].alpha);
    EXPECT_EQ(0.3, p.schichten[1].k_vorgabe);
    EXPECT_EQ(4.0, p.z_wasser);
    EXPECT_EQ(1, p.gleitflaeche_ohne_delta);
    EXPECT_EQ(0.75, p.aktivanteil);
    EXPECT_EQ(1, p.k0_begrenzen);
    EXPECT_EQ(1.0, p.c_faktor_passiv);
    EXPECT_EQ(1.0, p.c_faktor_aktiv);
    EXPECT_EQ(2.0, p.e_min_grenze);
    EXPECT_EQ(1.5, p.tiefe_min_zusatz);
    EXPECT_EQ(1.0, p.faktor_min);
    EXPECT_EQ(32.5, p.phi_grenz);
    EXPECT_EQ(1, p.erdwiderstand_verfahren);
    EXPECT_EQ(0, p.kc_art);
    EXPECT_EQ(2, p.breite_verfahren);
    EXPECT_EQ(1, p.je_meter);
    // The one expectation that depends on the file: profil_v1_10.dat yields 0.5, while
    // profil_v1_0.dat yields 0.0 in place of the preset 9.0.
    EXPECT_EQ(alt ? 0.0 : 0.5, v.z_kopf) << name;
    EXPECT_EQ(6.0, v.z_fuss);
    // From here on the preset 9.0 must have given way to 0 or -1 for both files; none of the
    // expected values is 9.0, so an untouched field cannot pass.
    EXPECT_EQ(0.0, v.z_kragplatte);
    EXPECT_EQ(-1.0, v.kragplatte_laenge);
    EXPECT_EQ(-1.0, v.faktor);
    EXPECT_EQ(-1.0, v.breite);
    EXPECT_EQ(-1.0, v.lichter_abstand);
    Free_Erddruck_Profil(&p);
  }
}

// The profile and settings get recognisable values before the read. The reader has to report 1 and
// leave them as they were, which means deciding on the version before it frees or overwrites
// anything in its targets.
TEST(ErddruckDatei, NewerVersionIsRefusedAndProfileUntouched) {
  FILE *f = Fixture("profil_v1_28.dat");
  ASSERT_NE(nullptr, f);
  Erddruck_Profil p{};
  Create_Erddruck_Profil(&p, 0, 0, 1, nullptr);
  p.schichten[0].phi = 33.0;
  p.z_wasser = 7.0;
  Erddruck_Vorgaben v{};
  Init_Erddruck_Vorgaben(&v, nullptr);
  EXPECT_EQ(1, Read_Erddruck_Profil(f, &p, &v, nullptr));
  std::fclose(f);
  ASSERT_EQ(1, p.anzahl_schichten);
  EXPECT_EQ(33.0, p.schichten[0].phi);
  EXPECT_EQ(7.0, p.z_wasser);
  // The test never sets z_fuss, so 10.0 is the value from Init_Erddruck_Vorgaben, still in place
  // after the refused read.
  EXPECT_EQ(10.0, v.z_fuss);
  Free_Erddruck_Profil(&p);
}

TEST(ErddruckDatei, EmptyListsAndTruncatedBlocks) {
  Erddruck_Profil p{};
  Create_Erddruck_Profil(&p, 0, 0, 0, nullptr);
  Erddruck_Vorgaben v{};
  Init_Erddruck_Vorgaben(&v, nullptr);
  FILE *f = std::tmpfile();
  ASSERT_EQ(0, Write_Erddruck_Profil(f, &p, &v));
  EXPECT_EQ(0u, Inhalt(f).find(" 1.270000  # Datenversionsnummer\n 0 \n 0 \n"));
  std::rewind(f);
  Erddruck_Profil q{};
  // Starts with two entries in each list, so the null pointers and the zero count below show that
  // reading empty lists discards what was there.
  Create_Erddruck_Profil(&q, 2, 2, 2, nullptr);
  ASSERT_EQ(0, Read_Erddruck_Profil(f, &q, &v, nullptr));
  EXPECT_EQ(nullptr, q.auflasten);
  EXPECT_EQ(nullptr, q.gelaende);
  EXPECT_EQ(nullptr, q.schichten);
  EXPECT_EQ(0, q.anzahl_schichten);
  std::fclose(f);

  // A block that ends inside the profile values fails; a count beyond any
  // sensible size is refused before anything is allocated.
  for (const char *text : {" 1.27 # Datenversionsnummer\n 0\n 0\n 0 0 0 0\n 0\n 0 0\n 100 0",
                           " 1.27 # Datenversionsnummer\n 0\n 2000000000\n"}) {
    // The second text's 2000000000 still fits a 32-bit int, so its refusal rests on the size of
    // the count and not on a number that cannot be represented.
    FILE *g = std::tmpfile();
    std::fputs(text, g);
    std::rewind(g);
    // q goes through both failing reads and is freed only after the loop, so a failed read has to
    // leave it in a state that Free_Erddruck_Profil can handle.
    EXPECT_EQ(1, Read_Erddruck_Profil(g, &q, &v, nullptr)) << text;
    std::fclose(g);
  }
  Free_Erddruck_Profil(&q);
  Free_Erddruck_Profil(&p);
}

namespace {

// Raised by Schicht_Read alone; a test that checks it must set it to zero just before its read.
int schicht_lese_aufrufe = 0;
// The hook receives the record but no stream: Write_Field writes to the data file that the
// surrounding block write has made current. The value passes through an int, so only data within
// int range survives.
int Schicht_Write(const Erddruck_Schicht *s) {
  const int wert = static_cast<int>(s->benutzerdaten);
  return Write_Field(&wert, DATA_FIELD_INT);
}
// Must consume exactly what Schicht_Write put out, one int field; reading more or less would shift
// all fields that follow in the block.
int Schicht_Read(Erddruck_Schicht *s) {
  ++schicht_lese_aufrufe;
  int wert = 0;
  const int r = Read_Field(&wert, DATA_FIELD_INT, 0.0, 0.0);
  s->benutzerdaten = wert;
  return r;
}
// Writes a fixed mark and ignores the record. As the test never sets benutzerdaten of the
// surcharge, finding 4711 after reading proves that the value came through the file and both
// hooks.
int Auflast_Write(const Erddruck_Auflast *) {
  const int marke = 4711;
  return Write_Field(&marke, DATA_FIELD_INT);
}
int Auflast_Read(Erddruck_Auflast *a) {
  int wert = 0;
  const int r = Read_Field(&wert, DATA_FIELD_INT, 0.0, 0.0);
  a->benutzerdaten = wert;
  return r;
}

}  // namespace

TEST(ErddruckDatei, HooksCarryTheirDataThroughTheBlock) {
  // Declared before the profiles because they keep its address, as the check of q.ops shows; it
  // must outlive them. Init_Erddruck_Ops comes before the assignments so that entries without a
  // test hook are not left indeterminate.
  Erddruck_Ops ops;
  Init_Erddruck_Ops(&ops);
  ops.schicht_write = Schicht_Write;
  ops.schicht_read = Schicht_Read;
  ops.auflast_write = Auflast_Write;
  ops.auflast_read = Auflast_Read;
  Erddruck_Profil p{};
  Create_Erddruck_Profil(&p, 1, 0, 2, &ops);
  p.schichten[0].benutzerdaten = 11;
  p.schichten[1].benutzerdaten = 22;
  Erddruck_Vorgaben v{};
  Init_Erddruck_Vorgaben(&v, &ops);
  FILE *f = std::tmpfile();
  ASSERT_EQ(0, Write_Erddruck_Profil(f, &p, &v));
  // The surcharge hook's output follows the record's line, then a line end.
  EXPECT_NE(std::string::npos, Inhalt(f).find(" 4711 \n\n"));
  std::rewind(f);
  Erddruck_Profil q{};
  // Created without hooks, so the pointer found in q.ops later stems from the ops argument of the
  // read.
  Create_Erddruck_Profil(&q, 0, 0, 0, nullptr);
  schicht_lese_aufrufe = 0;
  ASSERT_EQ(0, Read_Erddruck_Profil(f, &q, &v, &ops));
  std::fclose(f);
  EXPECT_EQ(&ops, q.ops);
  // One call for each of the two layers.
  EXPECT_EQ(2, schicht_lese_aufrufe);
  EXPECT_EQ(11, q.schichten[0].benutzerdaten);
  EXPECT_EQ(22, q.schichten[1].benutzerdaten);
  EXPECT_EQ(4711, q.auflasten[0].benutzerdaten);
  Free_Erddruck_Profil(&p);
  Free_Erddruck_Profil(&q);
}

TEST(ErddruckDatei, ExtensionBlocks) {
  Erddruck_Verdichtung d;
  Init_Erddruck_Verdichtung(&d);
  d.ein = 1;
  d.faktor = 0.8;
  d.art = 2;
  d.e_verdichtung = 30.0;
  d.tiefe = 1.5;
  d.e_grenz = 45.0;
  Erddruck_Umlagerung u;
  Init_Erddruck_Umlagerung(&u);
  u.ein = 3;
  u.anteil = 0.25;
  FILE *f = std::tmpfile();
  // Has to come first: the block writers below take no stream and write to the file named here.
  // Read_Data_Version does the same for the readers.
  ASSERT_EQ(0, Write_Data_Version(f, 1.0));
  ASSERT_EQ(0, Write_Erddruck_Verdichtung(&d));
  ASSERT_EQ(0, Write_Erddruck_Umlagerung(&u));
  const std::string text = Inhalt(f);
  EXPECT_NE(std::string::npos, text.find("# ERDDR_VERDICHTUNG\n 1.000000 # Strukturversionsnummer\n 1 "));
  // The 3 after the structure version is u.ein, just as the 1 in the block before is d.ein; each
  // block carries its own version number.
  EXPECT_NE(std::string::npos, text.find("# ERDDR_UMLAGERUNG\n 1.000000 # Strukturversionsnummer\n 3 "));
  EXPECT_NE('\n', text.back());  // the blocks end without a line end
  std::rewind(f);
  ASSERT_EQ(0, Read_Data_Version(f, 1.0));
  Erddruck_Verdichtung d2;
  Init_Erddruck_Verdichtung(&d2);
  Erddruck_Umlagerung u2;
  Init_Erddruck_Umlagerung(&u2);
  // The blocks are read in the order they were written, since both readers continue from the
  // current position of the one stream.
  ASSERT_EQ(0, Read_Erddruck_Verdichtung(&d2));
  ASSERT_EQ(0, Read_Erddruck_Umlagerung(&u2));
  EXPECT_EQ(1, d2.ein);
  EXPECT_EQ(0.8, d2.faktor);
  EXPECT_EQ(2, d2.art);
  EXPECT_EQ(30.0, d2.e_verdichtung);
  EXPECT_EQ(1.5, d2.tiefe);
  EXPECT_EQ(45.0, d2.e_grenz);
  EXPECT_EQ(3, u2.ein);
  EXPECT_EQ(0.25, u2.anteil);
  EXPECT_EQ(1, Read_Erddruck_Umlagerung(&u2));  // nothing left to read
  std::fclose(f);
}
