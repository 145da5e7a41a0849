# Installs a build into a scratch prefix, checks what was installed, then configures,
# builds and runs the example program of docs/example against the installed package.
#
#     cmake -DBUILD_DIR=... -DWORK_DIR=... -DEXAMPLE_DIR=... -DGUIDE=... -DHEADER_DIR=...
#           -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX_COMPILER=... -DCXX_FLAGS=...
#           -DTOOLCHAIN_FILE=... -DEMULATOR=... (both empty for a native build) -DBUILD_TYPE=...
#           -DBINDIR=... -DLIBDIR=... -DINCLUDEDIR=... -P consumer.cmake

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}\nended with ${status}:\n${out}")
    endif()
endfunction()

# Bytes are compared as hexadecimal: a text read drops CR bytes.
function(expect_bytes what file expected)
    file(READ ${file} actual HEX)
    string(HEX "${expected}" expected)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what} (${file}) differs.\n  expected: ${expected}\n  actual:   ${actual}")
    endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The five programs and no test program; the library, every public header and the package.
file(GLOB programs RELATIVE ${prefix}/${BINDIR} ${prefix}/${BINDIR}/*)
list(SORT programs)
if(NOT programs STREQUAL "equacio;exproot;gaussjordan;inversa;polyroot")
    message(FATAL_ERROR "programs installed: ${programs}")
endif()
file(GLOB headers RELATIVE ${HEADER_DIR} ${HEADER_DIR}/*.hpp)
list(TRANSFORM headers PREPEND ${INCLUDEDIR}/textio/)
foreach(file ${LIBDIR}/libtextio.a ${headers} ${LIBDIR}/cmake/textio/textioConfig.cmake
        ${LIBDIR}/cmake/textio/textioConfigVersion.cmake ${LIBDIR}/cmake/textio/textioTargets.cmake)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

run(${CMAKE_COMMAND} -S ${EXAMPLE_DIR} -B ${build} -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_PREFIX_PATH=${prefix}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS} -Wall -Wextra -Werror" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
run(${CMAKE_COMMAND} --build ${build})

# The package hands the numeric model's options to the consumer's own code.
file(READ ${build}/compile_commands.json commands)
foreach(option -ffp-contract=off -ftrapping-math)
    string(FIND "${commands}" " ${option}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the example was compiled without ${option}:\n${commands}")
    endif()
endforeach()

# A run on the example data, a blank line answering the pause.
set(run_dir ${WORK_DIR}/run)
file(COPY ${EXAMPLE_DIR}/x.txt DESTINATION ${run_dir})
file(WRITE ${run_dir}/reply.txt "\n")
execute_process(COMMAND ${EMULATOR} ${build}/example WORKING_DIRECTORY ${run_dir} RESULT_VARIABLE status
    INPUT_FILE ${run_dir}/reply.txt OUTPUT_FILE ${run_dir}/out.txt ERROR_FILE ${run_dir}/err.txt)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the example ended with ${status}")
endif()
string(CONCAT table
    "    X       EXP(X)\r\n"
    "   .0     1.00000\r\n"
    "   .5     1.64872\r\n"
    "  1.0     2.71828\r\n"
    " -2.5      .08208\r\n"
    "SUM OF          4 VALUES:       5.449088\r\n"
    "Pause - Please enter a blank line (to continue) or a DOS command.\r\n"
    "\r\n"
    "Stop - Program terminated.\r\n"
    "\r\n")
expect_bytes("The example's output" ${run_dir}/out.txt "${table}")
expect_bytes("The example's standard error" ${run_dir}/err.txt "")

# The guide shows the example and its output as they are.
file(READ ${GUIDE} guide)
file(READ ${EXAMPLE_DIR}/example.cpp listing)
string(REPLACE "\r" "" shown "${table}")
string(FIND "${guide}" "```cpp\n${listing}```" at_listing)
string(FIND "${guide}" "```text\n${shown}```" at_shown)
if(at_listing LESS 0 OR at_shown LESS 0)
    message(FATAL_ERROR "${GUIDE} does not show docs/example/example.cpp and its output as they are")
endif()

# A run without its data file: the report of the failed OPEN, nothing else, status 1.
set(empty_dir ${WORK_DIR}/empty)
file(MAKE_DIRECTORY ${empty_dir})
execute_process(COMMAND ${EMULATOR} ${build}/example WORKING_DIRECTORY ${empty_dir} RESULT_VARIABLE status
    INPUT_FILE ${run_dir}/reply.txt OUTPUT_FILE ${empty_dir}/out.txt ERROR_FILE ${empty_dir}/err.txt)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "the example without x.txt ended with ${status}")
endif()
expect_bytes("The output without x.txt" ${empty_dir}/out.txt "")
expect_bytes("The report without x.txt" ${empty_dir}/err.txt
    "\r\nrun-time error F6416: OPEN(x.txt)\r\n- file not found\r\n")
