# Installs a build into a scratch prefix, checks what was installed, then configures,
# builds and runs the example programs of docs/example and docs/fit against the
# installed package.
#
#     cmake -DBUILD_DIR=... -DWORK_DIR=... -DEXAMPLE_DIR=... -DFIT_DIR=... -DGUIDE=... -DHEADER_DIR=...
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

# Configures and builds the program in `source` against the installed package.
function(build_example source build)
    run(${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR}
        -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE}
        -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_PREFIX_PATH=${prefix}
        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS} -Wall -Wextra -Werror" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
    run(${CMAKE_COMMAND} --build ${build})
endfunction()

# The guide shows the program and its output as they are.
function(expect_in_guide listing_file output)
    file(READ ${GUIDE} guide)
    file(READ ${listing_file} listing)
    string(REPLACE "\r" "" shown "${output}")
    string(FIND "${guide}" "```cpp\n${listing}```" at_listing)
    string(FIND "${guide}" "```text\n${shown}```" at_shown)
    if(at_listing LESS 0 OR at_shown LESS 0)
        message(FATAL_ERROR "${GUIDE} does not show ${listing_file} and its output as they are")
    endif()
endfunction()

# Runs `program` in `dir` (through the build's emulator, if any), standard input from `input` when one is given, and expects
# the exit status `expected`; standard output goes to dir/out.txt, standard error to
# dir/err.txt.
function(run_example program dir input expected)
    set(from_input)
    if(input)
        set(from_input INPUT_FILE ${input})
    endif()
    execute_process(COMMAND ${EMULATOR} ${program} WORKING_DIRECTORY ${dir} RESULT_VARIABLE status ${from_input}
        OUTPUT_FILE ${dir}/out.txt ERROR_FILE ${dir}/err.txt)
    if(NOT status EQUAL expected)
        message(FATAL_ERROR "${program} in ${dir} ended with ${status}, not ${expected}")
    endif()
endfunction()

# The run of the program `listing` in `dir` wrote `output` and nothing to standard
# error, and the guide shows both as they are.
function(expect_run listing dir output)
    expect_bytes("The output of ${listing}" ${dir}/out.txt "${output}")
    expect_bytes("The standard error of ${listing}" ${dir}/err.txt "")
    expect_in_guide(${listing} "${output}")
endfunction()

build_example(${EXAMPLE_DIR} ${build})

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
run_example(${build}/example ${run_dir} ${run_dir}/reply.txt 0)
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
expect_run(${EXAMPLE_DIR}/example.cpp ${run_dir} "${table}")

# A run without its data file: the report of the failed OPEN, nothing else, status 1.
set(empty_dir ${WORK_DIR}/empty)
file(MAKE_DIRECTORY ${empty_dir})
run_example(${build}/example ${empty_dir} ${run_dir}/reply.txt 1)
expect_bytes("The output without x.txt" ${empty_dir}/out.txt "")
expect_bytes("The report without x.txt" ${empty_dir}/err.txt
    "\r\nrun-time error F6416: OPEN(x.txt)\r\n- file not found\r\n")

# The second example: free-form pairs read to the end of their file, a bad record
# reported and skipped, the line fitted and the table written through a format built at
# run time; the run ends with the main program.
set(fit_build ${WORK_DIR}/fit-build)
set(fit_run ${WORK_DIR}/fit-run)
build_example(${FIT_DIR} ${fit_build})
file(COPY ${FIT_DIR}/xy.txt DESTINATION ${fit_run})
run_example(${fit_build}/fit ${fit_run} "" 0)
string(CONCAT fit_table
    "RECORD  3 SKIPPED, ERROR 6103\r\n"
    "        X         Y     A+B*X\r\n"
    "      .000     1.100     1.060\r\n"
    "     1.000     2.900     3.030\r\n"
    "     3.000     7.200     6.970\r\n"
    "     4.000     8.800     8.940\r\n"
    "A =   1.0600,  B =   1.9700\r\n")
expect_run(${FIT_DIR}/fit.cpp ${fit_run} "${fit_table}")
