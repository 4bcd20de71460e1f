// Between a soil profile and its editing table: filling the rows from the
// layers, numbering them with their levels, merging the chosen columns of
// two tables, and storing the rows back into the layers.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "stelvo/boden_dialoge/boden_tabelle.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/texttool.h"
#include "stelvo/dialogs/record_table.h"
#include "stelvo/dialogs/sheet_context.h"

namespace {

using Zeile = Boden_Schicht_Zeile;
using Schicht = Boden_Profil_Schicht;

// A number of a column: where it lies in a row and in a layer, and the
// factor from the row's unit to the layer's.
struct Wert_Feld {
  // The offsets let one loop serve all number columns. The factor leads from row to layer: 12.5
  // MN/m2 in a row times 1000 is 12500 in the layer, and Aus_Schicht divides by it on the way
  // back.
  int spalte;
  size_t zeile, schicht;
  double faktor;
};
#define FELD(k, f, faktor) {k, offsetof(Zeile, f), offsetof(Schicht, f), faktor}
// Each entry must name a double in both records, because Bei reads and writes the place as a
// double.
const Wert_Feld WERTE[] = {
    FELD(BP_DICKE, d, 1.0),          FELD(BP_Z_OBEN, z_o, 1.0),
    FELD(BP_Z_UNTEN, z_u, 1.0),      FELD(BP_WICHTE, gamma, 1.0),
    FELD(BP_WICHTE_AUFTRIEB, gamma_a, 1.0), FELD(BP_PHI, phi, 1.0),
    FELD(BP_KOHAESION, c, 1.0),      FELD(BP_CU, c_u, 1.0),
    FELD(BP_QC, q_c, 1000.0),        FELD(BP_QU, q_u, 1000.0),
    FELD(BP_QBK1, q_bk[0], 1.0),     FELD(BP_QBK2, q_bk[1], 1.0),
    FELD(BP_QBK3, q_bk[2], 1.0),     FELD(BP_QSK_STERN, q_sk_stern, 1.0),
    FELD(BP_QSK, q_sk, 1.0),         FELD(BP_ES_OBEN, e_s_o, 1000.0),
    FELD(BP_ES_UNTEN, e_s_u, 1000.0), FELD(BP_KAPPA, kappa, 1.0),
    FELD(BP_EM_OBEN, e_m_o, 1000.0), FELD(BP_EM_UNTEN, e_m_u, 1000.0),
    FELD(BP_KS_OBEN, k_s_o, 1000.0), FELD(BP_KS_UNTEN, k_s_u, 1000.0),
    FELD(BP_DELTA_A, delta_a, 1.0),  FELD(BP_FA, f_a, 1.0),
    FELD(BP_DELTA_P, delta_p, 1.0),  FELD(BP_FP, f_p, 1.0),
    FELD(BP_KAGH, k_agh, 1.0),       FELD(BP_KACH, k_ach, 1.0),
    FELD(BP_KPGH, k_pgh, 1.0),       FELD(BP_KPCH, k_pch, 1.0),
};
#undef FELD

// The switches: given flags of single columns, the modulus mode of the
// modulus columns.
struct Schalter_Feld {
  int von, bis;
  size_t zeile, schicht;
};
#define SCHALTER(von, bis, f) {von, bis, offsetof(Zeile, f), offsetof(Schicht, f)}
// These fields are int in both records. The modulus mode has no entry; Spalte_Uebertragen stores
// it together with BP_ES_OBEN.
const Schalter_Feld SCHALTER_FELDER[] = {
    SCHALTER(BP_DELTA_A, BP_DELTA_A, delta_a_gegeben), SCHALTER(BP_DELTA_P, BP_DELTA_P, delta_p_gegeben),
    SCHALTER(BP_KAGH, BP_KAGH, k_agh_gegeben),         SCHALTER(BP_KACH, BP_KACH, k_ach_gegeben),
    SCHALTER(BP_KPGH, BP_KPGH, k_pgh_gegeben),         SCHALTER(BP_KPCH, BP_KPCH, k_pch_gegeben),
};
#undef SCHALTER

// Nothing checks T against the field at the offset; the two tables above have to keep them in
// step.
template <typename T>
T &Bei(void *basis, size_t off) {
  return *reinterpret_cast<T *>(static_cast<char *>(basis) + off);
}

// The values are in the units of a row, so the moduli of 10 become 10000 in the layer. The type
// and the flag bindig agree from the start; number and levels stay 0 until
// Update_Boden_Schicht_Koten sets them.
Zeile Vorlage() {
  Zeile z{};
  Copy_Trim_Pad("neue Schicht", z.name, 20, 4);
  Copy_Trim_Pad("", z.kurzname, 5, 4);
  z.typ = BODEN_BINDIG;
  z.d = 100.0;
  z.gamma = 19.0;
  z.gamma_a = 9.0;
  z.phi = 32.0;
  z.modul_modus = 1;
  z.e_s_o = z.e_s_u = z.e_m_o = z.e_m_u = z.k_s_o = z.k_s_u = 10.0;
  z.kappa = 1.0;
  z.delta_a = z.delta_p = 27.5;
  z.f_a = z.f_p = 2.0 / 3.0;
  z.k_agh = z.k_ach = z.k_pgh = z.k_pch = 0.5;
  z.bindig = 1;
  return z;
}

// Takes over the numbers of all columns in WERTE, active or not; the choice of columns is made
// only when a row is stored or merged.
Zeile Aus_Schicht(const Schicht &s, int nummer) {
  Zeile z{};
  z.nummer = nummer;
  Copy_Trim_Pad(s.name, z.name, 20, 4);
  Copy_Trim_Pad(s.kurzname, z.kurzname, 5, 4);
  z.typ = s.typ;
  for (const Wert_Feld &w : WERTE)
    Bei<double>(&z, w.zeile) = Bei<double>(const_cast<Schicht *>(&s), w.schicht) / w.faktor;
  for (const Schalter_Feld &f : SCHALTER_FELDER) Bei<int>(&z, f.zeile) = Bei<int>(const_cast<Schicht *>(&s), f.schicht);
  z.modul_modus = 1;
  return z;
}

// The fields of column k from one record into the other; ziel_schicht tells
// whether the target is a layer (offsets and factors of the layer) or a row.
void Spalte_Uebertragen(void *ziel, bool ziel_schicht, const Zeile &quelle, int k) {
  // The three branches handle what is neither a double nor a switch. Between rows the text buffers
  // have equal size and are copied whole; a layer has its own lengths.
  if (k == BP_NAME) {
    if (ziel_schicht) Copy_Trim_Pad(quelle.name, static_cast<Schicht *>(ziel)->name, BODEN_NAME_MAX, 2);
    else std::memcpy(static_cast<Zeile *>(ziel)->name, quelle.name, sizeof quelle.name);
  } else if (k == BP_KURZNAME) {
    if (ziel_schicht) Copy_Trim_Pad(quelle.kurzname, static_cast<Schicht *>(ziel)->kurzname, BODEN_KURZNAME_MAX, 2);
    else std::memcpy(static_cast<Zeile *>(ziel)->kurzname, quelle.kurzname, sizeof quelle.kurzname);
  } else if (k == BP_BODENTYP) {
    if (ziel_schicht) static_cast<Schicht *>(ziel)->typ = quelle.typ;
    else static_cast<Zeile *>(ziel)->typ = quelle.typ;
  }
  void *q = const_cast<Zeile *>(&quelle);
  // Runs for any k and finds nothing for the text columns. The factor applies only towards a
  // layer, since two rows share their units.
  for (const Wert_Feld &w : WERTE)
    if (w.spalte == k) {
      if (ziel_schicht) Bei<double>(ziel, w.schicht) = Bei<double>(q, w.zeile) * w.faktor;
      else Bei<double>(ziel, w.zeile) = Bei<double>(q, w.zeile);
    }
  // A column can carry both a number and a switch: BP_DELTA_A moves delta_a above and
  // delta_a_gegeben here, so the value and its origin stay together.
  for (const Schalter_Feld &f : SCHALTER_FELDER)
    if (k >= f.von && k <= f.bis) Bei<int>(ziel, ziel_schicht ? f.schicht : f.zeile) = Bei<int>(q, f.zeile);
  // The layer keeps the mode in which its moduli were entered.
  if (k == BP_ES_OBEN && ziel_schicht) static_cast<Schicht *>(ziel)->modul_modus = quelle.modul_modus;
}

void Aktive_Spalten(int *aktiv) {
  for (int k = 0; k < BODEN_PARAMETER_ANZAHL; ++k) aktiv[k] = Boden_Spalte_Aktiv(k);
}

}  // namespace

