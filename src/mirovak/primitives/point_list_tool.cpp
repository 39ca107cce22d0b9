/*
 * Writes a point list as a JSON array of [bar, price] pairs, for example [[0,100],[20,97]].
 */
#include "mirovak/primitives/point_list_tool.hpp"

namespace mirovak {

void write_json(JsonWriter& json, std::span<const PrimitivePoint> points) {
    json.begin_array();
    for (const PrimitivePoint& point : points) {
        json.begin_array().double_value(point.bar).double_value(point.price).end_array();
    }
    json.end_array();
}

}  // namespace mirovak
