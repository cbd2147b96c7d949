#include "AppTitle.h"
#include "CommandLine.h"
#include "QtPolish.h"
#include "Unit1.h"
#include "toolkit/BitmapResource.h"
#include "toolkit/RealServices.h"
#include "toolkit/WindowDestroyedWatch.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort with a terse message; say plainly what is missing.
bool DisplayAvailable() {
#if defined(Q_OS_LINUX)
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine options = ReadCommandLine(argc, argv);
    if (options.help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "floranty: %s\n(floranty --help pokazuje wszystkie opcje)\n",
                     options.error.c_str());
        return 2;
    }
    if (!DisplayAvailable()) {
        std::fputs("floranty: nie znaleziono ekranu graficznego (zmienna DISPLAY nie jest "
                   "ustawiona); uruchom grę z sesji pulpitu.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    InstallQtPolish(app);
    toolkit::RealServices services;
    try {
        TForm1 form(services);
        form.show();
        // A window destroyed by another program ends the game, as closing it does.
        toolkit::WindowDestroyedWatch watch(form.winId(), [] { QCoreApplication::exit(0); });
        app.installNativeEventFilter(&watch);
        if (options.deal)
            QTimer::singleShot(0, &form, [&form, &options] { form.DealNumber(*options.deal); });
        return QApplication::exec();
    } catch (const toolkit::ResourceError& error) {
        std::fprintf(stderr, "floranty: %s\n", error.what());
        QMessageBox::critical(nullptr, ApplicationTitle, QString::fromUtf8(error.what()));
        return 1;
    }
}
