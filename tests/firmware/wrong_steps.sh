#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes one wrong step of a firmware build (or the right one, as a control) and prints what the
# build said; the ctests of tests/CMakeLists.txt hold each step's message:
#   tests/firmware/wrong_steps.sh STEP WORK_DIR [HOST_BUILD_DIR]
# The step "packages" (the tests' fixture) builds the prebuilt packages for cortex-m0 and
# cortex-m4 (tools/package-firmware.sh) into WORK_DIR/packages and installs the host build into
# WORK_DIR/host. A wrong step that the build lets through prints "the wrong step went through"
# and exits 1.
set -euo pipefail
step=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
packages=$work/packages
m0=(arm-none-eabi-gcc -mcpu=cortex-m0 -mthumb -mfloat-abi=soft)
pc() { PKG_CONFIG_PATH=$1/lib/pkgconfig pkg-config --libs "${@:2}"; }
program=(-Os "$here/float_program.c" --specs=nosys.specs -Wl,--gc-sections -fno-builtin)

# Runs the wrong step's command; it must fail.
must_fail() {
  if "$@" 2>&1; then
    echo "the wrong step went through"
    exit 1
  fi
}

case $step in
  packages)
    rm -rf "$packages" "$work/host"
    "$source_dir/tools/package-firmware.sh" "$packages" cortex-m0 cortex-m4
    cmake --install "$3" --prefix "$work/host" >/dev/null ;;
  host-package-on-arm-link)
    # The host's pkg-config file on a Cortex-M0 link.
    must_fail "${m0[@]}" "${program[@]}" $(pc "$work/host" ieee32-runtime) -o "$work/host-on-arm.elf" ;;
  m4-archives-in-m0-image)
    # The Cortex-M4 package's archives in a Cortex-M0 image: the link takes them (a linker merges
    # the two architectures), the image check refuses them.
    "${m0[@]}" "${program[@]}" $(pc "$packages/ieee32-cortex-m4" ieee32-runtime) -lm -Wl,-Map="$work/m4-in-m0.map" \
      -o "$work/m4-in-m0.elf"
    must_fail "$source_dir/tools/ieee32-check-image" --compiler "${m0[*]}" "$work/m4-in-m0.map" ;;
  sqrtf-after-libm)
    must_fail "${m0[@]}" "${program[@]}" -lm $(pc "$packages/ieee32-cortex-m0" ieee32-runtime-sqrtf ieee32-runtime) \
      -o "$work/sqrtf-after-libm.elf" ;;
  libgcc-helpers)
    # The library alone: libgcc's helpers do the float work.
    "${m0[@]}" "${program[@]}" $(pc "$packages/ieee32-cortex-m0" ieee32) -lm -Wl,-Map="$work/libgcc.map" -o "$work/libgcc.elf"
    must_fail "$source_dir/tools/ieee32-check-image" --target armv6m "$work/libgcc.map" ;;
  right-link)
    "${m0[@]}" "${program[@]}" $(pc "$packages/ieee32-cortex-m0" ieee32-runtime-sqrtf ieee32-runtime) -lm \
      -Wl,-Map="$work/right.map" -o "$work/right.elf"
    "$source_dir/tools/ieee32-check-image" --compiler "${m0[*]}" --expect ieee32-runtime-sqrtf "$work/right.map" ;;
  m4-package-in-m0-project|cmake-libgcc-helpers|cmake-right)
    # The CMake consumer for a Cortex-M0 with the packages' folder as its prefix: find_package
    # takes ieee32-cortex-m0 and refuses ieee32-cortex-m4, or, given the M4's alone, fails.
    prefix=$packages runtime=ON
    [ "$step" = m4-package-in-m0-project ] && prefix=$packages/ieee32-cortex-m4
    [ "$step" = cmake-libgcc-helpers ] && runtime=OFF
    build=$work/consumer-$step
    rm -rf "$build"
    configure=(cmake -S "$here/consumer" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchain-cortex-m.cmake"
      -DIEEE32_CORTEX_CPU=cortex-m0 -DCMAKE_PREFIX_PATH="$prefix" -DRUNTIME=$runtime)
    if [ "$step" = m4-package-in-m0-project ]; then
      must_fail "${configure[@]}"
    elif [ "$step" = cmake-libgcc-helpers ]; then
      "${configure[@]}"
      must_fail cmake --build "$build"
    else
      "${configure[@]}"
      cmake --build "$build"
    fi ;;
  *)
    echo "$0: no step $step" >&2
    exit 2 ;;
esac
