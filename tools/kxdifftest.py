#!/usr/bin/env python3
"""kxdifftest: the differential test of generated programs (run by "./kx difftest").

Generates programs with csmith, brings each into the Korvex dialect (the adapter below), builds
the reference with gcc-avr for an ATmega (16-bit int, 32-bit long, unsigned char, wrapping
arithmetic: -funsigned-char -fwrapv) and runs it on simavr, then compiles the same source with
kxcc for the Vireon 2000, the Vireon 3000 and the Z180 and runs it with kxrun --console. Each
program prints one line, "checksum = X". A program whose checksum differs from the reference on
a processor is reported with its seed; nothing is reduced. A program the dialect refuses, one
too large for the memory, one the reference cannot build or run, and one that runs past kxrun's
instruction limit are counted apart, by reason.

  kxdifftest.py BUILD N [--first SEED] [--save DIR] [--want K] [--work DIR] [--jobs J]

--save DIR writes every program that prints the reference checksum on all three processors into
DIR as SEED.c (the adapted source) and SEED.out (the reference's line), until K are saved: the
fixed set the tests run (tests/data/difftest; "--save tests/data/difftest --want 110" over seeds
1 to 152 made it). A checksum of 0 or FFFFFFFF is not saved. The adapted sources need neither csmith nor the
reference compiler afterwards.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

CSMITH_OPTIONS = [
    "--no-argc", "--no-longlong", "--no-math64", "--no-int8", "--no-structs", "--no-unions",
    "--no-bitfields", "--no-packed-struct", "--no-builtins", "--no-volatiles",
    "--no-volatile-pointers", "--no-float", "--max-funcs", "4", "--max-block-depth", "3",
    "--max-array-dim", "2", "--max-array-len-per-dim", "4", "--max-expr-complexity", "6",
    "--concise",
]
PROCESSORS = ["2000", "3000", "z180"]
AVR_MCU = "atmega1284p"
# kxrun's instruction limit: generated programs may loop long; the tests run with the same.
MAX_STEPS = 100000000
# How kxrun --console says it stopped at that limit: status 254 and this line, the last of its
# standard error (the program's output goes to the standard output alone, and a program that
# ends itself with code 254 leaves "exit 254" there instead).
LIMIT_STATUS = 254
LIMIT_LINE = re.compile(r"^instruction limit \((\d+) instructions\)$")
# A reference run that takes longer than this on simavr is counted apart (too long for a test).
REFERENCE_SECONDS = 15

# ---- the adapter ------------------------------------------------------------------------------

TYPES = {
    # name: (C type, bits, signed, minimum, maximum)
    "uint8_t": ("unsigned char", 8, False, "0", "255"),
    "int16_t": ("int", 16, True, "(-32767-1)", "32767"),
    "uint16_t": ("unsigned int", 16, False, "0", "65535U"),
    "int32_t": ("long", 32, True, "(-2147483647L-1L)", "2147483647L"),
    "uint32_t": ("unsigned long", 32, False, "0", "4294967295UL"),
}

PRELUDE = r"""/* csmith seed %(seed)d, adapted to the Korvex dialect by tools/kxdifftest.py: fixed-width
   types, no initialised variable (each is set at run time), csmith's safe arithmetic written
   out, and the checksum of the globals printed at the end. */
#ifdef __AVR__
#include <stdint.h>
#include <stdio.h>
#include <avr/io.h>
#include <avr/sleep.h>
#include <avr/interrupt.h>
static int kx_putc(char c, FILE *f) { while (!(UCSR0A & (1 << UDRE0))); UDR0 = c; return 0; }
static FILE kx_out = FDEV_SETUP_STREAM(kx_putc, NULL, _FDEV_SETUP_WRITE);
#else
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#endif

uint32_t crc32_tab[256];
uint32_t crc32_context;

void crc32_gentab(void)
{
    uint32_t crc;
    int i, j;
    for (i = 0; i < 256; i++) {
        crc = i;
        for (j = 8; j > 0; j--) {
            if (crc & 1)
                crc = (crc >> 1) ^ 0xEDB88320UL;
            else
                crc >>= 1;
        }
        crc32_tab[i] = crc;
    }
    crc32_context = 0xFFFFFFFFUL;
}

