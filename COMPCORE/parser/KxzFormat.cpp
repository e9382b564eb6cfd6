// LZSS coder and decoder of the "#zimport" format (see KxzFormat.h). The coder finds the longest
// earlier match through hash chains over three-byte prefixes, bounded so that a megabyte of one
// repeated byte stays fast.
#include "KxzFormat.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t kHashSize = 1u << 13;
constexpr int kMaxChainSteps = 64;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::size_t hash3(const uint8_t *p)
{
    return ((std::size_t(p[0]) << 5) ^ (std::size_t(p[1]) << 2) ^ p[2] ^
            (std::size_t(p[0]) * 2654435761u >> 7)) & (kHashSize - 1);
}

}  // namespace

std::vector<uint8_t> kxz_compress(const std::vector<uint8_t> &in)
{
    std::vector<uint8_t> out;
    if (in.empty())
        return out;
    out.assign(std::begin(kKxzMagic), std::end(kKxzMagic));
    const uint32_t length = static_cast<uint32_t>(in.size());
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(length >> shift));

    std::vector<std::size_t> head(kHashSize, kNone), previous(in.size(), kNone);
    const auto insert = [&](std::size_t at) {
        if (at + kKxzMinCopy > in.size())
            return;
        const std::size_t h = hash3(&in[at]);
        previous[at] = head[h];
        head[h] = at;
    };

    std::size_t flag_at = 0;
    int item = 8;
    std::size_t pos = 0;
    while (pos < in.size()) {
        if (item == 8) {
            flag_at = out.size();
            out.push_back(0);
            item = 0;
        }
        std::size_t best_length = 0, best_distance = 0;
        if (pos + kKxzMinCopy <= in.size()) {
            const std::size_t limit = std::min(kKxzMaxCopy, in.size() - pos);
            int steps = 0;
            for (std::size_t c = head[hash3(&in[pos])];
                 c != kNone && pos - c <= kKxzWindow && steps < kMaxChainSteps;
                 c = previous[c], ++steps) {
                std::size_t n = 0;
                while (n < limit && in[c + n] == in[pos + n])
                    ++n;
                if (n > best_length) {
                    best_length = n;
                    best_distance = pos - c;
                    if (n == limit)
                        break;
                }
            }
        }
        if (best_length >= kKxzMinCopy) {
            const std::size_t d = best_distance - 1;
            out.push_back(static_cast<uint8_t>(d & 0xFF));
            out.push_back(static_cast<uint8_t>(((d >> 4) & 0xF0) | (best_length - kKxzMinCopy)));
            for (std::size_t i = 0; i < best_length; ++i)
                insert(pos + i);
            pos += best_length;
        } else {
            out[flag_at] |= static_cast<uint8_t>(1u << item);
            out.push_back(in[pos]);
            insert(pos);
            ++pos;
        }
        ++item;
    }
    return out;
}

std::string kxz_decompress(const std::vector<uint8_t> &in, std::vector<uint8_t> &out)
{
    out.clear();
    if (in.empty())
        return {};
    if (!kxz_looks_like_ours(in))
        return "not a compressed file of this format";
    if (in.size() < kKxzHeaderSize)
        return "truncated inside its header";
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i)
        length |= uint32_t(in[4 + i]) << (8 * i);
    if (length == 0 || length > kKxzMaxInput)
        return "damaged: its header gives a length of " + std::to_string(length) + " bytes";
    out.reserve(length);
    std::size_t at = kKxzHeaderSize;
    while (out.size() < length) {
        if (at >= in.size())
            return "truncated after " + std::to_string(out.size()) + " of " +
                   std::to_string(length) + " bytes";
        const uint8_t flags = in[at++];
        for (int item = 0; item < 8 && out.size() < length; ++item) {
            if (flags & (1u << item)) {
                if (at >= in.size())
                    return "truncated after " + std::to_string(out.size()) + " of " +
                           std::to_string(length) + " bytes";
                out.push_back(in[at++]);
                continue;
            }
            if (at + 2 > in.size())
                return "truncated after " + std::to_string(out.size()) + " of " +
                       std::to_string(length) + " bytes";
            const std::size_t distance = (in[at] | (std::size_t(in[at + 1] & 0xF0) << 4)) + 1;
            const std::size_t count = (in[at + 1] & 0x0F) + kKxzMinCopy;
            at += 2;
            if (distance > out.size() || out.size() + count > length)
                return "damaged at byte " + std::to_string(at - 2) + " of the file";
            for (std::size_t i = 0; i < count; ++i)
                out.push_back(out[out.size() - distance]);
        }
    }
    if (at != in.size())
        return "damaged: " + std::to_string(in.size() - at) + " bytes follow the end of its data";
    return {};
}

bool kxz_looks_like_ours(const std::vector<uint8_t> &bytes)
{
    const std::size_t n = std::min(bytes.size(), sizeof kKxzMagic);
    return n > 0 && std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n),
                               std::begin(kKxzMagic));
}
