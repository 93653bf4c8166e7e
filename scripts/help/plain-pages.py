#!/usr/bin/env python3
"""The help as plain HTML pages, for a browser where the help window shows
nothing (Wine without Gecko): the staged pages and their style sheet as
they go into Tacknote.chm (CP932, CR LF), and "index.htm", the contents
(Tacknote.hhc) as nested lists of links, with the index (Tacknote.hhk)
after them.

    plain-pages.py STAGE_DIR OUTPUT_DIR

OUTPUT_DIR is made anew: a page that left the help leaves it too.
"""
import html
import html.parser
import os
import shutil
import sys

CHARSET = "cp932"
INDEX = "index.htm"
HEAD = """<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html lang="ja">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=Shift_JIS">
<title>タックノート ヘルプ</title>
<link rel="stylesheet" href="help.css" type="text/css">
</head>
<body>
<h1>タックノート ヘルプ</h1>
"""
TAIL = "</body>\n</html>\n"


class Sitemap(html.parser.HTMLParser):
    """The entries of a sitemap as (depth, name, local), local None for a heading."""

    def __init__(self):
        super().__init__()
        self.depth, self.entries, self.entry = 0, [], None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "ul":
            self.depth += 1
        elif tag == "object" and a.get("type") == "text/sitemap":
            self.entry = {}
        elif tag == "param" and self.entry is not None:
            self.entry[a.get("name", "").lower()] = a.get("value", "")

    def handle_endtag(self, tag):
        if tag == "ul":
            self.depth -= 1
        elif tag == "object" and self.entry is not None:
            self.entries.append((self.depth, self.entry.get("name", ""), self.entry.get("local")))
            self.entry = None


def read_sitemap(path):
    parser = Sitemap()
    with open(path, encoding=CHARSET, newline="") as f:
        parser.feed(f.read())
    return parser.entries


def item(name, local):
    text = html.escape(name, quote=False)
    return '<a href="%s">%s</a>' % (html.escape(local), text) if local else text


def nested_list(entries):
    lines, depth = [], 0
    for level, name, local in entries:
        while depth < level:
            lines.append("<ul>")
            depth += 1
        while depth > level:
            lines.append("</ul>")
            depth -= 1
        lines.append("<li>" + item(name, local))
    lines.extend(["</ul>"] * depth)
    return "\n".join(lines) + "\n"


def index_page(stage):
    contents = nested_list(read_sitemap(os.path.join(stage, "Tacknote.hhc")))
    keywords = nested_list(read_sitemap(os.path.join(stage, "Tacknote.hhk")))
    text = HEAD + "<h2>目次</h2>\n" + contents + '<h2 id="keywords">索引</h2>\n' + keywords + TAIL
    return text.replace("\n", "\r\n").encode(CHARSET)


def main():
    stage, out = sys.argv[1:3]
    temporary = out + ".tmp"
    shutil.rmtree(temporary, ignore_errors=True)
    os.makedirs(temporary)
    for name in sorted(os.listdir(stage)):
        if name.endswith((".htm", ".css")):
            shutil.copyfile(os.path.join(stage, name), os.path.join(temporary, name))
    with open(os.path.join(temporary, INDEX), "wb") as f:
        f.write(index_page(stage))
    shutil.rmtree(out, ignore_errors=True)
    os.replace(temporary, out)


if __name__ == "__main__":
    main()
