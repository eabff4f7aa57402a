# Entry points: `make run` and `make test` work on a fresh machine.
JOBS ?= $(shell nproc)
BUILD_DEBUG := build/debug
BUILD_TEST := build/test
BUILD_RELEASE := build/release
RUN_ARGS ?=

.PHONY: all deps build configure-test test bench run format format-check layer-check definitions-check clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVO_TESTS=OFF
	cmake --build $(BUILD_DEBUG) -j $(JOBS)

configure-test: deps
	cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVO_SANITIZE=ON -DKORVO_TESTS=ON

test: configure-test
	cmake --build $(BUILD_TEST) -j $(JOBS)
	cd $(BUILD_TEST) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVO_TESTS=OFF -DKORVO_BENCH=ON
	cmake --build $(BUILD_RELEASE) -j $(JOBS)
	@for b in $(BUILD_RELEASE)/bench/bench_*; do echo "== $$b"; $$b; done

run: build
	bash scripts/run.sh $(BUILD_DEBUG) $(RUN_ARGS)

SOURCES = find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0

format: deps
	$(SOURCES) | xargs -0 clang-format -i

# Fails on any file that `make format` would change.
format-check: deps
	$(SOURCES) | xargs -0 clang-format --dry-run -Werror

# Fails on an include of a library that the including folder does not link (scripts/check-layers.py).
layer-check: configure-test
	python3 scripts/check-layers.py $(BUILD_TEST)/korvo_layers.txt

# Enumerations of master data live in <Owner>Defs namespaces (docs/architecture.md, Definitions).
definitions-check: deps
	python3 scripts/check-definitions.py

clean:
	rm -rf build
