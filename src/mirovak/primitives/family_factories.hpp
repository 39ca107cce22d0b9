#pragma once
// One factory registration function per tool family, each defined in
// primitives/<family>/factories.cpp. The registry calls all of them when it is
// built; a family adds its tools there and nowhere else.

#include "mirovak/primitives/factory_table.hpp"

namespace mirovak {

void register_line_factories(FactoryTable& table);
void register_channel_factories(FactoryTable& table);
void register_pitchfork_factories(FactoryTable& table);
void register_fibonacci_factories(FactoryTable& table);
void register_gann_factories(FactoryTable& table);
void register_shape_factories(FactoryTable& table);
void register_brush_factories(FactoryTable& table);
void register_arrow_factories(FactoryTable& table);
void register_pattern_factories(FactoryTable& table);
void register_elliott_factories(FactoryTable& table);
void register_annotation_factories(FactoryTable& table);
void register_projection_factories(FactoryTable& table);
void register_measurement_factories(FactoryTable& table);
void register_volume_factories(FactoryTable& table);
void register_cycle_factories(FactoryTable& table);
void register_event_factories(FactoryTable& table);
void register_icon_factories(FactoryTable& table);

}  // namespace mirovak
