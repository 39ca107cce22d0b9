#pragma once
// Mutation fuzzing of runtime theme reading, shared by the bounded test and
// the long benchmark run. Valid theme texts are mutated at random (bytes,
// spans, numbers) and read; every text that is accepted must give a theme
// whose own JSON, compact and indented, reads back to the same theme.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "mirovak/theme/runtime_theme.hpp"

namespace mirovak::test {

struct ThemeFuzzCounts {
    std::uint64_t runs = 0;
    std::uint64_t accepted = 0;
    std::uint64_t rejected = 0;
    std::uint64_t not_read_back = 0;    // accepted texts whose theme did not read back
    std::vector<std::string> failures;  // the first few of them
};

// The compact text of a theme with every record written as an array of its
// values: keys dropped, braces turned into brackets.
inline std::string as_array_text(std::string_view compact) {
    std::string out;
    bool in_string = false;
    bool expect_key = false;
    for (std::size_t i = 0; i < compact.size(); ++i) {
        const char c = compact[i];
        if (in_string) {
            out += c;
            if (c == '\\') {
                out += compact[++i];
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (expect_key && c == '"') {
            // Skip "key": (keys written by the theme writer hold no escapes).
            i = compact.find(':', compact.find('"', i + 1));
            expect_key = false;
            continue;
        }
        expect_key = false;
        if (c == '{') {
            out += '[';
            expect_key = true;
        } else if (c == '}') {
            out += ']';
        } else {
            if (c == ',') expect_key = true;  // only records nest, so every comma is in one
            if (c == '"') in_string = true;
            out += c;
        }
    }
    return out;
}

inline std::vector<std::string> theme_fuzz_corpus() {
    std::vector<std::string> corpus;
    for (std::string_view name : RuntimeTheme::presets()) {
        const RuntimeTheme theme = RuntimeTheme::from_preset(name);
        corpus.push_back(theme.to_json());
        corpus.push_back(theme.to_json_pretty());
        corpus.push_back(as_array_text(theme.to_json()));
    }
    RuntimeTheme changed = RuntimeTheme::from_preset("light");
    changed.name = "q\"\\\x01\n \xC3\xA9\xF0\x9F\x8E\xA8";
    changed.chart.grid_line_vert = "#123";
    changed.colors.button_rounding = 0.3f;
    changed.fonts.size_large = 1e-7;
    changed.fonts.weight_medium = 65535;
    corpus.push_back(changed.to_json());
    std::string extra = changed.to_json();
    extra.insert(1, R"("extra":{"a":[1,2.5e3,{"b":null}],"name":true},)");
    corpus.push_back(extra);
    return corpus;
}

class ThemeMutator {
public:
    explicit ThemeMutator(std::uint64_t seed) : random_(seed) {}

    void mutate(std::string& text) {
        const int count = 1 + static_cast<int>(below(4));
        for (int i = 0; i < count; ++i) mutate_once(text);
    }

private:
    std::uint64_t below(std::uint64_t bound) { return random_() % bound; }

    char interesting_byte() {
        using namespace std::string_view_literals;
        static constexpr std::string_view bytes = "{}[],:\"\\ \t\n0123456789-+.eEnultrfa\x00\x01\x7f\x80\xC3\xFF"sv;
        if (below(8) == 0) return static_cast<char>(below(256));
        return bytes[below(bytes.size())];
    }

    void mutate_once(std::string& text) {
        static constexpr std::array<std::string_view, 18> numbers = {
            "0", "-0", "1", "-1", "1.5", "65535", "65536", "1e39", "-1e39", "1e-50", "3.4028235e38",
            "340282356779733661637539395458142568448", "99999999999999999999", "1e308", "1e309", "2.0e0",
            "0.1", "-9223372036854775809"};
        const std::size_t size = text.size();
        switch (below(9)) {
            case 0:  // replace one byte
                if (size > 0) text[below(size)] = interesting_byte();
                break;
            case 1:  // insert one byte
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(below(size + 1)), interesting_byte());
                break;
            case 2: {  // delete a span
                if (size == 0) break;
                const std::size_t at = below(size);
                text.erase(at, 1 + below(16));
                break;
            }
            case 3: {  // copy a span elsewhere: repeated members, nesting
                if (size == 0) break;
                const std::size_t from = below(size);
                const std::string span = text.substr(from, 1 + below(64));
                text.insert(below(text.size() + 1), span);
                break;
            }
            case 4: {  // replace a number with a boundary value
                const std::size_t at = text.find_first_of("0123456789", below(size + 1));
                if (at == std::string::npos) break;
                std::size_t end = at;
                while (end < text.size() && std::string_view("0123456789.eE+-").find(text[end]) != std::string_view::npos) {
                    ++end;
                }
                std::size_t start = at;
                if (start > 0 && text[start - 1] == '-') --start;
                text.replace(start, end - start, numbers[below(numbers.size())]);
                break;
            }
            case 5:  // truncate
                text.resize(below(size + 1));
                break;
            case 6: {  // drop a whole member: from a key to the next comma
                const std::size_t at = text.find("\":", below(size + 1));
                if (at == std::string::npos) break;
                const std::size_t key = text.rfind('"', at - 1);
                const std::size_t comma = text.find(',', at);
                if (key == std::string::npos || comma == std::string::npos) break;
                text.erase(key, comma + 1 - key);
                break;
            }
            case 7: {  // replace a value with another kind of value
                static constexpr std::array<std::string_view, 7> values = {
                    "null", "true", "\"x\"", "[]", "{}", "[1,[2,{\"a\":{}}]]", "\"\\u00e9\\ud83c\\udfa8\""};
                const std::size_t at = text.find(':', below(size + 1));
                if (at == std::string::npos) break;
                const std::size_t end = text.find_first_of(",}", at);
                if (end == std::string::npos) break;
                text.replace(at + 1, end - at - 1, values[below(values.size())]);
                break;
            }
            default: {  // append trailing text
                static constexpr std::array<std::string_view, 5> tails = {" ", "\n", " x", "{}", "\r\n\t"};
                text += tails[below(tails.size())];
                break;
            }
        }
    }

    std::mt19937_64 random_;
};

inline bool reads_back(const RuntimeTheme& theme) {
    const std::string compact = theme.to_json();
    for (const std::string& text : {compact, theme.to_json_pretty()}) {
        const auto again = RuntimeTheme::from_json(text);
        if (!again || !(*again == theme) || again->to_json() != compact) return false;
    }
    return true;
}

inline ThemeFuzzCounts run_theme_json_fuzz(std::uint64_t seed, std::uint64_t runs) {
    const std::vector<std::string> corpus = theme_fuzz_corpus();
    ThemeMutator mutator(seed);
    std::mt19937_64 pick(seed ^ 0x9e3779b97f4a7c15u);
    ThemeFuzzCounts counts;
    std::string text;
    for (std::uint64_t run = 0; run < runs; ++run) {
        text = corpus[pick() % corpus.size()];
        mutator.mutate(text);
        const auto theme = RuntimeTheme::from_json(text);
        ++counts.runs;
        if (!theme) {
            ++counts.rejected;
            continue;
        }
        ++counts.accepted;
        if (reads_back(*theme)) continue;
        ++counts.not_read_back;
        if (counts.failures.size() < 10) counts.failures.push_back(text);
    }
    return counts;
}

}  // namespace mirovak::test
