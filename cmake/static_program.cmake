# The five programs are linked fully static: a run maps no shared library, so that its
# start-up time and memory stay those of a static C program. Sanitizer runtimes need
# dynamic linking; a sanitizer build links the programs as usual.
include_guard(GLOBAL)

function(textio_static_program target)
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()
