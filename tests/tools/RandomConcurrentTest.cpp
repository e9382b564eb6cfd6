// Random concurrent programs, made from a seed, compiled by kxcc and run by kxrun --console on
// each processor with and without debug code, as written and under "#memmap xmem", "#class
// static" and "#useix". The generator writes each statement as text and, beside it, as a step
// the host model runs; the model keeps the schedule the runtime keeps (a resume point per
// costatement, slice and cofunction instance, the holder of each single-user instance) and
// gives the lines the program must print.
//
// A program is main's loop of passes; each pass sets "pass", runs the loop-head chain when there
// are single-user cofunctions, then the top-level statements: costatements (unnamed, named
// without option, "init_on", "always_on", some entered only while a condition on the pass
// holds), slices (with a size or a static buffer), costatements nested in costatements and
// slices in costatements, and slices in functions of their own, called from main and from its
// costatements through zero to three levels of calls with automatics of their own, so that a
// slice is resumed deeper or shallower than it was suspended. Their bodies print, set globals and main's automatics, keep an inner
// block's automatic across a yield, yield (also under a condition), wait for a condition, abort
// under a condition, run stretches of statements that move the code behind them across the
// xmem pages' ends, and wait with "waitfordone" or "waitforfirstdone" for one to three
// cofunction calls, the value of the wait kept. Cofunctions take two parameters, keep automatics across their yields, return an int or a
// long, may abort, count their entries in an "everytime" block, come as indexed instances, and
// at the second level wait for cofunctions of the first. Single-user cofunctions ("scofunc",
// indexed too) are called from several costatements at once: the others wait while one holds
// the instance, and a holder that stops calling loses it at the second loop head, its
// "abandon" block run; a loop-init call frees every instance at one pass.
//
// The axis of bodies left by jumps (make_program's `leave`) adds functions "lvK" called from
// main's passes: each holds a costatement or a slice entered once or twice a call by a for loop
// around it, whose body is left by "return", "break", "continue", "goto" (to a label behind the
// loop) and "abort" under conditions after suspensions of every kind, inside blocks of "unsigned
// char" arrays held across them, and entered again at its next entry; cofunction bodies return
// early and jump by "goto" out of such blocks. The model keeps the library's rule of resume
// points (BodyState). These programs also run loaded to RAM.
//
// What is not deterministic is never generated: slices run cooperatively on the board stand-in
// (no timer: a slice runs until it yields, waits, aborts or ends), and every plain cofunction
// instance has one call site, so no two callers share its resume point.
//
// The test in CI runs a few fixed seeds of each. "./kx randconc N [--first SEED] [--without
// SHAPE,...] [--leave]" runs the generator over N seeds (RandomConcurrentSeeds, below).
#include "KxccSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kxcc_test;

// ---- shapes a program may leave out --------------------------------------------------------

enum Shape : uint32_t {
    kSlice = 1u << 0,
    kNested = 1u << 1,       // costatements and slices inside costatements
    kFirstDone = 1u << 2,    // waitforfirstdone
    kCofAbort = 1u << 3,     // abort in a cofunction
    kEverytime = 1u << 4,
    kIndexed = 1u << 5,      // indexed cofunction instances
    kLongResult = 1u << 6,
    kSingleUser = 1u << 7,   // scofunc, the loop head, abandon and loop init
    kCofWait = 1u << 8,      // a cofunction that waits for another
    kCostateAbort = 1u << 9, // abort in costatements and slices
    kWaitfor = 1u << 10,
    kPadding = 1u << 11,     // runs of statements that move the code behind them across page ends
    kBlockAuto = 1u << 12,   // an automatic of an inner block kept across a yield
    kSliceDepth = 1u << 13,  // slices in functions entered through calls of varying depth
};
constexpr int kShapeCount = 14;
constexpr uint32_t kAllShapes = (1u << kShapeCount) - 1;
constexpr const char *kShapeNames[kShapeCount] = {"slice",    "nested",  "firstdone", "cofabort",
                                                  "everytime", "indexed", "longresult", "singleuser",
                                                  "cofwait",   "abort",   "waitfor",    "padding",
                                                  "blockauto", "slicedepth"};

// ---- the model's state ---------------------------------------------------------------------

int32_t wrap16(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }
int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// Where a variable lies: a global, an automatic of main, a parameter or automatic of the
// running cofunction instance.
struct Var {
    enum Where { kGlobal, kMain, kParam, kLocal } where = kGlobal;
    int id = 0;
    bool is_long = false;
    std::string name;
    bool is_byte = false;  // an element of an "unsigned char" array
};

struct Instance;
struct World {
    std::vector<int32_t> globals;
    std::vector<int32_t> main_autos;
    std::string out;
};
struct Ctx {
    World *w;
    Instance *in;  // the cofunction instance running, or none
};

struct Expr {
    std::string text;
    std::function<int32_t(Ctx &)> eval;
};

enum Kind { kPrint, kSet, kYield, kCondYield, kWaitforStep, kAbortIf, kCostate, kGuarded, kWaitDone, kLoopInit, kPad,
            kOpen, kClose,  // kOpen, kClose: an inner block and its automatic (v)
            kDive,          // a slice's function called through dive(e, count): child its slice
            // Of the programs whose bodies are left by jumps (below):
            kOpenBytes,     // an inner block of an "unsigned char" array (tag: its declaration)
            kJump,          // "if (e) <jump>;" (jump: which; tag: the statement)
            kLabel,         // "tag: ;", a goto's target in a cofunction
            kLeaveCall };   // main's call of a leave function (count), guarded by e or not

// How a jump leaves: a costatement's or a slice's body, to the end of the function, the loop
// around the body or the label behind it; in a cofunction, "return" ends the call and "goto"
// goes on at a label further down.
enum Jump { kNoJump, kJReturn, kJBreak, kJContinue, kJGoto };

struct Call {
    int cof = 0;
    int index = -1;  // the instance of an indexed one (-1: not indexed)
    std::vector<Expr> args;
    Var dest;
    bool has_dest = false;
};

struct Step {
    Kind kind = kPrint;
    Expr e;          // the printed value, the stored value or the condition
    Var v;           // the variable set; for kWaitDone the one the wait's value goes to
    bool has_v = false;
    std::string tag;
    int child = -1;  // kCostate, kGuarded: the body
    std::vector<Call> calls;
    bool first = false;  // waitforfirstdone
    int count = 0;       // kPad: the statements "pad++;"; kDive: the slice's function
    Jump jump = kNoJump;
    bool guarded = false;  // kLeaveCall: only when e holds
};

// A costatement, a slice or a cofunction's body.
struct Body {
    enum Owner { kUnnamed, kNamedOff, kInitOn, kAlwaysOn, kSliceSized, kSliceBuffer, kCofunction } owner = kUnnamed;
    std::string name;
    std::vector<Step> steps;
};

struct Cofunction {
    std::string name;
    int level = 0;
    int instances = 1;  // above 1: indexed
    bool single_user = false;
    bool is_long = false;
    bool everytime = false;
    int body = -1;
    Expr result;
    std::vector<int> owners;  // per instance: whether a call site took it (plain ones)
};

// A body's place in the schedule, as its state block keeps it: the resume point (a step, or
// none: the body goes on from the top), whether it lies at a waitfordone's loop-back point, and
// the waitfordone bytes the block shares among its constructs (status bits 7 and 5, the value
// at offset 10, the calls ended at offset 11).
//
// The library's rule: "yield" (and "if (e) yield" when it yields) stores the point behind it,
// "waitfor" at its test whether it passes or not, a waitfordone its loop-back point when it
// suspends (not when it is done at its first pass); nothing else stores one. A body left by a
// jump keeps its point and goes on there at its next entry (from the top when it has none); a
// start from the top (the first entry, an end, an abort) clears it. A waitfordone reached
// from the statement before it sets bit 7, clears bit 5 and the ended calls; entered at its
// loop-back point it runs the calls not ended, bit 7 clear, and is done when bit 5 is set,
// though an earlier construct set it. After the first pass over the calls bit 7 is clear, also
// when a call aborted or a waitforfirstdone's call returned; an aborted call counts as ended,
// and once a waitfordone is done every call of the block counts as ended, so a body entered
// again at a loop-back point runs none of its calls and is done at once, with the value of the
// last waitfordone done in the block.
struct BodyState {
    enum Status { kStart, kRunning, kStopped } status = kStart;
    size_t pc = 0;
    int resume = -1;
    bool resume_header = false;
    bool bit7 = false, bit5 = false;
    int32_t value = 0;
    std::vector<bool> ended;
    Jump left = kNoJump;  // how a run left the body by a jump
};

struct Instance {
    BodyState st;
    int32_t params[2] = {0, 0};
    int32_t locals[16] = {};  // t0, t1, then the inner blocks' automatics
    int holder = -1;  // single-user: the caller's body
    int called = 0;   // 1 called since the last loop head, 2 not
};

constexpr int kGlobalInts = 5;

struct Program {
    std::string source;    // without the placement line
    std::string expected;  // what it prints
};

// ---- the generator and the model -----------------------------------------------------------

class Generator {
public:
    Generator(uint32_t seed, uint32_t shapes, bool leave = false) : m_rng(seed), m_shapes(shapes), m_leave(leave) {}

