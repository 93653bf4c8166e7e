"""The compiled help file: what the build listed, how its pages are
encoded and linked, and that the same pages give the same bytes.

Environment: TN_SOURCE_DIR, TN_HELP_FILE (the compiled Tacknote.chm),
TN_HELP_LISTING (the listing the build wrote beside it) and TN_HELP_PAGES
(the plain pages beside the program).
"""
import html.parser
import os
import re
import subprocess
import tempfile
import unittest

SOURCE = os.environ["TN_SOURCE_DIR"]
HELP_FILE = os.environ["TN_HELP_FILE"]
LISTING = os.environ["TN_HELP_LISTING"]
PLAIN = os.environ["TN_HELP_PAGES"]
PAGES_DIR = os.path.join(SOURCE, "help")
COMPILER_NOTE = "_#_README_#_"
CHARSET_META = '<meta http-equiv="Content-Type" content="text/html; charset=Shift_JIS">'


def source_pages():
    return sorted(f for f in os.listdir(PAGES_DIR) if f.endswith(".htm"))


def listed_names():
    with open(LISTING, encoding="ascii") as f:
        return {line.strip() for line in f if line.strip()}


def compiled(name, _cache={}):
    """The bytes of one file inside the compiled help file."""
    if name not in _cache:
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "page")
            subprocess.run(["chmls", "extract", HELP_FILE, "/" + name, out],
                           check=True, capture_output=True)
            with open(out, "rb") as f:
                _cache[name] = f.read()
    return _cache[name]


def program_topics():
    with open(os.path.join(SOURCE, "store", "help_topics.h"), encoding="utf-8") as f:
        return re.findall(r'"([a-z]+\.htm)"', f.read())


class Links(html.parser.HTMLParser):
    """Targets of links and the anchors a page defines; sitemap "Local"s."""

    def __init__(self):
        super().__init__()
        self.targets, self.anchors, self.locals = [], set(), []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "a" and "href" in a:
            self.targets.append(a["href"])
        for key in ("id", "name"):
            if key in a and tag != "param":
                self.anchors.add(a[key])
        if tag == "param" and a.get("name", "").lower() == "local":
            self.locals.append(a["value"])


def parse(name):
    parser = Links()
    parser.feed(compiled(name).decode("cp932"))
    return parser


