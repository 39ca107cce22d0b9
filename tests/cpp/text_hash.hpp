#pragma once
// A 64-bit FNV-1a hash of a text: the fingerprints tests pin documents and
// saved states by.

#include <cstdint>
#include <string_view>

namespace mirovak::test_support {

inline std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char byte : text) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace mirovak::test_support
