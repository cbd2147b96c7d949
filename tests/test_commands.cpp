// The game's commands beyond the toolbar: the context menu on the table, the keys window,
// the notes W and V give, the toolbar's text on any table colour and settings that cannot
// be stored.
#include "TestTable.h"
#include "window/Assistant.h"
#include "window/Commands.h"
#include "window/FocusFrame.h"
#include "window/KeyboardPlay.h"
#include "window/PlayerSettings.h"
#include "window/ToolbarText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

void Key(TestTable& table, const QKeySequence& keys) {
    // A closed dialog may leave no window active: the window's keys need it active.
    table.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table.form.get()));
    QTest::keyClick(table.form->windowHandle(), keys[0].key(), keys[0].keyboardModifiers());
}

// Answers what pops up while a command runs: picks `menuChoice` in the context menu (the
// entry whose text begins so) and closes any dialog, noting which one it was.
class PopupAnswers : public QObject {
public:
    PopupAnswers() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            Look();
            ++looks_;
        });
        timer_.start();
    }
    // Drives the event loop until it has looked twice more: what a command posted for later,
    // and any popup it opened, was served before those looks.
    void Settle() {
        const int until = looks_ + 2;
        QTRY_VERIFY(looks_ >= until);
    }
    QString menuChoice;
    QStringList menuTexts; // the entries of the last menu seen
    QString dialogSeen;    // object name or class of the last dialog closed
    Qt::WindowFlags dialogFlags;
    std::function<void(QWidget*)> inspectDialog;

private:
    void Look() {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuTexts.clear();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                menuTexts << action->text();
                if (!menuChoice.isEmpty() && action->text().startsWith(menuChoice))
                    chosen = action;
            }
            if (chosen) {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogSeen = dialog->objectName().isEmpty()
                             ? QString::fromLatin1(dialog->metaObject()->className())
                             : dialog->objectName();
            dialogFlags = dialog->windowFlags();
            if (inspectDialog)
                inspectDialog(dialog);
            dialog->reject();
        }
    }
    QTimer timer_;
    int looks_ = 0;
};

// A dealt table with one move made and one taken back: undo and redo both have work.
void SetUp(TestTable& table) {
    table.services.dealNumbers = {4242};
    table.DealInOrder();
    table.DragTop(1, 14);
    table.DragTop(2, 15);
    table.form->Button3Click();
}

// The table's verdict, once the solver has given it: what Backspace goes by.
void VerdictKnown(TestTable& table) {
    QTRY_VERIFY_WITH_TIMEOUT(!table.form->VerdictLabel->text().isEmpty(), 20000);
}

// What a command can change that the player sees or that lasts.
QString Fingerprint(TestTable& table, const PopupAnswers& answers) {
    TForm1& form = *table.form;
    QStringList seeded;
    for (std::uint32_t number : table.services.seededDeals)
        seeded << QString::number(number);
    return QStringLiteral("moves %1, redo %2, dealing %3, seeded [%4], winnable-only %5, "
                          "verdict shown %6, note '%7', dialog '%8', hint %9, demo %10")
        .arg(table.game().MoveCount())
        .arg(table.model().Redoable.size())
        .arg(form.Trozd.Enabled())
        .arg(seeded.join(','))
        .arg(form.WinnableOnly())
        .arg(form.assistant().VerdictShown())
        .arg(form.NoteLabel->isVisible() ? form.NoteLabel->text() : QString())
        .arg(answers.dialogSeen)
        .arg(form.assistant().FlashTimer().Enabled())
        .arg(form.assistant().DemoRunning());
}

// An empty stretch of the table, right of the piles and above the row of cards.
QPoint EmptyTable(TestTable& table) {
    return table.pile(15).geometry().topRight() + QPoint(8, 0);
}

void RightClick(TestTable& table, QPoint client) {
    QTest::mouseClick(table.form->windowHandle(), Qt::RightButton, {}, table.ToWindow(client));
}

const QColor DarkGreen(0, 100, 0);
const QColor DarkBlue(0, 0, 139);

// The contrast of the strongest text pixel in `area` of the window's picture against the
// table's colour, which is what the label's background shows.
double TextContrast(const QImage& picture, const QRect& area, const QColor& table) {
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, ContrastRatio(picture.pixelColor(x, y), table));
    return best;
}

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void menuCommandsDoWhatTheirKeysDo_data();
    void menuCommandsDoWhatTheirKeysDo();
    void menuOpens_data();
    void menuOpens();
    void noMenuOnTheToolbar();
    void keysWindowListsEveryKey();
    void textBoxesHaveNoMaximiseButton_data();
    void textBoxesHaveNoMaximiseButton();
    void winnableKeyNotesAndTheVerdictComesBack_data();
    void winnableKeyNotesAndTheVerdictComesBack();
    void verdictKeyTwiceShowsTheVerdict();
    void toolbarTextReadsOnAnyTableColour_data();
    void toolbarTextReadsOnAnyTableColour();
    void frameHiddenThroughTheCelebration();
    void dealNumberWholeDuringTheShuffle();
    void settingsThatCannotBeWrittenAreToldOnce();
    void noHomeNoSettingsWritten();
};

