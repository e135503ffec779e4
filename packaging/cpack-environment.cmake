# Read by cpack before it makes the packages: the dates in them (their ar members, tar
# entries and gzip headers) are the build's SOURCE_DATE_EPOCH, which cpack takes from its
# environment.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SOURCE_DATE_EPOCH})
