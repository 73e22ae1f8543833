#!/usr/bin/env bash
# The same commit gives the same bytes: makes two clones of the tree (with
# what is changed and not yet committed), in folders of different names and
# lengths, the second's files a day older and made under another umask,
# builds each as the README says (the program as `kx run` does, its .deb
# with cpack; where Qt for Windows is given, the Windows program and its
# setup program), and compares each artifact byte for byte. On a difference
# diffoscope shows where; no artifact may name the folder it was built in.
# Usage: tests/reproducible.sh TOP WORK [QT_FOR_WINDOWS]
set -euo pipefail
top=$1 work=$2 qt=${3:-}
jobs=${KX_JOBS:-$(nproc 2>/dev/null || echo 2)}

rm -rf "$work"
mkdir -p "$work"
# Names no build step could make up: any of them in an artifact is a path.
first=$work/kxrepro-first
second=$work/kxrepro-the-second-clone

clone() {
  git clone -q --no-hardlinks "$top" "$1"
  # The working tree as it is, so that a change is tried before it is
  # committed; the date the artifacts carry is still the last commit's.
  (cd "$top" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) |
    tar -C "$1" -xf -
  (cd "$top" && git ls-files -z --deleted) | (cd "$1" && xargs -0r rm -f --)
}
clone "$first"
clone "$second"
find "$second" -exec touch -h -d "@$(($(date +%s) - 86400))" {} +

# The artifacts, named as in each clone.
artifacts=(build-run/KestrixCalcs build-run/package/kestrix-calculations_0.1_amd64.deb)
if [ -n "$qt" ]; then
  artifacts+=(build-windows/program/KestrixCalcs.exe build-windows/program/package/KestrixCalcs-0.1-setup.exe)
fi

build() {
  local src=$1
  # As `kx run` and the README's cpack command make them.
  cmake -S "$src" -B "$src/build-run" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
  cmake --build "$src/build-run" -j"$jobs"
  (cd "$src" && cpack -G DEB --config build-run/CPackConfig.cmake)
  if [ -n "$qt" ]; then
    # As `kx windows` makes them, without the tests.
    local b=$src/build-windows/program
    cmake -S "$src" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$src/cmake/x86_64-w64-mingw32.cmake" \
      -DCMAKE_PREFIX_PATH="$qt" -DBUILD_TESTING=OFF
    cmake --build "$b" -j"$jobs"
    (cd "$b" && cpack -G NSIS)
  fi
}
build "$first"
(umask 0002 && build "$second")

# What each artifact holds, where it can be read: the .deb and the setup
# program unpacked.
unpack() {
  local artifact=$1 into=$2
  rm -rf "$into"
  case $artifact in
    *.deb) dpkg-deb -R "$artifact" "$into" ;;
    *-setup.exe) 7zz x -bso0 -bsp0 -o"$into" "$artifact" ;;
    *) return 1 ;;
  esac
}

# Where two artifacts differ: diffoscope names the member and the bytes. A
# setup program's files, and the times it stores for them, come first from
# 7-Zip, which reads it.
show_difference() {
  local a=$1 b=$2
  # Every differing part named, each with a few lines.
  local diffoscope=(diffoscope --no-progress --text - --max-text-report-size 200000 --max-diff-block-lines 40)
  if [[ $a == *-setup.exe ]]; then
    diff <(7zz l -slt "$a" | sed 1,/^----/d) <(7zz l -slt "$b" | sed 1,/^----/d) || true
    unpack "$a" "$work/diff-first" && unpack "$b" "$work/diff-second" &&
      "${diffoscope[@]}" --exclude-directory-metadata=yes "$work/diff-first" "$work/diff-second" || true
  fi
  "${diffoscope[@]}" "$a" "$b" || true
}

failed=0
for artifact in "${artifacts[@]}"; do
  a=$first/$artifact b=$second/$artifact
  if ! [ -f "$a" ] || ! [ -f "$b" ]; then
    echo "FAILED: $artifact was not built" >&2
    failed=1
    continue
  fi
  # Each build writes the artifact's SHA-256 beside it, and it must hold.
  (cd "$(dirname "$a")" && sha256sum --quiet -c "$(basename "$a").sha256") || failed=1
  (cd "$(dirname "$b")" && sha256sum --quiet -c "$(basename "$b").sha256") || failed=1
  if cmp -s "$a" "$b"; then
    echo "same: $artifact  $(cut -d' ' -f1 "$a.sha256")"
  else
    echo "FAILED: $artifact differs between the two builds:" >&2
    show_difference "$a" "$b" >&2
    failed=1
  fi
  # Neither folder's name, in the artifact or in what it installs.
  for src in "$first" "$second"; do
    name=$(basename "$src")
    where=("$src/$artifact")
    if unpack "$src/$artifact" "$work/unpacked-$name"; then
      where+=("$work/unpacked-$name")
    fi
    if grep -r -a -l -F "$name" "${where[@]}" >&2; then
      echo "FAILED: $artifact names the folder it was built in ($name), in the files above" >&2
      failed=1
    fi
  done
done
[ "$failed" -eq 0 ] || exit 1
echo "The two builds made the same ${#artifacts[@]} artifacts"
echo "the same bytes twice: ${artifacts[*]##*/}" >"${KX_LEG_NOTE:-/dev/null}"
