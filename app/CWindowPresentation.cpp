// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CWindowPresentation.h"

#include <algorithm>

#include <QPushButton>

#include "app/Accessibility.h"
#include "app/CMachinePictures.h"
#include "app/CMachineView.h"
#include "app/CSequenceRunner.h"
#include "app/CValuesKeeper.h"
#include "platform/CRetainedSurface.h"
#include "platform/CSound.h"
#include "platform/StartTimes.h"
#include "ui_KavrimDlg.h"

namespace {

// After its length, a sound is given this long to leave the output.
constexpr std::chrono::milliseconds soundLetGo{200};
constexpr std::chrono::milliseconds soundPoll{2};

}  // namespace

CWindowPresentation::CWindowPresentation(CSequenceRunner& runner, std::unique_ptr<CFrameClock> frameClock,
                                         CMachineView& view, const CMachinePictures& pictures, CSound& sound,
                                         Ui::KavrimDlg& ui, CValuesKeeper& values, CMachine& machine)
    : runner(runner),
      clock(std::move(frameClock)),
      view(view),
      pictures(pictures),
      sound(sound),
      ui(ui),
      values(values),
      machine(machine)
{
    playWave = [this](const char* file, SoundMode mode) { return this->sound.Play(file, mode); };
    connect(&timer, &QTimer::timeout, this, &CWindowPresentation::OnTimeout);
}

void CWindowPresentation::Replay(double replayPace)
{
    pace = replayPace;
    saves = false;
}

void CWindowPresentation::OnTimeout()
{
    if (!runner.Running()) {
        emit Tick();
        return;
    }
    if (tickHeld) return;
    tickHeld = true;
    runner.WhenIdle([this]() {
        // Let go if the sequence stopped the timer or started it again after it fell due.
        if (!tickHeld) return;
        tickHeld = false;
        // The next tick a period after this one, as after any late tick.
        if (timer.isActive()) timer.start();
        emit Tick();
    });
}

void CWindowPresentation::DrawPicture(int resource, int x, int y)
{
    if (const QPixmap* picture = pictures.Find(resource)) view.Surface()->Draw(*picture, QPoint(x, y), true);
}

void CWindowPresentation::DrawStripWindow(int resource, int offset, int x, int y)
{
    // Shown by the frame clock at the screen's pace, not frame by frame.
    if (const QPixmap* strip = pictures.Find(resource))
        view.Surface()->DrawPart(*strip, QRect(0, offset, 90, 180), QPoint(x, y), false);
}

void CWindowPresentation::FrameDone(int microseconds)
{
    const auto showAt = clock->FrameDone(static_cast<int>(microseconds / pace));
    if (!showAt) return;
    runner.WaitUntil(*showAt);
    view.Surface()->Flush();
    ++framesShown;
}

bool CWindowPresentation::Animates() const
{
    return !runner.Finishing();
}

void CWindowPresentation::PlaySound(const char* file, SoundMode mode)
{
    if (mode == SoundMode::Sync) {
        // A sound the player waits for: everything drawn and every display changed before it
        // is on screen as it starts. The displays only schedule their repaints, so the whole
        // window is repainted, not just the pictures drawn since the last flush.
        view.Surface()->Flush();
        view.Cabinet()->window()->repaint();
        // A replay faster than it was played does not wait for a sound to end.
        if (pace > 1.0) mode = SoundMode::Async;
    }
    const std::chrono::microseconds length = playWave(file, mode);
    if (mode == SoundMode::Sync) WaitForSound(length);
}

// The sound's own length, whatever the output does with it, and then the output's letting
// go of it.
void CWindowPresentation::WaitForSound(std::chrono::microseconds length)
{
    if (length <= std::chrono::microseconds(0)) return;  // nothing played: nothing to wait for
    const auto start = CSequenceRunner::Clock::now();
    runner.WaitUntil(start + length);
    const auto giveUp = start + length + soundLetGo;
    while (sound.Sounding() && !runner.Finishing() && CSequenceRunner::Clock::now() < giveUp)
        runner.WaitUntil(CSequenceRunner::Clock::now() + soundPoll);
}

void CWindowPresentation::StopSound()
{
    sound.Stop();
}

void CWindowPresentation::StartTimer(int periodMs)
{
    tickHeld = false;
    timer.start(std::max(1, static_cast<int>(periodMs / pace)));
}

void CWindowPresentation::StopTimer()
{
    tickHeld = false;
    timer.stop();
}

void CWindowPresentation::EnablePlayButton(bool enable)
{
    // Disabling the focused button hands the focus on to "COBRAR"; a player pressing Space
    // to play again must find it back on "JUGAR".
    if (!enable) playHadFocus = ui.playButton->hasFocus();
    ui.playButton->setEnabled(enable);
    if (enable && playHadFocus) ui.playButton->setFocus();
}

void CWindowPresentation::EnableGameButtons(bool enable)
{
    for (QPushButton* button :
         {ui.playButton, ui.upperButton, ui.collectButton, ui.reel1Button, ui.reel2Button, ui.reel3Button})
        button->setEnabled(enable);
    // The machine is ready to play once the start's spin is over: the sound library is
    // loaded aside then, so that the first press sounds as soon as it always did, and the
    // start neither waits for it nor holds it while the greeting runs.
    if (enable) sound.LoadLibraryAside();
    if (enable && !ready) StartStage("ready");
    ready = ready || enable;
}

void CWindowPresentation::SetReelButtonCaptions(const char* caption)
{
    const QString text = QString::fromLocal8Bit(caption);
    QPushButton* buttons[3] = {ui.reel1Button, ui.reel2Button, ui.reel3Button};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setText(text);
        buttons[i]->setAccessibleName(ReelButtonName(i + 1, text));
    }
}

// A replay saves nothing: the values file is the player's.
void CWindowPresentation::SaveValues()
{
    if (saves) values.Save(machine);
}
