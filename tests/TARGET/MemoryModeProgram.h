// The program the memory-setting runs load: root code, xmem code (a call into the window and
// back) and constants (a table and a string), and what it prints wherever it runs.
#pragma once

namespace memory_mode {

inline constexpr const char *kProgram = R"(
const int table[5] = { 3, 5, 7, 11, 13 };
const char name[] = "constants";
xmem int scaled(int x)
{
    return 3 * x + 1;
}
int main()
{
    auto int i, sum;
    sum = 0;
    for (i = 0; i < 5; ++i)
        sum += scaled(table[i]);
    printf("%s %d\n", name, sum);
    return 0;
}
)";
inline constexpr const char *kPrinted = "constants 122\n";

} // namespace memory_mode
