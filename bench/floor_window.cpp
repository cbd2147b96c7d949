// The floor the game's start-up and memory are measured against: a Qt window of the game's
// size with the same toolbar (four buttons, the status label and the verdict label) and
// nothing else. Anything a window with buttons costs (fonts, shaping, the locale, the
// platform plugin) is in this floor too, so what the game costs above it is the game's own.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int ClientWidth = 995;
constexpr int ClientHeight = 712;
constexpr int ToolBarHeight = 29;

QFont Font(const QStringList& families, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void AddButton(QHBoxLayout* layout, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setFixedSize(75, 21);
    layout->addWidget(button);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floranty floor"));
    window.setFont(
        Font({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")}, 11, false));
    window.resize(ClientWidth, ClientHeight);
    auto* strip = new QWidget(&window);
    strip->setGeometry(0, 0, ClientWidth, ToolBarHeight);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 2, 0, ToolBarHeight - 23);
    layout->setSpacing(0);
    for (const char* caption : {"Rozdaj", "Cofnij", "Kolor tła", "Pomoc"})
        AddButton(layout, QString::fromUtf8(caption), strip);
    auto* status = new QLabel(QStringLiteral("FLORANTY"), strip);
    status->setFixedSize(269, 21);
    status->setAlignment(Qt::AlignCenter);
    status->setFont(Font({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}, 16, true));
    layout->addWidget(status);
    layout->addStretch(1);
    auto* verdict = new QLabel(strip);
    verdict->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(verdict);
    window.show();
    return QApplication::exec();
}
