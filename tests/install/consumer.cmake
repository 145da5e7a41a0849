# A way another project takes textio, tried as that project would: the example programs
# of docs/example and docs/fit configured, built and run on it. CONSUMER is one of
#   find_package  this build installed into a scratch prefix; the examples built with
#                 its CMake package
#   pkg-config    the same prefix; docs/example built by one compiler line with the
#                 flags of `pkg-config --cflags --libs textio`
#   archive       the release archive of cpack, unpacked; docs/example built against it
#   subproject    docs/example built by a project that takes textio's source tree with
#                 FetchContent (tests/install/subproject)
#
#     cmake -DCONSUMER=... -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DVERSION=...
#           -DNUMERIC_MODEL=... (textio's interface options and definitions) -DCPACK=...
#           -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX_COMPILER=... -DCXX_FLAGS=...
#           -DSTANDARD_INCLUDES=... (the toolchain's include folders, for a compiler line)
#           -DTOOLCHAIN_FILE=... -DEMULATOR=... (both empty for a native build) -DBUILD_TYPE=...
#           -DBINDIR=... -DLIBDIR=... -DINCLUDEDIR=... -DDOCDIR=... -P consumer.cmake
cmake_minimum_required(VERSION 3.25)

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

set(example_dir ${SOURCE_DIR}/docs/example)
set(fit_dir ${SOURCE_DIR}/docs/fit)
set(guide ${SOURCE_DIR}/docs/guide.md)
set(prefix ${WORK_DIR}/prefix)
set(build ${WORK_DIR}/build)
set(warnings "-Wall -Wextra -Werror")
file(REMOVE_RECURSE ${WORK_DIR})

