"""Encodes MP3 files whose decoded length is exact to the sample."""

import subprocess
import tempfile

import numpy as np
from scipy.io import wavfile

from signals import RATE

RUN_UP = 2 * 1152
# Offsets from the start of the encoder's tag in the first frame.
TRIM_OFFSET, CHECKSUM_OFFSET = 21, 34


def encode(samples, path, quality):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        wavfile.write(wave.name, RATE, np.round(samples.T * 32767).astype(np.int16))
        options = ["--quiet", "--noreplaygain", "--resample", str(RATE / 1000), "-V", str(quality)]
        subprocess.run(["lame", *options, wave.name, path], check=True)


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def encode_loop(samples, path, quality):
    """An encoder smears a hard start and end, which ticks at the seam. So it is given a little of
    the loop beyond each end, and the gapless tag tells the decoder to drop that too."""
    encode(np.pad(samples, ((0, 0), (RUN_UP, RUN_UP)), mode="wrap"), path, quality)
    data = bytearray(path.read_bytes())
    tag = data.index(b"LAME")
    trim, checksum = tag + TRIM_OFFSET, tag + CHECKSUM_OFFSET
    delay, padding = divmod(int.from_bytes(data[trim : trim + 3], "big"), 4096)
    if max(delay, padding) + RUN_UP >= 4096:
        raise ValueError(f"{path.name}: the run-up does not fit the gapless tag")
    data[trim : trim + 3] = ((delay + RUN_UP) * 4096 + padding + RUN_UP).to_bytes(3, "big")
    data[checksum : checksum + 2] = crc16(data[:checksum]).to_bytes(2, "big")
    path.write_bytes(data)
