"""The include check on small source trees of its own: the order the two
chains of README.md's graph give the dialogs and the memo windows, and
the includes between them."""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ.get('TN_SOURCE_DIR', os.path.join(os.path.dirname(__file__), '..', '..'))
SCRIPT = os.path.join(SOURCE, 'scripts', 'check-includes.py')

PORTABLE = 'Portable: shell, sample → dialogs, editor → memowindow → store → timekeeping → records, settings, media → base'
WIN32 = ('Win32:    shell/win, trigger → dialogs/win, editor/win → memowindow/win → store/win → media/win, settings/win'
         ' → framework')
# The order the memo windows and the dialogs had before the dialogs a memo
# opens were the shell's to open.
OLD_WIN32 = ('Win32:    shell/win, trigger → memowindow/win → dialogs/win, editor/win → store/win → media/win, '
             'settings/win → framework')


def check(win32, files):
    """The check's exit code and output over a tree of files (path: text)
    whose README.md holds the chains win32 and PORTABLE."""
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, 'README.md'), 'w', encoding='utf-8') as readme:
            readme.write(f'# T\n\n## Include graph\n\n```text\n{win32}\n{PORTABLE}\n```\n')
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w', encoding='utf-8') as source:
                source.write(text)
        run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return run.returncode, run.stdout


class IncludeGraphOrder(unittest.TestCase):
    def test_a_dialog_may_include_a_memo_window(self):
        code, out = check(WIN32, {
            'dialogs/win/sheet.h': '#include "memowindow/win/canvas.h"\n',
            'memowindow/win/canvas.h': '// canvas\n',
        })
        self.assertEqual(code, 0, out)

    def test_a_memo_window_may_not_include_a_dialog(self):
        code, out = check(WIN32, {
            'memowindow/win/memo.cpp': '#include "dialogs/win/sheet.h"\n',
            'dialogs/win/sheet.h': '// sheet\n',
        })
        self.assertEqual(code, 1, out)
        self.assertIn('memowindow/win/memo.cpp: memowindow/win may not include "dialogs/win/sheet.h"', out)

    def test_a_memo_window_may_not_include_the_editor(self):
        code, out = check(WIN32, {
            'memowindow/win/memo.cpp': '#include "editor/win/editor_host.h"\n',
            'editor/win/editor_host.h': '// host\n',
        })
        self.assertEqual(code, 1, out)
        self.assertIn('memowindow/win may not include "editor/win/editor_host.h"', out)

    def test_chains_that_order_the_folders_in_opposite_directions_are_turned_down(self):
        # The old Win32 chain let a memo window include a dialog only because
        # the portable chain ordered the two the other way round.
        code, out = check(OLD_WIN32, {
            'memowindow/win/memo.cpp': '#include "dialogs/win/sheet.h"\n',
            'dialogs/win/sheet.h': '// sheet\n',
        })
        self.assertEqual(code, 1, out)
        self.assertIn('the Win32 chain puts memowindow/win above dialogs/win, '
                      'the portable chain dialogs above memowindow', out)
        self.assertIn('the Win32 chain puts memowindow/win above editor/win, '
                      'the portable chain editor above memowindow', out)


if __name__ == '__main__':
    unittest.main()