void CommandsTest::menuCommandsDoWhatTheirKeysDo_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("changes");
    const std::vector<Command>& commands = GameCommands();
    for (int row = 0; row < int(commands.size()); ++row) {
        const Command& command = commands[row];
        if (!command.inMenu || !command.run)
            continue;
        // Backspace on a table that can be won has nowhere to go back to; the statistics
        // (no record is kept in tests) and what is read to a screen reader leave the
        // table and the window as they are.
        const QKeySequence key = command.keys.value(0);
        const bool changes = key != QKeySequence(Qt::Key_Backspace) &&
                             key != QKeySequence(Qt::Key_S) && key != QKeySequence(Qt::Key_T) &&
                             key != QKeySequence(Qt::Key_I);
        QTest::newRow(qPrintable(command.description)) << row << changes;
    }
}

// Each entry of the context menu leaves the table as its key does (an entry without a key,
// as its toolbar button does).
void CommandsTest::menuCommandsDoWhatTheirKeysDo() {
    QFETCH(int, row);
    QFETCH(bool, changes);
    const Command& command = GameCommands()[row];
    QString byKey;
    QString baseline;
    {
        TestTable table;
        SetUp(table);
        PopupAnswers answers;
        if (!changes)
            VerdictKnown(table);
        baseline = Fingerprint(table, answers);
        if (command.keys.isEmpty())
            command.run(*table.form); // the toolbar button's own click
        else
            Key(table, command.keys[0]);
        if (changes)
            QTRY_VERIFY(Fingerprint(table, answers) != baseline);
        else
            answers.Settle();
        byKey = Fingerprint(table, answers);
    }
    TestTable table;
    SetUp(table);
    PopupAnswers answers;
    answers.menuChoice = command.description + QLatin1Char('\t');
    if (!changes)
        VerdictKnown(table);
    RightClick(table, EmptyTable(table));
    if (changes)
        QTRY_VERIFY(Fingerprint(table, answers) != baseline);
    else
        answers.Settle();
    QCOMPARE(Fingerprint(table, answers), byKey);
}

void CommandsTest::menuOpens_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right click on the table") << "table";
    QTest::newRow("right click on a card") << "card";
    QTest::newRow("Shift+F10") << "Shift+F10";
    QTest::newRow("Menu key") << "Menu";
}

// Every command with a run shows in the menu, with its keys after a tab.
void CommandsTest::menuOpens() {
    QFETCH(QString, how);
    TestTable table;
    table.DealInOrder();
    PopupAnswers answers;
    if (how == "table")
        RightClick(table, EmptyTable(table));
    else if (how == "card")
        RightClick(table, TestTable::GripOf(*table.pile(3).TopCard()));
    else if (how == "Shift+F10")
        Key(table, QKeySequence(Qt::SHIFT | Qt::Key_F10));
    else
        Key(table, QKeySequence(Qt::Key_Menu));
    QTRY_VERIFY(!answers.menuTexts.isEmpty());
    QStringList expected;
    for (const Command& command : GameCommands())
        if (command.inMenu && command.run)
            expected << command.description + QLatin1Char('\t') + command.KeysText();
    QCOMPARE(answers.menuTexts, expected);
    QVERIFY(answers.menuTexts.contains(QStringLiteral("Cofnij: weź ostatni ruch z powrotem\t"
                                                      "Ctrl+Z")));
    QVERIFY(answers.menuTexts.filter(QStringLiteral("Klawisze")).size() == 1);
}

void CommandsTest::noMenuOnTheToolbar() {
    TestTable table;
    PopupAnswers answers;
    QTest::mouseClick(table.form->windowHandle(), Qt::RightButton, {},
                      table.form->Label1->geometry().center());
    answers.Settle();
    QVERIFY(answers.menuTexts.isEmpty());
}

