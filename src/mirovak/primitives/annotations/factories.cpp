#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Factories of this family, added with table.add<Tool>() as each tool is built:
// text, anchored_text, note, price_note, signpost, callout, comment,
// price_label, sign, flag, table.
// Until then these types are registered without a factory and create nothing.
void register_annotation_factories(FactoryTable& table) { (void)table; }

}  // namespace mirovak
