# The flags Debian builds its packages with, as dpkg-buildflags gives them with every
# hardening feature (fortified functions, stack protector, relro, bindnow, PIE): the
# program the package ships is compiled with them, and so is everything built beside
# it, the tests included, so that one compile serves both. Left to the build type: the
# optimisation and debug levels; left out: the build folder's path in the debug
# information (ccache shares objects between checkouts) and, below -O1, the
# fortification, which needs an optimising build.
if(DEFINED QVS_PACKAGE_TESTS AND NOT QVS_PACKAGE_TESTS)
  set(qvs_debian_flags_default OFF)  # a build that makes no package (scripts/sanitize.sh's)
else()
  set(qvs_debian_flags_default ON)
endif()
option(QVS_DEBIAN_BUILDFLAGS "Compile with dpkg-buildflags' hardened flags" ${qvs_debian_flags_default})
find_program(QVS_DPKG_BUILDFLAGS dpkg-buildflags)
if(QVS_DEBIAN_BUILDFLAGS AND QVS_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
              ${QVS_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g[0-9]?|O[0-9sg]?)$")
    if(kind STREQUAL LDFLAGS)
      add_link_options(${flags})
    else()
      foreach(flag ${flags})
        if(flag MATCHES "^-D_FORTIFY_SOURCE")
          add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
        else()
          add_compile_options(${flag})
        endif()
      endforeach()
    endif()
  endforeach()
elseif(QVS_DEBIAN_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (package dpkg-dev) is missing: the program is built without Debian's hardening")
endif()
