#!/usr/bin/env python3
"""Clears the two build timestamps of a compiled help file in place.

The compiler writes the time of the build into the file header and into
the #SYSTEM entry (record 10); nothing reads them, and with both cleared
the same pages always compile to the same bytes. #SYSTEM lies uncompressed
in the content section 0, found through the file's directory.
"""
import struct
import sys


def encint(data, pos):
    """Reads a directory-entry integer: 7 bits a byte, high bit = more."""
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, pos


def directory(data):
    """Yields (name, section, offset, length) of every directory entry."""
    if data[:4] != b"ITSF":
        raise ValueError("not a compiled help file")
    dir_offset, dir_length = struct.unpack_from("<QQ", data, 0x48)
    itsp = dir_offset
    if data[itsp:itsp + 4] != b"ITSP":
        raise ValueError("no directory header")
    header_length, = struct.unpack_from("<I", data, itsp + 8)
    chunk_size, = struct.unpack_from("<I", data, itsp + 0x10)
    first = itsp + header_length
    end = dir_offset + dir_length
    for chunk in range(first, end, chunk_size):
        if data[chunk:chunk + 4] != b"PMGL":
            continue
        free, = struct.unpack_from("<I", data, chunk + 4)
        pos = chunk + 20
        stop = chunk + chunk_size - free
        while pos < stop:
            name_length, pos = encint(data, pos)
            name = data[pos:pos + name_length].decode("utf-8")
            pos += name_length
            section, pos = encint(data, pos)
            offset, pos = encint(data, pos)
            length, pos = encint(data, pos)
            yield name, section, offset, length


def clear_timestamps(data):
    struct.pack_into("<I", data, 0x10, 0)
    content, = struct.unpack_from("<Q", data, 0x58)
    for name, section, offset, length in directory(data):
        if name != "/#SYSTEM" or section != 0:
            continue
        pos = content + offset + 4  # after the #SYSTEM version
        end = content + offset + length
        while pos + 4 <= end:
            code, size = struct.unpack_from("<HH", data, pos)
            if code == 10 and size >= 4:
                struct.pack_into("<I", data, pos + 4, 0)
            pos += 4 + size
        return
    raise ValueError("no #SYSTEM in section 0")


def main():
    path = sys.argv[1]
    with open(path, "rb") as f:
        data = bytearray(f.read())
    clear_timestamps(data)
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
