#!/usr/bin/env python3
"""Checks the game's translations (translations/zembrolt_<code>.ts).

For every language: the catalogue holds exactly the texts of the code (lupdate
run afresh finds none new and none gone), lrelease reports no unfinished or
untranslated text, and every translation keeps what the game or the player
relies on: each %1-style placeholder, each line break, each <name> the game
fills in, one access key where the English has one, and the words and marks
that never change (the game's names, addresses, file patterns).

Usage: check_translations.py <source folder> <lrelease> <lupdate> [code...]
(every catalogue of translations/ by default)
With ZEMBROLT_SKIP_UNTRANSLATED=1, a language with no text translated yet is
reported and passed over (while its translators are at work); otherwise it
fails like any other.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Kept as they are in every translation whenever the English has them (compared
# without letter case): the game's and its chicken's names, the designer's
# addresses, the old floppy drive, the file dialog's patterns, the dollar sign
# before a price.
KEPT = ["Zembrolt", "Ridezuz", "quennick@example.org", "https://www.example.org/zembrolt", "A:\\", "(*.dat)",
        "(*)", ";;", "($%2)", "$$$:"]

PLACEHOLDER = re.compile(r"%L?(\d+)")
GAME_NAME = re.compile(r"<[a-z' ]+>")  # the accessible names' <chicken>, <index>, ...


def accesskeys(text):
    """The access keys of a caption: an & before anything but another &."""
    return re.findall(r"&([^&])", text.replace("&&", ""))


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            yield name, message.findtext("source"), translation.text or "", translation.get("type")


def problems_of(context, source, text):
    found = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
        found.append("placeholders differ")
    if source.count("\n") != text.count("\n"):
        found.append("line breaks differ")
    if sorted(GAME_NAME.findall(source)) != sorted(GAME_NAME.findall(text)):
        found.append("the <...> the game fills in differ")
    keys = accesskeys(source)
    if keys and len(accesskeys(text)) != 1:
        found.append("needs exactly one access key (&)")
    for kept in KEPT:
        if kept.lower() in source.lower() and kept.lower() not in text.lower():
            found.append(f"must keep {kept!r}")
    return found


def lrelease_report(lrelease, path):
    with tempfile.TemporaryDirectory() as scratch:
        run = subprocess.run([lrelease, path, "-qm", os.path.join(scratch, "check.qm")], capture_output=True,
                             text=True)
    report = run.stdout + run.stderr
    unfinished = re.search(r"(\d+) unfinished", report)
    ignored = re.search(r"Ignored (\d+) untranslated", report)
    return run.returncode, int(unfinished.group(1)) if unfinished else 0, int(ignored.group(1)) if ignored else 0


def code_texts(source, lupdate):
    """The texts the code holds now, as lupdate finds them."""
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "zembrolt_xx.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-source-language", "en",
                        "-extensions", "cpp,h", "-I", ".", "core", "persist", "platform", "windows", "main.cpp",
                        "-ts", path], cwd=source, check=True, capture_output=True)
        return {(context, text) for context, text, _, _ in messages(path)}


def main():
    source, lrelease, lupdate = sys.argv[1:4]
    codes = sys.argv[4:] or sorted(os.path.basename(path)[len("zembrolt_"):-len(".ts")] for path in
                                   glob.glob(os.path.join(source, "translations", "zembrolt_*.ts")))
    skip_untranslated = os.environ.get("ZEMBROLT_SKIP_UNTRANSLATED") == "1"
    expected = code_texts(source, lupdate)
    failures = 0
    for code in codes:
        path = os.path.join(source, "translations", f"zembrolt_{code}.ts")
        if not os.path.exists(path):
            print(f"{code}: no {os.path.basename(path)}")
            failures += 1
            continue
        entries = list(messages(path))
        if skip_untranslated and not any(kind is None for *_, kind in entries):
            print(f"{code}: nothing translated yet, passed over")
            continue
        faults = []
        held = {(context, text) for context, text, _, _ in entries}
        faults += [f"[{c}] {t!r}: not in the catalogue (run tools/update_translations.sh)" for c, t in
                   sorted(expected - held)]
        faults += [f"[{c}] {t!r}: no longer in the code (run tools/update_translations.sh)" for c, t in
                   sorted(held - expected)]
        status, unfinished, ignored = lrelease_report(lrelease, path)
        if status != 0 or unfinished or ignored:
            faults.append(f"lrelease: exit {status}, {unfinished} unfinished, {ignored} untranslated")
        for context, text, translation, kind in entries:
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(f"[{context}] {text!r}: {kind}")
                continue
            for problem in problems_of(context, text, translation):
                faults.append(f"[{context}] {text!r} -> {translation!r}: {problem}")
        print(f"{code}: {len(entries)} texts, {len(faults)} faults")
        for fault in faults:
            print(f"  {fault}")
        failures += bool(faults)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
