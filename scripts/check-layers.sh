#!/usr/bin/env bash
# Each library may include only its own headers and those of the libraries below it:
#   vcl <- frame <- imageprep <- counting <- sholl <- app
# The build already refuses most wrong-way includes, since a target only sees the include
# roots of what it links. This catches what the compiler cannot: a header that no source of
# its own library includes, and paths that climb out of a folder ("../").
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(vcl frame imageprep counting sholl app)
rank() {
  local i
  for i in "${!layers[@]}"; do
    if [ "${layers[$i]}" = "$1" ]; then
      echo "$i"
      return
    fi
  done
  echo -1
}

status=0
for lib in "${layers[@]}"; do
  own=$(rank "$lib")
  while IFS= read -r file; do
    while IFS=: read -r line target; do
      if [[ "$target" == *../* ]]; then
        echo "$file:$line: include climbs out of its folder: \"$target\""
        status=1
        continue
      fi
      [[ "$target" == */* ]] || continue
      dep=$(rank "${target%%/*}")
      if [ "$dep" -gt "$own" ]; then
        echo "$file:$line: $lib must not include \"$target\" (a higher layer)"
        status=1
      fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)".*/\1:\2/')
  done < <(git ls-files "$lib/*.h" "$lib/*.cpp")
done
exit $status