void crc32_byte(uint8_t b)
{
    crc32_context = ((crc32_context >> 8) & 0x00FFFFFFUL) ^ crc32_tab[(crc32_context ^ b) & 0xFF];
}

void transparent_crc(uint32_t val, char *vname, int flag)
{
    crc32_byte(val & 0xFF);
    crc32_byte((val >> 8) & 0xFF);
    crc32_byte((val >> 16) & 0xFF);
    crc32_byte((val >> 24) & 0xFF);
}

void platform_main_begin(void)
{
#ifdef __AVR__
    UCSR0B = 1 << TXEN0;
    stdout = &kx_out;
#endif
}

void platform_main_end(uint32_t crc, int flag)
{
    printf("checksum = %%lX\n", crc);
#ifdef __AVR__
    cli();
    sleep_mode();
#endif
}

"""

SAFE_NAME = re.compile(
    r"\bsafe_(add|sub|mul|div|mod|lshift|rshift|unary_minus)_func_(u?int(?:8|16|32)_t)_([su])(?:_([su]))?\b")



def write_own(path, text):
    """Writes a file of the tool's own at path: a scratch file beside it renamed over the name,
    so a symbolic link or a hard-linked name there is replaced and what it led to is untouched."""
    folder = os.path.dirname(path) or "."
    fd, scratch = tempfile.mkstemp(dir=folder, prefix=".kxdifftest-")
    try:
        with os.fdopen(fd, "w") as f:
            f.write(text)
        os.chmod(scratch, 0o644)
        os.replace(scratch, path)
    except BaseException:
        if os.path.exists(scratch):
            os.unlink(scratch)
        raise

def safe_function(op, tname, right_sign):
    """csmith's safe arithmetic: the left operand where the operation is undefined, else the
    operation. Written with "if" only, so that neither side's conversions of "?:" decide."""
    ctype, bits, signed, lo, hi = TYPES[tname]
    width = 32 if bits == 32 else 16  # the promoted width
    sign = "s" if signed else "u"
    if op == "unary_minus":
        name = "safe_unary_minus_func_%s_%s" % (tname, sign)
        body = ("    if (si == %s) return si;\n    return -si;\n" % lo) if signed else \
            "    return -si;\n"
        return "%s %s(%s si)\n{\n%s}\n" % (tname, name, tname, body)
    if op in ("lshift", "rshift"):
        name = "safe_%s_func_%s_%s_%s" % (op, tname, sign, right_sign)
        rtype = "int" if right_sign == "s" else "unsigned int"
        checks = []
        if signed:
            checks.append("left < 0")
        if right_sign == "s":
            checks.append("right < 0")
        checks.append("right >= %d" % width)
        body = "    if (%s) return left;\n" % " || ".join(checks)
        if op == "lshift":
            body += "    if (left > (%s >> right)) return left;\n" % hi
            if signed:
                body += "    return left << right;\n"
            else:
                body += "    return (%s)left << right;\n" % ("unsigned long" if bits == 32 else "unsigned int")
        else:
            body += "    return left >> right;\n"
        return "%s %s(%s left, %s right)\n{\n%s}\n" % (tname, name, tname, rtype, body)
    name = "safe_%s_func_%s_%s_%s" % (op, tname, sign, sign)
    a, b = "si1", "si2"
    if op == "add":
        body = ("    if ((%s > 0 && %s > 0 && %s > %s - %s) || (%s < 0 && %s < 0 && %s < %s - %s)) return %s;\n"
                % (a, b, a, hi, b, a, b, a, lo, b, a)) if signed else ""
        body += "    return %s + %s;\n" % (a, b)
    elif op == "sub":
        body = ("    if ((%s < 0 && %s > %s + %s) || (%s > 0 && %s < %s + %s)) return %s;\n"
                % (b, a, hi, b, b, a, lo, b, a)) if signed else ""
        body += "    return %s - %s;\n" % (a, b)
    elif op == "mul":
        if signed:
            body = ("    if (%(a)s > 0) {\n"
                    "        if (%(b)s > 0) { if (%(a)s > %(hi)s / %(b)s) return %(a)s; }\n"
                    "        else { if (%(b)s < %(lo)s / %(a)s) return %(a)s; }\n"
                    "    } else {\n"
                    "        if (%(b)s > 0) { if (%(a)s < %(lo)s / %(b)s) return %(a)s; }\n"
                    "        else { if (%(a)s != 0 && %(b)s < %(hi)s / %(a)s) return %(a)s; }\n"
                    "    }\n"
                    "    return %(a)s * %(b)s;\n") % {"a": a, "b": b, "hi": hi, "lo": lo}
        else:
            wide = "unsigned long" if bits == 32 else "unsigned int"
            body = "    return (%s)%s * (%s)%s;\n" % (wide, a, wide, b)
    else:  # div, mod
        c = "/" if op == "div" else "%"
        if signed:
            body = "    if (%s == 0 || (%s == %s && %s == -1)) return %s;\n" % (b, a, lo, b, a)
        else:
            body = "    if (%s == 0) return %s;\n" % (b, a)
        body += "    return %s %s %s;\n" % (a, c, b)
    return "%s %s(%s si1, %s si2)\n{\n%s}\n" % (tname, name, tname, tname, body)


