// Code tab: the selected band colours (list indices, -1 for no selection)
// turned into the resistance text shown in the result field, e.g. "4.7kΩ ±5%".
#pragma once

#include <string>

#include "colorcode/ColorCode.h"

// Throws EConvertError when a missing digit selection makes the digit text no integer ("1-1").
std::string DecodeBands(TResistorKind kind, int digit1, int digit2, int digit3, int multiplier, int tolerance);
