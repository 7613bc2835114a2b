/*
 * Finds pictures by number or by key in two tables registered beforehand; until then both are
 * empty and every lookup throws.
 */
#include "toolkit/Picture.h"

#include "toolkit/Error.h"

#include <algorithm>

namespace tk {
namespace {

// Only views: the caller's arrays and the characters of their keys must outlive every lookup.
std::span<const PictureEntry> g_numbered;
std::span<const PictureEntry> g_windowPictures;

Picture toPicture(const PictureEntry& entry)
{
    return {std::string(entry.key), entry.width, entry.height};
}

} // namespace

void SetPictureCatalog(std::span<const PictureEntry> numbered,
                       std::span<const PictureEntry> windowPictures)
{
    g_numbered = numbered;
    g_windowPictures = windowPictures;
}

Picture NumberedPicture(std::int16_t number)
{
    const auto it = std::find_if(g_numbered.begin(), g_numbered.end(),
                                 [number](const PictureEntry& e) { return e.number == number; });
    // An entry's 0 means it has no number, so 0 fails even when the table holds such an entry.
    if (number == 0 || it == g_numbered.end())
        throw Error(ErrorCode::PictureNotFound, std::to_string(number));
    return toPicture(*it);
}

Picture WindowPicture(std::string_view key)
{
    // Case counts in the comparison, and the first of duplicate keys wins.
    const auto it = std::find_if(g_windowPictures.begin(), g_windowPictures.end(),
                                 [key](const PictureEntry& e) { return e.key == key; });
    if (it == g_windowPictures.end())
        throw Error(ErrorCode::PictureNotFound, std::string(key));
    return toPicture(*it);
}

} // namespace tk
