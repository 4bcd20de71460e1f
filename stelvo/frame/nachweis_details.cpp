// Detail lists of the external-stability checks (see nachweis_details.h).
#include "stelvo/frame/nachweis_details.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "stelvo/boden/flgr_kippen.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/prefix.h"
#include "stelvo/frame/schnittkraft_tabelle.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/nachweis_ausgabe.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_lauf.h"

namespace {

constexpr const char* REGELFALL = "nw_regefallbemessung.oli";
constexpr const char* KIPPEN_GESAMT = "nw_kippen_gesamtlast.oli";
constexpr const char* KIPPEN_STAENDIG = "nw_kippen_staendig.oli";
constexpr const char* GLEITEN = "nw_gleiten.oli";
constexpr const char* GRUNDBRUCH = "nw_grundbruch.oli";
constexpr const char* SETZUNG = "nw_setzung.oli";
constexpr const char* KIPPEN = "nw_kippen.oli";
constexpr const char* VERSCHIEBUNG = "nw_verschiebung_einfach.oli";

// The program refuses at its start a prefix that leaves no room for these
// names (PREFIX_SUFFIX_MAX).
constexpr bool Fits_Suffix_Max(const char* name) {
  int n = 0;
  while (name[n]) ++n;
  return n <= PREFIX_SUFFIX_MAX;
}
static_assert(Fits_Suffix_Max(REGELFALL) && Fits_Suffix_Max(KIPPEN_GESAMT) && Fits_Suffix_Max(KIPPEN_STAENDIG) &&
              Fits_Suffix_Max(GLEITEN) && Fits_Suffix_Max(GRUNDBRUCH) && Fits_Suffix_Max(SETZUNG) &&
              Fits_Suffix_Max(KIPPEN) && Fits_Suffix_Max(VERSCHIEBUNG));

// The overturning check weighs each row with a factor of its own where it
// overturns the edge or lifts the base (G,dst for the permanent parts) and
// where it holds: the table of the section forces, with the combination's
// factors, does not add up to its ratio. This table does: per row the
// factors and what it adds to n0, m_dst and m_stb, and their sums.
void Kippen_Anteile_Tabelle(FILE* f, WSM_Projekt* p, int index) {
  const Kippen_Optionen& o = p->Nachweisoptionen.kippen;
  const Kippen_Anteile a = Rechne_Kippen_Anteile(o, index);
  std::vector<const Kippen_Anteil*> zeilen;
  for (const Kippen_Anteil& z : a.zeilen)
    if (std::fabs(z.n) > 1e-5 || std::fabs(z.dst) > 1e-5 || std::fabs(z.stb) > 1e-5) zeilen.push_back(&z);
  if (zeilen.empty()) return;
  Oli_Text(f,
           "Anteile im Nachweis gegen Kippen um die Kante %s mit den Teilsicherheitsbeiwerten des Nachweises: jede "
           "Zeile mit ihrem Beiwert, wo sie kippt oder abhebt (\300\316\\dst\316r), und wo sie hält "
           "(\300\316\\stb\316r)",
           a.name.c_str());
  constexpr int NAME = 28;  // "Erddruck aus Eigengewicht" and load names
  const int n = static_cast<int>(zeilen.size());
  std::vector<char> name(static_cast<size_t>(n) * NAME + 1, '\0');
  std::vector<double> v(n), dst_f(n), stb_f(n), n0(n), dst(n), stb(n);
  for (int i = 0; i < n; ++i) {
    const Kippen_Anteil& z = *zeilen[static_cast<size_t>(i)];
    std::snprintf(&name[static_cast<size_t>(i) * NAME], NAME, "%s", Kipp_Zeile_Name(p, z.zeile).c_str());
    v[i] = z.V, dst_f[i] = z.f_dst, stb_f[i] = z.f_stb, n0[i] = z.n, dst[i] = z.dst, stb[i] = z.stb;
  }
  Oli_Column* c = nullptr;
  Oli_Alloc_Columns(8, &c);
  Check_Alloc_Or_Exit(c);
  auto column = [&](int k, const char* title, const char* kind, int width, int decimals, const void* values,
                    int sum) { Oli_Set_Column(c[k], title, kind, width, decimals, values).sum = sum; };
  column(0, "Nr", "ZZ", 3, 0, nullptr, 0);
  column(1, "Anteil", "TXT", NAME, NAME, name.data(), 0);
  column(2, "V\316\\k\316r", "kN/m", 8, 2, v.data(), 0);
  column(3, "\300\316\\dst\316r", "-", 5, 2, dst_f.data(), 0);
  column(4, "\300\316\\stb\316r", "-", 5, 2, stb_f.data(), 0);
  column(5, "n\316\\0\316r", "kN/m", 8, 2, n0.data(), 1);
  column(6, "m\316\\dst\316r", "kNm/m", 8, 2, dst.data(), 1);
  column(7, "m\316\\stb\316r", "kNm/m", 8, 2, stb.data(), 1);
  OliTabelle(f, 8, n, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&c);
  // The ratio as the check's table gives it: a base that lifts off fails
  // whatever its moments.
  if (a.abgehoben)
    Oli_Text(f,
             "n\316\\0\316r = \262 \300\316/.\316rV\316\\k\316r = %.2f kN/m < 0: das Fundament hebt ab, "
             "\306 = %.2f (m\316\\dst\316r = %.2f, m\316\\stb\316r = %.2f)",
             a.n, a.mu, a.dst, a.stb);
  else
    Oli_Text(f,
             "n\316\\0\316r = \262 \300\316/.\316rV\316\\k\316r = %.2f kN/m; \306 = m\316\\dst\316r / "
             "m\316\\stb\316r = %.2f / %.2f = %.2f",
             a.n, a.dst, a.stb, a.mu);
  if (a.widerstand_anteil < 1.0 - 1e-9)
    Oli_Text(f,
             "Der Erdwiderstand wirkt nur mit dem Anteil %.3f, den der Schub zur Luftseite weckt: "
             "ÀÎ/.ÎrH = %.2f kN/m",
             a.widerstand_anteil, a.widerstand_H);
}

void Include(FILE* list, const char* datei) {
  if (!list) return;
  std::fputs("#INCLUDE\n", list);
  std::fprintf(list, "%%PROJ%%%s\n", datei);
}

}  // namespace

