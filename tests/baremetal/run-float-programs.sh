#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the sample float programs of a bare-metal build under qemu-system-arm, the image linked
# with libgcc's float helpers and the one linked with ieee32's runtime, and compares their
# output byte for byte. Also checks, in the runtime image's map file, that __aeabi_fadd came
# from libieee32-runtime.a. A difference, a failed or hung run or a missing line fails.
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
status=0
for reference in "${images[@]}"; do
  name=$(basename "$reference" -libgcc.elf)
  machine=${name#ieee32-floats-}
  runtime=${reference%-libgcc.elf}-runtime.elf
  for image in "$reference" "$runtime"; do
    if ! timeout 600 qemu-system-arm -machine "$machine" -nographic -monitor none -serial none \
        -chardev file,id=semihosting,path="$out/$(basename "$image").txt" \
        -semihosting-config enable=on,target=native,chardev=semihosting -kernel "$image"; then
      echo "$(basename "$image"): the run failed or did not end" >&2
      status=1
    fi
  done
  map=$(dirname "$runtime")/$(basename "$runtime" .elf).map
  if ! grep -A1 -E '^ \.text\.__aeabi_fadd' "$map" | grep -q 'libieee32-runtime\.a'; then
    echo "$name: the map file does not name libieee32-runtime.a for __aeabi_fadd" >&2
    status=1
  fi
  a=$out/$(basename "$reference").txt
  b=$out/$(basename "$runtime").txt
  if [ -s "$a" ] && cmp -s "$a" "$b"; then
    echo "$name: $(wc -l <"$a") lines, the same with libgcc's helpers and with ieee32's runtime"
  else
    echo "$name: the outputs differ (libgcc < > runtime)" >&2
    diff "$a" "$b" | head -20 >&2 || true
    status=1
  fi
done
exit $status
