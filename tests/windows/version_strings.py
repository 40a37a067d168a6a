#!/usr/bin/env python3
# Prints the strings of a Windows version resource (VS_VERSIONINFO, as wrestool --raw -t16 gives it
# on standard input), one KEY=VALUE a line. Each node: its length, its value's length (in characters
# for a text value), its type (1: text), its UTF-16 key, then the value and the children, each on a
# 4-byte boundary.
import struct
import sys


def aligned(offset):
    return (offset + 3) & ~3


def walk(data, start, end, path):
    while start + 6 <= end:
        length, value_length, kind = struct.unpack_from("<HHH", data, start)
        if length == 0:
            break
        node_end = min(start + length, end)
        key_end = start + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[start + 6:key_end].decode("utf-16-le")
        value = aligned(key_end + 2)
        if kind == 1 and len(path) == 3:  # VS_VERSIONINFO / StringFileInfo / a language / the string
            text = data[value:value + 2 * value_length].decode("utf-16-le").rstrip("\0")
            print(f"{key}={text}")
        size = 2 * value_length if kind == 1 else value_length
        walk(data, aligned(value + size), node_end, path + [key])
        start = aligned(node_end)


data = sys.stdin.buffer.read()
walk(data, 0, len(data), [])
