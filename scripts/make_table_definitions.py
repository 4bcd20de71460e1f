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

# Column heads: a symbol and its unit, as the engine's lists name them
# (forces and moments per metre of wall, displacements in mm, rotations in
# mrad, reinforcement in cm² per metre). The envelopes (below) head each
# column with its quantity alone: their rows say whether they hold the
# minima or the maxima.
# Greek letters and signs are written as the bytes that the fonts draw as
# them (the list viewer draws the other bytes as in code page 850).
DELTA = "\u00fa"  # byte 0xA3: increment sign
CUBED = "\u00b7"  # byte 0xFA: superscript three
SIGMA = "\u2560"  # byte 0xCC: sigma
TAU_ = "\u2553"  # byte 0xD6: tau
PHI_ = "\u250c"  # byte 0xDA: phi
EPSILON = "\u255b"  # byte 0xBE: epsilon
MU = "\u255e"  # byte 0xC6: mu
N, V, M = ("N", "kN/m"), ("Q", "kN/m"), ("M", "kNm/m")
UX, UZ, PHI = ("u y", "mm"), ("u z", "mm"), (PHI_, "mrad")
# Along the lines the displacements are the member's own: u along it, w
# across it; the nodes' are global, z pointing down as in the engine's lists.
U_ALONG, W_ACROSS = ("u", "mm"), ("w", "mm")
ALONG = " (u längs, w quer zum Stab)"
GLOBAL = " (z nach unten)"
SOIL = (SIGMA + " b", "kN/m\u00b2")
AS_O, AS_U = ("As oben", "cm\u00b2/m"), ("As unten", "cm\u00b2/m")
MUE, ASQ = (MU + " s", "%"), ("as\u00fc", "cm\u00b2/m\u00b2")
EPS = (EPSILON, "-")
UTIL = ("U", "-")
AS0_O, AS0_U = ("As0 oben", "cm\u00b2/m"), ("As0 unten", "cm\u00b2/m")
DAS_O, DAS_U = (DELTA + "As oben", "cm\u00b2/m"), (DELTA + "As unten", "cm\u00b2/m")
ASB_O, ASB_U = ("Asb oben", "cm\u00b2/m"), ("Asb unten", "cm\u00b2/m")
ASMIN_O, ASMIN_U = ("As,min o", "cm\u00b2/m"), ("As,min u", "cm\u00b2/m")
STRESS = "N/mm\u00b2"
SIG_SO, SIG_SU, SIG_C = (SIGMA + " s oben", STRESS), (SIGMA + " s unten", STRESS), (SIGMA + " c", STRESS)
DSIG_SO, DSIG_SU = (DELTA + SIGMA + " s o", STRESS), (DELTA + SIGMA + " s u", STRESS)
DS_O, DS_U = ("ds,zul o", "mm"), ("ds,zul u", "mm")
WK_O, WK_U = ("wk o", "mm"), ("wk u", "mm")
S_O, S_U = ("s,zul o", "mm"), ("s,zul u", "mm")
IEFF = ("Ieff/Ib", "-")
VED, VRDCT, VRDMAX = ("VEd", "kN/m"), ("VRd,ct", "kN/m"), ("VRd,max", "kN/m")
TAU, TAU0 = (TAU_, STRESS), (TAU_ + " 0", STRESS)
# The verdict and utilisation columns of the fatigue table are narrower
# (a third item: the column's width), so that its fourteen columns need no
# more room than thirteen of the common width.
NARROW = 6
# A range or verdict number (1 met, 3 not met; the shear's ranges 1 to 3)
# is a whole number, as its legend names it.
WHOLE = "whole"
RANGE_SB, RANGE_AB = ("SB", "-", 10, WHOLE), ("AB", "-", 10, WHOLE)
# The design summary's marks of a station's failing checks: a set of
# digits, printed as a whole number ("178": marks 1, 7 and 8) and left out of
# the extreme lines, where a smallest or largest set means nothing.
MARK_NW = ("NW", "-", 10, "marks")
UC = ("Uc", "-")
FATIGUE_UC, FATIGUE_UV, FATIGUE_AB = ("Uc", "-", NARROW), ("Uv", "-", NARROW), ("AB", "-", NARROW, WHOLE)
W_MM = "mm"


