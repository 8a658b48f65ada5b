// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CKavrimDlg.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include <functional>

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "app/Accessibility.h"
#include "app/CAboutDlg.h"
#include "app/CGuideWindow.h"
#include "app/CMetersWindow.h"
#include "app/CNoticeStrip.h"
#include "app/CSpeed.h"
#include "app/CloseFade.h"
#include "app/TitleRoom.h"
#include "app/ToolTips.h"
#include "app/WindowFlags.h"
#include "game/Pacing.h"
#include "machine/Roll.h"
#include "platform/CRealFrameClock.h"
#include "platform/CRetainedSurface.h"
#include "platform/StartTimes.h"
#include "resources/PictureIds.h"
#include "resources/Pictures.h"

namespace {

constexpr const char* machineTitle = "Mirvo Slot Machine";

// A path as a player reads it: the home folder as "~".
QString Shown(QString path)
{
    const QString home = QDir::homePath();
    if (path.startsWith(home + '/')) path.replace(0, home.size(), "~");
    return path;
}

}  // namespace

CKavrimDlg::CKavrimDlg(std::unique_ptr<CFrameClock> frameClock, QWidget* parent, const QString& namedValuesFile,
                       const SessionChoice& session)
    : QDialog(parent),
      clock(std::move(frameClock)),
      values(namedValuesFile),
      view(*this),
      menus(*this, sound, settings, view),
      game(machine, reelSpeed, *this, Displays()),
      recording(recorder, session.recordFile, settings.RecordsSessions())
{
    if (!clock) clock = std::make_unique<CRealFrameClock>();
    if (!session.replayFile.isEmpty()) {
        pace = session.replayPace;
        replay = std::make_unique<CReplayDriver>(session.replayFile, game, machine, reelSpeed, timer, pace);
        replay->onEnd = [this]() { OnReplayEnded(); };
        replay->onStep = [this]() { ReadMachine(view.Surface(), machine); };
    }
    setWindowTitle(machineTitle);
    setWindowFlags(mainWindowFlags);
    BuildWidgets();
    ConnectParts();
    ConnectButtons();
    StartStage("controls");
    icon = ApplicationIcon();
    SetUpToolTips(ui, machine);
    StartStage("icon, tool tips");
    OnInitDialog();
}

CKavrimDlg::~CKavrimDlg()
{
    timer.stop();
}

// The machine from the template, under the menu bar, where the notice strip shows.
void CKavrimDlg::BuildWidgets()
{
    ui.setupUi(view.Surface());
    SetUpScreenReading(ui, view.Surface());  // its readouts scale with the template's controls
    view.KeepDesign(ui);
    view.Surface()->fullRedraw = [this]() { OnPaint(); };
    view.SetUnscaledAbove(menus.Bar());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(menus.Bar());
    noticeStrip = new CNoticeStrip(menus.Bar());
    layout->addWidget(view.Cabinet());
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
    messageDisplay.Bind(ui.messageDisplay);
    lampDisplays[0].Bind(ui.lamp1Display);
    lampDisplays[1].Bind(ui.lamp2Display);
    lampDisplays[2].Bind(ui.lamp3Display);
    lampDisplays[3].Bind(ui.lamp4Display);
    lampDisplays[4].Bind(ui.lamp5Display);
    prizeDisplay.Bind(ui.prizeDisplay);
    megapotDisplay.Bind(ui.megapotDisplay);
    bonusDisplay.Bind(ui.bonusDisplay);
    paidDisplay.Bind(ui.paidDisplay);
    playedDisplay.Bind(ui.playedDisplay);
}

void CKavrimDlg::ConnectParts()
{
    connect(&menus, &CMenus::SpeedChosen, this, &CKavrimDlg::OnSpeedCommand);
    connect(&menus, &CMenus::MetersChosen, this, &CKavrimDlg::OnMetersCommand);
    connect(&menus, &CMenus::SizeChosen, this, &CKavrimDlg::OnSizeCommand);
    connect(&menus, &CMenus::FullScreenChosen, this, &CKavrimDlg::OnFullScreenCommand);
    connect(&menus, &CMenus::GuideChosen, this, &CKavrimDlg::OnGuideCommand);
    connect(&menus, &CMenus::AboutChosen, this, &CKavrimDlg::OnAboutCommand);
    connect(&menus, &CMenus::RecordingChosen, &recording, &CSessionRecording::SetOn);
    connect(&recording, &CSessionRecording::CannotRecord, this, &CKavrimDlg::OnCannotRecord);
    connect(&values, &CValuesKeeper::CannotKeep, this, &CKavrimDlg::OnCountersCannotBeKept);
    connect(&values, &CValuesKeeper::KeptAgain, noticeStrip, &CNoticeStrip::Withdraw);
    timer.setParent(this);
    connect(&timer, &QTimer::timeout, this, &CKavrimDlg::OnTimer);
}