// Without optionen the table gets no settings for deleting, duplicating, appending or row numbers.
// A profile without layers gives no rows, but the template is set all the same.
int Fill_Boden_Schicht_Tabelle(int tabelle, int optionen, BODEN_PROFIL *p) {
  const Zeile vorlage = Vorlage();
  Set_Record_Table_Template(tabelle, &vorlage);
  if (optionen) {
    Set_Record_Table_Option(tabelle, RECORD_TABLE_DELETE, 0, -2);
    Set_Record_Table_Option(tabelle, RECORD_TABLE_DUPLICATE, 19, -2);
    Set_Record_Table_Option(tabelle, RECORD_TABLE_APPEND, 3, -2);
    Set_Record_Table_Option(tabelle, RECORD_TABLE_ROW_NUMBERS, -8, 12);
  }
  for (int i = 0; p->schichten && i < p->n; ++i) {
    const Zeile z = Aus_Schicht(p->schichten[i], i);
    Append_Record_Table_Row(tabelle, &z);
  }
  Init_Boden_Parameter_Tabelle(p->spalten);
  return 0;
}

// Has to run again after rows or thicknesses change, as numbers and levels follow from the order
// of the rows. It also renews the active columns and their layout from the same flags.
int Update_Boden_Schicht_Koten(int area, int tabelle, const BODEN_PROFIL *p, const int *auswahl) {
  Set_Boden_Spalten_Aktiv(p->spalten, auswahl);
  int aktiv[BODEN_PARAMETER_ANZAHL];
  Aktive_Spalten(aktiv);
  Layout_Boden_Parameter_Spalten(aktiv);
  Sheet_Select_Area(area);
  double z = p->z0;
  int nummer = 0;
  // Each bottom is the next top: z0 = 0 with thicknesses 2 and 3 gives 0 to 2 and 2 to 5. Levels
  // held in the rows before are overwritten.
  for (void *r = First_Record_Table_Row(tabelle); r; r = Next_Record_Table_Row(tabelle)) {
    Zeile *zeile = static_cast<Zeile *>(r);
    zeile->nummer = nummer++;
    zeile->z_o = z;
    zeile->z_u = z + zeile->d;
    z = zeile->z_u;
  }
  return 0;
}

