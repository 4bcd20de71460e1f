// The catalogue's tables. Names are code page 437 bytes; the Greek letters and
// signs of short names are the bytes that the fonts draw as those symbols on
// the screen and in print (sigma 0xCC, tau 0xD6, and the rotation, increment
// and beam-parameter signs), written here as escapes.
#include "kestravo/app/result_catalogue_data.h"

namespace kestravo::catalogue_data {
namespace {

// Sorted by code, then variant.
constexpr ComponentName names[] = {
    {0, 1, "APx,APz,AM", "Knotenlagerreaktionen"},
    {3, 1, "ext APx,APz,AM", "extr. Knotenlagerreaktionen"},
    {200, 1, "u", "Längsverschiebung"},
    {200, 2, "min u", "min. Längsverschiebung"},
    {201, 1, "w", "Durchbiegung"},
    {201, 2, "min w", "min. Durchbiegung"},
    {202, 1, "\xDA" /* rotation sign */, "Verdrehung"},
    {202, 2, "min " "\xDA" /* rotation sign */, "min. Verdrehung"},
    {203, 1, "N", "Normalkraft"},
    {203, 2, "min N", "min. Normalkraft"},
    {204, 1, "Q", "Querkraft"},
    {204, 2, "min Q", "min. Querkraft"},
    {205, 1, "M", "Moment"},
    {205, 2, "min M", "min. Moment"},
    {207, 1, "\xBE" /* beam-parameter sign */, "Stabkennzahl"},
    {208, 1, "max u", "max. Längsverschiebung"},
    {208, 2, "ext u", "extr. Längsverschiebung"},
    {209, 1, "max w", "max. Durchbiegung"},
    {209, 2, "ext w", "extr. Durchbiegung"},
    {210, 1, "max " "\xDA" /* rotation sign */, "max. Verdrehung"},
    {211, 1, "max N", "max. Normalkraft"},
    {211, 2, "ext N", "extr. Normalkraft"},
    {212, 1, "max Q", "max. Querkraft"},
    {212, 2, "ext Q", "extr. Querkraft"},
    {213, 1, "max M", "max. Moment"},
    {213, 2, "ext M", "extr. Moment"},
    {215, 1, "ext " "\xBE" /* beam-parameter sign */, "extr. Stabkennzahl"},
    {237, 1, "h", "Höhe"},
    {238, 1, "b", "Breite"},
    {239, 1, "\xCC" /* sigma */ "b", "Bodenpressung"},
    {240, 1, "\xCC" /* sigma */ "b", "Bodenpressung"},
    {241, 1, "min " "\xCC" /* sigma */ "b", "min. Bodenpressung"},
    {242, 1, "max " "\xCC" /* sigma */ "b", "max. Bodenpressung"},
    {242, 2, "ext " "\xCC" /* sigma */ "b", "extr. Bodenpressung"},
    {308, 1, "Aso", "Bewehrung (oben)"},
    {308, 2, "As", "Bewehrung"},
    {308, 3, "As0", "Grundbewehrung des Nachweises"},
    {308, 4, "\xA3" /* increment sign */ "As", "Zusatzbewehrung des Nachweises"},
    {308, 5, "Asb", "Bewehrung (Biegebem.)"},
    {308, 6, "Asd", "Druckbewehrung"},
    {309, 1, "Asu", "Bewehrung (unten)"},
    {310, 1, "µs", "Bewehrungsgrad"},
    {311, 1, "\xA3" /* increment sign */ "Aso", "Zusatzbewehrung (oben)"},
    {312, 1, "\xA3" /* increment sign */ "Asu", "Zusatzbewehrung (unten)"},
    {313, 1, "As0o", "Grundbewehrung des Nachweises (oben)"},
    {314, 1, "As0u", "Grundbewehrung des Nachweises (unten)"},
    {315, 1, "Asbo", "erf. Bewehrung (oben)"},
    {315, 2, "Aso,Min", "Mindestbewehrung (Rissnachweis, oben)"},
    {315, 3, "\xA3" /* increment sign */ "\xCC" /* sigma */ "so", "Schwingbreite (oben)"},
    {315, 4, "\xCC" /* sigma */ "so", "Stahlspannung (oben)"},
    {315, 5, "Ieff/Ib", "effektive Steifigkeit (Zustand 2)"},
    {315, 6, "As,Min", "Mindestbewehrung aus Rissnachweis"},
    {315, 7, "\xA3" /* increment sign */ "\xCC" /* sigma */ "s", "Schwingbreite"},
    {315, 8, "Ieff/Ib", "effektive Steifigkeit"},
    {316, 1, "Asbu", "erf. Bewehrung (unten)"},
    {316, 2, "Asu,Min", "Mindestbewehrung (Rissnachweis, unten)"},
    {316, 3, "\xA3" /* increment sign */ "\xCC" /* sigma */ "su", "Schwingbreite (unten)"},
    {316, 4, "\xCC" /* sigma */ "su", "Stahlspannung (unten)"},
    {317, 1, "Asdo", "Druckbewehrung (oben)"},
    {317, 2, "zul dsRo", "zulässiger Grenzdurchmesser (oben)"},
    {317, 3, "Uc", "Betonausnutzung aus Ermüdung"},
    {317, 4, "min " "\xCC" /* sigma */ "c", "min. Betonspannung"},
    {317, 5, "zul dsR", "zulässiger Grenzdurchmesser"},
    {317, 6, "\xCC" /* sigma */ "c", "min. Betonspannung"},
    {318, 1, "Asdu", "Druckbewehrung (unten)"},
    {318, 2, "zul dsRu", "zulässiger Grenzdurchmesser (unten)"},
    {318, 3, "min " "\xCC" /* sigma */ "so", "min. Stahlspannung (oben)"},
    {318, 4, "\xCC" /* sigma */ "so", "extr. Stahlspannung (oben)"},
    {319, 1, "asbü", "Schubbewehrung"},
    {319, 2, "min " "\xCC" /* sigma */ "su", "min. Stahlspannung (unten)"},
    {319, 3, "\xCC" /* sigma */ "su", "extr. Stahlspannung (unten)"},
    {319, 4, "wk o", "Rissbreite (oben)"},
    {320, 1, "SB", "Schubbereich"},
    {320, 2, "VEd", "zug. Bemessungsquerkraft"},
    {320, 3, "min " "\xCC" /* sigma */ "c", "min. Betonspannung"},
    {320, 4, "VEd/VRdct", "Bemessungsquerkraft, Querkrafttragfähigkeit"},
    {320, 5, "\xCC" /* sigma */ "c", "min. Betonspannung"},
    {320, 6, "wk u", "Rissbreite (unten)"},
    {321, 1, "\xD6" /* tau */, "Bemessungsschubspannung"},
    {321, 2, "VRdct", "zug. Bemessungswert der Querkrafttragfähigkeit"},
    {321, 3, "max " "\xCC" /* sigma */ "so", "max. Stahlspannung (oben)"},
    {321, 4, "\xD6" /* tau */ "/" "\xD6" /* tau */ "0", "Schubspannung"},
    {321, 5, "zul sRo", "zulässiger Stababstand (oben)"},
    {322, 1, "\xD6" /* tau */ "0", "Schubspannung"},
    {322, 2, "VRdmax", "zug. Bemessungswert der max. Querkrafttragfähigkeit"},
    {322, 3, "max " "\xCC" /* sigma */ "su", "max. Stahlspannung (unten)"},
    {322, 4, "VRdmax", "Bemessungswert der max. Querkrafttragfähigkeit"},
    {322, 5, "zul sRu", "zulässiger Stababstand (unten)"},
    {323, 1, "AB", "Ausnutzungsbereich"},
    {324, 1, "Aso", "Bewehrung (oben)"},
    {324, 2, "As", "Bewehrung"},
    {324, 3, "As0", "Grundbewehrung des Nachweises"},
    {324, 4, "\xA3" /* increment sign */ "As", "Zusatzbewehrung des Nachweises"},
    {324, 5, "Asb", "Bewehrung (Biegebem.)"},
    {324, 6, "Asd", "Druckbewehrung"},
    {325, 1, "Asu", "Bewehrung (unten)"},
    {326, 1, "µs", "Bewehrungsgrad"},
    {327, 1, "\xA3" /* increment sign */ "Aso", "Zusatzbewehrung (oben)"},
    {328, 1, "\xA3" /* increment sign */ "Asu", "Zusatzbewehrung (unten)"},
    {329, 1, "As0o", "Grundbewehrung des Nachweises (oben)"},
    {330, 1, "As0u", "Grundbewehrung des Nachweises (unten)"},
    {331, 1, "Asbo", "erf. Bewehrung (oben)"},
    {331, 2, "Aso,Min", "Mindestbewehrung (Rissnachweis, oben)"},
    {331, 3, "\xA3" /* increment sign */ "\xCC" /* sigma */ "so", "Schwingbreite (oben)"},
    {331, 4, "min " "\xCC" /* sigma */ "so", "min. Stahlspannung (oben)"},
    {331, 5, "Ieff/Ib", "min. effektive Steifigkeit (Zustand 2)"},
    {331, 6, "As,Min", "Mindestbewehrung aus Rissnachweis"},
    {331, 7, "\xA3" /* increment sign */ "\xCC" /* sigma */ "s", "Schwingbreite"},
    {331, 8, "\xCC" /* sigma */ "so", "extr. Stahlspannung (oben)"},
    {331, 9, "Ieff/Ib", "extr. effektive Steifigkeit"},
    {332, 1, "Asbu", "erf. Bewehrung (unten)"},
    {332, 2, "Asu,Min", "Mindestbewehrung (Rissnachweis, unten)"},
    {332, 3, "\xA3" /* increment sign */ "\xCC" /* sigma */ "su", "Schwingbreite (unten)"},
    {332, 4, "min " "\xCC" /* sigma */ "su", "min. Stahlspannung (unten)"},
    {332, 5, "\xCC" /* sigma */ "su", "extr. Stahlspannung (unten)"},
    {333, 1, "Asdo", "Druckbewehrung (oben)"},
    {333, 2, "zul dsRo", "zulässiger Grenzdurchmesser (oben)"},
    {333, 3, "Uc", "Betonausnutzung aus Ermüdung"},
    {333, 4, "min " "\xCC" /* sigma */ "c", "min. Betonspannung"},
    {333, 5, "zul dsR", "zulässiger Grenzdurchmesser"},
    {333, 6, "\xCC" /* sigma */ "c", "min. Betonspannung"},
    {334, 1, "Asdu", "Druckbewehrung (unten)"},
    {334, 2, "zul dsRu", "zulässiger Grenzdurchmesser (unten)"},
    {334, 3, "min " "\xCC" /* sigma */ "so", "min. Stahlspannung (oben)"},
    {334, 4, "max " "\xCC" /* sigma */ "so", "max. Stahlspannung (oben)"},
    {334, 5, "\xCC" /* sigma */ "so", "extr. Stahlspannung (oben)"},
    {335, 1, "asbü", "Schubbewehrung"},
    {335, 2, "min " "\xCC" /* sigma */ "su", "min. Stahlspannung (unten)"},
    {335, 3, "max " "\xCC" /* sigma */ "su", "max. Stahlspannung (unten)"},
    {335, 4, "\xCC" /* sigma */ "su", "extr. Stahlspannung (unten)"},
    {335, 5, "max wk o", "max. Rissbreite (oben)"},
    {336, 1, "SB", "Schubbereich"},
    {336, 2, "vEd", "zug. Bemessungsquerkraft"},
    {336, 3, "min " "\xCC" /* sigma */ "c", "min. Betonspannung"},
    {336, 4, "VEd/VRdct", "Bemessungsquerkraft, Querkrafttragfähigkeit"},
    {336, 5, "\xCC" /* sigma */ "c", "min. Betonspannung"},
    {336, 6, "max wk u", "max. Rissbreite (unten)"},
    {337, 1, "\xD6" /* tau */, "Bemessungsschubspannung"},
    {337, 2, "vRdct", "zug. Bemessungswert der Querkrafttragfähigkeit"},
    {337, 3, "max " "\xCC" /* sigma */ "so", "max. Stahlspannung (oben)"},
    {337, 4, "\xD6" /* tau */ "/" "\xD6" /* tau */ "0", "Schubspannung"},
    {337, 5, "zul sRo", "zulässiger Stababstand (oben)"},
    {338, 1, "\xD6" /* tau */ "0", "Schubspannung"},
    {338, 2, "vRdmx", "zug. Bemessungswert der max. Querkrafttragfähigkeit"},
    {338, 3, "max " "\xCC" /* sigma */ "su", "max. Stahlspannung (unten)"},
    {338, 4, "VRdmax", "Bemessungswert der max. Querkrafttragfähigkeit"},
    {338, 5, "zul sRu", "zulässiger Stababstand (unten)"},
    {339, 1, "AB", "Ausnutzungsbereich"},
    {340, 1, "As0o", "Grundbewehrung (oben)"},
    {340, 2, "As0", "Grundbewehrung"},
    {341, 1, "As0u", "Grundbewehrung (unten)"},
    {342, 1, "Aso", "Bewehrung (oben)"},
    {342, 2, "As", "Bewehrung"},
    {343, 1, "Asu", "Bewehrung (unten)"},
    {344, 1, "µs", "Bewehrungsgrad"},
    {345, 1, "asbü", "Schubbewehrung"},
    {346, 1, "NW", "Nachweis der Bemessung"},
    {352, 1, "U", "Ausnutzung"},
    {361, 1, "\xCC" /* sigma */ "o", "Randspannung (oben)"},
    {362, 1, "\xCC" /* sigma */ "u", "Randspannung (unten)"},
    {363, 1, "\xD6" /* tau */, "Schubspannung (elastisch)"},
    {363, 2, "\xD6" /* tau */, "max. Schubspannung"},
    {364, 1, "U", "Ausnutzung"},
    {366, 1, "max " "\xCC" /* sigma */ "el", "max. Nachweisspannung"},
    {367, 1, "\xCC" /* sigma */ "v", "Vergleichsspannung (elastisch)"},
    {367, 2, "\xCC" /* sigma */ "v", "max. Vergleichsspannung"},
    {368, 1, "U" "\xCC" /* sigma */, "Spannungsausnutzung"},
    {369, 1, "c/t 0-0", "vorh(c/t)/grenz(c/t), beidseitig gelenkig"},
    {370, 1, "c/t --0", "vorh(c/t)/grenz(c/t), einseitig gelenkig"},
    {371, 1, "Mpl,N,Q", "aufnehmbares Moment"},
    {372, 1, "min " "\xCC" /* sigma */ "o", "min. Randspannung (oben)"},
    {373, 1, "min " "\xCC" /* sigma */ "u", "min. Randspannung (unten)"},
    {374, 1, "Mpl,N,Q", "aufnehmbares Moment"},
    {375, 1, "max " "\xCC" /* sigma */ "o", "max. Randspannung (oben)"},
    {375, 2, "ext " "\xCC" /* sigma */ "o", "Randspannung (oben)"},
    {376, 1, "max " "\xCC" /* sigma */ "u", "max. Randspannung (unten)"},
    {376, 2, "ext " "\xCC" /* sigma */ "u", "Randspannung (unten)"},
    {377, 1, "\xD6" /* tau */, "max. Schubspannung (E-E)"},
    {377, 2, "\xD6" /* tau */, "max. Schubspannung"},
    {378, 1, "U", "Ausnutzung"},
    {380, 1, "max " "\xCC" /* sigma */ "el", "max. Nachweisspannung"},
    {381, 1, "\xCC" /* sigma */ "v", "max. Vergleichsspannung"},
    {382, 1, "U" "\xCC" /* sigma */, "Spannungsausnutzung"},
    {383, 1, "c/t 0-0", "vorh(c/t)/grenz(c/t), beidseitig gelenkig"},
    {384, 1, "c/t --0", "vorh(c/t)/grenz(c/t), einseitig gelenkig"},
    {393, 1, "\xCC" /* sigma */ "o", "Randspannung (oben)"},
    {393, 2, "U", "max. Ausnutzung"},
    {394, 1, "\xCC" /* sigma */ "u", "Randspannung (unten)"},
    {394, 2, "kmod", "Modifikationsbeiwert"},
    {394, 3, "wA", "Durchbiegung Teil A"},
    {394, 4, "w", "Durchbiegung"},
    {394, 5, "winst", "Durchbiegung winst"},
    {394, 6, "wA,n", "Durchbiegung Teil A"},
    {394, 7, "wn", "Durchbiegung"},
    {395, 1, "\xD6" /* tau */, "max. Schubspannung"},
    {395, 2, "ext " "\xCC" /* sigma */, "extr. Normalspannungen"},
    {395, 3, "wA,req", "maßgebende Durchbiegung Teil A"},
    {395, 4, "wreq", "maßgebende Durchbiegung"},
    {395, 5, "winst,req", "maßgebende Durchbiegung winst"},
    {395, 6, "min " "\xCC" /* sigma */, "min. Normalspannungen"},
    {395, 7, "wA,n,req", "maßgebende Durchbiegung Teil A"},
    {395, 8, "wn,req", "maßgebende Durchbiegung"},
    {395, 9, "winst,req", "maßgebende Durchbiegung winst in n-Richtung"},
    {396, 1, "U", "Ausnutzung"},
    {396, 2, "wB", "Durchbiegung Teil B"},
    {396, 3, "w0", "Überhöhung"},
    {396, 4, "wfin", "Durchbiegung wfin"},
    {396, 5, "max " "\xCC" /* sigma */, "max. Normalspannungen"},
    {396, 6, "wB,n", "Durchbiegung Teil B"},
    {396, 7, "w0,n", "Überhöhung"},
    {397, 1, "\xCC" /* sigma */ "V", "max. Vergleichsspannung"},
    {397, 2, "\xD6" /* tau */, "Schubspannung aus Querkraft"},
    {397, 3, "wB,req", "maßgebende Durchbiegung Teil B"},
    {397, 4, "wfin,req", "maßgebende Durchbiegung wfin"},
    {397, 5, "\xCC" /* sigma */, "max. Normalspannung"},
    {397, 6, "\xCC" /* sigma */ "v", "max. Vergleichsspannung"},
    {397, 7, "wB,n,req", "maßgebende Durchbiegung Teil B"},
    {398, 1, "\xCC" /* sigma */ "D/" "\xCC" /* sigma */ "Z", "max. Druck/Zugspannung"},
    {398, 2, "U" "\xCC" /* sigma */ ",c", "Ausnutzung infolge Biegung und Druck"},
    {398, 3, "wnet,fin", "Durchbiegung wnet,fin"},
    {398, 4, "\xCC" /* sigma */ "D", "max. Druckspannung"},
    {399, 1, "U" "\xCC" /* sigma */ ",t", "Ausnutzung infolge Biegung und Zug"},
    {399, 2, "wnet,fin,req", "maßgebende Durchbiegung wnet,fin"},
    {399, 3, "\xCC" /* sigma */ "Z", "max. Zugspannung"},
    {400, 1, "U" "\xD6" /* tau */, "Ausnutzung infolge Querkraft"},
    {400, 2, "w0", "Überhöhung"},
    {402, 1, "min " "\xCC" /* sigma */ "o", "min. Normalspannung (oben)"},
    {402, 2, "U", "max. Ausnutzung"},
    {403, 1, "min " "\xCC" /* sigma */ "u", "min. Normalspannung (unten)"},
    {403, 2, "kmod", "Modifikationsbeiwert"},
    {403, 3, "ext wA,n", "extr. Durchbiegungen Teil A"},
    {403, 4, "ext wn", "extr. Durchbiegungen in n-Richtung"},
    {403, 5, "ext winst", "extr. Durchbiegungen"},
    {403, 6, "min wA,n", "min. Durchbiegungen Teil A"},
    {403, 7, "min wn", "min. Durchbiegungen"},
    {403, 8, "min winst", "min. Durchbiegungen winst"},
    {404, 1, "max " "\xCC" /* sigma */ "o", "max. Normalspannung (oben)"},
    {404, 2, "ext " "\xCC" /* sigma */ "o", "Randspannung (oben)"},
    {404, 3, "ext " "\xCC" /* sigma */, "extr. Normalspannungen"},
    {404, 4, "min " "\xCC" /* sigma */, "min. Normalspannungen"},
    {404, 5, "max wA,n", "max. Durchbiegungen Teil A"},
    {404, 6, "max wn", "max. Durchbiegungen"},
    {404, 7, "max winst", "max. Durchbiegungen winst"},
    {405, 1, "max " "\xCC" /* sigma */ "u", "max. Normalspannung (unten)"},
    {405, 2, "ext " "\xCC" /* sigma */ "u", "Randspannung (unten)"},
    {405, 3, "wA,n,req", "maßgebende Durchbiegung Teil A"},
    {405, 4, "wn,req", "maßgebende Durchbiegung in n-Richtung"},
    {405, 5, "winst,req", "maßgebende Durchbiegung winst"},
    {405, 6, "max " "\xCC" /* sigma */, "max. Normalspannungen"},
    {405, 7, "wn,req", "maßgebende Durchbiegung"},
    {406, 1, "\xD6" /* tau */, "max. Schubspannung"},
    {406, 2, "\xD6" /* tau */, "Schubspannung aus Querkraft"},
    {406, 3, "ext wB,n", "extr. Durchbiegungen Teil B"},
    {406, 4, "w0,n", "Überhöhung in n-Richtung"},
    {406, 5, "ext wfin", "extr. Durchbiegungen wfin"},
    {406, 6, "min wB,n", "min. Durchbiegungen Teil B"},
    {406, 7, "min wfin", "min. Durchbiegungen wfin"},
    {407, 1, "U", "Ausnutzung"},
    {407, 2, "U" "\xCC" /* sigma */ ",c", "Ausnutzung infolge Biegung und Druck"},
    {407, 3, "max wB,n", "max. Durchbiegungen Teil B"},
    {407, 4, "max wfin", "max. Durchbiegungen wfin"},
    {408, 1, "\xCC" /* sigma */ "V", "max. Vergleichsspannung"},
    {408, 2, "U" "\xCC" /* sigma */ ",t", "Ausnutzung infolge Biegung und Zug"},
    {408, 3, "wB,n,req", "maßgebende Durchbiegung Teil B"},
    {408, 4, "wfin,req", "maßgebende Durchbiegung wfin"},
    {408, 5, "\xCC" /* sigma */, "max. Normalspannung"},
    {409, 1, "\xCC" /* sigma */ "D/" "\xCC" /* sigma */ "Z", "max. Druck/Zugspannung"},
    {409, 2, "U" "\xD6" /* tau */, "Ausnutzung infolge Querkraft"},
    {409, 3, "ext wnet,fin", "extr. Durchbiegungen wnet,fin"},
    {409, 4, "\xCC" /* sigma */ "D", "max. Druckspannung"},
    {409, 5, "U" "\xD6" /* tau */, "Ausnutzung infolge Querkraft und Torsion"},
    {409, 6, "min wnet,fin", "min. Durchbiegungen wnet,fin"},
    {410, 1, "\xCC" /* sigma */ "Z", "max. Zugspannung"},
    {410, 2, "max wnet,fin", "max. Durchbiegungen wnet,fin"},
    {411, 1, "wnet,fin,req", "maßgebende Durchbiegung wnet,fin"},
    {412, 1, "wm,0", "Überhöhung"},
    {412, 2, "w0", "Überhöhung"},
    {65736, 1, "ux,uz", "Deformationen"},
};

// In creation order.
constexpr ListDefinition listDefinitions[] = {
    {"X1", nullptr, "none row", "-"},
    {"K1", "Konturen", "none row", "237, 238"},
    {"D1", "Deformationen", "none row", "65736 (deformation record)"},
    {"K2", "Konturen", "none row", "200.1, 201.1, 202.1, 203.1, 204.1, 205.1, 239"},
    {"L1", "Lagerlinien", "empty", "V1, V2, V3, V4, V5, V6"},
    {"G1", "Grenzlinien", "none row", "200.1 C1, 201.1 C2, 203.1 C3, 204.1 C4, 205.1 C5, 239 C6"},
    {"S1", "Stabpositionen", "empty", "T1, T2, T3"},
    {"S2", "Stabpositionen", "empty", "T4, T5, T6, T7, T8, T9"},
    {"Z1", "Zahlenwerte", "none row", "0 (numbers record A)"},
    {"D2", "Deformationen", "none row", "65736 (deformation record)"},
    {"K3", "Konturen", "none row", "203.1, 204.1, 205.1, 240, 207"},
    {"K4", "Konturen", "K3", "200.1, 201.1, 202.1"},
    {"K5", "Konturen", "K4", "308.1, 309, 310, 313, 314, 311, 312"},
    {"K6", "Konturen", "K5", "315.1, 316.1, 317.1, 318.1, 319.1"},
    {"K7", "Konturen", "K6", "322.1, 321.1, 320.1"},
    {"K8", "Konturen", "K5", "315.2, 316.2"},
    {"K9", "Konturen", "K5", "315.3, 316.3"},
    {"K10", "Konturen", "K6", "320.2, 321.2, 322.2, 323"},
    {"K11", "Konturen", "K5", "315.2, 316.2, 317.2, 318.2, 319.4, 320.6, 321.5, 322.5, 323"},
    {"K12", "Konturen", "K5", "315.3, 316.3, 317.3, 318.3, 321.3, 319.2, 322.3, 320.3"},
    {"K13", "Konturen", "K5", "315.4, 316.4, 317.4, 323"},
    {"K14", "Konturen", "K5", "315.5"},
    {"K15", "Konturen", "K4", "361, 362, 363.1, 367.1, 366, 371, 368, 369, 370, 364"},
    {"S3", "Stabpositionen", "empty", "V7, V8, V9, V10, V11, V12, V13"},
    {"S4", "Stabpositionen", "empty", "V14, V8, V9, V10, V11, V12, V13, V15, V16"},
    {"S5", "Stabpositionen", "empty", "V17, V8, V9, V10, V11, V12, V13, V18, V19, V16, V20, V21"},
    {"S6", "Stabpositionen", "empty", "V22, V8, V9, V10, V11, V12, V13, V23, V16"},
    {"S7", "Stabpositionen", "empty", "V24, V8, V9, V10, V11, V12, V13, V25, V16"},
    {"S8", "Stabpositionen", "empty", "V26, V8, V9, V10, V11, V12, V13, V27, V19, V16, V20, V28"},
    {"S9", "Stabpositionen", "empty", "V29, V8, V9, V10, V11, V12, V13, V30, V16"},
    {"S10", "Stabpositionen", "empty", "V31, V8, V9, V10, V11, V12, V13, V32, V16"},
    {"S11", "Stabpositionen", "empty", "V33, V8, V9, V10, V11, V12, V13, V34, V16"},
    {"S12", "Stabpositionen", "empty", "V35, V8, V9, V10, V11, V12, V13, V36, V16, V37"},
    {"S13", "Stabpositionen", "empty", "V38, V8, V9, V10, V11, V12, V13, V39, V40, V41, V42, V43, V44"},
    {"G2", "Grenzlinien", "none row", "203.1 C3, 204.1 C4, 205.1 C5, 240 C6, 207 C13"},
    {"G3", "Grenzlinien", "G2", "200.1 C1, 201.1 C2"},
    {"G4", "Grenzlinien", "G3", "308.2 C14, 310 C15, 308.3 C16, 308.4 C18"},
    {"G5", "Grenzlinien", "G4", "308.5 C17, 308.6 C22, 319.1 C21"},
    {"G6", "Grenzlinien", "G5", "321.4 C19, 320.1 C20"},
    {"G7", "Grenzlinien", "G4", "315.6 C23"},
    {"G8", "Grenzlinien", "G4", "315.7 C24"},
    {"G9", "Grenzlinien", "G5", "320.4 C25, 322.4 C26, 323 C27"},
    {"G10", "Grenzlinien", "G4", "315.6 C28, 317.5 C29"},
    {"G11", "Grenzlinien", "G4", "315.7 C30, 317.3 C31, 318.4 C32, 319.3 C33, 320.5 C34"},
    {"G12", "Grenzlinien", "G4", "315.4 C35, 316.4 C36, 317.6 C37"},
    {"G13", "Grenzlinien", "G4", "315.8 C38"},
    {"G14", "Grenzlinien", "G3", "361 C39, 362 C40, 363.2 C41, 367.2 C42, 366 C43, 371 C44, 368 C45, 369 C48, 370 C49, 364 C47"},
    {"S14", "Stabpositionen", "empty", "T10, T11, T12"},
    {"S15", "Stabpositionen", "S14", "T13"},
    {"S16", "Stabpositionen", "S15", "T14"},
    {"S17", "Stabpositionen", "S15", "T15, T16, T17"},
    {"S18", "Stabpositionen", "S15", "T18, T16, T17, T19"},
    {"S19", "Stabpositionen", "empty", "T20, T21, T22, T23, T24"},
    {"S20", "Stabpositionen", "S19", "T25, T26"},
    {"S21", "Stabpositionen", "S20", "T27, T28, T29"},
    {"S22", "Stabpositionen", "S20", "T30, T28, T29, T31, T32"},
    {"S23", "Stabpositionen", "S22", "T33"},
    {"S24", "Stabpositionen", "S20", "T34, T28, T29"},
    {"S25", "Stabpositionen", "S21", "T35"},
    {"S26", "Stabpositionen", "S22", "T36"},
    {"S27", "Stabpositionen", "S20", "T37, T28, T29, T38, T161"},
    {"S28", "Stabpositionen", "S21", "T39"},
    {"S29", "Stabpositionen", "S21", "T40"},
    {"S30", "Stabpositionen", "S21", "T41"},
    {"S31", "Stabpositionen", "S20", "T42, T43, T44, T45"},
    {"S32", "Stabpositionen", "empty", "V45, V8, V9, V10, V11, V12, V13, V46, V47, V48, V49"},
    {"S33", "Stabpositionen", "empty", "V50, V8, V9, V10, V11, V51, V52, V48, V49"},
    {"S34", "Stabpositionen", "empty", "V53, V8, V9, V10, V11, V54, V55, V56, V57"},
    {"S35", "Stabpositionen", "empty", "V58, V9, V10, V11, V59, V60, V57"},
    {"S36", "Stabpositionen", "empty", "V61, V9, V10, V11, V62, V63, V57"},
    {"S37", "Stabpositionen", "S34", "-"},
    {"S38", "Stabpositionen", "empty", "V64, V9, V10, V11, V65, V66, V57"},
    {"G15", "Grenzlinien", "G3", "393.1 C50, 394.1 C51, 398.1 C53, 395.1 C52, 396.1 C54, 393.1 C50, 394.1 C51"},
    {"G16", "Grenzlinien", "G3", "398.1 C53, 395.1 C52, 397.1 C56, 396.1 C54"},
    {"G17", "Grenzlinien", "G3", "393.2 C63"},
    {"G18", "Grenzlinien", "G2", "393.2 C63"},
    {"G19", "Grenzlinien", "G17", "394.2 C57, 395.2 C58, 398.2 C59, 399.1 C60, 397.2 C61, 400.1 C62"},
    {"G20", "Grenzlinien", "G18", "394.3 C64, 395.3 C65, 396.2 C66, 397.3 C67"},
    {"G21", "Grenzlinien", "G18", "394.4 C68, 396.3 C69, 395.4 C70"},
    {"G22", "Grenzlinien", "G19", "-"},
    {"G23", "Grenzlinien", "G17", "394.5 C71, 395.5 C72, 396.4 C73, 397.4 C74, 398.3 C75, 400.2 C76, 399.2 C77"},
    {"K16", "Konturen", "K4", "393.1, 394.1, 398.4, 399.3, 395.1, 396.1, 393.1, 394.1"},
    {"K17", "Konturen", "K4", "397.5, 398.4, 399.3, 395.1, 397.6, 396.1"},
    {"K18", "Konturen", "K4", "393.2"},
    {"K19", "Konturen", "K3", "393.2"},
    {"K20", "Konturen", "K18", "394.2, 395.6, 396.5, 398.2, 399.1, 397.2, 400.1"},
    {"K21", "Konturen", "K19", "394.6, 395.7, 396.6, 397.7"},
    {"K22", "Konturen", "K19", "394.7, 396.7, 395.8"},
    {"K23", "Konturen", "K20", "-"},
    {"K24", "Konturen", "K18", "394.5, 395.9, 396.4, 397.4, 398.3, 400.2, 399.2"},
    {"S39", "Stabpositionen", "S15", "T46"},
    {"S40", "Stabpositionen", "S15", "T47, T48, T46"},
    {"S41", "Stabpositionen", "S15", "T49, T50, T51"},
    {"S42", "Stabpositionen", "S14", "T52, T51"},
    {"S43", "Stabpositionen", "S14", "T53, T51"},
    {"S44", "Stabpositionen", "S42", "-"},
    {"S45", "Stabpositionen", "S15", "T54, T51"},
    {"S46", "Stabpositionen", "S20", "T55, T56, T57"},
    {"S47", "Stabpositionen", "S20", "T58, T59, T57"},
    {"S48", "Stabpositionen", "S20", "T60, T61, T62, T63"},
    {"S49", "Stabpositionen", "S19", "T64, T65, T63"},
    {"S50", "Stabpositionen", "S19", "T66, T67, T63"},
    {"S51", "Stabpositionen", "S48", "-"},
    {"S52", "Stabpositionen", "S20", "T68, T69, T63"},
    {"K25", "Konturen", "none row", "203.2, 211.1, 204.2, 212.1, 205.2, 213.1, 241, 242.1"},
    {"K26", "Konturen", "K25", "200.2, 208.1, 201.2, 209.1, 202.2, 210"},
    {"K27", "Konturen", "K26", "324.1, 325, 326, 329, 330, 327, 328"},
    {"K28", "Konturen", "K27", "331.1, 332.1, 333.1, 334.1, 335.1"},
    {"K29", "Konturen", "K28", "338.1, 337.1, 336.1"},
    {"K30", "Konturen", "K27", "331.2, 332.2"},
    {"K31", "Konturen", "K27", "331.3, 332.3"},
    {"K32", "Konturen", "K28", "336.2, 337.2, 338.2, 339"},
    {"K33", "Konturen", "K27", "331.2, 332.2, 333.2, 334.2, 335.5, 336.6, 337.5, 338.5, 339"},
    {"K34", "Konturen", "K27", "331.3, 332.3, 333.3, 334.3, 337.3, 335.2, 338.3, 336.3"},
    {"K35", "Konturen", "K27", "331.4, 334.4, 332.4, 335.3, 333.4, 339"},
    {"K36", "Konturen", "K27", "331.5"},
    {"K37", "Konturen", "K26", "372, 375.1, 373, 376.1, 377.1, 381, 380, 374, 382, 383, 384, 378, 402.1, 404.1, 403.1, 405.1, 402.1, 404.1, 403.1, 405.1"},
    {"S53", "Stabpositionen", "empty", "V67, V68, V69, V70, V71, V72, V73"},
    {"S54", "Stabpositionen", "empty", "V74, V68, V69, V70, V71, V72, V73, V75, V76"},
    {"S55", "Stabpositionen", "empty", "V77, V68, V69, V70, V71, V72, V73, V78, V79, V76, V80, V81"},
    {"S56", "Stabpositionen", "empty", "V82, V68, V69, V70, V71, V72, V73, V83, V76"},
    {"S57", "Stabpositionen", "empty", "V84, V68, V69, V70, V71, V72, V73, V85, V76"},
    {"S58", "Stabpositionen", "empty", "V86, V68, V69, V70, V71, V72, V73, V87, V79, V76, V80, V88"},
    {"S59", "Stabpositionen", "empty", "V89, V68, V69, V70, V71, V72, V73, V90, V76"},
    {"S60", "Stabpositionen", "empty", "V91, V68, V69, V70, V71, V72, V73, V92, V76"},
    {"S61", "Stabpositionen", "empty", "V93, V68, V69, V70, V71, V72, V73, V94, V76"},
    {"S62", "Stabpositionen", "empty", "V95, V68, V69, V70, V71, V72, V73, V96, V76, V97"},
    {"S63", "Stabpositionen", "empty", "V98, V68, V69, V70, V71, V72, V99, V100, V101, V102, V103, V104"},
    {"G24", "Grenzlinien", "none row", "211.2 C80, 212.2 C81, 213.2 C82, 242.2 C83, 215 C84"},
    {"G25", "Grenzlinien", "G24", "208.2 C78, 209.2 C79"},
    {"G26", "Grenzlinien", "G25", "324.2 C85, 326 C86, 324.3 C87, 324.4 C89"},
    {"G27", "Grenzlinien", "G26", "324.5 C88, 324.6 C93, 335.1 C92"},
    {"G28", "Grenzlinien", "G27", "337.4 C90, 336.1 C91"},
    {"G29", "Grenzlinien", "G26", "331.6 C94"},
    {"G30", "Grenzlinien", "G26", "331.7 C95"},
    {"G31", "Grenzlinien", "G27", "336.4 C96, 338.4 C97, 339 C98"},
    {"G32", "Grenzlinien", "G26", "331.6 C99, 333.5 C100"},
    {"G33", "Grenzlinien", "G26", "331.7 C101, 333.3 C102, 334.5 C103, 335.4 C104, 336.5 C105"},
    {"G34", "Grenzlinien", "G26", "331.8 C106, 332.5 C107, 333.6 C108"},
    {"G35", "Grenzlinien", "G26", "331.9 C109"},
    {"G36", "Grenzlinien", "G25", "375.2 C110, 376.2 C111, 377.2 C112, 381 C113, 380 C114, 374 C115, 382 C116, 383 C119, 384 C120, 378 C118"},
    {"S64", "Stabpositionen", "empty", "T70, T71, T72"},
    {"S65", "Stabpositionen", "S64", "T73"},
    {"S66", "Stabpositionen", "S65", "T74"},
    {"S67", "Stabpositionen", "S65", "T75, T76, T77"},
    {"S68", "Stabpositionen", "S65", "T78, T76, T77, T79"},
    {"S69", "Stabpositionen", "empty", "T80, T81, T82, T83, T84"},
    {"S70", "Stabpositionen", "S69", "T85, T86"},
    {"S71", "Stabpositionen", "S70", "T87, T88, T89"},
    {"S72", "Stabpositionen", "S70", "T90, T88, T89, T91, T92"},
    {"S73", "Stabpositionen", "S72", "T93"},
    {"S74", "Stabpositionen", "S70", "T94, T88, T89"},
    {"S75", "Stabpositionen", "S71", "T95"},
    {"S76", "Stabpositionen", "S72", "T96"},
    {"S77", "Stabpositionen", "S70", "T97, T88, T89, T98, T162"},
    {"S78", "Stabpositionen", "S71", "T99"},
    {"S79", "Stabpositionen", "S71", "T100"},
    {"S80", "Stabpositionen", "S71", "T101"},
    {"S81", "Stabpositionen", "S70", "T102, T103, T104, T105"},
    {"Z2", "Zahlenwerte", "none row", "3 (numbers record B)"},
    {"S82", "Stabpositionen", "empty", "V105, V69, V70, V71, V72, V106, V107, V108, V109"},
    {"S83", "Stabpositionen", "empty", "V110, V69, V70, V71, V111, V112, V108, V109"},
    {"S84", "Stabpositionen", "empty", "V113, V68, V69, V70, V71, V114, V115, V116, V117"},
    {"S85", "Stabpositionen", "empty", "V118, V69, V70, V71, V119, V120, V117"},
    {"S86", "Stabpositionen", "empty", "V121, V69, V70, V71, V122, V123, V117"},
    {"S87", "Stabpositionen", "S84", "-"},
    {"S88", "Stabpositionen", "empty", "V124, V69, V70, V71, V125, V126, V117"},
    {"G37", "Grenzlinien", "G25", "404.2 C121, 405.2 C122, 409.1 C124, 406.1 C123, 407.1 C125, 404.2 C121, 405.2 C122"},
    {"G38", "Grenzlinien", "G25", "409.1 C124, 406.1 C123, 408.1 C127, 407.1 C125"},
    {"G39", "Grenzlinien", "G25", "402.2 C134"},
    {"G40", "Grenzlinien", "G24", "402.2 C134"},
    {"G41", "Grenzlinien", "G39", "403.2 C128, 404.3 C129, 407.2 C130, 408.2 C131, 406.2 C132, 409.2 C133"},
    {"G42", "Grenzlinien", "G40", "403.3 C135, 405.3 C136, 406.3 C137, 408.3 C138"},
    {"G43", "Grenzlinien", "G40", "403.4 C139, 406.4 C140, 405.4 C141"},
    {"G44", "Grenzlinien", "G41", "-"},
    {"G45", "Grenzlinien", "G39", "403.5 C142, 405.5 C143, 406.5 C144, 408.4 C145, 409.3 C146, 412.1 C147, 411 C148"},
    {"K38", "Konturen", "K26", "409.4, 410.1, 406.1, 407.1"},
    {"K39", "Konturen", "K26", "408.5, 409.4, 410.1, 406.1, 408.1, 407.1"},
    {"K40", "Konturen", "K26", "402.2"},
    {"K41", "Konturen", "K25", "402.2"},
    {"K42", "Konturen", "K40", "403.2, 404.4, 405.6, 407.2, 408.2, 406.2, 409.5"},
    {"K43", "Konturen", "K41", "403.6, 404.5, 405.3, 406.6, 407.3, 408.3"},
    {"K44", "Konturen", "K41", "403.7, 404.6, 406.4, 405.7"},
    {"K45", "Konturen", "K42", "-"},
    {"K46", "Konturen", "K40", "403.8, 404.7, 405.5, 406.7, 407.4, 408.4, 409.6, 410.2, 412.2, 411"},
    {"S89", "Stabpositionen", "S65", "T106"},
    {"S90", "Stabpositionen", "S65", "T107, T108, T106"},
    {"S91", "Stabpositionen", "S65", "T109, T110, T111"},
    {"S92", "Stabpositionen", "S64", "T112, T111"},
    {"S93", "Stabpositionen", "S64", "T113, T111"},
    {"S94", "Stabpositionen", "S91", "-"},
    {"S95", "Stabpositionen", "S65", "T114, T111"},
    {"S96", "Stabpositionen", "S70", "T115, T116, T117"},
    {"S97", "Stabpositionen", "S70", "T118, T119, T117"},
    {"S98", "Stabpositionen", "S70", "T120, T121, T122, T123"},
    {"S99", "Stabpositionen", "S69", "T124, T125, T123"},
    {"S100", "Stabpositionen", "S69", "T126, T127, T123"},
    {"S101", "Stabpositionen", "S98", "-"},
    {"S102", "Stabpositionen", "S70", "T128, T129, T123"},
    {"K47", "Konturen", "none row", "340.1, 341, 342.1, 343, 344, 345, 352"},
    {"S103", "Stabpositionen", "empty", "V127, V128, V129, V130, V131, V132, V133"},
    {"G46", "Grenzlinien", "none row", "340.2 C149, 342.2 C150, 344 C151, 345 C152, 352 C153"},
    {"S104", "Stabpositionen", "empty", "T130, T131, T132, T133, T134"},
    {"S105", "Stabpositionen", "empty", "T135, T136, T137, T138, T139, T140"},
    {"N1", "Lagerknoten", "empty", "T141, T142, T143, T144, T145, T146"},
    {"N2", "Lagerknoten", "empty", "T147, T142, T143, T148, T149, T150"},
    {"N3", "Lagerknoten", "empty", "T151, T152, T153, T154, T155, T156"},
    {"P1", "Knoten", "empty", "T157, T158"},
    {"N4", "Lagerknoten", "empty", "T159, T160"},
};

// A set has no number field of its own: its place in the array is its number, counted from 1, and
// the list rows name it by that number. An entry put in the middle would therefore shift every
// later V and make the list texts point at the wrong sets, so new sets belong at the end. The last
// field names curves by their place in curveDefinitions in the same way: V3 lists C3, C4, C5,
// which carry codes 203, 204 and 205. The XY_BEAM names are no key, since V2 and V8 share
// XY_BEAM_UI but draw on C2 and C8.
constexpr SetDefinition sets[] = {
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C1, C2, C3, C4, C5, C6"},  // V1
    {nullptr, "Durchbiegung", "XY_BEAM_UI", "C2"},  // V2
    {nullptr, "Schnittgrößen", "XY_BEAM_SCHNI", "C3, C4, C5"},  // V3
    {nullptr, "Schnittkräfte", "XY_BEAM_QI", "C3, C4"},  // V4
    {nullptr, "Moment", "XY_BEAM_MI", "C5"},  // V5
    {nullptr, "Bodenpressung", "XY_BEAM_SB", "C6"},  // V6
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13"},  // V7
    {nullptr, "Durchbiegung", "XY_BEAM_UI", "C8"},  // V8; its second name "Verschiebungen" is given to no row yet
    {nullptr, "Schnittgrößen", "XY_BEAM_SCHNI", "C9, C10, C11"},  // V9
    {nullptr, "Schnittkräfte", "XY_BEAM_QI", "C9, C10"},  // V10
    {nullptr, "Moment", "XY_BEAM_MI", "C11"},  // V11; its second name "Momente" is given to no row yet
    {nullptr, "Bodenpressung", "XY_BEAM_SB", "C12"},  // V12
    {nullptr, "Stabkennzahl", "XY_BEAM_EPS", "C13"},  // V13
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C14, C15, C16"},  // V14
    {nullptr, "Bewehrung", "XY_BEAM_ASALL", "C14, C15, C16"},  // V15
    {nullptr, "Längsbewehrung", "XY_BEAM_ASL", "C14, C15"},  // V16
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C14, C15, C17, C18, C19, C20, C21"},  // V17
    {nullptr, "Nachweisergebnisse", "XY_BEAM_BASALL", "C14, C15, C17, C18, C19, C20, C21"},  // V18
    {nullptr, "Bewehrung", "XY_BEAM_AS", "C14, C15, C21"},  // V19
    {nullptr, "Druckbewehrung", "XY_BEAM_ASD", "C22"},  // V20
    {nullptr, "Schubbewehrung", "XY_BEAM_ASQ", "C19, C20, C21"},  // V21
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C18, C23"},  // V22
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C14, C15, C16, C18, C23"},  // V23
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C18, C24"},  // V24
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C14, C15, C16, C18, C24"},  // V25
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C14, C15, C17, C18, C25, C26, C27, C21"},  // V26
    {nullptr, "Nachweisergebnisse", "XY_BEAM_BASALL", "C14, C15, C17, C18, C25, C26, C27, C21"},  // V27
    {nullptr, "Schubbewehrung", "XY_BEAM_ASQ", "C25, C26, C27, C21"},  // V28
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C18, C28, C29"},  // V29
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C14, C15, C16, C18, C28, C29"},  // V30
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C18, C30, C31, C32, C33, C34"},  // V31
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C14, C15, C16, C18, C30, C31, C32, C33, C34"},  // V32
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C18, C35, C36, C37"},  // V33
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C14, C15, C16, C18, C35, C36, C37"},  // V34
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C18, C38"},  // V35
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C14, C15, C16, C18, C38"},  // V36
    {nullptr, "effektive Steifigkeit", "XY_BEAM_IEFF", "C38"},  // V37
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C39, C40, C41, C42, C43, C44, C45, C46, C47"},  // V38
    {nullptr, "Nachweisergebnisse", "XY_BEAM_SPALL", "C39, C40, C41, C42, C43, C44, C45, C46, C47"},  // V39
    {nullptr, "Spannungen (elastisch)", "XY_BEAM_SIG", "C39, C40, C41, C42"},  // V40
    {nullptr, "Nachweisspannung", "XY_BEAM_SX", "C43"},  // V41
    {nullptr, "aufnehmb. Moment", "XY_BEAM_MGR", "C44"},  // V42
    {nullptr, "Ausnutzungen", "XY_BEAM_UALL", "C45, C46, C47"},  // V43
    {nullptr, "max. Ausnutzung", "XY_BEAM_U", "C47"},  // V44
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C50, C51, C52, C53, C54"},  // V45
    {nullptr, "Nachweisergebnisse", "XY_BEAM_HSPALL", "C50, C51, C52, C53, C54"},  // V46
    {nullptr, "Spannungen", "XY_BEAM_HSIG", "C50, C51, C52"},  // V47
    {nullptr, "Nachweisspannungen", "XY_BEAM_SDZ", "C53, C52"},  // V48
    {nullptr, "Ausnutzung", "XY_BEAM_U", "C54"},  // V49
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C7, C8, C9, C10, C11, C12, C13, C50, C51, C53, C55, C56, C54"},  // V50
    {nullptr, "Nachweisergebnisse", "XY_BEAM_QSPALL", "C50, C51, C53, C55, C56, C54"},  // V51
    {nullptr, "Spannungen", "XY_BEAM_SIG", "C50, C51, C55, C56"},  // V52
    {"Standard", "alle Liniengrafiken", "XY_BEAM_NWSTD", "C7, C8, C9, C10, C11, C12, C13, C57, C58, C59, C60, C61, C62, C63"},  // V53
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWHOLZ", "C57, C58, C59, C60, C61, C62, C63"},  // V54
    {nullptr, "Spannungen", "XY_BEAM_HSIG", "C58, C61"},  // V55
    {nullptr, "Ausnutzungen", "XY_BEAM_HUALL", "C59, C60, C62, C63"},  // V56
    {nullptr, "max. Ausnutzung", "XY_BEAM_HSTDU", "C63"},  // V57
    {"Standard", "alle Liniengrafiken", "XY_BEAM_NWSTD", "C9, C10, C11, C12, C13, C64, C65, C66, C67, C63"},  // V58
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWHOLZ", "C64, C65, C66, C67, C63"},  // V59
    {nullptr, "Durchbiegungen", "XY_BEAM_HW", "C64, C65, C66, C67"},  // V60
    {"Standard", "alle Liniengrafiken", "XY_BEAM_NWSTD", "C9, C10, C11, C12, C13, C68, C69, C70, C63"},  // V61
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWHOLZ", "C68, C69, C70, C63"},  // V62
    {nullptr, "Durchbiegungen", "XY_BEAM_HW", "C68, C69, C70"},  // V63
    {"Standard", "alle Liniengrafiken", "XY_BEAM_NWSTD", "C9, C10, C11, C12, C13, C71, C72, C73, C74, C75, C76, C77, C63"},  // V64
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWHOLZ", "C71, C72, C73, C74, C75, C76, C77, C63"},  // V65
    {nullptr, "Durchbiegungen", "XY_BEAM_HW", "C71, C72, C73, C74, C75, C76, C77"},  // V66
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C78, C79, C80, C81, C82, C83, C84"},  // V67
    {nullptr, "Durchbiegung", "XY_BEAM_UI", "C79"},  // V68; its second name "Verschiebungen" is given to no row yet
    {nullptr, "Schnittgrößen", "XY_BEAM_SCHNI", "C80, C81, C82"},  // V69
    {nullptr, "Schnittkräfte", "XY_BEAM_QI", "C80, C81"},  // V70
    {nullptr, "Moment", "XY_BEAM_MI", "C82"},  // V71; its second name "Momente" is given to no row yet
    {nullptr, "Bodenpressung", "XY_BEAM_SB", "C83"},  // V72
    {nullptr, "Stabkennzahl", "XY_BEAM_EPS", "C84"},  // V73
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C78, C79, C80, C81, C82, C83, C84, C85, C86, C87"},  // V74
    {nullptr, "Bewehrung", "XY_BEAM_ASALL", "C85, C86, C87"},  // V75
    {nullptr, "Längsbewehrung", "XY_BEAM_ASL", "C85, C86"},  // V76
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C78, C79, C80, C81, C82, C83, C84, C85, C86, C88, C89, C90, C91, C92"},  // V77
    {nullptr, "Nachweisergebnisse", "XY_BEAM_BASALL", "C85, C86, C88, C89, C90, C91, C92"},  // V78
    {nullptr, "Bewehrung", "XY_BEAM_AS", "C85, C86, C92"},  // V79
    {nullptr, "Druckbewehrung", "XY_BEAM_ASD", "C93"},  // V80
    {nullptr, "Schubnachweis", "XY_BEAM_ASQ", "C90, C91, C92"},  // V81
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C78, C79, C80, C81, C82, C83, C84, C85, C86, C87, C89, C94"},  // V82
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C85, C86, C87, C89, C94"},  // V83
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C78, C79, C80, C81, C82, C83, C84, C85, C86, C87, C89, C95"},  // V84
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C85, C86, C87, C89, C95"},  // V85
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C78, C79, C80, C81, C82, C83, C84, C85, C86, C88, C89, C96, C97, C98, C92"},  // V86
    {nullptr, "Nachweisergebnisse", "XY_BEAM_BASALL", "C85, C86, C88, C89, C96, C97, C98, C92"},  // V87
    {nullptr, "Schubnachweis", "XY_BEAM_ASQ", "C96, C97, C98, C92"},  // V88
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C78, C79, C80, C81, C82, C83, C84, C85, C86, C87, C89, C99, C100"},  // V89
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C85, C86, C87, C89, C99, C100"},  // V90
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C78, C79, C80, C81, C82, C83, C84, C85, C86, C87, C89, C101, C102, C103, C104, C105"},  // V91
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C85, C86, C87, C89, C101, C102, C103, C104, C105"},  // V92
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C78, C79, C80, C81, C82, C83, C84, C85, C86, C87, C89, C106, C107, C108"},  // V93
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C85, C86, C87, C89, C106, C107, C108"},  // V94
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C78, C79, C80, C81, C82, C83, C84, C85, C86, C87, C89, C109"},  // V95
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWALL", "C85, C86, C87, C89, C109"},  // V96
    {nullptr, "effektive Steifigkeit", "XY_BEAM_IEFF", "C109"},  // V97
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C78, C79, C80, C81, C82, C83, C110, C111, C112, C113, C114, C115, C116, C117, C118"},  // V98
    {nullptr, "Nachweisergebnisse", "XY_BEAM_SPALL", "C110, C111, C112, C113, C114, C115, C116, C117, C118"},  // V99
    {nullptr, "Spannungen (elastisch)", "XY_BEAM_SIG", "C110, C111, C112, C113"},  // V100
    {nullptr, "Nachweisspannung", "XY_BEAM_SX", "C114"},  // V101
    {nullptr, "aufnehmb. Moment", "XY_BEAM_MGR", "C115"},  // V102
    {nullptr, "Ausnutzungen", "XY_BEAM_UALL", "C116, C117, C118"},  // V103
    {nullptr, "max. Ausnutzung", "XY_BEAM_U", "C118"},  // V104
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C80, C81, C82, C83, C121, C122, C123, C124, C125"},  // V105
    {nullptr, "Nachweisergebnisse", "XY_BEAM_HSPALL", "C121, C122, C123, C124, C125"},  // V106
    {nullptr, "Spannungen", "XY_BEAM_HSIG", "C121, C122, C123"},  // V107
    {nullptr, "Nachweisspannungen", "XY_BEAM_SDZ", "C124, C123"},  // V108
    {nullptr, "Ausnutzung", "XY_BEAM_U", "C125"},  // V109
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C80, C81, C82, C83, C121, C122, C124, C126, C127, C125"},  // V110
    {nullptr, "Nachweisergebnisse", "XY_BEAM_QSPALL", "C121, C122, C124, C126, C127, C125"},  // V111
    {nullptr, "Spannungen", "XY_BEAM_SIG", "C121, C122, C124, C126, C127"},  // V112
    {"Standard", "alle Liniengrafiken", "XY_BEAM_NWSTD", "C78, C79, C80, C81, C82, C83, C128, C129, C130, C131, C132, C133, C134"},  // V113
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWHOLZ", "C128, C129, C130, C131, C132, C133, C134"},  // V114
    {nullptr, "Spannungen", "XY_BEAM_HSIG", "C129, C132"},  // V115
    {nullptr, "Ausnutzungen", "XY_BEAM_HUALL", "C130, C131, C133, C134"},  // V116
    {nullptr, "max. Ausnutzung", "XY_BEAM_HSTDU", "C134"},  // V117
    {"Standard", "alle Liniengrafiken", "XY_BEAM_NWSTD", "C80, C81, C82, C83, C135, C136, C137, C138, C134"},  // V118
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWHOLZ", "C135, C136, C137, C138, C134"},  // V119
    {nullptr, "Durchbiegungen", "XY_BEAM_HW", "C135, C136, C137, C138"},  // V120
    {"Standard", "alle Liniengrafiken", "XY_BEAM_NWSTD", "C80, C81, C82, C83, C139, C140, C141, C134"},  // V121
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWHOLZ", "C139, C140, C141, C134"},  // V122
    {nullptr, "Durchbiegungen", "XY_BEAM_HW", "C139, C140, C141"},  // V123
    {"Standard", "alle Liniengrafiken", "XY_BEAM_NWSTD", "C80, C81, C82, C83, C142, C143, C144, C145, C146, C147, C148, C134"},  // V124
    {nullptr, "Nachweisergebnisse", "XY_BEAM_NWHOLZ", "C142, C143, C144, C145, C146, C147, C148, C134"},  // V125
    {nullptr, "Durchbiegungen", "XY_BEAM_HW", "C142, C143, C144, C145, C146, C147, C148"},  // V126
    {"Standard", "alle Liniengrafiken", "XY_BEAM_STD", "C149, C150, C151, C152, C153"},  // V127
    {nullptr, "Ausnutzung", "XY_BEAM_U", "C153"},  // V128
    {nullptr, "Bewehrung", "XY_BEAM_AS", "C150, C151, C152"},  // V129
    {nullptr, "Längsbewehrung", "XY_BEAM_ASL", "C150"},  // V130
    {nullptr, "Bewehrungsgrad", "XY_BEAM_MUE", "C151"},  // V131
    {nullptr, "Schubbewehrung", "XY_BEAM_ASQ", "C152"},  // V132
    {nullptr, "Grundbewehrung", "XY_BEAM_AS0", "C149"},  // V133
};

// A curve's number is also its place, counted from 1. Code -1 marks a composite, whose fourth and
// fifth fields are the numbers of its two part curves, and whose sixth field is 2: C14 joins C154
// (code 308) and C155 (code 309). Curves with a code have 0, 0 there. Parts are never composites
// and always stand later in the array, so a composite can be resolved only once the later entries
// exist. Bit 0x40000000 is set exactly in the composites, and bit 0x01000000 exactly where the
// last field is not 0; a new entry should keep both pairings.
constexpr CurveDefinition curveDefinitions[] = {
    {200, "XY_BEAM_FRM_UX", 0x135001f, 0, 0, 1, 200},  // C1
    {201, "XY_BEAM_FRM_UZ", 0x135001f, 0, 0, 1, 201},  // C2
    {203, "XY_BEAM_FRM_QX", 0x135001f, 0, 0, 1, 203},  // C3
    {204, "XY_BEAM_FRM_QZ", 0x135001f, 0, 0, 1, 204},  // C4
    {205, "XY_BEAM_FRM_MY", 0x135001f, 0, 0, 1, 205},  // C5
    {239, "XY_BEAM_FRM_SBZ", 0x135001f, 0, 0, 1, 239},  // C6
    {200, "XY_BEAM_FRM_UX", 0x135001f, 0, 0, 1, 200},  // C7
    {201, "XY_BEAM_FRM_UZ", 0x135001f, 0, 0, 1, 201},  // C8
    {203, "XY_BEAM_FRM_QX", 0x35001f, 0, 0, 0, 0},  // C9
    {204, "XY_BEAM_FRM_QZ", 0x35001f, 0, 0, 0, 0},  // C10
    {205, "XY_BEAM_FRM_MY", 0x35001f, 0, 0, 0, 0},  // C11
    {240, "XY_BEAM_FRM_SBZ", 0x135001f, 0, 0, 1, 240},  // C12
    {207, "XY_BEAM_FRM_EPS", 0x35001f, 0, 0, 0, 0},  // C13
    {-1, "XY_BEAM_FRM_AS", 0x4136001f, 154, 155, 2, 308},  // C14
    {310, "XY_BEAM_FRM_MUE", 0x36001f, 0, 0, 0, 0},  // C15
    {-1, "XY_BEAM_FRM_NWAS0", 0x4136001f, 156, 157, 2, 308},  // C16
    {-1, "XY_BEAM_FRM_ASB", 0x4136001f, 158, 159, 2, 308},  // C17
    {-1, "XY_BEAM_FRM_DAS", 0x4136001f, 160, 161, 2, 308},  // C18
    {-1, "XY_BEAM_FRM_TT", 0x4036001f, 162, 163, 2, 0},  // C19
    {320, "XY_BEAM_FRM_SBB", 0x36001f, 0, 0, 0, 0},  // C20
    {319, "XY_BEAM_FRM_ASQ", 0x36001f, 0, 0, 0, 0},  // C21
    {-1, "XY_BEAM_FRM_ASD", 0x4136001f, 164, 165, 2, 308},  // C22
    {-1, "XY_BEAM_FRM_RissMinAS", 0x4136001f, 166, 167, 2, 308},  // C23
    {-1, "XY_BEAM_FRM_SchwingDSIGS", 0x4136001f, 168, 169, 2, 315},  // C24
    {-1, "XY_BEAM_FRM_Bemessung1VRD", 0x4036001f, 170, 171, 2, 0},  // C25
    {322, "XY_BEAM_FRM_Bemessung1VRDMX", 0x36001f, 0, 0, 0, 0},  // C26
    {323, "XY_BEAM_FRM_Bemessung1AB", 0x36001f, 0, 0, 0, 0},  // C27
    {-1, "XY_BEAM_FRM_RissMinAS", 0x4136001f, 172, 173, 2, 308},  // C28
    {-1, "XY_BEAM_FRM_RissZulDSR", 0x4136001f, 174, 175, 2, 317},  // C29
    {-1, "XY_BEAM_FRM_SchwingDSIGS", 0x4136001f, 176, 177, 2, 315},  // C30
    {317, "XY_BEAM_FRM_Ermuedung1UC", 0x36001f, 0, 0, 0, 0},  // C31
    {-1, "XY_BEAM_FRM_Ermuedung1XSIGSO", 0x4175001f, 178, 179, 2, 318},  // C32
    {-1, "XY_BEAM_FRM_Ermuedung1XSIGSU", 0x4175001f, 180, 181, 2, 318},  // C33
    {320, "XY_BEAM_FRM_Spannung1SIGC", 0x135001f, 0, 0, 1, 320},  // C34
    {315, "XY_BEAM_FRM_Spannung1SIGSO", 0x135001f, 0, 0, 1, 315},  // C35
    {316, "XY_BEAM_FRM_Spannung1SIGSU", 0x135001f, 0, 0, 1, 315},  // C36
    {317, "XY_BEAM_FRM_Spannung1SIGC", 0x135001f, 0, 0, 1, 317},  // C37
    {315, "XY_BEAM_FRM_IEFF", 0x36001f, 0, 0, 0, 0},  // C38
    {361, "XY_BEAM_FRM_SO", 0x135001f, 0, 0, 1, 361},  // C39
    {362, "XY_BEAM_FRM_SU", 0x135001f, 0, 0, 1, 361},  // C40
    {363, "XY_BEAM_FRM_TAU", 0x36001f, 0, 0, 0, 0},  // C41
    {367, "XY_BEAM_FRM_SV", 0x36001f, 0, 0, 0, 0},  // C42
    {366, "XY_BEAM_FRM_SX", 0x36001f, 0, 0, 0, 0},  // C43
    {371, "XY_BEAM_FRM_MGR", 0x35001f, 0, 0, 0, 0},  // C44
    {368, "XY_BEAM_FRM_USP", 0x36001f, 0, 0, 0, 0},  // C45
    {-1, "XY_BEAM_FRM_BT", 0x4036001f, 48, 49, 2, 0},  // C46
    {364, "XY_BEAM_FRM_U", 0x36001f, 0, 0, 0, 0},  // C47
    {369, "XY_BEAM_FRM_BT00", 0x34081f, 0, 0, 0, 0},  // C48
    {370, "XY_BEAM_FRM_BT_00", 0x34101f, 0, 0, 0, 0},  // C49
    {393, "XY_BEAM_FRM_SO", 0x135001f, 0, 0, 1, 393},  // C50
    {394, "XY_BEAM_FRM_SU", 0x135001f, 0, 0, 1, 393},  // C51
    {395, "XY_BEAM_FRM_TAU", 0x36001f, 0, 0, 0, 0},  // C52
    {-1, "XY_BEAM_FRM_NULL", 0x4036001f, 182, 183, 2, 0},  // C53
    {396, "XY_BEAM_FRM_U", 0x36001f, 0, 0, 0, 0},  // C54
    {395, "XY_BEAM_FRM_TAU", 0x36001f, 0, 0, 0, 0},  // C55
    {397, "XY_BEAM_FRM_SV", 0x36001f, 0, 0, 0, 0},  // C56
    {394, "XY_BEAM_FRM_HKMOD", 0x36001f, 0, 0, 0, 0},  // C57
    {-1, "XY_BEAM_FRM_XHSIG", 0x4174001f, 184, 185, 2, 395},  // C58
    {398, "XY_BEAM_FRM_HUSC", 0x136001f, 0, 0, 1, 393},  // C59
    {399, "XY_BEAM_FRM_HUST", 0x136001f, 0, 0, 1, 393},  // C60
    {397, "XY_BEAM_FRM_HTAUQ", 0x136001f, 0, 0, 1, 397},  // C61
    {400, "XY_BEAM_FRM_HUT", 0x136001f, 0, 0, 1, 393},  // C62
    {393, "XY_BEAM_FRM_HU", 0x36001f, 0, 0, 0, 0},  // C63
    {394, "XY_BEAM_FRM_HWA", 0x135001f, 0, 0, 1, 394},  // C64
    {395, "XY_BEAM_FRM_HWAREQ", 0x135001f, 0, 0, 1, 394},  // C65
    {396, "XY_BEAM_FRM_HWB", 0x135001f, 0, 0, 1, 394},  // C66
    {397, "XY_BEAM_FRM_HWBREQ", 0x135001f, 0, 0, 1, 394},  // C67
    {394, "XY_BEAM_FRM_HW", 0x135001f, 0, 0, 1, 394},  // C68
    {396, "XY_BEAM_FRM_HW0", 0x135001f, 0, 0, 1, 394},  // C69
    {395, "XY_BEAM_FRM_HWREQ", 0x135001f, 0, 0, 1, 394},  // C70
    {394, "XY_BEAM_FRM_HWA", 0x135001f, 0, 0, 1, 394},  // C71
    {395, "XY_BEAM_FRM_HWAREQ", 0x135001f, 0, 0, 1, 394},  // C72
    {396, "XY_BEAM_FRM_HWB", 0x135001f, 0, 0, 1, 394},  // C73
    {397, "XY_BEAM_FRM_HWBREQ", 0x135001f, 0, 0, 1, 394},  // C74
    {398, "XY_BEAM_FRM_HWC", 0x135001f, 0, 0, 1, 394},  // C75
    {400, "XY_BEAM_FRM_HW0", 0x135001f, 0, 0, 1, 394},  // C76
    {399, "XY_BEAM_FRM_HWCREQ", 0x135001f, 0, 0, 1, 394},  // C77
    {-1, "XY_BEAM_FRM_XUX", 0x4175001f, 186, 187, 2, 200},  // C78
    {-1, "XY_BEAM_FRM_XUZ", 0x4175001f, 188, 189, 2, 201},  // C79
    {-1, "XY_BEAM_FRM_XQX", 0x4175001f, 190, 191, 2, 203},  // C80
    {-1, "XY_BEAM_FRM_XQZ", 0x4175001f, 192, 193, 2, 204},  // C81
    {-1, "XY_BEAM_FRM_XMY", 0x4175001f, 194, 195, 2, 205},  // C82
    {-1, "XY_BEAM_FRM_XSBZ", 0x4175001f, 196, 197, 2, 241},  // C83
    {-1, "XY_BEAM_FRM_XEPS", 0x4175001f, 198, 199, 2, 207},  // C84
    {-1, "XY_BEAM_FRM_AS", 0x4136001f, 200, 201, 2, 324},  // C85
    {326, "XY_BEAM_FRM_MUE", 0x36001f, 0, 0, 0, 0},  // C86
    {-1, "XY_BEAM_FRM_NWAS0", 0x4136001f, 202, 203, 2, 324},  // C87
    {-1, "XY_BEAM_FRM_ASB", 0x4136001f, 204, 205, 2, 324},  // C88
    {-1, "XY_BEAM_FRM_DAS", 0x4136001f, 206, 207, 2, 324},  // C89
    {-1, "XY_BEAM_FRM_TT", 0x4036001f, 208, 209, 2, 0},  // C90
    {336, "XY_BEAM_FRM_SBB", 0x36001f, 0, 0, 0, 0},  // C91
    {335, "XY_BEAM_FRM_ASQ", 0x36001f, 0, 0, 0, 0},  // C92
    {-1, "XY_BEAM_FRM_ASD", 0x4136001f, 210, 211, 2, 324},  // C93
    {-1, "XY_BEAM_FRM_RissMinAS", 0x4136001f, 212, 213, 2, 324},  // C94
    {-1, "XY_BEAM_FRM_SchwingDSIGS", 0x4136001f, 214, 215, 2, 331},  // C95
    {-1, "XY_BEAM_FRM_Bemessung1VRD", 0x4036001f, 216, 217, 2, 0},  // C96
    {338, "XY_BEAM_FRM_Bemessung1VRDMX", 0x36001f, 0, 0, 0, 0},  // C97
    {339, "XY_BEAM_FRM_Bemessung1AB", 0x36001f, 0, 0, 0, 0},  // C98
    {-1, "XY_BEAM_FRM_RissMinAS", 0x4136001f, 218, 219, 2, 324},  // C99
    {-1, "XY_BEAM_FRM_RissZulDSR", 0x4136001f, 220, 221, 2, 333},  // C100
    {-1, "XY_BEAM_FRM_SchwingDSIGS", 0x4136001f, 222, 223, 2, 331},  // C101
    {333, "XY_BEAM_FRM_Ermuedung1UC", 0x36001f, 0, 0, 0, 0},  // C102
    {-1, "XY_BEAM_FRM_Ermuedung1XSIGSO", 0x4175001f, 224, 225, 2, 334},  // C103
    {-1, "XY_BEAM_FRM_Ermuedung1XSIGSU", 0x4175001f, 226, 227, 2, 334},  // C104
    {336, "XY_BEAM_FRM_Spannung1SIGC", 0x135001f, 0, 0, 1, 336},  // C105
    {-1, "XY_BEAM_FRM_Ermuedung1XSIGSO", 0x4175001f, 228, 229, 2, 331},  // C106
    {-1, "XY_BEAM_FRM_Ermuedung1XSIGSU", 0x4175001f, 230, 231, 2, 331},  // C107
    {333, "XY_BEAM_FRM_Spannung1SIGC", 0x135001f, 0, 0, 1, 333},  // C108
    {-1, "XY_BEAM_FRM_XIEFF", 0x4175001f, 232, 233, 2, 331},  // C109
    {-1, "XY_BEAM_FRM_XSO", 0x4175001f, 234, 235, 2, 372},  // C110
    {-1, "XY_BEAM_FRM_XSU", 0x4175001f, 236, 237, 2, 373},  // C111
    {377, "XY_BEAM_FRM_TAU", 0x36001f, 0, 0, 0, 0},  // C112
    {381, "XY_BEAM_FRM_SV", 0x36001f, 0, 0, 0, 0},  // C113
    {380, "XY_BEAM_FRM_SX", 0x36001f, 0, 0, 0, 0},  // C114
    {374, "XY_BEAM_FRM_MGR", 0x35001f, 0, 0, 0, 0},  // C115
    {382, "XY_BEAM_FRM_USP", 0x36001f, 0, 0, 0, 0},  // C116
    {-1, "XY_BEAM_FRM_BT", 0x4036001f, 119, 120, 2, 0},  // C117
    {378, "XY_BEAM_FRM_U", 0x36001f, 0, 0, 0, 0},  // C118
    {383, "XY_BEAM_FRM_BT00", 0x34081f, 0, 0, 0, 0},  // C119
    {384, "XY_BEAM_FRM_BT_00", 0x34101f, 0, 0, 0, 0},  // C120
    {-1, "XY_BEAM_FRM_XSO", 0x4175001f, 238, 239, 2, 402},  // C121
    {-1, "XY_BEAM_FRM_XSU", 0x4175001f, 240, 241, 2, 403},  // C122
    {406, "XY_BEAM_FRM_TAU", 0x36001f, 0, 0, 0, 0},  // C123
    {-1, "XY_BEAM_FRM_NULL", 0x4036001f, 242, 243, 2, 0},  // C124
    {407, "XY_BEAM_FRM_U", 0x36001f, 0, 0, 0, 0},  // C125
    {406, "XY_BEAM_FRM_TAU", 0x36001f, 0, 0, 0, 0},  // C126
    {408, "XY_BEAM_FRM_SV", 0x36001f, 0, 0, 0, 0},  // C127
    {403, "XY_BEAM_FRM_HKMOD", 0x36001f, 0, 0, 0, 0},  // C128
    {-1, "XY_BEAM_FRM_XHSIG", 0x4174001f, 244, 245, 2, 404},  // C129
    {407, "XY_BEAM_FRM_HUSC", 0x136001f, 0, 0, 1, 402},  // C130
    {408, "XY_BEAM_FRM_HUST", 0x136001f, 0, 0, 1, 402},  // C131
    {406, "XY_BEAM_FRM_HTAUQ", 0x136001f, 0, 0, 1, 406},  // C132
    {409, "XY_BEAM_FRM_HUT", 0x136001f, 0, 0, 1, 402},  // C133
    {402, "XY_BEAM_FRM_HU", 0x36001f, 0, 0, 0, 0},  // C134
    {-1, "XY_BEAM_FRM_XHWA", 0x4175001f, 246, 247, 2, 403},  // C135
    {405, "XY_BEAM_FRM_HWAREQ", 0x135001f, 0, 0, 1, 406},  // C136
    {-1, "XY_BEAM_FRM_XHWB", 0x4175001f, 248, 249, 2, 406},  // C137
    {408, "XY_BEAM_FRM_HWBREQ", 0x135001f, 0, 0, 1, 406},  // C138
    {-1, "XY_BEAM_FRM_XHW", 0x4175001f, 250, 251, 2, 403},  // C139
    {406, "XY_BEAM_FRM_HW0", 0x135001f, 0, 0, 1, 403},  // C140
    {405, "XY_BEAM_FRM_HWREQ", 0x135001f, 0, 0, 1, 403},  // C141
    {-1, "XY_BEAM_FRM_EC5_XHWA", 0x4175001f, 252, 253, 2, 403},  // C142
    {405, "XY_BEAM_FRM_EC5_HWAREQ", 0x135001f, 0, 0, 1, 403},  // C143
    {-1, "XY_BEAM_FRM_EC5_XHWB", 0x4175001f, 254, 255, 2, 403},  // C144
    {408, "XY_BEAM_FRM_EC5_HWBREQ", 0x135001f, 0, 0, 1, 403},  // C145
    {-1, "XY_BEAM_FRM_EC5_XHWC", 0x4175001f, 256, 257, 2, 403},  // C146
    {412, "XY_BEAM_FRM_EC5_HW0", 0x135001f, 0, 0, 1, 403},  // C147
    {411, "XY_BEAM_FRM_EC5_HWCREQ", 0x135001f, 0, 0, 1, 403},  // C148
    {-1, "XY_BEAM_FRM_AS0", 0x4136001f, 258, 259, 2, 340},  // C149
    {-1, "XY_BEAM_FRM_AS", 0x4136001f, 260, 261, 2, 342},  // C150
    {344, "XY_BEAM_FRM_MUE", 0x36001f, 0, 0, 0, 0},  // C151
    {345, "XY_BEAM_FRM_ASQ", 0x36001f, 0, 0, 0, 0},  // C152
    {352, "XY_BEAM_FRM_U", 0x36001f, 0, 0, 0, 0},  // C153
    {308, "XY_BEAM_FRM_ASO", 0x34081f, 0, 0, 0, 0},  // C154
    {309, "XY_BEAM_FRM_ASU", 0x34101f, 0, 0, 0, 0},  // C155
    {313, "XY_BEAM_FRM_AS0O", 0x34081f, 0, 0, 0, 0},  // C156
    {314, "XY_BEAM_FRM_AS0U", 0x34101f, 0, 0, 0, 0},  // C157
    {315, "XY_BEAM_FRM_ASBO", 0x34081f, 0, 0, 0, 0},  // C158
    {316, "XY_BEAM_FRM_ASBU", 0x34101f, 0, 0, 0, 0},  // C159
    {311, "XY_BEAM_FRM_DASO", 0x34081f, 0, 0, 0, 0},  // C160
    {312, "XY_BEAM_FRM_DASU", 0x34101f, 0, 0, 0, 0},  // C161
    {321, "XY_BEAM_FRM_TAUB", 0x34081f, 0, 0, 0, 0},  // C162
    {322, "XY_BEAM_FRM_TAUB0", 0x34101f, 0, 0, 0, 0},  // C163
    {317, "XY_BEAM_FRM_ASDO", 0x34081f, 0, 0, 0, 0},  // C164
    {318, "XY_BEAM_FRM_ASDU", 0x34101f, 0, 0, 0, 0},  // C165
    {315, "XY_BEAM_FRM_RissMinASO", 0x34081f, 0, 0, 0, 0},  // C166
    {316, "XY_BEAM_FRM_RissMinASU", 0x34101f, 0, 0, 0, 0},  // C167
    {315, "XY_BEAM_FRM_SchwingDSIGSO", 0x34081f, 0, 0, 0, 0},  // C168
    {316, "XY_BEAM_FRM_SchwingDSIGSU", 0x34101f, 0, 0, 0, 0},  // C169
    {320, "XY_BEAM_FRM_Bemessung1VED", 0x34081f, 0, 0, 0, 0},  // C170
    {321, "XY_BEAM_FRM_Bemessung1VRDCT", 0x34101f, 0, 0, 0, 0},  // C171
    {315, "XY_BEAM_FRM_RissMinASO", 0x34081f, 0, 0, 0, 0},  // C172
    {316, "XY_BEAM_FRM_RissMinASU", 0x34101f, 0, 0, 0, 0},  // C173
    {317, "XY_BEAM_FRM_RissZulDSRO", 0x34081f, 0, 0, 0, 0},  // C174
    {318, "XY_BEAM_FRM_RissZulDSRU", 0x34101f, 0, 0, 0, 0},  // C175
    {315, "XY_BEAM_FRM_SchwingDSIGSO", 0x34081f, 0, 0, 0, 0},  // C176
    {316, "XY_BEAM_FRM_SchwingDSIGSU", 0x34101f, 0, 0, 0, 0},  // C177
    {318, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C178
    {321, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C179
    {319, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C180
    {322, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C181
    {398, "XY_BEAM_FRM_SD", 0x34081f, 0, 0, 0, 0},  // C182
    {399, "XY_BEAM_FRM_SZ", 0x34101f, 0, 0, 0, 0},  // C183
    {395, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C184
    {396, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C185
    {200, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C186
    {208, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C187
    {201, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C188
    {209, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C189
    {203, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C190
    {211, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C191
    {204, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C192
    {212, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C193
    {205, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C194
    {213, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C195
    {241, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C196
    {242, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C197
    {207, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C198
    {215, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C199
    {324, "XY_BEAM_FRM_ASO", 0x34081f, 0, 0, 0, 0},  // C200
    {325, "XY_BEAM_FRM_ASU", 0x34101f, 0, 0, 0, 0},  // C201
    {329, "XY_BEAM_FRM_AS0O", 0x34081f, 0, 0, 0, 0},  // C202
    {330, "XY_BEAM_FRM_AS0U", 0x34101f, 0, 0, 0, 0},  // C203
    {331, "XY_BEAM_FRM_ASBO", 0x34081f, 0, 0, 0, 0},  // C204
    {332, "XY_BEAM_FRM_ASBU", 0x34101f, 0, 0, 0, 0},  // C205
    {327, "XY_BEAM_FRM_DASO", 0x34081f, 0, 0, 0, 0},  // C206
    {328, "XY_BEAM_FRM_DASU", 0x34101f, 0, 0, 0, 0},  // C207
    {337, "XY_BEAM_FRM_TAUB", 0x34081f, 0, 0, 0, 0},  // C208
    {338, "XY_BEAM_FRM_TAUB0", 0x34101f, 0, 0, 0, 0},  // C209
    {333, "XY_BEAM_FRM_ASDO", 0x34081f, 0, 0, 0, 0},  // C210
    {334, "XY_BEAM_FRM_ASDU", 0x34101f, 0, 0, 0, 0},  // C211
    {331, "XY_BEAM_FRM_RissMinASO", 0x34081f, 0, 0, 0, 0},  // C212
    {332, "XY_BEAM_FRM_RissMinASU", 0x34101f, 0, 0, 0, 0},  // C213
    {331, "XY_BEAM_FRM_SchwingDSIGSO", 0x34081f, 0, 0, 0, 0},  // C214
    {332, "XY_BEAM_FRM_SchwingDSIGSU", 0x34101f, 0, 0, 0, 0},  // C215
    {336, "XY_BEAM_FRM_Bemessung1VED", 0x34081f, 0, 0, 0, 0},  // C216
    {337, "XY_BEAM_FRM_Bemessung1VRDCT", 0x34101f, 0, 0, 0, 0},  // C217
    {331, "XY_BEAM_FRM_RissMinASO", 0x34081f, 0, 0, 0, 0},  // C218
    {332, "XY_BEAM_FRM_RissMinASU", 0x34101f, 0, 0, 0, 0},  // C219
    {333, "XY_BEAM_FRM_RissZulDSRO", 0x34081f, 0, 0, 0, 0},  // C220
    {334, "XY_BEAM_FRM_RissZulDSRU", 0x34101f, 0, 0, 0, 0},  // C221
    {331, "XY_BEAM_FRM_SchwingDSIGSO", 0x34081f, 0, 0, 0, 0},  // C222
    {332, "XY_BEAM_FRM_SchwingDSIGSU", 0x34101f, 0, 0, 0, 0},  // C223
    {334, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C224
    {337, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C225
    {335, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C226
    {338, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C227
    {331, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C228
    {334, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C229
    {332, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C230
    {335, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C231
    {331, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C232
    {332, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C233
    {372, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C234
    {375, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C235
    {373, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C236
    {376, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C237
    {402, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C238
    {404, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C239
    {403, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C240
    {405, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C241
    {409, "XY_BEAM_FRM_SD", 0x34081f, 0, 0, 0, 0},  // C242
    {410, "XY_BEAM_FRM_SZ", 0x34101f, 0, 0, 0, 0},  // C243
    {404, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C244
    {405, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C245
    {403, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C246
    {404, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C247
    {406, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C248
    {407, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C249
    {403, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C250
    {404, "XY_BEAM_FRM_MAX", 0x34041f, 0, 0, 0, 0},  // C251
    {403, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C252
    {404, "XY_BEAM_FRM_MAX", 0x34021f, 0, 0, 0, 0},  // C253
    {406, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C254
    {407, "XY_BEAM_FRM_MAX", 0x34021f, 0, 0, 0, 0},  // C255
    {409, "XY_BEAM_FRM_MIN", 0x34021f, 0, 0, 0, 0},  // C256
    {410, "XY_BEAM_FRM_MAX", 0x34021f, 0, 0, 0, 0},  // C257
    {340, "XY_BEAM_FRM_AS0O", 0x34081f, 0, 0, 0, 0},  // C258
    {341, "XY_BEAM_FRM_AS0U", 0x34101f, 0, 0, 0, 0},  // C259
    {342, "XY_BEAM_FRM_ASO", 0x34081f, 0, 0, 0, 0},  // C260
    {343, "XY_BEAM_FRM_ASU", 0x34101f, 0, 0, 0, 0},  // C261
};

using O = TableObjects;
// The T number is the place in the array, counted from 1, and is not the table number inside the
// code. T1 has code 32976, which is COMP_TABLE_BASE (32768) plus 208. The array is not sorted by
// code: T161 and T162 stand at the end although 32996 and 33037 lie among earlier codes, and
// moving them would renumber the records that S27 and S77 name. Codes are not unique either, as
// T141 and T147 both have 32873 but name C_LRESULT and C_RESULT. In every entry O::All goes with 9
// in the fourth field, and the other object kinds go with 65.
constexpr TableDefinition tables[] = {
    {32976, "extr. Verformungen", "BO_DEFORM", 65, 160, O::Beams},  // T1
    {32977, "extr. Schnittgrößen", "BO_SCHNITT", 65, 160, O::Beams},  // T2
    {32978, "extr. Bodenpressungen", "BO_SB", 65, 160, O::Beams},  // T3
    {32968, "Verformungen", "B_DEFORM", 9, 0, O::All},  // T4
    {32969, "Durchbiegung", "B_UI", 9, 0, O::All},  // T5
    {32970, "Schnittgrößen", "B_SCHNI", 9, 0, O::All},  // T6
    {32971, "Schnittkräfte", "B_QI", 9, 0, O::All},  // T7
    {32972, "Moment", "B_MI", 9, 0, O::All},  // T8
    {32973, "Bodenpressung", "B_SB", 9, 0, O::All},  // T9
    {33010, "extr. Schnittgrößen", "BO_SCHNITT", 65, 160, O::Beams},  // T10
    {33011, "extr. Bodenpressungen", "BO_SB", 65, 160, O::Beams},  // T11
    {33012, "extr. Stabkennzahlen", "BO_EPS", 65, 160, O::Beams},  // T12
    {33009, "extr. Verformungen", "BO_DEFORM", 65, 160, O::Beams},  // T13
    {33013, "max. Ausnutzung", "BO_U", 65, 128, O::Beams},  // T14
    {33016, "Bewehrung", "BO_ASALL", 65, 128, O::Beams},  // T15
    {33017, "Längsbewehrung", "BO_AS", 65, 128, O::Beams},  // T16
    {33018, "Bewehrungsgrad", "BO_MUE", 65, 128, O::Beams},  // T17
    {33015, "Bewehrung", "BO_BASALL", 65, 128, O::Beams},  // T18
    {33019, "Schubbewehrung", "BO_ASQ", 65, 128, O::Beams},  // T19
    {32981, "Schnittgrößen", "B_SCHNI", 9, 0, O::All},  // T20
    {32982, "Schnittkräfte", "B_QI", 9, 0, O::All},  // T21
    {32983, "Moment", "B_MI", 9, 0, O::All},  // T22
    {32984, "Bodenpressung", "B_SB", 9, 0, O::All},  // T23
    {32985, "Stabkennzahl", "B_EPS", 9, 0, O::All},  // T24
    {32979, "Verformungen", "B_DEFORM", 9, 0, O::All},  // T25
    {32980, "Durchbiegung", "B_UI", 9, 0, O::All},  // T26
    {32986, "Bewehrung", "B_NWAS", 9, 0, O::All},  // T27
    {32990, "Längsbewehrung", "B_AS", 9, 0, O::All},  // T28
    {32991, "Bewehrungsgrad", "B_MUE", 9, 0, O::All},  // T29
    {32989, "Bewehrung", "B_ASALL", 9, 0, O::All},  // T30
    {32992, "Schubbewehrung", "B_ASQ", 9, 0, O::All},  // T31
    {32987, "Bemessung", "B_BASALL", 9, 0, O::All},  // T32
    {32988, "Schubnachweis", "B_NASQ", 9, 0, O::All},  // T33
    {32995, "Bewehrung", "B_RissBASALL", 9, 0, O::All},  // T34
    {32997, "Schwingbreite", "B_SchwingNWRES", 9, 0, O::All},  // T35
    {32994, "Schubnachweis", "B_Bemessung1NASQ", 9, 0, O::All},  // T36
    {32998, "Bewehrung", "B_RissBASALL", 9, 0, O::All},  // T37
    {32999, "Grenzdurchmesser", "B_Riss1NWRES", 9, 0, O::All},  // T38
    {33000, "Schwingbreite", "B_Ermuedung1NWRES", 9, 0, O::All},  // T39
    {33001, "Spannungen", "B_Spannung1NWRES", 9, 0, O::All},  // T40
    {32993, "effektive Steifigkeit", "B_IEFF", 9, 0, O::All},  // T41
    {33002, "Nachweisergebnisse", "B_SPALL", 9, 0, O::All},  // T42
    {33003, "Spannungen", "B_SIG", 9, 0, O::All},  // T43
    {33004, "Ausnutzungen", "B_UALL", 9, 0, O::All},  // T44
    {33005, "max. Ausnutzung", "B_U", 9, 0, O::All},  // T45
    {33014, "max. Ausnutzung", "BO_U", 65, 128, O::Beams},  // T46
    {33072, "max. Nachweisergebnisse", "BO_QSPALL", 65, 128, O::Beams},  // T47
    {33073, "max. Spannungen", "BO_QSIG", 65, 128, O::Beams},  // T48
    {33081, "extr. Spannungen", "BO_HolzTragfaehigkeitSpannungen", 65, 128, O::Beams},  // T49
    {33082, "max. Ausnutzungen", "BO_HolzTragfaehigkeitAusnutzungen", 65, 128, O::Beams},  // T50
    {33080, "max. Ausnutzung", "BO_U", 65, 128, O::Beams},  // T51
    {33083, "extr. Durchbiegungen", "BO_HolzVerformungenBSDurchbiegungen", 65, 128, O::Beams},  // T52
    {33084, "extr. Durchbiegungen", "BO_HolzVerformungenBQSDurchbiegungen", 65, 128, O::Beams},  // T53
    {33106, "extr. Durchbiegungen", "BO_HolzEC5VerformungenDurchbiegungen", 65, 128, O::Beams},  // T54
    {33006, "Nachweisergebnisse", "B_HSPALL", 9, 0, O::All},  // T55
    {33007, "Spannungen", "B_HSIG", 9, 0, O::All},  // T56
    {33008, "max. Ausnutzung", "B_U", 9, 0, O::All},  // T57
    {33074, "Nachweisergebnisse", "B_QSPALL", 9, 0, O::All},  // T58
    {33075, "Spannungen", "B_QSIG", 9, 0, O::All},  // T59
    {33086, "Nachweisergebnisse", "B_HolzTragfaehigkeitNachweis", 9, 0, O::All},  // T60
    {33087, "Spannungen", "B_HolzTragfaehigkeitSpannungen", 9, 0, O::All},  // T61
    {33088, "Ausnutzungen", "B_HolzTragfaehigkeitAusnutzungen", 9, 0, O::All},  // T62
    {33085, "max. Ausnutzung", "B_U", 9, 0, O::All},  // T63
    {33089, "Nachweisergebnisse", "B_HolzVerformungenBSNachweisLK", 9, 0, O::All},  // T64
    {33090, "Durchbiegungen", "B_HolzVerformungenBSDurchbiegungenLK", 9, 0, O::All},  // T65
    {33091, "Nachweisergebnisse", "B_HolzVerformungenBQSNachweisLK", 9, 0, O::All},  // T66
    {33092, "Durchbiegungen", "B_HolzVerformungenBQSDurchbiegungenLK", 9, 0, O::All},  // T67
    {33107, "Nachweisergebnisse", "B_HolzEC5VerformungenNachweisLK", 9, 0, O::All},  // T68
    {33108, "Durchbiegungen", "B_HolzEC5VerformungenDurchbiegungenLK", 9, 0, O::All},  // T69
    {33051, "extr. Schnittgrößen", "BO_SCHNITT", 65, 160, O::Beams},  // T70
    {33052, "extr. Bodenpressungen", "BO_SB", 65, 160, O::Beams},  // T71
    {33053, "extr. Stabkennzahlen", "BO_EPS", 65, 160, O::Beams},  // T72
    {33050, "extr. Verformungen", "BO_DEFORM", 65, 160, O::Beams},  // T73
    {33054, "max. Ausnutzung", "BO_U", 65, 128, O::Beams},  // T74
    {33057, "Bewehrung", "BO_ASALL", 65, 128, O::Beams},  // T75
    {33058, "Längsbewehrung", "BO_AS", 65, 128, O::Beams},  // T76
    {33059, "Bewehrungsgrad", "BO_MUE", 65, 128, O::Beams},  // T77
    {33056, "Bewehrung", "BO_BASALL", 65, 128, O::Beams},  // T78
    {33060, "Schubbewehrung", "BO_ASQ", 65, 128, O::Beams},  // T79
    {33022, "Schnittgrößen", "B_XSCHNI", 9, 32, O::All},  // T80
    {33023, "Schnittkräfte", "B_XQI", 9, 32, O::All},  // T81
    {33024, "Moment", "B_XMI", 9, 32, O::All},  // T82
    {33025, "Bodenpressung", "B_XSB", 9, 32, O::All},  // T83
    {33026, "Stabkennzahlen", "B_XEPS", 9, 32, O::All},  // T84
    {33020, "Verformungen", "B_XDEFORM", 9, 32, O::All},  // T85
    {33021, "Durchbiegung", "B_XUI", 9, 32, O::All},  // T86
    {33027, "Bewehrung", "B_NWAS", 9, 0, O::All},  // T87
    {33031, "Längsbewehrung", "B_AS", 9, 0, O::All},  // T88
    {33032, "Bewehrungsgrad", "B_MUE", 9, 0, O::All},  // T89
    {33030, "Bewehrung", "B_ASALL", 9, 0, O::All},  // T90
    {33033, "Schubbewehrung", "B_ASQ", 9, 0, O::All},  // T91
    {33028, "Bemessung", "B_BASALL", 9, 0, O::All},  // T92
    {33029, "Schubnachweis", "B_XASQ", 9, 0, O::All},  // T93
    {33036, "Bewehrung", "B_RissBASALL", 9, 0, O::All},  // T94
    {33038, "Schwingbreite", "B_SchwingNWRES", 9, 0, O::All},  // T95
    {33035, "Schubnachweis", "B_Bemessung1NASQ", 9, 0, O::All},  // T96
    {33039, "Bewehrung", "B_RissBASALL", 9, 0, O::All},  // T97
    {33040, "Grenzdurchmesser", "B_Riss1NWRES", 9, 0, O::All},  // T98
    {33041, "Schwingbreite", "B_Ermuedung1NWRES", 9, 0, O::All},  // T99
    {33042, "Spannungen", "B_Spannung1NWXRES", 9, 0, O::All},  // T100
    {33034, "effektive Steifigkeit", "B_XIEFF", 9, 0, O::All},  // T101
    {33043, "Nachweisergebnisse", "B_SPALL", 9, 0, O::All},  // T102
    {33044, "Spannungen", "B_SIG", 9, 0, O::All},  // T103
    {33045, "Ausnutzungen", "B_UALL", 9, 0, O::All},  // T104
    {33046, "max. Ausnutzung", "B_U", 9, 0, O::All},  // T105
    {33055, "max. Ausnutzung", "BO_U", 65, 128, O::Beams},  // T106
    {33076, "max. Nachweisergebnisse", "BO_QSPALL", 65, 128, O::Beams},  // T107
    {33077, "max. Spannungen", "BO_QSIG", 65, 128, O::Beams},  // T108
    {33094, "extr. Spannungen", "BO_HolzTragfaehigkeitSpannungen", 65, 128, O::Beams},  // T109
    {33095, "max. Ausnutzungen", "BO_HolzTragfaehigkeitAusnutzungen", 65, 128, O::Beams},  // T110
    {33093, "max. Ausnutzung", "BO_U", 65, 128, O::Beams},  // T111
    {33096, "extr. Durchbiegungen", "BO_HolzVerformungenBSDurchbiegungen", 65, 128, O::Beams},  // T112
    {33097, "extr. Durchbiegungen", "BO_HolzVerformungenBQSDurchbiegungen", 65, 128, O::Beams},  // T113
    {33109, "extr. Durchbiegungen", "BO_HolzEC5VerformungenDurchbiegungen", 65, 128, O::Beams},  // T114
    {33047, "Nachweisergebnisse", "B_HSPALL", 9, 0, O::All},  // T115
    {33048, "Spannungen", "B_HSIG", 9, 0, O::All},  // T116
    {33049, "max. Ausnutzung", "B_U", 9, 0, O::All},  // T117
    {33078, "Nachweisergebnisse", "B_QSPALL", 9, 0, O::All},  // T118
    {33079, "Spannungen", "B_QSIG", 9, 0, O::All},  // T119
    {33099, "Nachweisergebnisse", "B_HolzTragfaehigkeitNachweis", 9, 0, O::All},  // T120
    {33100, "Spannungen", "B_HolzTragfaehigkeitSpannungen", 9, 0, O::All},  // T121
    {33101, "Ausnutzungen", "B_HolzTragfaehigkeitAusnutzungen", 9, 0, O::All},  // T122
    {33098, "max. Ausnutzung", "B_U", 9, 0, O::All},  // T123
    {33102, "Nachweisergebnisse", "B_HolzVerformungenBSNachweis", 9, 0, O::All},  // T124
    {33103, "Durchbiegungen", "B_HolzVerformungenBSDurchbiegungen", 9, 0, O::All},  // T125
    {33104, "Nachweisergebnisse", "B_HolzVerformungenBQSNachweis", 9, 0, O::All},  // T126
    {33105, "Durchbiegungen", "B_HolzVerformungenBQSDurchbiegungen", 9, 0, O::All},  // T127
    {33110, "Nachweisergebnisse", "B_HolzEC5VerformungenNachweis", 9, 0, O::All},  // T128
    {33111, "Durchbiegungen", "B_HolzEC5VerformungenDurchbiegungen", 9, 0, O::All},  // T129
    {33071, "max. Ausnutzung", "BO_U", 65, 128, O::Beams},  // T130
    {33067, "Bewehrung", "BO_ASALL", 65, 128, O::Beams},  // T131
    {33068, "Längsbewehrung", "BO_AS", 65, 128, O::Beams},  // T132
    {33069, "Bewehrungsgrad", "BO_MUE", 65, 128, O::Beams},  // T133
    {33070, "Schubbewehrung", "BO_ASQ", 65, 128, O::Beams},  // T134
    {33066, "Ausnutzung", "B_U", 9, 0, O::All},  // T135
    {33062, "Bewehrung", "B_ASALLNW", 9, 0, O::All},  // T136
    {33064, "Bewehrungsgrad", "B_MUE", 9, 0, O::All},  // T137
    {33063, "Längsbewehrung", "B_AS", 9, 0, O::All},  // T138
    {33065, "Schubbewehrung", "B_ASQ", 9, 0, O::All},  // T139
    {33061, "Grundbewehrung", "B_AS0", 9, 0, O::All},  // T140
    {32873, "Ergebnisse", "C_LRESULT", 65, 128, O::SupportNodes},  // T141
    {32868, "Verformungen", "C_DEFORM", 65, 128, O::SupportNodes},  // T142
    {32869, "Verschiebungen", "C_UI", 65, 128, O::SupportNodes},  // T143
    {32870, "Lagerreaktionen", "C_LREACT", 65, 128, O::SupportNodes},  // T144
    {32871, "Lagerkräfte", "C_LQI", 65, 128, O::SupportNodes},  // T145
    {32872, "Lagermomente", "C_LMI", 65, 128, O::SupportNodes},  // T146
    {32873, "Ergebnisse", "C_RESULT", 65, 128, O::SupportNodes},  // T147
    {32870, "Lagerreaktionen", "C_REACT", 65, 128, O::SupportNodes},  // T148
    {32871, "Lagerkräfte", "C_QI", 65, 128, O::SupportNodes},  // T149
    {32872, "Lagermomente", "C_MI", 65, 128, O::SupportNodes},  // T150
    {32879, "Ergebnisse", "C_XRESULT", 65, 160, O::SupportNodes},  // T151
    {32874, "Verformungen", "C_XDEFORM", 65, 160, O::SupportNodes},  // T152
    {32875, "Verschiebungen", "C_XUI", 65, 160, O::SupportNodes},  // T153
    {32876, "Lagerreaktionen", "C_XREACT", 65, 160, O::SupportNodes},  // T154
    {32877, "Lagerkräfte", "C_XQI", 65, 160, O::SupportNodes},  // T155
    {32878, "Lagermomente", "C_XMI", 65, 160, O::SupportNodes},  // T156
    {33368, "Verformungen", "P_DEFORM", 65, 128, O::Nodes},  // T157
    {33369, "Verschiebungen", "P_UI", 65, 128, O::Nodes},  // T158
    {33370, "Verformungen", "P_XDEFORM", 65, 160, O::Nodes},  // T159
    {33371, "Verschiebungen", "P_XUI", 65, 160, O::Nodes},  // T160
    {32996, "Rissbreite", "B_Riss1WK", 9, 0, O::All},  // T161
    {33037, "Rissbreite", "B_Riss1WK", 9, 0, O::All},  // T162
};

}  // namespace

// The span views a constant array with static storage, so it and the name pointers in it stay
// valid for the whole run and nobody has to free them. The entries of one code stand together with
// variants 1, 2, 3 and so on without gaps, so the number of entries equals the highest variant:
// 308 has six, from "Aso" to "Asd". A new name for an existing code goes directly after that
// code's last variant; placed elsewhere, it would break the order by code, and renumbering
// variants would change what list texts such as 308.2 mean.
std::span<const ComponentName> componentNames() { return names; }
// The position of an entry becomes the list's index, so inserting or reordering lists changes what
// a stored index refers to. A base must stand before the lists that start from it. K3 has the none
// row and five of its own, so K4 starts with six rows and its first own row is 6; K5 then starts
// with nine. A row text of "-" adds nothing, which makes K23 a plain copy of K20. A code without a
// variant, such as 239, has just one name. A text may repeat a row, as G15 does with 393.1 C50, so
// a code does not identify a row.
std::span<const ListDefinition> lists() { return listDefinitions; }
// Element 0 of the span is V1, so set n is element n - 1 and the last of the 133 is V133. The
// curve numbers in a set are text that can only be resolved against the curve table, so the curve
// records have to exist before the sets are linked. A set called "Standard" need not hold every
// curve its lists offer through other sets: V17 leaves out C22, which S5 reaches only through V20.
// Adding a curve to a family therefore means checking each set that should show it, not just the
// first one.
std::span<const SetDefinition> lineGraphicsSets() { return sets; }
// Element n - 1 is curve Cn. The composites refer forward, for example C78 to C186 and C187 (codes
// 200 and 208, the minimum and maximum of u), so records that hold pointers to their parts need
// the storage for all 261 curves in place first; a vector that grew afterwards would move its
// elements and leave those pointers dangling. C154 to C261 serve only as parts and are named by no
// list row, so they have no limit-line record. Code and name do not identify a curve: C3 and C9
// share both but differ in their flag word.
std::span<const CurveDefinition> curves() { return curveDefinitions; }

// The ratio beside "As oben" and "As unten" of its family.
constexpr RatioFaces ratioFaceDefinitions[] = {{310, 308, 309}, {326, 324, 325}, {344, 342, 343}};
// Each entry holds the ratio code first, then the upper and the lower reinforcement code, and the
// order matters because the three fields are plain numbers that nothing else tells apart. The
// entries belong to three separate code families: 310 goes with 308 and 309 in K5, 326 with 324
// and 325 in K27, and 344 with 342 and 343 in K47. A code that is no ratio, such as 345, is not
// found in the first field. The codes stand without a variant, although 308 and 324 have six names
// each and 342 has two.
std::span<const RatioFaces> ratioFaces() { return ratioFaceDefinitions; }
// Element n - 1 is table record Tn, and the last of the 162 is T162. A caller that holds only a
// component code cannot always get back to one record: 32870 to 32873 each occur twice, once in
// T141 to T146 for list N1 and once in T147 to T150 for list N2, so the row's own link has to
// decide. The record names repeat as well, with B_U in T45, T57, T63 and others that differ only
// in their code. These codes have no entry among the component names, so the label in the record
// is the only one the tables give.
std::span<const TableDefinition> tableRecords() { return tables; }

}  // namespace kestravo::catalogue_data
