# Two commands set Movrant up on a fresh Debian 12 machine:
#   make run    install what is missing, build the program alone, start it
#   make test   install what is missing, build with every warning an error
#               (CMake preset "ci"), run every test and the style checks
# and two keep the daily loop short:
#   make check         build, run the tests not labelled slow or x11
#   make lint-changed  clang-tidy over the files changed since main
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Options of scripts/lint.sh (--no-format leaves out the layout check).
LINT_FLAGS ?=

.PHONY: run test build deps deps-test configure clean test-asan fuzz fuzz-rates package \
	ci-build lint lint-changed format check bench

run: deps build
	@./scripts/run.sh $(BUILD_DIR)

test: ci-build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	LINT_JOBS=$(JOBS) ./scripts/lint.sh $(LINT_FLAGS) $(BUILD_DIR)

# The build of "make test" and "make lint": preset "ci" (-Werror with
# -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast)
# in $(BUILD_DIR), which also writes the compile_commands.json of clang-tidy.
# The benchmarks are configured (clang-tidy reads them) but built by
# "make bench" only.
ci-build: deps-test
	cmake --preset ci -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The daily loop: the "ci" build brought up to date (configured once), then
# every test but those labelled slow (the real program's fault and package
# runs) or x11 (a virtual X display each). "make test" runs them all.
check:
	@grep -qs '^MOVRANT_BUILD_TESTS:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt || $(MAKE) ci-build
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -LE 'slow|x11'

# Every benchmark built in the "ci" build folder (build preset "bench"); they
# are run by hand, see bench/.
bench: deps-test
	cmake --preset ci -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target movrant_benchmarks

# The style checks alone, over the same build: the layout of every source by
# .clang-format and the checks of .clang-tidy (scripts/lint.sh).
lint: ci-build
	LINT_JOBS=$(JOBS) ./scripts/lint.sh $(LINT_FLAGS) $(BUILD_DIR)

# The same checks over the C++ files changed since the branch left main
# (committed or not), and the sources that include a changed header.
lint-changed:
	@[ -f $(BUILD_DIR)/compile_commands.json ] || $(MAKE) ci-build
	LINT_JOBS=$(JOBS) ./scripts/lint.sh --changed $(LINT_FLAGS) $(BUILD_DIR)

# Lays out every source by .clang-format, in place.
format:
	./scripts/format.sh

deps:
	@./scripts/install-deps.sh run

deps-test:
	@./scripts/install-deps.sh test

# The program and what it loads (window module, click sound, help book);
# the tests and benchmarks are built by "make test" and "make bench".
# The program alone: the run packages lack GoogleTest and Google Benchmark,
# so the tests and benchmarks are not configured here.
build:
	cmake -S . -B $(BUILD_DIR) -DMOVRANT_BUILD_TESTS=OFF -DMOVRANT_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target movrant

clean:
	rm -rf $(BUILD_DIR)

# The Debian package: $(BUILD_DIR)/movrant_<version>_<arch>.deb, installed
# with "sudo apt install ./build/movrant_*.deb".
package: deps
	cmake -S . -B $(BUILD_DIR) -DMOVRANT_BUILD_TESTS=OFF -DMOVRANT_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && cpack -G DEB

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (preset "asan", folder build-asan); any report fails the run.
test-asan: deps-test
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# About 30 s of libFuzzer over the number texts (preset "fuzz", clang,
# folder build-fuzz). New inputs go to build-fuzz/corpus, crash files to
# build-fuzz/; FUZZ_TIME and FUZZ_FLAGS change the run.
FUZZ_TIME ?= 30
FUZZ_FLAGS ?=
fuzz:
	@./scripts/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build-fuzz/corpus
	build-fuzz/fuzz/numbertext_fuzz -max_total_time=$(FUZZ_TIME) -dict=fuzz/numbertext.dict \
		-artifact_prefix=build-fuzz/ $(FUZZ_FLAGS) build-fuzz/corpus fuzz/corpus

# The same over the rates reader: FUZZ_TIME seconds, corpus fuzz/corpus-rates,
# new inputs in build-fuzz/corpus-rates.
fuzz-rates:
	@./scripts/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build-fuzz/corpus-rates
	build-fuzz/fuzz/ratesreader_fuzz -max_total_time=$(FUZZ_TIME) -dict=fuzz/ratesreader.dict \
		-artifact_prefix=build-fuzz/ $(FUZZ_FLAGS) build-fuzz/corpus-rates fuzz/corpus-rates
