// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "machine/Symbols.h"

// The symbols' names as the player hears them, in Spanish (UTF-8), by id: what each
// picture shows.
inline constexpr const char* baseSymbolNames[baseSymbolCount] = {
    "Campana", "Naranja", "Ciruela", "Uvas", "Cerezas", "Sandía", "Bar verde", "Bar rojo", "Bar azul",
};
inline constexpr const char* upperSymbolNames[upperSymbolCount] = {
    "Dólar verde", "Dólar azul", "Dólar rojo", "Bolsa de dinero", "Árbol", "Bola de cristal", "Cofre",
};
