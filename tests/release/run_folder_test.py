"""`make run`'s run folder: where it lives, what each run refreshes, and
that neither a new run nor `make clean` touches the user's files.

Environment: TN_SOURCE_DIR.
"""
import os
import shutil
import subprocess
import tempfile
import unittest

SOURCE = os.environ["TN_SOURCE_DIR"]
RUN = os.path.join(SOURCE, "scripts", "run-tacknote.sh")
PROGRAM_FILES = ["tacknote.exe", "notetrigger.exe", "Tacknote.chm", "SAMPLE/Sample.tnd", "help/index.htm",
                 "help/intro.htm"]
USER_FILES = {
    "Tacknote.tnd": b"\x01\x00memos",
    "Tacknote.stl": b"\x00\x00",
    "Tacknote.txt": "自分の文字列\r\n".encode("cp932"),
    "PICT/ms000001.bmp": b"BM picture",
    "SOUND/ms000001.wav": b"RIFF voice",
    "MemoOut.txt": b"log",
}


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


class RunFolderTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.bin = os.path.join(self.tmp, "build", "win", "bin")
        self.build_program_files(b"first build")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def build_program_files(self, content):
        for name in PROGRAM_FILES:
            write(os.path.join(self.bin, name), content + name.encode())

    def prepare(self, earlier=None, **env):
        base = {k: v for k, v in os.environ.items() if k not in ("TACKNOTE_HOME", "XDG_DATA_HOME")}
        base["HOME"] = os.path.join(self.tmp, "home")
        base.update(env)
        args = [RUN, "--prepare-only", self.bin] + ([earlier] if earlier else [])
        out = subprocess.run(args, capture_output=True, text=True, check=True, env=base)
        return out.stdout.strip()

    def test_the_run_folder_lies_in_the_chosen_home_outside_the_build(self):
        home = os.path.join(self.tmp, "home")
        cases = [
            ({}, os.path.join(home, ".local", "share", "tacknote", "Tacknote")),
            ({"XDG_DATA_HOME": ""}, os.path.join(home, ".local", "share", "tacknote", "Tacknote")),
            ({"XDG_DATA_HOME": os.path.join(self.tmp, "xdg")}, os.path.join(self.tmp, "xdg", "tacknote", "Tacknote")),
            ({"XDG_DATA_HOME": os.path.join(self.tmp, "xdg"), "TACKNOTE_HOME": os.path.join(self.tmp, "mine")},
             os.path.join(self.tmp, "mine", "Tacknote")),
        ]
        for env, expected in cases:
            with self.subTest(env=env):
                run = self.prepare(**env)
                self.assertEqual(run, expected)
                for name in PROGRAM_FILES:
                    self.assertEqual(read(os.path.join(run, name)), b"first build" + name.encode())

    def test_a_new_build_refreshes_the_programs_and_keeps_the_users_files(self):
        run = self.prepare()
        for name, data in USER_FILES.items():
            write(os.path.join(run, name), data)
        self.build_program_files(b"second build")
        self.assertEqual(self.prepare(), run)
        for name in PROGRAM_FILES:
            self.assertEqual(read(os.path.join(run, name)), b"second build" + name.encode())
        for name, data in USER_FILES.items():
            self.assertEqual(read(os.path.join(run, name)), data, name)
        self.assertEqual([f for f in os.listdir(run) if f.endswith(".new")], [])

    def test_make_clean_then_a_new_run_keeps_the_memos_of_the_last_run(self):
        run = self.prepare()
        write(os.path.join(run, "Tacknote.tnd"), USER_FILES["Tacknote.tnd"])
        build = os.path.join(self.tmp, "build")
        subprocess.run(["make", "-C", SOURCE, "clean", "BUILD=" + build], check=True, capture_output=True)
        self.assertFalse(os.path.exists(build))
        self.build_program_files(b"rebuilt")
        self.assertEqual(self.prepare(), run)
        self.assertEqual(read(os.path.join(run, "Tacknote.tnd")), USER_FILES["Tacknote.tnd"])

    def test_memos_of_the_earlier_run_folder_in_the_build_are_copied_once(self):
        earlier = os.path.join(self.tmp, "build", "run")
        for name, data in USER_FILES.items():
            write(os.path.join(earlier, name), data)
        run = self.prepare(earlier)
        for name in ("Tacknote.tnd", "Tacknote.stl", "Tacknote.txt", "PICT/ms000001.bmp", "SOUND/ms000001.wav"):
            self.assertEqual(read(os.path.join(run, name)), USER_FILES[name], name)
        self.assertEqual(read(os.path.join(earlier, "Tacknote.tnd")), USER_FILES["Tacknote.tnd"])
        # Once the run folder has memos of its own, the old ones stay out.
        write(os.path.join(run, "Tacknote.tnd"), b"\x00\x00")
        write(os.path.join(earlier, "Tacknote.tnd"), b"older")
        self.prepare(earlier)
        self.assertEqual(read(os.path.join(run, "Tacknote.tnd")), b"\x00\x00")


if __name__ == "__main__":
    unittest.main()
