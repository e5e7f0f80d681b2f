"""Plays an ABC score on the sound font's instruments."""
import pathlib
import re
import tempfile

import numpy as np

from . import RATE, BakeError, midi, run
from .files import SOUND_FONT

SYNTH_SETTINGS = {
    "synth.dynamic-sample-loading": 1,  # unpacking the whole font takes longer than playing a tune
    "synth.lock-memory": 0,
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.45,
    "synth.reverb.damp": 0.4,
    "synth.reverb.level": 0.6,
}


def render(source):
    """The stereo samples with their ringing tail, and the written length in seconds."""
    if not SOUND_FONT.is_file():
        raise BakeError(f"no sound font at {SOUND_FONT}; set WOBBLEKIN_SOUND_FONT")
    with tempfile.TemporaryDirectory() as folder:
        tune = pathlib.Path(folder, "tune.mid")
        raw = pathlib.Path(folder, "tune.raw")
        _run_strictly(["abc2midi", source, "-o", tune])
        if not tune.exists():
            raise BakeError("the score holds no tune")
        seconds = midi.seconds(tune.read_bytes())
        settings = [word for key, value in SYNTH_SETTINGS.items() for word in ("-o", f"{key}={value}")]
        output = ["-r", RATE, "-T", "raw", "-O", "float", "-E", "little", "-F", raw]
        _run_strictly(["fluidsynth", "-n", "-i", "-q", *settings, *output, SOUND_FONT, tune])
        return np.fromfile(raw, "<f4").reshape(-1, 2).astype(float), seconds


def _run_strictly(command):
    """Both tools exit 0 after a fault, and a bar of the wrong length is only a warning to abc2midi."""
    result = run(command)
    said = (result.stdout + result.stderr).decode(errors="replace")
    complaints = re.findall(r"^(?:Error|Warning|fluidsynth: (?:error|panic)).*", said, re.MULTILINE)
    if complaints:
        raise BakeError("\n".join(complaints))
