# SPDX-License-Identifier: MIT
"""Flash of a linked bare-metal image, counted one way for every report (cortex-m-size.py,
m0_runtime_cycles.py, math_bench.py): the bytes of the code and the read-only tables that a
set of functions reaches, helpers included. The image is read with the build's own nm and
objdump; the calls are followed through the branches of the disassembly (Arm's B and BL forms,
RISC-V's JAL and J), and a table is reached when a reached function's literal pool, or on
RISC-V its address arithmetic, points into it. Calls through function pointers are not
followed.
"""
import bisect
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


def section_bytes(path, tools, sections=(".text", ".ARM.exidx")):
    """The bytes of an image's code sections as linked: the whole program, its start-up code
    and the C library's functions included, whatever reaches them."""
    headers = re.findall(r"^\s*\d+\s+(\S+)\s+([0-9a-f]+)\s", run(tools["objdump"], "-h", str(path)), re.M)
    return sum(int(size, 16) for name, size in headers if name in sections)


def defined_symbols(path, tools):
    """[(kind, name)] of the symbols that an archive or an image defines, names demangled."""
    lines = run(tools["nm"], "-C", "--defined-only", str(path)).splitlines()
    return [(parts[1], parts[2]) for parts in (line.split(maxsplit=2) for line in lines)
            if len(parts) == 3]


class Image:
    """The functions of a linked image, and the data objects named in data_names, as a call
    graph whose nodes are addresses, so that two local functions of one name (an internal
    helper in each of several objects) count twice and the aliases of one function once. A
    data object has no callees and is the callee of the functions that point into it."""

    def __init__(self, path, tools, data_names):
        self.path = str(path)
        self.tools = tools
        self.size_of, self.names_of, self.callees, objects = {}, {}, {}, []
        for line in run(tools["nm"], "-S", "-C", "--defined-only", self.path).splitlines():
            parts = line.split(maxsplit=3)
            if len(parts) != 4:
                continue
            address, size, kind, name = int(parts[0], 16), int(parts[1], 16), parts[2], parts[3]
            if name in data_names:  # before the code: a linker may put small tables in a text section
                objects.append((address, size))
            elif kind not in "TtWw":
                continue
            self.size_of[address] = max(size, self.size_of.get(address, 0))
            self.names_of.setdefault(address, set()).add(name)
        self.shown = {}  # the name objdump gives a function, else the first of its names
        current, high = None, {}
        for line in run(tools["objdump"], "-d", "-C", self.path).splitlines():
            header = re.match(r"^([0-9a-f]+) <(.+)>:$", line)
            if header:
                current = int(header.group(1), 16)
                self.shown.setdefault(current, header.group(2))
                self.names_of.setdefault(current, set()).add(header.group(2))
                self.callees.setdefault(current, set())
                continue
            if current is None:
                continue
            branch = re.search(
                r"\s(bl|b|b\.n|b\.w|blx|jal|j)\s+(?:[a-z0-9]+,)?([0-9a-f]+) <[^>+]+(\+0x[0-9a-f]+)?>", line)
            if branch and branch.group(3) is None and int(branch.group(2), 16) != current:
                self.callees[current].add(int(branch.group(2), 16))
            # A pointer: an Arm literal-pool word, an address objdump names, or RISC-V's LUI and ADDI.
            # A literal word is taken for a pointer only at a table's start or a whole word into
            # it: a constant of a function's arithmetic may fall inside a table too.
            addresses, literal = [], []
            pointer = re.search(r"\.word\s+0x([0-9a-f]+)|#\s*([0-9a-f]+) <", line)
            if pointer:
                literal.append(int(pointer.group(1) or pointer.group(2), 16))
            upper = re.search(r"\slui\s+(\w+),0x([0-9a-f]+)", line)
            if upper:
                high[upper.group(1)] = int(upper.group(2), 16) << 12
            lower = re.search(r"\saddi\s+\w+,(\w+),(-?\d+)$", line)
            if lower and lower.group(1) in high:
                addresses.append((high[lower.group(1)] + int(lower.group(2))) & 0xFFFFFFFF)
            self.callees[current].update(start for start, size in objects for a in addresses
                                         if start <= a < start + size)
            self.callees[current].update(start for start, size in objects for a in literal
                                         if start <= a < start + size and (a - start) % 4 == 0)
        self.at = {}
        for address, names in self.names_of.items():
            for name in names:
                self.at.setdefault(name, set()).add(address)

    def defined(self):
        """Every name the image defines."""
        return {line.split()[-1] for line in run(self.tools["nm"], "--defined-only", self.path).splitlines()}

    def name(self, node):
        return self.shown.get(node) or min(self.names_of[node])

    def names(self, node):
        """Every name of a node (a function's aliases)."""
        return self.names_of.get(node, set())

    def calls(self, name):
        """The names of the functions and tables that name calls or points into."""
        return {n for node in self.at.get(name, ()) for callee in self.callees.get(node, ())
                for n in self.names(callee)}

    def own(self, node):
        """The bytes of one node."""
        return self.size_of.get(node, 0)

    def reached(self, roots):
        """The nodes of the named roots and of everything they reach, the nodes that start
        inside a reached one among them: a local label in an assembly function (the addition
        kernel's sum_body), which the code falls into and whose calls are its function's."""
        starts = sorted(set(self.size_of) | set(self.callees))
        seen, stack = set(), [node for name in roots for node in self.at.get(name, ())]
        while stack:
            node = stack.pop()
            if node not in seen:
                seen.add(node)
                stack.extend(self.callees.get(node, ()))
                end = node + self.own(node)
                stack.extend(n for n in starts[bisect.bisect_right(starts, node):bisect.bisect_left(starts, end)])
        return seen

    def size(self, nodes):
        """The bytes that nodes occupy together: the union of their ranges, since a helper's
        entry points may nest inside one another (libgcc's Thumb-2 __aeabi_fsub inside
        __aeabi_frsub, RISC-V's __riscv_save_N, each with the size to its common end)."""
        total, end = 0, 0
        for start, stop in sorted((n, n + self.own(n)) for n in nodes):
            total += max(0, stop - max(start, end))
            end = max(end, stop)
        return total
