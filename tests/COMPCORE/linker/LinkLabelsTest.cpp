// Labels and fix-ups: references before and after definition, every fix-up kind with its range
// check, closing the local and the global scope (with the global second chance of a local
// reference), redefinition, long calls, the opcode of a jump taken from the byte emitted before
// its operand, and the built-in jump patcher. Bytes are emitted into the root code cache (no
// origin table) and read back from what reached the output.
#include "FrameDoubles.h"
#include "InputHarness.h"

#include "core/CC_ADDR.h"
#include "codegen/CC_ASM.h"
#include "codegen/CC_ASMTAB.h"
#include "core/CC_ER.h"
#include "driver/CC_FIOZ8.h"
#include "driver/CC_INIT.h"
#include "input/CC_GLINE.h"
#include "linker/CC_RELOC.h"
#include "core/CC_STAB.h"
#include "codegen/CC_STUBS.h"
#include "linker/EMITCACHE.h"
#include "linker/ORIGINS.h"
#include "core/SEAM_SETTINGS.h"
#include "core/guiExceptions.h"
#include "settings/guiKXPreferences.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using input_test::collect_messages;

// Start of the root code cache in every test. The fix-up tables measure from it: a one-byte opcode
// at 0x4000 puts the operand at 0x4001, and a relative displacement counts from 0x4002.
constexpr ADDR24 kCode = 0x4000;

// Each test starts with empty label tables and default settings. The root code cache sits at kCode
// and the xmem code cache at page 2, 0xE000, and the recording host collects every block a cache
// flushes.
class LinkLabels : public ::testing::Test {
protected:
    RecordingCacheHost host;

    void SetUp() override
    {
        reset_addr_state();
        reset_settings_to_defaults();
        set_asm_target(1, 0);
        set_emit_cache_host(&host);
        // The caches run with no origin table here. TearDown puts one back with
        // install_origin_table for the suites that run later.
        set_emit_origin_table(nullptr);
        point_caches_at_live_set(false);
        root_code_cache().Reset();
        root_code_cache().positioned = 0;
        root_code_cache().SetAddress(kCode);
        xmem_code_cache().Reset();
        xmem_code_cache().positioned = 0;
        xmem_code_cache().SetAddress(make_addr(2, 0xE000));
        set_current_code_cache(root_code_cache());
        reset_errors();
        reset_error_seen_and_fatal();
        set_watch_compile(false);
        // Recording must be on and the suppression counter zero, or reference_label and
        // define_label record nothing (see NothingIsRecorded...). A null jump patcher leaves the
        // built-in one in charge.
        set_label_recording(true);
        set_code_suppression_counter(0);
        set_jump_patcher(nullptr);
        init_label_tables();
        // A silent close of both scopes empties the tables without reporting. The second
        // reset_errors then drops anything the set-up steps raised, so each test counts only its
        // own messages.
        reset_labels(kCloseLocal | kCloseGlobal | kCloseSilent);
        reset_errors();
    }
    void TearDown() override
    {
        // Closing silently keeps labels a test left pending from reporting or leaking into the
        // next test.
        reset_labels(kCloseLocal | kCloseGlobal | kCloseSilent);
        set_watch_compile(false);
        set_code_suppression_counter(0);
        set_emit_cache_host(nullptr);
        install_origin_table();
        reset_settings_to_defaults();
        reset_errors();
    }

    // Emits bytes into the current code cache; returns the address of the first.
    ADDR24 emit(std::initializer_list<uint8_t> bytes)
    {
        // The address is read before emitting, because EmitByte advances current.
        const ADDR24 at = current_code_cache().current;
        for (uint8_t b : bytes)
            current_code_cache().EmitByte(b);
        return at;
    }
    // What reached the output at an address, after the caches are flushed (0xFF: nothing).
    std::vector<uint8_t> output(ADDR24 at, size_t n)
    {
        // Both caches are flushed first, so bytes still held in them reach host.sent.
        root_code_cache().Flush();
        xmem_code_cache().Flush();
        // Later blocks overwrite earlier ones at the same address, so a patch sent after the
        // original bytes wins. For example, 0x21 0 0 sent at 0x4000 followed by 0x78 sent at
        // 0x4001 reads back as 0x21 0x78 0.
        std::map<ADDR24, uint8_t> image;
        for (const SentBlock &b : host.sent)
            for (size_t i = 0; i < b.bytes.size(); ++i)
                image[addr_add(b.addr, int32_t(i))] = b.bytes[i];
        std::vector<uint8_t> v;
        for (size_t i = 0; i < n; ++i) {
            auto it = image.find(addr_add(at, int32_t(i)));
            // 0xFF marks an address no block covered, which tells unwritten bytes apart from
            // written zeros.
            v.push_back(it == image.end() ? 0xFF : it->second);
        }
        return v;
    }
    // Summaries of the collected messages, in the order collect_messages gives them.
    static std::vector<std::string> summaries()
    {
        std::vector<std::string> s;
        for (const auto &m : collect_messages())
            s.push_back(m.summary);
        return s;
    }
    // Exactly that one message, or none for "".
    static void expect_only(const std::string &message)
    {
        const auto messages = summaries();
        if (message.empty()) {
            // The streamed front() is evaluated only when the expectation fails, that is, when the
            // vector is not empty.
            EXPECT_TRUE(messages.empty()) << messages.front();
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{message});
        }
    }
};