void CommandsTest::keysWindowListsEveryKey() {
    TestTable table;
    PopupAnswers answers;
    QStringList shown;
    QString title;
    answers.inspectDialog = [&](QWidget* dialog) {
        title = dialog->windowTitle();
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            shown << label->text();
    };
    Key(table, QKeySequence(Qt::Key_K));
    QTRY_COMPARE(answers.dialogSeen, QStringLiteral("KeysWindow"));
    QCOMPARE(title, QStringLiteral("Klawisze"));
    for (const Command& command : GameCommands()) {
        if (command.KeysText().isEmpty())
            continue;
        QVERIFY2(shown.contains(command.KeysText()), qPrintable(command.KeysText()));
        QVERIFY2(shown.contains(command.description), qPrintable(command.description));
    }
    for (const char* keys : {"F2, Ctrl+N", "Ctrl+Z", "K", "Strzałki", "Spacja, Enter", "Esc"})
        QVERIFY2(shown.contains(QString::fromUtf8(keys)), keys);
}

void CommandsTest::textBoxesHaveNoMaximiseButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Pomoc") << int(Qt::Key_F1);
    QTest::newRow("Klawisze") << int(Qt::Key_K);
}

// A window manager offers a maximise button unless the frame asks for title and close only.
void CommandsTest::textBoxesHaveNoMaximiseButton() {
    QFETCH(int, key);
    TestTable table;
    PopupAnswers answers;
    Key(table, QKeySequence(key));
    QTRY_VERIFY(!answers.dialogSeen.isEmpty());
    QVERIFY(answers.dialogFlags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!answers.dialogFlags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(answers.dialogFlags.testFlag(Qt::WindowCloseButtonHint));
}

void CommandsTest::winnableKeyNotesAndTheVerdictComesBack_data() {
    QTest::addColumn<bool>("verdictShown");
    QTest::newRow("verdict shown") << true;
    QTest::newRow("verdict hidden") << false;
}

// W says which deals "Rozdaj" draws for a few seconds, also with the verdict hidden; then
// the verdict area is as it was.
void CommandsTest::winnableKeyNotesAndTheVerdictComesBack() {
    QFETCH(bool, verdictShown);
    TestTable table;
    table.DealInOrder();
    TForm1& form = *table.form;
    QTRY_COMPARE(form.VerdictLabel->text(), QStringLiteral("Do wygrania"));
    form.assistant().SetVerdictShown(verdictShown);
    Key(table, QKeySequence(Qt::Key_W));
    QVERIFY(form.NoteLabel->isVisible());
    QCOMPARE(form.NoteLabel->text(), QStringLiteral("Tylko rozdania do wygrania"));
    QVERIFY(!form.VerdictLabel->isVisible());
    Key(table, QKeySequence(Qt::Key_W));
    QCOMPARE(form.NoteLabel->text(), QStringLiteral("Wszystkie rozdania"));
    QVERIFY(form.assistant().verdict().NoteTimer().Enabled());
    form.assistant().verdict().NoteTimer().Fire();
    QVERIFY(!form.NoteLabel->isVisible());
    QCOMPARE(form.VerdictLabel->isVisible(), verdictShown);
    QCOMPARE(form.VerdictLabel->text(), QStringLiteral("Do wygrania"));
}

void CommandsTest::verdictKeyTwiceShowsTheVerdict() {
    TestTable table;
    table.DealInOrder();
    TForm1& form = *table.form;
    QTRY_COMPARE(form.VerdictLabel->text(), QStringLiteral("Do wygrania"));
    Key(table, QKeySequence(Qt::Key_W));
    Key(table, QKeySequence(Qt::Key_V));
    QVERIFY(!form.VerdictLabel->isVisible());
    QCOMPARE(form.NoteLabel->text(), QStringLiteral("Ocena ukryta (V pokazuje)"));
    QVERIFY(form.NoteLabel->isVisible());
    Key(table, QKeySequence(Qt::Key_V));
    QVERIFY(!form.NoteLabel->isVisible());
    QVERIFY(form.VerdictLabel->isVisible());
    QCOMPARE(form.VerdictLabel->text(), QStringLiteral("Do wygrania"));
}

void CommandsTest::toolbarTextReadsOnAnyTableColour_data() {
    QTest::addColumn<QColor>("colour");
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("dark green") << DarkGreen;
    QTest::newRow("dark blue") << DarkBlue;
    QTest::newRow("the usual green") << toolkit::ToQColor(toolkit::clMoneyGreen);
    QTest::newRow("mid grey") << QColor(119, 119, 119);
}

// The status, "nr ..." and the verdict measured on a picture of the window.
void CommandsTest::toolbarTextReadsOnAnyTableColour() {
    QFETCH(QColor, colour);
    TestTable table;
    table.services.dealNumbers = {123456};
    table.DealInOrder();
    TForm1& form = *table.form;
    QTRY_COMPARE(form.VerdictLabel->text(), QStringLiteral("Do wygrania"));
    // Chosen in "Kolor tła" as the player would.
    QTimer::singleShot(0, [colour] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->setProperty("currentColor", colour);
            dialog->accept();
        }
    });
    form.KolorTla->click();
    QCOMPARE(toolkit::ToQColor(form.Color()), colour);
    const QImage picture = form.grab().toImage();
    picture.save(QStringLiteral("toolbar-%1.png").arg(colour.name().mid(1)));
    for (const QLabel* label :
         {static_cast<QLabel*>(form.Label1), form.DealNumberLabel, form.VerdictLabel}) {
        const QRect area(label->mapTo(&form, QPoint(0, 0)), label->size());
        QVERIFY2(TextContrast(picture, area, colour) >= 4.5, qPrintable(label->text()));
    }
    // The buttons keep their own look.
    QCOMPARE(form.Rozdaj->palette().color(QPalette::ButtonText),
             QApplication::palette().color(QPalette::ButtonText));
}

