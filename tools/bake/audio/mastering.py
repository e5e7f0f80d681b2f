"""Joins loops, trims tails and brings every clip to a common loudness."""
import numpy as np

from . import RATE, BakeError, frames

MUSIC_LOUDNESS_DB = -28  # over the whole loop, low enough that every effect rises over its loudest beats
EFFECT_LOUDNESS_DB = -15  # over the loudest moment
MOMENT_SECONDS = 0.15
KNEE, CEILING = 0.6, 0.85  # the encoder overshoots, so peaks stay well below full scale
SILENCE = 1e-4
TAIL_FLOOR_DB = -42
FADE_SECONDS = 0.02
RUMBLE_HZ = 30


def music(samples, seconds):
    samples = _without_rumble(_fold(_audible(samples), seconds))
    return _limit(samples * gain(MUSIC_LOUDNESS_DB) / np.sqrt(heard_power(samples).mean()))


def effect(samples, level_db=0, loop_seconds=None):
    samples = _audible(samples)
    samples = _without_rumble(_fold(samples, loop_seconds)) if loop_seconds else _trim(samples)
    return _limit(samples * gain(EFFECT_LOUDNESS_DB + level_db) / loudest_moment(samples))


def gain(decibels):
    return 10 ** (decibels / 20)


def heard_power(samples):
    """Each frame's power, weighted roughly as the ear does: deep notes count less and bright ones more."""
    weighted = _filtered(samples, lambda hz: hz / np.hypot(hz, 120) * (1 + 0.6 * hz**2 / (hz**2 + 1500**2)))
    return (weighted**2).reshape(len(samples), -1).mean(axis=1)


def loudest_moment(samples):
    """The root of the heard power over the loudest MOMENT_SECONDS."""
    window = frames(MOMENT_SECONDS)
    energy = np.cumsum(np.pad(heard_power(samples), window))
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def _audible(samples):
    if not np.isfinite(samples).all() or np.abs(samples).max(initial=0) < SILENCE:
        raise BakeError("the source makes no sound")
    return samples


def _fold(samples, seconds):
    """Lays what rings past the end over the start, where it would be heard if the tune went on."""
    length = frames(seconds)
    loop = np.zeros((length, *samples.shape[1:]))
    for start in range(0, len(samples), length):
        lap = samples[start : start + length]
        loop[: len(lap)] += lap
    return loop


def _trim(samples):
    size = np.abs(samples)
    last = np.flatnonzero(size > size.max() * gain(TAIL_FLOOR_DB))[-1]
    fade = frames(FADE_SECONDS)
    samples = np.pad(samples, (0, fade))[: last + fade]
    samples[-fade:] *= np.linspace(1, 0, fade)
    return samples


def _without_rumble(loop):
    return _filtered(loop, lambda hz: hz**2 / (hz**2 + RUMBLE_HZ**2))


def _filtered(samples, response):
    """Filters around the circle, which leaves a loop's join intact."""
    weights = response(np.fft.rfftfreq(len(samples), 1 / RATE))
    return np.fft.irfft(np.fft.rfft(samples.T) * weights, len(samples)).T


def _limit(samples):
    room = CEILING - KNEE
    size = np.abs(samples)
    return np.where(size > KNEE, np.sign(samples) * (KNEE + room * np.tanh((size - KNEE) / room)), samples)