# The five programs and no test program; the library, every public header, the CMake
# package, the pkg-config file and the documents, under `root`.
function(expect_installed root)
    file(GLOB programs RELATIVE ${root}/${BINDIR} ${root}/${BINDIR}/*)
    list(SORT programs)
    if(NOT programs STREQUAL "equacio;exproot;gaussjordan;inversa;polyroot")
        message(FATAL_ERROR "programs installed: ${programs}")
    endif()
    file(GLOB headers RELATIVE ${SOURCE_DIR}/textio/include ${SOURCE_DIR}/textio/include/textio/*.hpp)
    list(APPEND headers textio/version.hpp)
    list(TRANSFORM headers PREPEND ${INCLUDEDIR}/)
    foreach(file ${LIBDIR}/libtextio.a ${headers} ${LIBDIR}/cmake/textio/textioConfig.cmake
            ${LIBDIR}/cmake/textio/textioConfigVersion.cmake ${LIBDIR}/cmake/textio/textioTargets.cmake
            ${LIBDIR}/pkgconfig/textio.pc ${DOCDIR}/README.md ${DOCDIR}/LICENSE ${DOCDIR}/CHANGELOG.md
            ${DOCDIR}/guide.md)
        if(NOT EXISTS ${root}/${file})
            message(FATAL_ERROR "not installed: ${file}")
        endif()
    endforeach()
endfunction()

# Configures and builds the project in `source` with the C++ flags `flags` and the
# further cache entries of ARGN.
function(build_project source build flags)
    run(${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR}
        -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS} ${flags}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON ${ARGN})
    run(${CMAKE_COMMAND} --build ${build} --parallel 4)
endfunction()

# The package hands the numeric model's options to the consumer's own code.
function(expect_numeric_model build)
    file(READ ${build}/compile_commands.json commands)
    foreach(option -ffp-contract=off -ftrapping-math)
        string(FIND "${commands}" " ${option}" at)
        if(at LESS 0)
            message(FATAL_ERROR "the example was compiled without ${option}:\n${commands}")
        endif()
    endforeach()
endfunction()

# The guide shows the program and its output as they are.
function(expect_in_guide listing_file output)
    file(READ ${guide} text)
    file(READ ${listing_file} listing)
    string(REPLACE "\r" "" shown "${output}")
    string(FIND "${text}" "```cpp\n${listing}```" at_listing)
    string(FIND "${text}" "```text\n${shown}```" at_shown)
    if(at_listing LESS 0 OR at_shown LESS 0)
        message(FATAL_ERROR "${guide} does not show ${listing_file} and its output as they are")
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

# The program of docs/example, built at `program`: a run on the example data, a blank
# line answering the pause, and a run without its data file.
function(expect_example_runs program)
    set(run_dir ${WORK_DIR}/run)
    file(COPY ${example_dir}/x.txt DESTINATION ${run_dir})
    file(WRITE ${run_dir}/reply.txt "\n")
    run_example(${program} ${run_dir} ${run_dir}/reply.txt 0)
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
    expect_run(${example_dir}/example.cpp ${run_dir} "${table}")

    # The report of the failed OPEN, nothing else, status 1.
    set(empty_dir ${WORK_DIR}/empty)
    file(MAKE_DIRECTORY ${empty_dir})
    run_example(${program} ${empty_dir} ${run_dir}/reply.txt 1)
    expect_bytes("The output without x.txt" ${empty_dir}/out.txt "")
    expect_bytes("The report without x.txt" ${empty_dir}/err.txt
        "\r\nrun-time error F6416: OPEN(x.txt)\r\n- file not found\r\n")
endfunction()

if(CONSUMER STREQUAL "find_package")
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
    expect_installed(${prefix})
    build_project(${example_dir} ${build} ${warnings} -DCMAKE_PREFIX_PATH=${prefix})
    expect_numeric_model(${build})
    expect_example_runs(${build}/example)

    # The second example: free-form pairs read to the end of their file, a bad record
    # reported and skipped, the line fitted and the table written through a format built at
    # run time; the run ends with the main program.
    set(fit_build ${WORK_DIR}/fit-build)
    set(fit_run ${WORK_DIR}/fit-run)
    build_project(${fit_dir} ${fit_build} ${warnings} -DCMAKE_PREFIX_PATH=${prefix})
    file(COPY ${fit_dir}/xy.txt DESTINATION ${fit_run})
    run_example(${fit_build}/fit ${fit_run} "" 0)
    string(CONCAT fit_table
        "RECORD  3 SKIPPED, ERROR 6103\r\n"
        "        X         Y     A+B*X\r\n"
        "      .000     1.100     1.060\r\n"
        "     1.000     2.900     3.030\r\n"
        "     3.000     7.200     6.970\r\n"
        "     4.000     8.800     8.940\r\n"
        "A =   1.0600,  B =   1.9700\r\n")
    expect_run(${fit_dir}/fit.cpp ${fit_run} "${fit_table}")

elseif(CONSUMER STREQUAL "pkg-config")
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
    set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
    execute_process(COMMAND pkg-config --modversion textio OUTPUT_VARIABLE version
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT version STREQUAL VERSION)
        message(FATAL_ERROR "textio.pc gives the version ${version}, not ${VERSION}")
    endif()
    execute_process(COMMAND pkg-config --cflags --libs textio OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    # The flags of the CMake target textio::textio, every one.
    separate_arguments(flags UNIX_COMMAND "${flags}")
    separate_arguments(model UNIX_COMMAND "${NUMERIC_MODEL}")
    foreach(option ${model})
        if(NOT option IN_LIST flags)
            message(FATAL_ERROR "textio.pc lacks ${option}: ${flags}")
        endif()
    endforeach()

    # The umbrella header tells the version.
    file(MAKE_DIRECTORY ${build})
    file(WRITE ${build}/version.cpp "#include \"textio/textio.hpp\"\n"
        "static_assert(textio::version == \"${VERSION}\");\n")
    separate_arguments(compile UNIX_COMMAND "${CXX_COMPILER} ${CXX_FLAGS} -std=c++20 ${warnings}")
    separate_arguments(standard_includes UNIX_COMMAND "${STANDARD_INCLUDES}")
    foreach(dir ${standard_includes})
        list(APPEND compile -isystem ${dir})
    endforeach()
    run(${compile} -fsyntax-only ${build}/version.cpp ${flags})

    run(${compile} ${example_dir}/example.cpp ${flags} -o ${build}/example)
    expect_example_runs(${build}/example)

elseif(CONSUMER STREQUAL "archive")
    run(${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/package)
    file(GLOB archive ${WORK_DIR}/package/textio-${VERSION}-*.tar.gz)
    list(LENGTH archive archives)
    if(NOT archives EQUAL 1)
        message(FATAL_ERROR "not one archive textio-${VERSION}-*.tar.gz: ${archive}")
    endif()
    # The archive holds one folder of its own name.
    file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${WORK_DIR}/unpacked)
    get_filename_component(name ${archive} NAME)
    string(REPLACE ".tar.gz" "" name ${name})
    set(root ${WORK_DIR}/unpacked/${name})
    expect_installed(${root})
    file(STRINGS ${root}/${INCLUDEDIR}/textio/version.hpp told REGEX "version = \"${VERSION}\";")
    if(NOT told)
        message(FATAL_ERROR "textio/version.hpp of the archive does not tell ${VERSION}")
    endif()
    build_project(${example_dir} ${build} ${warnings} -DCMAKE_PREFIX_PATH=${root})
    expect_example_runs(${build}/example)

elseif(CONSUMER STREQUAL "subproject")
    # The library's own sources are compiled here too: warnings are not made errors.
    build_project(${SOURCE_DIR}/tests/install/subproject ${build} ""
        -DTEXTIO_SOURCE_DIR=${SOURCE_DIR} -DEXAMPLE_DIR=${example_dir})
    foreach(file CPackConfig.cmake DartConfiguration.tcl CTestTestfile.cmake)
        if(EXISTS ${build}/${file})
            message(FATAL_ERROR "textio as a subproject made ${file} in its project's build")
        endif()
    endforeach()
    expect_numeric_model(${build})
    expect_example_runs(${build}/example)

else()
    message(FATAL_ERROR "no consumer ${CONSUMER}")
endif()
