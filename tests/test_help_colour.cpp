// "Pomoc" and "Kolor tła".
#include "TestTable.h"
#include "window/HelpText.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

// What the inspector saw of the box. The defaults for `closed` and `icon` are the failing values,
// so a box that never opened can't pass.
struct HelpBoxSeen {
    QString title;
    QString text;
    int buttons = 0;
    QString buttonText;
    bool icon = true;
    int width = 0;
    bool closed = false;
};

// Looks at the help box once it shows, then presses `key` in it.
void InspectHelpBoxThenPress(HelpBoxSeen& seen, Qt::Key key) {
    // Call this before the click that opens the box: the click returns only once the box is
    // closed, and the zero timer fires inside the box's own event loop. `seen` is held by
    // reference and must outlive the timer.
    QTimer::singleShot(0, [&seen, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = box->buttons().size();
        seen.buttonText = box->buttons().value(0)->text();
        seen.icon = !box->iconPixmap().isNull();
        seen.width = box->width();
        // The key is handled before keyClick returns, so visibility can be read straight after it.
        // All the other fields are read while the box is still open.
        QTest::keyClick(box, key);
        seen.closed = !box->isVisible();
    });
}

// Chooses `colour` in the colour dialog and confirms, or cancels when it is invalid;
// remembers the colour the dialog opened on.
void AnswerColourDialog(QColor& openedOn, QColor colour) {
    // Scheduled before the click, as for the help box, because the modal dialog blocks the caller.
    QTimer::singleShot(0, [&openedOn, colour] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Read before setCurrentColor below replaces it.
        openedOn = dialog->currentColor();
        if (colour.isValid()) {
            dialog->setCurrentColor(colour);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

// Opens the user's stored settings afresh on each call. The tests use it to see what the window
// wrote and to learn where the settings file lies.
QSettings StoredSettings() {
    return {QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("floranty"),
            QStringLiteral("floranty")};
}

} // namespace

class HelpColourTest : public QObject {
    Q_OBJECT

private slots:
    void helpBoxShowsTheRules_data();
    void helpBoxShowsTheRules();
    void helpDuringTheDealLetsTheDealGoOn();
    void colourChosenAndCancelled();
    void confirmedColourIsUsedAtTheNextStart();
    void storedColourReadAtStart_data();
    void storedColourReadAtStart();
};

void HelpColourTest::helpBoxShowsTheRules_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void HelpColourTest::helpBoxShowsTheRules() {
    QFETCH(int, key);
    TestTable table;
    HelpBoxSeen seen;
    InspectHelpBoxThenPress(seen, Qt::Key(key));
    table.form->Button1->click();
    QVERIFY(seen.closed);
    QCOMPARE(seen.title, QStringLiteral("FLORANTY"));
    QCOMPARE(seen.buttons, 1);
    // The button's text may hold an '&' that marks its shortcut letter; it is dropped before
    // comparing.
    QCOMPARE(seen.buttonText.remove('&'), QStringLiteral("OK"));
    QVERIFY(!seen.icon);
    const QStringList lines = seen.text.split('\n');
    // Eleven lines of text and an empty twelfth, because the text ends in a line break.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], QStringLiteral("ZASADY GRY:"));
    QCOMPARE(lines[5], QStringLiteral("- Karty przenosimy pojedyńczo,"));
    QCOMPARE(lines[10], QStringLiteral(" P O W O D Z E N  I A !!!"));
    QCOMPARE(lines[11], QString());
    QCOMPARE(seen.text, RulesHelpText());
    QVERIFY(seen.width <= QGuiApplication::primaryScreen()->size().width() / 2);
}

void HelpColourTest::helpDuringTheDealLetsTheDealGoOn() {
    TestTable table;
    table.form->RozdajClick();
    // Stays 0 if the timer below never runs, which fails the comparison with 50.
    int dealIndexWhileOpen = 0;
    QTimer::singleShot(0, [&] {
        // The box's own loop serves the timers: fire the deal timer as it would tick.
        for (int i = 0; i < 24; ++i)
            table.form->Trozd.Fire();
        // Read before the box is accepted, so it shows that the deal moved on while the box was
        // still open.
        dealIndexWhileOpen = table.game().model().DealIndex;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    table.form->Button1->click();
    QCOMPARE(dealIndexWhileOpen, 50);
    // The rest of the deal runs after the box has closed, and only then must the table take input.
    table.FinishDeal();
    QVERIFY(table.game().InputEnabled());
}

void HelpColourTest::colourChosenAndCancelled() {
    TestTable table;
    QColor openedOn;
    AnswerColourDialog(openedOn, QColor(10, 20, 30));
    table.form->KolorTla->click();
    QCOMPARE(openedOn, QColor(Qt::black)); // not the window's green
    QCOMPARE(table.form->Color(), toolkit::RGBColor(10, 20, 30));
    // The colour shows behind the cards' row, through a hatch and around the toolbar.
    QCOMPARE(table.form->Client()->grab(QRect(5, 600, 1, 1)).toImage().pixelColor(0, 0),
             QColor(10, 20, 30));
    QCOMPARE(table.form->grab(QRect(700, 10, 1, 1)).toImage().pixelColor(0, 0), QColor(10, 20, 30));

    // An invalid colour makes the helper cancel, so the table must keep the colour chosen before.
    AnswerColourDialog(openedOn, QColor());
    table.form->KolorTla->click();
    QCOMPARE(openedOn, QColor(10, 20, 30)); // the colour it last returned
    QCOMPARE(table.form->Color(), toolkit::RGBColor(10, 20, 30));

    // A colour set from code changes the table but not the colour the dialog opens on: it still
    // opens on 10, 20, 30, and cancelling leaves the green alone.
    table.form->SetColor(toolkit::clMoneyGreen);
    AnswerColourDialog(openedOn, QColor());
    table.form->KolorTla->click();
    QCOMPARE(openedOn, QColor(10, 20, 30));
    QCOMPARE(table.form->Color(), toolkit::clMoneyGreen);
}

void HelpColourTest::confirmedColourIsUsedAtTheNextStart() {
    TestTable table;
    QColor openedOn;
    AnswerColourDialog(openedOn, QColor());
    table.form->KolorTla->click();
    QVERIFY(!StoredSettings().contains(QStringLiteral("table/colour"))); // cancelled: nothing
    AnswerColourDialog(openedOn, QColor(10, 20, 30));
    table.form->KolorTla->click();
    // Stored as '#' and two lower-case hex digits for each of red, green and blue: 10 is 0a, 20 is
    // 14, 30 is 1e.
    QCOMPARE(StoredSettings().value(QStringLiteral("table/colour")).toString(),
             QStringLiteral("#0a141e"));
    table.form->SetColor(toolkit::clMoneyGreen); // a restored deal file's colour is not kept

    // A second window in the same process stands for the next start. It takes the confirmed
    // colour, not the green set above, so SetColor by itself stores nothing.
    TForm1 next(table.services);
    QCOMPARE(next.Color(), toolkit::RGBColor(10, 20, 30));
    AnswerColourDialog(openedOn, QColor());
    next.KolorTla->click();
    QCOMPARE(openedOn, QColor(Qt::black)); // the dialog still starts on black in a new run
}

void HelpColourTest::storedColourReadAtStart_data() {
    QTest::addColumn<QByteArray>("contents"); // of the settings file; empty: a folder there
    QTest::addColumn<int>("colour");
    QTest::newRow("stored") << QByteArray("[table]\ncolour=#0a141e\n")
                            << toolkit::RGBColor(10, 20, 30);
    QTest::newRow("other keys only") << QByteArray("[table]\nsize=3\n") << toolkit::clMoneyGreen;
    // QColor itself would accept this name, so the row shows that a valid colour in another form
    // is refused as well.
    QTest::newRow("a colour name")
        << QByteArray("[table]\ncolour=purple\n") << toolkit::clMoneyGreen;
    QTest::newRow("five digits") << QByteArray("[table]\ncolour=#0a141\n") << toolkit::clMoneyGreen;
    QTest::newRow("seven digits") << QByteArray("[table]\ncolour=#0a141e0\n")
                                  << toolkit::clMoneyGreen;
    QTest::newRow("not hex") << QByteArray("[table]\ncolour=#0g141e\n") << toolkit::clMoneyGreen;
    QTest::newRow("upper-case hex")
        << QByteArray("[table]\ncolour=#0A141E\n") << toolkit::RGBColor(10, 20, 30);
    // The two bytes are a single character in UTF-8, so there are still six after the '#':
    // counting them is not enough to refuse the value.
    QTest::newRow("a digit of another script") // Arabic-Indic three, in UTF-8
        << QByteArray("[table]\ncolour=#0a141\xd9\xa3\n") << toolkit::clMoneyGreen;
    // The length is given because the data holds a zero byte, at which a plain C string would end.
    QTest::newRow("binary rubbish")
        << QByteArray("\x01\xff[\x00\x80=\n\xfe", 8) << toolkit::clMoneyGreen;
    QTest::newRow("unreadable: a folder") << QByteArray() << toolkit::clMoneyGreen;
}

void HelpColourTest::storedColourReadAtStart() {
    QFETCH(QByteArray, contents);
    QFETCH(int, colour);
    TestTable table; // starts with nothing stored
    const QString path = StoredSettings().fileName();
    // Opening a file for writing doesn't create its parent folder, so that is made first.
    QDir().mkpath(QFileInfo(path).path());
    // Empty contents stand for a folder at the settings file's own path, which can't be read as a
    // file.
    if (contents.isEmpty()) {
        QVERIFY(QDir().mkpath(path));
    } else {
        // The file closes at the end of this block, so its contents are on disk before the next
        // window reads them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // Runs even when a check below returns early, so that no row leaves its file or folder to the
    // next. One call removes the folder, the other the file; the one that doesn't apply does
    // nothing.
    const auto cleanUp = qScopeGuard([&path] {
        QDir(path).removeRecursively();
        QFile::remove(path);
    });
    TForm1 next(table.services);
    QCOMPARE(next.Color(), colour);
}

QTEST_MAIN(HelpColourTest)
#include "test_help_colour.moc"
