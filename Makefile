# Thin wrapper around CMake. Entry points: run, test, bench, package, install.
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
CMAKE_EXTRA += -DORBWIRE_SANITIZE=ON
BUILD_TYPE = Debug
else
BUILD ?= build
endif

.PHONY: all deps test-deps configure build run test bench package install clean

all: build

deps:
	@bash tools/install-deps.sh run

test-deps:
	@bash tools/install-deps.sh test

configure:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_EXTRA) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: deps build
	@$(BUILD)/app/orbwire

test: test-deps build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

bench: deps build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done

package: deps build
	@cd $(BUILD) && cpack -G DEB

install: deps build
	@cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	@rm -rf build build-sanitize
