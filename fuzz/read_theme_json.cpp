// libFuzzer target: the runtime theme JSON reader. Any input may be refused;
// every accepted text must give a theme whose own JSON, compact and indented,
// reads back to the same theme and writes the same text again.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mirovak/theme/runtime_theme.hpp"

namespace {

[[noreturn]] void fail(const char* what, std::string_view input, const std::string& written) {
    std::fprintf(stderr, "%s\n--- input ---\n%.*s\n--- written ---\n%s\n", what, static_cast<int>(input.size()),
                 input.data(), written.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto theme = mirovak::RuntimeTheme::from_json(text);
    if (!theme) return 0;
    for (const std::string& written : {theme->to_json(), theme->to_json_pretty()}) {
        const auto again = mirovak::RuntimeTheme::from_json(written);
        if (!again) fail("the theme's own JSON is refused", text, written);
        if (*again != *theme) fail("the theme's own JSON reads back to another theme", text, written);
        if (again->to_json() != theme->to_json()) fail("writing is not stable", text, written);
    }
    return 0;
}
