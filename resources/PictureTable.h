// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "resources/PictureRecipe.h"

#include <vector>

// Every picture of the machine, keyed by its resource number.
const std::vector<PictureRecipe>& PictureTable();

// The recipe of a picture, or nullptr for a number that is not a picture.
const PictureRecipe* FindRecipe(int id);
