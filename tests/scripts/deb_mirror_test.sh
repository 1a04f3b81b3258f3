#!/usr/bin/env bash
# scripts/deb-mirror on apt sources laid out as machines have them, through an APT_CONFIG that points apt
# at a fixture folder: each case is a sources.list, files of sources.list.d, and what must be printed.
set -uo pipefail
mirror=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# setup NAME: a fresh fixture; then write its files with `add FILE <<EOF`.
setup() {
  dir=$work/$1
  mkdir -p "$dir/sources.list.d"
  printf 'Dir::Etc::sourcelist "%s/sources.list";\nDir::Etc::sourceparts "%s/sources.list.d";\n' "$dir" "$dir" \
    >"$dir/apt.conf"
}
add() { cat >"$dir/$1"; }

# expect ARGS... -- WANT: the script's output with ARGS, or "fail" for an exit 1 that says what to set.
expect() {
  local args=() want out status
  while [ "$1" != -- ]; do args+=("$1"); shift; done
  want=$2
  out=$(env -u GF_DEB_MIRROR -u GF_DEB_SECURITY_MIRROR APT_CONFIG="$dir/apt.conf" "$mirror" "${args[@]}" 2>"$dir/err")
  status=$?
  if [ "$want" = fail ]; then
    if [ $status -eq 1 ] && [ -z "$out" ] && grep -q GF_DEB "$dir/err"; then return; fi
    echo "FAIL $(basename "$dir") ${args[*]}: wanted a failure naming the variable, got $status '$out' $(cat "$dir/err")"
  elif [ $status -eq 0 ] && [ "$out" = "$want" ]; then
    return
  else
    echo "FAIL $(basename "$dir") ${args[*]}: wanted '$want', got $status '$out' $(cat "$dir/err")"
  fi
  failures=$((failures + 1))
}

setup deb822
add sources.list.d/a-vendor.sources <<'EOF2'
Types: deb
URIs: https://vendor.invalid/node
Suites: nodistro
Components: main
EOF2
add sources.list.d/debian.sources <<'EOF2'
# a comment
Types: deb
URIs: http://old.invalid/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb deb-src
URIs: http://mirror.invalid/debian/
Suites: bookworm
  bookworm-updates
Components: main contrib

Types: deb
URIs: http://mirror.invalid/debian-security
Suites: bookworm-security
Components: main
EOF2
expect -- http://mirror.invalid/debian
expect --security -- http://mirror.invalid/debian-security

setup one-line
add sources.list <<'EOF2'
deb https://vendor.invalid/apt cloud-sdk-bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/vendor.gpg] https://vendor.invalid/linux/debian bookworm stable
# deb http://commented.invalid/debian bookworm main
deb [ signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://mirror.invalid/debian bookworm main
deb http://security.invalid/debian-security/ bookworm-security main
EOF2
expect -- http://mirror.invalid/debian
expect --security -- http://security.invalid/debian-security

# apt reads sources.list before the folder; only a suite's updates, and the old name of security.
setup order
add sources.list <<'EOF2'
deb http://first.invalid/debian bookworm-updates main
deb http://security.invalid/ buster/updates main
EOF2
add sources.list.d/debian.sources <<'EOF2'
Types: deb
URIs: http://second.invalid/debian
Suites: bookworm
Components: main
EOF2
expect -- http://first.invalid/debian
expect --security -- http://security.invalid

setup none
add sources.list <<'EOF2'
deb cdrom:[Debian GNU/Linux 12]/ bookworm main
deb http://mirror.invalid/debian bookworm contrib
EOF2
expect -- fail
expect --security -- fail

setup empty
expect -- fail
out=$(GF_DEB_MIRROR=http://override.invalid/debian/ APT_CONFIG="$dir/apt.conf" "$mirror")
[ "$out" = http://override.invalid/debian ] || { echo "FAIL GF_DEB_MIRROR: got '$out'"; failures=$((failures + 1)); }
out=$(GF_DEB_SECURITY_MIRROR=http://override.invalid/s APT_CONFIG="$dir/apt.conf" "$mirror" --security)
[ "$out" = http://override.invalid/s ] || { echo "FAIL GF_DEB_SECURITY_MIRROR: got '$out'"; failures=$((failures + 1)); }

[ $failures -eq 0 ] && echo "deb-mirror: every case passed"
exit $((failures > 0))
