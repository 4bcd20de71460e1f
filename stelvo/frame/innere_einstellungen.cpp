// Settings and design properties of the internal-stability list (see
// innere_einstellungen.h).
#include "stelvo/frame/innere_einstellungen.h"

#include <vector>

#include "platform/listfile/oli_layout.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/core/sorting.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_druck.h"
#include "stelvo/design/stbem_druck_optionen.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/frame/erddruck_tabellen.h"
#include "stelvo/frame/innere_liste.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/nad/nad_catalogue.h"
#include "stelvo/nad/nad_ec2_print.h"

namespace {


// Whether a switch of the design options is on for the wall or the base slab.
bool Ein(const WSM_Projekt* p, std::int32_t STBEM_DATA::*schalter) {
  return (p->Stbem_Wand && p->Stbem_Wand->*schalter) || (p->Stbem_Sohlplatte && p->Stbem_Sohlplatte->*schalter);
}

// Codes 1 and 2 design by DIN 1045-1, 3 and 4 by Eurocode 2.
bool Din1045_1(int code) { return code == 1 || code == 2; }
bool Eurocode2(int code) { return code == 3 || code == 4; }

const char* Auflager(int position) {
  switch (position) {
    case 1: return "am Anfang des vorderen Sporns";
    case 3: return "am Ende des hinteren Sporns";
    default: return "am Fuß der aufgehenden Wand";  // where the frame model puts it for any other value
  }
}

void Rissnachweis(FILE* list, const WSM_Projekt* p) {
  const int code = p->Stahlbetonnorm;
  const bool ein = (Din1045_1(code) && Ein(p, &STBEM_DATA::d1_crack)) || (Eurocode2(code) && Ein(p, &STBEM_DATA::ec2_crack));
  if (!ein) return;
  Oli_Heading(list, 3, "Rissnachweis");
  switch (p->Rissnachweis_Verfahren) {
    case 1: Oli_Text(list, code == 2 ? "nach DIN-Fachbericht 102" : Din1045_1(code) ? "nach DIN 1045-1" : "nach DIN EN 1992-1-1"); break;
    case 2: Oli_Text(list, "nach Heft 400"); break;
    case 3: Oli_Text(list, "nach Noakowski"); break;
    case 4: Oli_Text(list, "nach DIN (direkte Berechnung)"); break;
    default: break;
  }
}

void Bauteil(FILE* list, const char* ueberschrift, STBEM_DATA* record) {
  Oli_Heading(list, 3, "%s", ueberschrift);
  Print_Stbem_Reinforcement_Beam(list, STBEM_RECHTECK, record);
  Print_Stbem_Reinforcement_Column(list, STBEM_RECHTECK, record);
  Print_Stbem_Materials_DIN1045_1(list, record);
  Print_Stbem_Materials_EC2(list, record);
}

// One check kind of a code: its heading, the kind printed, and the switch
// that must be on for either member (null: printed always).
struct Nachweis {
  const char* ueberschrift;
  int kind;
  std::int32_t STBEM_DATA::*schalter;
};

const Nachweis kDin1045[] = {
    {"Bemessung, Tragfähigkeit nach DIN 1045 7.88, 17.2/17.5", BM_DIN1045_BEMESSUNG, nullptr},
    {"Rissnachweis: Gebrauchsfähigkeit nach DIN 1045 7.88, 17.6", BM_DIN1045_RISS, &STBEM_DATA::d88_crack},
    {"DIN 1045 Schwingbreitennachweis: Gebrauchsfähigkeit nach DIN 1045 7.88, 17.8", BM_DIN1045_SCHWINGBREITE,
     &STBEM_DATA::d88_fatigue},
};
// Kinds of DIN 1045-1.
const Nachweis kDin1045_1[] = {
    {"Bemessung, Tragfähigkeit nach DIN 1045-1 (10.2, 10.3, 10.4)", BM_DIN1045_1_BEMESSUNG, nullptr},
    {"Rissnachweis: Gebrauchsfähigkeit nach DIN 1045-1 (11.2) ", BM_DIN1045_1_RISS, &STBEM_DATA::d1_crack},
    {"Ermüdungsnachweis: Tragfähigkeit nach DIN 1045-1 (10.8)", BM_DIN1045_1_ERMUEDUNG, &STBEM_DATA::d1_fatigue},
    {"Spannungsnachweis: Gebrauchsfähigkeit nach DIN 1045-1 (11.1) ", BM_DIN1045_1_SPANNUNG, &STBEM_DATA::d1_stress},
};
// Kinds of DIN-Fb 102 (those of DIN 1045-1 and 30), which designs with the
// switches of DIN 1045-1 but under its own clauses; its fatigue check takes
// the states of DIN 1045-1.
const Nachweis kFb102[] = {
    {"Bemessung, Tragfähigkeit nach DIN-Fachbericht 102 (II-4.3)", BM_DIN1045_1_BEMESSUNG, nullptr},
    {"Rissnachweis: Gebrauchsfähigkeit nach DIN-Fachbericht 102 (II-4.4.2) ", BM_DIN1045_1_RISS, &STBEM_DATA::d1_crack},
    {"Ermüdungsnachweis: Tragfähigkeit nach DIN-Fachbericht 102 (II-4.3.7), Zustände nach DIN 1045-1",
     BM_DIN1045_1_ERMUEDUNG, &STBEM_DATA::d1_fatigue},
    {"Spannungsnachweis: Gebrauchsfähigkeit nach DIN-Fachbericht 102 (II-4.4.1) ", BM_DIN1045_1_SPANNUNG,
     &STBEM_DATA::d1_stress},
};
// Kinds of DIN EN 1992-1-1; the second Eurocode 2 variant adds 50 to each.
const Nachweis kEc2[] = {
    {"Bemessung, Tragfähigkeit nach EC 2 (6.1, 6.2)", BM_EC2_BEMESSUNG, nullptr},
    {"Rissnachweis: Gebrauchsfähigkeit nach EC 2 (7.3) ", BM_EC2_RISS, &STBEM_DATA::ec2_crack},
    {"Ermüdungsnachweis: Tragfähigkeit nach EC 2 (6.8) ", BM_EC2_ERMUEDUNG, &STBEM_DATA::ec2_fatigue},
    {"Spannungsnachweis: Gebrauchsfähigkeit nach EC 2 (7.1) ", BM_EC2_SPANNUNG, &STBEM_DATA::ec2_stress},
};

template <std::size_t N>
void Nachweisoptionen(FILE* list, WSM_Projekt* p, const Nachweis (&tabelle)[N], int kind_versatz) {
  for (const Nachweis& n : tabelle) {
    if (n.schalter && !Ein(p, n.schalter)) continue;
    Oli_Heading(list, 3, "%s", n.ueberschrift);
    Print_Stbem_Check_Options(list, 0, p->Stbem_Wand, n.kind + kind_versatz);
  }
}

}  // namespace

