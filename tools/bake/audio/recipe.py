"""Reads an .sfx recipe and mixes its layers."""
import dataclasses
import re

import numpy as np

from . import BakeError, frames
from .synth import WAVES, Layer

ECHO_REPEATS = 4
NOTE_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


@dataclasses.dataclass
class Recipe:
    layers: list = dataclasses.field(default_factory=list)
    level: float = 0
    loop: float = None
    echo: tuple = None

    def render(self):
        random = np.random.default_rng(0)
        dry = _mix([hit for layer in self.layers for hit in layer.hits(random)])
        if not self.echo:
            return dry
        delay, feedback = self.echo
        return _mix([(frames(delay * repeat), dry * feedback**repeat) for repeat in range(ECHO_REPEATS + 1)])


def _mix(hits):
    mix = np.zeros(max(start + len(samples) for start, samples in hits))
    for start, samples in hits:
        mix[start : start + len(samples)] += samples
    return mix


def _positive(text):
    if not float(text) > 0:
        raise ValueError(f"{text} must be above zero")
    return float(text)


def _numbers(text):
    return tuple(float(word) for word in text.split(","))


def _pair(text):
    if text.count(",") != 1:
        raise ValueError(f"{text} must be two numbers")
    return _numbers(text)


def _frequency(text):
    note = re.fullmatch(r"([A-G])(b?)(\d)", text)
    if not note:
        return _positive(text)
    return 440 * 2 ** ((NOTE_SEMITONES[note[1]] - len(note[2])) / 12 + int(note[3]) - 4)


def _frequencies(text):
    return [_frequency(word) for word in text.split(">")]


def _times(text):
    """A list, or FIRST+GAPxCOUNT for an even run."""
    run = re.fullmatch(r"(.+)\+(.+)x(\d+)", text)
    times = [float(run[1]) + float(run[2]) * index for index in range(int(run[3]))] if run else _numbers(text)
    if not times or min(times) < 0:
        raise ValueError(f"{text} must be times from zero on")
    return times


SETTINGS = {"level": float, "loop": _positive, "echo": _pair}
OPTIONS = {
    "at": _times,
    "steps": _numbers,
    "gain": _positive,
    "attack": _positive,
    "decay": float,
    "vibrato": _pair,
    "tremolo": _pair,
    "formant": _frequencies,
    "q": _positive,
}


def _layer(wave, hz, length, *options):
    fields = {}
    for option in options:
        key, _, value = option.partition("=")
        if key not in OPTIONS:
            raise ValueError(f"unknown option {key}")
        fields[key] = OPTIONS[key](value)
    layer = Layer(wave, _frequencies(hz), _positive(length), **fields)
    if layer.attack >= layer.length:
        raise ValueError("the attack must be shorter than the note")
    return layer


def read(text):
    recipe = Recipe()
    for number, line in enumerate(text.splitlines(), 1):
        words = line.partition("#")[0].split()
        try:
            if len(words) == 2 and words[0] in SETTINGS:
                setattr(recipe, words[0], SETTINGS[words[0]](words[1]))
            elif len(words) >= 3 and words[0] in WAVES:
                recipe.layers.append(_layer(*words))
            elif words:
                raise ValueError("expected SETTING VALUE or WAVE PITCH SECONDS [OPTION=VALUE...]")
        except ValueError as error:
            raise BakeError(f"line {number}: {error}") from error
    if not recipe.layers:
        raise BakeError("the recipe has no layers")
    return recipe
