#!/usr/bin/env python3
"""Writes the table definitions of the visualiser (data/program/RFTABLES.DEF):
one table format for every name the programs look up.

  - the result tables of the catalogue's table records, numbered by location:
    parts tables (kind 65) at the nodes (0), grid points (1), as a min/max
    grid (2) and per part (3); line tables (kind 9) along the lines (0);
  - the line-graphics sets and their curves;
  - "XY_CUT_DESC", the information tables of the FE nodes and of the frame
    objects, and the value-range captions of the print-list generator's
    pictures (two values, or the highest alone for the marked curves of one
    range).

Each cell and row format takes exactly the arguments its writer passes: the
object and result-set cells (text, text), the description cells (the print
limits, or the grid's spacing and origin), the extreme lines (one number a
column), the rows (integer columns, then the number columns). A table's
column count is the number of components of its records' component lists
(the largest, halved for tables of paired components; 1 for the records
whose code has no list). Texts are code page 437.

Usage: make_table_definitions.py [output]   (default: data/program/RFTABLES.DEF)
"""
import os
import sys

PART = "\x03\x03"  # separates a cell's text from its format

# (base name, kind, columns)
TABLES = [
    ("BO_AS", 65, 2),
    ("BO_ASALL", 65, 4),
    ("BO_ASQ", 65, 1),
    ("BO_BASALL", 65, 4),
    ("BO_DEFORM", 65, 3),
    ("BO_EPS", 65, 1),
    ("BO_HolzEC5VerformungenDurchbiegungen", 65, 11),
    ("BO_HolzTragfaehigkeitAusnutzungen", 65, 4),
    ("BO_HolzTragfaehigkeitSpannungen", 65, 3),
    ("BO_HolzVerformungenBQSDurchbiegungen", 65, 5),
    ("BO_HolzVerformungenBSDurchbiegungen", 65, 6),
    ("BO_MUE", 65, 1),
    ("BO_QSIG", 65, 1),
    ("BO_QSPALL", 65, 1),
    ("BO_SB", 65, 1),
    ("BO_SCHNITT", 65, 3),
    ("BO_U", 65, 1),
    ("B_AS", 9, 2),
    ("B_AS0", 9, 2),
    ("B_ASALL", 9, 4),
    ("B_ASQ", 9, 1),
    ("B_BASALL", 9, 10),
    ("B_Bemessung1NASQ", 9, 5),
    ("B_DEFORM", 9, 3),
    ("B_EPS", 9, 1),
    ("B_Ermuedung1NWRES", 9, 11),
    ("B_HSIG", 9, 2),
    ("B_HSPALL", 9, 5),
    ("B_HolzEC5VerformungenDurchbiegungen", 9, 10),
    ("B_HolzEC5VerformungenDurchbiegungenLK", 9, 7),
    ("B_HolzEC5VerformungenNachweis", 9, 11),
    ("B_HolzEC5VerformungenNachweisLK", 9, 8),
    ("B_HolzTragfaehigkeitAusnutzungen", 9, 4),
    ("B_HolzTragfaehigkeitNachweis", 9, 8),
    ("B_HolzTragfaehigkeitSpannungen", 9, 3),
    ("B_HolzVerformungenBQSDurchbiegungen", 9, 4),
    ("B_HolzVerformungenBQSDurchbiegungenLK", 9, 3),
    ("B_HolzVerformungenBQSNachweis", 9, 5),
    ("B_HolzVerformungenBQSNachweisLK", 9, 4),
    ("B_HolzVerformungenBSDurchbiegungen", 9, 6),
    ("B_HolzVerformungenBSDurchbiegungenLK", 9, 4),
    ("B_HolzVerformungenBSNachweis", 9, 7),
    ("B_HolzVerformungenBSNachweisLK", 9, 5),
    ("B_IEFF", 9, 1),
    ("B_MI", 9, 1),
    ("B_MUE", 9, 1),
    ("B_NASQ", 9, 5),
    ("B_NWAS", 9, 7),
    ("B_QI", 9, 2),
    ("B_QSIG", 9, 1),
    ("B_QSPALL", 9, 1),
    ("B_Riss1NWRES", 9, 4),
    ("B_RissBASALL", 9, 9),
    ("B_SB", 9, 1),
    ("B_SCHNI", 9, 3),
    ("B_SIG", 9, 3),
    ("B_SPALL", 9, 9),
    ("B_SchwingNWRES", 9, 4),
    ("B_Spannung1NWRES", 9, 5),
    ("B_Spannung1NWXRES", 9, 7),
    ("B_U", 9, 1),
    ("B_UALL", 9, 4),
    ("B_UI", 9, 1),
    ("B_XASQ", 9, 4),
    ("B_XDEFORM", 9, 3),
    ("B_XEPS", 9, 1),
    ("B_XIEFF", 9, 2),
    ("B_XMI", 9, 1),
    ("B_XQI", 9, 2),
    ("B_XSB", 9, 1),
    ("B_XSCHNI", 9, 3),
    ("B_XUI", 9, 1),
    ("C_DEFORM", 65, 3),
    ("C_LMI", 65, 1),
    ("C_LQI", 65, 2),
    ("C_LREACT", 65, 3),
    ("C_LRESULT", 65, 6),
    ("C_MI", 65, 1),
    ("C_QI", 65, 2),
    ("C_REACT", 65, 3),
    ("C_RESULT", 65, 6),
    ("C_UI", 65, 2),
    ("C_XDEFORM", 65, 3),
    ("C_XMI", 65, 1),
    ("C_XQI", 65, 2),
    ("C_XREACT", 65, 3),
    ("C_XRESULT", 65, 6),
    ("C_XUI", 65, 2),
    ("P_DEFORM", 65, 3),
    ("P_UI", 65, 2),
    ("P_XDEFORM", 65, 3),
    ("P_XUI", 65, 2),
]

