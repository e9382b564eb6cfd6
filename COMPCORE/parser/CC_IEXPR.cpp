// CC_IEXPR: the compile-time layer of the binary operators: dispatch by text, folding,
// identities, operand order and pointer scaling.
#include "CC_IEXPR.h"

#include "codegen/CC_CONV.h"
#include "input/CC_IN.h"
#include "codegen/CC_Z80.h"
#include "codegen/CC_Z80CALL.h"
#include "codegen/CC_Z80EX.h"
#include "codegen/CC_Z80LOAD.h"

#include <cassert>
#include <cstring>

namespace {

// True when the node has no declarator level at all, so it is not a pointer, array or function.
bool plain(const object *node) { return decl_level(node->declarator, 0) == kDeclNone; }
bool is_constant(const object *node) { return node->kind == 0; }
bool is_zero(const object *node) { return obj_const_equals(node, 0.0); }
bool is_one(const object *node) { return obj_const_equals(node, 1.0); }

// Float arithmetic keeps the sign of a zero and the NaN of an invalid operation, so of the
// identities only those exact for every value stand: x + (-0), x - (+0), x * 1 and x / 1.
// x + 0 is +0 for x = -0; x * 0 is -0 for a negative x and NaN for an infinite one; 0 / x is
// -0 for a negative x and NaN for x = 0 or a NaN.
bool float_arithmetic(const ExpressionHandling *handling)
{
    // The float identity rules apply only when the result type is 7 and neither operand has a
    // declarator level; any other operation takes every identity.
    return handling->result_type == 7 && plain(handling->left) && plain(handling->right);
}
// A zero that holds its sign: a float constant -0.0 (an integer 0 is +0 as a float).
bool is_minus_zero(const object *node) { return node->type == 7 && node->value == 0x80000000u; }

// The node becomes the constant 0 of its own type.
void make_zero(object *node)
{
    // The type is read before `obj_set` resets the node, so the zero keeps the type the node had.
    const uint16_t type = node->type;
    obj_set(node, 0, type, 0, true);
    node->value = 0;
}

}  // namespace

// ---- node queries -------------------------------------------------------------------------------------

uint32_t array_object_size(const object *node, bool *said)
{
    const uint32_t first = decl_level(node->declarator, 0);
    if (first != kDeclArray && first != kDeclPointer)
        return 0;
    // An array level's own first dimension is skipped: the result is the size of one element, not
    // of the whole array. A pointer starts at dimension 0.
    int dim = first == kDeclArray ? 1 : 0;
    uint32_t product = 1;
    // For `a[3][4]` with a type of size 2: level 1 is an array, so `product` becomes `dims[1]` =
    // 4; level 2 is none, giving 4 * 2 = 8, one row.
    for (int level = 1; level < 8; ++level) {
        // Level 7 is never read from the declarator; the walk ends there as at a plain type.
        const uint32_t kind = level < 7 ? decl_level(node->declarator, level) : kDeclNone;
        if (kind == kDeclNone)
            return product * type_size(node->type);
        // A pointer or function element ends the walk with 2 as its size.
        if (kind == kDeclPointer || kind == kDeclFunction)
            return product * 2;
        // A dimension of 0 is one that was never given ("extern int v[];").
        if (node->dims && dim < node->dim_count && node->dims[dim] != 0) {
            product *= node->dims[dim++];
        } else if (node->sym == placeholder_symbol() && node->literal) {
            // A string literal without a dimension takes its length plus the terminating NUL:
            // "abc" gives 4, replacing the product.
            product = static_cast<uint32_t>(std::strlen(node->literal) + 1);
        } else {
            // The error is reported here; `*said` tells the caller not to report a second one for
            // the same size.
            cg_error(kMsgCgCannotComputeSize);
            if (said)
                *said = true;
            return 0;
        }
    }
    return product * type_size(node->type);
}

bool check_not_void(const object *node)
{
    // A pointer to void has a declarator level and passes; only a plain void value is refused.
    if (node->type != 12 || !plain(node))
        return true;
    cg_error(kMsgCgVoidUse);
    return false;
}

// ---- dispatch ---------------------------------------------------------------------------------------------

