#include "Unit1.h"

#include "AccessibleTable.h"
#include "AppTitle.h"
#include "Assistant.h"
#include "CommandMenu.h"
#include "DealChoice.h"
#include "DealNumberDialog.h"
#include "GameRecord.h"
#include "HelpText.h"
#include "KeyboardPlay.h"
#include "KeysWindow.h"
#include "PlayerSettings.h"
#include "Shortcuts.h"
#include "TableColourSetting.h"
#include "TableSpeech.h"
#include "ToolbarText.h"
#include "WindowHints.h"
#include "WinnableDealAhead.h"
#include "celebration/Celebration.h"
#include "dealfile/DealFile.h"
#include "dealing/Deal.h"
#include "play/Dragging.h"
#include "play/HeldCardScroll.h"
#include "table/StatusText.h"
#include "toolkit/ElidedLabel.h"
#include "toolkit/IconFile.h"
#include "toolkit/ScrollView.h"
#include "toolkit/StoredInput.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

namespace {

constexpr int ToolBarHeight = 29;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 21;

toolkit::TButton* MakeButton(const QString& caption, QWidget* parent, bool visible = true) {
    auto* button = new toolkit::TButton(caption, parent);
    button->setFixedSize(ButtonWidth, ButtonHeight);
    button->setVisible(visible);
    return button;
}

QFont Font(const QStringList& families, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The program's icon, from its own icon file; a damaged one leaves the system's icon.
QIcon ProgramIcon() {
    QFile file(QStringLiteral(":/icons/floranty.ico"));
    const toolkit::IconResult icon =
        toolkit::decodeIconFile(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (!icon.ok()) {
        qWarning("floranty: ikona programu jest uszkodzona (%s)", qPrintable(icon.error));
        return QIcon();
    }
    return QIcon(QPixmap::fromImage(icon.image));
}

} // namespace

TForm1::TForm1(toolkit::Services& services, model::ShuffleDraws* draws)
    : TForm(services, LoadTableColour().value_or(toolkit::clMoneyGreen)), Timer(services, 6),
      Trozd(services, 1), services_(services), game_(services, *this, draws ? *draws : dealDraws_) {
    // Before the table's own view: the timers follow the phase before a card moves.
    game_.controller().Subscribe([this](const model::Change& change) { GameChanged(change); },
                                 model::GameController::Stage::Follow);
    winnableOnly_ = LoadWinnableOnly();
    dealAhead_ = std::make_unique<WinnableDealAhead>(services);
    if (winnableOnly_)
        dealAhead_->Start();
    setWindowTitle(QStringLiteral("Pasjans - FLORANTY"));
    setWindowIcon(ProgramIcon());
    setFont(Font({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")}, 11, false));
    SetDesignBounds({159, 94}, {995, 712});
    CreateToolBar();
    MatchToolbarText();
    CreateTimers();
    ConnectCommands();
    OnCapturedScroll = [this](toolkit::TControl* held, QPoint shift) {
        play::KeepHeldCardUnderPointer(game_.controls(), held, shift);
    };
    FormCreate();
    assistant_ =
        std::make_unique<Assistant>(game_.controller(), game_.controls(), VerdictLabel, NoteLabel,
                                    Client(), services, [this] { Button3Click(); });
    assistant_->SetVerdictShown(LoadVerdictShown());
    InstallShortcuts(*this);
    keyboard_ =
        std::make_unique<KeyboardPlay>(game_.controller(), game_.controls(), this, Client());
    keyboard_->KeepInView = [this](const QRect& area) { View().EnsureVisible(area); };
    Client()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Client(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Not while the left button holds a card: the menu would leave it hanging.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
            ::ShowCommandMenu(*this, Client()->mapToGlobal(at));
    });
    speech_ = std::make_unique<TableSpeech>(game_.controls(), *keyboard_, this, Client(),
                                            assistant_->verdict());
    game_.controller().Subscribe(
        [this](const model::Change& change) {
            if (speech_)
                speech_->Changed(change);
        },
        model::GameController::Stage::Tell);
    assistant_->OnHint([this](int from, int to) { speech_->Hinted(from, to); });
    InstallTableAccessibility();
}

// A press still held when the window goes must not reach a half-destroyed window.
TForm1::~TForm1() {
    SetCapture(nullptr);
    record_.reset();
    speech_.reset();
    keyboard_.reset();
    assistant_.reset();
}

void TForm1::CreateToolBar() {
    ToolBar1 = TopStrip();
    SetTopStripHeight(ToolBarHeight);
    // Hidden controls take no room: the visible ones close up from the left edge.
    auto* layout = new QHBoxLayout(ToolBar1);
    layout->setContentsMargins(0, 2, 0, ToolBarHeight - 2 - ButtonHeight);
    layout->setSpacing(0);
    Rozdaj = MakeButton(QStringLiteral("Rozdaj"), ToolBar1);
    Button3 = MakeButton(QStringLiteral("Cofnij"), ToolBar1);
    Odtworz = MakeButton(QStringLiteral("Odtwórz"), ToolBar1, false);
    Zapisz = MakeButton(QStringLiteral("Zapisz"), ToolBar1, false);
    KolorTla = MakeButton(QStringLiteral("Kolor tła"), ToolBar1);
    Button1 = MakeButton(QStringLiteral("Pomoc"), ToolBar1);
    Label1 = new toolkit::TLabel(ToolBar1);
    Label1->setFixedSize(269, ButtonHeight);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Font({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}, 16, true));
    Label1->SetCaption(StartText);
    for (QWidget* control : {static_cast<QWidget*>(Rozdaj), static_cast<QWidget*>(Button3),
                             static_cast<QWidget*>(Odtworz), static_cast<QWidget*>(Zapisz),
                             static_cast<QWidget*>(KolorTla), static_cast<QWidget*>(Button1),
                             static_cast<QWidget*>(Label1)})
        layout->addWidget(control);
    // The texts at the right end give up their room first, cut with "…": the buttons and
    // the status label keep theirs, and no two texts ever overlap.
    layout->addStretch(1);
    RecordLabel = new toolkit::ElidedLabel(ToolBar1);
    RecordLabel->setContentsMargins(0, 0, 8, 0);
    RecordLabel->hide(); // shown while it has something to say
    layout->addWidget(RecordLabel);
    DealNumberLabel = new toolkit::ElidedLabel(ToolBar1);
    DealNumberLabel->setFont(Font({QStringLiteral("DejaVu Sans")}, 10, false));
    DealNumberLabel->setContentsMargins(0, 0, 8, 0);
    DealNumberLabel->hide(); // shown with a number: its font is loaded no sooner
    layout->addWidget(DealNumberLabel);
    VerdictLabel = new toolkit::ElidedLabel(ToolBar1);
    VerdictLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VerdictLabel->setContentsMargins(0, 0, 8, 0);
    layout->addWidget(VerdictLabel);
    NoteLabel = new toolkit::ElidedLabel(ToolBar1);
    NoteLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NoteLabel->setContentsMargins(0, 0, 8, 0);
    NoteLabel->hide();
    layout->addWidget(NoteLabel);
    Button2 = new toolkit::TButton(QStringLiteral("Button2"), this);
    Button2->setGeometry(648, 0, 75, 25);
    Button2->hide();
}

void TForm1::CreateTimers() {
    Timer.OnTimer = [this] { TimerTimer(); };
    // The celebration is only there to be seen: it stops while the window cannot be seen.
    Timer.SetTicksPerWake(celebration::TicksPerFrame);
    Timer.SetHeld(!shown_.Shown());
    shown_.OnChanged = [this](bool shown) { Timer.SetHeld(!shown); };
    Trozd.OnTimer = [this] { TrozdTimer(); };
}

void TForm1::ConnectCommands() {
    connect(Rozdaj, &QPushButton::clicked, this, [this] { RozdajClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(KolorTla, &QPushButton::clicked, this, [this] { KolorTlaClick(); });
    connect(Odtworz, &QPushButton::clicked, this, [this] { OdtworzClick(); });
    connect(Zapisz, &QPushButton::clicked, this, [this] { ZapiszClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm1::FormCreate() {
    CardMouseHandlers handlers;
    handlers.down = [this](toolkit::TControl* sender, toolkit::MouseButton button,
                           toolkit::TShiftState shift, int x,
                           int y) { KartaMouseDown(sender, button, shift, x, y); };
    handlers.move = [this](toolkit::TControl* sender, toolkit::TShiftState shift, int x, int y) {
        KartaMouseMove(sender, shift, x, y);
    };
    handlers.up = [this](toolkit::TControl* sender, toolkit::MouseButton button,
                         toolkit::TShiftState shift, int x,
                         int y) { KartaMouseUp(sender, button, shift, x, y); };
    game_.BuildTable(Client(), handlers);
}

void TForm1::EndDrag() {
    CancelCapture();
    play::DropHeldCard(game_.controller(), game_.controls());
}

void TForm1::RozdajClick() {
    if (winnableOnly_)
        dealAhead_->Take([this](std::uint32_t number) { DealNumber(number); });
    else
        DealNumber(PickDealNumber(services_, false));
}

void TForm1::DealNumber(std::uint32_t dealNumber) {
    EndDrag();
    assistant_->StopDemo();
    ShowDealNumber(dealNumber);
    // The shuffle holds the window: lay the strip out for the new number first, or the
    // label would keep its old width and show a cut piece of the text meanwhile.
    ToolBar1->layout()->activate();
    dealing::StartNewGame(game_.controller(), game_.draws(), dealNumber);
    // Clicks and keys made while the shuffle held the window would each shuffle again.
    toolkit::DropStoredInput();
}

void TForm1::DealNumberClick() {
    EndDrag();
    DealNumberDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted && dialog.Number())
        DealNumber(*dialog.Number());
}

void TForm1::RestartClick() {
    if (game_.model().DealNumber != 0)
        DealNumber(game_.model().DealNumber);
}

void TForm1::RedoClick() {
    EndDrag();
    game_.controller().Redo();
}

void TForm1::SetWinnableOnly(bool on) {
    winnableOnly_ = on;
    SettingSaved(SaveWinnableOnly(on));
    if (on)
        dealAhead_->Start();
}

void TForm1::ToggleWinnableOnly() {
    SetWinnableOnly(!winnableOnly_);
    ShowWinnableOnly();
}

void TForm1::ToggleVerdict() {
    const bool shown = !assistant_->VerdictShown();
    assistant_->SetVerdictShown(shown);
    if (!shown)
        assistant_->verdict().ShowBriefNote(QStringLiteral("Ocena ukryta (V pokazuje)"));
    SettingSaved(SaveVerdictShown(shown));
}

void TForm1::Button3Click() {
    EndDrag();
    // The dropped card may have completed the last set: a won game takes nothing back.
    game_.controller().Undo();
}

void TForm1::Button1Click() {
    EndDrag();
    // Without a parent the box is centred on the screen; it still blocks the whole game.
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, RulesHelpText(), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    SetDialogButtonsOnly(box);
    box.exec();
}

void TForm1::KeysClick() {
    EndDrag();
    KeysWindow window(this);
    window.exec();
}

void TForm1::ShowCommandMenu() {
    const QWidget* view = View().viewport();
    QPoint at = view->mapToGlobal(view->rect().center());
    if (keyboard_->FrameShown())
        at = Client()->mapToGlobal(game_.Piles()[keyboard_->FramedPile()]->geometry().center());
    ::ShowCommandMenu(*this, at);
}

void TForm1::KolorTlaClick() {
    EndDrag();
    // Made on first use and kept: building it would lengthen every start of the game.
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    }
    ColorDialog1->setCurrentColor(chosenColour_);
    // The table's own colour is one click away among the custom colours.
    QColorDialog::setCustomColor(0, toolkit::ToQColor(Color()));
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    chosenColour_ = ColorDialog1->selectedColor();
    PaintTable(toolkit::FromQColor(chosenColour_));
    SettingSaved(SaveTableColour(Color()));
}

// The toolbar strip shows the table's colour: its texts take black or white, whichever
// reads better on it.
void TForm1::PaintTable(toolkit::TColor colour) {
    SetColor(colour);
    MatchToolbarText();
}

// The toolbar's labels stay readable on the table's colour.
void TForm1::MatchToolbarText() {
    QPalette palette = ToolBar1->palette();
    palette.setColor(QPalette::WindowText, ReadableTextOn(toolkit::ToQColor(Color())));
    ToolBar1->setPalette(palette);
}

void TForm1::SettingSaved(bool saved) {
    if (saved || settingsWarned_)
        return;
    settingsWarned_ = true;
    QMessageBox::warning(this, ApplicationTitle,
                         QStringLiteral("Nie można zapisać ustawień gry (%1). Gra toczy się "
                                        "dalej, ale zmienione ustawienia nie zostaną "
                                        "zapamiętane.")
                             .arg(PlayerSettingsPlace()));
}

void TForm1::OdtworzClick() {
    EndDrag();
    RestoreDeal();
    if (game_.model().DealNumber == 0)
        ShowDealNumber(0); // a restored deal has no number
}

void TForm1::ZapiszClick() {
    EndDrag();
    SaveDeal();
}

void TForm1::Button2Click() {
    celebration::GreyAllPiles(game_.Piles());
    Timer.SetEnabled(true);
}
void TForm1::TimerTimer() {
    celebration::AdvanceCelebration(game_.controls(), game_.celebration(), services_,
                                    game_.status());
}
void TForm1::TrozdTimer() {
    dealing::AdvanceDeal(game_.controller(), game_.controls(), game_.deal());
}
void TForm1::Shuffle() {
    game_.controller().Shuffle(game_.model().DealNumber, game_.draws());
}
void TForm1::SaveDeal() {
    dealfile::SaveDeal(game_.model(), Color());
}
void TForm1::RestoreDeal() {
    dealfile::RestoreDeal(game_.controller(),
                          [this](toolkit::TColor colour) { PaintTable(colour); });
}

void TForm1::KartaMouseDown(toolkit::TControl* sender, toolkit::MouseButton button,
                            toolkit::TShiftState /*shift*/, int /*x*/, int /*y*/) {
    play::PressCard(game_.controller(), game_.controls(), sender, button);
}

void TForm1::KartaMouseMove(toolkit::TControl* /*sender*/, toolkit::TShiftState shift, int /*x*/,
                            int /*y*/) {
    play::DragHeldCard(game_.controls(), game_.pointer(), services_, shift);
}

void TForm1::KartaMouseUp(toolkit::TControl* /*sender*/, toolkit::MouseButton button,
                          toolkit::TShiftState /*shift*/, int /*x*/, int /*y*/) {
    play::ReleaseCard(game_.controller(), game_.controls(), button);
}

void TForm1::ShowStatus(const QString& text) {
    Label1->SetCaption(text);
}

void TForm1::GameChanged(const model::Change& change) {
    // A restored table stops whatever runs, the hidden celebration command's timer too.
    if (change.phase != shownPhase_ || change.what == model::What::TableRestored)
        PhaseChanged(change.phase);
    switch (change.what) {
    case model::What::ShuffleBegun:
    case model::What::DealBegun:
    case model::What::CardDealt:
    case model::What::CardTaken:
    case model::What::RedoDropped:
        break;
    default:
        if (assistant_)
            assistant_->TableChanged();
    }
}

// The deal timer runs while the cards fly to their piles, the celebration timer from the
// win to the next deal; a won game has nothing to take back.
void TForm1::PhaseChanged(model::Phase phase) {
    shownPhase_ = phase;
    Trozd.SetEnabled(phase == model::Phase::Dealing);
    Timer.SetEnabled(phase == model::Phase::Won);
    Button3->setEnabled(phase != model::Phase::Won);
    if (assistant_)
        assistant_->TableChanged();
    if (phase == model::Phase::Won && keyboard_)
        keyboard_->HideFrame(); // nothing to point at while the cards fly home
}

void TForm1::OpenRecord(bool bringBack) {
    const auto sayNotice = [this](const QString& notice) {
        if (speech_)
            speech_->SayNotice(notice);
    };
    record_ = std::make_unique<GameRecord>(game_.controller(), services_, RecordLabel, sayNotice);
    record_->onBroughtBack = [this] { ShowDealNumber(game_.model().DealNumber); };
    if (record_->BringBack(bringBack) && bringBack && game_.model().DealNumber != 0)
        ShowDealNumber(game_.model().DealNumber);
}

// Number 0: the table has no number to show.
void TForm1::ShowDealNumber(std::uint32_t dealNumber) {
    DealNumberLabel->setText(dealNumber ? QStringLiteral("nr %1").arg(dealNumber) : QString());
    DealNumberLabel->setVisible(dealNumber != 0);
}

void TForm1::ShowWinnableOnly() {
    assistant_->verdict().ShowBriefNote(winnableOnly_ ? QStringLiteral("Tylko rozdania do wygrania")
                                                      : QStringLiteral("Wszystkie rozdania"));
}
