// cardgen: draws the card faces and icons of the game and writes them as files.
//
//   cardgen <output-root>               writes <root>/cards/*.dib and <root>/icons/...
//   cardgen --contact-sheet <out.png>   all 52 faces in a 13 x 4 grid, for looking at
#include "ContactSheet.h"
#include "ResourceTree.h"

#include <QImage>
#include <QString>

#include <cstdio>

namespace {

int usage() {
    std::fputs("usage: cardgen <output-root>\n"
               "       cardgen --contact-sheet <out.png>\n",
               stderr);
    return 2;
}

int fail(const QString& error) {
    std::fprintf(stderr, "cardgen: %s\n", qPrintable(error));
    return 1;
}

int writeContactSheet(const QString& path) {
    QString error;
    const QImage sheet = cardgen::contactSheet(&error);
    if (sheet.isNull()) {
        return fail(error);
    }
    return sheet.save(path, "PNG") ? 0 : fail(QStringLiteral("cannot write ") + path);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--contact-sheet")) {
        return writeContactSheet(QString::fromLocal8Bit(argv[2]));
    }
    if (argc != 2 || QString::fromLocal8Bit(argv[1]).startsWith(u'-')) {
        return usage();
    }
    const QString error = cardgen::writeResourceTree(QString::fromLocal8Bit(argv[1]));
    return error.isEmpty() ? 0 : fail(error);
}
