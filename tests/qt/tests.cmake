# The tests on the Qt backend: programs on Qt Test, and the tables on doctest, run on Qt's
# offscreen platform; the real program in real windows, under Xvfb and Wayland. They run
# natively, in the tests' default session.
if(NOT ZANDREL_BUILD_PROGRAM)
    return()
endif()

find_package(Qt6 REQUIRED COMPONENTS Test)
set(CMAKE_AUTOMOC ON)
set(backendTestPrefix "")
set(backendLibraries vcl-backend Qt6::Test)
set(backendProperties LABELS gui ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
# Each Qt Test program names its own main (VCL_TEST_MAIN, in qt/vclTestMain.h).
set(backendOwnTestSources)
# The drivers on the program's own main window and on forms, as a user drives them; the
# command's on the runner that Qt's own tests of the command use too.
set(commandRunner qt/commandRunner.h qt/boxWatcher.h qt/fileDialogDriver.h qt/outline.h
    qt/toolkitWarnings.h)
set(commandDriverSources qt/commandDriverQt.cpp ${commandRunner})
set(formDriverSources qt/formDriverQt.cpp qt/boxWatcher.h)

zandrel_add_own_test(myParserTest SOURCES qt/myParserTest.cpp qt/outline.h LIBRARIES tree
    PROPERTIES LABELS unit)

zandrel_add_own_test(mainFormTest
    SOURCES qt/mainFormTest.cpp qt/fileDialogDriver.h qt/toolkitWarnings.h qt/vclTestMain.h
    LIBRARIES ui)
zandrel_add_own_test(formDescriptionTest
    SOURCES qt/formDescriptionTest.cpp probeForm.h qt/vclTestMain.h LIBRARIES ui)
zandrel_add_own_test(localeTest SOURCES qt/localeTest.cpp qt/vclTestMain.h LIBRARIES ui
    ENVIRONMENT LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 LANGUAGE=de)
zandrel_add_own_test(startupTest SOURCES qt/startupTest.cpp qt/boxWatcher.h qt/vclTestMain.h
    LIBRARIES app RESOURCES FORM TFORMMAIN data/damaged/TFORMMAIN.json)

# The parse command where only Qt's own dialog, or a call alone, can set the scene.
zandrel_add_own_test(parseCommandTest
    SOURCES qt/parseCommandTest.cpp ${commandRunner} qt/vclTestMain.h LIBRARIES ui)
# The command's calls into the parser library, seen by a stand-in that records them.
zandrel_add_own_test(parseCallsTest SOURCES qt/parseCallsTest.cpp ${commandRunner} qt/vclTestMain.h
    LIBRARIES ui ${CMAKE_DL_LIBS})
zandrel_bind_parser_library(parseCallsTest $<TARGET_FILE:fakeexpat>)
# The program built against a parser library name that does not exist.
zandrel_add_own_test(missingParserCommandTest
    SOURCES qt/missingParserCommandTest.cpp ${commandRunner} qt/vclTestMain.h LIBRARIES ui)
zandrel_bind_parser_library(missingParserCommandTest "libzandrel-no-such-parser.so.1")

# The real program in a real window; the screenshots stay in the build tree. And on a display
# without a window manager.
set(xvfb xvfb-run -a -s "-screen 0 640x480x24")
zandrel_add_script_test(realWindowTest THROUGH ${xvfb} SCRIPT qt/real-window-test
    ARGUMENTS $<TARGET_FILE:zandrel-example> ${CMAKE_CURRENT_SOURCE_DIR}/data/catalog.xml
        ${CMAKE_BINARY_DIR}/screenshots
    PROPERTIES LABELS xvfb RESOURCE_LOCK xvfb)
zandrel_add_script_test(bareWindowTest THROUGH ${xvfb} SCRIPT qt/bare-window-test
    ARGUMENTS $<TARGET_FILE:zandrel-example> PROPERTIES LABELS xvfb RESOURCE_LOCK xvfb)

# Without a display the program says so and ends with status 1.
zandrel_add_script_test(noDisplayTest SCRIPT qt/no-display-test
    ARGUMENTS $<TARGET_FILE:zandrel-example>)

# What a screen reader sees, through the accessibility bus.
zandrel_add_script_test(accessibilityTest THROUGH xvfb-run -a dbus-run-session
    SCRIPT qt/accessibility-test ARGUMENTS $<TARGET_FILE:zandrel-example> PROPERTIES LABELS xvfb)

# The program on Wayland, under a headless compositor.
zandrel_add_script_test(waylandTest SCRIPT qt/wayland-test ARGUMENTS $<TARGET_FILE:zandrel-example>
    PROPERTIES LABELS wayland)
