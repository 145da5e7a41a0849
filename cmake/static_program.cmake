# The five programs are linked fully static: a run maps no shared library, so that its
# start-up time and memory stay those of a static C program. Sanitizer runtimes need
# dynamic linking; a sanitizer build links the programs as usual.
#
# Unused sections are dropped as well. A run's memory is mostly the pages of its image
# that the kernel maps around each first touch (64 KiB at a time), so the fewer the
# bytes between the functions a run uses, the less of the image it holds.
include_guard(GLOBAL)

function(textio_static_program target)
  target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    target_link_options(${target} PRIVATE -static -Wl,--gc-sections)
  endif()
endfunction()
