#!/bin/sh

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The floors of the tree: machine/ (the rules) <- game/ (the handler sequences) <- app/ (the
# window) and sim/ (headless). A floor includes only from the floors below it, and the
# machine, the handler sequences and the simulator never reach for Qt.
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
exit $status
