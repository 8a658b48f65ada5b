// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CKavrimDlg.h"

#include <ctime>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include "app/CAboutDlg.h"
#include "app/CSpeed.h"
#include "app/CloseFade.h"
#include "machine/Roll.h"
#include "machine/ValuesFile.h"
#include "platform/CRealFrameClock.h"
#include "resources/PictureIds.h"
#include "resources/Pictures.h"

namespace {

// The pictures of each group in the slot order the window has always kept them in: the base
// symbols from Orange to BlueBar and Bell last, the upper ones as their art was numbered.
constexpr int symbolSlots[baseSymbolCount] = {
    baseSymbolPicture[Orange],   baseSymbolPicture[Plum],       baseSymbolPicture[Grapes],
    baseSymbolPicture[Cherries], baseSymbolPicture[Watermelon], baseSymbolPicture[GreenBar],
    baseSymbolPicture[RedBar],   baseSymbolPicture[BlueBar],    baseSymbolPicture[Bell]};
constexpr int litSymbolSlots[baseSymbolCount] = {
    litBaseSymbolPicture[Orange],   litBaseSymbolPicture[Plum],       litBaseSymbolPicture[Grapes],
    litBaseSymbolPicture[Cherries], litBaseSymbolPicture[Watermelon], litBaseSymbolPicture[GreenBar],
    litBaseSymbolPicture[RedBar],   litBaseSymbolPicture[BlueBar],    litBaseSymbolPicture[Bell]};
constexpr int upperSymbolSlots[upperSymbolCount] = {upperSymbolPicture[BlueDollar],  upperSymbolPicture[RedDollar],
                                                    upperSymbolPicture[GreenDollar], upperSymbolPicture[Pouch],
                                                    upperSymbolPicture[Tree],        upperSymbolPicture[Spot],
                                                    upperSymbolPicture[Luck]};
constexpr int litUpperSymbolSlots[upperSymbolCount] = {
    litUpperSymbolPicture[BlueDollar], litUpperSymbolPicture[RedDollar], litUpperSymbolPicture[GreenDollar],
    litUpperSymbolPicture[Pouch],      litUpperSymbolPicture[Tree],      litUpperSymbolPicture[Spot],
    litUpperSymbolPicture[Luck]};
constexpr int upperStripSlots[3] = {spareUpperStripPicture, upperStripPicture[1], upperStripPicture[0]};
constexpr int payPanelSlots[baseSymbolCount] = {payPanelNoneLit, payPanelBonusLit, payPanel160Lit,
                                                payPanel240Lit,  payPanel400Lit,   payPanel800Lit,
                                                payPanel2000Lit, payPanel4000Lit,  payPanel8000Lit};

}  // namespace

