// What the player sees in the real window on an X server (run under Xvfb without a window
// manager, so the window lies at the screen's origin): the keyboard frame and a card held
// by keys stay in view on an 800 x 600 screen, the toolbar's text reads on any table
// colour, and the Ctrl+D dialog shows the whole of its message. Keys come from xdotool,
// pictures from ImageMagick's `import` of the whole screen; each picture is kept in the
// test's folder (SHOTS, or the working folder) for a person to look at.
#include "FakeServices.h"
#include "IsolatedSettings.h"
#include "toolkit/ScrollView.h"
#include "window/DealChoice.h"
#include "window/DealNumberDialog.h"
#include "window/FocusFrame.h"
#include "window/KeyboardPlay.h"
#include "window/TableColourSetting.h"
#include "window/ToolbarText.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

void Xdotool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

QString ShotPath(const QString& name) {
    const QString folder = qEnvironmentVariable("SHOTS", QStringLiteral("."));
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

// The whole screen as the X server shows it: the game paints what waits to be painted, and
// a round trip to the server sees that it has drawn all the game sent.
QImage Screenshot(const QString& name) {
    QApplication::processEvents();
    QGuiApplication::sync();
    const QString path = ShotPath(name);
    if (QProcess::execute(QStringLiteral("import"), {"-window", "root", path}) != 0)
        return {};
    return QImage(path);
}

// Notes when the window is told a key was let go.
class KeyReleased : public QObject {
public:
    explicit KeyReleased(QWindow* window) { window->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        seen = seen || event->type() == QEvent::KeyRelease;
        return QObject::eventFilter(watched, event);
    }
};

// Real key presses (XTEST) into the focused game window, waited for until the game has had
// the key let go.
void PressKey(QWidget& window, const QString& key) {
    Xdotool({"windowfocus", "--sync", QString::number(window.winId())});
    KeyReleased released(window.windowHandle());
    Xdotool({"key", key});
    QTRY_VERIFY_WITH_TIMEOUT(released.seen, 10000);
}

// Whether `area` (in the table's coordinates) lies wholly inside the part in view.
bool InView(TForm1& form, const QRect& area) {
    QWidget* viewport = form.View().viewport();
    const QRect shown(form.Client()->mapTo(viewport, area.topLeft()), area.size());
    return viewport->rect().contains(shown);
}

// On the screen picture: whether the frame's white middle line runs round `frame`.
bool FrameDrawn(const QImage& screen, const QRect& frame) {
    int white = 0;
    const int inset = FocusFrame::Thickness / 2;
    const QRect line = frame.adjusted(inset, inset, -inset, -inset);
    for (int x = line.left(); x <= line.right(); ++x)
        for (int y : {line.top(), line.bottom()})
            white += screen.valid(x, y) && screen.pixelColor(x, y) == Qt::white;
    return white > line.width(); // most of the top and bottom lines
}

double StrongestContrast(const QImage& screen, const QRect& area, const QColor& against) {
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, ContrastRatio(screen.pixelColor(x, y), against));
    return best;
}

struct Window {
    explicit Window(std::optional<QColor> colour = std::nullopt) {
        StartWithNoStoredSettings();
        if (colour)
            SaveTableColour(toolkit::FromQColor(*colour));
        form = std::make_unique<TForm1>(services, &services);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window did not show");
    }
    void Deal(std::uint32_t number) {
        form->DealNumber(number);
        while (form->Trozd.Enabled())
            form->Trozd.Fire();
    }
    FakeServices services;
    std::unique_ptr<TForm1> form;
};

} // namespace

class SeenOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void keyboardFrameInView_data();
    void keyboardFrameInView();
    void toolbarTextReads_data();
    void toolbarTextReads();
    void dealDialogShowsItsWholeMessage_data();
    void dealDialogShowsItsWholeMessage();
};

void SeenOnScreenTest::keyboardFrameInView_data() {
    QTest::addColumn<bool>("scrolledRight");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("5 space 0 space") << false << QStringList{"5", "space", "0", "space"};
    QTest::newRow("scrolled right: 1 space 2") << true << QStringList{"1", "space", "2"};
}

