"""Measures every baked clip as the game plays it: heard, unclipped, as loud as the rest of its kind, and joined."""
import json
import pathlib
import subprocess
import sys
import unittest

import numpy as np

PROJECT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools" / "bake"))
from audio import RATE, mastering, recipe  # noqa: E402, after the path it comes from

SOURCES = PROJECT / "assets" / "audio"
QUIETEST_PEAK_DB = -24
LOUDEST_PEAK_DB = -0.5
SHORTEST_LOOP_SECONDS = 30
SEAM_PERCENTILE = 99  # of the steps between neighbouring samples, which a loop's seam stays under
SPREAD_DB = 1.5  # between the loudest and the quietest clip of a kind, once each one's own level is taken off
WINDOW_SECONDS = 0.05  # about a beat of a drum
# How far an effect's loudest window rises over the loudest window of any music; an ambient loop may sit lower.
EFFECT_OVER_BEAT_DB = 3
LOOP_OVER_BEAT_DB = 0


def decibels(power):
    return 10 * np.log10(power)


def decode(clip):
    channels = int(subprocess.run(["soxi", "-c", clip], capture_output=True, text=True, check=True).stdout)
    raw = subprocess.run(["sox", clip, "-t", "f32", "-L", "-"], capture_output=True, check=True).stdout
    samples = np.frombuffer(raw, "<f4").astype(float)
    return samples if channels == 1 else samples.reshape(-1, channels)


def mean_heard_power(samples):
    """Padded to a power of two, which makes the transform fast and moves the level by far less than the spread."""
    padding = [(0, 2 ** int(np.ceil(np.log2(len(samples)))) - len(samples))] + [(0, 0)] * (samples.ndim - 1)
    return mastering.heard_power(np.pad(samples, padding))[: len(samples)].mean()


def loudest_window_db(samples):
    """The level of the loudest WINDOW_SECONDS; a mono effect plays on both channels at this level."""
    power = samples**2 if samples.ndim == 1 else (samples**2).mean(axis=1)
    window = round(WINDOW_SECONDS * RATE)
    energy = np.cumsum(np.pad(power, (window, 0)))
    return decibels((energy[window:] - energy[:-window]).max() / window)


def recipe_of(name):
    source = SOURCES / f"{name}.sfx"
    return recipe.read(source.read_text()) if source.exists() else recipe.Recipe()


class BakedAudioTest(unittest.TestCase):
    folder = None

    @classmethod
    def setUpClass(cls):
        index = json.loads((cls.folder / "index.json").read_text())
        cls.clips = {name: decode(cls.folder / f"{name}.ogg") for name in index}
        cls.music = {name: samples for name, samples in cls.clips.items() if name.startswith("music/")}
        cls.effects = {name: samples for name, samples in cls.clips.items() if name not in cls.music}

    def test_every_clip_is_heard_and_none_clips(self):
        self.assertEqual(len(self.clips), len(list(SOURCES.glob("*/*.*"))))
        for name, samples in self.clips.items():
            with self.subTest(name):
                peak_db = 20 * np.log10(np.abs(samples).max())
                self.assertGreater(peak_db, QUIETEST_PEAK_DB)
                self.assertLess(peak_db, LOUDEST_PEAK_DB)

    def test_music_is_stereo_loops_of_half_a_minute_or_more(self):
        for name, samples in self.music.items():
            with self.subTest(name):
                self.assertEqual(samples.ndim, 2)
                self.assertGreaterEqual(len(samples) / RATE, SHORTEST_LOOP_SECONDS)

    def test_loops_join_without_a_click(self):
        loops = {**self.music, **{name: clip for name, clip in self.effects.items() if recipe_of(name).loop}}
        self.assertGreater(len(loops), len(self.music))
        for name, samples in loops.items():
            with self.subTest(name):
                steps = np.abs(np.diff(samples, axis=0))
                self.assertLess(np.abs(samples[0] - samples[-1]).max(), np.percentile(steps, SEAM_PERCENTILE))

    def test_effects_rise_over_the_loudest_beat_of_the_music(self):
        """The game plays every clip at full volume, so the baked levels are the levels heard together."""
        beat = max(loudest_window_db(samples) for samples in self.music.values())
        for name, samples in self.effects.items():
            with self.subTest(name):
                margin = LOOP_OVER_BEAT_DB if recipe_of(name).loop else EFFECT_OVER_BEAT_DB
                self.assertGreaterEqual(loudest_window_db(samples) - beat, margin)

    def test_clips_of_a_kind_are_equally_loud(self):
        music = {name: decibels(mean_heard_power(samples)) for name, samples in self.music.items()}
        effects = {
            name: 20 * np.log10(mastering.loudest_moment(samples)) - recipe_of(name).level
            for name, samples in self.effects.items()
        }
        for kind, loudness in [("music", music), ("effects", effects)]:
            with self.subTest(kind):
                loudest, quietest = max(loudness, key=loudness.get), min(loudness, key=loudness.get)
                spread = loudness[loudest] - loudness[quietest]
                self.assertLess(spread, SPREAD_DB, f"{loudest} against {quietest}")


if __name__ == "__main__":
    BakedAudioTest.folder = pathlib.Path(sys.argv.pop(1))
    unittest.main()
