# Cross-compiling for Windows with mingw-w64, the -posix compilers (the default ones have no
# std::mutex), for the processor that the including file sets (CMAKE_SYSTEM_PROCESSOR: i686
# or x86_64). Tests run under wine, in a private prefix inside the build tree.
set(CMAKE_SYSTEM_NAME Windows)
set(toolchainTriple ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
set(CMAKE_C_COMPILER ${toolchainTriple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${toolchainTriple}-g++-posix)
set(CMAKE_RC_COMPILER ${toolchainTriple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${toolchainTriple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
