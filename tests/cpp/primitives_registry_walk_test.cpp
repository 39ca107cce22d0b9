// Walks every type the registry knows: each is created from no point, one
// point and several, serialised, cloned, and drawn through a whole chart whose
// document must be well-formed XML without NaN or infinity.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "mirovak/model/chart.hpp"
#include "mirovak/primitives/builtin_types.hpp"
#include "mirovak/primitives/registry.hpp"
#include "mirovak/render/chart_renderer.hpp"
#include "support/xml_check.hpp"

namespace mirovak {
namespace {

using Points = std::vector<PrimitivePoint>;

// 40 daily bars swinging between about 90 and 115, with volumes.
std::vector<Bar> walk_bars() {
    std::vector<Bar> bars;
    for (int i = 0; i < 40; ++i) {
        // Dividing by 5.0 keeps the sine argument fractional; one swing spans about 31 bars
        // (2π·5), so the 40 bars cover more than one full rise and fall.
        const double middle = 100 + 12 * std::sin(i / 5.0);
        // Timestamps step by 86400 from a fixed start, and the LL suffix makes the product a long
        // long. The four price values stay within 2.5 of middle, and the last value grows by 37
        // per bar.
        bars.push_back({1700000000 + i * 86400LL, middle - 1, middle + 2.5, middle - 2.5, middle + 1,
                        1000.0 + 37 * i});
    }
    return bars;
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// No point, one point, seven points spread over the bars and prices, and
// points no chart can place.
const std::vector<Points>& point_lists() {
    // Built once on the first call, so every caller iterates the same lists by reference. The last
    // list ends with one ordinary point after the unplaceable ones.
    static const std::vector<Points> lists{
        {},
        {{20, 104}},
        {{4, 96}, {9, 110}, {14, 99}, {20, 108}, {26, 92}, {31, 104}, {36, 98}},
        {{nan, 100}, {5, nan}, {inf, -inf}, {1e308, -1e308}, {-1e308, 1e308}, {20, 100}},
    };
    return lists;
}

std::string render_with(const std::string& type_id, const Points& points) {
    std::vector<AnchorPoint> anchors;
    for (const auto& point : points) anchors.emplace_back(point.bar, point.price);
    PrimitiveConfig config = PrimitiveConfig::make(type_id, std::move(anchors));
    // The label carries <, & and quotes, so the document only passes the XML check if the renderer
    // escapes label text.
    config.text = "Walk <&> \"label\"";
    return ChartRenderer::render_svg(Chart::make(800, 500).with_bars(walk_bars()).primitive(config));
}

// The lines of `document` that `plain` does not have.
std::size_t added_lines(const std::string& plain, const std::string& document) {
    const auto count = [](const std::string& text) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    };
    // Counts newlines in each document and subtracts as size_t. The result only means something
    // when the document has at least as many lines as plain.
    return count(document) - count(plain);
}

TEST(RegistryWalk, EveryBuiltinTypeCreatesSerialisesClonesAndDraws) {
    // Letters may not border a match. Words such as "financial" or "infinite" therefore pass,
    // while "NaN", "-inf" or "Infinity" written as numbers are caught.
    static const std::regex non_finite(R"((^|[^A-Za-z])(nan|NaN|inf|Infinity)([^A-Za-z]|$))");
    const std::string plain =
        ChartRenderer::render_svg(Chart::make(800, 500).with_bars(walk_bars()));
    // The bare chart must already be valid so that later failures point at a primitive; the ASSERT
    // stops the test if it is not.
    ASSERT_EQ(testing::xml_error(plain), "");

    std::vector<std::string> missing;
    const auto registry = PrimitiveRegistry::global().read();
    EXPECT_EQ(builtin_types().size(), 96u);
    for (const BuiltinType& type : builtin_types()) {
        const std::string type_id(type.type_id);
        SCOPED_TRACE(type_id);
        // An empty point list probes for a factory. Types without one are collected and reported
        // together at the end rather than stopping the walk.
        if (registry->create(type_id, {}, "#FF5722") == nullptr) {
            missing.push_back(type_id);
            continue;
        }
        for (const Points& points : point_lists()) {
            SCOPED_TRACE(std::to_string(points.size()) + " points");
            auto tool = registry->create(type_id, points, "#FF5722");
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(tool->type_id(), type_id);
            EXPECT_EQ(tool->kind(), type.kind);
            EXPECT_EQ(tool->data().color.stroke, "#FF5722");

            const std::string json = tool->to_json();
            // ordered_json keeps keys in written order, so begin() checks that "data" is the first
            // key.
            const auto parsed = nlohmann::ordered_json::parse(json);
            EXPECT_EQ(parsed.begin().key(), "data");
            EXPECT_EQ(parsed["data"]["type_id"], type_id);

            auto copy = tool->clone_box();
            EXPECT_EQ(copy->to_json(), json);
            // Moving and relabelling the copy must leave the original's JSON unchanged, so the
            // clone may not share its data.
            copy->translate(3, 5);
            copy->data_mut().text = PrimitiveText::make("copy");
            EXPECT_EQ(tool->to_json(), json) << "the copy shares state with its original";

            const std::string document = render_with(type_id, points);
            EXPECT_EQ(testing::xml_error(document), "");
            std::smatch found;
            EXPECT_FALSE(std::regex_search(document, found, non_finite)) << found.str();
            // Only the seven spread points must add lines. Empty, single or unplaceable lists may
            // draw nothing.
            if (points.size() == 7) {
                EXPECT_GT(added_lines(plain, document), 0u) << "drew nothing";
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "types without a factory: " << ::testing::PrintToString(missing);
}

TEST(RegistryWalk, XmlCheckTellsBrokenDocumentsApart) {
    using testing::xml_error;
    // One valid document with a declaration and an escaped ampersand comes first. Six broken ones
    // follow: a raw &, a raw <, an unclosed element, an unquoted attribute, two roots, and
    // attributes with no space between them.
    EXPECT_EQ(xml_error("<?xml version=\"1.0\"?>\n<svg a=\"1\">\n<text x=\"1\">a &amp; b</text>\n</svg>\n"), "");
    EXPECT_NE(xml_error("<svg><text>a & b</text></svg>"), "");
    EXPECT_NE(xml_error("<svg><text>a < b</text></svg>"), "");
    EXPECT_NE(xml_error("<svg><path d=\"M0 0\"></svg>"), "");
    EXPECT_NE(xml_error("<svg x=1/>"), "");
    EXPECT_NE(xml_error("<svg/><svg/>"), "");
    EXPECT_NE(xml_error("<svg a=\"\"b=\"\"/>"), "");
}

}  // namespace
}  // namespace mirovak
