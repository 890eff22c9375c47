#!/usr/bin/env python3
"""Lays out the page's site from what emcc wrote: the game's files, the web app manifest with its
icons drawn from our SVG, a service worker that keeps this build for offline visits, and .gz and
.br copies of the larger files for a server to send instead.

The build's id is a digest of everything the site holds. The page asks for its files under it
(index.js?v=<id>), and the worker caches them under the same names, so no page is ever handed a
file of another build.

    make_site.py PAGE SITE
"""
import base64
import gzip
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
MANIFEST = HERE / "manifest.webmanifest"
WORKER = HERE / "service_worker.js"
ICON = HERE.parent.parent / "assets" / "web" / "icon.svg"
GAME_FILES = ("index.js", "index.wasm", "index.data")
BUILD_MARK = "@BUILD@"
FILES_MARK = "@FILES@"
SCRIPT_TAG = 'src="index.js"'
# Smaller files gain little over the air; pictures are compressed already.
COMPRESS_FROM = 1024


def fail(message):
    sys.exit(f"make_site: {message}")


def fresh(target, source):
    return target.exists() and target.stat().st_mtime_ns >= source.stat().st_mtime_ns


def run(command):
    try:
        subprocess.run(command, check=True)
    except FileNotFoundError:
        fail(f"{command[0]} is missing: run scripts/setup")
    except subprocess.CalledProcessError as error:
        fail(f"{' '.join(map(str, command))} failed with status {error.returncode}")


def draw_icons(manifest, site):
    for icon in manifest["icons"]:
        width, height = icon["sizes"].split("x")
        target = site / icon["src"]
        if fresh(target, ICON):
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        run(["rsvg-convert", "-w", width, "-h", height, ICON, "-o", target])


def compress(path):
    if path.suffix == ".png" or path.stat().st_size < COMPRESS_FROM:
        return
    gz = path.with_name(path.name + ".gz")
    if not fresh(gz, path):
        gz.write_bytes(gzip.compress(path.read_bytes(), compresslevel=9, mtime=0))
    br = path.with_name(path.name + ".br")
    if not fresh(br, path):
        run(["brotli", "-q", "11", "-f", "-o", br, path])


def integrity(data):
    return "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode()


def main():
    if len(sys.argv) != 3:
        fail("usage: make_site.py PAGE SITE")
    page, site = Path(sys.argv[1]), Path(sys.argv[2])
    site.mkdir(parents=True, exist_ok=True)
    for name in GAME_FILES:
        if not (page / name).is_file():
            fail(f"{page / name} is missing: build the web preset first")
        if not fresh(site / name, page / name):
            shutil.copy2(page / name, site / name)
    manifest = json.loads(MANIFEST.read_text())
    draw_icons(manifest, site)
    shutil.copyfile(MANIFEST, site / MANIFEST.name)

    html = (page / "index.html").read_text()
    if html.count(SCRIPT_TAG) != 1 or BUILD_MARK not in html:
        fail(f"{page / 'index.html'} should load the game with one {SCRIPT_TAG} and name {BUILD_MARK}")
    worker = WORKER.read_text()
    if BUILD_MARK not in worker or FILES_MARK not in worker:
        fail(f"{WORKER} should hold {BUILD_MARK} and {FILES_MARK}")
    kept = [site / name for name in GAME_FILES] + [site / MANIFEST.name]
    kept += [site / icon["src"] for icon in manifest["icons"]]
    contents = {path: path.read_bytes() for path in kept}
    digest = hashlib.sha256()
    for text in (html, worker):
        digest.update(text.encode())
    for path in kept:
        digest.update(contents[path])
    build = digest.hexdigest()[:16]

    html = html.replace(SCRIPT_TAG, f'src="index.js?v={build}"').replace(BUILD_MARK, build)
    (site / "index.html").write_text(html)
    names = {path: path.relative_to(site).as_posix() for path in kept}
    for name in GAME_FILES:
        names[site / name] += f"?v={build}"
    files = [{"url": "./", "integrity": integrity(html.encode())}]
    files += [{"url": names[path], "integrity": integrity(contents[path])} for path in kept]
    worker = worker.replace(BUILD_MARK, build).replace(FILES_MARK, json.dumps(files, indent=2))
    (site / "sw.js").write_text(worker)

    for path in [site / "index.html", site / "sw.js"] + kept:
        compress(path)


if __name__ == "__main__":
    main()
