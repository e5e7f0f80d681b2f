#!/usr/bin/python3
"""Bakes assets/art and the flags into NAME.pixels files and index.json.

Only changed sources are read, and what was once rendered is kept in the user's cache under a hash of its content.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import pathlib
import subprocess
import sys
import tempfile

import flag_source
import svg_source

HERE = pathlib.Path(__file__).resolve().parent
FLAG_LIST = svg_source.ART.parent / "data" / "flags.json"
CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache") / "wobblekin-bake" / "pictures"
RECIPE_FILES = [svg_source.STYLE, HERE / "picture_file.py", HERE / "svg_source.py", HERE / "flag_source.py"]
RECIPE = hashlib.sha256(b"".join(path.read_bytes() for path in RECIPE_FILES)).hexdigest()


def write_whole(path, content):
    """Other builds may be reading or writing the same file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(content)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def pixels_path(folder, name):
    return folder / f"{name}.pixels"


def bake_picture(picture, folder):
    cached = CACHE / hashlib.sha256(f"{RECIPE}{picture.attributes}".encode() + picture.document).hexdigest()
    try:
        line, pixels = cached.read_bytes().split(b"\n", 1)
        entry = json.loads(line)
    except (OSError, ValueError):
        import picture_file  # Loading numpy takes longer than all of a build with nothing to render.
        entry, pixels = picture_file.bake(picture)
        try:
            write_whole(cached, json.dumps(entry).encode() + b"\n" + pixels)
        except OSError:
            pass  # The cache only saves time.
    write_whole(pixels_path(folder, picture.name), pixels)
    return entry


def bake_source(path, folder):
    """The index entries of the source's pictures, by name."""
    is_art = path.is_relative_to(svg_source.ART)
    pictures = svg_source.read_pictures(path) if is_art else [flag_source.read_flag(path)]
    if not pictures:
        raise ValueError("it has neither a viewBox nor inner pictures")
    if len({picture.name for picture in pictures}) < len(pictures):
        raise ValueError("two of its pictures have the same id")
    return {picture.name: bake_picture(picture, folder) for picture in pictures}


def stamp(path):
    status = path.stat()
    return f"{RECIPE} {status.st_mtime_ns} {status.st_size}"


def describe(error):
    if isinstance(error, subprocess.CalledProcessError):
        return error.stderr.decode().strip()
    return f"an attribute is missing: {error}" if isinstance(error, KeyError) else str(error)


def bake_changed(sources, before, folder):
    """A record of each source that is sound, and a line for each that is not."""
    records, errors, jobs = {}, [], {}
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for path in sources:
            record = before.get(str(path))
            is_whole = record and all(pixels_path(folder, name).exists() for name in record["pictures"])
            if is_whole and record["stamp"] == stamp(path):
                records[str(path)] = record
            else:
                jobs[path] = stamp(path), pool.submit(bake_source, path, folder)
    for path, (read_at, job) in jobs.items():
        try:
            records[str(path)] = {"stamp": read_at, "pictures": job.result()}
        except (OSError, ValueError, KeyError, SyntaxError, subprocess.CalledProcessError) as error:
            errors.append(f"{path}: error: {describe(error)}")
    return records, errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--flags", type=pathlib.Path, required=True, help="the folder of country flags")
    parser.add_argument("folder", type=pathlib.Path)
    options = parser.parse_args()

    flags = [options.flags / f"{code.lower()}.svg" for code in json.loads(FLAG_LIST.read_text())["codes"]]
    record_file, index_file = options.folder / "sources.json", options.folder / "index.json"
    before = json.loads(record_file.read_text()) if record_file.exists() else {}
    records, errors = bake_changed(sorted(svg_source.ART.rglob("*.svg")) + flags, before, options.folder)

    index = {}
    for path, record in records.items():
        errors += [f"{path}: error: another source also makes {name}" for name in record["pictures"] if name in index]
        index.update(record["pictures"])
    if records != before or not index_file.exists():
        for name in {name for record in before.values() for name in record["pictures"]} - index.keys():
            pixels_path(options.folder, name).unlink(missing_ok=True)
        write_whole(index_file, json.dumps(index, sort_keys=True, separators=(",", ":")).encode())
        write_whole(record_file, json.dumps(records).encode())
    sys.exit("\n".join(errors) or None)


if __name__ == "__main__":
    main()
