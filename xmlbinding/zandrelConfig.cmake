# find_package(zandrel): the target zandrel::zandrel. expat's header is part of its
# interface; the expat library is not, as the wrapper opens it at run time.
include(CMakeFindDependencyMacro)
find_dependency(EXPAT)
include(${CMAKE_CURRENT_LIST_DIR}/zandrelTargets.cmake)
set_property(TARGET zandrel::zandrel APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
    ${EXPAT_INCLUDE_DIRS})
