#pragma once

// The program's pictures: every numbered picture with its size, colour depth
// and role, and the window pictures with the icon. The asset generator draws
// from the same table, so sizes live only here.

#include "toolkit/Picture.h"

#include <span>

std::span<const tk::PictureEntry> NumberedPictureTable();
std::span<const tk::PictureEntry> WindowPictureTable();

// Hands both tables to the toolkit; called once before any window is loaded.
void RegisterPictures();