// Copies the chosen columns from table b into the rows of table a with the same number, so both
// tables must be numbered currently. Rows of a without a partner stay unchanged. Here auswahl must
// not be null, and the active columns play no part.
int Merge_Boden_Schicht_Tabellen(int tabelle_a, int tabelle_b, const int *auswahl) {
  for (void *a = First_Record_Table_Row(tabelle_a); a; a = Next_Record_Table_Row(tabelle_a))
    for (void *b = First_Record_Table_Row(tabelle_b); b; b = Next_Record_Table_Row(tabelle_b)) {
      Zeile *ziel = static_cast<Zeile *>(a);
      const Zeile *quelle = static_cast<const Zeile *>(b);
      if (ziel->nummer != quelle->nummer) continue;
      for (int k = 0; k < BODEN_PARAMETER_ANZAHL; ++k)
        if (auswahl[k] > 0) Spalte_Uebertragen(ziel, false, *quelle, k);
    }
  return 0;
}

// The active columns are set first, from the flags the profile has before its layers may be freed.
int Commit_Boden_Schicht_Tabelle(int tabelle, int neu, BODEN_PROFIL *p, const int *auswahl) {
  Set_Boden_Spalten_Aktiv(p->spalten, auswahl);
  const int zeilen = Count_Record_Table_Rows(tabelle);
  // Leaves before the profile is changed, so an empty table keeps the old layers.
  if (zeilen < 1) {
    Send_Fehler(0, "Es muß mindestens eine Schicht beschrieben werden");
    return 1;
  }
  // A new profile starts from fresh layers; otherwise existing ones are reused and keep the values
  // of columns that are not active.
  if (neu) {
    Free_Boden_Profil(p);
    Create_Boden_Profil_Schichten(zeilen, &p->schichten);
  } else if (!p->schichten || p->n < zeilen) {
    // More rows than layers: the profile grows by default layers.
    const int alt = p->schichten ? p->n : 0;
    p->schichten = static_cast<Schicht *>(
        Alloc_Block(p->schichten, zeilen * static_cast<int>(sizeof(Schicht)), 0));
    Check_Alloc_Or_Exit(p->schichten);
    // Only the added layers get defaults: with 2 layers and 4 rows these are "Schicht 3" and
    // "Schicht 4". The rows then overwrite the active columns, so a default name lasts only where
    // BP_NAME is not active.
    for (int i = alt; i < zeilen; ++i) {
      Init_Schicht_Vorgabe(&p->schichten[i]);
      std::snprintf(p->schichten[i].name, sizeof p->schichten[i].name, "Schicht %d", i + 1);
    }
  }
  int i = 0;
  // Rows go to layers by position, not by their number.
  for (void *r = First_Record_Table_Row(tabelle); r && i < zeilen; r = Next_Record_Table_Row(tabelle), ++i)
    for (int k = 0; k < BODEN_PARAMETER_ANZAHL; ++k)
      if (Boden_Spalte_Aktiv(k)) Spalte_Uebertragen(&p->schichten[i], true, *static_cast<const Zeile *>(r), k);
  // Set last, because the growth above needs the old count. With fewer rows than layers the block
  // keeps its size and only the count drops.
  p->n = zeilen;
  return 0;
}