DECL = re.compile(
    r"^(\s*)((?:static\s+)?(?:u?int(?:8|16|32)_t|int|char|long|unsigned)\b[\s\*]*)"
    r"([A-Za-z_]\w*)((?:\[\d+\])*)(?:\s*=\s*(.+))?;\s*$")
PLAIN_DECL = re.compile(r"^\s*int\s+[a-z](?:\s*,\s*[a-z])*\s*;\s*$")


def split_top(text, sep=","):
    parts, depth, cur = [], 0, ""
    for ch in text:
        if ch in "({[":
            depth += 1
        elif ch in ")}]":
            depth -= 1
        if ch == sep and depth == 0:
            parts.append(cur.strip())
            cur = ""
        else:
            cur += ch
    if cur.strip():
        parts.append(cur.strip())
    return parts


def parse_init(text):
    text = text.strip()
    if text.startswith("{") and text.endswith("}"):
        return [parse_init(p) for p in split_top(text[1:-1])]
    return text


def flatten(value):
    if isinstance(value, list):
        out = []
        for v in value:
            out.extend(flatten(v))
        return out
    return [value]


def assignments(target, dims, value, out):
    if not dims:
        while isinstance(value, list):
            value = value[0] if value else "0"
        out.append("%s = %s;" % (target, value))
        return
    if not isinstance(value, list):
        value = [value]
    if len(dims) > 1 and value and not any(isinstance(v, list) for v in value):
        # A flat list for several dimensions: the elements in order.
        flat = value
        size = 1
        for d in dims[1:]:
            size *= d
        value = [flat[i * size:(i + 1) * size] for i in range(dims[0])]
    for i in range(dims[0]):
        element = value[i] if i < len(value) else "0"
        assignments("%s[%d]" % (target, i), dims[1:], element, out)


class Refused(Exception):
    pass