# Reinforcement lists of the design sets.
REINF = [AS_O, AS_U, MUE, ASQ]
DESIGN = [ASB_O, ASB_U, AS0_O, AS0_U, DAS_O, DAS_U, AS_O, AS_U, MUE, ASQ]
CRACK = [ASMIN_O, ASMIN_U, AS0_O, AS0_U, DAS_O, DAS_U, AS_O, AS_U, MUE]
# Timber and steel checks: stresses, utilisations, deflections.
SIG, SIG_V, U_SIG = (SIGMA, STRESS), (SIGMA + " v", STRESS), ("U" + SIGMA, "-")
W = [("w", W_MM), ("w,zul", W_MM), ("winst", W_MM), ("wfin", W_MM), ("wnet,fin", W_MM), ("w0", W_MM)]


def deflections(n):
    """The deflection columns of the timber serviceability tables."""
    return [W[k % len(W)] for k in range(n)]


# (base name, kind, title, column heads)
TABLES = [
    ("BO_AS", 65, "Längsbewehrung", [AS_O, AS_U]),
    ("BO_ASALL", 65, "Bewehrung", [AS_O, AS_U, MUE, ASQ]),
    ("BO_ASQ", 65, "Schubbewehrung", [ASQ]),
    ("BO_BASALL", 65, "Bewehrung", [AS_O, AS_U, MUE, ASQ]),
    ("BO_DEFORM", 65, "Extremale Verformungen" + ALONG, [U_ALONG, W_ACROSS, PHI]),
    ("BO_EPS", 65, "Extremale Stabkennzahlen", [EPS]),
    ("BO_HolzEC5VerformungenDurchbiegungen", 65, "Extremale Durchbiegungen", deflections(11)),
    ("BO_HolzTragfaehigkeitAusnutzungen", 65, "Ausnutzungen", [U_SIG, ("U" + SIGMA + ",t", "-"), ("U" + TAU_, "-"), UTIL]),
    ("BO_HolzTragfaehigkeitSpannungen", 65, "Extremale Spannungen", [("min " + SIGMA, STRESS), ("max " + SIGMA, STRESS), TAU]),
    ("BO_HolzVerformungenBQSDurchbiegungen", 65, "Extremale Durchbiegungen", deflections(5)),
    ("BO_HolzVerformungenBSDurchbiegungen", 65, "Extremale Durchbiegungen", deflections(6)),
    ("BO_MUE", 65, "Bewehrungsgrad", [MUE]),
    ("BO_QSIG", 65, "Spannungen", [SIG_V]),
    ("BO_QSPALL", 65, "Nachweisergebnisse", [UTIL]),
    ("BO_SB", 65, "Extremale Bodenpressungen", [SOIL]),
    ("BO_SCHNITT", 65, "Extremale Schnittgrößen", [N, V, M]),
    ("BO_U", 65, "Ausnutzung", [UTIL]),
    ("B_AS", 9, "Längsbewehrung", [AS_O, AS_U]),
    ("B_AS0", 9, "Grundbewehrung", [AS0_O, AS0_U]),
    ("B_ASALL", 9, "Bewehrung", REINF),
    ("B_ASALLNW", 9, "Bewehrung", REINF + [MARK_NW]),
    ("B_ASQ", 9, "Schubbewehrung", [ASQ]),
    ("B_BASALL", 9, "Bemessung", DESIGN),
    ("B_Bemessung1NASQ", 9, "Schubnachweis", [VED, VRDCT, VRDMAX, RANGE_SB, ASQ]),
    ("B_DEFORM", 9, "Verformungen" + ALONG, [U_ALONG, W_ACROSS, PHI]),
    ("B_EPS", 9, "Stabkennzahl", [EPS]),
    ("B_Ermuedung1NWRES", 9, "Ermüdung",
     [AS_O, AS_U, ("min " + SIGMA + " so", STRESS), ("max " + SIGMA + " so", STRESS), DSIG_SO, ("min " + SIGMA + " su", STRESS),
      ("max " + SIGMA + " su", STRESS), DSIG_SU, ("min " + SIGMA + " c", STRESS), FATIGUE_UC, FATIGUE_UV, FATIGUE_AB]),
    ("B_HSIG", 9, "Spannungen", [SIG_V, TAU]),
    ("B_HSPALL", 9, "Nachweisergebnisse", [SIG_V, TAU, (SIGMA + " D/" + SIGMA + " Z", "-"), U_SIG, UTIL]),
    ("B_HolzEC5VerformungenDurchbiegungen", 9, "Durchbiegungen", deflections(10)),
    ("B_HolzEC5VerformungenDurchbiegungenLK", 9, "Durchbiegungen", deflections(7)),
    ("B_HolzEC5VerformungenNachweis", 9, "Nachweisergebnisse", deflections(10) + [UTIL]),
    ("B_HolzEC5VerformungenNachweisLK", 9, "Nachweisergebnisse", deflections(7) + [UTIL]),
    ("B_HolzTragfaehigkeitAusnutzungen", 9, "Ausnutzungen", [U_SIG, ("U" + SIGMA + ",t", "-"), ("U" + TAU_, "-"), UTIL]),
    ("B_HolzTragfaehigkeitNachweis", 9, "Nachweisergebnisse",
     [(SIGMA + " u", STRESS), SIG, ("max " + SIGMA, STRESS), TAU, U_SIG, ("U" + SIGMA + ",t", "-"), ("U" + TAU_, "-"), UTIL]),
    ("B_HolzTragfaehigkeitSpannungen", 9, "Spannungen", [SIG, ("max " + SIGMA, STRESS), TAU]),
    ("B_HolzVerformungenBQSDurchbiegungen", 9, "Durchbiegungen", deflections(4)),
    ("B_HolzVerformungenBQSDurchbiegungenLK", 9, "Durchbiegungen", deflections(3)),
    ("B_HolzVerformungenBQSNachweis", 9, "Nachweisergebnisse", deflections(4) + [UTIL]),
    ("B_HolzVerformungenBQSNachweisLK", 9, "Nachweisergebnisse", deflections(3) + [UTIL]),
    ("B_HolzVerformungenBSDurchbiegungen", 9, "Durchbiegungen", deflections(6)),
    ("B_HolzVerformungenBSDurchbiegungenLK", 9, "Durchbiegungen", deflections(4)),
    ("B_HolzVerformungenBSNachweis", 9, "Nachweisergebnisse", deflections(6) + [UTIL]),
    ("B_HolzVerformungenBSNachweisLK", 9, "Nachweisergebnisse", deflections(4) + [UTIL]),
    ("B_IEFF", 9, "Effektive Steifigkeit", [IEFF]),
    ("B_MI", 9, "Biegemoment", [M]),
    ("B_MUE", 9, "Bewehrungsgrad", [MUE]),
    ("B_NASQ", 9, "Schubnachweis", [V, TAU, TAU0, RANGE_SB, ASQ]),
    ("B_NWAS", 9, "Bewehrung", [AS0_O, AS0_U, DAS_O, DAS_U, AS_O, AS_U, MUE]),
    ("B_QI", 9, "Normal- und Querkraft", [N, V]),
    ("B_QSIG", 9, "Spannungen", [SIG_V]),
    ("B_QSPALL", 9, "Nachweisergebnisse", [UTIL]),
    ("B_Riss1NWRES", 9, "Grenzdurchmesser", [AS_O, AS_U, DS_O, DS_U, S_O, S_U, RANGE_AB]),
    ("B_Riss1WK", 9, "Rissbreite", [AS_O, AS_U, WK_O, WK_U, RANGE_AB]),
    ("B_RissBASALL", 9, "Rissnachweis", CRACK),
    ("B_SB", 9, "Bodenpressung", [SOIL]),
    ("B_SCHNI", 9, "Schnittgrößen", [N, V, M]),
    ("B_SIG", 9, "Spannungen", [(SIGMA + " el", STRESS), TAU, SIG_V]),
    ("B_SPALL", 9, "Nachweisergebnisse",
     [(SIGMA + " el", STRESS), TAU, SIG_V, ("max " + SIGMA + " el", STRESS), ("Mpl,N,V", "kNm/m"), U_SIG, ("c/t 0-0", "-"),
      ("c/t --0", "-"), UTIL]),
    ("B_SchwingNWRES", 9, "Schwingbreite", [AS_O, AS_U, DSIG_SO, DSIG_SU]),
    ("B_Spannung1NWRES", 9, "Spannungen", [AS_O, AS_U, SIG_SO, SIG_SU, SIG_C, RANGE_AB]),
    ("B_Spannung1NWXRES", 9, "Spannungen",
     [AS_O, AS_U, ("min " + SIGMA + " so", STRESS), ("max " + SIGMA + " so", STRESS), ("min " + SIGMA + " su", STRESS),
      ("max " + SIGMA + " su", STRESS), ("min " + SIGMA + " c", STRESS), RANGE_AB]),
    ("B_U", 9, "Ausnutzung", [UTIL]),
    ("B_UALL", 9, "Ausnutzungen", [U_SIG, ("c/t 0-0", "-"), ("c/t --0", "-"), UTIL]),
    ("B_UI", 9, "Durchbiegung quer zum Stab", [W_ACROSS]),
    ("B_XASQ", 9, "Schubnachweis", [TAU, TAU0, RANGE_SB, ASQ]),
    ("B_XDEFORM", 9, "Extremale Verformungen" + ALONG, [U_ALONG, W_ACROSS, PHI]),
    ("B_XEPS", 9, "Extremale Stabkennzahl", [EPS]),
    ("B_XIEFF", 9, "Effektive Steifigkeit", [("Ieff/Ib o", "-"), ("Ieff/Ib u", "-")]),
    ("B_XMI", 9, "Extremales Biegemoment", [M]),
    ("B_XQI", 9, "Extremale Normal- und Querkraft", [N, V]),
    ("B_XSB", 9, "Extremale Bodenpressung", [SOIL]),
    ("B_XSCHNI", 9, "Extremale Schnittgrößen", [N, V, M]),
    ("B_XUI", 9, "Extremale Durchbiegung quer zum Stab", [W_ACROSS]),
    ("C_DEFORM", 65, "Verformungen" + GLOBAL, [UX, UZ, PHI]),
    ("C_LMI", 65, "Lagermomente", [("M", "kNm/m")]),
    ("C_LQI", 65, "Lagerkräfte", [("R y", "kN/m"), ("R z", "kN/m")]),
    ("C_LREACT", 65, "Lagerreaktionen", [("R y", "kN/m"), ("R z", "kN/m"), ("M", "kNm/m")]),
    ("C_LRESULT", 65, "Lagerreaktionen und Verformungen",
     [("R y", "kN/m"), ("R z", "kN/m"), ("M", "kNm/m"), UX, UZ, PHI]),
    ("C_MI", 65, "Lagermomente", [("M", "kNm/m")]),
    ("C_QI", 65, "Lagerkräfte", [("R y", "kN/m"), ("R z", "kN/m")]),
    ("C_REACT", 65, "Lagerreaktionen", [("R y", "kN/m"), ("R z", "kN/m"), ("M", "kNm/m")]),
    ("C_RESULT", 65, "Lagerreaktionen und Verformungen",
     [("R y", "kN/m"), ("R z", "kN/m"), ("M", "kNm/m"), UX, UZ, PHI]),
    ("C_UI", 65, "Verschiebungen" + GLOBAL, [UX, UZ]),
    ("C_XDEFORM", 65, "Extremale Verformungen" + GLOBAL, [UX, UZ, PHI]),
    ("C_XMI", 65, "Extremale Lagermomente", [("M", "kNm/m")]),
    ("C_XQI", 65, "Extremale Lagerkräfte", [("R y", "kN/m"), ("R z", "kN/m")]),
    ("C_XREACT", 65, "Extremale Lagerreaktionen", [("R y", "kN/m"), ("R z", "kN/m"), ("M", "kNm/m")]),
    ("C_XRESULT", 65, "Extremale Lagerreaktionen und Verformungen",
     [("R y", "kN/m"), ("R z", "kN/m"), ("M", "kNm/m"), UX, UZ, PHI]),
    ("C_XUI", 65, "Extremale Verschiebungen" + GLOBAL, [UX, UZ]),
    ("P_DEFORM", 65, "Verformungen" + GLOBAL, [UX, UZ, PHI]),
    ("P_UI", 65, "Verschiebungen" + GLOBAL, [UX, UZ]),
    ("P_XDEFORM", 65, "Extremale Verformungen" + GLOBAL, [UX, UZ, PHI]),
    ("P_XUI", 65, "Extremale Verschiebungen" + GLOBAL, [UX, UZ]),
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

# The captions of the print-list generator's pictures: what the diagram
# shows and its unit.
CAPTIONS = {
    "V_AS": ("Längsbewehrung As oben/unten", "cm\u00b2/m"),
    "V_AS0": ("Grundbewehrung As0", "cm\u00b2/m"),
    "V_ASQ": ("Schubbewehrung as\u00fc", "cm\u00b2/m\u00b2"),
    "V_BAS": ("Biegebewehrung Asb oben/unten", "cm\u00b2/m"),
    "V_BT00": ("Ausnutzung Beton", "-"),
    "V_BT_00": ("Ausnutzung Betonstahl", "-"),
    "V_DAS": ("Zusatzbewehrung " + DELTA + "As oben/unten", "cm\u00b2/m"),
    "V_EPS": ("Stabkennzahl " + EPSILON, "-"),
    "V_HKMOD": ("Modifikationsbeiwert kmod", "-"),
    "V_HTAUQ": ("Schubspannung " + TAU_ + " aus Querkraft", STRESS),
    "V_HW": ("Durchbiegung w", W_MM),
    "V_HW0": ("Überhöhung w0", W_MM),
    "V_HWA": ("Durchbiegung wA", W_MM),
    "V_HWAREQ": ("maßgebende Durchbiegung wA", W_MM),
    "V_HWB": ("Durchbiegung wB", W_MM),
    "V_HWBREQ": ("maßgebende Durchbiegung wB", W_MM),
    "V_HWREQ": ("maßgebende Durchbiegung w", W_MM),
    "V_M": ("Biegemoment M", "kNm/m"),
    "V_MUE": ("Bewehrungsgrad " + MU + " s", "%"),
    "V_N": ("Normalkraft N", "kN/m"),
    "V_NAS0": ("Grundbewehrung As0 oben/unten", "cm\u00b2/m"),
    "V_Q": ("Querkraft Q", "kN/m"),
    "V_RissMinAS": ("Mindestbewehrung As,min aus Rissnachweis", "cm\u00b2/m"),
    "V_SB": ("Bodenpressung " + SIGMA + " b", "kN/m\u00b2"),
    "V_SO": ("Randspannung " + SIGMA + " oben", STRESS),
    "V_SU": ("Randspannung " + SIGMA + " unten", STRESS),
    "V_SV": ("Vergleichsspannung " + SIGMA + " v", STRESS),
    "V_TAU": ("Schubspannung " + TAU_, STRESS),
    "V_U": ("Ausnutzung U", "-"),
    "V_USP": ("Ausnutzung der Spannungen U" + SIGMA, "-"),
    "V_XHSIG": ("extremale Normalspannung " + SIGMA, STRESS),
}
# The captions of the marked curves of one range: the picture writer gives
# them the highest value alone; the others get two values.
HIGHEST_ONLY = "V_ASQ V_BT00 V_BT_00 V_HKMOD V_HTAUQ V_MUE V_SV V_TAU V_U V_USP".split()

NUMBER = " %10.3f"
NUMBER_HEAD = " %10s"
# The row number column is as wide as the word that heads the extreme lines,
# so that their values stand under the columns.
ROW_NUMBER, ROW_HEAD, ROW_BLANK = " %7d", " %7s", " " * 8
GRID_NUMBER, GRID_HEAD = " %3d %3d", " %3s %3s"
PART_TITLES = {"BO": "je Stab", "C": "je Lagerknoten", "P": "je Knoten"}
LOCATION_TITLES = ["in den Knoten", "in den Rasterpunkten", "als Min/Max-Raster"]
GRID_CELL = PART.join(("", " Raster %.2f x %.2f ab %.2f, %.2f"))


# The line under a table's extreme lines that explains its verdict column.
VERDICT_AB = " AB: 1 erfüllt, 3 nicht erfüllt"
LEGENDS = {
    # The marks are those the engine writes (its Steel_Mark_Texts), one
    # digit each: a single mark of an older set reads as the same set.
    "B_ASALLNW": (" NW: die Ziffern der Nachweise, die an der Stelle nicht erfüllt oder nicht geführt sind"
                  " (13: 1 und 3), 0 alle erfüllt:",
                  "     1 Biegung nicht bemessbar, 2 Riss nicht einzuhalten, 3 VEd > VRd,max, 4 Querkraft nicht erfüllt,",
                  "     5 As > größte Bewehrung (beide Seiten zusammen), 6 Riss nicht geführt, 7 Spannungen nicht erfüllt,",
                  "     8 Ermüdung nicht erfüllt, 9 Ermüdung, Spannungen oder Fuge nicht geführt;"
                  " asü ----: Querkraft nicht erfüllt, keine Bügel gesetzt"),
    "B_Bemessung1NASQ": " SB: 1 ohne, 2 mit Schubbewehrung, 3 nicht erfüllt (asü 0)",
    "B_Ermuedung1NWRES": VERDICT_AB + " (Schwingbreite über der Grenze, Uc oder Uv über 1); Uv der Querkraft, ---- nicht geführt",
    "B_Riss1NWRES": VERDICT_AB,
    "B_Riss1WK": VERDICT_AB,
    # The parts' table takes the largest values of their stations; the
    # stirrups of a failed shear check are no value and not among them.
    "BO_ASALL3": " Die größten Werte je Stab; wo Nachweise nicht erfüllt oder nicht geführt sind, sagt die Spalte NW"
                 " der Tabelle Bewehrung",
    # The range check's set carries no verdict: the line says where it is.
    "B_SchwingNWRES": (" Eine Stelle mit " + DELTA + SIGMA + " s über der zulässigen Schwingbreite trägt NW 8 in der"
                       " Tabelle Bewehrung; die Grenze nennt die Bemessungsliste",
                       " " + DELTA + SIGMA + " s ----: Seite ohne Bewehrung, keine Stahlspannung"),
    "B_Spannung1NWRES": VERDICT_AB,
    "B_Spannung1NWXRES": VERDICT_AB,
}


def is_marks(column):
    return len(column) > 3 and column[3] == "marks"


def number(column):
    """The row format of a value column: its own width, else the common one;
    a set of marks and a range or verdict number as a whole number."""
    if is_marks(column) or (len(column) > 3 and column[3] == WHOLE):
        return " %%%d.0f" % column[2]
    return " %%%d.3f" % column[2] if len(column) > 2 else NUMBER


def numbers(columns):
    return "".join(number(c) for c in columns)


def cell(text, fmt=None):
    """A cell line: its text and, when given, its format part."""
    return text if fmt is None else text + PART + fmt


def table(name, heads, columns=((), ()), closing=((), ()), rows=(), layout=(-1, 0, 1, 0, 0, 0, 0), option=0,
          refs=None):
    """One format: heading sections (and, when given, the four cell
    reference slots), column sections, closing sections, no column
    positions, the layout numbers and the row formats."""
    counts = [len(s) for s in heads] + list(refs or ())
    out = ["#" + name, " ".join(str(n) for n in counts)]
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


def extremes(places, columns, word="", legend=None):
    """Closing section 1: the minima and the maxima of the value columns,
    their words in the row number column; the room of the places (the
    position, or x and y) stays blank, since the extremes of the columns
    occur at different places; `word` is the room of the rows' min/max
    word; then the legend of a verdict column, when given (a line, or a
    tuple of lines)."""
    # The marks close the row: their extremes, the last arguments, are left
    # unprinted.
    valued = [c for c in columns if not is_marks(c)]
    assert valued == columns[:len(valued)], "marks must be the last columns"
    values = " " * len(NUMBER % 0) * places + word + numbers(valued)
    lines = (cell(" Minimum", " Minimum" + values), cell(" Maximum", " Maximum" + values))
    if not legend:
        return (), lines
    return (), lines + (legend if isinstance(legend, tuple) else (legend,))


def grid_extremes(n):
    """The extreme lines of a min/max grid: the minima of the n value
    columns under its minimum half, the maxima under its maximum half; the
    room of x and y stays blank."""
    place = " " * len(NUMBER % 0) * 2
    numbers = place + NUMBER * n
    return (), (cell(" Minimum", " Minimum" + numbers),
                cell(" Maximum", " Maximum" + " " * len(NUMBER % 0) * (n + 2) + numbers))


def heads(columns):
    """The symbol line and the unit line of the value columns."""
    def head(c, text):
        return " %%%ds" % c[2] % text if len(c) > 2 else NUMBER_HEAD % text
    return ("".join(head(c, c[0]) for c in columns), "".join(head(c, "[%s]" % c[1]) for c in columns))


# The envelopes: tables of paired components (the minima, then the maxima;
# the catalogue's table records mark them). Each object prints two rows, the
# minima with its number and place, then the maxima, each led by its word
# (row formats 0 and 1: the minima with and without the number; 2: the
# maxima).
ENVELOPES = {"BO_DEFORM", "BO_EPS", "BO_SB", "BO_SCHNITT", "B_XDEFORM", "B_XEPS", "B_XMI", "B_XQI", "B_XSB", "B_XSCHNI",
             "B_XUI", "C_XDEFORM", "C_XMI", "C_XQI", "C_XREACT", "C_XRESULT", "C_XUI", "P_XDEFORM", "P_XUI"}
MIN_WORD, MAX_WORD, NO_WORD = " min", " max", "    "


def rows_of(lead, blank_lead, columns, envelope):
    """The row formats: `lead` the integer columns and the places of a row,
    `blank_lead` the same room without the number. The maxima stand in the
    row of the minima: their row leaves the room of the number and the
    places blank."""
    values = numbers(columns)
    if not envelope:
        return [lead + values]
    room = len(blank_lead.replace(NUMBER, " " * len(NUMBER % 0)))
    return [lead + MIN_WORD + values, blank_lead + MIN_WORD + values, " " * room + MAX_WORD + values]


def result_table(base, kind, title, columns, location):
    n = len(columns)
    envelope = base in ENVELOPES
    word = NO_WORD if envelope else ""
    symbols, units = heads(columns)
    if kind == 65:
        where = LOCATION_TITLES[location] if location < 3 else PART_TITLES.get(base.split("_")[0], "je Bauteil")
        title = "%s %s" % (title, where)
    title = " " + title
    object_cell = cell("", " %s %s")
    layer_cell = cell("", " %s: %s")
    if kind == 9 or location == 0:
        # Along the lines the place is the position, at the nodes x and y.
        places = ["Stelle"] if kind == 9 else ["x", "y"]
        head = ROW_HEAD % "Nr" + "".join(NUMBER_HEAD % p for p in places) + word + symbols
        unit_line = ROW_HEAD % "" + NUMBER_HEAD % "[m]" * len(places) + word + units
        lead = NUMBER * len(places)
        rows = rows_of(ROW_NUMBER + lead, ROW_BLANK + lead, columns, envelope)
        if kind == 9 and not envelope:
            rows.append(ROW_BLANK + lead + numbers(columns))
        # The extreme lines take the values alone (option 0x1 of the line
        # tables; the node tables leave the place out themselves).
        return table(base + "0", [[title], [object_cell], [layer_cell, cell("", " Grenzen %.2f %%, %.3f")]],
                     ([head], [unit_line]), extremes(len(places), columns, word, LEGENDS.get(base)), rows,
                     option=0x1 if kind == 9 else 0)
    if location == 1:
        head = GRID_HEAD % ("i", "j") + NUMBER_HEAD % "x" + NUMBER_HEAD % "y" + word + symbols
        unit_line = GRID_HEAD % ("", "") + NUMBER_HEAD % "[m]" + NUMBER_HEAD % "[m]" + word + units
        rows = rows_of(GRID_NUMBER + NUMBER * 2, ROW_BLANK + NUMBER * 2, columns, envelope)
        return table(base + "1", [[title], [object_cell], [layer_cell, GRID_CELL]], ([head], [unit_line]),
                     extremes(2, columns, word), rows)
    if location == 2:
        # Where each cell lies, then its values: the smallest under the
        # minimum half, the largest under the maximum half, each half named
        # in a line above its columns.
        width = len(NUMBER % 0) * (n + 2)
        groups = GRID_HEAD % ("", "") + "".join(" " + w.center(width - 1, "-") for w in (" Minima ", " Maxima "))
        half = NUMBER_HEAD % "x" + NUMBER_HEAD % "y" + symbols
        unit_half = NUMBER_HEAD % "[m]" + NUMBER_HEAD % "[m]" + units
        return table(base + "2", [[title], [object_cell], [layer_cell, GRID_CELL]],
                     ([groups, GRID_HEAD % ("i", "j") + half + half], [GRID_HEAD % ("", "") + unit_half + unit_half]),
                     grid_extremes(n), [GRID_NUMBER + NUMBER * (2 * n + 4)])
    head = ROW_HEAD % "Nr" + word + symbols
    unit_line = ROW_HEAD % "" + word + units
    return table(base + "3", [[title], [object_cell], [layer_cell]], ([head], [unit_line]),
                 extremes(0, columns, word, LEGENDS.get(base + "3")),
                 rows_of(ROW_NUMBER, ROW_BLANK, columns, envelope))


# The line graphics of the frame's results in words, and their curves with
# their units; the others keep their short names.
ALL_LINE_GRAPHICS = "XY_BEAM_STD"  # every curve of the set: titled "Liniengrafiken" alone
SET_TITLES = {
    "XY_BEAM_SCHNI": "Schnittgrößen", "XY_BEAM_QI": "Normal- und Querkraft",
    "XY_BEAM_MI": "Biegemoment", "XY_BEAM_UI": "Durchbiegung", "XY_BEAM_SB": "Bodenpressung",
    "XY_BEAM_EPS": "Stabkennzahl", "XY_BEAM_ASALL": "Bewehrung", "XY_BEAM_ASL": "Längsbewehrung",
    "XY_BEAM_AS": "Bewehrung", "XY_BEAM_ASQ": "Schubbewehrung", "XY_BEAM_ASD": "Druckbewehrung",
    "XY_BEAM_BASALL": "Nachweisergebnisse", "XY_BEAM_NWALL": "Nachweisergebnisse", "XY_BEAM_U": "Ausnutzung",
    "XY_BEAM_UALL": "Ausnutzungen", "XY_BEAM_IEFF": "effektive Steifigkeit",
}
CURVE_LABELS = {
    "UX": "u [mm]", "XUX": "u [mm]", "UZ": "w [mm]", "XUZ": "w [mm]", "QX": "N [kN/m]", "XQX": "N [kN/m]",
    "QZ": "Q [kN/m]", "XQZ": "Q [kN/m]", "MY": "M [kNm/m]", "XMY": "M [kNm/m]",
    "SBZ": SIGMA + " b [kN/m\u00b2]", "XSBZ": SIGMA + " b [kN/m\u00b2]", "EPS": EPSILON + " [-]", "XEPS": EPSILON + " [-]",
    "AS": "As oben/unten [cm\u00b2/m]", "ASO": "As oben [cm\u00b2/m]", "ASU": "As unten [cm\u00b2/m]",
    "NWAS0": "As0 oben/unten [cm\u00b2/m]", "MUE": MU + " s [%]", "ASQ": "as\u00fc [cm\u00b2/m\u00b2]",
}


def line_graphics():
    out = []
    for name in SETS:
        title = SET_TITLES.get(name, name[len("XY_BEAM_"):])
        title = "Liniengrafiken" if name == ALL_LINE_GRAPHICS else "Liniengrafik " + title
        out += table(name, [[" " + title], [cell("", " %s %s  L = %.2f m")],
                            [cell("", " %s: %s")]], rows=[" "])
    for name in CURVES:
        label = name[len("XY_BEAM_FRM_"):] if name.startswith("XY_BEAM_FRM_") else name
        label = CURVE_LABELS.get(label, label)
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
    # The frame objects' names carry their word ("Knoten 3", "Stab 2",
    # "Stabzug 1"): the heading cells print the name as it is.
    out += table("ROFA2DNodeInfo", [[cell(" Knoten", " %s")], [], []], rows=[
        " x = %10.3f m   z = %10.3f m", " ", " ", " ux = %s mm   uz = %s mm   phi = %s mrad"])
    out += table("ROFA2DConstraintNodeInfo", [[cell(" Lagerknoten", " %s")], [], []], rows=[
        " Lager x: %s   z: %s   phi: %s", "fest", "frei", "%s kN/m", "%s kNm/rad",
        " x = %10.3f m   z = %10.3f m", " ", " ",
        " ux = %s mm   uz = %s mm   phi = %s mrad", " Fx = %s kN   Fz = %s kN   M = %s kNm"])
    out += table("ROFA2DBeamInfo", [[cell(" Stab", " %s %s")], [cell(" ", " von Knoten %d nach %d, L = %.3f m")],
                                    []], rows=[
        " Anfangsknoten %6d   x = %10.3f m   z = %10.3f m", " Endknoten %6d   x = %10.3f m   z = %10.3f m",
        " ", " ", " ", " Querschnitt h x b = %.1f x %.1f cm",
        " Querschnitt h x b = %.1f x %.1f cm am Anfang, %.1f x %.1f cm am Ende", " Bettung %.1f kN/m" + CUBED,
        " Querschnittswerte %.3f / %.3f"])
    out += table("ROFA2DBeamGroupInfo", [[cell(" Stabgruppe", " %s %s")], [cell(" ", " %d Stäbe")], []],
                 rows=[" Stab %6d   von %6d nach %6d   L = %10.3f m"])
    out += table("ROFA2DViewInfo", [[" System"], [], [cell("", " Ergebnissatz %s: %s")]], rows=[
        " ", " Stabwerte", " Stab %6d %10.3f %10.3f %10.3f %10.3f", " Stationswerte",
        " Stab %6d %10.3f %10.3f %10.3f"])
    # The quantity, the result set (cell reference slot 1 names section 1,
    # cell 0) and the value range with its unit.
    for name, (what, unit) in CAPTIONS.items():
        caption = " Wertebereich bis %.3f " if name in HIGHEST_ONLY else " Wertebereich %.3f bis %.3f "
        out += table(name, [[" %s [%s]" % (what, unit)], [cell("", " %s: %s")], [cell("", caption + unit.replace("%", "%%"))]],
                     rows=[" "], refs=(0, 2, 0, 0))
    return out


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "data", "program", "RFTABLES.DEF")
    lines = []
    for base, kind, title, columns in TABLES:
        for location in ((0, 1, 2, 3) if kind == 65 else (0,)):
            lines += result_table(base, kind, title, columns, location) + [""]
    for block in (line_graphics(), information_tables()):
        lines += block + [""]
    with open(target, "wb") as f:
        f.write("\n".join(lines).encode("cp437"))


if __name__ == "__main__":
    main()
