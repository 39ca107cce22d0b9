/*
 * Registers the eleven annotation tools with a factory table, one add<T>() call each.
 */
#include "mirovak/primitives/annotations/anchored_text.hpp"
#include "mirovak/primitives/annotations/callout.hpp"
#include "mirovak/primitives/annotations/comment.hpp"
#include "mirovak/primitives/annotations/flag.hpp"
#include "mirovak/primitives/annotations/note.hpp"
#include "mirovak/primitives/annotations/price_label.hpp"
#include "mirovak/primitives/annotations/price_note.hpp"
#include "mirovak/primitives/annotations/sign.hpp"
#include "mirovak/primitives/annotations/signpost.hpp"
#include "mirovak/primitives/annotations/table.hpp"
#include "mirovak/primitives/annotations/text.hpp"
#include "mirovak/primitives/family_factories.hpp"

namespace mirovak {

// Each call adds one tool type; a new annotation tool needs its header included above and its own
// add call here.
void register_annotation_factories(FactoryTable& table) {
    table.add<Text>();
    table.add<AnchoredText>();
    table.add<Note>();
    table.add<PriceNote>();
    table.add<Signpost>();
    table.add<Callout>();
    table.add<Comment>();
    table.add<PriceLabel>();
    table.add<Sign>();
    table.add<Flag>();
    table.add<Table>();
}

}  // namespace mirovak
