/*
 * Looks a file up by binary search, which works only while the table is sorted by name in byte
 * order.
 */
#include "EmbeddedFiles.h"

#include <algorithm>

namespace toolkit {

std::optional<QByteArray> EmbeddedFiles::Find(std::string_view name) const {
    const auto found = std::lower_bound(files.begin(), files.end(), name,
                                        [](const EmbeddedFile& file, std::string_view sought) {
                                            return std::string_view(file.name) < sought;
                                        });
    // The search stops at the first name not below the sought one, which may be another name.
    if (found == files.end() || std::string_view(found->name) != name)
        return std::nullopt;
    // Nothing is copied, so the bytes must outlive the result.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes) + found->offset,
                                   static_cast<qsizetype>(found->size));
}

} // namespace toolkit
