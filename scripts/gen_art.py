#!/usr/bin/env python3
"""Draws the program's icons and small bitmaps and writes them as .ico and
.bmp files into resources/art/. The pictures are simple pixel art, so they
are drawn here rather than kept only as opaque binaries."""
import os
import struct
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "art")


def canvas(w, h, fill=None):
    return [[fill for _ in range(w)] for _ in range(h)]


def rect(img, x0, y0, x1, y1, color):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if 0 <= y < len(img) and 0 <= x < len(img[0]):
                img[y][x] = color


def frame(img, x0, y0, x1, y1, color):
    for x in range(x0, x1 + 1):
        img[y0][x] = color
        img[y1][x] = color
    for y in range(y0, y1 + 1):
        img[y][x0] = color
        img[y][x1] = color


def glyph(img, x0, y0, rows, color):
    for dy, row in enumerate(rows):
        for dx, ch in enumerate(row):
            if ch == "#":
                img[y0 + dy][x0 + dx] = color


DIGITS = {
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "3": ["##.", "..#", ".#.", "..#", "##."],
    "S": [".##", "#..", ".#.", "..#", "##."],
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
}


def sticky_note(size, paper, band, edge=(90, 80, 30)):
    """A square note with a coloured band at the top and a folded corner."""
    img = canvas(size, size)
    s = size - 1
    inset = 1 if size <= 16 else 2
    rect(img, inset, inset, s - inset, s - inset, paper)
    band_h = max(3, size // 5)
    rect(img, inset, inset, s - inset, inset + band_h - 1, band)
    frame(img, inset, inset, s - inset, s - inset, edge)
    fold = max(3, size // 4)
    for i in range(fold):
        for j in range(fold - i):
            img[s - inset - i][s - inset - j] = None
    for i in range(fold):
        img[s - inset - fold + i + 1][s - inset - i] = edge
        for j in range(i + 1):
            img[s - inset - fold + i + 1][s - inset - fold + j + 1] = (230, 210, 120)
    if size > 16:
        for k, y in enumerate(range(inset + band_h + 3, s - inset - fold, 4)):
            for x in range(inset + 4, s - inset - 4 - (fold if k > 2 else 0)):
                img[y][x] = (150, 140, 100)
    return img


def write_bmp(path, img, bits=24):
    h = len(img)
    w = len(img[0])
    row = (w * 3 + 3) & ~3
    data = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray()
        for x in range(w):
            c = img[y][x] or (255, 0, 255)
            line += bytes((c[2], c[1], c[0]))
        line += b"\0" * (row - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 0, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def icon_image(img):
    """One 32-bit image of an .ico: BITMAPINFOHEADER, BGRA rows, AND mask."""
    h = len(img)
    w = len(img[0])
    xor = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            c = img[y][x]
            xor += bytes((c[2], c[1], c[0], 255)) if c else b"\0\0\0\0"
    mask_row = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        bits = bytearray(mask_row)
        for x in range(w):
            if img[y][x] is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


def write_ico(path, images):
    entries = b""
    blobs = b""
    offset = 6 + 16 * len(images)
    for img in images:
        blob = icon_image(img)
        w = len(img[0])
        h = len(img)
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
        blobs += blob
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + entries + blobs)


# The tray takes the image of the system's small-icon size: 16 pixels at
# 100 %, 20, 24 and 32 at 125, 150 and 200 %.
TRAY_SIZES = (16, 20, 24, 32)


def tray_icon(band, mark, size=16, mark_color=(40, 40, 40)):
    img = sticky_note(size, (255, 240, 150), band)
    if mark:
        # The mark's pixels grow whole, where they stand at 16 pixels.
        zoom = size // 16
        rows = ["".join(ch * zoom for ch in row) for row in DIGITS[mark] for _ in range(zoom)]
        glyph(img, (size * 6 + 8) // 16, (size * 7 + 8) // 16, rows, mark_color)
    return img


def tray_icons(band, mark):
    return [tray_icon(band, mark, size) for size in TRAY_SIZES]


def speaker():
    img = canvas(16, 16, (255, 0, 255))  # magenta: the transparent colour
    dark = (30, 30, 30)
    rect(img, 2, 6, 4, 9, dark)
    for i in range(4):
        rect(img, 5 + i, 5 - i, 5 + i, 10 + i, dark)
    for y in (5, 10):
        img[y][11] = dark
    for y in range(6, 10):
        img[y][12] = dark
    for y in (3, 12):
        img[y][13] = dark
    for y in range(4, 12):
        img[y][14] = dark
    return img


def check_box(ticked):
    img = canvas(13, 13, (255, 255, 255))
    frame(img, 0, 0, 12, 12, (128, 128, 128))
    frame(img, 1, 1, 11, 11, (64, 64, 64))
    if ticked:
        tick = [(3, 6), (4, 7), (5, 8), (6, 7), (7, 6), (8, 5), (9, 4)]
        for x, y in tick:
            for d in range(3):
                img[y - 1 + d][x] = (0, 0, 0)
    return img


def truetype_marker():
    img = canvas(20, 12, (255, 255, 255))
    glyph(img, 2, 3, ["###", ".#.", ".#.", ".#.", ".#."], (0, 0, 128))
    glyph(img, 7, 5, ["###", ".#.", ".#.", ".#.", ".#."], (128, 128, 128))
    return img


# The editor's toolbar buttons, drawn as pixel rows: each character is a
# colour of PALETTE, "." the transparent magenta of the toolbar's mask.
PALETTE = {
    "K": (30, 30, 30), "G": (128, 128, 128), "g": (192, 192, 192), "W": (255, 255, 255),
    "Y": (255, 240, 150), "D": (150, 130, 60), "O": (240, 120, 60), "B": (40, 80, 200),
    "b": (130, 175, 240), "R": (210, 40, 40), "N": (40, 150, 60), "P": (150, 80, 170),
    "S": (230, 200, 90), "T": (80, 60, 40),
}
TRANSPARENT = (255, 0, 255)

BUTTONS_EDIT = {
    "undo": [
        "................",
        "................",
        "....B...........",
        "...BB...........",
        "..BBBBBBBBB.....",
        ".BBBBBBBBBBBB...",
        "..BBB......BBB..",
        "...BB.......BB..",
        "....B........BB.",
        ".............BB.",
        ".............BB.",
        "............BB..",
        "..........BBB...",
        "........BBB.....",
        "................",
    ],
    "cut": [
        "................",
        "...K.......K....",
        "...KK.....KK....",
        "....K.....K.....",
        "....KK...KK.....",
        ".....K...K......",
        "......K.K.......",
        ".......K........",
        "......K.K.......",
        "....RRR.RRR.....",
        "...R..R.R..R....",
        "...R..R.R..R....",
        "...R..R.R..R....",
        "....RR...RR.....",
        "................",
    ],
    "copy": [
        "................",
        ".KKKKKKK........",
        ".KWWWWWKK.......",
        ".KWGGGWKWK......",
        ".KWWWWWKKKK.....",
        ".KWGGKKKKKKK....",
        ".KWWWKWWWWWKK...",
        ".KWGGKWGGGWKWK..",
        ".KWWWKWWWWWKKKK.",
        ".KWGGKWGGGGGGWK.",
        ".KKKKKWWWWWWWWK.",
        ".....KWGGGGGGWK.",
        ".....KWWWWWWWWK.",
        ".....KKKKKKKKKK.",
        "................",
    ],
    "paste": [
        "................",
        ".....KKKK.......",
        "..TTTKggKTTT....",
        ".TSSKKKKKKSST...",
        ".TSSSSSSSSSST...",
        ".TSSSKKKKKKKKK..",
        ".TSSSKWWWWWWWK..",
        ".TSSSKWGGGGGWK..",
        ".TSSSKWWWWWWWK..",
        ".TSSSKWGGGGGWK..",
        ".TSSSKWWWWWWWK..",
        ".TSSSKWGGGWWWK..",
        ".TTTTKWWWWWWWK..",
        ".....KKKKKKKKK..",
        "................",
    ],
    "clear": [
        "................",
        "................",
        "..RR........RR..",
        "..RRR......RRR..",
        "...RRR....RRR...",
        "....RRR..RRR....",
        ".....RRRRRR.....",
        "......RRRR......",
        ".....RRRRRR.....",
        "....RRR..RRR....",
        "...RRR....RRR...",
        "..RRR......RRR..",
        "..RR........RR..",
        "................",
        "................",
    ],
    "select_all": [
        "................",
        ".K.K.K.K.K.K.K..",
        "................",
        ".K...........K..",
        "...BBBBBBBB.....",
        ".K...........K..",
        "...BBBBBBBBB....",
        ".K...........K..",
        "...BBBBBB.......",
        ".K...........K..",
        "...BBBBBBBBBB...",
        ".K...........K..",
        "................",
        ".K.K.K.K.K.K.K..",
        "................",
    ],
    "half_width": [
        "................",
        "..KKKKK.........",
        ".KK...KK........",
        ".K.....K........",
        ".K.....K........",
        ".KKKKKKK........",
        ".K.....K....KK..",
        ".K.....K...K..K.",
        ".K.....K...KKKK.",
        ".K.....K...K..K.",
        "...........K..K.",
        "..........N.....",
        "..NNNNNNNNNN....",
        "..........N.....",
        "................",
    ],
    "full_width": [
        "................",
        ".........KKKKK..",
        "........KK...KK.",
        "........K.....K.",
        "........K.....K.",
        "........KKKKKKK.",
        "..KK....K.....K.",
        ".K..K...K.....K.",
        ".KKKK...K.....K.",
        ".K..K...K.....K.",
        ".K..K...........",
        "..........N.....",
        "..NNNNNNNNNN....",
        "..........N.....",
        "................",
    ],
    "timestamp": [
        "................",
        ".....KKKKK......",
        "...KKWWWWWKK....",
        "..KWWWWKWWWWK...",
        "..KWWWWKWWWWK...",
        ".KWWWWWKWWWWWK..",
        ".KWWWWWKWWWWWK..",
        ".KWWWWWKKKKWWK..",
        ".KWWWWWWWWWWWK..",
        ".KWWWWWWWWWWWK..",
        "..KWWWWWWWWWK...",
        "..KWWWWWWWWWK...",
        "...KKWWWWWKK....",
        ".....KKKKK......",
        "................",
    ],
}

BUTTONS_STYLE = {
    "style_modify": [
        "................",
        ".DDDDDDDDDD.....",
        ".DYYYYYYYYD.....",
        ".DOOOOOOOOD.....",
        ".DYYYYYYYYD..KK.",
        ".DYGGGGGYYD.KRRK",
        ".DYYYYYYYYDKRRK.",
        ".DYGGGGGYYKRRK..",
        ".DYYYYYYYKRRK...",
        ".DYGGGGYKRRK....",
        ".DYYYYYYKSK.....",
        ".DYYYYYYKK......",
        ".DDDDDDDD.......",
        "................",
        "................",
    ],
    "colors": [
        "................",
        ".KKKKKKK........",
        ".KRRRRRK........",
        ".KRRRRRK........",
        ".KRRRKKKKKKK....",
        ".KRRRKNNNNNK....",
        ".KKKKKNNNKKKKKK.",
        ".....KNNNKBBBBK.",
        ".....KKKKKBBBBK.",
        ".........KBBBBK.",
        ".........KBBBBK.",
        ".........KKKKKK.",
        "................",
        "................",
        "................",
    ],
    "font": [
        "................",
        "................",
        "....KK..........",
        "....KK..........",
        "...K.KK.........",
        "...K.KK.........",
        "..K...KK........",
        "..KKKKKK..BBB...",
        ".K.....KK....B..",
        ".K.....KK..BBB..",
        "KKK...KKKKB..B..",
        "...........BB.B.",
        "................",
        "................",
        "................",
    ],
    "frame": [
        "................",
        ".PPPPPPPPPPPPPP.",
        ".P.P.P.P.P.P.PP.",
        ".PPWWWWWWWWWWPP.",
        ".P.W........WP..",
        ".PPW.GGGGGG.WPP.",
        ".P.W........WP..",
        ".PPW.GGGGG..WPP.",
        ".P.W........WP..",
        ".PPW.GGGGGG.WPP.",
        ".P.W........WP..",
        ".PPWWWWWWWWWWPP.",
        ".PP.P.P.P.P.P.P.",
        ".PPPPPPPPPPPPPP.",
        "................",
    ],
    "layout": [
        "................",
        ".GGGGGGGGGGGGGG.",
        ".G............G.",
        ".G.KKKKKKKKKK.G.",
        ".G............G.",
        ".G...KKKKKK...G.",
        ".G............G.",
        ".G.KKKKKKKKKK.G.",
        ".G............G.",
        ".G....KKKK....G.",
        ".G............G.",
        ".G.KKKKKKKKKK.G.",
        ".G............G.",
        ".GGGGGGGGGGGGGG.",
        "................",
    ],
    "alarm": [
        "................",
        ".......KK.......",
        ".....KKSSKK.....",
        "....KSSSSSSK....",
        "...KSSSSSSSSK...",
        "...KSSSSSSSSK...",
        "...KSSSSSSSSK...",
        "...KSSSSSSSSK...",
        "..KSSSSSSSSSSK..",
        "..KSSSSSSSSSSK..",
        ".KSSSSSSSSSSSSK.",
        ".KKKKKKKKKKKKKK.",
        "......KKKK......",
        ".......KK.......",
        "................",
    ],
}

# 46 x 15: save and close, continuous creation, close.
BUTTONS_MAIN = {
    "save_close": [
        "..............................................",
        "......DDDDDDDDDD..............................",
        "......DOOOOOOOOD..................KKKKKKKKK...",
        "......DYYYYYYYYD..................KgggggggK...",
        "......DYYYYYYYYD.........N........KgggggggK...",
        "......DYYYYYYYND........NN........KgggggggK...",
        "......DYYYYYYNND.....NNNNNNNN.....KgggggKgK...",
        "......DYNYYYNNYD.....NNNNNNNNN....KgggggKgK...",
        "......DYNNYNNYYD.....NNNNNNNN.....KgggggggK...",
        "......DYYNNNYYYD........NN........KgggggggK...",
        "......DYYYNYYYYD.........N........KgggggggK...",
        "......DYYYYYYYYD..................KgggggggK...",
        "......DDDDDDDDDD..................KKKKKKKKK...",
        "..............................................",
        "..............................................",
    ],
    "save_next": [
        "..............................................",
        "..........DDDDDDDDDD..........................",
        "..........DOOOOOOOOD..........................",
        "........DDDDDDDDDDYD..........................",
        "........DOOOOOOOODYD...................NN.....",
        "......DDDDDDDDDDYDYD...................NN.....",
        "......DOOOOOOOODYDYD...................NN.....",
        "......DYYYYYYYYDYDDD...............NNNNNNNNNN.",
        "......DYGGGGGYYDYD.................NNNNNNNNNN.",
        "......DYYYYYYYYDDD.....................NN.....",
        "......DYGGGGGYYD.......................NN.....",
        "......DYYYYYYYYD.......................NN.....",
        "......DDDDDDDDDD..............................",
        "..............................................",
        "..............................................",
    ],
    "close": [
        "..............................................",
        "..................KKKKKKKKKK..................",
        "..................KTTTTTTTTK..................",
        "..................KTTTTTTTTK...RR......RR.....",
        "..................KTTTTTTTTK....RR....RR......",
        "..................KTTTTTTTTK.....RR..RR.......",
        "..................KTTTTTTSTK......RRRR........",
        "..................KTTTTTTSTK.......RR.........",
        "..................KTTTTTTTTK......RRRR........",
        "..................KTTTTTTTTK.....RR..RR.......",
        "..................KTTTTTTTTK....RR....RR......",
        "..................KTTTTTTTTK...RR......RR.....",
        "..................KKKKKKKKKK..................",
        "..............................................",
        "..............................................",
    ],
}


def button(rows, width, height=15):
    assert len(rows) == height, rows
    img = canvas(width, height, TRANSPARENT)
    for y, row in enumerate(rows):
        assert len(row) == width, row
        for x, ch in enumerate(row):
            if ch != ".":
                img[y][x] = PALETTE[ch]
    return img


def strip(images):
    """The buttons of one toolbar side by side, in the order of its list."""
    h = len(images[0])
    out = [[] for _ in range(h)]
    for img in images:
        for y in range(h):
            out[y] += img[y]
    return out


def toolbar(buttons, order, width):
    return strip([button(buttons[name], width) for name in order])


def main():
    os.makedirs(OUT, exist_ok=True)
    paper = (255, 240, 150)
    write_ico(os.path.join(OUT, "program.ico"),
              [sticky_note(32, paper, (240, 120, 60)), sticky_note(16, paper, (240, 120, 60))])
    write_ico(os.path.join(OUT, "tray_all.ico"), tray_icons((240, 120, 60), "A"))
    write_ico(os.path.join(OUT, "tray_secret.ico"), tray_icons((90, 60, 140), "S"))
    write_ico(os.path.join(OUT, "tray_group1.ico"), tray_icons((60, 150, 220), "1"))
    write_ico(os.path.join(OUT, "tray_group2.ico"), tray_icons((70, 170, 90), "2"))
    write_ico(os.path.join(OUT, "tray_group3.ico"), tray_icons((220, 70, 90), "3"))
    write_bmp(os.path.join(OUT, "voice.bmp"), speaker())
    write_bmp(os.path.join(OUT, "check_on.bmp"), check_box(True))
    write_bmp(os.path.join(OUT, "check_off.bmp"), check_box(False))
    write_bmp(os.path.join(OUT, "truetype.bmp"), truetype_marker())
    write_bmp(os.path.join(OUT, "editor_main.bmp"),
              toolbar(BUTTONS_MAIN, ["save_close", "save_next", "close"], 46))
    write_bmp(os.path.join(OUT, "editor_edit.bmp"),
              toolbar(BUTTONS_EDIT, ["undo", "cut", "copy", "paste", "clear", "select_all", "half_width",
                                     "full_width", "timestamp"], 16))
    write_bmp(os.path.join(OUT, "editor_style.bmp"),
              toolbar(BUTTONS_STYLE, ["style_modify", "colors", "font", "frame", "layout", "alarm"], 16))


if __name__ == "__main__":
    sys.exit(main())
