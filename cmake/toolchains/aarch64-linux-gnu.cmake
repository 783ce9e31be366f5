# CMake toolchain for arm64 (aarch64) Linux, cross-built on an x86-64 Debian machine: Debian's
# cross compiler, the arm64 copies of Debian's libraries installed beside the native ones
# (multiarch, under /usr/lib/aarch64-linux-gnu), and qemu to run what the build makes.
# scripts/install-deps.sh arm64 installs all of it.
#
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries and CMake packages are found under the arm64 folders alone: with the library
# architecture set, CMake looks in /usr/lib/aarch64-linux-gnu and never in the native one. The
# cross pkg-config reads the arm64 .pc files.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)
set(ENV{PKG_CONFIG_PATH} "")

# Programs the build runs (mkdemo writing the demo and the icons) and the tests run under qemu,
# their libraries and loader taken from the system's root, where multiarch puts the arm64 ones.
# Programs the tests start by path go through the kernel's binfmt_misc entry for qemu instead
# (scripts/enable-qemu-aarch64.sh).
find_program(KORVELNA_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${KORVELNA_QEMU_AARCH64};-L;/")
