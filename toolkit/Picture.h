#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tk {

// One picture the program carries. `key` names its asset: the backend finds
// the bitmap as resource ":/pictures/<key>.png" (and "<key>@2x.png", drawn at
// twice the resolution, for high-DPI screens).
struct PictureEntry {
    std::int16_t number; // 0 for a window picture, which is never loaded by number
    std::string_view key;
    int width;  // pixels
    int height; // pixels
    int bitsPerPixel; // 1, 4, 8 or 24
    std::string_view content;
};

// What a picture box or image holds: empty, or one catalogued picture.
struct Picture {
    std::string key;
    int width = 0;
    int height = 0;
    bool isEmpty() const { return key.empty(); }
    friend bool operator==(const Picture&, const Picture&) = default;
};

// The program registers its pictures once, before any window is loaded.
void SetPictureCatalog(std::span<const PictureEntry> numbered,
                       std::span<const PictureEntry> windowPictures);

// PictureNotFound for a number that has no picture (0 included).
Picture NumberedPicture(std::int16_t number);
// A window picture or the icon, by key; PictureNotFound for an unknown key.
Picture WindowPicture(std::string_view key);

} // namespace tk