    Program make();

private:
    std::mt19937 m_rng;
    uint32_t m_shapes;
    bool m_leave;                    // bodies left by jumps (leave functions, below)
    std::vector<Body> m_bodies;
    std::vector<Cofunction> m_cofs;
    std::vector<Step> m_top_steps;   // the statements of main's loop
    int m_globals = 0;               // every global int and long, in order
    std::vector<std::string> m_global_decls;
    int m_tags = 0;
    int m_named = 0;
    int m_buffers = 0;
    int m_passes = 0;
    int m_block_autos = 0;           // of main (for its costatements), after m0 and m1
    int m_sco = -1;                  // the single-user cofunction
    int m_cof_autos = 0;             // inner blocks' automatics of the cofunction being made
    std::vector<int> m_slice_fns;    // the slice bodies in functions of their own, sl0, sl1, ...
    Var m_pass, m_ev, m_ab, m_padv;
    std::vector<Var> m_g;

    // A leave function "lvK": its automatics c (a constant) and it (the loop's count), the
    // body (a costatement or a slice) entered `rounds` times a call, left by jumps.
    struct Leave {
        int body = -1;
        int rounds = 1;
        int32_t canary = 0;
        Var c, it;
        bool has_goto = false;
        bool slice = false;  // a slice's body reaches no automatic of the function
    };
    std::vector<Leave> m_leaves;
    std::vector<Var> m_extra;        // what the body being made reads besides globals
    int m_arrays = 0;