class HelpFileTest(unittest.TestCase):
    def test_listing_holds_every_page_the_contents_and_the_index(self):
        names = listed_names()
        for page in source_pages() + ["help.css", "Tacknote.hhc", "Tacknote.hhk"]:
            self.assertIn("/" + page, names)

    def test_every_topic_the_program_opens_is_compiled(self):
        topics = program_topics()
        self.assertEqual(set(topics), {"intro.htm", "edit.htm", "macro.htm", "option.htm", "property.htm"})
        for topic in topics:
            self.assertIn("/" + topic, listed_names())

    def test_pages_are_cp932_and_say_so(self):
        for page in source_pages():
            with self.subTest(page=page):
                data = compiled(page)
                text = data.decode("cp932")  # strict: any stray byte fails
                self.assertIn(CHARSET_META, text)
                with open(os.path.join(PAGES_DIR, page), encoding="utf-8") as f:
                    self.assertEqual(text.replace("\r\n", "\n"), f.read())
                self.assertNotIn(b"\n", data.replace(b"\r\n", b""))
                title = re.search(r"<title>(.+?)</title>", text)
                self.assertTrue(title and title.group(1).strip())

    def test_links_lead_to_compiled_pages_and_their_anchors(self):
        names = listed_names()
        for page in source_pages():
            for target in parse(page).targets:
                if re.match(r"[a-z]+:", target):
                    continue
                file, _, anchor = target.partition("#")
                file = file or page
                with self.subTest(page=page, target=target):
                    self.assertIn("/" + file, names)
                    if anchor:
                        self.assertIn(anchor, parse(file).anchors)

    def test_contents_and_index_point_to_pages_and_anchors(self):
        contents = parse("Tacknote.hhc").locals
        self.assertEqual({c.partition("#")[0] for c in contents}, set(source_pages()))
        index = parse("Tacknote.hhk").locals
        self.assertGreaterEqual(len(index), 60)
        for local in contents + index:
            file, _, anchor = local.partition("#")
            with self.subTest(local=local):
                self.assertIn("/" + file, listed_names())
                if anchor:
                    self.assertIn(anchor, parse(file).anchors)

    def test_the_compilers_note_stays_out_of_the_contents_and_the_index(self):
        # chmcmd writes "_#_README_#_" (its name and version) into every file
        # it compiles; HTML Help lists a file only through the sitemaps.
        names = listed_names()
        self.assertIn("/" + COMPILER_NOTE, names)
        ours = {"/" + p for p in source_pages() + ["help.css", "Tacknote.hhc", "Tacknote.hhk"]}
        internal = {n for n in names if n == "/" or n[1] in "#$"}
        self.assertEqual(names - ours - internal, {"/" + COMPILER_NOTE})
        for sitemap in ("Tacknote.hhc", "Tacknote.hhk"):
            with self.subTest(sitemap=sitemap):
                self.assertNotIn(COMPILER_NOTE, compiled(sitemap).decode("cp932"))
                self.assertFalse([local for local in parse(sitemap).locals if "README" in local])

    def test_macro_page_lists_every_code_and_countdown_with_an_example(self):
        text = compiled("macro.htm").decode("cp932")
        rows = re.findall(r"<tr>(.*?)</tr>", text, re.S)

        def row_of(code):
            for row in rows:
                cells = re.findall(r"<td[^>]*>(.*?)</td>", row, re.S)
                if cells and re.sub(r"<[^>]+>", "", cells[0]).strip() == code:
                    return cells
            return None

        codes = ["%a", "%A", "%b", "%B", "%c", "%#c", "%d", "%H", "%I", "%j", "%m", "%M", "%p", "%S",
                 "%U", "%w", "%W", "%x", "%#x", "%X", "%y", "%Y", "%z", "%Z", "%%", "%e", "%t", "%T",
                 "%v", "%V", "{{ALM}}"]
        settings = ["残日数", "当日", "経過日数", "～1日前", "～1時間前", "～1分前", "指定時刻",
                    "1分後～", "1時間後～", "1日後～"]
        for code in codes + settings:
            with self.subTest(code=code):
                cells = row_of(code)
                self.assertIsNotNone(cells, "no table row for " + code)
                self.assertGreaterEqual(len(cells), 3, "a meaning and an example for " + code)
                self.assertTrue(all(re.sub(r"<[^>]+>", "", c).strip() for c in cells))

    def test_plain_pages_beside_the_program_are_the_compiled_ones_with_an_index_page(self):
        for name in source_pages() + ["help.css"]:
            with self.subTest(page=name), open(os.path.join(PLAIN, name), "rb") as f:
                self.assertEqual(f.read(), compiled(name))
        with open(os.path.join(PLAIN, "index.htm"), "rb") as f:
            data = f.read()
        text = data.decode("cp932")
        self.assertIn(CHARSET_META, text)
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""))
        index = Links()
        index.feed(text)
        # Every entry of the contents and the index, as a link that leads somewhere.
        self.assertEqual(index.targets, parse("Tacknote.hhc").locals + parse("Tacknote.hhk").locals)
        for target in set(index.targets):
            file, _, anchor = target.partition("#")
            with self.subTest(target=target):
                self.assertTrue(os.path.isfile(os.path.join(PLAIN, file)))
                if anchor:
                    self.assertIn(anchor, parse(file).anchors)

    def test_the_same_pages_compile_to_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "Tacknote.chm")
            subprocess.run([os.path.join(SOURCE, "scripts", "help", "build-help.sh"), PAGES_DIR,
                            os.path.join(tmp, "stage"), out, os.path.join(tmp, "listing")],
                           check=True, capture_output=True)
            with open(out, "rb") as a, open(HELP_FILE, "rb") as b:
                self.assertEqual(a.read(), b.read())


if __name__ == "__main__":
    unittest.main()
