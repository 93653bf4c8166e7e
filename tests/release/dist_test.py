"""The release zip of `make dist`: the same files give the same bytes, it
holds exactly the release, and its names and read-me are what Japanese
Windows reads.

Environment: TN_SOURCE_DIR and TN_BIN_DIR (tacknote.exe, notetrigger.exe,
Tacknote.chm and SAMPLE\\ of the build).
"""
import os
import shutil
import subprocess
import tempfile
import time
import unittest
import zipfile

SOURCE = os.environ["TN_SOURCE_DIR"]
BIN = os.environ["TN_BIN_DIR"]
README_SOURCE = os.path.join(SOURCE, "release", "readme-ja.txt")
README = "はじめにお読みください.txt"
RELEASE = sorted([
    "Tacknote/", "Tacknote/SAMPLE/", "Tacknote/SAMPLE/Sample.stl", "Tacknote/SAMPLE/Sample.tnd",
    "Tacknote/SAMPLE/Sample.txt", "Tacknote/Tacknote.chm", "Tacknote/notetrigger.exe",
    "Tacknote/tacknote.exe", "Tacknote/" + README,
], key=lambda n: n.encode("cp932"))


def make_dist(bin_dir, out, epoch=None):
    env = dict(os.environ)
    env.pop("SOURCE_DATE_EPOCH", None)
    if epoch is not None:
        env["SOURCE_DATE_EPOCH"] = str(epoch)
    subprocess.run(["python3", os.path.join(SOURCE, "scripts", "make-dist.py"), bin_dir, README_SOURCE, out],
                   check=True, env=env)
    with open(out, "rb") as f:
        return f.read()


def copy_release_files(target, stamp):
    """The build's release files copied in reverse order, with other times."""
    os.makedirs(os.path.join(target, "SAMPLE"))
    names = ["tacknote.exe", "notetrigger.exe", "Tacknote.chm"] + [
        os.path.join("SAMPLE", n) for n in ("Sample.tnd", "Sample.stl", "Sample.txt")]
    for name in reversed(names):
        shutil.copyfile(os.path.join(BIN, name), os.path.join(target, name))
        os.utime(os.path.join(target, name), (stamp, stamp))


class DistTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.zip = os.path.join(self.tmp, "Tacknote.zip")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_packing_twice_gives_the_same_bytes(self):
        first = make_dist(BIN, self.zip)
        self.assertEqual(make_dist(BIN, os.path.join(self.tmp, "again.zip")), first)
        other = os.path.join(self.tmp, "other-bin")
        copy_release_files(other, time.time() - 86400 * 400)
        self.assertEqual(make_dist(other, os.path.join(self.tmp, "other.zip")), first)

    def test_entries_are_the_release_sorted_with_one_fixed_time(self):
        make_dist(BIN, self.zip, epoch=1700000000)  # 2023-11-14 22:13:20 UTC
        with zipfile.ZipFile(self.zip, metadata_encoding="cp932") as z:
            self.assertEqual(z.namelist(), RELEASE)
            self.assertEqual({i.date_time for i in z.infolist()}, {(2023, 11, 14, 22, 13, 20)})
            self.assertEqual(z.testzip(), None)
            for name in ("tacknote.exe", "notetrigger.exe", "Tacknote.chm", "SAMPLE/Sample.tnd"):
                with open(os.path.join(BIN, name), "rb") as f:
                    self.assertEqual(z.read("Tacknote/" + name), f.read(), name)

    def test_names_are_cp932_with_the_unicode_path_for_other_unzip_programs(self):
        make_dist(BIN, self.zip)
        with zipfile.ZipFile(self.zip) as z:
            info = next(i for i in z.infolist() if not i.orig_filename.isascii())
            self.assertEqual(info.flag_bits & 0x800, 0)  # no UTF-8 flag
            raw = info.orig_filename.encode("cp437")  # how zipfile keeps unflagged bytes
            self.assertEqual(raw, ("Tacknote/" + README).encode("cp932"))
        # Info-ZIP's unzip reads the Unicode path field.
        listed = subprocess.run(["unzip", "-Z1", self.zip], capture_output=True, check=True,
                                env=dict(os.environ, LC_ALL="C.UTF-8")).stdout.decode("utf-8")
        self.assertEqual(listed.split(), [n for n in RELEASE])
        subprocess.run(["unzip", "-tq", self.zip], check=True, capture_output=True)

    def test_readme_is_cp932_with_cr_lf_and_says_what_a_user_needs(self):
        make_dist(BIN, self.zip)
        with zipfile.ZipFile(self.zip, metadata_encoding="cp932") as z:
            data = z.read("Tacknote/" + README)
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""))
        text = data.decode("cp932")
        for needed in ("tacknote.exe", "Tacknote.tnd", "HKEY_CURRENT_USER\\Software\\Nirado\\Tacknote",
                       "notetrigger.exe /1", "notetrigger.exe /8", "引っ越し", "Tacknote.chm"):
            self.assertIn(needed, text)
        # The one version of the tree, as the programs and the about box show it.
        with open(os.path.join(SOURCE, "VERSION"), encoding="ascii") as f:
            version = f.read().strip()
        self.assertIn("タックノート（Tacknote）バージョン " + version + "　はじめにお読みください", text)
        self.assertNotIn("{VERSION}", text)


if __name__ == "__main__":
    unittest.main()
