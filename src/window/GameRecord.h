#pragma once

#include "model/Change.h"
#include "model/Table.h"
#include "record/RecordFile.h"
#include "record/Recorder.h"
#include "record/WorkRunner.h"

class Game;
class QLabel;

// The player's record as the window keeps it: the file, the recorder told of every change
// to the game, and the text at the right end of the toolbar (after a win, the moves
// against the shortest; what the record has to tell the player).
class GameRecord {
public:
    GameRecord(Game& game, QLabel* label);
    ~GameRecord();

    record::Recorder& recorder() { return recorder_; }
    record::RecordFile& file() { return file_; }
    // Lays out the game a game no longer running left open, as it stood: true when there
    // was one. With `layOut` false it is only taken, and the coming deal ends it.
    bool BringBack(bool layOut);
    void Say(const QString& text);

private:
    void Changed(const model::Change& change, const model::Table& table);

    Game& game_;
    QLabel* label_;
    record::RecordFile file_;
    record::ThreadRunner runner_;
    record::Recorder recorder_;
    bool noticeStays_ = false;
    int subscription_ = 0;
};
