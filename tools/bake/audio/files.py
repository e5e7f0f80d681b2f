"""Atomic writes, and a cache of baked clips that all build folders of one user share."""
import contextlib
import hashlib
import os
import pathlib

PACKAGE = pathlib.Path(__file__).resolve().parent
SOUND_FONT = pathlib.Path(os.environ.get("WOBBLEKIN_SOUND_FONT") or "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


def cache_key(source):
    """Covers all that shapes a clip: the source, its folder and kind, the sound font's name and this tool."""
    digest = hashlib.sha256(f"{source.parent.name} {source.suffix} {SOUND_FONT}".encode())
    for path in [source, PACKAGE.parent / "bake_audio.py", *sorted(PACKAGE.glob("*.py"))]:
        digest.update(hashlib.sha256(path.read_bytes()).digest())
    return digest.hexdigest()


def read_cached(key):
    try:
        return _cache_path(key).read_bytes() or None
    except OSError:
        return None


def write_cached(key, clip):
    # The cache only saves time, so a read-only home must not fail the build.
    with contextlib.suppress(OSError):
        write_atomically(_cache_path(key), clip)


def _cache_path(key):
    root = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    return pathlib.Path(root, "wobblekin-bake", f"{key}.ogg")
