// The frame of the newer families' page, its materials and the drawing
// helpers of its sections (see stbem_normseite.h).
#include "stelvo/design_dialoge/stbem_normseite.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/desktop/qmu.h"
#include "platform/window/text_wrap.h"
#include "stelvo/core/alloc.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_normwechsel.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design_dialoge/stbem_blatt.h"
#include "stelvo/design_dialoge/stbem_kennlinie.h"
#include "stelvo/design_dialoge/stbem_normseite_intern.h"
#include "stelvo/material/stbmat.h"
#include "stelvo/nad/standard_titles.h"

namespace stbem_seite {

namespace {

// Every element that can be locked takes the address of one of these two flags, handed out by
// aktiv. They have static storage so that the address stays valid after the drawing call, and
// since all fields share them, a write through one such pointer would lock or unlock the others
// too.
int g_an = 1, g_aus = 0;

}  // namespace

int* aktiv(bool an) { return an ? &g_an : &g_aus; }

// Copies colour and text of at most platz entries and drops the rest: 40 entries into 32 slots
// give 32. The returned count is what the choice field gets as its number of items, so it never
// exceeds the filled slots.
int Wahlliste(const Material_List_Entry* quelle, int n, View_Choice_Item* ziel, int platz) {
  if (n > platz) n = platz;
  for (int i = 0; i < n; ++i) ziel[i] = {quelle[i].colour, quelle[i].text};
  return n;
}

// The concrete entries are copied out before the steel list is asked for, so n can be used for
// both. Both lists depend on the material kind, the steel list also on the lattice flag.
void Materialwahl_Fuellen(Materialwahl& m, int stoffart, int lattice) {
  int n = 0;
  const Material_List_Entry* beton = Build_Concrete_List(stoffart, &n);
  m.beton_zahl = Wahlliste(beton, n, m.beton, MATERIAL_LIST_CONCRETE_SLOTS);
  const Material_List_Entry* stahl = Build_Long_Steel_List(stoffart, &n, lattice);
  m.stahl_zahl = Wahlliste(stahl, n, m.stahl, MATERIAL_LIST_STEEL_SLOTS);
}

namespace {

// Notes where the last element added reaches on its row.
void belege(Seite& s) {
  // Only the last element of the area is measured, so this has to run straight after the element
  // was added. Other kinds of element, such as boxes and pictures, leave the row's end as it is.
  const Scrollable_View_Area* a = Get_View_Area(s.area);
  const View_Area_Element* e = a ? a->last : nullptr;
  if (!e) return;
  int ende = e->x0;
  switch (e->kind) {
    case VIEW_ELEM_TEXT:
    case VIEW_ELEM_CHECKBOX:
    case VIEW_ELEM_RADIO: ende += View_Text_Width(e->text, e->font); break;
    case VIEW_ELEM_FLOAT: ende += View_Float_Width(e); break;
    case VIEW_ELEM_CHOICE: ende += e->param1 + 18; break;
    default: return;
  }
  // Two-line labels stand 6 pixels above and below their row.
  if (e->y0 > s.zeile_y + 8 || e->y0 < s.zeile_y - 8) {
    // A new row opens only for an element exactly at s.y; elements elsewhere are ignored. With
    // zeile_y and s.y both 100, texts at 94, 102 and 106 count for that row. Once s.y is 121, an
    // element at 121 starts the next row with its end at 0.
    if (e->y0 != s.y) return;
    s.zeile_y = s.y, s.zeile_ende = 0;
  }
  if (ende > s.zeile_ende) s.zeile_ende = ende;
}

// Left end of a note box of row y.
int notiz_links(Seite& s, int y) {
  // The box keeps 4 pixels clear of what stands on its row. With the row's end at 300 and s.bild
  // at 280 it starts at 304; on a row with nothing noted yet it starts at s.bild.
  const int belegt = y == s.zeile_y ? s.zeile_ende + 4 : 0;
  return belegt > s.bild ? belegt : s.bild;
}

}  // namespace

// Texts have to go through here to count for the row's right end. A note box is placed by what was
// drawn before it, so labels and fields of a row come first and its note last.
void text(Seite& s, int x, int y, const char* t, int font, int farbe) {
  Add_Text_to_View_Area(s.area, x, y, t, font, farbe, 0);
  belege(s);
}

void klein(Seite& s, int x, int y, const char* t, int farbe) { text(s, x, y, t, KLEIN, farbe); }

// Draws a symbol and its small index 2 pixels lower. ix is the wished place of the index and holds
// only while it lies right of the symbol; passing 0 puts the index directly behind it.
void symbol(Seite& s, int x, int y, const char* basis, int ix, const char* index, int font) {
  text(s, x, y, basis, font);
  // The index stands in the gap after the symbol, never on it.
  std::string kopf(basis);
  // Two or more blanks mark the gap for the index. In a label like "(x,t   )" only "(x,t" is
  // measured, so the index lands before the closing bracket and not behind the whole text.
  const std::size_t luecke = kopf.find("  ");
  if (luecke != std::string::npos) kopf.resize(luecke);
  const int hinter = x + View_Text_Width(kopf.c_str(), font) + 1;
  klein(s, ix > hinter ? ix : hinter, y + 2, index);
}

// The 6 pixels stay within the 8 that belege allows, so both lines count for a row that is already
// open. On a fresh row they do not open it, as neither stands at s.y itself; the field drawn next
// does.
void zweizeilig(Seite& s, int x, int y, const char* oben, const char* unten, int font) {
  text(s, x, y - 6, oben, font);
  text(s, x, y + 6, unten, font);
}

void band(Seite& s, int y) { Add_Box_to_View_Area(s.area, s.x0 - 5, y - 12, s.x0 + s.breite, y + 4, s.stil.kopf); }

namespace {

// Where the texts of a note box that starts at `links` go.
int notiz_x(const Seite& s, int links) { return links + 5 > s.halb ? links + 5 : s.halb; }

// Width callback for Wrap_Text. The piece to measure is given by its length and need not end with
// a zero, hence the copy; the font comes back as the pointer that umbrechen passes in.
int breite_in(const char* t, int laenge, const void* font) {
  const std::string teil(t, static_cast<std::size_t>(laenge));
  return View_Text_Width(teil.c_str(), *static_cast<const int*>(font));
}

// Appends the lines of `t` that fit between x and the page's right edge.
void umbrechen(const Seite& s, int x, const char* t, int font, std::vector<std::string>& teile) {
  // The 3 pixels keep the text off the box's edge: with x0 10, breite 500 and x 300 a line may be
  // 207 pixels wide. The pieces are added behind those already in the vector, which lets
  // notiz_zeilen collect several lines.
  Wrap_Text(t, s.x0 + s.breite - 3 - x, breite_in, &font, teile);
}

// Draws lines `schritt` apart from y on.
void zeilen_zeichnen(Seite& s, int x, int y, std::vector<std::string>& teile, int font, int schritt) {
  for (std::size_t i = 0; i < teile.size(); ++i) {
    // A no-break blank (0xFF) keeps its neighbours on one line; drawn as a blank.
    std::replace(teile[i].begin(), teile[i].end(), '\xFF', ' ');
    text(s, x, y + static_cast<int>(i) * schritt, teile[i].c_str(), font);
  }
}

}  // namespace

// An empty box of fixed height for callers that put their own content in it. Unlike notiz_zeilen
// it never moves s.y; the result is the x at which a text in the box starts.
int notiz_box(Seite& s, int y, int oben, int unten) {
  const int links = notiz_links(s, y);
  Add_Box_to_View_Area(s.area, links, y - oben, s.x0 + s.breite, y + unten, s.stil.hinweis);
  return notiz_x(s, links);
}

// Draws a note box that grows with its text. oben and unten are its reach above and below y, dy
// shifts the first base line and schritt is the line distance.
int notiz_zeilen(Seite& s, int y, int oben, int unten, std::initializer_list<const char*> zeilen, int font,
                 int dy, int schritt, std::vector<std::string>* stuecke) {
  const int links = notiz_links(s, y);
  const int x = notiz_x(s, links);
  // The lines are broken before the box is drawn, so that it holds them.
  std::vector<std::string> teile;
  // Each given line is wrapped by itself, so a break between two given lines always stays.
  for (const char* z : zeilen) umbrechen(s, x, z, font, teile);
  const int n = static_cast<int>(teile.size());
  // The box holds the descenders of its last line too (4 pixels below its
  // base line); the rows below move down by what the box grows.
  const int unten_ende = std::max(y + unten + (n - static_cast<int>(zeilen.size())) * schritt,
                                  y + dy + (n - 1) * schritt + 4);
  Add_Box_to_View_Area(s.area, links, y - oben, s.x0 + s.breite, unten_ende, s.stil.hinweis);
  zeilen_zeichnen(s, x, y + dy, teile, font, schritt);
  // Only the growth beyond the planned bottom is added. One line of notiz at y 100 ends at 105 and
  // adds nothing; broken in two, the bottom is max(120, 119) = 120 and s.y moves by 15. The two
  // lines of notiz2 end at max(107, 111) = 111, so s.y moves by 4 even without a break.
  s.y += unten_ende - (y + unten);
  // The pieces are handed over after drawing, so their no-break blanks have already become plain
  // ones.
  if (stuecke) *stuecke = std::move(teile);
  return x;
}

void rand_text(Seite& s, int x, int y, const char* t) {
  std::vector<std::string> teile;
  umbrechen(s, x, t, NORMAL, teile);
  zeilen_zeichnen(s, x, y, teile, NORMAL, 15);
  // The caller's own step covers the first line; each further line adds its 15 pixels here.
  s.y += (static_cast<int>(teile.size()) - 1) * 15;
}

// A null text draws the box alone, in the same size as for one line. With a text, s.y may move
// down, so whatever still belongs on the same row needs the old y.
int notiz(Seite& s, int y, const char* t) {
  return t ? notiz_zeilen(s, y, 13, 5, {t}, NORMAL, 0, 15) : notiz_box(s, y, 13, 5);
}

void notiz2(Seite& s, int y, const char* a, const char* b) { notiz_zeilen(s, y, 17, 7, {a, b}, KLEIN, -5, 12); }

void zahl(Seite& s, int x, int y, double* v, const char* format, bool an, View_Change_Fct klemme) {
  Add_Float_to_View_Area(s.area, x, y, v, format, NORMAL, BLACK_CI, aktiv(an));
  belege(s);
  // The clamp and the registration below refer to the last element added, so no other element may
  // be added between the field and these calls.
  if (klemme) Set_Last_Change_Callback(s.area, klemme);
  Stbem_Bereich_Letztes_Feld(s.area, v);
}

void schalter(Seite& s, int x, int y, const char* label, std::int32_t* v, int font, bool an) {
  Add_Checkbox_to_View_Area(s.area, x, y, label, font, BLACK_CI, v, aktiv(an));
  belege(s);
}

void radio(Seite& s, int x, int y, const char* label, int wert, std::int32_t* v, bool an) {
  // A locked radio button gets a grey label here, while the check boxes of schalter keep a black
  // one when locked.
  Add_Radio_to_View_Area(s.area, x, y, label, NORMAL, an ? BLACK_CI : DGREY_CI, wert, v, aktiv(an));
  belege(s);
}

void wahl(Seite& s, int x, int y, const View_Choice_Item* items, int breite, int anzahl, std::int32_t* v, bool an) {
  Add_Choice_to_View_Area(s.area, x, y, items, NORMAL, breite, anzahl, v, aktiv(an));
  belege(s);
}

namespace {

// The page's one record: the material lists of its choice fields, the
// pending calculation request per half (the marker of the icon clicked) and
// the two markers.
struct {
  // The choice fields are given pointers to these lists, so the lists live for the program run and
  // not on the stack of the drawing call.
  Materialwahl listen;
  void* anforderung[2];
  // Material and Anforderung compare only the addresses of these two, to tell which button a
  // request came from; their values are not looked at there.
  int marke_ecm, marke_fctm;
} zustand;

// A calculation button in a note box and its symbol and "berechnen".
void knopf(Seite& s, int y, int* marke, const char* basis, const char* index) {
  notiz(s, y, nullptr);
  const int x = s.halb;
  // The icon gets the request slot of the page's own half, index 1 for Eurocode 2 and 0 for DIN
  // 1045-1, so a click on one page cannot start a calculation on the other.
  Add_Compute_Icon(s.area, x, y + 5, marke, &zustand.anforderung[s.t.ec2 ? 1 : 0]);
  symbol(s, x + 25, y, basis, x + 25 + View_Text_Width(basis, NORMAL), index);
  text(s, x + 60, y, "berechnen");
}

// Rows of a free material: symbol, "-", unit and field.
struct Wertzeile {
  const char *basis, *index, *einheit, *format;
  double* wert;
};

void wertzeile(Seite& s, const Wertzeile& z, bool strich) {
  symbol(s, s.x0, s.y, z.basis, s.x0 + View_Text_Width(z.basis, NORMAL), z.index);
  if (strich) text(s, s.x0 + 72, s.y, "-");
  zahl(s, s.x0 + 90, s.y, z.wert, z.format);
  if (z.einheit) text(s, s.x0 + 168, s.y, z.einheit);
}

constexpr const char* MN = "MN/m²";

// Draws the concrete rows and settles class and density on the way. Density is written even where
// no row shows it, so the sections after this one find a value that fits the class.
void Material(Seite& s) {
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  const Felder& h = s.h;
  if (a.klasse_vom_host) {
    schalter(s, s.x0 + 20, s.y, "Betongüte entspr. Materialdaten", h.concrete_from_material);
    s.y += 21;
  } else {
    *h.concrete_from_material = 0;
  }
  // These programs get no class choice and a fixed density; s.y stays where it is, so the next
  // section starts at this row.
  const int p = s.pr.p;
  if (p == 32 || p == 58 || p == 94) {
    *h.density = 2200.0;
    return;
  }
  const bool vom_host = *h.concrete_from_material != 0;
  // While the class comes from the host it is copied again at each redraw, and the choice is drawn
  // locked.
  if (vom_host) *h.concrete = a.host_klasse;
  text(s, s.x0, s.y, "Betongüte", FETT);
  wahl(s, s.x0 + 90, s.y, zustand.listen.beton, 10, zustand.listen.beton_zahl, h.concrete, !vom_host && p != 80);
  // If the lookup leaves typ at -1, the class is handled like normal concrete, with density 2200
  // and no extra rows. Of the values returned only typ is used here.
  int typ = -1;
  double ecm = 0.0, nu = 0.0, faktor = 0.0;
  Concrete_Class_Properties(s.pr.bruecke ? s.t.klassen_norm_bruecke : s.t.klassen_norm, *h.concrete, *h.density,
                            &typ, &ecm, &nu, &faktor);
  if (typ == 1 || typ == 2) {
    s.y += 21;
    if (typ == 1) {
      // The host's density is taken over before the limits, so it is held to 800 ... 2000 as well:
      // 750 becomes 800, 2200 becomes 2000. The density of typ 2 is not limited here.
      if (vom_host) *h.density = a.host_dichte;
      if (*h.density < 800.0) *h.density = 800.0;
      if (*h.density > 2000.0) *h.density = 2000.0;
    }
    text(s, s.x0, s.y, "Rohdichte");
    zahl(s, s.x0 + 90, s.y, h.density, "    %4.0f", typ == 1 ? !vom_host : p != 80);
    text(s, s.x0 + 168, s.y, "kg/m\xFA" /* cubed */);
  } else {
    *h.density = 2200.0;
  }
  if (s.t.alpha_notiz) {
    s.y += 21;
    text(s, s.x0, s.y, "\xE0" /* alpha */);
    zahl(s, s.x0 + 90, s.y, &a.w.d1_alpha, "   %5.3f");
    // With typ 2 the picture further down starts 84 pixels above this row and covers the note's
    // column, so the note is left out.
    if (typ != 2) notiz(s, s.y, s.t.alpha_notiz);
  }
  if (typ == 2 && p != 80) {
    const Wertzeile zeilen[] = {{"f", "ck", MN, "   %5.1f", h.fck},
                                {"\xBE" /* epsilon */, "c2", "\x89" /* per mille */, "   %5.3f", h.eps_c2},
                                {"\xBE" /* epsilon */, "c2u", "\x89" /* per mille */, "   %5.3f", h.eps_c2u},
                                {"n", "c", nullptr, "   %5.2f", h.n}};
    for (const Wertzeile& z : zeilen) {
      s.y += 21;
      // The minus sign goes with the rows that have a unit; the exponent n has none and gets no
      // sign.
      wertzeile(s, z, z.einheit != nullptr);
    }
    s.y += 42;
    // A request of the last click is served before its field is drawn.
    void*& anforderung = zustand.anforderung[s.t.ec2 ? 1 : 0];
    const int code = s.t.material_code;
    // The calculation uses the free fck and the density as they stand now and overwrites the
    // field's value, which can be edited again afterwards.
    if (anforderung == &zustand.marke_ecm)
      *h.ecm = Concrete_E_Modulus(code, kLibraryFreeConcrete, *h.fck, *h.density, nullptr);
    if (anforderung == &zustand.marke_fctm)
      *h.fctm = Concrete_Fctm(code, kLibraryFreeConcrete, *h.fck, *h.density, *h.fctm);
    // Without this reset each redraw would calculate again and overwrite a value typed in since.
    anforderung = nullptr;
    Add_Picture_to_View_Area(s.area, "tools\\bemop_fcd.bmp", s.halb, s.y - 210, s.x0 + s.breite, s.y - 15,
                             WHITE_CI);
    // The button comes before the row's own elements; the row is still empty then, so its box
    // starts at s.bild.
    knopf(s, s.y, &zustand.marke_ecm, "E", "cm");
    wertzeile(s, {"E", "cm", MN, "%8.1f", h.ecm}, false);
    if (s.pr.familie > 1) {
      s.y += 21;
      knopf(s, s.y, &zustand.marke_fctm, "f", "ctm");
      wertzeile(s, {"f", "ctm", MN, "%8.2f", h.fctm}, false);
    }
  }
  s.y += 21;
}

void Laengsstahl(Seite& s) {
  const int p = s.pr.p;
  if (p == 32 || p == 58 || p == 94) return;
  const Felder& h = s.h;
  const int lattice = s.pr.plattenschub ? 1 : 0;
  // The free steel is an entry of the list whose index depends on material kind and lattice flag.
  // Choosing it adds the four value rows and the picture beside them.
  const bool frei = *h.long_steel == Long_Steel_Free_Index(s.pr.stoffart, lattice);
  zweizeilig(s, s.x0, s.y + (frei ? 7 : 0), "Längs-", "bewehrung", FETT);
  wahl(s, s.x0 + 90, s.y, zustand.listen.stahl, 10, zustand.listen.stahl_zahl, h.long_steel, p != 80);
  if (*h.long_steel == 2 && s.pr.b500) notiz(s, s.y, s.pr.stoffart == 4 ? "= B500B" : "= B500A");
  if (p != 80 && frei) {
    const Wertzeile zeilen[] = {{"f", "yk", MN, "   %5.1f", h.fyk},
                                {"f", "tk", MN, "   %5.1f", h.ftk},
                                {"\xBE" /* epsilon */, "su", "\x89" /* per mille */, "   %5.2f", h.eps_su},
                                {"E", "s", MN, "%8.1f", h.es}};
    for (const Wertzeile& z : zeilen) {
      s.y += 21;
      wertzeile(s, z, false);
    }
    Add_Picture_to_View_Area(s.area, "tools\\bemop_fyk.bmp", s.halb, s.y - 111, s.x0 + s.breite, s.y + 31,
                             WHITE_CI);
  }
  s.y += 25;
}

// The 15 material values of one half into another.
void material_kopieren(const Felder& von, const Felder& nach) {
  // The pairs hold pointers, so the assignment writes the fields themselves. Integers and doubles
  // need separate loops because one braced list can hold only one type of pair. A new material
  // field has to be added here, or it is lost in the copy.
  for (auto [q, z] : {std::pair{von.concrete_from_material, nach.concrete_from_material},
                      std::pair{von.concrete, nach.concrete}, std::pair{von.long_steel, nach.long_steel},
                      std::pair{von.shear_steel, nach.shear_steel}})
    *z = *q;
  for (auto [q, z] : {std::pair{von.density, nach.density}, std::pair{von.fck, nach.fck},
                      std::pair{von.eps_c2, nach.eps_c2}, std::pair{von.eps_c2u, nach.eps_c2u},
                      std::pair{von.n, nach.n}, std::pair{von.ecm, nach.ecm}, std::pair{von.fctm, nach.fctm},
                      std::pair{von.fyk, nach.fyk}, std::pair{von.ftk, nach.ftk},
                      std::pair{von.eps_su, nach.eps_su}, std::pair{von.es, nach.es}})
    *z = *q;
}

}  // namespace

void Abschluss(Seite& s) {
  // Only these three programs carry the page's material over to the other half; the copy comes
  // before the mapping of the code family.
  if (s.pr.p != 33 && s.pr.p != 84 && s.pr.p != 94) return;
  Copy_Stbem_Material_Set(s.t.code, s.t.gegenstueck);
  Map_Stbem_Code_Family(s.t.code, s.t.gegenstueck, s.sk);
}

// Reads the request without clearing it; Material does that when it serves the request. The result
// is therefore meant to be asked for between the click and the next redraw.
int Anforderung(int ec2) {
  const void* a = zustand.anforderung[ec2 ? 1 : 0];
  return a == &zustand.marke_ecm ? 1 : a == &zustand.marke_fctm ? 2 : 0;
}

// The frame: profile, lists, heading, sections in their order.
int Seite_Fuellen(int area, int sk, const Stbem_Normtexte& t) {
  const Stbem_Einstellungen& e = Stbem_Settings();
  Stbem_Arbeitskopie& a = Stbem_Working_Copy;
  Stbem_Familie_Werte& f = t.ec2 ? a.ec2 : a.d1;
  // h and f refer to the working copy, so what the sections change is changed there at once. The
  // initialisers follow the order of the members of Seite.
  Seite s{area, sk, e.page_x, e.page_y, e.page_width, e.page_x + e.half_width, e.page_x + e.picture_column,
          Stbem_Profile(CurOb_Application_Number(), e.code_family, sk, true), Stbem_Haelfte_Von(a.w, t.ec2 != 0), f, t,
          Stbem_Page_Style()};
  // Every redraw starts from an empty area, so that no program piles up
  // elements over its redraws.
  Clear_Scrollable_View_Area(area);
  // The area has been cleared by now, so without design data the page stays empty.
  if (!a.w.design) return 0;
  const int p = s.pr.p;
  if (p != 94) {
    Add_Box_to_View_Area(area, s.x0 - 5, s.y - 12, s.x0 + s.breite, s.y + 4, s.stil.titel);
    char kopf[96];
    std::snprintf(kopf, sizeof kopf, "Nachweise nach %s",
                  Get_Standard_Name(s.pr.bruecke ? t.norm_bruecke : t.norm, 0, 1));
    text(s, s.x0, s.y, kopf, FETT, WHITE_CI);
    s.y += 25;
  }
  // Lists first, then the two indices, then the sections: Material and Laengsstahl look up
  // properties by index and offer the lists filled here.
  Materialwahl_Fuellen(zustand.listen, s.pr.stoffart, s.pr.plattenschub ? 1 : 0);
  *s.h.concrete = Snap_Concrete_Index(*s.h.concrete, s.pr.stoffart);
  *s.h.long_steel = Snap_Steel_Index(*s.h.long_steel, s.pr.stoffart);

  // Each section starts at the s.y the one before it left, so leaving one out closes the gap.
  // Material runs first because Kriechen calculates with the class and density it settles.
  Material(s);
  Kriechen(s);
  Laengsstahl(s);
  Exposition(s);
  if (p != 84) Biegung(s);
  if (p != 94) Schub(s);
  if (din(s) && p == 56) Wandbrandschutz(s);
  if (p == 32 || p == 33) Brand(s);
  Riss(s);
  Ermuedung(s);
  Spannung(s);
  Verformung(s);
  Update_Scrollable_View_Area(area);
  return 0;
}

}  // namespace stbem_seite

