// CC_CALL: function and cofunction calls (see CC_CALL.h).
#include "CC_CALL.h"

#include "CC_ARGREV.h"
#include "CC_DECL.h"
#include "CC_DECLR.h"
#include "driver/CC_FIOZ8.h"
#include "input/CC_GLINE.h"
#include "CC_HIER.h"
#include "input/CC_IN.h"
#include "CC_LABELS.h"
#include "CC_PARSE.h"
#include "core/CC_OBJ.h"
#include "linker/CC_RELOC.h"
#include "core/CC_STAB.h"
#include "codegen/CC_STUBS.h"
#include "codegen/CC_CONV.h"
#include "codegen/CC_Z80.h"
#include "codegen/CC_Z80BLT.h"
#include "codegen/CC_Z80CALL.h"
#include "codegen/CC_Z80GEN.h"
#include "codegen/CC_Z80LOAD.h"
#include "linker/MAPFILE.h"
#include "settings/guiKXPreferences.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void release_keeping_hl(int16_t n) { gen_adjust_stack(n, true); }

// The Z180 releases words with "pop af", which would lose A: single bytes with "inc sp", or
// through HL in the other register set.
void release_keeping_a(int16_t n)
{
    if (!cpu_is_z180()) {
        gen_adjust_stack(n, true);
        return;
    }
    if (n <= 8) {
        for (int i = 0; i < n; ++i)
            outasm("inc sp");
        return;
    }
    const CodeRun run(7);  // a stack pointer made from itself
    outasm("exx");
    outasm("ld hl, %d", int(n));
    outasm("add hl, sp");
    outasm("ld sp, hl");
    outasm("exx");
}


WaitfordoneCalls g_waitfordone;
std::function<bool()> g_context_loader;

uint32_t here() { return current_code_cache().current; }

bool prototype_checks() { return IdePreferences().function_prototypes; }

// What a called function keeps from its declaration: its cofunction instance count, whether it
// is shared ("scofunc") and whether it carries the "firsttime" mark.
struct CalleeTraits {
    uint32_t instances = 0;
    bool shared = false;
    bool first_time = false;
};

CalleeTraits traits_of(const symbol *function)
{
    CalleeTraits t;
    if (!function || function == placeholder_symbol() || !function->name)
        return t;
    const uint32_t word = function_flag_word(function->name);
    t.instances = cofunction_count(word);
    t.shared = (word & kDeclSingleUser) != 0;
    t.first_time = (word & kDeclFirstTime) != 0;
    return t;
}

bool called_by_name(const object *callee)
{
    return (callee->kind == 1 || callee->kind == 3 || callee->kind == 252) && callee->sym &&
           callee->sym != placeholder_symbol() && decl_level(callee->declarator, 0) == kDeclFunction;
}

// A structure returned by value: a tag type with no level behind the function's own.
bool returns_structure(const object *callee)
{
    return callee->type >= kTypeFirstTag && decl_level(callee->declarator, 1) == kDeclNone;
}

bool is_structure_value(const object *node)
{
    return node->type >= kTypeFirstTag && decl_level(node->declarator, 0) == kDeclNone;
}

// The bytes an argument occupies on the stack: its type's size, at least 2; a pointer or an
// array (its address) 2.
uint16_t pushed_size(const object *node)
{
    if (decl_level(node->declarator, 0) != kDeclNone)
        return 2;
    const uint16_t size = is_structure_value(node) ? static_cast<uint16_t>(tag_size(node->type))
                                                   : type_size(node->type);
    return size < 2 ? 2 : size;
}

void skip_argument_blanks()
{
    while (is_blank_char(*input_pointer()))
        advance_input(1);
}

// A word of the cofunction runtime's pushed, and taken back, with the stack tracker told: a
// context read through a pointer variable on the stack is loaded behind such words.
void push_tracked(const char *pair)
{
    outasm("push %s", pair);
    add_stack_offset(-2);
}

void pop_tracked(const char *pair)
{
    outasm("pop %s", pair);
    add_stack_offset(2);
}

// The cofunction runtime's words of the context: the address of the enclosing costatement's
// or cofunction's context into HL and pushed.
void push_cofunction_context()
{
    load_cofunction_context();
    push_tracked("hl");
}

}  // namespace

bool structure_result_by_address(const object *callee)
{
    if (!called_by_name(callee) || !returns_structure(callee))
        return false;
    const CalleeTraits traits = traits_of(callee->sym);
    return traits.instances > 0 || traits.shared;
}

