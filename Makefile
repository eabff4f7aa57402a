# Entry points: `make run` and `make test` work on a fresh machine.
# One job per core, but no more than one per 2.5 GB of free memory (a sanitizer compile of a unity
# batch of large test files takes 2 to 3 GB).
ifndef JOBS
JOBS := $(shell n=$$(nproc); m=$$(awk '/MemAvailable/ {print int($$2 / 2621440)}' /proc/meminfo); \
          [ "$$m" -ge 1 ] 2>/dev/null || m=1; echo $$(( n < m ? n : m )))
endif
BUILD_DEBUG := build/debug
BUILD_TEST := build/test
BUILD_RELEASE := build/release
BUILD_FUZZ := build/fuzz
BUILD_PLAIN := build/plain
RUN_ARGS ?=
# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := $(notdir $(patsubst %/,%,$(wildcard tests/fuzz/*/)))

.PHONY: all deps roomservice-deps roomservice-test build configure-test test configure-release test-release test-stress test-release-stress bench run run-battle run-solo walk \
  format format-check layer-check header-check definitions-check coroutine-check fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

# The room service's packages (npm ci, from its lock file) and its own tests on Node, against the
# sanitizer build's korvo-server.
ROOMSERVICE := server/roomservice
roomservice-deps: deps
	@if [ ! -d $(ROOMSERVICE)/node_modules ] || [ $(ROOMSERVICE)/package-lock.json -nt $(ROOMSERVICE)/node_modules ]; then \
	  cd $(ROOMSERVICE) && npm ci --no-audit --no-fund && touch node_modules; fi