CKavrimDlg::CKavrimDlg(std::unique_ptr<CFrameClock> frameClock, QWidget* parent)
    : QDialog(parent), game(machine, reelSpeed, *this, Displays()), clock(std::move(frameClock))
{
    if (!clock) clock = std::make_unique<CRealFrameClock>();

    setWindowTitle("Mirvo Slot Machine");
    // A fixed window with a minimize box and a close box, no maximize box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    surface = new CRetainedSurface(this);
    ui.setupUi(surface);
    surface->setFixedSize(663, 548);
    surface->fullRedraw = [this]() { OnPaint(); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    BuildMenu();
    layout->setMenuBar(menuBar);
    layout->addWidget(surface);

    timer.setParent(this);
    connect(&timer, &QTimer::timeout, this, [this]() { OnTimer(); });
    ConnectButtons();

    icon = ApplicationIcon();
    OnInitDialog();
}

CKavrimDlg::~CKavrimDlg()
{
    timer.stop();
}

DisplaySet CKavrimDlg::Displays()
{
    DisplaySet set;
    set.messageDisplay = &messageDisplay;
    for (int i = 0; i < 5; ++i) set.lampDisplays[i] = &lampDisplays[i];
    set.prizeDisplay = &prizeDisplay;
    set.megapotDisplay = &megapotDisplay;
    set.bonusDisplay = &bonusDisplay;
    set.paidDisplay = &paidDisplay;
    set.playedDisplay = &playedDisplay;
    return set;
}

void CKavrimDlg::DoDataExchange()
{
    if (exchanged) return;
    exchanged = true;
    messageDisplay.Bind(ui.display1055);
    lampDisplays[0].Bind(ui.display1056);
    lampDisplays[1].Bind(ui.display1070);
    lampDisplays[2].Bind(ui.display1071);
    lampDisplays[3].Bind(ui.display1083);
    lampDisplays[4].Bind(ui.display1093);
    prizeDisplay.Bind(ui.display1057);
    megapotDisplay.Bind(ui.display1094);
    bonusDisplay.Bind(ui.display1058);
    paidDisplay.Bind(ui.display1095);
    playedDisplay.Bind(ui.display1096);
}

void CKavrimDlg::BuildMenu()
{
    menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu("Opciones");
    connect(options->addAction("Velocidad"), &QAction::triggered, this, [this]() { OnSpeedCommand(); });
    QMenu* help = menuBar->addMenu("Ayuda");
    connect(help->addAction("Acerca de Mirvo Slot"), &QAction::triggered, this, [this]() { OnAboutCommand(); });
}

void CKavrimDlg::ConnectButtons()
{
    connect(ui.playButton, &QPushButton::clicked, this, [this]() { game.OnPlay(); });
    connect(ui.collectButton, &QPushButton::clicked, this, [this]() { game.OnCollect(); });
    connect(ui.reel1Button, &QPushButton::clicked, this, [this]() { game.OnReelButton(1); });
    connect(ui.reel2Button, &QPushButton::clicked, this, [this]() { game.OnReelButton(2); });
    connect(ui.reel3Button, &QPushButton::clicked, this, [this]() { game.OnReelButton(3); });
    connect(ui.upperButton, &QPushButton::clicked, this, [this]() { game.OnUpperButton(); });
}

void CKavrimDlg::OnInitDialog()
{
    DoDataExchange();
    // The window manager owns the system menu here: no about item is added to it.
    setWindowIcon(icon);

    LoadValues(machine, valuesFile);
    if (!machine.VerifyValues()) {
        QMessageBox box(QMessageBox::NoIcon, "kavrim", QString::fromUtf8("Manipulación en valores internos"),
                        QMessageBox::Ok, this);
        box.exec();
    }
    SeedRoll(static_cast<unsigned int>(std::time(nullptr)));

    LoadPictures(devicePixelRatioF());
    reelSpeed = 0;
    game.SetUpDisplays();
    EnableGameButtons(false);
    game.RefreshDisplays();
    game.ShowGreeting();
    StartTimer(2000);
    HideAuxiliaryControls();
}

void CKavrimDlg::LoadPictures(qreal ratio)
{
    auto load = [&](QPixmap* pictures, const int* resources, int count) {
        for (int i = 0; i < count; ++i) {
            pictures[i] = RenderPicture(resources[i], ratio);
            picturesById[resources[i]] = &pictures[i];
        }
    };
    load(symbolPictures, symbolSlots, baseSymbolCount);
    load(stripPictures, baseStripPicture, 3);
    load(upperSymbolPictures, upperSymbolSlots, upperSymbolCount);
    load(upperStripPictures, upperStripSlots, 3);
    load(litSymbolPictures, litSymbolSlots, baseSymbolCount);
    load(litUpperSymbolPictures, litUpperSymbolSlots, upperSymbolCount);
    load(&lampOffPicture, &::lampOffPicture, 1);
    load(&lampOnPicture, &::lampOnPicture, 1);
    load(payPanelPictures, payPanelSlots, baseSymbolCount);

    const QPixmap separator = RenderPicture(separatorPicture, ratio);
    ui.separatorAboveMessage->setPixmap(separator);
    ui.separatorBelowMessage->setPixmap(separator);
    ui.separatorBelowReels->setPixmap(separator);
    ui.banner->setPixmap(RenderPicture(bannerPicture, ratio));

    surface->Prepare(ratio);
}

void CKavrimDlg::HideAuxiliaryControls()
{
    for (QWidget* placeholder : std::initializer_list<QWidget*>{
             ui.edit1020,  ui.edit1021,  ui.edit1022,  ui.edit1023, ui.edit1043, ui.edit1044, ui.edit1048, ui.edit1049,
             ui.edit1060,  ui.edit1061,  ui.edit1062,  ui.edit1063, ui.edit1064, ui.edit1065, ui.edit1066, ui.edit1067,
             ui.edit1068,  ui.edit1072,  ui.edit1073,  ui.edit1074, ui.edit1045, ui.edit1078, ui.edit1079, ui.edit1080,
             ui.edit1084,  ui.edit1085,  ui.edit1086,  ui.edit1087, ui.edit1088, ui.edit1089, ui.edit1090, ui.edit1091,
             ui.edit1092,  ui.edit1075,  ui.edit1076,  ui.edit1077, ui.edit1081, ui.edit1082, ui.edit1050, ui.label1046,
             ui.label1047, ui.label1051, ui.label1052, ui.label1053})
        placeholder->hide();
}

void CKavrimDlg::OnTimer()
{
    game.OnTimer();
}

// The full redraw from the machine, when the window is first shown or restored. Lit cells,
// lines and lamps are not restored; the pay panel's blink moves on one step.
void CKavrimDlg::OnPaint()
{
    game.DrawWholeMachine();
}

void CKavrimDlg::OnSpeedCommand()
{
    CSpeed dialog(this);
    dialog.speedChoice = reelSpeed;
    dialog.exec();
    reelSpeed = dialog.speedChoice;  // unchanged unless "OK" stored a new choice
}

void CKavrimDlg::OnAboutCommand()
{
    CAboutDlg dialog(RenderPicture(aboutPicture, devicePixelRatioF()), this);
    sound.Play("about.wav", CSound::Loop);
    dialog.exec();
    sound.Stop();
}

void CKavrimDlg::OnCloseWindow()
{
    setWindowOpacity(1.0);
    QMessageBox farewell(QMessageBox::Information, windowTitle(), "Gracias por jugar!", QMessageBox::Ok, this);
    farewell.exec();

    // The game is over for the player: no tick runs behind a window that is fading away.
    timer.stop();
    FadeOut(*this, fadeStepMilliseconds);
    ReleasePictures();
}

void CKavrimDlg::ReleasePictures()
{
    picturesById.clear();  // nothing more is drawn from here on
    auto release = [](auto& group) {
        for (QPixmap& picture : group) picture = QPixmap();
    };
    release(symbolPictures);
    release(stripPictures);
    release(upperSymbolPictures);
    release(upperStripPictures);
    release(litSymbolPictures);
    release(litUpperSymbolPictures);
    release(payPanelPictures);
    lampOffPicture = QPixmap();
    lampOnPicture = QPixmap();
}

void CKavrimDlg::closeEvent(QCloseEvent* event)
{
    OnCloseWindow();
    QDialog::closeEvent(event);
}

// A focused button takes Enter itself and presses. Enter that reaches the window ends it,
// as Escape does, at once and without a farewell.
void CKavrimDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void CKavrimDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        surface->RequestFullRedraw();
}

