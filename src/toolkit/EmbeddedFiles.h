#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace toolkit {

// One file compiled into the program (by tools/embed): its name, without the folder and the
// extension, and where its bytes lie among those of all the files.
struct EmbeddedFile {
    char name[16];
    std::uint32_t offset;
    std::uint32_t size;
};

// Files compiled into the program, sorted by name, and their bytes one after another.
struct EmbeddedFiles {
    std::span<const EmbeddedFile> files;
    const unsigned char* bytes = nullptr;

    // The bytes of the file of exactly this name, where they lie; none when there is none.
    std::optional<QByteArray> Find(std::string_view name) const;
};

} // namespace toolkit
