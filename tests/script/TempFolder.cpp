/*
 * Creates a uniquely named folder and enters it, then leaves and deletes it on destruction.
 */
#include "script/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() : saved_(fs::current_path())
{
    // mkdtemp replaces the six X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "morvallo-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = fs::canonical(pattern);
    fs::current_path(path_);
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // Left before it is deleted; errors go to `ec` because a destructor must not throw.
    fs::current_path(saved_, ec);
    fs::remove_all(path_, ec);
}

void TempFolder::write(const fs::path& name, const std::string& text) const
{
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void TempFolder::copySampleData(const fs::path& subfolder) const
{
    fs::create_directories(path_ / subfolder);
    // Throws if data.txt is already there, as copy_file does not overwrite by default.
    fs::copy_file(fs::path(MORVALLO_SAMPLE_DATA) / "data.txt", path_ / subfolder / "data.txt");
}
