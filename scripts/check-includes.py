#!/usr/bin/env python3
"""Checks the folder-level include graph against the one in README.md.

Its "Include graph" block holds two chains, a Win32 one and a portable
one, each from the top down ("a → b, c → d"). A folder includes only its
own files and folders further right on its chain; a win/ folder also
includes its own portable folder and those right of it on the portable
chain (framework counts as base), a posix/ folder its own portable folder
and what that may include. No portable folder includes a win/ header. The
ids in resources/ are everybody's. The two chains order the folders alike:
a win/ folder above another on the Win32 chain has its portable folder
above the other's, or beside it, on the portable chain.

    check-includes.py [SOURCE_DIR]

Prints every include that breaks the rules, every folder the graph does
not place and every two folders the chains order in opposite directions,
and exits 1 when there is one. A folder the graph names
before it exists (the editor) is simply not there yet.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = ('.cpp', '.h', '.inc')
RESOURCES = 'resources'
# Top-level folders that are not part of the programs' graph.
NOT_PROGRAM = {'.git', '.ci', 'bench', 'build', 'cmake', 'docs', 'help', 'release', 'scripts', 'tests', RESOURCES}


def read_chains(readme):
    """{folder: (chain, rank)} from the graph's two chain lines; rank 0 is the bottom."""
    text = open(readme, encoding='utf-8').read()
    block = re.search(r'## Include graph.*?```text\n(.*?)```', text, re.S)
    if not block:
        sys.exit('check-includes: no "Include graph" block in README.md')
    places = {}
    for line in block.group(1).splitlines():
        chain, _, body = line.partition(':')
        chain = chain.strip().lower()
        if chain not in ('win32', 'portable'):
            continue
        steps = [step.split(',') for step in body.split('→')]
        for rank, step in enumerate(reversed(steps)):
            for folder in step:
                folder = folder.strip()
                if folder in places:
                    sys.exit(f'check-includes: {folder} stands twice in the graph')
                places[folder] = (chain, rank)
    return places


def opposite_orders(places):
    """Faults for the win/ folders whose order on the Win32 chain is the
    reverse of their portable folders' order on the portable chain."""
    faults = []
    win = {node: rank for node, (chain, rank) in places.items() if chain == 'win32' and node.endswith('/win')}
    for upper, upper_rank in sorted(win.items()):
        for lower, lower_rank in sorted(win.items()):
            if upper_rank <= lower_rank:
                continue
            up = places.get(upper.split('/')[0])
            down = places.get(lower.split('/')[0])
            if up and down and up[0] == down[0] == 'portable' and up[1] < down[1]:
                faults.append(f'README.md: the Win32 chain puts {upper} above {lower}, '
                              f'the portable chain {lower.split("/")[0]} above {upper.split("/")[0]}')
    return faults


def node_of(path):
    """The folder node of a source path: "store", "store/win", "framework"."""
    parts = path.split('/')
    if len(parts) > 2 and parts[1] in ('win', 'posix'):
        return parts[0] + '/' + parts[1]
    return parts[0]


def portable_of(node, places):
    """The portable folder whose rank a win/ or posix/ node takes on the portable chain."""
    base = node.split('/')[0]
    if node == 'framework':
        return 'base'
    return base if places.get(base, ('',))[0] == 'portable' else None


def allowed(source, target, places):
    if target == source or target == RESOURCES:
        return True
    if target not in places:
        return False
    target_chain, target_rank = places[target]
    if source.endswith('/posix'):
        own = source.split('/')[0]
        return target == own or allowed(own, target, places)
    source_chain, source_rank = places[source]
    if source_chain == 'portable':
        return target_chain == 'portable' and target_rank < source_rank
    if target_chain == 'win32':
        return target_rank < source_rank
    own = portable_of(source, places)
    if own is None:
        # A program without a portable part of its own (the trigger) stands
        # above every portable folder.
        return True
    return target == own or target_rank < places[own][1]


def resolve(root, including, name):
    if '/' in name:
        return node_of(name)
    if os.path.exists(os.path.join(root, RESOURCES, name)):
        return RESOURCES
    if os.path.exists(os.path.join(root, os.path.dirname(including), name)):
        return node_of(including)
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
    places = read_chains(os.path.join(root, 'README.md'))
    folders = sorted(d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d)) and d not in NOT_PROGRAM)
    faults = opposite_orders(places)
    for top in folders:
        for here, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.relpath(os.path.join(here, name), root).replace(os.sep, '/')
                source = node_of(path)
                if source not in places and not source.endswith('/posix'):
                    faults.append(f'{path}: folder {source} is not in the include graph')
                    continue
                text = open(os.path.join(root, path), encoding='utf-8', errors='replace').read()
                for included in INCLUDE.findall(text):
                    target = resolve(root, path, included)
                    if target is None:
                        faults.append(f'{path}: "{included}" is not found')
                    elif not allowed(source, target, places):
                        faults.append(f'{path}: {source} may not include "{included}" ({target})')
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f'check-includes: every include of {", ".join(folders)} in its place')
    return 0


if __name__ == '__main__':
    sys.exit(main())
