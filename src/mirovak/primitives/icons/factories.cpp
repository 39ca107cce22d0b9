/*
 * Registers the image and emoji tool types in the factory table.
 */
#include "mirovak/primitives/family_factories.hpp"
#include "mirovak/primitives/icons/emoji.hpp"
#include "mirovak/primitives/icons/image.hpp"

namespace mirovak {

void register_icon_factories(FactoryTable& table) {
    table.add<Image>();
    table.add<Emoji>();
}

}  // namespace mirovak
