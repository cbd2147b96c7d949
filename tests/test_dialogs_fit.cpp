// On a 640 x 480 screen every dialog of the game opens inside the screen, its buttons in
// view: what does not fit scrolls inside it.
#include "TestTable.h"
#include "window/DealNumberDialog.h"
#include "window/GameRecord.h"
#include "window/KeysWindow.h"
#include "window/StatisticsWindow.h"

#include <QAbstractButton>
#include <QDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using MakeDialog = std::function<std::unique_ptr<QDialog>(TForm1&)>;
// Test columns carry their values by meta-type, so the factory type has to be registered before it
// can be one.
Q_DECLARE_METATYPE(MakeDialog)

class DialogsFitTest : public QObject {
    Q_OBJECT

private slots:
    void dialogOpensInsideTheScreen_data();
    void dialogOpensInsideTheScreen();
};

void DialogsFitTest::dialogOpensInsideTheScreen_data() {
    QTest::addColumn<MakeDialog>("make");
    QTest::newRow("Klawisze") << MakeDialog(
        [](TForm1& form) { return std::make_unique<KeysWindow>(&form); });
    QTest::newRow("Statystyki") << MakeDialog([](TForm1& form) {
        // The window is built from what Opened() returns, so the record is opened first.
        form.OpenRecord(true);
        return std::make_unique<StatisticsWindow>(form.record()->Opened(), &form);
    });
    QTest::newRow("Rozdanie numer")
        << MakeDialog([](TForm1& form) { return std::make_unique<DealNumberDialog>(&form); });
}

void DialogsFitTest::dialogOpensInsideTheScreen() {
    QFETCH(MakeDialog, make);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    // Set before the table is built, so that data paths looked up from then on lead into the
    // temporary folder, which is declared first and so removed last.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    TestTable table;
    const std::unique_ptr<QDialog> dialog = make(*table.form);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QRect screen = dialog->screen()->availableGeometry();
    // The frame geometry counts the title bar and borders too; the size in the failure message is
    // without them.
    QVERIFY2(screen.contains(dialog->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height())));
    const QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
    // With no buttons found, the loop below would pass without checking anything.
    QVERIFY(!buttons.isEmpty());
    // A button scrolled out of view still counts as visible, so it fails here. mapTo gives its
    // corner in the dialog's coordinates, however deeply it is nested.
    for (const QAbstractButton* button : buttons)
        QVERIFY2(!button->isVisible() ||
                     dialog->rect().contains(
                         QRect(button->mapTo(dialog.get(), QPoint()), button->size())),
                 qPrintable(button->text()));
}

QTEST_MAIN(DialogsFitTest)
#include "test_dialogs_fit.moc"