// A structure argument: its size reserved on the stack (what the registers hold survives) and
// the structure copied into it. A structure a call left on the stack is the argument already.
void push_structure_argument(object *node, uint16_t size)
{
    if (node->kind == 254) {
        // A one-byte structure takes a word as an argument, its byte the lower one: the call
        // reserved the byte alone, so the word is made below it and the byte copied down.
        const uint16_t reserved = static_cast<uint16_t>(tag_size(node->type));
        if (reserved < size) {
            outasm("dec sp");
            outasm("ex (sp), hl");
            outasm("ld l, h");
            outasm("ex (sp), hl");
            add_stack_offset(static_cast<int16_t>(reserved - size));
        }
        return;
    }
    gen_adjust_stack(static_cast<int16_t>(-size), true);
    add_stack_offset(static_cast<int16_t>(-size));
    if (!(node->kind == 255 && obj_flag(node, addressInRegisters)))
        gen_load_address_hl(node);
    // HL the source, DE the reserved space at the stack top.
    {
        const CodeRun run(6);  // an address made from the stack pointer
        outasm("ex de, hl");
        outasm("ld hl, 0");
        outasm("add hl, sp");
        outasm("ex de, hl");
    }
    gen_load_register_const(kRidBC, size);
    object destination{};
    destination.flags[0] = static_cast<uint8_t>(obj_storage_bits(node) << 2);
    gen_block_move(&destination, size);
    node->kind = 254;
}

namespace {

// The function-pointer slot that lies `above` bytes above the stack top, pushed again on top.
void push_pointer_slot(uint16_t above)
{
    const CodeRun run(12);  // an address made from the stack pointer, and the word read there
    outasm("ld hl, %d", above);
    outasm("add hl, sp");
    outasm("ld a, (hl)");
    outasm("inc hl");
    outasm("ld h, (hl)");
    outasm("ld l, a");
    gen_push_register(kRidHL);
}

}  // namespace

WaitfordoneCalls &waitfordone_calls() { return g_waitfordone; }

void set_cofunction_context_loader(std::function<bool()> loader) { g_context_loader = std::move(loader); }

// Set while a cofunction call outside any "waitfordone" is compiled: 2049 said so already, so
// the missing context is not reported again by each load of it.
static bool g_outside_waitfordone = false;

void load_cofunction_context()
{
    if ((!g_context_loader || !g_context_loader()) && !g_outside_waitfordone)
        error_here("%s", msg(kMsgCallNoContext));
}

void reset_call_state()
{
    note_literal_left_open(0);
    g_waitfordone = WaitfordoneCalls{};
}

// ---- the argument list ------------------------------------------------------------------------------

void check_argument_count(int arguments, int parameters)
{
    if (arguments < parameters && prototype_checks())
        serious_warning_here("%s", msg(kMsgCallTooFewArguments));
}

int convert_argument(object *node, const PrototypeEntry *entry, bool push)
{
    int compatibility = -1;
    if (entry) {
        compatibility = classify_assignment(entry->type, node->type, entry->word, node->declarator);
        const bool convertible = compatibility == kAssignCompatible ||
                                 compatibility == kAssignLevels ||
                                 compatibility == kAssignScalarPointer;
        const bool as_pointer = decl_level(entry->word, 0) != kDeclNone;
        // Only a constant converts without code when nothing is to be pushed: the checking pass
        // of a built-in must leave no code behind.
        if (convertible && (push || node->kind == 0)) {
            if (push && node->kind != 0)
                gen_load_value(node);
            ConvertCCObject(node, as_pointer ? 12 : entry->type, as_pointer, 0);
        }
    }
    // An argument whose address is what the registers hold (an element, a member reached
    // through a pointer) is pushed as the value there, with a prototype or without one.
    const bool address_held = node->kind == 255 && obj_flag(node, addressInRegisters);
    if (push && (node->kind != 255 || address_held))
        gen_load_value(node);
    return compatibility;
}

