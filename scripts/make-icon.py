#!/usr/bin/env python3
"""Draws the game's icon: a forklift truck carrying a crate along a road under an evening sky.

Usage: make-icon.py --svg OUT.svg --png SIZE OUT.png [--png SIZE OUT.png ...]

One list of shapes (rounded rectangles, circles, polygons on a 256 x 256 canvas) gives both the
scalable icon (SVG) and the PNGs of the desktop's icon theme, which this script rasterises itself at
each size (4 x 4 samples a pixel), so the build needs nothing but Python.
"""
import argparse
import struct
import sys
import zlib

CANVAS = 256

# (kind, parameters, colour or (top colour, bottom colour)); drawn in order.
SHAPES = [
    # The tile: road below, a sky fading from blue to orange above.
    ("rrect", (8, 8, 248, 248, 44, 44), "#3a3a3e"),
    ("rrect", (8, 8, 248, 172, 44, 0), ("#2f6fd0", "#a8d4f4")),
    ("rrect", (30, 206, 70, 214, 3, 3), "#f0f0f0"),
    ("rrect", (108, 206, 148, 214, 3, 3), "#f0f0f0"),
    ("rrect", (186, 206, 226, 214, 3, 3), "#f0f0f0"),
    # The truck: cargo body, cab with its window, chassis, the mast and forks with a crate.
    ("rrect", (34, 92, 142, 164, 6, 6), "#e08020"),
    ("rrect", (142, 112, 194, 164, 8, 4), "#d03a2a"),
    ("rrect", (152, 120, 186, 142, 4, 4), "#cfe6f5"),
    ("rrect", (30, 160, 202, 174, 3, 3), "#2b2b30"),
    ("rrect", (196, 100, 204, 176, 2, 2), "#6d7480"),
    ("rrect", (200, 168, 240, 174, 2, 2), "#9a9aa0"),
    ("rrect", (206, 134, 238, 168, 3, 3), "#b07a3a"),
    ("poly", ((206, 150), (238, 150), (238, 153), (206, 153)), "#8a5a2a"),
    # Wheels and hubs.
    ("circle", (70, 178, 18), "#1b1b1e"),
    ("circle", (112, 178, 18), "#1b1b1e"),
    ("circle", (170, 178, 18), "#1b1b1e"),
    ("circle", (70, 178, 7), "#a0a0a8"),
    ("circle", (112, 178, 7), "#a0a0a8"),
    ("circle", (170, 178, 7), "#a0a0a8"),
]


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def spans(kind, p, y):
    """The x intervals of a shape on the horizontal line at height y."""
    if kind == "rrect":
        x0, y0, x1, y1, top_r, bottom_r = p
        if y < y0 or y >= y1:
            return []
        inset = 0.0
        if y < y0 + top_r:
            dy = y0 + top_r - y
            inset = top_r - (max(top_r * top_r - dy * dy, 0.0)) ** 0.5
        elif y > y1 - bottom_r:
            dy = y - (y1 - bottom_r)
            inset = bottom_r - (max(bottom_r * bottom_r - dy * dy, 0.0)) ** 0.5
        return [(x0 + inset, x1 - inset)]
    if kind == "circle":
        cx, cy, r = p
        dy = y - cy
        if abs(dy) >= r:
            return []
        half = (r * r - dy * dy) ** 0.5
        return [(cx - half, cx + half)]
    if kind == "poly":
        crossings = []
        for (ax, ay), (bx, by) in zip(p, p[1:] + p[:1]):
            if (ay <= y < by) or (by <= y < ay):
                crossings.append(ax + (y - ay) * (bx - ax) / (by - ay))
        crossings.sort()
        return list(zip(crossings[0::2], crossings[1::2]))
    raise ValueError(kind)


def colour_at(colour, p, kind, y):
    if isinstance(colour, str):
        return rgb(colour)
    top, bottom = rgb(colour[0]), rgb(colour[1])
    y0, y1 = (p[1], p[3]) if kind == "rrect" else (0, CANVAS)
    t = min(max((y - y0) / max(y1 - y0, 1), 0.0), 1.0)
    return tuple(a + (b - a) * t for a, b in zip(top, bottom))


