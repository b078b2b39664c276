# Newcomer's entry points: make run | make test | make bench | make install PREFIX=/opt/house-escape
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
WERROR := $(if $(CI),-DGAME_WERROR=ON,)

FUZZ_SECONDS ?= 60

.PHONY: run test bench fuzz build install format clean

build:
	@scripts/install-deps run
	@cmake --preset release $(WERROR) >/dev/null
	@cmake --build --preset release -j $(JOBS) --target game

run: build
	@build/release/game $(ARGS)

install: build
	@cmake --install build/release --prefix $(PREFIX)

test:
	@scripts/install-deps test
	@cmake --preset asan $(WERROR) >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@scripts/run-tests build/asan

bench:
	@scripts/install-deps bench
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS) --target game_bench
	@build/release/game_bench

fuzz:
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

format:
	@scripts/install-deps run
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target scenefmt
	@build/release/scenefmt --write scenes

clean:
	rm -rf build
