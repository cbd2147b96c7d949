#pragma once

#include <QSqlDatabase>
#include <QString>

namespace record {

// The player's record file, open and at this game's version of the layout. A damaged file,
// or one a newer game wrote, is moved aside under a dated name and a fresh one started; a
// folder that cannot be written leaves the record closed, and the game plays on.
class RecordFile {
public:
    // Keep: games are kept; a file that cannot be written is still read. ReadOnly: the file
    // is only read, never made, moved or changed (a damaged or newer one is only reported).
    enum class Use { Keep, ReadOnly };
    // `folder` as RecordFolder() gives it; empty keeps nothing.
    explicit RecordFile(const QString& folder, Use use = Use::Keep);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool Kept() const { return kept_; }
    // The games kept can be read (kept, or only read); also with no file in ReadOnly use.
    bool Readable() const { return readable_; }
    QSqlDatabase& Database() { return database_; }
    QString Path() const { return path_; }
    // What the player is to be told about the file, once; empty when all is well.
    QString Notice() const { return notice_; }
    // A write has failed: nothing more is written, and the player is told.
    void StopKeeping();

private:
    bool OpenAt(const QString& path);
    bool Open();
    QString SavedLog() const;
    bool OpenToRead();
    enum class State { Fine, Damaged, Unreadable };
    State Examine(int& version);
    bool MoveAside(const QString& why);
    // A write to the file would go through (nothing is written).
    bool Writable();
    void Close();

    QString connection_;
    QSqlDatabase database_;
    QString path_;
    QString notice_;
    bool kept_ = false;
    bool readable_ = false;
};

// Copies the write-ahead log of the record at `path` into the file, on the calling thread
// and a connection of its own: run off the window's thread, as it waits for the disk.
bool CheckpointFile(const QString& path);

} // namespace record
