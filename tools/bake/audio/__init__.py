"""The steps that turn a score or a recipe into a clip. Samples are floats at RATE, one row a frame."""
import subprocess

RATE = 44100


class BakeError(Exception):
    """A fault in a source, or a tool that could not handle it."""


def frames(seconds):
    return round(seconds * RATE)


def run(command, data=b""):
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    if result.returncode != 0:
        said = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise BakeError(f"{command[0]} failed: {said}")
    return result
