# The front door. Each goal installs the Debian packages it lacks, then hands over to CMake.

NEED ?= cmake/need-packages.sh
JOBS ?= $(shell nproc)
BENCH ?= .
FUZZ_SECONDS ?= 60

BUILD_PACKAGES := g++ cmake ninja-build libxml2-dev libexpat1-dev zlib1g-dev libhwy-dev
TEST_PACKAGES := $(BUILD_PACKAGES) libgtest-dev libgmock-dev locales
SOURCES = $(shell find $(wildcard include src tests bench examples data) -name '*.h' -o -name '*.c' -o -name '*.cpp')

.PHONY: test example sanitize layout install-check bench-build bench fuzz-build fuzz lint format clean

test:
	@$(NEED) $(TEST_PACKAGES)
	cmake --preset default
	cmake --build --preset default
	ctest --preset default -j $(JOBS)

example:
	@$(NEED) $(BUILD_PACKAGES)
	cmake --preset release
	cmake --build --preset release --target print_test_picture
	@mkdir -p build/example
	cd build/example && ../release/examples/print_test_picture

sanitize:
	@$(NEED) $(TEST_PACKAGES)
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize -j $(JOBS)

# The public header as C99, and its records as a 32-bit host lays them out.
layout:
	@$(NEED) g++
	gcc -std=c99 -pedantic-errors -Wall -Wextra -Werror -fsyntax-only -x c include/quorel/quorel.h
	g++ -std=c++20 -m32 -ffreestanding -fsyntax-only -Iinclude src/config/model/host_record_layout.cpp

install-check:
	@$(NEED) $(BUILD_PACKAGES) pkg-config
	cmake --preset release
	cmake --build --preset release
	cmake/check-install.sh build/release

bench-build:
	@$(NEED) $(BUILD_PACKAGES) libbenchmark-dev
	cmake --preset bench
	cmake --build --preset bench

# BENCH=<regular expression> picks benchmarks by name.
bench: bench-build
	build/release/bench/quorel_bench --benchmark_counters_tabular=true --benchmark_filter='$(BENCH)'

fuzz-build:
	@$(NEED) $(TEST_PACKAGES) clang libclang-rt-14-dev
	cmake --preset fuzz
	cmake --build --preset fuzz

# Each fuzzer runs for FUZZ_SECONDS, and goes on from the corpus of its earlier runs.
fuzz: fuzz-build
	cmake/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

lint:
	@$(NEED) $(TEST_PACKAGES) clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	! grep -rn '#include .*\.\./' src
	cmake --preset default
	find src -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy -p build/default --quiet --extra-arg=-fno-caret-diagnostics

format:
	@$(NEED) clang-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