// ---- references and definitions ---------------------------------------------------------------

TEST_F(LinkLabels, BackwardReferenceGetsTheAddressAndQueuesNothing)
{
    // The label is defined first, so the reference returns its address at once and queues no
    // fix-up, locally or for the libraries.
    define_label("back", 0x1234, kLabelGlobal);
    EXPECT_EQ(reference_label("back", kCode, kLabelLocal | kLabelGlobal), 0x1234u);
    const QBFixupRec *rec = find_label("back", kLabelGlobal);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->count, 0u);
    EXPECT_TRUE(rec->fixups.empty());
    EXPECT_EQ(pending_global_count(), 0u);
}

TEST_F(LinkLabels, ForwardReferencesArePatchedNewestFirst)
{
    // Three three-byte instructions at 0x4000, 0x4003 and 0x4006. Each reference points at the
    // operand one byte in.
    const ADDR24 a = emit({0x21, 0, 0});
    const ADDR24 b = emit({0x11, 0, 0});
    const ADDR24 c = emit({0x01, 0, 0});
    for (ADDR24 at : {a, b, c})
        EXPECT_EQ(reference_label("fwd", addr_add(at, 1), kLabelGlobal), kDummyAddress);
    EXPECT_EQ(find_label("fwd", kLabelGlobal)->count, 3u);
    define_label("fwd", 0x5678, kLabelGlobal);
    EXPECT_EQ(output(a, 9),
              (std::vector<uint8_t>{0x21, 0x78, 0x56, 0x11, 0x78, 0x56, 0x01, 0x78, 0x56}));
    // The patches left the cache one by one: the last reference first.
    std::vector<ADDR24> order;
    // Patch blocks are picked out as one-byte blocks holding 0x78, the low byte of 0x5678. Their
    // address order c+1, b+1, a+1 shows the queue is drained newest first.
    for (const SentBlock &s : host.sent)
        if (s.bytes.size() == 1 && s.bytes[0] == 0x78)
            order.push_back(s.addr);
    EXPECT_EQ(order, (std::vector<ADDR24>{addr_add(c, 1), addr_add(b, 1), addr_add(a, 1)}));
    // The definition empties the fix-up list once it is drained.
    EXPECT_TRUE(find_label("fwd", kLabelGlobal)->fixups.empty());
    EXPECT_TRUE(summaries().empty());
}

TEST_F(LinkLabels, ProbeNeverCreatesNorQueues)
{
    // A probe on an unknown name neither creates the record nor queues a fix-up.
    EXPECT_EQ(reference_label("probe", kCode, kLabelGlobal | kLabelProbe), kDummyAddress);
    EXPECT_EQ(find_label("probe", kLabelGlobal), nullptr);
    reference_label("probe", kCode, kLabelGlobal);
    // Once the plain reference has created the record, a probe still adds no fix-up, so the count
    // stays 1.
    EXPECT_EQ(reference_label("probe", kCode, kLabelGlobal | kLabelProbe), kDummyAddress);
    EXPECT_EQ(find_label("probe", kLabelGlobal)->count, 1u) << "only the plain reference queued";
}