int Fill_Stbem_Norm_Page(int area, int section_kind, const Stbem_Normtexte& texte) {
  return stbem_seite::Seite_Fuellen(area, section_kind, texte);
}

int Fill_Stbem_EC2_Page(int area, int section_kind) {
  return Fill_Stbem_Norm_Page(area, section_kind, Stbem_EC2_Texts());
}

int Stbem_Page_Request(int ec2) { return stbem_seite::Anforderung(ec2); }

int Copy_Stbem_Material_Set(int from, int to) {
  // Equal codes count as done before they are checked, so 2 to 2 gives 1 while 2 to 4 gives 0.
  if (from == to) return 1;
  if ((from != 1 && from != 4) || (to != 1 && to != 4)) return 0;
  // The carrier is a zeroed record on the heap and is freed below on the only way out after this
  // point.
  auto* traeger = static_cast<STBEM_DATA*>(QMUCalloc(QMU_TAG, 1, static_cast<int>(sizeof(STBEM_DATA))));
  if (!traeger) return 0;
  STBEM_DATA& w = Stbem_Working_Copy.w;
  const bool von_ec2 = from == 4;
  // The values pass through the same half of the carrier and from there into the other half of the
  // working copy. Codes are unequal and either 1 or 4 here, so !von_ec2 is the target. Only the
  // material fields are touched.
  stbem_seite::material_kopieren(Stbem_Haelfte_Von(w, von_ec2), Stbem_Haelfte_Von(*traeger, von_ec2));
  stbem_seite::material_kopieren(Stbem_Haelfte_Von(*traeger, von_ec2), Stbem_Haelfte_Von(w, !von_ec2));
  QMUFree(QMU_TAG, traeger);
  return 1;
}

