# 32-bit x86 Linux with the machine's own compilers in -m32 mode (Debian packages
# lib32stdc++-12-dev, lib32gcc-12-dev and libc6-dev-i386). The programs run on the build
# machine itself, so the tests need no emulator.
#
# The processor name makes the build add -msse2 -mfpmath=sse: the compiler's default for
# this target evaluates on the x87 unit in extended precision, not in the numeric model's
# double precision.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

# Debian puts the kernel's headers for -m32 (asm/) in place only with gcc-multilib, which
# would remove the other cross compilers. The x86 kernel headers serve both word sizes,
# so the build reaches them through a folder of its own holding one link.
set(textio_i686_include ${CMAKE_BINARY_DIR}/i686-include)
file(MAKE_DIRECTORY ${textio_i686_include})
file(CREATE_LINK /usr/include/x86_64-linux-gnu/asm ${textio_i686_include}/asm SYMBOLIC)
set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES ${textio_i686_include})
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${textio_i686_include})
