"""A small synthesiser: one wave with a pitch curve, an envelope and an optional moving resonance."""
import dataclasses

import numpy as np

from . import RATE, frames

RELEASE_SECONDS = 0.008
TOP_HZ = 9000  # partials fade out towards here, which keeps buzzy waves soft and free of aliasing
FORMANT_Q = 3

# Each partial is (frequency ratio, strength, extra decay over the note).
PARTIALS = {
    "sine": [(1, 1, 0)],
    "triangle": [(n, (-1) ** (n // 2) / n**2, 0) for n in range(1, 12, 2)],
    "square": [(n, 1 / n, 0) for n in range(1, 30, 2)],
    "saw": [(n, 0.7 / n, 0) for n in range(1, 40)],
    "bell": [(1, 1, 0), (2, 0.35, 3), (3, 0.15, 6), (4.2, 0.12, 10)],
    "wood": [(1, 1, 0), (3.9, 0.35, 9), (9.2, 0.1, 18)],
    "metal": [(1, 1, 0), (1.48, 0.6, 1), (2.32, 0.5, 2), (2.76, 0.4, 3), (4.1, 0.25, 5)],
}
WAVES = {"noise", *PARTIALS}


@dataclasses.dataclass
class Layer:
    """One line of a recipe; docs/audio.md explains the fields."""

    wave: str
    hz: list
    length: float
    at: tuple = (0,)
    steps: tuple = (0,)
    gain: float = 1
    attack: float = 0.003
    decay: float = 4
    vibrato: tuple = (0, 0)
    tremolo: tuple = (0, 0)
    formant: list = None
    q: float = 1.5

    def hits(self, random):
        """Yields (first frame, samples) for each time the layer sounds."""
        for index, start in enumerate(self.at):
            yield frames(start), self._note(self.steps[index % len(self.steps)], random)

    def _note(self, semitones, random):
        time = np.arange(frames(self.length)) / RATE
        rate, depth = self.vibrato
        hz = _curve(self.hz, len(time)) * 2 ** ((semitones + depth * np.sin(2 * np.pi * rate * time)) / 12)
        if self.wave == "noise":
            samples = _band_pass(_band_pass(random.standard_normal(len(time)), hz, self.q), hz, self.q)
        else:
            samples = _tone(PARTIALS[self.wave], hz)
        if self.formant:
            samples = _band_pass(samples, _curve(self.formant, len(time)), FORMANT_Q)
        # Equal power before the envelope, so that `gain` means the same for every wave.
        return samples / np.sqrt(np.mean(samples**2)) * self._envelope(time) * self.gain

    def _envelope(self, time):
        rise = np.minimum(time / self.attack, 1)
        fall = np.exp(-self.decay * np.maximum(time - self.attack, 0) / (self.length - self.attack))
        # A held note leaves as it came, so overlapping hits cross-fade.
        release = RELEASE_SECONDS if self.decay else self.attack
        rate, depth = self.tremolo
        flutter = 1 - depth * np.sin(np.pi * rate * time) ** 2
        return np.sin(np.pi / 2 * rise * np.minimum((self.length - time) / release, 1)) * fall * flutter


def _curve(points, count):
    """Glides through evenly spaced frequencies at a steady rate of pitch."""
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), np.log(points)))


def _tone(partials, hz):
    phase = 2 * np.pi * np.cumsum(hz) / RATE
    progress = np.linspace(0, 1, len(hz))
    return sum(
        strength * np.clip(1 - ratio * hz / TOP_HZ, 0, 1) * np.exp(-decay * progress) * np.sin(ratio * phase)
        for ratio, strength, decay in partials
    )


def _band_pass(samples, hz, q):
    """A state-variable filter, which stays stable while its centre moves."""
    output = []
    band_state = low_state = 0.0
    for sample, slope in zip(samples.tolist(), np.tan(np.pi * np.minimum(hz, TOP_HZ) / RATE).tolist()):
        band = (band_state + slope * (sample - low_state)) / (1 + slope * (slope + 1 / q))
        band_state = 2 * band - band_state
        low_state += 2 * slope * band
        output.append(band)
    return np.array(output)
