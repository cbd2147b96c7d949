// A whole game and the window closing, for LeakSanitizer: whatever the game allocates is
// gone once the window is. Run in the sanitizer build (the test turns leak detection on for
// itself; lsan.supp names third-party libraries only).
#include "TestTable.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class LeaksTest : public QObject {
    Q_OBJECT

private slots:
    void gameWonAndWindowClosedLeavesNothing();
};

void LeaksTest::gameWonAndWindowClosedLeavesNothing() {
    auto table = std::make_unique<TestTable>();
    TForm1& form = *table->form;
    table->DealOrder(SetsDealtWhole());
    // A few moves and their undo, the help box and the colour dialog, then the win.
    table->DragTop(1, 14);
    table->DragTop(2, 15);
    form.Button3Click();
    form.Button3Click();
    const auto closeBox = [](bool accept) {
        QTimer::singleShot(0, [accept] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                accept ? dialog->accept() : dialog->reject();
        });
    };
    closeBox(true);
    form.Button1Click();
    closeBox(true);
    form.KolorTlaClick();
    // The two undone moves put their cards back and completed piles 1 and 2.
    QCOMPARE(table->game().CompletedSets(), 2);
    for (int p = 3; p <= 13; ++p) {
        table->DragTop(p, 14);
        table->DragTop(14, p);
    }
    QVERIFY(form.Timer.Enabled());
    for (int i = 0; i < 2000; ++i)
        form.Timer.Fire();
    // Closing the window while the next deal runs and a press is held.
    form.RozdajClick();
    for (int i = 0; i < 100; ++i)
        form.Trozd.Fire();
    table->Press(TestTable::GripOf(table->deck(52)));
    QVERIFY(form.close());
    table.reset();
    QCoreApplication::processEvents();
}

QTEST_MAIN(LeaksTest)
#include "test_leaks.moc"
