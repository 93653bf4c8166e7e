"""The resources of a PE file (an .exe or .dll), read from its resource
directory with nothing but the standard library, and the version
resource's blocks.

    resources(path) -> {(type, name, language): bytes}
    version_info(data) -> CVersionBlock, the root "VS_VERSION_INFO"

Types and names are ints, or str for named ones.
"""
import struct

RT_DIALOG = 5
RT_VERSION = 16
RT_MANIFEST = 24
RESOURCE_DIRECTORY = 2
PE32 = 0x10B
PE32_PLUS = 0x20B
SUBDIRECTORY = 0x80000000
NAMED = 0x80000000
FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD


def _sections(data, pe):
    count, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    first = pe + 24 + optional_size
    return [struct.unpack_from("<8xIIII", data, first + 40 * i) for i in range(count)]


def _resource_section(data):
    if data[:2] != b"MZ":
        raise ValueError("not a PE file: no MZ header")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file: no PE signature")
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = {PE32: 96, PE32_PLUS: 112}.get(magic)
    if directories is None:
        raise ValueError("unknown optional header 0x%x" % magic)
    rva, size = struct.unpack_from("<II", data, optional + directories + 8 * RESOURCE_DIRECTORY)
    for virtual_size, address, raw_size, raw_offset in _sections(data, pe):
        if address <= rva < address + max(virtual_size, raw_size):
            return rva, raw_offset - address
    raise ValueError("no section holds the resource directory")


def resources(path):
    with open(path, "rb") as f:
        data = f.read()
    root, delta = _resource_section(data)
    base = root + delta  # file offset of the directory's start

    def name_of(field):
        if not field & NAMED:
            return field
        at = base + (field & ~NAMED)
        length = struct.unpack_from("<H", data, at)[0]
        return data[at + 2:at + 2 + 2 * length].decode("utf-16-le")

    def entries(offset):
        named, ids = struct.unpack_from("<12xHH", data, base + offset)
        for i in range(named + ids):
            yield struct.unpack_from("<II", data, base + offset + 16 + 8 * i)

    found = {}
    for type_field, type_at in entries(0):
        for name_field, name_at in entries(type_at & ~SUBDIRECTORY):
            for language, leaf in entries(name_at & ~SUBDIRECTORY):
                rva, size = struct.unpack_from("<II", data, base + leaf)
                found[(name_of(type_field), name_of(name_field), language)] = data[rva + delta:rva + delta + size]
    return found


def _align(n):
    return (n + 3) & ~3


class CVersionBlock:
    """One block of a version resource: its key, its value (text for a
    text block, bytes otherwise) and its children by key."""

    def __init__(self, data, at=0):
        length, value_length, kind = struct.unpack_from("<HHH", data, at)
        end = at + length
        key_end = at + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        self.key = data[at + 6:key_end].decode("utf-16-le")
        pos = _align(key_end + 2)
        if kind == 1:  # text, counted in UTF-16 units with its NUL
            raw = data[pos:pos + 2 * value_length]
            self.value = raw.decode("utf-16-le").rstrip("\0")
            pos = _align(pos + 2 * value_length)
        else:
            self.value = data[pos:pos + value_length]
            pos = _align(pos + value_length)
        self.children = {}
        while pos < end:
            child = CVersionBlock(data, pos)
            self.children[child.key] = child
            pos = _align(pos + child.length)
        self.length = length

    def __getitem__(self, key):
        return self.children[key]


def version_info(data):
    return CVersionBlock(data)


def fixed_versions(root):
    """(file version, product version) of VS_FIXEDFILEINFO, four ints each."""
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", root.value)
    if signature != FIXED_FILE_INFO_SIGNATURE:
        raise ValueError("no VS_FIXEDFILEINFO")

    def split(ms, ls):
        return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    return split(file_ms, file_ls), split(product_ms, product_ls)
