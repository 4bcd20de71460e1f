#!/usr/bin/env python3
"""Writes the print selection of the retaining wall (application 80) into
data/program: what the print-list generator can print for a wall, what it
prints by default, and the templates that STELVO copies into every project.

  - "PRV00080.DEF": the print items: one catalogue item (id 0, pattern
    "A*.QTV") that writes every result set of the engine's catalogue into
    the list file "_DRL.OLI";
  - "OBJS0080.PSL": the selection definition: the element classes "System"
    (key 1, no elements: outputs written once for the whole system) and
    "Stäbe" (key 2: outputs chosen per beam) with the wall's two beam chains,
    the stem (object 1) and the base slab (object 2), as elements (values
    above 1000 ask for a beam chain); one variant (key 0) naming the files;
  - "L0000080.PSL": the list selection: one entry per result category of the
    wall, keyed by the category of the result-set codes (2 load pictures,
    5 design summary, 7 extremes of a check, 11 check values of a designed
    check), each offering per-beam tables and line graphics, system tables
    and pictures; one item of id 0 per entry stands for every result set of
    its category;
  - "X0000080.PSL": the graphic selection: the same entries with their
    pictures only;
  - "S0000080.PSL": the default choices of the list selection (LIST_CHOICES,
    every beam);
  - "Y0000080.PSL": the default choices of the graphic selection (the
    pictures marked in the definition, every beam);
  - "AAAAL080.PSL": the project's item file "L000.PSL" (no items of its own:
    the definition's items serve every wall);
  - "AAAAS080.PSL": the project's choice file "S000.PSL", the default
    choices of the list selection.

Output ids and their catalogue rows come from the print-item component
tables (per beam, system, pictures) of the print-list generator. Texts are
code page 850; every line stays below 99 bytes (STELVO copies the templates
in reads of 99 bytes).

Usage: make_print_selection.py [--check] [directory]   (default: data/program)
  --check: writes nothing; names each file of the directory that differs
           from what the script writes and exits with 1 if there is one.
"""
import argparse
import os
import sys
import tempfile

APPLICATION = 80
LIST_FILE = "_DRL.OLI"
SYSTEM, BEAMS = 1, 2  # element-class keys
# Output codes.
TABLE, PICTURES, LINE_GRAPHIC = 1, 10, 11

CLASSES = [
    # number, key, default mark, name, text
    (1, SYSTEM, 1, "System", "das ganze System"),
    (2, BEAMS, 1, "Stäbe", "Wandschaft und Fundamentplatte"),
]
# value (above 1000: a beam chain), object number, mark, class key, number, name
ELEMENTS = [
    (1001, 1, 1, BEAMS, 1, "Wandschaft"),
    (1002, 2, 1, BEAMS, 2, "Fundamentplatte"),
]