const Stbem_Normtexte& Stbem_EC2_Texts() {
  // The entries are matched by position, so a new member needs its place here and in the struct
  // alike. The leading numbers end with gegenstueck 1 and code 4. A null leaves out a row, as for
  // alpha, or lets the general note hold for bridges.
  static const Stbem_Normtexte t{
      1, 4, 21, 4, 21, 4, 1, 4,
      {"XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3", "???", "???", "???", "---"},
      {"gemäß EC 2, 9.2.1.1 und 9.6.2", "gemäß EC 2, 9.2.1.1", "gemäß EC 2, 9.6.2"},
      "gemäß EC 2, 9.6.2",
      "gemäß EC 2, 9.5.2",
      "gemäß EC 2, 9.2.1.1",
      "gemäß EC 2, 9.2.1.1",
      "gemäß EC 2, 9.2.1.1",
      {"gemäß EC 2, 9.2.1.1 und 9.5.2", "gemäß EC 2, 9.2.1.1", "gemäß EC 2, 9.5.2"},
      "gemäß EC 2, 5.3.2.2(3)",
      "gemäß EC 2, 9.2.1.2(1)",
      "gemäß EC 2, 5.6.3(2)",
      "gemäß EC 2, 9.3.2(2)",
      "gemäß EC 2, 9.2.2(5)",
      "gemäß EC 2, 9.3.2(2)",
      "gemäß EC 2, 6.2.2(1)",
      "gemäß EC 2, 6.2.2(6)",
      "gemäß EC 2, 9.3.2(3)",
      "(= 0: gemäß EC 2, 6.3.2(1))",
      {"R 30 ", "R 60 ", "R 90 ", "R 120", "R 180", "R 240"},
      {"EC 2, 7.3.2 + 3", "EC 2, 7.3.2 + 4", "P. Schießl", "P. Noakowski"},
      {"wk < 0.30 mm: häufige oder seltene BemSit", "wk \xF2 0.30 mm: quasi-ständige BemSit" /* 0xF2: >= */},
      {"Verbundeigenschaften der Bewehrung", "=gut: Betonrippenstahl"},
      "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)",
      "bezogene Spannungsschwingbreite der",
      "Längsbewehrung",
      "nach EC 2, 7.4.2",
      nullptr,
      nullptr,
      {nullptr, nullptr, nullptr},
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      {"Ersatzlänge im Brandfall l", "0,fi"},
      167};
  return t;
}
