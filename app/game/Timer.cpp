#include "app/game/CKavrimGame.h"
#include "machine/CMachine.h"

// Not built yet: each handler does nothing until its sequence lands.
void CKavrimGame::OnTimer() {}
void CKavrimGame::DrawWholeMachine() {}
