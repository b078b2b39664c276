# Newcomer's entry points: make run | make test | make bench
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),-DGAME_WERROR=ON,)

FUZZ_SECONDS ?= 60

.PHONY: run test bench fuzz deps build clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release $(WERROR) >/dev/null
	@cmake --build --preset release -j $(JOBS) --target game

run: build
	@build/release/game $(ARGS)

test: deps
	@cmake --preset asan $(WERROR) >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@scripts/run-tests build/asan

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target game_bench
	@build/release/game_bench

fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

clean:
	rm -rf build