TEST_F(LinkLabels, NothingIsRecordedWhileCodeIsThrownAwayOrRecordingIsOff)
{
    // With suppression raised, neither the reference nor the definition touches the table.
    raise_code_suppression();
    EXPECT_EQ(reference_label("x", kCode, kLabelGlobal), kDummyAddress);
    define_label("x", 0x10, kLabelGlobal);
    lower_code_suppression();
    EXPECT_EQ(find_label("x", kLabelGlobal), nullptr) << "thrown-away code defines nothing";
    // With recording off, a reference returns the dummy and creates nothing.
    set_label_recording(false);
    EXPECT_EQ(reference_label("x", kCode, kLabelGlobal), kDummyAddress);
    set_label_recording(true);
    EXPECT_EQ(find_label("x", kLabelGlobal), nullptr);
    // A nesting reader returning 1 stands for a nested expression. In that state reference and
    // define both leave the table alone.
    set_expression_nesting_reader([] { return 1; });
    EXPECT_EQ(reference_label("x", kCode, kLabelGlobal), kDummyAddress);
    define_label("x", 0x10, kLabelGlobal);
    set_expression_nesting_reader(nullptr);
    EXPECT_EQ(find_label("x", kLabelGlobal), nullptr) << "nested: not even defined";
}

// ---- fix-up kinds -----------------------------------------------------------------------------

struct KindCase {
    // Used as the parameterised test's name.
    const char *name;
    // Fix-up kind, ORed with kLabelGlobal at the reference.
    uint32_t flags;
    // Added to the label address before any range check. byte_addend_to_256 gives 0xFF+1 = 0x100
    // and is refused. byte_unchecked keeps the low byte of 0x12FF+2 = 0x1301, which is 0x01. The
    // page kinds add it to the page: page 5 plus 1 gives 0x06, and page 5 plus 0x100 gives the
    // word 0x0105.
    uint16_t addend;
    ADDR24 label;                  // where the label is defined
    std::vector<uint8_t> emitted;  // the operand bytes as emitted (at kCode + 1)
    // Where a patch is refused, the 0x55 filler stays, which shows nothing was written. A relative
    // displacement counts from 0x4002, so 0x4002+127 gives 0x7F and 0x4002-128 gives 0x80. A long
    // address is written low byte, high byte, then page: 23 E1 05.
    std::vector<uint8_t> patched;  // after the definition
    // The one message expected; an empty string means none.
    std::string message;
};
// The operand lies at 0x4001, behind a one-byte opcode at 0x4000.
const KindCase kKinds[] = {
    {"word", 0, 0, 0x1234, {0, 0}, {0x34, 0x12}, ""},
    {"word_with_addend", 0, 6, 0x1234, {0, 0}, {0x3A, 0x12}, ""},
    {"relative_forward_127", kFixRelative, 0, 0x4002 + 127, {0}, {0x7F}, ""},
    {"relative_forward_128", kFixRelative, 0, 0x4002 + 128, {0x55}, {0x55}, "Jump out of Range"},
    {"relative_backward_128", kFixRelative, 0, 0x4002 - 128, {0}, {0x80}, ""},
    {"relative_backward_129", kFixRelative, 0, 0x4002 - 129, {0x55}, {0x55}, "Jump out of Range"},
    {"byte_255", kFixByteInRange, 0, 0x00FF, {0}, {0xFF}, ""},
    {"byte_256", kFixByteInRange, 0, 0x0100, {0x55}, {0x55}, "8 bit value out of range."},
    {"byte_addend_to_256", kFixByteInRange, 1, 0x00FF, {0x55}, {0x55}, "8 bit value out of range."},
    {"byte_unchecked", kFixByteUnchecked, 2, 0x12FF, {0}, {0x01}, ""},
    {"long_in_xmem", kFixLongAddress, 0, make_addr(5, 0xE123), {0, 0, 0}, {0x23, 0xE1, 0x05}, ""},
    {"page_byte", kFixPageByte, 1, make_addr(5, 0xE123), {0}, {0x06}, ""},
    {"page_word", kFixPageWord, 0x100, make_addr(5, 0xE123), {0, 0}, {0x05, 0x01}, ""},
    {"disabled", kFixDisabled, 0, 0x1234, {0x55, 0x55}, {0x55, 0x55}, ""},
    {"root_only_in_root", kFixRootOnly, 0, 0x1234, {0, 0}, {0x34, 0x12}, ""},
    {"root_only_in_xmem", kFixRootOnly, 0, make_addr(5, 0xE123), {0x55, 0x55}, {0x55, 0x55},
     "Label L needs to be defined in root."},
};

// The LinkLabels fixture, run once for each entry of kKinds.
class LinkFixupKind : public LinkLabels, public ::testing::WithParamInterface<KindCase> {};

