# GoogleTest for the tests. A native build uses the machine's package. A cross build
# compiles it from its sources for the target (TEXTIO_GOOGLETEST_SOURCE; the Debian package
# googletest puts them in /usr/src/googletest), since the machine's library is for the host.
if(CMAKE_CROSSCOMPILING)
  set(TEXTIO_GOOGLETEST_SOURCE /usr/src/googletest/googletest CACHE PATH
      "GoogleTest sources, compiled for the target in a cross build")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TEXTIO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # Its sources are not this project's: no warnings of ours on them.
  target_compile_options(gtest PRIVATE -w)
else()
  find_package(GTest REQUIRED)
endif()
