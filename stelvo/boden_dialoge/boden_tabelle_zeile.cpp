// One row of the soil-profile editing table: its edit fields, and the rules
// that keep the values of a row consistent each time it is drawn.
#include <algorithm>
#include <cstdio>

#include "platform/palette/colour.h"
#include "stelvo/boden_dialoge/boden_tabelle.h"
#include "stelvo/core/messages.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// The field states; the fields keep pointers to them.
struct Feldzustaende {
  int ein = 1, aus = 0;
};
// Static storage keeps these addresses valid after the draw call returns. The instance is shared
// across rows, so writing to a member would switch every field bound to it.
Feldzustaende Z;

const char *const SCHALTER[4] = {"switch_on.bmp", "switch_off.bmp", "switch_on_inaktive.bmp",
                                 "switch_off_inaktive.bmp"};

// Tests the two upper modulus columns and kappa, yet a coupling also converts the lower values in
// Modul_Abgleich.
bool Kopplung() {
  return Boden_Spalte_Aktiv(BP_ES_OBEN) && Boden_Spalte_Aktiv(BP_KAPPA) && Boden_Spalte_Aktiv(BP_EM_OBEN);
}

// The note box after a pile value was corrected.
void Setzungs_Hinweis(const char *thema) {
  const int kanal = Open_Message_Channel();
  // Without a channel the note is dropped; the value itself has already been corrected by the
  // caller.
  if (kanal < 0) return;
  // Channel, mode and colour are read before the note's own channel is selected, because the calls
  // below change them and they are put back at the end.
  const int alt = Get_Message_State()->current_channel;
  const int modus = Get_Message_State()->mode;
  const int farbe = Get_Message_State()->default_hint_colour;
  Select_Message_Channel(kanal);
  char titel[100];
  std::snprintf(titel, sizeof titel, "Hinweis zu %s", thema);
  Set_Channel_Title(kanal, titel);
  Set_Channel_Colour(kanal, 2);
  Send_Message_Mode(MESSAGE_MODE_COLLECT,
                    "Der %s bei kleinerer Setzung kann den bei größerer Setzung nicht überschreiten.", thema);
  Send_Message_Mode(MESSAGE_MODE_COLLECT, " ");
  Send_Message_Mode(MESSAGE_MODE_COLLECT,
                    "              >>> Der Wert bei kleinerer Setzung wird entsprechend angepasst! <<<");
  Set_Message_Colour(Nearest_Color_Index(255, 255, 120));
  Show_Message_Channel(kanal, MESSAGE_MODE_WINDOW);
  Set_Message_Colour(farbe);
  Close_Message_Channel(kanal);
  Select_Message_Channel(alt);
  Set_Message_Mode(modus);
}

// A smaller settlement cannot mobilise more resistance than a larger one.
void Setzungsfolge(Boden_Schicht_Zeile *z) {
  const char *thema = nullptr;
  double *q = z->q_bk;
  const bool b1 = Boden_Spalte_Aktiv(BP_QBK1), b2 = Boden_Spalte_Aktiv(BP_QBK2), b3 = Boden_Spalte_Aktiv(BP_QBK3);
  if (b1 && b2 && b3) {
    if (q[0] > q[1] || q[1] > q[2]) {
      // Worked from the largest settlement down: 300, 500, 200 gives q[1] = 200, then q[0] = 200.
      // In the reverse order q[0] would be compared with the old 500 and stay at 300, above its
      // neighbour.
      q[1] = std::min(q[1], q[2]);
      q[0] = std::min(q[0], q[1]);
      thema = "Spitzenwiderstand";
    }
  } else if (b1 && b3 && q[0] > q[2]) {
    q[0] = q[2];
    thema = "Spitzenwiderstand";
  }
  if (z->q_sk_stern > z->q_sk) {
    z->q_sk_stern = z->q_sk;
    thema = "Mantelwiderstand";
  }
  // At most one note appears per pass: if tip and shaft values were both lowered, thema holds the
  // shaft text, set last. The corrected values pass the tests at the next drawing, so the note
  // does not repeat.
  if (thema) Setzungs_Hinweis(thema);
}

}  // namespace

