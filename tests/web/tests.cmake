# The tests on the browser backend: the tables on doctest, each program started on a page of
# its own in headless Chromium by the harness (browser), which serves the page, acts as the
# user and ends with the program.
if(NOT ZANDREL_BUILD_PROGRAM)
    return()
endif()

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/web/browser --script)
set(backendTestPrefix web)
# The parser's module beside the tests' pages, as beside the program's.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/xmlparse.wasm
    COMMAND ${CMAKE_COMMAND} -E copy ${parserModuleFile} ${CMAKE_CURRENT_BINARY_DIR}/xmlparse.wasm
    DEPENDS parserModule ${parserModuleFile} VERBATIM)
add_custom_target(testsParserModule ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/xmlparse.wasm)
# The test's end is the page's: the program's runtime ends with its main, which the harness
# hears of through the page's half of it.
add_library(web-test-page INTERFACE)
target_link_options(web-test-page INTERFACE -sEXIT_RUNTIME=1
    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/testPage.js")
set(unitTestLibraries web-test-page)
set(backendLibraries vcl-backend doctest::doctest nlohmann_json::nlohmann_json web-test-page)
set(backendProperties LABELS browser TIMEOUT 180)
set(backendOwnTestSources layerTestMain.cpp)
set(harnessSources web/harness.cpp web/harness.h)
set(commandDriverSources web/commandDriverWeb.cpp ${harnessSources})
set(formDriverSources web/formDriverWeb.cpp ${harnessSources})

# What only the browser has: the page, the tree's keys and its reading, the file chooser.
zandrel_add_own_test(webPageTest DRIVER command SOURCES web/pageTest.cpp LIBRARIES ui)
