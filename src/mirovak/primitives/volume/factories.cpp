/*
 * Registers the three volume tools, anchored VWAP, the fixed volume profile and the anchored
 * volume profile, with the given factory table.
 */
#include "mirovak/primitives/family_factories.hpp"
#include "mirovak/primitives/volume/anchored_volume_profile.hpp"
#include "mirovak/primitives/volume/anchored_vwap.hpp"
#include "mirovak/primitives/volume/fixed_volume_profile.hpp"

namespace mirovak {

void register_volume_factories(FactoryTable& table) {
    table.add<AnchoredVwap>();
    table.add<FixedVolumeProfile>();
    table.add<AnchoredVolumeProfile>();
}

}  // namespace mirovak
