#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora into fuzz/seeds/<target>/.

Seeds come from the demo content that mkdemo makes (build/game by default) and from the
shapes the tests build their fixtures in: small archives, level descriptions, slot files,
pictures in every bitmap layout, cursors, WAV sounds, replay scripts and message catalogs
(compiled by gettext's msgfmt from po/ and from small catalogs of their own). The seeds are checked in, so the
tests replay them without this script; run it again when the content or the formats change:

    python3 fuzz/collect-seeds.py [GAME_FOLDER]
"""
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
GAME = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent / "build" / "game"
SEEDS = HERE / "seeds"
RECORD = 92


def read_archive(base):
    """The entries of an archive pair as (name, bytes), in index order."""
    index = (base.with_suffix(".dzi")).read_bytes()
    data = (base.with_suffix(".dzd")).read_bytes()
    entries = []
    for at in range(0, len(index) - RECORD + 1, RECORD):
        record = index[at:at + RECORD]
        length = min(record[0], 80)
        name = record[1:1 + length]
        offset, size = struct.unpack_from("<II", record, 84)
        entries.append((name, data[offset:offset + size]))
    return entries


def index_record(name, offset, size, length=None):
    record = bytearray(RECORD)
    record[0] = len(name) if length is None else length
    record[1:1 + len(name)] = name[:80]
    struct.pack_into("<II", record, 84, offset, size)
    return bytes(record)


def archive_input(entries, tail=b""):
    """An input of the archive target: the index's length, the index, the data file."""
    index, data = b"", b""
    for name, body in entries:
        index += index_record(name, len(data), len(body))
        data += body
    index += tail
    return struct.pack("<H", len(index)) + index + data


def bmp(width, height, bits, pixels, palette=b"", compression=0, top_down=False, masks=b"", header=40, gap=0):
    """A bitmap file; masks lie inside a header of 52 bytes or more, after a smaller one."""
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
        colours = len(palette) // 3
    else:
        colours = len(palette) // 4
        info = struct.pack("<IiiHHIIiiII", header, width, -height if top_down else height, 1, bits, compression,
                           len(pixels), 2835, 2835, colours, 0)
        if header >= 52:
            info = (info + masks).ljust(header, b"\0")[:header]
            masks = b""
    offset = 14 + len(info) + len(masks) + len(palette) + gap
    return (b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + masks + palette + b"\xee" * gap
            + pixels)


def rows(width, height, bits, pixel):
    stride = (width * bits + 31) // 32 * 4
    out = b""
    for y in range(height):
        row = bytearray()
        if bits >= 8:
            for x in range(width):
                row += pixel(x, y)
        else:
            per_byte = 8 // bits
            for x0 in range(0, width, per_byte):
                byte = 0
                for k in range(per_byte):
                    value = pixel(x0 + k, y)[0] if x0 + k < width else 0
                    byte |= value << (8 - bits * (k + 1))
                row.append(byte)
        out += bytes(row) + b"\0" * (stride - len(row))
    return out


def bitmaps():
    palette16 = b"".join(struct.pack("<BBBx", i * 16, 255 - i * 16, i * 8) for i in range(16))
    palette256 = b"".join(struct.pack("<BBBx", i, 255 - i, (i * 7) & 255) for i in range(256))
    yield "24bit-odd-width.bmp", bmp(7, 5, 24, rows(7, 5, 24, lambda x, y: bytes([x * 30, y * 40, 200])))
    yield "24bit-top-down.bmp", bmp(6, 4, 24, rows(6, 4, 24, lambda x, y: bytes([255, 0, 255]) if x == y else b"\x10\x20\x30"), top_down=True)
    yield "8bit-palette.bmp", bmp(9, 3, 8, rows(9, 3, 8, lambda x, y: bytes([x * 20 + y])), palette256)
    yield "8bit-short-palette.bmp", bmp(4, 4, 8, rows(4, 4, 8, lambda x, y: bytes([(x + y) % 16])), palette16)
    yield "4bit.bmp", bmp(5, 3, 4, rows(5, 3, 4, lambda x, y: bytes([(x + y) % 16])), palette16)
    yield "1bit.bmp", bmp(10, 2, 1, rows(10, 2, 1, lambda x, y: bytes([(x ^ y) & 1])), b"\0\0\0\0\xff\xff\xff\0")
    yield "32bit.bmp", bmp(3, 3, 32, rows(3, 3, 32, lambda x, y: bytes([x * 80, y * 80, 9, 0])))
    yield "16bit-bitfields.bmp", bmp(4, 2, 16, rows(4, 2, 16, lambda x, y: struct.pack("<H", 0xF800 >> x)),
                                     compression=3, masks=struct.pack("<III", 0xF800, 0x07E0, 0x001F))
    # Run-length encoded: runs, an absolute run, a move, end of line, end of picture.
    rle8 = bytes([3, 1, 0, 3, 2, 3, 4, 0, 0, 0, 2, 1, 0, 0, 4, 5, 0, 1])
    yield "rle8.bmp", bmp(6, 3, 8, rle8, palette256, compression=1)
    rle4 = bytes([4, 0x12, 0, 4, 0x34, 0x56, 0, 0, 3, 0x78, 0, 1])
    yield "rle4.bmp", bmp(6, 2, 4, rle4, palette16, compression=2)
    yield "cut-short.bmp", bmp(8, 8, 24, rows(8, 2, 24, lambda x, y: b"\x01\x02\x03"))
    # Every header size, the masks Windows draws, palettes shorter than the depth allows.
    yield "core-8bit-short-palette.bmp", bmp(5, 3, 8, rows(5, 3, 8, lambda x, y: bytes([(x + y) % 3])),
                                             b"\x10\x20\x30\x40\x50\x60\x70\x80\x90", header=12)
    yield "core-24bit.bmp", bmp(3, 2, 24, rows(3, 2, 24, lambda x, y: bytes([x * 80, y * 80, 1])), header=12)
    yield "8bit-index-past-palette.bmp", bmp(20, 2, 8, rows(20, 2, 8, lambda x, y: bytes([x * 13])), palette16)
    yield "16bit-555-default.bmp", bmp(4, 2, 16, rows(4, 2, 16, lambda x, y: struct.pack("<H", 0x7FFF >> x)))
    yield "16bit-231-v4.bmp", bmp(6, 2, 16, rows(6, 2, 16, lambda x, y: struct.pack("<H", x * 11 + y)),
                                  compression=3, masks=struct.pack("<III", 0x30, 0x0E, 0x01), header=108)
    yield "16bit-4444-alpha-v5.bmp", bmp(3, 3, 16, rows(3, 3, 16, lambda x, y: struct.pack("<H", 0xF123 >> y)),
                                         compression=3, masks=struct.pack("<IIII", 0xF00, 0xF0, 0xF, 0xF000), header=124)
    yield "32bit-unusual-order.bmp", bmp(3, 2, 32, rows(3, 2, 32, lambda x, y: bytes([x * 80, y * 80, 9, 200])),
                                         compression=3, masks=struct.pack("<III", 0xFF, 0xFF000000, 0xFF0000))
    yield "32bit-111110-v3.bmp", bmp(3, 2, 32, rows(3, 2, 32, lambda x, y: struct.pack("<I", 0x9ABCDEF0 >> x)),
                                     compression=3, masks=struct.pack("<IIII", 0xFFE00000, 0x1FFC00, 0x3FF, 0), header=56)
    yield "32bit-71807-v2.bmp", bmp(2, 2, 32, rows(2, 2, 32, lambda x, y: struct.pack("<I", 0x12345678 << x)),
                                    compression=3, masks=struct.pack("<III", 0xFE000000, 0x01FFFF80, 0x7F), header=52)
    yield "24bit-gap-before-pixels.bmp", bmp(3, 2, 24, rows(3, 2, 24, lambda x, y: b"\x05\x06\x07"), gap=100)
    # Run-length codes: an odd absolute run, a move past the top, a file cut short in a run.
    yield "rle4-odd-absolute.bmp", bmp(7, 2, 4, bytes([0, 5, 0x34, 0x51, 0x20, 0, 0, 0, 0, 2, 3, 0, 1, 0x50, 0, 1]),
                                       palette16, compression=2)
    yield "rle8-move-past-top.bmp", bmp(4, 2, 8, bytes([6, 1, 0, 2, 0, 9, 2, 2]), palette256, compression=1)
    yield "rle8-cut-short.bmp", bmp(5, 3, 8, bytes([2, 7, 0, 0, 0, 5, 1, 2]), palette256, compression=1)
    yield "empty.bmp", b""


def cursors():
    def cursor(width, height, bits, hotspot, image):
        header = struct.pack("<HHH", 0, 2, 1)
        entry = struct.pack("<BBBBHHII", width, height, 0, 0, hotspot[0], hotspot[1], len(image), 22)
        return header + entry + image

    def dib(width, height, bits, colour_rows, palette=b""):
        mask = rows(width, height, 1, lambda x, y: bytes([0]))
        info = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, 0, 0, 0, 0, 0)
        return info + palette + colour_rows + mask

    yield "mono-32.cur", cursor(32, 32, 1, (3, 2), dib(32, 32, 1, rows(32, 32, 1, lambda x, y: bytes([(x + y) & 1])),
                                                     b"\0\0\0\0\xff\xff\xff\0"))
    yield "argb-16.cur", cursor(16, 16, 32, (8, 8), dib(16, 16, 32, rows(16, 16, 32, lambda x, y: bytes([x * 16, y * 16, 0, 255]))))
    yield "4bit-8.cur", cursor(8, 8, 4, (0, 0), dib(8, 8, 4, rows(8, 8, 4, lambda x, y: bytes([x])),
                                                 b"".join(struct.pack("<BBBx", i * 16, i, i) for i in range(16))))


