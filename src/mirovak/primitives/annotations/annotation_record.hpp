#pragma once
// The record most annotation factories build: the defaults with a text label.

#include <string_view>

#include "mirovak/primitives/types.hpp"

namespace mirovak {

inline PrimitiveData annotation_data(PrimitiveData data, std::string_view label) {
    data.text = PrimitiveText::make(label);
    return data;
}

}  // namespace mirovak