const char* Nachweis_Detail_Datei(int typ) {
  switch (typ) {
    case 401: case 431: case 460: return REGELFALL;
    case 402: case 432: case 470: return KIPPEN_GESAMT;
    case 403: case 433: case 471: return KIPPEN_STAENDIG;
    case 404: case 434: case 451: return GLEITEN;
    case 405: case 435: case 452: return GRUNDBRUCH;
    case 406: case 436: case 472: return SETZUNG;
    case 430: case 450: return KIPPEN;
    case 473: return VERSCHIEBUNG;
    default: return "nw_unbekannt.oli";
  }
}

void Include_NW_Regelfallbemessung(FILE* list) { Include(list, REGELFALL); }
void Include_NW_Kippen(FILE* list) { Include(list, KIPPEN); }
void Include_NW_Kippen_Gesamtlast(FILE* list) { Include(list, KIPPEN_GESAMT); }
void Include_NW_Kippen_Staendig(FILE* list) { Include(list, KIPPEN_STAENDIG); }
void Include_NW_Gleiten(FILE* list) { Include(list, GLEITEN); }
void Include_NW_Grundbruch(FILE* list) { Include(list, GRUNDBRUCH); }
void Include_NW_Setzung(FILE* list) { Include(list, SETZUNG); }
void Include_NW_Verschiebung_Einfach(FILE* list) { Include(list, VERSCHIEBUNG); }

int Write_Governing_Lastkollektiv_List(std::int32_t typ, std::int32_t index, WSM_Projekt* p, Erddruck_Lastfaelle* e,
                                       std::int32_t, Lastkollektiv_Satz* lk, std::int32_t grenzzustand) {
  char path[261];
  // A name too long is never written cut short: that would be another file.
  if (!Prefixed_Name(path, Nachweis_Detail_Datei(typ), sizeof path)) {
    Send_Message_Mode(MESSAGE_MODE_STATUS, "Der Name der Detailliste %s ist zu lang.", Nachweis_Detail_Datei(typ));
    return 0;
  }
  // Written beside the old list, which an interrupted run leaves whole. A
  // list that cannot be written goes: the main list's include must not find
  // an earlier run's details.
  rt::Save_Beside save(path);
  FILE* f = p && lk ? save.stream() : nullptr;
  if (!f) {
    rt::remove(path);
    Send_Message_Mode(MESSAGE_MODE_STATUS, "Die Detailliste %s konnte nicht angelegt werden.", path);
    return 0;
  }
  OLI_setFlags(f, 640);
  // The overturning list follows the table with the check's own parts,
  // whose factors differ: each heading says which factors it carries.
  Oli_Text(f, "Maßgebendes Lastkollektiv: %s LK %d%s\n", Get_Grenzzustand_Name(grenzzustand), index + 1,
           Ist_Kippen(typ) ? " (Teilsicherheitsbeiwerte der Kombination)" : "");
  if (p->Passiv_Optionen & 1)
    Oli_Text(f, "Abminderungsfaktor f\316\\red\316r für passiven (luftseitigen) Erddruck = %.3lf",
             Get_Nachweis_Abminderung_Erdwiderstand(p, typ));
  const std::vector<Schnittkraft_Zeile> zeilen = Schnittkraft_Zeilen(p, lk, e, index);
  const double summe_h = Print_Schnittkraft_Tabelle(f, p, zeilen, true);
  // Earth-side pressure acts in -y. The check takes the earth resistance
  // only as far as the thrust asks for it: the sum then comes to 0.
  double widerstand = 0.0;
  for (const Schnittkraft_Zeile& z : zeilen)
    if (z.art == SCHNITTKRAFT_ERDWIDERSTAND && z.h != OLI_MISSING) widerstand += z.h;
  if (widerstand > 1e-5 && std::fabs(summe_h) < 1e-3)
    Oli_Text(f, "Hinweis: Der Erdwiderstand ist auf den Schub zur Luftseite begrenzt; er wirkt nur, soweit ihn "
                "die treibenden Kräfte wecken.\n");
  Anteil_Hinweis(f, p, typ, *lk, index);
  if (Ist_Kippen(typ)) Kippen_Anteile_Tabelle(f, p, index);
  if (save.commit()) return 1;
  rt::remove(path);
  Send_Message_Mode(MESSAGE_MODE_STATUS, "Die Detailliste %s konnte nicht geschrieben werden.", path);
  return 0;
}

void Install_Nachweis_Listen_Ausgabe() {
  Nachweis_Ausgabe a{};
  a.regelfall = Include_NW_Regelfallbemessung;
  a.kippen_gesamtlast = Include_NW_Kippen_Gesamtlast;
  a.kippen_staendig = Include_NW_Kippen_Staendig;
  a.gleiten = Include_NW_Gleiten;
  a.grundbruch = Include_NW_Grundbruch;
  a.setzung = Include_NW_Setzung;
  a.verschiebung = Include_NW_Verschiebung_Einfach;
  a.kippen = Include_NW_Kippen;
  a.massgebendes_lastkollektiv = Write_Governing_Lastkollektiv_List;
  Install_Nachweis_Ausgabe(a);
}
