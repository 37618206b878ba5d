# The Windows game folder, as the installer and the zip ship it: the program,
# the DLLs it needs (Qt's and the compiler's runtime), Qt's Windows platform
# and style plugins, the game's data, and the licences of all of it.
install(TARGETS zembrolt RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
foreach(dll libgcc_s_seh-1 libstdc++-6 libwinpthread-1)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}.dll
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  install(FILES ${found} DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES ${game_files} DESTINATION .)
# The installer's own picture stays out of the game folder.
install(DIRECTORY ${drawn}/ DESTINATION . PATTERN setup-finish.bmp EXCLUDE)

install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/qtbase/ DESTINATION licenses/qtbase)
# The compiler's runtime (libgcc, libstdc++: GPL with the GCC runtime library
# exception; winpthreads: MIT-style), as Debian's packages state it.
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses/mingw-w64 RENAME gcc-runtime.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licenses/mingw-w64 RENAME mingw-w64.txt)

# What the installer says about the game (packaging/win/zembrolt.nsi).
configure_file(packaging/win/installer.nsh.in installer.nsh @ONLY)
