// Crack control, fatigue, stresses and deflection of the newer families'
// page.
#include <algorithm>
#include <string>

#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_anordnung.h"
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/design_dialoge/stbem_blatt.h"
#include "stelvo/design_dialoge/stbem_normseite_intern.h"

namespace stbem_seite {

namespace {

// Draws the checks for cracks, fatigue, stresses and deflection, one section below the other. Each
// section starts at s.y, moves it down row by row and leaves it where the next one begins; the
// program number s.pr.p decides which rows appear. A section that is switched off stops after its
// heading. Drawing also writes to the bound fields: checks a program does not have are cleared and
// some dependent values are adjusted before their row is drawn, so a redraw can change the design
// data.
constexpr const char* MM = "mm";
constexpr const char* N_MM2 = "N/mm²";

// The field normally stands at x0 + 90 and moves right when the measured label needs more room.
// With x = x0, a label 80 wide and an index 6 wide it starts at x0 + 80 + 1 + 6 + 10 = x0 + 97,
// and the unit follows 55 further on.
void rissbreite(Seite& s, int x, double* v) {
  symbol(s, x, s.y, "Rissbreite w", x + View_Text_Width("Rissbreite w", NORMAL), "k");
  // The field stands right of the index where the font draws the label wider.
  const int fx = std::max(s.x0 + 90, x + View_Text_Width("Rissbreite w", NORMAL) + 1 + View_Text_Width("k", KLEIN) + 10);
  zahl(s, fx, s.y, v, "%5.2f", true, Clamp_Tenth_To_One);
  text(s, fx + 55, s.y, MM);
}

// Rows of diameters: labels at x0 + 40, fields at x0 + 90 and x0 + 133.
void ds_zeile(Seite& s, const char* label, double* a, bool a_an, double* b, bool b_an) {
  text(s, s.x0 + 40, s.y, label);
  zahl(s, s.x0 + 90, s.y, a, "%3.0f", a_an);
  // A null b gives a row with one field, and the unit then moves in from x0 + 172 to x0 + 131.
  if (b) zahl(s, s.x0 + 133, s.y, b, "%3.0f", b_an);
  text(s, s.x0 + (b ? 172 : 131), s.y, MM);
}

// Returns false when the crack width was drawn with the diameters
// (program 94, non-circular kinds).
bool Durchmesser(Seite& s) {
  const Felder& h = s.h;
  const int p = s.pr.p, x0 = s.x0;
  const bool rund = s.sk == 4 || s.sk == 5;
  text(s, x0, s.y, "\x8C der rissverteilenden Längsbewehrung:" /* diameter */);
  // The title's row is kept because s.y is set anew below; the rows are placed from it, the first
  // at +18 and a second at +39.
  const int label = s.y;
  // This test comes before the one for program 94, so round sections of that program return true
  // and Riss draws their crack width itself.
  if (rund) {
    s.y = label + 18;
    ds_zeile(s, "außen", h.ds_1, true, nullptr, false);
    return true;
  }
  if (p == 94) {
    s.y = label + 20;
    zahl(s, x0 + 90, s.y, h.ds_1, "%3.0f");
    text(s, x0 + 131, s.y, MM);
    // The DIN 1045-1 page carries the one diameter to the bottom face.
    if (din(s)) *h.ds_3 = *h.ds_1;
    s.y += 25;
    rissbreite(s, x0, h.crack_width);
    return false;
  }
  double* ds[4] = {h.ds_1, h.ds_2, h.ds_3, h.ds_4};
  const bool vier = p == 33 || p == 84 || p == 105 || p == 242;
  // Walls with the spiral flag set need two diameters per face, so they share the layout of two
  // rows by two fields.
  const bool quer = p == 56 && Stbem_Working_Copy.w.spiral;
  if (vier || quer) {
    const int a = Stbem_Working_Copy.w.arrangement;
    bool an[4] = {true, true, true, true};
    if (vier) {
      // The coupling works on the four pointers and runs before the fields are drawn, so that they
      // show its result. Face 0 stays open to entry; for the other three the arrangement decides.
      // The wall layout skips this and leaves all four open.
      Stbem_Couple_Faces(ds, a);
      for (int f = 1; f < 4; ++f) an[f] = Stbem_Face_Entered(a, f);
    }
    text(s, vier ? x0 + 90 : x0 + 80, label + 18, vier ? "links   rechts" : "vertikal horizontal");
    s.y = label + 39;
    ds_zeile(s, vier ? "oben" : "außen", ds[0], an[0], ds[1], an[1]);
    s.y += 21;
    ds_zeile(s, vier ? "unten" : "innen", ds[2], an[2], ds[3], an[3]);
    return true;
  }
  // What is left has one diameter per face, bound to ds_1 and ds_3; ds_2 and ds_4 get no field in
  // this layout.
  const bool wand = p == 56;
  s.y = label + 18;
  ds_zeile(s, wand ? "außen" : "oben", h.ds_1, true, nullptr, false);
  s.y = label + 39;
  ds_zeile(s, wand ? "innen" : "unten", h.ds_3, true, nullptr, false);
  return true;
}

// "Beiwert" at x and the symbol k with its index; returns the field's x.
int beiwert(Seite& s, int x, const char* index) {
  text(s, x, s.y, "Beiwert");
  // The symbol stands 50 pixels right of x, or 5 pixels after what the row already holds if that
  // reaches further.
  const int kx = std::max(x + 50, s.zeile_ende + 5);
  symbol(s, kx, s.y, "k", kx + 7, index);
  // The field keeps two free pixels after the index (which follows "k").
  const int ende = std::max(kx + 7, kx + View_Text_Width("k", NORMAL) + 1) + View_Text_Width(index, KLEIN);
  // The field stands at x + 90 unless the index needs the room. With k at x + 50, an index 18 wide
  // ends at x + 75 and the field stays; one 30 wide ends at x + 87 and pushes it to x + 97.
  return std::max(x + 90, ende + 10);
}

// Draws the limits for cracks from load and then those for cracks from restraint. It leaves s.y on
// the last row drawn, at whichever point it returns, and Riss adds the closing gap.
void Rissgrenzen(Seite& s) {
  const Felder& h = s.h;
  const int p = s.pr.p, x0 = s.x0;
  // Without this row crack_from_load cannot be changed here, but its stored value is still read
  // below.
  if (s.pr.familie > 1) {
    s.y += 25;
    schalter(s, x0 + 20, s.y, "Begrenzung der Rissbreite (aus Lastbeanspruchung)", h.crack_from_load);
  }
  // Programs 84 and 94 get a short form: kzt0 is fixed at 1.0 and the rows for kzt, kind and zone
  // of restraint are left out.
  const bool kurz = p == 84 || p == 94;
  // The DIN 1045-1 page limits load cracks only in the newer family.
  if (*h.crack_from_load && (s.pr.familie > 1 || !din(s))) {
    if (kurz) {
      *h.kzt0 = 1.0;
    } else {
      // Keeps kzt0 from falling below kzt while restraint is checked, as the note beside the field
      // demands. With kzt = 0.80 an entered 0.65 becomes 0.80. It has to run before the field is
      // drawn; without restraint kzt0 is left as entered.
      if (s.f.zwang && *h.kzt > *h.kzt0) *h.kzt0 = *h.kzt;
      s.y += 25;
      const int fx = beiwert(s, x0 + 20, "zt0");
      zahl(s, fx, s.y, h.kzt0, "%6.2f", true, Clamp_Non_Negative);
      notiz2(s, s.y, "zur Berücksichtigung des Betonalters (kzt0 \xF2 kzt)" /* >= */,
             "bei Verkehrslastaufbringung (=1.0: 28 Tage)");
    }
  }
  s.y += 25;
  schalter(s, x0 + 20, s.y, s.t.zwang_label, &s.f.zwang);
  // The remaining rows refine the restraint check, so they vanish with it; their values stay
  // stored.
  if (!s.f.zwang) return;
  if (!kurz) {
    s.y += 25;
    // The DIN 1045-1 page starts this row at the page's left edge.
    const int fx = beiwert(s, din(s) ? x0 : x0 + 20, "zt");
    zahl(s, fx, s.y, h.kzt, "%6.2f");
    // The string is split after the escape because a hex escape takes in all hex digits that
    // follow, and "0" would be read as part of it.
    notiz2(s, s.y, "zur Berücksichtigung des Betonalters",
           "(\xF7" "0.65: frühes Betonalter, Abfluss der Hydratationswärme)" /* 0xF7: about */);
    s.y += 27;
    // The label is set 7 pixels down to sit midway between the two buttons, which are 15 apart.
    zweizeilig(s, x0 + 20, s.y + 7, "Erstriss-", "bildung");
    radio(s, x0 + 105, s.y, "unter zentr. Zwang", 1, h.restraint_kind);
    radio(s, x0 + 105, s.y + 15, "unter Biegezwang", 2, h.restraint_kind);
    s.y += 15 + 25;
    zweizeilig(s, x0 + 20, s.y + 7, "Indu-", "zierung");
    radio(s, x0 + 105, s.y, "innerhalb", 0, h.restraint_zone);
    notiz2(s, s.y, "Erm. des Beiwerts k zur Berücksichtigung von", "nichtlinear verteilten Betonzugspannungen");
    s.y += 25;
    radio(s, x0 + 105, s.y, "außerhalb", 1, h.restraint_zone);
    // If this line is broken at the page edge, notiz_zeilen moves s.y down, so the rows below make
    // room by themselves.
    notiz_zeilen(s, s.y, 13, 5, {"(außerhalb induz., z.B. Stützensenkung: k=1.0)"}, KLEIN, 0, 12);
  }
  if (p == 32 || p == 33) {
    s.y += 21;
    schalter(s, x0 + 40, s.y, "Mindestzugfestigkeit einhalten, wenn k   \xF2 1" /* >= */, h.keep_min_tensile);
    // The index goes into the blanks left after "k" in the label and moves right where the font
    // draws the label wider than expected.
    klein(s, std::max(x0 + 265, x0 + 41 + View_Text_Width("Mindestzugfestigkeit einhalten, wenn k", NORMAL)),
          s.y + 2, "zt");
  }
  if (p != 94) {
    s.y += 21;
    schalter(s, x0 + 40, s.y, "langsam erhärtender Beton", h.slow_hardening);
    notiz(s, s.y, "Reduktion der Mindestbewehrung");
  }
}

// The slenderness rows: the limit by choice and lambda_d for the third
// choice; then the factor of the span, on the Eurocode 2 page K only without
// lambda_d, on the DIN 1045-1 page alpha = l_i/l_eff always.
void Schlankheit(Seite& s) {
  const Felder& h = s.h;
  const int x0 = s.x0;
  // The order matters: the third entry has index 2, which is the value tested below for the
  // lambda_d row. The escape and the "d" are separate literals because "d" is itself a hex digit.
  static const View_Choice_Item ec2[] = {{0, " Gl. 7.16 "}, {0, "Trennwände"}, {0, "   \xC5" "d     " /* lambda */}};
  static const View_Choice_Item d1[] = {{0, "  35  "}, {0, "150/li"}, {0, "  \xC5" "d  " /* lambda */}};
  // The places that differ between the two pages. Both arms of the conditional must have the same
  // type, which decltype(form) supplies for this unnamed struct.
  const struct {
    const char *grenze, *index;
    const View_Choice_Item* arten;
    int breite, lambda_x;
  } form = din(s) ? decltype(form){"l  /d \xF3" /* <= */, "i", d1, 4, 70}
                  : decltype(form){"l    /d \xF3" /* <= */, "eff", ec2, 10, 76};
  symbol(s, x0 + 60, s.y, form.grenze, x0 + 65, form.index);
  wahl(s, x0 + 120, s.y, form.arten, form.breite, 3, h.slenderness_kind);
  s.y += 21;
  if (*h.slenderness_kind == 2) {
    symbol(s, x0 + form.lambda_x, s.y, "\xC5   =" /* lambda */, x0 + form.lambda_x + 10, "d");
    zahl(s, x0 + 120, s.y, h.ld_limit, "%5.2f");
    // On the Eurocode 2 page lambda_d replaces K, so the section ends here; the DIN 1045-1 page
    // goes on to alpha one row lower.
    if (!din(s)) return;
    s.y += 21;
  }
  if (!din(s)) {
    text(s, x0 + 85, s.y, "K =");
    zahl(s, x0 + 120, s.y, h.defl_k, "%5.2f");
    notiz2(s, s.y, "K = 0: Beiwert zur Ber. des stat. Systems", "wird vom Programm ermittelt");
    return;
  }
  // Each index in the gap after its l, where the font draws the l wider.
  const char* zeile = "\xBA = l  /l     =" /* alpha */;
  text(s, x0 + 30, s.y, zeile);
  const std::string t(zeile);
  // Gives the x one pixel after the first n characters. The first double blank is at position 5,
  // so "i" follows the first l; the first run of four blanks is at 9, so "eff" follows the second.
  const auto hinter = [&](std::size_t n) { return x0 + 30 + View_Text_Width(t.substr(0, n).c_str(), NORMAL) + 1; };
  klein(s, std::max(x0 + 60, hinter(t.find("  "))), s.y + 2, "i");
  klein(s, std::max(x0 + 78, hinter(t.find("    "))), s.y + 2, "eff");
  // The same field holds K on the Eurocode 2 page and alpha here; on both, 0 leaves the value to
  // the program.
  zahl(s, x0 + 120, s.y, h.defl_k, "%5.2f");
  notiz2(s, s.y, "\xBA = 0: Ersatzstützweite li wird" /* alpha */, "vom Programm ermittelt");
}

}  // namespace

void Riss(Seite& s) {
  const Felder& h = s.h;
  const int p = s.pr.p, x0 = s.x0;
  band(s, s.y);
  schalter(s, x0 + 20, s.y, "Rissnachweis", h.crack, FETT);
  s.y += 25;
  if (!*h.crack) return;
  // notizen tells whether the notes belong beside the row reached at the end, verbund whether the
  // bond row follows.
  bool notizen = true, verbund = p != 84 && p != 94;
  if (p == 32) {
    rissbreite(s, x0, h.crack_width);
  } else {
    if (p == 56 || p == 58) {
      zweizeilig(s, x0, s.y, "Nachweis-", "verfahren");
      for (int i = 0; i < 4; ++i) radio(s, x0 + 103, s.y + 15 * i, s.t.methoden[i], i, h.crack_method);
      // The fourth button is 45 below the first; the 25 is the usual step to the next row.
      s.y += 45 + 25;
    }
    // On false the crack width is already on the page, so neither it nor its notes are drawn
    // again.
    if (!Durchmesser(s)) {
      notizen = false;
    } else {
      s.y += 25;
      if (p == 56) {
        text(s, x0, s.y, "Rissbreite w");
        klein(s, x0 + View_Text_Width("Rissbreite w", NORMAL), s.y + 2, "k");
        const struct {
          const char* label;
          double* v;
        } zeilen[] = {{"außen", h.crack_width_outer}, {"innen", h.crack_width}};
        for (const auto& z : zeilen) {
          s.y += 21;
          text(s, x0 + 40, s.y, z.label);
          zahl(s, x0 + 90, s.y, z.v, "%5.2f", true, Clamp_Tenth_To_One);
          text(s, x0 + 146, s.y, MM);
        }
        notizen = false;
        verbund = true;
      } else {
        rissbreite(s, x0, h.crack_width);
      }
    }
  }
  if (notizen) {
    // Must come before s.y moves on, since the notes stand beside the crack width drawn last.
    notiz2(s, s.y, s.t.rissbreite_notiz[0], s.t.rissbreite_notiz[1]);
    if (s.pr.familie > 1 && p != 56 && p != 94) {
      s.y += 25;
      schalter(s, x0 + 20, s.y, "kurzfristige Lasteinwirkung", h.short_term);
      // With a null text notiz draws just the box and returns the x of its text, where the small
      // text is then put.
      klein(s, notiz(s, s.y, nullptr), s.y, "Dauerstandeffekt");
    }
  }
  if (verbund) {
    static const View_Choice_Item verbunde[] = {{0, "   gut  "}, {0, "schlecht"}};
    s.y += 25;
    text(s, x0, s.y, "Verbund");
    wahl(s, x0 + 90, s.y, verbunde, 6, 2, h.bond);
    notiz2(s, s.y, s.t.verbund_notiz[0], s.t.verbund_notiz[1]);
  }
  if (s.pr.risslimit) Rissgrenzen(s);
  s.y += 21 + 14;
}

void Ermuedung(Seite& s) {
  const Felder& h = s.h;
  const int p = s.pr.p, x0 = s.x0;
  if (p == 56 || p == 58 || p == 84 || p == 94) {
    *h.fatigue = 0;
    // Spannung returns at once for this program, so the flag has to be cleared here; otherwise a
    // stress check set earlier would stay on with no switch to turn it off.
    if (p == 94) *h.stress = 0;
    return;
  }
  band(s, s.y);
  schalter(s, x0 + 20, s.y, "Ermüdungsnachweis", h.fatigue, FETT);
  s.y += 25;
  if (!*h.fatigue) return;
  // Delta sigma: 0xA3 delta, 0xCC sigma, 0xC5 lambda.
  if (s.pr.bruecke) {
    text(s, x0, s.y, "\xA3\xCC    /\xC5");
    klein(s, x0 + 49, s.y + 2, "s");
  } else {
    text(s, x0, s.y, "\xA3\xCC");
  }
  klein(s, x0 + 17, s.y + 2, "Rsk");
  zahl(s, x0 + 70, s.y, h.dsigma_rsk, "%5.1f");
  text(s, x0 + 125, s.y, N_MM2);
  if (s.pr.bruecke)
    notiz2(s, s.y, s.t.ermuedung_notiz_bruecke, s.t.ermuedung_zeile2_bruecke);
  else
    notiz2(s, s.y, "Spannungsschwingbreite der", "Längsbewehrung");
  // The step to the t0 row: 25 as usual, but 37 after the shear row, whose three-line note reaches
  // 19 pixels below it.
  int abstand = 25;
  if (s.pr.familie > 1 && p != 220) {
    s.y += 25;
    symbol(s, x0, s.y, "\xA3\xCC", x0 + 17, "RskV");
    zahl(s, x0 + 70, s.y, h.dsigma_rsk_v, "%5.1f");
    text(s, x0 + 125, s.y, N_MM2);
    // The three lines stand at -5, 7 and 19 from the row.
    notiz_zeilen(s, s.y, 17, 19,
                 {"Spannungsschwingbreite der Querkraftbewehrung",
                  "Bei 90\xF8-Bügeln mit Bügelhöhen \xF2 60 cm" /* degree, >= */,
                  // stirrup diameter, <=, delta sigma
                  "und \x8C" /* diameter */ "bü \xF3 16 mm gilt i.d.R. \xA3\xCCRskV = \xA3\xCCRsk"},
                 KLEIN, -5, 12);
    abstand = 37;
  }
  s.y += abstand;
  symbol(s, x0 + 7, s.y, "t", x0 + 12, "0");
  zahl(s, x0 + 70, s.y, &s.f.t0, "%5.0f");
  text(s, x0 + 125, s.y, "d");
  notiz2(s, s.y, "Zeitpunkt der Erstbelastung des", "Betons");
  s.y += 33;
}

void Spannung(Seite& s) {
  const Felder& h = s.h;
  const int p = s.pr.p, x0 = s.x0;
  if (p == 94) return;
  band(s, s.y);
  schalter(s, x0 + 20, s.y, "Spannungsnachweis", h.stress, FETT);
  s.y += 25;
  if (!*h.stress) return;
  // Strengths are looked up from the chosen material and the stored value. The rule then gets
  // pointers to limit and factor, and it runs at each redraw ahead of the rows so that these show
  // what it leaves.
  const double fck = Concrete_Fck_Of_Index(*h.concrete, *h.fck, s.pr.stoffart);
  const double fyk = Steel_Fyk_Of_Index(*h.long_steel, *h.fyk, s.pr.stoffart);
  Stbem_Stress_Limit_Rule(*h.stress_limit_kind, fck, h.sigma_c_limit, h.fak_sigma_c);
  Stbem_Stress_Limit_Rule(*h.stress_limit_kind, fyk, h.sigma_s_limit, h.fak_sigma_s);
  // Program 84 gets no buttons; its stored kind still decides below which column is open.
  if (p != 84) {
    text(s, x0, s.y, "Vorgabe:");
    radio(s, x0 + 85, s.y, "Faktor", 1, h.stress_limit_kind);
    radio(s, x0 + 190, s.y, "zul \xCC" /* sigma */, 2, h.stress_limit_kind);
    s.y += 21;
  }
  // Exactly one field of each pair can be edited: the factor for kind 1, the limit for any other
  // value.
  const bool faktor = *h.stress_limit_kind == 1;
  const struct {
    const char *index, *festigkeit;
    double *fak, *grenze;
  } zeilen[] = {{"c", "ck", h.fak_sigma_c, h.sigma_c_limit}, {"s", "yk", h.fak_sigma_s, h.sigma_s_limit}};
  for (const auto& z : zeilen) {
    symbol(s, x0, s.y, "zul \xCC   =" /* sigma */, x0 + 26, z.index);
    zahl(s, x0 + 70, s.y, z.fak, "%5.2f", faktor);
    symbol(s, x0 + 126, s.y, "* f   =", x0 + 142, z.festigkeit);
    // The limit's field keeps two free pixels after "=".
    const int fx = std::max(x0 + 178, x0 + 126 + View_Text_Width("* f   =", NORMAL) + 10);
    zahl(s, fx, s.y, z.grenze, "%5.1f", !faktor);
    text(s, fx + 56, s.y, N_MM2);
    s.y += 21;
  }
  s.y += 35 - 21;
}

// Program 32 gets the full section and program 58 just the switch. For the others deflection is
// cleared and Abschluss is called, so the closing hand-over is reached from here.
void Verformung(Seite& s) {
  const Felder& h = s.h;
  const int p = s.pr.p, x0 = s.x0;
  if (p == 58) {
    band(s, s.y);
    schalter(s, x0 + 20, s.y,
             "Nachweis der Biegeschlankheit (Treppenlauf) / charakt. Durchbiegungen (Podestplatte)",
             h.deflection, FETT);
    s.y += 60;
    return;
  }
  if (p != 32) {
    *h.deflection = 0;
    s.y += 35;
    Abschluss(s);
    return;
  }
  band(s, s.y);
  schalter(s, x0 + 20, s.y, "Verformungsnachweis", h.deflection, FETT);
  if (!*h.deflection) {
    s.y += 60;
    return;
  }
  s.y += 25;
  text(s, x0, s.y, "nach Heft 240, DAfStb", FETT);
  s.y += 21;
  text(s, x0, s.y, "Verkehrslastanteile:");
  const struct {
    const char* label;
    double* v;
  } anteile[] = {{"unterer Grenzwert (Zust. 1)", h.live_share_lower},
                 {"oberer Grenzwert (Zust. 2)", h.live_share_upper},
                 {"kriecherzeugende Dauerlast", h.creep_load_share}};
  for (const auto& a : anteile) {
    s.y += 21;
    text(s, x0 + 20, s.y, a.label);
    // The field keeps 8 pixels from a label that the font draws wider than the column.
    zahl(s, std::max(x0 + 200, s.zeile_ende + 8), s.y, a.v, "%5.2f", true, Clamp_To_Unit);
  }
  s.y += 25;
  text(s, x0, s.y, s.t.verformung_titel, FETT);
  s.y += 21;
  text(s, x0, s.y, "Biegeschlankheit:");
  s.y += 21;
  Schlankheit(s);
  s.y += 70;
}

}  // namespace stbem_seite
