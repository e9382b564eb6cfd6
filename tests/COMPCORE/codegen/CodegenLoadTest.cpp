// Loads, stores, pushes and pops of value nodes and the pending value: every type copied from
// every place into a variable on the simulated CPU, the exact lines of the register shuffles and
// address loads, the runtime routines of 4-byte moves run with our runtime library, and the
// refusals of what cannot be moved.
#include "CodegenFixture.h"

#include "codegen/CC_Z80CALL.h"
#include "codegen/CC_Z80LOAD.h"

#include <functional>
#include <ostream>

namespace {

using namespace codegen_test;

constexpr uint32_t kSizeFlag = 1u << 12;  // the function is compiled for size
constexpr uint32_t kFieldF = 1u << 14;    // the six-bit field F, not zero

// Installs a function context whose options callback returns options and whose IX-frame callback
// returns ix; the last two members stay empty. Both values are captured by copy, so the callbacks
// stay valid after this returns.
void use_function(uint32_t options, bool ix = false)
{
    set_codegen_function_context({[=] { return options; }, [=] { return ix; }, {}, {}});
}

// ---- every type from every place, loaded and stored into a second variable -----------------------

struct TypeRow {
    const char *name;
    // The type code given to the object builders: 1 char, 2 int, 3 unsigned, 4 long, 5 ulong, 7
    // float, as the row names show.
    uint16_t type;
    // kDeclPointer turns the char row into a pointer, which moves two bytes.
    uint32_t declarator;
    // Bytes compared after the copy. Four bytes are always laid at the source, with 0x99 past
    // size, so an overlong load would carry 0x99 into the target.
    int size;
};

const TypeRow kTypes[] = {
    {"char", 1, 0, 1},     {"int", 2, 0, 2},   {"unsigned", 3, 0, 2},
    {"long", 4, 0, 4},     {"ulong", 5, 0, 4}, {"float", 7, 0, 4},
    {"pointer", 1, kDeclPointer, 2},
};

// "stacked" starts from the same global as "global" but is pushed and loaded back before the
// store. The near offsets ±8 lie inside -128..127, while sp_far's 300 and ix_far's -200 do not.
enum class Place { constant, global, sp_near, sp_far, ix_near, ix_far, stacked };

struct PlaceRow {
    const char *name;
    Place place;
};

// Both sets reach every place; an automatic variable of a function without IX frame lies above
// SP (the Z180 has no word form from SP: its address goes through HL).
const PlaceRow kPlaces[] = {
    {"constant", Place::constant}, {"global", Place::global}, {"sp_near", Place::sp_near},
    {"sp_far", Place::sp_far},     {"ix_near", Place::ix_near}, {"ix_far", Place::ix_far},
    {"stacked", Place::stacked},
};

struct CopyCase {
    std::string name;
    TypeRow type;
    PlaceRow place;
    int cpu;  // 1 F80, 0 Z180
};
// Googletest prints a parameter with PrintTo in failure messages, so a failing case shows its name
// rather than raw bytes.
void PrintTo(const CopyCase &c, std::ostream *os) { *os << c.name; }

// 2 CPUs × 7 types × 7 places give 98 cases, named like "f80_long_ix_far".
std::vector<CopyCase> copy_cases()
{
    std::vector<CopyCase> out;
    for (int cpu : {1, 0})
        for (const TypeRow &t : kTypes)
            for (const PlaceRow &p : kPlaces)
                out.push_back({std::string(cpu ? "f80_" : "z180_") + t.name + "_" + p.name,
                               t, p, cpu});
    return out;
}

// Where the source lies, and the registers that reach it.
constexpr uint16_t kSp = kData + 0x100;
// The regions stay apart. sp_far reads kSp+300 = kData+0x22C..0x22F, below ix_far's kIx-200 =
// kData+0x238..0x23B. The global source sits at kData..kData+3 and the target at kData+0x40..0x44.
constexpr uint16_t kIx = kData + 0x300;
constexpr uint16_t kTarget = kData + 0x40;
constexpr uint8_t kSource[4] = {0x87, 0x65, 0x43, 0x21};  // low byte with its sign bit set

class ValueCopy : public CodegenTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(ValueCopy, LoadThenStoreCopiesTheExactBytes)
{
    const CopyCase &c = GetParam();
    (void)select_target_cpu(0, c.cpu == 1 ? 0 : 1);
    // Only the two IX places run with an IX frame; the other automatics are addressed from SP.
    const bool ix = c.place.place == Place::ix_near || c.place.place == Place::ix_far;
    use_function(0, ix);
    const uint16_t type = c.type.type;
    const uint32_t decl = c.type.declarator;
    uint16_t at = kData;  // where the source's bytes lie
    object source;
    switch (c.place.place) {
    case Place::constant: {
        // Packs kSource little-endian into v, size bytes only; for an int v is 0x6587, for a char
        // 0x87.
        uint32_t v = 0;
        for (int i = 0; i < c.type.size; ++i)
            v |= uint32_t(kSource[i]) << (8 * i);
        source = constant(type, v, decl);
        break;
    }
    case Place::global:
    // "stacked" reads the same global; what sets it apart is the push and second load below.
    case Place::stacked: source = variable(type, kData, decl); break;
    // Offset 8 from SP lies at kSp+8 once the run starts with SP = kSp.
    case Place::sp_near: source = automatic(type, 8, decl); at = kSp + 8; break;
    case Place::sp_far: source = automatic(type, 300, decl); at = kSp + 300; break;
    // With an IX frame the automatics lie below IX, so offset -8 reads kIx-8.
    case Place::ix_near: source = automatic(type, -8, decl); at = kIx - 8; break;
    case Place::ix_far: source = automatic(type, -200, decl); at = kIx - 200; break;
    }
    for (int i = 0; i < 4; ++i)
        data[static_cast<uint16_t>(at + i)] = i < c.type.size ? kSource[i] : 0x99;
    // Five 0xEE bytes, one past the largest size, catch a store that writes too much.
    for (int i = 0; i < 5; ++i)
        data[static_cast<uint16_t>(kTarget + i)] = 0xEE;

    const uint32_t start = here();
    gen_load_value(&source);
    // After the push the object is on the stack (kind 254), and the second gen_load_value must
    // bring it back into registers.
    if (c.place.place == Place::stacked) {
        gen_push_value(&source);
        EXPECT_EQ(source.kind, 254);
        gen_load_value(&source);
    }
    EXPECT_EQ(source.kind, 255);
    object target = variable(type, kTarget, decl);
    gen_store_registers(&target);
    EXPECT_TRUE(summaries().empty()) << summaries().front();
    // Every push was popped again, so the tracked offset is back at 0.
    EXPECT_EQ(stack_offset(), 0);