namespace {

// Mode 1 derives E_m from E_s, mode 2 E_s from E_m (mode 0: both, in turn).
void Modul_Abgleich(Boden_Schicht_Zeile *z) {
  if (Kopplung()) {
    // In mode 0 both steps run, with E_m as the source: kappa 0.5 and E_m 20 give E_s 10, and the
    // second step leads back to E_m 20. An E_s that did not fit is overwritten.
    if (z->modul_modus != 1) {
      z->e_s_o = z->kappa * z->e_m_o;
      z->e_s_u = z->kappa * z->e_m_u;
    }
    // A row can arrive with kappa 0 before its field has applied the lower bound of 0.01; E_m then
    // keeps its value instead of being divided by zero.
    if (z->modul_modus != 2 && z->kappa != 0.0) {
      z->e_m_o = z->e_s_o / z->kappa;
      z->e_m_u = z->e_s_u / z->kappa;
    }
  }
}

}  // namespace

void Boden_Zeile_Abgleichen(Boden_Schicht_Zeile *z) {
  // typ is the source of the three flags, which the drawing binds as field states; a value stored
  // in them elsewhere is overwritten here.
  z->bindig = z->typ == BODEN_BINDIG;
  z->nicht_bindig = z->typ == BODEN_NICHT_BINDIG;
  z->felsig = z->typ == BODEN_FELSIG;
  Modul_Abgleich(z);
  Setzungsfolge(z);
}

namespace {

// Carries the view area and the row's origin so that the helpers need just a column number. Zahl,
// Begrenzt and Schalter skip a hidden column; Modus_Bild does not check and relies on its caller.
struct Zeilen_Zeichner {
  int area, x, y;
  int Feld_X(int k) const { return x + BODEN_TABELLE_RAND + Boden_Spalte_X(k) + Boden_Spalte_Vorlauf(k); }
  int Y() const { return y + 14; }
  void Zahl(int k, double *wert, int stellen, const int *zustand) const {
    if (Boden_Spalte_Aktiv(k)) Sheet_Float_Field_Plain(Feld_X(k), Y(), wert, Boden_Zeichen(k), stellen, zustand);
  }
  void Begrenzt(int k, double *wert, double unten, double oben, const char *name, const int *zustand) const {
    if (Boden_Spalte_Aktiv(k))
      Sheet_Bounded_Float(Feld_X(k), Y(), wert, 1.0, Boden_Zeichen(k), 2, unten, oben, name,
                          zustand);
  }
  // A value that is either entered or found automatically: the switch picture
  // in front, the field showing "autom." while the switch is off.
  void Schalter(int k, int *gegeben, double *wert, int stellen, double oben, const char *name) const {
    if (!Boden_Spalte_Aktiv(k)) return;
    // Picture and field share gegeben: the picture switches the same int that the field reads as
    // its state, so no further code links them.
    Sheet_Icon_Checkbox(area, Feld_X(k) - 15, Y(), gegeben, SCHALTER[0], SCHALTER[1], SCHALTER[2], SCHALTER[3],
                        &Z.ein);
    if (name)
      Sheet_Bounded_Float(Feld_X(k), Y(), wert, 1.0, Boden_Zeichen(k), stellen, 0.0, oben, name, gegeben);
    else
      Sheet_Float_Field_Plain(Feld_X(k), Y(), wert, Boden_Zeichen(k), stellen, gegeben);
    // Acts on the field created last, so it has to follow that field directly.
    Set_Last_Field_Inactive_Text(area, "autom.");
  }
  void Modus_Bild(int k, int modus, int *gruppe) const {
    Sheet_Icon_Radio(area, Feld_X(k) - 13, Y(), modus, gruppe, SCHALTER[0], SCHALTER[1], SCHALTER[2], SCHALTER[3],
                     &Z.ein);
  }
};

}  // namespace

