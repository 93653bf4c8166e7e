#!/usr/bin/env python3
"""Packs the release zip: the two programs, the help file, the samples and
the Japanese read-me, in a folder "Tacknote/".

    make-dist.py BIN_DIR README_SOURCE OUTPUT_ZIP

The zip is reproducible: entries sorted by name, every timestamp the time
of the last commit (or SOURCE_DATE_EPOCH), MS-DOS attributes only, and
deflate at a fixed level, so packing the same files twice gives the same
bytes. Names are CP932, as Japanese Windows reads names in a zip without
the UTF-8 flag; each non-ASCII name also carries the Info-ZIP Unicode path
field, which other unzip programs read. The read-me is written in CP932
with CR LF line ends, its "{VERSION}" the version that VERSION holds.
"""
import os
import struct
import subprocess
import sys
import time
import zlib

FOLDER = "Tacknote"
README_NAME = "はじめにお読みください.txt"
PROGRAM_FILES = ["tacknote.exe", "notetrigger.exe", "Tacknote.chm"]
SAMPLE_FILES = ["Sample.tnd", "Sample.stl", "Sample.txt"]

DOS_DIRECTORY = 0x10
DOS_ARCHIVE = 0x20
VERSION_MADE_BY = 20  # 2.0, MS-DOS attributes (host 0)
VERSION_NEEDED_FILE = 20
VERSION_NEEDED_DIR = 10
DEFLATE = 8
STORE = 0
UNICODE_PATH_FIELD = 0x7075
VERSION_MARK = "{VERSION}"


def release_epoch(source_dir):
    if "SOURCE_DATE_EPOCH" in os.environ:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    try:
        out = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"],
                             capture_output=True, text=True, check=True).stdout.strip()
        return int(out)
    except (OSError, subprocess.CalledProcessError, ValueError):
        return 315532800  # 1980-01-01, the first time a zip can hold


def dos_time(epoch):
    t = time.gmtime(max(epoch, 315532800))
    date = ((t.tm_year - 1980) << 9) | (t.tm_mon << 5) | t.tm_mday
    clock = (t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec // 2)
    return clock, date


def program_version(source_dir):
    with open(os.path.join(source_dir, "VERSION"), encoding="ascii") as f:
        return f.read().strip()


def readme_bytes(path, version):
    with open(path, encoding="utf-8") as f:
        text = f.read().replace(VERSION_MARK, version)
    lines = text.replace("\r\n", "\n").split("\n")
    return "\r\n".join(lines).encode("cp932")


def release_entries(bin_dir, readme_path, version):
    """(name, bytes or None for a folder) of everything in the release."""
    entries = [(FOLDER + "/", None), (FOLDER + "/SAMPLE/", None)]
    for name in PROGRAM_FILES:
        with open(os.path.join(bin_dir, name), "rb") as f:
            entries.append((FOLDER + "/" + name, f.read()))
    for name in SAMPLE_FILES:
        with open(os.path.join(bin_dir, "SAMPLE", name), "rb") as f:
            entries.append((FOLDER + "/SAMPLE/" + name, f.read()))
    entries.append((FOLDER + "/" + README_NAME, readme_bytes(readme_path, version)))
    return sorted(entries, key=lambda e: e[0].encode("cp932"))


def unicode_path_field(raw_name, name):
    utf8 = name.encode("utf-8")
    body = struct.pack("<BI", 1, zlib.crc32(raw_name)) + utf8
    return struct.pack("<HH", UNICODE_PATH_FIELD, len(body)) + body


def pack(entries, epoch):
    clock, date = dos_time(epoch)
    out = bytearray()
    central = bytearray()
    for name, data in entries:
        raw_name = name.encode("cp932")
        extra = b"" if name.isascii() else unicode_path_field(raw_name, name)
        if data is None:
            method, needed, attributes = STORE, VERSION_NEEDED_DIR, DOS_DIRECTORY
            packed, crc, size = b"", 0, 0
        else:
            method, needed, attributes = DEFLATE, VERSION_NEEDED_FILE, DOS_ARCHIVE
            compressor = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
            packed = compressor.compress(data) + compressor.flush()
            crc, size = zlib.crc32(data), len(data)
        offset = len(out)
        out += struct.pack("<IHHHHHIIIHH", 0x04034B50, needed, 0, method, clock, date,
                           crc, len(packed), size, len(raw_name), len(extra))
        out += raw_name + extra + packed
        central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, VERSION_MADE_BY, needed, 0,
                               method, clock, date, crc, len(packed), size, len(raw_name),
                               len(extra), 0, 0, 0, attributes, offset)
        central += raw_name + extra
    directory_offset = len(out)
    out += central
    out += struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries),
                       len(central), directory_offset, 0)
    return bytes(out)


def main():
    bin_dir, readme_path, output = sys.argv[1:4]
    source_dir = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = pack(release_entries(bin_dir, readme_path, program_version(source_dir)), release_epoch(source_dir))
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    temporary = output + ".tmp"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
