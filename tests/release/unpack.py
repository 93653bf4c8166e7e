#!/usr/bin/env python3
"""Unpacks a release zip as Japanese Windows does: names read as CP932.

    unpack.py ZIP FOLDER
"""
import sys
import zipfile


def main():
    archive, folder = sys.argv[1:3]
    with zipfile.ZipFile(archive, metadata_encoding="cp932") as z:
        z.extractall(folder)


if __name__ == "__main__":
    main()
