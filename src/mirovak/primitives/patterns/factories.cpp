/*
 * Registers the six pattern tools in the given table in this order: XABCD, Cypher, head and
 * shoulders, ABCD, triangle and Three Drives.
 */
#include "mirovak/primitives/family_factories.hpp"
#include "mirovak/primitives/patterns/abcd_pattern.hpp"
#include "mirovak/primitives/patterns/cypher_pattern.hpp"
#include "mirovak/primitives/patterns/head_shoulders.hpp"
#include "mirovak/primitives/patterns/three_drives.hpp"
#include "mirovak/primitives/patterns/triangle_pattern.hpp"
#include "mirovak/primitives/patterns/xabcd_pattern.hpp"

namespace mirovak {

void register_pattern_factories(FactoryTable& table) {
    table.add<XabcdPattern>();
    table.add<CypherPattern>();
    table.add<HeadShoulders>();
    table.add<AbcdPattern>();
    table.add<TrianglePattern>();
    table.add<ThreeDrives>();
}

}  // namespace mirovak
