#!/usr/bin/env python3
"""Exits 0 when the screen (a PPM) shows the reference picture (a PPM of 640x480) with its top-left
corner at X Y, each pixel SCALE screen pixels wide, apart from the pointer at each MASK (x,y: the
17x17 block from one pixel above-left of it). Usage: same_picture.py SCREEN REF X Y SCALE [MASK...]"""
import sys


def read_ppm(path):
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[at + 1:]


def main():
    screen_path, ref_path, x0, y0, scale = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:6])
    masks = [tuple(map(int, m.split(","))) for m in sys.argv[6:]]
    sw, sh, screen = read_ppm(screen_path)
    rw, rh, ref = read_ppm(ref_path)
    if x0 < 0 or y0 < 0 or x0 + rw * scale > sw or y0 + rh * scale > sh:
        sys.exit("the picture does not lie on the screen")
    differ, first = 0, None
    for y in range(rh):
        for x in range(rw):
            if any(mx - 1 <= x < mx + 16 and my - 1 <= y < my + 16 for mx, my in masks):
                continue
            r = 3 * (y * rw + x)
            s = 3 * ((y0 + y * scale) * sw + x0 + x * scale)
            if screen[s:s + 3] != ref[r:r + 3]:
                differ += 1
                first = first or (x, y, tuple(screen[s:s + 3]), tuple(ref[r:r + 3]))
    if differ:
        print(f"{differ} pixels differ, first at {first[:2]}: screen {first[2]}, reference {first[3]}")
        return 1
    return 0


sys.exit(main())