    vsim::CpuState initial = fresh_cpu();
    initial.sp = kSp;
    initial.ix = kIx;
    const RunResult r = run(start, addr_offset(here()), &initial);
    ASSERT_TRUE(r.stopped);
    for (int i = 0; i < c.type.size; ++i)
        EXPECT_EQ(ram(static_cast<uint16_t>(kTarget + i)), kSource[i]) << "byte " << i;
    EXPECT_EQ(ram(static_cast<uint16_t>(kTarget + c.type.size)), 0xEE) << "a byte too many";
    // SP back at kSp shows the run also left the real stack balanced.
    EXPECT_EQ(r.cpu.sp, kSp);
}

INSTANTIATE_TEST_SUITE_P(All, ValueCopy, ::testing::ValuesIn(copy_cases()),
                         [](const auto &i) { return i.param.name; });

// ---- exact lines -------------------------------------------------------------------------------------

struct LinesCase {
    const char *name;
    int cpu;
    std::function<void()> emit;
    std::vector<std::string> lines;
};
void PrintTo(const LinesCase &c, std::ostream *os) { *os << c.name; }

const LinesCase kLineCases[] = {
    {"char_byte_request_then_into_hl", 1,
     [] {
         // A byte load (third argument true) leaves the char in A and sets inByteRegister. The
         // full load that follows widens it into HL and clears the flag.
         object c = variable(1, kData);
         MoveObject byte(&c);
         byte.load(kRidNone, false, true);
         EXPECT_TRUE(obj_flag(&c, inByteRegister));
         gen_load_value(&c);
         EXPECT_FALSE(obj_flag(&c, inByteRegister));
     },
     {"ld a, (0x8000)", "ld l, a", "ld h, 0"}},
    {"char_in_a_into_bc_and_de", 1,
     [] {
         // Chars held in A, each widened into BC and then DE with a zero high byte.
         object c = held(1, 0, true);
         MoveObject bc(&c);
         bc.load(kRidBC, false, false);
         object d = held(1, 0, true);
         MoveObject de(&d);
         de.load(kRidDE, false, false);
     },
     {"ld c, a", "ld b, 0", "ld e, a", "ld d, 0"}},
    {"char_global_widened", 1, [] { object c = variable(1, kData); gen_load_value(&c); },
     {"ld hl, (0x8000)", "ld h, 0"}},
    {"io_char_read_alone", 1,
     [] {
         // The I/O char is read through A alone, where the plain global above is read as a word
         // into HL with H cleared.
         object c = variable(1, kData);
         set_obj_flag(&c, internalIo, true);
         gen_load_value(&c);
     },
     {"ld a, (0x8000)", "ld l, a", "ld h, 0"}},
    {"int_reloads", 1,
     [] {
         // Ints held in HL take different reloads: into A, only "ld a, l"; into BC, two byte
         // copies; into DE, "ex de, hl"; into HL, no line at all.
         object a = held(2), b = held(2), c = held(2), d = held(2);
         MoveObject(&a).load(kRidA, false, false);
         MoveObject(&b).load(kRidBC, false, false);
         MoveObject(&c).load(kRidDE, false, false);
         MoveObject(&d).load(kRidHL, false, false);
     },
     {"ld a, l", "ld b, h", "ld c, l", "ex de, hl"}},
    {"long_stays_in_bc_de", 1, [] { object l = held(5); gen_load_value(&l); }, {}},
    {"pointer_loaded_as_address_word", 1,
     [] { object p = variable(2, kData, kDeclPointer); gen_load_value(&p); },
     {"ld hl, (0x8000)"}},
    {"array_decays_to_its_address", 1,
     [] {
         static const uint16_t dims[] = {4, 3};
         // Two array levels packed four bits apart; decl_level(..., 0) reads the top one below.
         object a = variable(2, kData + 0x10, kDeclArray | kDeclArray << 4);
         a.dims = dims;
         a.dim_count = 2;
         // Loading the array gives its address, a constant put in HL. The top level becomes a
         // pointer, dims moves past its first dimension, and the object is not marked as an
         // address held in registers.
         gen_load_value(&a);
         EXPECT_EQ(decl_level(a.declarator, 0), kDeclPointer);
         EXPECT_EQ(a.dims, dims + 1);
         EXPECT_FALSE(obj_flag(&a, addressInRegisters));
     },
     {"ld hl, 0x8010"}},
    {"address_of_global_into_de", 1,
     [] {
         object g = variable(4, kData + 8);
         MoveObject m(&g);
         // The second argument asks for the address: the global's address goes into DE and
         // addressInRegisters is set.
         m.load(kRidDE, true, false);
         EXPECT_TRUE(obj_flag(&g, addressInRegisters));
     },
     {"ld de, 0x8008"}},
    {"address_of_automatic", 1,
     [] {
         object a = automatic(2, 4);
         // Offset 4 is taken as SP+4, computed in HL.
         gen_load_address_hl(&a);
     },
     {"ld hl, 4", "add hl, sp"}},
    {"address_of_automatic_with_field_f", 1,
     [] {
         // With option bit 14 the SP base is taken first and offset 4 is added through DE, which
         // is pushed and popped around it.
         use_function(kFieldF);
         object a = automatic(2, 4);
         gen_load_address_hl(&a);
     },
     {"ld hl, 0", "add hl, sp", "push de", "ld de, 4", "add hl, de", "pop de"}},
    {"address_of_automatic_into_bc", 1,
     [] {
         object a = automatic(2, 6);
         // The address is computed in HL and then copied into BC.
         MoveObject(&a).load_address(kRidBC);
     },
     {"ld hl, 6", "add hl, sp", "ld b, h", "ld c, l"}},
    {"stacked_address_popped", 1,
     [] {
         object s;
         // Kind 254, type 2, last argument true: an address on the stack, so loading it into DE is
         // one pop.
         obj_set(&s, 254, 2, 0, true);
         MoveObject(&s).load_address(kRidDE);
     },
     {"pop de"}},
    {"long_pushed_high_word_first_popped_in_order", 1,
     [] {
         object l = held(5);
         // held(5) is a value in BC:DE. BC is pushed first, so the offset reaches -4, and the pop
         // restores DE then BC, bringing it back to 0.
         gen_push_value(&l);
         EXPECT_EQ(stack_offset(), -4);
         MoveObject(&l).pop(kRidNone);
         EXPECT_EQ(stack_offset(), 0);
     },
     {"push bc", "push de", "pop de", "pop bc"}},
    {"char_in_a_pushed_as_int", 1,
     [] {
         object c = held(1, 0, true);
         // A push moves a word, so the char in A is widened into HL first and the object's type
         // becomes int.
         gen_push_value(&c);
         EXPECT_EQ(c.type, 2);
     },
     {"ld l, a", "ld h, 0", "push hl"}},
    {"held_address_pushed", 1, [] { object a = held_address(5); gen_push_value(&a); },
     {"push hl"}},
    {"char_stored_from_l", 1,
     [] {
         object c = variable(1, kData);
         // Only "ld a, l" is listed. Afterwards the object counts as held in registers (kind 255)
         // with its byte in A.
         gen_store_registers(&c);
         EXPECT_TRUE(obj_flag(&c, inByteRegister));
         EXPECT_EQ(c.kind, 255);
     },
     {"ld a, l"}},
    {"store_through_stacked_address_f80", 1,
     [] {
         object p;
         obj_set(&p, 254, 2, 0, true);
         // The stacked address is popped into IY and HL is written through it; the pop raises the
         // tracked offset by 2.
         gen_store_registers(&p);
         EXPECT_EQ(stack_offset(), 2);
     },
     {"pop iy", "ld (iy+0), hl"}},
    // the Z180 has no "ld (iy+d), hl"
    {"store_through_stacked_address_z180", 0,
     [] {
         object p;
         obj_set(&p, 254, 3, 0, true);
         // Type 3 through a stacked address on the Z180 is written as two byte stores, low byte at
         // IY+0.
         gen_store_registers(&p);
     },
     {"pop iy", "ld (iy+0), l", "ld (iy+1), h"}},
    {"int_automatic_beyond_displacement_through_bc", 1,
     [] {
         object a = automatic(2, 300);
         // Offset 300 needs its address computed in HL. The value therefore waits in BC and is
         // copied back into HL; WordStoredThroughBcIsStillTheResultInHl runs this path.
         gen_store_registers(&a);
     },
     {"ld b, h", "ld c, l", "ld hl, 300", "add hl, sp", "ld h, b", "ld l, c"}},
    {"store_suppressed_only_clears_its_bits", 1,
     [] {
         object g = variable(2, kData);
         set_obj_flag(&g, storeSuppressed, true);
         set_obj_flag(&g, noLoadNeeded, true);
         // With storeSuppressed the store emits nothing; it only clears storeSuppressed and
         // noLoadNeeded, and the object keeps kind 1.
         gen_store_registers(&g);
         EXPECT_FALSE(obj_flag(&g, storeSuppressed));
         EXPECT_FALSE(obj_flag(&g, noLoadNeeded));
         EXPECT_EQ(g.kind, 1);
     },
     {}},
    {"no_code_node_emits_nothing", 1,
     [] {
         object g = variable(2, kData);
         set_obj_flag(&g, noCode, true);
         // A noCode object makes both the load and the store emit nothing.
         gen_load_value(&g);
         gen_store_registers(&g);
     },
     {}},
    {"no_load_needed", 1,
     [] {
         object g = variable(2, kData);
         set_obj_flag(&g, noLoadNeeded, true);
         // noLoadNeeded skips the load and leaves the object as it was, kind 1.
         gen_load_value(&g);
         EXPECT_EQ(g.kind, 1);
     },
     {}},
    {"void_value_needs_no_load", 1, [] { object v = variable(12, kData); gen_load_value(&v); },
     {}},
    {"value_as_int_char_in_hl_retyped", 1,
     [] {
         object c = held(1);
         // A char in HL is retyped to int without any code, and a char in A keeps type 1. A char
         // global is loaded into A with inByteRegister set, and only this last one lists a line.
         gen_load_value_as_int(&c);
         EXPECT_EQ(c.type, 2);
         object a = held(1, 0, true);
         gen_load_value_as_int(&a);
         EXPECT_EQ(a.type, 1);
         object g = variable(1, kData);
         gen_load_value_as_int(&g);
         EXPECT_TRUE(obj_flag(&g, inByteRegister));
     },
     {"ld a, (0x8000)"}},
    {"fresh_constants", 1,
     [] {
         object pending = held(2);
         // The int waits in HL. Loading DE leaves it waiting. Loading 42, a new value in HL,
         // pushes it first (kind 254) and clears the comparison result set just before.
         defer_load(&pending, false);
         set_condition_state(true, true);
         gen_load_register_const(kRidDE, 7);
         EXPECT_EQ(pending_value(), &pending) << "DE leaves HL alone";
         gen_load_new_value(42);
         EXPECT_EQ(pending.kind, 254);
         EXPECT_FALSE(comparison_result_in_registers());
     },
     {"ld de, 0x7", "push hl", "ld hl, 0x2a"}},
};

class MoveLines : public CodegenTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(MoveLines, AreWritten)
{
    (void)select_target_cpu(0, GetParam().cpu == 1 ? 0 : 1);
    GetParam().emit();
    EXPECT_EQ(lines(), GetParam().lines);
    EXPECT_TRUE(summaries().empty()) << summaries().front();
}

INSTANTIATE_TEST_SUITE_P(All, MoveLines, ::testing::ValuesIn(kLineCases),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(CodegenTest, PopToRegistersPopsAStackedValueAndTellsWhetherMemoryFollows)
{
    object s;
    obj_set(&s, 254, 4, 0, false);
    // The stacked long (last argument false, unlike the stacked addresses above) is popped into DE
    // then BC and becomes kind 255. pop_to_registers returns true only for the global.
    EXPECT_FALSE(MoveObject(&s).pop_to_registers());
    EXPECT_EQ(s.kind, 255);
    EXPECT_EQ(lines(), (std::vector<std::string>{"pop de", "pop bc"}));
    object g = variable(2, kData);
    EXPECT_TRUE(MoveObject(&g).pop_to_registers());
    object h = held(2);
    EXPECT_FALSE(MoveObject(&h).pop_to_registers());
    object c = constant(2, 1);
    EXPECT_FALSE(MoveObject(&c).pop_to_registers());
}

// ---- runs of addresses, pushes and the stores that go through HL -----------------------------------

TEST_F(CodegenTest, AddressOfAnAutomaticIsItsAddressEitherWay)
{
    for (const uint32_t options : {0u, kFieldF}) {
        use_function(options);
        const uint32_t start = here();
        gen_push_register(kRidBC);  // the stack offset counts it
        object a = automatic(2, 4);
        gen_load_address_hl(&a);
        vsim::CpuState initial = fresh_cpu();
        initial.sp = kSp;
        initial.set_de(0x1357);
        const RunResult r = run(start, addr_offset(here()), &initial);
        ASSERT_TRUE(r.stopped);
        // After the push SP is kSp-2, and the offset counts the 2 pushed bytes. HL is therefore
        // kSp-2+2+4 = kSp+4 with either option set.
        EXPECT_EQ(r.cpu.hl(), kSp - 2 + 2 + 4) << "options " << options;
        // DE unchanged shows the kFieldF form restores what it borrows.
        EXPECT_EQ(r.cpu.de(), 0x1357);
        EXPECT_EQ(r.cpu.sp, kSp - 2);
        // Emitted after the run's end, so it never executes; it only brings the tracked offset
        // back before the next iteration.
        gen_pop_register(kRidBC);
    }
}

TEST_F(CodegenTest, LongPushedLeavesItsLowWordAtTheStackPointer)
{
    const uint32_t start = here();
    object l = held(4);
    gen_push_value(&l);
    vsim::CpuState initial = fresh_cpu();
    initial.sp = kSp;
    initial.set_bc(0x1234);
    initial.set_de(0x5678);
    const RunResult r = run(start, addr_offset(here()), &initial);
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.sp, kSp - 4);
    const std::vector<uint8_t> stacked = {ram(kSp - 4), ram(kSp - 3), ram(kSp - 2), ram(kSp - 1)};
    // The low word DE=0x5678 lies at SP and the high word 0x1234 above it, each low byte first.
    EXPECT_EQ(stacked, (std::vector<uint8_t>{0x78, 0x56, 0x34, 0x12}));
}

struct StoreRun {
    const char *name;
    int cpu;
    std::function<object()> lvalue;  // its bytes end at kTarget
    std::function<void()> emit_value;
    std::vector<uint8_t> stored;
};
void PrintTo(const StoreRun &c, std::ostream *os) { *os << c.name; }

// Where the stores through HL put their value: automatic variables are placed there by SP or IX.
constexpr uint16_t kStoreAt = kData + 0x200;

// Loads kStoreAt into HL as a new value, marks it as a held address of type 2 and pushes it, so it
// comes back with kind 254. Callers set the type of the pointee.
object pushed_address()
{
    gen_load_new_value(kStoreAt);
    object p = held_address(2);
    gen_push_value(&p);
    return p;
}

// A char given 0x1C3 must store only 0xC3. long_automatic_beyond_frame is the one case that
// installs an IX frame, doing so inside its lvalue callback before the value is emitted.
const StoreRun kStoreRuns[] = {
    {"int_through_stacked_address_f80", 1, [] {
         object p = pushed_address();
         p.type = 2;
         return p;
     },
     [] { gen_load_new_value(0x4321); }, {0x21, 0x43}},
    {"int_through_stacked_address_z180", 0, [] {
         object p = pushed_address();
         p.type = 2;
         return p;
     },
     [] { gen_load_new_value(0x4321); }, {0x21, 0x43}},
    {"char_through_stacked_address", 1, [] {
         object p = pushed_address();
         p.type = 1;
         return p;
     },
     [] { gen_load_new_value(0x7F); }, {0x7F}},
    {"long_through_stacked_address", 1, [] {
         object p = pushed_address();
         p.type = 5;
         return p;
     },
     [] {
         // Stored low byte first: 0D F0 FE CA.
         object c = constant(5, 0xCAFEF00D);
         gen_load_value(&c);
     },
     {0x0D, 0xF0, 0xFE, 0xCA}},
    {"int_automatic_beyond_displacement", 1, [] { return automatic(2, 300); },
     [] { gen_load_new_value(0x0BAD); }, {0xAD, 0x0B}},
    {"char_automatic", 1, [] { return automatic(1, 5); },
     [] { gen_load_new_value(0x1C3); }, {0xC3}},
    // A function without IX frame on the Z180: the address from SP through HL.
    {"z180_int_automatic_without_frame", 0, [] { return automatic(2, 4); },
     [] { gen_load_new_value(0x0BAD); }, {0xAD, 0x0B}},
    {"z180_char_automatic_without_frame", 0, [] { return automatic(1, 5); },
     [] { gen_load_new_value(0x1C3); }, {0xC3}},
    {"z180_long_automatic_without_frame", 0, [] { return automatic(5, 300); },
     [] {
         object c = constant(5, 0xCAFEF00D);
         gen_load_value(&c);
     },
     {0x0D, 0xF0, 0xFE, 0xCA}},
    {"long_automatic_beyond_frame", 1, [] {
         use_function(0, true);
         return automatic(4, 200);
     },
     [] {
         object c = constant(4, 0x01020304);
         gen_load_value(&c);
     },
     {0x04, 0x03, 0x02, 0x01}},
};

class StoreThrough : public CodegenTest, public ::testing::WithParamInterface<StoreRun> {};

TEST_P(StoreThrough, PutsTheValueInMemory)
{
    const StoreRun &c = GetParam();
    (void)select_target_cpu(0, c.cpu == 1 ? 0 : 1);
    const uint32_t start = here();
    // The lvalue, which may push an address, comes before the value, and the store then pops that
    // address back.
    object lvalue = c.lvalue();
    const bool pushed = lvalue.kind == 254;
    c.emit_value();
    gen_store_registers(&lvalue);
    EXPECT_TRUE(summaries().empty()) << summaries().front();
    EXPECT_EQ(stack_offset(), 0);
    for (int i = 0; i < 5; ++i)
        data[static_cast<uint16_t>(kStoreAt + i)] = 0xEE;
    vsim::CpuState initial = fresh_cpu();
    // An automatic at offset d lies at SP + d (or IX + d): both put it at kStoreAt.
    const CodegenFunctionContext &function = codegen_function_context();
    // For automatic(2, 300) without a frame, SP = kStoreAt-300, so SP+300 = kStoreAt. With an IX
    // frame SP stays at kStoreAt and IX = kStoreAt-d. A pushed address has d = 0 and is itself
    // kStoreAt.
    const bool ix = function.ix_frame && function.ix_frame();
    const int16_t d = pushed ? 0 : static_cast<int16_t>(lvalue.value);
    initial.sp = pushed || ix ? kStoreAt : static_cast<uint16_t>(kStoreAt - d);
    initial.ix = static_cast<uint16_t>(kStoreAt - d);
    const RunResult r = run(start, addr_offset(here()), &initial);
    ASSERT_TRUE(r.stopped);
    for (size_t i = 0; i < c.stored.size(); ++i)
        EXPECT_EQ(ram(static_cast<uint16_t>(kStoreAt + i)), c.stored[i]) << "byte " << i;
    EXPECT_EQ(ram(static_cast<uint16_t>(kStoreAt + c.stored.size())), 0xEE) << "a byte too many";
    // SP unchanged shows the pushed address was popped again at run time.
    EXPECT_EQ(r.cpu.sp, initial.sp);
}

INSTANTIATE_TEST_SUITE_P(All, StoreThrough, ::testing::ValuesIn(kStoreRuns),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(CodegenTest, WordStoredThroughBcIsStillTheResultInHl)
{
    const uint32_t start = here();
    // 0x2468 goes through BC while HL computes SP+300, and HL must hold it again afterwards.
    gen_load_new_value(0x2468);
    object a = automatic(2, 300);
    gen_store_registers(&a);
    vsim::CpuState initial = fresh_cpu();
    initial.sp = kData;
    const RunResult r = run(start, addr_offset(here()), &initial);
    ASSERT_TRUE(r.stopped);
    EXPECT_EQ(r.cpu.hl(), 0x2468);
    // After the store the object counts as the value held in registers, not as an address.
    EXPECT_EQ(a.kind, 255);
    EXPECT_FALSE(obj_flag(&a, addressInRegisters));
}

// ---- constants stored ----------------------------------------------------------------------------------

struct ConstantStoreCase {
    const char *name;
    int cpu;
    // Passed to use_function; every case here passes 0.
    uint32_t options;
    std::function<object()> lvalue;  // reaches kTarget
    object value;
    // Only the listed lines. Stores through HL or an IX frame list none, yet their bytes still
    // reach memory.
    std::vector<std::string> lines;
    std::vector<uint8_t> stored;
};
void PrintTo(const ConstantStoreCase &c, std::ostream *os) { *os << c.name; }

// 165 is 0xA5 in decimal. Storage codes 1 and 2 on a held address push it, load the constant into
// HL and pop the address into IY. Long and float constants split into DE for the low word and BC
// for the high word: 0x3FC00000 gives 0x0 and 0x3fc0.
const ConstantStoreCase kConstantStores[] = {
    {"char_global", 1, 0, [] { return variable(1, kTarget); }, constant(1, 0xA5),
     {"ld a, 165"}, {0xA5}},
    {"char_through_hl", 1, 0, [] { return held_address(1); }, constant(1, 0x5A), {}, {0x5A}},
    {"char_in_frame", 1, 0, [] {
         use_function(0, true);
         return automatic(1, 3);
     },
     constant(1, 0x3C), {}, {0x3C}},
    {"int_global", 1, 0, [] { return variable(2, kTarget); }, constant(2, 0xBEEF),
     {"ld hl, 0xbeef"}, {0xEF, 0xBE}},
    {"int_through_hl", 1, 0, [] { return held_address(3); }, constant(3, 0x1234), {},
     {0x34, 0x12}},
    {"int_in_z180_frame", 0, 0, [] {
         use_function(0, true);
         return automatic(2, -4);
     },
     constant(2, 0x7788), {}, {0x88, 0x77}},
    // A function without IX frame on the Z180: the address from SP through HL.
    {"char_from_sp_z180", 0, 0, [] { return automatic(1, 3); }, constant(1, 0x3C),
     {"ld hl, 3", "add hl, sp"}, {0x3C}},
    {"int_from_sp_z180", 0, 0, [] { return automatic(2, 6); }, constant(2, 0x7788),
     {"ld hl, 6", "add hl, sp"}, {0x88, 0x77}},
    {"long_from_sp_z180", 0, 0, [] { return automatic(4, 300); }, constant(4, 0x01020304),
     {"ld de, 0x304", "ld bc, 0x102", "ld hl, 300", "add hl, sp"}, {0x04, 0x03, 0x02, 0x01}},
    {"shared_int_through_hl_f80", 1, 0, [] {
         object o = held_address(2);
         set_storage_code(o, 1);
         return o;
     },
     constant(2, 0x6655), {"push hl", "ld hl, 0x6655", "pop iy", "ld (iy+0), hl"},
     {0x55, 0x66}},
    {"protected_int_through_hl_z180", 0, 0, [] {
         object o = held_address(2);
         set_storage_code(o, 2);
         return o;
     },
     constant(2, 0x6655),
     {"push hl", "ld hl, 0x6655", "pop iy", "ld (iy+0), l", "ld (iy+1), h"}, {0x55, 0x66}},
    {"long_global_inline", 1, 0, [] { return variable(5, kTarget); }, constant(5, 0x89ABCDEF),
     {"ld de, 0xcdef", "ld bc, 0x89ab"}, {0xEF, 0xCD, 0xAB, 0x89}},
    {"float_through_hl", 1, 0, [] { return held_address(7); }, constant(7, 0x3FC00000),
     {"ld de, 0x0", "ld bc, 0x3fc0"}, {0x00, 0x00, 0xC0, 0x3F}},
};

class ConstantStore : public CodegenTest,
                      public ::testing::WithParamInterface<ConstantStoreCase> {};

TEST_P(ConstantStore, WritesTheConstantLowByteFirst)
{
    const ConstantStoreCase &c = GetParam();
    (void)select_target_cpu(0, c.cpu == 1 ? 0 : 1);
    // Installed before c.lvalue(), so lambdas calling use_function(0, true) replace it with an IX
    // frame.
    use_function(c.options);
    object lvalue = c.lvalue();
    object value = c.value;
    const CodegenFunctionContext &function = codegen_function_context();
    // Kind 2 is the kind of automatic() objects here; without an IX frame they are reached from
    // SP.
    const bool from_sp = lvalue.kind == 2 && !(function.ix_frame && function.ix_frame());
    const auto d = static_cast<int16_t>(lvalue.value);
    const uint32_t start = here();
    gen_store(&lvalue, &value);
    EXPECT_EQ(lines(), c.lines);
    EXPECT_TRUE(summaries().empty()) << summaries().front();
    EXPECT_EQ(stack_offset(), 0);
    for (int i = 0; i < 5; ++i)
        data[static_cast<uint16_t>(kTarget + i)] = 0xEE;
    vsim::CpuState initial = fresh_cpu();
    // An automatic at offset d lies at IX + d, or at SP + d without a frame.
    initial.sp = from_sp ? static_cast<uint16_t>(kTarget - d) : kSp;
    initial.set_hl(kTarget);
    initial.ix = static_cast<uint16_t>(kTarget - d);
    const RunResult r = run(start, addr_offset(here()), &initial);
    ASSERT_TRUE(r.stopped);
    for (size_t i = 0; i < c.stored.size(); ++i)
        EXPECT_EQ(ram(static_cast<uint16_t>(kTarget + i)), c.stored[i]) << "byte " << i;
    EXPECT_EQ(ram(static_cast<uint16_t>(kTarget + c.stored.size())), 0xEE) << "a byte too many";
}

INSTANTIATE_TEST_SUITE_P(All, ConstantStore, ::testing::ValuesIn(kConstantStores),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- 4-byte values through the runtime routines -----------------------------------------------------

struct RoutineCase {
    const char *name;
    uint8_t storage_code;
    uint32_t options;
    const char *load;
    const char *store;
};
void PrintTo(const RoutineCase &c, std::ostream *os) { *os << c.name; }

// The size flag selects llong_/slong_, and storage codes 1 and 2 select the _s and _ss forms
// without it.
const RoutineCase kRoutines[] = {
    {"size_flag", 0, kSizeFlag, "llong_", "slong_"},
    {"shared", 1, 0, "llong_s", "slong_s"},
    {"protected", 2, 0, "llong_ss", "slong_ss"},
};

class LongRoutine : public RuntimeCodegenTest,
                    public ::testing::WithParamInterface<RoutineCase> {};

TEST_P(LongRoutine, LoadsAndStoresWithTheAddressInHl)
{
    const RoutineCase &c = GetParam();
    use_function(c.options);
    object from = variable(5, kData);
    object to = variable(5, kData + 8);
    set_storage_code(from, c.storage_code);
    set_storage_code(to, c.storage_code);
    const uint32_t start = here();
    gen_load_value(&from);
    const uint32_t store_at = here();
    gen_store_registers(&to);
    // The listing shows only the two address loads. The bytes show each operation as 0x21 with the
    // address low byte first, then the routine's 3 call bytes, 6 bytes in all.
    EXPECT_EQ(lines(), (std::vector<std::string>{"ld hl, 0x8000", "ld hl, 0x8008"}));
    std::vector<uint8_t> load = {0x21, 0x00, 0x80};
    for (uint8_t b : call_bytes(c.load))
        load.push_back(b);
    EXPECT_EQ(bytes(start, 6), load);
    std::vector<uint8_t> store = {0x21, 0x08, 0x80};
    for (uint8_t b : call_bytes(c.store))
        store.push_back(b);
    EXPECT_EQ(bytes(store_at, 6), store);
    EXPECT_TRUE(summaries().empty()) << summaries().front();

    // Assigning data replaces its earlier contents with just the four source bytes.
    data = {{kData, 0x11}, {kData + 1, 0x22}, {kData + 2, 0x33}, {kData + 3, 0x44}};
    const RunResult r = run(start, addr_offset(here()));
    ASSERT_TRUE(r.stopped);
    // The load leaves the low word in DE (0x2211) and the high word in BC (0x4433).
    EXPECT_EQ(r.cpu.bc(), 0x4433);
    EXPECT_EQ(r.cpu.de(), 0x2211);
    const std::vector<uint8_t> stored = {ram(kData + 8), ram(kData + 9), ram(kData + 10),
                                         ram(kData + 11)};
    EXPECT_EQ(stored, (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44}));
}

INSTANTIATE_TEST_SUITE_P(All, LongRoutine, ::testing::ValuesIn(kRoutines),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(RuntimeCodegenTest, LongConstantWithTheSizeFlagGoesThroughBcDeOnTheF80)
{
    use_function(kSizeFlag);
    object to = variable(4, kData + 4);
    object value = constant(4, 0x12345678);
    const uint32_t start = here();
    gen_store(&to, &value);
    EXPECT_EQ(lines(), (std::vector<std::string>{"ld hl, 0x8004", "ld de, 0x5678", "ld bc, 0x1234"}));
    // Three 3-byte loads come first, so the slong_ call starts at start+9.
    EXPECT_EQ(bytes(addr_add(start, 9), 3), call_bytes("slong_"));
    const RunResult r = run(start, addr_offset(here()));
    ASSERT_TRUE(r.stopped);
    const std::vector<uint8_t> stored = {ram(kData + 4), ram(kData + 5), ram(kData + 6),
                                         ram(kData + 7)};
    EXPECT_EQ(stored, (std::vector<uint8_t>{0x78, 0x56, 0x34, 0x12}));
}

// The Z180 routine takes the constant from behind its call.
TEST_F(CodegenTest, LongConstantWithTheSizeFlagFollowsTheCallOnTheZ180)
{
    (void)select_target_cpu(0, 1);
    use_function(kSizeFlag);
    // Gives the call a fixed target, so the bytes are CD 00 30 followed by the constant's four
    // bytes, low first.
    define_label("st4_", 0x3000, kLabelGlobal);
    object to = variable(5, kData + 4);
    object value = constant(5, 0x12345678);
    const uint32_t start = here();
    gen_store(&to, &value);
    EXPECT_EQ(lines(), std::vector<std::string>{"ld hl, 0x8004"});
    EXPECT_EQ(emitted(root_code_cache(), addr_add(start, 3)),
              (std::vector<uint8_t>{0xCD, 0x00, 0x30, 0x78, 0x56, 0x34, 0x12}));
}

TEST_F(CodegenTest, LongStoreToAnIoObjectTakesNoRoutine)
{
    use_function(kSizeFlag);
    object io = variable(4, 0x0040);
    set_obj_flag(&io, externalIo, true);
    // Even with the size flag the I/O long is stored as two prefixed word stores, DE to 0x0040 and
    // BC to 0x0042, without a routine.
    gen_store_registers(&io);
    // ioe ld (mn), de ; ioe ld (mn), bc
    EXPECT_EQ(emitted(root_code_cache(), kRootCode),
              (std::vector<uint8_t>{0xDB, 0xED, 0x53, 0x40, 0x00, 0xDB, 0xED, 0x43, 0x42, 0x00}));
}

// ---- the pending value ------------------------------------------------------------------------------

TEST_F(CodegenTest, PendingValueIsPushedBeforeALoadIntoItsRegisters)
{
    object a = held(2);
    defer_load(&a, false);
    EXPECT_EQ(pending_value(), &a);
    object b = variable(2, kData + 2);
    // Loading another value into HL pushes the waiting int first. Afterwards nothing waits, the
    // flushed value is recorded, and claiming returns null.
    gen_load_value(&b);
    EXPECT_EQ(lines(), (std::vector<std::string>{"push hl", "ld hl, (0x8002)"}));
    EXPECT_EQ(pending_value(), nullptr);
    EXPECT_EQ(last_flushed_value(), &a);
    EXPECT_EQ(claim_pending_value(&a), nullptr);
    EXPECT_EQ(a.kind, 254) << "flushed: on the stack";
}

TEST_F(CodegenTest, PendingValueNeverFlushedIsClaimedInRegisters)
{
    object a = held(2);
    defer_load(&a, false);
    object b = variable(4, kData);
    gen_load_value(&b);  // BC:DE leave HL alone
    // The waiting int was never flushed, so claiming it returns it in registers (kind 255) and
    // clears the pending value.
    EXPECT_EQ(claim_pending_value(&a), &a);
    EXPECT_EQ(a.kind, 255);
    EXPECT_EQ(pending_value(), nullptr);
    EXPECT_EQ(lines(), (std::vector<std::string>{"ld de, (0x8000)", "ld bc, (0x8002)"}));
}

TEST_F(CodegenTest, DeferringAnotherValueFlushesTheFirst)
{
    object a = held(4), b = held(2), c = variable(2, kData);
    defer_load(&a, false);
    // Deferring b pushes a, BC then DE. A global c is not in registers and leaves b waiting.
    defer_load(&b, false);
    EXPECT_EQ(a.kind, 254);
    EXPECT_EQ(pending_value(), &b);
    defer_load(&c, false);  // not in registers: nothing changes
    EXPECT_EQ(pending_value(), &b);
    EXPECT_EQ(lines(), (std::vector<std::string>{"push bc", "push de"}));
}

TEST_F(CodegenTest, PendingAddressIsKeptOrDereferencedWhenFlushed)
{
    object kept = held_address(2);
    // The second argument true keeps the address. Loading DE leaves HL alone, and
    // flush_pending_value pushes it with addressInRegisters still set.
    defer_load(&kept, true);
    object other = variable(2, kData);
    MoveObject into_de(&other);
    into_de.load(kRidDE, false, false);
    EXPECT_EQ(pending_value(), &kept) << "a kept address only collides on its own registers";
    flush_pending_value();
    EXPECT_TRUE(obj_flag(&kept, addressInRegisters));

    object value = held_address(2);
    defer_load(&value, false);
    object third = variable(4, kData);
    // An address that is not kept is dereferenced with "ld hl, (hl)" before its push and loses
    // addressInRegisters.
    gen_load_value(&third);  // a held address that is not kept always makes room
    EXPECT_FALSE(obj_flag(&value, addressInRegisters));
    EXPECT_EQ(lines(), (std::vector<std::string>{"ld de, (0x8000)", "push hl", "ld hl, (hl)",
                                                 "push hl", "ld de, (0x8000)",
                                                 "ld bc, (0x8002)"}));
}

// A push while another value waits in registers would bury the waiting value under the pushed
// one: the waiting value goes first, and the push of the other follows without an internal error.
TEST_F(CodegenTest, PushingWhileAnotherValueWaitsPushesTheWaitingOneFirst)
{
    object a = held(2), b = held(4);
    defer_load(&a, false);
    gen_push_value(&b);
    // The waiting int in HL is pushed before the long's BC and DE, so the pushes need no
    // reordering.
    EXPECT_EQ(lines(), (std::vector<std::string>{"push hl", "push bc", "push de"}));
    EXPECT_TRUE(summaries().empty()) << summaries().front();
    EXPECT_EQ(pending_value(), nullptr);
    EXPECT_EQ(a.kind, 254);
}

// Every generated line is read before it is assembled: a value waiting in registers goes onto
// the stack before the first line that would overwrite its registers, push above it, branch or
// call, whichever operation emits it; lines that leave its registers alone, or work on the
// alternate set between two "exx", or release the stack, leave it waiting.
struct WatchCase {
    const char *name;
    uint16_t type;  // of the waiting value (4: long in BC:DE, 2: int in HL, 1 in A: char in A)
    bool in_a;
    // Lines passed through outasm after the value is deferred.
    std::vector<std::string> emitted;
    // Whether a push must come before the first of those lines.
    bool saved;
};
void PrintTo(const WatchCase &c, std::ostream *os) { *os << c.name; }

// A long in BC:DE is saved before "ld b, 0", "pop de" after a push, "ex de, hl", "mul", a call or
// a jr. It is left waiting by HL and A work, by stores to memory and by the alternate set. An int
// in HL is saved before "sbc hl, de" but not before "ld a" or "add sp". A char in A is saved
// before "or" and before "ld hl, 0".
const WatchCase kWatchCases[] = {
    {"long_vs_ld_b", 4, false, {"ld b, 0"}, true},
    {"long_vs_pop_de_after_push", 4, false, {"push hl", "add hl, hl", "pop de", "add hl, de"}, true},
    {"long_vs_ex_de_hl", 4, false, {"ex de, hl"}, true},
    {"long_vs_mul", 4, false, {"mul"}, true},
    {"long_vs_call", 4, false, {"call c_asr"}, true},
    {"long_vs_jr", 4, false, {"jr z, here"}, true},
    {"long_vs_ld_hl", 4, false, {"ld hl, 5", "add hl, hl", "ld a, l", "inc hl"}, false},
    {"long_vs_alternate_set", 4, false, {"exx", "ld b, 0", "ld de, 3", "exx"}, false},
    {"long_vs_ld_to_memory", 4, false, {"ld (0x9000), bc"}, false},
    {"int_vs_ld_a", 2, false, {"ld a, 7", "and 0x0f", "ld b, a", "ld c, 0"}, false},
    {"int_vs_sbc_hl", 2, false, {"sbc hl, de"}, true},
    {"int_vs_release", 2, false, {"add sp, 4"}, false},
    {"char_in_a_vs_or", 1, true, {"or 0x80"}, true},
    {"char_in_a_vs_ld_hl", 1, true, {"ld hl, 0"}, true},
};

class GeneratedLineWatch : public CodegenTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(GeneratedLineWatch, SavesTheWaitingValueBeforeItsRegistersAreOverwritten)
{
    const WatchCase &c = GetParam();
    object waiting = held(c.type, 0, c.in_a);  // on the F80 set, which has "mul" and "add sp"

    defer_load(&waiting, false);
    // Cleared so that lines() holds only what the watched lines brought about.
    recorder.lines.clear();
    for (const std::string &line : c.emitted)
        outasm("%s", line.c_str());
    EXPECT_EQ(waiting.kind, c.saved ? 254 : 255);
    EXPECT_EQ(pending_value(), c.saved ? nullptr : &waiting);
    if (c.saved) {
        // The push comes before the first of the lines.
        const std::vector<std::string> got = lines();
        ASSERT_GT(got.size(), c.emitted.size());
        EXPECT_EQ(got.back(), c.emitted.back());
        // rfind(..., 0) == 0 is a starts-with test on the line just before the watched ones.
        EXPECT_EQ(got[got.size() - c.emitted.size() - 1].rfind("push", 0), 0u) << got.front();
    } else {
        EXPECT_EQ(lines(), c.emitted);
    }
    // No value stays waiting once the case ends.
    clear_pending_value();
}
INSTANTIATE_TEST_SUITE_P(Cases, GeneratedLineWatch, ::testing::ValuesIn(kWatchCases),
                         [](const auto &i) { return std::string(i.param.name); });

// A new waiting value never silently takes the place of one still in registers.
TEST_F(CodegenTest, ANewWaitingValueSavesTheOneBefore)
{
    object first = held(4), second = held_address(2);
    defer_load(&first, false);
    recorder.lines.clear();
    // Replacing a waiting long pushes it first, BC then DE, before the new one takes its place.
    set_pending_value(&second, true);
    EXPECT_EQ(lines(), (std::vector<std::string>{"push bc", "push de"}));
    EXPECT_EQ(first.kind, 254);
    EXPECT_EQ(pending_value(), &second);
    clear_pending_value();
}

// ---- refusals ----------------------------------------------------------------------------------------

struct RefusalCase {
    const char *name;
    int cpu;
    std::function<void()> emit;
    std::vector<std::string> summaries;
};
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }

// Loading a type-16 value, storing type 17 and reloading type 6 are refused. So are kind 7 and I/O
// stores through a stacked address. The array case reports two summaries in that order.
const RefusalCase kRefusals[] = {
    {"struct_value", 1, [] { object s = variable(16, kData); gen_load_value(&s); },
     {"Structure with address expected."}},
    {"address_of_array", 1,
     [] {
         object a = variable(2, kData, kDeclArray);
         gen_load_address_hl(&a);
     },
     {"Array with address expected.", "Invalid class storage."}},
    {"address_of_constant", 1,
     [] {
         object c = constant(2, 5);
         MoveObject(&c).load_address(kRidHL);
     },
     {"Internal error: attempt to address constant."}},
    {"address_of_unknown_kind", 1,
     [] {
         object o;
         obj_set(&o, 7, 2, 0, true);
         MoveObject(&o).load_address(kRidHL);
     },
     {"Internal error: load address of unknown storage class."}},
    {"char_reload_into_ix", 1,
     [] {
         object c = held(1, 0, true);
         MoveObject(&c).load(kRidIX, false, false);
     },
     {"Internal error: Invalid char reload."}},
    {"int_reload_into_iy", 1,
     [] {
         object c = held(2);
         MoveObject(&c).load(kRidIY, false, false);
     },
     {"Internal error: Invalid int reload."}},
    {"reload_of_unknown_type", 1,
     [] {
         object c = held(6);
         MoveObject(&c).load(kRidHL, false, false);
     },
     {"Internal error: Reload of unknown type."}},
    {"assignment_of_struct", 1,
     [] {
         object s = variable(17, kData);
         gen_store_registers(&s);
     },
     {"Internal error: Unknown assignment type."}},
    {"long_into_constant", 1,
     [] {
         object c = constant(4, 0);
         gen_store_registers(&c);
     },
     {"Internal error: Invalid storage class when storing long variable."}},
    {"struct_automatic_store", 1,
     [] {
         object s = automatic(16, 2);
         gen_store_registers(&s);
     },
     {"Internal error: Unknown type when storing value."}},
    {"constant_into_struct", 1,
     [] {
         object s = variable(16, kData);
         object c = constant(2, 1);
         gen_store(&s, &c);
     },
     {"Internal error: Unable to store constant value."}},
    {"push_not_in_registers", 1, [] { object g = variable(2, kData); gen_push_value(&g); },
     {"Cannot push object, report to Brantel."}},
    {"pop_not_on_stack", 1, [] { object h = held(2); MoveObject(&h).pop(kRidNone); },
     {"Cannot load object, report to Brantel."}},
    {"io_word_through_stacked_address", 1,
     [] {
         object p;
         obj_set(&p, 254, 2, 0, true);
         set_obj_flag(&p, internalIo, true);
         gen_store_registers(&p);
     },
     {"Operands and/or operator incompatible."}},
};

class MoveRefusal : public CodegenTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MoveRefusal, ReportsAndEmitsNothing)
{
    (void)select_target_cpu(0, GetParam().cpu == 1 ? 0 : 1);
    GetParam().emit();
    EXPECT_EQ(summaries(), GetParam().summaries);
    // No line and here() still at kRootCode show that nothing was assembled for any refusal.
    EXPECT_EQ(lines(), std::vector<std::string>{});
    EXPECT_EQ(here(), kRootCode);
}

INSTANTIATE_TEST_SUITE_P(All, MoveRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- the joins ---------------------------------------------------------------------------------------

TEST_F(CodegenTest, FreshValueIsLoadedAndPushedByTheCompileJoins)
{
    // The joins connect the compiler to the recorder and the value model. gen_push_new_value(2)
    // then lists a load of 0 into HL and its push, leaving the offset at -2.
    install_compiler_joins();
    set_parser_seam(&recorder);
    set_obj_host(&value_model_obj_host());
    gen_push_new_value(2);
    EXPECT_EQ(lines(), (std::vector<std::string>{"ld hl, 0x0", "push hl"}));
    EXPECT_EQ(stack_offset(), -2);
}

}  // namespace