# key (result category), name, text, outputs: (code, id, class, default, name, short text)
ENTRIES = [
    (2, "Lastbild", "Ergebnisse der Lastbilder", [
        (TABLE, 2210, BEAMS, False, "Verformungen je Stab", "Verformungen"),
        (TABLE, 2212, BEAMS, True, "Schnittgrößen je Stab", "Schnittgrößen"),
        (TABLE, 2215, BEAMS, False, "Bodenpressung je Stab", "Bodenpressung"),
        (LINE_GRAPHIC, 2201, BEAMS, False, "Liniengrafik der Durchbiegung", "Durchbiegung"),
        (LINE_GRAPHIC, 2202, BEAMS, False, "Liniengrafik der Schnittgrößen", "Schnittgrößen"),
        (LINE_GRAPHIC, 2205, BEAMS, False, "Liniengrafik der Bodenpressung", "Bodenpressung"),
        (TABLE, 2050, SYSTEM, False, "Extremwerte der Verformungen", "extr. Verformungen"),
        (TABLE, 2052, SYSTEM, False, "Extremwerte der Schnittgrößen", "extr. Schnittgrößen"),
        (TABLE, 2055, SYSTEM, False, "Extremwerte der Bodenpressung", "extr. Bodenpressung"),
        (TABLE, 2403, SYSTEM, True, "Lagerreaktionen", "Lagerreaktionen"),
        (TABLE, 2401, SYSTEM, False, "Verformungen der Lagerknoten", "Lagerverformungen"),
        (TABLE, 2500, SYSTEM, False, "Verformungen der Knoten", "Knotenverformungen"),
        (PICTURES, 2001, SYSTEM, True, "Bild des verformten Systems", "verformtes System"),
        (PICTURES, 2912, SYSTEM, True, "Bilder der Schnittgrößen", "Schnittgrößen"),
        (PICTURES, 2915, SYSTEM, True, "Bild der Bodenpressung", "Bodenpressung"),
    ]),
    (5, "Bemessung", "Bemessung der Stäbe", [
        (TABLE, 5215, BEAMS, True, "Bewehrung je Stab", "Bewehrung"),
        (TABLE, 5213, BEAMS, False, "Längsbewehrung je Stab", "Längsbewehrung"),
        (TABLE, 5216, BEAMS, False, "Bewehrungsgrad je Stab", "Bewehrungsgrad"),
        (TABLE, 5220, BEAMS, False, "Grundbewehrung je Stab", "Grundbewehrung"),
        (LINE_GRAPHIC, 5205, BEAMS, False, "Liniengrafik der Bewehrung", "Bewehrung"),
        (LINE_GRAPHIC, 5206, BEAMS, False, "Liniengrafik des Bewehrungsgrads", "Bewehrungsgrad"),
        (TABLE, 5056, SYSTEM, True, "Bewehrung des Systems", "Bewehrung"),
        (PICTURES, 5915, SYSTEM, True, "Bilder der Bewehrung", "Bewehrung"),
        (PICTURES, 5920, SYSTEM, False, "Bild der Grundbewehrung", "Grundbewehrung"),
    ]),
    (7, "Extremwerte", "Extremwerte der Nachweise", [
        (TABLE, 7250, BEAMS, False, "extr. Verformungen je Stab", "Verformungen"),
        (TABLE, 7252, BEAMS, True, "extr. Schnittgrößen je Stab", "Schnittgrößen"),
        (TABLE, 7255, BEAMS, False, "extr. Bodenpressung je Stab", "Bodenpressung"),
        (TABLE, 7256, BEAMS, False, "extr. Stabkennzahlen je Stab", "Stabkennzahlen"),
        (LINE_GRAPHIC, 7201, BEAMS, False, "Liniengrafik der Durchbiegung", "Durchbiegung"),
        (LINE_GRAPHIC, 7202, BEAMS, False, "Liniengrafik der Schnittgrößen", "Schnittgrößen"),
        (LINE_GRAPHIC, 7205, BEAMS, False, "Liniengrafik der Bodenpressung", "Bodenpressung"),
        (TABLE, 7050, SYSTEM, False, "extr. Verformungen des Systems", "Verformungen"),
        (TABLE, 7052, SYSTEM, True, "extr. Schnittgrößen des Systems", "Schnittgrößen"),
        (TABLE, 7055, SYSTEM, False, "extr. Bodenpressung des Systems", "Bodenpressung"),
        (TABLE, 7403, SYSTEM, False, "extr. Lagerreaktionen", "Lagerreaktionen"),
        (TABLE, 7275, BEAMS, False, "extr. Rissbreiten je Stab", "Rissbreiten"),
        (TABLE, 7271, BEAMS, False, "extr. Grenzdurchmesser je Stab", "Grenzdurchmesser"),
        (TABLE, 7274, BEAMS, False, "extr. Spannungen je Stab", "Spannungen"),
        (PICTURES, 7952, SYSTEM, True, "Bilder der extr. Schnittgrößen", "Schnittgrößen"),
        (PICTURES, 7955, SYSTEM, True, "Bild der extr. Bodenpressung", "Bodenpressung"),
        (PICTURES, 7965, SYSTEM, False, "Bilder der Bewehrung", "Bewehrung"),
    ]),
    (11, "Nachweiswerte", "Nachweiswerte der Bemessung", [
        (TABLE, 11252, BEAMS, False, "Schnittgrößen je Stab", "Schnittgrößen"),
        (TABLE, 11265, BEAMS, True, "Bewehrung je Stab", "Bewehrung"),
        (TABLE, 11266, BEAMS, False, "Längsbewehrung je Stab", "Längsbewehrung"),
        (TABLE, 11267, BEAMS, False, "Bewehrungsgrad je Stab", "Bewehrungsgrad"),
        (TABLE, 11275, BEAMS, True, "Rissbreiten je Stab", "Rissbreiten"),
        (TABLE, 11271, BEAMS, True, "Grenzdurchmesser je Stab", "Grenzdurchmesser"),
        (TABLE, 11274, BEAMS, True, "Spannungen je Stab", "Spannungen"),
        (LINE_GRAPHIC, 11202, BEAMS, False, "Liniengrafik der Schnittgrößen", "Schnittgrößen"),
        (LINE_GRAPHIC, 11215, BEAMS, False, "Liniengrafik der Bewehrung", "Bewehrung"),
        (TABLE, 11052, SYSTEM, False, "extr. Schnittgrößen des Systems", "Schnittgrößen"),
        (TABLE, 11056, SYSTEM, True, "Bewehrung des Systems", "Bewehrung"),
        (TABLE, 11403, SYSTEM, False, "Lagerreaktionen", "Lagerreaktionen"),
        (PICTURES, 11952, SYSTEM, False, "Bilder der Schnittgrößen", "Schnittgrößen"),
        (PICTURES, 11965, SYSTEM, True, "Bilder der Bewehrung", "Bewehrung"),
    ]),
    (15, "Ermüdung", "Extremwerte der Ermüdungsnachweise", [
        (TABLE, 7273, BEAMS, True, "Ermüdung je Stab", "Ermüdung"),
    ]),
]

