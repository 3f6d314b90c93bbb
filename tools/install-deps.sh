#!/usr/bin/env bash
# Installs the Debian packages Orbwire needs, on Debian 12 or 13, as
# debian/control names them:
#   run      what the game needs to build and run (the default): its
#            Build-Depends under the nocheck profile, without debhelper,
#            and the package's own Depends and Recommends
#   package  every Build-Depends, with debhelper and build-essential, which make
#            the .deb and run its build-time tests (under the build
#            profiles of DEB_BUILD_PROFILES, as dpkg-buildpackage takes
#            them: nocheck leaves the tests' packages out)
#   bench    that of run, and Google Benchmark (the pkg.orbwire.bench
#            profile) for the programs in bench/
#   test     all of these: everything the whole test suite needs headless
# Idempotent: only what is missing is installed.
# Usage: install-deps.sh [run|package|bench|test]
set -euo pipefail
mode=${1:-run}
control=$(dirname "$0")/../debian/control

# build-essential, which Build-Depends leaves unsaid: the compiler and make
# for the game, the package itself (which dpkg-buildpackage asks for) for
# package builds.
extra=(g++ make)
case $mode in
  run) profiles=nocheck; debhelper=no; binary=yes ;;
  package) profiles=${DEB_BUILD_PROFILES:-}; debhelper=yes; binary=no ;;
  bench) profiles="nocheck pkg.orbwire.bench"; debhelper=no; binary=yes ;;
  test) profiles=pkg.orbwire.bench; debhelper=yes; binary=yes ;;
  *) echo "usage: $0 [run|package|bench|test]" >&2; exit 2 ;;
esac
[ $debhelper = no ] || extra+=(build-essential)

# One line per dependency of the given fields (of the source stanza, and of
# the binary one when BINARY is yes): its alternatives, separated by
# blanks, each kept when its build profiles hold for PROFILES; versions,
# architectures and substitutions dropped; debhelper-compat as debhelper,
# only when DEBHELPER is yes.
wanted_deps() {
  awk -v profiles="$profiles" -v binary="$binary" -v debhelper="$debhelper" '
    BEGIN { n = split(profiles, p, " "); for (i = 1; i <= n; i++) on[p[i]] = 1 }
    /^[^ \t]/ { field = tolower(substr($0, 1, index($0, ":") - 1)); if (field == "package") stanza = "binary" }
    /^$/ { field = "" }
    {
      line = $0
      if (line ~ /^[^ \t]/) line = substr(line, index(line, ":") + 1)
      if (field == "build-depends" || (binary == "yes" && stanza == "binary" &&
          (field == "depends" || field == "recommends"))) text[field] = text[field] " " line
    }
    # A restriction list holds when each of its terms does; one of them must.
    function holds(alt,   groups, g, k, terms, t, ok, m) {
      if (alt !~ /</) return 1
      m = split(alt, groups, "<")
      for (g = 2; g <= m; g++) {
        sub(/>.*/, "", groups[g]); ok = 1
        k = split(groups[g], terms, " ")
        for (t = 1; t <= k; t++)
          if (terms[t] ~ /^!/ ? on[substr(terms[t], 2)] : !on[terms[t]]) ok = 0
        if (ok) return 1
      }
      return 0
    }
    END {
      for (f in text) {
        n = split(text[f], deps, ",")
        for (i = 1; i <= n; i++) {
          m = split(deps[i], alts, "|"); out = ""
          for (j = 1; j <= m; j++) {
            if (!holds(alts[j])) continue
            name = alts[j]; sub(/^[ \t]+/, "", name); sub(/[ \t(<\[].*/, "", name)
            if (name == "" || name ~ /^\$/) continue
            if (name == "debhelper-compat") { if (debhelper != "yes") continue; name = "debhelper" }
            out = out " " name
          }
          if (out != "") print substr(out, 2)
        }
      }
    }' "$control"
}

# Root runs apt itself; a user with sudo through sudo; anyone else is told.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root=(sudo)
  else
    as_root=(none)
  fi
fi

# Another apt (an upgrade in the background, a second build) holds the
# package lock for a while: wait for it rather than fail.
apt_wait=(-o DPkg::Lock::Timeout=600)

updated=no
refresh_lists() {
  [ $updated = no ] && [ "${as_root[*]}" != none ] || return 0
  "${as_root[@]}" apt-get "${apt_wait[@]}" update -qq
  updated=yes
}

installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" = "install ok installed" ]
}

offered() {
  local policy
  policy=$(apt-cache policy "$1" 2>/dev/null || true)
  grep -q '^  Candidate: [^(]' <<<"$policy"
}

# Of alternatives none of which is installed, the first that apt offers
# (weston's development package is named for its major version: 10 on
# Debian 12, 14 on 13).
choose() {
  local alt
  for alt in "$@"; do
    offered "$alt" && { echo "$alt"; return 0; }
  done
  return 1
}

missing=()
while read -r -a alts; do
  satisfied=no
  for alt in "${alts[@]}"; do
    installed "$alt" && { satisfied=yes; break; }
  done
  [ $satisfied = yes ] && continue
  if [ ${#alts[@]} -eq 1 ]; then
    missing+=("${alts[0]}")
    continue
  fi
  pick=$(choose "${alts[@]}") || { refresh_lists; pick=$(choose "${alts[@]}"); } || {
    echo "apt offers none of ${alts[*]}; run 'sudo apt-get update' and try again." >&2
    exit 1
  }
  missing+=("$pick")
done < <(wanted_deps; printf '%s\n' "${extra[@]}")
[ ${#missing[@]} -eq 0 ] && exit 0

cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
echo "Installing missing packages: ${missing[*]}"
if [ "${as_root[*]}" = none ]; then
  echo "Cannot install packages without root. Run this, then try again:" >&2
  echo "  sudo apt-get update && sudo ${cmd[*]}" >&2
  exit 1
fi
refresh_lists
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${cmd[0]}" "${apt_wait[@]}" "${cmd[@]:1}"
