"""Finishes the page's folder once its files are in it: writes the service worker with the
build's version, the hash of every file it keeps, and beside each file but the images (which
are compressed already) its .gz (gzip -9) and .br (brotli at its best) copy, for servers that
send those as they are to browsers that take them.

    finishPage.py FOLDER SERVICE_WORKER_TEMPLATE
"""

import gzip
import hashlib
import json
import os
import subprocess
import sys

WORKER = "serviceWorker.js"


def main():
    folder, template = sys.argv[1:]
    kept = sorted(name for name in os.listdir(folder)
                  if name != WORKER and not name.endswith((".gz", ".br")))
    digest = hashlib.sha256()
    for name in kept:
        with open(os.path.join(folder, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read() + b"\0")
    # The page itself is kept as its folder's address, as which it is visited.
    files = ["./" if name == "index.html" else name for name in kept]
    with open(template, encoding="utf-8") as f:
        worker = f.read().replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    with open(os.path.join(folder, WORKER), "w", encoding="utf-8") as f:
        f.write(worker)

    for name in kept + [WORKER]:
        if name.endswith(".png"):
            continue
        path = os.path.join(folder, name)
        with open(path, "rb") as f:
            data = f.read()
        with open(path + ".gz", "wb") as f:
            f.write(gzip.compress(data, 9, mtime=0))
        subprocess.run(["brotli", "--best", "--force", "--output=" + path + ".br", path], check=True)


if __name__ == "__main__":
    main()
