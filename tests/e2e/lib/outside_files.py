#!/usr/bin/env python3
"""Small hostile files for the outside-files window test: each is a few bytes to a few megabytes on disk
and claims far more (a huge picture, an absurd sample rate, a mesh placed a million times...).

    outside_files.py KIND PATH [SOURCE]

KIND is one of the functions below; SOURCE is the file a kind starts from, where it needs one."""

import struct
import sys
import zlib


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(width, height, bit_depth, colour_type, rows):
    """A well-formed PNG whose picture data holds only its first rows (all zero)."""
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    row_bytes = 1 + (width * channels * bit_depth + 7) // 8
    data = zlib.compress(b"\0" * (row_bytes * rows), 9)
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def png_1bit_wide(_):
    return png(40000, 40000, 1, 0, 2000)


def png_rgba_tiny(_):
    return png(60000, 60000, 8, 6, 0)


def jpeg_huge(_):
    frame = struct.pack(">BHHB", 8, 20000, 20000, 3) + b"\x01\x22\x00\x02\x11\x01\x03\x11\x01"
    return b"\xff\xd8" + b"\xff\xc0" + struct.pack(">H", len(frame) + 2) + frame + b"\xff\xd9"


def gif_huge_picture(_):
    screen = b"GIF89a" + struct.pack("<HHBBB", 1, 1, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
    picture = b"," + struct.pack("<HHHHB", 0, 0, 50000, 50000, 0) + b"\x02\x02\x4c\x01\x00"
    return screen + picture + b";"


def wav(rate, channels, frames):
    data = b"\0" * (2 * channels * frames)
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * 2 * channels, 2 * channels, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wav_1hz(_):
    return wav(1, 1, 20000)


TRIANGLE = b"Mesh m { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; }\n"


def x_million_references(_):
    return b"xof 0303txt 0032\n" + TRIANGLE + b"Frame f {\n" + b"{m}\n" * 1000000 + b"}\n"


def x_digit_run(_):
    return b"xof 0303txt 0032\nMesh {\n" + b"7" * (32 << 20) + b";\n}\n"


def x_empty_objects(_):
    return b"xof 0303txt 0032\n" + TRIANGLE + b"A{}" * ((32 << 20) // 3)


def x_empty_strings(_):
    return b"xof 0303txt 0032\n" + TRIANGLE + b"A {" + b'"",' * ((32 << 20) // 3) + b"}\n"


def x_compressed_claim(_):
    block = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = b"CK" + block.compress(b" " * 65535) + block.flush()
    blocks = (struct.pack("<HH", 65535, len(packed)) + packed) * 64
    return b"xof 0303tzip0032" + struct.pack("<I", 0xFFFFFFF0) + blocks


def x_texture_outside(source):
    with open(source, "rb") as f:
        mesh = f.read()
    return mesh.replace(b'"lmdrx-side.png"', b'"../../../../../../../../../../etc/passwd"')


def x_texture_not_utf8(source):
    """The side texture renamed with a byte that is not UTF-8, and the front one 5,000 bytes long."""
    with open(source, "rb") as f:
        mesh = f.read()
    mesh = mesh.replace(b'"lmdrx-side.png"', b'"side\xff.png"')
    return mesh.replace(b'"lmdrx-front.png"', b'"' + b"f" * 5000 + b'.png"')


def mp3_long_claim(source):
    """The MP3 with its Info header's frame count raised to 137,000 frames (59 minutes)."""
    with open(source, "rb") as f:
        data = bytearray(f.read())
    at = data.find(b"Info")
    if at < 0:
        at = data.find(b"Xing")
    flags = struct.unpack(">I", data[at + 4:at + 8])[0]
    assert flags & 1, "the Info header holds no frame count"
    data[at + 8:at + 12] = struct.pack(">I", 137000)
    return bytes(data)


def mappings(_):
    """100,000 gamepad mappings for as many kinds of device: 6 MB."""
    lines = ("03000000%024x,Pad %d,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux," % (n, n) for n in range(100000))
    return ("\n".join(lines) + "\n").encode()


def mappings_1mb(_):
    """As many different gamepad mappings as fit in the 1 MB the program reads."""
    data = mappings(None)[:1024 * 1024]
    return data[:data.rfind(b"\n") + 1]


def ini_long_section(_):
    """A section name of 100,000 characters, then 10,000 blank lines."""
    return b"[" + b"s" * 100000 + b"]\n" + b"\n" * 10000


def ini_long_value(_):
    """A value of 10 MB."""
    return b"[display]\nmode = " + b"v" * (10 * 1024 * 1024) + b"\n"


def main():
    kind, path = sys.argv[1], sys.argv[2]
    source = sys.argv[3] if len(sys.argv) > 3 else None
    data = globals()[kind](source)
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
