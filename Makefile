# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two entry points for a fresh Debian 12 machine: `make run` and `make test`. The builds are the
# presets in CMakePresets.json; with CI set in the environment, warnings are errors.
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

.PHONY: all deps build run test format-check test-sanitizers fuzz clean

all: build

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

run: build
	@bash scripts/run-window build/app/velmora

# The format check comes first, the sanitizer suite last so the run closes on its test summary.
test: format-check build
	ctest --preset dev -j $(JOBS)
	$(MAKE) --no-print-directory fuzz
	$(MAKE) --no-print-directory test-sanitizers

format-check: deps
	cmake --preset dev
	cmake --build --preset dev --target format-check

test-sanitizers: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz

clean:
	rm -rf build build-asan build-fuzz build-release
