# "xmlparse.wasm": expat as a WebAssembly side module, built from Debian's own expat source
# package, served in site/ beside the page and opened by the wrapper with dlopen. Its header
# is the one the wrapper compiles against. A program links `parserModuleImports`, which makes
# it export what the module imports.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/fetch-expat-source
        ${CMAKE_BINARY_DIR}/expat-source
    OUTPUT_VARIABLE expatVersion OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "xmlparse.wasm: Debian's expat ${expatVersion}")
set(expatSource ${CMAKE_BINARY_DIR}/expat-source/tree/expat/lib)
set(parserModuleFile ${CMAKE_BINARY_DIR}/site/xmlparse.wasm)
set(EXPAT_INCLUDE_DIR ${expatSource} CACHE PATH "expat's header, from the source of xmlparse.wasm"
    FORCE)
set(EXPAT_LIBRARY ${parserModuleFile} CACHE FILEPATH "expat's library, opened at run time" FORCE)

# expat configured as Debian builds it (its configure, with the flags of debian/rules):
# namespaces, parameter entities (XML_DTD as 1: Debian's security fixes test it so), general
# entities and their accounting, 1024 bytes of context, only the interface visible. Its hash
# salt comes from the C library's own source of entropy where a link finds one, as configure
# tests, else from /dev/urandom: emscripten's device, over the browser's crypto.getRandomValues.
include(CheckSymbolExists)
check_symbol_exists(getrandom "stdlib.h;sys/random.h" HAVE_GETRANDOM)
check_symbol_exists(arc4random_buf stdlib.h HAVE_ARC4RANDOM_BUF)
set(configDir ${CMAKE_BINARY_DIR}/xmlparse-config)
file(CONFIGURE OUTPUT ${configDir}/expat_config.h CONTENT [[
#define BYTEORDER 1234
#define XML_NS 1
#define XML_DTD 1
#define XML_GE 1
#define XML_CONTEXT_BYTES 1024
#define XML_DEV_URANDOM 1
#cmakedefine HAVE_GETRANDOM 1
#cmakedefine HAVE_ARC4RANDOM_BUF 1
]] @ONLY)

# Compiled and linked by itself, as Debian's build does (-O2, asserts kept), whatever the
# program's build type and options; without build paths in it (its asserts name their file).
# expat's own debugging output prints a ptrdiff_t with %d, the same size here: a warning only.
# Its copies and fills are instructions of its own (bulk memory) rather than calls of the
# program's memcpy and memset, which Asyncify's wrappers of the program's exports take out to
# JavaScript and back: some 80 calls in a parse of 512 bytes.
set(parserSources ${expatSource}/xmlparse.c ${expatSource}/xmlrole.c ${expatSource}/xmltok.c)
add_custom_command(OUTPUT ${parserModuleFile}
    COMMAND ${VCL_WEB_LINKER_ENVIRONMENT} ${CMAKE_C_COMPILER} -O2 -mbulk-memory
        -fno-strict-aliasing -fvisibility=hidden
        -DXML_ENABLE_VISIBILITY=1 -Wno-format -I${configDir}
        -ffile-prefix-map=${CMAKE_BINARY_DIR}=build ${parserSources} -sSIDE_MODULE=1
        -o ${parserModuleFile}
    DEPENDS ${parserSources} ${configDir}/expat_config.h ${CMAKE_CURRENT_LIST_FILE} VERBATIM)
add_custom_target(parserModule ALL DEPENDS ${parserModuleFile})

# emcc takes what a side module given at link time imports and has the program export it,
# with the functions of its JavaScript library among them; the program does not load it
# at start (AUTOLOAD_DYLIBS=0): the wrapper opens it, and runs without it.
add_library(parserModuleImports INTERFACE)
target_link_libraries(parserModuleImports INTERFACE ${parserModuleFile})
target_link_options(parserModuleImports INTERFACE -sAUTOLOAD_DYLIBS=0)
add_dependencies(parserModuleImports parserModule)
