# For a cross build: the header-only libraries, the description reader's JSON library and
# the tests' doctest, from the build machine. zandrel_build_machine_headers makes the target
# `target` of the headers of `folder`, alone (the machine's whole include folder would hide
# the cross compiler's own).
function(zandrel_build_machine_headers target folder header)
    find_path(${folder}_HEADERS ${folder}/${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
        REQUIRED)
    set(linked ${CMAKE_BINARY_DIR}/headers-${folder})
    file(MAKE_DIRECTORY ${linked})
    file(CREATE_LINK ${${folder}_HEADERS}/${folder} ${linked}/${folder} SYMBOLIC)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${target} INTERFACE ${linked})
endfunction()
zandrel_build_machine_headers(nlohmann_json::nlohmann_json nlohmann json.hpp)
zandrel_build_machine_headers(doctest::doctest doctest doctest.h)
