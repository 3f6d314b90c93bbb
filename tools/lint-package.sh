#!/usr/bin/env bash
# lintian as the archive runs it, pedantic and with informational tags, on
# a .changes (its source and binary packages); prints what it has to say.
# One finding is expected and left out: on a lintian that knows Policy
# 4.7.2 the override for Debian 12's older lintian
# (debian/source/lintian-overrides) has nothing to silence.
# Usage: lint-package.sh CHANGES
set -euo pipefail
lintian -E -I --pedantic --tag-display-limit 0 "$1" 2>&1 |
  grep -v -e '^running with root privileges' \
          -e '^I: orbwire source: unused-override newer-standards-version 4\.7\.2 ' \
          -e '^N: 0 hints overridden; 1 unused override$' || true
