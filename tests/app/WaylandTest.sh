#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The kavrim developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window on a real Wayland compositor: weston, headless, started here and stopped by its
# process id; the test fails and says why when it cannot start.
# Usage: WaylandTest.sh WAYLAND_TESTS
set -uo pipefail
tests=$(realpath "${1:?usage: WaylandTest.sh WAYLAND_TESTS}")
for need in weston weston-screenshooter; do
  command -v "$need" >/dev/null || { echo "wayland test: $need is missing (scripts/setup.sh installs it)"; exit 1; }
done

test_name="wayland test"
source "$(dirname "$0")/../support/TestServers.sh"
start_wayland_compositor 1280x800
(cd "$work" && QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy "$tests") || fail "the window does not hold on Wayland (above)"