// The steps a player on an 800 x 600 screen takes, with a look at the screen after each.
void SeenOnScreenTest::keyboardFrameInView() {
    QFETCH(bool, scrolledRight);
    QFETCH(QStringList, keys);
    if (QGuiApplication::primaryScreen()->size() != QSize(800, 600))
        QSKIP("needs an 800 x 600 screen");
    Window window;
    window.Deal(1);
    TForm1& form = *window.form;
    if (scrolledRight)
        form.View().ScrollBy({10000, 0});
    const FocusFrame* frame = form.Client()->findChild<FocusFrame*>();
    int step = 0;
    for (const QString& key : keys) {
        PressKey(form, key);
        const QString name = QStringLiteral("frame-%1-%2-%3")
                                 .arg(scrolledRight ? "right" : "left")
                                 .arg(++step)
                                 .arg(key);
        const QImage screen = Screenshot(name);
        QVERIFY(!screen.isNull());
        QVERIFY2(form.keyboard().FrameShown(), qPrintable(name));
        QVERIFY2(InView(form, frame->geometry()), qPrintable(name));
        const QRect onScreen(frame->mapToGlobal(QPoint(0, 0)), frame->size());
        QVERIFY2(FrameDrawn(screen, onScreen), qPrintable(name));
        if (form.game().model().Dragging())
            QVERIFY2(InView(form, form.game().DragCard()->geometry()),
                     qPrintable(name + QStringLiteral(" (held card)")));
    }
}

void SeenOnScreenTest::toolbarTextReads_data() {
    QTest::addColumn<QColor>("colour");
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("dark green") << QColor(0, 100, 0);
    QTest::newRow("dark blue") << QColor(0, 0, 139);
    QTest::newRow("the usual green") << toolkit::ToQColor(toolkit::clMoneyGreen);
}

// The status label, "nr ..." and the verdict, each measured on the screen's picture.
void SeenOnScreenTest::toolbarTextReads() {
    QFETCH(QColor, colour);
    Window window(colour);
    window.Deal(1);
    TForm1& form = *window.form;
    QTRY_VERIFY_WITH_TIMEOUT(!form.VerdictLabel->text().isEmpty(), 20000);
    const QImage screen = Screenshot(QStringLiteral("toolbar-") + colour.name().mid(1));
    QVERIFY(!screen.isNull());
    for (const QLabel* label :
         {static_cast<QLabel*>(form.Label1), form.DealNumberLabel, form.VerdictLabel}) {
        const QRect area(label->mapToGlobal(QPoint(0, 0)), label->size());
        const double contrast = StrongestContrast(screen, area, colour);
        QVERIFY2(
            contrast >= 4.5,
            qPrintable(QStringLiteral("'%1': %2 : 1").arg(label->text()).arg(contrast, 0, 'f', 2)));
    }
}

void SeenOnScreenTest::dealDialogShowsItsWholeMessage_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("4294967296") << "4294967296";
    QTest::newRow("0") << "0";
    QTest::newRow("-1") << "-1";
    QTest::newRow("abc") << "abc";
}

// The message lies wholly inside the dialog and above its buttons, at this screen's scale.
void SeenOnScreenTest::dealDialogShowsItsWholeMessage() {
    QFETCH(QString, text);
    Window window;
    bool checked = false;
    QTimer answer; // looks for the dialog until it shows
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<DealNumberDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        dialog->Field()->setText(text);
        dialog->accept(); // refused: the message shows
        QLabel* message = nullptr;
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        const auto whole = [&] {
            message = nullptr;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->text() == BadDealNumberText(text))
                    message = label;
            if (!message || !message->isVisible())
                return false;
            const QRect inDialog(message->mapTo(dialog, QPoint(0, 0)), message->size());
            return dialog->rect().contains(inDialog) &&
                   message->height() >= message->heightForWidth(message->width()) &&
                   buttons->geometry().top() >= inDialog.bottom();
        };
        // Waited for until the dialog has made room for the message, for at most 5 s.
        checked = QTest::qWaitFor(whole, 5000);
        const qreal scale = dialog->devicePixelRatio();
        Screenshot(QStringLiteral("deal-dialog-%1-scale%2").arg(text).arg(scale));
        dialog->reject();
    });
    answer.start();
    window.form->DealNumberClick();
    QVERIFY(checked);
}

QTEST_MAIN(SeenOnScreenTest)
#include "test_seen_on_screen.moc"
