# SPDX-License-Identifier: MIT
"""The emulated cores of the cycle and instruction tables: a linked image loaded into unicorn,
its functions called by name with word arguments, and every instruction they execute priced by
the core's model.

    image.py      a linked image's loadable segments and symbols
    cortex_m0.py  Cortex-M0 cycles (Machine)
    cortex_m3.py  Cortex-M3 cycles (CortexM3), and the model held against hand-counted sequences
    rv32.py       RV32 instructions retired (Machine), and the count held against minstret
    operands.py   the operand sets, from fixed seeds
    library.py    the library tables' calls and rows (m0_cycles.py, m3_cycles.py,
                  rv32_instructions.py)

The commands beside this package import it as `emulator` (Python puts a script's own folder
first on its path).
"""
