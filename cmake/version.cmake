# The program's version, kept in VERSION at the top of the tree and nowhere
# else: the build writes it into the version resource, the manifests and
# the about box (tn_version.h); the release zip's read-me takes it from
# VERSION itself (scripts/make-dist.py puts it for "{VERSION}").

file(STRINGS ${CMAKE_SOURCE_DIR}/VERSION TN_VERSION LIMIT_COUNT 1)
if(NOT TN_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "VERSION must hold MAJOR.MINOR.PATCH, not \"${TN_VERSION}\"")
endif()
set(TN_VERSION_MAJOR ${CMAKE_MATCH_1})
set(TN_VERSION_MINOR ${CMAKE_MATCH_2})
set(TN_VERSION_PATCH ${CMAKE_MATCH_3})
# Windows counts versions in four parts; the fourth stays 0.
set(TN_VERSION_QUAD ${TN_VERSION}.0)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/VERSION)

set(TN_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/resources/tn_version.h.in ${TN_GENERATED_DIR}/tn_version.h @ONLY)

# One manifest each, the same but for the program's name.
function(tn_manifest program)
    set(TN_MANIFEST_NAME ${program})
    configure_file(${CMAKE_SOURCE_DIR}/resources/program.manifest.in ${TN_GENERATED_DIR}/${program}.manifest @ONLY)
endfunction()
tn_manifest(tacknote)
tn_manifest(notetrigger)
