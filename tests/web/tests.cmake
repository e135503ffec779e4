# The tests on the browser backend: the tables on doctest, each program started on a page of
# its own in headless Chromium by the harness (browser), which serves the page, acts as the
# user and ends with the program.
if(NOT ZANDREL_BUILD_PROGRAM)
    return()
endif()

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/web/browser)
set(backendTestPrefix web)
# The parser's module beside the tests' pages, as beside the program's.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/xmlparse.wasm
    COMMAND ${CMAKE_COMMAND} -E copy ${parserModuleFile} ${CMAKE_CURRENT_BINARY_DIR}/xmlparse.wasm
    DEPENDS parserModule ${parserModuleFile} VERBATIM)
add_custom_target(testsParserModule ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/xmlparse.wasm)
# A test's page talks to the harness and runs the test's main (testPage.js); its drivers read
# the page (driver.js).
add_library(web-test-page INTERFACE)
target_link_options(web-test-page INTERFACE "-sEXPORTED_RUNTIME_METHODS=[ccall]"
    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/testPage.js"
    "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/web/driver.js")
set_property(TARGET web-test-page APPEND PROPERTY INTERFACE_LINK_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/web/testPage.js ${CMAKE_CURRENT_SOURCE_DIR}/web/driver.js)
set(unitTestLibraries web-test-page)
set(backendLibraries vcl-backend doctest::doctest nlohmann_json::nlohmann_json web-test-page)
# The harness gives up on a page after 120 s, and says where it was.
set(backendProperties LABELS browser TIMEOUT 180)
set(backendOwnTestSources layerTestMain.cpp)
set(harnessSources web/harness.cpp web/harness.h)
set(commandDriverSources web/commandDriverWeb.cpp ${harnessSources})
set(formDriverSources web/formDriverWeb.cpp ${harnessSources})

# What only the browser has: the page, the tree's keys and its reading, the file chooser.
zandrel_add_own_test(webPageTest DRIVER command SOURCES web/pageTest.cpp LIBRARIES ui)

# The program on a page alone in its folder, with no "xmlparse.wasm" to fetch.
zandrel_add_own_test(webAloneTest DRIVER command SOURCES web/aloneTest.cpp LIBRARIES ui)
set_target_properties(webAloneTest PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/alone)

# The harness itself, on pages of its own: every request, and the ends of a page that throws,
# never exits or is stopped, with nothing of the browser left behind.
zandrel_add_script_test(webHarnessTest SCRIPT web/harness-test
    ARGUMENTS ${CMAKE_CURRENT_BINARY_DIR}/webHarness PROPERTIES LABELS browser TIMEOUT 120)

# The program's own site, as a user opens it, with the parser's module and without it.
zandrel_add_script_test(webSiteTest SCRIPT web/site-test
    ARGUMENTS ${CMAKE_BINARY_DIR}/site ${CMAKE_CURRENT_SOURCE_DIR}/data/catalog.xml
        ${CMAKE_CURRENT_BINARY_DIR}/webSite
    PROPERTIES LABELS browser TIMEOUT 120)