CURVES = """
XY_BEAM_FRM_AS XY_BEAM_FRM_AS0 XY_BEAM_FRM_AS0O XY_BEAM_FRM_AS0U XY_BEAM_FRM_ASB XY_BEAM_FRM_ASBO 
XY_BEAM_FRM_ASBU XY_BEAM_FRM_ASD XY_BEAM_FRM_ASDO XY_BEAM_FRM_ASDU XY_BEAM_FRM_ASO XY_BEAM_FRM_ASQ 
XY_BEAM_FRM_ASU XY_BEAM_FRM_BT XY_BEAM_FRM_BT00 XY_BEAM_FRM_BT_00 XY_BEAM_FRM_Bemessung1AB 
XY_BEAM_FRM_Bemessung1VED XY_BEAM_FRM_Bemessung1VRD XY_BEAM_FRM_Bemessung1VRDCT 
XY_BEAM_FRM_Bemessung1VRDMX XY_BEAM_FRM_DAS XY_BEAM_FRM_DASO XY_BEAM_FRM_DASU XY_BEAM_FRM_EC5_HW0 
XY_BEAM_FRM_EC5_HWAREQ XY_BEAM_FRM_EC5_HWBREQ XY_BEAM_FRM_EC5_HWCREQ XY_BEAM_FRM_EC5_XHWA 
XY_BEAM_FRM_EC5_XHWB XY_BEAM_FRM_EC5_XHWC XY_BEAM_FRM_EPS XY_BEAM_FRM_Ermuedung1UC 
XY_BEAM_FRM_Ermuedung1XSIGSO XY_BEAM_FRM_Ermuedung1XSIGSU XY_BEAM_FRM_HKMOD XY_BEAM_FRM_HTAUQ 
XY_BEAM_FRM_HU XY_BEAM_FRM_HUSC XY_BEAM_FRM_HUST XY_BEAM_FRM_HUT XY_BEAM_FRM_HW XY_BEAM_FRM_HW0 
XY_BEAM_FRM_HWA XY_BEAM_FRM_HWAREQ XY_BEAM_FRM_HWB XY_BEAM_FRM_HWBREQ XY_BEAM_FRM_HWC 
XY_BEAM_FRM_HWCREQ XY_BEAM_FRM_HWREQ XY_BEAM_FRM_IEFF XY_BEAM_FRM_MAX XY_BEAM_FRM_MGR 
XY_BEAM_FRM_MIN XY_BEAM_FRM_MUE XY_BEAM_FRM_MY XY_BEAM_FRM_NULL XY_BEAM_FRM_NWAS0 XY_BEAM_FRM_QX 
XY_BEAM_FRM_QZ XY_BEAM_FRM_RissMinAS XY_BEAM_FRM_RissMinASO XY_BEAM_FRM_RissMinASU 
XY_BEAM_FRM_RissZulDSR XY_BEAM_FRM_RissZulDSRO XY_BEAM_FRM_RissZulDSRU XY_BEAM_FRM_SBB 
XY_BEAM_FRM_SBZ XY_BEAM_FRM_SD XY_BEAM_FRM_SO XY_BEAM_FRM_SU XY_BEAM_FRM_SV XY_BEAM_FRM_SX 
XY_BEAM_FRM_SZ XY_BEAM_FRM_SchwingDSIGS XY_BEAM_FRM_SchwingDSIGSO XY_BEAM_FRM_SchwingDSIGSU 
XY_BEAM_FRM_Spannung1SIGC XY_BEAM_FRM_Spannung1SIGSO XY_BEAM_FRM_Spannung1SIGSU XY_BEAM_FRM_TAU 
XY_BEAM_FRM_TAUB XY_BEAM_FRM_TAUB0 XY_BEAM_FRM_TT XY_BEAM_FRM_U XY_BEAM_FRM_USP XY_BEAM_FRM_UX 
XY_BEAM_FRM_UZ XY_BEAM_FRM_XEPS XY_BEAM_FRM_XHSIG XY_BEAM_FRM_XHW XY_BEAM_FRM_XHWA XY_BEAM_FRM_XHWB 
XY_BEAM_FRM_XIEFF XY_BEAM_FRM_XMY XY_BEAM_FRM_XQX XY_BEAM_FRM_XQZ XY_BEAM_FRM_XSBZ XY_BEAM_FRM_XSO 
XY_BEAM_FRM_XSU XY_BEAM_FRM_XUX XY_BEAM_FRM_XUZ """.split()

