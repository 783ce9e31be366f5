# Korvelna: `make` builds everything into build/, `make run` plays the demo content,
# `make test` runs the whole test suite. Both install missing Debian packages first (`make run`
# only those that playing needs). `make install` installs the game, `make package` makes a
# Debian package of it. `make windows` cross-builds the Windows game, its zip and its installer
# into build-windows/; `make test-windows` tests them under Wine.
BUILD_DIR ?= build
# CI sets WERROR=ON: warnings stop its builds.
WERROR ?= OFF
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release -DKORVELNA_WERROR=$(WERROR)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Medians of nine repetitions, each benchmark's interleaved at random with the others', so that a
# hot path and its reference meet the same load on a shared machine.
BENCH_FLAGS ?= --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true

# `make install PREFIX=... DESTDIR=...`
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all build deps run test soak bench sanitize tsan fuzz clean install package arm64-configure test-arm64 \
	package-arm64 windows windows-build test-windows web serve-web test-web

all: build

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	bash scripts/install-deps.sh

# Playing needs the game and its demo, not the tests: only those are built.
run:
	bash scripts/install-deps.sh play
	$(MAKE) $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS) --target playable
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "Korvelna needs a desktop session: run 'make run' from a terminal inside your graphical desktop (X11 or Wayland)."; \
	  exit 1; \
	fi
	$(BUILD_DIR)/game/korvelna

# Configured again, so that a build folder made by `make run` before the test frameworks were
# installed takes them in.
test: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)
	$(MAKE) build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -LE windows

# Long play: twenty whole games in one process, with the memory, file descriptors and
# threads measured after each (make test plays two).
SOAK_GAMES ?= 20
soak: deps
	$(MAKE) build
	KORVELNA_SOAK_GAMES=$(SOAK_GAMES) $(BUILD_DIR)/tests/tests_app --gtest_filter='LongPlay.*'

# The test suite again under the sanitizers, in a build folder of its own. A real window
# is drawn by SDL's software renderer there, with no GL driver loaded: the driver keeps
# memory to the end and is unloaded before the leak report, which then cannot name it.
SANITIZE_DIR ?= build-sanitize
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	SDL_RENDER_DRIVER=software SDL_OPENGL_LIBRARY=/nonexistent/libGL.so.1

sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELNA_SANITIZE=ON -DKORVELNA_WERROR=$(WERROR)
	$(SANITIZER_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The test suite again under ThreadSanitizer, in a build folder of its own: the film's decoder
# and presenter, the loop's workers and the audio callback beside the UI thread. Libraries
# built without the sanitizer are suppressed, each with its reason (scripts/tsan.supp); the
# software renderer keeps the GL driver's threads out, as under the other sanitizers.
TSAN_DIR ?= build-tsan
TSAN_ENV = TSAN_OPTIONS=suppressions=$(CURDIR)/scripts/tsan.supp:second_deadlock_stack=1:history_size=4 \
	SDL_RENDER_DRIVER=software SDL_OPENGL_LIBRARY=/nonexistent/libGL.so.1

# TSAN_AREAS builds and runs a part of the suite (CI: `make tsan TSAN_AREAS='platform;sound;film;e2e'`,
# where the engine's threads run); empty, the whole suite.
TSAN_AREAS ?=
TSAN_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELNA_TSAN=ON -DKORVELNA_WERROR=$(WERROR) \
	$(if $(TSAN_AREAS),-DKORVELNA_TEST_AREAS="$(TSAN_AREAS)",-UKORVELNA_TEST_AREAS)

tsan: deps
	cmake -S . -B $(TSAN_DIR) -G Ninja $(TSAN_FLAGS)
	$(TSAN_ENV) cmake --build $(TSAN_DIR) -j $(JOBS)
	$(TSAN_ENV) ctest --test-dir $(TSAN_DIR) --output-on-failure -j $(JOBS)

# The fuzz targets (fuzz/README.md) built with clang and libFuzzer in a build folder of their
# own, then each run for FUZZ_RUNS inputs over its corpus, seeds and regression inputs.
FUZZ_DIR ?= build-fuzz
FUZZ_RUNS ?= 100000
FUZZ_TARGETS ?= archive level slot replay bmp cursor wave catalog

fuzz:
	bash scripts/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVELNA_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
	$(SANITIZER_ENV) cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	for target in $(FUZZ_TARGETS); do \
	  bash fuzz/run-target.sh $(FUZZ_DIR) $$target $(FUZZ_RUNS) || exit 1; \
	done

bench: deps
	$(MAKE) build
	$(BUILD_DIR)/bin/korvelna_bench $(BENCH_FLAGS)

# What the install takes is built, not the tests.
install: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS) --target installable
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS) --target installable
	cd $(BUILD_DIR) && cpack
	@ls $(BUILD_DIR)/package/*.deb

# arm64 Linux, cross-built on this x86-64 machine into a build folder of its own, its suite run
# under qemu (README, "Other machines"). ARM64_TESTS chooses with ctest's options what
# test-arm64 runs (CI: `-L 'quick|e2e'`); empty, the whole suite.
ARM64_DIR ?= build-arm64
ARM64_FLAGS = $(CMAKE_FLAGS) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchains/aarch64-linux-gnu.cmake
ARM64_TESTS ?=

arm64-configure:
	bash scripts/install-deps.sh arm64
	cmake -S . -B $(ARM64_DIR) -G Ninja $(ARM64_FLAGS)

test-arm64: arm64-configure
	cmake --build $(ARM64_DIR) -j $(JOBS)
	ctest --test-dir $(ARM64_DIR) --output-on-failure -j $(JOBS) $(ARM64_TESTS)

# build-arm64/package/korvelna_VERSION_arm64.deb
package-arm64: arm64-configure
	$(MAKE) package BUILD_DIR=$(ARM64_DIR)

# Windows, cross-built with mingw-w64 (README, "Windows"): the libraries from Debian's sources
# (scripts/ports/windows-deps.sh, kept once built), the demo game and the icon drawn by this
# machine's mkdemo (cairo and pango are no Windows libraries here), the Windows build in
# build-windows/engine, the zip and the installer in build-windows/.
WINDOWS_DIR ?= build-windows
WINDOWS_BUILD = $(WINDOWS_DIR)/engine
WINDOWS_FLAGS = -DCMAKE_BUILD_TYPE=Release -DKORVELNA_WERROR=$(WERROR) \
	-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchains/mingw-w64-x86_64.cmake \
	-DKORVELNA_PREBUILT_DEMO=$(CURDIR)/$(WINDOWS_DIR)/demo \
	-DKORVELNA_WINDOWS_ICON=$(CURDIR)/$(WINDOWS_DIR)/korvelna.ico \
	-DKORVELNA_PACKAGE_DIR=$(CURDIR)/$(WINDOWS_DIR)

windows-build: deps
	bash scripts/ports/windows-deps.sh
	$(MAKE) $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS) --target mkdemo
	@if [ ! -f $(WINDOWS_DIR)/demo/.mkdemo-files ] || [ $(BUILD_DIR)/bin/mkdemo -nt $(WINDOWS_DIR)/demo/.mkdemo-files ]; then \
	  $(BUILD_DIR)/bin/mkdemo --force $(WINDOWS_DIR)/demo && \
	  $(BUILD_DIR)/bin/mkdemo --windows-icon $(WINDOWS_DIR)/korvelna.ico; \
	fi
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja $(WINDOWS_FLAGS)

windows: windows-build
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target installable
	cmake --build $(WINDOWS_BUILD) --target windows_packages
	@ls $(WINDOWS_DIR)/*.zip $(WINDOWS_DIR)/*-setup.exe

# The Windows suite under Wine (its tests listed and run by ctest through the Wine runner), then
# the Windows game driven end to end from this build's tests (label windows).
test-windows: windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) -DKORVELNA_WINDOWS_BUILD=$(CURDIR)/$(WINDOWS_BUILD) \
	  -DKORVELNA_WINDOWS_PACKAGES=$(CURDIR)/$(WINDOWS_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tests_windows
	ctest --test-dir $(BUILD_DIR) --output-on-failure -L windows

# The browser's site in build-web/site (README "In a browser"); served on 127.0.0.1 for a person
# to play (WEB_PORT, 8080 by default); played in headless Chromium by the browser's tests,
# which end with the fetch, size and speed figures.
WEB_PORT ?= 8080
web:
	JOBS=$(JOBS) WERROR=$(WERROR) bash scripts/web/build-site.sh

serve-web: web
	node tests/web/serve.mjs build-web/site $(WEB_PORT)

test-web: web
	bash scripts/web/install-test-tools.sh
	node --test --test-concurrency=1 tests/web/

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(TSAN_DIR) $(FUZZ_DIR) $(ARM64_DIR) $(WINDOWS_DIR) build-web/engine \
	  build-web/site