roomservice-test: roomservice-deps
	cd $(ROOMSERVICE) && KORVO_SERVER=$(CURDIR)/$(BUILD_TEST)/tools/localserver/korvo-server node --test test/*.test.js

build: deps
	cmake -S . -B $(BUILD_DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVO_TESTS=OFF
	cmake --build $(BUILD_DEBUG) -j $(JOBS)

# Each step of the test targets prints its time (configure, compile, link, suite).
STEP = bash scripts/build-steps.sh
# The suites run each test program as this many shards, one process each (TEST_SHARDS=0: one
# process per test, as a plain cmake configure does).
TEST_SHARDS ?= 8

configure-test: deps
	$(STEP) $(BUILD_TEST) $(JOBS) configure -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DKORVO_SANITIZE=ON -DKORVO_TESTS=ON -DKORVO_TEST_SHARDS=$(TEST_SHARDS)

TEST_SUITE = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
RELEASE_SUITE = ctest --output-on-failure -j $(JOBS)
RUN_TEST_SUITE = cd $(BUILD_TEST) && $(TEST_SUITE)
RUN_RELEASE_SUITE = cd $(BUILD_RELEASE) && $(RELEASE_SUITE)

# The sanitizer suite.
test: configure-test roomservice-deps
	$(STEP) $(BUILD_TEST) $(JOBS) build
	$(STEP) $(BUILD_TEST) $(JOBS) suite '$(TEST_SUITE)'
	$(MAKE) roomservice-test

# The Release configuration, what a player runs, with its tests (the release rules, the optimiser's
# code) and the benchmarks.
configure-release: deps roomservice-deps
	$(STEP) $(BUILD_RELEASE) $(JOBS) configure -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DKORVO_TESTS=ON -DKORVO_BENCH=ON -DKORVO_TEST_SHARDS=$(TEST_SHARDS)

test-release: configure-release
	$(STEP) $(BUILD_RELEASE) $(JOBS) build
	$(STEP) $(BUILD_RELEASE) $(JOBS) suite '$(RELEASE_SUITE)'

# The sanitizer (test-stress) or Release (test-release-stress) suite with a CPU load beside it:
# LOAD_WORKERS busy workers (stress-ng; default one a core).
test-stress: configure-test
	@bash scripts/install-deps.sh stress
	cmake --build $(BUILD_TEST) -j $(JOBS)
	bash scripts/under-load.sh sh -c '$(RUN_TEST_SUITE)'

test-release-stress: configure-release
	@bash scripts/install-deps.sh stress
	cmake --build $(BUILD_RELEASE) -j $(JOBS)
	bash scripts/under-load.sh sh -c '$(RUN_RELEASE_SUITE)'

bench: configure-release
	cmake --build $(BUILD_RELEASE) -j $(JOBS) --target benchmarks
	@for b in $(BUILD_RELEASE)/bench/bench_*; do echo "== $$b"; $$b; done

# Each target runs for FUZZ_SECONDS from its seed corpus (tests/fuzz/NAME/corpus); what it finds
# new goes to build/fuzz/corpus/NAME, a crashing input to build/fuzz/crash-NAME-*.
fuzz: deps
	@bash scripts/install-deps.sh fuzz
	cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DKORVO_FUZZ=ON -DKORVO_TESTS=OFF
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzz_targets
	@failed=""; for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz_$$t ($(FUZZ_SECONDS) s)"; mkdir -p $(BUILD_FUZZ)/corpus/$$t; \
	  $(BUILD_FUZZ)/tests/fuzz/$$t/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(BUILD_FUZZ)/crash-$$t- $(BUILD_FUZZ)/corpus/$$t tests/fuzz/$$t/corpus || failed="$$failed $$t"; \
	done; if [ -n "$$failed" ]; then echo "crashed:$$failed"; exit 1; fi

run: build roomservice-deps
	bash scripts/run.sh $(BUILD_DEBUG) $(RUN_ARGS)

# The solo battle of content/demo/battle-solo.json from the debug start screen, beside the same
# local server (headless without a display: run-data/battle.png at frame 1800, run-data/result.png).
run-battle: build roomservice-deps
	KORVO_RUN_MODE=battle bash scripts/run.sh $(BUILD_DEBUG) $(RUN_ARGS)

# The solo road of a seeded player past the tutorial: title, home, quest 10003, deck, battle,
# result, home, the rewards in build/debug/walks/home-solo/player.json.
run-solo: build
	bash scripts/walk.sh $(BUILD_DEBUG) home-solo

# A seeded walk (scripts/walk.sh): the player of content/demo/NAME.walk.json on a fresh local server,
# content/demo/NAME.txt played headless; korvo's log, the server's, player.json and the pictures in
# build/debug/walks/NAME.
ifneq ($(filter walk,$(MAKECMDGOALS)),)
ifeq ($(NAME),)
$(error make walk needs NAME, the walk of content/demo/NAME.walk.json: make walk NAME=home-three-characters)
endif
endif
walk: build
	bash scripts/walk.sh $(BUILD_DEBUG) $(NAME)

SOURCES = find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0

format: deps
	$(SOURCES) | xargs -0 clang-format -i

# Fails on any file that `make format` would change.
format-check: deps
	$(SOURCES) | xargs -0 clang-format --dry-run -Werror

# Fails on a link or an include against the layer order of KORVO_SOURCE_FOLDERS, an include of a
# library the including folder does not link, or a Layers block of docs/architecture.md that differs
# from the list (scripts/check-layers.py).
# On the plain configuration (no unity batches, no precompiled header): the house checks hold for
# the build a unity batch must not differ from.
layer-check: deps
	cmake -S . -B $(BUILD_PLAIN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVO_TESTS=ON -DKORVO_UNITY=OFF > /dev/null
	python3 scripts/check-layers.py $(BUILD_PLAIN)/korvo_layers.txt

# Each header of src/, tools/, tests/ and bench/ compiles on its own, without the precompiled
# header: what keeps the plain build compiling while the suites build in unity batches. It reads
# the built sanitizer tree (after make test).
header-check:
	python3 scripts/check-headers.py $(BUILD_TEST) -j $(JOBS)

# Enumerations of master data live in <Owner>Defs namespaces (docs/architecture.md, Definitions).
definitions-check: deps
	python3 scripts/check-definitions.py

# co_await stays out of conditions: GCC 12 miscompiles it (scripts/check-coroutines.py).
coroutine-check:
	python3 scripts/check-coroutines.py

clean:
	rm -rf build
