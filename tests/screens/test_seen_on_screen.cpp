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

namespace {

void Xdotool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

QString ShotPath(const QString& name) {
    const QString folder = qEnvironmentVariable("SHOTS", QStringLiteral("."));
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

// The whole screen as the X server shows it.
QImage Screenshot(const QString& name) {
    QApplication::processEvents();
    QTest::qWait(150); // the server draws what the game sent
    const QString path = ShotPath(name);
    if (QProcess::execute(QStringLiteral("import"), {"-window", "root", path}) != 0)
        return {};
    return QImage(path);
}

// Real key presses (XTEST) into the focused game window.
void PressKey(QWidget& window, const QString& key) {
    Xdotool({"windowfocus", "--sync", QString::number(window.winId())});
    Xdotool({"key", key});
    QTest::qWait(100);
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
        QTest::qWait(200);
    }
    void Deal(std::uint32_t number) {
        form->DealNumber(number);
        while (form->Trozd.Enabled())
            form->Trozd.Fire();
        QTest::qWait(100);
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
    QTimer::singleShot(300, [&] {
        auto* dialog = dynamic_cast<DealNumberDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->Field()->setText(text);
        dialog->accept(); // refused: the message shows
        QTest::qWait(300);
        const qreal scale = dialog->devicePixelRatio();
        Screenshot(QStringLiteral("deal-dialog-%1-scale%2").arg(text).arg(scale));
        QLabel* message = nullptr;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text() == BadDealNumberText(text))
                message = label;
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (message && message->isVisible()) {
            const QRect inDialog(message->mapTo(dialog, QPoint(0, 0)), message->size());
            checked = dialog->rect().contains(inDialog) &&
                      message->height() >= message->heightForWidth(message->width()) &&
                      buttons->geometry().top() >= inDialog.bottom();
        }
        dialog->reject();
    });
    window.form->DealNumberClick();
    QVERIFY(checked);
}

QTEST_MAIN(SeenOnScreenTest)
#include "test_seen_on_screen.moc"