int push_argument_list(const std::vector<PrototypeEntry> &prototype, object *callee, object *node,
                       uint16_t &bytes, bool push)
{
    const int given = reversed_argument_count();
    // A cofunction's arguments are evaluated only when it starts: the code that pushes them is
    // skipped while the context says it runs already.
    const CalleeTraits traits = called_by_name(callee) ? traits_of(callee->sym) : CalleeTraits{};
    // The skip is a branch patched to where the code goes on once it is written: the pushes may
    // move on to a follow-on origin or the next page, out of the reach of a plain address.
    BranchRecord skip{};
    if (push && given > 0 && (traits.shared || traits.instances > 0)) {
        load_cofunction_context();
        outasm(traits.shared ? "bit 0, (hl)" : "bit 7, (hl)");
        skip = gen_jump(kDummyAddress, traits.shared ? 0xC2 : 0xCA);  // jp nz / jp z
    }
    int parameters = 0;
    while (parameters < static_cast<int>(prototype.size()) &&
           prototype[static_cast<std::size_t>(parameters)].passing < 254)
        ++parameters;
    // A cofunction's arguments are checked against its parameters as they are read; the list is
    // the one `prototype` copies (none when the count was refused already).
    const bool cofunction = push && (traits.shared || traits.instances > 0);
    const uint16_t list =
        cofunction && !prototype.empty() ? prototype_offset(callee->sym->name) : uint16_t(0);
    int read = 0;
    bool after_empty = false;
    for (;;) {
        skip_argument_blanks();
        const bool empty = std::strchr("),", *input_pointer()) != nullptr;  // NUL included
        // Behind a ",", the end of the reversed text is the first argument, left empty
        // ("f(, 2)"): read as the others, and so refused.
        if (empty && *input_pointer() != ',' && read == 0)
            break;
        {
            // A gap of several empty arguments in a row ("f(, , 2)") is one mistake.
            QuietReports gap(empty && after_empty);
            if (cofunction)
                (void)check_call_argument(list, read, given, node, true);
            else
                (void)parse_call_argument(node);
        }
        after_empty = empty;
        // The reversed text holds the last argument first: its parameter is counted from the end.
        const int source_index = given - 1 - read;
        const PrototypeEntry *entry =
            source_index >= 0 && source_index < parameters
                ? &prototype[static_cast<std::size_t>(source_index)]
                : nullptr;
        // An argument that stands for a fault reported has nothing more to say as it is passed.
        QuietReports quiet(node->quiet != 0);
        (void)refuse_cofunction_value(node);
        if (is_structure_value(node)) {
            const uint16_t size = pushed_size(node);
            if (push)
                push_structure_argument(node, size);
            bytes = static_cast<uint16_t>(bytes + size);
        } else {
            (void)convert_argument(node, entry, push);
            const uint16_t size = pushed_size(node);
            if (push)
                gen_push_value(node);
            bytes = static_cast<uint16_t>(bytes + size);
        }
        ++read;
        skip_argument_blanks();
        if (*input_pointer() != ',')
            break;
        advance_input(1);
    }
    skip_argument_blanks();
    if (*input_pointer() == ')')
        advance_input(1);
    else
        error_here(msg(kMsgCallMissing), ")");
    // The list's own ")" was read with it, whatever stands here.
    note_bracket(')', current_line(), current_column());
    if (skip.opcode) {
        // A pass that skips the arguments takes their room all the same: from here to the call
        // the stack has one depth on every pass, so that the code compiled there (an indexed
        // cofunction's index, the load of the caller's context) reads the stack right, and the
        // call's release removes the room whichever way it was taken.
        const BranchRecord over = gen_jump(kDummyAddress, 0xC3);  // jp
        patch_jump(skip, here());
        gen_adjust_stack(static_cast<int16_t>(-static_cast<int>(bytes)), false);
        patch_jump(over, here());
    }
    return read;
}

std::vector<PrototypeEntry> checked_prototype(object *callee, bool push)
{
    std::vector<PrototypeEntry> prototype;
    // A pointer's value (pushed, or in the registers) is called with the list its declaration,
    // member or cast gave it; a name with its function record's.
    const bool through_pointer = (callee->kind == 254 || callee->kind == 255) && push;
    if (through_pointer)
        prototype = prototype_at(callee->prototype);
    else if (callee->kind != 254 && callee->sym && callee->sym != placeholder_symbol() &&
             callee->sym->name && decl_level(callee->declarator, 0) == kDeclFunction)
        prototype = function_prototype(callee->sym->name);
    if (prototype.empty())
        return prototype;
    std::size_t parameters = 0;
    while (prototype[parameters].passing < 254)
        ++parameters;
    const bool variadic = prototype[parameters].passing == 254;
    const std::size_t given = static_cast<std::size_t>(reversed_argument_count());
    const std::size_t blank = static_cast<std::size_t>(reversed_blank_argument_count());
    if (given > parameters && !variadic) {
        // Empty arguments that a "," too many made are said as such already.
        if (prototype_checks() && given - blank > parameters)
            serious_warning_here("%s", msg(kMsgCallTooManyArguments));
        prototype.clear();
    } else if (!variadic && !reversed_list_left_open()) {
        check_argument_count(static_cast<int>(given), static_cast<int>(parameters));
    }
    return prototype;
}

