// The building scheme's generator (see schema_hochbau.h); its input page is
// in schema_hochbau_page.cpp.
#include "stelvo/loadeditor/schema_hochbau.h"

#include <functional>
#include <string>

#include "stelvo/loadeditor/schema_nodes.h"

namespace {

Hochbau_Eingaben eingaben = Default_Hochbau_Eingaben();

using Name_Fct = std::function<std::string(int k)>;

// Load cases k = 1 ... n of the action in the folder (null: directly under
// the action); stops at a node that cannot be made.
void Lastfaelle(EinwirkungNode* e, LastfallordnerNode* o, double n, const Name_Fct& name,
                int mode = LASTFALL_ADDITIV, int group = 1) {
  for (int k = 1; e && k <= Schema_Item_Count(n); ++k)
    if (!Make_Schema_Lastfall(name(k).c_str(), e, o, mode, group)) return;
}

Name_Fct Numbered(const char* format) {
  return [format](int k) { return Schema_Text(format, k); };
}

// An action with n additive load cases `format` (k = 1 ... n), when n > 0.
void Einwirkung_Mit_Lastfaellen(double n, const char* name, int type, int subtype, const char* format) {
  if (n > 0) Lastfaelle(Make_Schema_Einwirkung(name, type, subtype), nullptr, n, Numbered(format));
}

// The same, but with `alternativ` set its load cases form the next
// alternative group, named `group_name`.
void Alternative_Einwirkung(double n, int alternativ, const char* name, int type, int subtype, const char* format,
                            const char* group_name) {
  if (!(n > 0)) return;
  if (!alternativ) return Einwirkung_Mit_Lastfaellen(n, name, type, subtype, format);
  EinwirkungNode* e = Make_Schema_Einwirkung(name, type, subtype);
  if (!e) return;
  const int g = Next_Schema_Group(group_name);
  Lastfaelle(e, nullptr, n, Numbered(format), LASTFALL_ALTERNATIV, g);
}

// A vehicle action with one folder "Spur s" per lane (alternative when the
// lane's flag is set) holding the lane's load cases `format` (s, k).
void Fahrzeuge(double spuren, const double* fahrzeuge, const int* alternativ, const char* name, int subtype,
               const char* format) {
  if (!(spuren > 0)) return;
  EinwirkungNode* e = Make_Schema_Einwirkung(name, 2, subtype);
  for (int s = 1; e && s <= Schema_Lane_Count(spuren); ++s) {
    LastfallordnerNode* o = Make_Schema_Ordner(Schema_Text("Spur %d", s).c_str(),
                                               alternativ[s - 1] ? ORDNER_ALTERNATIV : ORDNER_ADDITIV, 0, nullptr, e);
    if (!o) return;
    Lastfaelle(e, o, fahrzeuge[s - 1], [format, s](int k) { return Schema_Text(format, s, k); });
  }
}

}  // namespace

Hochbau_Eingaben Default_Hochbau_Eingaben() {
  Hochbau_Eingaben h = {};
  for (int s = 0; s < HOCHBAU_SPUREN; ++s) h.alternativ_30kN[s] = h.alternativ_160kN[s] = 1;
  h.alternativ_dach = h.alternativ_schnee = h.alternativ_wind = 1;
  return h;
}

Hochbau_Eingaben* Get_Hochbau_Eingaben() { return &eingaben; }

void Generate_Schema_Hochbau() {
  const Hochbau_Eingaben& h = eingaben;
  Begin_Schema_Run();
  Einwirkung_Mit_Lastfaellen(h.eigengewicht, "ständige Lasten", 1, 1, "Eigengewicht (%d)");
  for (int i = 1; i <= 3; ++i)
    if (h.nutzlasten[i - 1] > 0)
      Lastfaelle(Make_Schema_Einwirkung(Schema_Text("Nutzlasten (%d) ", i).c_str(), 2, i), nullptr,
                 h.nutzlasten[i - 1], [i](int k) { return Schema_Text("Nutzlasten (%d/%d)", i, k); });
  Fahrzeuge(h.spuren_30kN, h.fahrzeuge_30kN, h.alternativ_30kN, "Verkehr 30 kN Fahrzeuge", 4,
            "30 kN Fahrzeug (%d/%d)");
  Fahrzeuge(h.spuren_160kN, h.fahrzeuge_160kN, h.alternativ_160kN, "Verkehr 160 kN Fahrzeuge", 5,
            "160 kN Fahrzeug (%d/%d)");
  Alternative_Einwirkung(h.dachlasten, h.alternativ_dach, "Dachlasten", 2, 6, "Dachlast (%d)",
                         "Dachlast-Stellungen");
  Alternative_Einwirkung(h.schneelasten, h.alternativ_schnee, "Schneelasten", 2, 7, "Schneelast (%d)",
                         "unterschiedliche Schneefelder");
  Alternative_Einwirkung(h.windlasten, h.alternativ_wind, "Windlasten", 2, 8, "Windlast (%d)",
                         "unterschiedliche Windrichtungen");
  Einwirkung_Mit_Lastfaellen(h.temperaturlasten, "Temperaturlasten", 2, 9, "Temperatur (%d)");
  Einwirkung_Mit_Lastfaellen(h.baugrundsetzungen, "Baugrundsetzungen", 2, 10, "Setzung (%d)");
  Einwirkung_Mit_Lastfaellen(h.sonstige_lasten, "Sonst. veränderl. Lasten", 2, 11, "Sonstige (%d)");
  Einwirkung_Mit_Lastfaellen(h.fluessigkeit, "Flüssigkeit, Maschinen", 3, 1, "Flüssigkeit (%d)");
  Einwirkung_Mit_Lastfaellen(h.zwang_temperatur, "Temperatur (Zwang)", 4, 9, "Temperatur* (%d)");
  Einwirkung_Mit_Lastfaellen(h.zwang_setzungen, "Setzungen (Zwang)", 4, 10, "Setzung* (%d)");
  Einwirkung_Mit_Lastfaellen(h.zwang_sonstige, "Sonstige Zwangslasten", 4, 11, "Sonstige* (%d)");
  Einwirkung_Mit_Lastfaellen(h.vorspannung, "Vorspannung", 5, 1, "Vorspannung (%d)");
  Alternative_Einwirkung(h.sonderlasten, 1, "Sonderlasten", 6, 1, "Sonderlast (%d)",
                         "unterschiedliche Sonderlasten");
  Alternative_Einwirkung(h.erdbeben, 1, "Erdbeben", 7, 1, "Erdbebenlast (%d)", "unterschiedliche Erdbebenlasten");
  for (int k = 1; k <= Schema_Item_Count(h.imperfektionen); ++k)
    if (!Make_Schema_Imperfektion()) break;
  End_Schema_Run(0);
}
