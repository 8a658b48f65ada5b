#!/bin/sh

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The floors of the tree: machine/ (the rules) <- game/ (the handler sequences) <- app/ (the
# window) and sim/ (headless). A floor includes only from the floors below it, and the
# machine, the handler sequences and the simulator never reach for Qt. controls/, platform/
# and resources/ stand beside them and include none of the floors above machine/. tools/
# holds developer programs over all of them: a tool may include from every floor, and
# nothing includes a tool. report/ (kavrim-report) draws kavrim-sim's JSON with Qt, builds on
# no floor, and nothing builds on it. Only the tests include the tests' own code.
# Run from the repository's root; prints every include that breaks a floor.
status=0
forbid() { # forbid FOLDER-OR-FILE PATTERN WHY
  hits=$(grep -rnHE "#include *[<\"]($2)" "$1")
  if [ -n "$hits" ]; then
    where=$1
    [ -d "$where" ] && where=$where/
    printf '%s must not include %s:\n%s\n' "$where" "$3" "$hits"
    status=1
  fi
}
forbid machine 'Q|game/|app/|sim/' 'Qt, game/, app/ or sim/'
forbid game 'Q|app/|sim/' 'Qt, app/ or sim/'
forbid sim 'Q|app/' 'Qt or app/'
# kavrim-report draws the page from kavrim-sim's JSON alone: it builds on none of the floors.
forbid report 'machine/|game/|app/|sim/|controls/|platform/|resources/' 'a floor: it reads the JSON report only'
# Beside the floors: the displays, the platform services and the art serve the floors and
# never reach up into them.
for folder in controls platform resources; do
  forbid $folder 'game/|app/|sim/' 'game/, app/ or sim/'
done
# A tool is a program of its own: no floor and no test builds on it. The tools, like the
# program, build without the tests (BUILD_TESTING=OFF), so they never use the tests' code.
for folder in machine game app sim report controls platform resources tests; do
  forbid $folder 'tools/' 'tools/'
done
for folder in machine game app sim report controls platform resources tools; do
  forbid $folder 'tests/' 'tests/'
done
# Nothing builds on kavrim-report: kavrim-sim runs it.
for folder in machine game app sim controls platform resources tools; do
  forbid $folder 'report/' 'report/'
done

# game/ (and sim/ through it) may use the plain headers beside the floors, such as
# platform/SoundMode.h and resources/PictureIds.h, never one that brings Qt. Each header is
# followed into the headers beside the floors that it includes in turn.
beside() { # the headers of controls/, platform/ and resources/ that the given files include
  grep -rhoE '#include *"(controls|platform|resources)/[^"]+"' "$@" | sed 's/.*"\(.*\)"/\1/' | sort -u
}
followed=
next=$(beside game sim)
while [ -n "$next" ]; do
  for header in $next; do
    forbid "$header" 'Q' 'Qt (game/ or sim/ includes it)'
  done
  followed=$(printf '%s\n%s\n' "$followed" "$next" | sort -u)
  # shellcheck disable=SC2086
  next=$(beside $next | grep -vxF "$followed")
done
exit $status
