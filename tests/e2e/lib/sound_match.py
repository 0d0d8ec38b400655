"""Finds a known sound in a recording of the program's audio.

Both files hold raw 32-bit float stereo samples at 48 kHz, as SDL's disk audio driver writes them and as
sox decodes the source files. Usage:

  sound_match.py find RECORDING SOUND [--threshold T] [--seconds S]
      One line per place where the first S seconds (default 1) of SOUND occur in RECORDING: the onset
      in seconds, the normalised correlation there (1 for an exact copy, lower when other sounds
      play at the same time) and the gain of the copy (1 for full volume). Matches at least one sound
      length apart; only those whose correlation reaches T (default 0.6).
  sound_match.py peak RECORDING FROM TO
      The largest absolute sample between FROM and TO seconds (TO past the end means to the end).
"""
import argparse
import sys

import numpy as np

RATE = 48000


def load_mono(path):
    samples = np.fromfile(path, dtype="<f4")
    samples = samples[: samples.size // 2 * 2].reshape(-1, 2)
    return samples.mean(axis=1).astype(np.float64)


def trimmed(sound, seconds):
    """The sound from its first audible sample on, at most `seconds` long."""
    audible = np.flatnonzero(np.abs(sound) > 1e-3 * max(np.abs(sound).max(), 1e-9))
    if audible.size == 0:
        sys.exit("the sound file is silent")
    start = audible[0]
    return sound[start : min(audible[-1] + 1, start + int(seconds * RATE))]


def correlations(recording, sound):
    """Normalised correlation and gain of `sound` at every offset in `recording`."""
    n = recording.size + sound.size
    size = 1 << (n - 1).bit_length()
    products = np.fft.irfft(np.fft.rfft(recording, size) * np.conj(np.fft.rfft(sound, size)), size)
    products = products[: recording.size - sound.size + 1]
    energy_sum = np.concatenate(([0.0], np.cumsum(recording * recording)))
    local_energy = energy_sum[sound.size :] - energy_sum[: -sound.size]
    sound_energy = float(np.dot(sound, sound))
    audible = local_energy > sound_energy * 1e-6
    ncc = np.zeros_like(products)
    ncc[audible] = products[audible] / np.sqrt(local_energy[audible] * sound_energy)
    return ncc, products / sound_energy


def find(recording_path, sound_path, threshold, seconds):
    recording = load_mono(recording_path)
    sound = trimmed(load_mono(sound_path), seconds)
    if recording.size < sound.size:
        return
    ncc, gain = correlations(recording, sound)
    candidates = np.flatnonzero(ncc >= threshold)
    taken = []
    for offset in candidates[np.argsort(-ncc[candidates])]:
        if all(abs(offset - other) >= sound.size for other in taken):
            taken.append(offset)
    for offset in sorted(taken):
        print(f"{offset / RATE:.3f} {ncc[offset]:.3f} {gain[offset]:.3f}")


def peak(recording_path, start, end):
    recording = load_mono(recording_path)
    part = recording[int(start * RATE) : max(int(end * RATE), 0)]
    print(f"{np.abs(part).max() if part.size else 0.0:.6f}")


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    find_args = commands.add_parser("find")
    find_args.add_argument("recording")
    find_args.add_argument("sound")
    find_args.add_argument("--threshold", type=float, default=0.6)
    find_args.add_argument("--seconds", type=float, default=1.0)
    peak_args = commands.add_parser("peak")
    peak_args.add_argument("recording")
    peak_args.add_argument("start", type=float)
    peak_args.add_argument("end", type=float)
    args = parser.parse_args()
    if args.command == "find":
        find(args.recording, args.sound, args.threshold, args.seconds)
    else:
        peak(args.recording, args.start, args.end)


if __name__ == "__main__":
    main()
