# Run by cpack once the packages are made, so that they do not depend on the umask cpack
# ran with, and mending what CMake 3.25 gets wrong:
# - each package is put together again with fixed ar headers (date 0, owner root, mode
#   0644), where CPack copies its members' modes, which follow the umask;
# - the -dbgsym package's files and folders, made with the umask's modes, get the modes of
#   every other package (group and others as the owner, without writing); its md5sums
#   names its file by the path in the package, not by the absolute path of CPack's staging
#   folder (lintian: md5sums-lists-nonexistent-file). Its archives are made again with the
#   packages' date (SOURCE_DATE_EPOCH) on every entry.
set(work ${CPACK_TOPLEVEL_DIRECTORY}/normalise-packages)
set(tar tar -c --sort=name --owner=root:0 --group=root:0 --mode=go=u-w
    --mtime=@$ENV{SOURCE_DATE_EPOCH} .)
foreach(package ${CPACK_PACKAGE_FILES})
    file(REMOVE_RECURSE ${work})
    file(MAKE_DIRECTORY ${work}/control ${work}/data)
    execute_process(COMMAND ar x ${package} WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
    if(package MATCHES "-dbgsym_[^/]*[.]ddeb$")
        foreach(part control data)
            execute_process(COMMAND tar -xpzf ../${part}.tar.gz WORKING_DIRECTORY ${work}/${part}
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
        file(READ ${work}/control/md5sums sums)
        string(REGEX REPLACE "  /[^\n]*-dbgsym/" "  " sums "${sums}")
        file(WRITE ${work}/control/md5sums "${sums}")
        foreach(part control data)
            execute_process(COMMAND ${tar} COMMAND gzip -9n WORKING_DIRECTORY ${work}/${part}
                OUTPUT_FILE ${work}/${part}.tar.gz COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
    file(REMOVE ${package})
    execute_process(COMMAND ar qcD ${package} debian-binary control.tar.gz data.tar.gz
        WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE_RECURSE ${work})
