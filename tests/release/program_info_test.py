"""What Windows reads from the two programs without running them: the
manifest (run as the invoker, the Windows versions, common controls 6, DPI
awareness, the ANSI code page left alone), the version resource in
Japanese and English, with the one version that VERSION holds, and the
tray icons' images for each display scale.

Environment: TN_SOURCE_DIR and TN_BIN_DIR (tacknote.exe, notetrigger.exe).
"""
import os
import unittest
import xml.etree.ElementTree as ET

import pe_resources as pe

SOURCE = os.environ["TN_SOURCE_DIR"]
BIN = os.environ["TN_BIN_DIR"]
PROGRAMS = ("tacknote", "notetrigger")
IDD_ABOUT = 141
RT_GROUP_ICON = 14
TRAY_ICONS = range(161, 166)  # IDI_TRAY_ALL .. IDI_TRAY_GROUP3
# The small-icon size at 100, 125, 150 and 200 %.
SMALL_ICON_SIZES = {16, 20, 24, 32}

ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SUPPORTED_OS = {
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # Windows 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # Windows 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # Windows 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # Windows 10 and 11
}
JAPANESE, ENGLISH = "041103a4", "040904b0"
TRANSLATION = bytes.fromhex("1104" "a403" "0904" "b004")  # 0x0411 932, 0x0409 1200

DESCRIPTIONS = {
    ("tacknote", JAPANESE): "タックノート（デスクトップの付せんメモ）",
    ("tacknote", ENGLISH): "Tacknote, sticky notes on the desktop",
    ("notetrigger", JAPANESE): "タックノートの動作を呼び出すプログラム",
    ("notetrigger", ENGLISH): "Tacknote action trigger",
}
PRODUCT_NAMES = {JAPANESE: "タックノート", ENGLISH: "Tacknote"}


def version():
    with open(os.path.join(SOURCE, "VERSION"), encoding="ascii") as f:
        return f.read().strip()


def program_resources(program, _cache={}):
    if program not in _cache:
        _cache[program] = pe.resources(os.path.join(BIN, program + ".exe"))
    return _cache[program]


def only(program, kind, name):
    """The one resource of that type and name, in whichever language."""
    found = [data for (t, n, _), data in program_resources(program).items() if (t, n) == (kind, name)]
    if len(found) != 1:
        raise AssertionError("%s.exe holds %d resources %s/%s" % (program, len(found), kind, name))
    return found[0]


def manifest(program):
    return ET.fromstring(only(program, pe.RT_MANIFEST, 1))


def string_tables(program):
    return pe.version_info(only(program, pe.RT_VERSION, 1))["StringFileInfo"].children


class ManifestTest(unittest.TestCase):
    def test_each_program_runs_as_the_invoker_on_windows_7_to_11(self):
        for program in PROGRAMS:
            with self.subTest(program=program):
                root = manifest(program)
                levels = root.findall(f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/"
                                      f"{ASM_V3}requestedExecutionLevel")
                self.assertEqual([(e.get("level"), e.get("uiAccess")) for e in levels], [("asInvoker", "false")])
                systems = root.findall(f"{COMPATIBILITY}compatibility/{COMPATIBILITY}application/"
                                       f"{COMPATIBILITY}supportedOS")
                self.assertEqual(sorted(e.get("Id") for e in systems), sorted(SUPPORTED_OS))
                identity = root.find(f"{ASM_V1}assemblyIdentity")
                self.assertEqual(identity.get("version"), version() + ".0")
                self.assertEqual(identity.get("name"), "Nirado.Tacknote." + program)

    def test_each_program_asks_for_common_controls_6(self):
        for program in PROGRAMS:
            with self.subTest(program=program):
                dependencies = manifest(program).findall(
                    f"{ASM_V1}dependency/{ASM_V1}dependentAssembly/{ASM_V1}assemblyIdentity")
                self.assertEqual([(d.get("name"), d.get("version"), d.get("publicKeyToken"), d.get("type"))
                                  for d in dependencies],
                                 [("Microsoft.Windows.Common-Controls", "6.0.0.0", "6595b64144ccf1df", "win32")])

    def test_each_program_is_per_monitor_aware_and_keeps_the_ansi_code_page(self):
        for program in PROGRAMS:
            with self.subTest(program=program):
                root = manifest(program)
                settings = f"{ASM_V3}application/{ASM_V3}windowsSettings/"
                self.assertEqual([e.text for e in root.findall(settings + f"{SETTINGS_2005}dpiAware")], ["true/pm"])
                self.assertEqual([e.text for e in root.findall(settings + f"{SETTINGS_2016}dpiAwareness")],
                                 ["PerMonitorV2,PerMonitor"])
                # An activeCodePage of any namespace would turn the ANSI API to UTF-8.
                self.assertEqual([e.tag for e in root.iter() if e.tag.endswith("activeCodePage")], [])


class VersionResourceTest(unittest.TestCase):
    def test_the_fixed_versions_are_the_one_in_version(self):
        expected = tuple(int(n) for n in version().split(".")) + (0,)
        for program in PROGRAMS:
            with self.subTest(program=program):
                root = pe.version_info(only(program, pe.RT_VERSION, 1))
                self.assertEqual(root.key, "VS_VERSION_INFO")
                self.assertEqual(pe.fixed_versions(root), (expected, expected))
                self.assertEqual(root["VarFileInfo"]["Translation"].value, TRANSLATION)

    def test_japanese_and_english_tables_say_what_each_program_is(self):
        for program in PROGRAMS:
            tables = string_tables(program)
            self.assertEqual(sorted(tables), sorted([JAPANESE, ENGLISH]), program)
            for language, table in tables.items():
                with self.subTest(program=program, language=language):
                    strings = {key: block.value for key, block in table.children.items()}
                    self.assertEqual(strings, {
                        "CompanyName": "Nirado",
                        "FileDescription": DESCRIPTIONS[(program, language)],
                        "FileVersion": version(),
                        "InternalName": program,
                        "LegalCopyright": "Copyright (C) 2026-2027 Nirado",
                        "OriginalFilename": program + ".exe",
                        "ProductName": PRODUCT_NAMES[language],
                        "ProductVersion": version(),
                    })
                    if language == JAPANESE:  # the block says code page 932
                        for text in strings.values():
                            text.encode("cp932")

    def test_the_about_box_shows_the_same_version(self):
        about = only("tacknote", pe.RT_DIALOG, IDD_ABOUT)
        self.assertIn(("タックノート　Ver " + version() + "\0").encode("utf-16-le"), about)
        self.assertIn("デスクトップの付せんメモ".encode("utf-16-le"), about)


class TrayIconTest(unittest.TestCase):
    def test_each_tray_icon_has_an_image_of_the_small_icon_size_at_each_scale(self):
        for name in TRAY_ICONS:
            group = only("tacknote", RT_GROUP_ICON, name)
            count = int.from_bytes(group[4:6], "little")
            # An entry of 14 bytes per image; width and height are its first two.
            sizes = {(group[6 + 14 * i], group[7 + 14 * i]) for i in range(count)}
            self.assertEqual(sizes, {(s, s) for s in SMALL_ICON_SIZES}, "icon %d" % name)


if __name__ == "__main__":
    unittest.main()