void CKavrimDlg::ConnectButtons()
{
    const std::pair<QPushButton*, SessionInput> buttons[] = {
        {ui.playButton, SessionInput::Play},   {ui.collectButton, SessionInput::Collect},
        {ui.reel1Button, SessionInput::Reel1}, {ui.reel2Button, SessionInput::Reel2},
        {ui.reel3Button, SessionInput::Reel3}, {ui.upperButton, SessionInput::Upper}};
    for (const auto& [button, input] : buttons)
        connect(button, &QPushButton::clicked, this, [this, input = input]() { Press(input); });
}

// A press runs to its end (spins included); then the readouts follow the machine.
void CKavrimDlg::Press(SessionInput input)
{
    if (replay) return;
    recording.Press(input);
    ReadMachine(view.Surface(), machine);
}

void CKavrimDlg::OnInitDialog()
{
    DoDataExchange();
    // The window manager owns the system menu here: no about item is added to it.
    setWindowIcon(icon);

    if (replay) {
        // The session's own start, in place of the values file and the clock.
        if (replay->Begin()) setWindowTitle(QString("%1 - %2").arg(machineTitle, replay->Status()));
        menus.RecordingAction()->setEnabled(false);
    } else {
        if (!values.LoadAndVerify(machine)) {
            QMessageBox box(QMessageBox::NoIcon, "kavrim", tr("Manipulación en valores internos"), QMessageBox::Ok,
                            this);
            box.setWindowFlags(boxFlags);
            box.exec();
        }
        SeedRoll(static_cast<unsigned int>(std::time(nullptr)));
    }
    StartStage("values");

    view.SetSizeChoice(settings.WindowSize());
    ApplyScale(view.ChosenScale());
    StartStage("pictures");
    reelSpeed = 0;
    game.SetUpDisplays();
    EnableGameButtons(false);
    game.RefreshDisplays();
    game.ShowGreeting();
    StartTimer(startupSpinDelayMs);
    ReadMachine(view.Surface(), machine);
    StartStage("displays");
}

void CKavrimDlg::OnCountersCannotBeKept(const QString& why)
{
    noticeStrip->Tell(tr("No se pueden guardar los contadores en %1"), Shown(values.Path()),
                      QString("%1: %2").arg(values.Path(), why));
}

void CKavrimDlg::OnCannotRecord(const QString& path, const QString& why)
{
    noticeStrip->Tell(tr("No se puede grabar la partida en %1"), Shown(path), QString("%1: %2").arg(path, why));
}

void CKavrimDlg::OnReplayEnded()
{
    timer.stop();
    EnableGameButtons(false);
    setWindowTitle(QString("%1 - %2").arg(machineTitle, replay->Status()));
    const QString notice = replay->Notice();
    if (!notice.isEmpty()) noticeStrip->Tell(notice, replay->Details());
}

void CKavrimDlg::ApplyScale(qreal scale)
{
    view.SetScale(scale);
    // Made at the machine's scale as well, so that a larger machine is drawn, not stretched.
    pictures.Load(devicePixelRatioF(), scale);
    view.PrepareAtScale(devicePixelRatioF(), pictures);
    view.Surface()->RequestFullRedraw();
}

void CKavrimDlg::OnTimer()
{
    if (replay) {
        replay->OnGameTimer();
        return;
    }
    recorder.Tick();
    ReadMachine(view.Surface(), machine);
}

