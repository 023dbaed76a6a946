# SPDX-License-Identifier: MIT
"""The library tables of the emulated cores (m0_cycles.py, m3_cycles.py, rv32_instructions.py):
the calls that price each exported function and its peer in bench/cortex-m's ieee32-cycles.elf
or bench/riscv32's ieee32-instructions.elf, and the rows. The calls use the Arm EABI's names;
rv32.Machine takes libgcc's RISC-V names for them. `text` is the images' buffer for the
parser's input and the formatters' output."""
import struct


def mean(values):
    return sum(values) / len(values)


def write_text(machine, text):
    machine.uc.mem_write(machine.symbol["text"], text.encode() + b"\0")


def read_text(machine):
    data = bytes(machine.uc.mem_read(machine.symbol["text"], 64))
    return data.split(b"\0", 1)[0].decode()


def measure(machine, sets):
    """{(function, set): mean cost per call (the machine's cycles or instructions)} for the
    library's functions and the peers."""
    m = machine
    out = {}
    one = 0x3F800000

    def run(key, name, operands, args):
        out[key] = mean([m.call(name, *args(x))[2] for x in operands])

    binary = ("ieee32_add_u", "__aeabi_fadd", "ieee32_sub_u", "__aeabi_fsub", "ieee32_mul_u",
              "__aeabi_fmul", "ieee32_div_u", "__aeabi_fdiv", "ieee32_lt_u", "__aeabi_fcmplt",
              "ieee32_le_u", "__aeabi_fcmple", "ieee32_eq_u", "__aeabi_fcmpeq", "ieee32_unordered_u",
              "__aeabi_fcmpun")
    for label, pairs in (("normal", sets["pairs"]), ("exponents within 16", sets["close"]),
                         ("results in range", sets["products"])):
        for fn in binary:
            run((fn, label), fn, pairs, lambda p: ((p[0], p[1]),))
    for fn in ("ieee32_sqrt_u", "sqrtf"):
        run((fn, "positive normal"), fn, sets["positive"], lambda x: ((x,),))
    for fn in ("ieee32_to_i", "__aeabi_f2iz"):
        run((fn, "1 ≤ magnitude < 2^31"), fn, sets["in_int32"], lambda x: ((x,),))
    for fn in ("ieee32_to_u", "__aeabi_f2uiz"):
        run((fn, "1 ≤ y < 2^32"), fn, sets["in_uint32"], lambda x: ((x,),))
    for fn in ("ieee32_to_ull", "__aeabi_f2ulz"):
        run((fn, "1 ≤ y < 2^64"), fn, sets["in_uint64"], lambda x: ((x,),))
    for fn in ("i_to_ieee32", "__aeabi_i2f"):
        run((fn, "random bit lengths"), fn, sets["int32"], lambda n: ((n & 0xFFFFFFFF,),))
    for fn in ("u_to_ieee32", "__aeabi_ui2f"):
        run((fn, "random bit lengths"), fn, sets["uint32"], lambda n: ((n,),))
    for fn in ("ull_to_ieee32", "__aeabi_ul2f"):
        run((fn, "random bit lengths"), fn, sets["uint64"], lambda n: ((n & 0xFFFFFFFF, n >> 32),))
    run(("ieee32_inv_u", "normal"), "ieee32_inv_u", sets["normal"], lambda x: ((x,),))
    run(("__aeabi_fdiv(1, x)", "normal"), "__aeabi_fdiv", sets["normal"], lambda x: ((one, x),))
    for fn in ("ieee32_to_ll", "__aeabi_f2lz"):
        run((fn, "1 ≤ magnitude < 2^63"), fn, sets["in_range"], lambda x: ((x,),))
    for fn in ("ll_to_ieee32", "__aeabi_l2f"):
        run((fn, "random bit lengths"), fn, sets["integers"],
            lambda n: ((n & 0xFFFFFFFF, (n >> 32) & 0xFFFFFFFF),))

    for label in ("normal", "realistic"):
        words = sets["text_" + label]
        texts, lib, peer, parse, strtof = [], [], [], [], []
        for x in words:
            lib.append(m.call("ieee32_to_str", (m.symbol["text"], 64, x, 3), struct.pack("<I", 5))[2])
            texts.append(read_text(m))
            value = struct.unpack("<f", struct.pack("<I", x))[0]
            peer.append(m.call("snprintf", (m.symbol["text"], 64, m.symbol["format"]),
                               struct.pack("<d", value))[2])
        for t in texts:
            write_text(m, t)
            parse.append(m.call("str_to_ieee32", (m.symbol["text"],))[2])  # reads the text only
            strtof.append(m.call("strtof", (m.symbol["text"], 0))[2])
        out[("ieee32_to_str", label)] = mean(lib)
        out[("ieee32_to_fixed", label)] = mean([m.call("ieee32_to_fixed", (m.symbol["text"], 64, x, 5))[2]
                                                for x in words])
        out[("snprintf", label)] = mean(peer)
        out[("str_to_ieee32", label)] = mean(parse)
        out[("strtof", label)] = mean(strtof)

        # The exact pair: the shortest text beside snprintf("%g"), and that text read back by
        # ieee32_from_chars (its 8-byte result goes through memory: r0 points at it) and strtof.
        shortest, shortest_texts, g, exact, exact_strtof = [], [], [], [], []
        scratch = m.symbol["scratch"]
        for x in words:
            shortest.append(m.call("ieee32_to_chars", (m.symbol["text"], 64, x))[2])
            shortest_texts.append(read_text(m))
            value = struct.unpack("<f", struct.pack("<I", x))[0]
            g.append(m.call("snprintf", (m.symbol["text"], 64, m.symbol["format_g"]), struct.pack("<d", value))[2])
        for t in shortest_texts:
            write_text(m, t)
            exact.append(m.call("ieee32_from_chars", (scratch, m.symbol["text"], m.symbol["text"] + len(t),
                                                      scratch + 8))[2])
            write_text(m, t)
            exact_strtof.append(m.call("strtof", (m.symbol["text"], 0))[2])
        out[("ieee32_to_chars", label)] = mean(shortest)
        out[("snprintf %g", label)] = mean(g)
        out[("ieee32_from_chars", label)] = mean(exact)
        out[("strtof, shortest texts", label)] = mean(exact_strtof)
    return out