TEST_P(LinkFixupKind, PatchesByItsKind)
{
    const KindCase &c = GetParam();
    // The one-byte opcode comes first, so the operand bytes land at kCode + 1.
    emit({0x00});
    for (uint8_t b : c.emitted)
        current_code_cache().EmitByte(b);
    // The operand bytes are already in the cache when the reference is made, so the definition
    // patches bytes that exist.
    reference_label("L", kCode + 1, kLabelGlobal | c.flags, c.addend);
    define_label("L", c.label, kLabelGlobal);
    EXPECT_EQ(output(kCode + 1, c.patched.size()), c.patched);
    expect_only(c.message);
}

// Each instance takes its case name as its test name.
INSTANTIATE_TEST_SUITE_P(All, LinkFixupKind, ::testing::ValuesIn(kKinds),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- jumps and calls: the opcode goes to the jump patcher ---------------------------------------

struct JumpCase {
    const char *name;
    // Emitted before the operand and handed to the patcher along with the fix-up.
    uint8_t opcode;
    ADDR24 from;      // where the jump lies
    ADDR24 target;
    // The operand stays 0 0 where the built-in patcher refuses an xmem target.
    std::vector<uint8_t> patched;  // opcode and operand afterwards
    std::string message;
};
const JumpCase kJumps[] = {
    {"jp_root", 0xC3, kCode, 0x1234, {0xC3, 0x34, 0x12}, ""},
    {"call_root", 0xCD, kCode, 0x1234, {0xCD, 0x34, 0x12}, ""},
    {"jp_nz_root", 0xC2, kCode, 0x1234, {0xC2, 0x34, 0x12}, ""},
    {"ljp_xmem", 0xC7, kCode, make_addr(5, 0xE123), {0xC7, 0x23, 0xE1, 0x05}, ""},
    {"lcall_xmem", 0xCF, kCode, make_addr(5, 0xE123), {0xCF, 0x23, 0xE1, 0x05}, ""},
    {"jp_same_page", 0xC3, make_addr(5, 0xE000), make_addr(5, 0xE123), {0xC3, 0x23, 0xE1}, ""},
    {"jp_root_to_xmem", 0xC3, kCode, make_addr(5, 0xE123), {0xC3, 0, 0},
     "The jump patcher for xmem targets is not part of this build."},
    {"call_other_page", 0xCD, make_addr(2, 0xE000), make_addr(5, 0xE123), {0xCD, 0, 0},
     "The jump patcher for xmem targets is not part of this build."},
};

class LinkJump : public LinkLabels, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(LinkJump, BuiltInPatcherWritesWhatNeedsNoBouncer)
{
    const JumpCase &c = GetParam();
    // An offset below the window start belongs to the root cache; anything else goes to the xmem
    // cache.
    EmitCache &cache = addr_offset(c.from) < window_start() ? root_code_cache() : xmem_code_cache();
    cache.SetAddress(c.from);
    set_current_code_cache(cache);
    // The long forms carry a three-byte address, so one more operand byte is emitted.
    const bool long_form = c.opcode == 0xC7 || c.opcode == 0xCF;
    emit({c.opcode, 0, 0});
    if (long_form)
        emit({0});
    // kFixOpcodeFollows sends the fix-up to the jump patcher with the opcode. The long forms add
    // kFixLongAddress so the page byte is written too.
    const uint32_t flags = kLabelLocal | kLabelGlobal | kFixOpcodeFollows | (long_form ? uint32_t(kFixLongAddress) : 0u);
    reference_label("T", addr_add(c.from, 1), flags, 0, c.opcode);
    define_label("T", c.target, kLabelGlobal);
    reset_labels(kCloseLocal);  // the global definition reaches the function's reference here
    EXPECT_EQ(output(c.from, c.patched.size()), c.patched);
    expect_only(c.message);
}

INSTANTIATE_TEST_SUITE_P(All, LinkJump, ::testing::ValuesIn(kJumps),
                         [](const auto &i) { return std::string(i.param.name); });

// The jump patcher gets the opcode emitted right before the operand, the target and the flags.
TEST_F(LinkLabels, OpcodeEmittedAfterTheReferenceGoesWithTheFixup)
{
    // The list is static so the capture-less lambda can reach it. It is cleared because a static
    // outlives a single run of the test.
    static std::vector<std::string> calls;
    calls.clear();
    set_jump_patcher([](ADDR24 at, uint8_t op, ADDR24 target, uint32_t flags) {
        char text[80];
        std::snprintf(text, sizeof text, "%04X %02X %04X %X", at, op, target, flags);
        calls.emplace_back(text);
    });
    // At this reference the opcode is not emitted yet. It takes 0xCD, the byte emitted right
    // before its operand at 0x4001, even though lookups and another definition come in between.
    reference_label("T", kCode + 1, kLabelGlobal | kFixOpcodeFollows);  // opcode not known yet
    (void)find_label("T", kLabelLocal | kLabelGlobal);  // lookups and other labels between
    define_label("other", 0x10, kLabelGlobal);
    emit({0xCD, 0, 0});
    // This reference passes its opcode and an addend of 3. It is reported first because the
    // patcher is called newest first, with target 0x2000 + 3 = 0x2003.
    reference_label("T", kCode + 4, kLabelGlobal | kFixOpcodeFollows, 3, 0xC3);
    emit({0xC3, 0, 0});
    define_label("T", 0x2000, kLabelGlobal);
    EXPECT_EQ(calls, (std::vector<std::string>{"4004 C3 2003 102", "4001 CD 2000 102"}))
        << "the addend moves the target";
}

// ---- closing the local scope ----------------------------------------------------------------------

TEST_F(LinkLabels, LocalReferenceIsPatchedByTheProgramsGlobalLabel)
{
    const ADDR24 at = emit({0xC3, 0, 0});
    // The opcode 0 is passed explicitly. "later" is still undefined when the local scope closes.
    reference_label("later", addr_add(at, 1), kLabelLocal | kLabelGlobal, 0, 0);
    const ADDR24 at2 = emit({0x21, 0, 0});
    reference_label("early", addr_add(at2, 1), kLabelLocal | kLabelGlobal);
    define_label("early", 0x1111, kLabelGlobal);
    // Closing the local scope patches "early" from the global definition. "later" moves onto a
    // global record and becomes the head of the list wanted from the libraries.
    reset_labels(kCloseLocal);
    EXPECT_EQ(output(at2, 3), (std::vector<uint8_t>{0x21, 0x11, 0x11})) << "defined before the close";
    EXPECT_EQ(find_label("later", kLabelGlobal)->count, 1u) << "queued on the global label";
    EXPECT_EQ(pending_global_head(), "later") << "and wanted from the libraries";
    define_label("later", 0x2222, kLabelGlobal);
    EXPECT_EQ(output(at, 3), (std::vector<uint8_t>{0xC3, 0x22, 0x22}));
    EXPECT_TRUE(summaries().empty());
    // The pending entry for "later" is now defined, so pruning removes exactly that one.
    EXPECT_EQ(prune_pending_globals(), 1);
    EXPECT_EQ(pending_global_count(), 0u);
}

// A reset entry at logical address 0 is a defined label like any other.
TEST_F(LinkLabels, GlobalLabelAtAddressZeroPatchesALocalReference)
{
    const ADDR24 at = emit({0x21, 0x55, 0x55});
    // The addend 4 applies to address 0, giving 0x0004, written 04 00. Address zero is not
    // mistaken for an undefined label.
    reference_label("reset", addr_add(at, 1), kLabelLocal | kLabelGlobal, 4);
    define_label("reset", 0x0000, kLabelGlobal);
    reset_labels(kCloseLocal);
    EXPECT_EQ(output(at, 3), (std::vector<uint8_t>{0x21, 0x04, 0x00}));
    EXPECT_TRUE(summaries().empty());
}

TEST_F(LinkLabels, UndefinedLocalLabelIsReportedOncePerLabel)
{
    // Three references to one name and one to another give one message per name.
    for (int i = 0; i < 3; ++i)
        reference_label("nowhere", kCode, kLabelLocal);
    reference_label("gone", kCode, kLabelLocal);
    reset_labels(kCloseLocal);
    auto got = summaries();
    // The messages are sorted because the test does not fix the order in which the close reports
    // labels.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"Undefined (but used) local symbol gone",
                                             "Undefined (but used) local symbol nowhere"}));
    EXPECT_TRUE(undefined_label_found());
    EXPECT_EQ(find_label("nowhere", kLabelLocal), nullptr) << "the local table is empty";
}

