#pragma once
// A new, empty folder of its own under the system's temporary folder, removed with what it holds when
// its holder goes. The program plays in one when the game must not be kept; tests keep their files in one.
#include <filesystem>
#include <string>
#include <utility>

class TempFolder {
public:
    // Throws std::system_error when the folder cannot be made.
    explicit TempFolder(const std::string& prefix = "escape");
    ~TempFolder();
    TempFolder(TempFolder&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
    TempFolder& operator=(TempFolder&& other) noexcept {
        std::swap(path_, other.path_);
        return *this;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
