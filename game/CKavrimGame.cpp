#include "game/CKavrimGame.h"

CKavrimGame::CKavrimGame(CMachine& machine, int& reelSpeed, IPresentation& presentation, const DisplaySet& displays)
    : machine(machine), reelSpeed(reelSpeed), presentation(presentation), displays(displays)
{}