ROWS = [  # (what, library function, peer shown, set, target ratio); the headline set first
    ("add", "ieee32_add_u", "__aeabi_fadd", "exponents within 16", 0.8),
    ("add", "ieee32_add_u", "__aeabi_fadd", "normal", 0.8),
    ("subtract", "ieee32_sub_u", "__aeabi_fsub", "exponents within 16", 0.8),
    ("subtract", "ieee32_sub_u", "__aeabi_fsub", "normal", 0.8),
    ("mul", "ieee32_mul_u", "__aeabi_fmul", "results in range", 0.8),
    ("mul", "ieee32_mul_u", "__aeabi_fmul", "normal", 0.8),
    ("divide", "ieee32_div_u", "__aeabi_fdiv", "results in range", 0.5),
    ("divide", "ieee32_div_u", "__aeabi_fdiv", "normal", 0.5),
    ("1 / x", "ieee32_inv_u", "__aeabi_fdiv(1, x)", "normal", 0.35),
    ("square root", "ieee32_sqrt_u", "sqrtf", "positive normal", 0.3),
    ("a < b", "ieee32_lt_u", "__aeabi_fcmplt", "normal", 0.8),
    ("a <= b", "ieee32_le_u", "__aeabi_fcmple", "normal", 0.8),
    ("a == b", "ieee32_eq_u", "__aeabi_fcmpeq", "exponents within 16", 0.8),
    ("unordered", "ieee32_unordered_u", "__aeabi_fcmpun", "normal", 0.8),
    ("word → int64", "ieee32_to_ll", "__aeabi_f2lz", "1 ≤ magnitude < 2^63", 0.2),
    ("int64 → word", "ll_to_ieee32", "__aeabi_l2f", "random bit lengths", 0.2),
    ("word → int32", "ieee32_to_i", "__aeabi_f2iz", "1 ≤ magnitude < 2^31", 0.8),
    ("int32 → word", "i_to_ieee32", "__aeabi_i2f", "random bit lengths", 0.8),
    ("word → uint32", "ieee32_to_u", "__aeabi_f2uiz", "1 ≤ y < 2^32", 0.8),
    ("uint32 → word", "u_to_ieee32", "__aeabi_ui2f", "random bit lengths", 0.8),
    ("word → uint64", "ieee32_to_ull", "__aeabi_f2ulz", "1 ≤ y < 2^64", 0.8),
    ("uint64 → word", "ull_to_ieee32", "__aeabi_ul2f", "random bit lengths", 0.8),
    ("text → word", "str_to_ieee32", "strtof", "normal", 0.5),
    ("text → word", "str_to_ieee32", "strtof", "realistic", 0.5),
    ("word → text (3, 5)", "ieee32_to_str", "snprintf", "normal", 0.15),
    ("word → text (3, 5)", "ieee32_to_str", "snprintf", "realistic", 0.15),
    ("word → fixed text (5)", "ieee32_to_fixed", "snprintf", "normal", 0.15),
    ("word → fixed text (5)", "ieee32_to_fixed", "snprintf", "realistic", 0.15),
    ("shortest text → word", "ieee32_from_chars", "strtof, shortest texts", "normal", 0.5),
    ("shortest text → word", "ieee32_from_chars", "strtof, shortest texts", "realistic", 0.5),
    ("word → shortest text", "ieee32_to_chars", "snprintf %g", "normal", 0.1),
    ("word → shortest text", "ieee32_to_chars", "snprintf %g", "realistic", 0.1),
]