SETS = """
XY_BEAM_AS XY_BEAM_AS0 XY_BEAM_ASALL XY_BEAM_ASD XY_BEAM_ASL XY_BEAM_ASQ XY_BEAM_BASALL XY_BEAM_EPS 
XY_BEAM_HSIG XY_BEAM_HSPALL XY_BEAM_HSTDU XY_BEAM_HUALL XY_BEAM_HW XY_BEAM_IEFF XY_BEAM_MGR 
XY_BEAM_MI XY_BEAM_MUE XY_BEAM_NWALL XY_BEAM_NWHOLZ XY_BEAM_NWSTD XY_BEAM_QI XY_BEAM_QSPALL 
XY_BEAM_SB XY_BEAM_SCHNI XY_BEAM_SDZ XY_BEAM_SIG XY_BEAM_SPALL XY_BEAM_STD XY_BEAM_SX XY_BEAM_U 
XY_BEAM_UALL XY_BEAM_UI """.split()

CAPTIONS = """
V_AS V_AS0 V_ASQ V_BAS V_BT00 V_BT_00 V_DAS V_EPS V_HKMOD V_HTAUQ V_HW V_HW0 V_HWA V_HWAREQ V_HWB
V_HWBREQ V_HWREQ V_M V_MUE V_N V_NAS0 V_Q V_RissMinAS V_SB V_SO V_SU V_SV V_TAU V_U V_USP V_XHSIG
""".split()
# The captions of the marked curves of one range: the picture writer gives
# them the highest value alone; the others get two values.
HIGHEST_ONLY = "V_ASQ V_BT00 V_BT_00 V_HKMOD V_HTAUQ V_MUE V_SV V_TAU V_U V_USP".split()