void Print_Internal_Stability_Settings(FILE* list, WSM_Projekt* p) {
  if (!list) return;
  OLI_setFlags(list, 640);
  const int code = p->Stahlbetonnorm;
  if (!Designs_Members(p)) return;
  if (code == 0 && !Ein(p, &STBEM_DATA::d88_crack)) return;

  Oli_Heading(list, 2, "Einstellungen für Nachweise der inneren Standsicherheit");
  Oli_Heading(list, 3, "Allgemeine Einstellungen");
  if (code == 3) {
    // An annex file that could not be read gives the Eurocodes' recommended
    // factors of the actions; the members are still designed with the
    // annex's rules and material values, which the engine and the wall's
    // concrete grades hold: the list says which is which.
    const char* anhang = Get_Active_NAD_Name();
    if (NAD_Load_Failed())
      Oli_Text(list,
               "Bemessung nach NA-%s; die Beiwerte der Einwirkungen nach den Empfehlungen der Eurocodes "
               "(Datei des NA-%s nicht lesbar)",
               anhang, anhang);
    else
      Oli_Text(list, "Bemessung nach NA-%s", anhang);
  }
  Oli_Text(list, "Bettungsmodul der Sohle: %.1lf MN/m\316/3\316r", p->Bettungsmodul * 0.001);
  Oli_Text(list, "Das Auflager zur Einleitung der Horizontalkräfte ist %s", Auflager(p->Lagerposition));
  Print_Earth_Pressure_Approach(list, p->Erddruckansatz_innen, p->Faktor_F_innen);
  const int regeln = p->Erddruck_Optionen;
  if (Bit_Test(regeln, 0)) Oli_Text(list, "Mit trapezförmiger Erddruckumlagerung nach DIN 4085:1987-02");
  if (Bit_Test(p->Passiv_Optionen, 0))
    Oli_Text(list, "Reduzierter stützender Erddruck mit f\316\\Red\316r = %.3lf", p->f_red_Bemessung);
  if (Bit_Test(p->Berechnungsschalter, 0))
    Oli_Text(list, "Berechnung mit Zugfederausschaltung");
  else
    Oli_Text(list, "\316bAchtung: Berechnung mit Zugfedern! Unbedingt kontrollieren, ob Zugkräfte in der Sohlfuge "
                   "auftreten!\316r");

  // The rules in force, under their heading when there is any.
  std::vector<const char*> ueberlagerung;
  if (Bit_Test(regeln, 2)) ueberlagerung.push_back("Alle erdseitigen Flächenlasten können nur gemeinsam wirken");
  if (Bit_Test(regeln, 3)) ueberlagerung.push_back("Alle erdseitigen Flächenlasten wirken ungünstig");
  if (Bit_Test(regeln, 5)) ueberlagerung.push_back("Alle Linienlasten können nur gemeinsam wirken");
  if (Bit_Test(regeln, 6)) ueberlagerung.push_back("Alle Linienlasten wirken ungünstig");
  if (code != 0 && Bit_Test(regeln, 4)) ueberlagerung.push_back("Alle Eigengewichtslasten wirken ungünstig");
  if (!ueberlagerung.empty()) Oli_Heading(list, 3, "Überlagerungsregeln");
  for (const char* regel : ueberlagerung) Oli_Text(list, "%s", regel);
  if (code == 0) return;

  Rissnachweis(list, p);
  Oli_Heading(list, 3, "Schubbemessung");
  if (p->Schub_Hebelarm == 1) Oli_Text(list, "z aus Biegebemessung");
  if (p->Schub_Hebelarm == 2) Oli_Text(list, "z = 0,9 d (10.3.4 (2))");
  if (p->Schub_Hebelarm == 3) Oli_Text(list, "z aus Biegebemessung, begrenzt wie z = 0,9 d (10.3.4 (2))");
  if (code == 3 && Bit_Test(p->Ausgabe_Allgemein, 1)) {
    Oli_Text(list, "   \n");
    Print_NAD_EC2_Parameters(list);
  }
}

void Print_Design_Properties(WSM_Projekt* p, FILE* list) {
  const int code = p->Stahlbetonnorm;
  Set_Stbem_Settings_For_Code(code);
  Bauteil(list, "Bemessungseigenschaften Fundament", p->Stbem_Sohlplatte);
  Bauteil(list, "Bemessungseigenschaften Wand", p->Stbem_Wand);
  switch (code) {
    case 0: Nachweisoptionen(list, p, kDin1045, 0); break;
    case 1: Nachweisoptionen(list, p, kDin1045_1, 0); break;
    case 2: Nachweisoptionen(list, p, kFb102, BM_FB102_BEMESSUNG - BM_DIN1045_1_BEMESSUNG); break;
    case 3: Nachweisoptionen(list, p, kEc2, 0); break;
    case 4: Nachweisoptionen(list, p, kEc2, BM_EC2_4_BEMESSUNG - BM_EC2_BEMESSUNG); break;
    default: break;  // a code without check options
  }
}
