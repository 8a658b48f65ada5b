#!/bin/sh

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails, naming the files, when a C++ source of the tree is not in the format of
# .clang-format. Run from the repository's root; mend with: clang-format -i FILE...
format=$(command -v clang-format-14 || command -v clang-format) || {
    echo "check-format: clang-format is not installed" >&2
    exit 1
}
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
else
    files=$(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
# shellcheck disable=SC2086
exec "$format" --dry-run -Werror $files