TEST_F(LinkLabels, UndefinedGlobalIsReportedAtItsDeclaration)
{
    // The destructor frees the symbol tables even when an ASSERT returns from the test early.
    struct ReleaseTables {
        ~ReleaseTables() { release_compiler_tables(); }
    } release;
    allocate_symbol_tables(200);
    set_local_scope(false);
    // No program compiled: a label without declaration or source place has no file to name.
    set_program_file("");
    // The symbol's line, column and file are set so that the undefined-global message points at
    // the declaration.
    symbol *s = add_symbol("declared", 3, 2, 0, 254, nullptr, 0);
    s->line = 12;
    s->column = 5;
    s->file = "lib.c";
    reference_label("declared", kCode, kLabelGlobal);
    reference_label("unknown", kCode, kLabelGlobal);
    // Closing the global scope reports each undefined global and removes the records.
    reset_labels(kCloseLocal | kCloseGlobal);
    std::vector<std::tuple<std::string, int, std::string>> got;
    for (const auto &m : collect_messages())
        got.emplace_back(m.summary, m.line, m.file);
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::make_tuple(std::string("Undefined (but used) global label declared"), 12,
                                      std::string("lib.c")));
    EXPECT_EQ(std::get<0>(got[1]), "Undefined (but used) global label unknown");
    EXPECT_EQ(std::get<1>(got[1]), 1);
    EXPECT_EQ(find_label("declared", kLabelGlobal), nullptr);
}

