#include "GameRunning.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <windows.h>

namespace record {

namespace {

// The file name of the program the process runs; empty when it cannot be asked.
QString ProgramName(HANDLE process) {
    wchar_t path[MAX_PATH * 4];
    DWORD size = DWORD(std::size(path));
    if (!QueryFullProcessImageNameW(process, 0, path, &size))
        return {};
    return QFileInfo(QString::fromWCharArray(path, int(size))).fileName();
}

} // namespace

// A process that has ended keeps its number while anyone holds it open; only one still
// running counts, and only when it runs this program.
bool GameRunning(qint64 pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return false;
    DWORD exitCode = 0;
    const bool running = GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
    const QString name = running ? ProgramName(process) : QString();
    CloseHandle(process);
    const QString ours = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return running && name.compare(ours, Qt::CaseInsensitive) == 0;
}

} // namespace record
