; The Windows installer:
;   makensis -DSETTINGS=<installer.nsh of the build> -DSTAGE=<game folder> -DOUTFILE=<setup.exe>
;            -DFILES=<install list> -DUNFILES=<uninstall list> zembrolt.nsi
; (the build writes installer.nsh: the version, the publisher, the icon and the
; finish page's picture; scripts/windows.sh writes both lists from the game
; folder). It installs for every user into Program Files\Zembrolt, or for the
; player alone into %LOCALAPPDATA%\Programs\Zembrolt with the entry among the
; player's own programs; a player without administrator rights gets the
; latter. /AllUsers and /CurrentUser choose on the command line, /D= the
; folder. An upgrade goes into the folder and the mode of the install it finds.
; The uninstaller takes away the files it installed, acts in the mode its own
; install was made in, and leaves the player's chickens in
; AppData\Roaming\zembrolt. Neither changes anything while the game runs from
; the folder.
; A 64-bit installer, as the game is: it runs where the game can.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
; A file that cannot be written stops the install: no folder is left half old,
; half new.
AllowSkipFiles off

!include "${SETTINGS}"
!define NAME "Zembrolt"
!define UNINSTALLKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zembrolt"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
; The folder and the mode an earlier install recorded.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALLKEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALLKEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include x64.nsh

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${FINISHPICTURE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${FINISHPICTURE}"

VIProductVersion "${FILEVERSION}"
VIFileVersion "${FILEVERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=0 "Comments" "${DESCRIPTION}"

; The licence is shown for the player to read: the GPL asks for no acceptance
; to run the game.
!define MUI_PAGE_HEADER_TEXT "$(licenceheader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(licencesubheader)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(licencebottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW settitle
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW settitle
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_SHOW settitle
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW settitle
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW settitle
!define MUI_FINISHPAGE_RUN "$INSTDIR\zembrolt.exe"
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.settitle
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.settitle
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.settitle
!insertmacro MUI_UNPAGE_FINISH

; The languages, each with the texts of the game's own below.
!insertmacro MUI_LANGUAGE "English"
; The installer speaks the player's display language when it is one of the game's.
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString licenceheader ${LANG_ENGLISH} "Licence"
LangString licencesubheader ${LANG_ENGLISH} "$(^NameDA) is free software."
LangString licencebottom ${LANG_ENGLISH} \
  "You need not accept this licence to install or play $(^NameDA); it says what you may do when you share or change it."
LangString gamerunning ${LANG_ENGLISH} "$(^NameDA) is running. Close the game, then choose Retry."
LangString needs64bit ${LANG_ENGLISH} "$(^NameDA) needs 64-bit Windows."
LangString licenceheader ${LANG_GERMAN} "Lizenz"
LangString licencesubheader ${LANG_GERMAN} "$(^NameDA) ist freie Software."
LangString licencebottom ${LANG_GERMAN} "Du musst diese Lizenz nicht annehmen, um $(^NameDA) zu installieren oder zu spielen; sie sagt, was du darfst, wenn du das Spiel weitergibst oder änderst."
LangString gamerunning ${LANG_GERMAN} "$(^NameDA) läuft gerade. Beende das Spiel und wähle dann „Wiederholen“."
LangString needs64bit ${LANG_GERMAN} "$(^NameDA) braucht ein 64-Bit-Windows."
LangString licenceheader ${LANG_FRENCH} "Licence"
LangString licencesubheader ${LANG_FRENCH} "$(^NameDA) est un logiciel libre."
LangString licencebottom ${LANG_FRENCH} "Vous n'avez pas à accepter cette licence pour installer $(^NameDA) ou y jouer ; elle dit ce que vous pouvez faire si vous le partagez ou le modifiez."
LangString gamerunning ${LANG_FRENCH} "$(^NameDA) est en cours d'exécution. Fermez le jeu, puis choisissez « Réessayer »."
LangString needs64bit ${LANG_FRENCH} "$(^NameDA) nécessite Windows 64 bits."
LangString licenceheader ${LANG_SPANISH} "Licencia"
LangString licencesubheader ${LANG_SPANISH} "$(^NameDA) es software libre."
LangString licencebottom ${LANG_SPANISH} "No hace falta aceptar esta licencia para instalar $(^NameDA) o jugar; explica lo que puedes hacer si lo compartes o lo modificas."
LangString gamerunning ${LANG_SPANISH} "$(^NameDA) se está ejecutando. Cierra el juego y elige «Reintentar»."
LangString needs64bit ${LANG_SPANISH} "$(^NameDA) necesita Windows de 64 bits."
LangString licenceheader ${LANG_ITALIAN} "Licenza"
LangString licencesubheader ${LANG_ITALIAN} "$(^NameDA) è software libero."
LangString licencebottom ${LANG_ITALIAN} "Non devi accettare questa licenza per installare $(^NameDA) o giocarci; dice cosa puoi fare se lo condividi o lo modifichi."
LangString gamerunning ${LANG_ITALIAN} "$(^NameDA) è in esecuzione. Chiudi il gioco, poi scegli «Riprova»."
LangString needs64bit ${LANG_ITALIAN} "$(^NameDA) richiede Windows a 64 bit."
LangString licenceheader ${LANG_PORTUGUESEBR} "Licença"
LangString licencesubheader ${LANG_PORTUGUESEBR} "$(^NameDA) é software livre."
LangString licencebottom ${LANG_PORTUGUESEBR} "Você não precisa aceitar esta licença para instalar ou jogar $(^NameDA); ela diz o que você pode fazer ao compartilhar ou modificar o jogo."
LangString gamerunning ${LANG_PORTUGUESEBR} "$(^NameDA) está em execução. Feche o jogo e escolha “Repetir”."
LangString needs64bit ${LANG_PORTUGUESEBR} "$(^NameDA) precisa do Windows de 64 bits."
LangString licenceheader ${LANG_DUTCH} "Licentie"
LangString licencesubheader ${LANG_DUTCH} "$(^NameDA) is vrije software."
LangString licencebottom ${LANG_DUTCH} "Je hoeft deze licentie niet te accepteren om $(^NameDA) te installeren of te spelen; ze zegt wat je mag als je het spel deelt of aanpast."
LangString gamerunning ${LANG_DUTCH} "$(^NameDA) draait nog. Sluit het spel en kies daarna ‘Opnieuw’."
LangString needs64bit ${LANG_DUTCH} "$(^NameDA) heeft 64-bits Windows nodig."
LangString licenceheader ${LANG_POLISH} "Licencja"
LangString licencesubheader ${LANG_POLISH} "$(^NameDA) to wolne oprogramowanie."
LangString licencebottom ${LANG_POLISH} "Aby zainstalować grę $(^NameDA) i w nią grać, nie musisz akceptować tej licencji; określa ona, co wolno ci robić, gdy grę udostępniasz lub zmieniasz."
LangString gamerunning ${LANG_POLISH} "Gra $(^NameDA) jest uruchomiona. Zamknij ją, a potem wybierz „Ponów próbę”."
LangString needs64bit ${LANG_POLISH} "$(^NameDA) wymaga 64-bitowego systemu Windows."
LangString licenceheader ${LANG_RUSSIAN} "Лицензия"
LangString licencesubheader ${LANG_RUSSIAN} "$(^NameDA) — свободная программа."
LangString licencebottom ${LANG_RUSSIAN} "Эту лицензию не нужно принимать, чтобы установить $(^NameDA) или играть в неё; она говорит, что можно делать, если вы распространяете или изменяете игру."
LangString gamerunning ${LANG_RUSSIAN} "$(^NameDA) запущена. Закройте игру и нажмите «Повторить»."
LangString needs64bit ${LANG_RUSSIAN} "Для $(^NameDA) нужна 64-битная Windows."
LangString licenceheader ${LANG_JAPANESE} "ライセンス"
LangString licencesubheader ${LANG_JAPANESE} "$(^NameDA) はフリーソフトウェアです。"
LangString licencebottom ${LANG_JAPANESE} "$(^NameDA) をインストールしたり遊んだりするのに、このライセンスへの同意は要りません。共有や改変をするときに何ができるかを定めたものです。"
LangString gamerunning ${LANG_JAPANESE} "$(^NameDA) が実行中です。ゲームを終了してから［再試行］を選んでください。"
LangString needs64bit ${LANG_JAPANESE} "$(^NameDA) には 64 ビット版 Windows が必要です。"
LangString licenceheader ${LANG_SIMPCHINESE} "许可证"
LangString licencesubheader ${LANG_SIMPCHINESE} "$(^NameDA) 是自由软件。"
LangString licencebottom ${LANG_SIMPCHINESE} "安装或游玩 $(^NameDA) 无需接受此许可证；它说明了分享或修改本游戏时你可以做什么。"
LangString gamerunning ${LANG_SIMPCHINESE} "$(^NameDA) 正在运行。请关闭游戏，然后选择“重试”。"
LangString needs64bit ${LANG_SIMPCHINESE} "$(^NameDA) 需要 64 位 Windows。"

; MUI gives every page an empty caption, " ", which Windows would show after
; the title: each page sets the whole title itself.
!macro SETTITLE PREFIX CAPTION
  Function ${PREFIX}settitle
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${CAPTION}"
  FunctionEnd
!macroend
!insertmacro SETTITLE "" "$(^SetupCaption)"
!insertmacro SETTITLE un. "$(^UninstallCaption)"

; A game started from the folder holds zembrolt.exe open, and Windows lets no
; one write it: then the game is running, for this player or another. Asks the
; player to close it; silently, or on Cancel, stops with exit code 2 before
; anything has changed.
!macro WAITFORGAME PREFIX
  Function ${PREFIX}waitforgame
    again:
    IfFileExists "$INSTDIR\zembrolt.exe" 0 free
    System::Call 'kernel32::CreateFileW(w "$INSTDIR\zembrolt.exe", i 0x40000000, i 7, p 0, i 3, i 0, p 0) p .r0'
    StrCmp $0 -1 0 closed
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(gamerunning)" /SD IDCANCEL IDRETRY again
    SetErrorLevel 2
    Quit
    closed:
    System::Call 'kernel32::CloseHandle(p r0)'
    free:
  FunctionEnd
!macroend
!insertmacro WAITFORGAME ""
!insertmacro WAITFORGAME un.

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "$(needs64bit)" /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  SetRegView 64
  ; A folder given with /D= stands; the install mode would replace it.
  StrCpy $1 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $1 != ""
    StrCpy $INSTDIR $1
  ${EndIf}
  ${If} ${Silent}
    Call waitforgame
  ${EndIf}
FunctionEnd

; The uninstaller belongs to the install in its own folder. It takes the mode
; of the entry that names this folder; an entry that names another folder
; belongs to another install and stays, with its shortcut.
Var ownsentry

Function un.onInit
  SetRegView 64
  StrCpy $1 $INSTDIR
  !insertmacro MULTIUSER_UNINIT
  StrCpy $ownsentry ""
  ReadRegStr $2 HKLM "${UNINSTALLKEY}" "InstallLocation"
  ReadRegStr $3 HKCU "${UNINSTALLKEY}" "InstallLocation"
  ${If} $2 == $1
    Call un.MultiUser.InstallMode.AllUsers
    StrCpy $ownsentry 1
  ${ElseIf} $3 == $1
    Call un.MultiUser.InstallMode.CurrentUser
    StrCpy $ownsentry 1
  ${EndIf}
  StrCpy $INSTDIR $1
  ${If} ${Silent}
    Call un.waitforgame
  ${EndIf}
FunctionEnd

Section "Zembrolt"
  Call waitforgame
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The game starts in its own folder.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\zembrolt.exe"
  ; SHCTX is the machine's keys for every user, the player's own otherwise.
  WriteRegStr SHCTX "${UNINSTALLKEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALLKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALLKEY}" "DisplayIcon" "$INSTDIR\zembrolt.exe"
  WriteRegStr SHCTX "${UNINSTALLKEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALLKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALLKEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALLKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALLKEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALLKEY}" "NoRepair" 1
  ; In kilobytes, as Windows shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALLKEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Call un.waitforgame
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ${If} $ownsentry != ""
    Delete "$SMPROGRAMS\${NAME}.lnk"
    DeleteRegKey SHCTX "${UNINSTALLKEY}"
  ${EndIf}
SectionEnd
