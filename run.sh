#!/usr/bin/env bash
# Builds the program and starts it the way its launcher QIX.BAT does: the run's temporary
# directory in RUNTMP, the program directory as the only argument.
#   QIX_HOME     the program directory (default ${XDG_DATA_HOME:-$HOME/.local/share}/qix)
#   QIX_DRIVES   drive letters to host directories (default C=$HOME;Z=/)
set -euo pipefail
src="$(cd "$(dirname "$0")" && pwd)"
(
  cd "$src"
  scripts/deps.sh
  cmake -S . -B build >/dev/null
  cmake --build build -j "$(nproc)" >/dev/null
)

home="${QIX_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/qix}"
mkdir -p "$home"
home="$(cd "$home" && pwd)"
cp "$src/build/QIX.HLP" "$home/"
for f in "$src"/build/archivers/PKZIP* "$src"/build/archivers/PKUNZIP* "$src"/build/archivers/ZIP2EXE*; do
  [ -f "$f" ] && cp "$f" "$home/"
done

# The DOS form of a host directory under the drive table (the longest mapping wins), or the
# host path itself when a name on the way is not a plain 8.3 name.
dos_form() {
  local path="$1" table="${QIX_DRIVES:-C=$HOME;Z=/}" best="" letter="" entry dir rest
  IFS=';' read -ra entries <<<"$table"
  for entry in "${entries[@]}"; do
    dir="${entry#*=}"
    dir="${dir%/}"
    case "$path/" in
    "$dir"/*) if [ "${#dir}" -ge "${#best}" ] && [ -n "${entry%%=*}" ]; then best="$dir" letter="${entry%%=*}"; fi ;;
    esac
  done
  [ -n "$letter" ] || { echo "$path/"; return; }
  rest="${path#"$best"}"
  rest="${rest#/}"
  if [ -n "$rest" ] && ! grep -Eq '^([A-Za-z0-9_$~!#%&@^-]{1,8}(\.[A-Za-z0-9_$~!#%&@^-]{1,3})?/)+$' <<<"$rest/"; then
    echo "$path/"
    return
  fi
  rest="${rest^^}"
  rest="${rest//\//\\}"
  [ -n "$rest" ] && rest="$rest\\"
  echo "${letter^^}:\\$rest"
}

tmp="$(cd "${TMPDIR:-/tmp}" && pwd)"
export RUNTMP
RUNTMP="$(dos_form "$tmp")"
exec "$src/build/qixer" "$(dos_form "$home")"
