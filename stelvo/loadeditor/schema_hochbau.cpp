// The building scheme's generator (see schema_hochbau.h); its input page is
// in schema_hochbau_page.cpp.
#include "stelvo/loadeditor/schema_hochbau.h"

#include <functional>
#include <string>

#include "stelvo/loadeditor/schema_nodes.h"

namespace {

// The page binds its fields to this record and the generator reads it, so a run uses whatever the
// fields last stored.
Hochbau_Eingaben eingaben = Default_Hochbau_Eingaben();

using Name_Fct = std::function<std::string(int k)>;

// Load cases k = 1 ... n of the action in the folder (null: directly under
// the action); stops at a node that cannot be made.
void Lastfaelle(EinwirkungNode* e, LastfallordnerNode* o, double n, const Name_Fct& name) {
  // A refused action arrives as null and gets no load cases. The count is rounded up, so 2.5 gives
  // k = 1, 2, 3, while zero, negative and NaN counts give none.
  for (int k = 1; e && k <= Schema_Item_Count(n); ++k)
    if (!Make_Schema_Lastfall(name(k).c_str(), e, o)) return;
}

// A vehicle action with one folder "Spur s" per lane (alternative when the
// lane's flag is set) holding the lane's load cases `format` (s, k).
void Fahrzeuge(double spuren, const double* fahrzeuge, const int* alternativ, const char* name, int subtype,
               const char* format) {
  // Written as a negated comparison so that NaN is turned away too. Without lanes not even the
  // action is made.
  if (!(spuren > 0)) return;
  EinwirkungNode* e = Make_Schema_Einwirkung(name, 2, subtype);
  for (int s = 1; e && s <= Schema_Lane_Count(spuren); ++s) {
    // The flags and vehicle counts are indexed from 0 while lanes are named from 1. A lane without
    // vehicles still gets its folder: two lanes with 3 and 0 vehicles give "Spur 1" with three
    // load cases and an empty "Spur 2".
    LastfallordnerNode* o = Make_Schema_Ordner(Schema_Text("Spur %d", s).c_str(),
                                               alternativ[s - 1] ? ORDNER_ALTERNATIV : ORDNER_ADDITIV, 0, nullptr, e);
    if (!o) return;
    // `format` must take two integers, the lane first and then the vehicle, because the lambda
    // passes them in that order.
    Lastfaelle(e, o, fahrzeuge[s - 1], [format, s](int k) { return Schema_Text(format, s, k); });
  }
}

}  // namespace

Hochbau_Eingaben Default_Hochbau_Eingaben() {
  // The empty initialiser sets every count and flag to 0; the lines after it raise only the flags
  // to 1.
  Hochbau_Eingaben h = {};
  for (int s = 0; s < HOCHBAU_SPUREN; ++s) h.alternativ_30kN[s] = h.alternativ_160kN[s] = 1;
  h.alternativ_dach = h.alternativ_schnee = h.alternativ_wind = 1;
  return h;
}

Hochbau_Eingaben* Get_Hochbau_Eingaben() { return &eingaben; }

// The order of these calls fixes the keys of the actions and load cases and the letters of the
// alternative groups. With roof, snow and wind all filled and flagged they take groups A, B and C;
// with the roof flag off, snow takes A and wind B. At most five groups can arise here, below the
// limit of ten.
void Generate_Schema_Hochbau() {
  const Hochbau_Eingaben& h = eingaben;
  Begin_Schema_Run();
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.eigengewicht, "ständige Lasten", 1, 1, "Eigengewicht (%d)", 0, nullptr);
  // The count is tested before the call because the action is made as an argument of Lastfaelle;
  // without the test a count of 0 would leave an action with no load cases. The index i doubles as
  // subtype 1 to 3.
  for (int i = 1; i <= 3; ++i)
    if (h.nutzlasten[i - 1] > 0)
      Lastfaelle(Make_Schema_Einwirkung(Schema_Text("Nutzlasten (%d) ", i).c_str(), 2, i), nullptr, h.nutzlasten[i - 1],
                 [i](int k) { return Schema_Text("Nutzlasten (%d/%d)", i, k); });
  Fahrzeuge(h.spuren_30kN, h.fahrzeuge_30kN, h.alternativ_30kN, "Verkehr 30 kN Fahrzeuge", 4, "30 kN Fahrzeug (%d/%d)");
  Fahrzeuge(h.spuren_160kN, h.fahrzeuge_160kN, h.alternativ_160kN, "Verkehr 160 kN Fahrzeuge", 5,
            "160 kN Fahrzeug (%d/%d)");
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.dachlasten, "Dachlasten", 2, 6, "Dachlast (%d)", h.alternativ_dach,
                                         "Dachlast-Stellungen");
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.schneelasten, "Schneelasten", 2, 7, "Schneelast (%d)", h.alternativ_schnee,
                                         "unterschiedliche Schneefelder");
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.windlasten, "Windlasten", 2, 8, "Windlast (%d)", h.alternativ_wind,
                                         "unterschiedliche Windrichtungen");
  // With flag 0 the load cases are additive and no group is taken, so the group name may be null.
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.temperaturlasten, "Temperaturlasten", 2, 9, "Temperatur (%d)", 0, nullptr);
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.baugrundsetzungen, "Baugrundsetzungen", 2, 10, "Setzung (%d)", 0, nullptr);
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.sonstige_lasten, "Sonst. veränderl. Lasten", 2, 11, "Sonstige (%d)", 0,
                                         nullptr);
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.fluessigkeit, "Flüssigkeit, Maschinen", 3, 1, "Flüssigkeit (%d)", 0,
                                         nullptr);
  // The three restraint actions reuse subtypes 9 to 11 of the variable actions above; type 4 and
  // the asterisk in the load case names tell them apart.
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.zwang_temperatur, "Temperatur (Zwang)", 4, 9, "Temperatur* (%d)", 0,
                                         nullptr);
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.zwang_setzungen, "Setzungen (Zwang)", 4, 10, "Setzung* (%d)", 0, nullptr);
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.zwang_sonstige, "Sonstige Zwangslasten", 4, 11, "Sonstige* (%d)", 0,
                                         nullptr);
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.vorspannung, "Vorspannung", 5, 1, "Vorspannung (%d)", 0, nullptr);
  // Special and earthquake loads pass a constant 1: they always form an alternative group and have
  // no check box on the page.
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.sonderlasten, "Sonderlasten", 6, 1, "Sonderlast (%d)", 1,
                                         "unterschiedliche Sonderlasten");
  Make_Schema_Einwirkung_Mit_Lastfaellen(h.erdbeben, "Erdbeben", 7, 1, "Erdbebenlast (%d)", 1,
                                         "unterschiedliche Erdbebenlasten");
  // A refused imperfection breaks out of the loop instead of returning, so that End_Schema_Run is
  // still reached and numbers the folders made so far.
  for (int k = 1; k <= Schema_Item_Count(h.imperfektionen); ++k)
    if (!Make_Schema_Imperfektion()) break;
  End_Schema_Run(0);
}
