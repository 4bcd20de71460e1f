// The page of a newer code family on the design-option sheet: one long
// column of sections (materials, creep and shrinkage, exposure classes,
// bending, shear and torsion, fire design, crack control, fatigue, stresses,
// deflection) over one half of the working copy. The Eurocode 2 tab and the
// DIN 1045-1 tab are the same design; what differs between them is the
// table of texts and switches below.
#pragma once

// What one code family's page says and does differently.
struct Stbem_Normtexte {
  int ec2;                   // the half edited: 1 the ec2_ fields, 0 the d1_ fields
  int norm, norm_bruecke;    // Get_Standard_Name numbers of the heading (bridge programs: the second)
  int klassen_norm, klassen_norm_bruecke;  // standards asked for the class properties
  int material_code;         // code of the material library for Ecm, fctm, fcm and creep
  int gegenstueck;           // the other half's code for the closing copy (1 DIN 1045-1, 4 Eurocode 2)
  int code;                  // this half's code (4 or 1)
  const char* exposition_angriff[11];  // the list "für Betonangriff"
  // Notes of the minimum reinforcement: programs 80, 56, 33/94, 104, 32, 58
  // and the rest (choices: values 1 to 3).
  const char* mindest_80[3];
  const char* mindest_wand;
  const char* mindest_stuetze;
  const char* mindest_traeger;
  const char* mindest_traeger_platte;
  const char* mindest_platte;
  const char* mindest_sonst[3];
  const char* auflageranschnitt;   // "Mindestmoment" notes of program 32
  const char* endauflager;
  const char* druckzone;
  const char* plattenstreifen;     // slab-strip design ticked
  const char* ohne_mindest;        // "OHNE Mindestbewehrung" not ticked
  const char* ohne_mindest_80;
  const char* ohne_min_v;          // "OHNE min V" not ticked
  const char* einzellasten;        // "auflagernahe Einzellasten"
  const char* gestaffelt;          // "gestaffelte Bügelbewehrung"
  const char* torsion;             // effective wall thickness
  const char* brand_klassen[6];    // fire-resistance classes (null ends the list)
  const char* methoden[4];         // crack methods of programs 56 and 58 (record 1, 4, 2, 3)
  const char* rissbreite_notiz[2];
  const char* verbund_notiz[2];
  const char* zwang_label;         // "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)"
  const char* ermuedung_notiz_bruecke;  // first line of the fatigue note for bridges
  const char* ermuedung_zeile2_bruecke; // its second line
  const char* verformung_titel;    // "nach EC 2, 7.4.2"
  // The row of the reduction factor alpha and its note (null: no row).
  const char* alpha_notiz;
  // Notes of the bridge programs (null: the note above holds there too).
  const char* mindest_traeger_bruecke;   // minimum reinforcement
  const char* mindest_sonst_bruecke[3];
  const char* ohne_mindest_bruecke;      // minimum shear reinforcement
  const char* plattenstreifen_bruecke;
  const char* torsion_bruecke;
  // "OHNE min V" under the annex's table variant 1 (null: as for any variant).
  const char* ohne_min_v_variante1;
  // "Deckungslinie einschneiden" of program 32 ticked (null: no such row).
  const char* deckungslinie;
  const char* brand_laenge[2];     // buckling length in fire of program 33: label, index
  int brand_laenge_index_x;        // where its index stands (from x0)
};

// The texts of the Eurocode 2 page and of the DIN 1045-1 page.
const Stbem_Normtexte& Stbem_EC2_Texts();
const Stbem_Normtexte& Stbem_D1_Texts();

// Draws the page of the family into the view area from the working copy.
int Fill_Stbem_Norm_Page(int area, int section_kind, const Stbem_Normtexte& texte);

// The page functions of the tabs "Eurocode 2" and "DIN 1045-1" ("DIN-Fb
// 102" for the programs 114 and 115); their results are not used.
int Fill_Stbem_EC2_Page(int area, int section_kind);
int Fill_Stbem_Din1045_1_Page(int area, int section_kind);

// Copies the material data of the working copy between its Eurocode 2 part
// (code 4) and its DIN 1045-1 part (code 1): 1 for equal codes (nothing to
// do) and after a copy, 0 for other codes or when the carrier record cannot
// be had. The DIN 1045-1 alpha keeps its value when the source part has
// none (the Eurocode 2 part).
int Copy_Stbem_Material_Set(int from, int to);

// The pending calculation request of a page (Ecm or fctm button clicked),
// per half; 0 none, 1 Ecm, 2 fctm.
int Stbem_Page_Request(int ec2);
