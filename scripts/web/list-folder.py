#!/usr/bin/env python3
"""Lists a folder of the browser's site for its file layer (web/fetched-files.js): files.json
beside it, every file below it with its size and a digest of its bytes, so that the page knows
the folder without asking the server and its cache tells one build's bytes from another's.

    list-folder.py FOLDER
"""
import hashlib
import json
import os
import sys


def digest(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()[:16]


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: list-folder.py FOLDER")
    root = sys.argv[1]
    files = []
    for folder, dirs, names in os.walk(root):
        dirs.sort()
        for name in sorted(names):
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            if relative == "files.json" or name.startswith("."):
                continue
            files.append({"path": relative, "size": os.path.getsize(path), "digest": digest(path)})
    with open(os.path.join(root, "files.json"), "w", encoding="utf-8") as out:
        json.dump({"files": files}, out, ensure_ascii=False, indent=0)
        out.write("\n")


if __name__ == "__main__":
    main()