def rasterise(size, samples=4):
    """RGBA floats of the icon at `size` x `size` pixels, rows top to bottom."""
    scale = size / CANVAS
    pixels = [[[0.0, 0.0, 0.0, 0.0] for _ in range(size)] for _ in range(size)]
    for kind, p, colour in SHAPES:
        for row in range(size):
            coverage = {}
            for sub in range(samples):
                y = (row + (sub + 0.5) / samples) / scale
                for a, b in spans(kind, p, y):
                    a, b = max(a * scale, 0.0), min(b * scale, float(size))
                    for x in range(int(a), min(int(b) + 1, size)):
                        part = min(b, x + 1) - max(a, x)
                        if part > 0:
                            coverage[x] = coverage.get(x, 0.0) + part / samples
            if not coverage:
                continue
            c = colour_at(colour, p, kind, (row + 0.5) / scale)
            line = pixels[row]
            for x, cover in coverage.items():
                cover = min(cover, 1.0)
                px = line[x]
                alpha = cover + px[3] * (1 - cover)
                for i in range(3):
                    px[i] = (c[i] * cover + px[i] * px[3] * (1 - cover)) / alpha if alpha > 0 else 0.0
                px[3] = alpha
    return pixels


def png_bytes(pixels):
    size = len(pixels)
    raw = bytearray()
    for line in pixels:
        raw.append(0)
        for px in line:
            raw.extend(max(0, min(255, round(v * 255))) for v in px)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def svg_text():
    defs = []
    body = []
    for n, (kind, p, colour) in enumerate(SHAPES):
        fill = colour
        if not isinstance(colour, str):
            defs.append(f'<linearGradient id="g{n}" x1="0" y1="0" x2="0" y2="1">'
                        f'<stop offset="0" stop-color="{colour[0]}"/><stop offset="1" stop-color="{colour[1]}"/>'
                        "</linearGradient>")
            fill = f"url(#g{n})"
        if kind == "rrect":
            x0, y0, x1, y1, top_r, bottom_r = p
            w, h = x1 - x0, y1 - y0
            d = (f"M{x0 + top_r},{y0} H{x1 - top_r} A{top_r},{top_r} 0 0 1 {x1},{y0 + top_r} "
                 f"V{y1 - bottom_r} A{bottom_r},{bottom_r} 0 0 1 {x1 - bottom_r},{y1} H{x0 + bottom_r} "
                 f"A{bottom_r},{bottom_r} 0 0 1 {x0},{y1 - bottom_r} V{y0 + top_r} "
                 f"A{top_r},{top_r} 0 0 1 {x0 + top_r},{y0} Z")
            if w > 0 and h > 0:
                body.append(f'<path d="{d}" fill="{fill}"/>')
        elif kind == "circle":
            body.append(f'<circle cx="{p[0]}" cy="{p[1]}" r="{p[2]}" fill="{fill}"/>')
        else:
            points = " ".join(f"{x},{y}" for x, y in p)
            body.append(f'<polygon points="{points}" fill="{fill}"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{CANVAS}" height="{CANVAS}" '
            f'viewBox="0 0 {CANVAS} {CANVAS}">\n<defs>{"".join(defs)}</defs>\n' + "\n".join(body) + "\n</svg>\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svg")
    parser.add_argument("--png", nargs=2, action="append", default=[], metavar=("SIZE", "FILE"))
    args = parser.parse_args()
    if args.svg:
        with open(args.svg, "w", encoding="utf-8") as f:
            f.write(svg_text())
    for size_text, path in args.png:
        size = int(size_text) if size_text.isdigit() else 0
        if not 16 <= size <= 1024:
            print(f"make-icon.py: a size is 16 to 1024 pixels, not {size_text}", file=sys.stderr)
            return 2
        with open(path, "wb") as f:
            f.write(png_bytes(rasterise(size)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
