#include "Game.h"

#include "../toolkit/Label.h"

bool Game::Dragging() const {
    return DragCard && DragCard->Movable && DragCard->PileNo == 0;
}

void Game::RecordMove(const TMoveRecord& move) {
    if (MoveCount >= MoveLimit) {
        for (int i = 1; i < MoveLimit; ++i)
            Moves[i] = Moves[i + 1];
        MoveCount = MoveLimit - 1;
    }
    ++MoveCount;
    Moves[MoveCount] = move;
}

void Game::ShowStatus(const QString& text) {
    form.Label1->SetCaption(text);
}
