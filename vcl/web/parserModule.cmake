# Stand-in until the parser module lands: expat's header from Debian's source.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/windows/fetch-expat-source
        ${CMAKE_BINARY_DIR}/expat-source
    OUTPUT_VARIABLE expatVersion OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(EXPAT_INCLUDE_DIR ${CMAKE_BINARY_DIR}/expat-source/tree/expat/lib CACHE PATH "" FORCE)
set(EXPAT_LIBRARY ${CMAKE_BINARY_DIR}/libexpat-never-linked.a CACHE FILEPATH "" FORCE)
set(ZANDREL_PARSER_LIBRARY xmlparse.wasm CACHE STRING "")
