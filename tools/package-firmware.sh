#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds ieee32's archives for firmware cores and installs each build, with its CMake package and
# pkg-config files, in a folder of its own, so that a firmware project links them without
# cross-building ieee32 from source:
#   tools/package-firmware.sh OUT_DIR [TARGET...] [-- CMAKE_ARGUMENTS...]
# A TARGET is a Cortex-M core of cmake/toolchain-cortex-m.cmake (soft-float ABI: the archives run
# on the core with or without its FPU) or an RV32 instruction set of cmake/toolchain-riscv32.cmake;
# without one, cortex-m0 cortex-m0plus cortex-m3 cortex-m4 cortex-m33 rv32imc rv32ec. Each is
# built -Os (the toolchain files' default). OUT_DIR/ieee32-TARGET/ then holds include/, lib/
# (libieee32.a, the runtime's archives, cmake/ieee32/, pkgconfig/), share/ieee32/ and
# bin/ieee32-check-image; OUT_DIR/targets.txt lists each folder with the target its archives are
# built for. With OUT_DIR as CMAKE_PREFIX_PATH, find_package(ieee32) takes the folder of the
# project's core and refuses the others.
#
# Every object of every archive is checked to carry architecture attributes that the core runs:
# on Arm the M profile, no Arm-state code and an architecture the core's own (that of an object
# the same compiler and flags make from an empty file) includes; on RISC-V the core's own. An
# object assembled for another core passes its attributes on to every image that links it.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || [[ $1 == -* ]]; then
  echo "usage: $0 OUT_DIR [TARGET...] [-- CMAKE_ARGUMENTS...]" >&2
  exit 2
fi
out=$1
shift
targets=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  targets+=("$1")
  shift
done
[ $# -gt 0 ] && shift
extra=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(cortex-m0 cortex-m0plus cortex-m3 cortex-m4 cortex-m33 rv32imc rv32ec)
mkdir -p "$out"
out=$(cd "$out" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# For each object that readelf -A lists (File: lines name archive members): its architecture,
# profile and Arm-state use (Arm), or its ISA string (RISC-V), separated by |.
attributes() {
  "$readelf" -A "$@" | awk -F': ' '
    /^File: / { file = $2 }
    { sub(/^ +/, "") }
    /^Tag_CPU_arch:|^Tag_RISCV_arch:/ { arch[file] = $2 }
    /^Tag_CPU_arch_profile:/ { profile[file] = $2 }
    /^Tag_ARM_ISA_use:/ { arm[file] = $2 }
    END { for (f in arch) print f "|" arch[f] "|" profile[f] "|" arm[f] }'
}

# The Arm architectures whose code each M-profile architecture runs.
declare -A runs=(
  [v6S-M]="v6-M v6S-M" [v7]="v6-M v6S-M v7" [v7E-M]="v6-M v6S-M v7 v7E-M"
  [v8-M.baseline]="v6-M v6S-M v8-M.baseline"
  [v8-M.mainline]="v6-M v6S-M v7 v7E-M v8-M.baseline v8-M.mainline")

for target in "${targets[@]}"; do
  case $target in
    cortex-m*) toolchain=cortex-m option=IEEE32_CORTEX_CPU tools=arm-none-eabi ;;
    rv32*) toolchain=riscv32 option=IEEE32_RISCV_ARCH tools=riscv64-unknown-elf ;;
    *) echo "$0: $target: not a Cortex-M core or an RV32 instruction set" >&2; exit 2 ;;
  esac
  build=$scratch/$target
  prefix=$out/ieee32-$target
  echo "--- $target"
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchain-$toolchain.cmake" \
    -D$option="$target" -DIEEE32_TESTS=OFF -DIEEE32_SELFTEST=OFF -DCMAKE_BUILD_TYPE=Release ${extra[@]+"${extra[@]}"} >/dev/null
  cmake --build "$build"
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null

  readelf=$tools-readelf
  compiler=$tools-gcc
  read -ra flags <<<"$(sed -n 's/^CMAKE_C_FLAGS:[A-Z]*=//p' "$build/CMakeCache.txt")"
  : >"$scratch/empty.c"
  "$compiler" "${flags[@]}" -c "$scratch/empty.c" -o "$scratch/reference.o"
  IFS="|" read -r _ core_arch core_profile _ < <(attributes "$scratch/reference.o")
  status=0
  while IFS="|" read -r file arch profile arm; do
    if [ "$toolchain" = riscv32 ]; then
      [ "$arch" = "$core_arch" ] && continue
    elif [ "$profile" = "$core_profile" ] && [ -z "$arm" ] && [[ " ${runs[$core_arch]:-} " == *" $arch "* ]]; then
      continue
    fi
    echo "$0: $file: architecture $arch${profile:+, profile $profile}${arm:+, Arm state $arm}," \
      "which $target ($core_arch, $core_profile) does not run" >&2
    status=1
  done < <(attributes "$prefix"/lib/*.a)
  # Each archive defines the marker its pkg-config file requires.
  id=$(sed -n 's/^target=//p' "$prefix/lib/pkgconfig/ieee32.pc")
  for pc in "$prefix"/lib/pkgconfig/*.pc; do
    archive=$(basename "$pc" .pc)
    marker=${archive//-/_}_for_$id
    if ! [[ $'\n'$("$tools-nm" -g --defined-only "$prefix/lib/lib$archive.a")$'\n' == *" $marker"$'\n'* ]]; then
      echo "$0: $prefix/lib/lib$archive.a does not define $marker" >&2
      status=1
    fi
  done
  [ $status -eq 0 ] || exit 1
  echo "ieee32-$target: built for $id, $(ls "$prefix"/lib/*.a | wc -l) archives, each with its marker and each object's architecture one that $target runs"
done
# The index of every folder now in OUT_DIR.
for pc in "$out"/ieee32-*/lib/pkgconfig/ieee32.pc; do
  folder=${pc%/lib/pkgconfig/ieee32.pc}
  printf '%s %s %s\n' "$(basename "$folder")" "$(sed -n 's/^target=//p' "$pc")" "$(sed -n 's/^cpu=//p' "$pc")"
done >"$out/targets.txt"
