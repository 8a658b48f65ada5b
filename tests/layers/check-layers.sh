#!/bin/sh

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The floors of the tree: machine/ (the rules) <- game/ (the handler sequences) <- app/ (the
# window) and sim/ (headless). A floor includes only from the floors below it, and the
# machine, the handler sequences and the simulator never reach for Qt. controls/, platform/
# and resources/ stand beside them and include none of the floors above machine/.
# Run from the repository's root; prints every include that breaks a floor.
status=0
forbid() { # forbid FOLDER PATTERN WHY
  hits=$(grep -rnE "#include *[<\"]($2)" "$1")
  if [ -n "$hits" ]; then
    printf '%s must not include %s:\n%s\n' "$1/" "$3" "$hits"
    status=1
  fi
}
forbid machine 'Q|game/|app/|sim/' 'Qt, game/, app/ or sim/'
forbid game 'Q|app/|sim/' 'Qt, app/ or sim/'
forbid sim 'Q|app/' 'Qt or app/'
# Beside the floors: the displays, the platform services and the art serve the floors and
# never reach up into them.
for folder in controls platform resources; do
  forbid $folder 'game/|app/|sim/' 'game/, app/ or sim/'
done
# game/ (and sim/ through it) may use platform/'s plain headers, never one that brings Qt.
for header in $(grep -rhoE '#include *"platform/[^"]+"' game sim | sed 's/.*"\(.*\)"/\1/' | sort -u); do
  forbid "$header" 'Q' 'Qt (game/ or sim/ includes it)'
done
exit $status
