/*
 * xml_error walks the document once, alternating between the text before the next '<' and the tag
 * up to the next '>'. It keeps a stack of open element names so that each end tag must match the
 * innermost one. detail::character_data_error checks every text run and every attribute value, and
 * detail::name_char decides where tag and attribute names end. The first problem found is returned
 * as a short message. A comment or DOCTYPE, which starts with "<!", fails as a tag without a name.
 */
#pragma once
// A small XML well-formedness check for rendered documents: an optional
// declaration, then one root element; tags nest and close in order; names are
// plain; attribute values are quoted; text and values hold no '<' and only the
// predefined or numeric character references. Enough to tell a broken
// document from a sound one, without an XML library.
//
//     EXPECT_EQ(xml_error(document), "");   // empty when well-formed

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace mirovak::testing {

namespace detail {

// Bytes at or above 0x80 are accepted, so multibyte UTF-8 names pass byte by byte. Nothing checks
// the first character, so a name like "1a" is accepted.
inline bool name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':' ||
           c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

// Checks the references in character data or an attribute value.
inline std::string character_data_error(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') return "'<' in character data";
        // Below 0x20, only tab, LF and CR are allowed. Bytes at 0x7F and above are not checked
        // here.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r' && c != '\t') {
            return "control character";
        }
        if (c != '&') continue;
        // A reference runs to the next ';' anywhere later in the run. "&amp;" passes, while "& x;"
        // yields the reference " x" and fails as unknown.
        const std::size_t end = text.find(';', i);
        if (end == std::string_view::npos) return "unterminated reference";
        const std::string_view reference = text.substr(i + 1, end - i - 1);
        const bool named = reference == "amp" || reference == "lt" || reference == "gt" ||
                           reference == "quot" || reference == "apos";
        // The form is '#' plus at least one more character, with 'x' allowed only right after '#'.
        // "&#65;" and "&#x41;" pass, but "&#;" fails.
        bool numeric = reference.size() > 1 && reference[0] == '#';
        for (std::size_t k = 1; numeric && k < reference.size(); ++k) {
            const char d = reference[k];
            numeric = std::isxdigit(static_cast<unsigned char>(d)) || (k == 1 && d == 'x');
        }
        if (!named && !numeric) return "unknown reference &" + std::string(reference) + ";";
        // Skips to the ';', and the loop's ++i then moves past it.
        i = end;
    }
    return {};
}

}  // namespace detail

inline std::string xml_error(std::string_view document) {
    std::size_t at = 0;
    // Only a declaration at the very start is skipped, and its contents are not checked. Anything
    // before it makes "<?xml" parse as a tag with no name.
    if (document.starts_with("<?xml")) {
        at = document.find("?>");
        if (at == std::string_view::npos) return "unterminated declaration";
        at += 2;
    }
    std::vector<std::string_view> open;
    bool root_seen = false;
    while (at < document.size()) {
        const std::size_t tag = document.find('<', at);
        const std::string_view text = document.substr(at, tag == std::string_view::npos ? std::string_view::npos : tag - at);
        // open is empty both before the root opens and after it closes, so only whitespace may
        // surround the root.
        if (open.empty() && text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
            return "text outside the root element";
        }
        if (auto error = detail::character_data_error(text); !error.empty()) return error;
        if (tag == std::string_view::npos) break;
        // The tag ends at the first '>', even inside a quoted value. For example, <a b=">"> fails
        // as an unterminated attribute value.
        const std::size_t close = document.find('>', tag);
        if (close == std::string_view::npos) return "unterminated tag";
        std::string_view inside = document.substr(tag + 1, close - tag - 1);
        at = close + 1;
        if (inside.starts_with('/')) {
            const std::string_view name = inside.substr(1);
            // The whole remainder is compared, so "</a >" with a trailing blank does not close
            // "a".
            if (open.empty() || open.back() != name) return "mismatched end tag </" + std::string(name) + ">";
            open.pop_back();
            continue;
        }
        const bool empty_element = inside.ends_with('/');
        // For a self-closing tag like "<br/>", the slash is dropped and the element is never
        // pushed, so it needs no end tag.
        if (empty_element) inside.remove_suffix(1);
        std::size_t k = 0;
        while (k < inside.size() && detail::name_char(inside[k])) ++k;
        const std::string_view name = inside.substr(0, k);
        if (name.empty()) return "tag without a name";
        // A new start tag with an empty stack after a root has been seen means a second root.
        if (open.empty() && root_seen) return "second root element";
        root_seen = true;
        // Attributes: blank, name, '=', quoted value.
        while (k < inside.size()) {
            const std::size_t start = k;
            while (k < inside.size() && std::isspace(static_cast<unsigned char>(inside[k]))) ++k;
            if (k == inside.size()) break;
            // Every attribute needs whitespace before it, so <a x="1"y="2"> fails here.
            if (k == start) return "attribute without a blank before it in <" + std::string(name) + ">";
            const std::size_t attribute = k;
            while (k < inside.size() && detail::name_char(inside[k])) ++k;
            // No blanks are allowed around '=', so x = "1" fails as malformed.
            if (k == attribute || k + 1 >= inside.size() || inside[k] != '=' ||
                (inside[k + 1] != '"' && inside[k + 1] != '\'')) {
                return "malformed attribute in <" + std::string(name) + ">";
            }
            const char quote = inside[k + 1];
            const std::size_t value_end = inside.find(quote, k + 2);
            if (value_end == std::string_view::npos) return "unterminated attribute value";
            if (auto error = detail::character_data_error(inside.substr(k + 2, value_end - k - 2));
                !error.empty()) {
                return error;
            }
            k = value_end + 1;
        }
        // The stored name is a view into document, which outlives the stack.
        if (!empty_element) open.push_back(name);
    }
    // Reports the innermost element that is still open.
    if (!open.empty()) return "unclosed <" + std::string(open.back()) + ">";
    if (!root_seen) return "no root element";
    return {};
}

}  // namespace mirovak::testing