def slots():
    found = "\r\n".join("1" if i % 3 == 0 else "2" for i in range(20))
    yield "level3.slot", "16.12.2026\r\n3\r\n" + found + "\r\n"
    yield "two-lines.slot", "01.01.2026\r\n15\r\n"
    yield "flags-as-text.slot", "date\n7\n10\n0\n\n2\n1"
    yield "lone-cr.slot", "d\r1\r1\r2\r1"
    yield "level-not-a-number.slot", "01.01.2026\r\nx3\r\n1\r\n"
    yield "level-out-of-range.slot", "01.01.2026\r\n16\r\n1\r\n"
    yield "more-than-36-flags.slot", "d\r\n2\r\n" + "1\r\n" * 40
    yield "one-line.slot", "only a date"
    yield "empty.slot", ""


def replay_scripts():
    yield "menu-and-game.txt", ("# a game from the menu\nwait 500\nmove 75 10\nclick\nclick 75 10\n"
                                "dblclick 653 344\nkey esc\nkey enter\nkey f1\nkey a\nkey 7\nstate\n"
                                "pixel 0 0\nshot frame.bmp\ndebug-show-game 3\nwait 1000\nquit\n")
    yield "malformed.txt", "wait\n"
    yield "crlf.txt", "wait 50\r\nkey space\r\nstate\r\n"
    yield "negative.txt", "wait -1\nclick -5 -5\nkey f13\n"


