/*
 * Replaces control bytes with '?', then for longer text keeps head and tail around "...", moving
 * each cut off UTF-8 continuation bytes.
 */
#include "ShownText.h"

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string shown_value(const std::string &text, std::size_t max_chars)
{
    std::string shown = text;
    for (char &c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    if (shown.size() <= max_chars || max_chars < 5)
        return shown;
    const std::size_t keep = max_chars - 3;
    // With max_chars 10 and 20 bytes: keep 7, head 4, tail 17, giving 4+3+3=10 bytes.
    std::size_t head = keep - keep / 2, tail = shown.size() - keep / 2;
    while (head > 0 && continuation(shown[head]))
        --head;
    while (tail < shown.size() && continuation(shown[tail]))
        ++tail;
    return shown.substr(0, head) + "..." + shown.substr(tail);
}