uint16_t call_result_prototype(const object *callee)
{
    const bool through_pointer = callee->kind == 254 || callee->kind == 255;
    if (!through_pointer && callee->sym && callee->sym != placeholder_symbol() &&
        callee->sym->name && decl_level(callee->declarator, 0) == kDeclFunction)
        return function_result_prototype(callee->sym->name);
    return prototype_result(callee->prototype);
}

uint16_t push_call_arguments(object *callee, uint16_t pushed, object *node, bool push)
{
    (void)push_argument_list(checked_prototype(callee, push), callee, node, pushed, push);
    return pushed;
}

// ---- the call -----------------------------------------------------------------------------------------

int emit_call_instruction(const char *name, uint16_t &counter, ADDR24 known, const symbol *function)
{
    if (std::strncmp(name, "FPUSH", 5) == 0 || std::strncmp(name, "FNULL", 5) == 0)
        return 0;
    flush_pending_value();
    mapfile_add_call(name);
    if (traits_of(function).first_time) {
        if (!g_context_loader || !g_context_loader()) {
            error_here(msg(kMsgCallNoCostate), "First Time Func");
        } else {
            outasm("push hl");
            add_stack_offset(-2);
            counter = static_cast<uint16_t>(counter + 2);
        }
    }
    if (cofunction_count(current_decl_flags().word) != 0)
        mark_statement_here(input_column());
    // An xmem function is entered through its root stub: the frame it sets up counts the stub's
    // return address, whichever code calls it.
    if (known != kDummyAddress && function && addr_offset(known) >= window_start() &&
        function->address[kRootStubAddressSlot] != kDummyAddress)
        known = function->address[kRootStubAddressSlot];
    uint32_t target = known;
    if (target == kDummyAddress) {
        const uint32_t flags = fixup_flags_for_opcode(kOpCall) | kFixOpcodeFollows | kLabelGlobal;
        const int kind = fixup_kind_from_flags(true, fixup_flags_for_opcode(kOpCall));
        target = reference_label(name, addr_add_in_page(here(), kind), flags);
    }
    uint32_t operand = 0;
    emit_branch_instruction(target, kOpCall, &operand, function);
    forget_hl_contents();
    return 1;
}

