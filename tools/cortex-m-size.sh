#!/usr/bin/env bash
# Size report of a bare-metal build (cmake/toolchain-cortex-m.cmake with -DIEEE32_FIRMWARE=ON):
# the bytes of each library function and of the libgcc helpers it calls, from the linked image.
# Fails when any floating-point helper is referenced.
#   tools/cortex-m-size.sh BUILD_DIR
set -euo pipefail
build=$1
nm=arm-none-eabi-nm
library=$build/src/libieee32.a
image=$build/tests/baremetal/ieee32-firmware.elf
for file in "$library" "$image"; do
  [ -f "$file" ] || { echo "missing $file: build with the Cortex-M toolchain and -DIEEE32_FIRMWARE=ON" >&2; exit 1; }
done

# Symbol sizes in the image, decimal.
declare -A size
while read -r _ bytes _ name; do size[$name]=$((16#$bytes)); done < <($nm -S --defined-only "$image" | awk 'NF == 4')

float_helpers='^__aeabi_[fd]|^__aeabi_[il]2[fd]|^__(add|sub|mul|div|neg|cmp|eq|ne|lt|le|gt|ge|un)[sdt]f[23]|^__(fix|float|extend|trunc)'
status=0
printf '%-16s %6s  %s\n' function bytes 'helpers (bytes)'
for object in ieee32_add_u ieee32_mul_u ieee32_inv_u ieee32_to_ll ll_to_ieee32 ieee32_to_str str_to_ieee32; do
  helpers=""
  for symbol in $($nm -u "$library" 2>/dev/null | awk -v o="$object.cpp.obj:" '/:$/ {in_o = ($0 == o)} in_o && $1 == "U" {print $2}'); do
    if [[ $symbol =~ $float_helpers ]]; then
      echo "floating-point helper $symbol referenced by $object" >&2
      status=1
    fi
    [[ $symbol == __* ]] && helpers+="$symbol (${size[$symbol]:-unsized}) "
  done
  printf '%-16s %6s  %s\n' "$object" "${size[$object]:-unsized}" "${helpers:-none}"
done
# The arithmetic bodies that the text functions call, kept out of line at -Os: one copy each,
# shared by all callers. With the seven functions above they are the library's code.
total=0
for object in ieee32_add_u ieee32_mul_u ieee32_inv_u ieee32_to_ll ll_to_ieee32 ieee32_to_str str_to_ieee32; do
  total=$((total + ${size[$object]:-0}))
done
while read -r _ bytes _ name; do
  printf '%-16s %6s  (shared inline body)\n' "$(n=${name%%(*}; echo "${n#ieee32::}")" "$((16#$bytes))"
  total=$((total + 16#$bytes))
done < <($nm -S -C --defined-only "$image" | awk 'NF >= 4 && $4 ~ /^ieee32::core::/')
printf '%-16s %6s\n' total "$total"
if $nm -u "$library" | grep -Eq "$float_helpers"; then status=1; fi
exit $status
