# Thin wrapper over CMake. `make run` and `make test` install what is missing first.
# `make run` installs and builds only the program; `make build` and `make test` install what the
# tests need too and build the tests and benchmarks. Each configures ./build with its options.
BUILD ?= build
SAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: deps program-deps configure program-configure build program run test test-asan fuzz bench clean format check

deps:
	./scripts/install-deps.sh test

program-deps:
	./scripts/install-deps.sh program

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_TESTS=ON -DMORVANE_BENCH=ON

program-configure: program-deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF

build: configure
	cmake --build $(BUILD) -j $(JOBS)

program: program-configure
	cmake --build $(BUILD) -j $(JOBS) --target morvane

run: program
	./$(BUILD)/app/morvane $(ARGS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON -DMORVANE_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do QT_QPA_PLATFORM=offscreen $$b; done

clean:
	rm -rf $(BUILD) $(SAN_BUILD)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

check: deps
	./scripts/check-format.sh
	./scripts/check-layers.sh
