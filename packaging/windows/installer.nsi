; Korvelna's installer for Windows, made with Debian's makensis (cmake/WindowsPackage.cmake):
; the staged game folder installed for the user alone (no administrator needed) or for all the
; users of the machine, a Start-menu entry with the game's icon, and an entry in Windows' list
; of installed programs whose uninstaller removes what was installed and leaves the player's
; saves and settings (%APPDATA%\Korvelna).
;
;   makensis -DVERSION=1.0.0 -DSTAGE=DIR -DFILES=installed-files.nsh -DICON=korvelna.ico
;            -DOUTFILE=setup.exe installer.nsi
;
; Silently: setup.exe /S /CurrentUser (or /AllUsers) [/D=FOLDER]; the uninstaller the same.
; A 64-bit installer for a 64-bit game: its folder, its registry and its Start menu are the 64-bit
; ones without any redirection (and it runs where Windows has no 32-bit subsystem, as Wine may).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define PRODUCT "Korvelna"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvelna"
!define MODE_KEY "Software\Korvelna"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${MODE_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${MODE_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

!ifdef ICON
  !if "${ICON}" != ""
    !define MUI_ICON "${ICON}"
    !define MUI_UNICON "${ICON}"
  !endif
!endif

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Free software under the GNU General Public License, version 3 or later"

!define MUI_FINISHPAGE_RUN "$INSTDIR\korvelna.exe"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Korvelna"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\korvelna.exe" "" "$INSTDIR\korvelna.exe" 0 \
    SW_SHOWNORMAL "" "A hidden-object game of fifteen painted scenes"

  ; SHCTX is the machine's registry for all users, the user's own otherwise.
  WriteRegStr SHCTX "${MODE_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${MODE_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\korvelna.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Korvelna developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  ; What the installer put there, file by file: the saves and the settings lie in %APPDATA%.
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "${MODE_KEY}"
SectionEnd
