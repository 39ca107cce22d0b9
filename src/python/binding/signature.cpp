/*
 * Builds text signatures and docstrings in the "name(signature)\n--\n\ntext" form, adding "$self"
 * first for methods.
 */
#include "binding/signature.hpp"

namespace mirovak::python {

// Example: name "f" with parameters a and b (default text "None") and Receiver::Self gives
// "f($self, a, b=None)".
std::string text_signature(std::string_view name, const std::vector<Parameter>& parameters, Receiver receiver) {
    std::string text(name);
    text.push_back('(');
    // first stays true only until something has been written, so no separator comes before the
    // first item.
    bool first = true;
    if (receiver == Receiver::Self) {
        text.append("$self");
        first = false;
    }
    for (const Parameter& parameter : parameters) {
        if (!first) text.append(", ");
        first = false;
        text.append(parameter.name);
        // A null default_text marks a parameter with no default.
        if (parameter.default_text != nullptr) {
            text.push_back('=');
            text.append(parameter.default_text);
        }
    }
    text.push_back(')');
    return text;
}

std::string docstring(std::string_view name, const std::vector<Parameter>& parameters, Receiver receiver,
                      const char* doc) {
    std::string text = text_signature(name, parameters, receiver);
    text.append("\n--\n\n");
    // A null doc leaves only the signature block.
    if (doc != nullptr) text.append(doc);
    return text;
}

std::string class_docstring(std::string_view class_name, const std::vector<Parameter>& parameters, const char* doc) {
    return docstring(class_name, parameters, Receiver::None, doc);
}

}  // namespace mirovak::python