def adapt(source, seed):
    lines = source.split("\n")
    body = []
    global_inits = []
    used_safe = set()
    main_seen = False
    pending = None  # the initialisations of the declaration section being read
    indent = ""
    for line in lines:
        if line.startswith("#include") or line.startswith("#define NO_LONGLONG") or \
                "__undefined" in line or line.startswith("// Options"):
            continue
        line = re.sub(r"\bconst\b\s*", "", line)
        for m in SAFE_NAME.finditer(line):
            used_safe.add(m.groups())
        if re.match(r"^\w.*\bmain\s*\(\s*void\s*\)", line):
            main_seen = True
            body.append("static void kx_set_globals(void)\n{\n" +
                        "".join("    %s\n" % a for a in global_inits) + "}\n")
        m = DECL.match(line)
        at_top = not line.startswith(" ") and not line.startswith("{")
        if m and at_top:
            lead, type_text, name, dims_text, init = m.groups()
            dims = [int(d) for d in re.findall(r"\[(\d+)\]", dims_text)]
            body.append("%s%s%s%s;" % (lead, type_text, name, dims_text))
            if init is not None:
                assignments(name, dims, parse_init(init), global_inits)
            continue
        stripped = line.strip()
        if pending is not None:
            if m or PLAIN_DECL.match(line):
                if m:
                    lead, type_text, name, dims_text, init = m.groups()
                    if type_text.lstrip().startswith("static"):
                        raise Refused("a static local")
                    dims = [int(d) for d in re.findall(r"\[(\d+)\]", dims_text)]
                    body.append("%s%s%s%s;" % (lead, type_text, name, dims_text))
                    indent = lead
                    if init is not None:
                        assignments(name, dims, parse_init(init), pending)
                else:
                    body.append(line)
                continue
            for a in pending:
                body.append(indent + a)
            pending = None
        if stripped.startswith("{") and stripped.rstrip("{ ") == "":
            body.append(line)
            pending = []
            indent = re.match(r"^\s*", line).group(0) + "    "
            if main_seen and not any("kx_set_globals();" in b for b in body):
                pending.append("kx_set_globals();")
            continue
        body.append(line)
    safe = "".join(safe_function(op, t, r or s) + "\n" for op, t, s, r in sorted(used_safe, key=str))
    return PRELUDE % {"seed": seed} + safe + "\n".join(body)


# ---- the runs -----------------------------------------------------------------------------------

def run(cmd, timeout, cwd=None):
    try:
        p = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, timeout=timeout,
                           errors="replace")
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return None, "", "timed out"


CHECKSUM = re.compile(r"checksum = ([0-9A-Fa-f]+)")


def reference(work, seed, source_path):
    elf = os.path.join(work, "%d.elf" % seed)
    rc, out, err = run(["avr-gcc", "-mmcu=" + AVR_MCU, "-Os", "-w", "-funsigned-char", "-fwrapv",
                        "-o", elf, source_path], 120)
    if rc != 0:
        return None, "the reference does not build: " + (err.strip().split("\n") or [""])[0][:120]
    rc, out, err = run(["simavr", "-m", AVR_MCU, "-f", "16000000", elf], REFERENCE_SECONDS)
    m = CHECKSUM.search(out + err)  # simavr shows the UART's output on either stream
    if not m:
        if rc is None:
            return None, "the reference runs longer than %d s" % REFERENCE_SECONDS
        return None, "the reference printed no checksum (rc %s)" % rc
    return "checksum = %s\n" % m.group(1).upper(), None


def refusal_reason(err):
    for line in err.split("\n"):
        if line.startswith("error "):
            text = line.split(": ", 1)[-1]
            if re.search(r"too large|out of .*space|out of memory|overflow|full|exceed", text, re.I):
                return "too large: " + text
            if text.startswith("Internal error"):
                return "compiler fault: " + text  # no refusal of the dialect: reported as a fault
            return "refused: " + re.sub(r"'[^']*'|\b[lgp]_\d+\b|\d+", "_", text)
    return "refused: " + (err.strip().split("\n") or ["?"])[-1][:100]


def ours(build, work, seed, source_path, cpu, max_steps=MAX_STEPS):
    """(what the program printed, how its run ended, whether it stopped at kxrun's instruction
    limit); (None, why, False) when kxcc refuses it."""
    image = os.path.join(work, "%d-%s.bin" % (seed, cpu))
    rc, out, err = run([os.path.join(build, "tools", "kxcc"), "--cpu", cpu, "-o", image,
                        source_path], 300)
    if rc != 0:
        return None, refusal_reason(err), False
    rc, out, err = run([os.path.join(build, "tools", "kxrun"), "--console", "--max", str(max_steps),
                        "--cpu", cpu, image], 300)
    end = (err.strip().split("\n") or [""])[-1]
    return out, end, rc == LIMIT_STATUS and LIMIT_LINE.match(end) is not None


