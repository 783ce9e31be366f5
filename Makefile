# Korvelna: `make` builds everything into build/, `make run` plays the demo content,
# `make test` runs the whole test suite. Both install missing Debian packages first.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Medians of nine repetitions, each benchmark's interleaved at random with the others', so that a
# hot path and its reference meet the same load on a shared machine.
BENCH_FLAGS ?= --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true

.PHONY: all build deps run test bench clean

all: build

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	bash scripts/install-deps.sh

run: deps
	$(MAKE) build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "Korvelna needs a desktop session: run 'make run' from a terminal inside your graphical desktop (X11 or Wayland)."; \
	  exit 1; \
	fi
	cd $(BUILD_DIR)/game && ./korvelna

test: deps
	$(MAKE) build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: deps
	$(MAKE) build
	$(BUILD_DIR)/bin/korvelna_bench $(BENCH_FLAGS)

clean:
	rm -rf $(BUILD_DIR)
