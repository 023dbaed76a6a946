#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes ieee32 as a few source files beside its public headers, for builds that take a file
list rather than CMake (a Makefile, an IDE project):

    tools/amalgamate.py OUT_DIR

one file per archive of the CMake build (FILES below): OUT_DIR/ieee32.cpp the library (the
sources of src/core, arith, convert and text, and the word functions of src/math),
ieee32-runtime.cpp the compiler's float helpers (src/runtime/), ieee32-runtime-sqrtf.cpp the
opt-in sqrtf and ieee32-math.cpp the C library's math names (src/math/libm_*.cpp); the
runtime's assembly (Arm's flag-returning comparisons) is copied beside them as ieee32-runtime-<name>.S. In each, the layers come from the
bottom up, each in name order, and each private header ("..." includes found relative to the
including file) is inlined where the file first includes it and left out after that, as its
include guard would; includes of the public headers and the system headers stay as they are.
OUT_DIR/ieee32/ holds the public headers. Build with -I OUT_DIR and the flags that
docs/firmware.md gives for the library's sources; a program that uses the float runtime
compiles ieee32-runtime.cpp (and on Arm ieee32-runtime-cfcmp.S) too, and ieee32.cpp, which it
calls."""
import pathlib
import re
import shutil
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
# Each output file, the sources it holds (as the CMake build's archives do: the library's layers
# from the bottom up, src/README.md, without the kernels of src/arch/), the sources left out, and
# the archive whose marker its sqrtf object carries (IEEE32_ARCHIVE, src/math/libm_sqrt.cpp). The
# runtime's <op>_exits.cpp and arith/scaled_up.cpp are the ways out of the kernels, which the
# single file does not hold.
FILES = (
    ("ieee32.cpp", ("core/*.cpp", "arith/*.cpp", "convert/*.cpp", "text/*.cpp", "math/*.cpp"),
     ("math/libm_*.cpp", "arith/scaled_up.cpp"), None),
    ("ieee32-runtime.cpp", ("runtime/*.cpp",), ("runtime/*_exits.cpp",), None),
    ("ieee32-runtime-sqrtf.cpp", ("math/libm_sqrt.cpp",), (), "ieee32_runtime_sqrtf"),
    ("ieee32-math.cpp", ("math/libm_*.cpp",), (), "ieee32_math"),
)
PUBLIC = ROOT / "include" / "ieee32"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SPDX = re.compile(r"^\s*(//|/\*)\s*SPDX-License-Identifier:")


def expand(path, seen, out):
    """Appends path's lines to out with its private headers inlined once each."""
    for line in path.read_text().splitlines():
        match = INCLUDE.match(line)
        header = (path.parent / match.group(1)).resolve() if match else None
        if header is None or not header.is_file() or SOURCES not in header.parents:
            if not SPDX.match(line):
                out.append(line)
        elif header not in seen:
            seen.add(header)
            out.append(f"// ---- src/{header.relative_to(SOURCES)}")
            expand(header, seen, out)
            out.append(f"// ---- end of src/{header.relative_to(SOURCES)}")


def write(target, text):
    if not target.exists() or target.read_text() != text:  # unchanged output keeps its date
        target.write_text(text)


def main(out_dir):
    out_dir = pathlib.Path(out_dir)
    (out_dir / "ieee32").mkdir(parents=True, exist_ok=True)
    for header in sorted(PUBLIC.iterdir()):
        shutil.copyfile(header, out_dir / "ieee32" / header.name)
    for name, patterns, left_out, archive in FILES:
        left_out = {s for pattern in left_out for s in SOURCES.glob(pattern)}
        sources = [s for pattern in patterns for s in sorted(SOURCES.glob(pattern)) if s not in left_out]
        if not sources:
            continue
        lines = ["// SPDX-License-Identifier: MIT",
                 f"// {name}: ieee32 in one file per archive, written by tools/amalgamate.py from src/:",
                 "// build it with the public headers of ieee32/ on the include path. Do not edit.",
                 "//",
                 "// Here every private helper of src/ lies in the main source file, where Clang warns for",
                 "// one that the target's forms leave unused (the other form of a two-form step); in the",
                 "// library's own build they lie in headers, where it does not.",
                 "#if defined(__clang__)",
                 '#pragma clang diagnostic ignored "-Wunneeded-internal-declaration"',
                 '#pragma clang diagnostic ignored "-Wunused-function"',
                 '#pragma clang diagnostic ignored "-Wunused-const-variable"',
                 "#endif"]
        if archive:
            lines.append(f"#define IEEE32_ARCHIVE {archive}")
        seen = set()
        for source in sources:
            lines += ["", f"// ---- src/{source.relative_to(SOURCES)}"]
            expand(source, seen, lines)
        write(out_dir / name, "\n".join(lines) + "\n")
    # The runtime's assembly, for the Arm targets it is written for.
    for source in sorted((SOURCES / "runtime").glob("*.S")):
        first, rest = source.read_text().split("\n", 1)
        write(out_dir / f"ieee32-runtime-{source.stem}.S",
              f"{first}\n@ ieee32-runtime-{source.stem}.S: src/runtime/{source.name}, copied by"
              " tools/amalgamate.py for Arm targets. Do not edit.\n" + rest)


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1].startswith("-"):
        sys.exit(__doc__)
    main(sys.argv[1])