// "+" "-" "*" "/" "%"; "<<" "<=" "<"; ">>" ">=" ">"; "==" "!="; "|" "^" "&". "||" and "&&"
// reach the bitwise operations (the logical levels hand them 0/1 constants only).
void ExpressionHandling::dispatch(const char *op)
{
    (void)check_not_void(right);
    (void)check_not_void(left);
    const char first = op[0];
    // `op[1]` is read only when `op[0]` is not the terminator, so an empty operator text is never
    // read past its end.
    const char second = first ? op[1] : '\0';
    switch (first) {
    case '+': add(); return;
    case '-':
        subtract();
        // `subtract` sets `pointer_difference` for pointer minus pointer. Its scaling needs the
        // `saved_pointer` of the derived class, hence the downcast; without one, no scaling
        // happens outside debug builds.
        if (pointer_difference) {
            auto *handling = dynamic_cast<IMDExpressionHandling *>(this);
            assert(handling && "every handling derives from IMDExpressionHandling");
            if (handling)
                scale_pointer_difference(handling);
        }
        return;
    case '*': multiply(); return;
    case '/': divide(); return;
    case '%': modulo(); return;
    case '<':
        if (second == '<') shift_left();
        else if (second == '=') less_equal();
        else less();
        return;
    case '>':
        if (second == '>') shift_right();
        else if (second == '=') greater_equal();
        else greater();
        return;
    case '=':
        if (second == '=')
            equal();
        return;
    case '!':
        if (second == '=')
            not_equal();
        return;
    case '|': bit_or(); return;
    case '^': bit_xor(); return;
    case '&': bit_and(); return;
    // Any first character not listed is reported with the operator's text.
    default: error_here(msg(kMsgCgUnknownOperator), op); return;
    }
}

// ---- the operators -----------------------------------------------------------------------------------------

bool IMDExpressionHandling::divisor_is_zero(ExpressionHandling *, const object *node)
{
    return is_zero(node);
}

void IMDExpressionHandling::add()
{
    if (!check_add())
        return;
    // A pointer on the right is moved left, so `n + p` is handled as `p + n` by the scaling below.
    if (!plain(right))
        exchange_operands();
    // Folding is tried only for a plain left operand; a pointer plus a constant goes on to the
    // scaling.
    if (plain(left) && fold_constant_operation(this, left, right, "+"))
        return;
    // A constant left operand is put on the right, so the identity test below only has to look at
    // `right`.
    if (is_constant(left) && !is_constant(right))
        exchange_operands();
    if (!plain(left))
        scale_pointer_operand(this, "+");
    // For floats only a right operand of -0 is dropped: x = -0 plus +0 gives +0, not x.
    if (is_zero(right) && (!float_arithmetic(this) || is_minus_zero(right)))
        state = kStateLeft;
    else if (state == kStateUndecided)
        state = kStateCode;
}

void IMDExpressionHandling::subtract()
{
    if (!check_subtract())
        return;
    // The operands are never exchanged here, since subtraction is not commutative.
    if (plain(left) && fold_constant_operation(this, left, right, "-"))
        return;
    if (!plain(left)) {
        if (plain(right)) {
            if (right->type < 6)
                scale_pointer_operand(this, "-");
        } else {
            if (obj_is_function(left) || obj_is_function(right) || left->type == 12 ||
                right->type == 12 || left->type != right->type) {
                state = kStateIncompatible;
                return;
            }
            // The left operand is copied before its code overwrites it with the byte difference;
            // `scale_pointer_difference` later takes the element size from this copy.
            if (!pointer_difference) {
                pointer_difference = 1;
                result_type = 12;
                saved_pointer = *left;
            }
        }
    }
    // x - (+0) is x for every float; x - (-0) is not, since -0 - (-0) gives +0.
    if (is_zero(right) && !(float_arithmetic(this) && is_minus_zero(right)))
        state = kStateLeft;
    else if (state == kStateUndecided)
        state = kStateCode;
}

void IMDExpressionHandling::multiply()
{
    if (!check_multiplicative())
        return;
    // Unlike `add`, folding is tried whatever the operands' declarators.
    if (fold_constant_operation(this, left, right, "*"))
        return;
    if (is_constant(left))
        exchange_operands();
    // x * 0 becomes the zero itself: the left operand's code is discarded and the constant takes
    // its place.
    if (is_zero(right) && !float_arithmetic(this)) {
        discard_operand(left);
        *left = *right;
        state = kStateLeft;
    } else if (is_one(right)) {
        state = kStateLeft;
    } else {
        state = kStateCode;
    }
}

void IMDExpressionHandling::divide()
{
    if (!check_multiplicative())
        return;
    // The zero divisor is caught before folding, so `5 / 0` is never folded.
    if (divisor_is_zero(this, right)) {
        state = kStateDivideByZero;
        return;
    }
    if (fold_constant_operation(this, left, right, "/"))
        return;
    // For 0 / x the left node already is the zero; only the right operand's code is dropped.
    if (is_zero(left) && !float_arithmetic(this)) {
        discard_operand(right);
        state = kStateLeft;
    } else if (is_one(right)) {
        state = kStateLeft;
    } else {
        state = kStateCode;
    }
}

