# Newcomer's entry points: make run | make test | make bench
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),-DGAME_WERROR=ON,)

.PHONY: run test bench deps build format clean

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

format:
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target scenefmt
	@build/release/scenefmt --write scenes

clean:
	rm -rf build
