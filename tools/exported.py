#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The library's exported functions, read from include/ieee32/ieee32.h in the header's order.

    tools/exported.py            prints one name a line

The tools import exported() rather than keeping lists of their own."""
import pathlib
import re
import sys

HEADER = pathlib.Path(__file__).resolve().parent.parent / "include" / "ieee32" / "ieee32.h"
DECLARATION = re.compile(r"^IEEE32_API\s+[\w\s\*]*?\b(\w+)\s*\(", re.MULTILINE)


def exported(header=HEADER):
    """Every function that ieee32.h declares with IEEE32_API, in the header's order."""
    return DECLARATION.findall(pathlib.Path(header).read_text())


if __name__ == "__main__":
    if len(sys.argv) != 1:
        sys.exit(__doc__)
    print("\n".join(exported()))
