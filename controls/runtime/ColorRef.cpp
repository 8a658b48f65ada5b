#include "controls/runtime/ColorRef.h"

QColor ColorFromRef(int colorRef)
{
    const auto value = static_cast<unsigned>(colorRef);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
