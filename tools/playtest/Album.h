#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace Playtest {

/// One picture of the screen as it is, as `name`.png in the folder, which is made when missing. No folder, no picture.
void TakePicture(const std::filesystem::path& folder, const std::string& name);

/// Pictures of one flight: each in a file of its own, and all together, smaller, on a contact sheet.
class Album {
public:
    /// With no folder it takes no pictures.
    Album(std::filesystem::path folder, std::string title);

    void TakePicture(float gameSeconds);
    void WriteContactSheet() const;

private:
    std::filesystem::path _folder;
    std::string _title;
    std::vector<Engine::Image> _thumbnails;
};

}  // namespace Playtest