void CKavrimDlg::DrawPicture(int resource, int x, int y)
{
    auto found = picturesById.find(resource);
    if (found == picturesById.end()) return;
    surface->Draw(*found->second, QPoint(x, y), true);
}

void CKavrimDlg::DrawStripWindow(int resource, int offset, int x, int y)
{
    auto found = picturesById.find(resource);
    if (found == picturesById.end()) return;
    // Shown by the frame clock at the screen's pace, not frame by frame.
    surface->DrawPart(*found->second, QRect(0, offset, 90, 180), QPoint(x, y), false);
}

void CKavrimDlg::FrameDone(int microseconds)
{
    if (clock->FrameDone(microseconds)) surface->Flush();
}

std::time_t CKavrimDlg::CurrentSeconds()
{
    return std::time(nullptr);
}

void CKavrimDlg::PlaySound(const char* file, SoundMode mode)
{
    // A sound the player waits for holds the window: show what is drawn first.
    if (mode == SoundMode::Sync) surface->Flush();
    sound.Play(file, mode);
}

void CKavrimDlg::StopSound()
{
    sound.Stop();
}

void CKavrimDlg::StartTimer(int periodMs)
{
    timer.start(periodMs);
}

void CKavrimDlg::StopTimer()
{
    timer.stop();
}

void CKavrimDlg::EnablePlayButton(bool enable)
{
    // Disabling the focused button hands the focus on to "COBRAR"; a player pressing Space
    // to play again must find it back on "JUGAR".
    if (!enable) playHadFocus = ui.playButton->hasFocus();
    ui.playButton->setEnabled(enable);
    if (enable && playHadFocus) ui.playButton->setFocus();
}

void CKavrimDlg::EnableGameButtons(bool enable)
{
    for (QPushButton* button :
         {ui.playButton, ui.upperButton, ui.collectButton, ui.reel1Button, ui.reel2Button, ui.reel3Button})
        button->setEnabled(enable);
}

void CKavrimDlg::SetReelButtonCaptions(const char* caption)
{
    const QString text = QString::fromLocal8Bit(caption);
    for (QPushButton* button : {ui.reel1Button, ui.reel2Button, ui.reel3Button}) button->setText(text);
}

void CKavrimDlg::SaveValues()
{
    ::SaveValues(machine, valuesFile);
}