TEST_F(LinkLabels, SilentCloseReportsNothingAndEmptiesBothTables)
{
    reference_label("l", kCode, kLabelLocal);
    reference_label("g", kCode, kLabelGlobal);
    define_label("d", 0x10, kLabelGlobal);
    // A silent close under watch compile neither throws nor reports, unlike the non-silent close
    // in the next test.
    set_watch_compile(true);
    EXPECT_NO_THROW(reset_labels(kCloseLocal | kCloseGlobal | kCloseSilent));
    set_watch_compile(false);
    EXPECT_TRUE(summaries().empty());
    for (const char *name : {"l", "g", "d"})
        EXPECT_EQ(find_label(name, kLabelLocal | kLabelGlobal), nullptr) << name;
    EXPECT_EQ(pending_global_count(), 0u);
}

TEST_F(LinkLabels, WatchCompileEndsInOneXWatchAfterBothScopesAreCleared)
{
    set_watch_compile(true);
    reference_label("a", kCode, kLabelLocal);
    reference_label("b", kCode, kLabelGlobal);
    // Under watch compile an unresolved global is not queued for the libraries.
    EXPECT_EQ(pending_global_count(), 0u) << "a watch expression wants nothing from libraries";
    // Both labels are undefined, but only one xWatch is thrown, naming the last one. Both tables
    // are still emptied.
    try {
        reset_labels(kCloseLocal | kCloseGlobal);
        ADD_FAILURE() << "no xWatch";
    } catch (const xWatch &w) {
        char text[200];
        w.GetMessage(text, sizeof text);
        EXPECT_STREQ(text, "Cannot link b in watch expression.") << "the last one wins";
    }
    set_watch_compile(false);
    EXPECT_TRUE(summaries().empty());
    EXPECT_EQ(find_label("a", kLabelLocal), nullptr);
    EXPECT_EQ(find_label("b", kLabelGlobal), nullptr);
}

// ---- redefinition -------------------------------------------------------------------------------

TEST_F(LinkLabels, SecondGlobalDefinitionIsReportedAndKeepsTheFirstAddress)
{
    define_label("twice", 0x1000, kLabelGlobal);
    // The second definition is reported and ignored, so the address stays 0x1000. Local labels are
    // reported the same way.
    define_label("twice", 0x2000, kLabelGlobal);
    EXPECT_EQ(summaries(), std::vector<std::string>{"Redefining already defined global symbol twice"});
    EXPECT_EQ(find_label("twice", kLabelGlobal)->address, 0x1000u);
    define_label("loc", 0x1000, kLabelLocal);
    define_label("loc", 0x2000, kLabelLocal);
    EXPECT_EQ(summaries().back(), "Redefining already defined local symbol loc");
}

