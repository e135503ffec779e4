# The tests on the Win32 backend, all on doctest, under wine (the build's emulator), in one
# session that the first test starts and the last ends: the build tree's wine prefix, a
# display, a server. Every test runs as on a machine without a UTF-8 locale: the session sets
# the one wine needs. Once the session has ended, the last test also finds nothing written
# into the tests' homes since it began.
set(testsSession wine)
set(testsEnvironment LC_ALL=C)
add_test(NAME wineSessionStart
    COMMAND ${PROJECT_SOURCE_DIR}/windows/wine-session start ${CMAKE_BINARY_DIR})
add_test(NAME wineSessionStop
    COMMAND ${PROJECT_SOURCE_DIR}/windows/wine-session stop ${CMAKE_BINARY_DIR})
add_test(NAME testsEnded COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-tests-ended
    --homes-untouched ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/wine-session.started)
set_tests_properties(wineSessionStart PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wineSessionStop PROPERTIES FIXTURES_CLEANUP wine)
set_tests_properties(testsEnded PROPERTIES DEPENDS wineSessionStop)

if(NOT ZANDREL_BUILD_PROGRAM)
    return()
endif()

# A window on the session's one display at a time.
set(window LABELS window RESOURCE_LOCK display)
set(backendTestPrefix windows)
set(backendLibraries vcl-backend doctest::doctest)
set(backendProperties ${window} TIMEOUT 120)
set(backendOwnTestSources layerTestMain.cpp)
# The drivers on the program's own main window and on forms, as a user drives them. A command
# waits for wine's dialogs to come and go.
set(commandDriverSources win32/commandDriverWin32.cpp win32/wideText.h)
set(commandDriverProperties TIMEOUT 180)
set(formDriverSources win32/formDriverWin32.cpp win32/wideText.h)

# Forms on this backend, from a description of their own.
zandrel_add_own_test(windowsFormTest DRIVER form SOURCES win32/formTest.cpp probeForm.h
    LIBRARIES vcl
    RESOURCES FORM TFORMPROBE win32/TFORMPROBE.json FORM TFORMDENSE win32/TFORMDENSE.json
        ICON MAINICON ../resources/MAINICON.xpm BITMAP IMAGELIST ../resources/ImageList.xpm)

# The command on the program's own main window, in process: beside special files, with a path
# too long for wine's open dialog typed into it (the test says so and is skipped there), and
# in a program alone in its folder with no xmlparse.dll beside it.
zandrel_add_own_test(windowsCommandTest DRIVER command SOURCES win32/commandTest.cpp
    LIBRARIES ui
    THROUGH ${CMAKE_CURRENT_SOURCE_DIR}/win32/with-special-files ${CMAKE_BINARY_DIR})
zandrel_add_own_test(windowsLongPathTest DRIVER command SOURCES win32/longPathTest.cpp
    LIBRARIES ui PROPERTIES SKIP_REGULAR_EXPRESSION "skipped under wine")
string(REPLACE "/" "\\" standIn "Z:${CMAKE_BINARY_DIR}/bin/xmlparse.dll")
zandrel_add_own_test(windowsForeignParserTest DRIVER command
    SOURCES win32/foreignParserTest.cpp LIBRARIES ui ENVIRONMENT "STAND_IN=${standIn}")
set_target_properties(windowsForeignParserTest PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/alone)

# The program with its form description missing or damaged: its entry, its code, none of
# its resources but a damaged description where one is wanted.
foreach(case Missing Damaged)
    add_executable(windows${case}Form $<TARGET_OBJECTS:app>)
    target_link_libraries(windows${case}Form PRIVATE $<TARGET_FILE:ui> tree vcl vclmain)
    add_dependencies(windows${case}Form ui)
    set_target_properties(windows${case}Form PROPERTIES WIN32_EXECUTABLE TRUE)
endforeach()
vcl_add_resources(windowsDamagedForm FORM TFORMMAIN data/damaged/TFORMMAIN.json)
zandrel_add_script_test(windowsStartupFailureTest SCRIPT win32/startup-failure-test
    ARGUMENTS ${CMAKE_BINARY_DIR} $<TARGET_FILE:windowsMissingForm>
        "Form description TFORMMAIN not found"
    PROPERTIES ${window} TIMEOUT 120)
zandrel_add_script_test(windowsDamagedStartupTest SCRIPT win32/startup-failure-test
    ARGUMENTS ${CMAKE_BINARY_DIR} $<TARGET_FILE:windowsDamagedForm>
        "Form description TFORMMAIN is damaged at offset"
    PROPERTIES ${window} TIMEOUT 120)

# The real program in a real window under wine, read back by a probe from outside.
add_executable(windowProbe win32/windowProbe.cpp win32/wideText.h)
target_include_directories(windowProbe PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(windowProbe PRIVATE comctl32 version)
zandrel_add_script_test(windowsRealWindowTest SCRIPT win32/real-window-test
    ARGUMENTS ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/data/catalog.xml
        ${CMAKE_BINARY_DIR}/screenshots
    PROPERTIES ${window} TIMEOUT 300)

# The real program on a denser screen.
zandrel_add_script_test(windowsDenseWindowTest SCRIPT win32/dense-window-test
    ARGUMENTS ${CMAKE_BINARY_DIR} PROPERTIES ${window} TIMEOUT 120)

# The installer: installed, run and removed under wine, after a run stopped half-way left
# the program's file behind.
set(msi ${ZANDREL_INSTALLER})
zandrel_add_script_test(windowsInterruptedInstall SCRIPT win32/interrupted-install
    ARGUMENTS ${CMAKE_BINARY_DIR} ${msi}
    PROPERTIES FIXTURES_SETUP interrupted LABELS package RESOURCE_LOCK display TIMEOUT 120)
zandrel_add_script_test(windowsInstallerTest SCRIPT win32/installer-test
    ARGUMENTS ${CMAKE_BINARY_DIR} ${msi} ${CMAKE_CURRENT_SOURCE_DIR}/data/catalog.xml
        ${CMAKE_BINARY_DIR}/screenshots
    PROPERTIES FIXTURES_REQUIRED interrupted LABELS package RESOURCE_LOCK display TIMEOUT 300)
# The installer's codes and times: the same from the same files, a new package code
# from others.
zandrel_add_script_test(windowsInstallerCodesTest SCRIPT win32/installer-codes-test
    ARGUMENTS ${CMAKE_BINARY_DIR} ${msi} ${ZANDREL_INSTALLER_ARCH} ${ZANDREL_SOURCE_DATE_EPOCH}
    PROPERTIES LABELS package)
