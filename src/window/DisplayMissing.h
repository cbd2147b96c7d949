#pragma once

// Until the returned guard goes, a start that finds no display to open its window on (Qt
// cannot start its platform plugin: DISPLAY names a server that is not there, say) ends
// with a Polish message and exit status 2 instead of Qt's own message and an abort.
class DisplayMissingExit {
public:
    DisplayMissingExit();
    ~DisplayMissingExit();
    DisplayMissingExit(const DisplayMissingExit&) = delete;
    DisplayMissingExit& operator=(const DisplayMissingExit&) = delete;
};

// The message and the exit status for a start without a display.
inline constexpr const char* NoDisplayText =
    "floranty: nie znaleziono ekranu graficznego (zmienna DISPLAY nie jest ustawiona albo "
    "wskazuje ekran, z którym nie można się połączyć); uruchom grę z sesji pulpitu.\n";
inline constexpr int NoDisplayStatus = 2;