void gen_function_call(object *callee)
{
    object *node = gObjectPool.new_object();
    const int saved_count = reversed_argument_count();
    skip_argument_blanks();

    const bool by_name = called_by_name(callee);
    const CalleeTraits traits = by_name ? traits_of(callee->sym) : CalleeTraits{};
    const bool cofunction = traits.instances > 0;
    WaitfordoneCalls &wait = g_waitfordone;
    struct OutsideWaitfordone {
        bool was = g_outside_waitfordone;
        ~OutsideWaitfordone() { g_outside_waitfordone = was; }
    } outside;
    if (cofunction && wait.header == kDummyAddress) {
        error_here("%s", msg(kMsgCallCofuncOutside));
        g_outside_waitfordone = true;
    }
    flush_pending_value();

    const char *name = by_name ? callee->sym->name : "";
    uint16_t pushed = 0;
    std::string lock_skip;
    uint32_t lock_byte = 0;
    if (cofunction && traits.shared) {
        // One caller at a time: the lock byte says whether the cofunction is busy.
        lock_skip = make_unique_label("KXLAB");
        lock_byte = emit_zero_bytes(1, false);
        gen_load_register_const(kRidHL, static_cast<int32_t>(lock_byte & 0xFFFF));
        outasm("ld a, (hl)");
        outasm("cp 0xff");
        outasm("ld b, a");
        outasm("jp nz, %s", lock_skip.c_str());
        wait.lock_address = lock_byte;
        ++wait.lock_count;
        push_tracked("hl");
        push_cofunction_context();
        uint16_t ignored = 0;
        (void)emit_call_instruction(name, ignored, callee->sym->address[kFunctionAddressSlot],
                                    callee->sym);
        pop_tracked("bc");
        pop_tracked("hl");
        outasm("or a");
        // jp nz: the waitfordone statement completes it
        wait.pending_jump = gen_jump(kDummyAddress, 0xC2).operand;
        define_label(lock_skip.c_str(), here(), kLabelLocal);
    }

    // A cofunction's structure comes back by its address (its own result area): nothing is
    // reserved for it here, since the call is made again at every pass until it ends.
    const bool structure = returns_structure(callee) &&
                           !(callee->kind == 254 || callee->kind == 255) &&
                           !structure_result_by_address(callee);
    uint16_t structure_size = 0;
    if (returns_structure(callee)) {
        if (!by_name) {
            error_here("%s", msg(kMsgCallIndirectStruct));
        } else if (structure) {
            structure_size = static_cast<uint16_t>(tag_size(callee->type));
            gen_adjust_stack(static_cast<int16_t>(-structure_size), true);
            add_stack_offset(static_cast<int16_t>(-structure_size));
        }
    }

    const bool through_pointer = !by_name && callee->kind != 1 && callee->kind != 3 &&
                                 callee->kind != 252;
    if (through_pointer) {
        if (callee->kind == 255) {
            gen_push_value(callee);
        } else if (callee->kind != 254) {
            gen_load_value(callee);
            gen_push_value(callee);
        }
        callee->kind = 254;
    }

    uint16_t arguments = 0;
    {
        ReverseFunctionArguments reversed;
        if (!reversed.active())
            note_bracket(')', current_line(), current_column());  // the list was read over
        if (reversed.active()) {
            if (reversed_argument_count() > 0)
                arguments = push_call_arguments(callee, 0, node, true);
            else  // no argument: a prototype that asks for some is told as for too few
                (void)push_argument_list(checked_prototype(callee, true), callee, node, arguments,
                                         true);
        }
    }
    pushed = arguments;

    int result_flag = 1;
    if (by_name) {
        if (traits.instances == 1) {
            {
                const CodeRun run(2);
                emit_code_byte(0x06);  // ld b, 0
                emit_code_byte(0x00);
            }
            outasm("ld c, %d", wait.index);
            push_tracked("bc");
            if (traits.shared) {
                outasm("ld hl, %d", static_cast<int>(lock_byte & 0xFFFF));
                push_tracked("hl");
                outasm("ld a, (hl)");
            }
            push_cofunction_context();
        } else if (traits.instances >= 2) {
            compile_cofunction_index_at_call(callee);
            outasm("ld b, l");
            outasm("ld c, %d", wait.index);
            push_tracked("bc");
            if (traits.shared) {
                outasm("ld hl, %d", static_cast<int>(lock_byte & 0xFFFF));
                push_tracked("hl");
            }
            push_cofunction_context();
        }
        result_flag = emit_call_instruction(name, pushed, callee->sym->address[kFunctionAddressSlot],
                                            callee->sym);
    } else if (through_pointer) {
        uint32_t &options = current_decl_flags().word;
        const uint32_t cofunction_field = options & kDeclCofuncMask;
        options &= ~kDeclCofuncMask;
        object pointer{};
        set_object(&pointer, 254, 12, kDeclPointer, nullptr, 0, nullptr, 0, false, false);
        if (pushed != 0) {
            // The pointer lies under the arguments: a copy of it goes on top, the slot stays in
            // what is released after the call.
            push_pointer_slot(pushed);
            pushed = static_cast<uint16_t>(pushed + 2);
        }
        gen_indirect_call(&pointer);
        options |= cofunction_field;
        forget_hl_contents();
    } else {
        error_here("%s", msg(kMsgCallInvalid));
    }

    if (result_flag == 0) {
        set_condition_state(false, false);
    } else {
        // A cofunction's runtime hands its verdict back in A: the release keeps it. Its
        // arguments' room is on the stack at every pass (pushed, or taken where they were
        // skipped), so it goes with the call's own words whatever the verdict's carry says.
        if (cofunction) {
            outasm("ex af,af'");
            outasm("rla");
            // The instance and call index, the lock byte's address, the caller's context.
            const int words = traits.shared ? 6 : 4;
            release_keeping_a(static_cast<int16_t>(pushed + words));
        } else if (pushed != 0) {
            release_keeping_hl(static_cast<int16_t>(pushed));
        }
    }
    // What "FPUSH" pushed stays on the stack for code that knows of it: the tracker counts
    // only what the expression itself left. The runtime's words went with the call.
    add_stack_offset(static_cast<int16_t>(pushed));
    if (cofunction)
        add_stack_offset(traits.shared ? 6 : 4);
    set_reversed_argument_count(saved_count);
}