def one_seed(args, work, seed):
    """(category, line to print, adapted source path or None, reference line)"""
    raw = os.path.join(work, "%d.csmith.c" % seed)
    # csmith writes "platform.info" into its working folder: the work folder, not the caller's.
    rc, out, err = run(["csmith", "--seed", str(seed), "-o", raw] + CSMITH_OPTIONS, 120, cwd=work)
    if rc != 0:
        return "csmith failed", "seed %d: csmith failed" % seed, None, None
    try:
        adapted = adapt(open(raw).read(), seed)
    except Refused as e:
        return "not adapted: " + str(e), "seed %d: not adapted: %s" % (seed, e), None, None
    path = os.path.join(work, "%d.c" % seed)
    with open(path, "w") as f:
        f.write(adapted)
    ref, why = reference(work, seed, path)
    if ref is None:
        return why, "seed %d: %s" % (seed, why), None, None
    results = {}
    for cpu in PROCESSORS:
        got, end, limited = ours(args.build, work, seed, path, cpu)
        if got is None:
            return end, "seed %d: %s (%s)" % (seed, end, cpu), None, None
        results[cpu] = (got, end, limited)
    limited = [cpu for cpu in PROCESSORS if results[cpu][2]]
    wrong = [cpu for cpu in PROCESSORS if cpu not in limited and results[cpu][0] != ref]
    if wrong:
        return "mismatch", "seed %d: MISMATCH on %s: reference %s; %s" % (
            seed, ", ".join(wrong), ref.strip(),
            "; ".join("%s: %s (%s)" % (c, results[c][0].strip() or "nothing", results[c][1])
                      for c in wrong + limited)), None, None
    if limited:
        # Not a wrong checksum: the run was cut off before the program printed one.
        reason = "runs past kxrun's instruction limit (%d instructions)" % MAX_STEPS
        finished = [cpu for cpu in PROCESSORS if cpu not in limited]
        return reason, "seed %d: %s on %s%s" % (
            seed, reason, ", ".join(limited),
            "; the reference checksum on " + ", ".join(finished) if finished else ""), None, None
    return "same checksum on all three", "seed %d: %s on all three" % (seed, ref.strip()), path, ref


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("count", type=int)
    ap.add_argument("--first", type=int, default=1)
    ap.add_argument("--save")
    ap.add_argument("--want", type=int, default=0)
    ap.add_argument("--work")
    ap.add_argument("--jobs", type=int, default=1)
    args = ap.parse_args()
    work = args.work or tempfile.mkdtemp(prefix="kxdifftest-")
    os.makedirs(work, exist_ok=True)
    counts = {}
    mismatches = []
    saved = 0
    seeds = range(args.first, args.first + args.count)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for seed, (category, line, path, ref) in zip(
                seeds, pool.map(lambda s: one_seed(args, work, s), seeds)):
            counts[category] = counts.get(category, 0) + 1
            print(line, flush=True)
            if category == "mismatch":
                mismatches.append(seed)
            # A checksum of 0 or FFFFFFFF hashed nothing that changed: such a program checks little.
            telling = ref and ref.strip() not in ("checksum = 0", "checksum = FFFFFFFF")
            if path and telling and args.save and (args.want == 0 or saved < args.want):
                os.makedirs(args.save, exist_ok=True)
                with open(path) as f:
                    write_own(os.path.join(args.save, "%d.c" % seed), f.read())
                write_own(os.path.join(args.save, "%d.out" % seed), ref)
                saved += 1
    print("\n%d programs (seeds %d to %d), work folder %s" % (
        args.count, args.first, args.first + args.count - 1, work))
    for reason, n in sorted(counts.items(), key=lambda kv: -kv[1]):
        print("%5d  %s" % (n, reason))
    if mismatches:
        print("mismatching seeds: " + " ".join(str(s) for s in mismatches))
    faults = sum(n for reason, n in counts.items() if reason.startswith("compiler fault"))
    return 1 if mismatches or faults else 0


if __name__ == "__main__":
    sys.exit(main())
