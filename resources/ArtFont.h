#pragma once

#include <QFont>

// DejaVu Sans Bold, built into the program, so every picture's lettering is the same on every
// machine whatever fonts it has installed.
QFont ArtFont(qreal pixelSize);
