# SPDX-License-Identifier: MIT
"""Flash of a linked bare-metal image, counted one way for every report (cortex-m-size.py,
m0_runtime_cycles.py, math_bench.py): the bytes of the code and the read-only tables that a
set of functions reaches, helpers included. The image is read with the build's own nm and
objdump; the calls are followed through the branches of the disassembly (Arm's B and BL forms,
RISC-V's JAL and J), and a table is reached when a reached function's literal pool, or on
RISC-V its address arithmetic, points into it. Calls through function pointers are not
followed.
"""
import pathlib
import re
import subprocess


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def binutils(build):
    """{"nm": path, "objdump": path} of a CMake build, from its cache."""
    tools = {}
    with open(pathlib.Path(build) / "CMakeCache.txt") as cache:
        for line in cache:
            tool = re.match(r"CMAKE_(NM|OBJDUMP):FILEPATH=(.+)$", line.strip())
            if tool:
                tools[tool.group(1).lower()] = tool.group(2)
    return tools


def build_of(path):
    """The CMake build directory that holds path."""
    for folder in pathlib.Path(path).resolve().parents:
        if (folder / "CMakeCache.txt").exists():
            return folder
    raise FileNotFoundError(f"{path} is not inside a CMake build")


def archive_symbols(tools, archive):
    """[(kind, name)] of the symbols an archive defines, names demangled."""
    lines = run(tools["nm"], "-C", "--defined-only", archive).splitlines()
    return [(parts[1], parts[2]) for parts in (line.split(maxsplit=2) for line in lines)
            if len(parts) == 3]


class Image:
    """The functions of a linked image, and the data objects named in data_names, as a call
    graph: graph[name] = (bytes, callees); a data object has no callees and is the callee of
    the functions that point into it."""

    def __init__(self, path, tools, data_names):
        self.path = str(path)
        self.tools = tools
        sizes, objects = {}, []
        for line in run(tools["nm"], "-S", "-C", "--defined-only", self.path).splitlines():
            parts = line.split(maxsplit=3)
            if len(parts) == 4 and parts[3] in data_names:  # before the code: a linker may put
                sizes[parts[3]] = int(parts[1], 16)           # small tables in a text section
                objects.append((int(parts[0], 16), int(parts[1], 16), parts[3]))
            elif len(parts) == 4 and parts[2] in "TtWw":
                sizes[parts[3]] = int(parts[1], 16)
        calls, current, high = {}, None, {}
        for line in run(tools["objdump"], "-d", "-C", self.path).splitlines():
            header = re.match(r"^[0-9a-f]+ <(.+)>:$", line)
            if header:
                current = header.group(1)
                calls.setdefault(current, set())
                continue
            branch = re.search(
                r"\s(bl|b|b\.n|b\.w|blx|jal|j)\s+(?:[a-z0-9]+,)?[0-9a-f]+ <([^>+]+)(\+0x[0-9a-f]+)?>", line)
            if current and branch and branch.group(2) != current and branch.group(3) is None:
                calls[current].add(branch.group(2))
            # A pointer: an Arm literal-pool word, an address objdump names, or RISC-V's LUI and ADDI.
            addresses = []
            pointer = re.search(r"\.word\s+0x([0-9a-f]+)|#\s*([0-9a-f]+) <", line)
            if pointer:
                addresses.append(int(pointer.group(1) or pointer.group(2), 16))
            upper = re.search(r"\slui\s+(\w+),0x([0-9a-f]+)", line)
            if upper:
                high[upper.group(1)] = int(upper.group(2), 16) << 12
            lower = re.search(r"\saddi\s+\w+,(\w+),(-?\d+)$", line)
            if lower and lower.group(1) in high:
                addresses.append((high[lower.group(1)] + int(lower.group(2))) & 0xFFFFFFFF)
            if current:
                calls[current].update(n for start, size, n in objects for a in addresses
                                      if start <= a < start + size)
        self.graph = {name: (sizes.get(name, 0), calls.get(name, set()))
                      for name in set(sizes) | set(calls)}

    def defined(self):
        """Every name the image defines."""
        return {line.split()[-1] for line in run(self.tools["nm"], "--defined-only", self.path).splitlines()}

    def calls(self, name):
        return self.graph[name][1] if name in self.graph else set()

    def own(self, name):
        """The bytes of name alone."""
        return self.graph[name][0]

    def reached(self, roots):
        """The roots and everything they reach."""
        seen, stack = set(), list(roots)
        while stack:
            name = stack.pop()
            if name not in seen and name in self.graph:
                seen.add(name)
                stack.extend(self.graph[name][1])
        return seen

    def size(self, names):
        """The bytes of names together."""
        return sum(self.graph[n][0] for n in names)
