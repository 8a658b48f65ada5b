#include <gtest/gtest.h>

#include "app/game/CKavrimGame.h"
#include "machine/CMachine.h"

TEST(CKavrimGame, IsConstructedOverAMachine)
{
    struct : IPresentation {
        void DrawPicture(int, int, int) override {}
        void DrawStripWindow(int, int, int, int) override {}
        void FrameDone(int) override {}
        std::time_t CurrentSeconds() override { return 0; }
        void PlaySound(const char*, SoundMode) override {}
        void StopSound() override {}
        void StartTimer(int) override {}
        void StopTimer() override {}
        void EnablePlayButton(bool) override {}
        void EnableGameButtons(bool) override {}
        void SetReelButtonCaptions(const char*) override {}
        void SaveValues() override {}
    } presentation;
    CMachine machine;
    int reelSpeed = 0;
    CKavrimGame game(machine, reelSpeed, presentation, DisplaySet{});
    SUCCEED();
}