NUMBER = " %10.3f"
KIND_TITLES = {"B": "Linientabelle", "BO": "Stabtabelle", "C": "Lagerknoten", "P": "Knoten"}
LOCATION_TITLES = ["in den Knoten", "in den Rasterpunkten", "als Min/Max-Raster", "der Bauteile"]


def cell(text, fmt=None):
    """A cell line: its text and, when given, its format part."""
    return text if fmt is None else text + PART + fmt


def table(name, heads, columns=((), ()), closing=((), ()), rows=(), layout=(-1, 0, 1, 0, 0, 0, 0), option=0):
    """One format: heading sections, column sections, closing sections, no
    column positions, the layout numbers and the row formats."""
    out = ["#" + name, " ".join(str(len(s)) for s in heads)]
    for s in heads:
        out.extend(s)
    out.append("%d %d" % (len(columns[0]), len(columns[1])))
    for s in columns:
        out.extend(s)
    out.append("%d %d" % (len(closing[0]), len(closing[1])))
    for s in closing:
        out.extend(s)
    out.append("0")
    out.append(" ".join(str(n) for n in layout) + " %d 0x%x 0" % (len(rows), option))
    out.extend(rows)
    return out


def extremes(count):
    """Closing section 1: the minima and the maxima of the columns."""
    numbers = NUMBER * count
    return (), (cell(" Minimum", " Minimum     " + numbers), cell(" Maximum", " Maximum     " + numbers))


def result_table(base, kind, n, location):
    prefix = base.split("_")[0]
    title = " %s %s %s" % (KIND_TITLES.get(prefix, "Tabelle"), base, LOCATION_TITLES[location] if kind == 65 else "")
    object_cell = cell("", " %s %s")
    layer_cell = cell("", " Ergebnissatz %s %s")
    values = "".join(" %10s" % ("Wert %d" % (k + 1)) for k in range(n))
    if kind == 9:
        description = cell("", " Grenzen %.2f %%, %.3f")
        head = (" %6s %10s" % ("Nr", "Stelle")) + values
        rows = [" %6d" + NUMBER * (n + 1), " " + " " * 6 + NUMBER * (n + 1)]
        return table(base + "0", [[title.rstrip()], [object_cell], [layer_cell, description]],
                     ([head], [" " * 18 + "[m]"]), extremes(n + 1), rows)
    if location == 0:
        description = cell("", " Grenzen %.2f %%, %.3f")
        head = (" %6s %10s %10s" % ("Nr", "x", "y")) + values
        rows = [" %6d" + NUMBER * (n + 2)]
        columns = ([head], [" " * 18 + "[m]" + " " * 8 + "[m]"])
        return table(base + "0", [[title], [object_cell], [layer_cell, description]], columns, extremes(n + 2), rows)
    if location in (1, 2):
        description = cell("", " Raster %.2f x %.2f ab %.2f, %.2f")
        if location == 1:
            head = (" %3s %3s %10s %10s" % ("i", "j", "x", "y")) + values
            rows = [" %3d %3d" + NUMBER * (n + 2)]
        else:
            minima = "".join(" %10s" % ("min %d" % (k + 1)) for k in range(n))
            maxima = "".join(" %10s" % ("max %d" % (k + 1)) for k in range(n))
            head = (" %3s %3s %10s %10s" % ("i", "j", "x0", "y0")) + minima + (" %10s %10s" % ("x1", "y1")) + maxima
            rows = [" %3d %3d" + NUMBER * (2 * n + 4)]
        return table(base + str(location), [[title], [object_cell], [layer_cell, description]], ([head], []),
                     extremes(n + 2), rows)
    head = (" %6s" % "Nr") + values
    return table(base + "3", [[title], [object_cell], [layer_cell]], ([head], []), extremes(n), [" %6d" + NUMBER * n])


