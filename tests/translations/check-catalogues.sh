#!/bin/sh

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every catalogue holds a finished translation of every text the program has, and no text it
# no longer has: lupdate reads the texts afresh into a copy of each catalogue, and the copy
# must have nothing unfinished, vanished or obsolete. A text added without its translation
# fails here; `cmake --build build --target update_translations` brings the catalogues up to
# date for the translator.
# Usage: check-catalogues.sh LUPDATE "CATALOGUE..." SOURCE...
set -u
lupdate=$1
catalogues=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for catalogue in $catalogues; do
  copy=$scratch/$(basename "$catalogue")
  cp "$catalogue" "$copy"
  if ! "$lupdate" -silent -locations none "$@" -ts "$copy"; then
    echo "lupdate failed on $catalogue"
    status=1
    continue
  fi
  # One source line per message: print the text of each one not finished.
  left=$(awk '/<source>/ { source = $0 } /<translation type="(unfinished|vanished|obsolete)"/ { print source }' "$copy")
  if [ -n "$left" ]; then
    echo "$(basename "$catalogue"): texts without a finished translation, or no longer in the program:"
    echo "$left" | sed 's/^ *<source>/  /; s/<\/source>$//'
    status=1
  fi
  if ! grep -q '<message' "$copy"; then
    echo "$(basename "$catalogue"): no texts at all"
    status=1
  fi
done
exit $status
