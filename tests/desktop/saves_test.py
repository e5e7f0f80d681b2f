"""Damages the saves of a played game in every way. Usage: saves_test.py BUILD_FOLDER [TEST…]

WOBBLEKIN_ROUNDS asks for more seeds of the extreme numbers, and WOBBLEKIN_KILLS for more kills.
"""

import base64
import json
import os
import pathlib
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BUILD = pathlib.Path(sys.argv.pop(1)).resolve()
HERE = pathlib.Path(__file__).resolve().parent
PREFERENCES = "preferences.json"
MONSTERS, FOOD = "MonstersData.data", "FoodTalkingData.data"
STORES = [PREFERENCES, MONSTERS, FOOD, "PlayerInforRankingData.data", "PlayerInforLeaderboardData.data"]
START = 'services {"consent": "accept", "ads": {"rewarded": "watched"}}\nlaunch\nwait 1\nuntil hidden LoadingPanel\n'
TOUR = "include use_every_save.play\n"
EXTREMES = {int: [2**31 - 1, -2**31, -1, 1000], float: [3e38, -3e38, 1e-38, 0.0],
            str: ["", "-1", "9" * 18, "9" * 400, "-9223372036854775808", ",,{0}"]}


def encode(name, value):
    text = json.dumps(value).encode()
    return text if name == PREFERENCES else base64.b64encode(text)


def decode(name, stored):
    return json.loads(stored if name == PREFERENCES else base64.b64decode(stored, validate=True))


def with_leaves(value, change):
    if isinstance(value, dict):
        return {key: with_leaves(member, change) for key, member in value.items()}
    return [with_leaves(item, change) for item in value] if isinstance(value, list) else change(value)


def way_through(name):
    """A script that makes the game read this store. Without its preferences a player has no mode to visit."""
    return START if name == PREFERENCES else START + TOUR


def playtest(data, script, *options, **more):
    return subprocess.run([BUILD / "playtest", "--data-dir", data, *map(str, options)], input=script, cwd=HERE,
                          capture_output=True, text=True, errors="replace", timeout=500, check=False, **more)


class SavesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.played, cls.data = cls.folder / "played", cls.folder / "data"
        result = playtest(cls.played, "include ../play/journey.play\n" + TOUR + "quit\n")
        assert result.returncode == 0, result.stderr
        cls.good = {name: (cls.played / name).read_bytes() for name in STORES}

    def restore(self):
        shutil.rmtree(self.data, ignore_errors=True)
        shutil.copytree(self.played, self.data)

    def play(self, script, *options, **more):
        result = playtest(self.data, script, *options, **more)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def stored(self, name):
        return decode(name, (self.data / name).read_bytes())


class Damage(SavesTest):
    def damages(self, name):
        good = self.good[name]
        foreign = {} if name == PREFERENCES else {"another object": encode(name, {"other": 1})}
        return foreign | {
            "truncated": good[:len(good) // 2], "empty": b"", "random": random.Random(1).randbytes(4000),
            "an array": encode(name, [1, 2]),
            "wrong leaves": encode(name, with_leaves(decode(name, good), lambda leaf: [leaf])),
            "beyond 64 bits": encode(name, with_leaves(decode(name, good), lambda leaf: 10**60))}

    def test_a_damaged_file_is_kept_aside_and_harms_no_other(self):
        for name in STORES:
            for kind, damaged in self.damages(name).items():
                with self.subTest(name=name, kind=kind):
                    self.restore()
                    (self.data / name).write_bytes(damaged)
                    self.play(way_through(name) + "quit\n")
                    self.assertIn(damaged, [path.read_bytes() for path in self.data.glob(f"{name}*")])
                    self.assert_others_intact(name)

    def assert_others_intact(self, lost):
        for name in set(STORES) - {lost}:
            self.assertFalse(list(self.data.glob(f"{name}.damaged*")), name)
            before, after = decode(name, self.good[name]), self.stored(name)
            if name == PREFERENCES:
                self.assertLessEqual(before.keys(), after.keys())
                self.assertEqual(before["coinTotal"], after["coinTotal"])
            elif (lost, name) == (MONSTERS, FOOD):
                # A dish that is a made monster goes with its file.
                bought = [dish for dish in before["foodTalkingOwers"] if dish["foodTalkingInfor"]["id"] != -1]
                self.assertEqual(bought, after["foodTalkingOwers"])
            else:
                self.assertEqual(*(with_leaves(value, type) for value in (before, after)), name)

    def test_extreme_numbers_leave_the_game_playable(self):
        for seed in range(int(os.environ.get("WOBBLEKIN_ROUNDS", 1))):
            for name in STORES:
                with self.subTest(name=name, seed=seed):
                    dice = random.Random(seed)
                    self.restore()
                    (self.data / name).write_bytes(encode(name, with_leaves(
                        decode(name, self.good[name]),
                        lambda leaf: dice.choice(EXTREMES.get(type(leaf), [leaf])) if dice.random() < 0.3 else leaf)))
                    self.play(way_through(name) + "monkey 240\n", "--seed", seed)


class Interruption(SavesTest):
    def test_a_full_disk_keeps_every_file_as_it_was(self):
        def allow_no_more_room():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (16, 16))

        self.restore()
        self.assertIn("cannot write", self.play(START + "monkey 120\nquit\n", preexec_fn=allow_no_more_room).stderr)
        self.assertEqual({name: (self.data / name).read_bytes() for name in STORES}, self.good)

    def test_a_kill_in_the_middle_of_a_save_tears_no_file(self):
        self.restore()
        script = self.folder / "saving.play"
        script.write_text(START + "repeat 1000\nmonkey 5\naway 90000\nend\n")
        for seed in range(int(os.environ.get("WOBBLEKIN_KILLS", 20))):
            self.kill_at_save(random.Random(seed).randrange(1, 12), script, "--seed", str(seed))
            for name in STORES:
                self.assertIsInstance(self.stored(name), dict)
            self.assertFalse(list(self.data.glob("*.damaged*")))

    def kill_at_save(self, count, *options):
        """Starts the game, and kills it when a half-written file has been seen so many times."""
        unfinished = [self.data / f"{name}.tmp" for name in STORES]
        for path in unfinished:
            path.unlink(missing_ok=True)
        with subprocess.Popen([BUILD / "playtest", "--data-dir", self.data, *options], stdout=subprocess.DEVNULL) as game:
            while count > 0 and game.poll() is None:
                time.sleep(0.001)
                count -= any(path.exists() for path in unfinished)
            game.kill()
        self.assertEqual(game.returncode, -signal.SIGKILL)


if __name__ == "__main__":
    unittest.main()