void IMDExpressionHandling::modulo()
{
    if (!check_multiplicative())
        return;
    // A float remainder: two constants are refused here; for a value the operator's code
    // reports that "%" takes no float, once.
    if (operand_in_class(kOperandFloat, left) || operand_in_class(kOperandFloat, right)) {
        state = is_constant(left) && is_constant(right) ? kStateIncompatible : kStateCode;
        return;
    }
    if (divisor_is_zero(this, right)) {
        state = kStateDivideByZero;
        return;
    }
    if (fold_constant_operation(this, left, right, "%"))
        return;
    if (is_zero(left)) {
        discard_operand(right);
        state = kStateLeft;
    } else if (is_one(right)) {
        // x % 1 is 0: the left operand's code is discarded and the node becomes a zero of its own
        // type.
        discard_operand(left);
        make_zero(left);
        state = kStateLeft;
    } else {
        state = kStateCode;
    }
}

void IMDExpressionHandling::integral(const char *op)
{
    // Shifts and the bitwise operators differ only in the check they pass; neither has an
    // identity, only folding.
    const bool shift = op[0] == '<' || op[0] == '>';
    if (!(shift ? check_shift() : check_integral()))
        return;
    if (fold_constant_operation(this, left, right, op))
        return;
    state = kStateCode;
}

void IMDExpressionHandling::comparison_operation(const char *op)
{
    if (!check_comparison())
        return;
    if (fold_constant_operation(this, left, right, op))
        return;
    state = kStateCode;
}

void IMDExpressionHandling::shift_left() { integral("<<"); }
void IMDExpressionHandling::shift_right() { integral(">>"); }
void IMDExpressionHandling::bit_or() { integral("|"); }
void IMDExpressionHandling::bit_xor() { integral("^"); }
void IMDExpressionHandling::bit_and() { integral("&"); }
void IMDExpressionHandling::equal() { comparison_operation("=="); }
void IMDExpressionHandling::not_equal() { comparison_operation("!="); }
void IMDExpressionHandling::less() { comparison_operation("<"); }
void IMDExpressionHandling::less_equal() { comparison_operation("<="); }
void IMDExpressionHandling::greater() { comparison_operation(">"); }
void IMDExpressionHandling::greater_equal() { comparison_operation(">="); }

// ---- pointer scaling -----------------------------------------------------------------------------------------

void scale_pointer_operand(IMDExpressionHandling *handling, const char *op)
{
    object *pointer = handling->left;
    if (pointer->kind == 255 && pending_value() != pointer)
        defer_load(pointer, false);
    bool said = false;
    const uint32_t size = array_object_size(pointer, &said);
    if (size == 0) {
        // Without a size, the state marks it, and the scaling below still runs with 0.
        if (!said)
            cg_error(kMsgCgSizeUnknown);
        handling->state = kStateNoSize;
    }
    object element{};
    obj_set(&element, 0, 2, 0, true);
    element.value = size;
    {
        // The right operand is multiplied by the element size through the code layer, which folds
        // a constant offset. The block ends that handling before the pending value is claimed.
        TargetExpressionHandling scale(handling->right, &element);
        scale.multiply();
    }
    (void)claim_pending_value(pointer);
    object *offset = handling->right;
    const bool address_constant =
        decl_level(pointer->declarator, 0) == kDeclArray || is_constant(pointer);
    if (address_constant && pointer->kind != 255 && is_constant(offset)) {
        // The scaled offset is read as signed 16 bits and sign-extended, so 0xFFFE moves the
        // address back by 2.
        const auto bytes = static_cast<uint32_t>(static_cast<int32_t>(
            static_cast<int16_t>(offset->value & 0xFFFF)));
        // An array at 0x100 with elements of size 2, plus 3: the offset is scaled to 6, and the
        // address becomes 0x106 (0xFA for "-").
        pointer->value = op[0] == '-' ? pointer->value - bytes : pointer->value + bytes;
        handling->state = kStateOffsetFolded;
    }
    handling->result_type = 12;
}

// The difference counts elements: the byte difference divided by the element size as signed
// ints, so that a pointer below the other gives a negative count.
void scale_pointer_difference(IMDExpressionHandling *handling)
{
    // The flag is cleared first, so a later dispatch of this handling does not scale the result a
    // second time.
    handling->pointer_difference = 0;
    object *difference = handling->left;
    ConvertCCObject(difference, 2, false, 0);
    handling->result_type = 2;
    bool said = false;
    // The size comes from the saved copy: `left` now holds the difference, not the pointer.
    const uint32_t size = array_object_size(&handling->saved_pointer, &said);
    if (size == 0) {
        if (!said)
            cg_error(kMsgCgSizeUnknown);
        // Without a size the result stays the byte difference, now an int.
        return;
    }
    defer_load(difference, false);
    object element{};
    obj_set(&element, 0, 2, 0, true);
    element.value = size;
    {
        TargetExpressionHandling scale(difference, &element);
        // Elements of size 4, 40 bytes apart, give 10; reversed, -40 / 4 gives -10.
        scale.divide();
    }
    (void)claim_pending_value(difference);
}
