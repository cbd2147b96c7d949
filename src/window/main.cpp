#include "AppTitle.h"
#include "CommandLine.h"
#include "DisplayMissing.h"
#include "Launch.h"
#include "QtPolish.h"
#include "Unit1.h"
#include "record/RecordFile.h"
#include "record/RecordPlace.h"
#include "record/StatisticsQueries.h"
#include "toolkit/BitmapResource.h"
#include "toolkit/FirstFrame.h"
#include "toolkit/RealServices.h"
#include "toolkit/WindowDestroyedWatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>
#include <optional>

namespace {

// `floranty --stats`: the statistics of the games kept, on standard output.
int PrintStatistics(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Only read: no folder or file made, nothing moved; no file is no games, and a damaged
    // or newer file is reported and left where it is.
    record::RecordFile file(record::RecordFolder(), record::RecordFile::Use::ReadOnly);
    if (!file.Notice().isEmpty())
        std::fprintf(stderr, "floranty: %s\n", qPrintable(file.Notice()));
    if (!file.Readable())
        return 1;
    const record::Statistics statistics = file.Database().isOpen()
                                              ? record::LoadStatistics(file.Database(), 10)
                                              : record::Statistics();
    std::fputs(qPrintable(record::StatisticsText(statistics)), stdout);
    if (!statistics.last.empty())
        std::fputs("\nOstatnie gry:\n", stdout);
    for (const record::LastGame& game : statistics.last)
        std::fprintf(
            stdout, "  %s  %s  %s\n",
            qPrintable(game.dealNumber ? QStringLiteral("nr %1").arg(game.dealNumber)
                                       : QStringLiteral("z pliku")),
            qPrintable(game.endedAt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))),
            qPrintable(record::LastGameText(game)));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine options = ReadCommandLine(argc, argv);
    if (options.help || options.stats || !options.error.empty())
        PrintToStartingConsole();
    if (options.help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "floranty: %s\n(floranty --help pokazuje wszystkie opcje)\n",
                     options.error.c_str());
        return 2;
    }
    if (options.stats)
        return PrintStatistics(argc, argv);
    if (!DisplayAvailable()) {
        std::fputs(NoDisplayText, stderr);
        return NoDisplayStatus;
    }
    std::optional<DisplayMissingExit> noDisplay(std::in_place);
    QApplication app(argc, argv);
    noDisplay.reset();
    QApplication::setApplicationName(ApplicationTitle);
    toolkit::RealServices services;
    try {
        TForm1 form(services);
        form.show();
        // A window destroyed by another program ends the game, as closing it does.
        toolkit::WindowDestroyedWatch watch(form.winId(), [] { QCoreApplication::exit(0); });
        app.installNativeEventFilter(&watch);
        // Once the opening window is on the screen: Qt's own texts in Polish (only its
        // dialogs show them), and the game left open comes back, unless a deal is asked for.
        toolkit::AfterFirstFrame(form, [&app, &form, &options] {
            InstallQtPolish(app);
            form.OpenRecord(!options.deal);
            if (options.deal)
                form.DealNumber(*options.deal);
        });
        return QApplication::exec();
    } catch (const toolkit::ResourceError& error) {
        std::fprintf(stderr, "floranty: %s\n", error.what());
        QMessageBox::critical(nullptr, ApplicationTitle, QString::fromUtf8(error.what()));
        return 1;
    }
}
