#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every check image of a bare-metal build under qemu-system-arm, or qemu-system-riscv32
# without firmware for the virt machine, and compares its output, line by line, with the host
# check program's. A difference, a run that does not end within the time limit, a fault or a
# missing last line fails.
#   tests/baremetal/run-qemu.sh BUILD_DIR HOST_CHECK_PROGRAM
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BARE_METAL_BUILD_DIR HOST_CHECK_PROGRAM" >&2
  exit 2
fi
build=$1
host=$2
# What the run needs, each said plainly when missing.
if [ ! -x "$host" ]; then
  echo "$0: no host check program at $host: it is built with the host tree's tests" \
    "(cmake -S . -B build -G Ninja && cmake --build build --target ieee32-check, with IEEE32_TESTS on," \
    "the default)" >&2
  exit 1
fi
images=("$build"/tests/baremetal/ieee32-check-*.elf)
if [ ! -e "${images[0]}" ]; then
  echo "$0: no check images in $build/tests/baremetal: configure the bare-metal build with" \
    "-DIEEE32_FIRMWARE=ON (and a core that has a qemu board, tests/baremetal/CMakeLists.txt)" >&2
  exit 1
fi
case ${images[0]} in
  *-virt-*) emulator=qemu-system-riscv32 package=qemu-system-misc ;;
  *) emulator=qemu-system-arm package=qemu-system-arm ;;
esac
if ! command -v "$emulator" >/dev/null; then
  echo "$0: $emulator is not installed (Debian: apt-get install $package)" >&2
  exit 1
fi
reference=$(mktemp)
trap 'rm -f "$reference" "$reference".*' EXIT
"$host" >"$reference"
status=0
for image in "${images[@]}"; do
  name=$(basename "$image" .elf)
  machine=${name#ieee32-check-}
  machine=${machine%-*}
  out=$reference.$name
  qemu=(qemu-system-arm)
  [ "$machine" = virt ] && qemu=(qemu-system-riscv32 -bios none)
  start=$(date +%s)
  if ! timeout 600 "${qemu[@]}" -machine "$machine" -nographic -monitor none -serial none \
      -chardev file,id=semihosting,path="$out" \
      -semihosting-config enable=on,target=native,chardev=semihosting -kernel "$image"; then
    echo "$name: the run failed or did not end (status $?)" >&2
    status=1
  fi
  if cmp -s "$reference" "$out"; then
    echo "$name: $(wc -l <"$out") lines, the same as the host's ($(($(date +%s) - start)) s)"
  else
    echo "$name: output differs from the host's (first differences below)" >&2
    diff "$reference" "$out" | head -20 >&2 || true
    status=1
  fi
done
# The checks that judge themselves, each printing its counts and ending with status 0: the
# kernel checks (builds with hand-written kernels: the kernels against the C++ bodies) and the
# binary32 checks (tests/baremetal/binary32_check.cpp: binary32's table of cases through the
# library, at the build's optimisation and at -O0).
for image in "$build"/tests/baremetal/ieee32-kernels-*.elf "$build"/tests/baremetal/ieee32-binary32-*.elf; do
  [ -e "$image" ] || continue
  name=$(basename "$image" .elf)
  machine=${name#ieee32-kernels-}
  machine=${machine#ieee32-binary32-}
  machine=${machine#O0-}
  out=$reference.$name
  qemu=(qemu-system-arm)
  [ "$machine" = virt ] && qemu=(qemu-system-riscv32 -bios none)
  if timeout 600 "${qemu[@]}" -machine "$machine" -nographic -monitor none -serial none \
      -chardev file,id=semihosting,path="$out" \
      -semihosting-config enable=on,target=native,chardev=semihosting -kernel "$image"; then
    sed "s/^/$name: /" "$out"
  else
    case $name in
      ieee32-kernels-*) echo "$name: the kernels differ from the C++ bodies, or the run failed:" >&2 ;;
      *) echo "$name: binary32 differs from its table of cases, or the run failed:" >&2 ;;
    esac
    cat "$out" >&2
    status=1
  fi
done
exit $status
