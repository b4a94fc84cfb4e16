#pragma once

namespace elements {

// Where an area's animated background is shown.
enum class DungeonPlace { COMBAT, EQUIPMENT, OVERWORLD };

} // namespace elements
