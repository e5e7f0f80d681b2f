#!/usr/bin/python3
"""Bakes the game's sound; docs/audio.md describes the sources.

usage: bake_audio.py SOURCE OUTPUT.ogg
       bake_audio.py --index INDEX.json CLIP.ogg...
"""
import json
import pathlib
import sys

from audio import BakeError, files, ogg


def render(source):
    # Imported late: loading numpy would be most of the cost of a cache hit.
    from audio import mastering, recipe, score

    if source.suffix == ".sfx":
        sound = recipe.read(source.read_text())
        return mastering.effect(sound.render(), sound.level, sound.loop)
    if source.suffix != ".abc":
        raise BakeError("a source is an .abc score or an .sfx recipe")
    samples, seconds = score.render(source)
    if is_music(source):
        return mastering.music(samples, seconds)
    return mastering.effect(samples.mean(axis=1))


def is_music(source):
    return source.parent.name == "music"


def bake(source, output):
    key = files.cache_key(source)
    clip = files.read_cached(key)
    if clip is None:
        clip = ogg.encode(render(source))
        files.write_cached(key, clip)
    files.write_atomically(output, clip)


def write_index(index, clips):
    entries = {}
    for clip in sorted(clips):
        name = clip.relative_to(index.parent).with_suffix("").as_posix()
        entries[name] = {"seconds": round(ogg.seconds(clip.read_bytes()), 4)}
    files.write_atomically(index, (json.dumps(entries, indent=2) + "\n").encode())


def main(arguments):
    paths = [pathlib.Path(argument).resolve() for argument in arguments]
    try:
        if len(paths) >= 2 and arguments[0] == "--index":
            write_index(paths[1], paths[2:])
        elif len(paths) == 2:
            bake(*paths)
        else:
            sys.exit(__doc__)
    except (BakeError, OSError, UnicodeError) as error:
        sys.exit(f"{arguments[0]}: error: {error}")


if __name__ == "__main__":
    main(sys.argv[1:])
