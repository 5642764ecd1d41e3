# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Entry points for a fresh Debian 12 machine: `make run` and `make test`, and for everyday work
# `make check` and `make format`. Each installs only the package sets it needs
# (scripts/install-deps). The builds are the presets in CMakePresets.json; with CI set in the
# environment, warnings are errors.
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
DEPS = @bash scripts/install-deps

.PHONY: all build run check package test test-export format format-check test-sanitizers fuzz clean
.PHONY: test-debian13

all: build

build:
	$(DEPS) build
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

run: build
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

format format-check:
	$(DEPS) build format
	cmake --preset dev
	cmake --build --preset dev --target $@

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
