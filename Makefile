# Two commands set Movrant up on a fresh Debian 12 machine:
#   make run    install what is missing, build, start the converter
#   make test   install what is missing, build, run every test
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build deps deps-test configure clean test-asan fuzz fuzz-rates package

run: deps build
	@./scripts/run.sh $(BUILD_DIR)

test: deps-test
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

deps:
	@./scripts/install-deps.sh run

deps-test:
	@./scripts/install-deps.sh test

build:
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

# The Debian package: $(BUILD_DIR)/movrant_<version>_<arch>.deb, installed
# with "sudo apt install ./build/movrant_*.deb".
package: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)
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
