#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the sample float programs of a bare-metal build under qemu-system-arm, the image linked
# with libgcc's float helpers, the one linked with ieee32's runtime and, where built, the one
# linked with the single-file library and runtime, and compares their output byte for byte.
# Checks each map file with tools/ieee32-check-image too: the runtime's and the single file's
# images must have every float helper from ieee32, the libgcc image must be refused. A
# difference, a failed or hung run, a missing line or a check's wrong answer fails.
#   tests/baremetal/run-float-programs.sh BUILD_DIR
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 BARE_METAL_BUILD_DIR" >&2
  exit 2
fi
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
images=("$build"/tests/baremetal/ieee32-floats-*-libgcc.elf)
if [ ! -e "${images[0]}" ]; then
  echo "$0: no float program images in $build/tests/baremetal: configure the bare-metal build with" \
    "-DIEEE32_FIRMWARE=ON (and a core that has a qemu board, tests/baremetal/CMakeLists.txt)" >&2
  exit 1
fi
check_image=$(cd "$(dirname "$0")/../.." && pwd)/tools/ieee32-check-image
status=0
for reference in "${images[@]}"; do
  name=$(basename "$reference" -libgcc.elf)
  machine=${name#ieee32-floats-}
  for image in "$reference" "${reference%-libgcc.elf}"-{runtime,single}.elf; do
    [ -e "$image" ] || continue
    if ! timeout 600 qemu-system-arm -machine "$machine" -nographic -monitor none -serial none \
        -chardev file,id=semihosting,path="$out/$(basename "$image").txt" \
        -semihosting-config enable=on,target=native,chardev=semihosting -kernel "$image"; then
      echo "$(basename "$image"): the run failed or did not end" >&2
      status=1
    fi
    map=${image%.elf}.map
    if [ "$image" = "$reference" ]; then
      if python3 "$check_image" "$map" >/dev/null 2>&1; then
        echo "$(basename "$image"): the image check let libgcc's helpers through" >&2
        status=1
      fi
    elif ! python3 "$check_image" "$map" | sed "s|^ieee32-check-image: .*/|ieee32-check-image: |"; then
      status=1
    fi
    a=$out/$(basename "$reference").txt
    b=$out/$(basename "$image").txt
    [ "$image" = "$reference" ] && continue
    if [ -s "$a" ] && cmp -s "$a" "$b"; then
      echo "$(basename "$image" .elf): $(wc -l <"$a") lines, the same as with libgcc's helpers"
    else
      echo "$(basename "$image" .elf): the outputs differ (libgcc < > ieee32)" >&2
      diff "$a" "$b" | head -20 >&2 || true
      status=1
    fi
  done
done
exit $status
