# Two commands set Movrant up on a fresh Debian 12 machine:
#   make run    install what is missing, build, start the converter
#   make test   install what is missing, build, run every test
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build deps deps-test configure clean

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
