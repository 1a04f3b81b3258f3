# Sourced by scripts/check-deb and scripts/check-fresh: a minimal Debian 12 (debootstrap minbase from the
# machine's mirror, scripts/deb-mirror), made once and kept in ${XDG_CACHE_HOME:-~/.cache}/gravefield-deb/,
# and a new copy of it for each run, with the packages apt downloads kept beside it for the next.
# The caller sets `name` (for its messages) before it sources this and `root` (the copy's folder, under
# $cache) before it calls anything, and calls unmount_root on every way out: an EXIT trap, with INT and
# TERM turned into an exit.

suite=bookworm
cache=${XDG_CACHE_HOME:-$HOME/.cache}/gravefield-deb
base=$cache/$suite-base
archives=$cache/archives
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

started=$SECONDS
step() { printf '== %s (%ds)\n' "$*" $((SECONDS - started)); }
fail() {
  echo "$name: $*" >&2
  [ ! -d "$root" ] || echo "$name: the system it was tried in is kept in $root" >&2
  exit 1
}

# Commands inside the copy get a clean environment, not this shell's locale and paths.
in_root() {
  "${as_root[@]}" chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"
}

# One run at a time uses the cache: scripts/check-deb and scripts/check-fresh share it.
lock_cache() {
  mkdir -p "$cache" "$archives/partial"
  exec 9>"$cache/lock"
  flock -n 9 || fail "another scripts/check-deb or scripts/check-fresh is using $cache"
}

mounted_under() {
  awk -v d="$(realpath "$1")" '$2 == d || index($2, d "/") == 1 { print $2 }' /proc/self/mounts
}

# A copy is removed only when nothing is mounted in it: rm -rf through a mounted /proc or /dev is not an
# accident to have.
remove_tree() {
  [ -e "$1" ] || return 0
  [ -z "$(mounted_under "$1")" ] || fail "something is still mounted under $1; unmount it first"
  "${as_root[@]}" rm -rf --one-file-system "$1"
}

# The minimal system, debootstrapped when there is none yet or `fresh` is 1 (then apt's downloads go too).
make_base() {
  local fresh=$1 mirror
  if [ "$fresh" -eq 1 ]; then
    remove_tree "$base"
    "${as_root[@]}" rm -rf "$archives"
    mkdir -p "$archives/partial"
  fi
  [ ! -d "$base" ] || return 0
  mirror=$(scripts/deb-mirror) || exit 1
  step "debootstrap $suite from $mirror into $base"
  remove_tree "$base.part"
  "${as_root[@]}" debootstrap --variant=minbase "$suite" "$base.part" "$mirror" >"$cache/debootstrap.log" ||
    fail "debootstrap failed, see $cache/debootstrap.log"
  "${as_root[@]}" mv "$base.part" "$base"
}

# A new copy of the minimal system in $root, with the kernel's file systems that its programs need
# (`mount_root proc`, or `mount_root proc sys dev`: /dev with its pts and a shm of its own) and apt's
# downloads shared with the cache.
copy_base() {
  remove_tree "$root"
  "${as_root[@]}" cp -a "$base" "$root"
  local what
  for what in "$@"; do
    case "$what" in
      proc) "${as_root[@]}" mount -t proc proc "$root/proc" ;;
      sys) "${as_root[@]}" mount -t sysfs sysfs "$root/sys" ;;
      dev)
        "${as_root[@]}" mount --bind /dev "$root/dev"
        "${as_root[@]}" mount --bind /dev/pts "$root/dev/pts"
        "${as_root[@]}" mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
        ;;
    esac
  done
  "${as_root[@]}" mount --bind "$archives" "$root/var/cache/apt/archives"
}

# Everything mounted under $root, the deepest first; safe to call again, and when nothing is.
unmount_root() {
  [ -n "${root:-}" ] && [ -d "$root" ] || return 0
  local point
  while read -r point; do
    "${as_root[@]}" umount "$point" 2>/dev/null || "${as_root[@]}" umount -l "$point" || true
  done < <(mounted_under "$root" | awk '{ print length, $0 }' | sort -rn | cut -d' ' -f2-)
}

# The state dumps of runs that must have reached the main menu after 120 frames with every asset found.
check_menu_dumps() {
  local check status=0 dump
  check=$(mktemp)
  cat >"$check" <<'EOF'
file(READ ${DUMP} dump)
string(JSON scene GET "${dump}" scene)
string(JSON frames GET "${dump}" frames)
string(JSON missing GET "${dump}" missingAssets)
string(REGEX REPLACE "[ \n]" "" missing "${missing}")
if(NOT scene STREQUAL "menu" OR NOT frames EQUAL 120 OR NOT missing STREQUAL "[]")
  message(FATAL_ERROR "${DUMP}: scene '${scene}' after ${frames} frames, missing assets ${missing}")
endif()
message(STATUS "${DUMP}: the menu after ${frames} frames, no asset missing")
EOF
  for dump in "$@"; do
    cmake -DDUMP="$dump" -P "$check" || status=1
  done
  rm -f "$check"
  return $status
}
