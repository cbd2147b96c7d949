// floranty_embed: writes a C++ source that compiles files into the program, so that it
// reads them where they lie, with no look-up in a resource tree.
//
//   floranty_embed OUTPUT.cpp FUNCTION FILE...
//
// OUTPUT.cpp defines `toolkit::EmbeddedFiles FUNCTION()`: the files' bytes one after
// another, and a table of them sorted by name, a file's name being its own without the
// folder and the extension ("cards/T01.dib" is "T01").
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

struct File {
    std::string name;
    std::string bytes;
};

constexpr std::size_t LongestName = 15; // toolkit::EmbeddedFile holds 16 characters

bool Read(const std::filesystem::path& path, File& file) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    file.name = path.stem().string();
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The bytes as a string literal, a line of it at a time. Every byte that is not a plain
// printable character, or that would end the literal, escape or form a trigraph ("??="),
// becomes a three-digit octal escape, which no digit after it can lengthen.
void WriteBytes(std::ofstream& out, const std::vector<File>& files) {
    constexpr std::size_t BytesPerLine = 96;
    std::size_t onLine = 0;
    out << "    \"";
    for (const File& file : files)
        for (const char c : file.bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\' && byte != '?') {
                out << c;
            } else {
                char escape[5];
                std::snprintf(escape, sizeof escape, "\\%03o", byte);
                out << escape;
            }
            if (++onLine == BytesPerLine) {
                out << "\"\n    \"";
                onLine = 0;
            }
        }
    out << "\";\n";
}

void WriteSource(std::ofstream& out, const std::string& function, const std::vector<File>& files) {
    out << "// Written by floranty_embed at build time; do not edit.\n"
           "#include \"toolkit/EmbeddedFiles.h\"\n\n"
           "namespace {\n\n"
           "constexpr toolkit::EmbeddedFile Files[] = {\n";
    std::size_t offset = 0;
    for (const File& file : files) {
        out << "    {\"" << file.name << "\", " << offset << "u, " << file.bytes.size() << "u},\n";
        offset += file.bytes.size();
    }
    out << "};\n\nconstexpr unsigned char Bytes[] =\n";
    WriteBytes(out, files);
    out << "\n} // namespace\n\n"
        << "toolkit::EmbeddedFiles " << function << "() {\n"
        << "    return {Files, Bytes};\n}\n";
}

// A name the table can hold once, in characters that need no escaping.
bool UsableName(const std::string& name) {
    return !name.empty() && name.size() <= LongestName &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '@';
           });
}

// The files named, each read and with a name the table can hold; none, with the fault
// told, when one is not.
std::optional<std::vector<File>> ReadFiles(int count, char** paths) {
    std::vector<File> files(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        File& file = files[static_cast<std::size_t>(i)];
        if (!Read(paths[i], file)) {
            std::fprintf(stderr, "floranty_embed: cannot read %s\n", paths[i]);
            return std::nullopt;
        }
        if (!UsableName(file.name)) {
            std::fprintf(stderr, "floranty_embed: %s: the name \"%s\" cannot be stored\n", paths[i],
                         file.name.c_str());
            return std::nullopt;
        }
    }
    return files;
}

// Sorts the files by name; false, with the fault told, when they cannot share one table.
bool SortForTable(std::vector<File>& files) {
    std::size_t total = 0;
    for (const File& file : files)
        total += file.bytes.size();
    if (total > UINT32_MAX) {
        std::fputs("floranty_embed: the files hold more than 4 GB together\n", stderr);
        return false;
    }
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.name < b.name; });
    const auto same = std::adjacent_find(
        files.begin(), files.end(), [](const File& a, const File& b) { return a.name == b.name; });
    if (same != files.end()) {
        std::fprintf(stderr, "floranty_embed: two files are named \"%s\"\n", same->name.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: floranty_embed OUTPUT.cpp FUNCTION FILE...\n", stderr);
        return 2;
    }
    std::optional<std::vector<File>> files = ReadFiles(argc - 3, argv + 3);
    if (!files || !SortForTable(*files))
        return 1;
    std::ofstream out(argv[1], std::ios::binary);
    WriteSource(out, argv[2], *files);
    out.close();
    if (!out) {
        std::fprintf(stderr, "floranty_embed: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
