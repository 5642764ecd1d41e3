# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Entry points for a fresh Debian 12 or 13 machine: `make run` and `make test`, and for everyday
# work `make check` and `make format`. Each installs only the package sets it needs
# (scripts/install-deps). The builds are the presets in CMakePresets.json; with CI set in the
# environment, warnings are errors.
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
DEPS = @bash scripts/install-deps

.PHONY: all build run check package test test-export test-debian13 format format-check
.PHONY: test-sanitizers fuzz clean

all: build

build:
	$(DEPS) build
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

# The program alone, so that a first window waits for no test to compile.
run:
	$(DEPS) build
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS) --target velmora
	build/app/velmora

# The unit and window tests and the corpus replay: the loop to run after each change.
check: build
	$(DEPS) check
	ctest --preset quick -j $(JOBS)

# The Release build, configured, built, tested and packaged into build-release/.
package:
	$(DEPS) build check test
	CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) CTEST_PARALLEL_LEVEL=$(JOBS) cmake --workflow --preset release

# The format check comes first, the sanitizer suite last so the run closes on its test summary.
test: format-check build
	$(DEPS) check test
	ctest --preset dev -j $(JOBS)
	$(MAKE) --no-print-directory test-export
	$(MAKE) --no-print-directory fuzz
	$(MAKE) --no-print-directory test-debian13
	$(MAKE) --no-print-directory test-sanitizers

# The licence check on the tree as a release tarball holds it: no .git, the build folder inside.
test-export:
	$(DEPS) build test
	bash scripts/check-export

# The quick suite on Debian 13, in a root kept in /var/tmp and reused (scripts/test-debian13).
test-debian13:
	JOBS=$(JOBS) bash scripts/test-debian13

# Every C++ file of the project; clang-format needs no configured build.
CXX_FILES = $(shell find app bench logic services tests window -name '*.cpp' -o -name '*.h' | sort)

format:
	$(DEPS) format
	clang-format -i $(CXX_FILES)

format-check:
	$(DEPS) format
	clang-format --dry-run -Werror $(CXX_FILES)

test-sanitizers:
	$(DEPS) build check test
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz:
	$(DEPS) build fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz

clean:
	rm -rf build build-asan build-fuzz build-release build-export
