// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CDisplayWrapper.h"
#include "controls/Cifrax/Cifrax.h"

// A numeric LED display of the main window: the prize, megapot, bonus and money meters.
class C_Cifrax : public CDisplayWrapper<Cifrax> {};
