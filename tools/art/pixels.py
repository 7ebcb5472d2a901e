"""A small RGBA canvas with anti-aliased shapes and a PNG writer (standard library only).

Shapes are drawn from signed distances: a pixel's coverage is how far its centre lies
inside the edge, so every edge is smooth without supersampling.
"""

import math
import struct
import zlib


def clamp01(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255, int(text[2:4], 16) / 255, int(text[4:6], 16) / 255, alpha)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def shade(colour, amount):
    """Lighter (amount > 0) or darker (amount < 0), alpha kept."""
    target = (1, 1, 1, colour[3]) if amount > 0 else (0, 0, 0, colour[3])
    return mix(colour, target, abs(amount))


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [0.0] * (width * height * 4)  # premultiplied-free straight RGBA, 0..1

    # ---- blending ----
    def blend(self, x, y, colour, coverage):
        a = colour[3] * coverage
        if a <= 0:
            return
        i = (y * self.width + x) * 4
        p = self.px
        da = p[i + 3]
        out_a = a + da * (1 - a)
        if out_a <= 0:
            return
        for c in range(3):
            p[i + c] = (colour[c] * a + p[i + c] * da * (1 - a)) / out_a
        p[i + 3] = out_a

    def shape(self, bounds, distance, paint):
        """Fills where distance(x, y) < 0; paint(x, y) gives the colour (or a fixed colour)."""
        x0, y0, x1, y1 = bounds
        x0 = max(0, int(math.floor(x0)) - 1)
        y0 = max(0, int(math.floor(y0)) - 1)
        x1 = min(self.width, int(math.ceil(x1)) + 1)
        y1 = min(self.height, int(math.ceil(y1)) + 1)
        fixed = paint if isinstance(paint, tuple) else None
        for y in range(y0, y1):
            cy = y + 0.5
            for x in range(x0, x1):
                cx = x + 0.5
                cover = clamp01(0.5 - distance(cx, cy))
                if cover > 0:
                    self.blend(x, y, fixed or paint(cx, cy), cover)

    # ---- shapes (pixel coordinates, y down) ----
    def circle(self, cx, cy, r, paint):
        self.shape((cx - r, cy - r, cx + r, cy + r), lambda x, y: math.hypot(x - cx, y - cy) - r, paint)

    def ellipse(self, cx, cy, rx, ry, paint):
        def d(x, y):
            nx, ny = (x - cx) / rx, (y - cy) / ry
            length = math.hypot(nx, ny)
            return (length - 1) * min(rx, ry)

        self.shape((cx - rx, cy - ry, cx + rx, cy + ry), d, paint)

    def rounded_rect(self, x, y, w, h, r, paint):
        cx, cy, hx, hy = x + w / 2, y + h / 2, w / 2, h / 2
        r = min(r, hx, hy)

        def d(px, py):
            qx = abs(px - cx) - (hx - r)
            qy = abs(py - cy) - (hy - r)
            outside = math.hypot(max(qx, 0), max(qy, 0))
            return outside + min(max(qx, qy), 0) - r

        self.shape((x, y, x + w, y + h), d, paint)

    def rect(self, x, y, w, h, paint):
        self.rounded_rect(x, y, w, h, 0, paint)

    def segment(self, ax, ay, bx, by, width, paint):
        r = width / 2

        def d(px, py):
            vx, vy = bx - ax, by - ay
            t = clamp01(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy or 1))
            return math.hypot(px - ax - vx * t, py - ay - vy * t) - r

        self.shape((min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r), d, paint)

    def polyline(self, points, width, paint):
        for a, b in zip(points, points[1:]):
            self.segment(a[0], a[1], b[0], b[1], width, paint)

    def polygon(self, points, paint):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        edges = list(zip(points, points[1:] + points[:1]))

        def d(px, py):
            best = float("inf")
            inside = False
            for (ax, ay), (bx, by) in edges:
                vx, vy = bx - ax, by - ay
                t = clamp01(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy or 1))
                best = min(best, math.hypot(px - ax - vx * t, py - ay - vy * t))
                if (ay > py) != (by > py) and px < ax + (py - ay) * vx / (vy or 1e-9):
                    inside = not inside
            return -best if inside else best

        self.shape((min(xs), min(ys), max(xs), max(ys)), d, paint)

    def star(self, cx, cy, outer, inner, paint, points=5, turn=-math.pi / 2):
        pts = []
        for i in range(points * 2):
            r = outer if i % 2 == 0 else inner
            a = turn + i * math.pi / points
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(pts, paint)

    def vertical_gradient(self, top, bottom, y0=0, y1=None):
        y1 = self.height if y1 is None else y1
        for y in range(max(0, y0), min(self.height, y1)):
            c = mix(top, bottom, (y - y0) / max(1, y1 - y0 - 1))
            for x in range(self.width):
                self.blend(x, y, c, 1)

    # ---- output ----
    def save_png(self, path):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)  # no filter
            base = y * self.width * 4
            for i in range(base, base + self.width * 4):
                rows.append(int(round(clamp01(self.px[i]) * 255)))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", header))
            f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
            f.write(chunk(b"IEND", b""))
