; What the setup program and the uninstaller add to CMake's NSIS script: they
; refuse an older Windows than the program runs on, never replace or remove
; the files of a running copy, install again where the last install went, and
; describe the program in Apps & features as Windows expects.
; Defined before this is included (dist/windows/CMakeLists.txt): KX_APP_ID,
; the name of the mutex the running program holds; KX_UNINSTALL_KEY, the
; Apps & features entry; KX_DIR_KEY, where the install folder is
; kept; KX_SETUP_VERSION (four numbers) and KX_VERSION; KX_COPYRIGHT.

!include "LogicLib.nsh"
!include "WinVer.nsh"
!include "FileFunc.nsh"

; A second setup installs where the first one did (unless /D= says otherwise).
InstallDirRegKey HKCU "${KX_DIR_KEY}" ""

; A file that cannot be written stops the setup: never "installed" with old
; files left in place.
AllowSkipFiles off

; The version on every page, and in the setup program's own version record,
; as Explorer shows it.
BrandingText "Kestrix Calculations ${KX_VERSION}"
VIProductVersion "${KX_SETUP_VERSION}"
VIFileVersion "${KX_SETUP_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "Kestrix Calculations"
VIAddVersionKey /LANG=1033 "CompanyName" "Kestrix Calculations"
VIAddVersionKey /LANG=1033 "FileDescription" "Kestrix Calculations Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${KX_VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${KX_VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${KX_COPYRIGHT}"

; Sets $0 to 1 while a copy of the program runs (its mutex exists) and the
; user will not close it; to 0 once none runs. Silent (/S): no question.
!macro KX_RUNNING_CHECK UN
Function ${UN}kxRunning
  kx_check:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${KX_APP_ID}") p .r0'
    ${If} $0 P= 0
      StrCpy $0 0
      Return
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    StrCpy $0 1
    IfSilent kx_done
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Kestrix Calculations is running.$\r$\n$\r$\nClose it, then choose Retry." IDRETRY kx_check
  kx_done:
FunctionEnd
!macroend
!insertmacro KX_RUNNING_CHECK ""
!insertmacro KX_RUNNING_CHECK "un."

; At the start: Windows 10 1809 or later, as Qt 6 needs, and no running copy.
; A refusal ends the setup with exit code 2, NSIS's "aborted by the script".
!macro KX_ON_INIT UN
  !if "${UN}" == ""
    ${IfNot} ${AtLeastWin10}
    ${OrIfNot} ${AtLeastBuild} 17763
      MessageBox MB_OK|MB_ICONSTOP \
        "Kestrix Calculations needs Windows 10, version 1809 or later." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  !endif
  Call ${UN}kxRunning
  ${If} $0 = 1
    SetErrorLevel 2
    Quit
  ${EndIf}
!macroend

; Again just before the files are written or removed: the program may have
; been started while the pages were shown.
!macro KX_BEFORE_FILES UN
  Call ${UN}kxRunning
  ${If} $0 = 1
    SetErrorLevel 2
    Abort "Kestrix Calculations is running: nothing was changed."
  ${EndIf}
!macroend

; The Apps & features entry beside what CMake's script writes: the folder,
; the size in KiB, and no Modify or Repair button, as DWORDs.
!macro KX_WRITE_ENTRY
  WriteRegStr SHCTX "${KX_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD SHCTX "${KX_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${KX_UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${KX_UNINSTALL_KEY}" "EstimatedSize" "$0"
!macroend