def riff_wave(tag, channels, rate, byte_rate, block_align, bits, data, extra=b""):
    fmt = struct.pack("<HHIIHH", tag, channels, rate, byte_rate, block_align, bits)
    if extra:
        fmt += struct.pack("<H", len(extra)) + extra
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks


def waves(game):
    """WAV files in SDL's formats and in codecs only FFmpeg decodes, a few hundred bytes each."""
    pattern = bytes((i * 37 + 11) & 0xFF for i in range(640))
    yield "pcm-16.wav", riff_wave(1, 1, 22050, 44100, 2, 16, pattern)
    yield "pcm-8-stereo.wav", riff_wave(1, 2, 11025, 22050, 2, 8, pattern)
    yield "float.wav", riff_wave(3, 1, 44100, 176400, 4, 32, pattern)
    yield "alaw.wav", riff_wave(6, 1, 8000, 8000, 1, 8, pattern)
    yield "ima-adpcm.wav", riff_wave(0x11, 1, 22050, 11100, 256, 4, pattern[:512], struct.pack("<H", 505))
    yield "gsm-610.wav", riff_wave(0x31, 1, 8000, 1625, 65, 0, pattern[:650], struct.pack("<H", 320))
    mp3 = (game / "sound" / "MENU.mp3").read_bytes()
    yield "mp3-in-wav.wav", riff_wave(0x55, 2, 44100, 16000, 1, 0, mp3[:2048])
    yield "extensible-pcm.wav", riff_wave(0xFFFE, 1, 22050, 44100, 2, 16, pattern,
                                          struct.pack("<HI", 16, 4) + b"\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71")
    yield "unknown-codec.wav", riff_wave(0x4242, 1, 8000, 1000, 1, 0, pattern)
    yield "cut-in-format.wav", riff_wave(0x55, 2, 44100, 16000, 1, 0, b"")[:30]


