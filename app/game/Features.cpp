#include "app/game/CKavrimGame.h"
#include "machine/CMachine.h"

// Not built yet: each handler does nothing until its sequence lands.
void CKavrimGame::StartSurprise() {}
void CKavrimGame::HuntTick() {}
void CKavrimGame::HuntPress() {}
void CKavrimGame::LineTick() {}
void CKavrimGame::LinePress() {}
void CKavrimGame::MultiplyTick() {}
void CKavrimGame::MultiplyPress() {}