# The peers that are the C library's functions, as the tables show the call.
C_LIBRARY_CALLS = {"snprintf": 'snprintf("%.5f")', "strtof": "strtof", "snprintf %g": 'snprintf("%g")',
                   "strtof, shortest texts": "strtof", "sqrtf": "sqrtf"}


def shown_peer(peer, libc, helpers=None):
    """The peer's cell: the C library libc's call, or the helper's name (through helpers, a
    core's names for the Arm EABI's) with any arguments shown."""
    if peer in C_LIBRARY_CALLS:
        return f"{libc} `{C_LIBRARY_CALLS[peer]}`"
    name, paren, arguments = peer.partition("(")
    return f"`{(helpers or {}).get(name, name)}{paren}{arguments}`"


# The best published hand-written Cortex-M library's figures, cycles per call with the caller's
# BL, on each operation's headline set (the first row of its function in ROWS); its Cortex-M0
# build flushes subnormals. The tables of m0_cycles.py and m3_cycles.py show them beside ieee32's.
PUBLISHED = {
    "m0": {"ieee32_add_u": 76, "ieee32_sub_u": 78, "ieee32_mul_u": 62, "ieee32_div_u": 83,
           "ieee32_inv_u": 85, "ieee32_sqrt_u": 67},
    "m3": {"ieee32_add_u": 37, "ieee32_sub_u": 38, "ieee32_mul_u": 36, "ieee32_div_u": 57,
           "ieee32_inv_u": 60, "ieee32_sqrt_u": 49},
}


def table(fast, small, unit, shown, target, published=None):
    """Prints ROWS as a Markdown table from the figures of measure() on the -O2 and -Os images
    (the peers from the -Os one): shown(peer) gives the peer's cell, target(function, ratio)
    the target's, unit names the figure; published (a PUBLISHED entry) adds its column, on each
    function's headline row."""
    extra = (" best published |", "---:|") if published else ("", "")
    print(f"| function | operands | ieee32 -O2 | ieee32 -Os | peer | peer {unit} | ratio -O2 / -Os | target |"
          + extra[0])
    print("|---|---|---:|---:|---|---:|---:|---:|" + extra[1])
    headline = set()
    for what, lib, peer, label, ratio in ROWS:
        p, o2, os_ = small[(peer, label)], fast[(lib, label)], small[(lib, label)]
        cell = ""
        if published:
            cell = f" {published[lib]} |" if lib in published and lib not in headline else " |"
            headline.add(lib)
        print(f"| {what} | {label} | {o2:.0f} | {os_:.0f} | {shown(peer)} | {p:.0f} | "
              f"{o2 / p:.2f} / {os_ / p:.2f} | {target(lib, ratio)} |" + cell)