TEST_F(LinkLabels, RepeatableDefinitionUnderNoBouncersMovesTheLabel)
{
    // With no_bouncers set, a repeatable label may be defined again, and its queued fix-ups take
    // the new address.
    IdePreferences().no_bouncers = true;
    define_label("stub", 0x1000, kLabelGlobal | kLabelRepeatable);
    // Made before anything is emitted, this plain reference gets the current address and queues
    // nothing, so the later move does not touch it.
    EXPECT_EQ(reference_label("stub", kCode + 1, kLabelGlobal), 0x1000u) << "plain: the address";
    emit({0x21, 0, 0});
    // A repeatable reference is queued even though the label is defined. That lets the
    // redefinition at 0x3000 write 00 30 at kCode + 1.
    EXPECT_EQ(reference_label("stub", kCode + 1, kLabelGlobal | kLabelRepeatable), kDummyAddress)
        << "repeatable: queued all the same";
    define_label("stub", 0x3000, kLabelGlobal | kLabelRepeatable);
    EXPECT_TRUE(summaries().empty());
    EXPECT_EQ(find_label("stub", kLabelGlobal)->address, 0x3000u);
    EXPECT_EQ(output(kCode, 3), (std::vector<uint8_t>{0x21, 0x00, 0x30}));

    // With no_bouncers cleared, the same repeatable redefinition is an error and the address stays
    // 0x3000.
    IdePreferences().no_bouncers = false;
    define_label("stub", 0x4000, kLabelGlobal | kLabelRepeatable);
    EXPECT_EQ(summaries(), std::vector<std::string>{"Redefining already defined global symbol stub"});
    EXPECT_EQ(find_label("stub", kLabelGlobal)->address, 0x3000u);
}

TEST_F(LinkLabels, AsmLabelLeavesItsTableOncePatched)
{
    // A relative jump at 0x4000 with its operand at 0x4001. The target 0x4004 gives 0x4004 -
    // 0x4002 = 2.
    const ADDR24 at = emit({0x18, 0});
    reference_label("lab", addr_add(at, 1), kLabelLocal | kLabelGlobal | kFixRelative, 0, 0x18);
    // An assembler label is dropped from its table as soon as it has patched its references.
    define_asm_label("lab", kCode + 4, kLabelLocal);
    EXPECT_EQ(find_label("lab", kLabelLocal), nullptr);
    EXPECT_EQ(output(at, 2), (std::vector<uint8_t>{0x18, 0x02}));

    reference_label("glob", kCode, kLabelGlobal);
    EXPECT_EQ(pending_global_count(), 1u);
    // Defining the assembler global also removes its pending-library entry before the record goes.
    define_asm_label("glob", 0x10, kLabelGlobal);
    EXPECT_EQ(pending_global_count(), 0u) << "pruned before its pair went";
    EXPECT_EQ(find_label("glob", kLabelGlobal), nullptr);
}

// ---- "No Bouncers": a word that names an xmem function --------------------------------------------

struct NoBouncerCase {
    const char *name;
    // Value written into IdePreferences().no_bouncers for this case.
    bool no_bouncers;
    ADDR24 label;        // where the label is defined
    // Stored in the symbol's kRootStubAddressSlot.
    ADDR24 stub;         // the function's root entry stub (kDummyAddress: none yet)
    bool placed_in_xmem; // the function symbol's xmem flag
    // The 16-bit word written at kCode + 1, low byte first.
    uint16_t patched;    // the word afterwards
};
const NoBouncerCase kNoBouncers[] = {
    {"xmem_label_takes_the_stub", true, make_addr(5, 0xE123), 0x1200, true, 0x1200},
    {"xmem_flag_alone_takes_the_stub", true, 0x3456, 0x1200, true, 0x1200},
    {"xmem_label_without_flag_takes_the_stub", true, make_addr(5, 0xE123), 0x1200, false, 0x1200},
    {"no_stub_yet_keeps_the_label", true, make_addr(5, 0xE123), kDummyAddress, true, 0xE123},
    {"root_function_keeps_the_label", true, 0x3456, 0x1200, false, 0x3456},
    {"bouncers_keep_the_label", false, make_addr(5, 0xE123), 0x1200, true, 0xE123},
};

class LinkNoBouncers : public LinkLabels, public ::testing::WithParamInterface<NoBouncerCase> {};

TEST_P(LinkNoBouncers, WordTakesTheRootEntryStub)
{
    const NoBouncerCase &c = GetParam();
    // The destructor clears the preference and frees the tables even when the test ends early.
    struct Restore {
        ~Restore()
        {
            IdePreferences().no_bouncers = false;
            release_compiler_tables();
        }
    } restore;
    IdePreferences().no_bouncers = c.no_bouncers;
    allocate_symbol_tables(200);
    set_local_scope(false);
    symbol *f = add_symbol("f", 3, 2, 0, 254, nullptr, 0);
    // The root entry stub the word takes when the case's conditions hold; kDummyAddress means
    // there is no stub yet.
    f->address[kRootStubAddressSlot] = c.stub;
    // The flag is set or cleared in flags[0] of the symbol.
    f->flags[0] = c.placed_in_xmem ? 1 : 0;
    emit({0x21, 0, 0});
    reference_label("f", kCode + 1, kLabelGlobal);
    define_label("f", c.label, kLabelGlobal);
    // With no stub, or with bouncers on, the word keeps the low 16 bits of the label: 0xE123 for
    // page 5, 0xE123.
    EXPECT_EQ(output(kCode + 1, 2), (std::vector<uint8_t>{uint8_t(c.patched), uint8_t(c.patched >> 8)}));
    expect_only("");
}

