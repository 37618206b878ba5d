#!/usr/bin/env bash
# What Explorer's Details and the program loader read from zembrolt.exe, under
# Wine: its version resource, from the build's one version, and its manifest.
#   description.sh WINE-LAUNCHER DESCRIBE.EXE ZEMBROLT.EXE VERSION
set -euo pipefail
launcher=$1
describe=$2
program=$3
version=$4
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
description=$(bash "$launcher" "$describe" "Z:${program//\//\\}" | tr -d '\r') ||
  fail "zembrolt.exe has no version resource or no manifest"
for line in "fixed=$version.0.0" "ProductName=Zembrolt" "ProductVersion=$version" "FileVersion=$version" \
  "FileDescription=Zembrolt" "CompanyName=Zembrolt Developers"; do
  grep -qxF "$line" <<<"$description" || fail "the version resource lacks $line"
done
grep -q '^LegalCopyright=Copyright (C) .*GNU GPL' <<<"$description" || fail "no copyright and licence"
grep -q '^Comments=Raise a fighting chicken' <<<"$description" || fail "no description"
# Windows 10 and 11, per-monitor scale as Qt sets it, long paths, the player's own rights.
for part in 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' '>true/pm</dpiAware>' \
  '>PerMonitorV2, PerMonitor</dpiAwareness>' '>true</longPathAware>' 'level="asInvoker"'; do
  grep -qF "$part" <<<"$description" || fail "the manifest lacks $part"
done
echo "zembrolt.exe describes itself"