# The list selection's default choices, what a structural report files: of
# each load picture (2) the support reactions and the deformed system; of
# the design (5) the reinforcement per beam, of the system and in pictures;
# of the extremes of a check (7) the internal forces per beam, of the system
# and in pictures, and the support reactions; of the check values (11) the
# crack widths, the permissible bar diameters and the stresses per beam; of
# the fatigue's extremes (15) its stress ranges per beam. The other outputs
# stay selectable. (entry key, output id) -> the settings text of the
# output: "0" the defaults of its kind, BY_PARTS for the system's tables.
BY_PARTS = "1 0x0 0x3 0x0"  # table settings: no flags, mode 3 (by parts), selector 0 (the whole system)
LIST_CHOICES = {
    (2, 2403): BY_PARTS, (2, 2001): "0",
    (5, 5215): "0", (5, 5056): BY_PARTS, (5, 5915): "0",
    (7, 7252): "0", (7, 7052): BY_PARTS, (7, 7403): BY_PARTS, (7, 7952): "0", (7, 7955): "0",
    (11, 11275): "0", (11, 11271): "0", (11, 11274): "0",
    (15, 7273): "0",
}

NO_VARIANT_TEST = "0 0 0 0 0 0 0 0 0 0"  # mask 0 (all bits) and no variant values
PRINTED = 0x6  # output printed, item printed


def q(text):
    return "«" + text + "»"


def objects_definition():
    lines = [q("Winkelstützwand") + " " + q("Druckauswahl der Stützwand"), str(len(CLASSES))]
    lines += ["%d %d %d %s %s" % (n, k, m, q(name), q(text)) for n, k, m, name, text in CLASSES]
    files = ["L%07d.PSL" % APPLICATION, "S%07d.PSL" % APPLICATION, "X%07d.PSL" % APPLICATION,
             "Y%07d.PSL" % APPLICATION]
    lines += ["1", "1 0 " + q("Standard"), " ".join(q(f) for f in files),
              " ".join(q(t) for t in ["Drucklisten", "L000.PSL", "S000.PSL", "Bilder", "X000.PSL", "Y000.PSL"]),
              q("O000.PSL"), str(len(ELEMENTS))]
    lines += ["%d %d %d %d %d %s" % (v, i, m, k, n, q(name)) for v, i, m, k, n, name in ELEMENTS]
    return lines


