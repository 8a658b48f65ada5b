#include "app/game/CKavrimGame.h"
#include "machine/CMachine.h"

// Not built yet: each handler does nothing until its sequence lands.
void CKavrimGame::DrawReel(int) {}
void CKavrimGame::DrawAllReels() {}
void CKavrimGame::DrawStripFrame(int, int) {}
void CKavrimGame::SpinAll() {}
void CKavrimGame::SpinReels(std::initializer_list<int>) {}
void CKavrimGame::CalibrateSpeed() {}
void CKavrimGame::StartupSpin() {}
