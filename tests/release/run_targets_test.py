"""`make run` builds what it runs and nothing else: from a clean build
tree, the two programs, the help file and the sample writer, never the
tests or the benchmarks.

Environment: TN_SOURCE_DIR.
"""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

SOURCE = os.environ["TN_SOURCE_DIR"]
RUN_TARGETS = {"tacknote", "notetrigger", "helpfile", "tn_sample_writer"}


def dry_run(build_dir, targets):
    """The commands `cmake --build` would run for the targets, not run."""
    out = subprocess.run(["cmake", "--build", build_dir, "--target", *targets, "--", "-n", "-k"],
                         capture_output=True, text=True)
    return out.stdout


def compiled_sources(commands):
    return set(re.findall(r"-c (\S+\.(?:cpp|c|rc))", commands))


class RunTargetsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_make_run_asks_only_for_the_programs_help_and_samples(self):
        out = subprocess.run(["make", "-n", "-C", SOURCE, "run", "BUILD=" + os.path.join(self.tmp, "b")],
                             capture_output=True, text=True, check=True).stdout
        builds = [line for line in out.splitlines() if re.search(r"cmake --build ", line)]
        self.assertEqual(len(builds), 2, out)
        for line in builds:
            with self.subTest(line=line):
                targets = re.search(r"--target (.+)$", line)
                self.assertIsNotNone(targets, "builds everything: " + line)
                self.assertLessEqual(set(targets.group(1).split()), RUN_TARGETS)

    def test_the_run_targets_compile_no_test_or_benchmark_from_a_clean_tree(self):
        win = os.path.join(self.tmp, "win")
        native = os.path.join(self.tmp, "native")
        subprocess.run(["cmake", "-S", SOURCE, "-B", win, "-DCMAKE_BUILD_TYPE=Release",
                        "-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(SOURCE, "cmake", "mingw-w64.cmake")],
                       check=True, capture_output=True)
        subprocess.run(["cmake", "-S", SOURCE, "-B", native, "-DCMAKE_BUILD_TYPE=Debug"],
                       check=True, capture_output=True)
        win_commands = dry_run(win, ["tacknote", "notetrigger", "helpfile"])
        native_commands = dry_run(native, ["tn_sample_writer"])
        sources = compiled_sources(win_commands) | compiled_sources(native_commands)
        for wanted in ("shell/win/winmain.cpp", "trigger/notetrigger.cpp", "sample/sample_writer.cpp"):
            self.assertTrue(any(s.endswith(wanted) for s in sources), wanted)
        self.assertIn("build-help.sh", win_commands)
        for s in sources:
            rel = os.path.relpath(s, SOURCE)
            self.assertFalse(rel.startswith(("tests", "bench", "..")), rel)


if __name__ == "__main__":
    unittest.main()
