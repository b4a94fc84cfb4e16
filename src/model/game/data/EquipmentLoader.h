#pragma once

// Reads equipment.csv into the equipment templates, the witch spells and the name lists.
class EquipmentLoader {
public:
    static void load();
};