int Draw_Boden_Schicht_Zeile(int area, int x, int y, void *zeile) {
  auto *z = static_cast<Boden_Schicht_Zeile *>(zeile);
  // Has to run before the fields are created, since they are bound to the flags and values it
  // brings up to date.
  Boden_Zeile_Abgleichen(z);
  Sheet_Select_Area(area);
  const Zeilen_Zeichner f{area, x, y};
  if (Boden_Spalte_Aktiv(BP_NAME)) Sheet_Padded_Text_Field(f.Feld_X(BP_NAME), f.Y(), z->name, 19, &Z.ein);
  if (Boden_Spalte_Aktiv(BP_KURZNAME)) Sheet_Padded_Text_Field(f.Feld_X(BP_KURZNAME), f.Y(), z->kurzname, 4, &Z.ein);
  if (Boden_Spalte_Aktiv(BP_BODENTYP))
    Sheet_Choice_Field(f.Feld_X(BP_BODENTYP), f.Y(), Boden_Typ_Texte(), nullptr, BODEN_TYP_TEXT, 3, &z->typ, &Z.ein);
  f.Zahl(BP_DICKE, &z->d, 2, &Z.ein);
  f.Zahl(BP_Z_OBEN, &z->z_o, 2, &Z.aus);
  f.Zahl(BP_Z_UNTEN, &z->z_u, 2, &Z.aus);
  f.Zahl(BP_WICHTE, &z->gamma, 2, &Z.ein);
  f.Zahl(BP_WICHTE_AUFTRIEB, &z->gamma_a, 2, &Z.ein);
  f.Zahl(BP_PHI, &z->phi, 1, &Z.ein);
  f.Zahl(BP_KOHAESION, &z->c, 2, &z->bindig);
  f.Zahl(BP_CU, &z->c_u, 2, &z->bindig);
  f.Zahl(BP_QC, &z->q_c, 3, &z->nicht_bindig);
  f.Zahl(BP_QU, &z->q_u, 3, &z->felsig);
  // Relies on the three q_bk columns having consecutive numbers from BP_QBK1.
  for (int i = 0; i < 3; ++i) f.Zahl(BP_QBK1 + i, &z->q_bk[i], 1, &Z.ein);
  f.Zahl(BP_QSK_STERN, &z->q_sk_stern, 1, &Z.ein);
  f.Zahl(BP_QSK, &z->q_sk, 1, &Z.ein);
  // With the three modulus columns the mode decides which side is entered.
  const bool kopplung = Kopplung();
  // Coupled, mode 1 opens E_s and mode 2 opens E_m; mode 0 closes both until a mode picture is
  // chosen. Uncoupled, both are open.
  const int *es = kopplung && z->modul_modus != 1 ? &Z.aus : &Z.ein;
  const int *em = kopplung && z->modul_modus != 2 ? &Z.aus : &Z.ein;
  if (kopplung) {
    f.Modus_Bild(BP_ES_OBEN, 1, &z->modul_modus);
    f.Modus_Bild(BP_KAPPA, 2, &z->modul_modus);
  }
  f.Begrenzt(BP_ES_OBEN, &z->e_s_o, 0.0, 9999.0, "Der Steifemodul", es);
  f.Begrenzt(BP_ES_UNTEN, &z->e_s_u, 0.0, 9999.0, "Der Steifemodul", es);
  f.Begrenzt(BP_KAPPA, &z->kappa, 0.01, 2.0, "Das Verhältnis von Steife- zu Zusammendrückungsmodul (Kappa)", &Z.ein);
  f.Begrenzt(BP_EM_OBEN, &z->e_m_o, 0.0, 9999.0, "Der Zusammendrückungsmodul", em);
  f.Begrenzt(BP_EM_UNTEN, &z->e_m_u, 0.0, 9999.0, "Der Zusammendrückungsmodul", em);
  f.Zahl(BP_KS_OBEN, &z->k_s_o, 2, &Z.ein);
  f.Zahl(BP_KS_UNTEN, &z->k_s_u, 2, &Z.ein);
  f.Schalter(BP_DELTA_A, &z->delta_a_gegeben, &z->delta_a, 2, 0.0, nullptr);
  // The inverse of the switch: this field is open while the value before it is automatic. The
  // state is chosen here, not bound to the flag, so it follows a click at the next drawing.
  f.Zahl(BP_FA, &z->f_a, 3, z->delta_a_gegeben ? &Z.aus : &Z.ein);
  f.Schalter(BP_DELTA_P, &z->delta_p_gegeben, &z->delta_p, 2, 0.0, nullptr);
  f.Zahl(BP_FP, &z->f_p, 3, z->delta_p_gegeben ? &Z.aus : &Z.ein);
  f.Schalter(BP_KAGH, &z->k_agh_gegeben, &z->k_agh, 3, 50.0, "Kagh");
  f.Schalter(BP_KACH, &z->k_ach_gegeben, &z->k_ach, 3, 50.0, "Kach");
  f.Schalter(BP_KPGH, &z->k_pgh_gegeben, &z->k_pgh, 3, 50.0, "Kpgh");
  f.Schalter(BP_KPCH, &z->k_pch_gegeben, &z->k_pch, 3, 50.0, "Kpch");
  // A modulus or kappa just clamped by its field: the other side follows
  // now, not only at the next drawing (the fields show the bound values).
  Modul_Abgleich(z);
  return 1;
}

void Boden_Schicht_Zeile_Fkt(int, int area, int x, int y, void *zeile) { Draw_Boden_Schicht_Zeile(area, x, y, zeile); }
