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
# The compiler's optimiser runs on the machine's node, with Debian's own modules.
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
include(${PROJECT_SOURCE_DIR}/tools/buildMachineHeaders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/parserModule.cmake)
set(ZANDREL_PARSER_LIBRARY xmlparse.wasm CACHE STRING
    "File name under which the parser library is opened at run time")
