# The browser build, as the whole build needs it: C++ exceptions thrown and caught in
# WebAssembly (without them a throw ends the program), every program a script and its
# module (NAME.js, NAME.wasm) that a page of its own starts, and the parser a module of its
# own that the wrapper opens at run time.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# A program opens the parser's module as a main module does, so all of its code is
# position-independent as a library's is: PIE code would take its data at fixed addresses.
set(CMAKE_C_COMPILE_OPTIONS_PIE ${CMAKE_C_COMPILE_OPTIONS_PIC})
set(CMAKE_CXX_COMPILE_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
set(CMAKE_EXECUTABLE_SUFFIX .js)
# How emscripten runs to link: its optimiser on the machine's node, with Debian's own
# modules; and its Python with one hash seed, for the order it sets out a module's functions
# in follows the order of its sets, which a random seed changes from one link to the next.
set(VCL_WEB_LINKER_ENVIRONMENT ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
    PYTHONHASHSEED=0)
set(CMAKE_C_LINKER_LAUNCHER ${VCL_WEB_LINKER_ENVIRONMENT})
set(CMAKE_CXX_LINKER_LAUNCHER ${VCL_WEB_LINKER_ENVIRONMENT})
include(${PROJECT_SOURCE_DIR}/tools/buildMachineHeaders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/parserModule.cmake)
set(ZANDREL_PARSER_LIBRARY xmlparse.wasm CACHE STRING
    "File name under which the parser library is opened at run time")
