#!/usr/bin/env python3
"""Turns the leaderboard's name rules (server/lib/name_rules.ini, which the service reads as it
runs) into a C++ header for the game, so that both sides follow the one file.

make_name_rules.py RULES.ini OUTPUT.h
"""
import configparser
import sys


def ranges(text):
    """'0000-001F 002C' as [(0x0, 0x1F), (0x2C, 0x2C)]."""
    out = []
    for item in text.split():
        first, _, last = item.partition("-")
        out.append((int(first, 16), int(last or first, 16)))
    return out


def table(name, text):
    rows = ", ".join(f"{{0x{a:X}, 0x{b:X}}}" for a, b in ranges(text))
    return f"inline constexpr TCodeRange {name}[] = {{{rows}}};\n"


def main():
    source, target = sys.argv[1], sys.argv[2]
    rules = configparser.ConfigParser(inline_comment_prefixes=None, comment_prefixes=(";", "#"))
    with open(source, encoding="utf-8") as f:
        rules.read_file(f)
    driver, track, blanks = rules["driver"], rules["track"], rules["blanks"]
    nfc = "true" if rules.get("names", "form", fallback="").strip() == "NFC" else "false"
    reserved = ", ".join('"' + name.replace("\\", "\\\\").replace('"', '\\"') + '"'
                         for name in track["reserved"].split())
    text = (
        "// Made by tools/name_rules/make_name_rules.py from server/lib/name_rules.ini: change that file.\n"
        "#pragma once\n\n"
        "struct TCodeRange {\n  char32_t first;\n  char32_t last;\n};\n\n"
        f"inline constexpr bool kNamesInNfc = {nfc};\n"
        f"inline constexpr int kDriverShortest = {int(driver['shortest'])};\n"
        f"inline constexpr int kDriverLongest = {int(driver['longest'])};\n"
        f"inline constexpr int kTrackLongestBytes = {int(track['longest_bytes'])};\n"
        + table("kDriverRefused", driver["refused"])
        + table("kTrackRefused", track["refused"])
        + table("kBlanks", blanks["characters"])
        + f"inline constexpr const char* kTrackReserved[] = {{{reserved}}};\n"
    )
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
