// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CDisplayWrapper.h"
#include "controls/Letrax/Letrax.h"

// A text LED display of the main window: the message line and the five lamp values.
class C_Letrax : public CDisplayWrapper<Letrax> {};