def selection(name, text, keep):
    """A definition file whose entries offer the outputs that keep accepts."""
    entries = [(key, ename, etext, [o for o in outputs if keep(o)]) for key, ename, etext, outputs in ENTRIES]
    entries = [e for e in entries if e[3]]  # an entry with nothing to offer is left out
    lines = [q(name) + " " + q(text), str(len(entries))]
    for number, (key, ename, etext, outputs) in enumerate(entries, 1):
        lines.append("%d %d 1 %d 0 %s %s" % (number, key, len(outputs), q(ename), q(etext)))
    for key, ename, etext, outputs in entries:
        for code, oid, cls, default, oname, short in outputs:
            # The mask and the variant values stand on the rest of the line.
            lines.append("%d %d %d %d %s %s %s" % (code, oid, 1 if default else 0, cls, q(oname), q(short),
                                                   NO_VARIANT_TEST))
    lines.append("0")  # no renames
    # One leaf of id 0 per entry: every result set of its category.
    lines.append("%d 0" % len(entries))
    for number, (key, ename, etext, outputs) in enumerate(entries, 1):
        lines.append("%d 0 1 %d 0 %s 0 0" % (number, key, q(etext)))  # mask 0 (all bits), no chosen value
    return lines


def choices(chosen):
    """A choice file: each output of chosen ((entry key, output id) -> its
    settings text) in the order of the definition, printed for every item
    (item id 0) and every element (no element lines)."""
    offered = {(key, output[1]) for key, ename, etext, outputs in ENTRIES for output in outputs}
    unknown = sorted(set(chosen) - offered)
    if unknown:
        sys.exit("choices of outputs no entry offers: %s" % unknown)
    lines = []
    for key, ename, etext, outputs in ENTRIES:
        for code, oid, cls, default, oname, short in outputs:
            if (key, oid) in chosen:
                lines += ["0 %d 0 %d 0x%x 0" % (key, oid, PRINTED), chosen[(key, oid)], "#"]
    return lines + ["-1"]


def marked_pictures():
    """The pictures the definition marks, with the defaults of their kind."""
    return {(key, output[1]): "0" for key, ename, etext, outputs in ENTRIES for output in outputs
            if pictures(output) and output[3]}


def every(output):
    return True


def pictures(output):
    return output[0] == PICTURES


def files():
    return {
        "PRV%05d.DEF" % APPLICATION: ["1 1", LIST_FILE, "0 0 0 A*.QTV"],
        "OBJS%04d.PSL" % APPLICATION: objects_definition(),
        "L000%04d.PSL" % APPLICATION: selection("Drucklisten", "Drucklisten der Winkelstützwand", every),
        "X000%04d.PSL" % APPLICATION: selection("Bilder", "Bilder der Winkelstützwand", pictures),
        "S000%04d.PSL" % APPLICATION: choices(LIST_CHOICES),
        "Y000%04d.PSL" % APPLICATION: choices(marked_pictures()),
        "AAAAL%03d.PSL" % APPLICATION: ["0 0"],
        "AAAAS%03d.PSL" % APPLICATION: choices(LIST_CHOICES),
    }


def write_beside(path, data):
    """Writes data to a new file beside path and renames it over path, so
    that a file is never left half written and no planted link is followed."""
    descriptor, scratch = tempfile.mkstemp(dir=os.path.dirname(path) or ".", prefix=".psl-")
    try:
        with os.fdopen(descriptor, "wb") as f:
            f.write(data)
        os.replace(scratch, path)
    except BaseException:
        os.unlink(scratch)
        raise


def main():
    parser = argparse.ArgumentParser(description="Writes the print selection of the wall program.")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a file differs from what would be written")
    parser.add_argument("directory", nargs="?",
                        default=os.path.join(os.path.dirname(__file__), "..", "data", "program"))
    args = parser.parse_args()
    differing = []
    for name, lines in files().items():
        data = "".join(line + "\n" for line in lines).encode("cp850")
        if any(len(line) >= 99 for line in data.split(b"\n")):
            sys.exit("%s: a line of 99 bytes or more" % name)
        path = os.path.join(args.directory, name)
        if args.check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                differing.append(name)
            continue
        write_beside(path, data)
    if differing:
        sys.exit("%s: not what %s writes: %s" % (args.directory, os.path.basename(__file__), ", ".join(differing)))


if __name__ == "__main__":
    main()
