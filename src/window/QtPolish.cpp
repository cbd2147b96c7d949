/*
 * Loads Qt's Polish catalogue and installs it; the application owns the translator, which must
 * outlive this call.
 */
#include "QtPolish.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallQtPolish(QCoreApplication& app, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_pl"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
