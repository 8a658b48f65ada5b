#include "app/game/CKavrimGame.h"
#include "machine/CMachine.h"

// Not built yet: each handler does nothing until its sequence lands.
void CKavrimGame::DrawUpperColumn(int) {}
void CKavrimGame::DrawLitCell(int) {}
void CKavrimGame::DrawLine(int, bool) {}
void CKavrimGame::DrawLampsOff() {}
void CKavrimGame::DrawLampOn(int) {}
void CKavrimGame::RollUpperBoard() {}