def write(target, name, content):
    folder = SEEDS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(content.encode("cp1251") if isinstance(content, str) else content)


def catalogs():
    """Message catalogs compiled by msgfmt: each language of po/, in both byte orders, and small
    ones whose plural rules and headers are the edges a reader meets."""
    sources = {po.stem: po.read_text(encoding="utf-8") for po in sorted((HERE.parent / "po").glob("*.po"))}
    header = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Plural-Forms: {}\\n"\n\n'
    plural = 'msgid "%d error"\nmsgid_plural "%d errors"\nmsgstr[0] "a"\nmsgstr[1] "b"\nmsgstr[2] "c"\n'
    sources["one-form"] = header.format("nplurals=1; plural=0;") + plural
    sources["division"] = header.format("nplurals=3; plural=(n%10/(n-1) > 1) ? 2 : n != 1;") + plural
    sources["nested"] = header.format("nplurals=3; plural=!(!(n%3 == 1)) ? (n > 2 ? 2 : 1) : 0;") + plural
    sources["header-only"] = header.format("nplurals=2; plural=n != 1;")
    with tempfile.TemporaryDirectory() as scratch:
        for name, text in sources.items():
            po = pathlib.Path(scratch) / (name + ".po")
            po.write_text(text, encoding="utf-8")
            for order in ("little", "big"):
                mo = pathlib.Path(scratch) / (name + "-" + order + ".mo")
                subprocess.run(["msgfmt", "--endianness=" + order, "-o", str(mo), str(po)], check=True)
                yield mo.name, mo.read_bytes()


def main():
    if SEEDS.exists():
        shutil.rmtree(SEEDS)
    levels = read_archive(GAME / "data1.dbi")
    menu = read_archive(GAME / "menu.dbi")

    for name, body in levels:
        if name.lower().endswith(b"config.txt"):
            write("level", name.decode("cp1251").replace("\\", "-"), body)
    write("level", "empty.txt", b"")
    write("level", "edge-cases.txt", "1|2|clred|none|A|none\r\n$10|-3|$4080FF|x.wav|B|k|extra\n"
                                     "0x10|+4|4227327|none|C|k|\r\n 5|6|clBtnFace|\r\n\r\nno bars\r")

    # Small archives: each level's description, the smallest pictures, and broken indexes.
    configs = [(n, b) for n, b in levels if n.lower().endswith(b"config.txt")]
    pictures = sorted((e for e in levels + menu if e[0].lower().endswith(b".bmp")), key=lambda e: len(e[1]))
    write("archive", "configs", archive_input(configs[:3]))
    write("archive", "small-pictures", archive_input(pictures[:2]))
    write("archive", "duplicate-names", archive_input([configs[0], (configs[0][0], b"second")]))
    write("archive", "empty", archive_input([]))
    write("archive", "short-record", archive_input(configs[:1], tail=b"\x05short"))
    write("archive", "past-the-end", struct.pack("<H", RECORD) + index_record(b"lvl1\\config.txt", 4, 5000) + b"12345678")
    write("archive", "long-name", struct.pack("<H", RECORD) + index_record(b"A" * 80, 0, 3, length=200) + b"abc")

    for name, content in bitmaps():
        write("bmp", name, content)
    for name, body in pictures[:3]:
        write("bmp", "demo-" + name.decode("cp1251").replace("\\", "-"), body)

    write("cursor", "demo-han.cur", (GAME / "han.cur").read_bytes())
    for name, content in cursors():
        write("cursor", name, content)

    write("wave", "demo-d1.wav", (GAME / "sound" / "d1.wav").read_bytes()[:4096])
    for name, content in waves(GAME):
        write("wave", name, content)

    for name, content in slots():
        write("slot", name, content)
    for name, content in replay_scripts():
        write("replay", name, content)
    for name, content in catalogs():
        write("catalog", name, content)


if __name__ == "__main__":
    main()
