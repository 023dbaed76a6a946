#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the library into a scratch prefix, static and shared, and builds and runs the
# consumers from it: the C program through pkg-config, the C and C++ programs through
# find_package, and both again through add_subdirectory and FetchContent of the source tree.
#   tests/consumer/run.sh
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for shared in OFF ON; do
  echo "--- BUILD_SHARED_LIBS=$shared"
  prefix=$scratch/prefix-$shared
  cmake -S "$source_dir" -B "$scratch/build-$shared" -G Ninja -DBUILD_SHARED_LIBS=$shared -DIEEE32_TESTS=OFF
  cmake --build "$scratch/build-$shared"
  cmake --install "$scratch/build-$shared" --prefix "$prefix"
  test -f "$prefix/include/ieee32/ieee32.h"
  test -f "$prefix/include/ieee32/iostream.hpp"
  test -f "$prefix/include/ieee32/std.hpp"
  test -f "$prefix/share/man/man1/ieee32-selftest.1"
  test -f "$prefix/share/doc/ieee32/LICENSE"
  test -f "$prefix/share/doc/ieee32/reference.md"
  test -f "$prefix/share/doc/ieee32/library.md"
  "$prefix/bin/ieee32-selftest" 2 3 >/dev/null

  pc_dir=$(dirname "$(find "$prefix" -name ieee32.pc)")
  flags=$(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs ieee32)
  cc -std=c99 -pedantic -Wall -Wextra -Werror "$source_dir/tests/consumer/consumer.c" $flags -o "$scratch/c-pkg-config"
  lib_dir=$(PKG_CONFIG_PATH=$pc_dir pkg-config --variable=libdir ieee32)
  LD_LIBRARY_PATH=$lib_dir "$scratch/c-pkg-config"
  test -f "$lib_dir/libieee32-runtime.a" && test -f "$lib_dir/libieee32-runtime-sqrtf.a"
  cc -std=c99 -fno-builtin "$source_dir/tests/consumer/consumer_runtime.c" -lieee32-runtime-sqrtf \
    $(PKG_CONFIG_PATH=$pc_dir pkg-config --libs ieee32-runtime) -o "$scratch/runtime-pkg-config"
  LD_LIBRARY_PATH=$lib_dir "$scratch/runtime-pkg-config"

  cmake -S "$source_dir/tests/consumer" -B "$scratch/find-$shared" -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
  cmake --build "$scratch/find-$shared"
  "$scratch/find-$shared/consumer_c"
  "$scratch/find-$shared/consumer_cpp"
  "$scratch/find-$shared/consumer_runtime"
  "$scratch/find-$shared/consumer_hpp17"
  "$scratch/find-$shared/consumer_hpp20"

  cmake -S "$source_dir/tests/consumer" -B "$scratch/sub-$shared" -G Ninja \
    -DIEEE32_SOURCE_DIR="$source_dir" -DBUILD_SHARED_LIBS=$shared
  cmake --build "$scratch/sub-$shared"
  "$scratch/sub-$shared/consumer_c"
  "$scratch/sub-$shared/consumer_cpp"
  "$scratch/sub-$shared/consumer_runtime"
  "$scratch/sub-$shared/consumer_hpp17"
  "$scratch/sub-$shared/consumer_hpp20"

  cmake -S "$source_dir/tests/consumer" -B "$scratch/fetch-$shared" -G Ninja \
    -DIEEE32_FETCH_DIR="$source_dir" -DBUILD_SHARED_LIBS=$shared
  cmake --build "$scratch/fetch-$shared"
  "$scratch/fetch-$shared/consumer_c"
  "$scratch/fetch-$shared/consumer_cpp"
  "$scratch/fetch-$shared/consumer_runtime"
  "$scratch/fetch-$shared/consumer_hpp17"
  "$scratch/fetch-$shared/consumer_hpp20"
done
echo "consumers: ok"