INSTANTIATE_TEST_SUITE_P(All, LinkNoBouncers, ::testing::ValuesIn(kNoBouncers),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- long calls ---------------------------------------------------------------------------------

TEST_F(LinkLabels, LongCallToALabelInXmemWarnsAtTheCallAndKeepsItsPage)
{
    set_error_file_name("prog.c", 0);
    LcallFixup call{1, "", 0x07, 21};
    emit({0xCF, 0, 0, 0x07});
    reference_label("far", kCode + 1, kLabelGlobal | kFixLongAddress, 0, 0, &call);
    // The error file is changed before the definition. The warning still names prog.c, and the
    // current name is restored to other.c afterwards.
    set_error_file_name("other.c", 0);
    define_label("far", make_addr(5, 0xE123), kLabelGlobal);
    const auto m = collect_messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].summary, "Label already in xmem called by lcall.");
    EXPECT_EQ(m[0].kind, kMsgKindSerious);
    EXPECT_EQ(m[0].line, 21);
    EXPECT_EQ(m[0].file, "prog.c") << "the call's own file";
    EXPECT_STREQ(get_error_file_name(), "other.c") << "put back afterwards";
    // The address bytes become 23 E1, but the emitted page byte 0x07 is kept rather than the
    // label's page 5.
    EXPECT_EQ(output(kCode, 4), (std::vector<uint8_t>{0xCF, 0x23, 0xE1, 0x07}));
}

// ---- the tables ---------------------------------------------------------------------------------

TEST_F(LinkLabels, TablesHaveTheirBucketCounts)
{
    // The test expects the global table to have exactly 503 buckets and the local one 127.
    EXPECT_EQ(global_label_table().bucket_count(), 503u);
    EXPECT_EQ(local_label_table().bucket_count(), 127u);
    auto *rec = new QBFixupRec;
    ASSERT_TRUE(label_table_insert(local_label_table(), QBString("x"), rec));
    auto *again = new QBFixupRec;
    // A duplicate insert returns false and does not take the record, so the test deletes it
    // itself.
    EXPECT_FALSE(label_table_insert(local_label_table(), QBString("x"), again));
    delete again;
    // Removing a record hands it back to the caller, which then owns it.
    EXPECT_EQ(label_table_remove(local_label_table(), QBString("x")), rec);
    delete rec;
    EXPECT_EQ(label_table_find(local_label_table(), QBString("x")), nullptr);
}

TEST_F(LinkLabels, OriginRangeOfTheCurrentCodeCache)
{
    TestOrigins origins;
    set_emit_origin_table(&origins);
    // With no origin selected, no address is in range.
    EXPECT_FALSE(check_origin_range(0x4000)) << "unbound";
    const int32_t up = origins.add(0x4000, 0x100, &root_code_cache());
    origins.select_origin(up);
    // A rising origin of 0x100 bytes at 0x4000 covers 0x4000 to 0x40FF.
    EXPECT_TRUE(check_origin_range(0x4000));
    EXPECT_TRUE(check_origin_range(0x40FF));
    EXPECT_FALSE(check_origin_range(0x4100));
    EXPECT_FALSE(check_origin_range(0x3FFF));
    VariableCache down(4);
    const int32_t d = origins.add(0xC000, 0x100, &down);
    origins.select_origin(d);
    set_current_code_cache(down);
    // The falling cache, bound to 0xC000, covers 0x100 bytes downward, from 0xC000 to 0xBF01.
    EXPECT_TRUE(check_origin_range(0xC000));
    EXPECT_TRUE(check_origin_range(0xBF01));
    EXPECT_FALSE(check_origin_range(0xBF00));
    EXPECT_FALSE(check_origin_range(0xC001));
    // The current cache is put back and both caches unbound, so TearDown and later tests find
    // nothing bound to this local table.
    set_current_code_cache(root_code_cache());
    down.Unbind();
    root_code_cache().Unbind();
    set_emit_origin_table(nullptr);
}

}  // namespace
