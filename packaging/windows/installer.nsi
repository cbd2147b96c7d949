; The Windows installer: for the one user who runs it, without administrator rights, in
; Polish. Installs into %LOCALAPPDATA%\Programs\Floranty, adds the game to the Start menu
; and to "Programs and Features". The uninstaller removes exactly the files installed, the
; shortcut and that entry: never the player's record (%LOCALAPPDATA%\floranty) or settings.
; /S installs (and uninstalls) silently.
;
; Made by scripts/package-windows, which defines VERSION, OUTFILE, ICON and SIZE_KB and
; writes files.nsh and unfiles.nsh beside this file's copy: the File and Delete lines for
; the folder scripts/windows/stage laid out.

; A 64-bit installer for a 64-bit game (and wine here runs 64-bit programs only).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Floranty"

Name "Floranty"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Floranty"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Floranty ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1045 "ProductName" "Floranty"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator gry Floranty"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "Floranty"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\floranty.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Section "Floranty"
    SetOutPath "$INSTDIR"
    !include "files.nsh"
    WriteUninstaller "$INSTDIR\odinstaluj.exe"

    ; The game starts in the folder of the player's record, which the player can write to
    ; and which outlasts the program: the deal file konfig.cfg is kept there.
    CreateDirectory "$LOCALAPPDATA\floranty"
    SetOutPath "$LOCALAPPDATA\floranty"
    CreateShortcut "$SMPROGRAMS\Floranty.lnk" "$INSTDIR\floranty.exe" "" \
        "$INSTDIR\floranty.exe" 0 SW_SHOWNORMAL "" "Pasjans: zbierz cztery karty każdej wysokości"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Floranty"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Floranty"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\floranty.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    !include "unfiles.nsh"
    Delete "$INSTDIR\odinstaluj.exe"
    RMDir "$INSTDIR" ; only when nothing else is left in it
    Delete "$SMPROGRAMS\Floranty.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
