// Qt's own dialogs and buttons speak Polish whatever the locale; without Qt's translations
// they stay English and nothing is said.
#include "window/QtPolish.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a new box on each call, so the text comes from the translations installed at that moment.
// The '&' that marks the shortcut letter is dropped before comparing.
QString ButtonText(QDialogButtonBox::StandardButton which) {
    QDialogButtonBox box(which);
    return box.button(which)->text().remove('&');
}

} // namespace

// The order of the slots matters: Qt Test runs them as declared, and both share one application,
// where translations once installed stay in force for later tests.
class PolishTest : public QObject {
    Q_OBJECT

private slots:
    void missingTranslationsLeaveEnglishSilently();
    void colourDialogAndButtonsInPolish();
};

// Runs first: nothing is installed yet.
void PolishTest::missingTranslationsLeaveEnglishSilently() {
    QTemporaryDir empty;
    // Turns any warning into a failure, and so must come before the call that has to stay silent.
    QTest::failOnWarning(QRegularExpression(".*"));
    QVERIFY(!InstallQtPolish(*qApp, empty.path()));
    QColorDialog dialog;
    // A native dialog would bring the system's own texts instead of Qt's.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Color"));
    QCOMPARE(ButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
}

void PolishTest::colourDialogAndButtonsInPolish() {
    // An English default locale shows that the Polish texts do not depend on it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(InstallQtPolish(*qApp), "qtbase_pl.qm missing: scripts/setup-deps installs it");
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Wybierz kolor"));
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // The title alone could be set separately, so a label inside the dialog is looked for too.
    const bool basicColours = std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
        return label->text().remove('&') == QStringLiteral("Kolory podstawowe");
    });
    QVERIFY(basicColours);
    QCOMPARE(ButtonText(QDialogButtonBox::Cancel), QStringLiteral("Anuluj"));
    QCOMPARE(ButtonText(QDialogButtonBox::Ok), QStringLiteral("OK"));
}

QTEST_MAIN(PolishTest)
#include "test_polish.moc"
