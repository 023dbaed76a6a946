#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs firmware images of this folder on their board under qemu and prints what the first
# printed; every further image must print the same bytes (the same program linked with
# libgcc's helpers, or built another way), or the run fails:
#   examples/firmware/run.sh BOARD IMAGE [IMAGE...]
# BOARD is microbit (Cortex-M0), mps2-an385 (M3), mps2-an386 (M4), mps2-an500 (M7),
# mps2-an505 (M33) or virt (RV32). The qemu line of each:
#   qemu-system-arm -machine BOARD -nographic -monitor none -serial none \
#     -semihosting-config enable=on,target=native,chardev=out -chardev file,id=out,path=OUT -kernel IMAGE
# and for virt qemu-system-riscv32 -machine virt -bios none with the same options.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 BOARD IMAGE [IMAGE...]" >&2
  exit 2
fi
board=$1
shift
qemu=(qemu-system-arm -machine "$board")
[ "$board" = virt ] && qemu=(qemu-system-riscv32 -machine virt -bios none)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for image in "$@"; do
  n=$(( $(ls "$out" | wc -l) ))
  if ! timeout 60 "${qemu[@]}" -nographic -monitor none -serial none \
      -semihosting-config enable=on,target=native,chardev=out -chardev file,id=out,path="$out/$n" \
      -kernel "$image"; then
    echo "$0: $image: the run failed (a fault, or main's status), or did not end" >&2
    status=1
  fi
  if [ "$n" -eq 0 ]; then
    cat "$out/0"
    [ -s "$out/0" ] || { echo "$0: $image printed nothing" >&2; status=1; }
  elif ! cmp -s "$out/0" "$out/$n"; then
    echo "$0: $image prints otherwise than $1:" >&2
    diff "$out/0" "$out/$n" >&2 || true
    status=1
  fi
done
[ $status -eq 0 ] && [ $# -gt 1 ] && echo "($# images, the same bytes)"
exit $status