def line_graphics():
    out = []
    for name in SETS:
        out += table(name, [[" Liniengrafik " + name[len("XY_BEAM_"):]], [cell("", " %s %s  L = %.2f m")],
                            [cell("", " %s %s")]], rows=[" "])
    for name in CURVES:
        label = name[len("XY_BEAM_FRM_"):] if name.startswith("XY_BEAM_FRM_") else name
        values = [cell("", " min = %.3f"), cell("", " max = %.3f"), cell("", " Mittel = %.3f"),
                  cell("", " Integral = %.3f")]
        out += table(name, [[" " + label], [], values], rows=[" "])
    return out


def information_tables():
    out = []
    out += table("XY_CUT_DESC", [[], [], []], rows=[
        " Schnitt von (%.2f, %.2f) nach (%.2f, %.2f), L = %.2f m",
        " Schnitt",
        " Schnitt auf %s %s von (%.2f, %.2f) nach (%.2f, %.2f), L = %.2f m",
        " %s %s auf %s %s von (%.2f, %.2f) nach (%.2f, %.2f), L = %.2f m",
    ])
    for plane, coordinates in (("3D", " %10.3f %10.3f %10.3f"), ("2D", " %10.3f %10.3f")):
        out += table("FEViewNode%sInfo" % plane, [[cell(" Knoten", " Knoten %s")], [], []],
                     rows=[coordinates, " Angeschlossene Ecken", " %6d %s"])
    out += table("ROFA2DNodeInfo", [[cell(" Knoten", " Knoten %s")], [], []], rows=[
        " x = %10.3f m   z = %10.3f m", " ", " ", " ux = %s mm   uz = %s mm   phi = %s mrad"])
    out += table("ROFA2DConstraintNodeInfo", [[cell(" Lagerknoten", " Lagerknoten %s")], [], []], rows=[
        " Lager x: %s   z: %s   phi: %s", "fest", "frei", "%s kN/m", "%s kNm/rad",
        " x = %10.3f m   z = %10.3f m", " ", " ",
        " ux = %s mm   uz = %s mm   phi = %s mrad", " Fx = %s kN   Fz = %s kN   M = %s kNm"])
    out += table("ROFA2DBeamInfo", [[cell(" Stab", " Stab %s %s")], [cell(" ", " von Knoten %d nach %d, L = %.3f m")],
                                    []], rows=[
        " Anfangsknoten %6d   x = %10.3f m   z = %10.3f m", " Endknoten %6d   x = %10.3f m   z = %10.3f m",
        " ", " ", " ", " Querschnitt h = %.1f cm   b = %.1f cm",
        " Querschnitt h = %.1f / %.1f cm   b = %.1f / %.1f cm", " Bettung %.1f kN/m3",
        " Querschnittswerte %.3f / %.3f"])
    out += table("ROFA2DBeamGroupInfo", [[cell(" Stabgruppe", " Stabgruppe %s %s")], [cell(" ", " %d Stäbe")], []],
                 rows=[" Stab %6d   von %6d nach %6d   L = %10.3f m"])
    out += table("ROFA2DViewInfo", [[" System"], [], [cell("", " Ergebnissatz %s %s")]], rows=[
        " ", " Stabwerte", " Stab %6d %10.3f %10.3f %10.3f %10.3f", " Stationswerte",
        " Stab %6d %10.3f %10.3f %10.3f"])
    for name in CAPTIONS:
        caption = " Wertebereich bis %.3f" if name in HIGHEST_ONLY else " Wertebereich %.3f bis %.3f"
        out += table(name, [[], [], [cell("", caption)]], rows=[" "])
    return out


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "program", "RFTABLES.DEF")
    lines = []
    for base, kind, n in TABLES:
        for location in ((0, 1, 2, 3) if kind == 65 else (0,)):
            lines += result_table(base, kind, n, location) + [""]
    for block in (line_graphics(), information_tables()):
        lines += block + [""]
    with open(target, "wb") as f:
        f.write("\n".join(lines).encode("cp437"))


if __name__ == "__main__":
    main()
