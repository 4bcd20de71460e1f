#!/usr/bin/env python3
"""Draws the ten pictures of the load-structure tree (data/program/einwbaum0.bmp
... einwbaum9.bmp) and the folder page's reference picture (einwsiehe.bmp):
20 x 14 pixels, 8 bits a pixel, where a pixel's value is
the entry of the picture's colour table (the editor maps each entry to a
screen colour; '.' is the transparent entry)."""
import struct, sys, os

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
CLEAR = None
# Colour tables, entry by entry; each picture's map names its letters.
TABLES = {
    0: [BLACK, WHITE, (0, 0, 255), (128, 128, 64), (192, 160, 64), (224, 192, 64), (176, 176, 176), CLEAR],
    1: [BLACK, WHITE, (0, 0, 255), (176, 176, 176), CLEAR],
    2: [BLACK, WHITE, (176, 176, 176), CLEAR],
    3: [BLACK, WHITE, (128, 128, 64), (192, 160, 64), (224, 192, 64), CLEAR],
    4: [BLACK, WHITE, (0, 0, 255), CLEAR, (176, 176, 176), (255, 0, 0)],
    5: [BLACK, WHITE, (0, 0, 255), (128, 128, 64), (192, 160, 64), (224, 192, 64), CLEAR],
    6: [BLACK, WHITE, (128, 128, 64), (192, 160, 64), (224, 192, 64), (255, 251, 240), (128, 128, 128), CLEAR],
    7: [BLACK, WHITE, (128, 128, 64), (192, 160, 64), (224, 192, 64), (176, 176, 176), CLEAR],
    8: [BLACK, WHITE, (255, 255, 0), (128, 128, 64), (192, 160, 64), (224, 192, 64), (176, 176, 176), CLEAR],
    'siehe': [BLACK, WHITE, (0, 0, 255), (128, 128, 64), (192, 160, 64), (224, 192, 64), (176, 176, 176), CLEAR],
    9: [BLACK, WHITE, (0, 128, 0), (160, 192, 128), (200, 200, 170), (208, 208, 208), (240, 240, 240),
        (176, 176, 176), (224, 224, 224), (235, 245, 225), CLEAR],
}
# Letters: k black, w white, b blue, o/m/y olive dark/middle/light, g grey,
# r red, Y yellow, c cream, d dark grey, G green, l light green, s sand,
# 1..4 light greys, '.' clear.
LETTERS = {
    0: dict(k=0, w=1, b=2, o=3, m=4, y=5, g=6), 1: dict(k=0, w=1, b=2, g=3), 2: dict(k=0, w=1, g=2),
    3: dict(k=0, w=1, o=2, m=3, y=4), 4: dict(k=0, w=1, b=2, g=4, r=5), 5: dict(k=0, w=1, b=2, o=3, m=4, y=5),
    6: dict(k=0, w=1, o=2, m=3, y=4, c=5, d=6), 7: dict(k=0, w=1, o=2, m=3, y=4, g=5),
    8: dict(k=0, w=1, Y=2, o=3, m=4, y=5, g=6), 'siehe': dict(k=0, w=1, b=2, o=3, m=4, y=5, g=6),
    9: dict(k=0, w=1, G=2, l=3, s=4, **{'1': 5, '2': 6, '3': 7, '4': 8, '5': 9}),
}
ART = {
    # action: a load arrow onto a beam
    0: ["........bbbb........", "........bbbb........", "........bbbb........", "........bbbb........",
        ".....bbbbbbbbbb.....", "......bbbbbbbb......", ".......bbbbbb.......", "........bbbb........",
        ".........bb.........", "kkkkkkkkkkkkkkkkkkkk", "kyyyyyyyyyyyyyyyyyyk", "kmmmmmmmmmmmmmmmmmmk",
        "kooooooooooooooooook", "kkkkkkkkkkkkkkkkkkkk"],
    # load case: a sheet with blue lines
    1: ["...kkkkkkkkkkkk.....", "...kwwwwwwwwwwkk....", "...kwbbbbbbbbwkwk...", "...kwwwwwwwwwwkkkk..",
        "...kwbbbbbbbbbbwwk..", "...kwwwwwwwwwwwwwk..", "...kwbbbbbbbbbbbwk..", "...kwwwwwwwwwwwwwk..",
        "...kwbbbbbbbbbbbwk..", "...kwwwwwwwwwwwwwk..", "...kwbbbbbbbbwwwwk..", "...kwwwwwwwwwwwwwk..",
        "...kggggggggggggggk..", "...kkkkkkkkkkkkkkk.."],
    # imperfection: an inclined column on a base
    2: ["..............kk....", ".............kwk....", "............kwk.....", "...........kwk......",
        "..........kwk.......", ".........kwk........", "........kwk.........", ".......kwk..........",
        "......kwk...........", ".....kwk............", "....kwk.............", "..kkkkkkkkkkkkkkk...",
        "..kgggggggggggggk...", "..kkkkkkkkkkkkkkk..."],
    # root: a cabinet of drawers
    3: ["..kkkkkkkkkkkkkkkk..", "..kyyyyyyyyyyyyyyk..", "..kymmmmmmmmmmmmok..", "..kym....kk....mok..",
        "..kymmmmmmmmmmmmok..", "..kkkkkkkkkkkkkkkk..", "..kyyyyyyyyyyyyyyk..", "..kymmmmmmmmmmmmok..",
        "..kym....kk....mok..", "..kymmmmmmmmmmmmok..", "..kkkkkkkkkkkkkkkk..", "..kooooooooooooook..",
        "..kk............kk..", "..kk............kk.."],
    # load case without action: a sheet struck through in red
    4: ["...kkkkkkkkkkkk.....", "...kwwwwwwwwwwkk....", "...kwbbbbbbbbwkwk..r", "...kwwwwwwwwwwkkkkrr",
        "...kwbbbbbbbbbbwwrr.", "...kwwwwwwwwwwwwrr..", "r..kwbbbbbbbbbbrrk..", "rr.kwwwwwwwwwwrrwk..",
        ".rrkwbbbbbbbbrrbwk..", "..rrwwwwwwwwrrwwwk..", "...rrbbbbbbrrwwwwk..", "...krrwwwwrrwwwwwk..",
        "...kgrrggrrggggggk..", "...kkkrrrrkkkkkkkk.."],
    # folder
    5: ["....................", "..kkkkkk............", ".kyyyyyyk...........", "kyyyyyyyykkkkkkkkkk.",
        "kymmmmmmmmmmmmmmmyk.", "kym.............mok.", "kym..bbbbbbbb...mok.", "kym.............mok.",
        "kym..bbbbbbbb...mok.", "kym.............mok.", "kymmmmmmmmmmmmmmmok.", "kooooooooooooooooook.",
        "kkkkkkkkkkkkkkkkkkk.", "...................."],
    # open folder with a sheet
    6: ["....................", "..kkkkkk............", ".kyyyyyyk...........", "kyyyyyyyykkkkkkkkk..",
        "kym..kkkkkkkkkkk.k..", "kym..kccccccccckk...", "kym..kcddddddddck...", "kkkkkkkkkkkkkkkkkkkk",
        "kmyyyyyyyyyyyyyyymk.", ".kmyyyyyyyyyyyyyyymk", ".kmmmmmmmmmmmmmmmmok", "..koooooooooooooook.",
        "..kkkkkkkkkkkkkkkkk.", "...................."],
    # group of imperfections: folder with an inclined column
    7: ["....................", "..kkkkkk............", ".kyyyyyyk...........", "kyyyyyyyykkkkkkkkkk.",
        "kymmmmmmmmmmmmmmmyk.", "kym..........kk.mok.", "kym........kwk..mok.", "kym......kwk....mok.",
        "kym....kwk......mok.", "kym...kkkkkkkk..mok.", "kym...kggggggk..mok.", "kooooooooooooooooook.",
        "kkkkkkkkkkkkkkkkkkk.", "...................."],
    # group of load cases without action: folder with a yellow warning mark
    8: ["....................", "..kkkkkk............", ".kyyyyyyk...........", "kyyyyyyyykkkkkkkkkk.",
        "kymmmmmmmmmmmmmmmyk.", "kym.....kk......mok.", "kym....kYYk.....mok.", "kym...kYkkYk....mok.",
        "kym..kYYkkYYk...mok.", "kym.kYYYYYYYYk..mok.", "kym.kkkkkkkkkk..mok.", "kooooooooooooooooook.",
        "kkkkkkkkkkkkkkkkkkk.", "...................."],
    # reference to another folder: a folder with a blue arrow
    'siehe': ["....................", "..kkkkkk............", ".kyyyyyyk...........", "kyyyyyyyykkkkkkkkkk.",
              "kymmmmmmmmmmmmmmmyk.", "kym.......b.....mok.", "kym.......bb....mok.", "kym.bbbbbbbbb...mok.",
              "kym.bbbbbbbbbb..mok.", "kym.bbbbbbbbb...mok.", "kym.......bb....mok.", "kyggggggggbggggggok.",
              "kkkkkkkkkkkkkkkkkkk.", "...................."],
    # load case in use: a sheet with a green tick
    9: ["...kkkkkkkkkkkk.....", "...k555555555s4k....", "...k5333333335k4k...", "...k55555555555kkk..",
        "...k5333333333311k..", "...k5555555555GG1k..", "...k533333333GGG1k..", "...kGG55555GGG511k..",
        "...k5GGG33GGG3321k..", "...k55GGGGGG55521k..", "...k533GGGG333221k..", "...k5555GG5552221k..",
        "...k22222222222222k..", "...kkkkkkkkkkkkkkkk.."],
}

def bmp(table, letters, art):
    w, h = 20, 14
    assert len(art) == h, art
    art = [r[:w].ljust(w, '.') for r in art]  # rows drawn by hand: cut or pad to the width
    palette = b""
    for i in range(256):
        rgb = table[i] if i < len(table) and table[i] is not None else (255, 0, 255)
        palette += bytes((rgb[2], rgb[1], rgb[0], 0))
    clear = table.index(CLEAR)
    row_bytes = (w + 3) // 4 * 4
    pixels = b""
    for row in reversed(art):
        line = bytes(clear if ch == '.' else letters[ch] for ch in row)
        pixels += line + b"\0" * (row_bytes - w)
    offset = 14 + 40 + len(palette)
    head = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    return head + info + palette + pixels

def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "program")
    for n in list(range(10)) + ['siehe']:
        name = "einwsiehe.bmp" if n == 'siehe' else "einwbaum%d.bmp" % n
        with open(os.path.join(out, name), "wb") as f:
            f.write(bmp(TABLES[n], LETTERS[n], ART[n]))


if __name__ == "__main__":
    main()