// The full redraw from the machine, when the window is first shown or restored. Lit cells,
// lines and lamps are not restored; the pay panel's blink moves on one step.
void CKavrimDlg::OnPaint()
{
    game.DrawWholeMachine();
    // Whatever else the cache lacks is drawn once the machine is on screen.
    pictures.CompleteCacheWhenIdle();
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

void CKavrimDlg::OnGuideCommand()
{
    if (!guide) guide = new CGuideWindow(this);
    guide->show();
    guide->raise();
    guide->activateWindow();
}

void CKavrimDlg::OnMetersCommand()
{
    if (!meters) meters = new CMetersWindow(this, machine, values);
    meters->show();
    meters->raise();
    meters->activateWindow();
}

void CKavrimDlg::OnSizeCommand(int choice)
{
    view.SetSizeChoice(choice);
    settings.SetWindowSize(choice);
    if (view.FullScreen()) return;
    ApplyScale(view.ChosenScale());
    view.KeepOnScreen();
}

void CKavrimDlg::OnFullScreenCommand()
{
    view.SetFullScreen(!view.FullScreen());
    menus.FullScreenAction()->setChecked(view.FullScreen());
    if (view.FullScreen()) {
        placeBeforeFullScreen = geometry().topLeft();
        // The window lets go of its fixed size; the cabinet centres the machine on black.
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        menus.Bar()->hide();
        ApplyScale(view.FullScreenScale());
        showFullScreen();
    } else {
        showNormal();
        menus.Bar()->show();
        ApplyScale(view.ChosenScale());
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        // Window managers put a window that leaves full screen at the screen's corner, its
        // title bar off the screen: it goes back where it stood. The place is the client
        // area's, as the frame is not back yet to be measured.
        windowHandle()->setPosition(placeBeforeFullScreen);
        // The window manager may place it after that, as it takes the window back: for a
        // moment, the window keeps going back to its place.
        sinceFullScreenLeft.start();
    }
}

void CKavrimDlg::OnComeForward()
{
    if (view.FullScreen()) OnFullScreenCommand();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void CKavrimDlg::OnCloseWindow()
{
    const FadeWay fade = FadeWayOfPlatform();
    if (fade == FadeWay::Opacity) setWindowOpacity(1.0);
    QMessageBox farewell(QMessageBox::Information, windowTitle(), tr("Gracias por jugar!"), QMessageBox::Ok, this);
    farewell.setWindowFlags(boxFlags);
    MakeRoomForTitle(farewell);
    farewell.exec();

    // The game is over for the player: no tick runs behind a window that is fading away.
    timer.stop();
    FadeOut(*this, fadeStepMilliseconds, fade);
    pictures.Release();
}

void CKavrimDlg::closeEvent(QCloseEvent* event)
{
    OnCloseWindow();
    QDialog::closeEvent(event);
}

// A focused button takes Enter itself and presses. Enter that reaches the window ends it,
// as Escape does, at once and without a farewell; in full screen Escape only leaves it.
void CKavrimDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape stops a replay, then leaves full screen; only after that does it end the
        // window, as always.
        if (replay && replay->Running()) {
            replay->Stop();
            return;
        }
        if (view.FullScreen()) {
            OnFullScreenCommand();
            return;
        }
    }
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void CKavrimDlg::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    constexpr qint64 settleMilliseconds = 1000;
    if (!sinceFullScreenLeft.isValid() || sinceFullScreenLeft.elapsed() > settleMilliseconds) return;
    if (geometry().topLeft() != placeBeforeFullScreen) windowHandle()->setPosition(placeBeforeFullScreen);
}

void CKavrimDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        view.Surface()->RequestFullRedraw();
}

void CKavrimDlg::DrawPicture(int resource, int x, int y)
{
    if (const QPixmap* picture = pictures.Find(resource)) view.Surface()->Draw(*picture, QPoint(x, y), true);
}

void CKavrimDlg::DrawStripWindow(int resource, int offset, int x, int y)
{
    // Shown by the frame clock at the screen's pace, not frame by frame.
    if (const QPixmap* strip = pictures.Find(resource))
        view.Surface()->DrawPart(*strip, QRect(0, offset, 90, 180), QPoint(x, y), false);
}

void CKavrimDlg::FrameDone(int microseconds)
{
    if (clock->FrameDone(static_cast<int>(microseconds / pace))) view.Surface()->Flush();
}

void CKavrimDlg::StartTimer(int periodMs)
{
    timer.start(std::max(1, static_cast<int>(periodMs / pace)));
}

// A replay saves nothing: the values file is the player's.
void CKavrimDlg::SaveValues()
{
    if (!replay) values.Save(machine);
}

void CKavrimDlg::PlaySound(const char* file, SoundMode mode)
{
    // A sound the player waits for holds the window: everything drawn and every display
    // changed before it goes on screen first. The displays only schedule their repaints, so
    // the whole window is repainted, not just the pictures drawn since the last flush.
    if (mode == SoundMode::Sync) {
        view.Surface()->Flush();
        repaint();
        // A replay faster than it was played does not wait for a sound to end.
        if (pace > 1.0) mode = SoundMode::Async;
    }
    PlayWave(file, mode);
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
    // The machine is ready to play once the start's spin is over: the sound library is
    // loaded aside then, so that the first press sounds as soon as it always did, and the
    // start neither waits for it nor holds it while the greeting runs.
    if (enable) sound.LoadLibraryAside();
}

void CKavrimDlg::SetReelButtonCaptions(const char* caption)
{
    const QString text = QString::fromLocal8Bit(caption);
    QPushButton* buttons[3] = {ui.reel1Button, ui.reel2Button, ui.reel3Button};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setText(text);
        buttons[i]->setAccessibleName(ReelButtonName(i + 1, text));
    }
}
