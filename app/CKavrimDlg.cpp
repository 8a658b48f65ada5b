// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CKavrimDlg.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include "app/Accessibility.h"
#include "app/CAboutDlg.h"
#include "app/CGuideWindow.h"
#include "app/CMetersWindow.h"
#include "app/CNoticeStrip.h"
#include "app/CSpeed.h"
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

// Spins shown at the screen's own rate.
std::unique_ptr<CFrameClock> ScreenPacedClock()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate = screen ? screen->refreshRate() : 60.0;
    return std::make_unique<CRealFrameClock>(std::clamp(qRound(rate), 30, 240));
}

}  // namespace

CKavrimDlg::CKavrimDlg(std::unique_ptr<CFrameClock> clock, QWidget* parent, const QString& namedValuesFile,
                       const SessionChoice& session)
    : QDialog(parent),
      values(namedValuesFile),
      view(*this),
      menus(*this, sound, settings, view),
      fullScreen(*this, view, placement, *menus.Bar(), *menus.FullScreenAction(),
                 [this](qreal scale) { ApplyScale(scale); }),
      presentation(runner, clock ? std::move(clock) : ScreenPacedClock(), view, pictures, sound, ui, values, machine),
      game(machine, reelSpeed, presentation, displays.Set()),
      recording(recorder, session.recordFile, settings.RecordsSessions())
{
    if (!session.replayFile.isEmpty()) {
        presentation.Replay(session.replayPace);
        replay = std::make_unique<CReplayDriver>(session.replayFile, game, machine, reelSpeed, presentation.Timer(),
                                                 session.replayPace, runner, session.fromPlay);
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
    // Ended while everything it draws on and saves to is still there.
    runner.Finish();
    presentation.StopTimer();
}

// The machine from the template, under the menu bar, where the notice strip shows.
void CKavrimDlg::BuildWidgets()
{
    ui.setupUi(view.Surface());
    SetUpScreenReading(ui, view.Surface());  // its readouts scale with the template's controls
    view.KeepDesign(ui);
    // A redraw asked for in the middle of a spin waits for its end, as a repaint always did:
    // meanwhile the surface shows what the spin drew.
    view.Surface()->fullRedraw = [this]() {
        if (runner.Running())
            runner.WhenIdle([this]() { view.Surface()->RequestFullRedraw(); });
        else
            OnPaint();
    };
    view.SetUnscaledAbove(menus.Bar());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(menus.Bar());
    noticeStrip = new CNoticeStrip(menus.Bar());
    layout->addWidget(view.Cabinet());
}

void CKavrimDlg::ConnectParts()
{
    // The commands that change the drawing, the pace or the sound wait for a spin's end, and
    // the recording is not let go of in the middle of the press it is writing.
    connect(&menus, &CMenus::SpeedChosen, this, runner.WhenIdleDoes([this]() { OnSpeedCommand(); }));
    connect(&menus, &CMenus::MetersChosen, this, &CKavrimDlg::OnMetersCommand);
    connect(&menus, &CMenus::SizeChosen, this, runner.WhenIdleDoes([this](int choice) { OnSizeCommand(choice); }));
    connect(&placement, &CWindowPlacement::NotAtChosenSize, this, runner.WhenIdleDoes([this]() { FitToChoice(); }));
    connect(&menus, &CMenus::FullScreenChosen, this, runner.WhenIdleDoes([this]() { OnFullScreenCommand(); }));
    connect(&menus, &CMenus::GuideChosen, this, &CKavrimDlg::OnGuideCommand);
    connect(&menus, &CMenus::AboutChosen, this, runner.WhenIdleDoes([this]() { OnAboutCommand(); }));
    connect(&menus, &CMenus::RecordingChosen, this, runner.WhenIdleDoes([this](bool on) { recording.SetOn(on); }));
    connect(&recording, &CSessionRecording::CannotRecord, this, [this](const QString& path, const QString& why) {
        noticeStrip->TellOfFile(tr("No se puede grabar la partida en %1"), path, why);
    });
    connect(&values, &CValuesKeeper::CannotKeep, this, [this](const QString& why) {
        noticeStrip->TellOfFile(tr("No se pueden guardar los contadores en %1"), values.Path(), why);
    });
    connect(&values, &CValuesKeeper::KeptAgain, noticeStrip, &CNoticeStrip::Withdraw);
    connect(&presentation, &CWindowPresentation::Tick, this, &CKavrimDlg::OnTimer);
    // The game is over for the player once the farewell is read: no tick runs behind a window
    // that fades away; then the pictures go, and the window.
    connect(&farewell, &CFarewell::Read, &presentation, &CWindowPresentation::StopTimer);
    connect(&farewell, &CFarewell::Over, this, [this]() {
        pictures.Release();
        closed = true;
        close();
    });
    // The readouts follow the machine once the reels or the board have stopped.
    connect(&runner, &CSequenceRunner::Ended, this, [this]() { ReadMachine(view.Surface(), machine); });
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

// A press while a sequence runs does nothing, then or later, as on a disabled button.
void CKavrimDlg::Press(SessionInput input)
{
    if (replay) return;
    runner.Run([this, input]() { recording.Press(input); });
}

void CKavrimDlg::OnInitDialog()
{
    displays.DoDataExchange(ui);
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
        reelSpeed = 0;  // the start-up spin measures the machine, unless the player has chosen
        if (const std::optional<int> kept = settings.ReelSpeed()) game.ChooseSpeed(*kept);
    }
    StartStage("values");

    view.SetSizeChoice(settings.WindowSize());
    ApplyScale(view.ChosenScale());
    StartStage("pictures");
    game.SetUpDisplays();
    presentation.EnableGameButtons(false);
    game.RefreshDisplays();
    game.ShowGreeting();
    // A replay that passed its start-up unseen takes its first input from this tick instead.
    if (!replay || replay->Running()) presentation.StartTimer(startupSpinDelayMs);
    ReadMachine(view.Surface(), machine);
    StartStage("displays");
}

void CKavrimDlg::OnReplayEnded()
{
    presentation.StopTimer();
    presentation.EnableGameButtons(false);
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

// A tick runs as a press does: the start-up spin it may bring holds nothing either.
void CKavrimDlg::OnTimer()
{
    runner.Run([this]() {
        if (replay)
            replay->OnGameTimer();
        else
            recorder.Tick();
    });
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
    const std::optional<int> choice = CSpeed::Ask(reelSpeed, this);
    if (!choice) return;
    game.ChooseSpeed(*choice);
    if (!replay) settings.SetReelSpeed(*choice);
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
    FitToChoice();
}

void CKavrimDlg::FitToChoice()
{
    if (view.FullScreen()) return;
    ApplyScale(view.ChosenScale());
    view.KeepOnScreen();
}

void CKavrimDlg::OnFullScreenCommand()
{
    fullScreen.Toggle();
}

void CKavrimDlg::OnComeForward()
{
    if (view.FullScreen()) runner.WhenIdle([this]() { OnFullScreenCommand(); });
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void CKavrimDlg::OnCloseWindow()
{
    if (farewell.Begun()) return;
    runner.Finish();
    farewell.Begin(fadeStepMilliseconds);
}

void CKavrimDlg::closeEvent(QCloseEvent* event)
{
    if (!closed) {
        event->ignore();
        OnCloseWindow();
        return;
    }
    QDialog::closeEvent(event);
}

// Ending the window ends the sequence under way first, so that its play is whole and saved.
void CKavrimDlg::done(int result)
{
    runner.Finish();
    QDialog::done(result);
}

// A focused button takes Enter and presses. Enter or Escape that reaches the window ends it at
// once, without a farewell, but never before the start's spin is over, when no button can be
// pressed yet; both act in their turn, after what waits for a spin's end (F11 among it).
void CKavrimDlg::keyPressEvent(QKeyEvent* event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        const bool mayEnd = replay || presentation.Ready();
        runner.WhenIdle([this, key, mayEnd]() { OnWindowKey(key, mayEnd); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void CKavrimDlg::OnWindowKey(int key, bool mayEnd)
{
    // Escape stops a replay, then leaves full screen; only after that does it end the window.
    if (key == Qt::Key_Escape && replay && replay->Running())
        replay->Stop();
    else if (key == Qt::Key_Escape && view.FullScreen())
        OnFullScreenCommand();
    else if (mayEnd && key == Qt::Key_Escape)
        reject();
    else if (mayEnd)
        accept();
}

void CKavrimDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        view.Surface()->RequestFullRedraw();
}