    bool has(Shape s) const { return (m_shapes & s) != 0; }
    int pick(int n) { return static_cast<int>(m_rng() % static_cast<uint32_t>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    Var global(const std::string &name, bool is_long)
    {
        Var v{Var::kGlobal, m_globals++, is_long, name};
        m_global_decls.push_back(std::string(is_long ? "long " : "int ") + name + ";");
        return v;
    }

    // Scopes: what a body may read and write.
    enum Scope { kInCostate, kInSlice, kInCofunction };

    Expr read(const Var &v)
    {
        const Var c = v;
        return {c.name, [c](Ctx &x) -> int32_t {
                    switch (c.where) {
                    case Var::kGlobal: return x.w->globals[c.id];
                    case Var::kMain: return x.w->main_autos[c.id];
                    case Var::kParam: return x.in->params[c.id];
                    case Var::kLocal: return x.in->locals[c.id];
                    }
                    return 0;
                }};
    }
    static void store(Ctx &x, const Var &v, int32_t value)
    {
        value = v.is_byte ? value & 0xFF : v.is_long ? wrap32(value) : wrap16(value);
        switch (v.where) {
        case Var::kGlobal: x.w->globals[v.id] = value; return;
        case Var::kMain: x.w->main_autos[v.id] = value; return;
        case Var::kParam: x.in->params[v.id] = value; return;
        case Var::kLocal: x.in->locals[v.id] = value; return;
        }
    }

    std::vector<Var> readable(Scope s)
    {
        std::vector<Var> vars;
        vars.insert(vars.end(), m_g.begin(), m_g.end());
        vars.push_back(m_pass);
        vars.insert(vars.end(), m_extra.begin(), m_extra.end());
        if (s == kInCostate)
            for (int i = 0; i < 2; ++i)
                vars.push_back({Var::kMain, i, false, "m" + std::to_string(i)});
        if (s == kInCofunction) {
            vars.push_back({Var::kParam, 0, false, "a"});
            vars.push_back({Var::kParam, 1, false, "b"});
            vars.push_back({Var::kLocal, 0, false, "t0"});
            vars.push_back({Var::kLocal, 1, false, "t1"});
        }
        return vars;
    }
    std::vector<Var> writable(Scope s)
    {
        std::vector<Var> vars;
        vars.insert(vars.end(), m_g.begin(), m_g.end());
        if (s == kInCostate)
            for (int i = 0; i < 2; ++i)
                vars.push_back({Var::kMain, i, false, "m" + std::to_string(i)});
        if (s == kInCofunction) {
            vars.push_back({Var::kLocal, 0, false, "t0"});
            vars.push_back({Var::kLocal, 1, false, "t1"});
        }
        return vars;
    }

    Expr constant()
    {
        const int32_t c = pick(61) - 30;
        return {c < 0 ? "(" + std::to_string(c) + ")" : std::to_string(c), [c](Ctx &) { return c; }};
    }

    // An int expression of the scope's variables: a variable, a constant or one operation.
    Expr int_expr(Scope s)
    {
        const std::vector<Var> vars = readable(s);
        const Expr a = read(vars[pick(static_cast<int>(vars.size()))]);
        const Expr b = chance(50) ? read(vars[pick(static_cast<int>(vars.size()))]) : constant();
        switch (pick(6)) {
        case 0: return a;
        case 1:
            return {"(" + a.text + " + " + b.text + ")", [a, b](Ctx &x) { return wrap16(a.eval(x) + b.eval(x)); }};
        case 2:
            return {"(" + a.text + " - " + b.text + ")", [a, b](Ctx &x) { return wrap16(a.eval(x) - b.eval(x)); }};
        case 3: {
            const int32_t k = pick(7) + 2;
            return {"(" + a.text + " * " + std::to_string(k) + ")",
                    [a, k](Ctx &x) { return wrap16(int64_t(a.eval(x)) * k); }};
        }
        case 4:
            return {"(" + a.text + " ^ " + b.text + ")", [a, b](Ctx &x) { return wrap16(a.eval(x) ^ b.eval(x)); }};
        default: return constant();
        }
    }

    // A condition that holds at some passes and not at others.
    Expr condition(Scope s)
    {
        const Expr p = read(m_pass);
        switch (pick(4)) {
        case 0: {
            const int32_t n = pick(m_passes);
            return {"pass >= " + std::to_string(n), [p, n](Ctx &x) { return int32_t(p.eval(x) >= n); }};
        }
        case 1: {
            const int32_t m = pick(3) + 2, r = pick(m);
            return {"pass % " + std::to_string(m) + " == " + std::to_string(r),
                    [p, m, r](Ctx &x) { return int32_t(p.eval(x) % m == r); }};
        }
        case 2: {
            const Expr e = int_expr(s);
            return {"(" + e.text + " & 1) == 0", [e](Ctx &x) { return int32_t((e.eval(x) & 1) == 0); }};
        }
        default: {
            const Expr e = int_expr(s);
            const int32_t n = pick(41) - 20;
            return {e.text + " > " + std::to_string(n), [e, n](Ctx &x) { return int32_t(e.eval(x) > n); }};
        }
        }
    }

    Step print_step(Scope s)
    {
        Step st;
        st.kind = kPrint;
        st.tag = "p" + std::to_string(m_tags++);
        st.e = int_expr(s);
        return st;
    }

    // The steps of a body: `count` random ones, of the kinds its scope allows.
    std::vector<Step> steps(Scope s, int count, int depth)
    {
        std::vector<Step> out;
        for (int i = 0; i < count; ++i) {
            Step st;
            if (m_leave && s == kInCofunction && chance(30)) {
                leave_cofunction_step(out, depth);
                continue;
            }
            if (s == kInCostate && has(kSliceDepth) && has(kSlice) && chance(10)) {
                out.push_back(dive_step(s));
                continue;
            }
            const int kind = pick(20);
            if (kind < 5) {
                st = print_step(s);
            } else if (kind < 8) {
                const std::vector<Var> vars = writable(s);
                st.kind = kSet;
                st.v = vars[pick(static_cast<int>(vars.size()))];
                st.has_v = true;
                st.e = int_expr(s);
            } else if (kind < 11) {
                st.kind = kYield;
            } else if (kind < 12) {
                st.kind = kCondYield;
                st.e = condition(s);
            } else if (kind < 13 && has(kWaitfor)) {
                st.kind = kWaitforStep;
                st.e = condition(s);
            } else if (kind < 14 && (s == kInCofunction ? has(kCofAbort) : has(kCostateAbort))) {
                st.kind = kAbortIf;
                st.e = condition(s);
            } else if (kind < 17 && (s == kInCostate || (s == kInSlice && has(kSliceDepth)) ||
                                     (s == kInCofunction && has(kCofWait) && depth > 0))) {
                st = wait_step(s, depth);
            } else if (kind < 19 && s == kInCostate && depth < 2 && has(kNested)) {
                st.kind = kCostate;
                st.child = make_costate(depth + 1, chance(30));
            } else if (has(kBlockAuto) && s != kInSlice && chance(30)) {
                block_auto(out, s);
                continue;
            } else if (has(kPadding) && chance(40)) {
                // Some 5 to 3000 bytes of code: across a program the statements around them
                // land on every side of the window's page ends.
                st.kind = kPad;
                st.count = 1 + pick(chance(20) ? 500 : 60);
            } else {
                st = print_step(s);
            }
            out.push_back(std::move(st));
        }
        return out;
    }

    // "{ int uN; uN = e; yield (or waits); printf(uN ^ e'); }": the automatic lies in main's
    // frame for a costatement, in the instance for a cofunction.
    void block_auto(std::vector<Step> &out, Scope s)
    {
        Var u;
        if (s == kInCofunction) {
            if (m_cof_autos >= 14)
                return;
            u = {Var::kLocal, 2 + m_cof_autos++, false, ""};
        } else {
            u = {Var::kMain, 2 + m_block_autos++, false, ""};
        }
        u.name = "u" + std::to_string(m_tags++);
        Step open;
        open.kind = kOpen;
        open.v = u;
        out.push_back(open);
        Step set;
        set.kind = kSet;
        set.v = u;
        set.has_v = true;
        set.e = int_expr(s);
        out.push_back(set);
        Step pause;
        pause.kind = pick(3) == 0 ? kCondYield : kYield;
        if (pause.kind == kCondYield)
            pause.e = condition(s);
        out.push_back(pause);
        Step print = print_step(s);
        const Expr value = read(u), other = print.e;
        print.e = {"(" + u.name + " ^ " + other.text + ")",
                   [value, other](Ctx &x) { return wrap16(value.eval(x) ^ other.eval(x)); }};
        out.push_back(print);
        Step close;
        close.kind = kClose;
        out.push_back(close);
    }

    // ---- bodies left by jumps ----

    Step jump_step(Jump j, const std::string &text, Scope s)
    {
        Step st;
        st.kind = kJump;
        st.jump = j;
        st.tag = text;
        st.e = condition(s);
        return st;
    }

    // "{ unsigned char bN[size]; bN[j] = e; ... printf(bN[j]); }" around more statements (some
    // suspending, some leaving): an element set at the block's entry and printed at its end in
    // a cofunction, whose instance keeps it across suspensions; a costatement's body runs on
    // the frame of each call, so there it is printed at once; a slice's body only holds the
    // block (it may reach no automatic).
    void block_bytes(std::vector<Step> &out, Scope s, int depth, int blocks, int leave)
    {
        Var e;
        if (s == kInCofunction) {
            if (m_cof_autos >= 14)
                return;
            e = {Var::kLocal, 2 + m_cof_autos++, false, ""};
        } else {
            e = {Var::kGlobal, m_globals++, false, ""};  // the model's alone: never declared
        }
        const int size = 4 + pick(29), j = pick(size);
        const std::string name = "b" + std::to_string(m_arrays++);
        e.name = name + "[" + std::to_string(j) + "]";
        e.is_byte = true;
        // A slice's body may hold an automatic but reach none: there the block only holds.
        const bool held_only = s != kInCofunction && m_leaves[leave].slice;
        const bool kept = s == kInCofunction;
        Step open;
        open.kind = kOpenBytes;
        open.tag = "unsigned char " + name + "[" + std::to_string(size) + "];";
        out.push_back(open);
        if (held_only) {
            leave_steps(out, s, 1 + pick(2), blocks + 1, leave);
            Step close;
            close.kind = kClose;
            out.push_back(close);
            return;
        }
        Step set;
        set.kind = kSet;
        set.v = e;
        set.has_v = true;
        set.e = int_expr(s);
        out.push_back(set);
        Step print;
        print.kind = kPrint;
        print.e = read(e);
        if (!kept) {
            print.tag = "p" + std::to_string(m_tags++);
            out.push_back(print);
        }
        if (s == kInCofunction) {
            std::vector<Step> inner = steps(kInCofunction, 1 + pick(3), depth);
            out.insert(out.end(), inner.begin(), inner.end());
        } else {
            leave_steps(out, s, 1 + pick(2), blocks + 1, leave);
        }
        if (kept) {
            print.tag = "p" + std::to_string(m_tags++);
            out.push_back(print);
        }
        Step close;
        close.kind = kClose;
        out.push_back(close);
    }

    // A cofunction's statement of this axis: an early return, a goto to a label further down
    // (out of blocks), or a block of bytes.
    void leave_cofunction_step(std::vector<Step> &out, int depth)
    {
        const int k = pick(3);
        if (k == 0) {
            out.push_back(jump_step(kJReturn, "", kInCofunction));  // its text once the result is known
        } else if (k == 1) {
            Step st = jump_step(kJGoto, "", kInCofunction);
            st.v.name = "g" + std::to_string(m_tags++);
            st.tag = "goto " + st.v.name + ";";
            out.push_back(st);
        } else {
            block_bytes(out, kInCofunction, depth, 0, -1);
        }
    }

    // A cofunction's jumps finished: each goto's label placed behind it where no block is open,
    // each early return given the cofunction's value.
    void finish_jumps(int body, const std::string &result)
    {
        std::vector<Step> &st = m_bodies[body].steps;
        for (size_t i = 0; i < st.size(); ++i) {
            if (st[i].kind == kJump && st[i].jump == kJReturn)
                st[i].tag = "return " + result + ";";
            if (st[i].kind != kJump || st[i].jump != kJGoto)
                continue;
            std::vector<size_t> places;
            int open = 0;
            for (size_t j = 0; j <= st.size(); ++j) {
                if (j > i && open == 0)
                    places.push_back(j);
                if (j < st.size())
                    open += st[j].kind == kOpen || st[j].kind == kOpenBytes ? 1 : st[j].kind == kClose ? -1 : 0;
            }
            Step label;
            label.kind = kLabel;
            label.tag = st[i].v.name;
            st.insert(st.begin() + static_cast<long>(places[pick(static_cast<int>(places.size()))]), label);
        }
        for (Step &g : st)
            if (g.kind == kJump && g.jump == kJGoto)
                for (size_t j = 0; j < st.size(); ++j)
                    if (st[j].kind == kLabel && st[j].tag == g.v.name)
                        g.child = static_cast<int>(j);
    }

    // The statements of a leave function's body: segments of zero to three suspensions of
    // every kind (yield, waitfor that passes or fails, waitfordone and waitforfirstdone whose
    // calls return or abort, the single-user cofunction) ended mostly by a jump out of the body
    // (return, break, continue, goto, abort) under a condition, some inside blocks of bytes
    // held across them.
    void leave_steps(std::vector<Step> &out, Scope s, int segments, int blocks, int leave)
    {
        for (int i = 0; i < segments; ++i) {
            if (blocks < 2 && chance(45)) {
                block_bytes(out, s, 2, blocks, leave);
                continue;
            }
            for (int n = pick(4); n > 0; --n) {
                out.push_back(suspension(s));
                if (chance(40))
                    out.push_back(print_step(s));
            }
            if (chance(25)) {
                const std::vector<Var> vars = writable(s);
                Step st;
                st.kind = kSet;
                st.v = vars[pick(static_cast<int>(vars.size()))];
                st.has_v = true;
                st.e = int_expr(s);
                out.push_back(st);
            }
            if (chance(85))
                out.push_back(leave_jump(s, leave));
            if (chance(40))
                out.push_back(print_step(s));
        }
    }

    Step suspension(Scope s)
    {
        Step st;
        const int r = pick(100);
        if (r < 25) {
            st.kind = kYield;
        } else if (r < 35) {
            st.kind = kCondYield;
            st.e = condition(s);
        } else if (r < 65) {
            st.kind = kWaitforStep;
            st.e = condition(s);
        } else if (m_sco >= 0 && chance(30)) {
            st.kind = kWaitDone;
            st.calls.push_back(call_of(m_sco, pick(m_cofs[m_sco].instances), s));
            if (chance(70)) {
                st.v = global("d" + std::to_string(m_globals), false);
                st.has_v = true;
            }
        } else {
            st = wait_step(s, 2);
        }
        return st;
    }

    // A jump out of a leave function's body, under a condition that holds at some passes (or
    // rounds) and not at others.
    Step leave_jump(Scope s, int leave)
    {
        const std::string k = std::to_string(leave);
        Step st;
        switch (pick(5)) {
        case 0: st = jump_step(kJReturn, m_leaves[leave].slice ? "return 500;" : "return c + 500 + it;", s); break;
        case 1: st = jump_step(kJBreak, "break;", s); break;
        case 2: st = jump_step(kJContinue, "continue;", s); break;
        case 3:
            st = jump_step(kJGoto, "goto out" + k + ";", s);
            m_leaves[leave].has_goto = true;
            break;
        default:
            st.kind = kAbortIf;
            st.e = condition(s);
            break;
        }
        if (chance(50)) {
            const Expr p = read(m_pass);
            const int32_t m = 2 + pick(3), r = pick(m);
            st.e = {"pass % " + std::to_string(m) + " == " + std::to_string(r),
                    [p, m, r](Ctx &x) { return int32_t(p.eval(x) % m == r); }};
        }
        return st;
    }

    // "int lvK(void) { int c; int it; c = N; for (it = 0; it < R; it++) body  outK: return c +
    // it * 100; }": a costatement or a slice of its own, called from main's passes. A
    // costatement's body reads c and it (on the frame of the call that enters it); a slice's
    // cannot, and returns 500.
    int make_leave()
    {
        const int id = static_cast<int>(m_leaves.size());
        Leave l;
        l.rounds = 1 + pick(2);
        l.canary = 100 + pick(800);
        l.c = {Var::kGlobal, m_globals++, false, "c"};  // the model's: lvK's automatics
        l.it = {Var::kGlobal, m_globals++, false, "it"};
        Body b;
        if (has(kSlice) && chance(50)) {
            b.owner = chance(50) ? Body::kSliceSized : Body::kSliceBuffer;
            if (b.owner == Body::kSliceBuffer)
                b.name = "sb" + std::to_string(m_buffers++);
        } else {
            const int o = pick(3);
            b.owner = o == 0 ? Body::kUnnamed : o == 1 ? Body::kInitOn : Body::kAlwaysOn;
            if (b.owner != Body::kUnnamed)
                b.name = "cs" + std::to_string(m_named++);
        }
        l.body = static_cast<int>(m_bodies.size());
        l.slice = b.owner == Body::kSliceSized || b.owner == Body::kSliceBuffer;
        m_bodies.push_back(b);
        m_leaves.push_back(l);
        if (!l.slice)
            m_extra = {l.c, l.it};
        std::vector<Step> st;
        leave_steps(st, kInSlice, 1 + pick(3), 0, id);
        m_extra.clear();
        m_bodies[m_leaves[id].body].steps = std::move(st);
        return id;
    }

    // A cofunction of `level` (level 1 may wait for level 0); its instances' call sites are
    // taken one by one.
    int make_cofunction(int level)
    {
        const std::vector<Var> extra = m_extra;  // a leave function's automatics are not its
        m_extra.clear();
        Cofunction c;
        c.name = "cf" + std::to_string(m_cofs.size());
        c.level = level;
        c.instances = level == 0 && has(kIndexed) && chance(35) ? 2 + pick(2) : 1;
        c.is_long = has(kLongResult) && chance(30);
        c.everytime = has(kEverytime) && chance(30);
        c.owners.assign(c.instances, 0);
        m_cofs.push_back(c);
        const int id = static_cast<int>(m_cofs.size()) - 1;
        const int body = static_cast<int>(m_bodies.size());
        m_bodies.push_back({Body::kCofunction, m_cofs[id].name, {}});
        const int outer_autos = m_cof_autos;  // a level-1 cofunction makes level-0 ones as it goes
        m_cof_autos = 0;
        // Its automatics are set first, then its steps run, then it returns.
        std::vector<Step> all;
        for (int i = 0; i < 2; ++i) {
            Step st;
            st.kind = kSet;
            st.v = {Var::kLocal, i, false, "t" + std::to_string(i)};
            st.has_v = true;
            // The automatics are not set yet: the first values come from the parameters.
            const Expr p = read({Var::kParam, i, false, i == 0 ? "a" : "b"});
            st.e = {"(" + p.text + " + " + std::to_string(i + 1) + ")",
                    [p, i](Ctx &x) { return wrap16(p.eval(x) + i + 1); }};
            all.push_back(st);
        }
        std::vector<Step> rest = steps(kInCofunction, 2 + pick(4), level);
        m_cof_autos = outer_autos;
        all.insert(all.end(), rest.begin(), rest.end());
        m_bodies[body].steps = std::move(all);
        m_cofs[id].body = body;
        const Expr t0 = read({Var::kLocal, 0, false, "t0"}), t1 = read({Var::kLocal, 1, false, "t1"});
        if (m_cofs[id].is_long) {
            const int32_t k = 1000 + pick(90000);
            m_cofs[id].result = {"(long)t0 * " + std::to_string(k) + "L + t1",
                                 [t0, t1, k](Ctx &x) { return wrap32(int64_t(t0.eval(x)) * k + t1.eval(x)); }};
        } else {
            m_cofs[id].result = {"t0 * 3 + t1", [t0, t1](Ctx &x) { return wrap16(int64_t(t0.eval(x)) * 3 + t1.eval(x)); }};
        }
        if (m_leave)
            finish_jumps(body, m_cofs[id].result.text);
        m_extra = extra;
        return id;
    }

    // A plain cofunction instance no call site has taken, of a level below `below`.
    std::pair<int, int> free_instance(int below)
    {
        std::vector<std::pair<int, int>> free;
        for (int c = 0; c < static_cast<int>(m_cofs.size()); ++c)
            if (!m_cofs[c].single_user && m_cofs[c].level < below)
                for (int i = 0; i < m_cofs[c].instances; ++i)
                    if (!m_cofs[c].owners[i])
                        free.push_back({c, i});
        if (free.empty() || chance(40)) {
            const int level = below > 1 && has(kCofWait) && chance(40) ? 1 : 0;
            const int c = make_cofunction(std::min(level, below - 1));
            free.clear();
            free.push_back({c, 0});
        }
        const auto [c, i] = free[pick(static_cast<int>(free.size()))];
        m_cofs[c].owners[i] = 1;
        return {c, i};
    }

    Call call_of(int c, int i, Scope s)
    {
        Call call;
        call.cof = c;
        call.index = m_cofs[c].instances > 1 ? i : -1;
        for (int k = 0; k < 2; ++k)
            call.args.push_back(int_expr(s));
        // The result goes to a global of its own.
        const bool is_long = m_cofs[c].is_long;
        call.dest = global((is_long ? "rl" : "r") + std::to_string(m_globals), is_long);
        call.has_dest = true;
        return call;
    }

    Step wait_step(Scope s, int depth)
    {
        Step st;
        st.kind = kWaitDone;
        // A costatement may call the single-user cofunction (alone in its wait).
        if (s == kInCostate && m_sco >= 0 && chance(40)) {
            const int i = pick(m_cofs[m_sco].instances);
            st.calls.push_back(call_of(m_sco, i, s));
        } else {
            const int count = 1 + pick(3);
            st.first = has(kFirstDone) && count > 1 && chance(40);
            for (int k = 0; k < count; ++k) {
                const auto [c, i] = free_instance(s == kInCofunction ? depth : 2);
                st.calls.push_back(call_of(c, i, s));
            }
            if (count == 1 && chance(25))
                st.calls[0].has_dest = false;  // its value is not kept
        }
        if (chance(70)) {
            st.v = global("d" + std::to_string(m_globals), false);
            st.has_v = true;
        }
        return st;
    }

    // "printf(tag, dive(n, f))": the slice of function f entered through n levels of calls
    // (0 to 3), each with automatics of its own that dive sums after the call. A slice's function
    // is called from here and there, at other depths each pass.
    Step dive_step(Scope s)
    {
        Step st;
        st.kind = kDive;
        st.tag = "d" + std::to_string(m_tags++);
        if (m_slice_fns.empty() || chance(50)) {
            m_slice_fns.push_back(make_costate(2, true));
            st.count = static_cast<int>(m_slice_fns.size()) - 1;
        } else {
            st.count = pick(static_cast<int>(m_slice_fns.size()));
        }
        st.child = m_slice_fns[st.count];
        if (chance(30)) {
            const Expr e = int_expr(s);
            st.e = {"(" + e.text + " & 3)", [e](Ctx &x) { return int32_t(e.eval(x) & 3); }};
        } else {
            const Expr p = read(m_pass);
            const int32_t k = 1 + pick(3), c = pick(4);
            st.e = {"(pass * " + std::to_string(k) + " + " + std::to_string(c) + ") % 4",
                    [p, k, c](Ctx &x) { return int32_t((p.eval(x) * k + c) % 4); }};
        }
        return st;
    }

    // What dive(n, f) returns: level m of its calls sums its 2 + 3m automatics, i + 10m.
    static int32_t dive_value(int32_t n)
    {
        int32_t sum = 0;
        for (int32_t m = 0; m <= n; ++m) {
            const int32_t count = 2 + 3 * m;
            sum += count * (count - 1) / 2 + 10 * m * count;
        }
        return sum;
    }

    int make_costate(int depth, bool slice)
    {
        const int body = static_cast<int>(m_bodies.size());
        Body b;
        if (slice && has(kSlice)) {
            b.owner = chance(50) ? Body::kSliceSized : Body::kSliceBuffer;
            if (b.owner == Body::kSliceBuffer)
                b.name = "sb" + std::to_string(m_buffers++);
        } else {
            const int o = pick(10);
            b.owner = o < 4 ? Body::kUnnamed : o < 6 ? Body::kInitOn : o < 9 ? Body::kAlwaysOn : Body::kNamedOff;
            if (b.owner != Body::kUnnamed)
                b.name = "cs" + std::to_string(m_named++);
        }
        m_bodies.push_back(b);
        const Scope s = b.owner == Body::kSliceSized || b.owner == Body::kSliceBuffer ? kInSlice : kInCostate;
        std::vector<Step> st = steps(s, 2 + pick(5), depth);
        m_bodies[body].steps = std::move(st);
        return body;
    }

    // ---- writing ----

    void write_steps(std::string &out, const std::vector<Step> &steps, std::string ind) const
    {
        for (const Step &s : steps) {
            switch (s.kind) {
            case kOpen:
                out += ind + "{\n";
                ind += "    ";
                out += ind + "int " + s.v.name + ";\n";
                break;
            case kClose:
                ind.resize(ind.size() - 4);
                out += ind + "}\n";
                break;
            case kOpenBytes:
                out += ind + "{\n";
                ind += "    ";
                out += ind + s.tag + "\n";
                break;
            case kJump: out += ind + "if (" + s.e.text + ") " + s.tag + "\n"; break;
            case kLabel: out += s.tag + ": ;\n"; break;
            case kLeaveCall: {
                const std::string k = std::to_string(s.count);
                out += ind + (s.guarded ? "if (" + s.e.text + ") " : "") + "printf(\"l" + k + " %d\\n\", lv" + k + "());\n";
                break;
            }
            case kPrint: out += ind + "printf(\"" + s.tag + " %d\\n\", " + s.e.text + ");\n"; break;
            case kSet: out += ind + s.v.name + " = " + s.e.text + ";\n"; break;
            case kYield: out += ind + "yield;\n"; break;
            case kCondYield: out += ind + "if (" + s.e.text + ") yield;\n"; break;
            case kWaitforStep: out += ind + "waitfor(" + s.e.text + ");\n"; break;
            case kAbortIf: out += ind + "if (" + s.e.text + ") abort;\n"; break;
            case kCostate: write_body(out, s.child, ind); break;
            case kGuarded:
                out += ind + "if (" + s.e.text + ") {\n";
                write_body(out, s.child, ind + "    ");
                out += ind + "}\n";
                break;
            case kWaitDone: {
                std::string w = ind + (s.has_v ? s.v.name + " = " : "") + (s.first ? "waitforfirstdone" : "waitfordone");
                std::string calls;
                for (const Call &c : s.calls) {
                    calls += " " + (c.has_dest ? c.dest.name + " = " : "") + m_cofs[c.cof].name +
                             (c.index >= 0 ? "[" + std::to_string(c.index) + "]" : "") + "(" + c.args[0].text +
                             ", " + c.args[1].text + ");";
                }
                if (s.calls.size() == 1 && !s.calls[0].has_dest)
                    out += w + calls + "\n";  // "waitfordone f(a, b);"
                else
                    out += w + " {" + calls + " }\n";
                if (s.has_v)
                    out += ind + "printf(\"" + s.tag + " %d\\n\", " + s.v.name + ");\n";
                for (const Call &c : s.calls)
                    if (c.has_dest)
                        out += ind + "printf(\"" + s.tag + c.dest.name + (c.dest.is_long ? " %ld\\n\", " : " %d\\n\", ") +
                           c.dest.name + ");\n";
                break;
            }
            case kLoopInit: out += ind + "if (" + s.e.text + ") loop_init();\n"; break;
            case kDive:
                out += ind + "printf(\"" + s.tag + " %d\\n\", dive(" + s.e.text + ", " + std::to_string(s.count) +
                       "));\n";
                break;
            case kPad:
                for (int i = 0; i < s.count; i += 10) {
                    out += ind;
                    for (int j = i; j < std::min(s.count, i + 10); ++j)
                        out += j == i ? "pad++;" : " pad++;";
                    out += "\n";
                }
                break;
            }
        }
    }

    void write_body(std::string &out, int id, const std::string &ind) const
    {
        const Body &b = m_bodies[id];
        switch (b.owner) {
        case Body::kUnnamed: out += ind + "costate {\n"; break;
        case Body::kNamedOff: out += ind + "costate " + b.name + " {\n"; break;
        case Body::kInitOn: out += ind + "costate " + b.name + " init_on {\n"; break;
        case Body::kAlwaysOn: out += ind + "costate " + b.name + " always_on {\n"; break;
        case Body::kSliceSized: out += ind + "slice(400, 5) {\n"; break;
        case Body::kSliceBuffer: out += ind + "slice(" + b.name + ", sizeof(" + b.name + "), 5) {\n"; break;
        case Body::kCofunction: break;
        }
        write_steps(out, b.steps, ind + "    ");
        out += ind + "}\n";
    }

    // ---- the model ----

    enum Res { kYielded, kEnded, kAborted, kLeft };

    // A costatement or a slice entered: how a jump left it, if one did.
    Jump enter(int id, World &w)
    {
        BodyState &s = m_states[id];
        const Body &b = m_bodies[id];
        if (s.status == BodyState::kStopped)
            return kNoJump;
        if (s.status == BodyState::kStart) {
            s.resume = -1;
            s.status = BodyState::kRunning;
        }
        s.pc = s.resume >= 0 ? static_cast<size_t>(s.resume) : 0;
        Ctx x{&w, nullptr};
        const Res r = run(id, s, x);
        if (r == kYielded)
            return kNoJump;
        if (r == kLeft)
            return s.left;
        const bool again = b.owner == Body::kUnnamed || b.owner == Body::kAlwaysOn ||
                           b.owner == Body::kSliceSized || b.owner == Body::kSliceBuffer;
        s.status = again ? BodyState::kStart : BodyState::kStopped;
        return kNoJump;
    }

    // A call of lvK: its value.
    int32_t run_leave(int k, World &w)
    {
        const Leave &l = m_leaves[k];
        w.globals[l.c.id] = l.canary;
        int32_t it = 0;
        for (; it < l.rounds; ++it) {
            w.globals[l.it.id] = it;
            const Jump j = enter(l.body, w);
            if (j == kJReturn)
                return l.slice ? 500 : wrap16(l.canary + 500 + it);
            if (j == kJBreak || j == kJGoto)
                break;
        }
        return wrap16(l.canary + it * 100);
    }

    // A call of a cofunction instance from `caller` at a pass of its wait: kYielded when it
    // did not end (or did not run), else how it ended and its value.
    Res call(const Call &c, const std::vector<int32_t> &args, bool fresh, int caller, World &w, int32_t &value)
    {
        const Cofunction &f = m_cofs[c.cof];
        Instance &in = m_instances[{c.cof, std::max(c.index, 0)}];
        bool restart = false;
        if (f.single_user) {
            if (in.holder < 0) {
                in.holder = caller;
                restart = true;
            } else if (in.holder == caller) {
                restart = fresh;
            } else {
                return kYielded;
            }
            in.called = 1;
        } else {
            restart = fresh;
            if (!restart && in.st.status == BodyState::kStopped)
                return kYielded;
        }
        if (restart) {
            in.params[0] = args[0];
            in.params[1] = args[1];
            in.st.pc = 0;
            in.st.resume = -1;
            in.st.status = BodyState::kRunning;
        } else {
            in.st.pc = in.st.resume >= 0 ? static_cast<size_t>(in.st.resume) : 0;
        }
        if (f.everytime)
            w.globals[m_ev.id] = wrap16(w.globals[m_ev.id] + 1);
        Ctx x{&w, &in};
        const Res r = run(f.body, in.st, x);
        if (r == kYielded)
            return kYielded;
        in.st.status = BodyState::kStopped;
        if (f.single_user)
            in.holder = -1;
        if (r == kEnded)
            value = f.result.eval(x);
        return r;
    }

    Res run(int id, BodyState &s, Ctx &x)
    {
        const std::vector<Step> &steps = m_bodies[id].steps;
        World &w = *x.w;
        // Entered at a waitfordone's loop-back point: that construct goes on, not begins.
        const bool at_header = s.resume >= 0 && s.resume_header && s.pc == static_cast<size_t>(s.resume);
        bool first_step = true;
        while (s.pc < steps.size()) {
            const Step &st = steps[s.pc];
            const bool entering = first_step;
            first_step = false;
            switch (st.kind) {
            case kPrint: w.out += st.tag + " " + std::to_string(st.e.eval(x)) + "\n"; break;
            case kSet: store(x, st.v, st.e.eval(x)); break;
            case kYield:
                ++s.pc;
                s.resume = static_cast<int>(s.pc);
                s.resume_header = false;
                return kYielded;
            case kCondYield:
                if (st.e.eval(x)) {
                    ++s.pc;
                    s.resume = static_cast<int>(s.pc);
                    s.resume_header = false;
                    return kYielded;
                }
                break;
            case kWaitforStep:
                s.resume = static_cast<int>(s.pc);
                s.resume_header = false;
                if (!st.e.eval(x))
                    return kYielded;
                break;
            case kJump:
                if (!st.e.eval(x))
                    break;
                if (x.in) {
                    if (st.jump == kJReturn)
                        return kEnded;
                    s.pc = static_cast<size_t>(st.child);  // goto
                    continue;
                }
                s.left = st.jump;
                return kLeft;
            case kLabel:
            case kOpenBytes: break;
            case kLeaveCall:
                if (!st.guarded || st.e.eval(x))
                    w.out += "l" + std::to_string(st.count) + " " + std::to_string(run_leave(st.count, w)) + "\n";
                break;
            case kAbortIf:
                if (st.e.eval(x))
                    return kAborted;
                break;
            case kCostate: enter(st.child, w); break;
            case kGuarded:
                if (st.e.eval(x))
                    enter(st.child, w);
                break;
            case kLoopInit:
                if (st.e.eval(x))
                    loop_init();
                break;
            case kPad: w.globals[m_padv.id] = wrap16(w.globals[m_padv.id] + st.count); break;
            case kDive: {
                const int32_t n = st.e.eval(x);
                enter(st.child, w);
                w.out += st.tag + " " + std::to_string(dive_value(n)) + "\n";
                break;
            }
            case kOpen:
            case kClose: break;
            case kWaitDone: {
                if (!(at_header && entering)) {
                    s.bit7 = true;
                    s.bit5 = false;
                    s.ended.assign(8, false);
                }
                if (s.ended.size() < 8)
                    s.ended.assign(8, false);
                bool done = false;
                for (size_t i = 0; i < st.calls.size() && !done; ++i) {
                    if (s.ended[i])
                        continue;
                    const Call &c = st.calls[i];
                    const bool single = m_cofs[c.cof].single_user;
                    std::vector<int32_t> args;
                    // Arguments are passed as a wait begins; to a single-user one at every pass.
                    if (s.bit7 || single)
                        for (const Expr &a : c.args)
                            args.push_back(a.eval(x));
                    else
                        args = {0, 0};
                    int32_t value = 0;
                    const Res r = call(c, args, s.bit7, id, w, value);
                    if (r == kYielded)
                        continue;
                    s.ended[i] = true;
                    if (r == kAborted) {
                        s.value = -static_cast<int32_t>(i + 1);
                        s.bit5 = true;
                        break;
                    }
                    if (c.has_dest)
                        store(x, c.dest, value);
                    s.value = static_cast<int32_t>(i + 1);
                    done = st.first || std::all_of(s.ended.begin(), s.ended.begin() + static_cast<long>(st.calls.size()),
                                                   [](bool e) { return e; });
                    if (done)
                        s.bit5 = true;
                }
                s.bit7 = false;
                if (s.bit5)
                    s.ended.assign(8, true);  // done: every call counts as ended
                if (!s.bit5) {
                    s.resume = static_cast<int>(s.pc);
                    s.resume_header = true;
                    return kYielded;
                }
                const int32_t last = s.value;
                if (st.has_v) {
                    store(x, st.v, last);
                    w.out += st.tag + " " + std::to_string(last) + "\n";
                }
                for (const Call &c : st.calls) {
                    if (!c.has_dest)
                        continue;
                    const int32_t v = read(c.dest).eval(x);
                    w.out += st.tag + c.dest.name + " " + std::to_string(v) + "\n";
                }
                break;
            }
            }
            ++s.pc;
        }
        return kEnded;
    }

    // The loop head: a holder that called since the last one is marked not called; one that
    // did not loses the instance, its abandon block run.
    void loop_head(World &w)
    {
        if (m_sco < 0)
            return;
        for (int i = 0; i < m_cofs[m_sco].instances; ++i) {
            Instance &in = m_instances[{m_sco, i}];
            if (in.holder < 0)
                continue;
            if (in.called == 1) {
                in.called = 2;
                continue;
            }
            in.holder = -1;
            in.st.status = BodyState::kStopped;
            w.globals[m_ab.id] = wrap16(w.globals[m_ab.id] + in.params[0]);
        }
    }
    void loop_init()
    {
        if (m_sco < 0)
            return;
        for (int i = 0; i < m_cofs[m_sco].instances; ++i)
            m_instances[{m_sco, i}].holder = -1;
    }

    std::map<int, BodyState> m_states;
    std::map<std::pair<int, int>, Instance> m_instances;

    std::string write() const;
    std::string simulate();
};

Program Generator::make()
{
    m_passes = 8 + pick(8);
    m_pass = global("pass", false);
    for (int i = 0; i < kGlobalInts; ++i)
        m_g.push_back(global("g" + std::to_string(i), false));
    m_ev = global("ev", false);
    m_ab = global("ab", false);
    m_padv = global("pad", false);
    if (has(kSingleUser) && chance(60)) {
        Cofunction c;
        c.name = "sc";
        c.single_user = true;
        c.instances = has(kIndexed) && chance(40) ? 2 : 1;
        c.everytime = has(kEverytime) && chance(30);
        c.owners.assign(c.instances, 0);
        m_cofs.push_back(c);
        m_sco = 0;
        const int body = static_cast<int>(m_bodies.size());
        m_bodies.push_back({Body::kCofunction, "sc", {}});
        std::vector<Step> all;
        for (int i = 0; i < 2; ++i) {
            Step st;
            st.kind = kSet;
            st.v = {Var::kLocal, i, false, "t" + std::to_string(i)};
            st.has_v = true;
            const Expr p = read({Var::kParam, i, false, i == 0 ? "a" : "b"});
            st.e = {"(" + p.text + " + " + std::to_string(i + 1) + ")",
                    [p, i](Ctx &x) { return wrap16(p.eval(x) + i + 1); }};
            all.push_back(st);
        }
        std::vector<Step> rest = steps(kInCofunction, 2 + pick(3), 0);
        m_cof_autos = 0;
        all.insert(all.end(), rest.begin(), rest.end());
        m_bodies[body].steps = std::move(all);
        m_cofs[0].body = body;
        const Expr t0 = read({Var::kLocal, 0, false, "t0"}), t1 = read({Var::kLocal, 1, false, "t1"});
        m_cofs[0].result = {"t0 * 5 - t1", [t0, t1](Ctx &x) { return wrap16(int64_t(t0.eval(x)) * 5 - t1.eval(x)); }};
        if (m_leave)
            finish_jumps(body, m_cofs[0].result.text);
    }
    const int top = m_leave ? 1 + pick(2) : 2 + pick(4);
    for (int i = 0; i < top; ++i) {
        Step st;
        st.kind = kCostate;
        st.child = make_costate(0, chance(25));
        if (chance(25)) {
            st.kind = kGuarded;
            const int32_t n = 1 + pick(m_passes - 1);
            const Expr p = read(m_pass);
            st.e = chance(50) ? Expr{"pass < " + std::to_string(n), [p, n](Ctx &x) { return int32_t(p.eval(x) < n); }}
                              : Expr{"pass % 3 != 2", [p](Ctx &x) { return int32_t(p.eval(x) % 3 != 2); }};
        }
        m_top_steps.push_back(st);
    }
    if (has(kSliceDepth) && has(kSlice))
        for (int k = 1 + pick(2); k > 0; --k) {
            const Step st = dive_step(kInCostate);
            m_top_steps.insert(m_top_steps.begin() + pick(static_cast<int>(m_top_steps.size()) + 1), st);
        }
    // Leave functions, called from main's passes (some passes not).
    if (m_leave)
        for (int k = 1 + pick(3); k > 0; --k) {
            Step st;
            st.kind = kLeaveCall;
            st.count = make_leave();
            if (chance(30)) {
                st.guarded = true;
                const int32_t m = 2 + pick(3), r = pick(m);
                const Expr p = read(m_pass);
                st.e = {"pass % " + std::to_string(m) + " != " + std::to_string(r),
                        [p, m, r](Ctx &x) { return int32_t(p.eval(x) % m != r); }};
            }
            m_top_steps.insert(m_top_steps.begin() + pick(static_cast<int>(m_top_steps.size()) + 1), st);
        }
    // The single-user cofunction has at least two callers, waiting for each other.
    if (m_sco >= 0) {
        for (int k = 0; k < 2; ++k) {
            const int body = static_cast<int>(m_bodies.size());
            m_bodies.push_back({k == 0 ? Body::kInitOn : Body::kAlwaysOn, "su" + std::to_string(k), {}});
            std::vector<Step> st = steps(kInCostate, 1 + pick(2), 1);
            Step w;
            w.kind = kWaitDone;
            w.calls.push_back(call_of(m_sco, pick(m_cofs[m_sco].instances), kInCostate));
            w.tag = "w" + std::to_string(m_tags++);
            st.insert(st.begin() + pick(static_cast<int>(st.size()) + 1), w);
            m_bodies[body].steps = std::move(st);
            Step top_step;
            top_step.kind = kCostate;
            top_step.child = body;
            if (k == 0 || chance(50)) {
                top_step.kind = kGuarded;
                const int32_t n = 1 + pick(m_passes / 2);
                const Expr p = read(m_pass);
                top_step.e = {"pass < " + std::to_string(n), [p, n](Ctx &x) { return int32_t(p.eval(x) < n); }};
            }
            m_top_steps.insert(m_top_steps.begin() + pick(static_cast<int>(m_top_steps.size()) + 1), top_step);
        }
        if (chance(30)) {
            Step li;
            li.kind = kLoopInit;
            const int32_t n = 1 + pick(m_passes - 1);
            const Expr p = read(m_pass);
            li.e = {"pass == " + std::to_string(n), [p, n](Ctx &x) { return int32_t(p.eval(x) == n); }};
            m_top_steps.insert(m_top_steps.begin(), li);
        }
    }
    // Tags of the waits.
    for (Body &b : m_bodies)
        for (Step &s : b.steps)
            if (s.kind == kWaitDone && s.tag.empty())
                s.tag = "w" + std::to_string(m_tags++);
    Program p;
    p.source = write();
    p.expected = simulate();
    return p;
}

std::string Generator::write() const
{
    std::string out;
    for (const std::string &d : m_global_decls)
        out += d + "\n";
    for (int i = 0; i < m_buffers; ++i)
        out += "char sb" + std::to_string(i) + "[400];\n";
    if (m_sco >= 0) {
        out += "void loop_head() {\n#asm\n call _loophead\n#endasm\n}\n";
        out += "void loop_init() {\n#asm\n call _loopinit\n#endasm\n}\n";
    }
    // Cofunctions by level: a cofunction waits only for those above it in the text.
    std::vector<int> order;
    for (int level = 0; level < 2; ++level)
        for (int c = 0; c < static_cast<int>(m_cofs.size()); ++c)
            if (m_cofs[c].level == level)
                order.push_back(c);
    for (int c : order) {
        const Cofunction &f = m_cofs[c];
        out += std::string(f.single_user ? "scofunc " : "cofunc ") + (f.is_long ? "long " : "int ") + f.name +
               (f.instances > 1 ? "[" + std::to_string(f.instances) + "]" : "") + "(int a, int b)\n{\n";
        out += "    int t0;\n    int t1;\n";
        if (f.single_user)
            out += "    abandon { ab = ab + a; }\n";
        if (f.everytime)
            out += "    everytime { ev++; }\n";
        write_steps(out, m_bodies[f.body].steps, "    ");
        out += "    return " + f.result.text + ";\n}\n";
    }
    for (size_t f = 0; f < m_slice_fns.size(); ++f) {
        out += "void sl" + std::to_string(f) + "(void)\n{\n";
        write_body(out, m_slice_fns[f], "    ");
        out += "}\n";
    }
    if (!m_slice_fns.empty()) {
        // dv0 calls the slice's function; dvm (m > 0) calls dv(m - 1).
        for (int m = 0; m < 4; ++m) {
            const std::string count = std::to_string(2 + 3 * m);
            out += "int dv" + std::to_string(m) + "(int f)\n{\n    int loc[" + count + "];\n    int i;\n    int s;\n";
            out += "    for (i = 0; i < " + count + "; i++) loc[i] = i + " + std::to_string(10 * m) + ";\n";
            if (m > 0) {
                out += "    s = dv" + std::to_string(m - 1) + "(f);\n";
            } else {
                for (size_t f = 0; f < m_slice_fns.size(); ++f)
                    out += std::string(f ? "    else " : "    ") + "if (f == " + std::to_string(f) + ") sl" +
                           std::to_string(f) + "();\n";
                out += "    s = 0;\n";
            }
            out += "    for (i = 0; i < " + count + "; i++) s += loc[i];\n    return s;\n}\n";
        }
        out += "int dive(int n, int f)\n{\n    if (n == 0) return dv0(f);\n    if (n == 1) return dv1(f);\n"
               "    if (n == 2) return dv2(f);\n    return dv3(f);\n}\n";
    }
    for (size_t k = 0; k < m_leaves.size(); ++k) {
        const Leave &l = m_leaves[k];
        out += "int lv" + std::to_string(k) + "(void)\n{\n    int c;\n    int it;\n    c = " + std::to_string(l.canary) +
               ";\n    for (it = 0; it < " + std::to_string(l.rounds) + "; it++) {\n";
        write_body(out, l.body, "        ");
        out += "    }\n";
        if (l.has_goto)
            out += "out" + std::to_string(k) + ":\n";
        out += "    return c + it * 100;\n}\n";
    }
    out += "void main()\n{\n    int k;\n    int m0;\n    int m1;\n    m0 = 0;\n    m1 = 0;\n";
    out += "    for (k = 0; k < " + std::to_string(m_passes) + "; k++) {\n        pass = k;\n";
    if (m_sco >= 0)
        out += "        loop_head();\n";
    out += "        printf(\"pass %d\\n\", k);\n";
    write_steps(out, m_top_steps, "        ");
    out += "    }\n    printf(\"end %d %d %d\\n\", ev, ab, pad);\n}\n";
    return out;
}

std::string Generator::simulate()
{
    World w;
    w.globals.assign(m_globals, 0);
    w.main_autos.assign(2 + m_block_autos, 0);
    m_states.clear();
    m_instances.clear();
    for (size_t i = 0; i < m_bodies.size(); ++i)
        m_states[static_cast<int>(i)].status =
            m_bodies[i].owner == Body::kNamedOff ? BodyState::kStopped : BodyState::kStart;
    for (int c = 0; c < static_cast<int>(m_cofs.size()); ++c)
        for (int i = 0; i < m_cofs[c].instances; ++i)
            m_instances[{c, i}].st.status = BodyState::kStopped;
    Body main_loop;
    main_loop.steps = m_top_steps;
    m_bodies.push_back(main_loop);
    const int main_id = static_cast<int>(m_bodies.size()) - 1;
    for (int k = 0; k < m_passes; ++k) {
        w.globals[m_pass.id] = k;
        loop_head(w);
        w.out += "pass " + std::to_string(k) + "\n";
        BodyState s;
        Ctx x{&w, nullptr};
        run(main_id, s, x);
    }
    m_bodies.pop_back();
    w.out += "end " + std::to_string(w.globals[m_ev.id]) + " " + std::to_string(w.globals[m_ab.id]) + " " +
             std::to_string(w.globals[m_padv.id]) + "\n";
    return w.out;
}

Program make_program(uint32_t seed, uint32_t shapes = kAllShapes, bool leave = false)
{
    return Generator(seed * 2654435761u + 12345u, shapes, leave).make();
}

// The text a placement puts before the program. "follows" draws the first origin's end from the
// seed inside `code`, the bytes of xmem code the same program takes under "#memmap xmem".
std::string placement_text(const Placement &at, uint64_t seed, uint32_t code = 0)
{
    if (!at.follows)
        return at.line;
    return follows_origins(seed, code) + at.line;
}

bool placement_runs(const Placement &at, const ProcessorVariant &v, bool ram)
{
    return !at.follows || (!ram && std::string(v.kxcc).find("z180") == std::string::npos);
}

// The compile's or the run's failure (empty when both went well) and what the program printed.
struct RunResult {
    bool compiled = false;
    std::string failure;
    std::string printed;
};

// A program compiled for RAM ("BIOS Memory Mode" 1 in its project) is loaded as a load to RAM
// leaves the board.
RunResult compile_and_run(const fs::path &dir, const std::string &source, const ProcessorVariant &v, bool ram = false)
{
    const fs::path file = dir / "conc.c", image = dir / "conc.bin", project = dir / "ram.kxp";
    write_file(file, source);
    std::string options = v.kxcc;
    if (ram) {
        write_file(project, "[Compiler Options]\nBIOS Memory Mode=1\n");
        options += " --project '" + project.string() + "'";
    }
    const ToolRun cc = run(dir, tool("kxcc"), options + " -o '" + image.string() + "' '" + file.string() + "'");
    if (cc.status != 0)
        return {false, "kxcc: " + cc.err, ""};
    const ToolRun program = run(dir, tool("kxrun"), std::string("--console --max 200000000 ") + v.kxrun +
                                                        (ram ? " --load-ram" : "") + " '" + image.string() + "'");
    if (program.status != 0)
        return {true, "kxrun: " + program.err, program.out};
    return {true, "", program.out};
}

// The bytes of xmem code a program takes under "#memmap xmem" on a variant: `known` when the
// "xmem" placement's compile gave it (0 when not), else from a compile of its own.
uint32_t xmem_code_of(const fs::path &dir, const std::string &source, const ProcessorVariant &v, bool ram,
                      uint32_t known)
{
    if (known != 0)
        return known;
    (void)compile_and_run(dir, "#memmap xmem\n" + source, v, ram);
    return xmem_code_in_map(read_file(dir / "conc.map"));
}

// What a placement's compile tells the next: the xmem code of the "xmem" one.
uint32_t code_after(const Placement &at, const fs::path &dir, uint32_t code)
{
    return std::string(at.name) == "xmem" ? xmem_code_in_map(read_file(dir / "conc.map")) : code;
}

uint32_t shapes_without(const std::string &names, std::string &unknown)
{
    uint32_t shapes = kAllShapes;
    std::istringstream in(names);
    for (std::string name; std::getline(in, name, ',');) {
        if (name.empty())
            continue;
        const auto it = std::find(std::begin(kShapeNames), std::end(kShapeNames), name);
        if (it == std::end(kShapeNames)) {
            unknown = name;
            return 0;
        }
        shapes &= ~(1u << (it - std::begin(kShapeNames)));
    }
    return shapes;
}

constexpr uint32_t kCiSeeds[] = {1, 2, 3};

// The programs whose bodies are left by jumps run on the eight variants and, loaded to RAM, on
// each processor.
struct LeaveVariant {
    ProcessorVariant v;
    bool ram;
};
void PrintTo(const LeaveVariant &l, std::ostream *os) { *os << l.v.name; }
const LeaveVariant kLeaveVariants[] = {
    {kRunVariants[0], false}, {kRunVariants[1], false}, {kRunVariants[2], false},
    {kRunVariants[3], false}, {kRunVariants[4], false}, {kRunVariants[5], false},
    {kRunVariants[6], false}, {kRunVariants[7], false},
    {{"v2000_ram", "--cpu 2000", "--cpu 2000"}, true},
    {{"v3000_ram", "--cpu 3000", "--cpu 3000"}, true},
    {{"v3000_separate_ram", "--cpu 3000 --separate-id", "--cpu 3000"}, true},
    {{"z180_ram", "--cpu z180", "--cpu z180"}, true},
};
constexpr uint32_t kCiLeaveSeeds[] = {1, 2, 3};

// The model's schedule on programs written by hand, as the runtime runs them.
TEST(RandomConcurrentModel, TheProgramIsTheSameForTheSameSeed)
{
    const Program a = make_program(kCiSeeds[0]), b = make_program(kCiSeeds[0]);
    EXPECT_EQ(a.source, b.source);
    EXPECT_EQ(a.expected, b.expected);
    EXPECT_NE(a.source, make_program(kCiSeeds[0] + 1).source);
}

TEST(RandomConcurrentModel, LeavesOutTheShapesNamed)
{
    std::string unknown;
    const uint32_t shapes = shapes_without("slice,singleuser,firstdone,indexed,everytime", unknown);
    EXPECT_EQ(unknown, "");
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const Program p = make_program(seed, shapes);
        for (const char *text : {"slice(", "scofunc", "waitforfirstdone", "](", "everytime"})
            EXPECT_EQ(p.source.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(shapes_without("slice,nosuch", unknown), 0u);
    EXPECT_EQ(unknown, "nosuch");
}

// Over a few seeds every statement the generator makes is drawn.
TEST(RandomConcurrentModel, DrawsEveryStatement)
{
    std::string all;
    for (uint32_t seed = 1; seed <= 12; ++seed)
        all += make_program(seed).source;
    for (const char *text : {"init_on", "always_on", "slice(400", "sizeof(sb", "waitfordone", "waitforfirstdone",
                             "scofunc", "abandon", "everytime", "loop_head()", "loop_init()", "yield;", "waitfor(",
                             ") abort;", "cofunc long", "](", "        costate {", "            costate", "pad++; pad++;",
                             "    int u", "waitfordone cf", "dive((pass", "\nvoid sl1(void)"})
        EXPECT_NE(all.find(text), std::string::npos) << text;
}

class RandomConcurrentPrograms : public Folder, public ::testing::WithParamInterface<ProcessorVariant> {};

TEST_P(RandomConcurrentPrograms, PrintWhatTheModelSchedules)
{
    for (uint32_t seed : kCiSeeds) {
        const Program p = make_program(seed);
        uint32_t code = 0;
        for (const Placement &at : kPlacements) {
            if (!placement_runs(at, GetParam(), false))
                continue;
            if (at.follows)
                code = xmem_code_of(dir, p.source, GetParam(), false, code);
            const RunResult r = compile_and_run(dir, placement_text(at, seed, code) + p.source, GetParam());
            code = code_after(at, dir, code);
            EXPECT_EQ(r.failure, "") << "seed " << seed << " " << at.name;
            if (r.printed != p.expected)
                ADD_FAILURE() << "seed " << seed << " " << at.name << ": " << first_difference(r.printed, p.expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, RandomConcurrentPrograms, ::testing::ValuesIn(kRunVariants),
                         [](const auto &i) { return std::string(i.param.name); });

// Bodies left by jumps: every statement of the axis is drawn over a few seeds.
TEST(RandomConcurrentLeaveModel, DrawsEveryJumpAndSuspension)
{
    const Program a = make_program(1, kAllShapes, true), b = make_program(1, kAllShapes, true);
    EXPECT_EQ(a.source, b.source);
    EXPECT_EQ(a.expected, b.expected);
    EXPECT_NE(a.source, make_program(1).source);
    std::string all;
    for (uint32_t seed = 1; seed <= 12; ++seed)
        all += make_program(seed, kAllShapes, true).source;
    for (const char *text : {"int lv0(void)", ") return c + 500 + it;", ") return 500;", ") break;", ") continue;", ") goto out",
                             ") abort;", ") return t0 * ", ") goto g", "unsigned char b", "yield;", "waitfor(",
                             "waitfordone", "waitforfirstdone", "scofunc", "        slice(", "costate cs", "for (it = 0; it < 2;",
                             "if (pass % "})
        EXPECT_NE(all.find(text), std::string::npos) << text;
}

class RandomConcurrentLeave : public Folder, public ::testing::WithParamInterface<LeaveVariant> {};

TEST_P(RandomConcurrentLeave, PrintWhatTheModelSchedules)
{
    for (uint32_t seed : kCiLeaveSeeds) {
        const Program p = make_program(seed, kAllShapes, true);
        uint32_t code = 0;
        for (const Placement &at : kPlacements) {
            if (!placement_runs(at, GetParam().v, GetParam().ram))
                continue;
            if (at.follows)
                code = xmem_code_of(dir, p.source, GetParam().v, GetParam().ram, code);
            const RunResult r =
                compile_and_run(dir, placement_text(at, seed, code) + p.source, GetParam().v, GetParam().ram);
            code = code_after(at, dir, code);
            EXPECT_EQ(r.failure, "") << "seed " << seed << " " << at.name;
            if (r.printed != p.expected)
                ADD_FAILURE() << "seed " << seed << " " << at.name << ": " << first_difference(r.printed, p.expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, RandomConcurrentLeave, ::testing::ValuesIn(kLeaveVariants),
                         [](const auto &i) { return std::string(i.param.v.name); });

// "./kx randconc N [--first SEED] [--without SHAPE,...]": N programs from seed SEED on
// (KX_RANDCONC_SEEDS, KX_RANDCONC_FIRST, KX_RANDCONC_WITHOUT), each under every placement on
// every processor variant. At the end, per placement and variant: programs run, wrong and
// failed to compile (by their first message). A program that went wrong is kept as
// kx-randconc-kept/seedN.c in the temporary folder (as written; the placements that went wrong
// named in seedN.failed), with what it must print in seedN.expected. With KX_RANDCONC_LEAVE=1
// ("--leave") the programs are those of bodies left by jumps, run on the variants loaded to RAM
// too. Without KX_RANDCONC_SEEDS the test is skipped.
TEST(RandomConcurrentSeeds, PrintWhatTheModelSchedules)
{
    const uint64_t seeds = env_count("KX_RANDCONC_SEEDS", 0);
    if (seeds == 0)
        GTEST_SKIP() << "run by ./kx randconc N";
    const uint64_t first = env_count("KX_RANDCONC_FIRST", 1);
    const bool leave = env_count("KX_RANDCONC_LEAVE", 0) != 0;
    std::vector<LeaveVariant> variants;
    for (const LeaveVariant &v : kLeaveVariants)
        if (leave || !v.ram)
            variants.push_back(v);
    // KX_RANDCONC_ONLY ("--only"): the runs named "placement variant", separated by commas.
    const char *only_env = std::getenv("KX_RANDCONC_ONLY");
    const std::string only = only_env && *only_env ? "," + std::string(only_env) + "," : "";
    const char *without = std::getenv("KX_RANDCONC_WITHOUT");
    std::string unknown;
    const uint32_t shapes = shapes_without(without ? without : "", unknown);
    std::string names;
    for (const char *n : kShapeNames)
        names += std::string(names.empty() ? "" : ", ") + n;
    ASSERT_EQ(unknown, "") << "no shape " << unknown << " (shapes: " << names << ")";
    const fs::path dir = short_temp_root() / ("kx-randconc-" + std::to_string(::getpid()));
    const fs::path kept = short_temp_root() / "kx-randconc-kept";
    fs::create_directories(dir);
    struct Tally {
        uint64_t ran = 0, wrong = 0, failed = 0;
        std::map<std::string, uint64_t> messages;
    };
    std::map<std::string, Tally> tally;  // by "placement variant"
    std::vector<std::string> order;
    for (uint64_t seed = first; seed < first + seeds; ++seed) {
        const Program p = make_program(static_cast<uint32_t>(seed), shapes, leave);
        std::string failed;
        std::map<std::string, uint32_t> code;  // by variant: the xmem code "follows" draws in
        for (const Placement &at : kPlacements)
            for (const LeaveVariant &lv : variants) {
                const ProcessorVariant &v = lv.v;
                if (!placement_runs(at, v, lv.ram))
                    continue;
                const std::string key = std::string(at.name) + " " + v.name;
                if (!only.empty() && only.find("," + key + ",") == std::string::npos)
                    continue;
                if (!tally.count(key))
                    order.push_back(key);
                Tally &t = tally[key];
                ++t.ran;
                if (at.follows)
                    code[v.name] = xmem_code_of(dir, p.source, v, lv.ram, code[v.name]);
                const RunResult r = compile_and_run(dir, placement_text(at, seed, code[v.name]) + p.source, v, lv.ram);
                code[v.name] = code_after(at, dir, code[v.name]);
                if (!r.compiled) {
                    ++t.failed;
                    const std::string said = failure_from_first_error(r.failure);
                    std::string line = said.substr(0, said.find('\n'));
                    const size_t place = line.find("conc.c:");
                    if (place != std::string::npos) {
                        const size_t text = line.find(": ", place);
                        line = line.substr(0, place) + (text == std::string::npos ? "" : line.substr(text + 2));
                    }
                    ++t.messages[line];
                    std::printf("seed %llu %s: %s\n", static_cast<unsigned long long>(seed), key.c_str(),
                                said.substr(0, 300).c_str());
                    failed += key + ": " + said.substr(0, 300) + "\n";
                } else if (r.printed != p.expected || !r.failure.empty()) {
                    ++t.wrong;
                    const std::string what = first_difference(r.printed, p.expected) + " " + r.failure.substr(0, 200);
                    std::printf("seed %llu %s: %s\n", static_cast<unsigned long long>(seed), key.c_str(), what.c_str());
                    failed += key + ": " + what + "\n";
                }
            }
        if (!failed.empty()) {
            fs::create_directories(kept);
            const std::string stem = "seed" + std::to_string(seed);
            write_file(kept / (stem + ".c"), p.source);
            write_file(kept / (stem + ".expected"), p.expected);
            write_file(kept / (stem + ".failed"), failed);
        }
        std::fflush(stdout);
    }
    fs::remove_all(dir);
    std::string summary = "\nseeds " + std::to_string(first) + " to " + std::to_string(first + seeds - 1) + "\n";
    uint64_t bad = 0;
    for (const std::string &key : order) {
        const Tally &t = tally[key];
        char line[160];
        std::snprintf(line, sizeof line, "%-30s %6llu programs, %4llu wrong, %4llu failed to compile\n", key.c_str(),
                      static_cast<unsigned long long>(t.ran), static_cast<unsigned long long>(t.wrong),
                      static_cast<unsigned long long>(t.failed));
        summary += line;
        for (const auto &[message, n] : t.messages)
            summary += "    " + message + ": " + std::to_string(n) + "\n";
        bad += t.wrong + t.failed;
    }
    std::fputs(summary.c_str(), stdout);
    EXPECT_FALSE(order.empty()) << "no run is named " << only_env;
    EXPECT_EQ(bad, 0u);
}

}  // namespace
