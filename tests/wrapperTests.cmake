# The wrapper's own tests, on the platform's own loader and parser library, and what the
# build's binaries link: the native builds' tests. (In the browser, the wrapper is tested
# through the behaviour tables.)

# Stand-ins for the parser library: one that records its calls, and the binding's failures.
add_library(fakeexpat MODULE fakeExpat.c)
add_library(fakeexpat-null-parser MODULE fakeExpat.c)
target_compile_definitions(fakeexpat-null-parser PRIVATE FAKE_EXPAT_NULL_PARSER)
add_library(fakeexpat-no-parser-free MODULE fakeExpat.c)
target_compile_definitions(fakeexpat-no-parser-free PRIVATE FAKE_EXPAT_NO_PARSER_FREE)
foreach(fake fakeexpat fakeexpat-null-parser fakeexpat-no-parser-free)
    target_include_directories(${fake} PRIVATE ${EXPAT_INCLUDE_DIR})
endforeach()

# How a test names the stand-in library `target` to the loader: its path, or on Windows its
# file name, which the loader finds beside the test program.
function(zandrel_library_reference variable target)
    if(WIN32)
        set(${variable} $<TARGET_FILE_NAME:${target}> PARENT_SCOPE)
    else()
        set(${variable} $<TARGET_FILE:${target}> PARENT_SCOPE)
    endif()
endfunction()

# The wrapper's own tests need no Qt.
function(zandrel_add_wrapper_test name)
    zandrel_add_unit_test(${name} SOURCES ${ARGN}
        LIBRARIES zandrel::zandrel ${CMAKE_DL_LIBS} PROPERTIES TIMEOUT 120)
endfunction()

zandrel_add_wrapper_test(zandrelTest zandrelTest.cpp)

# One failure test per way the parser cannot be had: the binding opens `library`, which
# loads or not, and must see exactly `calls`.
function(zandrel_add_failure_test name library loads calls)
    zandrel_add_wrapper_test(${name} bindingFailureTest.cpp)
    zandrel_bind_parser_library(${name} "${library}")
    target_compile_definitions(${name} PRIVATE LIBRARY_LOADS=${loads} EXPECTED_CALLS="${calls}")
endfunction()

zandrel_add_failure_test(missingLibraryTest "libzandrel-no-such-parser.so.1" false "")
zandrel_library_reference(noParserFree fakeexpat-no-parser-free)
zandrel_add_failure_test(missingFunctionTest ${noParserFree} true "")
zandrel_library_reference(nullParser fakeexpat-null-parser)
zandrel_add_failure_test(nullParserTest ${nullParser} true "XML_ParserCreate,")

# What the binaries of the build link: only system DLLs on Windows, never the parser library
# on Linux; and that the check fails when it cannot read them.
if(WIN32)
    set(linkTest windowsImports)
    set(linkCheck check-windows-imports)
else()
    set(linkTest noExpatLink)
    set(linkCheck check-no-expat-link)
endif()
zandrel_add_script_test(${linkTest} SCRIPT ${linkCheck} ARGUMENTS ${CMAKE_BINARY_DIR}
    PROPERTIES LABELS unit)
zandrel_add_script_test(${linkTest}FailsBlind SCRIPT checks-fail-blind-test ARGUMENTS ${linkCheck}
    PROPERTIES LABELS unit)