// The last set completed with the keys: the frame goes as the celebration starts.
void CommandsTest::frameHiddenThroughTheCelebration() {
    TestTable table;
    table.DealOrder(SetsDealtWhole());
    for (int p = 1; p <= 12; ++p) {
        table.DragTop(p, 14);
        table.DragTop(14, p);
    }
    // Pile 13 (below pile 8) to pile 14 and back.
    for (Qt::Key key : {Qt::Key_8, Qt::Key_Down, Qt::Key_Space, Qt::Key_Right, Qt::Key_Space,
                        Qt::Key_Space, Qt::Key_Left, Qt::Key_Space})
        Key(table, QKeySequence(key));
    QVERIFY(table.form->Timer.Enabled()); // the celebration runs
    QVERIFY(!table.form->keyboard().FrameShown());
    const FocusFrame* frame = table.form->Client()->findChild<FocusFrame*>();
    QVERIFY(frame && !frame->isVisible());
}

// The shuffle holds the window and paints as it goes: the new "nr ..." already has its
// room, or a cut piece of it shows at the strip's right end meanwhile.
void CommandsTest::dealNumberWholeDuringTheShuffle() {
    TestTable table;
    table.services.dealNumbers = {4294967295u};
    int pauses = 0;
    int cut = 0;
    table.services.duringPause = [&] {
        ++pauses;
        const QLabel& label = *table.form->DealNumberLabel;
        cut += label.width() < label.sizeHint().width();
    };
    table.form->RozdajClick();
    table.services.duringPause = nullptr;
    QVERIFY(pauses > 0);
    QCOMPARE(cut, 0);
}

// A folder where the settings file should be: the first setting that cannot be stored is
// told in Polish, the next ones are not.
void CommandsTest::settingsThatCannotBeWrittenAreToldOnce() {
    TestTable table;
    const QByteArray isolated = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("floranty/floranty.conf")));
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    int boxes = 0;
    int looks = 0;
    QString text;
    auto* poll = new QTimer(table.form.get());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            text = box->text();
            box->accept();
        }
        ++looks;
    });
    poll->start();
    Key(table, QKeySequence(Qt::Key_V));
    Key(table, QKeySequence(Qt::Key_V));
    Key(table, QKeySequence(Qt::Key_W));
    const int lookedThrough = looks + 2; // a box shown later would have been seen by then
    QTRY_VERIFY(looks >= lookedThrough);
    poll->stop();
    qputenv("XDG_CONFIG_HOME", isolated);
    QCOMPARE(boxes, 1);
    QVERIFY2(text.startsWith(QStringLiteral("Nie można zapisać ustawień gry")), qPrintable(text));
    QVERIFY(text.contains(config.path()));
    QVERIFY(table.form->WinnableOnly()); // the game goes on with the setting as chosen
}

// Without a home the settings go nowhere: never to /.config at the file system's root.
void CommandsTest::noHomeNoSettingsWritten() {
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const bool rootConfigBefore = QFile::exists(QStringLiteral("/.config/floranty"));
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    const bool saved = SaveVerdictShown(false);
    const bool verdictShown = LoadVerdictShown();
    const bool rootConfigAfter = QFile::exists(QStringLiteral("/.config/floranty"));
    if (!rootConfigBefore && rootConfigAfter) // leave the machine as it was
        QDir(QStringLiteral("/.config/floranty")).removeRecursively();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
    QVERIFY(!saved);
    QVERIFY(verdictShown); // read as the default
    QCOMPARE(rootConfigAfter, rootConfigBefore);
}

QTEST_MAIN(CommandsTest)
#include "test_commands.moc"
