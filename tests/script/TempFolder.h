#pragma once

#include <filesystem>
#include <string>

// A fresh empty folder, made current for the life of the object; the
// previous current directory comes back, and the folder goes, at its end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `text` to `name`, relative to the folder, as bytes.
    void write(const std::filesystem::path& name, const std::string& text) const;
    // Copies the sample data folder's data.txt into `subfolder` of this one.
    void copySampleData(const std::filesystem::path& subfolder = {}) const;

private:
    std::filesystem::path saved_;
    std::filesystem::path path_;
};
