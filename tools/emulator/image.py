# SPDX-License-Identifier: MIT
"""A linked ELF image as the emulators load it."""
from elftools.elf.elffile import ELFFile


class Image:
    """segments: (address, size in memory, file bytes) of each loadable segment; symbol: the
    address of every named symbol (of several with one name, the last in the table); flags:
    the ELF header's e_flags."""

    def __init__(self, path):
        with open(path, "rb") as f:
            elf = ELFFile(f)
            self.flags = elf["e_flags"]
            self.segments = [(s["p_vaddr"], s["p_memsz"], s.data()) for s in elf.iter_segments()
                             if s["p_type"] == "PT_LOAD" and s["p_memsz"]]
            symbols = elf.get_section_by_name(".symtab")
            self.symbol = {s.name: s["st_value"] for s in symbols.iter_symbols() if s.name}
